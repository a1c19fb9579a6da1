// Item entry at the register offscreen, typed key by key into the entry
// field: the multiplier and the look-up forms of a code, the stock check,
// the posting rules seen from the register (kinds, minimum price, credit
// left), and the coupon printed item by item on the emulated printer; and
// the register with items (docs/caixa-itens.png, saved when VARNEL_CAPTURA
// names a folder).
#include "../caixa_teste.h"
#include "celulas_pintadas_teste.h"

#include <QApplication>
#include <QScrollBar>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include "fiscal_printer/emulador/ecf_emulada.h"
#include "fiscal_printer/emulador_teste.h"
#include "fiscal_printer/identidade_ecf.h"
#include "fiscal_printer/torre.h"
#include "platform/sonda_banco.h"
#include "pos/caixa_db.h"
#include "pos/ganchos_itens_caixa.h"
#include "pos/regras/itens_caixa.h"
#include "pos/telas/balcao.h"
#include "shared/dados/relogio_data_hora.h"
#include "shared/vizinhos.h"
#include "support/linhas_teste.h"
#include "support/texto_teste.h"

namespace {

class ItensTeste : public TesteCaixa {
protected:
  void SetUp() override {
    TesteCaixa::SetUp();
    Db->CriaEstoqueReferencia();
    Db->CriaKit();
    Db->CriaVendedor();
    Db->CriaDolar();
    Db->CriaGrade();
    Local("insert into vendedor (empresa,nome,percentual) values ('','JOAO',0)");
    Local("insert into tributo (codigo,codigofiscal) values ('01','1700')");
    m_vizinhos = Vizinhos();
    m_ganchos = GanchosDosItens();
    ConverterDolar = true;
    EstoqueNegativo = false;
    MetodoAproximacao.clear();
    CodigoFilizola.clear();
    CodigoToledo.clear();
    CodigoPesagemAutomatico.clear();
    Proceda->LimiteRestante.Text.clear();
    QtdeMultiplicar = 1;
  }
  void TearDown() override {
    FecharCaixa();
    Vizinhos() = m_vizinhos;
    GanchosDosItens() = m_ganchos;
    CodigoFilizola.clear();
    MetodoAproximacao.clear();
    TesteCaixa::TearDown();
  }
  // A product of the single company: code, description, price, kind and
  // balance, and any further columns ("precominimo=2").
  void Produto(const QString& codigo, const QString& descricao, double preco, const QString& tipo = "Produto",
               double saldo = 100, const QString& extra = QString()) {
    Local(QStringLiteral("insert into estoque (empresa,codigo,descricao,precovenda,tipoproduto,saldo,unidade,"
                         "tributaria,ativo) values ('','%1','%2',%3,'%4',%5,'UN','01','S')")
              .arg(codigo, descricao, QString::number(preco), tipo, QString::number(saldo)));
    if (!extra.isEmpty()) Local(QStringLiteral("update estoque set %1 where codigo='%2'").arg(extra, codigo));
  }
  // Types the text key by key into the entry field, then Enter.
  // The register of a terminal without the PAF edition (no fiscal printer
  // model), with bread at 0,50 under code "1".
  TBalcao* AbrirForaDoPaf() {
    Produto("1", "PAO", 0.5);
    ComImpressoraFiscal(false);
    ImpressoraFiscal.clear();
    Proceda->VersaoEspecial.Text.clear();
    return Abrir();
  }
  void Digitar(TBalcao* b, const QString& texto, bool enter = true) {
    b->DEntrada->clear();
    for (QChar c : texto) {
      QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QCoreApplication::sendEvent(b->DEntrada, &k);
    }
    if (!enter) return;
    QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(b->DEntrada, &k);
  }
  // "code x quantity = total mark" of every item, in entry order.
  QString Itens() {
    QStringList r;
    TConsulta q(&Proceda->VarnelLocal);
    q.SetSQL("select codigo,qtde,total,imprimiu from itbalcao order by recno");
    q.Open();
    for (; !q.Eof(); q.Next())
      r << q.Fields(0).AsString() + " x " + RotinasNumero::TextoGeral(q.Fields(1).AsFloat()) + " = " +
               RotinasNumero::TextoGeral(q.Fields(2).AsFloat()) + " " + q.Fields(3).AsString();
    return r.join("; ");
  }
  QString Ultima() { return Roteiro.Mensagens().empty() ? QString() : Roteiro.Mensagens().back().Texto; }

