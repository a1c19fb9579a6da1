// The stock adjustment window offscreen, driven by keys to the focused
// widget: typed rows with their refusals, scans, deleting and emptying with
// the staged grid rows, the grid window on saving a grid product's row,
// search, and the listings with their total.
#include "support/figuras_teste.h"
#include "../ajuste_teste.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include "printing/pre_impressao_relatorio.h"
#include "printing/pre_imprime.h"
#include "printing/regras/saida_relatorio.h"
#include "printing/telas/pre_imprime_novo.h"
#include "reports/generico01.h"
#include "shell/teclado_teste.h"
#include "stock/telas/estoque_ajuste.h"
#include "stock/telas/grade_lancamento.h"

namespace {

class EstoqueAjusteTela : public TesteAjuste {
protected:
  void SetUp() override {
    TesteAjuste::SetUp();
    modulo->CriaEmpresa();
    Rede("delete from empresa");
    Rede("insert into empresa (descricao) values ('LOJA'),('FILIAL')");
  }
  void TearDown() override {
    janela.reset();
    delete PreImprimeNovo.data();
    delete Generico01.data();
    TesteAjuste::TearDown();
  }
  // The window prepared and shown with the worksheet grid focused.
  TEstoqueAjuste& Abrir() {
    janela = std::make_unique<TEstoqueAjuste>();
    janela->Preparar();
    janela->resize(1024, 700);
    janela->show();
    janela->activateWindow();
    QApplication::setActiveWindow(janela.get());
    janela->DbgAjuste->setFocus();
    QCoreApplication::processEvents();
    return *janela;
  }
  QString Planilha() {
    return ValorLocal("select group_concat(concat_ws('|',codigo,cast(saldodesejado as signed),cast(saldoatual as signed),"
                      "cast(saldodiferenca as signed),valor) order by recno separator ' ; ') from ajuste");
  }
  QString Celula(int linha, int coluna) {
    QTableWidgetItem* i = janela->DbgAjuste->item(linha, coluna);
    return i ? i->text() : QString();
  }
  QStringList TextosListagem() {
    QStringList t;
    for (const auto& folha : Generico01->PrGenerico01->Paginas().Folhas)
      for (const auto& texto : LerConteudo(*folha).Textos) t << texto.Texto;
    return t;
  }
  std::unique_ptr<TEstoqueAjuste> janela;
};

TEST_F(EstoqueAjusteTela, LinhasDigitadasComSuasRecusas) {
  Produto("001", 10, 2.5, "F001");
  Produto("003", 4, 1, QString(), QString(), QStringLiteral("N"));
  TEstoqueAjuste& j = Abrir();
  EXPECT_EQ(j.CbEmpresa->currentText(), QStringLiteral("LOJA"));
  j.Incluir->click();
  ASSERT_EQ(NomeFocado(), QStringLiteral("DbgAjuste"));
  EXPECT_EQ(j.DbgAjuste->currentColumn(), 1);
  EXPECT_EQ(Celula(0, 0), QStringLiteral("1"));
  DigitarEnter(QStringLiteral("999"));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA código do produto não existe para Empresa [LOJA] !!!")));
  EXPECT_EQ(Celula(0, 1), QString());
  EXPECT_EQ(j.DbgAjuste->currentColumn(), 1);
  DigitarEnter(QStringLiteral("003"));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA código do produto está inativado, impossível fazer ajuste !!!")));
  EXPECT_EQ(Celula(0, 1), QString());
  DigitarEnter(QStringLiteral("001"));
  EXPECT_EQ(Celula(0, 2), QStringLiteral("PRODUTO 001"));
  EXPECT_EQ(Celula(0, 3), QStringLiteral("F001"));
  EXPECT_EQ(j.DbgAjuste->currentColumn(), 4);
  // The grey columns refuse typing.
  Tecla(Qt::Key_Right);
  DigitarEnter(QStringLiteral("4"));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA os Campos em Cinza não podem ser Alterados !!!")));
  EXPECT_EQ(ValorLocal("select count(*) from ajuste"), QStringLiteral("0"));
  Tecla(Qt::Key_Left);
  DigitarEnter(QStringLiteral("15.5"));
  EXPECT_EQ(Planilha(), QStringLiteral("001|16|10|6|13.7500"));
  // A new row waits on the code column; the same product is refused on save.
  EXPECT_EQ(j.DbgAjuste->rowCount(), 2);
  EXPECT_EQ(j.DbgAjuste->currentColumn(), 1);
  DigitarEnter(QStringLiteral("001"));
  DigitarEnter(QStringLiteral("3"));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, esse código já foi lançado verifique !!!")));
  EXPECT_EQ(ValorLocal("select count(*) from ajuste"), QStringLiteral("1"));
  // Up on the new row gives it up; the company is locked while rows exist.
  Tecla(Qt::Key_Up);
  EXPECT_EQ(j.DbgAjuste->rowCount(), 1);
  j.CbEmpresa->setCurrentText(QStringLiteral("FILIAL"));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("Não é Permitido alterar a empresa enquanto não for feita a conclusão do "
                                             "Ajuste para a empresa definida. !!!")));
  EXPECT_EQ(j.CbEmpresa->currentText(), QStringLiteral("LOJA"));
}

