// The report engine: layouts prepared into stored pages with the last page
// known, painted into PDF files and rendered as draft text.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "printing/dados/dados_consulta_relatorio.h"
#include "printing/regras/layout_relatorio.h"
#include "printing/regras/saida_relatorio.h"
#include "shared/proceda.h"
#include "support/teste.h"

namespace {

// __FILE__ is the path the compiler was given, so the expected files are read from a dados folder
// beside the source. A relative path is resolved against the directory the test runs in.
QString arquivoDeTeste(const char* nome) {
  return QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/dados/") + QString::fromLatin1(nome);
}

// A file that can't be opened gives an empty array, so in a comparison a missing file shows up as
// differing bytes and not as an open error.
QByteArray lerTudo(const QString& caminho) {
  QFile f(caminho);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The accented "Pág." makes this text UTF-8, so it has to go through fromUtf8. The ASCII layouts
// below can use fromLatin1. At 96 units an inch the 100 mm paper is about 378 units wide, and the
// page label ends right there: 288 + 90.
const char* const kLayoutPedido = R"L(# A fixed form: every field at its place.
relatorio nome="Pedido" papel=100x50 margens=0,0,0,0 fonte="Arial" tamanho=10
banda tipo=cabecalho altura=48
rotulo left=96 top=0 width=150 height=16 texto="PEDIDO [Numero]"
rotulo left=288 top=0 width=90 height=16 texto="Pág. [Pagina]/[TotalPaginas]"
rotulo left=0 top=32 width=200 height=16 texto="Cliente: [Cliente]"
banda tipo=detalhe altura=16
texto left=0 top=0 width=180 height=16 campo=DESCRICAO
texto left=192 top=0 width=96 height=16 campo=VALOR mascara="#,##0.00"
banda tipo=sumario altura=16 nabase=S
rotulo left=144 top=0 width=200 height=16 texto="Total: [Total]"
)L";

TEST(MotorRelatorio, PaginaFixaEmTextoIgualAoArquivoFeitoAMao) {
  const TLayoutRelatorio layout = LerLayoutRelatorio(QString::fromUtf8(kLayoutPedido));
  // Numbers are given with a decimal point and come out through the mask with a comma: 3.5 becomes
  // 3,50.
  TDadosTabelaRelatorio itens({QStringLiteral("DESCRICAO"), QStringLiteral("VALOR")},
                              {{QStringLiteral("Café"), QStringLiteral("3.5")},
                               {QStringLiteral("Pão de queijo"), QStringLiteral("12")}});
  // The named values fill [Numero], [Cliente] and [Total]. [Pagina] and [TotalPaginas] aren't in
  // the list because the engine supplies them. The total arrives as finished text, 3.50 + 12.00 =
  // 15,50, and isn't summed from the rows.
  const TPaginasRelatorio paginas = PrepararLayout(
      layout, &itens,
      {{QStringLiteral("Numero"), QStringLiteral("123")}, {QStringLiteral("Cliente"), QStringLiteral("ANA")},
       {QStringLiteral("Total"), QStringLiteral("15,50")}});
  // Header 48, two rows of 16 and summary 16 take 96 units of the page's 189 (50 mm), so
  // everything stays on one page.
  ASSERT_EQ(paginas.Quantidade(), 1);
  // Compared as bytes, so the encoding, the spacing and the line ends must match the hand-made
  // file too. The last argument is false here to leave out the printer's opening codes.
  EXPECT_EQ(TextoRascunho(paginas, 1, 1, false), lerTudo(arquivoDeTeste("pedido.txt")));
  // The dot-matrix job: reset and 10 characters an inch first.
  EXPECT_TRUE(TextoRascunho(paginas, 1, 1, true).startsWith(QByteArray("\x1b@\x1bx0\x1bP\x12")));
  // Kept as text, the layout reads back the same.
  const QString texto = GravarLayoutRelatorio(layout);
  // Two written texts are compared, not two layouts. A property the writer left out would be
  // absent from both sides and go unnoticed, so other tests also look for particular properties by
  // name.
  EXPECT_EQ(GravarLayoutRelatorio(LerLayoutRelatorio(texto)), texto);
}

TEST(MotorRelatorio, LayoutComErroDizALinha) {
  const struct {
    const char* texto;
    const char* trecho;
  } casos[] = {{"banda tipo=detalhe", "Linha 1"},
               {"relatorio\nbanda tipo=lateral", "Linha 2"},
               {"relatorio\nbanda tipo=detalhe altura=x", "altura=x"},
               {"relatorio\nrotulo left=1", "fora de uma banda"},
               {"relatorio\nbanda tipo=detalhe\nrotulo texto=\"sem fim", "aspas"},
               {"relatorio\nbanda tipo=detalhe\nlinha forma=oval", "forma \"oval\""},
               {"relatorio\nbanda tipo=detalhe\nlinha espessura=x", "espessura=x"}};
  for (const auto& c : casos) {
    try {
      LerLayoutRelatorio(QString::fromLatin1(c.texto));
      // Reached only when the layout was accepted. An exception of another type isn't caught below
      // and fails the whole test, so the error type is checked as well.
      ADD_FAILURE() << c.texto;
    } catch (const ErroLayoutRelatorio& e) {
      EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromLatin1(c.trecho))) << e.what();
    }
  }
}

