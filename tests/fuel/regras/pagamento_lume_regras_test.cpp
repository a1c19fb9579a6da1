// The rules of paying a fuel sale: the instalment plan of the panel (fees,
// remainders, day offsets, the change row), the checks of the panel, the
// coupon's closing lines and the vouchers' texts and routes.
#include <gtest/gtest.h>

#include "fuel/regras/pagamento_lume_regras.h"
#include "pos/regras/fechamento_caixa.h"
#include "pos/regras/validacao_pagamento.h"

namespace {

const QDate kHoje(2026, 3, 10);

TEntradaPlano entradaLume(double total, double dinheiro) {
  TEntradaPlano e;
  e.TotalItens = total;
  e.Dinheiro = dinheiro;
  e.Hoje = e.HojeComputador = kHoje;
  e.ContaPadrao = QStringLiteral("CAIXA");
  for (TLinhaPagamento& l : e.Linha) l.Contagem = kHoje;
  return e;
}

// Forms: CARTAO 5 % fee (account REDE), PRAZO none, TAXADO -5 %, DEBITO paid at once.
std::optional<TFormaPlano> formasLume(const QString& d) {
  if (d == QLatin1String("CARTAO")) return TFormaPlano{QStringLiteral("REDE"), 30, 5};
  if (d == QLatin1String("PRAZO")) return TFormaPlano{QString(), 0, 0};
  if (d == QLatin1String("TAXADO")) return TFormaPlano{QString(), 0, -5};
  if (d == QLatin1String("DEBITO")) return TFormaPlano{QString(), 0, 0};
  return std::nullopt;
}

// "-F01 33,33 +30 open" per row.
QStringList linhasLume(const TResultadoPlanoCaixa& r) {
  QStringList l;
  for (const TParcela& p : r.Linhas)
    l << QStringLiteral("%1 %2 %3 +%4 %5").arg(p.Documento, p.Forma, QString::number(p.ValorPrevisto, 'f', 2))
             .arg(kHoje.daysTo(p.Vencimento))
             .arg(p.Paga() ? QStringLiteral("paga") : QStringLiteral("aberta"));
  return l;
}

TEST(PagamentoLumeRegras, PlanoDasFormas) {
  // Form 2 for 100 in 3 without a fee: the last takes the remainder.
  TEntradaPlano e = entradaLume(100, 0);
  e.Linha[0] = {QStringLiteral("PRAZO"), 100, kHoje, 3};
  TResultadoPlanoCaixa r = PlanoPagamentoLume(e, formasLume);
  EXPECT_EQ(linhasLume(r), QStringList({"-F01 PRAZO 33.33 +30 aberta", "-F02 PRAZO 33.33 +60 aberta",
                                        "-F03 PRAZO 33.34 +90 aberta"}));
  EXPECT_EQ(r.Linhas[0].Historico, "Pag. Ref.:");
  EXPECT_EQ(r.Linhas[0].ClienteConta, "CAIXA");
  EXPECT_DOUBLE_EQ(r.Linhas[2].ValorOriginal, 33.33);
  // The last instalment takes the remainder, short or over, so the
  // instalments always add up to the amount typed.
  const struct {
    const char* forma;
    double valor;
    int parcelas;
    double cada, ultima;
  } restos[] = {{"PRAZO", 100, 3, 33.33, 33.34},       {"PRAZO", 200, 3, 66.67, 66.66},
                {"CHEQUE", 2505.55, 12, 208.80, 208.75}, {"CHEQUE", 2505.50, 12, 208.79, 208.81},
                {"PRAZO", 90, 3, 30, 30}};
  for (const auto& c : restos) {
    TEntradaPlano x = entradaLume(c.valor, 0);
    x.Linha[0] = {QString::fromLatin1(c.forma), c.valor, kHoje, c.parcelas};
    const TResultadoPlanoCaixa plano = PlanoPagamentoLume(x, formasLume);
    ASSERT_EQ(plano.Linhas.size(), size_t(c.parcelas)) << c.valor;
    EXPECT_DOUBLE_EQ(plano.Linhas.front().ValorPrevisto, c.cada) << c.valor;
    EXPECT_DOUBLE_EQ(plano.Linhas.back().ValorPrevisto, c.ultima) << c.valor;
    EXPECT_DOUBLE_EQ(plano.Linhas.back().ValorOriginal, c.cada) << c.valor;
    qint64 soma = 0;
    for (const TParcela& p : plano.Linhas) soma += qRound64(p.ValorPrevisto * 100);
    EXPECT_EQ(soma, qRound64(c.valor * 100)) << c.valor;
  }

  // Form 3 for 100 in 3 at 5 %: 31,67 each, fee 5 / 3 each.
  e = entradaLume(100, 0);
  e.Linha[1] = {QStringLiteral("CARTAO"), 100, kHoje, 3};
  r = PlanoPagamentoLume(e, formasLume);
  ASSERT_EQ(r.Linhas.size(), 3u);
  for (const TParcela& p : r.Linhas) {
    EXPECT_DOUBLE_EQ(p.ValorPrevisto, 31.67);
    EXPECT_NEAR(p.TaxaCartao, 5.0 / 3, 1e-12);
    EXPECT_EQ(p.ClienteConta, "REDE");
  }

  // Parcela1 = 45: form 2 counts on from it (45, 75), form 3 takes 30 x i (45, 60).
  e = entradaLume(100, 0);
  e.Parcela[0] = QStringLiteral("45");
  e.Linha[0] = {QStringLiteral("PRAZO"), 50, kHoje, 2};
  e.Linha[1] = {QStringLiteral("PRAZO"), 50, kHoje, 2};
  r = PlanoPagamentoLume(e, formasLume);
  ASSERT_EQ(r.Linhas.size(), 4u);
  EXPECT_EQ(kHoje.daysTo(r.Linhas[0].Vencimento), 45);
  EXPECT_EQ(kHoje.daysTo(r.Linhas[1].Vencimento), 75);
  EXPECT_EQ(kHoje.daysTo(r.Linhas[2].Vencimento), 45);
  EXPECT_EQ(kHoje.daysTo(r.Linhas[3].Vencimento), 60);
  EXPECT_EQ(r.Linhas[3].Documento, "-F04");

  // Form 2 at -5 % for 100 in one: one row of 105, fee -5, the panel's amount 105.
  e = entradaLume(100, 0);
  e.Linha[0] = {QStringLiteral("TAXADO"), 100, kHoje, 1};
  r = PlanoPagamentoLume(e, formasLume);
  ASSERT_EQ(r.Linhas.size(), 1u);
  EXPECT_DOUBLE_EQ(r.Linhas[0].ValorPrevisto, 105);
  EXPECT_DOUBLE_EQ(r.Linhas[0].TaxaCartao, -5);
  ASSERT_TRUE(r.Pagamento2.has_value());
  EXPECT_DOUBLE_EQ(*r.Pagamento2, 105);
  // A form without days, one instalment and today: paid now; a dated one: due then.
  e = entradaLume(100, 0);
  e.Linha[0] = {QStringLiteral("DEBITO"), 60, kHoje, 1};
  e.Linha[1] = {QStringLiteral("DEBITO"), 40, kHoje.addDays(5), 1};
  EXPECT_EQ(linhasLume(PlanoPagamentoLume(e, formasLume)),
            QStringList({"-F01 DEBITO 60.00 +0 paga", "-F02 DEBITO 40.00 +5 aberta"}));
}

TEST(PagamentoLumeRegras, DinheiroETroco) {
  // Cash 100 on 80: the change, the cash row of what is due under "-F0".
  TResultadoPlanoCaixa r = PlanoPagamentoLume(entradaLume(80, 100), formasLume);
  EXPECT_DOUBLE_EQ(r.Troco, 20);
  EXPECT_EQ(linhasLume(r), QStringList({"-F0 DINHEIRO 80.00 +0 paga"}));
  EXPECT_EQ(r.Linhas[0].Historico, "Pg a Vista Ref.:");
  // Cash 30 and form 2 of 50 in 2.
  TEntradaPlano e = entradaLume(80, 30);
  e.Linha[0] = {QStringLiteral("PRAZO"), 50, kHoje, 2};
  r = PlanoPagamentoLume(e, formasLume);
  EXPECT_DOUBLE_EQ(r.Troco, 0);
  EXPECT_EQ(linhasLume(r), QStringList({"-F01 DINHEIRO 30.00 +0 paga", "-F02 PRAZO 25.00 +30 aberta",
                                        "-F03 PRAZO 25.00 +60 aberta"}));
  // The change as shown: "0,00" when there is none, whatever the decimals.
  EXPECT_EQ(TextoTrocoLume(0, 2), "0,00");
  EXPECT_EQ(TextoTrocoLume(0, 3), "0,00");
  EXPECT_EQ(TextoTrocoLume(0.004, 3), "0,00");
  EXPECT_EQ(TextoTrocoLume(20, 2), "20,00");
  EXPECT_EQ(TextoTrocoLume(20, 3), "20,000");
  EXPECT_EQ(TextoTrocoLume(1234.5, 2), "1.234,50");

  // The cash rows of the write: the same discount on every row; the change
  // on a row of its own when other forms joined an overpaid cash.
  TEntradaCaixaVenda c;
  c.Valor = 100;
  c.Desconto = 10;
  c.Pagamento[0] = 50;
  c.Pagamento[1] = 60;
  c.Forma[0] = QStringLiteral("CARTAO");
  c.DescontoEmCadaLinha = c.TrocoNaLinhaT0 = true;
  const std::vector<TLinhaCaixaVenda> linhas = LinhasCaixaDaVenda(c);
  ASSERT_EQ(linhas.size(), 3u);
  EXPECT_EQ(linhas[0].Sufixo, "-F01");
  EXPECT_DOUBLE_EQ(linhas[0].Valor, 50);
  EXPECT_EQ(linhas[1].Forma, "CARTAO");
  EXPECT_EQ(linhas[2].Sufixo, "-T0");
  EXPECT_EQ(linhas[2].Forma, "( - ) Troco");
  EXPECT_DOUBLE_EQ(linhas[2].Valor, -20);
  EXPECT_DOUBLE_EQ(linhas[0].Desconto, 10);
  EXPECT_DOUBLE_EQ(linhas[1].Desconto, 10);
  // Cash alone above what is due: one row of what is due.
  TEntradaCaixaVenda so;
  so.Valor = 80;
  so.Pagamento[0] = 100;
  so.TrocoNaLinhaT0 = true;
  ASSERT_EQ(LinhasCaixaDaVenda(so).size(), 1u);
  EXPECT_DOUBLE_EQ(LinhasCaixaDaVenda(so)[0].Valor, 80);
}

TEST(PagamentoLumeRegras, ChecagensDoPainel) {
  for (const char* t : {"0", "", "-1", "abc"}) EXPECT_TRUE(ParcelasRecusadas(QString::fromLatin1(t))) << t;
  for (const char* t : {"1", "3", " 2"}) EXPECT_FALSE(ParcelasRecusadas(QString::fromLatin1(t))) << t;
  EXPECT_TRUE(ContagemNoPassado(kHoje.addDays(-1), kHoje));
  EXPECT_FALSE(ContagemNoPassado(kHoje, kHoje));
  const QString formas[4] = {"Dinheiro", "CHEQUE", "", "CARTAO"};
  const double valores[4] = {0, 10, 0, 0};
  EXPECT_EQ(NomesDasFormas(formas), "Dinheiro CHEQUE  CARTAO");
  EXPECT_TRUE(FormaUsadaListada("CHEQUE,BOLETO", formas, valores));
  // Listed but with no amount: no release for the form; the natural-person list asks all the same.
  EXPECT_FALSE(FormaUsadaListada("CARTAO", formas, valores));
  EXPECT_TRUE(FormaNomeadaListada("CARTAO", formas));
  EXPECT_FALSE(FormaNomeadaListada("", formas));
  EXPECT_TRUE(FormaDiferenteDaUsual("BOLETO", formas, valores));
  EXPECT_FALSE(FormaDiferenteDaUsual("CHEQUE", formas, valores));
  EXPECT_FALSE(FormaDiferenteDaUsual("", formas, valores));
  EXPECT_TRUE(FormaPagaNaHora(0, kHoje, kHoje, 1));
  EXPECT_FALSE(FormaPagaNaHora(30, kHoje, kHoje, 1));
  EXPECT_FALSE(FormaPagaNaHora(0, kHoje, kHoje, 2));
  // The credit of the customer: limit 1000, 50 available, 10 % beyond it.
  EXPECT_EQ(AvaliarCreditoPagamento(1000, 50, 10, 120), CreditoPagamento::Liberacao);
  EXPECT_EQ(AvaliarCreditoPagamento(1000, 50, 10, 200), CreditoPagamento::Teto);
  EXPECT_EQ(AvaliarCreditoPagamento(1000, 50, 10, 40), CreditoPagamento::Livre);
}

TEST(PagamentoLumeRegras, CupomEComprovantes) {
  TClienteCupomLume empresa{"12.345.678/0001-90", "POSTO CENTRO LTDA", "POSTO", "", "123"};
  EXPECT_EQ(MensagensClienteLume(empresa, "ABC1234", "45000"),
            QStringList({"R.Social:POSTO CENTRO LTDA", "CNPJ:12.345.678/0001-90  I.E.:123",
                         "Placa:ABC1234 Hodometro:45000"}));
  TClienteCupomLume pessoa{"", "JOSE DA SILVA", "JOSE", "123.456.789-09", ""};
  EXPECT_EQ(MensagensClienteLume(pessoa, "X", "1").mid(0, 2), QStringList({"Nome:JOSE", "CPF:123.456.789-09"}));
  EXPECT_EQ(MensagemBombaLume("11", "01", 900, 1000), "Bomba:11 Bico:01 EI:900 EF:1000");
  EXPECT_TRUE(ParcelaComComprovante("CARTAO PRAZO,CHEQUE", "PRAZO", 0));
  EXPECT_FALSE(ParcelaComComprovante("CARTAO PRAZO,CHEQUE", "PRAZO", 25));
  EXPECT_FALSE(ParcelaComComprovante("CHEQUE", "PRAZO", 0));
  EXPECT_EQ(CreditoRestanteLume(500, 120, 2), "380,00");
  EXPECT_EQ(CreditoRestanteLume(5000, 120, 2), "4.880,00");
  const struct {
    const char* id;
    TRotaComprovanteLume rota;
  } rotas[] = {{"BEMATECH - MP20MI", TRotaComprovanteLume::Raw},
               {"Bematech - MP4000 TH FI", TRotaComprovanteLume::Vinculado},
               {"Bematech - MP20-FI 2", TRotaComprovanteLume::Vinculado},
               {"Sweda IF ST120", TRotaComprovanteLume::Vinculado},
               {"Sweda IFS-7000 I", TRotaComprovanteLume::Nenhuma},
               {"Daruma FS600", TRotaComprovanteLume::Nenhuma},
               {"", TRotaComprovanteLume::Nenhuma}};
  for (const auto& r : rotas) EXPECT_EQ(RotaComprovanteLume(QString::fromLatin1(r.id)), r.rota) << r.id;
  EXPECT_EQ(TextoValorTotalLume("R$", 1234.5, 2), "Total R$ 1.234,50");
  // The raw voucher: 27 lines, the second after DC2.
  const QStringList raw =
      LinhasComprovanteRaw({"VN-1", "JOSE", "10/04/2026", "120,00", "380,00", "00012", "TAXI"}, 3, 11);
  EXPECT_EQ(raw.size(), 27);
  EXPECT_EQ(raw[1].at(0), QChar(18));
  EXPECT_EQ(raw[12], "ASS:--------------------------------------------");
  EXPECT_EQ(raw[13], "       JOSE");
  EXPECT_EQ(LinhasComprovanteGerencial({"VN-1", "JOSE", "10/04/2026", "120,00", "380,00", "00012", "TAXI"})[7],
            "Credito Restante..: 380,00");
}

}  // namespace
