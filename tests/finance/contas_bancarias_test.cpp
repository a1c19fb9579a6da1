// The bank-account windows on the private server, driven by keys: a transfer
// between two accounts and the balance rebuild that follows it, and the
// account statement with its running balance.
#include "support/teste.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>

#include "finance/dados/contas_bancarias_dados.h"
#include "finance/telas/cpr_doc.h"
#include "finance/telas/cpr_saldo.h"
#include "finance/telas/extrato_bancario.h"
#include "printing/pre_impressao_relatorio.h"
#include "reports/generico01.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

namespace {

// Opens the account windows through their entry functions, finds each one among the visible
// top-level widgets, and works it with key events sent to whichever control holds the focus.
// Results are read from the ledger for transfers and from the work database for balances and
// statement lines. The table viewer and the report display are replaced by callbacks that record
// what they are given. These callbacks sit in shared objects, so the fixture puts them back after
// every test. Further tests make a write or a read fail on purpose, and compare the statement
// built here with the one built on the server.
template <class T>
T* JanelaAberta() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* j = qobject_cast<T*>(w); j && j->isVisible()) return j;
  return nullptr;
}

// Creates the ledger, account, archive and work tables, and holds the helpers that insert rows,
// press keys and read results.
class ContasBancariasTela : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    m_generico = std::make_unique<TGenericoDb>();
    TGenericoDb& db = *m_generico;
    for (auto cria : {&TGenericoDb::CriaRecPag, &TGenericoDb::CriaContador, &TGenericoDb::CriaConta,
                      &TGenericoDb::CriaHstConta, &TGenericoDb::CriaTmpSaldo, &TGenericoDb::CriaTmpExtrat,
                      &TGenericoDb::CriaTmpEmpresaV})
      (db.*cria)(nullptr);
    // Created here with only the two columns used; TED and DINHEIRO are the payment forms that
    // appear in the statement histories.
    Rede("create table if not exists formapag (recno int auto_increment primary key, descricao varchar(30))");
    Rede("insert into formapag (descricao) values ('DINHEIRO'),('TED')");
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    Proceda->MultiEmpresa.Text = QStringLiteral("N");
    Proceda->DataDisplay.Text = QDate::currentDate().toString("dd/MM/yyyy");
    // The table of neighbour services is shared, so a copy is kept before one entry is replaced.
    // The replacement captures this fixture and must not outlive it.
    m_antes = Vizinhos();
    Vizinhos().TabelasAdmin = [this](const QString& entrada, const QString& modo, const QString& sql,
                                     const QString& legenda) {
      // The four arguments are joined with bars, so one comparison covers the whole call.
      m_visor << entrada + QLatin1Char('|') + modo + QLatin1Char('|') + sql + QLatin1Char('|') + legenda;
    };
  }
  // Windows are closed while the database is still there. The report callback is dropped because
  // it refers to a local variable of the test that set it, and the neighbour services get their
  // saved copy back.
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    RelatorioMostrado() = nullptr;
    Vizinhos() = m_antes;
    m_generico.reset();
    TesteComBanco::TearDown();
  }
  void Rede(const QString& sql) { Sql(sql, Nome()); }
  std::string V(const QString& sql) { return Valor(sql, Nome()).toStdString(); }
  // Balances and statement lines lie in the work database, so they are read here and not with V.
  std::string T(const QString& sql) { return Valor(sql, Proceda->Tmp.Database).toStdString(); }
  void Conta(const char* nome, const char* ativa, double limite = 0, const char* tipo = "C") {
    Rede(QStringLiteral("insert into conta (clienteconta,ativa,limite,lastro,tipo,empresa,numeroconta,nomebanco,"
                        "agencia) values ('%1','%2',%3,0,'%4','MATRIZ','12345-6','BANCO TESTE','0001')")
             .arg(QLatin1String(nome), QLatin1String(ativa))
             .arg(limite)
             .arg(QLatin1String(tipo)));
  }
  // A title of the account: kind, amounts, payment and due dates (empty: null).
  void Titulo(const char* conta, const char* tipo, double previsto, double real, const char* pagamento,
              const char* vencimento, const char* conciliado = "NÃO", const char* lancamento = "NORMAL",
              const char* cheque = "", const char* tabela = "recpag") {
    // An empty date becomes a bare null; any other is quoted here, because the markers for dates
    // stand without quotes in the statement.
    const auto data = [](const char* d) {
      return *d ? QStringLiteral("'%1'").arg(QLatin1String(d)) : QStringLiteral("null");
    };
    // Successive arg calls fill the lowest markers left: the first takes %1 to %3, the amounts %4
    // and %5, the last %6 to %10. The kind is used twice, so kind 3 also gets the history "Titulo
    // 3". The reconcile text is read as UTF-8 because of the accent in NÃO. The table name is a
    // parameter so that archived rows can go to hstconta.
    Rede(QStringLiteral("insert into %1 (clienteconta,tipo,valorprevisto,valorreal,datapagamento,datavencimento,"
                        "conciliado,tipolancamento,numerodocumento,historico,formapagamento,empresa) values "
                        "('%2','%3',%4,%5,%6,%7,'%8','%9','%10','Titulo %3','DINHEIRO','MATRIZ')")
             .arg(QLatin1String(tabela), QLatin1String(conta), QLatin1String(tipo))
             .arg(previsto)
             .arg(real)
             .arg(data(pagamento), data(vencimento), QString::fromUtf8(conciliado), QLatin1String(lancamento),
                  QLatin1String(cheque)));
  }
  // Keys typed into the focused control of a window, then Enter.
  static void Teclas(QWidget* janela, const QString& texto, bool enter = true) {
    // Follows the focus instead of naming a control, so a wrong tab order makes the typing land
    // elsewhere and the test fail.
    QWidget* alvo = janela->focusWidget();
    ASSERT_NE(alvo, nullptr);
    // Old text is removed before typing and the cursor put at the start, as a user replacing the
    // field would. An empty text skips this, so Teclas(w, "") accepts what is there with Enter.
    if (auto* e = qobject_cast<QLineEdit*>(alvo); e && !texto.isEmpty()) {
      e->selectAll();
      e->del();
      e->setCursorPosition(0);
    }
    for (QChar c : texto) {
      // The key code is 0 because a line edit inserts the text carried by the event.
      QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QCoreApplication::sendEvent(alvo, &k);
    }
    if (enter) Tecla(janela, Qt::Key_Return, QStringLiteral("\r"));
  }
  static void Tecla(QWidget* janela, int tecla, const QString& texto = QString()) {
    // The press may close the window and destroy the control, so the release is sent only if the
    // pointer still holds. Both are needed for buttons, which click on the release of the space
    // bar.
    QPointer<QWidget> alvo = janela->focusWidget();
    QKeyEvent k(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
    QCoreApplication::sendEvent(alvo, &k);
    QKeyEvent solta(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
    if (alvo) QCoreApplication::sendEvent(alvo, &solta);
  }
  static QString Focado(QWidget* j) { return j->focusWidget() ? j->focusWidget()->objectName() : QString(); }
  // The whole window on the screen (1024x768 at least), nothing cut.
  static void CabeNaTela(QWidget* j) {
    // Besides lying inside the real screen, the window may not be wider than 1024 even on a larger
    // one, nor lower than its layout needs.
    const QRect tela = QGuiApplication::primaryScreen()->geometry();
    EXPECT_TRUE(tela.contains(j->geometry())) << j->objectName().toStdString();
    EXPECT_LE(j->width(), 1024) << j->objectName().toStdString();
    EXPECT_GE(j->height(), j->minimumSizeHint().height()) << j->objectName().toStdString();
  }

  std::unique_ptr<TGenericoDb> m_generico;
  ServicosVizinhos m_antes;
  QStringList m_visor;
};

// Makes a transfer by keys and then rebuilds the balances, which must contain it. The four
// accounts separate the cases: two that move, one kept for its limit and one left out as inactive.
TEST_F(ContasBancariasTela, TransferenciaEntraNoSaldoReconstruido) {
  Conta("ALFA", "S");
  Conta("BETA", "S");
  Conta("LIMITE", "S", 300);  // no movement, but a limit: stays
  Conta("VELHA", "N");        // inactive with archived titles: dropped
  Titulo("VELHA", "4", 100, 100, "2025-01-05", "2025-01-05", "SIM", "NORMAL", "", "hstconta");

  ASSERT_TRUE(EntradaDoc({}));
  TFrmCprDoc* doc = JanelaAberta<TFrmCprDoc>();
  ASSERT_TRUE(doc);
  CabeNaTela(doc);
  // SetUp puts MultiEmpresa at N, and the company choice is expected to stay hidden then.
  EXPECT_FALSE(doc->CbEmpresaOrigem->isVisible());
  EXPECT_EQ(Focado(doc), "ContaSaque");
  // One letter is enough for the combo: A picks ALFA, and Enter moves on to the cheque number.
  Teclas(doc, "A");
  EXPECT_EQ(Focado(doc), "ChequeTransferencia");
  // The text has 37 characters; the stored rows are checked for a length of 30, so the excess is
  // cut instead of making the insert fail.
  Teclas(doc, "CHQ 123456789012345678901234567890XYZ");
  Teclas(doc, "");  // reconciled: "NÃO"
  Teclas(doc, "B");
  EXPECT_EQ(doc->ContaDeposito->currentText(), "BETA");
  EXPECT_EQ(Focado(doc), "DataTransferencia");
  Teclas(doc, "");  // today
  // Typed with a point and shown with a comma. Enter is held back here, so the conversion is seen
  // while typing.
  Teclas(doc, "500.00", false);
  EXPECT_EQ(doc->ValorTransferencia->text(), "500,00");
  if (const QString r = qEnvironmentVariable("VARNEL_RETRATO_DOC"); !r.isEmpty()) doc->grab().save(r);
  // A wrong date is refused before a number is taken.
  doc->DataTransferencia->setText("31/02/2026");
  // An empty result means that no transfer was made; the count below confirms that no row was
  // written.
  EXPECT_TRUE(doc->SigaDocClick().isEmpty());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Data Incorreta !!!"));
  EXPECT_EQ(V("select count(*) from recpag"), "0");
  doc->DataTransferencia->setText(QDate::currentDate().toString("dd/MM/yyyy"));
  // The real save goes through the button, with the focus on it and a space pressed and released.
  TFormProceda::FocaControle(doc->SigaDoc);
  Tecla(doc, Qt::Key_Space, " ");
  EXPECT_FALSE(doc->isVisible());
  // The number is generated, so it is read from the stored row and then looked for in the message.
  const QString numero = QString::fromStdString(V("select max(documento) from recpag"));
  EXPECT_TRUE(numero.startsWith("DOC-")) << numero.toStdString();
  EXPECT_TRUE(Roteiro.Mostrou("DOC - Transferência entre contas foi efetivada com Sucesso, número " + numero));
  // Ordered by kind, the withdrawal (3, ALFA) precedes the deposit (4, BETA). Both carry the same
  // amount and the same number in the auxiliary document, which ties the two halves together.
  EXPECT_EQ(V("select group_concat(concat_ws('|',tipo,clienteconta,valorreal*1e0,tipolancamento,documentoauxiliar,"
              "length(numerodocumento),conciliado) order by tipo) from recpag"),
            QStringLiteral("3|ALFA|500|DISTRIBUIDOR|%1|30|NÃO,4|BETA|500|DISTRIBUIDOR|%1|30|NÃO").arg(numero).toStdString());

  ASSERT_TRUE(EntradaDadosEntradaSaldo({}));
  TFrmCprSaldo* saldo = JanelaAberta<TFrmCprSaldo>();
  ASSERT_TRUE(saldo);
  CabeNaTela(saldo);
  EXPECT_EQ(Focado(saldo), "InicioSaldo");
  Teclas(saldo, "01/01/2020");
  Teclas(saldo, QDate::currentDate().toString("dd/MM/yyyy"));
  EXPECT_EQ(Focado(saldo), "InicioSaldo");  // from the end back to the start
  if (const QString r = qEnvironmentVariable("VARNEL_RETRATO_SALDO"); !r.isEmpty()) saldo->grab().save(r);
  TFormProceda::FocaControle(saldo->SigaSaldo);
  Tecla(saldo, Qt::Key_Space, " ");
  // Checked before the entry is read, since an index into an empty list would stop the whole run.
  ASSERT_EQ(m_visor.size(), 1);
  EXPECT_EQ(m_visor[0], "EditarSaldo|M|select * from saldo order by clienteconta|01/01/2020 até " +
                           QDate::currentDate().toString("dd/MM/yyyy"));
  // ALFA pays 500 and ends at -500, BETA receives it and ends at 500, and LIMITE has no movement
  // but 300 to draw on. The total is -500 + 500 + 300 = 300 with limits and 0 without. Its ZZ name
  // sorts it last, and VELHA must not appear despite its archived receipt.
  EXPECT_EQ(T("select group_concat(concat_ws('|',clienteconta,entrada*1e0,saida*1e0,saldorealizado*1e0,saldofuturocomlimite*1e0) "
              "order by clienteconta) from saldo"),
            "ALFA|0|-500|-500|-500,BETA|500|0|500|500,LIMITE|0|0|0|300,ZZ ( Total ) ZZ|500|-500|0|300");
}

TEST_F(ContasBancariasTela, ExtratoComSaldoCorrente) {
  Conta("CX", "S", 150);
  // Before the period: 1000 in (reconciled), 200 out (not reconciled).
  Titulo("CX", "4", 1000, 1000, "2026-02-10", "2026-02-10", "SIM");
  // Left unreconciled so that the previous balance depends on the option: 800 counting everything,
  // 1000 counting only reconciled titles.
  Titulo("CX", "3", 200, 200, "2026-02-20", "2026-02-20");
  // In March.
  Titulo("CX", "4", 300, 300, "2026-03-05", "2026-03-05", "SIM", "NORMAL", "010");
  // Inserted after a later title, so the statement has to sort by date to come out right.
  Titulo("CX", "3", 50, 50, "2026-03-02", "2026-03-02", "NÃO", "NORMAL", "002");
  Titulo("CX", "8", 70, 70, "2026-03-06", "2026-03-06");                         // moves nothing
  Titulo("CX", "6", 25, 25, "2026-03-10", "2026-03-10");
  Titulo("CX", "3", 999, 999, "2026-03-07", "2026-03-07", "NÃO", "DISTRIBUIDO");  // left out
  Titulo("OUTRA", "4", 5000, 5000, "2026-03-03", "2026-03-03");
  Titulo("CX", "2", 400, 0, "", "2026-03-15");  // open, "Futuro" only
  Titulo("CX", "1", 60, 0, "", "2026-03-20");
  Titulo("CX", "1", 80, 0, "", "2026-04-10");  // after the period

  QStringList titulos;
  // The titles are copied while the report is being shown. Each new statement overwrites the list,
  // so the checks below see the latest one.
  RelatorioMostrado() = [&titulos](TRelatorio&) {
    titulos = {Generico01->TituloPrincipal->text(), Generico01->TituloSecundario->text(),
               Generico01->TituloTerciario->text()};
  };
  ASSERT_TRUE(EntradaGeraExtrato({}));
  TExtratoBancario* e = JanelaAberta<TExtratoBancario>();
  ASSERT_TRUE(e);
  CabeNaTela(e);
  EXPECT_EQ(Focado(e), "ComboConta");
  Teclas(e, "");
  // Enter on an empty account moves on without complaint; the check comes when the statement is
  // made.
  EXPECT_FALSE(e->GerarExtrato());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Informe a Conta para Extrato !!!"));
  TFormProceda::FocaControle(e->ComboConta);
  Teclas(e, "CX");
  e->Realizado->click();
  // With the option off, unreconciled titles also count in the previous balance.
  e->CkSaldoConciliado->setChecked(false);
  TFormProceda::FocaControle(e->Inicio);
  // Only digits are typed; the period in the third title shows them as 01/03/2026.
  Teclas(e, "01032026");
  EXPECT_EQ(Focado(e), "Fim");
  Teclas(e, "31032026");
  const QString retrato = qEnvironmentVariable("VARNEL_RETRATO_EXTRATO");
  if (!retrato.isEmpty()) e->grab().save(retrato);
  TFormProceda::FocaControle(e->SigaExtrato);
  Tecla(e, Qt::Key_Space, " ");

  ASSERT_EQ(titulos.size(), 3);
  EXPECT_EQ(titulos[0], "Extrato Bancário Realizado");
  EXPECT_EQ(titulos[1], "Conta:CX  Número:12345-6  Banco:BANCO TESTE  Agência:0001");
  // The previous balance is dated one day before the start: 1000 received less 200 paid gives
  // 800,00. The limit is only shown and not added.
  EXPECT_EQ(titulos[2], "Período de 01/03/2026 até 31/03/2026  Limite = 150,00  Saldo em: 28/02/2026 = 800,00");
  // By hand: 800 - 50 = 750, + 300 = 1050, kind 8 nothing, - 25 = 1025.
  EXPECT_EQ(T("select group_concat(concat_ws('|',data,entrada*1e0,saida*1e0,saldo*1e0) order by recno) from extrat"),
            "2026-03-02|0|50|750,2026-03-05|300|0|1050,2026-03-06|0|0|1050,2026-03-10|0|25|1025");
  EXPECT_DOUBLE_EQ(e->SaldoFinal, 1025);
  // The payment form is appended to the stored history in brackets.
  EXPECT_EQ(T("select historico from extrat where recno=1"), "Titulo 3 [Forma=DINHEIRO]");

  // "Futuro": the open titles at their due dates; reconciled previous balance.
  // A history with quotes, a backslash and accents reaches the line as typed.
  Rede("update recpag set historico='Tarifa d\\'Ávila \"C\\\\D\"' where tipo='6'");
  e->Futuro->click();
  // Open titles have no payment date, so the caption changes to the due date.
  EXPECT_EQ(e->GrupoData->title(), " Data do Vencimento ");
  e->CkSaldoConciliado->setChecked(true);
  ASSERT_TRUE(e->GerarExtrato());
  // Now only the reconciled 1000 counts; the unreconciled 200 paid in February is left out.
  EXPECT_TRUE(titulos[2].endsWith("Saldo em: 28/02/2026 = 1.000,00")) << titulos[2].toStdString();
  // From 1000: -50 = 950, +300 = 1250, kind 8 nothing, -25 = 1225, then the open titles +400 =
  // 1625 and -60 = 1565. The title due on 10 April falls outside the period.
  EXPECT_EQ(T("select group_concat(concat_ws('|',data,entrada*1e0,saida*1e0,saldo*1e0) order by recno) from extrat"),
            "2026-03-02|0|50|950,2026-03-05|300|0|1250,2026-03-06|0|0|1250,2026-03-10|0|25|1225,"
            "2026-03-15|400|0|1625,2026-03-20|0|60|1565");
  // C++ and then SQL each take off one level of escapes, so the stored history has one apostrophe
  // and one backslash. The fourth line is the kind 6 title, the last paid one by date.
  EXPECT_EQ(T("select historico from extrat where recno=4"), "Tarifa d'Ávila \"C\\D\" [Forma=DINHEIRO]");

  // "Conciliado" by cheque number: only the reconciled receipt.
  e->Conciliado->click();
  e->Cheque->click();
  // The reconciled previous balance of 1000 plus the receipt of 300 under cheque 010 gives 1300.
  ASSERT_TRUE(e->GerarExtrato());
  EXPECT_EQ(T("select group_concat(concat_ws('|',numerodocumento,saldo*1e0) order by recno) from extrat"), "010|1300");
  EXPECT_DOUBLE_EQ(e->SaldoFinal, 1300);
  // A period without lines ends at its previous balance.
  e->Inicio->setText(QStringLiteral("01/05/2026"));
  e->Fim->setText(QStringLiteral("31/05/2026"));
  ASSERT_TRUE(e->GerarExtrato());
  EXPECT_EQ(T("select count(*) from extrat"), "0");
  // The previous balance carries over both reconciled receipts, 1000 + 300. The unreconciled
  // payments and the open titles of March and April do not count in it.
  EXPECT_TRUE(titulos[2].endsWith("Saldo em: 30/04/2026 = 1.300,00")) << titulos[2].toStdString();
  EXPECT_DOUBLE_EQ(e->SaldoFinal, 1300);
}

// A transfer is one write: when the deposit row cannot be written, the
// withdrawal is not left behind and the user is told.
TEST_F(ContasBancariasTela, TransferenciaQueFalhaNaoDeixaMeiaGravacao) {
  Conta("ALFA", "S");
  Conta("BETA", "S");
  // The trigger refuses only kind 4, the deposit. A withdrawal of kind 3 would pass, so one left
  // behind would show as a count of 1.
  Rede("create trigger recusa_deposito before insert on recpag for each row "
       "begin if new.tipo='4' then signal sqlstate '45000' set message_text='deposito recusado'; end if; end");
  ASSERT_TRUE(EntradaDoc({}));
  TFrmCprDoc* doc = JanelaAberta<TFrmCprDoc>();
  ASSERT_TRUE(doc);
  doc->ContaDeposito->setCurrentText("BETA");
  doc->ValorTransferencia->setText("80,00");
  EXPECT_TRUE(doc->SigaDocClick().isEmpty());
  EXPECT_TRUE(Roteiro.Mostrou("a transferência não foi gravada")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from recpag"), "0");
  // The window stays open after the failure, with the transfer still in it to be tried again.
  EXPECT_TRUE(doc->isVisible());
}

// A sum the rebuild cannot read is reported; no balance is shown.
TEST_F(ContasBancariasTela, SaldoQueNaoSomaNaoMostraZero) {
  Conta("ALFA", "S", 100);
  // With the table renamed the read fails with an error, which is not the same as an empty ledger:
  // that would truly sum to zero.
  Rede("rename table recpag to recpag_fora");
  ASSERT_TRUE(EntradaDadosEntradaSaldo({}));
  TFrmCprSaldo* saldo = JanelaAberta<TFrmCprSaldo>();
  ASSERT_TRUE(saldo);
  EXPECT_FALSE(saldo->SigaSaldoClick());
  EXPECT_TRUE(Roteiro.Mostrou("os saldos não foram calculados")) << Roteiro.Textos().toStdString();
  // The viewer was not called, so no half-made balance reached the user.
  EXPECT_TRUE(m_visor.isEmpty());
  // A wrong date stops before anything is computed.
  saldo->FimSaldo->setText("32/01/2026");
  // The ledger table is still renamed here, so the date message can only appear if the date is
  // checked before the sums are read.
  EXPECT_FALSE(saldo->SigaSaldoClick());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, a data fim do saldo está incorreta !!!"));
}

// The statement the server writes straight from the ledger holds the same
// lines as the one made here and sent back: texts cut and histories
// simplified (tabs, line breaks, no-break spaces, runs of blanks, blanks at
// the ends), long histories and long payment forms, nulls, kinds that move
// nothing, equal dates and cheque numbers in mixed case, in both orders and
// all three kinds.
TEST_F(ContasBancariasTela, ExtratoNoServidorIgualAoMontadoAqui) {
  const QString longo = QString(80, QLatin1Char('h'));
  // The members hold pieces of SQL, quotes included, so a row can pass null or an expression as
  // easily as a text. The double backslashes leave escapes such as \t for the server to turn into
  // the real character.
  const struct {
    const char *tipo, *previsto, *real, *pagamento, *vencimento, *conciliado, *cheque, *historico, *forma, *empresa;
  } titulos[] = {
      {"4", "300", "300.25", "'2026-03-05'", "'2026-03-05'", "'SIM'", "'b10'", "'  Dep\\tvia\\n\\nTED  '", "'TED'",
       "'EMPRESA COM NOME MUITO LONGO'"},
      {"3", "50", "49.99", "'2026-03-02'", "'2026-03-01'", "'NÃO'", "'A2'", "concat('Tarifa',char(160),' x')",
       "'DINHEIRO'", "'MATRIZ'"},
      {"6", "25", "25", "'2026-03-05'", "'2026-03-05'", "'SIM'", "'á1'", "null", "null", "null"},
      {"8", "70", "70", "'2026-03-05'", "'2026-03-05'", "'SIM'", "'Á0'", "'Nada  de  mais'", "'TED'", "'MATRIZ'"},
      {"5", "10", "10.10", "'2026-03-04'", "'2026-03-04'", "'CONCILIADO'", "null", ":longo", "'TED'", "'MATRIZ'"},
      {"3", "5", "5", "'2026-03-04'", "'2026-03-04'", "'SIM'", "'d'", "'Curto'", ":longo", "'MATRIZ'"},
      {"2", "400", "0", "null", "'2026-03-15'", "'NÃO'", "'B10'", "'Aberto'", "'TED'", "'MATRIZ'"},
      {"1", "60.05", "0", "null", "'2026-03-02'", "'NÃO'", "'a2'", "' Aberto'", "'TED'", "'MATRIZ'"},
      {"4", "1", "1", "'2026-03-31'", "'2026-03-31'", "'SIM'", "'c'", "' \\r\\n '", "'TED'", "'MATRIZ'"},
  };
  // The first arg call fills %1 to %9 and the next %10. The :longo mark is replaced last, so the
  // 80 letters serve both as a history and as a payment form.
  for (const auto& t : titulos)
    Rede(QStringLiteral("insert into recpag (clienteconta,tipo,valorprevisto,valorreal,datapagamento,datavencimento,"
                        "conciliado,numerodocumento,historico,formapagamento,empresa,tipolancamento,custoprincipal) values "
                        "('CX','%1',%2,%3,%4,%5,%6,%7,%8,%9,%10,'NORMAL','CUSTO PRINCIPAL DE QUARENTA LETRAS')")
             .arg(QLatin1String(t.tipo), QLatin1String(t.previsto), QLatin1String(t.real), QLatin1String(t.pagamento),
                  QLatin1String(t.vencimento), QString::fromUtf8(t.conciliado), QString::fromUtf8(t.cheque),
                  QString::fromUtf8(t.historico), QLatin1String(t.forma))
             .arg(QLatin1String(t.empresa))
             .replace(QStringLiteral(":longo"), QLatin1Char('\'') + longo + QLatin1Char('\'')));
  TContasBancariasDados dados(Proceda->VarnelRede, Proceda->Tmp);
  // The whole statement becomes one string with a line per row. The history is shown in hex, so a
  // difference in blanks or encoding cannot go unnoticed, and a null date becomes a dash instead
  // of vanishing from concat_ws.
  const auto linhas = [this] {
    return T("select group_concat(concat_ws('|',recno,empresa,coalesce(data,'-'),custoprincipal,custosecundario,"
             "hex(historico),numerodocumento,entrada*1e0,saida*1e0,valor*1e0,conciliado,saldo*1e0) order by recno "
             "separator '\\n') from extrat");
  };
  // Counted on the work connection's own session, which writes the lines
  // (the server's global sum can step back for a moment while another
  // test's connection closes, hiding the insert).
  const auto insercoes = [this] {
    return Proceda->ValorSql(QStringLiteral("select variable_value from information_schema.session_status where "
                                            "variable_name='Com_insert_select'"),
                             &Proceda->Tmp);
  };
  using RegrasContaBancaria::TipoExtrato;
  // Three kinds in two orders give six comparisons, each building the statement twice.
  for (const TipoExtrato tipo : {TipoExtrato::Realizado, TipoExtrato::Conciliado, TipoExtrato::Futuro})
    for (const bool porCheque : {false, true}) {
      // The number identifies a failing round: half of it is the kind, and a remainder of 1 means
      // ordered by cheque number.
      SCOPED_TRACE(int(tipo) * 2 + porCheque);
      TContasBancariasDados::TPedidoExtrato pedido;
      pedido.Conta = QStringLiteral("CX");
      pedido.Tipo = tipo;
      pedido.Inicio = QDate(2026, 3, 1);
      pedido.Fim = QDate(2026, 3, 31);
      pedido.PorCheque = porCheque;
      // An uneven starting balance, so cents are carried through the running sums.
      pedido.SaldoAnterior = 800.5;
      pedido.NoServidor = false;
      const auto aqui = dados.MontarExtrato(pedido);
      // Read before the second run, because both ways write to the same table and the next
      // statement replaces these lines.
      const std::string esperadas = linhas();
      pedido.NoServidor = true;
      // Taken after the local run, so only what the server run does can change the counter.
      const QString antes = insercoes();
      const auto servidor = dados.MontarExtrato(pedido);
      EXPECT_NE(insercoes(), antes);  // written by the server itself
      EXPECT_EQ(linhas(), esperadas);
      // The returned values are compared as well as the lines, since a caller may use them without
      // reading the table.
      EXPECT_EQ(servidor, aqui);
    }
  // The history is simplified and keeps its whole payment form.
  EXPECT_EQ(T("select historico from extrat where numerodocumento='b10'"), "Dep via TED [Forma=TED]");
  // The only row without a cheque number has the history of 80 letters. The blank and
  // "[Forma=TED]" take 12 characters, so the history is cut to 58 to make 70. The table still
  // holds the last round, open titles by cheque number.
  EXPECT_EQ(T("select char_length(historico) from extrat where numerodocumento=''"), "70");
  // The binary comparison tells Á0 from spellings that differ only in case or accent; a2 below
  // likewise must not find the row stored as A2.
  EXPECT_EQ(T("select historico from extrat where binary numerodocumento='Á0'"), "Nada de mais [Forma=TED]");
  EXPECT_EQ(T("select historico from extrat where binary numerodocumento='a2'"), "Aberto [Forma=TED]");
}

}  // namespace
