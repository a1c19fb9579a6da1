// The counter and the delivery orders of the hall: the counter's entry
// keeping one sale for its items, a new order for a registered customer
// (phones, history, the "PD" number), the order list and its states, the
// delivery payment panel, cancelling items and whole orders, and the
// delivery slip in its two layouts.
#include "salao_teste.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <QToolButton>
#include <QTabWidget>
#include <algorithm>

#include "shared/dados/configuracao.h"
#include "support/fotografia.h"
#include "support/cupons_jornal.h"
#include "support/impressora_arquivo.h"
#include "support/leitor_escp.h"
#include "support/pty_teste.h"  // EsperarAte
#include "support/teclas_teste.h"

namespace {

class DeliverySalao : public TesteSalao {
 protected:
  void SetUp() override {
    TesteSalao::SetUp();
    ComFiguras();
    Db->CriaCliente();
    CriarTabelasDoPagamento();
    PrepararImpressoraArquivo(Pasta());
    PreContaPapel.clear();
    ImpressoraPadraoPreConta.clear();
    m_chamar = Vizinhos().ChamarModulo;
    Vizinhos().ChamarModulo = [this](const QString& entrada, const QStringList& a) {
      Chamados << entrada + "|" + a.join('|');
      if (entrada == "TVidaCliente.VidaMostrar") {
        Proceda->VidaCliente.Text = Escolhido;
        return true;
      }
      return false;
    };
    Rede("insert into cliente (fantasia,foneresidencial,fonecomercial,historico,endereco,bairro) values "
         "('JOSÉ D''ÁVILA','3333-1111','3333-2222','','RUA DAS FLORES','CENTRO'),"
         "('MARIA','','3333-9999','','AV. BRASIL','NORTE')");
  }
  void TearDown() override {
    DefinirRoteiroModal(nullptr);
    Vizinhos().ChamarModulo = m_chamar;
    RestaurarImpressoras();
    PreContaPapel.clear();
    TesteSalao::TearDown();
  }
  TRestaurante* Delivery(QSize tamanho = QSize()) {
    delete Restaurante;
    return Ativar(TRestaurante::AbrirDelivery(), tamanho);
  }
  // A new order for the customer, carried by PEDRO.
  QString NovoPedido(TRestaurante* r, const QString& cliente) {
    Escolhido = cliente;
    r->DefinirNomeVendedor("PEDRO");
    r->BtIncluirDeliveryClick();
    return r->NumeroVendaAtual();
  }
  void Lancar(TRestaurante* r, const QString& codigo) {
    r->DEntrada->setFocus();
    DigitarTeste(r->DEntrada, codigo);
    TeclaTeste(r->DEntrada, Qt::Key_Return, "\r");
  }
  // The emulated fiscal printer on through `camada`, the product "10"
  // (PIZZA at `preco`), the payment forms `formas` (FormasDoSalao) and the
  // change's window answered at once.
  TEcfEmulada& NaImpressoraFiscal(TGrImpFiscal& camada, double preco, const QString& formas) {
    Produto("10", "PIZZA", preco);
    FormasDoSalao(formas);
    Local("update configgrl set motoboypadrao='JOAO'");
    DefinirRoteiroModal([](QDialog&) { return 0; });
    return LigarFiscal(camada);
  }
  // Every table with its state.
  QString Mesas() { return V("select group_concat(concat_ws('|',mesa,situacao) order by mesa) from mesas"); }
  QString Pedido(const QString& numero, const QString& colunas) {
    return V("select concat_ws('|'," + colunas + ") from venda where numero='" + numero + "'");
  }
  QByteArray Impresso() {
    QFile f(Pasta() + "/laser.prn");
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QString Escolhido;
  QStringList Chamados;

 private:
  decltype(Vizinhos().ChamarModulo) m_chamar;
};

TEST_F(DeliverySalao, PedidoNovoComFonesEHistorico) {
  // An earlier sale of the customer gives the history of the new order.
  Rede("insert into venda (empresa,numero,tipo,data,cliente) values ('','VN-00000001/25','1','2025-03-10',"
       "'JOSÉ D''ÁVILA')");
  Rede("insert into vendadet (empresa,numero,descricao) values ('','VN-00000001/25','PIZZA GRANDE'),"
       "('','VN-00000001/25','SUCO')");
  TRestaurante* r = Delivery();
  // The delivery page: no table field.
  EXPECT_EQ(r->Pagina(), IFormRestaurante::TPagina::Delivery);
  EXPECT_FALSE(r->DbMesa->isVisible());
  const QString jose = NovoPedido(r, "JOSÉ D'ÁVILA");
  ASSERT_TRUE(jose.startsWith("PD-")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Pedido(jose, "tipo,placa,cliente,nf,vendedor,maquina,operador,data,observacao"),
            "6|3333-1111/3333-2222|JOSÉ D'ÁVILA|FAZENDO|PEDRO|01|ANA|2025-03-14|"
            "10/03/2025 - PIZZA GRANDE\r\n10/03/2025 - SUCO");
  // Only the work phone; no history.
  const QString maria = NovoPedido(r, "MARIA");
  EXPECT_EQ(Pedido(maria, "placa,observacao"), "3333-9999|");
  EXPECT_EQ(QApplication::focusWidget(), r->QtdeProdutos);
  // The newest order first, selected and shown.
  ASSERT_EQ(r->DbgDelivery->rowCount(), 2);
  EXPECT_EQ(r->DbgDelivery->item(0, 0)->text(), maria);
  EXPECT_EQ(r->NumeroVendaAtual(), maria);
  EXPECT_EQ(r->NomeCliente(), " MARIA");
  EXPECT_EQ(r->PnGarcon->text(), "Moto-Boy");

  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  // A customer without a street address: the order made, the operator told
  // the slip would have none.
  Rede("insert into cliente (fantasia,foneresidencial,endereco,bairro) values ('SEM RUA','3333-0000','  ','CENTRO')");
  const QString semRua = NovoPedido(r, "SEM RUA");
  EXPECT_TRUE(semRua.startsWith("PD-")) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, o cliente SEM RUA não tem endereço cadastrado: o comprovante da entrega sairá sem "
                              "endereço. Complete o cadastro do cliente antes de imprimi-lo !!!"))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(Roteiro.Mensagens().size(), 1u);
  Rede("delete from venda where numero='" + semRua + "'");

