// Items keyed at the counter station offscreen, key by key into the entry
// field: the quantity prefix, the forms of a code (padded code, factory code,
// serial barcode, kit, Filizola label), the stock check with its recount
// question, lines joined by product, the function keys and their buttons,
// the own barcode reader on a serial line, the scale at the opening and for
// a weighed product, the preview amounts and the grid opened by the rights.
#include "../caixa_teste.h"
#include "celulas_pintadas_teste.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>

#include "platform/balanca_emulada.h"
#include "platform/sonda_banco.h"
#include "pos/caixa_db.h"
#include "pos/ganchos_balcao.h"
#include "pos/ganchos_itens_caixa.h"
#include "pos/regras/itens_caixa.h"
#include "pos/telas/caixa_balcao.h"
#include "support/linhas_teste.h"
#include "support/pty_teste.h"

namespace {

class ItensBalcaoTeste : public TesteCaixa {
protected:
  void SetUp() override {
    TesteCaixa::SetUp();
    Variaveis->SistemaAtivo = QStringLiteral("Balcão");
    Db->CriaKit();
    Db->CriaVendedor();
    Db->CriaDolar();
    Local("insert into vendedor (empresa,nome,percentual) values ('','JOAO',0)");
    Local("insert into tributo (codigo,codigofiscal) values ('01','1700')");
    Local("update configgrl set balcaocliente='CONSUMIDOR',balcaovendedor='JOAO'");
    m_balcao = GanchosDoBalcao();
    m_itens = GanchosDosItens();
    ConverterDolar = true;
    Balanca.clear();
    BalancaEmulada() = TBalancaEmulada{};
    Proceda->ListaConfigRede.clear();
    Proceda->ListaConfigLocal.clear();
    Proceda->ListaDireitos.clear();
  }
  void TearDown() override {
    delete CaixaBalcao;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GanchosDoBalcao() = m_balcao;
    GanchosDosItens() = m_itens;
    Balanca.clear();
    CodigoFilizola.clear();
    CodigoToledo.clear();
    TesteCaixa::TearDown();
  }
  TCaixaBalcao* AbrirBalcao() {
    TCaixaBalcao* b = TCaixaBalcao::Abrir();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return b;
  }
  void Saldo(const QString& codigo, double saldo) {
    Local(QStringLiteral("update estoque set saldo=%1 where codigo='%2'").arg(saldo).arg(codigo));
  }
  // The counter with lines joined by product and Filizola labels, products
  // 40 (0,50) and 20012 (9,99, the labels') on sale.
  TCaixaBalcao* AbrirJuntandoComEtiqueta() {
    Produto("40", "PAO", 0.5);
    Produto("20012", "QUEIJO KG", 9.99);
    Proceda->ListaConfigRede = QStringList{"balcaojuntaritens"};
    Local("update configgrl set codigofilizola='2'");
    return AbrirBalcao();
  }
  // Types the text key by key into the entry field, then Enter.
  void Digitar(TCaixaBalcao* b, const QString& texto) {
    for (QChar c : texto) {
      QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QCoreApplication::sendEvent(b->DEntrada, &k);
    }
    Tecla(b->DEntrada, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  }
  void Tecla(QWidget* w, int tecla, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& texto = QString()) {
    QKeyEvent k(QEvent::KeyPress, tecla, mods, texto);
    QCoreApplication::sendEvent(w, &k);
  }
  // "code/factory code x quantity = total" of every item, in entry order.
  QString Itens() {
    QStringList r;
    TConsulta q(&Proceda->VarnelLocal);
    q.SetSQL("select codigo,codigofornecedor,qtde,total,tipo from itbalcao order by recno");
    q.Open();
    for (; !q.Eof(); q.Next())
      r << q.Fields(0).AsString() + "/" + q.Fields(1).AsString() + " x " +
               RotinasNumero::TextoGeral(q.Fields(2).AsFloat()) + " = " + RotinasNumero::TextoGeral(q.Fields(3).AsFloat()) +
               " " + q.Fields(4).AsString();
    return r.join("; ");
  }
  QString Ultima() { return Roteiro.Mensagens().empty() ? QString() : Roteiro.Mensagens().back().Texto; }

  GanchosBalcao m_balcao;
  GanchosItensCaixa m_itens;
};

TEST_F(ItensBalcaoTeste, QuantidadeECodigos) {
  Produto("00123", "ARROZ", 10);
  Produto("900", "PARAFUSO", 1, "codigofornecedor='7890000000555'");
  Produto("777", "INATIVO", 1, "ativo='N'");
  Produto("888", "AVISO", 2, "observacao='Frágil'");
  TCaixaBalcao* b = AbrirBalcao();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();

  // "*3" is the quantity of the next code; 123 finds 00123.
  Digitar(b, "*3");
  EXPECT_EQ(b->DEntrada->text(), "");
  EXPECT_EQ(b->QtdeDisplay->text(), "3");
  Digitar(b, "123");
  EXPECT_EQ(Itens(), "00123/ x 3 = 30 B");
  EXPECT_EQ(b->QtdeDisplay->text(), "1");
  EXPECT_EQ(b->PnProduto->text(), "  ARROZ x 3 = 30,00");
  EXPECT_EQ(b->TotalDisplay->text(), "30,00");
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();

  const struct {
    const char* entrada;
    const char* mensagem;  // the last message shown (empty: none)
  } casos[] = {
      {"*0", "ANA, Informe a Quantidade a multiplicar !!!"},
      {"*-2", "ANA, a Quantidade a multiplicar não pode ser negativa !!!"},
      {"999", "ANA, Código do produto não Existe, Verifique !!!"},
      {"777", "ANA, Produto Inativo. Verifique no Cadastro de Estoque !!!"},
      {"888", "Frágil"},
      {"7890000000555", ""},
  };
  for (const auto& c : casos) {
    Roteiro.Limpar();
    b->DEntrada->clear();
    Digitar(b, c.entrada);
    EXPECT_EQ(Ultima(), QString::fromUtf8(c.mensagem)) << c.entrada;
    EXPECT_EQ(EstadoBalcao().QuantidadeMultiplicar, 1) << c.entrada;
  }
  // The factory code gives the product's own code.
  EXPECT_EQ(Itens(), "00123/ x 3 = 30 B; 888/ x 1 = 2 B; 900/7890000000555 x 1 = 1 B");
}

TEST_F(ItensBalcaoTeste, SaldoDisponivelEDevolucao) {
  Produto("50", "CANETA", 1);
  Saldo("50", 5);
  Produto("60", "SERVICO", 10, "tipoproduto='Serviço'");
  Saldo("60", 0);
  TCaixaBalcao* b = AbrirBalcao();
  ASSERT_NE(b, nullptr);
  Digitar(b, "*4");
  Digitar(b, "50");
  Digitar(b, "50");
  EXPECT_EQ(Itens(), "50/ x 4 = 4 B; 50/ x 1 = 1 B");
  // Two more: told, and the recount refused.
  Roteiro.Responder("NAO");
  Digitar(b, "*2");
  Digitar(b, "50");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Solicitado [ 2 ] Disponível [ 0 ] !!!")) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, deseja que reconte o código [50] ?"));
  EXPECT_EQ(Roteiro.Mensagens()[0].Titulo, "Alerta Saldo");
  // The refused code stays in the field. Two returned: they are available
  // again.
  EXPECT_EQ(b->DEntrada->text(), "50");
  b->DEntrada->clear();
  Local("insert into itbalcao (codigo,qtde,total,tipo,imprimiu) values ('50',2,2,'D','N')");
  Roteiro.Limpar();
  Digitar(b, "*2");
  Digitar(b, "50");
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  // A service is never refused for stock.
  Digitar(b, "60");
  EXPECT_EQ(Itens(), "50/ x 4 = 4 B; 50/ x 1 = 1 B; 50/ x 2 = 2 D; 50/ x 2 = 2 B; 60/ x 1 = 10 B");
  // The new line is the current one (not the returned line inserted before).
  EXPECT_EQ(CaixaDb->ItBalcao.Texto("codigo") + CaixaDb->ItBalcao.Texto("tipo"), "60B");
  // The rule alone: 5 with 4 on the sale.
  Local("delete from itbalcao");
  Local("insert into itbalcao (codigo,qtde,total,tipo,imprimiu) values ('50',4,4,'B','N')");
  EXPECT_TRUE(b->SaldoDisponivel("50", 0, 1));
  Roteiro.Limpar();
  Roteiro.Responder("NAO");
  CaixaDb->AbrirItens("recno");
  EXPECT_FALSE(b->SaldoDisponivel("50", 0, 2));
  EXPECT_EQ(Roteiro.Mensagens()[0].Texto, "ANA, Solicitado [ 2 ] Disponível [ 1 ] !!!");
}

