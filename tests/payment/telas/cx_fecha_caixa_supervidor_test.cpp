// The closing screen walked by keys: the operator types her counts and
// closes her drawer; the supervisor sees the differences (red beyond 3,00),
// stamps a closing, is refused edits of a supervised one, filters, sorts,
// lists the drawer and builds and closes the day's consolidation.
#include "support/teste.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "payment/telas/cx_fecha_caixa_supervidor.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "payment/teste_pagamento.h"

namespace {

// Works the closing screen as operator and as supervisor, checking both the widgets and the stored
// rows. Fechamento inserts headings in apurado and lines in apuradodet, then each test puts its
// steps in MostrarModal and starts them with EditarCaixaOperador or EditarCaixaGerente. The
// operator's test sets the static filter and opens the headings itself beforehand, whereas the
// supervisor's leaves the loading to the screen. Steps within a test build on each other, since a
// closing stamped early changes what later lists hold. The filter is cleared before and after each
// test.
class TelaFechamento : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    PrepararCaixa(*Proceda, QStringLiteral("18:00:00"));
    TGenericoDb db;
    db.CriaApurado();
    db.CriaApuradoDet();
    db.CriaApuradoMae();
    db.CriaApuradoMaeDet();
    db.CriaCaixa();
    TCxFechaCaixaSupervidor::Filtro().clear();
  }
  void TearDown() override {
    TCxFechaCaixaSupervidor::Filtro().clear();
    TesteComBanco::TearDown();
  }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  // A closing of today with its lines ("forma:sistema" pairs).
  void Fechamento(const QString& operador, const QString& caixa, double saldo, double diferenca,
                  const QStringList& linhas) {
    // The name is pasted into a quoted SQL text, so D'AVILA has to become D''AVILA.
    const QString op = QString(operador).replace("'", "''");
    Sql(QStringLiteral("insert into apurado (Empresa,NumeroCaixa,Operador,Data,Abertura,SaldoSistema,DiferencaValor) "
                       "values ('MATRIZ','%1','%2',curdate(),now(),%3,%4)")
            .arg(caixa, op)
            .arg(saldo)
            .arg(diferenca),
        Nome());
    // Each entry splits at its first colon: DINHEIRO:500 gives the form DINHEIRO and the value
    // 500, with a system quantity of 1. An empty list leaves a heading without lines.
    for (const QString& l : linhas)
      Sql(QStringLiteral("insert into apuradodet (Empresa,NumeroCaixa,Operador,Data,FormaPagamento,QtdeSistema,"
                         "ValorSistema) values ('MATRIZ','%1','%2',curdate(),'%3',1,%4)")
              .arg(caixa, op, l.section(':', 0, 0), l.section(':', 1)),
          Nome());
  }
  static void Tecla(int tecla, const QString& texto = QString()) {
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
    QKeyEvent aperta(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
    QCoreApplication::sendEvent(w, &aperta);
    QKeyEvent solta(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
    // Enter can move the focus between press and release, so the focused widget is looked up again
    // here.
    QCoreApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : w, &solta);
  }
  static void Digitar(const QString& texto) {
    // Anything that is not a digit is sent with the comma's key code, so this helper suits amounts
    // such as 480,00 and not general text.
    for (const QChar c : texto) Tecla(c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_Comma, QString(c));
  }
  static void Enter() { Tecla(Qt::Key_Return, QStringLiteral("\r")); }
  static void Mostrar(TCxFechaCaixaSupervidor& t, int largura, int altura) {
    // The size is set before showing, so the layout is judged at the screen size the test names.
    t.resize(largura, altura);
    t.show();
    t.activateWindow();
    QApplication::setActiveWindow(&t);
    QApplication::processEvents();
  }
  // Every visible button lies inside the window.
  static void NadaCortado(TCxFechaCaixaSupervidor& t) {
    for (QPushButton* b : t.findChildren<QPushButton*>()) {
      // Skips hidden buttons and those lying directly in the floating panels, which are not part
      // of the fixed layout checked here.
      if (!b->isVisibleTo(&t) || !b->parentWidget()->isVisibleTo(&t) || b->parentWidget()->objectName().startsWith("PnF") ||
          b->parentWidget() == t.PnCuca || b->parentWidget() == t.PnImpressao)
        continue;
      // A button's own position is relative to its parent, so it is mapped to the window before
      // the comparison.
      const QRect r(b->mapTo(&t, QPoint(0, 0)), b->size());
      EXPECT_TRUE(t.rect().contains(r)) << b->objectName().toStdString() << " at " << t.width();
    }
  }
  // Finds a column by its title, so tests do not depend on the order. The -1 for a missing title
  // is also used to prove that a column is not offered.
  static int Coluna(QTableWidget* g, const QString& titulo) {
    for (int c = 0; c < g->columnCount(); ++c)
      if (g->horizontalHeaderItem(c)->text() == titulo) return c;
    return -1;
  }
  static bool Vermelho(TCxFechaCaixaSupervidor& t) {
    // The warning is the background colour of the whole lines grid, so it speaks for the closing
    // selected at that moment.
    return t.DbgApuradoDet->palette().color(QPalette::Base) == QColor(Qt::red);
  }
};

