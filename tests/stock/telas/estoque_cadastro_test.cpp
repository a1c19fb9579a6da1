// The product register driven offscreen end to end: the opening on 100 and
// 101 products and on one product, the rights on the fields, create, edit,
// save, filter, the delete refused while a document line names the product,
// the propagation of a save into the copies of the product, the quotation
// and commission tabs, the Fiscal tab's description lists, the calendars and
// the focused cell's colour; and its picture.
#include "support/teste.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include "schema/generico_db.h"
#include "shared/janelas_ajudas.h"
#include "support/figuras_teste.h"
#include "support/mesmo_servidor.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "stock/regras/cadastro_estoque.h"
#include "stock/telas/estoque_cadastro.h"
#include "stock/telas/estoque_cotacao.h"
#include "stock/telas/grade_produto.h"
#include "stock/telas/cadastro_estoque_teste.h"

namespace {


// The register never asks for more than the screen it opens on: on one
// 1024 pixels wide its toolbar's captions shrink (or leave the pictures
// alone, the caption in the hint) so that the window's least width fits
// with the window manager's frame and every button lies inside it; on a
// wide screen the toolbar stays as designed.
TEST_F(CadastroEstoqueTela, CabeNaLarguraDaTela) {
  Produto("00001");
  Abrir();
  auto* barra = Tela->findChild<QFrame*>("PnIcones");
  ASSERT_NE(barra, nullptr);
  for (const int largura : {1024, 1366}) {
    SCOPED_TRACE(largura);
    Tela->AjustarALarguraDaTela(largura);
    Tela->layout()->activate();
    EXPECT_LE(Tela->minimumSizeHint().width(), largura - 20);
    Tela->setWindowState(Qt::WindowNoState);
    Tela->resize(largura - 20, 700);
    QCoreApplication::processEvents();
    for (QToolButton* b : barra->findChildren<QToolButton*>()) {
      if (b->isHidden()) continue;
      EXPECT_LE(b->mapTo(Tela, QPoint(b->width(), 0)).x(), Tela->width()) << b->objectName().toStdString();
      if (b->toolButtonStyle() == Qt::ToolButtonIconOnly) {
        EXPECT_TRUE(b->toolTip().contains(b->text())) << b->objectName().toStdString();
      }
    }
    if (largura == 1366) {
      EXPECT_EQ(Tela->BtAlterar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
      EXPECT_EQ(Tela->BtAlterar->font().pointSize(), QApplication::font().pointSize());
    }
  }
}

TEST_F(CadastroEstoqueTela, AberturaComCemECentoEUmProdutos) {
  Produtos(100);
  Abrir();
  EXPECT_EQ(Tela->DbgEstoque->rowCount(), 100);
  EXPECT_EQ(Tela->windowTitle(), kTitulo + "100 Registro(s)");
  EXPECT_EQ(Tela->DbgEstoque->item(0, 2)->text(), "00001");
  EXPECT_EQ(Tela->AbaAberta(), "Dados Complementares");
  delete Tela;

  Produto("99999");
  Rede("update estoque set atualizado='2026-06-01' where codigo='99999'");
  Abrir();
  EXPECT_EQ(Tela->DbgEstoque->rowCount(), 100);
  EXPECT_EQ(Tela->windowTitle(), kTitulo + "101 Registro(s) Mostrado últimos 100 - Use Filtro");
  EXPECT_EQ(Tela->DbgEstoque->item(0, 2)->text(), "99999");  // the last updated first
  delete Tela;

  // An opener's single product, whatever the count.
  Tela = TEstoqueCadastro::Abrir("LOJA", "00007");
  EXPECT_EQ(Tela->DbgEstoque->rowCount(), 1);
  EXPECT_EQ(Tela->windowTitle(), kTitulo + "Registro Específico");
  EXPECT_EQ(Tela->Pagina->currentWidget()->objectName(), "PgCalcularPreco");
  EXPECT_EQ(Tela->CodigoFiltro->text(), "00007");
}

TEST_F(CadastroEstoqueTela, DireitosNosCampos) {
  Produto("00001");
  // Prices without the right to change the product.
  Direitos({"estalterarpreco"});
  Abrir();
  EXPECT_TRUE(Tela->Campo("precocusto")->isHidden());
  EXPECT_TRUE(Tela->Rotulo("customedio")->isHidden());
  EXPECT_FALSE(Tela->Campo("precovenda")->isHidden());
  EXPECT_TRUE(Tela->BtExcluir->isHidden());
  EXPECT_TRUE(Tela->BtIncluir->isHidden());
  EXPECT_FALSE(Tela->BtAlterar->isEnabled());
  Tela->DigitarCampo("descricao", "OUTRO");
  EXPECT_EQ(Ultima(), "ANA, você não pode Alterar este campo !!!");
  Tela->DigitarCampo("minimo", "3");
  EXPECT_EQ(Ultima(), "ANA, você não pode Alterar este campo !!!");
  const size_t antes = Roteiro.Mensagens().size();
  Tela->DigitarCampo("precopromocao", "8");
  Tela->DigitarCampo("precovenda", "12");
  EXPECT_EQ(Roteiro.Mensagens().size(), antes);
  ASSERT_TRUE(Tela->GravarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat(descricao,'|',trim(trailing '.' from trim(trailing '0' from precovenda)),'|',trim(trailing '.' from trim(trailing '0' from precopromocao))) from estoque"), "Produto 00001|12|8");
  delete Tela;

  // The whole product but no prices; the minimum by its own right.
  Direitos({"estalterarestoque", "estalterarminimo", "vercustos"});
  Abrir();
  EXPECT_FALSE(Tela->Campo("precocusto")->isHidden());
  EXPECT_TRUE(Tela->BtAlterar->isEnabled());
  Tela->AlterarClick();
  Tela->DigitarCampo("precovenda", "20");
  EXPECT_EQ(Ultima(), "ANA os campos em cinza não podem ser clterados !!!");
  Tela->DigitarCampo("minimo", "2,5");
  Tela->DigitarCampo("descricao", "NOVO NOME");
  ASSERT_TRUE(Tela->GravarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat(descricao,'|',trim(trailing '.' from trim(trailing '0' from precovenda)),'|',trim(trailing '.' from trim(trailing '0' from minimo))) from estoque"), "NOVO NOME|12|2.5");
}

TEST_F(CadastroEstoqueTela, LegendasMoedaEUmaEmpresa) {
  Proceda->MultiEmpresa.Text = "N";
  Proceda->ListaConfigRede = {};  // sale prices in dollars
  Abrir();
  EXPECT_EQ(Tela->Rotulo("precovenda")->text(), "US$ Venda");
  EXPECT_EQ(Tela->Rotulo("precopromocaorevenda")->text(), "US$ Promo Revenda");
  EXPECT_EQ(Tela->Rotulo("precocompra")->text(), "R$ Compra");
  EXPECT_EQ(Tela->Rotulo("comissaovalorproduto")->text(), "Com em R$");
  EXPECT_TRUE(Tela->DbgEstoque->isColumnHidden(1));
  EXPECT_TRUE(Tela->CbEmpresaEstoque->isHidden());
  EXPECT_EQ(Tela->windowTitle(), kTitulo + "0 Registro(s)");
}

TEST_F(CadastroEstoqueTela, IncluiAlteraFiltraEExclui) {
  Produto("00001");
  Produto("00002", "LOJA", "TipoProduto='Serviço',Saldo=-2");
  Produto("10001");
  Rede("insert into vendadet (Empresa,Codigo,Descricao,Numero) values ('LOJA','00001','Produto 00001','VN-1')");
  Abrir();
  // The service with a negative balance: blue row, red balance.
  Ir("00002");
  const int servico = Tela->DbgEstoque->currentRow();
  EXPECT_EQ(Tela->DbgEstoque->item(servico, 3)->background().color(), QColor(138, 138, 255));
  EXPECT_EQ(Tela->DbgEstoque->item(servico, 8)->background().color(), QColor(255, 0, 0));
  EXPECT_EQ(Tela->TextoPainel(1), "Azul = Serviço");

  // Create.
  Tela->IncluirClick();
  EXPECT_EQ(Tela->TextoPainel(0), "Inclusão");
  EXPECT_EQ(Tela->DbgEstoque->rowCount(), 4);
  Tela->DigitarCampo("codigo", "00003");
  Tela->DigitarCampo("descricao", "CAFE");
  Tela->DigitarCampo("unidade", "kg");
  Tela->DigitarCampo("precovenda", "15,9");
  ASSERT_TRUE(Tela->GravarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat(empresa,'|',descricao,'|',unidade,'|',trim(trailing '.' from trim(trailing '0' from precovenda)),'|',detalhada) from estoque where "
              "codigo='00003'"),
            "LOJA|CAFE|KG|15.9|CAFE");
  EXPECT_EQ(Tela->TextoPainel(0), "Gravado");
  EXPECT_EQ(Tela->ContagemProdutos(), 4);
  EXPECT_EQ(Tela->DbgEstoque->rowCount(), 4);

  // Edit: typing asks unless the Alterar icon began the edit.
  Ir("00003");
  Roteiro.Responder("SIM");
  Tela->DigitarCampo("localizacao", "A1");
  EXPECT_EQ(Ultima(), "ANA, Deseja realmente alterar este arquivo ?");
  ASSERT_TRUE(Tela->GravarClick());
  EXPECT_EQ(V("select localizacao from estoque where codigo='00003'"), "A1");
  EXPECT_FALSE(Tela->GravarClick());  // nothing being edited
  // Alt+A from the list begins the change as the icon does, nothing asked;
  // Alt+S saves what was typed.
  const size_t mostradas = Roteiro.Mensagens().size();
  const auto comAlt = [this](int k) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::AltModifier, QString());
    QCoreApplication::sendEvent(Tela->DbgEstoque, &e);
  };
  comAlt(Qt::Key_A);
  EXPECT_TRUE(Tela->Modulo->Estoque.Editando());
  Tela->DigitarCampo("localizacao", "B2");
  comAlt(Qt::Key_S);
  EXPECT_EQ(V("select localizacao from estoque where codigo='00003'"), "B2");
  EXPECT_EQ(Roteiro.Mensagens().size(), mostradas) << Roteiro.Textos().toStdString();

  // Filter: code "00" and active.
  Tela->FiltroClick();
  EXPECT_FALSE(Tela->PnFiltro->isHidden());
  EXPECT_FALSE(Tela->BtIncluir->isEnabled());
  Tela->CodigoFiltro->setText("00");
  Tela->FiltroSigaClick();
  EXPECT_TRUE(Tela->PnFiltro->isHidden());
  EXPECT_TRUE(Tela->FiltroAtivo());
  EXPECT_EQ(Tela->CondicaoFiltro(), " where Codigo like '00%' and Ativo='S'");
  EXPECT_EQ(Tela->DbgEstoque->rowCount(), 3);
  EXPECT_EQ(Tela->windowTitle(), kTitulo + "3 Itens");
  // A bad price bound stops the run.
  Tela->FiltroClick();
  Tela->MenorVenda->setText("1.000");
  Tela->FiltroSigaClick();
  EXPECT_TRUE(Ultima().contains("O Menor Valor do Preço de Venda está Incorreto"));
  EXPECT_FALSE(Tela->PnFiltro->isHidden());
  Tela->LimpaCamposClick();
  Tela->CbAtivo->setCurrentText("Ambos");
  Tela->FiltroSigaClick();
  EXPECT_FALSE(Tela->FiltroAtivo());
  EXPECT_EQ(Tela->DbgEstoque->rowCount(), 4);
  // Sorting by a title keeps the last condition; cancelling lists all.
  Tela->FiltroClick();
  Tela->CbAtivo->setCurrentText("S");
  Tela->DescricaoFiltro->setText("PRODUTO 1");
  Tela->FiltroSigaClick();
  EXPECT_EQ(Tela->DbgEstoque->rowCount(), 1);
  Tela->FiltroClick();
  Tela->CancelaFiltroClick();
  EXPECT_EQ(Tela->DbgEstoque->rowCount(), 4);
  Tela->DbgEstoqueTitleClick(3);
  EXPECT_EQ(Tela->DbgEstoque->rowCount(), 1);
  EXPECT_EQ(Tela->CampoOrdem, "descricao");

  // Delete: refused while a document line names the product.
  Tela->FiltroClick();
  Tela->CancelaFiltroClick();
  Ir("00001");
  Tela->ExcluirClick();
  EXPECT_EQ(Ultima(), "ANA, registro usado em movimentação de estoque, deseja realmente excluir ?");
  EXPECT_EQ(V("select count(*) from estoque where codigo='00001'"), "1");
  Ir("10001");
  Tela->ExcluirClick();
  EXPECT_EQ(V("select count(*) from estoque where codigo='10001'"), "0");
  EXPECT_EQ(Tela->DbgEstoque->rowCount(), 3);
}

// A new product whose code is shorter than the one suggested (five digits
// here): the question asks whether to keep it; "Não" saves nothing and goes
// back to the code cell with everything typed still there, so the code is
// made whole and saved; "Sim" saves the code as typed.
TEST_F(CadastroEstoqueTela, CodigoForaDoTamanhoPergunta) {
  Produto("00001");
  Produto("00002");
  Proceda->ListaConfigRede << "estoquesugerircodigo";
  Abrir();
  const QString pergunta =
      "ANA, você está usando um tamanho de código diferente do padrão utilizado no seu cadastro que é de [ 5 ] isso "
      "poderá lhe causar transtornos no futuro, o ideal é que os códigos tenham o mesmo tamanho, porém gostaria de "
      "usar o tamanho fora do seu padrão ?";
  const struct {
    QString resposta, codigo, gravado;
  } casos[] = {{"NAO", "10", "00010"}, {"SIM", "20", "20"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.resposta.toStdString());
    Tela->IncluirClick();
    Tela->DigitarCampo("codigo", c.codigo);
    Tela->DigitarCampo("descricao", "CAFE " + c.codigo);
    Tela->DigitarCampo("unidade", "kg");
    Tela->DigitarCampo("precovenda", "15,9");
    Roteiro.Limpar();
    Roteiro.ResponderA("tamanho de código diferente", c.resposta);
    const bool gravou = Tela->GravarClick();
    const auto& m = Roteiro.Mensagens();
    const auto feita = std::find_if(m.begin(), m.end(), [&](const MensagemMostrada& x) { return x.Texto == pergunta; });
    ASSERT_NE(feita, m.end()) << Roteiro.Textos().toStdString();
    EXPECT_EQ(feita->Titulo, "Responda-me");
    EXPECT_EQ(feita->Tipo, "?");  // opens on "Não"
    if (c.resposta == "NAO") {
      EXPECT_FALSE(gravou);
      EXPECT_EQ(V("select count(*) from estoque where descricao like 'CAFE%'"), "0");
      EXPECT_TRUE(Tela->Modulo->Estoque.Editando());
      EXPECT_EQ(Tela->Modulo->Estoque.Texto("Descricao"), "CAFE " + c.codigo);
      EXPECT_EQ(Tela->Modulo->Estoque.Numero("PrecoVenda"), 15.9);
      EXPECT_EQ(Tela->DbgEstoque->horizontalHeaderItem(Tela->DbgEstoque->currentColumn())->text(), "Código");
      Tela->DigitarCampo("codigo", c.gravado);
      Roteiro.Limpar();
      ASSERT_TRUE(Tela->GravarClick()) << Roteiro.Textos().toStdString();
      EXPECT_FALSE(Roteiro.Mostrou("tamanho de código diferente")) << Roteiro.Textos().toStdString();
    } else {
      EXPECT_TRUE(gravou) << Roteiro.Textos().toStdString();
    }
    EXPECT_EQ(V("select concat(descricao,'|',unidade) from estoque where codigo='" + c.gravado + "'"),
              "CAFE " + c.codigo + "|KG");
  }
}

TEST_F(CadastroEstoqueTela, CodigoEDescricaoLevadosAsCopias) {
  Produto("00001");
  Produto("00001", "FILIAL");
  Rede("insert into vendadet (Empresa,Codigo,Descricao,Detalhada,Numero) values "
       "('LOJA','00001','Produto 00001','Produto 00001','VN-1'),"
       "('LOJA','00001','Produto 00001','Produto 00001 azul, tam 40','VN-2'),"
       "('FILIAL','00001','Produto 00001','Produto 00001','VN-3')");
  Rede("insert into cotacao (Codigo,Fornecedor,PrecoVenda) values ('00001','ACME',5),('00001','BETA',6)");
  Rede("insert into vendedorcom (empresa,codigo,nome,comper) values ('LOJA','00001','JOAO',2),"
       "('FILIAL','00001','JOAO',3)");
  Rede("insert into kitprima (Empresa,CodigoProduto,Codigo,Qtde) values ('LOJA','00001','00500',1),"
       "('FILIAL','00001','00500',1)");
  Rede("insert into estoquepreco (Codigo) values ('00001')");
  Abrir();
  Ir("00001", "LOJA");
  Tela->AlterarClick();
  Tela->DigitarCampo("codigo", "00009");
  Tela->DigitarCampo("descricao", "Cafe Especial");
  ASSERT_TRUE(Tela->GravarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select group_concat(concat(numero,'=',codigo,'/',descricao,'/',detalhada) order by numero) from vendadet"),
            "VN-1=00009/Cafe Especial/Cafe Especial,VN-2=00009/Cafe Especial/Produto 00001 azul, tam 40,"
            "VN-3=00001/Produto 00001/Produto 00001");
  EXPECT_EQ(V("select group_concat(distinct codigo) from cotacao"), "00009");
  EXPECT_EQ(V("select group_concat(distinct codigo) from estoquepreco"), "00009");
  EXPECT_EQ(V("select group_concat(concat(empresa,'=',codigo) order by empresa) from vendedorcom"),
            "FILIAL=00001,LOJA=00009");
  EXPECT_EQ(V("select group_concat(concat(empresa,'=',codigoproduto) order by empresa) from kitprima"),
            "FILIAL=00001,LOJA=00009");
  EXPECT_EQ(V("select codigo from estoque where empresa='FILIAL'"), "00001");
}

TEST_F(CadastroEstoqueTela, GrupoSubGrupoEPrecosNasOutrasEmpresas) {
  Produto("00001", "LOJA", "Grupo='G1',SubGrupo='S1',Unidade='UN'");
  Produto("00001", "FILIAL", "Grupo='G1',SubGrupo='S1',Unidade='UN'");
  Rede("insert into vendadet (Empresa,Codigo,Unidade,Numero) values ('LOJA','00001','UN','VN-1')");
  Proceda->ListaConfigRede = {"converterdolar", "estoquesincronizargrupo"};
  Abrir();
  Ir("00001", "LOJA");
  Tela->AlterarClick();
  Tela->DigitarCampo("grupo", "G2");
  Tela->DigitarCampo("subgrupo", "S2");
  Tela->DigitarCampo("unidade", "cx");
  Tela->DigitarCampo("precovenda", "11");
  Roteiro.Responder("SIM");  // the sale price into every company
  ASSERT_TRUE(Tela->GravarClick()) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mostrou("Deseja alterar o preço de venda em todas as empresas do grupo ??"));
  EXPECT_EQ(V("select concat(grupo,'|',subgrupo,'|',trim(trailing '.' from trim(trailing '0' from precovenda))) from estoque where empresa='FILIAL'"), "G2|S1|11");
  EXPECT_EQ(V("select unidade from vendadet"), "CX");

