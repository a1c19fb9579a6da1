// The ledger's finishing commands on the private server: reconciling and
// realising, differences, the batch settlement window, the cheque form with
// its printed cheque, and the settlement of marked titles by one cheque.
#include "support/teste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QTextEdit>

#include "finance/cpr_arquivos.h"
#include "finance/dados/baixas_dados.h"
#include "finance/dados/contas_dados.h"
#include "finance/dados/titulos_dados.h"
#include "finance/telas/baixa_multipla.h"
#include "finance/telas/cpr_baixa_unica.h"
#include "finance/telas/cpr_cheque.h"
#include "platform/impressora_desenho.h"
#include "platform/sonda_banco.h"
#include "printing/cheque_impressao.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

namespace {

// Drives settlement of ledger titles through the form object m, the batch and cheque windows and
// the data class beneath them, then reads the rows back with SQL. The fixture creates the tables
// and a few seed names; Titulo inserts one row and returns its record number, which Campos later
// turns into a single string to compare. Answers to questions are queued in Roteiro before the
// call that asks, and the texts shown are looked up there afterwards. Work tables such as the
// marks and the boleto rows are reached through Proceda->Tmp, the ledger through
// Proceda->VarnelRede. Seeds, working date and user name set in SetUp recur in the expected
// strings, so a change there reaches the tests.
class BaixasFinanceiro : public TesteComBanco {
protected:
  // The base set-up and Conectar come first because the table creation and the inserts below
  // already need the server.
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    m_generico = std::make_unique<TGenericoDb>();
    TGenericoDb& db = *m_generico;
    // A list of member-function pointers lets one loop run the creators on the same object; a
    // table needed by a new test is added here if the schema class can create it.
    for (auto cria : {&TGenericoDb::CriaRecPag, &TGenericoDb::CriaContador, &TGenericoDb::CriaConta,
                      &TGenericoDb::CriaCliente, &TGenericoDb::CriaTmpMarca, &TGenericoDb::CriaBanco,
                      &TGenericoDb::CriaTmpRecPagTp, &TGenericoDb::CriaConfigIntegrax, &TGenericoDb::CriaConfigGeral})
      (db.*cria)(nullptr);
    // These tables are made by hand with only the columns listed, so a query that reads another
    // column of them needs it added here.
    for (const char* t : {"formapag (recno int auto_increment primary key, descricao varchar(30), administracao double)",
                          "vendedor (nome varchar(60), empresa varchar(15), demissao varchar(10))",
                          "fornec (fantasia varchar(60), empresa varchar(15))", "indica (indicacao varchar(60))",
                          "atividad (atividade varchar(40))", "ccustos (descricao varchar(40), tipox varchar(1))",
                          "ccustop (descricao varchar(40), ativo varchar(1), tipox varchar(1))"})
      Rede(QStringLiteral("create table if not exists ") + QString::fromLatin1(t));
    // DINHEIRO, CAIXA and JOAO are the names Titulo writes into its rows; renaming a seed means
    // renaming it there too.
    Rede("insert into formapag (descricao) values ('DINHEIRO')");
    Rede("insert into fornec (fantasia) values ('FORNEC A')");
    Rede("insert ignore into conta (clienteconta) values ('CAIXA')");
    // Done as an update so that the bank name is set whether the insert above added the account or
    // was ignored as a duplicate. The cheque test adds a bank row under this same name.
    Rede("update conta set nomebanco='BANCO TESTE' where clienteconta='CAIXA'");
    Rede("insert into cliente (fantasia) values ('JOAO')");
    // ANA comes back in the expected messages and in the operator column of settled rows.
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    Proceda->MultiEmpresa.Text = QStringLiteral("N");
    // The working date is today, which lets the settlement dates be compared with Hoje().
    Proceda->DataDisplay.Text = QDate::currentDate().toString("dd/MM/yyyy");
    m.Tela.GradeHabilitada = false;
  }
  void TearDown() override {
    // Released before the base teardown, the reverse of the order in SetUp.
    m_generico.reset();
    TesteComBanco::TearDown();
  }
  void Rede(const QString& sql) { Sql(sql, Nome()); }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  QString Hoje() const { return QDate::currentDate().toString("yyyy-MM-dd"); }
  // A stored title: kind, expected and paid amounts, days to its due date.
  qint64 Titulo(const char* tipo, double previsto, double pago = 0, int dias = 0, const char* cliente = "JOAO") {
    // A positive paid amount gives a payment date three days ago, otherwise the date is null. That
    // gap shows later whether a command moved the date of a paid title to today. The counter
    // numbers the documents DC-1, DC-2 and so on within one test, and negative days make a title
    // overdue.
    Rede(QStringLiteral("insert into recpag (Tipo,ValorPrevisto,ValorReal,DataPagamento,Cliente,ClienteConta,"
                        "FormaPagamento,Documento,DataDocumento,DataVencimento,Conciliado,Empresa,TipoLancamento,"
                        "NumeroDocumento) values ('%1',%2,%3,%4,'%5','CAIXA','DINHEIRO','DC-%6',curdate(),"
                        "curdate()+interval %7 day,'NÃO','MATRIZ','NORMAL','')")
             .arg(QString::fromLatin1(tipo))
             .arg(previsto)
             .arg(pago)
             .arg(pago > 0 ? QStringLiteral("curdate()-interval 3 day") : QStringLiteral("null"))
             .arg(QString::fromLatin1(cliente))
             .arg(++m_documentos)
             .arg(dias));
    // The highest record number is the row just inserted, as long as nothing else writes to the
    // table in between.
    return V("select max(recno) from recpag").toLongLong();
  }
  // The columns are SQL expressions, so comparisons such as valorreal=valorprevisto come back as 1
  // or 0. Multiplying by 1e0 turns a decimal into a floating number and drops its trailing zeros:
  // 112.5000 reads 112.5. concat_ws skips nulls together with their separator, so a null column
  // shortens the string instead of leaving a gap.
  std::string Campos(qint64 recno, const char* colunas) {
    return V(QStringLiteral("select concat_ws('|',%1) from recpag where recno=%2").arg(QString::fromLatin1(colunas)).arg(recno))
        .toStdString();
  }