  ServicosVizinhos m_vizinhos;
  GanchosItensCaixa m_ganchos;
};

TEST_F(ItensTeste, FormasDeDigitarUmCodigo) {
  Produto("00123", "ARROZ", 10);
  Produto("20012", "QUEIJO KG", 4.99, "Produto", 100, "pesavel='S'");
  Produto("900", "PARAFUSO", 1, "Produto", 100, "codigofornecedor='555'");
  Produto("00555", "PORCA", 2);
  QStringList series;
  GanchosDosItens().LancarSerial = [&](TBalcao*, const QString& a, const QString& z) { series << a + ".." + z; };
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();

  const struct {
    const char* digitado;
    const char* itens;     // the items after it (cumulative)
    const char* mensagem;  // the last message shown, "" none
    const char* campo;     // the entry field afterwards
  } casos[] = {
      {"*3", "", "", ""},
      {"123", "00123 x 3 = 30 N", "", ""},
      {"123", "00123 x 3 = 30 N; 00123 x 1 = 10 N", "", ""},
      {"*0", "00123 x 3 = 30 N; 00123 x 1 = 10 N", "ANA, informe a quantidade a multiplicar !!!", "*0"},
      {"*-2", "00123 x 3 = 30 N; 00123 x 1 = 10 N", "ANA, a quantidade a multiplicar não pode ser negativa !!!", "*-2"},
      {"3*", "00123 x 3 = 30 N; 00123 x 1 = 10 N", "ANA, informe a quantidade a multiplicar !!!", "3*"},
      // The factory code comes before the zero padding of a product code.
      {"555", "00123 x 3 = 30 N; 00123 x 1 = 10 N; 900 x 1 = 1 N", "", ""},
      // Five leading zeros are not tried.
      {"1", "00123 x 3 = 30 N; 00123 x 1 = 10 N; 900 x 1 = 1 N", "ANA, código do produto [1] não existe, verifique !!!",
       ""},
      // Apostrophe and blanks never reach the field.
      {"1'2 3", "00123 x 3 = 30 N; 00123 x 1 = 10 N; 900 x 1 = 1 N; 00123 x 1 = 10 N", "", ""},
      // Without serial numbers in use a range is an ordinary code.
      {"1001-1003", "00123 x 3 = 30 N; 00123 x 1 = 10 N; 900 x 1 = 1 N; 00123 x 1 = 10 N",
       "ANA, código do produto [1001-1003] não existe, verifique !!!", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.digitado);
    const size_t antes = Roteiro.Mensagens().size();
    Digitar(b, QString::fromUtf8(c.digitado));
    EXPECT_EQ(Itens(), QString::fromUtf8(c.itens));
    if (*c.mensagem)
      EXPECT_EQ(Ultima(), QString::fromUtf8(c.mensagem));
    else
      EXPECT_EQ(Roteiro.Mensagens().size(), antes) << Roteiro.Textos().toStdString();
    EXPECT_EQ(b->DEntrada->text(), QString::fromUtf8(c.campo));
  }
  EXPECT_EQ(b->QtdeDisplay->text(), "1");
  EXPECT_EQ(b->TotalDisplay->text(), "51,00");
  EXPECT_EQ(b->PnProduto->text(), "  ARROZ x 1 = 10,00");
  EXPECT_EQ(b->DbgVenda->rowCount(), 4);

  // A priced Filizola label: code 20012, total 1,23, the quantity from the
  // unit price; its total stays as the label says.
  CodigoFilizola = "2";
  Digitar(b, "2001230001231");
  EXPECT_TRUE(Itens().endsWith("20012 x 0,247 = 1,23 N")) << Itens().toStdString();
  // An unknown label names both codes it tried.
  Digitar(b, "2999990001231");
  EXPECT_EQ(Ultima(), "ANA, Código de balança do produto [2999990] e [29999] não Existe.");
  CodigoFilizola.clear();

  // A code that is both a reference, a factory code and a product code:
  // the reference first (sold once), then the factory code, and the product
  // code when neither is left.
  Produto("777", "MARTELO", 5);
  Produto("901", "PREGO", 3, "Produto", 100, "codigofornecedor='777'");
  Local("insert into estoquereferencia (id_estoque,codigobarra) select recno,'777' from estoque where codigo='00123'");
  for (const char* item : {"00123 x 1 = 10 N", "901 x 1 = 3 N"}) {
    Digitar(b, "777");
    EXPECT_TRUE(Itens().endsWith(QString::fromUtf8(item))) << item << " " << Itens().toStdString();
  }
  Local("update estoque set codigofornecedor='' where codigo='901'");
  Digitar(b, "777");
  EXPECT_TRUE(Itens().endsWith("777 x 1 = 5 N")) << Itens().toStdString();

  // With serial numbers in use the range goes to the serial launch.
  Local("insert into serie (empresa,codigobarra,codigo) values ('','1001','00123')");
  delete b;
  b = Abrir();
  ASSERT_NE(b, nullptr);
  Digitar(b, "1001-1003");
  EXPECT_EQ(series, QStringList{"1001..1003"});
}

// Without a serial reader a line feed is no key of the entry: it neither asks
// for the sale's customer nor lets go of the company a search picked.
TEST_F(ItensTeste, AvancoDeLinhaSemLeitorSerialNaoEhTecla) {
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr);
  int clientes = 0;
  GanchosDosItens().VerCliente = [&](TBalcao*) { ++clientes; };
  b->NomeCliente->clear();
  Proceda->EmpresaCaptura.Text = "FILIAL";
  const size_t mensagens = Roteiro.Mensagens().size();
  QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("\n"));
  QCoreApplication::sendEvent(b->DEntrada, &k);
  EXPECT_EQ(clientes, 0);
  EXPECT_EQ(Roteiro.Mensagens().size(), mensagens);
  EXPECT_EQ(Proceda->EmpresaCaptura.Text, "FILIAL");
  EXPECT_TRUE(b->DEntrada->text().isEmpty());
  // Any other key still asks for the customer first.
  QKeyEvent a(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("1"));
  QCoreApplication::sendEvent(b->DEntrada, &a);
  EXPECT_EQ(clientes, 1);
}

