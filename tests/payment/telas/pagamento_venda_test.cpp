// The payment split dialog driven offscreen for a seeded sale: F7 builds the
// rows, F8 posts titles and cash rows in one transaction; the search lists
// of its fields, its pictures and its help.
#include "support/teste.h"

#include <algorithm>

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <vector>

#include "payment/telas/pagamento_venda.h"
#include "schema/carga_configuracao.h"
#include "schema/generico_db.h"
#include "shared/janelas_ajudas.h"
#include "shared/janelas_comum.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"
#include "shell/teclado_teste.h"
#include "payment/teste_pagamento.h"
#include "support/teclas_teste.h"

namespace {

class PagamentoVendaTela : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    PrepararCaixa(*Proceda, QStringLiteral("10:00:00"));
    Proceda->PagamentoLancado.Text = QStringLiteral("N");
    db = std::make_unique<TGenericoDb>();
    for (auto cria : {&TGenericoDb::CriaRecPag, &TGenericoDb::CriaCaixa, &TGenericoDb::CriaConta,
                      &TGenericoDb::CriaCliente, &TGenericoDb::CriaFornec, &TGenericoDb::CriaVenda,
                      &TGenericoDb::CriaLocFormaPag, &TGenericoDb::CriaTmpPagarTmp})
      (db.get()->*cria)(nullptr);
    S("insert into cliente (fantasia,nome,limitecredito) values ('MARIA','MARIA',0)");
  }
  void TearDown() override {
    janela.reset();
    Vizinhos() = m_vizinhos;
    CartaoPrincipal.clear();
    DescontoMaximo = 0;
    Proceda->ListaConfigRede.clear();
    janela.reset();
    db.reset();
    TesteComBanco::TearDown();
  }
  void S(const QString& sql) { Sql(sql, Nome()); }
  QString V(const QString& sql) { return Valor(sql, Nome()); }

  // Opens the dialog on a sale of MARIA with the given number and total.
  TPagamentoVenda& Abrir(const QString& numero, double total, const QString& tipo = QStringLiteral("1")) {
    S(QStringLiteral("insert into venda (numero,empresa,cliente,tipo,data,total,descontototal) values ('%1','MATRIZ',"
                     "'MARIA','%2','2024-03-01',%3,0)")
          .arg(numero, tipo, QString::number(total, 'f', 2)));
    janela = std::make_unique<TPagamentoVenda>();
    janela->MostrarModal = [] {};
    janela->Os.SetSQL(QStringLiteral("select * from venda where numero='%1' and empresa='MATRIZ'").arg(numero));
    janela->PagamentoMostrar(QStringLiteral("MATRIZ"), numero, QStringLiteral("VENDAS"), QStringLiteral("MERCADORIAS"),
                             QStringLiteral("CAIXA"), QStringLiteral("DINHEIRO"), QString(), QString(),
                             QStringLiteral("Vista-Pre-Cartao-Conta"), QStringLiteral("MARIA"), QStringLiteral("JOAO"),
                             QDate(2024, 3, 1), 0, 0, QString(), QStringLiteral("01"));
    return *janela;
  }

  std::unique_ptr<TGenericoDb> db;
  std::unique_ptr<TPagamentoVenda> janela;
  ServicosVizinhos m_vizinhos = Vizinhos();
};

TEST_F(PagamentoVendaTela, DinheiroEmUmaTransacao) {
  TPagamentoVenda& j = Abrir(QStringLiteral("VN-00000001/24"), 100);
  EXPECT_EQ(j.windowTitle(), QStringLiteral("Lançar Recebimentos [VN-00000001/24]"));
  EXPECT_TRUE(j.ModoReceber());
  EXPECT_EQ(j.TSForma->currentWidget(), j.PgaVista);
  ASSERT_TRUE(j.SigaPagamentoClick()) << Roteiro.Textos().toStdString();
  ASSERT_EQ(j.DbgPagar->rowCount(), 1);
  EXPECT_EQ(j.DbgPagar->item(0, 2)->text(), "100,00");
  EXPECT_EQ(j.Total->text(), "100,00");

  // A failure while posting writes nothing and leaves the dialog open.
  S("rename table caixa to caixa_fora");
  EXPECT_FALSE(j.EnviarParaContasClick());
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("nada foi gravado")));
  EXPECT_EQ(V("select count(*) from recpag"), "0");
  EXPECT_EQ(Proceda->PagamentoLancado.Text, "N");
  S("rename table caixa_fora to caixa");

  ASSERT_TRUE(j.EnviarParaContasClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Proceda->PagamentoLancado.Text, "S");
  EXPECT_EQ(V("select group_concat(concat_ws('|',tipo,documento,valororiginal,valorprevisto,valorreal,datapagamento,"
              "maquina,tipolancamento,cliente,clienteconta,custoprincipal,operador,datadocumento)) from recpag"),
            "4|VN-00000001/24-F01|100.0000|100.0000|100.0000|2024-03-01|01|NORMAL|MARIA|CAIXA|VENDAS|ANA|2024-03-01");
  EXPECT_EQ(V("select group_concat(concat_ws('|',numerocaixa,numerodocumento,dataemissao,empresa,formapagamento,"
              "cliente,documento,valor,operador,desconto,vendedor)) from caixa"),
            "01|PRODUTO|2024-03-01|MATRIZ|DINHEIRO|MARIA|VN-00000001/24-F01|100.0000|ANA|0.0000|JOAO");
  EXPECT_EQ(V("select formapagamento from cliente where fantasia='MARIA'"), "DINHEIRO");
}