TEST_F(ItensBalcaoTeste, JuntarItensEEtiquetaFilizola) {
  TCaixaBalcao* b = AbrirJuntandoComEtiqueta();
  ASSERT_NE(b, nullptr);
  Digitar(b, "40");
  Digitar(b, "40");
  EXPECT_EQ(Itens(), "40/ x 2 = 1 B");
  // A cancelled line of the product is not reused.
  Local("update itbalcao set imprimiu='E'");
  Digitar(b, "40");
  EXPECT_EQ(V("select group_concat(concat(round(qtde),imprimiu) order by recno) from itbalcao"), "2E,1N");
  // A priced label: "01250" in characters 8 to 12 is 12,50.
  Local("delete from itbalcao");
  Digitar(b, "2001200012509");
  EXPECT_EQ(V("select concat(codigo,' ',qtde+0,' ',total+0,' ',precovenda+0) from itbalcao"), "20012 1.2510 12.5000 9.9900")
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(EstadoBalcao().QuantidadeMultiplicar, 1);
  // A label of no product.
  Digitar(b, "2999900012509");
  EXPECT_EQ(Ultima(), "ANA, Código do produto Filizola não Existe.");
}

TEST_F(ItensBalcaoTeste, SerialEKitComComponenteRecusado) {
  Produto("00123", "CELULAR", 500);
  Produto("31", "CAPA", 20);
  Produto("32", "FONE", 30, "ativo='N'");
  Local("insert into serie (empresa,codigo,codigobarra) values ('','00123','IMEI555')");
  Local("insert into kit (kitcodigo,codigoproduto,kitqtde,valor,tipopreco,empresa) values "
        "('K1','31',2,15,'1',''),('K1','32',1,0,'1',''),('K1','31',1,0,'1','')");
  TCaixaBalcao* b = AbrirBalcao();
  ASSERT_NE(b, nullptr);
  // The serial sold: its barcode on the item, gone from stock.
  Digitar(b, "IMEI555");
  EXPECT_EQ(Itens(), "00123/IMEI555 x 1 = 500 B");
  EXPECT_EQ(V("select count(*) from serie"), "0");
  // The kit stops at the inactive component; the posting rules are back.
  Local("delete from itbalcao");
  Digitar(b, "K1");
  EXPECT_EQ(Itens(), "31/ x 2 = 30 B") << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mostrou("Produto Inativo"));
  EXPECT_TRUE(CaixaDb->ItBalcao.AntesGravar && CaixaDb->ItBalcao.DepoisGravar);
  EXPECT_EQ(b->TotalDisplay->text(), "30,00");
}

