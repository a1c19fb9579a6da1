// The money side of a closed register sale as values: the cash rows of a
// payment pass and of the voucher pass, the titles of the instalment plan
// with their card fees, and the receipts (delivery, debt acknowledgement,
// change) line by line.
#include "pos/regras/fechamento_caixa.h"

#include <gtest/gtest.h>

#include "pos/regras/itens_caixa.h"

namespace {

// Renders the rows as one text so that a case can state its whole result at once. A missing form
// shows as a dash, and the discount, the clock mark and the missing seller appear only when they
// apply, which keeps the ordinary row short.
QString Linhas(const std::vector<TLinhaCaixaVenda>& v) {
  QStringList r;
  for (const TLinhaCaixaVenda& l : v)
    r << QStringLiteral("%1 %2 %3%4%5%6")
             .arg(l.Sufixo, l.Forma.isEmpty() ? QStringLiteral("-") : l.Forma)
             .arg(l.Valor, 0, 'f', 2)
             .arg(l.Desconto > 0 ? QStringLiteral(" d=%1").arg(l.Desconto, 0, 'f', 2) : QString())
             .arg(l.HoraDoComputador ? QStringLiteral(" relogio") : QString())
             .arg(l.ComVendedor ? QString() : QStringLiteral(" sem vendedor"));
  // No rows at all give an empty text, which is what the cases without any payment expect.
  return r.join(QStringLiteral(", "));
}

// The change comes off the cash row alone: 100 in cash and 50 on a card for 120 leave 100 - 30 =
// 70 in cash and the card whole. The suffix numbers the rows written, not the payment lines, so a
// card used alone is -F01. An amount of 0.001 writes nothing, yet -5 does.
TEST(LinhasCaixaDaVenda, TabelaDeCasos) {
  const struct {
    const char* nome;
    TEntradaCaixaVenda e;
    // The word relogio marks the rows where the cash alone exceeds the amount due, 100 for 70 or
    // 150 for 120. Cash of 50 for 50, or 100 towards 120 with a card, does not carry it.
    const char* esperado;
  } casos[] = {
      {"cash 50 for 50", {PassoCaixa::Produto, 50, 0, {50, 0, 0, 0}, {}, 0, 0, 0}, "-F01 DINHEIRO 50.00"},
      {"cash 100 for 70: the change stays in the drawer",
       {PassoCaixa::Produto, 70, 0, {100, 0, 0, 0}, {}, 0, 0, 30},
       "-F01 DINHEIRO 70.00 relogio"},
      {"cash 150 and a card of 10 for 120",
       {PassoCaixa::Produto, 120, 0, {150, 10, 0, 0}, {"VISA", "", ""}, 0, 0, 40},
       "-F01 DINHEIRO 110.00 relogio, -F02 VISA 10.00"},
      {"cash 100 and a card of 50 for 120: the change of 30 comes off the cash",
       {PassoCaixa::Produto, 120, 0, {100, 50, 0, 0}, {"VISA", "", ""}, 0, 0, 30},
       "-F01 DINHEIRO 70.00, -F02 VISA 50.00"},
      {"cash 50, a card of 40 and a cheque of 40.01 for 120 less 10 of discount",
       {PassoCaixa::Produto, 120, 10, {50, 40, 40.01, 0}, {"VISA", "CHEQUE", ""}, 0, 0, 20.01},
       "-F01 DINHEIRO 29.99 d=10.00, -F02 VISA 40.00, -F03 CHEQUE 40.01"},
      {"only the first row carries the discount",
       {PassoCaixa::Produto, 100, 10, {40, 30, 20, 0}, {"VISA", "CHEQUE", ""}, 0, 0, 0},
       "-F01 DINHEIRO 40.00 d=10.00, -F02 VISA 30.00, -F03 CHEQUE 20.00"},
      {"a card line alone takes the discount",
       {PassoCaixa::Produto, 100, 5, {0, 95, 0, 0}, {"VISA", "", ""}, 0, 0, 0},
       "-F01 VISA 95.00 d=5.00"},
      {"a line with an amount and no form still gives a row, with the seller",
       {PassoCaixa::Produto, 60, 0, {0, 60, 0, 0}, {"", "", ""}, 0, 0, 0},
       "-F01 - 60.00"},
      {"lines 3 and 4 without their form keep the seller too",
       {PassoCaixa::Produto, 60, 0, {10, 0, 20, 30}, {"VISA", "", ""}, 0, 0, 0},
       "-F01 DINHEIRO 10.00, -F02 - 20.00, -F03 - 30.00"},
      {"a whole exchange: nothing paid, no row", {PassoCaixa::Produto, 0, 0, {0.001, 0, 0, 0}, {}, 0, 0, 0}, ""},
      {"voucher pass with the payment amounts all zero",
       {PassoCaixa::ValeTroca, 30, 0, {0, 0, 0, 0}, {}, 30, 50, 0},
       ""},
      {"voucher pass over cash: form VALE TROCA",
       {PassoCaixa::ValeTroca, 30, 0, {20, 0, 0, 0}, {}, 30, 0, 0},
       "-F01 VALE TROCA 20.00"},
      {"negative cash row is written, without form and seller",
       {PassoCaixa::Produto, 0, 0, {-5, 0, 0, 0}, {}, 0, 0, 0},
       "-F01 - -5.00 sem vendedor"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(Linhas(LinhasCaixaDaVenda(c.e)).toStdString(), std::string(c.esperado));
  }
}

TEST(TitulosDoPlano, AvistaCartaoETaxas) {
  const QDate hoje(2026, 12, 12);
  std::vector<TParcela> plano;
  // The cash instalment has its payment date filled in and its own suffix -F01, so the cards that
  // follow start at -F02.
  TParcela dinheiro;
  dinheiro.Documento = "-F01";
  dinheiro.Forma = "DINHEIRO";
  dinheiro.Vencimento = dinheiro.Pagamento = hoje;
  dinheiro.ValorPrevisto = dinheiro.ValorReal = dinheiro.ValorOriginal = 20;
  dinheiro.Historico = "Pg a Vista Ref.:";
  dinheiro.ClienteConta = "CAIXA";
  plano.push_back(dinheiro);
  // Three card instalments, 30 days apart. Their payment date is left unset, and the titles made
  // from them must keep it so.
  for (int i = 1; i <= 3; ++i) {
    TParcela c;
    c.Documento = QStringLiteral("-F0%1").arg(i + 1);
    c.Forma = "VISA";
    c.Vencimento = hoje.addDays(30 * i);
    c.ValorPrevisto = 32.17;
    c.ValorOriginal = 33.33;
    c.TaxaCartao = 1.17;
    c.Historico = "Pag. Ref.:";
    c.NumeroDocumento = "4111";
    plano.push_back(c);
  }
  // Cash received at the counter stays out of the ledger; the three card
  // instalments are titles to receive; fees only with the card cost centre.
  TTitulosVenda t = TitulosDoPlano(plano, "VN-00000001/26", false, false);
  ASSERT_EQ(t.Titulos.size(), 3u);
  EXPECT_TRUE(t.Taxas.empty());
  for (const TTituloVenda& x : t.Titulos) {
    EXPECT_EQ(x.Tipo, "2");
    EXPECT_FALSE(x.Recebido);
    // The plan holds only the opening of the text, and the sale number is appended to it. The
    // document is built the other way round, with the number first and the suffix after it.
    EXPECT_EQ(x.Historico, "Pag. Ref.:VN-00000001/26");
    EXPECT_EQ(x.Conciliado, QStringLiteral("NÃO"));
    // A title still to be received has no payment date; a valid one here would contradict Recebido
    // being false.
    EXPECT_FALSE(x.Pagamento.isValid());
  }
  EXPECT_EQ(t.Titulos[0].Documento, "VN-00000001/26-F02");
  EXPECT_EQ(t.Titulos[2].Documento, "VN-00000001/26-F04");
  t = TitulosDoPlano(plano, "VN-00000001/26", true, true);
  // The cash title now comes first and pushes the cards along by one. It is of type 4, received
  // and reconciled on the day, where the cards are of type 2 and open.
  ASSERT_EQ(t.Titulos.size(), 4u);
  EXPECT_EQ(t.Titulos[0].Tipo, "4");
  EXPECT_TRUE(t.Titulos[0].Recebido);
  EXPECT_EQ(t.Titulos[0].Conciliado, "SIM");
  EXPECT_EQ(t.Titulos[0].Historico, "Pg a Vista Ref.:VN-00000001/26");
  EXPECT_EQ(t.Titulos[0].Pagamento, hoje);
  ASSERT_EQ(t.Taxas.size(), 3u);
  // The fees hold card instalments only, so index 1 is the second card, -F03, although index 1 of
  // the titles is the first card, -F02.
  EXPECT_EQ(t.Taxas[1].Documento, "VN-00000001/26-F03");
  EXPECT_DOUBLE_EQ(t.Taxas[1].Taxa, 1.17);
  // The register goes in parentheses after the name; without one the parentheses are dropped too.
  EXPECT_EQ(OperadorTitulo("ANA", "07"), "ANA(07)");
  EXPECT_EQ(OperadorTitulo("ANA", ""), "ANA");
}

TEST(RecibosCaixa, DeliveryEmQuarentaEOitoColunas) {
  TReciboDelivery r;
  r.Empresa = "MERCADO BOA VISTA";
  r.Endereco1 = "RUA A, 10";
  // Sixty characters for a paper of 48: the expected line keeps 47 and ends in a mark that shows
  // the cut.
  r.Endereco2 = QString(60, 'X');
  r.Data = "12/12/2026";
  r.Hora = "10:15";
  r.Operador = " ANA ";
  r.Numero = "VN-00000001/26";
  r.Cliente = "JOSE";
  r.Uf = "MG";
  r.Cep = "30000-000";
  r.Fone = "3199";
  // The quantities arrive as ready text, one for each description in the same position. The second
  // and third have five characters, one more than the column holds.
  r.Quantidades = {"1", "12345", "1,234"};
  r.Descricoes = {"ARROZ", QString(50, 'D'), "QUEIJO"};
  r.Fiscal[0] = "F1";
  const QStringList l = LinhasDelivery(r);
  ASSERT_EQ(l.size(), 43);
  const QString regua(48, '-');
  EXPECT_EQ(l[0], " ");
  // The control character in front does not count for the centring: the name has 17 characters,
  // and (48 - 17) / 2 rounds down to 15 blanks.
  EXPECT_EQ(l[3], QString(QChar(0x14)) + QString(15, ' ') + "MERCADO BOA VISTA");
  EXPECT_EQ(l[4], QString(19, ' ') + "RUA A, 10");
  EXPECT_EQ(l[5], QString(47, 'X') + ">");  // cut visibly
  EXPECT_EQ(l[6], regua);
  EXPECT_EQ(l[7], "                D E L I V E R Y                 ");
  EXPECT_EQ(l[7].size(), 48);
  EXPECT_EQ(l[9], QString(QChar(0x14)) + "Data    :12/12/2026  Hora : 10:15");
  // The operator was given with blanks on both sides and is printed trimmed.
  EXPECT_EQ(l[10], "Operador:ANA");
  EXPECT_EQ(l[11], "Numero :VN-00000001/26");
  EXPECT_EQ(l[13], "Cliente :JOSE");
  EXPECT_EQ(l[18], "Estado:MG Cep:30000-000 Fon:3199");
  EXPECT_EQ(l[20], "QTDE                  DESCRICAO                 ");
  // Quantities whole (their column wider on the row), a long description
  // wrapped in its column.
  EXPECT_EQ(l[22], "1    ARROZ" + QString(35, ' '));
  EXPECT_EQ(l[23], "12345 " + QString(40, 'D'));
  // The last 10 of the 50 characters, set under the description and not padded at the end, unlike
  // the first line of an item.
  EXPECT_EQ(l[24], QString(6, ' ') + QString(10, 'D'));
  EXPECT_EQ(l[25], "1,234 QUEIJO" + QString(34, ' '));
  EXPECT_EQ(l[26], regua);
  EXPECT_EQ(l[27], "F1");
  // The rule keeps its place although only the first of the fiscal texts was filled.
  EXPECT_EQ(l[30], regua);
  EXPECT_EQ(l[31].size(), 48);
  // The closing feed is made of empty lines, while the blank at the top of the receipt holds one
  // space; the two are not interchangeable here.
  for (int i = 32; i < 43; ++i) EXPECT_TRUE(l[i].isEmpty()) << i;
  // No decimals are shown for a whole quantity, and a comma separates them when there are some.
  EXPECT_EQ(TextoQuantidade(2), "2");
  EXPECT_EQ(TextoQuantidade(0.5), "0,5");
}

TEST(RecibosCaixa, ComprovanteDeDebitoETroco) {
  // Filled by position, with dates and amounts already formatted as text; the receipts only place
  // them.
  const TReciboDebito r{"VN-1", "JOSE", "12/01/2027", "32,17", "500,00", "C01", "VAREJO"};
  const QStringList raw = LinhasComprovanteRaw(r);
  ASSERT_EQ(raw.size(), 23);
  EXPECT_EQ(raw[1], QString(QChar(0x12)) + "  Declaro reconhecer o Debito deste cupom como  ");
  EXPECT_EQ(raw[6], " CREDITO RESTANTE..: 500,00");
  EXPECT_EQ(raw[8], " VALOR.............: 32,17");
  EXPECT_EQ(raw[12], "       JOSE");
  // The same data in a second layout: the number comes first, the lines lose their leading blank
  // and the client is indented by 3 instead of 7.
  const QStringList g = LinhasComprovanteGerencial(r);
  EXPECT_EQ(g.first(), "Numero:VN-1");
  EXPECT_EQ(g[9], "Valor.............: 32,17");
  EXPECT_EQ(g[14], "   JOSE");

  const QStringList t = LinhasReciboTroco("MERCADO BOA VISTA", "12/12/2026", "R$", 30);
  ASSERT_EQ(t.size(), 19);
  // This receipt is 46 columns wide, not 48: (46 - 17) / 2 rounds down to 14 blanks.
  EXPECT_EQ(t[4], QString(14, ' ') + "MERCADO BOA VISTA");
  EXPECT_EQ(t[7], QString(QChar(0x0E)) + " Data:12/12/2026");
  EXPECT_EQ(t[9], QString(QChar(0x0E)) + " Valor:R$ 30,00");
  // At the same width of 46, a name of 50 characters keeps 45 and the cut mark.
  EXPECT_EQ(LinhasReciboTroco(QString(50, 'E'), "", "R$", 0)[4], QString(45, 'E') + ">");
}

}  // namespace
