// The movement form's receipt of its ledger rows and the keys of the
// consignment billing grid: marking rows for the receipt in the scratch
// table `marca`, issuing the receipt, opening a row in the ledger's editor.
#include <QBrush>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

#include "printing/dados/recibo_dados.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "stock/telas/estoque_saida.h"

namespace {

// The ledger row of the titles grid's current line (null: none).
const TParcelaMovimento* parcelaAtualRecibo(const TEstoqueArq* arq, const QTableWidget* grade) {
  const int l = grade->currentRow();
  return arq && l >= 0 && l < arq->RecPag.size() ? &arq->RecPag.at(l) : nullptr;
}

// Marked rows are painted apart.
void pintarMarcasRecibo(QTableWidget* grade, const QList<TParcelaMovimento>& parcelas) {
  std::vector<qint64> marcas;
  try {
    marcas = LerMarcasRecibo(AtalhosHub::hub().Tmp);
  } catch (const ErroBanco&) {
  }
  for (int l = 0; l < grade->rowCount() && l < parcelas.size(); ++l) {
    const bool marcada = std::find(marcas.begin(), marcas.end(), parcelas.at(l).Recno) != marcas.end();
    for (int c = 0; c < grade->columnCount(); ++c)
      if (QTableWidgetItem* i = grade->item(l, c)) i->setBackground(marcada ? QBrush(QColor(255, 255, 160)) : QBrush());
  }
}

}  // namespace

void TEstoqueSaida::montarRecibo() {
  BtRecibo->setToolTip(QStringLiteral("Emite Recibo do Financeiro selecionado"));
  // The receipt panel's own "Editar", beside the form's "Editar o Financeiro".
  auto* editar = new QPushButton(QStringLiteral("Editar"), PnRecibo);
  editar->setObjectName(QStringLiteral("BtEditarFinanceiroRecibo"));
  PnRecibo->layout()->addWidget(editar);
  connect(BtRecibo, &QPushButton::clicked, this, [this] { BtReciboClick(); });
  connect(editar, &QPushButton::clicked, this, [this] { BtEditarFinanceiroClick(); });
  connect(DbgRecPag, &QTableWidget::cellDoubleClicked, this, [this] { DbgRecPagDblClick(); });
}

void TEstoqueSaida::DbgRecPagDblClick() {
  const TParcelaMovimento* p = parcelaAtualRecibo(Arq.get(), DbgRecPag);
  if (!p || PnRecibo->isHidden()) return;
  TFormProceda& h = AtalhosHub::hub();
  try {
    // Only rows to receive or received are marked.
    const std::optional<TTituloRecibo> t = LerTituloRecibo(h.VarnelRede, p->Recno);
    if (!t || (t->Tipo != QLatin1String("2") && t->Tipo != QLatin1String("4"))) return;
    AlternarMarcaRecibo(h.Tmp, p->Recno);
  } catch (const ErroBanco& e) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", a marca do recibo não foi gravada: ") + e.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
    return;
  }
  pintarMarcasRecibo(DbgRecPag, Arq->RecPag);
}

bool TEstoqueSaida::BtReciboClick() {
  TFormProceda& h = AtalhosHub::hub();
  std::vector<qint64> marcas;
  try {
    marcas = LerMarcasRecibo(h.Tmp);
  } catch (const ErroBanco&) {
  }
  const TParcelaMovimento* p = parcelaAtualRecibo(Arq.get(), DbgRecPag);
  if (marcas.empty() || !Arq) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", você tem que dar duplo click sobre o Recebimento que quer "
                                                           "emitir Recibo !!!, só é possível emitir um recibo por vez !!!"),
                    kAtencao, QStringLiteral("ERRO"));
    DbgRecPag->setFocus();
    return false;
  }
  // The kind of the current row, else of the first marked one.
  QString tipo;
  try {
    const std::optional<TTituloRecibo> t = LerTituloRecibo(h.VarnelRede, p ? p->Recno : marcas.front());
    if (t) tipo = t->Tipo;
  } catch (const ErroBanco&) {
  }
  if (Vizinhos().ChamarModulo)
    Vizinhos().ChamarModulo(QStringLiteral("TReciboNovo.MontaRecibo"), {Arq->Venda.Cliente, tipo});
  Arq->EsquecerDebitos();
  Arq->Debitos();
  mostrarParcelas();
  pintarMarcasRecibo(DbgRecPag, Arq->RecPag);
  DbgRecPag->setFocus();
  return true;
}

void TEstoqueSaida::DbgKitKeyPress() {
  ReiniciarTempoFilme();
  const int l = DbgFaturamento->currentRow();
  if (l + 1 >= DbgFaturamento->rowCount()) return;
  // The column of the quantity sold ("Qtde Vendida").
  DbgFaturamento->setCurrentCell(l + 1, 5);
  DbgFaturamento->setFocus();
}
