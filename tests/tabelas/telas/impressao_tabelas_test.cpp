// What the register editor's "&Preview" prints beyond a plain listing: the
// kit lines with their prices, the dismissals on the landscape listing with
// the count and sum of the rows filtered (read back from the PDF), and the
// print-kind panel of the restaurant's recipes, one product or all.
#include <QFile>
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

namespace {

class ImpressaoTabelas : public TesteEditorTabelas {
protected:
  void SetUp() override {
    TesteEditorTabelas::SetUp();
    RelatorioMostrado() = [this](TRelatorio& r) {
      ++Mostrados;
      if (LerPdf) Texto = TextoPdf(r);
    };
  }
  void TearDown() override {
    RelatorioMostrado() = nullptr;
    if (PreImprimeNovo) delete PreImprimeNovo.data();
    FocoAposImpressao = nullptr;
    TesteEditorTabelas::TearDown();
  }
  // The print work table's rows, columns joined by "|".
  QStringList ImpTab(const QString& colunas) {
    TConsulta q(&Proceda->Tmp);
    q.SetSQL("select concat_ws('|'," + colunas + ") from imptab order by recno");
    q.Open();
    QStringList l;
    for (q.First(); !q.Eof(); q.Next()) l << q.Fields(0).AsString();
    return l;
  }
  QString TextoPdf(TRelatorio& r) {
    SistemaImpressao::DefinirPasta(Pasta());
    const QString pdf = Pasta() + QStringLiteral("/lista.pdf");
    ImpressoraDesenho().SaidaPdf(pdf);
    EXPECT_TRUE(r.Print()) << ImpressoraDesenho().UltimoErro().toStdString();
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    ImpressoraDesenho().Reiniciar();
    return QString::fromUtf8(p.readAllStandardOutput());
  }
  int Mostrados = 0;
  bool LerPdf = false;
  QString Texto;
};

TEST_F(ImpressaoTabelas, KitComOPrecoDoTipoDoProduto) {
  TGenericoDb db;
  db.CriaKit();
  db.CriaEstoque();
  Sql("insert into estoque (empresa,codigo,descricao,unidade,precovenda,precorevenda) values "
      "('LOJA','P1','PAO FRANCES','UN',10,8.5)",
      Nome());
  Sql("insert into kit (kitcodigo,codigoproduto,kitqtde,tipopreco,descricao,valor,empresa) values "
      "('K1','P1',2,'3 - Revenda','CESTA',0,'LOJA'),('K1','P1',1,'3 - Revenda','CESTA',12.5,'LOJA'),"
      "('K2','XX',1,'1','SEM PRODUTO',0,'LOJA')",
      Nome());
  Proceda->ListaDireitos = {"imprimirkit"};
  TTabelasAdmin* t = AbrirEntrada("EditarKit");
  ASSERT_EQ(t->Linhas(), 3);
  t->ImprimirClick();
  EXPECT_EQ(Mostrados, 1) << Roteiro.Textos().toStdString();
  EXPECT_EQ(ImpTab("custosecundario1,custosecundario2,varstring1,vardouble1,varstring2,vardouble2").join('\n').toStdString(),
            "K1|P1|PAO FRANCES|2.0000|CESTA|8.5000\n"
            "K1|P1|PAO FRANCES|1.0000|CESTA|12.5000\n"
            "K2|XX||1.0000|SEM PRODUTO|0.0000");
}

TEST_F(ImpressaoTabelas, HomologacoesFiltradasComQuantidadeETotal) {
  TGenericoDb().CriaSindicatoHomologacao();
  Sql("insert into sindicatohomologacao (sede,trabalhador,empresa,data,valor,observacao) values "
      "('CENTRO','ANA PAULA','ACME','2026-12-01',1000,'acordo'),('CENTRO','JOAO','ACME','2026-12-02',234.5,''),"
      "('NORTE','PEDRO','BETA','2026-12-01',99,'')",
      Nome());
  Proceda->ListaDireitos = {"sindicatohomologacaoimprimir"};
  TTabelasAdmin* t = AbrirEntrada("EditarSindicatoHomologacao");
  t->FiltroClick();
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
    Sql(QStringLiteral("insert into kitprima (empresa,codigoproduto,codigo,qtde,empresabaixa,precocusto,perdapercentual) "
                       "values ('LOJA','P%1','C%1',0.25,'LOJA',4,5),('LOJA','P%1','',1,'LOJA',0,0)")
            .arg(p),
        Nome());
  }
  Proceda->ListaDireitos = {"receitaimprimir"};
  TTabelasAdmin* t = AbrirEntrada("EditarKitPrima", QStringLiteral("Melvora"));
  ASSERT_EQ(t->Linhas(), 5);
  t->Consulta()->IrPara(2);
  // The Print button only opens the kinds.
  t->ImprimirClick();
  ASSERT_TRUE(t->PnImprimir->isVisible());
  EXPECT_EQ(Mostrados, 0);
  ASSERT_EQ(t->CbTipoListagem->currentItem()->text(), "Receita única");
  t->SigaImprimirClick();
  EXPECT_EQ(Mostrados, 1);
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
  EXPECT_EQ(ImpTab("custosecundario3").join(',').toStdString(), "C1,C2,C3,C4,C5");
  EXPECT_EQ(t->Grid1->currentIndex().row(), 2);
}

// The letterhead of a DSST record carries its second text page; a kind the
// table does not print leaves the panel as it was.
TEST_F(ImpressaoTabelas, PapelTimbradoDaDsstComASegundaPagina) {
  TGenericoDb db;
  db.CriaSindicatoDsst();
  db.CriaConfigKelvar();
  Sql("insert into sindicatodsst (sede,trabalhador,oficio,texto) values ('CENTRO','ANA','OFICIO PRIMEIRO',"
      "'Laudo da visita ao canteiro')",
      Nome());
  Proceda->ListaDireitos = {"sindicatodsstimprimir"};
  TTabelasAdmin* t = AbrirEntrada("EditarSindicatoDsst");
  ASSERT_EQ(t->Linhas(), 1);
  t->ImprimirClick();
  ASSERT_TRUE(t->PnImprimir->isVisible());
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

// The intervention certificate: the printer's owner by its trade name, the
// printer by its serial; a blank software version gives the printer's own.
TEST_F(ImpressaoTabelas, AtestadoDeIntervencao) {
  TGenericoDb db;
  db.CriaIntervencao();
  db.CriaCliente();
  db.CriaVeiculos();
  Sql("insert into intervencao (numero,cliente,placa,epromversao,eprometiqueta,motivo) values "
      "('77','PADARIA','BE0123456789','','ETQ-9','Troca da placa fiscal')",
      Nome());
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
  for (const char* trecho : {"Nº 77", "PANIFICADORA BOA VISTA LTDA", "12.345.678/0001-90", "RUA A 10 CENTRO", "CAMPINAS",
                             "BE0123456789", "MP-4000", "BEMATECH", "01.00.02", "ETQ-9", "Troca da placa fiscal"})
    EXPECT_TRUE(Texto.contains(QString::fromUtf8(trecho))) << trecho << "\n" << Texto.toStdString();
}

}  // namespace
