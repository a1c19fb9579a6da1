// The HTML note of a document: totals, a quote's term, the titles, and the
// values read back as typed by an independent HTML reader (xmllint --html).
#include <gtest/gtest.h>

#include <QProcess>

#include "internet/regras/nota_email.h"
#include "support/texto_teste.h"

namespace {

// The text an XPath expression gives over the HTML, as xmllint reads it.
QString LerHtml(const QStringList& linhas, const QString& xpath) {
  QProcess p;
  p.start(QStringLiteral("xmllint"), {QStringLiteral("--html"), QStringLiteral("--xpath"), xpath, QStringLiteral("-")});
  p.write(linhas.join(QLatin1Char('\n')).toUtf8());
  p.closeWriteChannel();
  p.waitForFinished(10000);
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

TNotaEmail NotaDeVenda() {
  TNotaEmail n;
  n.Empresa = QStringLiteral("Loja Teste");
  n.Endereco1 = QStringLiteral("Rua A, 1");
  n.Endereco2 = QStringLiteral("São Paulo");
  n.Titulo = QStringLiteral("Pedido");
  n.Numero = QStringLiteral("VN-00000007/26");
  n.Data = QStringLiteral("14/12/2026");
  n.Fantasia = n.Nome = QStringLiteral("A & B <Cia>");
  n.Atencao = QStringLiteral("Sr. \"Zé\"");
  n.Vendedor = QStringLiteral("JOAO");
  n.Total = 90;
  n.DescontoTotal = 10;
  TItemNotaEmail i;
  i.Numero = n.Numero;
  i.Codigo = QStringLiteral("001");
  i.Detalhada = QStringLiteral("Parafuso 3/8\" <inox>");
  i.Quantidade = QStringLiteral("2");
  i.PrecoVenda = 50;
  i.Total = 100;
  i.Lote = QStringLiteral("5 dias");
  n.Itens << i;
  return n;
}

TEST(NotaEmail, TotaisDaNotaEValoresComoDigitados) {
  const QStringList l = LinhasNotaEmail(NotaDeVenda());
  // Gross total, overall discount, net total.
  for (int i = 1; i <= 3; ++i)
    EXPECT_EQ(LerHtml(l, QStringLiteral("normalize-space(//td[@width='210']/font[%1])").arg(i)),
              QStringList({"100,00", "10,00", "90,00"})[i - 1]);
  EXPECT_EQ(LerHtml(l, QStringLiteral("normalize-space(//table[2]//td[1])")), "Nome: A & B <Cia>");
  EXPECT_EQ(LerHtml(l, QStringLiteral("normalize-space(//table[2]//td[2])")), "ATT:Sr. \"Zé\"");
  // A sale's line never shows a term; the description as typed.
  EXPECT_EQ(LerHtml(l, QStringLiteral("normalize-space(//td[@width='260' and @align='left'])")),
            "Parafuso 3/8\" <inox>");
  // The totals table is closed: the credit line's table is a table of its own.
  EXPECT_EQ(LerHtml(l, QStringLiteral("count(//table//table)")), "0");
  EXPECT_TRUE(l.contains(QStringLiteral("<font face=\"Arial\" size=\"3\">Total da Nota..........:</font> <br>")));
  EXPECT_TRUE(l.contains(QStringLiteral("<font face=\"Arial\" size=\"3\">Outros Descontos...:</font> <br>")));
  EXPECT_TRUE(l.contains(QStringLiteral("<font face=\"Arial\" size=\"3\">Total a Pagar..........:</font>")));

  // A quote's line with a term shows it; the legal name when it differs.
  TNotaEmail orcamento = NotaDeVenda();
  orcamento.Itens[0].Numero = QStringLiteral("OR-00000003/26");
  orcamento.Nome = QStringLiteral("A e B Comercio Ltda");
  const QStringList o = LinhasNotaEmail(orcamento);
  EXPECT_EQ(LerHtml(o, QStringLiteral("normalize-space(//td[@width='260' and @align='left'])")),
            "Parafuso 3/8\" <inox>( Prazo:5 dias )");
  EXPECT_TRUE(LerHtml(o, QStringLiteral("normalize-space(//table[2]//td[1])")).endsWith("Razão Social : A e B Comercio Ltda"));
}

TEST(NotaEmail, LinhasDosTitulos) {
  TTituloNotaEmail cartao;
  cartao.Pago = true;
  cartao.ValorReal = 96.5;
  cartao.ValorPrevisto = 100;
  cartao.FormaPagamento = QStringLiteral("CARTÃO VISA");
  cartao.Documento = QStringLiteral("VN-7/1");
  cartao.Vencimento = QStringLiteral("10/01/2027");
  cartao.Pagamento = QStringLiteral("10/01/2027");
  cartao.NumeroDocumento = QStringLiteral("123");
  EXPECT_EQ(LinhaTituloNotaEmail(cartao, QStringLiteral("R$"), 2),
            QString::fromUtf8("Pag Efetivado :VN-7/1  Venc:10/01/2027  R$:100,00  Pago:10/01/2027  R$:100,00  CARTÃO VISA  "
                              "Num Doc.:123"));
  TTituloNotaEmail dinheiro = cartao;
  dinheiro.FormaPagamento = QStringLiteral("DINHEIRO");
  EXPECT_TRUE(LinhaTituloNotaEmail(dinheiro, QStringLiteral("R$"), 2).contains(QStringLiteral("Pago:10/01/2027  R$:96,50")));
  // A real value of 0 counts as paid.
  TTituloNotaEmail zero = dinheiro;
  zero.ValorReal = 0;
  EXPECT_TRUE(LinhaTituloNotaEmail(zero, QStringLiteral("R$"), 2).startsWith(QStringLiteral("Pag Efetivado :")));
  TTituloNotaEmail aberto;
  aberto.ValorPrevisto = 1234.5;
  aberto.FormaPagamento = QStringLiteral("BOLETO");
  aberto.Documento = QStringLiteral("VN-7/2");
  aberto.Vencimento = QStringLiteral("10/02/2027");
  EXPECT_EQ(LinhaTituloNotaEmail(aberto, QStringLiteral("R$"), 2),
            "Pag a Vencer  :VN-7/2  Venc:10/02/2027  R$:1.234,50  BOLETO  Doc.:");
  EXPECT_EQ(TabelaItensNotaEmail(QStringLiteral("OS")), "osdet");
  EXPECT_EQ(TabelaItensNotaEmail(QStringLiteral("clientes")), "");
}

TEST(NotaEmail, MensagemDireta) {
  const QStringList l = LinhasMensagemDireta(QStringLiteral("Olá <João>\nRetorne & confirme"));
  EXPECT_EQ(LerHtml(l, QStringLiteral("normalize-space(//table[1]//td)")), "--Olá <João>Retorne & confirme");
  EXPECT_EQ(LerHtml(l, QStringLiteral("count(//table[1]//br)")), "1");
}

}  // namespace
