// The counter's quotes and captures offscreen: a quote keyed, previewed
// and saved with "&Gerar Orçamento" (its rows in `os`/`osdet`, the number by
// the edition and by `convorcsemapagar`, the guards before it, a failure
// half-way), and the captures of quotes and pre-sales back onto the screen
// through the capture window.
#include "paineis_balcao_teste.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "fiscal_printer/cupom_fiscal.h"
#include "pos/caixa_db.h"
#include "pos/dados/orcamento_balcao_dados.h"
#include "pos/ganchos_balcao.h"
#include "pos/telas/balcao_capturar.h"
#include "support/impressora_arquivo.h"

namespace {

// Drives quotes and captures through the real counter screen and its tables. Vender keys a sale of
// known amounts, GerarOrcamento takes it through the preview to the quote button, and Capturar
// opens the capture window by its key and acts inside it. Captured numbers, the rounding method,
// the counter's hooks and the static hooks of TOrcamentoBalcaoDados are shared by the whole
// process, so SetUp and TearDown reset them between tests.
class OrcamentoBalcaoTeste : public TestePaineisBalcao {
protected:
  void SetUp() override {
    TestePaineisBalcao::SetUp();
    for (auto cria : {&TGenericoDb::CriaTransito, &TGenericoDb::CriaItTrans, &TGenericoDb::CriaOs,
                      &TGenericoDb::CriaOsDet, &TGenericoDb::CriaContador, &TGenericoDb::CriaFarmaciaPopular})
      (Db.get()->*cria)(nullptr);
    // The doubled apostrophe is SQL for D'Avila. As the counter's default customer, the name takes
    // an apostrophe through the statements that save and capture the sale.
    Local("update configgrl set balcaocliente='D''Avila'");
    // The price has three decimals so that rounding shows, and this product alone fills the tax
    // and rounding fields, which lets a test tell copied values from empty ones in `osdet`.
    Produto("10", "CAFE", 1.999, "natureza='5102',indic_producao='T',indic_arredondamento='A'");
    Produto("20", "ACUCAR", 5);
    Produto("30", "SAL", 2);
    DiaDoBalcao(QDate(2026, 12, 12));
    Proceda->Moeda.Text = QStringLiteral("R$");
    m_balcao = GanchosDoBalcao();
    // From here on, values a previous test may have left: a document number still held would
    // change the number the next quote gets.
    MetodoAproximacao.clear();
    EstadoBalcao().NumeroDocumentoBalcao.clear();
    NumeroDavCapturado.clear();
    NumeroPreVendaCapturada.clear();
  }
  void TearDown() override {
    GanchosDoBalcao() = m_balcao;
    // These hooks throw errors or delete rows in some tests. They are static, so one left set
    // would fire in the next test that saves or captures.
    TOrcamentoBalcaoDados::AntesDoItem = {};
    TOrcamentoBalcaoDados::AntesDeExcluir = {};
    MetodoAproximacao.clear();
    TestePaineisBalcao::TearDown();
  }
  // Coffee x 3 at 1,999 less 0,10 each, sugar and salt on the counter.
  TCaixaBalcao* Vender() {
    TCaixaBalcao* b = AbrirBalcao();
    // The ASSERT macros return without a value and cannot be used in a function that returns a
    // pointer, so null goes back and the caller asserts on it.
    if (!b) return b;
    Digitar(b->DEntrada, "*3");
    Digitar(b->DEntrada, "10");
    Digitar(b->DEntrada, "20");
    Digitar(b->DEntrada, "30");
    // 3 x (1.999 - 0.10) = 5.697, rounded to 5.70; with 5.00 and 2.00 the sale comes to 12.70. The
    // row is changed behind the screen's back, so SomaTotal must follow to bring the totals up to
    // date.
    Local("update itbalcao set vldesconto=0.10,total=5.70 where codigo='10'");
    b->SomaTotal();
    return b;
  }
  // The preview made and the quote asked for; the print question answered.
  void GerarOrcamento(TCaixaBalcao* b, const char* imprimir = "NAO") {
    b->PreviaClick();
    ASSERT_TRUE(b->SigaPreviaClick()) << Roteiro.Textos().toStdString();
    // Drops the messages of the preview, so that what a test later finds in Roteiro comes from the
    // quote. The answers are queued after this, in the order the questions appear.
    Roteiro.Limpar();
    // The number's announcement, then the print question.
    Roteiro.Responder("OK");
    Roteiro.Responder(imprimir);
    b->BtOrcamento->click();
  }
  // F7 or F9 on the entry field; `passo` runs inside the capture window.
  void Capturar(TCaixaBalcao* b, int tecla, const std::function<void(TBalcaoCapturar*)>& passo) {
    // The key opens a modal window and does not return until it closes, so the step has to be
    // scheduled first; the window's own event loop then runs it.
    QTimer::singleShot(0, [passo] {
      auto* d = qobject_cast<TBalcaoCapturar*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      passo(d);
      // A refused capture leaves the window open. Without this the modal loop would go on and the
      // test would hang in the call to Tecla.
      if (d->isVisible()) d->reject();
    });
    Tecla(b->DEntrada, tecla);
  }

private:
  // Saved once here, for derived fixtures too: they replace hooks after this SetUp has run, and
  // this TearDown restores them.
  GanchosBalcao m_balcao;
};

TEST_F(OrcamentoBalcaoTeste, OrcamentoGravadoECapturadoDeVolta) {
  MetodoAproximacao = QStringLiteral("T");
  // 10% of the 12.70 sold gives the commission of 1.27 expected in the header.
  Local("update vendedor set percentual=10 where nome='JOAO'");
  TCaixaBalcao* b = Vender();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  GerarOrcamento(b);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Número do Orçamento = [ OR-00000001/26 ].")) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, deseja imprimir orçamento ?"));
  // The whole header is compared as one string. The date comes from the hub's display, the same
  // working date the screen uses, and not from a literal.
  EXPECT_EQ(V("select concat(numero,'|',tipo,'|',data,'|',maquina,'|',cliente,'|',operador,'|',vendedor,'|',"
              "round(total,2),'|',round(comissao,2),'|',round(vlcomissao,2)) from os"),
            "OR-00000001/26|3|" +
                QDate::fromString(Proceda->DataDisplay.Text, "dd/MM/yyyy").toString(Qt::ISODate) +
                "|07|D'Avila|ANA|JOAO|12.70|10.00|1.27");
  // In spite of its name, `lucropresumido` comes out as 1, 2, 3 down the lines of the quote. The
  // coalesce calls matter: concat with a null gives null, and group_concat skips nulls, so a line
  // with an empty field would vanish from the result.
  EXPECT_EQ(V("select group_concat(concat(codigo,':',round(total,2),':',round(lucropresumido),':',tipo,':',"
              "coalesce(natureza,''),':',coalesce(indic_arrend_truc,'')) order by recno) from osdet"),
            "10:5.70:1:3:5102:A,20:5.00:2:3::,30:2.00:3:3::");
  // The counter is empty and holds no number.
  EXPECT_EQ(V("select count(*) from itbalcao"), "0");
  EXPECT_TRUE(EstadoBalcao().NumeroDocumentoBalcao.isEmpty());

  // F7 with the list shown: Enter on the quote captures it.
  Opcoes({"BalcaoVerOrcamentoCapturar"});
  Roteiro.Limpar();
  Capturar(b, Qt::Key_F7, [](TBalcaoCapturar* d) {
    EXPECT_EQ(d->windowTitle(), "Capturar Orçamento");
    EXPECT_TRUE(d->DbgCapturarOrcamento->isVisible());
    EXPECT_EQ(d->DbgCapturarOrcamento->rowCount(), 1);
    // The window as the seller sees it, kept when VARNEL_CAPTURA names a folder.
    const QString pasta = QString::fromLocal8Bit(qgetenv("VARNEL_CAPTURA"));
    if (!pasta.isEmpty()) { EXPECT_TRUE(d->grab().save(pasta + "/balcao-captura.png")); }
    TeclaTeste(d->DbgCapturarOrcamento, Qt::Key_Return, "\r");
  });
  // The lines had type 3 in `osdet` and come back as B, the type of a sold item. A capture moves
  // the quote instead of copying it: both tables end up empty and the number lives on in the
  // global and in the hub.
  EXPECT_EQ(V("select group_concat(concat(codigo,':',round(qtde,3),':',tipo) order by recno) from itbalcao"),
            "10:3.000:B,20:1.000:B,30:1.000:B");
  EXPECT_EQ(V("select count(*) from os"), "0");
  EXPECT_EQ(V("select count(*) from osdet"), "0");
  EXPECT_EQ(NumeroDavCapturado, "OR-00000001/26");
  EXPECT_EQ(Proceda->NumeroOrcamento.Text, "OR-00000001/26");
  EXPECT_EQ(b->NomeCliente->text(), " D'Avila");
  EXPECT_EQ(b->TotalDisplay->text(), "12,70");
}

