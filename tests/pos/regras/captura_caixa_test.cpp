// How the register reads a number typed short in its capture window, maps a
// pre-sale line's kind, lists a service order's receivables in the payment
// memo, shows a quote's number and totals a quote line.
#include "pos/regras/captura_caixa.h"

#include <gtest/gtest.h>

namespace {

TEST(CapturaCaixa, NumerosDigitadosCurtos) {
  const struct {
    const char* digitado;
    QStringList candidatos;
  } preVendas[] = {
      {"123/10", {"OR-00000123/10", "PV0000012310"}},
      {"123", {"PV0000000123"}},
      {"PV0000000123", {"PV0000000123"}},
      {"OR-00000123/10", {"OR-00000123/10"}},
      {"abc", {"PV0000000000"}},
  };
  for (const auto& c : preVendas) EXPECT_EQ(CapturaCaixa::CandidatosPreVenda(c.digitado), c.candidatos) << c.digitado;
  EXPECT_EQ(CapturaCaixa::NumeroDav("123"), "DAV0000000123");
  const struct {
    const char *digitado, *sufixo, *numero;
  } ordens[] = {
      {"12", "03", "Os-00000012/03"},
      {"12", "10", "Os-00000012/10"},
      {"12/10", "03", "OS-00000012/10"},
      {"OS-00000077/09", "03", "OS-00000077/09"},
  };
  for (const auto& c : ordens)
    EXPECT_EQ(CapturaCaixa::NumeroOrdemServico(c.digitado, c.sufixo), c.numero) << c.digitado;
  EXPECT_EQ(CapturaCaixa::SufixoDoTerminal("03", QDate(2010, 5, 1)), "03");
  EXPECT_EQ(CapturaCaixa::SufixoDoTerminal("", QDate(2010, 5, 1)), "10");
}

TEST(CapturaCaixa, LinhaDoTransito) {
  EXPECT_EQ(CapturaCaixa::TipoItemDoTransito("T"), "D");
  EXPECT_EQ(CapturaCaixa::TipoItemDoTransito("B"), "C");
  EXPECT_EQ(CapturaCaixa::TipoItemDoTransito("E"), "E");
  EXPECT_EQ(CapturaCaixa::TipoItemDoTransito("C"), "C");
  // Cut, never rounded.
  EXPECT_DOUBLE_EQ(CapturaCaixa::Cortar2(1.239), 1.23);
  EXPECT_DOUBLE_EQ(CapturaCaixa::Cortar2(0.999), 0.99);
  EXPECT_DOUBLE_EQ(CapturaCaixa::Cortar2(2.5), 2.5);
}

TEST(CapturaCaixa, RecebiveisNoMemoDoPagamento) {
  EXPECT_EQ(CapturaCaixa::LinhaMemoRecebivel("DINHEIRO", 150, 150, QDate(2024, 3, 1), 2),
            " A Vista => DINHEIRO............          150,00");
  // A receivable with nothing received is listed by its expected value and date.
  EXPECT_EQ(CapturaCaixa::LinhaMemoRecebivel("  BOLETO BANCARIO A PRAZO LONGO ", 0, 1234.5, QDate(2024, 4, 10), 2),
            " A Prazo => BOLETO BANCARIO A PR        1.234,50   Data = 10/04/2024");
}

TEST(CapturaCaixa, NumeroETotalDoOrcamento) {
  EXPECT_EQ(CapturaCaixa::NumeroOrcamentoMostrado("OR-00001234/10", "MINAS GERAIS"), "OR-0001234/10");
  EXPECT_EQ(CapturaCaixa::NumeroOrcamentoMostrado("OR-00001234/10", "SÃO PAULO"), "OR-00001234/10");
  EXPECT_EQ(CapturaCaixa::NumeroOrcamentoMostrado("DAV0000000007", "SÃO PAULO"), "DAV0000000007");
  // Truncation: 3 x 1,333 = 3,999 -> 3,99; otherwise the item's own total.
  EXPECT_DOUBLE_EQ(CapturaCaixa::TotalLinhaOrcamento(3, 1.333, 0, 0, true, 4.0), 3.99);
  EXPECT_DOUBLE_EQ(CapturaCaixa::TotalLinhaOrcamento(3, 1.333, 0, 0, false, 4.0), 4.0);
  EXPECT_DOUBLE_EQ(CapturaCaixa::TotalLinhaOrcamento(2, 10, 0.5, 0.25, true, 0), 19.5);
}

}  // namespace
