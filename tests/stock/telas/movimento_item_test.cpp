// A sale typed on the movement form as a person does, keys sent to the
// focused control: the customer, a product by its code, the quantity, a
// discount past the maximum with the supervisor's release, and the save. The
// screen with the line typed is docs/movimento-item.png (saved when
// VARNEL_CAPTURA names a folder). Then a discount left without Enter, the
// observation of a posted sale, and a posted sale moved to another company.
#include <QPlainTextEdit>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "stock/telas/teclado_movimento_teste.h"
#include "shared/vizinhos.h"
#include "stock/telas/grade_documentos.h"

namespace {

class LinhaPeloTeclado : public MovimentoPeloTeclado {
protected:
  // A new window of the given size on a new sale to MARIA, with product A
  // put on a line by its code and 3 typed as its quantity: the discount is next.
  void LinhaAteODesconto(const QSize& tamanho) {
    delete janela;
    janela = new TEstoqueSaida;
    janela->resize(tamanho);
    janela->show();
    janela->activateWindow();
    QApplication::setActiveWindow(janela);
    janela->EscolherTipo("Venda");
    janela->DbgVenda->setFocus();
    Tecla(Qt::Key_Insert);
    ASSERT_EQ(Focado(), "EdCliente") << Roteiro.Textos().toStdString();
    Digitar("MARIA");
    Enter();
    ItemAteODesconto("3");
  }
  // On the document of the window: "Novo Ítem", product A by its code, Enter
  // past the unit, `qtde` typed: the discount is next.
  void ItemAteODesconto(const char* qtde) {
    janela->BtIncluirItem->setFocus();
    Tecla(Qt::Key_Space, {}, " ");
    ASSERT_EQ(Focado(), "EdCodigo") << Roteiro.Textos().toStdString();
    Digitar("a");
    Enter();
    Enter();
    Digitar(qtde);
    Enter();
    ASSERT_EQ(Focado(), "EdDesconto") << Roteiro.Textos().toStdString();
  }
  // Product A at 10 with 10 in stock, the customer MARIA, discounts up to 50 %
  // and the sale's rights.
  void ProdutoEClienteDaVenda() {
    ProdutoCom("A", "saldo=10,precovenda=10");
    Rede("insert into cliente (fantasia,estado) values ('MARIA','PARANA')");
    DescontoMaximo = 50;
    Direitos({"VendaIncluir", "vendaalterar", "VendaValor", "VendaMudaAntigo"});
  }
  // Alt+S on the items saves the document.
  void SalvarDocumento() {
    janela->DbgVendaDetalhe->setFocus();
    Tecla(Qt::Key_S, Qt::AltModifier);
    EXPECT_FALSE(janela->Arq->Inserindo || janela->Arq->Editando) << Roteiro.Textos().toStdString();
  }
};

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

// A discount typed and left without Enter (by the mouse, or by saving the
// line with its button) still goes through its rule and into the line.
TEST_F(LinhaPeloTeclado, DescontoDeixadoSemEnter) {
  ProdutoEClienteDaVenda();
  for (const QSize tamanho : {QSize(1366, 768), QSize(1024, 768)}) {
    SCOPED_TRACE(tamanho.width());
    LinhaAteODesconto(tamanho);
    Digitar("10");
    janela->EdPreco->setFocus(Qt::MouseFocusReason);
    EXPECT_DOUBLE_EQ(janela->Arq->Item.Desconto, 10);
    EXPECT_EQ(janela->EdVlDesconto->text(), "1");
    EXPECT_EQ(janela->EdTotalItem->text(), "27,00");
    // A percent past 100 left is refused and keeps the field.
    janela->EdDesconto->setFocus(Qt::MouseFocusReason);
    Tecla(Qt::Key_A, Qt::ControlModifier);
    Digitar("101");
    janela->EdPreco->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(janela->Arq->Item.Desconto, 10);
    EXPECT_EQ(Focado(), "EdDesconto");
    // The value typed and the line saved by its button at once.
    janela->EdVlDesconto->setFocus(Qt::TabFocusReason);
    Tecla(Qt::Key_A, Qt::ControlModifier);
    Digitar("2");
    janela->BtGravarItem->click();
    EXPECT_FALSE(janela->Arq->ItemEditando) << Roteiro.Textos().toStdString();
    SalvarDocumento();
  }
  EXPECT_EQ(ValorRede("select count(*) from vendadet where total=24 and desconto=20 and vldesconto=2 and qtde=3"),
            "2");
}

// The price of the line typed over, as a clerk does it: Enter to it (its
// text selected), or End and Shift+Home, or Home and Shift+End, then the
// new price; Enter saves the line at that price.
TEST_F(LinhaPeloTeclado, PrecoDigitadoPorCima) {
  ProdutoEClienteDaVenda();
  const struct {
    QList<int> antes;  // keys in the price before the digits
    const char* preco;
    const char* gravado;  // price and total of the line
  } casos[] = {{{}, "12,50", "12.50|37.50"},
               {{Qt::Key_End, -Qt::Key_Home}, "11", "11.00|33.00"},
               {{Qt::Key_Home, -Qt::Key_End}, "9,90", "9.90|29.70"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.preco);
    LinhaAteODesconto(QSize(1366, 768));
    Enter();
    Enter();
    ASSERT_EQ(Focado(), "EdPreco");
    for (int tecla : c.antes) Tecla(qAbs(tecla), tecla < 0 ? Qt::ShiftModifier : Qt::NoModifier);
    Digitar(QString::fromLatin1(c.preco));
    EXPECT_EQ(janela->EdPreco->text(), QString::fromLatin1(c.preco));
    Enter();
    EXPECT_FALSE(janela->Arq->ItemEditando) << Roteiro.Textos().toStdString();
    SalvarDocumento();
    EXPECT_EQ(ValorRede("select concat(round(precovenda,2),'|',round(total,2)) from vendadet order by recno desc limit 1"),
              QString::fromLatin1(c.gravado))
        << Roteiro.Textos().toStdString();
  }
}

// A price the sale keeps (the fiscal version's rule; a user without the
// right to change it) refuses what is typed into it with the reason, and
// the line keeps the product's price.
TEST_F(LinhaPeloTeclado, PrecoTravadoDizPorque) {
  ProdutoEClienteDaVenda();
  const QString versao = Proceda->VersaoEspecial.Text;
  const struct {
    const char* versao;
    QStringList direitos;
    const char* motivo;
  } casos[] = {
      {"PAF", {"VendaIncluir", "vendaalterar", "VendaValor", "VendaMudaAntigo"}, "não pode ser alterado por imposições fiscais"},
      {"", {"VendaIncluir", "vendaalterar", "VendaMudaAntigo"}, "não tem direito de alterar o preço"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.motivo);
    Proceda->VersaoEspecial.Text = QString::fromLatin1(c.versao);
    Direitos(c.direitos);
    LinhaAteODesconto(QSize(1366, 768));
    Enter();
    Enter();
    ASSERT_EQ(Focado(), "EdPreco");
    ASSERT_TRUE(janela->EdPreco->isReadOnly());
    Roteiro.Limpar();
    Digitar("5");
    EXPECT_TRUE(Roteiro.Mostrou(QString::fromUtf8(c.motivo))) << Roteiro.Textos().toStdString();
    EXPECT_EQ(janela->EdPreco->text(), "10");
    EXPECT_EQ(Focado(), "EdPreco");
  }
  Proceda->VersaoEspecial.Text = versao;
}

// The nature of the operation picked by F3 on the documents shows in its
// cell at once; the edit cancelled, the cell is the stored one again; saved,
// it is stored.
TEST_F(LinhaPeloTeclado, NaturezaEscolhidaNaCelula) {
  ProdutoEClienteDaVenda();
  const auto pesquisaAntes = Vizinhos().PesquisaF3;
  Vizinhos().PesquisaF3 = [](const ArgumentosPesquisaF3& a) {
    if (a.CampoDestino) *a.CampoDestino = QStringLiteral("5.102");
  };
  LinhaAteODesconto(QSize(1366, 768));
  for (int i = 0; i < 3; ++i) Enter();
  SalvarDocumento();
  const int coluna = janela->ColunaDoCampo("natureza");
  ASSERT_GE(coluna, 0);
  const auto escolher = [&] {
    janela->DbgVenda->setFocus();
    janela->DbgVenda->setCurrentCell(std::max(0, janela->DbgVenda->currentRow()), coluna);
    Tecla(Qt::Key_F3);
    return janela->DbgVenda->texto(janela->DbgVenda->currentRow(), coluna);
  };
  EXPECT_EQ(escolher(), "5.102");
  janela->CancelarClick();
  EXPECT_EQ(janela->DbgVenda->texto(janela->DbgVenda->currentRow(), coluna), "");
  EXPECT_EQ(escolher(), "5.102");
  SalvarDocumento();
  EXPECT_EQ(ValorRede("select natureza from venda where recno=" + QString::number(janela->Arq->Venda.Recno)), "5.102");
  EXPECT_EQ(janela->DbgVenda->texto(janela->DbgVenda->currentRow(), coluna), "5.102");
  Vizinhos().PesquisaF3 = pesquisaAntes;
}

// In the fiscal edition the sale keeps the product's price, and a customer's
// order takes the one typed (its kind's value right): the kind chosen on
// "Tipo" by keys after a sale, Tab to the documents, Insert; the price
// typed over as Enter leaves it selected, or after End and Shift+Home.
TEST_F(LinhaPeloTeclado, PedidoDoClienteComPrecoDigitado) {
  ProdutoEClienteDaVenda();
  Direitos({"VendaIncluir", "vendaalterar", "VendaMudaAntigo", "vendaver", "pedidover", "pedidoincluir",
            "pedidoalterar", "pedidovalor", "pedidomudaantigo"});
  const QString versao = Proceda->VersaoEspecial.Text;
  Proceda->VersaoEspecial.Text = QStringLiteral("PAF");
  LinhaAteODesconto(QSize(1024, 768));
  for (int i = 0; i < 3; ++i) Enter();
  SalvarDocumento();
  ASSERT_EQ(ValorRede("select count(*) from vendadet"), "1");
  janela->CbTipo->setFocus();
  Digitar("Pedido C");
  ASSERT_EQ(janela->LegendaTipo(), QString::fromUtf8("Pedido Cliente"));
  Tecla(Qt::Key_Tab);
  ASSERT_EQ(Focado(), "DbgVenda");
  Tecla(Qt::Key_Insert);
  ASSERT_EQ(Focado(), "EdCliente") << Roteiro.Textos().toStdString();
  EXPECT_EQ(janela->EdNf->text(), QString());
  Digitar("MARIA");
  Enter();
  const struct {
    QList<int> antes;  // keys in the price before the digits
    const char* preco;
  } linhas[] = {{{}, "12,50"}, {{Qt::Key_End, -Qt::Key_Home}, "11"}};
  for (const auto& l : linhas) {
    SCOPED_TRACE(l.preco);
    ItemAteODesconto("2");
    Enter();
    Enter();
    ASSERT_EQ(Focado(), "EdPreco");
    ASSERT_FALSE(janela->EdPreco->isReadOnly());
    for (int tecla : l.antes) Tecla(qAbs(tecla), tecla < 0 ? Qt::ShiftModifier : Qt::NoModifier);
    Digitar(QString::fromLatin1(l.preco));
    Enter();
    EXPECT_FALSE(janela->Arq->ItemEditando || janela->Arq->ItemInserindo) << Roteiro.Textos().toStdString();
  }
  SalvarDocumento();
  EXPECT_EQ(ValorRede("select group_concat(concat(round(d.precovenda,2),'|',round(d.total,2)) order by d.recno) from "
                      "vendadet d join venda v on v.numero=d.numero where v.numero like 'PD-%'"),
            "12.50|25.00,11.00|22.00")
      << Roteiro.Textos().toStdString();
  Proceda->VersaoEspecial.Text = versao;
}

// Each kind shows its own buttons: at 1024 pixels the toolbar still fits
// the screen (the captions smaller, or the pictures alone with the caption
// in the hint), the window's least width inside it with the frame; at 1366
// the buttons stay as designed.
TEST_F(LinhaPeloTeclado, BarraCabeNaTelaEmCadaTipo) {
  Direitos({"vendaver", "VendaIncluir", "pedidover", "pedidoincluir", "compraver", "compraincluir", "osver",
            "osincluir", "orcamentover", "OrcamentoIncluir", "prepedidover", "consignacaover", "orcamentoconverter",
            "EmitirRecibo", "pedidocancelar", "oscancelar", "vendacancelar", "EstVerEstoque", "EstVerProdutos"});
  janela = new TEstoqueSaida;
  janela->show();
  for (const char* tipo : {"Venda", "Pedido Cliente", "Compra", "Ordem de Serviço", "Orçamento", "Pré-Pedido",
                           "Venda Consignada"}) {
    SCOPED_TRACE(tipo);
    janela->EscolherTipo(QString::fromUtf8(tipo));
    for (const int largura : {1024, 1366}) {
      SCOPED_TRACE(largura);
      janela->AjustarALarguraDaTela(largura);
      janela->layout()->activate();
      EXPECT_LE(janela->minimumSizeHint().width(), largura - 20);
      for (TBotaoImagem* b : janela->Botoes)
        if (b->toolButtonStyle() == Qt::ToolButtonIconOnly) {
          EXPECT_TRUE(b->toolTip().contains(b->text())) << b->objectName().toStdString();
        }
    }
    EXPECT_EQ(janela->BtIncluir->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(janela->BtIncluir->font().pointSize(), QApplication::font().pointSize());
  }
}

// The observation of a posted sale: typed without the right, the edit is
// cancelled and the text goes; with it, the text is saved.
TEST_F(LinhaPeloTeclado, ObservacaoDeVendaGravada) {
  ProdutoEClienteDaVenda();
  for (const QSize tamanho : {QSize(1366, 768), QSize(1024, 768)}) {
    SCOPED_TRACE(tamanho.width());
    Direitos({"VendaIncluir", "vendaalterar", "VendaValor", "VendaMudaAntigo"});
    LinhaAteODesconto(tamanho);
    Enter();
    Enter();
    Enter();
    ASSERT_FALSE(janela->Arq->ItemEditando) << Roteiro.Textos().toStdString();
    SalvarDocumento();
    const qint64 recno = janela->Arq->Venda.Recno;
    ASSERT_GT(recno, 0);
    for (const bool comDireito : {false, true}) {
      SCOPED_TRACE(comDireito);
      Roteiro.Limpar();
      if (comDireito) {
        Direitos({"VendaIncluir", "vendaalterar", "VendaValor", "VendaMudaAntigo", "vendaalteralivre"});
      }
      janela->BtEditar->click();
      ASSERT_TRUE(janela->Arq->Editando) << Roteiro.Textos().toStdString();
      janela->MemoVenda->setFocus();
      Digitar("OK");
      EXPECT_EQ(Roteiro.Mostrou("você não tem direito a alterar esse campo, a alteração será cancelada"),
                !comDireito);
      EXPECT_EQ(janela->Arq->Editando, comDireito);
      EXPECT_EQ(janela->MemoVenda->toPlainText(), comDireito ? "OK" : "");
      if (comDireito) SalvarDocumento();
    }
    EXPECT_EQ(ValorRede("select observacao from venda where recno=" + QString::number(recno)), "OK");
  }
}

// A posted sale moved to another company from its company column (F3): the
// company-choice window decides; then the items' stock and the header move
// in one write. Left, missing, refused or failing half-way, nothing moves.
TEST_F(LinhaPeloTeclado, EmpresaDeVendaGravadaPelaEscolha) {
  ProdutoEClienteDaVenda();
  Proceda->MultiEmpresa.Text = QStringLiteral("S");
  Proceda->Tmp.Executar("create table if not exists empresav (recno int auto_increment primary key, descricao varchar(15))");
  Proceda->Tmp.Executar("insert into empresav (descricao) values ('LOJA'),('FILIAL')");
  const auto pesquisaAntes = Vizinhos().PesquisaF3;
  Vizinhos().PesquisaF3 = [](const ArgumentosPesquisaF3& a) {
    if (a.CampoDestino) *a.CampoDestino = QStringLiteral("FILIAL");
  };
  QStringList pedidos;
  struct Caso {
    bool comJanela;
    QString resposta;
    bool produtoNaFilial, falhaNoCabecalho;
    QString empresaGravada, mensagem;
  };
  for (const QSize tamanho : {QSize(1366, 768), QSize(1024, 768)}) {
    SCOPED_TRACE(tamanho.width());
    Rede("update estoque set saldo=10");
    LinhaAteODesconto(tamanho);
    Enter();
    Enter();
    Enter();
    SalvarDocumento();
    const qint64 recno = janela->Arq->Venda.Recno;
    const QString empresa = janela->Arq->Venda.Empresa, numero = janela->Arq->Venda.Numero;
    ASSERT_GT(recno, 0);
    ASSERT_DOUBLE_EQ(Saldo("A"), 7);
    const QList<Caso> casos = {
        {false, QString(), true, false, empresa, "a troca de empresa do documento não está disponível"},
        {true, QString(), true, false, empresa, QString()},
        {true, QStringLiteral("FILIAL"), false, false, empresa, "não foi encontrado o ítem [A] na empresa [FILIAL]"},
        {true, QStringLiteral("FILIAL"), true, true, empresa, "empresa recusada"},
        {true, QStringLiteral("FILIAL"), true, false, QStringLiteral("FILIAL"), QString()},
    };
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.mensagem.toStdString() + c.resposta.toStdString());
      Rede("delete from estoque where empresa='FILIAL'");
      if (c.produtoNaFilial) Produto("A", 10, "UN", "FILIAL");
      Rede("drop trigger if exists empresa_recusada");
      if (c.falhaNoCabecalho)
        Rede("create trigger empresa_recusada before update on venda for each row begin if new.empresa='FILIAL' "
             "then signal sqlstate '45000' set message_text='empresa recusada'; end if; end");
      pedidos.clear();
      TEstoqueSaida::EscolhaEmpresa = nullptr;
      if (c.comJanela)
        TEstoqueSaida::EscolhaEmpresa = [&](const QString& antiga, const QString& nova, const QString& tabela,
                                            const QString& n) {
          pedidos << antiga + "|" + nova + "|" + tabela + "|" + n;
          return c.resposta;
        };
      Roteiro.Limpar();
      janela->DbgVenda->setFocus();
      janela->DbgVenda->setCurrentCell(std::max(0, janela->DbgVenda->currentRow()), janela->ColunaDoCampo("empresa"));
      Tecla(Qt::Key_F3);
      if (c.comJanela) {
        EXPECT_EQ(pedidos, QStringList{empresa + "|FILIAL|venda|" + numero});
      }
      if (!c.mensagem.isEmpty()) {
        EXPECT_TRUE(Roteiro.Mostrou(c.mensagem)) << Roteiro.Textos().toStdString();
      }
      EXPECT_EQ(ValorRede("select empresa from venda where recno=" + QString::number(recno)), c.empresaGravada);
      EXPECT_EQ(janela->Arq->Venda.Empresa, c.empresaGravada);
      // The sale's 3 units leave the company that holds it, and only that one.
      const bool moveu = c.empresaGravada == QStringLiteral("FILIAL");
      EXPECT_DOUBLE_EQ(Saldo("A"), moveu ? 10 : 7);
      if (c.produtoNaFilial) {
        EXPECT_DOUBLE_EQ(Saldo("A", "FILIAL"), moveu ? 7 : 10);
      }
      if (!moveu) {
        EXPECT_FALSE(janela->Arq->Editando);
      }
    }
    Rede("drop trigger if exists empresa_recusada");
    janela->CancelarClick();
    Rede("update venda set empresa='" + empresa + "' where recno=" + QString::number(recno));
    Rede("delete from estoque where empresa='FILIAL'");
  }
  TEstoqueSaida::EscolhaEmpresa = nullptr;
  Vizinhos().PesquisaF3 = pesquisaAntes;
}

