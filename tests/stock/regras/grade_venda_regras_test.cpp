// The grid and sale-side rules over values.
#include "stock/regras/grade_venda_regras.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(GradeRegras, TiposDeSaidaELegendas) {
  // The whole code has to match: an empty text and "15", which starts with an accepted code, are
  // both refused.
  for (const char* t : {"0", "1", "5", "8", "A", "P", "6", "M", "U"}) EXPECT_TRUE(SaidaDeGrade(t)) << t;
  for (const char* t : {"2", "4", "7", "F", "B", "", "15"}) EXPECT_FALSE(SaidaDeGrade(t)) << t;
  EXPECT_TRUE(SaidaTestaSaldoGrade("1"));
  // M counts as a grid exit above, yet its balance is not tested, so the two functions cannot
  // share one list of codes.
  EXPECT_FALSE(SaidaTestaSaldoGrade("M"));
  EXPECT_FALSE(SaidaTestaSaldoGrade("2"));
  EXPECT_EQ(LegendaTipoGrade("1"), QStringLiteral("Venda"));
  EXPECT_EQ(LegendaTipoGrade("8"), QStringLiteral("Devolução Fornecedor"));
  EXPECT_EQ(LegendaTipoGrade("A"), QStringLiteral("Venda Consignada"));
  // An unknown code gives an empty caption rather than some default one.
  EXPECT_EQ(LegendaTipoGrade("Z"), QString());
}

TEST(GradeRegras, TabelaDeTrabalhoPorEstacao) {
  // The address is trimmed and each part padded to three digits, so 1 becomes 001 and 12 becomes
  // 012.
  EXPECT_EQ(TabelaTrabalhoGrade(" 192.168.1.12 "), QStringLiteral("gradetmp192168001012"));
  // Without the padding both addresses would shrink to 192168112 and two stations would share one
  // work table.
  EXPECT_NE(TabelaTrabalhoGrade("192.168.1.12"), TabelaTrabalhoGrade("192.168.11.2"));
  // A name that is not an address keeps just its digits, here 7.
  EXPECT_EQ(TabelaTrabalhoGrade("maquina-7"), QStringLiteral("gradetmp7"));
}

// The same key A1 gives 0 for caixa and estoque, where it equals the third argument, but 1 for
// ajuste, where any key given in these cases counts. An empty key gives 0 for each origin tried
// with one.
TEST(GradeRegras, ModoPorOrigem) {
  struct {
    const char *origem, *chave;
    int modo;
  } casos[] = {{"caixa", "", 0},      {"caixa", "A1", 0},    {"caixa", "A15", 1},  {"estoque", "A1", 0},
               {"estoquecompra", "", 0}, {"estoquecompra", "77", 1}, {"ajuste", "", 0}, {"ajuste", "A1", 1},
               {"ajuste", "0001", 1}};
  for (const auto& c : casos) EXPECT_EQ(ModoGrade(c.origem, c.chave, "A1"), c.modo) << c.origem << " " << c.chave;
}

