// The rules of grouped runs: kind moves, piece documents, custody values and
// the schedule of clones.
#include <gtest/gtest.h>

#include "finance/regras/distribuicao.h"

namespace {


// Kinds pair up as open and settled: 1 with 3, 2 with 4, 5 with 6. For the first two pairs a zero
// payment leads to the open kind, so 3 goes back to 1. The commission pair differs: 5 becomes 6
// even with nothing paid.
TEST(RegrasDistribuicao, TiposSoDeUmASeis) {
  const struct {
    const char* tipo;
    const char* baixado;
    const char* aberto;
    const char* pagamentoSemValor;
    const char* pagamentoComValor;
  } casos[] = {{"1", "3", "1", "1", "3"}, {"3", "3", "1", "1", "3"}, {"2", "4", "2", "2", "4"},
               {"4", "4", "2", "2", "4"}, {"5", "6", "5", "6", "6"}, {"6", "6", "5", "6", "6"}};
  for (const auto& c : casos) {
    const QString t = QString::fromLatin1(c.tipo);
    // The "?" makes a missing result fail the comparison with a readable message instead of
    // throwing.
    EXPECT_EQ(RegrasDistribuicao::TipoBaixado(t).value_or("?"), QString::fromLatin1(c.baixado)) << c.tipo;
    EXPECT_EQ(RegrasDistribuicao::TipoAberto(t).value_or("?"), QString::fromLatin1(c.aberto)) << c.tipo;
    EXPECT_EQ(RegrasDistribuicao::TipoPagamento(t, 0).value_or("?"), QString::fromLatin1(c.pagamentoSemValor)) << c.tipo;
    EXPECT_EQ(RegrasDistribuicao::TipoPagamento(t, 10).value_or("?"), QString::fromLatin1(c.pagamentoComValor)) << c.tipo;
  }
  // Kinds outside the three pairs have no move, not even with a payment, so callers must handle
  // the empty optional.
  for (const char* outro : {"8", "", "7"}) {
    EXPECT_FALSE(RegrasDistribuicao::TipoBaixado(QString::fromLatin1(outro))) << outro;
    EXPECT_FALSE(RegrasDistribuicao::TipoAberto(QString::fromLatin1(outro))) << outro;
    EXPECT_FALSE(RegrasDistribuicao::TipoPagamento(QString::fromLatin1(outro), 5)) << outro;
  }
}

// Piece and total are padded to three digits, so piece 2 of 3 ends in "-002/003". That adds 8
// characters to the 12 of the base, the 20 checked below. Going the other way, the settlement
// number loses its "{M}$" tail and any outer spaces.
TEST(RegrasDistribuicao, DocumentosDePecasENumeroDaBaixa) {
  EXPECT_EQ(RegrasDistribuicao::DocumentoPeca(QStringLiteral("RTA-00012/26"), 2, 3), QStringLiteral("RTA-00012/26-002/003"));
  EXPECT_EQ(RegrasDistribuicao::DocumentoPeca(QStringLiteral("RTA-00012/26"), 1, 2).size(), 20);
  EXPECT_EQ(RegrasDistribuicao::NumeroDaBaixa(QStringLiteral("DT-00000007/26{M}$")), QStringLiteral("DT-00000007/26"));
  EXPECT_EQ(RegrasDistribuicao::NumeroDaBaixa(QStringLiteral(" DT-1 ")), QStringLiteral("DT-1"));
}

TEST(RegrasDistribuicao, CustodiaPerdeJurosDaAntecipacaoENuncaGanhaComAtraso) {
  const QDate dia(2026, 3, 2);
  const struct {
    double previsto;
    int diasAteVencer;
    double taxa;
    double esperado;
  } casos[] = {{1000, 30, 3, 970}, {1000, 0, 3, 1000}, {1000, -10, 3, 1000}, {500, 15, 2, 495},
               {333.33, 7, 1.5, 332.16}};
  for (const auto& c : casos)
    EXPECT_DOUBLE_EQ(RegrasDistribuicao::ValorCustodiado(c.previsto, dia.addDays(c.diasAteVencer), dia, c.taxa), c.esperado)
        << c.previsto << " " << c.diasAteVencer;
}

// Interest compounds from clone to clone: 110, 121, 133.10. Due dates are counted from the
// source's 31 January, not from the clone before; otherwise the short February would pull the
// March date down from the 31st to the 28th.
TEST(RegrasDistribuicao, ClonesMensaisComJurosEFimDeMes) {
  TTitulo fonte;
  fonte.Tipo = TipoTitulo::AReceber;
  fonte.Documento = QStringLiteral("NP-1");
  fonte.DataDocumento = QDate(2026, 1, 31);
  fonte.DataVencimento = QDate(2026, 1, 31);
  fonte.ValorPrevisto = 100;
  fonte.Historico = QStringLiteral("ALUGUEL");
  // Only the digits are carried on, as a plain number: "CH 000123" leads to 124, without the
  // letters or the leading zeros.
  fonte.NumeroDocumento = QStringLiteral("CH 000123");
  RegrasDistribuicao::TPedidoClone p;
  p.Quantidade = 3;
  p.Juros = 10;
  p.IncrementarDocumento = true;
  p.Numerar = true;
  const auto clones = RegrasDistribuicao::Clones(fonte, p);
  ASSERT_EQ(clones.size(), 3u);
  const struct {
    double valor;
    QDate vencimento;
    const char* numero;
    const char* documento;
  } esperados[] = {{110, QDate(2026, 2, 28), "124", "NP-1-C01"},
                   {121, QDate(2026, 3, 31), "125", "NP-1-C02"},
                   {133.10, QDate(2026, 4, 30), "126", "NP-1-C03"}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(clones[size_t(i)].Valor, esperados[i].valor) << i;
    EXPECT_EQ(clones[size_t(i)].Vencimento, esperados[i].vencimento) << i;
    // The issue date stays that of the source because `IncrementarEmissao` was left off.
    EXPECT_EQ(clones[size_t(i)].Emissao, fonte.DataDocumento) << i;
    EXPECT_EQ(clones[size_t(i)].NumeroDocumento, QString::fromLatin1(esperados[i].numero)) << i;
    EXPECT_EQ(clones[size_t(i)].Documento, QString::fromLatin1(esperados[i].documento)) << i;
    EXPECT_EQ(clones[size_t(i)].Tipo, QStringLiteral("2"));
  }
  EXPECT_EQ(clones[1].Historico, QStringLiteral("ALUGUEL\r\n002/003"));
  // Without numbering the line break stays; a number without digits counts from 1.
  fonte.NumeroDocumento.clear();
  p.Numerar = false;
  // Clearing the optional rate means no interest, so even the third clone keeps the 100 of the
  // source.
  p.Juros.reset();
  const auto simples = RegrasDistribuicao::Clones(fonte, p);
  EXPECT_EQ(simples[0].Historico, QStringLiteral("ALUGUEL\r\n"));
  EXPECT_EQ(simples[0].NumeroDocumento, QStringLiteral("1"));
  EXPECT_DOUBLE_EQ(simples[2].Valor, 100);
}

// Steps by days are multiplied by the clone's position: the second falls due 30 days after 10 May,
// on 9 June. With `IncrementarEmissao` on, the issue date moves by the same steps, from 1 May to
// 31 May.
TEST(RegrasDistribuicao, ClonesPorDiasTipoEDocumentoLongo) {
  TTitulo fonte;
  fonte.Tipo = TipoTitulo::APagar;
  fonte.DataPagamento = QDate(2026, 5, 1);
  fonte.DataDocumento = QDate(2026, 5, 1);
  fonte.DataVencimento = QDate(2026, 5, 10);
  fonte.Documento = QStringLiteral("ABCDEFGHIJKLMNOPQ");  // 17 characters
  RegrasDistribuicao::TPedidoClone p;
  p.Quantidade = 2;
  p.PorDias = true;
  p.Dias = 15;
  p.IncrementarEmissao = true;
  const auto clones = RegrasDistribuicao::Clones(fonte, p);
  // The source is a payable with a payment date, so its clones come out settled, as kind 3.
  EXPECT_EQ(clones[0].Tipo, QStringLiteral("3"));
  EXPECT_EQ(clones[1].Vencimento, QDate(2026, 6, 9));
  EXPECT_EQ(clones[1].Emissao, QDate(2026, 5, 31));
  // A long base is cut so that the clones never share one document.
  EXPECT_TRUE(RegrasDistribuicao::DocumentoCloneLongo(fonte.Documento));
  // Sixteen characters are the most a base can have uncut: with the four of "-C01" the document
  // reaches 20. The 17-letter base above loses its Q.
  EXPECT_FALSE(RegrasDistribuicao::DocumentoCloneLongo(QStringLiteral("1234567890123456")));
  EXPECT_EQ(clones[0].Documento, QStringLiteral("ABCDEFGHIJKLMNOP-C01"));
  EXPECT_NE(clones[0].Documento, clones[1].Documento);
  fonte.Tipo = TipoTitulo::AReceber;
  // The receivable still has the payment date set above, yet its clones stay open as kind 2,
  // unlike those of the payable.
  EXPECT_EQ(RegrasDistribuicao::Clones(fonte, p)[0].Tipo, QStringLiteral("2"));
}

}  // namespace