  // An unregistered customer, or none chosen: no order.
  NovoPedido(r, "NINGUEM");
  NovoPedido(r, "");
  EXPECT_EQ(V("select count(*) from venda where tipo='6'"), "2");

  // No number from the counter: asked three times, then told.
  int pedidos = 0;
  Melvora->Numerar = [&pedidos](const QString&, const QString& tipo) {
    if (tipo == "PD") ++pedidos;
    return QString();
  };
  NovoPedido(r, "MARIA");
  EXPECT_EQ(pedidos, 3);
  EXPECT_TRUE(Roteiro.Mostrou("Não foi possível obter o número do documento PD")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from venda where tipo='6'"), "2");
}

// The list as the delivery opens on a fresh screen: the open orders already
// there, newest first, each cell filled.
TEST_F(DeliverySalao, ListaAoAbrirComPedidosAbertos) {
  Rede("insert into venda (empresa,numero,tipo,nf,cliente,placa,total,vendedor) values "
       "('','PD-00000001/25','6','FAZENDO','MARIA','3333-9999',25.5,'PEDRO'),"
       "('','PD-00000002/25','6','VIAJANDO','JOSÉ D''ÁVILA','3333-1111',40,'JOAO')");
  TRestaurante* r = Delivery();
  ASSERT_EQ(r->DbgDelivery->rowCount(), 2);
  ASSERT_EQ(r->DbgDelivery->columnCount(), 6);
  const QStringList linhas[] = {{"PD-00000002/25", "JOSÉ D'ÁVILA", "3333-1111", "40,00", "VIAJANDO", "JOAO"},
                                {"PD-00000001/25", "MARIA", "3333-9999", "25,50", "FAZENDO", "PEDRO"}};
  for (int l = 0; l < 2; ++l)
    for (int c = 0; c < 6; ++c) {
      const QTableWidgetItem* item = r->DbgDelivery->item(l, c);
      ASSERT_NE(item, nullptr) << l << "," << c;
      EXPECT_EQ(item->text().trimmed(), linhas[l][c]) << l << "," << c;
    }
  EXPECT_EQ(r->NumeroVendaAtual(), "PD-00000002/25");
}

TEST_F(DeliverySalao, EstadosEConclusao) {
  TRestaurante* r = Delivery();
  const QString jose = NovoPedido(r, "JOSÉ D'ÁVILA");
  const QString maria = NovoPedido(r, "MARIA");
  r->MontaDelivery(jose);
  EXPECT_EQ(r->NumeroVendaAtual(), jose);
  r->BtViajandoClick();
  EXPECT_EQ(Pedido(jose, "nf"), "VIAJANDO");
  EXPECT_EQ(r->DbgDelivery->item(1, 4)->text(), "VIAJANDO");
  r->BtFazendoClick();
  EXPECT_EQ(Pedido(jose, "nf"), "FAZENDO");

  // Concluding without titles of its own is refused: a title of an order
  // whose number only begins with this one does not count.
  Rede("insert into recpag (empresa,documento,valorprevisto) values ('','" + jose + "0-F01',10)");
  r->BtConcluido->click();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não é possível concluir pois não existem Pagamentos Associados !!!"));
  EXPECT_EQ(QApplication::focusWidget(), r->DbgDelivery);
  EXPECT_EQ(Pedido(jose, "nf"), "FAZENDO");
  Rede("insert into recpag (empresa,documento,valorprevisto) values ('','" + jose + "-F01',10)");
  r->MontaDelivery(jose);
  r->BtConcluido->click();
  EXPECT_EQ(Pedido(jose, "nf"), "");
  // A concluded order leaves the list.
  ASSERT_EQ(r->DbgDelivery->rowCount(), 1);
  EXPECT_EQ(r->DbgDelivery->item(0, 0)->text(), maria);
}

TEST_F(DeliverySalao, PainelDePagamentoEComprovante) {
  Produto("10", "PIZZA GRANDE", 57.5);
  Produto("20", "REFRIGERANTE", 42);
  Local("update configgrl set TempoEntrega=30");
  Melvora->Relogio = [] { return QDateTime(QDate(2025, 3, 14), QTime(23, 40, 0)); };
  PreContaPapel = "Genérica";
  Rede("insert into formapag (descricao) values ('CARTAO')");
  TRestaurante* r = Delivery();
  const QString pedido = NovoPedido(r, "JOSÉ D'ÁVILA");
  Lancar(r, "10");
  EXPECT_EQ(N("select total from venda where numero='" + pedido + "'"), 57.5) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from venda"), "1");

  // F6: the panel with the order and its total in cash.
  r->DEntrada->setFocus();
  TeclaTeste(r->DEntrada, Qt::Key_F6);
  ASSERT_TRUE(r->PnPreDelivery->isVisible());
  EXPECT_EQ(r->EdPedidoDelivery->text(), pedido);
  EXPECT_EQ(r->FormaDelivery1->currentText(), "DINHEIRO");
  EXPECT_EQ(r->FormaDelivery2->findText("DINHEIRO"), -1);
  EXPECT_EQ(r->ValorPagoDelivery1->text(), "57,50");
  EXPECT_EQ(QApplication::focusWidget(), r->ValorPagoDelivery1);
  ConferirNaTela(r);
  FotografarJanela(r, "restaurante-delivery.png");
  // 50,00: the rest in the second amount, no change.
  r->ValorPagoDelivery1->selectAll();
  DigitarTeste(r->ValorPagoDelivery1, "50");
  TeclaTeste(r->ValorPagoDelivery1, Qt::Key_Return, "\r");
  EXPECT_EQ(QApplication::focusWidget(), r->FormaDelivery2);
  EXPECT_EQ(r->ValorPagoDelivery1->text(), "50,00");
  EXPECT_EQ(r->ValorPagoDelivery2->text(), "7,50");
  EXPECT_EQ(r->EdValorTroco->text(), "0,00");
  // 60,00 alone: change 2,50.
  r->ValorPagoDelivery1->setFocus();
  r->ValorPagoDelivery2->setText("0,00");
  r->ValorPagoDelivery1->selectAll();
  DigitarTeste(r->ValorPagoDelivery1, "60");
  r->ContraVale->setFocus();
  EXPECT_EQ(r->EdValorTroco->text(), "2,50");
  // Enter on the change: the amount stored in the order, the slip printed.
  r->EdValorTroco->setFocus();
  TeclaTeste(r->EdValorTroco, Qt::Key_Return, "\r");
  EXPECT_FALSE(r->PnPreDelivery->isVisible()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(N("select frete from venda where numero='" + pedido + "'"), 60);
  const QString slip = QString::fromLatin1(Impresso());
  EXPECT_TRUE(slip.contains("Cliente:JOSE DAVILA")) << slip.toStdString();
  EXPECT_TRUE(slip.contains("Chegada Prevista:24:10")) << slip.toStdString();
  EXPECT_TRUE(slip.contains("PIZZA GRANDE      1           57,50        57,50"));
  EXPECT_TRUE(slip.contains("    60,00  == > DINHEIRO"));
  EXPECT_TRUE(slip.contains("  Troco =       2,50"));
  EXPECT_FALSE(slip.contains("Via"));

  // The payment panel of an order proposes what the customer pays with.
  r->MontaDelivery(pedido);
  r->DEntrada->setFocus();
  TeclaTeste(r->DEntrada, Qt::Key_F5);
  ASSERT_TRUE(r->PnForma->isVisible()) << Roteiro.Textos().toStdString();
  r->ValorPagamento[1]->setFocus();
  EXPECT_EQ(r->ValorPagamento[1]->text(), "60,00");
  r->SaidaFormaClick();

  // An order without items cannot be paid.
  NovoPedido(r, "MARIA");
  Roteiro.Limpar();
  r->DEntrada->setFocus();
  TeclaTeste(r->DEntrada, Qt::Key_F5);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, o valor total está zerado verifique !!!"));
  EXPECT_FALSE(r->PnForma->isVisible());

  // The rest of a short first amount needs its form on the change's Enter.
  r->MontaDelivery(pedido);
  r->DEntrada->setFocus();
  TeclaTeste(r->DEntrada, Qt::Key_F6);
  ASSERT_TRUE(r->PnPreDelivery->isVisible());
  r->ValorPagoDelivery1->setText("50,00");
  r->EdValorTroco->setFocus();
  EXPECT_EQ(r->ValorPagoDelivery2->text(), "7,50");
  TeclaTeste(r->EdValorTroco, Qt::Key_Return, "\r");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Forma de Pagamento 2 não pode ficar em branco pois existe valor na forma de "
                              "Pagamento 1 !!!"));
  EXPECT_EQ(QApplication::focusWidget(), r->FormaDelivery2);
  TeclaTeste(r->FormaDelivery2, Qt::Key_Escape);
  EXPECT_FALSE(r->PnPreDelivery->isVisible());
}

