// The dispatch station offscreen: a sale captured, checked by keys and
// concluded in custody, captured again and completed; the abandon on
// leaving; the number typed at the capture; the serial panel; the notes.
#include "pos/telas/expedicao.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include "../caixa_teste.h"
#include "platform/impressora_desenho.h"
#include "platform/impressora_relatorio.h"
#include "pos/caixa_db.h"
#include "pos/telas/expedicao_capturar.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/regras/saida_relatorio.h"
#include "support/impressora_arquivo.h"
#include "support/teclas_teste.h"

namespace {

// Drives the real dispatch window with key events and then reads the outcome from its widgets and
// from the database tables. A test inserts its sales and sets the configuration, opens the window,
// captures through the modal dialog, checks items with F10 and concludes or closes. Questions are
// answered from the script in `Roteiro`, so a reply has to be queued before the key or click that
// raises the question. The window is held by the global `Expedicao`, and the teardown ends
// whatever a test leaves open before the printers and the base fixture are undone.
class ExpedicaoTeste : public TesteCaixa {
 protected:
  void SetUp() override {
    TesteCaixa::SetUp();
    // Pointers to member functions, so one loop creates every table the tests below insert into on
    // top of what the base fixture set up.
    for (auto cria : {&TGenericoDb::CriaVenda, &TGenericoDb::CriaVendaDet, &TGenericoDb::CriaContador,
                      &TGenericoDb::CriaSerieVn, &TGenericoDb::CriaRecPag, &TGenericoDb::CriaTmpDetalhe})
      ((*Db).*cria)(nullptr);
    Variaveis->SistemaAtivo = QStringLiteral("Expedição");
    Proceda->DataDisplay.Text = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    // The '05' is the ending given to a sale number typed without one: "123" is looked up as
    // VN-00000123/05. The roll paper is the default here, and the A4 tests overwrite it before
    // they open the window.
    Local("update configgrl set numerocaixa='05',expedicaopapel='BOBINA 15 CM'");
    PrepararImpressoraArquivo(Pasta());
    // This state is reached through a function and not through the window, so deleting the window
    // would not clear it; each test starts from an empty one.
    EstadoExpedicao() = {};
  }
  void TearDown() override {
    // Queued first, so that a question raised while the window goes away finds an answer and does
    // not wait for a user.
    Roteiro.Responder("SIM");
    // May be null: a test that closed the window, or whose opening was refused, leaves no window,
    // and deleting null does nothing.
    delete Expedicao;
    // Objects given to deleteLater are freed only by an event loop or by this call. It runs before
    // the base teardown, so none of them outlives what the fixture set up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RestaurarImpressoras();
    TesteCaixa::TearDown();
  }
  // A register sale with its lines (code, quantity) and a line of type "R".
  void Venda(const QString& numero, const QString& placa, const QList<QPair<QString, double>>& linhas) {
    Local(QStringLiteral("insert into venda (numero,tipo,empresa,cliente,vendedor,total,placa,data) values "
                         "('%1','1','','MARIA','JOAO',50,'%2',curdate())")
              .arg(numero, placa));
    for (const auto& [codigo, qtde] : linhas)
      Local(QStringLiteral("insert into vendadet (numero,empresa,tipo,codigo,descricao,unidade,qtde,precovenda,total) "
                           "values ('%1','','1','%2','PRODUTO %2','UN',%3,10,%4)")
                .arg(numero, codigo, QString::number(qtde), QString::number(qtde * 10)));
    // This line must stay out of the dispatch: a sale of A and B gives two items and two copied
    // lines, although three rows exist in `vendadet`.
    Local(QStringLiteral("insert into vendadet (numero,empresa,tipo,codigo,descricao,qtde) values "
                         "('%1','','R','X','RETIRADO',1)")
              .arg(numero));
  }
  // Returns null when the window refuses to open, so callers assert on the result before using it.
  TExpedicao* Abrir() {
    TExpedicao* e = TExpedicao::Abrir();
    // A refused window is deleted late; flushing here lets a test see `Expedicao` null right after
    // the call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (e) {
      // A maximized or full-screen window does not keep a size given by resize, so the state is
      // reset first.
      e->setWindowState(Qt::WindowNoState);
      e->resize(1024, 768);
    }
    return e;
  }
  // F9 pressed in the entry field; `passo` runs inside the modal dialog.
  void Capturar(TExpedicao* e, const std::function<void(TExpedicaoCapturar*)>& passo) {
    // Posted before the key, because F9 does not return while the modal dialog runs: the timer
    // fires inside the dialog's own event loop. `passo` is copied into the closure, so it does not
    // depend on the caller's object.
    QTimer::singleShot(0, [passo] {
      auto* d = qobject_cast<TExpedicaoCapturar*>(QApplication::activeModalWidget());
      // A failed ASSERT leaves only this lambda, not the test; it keeps `passo` from getting a
      // null dialog.
      ASSERT_NE(d, nullptr);
      passo(d);
      // A step that does not end the dialog, such as a refused number, would otherwise leave its
      // loop running and the test waiting forever.
      if (d->isVisible()) d->reject();
    });
    TeclaTeste(e->DEntrada, Qt::Key_F9);
  }
  void Digitar(TExpedicao* e, const QString& texto) {
    DigitarTeste(e->DEntrada, texto);
    TeclaTeste(e->DEntrada, Qt::Key_Return, "\r");
  }
  QString Linha(const QString& sql) { return V(sql); }
};

