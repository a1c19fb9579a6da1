// What the register editor's "&Preview" prints beyond a plain listing: the
// kit lines with their prices, the dismissals on the landscape listing with
// the count and sum of the rows filtered (read back from the PDF), and the
// print-kind panel of the restaurant's recipes, one product or all.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QStackedWidget>
#include <QToolButton>

#include "platform/impressora_desenho.h"
#include "platform/impressora_relatorio.h"
#include "platform/impressora_sistema.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/telas/pre_imprime_novo.h"
#include "reports/generico01.h"
#include "tabelas/telas/editor_teste.h"
#include "tabelas/telas/impressao_intervencao.h"
#include "tabelas/telas/papel_timbrado.h"

namespace {

// Fixture that captures reports instead of reading a preview by eye. The hook set in SetUp counts
// each report handed to it and, when LerPdf is on, prints that report to a PDF whose text lands in
// Texto. A test therefore turns LerPdf on before it triggers the print, then checks Mostrados,
// Texto and the rows left in the work table.
class ImpressaoTabelas : public TesteEditorTabelas {
protected:
  void SetUp() override {
    TesteEditorTabelas::SetUp();
    // The hook holds this fixture's address, so it may not outlive the test; TearDown empties it
    // for that reason.
    RelatorioMostrado() = [this](TRelatorio& r) {
      ++Mostrados;
      if (LerPdf) Texto = TextoPdf(r);
    };
  }
  void TearDown() override {
    // The hook goes first, so nothing torn down below can still call into the fixture. The preview
    // window, if one is left, is deleted while the base fixture is still up, and the base's own
    // TearDown runs last.
    RelatorioMostrado() = nullptr;
    if (PreImprimeNovo) delete PreImprimeNovo.data();
    FocoAposImpressao = nullptr;
    TesteEditorTabelas::TearDown();
  }
  // The print work table's rows, columns joined by "|".
  QStringList ImpTab(const QString& colunas) {
    // The work table is read through the Tmp connection, while the tests' other queries use
    // VarnelRede. In concat_ws a null column vanishes together with its separator, but an empty
    // string keeps its place: "K2|XX||1.0000" shows an empty description, where a null one would
    // give "K2|XX|1.0000".
    TConsulta q(&Proceda->Tmp);
    q.SetSQL("select concat_ws('|'," + colunas + ") from imptab order by recno");
    q.Open();
    QStringList l;
    for (q.First(); !q.Eof(); q.Next()) l << q.Fields(0).AsString();
    return l;
  }
  // Prints the report into a PDF in the test's folder and returns what pdftotext writes to
  // standard output ("-"); "-layout" keeps the columns side by side. The tool ends each page with
  // a form feed, so counting '\f' in the result counts pages. The checks are EXPECT because ASSERT
  // cannot be used in a function that returns a value; without pdftotext installed the wait fails
  // and the text is empty.
  QString TextoPdf(TRelatorio& r) {
    SistemaImpressao::DefinirPasta(Pasta());
    // One fixed name: a later report in the same test overwrites the earlier PDF.
    const QString pdf = Pasta() + QStringLiteral("/lista.pdf");
    ImpressoraDesenho().SaidaPdf(pdf);
    EXPECT_TRUE(r.Print()) << ImpressoraDesenho().UltimoErro().toStdString();
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    ImpressoraDesenho().Reiniciar();
    return QString::fromUtf8(p.readAllStandardOutput());
  }
  // Runs on through the whole test and is not set back between prints.
  int Mostrados = 0;
  bool LerPdf = false;
  // Text of the last report read. With LerPdf off a new report leaves the old text here, so check
  // it only after a print made with LerPdf on.
  QString Texto;
};

TEST_F(ImpressaoTabelas, KitComOPrecoDoTipoDoProduto) {
  TGenericoDb db;
  db.CriaKit();
  db.CriaEstoque();
  Sql("insert into estoque (empresa,codigo,descricao,unidade,precovenda,precorevenda) values "
      "('LOJA','P1','PAO FRANCES','UN',10,8.5)",
      Nome());
  // Three price cases. The first line has value 0 and price kind "3 - Revenda", so it takes the
  // product's resale price, 8.5, and not the sale price, 10. The second has its own value, 12.5,
  // which wins over the product's. The third names a product that is not in stock, so its
  // description is empty and its price 0.
  Sql("insert into kit (kitcodigo,codigoproduto,kitqtde,tipopreco,descricao,valor,empresa) values "
      "('K1','P1',2,'3 - Revenda','CESTA',0,'LOJA'),('K1','P1',1,'3 - Revenda','CESTA',12.5,'LOJA'),"
      "('K2','XX',1,'1','SEM PRODUTO',0,'LOJA')",
      Nome());
  Proceda->ListaDireitos = {"imprimirkit"};
  TTabelasAdmin* t = AbrirEntrada("EditarKit");
  ASSERT_EQ(t->Linhas(), 3);
  LerPdf = true;
  t->ImprimirClick();
  EXPECT_EQ(Mostrados, 1) << Roteiro.Textos().toStdString();
  // The product kits' columns, in kit order.
  for (const char* trecho : {"Kit Código", "Código Produto", "Descrição do Produto", "Nome do Kit", "Valor", "12,50"})
    EXPECT_TRUE(Texto.contains(QString::fromUtf8(trecho))) << trecho << "\n" << Texto.toStdString();
  EXPECT_LT(Texto.indexOf("CESTA"), Texto.indexOf("SEM PRODUTO"));
  EXPECT_EQ(ImpTab("custosecundario1,custosecundario2,varstring1,vardouble1,varstring2,vardouble2").join('\n').toStdString(),
            "K1|P1|PAO FRANCES|2.0000|CESTA|8.5000\n"
            "K1|P1|PAO FRANCES|1.0000|CESTA|12.5000\n"
            "K2|XX||1.0000|SEM PRODUTO|0.0000");
}

TEST_F(ImpressaoTabelas, HomologacoesFiltradasComQuantidadeETotal) {
  TGenericoDb().CriaSindicatoHomologacao();
  // Two rows belong to CENTRO and add up to 1000 + 234,50 = 1.234,50. The NORTE row, worth 99, is
  // there to spoil both count and sum if the filter were not applied to the print.
  Sql("insert into sindicatohomologacao (sede,trabalhador,empresa,data,valor,observacao) values "
      "('CENTRO','ANA PAULA','ACME','2026-12-01',1000,'acordo'),('CENTRO','JOAO','ACME','2026-12-02',234.5,''),"
      "('NORTE','PEDRO','BETA','2026-12-01',99,'')",
      Nome());
  Proceda->ListaDireitos = {"sindicatohomologacaoimprimir"};
  TTabelasAdmin* t = AbrirEntrada("EditarSindicatoHomologacao");
  t->FiltroClick();
  // Part of the name is enough: "CENT" finds both CENTRO rows.
  t->PgFiltro->currentWidget()->findChild<QLineEdit*>("FtHomologacaoSede")->setText("CENT");
  t->SigaFiltrarClick();
  ASSERT_EQ(t->Linhas(), 2);
  LerPdf = true;
  t->ImprimirClick();
  ASSERT_EQ(Mostrados, 1);
  EXPECT_TRUE(Texto.contains("Qtde= 2 Total = 1.234,50")) << Texto.toStdString();
  EXPECT_TRUE(Texto.contains("ANA PAULA")) << Texto.toStdString();
  EXPECT_FALSE(Texto.contains("PEDRO"));
  EXPECT_TRUE(Texto.contains("acordo"));
}

TEST_F(ImpressaoTabelas, ReceitaUnicaDoTerceiroProdutoPeloPainel) {
  TGenericoDb db;
  db.CriaKitPrima();
  db.CriaEstoque();
  for (int p = 1; p <= 5; ++p) {
    Sql(QStringLiteral("insert into estoque (empresa,codigo,descricao,unidade) values ('LOJA','P%1','PRATO %1','UN'),"
                       "('LOJA','C%1','INSUMO %1','KG')")
            .arg(p),
        Nome());
    // Each product gets two rows, one with an ingredient and one with an empty code. The grid
    // still shows five lines, one per product, and the printed recipe holds the ingredient row
    // alone.
    Sql(QStringLiteral("insert into kitprima (empresa,codigoproduto,codigo,qtde,empresabaixa,precocusto,perdapercentual) "
                       "values ('LOJA','P%1','C%1',0.25,'LOJA',4,5),('LOJA','P%1','',1,'LOJA',0,0)")
            .arg(p),
        Nome());
  }
  Proceda->ListaDireitos = {"receitaimprimir"};
  TTabelasAdmin* t = AbrirEntrada("EditarKitPrima", QStringLiteral("Melvora"));
  ASSERT_EQ(t->Linhas(), 5);
  // Rows count from zero, so this is the third product, P3.
  t->Consulta()->IrPara(2);
  // The Print button only opens the kinds.
  t->ImprimirClick();
  ASSERT_TRUE(t->PnImprimir->isVisible());
  EXPECT_EQ(Mostrados, 0);
  ASSERT_EQ(t->CbTipoListagem->currentItem()->text(), "Receita única");
  // The product's sale price beside the recipe's cost.
  Sql("update estoque set precovenda=10 where codigo='P3'", Nome());
  LerPdf = true;
  t->SigaImprimirClick();
  // The second print is checked through the work table only, so no PDF is needed for it.
  LerPdf = false;
  EXPECT_EQ(Mostrados, 1);
  for (const char* trecho : {"Produto :P3 PRATO 3", "Custo Total =4,00", "Venda R$ 10,00", "Lucro R$ 6,00", "INSUMO 3"})
    EXPECT_TRUE(Texto.contains(QString::fromUtf8(trecho))) << trecho << "\n" << Texto.toStdString();
  EXPECT_EQ(ImpTab("custosecundario2,varstring1,custosecundario3,custosecundario4,varstring2,vardouble1,vardouble2,"
                   "vardouble3")
                .join('\n')
                .toStdString(),
            "P3|PRATO 3|C3|LOJA|INSUMO 3|0.2500|4.0000|5.0000");
  EXPECT_EQ(t->Grid1->currentIndex().row(), 2);
  EXPECT_TRUE(t->PnImprimir->isVisible());
  // Every product's recipe.
  t->CbTipoListagem->setCurrentRow(1);
  t->SigaImprimirClick();
  // C3 appears once and in its place, so the work table was emptied of the first print's row
  // before this one. The grid also stays on the third product, though all five were printed.
  EXPECT_EQ(ImpTab("custosecundario3").join(',').toStdString(), "C1,C2,C3,C4,C5");
  EXPECT_EQ(t->Grid1->currentIndex().row(), 2);
}

// The letterhead of a DSST record carries its second text page; a kind the
// table does not print leaves the panel as it was.
TEST_F(ImpressaoTabelas, PapelTimbradoDaDsstComASegundaPagina) {
  TGenericoDb db;
  db.CriaSindicatoDsst();
  db.CriaConfigKelvar();
  // The two texts differ so that the sheet shows which one it took: "texto" must be printed and
  // "oficio" must not.
  Sql("insert into sindicatodsst (sede,trabalhador,oficio,texto) values ('CENTRO','ANA','OFICIO PRIMEIRO',"
      "'Laudo da visita ao canteiro')",
      Nome());
  Proceda->ListaDireitos = {"sindicatodsstimprimir"};
  TTabelasAdmin* t = AbrirEntrada("EditarSindicatoDsst");
  ASSERT_EQ(t->Linhas(), 1);
  t->ImprimirClick();
  ASSERT_TRUE(t->PnImprimir->isVisible());
  // Items are picked by their exact label; first() needs a match, so a renamed kind breaks the
  // test here.
  t->CbTipoListagem->setCurrentItem(t->CbTipoListagem->findItems("Listagem Analítico", Qt::MatchExactly).first());
  t->SigaImprimirClick();
  EXPECT_EQ(Mostrados, 0);
  LerPdf = true;
  t->CbTipoListagem->setCurrentItem(
      t->CbTipoListagem->findItems("Papel Timbrado (1 folha)", Qt::MatchExactly).first());
  t->SigaImprimirClick();
  ASSERT_EQ(Mostrados, 1);
  EXPECT_TRUE(Texto.contains("Laudo da visita ao canteiro")) << Texto.toStdString();
  EXPECT_FALSE(Texto.contains("OFICIO PRIMEIRO"));
  EXPECT_TRUE(t->PnImprimir->isVisible());
}

// The fiscal totals: titles from the Sintegra page, and the net total of
// the rows under the filter in force, summed by the server; the grid is on
// its first row after the preview.
TEST_F(ImpressaoTabelas, Sint60ALiquidoDoFiltro) {
  TGenericoDb db;
  db.CriaSint60A();
  // The B2 row also falls in January, so the company alone keeps it out. With it the net total
  // would be 1.385,04 + (9.999,00 - 1,00 - 1,00) = 11.382,04, the figure that must not appear
  // below.
  Sql("insert into sint60a (empresa,emissao,vendabruta,impdesconto,impcancelamento,imp17,impsubs) values "
      "('A1','2024-01-02',1000.10,10.05,5.00,100,1),('A1','2024-01-03',500.00,0,100.01,50,2),"
      "('B2','2024-01-04',9999.00,1.00,1.00,10,3)",
      Nome());
  Proceda->Decimais.Text = "2";
  TTabelasAdmin* t = AbrirEntrada("EditarSint60A");
  ASSERT_EQ(t->Linhas(), 3);
  t->FiltroClick();
  QWidget* pagina = t->PgFiltro->currentWidget();
  ASSERT_NE(pagina, nullptr);
  pagina->findChild<QLineEdit*>("EdEmpresa")->setText("A1");
  pagina->findChild<QLineEdit*>("EdInicio")->setText("01/01/2024");
  pagina->findChild<QLineEdit*>("EdFim")->setText("31/01/2024");
  t->SigaFiltrarClick();
  ASSERT_EQ(t->Linhas(), 2) << FiltroTabela.toStdString();
  // Leaves the first row on purpose, so that finding the grid on row 0 after the preview proves it
  // was moved there. With no current column (-1) column 0 is used.
  t->Grid1->setCurrentCell(1, t->Grid1->currentColumn() < 0 ? 0 : t->Grid1->currentColumn());
  LerPdf = true;
  // (The entry offers no "&Preview"; the listing is the fiscal menu's.)
  TConsulta dados(&Proceda->VarnelRede);
  // A second query over the statement the grid has open, so the listing covers the same filtered
  // rows.
  dados.SetSQL(t->Consulta()->SqlAberto());
  dados.Open();
  t->ImpressaoGenerica("Sint60A", dados);
  ASSERT_EQ(Mostrados, 1) << Roteiro.Textos().toStdString();
  // (1000,10 + 500,00 − 10,05) − (5,00 + 100,01)
  for (const char* trecho : {"Arquivo Sintegra Tipo 60 A", "A1", "Período de 01/01/2024 até 31/01/2024", "Líquido",
                             "1.385,04", "Total...:"})
    EXPECT_TRUE(Texto.contains(QString::fromUtf8(trecho))) << trecho << "\n" << Texto.toStdString();
  EXPECT_FALSE(Texto.contains("11.382,04"));
  EXPECT_EQ(t->Grid1->currentRow(), 0);
  // The gross total stands 5 pixels left of its column.
  ASSERT_TRUE(Generico01 && Generico01->Somas.size() >= 3);
  EXPECT_EQ(Generico01->Somas[2].Campo, "VendaBruta");
  EXPECT_EQ(Generico01->Somas[2].Deslocamento, -5);
}

// The intervention certificate with the longest values its columns take:
// the printer's owner by its trade name, the printer by its serial, every
// counter before and after, the seals, the dates and the technician's
// identity from his employee record.
TEST_F(ImpressaoTabelas, AtestadoDeIntervencao) {
  TGenericoDb db;
  db.CriaIntervencao();
  db.CriaCliente();
  db.CriaVeiculos();
  db.CriaVendedor();
  // The owner, the printer and the technician are joined by value: "PADARIA" is the client's trade
  // name, the plate is the vehicle's, the name is the employee's. The version is left empty here,
  // and "01.00.02" comes from the vehicle's row. The apostrophe in the technician's name, doubled
  // only for SQL, also tests the search by name.
  Sql("insert into intervencao (numero,cliente,placa,tipoequipamento,epromversao,eprometiqueta,motivo,coo1,coo2,cro1,"
      "cro2,crz1,crz2,nf1,nf2,gt1,gt2,bruta1,bruta2,cancelamento1,desconto2,iss1,isstrib,triba1,triba2,triba3,tribg1,"
      "tribg3,numero1,numero6,cor1,cor6,local,datainicio,datafim,tecnico) values "
      "('77777777777777777777','PADARIA','BE0123456789','ECF-IF','','ETQ-9','Troca da placa fiscal',"
      "'00000000000000012345','00000000000000012399','998','999','1234','1235','000123','000124',"
      "999999999999.99,123456789012.34,1234.5,0.05,12.34,0.5,77.7,5,'18,00',123456.78,123.45,'25,00',987654321.09,"
      "'LACRE-00000000000001','LACRE-00000000000006','VERMELHO','AZUL ESCURO','OFICINA DO CENTRO DE SERVICOS AUTORIZ',"
      "'2024-02-29','2024-03-01','JOSÉ DA SILVA D''ÁVILA')",
      Nome());
  Sql("insert into vendedor (nome,identidade) values ('JOSÉ DA SILVA D''ÁVILA','12.345.678-9X')", Nome());
  Sql("insert into cliente (fantasia,nome,cgc,endereco,bairro,cidade) values "
      "('PADARIA','PANIFICADORA BOA VISTA LTDA','12.345.678/0001-90','RUA A 10','CENTRO','CAMPINAS')",
      Nome());
  Sql("insert into veiculos (placa,modelo,marca,ano,cor,chassi) values ('BE0123456789','MP-4000','BEMATECH','01.00.02',"
      "'PRETA','CH-1')",
      Nome());
  Proceda->ListaDireitos = {"intervencaoimprimir"};
  TTabelasAdmin* t = AbrirEntrada("EditarIntervencao");
  ASSERT_EQ(t->Linhas(), 1);
  LerPdf = true;
  t->ImprimirClick();
  ASSERT_EQ(Mostrados, 1);
  for (const char* trecho :
       {"Atestado de Intervenção Técnica", "N.: 77777777777777777777", "PANIFICADORA BOA VISTA LTDA",
        "12.345.678/0001-90", "RUA A 10 CENTRO", "CAMPINAS", "ECF-IF", "BE0123456789", "MP-4000", "BEMATECH",
        "01.00.02", "ETQ-9", "Troca da placa fiscal", "Antes da Intervenção", "00000000000000012345",
        "00000000000000012399", "999.999.999.999,99", "123.456.789.012,34", "1.234,50", "Totalizador ISSQN 5,00%",
        "77,70", "Totalizador Tributado a 18,00%", "123.456,78", "123,45", "Totalizador Tributado a 25,00%",
        "987.654.321,09", "LACRE-00000000000001", "LACRE-00000000000006", "VERMELHO", "AZUL ESCURO",
        "OFICINA DO CENTRO DE SERVICOS AUTORIZ", "29/02/2024", "01/03/2024", "JOSÉ DA SILVA D'ÁVILA", "12.345.678-9X",
        "Responsável pelo Estabelecimento"})
    EXPECT_TRUE(Texto.contains(QString::fromUtf8(trecho))) << trecho << "\n" << Texto.toStdString();
  EXPECT_EQ(Texto.count('\f'), 1) << Texto.toStdString();

  // A technician with no employee record: the identity stays empty.
  Sql("update intervencao set tecnico='FULANO SEM CADASTRO'", Nome());
  TImpressaoIntervencao f;
  // Read directly, without printing, so the fields themselves can be checked. The record is still
  // found when the technician is not; only an unknown record number, as in the last call, returns
  // false.
  ASSERT_TRUE(f.LerIntervencao(Proceda->VarnelRede, V("select recno from intervencao")));
  EXPECT_EQ(f.Intervencao.value("tecnico"), "FULANO SEM CADASTRO");
  EXPECT_EQ(f.QrIdentidade, "");
  EXPECT_FALSE(f.LerIntervencao(Proceda->VarnelRede, "999"));
}

// The letterhead is one sheet whatever its text: the box keeps its size and
// what does not fit is left out.
TEST_F(ImpressaoTabelas, PapelTimbradoUmaFolha) {
  TPapelTimbrado papel;
  QPixmap figura(700, 200);
  figura.fill(Qt::darkBlue);
  papel.Topo = papel.Rodape = figura;
  QStringList linhas;
  for (int i = 1; i <= 400; ++i) linhas << QStringLiteral("Linha %1 do ofício com acentuação ÁÉÍÕÇ").arg(i);
  papel.RlTexto = linhas.join('\n');
  // The report is printed straight from the object, without the editor or the hook.
  const QString texto = TextoPdf(*papel.PrPapelTimbrado);
  EXPECT_EQ(texto.count('\f'), 1);
  EXPECT_TRUE(texto.contains("Linha 1 do ofício com acentuação ÁÉÍÕÇ")) << texto.toStdString();
  EXPECT_TRUE(texto.contains("Linha 40 do")) << texto.toStdString();
  EXPECT_FALSE(texto.contains("Linha 400 do"));
  // The sheet as it prints (docs/papel-timbrado.png).
  if (const QString pasta = qEnvironmentVariable("VARNEL_CAPTURA"); !pasta.isEmpty()) {
    QPixmap topo(700, 97), rodape(700, 97);
    topo.fill(QColor(20, 60, 130));
    rodape.fill(QColor(120, 120, 120));
    papel.Topo = topo;
    papel.Rodape = rodape;
    papel.RlTexto = "Ofício nº 12/2024\n\nSenhor Diretor,\n\nComunicamos a realização da assembleia geral da "
                    "categoria no dia 5 de janeiro de 2024, às 18h30, na sede do sindicato.\n\nAtenciosamente,";
    QImage folha(794, 1123, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the sheet is painted white before the report draws on
    // it.
    folha.fill(Qt::white);
    QPainter pintor(&folha);
    papel.PrPapelTimbrado->PintarFolha(pintor, 0);
    // Painting is ended before the image is saved.
    pintor.end();
    EXPECT_TRUE(folha.save(pasta + "/papel-timbrado.png"));
  }
}

}  // namespace