TEST_F(PagamentoVendaTela, TaxaDaFormaOrcamentoETotalEmCentavos) {
  // A method with a fee of 3 %: the title keeps the net value, the cash row the gross.
  CartaoPrincipal = QStringLiteral("CARTOES");
  TPagamentoVenda& j = Abrir(QStringLiteral("VN-00000002/24"), 100);
  j.CbForma->setText(QStringLiteral("AMERICAN"));
  ASSERT_TRUE(j.SigaPagamentoClick());
  ASSERT_TRUE(j.EnviarParaContasClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat_ws('|',tipo,valororiginal,valorprevisto) from recpag where documento like 'VN%' and "
              "tipolancamento='NORMAL'"),
            "4|100.0000|97.0000");
  EXPECT_EQ(V("select format(valor,2) from caixa"), "100.00");
  EXPECT_EQ(V("select concat_ws('|',tipo,valorprevisto,tipolancamento) from recpag where tipolancamento='DISTRIBUIDO'"),
            "3|3.0000|DISTRIBUIDO");
  CartaoPrincipal.clear();

  // A quote's titles are "0" and write no cash row.
  S("delete from caixa");
  TPagamentoVenda& orcamento = Abrir(QStringLiteral("OR-00000001/24"), 40);
  orcamento.CbForma->setText(QStringLiteral("DINHEIRO"));
  ASSERT_TRUE(orcamento.SigaPagamentoClick());
  ASSERT_TRUE(orcamento.EnviarParaContasClick());
  EXPECT_EQ(V("select tipo from recpag where documento like 'OR%'"), "0");
  EXPECT_EQ(V("select count(*) from caixa"), "0");

  // Rows are compared with the total at centavos.
  Proceda->PagamentoLancado.Text = QStringLiteral("N");
  TPagamentoVenda& centavos = Abrir(QStringLiteral("VN-00000003/24"), 100.40);
  centavos.CbForma->setText(QStringLiteral("DINHEIRO"));
  ASSERT_TRUE(centavos.SigaPagamentoClick());
  centavos.DbgPagar->setCurrentCell(0, 2);
  centavos.DbgPagar->item(0, 2)->setText(QStringLiteral("99,60"));
  ASSERT_TRUE(centavos.GravarPagarClick()) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(centavos.EnviarParaContasClick());
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral(" O valor a ser distribuído para contas a pagar/receber é =99,60 e está "
                                             "menor do que o valor total da nota que é = 100,40. Verifique !!!")));
  EXPECT_EQ(V("select count(*) from recpag where documento like 'VN-00000003%'"), "0");
  EXPECT_EQ(Proceda->PagamentoLancado.Text, "N");

  // A row added by hand takes the next document.
  centavos.IncluirClick();
  ASSERT_EQ(centavos.DbgPagar->rowCount(), 2);
  centavos.DbgPagar->item(1, 1)->setText(QStringLiteral("10/03/2024"));
  centavos.DbgPagar->item(1, 2)->setText(QStringLiteral("0,80"));
  centavos.DbgPagar->item(1, 5)->setText(QStringLiteral("cheque"));
  ASSERT_TRUE(centavos.GravarPagarClick()) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(centavos.EnviarParaContasClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select group_concat(concat_ws('|',documento,tipo,formapagamento,valorprevisto) order by documento) "
              "from recpag where documento like 'VN-00000003%'"),
            "VN-00000003/24-F01|4|DINHEIRO|99.6000,VN-00000003/24-F02|2|CHEQUE|0.8000");
}

TEST_F(PagamentoVendaTela, SabadoViraSegundaEContaCliente) {
  Proceda->ListaConfigRede = {QStringLiteral("mudadiautil")};
  TPagamentoVenda& j = Abrir(QStringLiteral("VN-00000004/24"), 80);
  j.MudarAba(j.TSForma->indexOf(j.PgPreDatado));
  j.DataEntrada->setText(QStringLiteral("15/06/2024"));
  j.CbFormaParcela->setText(QStringLiteral("CHEQUE"));
  ASSERT_TRUE(j.SigaPagamentoClick()) << Roteiro.Textos().toStdString();
  ASSERT_EQ(j.DbgPagar->rowCount(), 1);
  Roteiro.Responder(QStringLiteral("SIM"));
  ASSERT_TRUE(j.EnviarParaContasClick()) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, A data de Vencimento ficou definidade para um Sábado. ")));
  EXPECT_EQ(V("select concat_ws('|',datavencimento,tipo) from recpag"), "2024-06-17|2");

  // The customer's open account of 250 takes this sale of 50: one title of 300.
  S("delete from recpag");
  S("delete from caixa");
  S("insert into recpag (cliente,documento,tipo,valorprevisto,valororiginal,valorreal,empresa) values "
    "('MARIA','C.CLIENTE','2',250,250,0,'MATRIZ')");
  Proceda->ListaConfigRede.clear();
  TPagamentoVenda& conta = Abrir(QStringLiteral("VN-00000005/24"), 50);
  conta.MudarAba(conta.TSForma->indexOf(conta.PgContaCliente));
  EXPECT_EQ(conta.CCSaldo->text(), "250,00");
  conta.CbFormaCc->setText(QStringLiteral("CARNE"));
  ASSERT_TRUE(conta.SigaPagamentoClick()) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(conta.EnviarParaContasClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select group_concat(concat_ws('|',documento,tipo,valorprevisto,valororiginal,valorreal)) from recpag"),
            "C.CLIENTE|2|300.0000|300.0000|0.0000");
  EXPECT_EQ(V("select group_concat(concat_ws('|',valor,documento)) from caixa"), "50.0000|C.CLIENTE");
}