  // The subgroup option alone carries the subgroup only; a refused price stays.
  delete Tela;
  Proceda->ListaConfigRede = {"converterdolar", "estoquesincronizarsubgrupo"};
  Abrir();
  Ir("00001", "LOJA");
  Tela->AlterarClick();
  Tela->DigitarCampo("grupo", "G3");
  Tela->DigitarCampo("subgrupo", "S3");
  Tela->DigitarCampo("precovenda", "13");
  ASSERT_TRUE(Tela->GravarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat(grupo,'|',subgrupo,'|',trim(trailing '.' from trim(trailing '0' from precovenda))) from estoque where empresa='FILIAL'"), "G2|S3|11");

  // One visible company: nothing is asked.
  delete Tela;
  Proceda->EmpresaVisivel = {"LOJA"};
  Abrir();
  Ir("00001", "LOJA");
  Tela->AlterarClick();
  const size_t antes = Roteiro.Mensagens().size();
  Tela->DigitarCampo("precovenda", "14");
  ASSERT_TRUE(Tela->GravarClick());
  EXPECT_EQ(Roteiro.Mensagens().size(), antes);
  EXPECT_EQ(V("select trim(trailing '.' from trim(trailing '0' from precovenda)) from estoque where empresa='FILIAL'"), "11");
}

TEST_F(CadastroEstoqueTela, CotacaoEComissao) {
  // No product: a quotation cannot be added.
  Abrir();
  Tela->IncluirCotacaoClick();
  EXPECT_EQ(Ultima(), "Código do Produto não pode Ficar em Branco !!!");
  EXPECT_FALSE(Tela->CotacaoComissao->Cotacao.Editando());
  delete Tela;

  Produto("00001");
  Produto("00001", "FILIAL");
  Rede("insert into cotacao (Codigo,Fornecedor,PrecoVenda,Data) values ('00001','ACME',5,'2026-01-02')");
  Rede("insert into vendedorcom (empresa,codigo,nome,comper) values ('LOJA','00001','JOAO',2),"
       "('FILIAL','00001','JOAO',3)");
  Rede("insert into vendedor (nome,apelido) values ('MARIA SOUZA','MARIA')");
  Abrir();
  Ir("00001", "FILIAL");
  Tela->AbrirAba("Cotação");
  EXPECT_EQ(Tela->AbaAberta(), "Cotação");
  EXPECT_EQ(Tela->DatasetAtual, &Tela->CotacaoComissao->Cotacao);
  ASSERT_EQ(Tela->DbgCotacao->rowCount(), 1);  // the code's quotations in every company
  EXPECT_EQ(Tela->DbgCotacao->item(0, 1)->text(), "02/01/2026");
  Tela->IncluirCotacaoClick();
  EXPECT_EQ(Tela->TextoPainel(0), "Inclusão");
  Tela->DigitarCotacao("fornecedor", "TYPED");
  EXPECT_EQ(Ultima(), "ANA, este campo só pode ser alterado com [F3] !!!");
  Tela->FornecedorCotacaoF3("BETA LTDA");
  Tela->DigitarCotacao("precovenda", "7,25");
  ASSERT_TRUE(Tela->GravarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat(codigo,'|',fornecedor,'|',trim(trailing '.' from trim(trailing '0' from precovenda)),'|',data=curdate()) from cotacao where "
              "fornecedor='BETA LTDA'"),
            "00001|BETA LTDA|7.25|1");
  EXPECT_EQ(Tela->DbgCotacao->rowCount(), 2);

