// The customer account rules: fine and interest, credit analysis, status
// texts, the overdue tolerance, settlement kinds, card instalments,
// documents, distribution lines and the prolongation receipt.
#include <algorithm>
#include <gtest/gtest.h>

#include "parties/regras/vida_cliente_regras.h"

using namespace RegrasVida;

namespace {

const QDate kHoje(2024, 3, 20);

TEST(RegrasVida, ValorCorrigido) {
  struct Caso {
    double valor;
    int atraso, carencia;
    double multa, juros, esperado;
  } casos[] = {
      {100, 10, 0, 2, 0.33, 105.30},  // 100 + 2 + 3,30
      {100, 10, 10, 2, 0.33, 100},    // overdue by exactly the grace days
      {100, 10, 9, 2, 0.33, 105.30},
      {100, 10, 0, 0, 0, 100},        // no rates
      {100, 0, 0, 2, 0.33, 100},      // due today
      {100, -5, 0, 2, 0.33, 100},     // not yet due
      {100, 1, 0, 2, 0, 102},
  };
  for (const Caso& c : casos)
    EXPECT_NEAR(ValorCorrigido(c.valor, kHoje.addDays(-c.atraso), kHoje, c.multa, c.juros, c.carencia), c.esperado,
                1e-9)
        << c.atraso << " dias, carência " << c.carencia;
}

TEST(RegrasVida, ProjecaoETaxasMostradas) {
  EXPECT_NEAR(ValorProjetado(100, kHoje.addDays(5), kHoje, 2, 0.33), 102, 1e-9);  // not yet due: fine only
  EXPECT_NEAR(ValorProjetado(100, kHoje.addDays(-10), kHoje, 2, 0.33), 105.30, 1e-9);
  // The customer's own rate, the company's when the customer's is 0 and the
  // edit reads 0, nothing when the customer's is negative.
  EXPECT_EQ(TaxaMostrada(3, 0, 2), 3);
  EXPECT_EQ(TaxaMostrada(0, 0, 2), 2);
  EXPECT_EQ(TaxaMostrada(0, 1.5, 2), 1.5);
  EXPECT_EQ(TaxaMostrada(-1, 4, 2), 0);
}

TEST(RegrasVida, AnaliseDeCredito) {
  const QList<TTituloAberto> dezDias{{100, kHoje.addDays(-10)}};
  TAnaliseCredito a = AnalisarCredito(dezDias, kHoje, 2, 0.1, 5, 500);
  EXPECT_NEAR(a.Divida, 100, 1e-9);
  EXPECT_NEAR(a.DividaCorrigida, 103, 1e-9);
  EXPECT_NEAR(a.Disponivel, 397, 1e-9);
  EXPECT_FALSE(a.Vermelho);
  // Inside the tolerance nothing is charged.
  a = AnalisarCredito({{100, kHoje.addDays(-3)}}, kHoje, 2, 0.1, 5, 500);
  EXPECT_NEAR(a.DividaCorrigida, 100, 1e-9);
  // Debt above a positive limit is red; a limit of 0 or less never is.
  a = AnalisarCredito(dezDias, kHoje, 2, 0.1, 5, 50);
  EXPECT_TRUE(a.Vermelho);
  EXPECT_NEAR(a.Disponivel, -53, 1e-9);
  EXPECT_FALSE(AnalisarCredito(dezDias, kHoje, 2, 0.1, 5, 0).Vermelho);
  EXPECT_FALSE(AnalisarCredito(dezDias, kHoje, 2, 0.1, 5, 100).Vermelho);
  EXPECT_EQ(AnalisarCredito({}, kHoje, 2, 0.1, 5, 50).Titulos, 0);
}

TEST(RegrasVida, SituacoesEStatus) {
  EXPECT_EQ(SituacaoTitulo("8", kHoje.addDays(9), kHoje), "Lista Negra");
  EXPECT_EQ(SituacaoTitulo("2", kHoje.addDays(-1), kHoje), "Vencido");
  EXPECT_EQ(SituacaoTitulo("2", kHoje, kHoje), "Vence Hoje");
  EXPECT_EQ(SituacaoTitulo("2", kHoje.addDays(1), kHoje), "A Vencer");
  EXPECT_EQ(StatusPagamento(kHoje, kHoje), "Pontual = 0000");
  EXPECT_EQ(StatusPagamento(kHoje.addDays(-2), kHoje), "Ótimo   = 0002");
  EXPECT_EQ(StatusPagamento(kHoje.addDays(15), kHoje), "Atraso  = 0015");
}

TEST(RegrasVida, ToleranciaDeAtraso) {
  // Company tolerance 5: a title due exactly 5 days ago does not block, 6 days does.
  const TChecagemAtraso c = ChecagemAtraso(0, 5, kHoje);
  EXPECT_EQ(c.Tolerancia, 5);
  EXPECT_FALSE(kHoje.addDays(-5) < c.VencidosAntesDe);
  EXPECT_TRUE(kHoje.addDays(-6) < c.VencidosAntesDe);
  // The customer's own days replace the company's.
  EXPECT_EQ(ChecagemAtraso(12, 5, kHoje).Tolerancia, 12);
  // None at all: only written-off titles count.
  EXPECT_FALSE(ChecagemAtraso(0, 0, kHoje).VencidosAntesDe.isValid());
}

TEST(RegrasVida, TipoDaBaixaEValoresDeCartao) {
  EXPECT_EQ(ClassificarBaixa(105.30, 105.29), TipoBaixa::Total);
  EXPECT_EQ(ClassificarBaixa(105.30, 105.28), TipoBaixa::Parcial);
  EXPECT_EQ(ClassificarBaixa(100, 120), TipoBaixa::Total);
  TValoresCartao v = ValoresCartao(300, 3, 3, 2);
  EXPECT_DOUBLE_EQ(v.Liquido, 291);
  EXPECT_EQ(v.Parcelas, (std::vector<double>{97, 97, 97}));
  EXPECT_DOUBLE_EQ(v.TaxaPorParcela, 3);
  // The last instalment takes the remainder, so they sum to the net amount.
  v = ValoresCartao(100, 0, 3, 2);
  EXPECT_EQ(v.Parcelas, (std::vector<double>{33.33, 33.33, 33.34}));
  v = ValoresCartao(99.99, 2.5, 2, 2);
  EXPECT_DOUBLE_EQ(v.Liquido, 97.49);
  EXPECT_NEAR(v.Parcelas[0] + v.Parcelas[1], 97.49, 1e-9);
}

TEST(RegrasVida, Documentos) {
  EXPECT_EQ(DocumentoParcela("VN-00000123/24", 2, false), "VN-00000123/24DF02");
  EXPECT_EQ(DocumentoParcela("VN-00000123/24", 3, true), "CC-00000123/24DF03");
  EXPECT_EQ(DocumentoParcela("VN-00000123/24-F01", 2, false), "VN-00000123/24-F0F02");
  EXPECT_EQ(DocumentoDistribuido("VN-00000123/24", 1), "VN-00000123/24D01");
  EXPECT_EQ(DocumentoDistribuido("VN-00000123/24-F01", 12), "VN-00000123/24-F0D12");
  EXPECT_EQ(NumeroVenda("VN-00000123/24-F01"), "VN-00000123/24");
  EXPECT_EQ(NumeroVenda("AVULSO"), "");
}

TEST(RegrasVida, LinhasDaDistribuicao) {
  TLinhaDistribuicao l;
  l.Vencimento = kHoje;
  l.Valor = 300;
  l.Forma = "CHEQUE 3X";
  const auto partes = DividirLinha(l, 3, {30, 60, 90, 0, 0, 0}, 0, "BANCO", 2);
  ASSERT_EQ(partes.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(partes[size_t(i)].Valor, 100);
    EXPECT_EQ(partes[size_t(i)].Vencimento, kHoje.addDays(30 * (i + 1)));
    EXPECT_EQ(partes[size_t(i)].Conta, "BANCO");
  }
  EXPECT_EQ(DividirLinha(l, 1, {30}, 0, "", 2).size(), 1u);

  TLinhaDistribuicao paga = l;
  paga.Valor = 100;
  paga.Pagamento = kHoje;
  paga.Recebido = 100;
  TLinhaDistribuicao aPrazo = l;
  aPrazo.Valor = 150;
  EXPECT_DOUBLE_EQ(RestaDistribuir(300, {paga, aPrazo}, 2), 50);
  aPrazo.Valor = 250;
  EXPECT_DOUBLE_EQ(RestaDistribuir(300, {paga, aPrazo}, 2), 0);
}

TEST(RegrasVida, ReciboDeProrrogacao) {
  TCabecalhoRecibo c;
  c.Empresa = "Loja Ação";
  c.Endereco = "Rua A, 1";
  c.Usuario = "ANA";
  c.Caixa = "01";
  c.Cliente = QString(40, QLatin1Char('X'));
  c.Cidade = "CAMPINAS";
  c.Moeda = "R$";
  c.Data = kHoje;
  c.Hora = "10:00:00";
  c.Saldo = 200;
  const TLinhaRecibo prorrogada{"VN-1D02", kHoje, kHoje.addDays(30), 200, "NORMAL"};
  const TLinhaRecibo documento{"VN-1D01", kHoje, kHoje, 100, "DISTRIBUIDOR"};
  const QString titulo1 = "               Parcelas Prorrogadas             ";
  const QString titulo2 = "              Documento do Pagamento            ";

  QStringList r = ReciboProrrogacao(c, {prorrogada}, ModoProrrogacao::Distribuido);
  EXPECT_EQ(r.count(titulo1), 2);
  EXPECT_EQ(r.count(titulo2), 0);
  EXPECT_EQ(r.count("               Via do Cliente "), 1);
  EXPECT_EQ(r.count("                Via do Caixa  "), 1);
  EXPECT_TRUE(r.contains("  Cliente : " + QString(35, QLatin1Char('X'))));
  EXPECT_TRUE(r.contains("    " + QString(35, QLatin1Char('X'))));
  EXPECT_TRUE(r.contains("    Totalizando saldo devedor de R$ 200,00 "));
  EXPECT_TRUE(r.contains(" VN-1D02         20/03/24 19/04/24   200,00"));
  EXPECT_TRUE(r.contains("                   Loja Acao"));
  EXPECT_FALSE(r.join("\n").contains("Limite de Credito"));

  r = ReciboProrrogacao(c, {prorrogada, documento}, ModoProrrogacao::Distribuido);
  EXPECT_EQ(r.count(titulo2), 2);
  r = ReciboProrrogacao(c, {}, ModoProrrogacao::Distribuido);
  EXPECT_EQ(r.count(titulo1) + r.count(titulo2), 0);
  // The single receipt prints its heading even with no rows.
  c.Limite = 500;
  r = ReciboProrrogacao(c, {}, ModoProrrogacao::Unico);
  EXPECT_EQ(r.count(titulo1), 2);
  EXPECT_TRUE(r.contains("  Limite de Credito...........: 500,00"));
}

TEST(RegrasVida, ReciboDePagamentoParcialOuTotal) {
  TCabecalhoRecibo c;
  c.Usuario = "ANA";
  c.Cidade = "CAMPINAS";
  c.Moeda = "R$";
  c.Data = kHoje;
  const std::vector<TLinhaRecibo> linhas{{"VN-2", kHoje, kHoje, 80, "NORMAL"}};
  const QString pendente = "    Ficando ainda pendente um saldo devedor de";
  struct Caso {
    const char* nome;
    double pago, multiplo, saldo, limite;
    bool parcial, comPendente, comLimite;
  };
  const Caso casos[] = {
      {"total, nada devido", 80, 0, 0, 0, false, false, false},
      {"total com dívida e limite", 80, 0, 20, 500, false, true, true},
      {"múltipla paga inteira", 80, 80, 20, 0, false, true, false},
      {"múltipla paga em parte", 50, 80, 30, 0, true, true, false},
  };
  for (const Caso& k : casos) {
    c.Saldo = k.saldo;
    c.Limite = k.limite;
    const QStringList r = ReciboPagamento(c, linhas, k.pago, k.multiplo);
    EXPECT_EQ(r.contains("  Parcial das Faturas listadas abaixo."), k.parcial) << k.nome;
    EXPECT_EQ(r.contains("  rido pagamento."), !k.parcial) << k.nome;
    EXPECT_EQ(r.contains(pendente), k.comPendente) << k.nome;
    EXPECT_EQ(r.contains("  Saldo Devedor...............: " + QString::number(int(k.saldo)) + ",00"), k.parcial)
        << k.nome;
    EXPECT_EQ(r.contains("  Limite de Credito...........: 500,00"), k.comLimite) << k.nome;
    EXPECT_EQ(r.count("                Parcelas Baixadas               "), 1) << k.nome;
  }
  c.Saldo = 30;
  const QStringList r = ReciboPagamento(c, linhas, 50, 80);
  const int i = int(r.indexOf(pendente));
  ASSERT_GT(i, 0);
  EXPECT_EQ(r[i - 1], "  Parcial das Faturas listadas abaixo.");
  EXPECT_EQ(r[i - 2], "  tancia de R$ 50,00, referente ao Pagamento ");
  EXPECT_EQ(r.mid(i + 1, 3), QStringList({"  R$ 30,00", "", ""}));
}

// The raw receipts are plain text: the city, the user and the customer
// print in plain letters as the rest ("São Paulo" as "Sao Paulo").
TEST(RegrasVida, RecibosEmLetrasSimples) {
  TCabecalhoRecibo c;
  c.Empresa = "LOJA DA ANA";
  c.Usuario = "CONCEIÇÃO";
  c.Cliente = "JOSÉ";
  c.Cidade = "São Paulo";
  c.Moeda = "R$";
  c.Data = kHoje;
  const std::vector<TLinhaRecibo> linhas{{"VN-2", kHoje, kHoje, 80, "NORMAL"}};
  for (const QStringList& r : {ReciboPagamento(c, linhas, 80, 0), ReciboProrrogacao(c, linhas, ModoProrrogacao::Unico)}) {
    const QString texto = r.join(QLatin1Char('\n'));
    EXPECT_TRUE(std::all_of(texto.begin(), texto.end(), [](QChar ch) { return ch.unicode() < 128; }))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains("   Sao Paulo  " + kHoje.toString("dd/MM/yyyy"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains("  Cliente : JOSE")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("    CONCEICAO")) << texto.toStdString();
  }
}

}  // namespace