TEST(MotorRelatorio, PaginasComCabecalhoRodapeESumarioNoFimDaUltima) {
  // The summary after the data, or (aligned to the bottom) pushed down onto
  // the page footer.
  for (const bool naBase : {true, false}) {
    // %1 is the only placeholder in the text. It receives " nabase=S" or nothing, so the two
    // passes differ in that property alone.
    const QString layoutTexto = QStringLiteral(R"L(relatorio papel=100x50 margens=0,0,0,0
banda tipo=cabecalho altura=16
rotulo left=0 top=0 width=300 height=16 texto="NF 123([Pagina]/[TotalPaginas])"
banda tipo=detalhe altura=16
texto left=0 top=0 width=200 height=16 campo=ITEM
banda tipo=sumario altura=16%1
rotulo left=0 top=0 width=200 height=16 texto="FIM"
banda tipo=rodape altura=16
rotulo left=200 top=0 width=100 height=16 texto="[Pagina] de [TotalPaginas]"
)L").arg(naBase ? QStringLiteral(" nabase=S") : QString());
    std::vector<QStringList> linhas;
    for (int i = 1; i <= 20; ++i) linhas.push_back({QStringLiteral("Item %1").arg(i)});
    TDadosTabelaRelatorio dados({QStringLiteral("ITEM")}, linhas);
    const TLayoutRelatorio layout = LerLayoutRelatorio(layoutTexto);
    // Bands keep the order of the text: header 0, detail 1, summary 2, footer 3.
    EXPECT_EQ(layout.Bandas[2].AlinharNaBase, naBase);
    EXPECT_EQ(GravarLayoutRelatorio(LerLayoutRelatorio(GravarLayoutRelatorio(layout))), GravarLayoutRelatorio(layout));
    const TPaginasRelatorio paginas = PrepararLayout(layout, &dados, {});
    // 189 units a page: header and footer take 32, so 9 rows a page.
    ASSERT_EQ(paginas.Quantidade(), 3);
    // Collected across all three pages, so the comparison after the loop catches a row lost,
    // repeated or out of order at a page break (9 + 9 + 2 rows).
    QStringList itens;
    for (int n = 1; n <= 3; ++n) {
      const TConteudoFolha c = LerConteudo(*paginas.Pagina(n));
      QStringList textos;
      // -1 stands for "not found on this page". Real positions start at 0, so a negative value
      // proves the text is absent.
      double ultimoItem = 0, fim = -1, rodape = -1;
      for (const auto& t : c.Textos) {
        textos << t.Texto;
        // The comma joins both actions under the one if: the row is listed and its position kept
        // as the lowest so far.
        if (t.Texto.startsWith(QLatin1String("Item "))) itens << t.Texto, ultimoItem = t.Posicao.y();
        if (t.Texto == QLatin1String("FIM")) fim = t.Posicao.y();
        // Only the footer label has " de " with spaces around it; the header writes the same two
        // numbers with a slash.
        if (t.Texto.contains(QLatin1String(" de "))) rodape = t.Posicao.y();
      }
      EXPECT_TRUE(textos.contains(QStringLiteral("NF 123(%1/3)").arg(n))) << textos.join(QLatin1Char('|')).toStdString();
      EXPECT_TRUE(textos.contains(QStringLiteral("%1 de 3").arg(n)));
      // Text positions are the top of the text, so the footer sits at 189 - 16 = 173. The
      // tolerance is there because 50 mm is really 188.98 units.
      EXPECT_NEAR(rodape, 189 - 16, 1);
      // The summary only on the last page: two rows there (header 16).
      if (n < 3) {
        EXPECT_LT(fim, 0);
      } else {
        // Aligned to the bottom, the summary starts at 157, leaving 16 for itself and 16 for the
        // footer. Otherwise it follows the header and two rows at 16 + 32 = 48.
        EXPECT_NEAR(fim, naBase ? 189 - 32 : 16 + 2 * 16, 1) << naBase;
        EXPECT_GT(fim, ultimoItem);
      }
    }
    QStringList esperados;
    for (int i = 1; i <= 20; ++i) esperados << QStringLiteral("Item %1").arg(i);
    EXPECT_EQ(itens, esperados);
  }
}

