// The product invoice forms on pre-printed stationery, printed to PDF and
// read back with pdftotext: pages, page numbers, masks, line values and every
// datum at its layout place.
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>

#include "platform/banco.h"
#include "platform/impressora_desenho.h"
#include "platform/impressora_sistema.h"
#include "printing/dados/nota_fiscal_dados.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/telas/pre_imprime_novo.h"
#include "printing/telas/nota_fiscal.h"
#include "schema/generico_db.h"
#include "shared/dados/configuracao.h"
#include "shared/proceda.h"
#include "printing/impressao_teste.h"

namespace {

// Prints two invoice forms to PDF and checks their words by page, count and position. The fixture
// creates the layout and data tables and stores one invoice header; a test then adds items and
// services, adjusts the layout, calls Monta and, when that succeeds, Imprimir. Positions in the
// layout are in units of 1/96 inch and the PDF answers in points, so this factor converts one to
// the other. TQrNotaFiscal breaks pages by the height available, while TQrNotaFiscalServico breaks
// them by a number of lines and empties the work tables as it mounts.
constexpr double kPt = 0.75;  // points per report unit (72 / 96)

class NotaFiscal : public TesteImpressao {
protected:
  void SetUp() override {
    TesteImpressao::SetUp();
    Conectar();
    TGenericoDb modulo;
    modulo.CriaLocConfigNF(Proceda.get());
    modulo.CriaLocImpNF(Proceda.get());
    modulo.CriaLocTstNF(Proceda.get());
    modulo.CriaTmpDetalhe(Proceda.get());
    modulo.CriaTmpServico(Proceda.get());
    modulo.CriaTmpMarca(Proceda.get());
    Proceda->NumeroNota.Text = QStringLiteral("123");
    // The lines per page are a global setting: the old value is saved here and restored by
    // TearDown. The 20 set next governs the form with products and services; the products form
    // still breaks after 15 lines, where its page is full.
    m_itensPorPagina = NotaFiscalQtdeItens;
    NotaFiscalQtdeItens = 20;
    Proceda->Decimais.Text = QStringLiteral("2");
    // The ten totals run from 1001 to 1010, and the instalments are worth 11 to 14 on four
    // different dates. A value found in the PDF therefore identifies the column it came from.
    Executar(Proceda->VarnelLocal,
             "insert into impnf (cliente,emissao,baseicms,valoricms,baseicmssubs,valoricmssubs,valorprodutos,"
             "valorfrete,valorseguro,outrasdespesas,valoripi,valortotal,transnome,frete,placa,uf1,transcgc,transend,"
             "transmun,uf2,transinsc,transqtde,transespecie,transmarca,transnumero,transpesobruto,transpesoliquido,"
             "fatura1,vencimentofatura1,valorfatura1,fatura2,vencimentofatura2,valorfatura2,fatura3,"
             "vencimentofatura3,valorfatura3,fatura4,vencimentofatura4,valorfatura4) values ('MARIA DA SILVA',"
             "'2026-12-10',1001,1002,1003,1004,1005,1006,1007,1008,1009,1010,'TRANSPORTES RAPIDO','1','ABC1234','SE',"
             "'12.345.678/0001-90','RUA DAS FLORES 10','ARACAJU','SE','123456','5','CAIXA','ACME','1A5','50,5',"
             "'48,0','DOC-F01','2027-01-10',11,'DOC-F02','2027-02-10',12,'DOC-F03','2027-03-10',13,'DOC-F04',"
             "'2027-04-10',14)");
  }
  void TearDown() override {
    NotaFiscalQtdeItens = m_itensPorPagina;
    TesteImpressao::TearDown();
  }
  // Statements run as given, with no parameters. The overload taking a QByteArray lets callers
  // pass a text built with arg() and converted with toUtf8().
  static void Executar(TConexao& c, const char* sql) {
    TConsulta q(&c);
    q.SetSQL(QString::fromUtf8(sql));
    q.ExecSQL();
  }
  // The update has no where clause: it changes the single row the layout table is created with,
  // and must run before Monta for the form to see it.
  void Layout(const char* atribuicoes) {
    Executar(Proceda->VarnelLocal, QStringLiteral("update confignf set %1").arg(QLatin1String(atribuicoes)).toUtf8());
  }
  static void Executar(TConexao& c, const QByteArray& sql) { Executar(c, sql.constData()); }
  // `n` one-line items in `detalhe`.
  void Itens(int n, double preco = 10, double acrescimo = 0, double total = 10) {
    // Rows are added to those already there and the codes start again at P1, so a test that calls
    // this twice needs the table emptied in between. Each description has the word PRODUTO once,
    // which lets the tests count lines by counting that word.
    for (int i = 1; i <= n; ++i)
      Executar(Proceda->Tmp, QStringLiteral("insert into detalhe (codigo,detalhada,sittrib,unidade,qtde,precovenda,"
                                            "acrescimo,desconto,total,classificacaofiscal,icms,ipi,vlipi) values "
                                            "('P%1','PRODUTO %1','000','UN',1,%2,%3,0,%4,'8471',12,0,0)")
                                 .arg(i)
                                 .arg(preco)
                                 .arg(acrescimo)
                                 .arg(total)
                                 .toUtf8());
  }
  // The quantity is 1 and the same amount serves as price and total. With n = 0 nothing is
  // inserted.
  void Servicos(int n, double total = 10) {
    for (int i = 1; i <= n; ++i)
      Executar(Proceda->Tmp, QStringLiteral("insert into servico (codigo,descricao,precovenda,qtde,total,unidade) "
                                            "values ('S%1','SERVICO %1',%2,1,%2,'HR')")
                                 .arg(i)
                                 .arg(total)
                                 .toUtf8());
  }
  // Masks, whole or cut at a narrow field's width.
  static int Mascaras(const std::vector<PalavraPdf>& w, int pagina) {
    // Four X are enough to count, so a mask cut short by its field still does. Words are counted,
    // not fields, and on the given page only.
    return int(std::count_if(w.begin(), w.end(), [&](const PalavraPdf& p) {
      return p.pagina == pagina && p.texto.startsWith(QStringLiteral("XXXX"));
    }));
  }
  int m_itensPorPagina = 1;
  // Appending can break the order of the list, so it is sorted again.
  void Simples() {
    Proceda->ListaConfigRede << QStringLiteral("empresasimplesnacional");
    Proceda->ListaConfigRede.sort();
  }
  // Gives the first column of the first row, or an empty text when the query returns no row.
  QString Valor1(TConexao& c, const char* sql) {
    TConsulta q(&c);
    q.SetSQL(QString::fromUtf8(sql));
    q.Open();
    return q.Eof() ? QString() : q.Fields(0).AsString();
  }
};

TEST_F(NotaFiscal, TabelaDoLayoutComAsColunasNaOrdemDeclaradaEUmaLinhaPadrao) {
  TConsulta q(&Proceda->VarnelLocal);
  // The generated key recno is left out, since the declared list has layout columns only.
  q.SetSQL(QStringLiteral("select lower(column_name) from information_schema.columns where table_schema=database() "
                          "and table_name='confignf' and column_name<>'recno' order by ordinal_position"));
  q.Open();
  QStringList colunas;
  for (; !q.Eof(); q.Next()) colunas << q.Fields(0).AsString();
  QStringList esperadas;
  for (const QString& c : ColunasLayoutNotaFiscal()) esperadas << c.toLower();
  // Both lists are in lower case, so letter case does not matter here, but a missing, extra or
  // misplaced column does.
  EXPECT_EQ(colunas, esperadas);
  EXPECT_EQ(Valor1(Proceda->VarnelLocal, "select count(*) from confignf"), QStringLiteral("1"));
  const TLayoutNotaFiscal l = LerLayoutNotaFiscal(Proceda->VarnelLocal);
  // An A4 sheet in units of 1/96 inch: 210 mm is 793.7 and 297 mm is 1122.5, kept here without the
  // fraction.
  EXPECT_EQ(l.PapelLargura(), 793);
  EXPECT_DOUBLE_EQ(l.PapelAlt(), 1122);
  EXPECT_EQ(l.Inteiro(QStringLiteral("CabecalhoTam")), 455);
  EXPECT_EQ(l.Inteiro(QStringLiteral("RodapeTam")), 448);
  EXPECT_EQ(l.Inteiro(QStringLiteral("ServicoTam")), 96);
  EXPECT_EQ(l.Texto(QStringLiteral("FonteLetra")), QStringLiteral("Arial"));
  EXPECT_EQ(l.Inteiro(QStringLiteral("FonteSize")), 8);
  EXPECT_EQ(l.QtdeFaturas(), 6);
  EXPECT_FALSE(l.Ligado(QStringLiteral("ImprimeServico")));
  EXPECT_TRUE(l.Ligado(QStringLiteral("ImprimeDocumentoNFiscal")));
  EXPECT_TRUE(l.Ligado(QStringLiteral("ImprimeObservacaoSuperior")));
  // A NULL position reads as 0.
  Layout("VF1Top=null, NumLeft=null");
  const TLayoutNotaFiscal nulo = LerLayoutNotaFiscal(Proceda->VarnelLocal);
  EXPECT_EQ(nulo.Inteiro(QStringLiteral("VF1Top")), 0);
  EXPECT_EQ(nulo.Inteiro(QStringLiteral("NumLeft")), 0);
}

TEST_F(NotaFiscal, PaginasNumeradasEMascarasDosTotais) {
  // The items go in once for both passes: this form reads them without deleting them, so the
  // second pass prints the same 15 + 5.
  Itens(20);
  // The normal regime comes first because nothing in the loop takes the simplified one off again.
  for (const bool simples : {false, true}) {
    SCOPED_TRACE(simples);
    if (simples) Simples();
    TQrNotaFiscal nota;
    ASSERT_TRUE(nota.Monta());
    int paginas = 0;
    const auto w = Imprimir(nota, simples ? QStringLiteral("simples") : QStringLiteral("nota"), &paginas);
    ASSERT_EQ(paginas, 2);
    // 15 one-line items on page 1, 5 on page 2.
    EXPECT_EQ(Contar(w, 1, QStringLiteral("PRODUTO")), 15);
    EXPECT_EQ(Contar(w, 2, QStringLiteral("PRODUTO")), 5);
    // The number on the header and on the stub of each page.
    EXPECT_EQ(Contar(w, 1, QStringLiteral("123(1/2)")), 2);
    EXPECT_EQ(Contar(w, 2, QStringLiteral("123(2/2)")), 2);
    // Page 1: the ten totals masked (and each item's ICMS rate in the simplified regime).
    EXPECT_EQ(Mascaras(w, 1), simples ? 10 + 15 : 10);
    EXPECT_EQ(Contar(w, 1, QStringLiteral("1.010,00")), 0);
    // Last page: the totals print; the tax totals stay masked in the simplified regime.
    EXPECT_EQ(Mascaras(w, 2), simples ? 5 + 5 : 0);
    EXPECT_EQ(Contar(w, 2, QStringLiteral("1.010,00")), 1);
    // The ICMS base is a tax total and disappears in the simplified regime; the products total,
    // 1.005,00, prints in both.
    EXPECT_EQ(Contar(w, 2, QStringLiteral("1.001,00")), simples ? 0 : 1);
    EXPECT_EQ(Contar(w, 2, QStringLiteral("1.005,00")), 1);
    // The rate of 12 is matched as a whole word, so dates and amounts containing those digits do
    // not count.
    EXPECT_EQ(Contar(w, 2, QStringLiteral("12")), simples ? 0 : 5);
    // With VARNEL_CAPTURA naming a folder, the preview of page 1 is kept there.
    const QString captura = qEnvironmentVariable("VARNEL_CAPTURA");
    if (!simples && !captura.isEmpty()) {
      PreImpressaoRelatorio(nullptr, &nota, QStringLiteral("N"), false, QStringLiteral("V"), QStringLiteral("N"));
      ASSERT_TRUE(PreImprimeNovo);
      // A maximised window would not keep the size set next, so it goes back to the normal state
      // first.
      PreImprimeNovo->setWindowState(Qt::WindowNoState);
      PreImprimeNovo->setGeometry(0, 0, 1366, 768);
      PreImprimeNovo->show();
      QApplication::processEvents();
      PreImprimeNovo->grab().save(captura + QStringLiteral("/nota-fiscal-produtos.png"));
      // The preview was given the address of `nota`, so it is destroyed before the report goes out
      // of scope.
      delete PreImprimeNovo.data();
    }
  }
}

TEST_F(NotaFiscal, PrecoComAcrescimoTotalGuardadoEParcelas) {
  // One item priced 20 with a 10 per cent increase and a stored total of 25, which on purpose is
  // not what price and quantity give.
  Itens(1, 20, 10, 25);
  Layout("QtdeFaturas='3', ImprimeDocumentoNFiscal='F'");
  TQrNotaFiscal nota;
  ASSERT_TRUE(nota.Monta());
  const auto w = Imprimir(nota, QStringLiteral("acrescimo"));
  // The unit price printed is 20 + 10% = 22,00, while the total is the 25,00 of the row, not
  // recalculated.
  EXPECT_TRUE(Achar(w, 1, QStringLiteral("22,00")));
  EXPECT_TRUE(Achar(w, 1, QStringLiteral("25,00")));
  for (const char* data : {"10/01/2027", "10/02/2027", "10/03/2027"}) EXPECT_TRUE(Achar(w, 1, QLatin1String(data))) << data;
  for (const char* valor : {"11,00", "12,00", "13,00"}) EXPECT_TRUE(Achar(w, 1, QLatin1String(valor))) << valor;
  // The header row has four instalments, but the layout asks for three, so neither the date nor
  // the value of the fourth may appear.
  EXPECT_FALSE(Achar(w, 1, QStringLiteral("10/04/2027")));
  EXPECT_FALSE(Achar(w, 1, QStringLiteral("14,00")));
  // With ImprimeDocumentoNFiscal off, the instalments print their dates and values without the
  // document numbers.
  for (const PalavraPdf& p : w) EXPECT_FALSE(p.texto.startsWith(QStringLiteral("DOC-F"))) << p.texto.toStdString();
}

TEST_F(NotaFiscal, BandaDeServicosDepoisDoUltimoItemNoPeDaPagina) {
  Layout("ImprimeServico='T'");
  Servicos(1, 40);
  // A page holds 15 one-line items, the last 8 with the service band.
  const struct {
    // 23 items fill 15 + 8 and end on page 2. With 24, nine would remain for the last page, one
    // more than fits above the service band, so a third page is needed.
    int itens, paginas;
  } casos[] = {{23, 2}, {24, 3}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.itens);
    // Printing left the previous case's items in place and Itens only adds, so they are cleared
    // here. The single service stays for both cases.
    Executar(Proceda->Tmp, "delete from detalhe");
    Itens(c.itens);
    TQrNotaFiscal nota;
    // The ISS rate is not in the work tables: the caller sets it, already formatted, before Monta.
    nota.QrAliqIss = QStringLiteral("5,00");
    ASSERT_TRUE(nota.Monta());
    int paginas = 0;
    const auto w = Imprimir(nota, QStringLiteral("servico%1").arg(c.itens), &paginas);
    ASSERT_EQ(paginas, c.paginas);
    const PalavraPdf* s = Achar(w, c.paginas, QStringLiteral("S1"));
    ASSERT_TRUE(s);
    // At the layout's place in the band above the footer.
    const TLayoutNotaFiscal& l = nota.Layout;
    // Measured from the foot of the page: with the default sizes the band starts at 1123 - 448 -
    // 96 = 579, and the layout's top for the first service code is added to that.
    const int topo = 1123 - l.Inteiro(QStringLiteral("RodapeTam")) - l.Inteiro(QStringLiteral("ServicoTam")) +
                     l.Inteiro(QStringLiteral("CodSer1Top"));
    EXPECT_NEAR(s->x0, l.Inteiro(QStringLiteral("CodSer1Left")) * kPt, 1.0);
    EXPECT_GE(s->y0, topo * kPt - 1);
    // The word must lie inside a cell 14 units high, that is 10.5 points, with one point of
    // tolerance.
    EXPECT_LE(s->y1, (topo + 14) * kPt + 1);
    EXPECT_TRUE(Achar(w, c.paginas, QStringLiteral("5,00")));
    // The services belong to the last page, so the earlier ones must not show them.
    for (int k = 1; k < c.paginas; ++k) EXPECT_FALSE(Achar(w, k, QStringLiteral("S1"))) << k;
  }
}