TEST_F(DeliverySalao, SlipLx300DuasViasEContraVale) {
  Produto("10", "PIZZA GRANDE", 40);
  Local("update configgrl set melvoraviasdelivery=2");
  PreContaPapel = "Lx 300";
  TRestaurante* r = Delivery();
  const QString pedido = NovoPedido(r, "JOSÉ D'ÁVILA");
  Lancar(r, "10");
  r->ImpDeliveryClick();
  r->ValorPagoDelivery1->setText("50,00");
  r->EdValorTroco->setText("10,00");
  r->ContraVale->setText("10,00");
  r->EdValorTroco->setFocus();
  TeclaTeste(r->EdValorTroco, Qt::Key_Return, "\r");
  // No cutter: the operator cuts each copy.
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Corte o papel da impressão via [ 1 ] !!!")) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Corte o papel da impressão via [ 2 ] !!!"));
  const QStringList linhas = LinhasEscp(Impresso());
  const QString todas = linhas.join('\n');
  EXPECT_EQ(todas.count("[ESC][SI][ESC][SO]MOTOBOY :PEDRO[DC2][DC4]"), 2) << todas.toStdString();
  // The company name in its 25 columns, cut visibly when longer.
  const QString empresa = Proceda->NomeEmpresa.Text;
  EXPECT_TRUE(linhas.contains("[SI][SO]" + (empresa.size() > 25 ? empresa.left(24) + ">" : empresa)))
      << todas.toStdString();
  EXPECT_TRUE(linhas.contains("[SI]Telefone: Res:3333-1111 Com:3333-2222"));
  EXPECT_TRUE(linhas.contains("[ESC][SI][ESC][SO]NUMERO :" + pedido + "[DC2][DC4]"));
  EXPECT_TRUE(linhas.contains("[ESC][SI][ESC][SO]  Troco Para =      50,00[DC2][DC4]"));
  EXPECT_TRUE(linhas.contains("   Via 1"));
  EXPECT_TRUE(linhas.contains("   Via 2"));
  // The voucher after the slip.
  const qsizetype via2 = todas.indexOf("   Via 2"), vale = todas.indexOf("Contra Vale");
  EXPECT_GT(vale, via2);
  EXPECT_EQ(V("select count(*) from caixa where formapagamento='CONTRA VALE'"), "0");
}