// The dark runs of one row or column of a grey page image (96 dpi: one pixel
// a report unit): first and last pixel of each run.
std::vector<std::pair<int, int>> trechosEscurosMotor(const QImage& img, bool linha, int n) {
  std::vector<std::pair<int, int>> r;
  const int fim = linha ? img.width() : img.height();
  // The start of the open run, or -1 while the scan is on light pixels.
  int inicio = -1;
  // Goes one step past the last pixel so that a run touching the edge is closed too. Dark pixels
  // 3, 4 and 5 give the pair {3, 5}.
  for (int i = 0; i <= fim; ++i) {
    // The bound is tested first, so no pixel is read at i == fim; that extra step simply counts as
    // light.
    const bool escuro = i < fim && qGray(linha ? img.pixel(i, n) : img.pixel(n, i)) < 128;
    if (escuro && inicio < 0) inicio = i;
    if (!escuro && inicio >= 0) r.push_back({inicio, i - 1}), inicio = -1;
  }
  return r;
}

TEST(MotorRelatorio, LinhasEMoldurasNoLugarDoPdf) {
  QTemporaryDir pasta;
  // The margins put 10 units on the left and 20 on top, which every expected position below
  // includes. Rules with no espessura come out 1 unit thick.
  const char* const layoutTexto = R"L(relatorio margens=10,20,0,0
banda tipo=cabecalho altura=100
linha left=86 top=76 width=200 height=2 forma=horizontal espessura=2
linha left=300 top=40 width=1 height=50 forma=vertical
linha left=400 top=10 width=100 height=60 forma=retangulo espessura=3
banda tipo=detalhe altura=16
memo left=20 top=0 width=60 height=16 campo=OBS
linha left=100 top=0 width=1 height=16 forma=vertical acompanha=S
linha left=110 top=0 width=1 height=16 forma=vertical
)L";
  const TLayoutRelatorio layout = LerLayoutRelatorio(QString::fromLatin1(layoutTexto));
  // Kept as text, the lines read back the same.
  EXPECT_EQ(GravarLayoutRelatorio(LerLayoutRelatorio(GravarLayoutRelatorio(layout))), GravarLayoutRelatorio(layout));
  // Looks for the properties themselves, since the round trip above would also hold if the writer
  // dropped them.
  EXPECT_TRUE(GravarLayoutRelatorio(layout).contains(QStringLiteral("forma=retangulo espessura=3")));
  TDadosTabelaRelatorio dados({QStringLiteral("OBS")},
                              {{QStringLiteral("Um texto que ocupa várias linhas nesta coluna estreita")}});
  const TPaginasRelatorio paginas = PrepararLayout(layout, &dados, {});

  // The stored page: the bars in report units.
  const TConteudoFolha c = LerConteudo(*paginas.Pagina(1));
  // One horizontal rule, one vertical, four bars for the frame and two rules in the detail band.
  // The checks below rely on that order.
  ASSERT_EQ(c.Barras.size(), 8u);
  // The layout's 86 and 76 plus the margins 10 and 20.
  EXPECT_EQ(c.Barras[0], QRectF(96, 96, 200, 2));
  EXPECT_EQ(c.Barras[1], QRectF(310, 60, 1, 50));
  // A frame is stored as four filled bars lying inside its rectangle. With thickness 3, the bottom
  // bar starts at 30 + 60 - 3 = 87 and the right one at 410 + 100 - 3 = 507. The side bars run the
  // full height and overlap the corners.
  EXPECT_EQ(c.Barras[2], QRectF(410, 30, 100, 3));
  EXPECT_EQ(c.Barras[3], QRectF(410, 87, 100, 3));
  EXPECT_EQ(c.Barras[4], QRectF(410, 30, 3, 60));
  EXPECT_EQ(c.Barras[5], QRectF(507, 30, 3, 60));
  // The memo grew the detail band: the following rule runs down with it, the
  // other keeps its 16.
  double baseMemo = 0;
  // The memo is the only text in this layout, so the lowest text edge is the memo's own.
  for (const auto& t : c.Textos) baseMemo = std::max(baseMemo, t.Posicao.y() + t.Altura);
  // The band starts at 20 + 100 = 120, so passing 152 means that the memo needed more than two
  // rows of 16. Otherwise the check on the following rule would prove little.
  EXPECT_GT(baseMemo, 120 + 32);
  EXPECT_EQ(c.Barras[6].top(), 120);
  EXPECT_GE(c.Barras[6].bottom(), baseMemo - 1);
  EXPECT_EQ(c.Barras[7], QRectF(120, 120, 1, 16));

  // In the PDF, read back from the page drawn at 96 dpi.
  const QString pdf = pasta.filePath(QStringLiteral("linhas.pdf"));
  QString erro;
  ASSERT_TRUE(ExportarPdf(paginas, 1, 1, pdf, &erro)) << erro.toStdString();
  QProcess desenho;
  // At 96 dpi one pixel is one report unit, so the stored positions serve as pixel positions. With
  // -singlefile the output is named pagina.png, with no page number added.
  desenho.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-gray"),
                                             QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
                                             pasta.filePath(QStringLiteral("pagina"))});
  ASSERT_TRUE(desenho.waitForFinished(30000));
  const QImage img(pasta.filePath(QStringLiteral("pagina.png")));
  // The tool's exit code isn't looked at; a conversion that failed shows here as an image that
  // can't be loaded.
  ASSERT_FALSE(img.isNull());
  // One pixel of slack at either end, for rounding and smoothed edges in the drawing.
  const auto perto = [](std::pair<int, int> a, std::pair<int, int> b) {
    return std::abs(a.first - b.first) <= 1 && std::abs(a.second - b.second) <= 1;
  };
  // Across the horizontal rule's middle, the frame's top and bottom.
  const auto h = trechosEscurosMotor(img, true, 97);
  ASSERT_FALSE(h.empty());
  EXPECT_TRUE(perto(h[0], {96, 295}));
  const auto topoMoldura = trechosEscurosMotor(img, true, 31);
  ASSERT_FALSE(topoMoldura.empty());
  EXPECT_TRUE(perto(topoMoldura.back(), {410, 509}));
  // Down the vertical rule and the frame's sides.
  const auto v = trechosEscurosMotor(img, false, 310);
  ASSERT_FALSE(v.empty());
  EXPECT_TRUE(perto(v[0], {60, 109}));
  const auto lado = trechosEscurosMotor(img, false, 411);
  ASSERT_FALSE(lado.empty());
  EXPECT_TRUE(perto(lado[0], {30, 89}));
  // A column through the frame's inside must show two short runs, top and bottom; a filled
  // rectangle would give a single long one.
  const auto meio = trechosEscurosMotor(img, false, 460);
  ASSERT_EQ(meio.size(), 2u);
  EXPECT_TRUE(perto(meio[0], {30, 32}));
  EXPECT_TRUE(perto(meio[1], {87, 89}));
  // The rule that follows the grown band (below where the header's rule
  // crosses that column).
  const auto acompanha = trechosEscurosMotor(img, false, 110);
  ASSERT_EQ(acompanha.size(), 2u);
  EXPECT_TRUE(perto(acompanha[0], {96, 97}));
  EXPECT_NEAR(acompanha[1].first, 120, 1);
  EXPECT_NEAR(acompanha[1].second, c.Barras[6].bottom(), 1);
}