  std::unique_ptr<TGenericoDb> m_generico;
  TCprArquivos m;
  int m_documentos = 0;
};

TEST_F(BaixasFinanceiro, ConciliaRealizaEEditaTituloSemConciliado) {
  m.Tela.TipoConta = QStringLiteral("2");
  // An open title: settled at the working date for its expected amount,
  // reconciled, no question about a difference.
  const qint64 aberto = Titulo("2", 150);
  ASSERT_TRUE(m.Conciliar(aberto)) << Roteiro.Textos().toStdString();
  // Reconciling an open title also settles it: kind 2 becomes 4, the 150 expected becomes the
  // amount paid and the date is today.
  EXPECT_EQ(Campos(aberto, "datapagamento,valorreal*1e0,conciliado,tipo"), (Hoje() + "|150|SIM|4").toStdString());
  // Paid apart from its expected amount: reconciled as it stands, nothing asked.
  const qint64 diferente = Titulo("4", 100, 120);
  ASSERT_TRUE(m.Conciliar(diferente));
  // The 120 paid against 100 expected stays; neither amount is brought into line with the other.
  EXPECT_EQ(Campos(diferente, "valorreal*1e0,conciliado"), "120|SIM");
  // Covers both calls above, since messages stay in Roteiro until it is cleared.
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  // "Realizado" on a paid title leaves it as it was.
  const qint64 pago = Titulo("4", 80, 80);
  // Read before the command and compared with itself after it. The stored date is three days old,
  // so a Realizar that settled again would show as today's date.
  const std::string antes = Campos(pago, "datapagamento,valorreal*1e0");
  ASSERT_TRUE(m.Realizar(pago));
  EXPECT_EQ(Campos(pago, "datapagamento,valorreal*1e0"), antes);
  const qint64 realizar = Titulo("2", 60);
  ASSERT_TRUE(m.Realizar(realizar));
  EXPECT_EQ(Campos(realizar, "datapagamento,valorreal*1e0,tipo"), (Hoje() + "|60|4").toStdString());

  // An older row with no reconcile value is edited by a user without the
  // reconcile right like one with an empty value.
  const qint64 antigo = Titulo("2", 40);
  // Titulo writes NÃO in this column, so the null has to be put there afterwards.
  Rede(QStringLiteral("update recpag set conciliado=null where recno=%1").arg(antigo));
  // Takes the reconcile right away before the edit begins; the save must still pass, because the
  // change concerns only the history.
  m.Tela.ConciliarAtivo = false;
  ASSERT_TRUE(m.Editar(antigo));
  ASSERT_TRUE(m.Definir("HISTORICO", "NOVO TEXTO"));
  ASSERT_TRUE(m.Gravar()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Campos(antigo, "historico"), "NOVO TEXTO");
  EXPECT_FALSE(Roteiro.Mostrou("direito a conciliar"));
}