TEST_F(NotaFiscal, ImpressaoDeTesteComAsLinhasDeAmostra) {
  Executar(Proceda->VarnelLocal,
           "insert into tstnf (codigo,descricao,precovenda,acrescimo,total,qtde,sittrib,unidade,classificacaofiscal,"
           "icms,ipi,vlipi) values ('000001','PRODUTO DE AMOSTRA COM UMA DESCRICAO BEM MAIS LONGA DO QUE A COLUNA',"
           "10,0,20,2,'000','UN','8471.30',17,5,1),('000002','SEGUNDA AMOSTRA',7,0,7,1,'010','PC','8471.41',12,0,0)");
  TQrNotaFiscal nota;
  // Set before Monta, this makes the form take its lines from the sample table; no item was put in
  // `detalhe`.
  nota.TestePrint = true;
  ASSERT_TRUE(nota.Monta());
  const auto w = Imprimir(nota, QStringLiteral("teste"));
  for (const char* t : {"000001", "000002", "20,00", "7,00", "8471.30", "8471.41", "17", "5", "1,00", "PC", "010"})
    EXPECT_TRUE(Achar(w, 1, QLatin1String(t))) << t;
  // The long description wraps and pushes the next line down.
  const PalavraPdf* primeira = Achar(w, 1, QStringLiteral("000001"));
  const PalavraPdf* segunda = Achar(w, 1, QStringLiteral("000002"));
  ASSERT_TRUE(primeira && segunda);
  // With the default header of 455 and footer of 448, 220 units are left for 15 one-line items,
  // under 15 units a line. A gap above 20 therefore means that the first description took more
  // than one line.
  EXPECT_GT(segunda->y0 - primeira->y0, 20 * kPt);
}