TEST(MotorRelatorio, ConjuntosPorNomeNasBandasDeDetalheENosTextos) {
  // [Set.FIELD] reads a field from a named set, and conjunto makes a detail band run over the rows
  // of one. "Ausente" isn't among the sets passed below, so its band must print nothing.
  const char* const layoutTexto = R"L(relatorio papel=100x80 margens=0,0,0,0
banda tipo=cabecalho altura=16
rotulo left=0 top=0 width=300 height=16 texto="Doc [Cab.NUMERO] de [Cli.NOME]"
banda tipo=detalhe altura=16 conjunto="Itens"
texto left=0 top=0 width=200 height=16 campo=CODIGO
banda tipo=detalhe altura=16 conjunto="Parcelas"
texto left=0 top=0 width=200 height=16 campo=DOCUMENTO
banda tipo=detalhe altura=16 conjunto="Ausente"
rotulo left=0 top=0 width=200 height=16 texto="nunca"
banda tipo=sumario altura=16
texto left=0 top=0 width=200 height=16 campo=TOTAL mascara="#,##0.00"
)L";
  const TLayoutRelatorio layout = LerLayoutRelatorio(QString::fromLatin1(layoutTexto));
  // The set a detail band names is kept in the text form.
  EXPECT_EQ(LerLayoutRelatorio(GravarLayoutRelatorio(layout)).Bandas[1].Conjunto, QStringLiteral("Itens"));
  TDadosTabelaRelatorio cabecalho({QStringLiteral("NUMERO"), QStringLiteral("TOTAL")}, {{"VN-1", "1234.5"}});
  TDadosTabelaRelatorio cliente({QStringLiteral("NOME")}, {{"MARIA"}});
  TDadosTabelaRelatorio itens({QStringLiteral("CODIGO")}, {{"A1"}, {"C3"}});
  TDadosTabelaRelatorio parcelas({QStringLiteral("DOCUMENTO")}, {{"VN-1-F01"}, {"VN-1-F02"}, {"VN-1-F03"}});
  // The header table is passed twice: as the main data, where the summary finds TOTAL with no set
  // name, and as "Cab" for the label. Sets are passed by address, so the tables must outlive this
  // call.
  const TPaginasRelatorio paginas =
      PrepararLayout(layout, &cabecalho, {},
                     {{QStringLiteral("Cab"), &cabecalho}, {QStringLiteral("Cli"), &cliente},
                      {QStringLiteral("Itens"), &itens}, {QStringLiteral("Parcelas"), &parcelas}});
  ASSERT_EQ(paginas.Quantidade(), 1);
  QStringList textos;
  for (const auto& t : LerConteudo(*paginas.Pagina(1)).Textos) textos << t.Texto;
  // The exact list also proves that each band went through its own set once, in layout order, and
  // that "nunca" was not printed.
  EXPECT_EQ(textos, QStringList({"Doc VN-1 de MARIA", "A1", "C3", "VN-1-F01", "VN-1-F02", "VN-1-F03", "1.234,50"}));
}