TEST_F(ItensTeste, SaldoDoProdutoNoCupom) {
  Produto("7", "LEITE", 4, "Produto", 5);
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr);
  Digitar(b, "*4");
  Digitar(b, "7");
  EXPECT_EQ(Itens(), "7 x 4 = 16 N");
  // Two more: refused, the recount declined.
  Digitar(b, "*2");
  Digitar(b, "7");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Solicitado [ 2 ] Disponível [ 1 ] !!!")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Ultima(), "ANA, Deseja que reconte o código [7] ?");
  EXPECT_EQ(Itens(), "7 x 4 = 16 N");
  EXPECT_TRUE(b->DEntrada->text().isEmpty());
  // One more fits (the multiplier typed stays until an item is posted).
  Digitar(b, "*1");
  Digitar(b, "7");
  EXPECT_EQ(Itens(), "7 x 4 = 16 N; 7 x 1 = 4 N");
  // Goods taken back add to what is available.
  Local("insert into itbalcao (codigo,qtde,total,tipo,imprimiu,empresa) values ('7',2,8,'D','N','')");
  Digitar(b, "*2");
  Digitar(b, "7");
  EXPECT_TRUE(Itens().endsWith("7 x 2 = 8 N")) << Itens().toStdString();
  EXPECT_EQ(TotalTroca, 8);
  EXPECT_EQ(b->TotalDisplay->text(), "20,00");  // 28 sold less 8 taken back
}