// The public model 1/1A invoice: its "Cálculo do Imposto" box holds the ten
// totals in two rows (base ICMS, ICMS, base ST, ICMS ST, products / freight,
// insurance, other expenses, IPI, invoice total) and its "Transportador /
// Volumes Transportados" box the carrier data in three rows.
TEST_F(NotaFiscal, LayoutPadraoNasCaixasDoModelo1) {
  Itens(1);
  TQrNotaFiscal nota;
  ASSERT_TRUE(nota.Monta());
  const auto w = Imprimir(nota, QStringLiteral("modelo1"));
  const TLayoutNotaFiscal& l = nota.Layout;
  // The footer's fields are placed relative to its top, which is found by counting back from the
  // foot of the sheet.
  const double rodape = 1123 - l.Inteiro(QStringLiteral("RodapeTam"));  // A4 at 96 per inch
  // Checks one word against the layout place named by the prefix: a right-aligned value by its
  // right edge, other texts by their left edge, and both within a cell 14 units high.
  const auto conferir = [&](const QString& texto, const QString& prefixo, bool direita) {
    SCOPED_TRACE(texto.toStdString());
    const PalavraPdf* p = Achar(w, 1, texto);
    ASSERT_TRUE(p);
    const double left = l.Inteiro(prefixo + QStringLiteral("Left")) * kPt;
    const double width = l.Inteiro(prefixo + QStringLiteral("Width")) * kPt;
    const double top = (rodape + l.Inteiro(prefixo + QStringLiteral("Top"))) * kPt;
    EXPECT_NEAR(direita ? p->x1 : p->x0, direita ? left + width : left, 1.0);
    EXPECT_GE(p->y0, top - 1);
    EXPECT_LE(p->y1, top + 14 * kPt + 1);
  };
  // The prefixes follow the order of the seeded totals, so row r and column c hold the value 1001
  // + r * 5 + c.
  const char* const totais[2][5] = {{"Bic", "Icm", "BIS", "VIS", "VLP"}, {"VLF", "VLS", "OUT", "IPI", "VLT"}};
  double linhaAnterior = 0;
  for (int r = 0; r < 2; ++r) {
    double x = -1, y = -1;
    for (int c = 0; c < 5; ++c) {
      // The number is padded to two digits: the first cell looks for "1.001,00" and the last, 1 *
      // 5 + 4 + 1 = 10, for "1.010,00".
      const QString valor = QStringLiteral("1.0%1,00").arg(r * 5 + c + 1, 2, 10, QLatin1Char('0'));
      const PalavraPdf* p = Achar(w, 1, valor);
      ASSERT_TRUE(p) << valor.toStdString();
      conferir(valor, QLatin1String(totais[r][c]), true);
      EXPECT_GT(p->x0, x);  // in the model's order, left to right
      // The first column of a row has nothing to be compared with yet; it sets the height for the
      // other four.
      if (y >= 0) {
        EXPECT_NEAR(p->y0, y, 1.0);  // one row
      }
      x = p->x0;
      y = p->y0;
    }
    // Each row of totals must be lower than the one before. After the loop the variable holds the
    // height of the second row, which the carrier's data must be below.
    EXPECT_GT(y, linhaAnterior);
    linhaAnterior = y;
  }
  const struct {
    const char* texto;
    const char* prefixo;
    // The row of the carrier box where the text belongs, counted from zero. The texts are single
    // words, so a name or an address is looked up by its first word.
    int linha;
  } transporte[] = {{"TRANSPORTES", "TNM", 0}, {"ABC1234", "TPL", 0}, {"12.345.678/0001-90", "TCG", 0},
                    {"RUA", "TEN", 1},         {"ARACAJU", "TMN", 1}, {"123456", "TIN", 1},
                    {"CAIXA", "TES", 2},       {"ACME", "TMA", 2},    {"1A5", "TNU", 2}, {"48,0", "TPS", 2}};
  double topos[3] = {0, 0, 0};
  for (const auto& t : transporte) {
    const PalavraPdf* p = Achar(w, 1, QLatin1String(t.texto));
    ASSERT_TRUE(p) << t.texto;
    conferir(QLatin1String(t.texto), QLatin1String(t.prefixo), false);
    EXPECT_GT(p->y0, linhaAnterior);  // below the tax box
    // Zero means that no text of this row has been seen: the first one sets the height and the
    // others must match it.
    if (topos[t.linha] == 0) topos[t.linha] = p->y0;
    EXPECT_NEAR(p->y0, topos[t.linha], 1.0);
  }
  EXPECT_LT(topos[0], topos[1]);
  EXPECT_LT(topos[1], topos[2]);
}