TEST_F(TelaFechamento, OperadoraConfereEFechaPeloTeclado) {
  Fechamento("ANA", "01", -50, 0, {"DINHEIRO:500", "( - ) RETIRADAS:-200"});
  TCxFechaCaixaSupervidor::Filtro() = "Operador='ANA' and (Fechamento is null or Fechamento='')";
  TCxFechaCaixaSupervidor t;
  t.DbObs->hide();
  t.PnObs->hide();
  // Loads the headings under the operator's filter before the screen is started below.
  t.AbrirCabecalho("select * from apurado where " + TCxFechaCaixaSupervidor::Filtro() + " order by data desc");
  t.MostrarModal = [&] {
    Mostrar(t, 1024, 768);
    NadaCortado(t);
    // The system's values are not shown to the operator.
    EXPECT_EQ(Coluna(t.DbgApuradoDet, "R$ Sistema"), -1);
    EXPECT_EQ(Coluna(t.DbgApurado, "Fechar (Duplo Click)"), -1);
    EXPECT_FALSE(t.EdSaldoSistema->isVisible());
    // The keys start on the first line's count.
    const int qtde = Coluna(t.DbgApuradoDet, "Qtde Operadora");
    EXPECT_EQ(QApplication::focusWidget(), t.DbgApuradoDet);
    EXPECT_EQ(t.DbgApuradoDet->currentRow(), 0);
    EXPECT_EQ(t.DbgApuradoDet->currentColumn(), qtde);
    // "( - ) RETIRADAS" then "DINHEIRO": count, Enter, amount, Enter.
    Digitar("1");
    Enter();
    Digitar("200");
    Enter();
    EXPECT_EQ(t.DbgApuradoDet->currentRow(), 1);
    EXPECT_EQ(t.DbgApuradoDet->currentColumn(), qtde);
    Digitar("3");
    Enter();
    Digitar("480,00");
    Enter();
    // Selecting the text first makes the typed 50 replace the amount in the field instead of
    // adding to it.
    t.EdSaldoOperadora->setFocus();
    t.EdSaldoOperadora->selectAll();
    Digitar("50");
    Enter();
    EXPECT_EQ(t.DbgApuradoDet->currentColumn(), qtde);
    // The answer is queued before the click, because the question is asked and answered while
    // click() is still running.
    Roteiro.Responder("SIM");
    t.BtFechar->click();
    EXPECT_TRUE(Roteiro.Mostrou("ANA, Deseja Realmente Fechar seu Caixa ?"));
    // Closed: the operator can change nothing more.
    t.DbgApurado->setCurrentCell(0, 0);
    t.DbgApuradoDblClick(0, Coluna(t.DbgApurado, "Fechamento (Duplo Click)"));
    EXPECT_TRUE(Roteiro.Mostrou("ANA este caixa já foi fechado impossível fazer alterações !!!"));
    t.EdSaldoOperadora->setFocus();
    Digitar("9");
    // The typed 9 must leave the field as it was, formatted from the earlier 50.
    EXPECT_EQ(t.EdSaldoOperadora->text(), "50,00");
    t.close();
  };
  t.EditarCaixaOperador();
  // The signs of withdrawals are set aside: -200 in the system against 200 counted gives 0, while
  // DINHEIRO gives 500 - 480 = 20.
  EXPECT_EQ(V("select group_concat(concat_ws('|',formapagamento,qtdeoperadora,valoroperadora,valordiferenca) "
              "order by formapagamento separator ';') from apuradodet"),
            "( - ) RETIRADAS|1|200.0000|0.0000;DINHEIRO|3|480.0000|20.0000");
  // The difference is 0 although the system's balance is -50 and the operator typed 50.
  EXPECT_EQ(V("select concat_ws('|',saldooperadora,diferencavalor,fechamento is not null) from apurado"),
            "50.0000|0.0000|1");
}

