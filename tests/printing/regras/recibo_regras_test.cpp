// The receipt's rules (who signs, the settled kind, fine and daily interest
// to the payment date, the settlement's shares to the centavo), the runs of
// serial numbers and the cheque's default places.
#include <gtest/gtest.h>

#include <numeric>

#include "printing/regras/cheque_regras.h"
#include "printing/regras/recibo_regras.h"

namespace {

TTituloRecibo tituloRecibo(double previsto, const QDate& vencimento, double real = 0) {
  TTituloRecibo t;
  t.ValorPrevisto = t.Bruto = previsto;
  t.ValorReal = real;
  t.Vencimento = vencimento;
  return t;
}

}  // namespace

TEST(ReciboRegras, PagamentoETipoQuitado) {
  const struct {
    const char *tipo, *quitado;
    bool pagamento;
  } casos[] = {{"1", "3", true}, {"2", "4", false}, {"5", "6", true}, {"3", "", true},
               {"4", "", false}, {"6", "", true},  {"8", "", false}, {"", "", false}};
  for (const auto& c : casos) {
    EXPECT_EQ(TipoQuitadoRecibo(QLatin1String(c.tipo)), QLatin1String(c.quitado)) << c.tipo;
    EXPECT_EQ(ReciboDePagamento(QLatin1String(c.tipo)), c.pagamento) << c.tipo;
  }
}

TEST(ReciboRegras, MultaEJurosAteOPagamento) {
  const QDate hoje(2026, 3, 10);
  const struct {
    std::vector<TTituloRecibo> titulos;
    double principal, multa, juros;
    bool somenteLeitura;
  } casos[] = {
      // Due yesterday, 2 % fine, 0,033 % a day: 2,00 and 0,03.
      {{tituloRecibo(100, hoje.addDays(-1))}, 100, 2.00, 0.03, false},
      // Due today or later: nothing added.
      {{tituloRecibo(100, hoje)}, 100, 0, 0, false},
      {{tituloRecibo(100, hoje.addDays(5))}, 100, 0, 0, false},
      // Ten days late.
      {{tituloRecibo(300, hoje.addDays(-10))}, 300, 6.00, 0.99, false},
      // Several titles: the principal is their sum, the amounts read-only.
      {{tituloRecibo(100, hoje), tituloRecibo(50, hoje)}, 150, 0, 0, true},
      // A settled title enters with its paid value, wherever it stands.
      {{tituloRecibo(100, hoje), tituloRecibo(80, hoje, 82), tituloRecibo(30, hoje)}, 212, 0, 0, true},
  };
  for (const auto& c : casos) {
    const TValoresRecibo v = CalcularRecibo(c.titulos, 2, 0.033, hoje);
    EXPECT_DOUBLE_EQ(v.Principal, c.principal);
    EXPECT_DOUBLE_EQ(v.Multa, c.multa);
    EXPECT_DOUBLE_EQ(v.Juros, c.juros);
    EXPECT_EQ(v.SomenteLeitura, c.somenteLeitura);
  }
  EXPECT_EQ(DiasAtrasoRecibo(QDate(2026, 2, 27), QDate(2026, 3, 2)), 3);
  EXPECT_EQ(DiasAtrasoRecibo(QDate(), hoje), 0);
}

TEST(ReciboRegras, QuitacaoSomaAoCentavo) {
  const struct {
    std::vector<double> brutos;
    double acrescimos;
    std::vector<double> esperado;
  } casos[] = {{{100}, 2.03, {102.03}},
               {{100, 50}, 3.00, {102.00, 51.00}},
               {{10, 10, 10}, 1.00, {10.33, 10.33, 10.34}},
               {{0, 0}, 1.00, {0.50, 0.50}},
               {{}, 5, {}}};
  for (const auto& c : casos) {
    const std::vector<double> r = ValoresQuitacaoRecibo(c.brutos, c.acrescimos);
    ASSERT_EQ(r.size(), c.esperado.size());
    for (size_t i = 0; i < r.size(); ++i) EXPECT_DOUBLE_EQ(r[i], c.esperado[i]);
    const double soma = std::accumulate(r.begin(), r.end(), 0.0);
    const double devido = std::accumulate(c.brutos.begin(), c.brutos.end(), 0.0) + (c.brutos.empty() ? 0 : c.acrescimos);
    EXPECT_NEAR(soma, devido, 0.001);
  }
}

TEST(ReciboRegras, Frase) {
  EXPECT_EQ(FraseRecibo(false, "JOAO", "JOAO", "LOJA", "R$", "102,03", "CENTO E DOIS REAIS E TRES CENTAVOS",
                        "VENDA 10"),
            "Recebemos de JOAO a importância de R$ 102,03 (CENTO E DOIS REAIS E TRES CENTAVOS) referente a VENDA 10.");
  EXPECT_EQ(FraseRecibo(true, "PEDRO", "PEDRO SILVA", "LOJA", "R$", "10,00", "DEZ REAIS", "COMISSAO"),
            "Eu, PEDRO SILVA, Recebi de LOJA a importância de R$ 10,00 (DEZ REAIS) referente a COMISSAO.");
}

TEST(ReciboRegras, SeriaisGerados) {
  EXPECT_EQ(SeriaisGerados(7, 3, 5), (QStringList{"00007", "00008", "00009"}));
  EXPECT_EQ(SeriaisGerados(98, 3, 0), (QStringList{"98", "99", "100"}));
  EXPECT_EQ(SeriaisGerados(123456, 1, 3), QStringList{"123456"});
  EXPECT_TRUE(SeriaisGerados(7, 0, 5).isEmpty());
  EXPECT_TRUE(SeriaisGerados(7, -2, 5).isEmpty());
}

TEST(ChequeRegras, PadraoDoBanco) {
  // A bank never configured: every default, stored at once.
  TColunasCheque vazio;
  const TPadraoCheque novo = AplicarPadraoCheque(vazio);
  EXPECT_TRUE(novo.Alterou);
  const TPosicoesCheque p = PosicoesDasColunas(novo.Colunas);
  EXPECT_EQ(p.Valor, QPoint(516, 14));
  EXPECT_EQ(p.Cidade, QPoint(200, 126));
  EXPECT_EQ(p.Ano, QPoint(602, 126));
  EXPECT_EQ(p.Nominal, QPoint(26, 98));
  // The second words line is only shown at its default, not stored.
  EXPECT_FALSE(novo.Colunas[4].has_value());
  EXPECT_EQ(p.Extenso2, QPoint(74, 70));

  // Only the city's top at 0: only the city changes.
  TColunasCheque c;
  for (int i = 0; i < kColunasCheque; ++i) c[size_t(i)] = 10 + i;
  c[8] = 0;
  const TPadraoCheque cidade = AplicarPadraoCheque(c);
  EXPECT_TRUE(cidade.Alterou);
  EXPECT_EQ(*cidade.Colunas[8], 126);
  EXPECT_EQ(*cidade.Colunas[9], 200);
  EXPECT_EQ(*cidade.Colunas[0], 10);
  EXPECT_EQ(*cidade.Colunas[15], 25);

  // A configured bank stays as it is; the columns round-trip.
  c[8] = 60;
  EXPECT_FALSE(AplicarPadraoCheque(c).Alterou);
  EXPECT_EQ(ColunasDasPosicoes(PosicoesDasColunas(c)), c);
}