TEST_F(ItensBalcaoTeste, TeclasEBotoes) {
  TCaixaBalcao* b = AbrirBalcao();
  ASSERT_NE(b, nullptr);
  QStringList passos;
  GanchosDoBalcao().Excluir = [&](TCaixaBalcao*) { passos << "excluir"; };
  GanchosDoBalcao().VerCliente = [&](TCaixaBalcao*) { passos << "cliente"; };
  GanchosDoBalcao().Previa = [&](TCaixaBalcao*) { passos << "previa"; };
  b->BtExcluir->hide();
  b->BtCliente->hide();
  Tecla(b->DEntrada, Qt::Key_F4);
  Tecla(b->DEntrada, Qt::Key_F3);
  Tecla(b->DEntrada, Qt::Key_F5);
  EXPECT_EQ(passos, (QStringList{"cliente", "previa"}));
  b->BtExcluir->show();
  Tecla(b->DEntrada, Qt::Key_F4);
  EXPECT_EQ(passos.last(), "excluir");
  // F2: the product chosen in the search is keyed; a product the seller does
  // not confirm (confirmation on) leaves the sale as it was.
  Produto("00123", "ARROZ", 10);
  GanchosDosItens().ListaProdutos = [this](QWidget*, const QString&, const QString&, const QString&, bool) {
    Proceda->Produto.Text = QStringLiteral("00123");
  };
  Tecla(b->DEntrada, Qt::Key_F2);
  EXPECT_EQ(Itens(), "00123/ x 1 = 10 B");
  Proceda->ListaConfigLocal = QStringList{"caixaexigeconfirmacao"};
  delete CaixaBalcao;
  b = AbrirBalcao();
  ASSERT_NE(b, nullptr);
  QString confirmado;
  GanchosDosItens().ConfirmaProduto = [&](const QString& codigo, const QString& descricao, const QString&,
                                          const QString& preco, const QString&) {
    confirmado = codigo + "|" + descricao + "|" + preco;
    return false;
  };
  Tecla(b->DEntrada, Qt::Key_F2);
  EXPECT_EQ(confirmado, " 00123| ARROZ| R$ 10,00");
  EXPECT_EQ(Itens(), "");
  // With the seller fixed by the configuration, F8 refuses to change it.
  Proceda->ListaConfigRede = QStringList{"caixabalcaovendedorclientefixo"};
  delete CaixaBalcao;
  b = AbrirBalcao();
  ASSERT_NE(b, nullptr);
  Tecla(b->DEntrada, Qt::Key_F8);
  EXPECT_EQ(Ultima(), "ANA, não é possível alterar o vendedor, definido em configuração !!!");
  GanchosDoBalcao().Excluir = [&](TCaixaBalcao*) { passos << "excluir"; };
  GanchosDoBalcao().VerCliente = [&](TCaixaBalcao*) { passos << "cliente"; };
  // Ctrl: shortcuts are Alt and a letter.
  Tecla(b->DEntrada, Qt::Key_Control, Qt::ControlModifier);
  EXPECT_EQ(Ultima(), "ANA, para teclas de atalho use ALT + a letra sublinhada");
  // F9 reaches the capture of pre-sales (none waiting here).
  Roteiro.Limpar();
  GanchosDoBalcao() = m_balcao;
  Tecla(b->DEntrada, Qt::Key_F9);
  EXPECT_EQ(Ultima(), "ANA, Não existe Nenhuma Nota de Balcão Pendente para Capturar !!!");
  // Hover pictures: only the button under the mouse shows its second one.
  b->BotaoMove(b->BtProduto);
  b->BotaoMove(b->BtKit);
  EXPECT_EQ(b->BtProduto->property("Tag").toInt(), 0);
  EXPECT_EQ(b->BtKit->property("Tag").toInt(), 1);
  EXPECT_EQ(b->BtKit->icon().pixmap(28).toImage().isNull(), b->Figuras(b->BtKit).second.isNull());
}