TEST_F(ItensTeste, RegrasDoLancamentoNaTela) {
  Produto("10", "COPO DESCARTAVEL", 5, "Consumo");
  Produto("11", "CANETA", 3, "Produto", 100, "precominimo=4");
  Produto("12", "CADERNO", 30);
  bool liberar = false;
  QStringList pedidos;
  Vizinhos().LiberacaoAutorizacao = [&](const QString& titulo, const QString& funcao, const QString& assunto, bool,
                                        int, double, const QString&) {
    pedidos << titulo + "|" + funcao + "|" + assunto;
    return liberar;
  };
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr);
  Digitar(b, "10");
  EXPECT_EQ(Ultima(), "ANA, não é possível lançar ítem do tipo [ Consumo ] para comercializar !!!");
  EXPECT_EQ(Roteiro.Mensagens().back().Tipo, "ERRO");
  EXPECT_TRUE(Itens().isEmpty());
  EXPECT_TRUE(b->BtCxPagar->isEnabled());
  // Below the minimum price: only with a supervisor's release.
  Digitar(b, "11");
  ASSERT_EQ(pedidos.size(), 1);
  EXPECT_EQ(pedidos[0], "Preço abaixo do Mínimo|CaixaLiberaPrecoMenorMinimo|Preço de Venda do Produto [11 CANETA] "
                        "Menor Preço [4,00] Preço de Venda [3,00]");
  EXPECT_TRUE(Itens().isEmpty());
  liberar = true;
  Digitar(b, "11");
  EXPECT_EQ(Itens(), "11 x 1 = 3 N");

  // The credit left follows the items posted and deleted.
  Proceda->LimiteRestante.Text = "100,00";
  b->PnSaldo->show();
  Digitar(b, "12");
  EXPECT_EQ(b->PnSaldo->text(), "Saldo = 70,00");
  ASSERT_TRUE(CaixaDb->ItBalcao.IrPara(V("select recno from itbalcao where codigo='12'").toLongLong()));
  ASSERT_TRUE(CaixaDb->ItBalcao.Excluir());
  EXPECT_EQ(b->PnSaldo->text(), "Saldo = 100,00");
  EXPECT_EQ(Itens(), "11 x 1 = 3 N");
}

TEST_F(ItensTeste, CupomImpressoItemAItem) {
  Produto("1", "PAO", 0.5);
  Produto("2", "TV", 900);
  Local("update estoque set tributaria='02' where codigo='2'");
  Local("insert into serie (empresa,codigobarra,codigo) values ('','SN1','2')");
  Opcoes({"displaytorregertec"});
  LimpaTorre();
  ComImpressoraFiscal(false);
  Local("insert into tributo (codigo,codigofiscal) values ('02','2500')");
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  TEcfEmulada& e = EcfEmulada();
  ASSERT_FALSE(e.CupomAberto());

  // The first item opens the coupon and is sold on it.
  Digitar(b, "*2");
  Digitar(b, "1");
  EXPECT_TRUE(e.CupomAberto());
  ASSERT_EQ(e.Itens().size(), 1);
  EXPECT_EQ(Itens(), "1 x 2 = 1 *");
  EXPECT_EQ(LinhasTorre().at(0).trimmed(), "PAO                 R$ 0,50x2=1,00");

  // The second item, by its serial, is refused by the printer (its tax rate
  // is not programmed): only that row leaves, and its serial stays in stock.
  Digitar(b, "SN1");
  EXPECT_TRUE(Roteiro.Mostrou("não foi possível Lançar o item")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Itens(), "1 x 2 = 1 *");
  EXPECT_EQ(V("select count(*) from serie where codigobarra='SN1'"), "1");
  EXPECT_EQ(V("select count(*) from grademovimento"), "0");
  EXPECT_EQ(b->TotalDisplay->text(), "1,00");
  EXPECT_EQ(e.Itens().size(), 1);
  EXPECT_TRUE(e.CupomAberto());

  // A printed item keeps its quantity.
  ASSERT_TRUE(CaixaDb->ItBalcao.IrPara(V("select recno from itbalcao where codigo='1'").toLongLong()));
  CaixaDb->ItBalcao.DefinirTexto("qtde", "5");
  EXPECT_EQ(Ultima(), "ANA, Este item já foi impresso na Impressora Fiscal não é possível altera-lo será necessário "
                      "excluir e incluir outra vez.");
  EXPECT_FALSE(CaixaDb->ItBalcao.Editando());
  EXPECT_EQ(Itens(), "1 x 2 = 1 *");

  // Sold with its tax rate in place, the serial leaves stock with it.
  Local("update tributo set codigofiscal='1200' where codigo='02'");
  Digitar(b, "SN1");
  EXPECT_EQ(Itens(), "1 x 2 = 1 *; 2 x 1 = 900 *");
  EXPECT_EQ(V("select count(*) from serie where codigobarra='SN1'"), "0");
  EXPECT_EQ(e.Itens().size(), 2);

  // The register with items.
  Fotografar(b, "caixa-itens.png");
}

