// The counter's item panel and item maintenance offscreen, keyed into the
// focused fields: discounts in percent and money with the release above
// the maximum, the discount on the total, the measures and the surcharge on
// the total, the product changed and the unit conversion; deleting items
// (struck out in the PAF edition, the release without the right) and the
// grid's row colours.
#include "paineis_balcao_teste.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "pos/caixa_db.h"

namespace {

class DescontoBalcaoTeste : public TestePaineisBalcao {
protected:
  void SetUp() override {
    TestePaineisBalcao::SetUp();
    Produto("10", "CAFE", 10);
    Produto("30", "PAO", 3);
    Proceda->ListaConfigLocal = QStringList{"balcaoverdesconto"};
    Proceda->ListaDireitos = QStringList{"balcaoexcluiritem"};
  }
  // "code qty x price - discount% / value = total type" of the first item.
  QString Item() {
    return V("select concat(codigo,' '," + N("qtde") + ",' x '," + N("precovenda") + ",' - '," + N("desconto") +
             ",'% / '," + N("vldesconto") + ",' = '," + N("total") + ",' ',tipo) from itbalcao order by recno limit 1");
  }
  // A number column as text without trailing zeros.
  static QString N(const QString& coluna) {
    return "trim(trailing '.' from trim(trailing '0' from coalesce(" + coluna + ",'0.0')))";
  }
};

TEST_F(DescontoBalcaoTeste, DescontosDoItemEMedidas) {
  TCaixaBalcao* b = AbrirBalcao();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  // 3,00 less 1,00 per unit: 33 %.
  Digitar(b->DEntrada, "30");
  Tecla(b->DEntrada, Qt::Key_F10);
  ASSERT_TRUE(b->PnDesconto->isVisibleTo(b));
  EXPECT_EQ(b->DbCodigo->text(), "30");
  Tecla(b->DescontoP, Qt::Key_Return, "\r");
  Digitar(b->DescontoR, "1");
  EXPECT_EQ(b->DescontoP->text(), "33,00");
  Digitar(b->AcrescimoP, "");
  Digitar(b->AcrescimoR, "");
  Digitar(b->AcrescimoTotal, "");
  EXPECT_FALSE(b->PnDesconto->isVisibleTo(b));
  EXPECT_EQ(Item(), "30 1 x 3 - 33% / 1 = 2 B");
  Local("delete from itbalcao");
  // 10,00 at 15 %: 1,50 per unit.
  Digitar(b->DEntrada, "10");
  b->DescontoClick();
  Digitar(b->DescontoP, "15");
  EXPECT_EQ(b->DescontoR->text(), "1,50");
  b->DescontoSaidaClick();
  EXPECT_EQ(Item(), "10 1 x 10 - 15% / 1.5 = 8.5 B");
  Local("delete from itbalcao");
  // Height 2, width 0,5, thickness 1, 3 pieces.
  Digitar(b->DEntrada, "10");
  b->DescontoClick();
  Digitar(b->DbAltura, "2");
  Digitar(b->DbLargura, "0,5");
  Digitar(b->DbEspessura, "1");
  Digitar(b->DbQtde, "3");
  b->DescontoSaidaClick();
  EXPECT_EQ(V("select concat(" + N("qtde") + ",' '," + N("total") + ",' ',descricao) from itbalcao"), "3 30 CAFE [L=0,5 A=2 E=1 Q=3]");
  Local("delete from itbalcao");
  // A surcharge of 5,00 on 2 x 10,00: 25,00 at 12,50.
  Digitar(b->DEntrada, "*2");
  Digitar(b->DEntrada, "10");
  b->DescontoClick();
  Digitar(b->AcrescimoTotal, "5");
  EXPECT_EQ(Item(), "10 2 x 12.5 - 0% / 0 = 25 B") << Roteiro.Textos().toStdString();
  EXPECT_EQ(b->TotalDisplay->text(), "25,00");
  // The product changed in the panel; the conversion: unit "U", 3 units.
  b->DescontoClick();
  b->DbCodigo->setText("30");
  Tecla(b->DbCodigo, Qt::Key_Return, "\r");
  EXPECT_EQ(b->DbProduto->text(), "PAO");
  Tecla(b->UE, 0, "U");
  EXPECT_EQ(b->U_PrecoTotal->text(), "3,00");
  b->U_Quantidade->setText("3");
  EXPECT_EQ(b->U_PrecoTotal->text(), "9,00");
  b->ConversorUnidadeSiga->click();
  EXPECT_EQ(Item(), "30 3 x 3 - 0% / 0 = 9 C");
}

// The product changed in the item panel to one of several prices: the
// counter's price tier chooses it, times the day's dollar rate; a day
// without a rate is said, and the tier's price goes as it is.
TEST_F(DescontoBalcaoTeste, ProdutoTrocadoNaFaixaDePrecoComODolar) {
  Db->CriaDolar();
  Produto("40", "LEITE", 5, "precopromocao=4,precorevenda=3.5");
  TCaixaBalcao* b = AbrirBalcao();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  Digitar(b->DEntrada, "10");
  ASSERT_EQ(Item(), "10 1 x 10 - 0% / 0 = 10 B");
  b->CbTipoPreco->setCurrentIndex(3);
  b->CbTipoPrecoChange();
  ConverterDolar = false;
  const struct {
    const char* Cotacao;
    const char* Preco;
    bool Aviso;
  } casos[] = {{nullptr, "3.5", true}, {"2", "7", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Preco);
    Roteiro.Limpar();
    if (c.Cotacao)
      Local(QStringLiteral("insert into dolar (data,valor) values ('%1',%2)")
                .arg(QDate::fromString(Proceda->DataDisplay.Text, "dd/MM/yyyy").toString("yyyy-MM-dd"), c.Cotacao));
    b->DescontoClick();
    b->DbCodigo->setText("40");
    Tecla(b->DbCodigo, Qt::Key_Return, "\r");
    EXPECT_EQ(b->DbProduto->text(), "LEITE");
    EXPECT_EQ(Roteiro.Mostrou("Data sem Valor do Dolar não Cadastrada !!!"), c.Aviso) << Roteiro.Textos().toStdString();
    b->DescontoSaidaClick();
    EXPECT_EQ(V("select " + N("precovenda") + " from itbalcao order by recno limit 1"), c.Preco);
  }
  ConverterDolar = true;
}

TEST_F(DescontoBalcaoTeste, LimiteDeDescontoENoTotal) {
  DescontoMaximo = 10;
  TCaixaBalcao* b = AbrirBalcao();
  ASSERT_NE(b, nullptr);
  Digitar(b->DEntrada, "10");
  // 12 % on the item asks; refused, the discount goes back to 0.
  liberar = false;
  b->DescontoClick();
  Digitar(b->DescontoP, "12");
  ASSERT_EQ(liberacoes.size(), 1);
  EXPECT_EQ(liberacoes[0], "Liberação de Desconto|CaixaDesconto|Liberada Desconto superior ao Configurado o "
                           "Cliente(a) CONSUMIDOR Produto:10 Desconto de 12,00% sobre Preço Venda:10,00");
  EXPECT_EQ(b->DescontoP->text(), "0,00");
  // 4 % needs nothing.
  Digitar(b->DescontoP, "4");
  b->DescontoSaidaClick();
  EXPECT_EQ(liberacoes.size(), 1);
  EXPECT_EQ(b->DescontoBalcaoConcedido->text(), "4,00");
  // On the total, with 4 % already given: 7 % asks, 6 % does not.
  liberar = true;
  for (const auto& [percentual, pedidos] : {std::pair{"7", 2}, std::pair{"6", 2}}) {
    b->PreviaClick();
    Tecla(b->NumeroBalcao, Qt::Key_Return, "\r");
    Digitar(b->PreviaDescontoPercentual, percentual);
    EXPECT_EQ(liberacoes.size(), pedidos) << percentual;
  }
  EXPECT_EQ(V("select desconto+0 from cfbalcao"), "0,6");  // 6 % of the 10,00 before discounts
  // A discount that leaves nothing to pay is refused, unless goods come back.
  DescontoMaximo = 0;
  b->PreviaClick();
  Digitar(b->PreviaDescontoReal, "10");
  EXPECT_TRUE(Roteiro.Mostrou("O desconto oferecido é maior que o valor da compra.")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select desconto+0 from cfbalcao"), "0");
  Local("insert into itbalcao (codigo,descricao,qtde,precovenda,total,tipo,imprimiu) values ('30','PAO',1,3,3,'D','T')");
  b->SomaTotal();
  Roteiro.Limpar();
  b->PreviaClick();
  Digitar(b->PreviaDescontoReal, "7");
  EXPECT_FALSE(Roteiro.Mostrou("O desconto oferecido")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select desconto+0 from cfbalcao"), "7");
}

TEST_F(DescontoBalcaoTeste, TrocaDePrecoDaVenda) {
  Local("update estoque set precopromocao=8 where codigo='10'");
  Proceda->ListaConfigLocal = QStringList{"balcaoalternapreco"};
  // The terminal sells at the first tier: no price to choose.
  Local("update configgrl set tipoprecoaplicar='2'");
  TCaixaBalcao* b = AbrirBalcao();
  ASSERT_NE(b, nullptr);
  Digitar(b->DEntrada, "*2");
  Digitar(b->DEntrada, "10");
  ASSERT_TRUE(b->DescontoEspecial->isEnabled());
  const struct {
    const char* item;
    const char* legenda;
  } passos[] = {{"10 2 x 8 - 0% / 0 = 16 B P", "&Acrescimo"}, {"10 2 x 10 - 0% / 0 = 20 B ", "&Desconto"}};
  for (const auto& p : passos) {
    b->DescontoEspecial->click();
    EXPECT_EQ(Item() + " " + V("select coalesce(tipopreco,'') from itbalcao"), p.item);
    EXPECT_EQ(b->DescontoEspecial->text(), p.legenda);
  }
  EXPECT_EQ(b->TotalDisplay->text(), "20,00");
  EXPECT_EQ(V("select round(pagamento1,2) from cfbalcao"), "20");
}

TEST_F(DescontoBalcaoTeste, ExclusaoDeItens) {
  TCaixaBalcao* b = AbrirBalcao();
  ASSERT_NE(b, nullptr);
  Digitar(b->DEntrada, "10");
  Digitar(b->DEntrada, "30");
  // Outside the PAF edition the row goes; the last one leaves the counter free.
  Roteiro.Responder("SIM");
  Tecla(b->DEntrada, Qt::Key_F4);
  EXPECT_EQ(V("select group_concat(codigo) from itbalcao"), "10");
  EXPECT_EQ(b->TotalDisplay->text(), "10,00");
  Roteiro.Responder("SIM");
  Tecla(b->DEntrada, Qt::Key_F4);
  EXPECT_EQ(V("select count(*) from itbalcao"), "0");
  EXPECT_EQ(b->PnProduto->text(), "  Balcão Livre");
  Tecla(b->DEntrada, Qt::Key_F4);
  EXPECT_TRUE(Roteiro.Mostrou("não existem itens lançados para excluir !!!"));
  // Without the right: the release; refused, the item stays.
  delete CaixaBalcao;
  Proceda->ListaDireitos.clear();
  b = AbrirBalcao();
  Digitar(b->DEntrada, "10");
  liberar = false;
  Tecla(b->DEntrada, Qt::Key_F4);
  ASSERT_EQ(liberacoes.size(), 1);
  EXPECT_EQ(liberacoes[0], "Excluir Ítem|BalcaoExcluirItem|Exclusão de Ítem no Balcão Produto:[10] [CAFE] [10,00");
  EXPECT_EQ(V("select count(*) from itbalcao"), "1");
  // In the PAF edition the row stays, struck out, and leaves the totals.
  delete CaixaBalcao;
  Proceda->ListaDireitos = QStringList{"balcaoexcluiritem"};
  Proceda->VersaoEspecial.Text = QStringLiteral("PAF");
  b = AbrirBalcao();
  Digitar(b->DEntrada, "10");
  Digitar(b->DEntrada, "30");
  Roteiro.Responder("SIM");
  Tecla(b->DEntrada, Qt::Key_F4);
  EXPECT_EQ(V("select group_concat(concat(codigo,imprimiu) order by recno) from itbalcao"), "10N,30E");
  EXPECT_EQ(b->TotalDisplay->text(), "10,00");
  const QFont fonte = b->DbgVenda->item(1, 2)->font();
  EXPECT_TRUE(fonte.strikeOut());
  EXPECT_EQ(b->DbgVenda->item(1, 2)->foreground().color(), QColor(Qt::red));
}

TEST_F(DescontoBalcaoTeste, CoresDasLinhas) {
  TCaixaBalcao* b = AbrirBalcao();
  ASSERT_NE(b, nullptr);
  // The item panel fits the window at 1024 and 1366 pixels.
  Digitar(b->DEntrada, "10");
  for (const QSize tamanho : {QSize(1024, 768), QSize(1366, 768)}) {
    b->setWindowState(Qt::WindowNoState);
    b->resize(tamanho);
    b->DescontoClick();
    EXPECT_TRUE(b->rect().contains(b->PnDesconto->geometry())) << tamanho.width();
    const QString pasta = QString::fromLocal8Bit(qgetenv("VARNEL_CAPTURA"));
    if (!pasta.isEmpty()) {
      EXPECT_TRUE(b->grab().toImage().save(pasta + QStringLiteral("/balcao-item-%1.png").arg(tamanho.width())));
    }
    b->DescontoSaidaClick(true);
  }
  const struct {
    const char* imprimiu;
    const char* tipo;
    const char* tipoProduto;
    QColor fundo, letra;
    bool riscado;
  } casos[] = {{"N", "B", "P", Qt::white, Qt::black, false},
               {"N", "B", "S", QColor(0x8A, 0x8A, 0xFF), Qt::white, false},
               {"N", "B", "M", QColor(0x95, 0xFF, 0x95), Qt::black, false},
               {"N", "D", "P", QColor(0x00, 0xFF, 0xFF), Qt::black, false},
               {"E", "B", "P", Qt::white, Qt::red, true},
               {"*", "B", "S", Qt::white, Qt::blue, false}};
  for (const auto& c : casos) {
    const TCaixaBalcao::CoresLinha r = b->CoresDaLinha(c.imprimiu, c.tipo, c.tipoProduto, QString());
    EXPECT_EQ(r.Fundo, c.fundo) << c.imprimiu << c.tipo << c.tipoProduto;
    EXPECT_EQ(r.Letra, c.letra) << c.imprimiu << c.tipo << c.tipoProduto;
    EXPECT_EQ(r.Riscado, c.riscado);
  }
}

}  // namespace