  // Commissions of the product's company, by an existing seller.
  Tela->AbrirAba("Comissão");
  EXPECT_EQ(Tela->AbaAberta(), "Comissão");
  ASSERT_EQ(Tela->DbgComissao->rowCount(), 1);
  EXPECT_EQ(Tela->DbgComissao->item(0, 1)->text(), "3");
  Tela->IncluirComissaoClick();
  Tela->DigitarComissao("nome", "NINGUEM");
  Tela->DigitarComissao("comper", "4,5");
  EXPECT_FALSE(Tela->GravarClick());
  EXPECT_EQ(Ultima(), "Nome de Vendedor não Existe !!!");
  Tela->DigitarComissao("nome", "MARIA SOUZA");
  ASSERT_TRUE(Tela->GravarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat(empresa,'|',codigo,'|',trim(trailing '.' from trim(trailing '0' from comper))) from vendedorcom where nome='MARIA SOUZA'"),
            "FILIAL|00001|4.5");
  EXPECT_EQ(Tela->DbgComissao->rowCount(), 2);

  // The product's own commission: a percentage or a value.
  Tela->AbrirAba("Dados Complementares");
  EXPECT_EQ(Tela->DatasetAtual, &Tela->Modulo->Estoque);
  Tela->AlterarClick();
  Tela->DigitarCampo("comissaovalorproduto", "1,5");
  Tela->DigitarCampo("comissaoproduto", "0");
  EXPECT_EQ(Tela->Modulo->Estoque.Numero("ComissaoValorProduto"), 1.5);
  Tela->DigitarCampo("comissaoproduto", "5");
  EXPECT_TRUE(Tela->Modulo->Estoque.Texto("ComissaoValorProduto").isEmpty());
  EXPECT_EQ(Tela->Modulo->Estoque.Numero("ComissaoProduto"), 5);
}

