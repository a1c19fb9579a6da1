// The item transfer ("Transferência de ítem"): the item selected in the
// hall's grid, all or part of its quantity, moved to another table under a
// supervisor release (`transferiritem`); a free destination gets a sale, an
// origin left without items is freed. With the mode "tablet" a handheld's
// request drives it without showing it.
#pragma once

#include "restaurant/telas/dialogo_item_melvora.h"

class TMelvoraTransfereItem : public TDialogoItemMelvora {
public:
  TMelvoraTransfereItem();

  QLineEdit *MesaTransfereItemOrigem, *EdItemTransferir, *MesaTransfereItemDestino, *TransferenciaItemQtde,
      *TransferenciaItemOcupantes;
  QPushButton *&BtTransfereItemSiga = BtSiga, *&BtTransfereItemSaida = BtSaida;

  // Origin table, destination (used by "tablet" only), the item's code,
  // description and quantity, the mode ("salao", "fast", "tablet"), the
  // client and waiter shown, the item's record number, its sale and
  // company. `resultado` gets the destination (3 digits) when an item was
  // moved in the dialog, empty otherwise; with "tablet" it is left as it was
  // unless the move was refused, when it gets the refusal's text.
  void Executar(const QString& origem, const QString& destino, const QString& codigo, const QString& descricao,
                const QString& qtde, const QString& modo, const QString& cliente, const QString& garcom,
                const QString& recno, const QString& numero, const QString& empresa, QString& resultado);
  void BtTransfereItemSigaClick();

  // The destination of the last move made in a dialog (the hall shows it).
  static QString UltimoDestino;

protected:
  void Siga() override { BtTransfereItemSigaClick(); }

private:
  QString m_modo, m_codigo, m_descricao, m_cliente, m_garcom, m_numero, m_empresa;
  qint64 m_recno = 0;
  double m_qtde = 0;
  QString* m_resultado = nullptr;
  bool tablet() const { return m_modo == QLatin1String("tablet"); }
  // A refusal: the message (not in "tablet", where it is the result) and the field focused.
  void recusar(const QString& texto, const QString& titulo, const QString& tipo, QWidget* foco);
};
