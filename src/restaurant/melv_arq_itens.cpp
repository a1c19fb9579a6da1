// A table's sale opened for a waiter, and one item moved or cancelled, each
// one business write of the data module.
#include "restaurant/melv_arq.h"
#include "stock/produto_venda.h"

QString TMelvoraDb::CriaVendaMesa(const QString& garcom, const QString& mesa, const QString& cliente,
                                  const QString& empresa) {
  QString numero;
  if (!escrever([&](TVendaMesaDados& d) { numero = d.CriaVendaMesa(garcom, mesa, cliente, empresa); })) return {};
  return numero;
}

bool TMelvoraDb::AtualizaTotalVenda(const QString& numero, const QString& empresa) {
  return escrever([&](TVendaMesaDados& d) { d.AtualizaTotalVenda(numero, empresa); });
}

TItemTransferido TMelvoraDb::TransferirItem(const TTransferenciaItem& t) {
  TItemTransferido r;
  const bool ok = escrever([&](TVendaMesaDados& d) {
    r = d.TransferirItem(t);
    if (r.Resultado != TItemTransferido::TResultado::Feito) return;
    for (const QString& comando : ComandosPisCofinsItem(r.RecnoCopia, QStringLiteral("1"))) d.Executar(comando);
  });
  if (!ok) r = {};
  return r;
}

TItemCancelado TMelvoraDb::CancelarItem(const TCancelamentoItem& c) {
  TItemCancelado r = TItemCancelado::Falhou;
  if (!escrever([&](TVendaMesaDados& d) { r = d.CancelarItem(c); })) return TItemCancelado::Falhou;
  return r;
}