TEST_F(ExpedicaoTeste, CapturaConferenciaCustodiaEConclusao) {
  Venda("VN-00000001/26", "", {{"A", 3}, {"B", 1}});
  TExpedicao* e = Abrir();
  ASSERT_NE(e, nullptr) << Roteiro.Textos().toStdString();
  EXPECT_EQ(e->PnProduto->text(), "  Expedição Livre");
  EXPECT_FALSE(e->Check->isVisible());

  // Keys before a capture are refused.
  DigitarTeste(e->DEntrada, "1");
  EXPECT_TRUE(Roteiro.Mostrou("é necessário Capturar o Caixa para usar a Expedição !!!"));
  Roteiro.Limpar();

  Capturar(e, [](TExpedicaoCapturar* d) { TeclaTeste(d->DbgCapturarCaixa, Qt::Key_Return, "\r"); });
  const QString ex = V("select numero from venda where tipo='E'");
  ASSERT_TRUE(ex.startsWith("EX-")) << Roteiro.Textos().toStdString();
  // The capture makes a second header of type 'E' and links the two both ways: the dispatch's
  // `placa` holds the sale's number, and the sale's `placa` holds the dispatch's. The series stays
  // empty until a conclusion.
  EXPECT_EQ(
      V("select concat(placa,'|',cliente,'|',cast(total as signed),'|',ifnull(serie,'')) from venda where tipo='E'"),
      "VN-00000001/26|MARIA|50|");
  EXPECT_EQ(V("select placa from venda where tipo='1'"), ex);
  EXPECT_EQ(V("select group_concat(concat(codigo,':',cast(qtde as signed)) order by recno) from vendadet "
              "where tipo='E'"),
            "A:3,B:1");
  ASSERT_EQ(e->Itens().size(), 2u);
  EXPECT_EQ(e->NomeCliente->text(), " MARIA");
  EXPECT_TRUE(e->Check->isVisible());

  // "*2" then F10: two of three delivered, the multiplier back to 1.
  e->DEntrada->setFocus();
  Digitar(e, "*2");
  EXPECT_EQ(e->QtdeDisplay->text(), "2");
  // F10 adds the multiplier to the delivered quantity `Altura` of the current line: 0 + 2 = 2 of
  // 3, so the line is still "N". The next F10 adds 1, reaches 3 and turns it to "OK"; a further
  // one is refused because nothing is due.
  TeclaTeste(e->DEntrada, Qt::Key_F10);
  EXPECT_EQ(e->Itens()[0].Altura, 2);
  EXPECT_EQ(e->Itens()[0].Checado, "N");
  EXPECT_EQ(e->QtdeDisplay->text(), "1");
  EXPECT_EQ(e->DbgVenda->item(0, 5)->text(), "2");
  TeclaTeste(e->DEntrada, Qt::Key_F10);
  EXPECT_EQ(e->Itens()[0].Checado, "OK");
  EXPECT_EQ(e->DbgVenda->item(0, 1)->background().color(), QColor(0, 0x80, 0));
  TeclaTeste(e->DEntrada, Qt::Key_F10);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Este Produto Teve sua quantidade Expedida !!!"));
  // Two of B with one due: refused, nothing changes.
  e->DbgVenda->setCurrentCell(1, 0);
  Digitar(e, "*2");
  TeclaTeste(e->DEntrada, Qt::Key_F10);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, A quantidade de Entrega está maior que a Devida !!!"));
  EXPECT_EQ(e->Itens()[1].Altura, 0);
  // The multiplier is put back by hand, so the later check of B, which has one unit due, does not
  // depend on what the refused check left in it.
  Digitar(e, "*1");

  // F5 with B unchecked, "SIM": custody.
  Roteiro.Responder("SIM");
  TeclaTeste(e->DEntrada, Qt::Key_F5);
  EXPECT_TRUE(Roteiro.Mostrou("ainda existem produtos a serem conferidos deseja imprimir mesmo assim ?"));
  // In custody the dispatch gets series 'CT' and its `placa` becomes its own number, dropping the
  // link to the sale. The sale still points to the dispatch and has no series, which is how the
  // pair is found again.
  EXPECT_EQ(V("select concat(serie,'|',placa) from venda where tipo='E'"), "CT|" + ex);
  // The delivered quantity of each dispatch line is kept in `lucropresumido`: all three of A, none
  // of B. The next capture restores `Altura` from it.
  EXPECT_EQ(
      V("select group_concat(cast(ifnull(lucropresumido,0) as signed) order by recno) from vendadet where tipo='E'"),
      "3,0");
  EXPECT_EQ(V("select concat(ifnull(serie,''),'|',placa) from venda where tipo='1'"), "|" + ex);
  EXPECT_TRUE(e->Itens().empty());
  EXPECT_FALSE(e->Check->isVisible());
  // The raw custody note went to the printer.
  QFile nota(Pasta() + "/laser.prn");
  ASSERT_TRUE(nota.open(QIODevice::ReadOnly));
  const QByteArray impresso = nota.readAll();
  // The printer file is Latin-1, where \xF3 is the accented o. The literal is split after it
  // because a hex escape takes every hex digit that follows, and the "d" of "dia" is one.
  EXPECT_TRUE(
      impresso.contains("Cust\xF3"
                        "dia Numero:" +
                        ex.toLatin1()))
      << impresso.toStdString();
  EXPECT_TRUE(impresso.contains("|       3|       0")) << impresso.toStdString();

  // Captured again from the custody list: the delivered quantities come back.
  Capturar(e, [](TExpedicaoCapturar* d) {
    // The button switches the list between register sales and custodies, and its caption then
    // names the list it would go back to.
    d->BtCustodia->click();
    EXPECT_EQ(d->BtCustodia->text(), "&Vendas do Caixa");
    TeclaTeste(d->DbgCapturarCaixa, Qt::Key_Return, "\r");
  });
  ASSERT_EQ(e->Itens().size(), 2u) << Roteiro.Textos().toStdString();
  EXPECT_EQ(e->Itens()[0].Checado, "OK");
  EXPECT_EQ(e->Itens()[0].Altura, 3);
  e->DbgVenda->setCurrentCell(1, 0);
  TeclaTeste(e->DEntrada, Qt::Key_F10);
  // No reply is queued: with A restored at 3 of 3 and B now at 1 of 1, nothing is pending and F5
  // completes the dispatch. Both headers become 'OK' and the dispatch points to the sale's number
  // again.
  TeclaTeste(e->DEntrada, Qt::Key_F5);
  EXPECT_EQ(V("select concat(serie,'|',placa,'|',vendedor) from venda where tipo='E'"), "OK|VN-00000001/26|JOAO");
  EXPECT_EQ(V("select concat(serie,'|',vendedor) from venda where tipo='1'"), "OK|JOAO");
  EXPECT_EQ(V("select group_concat(cast(lucropresumido as signed) order by recno) from vendadet where tipo='E'"),
            "3,1");
  // One sale and one dispatch: capturing a custody again goes on with its existing header and does
  // not add another.
  EXPECT_EQ(V("select count(*) from venda"), "2");
}

