// The half-sheet notes' rules: titles per kind, the party register, the
// payment lines listed per document and title kind, the totals block and
// the footer's height.
#include <gtest/gtest.h>

#include "printing/regras/nota_a5.h"

namespace {

// Builds a title of the company "LOJA". A positive real amount also sets the payment date, so paid
// titles have both and open ones have neither.
NotaA5::Titulo tituloA5(const char* documento, const char* tipo, double previsto, double real = 0,
                        const char* forma = "DINHEIRO") {
  NotaA5::Titulo t;
  t.Empresa = QStringLiteral("LOJA");
  t.Documento = QString::fromUtf8(documento);
  t.Tipo = QString::fromUtf8(tipo);
  t.Vencimento = QStringLiteral("10/01/2027");
  t.Pagamento = real > 0 ? QStringLiteral("05/01/2027") : QString();
  t.FormaPagamento = QString::fromUtf8(forma);
  t.NumeroDocumento = QStringLiteral("77");
  t.ValorPrevisto = previsto;
  t.ValorReal = real;
  return t;
}

}  // namespace

TEST(NotaA5Regras, TitulosEParte) {
  NotaA5::Titulos t;
  t.Venda = QStringLiteral("PEDIDO");
  t.Pedido = QStringLiteral("ENCOMENDA");
  EXPECT_EQ(NotaA5::TituloDoTipo(QStringLiteral("Venda"), t), QStringLiteral("PEDIDO"));
  // A development document borrows the order's configured title; it has none of its own.
  EXPECT_EQ(NotaA5::TituloDoTipo(QStringLiteral("Desenvolvimento"), t), QStringLiteral("ENCOMENDA"));
  EXPECT_EQ(NotaA5::TituloDoTipo(QString::fromUtf8("Devolução Venda Consignada"), t),
            QString::fromUtf8("Consignação Devolvida"));
  // No title is reported as nullopt, not as an empty text, so a caller can tell the two apart. The
  // same kind still counts as a supplier document below.
  EXPECT_EQ(NotaA5::TituloDoTipo(QStringLiteral("Consumo"), t), std::nullopt);
  EXPECT_TRUE(NotaA5::TipoFornecedor(QStringLiteral("Compra")));
  EXPECT_TRUE(NotaA5::TipoFornecedor(QStringLiteral("Consumo")));
  EXPECT_FALSE(NotaA5::TipoFornecedor(QString::fromUtf8("Orçamento")));
  EXPECT_FALSE(NotaA5::TipoFornecedor(QString::fromUtf8("Transferência Saída")));
}

TEST(NotaA5Regras, LinhasDePagamentoPorTipo) {
  // Kinds "1" and "3" belong to a purchase and "2" and "4" to a sale, mixed here so that a skipped
  // title does not end the walk. Titles must arrive grouped by document, since the first foreign
  // one stops the reading.
  const std::vector<NotaA5::Titulo> titulos = {
      tituloA5("CP-00000005/26-F01", "1", 100),
      tituloA5("CP-00000005/26-F02", "3", 50, 50),
      tituloA5("CP-00000005/26-F03", "2", 10),
      tituloA5("CP-00000005/26-F04", "4", 12.5, 11, "CARTÃO CRÉDITO"),
      // Another document ends the walk.
      tituloA5("CP-00000006/26-F01", "1", 99),
  };
  // Code "2" lists F01 and F02, code "1" lists F03 and F04, code "3" takes the four of the
  // document, and "A" none. The 99 title of the next document would show up as a fifth under "3".
  const struct {
    const char* codigo;
    int linhas;
  } casos[] = {{"2", 2}, {"1", 2}, {"3", 4}, {"A", 0}};
  for (const auto& c : casos) {
    const QStringList l = NotaA5::LinhasPagamento(
        titulos, {QStringLiteral("LOJA"), QStringLiteral("CP-00000005/26"), QString(), QLatin1String(c.codigo)},
        QStringLiteral("R$"), 2);
    EXPECT_EQ(l.size(), c.linhas) << c.codigo;
  }
  const QStringList compra = NotaA5::LinhasPagamento(
      titulos, {QStringLiteral("LOJA"), QStringLiteral("CP-00000005/26"), QString(), QStringLiteral("2")},
      QStringLiteral("R$"), 2);
  EXPECT_EQ(compra[0], "Pag a Vencer  :CP-00000005/26-F01  Venc:10/01/2027  R$:100,00  DINHEIRO  Doc.:77");
  EXPECT_EQ(compra[1], "Pag Efetivado :CP-00000005/26-F02  Venc:10/01/2027  R$:50,00  Pago:05/01/2027  R$:50,00  "
                       "DINHEIRO  Num Doc.:77");
  // A settled card title shows its expected amount as paid.
  const QStringList venda = NotaA5::LinhasPagamento(
      titulos, {QStringLiteral("LOJA"), QStringLiteral("CP-00000005/26"), QString(), QStringLiteral("1")},
      QStringLiteral("R$"), 2);
  // The card title expects 12.50 and received 11, and the line prints 12,50 as paid. The searched
  // text stops before the accented letter of the payment form.
  EXPECT_TRUE(venda[1].contains(QStringLiteral("Pago:05/01/2027  R$:12,50  CART"))) << venda[1].toStdString();
  // Titles under the invoice number ("45-F01") belong to the document too,
  // and another company ends the walk.
  std::vector<NotaA5::Titulo> pelaNota = {tituloA5("45-F01", "2", 10), tituloA5("45-F02", "2", 10)};
  pelaNota[1].Empresa = QStringLiteral("FILIAL");
  EXPECT_EQ(NotaA5::LinhasPagamento(pelaNota,
                                    {QStringLiteral("LOJA"), QStringLiteral("VN-00000001/26"), QStringLiteral("45"),
                                     QStringLiteral("1")},
                                    QStringLiteral("R$"), 2)
                .size(),
            1);
}

