// A table's sale opened for a waiter, and one item moved or cancelled, each
// one business write of the data module.
#include "restaurant/melv_arq.h"

#include "platform/aplicacao.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "stock/produto_venda.h"

// Runs sale and item operations as single writes through escrever, whose lambdas may run more than
// once and so set their results afresh. Paper follows the data: cancellation slips are asked for
// only after the write has succeeded. Failures come back as an empty or default result, or as a
// marker the caller can tell from a refusal.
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
    // A refusal leaves the lambda normally, so escrever still succeeds and the caller receives the
    // reason in r.
    if (r.Resultado != TItemTransferido::TResultado::Feito) return;
    // The copied row gets its PIS/COFINS commands inside the same write, so the copy and its tax
    // values stand or fall together.
    for (const QString& comando : ComandosPisCofinsItem(r.RecnoCopia, QStringLiteral("1"))) d.Executar(comando);
  });
  // The lambda may have filled r before the write failed; resetting it keeps a copy that was not
  // kept from being reported.
  if (!ok) r = {};
  return r;
}

TItemCancelado TMelvoraDb::CancelarItem(const TCancelamentoItem& c) {
  TItemCancelado r = TItemCancelado::Falhou;
  // Filled by d.CancelarItem; while it stays empty no kitchen slip is asked for.
  QString enviado;
  if (!escrever([&](TVendaMesaDados& d) { r = d.CancelarItem(c, &enviado); })) return TItemCancelado::Falhou;
  // An item the kitchen already had: its cancellation slip (the printer's
  // warning tells when it could not print).
  if (r == TItemCancelado::Feito && !enviado.isEmpty())
    cancelamentoCozinha(c.Mesa, enviado, RotinasNumero::TextoGeral(c.Qtde));
  return r;
}

TCancelamentoHandheld TMelvoraDb::CancelarItemHandheld(const QString& mesa, const QString& codigo, double qtde) {
  TCancelamentoHandheld r;
  if (!escrever([&](TVendaMesaDados& d) { r = d.CancelarItemHandheld(mesa, codigo, qtde); })) {
    r = {};
    r.Resposta = QStringLiteral("Nao Concluido !!!");
    return r;
  }
  // The write went through but the item was not cancelled: r already carries its own answer, and
  // nothing is printed.
  if (!r.Feito) return r;
  const QString texto = RotinasNumero::TextoGeral(qtde);
  // This option governs only the first slip; the kitchen call below runs either way. Without a
  // print handler the same values go to pedirImpressao as text.
  if (m_p.OpcaoAtiva(QStringLiteral("ImprimeCancelamento"))) {
    if (Impressoes.ImprimeCancelamento)
      Impressoes.ImprimeCancelamento(mesa + QLatin1Char(' ') + r.Numero, r.Recno, codigo, texto);
    else
      pedirImpressao(QStringLiteral("ImprimeCancelamento"),
                     {mesa + QLatin1Char(' ') + r.Numero, QString::number(r.Recno), codigo, texto});
  }
  cancelamentoCozinha(mesa, codigo, texto);
  return r;
}

// Returns empty when the whole order went in or there was nothing to enter, the product code of
// the first refused item, or "-" for any other failure.
QString TMelvoraDb::LancarPedidoHandheld(const std::vector<TPedidoTerminal>& itens, const QString& cliente) {
  if (itens.empty()) return {};
  QString recusado;
  const bool ok = escrever([&](TVendaMesaDados& d) {
    // The lambda may run again after a conflict, so a refusal from an earlier run must not survive
    // into this one.
    recusado.clear();
    const TPedidoTerminal& primeiro = itens.front();
    d.CriaVendaMesa(primeiro.Garcom, primeiro.Mesa, cliente, primeiro.Empresa);
    for (TPedidoTerminal item : itens) {
      item.MaiorValorPizza = m_form->Opcoes().MaiorValorPizza;
      if (d.LancarVendaTerminal(item).Lancado) continue;
      recusado = item.Produto;
      // One refused item drops the whole order: throwing, rather than returning, keeps the items
      // already entered in this loop from staying.
      throw EAbort();
    }
  });
  // Tested before ok, because a refusal also makes the write fail and would otherwise be reported
  // as "-".
  if (!recusado.isEmpty()) return recusado;
  return ok ? QString() : QStringLiteral("-");
}