// The counter's items shown in a configured order: the quote's lines are
// written in that order, as the seller saw them, not in the order keyed.
TEST_F(OrcamentoBalcaoTeste, LinhasNaOrdemDosItensDoBalcao) {
  // The codes are keyed 30, 10, 20, an order that differs from both sorted ones, so the three
  // settings give three different results. By description ACUCAR, CAFE, SAL gives 20, 10, 30.
  const struct {
    const char* Ordem;
    const char* Linhas;
  } casos[] = {{"DESCRIÇÃO", "20,10,30"}, {"CÓDIGO INTERNO", "10,20,30"}, {"CRONOLÓGICA", "30,10,20"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Ordem);
    delete CaixaBalcao;
    // deleteLater objects wait for the event loop, which does not run between passes; they are
    // flushed here so that nothing of the old screen is left when the next one opens.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Local("delete from os");
    Local("delete from osdet");
    Local(QStringLiteral("update configgrl set ordemprodutos='%1'").arg(QString::fromUtf8(c.Ordem)));
    TCaixaBalcao* b = AbrirBalcao();
    ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
    for (const char* codigo : {"30", "10", "20"}) Digitar(b->DEntrada, codigo);
    GerarOrcamento(b);
    // A failed ASSERT inside GerarOrcamento ends that helper and not this test, so the loop checks
    // for it before reading the result.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(V("select group_concat(codigo order by recno) from osdet"), c.Linhas) << Roteiro.Textos().toStdString();
  }
}

