// The instalment plan of a register sale: rows, due dates, fees, the
// remainder on the last instalment, the surcharge of line 2, cheques, the
// instalment-day fields and the company's instalment days.
#include <gtest/gtest.h>

#include <map>

#include "pos/regras/plano_caixa.h"

namespace {

const QDate kHoje(2024, 3, 10);

// Payment forms: name -> account, days, rate.
std::optional<TFormaPlano> forma(const QString& d) {
  // An empty account falls back to ContaPadrao, which is why CREDITO4 rows end in VENDAS. A
  // positive rate is taken off the amount (100 at 4 plans 96.00) and a negative one is added (100
  // at -5 plans 105.00).
  static const std::map<QString, TFormaPlano> formas = {
      {"DINHEIRO", {"CAIXA", 0, 0}},  {"CARTAO", {"BANCO", 0, 0}}, {"CREDITO4", {"", 30, 4}},
      {"ACRESCIMO", {"", 0, -5}},     {"TAXA5", {"", 0, 5}},       {"CHEQUE", {"", 0, 0}},
  };
  const auto i = formas.find(d);
  // An unknown name gives nullopt rather than an empty form; the VALE case depends on it. The
  // explicit optional gives both arms of the conditional a common type.
  return i == formas.end() ? std::nullopt : std::optional<TFormaPlano>(i->second);
}

TEntradaPlano entrada(double devido) {
  TEntradaPlano e;
  e.TotalItens = devido;
  // Both dates get the same fixed day, so no result depends on the clock of the machine running
  // the tests.
  e.Hoje = e.HojeComputador = kHoje;
  e.ContaPadrao = "VENDAS";
  return e;
}

QString linha(const TParcela& p) {
  // Each arg() call fills the lowest markers still open, so the calls must stay in the order of %1
  // to %9. ValorReal is printed only for a paid row.
  return QStringLiteral("%1 %2 %3 %4 %5 taxa=%6 orig=%7 %8 %9")
      .arg(p.Documento, p.Forma, p.Vencimento.toString("dd/MM/yyyy"))
      .arg(p.ValorPrevisto, 0, 'f', 2)
      .arg(p.Paga() ? QStringLiteral("pago ") + QString::number(p.ValorReal, 'f', 2) : QStringLiteral("aberto"))
      .arg(p.TaxaCartao, 0, 'f', 2)
      .arg(p.ValorOriginal, 0, 'f', 2)
      .arg(p.ClienteConta, p.NumeroDocumento);
}

QStringList linhas(const TResultadoPlanoCaixa& r) {
  QStringList l;
  // Without a cheque number the text ends in a space; trimmed() drops it so that the expected rows
  // can end at the account.
  for (const TParcela& p : r.Linhas) l << linha(p).trimmed();
  return l;
}

TEST(PlanoCaixa, TabelaDePlanos) {
  const struct {
    const char* nome;
    // Receives an entry with nothing due, so a case that leaves TotalItens alone plans its rows
    // from the payment lines only.
    std::function<void(TEntradaPlano&)> preparar;
    // Amount, fee and original value are each rounded and balanced on their own. For 100 at rate 5
    // in 3 they add up to 95.00, 5.00 and 100.00, yet on the last row 33.34 less 1.66 is not
    // 31.66.
    QStringList esperado;
    double pagamento2;  // -1: not changed
  } casos[] = {
      {"cash and line 2 in 3 from 10/03/2024",
       [](TEntradaPlano& e) {
         e.TotalItens = 120;
         e.Dinheiro = 20;
         e.Linha[0] = {"CARTAO", 100, QDate(2024, 3, 10), 3};
       },
       {"-F01 DINHEIRO 10/03/2024 20.00 pago 20.00 taxa=0.00 orig=20.00 CAIXA",
        "-F02 CARTAO 09/04/2024 33.33 aberto taxa=0.00 orig=33.33 BANCO",
        "-F03 CARTAO 09/05/2024 33.33 aberto taxa=0.00 orig=33.33 BANCO",
        "-F04 CARTAO 08/06/2024 33.34 aberto taxa=0.00 orig=33.34 BANCO"},
       -1},
      {"200,00 in 3: the last takes the negative remainder",
       [](TEntradaPlano& e) { e.Linha[0] = {"CARTAO", 200, kHoje, 3}; },
       {"-F01 CARTAO 09/04/2024 66.67 aberto taxa=0.00 orig=66.67 BANCO",
        "-F02 CARTAO 09/05/2024 66.67 aberto taxa=0.00 orig=66.67 BANCO",
        "-F03 CARTAO 08/06/2024 66.66 aberto taxa=0.00 orig=66.66 BANCO"},
       -1},
      {"rate 4, one instalment, 30 days",
       [](TEntradaPlano& e) { e.Linha[0] = {"CREDITO4", 100, kHoje, 1}; },
       {"-F01 CREDITO4 09/04/2024 96.00 aberto taxa=4.00 orig=100.00 VENDAS"},
       -1},
      {"rate -5, one instalment: a surcharge",
       [](TEntradaPlano& e) { e.Linha[0] = {"ACRESCIMO", 100, kHoje, 1}; },
       {"-F01 ACRESCIMO 10/03/2024 105.00 pago 105.00 taxa=-5.00 orig=100.00 VENDAS"},
       105},
      {"rate -5 in 2 instalments",
       [](TEntradaPlano& e) { e.Linha[0] = {"ACRESCIMO", 100, kHoje, 2}; },
       {"-F01 ACRESCIMO 09/04/2024 52.50 aberto taxa=-2.50 orig=50.00 VENDAS",
        "-F02 ACRESCIMO 09/05/2024 52.50 aberto taxa=-2.50 orig=50.00 VENDAS"},
       105},
      {"rate 5 in 3 on line 2 totals what it plans",
       [](TEntradaPlano& e) { e.Linha[0] = {"TAXA5", 100, kHoje, 3}; },
       {"-F01 TAXA5 09/04/2024 31.67 aberto taxa=1.67 orig=33.33 VENDAS",
        "-F02 TAXA5 09/05/2024 31.67 aberto taxa=1.67 orig=33.33 VENDAS",
        "-F03 TAXA5 08/06/2024 31.66 aberto taxa=1.66 orig=33.34 VENDAS"},
       -1},
      {"rate 5 in 3 on line 3 as well",
       [](TEntradaPlano& e) { e.Linha[1] = {"TAXA5", 100, kHoje, 3}; },
       {"-F01 TAXA5 09/04/2024 31.67 aberto taxa=1.67 orig=33.33 VENDAS",
        "-F02 TAXA5 09/05/2024 31.67 aberto taxa=1.67 orig=33.33 VENDAS",
        "-F03 TAXA5 08/06/2024 31.66 aberto taxa=1.66 orig=33.34 VENDAS"},
       -1},
      {"a single instalment from another date: the whole amount on lines 3 and 4, a fee on 2 and 4 only",
       [](TEntradaPlano& e) {
         // The three lines get identical input, so the differences in the rows come from the line
         // alone: 95.00 with fee 5.00, 100.00 with no fee, and 100.00 with fee 5.00.
         e.Linha[0] = {"TAXA5", 100, QDate(2024, 3, 20), 1};
         e.Linha[1] = {"TAXA5", 100, QDate(2024, 3, 20), 1};
         e.Linha[2] = {"TAXA5", 100, QDate(2024, 3, 20), 1};
       },
       {"-F01 TAXA5 20/03/2024 95.00 aberto taxa=5.00 orig=100.00 VENDAS",
        "-F02 TAXA5 20/03/2024 100.00 aberto taxa=0.00 orig=100.00 VENDAS",
        "-F03 TAXA5 20/03/2024 100.00 aberto taxa=5.00 orig=100.00 VENDAS"},
       -1},
      {"a single instalment of line 3 from today carries no fee either",
       [](TEntradaPlano& e) { e.Linha[1] = {"CREDITO4", 100, kHoje, 1}; },
       {"-F01 CREDITO4 09/04/2024 96.00 aberto taxa=0.00 orig=100.00 VENDAS"},
       -1},
      {"cheques numbered on over lines 2 and 3",
       [](TEntradaPlano& e) {
         e.Doc = "1001";
         e.Banco = "341";
         e.Agencia = "0001";
         e.Linha[0] = {"CHEQUE", 100, kHoje, 2};
         e.Linha[1] = {"CHEQUE", 50, QDate(2024, 4, 1), 1};
       },
       {"-F01 CHEQUE 09/04/2024 50.00 aberto taxa=0.00 orig=50.00 VENDAS 1001/341/0001",
        "-F02 CHEQUE 09/05/2024 50.00 aberto taxa=0.00 orig=50.00 VENDAS 1002/341/0001",
        "-F03 CHEQUE 01/04/2024 50.00 aberto taxa=0.00 orig=50.00 VENDAS 1003/341/0001"},
       -1},
      {"instalment days P1 30 and P2 60",
       [](TEntradaPlano& e) {
         e.DiasVisiveis = true;
         e.Dias[0] = "30";
         e.Dias[1] = "60";
         // With the day fields visible, neither this start date nor the count of 5 reaches the
         // plan: two filled fields give two rows of 45.00, 30 and 60 days after Hoje.
         e.Linha[0] = {"CARTAO", 90, QDate(2024, 5, 1), 5};
       },
       {"-F01 CARTAO 09/04/2024 45.00 aberto taxa=0.00 orig=45.00 BANCO",
        "-F02 CARTAO 09/05/2024 45.00 aberto taxa=0.00 orig=45.00 BANCO"},
       -1},
      {"instalment days with P1 empty: one row read from P1",
       [](TEntradaPlano& e) {
         e.DiasVisiveis = true;
         // The filled fields set how many rows there are, but reading starts at P1. One row
         // results, and the empty P1 counts as 0 days, so it falls due on 10/03 and not on 09/04.
         e.Dias[1] = "30";
         e.Linha[0] = {"CARTAO", 90, kHoje, 1};
       },
       {"-F01 CARTAO 10/03/2024 90.00 aberto taxa=0.00 orig=90.00 BANCO"},
       -1},
      {"instalment days carry the remainder",
       [](TEntradaPlano& e) {
         e.DiasVisiveis = true;
         e.Dias[0] = "10";
         e.Dias[1] = "20";
         e.Dias[2] = "30";
         e.Linha[0] = {"CARTAO", 100, kHoje, 1};
       },
       {"-F01 CARTAO 20/03/2024 33.33 aberto taxa=0.00 orig=33.33 BANCO",
        "-F02 CARTAO 30/03/2024 33.33 aberto taxa=0.00 orig=33.33 BANCO",
        "-F03 CARTAO 09/04/2024 33.34 aberto taxa=0.00 orig=33.34 BANCO"},
       -1},
      {"cash above what is due keeps what is due",
       [](TEntradaPlano& e) {
         e.TotalItens = 70;
         // When the cash alone passes what is due, its row is numbered F0 instead of F01.
         e.Dinheiro = 100;
       },
       {"-F0 DINHEIRO 10/03/2024 70.00 pago 70.00 taxa=0.00 orig=70.00 CAIXA"},
       -1},
      {"cash and a card passing what is due: the change comes off the cash",
       [](TEntradaPlano& e) {
         e.TotalItens = 120;
         // 100 + 50 passes 120 by 30, so the cash row falls to 70.00. The cash alone is below 120,
         // so it keeps F01 and the card gets F02.
         e.Dinheiro = 100;
         e.Linha[0] = {"CARTAO", 50, kHoje, 1};
       },
       {"-F01 DINHEIRO 10/03/2024 70.00 pago 70.00 taxa=0.00 orig=70.00 CAIXA",
        "-F02 CARTAO 10/03/2024 50.00 pago 50.00 taxa=0.00 orig=50.00 BANCO"},
       -1},
      {"cash alone above what is due and a card",
       [](TEntradaPlano& e) {
         e.TotalItens = 120;
         // The cash row is 120 - 10 = 110.00. Being F0, it uses up no number, and the card starts
         // at F01.
         e.Dinheiro = 150;
         e.Linha[0] = {"CARTAO", 10, QDate(2024, 4, 10), 1};
       },
       {"-F0 DINHEIRO 10/03/2024 110.00 pago 110.00 taxa=0.00 orig=110.00 CAIXA",
        "-F01 CARTAO 10/04/2024 10.00 aberto taxa=0.00 orig=10.00 BANCO"},
       -1},
      {"a form not registered: default account, no rate, no days",
       [](TEntradaPlano& e) { e.Linha[2] = {"VALE", 40, kHoje, 1}; },
       {"-F01 VALE 10/03/2024 40.00 pago 40.00 taxa=0.00 orig=40.00 VENDAS"},
       -1},
      {"0,001 is no payment", [](TEntradaPlano& e) { e.Linha[0] = {"CARTAO", 0.001, kHoje, 1}; }, {}, -1},
  };
  for (const auto& c : casos) {
    // A fresh entry for each case keeps the fields set by one from leaking into the next.
    TEntradaPlano e = entrada(0);
    c.preparar(e);
    const TResultadoPlanoCaixa r = PlanoDaVendaCaixa(e, forma);
    EXPECT_EQ(linhas(r), c.esperado) << c.nome;
    // Any negative pagamento2 stands for an absent value. In the other branch an absent Pagamento2
    // reads as 0 and fails against 10500 cents; whole cents avoid comparing doubles.
    if (c.pagamento2 < 0)
      EXPECT_FALSE(r.Pagamento2.has_value()) << c.nome;
    else
      EXPECT_EQ(Centavos(r.Pagamento2.value_or(0)), Centavos(c.pagamento2)) << c.nome;
  }
}

TEST(PlanoCaixa, Troco) {
  TEntradaPlano e = entrada(70);
  e.Dinheiro = 100;
  // 100 handed over for 70 leaves 30.00, which is 3000 cents.
  EXPECT_EQ(Centavos(PlanoDaVendaCaixa(e, forma).Troco), 3000);
  e.Dinheiro = 70;
  EXPECT_EQ(Centavos(PlanoDaVendaCaixa(e, forma).Troco), 0);
  // Discount and goods taken back lower what is due.
  e = entrada(100);
  e.Desconto = 10;
  e.TotalTroca = 20;
  e.Dinheiro = 80;
  // What is due is 100 - 10 - 20 = 70, so 80 in cash gives back 10.00.
  EXPECT_EQ(Centavos(PlanoDaVendaCaixa(e, forma).Troco), 1000);
}

TEST(PlanoCaixa, DiasDasParcelasDaEmpresa) {
  const auto dias = [](int linha, std::initializer_list<const char*> parcelas, int ate) {
    // Fields not filled stay empty strings. The array holds six, so a longer list would write past
    // its end.
    QString p[6];
    int i = 0;
    for (const char* t : parcelas) p[i++] = QString::fromLatin1(t);
    QList<int> r;
    // Instalments are counted from 1, not from 0.
    for (int n = 1; n <= ate; ++n) r << DiasDaParcela(linha, n, p);
    return r;
  };
  EXPECT_EQ(dias(2, {"45"}, 2), (QList<int>{45, 75}));
  EXPECT_EQ(dias(3, {"45"}, 2), (QList<int>{45, 60}));
  EXPECT_EQ(dias(4, {"45"}, 2), (QList<int>{45, 60}));
  EXPECT_EQ(dias(2, {}, 8), (QList<int>{30, 60, 90, 120, 150, 180, 210, 240}));
  // Beyond the sixth, line 2 counts one month less when Parcela1 reads 0.
  EXPECT_EQ(dias(2, {"", "20"}, 8).mid(6), (QList<int>{180, 210}));
  // mid(6) leaves the seventh and eighth instalments. With 10 in the first field they fall at 7 *
  // 30 and 8 * 30 days.
  EXPECT_EQ(dias(2, {"10", "20"}, 8).mid(6), (QList<int>{210, 240}));
  // The typed terms cover the first two only; from the third on it is the position times 30, so 20
  // is followed by 90 and not 50.
  EXPECT_EQ(dias(3, {"10", "20"}, 8), (QList<int>{10, 20, 90, 120, 150, 180, 210, 240}));
}

}  // namespace