// An item typed alone is sold on the coupon within its key: what waits in
// the event loop (a key typed meanwhile, a repaint) comes after it, with
// the item on the screen, not in the middle of its sale. The rows a coupon
// left unprinted, sold one after another, give the screen its turn.
TEST_F(ItensTeste, ItemDigitadoVendidoSemAVezDaTela) {
  Produto("1", "PAO", 0.5);
  ComImpressoraFiscal(false);
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  TEcfEmulada& e = EcfEmulada();
  // Whether the event loop's turn came while an item's key was handled.
  bool noItem = false, vezNoItem = false;
  const auto digitarComVezPendente = [&] {
    // Longer than a frame since the screen's last turn.
    QThread::msleep(20);
    QTimer::singleShot(0, b, [&] { vezNoItem = vezNoItem || noItem; });
    noItem = true;
    Digitar(b, "1");
    noItem = false;
    QCoreApplication::processEvents();
  };
  // The first opens the coupon, with its notice on the screen.
  Digitar(b, "1");
  for (int i = 0; i < 2; ++i) digitarComVezPendente();
  EXPECT_EQ(Itens(), "1 x 1 = 0,5 *; 1 x 1 = 0,5 *; 1 x 1 = 0,5 *");
  EXPECT_EQ(e.Itens().size(), 3);
  EXPECT_FALSE(vezNoItem);

  // The coupon cancelled from the printer's own functions: the sale's rows
  // go on a new one with the next item, one after another, and the screen
  // has its turn between them.
  ASSERT_TRUE(e.CancelarCupom());
  digitarComVezPendente();
  EXPECT_EQ(Itens(), "1 x 1 = 0,5 *; 1 x 1 = 0,5 *; 1 x 1 = 0,5 *; 1 x 1 = 0,5 *");
  EXPECT_EQ(e.Itens().size(), 4);
  EXPECT_TRUE(vezNoItem);
}

TEST_F(ItensTeste, ForaDoPafNadaChegaAImpressora) {
  TBalcao* b = AbrirForaDoPaf();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  const int comandos = EcfEmulada().Chamadas.size();
  Digitar(b, "1");
  Digitar(b, "1");
  EXPECT_EQ(Itens(), "1 x 1 = 0,5 N; 1 x 1 = 0,5 N");
  EXPECT_EQ(EcfEmulada().Chamadas.size(), comandos);
  EXPECT_FALSE(EcfEmulada().CupomAberto());
}

// A long sale: the item grid never shows a vertical bar and keeps the last
// item in view.
TEST_F(ItensTeste, GradeDeItensSemBarraVertical) {
  TBalcao* b = AbrirForaDoPaf();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  b->resize(1024, 768);
  b->show();
  for (int i = 0; i < 40; ++i) Digitar(b, "1");
  QApplication::processEvents();
  ASSERT_EQ(b->DbgVenda->rowCount(), 40);
  EXPECT_FALSE(b->DbgVenda->verticalScrollBar()->isVisible());
  const QRect ultimo = b->DbgVenda->visualItemRect(b->DbgVenda->item(39, 0));
  EXPECT_TRUE(b->DbgVenda->viewport()->rect().contains(ultimo)) << ultimo.y();
}