// Follows a difference to its two destinations: 112.50 paid on 100 goes to a received pair, and 90
// paid on 100 leaves an open row. Both go through Editar, Definir and LancarDiferenca, and the
// same choice object is reused with its cost names kept.
TEST_F(BaixasFinanceiro, DiferencaParaRecebidoEAReceber) {
  m.Tela.TipoConta = QStringLiteral("2");
  m.Tela.GradeHabilitada = true;
  const qint64 t = Titulo("2", 100);
  ASSERT_TRUE(m.Editar(t));
  ASSERT_TRUE(m.Definir("DATAPAGAMENTO", QDate::currentDate().toString("dd/MM/yyyy")));
  ASSERT_TRUE(m.Definir("VALORREAL", "112,50"));
  // The save asks; "SIM" opens the panel and the save waits for it.
  Roteiro.Responder("SIM");
  // False even though the answer was "SIM": the save is only on hold, and LancarDiferenca below
  // completes it.
  EXPECT_FALSE(m.Gravar());
  EXPECT_TRUE(m.Tela.DiferencaAberta);
  RegrasBaixa::TEscolhaDiferenca e;
  e.Destino = RegrasBaixa::DestinoDiferenca::Recebido;
  e.Principal = QStringLiteral("JUROS");
  e.Secundario = QStringLiteral("RECEITA FINANCEIRA");
  ASSERT_TRUE(m.LancarDiferenca(e)) << Roteiro.Textos().toStdString();
  // The original title keeps the full 112.50 and becomes the DISTRIBUIDOR of the pair checked
  // next.
  EXPECT_EQ(Campos(t, "tipo,tipolancamento,anexado,valorreal*1e0"), "4|DISTRIBUIDOR|D|112.5");
  // One string checks three things: two rows, a total of 112.50, and the lowest and highest kind
  // side by side. "44" means that both rows are of kind 4. The sum is not multiplied by 1e0, so it
  // keeps its four decimals.
  EXPECT_EQ(V("select concat(count(*),'|',sum(valorreal),'|',min(tipo),max(tipo)) from recpag where "
              "tipolancamento='DISTRIBUIDO'"),
            "2|112.5000|44");
  EXPECT_EQ(m.Tela.DfDiferenca, "12,50");

  // To "A Receber": one open row with the difference document.
  const qint64 u = Titulo("2", 100);
  // This time Gravar is not called first; the difference is posted straight from the edited
  // fields.
  ASSERT_TRUE(m.Editar(u));
  ASSERT_TRUE(m.Definir("DATAPAGAMENTO", QDate::currentDate().toString("dd/MM/yyyy")));
  ASSERT_TRUE(m.Definir("VALORREAL", "90"));
  e.Destino = RegrasBaixa::DestinoDiferenca::AReceber;
  // The due date of an open destination is required.
  EXPECT_FALSE(m.LancarDiferenca(e));
  EXPECT_EQ(m.Tela.Foco, "DfDataVencimento");
  // The refused call leaves the edit as it was, so filling in the date and calling again is
  // enough.
  e.Vencimento = QDate::currentDate().addDays(30);
  ASSERT_TRUE(m.LancarDiferenca(e)) << Roteiro.Textos().toStdString();
  const QString documento = V(QStringLiteral("select documento from recpag where recno=%1").arg(u));
  // The open row carries the title's document plus "-D". This is the second title of the test, so
  // DC-2 gives DC-2-D, with 100 - 90 = 10 expected, kind 2 and nothing paid. The coalesce lets a
  // null paid amount count as zero.
  EXPECT_EQ(V(QStringLiteral("select concat_ws('|',count(*),max(tipo),max(valorprevisto)*1e0,max(datavencimento),"
                             "max(coalesce(valorreal,0))*1e0) from recpag where documento='%1-D'")
                  .arg(documento)),
            QStringLiteral("1|2|10|%1|0").arg(QDate::currentDate().addDays(30).toString("yyyy-MM-dd")));
  EXPECT_EQ(Campos(u, "tipo,anexado,valorreal*1e0"), "4|D|90");
}