// The product's size/colour cells typed on the "Grade" tab: Down adds a
// cell, F3 picks its descriptions, Enter walks the columns and saves after
// the last one; the status bar shows the keyboard's lock states.
TEST_F(CadastroEstoqueTela, GradeDoProdutoPeloTeclado) {
  TGenericoDb db;
  db.CriaGrade();
  db.CriaGradeDesc1();
  db.CriaGradeDesc2();
  db.CriaGradeMovimento();
  Rede("insert into gradedesc1 (gradedesc1) values ('P'),('M')");
  Rede("insert into gradedesc2 (gradedesc2) values ('AZUL')");
  Direitos({"estalterarestoque", "estincluirestoque", "gradeincluir", "gradealterar"});
  Produto("00001");
  Abrir();
  Tela->resize(1366, 768);
  Ir("00001");
  Tela->AbrirAba("Grade");
  EXPECT_EQ(Tela->DbgGradeNovo->rowCount(), 0);
  const auto tecla = [this](int k, const QString& texto = QString()) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, texto);
    QCoreApplication::sendEvent(Tela->DbgGradeNovo, &e);
  };
  QStringList buscas;
  const auto antes = Vizinhos().PesquisaF3;
  Vizinhos().PesquisaF3 = [&buscas, this](const ArgumentosPesquisaF3& a) {
    buscas << a.Tabela + "|" + a.ColunaRetorno + "|" + a.DireitoEditor;
    // The search window hands back the description picked.
    *a.Resultado = V("select " + a.Tabela + " from " + a.Tabela + " where " + a.Tabela + " in ('M','AZUL')");
  };
  tecla(Qt::Key_Down);
  ASSERT_EQ(Tela->DbgGradeNovo->rowCount(), 1);
  EXPECT_TRUE(Tela->Grade->GradeNovo.Novo());
  tecla(Qt::Key_F3);
  EXPECT_EQ(Tela->DbgGradeNovo->item(0, 0)->text(), "M");
  tecla(Qt::Key_Return);
  tecla(Qt::Key_F3);
  EXPECT_EQ(Tela->DbgGradeNovo->item(0, 1)->text(), "AZUL");
  Vizinhos().PesquisaF3 = antes;
  EXPECT_EQ(buscas.join(';'), "gradedesc1|gradedesc1|gradedesc1ver;gradedesc2|gradedesc2|gradedesc2ver");
  tecla(Qt::Key_Return);
  Tela->DbgGradeNovo->item(0, 2)->setText("7890000000017");
  for (int i = 0; i < 4; ++i) tecla(Qt::Key_Return);
  EXPECT_EQ(Tela->DbgGradeNovo->currentColumn(), 0);
  EXPECT_FALSE(Tela->Grade->GradeNovo.Editando()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat(g.codigofornecedor,'|',d1.gradedesc1,'|',d2.gradedesc2,'|',e.codigo) from grade g "
              "join gradedesc1 d1 on d1.recno=g.id_gradedesc1 join gradedesc2 d2 on d2.recno=g.id_gradedesc2 "
              "join estoque e on e.recno=g.id_estoque"),
            "7890000000017|M|AZUL|00001");
  EXPECT_EQ(Tela->DbgGradeNovo->item(0, 5)->text(), "0");
  const QString caps = Tela->findChild<QLabel*>("StatusMaiusculas")->text();
  EXPECT_TRUE(caps == "MAIÚSCULAS" || caps == "minúsculas") << caps.toStdString();
  if (const QString destino = qEnvironmentVariable("VARNEL_RETRATO_GRADE"); !destino.isEmpty()) {
    Tela->show();
    Tela->resize(1366, 768);
    QApplication::processEvents();
    Tela->grab().save(destino);
  }
}

