// The label rules without a database: labels per row, the packing of the
// queue into label rows, instalment prices, the two-line description, the
// batch statements and the geometry of the layouts.
#include <gtest/gtest.h>

#include "stock/regras/etiquetas.h"
#include "stock/regras/etiquetas_layout.h"

namespace {


// Makes a queue entry with a description derived from its code. Only the first of the prices is
// filled, so a test that needs the others sets them itself.
RegrasEtiquetas::TItemEtiqueta item(const QString& codigo, double qtde, double preco = 10) {
  RegrasEtiquetas::TItemEtiqueta i;
  i.Codigo = codigo;
  i.Descricao = QStringLiteral("Produto ") + codigo;
  i.Precos[0] = preco;
  i.Qtde = qtde;
  return i;
}

// The slots used by each row.
std::vector<int> usados(const std::vector<RegrasEtiquetas::TLinhaEtiquetas>& linhas) {
  // Comparing this list checks two things at once, the number of rows and how full they are: {7,
  // 7, 1} means three rows and fifteen labels.
  std::vector<int> r;
  for (const auto& l : linhas) r.push_back(l.Usados);
  return r;
}

// The label type limits the number of columns asked for. The generic type keeps it between 1 and
// 7, so 10 becomes 7 and 0 becomes 1, and an empty type name takes 5 as it is. Other types cap it
// lower, as kVariosPrecos does at 6, while kJet3Linhas gives 4 both for 1 and for 7.
TEST(Etiquetas, SlotsPorLinhaDoTipo) {
  const struct {
    QString tipo;
    int colunas, porLinha;
  } casos[] = {
      {RegrasEtiquetas::kGenerica, 3, 3},       {RegrasEtiquetas::kGenerica, 10, 7},       {RegrasEtiquetas::kGenerica, 0, 1},
      {QString(), 5, 5},           {RegrasEtiquetas::kVariosPrecos, 7, 6},    {RegrasEtiquetas::kJet2Colunas, 3, 2},
      {RegrasEtiquetas::kJet3Linhas, 1, 4},     {RegrasEtiquetas::kJet3Linhas, 7, 4},      {RegrasEtiquetas::kJet3LinhasGrade, 5, 2},
      {RegrasEtiquetas::kJet3BarrasGrade, 1, 2}, {RegrasEtiquetas::kJet2Linhas, 5, 2},     {RegrasEtiquetas::kJet3LinhasII, 1, 1},
      {RegrasEtiquetas::kJet3LinhasII, 0, 1},
  };
  for (const auto& c : casos) EXPECT_EQ(RegrasEtiquetas::SlotsPorLinha(c.tipo, c.colunas), c.porLinha) << c.tipo.toStdString() << c.colunas;
}

// Labels of different products share a row, since the queue is packed as one run: 10 and 5 labels
// make 15, which fill 7, 7 and 1. kJet3Linhas ignores the single column asked for and packs its
// own four, so 6 labels give 4 and 2.
TEST(Etiquetas, FilaEmLinhasDeEtiquetas) {
  const struct {
    QString tipo;
    int colunas;
    std::vector<RegrasEtiquetas::TItemEtiqueta> fila;
    std::vector<int> linhas;
  } casos[] = {
      // Five labels three across: two rows, no empty row after them.
      {RegrasEtiquetas::kGenerica, 3, {item("1", 5)}, {3, 2}},
      {RegrasEtiquetas::kGenerica, 7, {item("1", 7)}, {7}},
      // Ten columns asked: rows of seven, no label lost.
      {RegrasEtiquetas::kGenerica, 10, {item("1", 10), item("2", 5)}, {7, 7, 1}},
      {RegrasEtiquetas::kJet3Linhas, 1, {item("1", 6)}, {4, 2}},
      // A quantity that is not whole prints nothing.
      {RegrasEtiquetas::kGenerica, 3, {item("1", 2.9), item("2", 3)}, {3}},
      {RegrasEtiquetas::kGenerica, 3, {item("1", 0), item("2", -2)}, {}},
      {RegrasEtiquetas::kGenerica, 3, {}, {}},
  };
  // A queue with nothing to print gives an empty list, not one row with no used slots, so a caller
  // can take the list size as the number of rows.
  for (const auto& c : casos)
    EXPECT_EQ(usados(RegrasEtiquetas::MontarLinhas(c.fila, c.tipo, c.colunas, QStringLiteral("LOJA"))), c.linhas) << c.tipo.toStdString();
  // The slots keep the queue's order; every column carries the company.
  const auto l = RegrasEtiquetas::MontarLinhas({item("1", 2), item("2", 2)}, RegrasEtiquetas::kGenerica, 3, QStringLiteral("LOJA"));
  // The lines below index both rows, so a wrong count must stop the test here.
  ASSERT_EQ(l.size(), 2u);
  // Two labels of "1" and two of "2", three across, put 1, 1, 2 in the first row and 2 in the
  // second. Joined, the codes read 1122, which fails if the order changes or a slot is skipped.
  EXPECT_EQ(l[0].Slots[0].Cod + l[0].Slots[1].Cod + l[0].Slots[2].Cod + l[1].Slots[0].Cod, QStringLiteral("1122"));
  EXPECT_EQ(l[1].Slots[1].Cod, QString());
  const auto colunas = RegrasEtiquetas::ColunasLinha(l[1]);
  int fantasias = 0;
  // The comparison adds 1 for each company column holding LOJA. Seven are expected although the
  // row was packed three across and has one slot in use, so the company must be written in unused
  // slots too.
  for (const auto& [nome, valor] : colunas) fantasias += nome.startsWith(QLatin1String("Fantasia")) && valor == QStringLiteral("LOJA");
  EXPECT_EQ(fantasias, 7);
}

TEST(Etiquetas, VariosPrecosDivideAsParcelas) {
  RegrasEtiquetas::TItemEtiqueta i = item("1", 1, 100);
  i.Precos = {100, 50, 30, 20};
  // The last list holds the instalment count of each price, by position: 100 in 3 gives 33.3333,
  // 50 with count 0 is not divided, and 30 in 2 gives 15.
  const auto l = RegrasEtiquetas::MontarLinhas({i}, RegrasEtiquetas::kVariosPrecos, 3, QString(), {3, 0, 2, 1});
  ASSERT_EQ(l.size(), 1u);
  // The share is kept with four decimals. An unrounded third of 100 would fail this comparison,
  // and the reduction to two decimals is left to the mask.
  EXPECT_DOUBLE_EQ(l[0].Slots[0].Precos[0], 33.3333);
  EXPECT_DOUBLE_EQ(l[0].Slots[0].Precos[1], 50);  // count 0: as it is
  EXPECT_DOUBLE_EQ(l[0].Slots[0].Precos[2], 15);
  // Other types print the prices as they are.
  EXPECT_DOUBLE_EQ(RegrasEtiquetas::MontarLinhas({i}, RegrasEtiquetas::kGenerica, 3, QString(), {3, 3, 3, 3})[0].Slots[0].Precos[0], 100);
  // "R$" with two decimals on the label.
  RegrasEtiquetas::TElementoEtiqueta preco;
  preco.Campo = QStringLiteral("Preco1");
  preco.Mascara = QStringLiteral("R$#,##0.00");
  // The stored value uses a decimal point and the mask is written with comma groups and a point,
  // but the printed text has them the Brazilian way round: 1234.5 becomes R$1.234,50.
  EXPECT_EQ(RegrasEtiquetas::TextoElemento(preco, QStringLiteral("33.3333")), QStringLiteral("R$33,33"));
  EXPECT_EQ(RegrasEtiquetas::TextoElemento(preco, QStringLiteral("1234.5")), QStringLiteral("R$1.234,50"));
  // A missing price prints nothing rather than a price of zero.
  EXPECT_EQ(RegrasEtiquetas::TextoElemento(preco, QString()), QString());
}

TEST(Etiquetas, DescricaoEmDuasLinhasDe25) {
  const QString d = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY Z1234567890123456789012 X012345678");
  // The positions matter: 25 letters, a space, 23 characters, a space and 10 more. The second
  // block of 25 therefore begins and ends with a space, which is what makes the trimming visible.
  // The check stops the test if the sample is edited to another length.
  ASSERT_EQ(d.size(), 60);
  const auto [a, b] = RegrasEtiquetas::LinhasDescricao(d);
  EXPECT_EQ(a, d.left(25));
  EXPECT_EQ(b, QStringLiteral("Z1234567890123456789012"));  // 26 to 50, trimmed; 51 on dropped
  RegrasEtiquetas::TElementoEtiqueta e;
  e.Campo = QStringLiteral("Descricao1");
  // An element asks for one of the two description lines by number and receives the full text;
  // TextoElemento must cut it exactly as LinhasDescricao does.
  e.Linha25 = 2;
  e.Sufixo = QString();
  EXPECT_EQ(RegrasEtiquetas::TextoElemento(e, d), b);
}

TEST(Etiquetas, LoteSobreACondicaoDaLista) {
  const QString cols = QStringLiteral("codigo,empresa");
  const struct {
    // The previous list statement is rebuilt: its filter and order stay, its limit goes, and the
    // barcode condition comes first. The old filter needs parentheses because "and" binds tighter
    // than "or": without them, grupo='B' would let in products without a barcode number.
    QString anterior, esperado;
  } casos[] = {
      {"select codigo,empresa from estoque order by codigo,empresa limit 0,100",
       "select codigo,empresa from estoque where CodBarra>0 order by codigo,empresa"},
      {"select codigo,empresa from estoque  where grupo='A' or grupo='B' order by Descricao",
       "select codigo,empresa from estoque where CodBarra>0 and (grupo='A' or grupo='B') order by Descricao"},
      {"select codigo,empresa from estoque where empresa='LOJA' and codigo='001'",
       "select codigo,empresa from estoque where CodBarra>0 and (empresa='LOJA' and codigo='001')"},
  };
  for (const auto& c : casos) EXPECT_EQ(RegrasEtiquetas::SqlProdutosEtiqueta(c.anterior, cols), c.esperado);
  // A long filter is kept whole.
  const QString longa = QStringLiteral("descricao like '%") + QString(400, QLatin1Char('x')) + QStringLiteral("%'");
  // Only the text between "where" and "order by" comes back. The sample filter is 419 characters
  // long, so a fixed shorter limit anywhere on the way would cut it.
  EXPECT_EQ(RegrasEtiquetas::CondicaoLista(QStringLiteral("select a from estoque where ") + longa + QStringLiteral(" order by a")), longa);

  // With neither document type chosen there is no condition at all, even though a start date is
  // given.
  EXPECT_EQ(RegrasEtiquetas::CondicaoDocumentos(false, false, "01/01/2026", ""), QString());
  EXPECT_EQ(RegrasEtiquetas::CondicaoDocumentos(true, false, "  /  /    ", ""), QStringLiteral("v.Tipo='2'"));
  // Dates are typed day first and written year first, and both ends are included. With both types
  // chosen the condition uses a list instead of a single comparison.
  EXPECT_EQ(RegrasEtiquetas::CondicaoDocumentos(true, true, "01/02/2026", "28/02/2026"),
            QStringLiteral("v.Tipo in ('2','4') and v.Data>='2026-02-01' and v.Data<='2026-02-28'"));
  // Neither text is a valid date: February has no day 31, and the other is not a date at all. Both
  // are dropped, nothing of them reaches the condition, and the type remains.
  EXPECT_EQ(RegrasEtiquetas::CondicaoDocumentos(false, true, "31/02/2026", "x' or 1=1"), QStringLiteral("v.Tipo='4'"));
  // Whole units bought, at least one label.
  for (const auto& [soma, etiquetas] : std::vector<std::pair<double, int>>{{7, 7}, {2.5, 2}, {0.4, 1}, {0, 1}})
    EXPECT_EQ(RegrasEtiquetas::EtiquetasDaCompra(soma), etiquetas) << soma;
}

TEST(Etiquetas, ConfiguracaoLida) {
  // Settings arrive as text pairs. A number that cannot be read becomes 0. For the flags "T" is
  // true, while "F" and also "S" are false, and an empty text leaves ImprimePrecoAcima true.
  const RegrasEtiquetas::TConfigEtiqueta c = RegrasEtiquetas::LerConfig({{"qtdecolunas", "3"},
                                               {"alturabarra", "43"},
                                               {"comprimentobarra", "x"},
                                               {"imprimepreco", "T"},
                                               {"imprimenomebarra", "S"},
                                               {"imprimeprecoacima", ""},
                                               {"imprimeprecoabaixo", "F"}});
  EXPECT_EQ(c.QtdeColunas, 3);
  EXPECT_EQ(c.AlturaBarra, 43);
  EXPECT_EQ(c.ComprimentoBarra, 0);
  EXPECT_TRUE(c.ImprimePreco);
  EXPECT_FALSE(c.ImprimeNomeBarra);
  EXPECT_TRUE(c.ImprimePrecoAcima);
  EXPECT_FALSE(c.ImprimePrecoAbaixo);
  EXPECT_TRUE(RegrasEtiquetas::SemTamanhos(RegrasEtiquetas::kJet3Linhas));
  EXPECT_FALSE(RegrasEtiquetas::SemTamanhos(RegrasEtiquetas::kGenerica));
  // An unknown type has no layout and gives an empty name, whereas an empty type falls back to a
  // real layout.
  EXPECT_EQ(RegrasEtiquetas::LayoutDoTipo(QStringLiteral("Minha etiqueta")), QString());
  EXPECT_EQ(RegrasEtiquetas::LayoutDoTipo(QString()), QStringLiteral("TImpCodigoBarra"));
}

// The geometry tests below repeat these numbers in their expected sums, so changing one here means
// changing those sums as well.
RegrasEtiquetas::TConfigEtiqueta configPadrao() {
  RegrasEtiquetas::TConfigEtiqueta c;
  c.QtdeColunas = 3;
  c.AlturaBarra = 43;
  c.ComprimentoBarra = 250;
  c.DistanciaBarras = 15;
  c.TopoBarra = 12;
  c.LeftBarra = 10;
  c.AlturaEtiqueta = 94;
  c.ImprimeNomeBarra = true;
  return c;
}

TEST(Etiquetas, GenericaArrumadaPelasConfiguracoes) {
  RegrasEtiquetas::TFolhaEtiqueta f = RegrasEtiquetas::FolhaGenerica(configPadrao(), {});
  // Code and price share the line under the barcode, 3 above the band's end.
  EXPECT_EQ(f.Elemento("Cod1")->Width, 125);
  // Half of the 250 barcode width is 125 for the code, and a gap of 5 puts the price 130 to its
  // right.
  EXPECT_EQ(f.Elemento("Preco1")->Left - f.Elemento("Cod1")->Left, 130);
  EXPECT_EQ(f.Elemento("Cod1")->Top, 94 - 13 - 3);
  // The sum gives 35, and 35 plus the bar height of 43 is 78, the top of the code line. The
  // barcode thus ends exactly where the code begins, and both move with the label height.
  EXPECT_EQ(f.Elemento("Barra1")->Top, 94 - 13 - 43 - 3);
  EXPECT_EQ(f.Elemento("Barra2")->Left, 2 + 250 + 15);
  EXPECT_EQ(f.Elemento("Barra1")->Campo, QStringLiteral("Cod1"));
  // Slots beyond the columns stay hidden; the factory code only when asked.
  EXPECT_TRUE(f.Elemento("Barra3")->Visivel);
  EXPECT_FALSE(f.Elemento("Barra4")->Visivel);
  EXPECT_FALSE(f.Elemento("Fab1")->Visivel);
  RegrasEtiquetas::TOpcoesEtiqueta o;
  // The location option alone does not make the element visible; it has an effect only once the
  // factory code is asked for, as the next block does.
  o.Local = true;
  EXPECT_FALSE(RegrasEtiquetas::FolhaGenerica(configPadrao(), o).Elemento("Fab1")->Visivel);
  o.CodigoFabrica = true;
  o.SemPreco = true;
  f = RegrasEtiquetas::FolhaGenerica(configPadrao(), o);
  // With the factory code on, the bars encode the factory field while the printed code keeps its
  // own field.
  EXPECT_EQ(f.Elemento("Barra2")->Campo, QStringLiteral("Fab2"));
  EXPECT_EQ(f.Elemento("Cod2")->Campo, QStringLiteral("Cod2"));
  EXPECT_EQ(f.Elemento("Fab1")->Campo, QStringLiteral("Local1"));
  EXPECT_EQ(f.Elemento("Fab7")->Campo, QStringLiteral("Fab7"));
  EXPECT_FALSE(f.Elemento("Preco1")->Visivel);
  // Without a price beside it, the code takes the full barcode width instead of half.
  EXPECT_EQ(f.Elemento("Cod1")->Width, 250);
}

TEST(Etiquetas, VariosPrecosEmpilhaAsLinhasEmUso) {
  RegrasEtiquetas::TOpcoesEtiqueta o;
  RegrasEtiquetas::TFolhaEtiqueta f = RegrasEtiquetas::FolhaVariosPrecos(configPadrao(), o);
  // The bars start at 23 and are 43 high, so the code sits at 66. The price rows follow from 80 in
  // steps of 20, which puts the third at 120.
  const int codigo = 23 + 43;
  EXPECT_EQ(f.Elemento("Preco1a")->Top, codigo + 14);
  EXPECT_EQ(f.Elemento("Preco3a")->Top, codigo + 14 + 40);
  // A count of 0 hides the second price row and the third moves up by one step, from 120 to 100.
  // In MontarLinhas the same 0 only means that the price is not divided.
  o.Parcelas[1] = 0;
  f = RegrasEtiquetas::FolhaVariosPrecos(configPadrao(), o);
  EXPECT_FALSE(f.Elemento("Preco2a")->Visivel);
  EXPECT_EQ(f.Elemento("Preco3a")->Top, codigo + 14 + 20);
  EXPECT_EQ(f.Elemento("Dc3a")->Texto, QStringLiteral("Preço de Revenda"));
  EXPECT_EQ(f.Elemento("Preco2b")->Campo, QStringLiteral("Preco2a"));
  // Hidden descriptions keep their place above the barcodes.
  RegrasEtiquetas::TConfigEtiqueta c = configPadrao();
  c.ImprimeNomeBarra = false;
  f = RegrasEtiquetas::FolhaVariosPrecos(c, o);
  EXPECT_FALSE(f.Elemento("Descricao1")->Visivel);
  EXPECT_EQ(f.Elemento("Barra1")->Top, 23);
}

TEST(Etiquetas, FolhasFixas) {
  RegrasEtiquetas::TOpcoesEtiqueta o;
  o.FontePreco = 12;
  RegrasEtiquetas::TFolhaEtiqueta f = RegrasEtiquetas::FolhaJetLinhas(RegrasEtiquetas::kJet3Linhas, configPadrao(), o);
  EXPECT_EQ(f.Elemento("ValorA")->Height, 22);
  // The price is anchored at the bottom: its top is 156 less its height and 4, here 130, and the
  // description sits 11 above it. A bigger font therefore grows upwards, and font 7 below brings
  // the top down to 142.
  EXPECT_EQ(f.Elemento("ValorA")->Top, 156 - 22 - 4);
  EXPECT_EQ(f.Elemento("DescricaoSupA")->Top, 156 - 22 - 4 - 11);
  o.FontePreco = 7;
  f = RegrasEtiquetas::FolhaJetLinhas(RegrasEtiquetas::kJet3Linhas, configPadrao(), o);
  EXPECT_EQ(f.Elemento("ValorA")->Top, 142);
  // "2 Linhas" hides the top of columns A and B unless asked.
  f = RegrasEtiquetas::FolhaJetLinhas(RegrasEtiquetas::kJet2Linhas, configPadrao(), o);
  EXPECT_FALSE(f.Elemento("FantasiaA")->Visivel);
  EXPECT_TRUE(f.Elemento("FantasiaC")->Visivel);
  o.PrecoAcima = o.PrecoAbaixo = false;
  f = RegrasEtiquetas::FolhaJet3LinhasII(configPadrao(), o);
  int precos = 0;
  for (const auto& e : f.Elementos) precos += e.Nome.startsWith(QLatin1String("Valor")) && e.Visivel;
  EXPECT_EQ(precos, 0);
  // It starts as true so that the check below proves that FolhaDoTipo wrote false for the unknown
  // type.
  bool conhecido = true;
  RegrasEtiquetas::FolhaDoTipo(QStringLiteral("Outra"), configPadrao(), o, &conhecido);
  EXPECT_FALSE(conhecido);
  // Margins from the settings, in report units.
  EXPECT_EQ(RegrasEtiquetas::FolhaJet3LinhasGrade(configPadrao()).MargemTopo, RegrasEtiquetas::MmParaUnidades(12));
  EXPECT_EQ(RegrasEtiquetas::MmParaUnidades(10), 38);
}

}  // namespace
