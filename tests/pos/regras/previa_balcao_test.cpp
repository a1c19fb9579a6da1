// The counter's preview rules: the planned instalments of cash, forms and
// day terms with their dates and values (each form adds up to its amount),
// the memo line, the item percentage of a money discount, the credit
// exemption of a form paid at once and the transit type of an item.
#include "pos/regras/previa_balcao.h"

#include <gtest/gtest.h>

namespace {

const QDate kHojePrevia(2024, 3, 1);

TEntradaPrevia entradaPrevia(double total) {
  TEntradaPrevia e;
  e.TotalItens = total;
  e.Hoje = kHojePrevia;
  return e;
}

// "dd/MM/yyyy valor documento forma [pago]" of every row.
QStringList linhasPrevia(const std::vector<TParcela>& r) {
  QStringList l;
  for (const TParcela& p : r)
    l << p.Vencimento.toString("dd/MM/yyyy") + " " + QString::number(p.ValorPrevisto, 'f', 2) + " " + p.Documento +
             " " + p.Forma + (p.Paga() ? " pago " + QString::number(p.ValorReal, 'f', 2) : QString());
  return l;
}

TEST(PreviaBalcao, ParcelasDeCadaForma) {
  const struct {
    const char* caso;
    double dinheiro;
    int forma;  // 2..4, 0 none
    double valor;
    QDate inicio;
    int parcelas, dias;
    QStringList esperado;
  } casos[] = {
      {"troco fora", 100, 0, 0, {}, 1, 0, {"01/03/2024 80.00 F01 DINHEIRO pago 80.00"}},
      {"tres vezes", 0, 2, 100, kHojePrevia, 3, 0,
       {"31/03/2024 33.33 F01 CHEQUE", "30/04/2024 33.33 F02 CHEQUE", "30/05/2024 33.34 F03 CHEQUE"}},
      {"forma 4", 0, 4, 100, kHojePrevia, 3, 0,
       {"31/03/2024 33.33 F01 CHEQUE", "30/04/2024 33.33 F02 CHEQUE", "30/05/2024 33.34 F03 CHEQUE"}},
      {"seis vezes, resto negativo", 0, 3, 100, kHojePrevia, 6, 0,
       {"31/03/2024 16.67 F01 CHEQUE", "30/04/2024 16.67 F02 CHEQUE", "30/05/2024 16.67 F03 CHEQUE",
        "29/06/2024 16.67 F04 CHEQUE", "29/07/2024 16.67 F05 CHEQUE", "28/08/2024 16.65 F06 CHEQUE"}},
      {"a vista na forma", 0, 2, 50, kHojePrevia, 1, 0, {"01/03/2024 50.00 F01 CHEQUE pago 50.00"}},
      {"dez dias", 0, 2, 50, kHojePrevia, 1, 10, {"11/03/2024 50.00 F01 CHEQUE"}},
      {"data futura", 0, 2, 50, QDate(2024, 4, 5), 1, 10, {"05/04/2024 50.00 F01 CHEQUE"}},
  };
  for (const auto& c : casos) {
    TEntradaPrevia e = entradaPrevia(c.dinheiro ? 80 : c.valor);
    e.Dinheiro = c.dinheiro;
    if (c.forma) e.Forma[c.forma - 2] = {QStringLiteral("CHEQUE"), c.valor, c.inicio, c.parcelas, c.dias};
    EXPECT_EQ(linhasPrevia(PlanoPreviaBalcao(e)), c.esperado) << c.caso;
  }
  // Eight instalments: the seventh and eighth 210 and 240 days on.
  TEntradaPrevia e = entradaPrevia(800);
  e.Forma[0] = {QStringLiteral("CHEQUE"), 800, kHojePrevia, 8, 0};
  const auto oito = PlanoPreviaBalcao(e);
  ASSERT_EQ(oito.size(), 8u);
  EXPECT_EQ(kHojePrevia.daysTo(oito[6].Vencimento), 210);
  EXPECT_EQ(kHojePrevia.daysTo(oito[7].Vencimento), 240);
  // The company's terms replace the first ones.
  e.Parcela[0] = QStringLiteral("15");
  EXPECT_EQ(kHojePrevia.daysTo(PlanoPreviaBalcao(e)[0].Vencimento), 15);
}

TEST(PreviaBalcao, TermosDoPagamento2) {
  // P1 30 and P2 60 for 200, counted from today whatever the start date; the
  // cash row is "F01" too.
  TEntradaPrevia e = entradaPrevia(250);
  e.Dinheiro = 50;
  e.Forma[0] = {QStringLiteral("BOLETO"), 200, QDate(2024, 5, 1), 1, 0};
  e.DiasVisiveis = true;
  e.Dias[0] = QStringLiteral("30");
  e.Dias[1] = QStringLiteral("60");
  EXPECT_EQ(linhasPrevia(PlanoPreviaBalcao(e)),
            (QStringList{"01/03/2024 50.00 F01 DINHEIRO pago 50.00", "31/03/2024 100.00 F01 BOLETO",
                         "30/04/2024 100.00 F02 BOLETO"}));
  // P1 and P3 typed, P2 empty: two terms, the second of 0 days.
  e.Dinheiro = 0;
  e.Dias[1].clear();
  e.Dias[2] = QStringLiteral("90");
  EXPECT_EQ(linhasPrevia(PlanoPreviaBalcao(e)),
            (QStringList{"31/03/2024 100.00 F01 BOLETO", "01/03/2024 100.00 F02 BOLETO"}));
}

TEST(PreviaBalcao, MemoPercentualIsencaoETipo) {
  TParcela p;
  p.ValorOriginal = 1234.5;
  p.Vencimento = QDate(2024, 3, 31);
  p.Documento = QStringLiteral("F01");
  p.Forma = QStringLiteral("CHEQUE");
  EXPECT_EQ(LinhaMemoPrevia(p, QStringLiteral("R$"), 2), "R$ 1.234,50 -  31/03/2024 - F01 - CHEQUE");
  EXPECT_EQ(PercentualDescontoBalcao(1, 3), 33);
  EXPECT_EQ(PercentualDescontoBalcao(1.5, 10), 15);
  EXPECT_EQ(PercentualDescontoBalcao(1, 0), 0);
  EXPECT_TRUE(FormaIsentaDeCredito(0, kHojePrevia, kHojePrevia, 1));
  EXPECT_FALSE(FormaIsentaDeCredito(0, kHojePrevia, kHojePrevia, 2));
  EXPECT_FALSE(FormaIsentaDeCredito(0, kHojePrevia.addDays(1), kHojePrevia, 1));
  EXPECT_FALSE(FormaIsentaDeCredito(30, kHojePrevia, kHojePrevia, 1));
  EXPECT_EQ(TipoItemTransito("N", "B"), "N");
  EXPECT_EQ(TipoItemTransito(" ", "C"), "C");
  EXPECT_EQ(TipoItemTransito("E", "B"), "E");
}

}  // namespace