TEST_F(DeliverySalao, CancelarItemEPedido) {
  Produto("10", "PIZZA GRANDE", 40);
  Produto("20", "REFRIGERANTE", 6);
  TRestaurante* r = Delivery();
  const QString pedido = NovoPedido(r, "MARIA");
  Lancar(r, "10");
  Lancar(r, "20");
  ASSERT_EQ(Saldo("10"), 99);
  // F4: the item goes to the item-cancel dialog with the order's values.
  r->DbgVenda->setFocus();
  r->DbgVenda->setCurrentCell(1, 0);
  TeclaTeste(r->DbgVenda, Qt::Key_F4);
  ASSERT_FALSE(Chamados.filter("TMelvoraCancelaItem.Executar").isEmpty());
  EXPECT_TRUE(Chamados.filter("TMelvoraCancelaItem.Executar").last().startsWith(
      "TMelvoraCancelaItem.Executar||" + pedido + "|1|"));
  // The soda taken out as the dialog does: removed, its stock back.
  Rede("update vendadet set tipo='R' where codigo='20'");
  Rede("update estoque set saldo=saldo+1 where codigo='20'");

  // Refused release: nothing deleted.
  Roteiro.Responder("SIM");
  r->BtCancelarPedido->click();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, deseja cancelar o pedido [ " + pedido + " ] ?"));
  EXPECT_EQ(Liberacoes.value(0), "Cancelamento de delivery");
  EXPECT_EQ(V("select count(*) from vendadet where numero='" + pedido + "'"), "2");
  // Released: each item undone once, the order gone from the list.
  Liberar = true;
  Roteiro.Responder("SIM");
  r->BtCancelarPedido->click();
  EXPECT_EQ(V("select count(*) from venda where numero='" + pedido + "'"), "0") << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from vendadet where numero='" + pedido + "'"), "0");
  EXPECT_EQ(Saldo("10"), 100);
  EXPECT_EQ(Saldo("20"), 100);
  EXPECT_EQ(r->DbgDelivery->rowCount(), 0);
  // Nothing left to cancel.
  r->BtCancelarPedido->click();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não existe pedido para ser cancelado !!!"));
}

