// The item cancellation ("Cancelamento de ítem"): the item selected in the
// hall's grid (a table's, the counter's or a delivery order's), all or part
// of its quantity, taken off its sale under a supervisor release
// (`melvoraexcluiritem`), its quantity back in stock. In the PAF edition the
// cancelled part stays on the sale as a removed row. A sale without items
// offers to free its table.
#pragma once

#include "restaurant/telas/dialogo_item_melvora.h"

class TMelvoraCancelaItem : public TDialogoItemMelvora {
public:
  TMelvoraCancelaItem();

  QLineEdit *EdDescricao, *EdMesa, *EdQtde;
  QPushButton *&BtCancelarSiga = BtSiga, *&BtTransfereItemSaida = BtSaida;

  // Table (empty for a sale without table), sale, company, the item's
  // record number, description and quantity. `resultado` is "ok" when the
  // dialog was shown (whatever was done in it), empty when it was refused
  // or the table was freed.
  void Executar(const QString& mesa, const QString& numero, const QString& empresa, const QString& recno,
                const QString& descricao, const QString& qtde, QString& resultado);
  void BtCancelarSigaClick();

protected:
  void Siga() override { BtCancelarSigaClick(); }

private:
  QString m_mesa, m_numero, m_empresa, m_qtdeTexto;
  qint64 m_recno = 0;
};
