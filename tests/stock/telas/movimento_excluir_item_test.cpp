// Lines of a sale handled on the movement form as a person does, keys sent
// to the focused control: two lines typed, a saved line's product changed
// (refused), one line removed from the item grid with Alt+E (the document
// stays), and the history view refusing changes. The screen after the
// removal is docs/movimento-excluir-item.png (saved when VARNEL_CAPTURA
// names a folder).
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "stock/telas/teclado_movimento_teste.h"
#include "stock/telas/grade_documentos.h"

namespace {

class ExclusaoPeloTeclado : public MovimentoPeloTeclado {
protected:
  // A new line by its code and quantity, saved with Enter on the price.
  void LinhaPorTeclas(const QString& codigo, const QString& qtde) {
    janela->BtIncluirItem->setFocus();
    Tecla(Qt::Key_Space, {}, " ");
    ASSERT_EQ(Focado(), "EdCodigo") << Roteiro.Textos().toStdString();
    Digitar(codigo);
    Enter();
    ASSERT_EQ(Focado(), "EdUnidade") << Roteiro.Textos().toStdString();
    Enter();
    Digitar(qtde);
    Enter();
    Enter();
    Enter();
    ASSERT_EQ(Focado(), "EdPreco");
    Enter();
    ASSERT_FALSE(janela->Arq->ItemEditando) << Roteiro.Textos().toStdString();
  }
};

TEST_F(ExclusaoPeloTeclado, UmaLinhaSaiPelaGradeDeItens) {
  ProdutoCom("A", "saldo=10,precovenda=10");
  ProdutoCom("B", "saldo=10,precovenda=5");
  Rede("insert into cliente (fantasia,estado) values ('MARIA','PARANA')");
  Direitos({"VendaIncluir", "vendaalterar", "VendaValor", "VendaMudaAntigo", "VendaExcluir", "MovimentoExcluirItem"});
  for (const QSize tamanho : {QSize(1366, 768), QSize(1024, 768)}) {
    SCOPED_TRACE(tamanho.width());
    delete janela;
    janela = new TEstoqueSaida;
    janela->resize(tamanho);
    janela->show();
    janela->EscolherTipo("Venda");
    janela->DbgVenda->setFocus();
    Tecla(Qt::Key_Insert);
    ASSERT_EQ(Focado(), "EdCliente");
    Digitar("MARIA");
    Enter();
    LinhaPorTeclas("a", "2");
    LinhaPorTeclas("b", "1");
    janela->DbgVendaDetalhe->setFocus();
    Tecla(Qt::Key_S, Qt::AltModifier);
    ASSERT_FALSE(janela->Arq->Inserindo || janela->Arq->Editando) << Roteiro.Textos().toStdString();
    const qint64 documento = janela->Arq->Venda.Recno;
    ASSERT_EQ(janela->DbgVendaDetalhe->rowCount(), 2);

    // The product of a saved line is not changed: the line and both balances stay.
    const double saldoA = Saldo("A"), saldoB = Saldo("B");
    janela->DbgVendaDetalhe->setCurrentCell(0, 0);
    Tecla(Qt::Key_F2);
    ASSERT_TRUE(janela->Arq->ItemEditando);
    janela->EdCodigo->setFocus();
    janela->EdCodigo->selectAll();
    Digitar("b");
    Enter();
    EXPECT_FALSE(janela->Arq->ItemEditando);
    EXPECT_TRUE(Roteiro.Mostrou("não é possível alterar um ítem já digitado")) << Roteiro.Textos().toStdString();
    EXPECT_DOUBLE_EQ(Saldo("A"), saldoA);
    EXPECT_DOUBLE_EQ(Saldo("B"), saldoB);

    // Alt+E on the item grid removes the current line, never the document.
    janela->DbgVendaDetalhe->setFocus();
    janela->DbgVendaDetalhe->setCurrentCell(0, 0);
    Tecla(Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(janela->DbgVendaDetalhe->rowCount(), 1) << Roteiro.Textos().toStdString();
    EXPECT_DOUBLE_EQ(Saldo("A"), saldoA + 2);
    EXPECT_EQ(ValorRede("select count(*) from venda where recno=" + QString::number(documento)), "1");
    EXPECT_DOUBLE_EQ(NumeroRede("select total from venda where recno=" + QString::number(documento)), 5);
    EXPECT_EQ(janela->TotalGeral->text(), "5,00");
    EXPECT_EQ(janela->DbgVenda->texto(0, janela->ColunaDoCampo("total")), "5,00");
    for (QWidget* w : std::initializer_list<QWidget*>{janela->DbgVendaDetalhe, janela->TotalGeral, janela->BtGravarItem})
      EXPECT_FALSE(w->visibleRegion().isEmpty()) << w->objectName().toStdString();
    if (tamanho.width() == 1366) Fotografar("movimento-excluir-item.png");
  }
}

TEST_F(ExclusaoPeloTeclado, HistoricoRecusaLinhas) {
  ProdutoCom("A", "saldo=10,precovenda=10");
  Direitos({"VendaIncluir", "vendaalterar", "VendaExcluir", "MovimentoExcluirItem"});
  Rede("create table movihst like venda");
  Rede("create table dethst like vendadet");
  Rede("insert into movihst (empresa,numero,maquina,tipo,cliente,total,nf,data) values ('LOJA','VN-00000007/20','01',"
       "'1','MARIA',20,'','" + QDate::currentDate().toString(Qt::ISODate) + "')");
  Rede("insert into dethst (empresa,numero,tipo,codigo,descricao,unidade,qtde,precovenda,total) values "
       "('LOJA','VN-00000007/20','1','A','PRODUTO A','UN',2,10,20)");
  Rede("update dethst set maquina='01'");
  Rede("update movihst set vendedor='ANA',operador='ANA'");
  janela = new TEstoqueSaida;
  janela->resize(1024, 768);
  janela->show();
  janela->EscolherTipo("Venda");
  janela->HistoricoClick();
  ASSERT_TRUE(janela->HistoricoVisivel());
  ASSERT_TRUE(janela->SelecionarDocumento(0)) << Roteiro.Textos().toStdString();
  ASSERT_EQ(janela->DbgVendaDetalhe->rowCount(), 1);
  janela->DbgVendaDetalhe->setFocus();
  janela->DbgVendaDetalhe->setCurrentCell(0, 0);
  // The delete button stands still in the history; the removal itself is refused.
  Tecla(Qt::Key_E, Qt::AltModifier);
  EXPECT_FALSE(janela->ExcluirItemClick());
  EXPECT_TRUE(Roteiro.Mostrou("ANA não é permitido excluir histórico !!!")) << Roteiro.Textos().toStdString();
  // A changed line is refused and nothing is written.
  Tecla(Qt::Key_F2);
  ASSERT_TRUE(janela->Arq->ItemEditando) << Roteiro.Textos().toStdString();
  janela->EdQtde->setText("5");
  EXPECT_FALSE(janela->GravarItemClick());
  EXPECT_TRUE(Roteiro.Mostrou("Não é Permitido alterar Histórico !!!"));
  EXPECT_FALSE(janela->Arq->ItemEditando);
  EXPECT_EQ(ValorRede("select count(*) from dethst where qtde=2"), "1");
  EXPECT_DOUBLE_EQ(Saldo("A"), 10);
}

}  // namespace