TEST(GradeRegras, PromocaoEQuantidadeInteira) {
  const QDateTime inicio(QDate(2026, 3, 1), QTime(8, 0)), fim(QDate(2026, 3, 10), QTime(8, 0));
  EXPECT_TRUE(PromocaoVigente(inicio, fim, 9, QDateTime(QDate(2026, 3, 10), QTime(7, 59))));
  EXPECT_TRUE(PromocaoVigente(inicio, fim, 9, inicio));
  // The period includes its start and excludes its end: one minute before the end still counts,
  // the end itself does not.
  EXPECT_FALSE(PromocaoVigente(inicio, fim, 9, fim));
  // A promotion price of 0 means no promotion, even inside the period.
  EXPECT_FALSE(PromocaoVigente(inicio, fim, 0, QDateTime(QDate(2026, 3, 5), QTime(8, 0))));
  // A null start is not read as "since ever"; the promotion does not apply.
  EXPECT_FALSE(PromocaoVigente(QDateTime(), fim, 9, QDateTime(QDate(2026, 3, 5), QTime(8, 0))));

  // A fraction is refused just when the unit is in the list, whether typed with a comma or a
  // point. An empty list or an empty unit restricts nothing.
  struct {
    const char *unidade, *inteiras, *qtde;
    bool aceita;
  } casos[] = {{"UND", "UND,PC", "1,5", false}, {"UND", "UND,PC", "2", true}, {"UND", "UND,PC", "1.5", false},
               {"KG", "UND,PC", "1,5", true},   {"UND", "", "1,5", true},      {"", "UND", "1,5", true}};
  for (const auto& c : casos)
    EXPECT_EQ(QuantidadeInteiraPermitida(c.unidade, c.inteiras, c.qtde), c.aceita) << c.unidade << c.qtde;
  // The point separates thousands and the comma decimals; text that is no number reads as 0, not
  // as an error.
  EXPECT_DOUBLE_EQ(QuantidadeDoTexto("1.234,5"), 1234.5);
  EXPECT_DOUBLE_EQ(QuantidadeDoTexto("3"), 3);
  EXPECT_DOUBLE_EQ(QuantidadeDoTexto("x"), 0);
}

TEST(GradeRegras, TaxaDeServico) {
  // The charge is 10 % of what is left after the discount: 100 - 12 = 88 gives 8.80.
  EXPECT_DOUBLE_EQ(TaxaServico(100, 12), 8.8);
  // Whole centavos, as the coupon prints the row: 10 % of 94,91 is 9,49.
  EXPECT_DOUBLE_EQ(TaxaServico(94.91, 0), 9.49);
  // 10 % of 94.95 is 9.495, and the half centavo goes up.
  EXPECT_DOUBLE_EQ(TaxaServico(94.95, 0), 9.50);
  // A discount at or above the lines: no charge, never a negative row
  // (10,00 of discount on 8,10 would give -0,19).
  const struct {
    double linhas, desconto, taxa;
  } semBase[] = {{8.10, 10, 0}, {10, 10, 0}, {0, 0, 0}, {0, 5, 0}, {10.01, 10, 0}, {10.05, 10, 0.01}};
  // The last two cases sit on each side of the rounding: a base of 0.01 gives 0.001, which becomes
  // 0, and a base of 0.05 gives 0.005, which becomes 0.01.
  for (const auto& c : semBase) EXPECT_DOUBLE_EQ(TaxaServico(c.linhas, c.desconto), c.taxa) << c.linhas << " - " << c.desconto;
  EXPECT_TRUE(CobraTaxaServico("S", "N", false));
  // Empty settings count as charging: a blank first argument acts like S and a blank second one
  // like N.
  EXPECT_TRUE(CobraTaxaServico("", "", false));
  EXPECT_FALSE(CobraTaxaServico("N", "N", false));
  EXPECT_FALSE(CobraTaxaServico("S", "S", false));
  // The third argument overrides the settings, since the same S and N charge when it is false.
  EXPECT_FALSE(CobraTaxaServico("S", "N", true));
}