// Delivery orders in a row, each made in the delivery window and paid by
// keys on the fiscal printer: cash, cash with change, card, cash and card,
// a discount of 10 %, and cash above the bill with a card. Every coupon of the journal equals the sale
// stored, to the centavo, and no table is touched.
TEST_F(DeliverySalao, CincoPedidosCadaCupomIgualASuaVenda) {
  TGrImpFiscal camada;
  TEcfEmulada& ecf = NaImpressoraFiscal(camada, 45, "('CARTAO','Cartao',0,0,0)");
  TRestaurante* r = Delivery();
  const QString mesas = Mesas();
  const struct {
    const char* nome;
    int pizzas;
    const char *dinheiro, *cartao, *desconto;
  } pedidos[] = {
      {"dinheiro", 1, "45,00", "", ""},          {"dinheiro com troco", 1, "50,00", "", ""},
      {"cartão", 2, "0,00", "90,00", ""},        {"dinheiro e cartão", 2, "40,00", "50,00", ""},
      {"desconto de 10 %", 2, "81,00", "", "10"},
      {"dinheiro acima da conta e cartão", 1, "50,00", "5,00", ""},
  };
  int cupons = 0;
  for (const auto& p : pedidos) {
    SCOPED_TRACE(p.nome);
    const QString n = NovoPedido(r, "MARIA");
    for (int i = 0; i < p.pizzas; ++i) Lancar(r, "10");
    r->DEntrada->setFocus();
    TeclaTeste(r->DEntrada, Qt::Key_F5);
    ASSERT_TRUE(r->PnForma->isVisible()) << Roteiro.Textos().toStdString();
    PagarEConferirCupom(r, ecf, n, ++cupons, p.dinheiro, p.cartao, p.desconto);
    if (HasFatalFailure()) return;
  }
  DesligarFiscal();
  const QList<TCupomJornal> jornal = CuponsDoJornal(ecf.Fita());
  EXPECT_EQ(jornal[1].Troco, 500);
  EXPECT_EQ(jornal[4].Desconto, 900);
  EXPECT_EQ(jornal[5].Pagamentos, (QList<QPair<QString, qint64>>{{"Cartao", 500}, {"DINHEIRO", 5000}}));
  EXPECT_EQ(jornal[5].Troco, 1000);
  EXPECT_EQ(Mesas(), mesas);
}

// A form refused in a delivery order's payment (FormaRecusadaNoMeio): the
// cancelled order's next payment by F5 sells, and no table is touched.
TEST_F(DeliverySalao, FormaRecusadaNoMeioDoPagamento) {
  TGrImpFiscal camada;
  TEcfEmulada& ecf = NaImpressoraFiscal(camada, 100, "('CARTAO','Cartao',0,0,0),('VISA','',0,0,0)");
  TRestaurante* r = Delivery();
  const QString mesas = Mesas();
  const auto f5 = [&] {
    r->DEntrada->setFocus();
    TeclaTeste(r->DEntrada, Qt::Key_F5);
  };
  FormaRecusadaNoMeio(
      ecf,
      [&] {
        const QString n = NovoPedido(r, "MARIA");
        Lancar(r, "10");
        f5();
        return n;
      },
      [&] {
        if (r->PnForma->isVisible()) r->SaidaFormaClick();
        f5();
      });
  DesligarFiscal();
  EXPECT_EQ(Mesas(), mesas);
}