TEST_F(ExpedicaoTeste, SaidaSemEntregaDevolveAVenda) {
  Venda("VN-00000001/26", "VN-00000001/26", {{"A", 2}});
  TExpedicao* e = Abrir();
  ASSERT_NE(e, nullptr);
  Capturar(e, [](TExpedicaoCapturar* d) { TeclaTeste(d->DbgCapturarCaixa, Qt::Key_Return, "\r"); });
  ASSERT_EQ(V("select count(*) from venda where tipo='E'"), "1");
  // "NAO" stays.
  Roteiro.Responder("NAO");
  e->close();
  EXPECT_TRUE(e->isVisible());
  EXPECT_TRUE(Roteiro.Mostrou("Foram Feitos Lançamentos porém não foi concluído a Expedição."));
  Roteiro.Responder("SIM");
  e->close();
  // The closed window is deleted late, and the check for a null `Expedicao` holds only after this
  // flush.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Expedicao, nullptr);
  // Giving the sale back removes the dispatch header and its lines and sets the sale's `placa` to
  // its own number, so it can be captured again.
  EXPECT_EQ(V("select count(*) from venda where tipo='E'"), "0");
  EXPECT_EQ(V("select count(*) from vendadet where tipo='E'"), "0");
  EXPECT_EQ(V("select placa from venda where tipo='1'"), "VN-00000001/26");
  // The log has one table per month. The \n is a real line break, so the pattern accepts any text
  // before it but needs the abandon message as the last line of the detail.
  EXPECT_EQ(
      V("select count(*) from " + TFormProceda::TabelaLogDoMes(QDate::currentDate()) +
        " where operacao='Expedição' and detalhe like '%\nDesistência de Expedição da Nota de Venda VN-00000001/26'"),
      "1");
  EXPECT_EQ(V("select count(*) from itbalcao"), "0");
}

// Capturing another sale with items pending gives the first one back.
TEST_F(ExpedicaoTeste, NovaCapturaDevolveAPendente) {
  Venda("VN-00000001/26", "VN-00000001/26", {{"A", 2}});
  Venda("VN-00000002/26", "VN-00000002/26", {{"B", 1}});
  TExpedicao* e = Abrir();
  ASSERT_NE(e, nullptr);
  // Captures by typed number. The first "SIM" accepts the question on the sale found; `resposta`
  // answers the second question, which comes only when an earlier capture still has unchecked
  // items.
  auto capturar = [this, e](const QString& numero, const QString& resposta) {
    Capturar(e, [this, numero, resposta](TExpedicaoCapturar* d) {
      d->CaixaNumero->setText(numero);
      Roteiro.Responder("SIM");
      if (!resposta.isEmpty()) Roteiro.Responder(resposta);
      TeclaTeste(d->CaixaNumero, Qt::Key_Return, "\r");
    });
  };
  capturar("VN-00000001/26", "");
  ASSERT_EQ(e->Itens().size(), 1u);
  EXPECT_EQ(e->Itens()[0].Codigo, "A");
  // While the sale is held, its `placa` is the number of the dispatch holding it. It is kept here
  // to prove later that this very dispatch was deleted, as giving the sale back overwrites it.
  const QString primeira = V("select placa from venda where numero='VN-00000001/26'");
  // "NAO" keeps the first capture.
  Roteiro.Limpar();
  capturar("VN-00000002/26", "NAO");
  EXPECT_TRUE(Roteiro.Mostrou("existem itens pendentes de check na última nota de caixa capturada"));
  EXPECT_EQ(e->Itens()[0].Codigo, "A");
  capturar("VN-00000002/26", "SIM");
  ASSERT_EQ(e->Itens().size(), 1u);
  EXPECT_EQ(e->Itens()[0].Codigo, "B");
  EXPECT_EQ(V("select placa from venda where numero='VN-00000001/26'"), "VN-00000001/26");
  EXPECT_EQ(V("select count(*) from venda where numero='" + primeira + "'"), "0");
  EXPECT_EQ(V("select count(*) from venda where tipo='E' and placa='VN-00000002/26'"), "1");
}

