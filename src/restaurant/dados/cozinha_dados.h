// What the kitchen reads and writes: the pending items of a sale with their
// products' kitchen printers (the order slips' rows), their marking as sent
// once printed, and the kitchen display's table `cozinha` (fed from the open
// tables' items, concluded dishes, the purge). Reads take a connection,
// writes an open business write; failures throw ErroBanco; nothing here
// shows a window.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

class TConexao;
class EscritaRede;

// An item of a sale not yet sent to the kitchen, with its product's printers
// (empty when the product is missing).
struct TItemPendente {
  qint64 Recno = 0;
  QString Codigo, Empresa, Descricao, Detalhada, Vendedor;
  double Qtde = 0;
  QString Impressora, ImpressoraRede, Papel;
  // A pizza's flavour (its `lote` the priced head row's record): its
  // quantity is its share of the pizza.
  bool Sabor = false;
};

// A row of the kitchen display.
struct TLinhaCozinha {
  qint64 Recno = 0, RecnoVendaDet = 0;
  QString Mesa, Descricao, Obs, Garcom, Numero, Empresa;
  QDateTime Entrada, Saida;
  std::optional<int> Duracao, Atraso;
  int TempoPreparo = 0;
  double Qtde = 0;
};

namespace DadosCozinha {

// The sale's items not sent yet, in the order they were posted: removed
// ("R") rows and the priced head rows of pizzas ("Master") left out; the
// service and cover charges are the caller's to skip.
std::vector<TItemPendente> ItensPendentes(TConexao& rede, const QString& numero, const QString& empresa);
// The fast-food list of this workstation (`itbalcao`, local), every item not
// taken out of the sale, with the products' printers read on the network.
std::vector<TItemPendente> ItensFastFood(TConexao& local, TConexao& rede);
// A product's description and kitchen printers (by code and company).
std::optional<TItemPendente> ProdutoCozinha(TConexao& rede, const QString& codigo, const QString& empresa);
// An item's values for its cancellation slip (none when it is gone).
struct TItemCancelado {
  QString Vendedor, Descricao;
  double Qtde = 0, Preco = 0, Total = 0;
};
std::optional<TItemCancelado> ItemCancelado(TConexao& rede, qint64 recno);
// The waiter of a sale, the sale of a table (with its sector), and the sector
// of a table by its sale (`procomp`: keyed by sale and table, else by
// company and sale). Empty when not found.
QString GarcomVenda(TConexao& rede, const QString& numero, const QString& empresa);
struct TMesaAberta {
  QString NumeroVenda, Setor;
};
TMesaAberta MesaAberta(TConexao& rede, const QString& mesa, const QString& empresa);
QString SetorDaVenda(TConexao& rede, const QString& numero, const QString& mesa, const QString& empresa, bool procomp);
// Items printed: `converte` "C".
void MarcarEnviados(EscritaRede& e, const std::vector<qint64>& recnos);
// Fast-food items collected for the kitchen: `imprimiu` "P" (local).
void MarcarColetadosFast(TConexao& local, const std::vector<qint64>& recnos);

// --- the kitchen display -------------------------------------------------------------
// One feeding cycle: every item of the open tables' sales whose product has
// a preparation time (of `subgrupo` only, when given) gets its row, new rows
// added and existing ones refreshed (minutes so far, delay against the
// product's current time, waiter, note) in a few statements; rows whose item
// is gone or removed become "Cancelado" (-9999) while not concluded.
void Alimentar(EscritaRede& e, const QString& subgrupo, const QDateTime& agora);
// Rows concluded before the day before yesterday go.
void Purgar(EscritaRede& e, const QDate& hoje);
// Every row, in preparation first (most delayed first), then by table, then
// in the order they came (a row keeps its place from one cycle to the next).
std::vector<TLinhaCozinha> Linhas(TConexao& rede);
// A dish concluded at `agora` (the row and its item's `terminoservico`);
// false when the row was concluded already or is gone.
bool Concluir(EscritaRede& e, qint64 recno, qint64 recnoVendaDet, const QDateTime& agora);

}  // namespace DadosCozinha