// The seller's road by keys at both screen sizes: a sale keyed, F5, Enter
// through the preview, Enter on "&Gerar Orçamento", then F7 and Enter on
// the listed quote.
TEST_F(OrcamentoBalcaoTeste, OrcamentoPelasTeclasNasDuasTelas) {
  Opcoes({"BalcaoVerOrcamentoCapturar"});
  for (const QSize tela : {QSize(1024, 768), QSize(1366, 768)}) {
    Local("delete from os");
    Local("delete from osdet");
    TCaixaBalcao* b = AbrirBalcao();
    ASSERT_NE(b, nullptr);
    // A maximized or full-screen window does not keep a size given by resize(), so the state is
    // cleared first.
    b->setWindowState(Qt::WindowNoState);
    b->resize(tela);
    Digitar(b->DEntrada, "*2");
    Digitar(b->DEntrada, "20");
    Tecla(b->DEntrada, Qt::Key_F5);
    ASSERT_TRUE(b->PnPrevia->isVisibleTo(b));
    // The preview panel must lie wholly inside the window, at the narrow size as well.
    EXPECT_TRUE(b->rect().contains(b->PnPrevia->geometry())) << tela.width();
    Enter(b->SigaPrevia);
    // This text is what the quote's first guard looks at; while it is empty the quote is refused
    // for lack of a preview.
    ASSERT_FALSE(b->PreviaPagamento->toPlainText().isEmpty()) << Roteiro.Textos().toStdString();
    Roteiro.Limpar();
    Roteiro.Responder("OK");
    Roteiro.Responder("NAO");
    Enter(b->BtOrcamento);
    // The counter of numbers is not reset between the two passes, so the number is read back and
    // not written as a literal.
    const QString numero = V("select numero from os");
    ASSERT_TRUE(numero.startsWith("OR-")) << Roteiro.Textos().toStdString();
    Capturar(b, Qt::Key_F7, [](TBalcaoCapturar* d) { TeclaTeste(d->DbgCapturarOrcamento, Qt::Key_Return, "\r"); });
    // 2 x 5,00 gives the total of 10,00 below, and the captured line carries the quote's number.
    EXPECT_EQ(V("select concat(codigo,':',round(qtde,3),':',numero) from itbalcao"), "20:2.000:" + numero);
    EXPECT_EQ(b->TotalDisplay->text(), "10,00") << tela.width();
    delete CaixaBalcao;
  }
}