TEST_F(PagamentoVendaTela, ModosEAbaPreDatado) {
  TPagamentoVenda& j = Abrir(QStringLiteral("VN-00000006/24"), 100);
  j.MudarAba(j.TSForma->indexOf(j.PgPreDatado));
  j.QtdeParcelas->setText(QStringLiteral("3"));
  j.Frequencia->setText(QStringLiteral("30"));
  j.juros->setText(QStringLiteral("3"));
  ASSERT_TRUE(j.SigaPagamentoClick()) << Roteiro.Textos().toStdString();
  ASSERT_EQ(j.DbgPagar->rowCount(), 3);
  // 33,33 due 31/03 (30 days in a month of 31) with 3 % a month.
  EXPECT_EQ(j.DbgPagar->item(0, 1)->text(), "31/03/2024");
  EXPECT_EQ(j.DbgPagar->item(0, 2)->text(), "34,30");
  // Changing the tab empties the rows.
  j.MudarAba(j.TSForma->indexOf(j.PgaVista));
  EXPECT_EQ(j.DbgPagar->rowCount(), 0);

  // Only the pre-dated tab (and the multiple one) for the organizer's mode "Pre".
  TPagamentoVenda so;
  so.MostrarModal = [] {};
  so.Os.SetSQL(QStringLiteral("select * from venda where numero='VN-00000006/24'"));
  so.PagamentoMostrar("MATRIZ", "VN-00000006/24", "VENDAS", "", "", "", "", "", "Pre", "MARIA", "JOAO",
                      QDate(2024, 3, 1), 0, 0, "", "01");
  EXPECT_FALSE(so.TSForma->isTabVisible(so.TSForma->indexOf(so.PgaVista)));
  EXPECT_TRUE(so.TSForma->isTabVisible(so.TSForma->indexOf(so.PgPreDatado)));
  EXPECT_EQ(so.TSForma->currentWidget(), so.PgPreDatado);
}

