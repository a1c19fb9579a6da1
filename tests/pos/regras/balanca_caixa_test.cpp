// The scale's rules at the register: the weight fields of a serial frame,
// the line-error and attach texts, the automatic weighing, and the price
// column of a kit component.
#include <gtest/gtest.h>

#include "pos/regras/balanca_caixa.h"
#include "pos/regras/kit_caixa.h"

namespace {

TEST(BalancaCaixa, CamposDoQuadro) {
  const struct {
    const char* quadro;
    char letra;
    const char* peso;
  } casos[] = {
      {"N0 002.500B000.266T001.234L", 'L', "1,234"},
      {"N0 002.500B000.266T001.234L", 'B', "2,500"},
      {"N0 002.500B000.266T001.234L", 'T', "000,266"},
      {"N0 1234.5B0T0L", 'B', "1.234,500"},
      {"N0 B T L", 'L', "0,000"},
      {"N0 B T L", 'T', "0"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(PesoDoQuadro(QString::fromLatin1(c.quadro), QLatin1Char(c.letra)), c.peso) << c.quadro << c.letra;
}

TEST(BalancaCaixa, TextosDeErro) {
  EXPECT_EQ(TextoErroLinhaBalanca(0), "");
  EXPECT_EQ(TextoErroLinhaBalanca(8 | 4), "The hardware detected a parity error.");
  EXPECT_EQ(TextoErroLinhaBalanca(16 | 8), "The hardware detected a framing error.");
  EXPECT_EQ(TextoErroLinhaBalanca(256 | 1), "The application tried to transmit a character, but the output buffer was full.");
  // Every bit set, in the order they are tested.
  EXPECT_EQ(TextosErroLinhaBalanca(4 | 16 | 2048),
            QStringList({"The hardware detected a break condition.", "Windows 95 only: A parallel device is not selected.",
                         "The hardware detected a parity error."}));
  EXPECT_EQ(TextoErroConexaoBalanca(-3), ", Porta de Comunicação inválida !!!");
  EXPECT_EQ(TextoErroConexaoBalanca(-106), ", Input Invalido !!!");
  EXPECT_EQ(TextoErroConexaoBalanca(-9), ", Erro Geral !!!");
  EXPECT_EQ(QuilosDeGramas(1234), "1,234");
  EXPECT_EQ(QuilosDeGramas(500), "0,5");
}

TEST(BalancaCaixa, PesagemAutomaticaUmaVezPorPeso) {
  TPesagemAutomatica p;
  const struct {
    double peso;
    bool lanca;
  } ticks[] = {{1.234, true}, {1.234, false}, {1.234, false}, {0.8, true}, {0, false}, {0.8, true}, {0.8, false}};
  for (const auto& t : ticks) EXPECT_EQ(p.Lancar(t.peso), t.lanca) << t.peso;
}

TEST(KitCaixa, ColunaDoPreco) {
  EXPECT_EQ(ColunaPrecoKit("2 - Promoção", true), "precopromocao");
  EXPECT_EQ(ColunaPrecoKit("4", false), "precopromocaorevenda");
  EXPECT_EQ(ColunaPrecoKit("", true), "precovenda");
  EXPECT_EQ(ColunaPrecoKit("9", false), "");
}

}  // namespace