// The hall's window opened by each of its entries as the menu opens it (no
// size given by the test): a window manager places a window at least as
// wide as the minimum it asks when it shows, so the window shows with the
// controls of its own way of serving only (another's, hidden a moment
// later, carried the delivery's past a 1024-pixel screen's edge), and it
// lies within the screen throughout.
TEST_F(DeliverySalao, JanelaNaTelaDesdeQueAparece) {
  Local("update configgrl set motoboypadrao='JOAO'");
  // The minimum the window asked as it showed, and the widest it was or
  // asked to be while shown, its frame with it.
  struct TLargura : QObject {
    int AoMostrar = -1, Maior = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (o == Restaurante && (e->type() == QEvent::Show || e->type() == QEvent::Resize)) {
        const QWidget* w = Restaurante;
        if (e->type() == QEvent::Show && AoMostrar < 0) AoMostrar = w->minimumWidth();
        Maior = std::max(Maior, std::max(w->width(), w->minimumWidth()) + w->frameGeometry().width() - w->width());
      }
      return false;
    }
  };
  const int tela = QGuiApplication::primaryScreen()->availableGeometry().width();
  const struct {
    const char* nome;
    TRestaurante* (*abrir)();
  } entradas[] = {{"mesas", &TRestaurante::AbrirMesas},
                  {"balcao", &TRestaurante::AbrirBalcao},
                  {"delivery", &TRestaurante::AbrirDelivery}};
  for (const auto& e : entradas) {
    delete Restaurante;
    TLargura largura;
    qApp->installEventFilter(&largura);
    TRestaurante* r = e.abrir();
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&largura);
    ASSERT_NE(r, nullptr) << e.nome;
    EXPECT_LE(largura.AoMostrar, r->minimumSizeHint().width()) << e.nome;
    EXPECT_LE(largura.Maior, tela) << e.nome;
    EXPECT_LE(r->frameGeometry().width(), tela) << e.nome;
  }
}

// A new order by keys at the screen the test runs on: Alt+I on the order
// list asks the customer (the default delivery man carries it) and leaves
// the keys on the quantity for the first item.
TEST_F(DeliverySalao, PedidoNovoPeloTeclado) {
  Local("update configgrl set motoboypadrao='JOAO'");
  TRestaurante* r = Delivery();
  ConferirNaTela(r);
  EXPECT_EQ(QApplication::focusWidget(), r->DbgDelivery);
  Escolhido = "MARIA";
  Chamados.clear();
  // The button's own click on its key comes a moment later here (the
  // program clicks it at once, ClicarBotaoDoAtalho in its event routing).
  TeclaTeste(QApplication::focusWidget(), Qt::Key_I, "i", Qt::AltModifier);
  EsperarAte([&] { return !Chamados.isEmpty(); }, 2000);
  EXPECT_TRUE(Chamados.value(0).startsWith("TVidaCliente.VidaMostrar|")) << Chamados.join(';').toStdString();
  const QString numero = r->NumeroVendaAtual();
  ASSERT_TRUE(numero.startsWith("PD-")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Pedido(numero, "tipo,cliente,vendedor"), "6|MARIA|JOAO");
  EXPECT_EQ(QApplication::focusWidget(), r->QtdeProdutos);
  // No table item moved meanwhile: the hall's Alt+I is the tables'.
  EXPECT_FALSE(r->PnTransferencia->isVisible());
  // Back on the list, a second order the same way.
  TeclaTeste(QApplication::focusWidget(), Qt::Key_Escape);
  r->DbgDelivery->setFocus();
  Escolhido = "JOSÉ D'ÁVILA";
  TeclaTeste(QApplication::focusWidget(), Qt::Key_I, "i", Qt::AltModifier);
  EsperarAte([&] { return Chamados.size() == 2; }, 2000);
  EXPECT_EQ(V("select group_concat(cliente order by numero) from venda where tipo='6'"), "MARIA,JOSÉ D'ÁVILA");
}