TEST_F(BaixasFinanceiro, BaixaMultiplaPorFiltro) {
  // Two titles match the filter of kind 2 due within five days of today. The others each miss it
  // for one reason: another kind, already paid, or due in 40 days. The kind 5 title waits for the
  // last part of the test.
  const qint64 a = Titulo("2", 100, 0, -2);
  const qint64 b = Titulo("2", 55.5, 0, 1);
  const qint64 perdido = Titulo("8", 70, 0, 0);
  const qint64 pago = Titulo("2", 30, 30, 0);
  const qint64 fora = Titulo("2", 20, 0, 40);
  const qint64 comissao = Titulo("5", 12, 0, 0, "VENDEDOR A");
  const QString inicio = QDate::currentDate().addDays(-5).toString("dd/MM/yyyy");
  const QString fim = QDate::currentDate().addDays(5).toString("dd/MM/yyyy");
  const auto janela = [&](const char* tipo) {
    // A QPointer turns null when its window is destroyed, which is how the test learns whether a
    // click closed the window.
    QPointer<TBaixaMultipla> w = new TBaixaMultipla;
    w->PrepararTipo(QString::fromLatin1(tipo));
    w->InicioMultiVencimento->setText(inicio);
    w->FimMultiVencimento->setText(fim);
    return w;
  };
  // A blank due date is refused.
  QPointer<TBaixaMultipla> w = janela("2");
  // With the variable set, a picture of the window is saved to that path; otherwise nothing
  // happens here.
  if (const QString retrato = qEnvironmentVariable("VARNEL_RETRATO_BAIXA"); !retrato.isEmpty()) {
    w->resize(w->sizeHint());
    w->grab().save(retrato);
  }
  w->InicioMultiVencimento->clear();
  w->SigaMultiBaixaClick();
  EXPECT_TRUE(Roteiro.Mostrou("a Data do Vencimento não pode Ficar em Branco"));
  // Nothing selected: told, the window and its filter stay.
  w->InicioMultiVencimento->setText(inicio);
  w->MultiDocumento->setText(QStringLiteral("NAO-EXISTE"));
  w->SigaMultiBaixaClick();
  // A widget released with deleteLater dies only when its deferred-delete event is handled, and no
  // event loop runs here. Delivering those events by hand makes the next check meaningful: a
  // window that had asked to close would now be gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(w);
  EXPECT_TRUE(Roteiro.Mostrou("Nenhum Lançamento atendeu aos seus Parametros ANA"));
  EXPECT_EQ(w->MultiDocumento->text(), "NAO-EXISTE");
  // Blank settlement date: each on its own due date, paid = expected.
  w->MultiDocumento->clear();
  // Ticked so that the settled titles also come out reconciled, the SIM in the rows below.
  w->CkBaixaConciliada->setChecked(true);
  w->SigaMultiBaixaClick();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(w);
  EXPECT_TRUE(Roteiro.Mostrou("Foram Baixados ( 2 ) Lançamentos, ANA !!!")) << Roteiro.Textos().toStdString();
  // Comparing the columns with each other fits both titles: the first is paid two days ago and the
  // second tomorrow, each at its own amount.
  for (qint64 r : {a, b})
    EXPECT_EQ(Campos(r, "tipo,datapagamento=datavencimento,valorreal=valorprevisto,conciliado,operador"), "4|1|1|SIM|ANA");
  for (qint64 r : {perdido, pago, fora}) EXPECT_NE(Campos(r, "tipo,operador"), "4|ANA") << r;
  EXPECT_EQ(Campos(perdido, "tipo"), "8");
  // The log table is named after the month, as in lg032026 for March 2026, so the name is built
  // from today's date.
  EXPECT_TRUE(V("select count(*) from lg" + QDate::currentDate().toString("MMyyyy") +
                " where operacao='Baixa Multipla'")
                  .toInt() > 0);
  // Esc on the report page asks, as from a field, and "SIM" closes.
  w = janela("2");
  // Shown because the loop below judges the answer by isVisible, which is false for a window that
  // was never shown.
  w->show();
  w->Paginas->setCurrentIndex(2);
  w->MeBaixaMultipla->setFocus();
  // "NAO" has to come first, since "SIM" closes the window. Roteiro is cleared in each round so
  // that the question of the first cannot satisfy the second.
  for (const char* resposta : {"NAO", "SIM"}) {
    Roteiro.Limpar();
    Roteiro.Responder(QString::fromLatin1(resposta));
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent straight to the report text, so the key passes through that control instead of an input
    // field.
    QCoreApplication::sendEvent(w->MeBaixaMultipla, &esc);
    EXPECT_TRUE(Roteiro.Mostrou(", deseja sair da baixa multipla ?")) << resposta;
    EXPECT_EQ(w->isVisible(), QByteArray(resposta) == "NAO") << resposta;
  }
  // Should the window already be destroyed, data() gives null and the delete does nothing.
  delete w.data();
  // Commissions to pay are settled as paid commissions.
  w = janela("5");
  w->SigaMultiBaixaClick();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Campos(comissao, "tipo,valorreal*1e0"), "6|12");
}