TEST_F(ItensTeste, ReferenciaVendidaUmaVezEDevolvidaSeAVendaForAbandonada) {
  Produto("40", "CAMISA", 50);
  Local("insert into estoquereferencia (id_estoque,codigobarra) select recno,'REF9' from estoque where codigo='40'");
  Direitos({"CaixaAbortarVenda"});
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr);
  Digitar(b, "REF9");
  EXPECT_EQ(Itens(), "40 x 1 = 50 N");
  EXPECT_EQ(V("select codigofornecedor from itbalcao"), "REF9");
  EXPECT_EQ(V("select count(*) from estoquereferencia"), "0");
  Digitar(b, "REF9");
  EXPECT_EQ(Ultima(), "ANA, código do produto [REF9] não existe, verifique !!!");
  Roteiro.Responder("SIM");
  EXPECT_TRUE(b->close());
  EXPECT_EQ(V("select count(*) from estoquereferencia where codigobarra='REF9'"), "1");
}

TEST_F(ItensTeste, CodigoDeFabricaPedidoAntesDeLancar) {
  Produto("5", "CHAVE", 12);
  Opcoes({"CaixaPedeCodFab"});
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr);
  Digitar(b, "5");
  EXPECT_TRUE(b->PnCodigoFabrica->isVisible());
  EXPECT_TRUE(Itens().isEmpty());  // not posted yet
  b->EdCodigoFabrica->setText("FAB-77");
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QCoreApplication::sendEvent(b->EdCodigoFabrica, &enter);
  EXPECT_FALSE(b->PnCodigoFabrica->isVisible());
  EXPECT_EQ(Itens(), "5 x 1 = 12 N");
  EXPECT_EQ(V("select codigofornecedor from itbalcao"), "FAB-77");
}


// What an item reads besides its product (the customer's table price, a
// promotion, the seller's commission, the tax code, the day's dollar rate,
// a size/colour cell, a one-time reference) comes with the product's own
// read: the rows written are those of the steps read one by one, and an
// ordinary item costs four statements (product, the terminal's own tables,
// the row, the rows read again).
TEST_F(ItensTeste, UmaLeituraPorItemComOsMesmosValores) {
  SemearLeiturasDoItem();
  Produto("600", "CAMISA", 40);
  Local("insert into estoquereferencia (id_estoque,codigobarra) select recno,'REF1' from estoque where codigo='500'");
  Local("insert into grade (id_estoque,codigofornecedor) select recno,'CEL40' from estoque where codigo='600'");
  Local("insert into grademovimento (id_grade,tipo,qtde) select recno,'2',10 from grade");
  TBalcao* b = AbrirForaDoPaf();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  // The promotion runs by the hub's clock, which the opening set.
  Proceda->DataHoraDisplay.Text = "05/03/2026 12:00:00";
  const struct {
    const char* digitado;
    // codigo, codigofornecedor, precovenda, total, icms, reducaobase, comissao, vlcomissao
    const char* linha;
    int comandos;  // at most
  } casos[] = {
      {"200", "00200||9|9|0|0|5|0,45", 4},      // the customer's table price
      {"300", "300||6|6|0|0|5|0,3", 4},           // a promotion in force
      {"400", "400||8|8|18|10|2|0,16", 4},        // the tax code's rate; the product's commission
      {"500", "500|7891234500005|3|3|0|0|10|0,3", 4},  // a value per unit
      {"REF1", "500|REF1|3|3|0|0|10|0,3", 6},          // a one-time reference, removed from stock
      {"CEL40", "600||40|40|0|0|5|2", 12},        // a size/colour cell: the cell's movement
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.digitado);
    SondaDoBanco() = SondaBanco{};
    Digitar(b, QString::fromUtf8(c.digitado));
    const qint64 comandos = SondaDoBanco().Comandos;
    EXPECT_EQ(UltimoItem(), QString::fromUtf8(c.linha))
        << Roteiro.Textos().toStdString();
    EXPECT_LE(comandos, c.comandos);
  }
  EXPECT_EQ(V("select count(*) from estoquereferencia"), "0");
  EXPECT_EQ(V("select concat(id_vendadet,' ',tipo,' ',round(qtde)) from grademovimento where tipo='1'"),
            Proceda->NumeroCaixa.Text + V("select recno from itbalcao where codigo='600'") + " 1 1");
  // The day's dollar rate when prices are kept in dollars.
  ConverterDolar = false;
  Local("insert into dolar (data,valor) values ('2026-03-05',5)");
  Proceda->DataDisplay.Text = "05/03/2026";
  Digitar(b, "500");
  EXPECT_EQ(V("select round(precovenda,2)+0 from itbalcao order by recno desc limit 1"), "15");
  ConverterDolar = true;
}