TEST_F(ExpedicaoTeste, CustodiaCapturadaDeNovoNaoEApagadaNaSaida) {
  Venda("VN-00000001/26", "VN-00000001/26", {{"A", 2}});
  // A custody built by hand in the state a conclusion leaves: series 'CT', `placa` equal to its
  // own number, two units due and none delivered, and the sale pointing to it.
  Local(
      "insert into venda (numero,tipo,empresa,cliente,placa,serie,total) values "
      "('EX-00000009/26','E','','MARIA','EX-00000009/26','CT',50)");
  Local(
      "insert into vendadet (numero,empresa,tipo,codigo,descricao,qtde,lucropresumido) values "
      "('EX-00000009/26','','E','A','PRODUTO A',2,0)");
  Local("update venda set placa='EX-00000009/26' where tipo='1'");
  TExpedicao* e = Abrir();
  ASSERT_NE(e, nullptr);
  Capturar(e, [](TExpedicaoCapturar* d) {
    d->BtCustodia->click();
    TeclaTeste(d->DbgCapturarCaixa, Qt::Key_Return, "\r");
  });
  ASSERT_EQ(e->Itens().size(), 1u);
  Roteiro.Responder("SIM");
  e->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Unlike a dispatch made by the capture just abandoned, this one existed before it. Leaving must
  // keep the record and the sale's link, or what the customer has still to collect would be lost.
  EXPECT_EQ(V("select count(*) from venda where tipo='E'"), "1");
  EXPECT_EQ(V("select placa from venda where tipo='1'"), "EX-00000009/26");
}

TEST_F(ExpedicaoTeste, NumeroDigitadoNaCaptura) {
  Venda("VN-00000123/05", "VN-00000123/05", {{"A", 1}});
  // Same digits as the sale above with another ending, so only the part after the slash tells them
  // apart. Its `placa` is empty, so the number itself has to find it.
  Local("insert into venda (numero,tipo,empresa,cliente,total,placa) values ('VN-00000123/24','1','','PEDRO',7,'')");
  TExpedicao* e = Abrir();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->NumCaixa->text(), "05");
  // "123" is padded to eight digits and gets the register's 05; "123/24" keeps the ending typed.
  // The customer and total in the question show which sale was found.
  const struct {
    const char *digitado, *mensagem;
  } casos[] = {
      {"123", "ANA, a Nota de Venda a ser capturada Pertence a [MARIA] valor de [50,00] ?"},
      {"123/24", "ANA, a Nota de Venda a ser capturada Pertence a [PEDRO] valor de [7,00] ?"},
      {"999", "ANA, Número: VN-00000999/05 não foi Encontrado !!!"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.digitado);
    Roteiro.Limpar();
    // The dialog is built on the stack and never run modally: the key goes straight to its
    // handler, and each case starts with a new dialog.
    TExpedicaoCapturar d(e, {}, false);
    d.CaixaNumero->setText(c.digitado);
    Roteiro.Responder("NAO");
    TeclaTeste(d.CaixaNumero, Qt::Key_Return, "\r");
    EXPECT_TRUE(Roteiro.Mostrou(c.mensagem)) << Roteiro.Textos().toStdString();
  }
  // Found by its number when the "placa" says otherwise.
  Local("update venda set placa='' where numero='VN-00000123/05'");
  Roteiro.Limpar();
  TExpedicaoCapturar d(e, {}, false);
  d.CaixaNumero->setText("123");
  Roteiro.Responder("SIM");
  TeclaTeste(d.CaixaNumero, Qt::Key_Return, "\r");
  EXPECT_EQ(V("select placa from venda where numero='VN-00000123/05'"), V("select numero from venda where tipo='E'"));
  EXPECT_EQ(e->Itens().size(), 1u);
  EXPECT_EQ(Proceda->NumeroDocumento.Text, "VN-00000123/05");
}