TEST_F(ItensBalcaoTeste, LeitorProprioNaPortaSerial) {
  Produto("00123", "ARROZ", 10);
  TParPty pty;
  Local("update configgrl set leitorserial='Symbol LS7708',leitorporta='" + pty.Dispositivo + "'");
  TCaixaBalcao* b = AbrirBalcao();
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(b->LeitorLigado());
  b->activateWindow();
  b->DEntrada->setFocus();
  ASSERT_TRUE(pty.Escrever("123\r"));
  ASSERT_TRUE(EsperarAte([&] { return !Itens().isEmpty(); })) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Itens(), "00123/ x 1 = 10 B");
}

TEST_F(ItensBalcaoTeste, BalancaNaAberturaEProdutoPesavel) {
  // The library's attach code told.
  Balanca = QStringLiteral("Filizola BP15");
  BalancaEmulada().ErroConexao = -3;
  TCaixaBalcao* b = AbrirBalcao();
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Porta de Comunicação inválida !!!")) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(b->PnPeso->isHidden());
  delete CaixaBalcao;
  // A weighed product on a Toledo scale reading 1500 grams.
  Balanca = QStringLiteral("Toledo");
  BalancaEmulada().Gramas = 1500;
  Produto("70", "BANANA KG", 4, "pesavel='S'");
  Roteiro.Limpar();
  b = AbrirBalcao();
  ASSERT_NE(b, nullptr);
  Digitar(b, "70");
  EXPECT_EQ(Itens(), "70/ x 1,5 = 6 B") << Roteiro.Textos().toStdString();
}

TEST_F(ItensBalcaoTeste, PreviaEDireitosDaGrade) {
  Produto("10", "CAFE", 10);
  Proceda->ListaDireitos = QStringList{"balcaoalterarqtde"};
  TCaixaBalcao* b = AbrirBalcao();
  ASSERT_NE(b, nullptr);
  Digitar(b, "*3");
  Digitar(b, "10");
  // The quantity typed in the grid (the price is not open to this user).
  EXPECT_TRUE(b->DbgVenda->item(0, 7)->flags() & Qt::ItemIsEditable);
  EXPECT_FALSE(b->DbgVenda->item(0, 4)->flags() & Qt::ItemIsEditable);
  b->DbgVenda->item(0, 7)->setText("2");
  QCoreApplication::processEvents();
  EXPECT_EQ(Itens(), "10/ x 2 = 20 B");
  EXPECT_EQ(b->TotalDisplay->text(), "20,00");
  // Leaving the cash amount of the preview fills the next one: what is left,
  // never below 0.
  b->PnPrevia->show();
  for (const auto& [dinheiro, resto] : {std::pair{"5", "15"}, std::pair{"50", "0"}}) {
    b->PreviaValor[1]->setText(dinheiro);
    b->CorSaida(b->PreviaValor[1]);
    EXPECT_EQ(V("select pagamento2+0 from cfbalcao"), resto) << dinheiro;
  }
}

}  // namespace