TEST_F(NotaFiscal, ProdutosEServicosPaginadosPorLinhas) {
  // Page numbers are stored in a column also called marca, but in the table paginanf. This row is
  // here to show that the receipts' table is not touched.
  Executar(Proceda->Tmp, "insert into marca (marca) values ('T')");
  // A page takes 20 products and 4 services, and the longer of the two lists decides the number of
  // pages: 25 products need 2 pages, 9 services need 3, and 20 products without services fit in 1.
  const struct {
    int produtos, servicos, paginas;
  } casos[] = {{25, 2, 2}, {3, 9, 3}, {20, 0, 1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.produtos);
    Proceda->NumeroNota.Text = QStringLiteral("1234");
    // No clearing is needed between cases, because Monta empties both work tables.
    Itens(c.produtos);
    Servicos(c.servicos, 50);
    TQrNotaFiscalServico nota;
    nota.QrAliqIss = QStringLiteral("5,00");
    ASSERT_TRUE(nota.Monta());
    QStringList esperadas;
    for (int k = 1; k <= c.paginas; ++k) esperadas << QStringLiteral("1234(%1/%2)").arg(k).arg(c.paginas);
    // The page labels are ready as soon as Monta returns, before anything is printed, both in the
    // object and in the table.
    EXPECT_EQ(nota.Paginas, esperadas);
    EXPECT_EQ(Valor1(Proceda->Tmp, "select group_concat(marca order by recno) from paginanf"),
              esperadas.join(QLatin1Char(',')));
    // The work tables are consumed; the marks for receipts stay.
    EXPECT_EQ(Valor1(Proceda->Tmp, "select count(*) from detalhe"), QStringLiteral("0"));
    EXPECT_EQ(Valor1(Proceda->Tmp, "select count(*) from servico"), QStringLiteral("0"));
    EXPECT_EQ(Valor1(Proceda->Tmp, "select group_concat(marca) from marca"), QStringLiteral("T"));
    int paginas = 0;
    const auto w = Imprimir(nota, QStringLiteral("servico%1").arg(c.produtos), &paginas);
    EXPECT_EQ(paginas, c.paginas);
    for (int k = 1; k <= c.paginas; ++k) {
      EXPECT_EQ(Contar(w, k, esperadas[k - 1]), 2) << k;
      // The lines left for page k, kept between 0 and a full page: 25 products give 20 and then 5,
      // and 3 products give 3 and then 0, not -17. The services follow the same rule in fours.
      const int produtos = std::clamp(c.produtos - (k - 1) * 20, 0, 20);
      const int servicos = std::clamp(c.servicos - (k - 1) * 4, 0, 4);
      EXPECT_EQ(Contar(w, k, QStringLiteral("PRODUTO")), produtos) << k;
      EXPECT_EQ(Contar(w, k, QStringLiteral("SERVICO")), servicos) << k;
      // Totals and the ISS box masked on every page but the last.
      const bool ultima = k == c.paginas;
      // The 14 are the ten totals and the four fields of the ISS box.
      EXPECT_EQ(Mascaras(w, k), ultima ? 0 : (c.servicos ? 14 : 10)) << k;
    }
    // Two services of 50 make a base of 100,00, and 5 per cent of it is 5,00.
    if (c.servicos == 2) {
      EXPECT_EQ(nota.QrBaseIss, QStringLiteral("100,00"));
      EXPECT_EQ(nota.QrIss, QStringLiteral("5,00"));
      EXPECT_EQ(nota.QrTotalServico, QStringLiteral("100,00"));
    }
  }
}

