// The entry points of the module windows the main menu opens. Each entry is
// named "Window.Operation" (or just "Window" for a window that is only
// created and shown). A module that is built sets its entry here at start-up;
// until then the entry opens a plain window that says the module is not
// available yet. Every call is recorded, so the tests can see what the menu
// asked for.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

// How the menu asks for a module window.
enum class ModoAbertura {
  Abrir,            // an open window comes forward, nothing else runs
  AbrirMaximizada,  // the same, and an open window is maximised
  Executar,         // created unless open, then the entry always runs
  Nova,             // a new window on every call
};

struct ChamadaModulo {
  QString Entrada;  // "Window.Operation" or "Window"
  QStringList Argumentos;
};

// A module's entry: takes the call's arguments; its answer (where the
// operation has one, such as the head-office exchange) is the return value.
using EntradaModulo = std::function<bool(const QStringList& argumentos)>;

// The plain window of a module not built yet. Never modal: closing it is
// always possible.
class TModuloPendente : public QWidget {
  Q_OBJECT
public:
  TModuloPendente(const QString& janela, const QString& entrada, const QStringList& argumentos);
  QString Janela;

protected:
  // Esc and Enter close it.
  void keyPressEvent(QKeyEvent* evento) override;
};

class TModulos {
public:
  // Sets (or, with an empty function, removes) the entry of a module.
  void Definir(const QString& entrada, EntradaModulo funcao);
  // Whether a module set the entry.
  bool Definida(const QString& entrada) const { return m_entradas.count(entrada) > 0; }
  // Runs an entry in the given way; false when the entry answered false or
  // only brought an open window forward.
  bool Chamar(const QString& entrada, const QStringList& argumentos = {},
              ModoAbertura modo = ModoAbertura::Executar);
  // The open window of a module ("Window" part of an entry), if any.
  QWidget* Aberta(const QString& janela) const;
  // Closes every placeholder window.
  void FecharPendentes();

  // The caption of the menu entry being opened (set by the menu while its
  // button runs): the title of a placeholder window opened meanwhile.
  QString TituloPendente;

  const std::vector<ChamadaModulo>& Chamadas() const { return m_chamadas; }
  void LimparChamadas() { m_chamadas.clear(); }

private:
  std::map<QString, EntradaModulo> m_entradas;
  std::vector<ChamadaModulo> m_chamadas;
};

// The entries of the running program.
TModulos& Modulos();

// The modules not built yet, by window (every entry of it)
// or by entry (an operation a built window does not have yet): what they
// open is the placeholder. Any other entry the code opens is registered by
// its module.
const QStringList& ModulosNaoConstruidos();
