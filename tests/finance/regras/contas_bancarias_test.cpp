// The bank-account rules: the checks and rows of a transfer, the statement
// lines with their running balance, and the closing of a rebuilt balance.
#include <gtest/gtest.h>

#include "finance/regras/contas_bancarias.h"

namespace RegrasContaBancaria {
namespace {

// Each refused row breaks a single condition, so the table fixes which refusal belongs to which
// fault but not which one wins when value and date are both bad. Values are read in Brazilian
// form: in "1.234,56" the point groups thousands and the comma opens the cents, giving 1234.56. An
// empty value is refused like text, while a readable zero or negative gets its own refusal.
TEST(RegrasContaBancaria, TransferenciaConfereValorEDataInteira) {
  const struct {
    const char* valor;
    const char* data;
    RecusaTransferencia recusa;
    double lido;
  } casos[] = {
      {"500", "10/03/2026", RecusaTransferencia::Nenhuma, 500},
      {"1.234,56", "10/03/2026", RecusaTransferencia::Nenhuma, 1234.56},
      {"abc", "10/03/2026", RecusaTransferencia::ValorInvalido, 0},
      {"", "10/03/2026", RecusaTransferencia::ValorInvalido, 0},
      // The whole date counts, not only its day.
      {"10", "31/02/2026", RecusaTransferencia::DataIncorreta, 0},
      {"10", "00/03/2026", RecusaTransferencia::DataIncorreta, 0},
      {"10", "  /  /    ", RecusaTransferencia::DataIncorreta, 0},
      {"0", "10/03/2026", RecusaTransferencia::ValorNaoPositivo, 0},
      {"-5", "10/03/2026", RecusaTransferencia::ValorNaoPositivo, -5},
  };
  for (const auto& c : casos) {
    const auto r = ConferirTransferencia(QString::fromUtf8(c.valor), QString::fromLatin1(c.data));
    EXPECT_EQ(r.Recusa, c.recusa) << c.valor << " " << c.data;
    // The parsed value is compared for accepted rows only, so the `lido` of a refused row, such as
    // the -5, has no effect on the result.
    if (r.Recusa == RecusaTransferencia::Nenhuma) { EXPECT_DOUBLE_EQ(r.Valor, c.lido) << c.valor; }
  }
}

// One request yields two rows that share number, value and dates and differ in kind, account,
// company and history.
TEST(RegrasContaBancaria, TransferenciaSaoDuasLinhasDistribuidorasDoMesmoNumero) {
  TPedidoTransferencia p;
  p.ContaSaque = QStringLiteral("BANCO A");
  p.ContaDeposito = QStringLiteral("BANCO B");
  // Forty characters go in and the loop below expects 30 in both rows, so an overlong reference is
  // cut rather than refused.
  p.Referencia = QString(40, QLatin1Char('9'));
  p.Conciliado = QStringLiteral("SIM");
  p.Forma = QStringLiteral("DINHEIRO");
  p.EmpresaOrigem = QStringLiteral("MATRIZ");
  p.EmpresaDestino = QStringLiteral("FILIAL");
  // The transfer date and today differ on purpose here: the payment date must come from `Data` and
  // the document date from `Hoje`, and equal dates would hide a swap.
  p.Data = QDate(2026, 3, 10);
  p.Hoje = QDate(2026, 3, 12);
  p.Valor = 500;
  // The withdrawal comes first in the returned pair and the deposit second; callers that unpack it
  // rely on that order.
  const auto [saque, deposito] = TitulosTransferencia(p, QStringLiteral("DOC-00000001/26"));
  EXPECT_EQ(saque.Tipo, "3");
  EXPECT_EQ(deposito.Tipo, "4");
  for (const TTitulo* t : {&saque, &deposito}) {
    EXPECT_EQ(t->Documento, "DOC-00000001/26");
    EXPECT_EQ(t->DocumentoAuxiliar, "DOC-00000001/26");
    EXPECT_TRUE(t->Transferencia());
    EXPECT_EQ(t->TipoLancamento, "DISTRIBUIDOR");
    EXPECT_EQ(t->NumeroDocumento.size(), 30);
    // Both rows carry a positive 500, planned and paid alike. The direction of the money lies in
    // the kind alone, 3 for the way out and 4 for the way in.
    EXPECT_DOUBLE_EQ(t->ValorPrevisto, 500);
    EXPECT_DOUBLE_EQ(t->ValorReal, 500);
    EXPECT_EQ(t->DataPagamento, p.Data);
    EXPECT_EQ(t->DataDocumento, p.Hoje);
    EXPECT_EQ(t->CustoPrincipal, "DOC SAÍDA");
  }
  // Each row sits on its own account and company, but its history names the opposite account, so a
  // statement of BANCO A tells where the money went.
  EXPECT_EQ(saque.ClienteConta, "BANCO A");
  EXPECT_EQ(saque.Empresa, "MATRIZ");
  EXPECT_EQ(saque.Historico, "Transferência para Conta BANCO B");
  EXPECT_EQ(deposito.ClienteConta, "BANCO B");
  EXPECT_EQ(deposito.Empresa, "FILIAL");
  EXPECT_EQ(deposito.Historico, "Transferência da Conta BANCO A");
}

// Rows with a paid value show that value and the payment date; open rows show the planned value
// and the due date. Kind 3 with 90 planned and 80 paid gives an outflow of 80, kind 1 with nothing
// paid an outflow of 90. Kind 8 takes the payment date yet moves no money, and kind 7 moves none
// either.
TEST(RegrasContaBancaria, LinhaDoExtratoPorTipo) {
  const struct {
    const char* tipo;
    double previsto, real;
    double entrada, saida;
    bool datadaPeloPagamento;
  } casos[] = {
      {"3", 90, 80, 0, 80, true},  {"4", 90, 80, 80, 0, true},  {"6", 90, 80, 0, 80, true},
      {"1", 90, 0, 0, 90, false},  {"2", 90, 0, 90, 0, false},  {"5", 90, 0, 0, 90, false},
      {"8", 90, 80, 0, 0, true},  {"7", 90, 0, 0, 0, false},
  };
  for (const auto& c : casos) {
    TTitulo t;
    t.Tipo = QString::fromLatin1(c.tipo);
    t.ValorPrevisto = c.previsto;
    t.ValorReal = c.real;
    t.DataPagamento = QDate(2026, 3, 5);
    t.DataVencimento = QDate(2026, 3, 20);
    const TLinhaExtrato l = LinhaExtrato(t);
    EXPECT_DOUBLE_EQ(l.Entrada, c.entrada) << c.tipo;
    EXPECT_DOUBLE_EQ(l.Saida, c.saida) << c.tipo;
    // `Valor` is the signed movement, inflow less outflow: -80 for the kind 3 row and 80 for kind
    // 4.
    EXPECT_DOUBLE_EQ(l.Valor, c.entrada - c.saida) << c.tipo;
    EXPECT_EQ(l.Data, c.datadaPeloPagamento ? t.DataPagamento : t.DataVencimento) << c.tipo;
  }
}

// When text and payment form don't fit together, the text gives way. The suffix "
// [Forma=DINHEIRO]" takes 17 characters, so the hundred letters are cut to the column width less
// 17.
TEST(RegrasContaBancaria, HistoricoCortadoGuardaAForma) {
  EXPECT_EQ(HistoricoExtrato(QStringLiteral("Aluguel"), QStringLiteral("CHEQUE")), "Aluguel [Forma=CHEQUE]");
  const QString longo = HistoricoExtrato(QString(100, QLatin1Char('h')), QStringLiteral("DINHEIRO"));
  EXPECT_EQ(longo.size(), kLarguraHistoricoExtrato);
  EXPECT_TRUE(longo.endsWith(QStringLiteral(" [Forma=DINHEIRO]")));
  // A form longer than the whole column is cut too, so the width holds even when no room is left
  // for the text.
  EXPECT_EQ(HistoricoExtrato(QString(), QString(200, QLatin1Char('F'))).size(), kLarguraHistoricoExtrato);
}

// The running balance is built in printed order from the opening 1000: +200 gives 1200, -30 gives
// 1170, -0.2 gives 1169.8 and -50.10 gives 1119.7. Sorting by cheque number changes the balances
// along the way but not the returned closing one.
TEST(RegrasContaBancaria, SaldoCorrenteSegueAOrdemImpressa) {
  const auto linha = [](int dia, const char* cheque, double entrada, double saida) {
    TLinhaExtrato l;
    l.Data = QDate(2026, 3, dia);
    l.NumeroDocumento = QString::fromLatin1(cheque);
    l.Entrada = entrada;
    l.Saida = saida;
    return l;
  };
  std::vector<TLinhaExtrato> base{linha(9, "300", 0, 50.10), linha(2, "100", 200, 0), linha(5, "200", 0, 0.2),
                                  linha(2, "050", 0, 30)};
  // `OrdenarEAcumular` reorders the vector it is given and writes `Saldo` into it, so each
  // ordering starts from its own copy of `base`.
  auto porData = base;
  EXPECT_DOUBLE_EQ(OrdenarEAcumular(porData, false, 1000), 1119.7);
  // Equal dates keep their order.
  const double esperados[] = {1200, 1170, 1169.8, 1119.7};
  for (size_t i = 0; i < porData.size(); ++i) EXPECT_DOUBLE_EQ(porData[i].Saldo, esperados[i]) << i;
  // Cheques 100 and 050 share day 2, and 100 stays first because it came first in the input. An
  // unstable sort, or one that falls back on the number, would break this.
  EXPECT_EQ(porData[0].NumeroDocumento, "100");
  auto porCheque = base;
  EXPECT_DOUBLE_EQ(OrdenarEAcumular(porCheque, true, 1000), 1119.7);
  EXPECT_EQ(porCheque[0].NumeroDocumento, "050");
  EXPECT_DOUBLE_EQ(porCheque[0].Saldo, 970);
  EXPECT_DOUBLE_EQ(porCheque[1].Saldo, 1170);
}

// The return value tells whether the account stays in the list, and the balances are closed either
// way, so the sums below hold for dropped accounts too. An empty company in the filter lets any
// company pass, and names match without regard to case. An investment account needs the filter's
// flag.
TEST(RegrasContaBancaria, FechamentoDoSaldoPorCadastroEFiltro) {
  TSaldoConta base;
  base.EntradaConciliada = 300;
  base.SaidaConciliada = -100;
  base.EntradaNaoConciliada = 400;
  base.SaidaNaoConciliada = -150;
  base.SaldoNaoConciliado = 20;  // open receivables less open payables
  const TContaCadastro ativa{QStringLiteral("Matriz"), QStringLiteral("C"), QStringLiteral("S"), 1000, 50};
  const struct {
    const char* caso;
    // An empty optional stands for an account outside the register: it is kept even under a
    // company filter, with limit and backing counted as zero.
    std::optional<TContaCadastro> conta;
    TFiltroSaldo filtro;
    bool fica;
  } casos[] = {
      {"ativa", ativa, {}, true},
      {"mesma empresa, outra caixa", ativa, {QStringLiteral("MATRIZ"), false}, true},
      {"outra empresa", ativa, {QStringLiteral("FILIAL"), false}, false},
      {"inativa", TContaCadastro{{}, QStringLiteral("C"), QStringLiteral("N"), 0, 0}, {}, false},
      {"investimento sem pedir", TContaCadastro{{}, QStringLiteral("I"), QStringLiteral("S"), 0, 0}, {}, false},
      {"investimento pedido", TContaCadastro{{}, QStringLiteral("S"), QStringLiteral("S"), 0, 0}, {{}, true}, true},
      {"fora do cadastro", std::nullopt, {QStringLiteral("FILIAL"), false}, true},
  };
  for (const auto& c : casos) {
    // Closing adds to `SaldoNaoConciliado`, so a fresh copy is needed for each case; closing the
    // same object twice would count the 250 again.
    TSaldoConta s = base;
    EXPECT_EQ(FecharSaldo(s, c.conta, c.filtro), c.fica) << c.caso;
    // Outflows are already negative, so plain addition closes the balance: 300 + (-100) = 200 and
    // 400 + (-150) = 250. The open 20 plus that 250 makes 270.
    EXPECT_DOUBLE_EQ(s.Saldo, 200) << c.caso;
    EXPECT_DOUBLE_EQ(s.SaldoRealizado, 250) << c.caso;
    EXPECT_DOUBLE_EQ(s.SaldoNaoConciliado, 270) << c.caso;
    const double limite = c.conta ? c.conta->Limite : 0, lastro = c.conta ? c.conta->Lastro : 0;
    EXPECT_DOUBLE_EQ(s.SaldoRealComLimite, 200 + limite) << c.caso;
    EXPECT_DOUBLE_EQ(s.SaldoFuturoComLimite, 270 + limite) << c.caso;
    EXPECT_DOUBLE_EQ(s.SaldoFuturoComLastro, 270 + lastro) << c.caso;
  }
}

// Sums come in as positive amounts, and outflows are stored negated: 25 becomes -25. The
// reconciled inflow is added to what the account already holds, 10 + 40 = 50, and the open titles
// enter as 70 - 30 = 40.
TEST(RegrasContaBancaria, SomasDoPeriodoEDoTotal) {
  TSaldoConta s;
  s.EntradaConciliada = 10;  // archived
  TSomasConta m;
  m.Entrada = 500;
  m.Saida = -3;  // a payment sum not above zero leaves `Saida`
  m.EntradaConciliada = 40;
  m.SaidaNaoConciliada = 25;
  m.ReceberAberto = 70;
  m.PagarAberto = 30;
  AplicarSomas(s, m);
  EXPECT_DOUBLE_EQ(s.Entrada, 500);
  EXPECT_DOUBLE_EQ(s.Saida, 0);
  EXPECT_DOUBLE_EQ(s.EntradaConciliada, 50);
  EXPECT_DOUBLE_EQ(s.SaidaNaoConciliada, -25);
  EXPECT_DOUBLE_EQ(s.SaldoNaoConciliado, 40);
  // A second call with only the outflow set shows the sign change, 12.5 to -12.5. The inflow of
  // 500 from the first call survives it, as the total of 501 below confirms.
  m = {};
  m.Saida = 12.5;
  AplicarSomas(s, m);
  EXPECT_DOUBLE_EQ(s.Saida, -12.5);

  // The total row adds up the period's inflow and outflow. The limit of 99 and the unreconciled
  // inflow of 7 are set here to show that they stay out of it.
  TSaldoConta outra;
  outra.Entrada = 1;
  outra.Limite = 99;
  outra.EntradaNaoConciliada = 7;
  const TSaldoConta total = TotalSaldos({s, outra});
  EXPECT_EQ(total.ClienteConta, kTotalSaldos);
  EXPECT_DOUBLE_EQ(total.Entrada, 501);
  EXPECT_DOUBLE_EQ(total.Saida, -12.5);
  EXPECT_DOUBLE_EQ(total.Limite, 0);
  EXPECT_DOUBLE_EQ(total.EntradaNaoConciliada, 0);
}

}  // namespace
}  // namespace RegrasContaBancaria
