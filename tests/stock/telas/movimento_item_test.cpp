// A sale typed on the movement form as a person does, keys sent to the
// focused control: the customer, a product by its code, the quantity, a
// discount past the maximum with the supervisor's release, and the save. The
// screen with the line typed is docs/movimento-item.png (saved when
// VARNEL_CAPTURA names a folder).
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "stock/telas/teclado_movimento_teste.h"
#include "stock/telas/grade_documentos.h"

namespace {

class LinhaPeloTeclado : public MovimentoPeloTeclado {};

TEST_F(LinhaPeloTeclado, VendaComDescontoLiberado) {
  ProdutoCom("A", "saldo=10,precovenda=10");
  Rede("insert into cliente (fantasia,estado) values ('MARIA','PARANA')");
  DescontoMaximo = 10;
  Direitos({"VendaIncluir", "vendaalterar", "VendaValor", "VendaMudaAntigo"});
  for (const QSize tamanho : {QSize(1366, 768), QSize(1024, 768)}) {
    SCOPED_TRACE(tamanho.width());
    delete janela;
    janela = new TEstoqueSaida;
    janela->resize(tamanho);
    janela->show();
    janela->EscolherTipo("Venda");

    // Insert on the documents opens a new sale at its customer.
    janela->DbgVenda->setFocus();
    Tecla(Qt::Key_Insert);
    ASSERT_TRUE(janela->Arq->Inserindo) << Roteiro.Textos().toStdString();
    ASSERT_EQ(Focado(), "EdCliente");
    Digitar("MARIA");
    Enter();
    EXPECT_EQ(janela->Arq->Venda.Cliente, "MARIA");
    EXPECT_EQ(janela->Arq->EstadoParte, "PARANA");

    // A new line: the product by its code fills the line.
    janela->BtIncluirItem->setFocus();
    Tecla(Qt::Key_Space, {}, " ");
    ASSERT_TRUE(janela->Arq->ItemInserindo) << Roteiro.Textos().toStdString();
    ASSERT_EQ(Focado(), "EdCodigo");
    Digitar("a");
    Enter();
    ASSERT_EQ(Focado(), "EdUnidade") << Roteiro.Textos().toStdString();
    EXPECT_EQ(janela->EdDescricao->text(), "PRODUTO A");
    EXPECT_EQ(janela->EdPreco->text(), "10");
    Enter();
    ASSERT_EQ(Focado(), "EdQtde");
    Digitar("3");
    Enter();
    EXPECT_EQ(janela->EdTotalItem->text(), "30,00");
    ASSERT_EQ(Focado(), "EdDesconto");
    // 15 % past the maximum of 10 %: told, and released by the supervisor.
    Liberacoes.clear();
    Digitar("15");
    Enter();
    EXPECT_FALSE(Liberacoes.isEmpty());
    EXPECT_TRUE(Roteiro.Mostrou("Desconto superior ao Máximo permitido na configuração que é de (10,00 %)"));
    EXPECT_EQ(janela->EdVlDesconto->text(), "1,5");
    EXPECT_EQ(janela->EdTotalItem->text(), "25,50");
    ASSERT_EQ(Focado(), "EdVlDesconto");
    Enter();
    ASSERT_EQ(Focado(), "EdPreco");
    if (tamanho.width() == 1366) Fotografar("movimento-item.png");
    for (QWidget* w : std::initializer_list<QWidget*>{janela->EdTotalItem, janela->EdPreco, janela->EdDesconto,
                                                      janela->BtGravarItem})
      EXPECT_FALSE(w->visibleRegion().isEmpty()) << w->objectName().toStdString();
    // Enter on the price saves the line; Alt+S the sale.
    Enter();
    EXPECT_FALSE(janela->Arq->ItemEditando) << Roteiro.Textos().toStdString();
    janela->DbgVendaDetalhe->setFocus();
    Tecla(Qt::Key_S, Qt::AltModifier);
    EXPECT_FALSE(janela->Arq->Inserindo || janela->Arq->Editando) << Roteiro.Textos().toStdString();
  }
  EXPECT_EQ(ValorRede("select count(*) from vendadet where total=25.5 and desconto=15 and vldesconto=1.5 and qtde=3"),
            "2");
  EXPECT_DOUBLE_EQ(Saldo("A"), 4);
  EXPECT_EQ(ValorRede("select count(*) from venda where cliente='MARIA' and total=25.5"), "2");
}

}  // namespace