TEST_F(NotaFiscal, ProdutosEServicosCaixaDoIssEValoresDaLinha) {
  // The rows are written without a total, so the printed one has to be worked out from quantity,
  // price, increase and discount.
  Executar(Proceda->Tmp, "insert into detalhe (codigo,detalhada,qtde,precovenda,acrescimo,desconto,icms) values "
                         "('A','CAMISA',2,100,10,5,0),('B','MEIA',3,1.234,0,0,0)");
  Executar(Proceda->Tmp, "insert into servico (codigo,descricao,precovenda,qtde,total,unidade) values "
                         "('S1','MAO DE OBRA',100,1,100,'HR'),('S2','REVISAO',50,1,50,'HR')");
  TQrNotaFiscalServico nota;
  nota.QrAliqIss = QStringLiteral("5,00");
  ASSERT_TRUE(nota.Monta());
  // The base is the sum of both services, 100 + 50, and the tax is 5 per cent of it, 7,50.
  EXPECT_EQ(nota.QrBaseIss, QStringLiteral("150,00"));
  EXPECT_EQ(nota.QrIss, QStringLiteral("7,50"));
  EXPECT_EQ(nota.QrTotalServico, QStringLiteral("150,00"));
  const auto w = Imprimir(nota, QStringLiteral("linhas"));
  // For the first item the price is 100 + 10% = 110,00 and the total 2 x (110 - 5) = 210,00;
  // taking 5% off the 110 would give 209,00. For the second the price is rounded before it is
  // multiplied: 1,23 x 3 = 3,69, where 1,234 x 3 would round to 3,70.
  for (const char* t : {"110,00", "210,00", "1,23", "3,69", "150,00", "7,50", "5,00"})
    EXPECT_TRUE(Achar(w, 1, QLatin1String(t))) << t;
  // A zero ICMS rate leaves its cell blank.
  EXPECT_FALSE(Achar(w, 1, QStringLiteral("0")));
}