// The rows the register holds stay the table's after every kind of change,
// and so do its grid and its total, in both editions: an item posted costs
// three statements at most (its product; the terminal's own tables while
// the sale has not read its tax code; the row written and returned), one
// more in the PAF edition (the row marked printed); an item the printer
// refuses leaves the rows; goods taken back written by another window are
// found by the next item's insert (the rows read again there, once); an
// item's quantity typed in the grid; an item removed (in the PAF edition
// cancelled on the coupon and kept).
TEST_F(ItensTeste, ItensDaVendaIguaisATabela) {
  Db->CriaEstoquePreco();
  Produto("1", "PAO", 0.5);
  Produto("2", "LEITE", 4.35);
  Produto("3", "VINHO", 30, "Produto", 100, "tributaria='03'");
  // A rate the printer has not programmed: refused there.
  Local("insert into tributo (codigo,codigofiscal) values ('03','2500')");
  Direitos({"CaixaExcluirItem"});
  // The server's clock is read again once a second has passed; on a slow,
  // loaded machine that read would fall among the items' statements.
  RelogioServidor() = [] { return QDateTime::currentDateTime(); };
  struct Devolver {
    ~Devolver() { RelogioServidor() = nullptr; }
  } devolver;
  for (const bool paf : {false, true}) {
    SCOPED_TRACE(paf ? "PAF" : "fora do PAF");
    if (paf) ComImpressoraFiscal(false);
    TBalcao* b = Abrir();
    ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
    // Only the items' statements are counted: no clock, coupon or
    // replication poll runs between them however slow the machine is.
    for (QTimer* t : {&b->Relogio, &b->TimerCupom, &b->TempoBalanca, &Proceda->Relogio, &Proceda->TempoReplicacao,
                      &Proceda->TempoAlerta, &Proceda->Ativador})
      t->stop();
    TRegistroEditavel& it = CaixaDb->ItBalcao;
    const auto conferir = [&](const char* passo) {
      SCOPED_TRACE(passo);
      TConsulta lida(&Proceda->VarnelLocal);
      lida.SetSQL("select * from itbalcao order by recno");
      lida.Open();
      EXPECT_EQ(LinhasDaConsulta(it.Consulta), LinhasDaConsulta(lida));
      EXPECT_EQ(b->DbgVenda->rowCount(), lida.RecordCount());
      // Each line drawn with its row's print mark (the printer's "*" once
      // it sold the item: italic).
      int linha = 0;
      for (lida.First(); !lida.Eof() && linha < b->DbgVenda->rowCount(); lida.Next(), ++linha) {
        const QString marca = lida.FieldByName("imprimiu").AsString();
        const QTableWidgetItem* celula = b->DbgVenda->item(linha, 2);
        ASSERT_NE(celula, nullptr);
        EXPECT_EQ(celula->data(TBalcao::PapelImprimiu).toString(), marca) << linha;
        EXPECT_EQ(celula->font().italic(), marca == "*" || marca == "E") << linha;
      }
      const double total = RotinasNumero::TextoParaValor(
          V("select sum(case when tipo='D' then -total when imprimiu<>'E' then total else 0 end) from itbalcao"));
      EXPECT_EQ(b->TotalDisplay->text(), TextoDinheiro(total, TFormProceda::DecimaisConfigurados()));
    };
    // An item typed, and the statements it sent at most outside the PAF
    // edition (0: not counted).
    const auto lancar = [&](const char* entrada, int comandos) {
      SondaDoBanco() = SondaBanco{};
      Digitar(b, QString::fromUtf8(entrada));
      if (comandos) { EXPECT_LE(SondaDoBanco().Comandos, comandos + (paf ? 1 : 0)) << entrada; }
      conferir(entrada);
    };
    // The first opens the coupon in the PAF edition, which clears the
    // terminal's last sale number.
    lancar("1", paf ? 4 : 3);
    Digitar(b, "*3");
    lancar("2", 3);
    lancar("3", paf ? 0 : 3);
    Local("insert into itbalcao (codigo,descricao,qtde,precovenda,total,tipo,imprimiu,empresa) values "
          "('2','LEITE',1,4.35,4.35,'D','T','')");
    lancar("1", 4);
    if (!paf) {
      ASSERT_TRUE(it.IrPara(V("select min(recno) from itbalcao").toLongLong()));
      it.DefinirTexto("qtde", "4");
      ASSERT_TRUE(it.Gravar());
      conferir("quantity");
    } else {
      EXPECT_EQ(V("select count(*) from itbalcao where codigo='3'"), "0");
    }
    Roteiro.Responder("SIM");
    b->DbgVenda->setCurrentCell(0, 0);
    b->BtCxExcluirClick();
    EXPECT_EQ(V("select count(*) from itbalcao where codigo='1' and imprimiu='E'"), paf ? "1" : "0");
    conferir("removed");
    lancar("2", 3);
    FecharCaixa();
  }
}