TEST(MotorRelatorio, MemoQuebraNaLarguraEAumentaABanda) {
  // The filha band prints after its detail band, so its label shows where the grown band really
  // ended.
  const char* const layoutTexto = R"L(relatorio margens=0,0,0,0
banda tipo=detalhe altura=16
memo left=48 top=0 width=150 height=16 campo=OBS
banda tipo=filha altura=16
rotulo left=0 top=0 width=100 height=16 texto="Depois"
)L";
  TDadosTabelaRelatorio dados({QStringLiteral("OBS")},
                              {{QStringLiteral("Um texto comprido que não cabe numa linha só de cento e cinquenta")}});
  const TPaginasRelatorio paginas = PrepararLayout(LerLayoutRelatorio(QString::fromLatin1(layoutTexto)), &dados, {});
  const TConteudoFolha c = LerConteudo(*paginas.Pagina(1));
  double baseMemo = 0, depois = 0;
  int linhasMemo = 0;
  for (const auto& t : c.Textos) {
    if (t.Texto == QLatin1String("Depois")) {
      depois = t.Posicao.y();
      continue;
    }
    ++linhasMemo;
    EXPECT_GE(t.Posicao.x(), 48 - 0.5);
    // Half a unit of slack for fractional text widths; the cell runs from 48 to 198.
    EXPECT_LE(t.Posicao.x() + t.Largura, 48 + 150 + 0.5) << t.Texto.toStdString();
    baseMemo = std::max(baseMemo, t.Posicao.y() + t.Altura);
  }
  EXPECT_GE(linhasMemo, 3);
  // Had the band kept its 16 units, the label would be at 16, over the memo's second line.
  EXPECT_GE(depois, baseMemo - 1);
}