TEST(NotaA5Regras, TotaisEAlturaDoRodape) {
  // The gross sum is rebuilt from the net total: total + discount - surcharge, so 95 + 10 - 5 =
  // 100. There is a single adjustment line, and the discount wins it: with 10 and 5 together it
  // shows 10 and the surcharge flag stays off. The surcharge takes the line when there is no
  // discount.
  const struct {
    double total, desconto, acrescimo, soma, linha;
    bool mostra, acrescimoLinha;
  } casos[] = {{100, 0, 0, 100, 0, false, false},
               {90, 10, 0, 100, 10, true, false},
               {105, 0, 5, 100, 5, true, true},
               {95, 10, 5, 100, 10, true, false}};
  for (const auto& c : casos) {
    const NotaA5::Totais t = NotaA5::TotaisNota(c.total, c.desconto, c.acrescimo);
    EXPECT_DOUBLE_EQ(t.Soma, c.soma);
    EXPECT_DOUBLE_EQ(t.Liquido, c.total);
    EXPECT_DOUBLE_EQ(t.Desconto, c.linha);
    EXPECT_EQ(t.MostraDesconto, c.mostra);
    EXPECT_EQ(t.Acrescimo, c.acrescimoLinha);
  }
  // Five listed titles: 12·L + 180; six: 24·L + 168; none with an observation: 12·L + 30.
  for (int l : {1, 3}) {
    // Two line counts are needed: with L = 1 both formulas give 192, and only L = 3 separates
    // them, 216 against 240.
    EXPECT_EQ(NotaA5::AlturasRodape(l, 5, false, 79)->Memo, 12 * l + 180);
    EXPECT_EQ(NotaA5::AlturasRodape(l, 6, false, 79)->Memo, 24 * l + 168);
    EXPECT_EQ(NotaA5::AlturasRodape(l, 0, false, 79)->Memo, 12 * l + 30);
  }
  // The footer is the memo height plus the 79 passed in plus 15: 204 + 79 + 15 = 298.
  EXPECT_EQ(NotaA5::AlturasRodape(2, 5, false, 79)->Rodape, 12 * 2 + 180 + 79 + 15);
  // Without lines and titles, and with the third argument true, there are no heights at all. The
  // checks above use -> on the optional, which requires a value to be present.
  EXPECT_EQ(NotaA5::AlturasRodape(0, 0, true, 79), std::nullopt);
}

#include "printing/regras/nota_locacao.h"

TEST(NotaLocacaoRegras, TotaisDiasParcelasEColunas) {
  // Total 1000, discount 50, freight 30: "Total Locação" 1020, "Total a Pagar" 1000.
  const NotaLocacao::Totais t = NotaLocacao::TotaisLocacao(1000, 50, 30, 0);
  // The total passed in is already net, so the sum undoes both parts: 1000 + 50 - 30 = 1020.
  // Subtracting the discount and adding the freight leads back to 1000.
  EXPECT_DOUBLE_EQ(t.Soma, 1020);
  EXPECT_DOUBLE_EQ(t.Liquido, 1000);
  EXPECT_TRUE(t.MostraDesconto);
  EXPECT_FALSE(NotaLocacao::TotaisLocacao(1000, 0, 0, 0).MostraDesconto);
  // Whole calendar days, whatever the hours.
  const QDate d(2026, 12, 1);
  // From 18:00 on the 1st to 9:00 on the 4th is 63 hours, under three full days, but the dates
  // differ by 3. Counting elapsed hours would give 2.
  EXPECT_EQ(NotaLocacao::Dias(QDateTime(d, QTime(18, 0)), QDateTime(d.addDays(3), QTime(9, 0))), 3);
  EXPECT_EQ(NotaLocacao::Dias(QDateTime(d, QTime(8, 0)), QDateTime(d, QTime(17, 0))), 0);
  // A missing start gives nullopt, which stays distinct from the valid 0 of a same-day rental
  // above.
  EXPECT_EQ(NotaLocacao::Dias(QDateTime(), QDateTime(d, QTime())), std::nullopt);
  NotaLocacao::Parcela p{QStringLiteral("LC-1-F01"), QStringLiteral("10/01/2027"), QString(), QStringLiteral("BOLETO"),
                         QStringLiteral("9"), 500};
  EXPECT_EQ(NotaLocacao::LinhaParcela(p, QStringLiteral("R$"), 2),
            "Pag Doc:LC-1-F01  Venc:10/01/2027  R$:500,00  BOLETO  Doc.:9");
  // The payment part is appended at the end once the instalment has a real amount and a date; the
  // rest of the line keeps its layout.
  p.Real = 500;
  p.Pagamento = QStringLiteral("09/01/2027");
  EXPECT_TRUE(NotaLocacao::LinhaParcela(p, QStringLiteral("R$"), 2).endsWith("  Pago:09/01/2027  R$:500,00"));
  // The columns and their rules fill the band exactly.
  const std::vector<int> l = NotaLocacao::LargurasColunas();
  int soma = 0;
  for (int w : l) soma += w;
  // Rules sit between columns, so there is one fewer than columns. Widening a column means taking
  // the same width from another, or the sum no longer equals the band.
  EXPECT_EQ(soma + NotaLocacao::kRegraColunas * int(l.size() - 1), NotaLocacao::kLarguraBanda);
  EXPECT_EQ(l[6], 80);
  EXPECT_EQ(l[7], 30);
}