// The picture buttons light up under the mouse, one at a time.
TEST_F(EstoqueAjusteTela, FigurasSeguemOMouse) {
  TEstoqueAjuste& j = Abrir();
  ConfereFigurasSobOMouse(dynamic_cast<TBotaoImagem*>(j.Incluir), dynamic_cast<TBotaoImagem*>(j.Gravar));
}

TEST_F(EstoqueAjusteTela, SemEmpresaNaoIncluiTresLeiturasSomamTres) {
  Produto("001", 7, 2, "789001");
  TEstoqueAjuste& j = Abrir();
  j.CbEmpresa->setCurrentIndex(-1);
  j.Incluir->click();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, Você está usando o Sistema no Modo Multi-empresa portanto deve "
                                             "definir qual a Empresa que quer fazer Ajuste !!!")));
  EXPECT_EQ(NomeFocado(), QStringLiteral("CbEmpresa"));
  j.CbEmpresa->setCurrentText(QStringLiteral("LOJA"));
  j.Pg->setCurrentIndex(1);
  j.EdCodigo->setFocus();
  for (const char* lido : {"001", "789001", "001"}) DigitarEnter(QLatin1String(lido));
  EXPECT_EQ(Planilha(), QStringLiteral("001|10|7|3|6.0000"));
  EXPECT_EQ(j.DbgEspecial->rowCount(), 1);
  DigitarEnter(QStringLiteral("NADA"));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("Código não encontrado !!!")));
  EXPECT_EQ(NomeFocado(), QStringLiteral("EdCodigo"));
}

TEST_F(EstoqueAjusteTela, SemArquivoExcluirLevaSoAsLinhasDaGradeDoSeuProduto) {
  Local("insert into ajuste (recno,empresa,codigo,descricao) values (1,'LOJA','001','A'),(2,'LOJA','002','B')");
  Sql("insert into grademovimentoA1 (id_vendadet,id_grade,tipo,qtde) values ('001',1,'4',1),('002',2,'4',1)",
      Nome() + "tmp");
  TEstoqueAjuste& j = Abrir();
  // Without a count file nothing is imported.
  j.Importar->click();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA arquivo contagem.txt não foi encontrado na pasta ") + Pasta() +
                              QStringLiteral("/txt/contagem.txt não será possível fazer importação !!!")))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(j.DbgAjuste->rowCount(), 2);
  j.DbgAjuste->setCurrentCell(0, 1);
  Roteiro.Responder(QStringLiteral("SIM"));
  j.Excluir->click();
  EXPECT_EQ(ValorLocal("select group_concat(codigo) from ajuste"), QStringLiteral("002"));
  EXPECT_EQ(ValorTmp("select group_concat(id_vendadet) from grademovimentoA1"), QStringLiteral("002"));
  Roteiro.Responder(QStringLiteral("SIM"));
  j.Limpar->click();
  EXPECT_EQ(ValorLocal("select count(*) from ajuste"), QStringLiteral("0"));
  EXPECT_EQ(ValorTmp("select count(*) from grademovimentoA1"), QStringLiteral("0"));
  EXPECT_EQ(j.DbgAjuste->rowCount(), 0);
}