TEST(MotorRelatorio, RotuloAUmaPolegadaDoCantoNoPdf) {
  QTemporaryDir pasta;
  const char* const layoutTexto = R"L(relatorio margens=0,0,0,0 fonte="MS Sans Serif"
banda tipo=cabecalho altura=200
rotulo left=96 top=96 width=300 height=20 texto="Canto"
)L";
  // There is no data at all here: a null source still gives a page with its header.
  const TPaginasRelatorio paginas = PrepararLayout(LerLayoutRelatorio(QString::fromLatin1(layoutTexto)), nullptr, {});
  const QString pdf = pasta.filePath(QStringLiteral("canto.pdf"));
  QString erro;
  ASSERT_TRUE(ExportarPdf(paginas, 1, 1, pdf, &erro)) << erro.toStdString();
  QProcess leitor;
  // With -bbox the tool writes each word with its box in points, measured from the top left
  // corner, and "-" sends that to the standard output.
  leitor.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  ASSERT_TRUE(leitor.waitForFinished(30000));
  const QString saida = QString::fromUtf8(leitor.readAllStandardOutput());
  const auto achado = QRegularExpression(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>Canto<")).match(saida);
  ASSERT_TRUE(achado.hasMatch()) << saida.toStdString();
  // 96 units are one inch, which is 72 points in the PDF.
  EXPECT_NEAR(achado.captured(1).toDouble(), 72, 1);
  EXPECT_NEAR(achado.captured(2).toDouble(), 72, 1);
  // The fonts the layouts name come out metric-compatible.
  QProcess fontes;
  fontes.start(QStringLiteral("pdffonts"), {pdf});
  ASSERT_TRUE(fontes.waitForFinished(30000));
  // The layout asks for "MS Sans Serif" and the PDF must carry Liberation Sans. Searching inside
  // the output allows for the prefix that embedded font subsets have in their names.
  EXPECT_TRUE(fontes.readAllStandardOutput().contains("LiberationSans"));

  // A folder that is not there: the reason, and no file.
  const QString falta = pasta.filePath(QStringLiteral("falta/canto.pdf"));
  EXPECT_FALSE(ExportarPdf(paginas, 1, 1, falta, &erro));
  EXPECT_FALSE(erro.isEmpty());
  EXPECT_FALSE(QFile::exists(falta));
}

// Adds nothing to its base; it gives the database tests a suite name of their own.
class MotorComBanco : public TesteComBanco {};

