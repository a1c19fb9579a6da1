// Posting rules of the payment split and the cash-in receipt: the side the
// dialog works on, title codes, the network fee, the total at centavos, the
// weekend rule, the greeting and the receipt lines. No database.
#include <gtest/gtest.h>

#include "support/texto_teste.h"

#include "payment/regras/entrada_dinheiro.h"
#include "payment/regras/lancamento_pagamento.h"

namespace {

// ModoRecebimento receives the button's caption and decides by it, so the two captions are input
// to the rule and not mere decoration.
const QString kReceber = QStringLiteral("F8 - Distribua os Valores acima para Contas a Receber / Recebidas");
const QString kPagar = QStringLiteral("F8 - Distribua os Valores acima para Contas a Pagar / Pagas");

TEST(LancamentoPagamento, ModoPorDocumentoEBotao) {
  struct Caso {
    bool organizador;
    const char* parte;
    const char* tipo;
    QString botao;
    bool receber;
  };
  // Three things lead to the receiving side: the organizer flag, the receivables caption, or type
  // "1" with a party named. Type "1" with an empty party stays on the paying side, as does type
  // "F" under the payables caption.
  const Caso casos[] = {
      {false, "FORNECEDOR X", "2", kPagar, false},   {false, "FORNECEDOR X", "2", kReceber, true},
      {false, "ANA", "1", kPagar, true},             {false, "", "1", kPagar, false},
      {true, "", "2", kPagar, true},                 {false, "POSTO", "F", kPagar, false},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(ModoRecebimento(c.organizador, QString::fromUtf8(c.parte), QString::fromUtf8(c.tipo), c.botao),
              c.receber)
        << c.parte << " " << c.tipo;
}

TEST(LancamentoPagamento, TituloCaixaETaxa) {
  // The third argument is the amount paid: a receivable is "4" when paid and "2" when open, a
  // payable "3" and "1". A number starting with OR- gives "0" even with an amount paid.
  EXPECT_EQ(TipoTituloParcela(true, "VN-1", 10), "4");
  EXPECT_EQ(TipoTituloParcela(true, "VN-1", 0), "2");
  EXPECT_EQ(TipoTituloParcela(true, "OR-00000001/24", 10), "0");
  EXPECT_EQ(TipoTituloParcela(false, "CP-1", 10), "3");
  EXPECT_EQ(TipoTituloParcela(false, "CP-1", 0), "1");

  TContextoLancamento c;
  c.NumeroDocumento = QStringLiteral("VN-00000001/24");
  c.Empresa = QStringLiteral("MATRIZ");
  c.DataEmissao = QDate(2024, 3, 1);
  c.Operador = QStringLiteral("ANA");
  c.Maquina = QStringLiteral("01");
  c.DescontoDocumento = 5;
  c.Vendedor = QStringLiteral("JOAO");
  c.NumeroCaixa = QStringLiteral("01");
  c.EmpresaCaixa = QStringLiteral("MATRIZ");
  TParcela l;
  l.Cliente = QStringLiteral("ANA");
  // Due and paid on the same day with the full amount, so the line counts as received and its
  // title gets the paid type.
  l.Vencimento = l.Pagamento = QDate(2024, 3, 1);
  l.ValorPrevisto = l.ValorReal = 100;
  l.Forma = QStringLiteral("VISA");
  l.Documento = c.NumeroDocumento + QStringLiteral("-F01");
  // The 3 is the network's fee in percent: 100 less 3 leaves 97 in the title's planned and paid
  // values, while the original value stays 100.
  const TLancamentoTitulo t = TituloDaParcela(l, c, 3);
  EXPECT_EQ(t.Titulo.Tipo, "4");
  EXPECT_EQ(t.Titulo.ValorOriginal, 100);
  EXPECT_NEAR(t.Titulo.ValorPrevisto, 97, 1e-9);
  EXPECT_NEAR(t.Titulo.ValorReal, 97, 1e-9);
  ASSERT_TRUE(t.Caixa);
  // The cash row takes the gross 100, not the 97: the fee reduces only what the title expects.
  EXPECT_EQ(t.Caixa->Valor, 100);
  EXPECT_EQ(t.Caixa->NumeroDocumento, "PRODUTO");
  // The -1 stands for a missing discount, so an absent value would fail here and not pass for some
  // number.
  EXPECT_EQ(t.Caixa->Desconto.value_or(-1), 5);
  EXPECT_EQ(t.Caixa->Vendedor, "JOAO");
  // On the card tab the plan has already taken the fee; payables have none and no cash row.
  c.AbaCartao = true;
  EXPECT_EQ(TituloDaParcela(l, c, 3).Titulo.ValorPrevisto, 100);
  // The flags are changed one at a time. With the card tab switched off again, the untouched 100
  // that follows is due to the paying side alone.
  c.AbaCartao = false;
  c.Receber = false;
  const TLancamentoTitulo pago = TituloDaParcela(l, c, 3);
  EXPECT_EQ(pago.Titulo.Tipo, "3");
  EXPECT_EQ(pago.Titulo.ValorPrevisto, 100);
  EXPECT_FALSE(pago.Caixa);
  c.Receber = true;
  c.NumeroDocumento = QStringLiteral("OR-00000001/24");
  // An OR- document gives no cash row although the line is paid and on the receiving side.
  EXPECT_FALSE(TituloDaParcela(l, c, 0).Caixa);

  // The account title takes the new balance; the cash row this document's charge.
  l.Pagamento = QDate();
  // The line is made open again, with no payment date and nothing paid, because a charge to the
  // customer's account is still to be received.
  l.ValorReal = 0;
  l.ValorPrevisto = 50;
  // 77 is the record of the title already held by the customer and 250 its balance. The charge of
  // 50 raises both title values to 300, and the record number is handed back so that the existing
  // title can be updated.
  const TLancamentoTitulo conta = TituloContaCliente(l, c, 77, 250);
  EXPECT_EQ(conta.Titulo.Documento, "C.CLIENTE");
  EXPECT_EQ(conta.Titulo.Tipo, "2");
  EXPECT_EQ(conta.Titulo.ValorPrevisto, 300);
  EXPECT_EQ(conta.Titulo.ValorOriginal, 300);
  EXPECT_EQ(conta.RecnoExistente, 77);
  EXPECT_EQ(conta.Caixa->Valor, 50);
}

TEST(LancamentoPagamento, SomaEmCentavosEFimDeSemana) {
  // Both amounts would round to 100 in whole units; the missing 0.80 must still be seen. One
  // centavo short is enough as well.
  EXPECT_TRUE(SomaAbaixoDoTotal(99.60, 100.40));
  EXPECT_TRUE(SomaAbaixoDoTotal(100.39, 100.40));
  EXPECT_FALSE(SomaAbaixoDoTotal(100.40, 100.40));
  // In binary, 0.1+0.2 is not exactly 0.3. Compared in centavos both are 30, so nothing is
  // missing.
  EXPECT_FALSE(SomaAbaixoDoTotal(0.1 + 0.2, 0.3));
  EXPECT_FALSE(SomaAbaixoDoTotal(101, 100.40));

  // The 15th is a Saturday, so two days lead to Monday the 17th; Sunday needs one. A Monday brings
  // no question at all.
  const auto sabado = PerguntaFimDeSemana(QDate(2024, 6, 15));
  ASSERT_TRUE(sabado);
  EXPECT_EQ(QDate(2024, 6, 15).addDays(sabado->Dias), QDate(2024, 6, 17));
  EXPECT_TRUE(sabado->Texto.startsWith(", A data de Vencimento ficou definidade para um Sábado. "));
  const auto domingo = PerguntaFimDeSemana(QDate(2024, 6, 16));
  ASSERT_TRUE(domingo);
  EXPECT_EQ(domingo->Dias, 1);
  EXPECT_FALSE(PerguntaFimDeSemana(QDate(2024, 6, 17)));
}

TEST(RegrasEntradaDinheiro, SaudacaoPelaHora) {
  // Each change of greeting is tested on the minute before and on the minute itself. The night
  // runs across midnight, so 00:10 still gets "Boa Noite".
  const std::pair<const char*, const char*> casos[] = {{"05:59", "Boa Noite"}, {"06:00", "Bom Dia"},
                                                       {"11:59", "Bom Dia"},   {"12:00", "Boa Tarde"},
                                                       {"17:59", "Boa Tarde"}, {"18:00", "Boa Noite"},
                                                       {"00:10", "Boa Noite"}};
  for (const auto& [hora, saudacao] : casos)
    EXPECT_EQ(RegrasEntradaDinheiro::Saudacao(QString::fromLatin1(hora)), QString::fromLatin1(saudacao)) << hora;
}

TEST(RegrasEntradaDinheiro, ComprovanteLarguraELinhas) {
  using namespace RegrasEntradaDinheiro;
  // Both arguments count: with the same printer the first text moves the width from 42 to 52, and
  // with the same first text the other printer does.
  EXPECT_EQ(LarguraComprovante("Melvora", QStringLiteral("4200 Genérica")), 42);
  EXPECT_EQ(LarguraComprovante("Frente de Caixa", QStringLiteral("4200 Genérica")), 52);
  EXPECT_EQ(LarguraComprovante("Melvora", QStringLiteral("Bematech - MP4200TH")), 52);
  EXPECT_TRUE(ImprimeComprovante(QStringLiteral("Ótica"), true, false));
  // This call and the next have equal flags and opposite answers, so the flags alone do not
  // decide; the first text does too.
  EXPECT_FALSE(ImprimeComprovante(QStringLiteral("Frente de Caixa"), false, true));
  EXPECT_TRUE(ImprimeComprovante(QStringLiteral("Melvora"), false, true));
  EXPECT_FALSE(ImprimeComprovante(QStringLiteral("Balcão"), true, true));

  TComprovante c;
  c.NomeEmpresa = QStringLiteral("LOJA ÁGUIA");  // 10 characters
  c.Data = QStringLiteral("01/03/2024");
  c.DataHora = QStringLiteral("01/03/2024 14:05:09");
  c.Valor = QStringLiteral("1.250,00");
  c.Forma = QStringLiteral("DINHEIRO");
  c.Operador = QStringLiteral("JOSÉ ");
  c.Motivo = QStringLiteral("TROCO DO DIA");
  QStringList l = LinhasComprovante(c);
  // Stops the test here if the count is wrong, since the checks below read fixed positions in the
  // list.
  ASSERT_EQ(l.size(), 25);
  EXPECT_EQ(l[4], QString(52, '-'));
  // Largura is not set yet, so the default of 52 applies: (52-10)/2=21 blanks before the name, and
  // (52-22)/2=15 before the title.
  EXPECT_EQ(l[5], QString(21, ' ') + "LOJA AGUIA");
  EXPECT_EQ(l[6], QString(15, ' ') + "Comprovante de Entrada");
  // The hour is taken from DataHora without its seconds; 14:05:09 prints as 14:05.
  EXPECT_EQ(l[8], "Data    :01/03/2024  Hora :  14:05");
  // The operator came in as "JOSÉ " and prints without accent and without the trailing blank.
  EXPECT_EQ(l.mid(9, 4).join('|'), "Valor   :1.250,00|Forma   :DINHEIRO|Operador:JOSE|Motivo  :TROCO DO DIA");
  EXPECT_EQ(l[16], "                  ----------------------            ");
  c.Largura = 42;
  // A name wider than the paper is cut to the width, here 42 of the 50 characters, so it cannot
  // wrap and shift the rows.
  c.NomeEmpresa = QString(50, 'X');
  l = LinhasComprovante(c);
  EXPECT_EQ(l[5], QString(42, 'X'));
  EXPECT_EQ(l[6], QString(10, ' ') + "Comprovante de Entrada");
  EXPECT_EQ(l[17], "             Ass:Autorizacao              ");
}

}  // namespace