TEST_F(ExpedicaoTeste, SeriaisNaExpedicao) {
  // Set before the window opens, since the serial panel's button area is expected right after
  // opening.
  ExisteSerie = true;
  Venda("VN-00000001/26", "VN-00000001/26", {{"P", 3}});
  // S1 went out with the sale, S2 to S4 are bought and in stock, S9 is bought but not in stock,
  // and S7 is nowhere. Each refusal below rests on one of these differences.
  for (const char* s : {"S1", "S2", "S3", "S4", "S9"})
    Local(QStringLiteral("insert into seriecp (numero,empresa,codigo,codigobarra) values ('CP-1','','P','%1')").arg(s));
  for (const char* s : {"S2", "S3", "S4"})
    Local(QStringLiteral("insert into serie (numero,empresa,codigo,codigobarra) values ('CP-1','','P','%1')").arg(s));
  Local("insert into serievn (numero,empresa,codigo,codigobarra) values ('VN-00000001/26','','P','S1')");
  TExpedicao* e = Abrir();
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->PnExibirSerie->isVisibleTo(e));
  Capturar(e, [](TExpedicaoCapturar* d) { TeclaTeste(d->DbgCapturarCaixa, Qt::Key_Return, "\r"); });
  ASSERT_EQ(e->Itens().size(), 1u);
  TeclaTeste(e->DEntrada, Qt::Key_F10);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, obrigatório lançar pelo serial !!!"));
  EXPECT_EQ(e->Itens()[0].Altura, 0);

  e->BtSerie->click();
  ASSERT_TRUE(e->PnSerie->isVisible());
  ASSERT_EQ(e->DbgSerie->rowCount(), 1);
  EXPECT_EQ(e->DbgSerie->item(0, 0)->text(), "S1");
  EXPECT_EQ(e->SerialTotal->text(), "3");
  // Three units sold less S1, already recorded for the sale, leave two serials to type.
  EXPECT_EQ(e->SerialLancar->text(), "2");
  const QString pasta = QString::fromLocal8Bit(qgetenv("VARNEL_CAPTURA"));
  if (!pasta.isEmpty()) { EXPECT_TRUE(e->grab().save(pasta + QStringLiteral("/expedicao-serial.png"))); }
  // The order matters, because the cases share one panel: S2 is a duplicate only after its first
  // entry, and S4 passes the limit only once S2 and S3 have filled the two places. A null message
  // means the serial is taken silently.
  const struct {
    const char *serial, *mensagem, *falta;
  } casos[] = {
      {"S9", "ANA, não existe serial disponível para o uso [P] serial [S9]", "2"},
      {"S7", "ANA, não existe serial de compra disponível para o produto [P] serial [S7]", "2"},
      {"S2", nullptr, "1"},
      {"S2", "ANA, serial já está sendo utilizado nesta expedição, impossível duplicar !!!", "1"},
      {"S3", nullptr, "0"},
      {"S4", "ANA, o máximo de seriais que podem ser lançado para o produto [PRODUTO P]  é [3] ", "0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.serial);
    Roteiro.Limpar();
    DigitarTeste(e->CodigoSerial, c.serial);
    TeclaTeste(e->CodigoSerial, Qt::Key_Return, "\r");
    if (c.mensagem)
      EXPECT_TRUE(Roteiro.Mostrou(c.mensagem)) << Roteiro.Textos().toStdString();
    else
      EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
    EXPECT_EQ(e->SerialLancar->text(), c.falta);
    e->CodigoSerial->clear();
  }
  // The sold serial cannot be deleted here; a typed one can, after "SIM".
  e->DbgSerie->setCurrentCell(0, 0);
  e->SerieExcluir->click();
  EXPECT_TRUE(Roteiro.Mostrou("Não é possível excluir um Serial já lançado na Venda"));
  e->DbgSerie->setCurrentCell(2, 0);
  Roteiro.Responder("SIM");
  e->SerieExcluir->click();
  EXPECT_TRUE(Roteiro.Mostrou("Deseja realmente excluir o Serial [ S3 ] ?"));
  EXPECT_EQ(e->SerialLancar->text(), "1");
  // Typing S3 again proves the deletion really released it; otherwise it would be refused as a
  // duplicate.
  DigitarTeste(e->CodigoSerial, "S3");
  TeclaTeste(e->CodigoSerial, Qt::Key_Return, "\r");
  EXPECT_EQ(e->SerialLancar->text(), "0");
  // Esc with typed serials asks; "NAO" keeps them.
  Roteiro.Responder("NAO");
  TeclaTeste(e->CodigoSerial, Qt::Key_Escape);
  EXPECT_TRUE(Roteiro.Mostrou("os seriais ainda não foram transferidos se você sair agora todos serão apagados"));
  EXPECT_TRUE(e->PnSerie->isVisible());
  // Confirming is what writes: S2 and S3 move from `serie` to `serievn` and the temporary list is
  // emptied. `Altura` becomes 2, since S1 came with the sale and is not counted as typed here.
  e->SigaSerial->click();
  EXPECT_FALSE(e->PnSerie->isVisible());
  EXPECT_EQ(V("select group_concat(codigobarra order by codigobarra) from serievn"), "S1,S2,S3");
  EXPECT_EQ(V("select group_concat(codigobarra order by codigobarra) from serie"), "S4");
  EXPECT_EQ(e->Itens()[0].Altura, 2);
  EXPECT_EQ(Proceda->ValorSql("select count(*) from serialtmp", &Proceda->Tmp), "0");
}

TEST_F(ExpedicaoTeste, SerialDeTrocaVoltaAoEstoque) {
  ExisteSerie = true;
  Venda("VN-00000001/26", "VN-00000001/26", {{"P", 1}});
  // The "[Troca]" mark and the type '7' note whose `placa` names the sale make this line an
  // exchange, where goods come in and do not go out.
  Local("update vendadet set detalhada='PRODUTO P [Troca]' where codigo='P'");
  Local(
      "insert into venda (numero,tipo,empresa,cliente,placa) values ('DV-00000004/26','7','','MARIA',"
      "'VN-00000001/26')");
  Local("insert into seriecp (numero,empresa,codigo,codigobarra) values ('CP-1','','P','S5')");
  TExpedicao* e = Abrir();
  ASSERT_NE(e, nullptr);
  Capturar(e, [](TExpedicaoCapturar* d) { TeclaTeste(d->DbgCapturarCaixa, Qt::Key_Return, "\r"); });
  ASSERT_EQ(e->Itens().size(), 1u);
  EXPECT_EQ(e->DbgVenda->item(0, 2)->background().color(), QColor(0, 0xFF, 0xFF));
  e->BtSerie->click();
  // S5 is bought but not in stock, the situation that refused S9 in an ordinary sale. On an
  // exchange line it is accepted and enters `serie` and `seriecp` under the number of the return
  // note.
  DigitarTeste(e->CodigoSerial, "S5");
  TeclaTeste(e->CodigoSerial, Qt::Key_Return, "\r");
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  e->SigaSerial->click();
  EXPECT_EQ(V("select concat(codigobarra,'|',numero) from serie"), "S5|DV-00000004/26");
  EXPECT_EQ(V("select count(*) from seriecp where numero='DV-00000004/26' and codigobarra='S5'"), "1");
  EXPECT_EQ(e->Itens()[0].Checado, "OK");
}

TEST_F(ExpedicaoTeste, CustodiaEmA4SemOpcaoNaoImprime) {
  Local("update configgrl set expedicaopapel='A4'");
  Venda("VN-00000001/26", "VN-00000001/26", {{"A", 2}});
  TExpedicao* e = Abrir();
  ASSERT_NE(e, nullptr);
  Capturar(e, [](TExpedicaoCapturar* d) { TeclaTeste(d->DbgCapturarCaixa, Qt::Key_Return, "\r"); });
  // One of two units checked leaves the line pending, so F5 takes the custody path and asks. The
  // record must be written even though nothing is printed.
  TeclaTeste(e->DEntrada, Qt::Key_F10);
  Roteiro.Responder("SIM");
  TeclaTeste(e->DEntrada, Qt::Key_F5);
  EXPECT_EQ(V("select serie from venda where tipo='E'"), "CT");
  EXPECT_FALSE(QFile::exists(Pasta() + "/laser.prn"));
}

}  // namespace