TEST_F(OrcamentoBalcaoTeste, GuardasAntesDoOrcamento) {
  // CHEQUE is not an entry of this list, only a part of "CHEQUE PRE". The release asked for
  // further down depends on that partial match.
  Local("update configgrl set formapagamentosenha='CHEQUE PRE,CARTAO CREDITO'");
  Local("insert into formapag (descricao,dias) values ('CHEQUE',30)");
  TCaixaBalcao* b = Vender();
  ASSERT_NE(b, nullptr);
  // No preview yet.
  EXPECT_FALSE(b->BtOrcamentoClick());
  EXPECT_EQ(Ultima(), "ANA, não é possível gerar orçamento sem gerar a previa primeiro !!! Verifique !!!");
  // A returned item.
  Local("insert into itbalcao (codigo,descricao,qtde,precovenda,total,tipo,imprimiu) values ('20','ACUCAR',1,5,5,"
        "'D','T')");
  // Set by hand to get past the preview guard, so that the next refusal is the one about the
  // returned item.
  b->PreviaPagamento->setPlainText("R$ 1,00");
  EXPECT_FALSE(b->BtOrcamentoClick());
  EXPECT_EQ(Ultima(), "ANA, não é permitido gerar orçamento com itens devolvidos use opção enviar para o caixa !!! "
                      "Verifique !!!");
  Local("delete from itbalcao where tipo='D'");
  // A form found inside the released list, with an amount: the release,
  // refused here.
  b->PreviaClick();
  // Index 2 is the second payment of the preview, stored as pagamento2 in `cfbalcao`; the first
  // one is brought to 0 so that the amount rests on CHEQUE.
  b->PreviaForma[2]->setCurrentText("CHEQUE");
  Digitar(b->PreviaValor[1], "0");
  b->PreviaValor[2]->setText("20,70");
  liberar = false;
  // The preview step is refused too. The record is cleared after it, so the list checked below
  // holds just the request made by the quote itself.
  ASSERT_FALSE(b->SigaPreviaClick());
  liberacoes.clear();
  // The refused step cannot be relied on for this text, and without it the quote would stop at the
  // preview guard before reaching the release.
  b->PreviaPagamento->setPlainText("R$ 20,70 - CHEQUE");
  EXPECT_FALSE(b->BtOrcamentoClick());
  // The request names the chosen forms together, Dinheiro included although its amount is 0.
  EXPECT_EQ(liberacoes, QStringList{"Liberação de Forma de Pagamento|liberaformapagamentoespecial|Liberado Forma de "
                                    "Pagamento [ Dinheiro CHEQUE   ]"});
  EXPECT_EQ(V("select count(*) from os"), "0");
  // The same form without an amount asks nothing.
  Local("update cfbalcao set pagamento2=0");
  // The update went straight to the table; the row the screen holds still has the old amount until
  // it is opened again.
  CaixaDb->CfBalcao.Abrir("select * from cfbalcao");
  liberacoes.clear();
  Roteiro.Responder("NAO");
  EXPECT_TRUE(b->BtOrcamentoClick()) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(liberacoes.isEmpty());
}

TEST_F(OrcamentoBalcaoTeste, NumeracaoPelaEdicaoEPelaOpcao) {
  // The PAF edition numbers as DAV and ten digits, the other as OR-, eight digits and the year.
  // With `mantem` the held number is reused unless `existe` has left a quote with that number in
  // `os`.
  const struct {
    bool paf, mantem, existe;
    const char* numero;
  } casos[] = {
      {true, false, false, "DAV0000000001"},
      // A captured quote still in `os`: a new number.
      {false, true, true, "OR-00000001/26"},
      // Gone meanwhile: it keeps its own.
      {false, true, false, "OR-00000012/24"},
      {false, false, false, "OR-00000001/26"},
  };
  for (const auto& c : casos) {
    Local("delete from os");
    Local("delete from osdet");
    // Back to 0 in each pass, so that a newly drawn number is 1 in each case.
    Local("update contador set orcamento=0,dav=0");
    Proceda->VersaoEspecial.Text = c.paf ? QStringLiteral("PAF") : QString();
    Opcoes(c.mantem ? QStringList{"convorcsemapagar"} : QStringList{});
    if (c.existe) Local("insert into os (empresa,numero,tipo) values ('','OR-00000012/24','3')");
    TCaixaBalcao* b = Vender();
    ASSERT_NE(b, nullptr);
    // Set directly in place of a real capture, which would remove the quote from `os` and make the
    // case of a number still in use impossible.
    EstadoBalcao().NumeroDocumentoBalcao = QStringLiteral("OR-00000012/24");
    GerarOrcamento(b);
    // In the second case `os` holds two quotes, the one inserted above and the new one; the
    // highest recno is the new one.
    EXPECT_EQ(V("select numero from os where tipo='3' order by recno desc limit 1"), c.numero) << c.numero;
    delete CaixaBalcao;
  }
}