namespace {

TEST_F(ItensBalcaoTeste, PrecoDaFaixaDolarECodigoDeFabrica) {
  Produto("10", "CAFE", 10, "precopromocao=8");
  // The terminal's tier "3" is the promotion price.
  Local("update configgrl set tipoprecoaplicar='3'");
  TCaixaBalcao* b = AbrirBalcao();
  ASSERT_NE(b, nullptr);
  Digitar(b, "10");
  EXPECT_EQ(Itens(), "10/ x 1 = 8 B") << Roteiro.Textos().toStdString();
  delete CaixaBalcao;
  // Prices in dollars: the day's rate, or the warning and the price as it is.
  Local("update configgrl set tipoprecoaplicar=''");
  Local("update estoque set precopromocao=0");
  ConverterDolar = false;
  b = AbrirBalcao();
  ASSERT_NE(b, nullptr);
  Digitar(b, "10");
  EXPECT_TRUE(Roteiro.Mostrou("Data sem Valor do Dolar não Cadastrada !!!"));
  // The rate of the working date (the hub's, as the opening set it).
  Local("insert into dolar (data,valor) values ('" +
        QDate::fromString(Proceda->DataDisplay.Text, "dd/MM/yyyy").toString("yyyy-MM-dd") + "',5.5)");
  Digitar(b, "10");
  EXPECT_EQ(Itens(), "10/ x 1 = 10 B; 10/ x 1 = 55 B");
  ConverterDolar = true;
  delete CaixaBalcao;
  // The factory code asked after the item: Enter writes it, the row waits
  // until then.
  Proceda->ListaConfigLocal = QStringList{"caixapedecodfab"};
  b = AbrirBalcao();
  ASSERT_NE(b, nullptr);
  Digitar(b, "10");
  EXPECT_FALSE(b->PnCodigoFabrica->isHidden());
  EXPECT_EQ(Itens(), "");
  b->EdCodigoFabrica->setText("ABC-1");
  Tecla(b->EdCodigoFabrica, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  EXPECT_EQ(Itens(), "10/ABC-1 x 1 = 10 B");
  EXPECT_TRUE(b->PnCodigoFabrica->isHidden());
}

}  // namespace

namespace {

TEST_F(ItensBalcaoTeste, ItensDaVendaIguaisATabela) {
  Produto("41", "LEITE", 4.35);
  TCaixaBalcao* b = AbrirJuntandoComEtiqueta();
  ASSERT_NE(b, nullptr);
  TRegistroEditavel& it = CaixaDb->ItBalcao;
  // New lines, a line joined by a second scan, a priced label; each time
  // the rows the screen holds, its grid and its totals are the table's.
  for (const char* entrada : {"40", "41", "*3", "40", "2001200012509", "41"}) {
    SCOPED_TRACE(entrada);
    Digitar(b, QString::fromUtf8(entrada));
    TConsulta lida(&Proceda->VarnelLocal);
    lida.SetSQL("select * from itbalcao order by recno");
    lida.Open();
    EXPECT_EQ(LinhasDaConsulta(it.Consulta), LinhasDaConsulta(lida));
    ASSERT_EQ(b->DbgVenda->rowCount(), lida.RecordCount());
    for (int linha = 0; !lida.Eof(); lida.Next(), ++linha)
      EXPECT_EQ(b->DbgVenda->item(linha, 8)->text(), TextoDinheiro(lida.FieldByName("total").AsFloat()));
    lida.SetSQL("select sum(total) from itbalcao");
    lida.Open();
    EXPECT_EQ(b->TotalDisplay->text(), TextoDinheiro(lida.Fields(0).AsFloat()));
    // The sums the item added from its own line are those the table's
    // statement gives for the whole sale.
    const QStringList pelasLinhas{b->TotalItens->text(), b->TotalDisplay->text(), b->PreviaTotal->text(),
                                  b->PreviaLiquido->text()};
    b->SomaTotal();
    EXPECT_EQ(pelasLinhas, (QStringList{b->TotalItens->text(), b->TotalDisplay->text(), b->PreviaTotal->text(),
                                        b->PreviaLiquido->text()}));
  }
  EXPECT_EQ(Itens(), "40/ x 4 = 2 B; 41/ x 2 = 8,7 B; 20012/ x 1,251 = 12,5 B");
}

// What an item reads besides its product (the customer's table price, a
// promotion, the seller's commission, the tax code) comes with the
// product's own read: the rows written are those of the steps read one by
// one, and an ordinary item costs three statements at most (product, the
// terminal's own tables while the sale has not read the item's tax code,
// the row written and returned; the rows held take it and the totals are
// summed from them).
TEST_F(ItensBalcaoTeste, UmaLeituraPorItemComOsMesmosValores) {
  SemearLeiturasDoItem();
  TCaixaBalcao* b = AbrirBalcao();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  // The promotion runs by the hub's clock, which the opening set.
  Proceda->DataHoraDisplay.Text = "05/03/2026 12:00:00";
  const struct {
    const char* digitado;
    // codigo, codigofornecedor, precovenda, total, icms, reducaobase, comissao, vlcomissao
    const char* linha;
  } casos[] = {
      {"200", "00200||9|9|0|0|5|0,45"},                   // the customer's table price
      {"300", "300||6|6|0|0|5|0,3"},                      // a promotion in force
      {"400", "400||8|8|18|10|2|0,16"},                   // the tax code's rate; the product's commission
      {"7891234500005", "500|7891234500005|3|3|0|0|10|0,3"},  // by factory code; a value per unit
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.digitado);
    SondaDoBanco() = SondaBanco{};
    Digitar(b, QString::fromUtf8(c.digitado));
    const qint64 comandos = SondaDoBanco().Comandos;
    EXPECT_EQ(UltimoItem(), QString::fromUtf8(c.linha))
        << Roteiro.Textos().toStdString();
    EXPECT_LE(comandos, 3);
  }
  EXPECT_EQ(b->TotalDisplay->text(), "26,00");
}

// Items after the sale's first, of a tax code it has read, cost two
// statements (the product with what the sale does not know yet; the row
// written, checked against the rows held, and returned); a row another
// window wrote meanwhile makes that insert find nothing, the rows are read
// again and the item written after them. Each time the rows held, the grid
// and the total are the table's.
TEST_F(ItensBalcaoTeste, ItensSeguidosSemLerAsTabelasDoTerminal) {
  Db->CriaEstoquePreco();
  Produto("41", "LEITE", 4.35);
  Produto("42", "CAFE", 12);
  TCaixaBalcao* b = AbrirBalcao();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  ItensSeguidos({{"41", nullptr, 3},  // the first: the tax code read with the terminal's tables
                 {"42", nullptr, 2},
                 {"41", nullptr, 2},
                 {"42", "('41',1,4.35,'D','N')", 4},  // the insert finds the table changed
                 {"41", nullptr, 2}},
                "codigo,qtde,total,tipo,imprimiu", CaixaDb->ItBalcao, *b->DbgVenda,
                [&](const QString& entrada) { Digitar(b, entrada); });
  EXPECT_EQ(Itens(), "41/ x 1 = 4,35 B; 42/ x 1 = 12 B; 41/ x 1 = 4,35 B; 41/ x 1 = 4,35 D; 42/ x 1 = 12 B; "
                     "41/ x 1 = 4,35 B");
  // The sums the items added from their own lines are those the table's
  // statement gives for the whole sale.
  const QStringList pelasLinhas{b->TotalItens->text(), b->TotalDisplay->text()};
  b->SomaTotal();
  EXPECT_EQ(pelasLinhas, (QStringList{b->TotalItens->text(), b->TotalDisplay->text()}));
}

// A long sale at both screen sizes: an item typed paints its own line, not
// the whole grid.
TEST_F(ItensBalcaoTeste, ItemPintaSoASuaLinha) {
  Produto("41", "LEITE", 4.35);
  TCaixaBalcao* b = AbrirBalcao();
  ASSERT_NE(b, nullptr);
  ItensPintamSoASuaLinha(b, b->DbgVenda, [&] { Digitar(b, "41"); });
  EXPECT_EQ(b->DbgVenda->rowCount(), 60);
  EXPECT_EQ(b->TotalDisplay->text(), "261,00");
}

}  // namespace