TEST(GradeRegras, PisCofinsDaLinha) {
  // Rate: 1,65 % of 100 x 2.
  TCalculoPisCofins c = CalculaPisCofins({false, 0, 1.65, 0, 0}, 2, 100, 200);
  EXPECT_EQ(c.Proprio.Tipo, QStringLiteral("Percentual"));
  EXPECT_DOUBLE_EQ(c.Proprio.Valor, 3.30);
  EXPECT_DOUBLE_EQ(c.Proprio.Base, 200);
  EXPECT_DOUBLE_EQ(c.Proprio.Percentual, 1.65);
  // Value per unit wins over a rate.
  c = CalculaPisCofins({false, 0.10, 1.65, 0, 0}, 3, 100, 300);
  // 0.10 x 3 units gives 0.30. The rate of 1.65 is ignored, and the base stays 0 because no
  // percentage was applied.
  EXPECT_EQ(c.Proprio.Tipo, QStringLiteral("Em Valor"));
  EXPECT_DOUBLE_EQ(c.Proprio.Valor, 0.30);
  EXPECT_DOUBLE_EQ(c.Proprio.ValorAliquota, 0.10);
  EXPECT_DOUBLE_EQ(c.Proprio.Base, 0);
  // Exempt, with substitution still computed.
  c = CalculaPisCofins({true, 0.10, 0, 0, 2}, 2, 50, 100);
  // Exemption comes before the value per unit, so the 0.10 has no effect. The substitution is
  // worked out apart from it: 2 % of 100 is 2.00.
  EXPECT_EQ(c.Proprio.Tipo, QStringLiteral("Isento"));
  EXPECT_TRUE(c.Limpar);
  EXPECT_EQ(c.St.Tipo, QStringLiteral("Percentual"));
  EXPECT_DOUBLE_EQ(c.St.Valor, 2.0);
  // Nothing configured: nothing written.
  c = CalculaPisCofins({}, 2, 50, 100);
  // An empty Tipo is the sign that there is no result to write, so callers can test it instead of
  // a value of 0.
  EXPECT_TRUE(c.Proprio.Tipo.isEmpty());
  EXPECT_TRUE(c.St.Tipo.isEmpty());
}

TEST(GradeRegras, CustoDoItem) {
  TCustoLinha linha;
  linha.Qtde = 5;
  linha.PrecoVenda = 10;
  linha.Total = 50;
  linha.Ipi = 10;
  // The header charge of 20 over a base of 100 adds 20 % to the unit price, so 10 + 2, and the IPI
  // of 10 % adds 1: 13.00.
  EXPECT_NEAR(CustoDoItem({20, 0, 0, 0}, linha, {}, 100, 0, std::nullopt), 13.00, 1e-9);
  // Discount spread, PIS/COFINS and ICMS ST of the line add up.
  linha.IcmsSubstituicao = 5;
  // The fourth header value is the discount: 10 over 100 takes 1 off the price of 10. The rates 1
  // and 3 add 0.1 and 0.3, the substitution of 5 % adds 0.5 and the IPI 1, for 10.9 in all.
  EXPECT_NEAR(CustoDoItem({0, 0, 0, 10}, linha, {1, 3}, 100, 0, std::nullopt), 10 - 1 + 0.1 + 0.3 + 0.5 + 1, 1e-9);
  // A unit relation divides; a relation or base of 0 gives 0 there.
  EXPECT_NEAR(CustoDoItem({20, 0, 0, 0}, TCustoLinha{5, 50, 10, 10, 0, 0, 0, 0, 0}, {}, 100, 0, 2.0), 6.5, 1e-9);
  EXPECT_EQ(CustoDoItem({20, 0, 0, 0}, linha, {}, 0, 0, 2.0), 0);
  EXPECT_EQ(CustoDoItem({}, linha, {}, 100, 0, 0.0), 0);
  // A base of 0 gives 0 when there is a unit relation but throws when there is none, so a caller
  // without a relation must be ready for the exception.
  EXPECT_THROW(CustoDoItem({20, 0, 0, 0}, linha, {}, 0, 0, std::nullopt), std::domain_error);
  // Under substitution: u = 10, IPI 1, MVA 0,4: S = 15,4; with no ICMS the
  // cost is S + u + i (no header charges).
  TCustoLinha st{5, 50, 10, 10, 0.4, 0, 0, 0, 0};
  // S is (10 + 1) x 1.4 = 15.4, and the price with its IPI, 11, is added on top of it, giving
  // 26.4.
  EXPECT_NEAR(CustoDoItem({}, st, {}, 100, 40, std::nullopt), 15.4 + 11, 1e-9);
}

}  // namespace