namespace {

// The station as on a 1366 x 768 screen: a capture, a check by F10 and the
// multiplier typed; kept as a picture when VARNEL_CAPTURA names a folder.
TEST_F(ExpedicaoTeste, TelaEm1366x768) {
  Venda("VN-00000001/26", "VN-00000001/26", {{"A", 3}, {"B", 2}});
  Local("insert into estoque (empresa,codigo,descricao,localizacao,ativo) values ('','A','PRODUTO A','PRAT 3','S')");
  TExpedicao* e = Abrir();
  ASSERT_NE(e, nullptr);
  e->resize(1366, 768);
  Opcoes({"ExpedicaoVerVendasCapturar"});
  // The option changes after the window has opened, so the window has to read its configuration
  // again to show the sales list.
  e->AssimilaConfiguracao();
  Capturar(e, [](TExpedicaoCapturar* d) {
    EXPECT_TRUE(d->DbgCapturarCaixa->isVisible());
    const QString pasta = QString::fromLocal8Bit(qgetenv("VARNEL_CAPTURA"));
    if (!pasta.isEmpty()) { EXPECT_TRUE(d->grab().save(pasta + QStringLiteral("/expedicao-capturar.png"))); }
    TeclaTeste(d->DbgCapturarCaixa, Qt::Key_Return, "\r");
  });
  ASSERT_EQ(e->Itens().size(), 2u);
  EXPECT_EQ(e->DbgVenda->item(0, 6)->text(), "PRAT 3");
  TeclaTeste(e->DEntrada, Qt::Key_F10);
  Digitar(e, "*2");
  // Typing "*2" only sets the multiplier; the delivered quantity stays at the 1 from the F10
  // before it.
  EXPECT_EQ(e->Itens()[0].Altura, 1);
  EXPECT_EQ(e->QtdeDisplay->text(), "2");
  // Every column and button inside the window.
  for (QWidget* w : std::initializer_list<QWidget*>{e->BtImprime, e->CapturarCaixa, e->Check, e->SaidaGeral,
                                                    e->DEntrada, e->QtdeDisplay, e->NomeCliente})
    EXPECT_TRUE(e->rect().contains(QRect(w->mapTo(e, QPoint(0, 0)), w->size()))) << w->objectName().toStdString();
  const QImage imagem = e->grab().toImage();
  ASSERT_FALSE(imagem.isNull());
  const QString pasta = QString::fromLocal8Bit(qgetenv("VARNEL_CAPTURA"));
  if (!pasta.isEmpty()) { EXPECT_TRUE(imagem.save(pasta + QStringLiteral("/expedicao.png"))); }
}

}  // namespace