TEST_F(NotaFiscal, ProdutosEServicosNoSimplesComABandaDoLayout) {
  Simples();
  Layout("ImprimeServico='T'");
  Itens(25);
  Servicos(1, 80);
  TQrNotaFiscalServico nota;
  nota.QrAliqIss = QStringLiteral("5,00");
  ASSERT_TRUE(nota.Monta());
  const auto w = Imprimir(nota, QStringLiteral("simples"));
  // Page 1: ten totals, the ISS box and the 20 ICMS rates; page 2 keeps the
  // 20 markers and the tax totals and ISS rate, base and tax masked.
  EXPECT_EQ(Mascaras(w, 1), 10 + 4 + 20);
  // Page 2 has five products but still 20 markers, because its empty lines are marked too. Of the
  // ISS box, only the services total stays readable.
  EXPECT_EQ(Mascaras(w, 2), 5 + 3 + 20);
  EXPECT_EQ(Contar(w, 2, QStringLiteral("12")), 0);
  EXPECT_EQ(Contar(w, 2, QStringLiteral("1.010,00")), 1);
  EXPECT_EQ(Contar(w, 2, QStringLiteral("1.001,00")), 0);
  EXPECT_EQ(Contar(w, 2, QStringLiteral("80,00")), 1);  // the services total
  // The service line at the layout's place in the band above the footer.
  const TLayoutNotaFiscal& l = nota.Layout;
  // The service is looked for on page 1: this form fills services from the first page on, while
  // the products form keeps them for the last.
  const PalavraPdf* s = Achar(w, 1, QStringLiteral("S1"));
  ASSERT_TRUE(s);
  // The position is worked out as in the products form: sheet height less the footer and the band,
  // plus the field's top.
  const int topo = 1123 - l.Inteiro(QStringLiteral("RodapeTam")) - l.Inteiro(QStringLiteral("ServicoTam")) +
                   l.Inteiro(QStringLiteral("CodSer1Top"));
  EXPECT_NEAR(s->x0, l.Inteiro(QStringLiteral("CodSer1Left")) * kPt, 1.0);
  EXPECT_GE(s->y0, topo * kPt - 1);
  EXPECT_LE(s->y1, (topo + 14) * kPt + 1);
}

// Monta empties the work tables once it has paginated them, so it must find out that the layout
// cannot be read before that. The three items still in `detalhe` show that it stopped in time,
// with a message and a false result.
TEST_F(NotaFiscal, LayoutIlegivelAvisadoAntesDeGravarAPaginacao) {
  Itens(3);
  Executar(Proceda->VarnelLocal, "drop table confignf");
  TQrNotaFiscalServico nota;
  EXPECT_FALSE(nota.Monta());
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("nota fiscal")));
  EXPECT_EQ(Valor1(Proceda->Tmp, "select count(*) from detalhe"), QStringLiteral("3"));
}

}  // namespace