// The delivery fee by keys at the screen the test runs on: in an order's
// payment panel the service key (Alt+S) puts the order's service row on at
// the price of the product "TXSERVICO" (10 % of the items when it has none);
// the same key takes it off under the supervisor's release. Paid on the
// fiscal printer, the coupon carries the fee and equals the sale stored,
// and the order list shows it with the fee. Esc on the order list leaves
// the module, as the toolbar says.
TEST_F(DeliverySalao, TaxaDeEntregaPeloTeclado) {
  TGrImpFiscal camada;
  TEcfEmulada& ecf = NaImpressoraFiscal(camada, 40, "('CARTAO','Cartao',0,0,0)");
  Rede("delete from estoque where codigo='TXSERVICO'");
  Produto("TXSERVICO", "TAXA DE SERVIÇOS", 0, "tipoproduto='Serviço'");
  TRestaurante* r = Delivery();
  ConferirNaTela(r);
  const struct {
    const char* nome;
    double preco;
    const char *taxa, *total;
  } casos[] = {{"taxa pelo preço do serviço", 5, "5,00", "45,00"}, {"serviço sem preço: 10 %", 0, "4,00", "44,00"}};
  int cupons = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Rede("update estoque set precovenda=" + QString::number(c.preco) + " where codigo='TXSERVICO'");
    const QString n = NovoPedido(r, "MARIA");
    Lancar(r, "10");
    const QString taxa = "select concat_ws('|',count(*),format(sum(total),2)) from vendadet where codigo='TXSERVICO' "
                         "and numero='" + n + "'";
    const auto painel = [&] {
      r->DEntrada->setFocus();
      TeclaTeste(r->DEntrada, Qt::Key_F5);
      ASSERT_TRUE(r->PnForma->isVisible()) << Roteiro.Textos().toStdString();
      // No discount fields on this terminal: the keys on the first amount.
      EXPECT_EQ(QApplication::focusWidget(), r->ValorPagamento[1]);
    };
    const auto servico = [&] {
      TeclaTeste(QApplication::focusWidget(), Qt::Key_S, "s", Qt::AltModifier);
      ASSERT_TRUE(r->PnForma->isVisible()) << Roteiro.Textos().toStdString();
    };
    painel();
    if (HasFatalFailure()) return;
    EXPECT_EQ(r->BtServico->text(), "&Sem 10%");
    // On: the fee joins the order and the amount to pay.
    servico();
    if (HasFatalFailure()) return;
    EXPECT_EQ(V(taxa), QStringLiteral("1|") + QString::fromUtf8(c.taxa).replace(',', '.'))
        << Roteiro.Textos().toStdString();
    EXPECT_EQ(r->BtServico->text(), "&Serviço 10%");
    EXPECT_EQ(r->EdServico->text(), QString::fromUtf8(c.taxa));
    EXPECT_EQ(r->ValorTotal->text(), QString::fromUtf8(c.total));
    EXPECT_EQ(r->ValorPagamento[1]->text(), QString::fromUtf8(c.total));
    // Off only under release: refused, the fee stays; released, it goes.
    Liberar = false;
    Liberacoes.clear();
    servico();
    if (HasFatalFailure()) return;
    EXPECT_EQ(Liberacoes.value(0), QStringLiteral("Senha para tirar Serviço"));
    EXPECT_EQ(V(taxa), QStringLiteral("1|") + QString::fromUtf8(c.taxa).replace(',', '.'));
    Liberar = true;
    servico();
    if (HasFatalFailure()) return;
    EXPECT_EQ(V(taxa), "0");
    EXPECT_EQ(r->BtServico->text(), "&Sem 10%");
    EXPECT_EQ(r->ValorTotal->text(), "40,00");
    // On again, and paid: the panel opened again shows the fee kept.
    servico();
    if (HasFatalFailure()) return;
    TeclaTeste(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(r->PnForma->isVisible());
    painel();
    if (HasFatalFailure()) return;
    EXPECT_EQ(r->BtServico->text(), "&Serviço 10%");
    EXPECT_EQ(r->EdServico->text(), QString::fromUtf8(c.taxa));
    PagarEConferirCupom(r, ecf, n, ++cupons, c.total, "", "");
    if (HasFatalFailure()) return;
    EXPECT_EQ(V("select format(total,2) from venda where numero='" + n + "'"),
              QString::fromUtf8(c.total).replace(',', '.'));
    // The order list shows the order paid as stored, its fee included, and
    // has the keys on it.
    const QList<QTableWidgetItem*> linha = r->DbgDelivery->findItems(n, Qt::MatchExactly);
    ASSERT_EQ(linha.size(), 1);
    EXPECT_EQ(r->DbgDelivery->item(linha[0]->row(), 3)->text(), QString::fromUtf8(c.total));
    EXPECT_EQ(r->DbgDelivery->currentRow(), linha[0]->row());
    EXPECT_EQ(QApplication::focusWidget(), r->DbgDelivery);
  }
  // Esc on the order list asks to leave the module ("Não": it stays).
  Roteiro.Limpar();
  r->DbgDelivery->setFocus();
  TeclaTeste(r->DbgDelivery, Qt::Key_Escape);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Deseja Sair deste Módulo ?")) << Roteiro.Textos().toStdString();
  DesligarFiscal();
  const QList<TCupomJornal> jornal = CuponsDoJornal(ecf.Fita());
  ASSERT_EQ(jornal.size(), 2);
  EXPECT_TRUE(ecf.Fita().join('\n').contains("TXSERVICO TAXA DE SERVIÇOS 1 x 5,00")) << ecf.Fita().join('\n').toStdString();
}