TEST_F(OrcamentoBalcaoTeste, DescontoAcimaDosItensEFalhaNoMeio) {
  TCaixaBalcao* b = Vender();
  ASSERT_NE(b, nullptr);
  // A failure at the second line: nothing written, the sale stays.
  TOrcamentoBalcaoDados::AntesDoItem = [](int n) {
    if (n == 2) throw ErroBanco(QStringLiteral("falha forçada"));
  };
  GerarOrcamento(b);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não foi possível gravar o orçamento, nada foi gravado: falha forçada"))
      << Roteiro.Textos().toStdString();
  EXPECT_FALSE(Roteiro.Mostrou("Número do Orçamento"));
  EXPECT_EQ(V("select count(*) from os"), "0");
  EXPECT_EQ(V("select count(*) from osdet"), "0");
  EXPECT_EQ(V("select count(*) from itbalcao"), "3");
  // A discount above the items: the header's total is 0.
  TOrcamentoBalcaoDados::AntesDoItem = {};
  // 12.70 less 50 would be -37.30; the header stops at 0.00 while the discount is stored in full.
  Local("update cfbalcao set desconto=50");
  CaixaDb->CfBalcao.Abrir("select * from cfbalcao");
  b->PreviaPagamento->setPlainText("R$ 0,00");
  Roteiro.Responder("NAO");
  ASSERT_TRUE(b->BtOrcamentoClick()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat(round(total,2),'|',round(descontototal,2)) from os"), "0.00|50.00");
}

TEST_F(OrcamentoBalcaoTeste, CapturaPeloNumeroESemLista) {
  // The typed number takes the working year.
  const QString ano = Proceda->DataDisplay.Text.right(2);
  // Two quotes that differ in the year: typing "12" must find the one of the working year and
  // leave OR-00000012/23 where it is.
  Local(QStringLiteral("insert into os (empresa,numero,tipo,cliente,vendedor,total,descontototal) values "
                       "('','OR-00000012/%1','3','MARIA','JOAO',30,0),('','OR-00000012/23','3','JOSE','JOAO',40,0)")
            .arg(ano));
  // A hundred in stock: the line of 200 is refused, the quote still leaves.
  Local(QStringLiteral("insert into osdet (empresa,numero,codigo,descricao,qtde,precovenda,vldesconto,total,tipo) "
                       "values ('','OR-00000012/%1','20','ACUCAR',200,5,0,1000,'3'),"
                       "('','OR-00000012/%1','30','SAL',1,2,0.004,2,'R')")
            .arg(ano));
  TCaixaBalcao* b = AbrirBalcao();
  ASSERT_NE(b, nullptr);
  b->NumCaixa->clear();
  Capturar(b, Qt::Key_F7, [this, ano](TBalcaoCapturar* d) {
    // Without the list: the number field only.
    EXPECT_FALSE(d->DbgCapturarOrcamento->isVisible());
    EXPECT_EQ(d->PnCapturarOrcamento->height(), 155);
    EXPECT_EQ(d->height(), 175);
    EXPECT_EQ(d->focusWidget(), d->OrcamentoNumero);
    // Not found: told, the field emptied.
    DigitarTeste(d->OrcamentoNumero, "99");
    TeclaTeste(d->OrcamentoNumero, Qt::Key_Return, "\r");
    EXPECT_EQ(Ultima(), "ANA, Número:  OR-00000099/" + ano + " não foi Encontrado !!!");
    EXPECT_TRUE(d->OrcamentoNumero->text().isEmpty());
    // Queued after the failed search, for the question about the owner of the quote that is found
    // next.
    Roteiro.Responder("SIM");
    DigitarTeste(d->OrcamentoNumero, "12");
    TeclaTeste(d->OrcamentoNumero, Qt::Key_Return, "\r");
  });
  // The 30,00 is the total in the quote's header; its lines add up to 1002.
  EXPECT_TRUE(Roteiro.Mostrou("ANA, a Nota de Balcão a ser capturada Pertence a [MARIA] no valor de [30,00] ?"))
      << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Saldo insuficiente no Produto [ACUCAR] não será lançado na Venda !!!"));
  // Of the two lines only the salt is taken. Its type R arrives as E in `imprimiu`, and the
  // discount of 0.004 is rounded to two decimals, which leaves 0.
  EXPECT_EQ(V("select concat(codigo,':',imprimiu,':',round(vldesconto,3)) from itbalcao"), "30:E:0.000");
  EXPECT_EQ(V("select group_concat(numero) from os"), "OR-00000012/23");
  EXPECT_EQ(V("select count(*) from osdet"), "0");
  // A quote with lines on the screen is refused; "12/23" is its number.
  Roteiro.Responder("SIM");
  Capturar(b, Qt::Key_F7, [](TBalcaoCapturar* d) {
    // A number typed with its year keeps that year in place of the working one.
    DigitarTeste(d->OrcamentoNumero, "12/23");
    TeclaTeste(d->OrcamentoNumero, Qt::Key_Return, "\r");
    EXPECT_EQ(d->OrcamentoNumero->text(), "OR-00000012/23");
  });
  EXPECT_TRUE(Roteiro.Mostrou("pois existem Itens Pendentes na Tela.")) << Roteiro.Textos().toStdString();
  // The refusal leaves the quote stored, ready to be captured later.
  EXPECT_EQ(V("select count(*) from os"), "1");
}

TEST_F(OrcamentoBalcaoTeste, CapturaDePreVendas) {
  Opcoes({"BalcaoVerOrcamentoCapturar"});
  // The first pre-sale belongs to MARIA and the second to D'Avila, the customer the counter opens
  // with; the refusal and the appending below turn on this difference.
  Local("insert into transito (numero,empresa,origem,cliente,vendedor,total,desconto,pagamento1,formapagamento) values "
        "('OR-00000005/26','','B','MARIA','JOAO',15,1,15,'R$ 15,00 - DINHEIRO'),"
        "('OR-00000006/26','','B','D''Avila','JOAO',2,0,2,'')");
  // The lines have one of type T, an exchange, and a discount of 0.129 with a third decimal, both
  // to be converted by the capture.
  Local("insert into ittrans (numero,codigo,descricao,qtde,precovenda,total,tipo,basereducao,vldesconto) values "
        "('OR-00000005/26','20','ACUCAR',2,5,10,'N',0,0.129),('OR-00000005/26','30','SAL',1,2,2,'T',0,0),"
        "('OR-00000006/26','30','SAL',1,2,2,'N',0,0)");
  TCaixaBalcao* b = AbrirBalcao();
  ASSERT_NE(b, nullptr);
  // One item on the screen is enough to make the customer matter; the empty screen at the end
  // takes a pre-sale of anyone.
  Digitar(b->DEntrada, "20");
  // Lines of the screen's customer, a pre-sale of another: refused.
  Capturar(b, Qt::Key_F9, [](TBalcaoCapturar* d) {
    EXPECT_EQ(d->windowTitle(), "Capturar Balcão");
    EXPECT_EQ(d->DbgCapturarBalcao->currentRow(), 0);
    TeclaTeste(d->DbgCapturarBalcao, Qt::Key_Return, "\r");
  });
  EXPECT_TRUE(Roteiro.Mostrou("estes são para outro Cliente.")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from transito"), "2");
  // Of the same customer: appended to the line on the screen.
  Capturar(b, Qt::Key_F9, [](TBalcaoCapturar* d) {
    // The list opens on its first row, MARIA's, so one step down reaches the pre-sale of D'Avila.
    TeclaTeste(d->DbgCapturarBalcao, Qt::Key_Down);
    TeclaTeste(d->DbgCapturarBalcao, Qt::Key_Return, "\r");
  });
  EXPECT_EQ(V("select group_concat(codigo order by recno) from itbalcao"), "20,30");
  EXPECT_EQ(NumeroPreVendaCapturada, "OR-00000006/26");
  delete CaixaBalcao;
  // An empty screen takes the first one: the exchanged line as "D".
  b = AbrirBalcao();
  ASSERT_NE(b, nullptr);
  Capturar(b, Qt::Key_F9, [](TBalcaoCapturar* d) { TeclaTeste(d->DbgCapturarBalcao, Qt::Key_Return, "\r"); });
  // Type N becomes B and is marked N, type T becomes D and is marked T, and 0.129 is rounded to
  // 0.13.
  EXPECT_EQ(V("select group_concat(concat(codigo,':',tipo,':',imprimiu,':',round(vldesconto,2)) order by recno) "
              "from itbalcao"),
            "20:B:N:0.13,30:D:T:0.00");
  // The header's discount goes to the payment row, and the text describing the payment goes to its
  // `obs`.
  EXPECT_EQ(V("select concat(round(desconto,2),'|',obs) from cfbalcao"), "1.00|R$ 15,00 - DINHEIRO");
  EXPECT_EQ(V("select count(*) from transito"), "0");
  EXPECT_EQ(V("select count(*) from ittrans"), "0");
  EXPECT_TRUE(b->PnNumeroVenda->isVisibleTo(b));
  EXPECT_EQ(b->PnNumeroVenda->text(), "OR-00000005/26");
  EXPECT_EQ(b->NomeCliente->text(), " MARIA");
}

TEST_F(OrcamentoBalcaoTeste, RemocaoQueFalhaDevolveACaptura) {
  Local("insert into transito (numero,empresa,origem,cliente,vendedor,total) values "
        "('OR-00000005/26','','B','MARIA','JOAO',10)");
  Local("insert into ittrans (numero,codigo,descricao,qtde,precovenda,total,tipo) values "
        "('OR-00000005/26','20','ACUCAR',2,5,10,'N')");
  TCaixaBalcao* b = AbrirBalcao();
  ASSERT_NE(b, nullptr);
  // `antes` runs just before the capture removes the pre-sale. The first case fails outright; the
  // second leaves no row to remove, which the capture takes as a sign that another station was
  // faster. The loop does not insert the pre-sale again, so the case that deletes it comes last.
  const struct {
    std::function<void()> antes;
    const char* mensagem;
  } casos[] = {
      {[] { throw ErroBanco(QStringLiteral("conexão perdida")); }, "conexão perdida"},
      // Another station took it first.
      {[this] { Local("delete from transito"); }, "o documento já foi capturado em outra estação"},
  };
  for (const auto& c : casos) {
    TOrcamentoBalcaoDados::AntesDeExcluir = c.antes;
    Roteiro.Limpar();
    Capturar(b, Qt::Key_F9, [](TBalcaoCapturar* d) { TeclaTeste(d->DbgCapturarBalcao, Qt::Key_Return, "\r"); });
    EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, não foi possível capturar o balcão [OR-00000005/26], nada foi "
                                               "capturado: ") +
                                c.mensagem))
        << Roteiro.Textos().toStdString();
    // No line may stay on the counter when the removal fails, or the same goods could be sold from
    // two stations.
    EXPECT_EQ(V("select count(*) from itbalcao"), "0");
    EXPECT_TRUE(NumeroPreVendaCapturada.isEmpty());
  }
  EXPECT_EQ(V("select count(*) from ittrans"), "1");
}

}  // namespace