// A seller picked with F3 on the documents goes through the rules of a
// typed one: a dismissed employee or an unregistered name is refused and
// the sale keeps its seller; an employee brings his commission.
TEST_F(LinhaPeloTeclado, VendedorPelaPesquisaDosDocumentos) {
  ProdutoEClienteDaVenda();
  Rede("insert into vendedor (nome,percentual,demissao) values ('BETO',5,null),('CAIO',7,'2020-01-01')");
  QString escolha;
  const auto pesquisaAntes = Vizinhos().PesquisaF3;
  Vizinhos().PesquisaF3 = [&escolha](const ArgumentosPesquisaF3& a) {
    if (a.CampoDestino) *a.CampoDestino = escolha;
  };
  const struct {
    const char* escolhido;
    const char* vendedor;
    double comissao;
    const char* mensagem;
  } casos[] = {
      {"BETO", "BETO", 5, nullptr},
      {"CAIO", "BETO", 5, "Funcionário/Vendedor foi demitido não será possível usar esse nome"},
      {"ZECA", "BETO", 5, "Funcionário/Vendedor não Cadastrado"},
  };
  for (const QSize tamanho : {QSize(1366, 768), QSize(1024, 768)}) {
    SCOPED_TRACE(tamanho.width());
    LinhaAteODesconto(tamanho);
    Enter();
    Enter();
    Enter();
    ASSERT_FALSE(janela->Arq->ItemEditando) << Roteiro.Textos().toStdString();
    ASSERT_GE(janela->ColunaDoCampo("vendedor"), 0);
    for (const auto& c : casos) {
      SCOPED_TRACE(c.escolhido);
      escolha = QString::fromUtf8(c.escolhido);
      Roteiro.Limpar();
      janela->DbgVenda->setFocus();
      janela->DbgVenda->setCurrentCell(std::max(0, janela->DbgVenda->currentRow()),
                                       janela->ColunaDoCampo("vendedor"));
      Tecla(Qt::Key_F3);
      EXPECT_EQ(janela->Arq->Venda.Vendedor, QString::fromUtf8(c.vendedor));
      EXPECT_DOUBLE_EQ(janela->Arq->Venda.Comissao, c.comissao);
      if (c.mensagem) {
        EXPECT_TRUE(Roteiro.Mostrou(QString::fromUtf8(c.mensagem))) << Roteiro.Textos().toStdString();
      } else {
        EXPECT_TRUE(Roteiro.Textos().isEmpty()) << Roteiro.Textos().toStdString();
      }
    }
    janela->CancelarClick();
  }
  Vizinhos().PesquisaF3 = pesquisaAntes;
}

}  // namespace