TEST_F(TelaFechamento, SupervisorDiferencasTravasListasECaixaMae) {
  // The three differences sit around the red limit: 3 and -3 are still within it, 3.01 is just
  // beyond.
  Fechamento("ANA", "01", 100, 3, {"DINHEIRO:100"});
  Fechamento("BETO", "02", 100, -3, {"DINHEIRO:200"});
  Fechamento("D'AVILA", "03", 100, 3.01, {"DINHEIRO:300", "( - ) SANGRIA:-50"});
  Fechamento("EVA", "04", 0, 0, {});
  // Already supervised, so EVA is left out of the first list, which shows 3 of the 4 closings.
  Sql("update apurado set supervisao=now(), operadorsupervisor='GERENTE' where operador='EVA'", Nome());
  // The opening and the withdrawal carry DINHEIRO as their seller, which the balance list further
  // down uses as the form; the exchange has none.
  Sql("insert into caixa (Empresa,FormaPagamento,Vendedor,Valor,Operador,NumeroCaixa,DataEmissao) values "
      "('MATRIZ',' CAIXA INICIAL','DINHEIRO',100,'D''AVILA','03',curdate()),"
      "('MATRIZ','( - ) SANGRIA','DINHEIRO',-50,'D''AVILA','03',curdate()),"
      "('MATRIZ','( # ) Troca de Mercadoria','',5,'D''AVILA','03',curdate())",
      Nome());
  TCxFechaCaixaSupervidor t;
  t.MostrarModal = [&] {
    Mostrar(t, 1366, 768);
    NadaCortado(t);
    ASSERT_EQ(t.Cabecalhos().size(), 3u);
    EXPECT_EQ(t.windowTitle(), " Fechamento de Caixa - 3 Itens");
    if (const QString pasta = qEnvironmentVariable("VARNEL_RETRATO_CAIXA"); !pasta.isEmpty()) {
      t.DbgApurado->setCurrentCell(2, 0);
      t.grab().save(pasta + "/fechamento-caixa.png");
    }
    for (int i = 0; i < 3; ++i) {
      t.DbgApurado->setCurrentCell(i, 0);
      // The operator is read from the selected heading, so the check holds whatever order the
      // closings are listed in.
      EXPECT_EQ(Vermelho(t), t.Cabecalhos()[size_t(i)].value("operador").toString() == "D'AVILA") << i;
    }
    // The grey fields refuse typing.
    t.EdSaldoSistema->setFocus();
    Digitar("1");
    EXPECT_TRUE(Roteiro.Mostrou("ANA os Campos em Cinza não podem ser Alterados !!!"));

    // Stamped by the supervisor: nothing more can change, not even the note.
    t.DbgApurado->setCurrentCell(0, 0);
    t.DbgApuradoDblClick(0, Coluna(t.DbgApurado, "Fechar (Duplo Click)"));
    // The row stamped is whichever comes first, so its operator is read back and its apostrophe
    // doubled for the query.
    const QString stamped = t.Cabecalhos()[0].value("operador").toString();
    EXPECT_EQ(V("select operadorsupervisor from apurado where operador='" + QString(stamped).replace("'", "''") + "'"),
              "ANA");
    t.DbObs->setFocus();
    Digitar("1");
    EXPECT_TRUE(Roteiro.Mostrou("ANA este caixa já foi fechado pelo supervisor impossível fazer alterações !!!"));
    EXPECT_TRUE(t.DbObs->toPlainText().isEmpty());
    t.DbgApuradoDet->setFocus();
    t.DbgApuradoDet->setCurrentCell(0, Coluna(t.DbgApuradoDet, "R$ Operadora"));
    // The refusal text was already shown once, so messages are counted instead: one key typed must
    // add exactly one.
    const size_t antes = Roteiro.Mensagens().size();
    Digitar("7");
    EXPECT_EQ(Roteiro.Mensagens().size(), antes + 1);
    EXPECT_EQ(t.DbgApuradoDet->item(0, Coluna(t.DbgApuradoDet, "R$ Operadora"))->text(), "");

    // Sorting without a filter shows the supervised closings again.
    t.TituloCabecalhoClick(Coluna(t.DbgApurado, "Operador"));
    // The four are the two still open plus the supervised ones, EVA's and the closing stamped
    // above.
    EXPECT_EQ(t.Cabecalhos().size(), 4u);
    // The filter takes a typed apostrophe as it is.
    t.FiltroClick();
    t.FtOperador->setText("D'AV");
    t.SigaFiltroClick();
    // The typed D'AV is only the start of the name and must still find D'AVILA's closing alone.
    ASSERT_EQ(t.Cabecalhos().size(), 1u);
    EXPECT_TRUE(t.FiltroOn->isVisibleTo(&t));
    // The drawer's balance per form: the opening under its form, the
    // exchange credit apart.
    t.MostrarLista("S");
    EXPECT_TRUE(t.PnCuca->isVisible());
    // One row has an empty form, for the exchange. The other is DINHEIRO with 100 - 50 = 50,00, so
    // the exchange's 5 is not mixed in.
    ASSERT_EQ(t.DbgCuca->rowCount(), 2);
    EXPECT_EQ(t.DbgCuca->item(0, 0)->text(), "");
    EXPECT_EQ(t.DbgCuca->item(1, 0)->text() + '=' + t.DbgCuca->item(1, 1)->text(), "DINHEIRO=50,00");
    Tecla(Qt::Key_Escape);
    EXPECT_FALSE(t.PnCuca->isVisible());
    // The printout of the closing; its panel laid out whole (a floating
    // panel never shown before had no size of its own: an empty box).
    t.ImprimirClick();
    EXPECT_GE(t.PnImpressao->height(), t.PnImpressao->sizeHint().height());
    EXPECT_GE(t.PnImpressao->width(), t.PnImpressao->sizeHint().width());
    // Its "Enter" prints, also with the focus left on the closings' grid.
    Proceda->MemoApoio.clear();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    // Sent straight to the closings' grid rather than to the focused widget, to prove that the
    // grid passes Enter on to the open panel.
    QCoreApplication::sendEvent(t.DbgApurado, &enter);
    EXPECT_FALSE(t.PnImpressao->isVisible());
    EXPECT_FALSE(Proceda->MemoApoio.isEmpty());
    t.ImprimirClick();
    t.SigaImpressaoClick();
    // The fixed positions read next need enough lines, so a shorter printout stops the steps here.
    ASSERT_GE(Proceda->MemoApoio.size(), 14);
    EXPECT_EQ(Proceda->MemoApoio[4], QString(14, ' ') + "Fechamento de Caixa");
    EXPECT_EQ(Proceda->MemoApoio[6], "  Caixa.....: 03 - D'AVILA");
    t.CancelaFiltroClick();

    // The day's consolidation: a line not yet counted keeps the day open.
    t.BtCaixaMaeClick();
    EXPECT_TRUE(t.PnFechamento->isVisible());
    EXPECT_GE(t.PnFechamento->height(), t.PnFechamento->sizeHint().height());
    t.FechamentoSigaClick();
    // Everything that follows reads the consolidated headings, so the steps stop if the screen did
    // not change view.
    ASSERT_TRUE(t.VisaoMae());
    EXPECT_EQ(t.BtCaixaMae->text(), "Voltar Caixa Local");
    ASSERT_EQ(t.Cabecalhos().size(), 2u);
    // Two headings are listed in no assumed order, so the row of MATRIZ is looked up before it is
    // selected.
    int matriz = t.Cabecalhos()[0].value("empresa").toString() == "MATRIZ" ? 0 : 1;
    t.DbgApurado->setCurrentCell(matriz, 0);
    // The four lines of the day's closings hold only two forms, DINHEIRO and ( - ) SANGRIA, so
    // they are consolidated into two.
    ASSERT_EQ(t.Linhas().size(), 2u);
    const int fechar = Coluna(t.DbgApurado, "Fechar (Duplo Click)");
    t.DbgApuradoDblClick(matriz, fechar);
    EXPECT_TRUE(Roteiro.Mostrou("ANA ainda existem lançamentos a serem conferidos !!!"));
    EXPECT_EQ(t.DbgApuradoDet->currentRow(), 0);
    // A refused closing must leave no stamp behind, in either heading.
    EXPECT_EQ(V("select count(*) from apuradomae where supervisao is not null"), "0");
    // The counts are written directly to the table and the test does not reload the screen, so the
    // next double click passes only if the values are read again.
    Sql("update apuradomaedet set valoroperadora=valorsistema", Nome());
    t.DbgApuradoDblClick(matriz, fechar);
    EXPECT_EQ(V("select operadorsupervisor from apuradomae where empresa='MATRIZ'"), "ANA");
    t.BtCaixaMaeClick();
    EXPECT_FALSE(t.VisaoMae());
    t.close();
  };
  // Runs the steps stored in MostrarModal above, so it has to come after that assignment.
  t.EditarCaixaGerente("Show");
}

}  // namespace
