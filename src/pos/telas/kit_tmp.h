// The kit window (`TKitTmpForm`): the company's kits listed with their value
// in the scratch table `kittmp`, filtered by description as the user types,
// and the kit chosen either handed back to a sale screen (in the hub's
// `Produto`) or written at once into a movement document's items, each
// component as a line (`LancarProdutosKit`).
#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
class QTableWidget;

class TKitTmpForm : public QDialog {
public:
  explicit TKitTmpForm(QWidget* parent = nullptr);

  // Builds the kit list of the company; with a kit code writes that kit into
  // the document at once, without the window; otherwise shows the window
  // (modally unless `modal` is false). True when components were written.
  bool MontarKit(const QString& empresa, const QString& numero, const QString& tipo, const QString& maquina,
                 const QString& kit, bool modal = true);
  // One `kittmp` row per kit of the company with its value; false (after
  // the message) when the company has no kit.
  bool CriarKitTmp(const QString& empresa);
  // The kit's components written into the document `numero` (quantity:
  // the kits in `EdQtde`); false (after the message) when a component
  // fails the stock check, and nothing is written.
  bool LancarProdutosKit(const QString& empresa, const QString& numero, const QString& kit);
  // The kit of the current grid row chosen (`KitSigaClick`).
  void KitSigaClick();
  // A key in the filter or quantity field (`tecla` a Qt key, `texto` its
  // character); true when taken.
  bool TeclaFiltro(int tecla, const QString& texto);
  // The kits listed now (code, description, value), in the grid's order.
  QStringList Listados() const;

  QLineEdit *DescricaoProduto = nullptr, *EdQtde = nullptr;
  QTableWidget* DbgKit = nullptr;
  QPushButton *BtSiga = nullptr, *BtSaida = nullptr;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  void mostrar(const QString& sql);
  QString m_empresa, m_numero, m_tipo, m_maquina;
  bool m_lancou = false;
};

struct ComponenteKit;
// A kit component just keyed at a sale screen (the item row `item` of the
// scratch items) given its kit price and quantity for `kits` kits; a
// component whose kind names no price keeps the price it got.
void PrecificarComponenteKit(const ComponenteKit& c, double kits, bool fiscal, const QString& empresa, qint64 item);
