// The A4 note's rules: the rows each model copies (selection, quantities,
// descriptions and money columns), the totals over registered lines, the
// title lines by document kind and the receipt's memo.
#include <gtest/gtest.h>

#include "printing/regras/nota_a4.h"

namespace {

// Builds a line with consistent figures: the total is quantity times price and the description
// derives from the code, so a test can tell from the text which item a row came from. It starts as
// a registered product; tests clear or add fields for their special cases.
NotaA4Regras::Item itemA4(const char* codigo, double qtde, double preco, double entregue = 0, const char* tipo = "") {
  NotaA4Regras::Item i;
  i.Tipo = QString::fromUtf8(tipo);
  i.Codigo = QString::fromUtf8(codigo);
  i.Detalhada = QStringLiteral("Produto ") + i.Codigo;
  i.Qtde = qtde;
  i.PrecoVenda = preco;
  i.Total = qtde * preco;
  i.Entregue = entregue;
  i.Produto = true;
  // A weight per unit, not per line: the quantity multiplies it in the totals checked below.
  i.Peso = 0.5;
  return i;
}

// Flattens the rows to "code=quantity", so one comparison covers which items were copied, their
// order and the quantity printed.
QStringList codigosA4(const NotaA4Regras::Resultado& r) {
  QStringList l;
  for (const NotaA4Regras::Linha& x : r.Linhas) l << x.Codigo + QLatin1Char('=') + QString::number(x.Qtde);
  return l;
}

TEST(NotaA4Regras, GruposDosModelos) {
  EXPECT_EQ(NotaA4Regras::GrupoDoModelo(QStringLiteral("Nota Simples A4")), NotaA4Regras::Grupo::Trabalho);
  EXPECT_EQ(NotaA4Regras::GrupoDoModelo(QStringLiteral("Recibo")), NotaA4Regras::Grupo::Trabalho);
  // The suffix alone moves a model to another group: "Nota Simples A4" is Trabalho, the same name
  // with "sem Preços" is Direto. The group matters because the Direto model tested below copies no
  // rows.
  EXPECT_EQ(NotaA4Regras::GrupoDoModelo(QString::fromUtf8("Nota Simples A4 sem Preços")), NotaA4Regras::Grupo::Direto);
  // "Modelo Novo" has no group here even though AcaoDoModelo sends it to the A4 note's routine.
  EXPECT_EQ(NotaA4Regras::GrupoDoModelo(QStringLiteral("Modelo Novo")), NotaA4Regras::Grupo::Nenhum);
  EXPECT_TRUE(NotaA4Regras::TipoComItem(QString::fromUtf8("Pré-Pedido")));
  EXPECT_FALSE(NotaA4Regras::TipoComItem(QStringLiteral("Venda")));
}

TEST(NotaA4Regras, LinhasETotaisPorModelo) {
  // A removed line, a line without product, an exchanged one.
  std::vector<NotaA4Regras::Item> itens = {itemA4("A", 2, 10, 2), itemA4("B", 3, 5, 0, "R"), itemA4("C", 4, 1, 1),
                             itemA4("D", 1, 7, 0, "X")};
  // C loses its product flag and so drops out of the rows and the money, yet its 4 units still
  // count in the A4 note's quantity: 2 + 4 + 1 = 7. B, of kind "R", counts nowhere.
  itens[2].Produto = false;
  itens[3].Devolvido = 1;
  const struct {
    const char* modelo;
    const char* tipo;
    QStringList linhas;
    double qtdeItens;
  } casos[] = {
      {"Nota Simples A4", "Venda", {"A=2", "D=1"}, 7},
      {"Nota Expedição", "Expedição", {"A=2"}, 2},
      {"Nota Custódia", "Expedição", {"D=1"}, 1},
      {"Nota Simples A4 Restante da Venda", "Venda Consignada", {"A=2", "D=0"}, 2},
      {"Nota Simples A4 sem Preços", "Venda", {}, 7},
  };
  for (const auto& c : casos) {
    // Each model selects by its own quantity. Dispatch takes A, with 2 delivered, and leaves out D
    // with none; custody takes D, with 1 still to deliver, and leaves out A. The consigned
    // remainder keeps both and prints 2 and 0, equal to their delivered quantities.
    const NotaA4Regras::Resultado r = NotaA4Regras::MontarLinhas(itens, {QString::fromUtf8(c.modelo), QString::fromUtf8(c.tipo)});
    EXPECT_EQ(codigosA4(r), c.linhas) << c.modelo;
    // The quantity follows the model's selection, unlike the sums below. The model without prices
    // copies no rows and still counts 7.
    EXPECT_DOUBLE_EQ(r.QtdeItens, c.qtdeItens) << c.modelo;
    // Only registered lines count in the money, weight and IPI totals.
    EXPECT_DOUBLE_EQ(r.Soma, 27) << c.modelo;
    // The weight is A's 2 x 0.5 plus D's 1 x 0.5, and the money sum is likewise 20 + 7. Both stay
    // the same for a model that prints only one of the two lines, or none.
    EXPECT_DOUBLE_EQ(r.Peso, 1.5) << c.modelo;
  }
  const NotaA4Regras::Resultado a4 = NotaA4Regras::MontarLinhas(itens, {QStringLiteral("Nota Simples A4"), QStringLiteral("Venda")});
  // D sits at index 1 because B and C were not copied. The exchange mark is added to the
  // description, not to a column of its own.
  EXPECT_EQ(a4.Linhas[1].Detalhada, QStringLiteral("Produto D [ Troca ]"));
  const NotaA4Regras::Resultado resto =
      NotaA4Regras::MontarLinhas(itens, {QStringLiteral("Nota Simples A4 Restante da Venda"), QStringLiteral("Venda Consignada")});
  EXPECT_DOUBLE_EQ(resto.Linhas[0].Total, 20);
}

TEST(NotaA4Regras, DescricoesEColunasDeValor) {
  NotaA4Regras::Item i = itemA4("A", 2, 10);
  i.Lote = QStringLiteral("L7");
  i.Localizacao = QStringLiteral("PRATELEIRA-12");
  i.PrecoVendaProduto = 1234.5;
  i.PrecoCusto = 6;
  i.PrecoCustoAntigo = 5;
  i.PrecoVendaAntigo = 9;
  // One input is reused with its model name replaced between checks, so the item and the other
  // settings stay fixed and differences come from the model.
  NotaA4Regras::Entrada e{QStringLiteral("Nota Simples A4"), QStringLiteral("Venda"), true};
  EXPECT_EQ(NotaA4Regras::MontarLinhas({i}, e).Linhas[0].Detalhada, QStringLiteral("Produto A Lote L7"));
  e.Modelo = QString::fromUtf8("Nota Simples A4 com Localização");
  // The location takes over the batch column, replacing L7, and is shortened there; the
  // description in the next check carries it in full.
  EXPECT_EQ(NotaA4Regras::MontarLinhas({i}, e).Linhas[0].Lote, QStringLiteral("PRATELEIRA"));
  e.Modelo = QString::fromUtf8("Nota Simples A4 com Localização Preço Venda");
  EXPECT_EQ(NotaA4Regras::MontarLinhas({i}, e).Linhas[0].Detalhada,
            QStringLiteral("Produto A [ Local PRATELEIRA-12 ]  [Venda R$ 1.234,50 ]"));
  e.Modelo = QStringLiteral("Carta / A4 com Dolar");
  e.Cambio = 4;
  // The dollar price goes into the surcharge column: the sale price 10 divided by the rate 4 gives
  // 2.5.
  EXPECT_DOUBLE_EQ(NotaA4Regras::MontarLinhas({i}, e).Linhas[0].Acrescimo, 2.5);
  e.Modelo = QStringLiteral("Nota Simples A4 Preço de Custo");
  const NotaA4Regras::Linha custo = NotaA4Regras::MontarLinhas({i}, e).Linhas[0];
  // The cost model reuses the money columns for other prices: the sale price column holds the old
  // cost 5, the discount the current cost 6, the surcharge the old sale price 9 and the total the
  // product's sale price 1234.5. Whoever prints these rows must label them accordingly.
  EXPECT_EQ(QList<double>({custo.PrecoVenda, custo.Desconto, custo.Acrescimo, custo.Total}),
            QList<double>({5, 6, 9, 1234.5}));
}

TEST(NotaA4Regras, LinhasDosTitulosEMemoDoRecibo) {
  const std::vector<NotaA4Regras::Titulo> titulos = {
      {QStringLiteral("VN-00000001/26-F01"), QStringLiteral("000123"), QStringLiteral("4"), QStringLiteral("10/01/2027"),
       QStringLiteral("10/01/2027"), QStringLiteral("CARTÃO"), QStringLiteral("9"), 110, 110},
      {QStringLiteral("VN-00000001/26-F02"), QString(), QStringLiteral("2"), QStringLiteral("10/02/2027"), QString(),
       QStringLiteral("BOLETO"), QStringLiteral("8"), 50, 0},
      {QStringLiteral("VN-00000001/26-F03"), QString(), QStringLiteral("1"), QStringLiteral("10/03/2027"), QString(),
       QStringLiteral("BOLETO"), QStringLiteral("8"), 50, 0}};
  // Code "1" lists the titles of kinds "4" and "2" and skips the one of kind "1".
  const QStringList venda = NotaA4Regras::LinhasPagamento(titulos, QStringLiteral("1"), QStringLiteral("R$"), 2);
  ASSERT_EQ(venda.size(), 2);
  // With an invoice number the line shows it plus the instalment suffix, "000123-F01"; without one
  // it falls back to the full document number, as in the next line. A paid title also uses
  // different labels, "Num Doc.:" against "Doc.:".
  EXPECT_EQ(venda[0], QString::fromUtf8("Pag Efetivado :000123-F01  Venc:10/01/2027  R$:110,00  Pago:10/01/2027  "
                                        "R$:110,00  CARTÃO  Num Doc.:9"));
  EXPECT_EQ(venda[1], QStringLiteral("Pag a Vencer  :VN-00000001/26-F02  Venc:10/02/2027  R$:50,00  BOLETO  Doc.:8"));
  // A purchase lists only its own kinds; a budget every title.
  EXPECT_EQ(NotaA4Regras::LinhasPagamento(titulos, QStringLiteral("2"), QStringLiteral("R$"), 2).size(), 1);
  EXPECT_EQ(NotaA4Regras::LinhasPagamento(titulos, QStringLiteral("3"), QStringLiteral("R$"), 2).size(), 3);
  const QStringList memo = NotaA4Regras::MemoRecibo(1500, QStringLiteral("MIL E QUINHENTOS REAIS"), 2, QStringLiteral("VN-1-F02"));
  const QString traco(92, QLatin1Char('-'));
  // The whole memo is compared, so the order of its eight lines, the empty one and the leading
  // spaces of the first two are part of the rule.
  EXPECT_EQ(memo, QStringList({" Valor deste Recibo", " Documento Financeiro:VN-1-F02", traco,
                               "1.500,00 -  MIL E QUINHENTOS REAIS", traco,
                               "Este Recibo foi feito em duas vias de igual teor.", "",
                               QString::fromUtf8("Servindo assim como comprovante de quitação.")}));
}

}  // namespace
