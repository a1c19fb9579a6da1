// Discounts at the register offscreen, keyed into the focused field: the
// item panel (percentage, value, release, measures, unit conversion, a new
// item with the fiscal printer), the whole-sale discount and F2, the
// promotion toggle, item removal in both editions, and the seller and the
// customer of the sale; the item panel's picture (docs/caixa-desconto.png,
// saved when VARNEL_CAPTURA names a folder).
#include "../caixa_teste.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include "fiscal_printer/emulador/ecf_emulada.h"
#include "pos/caixa_db.h"
#include "pos/ganchos_itens_caixa.h"
#include "pos/ganchos_pagamento.h"
#include "pos/telas/balcao.h"
#include "shared/dados/configuracao.h"
#include "shared/vizinhos.h"

namespace {

class DescontoTeste : public TesteCaixa {
protected:
  void SetUp() override {
    TesteCaixa::SetUp();
    Db->CriaVendedor();
    Db->CriaDolar();
    Db->CriaGrade();
    Db->CriaLocFormaPag(nullptr);
    Local("insert into vendedor (empresa,nome,percentual) values ('','JOAO',0)");
    m_vizinhos = Vizinhos();
    m_ganchos = GanchosDosItens();
    m_fechar = GanchosDoPagamento().FecharVenda;
    GanchosDoPagamento().FecharVenda = [this](TBalcao&) { ++fechamentos; };
    Vizinhos().LiberacaoAutorizacao = [this](const QString& titulo, const QString& funcao, const QString& assunto,
                                             bool, int, double, const QString&) {
      liberacoes << titulo + "|" + funcao + "|" + assunto;
      return liberar;
    };
    ConverterDolar = true;
    EstoqueNegativo = true;
    DescontoMaximo = 0;
    QtdeMultiplicar = 1;
    Proceda->DataDisplay.Text = QDate::currentDate().toString("dd/MM/yyyy");
  }
  void TearDown() override {
    FecharCaixa();
    Vizinhos() = m_vizinhos;
    GanchosDosItens() = m_ganchos;
    GanchosDoPagamento().FecharVenda = m_fechar;
    DescontoMaximo = 0;
    EstoqueNegativo = false;
    TesteCaixa::TearDown();
  }
  // Keys typed into the field that has the focus, each a key press.
  void Teclar(TBalcao* b, const QString& texto) {
    for (QChar c : texto) Tecla(b, 0, QString(c));
  }
  void Tecla(TBalcao* b, int tecla, const QString& texto = QString()) {
    QWidget* alvo = b->focusWidget();
    ASSERT_NE(alvo, nullptr);
    if (texto.isEmpty() && tecla == Qt::Key_Return) {
      QKeyEvent k(QEvent::KeyPress, tecla, Qt::NoModifier, QStringLiteral("\r"));
      QCoreApplication::sendEvent(alvo, &k);
    } else if (texto.isEmpty() && tecla == Qt::Key_Escape) {
      QKeyEvent k(QEvent::KeyPress, tecla, Qt::NoModifier, QString(QChar(0x1b)));
      QCoreApplication::sendEvent(alvo, &k);
    } else {
      QKeyEvent k(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
      QCoreApplication::sendEvent(alvo, &k);
    }
  }
  // A field typed over (its text selected on entering), then Enter.
  void Campo(TBalcao* b, const QString& texto) {
    if (auto* e = qobject_cast<QLineEdit*>(b->focusWidget())) e->clear();
    Teclar(b, texto);
    Tecla(b, Qt::Key_Return);
  }
  void Digitar(TBalcao* b, const QString& codigo) {
    TFormProceda::FocaControle(b->DEntrada);
    b->DEntrada->clear();
    Teclar(b, codigo);
    Tecla(b, Qt::Key_Return);
  }
  QString Focado(TBalcao* b) { return b->focusWidget() ? b->focusWidget()->objectName() : QString(); }
  // The PAF edition's register with products 1 (PAO, 2,00) and 2 (LEITE,
  // 5,00) and the first on the open coupon; null when it does not open.
  TBalcao* AbrirComPaoNoCupom() {
    Produto("1", "PAO", 2);
    Produto("2", "LEITE", 5);
    ComImpressoraFiscal();
    TBalcao* b = Abrir();
    if (b) Digitar(b, "1");
    return b;
  }
  // Columns of the first item, amounts with two decimals, quantities three.
  QString Item(const QString& colunas) {
    QStringList c = colunas.split(',');
    for (QString& n : c)
      if (n == "qtde")
        n = "round(qtde,3)";
      else if (QStringList{"desconto", "vldesconto", "total", "precovenda"}.contains(n))
        n = "round(" + n + ",2)";
    return V("select concat_ws(' '," + c.join(',') + ") from itbalcao order by recno limit 1");
  }

  ServicosVizinhos m_vizinhos;
  GanchosItensCaixa m_ganchos;
  std::function<void(TBalcao&)> m_fechar;
  QStringList liberacoes;
  bool liberar = false;
  int fechamentos = 0;
};

TEST_F(DescontoTeste, DescontoNoItemPorPercentualEPorValor) {
  Produto("1", "ARROZ", 10);
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  b->setWindowState(Qt::WindowNoState);
  b->resize(1024, 700);
  Digitar(b, "1");
  // F10: the current item in the panel, the focus on the percentage.
  Tecla(b, Qt::Key_F10);
  ASSERT_TRUE(b->PnDesconto->isVisible());
  EXPECT_EQ(Focado(b), "DescontoP");
  EXPECT_EQ(b->DbCodigo->text(), "1");
  EXPECT_TRUE(b->DbCodigo->isReadOnly());
  Fotografar(b, "caixa-desconto.png");
  TFormProceda::FocaControle(b->DescontoP);
  Campo(b, "15");
  EXPECT_EQ(b->DescontoR->text(), "1,50");
  EXPECT_EQ(Focado(b), "AcrescimoP");
  Campo(b, "0");
  Campo(b, "0");
  Campo(b, "0");  // the surcharge on the total: the panel closes
  EXPECT_FALSE(b->PnDesconto->isVisible());
  EXPECT_EQ(Item("desconto,vldesconto,total"), "15.00 1.50 8.50");
  EXPECT_EQ(b->TotalDisplay->text(), "8,50");
  EXPECT_TRUE(liberacoes.isEmpty());

  // With a maximum of 10 %: 10 % passes, 10,01 % asks; refused, nothing.
  DescontoMaximo = 10;
  const struct {
    const char* percentual;
    bool libera;
    const char* item;  // desconto vldesconto total
    int pedidos;
  } casos[] = {{"10", false, "10.00 1.00 9.00", 0},
               {"10,01", false, "0.00 0.00 10.00", 1},
               {"12", true, "12.00 1.20 8.80", 1}};
  for (const auto& c : casos) {
    liberacoes.clear();
    liberar = c.libera;
    Tecla(b, Qt::Key_F10);
    ASSERT_TRUE(b->PnDesconto->isVisible());
    Campo(b, c.percentual);
    Tecla(b, Qt::Key_Escape);  // leaving with Esc keeps the edit out
    Tecla(b, Qt::Key_F10);
    Campo(b, c.percentual);
    b->DescontoSaidaClick();
    EXPECT_EQ(Item("desconto,vldesconto,total"), c.item) << c.percentual;
    EXPECT_EQ(liberacoes.size(), c.pedidos * 2) << c.percentual;
  }
  EXPECT_EQ(liberacoes.value(0), "Liberação de Desconto|CaixaDesconto|Liberada Desconto superior ao Configurado o "
                                 "Cliente(a) CONSUMIDOR Produto:1 Desconto de 12% sobre Preço Venda:10,00");
  // 100 % is never given.
  DescontoMaximo = 0;
  Tecla(b, Qt::Key_F10);
  Campo(b, "100");
  EXPECT_EQ(Roteiro.Mensagens().back().Texto, "ANA, o valor do desconto tem que ser menor que o valor do produto.");
  EXPECT_EQ(Focado(b), "DescontoP");
  Tecla(b, Qt::Key_Escape);
}

TEST_F(DescontoTeste, ValorPorUnidadeMedidoPeloPrecoUnitario) {
  Produto("1", "ARROZ", 10);
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr);
  Digitar(b, "*3");
  Digitar(b, "1");
  DescontoMaximo = 5;
  Tecla(b, Qt::Key_F10);
  Campo(b, "0");  // no percentage: on to the value
  EXPECT_EQ(Focado(b), "DescontoR");
  // 1,00 off each unit of 10,00 is 10 %, not 3,3 % of the line.
  Campo(b, "1");
  ASSERT_EQ(liberacoes.size(), 1);
  EXPECT_TRUE(liberacoes[0].endsWith("Produto:1 Desconto de R$ 1,00 sobre Preço Venda:10,00")) << liberacoes[0].toStdString();
  EXPECT_EQ(b->DescontoR->text(), "0,00");
  liberar = true;
  TFormProceda::FocaControle(b->DescontoR);
  Campo(b, "1");
  EXPECT_EQ(b->DescontoP->text(), "10,00");
  b->DescontoSaidaClick();
  EXPECT_EQ(Item("desconto,vldesconto,qtde,total"), "10.00 1.00 3.000 27.00");
}

TEST_F(DescontoTeste, MedidasEConversaoDeUnidade) {
  Produto("7", "VIDRO", 10);
  Opcoes({"UsarMetroCubico"});
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr);
  Digitar(b, "7");
  Tecla(b, Qt::Key_F10);
  TFormProceda::FocaControle(b->DbAltura);
  Campo(b, "1,5");
  Campo(b, "2");
  Campo(b, "1");
  Campo(b, "1");
  EXPECT_EQ(b->DbProduto->text(), "VIDRO [L=2 A=1,5 E=1]");
  EXPECT_EQ(Focado(b), "DescontoP");
  b->DescontoSaidaClick();
  EXPECT_EQ(Item("descricao,qtde,total"), "VIDRO [L=2 A=1,5 E=1] 3.000 30.00");