TEST_F(MotorComBanco, LinhasDeUmaConsultaComMascaras) {
  Conectar();
  Sql(QStringLiteral("create table itens (codigo int, nome varchar(40), valor double, data date)"), Nome());
  Sql(QStringLiteral("insert into itens values (1,'Café',1234.5,'2026-12-13'),(2,'Pão',2,null)"), Nome());
  TConsulta q(&Proceda->VarnelRede);
  // The texts are compared in sequence, so the row order has to be fixed by the query.
  q.SetSQL(QStringLiteral("select * from itens order by codigo"));
  q.Open();
  // Leaves the query on its second row before printing. The report must still begin at the first
  // row and put the query back here afterwards.
  q.SetRecNo(2);
  TDadosConsultaRelatorio dados(q);
  // VALOR matches the column valor, so case doesn't matter in field names. The null date and the
  // unknown field "falta" add no text, which is why two rows of four fields give five texts and
  // not eight.
  const TLayoutRelatorio layout = LerLayoutRelatorio(QStringLiteral(
      "relatorio margens=0,0,0,0\nbanda tipo=detalhe altura=16\n"
      "texto left=0 width=100 campo=nome\ntexto left=192 width=100 campo=VALOR mascara=\"#,##0.00\"\n"
      "texto left=384 width=100 campo=data mascara=\"dd/mm/yyyy\"\ntexto left=576 width=100 campo=falta\n"));
  QStringList textos;
  for (const auto& t : LerConteudo(*PrepararLayout(layout, &dados, {}).Pagina(1)).Textos) textos << t.Texto;
  EXPECT_EQ(textos, (QStringList{"Café", "1.234,50", "13/12/2026", "Pão", "2,00"}));
  // The query is back on its row.
  EXPECT_EQ(q.RecNo(), 2);
}

}  // namespace

// A field's text in its cell: one line at its size, wrapped where the cell
// has lines, shrunk to the legible minimum, then a free text cut visibly and
// a value never cut: narrowed across to its cell, down to a legible share of
// its width.
TEST(TextoCelula, CabeQuebraEncolheOuCorta) {
  const QString longo = QStringLiteral("JOSÉ ANTÔNIO DE ASSUNÇÃO ÁVILA MAGALHÃES E CONCEIÇÃO LTDA ME");
  // The flags, in order: smaller than the asked size, cut, fits its cell, narrowed. The same long
  // text appears with three outcomes: wrapped into three lines in a tall cell, cut in a low one,
  // and kept whole under Inteiro though it doesn't fit. The code with no spaces is treated as a
  // value even under Automatico.
  const struct {
    QString texto;
    double largura, altura;
    TConteudoCelula conteudo;
    int linhas;
    bool menor, cortado, cabe, condensado;
  } casos[] = {
      {QStringLiteral("Total"), 100, 16, TConteudoCelula::Automatico, 1, false, false, true, false},
      {longo, 200, 60, TConteudoCelula::Automatico, 3, false, false, true, false},
      {QStringLiteral("9.999.999,99"), 60, 16, TConteudoCelula::Automatico, 1, true, false, true, false},
      {QStringLiteral("9.999.999,99"), 36, 16, TConteudoCelula::Automatico, 1, true, false, true, true},
      {longo, 200, 16, TConteudoCelula::Automatico, 1, true, true, true, false},
      {QStringLiteral("VN-0000000000012345/26-ABCDEFG"), 40, 16, TConteudoCelula::Automatico, 1, true, false, false,
       true},
      {longo, 100, 16, TConteudoCelula::Inteiro, 1, true, false, false, true},
  };
  TFolhaRelatorio folha;
  const QFont fonte = FonteRelatorio(QStringLiteral("Arial"), 10);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto.toStdString() + " " + std::to_string(c.largura));
    const TTextoCelula t = AjustarTextoCelula(c.texto, fonte, QSizeF(c.largura, c.altura), c.conteudo, true, &folha);
    EXPECT_EQ(t.Linhas.size(), c.linhas) << t.Linhas.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(t.Fonte.pointSizeF() < 10, c.menor);
    EXPECT_GE(t.Fonte.pointSizeF(), kPontosMinimosLegiveis);
    EXPECT_EQ(t.Cortado, c.cortado);
    // Cut text must end in the ellipsis character and uncut text must not. value() gives an empty
    // string if there are no lines, where plain indexing would be out of range.
    EXPECT_EQ(t.Linhas.value(t.Linhas.size() - 1).endsWith(QChar(0x2026)), c.cortado);
    EXPECT_EQ(t.Cabe, c.cabe);
    EXPECT_EQ(t.Condensacao < 1, c.condensado);
    EXPECT_GE(t.Condensacao, kCondensacaoMinimaLegivel);
    // Checked only where the text is said to fit: a value that can't be cut may stay wider than
    // its cell even at the narrowest allowed.
    if (c.cabe) { EXPECT_LE(t.Largura, c.largura + 0.01); }
    // Wrapping may only replace spaces by line breaks, so joining the lines with spaces must
    // restore the whole text.
    if (!c.cortado) { EXPECT_EQ(t.Linhas.join(QLatin1Char(' ')), c.texto); }
  }
}

