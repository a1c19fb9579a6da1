// The product search window offscreen, typed key by key: the first display,
// the statement of an incremental search, the tax code column, the choice
// handed back and the price by payment method; its picture
// (docs/busca-produto.png, saved when VARNEL_CAPTURA names a folder).
#include "../caixa_teste.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "pos/telas/lista_produtos_caixa.h"

namespace {

class ListaProdutosTeste : public TesteCaixa {
protected:
  void Teclar(QWidget* alvo, const QString& texto) {
    for (QChar c : texto) {
      QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QCoreApplication::sendEvent(alvo, &k);
    }
  }
  void Tecla(QWidget* alvo, int tecla, const QString& texto = QString()) {
    QKeyEvent k(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
    QCoreApplication::sendEvent(alvo, &k);
  }
  // A mouse click on a column title of the grid.
  void ClicarTitulo(QTableWidget* grade, int coluna) {
    QHeaderView* h = grade->horizontalHeader();
    const QPointF ponto(h->sectionViewportPosition(coluna) + h->sectionSize(coluna) / 2, h->height() / 2);
    for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent m(tipo, ponto, h->viewport()->mapToGlobal(ponto), Qt::LeftButton,
                    tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(h->viewport(), &m);
    }
  }
  QStringList Codigos(const TListaProdutosCaixa& janela) {
    QStringList c;
    for (int l = 0; l < janela.DbgProduto->rowCount(); ++l) c << janela.DbgProduto->item(l, 0)->text();
    return c;
  }
};

TEST_F(ListaProdutosTeste, OrdemPeloTituloDetalhesGradeEFornecedor) {
  Local("delete from estoque");
  Local("insert into estoque (empresa,codigo,descricao,precovenda,saldo,tipoproduto,ativo,estoqueextra1,localizacao,"
        "embalagem,fornecedor,observacao,detalhada) values "
        "('','2','BANANA',3,1,'Produto','S','X1','A-01','CX 12','D''AVILA','frágil','banana prata'),"
        "('','1','CAJU',4,2,'Produto','S','','','','','',''),('','3','ABACATE',5,3,'Produto','S','','','','','','')");
  TListaProdutosCaixa janela;
  janela.resize(1366, 700);
  janela.Mostrar("", "Frente de Caixa", "", "", false);
  EXPECT_EQ(Codigos(janela), QStringList({"3", "2", "1"}));
  // Ordered by the description, the server walks the description index
  // and sorts nothing, also for the pages of a search.
  const auto semOrdenar = [this](const QString& sql) {
    TConsulta q(&Proceda->VarnelRede);
    q.SetSQL("explain " + sql);
    q.Open();
    return q.FieldByName("key").AsString() == "DescricaoEmp" &&
           !q.FieldByName("Extra").AsString().contains("filesort");
  };
  EXPECT_TRUE(semOrdenar(janela.SqlLido())) << janela.SqlLido().toStdString();
  janela.ComoFiltrar->setCurrentIndex(1);
  Teclar(janela.DescricaoProduto, "A");
  EXPECT_TRUE(janela.SqlLido().endsWith(" limit 0,50")) << janela.SqlLido().toStdString();
  EXPECT_TRUE(semOrdenar(janela.SqlLido())) << janela.SqlLido().toStdString();
  // A page reads the fields the list shows and uses, not every column of
  // the product (its pictures and long texts).
  EXPECT_TRUE(janela.SqlLido().startsWith("select codigo,codigofornecedor,unidade,descricao,saldo,")) << janela.SqlLido().toStdString();
  EXPECT_FALSE(janela.SqlLido().contains("*")) << janela.SqlLido().toStdString();

  // The details of the current product below the grid.
  janela.DbgProduto->setCurrentCell(1, 0);
  EXPECT_EQ(janela.EdExtra1->text(), "X1");
  EXPECT_EQ(janela.EdLocalizacao->text(), "A-01");
  EXPECT_EQ(janela.EdEmbalagem->text(), "CX 12");
  EXPECT_EQ(janela.EdFornecedorProduto->text(), "D'AVILA");
  EXPECT_EQ(janela.EdObservacao->text(), "frágil");
  EXPECT_EQ(janela.EdDetalhada->text(), "banana prata");

  // Tab in the grid goes along the row, from the sixth column back to the
  // description; in a search field it only brings the grid to its first
  // column.
  TFormProceda::FocaControle(janela.DbgProduto);
  janela.DbgProduto->setCurrentCell(1, 4);
  Tecla(janela.DbgProduto, Qt::Key_Tab);
  EXPECT_EQ(janela.DbgProduto->currentColumn(), 5);
  Tecla(janela.DbgProduto, Qt::Key_Tab);
  EXPECT_EQ(janela.focusWidget(), janela.DescricaoProduto);
  Tecla(janela.DescricaoProduto, Qt::Key_Tab);
  EXPECT_EQ(janela.DbgProduto->currentColumn(), 0);
  EXPECT_EQ(janela.focusWidget(), janela.DescricaoProduto);

  // The columns share the grid's width by their percentages.
  const int largura = janela.DbgProduto->viewport()->width();
  EXPECT_NEAR(janela.DbgProduto->columnWidth(3), largura * 35 / 100, 1);
  EXPECT_NEAR(janela.DbgProduto->columnWidth(0), largura * 11 / 100, 1);

  // A click on the code's title orders by the code, its title green; the
  // searches after it keep that order.
  ClicarTitulo(janela.DbgProduto, 0);
  EXPECT_EQ(janela.SqlAtual(), "select * from estoque where Ativo<>'N' and descricao like '%A%' order by codigo");
  EXPECT_EQ(Codigos(janela), QStringList({"1", "2", "3"}));
  EXPECT_EQ(janela.DbgProduto->horizontalHeaderItem(0)->background().color(), QColor(0x00, 0x80, 0x00));
  EXPECT_NE(janela.DbgProduto->horizontalHeaderItem(3)->background().color(), QColor(0x00, 0x80, 0x00));
  Teclar(janela.DescricaoProduto, "B");
  EXPECT_TRUE(janela.SqlAtual().endsWith("descricao like '%AB%' order by codigo")) << janela.SqlAtual().toStdString();
  ClicarTitulo(janela.DbgProduto, 4);  // the tax code is no column of the table
  EXPECT_TRUE(janela.SqlAtual().endsWith(" order by codigo"));

  // The size/colour balance of a product without grid movements.
  janela.DescricaoProduto->clear();
  Teclar(janela.DescricaoProduto, "N");
  ASSERT_EQ(Codigos(janela), QStringList({"2"}));
  janela.BtGrade->click();
  EXPECT_TRUE(Roteiro.Mensagens().back().Texto.startsWith("ANA, não movimentação de grade para (")) << Roteiro.Mensagens().back().Texto.toStdString();
  EXPECT_TRUE(Roteiro.Mensagens().back().Texto.contains(" - 2)"));

  // The supplier's title opens the supplier search into the field.
  const auto anterior = Vizinhos().PesquisaF3;
  ArgumentosPesquisaF3 pedido;
  Vizinhos().PesquisaF3 = [&pedido](const ArgumentosPesquisaF3& a) {
    pedido = a;
    if (a.Resultado) *a.Resultado = "D'AVILA";
  };
  janela.LbFornecedor->click();
  Vizinhos().PesquisaF3 = anterior;
  EXPECT_EQ(pedido.Tabela, "fornec");
  EXPECT_EQ(pedido.Titulo, "Relação de Fornecedores");
  EXPECT_EQ(janela.EdFornecedor->text(), "D'AVILA");

  // The help: the button's on the window, a right click on a control's.
  const auto ajudaAnterior = Vizinhos().MontaHelp;
  QStringList topicos;
  Vizinhos().MontaHelp = [&topicos](const QString& t) { topicos << t; };
  janela.BtBuscaProdutohelp->click();
  QMouseEvent direito(QEvent::MouseButtonPress, QPointF(3, 3), janela.BtGrade->mapToGlobal(QPointF(3, 3)),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
  QCoreApplication::sendEvent(janela.BtGrade, &direito);
  Vizinhos().MontaHelp = ajudaAnterior;
  EXPECT_EQ(topicos, QStringList({"TListaProdutosCaixa", "BtGrade"}));
  EXPECT_EQ(janela.BtGrade->toolTip(), "Mostra saldo da grade do produto");

  // A table without the description index is read all the same.
  Local("alter table estoque drop index DescricaoEmp");
  janela.EdFornecedor->clear();
  janela.EdFornecedorExit();
  ClicarTitulo(janela.DbgProduto, 3);
  janela.DescricaoProduto->clear();
  Teclar(janela.DescricaoProduto, "A");
  EXPECT_EQ(Codigos(janela), QStringList({"3", "2", "1"}));
  EXPECT_FALSE(janela.SqlLido().contains("force index")) << janela.SqlLido().toStdString();
}

TEST_F(ListaProdutosTeste, SaldoEmOutrasEmpresas) {
  Db->CriaTmpFimDia();
  Proceda->MultiEmpresa.Text = "S";
  Local("insert into estoque (empresa,codigo,descricao,precovenda,saldo,tipoproduto,ativo) values "
        "('LOJA 1','5','CANETA',2,3,'Produto','S'),('LOJA 2','5','CANETA',2,7,'Produto','S'),"
        "('LOJA 3','5','CANETA',2,0,'Produto','S'),('LOJA 1','6','LAPIS',1,3,'Produto','S')");
  EstoqueNegativo = false;
  const struct {
    const char* captura;
    const char* produto;
    int empresas;         // companies listed, -1 none (the message)
    const char* empresa;  // the company taken, "" none
  } casos[] = {{"", "5", 1, "LOJA 2"}, {"N", "5", 1, ""}, {"", "6", -1, ""}};
  for (const auto& c : casos) {
    Proceda->EmpresaCaptura.Text.clear();
    TListaProdutosCaixa janela;
    janela.Mostrar("LOJA 1", "Frente de Caixa", c.captura, "", false);
    for (int l = 0; l < janela.DbgProduto->rowCount(); ++l)
      if (janela.DbgProduto->item(l, 0)->text() == c.produto) janela.DbgProduto->setCurrentCell(l, 0);
    janela.BtBuscaProdutoCaptura->click();
    if (c.empresas < 0) {
      EXPECT_EQ(Roteiro.Mensagens().back().Texto,
                "ANA, O Código (LAPIS) não existe Disponível em outras Empresas !!! Tecle (Enter).");
      continue;
    }
    ASSERT_EQ(janela.DbgCaptura->rowCount(), c.empresas) << c.captura;
    Tecla(janela.DbgCaptura, Qt::Key_Return);
    EXPECT_EQ(Proceda->EmpresaCaptura.Text, c.empresa) << c.captura;
    EXPECT_EQ(janela.PnEscolha->isVisible(), QString(c.empresa) != "") << c.captura;
  }
  EstoqueNegativo = false;
}

TEST_F(ListaProdutosTeste, BuscaEscolhaEPreco) {
  Local("insert into estoque (empresa,codigo,descricao,precovenda,precorevenda,tipoproduto,tributaria,cobraricms,"
        "ativo) select '',lpad(seq,5,'0'),concat('ITEM ',seq),10,0,'Produto','01','T','S' from seq_1_to_60");
  Local("insert into estoque (empresa,codigo,descricao,precovenda,precorevenda,tipoproduto,tributaria,ativo) values "
        "('','12A','abc caderno',5,4,'Produto','01','S'),('','13','abc lapis',2,0,'Serviço','05','S'),"
        "('','99','abc velho',1,0,'Produto','01','N')");
  Local("update estoque set fornecedor='D''AVILA' where codigo='00007'");
  Local("update estoque set localizacao=concat('L',codigo)");
  Local("insert into tributo (codigo,icms,codigofiscal) values ('01',18,'')");
  Local("insert into tributo (codigo,icms,codigofiscal) values ('05',5,'')");
  Local("update formapag set percentualpreco=0");
  TListaProdutosCaixa janela;
  janela.resize(1366, 700);
  janela.Mostrar("", "Frente de Caixa", "", "tipoproduto<>'Patrimônio' and tipoproduto<>'Consumo'", false);
  // The first display: 50 products at most.
  EXPECT_EQ(janela.DbgProduto->rowCount(), 50);
  EXPECT_TRUE(janela.SqlAtual().endsWith(" limit 0,50")) << janela.SqlAtual().toStdString();
  const auto trib = [&janela](const QString& codigo) {
    for (int l = 0; l < janela.DbgProduto->rowCount(); ++l)
      if (janela.DbgProduto->item(l, 0)->text() == codigo) return janela.DbgProduto->item(l, 4)->text();
    return QString();
  };
  EXPECT_EQ(trib("00001"), "T 18");
  // The rows after the first page come as the grid goes down, none dropped.
  Teclar(janela.DescricaoProduto, "I");
  EXPECT_EQ(janela.DbgProduto->rowCount(), 50);
  janela.DbgProduto->setCurrentCell(49, 0);
  EXPECT_EQ(janela.DbgProduto->rowCount(), 60);
  // Each row's details below the grid, on the first page and the next.
  for (int linha : {0, 49, 50, 59}) {
    janela.DbgProduto->setCurrentCell(linha, 0);
    EXPECT_EQ(janela.EdLocalizacao->text(), "L" + janela.DbgProduto->item(linha, 0)->text()) << linha;
  }
  janela.DescricaoProduto->clear();

  // "começando com": each key searches with the fields typed so far.
  janela.CodProduto->setText("12");
  Teclar(janela.DescricaoProduto, "abc");
  EXPECT_EQ(janela.SqlAtual(), "select * from estoque where Ativo<>'N' and tipoproduto<>'Patrimônio' and "
                               "tipoproduto<>'Consumo' and descricao like 'abc%' and codigo like '12%' order by descricao");
  ASSERT_EQ(janela.DbgProduto->rowCount(), 1);
  janela.CodProduto->clear();
  Teclar(janela.DescricaoProduto, " ");
  Tecla(janela.DescricaoProduto, Qt::Key_Backspace);
  EXPECT_EQ(janela.DbgProduto->rowCount(), 2);  // the inactive one is never listed
  EXPECT_EQ(janela.DbgProduto->item(1, 4)->text(), "S 05");
  EXPECT_EQ(janela.DbgProduto->item(1, 3)->background().color(), QColor(0x8A, 0x8A, 0xFF));  // a service
  janela.grab().save(QString::fromLocal8Bit(qgetenv("VARNEL_CAPTURA")) + "/busca-produto.png");

  // A supplier narrows the searches that follow.
  janela.DescricaoProduto->clear();
  janela.EdFornecedor->setText("D'AV");
  janela.EdFornecedorExit();
  EXPECT_EQ(janela.SqlAtual(), "select * from estoque where Fornecedor like 'D''AV%' and Ativo<>'N' order by descricao");
  EXPECT_EQ(janela.DbgProduto->rowCount(), 1);
  janela.EdFornecedor->clear();
  janela.EdFornecedorExit();
  Teclar(janela.DescricaoProduto, "abc");

  // Enter on the grid: the confirmation, then the code handed back.
  janela.DbgProduto->setCurrentCell(0, 0);
  Tecla(janela.DbgProduto, Qt::Key_Return);
  EXPECT_TRUE(janela.PnEscolha->isVisible());
  janela.BtTransfere->click();
  EXPECT_EQ(Proceda->Produto.Text, "12A");
  janela.show();

  // Prices by payment method: "2" with no resale price takes the sale price.
  janela.PnPreco->setEnabled(true);
  janela.DbgProduto->setCurrentCell(1, 0);
  Tecla(janela.DbgProduto, Qt::Key_Return);
  ASSERT_TRUE(janela.PnPreco->isVisible());
  Tecla(janela.DbgPreco, 0, "2");
  EXPECT_EQ(Proceda->PrecoVenda.Text, "2,00");
  EXPECT_EQ(Proceda->FormaPagamento.Text, janela.DbgPreco->item(0, 0)->text());
}

}  // namespace