  // Sold by the package: 12 units of 2,50, three packages.
  Tecla(b, Qt::Key_F10);
  b->U_Unidade->setText("CX");
  b->U_Relacao->setText("12");
  b->U_PrecoUnitario->setText("2,50");
  b->U_Quantidade->setText("3");
  EXPECT_EQ(b->U_PrecoTotal->text(), "90,00");
  b->ConversorUnidadeSiga->click();
  EXPECT_FALSE(b->PnDesconto->isVisible());
  EXPECT_EQ(Item("unidade,qtde,precovenda"), "CX 3.000 30.00");
}

TEST_F(DescontoTeste, DescontoDaVendaEConfirmacaoComF2) {
  Produto("9", "BICICLETA", 200);
  Opcoes({"caixadescontototalvisivel"});
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr);
  Digitar(b, "9");
  b->ComoPagarClick();
  ASSERT_TRUE(b->PnForma->isVisible()) << Roteiro.Textos().toStdString();
  b->DbDesconto->setText("5,00");
  TFormProceda::FocaControle(b->Valor[1]);
  Tecla(b, Qt::Key_F2);
  EXPECT_EQ(b->DescontoPercentual->text(), "2,50");
  EXPECT_EQ(fechamentos, 1) << Roteiro.Textos().toStdString();

  // The percentage beyond the maximum asks; refused, no discount at all.
  DescontoMaximo = 10;
  b->SaidaFormaClick();
  b->ComoPagarClick();
  TFormProceda::FocaControle(b->DescontoPercentual);
  ASSERT_EQ(Focado(b), "DescontoPercentual");
  b->DescontoPercentual->selectAll();  // as entering the field does
  Teclar(b, "12");
  EXPECT_EQ(b->DbDesconto->text(), "24,00");
  Tecla(b, Qt::Key_Return);
  ASSERT_EQ(liberacoes.size(), 1);
  EXPECT_TRUE(liberacoes[0].startsWith("Liberação de Desconto|CaixaDesconto|Desconto no Total Caixa superior ao "
                                       "Configurado o Cliente(a) CONSUMIDOR Desconto de 12% sobre Total Venda:Total R$ "
                                       "200,00"))
      << liberacoes[0].toStdString();
  EXPECT_EQ(V("select concat_ws(' ',desconto,pagamento1) from cfbalcao"), "0.0000 200.0000");
  EXPECT_EQ(b->DescontoPercentual->text(), "0,00");
}

