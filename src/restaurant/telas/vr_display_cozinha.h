// The kitchen display ("Administração do Tempo de Cozimento"): a maximised
// window on a kitchen workstation listing the dishes in preparation, their
// minutes and delay in colours, fed every 10 s from the open tables' items;
// "Concluir Cozimento" (or a double click) concludes the dish under the
// cursor after a question.
#pragma once

#include <QDateTime>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "restaurant/dados/cozinha_dados.h"
#include "restaurant/regras/cozinha_regras.h"

class QLabel;
class QPushButton;
class QTableWidget;

class TVrDisplayCozinha : public QWidget {
public:
  explicit TVrDisplayCozinha(QWidget* pai = nullptr);
  ~TVrDisplayCozinha() override;

  QTableWidget* DbgCozinha;
  QWidget* PnLegenda;
  QLabel *ImLegenda, *LbNoPrazo, *LbQuasePrazo, *LbAtrasado, *LbConcluido, *LbCancelado;
  QPushButton *BtConcluir, *BtMenuPaf;
  // 10 s; stopped while a cycle feeds.
  QTimer Ciclo;
  // The clock of the cycle and of a conclusion (the server's by default).
  std::function<QDateTime()> Relogio;
  // The product subgroup this display feeds (empty: every product).
  QString SubGrupo;

  // Opens the display, or brings the open one forward maximised.
  static TVrDisplayCozinha* Abrir();
  void CicloTimer();
  void BtConcluirClick();
  void BtMenuPafClick();
  // The rows shown, in the grid's order.
  const std::vector<TLinhaCozinha>& Linhas() const { return m_linhas; }

protected:
  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  std::vector<TLinhaCozinha> m_linhas;
  // The window it was opened from, which has the keys back when it closes.
  QPointer<QWidget> m_quemAbriu;
  // What each row of the grid shows (none for a row not filled yet).
  struct TLinhaMostrada {
    std::array<QString, 9> Textos;
    RegrasCozinhaDisplay::TCorCozinha Cor;
  };
  std::vector<std::optional<TLinhaMostrada>> m_mostradas;
  void mostrarLinhas();
  void ajustarColunas();
};

extern QPointer<TVrDisplayCozinha> VrDisplayCozinha;