namespace {

QString lerArquivoExpedicao(const QString& caminho) {
  // Latin-1 maps every byte to one character, so even a binary PDF can be read this way for its
  // signature. A file that does not open gives an empty text.
  QFile f(caminho);
  return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

// The text of a PDF file (empty when it is no PDF).
QString textoDoPdfExpedicao(const QString& arquivo) {
  if (!lerArquivoExpedicao(arquivo).startsWith("%PDF-")) return {};
  QProcess p;
  // The final "-" sends the text to standard output, and -layout keeps columns side by side. If
  // the tool cannot start the result is empty, and the checks for expected words fail.
  p.start("pdftotext", {"-layout", arquivo, "-"});
  p.waitForFinished();
  return QString::fromUtf8(p.readAllStandardOutput());
}

// A complete dispatch on "A4" with the note option on shows one note in the
// preview, with quantities and no prices; a custody conclusion prints two
// notes at once.
TEST_F(ExpedicaoTeste, NotasA4) {
  RegistrarJanelasImpressao();
  Proceda->GuardarImpressoraPadrao();
  Local("update configgrl set expedicaopapel='A4'");
  Opcoes({"ExpedicaoImprimeNota"});
  Venda("VN-00000001/26", "VN-00000001/26", {{"A", 2}, {"B", 1}});
  TExpedicao* e = Abrir();
  ASSERT_NE(e, nullptr);
  Capturar(e, [](TExpedicaoCapturar* d) { TeclaTeste(d->DbgCapturarCaixa, Qt::Key_Return, "\r"); });
  Digitar(e, "*2");
  TeclaTeste(e->DEntrada, Qt::Key_F10);
  // Custody: the delivered note to a PDF, the custody note to the printer.
  ImpressoraDesenho().SaidaPdf(Pasta() + "/entregue.pdf");
  Roteiro.Responder("SIM");
  TeclaTeste(e->DEntrada, Qt::Key_F5);
  // The delivered note lists what was delivered, the custody note what is left.
  const QString entregue = textoDoPdfExpedicao(Pasta() + "/entregue.pdf");
  EXPECT_TRUE(entregue.contains("PRODUTO A") && !entregue.contains("PRODUTO B")) << entregue.toStdString();
  EXPECT_TRUE(entregue.contains("Confirmo Recebimento")) << entregue.toStdString();
  const QString custodia = textoDoPdfExpedicao(Pasta() + "/laser.prn.pdf");
  EXPECT_TRUE(custodia.contains("Custódia") && custodia.contains("PRODUTO B") && !custodia.contains("PRODUTO A"))
      << custodia.toStdString();
  EXPECT_TRUE(custodia.contains("prazo máximo de 5 dias")) << custodia.toStdString();
  EXPECT_EQ(V("select serie from venda where tipo='E'"), "CT");

  // Captured again and completed: one note in the preview.
  QStringList texto, titulos;
  // The hook is called with the report about to be previewed and exports its pages to text. It
  // holds references to locals of this test.
  RelatorioMostrado() = [&](TRelatorio& r) {
    titulos << r.windowTitle();
    QString erro;
    ASSERT_TRUE(ExportarTexto(r.Paginas(), 1, r.Paginas().Quantidade(), Pasta() + "/nota.txt", &erro))
        << erro.toStdString();
    texto << lerArquivoExpedicao(Pasta() + "/nota.txt");
  };
  Capturar(e, [](TExpedicaoCapturar* d) {
    d->BtCustodia->click();
    TeclaTeste(d->DbgCapturarCaixa, Qt::Key_Return, "\r");
  });
  ASSERT_EQ(e->Itens().size(), 2u);
  e->DbgVenda->setCurrentCell(1, 0);
  TeclaTeste(e->DEntrada, Qt::Key_F10);
  Roteiro.Responder("SIM");
  TeclaTeste(e->DEntrada, Qt::Key_F5);
  // Cleared at once, because the hook refers to `texto` and `titulos`, which end with this test.
  RelatorioMostrado() = nullptr;
  EXPECT_TRUE(Roteiro.Mostrou("ANA, deseja imprimir a nota de entrega de produtos ?"));
  ASSERT_EQ(titulos, QStringList({"Expedição"}));
  // "Qtde Itens 3" is two of A plus one of B, so the note of a completed dispatch covers the units
  // delivered earlier in custody too.
  const QString nota = texto.join("");
  // The text export writes letters without accents or signs.
  for (const char* trecho : {"Expedicao", "Numero  VN-00000001 26", "Cliente  MARIA", "PRODUTO A", "PRODUTO B",
                             "Qtde Itens  3", "Confirmo Recebimento", "Recebido"})
    EXPECT_TRUE(nota.contains(QString::fromUtf8(trecho))) << trecho << "\n" << nota.toStdString();
  EXPECT_FALSE(nota.contains("Preco") || nota.contains("Total")) << nota.toStdString();
  EXPECT_EQ(V("select serie from venda where tipo='E'"), "OK");
}

// A statement failing inside a capture or a conclusion changes nothing and
// the user is told.
TEST_F(ExpedicaoTeste, FalhaNaGravacaoNaoDeixaNadaPelaMetade) {
  Venda("VN-00000001/26", "VN-00000001/26", {{"A", 2}});
  // Refuses only the update that writes the EX- number into the sale. Whatever the capture wrote
  // for the dispatch before that must be rolled back, hence the zero counts.
  Local(
      "create trigger barra_venda before update on venda for each row begin if new.placa like 'EX%' and "
      "old.tipo='1' then signal sqlstate '45000' set message_text='placa recusada'; end if; end");
  TExpedicao* e = Abrir();
  ASSERT_NE(e, nullptr);
  Capturar(e, [](TExpedicaoCapturar* d) { TeclaTeste(d->DbgCapturarCaixa, Qt::Key_Return, "\r"); });
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não foi possível capturar a venda, nada foi alterado: "))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from venda where tipo='E'"), "0");
  EXPECT_EQ(V("select count(*) from vendadet where tipo='E'"), "0");
  EXPECT_TRUE(e->Itens().empty());
  Local("drop trigger barra_venda");

  Capturar(e, [](TExpedicaoCapturar* d) { TeclaTeste(d->DbgCapturarCaixa, Qt::Key_Return, "\r"); });
  ASSERT_EQ(e->Itens().size(), 1u);
  // Two checks of one unit complete the line, so F5 goes for completion without the custody
  // question and reaches the 'OK' the trigger refuses.
  TeclaTeste(e->DEntrada, Qt::Key_F10);
  TeclaTeste(e->DEntrada, Qt::Key_F10);
  Local(
      "create trigger barra_serie before update on venda for each row begin if new.serie='OK' and old.tipo='E' "
      "then signal sqlstate '45000' set message_text='serie recusada'; end if; end");
  Roteiro.Limpar();
  TeclaTeste(e->DEntrada, Qt::Key_F5);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não foi possível concluir a expedição, nada foi alterado: "))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat(ifnull(serie,''),'|',count(*)) from venda where tipo='1'"), "|1");
  // Still 0 although two units were checked: the line quantities are undone together with the
  // header.
  EXPECT_EQ(V("select ifnull(lucropresumido,0) from vendadet where tipo='E'"), "0");
  // The items stay on the screen for another try.
  EXPECT_EQ(e->Itens().size(), 1u);
  Local("drop trigger barra_serie");
}