// The counter by keys at the screen the test runs on: the items typed go
// into the one sale of the table "BLC".
TEST_F(DeliverySalao, BalcaoPeloTeclado) {
  Produto("10", "PASTEL", 8);
  Produto("20", "CALDO DE CANA", 6);
  Local("update configgrl set motoboypadrao='JOAO'");
  // The workstation's report, for its button and key.
  Proceda->ListaConfigLocal << "gerarrelatorio";
  Proceda->ListaConfigLocal.sort();
  delete Restaurante;
  TRestaurante* r = Ativar(TRestaurante::AbrirBalcao());
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->ModoBalcao);
  EXPECT_EQ(r->MesaFocada(), "BLC");
  EXPECT_TRUE(r->PnBalcaoVisivel());
  EXPECT_EQ(QApplication::focusWidget(), r->DEntrada);
  EXPECT_EQ(r->LbProdutos->text(), "Balcão");
  ConferirNaTela(r);
  ASSERT_EQ(r->Arvore->count(), 1);
  EXPECT_EQ(r->Arvore->item(0)->text(), "BLC");
  DigitarTeste(QApplication::focusWidget(), "10");
  TeclaTeste(QApplication::focusWidget(), Qt::Key_Return, "\r");
  r->DEntrada->setFocus();
  DigitarTeste(QApplication::focusWidget(), "20");
  TeclaTeste(QApplication::focusWidget(), Qt::Key_Return, "\r");
  EXPECT_EQ(V("select count(distinct numero) from vendadet"), "1") << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from vendadet"), "2");
  const QString numero = V("select numerovenda from mesas where mesa='BLC'");
  EXPECT_EQ(N("select total from venda where numero='" + numero + "'"), 14);
  EXPECT_EQ(r->DbgVenda->rowCount(), 2);
  // Every column's title can be read, whatever the screen (the long
  // description's at least in half).
  for (int c = 0; c < r->DbgVenda->columnCount(); ++c)
    EXPECT_GE(r->DbgVenda->columnWidth(c), r->DbgVenda->horizontalHeader()->sectionSizeHint(c) / (c == 1 ? 2 : 1))
        << r->DbgVenda->horizontalHeaderItem(c)->text().toStdString();
  // F5 the payment panel, Esc leaves it: the keys back on "Código" for the
  // counter's next item (it has no table field), as after a payment.
  r->DEntrada->setFocus();
  TeclaTeste(r->DEntrada, Qt::Key_F5);
  ASSERT_TRUE(r->PnForma->isVisible()) << Roteiro.Textos().toStdString();
  TeclaTeste(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(r->PnForma->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), r->DEntrada);
  // The toolbar's buttons show their captions with their keys where the
  // screen has room for them; the report opens by its key.
  const bool largo = QGuiApplication::primaryScreen()->availableGeometry().width() >= 1024;
  for (QToolButton* b : {r->BtRelatorioRestaurante, r->BtReimpressaoCozinha, r->BtTransferenciaItem}) {
    EXPECT_EQ(b->toolButtonStyle(), largo ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    EXPECT_TRUE(b->text().contains("\nAlt+")) << b->text().toStdString();
    EXPECT_TRUE(b->toolTip().endsWith(b->text().section('\n', 1) + ")")) << b->toolTip().toStdString();
  }
  // The table entry afterwards shows the tables again.
  TRestaurante::AbrirMesas();
  EXPECT_FALSE(r->ModoBalcao);
  EXPECT_TRUE(r->DbMesa->isVisible());
  Chamados.clear();
  r->DEntrada->setFocus();
  TeclaTeste(r->DEntrada, Qt::Key_R, QString(), Qt::AltModifier);
  EXPECT_TRUE(Chamados.value(0).startsWith("TMelvoraRelatorio.Executar|")) << Chamados.join(';').toStdString();
  Proceda->ListaConfigLocal.removeAll("gerarrelatorio");
  // The kitchen's reprint by its key: on a table with nothing ordered it
  // says so.
  r->SetaMesaPerifericaNovo("005");
  r->DEntrada->setFocus();
  Roteiro.Limpar();
  TeclaTeste(r->DEntrada, Qt::Key_E, QString(), Qt::AltModifier);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não existem ítens para Imprimir. Verifique !!!")) << Roteiro.Textos().toStdString();
}

}  // namespace