TEST_F(DescontoTeste, PromocaoLigadaEDesligada) {
  Produto("1", "ARROZ", 10);
  Produto("2", "FEIJAO", 6);
  Opcoes({"CaixaAlternaPreco"});
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr);
  Digitar(b, "1");
  Digitar(b, "2");
  Local("update estoque set precopromocao=8 where codigo='1'");
  ASSERT_TRUE(b->DescontoEspecialCaixa->isEnabled());
  b->DescontoEspecialCaixa->click();
  // The item without a promotion price keeps its own, and the cashier knows.
  EXPECT_TRUE(Roteiro.Mostrou("FEIJAO")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select group_concat(concat(codigo,' ',round(precovenda,2),' ',coalesce(tipopreco,'')) order by recno) from "
              "itbalcao"),
            "1 8.00 P,2 6.00 ");
  EXPECT_EQ(b->DescontoEspecialCaixa->text(), "&Acrescimo");
  EXPECT_EQ(b->TotalDisplay->text(), "14,00");
  b->DescontoEspecialCaixa->click();
  EXPECT_EQ(V("select group_concat(concat(codigo,' ',round(precovenda,2),' ',coalesce(tipopreco,'')) order by recno) from "
              "itbalcao"),
            "1 10.00 ,2 6.00 ");
  EXPECT_EQ(b->DescontoEspecialCaixa->text(), "&Desconto");
  EXPECT_EQ(V("select pagamento1 from cfbalcao"), "16");
}