// Two lines of one product each record their own delivered quantity; a
// conflict at the header runs the write again, counting each line once.
TEST_F(ExpedicaoTeste, DuasLinhasDoMesmoProduto) {
  // Raises MySQL's deadlock error while the counter is above zero. User variables are not
  // transactional, so the decrement survives the rollback and the second attempt passes.
  Local(
      "create trigger conflito_expedicao before update on venda for each row begin if new.serie='CT' and "
      "@recusas > 0 then set @recusas=@recusas-1; signal sqlstate '40001' set message_text='Deadlock found', "
      "mysql_errno=1213; end if; end");
  // User variables belong to one connection, so the counter is set on the one the write goes
  // through; on any other it is null and the trigger lets the update by.
  Proceda->VarnelRede.Executar(QStringLiteral("set @recusas=1"));
  Local("insert into venda (numero,tipo,empresa,placa,serie) values ('EX-00000005/26','E','','EX-00000005/26','CT')");
  Local(
      "insert into vendadet (numero,empresa,tipo,codigo,qtde,lucropresumido) values "
      "('EX-00000005/26','','E','A',2,2),('EX-00000005/26','','E','A',2,0)");
  TExpedicaoDados dados(*Proceda);
  std::vector<TItemExpedicao> itens(2);
  // Equal codes and equal quantities: only the line itself tells the two apart, so a write keyed
  // by product would give both the same delivered quantity.
  itens[0].Codigo = itens[1].Codigo = "A";
  itens[0].Qtde = itens[1].Qtde = 2;
  itens[0].Altura = 2;
  itens[1].Altura = 1;
  const TConclusaoExpedicao r = dados.Concluir("Custódia", "EX-00000005/26", "", "JOAO", QDate::currentDate(), itens);
  EXPECT_TRUE(r.CabecalhoAchado);
  // 2 + 1 = 3. A total carried over from the refused attempt would give 6.
  EXPECT_EQ(r.TotalEntregue, 3);
  EXPECT_EQ(V("select group_concat(cast(lucropresumido as signed) order by recno) from vendadet"), "2,1");
  EXPECT_EQ(V("select count(*) from venda where tipo='E' and serie='CT'"), "1");
  TConsulta recusas(&Proceda->VarnelRede);  // it did meet the conflict
  recusas.SetSQL(QStringLiteral("select @recusas"));
  recusas.Open();
  EXPECT_EQ(recusas.Fields(0).AsString(), "0");
  Local("drop trigger conflito_expedicao");
}

}  // namespace

namespace {

// The entry field sets the multiplier and looks products up; with the
// factory-code option a check opens its panel.
TEST_F(ExpedicaoTeste, CampoDeEntradaECodigoDeFabrica) {
  Opcoes({"ExpedicaoPedeCodFab"});
  Produto("00123", "PARAFUSO", 1);
  Venda("VN-00000001/26", "VN-00000001/26", {{"A", 3}});
  TExpedicao* e = Abrir();
  ASSERT_NE(e, nullptr);
  Capturar(e, [](TExpedicaoCapturar* d) { TeclaTeste(d->DbgCapturarCaixa, Qt::Key_Return, "\r"); });
  ASSERT_EQ(e->Itens().size(), 1u);
  e->DEntrada->setFocus();
  // An accepted product code stays in the field in its stored form, with the quote dropped and
  // zeros in front; refused input stays as typed, and an accepted multiplier empties the field.
  // "*2" comes last because the checks below use it.
  const struct {
    const char *digitado, *mensagem, *fica;
  } casos[] = {
      {"12'3", nullptr, "00123"},
      {"999", "ANA, Código do produto não Existe, Verifique !!!", "999"},
      {"*0", "ANA, Informe a Quantidade a multiplicar !!!", "*0"},
      {"*-1", "ANA, a Quantidade a multiplicar não pode ser negativa !!!", "*-1"},
      {"*2", nullptr, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.digitado);
    Roteiro.Limpar();
    e->DEntrada->clear();
    Digitar(e, c.digitado);
    if (c.mensagem)
      EXPECT_TRUE(Roteiro.Mostrou(c.mensagem)) << Roteiro.Textos().toStdString();
    else
      EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
    EXPECT_EQ(e->DEntrada->text(), c.fica);
  }
  EXPECT_EQ(e->QtdeDisplay->text(), "2");

  // A check opens the panel; Enter on an empty field stores nothing and the
  // multiplier keeps its value.
  TeclaTeste(e->DEntrada, Qt::Key_F10);
  ASSERT_TRUE(e->PnCodigoFabrica->isVisible());
  // The quantity is counted when the panel opens, not when it is answered, so leaving the code
  // empty does not undo the check.
  EXPECT_EQ(e->Itens()[0].Altura, 2);
  TeclaTeste(e->EdCodigoFabrica, Qt::Key_Return, "\r");
  EXPECT_FALSE(e->PnCodigoFabrica->isVisible());
  EXPECT_EQ(e->Itens()[0].CodigoFornecedor, "");
  EXPECT_EQ(e->QtdeDisplay->text(), "2");
  // The next check of one unit, with a factory code typed.
  Digitar(e, "*1");
  TeclaTeste(e->DEntrada, Qt::Key_F10);
  ASSERT_TRUE(e->PnCodigoFabrica->isVisible());
  DigitarTeste(e->EdCodigoFabrica, "fab9 ");
  TeclaTeste(e->EdCodigoFabrica, Qt::Key_Return, "\r");
  // The code is stored trimmed and in capitals: "fab9 " becomes "FAB9".
  EXPECT_EQ(e->Itens()[0].CodigoFornecedor, "FAB9");
  EXPECT_EQ(e->Itens()[0].Checado, "OK");
  EXPECT_EQ(e->PnCod->text(), "FAB9");
}

TEST_F(ExpedicaoTeste, MultiEmpresaSemEmpresaPadraoFecha) {
  Local("insert into empresa (descricao) values ('LOJA A')");
  Proceda->MultiEmpresa.Text = QStringLiteral("S");
  // Set to "S" beforehand so that the "N" read after the refused opening can only come from it.
  Proceda->DesligadoAnormal.Text = QStringLiteral("S");
  EXPECT_EQ(Abrir(), nullptr);
  EXPECT_EQ(Expedicao, nullptr);
  // An ASSERT, because taking the last message of an empty list is undefined.
  ASSERT_FALSE(Roteiro.Mensagens().empty());
  EXPECT_EQ(Roteiro.Mensagens().back().Titulo, "Configuração Incompleta");
  EXPECT_EQ(Proceda->DesligadoAnormal.Text, "N");
  Proceda->EmpresaPadrao.Text = QStringLiteral("LOJA A");
  TExpedicao* e = Abrir();
  ASSERT_NE(e, nullptr) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(e->PnEmpresaExpedicao->isVisible());
  EXPECT_EQ(e->CbEmpresaExpedicao->currentText(), "LOJA A");
}

}  // namespace
