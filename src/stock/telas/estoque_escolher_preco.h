// The price choice window of a document item: the product's price tiers the
// user may use, numbered 1 to 6, one taken by typing its digit; a customer
// bound to a tier gets it without the window. The chosen price (times the
// dollar rate of the document date unless the option `ConverterDolar` is on)
// is left in the hub's `PrecoEscolhido`; "0" means no choice.
#pragma once

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TEstoqueEscolherPreco : public QDialog {
public:
  explicit TEstoqueEscolherPreco(QWidget* parent = nullptr);
  ~TEstoqueEscolherPreco() override;

  QFrame* PnEscolherPreco = nullptr;
  QLabel* ImTitulo = nullptr;
  QLabel* SuaEscolha = nullptr;
  QLabel* DefinaDireitos = nullptr;
  // Tiers 1 to 6: sale, resale, cost, promotion, promotion resale, purchase.
  QLabel* Preco[6] = {};
  QLineEdit* PrecoEscolhido = nullptr;
  QPushButton* Sair = nullptr;

  // Product record number, a text not used, document date "dd/mm/yyyy".
  // True when a price was chosen.
  bool Executar(const QString& recno, const QString& naoUsado, const QString& data);
  // A digit typed in the edit (1 to 6); `deUmaVez` for a tier chosen without
  // typing.
  void Escolher(int digito, bool deUmaVez = false);
  bool TierVisivel(int digito) const;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  double m_precos[6] = {};
  bool m_visivel[6] = {};
  QString m_data;
  bool m_encerrado = false;
  void encerrar();
};

extern TEstoqueEscolherPreco* EstoqueEscolherPreco;