// Entering a field of the tabs or under them drops its search list right
// under it: payment forms on the payment-method connection, the result
// centres and chart accounts of the mode's side (or the accounts paired with
// the chosen centre), the bank accounts that are not inactive.
TEST_F(PagamentoVendaTela, ListasAoEntrarNosCampos) {
  S("create table prisec (recno int auto_increment primary key, principal varchar(30), secundario varchar(30))");
  S("insert into prisec (principal,secundario) values ('VENDAS','MERCADORIAS')");
  std::vector<ArgumentosPesquisaCombo> pedidos;
  Vizinhos().PesquisaCombo = [&](const ArgumentosPesquisaCombo& a) { pedidos.push_back(a); };
  TPagamentoVenda& j = Abrir(QStringLiteral("VN-00000002/24"), 100);
  const struct {
    QLineEdit* campo;
    const char *tabela, *coluna, *banco, *condicao;
    QWidget* proximo;
    int linhas;
  } casos[] = {
      {j.CbForma, "formapag", "descricao", "VarnelRede", "", j.ChequeBanco, 12},
      {j.CbFormaEntrada, "formapag", "descricao", "VarnelRede", "", j.DataContagem, 8},
      {j.CbFormaParcela, "formapag", "descricao", "VarnelRede", "", j.CbPrincipal, 8},
      {j.CartaoPreEntrada, "formapag", "descricao", "VarnelRede", "", j.NomeCartaoPre, 12},
      {j.NomeCartaoPre, "formapag", "descricao", "VarnelRede", "", j.NumeroCartaoPre, 12},
      {j.CbFormaCc, "formapag", "descricao", "VarnelRede", "", j.CbPrincipal, 12},
      {j.CbPrincipal, "ccustop", "descricao", "VarnelRede", " where Tipox<>'D'", j.CbSecundario, 12},
      {j.CbSecundario, "prisec", "secundario", "VarnelRede", " where principal='VENDAS'", j.CbConta, 12},
      {j.CbConta, "conta", "clienteconta", "VarnelRede", " where tipo<>'I'", j.SigaPagamento, 12}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.campo->objectName().toStdString());
    pedidos.clear();
    QFocusEvent foco(QEvent::FocusIn);
    QApplication::sendEvent(c.campo, &foco);
    ASSERT_EQ(pedidos.size(), 1u);
    const ArgumentosPesquisaCombo& a = pedidos.front();
    EXPECT_EQ(a.Tabela, c.tabela);
    EXPECT_EQ(a.Coluna, c.coluna);
    EXPECT_EQ(a.Banco, c.banco);
    EXPECT_EQ(a.Condicao, c.condicao);
    EXPECT_EQ(a.ProximoControle, c.proximo);
    EXPECT_EQ(a.ControleDestino, c.campo);
    EXPECT_EQ(a.Altura, c.linhas * c.campo->height());
  }
  // The dialog only coming back (its list closed, a notice gone) drops no
  // list; it does where the choice in the list before moved the focus on.
  pedidos.clear();
  QFocusEvent volta(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(j.CbFormaEntrada, &volta);
  EXPECT_TRUE(pedidos.empty());
  j.CbPrincipal->clear();
  j.CbPrincipal->setProperty(kListaAoChegar, true);
  QApplication::sendEvent(j.CbPrincipal, &volta);
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos.front().ControleDestino, j.CbPrincipal);
  QApplication::sendEvent(j.CbPrincipal, &volta);
  EXPECT_EQ(pedidos.size(), 1u);
  // A centre without pairs lists the chart accounts of the side; a purchase
  // the other side; with a fiscal printer the forms come from this terminal.
  j.CbPrincipal->setText("DESPESAS");
  pedidos.clear();
  QFocusEvent foco(QEvent::FocusIn);
  QApplication::sendEvent(j.CbSecundario, &foco);
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos.front().Tabela, "ccustos");
  EXPECT_EQ(pedidos.front().Condicao, " where Tipox<>'D'");
  janela.reset();
  // As the terminal's configuration sets them in the PAF edition with a
  // fiscal printer: the payment forms are the workstation's own.
  ImpressoraFiscal = QStringLiteral("Bematech - MP4000 TH FI");
  ConexaoFormaPagamento = &Proceda->VarnelLocal;
  janela = std::make_unique<TPagamentoVenda>();
  janela->MostrarModal = [] {};
  janela->EnviarParaContas->setText("F8 - Distribua os Valores acima para Contas a Pagar / Pagas");
  S("insert into venda (numero,empresa,cliente,tipo,data,total) values ('CP-00000001/24','MATRIZ','','2','2024-03-01',50)");
  janela->Os.SetSQL("select * from venda where numero='CP-00000001/24'");
  janela->PagamentoMostrar("MATRIZ", "CP-00000001/24", "", "", "", "", "", "", "", "", "", QDate(2024, 3, 1), 0, 0,
                           "", "01");
  ASSERT_FALSE(janela->ModoReceber());
  for (QLineEdit* campo : {janela->CbPrincipal, janela->CbForma}) {
    pedidos.clear();
    QApplication::sendEvent(campo, &foco);
    ASSERT_EQ(pedidos.size(), 1u);
  }
  EXPECT_EQ(pedidos.front().Banco, "VarnelLocal");
  ImpressoraFiscal.clear();
  ConexaoFormaPagamento = nullptr;
  Vizinhos().PesquisaCombo = nullptr;
}

// The line's note is a field of the dialog's Tab order: Tab and Shift+Tab,
// as the keyboard sends them (Tab with its "\t"), move on from it and type
// nothing into it, so the keys reach the pages' fields after it.
TEST_F(PagamentoVendaTela, TabSaiDoHistorico) {
  TPagamentoVenda& j = Abrir(QStringLiteral("VN-00000008/24"), 100);
  j.show();
  j.activateWindow();
  QApplication::setActiveWindow(&j);
  for (const int tecla : {int(Qt::Key_Tab), int(Qt::Key_Backtab)}) {
    SCOPED_TRACE(tecla);
    j.Historico->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), j.Historico);
    TeclaTeste(j.Historico, tecla);
    EXPECT_NE(QApplication::focusWidget(), j.Historico);
    EXPECT_EQ(j.Historico->toPlainText(), "");
  }
  j.hide();
}

