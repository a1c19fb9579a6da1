// "  Ferramentas uteis" (`TCaixaGeralUtilitario`): the picture buttons from
// which the person at a sale screen reaches the drawer, closing, report,
// reprint, reversal, fiscal printer, card network, branch exchange and
// replication load functions. The window decides which buttons a user sees
// and hands each click to its window; it runs the branch-exchange launcher
// and the manual replication load itself.
#pragma once

#include <QMap>
#include <QString>
#include <functional>

#include "pos/telas/janela_manutencao.h"

class QGridLayout;
class QToolButton;

class TCaixaGeralUtilitario : public TJanelaManutencao {
  Q_OBJECT
public:
  explicit TCaixaGeralUtilitario(QWidget* parent = nullptr);

  // Applies the restaurant module's rules and shows the window modally.
  void Executar();

  // A button by name ("BtEstorno"); null when there is none.
  QToolButton* Botao(const QString& nome) const { return m_botoes.value(nome); }
  // The names of the buttons shown, in grid order.
  QStringList Visiveis() const;
  // The click of a button, as the mouse gives it.
  void Clicar(const QString& nome);

  // The branch data exchange and the replication load.
  void BtFtpClick();
  void BtMenuCargaServidorClick();

  // The replication server probe and the load (tests replace them).
  std::function<bool(const QString& host)> TestarServidor;
  std::function<bool()> CargaDadosServidor;

  QWidget* PnUtil = nullptr;

protected:
  void keyPressEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  void aplicarVisibilidade();
  void resetaBotao(QToolButton* poupar, bool todos);
  // Runs another window over this one, then takes the keys back.
  void porCima(const std::function<void()>& abrir);
  void relatorio();
  void calculadora();
  void funcoesFiscais();
  QMap<QString, QToolButton*> m_botoes;
  QStringList m_ordem;
};

// Sets the register's utilities slot and the counter's exchange and glass
// slots to these windows.
void LigarJanelasManutencao();
