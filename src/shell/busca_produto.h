// The price-check station: a barcode passed over the reader (or typed) shows
// the product's description, its group's picture and its price (the
// promotion price in red). Leaving it needs a supervisor release.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QTimer>

class QLabel;
class QLineEdit;

// The word that, typed in the code field, closes the station without a release.
inline constexpr const char* kPalavraSaidaBusca = "varsai";

class TBuscaProduto : public QDialog {
  Q_OBJECT
public:
  explicit TBuscaProduto(QWidget* parent = nullptr);
  ~TBuscaProduto() override;

  QLineEdit* Escolha;
  QLabel *Descricao, *FiguraGrupo, *LegendaPreco, *ValorPreco, *LogoFornecedor, *LogoEmpresa, *MenuFiscal;
  QTimer Limpeza;

  // Enter in the code field; Esc asks for the release.
  void EscolhaKeyPress(int tecla);
  void LimpezaTimer();
  // The "Menu fiscal PAF" picture: the PAF-ECF fiscal menu over the station.
  void MenuFiscalClick();

protected:
  void showEvent(QShowEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
};

extern QPointer<TBuscaProduto> BuscaProduto;
bool EntradaBuscaProduto(const QStringList& argumentos);