// The toolbar's pictures light up under the mouse, one at a time.
TEST_F(CadastroEstoqueTela, FigurasDaBarraSeguemOMouse) {
  Abrir();
  ConfereFigurasSobOMouse(dynamic_cast<TBotaoImagem*>(Tela->BtIncluir), dynamic_cast<TBotaoImagem*>(Tela->BtGravar));
}

TEST_F(CadastroEstoqueTela, CamposDoPainelDeFiltro) {
  Produto("00001", "LOJA", "Fornecedor='ACME'");
  Produto("00002", "FILIAL", "Fornecedor='BETA'");
  Produto("00003", "LOJA", "Fornecedor='GAMA'");
  Abrir();
  Tela->FiltroClick();
  // Enter adds the typed supplier to the list; Delete there empties both.
  for (const char* f : {"ACME", "BETA"}) {
    Tela->FornecedorFiltro->setText(f);
    Tela->FornecedorFiltroEnter();
  }
  Tela->FornecedorFiltro->setText("GAMA");
  EXPECT_EQ(Tela->FornecedorMemo->count(), 2);
  QKeyEvent apagar(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(Tela->CbTipoProduto, &apagar);
  EXPECT_EQ(Tela->CbTipoProduto->currentText(), "");
  // The company caption ticks and unticks them all.
  Tela->LbEmpresaFiltroClick();
  EXPECT_EQ(Tela->CbEmpresaEstoque->item(0)->checkState(), Qt::Unchecked);
  Tela->CbEmpresaEstoque->item(1)->setCheckState(Qt::Checked);
  Tela->FiltroSigaClick();
  EXPECT_EQ(Tela->CondicaoFiltro(), " where (Fornecedor='ACME' or Fornecedor='BETA') and Ativo='S' and "
                                    "(Empresa='FILIAL')");
  EXPECT_EQ(Tela->DescricaoFiltroAtual, " (Fornecedor=Varios)(Emp=FIL)");
  EXPECT_EQ(Tela->DbgEstoque->rowCount(), 1);
  Tela->FiltroClick();
  QApplication::sendEvent(Tela->FornecedorMemo, &apagar);
  EXPECT_EQ(Tela->FornecedorMemo->count(), 0);
  EXPECT_TRUE(Tela->FornecedorFiltro->text().isEmpty());
  // Clearing keeps the extras and the company ticks.
  Tela->Extra1Filtro->setText("AZUL");
  Tela->CbAtivo->setCurrentText("N");
  Tela->LimpaCamposClick();
  EXPECT_EQ(Tela->Extra1Filtro->text(), "AZUL");
  EXPECT_EQ(Tela->CbAtivo->currentText(), "S");
  EXPECT_EQ(Tela->CbEmpresaEstoque->item(0)->checkState(), Qt::Unchecked);
  Tela->LbEmpresaFiltroClick();
  EXPECT_EQ(Tela->CbEmpresaEstoque->item(0)->checkState(), Qt::Checked);
}

TEST_F(CadastroEstoqueTela, FerramentasChamamSuasEntradas) {
  Produto("00001", "FILIAL", "Grupo='BEBIDAS'");
  QStringList chamadas;
  const auto anterior = Vizinhos().ChamarModulo;
  Vizinhos().ChamarModulo = [&](const QString& entrada, const QStringList& argumentos) {
    chamadas << entrada + "(" + argumentos.join(',') + ")";
    return true;
  };
  bool clonou = false;
  TEstoqueCadastro::Ferramentas()["TEstoqueCadastro.Clonar"] = [&](TEstoqueCadastro&) { clonou = true; };
  Abrir();
  Tela->SerieClick();
  Tela->ReferenciaClick();
  Tela->RotuloClick("grupo");
  Tela->RotuloClick("estoqueextra2");
  // The folder pictures beside the captions open the same tables.
  for (const char* figura : {"ImGrupo", "ImSubGrupo", "ImUnidade", "ImExtra1", "ImExtra2", "ImExtra3",
                             "ImNaturezaOperacaoSaida", "ImNaturezaOperacaoEntrada", "ImFornecedor"}) {
    const auto* pasta = Tela->findChild<QToolButton*>(figura);
    EXPECT_TRUE(pasta && !pasta->icon().isNull()) << figura;
  }
  Tela->findChild<QToolButton*>("ImSubGrupo")->click();
  Tela->findChild<QToolButton*>("ImNaturezaOperacaoEntrada")->click();
  Tela->BtEstoqueClonar->click();
  Tela->FiltroClick();
  Tela->CodigoFiltro->setText("00");
  Tela->PreviewClick();
  Vizinhos().ChamarModulo = anterior;
  TEstoqueCadastro::Ferramentas().erase("TEstoqueCadastro.Clonar");
  EXPECT_TRUE(clonou);
  ASSERT_EQ(chamadas.size(), 7);
  EXPECT_EQ(chamadas[0], "TEstoqueSerial.Executar(FILIAL,00001)");
  EXPECT_TRUE(chamadas[1].startsWith("TEstoqueReferencia.Executar("));
  EXPECT_TRUE(chamadas[1].endsWith(",Produto 00001)"));
  EXPECT_EQ(chamadas[2], "TTabelasAdmin.EditarTabelaPorNome(Grupo,,vergrupo)");
  EXPECT_EQ(chamadas[3], "TTabelasAdmin.EditarTabelaPorNome(Extra2,Extra 2,verextra2)");
  EXPECT_EQ(chamadas[4], "TTabelasAdmin.EditarTabelaPorNome(SubGrupo,,versubgrupo)");
  EXPECT_EQ(chamadas[5], "TTabelasAdmin.EditarTabelaPorNome(NaturezaOperacao,,vernatureza)");
  EXPECT_TRUE(chamadas[6].startsWith("TEstoqueImpressao.Executar(select "));
  EXPECT_TRUE(chamadas[6].endsWith(" where Codigo like '00%' and Ativo='S' order by Codigo, (Código: 00),Codigo)"));
}

// The Fiscal tab's description lists show the descriptions of the product's
// codes and store the code of the description picked; the promotion
// captions and the filter's calendar buttons take their dates from the
// calendar; the list's selected and focused cell is yellow.
TEST_F(CadastroEstoqueTela, ListasFiscaisCalendariosECelulaEmFoco) {
  TGenericoDb db;
  db.CriaTributo();
  db.CriaNatureza();
  Rede("delete from tributo");
  Rede("insert into tributo (codigo,descricao) values ('01','TRIBUTADO 17%'),('02','ISENTO')");
  Rede("delete from natureza");
  Rede("insert into natureza (codigo,descricao) values ('5102','VENDA DE MERCADORIA'),"
       "('1102','COMPRA PARA COMERCIALIZACAO')");
  Produto("00001", "LOJA", "Tributaria='02',Natureza='5102',NaturezaEntrada='1102'");
  const ServicosVizinhos antes = Vizinhos();
  Vizinhos().Calendario = [this](const std::function<QPoint(const QSize&)>&) {
    if (auto* e = qobject_cast<QLineEdit*>(Proceda->ControleData)) e->setText("10/05/2026");
  };
  Abrir();
  Ir("00001");
  QComboBox* tributo = Tela->ListaDescricao("tributaria");
  ASSERT_TRUE(tributo);
  EXPECT_EQ(tributo->objectName(), "DbTributo");
  EXPECT_EQ(tributo->currentText(), "ISENTO");
  EXPECT_EQ(Tela->ListaDescricao("natureza")->currentText(), "VENDA DE MERCADORIA");
  EXPECT_EQ(Tela->ListaDescricao("naturezaentrada")->currentText(), "COMPRA PARA COMERCIALIZACAO");
  Roteiro.Responder("SIM");  // "Deseja realmente alterar este arquivo ?"
  const int tributado = tributo->findText("TRIBUTADO 17%");
  tributo->setCurrentIndex(tributado);
  emit tributo->activated(tributado);
  EXPECT_TRUE(Tela->GravarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select tributaria from estoque where codigo='00001'"), "01");

  // "Promoção início": the product in edit, the date from the calendar at
  // the hub's time of now.
  QLabel* inicio = Tela->findChild<QLabel*>("L20");
  ASSERT_TRUE(inicio);
  Roteiro.Responder("SIM");
  QMouseEvent clique(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                     Qt::NoModifier);
  QApplication::sendEvent(inicio, &clique);
  EXPECT_TRUE(Tela->GravarClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select promocaoinicio from estoque where codigo='00001'"),
            "10/05/2026 " + Proceda->DataHoraDisplay.Text.mid(11, 5) + ":00");

  // The filter's calendar button fills its date.
  Tela->FiltroClick();
  Tela->findChild<QToolButton*>("CalendarioInicioAtualizado")->click();
  EXPECT_EQ(Proceda->ControleData, Tela->InicioAtualizado);
  EXPECT_EQ(Tela->InicioAtualizado->text(), "10/05/2026");
  Vizinhos() = antes;

  // The selected cell is yellow only while it has the focus.
  auto* delegado = qobject_cast<TDelegadoCelulaFocada*>(Tela->DbgEstoque->itemDelegate());
  ASSERT_TRUE(delegado);
  const auto fundo = [&](QStyle::State estado) {
    QStyleOptionViewItem opcao;
    opcao.initFrom(Tela->DbgEstoque);
    opcao.rect = QRect(0, 0, 60, 20);
    opcao.state = estado | QStyle::State_Enabled | QStyle::State_Active;
    QImage imagem(60, 20, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    delegado->paint(&pintor, opcao, Tela->DbgEstoque->model()->index(0, 2));
    pintor.end();
    return imagem.pixelColor(57, 17);
  };
  EXPECT_EQ(fundo(QStyle::State_Selected | QStyle::State_HasFocus), QColor(255, 255, 0));
  EXPECT_NE(fundo(QStyle::State_Selected), QColor(255, 255, 0));
}

// The road to a product's sizes and colours by keys, at both screens:
// Alt+2 puts them on the tax situation ("Fiscal"), Ctrl+Tab brings the
// "Grade" page with its cells having them (Down adds a cell there; a Tab
// would leave the empty grid for the toolbar), Ctrl+Shift+Tab goes back to
// a field of "Fiscal".
TEST_F(CadastroEstoqueTela, CtrlTabLevaAsTeclasAPagina) {
  Produto("00001");
  Abrir();
  const auto tecla = [](int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    QKeyEvent e(QEvent::KeyPress, k, mods, QString());
    QCoreApplication::sendEvent(foco, &e);
  };
  const auto pagina = [this] { return Tela->Pagina->currentWidget()->objectName().toStdString(); };
  for (const int largura : {1366, 1024}) {
    SCOPED_TRACE(largura);
    NaLargura(largura);
    Ir("00001");
    Tela->DbgEstoque->setFocus();
    tecla(Qt::Key_2, Qt::AltModifier);
    ASSERT_EQ(pagina(), "PgFiscal");
    ASSERT_EQ(QApplication::focusWidget(), Tela->Campo("tributaria"));
    tecla(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(pagina(), "PgGrade");
    EXPECT_EQ(QApplication::focusWidget(), Tela->DbgGradeNovo);
    tecla(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(pagina(), "PgFiscal");
    QWidget* fiscal = Tela->Pagina->currentWidget();
    EXPECT_TRUE(fiscal->isAncestorOf(QApplication::focusWidget()));
  }
}

// A product still being typed gets its sizes and colours straight away, at
// both screens: Down in the "Grade" page's cells saves it and adds a cell,
// and the keys stay in the cells (the product's save put them on the product
// list, where the F3 meant for the new cell went).
TEST_F(CadastroEstoqueTela, DownNasCelulasGravaOProdutoEFicaNasCelulas) {
  TGenericoDb db;
  db.CriaGrade();
  db.CriaGradeMovimento();
  Direitos({"estalterarestoque", "estincluirestoque", "gradeincluir"});
  Produto("00001");
  Abrir();
  const std::pair<int, QString> casos[] = {{1366, QStringLiteral("CALCA JEANS")}, {1024, QStringLiteral("CALCA SARJA")}};
  for (const auto& [largura, nome] : casos) {
    SCOPED_TRACE(largura);
    NaLargura(largura);
    Ir("00001");
    Tela->AlterarClick();
    Tela->DigitarCampo("descricao", nome);
    ASSERT_TRUE(Tela->Modulo->Estoque.Editando());
    Tela->AbrirAbaPorNome("PgGrade");
    Tela->DbgGradeNovo->setFocus();
    QKeyEvent baixo(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(Tela->DbgGradeNovo, &baixo);
    EXPECT_FALSE(Tela->Modulo->Estoque.Editando());
    EXPECT_EQ(V("select descricao from estoque where codigo='00001'"), nome);
    EXPECT_TRUE(Tela->Grade->GradeNovo.Novo());
    EXPECT_EQ(Tela->DbgGradeNovo->rowCount(), 1);  // the new cell, the product having none
    EXPECT_EQ(QApplication::focusWidget(), Tela->DbgGradeNovo);
    Tela->CancelarClick();
  }
}

// A new product's cells typed before the product was saved, by the keys a
// person gives: Down saves the product first and adds the cell, F3 picks
// each description, Enter on through the row saves it. The page goes on
// showing the cell saved, the keys on it, at both screens.
TEST_F(CadastroEstoqueTela, GradeDeProdutoNovoContinuaNaPagina) {
  TGenericoDb db;
  db.CriaGrade();
  db.CriaGradeDesc1();
  db.CriaGradeDesc2();
  db.CriaGradeMovimento();
  Rede("insert into gradedesc1 (gradedesc1) values ('M')");
  Rede("insert into gradedesc2 (gradedesc2) values ('AZUL')");
  Direitos({"estalterarestoque", "estalterarpreco", "estincluirestoque", "gradeincluir", "gradealterar"});
  Abrir();
  const auto antes = Vizinhos().PesquisaF3;
  Vizinhos().PesquisaF3 = [this](const ArgumentosPesquisaF3& a) {
    *a.Resultado = V("select " + a.Tabela + " from " + a.Tabela + " limit 1");
  };
  // Each key to the control the window has its focus on.
  const auto tecla = [this](int k, const QString& texto = QString()) {
    QWidget* foco = Tela->focusWidget();
    ASSERT_NE(foco, nullptr);
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, texto);
    QCoreApplication::sendEvent(foco, &e);
    QCoreApplication::processEvents();
  };
  for (const auto& [largura, codigo] : {std::pair{1366, "00011"}, std::pair{1024, "00012"}}) {
    SCOPED_TRACE(largura);
    NaLargura(largura);
    Tela->IncluirClick();
    Tela->DigitarCampo("codigo", codigo);
    Tela->DigitarCampo("descricao", "CALCA JEANS " + QString::fromLatin1(codigo));
    Tela->DigitarCampo("unidade", "UN");
    Tela->DigitarCampo("precovenda", "89,90");
    Tela->AbrirAbaPorNome("PgGrade");
    Tela->DbgGradeNovo->setFocus();
    tecla(Qt::Key_Down);
    ASSERT_FALSE(Tela->Modulo->Estoque.Editando()) << Roteiro.Textos().toStdString();
    tecla(Qt::Key_F3);
    tecla(Qt::Key_Return, QStringLiteral("\r"));
    tecla(Qt::Key_F3);
    for (int i = 0; i < 5; ++i) tecla(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(V("select count(*) from grade g join estoque e on e.recno=g.id_estoque where e.codigo='" +
                QString::fromLatin1(codigo) + "'"),
              "1");
    EXPECT_EQ(Tela->focusWidget(), Tela->DbgGradeNovo)
        << (Tela->focusWidget() ? Tela->focusWidget()->objectName().toStdString() : "-");
    ASSERT_EQ(Tela->DbgGradeNovo->rowCount(), 1) << Roteiro.Textos().toStdString();
    EXPECT_EQ(Tela->DbgGradeNovo->item(0, 0)->text(), "M");
    EXPECT_EQ(Tela->DbgGradeNovo->item(0, 1)->text(), "AZUL");
  }
  Vizinhos().PesquisaF3 = antes;
}

// A product renamed in the list's cell by keys, at both screens: Alt+A
// begins the change, the name typed opens the cell's editor, the first
// Alt+S saves it (the editor's text written back first) and the list shows
// it.
TEST_F(CadastroEstoqueTela, RenomeadoNaCelulaPeloPrimeiroAltS) {
  Produto("00001");
  Abrir();
  const std::pair<int, QString> casos[] = {{1366, QStringLiteral("CAMISA POLO")}, {1024, QStringLiteral("CAMISA GOLA V")}};
  for (const auto& [largura, nome] : casos) {
    SCOPED_TRACE(largura);
    NaLargura(largura);
    DescricaoPeloTeclado("00001", nome);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(QApplication::focusWidget(), Tela->DbgEstoque);  // the cell's editor
    NoFoco(Qt::Key_S, Qt::AltModifier);
    EXPECT_FALSE(Tela->Modulo->Estoque.Editando());
    EXPECT_EQ(V("select descricao from estoque where codigo='00001'"), nome);
    QApplication::processEvents();
    EXPECT_EQ(Tela->DbgEstoque->item(Tela->DbgEstoque->currentRow(), 3)->text(), nome);
  }
}

// Two stations on one product, this one by keys at both sizes, the other
// on a connection of its own: a change the other saved to another column
// stays beside the description typed here; a description both changed is
// told with the one stored, never as "Gravado", nothing written and the
// product still in edit, and the next Alt+S writes what was typed here.
TEST_F(CadastroEstoqueTela, DuasEstacoesNoMesmoProduto) {
  Produto("00001");
  TConexao outra;
  outra.Database = Nome();
  AbrirNoMesmoServidor(outra, Proceda->VarnelRede);
  Abrir();
  const QString linha = QStringLiteral("select concat_ws('|',descricao,localizacao) from estoque where codigo='00001'");
  for (const int largura : {1366, 1024}) {
    SCOPED_TRACE(largura);
    NaLargura(largura);
    const QString n = QString::number(largura);
    Roteiro.Limpar();
    DescricaoPeloTeclado("00001", QStringLiteral("CAMISA POLO"));
    ASSERT_FALSE(HasFatalFailure());
    outra.Executar(QStringLiteral("update estoque set localizacao='A") + n + QStringLiteral("' where codigo='00001'"));
    NoFoco(Qt::Key_S, Qt::AltModifier);
    EXPECT_FALSE(Tela->Modulo->Estoque.Editando());
    EXPECT_EQ(V(linha), QStringLiteral("CAMISA POLO|A") + n);
    EXPECT_EQ(Tela->TextoPainel(0), "Gravado");
    EXPECT_FALSE(Roteiro.Mostrou(QStringLiteral("outra estação"))) << Roteiro.Textos().toStdString();

    DescricaoPeloTeclado("00001", QStringLiteral("CAMISA GOLA V"));
    ASSERT_FALSE(HasFatalFailure());
    outra.Executar(QStringLiteral("update estoque set descricao='REGATA ") + n + QStringLiteral("' where codigo='00001'"));
    NoFoco(Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(Roteiro.Mostrou(
        QStringLiteral("o registro foi alterado em outra estação enquanto você o editava: descricao [REGATA ") + n +
        QLatin1Char(']')))
        << Roteiro.Textos().toStdString();
    EXPECT_TRUE(Tela->Modulo->Estoque.Editando());
    EXPECT_NE(Tela->TextoPainel(0), "Gravado");
    EXPECT_EQ(V(linha), QStringLiteral("REGATA ") + n + QStringLiteral("|A") + n);
    Tela->DbgEstoque->setFocus();
    NoFoco(Qt::Key_S, Qt::AltModifier);
    EXPECT_FALSE(Tela->Modulo->Estoque.Editando());
    EXPECT_EQ(V(linha), QStringLiteral("CAMISA GOLA V|A") + n);
    EXPECT_EQ(Tela->TextoPainel(0), "Gravado");
    QApplication::processEvents();
    EXPECT_EQ(Tela->DbgEstoque->item(Tela->DbgEstoque->currentRow(), 3)->text(), "CAMISA GOLA V");
  }
}

// A rename saved under the hub's notice (the new description written into
// the movements that name the product) holds the keys typed after Alt+S:
// the Esc that closes the window waits for the save (run inside it, the
// window was closed and freed under its own save).
TEST_F(CadastroEstoqueTela, EscDepoisDoAltSEsperaAGravacao) {
  Produto("00001");
  Rede("insert into vendadet (Empresa,Codigo,Descricao,Numero) values ('LOJA','00001','Produto 00001','VN-1')");
  Abrir();
  Tela->showNormal();
  QApplication::setActiveWindow(Tela);
  QApplication::processEvents();
  Ir("00001");
  Tela->AlterarClick();
  Tela->DigitarCampo("descricao", "CAMISA POLO");
  const QPointer<QWidget> janela = Tela;
  QCoreApplication::postEvent(Tela->DbgEstoque, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  ASSERT_TRUE(Tela->GravarClick()) << Roteiro.Textos().toStdString();
  ASSERT_FALSE(janela.isNull());
  EXPECT_TRUE(janela->isVisible());
  EXPECT_EQ(V("select group_concat(descricao) from vendadet where codigo='00001'"), "CAMISA POLO");
}

TEST_F(CadastroEstoqueTela, Retrato) {
  Produto("00001", "LOJA", "Grupo='BEBIDAS',Saldo=12,Minimo=2,PrecoCompra=4,PrecoCusto=4.5,MargemLucro=122");
  Produto("00002", "LOJA", "TipoProduto='Serviço',Saldo=-1,Descricao='Instalação'");
  Produto("00003", "LOJA", "TipoProduto='Matéria Prima',Saldo=30,Descricao='Farinha de trigo'");
  Produto("00004", "LOJA", "Ativo='N',Descricao='Produto fora de linha'");
  Produto("00005", "FILIAL", "Saldo=1,Minimo=5,Descricao='Cafe em graos 1kg'");
  Produto("00006", "LOJA", "TipoProduto='Locação',Descricao='Betoneira'");
  Abrir();
  Tela->showNormal();
  Tela->resize(1100, 720);
  Ir("00001");
  // The list has the focus: its current cell is yellow.
  Tela->activateWindow();
  QApplication::processEvents();
  Tela->DbgEstoque->setFocus();
  const QString destino = qEnvironmentVariable("VARNEL_RETRATO");
  if (!destino.isEmpty()) Tela->grab().save(destino);
  if (qEnvironmentVariableIsSet("VARNEL_RETRATO_FISCAL")) {
    Tela->AbrirAbaPorNome("PgFiscal");
    Tela->grab().save(qEnvironmentVariable("VARNEL_RETRATO_FISCAL"));
  }
  EXPECT_EQ(Tela->DbgEstoque->rowCount(), 6);
}

}  // namespace