// On a 1024 screen the dialog is narrower than its pages' tabs and their
// scroll arrows show: Tab from F3's page round the whole dialog walks the
// same fields as on a wide screen, never stopping on an arrow (the road's
// Tabs to the down payment's form counted one more there).
TEST_F(PagamentoVendaTela, TabPassaPelasSetasDasAbas) {
  Vizinhos().PesquisaCombo = [](const ArgumentosPesquisaCombo&) {};
  TPagamentoVenda& j = Abrir(QStringLiteral("VN-00000009/24"), 100);
  QList<QToolButton*> setas = j.TSForma->tabBar()->findChildren<QToolButton*>();
  ASSERT_FALSE(setas.isEmpty());
  QStringList caminhos[2];
  for (const int tela : {1024, 1366}) {
    SCOPED_TRACE(tela);
    // As wide as it asks, within the two thirds of the screen Qt gives a
    // window shown without a size of its own.
    const int largura = std::min(j.sizeHint().width(), tela * 2 / 3);
    j.resize(largura, 600);
    Ativar(&j);
    Tecla(Qt::Key_F2);
    Tecla(Qt::Key_F3);
    ASSERT_EQ(j.TSForma->currentWidget(), j.PgPreDatado);
    const bool setasVisiveis = std::any_of(setas.begin(), setas.end(), [](QToolButton* b) { return b->isVisible(); });
    EXPECT_EQ(setasVisiveis, tela == 1024) << "the tabs want " << j.TSForma->tabBar()->sizeHint().width()
                                            << " px, the dialog is " << j.width();
    QStringList& caminho = caminhos[tela == 1024 ? 0 : 1];
    caminho << NomeFocado();
    for (int i = 0; i < 60; ++i) {
      Tecla(Qt::Key_Tab);
      QWidget* w = Focado();
      EXPECT_FALSE(setas.contains(qobject_cast<QToolButton*>(w))) << "Tab " << i + 1 << " on a scroll arrow";
      caminho << NomeFocado();
    }
    j.hide();
  }
  EXPECT_EQ(caminhos[0], caminhos[1]);
  EXPECT_TRUE(caminhos[1].contains(j.CbFormaEntrada->objectName())) << caminhos[1].join(',').toStdString();
  Vizinhos().PesquisaCombo = nullptr;
}

// A page chosen by its key leaves the keys on the issue date; Enter or Tab
// from there goes into that page's first field (Tab drops its list, Enter
// passes a filled one) and Shift+Tab comes back: the form is one key away,
// in either mode (a purchase's "Lançar Pagamento" has no account page).
TEST_F(PagamentoVendaTela, PaginaLogoDepoisDaDataDeEmissao) {
  std::vector<ArgumentosPesquisaCombo> pedidos;
  Vizinhos().PesquisaCombo = [&](const ArgumentosPesquisaCombo& a) { pedidos.push_back(a); };
  S("insert into venda (numero,empresa,cliente,tipo,data,total) values ('CP-00000001/24','MATRIZ','','2','2024-03-01',50)");
  for (const bool compra : {false, true}) {
    SCOPED_TRACE(compra ? "payables" : "receivables");
    TPagamentoVenda* j = nullptr;
    if (compra) {
      janela = std::make_unique<TPagamentoVenda>();
      janela->MostrarModal = [] {};
      janela->EnviarParaContas->setText("F8 - Distribua os Valores acima para Contas a Pagar / Pagas");
      janela->Os.SetSQL("select * from venda where numero='CP-00000001/24'");
      janela->PagamentoMostrar("MATRIZ", "CP-00000001/24", "COMPRAS", "COMPRA", "CAIXA", "DINHEIRO", "", "",
                               "Vista-Pre-Cartao", "", "ANA", QDate(2024, 3, 1), 0, 0, "", "01");
      j = janela.get();
      ASSERT_FALSE(j->ModoReceber());
      ASSERT_TRUE(j->windowTitle().startsWith("Lançar Pagamento"));
    } else {
      j = &Abrir(QStringLiteral("VN-00000012/24"), 100);
    }
    j->resize(900, 600);
    Ativar(j);
    const struct {
      int aba;
      QWidget* pagina;
      QLineEdit* primeiro;
    } casos[] = {{Qt::Key_F3, j->PgPreDatado, j->DataEntrada},
                 {Qt::Key_F4, j->PgCartaoPre, j->DataEntradaCartao},
                 {Qt::Key_F5, j->PgContaCliente, j->CbFormaCc},
                 {Qt::Key_F2, j->PgaVista, j->CbForma}};
    for (const auto& c : casos) {
      SCOPED_TRACE(c.primeiro->objectName().toStdString());
      if (compra && c.pagina == j->PgContaCliente) continue;
      Tecla(c.aba);
      ASSERT_EQ(j->TSForma->currentWidget(), c.pagina);
      EXPECT_EQ(Focado(), j->DataEmissao) << NomeFocado().toStdString();
      Tecla(Qt::Key_Return, QStringLiteral("\r"));
      EXPECT_EQ(Focado(), c.primeiro) << NomeFocado().toStdString();
      Tecla(Qt::Key_Backtab, QString(), Qt::ShiftModifier);
      EXPECT_EQ(Focado(), j->DataEmissao) << NomeFocado().toStdString();
      pedidos.clear();
      Tecla(Qt::Key_Tab);
      EXPECT_EQ(Focado(), c.primeiro) << NomeFocado().toStdString();
    }
    // On the cash page Tab dropped the form's list; the form typed, the
    // rows are laid out and the keys are on them.
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos.front().ControleDestino, j->CbForma);
    Digitar(QStringLiteral("DINHEIRO"));
    Tecla(Qt::Key_F7);
    EXPECT_EQ(j->DbgPagar->rowCount(), 1) << Roteiro.Textos().toStdString();
    EXPECT_EQ(Focado(), j->DbgPagar) << NomeFocado().toStdString();
    // With the issue date greyed and skipped, as a service order has it,
    // the page's key puts the keys on its first field at once.
    j->DataEmissao->setFocusPolicy(Qt::NoFocus);
    for (const auto& c : casos) {
      if (compra && c.pagina == j->PgContaCliente) continue;
      j->Historico->setFocus();  // off the grid, where F3 and F5 search
      Tecla(c.aba);
      EXPECT_EQ(Focado(), c.primeiro) << NomeFocado().toStdString();
    }
    j->hide();
  }
  Vizinhos().PesquisaCombo = nullptr;
}

