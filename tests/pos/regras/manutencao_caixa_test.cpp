// The rules of the cashier's small windows as tables of cases: an exchanged
// item's value (cut, not rounded) and the ceiling of the exchanges, the
// glass areas of each rounding rule and its 1,91-2,20 band, the cut list's
// 79 columns, the number presets and the pre-order's coupon note.
#include <gtest/gtest.h>

#include <cmath>

#include "pos/regras/manutencao_caixa.h"

TEST(ManutencaoCaixa, ValorDaTrocaCortadoNoCentavo) {
  const struct {
    double preco, qtde, desconto, total;
  } casos[] = {{2.50, 3, 0.10, 7.20}, {1.25, 0.5, 0, 0.62}, {100, 1, 0, 100}, {2.50, 1, 3, -0.50}, {0.10, 3, 0, 0.30}};
  for (const auto& c : casos)
    EXPECT_DOUBLE_EQ(TotalItemTroca(c.preco, c.qtde, c.desconto), c.total) << c.preco << " x " << c.qtde;
  // Equal totals pass; a cent more does not.
  EXPECT_TRUE(TrocaDentroDoVendido(100.00, 100.00));
  EXPECT_TRUE(TrocaDentroDoVendido(80.00 + 20.00, 100.00));
  EXPECT_FALSE(TrocaDentroDoVendido(80.00 + 30.00, 100.00));
  EXPECT_FALSE(TrocaDentroDoVendido(100.01, 100.00));
}

TEST(ManutencaoCaixa, AreasDoVidroPorArredondamento) {
  EXPECT_EQ(RegraVidro("10"), ArredondamentoVidro::Decimo);
  EXPECT_EQ(RegraVidro("5"), ArredondamentoVidro::MeioDecimo);
  EXPECT_EQ(RegraVidro("05"), ArredondamentoVidro::MeioDecimo);
  EXPECT_EQ(RegraVidro(""), ArredondamentoVidro::Nenhum);
  EXPECT_EQ(RegraVidro("7"), ArredondamentoVidro::Nenhum);
  const struct {
    const char* regra;
    double altura, largura, qtde, cortar, cobrar;
  } casos[] = {
      {"10", 1.83, 0.72, 2, 2.6352, 3.04},  // 1,9 x 0,8 x 2
      {"5", 2.05, 0.52, 1, 1.066, 1.21},    // the band: 2,20 x 0,55
      {"10", 2.20, 1.00, 1, 2.20, 2.20},    // exactly 2,20 is out of the band
      {"10", 1.91, 1.00, 1, 1.91, 2.00},    // 1,91 is out too: rounded up to 2,0
      {"", 2.05, 0.52, 1, 1.066, 1.066},    // no rule: charged as cut
      {"10", 1.005, 1.005, 1, 1.010025, 1.010025},  // 1,001-1,009 stay
  };
  for (const auto& c : casos) {
    const AreaVidro a = CalcularVidro(RegraVidro(c.regra), c.altura, c.largura, c.qtde, 10);
    EXPECT_NEAR(a.Cortar, c.cortar, 1e-9) << c.regra << " " << c.altura;
    EXPECT_NEAR(a.Cobrar, c.cobrar, 1e-9) << c.regra << " " << c.altura;
    EXPECT_NEAR(a.Base, c.cobrar / c.qtde * 10, 1e-9) << c.regra << " " << c.altura;
  }
  // The "Centro" shows the measure after the rule (the band's height too).
  EXPECT_NEAR(MedidaCentroVidro(ArredondamentoVidro::Decimo, 2.05), 2.1, 1e-9);
  EXPECT_NEAR(MedidaCentroVidro(ArredondamentoVidro::Nenhum, 2.05), 2.05, 1e-9);
}

TEST(ManutencaoCaixa, ListaDeCorteEm79Colunas) {
  PecaVidro p;
  p.Codigo = "00010";
  p.Descricao = "VIDRO TEMPERADO 8MM";
  p.Qtde = 2;
  p.Altura = 1.83;
  p.Largura = 0.72;
  p.Cobrar = 3.04;
  p.Total = 364.8;
  EXPECT_EQ(TextoPecaVidro(p), "VIDRO TEMPERADO 8MM [Q=2 A=1,830 L=0,720]");
  const QStringList l = ListaCorteVidro("VIDRAÇARIA SÃO JOÃO", "20/12/26 10:00", {p}, 2);
  ASSERT_EQ(l.size(), 11 + 1 + 1 + 10);
  EXPECT_EQ(l.mid(0, 3), (QStringList{" ", " ", " "}));
  const QString nome = "VIDRACARIA SAO JOAO";
  EXPECT_EQ(l[3], QChar(0x0F) + QString((79 - nome.size()) / 2, ' ') + nome);
  EXPECT_EQ(l[5], QString((79 - 19) / 2, ' ') + "Medicoes para Corte");
  EXPECT_EQ(l[7], "Previsao Entrega:20/12/26 10:00");
  EXPECT_EQ(l[9], "  Qtde  |            Descricao              | Altura | Largura | Metro | Total ");
  EXPECT_EQ(l[11], "       2|VIDRO TEMPERADO 8MM                | 1,830 |  0,720|   3,04| 364,80");
  EXPECT_EQ(l[12], " ");
  for (int i = 13; i < l.size(); ++i) EXPECT_TRUE(l[i].isEmpty());
  // A long description is cut to its 35 columns.
  p.Descricao = QString(50, 'X');
  EXPECT_EQ(ListaCorteVidro("", "", {p}, 2)[11].section('|', 1, 1).size(), 35);
}

TEST(ManutencaoCaixa, NumerosIniciaisECupomDoPrePedido) {
  EXPECT_EQ(NumeroInicialEstorno("", 2024), "VN-00000000/24");
  EXPECT_EQ(NumeroInicialEstorno("07", 2024), "VN-00000000/07");
  EXPECT_EQ(NumeroInicialEstorno("", 2005), "VN-00000000/05");
  EXPECT_EQ(NumeroInicialReimpressao("", 2026), "00000000/26");
  EXPECT_EQ(VendaReimpressao("00000012/24"), "VN-00000012/24");
  EXPECT_EQ(DetalhadaUniao("CAMISA", "123"), "CAMISA Cupom Fiscal = 123");
  EXPECT_EQ(DetalhadaUniao("CAMISA", "0"), "CAMISA");
  EXPECT_EQ(DetalhadaUniao("CAMISA", ""), "CAMISA");
}