TEST_F(EstoqueAjusteTela, GradeAbreAoGravarMesmoSemDiferenca) {
  const QString produto = Produto("001", 4, 1);
  TesteAjuste::Celula(produto, 4);
  TEstoqueAjuste& j = Abrir();
  QString tipo, distribuir;
  bool abriu = false;
  QTimer vigia;
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    if (!GradeLancamento || !GradeLancamento->isVisible()) return;
    abriu = true;
    distribuir = GradeLancamento->EdtQtdeSolicitadaMovimento->text();
    GradeLancamento->BtSairClick();
  });
  vigia.start(10);
  j.Incluir->click();
  DigitarEnter(QStringLiteral("001"));
  DigitarEnter(QStringLiteral("4"));
  vigia.stop();
  EXPECT_TRUE(abriu);
  EXPECT_EQ(distribuir, QStringLiteral("0"));
  EXPECT_EQ(Planilha(), QStringLiteral("001|4|4|0|0.0000"));
}

TEST_F(EstoqueAjusteTela, BuscaEListagensComTotal) {
  Local("insert into ajuste (recno,empresa,codigo,descricao,saldodiferenca,valor) values "
        "(1,'LOJA','A','PRIMEIRO',2,4),(2,'LOJA','B','SEGUNDO',-1,-3),(3,'LOJA','C','TERCEIRO',5,10),"
        "(4,'LOJA','D','QUARTO',1,2)");
  TEstoqueAjuste& j = Abrir();
  j.Busca->click();
  ASSERT_TRUE(j.PnBusca->isVisible());
  EXPECT_EQ(NomeFocado(), QStringLiteral("BuscaCodigo"));
  Digitar(QStringLiteral("Z"));
  j.BuscaNumero->setFocus();
  Digitar(QStringLiteral("9"));
  EXPECT_EQ(j.BuscaCodigo->text(), QString());  // typing in one field empties the others
  j.BuscaSiga->click();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, número do ítem [9] não encontrado verifique !!!")));
  EXPECT_TRUE(j.PnBusca->isVisible());
  j.BuscaItemInicial->setFocus();
  Digitar(QStringLiteral("2"));
  j.BuscaItemFinal->setFocus();
  Digitar(QStringLiteral("3"));
  EXPECT_EQ(j.BuscaNumero->text(), QString());
  j.BuscaSiga->click();
  EXPECT_FALSE(j.PnBusca->isVisible());
  EXPECT_EQ(j.DbgAjuste->rowCount(), 2);
  j.Preview->click();
  EXPECT_EQ(NomeFocado(), QStringLiteral("CbTipoListagem"));
  j.CbTipoListagem->setCurrentText(QStringLiteral("Listagem de falta"));
  j.ImpressaoSiga->click();
  ASSERT_TRUE(Generico01);
  const QStringList t = TextosListagem();
  EXPECT_TRUE(t.contains(QStringLiteral("Ajuste de Estoque - Listagem de falta"))) << t.join('|').toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("TERCEIRO")));
  EXPECT_FALSE(t.contains(QStringLiteral("PRIMEIRO")));  // out of the range
  EXPECT_FALSE(t.contains(QStringLiteral("SEGUNDO")));   // not short
  EXPECT_TRUE(t.contains(QStringLiteral("Total...:")));
  EXPECT_TRUE(t.contains(QStringLiteral("10,00")));
}

}  // namespace