// A deferred page turned to on the screen (pixels at the page's 96 units an
// inch) is painted straight, not recorded and played: the same pixels as the
// recorded page, and the page stays deferred. On a device of another
// resolution it is recorded once and played from then on.
TEST(MotorRelatorio, PaginaAdiadaPintadaDiretoNaTelaIgualAGravada) {
  // Counts how often the drawing really runs, which tells painting apart from playing a recording.
  // The drawing holds a reference to it, so it must outlive the deferred page.
  int pinturas = 0;
  const auto desenho = [&pinturas](QPainter& p) {
    ++pinturas;
    p.fillRect(QRect(10, 10, 200, 30), QColor(255, 255, 180));
    p.setFont(FonteRelatorio(QStringLiteral("Arial"), 10));
    p.drawText(QPointF(12, 30), QStringLiteral("PRODUTO NUMERO 12345   1.234,56"));
    p.drawLine(10, 45, 300, 45);
  };
  const auto imagem = [](int dpi) {
    QImage i(400, 100, QImage::Format_ARGB32_Premultiplied);
    // QImage keeps its resolution in dots per metre: 96 dpi is 96 / 0.0254, rounded to 3780. It is
    // set before any painter opens the image, since font sizes in points depend on it.
    i.setDotsPerMeterX(qRound(dpi / 0.0254));
    i.setDotsPerMeterY(qRound(dpi / 0.0254));
    i.fill(Qt::white);
    return i;
  };
  TFolhaRelatorio gravada;
  {
    // Painting on the sheet itself records the drawing. The inner scope ends the painter before
    // the sheet is played or an image compared.
    QPainter g(&gravada);
    desenho(g);
  }
  QImage esperada = imagem(96);
  {
    QPainter p(&esperada);
    gravada.Pintar(&p);
  }

  TFolhaRelatorio adiada;
  adiada.Adiar(desenho);
  // Recording the reference page already ran the drawing once.
  pinturas = 0;
  // This loop has to come before the 300 dpi one: once the page is recorded it is no longer
  // deferred, and the count and size checks here would fail.
  for (int vez = 1; vez <= 2; ++vez) {
    QImage tela = imagem(96);
    {
      QPainter p(&tela);
      adiada.Pintar(&p);
    }
    EXPECT_EQ(tela, esperada) << vez;
    EXPECT_EQ(pinturas, vez);       // painted straight each time
    EXPECT_EQ(adiada.size(), 0u);   // never recorded
  }

  QImage fina = imagem(300);
  // Two paintings raise the count only from 2 to 3: the first runs the drawing to record it, the
  // second plays the recording. The pixels aren't compared at this resolution.
  for (int vez = 0; vez < 2; ++vez) {
    QPainter p(&fina);
    adiada.Pintar(&p);
  }
  EXPECT_EQ(pinturas, 3);  // recorded once, then played
  EXPECT_GT(adiada.size(), 0u);
}