namespace {

// The text of a PDF file (empty when there is none).
QString textoPdfBalcao(const QString& arquivo) {
  QFile f(arquivo);
  // A missing file and one that does not begin as a PDF both give an empty text, which the tests
  // read as "no sheet printed".
  if (!f.open(QIODevice::ReadOnly) || !f.read(5).startsWith("%PDF-")) return {};
  QProcess p;
  // The external pdftotext must be on the path; if it cannot start, the output is empty and a
  // printed sheet looks like none. "-layout" keeps the columns together and "-" sends the text to
  // standard output.
  p.start("pdftotext", {"-layout", arquivo, "-"});
  p.waitForFinished();
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Adds printing to the quote tests by two channels that can be checked apart: sheets go to a PDF
// read by Impresso, while the raw text notes and the DAV go through hooks that just record each
// call in `textos`. The hooks are set after the base SetUp has saved the originals, and the base
// TearDown restores them.
class NotasBalcaoTeste : public OrcamentoBalcaoTeste {
protected:
  void SetUp() override {
    OrcamentoBalcaoTeste::SetUp();
    PrepararImpressoraArquivo(Pasta());
    Proceda->GuardarImpressoraPadrao();
    RegistrarJanelasImpressao();
    Proceda->NomeEmpresa.Text = QStringLiteral("LOJA MODELO");
    Local("update configgrl set titulobalcao='PEDIDO',obsorcamento='Validade 5 dias'");
    // Both documents are filled in so that the sheet has to choose; the CPF starts with "000",
    // which makes it show the CGC.
    Local("insert into cliente (fantasia,cpf,cgc) values ('D''Avila','000.111.222-33','12.345.678/0001-90')");
    GanchosDoBalcao().NotaTexto = [this](TCaixaBalcao*, const QString& rotina, const QString& fonte, const QString&,
                                         const QString& numero) { textos << rotina + "|" + fonte + "|" + numero; };
    GanchosDoBalcao().ImprimirDav = [this](TCaixaBalcao*, const QString&, const QString& itens, const QString& modo,
                                           const QString&) { textos << "DAV|" + modo + "|" + itens; };
  }
  void TearDown() override {
    // The print window may still be open after a test; it is deleted while the file printer is
    // still in place.
    if (PreImprimeNovo) delete PreImprimeNovo.data();
    RestaurarImpressoras();
    OrcamentoBalcaoTeste::TearDown();
  }
  // What the last sheet printed shows (emptied for the next one).
  QString Impresso() {
    const QString texto = textoPdfBalcao(Pasta() + "/laser.prn.pdf");
    // Without the removal, a case that prints nothing would read the sheet of the case before it.
    QFile::remove(Pasta() + "/laser.prn.pdf");
    return texto;
  }
  QStringList textos;
};

TEST_F(NotasBalcaoTeste, NotaDoBalcaoPeloPapel) {
  Opcoes({"BalcaoImprimeNota"});
  // With the note option on, the roll goes to the raw text routine, A4 to a sheet, and A5 prints
  // nothing in this situation.
  const struct {
    const char* papel;
    const char* texto;  // the raw routine called (null: none)
    bool folha;         // a sheet printed
  } casos[] = {
      {" BOBINA 7 cm ", "ImprimirBobina7cm|BalcãoVenda|OR-00000001/26", false},
      {" A5 ", nullptr, false},
      {"A4", nullptr, true},
  };
  for (const auto& c : casos) {
    Local("delete from transito");
    Local("delete from ittrans");
    // Each case expects number 00000001, so the counter goes back to 0 together with the emptied
    // tables.
    Local("update contador set orcamento=0");
    Local(QStringLiteral("update configgrl set balcaopapel='%1'").arg(QString::fromUtf8(c.papel)));
    textos.clear();
    TCaixaBalcao* b = Vender();
    ASSERT_NE(b, nullptr);
    b->PreviaClick();
    ASSERT_TRUE(b->SigaPreviaClick()) << Roteiro.Textos().toStdString();
    Roteiro.Responder("SIM");
    ASSERT_TRUE(b->EnviarCaixaClick()) << Roteiro.Textos().toStdString();
    EXPECT_EQ(textos, c.texto ? QStringList{QString::fromUtf8(c.texto)} : QStringList{}) << c.papel;
    const QString folha = Impresso();
    EXPECT_EQ(!folha.isEmpty(), c.folha) << c.papel;
    if (c.folha) {
      // Without a discount neither the value nor its caption; the CGC for
      // a CPF starting "000".
      EXPECT_TRUE(folha.contains("PEDIDO") && folha.contains("ACUCAR") && folha.contains("12,70")) << folha.toStdString();
      // The coffee has a discount of 0,10 per unit, but that is an item's discount; this caption
      // stands for one given on the whole sale.
      EXPECT_FALSE(folha.contains("Outros Desc.")) << folha.toStdString();
      EXPECT_TRUE(folha.contains("12.345.678/0001-90")) << folha.toStdString();
      EXPECT_TRUE(folha.contains("Validade 5 dias")) << folha.toStdString();
    }
    delete CaixaBalcao;
  }
}

TEST_F(NotasBalcaoTeste, OrcamentoPersonalizadoEDav) {
  // The weights are chosen for a round sum: 1 x 2 + 4 x 0.5 = 4.
  Produto("40", "ARROZ", 20, "peso=2");
  Produto("50", "FEIJAO", 8, "peso=0.5");
  const struct {
    const char* papel;
    bool paf;
    const char* esperado;  // on the sheet, or the call
  } casos[] = {
      {"PERSONALIZADO", false, "Peso:"},
      // The PAF edition: "A5" prints the A5 note, another paper the DAV.
      {"A5", true, "ARROZ"},
      {"A4", true, "DAV|P|select * from osdet where numero='DAV0000000001' and empresa=''"},
      // A roll prints the quote's own lines.
      {"BOBINA 12 cm", false, "ImprimirBobina12cm|BalcãoOrçamento|OR-00000001/26"},
  };
  for (const auto& c : casos) {
    Local("delete from os");
    Local("delete from osdet");
    Local("update contador set orcamento=0,dav=0");
    Local(QStringLiteral("update configgrl set balcaopapel='%1'").arg(c.papel));
    Proceda->VersaoEspecial.Text = c.paf ? QStringLiteral("PAF") : QString();
    textos.clear();
    TCaixaBalcao* b = AbrirBalcao();
    ASSERT_NE(b, nullptr);
    Digitar(b->DEntrada, "40");
    Digitar(b->DEntrada, "*4");
    Digitar(b->DEntrada, "50");
    // A line whose product left the register weighs nothing.
    Local("insert into itbalcao (codigo,descricao,qtde,precovenda,total,tipo,imprimiu) values "
          "('99','AVULSO',3,1,3,'B','N')");
    b->SomaTotal();
    GerarOrcamento(b, "SIM");
    const QString folha = Impresso();
    // A '|' in the expected text marks a recorded call; without one the text is looked for on the
    // sheet, and no call may have been recorded.
    if (QString(c.esperado).contains('|')) {
      EXPECT_EQ(textos, QStringList{QString::fromUtf8(c.esperado)}) << c.papel;
    } else {
      EXPECT_TRUE(folha.contains(c.esperado)) << c.papel << folha.toStdString();
      EXPECT_TRUE(textos.isEmpty()) << c.papel;
    }
    if (QString(c.papel) == "PERSONALIZADO") {
      // The word boundary keeps a sum such as 40 or 43 from passing as 4.
      const QRegularExpression peso("Peso:\\s+4\\b");
      EXPECT_TRUE(peso.match(folha).hasMatch()) << folha.toStdString();
    }
    delete CaixaBalcao;
  }
}

}  // namespace