TEST_F(DescontoTeste, ExclusaoForaDoPafLimpaAVenda) {
  Produto("1", "ARROZ", 10);
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr);
  Digitar(b, "1");
  // Without the right: asked, then a release; refused, the item stays.
  Roteiro.Responder("SIM");
  Tecla(b, Qt::Key_F4);
  EXPECT_EQ(Roteiro.Mensagens().back().Texto, "ANA, deseja excluir o ítem [ ARROZ ] ?");
  ASSERT_EQ(liberacoes.size(), 1);
  EXPECT_EQ(liberacoes[0], "Autorização para Excluir|caixaexcluiritem|ARROZ");
  EXPECT_EQ(V("select count(*) from itbalcao"), "1");
  liberar = true;
  Roteiro.Responder("SIM");
  Tecla(b, Qt::Key_F4);
  EXPECT_EQ(V("select count(*) from itbalcao"), "0");
  EXPECT_EQ(b->PnProduto->text(), "  Caixa Livre");
  EXPECT_EQ(b->TotalDisplay->text(), "0,00");
}

TEST_F(DescontoTeste, ExclusaoNoPafCancelaNoCupom) {
  TBalcao* b = AbrirComPaoNoCupom();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  Digitar(b, "2");
  TEcfEmulada& e = EcfEmulada();
  ASSERT_EQ(e.Itens().size(), 2);
  // F4 on the second item asks first: "NAO" keeps it.
  liberar = true;
  b->DbgVenda->setCurrentCell(1, 0);
  Tecla(b, Qt::Key_F4);
  EXPECT_EQ(Roteiro.Mensagens().back().Texto, "ANA, deseja cancelar o ítem [ LEITE ] ?");
  EXPECT_TRUE(liberacoes.isEmpty());
  EXPECT_FALSE(e.Itens()[1].Cancelado);
  // Answered: one release, the item cancelled at "002".
  Roteiro.Responder("SIM");
  b->DbgVenda->setCurrentCell(1, 0);
  Tecla(b, Qt::Key_F4);
  EXPECT_EQ(liberacoes.size(), 1) << liberacoes.join("\n").toStdString();
  EXPECT_FALSE(e.Itens()[0].Cancelado);
  EXPECT_TRUE(e.Itens()[1].Cancelado);
  EXPECT_EQ(V("select imprimiu from itbalcao where codigo='2'"), "E");
  EXPECT_EQ(b->TotalDisplay->text(), "2,00");
  QTableWidgetItem* cancelado = b->DbgVenda->item(1, 2);
  ASSERT_NE(cancelado, nullptr);
  EXPECT_TRUE(cancelado->font().strikeOut());
  EXPECT_EQ(cancelado->foreground().color(), QColor(Qt::red));
  // Again on it: only the message.
  b->DbgVenda->setCurrentCell(1, 0);
  Tecla(b, Qt::Key_F4);
  EXPECT_EQ(Roteiro.Mensagens().back().Texto, "ANA, esse ítem já foi excluído !!!");
  // The button asks a second release in the cancellation.
  liberacoes.clear();
  Roteiro.Responder("SIM");  // cancel it
  Roteiro.Responder("SIM");
  b->DbgVenda->setCurrentCell(0, 0);
  b->BtCxExcluir->click();
  EXPECT_EQ(liberacoes.size(), 2) << liberacoes.join("\n").toStdString();
  // The grid refuses any edit of an item posted.
  TFormProceda::FocaControle(b->DbgVenda);
  QKeyEvent k(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5");
  QCoreApplication::sendEvent(b->DbgVenda, &k);
  EXPECT_EQ(Roteiro.Mensagens().back().Texto, "ANA, a legislação do PAF não permite alterações em ítem lançado !!!");
}

TEST_F(DescontoTeste, ExclusaoDeItemDevolvidoNoPaf) {
  TBalcao* b = AbrirComPaoNoCupom();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  // Goods taken back in an exchange, shown with the next item keyed.
  Local("insert into itbalcao (codigo,descricao,qtde,precovenda,total,tipo,imprimiu,empresa) values "
        "('2','LEITE',1,5,5,'D','T','')");
  Digitar(b, "1");
  int devolvido = -1;
  for (int l = 0; l < b->DbgVenda->rowCount(); ++l)
    for (int c = 0; c < b->DbgVenda->columnCount(); ++c)
      if (b->DbgVenda->item(l, c) && b->DbgVenda->item(l, c)->text().contains("LEITE")) devolvido = l;
  ASSERT_GE(devolvido, 0);
  liberar = true;
  // Its own question; "NAO" keeps it, "SIM" deletes it, nothing cancelled
  // on the coupon.
  for (const char* resposta : {"NAO", "SIM"}) {
    Roteiro.Responder(resposta);
    b->DbgVenda->setCurrentCell(devolvido, 0);
    Tecla(b, Qt::Key_F4);
    EXPECT_EQ(Roteiro.Mensagens().back().Texto, "ANA, deseja excluir o ítem devolvido [ LEITE ] ?");
    EXPECT_EQ(V("select count(*) from itbalcao where tipo='D'"), QString(resposta) == "SIM" ? "0" : "1");
  }
  EXPECT_EQ(V("select count(*) from itbalcao"), "2");
  for (const auto& item : EcfEmulada().Itens()) EXPECT_FALSE(item.Cancelado);
}

TEST_F(DescontoTeste, NovoItemPeloPainelComImpressoraFiscal) {
  Produto("00042", "CAFE", 12);
  Produto("43", "CHA", 3, "ativo='N'");
  ComImpressoraFiscal();
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  Tecla(b, Qt::Key_F10);
  ASSERT_TRUE(b->PnDesconto->isVisible());
  EXPECT_EQ(Focado(b), "DbCodigo");
  const struct {
    const char* codigo;
    const char* mensagem;
  } recusas[] = {{"99", "ANA, Código do produto [99] não Existe."},
                 {"43", "ANA, Produto Inativo. Verifique no Cadastro de Estoque !!!"}};
  for (const auto& r : recusas) {
    Campo(b, r.codigo);
    EXPECT_EQ(Roteiro.Mensagens().back().Texto, r.mensagem);
    EXPECT_EQ(Focado(b), "DbCodigo");
  }
  // The padded code found; Esc drops the row and nothing is printed.
  Campo(b, "42");
  EXPECT_EQ(b->DbCodigo->text(), "00042");
  EXPECT_EQ(Focado(b), "DbQuantidade");
  Tecla(b, Qt::Key_Escape);
  EXPECT_FALSE(b->PnDesconto->isVisible());
  EXPECT_EQ(V("select count(*) from itbalcao"), "0");
  EXPECT_FALSE(EcfEmulada().CupomAberto());
  // Keyed again and closed: posted and printed with its discount.
  Tecla(b, Qt::Key_F10);
  Campo(b, "42");
  Campo(b, "2");
  Campo(b, "10");
  b->DescontoSaidaClick();
  EXPECT_EQ(Item("codigo,qtde,desconto,total,imprimiu"), "00042 2.000 10.00 21.60 *");
  EXPECT_EQ(EcfEmulada().Itens().size(), 1);
}

TEST_F(DescontoTeste, VendedorEClienteDaVenda) {
  Local("insert into vendedor (empresa,nome,percentual) values ('','D''AVILA',0)");
  Local("delete from estado where codigo='SP'");
  Local("insert into estado (codigo,icmsvenda) values ('SP',18)");
  Local("insert into cliente (fantasia,preco,uf,cgc,inscricaoestadual) values ('PADARIA',3,'SP','12345678000190','')");
  Local("insert into cliente (fantasia,preco,uf,cgc,inscricaoestadual) values ('MERCADO',0,'SP','12345678000190','1')");
  Opcoes({"ExibirLimite"});
  QString condicao;
  Vizinhos().PesquisaF3 = [&](const ArgumentosPesquisaF3& a) {
    condicao = a.Condicao;
    if (a.Resultado) *a.Resultado = "D'AVILA";
  };
  QString escolhido;
  Vizinhos().ChamarModulo = [&](const QString& entrada, const QStringList&) {
    if (entrada != "TVidaCliente.VidaMostrar") return false;
    Proceda->VidaCliente.Text = escolhido;
    Proceda->ClienteVendedor.Text = "JOAO";
    Proceda->LimiteDisponivel.Text = "500,00";
    Proceda->LimiteRestante.Text = "300,00";
    return true;
  };
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr);
  Tecla(b, Qt::Key_F8);
  EXPECT_EQ(b->NomeVendedor->text(), " D'AVILA");
  EXPECT_EQ(V("select vendedor from cfbalcao"), "D'AVILA");
  EXPECT_TRUE(condicao.contains("(Empresa='' or empresa is null or empresa='')")) << condicao.toStdString();

  // A customer with tier 3 and no state registration.
  escolhido = "PADARIA";
  Tecla(b, Qt::Key_F3);
  EXPECT_EQ(b->NomeCliente->text(), " PADARIA");
  EXPECT_EQ(TipoPrecoCaixa, "3");
  EXPECT_EQ(b->CbTipoPreco->currentIndex(), 3);
  EXPECT_EQ(IcmsCliente, 0);
  EXPECT_EQ(V("select concat(vendedor,'/',cliente) from cfbalcao"), "JOAO/PADARIA");
  EXPECT_EQ(b->NomeVendedor->text(), " D'AVILA");  // the customer's seller only with its option
  EXPECT_TRUE(b->PnSaldo->isVisible());
  EXPECT_EQ(b->PnSaldo->text(), "Saldo = 300,00");
  escolhido = "MERCADO";
  Tecla(b, Qt::Key_F3);
  EXPECT_EQ(IcmsCliente, 18);
  EXPECT_EQ(TipoPrecoCaixa, "3");

  // The tier changed on the combo: only its price shown.
  ASSERT_TRUE(b->CbTipoPreco->isEnabled());
  QKeyEvent abaixo(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QCoreApplication::sendEvent(b->CbTipoPreco, &abaixo);
  EXPECT_EQ(TipoPrecoCaixa, "4");
  EXPECT_EQ(b->PrecosVisiveis, QStringList{"precopromocaorevenda"});
  EXPECT_EQ(Focado(b), "DEntrada");

  // A seller fixed by configuration.
  Proceda->ListaConfigRede = QStringList{"caixabalcaovendedorclientefixo"};
  FecharCaixa();
  b = Abrir();
  ASSERT_NE(b, nullptr);
  Tecla(b, Qt::Key_F8);
  EXPECT_EQ(Roteiro.Mensagens().back().Texto, "ANA, não é possível alterar o vendedor, definido em configuração !!!");
}

}  // namespace