// Enter walks the pre-dated page: a field with a list that holds its value
// already (the configuration's form, result centre, chart and bank account)
// is passed without its list, whether Enter or a choice in the list before
// led there; an empty one drops its list; Tab and Down drop it as well.
TEST_F(PagamentoVendaTela, EnterPassaOsCamposJaPreenchidos) {
  std::vector<ArgumentosPesquisaCombo> pedidos;
  Vizinhos().PesquisaCombo = [&](const ArgumentosPesquisaCombo& a) { pedidos.push_back(a); };
  TPagamentoVenda& j = Abrir(QStringLiteral("VN-00000004/24"), 100);
  j.resize(900, 600);
  Ativar(&j);
  Tecla(Qt::Key_F3);
  ASSERT_EQ(j.TSForma->currentWidget(), j.PgPreDatado);
  // A choice in the open list: the list writes the value and moves on to its
  // next field, as the drop-down list does.
  const auto escolher = [&](const QString& valor) {
    ASSERT_FALSE(pedidos.empty());
    const ArgumentosPesquisaCombo a = pedidos.back();
    qobject_cast<QLineEdit*>(a.ControleDestino)->setText(valor);
    a.ProximoControle->setProperty(kListaAoChegar, true);
    TFormProceda::FocaControle(a.ProximoControle);
  };
  enum Chegada { PorEnter, PorEscolha, PorTab, PorBaixo };
  const struct {
    const char* caso;
    QLineEdit* de;
    Chegada chegada;
    QLineEdit* ate;
    const char* texto;  // what the field reached holds
    bool lista;
  } casos[] = {
      {"Enter on a filled form", j.juros, PorEnter, j.CbFormaParcela, "DINHEIRO", false},
      {"Enter from a passed form", j.CbFormaParcela, PorEnter, j.CbPrincipal, "VENDAS", false},
      {"a form chosen, the centre filled", j.CbFormaParcela, PorEscolha, j.CbPrincipal, "VENDAS", false},
      {"a centre chosen, the chart empty", j.CbPrincipal, PorEscolha, j.CbSecundario, "", true},
      {"Enter on an empty chart account", j.CbPrincipal, PorEnter, j.CbSecundario, "", true},
      {"Enter from a passed chart account", j.CbSecundario, PorEnter, j.CbConta, "CAIXA", false},
      {"Tab to a filled form", j.juros, PorTab, j.CbFormaParcela, "DINHEIRO", true},
      {"Down on a passed centre", j.CbPrincipal, PorBaixo, j.CbPrincipal, "VENDAS", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    c.ate->setText(QString::fromUtf8(c.texto));
    TFormProceda::FocaControle(c.de);
    ASSERT_EQ(Focado(), c.de);
    pedidos.clear();
    if (c.chegada == PorEscolha) {
      j.CampoEntrada(c.de);  // the field's list, and a choice in it
      escolher(c.de->text());
      pedidos.erase(pedidos.begin());
    }
    if (c.chegada == PorEnter) Tecla(Qt::Key_Return, QStringLiteral("\r"));
    if (c.chegada == PorTab) Tecla(Qt::Key_Tab);
    if (c.chegada == PorBaixo) Tecla(Qt::Key_Down);
    EXPECT_EQ(Focado(), c.ate) << NomeFocado().toStdString();
    EXPECT_EQ(c.ate->text(), QString::fromUtf8(c.texto));
    ASSERT_EQ(pedidos.size(), c.lista ? 1u : 0u);
    if (c.lista) { EXPECT_EQ(pedidos.front().ControleDestino, c.ate); }
  }
}

// The background, the calculator, help, calendar and exit pictures, the
// right click on a control, and the first payment's date checked when the
// issue date is left.
TEST_F(PagamentoVendaTela, FigurasAjudaECalendario) {
  QStringList pedidas;
  Vizinhos().BotoesGeral = [&](const QString& nome) {
    pedidas << nome;
    QPixmap f(20, 20);
    f.fill(nome.endsWith('1') ? Qt::green : Qt::red);
    return f;
  };
  QStringList ajudas;
  Vizinhos().MontaHelp = [&](const QString& topico) { ajudas << topico; };
  bool calculadoraModal = false;
  Vizinhos().Calculadora = [&](int, int, bool modal) { calculadoraModal = modal; };
  int calendarios = 0;
  Vizinhos().Calendario = [&](const std::function<QPoint(const QSize&)>&) { ++calendarios; };
  Variaveis->SistemaAtivo = QStringLiteral("Frente de Caixa");
  TPagamentoVenda& j = Abrir(QStringLiteral("VN-00000003/24"), 100);
  for (const char* nome : {"Im32Calculadora0", "Im32Help0", "Im32sair0"}) EXPECT_TRUE(pedidas.contains(nome)) << nome;
  // The session's gradient fills the dialog behind its controls.
  ASSERT_FALSE(Variaveis->DegradeePadrao.isNull());
  EXPECT_EQ(j.ImFundo->pixmap().toImage(), Variaveis->DegradeePadrao.toImage());
  j.resize(900, 600);
  j.show();
  EXPECT_EQ(j.ImFundo->geometry(), j.rect());
  j.hide();
  EXPECT_EQ(j.Calculadora->iconSize(), QSize(20, 20));
  // The picture under the mouse is highlighted, the others normal.
  QEvent entra(QEvent::Enter);
  QApplication::sendEvent(j.BtHelp, &entra);
  EXPECT_EQ(j.BtHelp->icon().pixmap(QSize(20, 20)).toImage().pixelColor(10, 10), QColor(Qt::green));
  QApplication::sendEvent(j.SaidaPagamento, &entra);
  EXPECT_EQ(j.BtHelp->icon().pixmap(QSize(20, 20)).toImage().pixelColor(10, 10), QColor(Qt::red));
  j.Calculadora->click();
  EXPECT_TRUE(calculadoraModal);
  j.BtHelp->click();
  j.Image8->click();
  EXPECT_EQ(calendarios, 1);
  EXPECT_EQ(Proceda->ControleData, j.DataContagem);
  QMouseEvent direito(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
  QApplication::sendEvent(j.CbConta, &direito);
  EXPECT_EQ(ajudas, (QStringList{"COMOUSAR", "CbConta"}));

  j.DataEntrada->setText("31/02/2024");
  QFocusEvent sai(QEvent::FocusOut);
  QApplication::sendEvent(j.DataEmissao, &sai);
  EXPECT_TRUE(Roteiro.Mostrou("ANA a data do Primeiro Pagamento está Incorreta, por favor Verifique."));
}

// With VARNEL_CAPTURA naming a folder, the dialog after F7 is saved there.
TEST_F(PagamentoVendaTela, Captura) {
  const QString pasta = QString::fromLocal8Bit(qgetenv("VARNEL_CAPTURA"));
  if (pasta.isEmpty()) GTEST_SKIP() << "VARNEL_CAPTURA not set";
  // The shared button form's pictures are the program's glyphs here.
  Vizinhos().BotoesGeral = [](const QString& nome) {
    const QString base = nome.left(nome.size() - 1);
    return FiguraBmp(base == QLatin1String("Im32Calculadora") ? QStringLiteral("calculo.bmp")
                     : base == QLatin1String("Im32Help")      ? QStringLiteral("help.bmp")
                                                              : QStringLiteral("saida.bmp"));
  };
  Variaveis->SistemaAtivo = QStringLiteral("Frente de Caixa");
  TPagamentoVenda& j = Abrir(QStringLiteral("VN-00000009/24"), 300);
  j.MudarAba(j.TSForma->indexOf(j.PgPreDatado));
  j.QtdeParcelas->setText(QStringLiteral("3"));
  j.Frequencia->setText(QStringLiteral("30"));
  ASSERT_TRUE(j.SigaPagamentoClick());
  j.resize(1000, 640);
  j.show();
  QApplication::processEvents();
  EXPECT_TRUE(j.grab().save(pasta + QStringLiteral("/pagamento-venda.png")));
}

// A discount typed after another station posted a line on the document
// (its total raised since this screen read it): nothing is written over
// that total, the user is told and the screen shows the document as it
// stands; the discount typed again is taken off that total (before, the
// total was written from the one read and the line dropped out of it).
TEST_F(PagamentoVendaTela, DescontoDepoisDeLinhaDeOutraEstacao) {
  DescontoMaximo = 10;
  TPagamentoVenda& j = Abrir(QStringLiteral("VN-00000010/24"), 100);
  S("update venda set total=total+30 where numero='VN-00000010/24'");
  j.DbDesconto->setText("5");
  j.DbDescontoExit();
  EXPECT_TRUE(Roteiro.Mostrou("o documento foi alterado por outro terminal, verifique !!!"))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat_ws('|',total,descontototal) from venda where numero='VN-00000010/24'"), "130.0000|0.0000");
  EXPECT_EQ(j.ValorTotal->text(), "130,00");
  EXPECT_EQ(j.DbDesconto->text(), "0,00");
  j.DbDesconto->setText("5");
  j.DbDescontoExit();
  EXPECT_EQ(V("select concat_ws('|',total,descontototal) from venda where numero='VN-00000010/24'"), "125.0000|5.0000");
  EXPECT_EQ(j.ValorTotal->text(), "125,00");
}

// The document discount: above the limit on a sale it needs a release, as a
// percentage does; on a quote it does not; zero gives the gross total back.
TEST_F(PagamentoVendaTela, DescontoDoDocumentoComLimite) {
  DescontoMaximo = 10;
  QStringList pedidos;
  bool conceder = false;
  Vizinhos().LiberacaoAutorizacao = [&](const QString& titulo, const QString& funcao, const QString& assunto, bool,
                                        int, double, const QString&) {
    pedidos << titulo + '|' + funcao + '|' + assunto;
    return conceder;
  };
  const auto documento = [this](const char* numero) {
    return V(QStringLiteral("select concat_ws('|',total,descontototal) from venda where numero='%1'")
                 .arg(QLatin1String(numero)));
  };
  TPagamentoVenda& j = Abrir(QStringLiteral("VN-00000010/24"), 100);
  j.DbDesconto->setText("15");
  j.DbDescontoExit();
  ASSERT_EQ(pedidos.size(), 1);
  EXPECT_EQ(pedidos[0], "Liberação de Desconto|Supervisor|Liberada desconto superior ao configurado o Cliente(a) "
                        "MARIA Número:VN-00000010/24 Desconto de 15,00");
  EXPECT_TRUE(Roteiro.Mostrou("ANA Desconto superior ao máximo permitido na configuração que é de (10,00 %). Será "
                              "necessário entrar com a Senha do Supervisor ou desistir da Operação. Tecle (Enter) !!!"));
  EXPECT_EQ(documento("VN-00000010/24"), "100.0000|0.0000");
  EXPECT_EQ(j.DbDesconto->text(), "0,00");
  conceder = true;
  j.DbDesconto->setText("15");
  j.DbDescontoExit();
  EXPECT_EQ(documento("VN-00000010/24"), "85.0000|15.0000");
  EXPECT_EQ(j.ValorTotal->text(), "85,00");
  EXPECT_EQ(j.DescontoPercentual->text(), "15,00");
  // Leaving the field again does not ask again.
  j.DbDescontoExit();
  j.DescontoPercentualExit();
  EXPECT_EQ(pedidos.size(), 2);
  // A percentage passes the same limit.
  conceder = false;
  j.DescontoPercentual->setText("12");
  j.DescontoPercentualExit();
  EXPECT_EQ(pedidos.size(), 3);
  EXPECT_EQ(documento("VN-00000010/24"), "85.0000|15.0000");
  EXPECT_EQ(j.DescontoPercentual->text(), "15,00");
  j.DescontoPercentual->setText("8");
  j.DescontoPercentualExit();
  EXPECT_EQ(documento("VN-00000010/24"), "92.0000|8.0000");
  // A negative value is dropped, a text that is no number told, zero restores.
  j.DbDesconto->setText("-5");
  j.DbDescontoExit();
  EXPECT_EQ(documento("VN-00000010/24"), "92.0000|8.0000");
  j.DbDesconto->setText("abc");
  j.DbDescontoExit();
  EXPECT_TRUE(Roteiro.Mostrou("Valor Desconto"));
  j.DbDesconto->setText("0");
  j.DbDescontoExit();
  EXPECT_EQ(documento("VN-00000010/24"), "100.0000|0.0000");
  EXPECT_EQ(j.DescontoPercentual->text(), "0,00");
  EXPECT_EQ(pedidos.size(), 3);

  // A quote is not limited.
  TPagamentoVenda& o = Abrir(QStringLiteral("OR-00000001/24"), 100, QStringLiteral("3"));
  o.DbDesconto->setText("15");
  o.DbDescontoExit();
  o.DescontoPercentual->setText("20");
  o.DescontoPercentualExit();
  EXPECT_EQ(pedidos.size(), 3);
  EXPECT_EQ(documento("OR-00000001/24"), "80.0000|20.0000");
}

// The settlement panel: the current row paid on its due date less the
// percentage; without rows it asks for F7 first.
TEST_F(PagamentoVendaTela, LiquidacaoComDesconto) {
  TPagamentoVenda& j = Abrir(QStringLiteral("VN-00000011/24"), 200);
  EXPECT_TRUE(j.RealizarPagar->isEnabled());
  j.RealizarPagarClick();
  EXPECT_FALSE(j.PnPagamentoDesconto->isHidden());
  EXPECT_FALSE(j.PagamentoDescontoSigaClick());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Você precisa Distribuir os Pagamento com [ F7 ] antes de Realizar a Baixa com "
                              "Desconto !!!"));
  // (A cash row due today is always paid in full by the row checks.)
  j.CbForma->setText(QStringLiteral("CHEQUE"));
  ASSERT_TRUE(j.SigaPagamentoClick());
  ASSERT_EQ(j.DbgPagar->rowCount(), 1);
  j.RealizarPagarClick();
  j.EdPagamentoDesconto->setText("5");
  ASSERT_TRUE(j.PagamentoDescontoSigaClick()) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(j.PnPagamentoDesconto->isHidden());
  EXPECT_EQ(j.DbgPagar->item(0, 3)->text(), j.DbgPagar->item(0, 1)->text());
  EXPECT_EQ(j.DbgPagar->item(0, 4)->text(), "190,00");
  EXPECT_EQ(j.DbgPagar->item(0, 2)->text(), "200,00");
}

}  // namespace
