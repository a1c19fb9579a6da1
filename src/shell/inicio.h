// Program start-up: one running copy per machine and session, the splash
// window while the long-lived forms are created in their fixed order (main
// window, session variables, hub, sub-menu button panels, messenger panel,
// schema data module, register-table data module), the operating-system
// and program-folder checks, and the edition's fixed settings.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "shell/instancia_unica.h"

class TMarketing;

// The application title (task bar and message boxes).
extern const QString TituloAplicacao;

// How a start-up ended.
enum class FimInicio {
  Entregue,  // another copy runs: it was asked to come forward
  Recusado,  // refused (operating system, program folder, database server) after its message
  Pronto,    // every form created: the message loop may run
};

// Whether the program can write into its folder (a file is created there
// and removed again).
bool PastaGravavel(const QString& pasta);
// The message shown when the program folder cannot be written.
QString MensagemPastaSomenteLeitura(const QString& pasta);

// Reads the "ProductName" value of a registry key of the operating system.
using LeitorNomeProduto = std::function<QString(const QString& chave)>;

// The operating system's product name: the value under the "WINDOWS" key,
// or under the "WINDOWS NT" key when the first is empty.
QString NomeSistemaOperacional(const LeitorNomeProduto& ler);
// Whether the program runs on that system (case ignored): Windows, or, on
// this platform, a name that says "LINUX" (the hub's other platform name).
bool SistemaOperacionalAceito(const QString& nome);

class TInicioPrograma {
public:
  // `pastaPrograma` empty: the executable's folder.
  explicit TInicioPrograma(const QString& pastaPrograma = QString());
  // Frees the forms in the reverse order of their creation.
  ~TInicioPrograma();

  // Where the operating system's name is read.
  LeitorNomeProduto NomeProduto;
  // Whether the program folder can be written.
  std::function<bool(const QString& pasta)> Gravavel = PastaGravavel;
  // Creators of the forms of other parts of the program that the start-up
  // creates; each begins as a hidden stand-in window until the real form
  // takes its place.
  std::function<QObject*()> CriaBotoesOficina, CriaBotoesOtica, CriaTabela;

  // Runs the start-up up to the message loop.
  FimInicio Iniciar();
  // Start-up, then the message loop; the program's exit code.
  int Executar();
  // The end of the program wherever it is asked for: the forms go in the
  // reverse order of their creation (the hub closes its database
  // connections) and the lock of the running copy is removed.
  void Encerrar();

  // The forms of other parts of the program, once created.
  QObject *BotoesOficina = nullptr, *BotoesOtica = nullptr, *Tabela = nullptr;

private:
  QString m_pasta;
  TInstanciaUnica m_instancia;
  QPointer<TMarketing> m_marketing;
  std::vector<std::unique_ptr<QObject>> m_formas;

  template <class T>
  T* guardar(T* forma) {
    m_formas.emplace_back(forma);
    return forma;
  }
  void legenda(const QString& sufixo, bool completa);
  void avancar(int passos = 1);
  void recusar(const QString& texto);
};
