// The movement form driven end to end without a display: choosing "Venda",
// creating a document, adding lines, saving (number drawn, stock lowered),
// editing, and a deletion refused while the sale is invoiced.
#include "stock/telas/estoque_saida.h"
#include "stock/telas/grade_documentos.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "stock/movimento_teste.h"

namespace {

class FormularioMovimento : public MovimentoTeste {
protected:
  void TearDown() override {
    delete janela;
    MovimentoTeste::TearDown();
  }
  bool Linha(const QString& codigo, const QString& qtde, const QString& preco) {
    if (!janela->IncluirItemClick()) return false;
    janela->EdCodigo->setText(codigo);
    janela->EdDescricao->setText("PRODUTO " + codigo);
    janela->EdUnidade->setText("un");
    janela->EdQtde->setText(qtde);
    janela->EdPreco->setText(preco);
    return janela->GravarItemClick();
  }
  TEstoqueSaida* janela = nullptr;
};

TEST_F(FormularioMovimento, VendaDePontaAPonta) {
  Produto("A", 100);
  Produto("B", 20);
  TituloVenda = "Pedido de Venda";
  Direitos({"VendaIncluir", "VendaExcluir", "vendaalterar", "VendaValor", "VendaMudaAntigo"});
  janela = new TEstoqueSaida;
  janela->resize(1100, 700);
  EXPECT_EQ(janela->windowTitle(), "Compra e Venda de Produtos");
  EXPECT_EQ(EstoqueArq, janela->Arq.get());
  EXPECT_TRUE(janela->BtAtivo->isHidden());

  janela->EscolherTipo("Venda");
  EXPECT_EQ(janela->TipoMovimento, "1");
  EXPECT_EQ(janela->TabelaMovimento(), "venda");
  EXPECT_EQ(janela->TabelaItens(), "vendadet");
  EXPECT_EQ(janela->ChaveImpressao, "Venda");
  EXPECT_EQ(Proceda->TituloNotaA4.Text, "Pedido de Venda");
  EXPECT_EQ(janela->LbVenda->text(), "V\nE\nN\nD\nA\nS");
  EXPECT_TRUE(janela->windowTitle().startsWith("Venda de Produtos (Qtde Itens=")) << janela->windowTitle().toStdString();

  // A new sale with two lines.
  ASSERT_TRUE(janela->BtIncluirClick());
  EXPECT_EQ(janela->Status->text(), "Inclusão");
  janela->EdCliente->setText("maria ");
  ASSERT_TRUE(Linha("A", "3", "10,00")) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(Linha("B", "2", "7,50")) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(janela->GravarClick()) << Roteiro.Textos().toStdString();
  const QString numero = "VN-00000001/" + ano;
  EXPECT_EQ(janela->Arq->Venda.Numero, numero);
  EXPECT_EQ(ValorRede("select cliente from venda"), "maria");
  EXPECT_DOUBLE_EQ(Saldo("A"), 97);
  EXPECT_DOUBLE_EQ(Saldo("B"), 18);
  EXPECT_EQ(janela->DbgVenda->rowCount(), 1);
  EXPECT_EQ(janela->DbgVenda->texto(0, 0), numero);
  EXPECT_EQ(janela->DbgVendaDetalhe->rowCount(), 2);
  EXPECT_EQ(janela->TotalGeral->text(), "45,00");
  EXPECT_EQ(janela->Status->text(), "Gravado");
  EXPECT_TRUE(janela->windowTitle().contains("(Qtde Itens=2)")) << janela->windowTitle().toStdString();

  // Editing: the header and one line.
  ASSERT_TRUE(janela->BtEditarClick());
  janela->EdCliente->setText("MARIA SILVA");
  ASSERT_TRUE(janela->GravarClick());
  EXPECT_EQ(ValorRede("select cliente from venda"), "MARIA SILVA");
  ASSERT_TRUE(janela->EditarItem(0));
  janela->EdQtde->setText("1");
  ASSERT_TRUE(janela->GravarItemClick()) << Roteiro.Textos().toStdString();
  EXPECT_DOUBLE_EQ(Saldo("A"), 99);
  EXPECT_EQ(janela->TotalGeral->text(), "25,00");

  if (const QByteArray destino = qgetenv("VARNEL_CAPTURA"); !destino.isEmpty()) {
    janela->show();
    janela->SelecionarDocumento(0);
    janela->grab().save(QString::fromLocal8Bit(destino));
  }

  // Invoiced: the deletion is refused and nothing moves (back on the
  // document list, the delete button acts on the document).
  Rede("update venda set nf='000123'");
  janela->DbgVendaEnter();
  ASSERT_TRUE(janela->SelecionarDocumento(0));
  EXPECT_FALSE(janela->BtExcluirClick());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, esta venda já tem número de nota fiscal e não deve ser excluída e sim cancelada !!!"));
  EXPECT_EQ(ValorRede("select count(*) from venda"), "1");
  // Without the invoice it goes, and the stock comes back.
  Rede("update venda set nf=''");
  ASSERT_TRUE(janela->SelecionarDocumento(0));
  Roteiro.Responder("SIM");
  ASSERT_TRUE(janela->BtExcluirClick()) << Roteiro.Textos().toStdString();
  EXPECT_DOUBLE_EQ(Saldo("A"), 100);
  EXPECT_DOUBLE_EQ(Saldo("B"), 20);
  EXPECT_EQ(janela->DbgVenda->rowCount(), 0);
}

// Another station posts a line on the sale while this screen edits its
// header. A customer changed is saved over it, the other station's line and
// note kept. A discount worked out before that station's line (it posts
// while the supervisor is asked) is refused and told, and the screen shows
// the sale as it stands, out of editing; typed again, it is saved.
TEST_F(FormularioMovimento, CabecalhoSobreLinhaDeOutraEstacao) {
  Produto("A", 100);
  Direitos({"VendaIncluir", "vendaalterar", "VendaValor"});
  janela = new TEstoqueSaida;
  janela->resize(1024, 768);
  janela->EscolherTipo("Venda");
  ASSERT_TRUE(janela->BtIncluirClick());
  janela->EdCliente->setText("maria");
  ASSERT_TRUE(Linha("A", "3", "10,00")) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(janela->GravarClick()) << Roteiro.Textos().toStdString();
  const QString numero = janela->Arq->Venda.Numero, recno = QString::number(janela->Arq->Venda.Recno);

  ASSERT_TRUE(janela->BtEditarClick());
  OutraEstacaoPosta(numero, recno, "DA OUTRA");
  janela->EdCliente->setText("MARIA SILVA");
  ASSERT_TRUE(janela->GravarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(CabecalhoGravado(recno), "80.00|0.00|MARIA SILVA|DA OUTRA");
  EXPECT_EQ(janela->TotalGeral->text(), "80,00");

  DescontoMaximo = 1;
  const auto liberacao = Vizinhos().LiberacaoAutorizacao;
  Vizinhos().LiberacaoAutorizacao = [&](const QString&, const QString&, const QString&, bool, int, double,
                                        const QString&) {
    OutraEstacaoPosta(numero, recno, "DE NOVO");
    return true;
  };
  ASSERT_TRUE(janela->BtEditarClick());
  janela->DescontoTotal->setText("5,00");
  janela->DescontoTotalExit();
  Vizinhos().LiberacaoAutorizacao = liberacao;
  EXPECT_TRUE(Roteiro.Mostrou("ANA, o documento foi alterado por outro terminal, verifique !!!"));
  EXPECT_EQ(CabecalhoGravado(recno), "130.00|0.00|MARIA SILVA|DE NOVO");
  EXPECT_EQ(janela->TotalGeral->text(), "130,00");
  EXPECT_EQ(janela->DescontoTotal->text(), "");
  EXPECT_TRUE(janela->DescontoTotal->isReadOnly());
  EXPECT_FALSE(janela->Arq->Editando);

  ASSERT_TRUE(janela->BtEditarClick());
  janela->DescontoTotal->setText("5,00");
  janela->DescontoTotalExit();
  DescontoMaximo = 0;
  EXPECT_EQ(CabecalhoGravado(recno), "125.00|5.00|MARIA SILVA|DE NOVO") << Roteiro.Textos().toStdString();
  EXPECT_EQ(janela->TotalGeral->text(), "125,00");
}

TEST_F(FormularioMovimento, TiposHistoricoESaida) {
  janela = new TEstoqueSaida;
  janela->EscolherTipo("Grade Saída");
  EXPECT_EQ(janela->TipoMovimento, "M");
  EXPECT_EQ(janela->TabelaMovimento(), "venda");
  EXPECT_EQ(Proceda->TituloNotaA4.Text, "Grade sáida");
  EXPECT_EQ(janela->LbVenda->text(), "G\nR\nA\nD\nE\n\nS\nA\nI");
  // History of a sale reads the history tables; back to live runs the setup again.
  janela->EscolherTipo("Compra");
  janela->HistoricoClick();
  EXPECT_FALSE(janela->BtAtivo->isHidden());
  EXPECT_EQ(janela->TabelaMovimento(), "movihst");
  EXPECT_EQ(janela->TabelaItens(), "dethst");
  janela->EscolherTipo("Orçamento");  // a kind change in history mode keeps it
  EXPECT_EQ(janela->TabelaMovimento(), "oshst");
  EXPECT_FALSE(janela->BtIncluir->isEnabled());
  janela->HistoricoClick();
  EXPECT_TRUE(Roteiro.Mostrou("ANA não é possível existir Histórico de Orçamento ou Pré-Pedido !!!"));
  janela->AtivoClick();
  EXPECT_TRUE(janela->BtAtivo->isHidden());
  EXPECT_EQ(janela->TabelaMovimento(), "os");
  // Leaving asks first.
  janela->SaidaGeralClick();
  EXPECT_TRUE(Roteiro.Mostrou("Deseja Sair do Movimento de Estoque ANA?"));
  EXPECT_NE(EstoqueSaida, nullptr);
}

}  // namespace