// However many titles a batch settles, it sends the same statements: the
// selection read, one settling statement by their record numbers, in one
// transaction; a title settled meanwhile is left alone and not counted, and
// the boleto rows of the titles go in one statement with their customers
// read once.
TEST_F(BaixasFinanceiro, BaixaMultiplaEmPoucosComandos) {
  // The sequence table of MariaDB yields 300 rows in one statement: LT-1 with 11 expected up to
  // LT-300 with 310, all due today.
  Rede("insert into recpag (Tipo,ValorPrevisto,ValorReal,Cliente,Documento,DataVencimento) select '2',10+seq,0,"
       "'JOAO',concat('LT-',seq),curdate() from seq_1_to_300");
  Rede("insert into cliente (fantasia,nome,cgc) values ('MARIA','MARIA LTDA','12345678000190')");
  // Two titles share a second customer, so the boleto rows below need more than one customer from
  // their single read.
  Rede("update recpag set cliente='MARIA' where documento in ('LT-1','LT-2')");
  RegrasBaixa::TFiltroBaixa filtro;
  filtro.Tipo = QStringLiteral("2");
  filtro.VencimentoInicio = filtro.VencimentoFim = QDate::currentDate();
  // Another station settles one between the selection and the settlement.
  m_generico->CriaTmpBoleto();
  // A separate connection with the same settings, so its update stands outside the batch's
  // transaction.
  TConexao estacao;
  estacao.CopiarDe(Proceda->VarnelRede);
  int daEscrita = 0;
  SondaDoBanco().AoEnviar = [&](const TConexao& c, const QByteArray& sql) {
    // Only the ledger connection is counted. The update sent from inside this callback goes
    // through the other connection and returns here without disturbing the count.
    if (&c != &Proceda->VarnelRede) return;
    // The third statement is the settlement, after begin and the selection. LT-7 is therefore paid
    // when it has already been selected but not yet settled.
    if (++daEscrita == 3)
      estacao.Executar(QStringLiteral("update recpag set valorreal=valorprevisto,tipo='4' where documento='LT-7'"));
    // Holds the position both ways: the third statement must be the update, and no other may be
    // one.
    EXPECT_EQ(daEscrita == 3, sql.startsWith("update recpag")) << sql.left(60).toStdString();
  };
  const auto r = TBaixasDados(Proceda->VarnelRede, Proceda->Tmp)
                     .BaixarPorFiltro(filtro, RegrasBaixa::TCompletarBaixa{}, "ANA", QDateTime::currentDateTime());
  // Cleared at once, because the callback refers to local variables and would go on counting the
  // statements below.
  SondaDoBanco().AoEnviar = nullptr;
  EXPECT_EQ(daEscrita, 4);  // begin, the selection, the settlement, commit
  // 300 selected less LT-7. The result must follow the rows really changed, not the number
  // selected.
  EXPECT_EQ(r.Baixados, 299);
  EXPECT_EQ(V("select count(*) from recpag where documento like 'LT-%' and tipo='4' and operador='ANA'"), "299");
  // The dash stands for a null operator: LT-7 was settled by the other station and the batch wrote
  // nothing on it.
  EXPECT_EQ(V("select concat_ws('|',tipo,coalesce(operador,'-')) from recpag where documento='LT-7'"), "4|-");

  std::vector<TTitulo> titulos;
  {
    TConsulta q(&Proceda->VarnelRede);
    q.SetSQL(QStringLiteral("select * from recpag where documento like 'LT-%' order by recno"));
    q.Open();
    for (; !q.Eof(); q.Next()) titulos.push_back(TTitulosDados::DaLinha(q));
  }
  // A leftover row that has to go: the count below is 300, and would be 301 if the old contents
  // stayed.
  Proceda->ExecutaSqlTmp(QStringLiteral("insert into boleto (documento) values ('VELHO')"));
  // Resetting the probe after the reads and the insert leaves only the statements of GravarBoletos
  // in its counter.
  SondaDoBanco() = SondaBanco{};
  EXPECT_EQ(TBaixasDados(Proceda->VarnelRede, Proceda->Tmp).GravarBoletos(titulos), 300);
  EXPECT_EQ(SondaDoBanco().Comandos, 3);  // the customers, the delete, the rows
  EXPECT_EQ(Proceda->ValorSqlSeguro(QStringLiteral("select count(*) from boleto"), &Proceda->Tmp), "300");
  EXPECT_TRUE(Proceda->ValorSqlSeguro(QStringLiteral("select complemento from boleto where documento='LT-1'"),
                                      &Proceda->Tmp)
                  .startsWith("MARIA LTDA"));
}