// Items after the sale's first, of a tax code it has read, cost two
// statements outside the PAF edition (the product with what the sale does
// not know yet; the row written, checked against the rows held, and
// returned); goods taken back written by another window meanwhile make that
// insert find nothing, the rows are read again and the item written after
// them. Each time the rows held, the grid and the total are the table's.
TEST_F(ItensTeste, ItensSeguidosSemLerAsTabelasDoTerminal) {
  Db->CriaEstoquePreco();
  Produto("2", "LEITE", 4.35);
  TBalcao* b = AbrirForaDoPaf();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  for (QTimer* t : {&b->Relogio, &b->TimerCupom, &b->TempoBalanca, &Proceda->Relogio, &Proceda->TempoReplicacao,
                    &Proceda->TempoAlerta, &Proceda->Ativador})
    t->stop();
  RelogioServidor() = [] { return QDateTime::currentDateTime(); };
  struct Devolver {
    ~Devolver() { RelogioServidor() = nullptr; }
  } devolver;
  ItensSeguidos({{"1", nullptr, 3},  // the first: the tax code read with the terminal's tables
                 {"2", nullptr, 2},
                 {"1", nullptr, 2},
                 {"2", "('2','LEITE',1,4.35,4.35,'D','T','')", 4},  // the insert finds the table changed
                 {"1", nullptr, 2}},
                "codigo,descricao,qtde,precovenda,total,tipo,imprimiu,empresa", CaixaDb->ItBalcao, *b->DbgVenda,
                [&](const QString& entrada) { Digitar(b, entrada); });
  EXPECT_EQ(Itens(), "1 x 1 = 0,5 N; 2 x 1 = 4,35 N; 1 x 1 = 0,5 N; 2 x 1 = 4,35 T; 2 x 1 = 4,35 N; 1 x 1 = 0,5 N");
  EXPECT_EQ(b->TotalDisplay->text(), TextoDinheiro(5.85, TFormProceda::DecimaisConfigurados()));
}

// A long sale at both screen sizes: an item typed paints its own line, not
// the whole grid.
TEST_F(ItensTeste, ItemPintaSoASuaLinha) {
  TBalcao* b = AbrirForaDoPaf();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  ItensPintamSoASuaLinha(b, b->DbgVenda, [&] { Digitar(b, "1"); });
  EXPECT_EQ(b->DbgVenda->rowCount(), 60);
  EXPECT_EQ(Itens().count("1 x 1 = 0,5"), 60);
}

}  // namespace