TEST_F(BaixasFinanceiro, ChequeImpressoNasPosicoesDoBanco) {
  // The columns go in top, left pairs while QPoint takes left first: 140,540 for the month is
  // expected as QPoint(540, 140).
  Rede("insert into banco (descricao,chequevalortop,chequevalorleft,chequeextensotop,chequeextensoleft,"
       "chequeextenso2top,chequeextenso2left,chequenominaltop,chequenominalleft,chequecidadetop,chequecidadeleft,"
       "chequediatop,chequedialeft,chequemestop,chequemesleft,chequeanotop,chequeanoleft) values "
       "('BANCO TESTE',20,600,60,100,85,40,110,60,140,360,140,480,140,540,140,700)");
  auto* f = new TFrmCprCheque;
  f->Preencher("CAIXA", "30/09/2000", 150.20, "FORNEC A", "DC-1", "123456", "", "", "PAGAMENTO");
  EXPECT_EQ(f->ValorCheque->text(), "* 150,20 *");
  EXPECT_TRUE(f->ValorExtenso1->toPlainText().endsWith(")x.x.x.x.x.x.x.x.x.x.x.x.x.x."));
  // The form holds the date as one text with wide gaps; on the printed cheque it is split into
  // three labels, each with its own position.
  EXPECT_EQ(f->DataCheque->text(), "30" + QString(22, ' ') + "Setembro" + QString(13, ' ') + "2000");
  EXPECT_EQ(f->ChequeNominal->text(), "FORNEC A");
  f->CkChequeNominal->click();
  EXPECT_TRUE(f->ChequeNominal->text().isEmpty());
  // The second click ticks the box again before the cheque is printed.
  f->CkChequeNominal->click();
  f->resize(f->sizeHint());
  const QString retrato = qEnvironmentVariable("VARNEL_RETRATO");
  if (!retrato.isEmpty()) f->grab().save(retrato);
  f->SigaImprimirChequeClick();
  ASSERT_TRUE(f->Impresso) << Roteiro.Textos().toStdString();
  TChequeImpressao* c = f->Impressao();
  ASSERT_TRUE(c);
  EXPECT_EQ(c->Valor->text(), "* 150,20 *");
  EXPECT_EQ(c->Dia->text(), "30");
  EXPECT_EQ(c->Mes->text(), "Setembro");
  EXPECT_EQ(c->Ano->text(), "2000");
  EXPECT_EQ(c->Mes->pos(), QPoint(540, 140));
  EXPECT_EQ(c->ValorExtenso2->pos(), QPoint(40, 85));
  // Words that wrap over three lines: only two reach the cheque.
  c->ValorExtenso = {QStringLiteral("( NOVECENTOS"), QStringLiteral("E OITENTA"), QStringLiteral("REAIS )x.x.")};
  // PrepararBanda copies the lines into the labels, so it must run after ValorExtenso changes. The
  // third line has no label and is dropped.
  c->PrepararBanda();
  EXPECT_EQ(c->ValorExtenso1->text(), "( NOVECENTOS");
  EXPECT_EQ(c->ValorExtenso2->text(), "E OITENTA");
  // Puts back the words of the 150.20 cheque, which the search for CENTO in the PDF depends on.
  c->ValorExtenso = f->LinhasExtenso();
  // The PDF of a file printer: every label where the bank's row put it, on
  // one scale.
  const QString pdf = Pasta() + "/cheque.pdf";
  ImpressoraDesenho().SaidaPdf(pdf);
  ASSERT_TRUE(c->Print()) << ImpressoraDesenho().UltimoErro().toStdString();
  QProcess texto;
  // pdftotext must be installed; with -bbox it writes each word with the corners of its box, in
  // points.
  texto.start("pdftotext", {"-bbox", pdf, "-"});
  ASSERT_TRUE(texto.waitForFinished(20000));
  const QString html = QString::fromUtf8(texto.readAllStandardOutput());
  // Finds a word that fills a whole element, so "30" does not match inside a longer text. A
  // missing word gives (-1, -1), which the assertion on the month catches. The inner m hides the
  // fixture's m.
  const auto posicao = [&](const QString& palavra) {
    const QRegularExpression r("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>" + QRegularExpression::escape(palavra) + "<");
    const auto m = r.match(html);
    return m.hasMatch() ? QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QPointF(-1, -1);
  };
  const QPointF mes = posicao("Setembro"), ano = posicao("2000"), dia = posicao("30"), valor = posicao("150,20");
  ASSERT_GT(mes.x(), 0) << html.left(2000).toStdString();
  // One scale from two labels; the cheque starts after its 8 mm margin.
  const double escala = (ano.x() - mes.x()) / (700 - 540);
  // Works back to where position 0 falls on the page. At 0.75 points per unit, for example, the
  // labels at 540 and 700 lie 120 points apart and 540 units take 405 points; what remains of the
  // month's x is the margin.
  const double margem = mes.x() - 540 * escala;
  // 8 mm is 8 / 25.4 inch, about 30.2 units at 96 to the inch, brought to points by the measured
  // scale.
  EXPECT_NEAR(margem, 8 / 25.4 * 96 * escala, 3);
  EXPECT_NEAR(dia.x(), margem + 480 * escala, 3);
  // The heights carry no margin term, so the band has to begin at the top of the page.
  EXPECT_NEAR(valor.y(), 20 * escala, 6);
  EXPECT_NEAR(mes.y(), 140 * escala, 6);
  EXPECT_TRUE(html.contains(">CENTO<"));
  delete f;

  // An account without a bank row is refused before anything prints.
  Rede("insert into conta (clienteconta,nomebanco) values ('OUTRA','SEM BANCO')");
  auto* g = new TFrmCprCheque;
  g->Preencher("OUTRA", "30/09/2000", 10, "", "", "1", "", "", "");
  g->SigaImprimirChequeClick();
  EXPECT_TRUE(Roteiro.Mostrou("O Banco [SEM BANCO] associado a conta [OUTRA]"));
  // The flag stays false, so a caller can tell the refusal from a printed cheque.
  EXPECT_FALSE(g->Impresso);
  delete g;
}

TEST_F(BaixasFinanceiro, UmChequeParaVariosTitulosMarcados) {
  const qint64 a = Titulo("1", 100, 0, 0, "FORNEC A");
  const qint64 b = Titulo("1", 50, 0, 0, "FORNEC A");
  // Expected 25 but paid 20: the cheque of 170 is 100 + 50 + 20, counting what was really paid on
  // this title.
  const qint64 jaPago = Titulo("3", 25, 20, 0, "FORNEC A");
  TMarcasDados marcas(Proceda->Tmp);
  for (qint64 r : {a, b, jaPago}) marcas.Marcar(r);
  const QString docs = " DC-1 DC-2 DC-3";
  auto* f = new TFrmCprBaixaUnica;
  // The list of documents starts with a blank, which separates it from "Ref:" in the history
  // below. The last argument is the condition that the window extends with the new payment.
  f->Preencher("170,00", "FORNEC A", "1", "COMPRAS", "MERCADORIAS", "DINHEIRO", "CAIXA", docs, "recno=0");
  // A payee not in the list is refused; an empty number too.
  f->ChequeFornecedor->setCurrentText("NINGUEM");
  f->SigaChequeClick();
  EXPECT_TRUE(Roteiro.Mostrou("Nome destino do cheque não encontrado !!!"));
  f->ChequeFornecedor->setCurrentText("FORNEC A");
  f->SigaChequeClick();
  EXPECT_TRUE(Roteiro.Mostrou("Número do Cheque / Cartão não pode Ficar em Branco. !!!"));
  // Still the three titles, so neither refusal wrote anything.
  EXPECT_EQ(V("select count(*) from recpag"), "3");
  f->ChequeCartao->setText("000777");
  ASSERT_TRUE(f->BaixaCheque()) << Roteiro.Textos().toStdString();
  // The payment is the newest row, hence the highest record number.
  const QString pagamento = V("select max(recno) from recpag");
  const QString documento = V("select documento from recpag where recno=" + pagamento);
  EXPECT_TRUE(documento.startsWith("DC-") && documento.endsWith("-D")) << documento.toStdString();
  EXPECT_EQ(Campos(pagamento.toLongLong(), "tipo,tipolancamento,valorreal*1e0,valorprevisto*1e0,historico,numerodocumento"),
            "3|DISTRIBUIDOR|170|170|Ref: DC-1 DC-2 DC-3|000777");
  // The settled titles point to the payment through their number field, "Ref." followed by its
  // document, while the payment itself carries the cheque number.
  for (qint64 r : {a, b})
    EXPECT_EQ(Campos(r, "tipo,tipolancamento,valorreal=valorprevisto,datapagamento,numerodocumento"),
              ("3|DISTRIBUIDO|1|" + Hoje() + "|Ref." + documento).toStdString());
  // Already paid: keeps its amount and date.
  EXPECT_EQ(Campos(jaPago, "valorreal*1e0,datapagamento<curdate(),tipolancamento"), "20|1|DISTRIBUIDO");
  // The marks are used up by the settlement, so a second one does not find the same titles again.
  EXPECT_TRUE(marcas.Lista().empty());
  // The original condition stays in front and the payment is added with "or", so a list filtered
  // by it also shows the new row.
  EXPECT_TRUE(f->Condicao().contains("or recno='" + pagamento + "'"));
  EXPECT_TRUE(f->Condicao().startsWith("recno=0"));
  delete f;
}

}  // namespace
