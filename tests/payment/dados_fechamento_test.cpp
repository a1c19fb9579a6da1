// The closings on the database: the day's consolidation (built once, rebuilt
// without doubling, supervised days kept, two terminals building it at
// once), the operator's closing, the locks of supervised rows, two
// supervisors closing one drawer, and the drawer lists with bound texts.
#include "support/teste.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <cstdio>

#include "payment/dados/fechamento_dados.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"

namespace {

// The parent test puts its databases' folder in this environment variable when it starts the
// second process. In an ordinary run it is unset, and that alone makes the child test skip itself.
const char* const kPastaConsolidacao = "VARNEL_CONSOLIDACAO_PASTA";
// Size of one batch. Both terminals work in batches of this size: the child runs one, the parent
// repeats them while the child is alive, so that the two overlap.
constexpr int kConsolidacoes = 12;

// Consolidates the day `kConsolidacoes` times; what the user would read of a
// refusal goes to `recusas`.
int Consolidar(const QDate& dia, QStringList& recusas) {
  // Counts only the runs that returned. A run ending in ErroBanco adds one text to `recusas`
  // instead and the loop goes on, so one call accounts for 12 runs between the two. Any other
  // exception leaves the function and fails the test.
  int feitas = 0;
  for (int i = 0; i < kConsolidacoes; ++i) {
    try {
      ConsolidarCaixas(dia, dia, QDateTime(dia, QTime(18, 0)));
      ++feitas;
    } catch (const ErroBanco& e) {
      recusas << e.Mensagem;
    }
  }
  return feitas;
}

// Base of the closing tests: headers go to apurado, their lines to apuradodet, and the
// consolidated day is read back from apuradomae and apuradomaedet. The helpers write the literal
// date 2024-03-01, which must stay equal to `Dia`, or the consolidation would find no rows.
class DadosFechamento : public TesteComBanco {
protected:
  void SetUp() override {
    // The base class prepares first, then comes the connection, and only then the tables are
    // created. GoogleTest calls this before each test of the fixture, so a test brings just its
    // own rows.
    TesteComBanco::SetUp();
    Conectar();
    TGenericoDb db;
    db.CriaApurado();
    db.CriaApuradoDet();
    db.CriaApuradoMae();
    db.CriaApuradoMaeDet();
    db.CriaCaixa();
  }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  // Adds a drawer's header with a system balance of 0. The consolidated balances expected below
  // therefore come from the lines, not from this column.
  void Fechamento(const char* empresa, const char* caixa, const char* operador) {
    Sql(QStringLiteral("insert into apurado (Empresa,NumeroCaixa,Operador,Data,SaldoSistema) values "
                       "('%1','%2','%3','2024-03-01',0)")
            .arg(empresa, caixa, operador),
        Nome());
  }
  // Writes only the system's side of a line. The operator's side keeps the column default until a
  // test updates it, which is what leaves a line uncounted. Withdrawals are passed with a negative
  // value.
  void Linha(const char* empresa, const char* caixa, const char* operador, const char* forma, int qtde,
             double valor) {
    // The four texts go in with a single arg call, which replaces %1 to %4 in one pass; a '%'
    // inside a text is thus not taken for a later marker. The two numbers then fill %5 and %6 in
    // order.
    Sql(QStringLiteral("insert into apuradodet (Empresa,NumeroCaixa,Operador,Data,FormaPagamento,QtdeSistema,"
                       "ValorSistema) values ('%1','%2','%3','2024-03-01','%4',%5,%6)")
            .arg(empresa, caixa, operador, forma)
            .arg(qtde)
            .arg(valor),
        Nome());
  }
  // The whole table as one text, ordered by company so that the storage order does not matter. A
  // header stored twice would appear as a repeated entry, which is how the tests notice doubling.
  QString Mae() {
    return V("select group_concat(concat_ws('|',empresa,saldosistema,apuradovalor) order by empresa separator ';') "
             "from apuradomae");
  }
  // Like Mae(), for the lines, with quantity and value per company and payment form. The order
  // puts the forms starting with '(' before DINHEIRO.
  QString LinhasMae() {
    return V("select group_concat(concat_ws('|',empresa,formapagamento,qtdesistema,valorsistema) "
             "order by empresa,formapagamento separator ';') from apuradomaedet");
  }
  const QDate Dia{2024, 3, 1};
};

TEST_F(DadosFechamento, ConsolidacaoDoDia) {
  Fechamento("MATRIZ", "01", "ANA");
  Fechamento("MATRIZ", "02", "BETO");
  Fechamento("FILIAL", "01", "CARLA");
  // A company with a header but no lines: it still gets a consolidated header of zeros, and no
  // entry among the consolidated lines.
  Fechamento("VAZIA", "01", "DORA");
  Linha("MATRIZ", "01", "ANA", "DINHEIRO", 3, 300);
  Linha("MATRIZ", "02", "BETO", "DINHEIRO", 2, 200);
  Linha("MATRIZ", "01", "ANA", "( - ) SANGRIA", 1, -150);
  Linha("MATRIZ", "02", "BETO", "( - ) RETIRADAS", 1, -50);
  Linha("FILIAL", "01", "CARLA", "DINHEIRO", 1, 40);
  const QDateTime agora(Dia, QTime(18, 0));
  ConsolidarCaixas(Dia, Dia, agora);
  const QString mae =
      "FILIAL|40.0000|0.0000;MATRIZ|300.0000|200.0000;TOTAL|340.0000|200.0000;VAZIA|0.0000|0.0000";
  // Lines of one payment form are added across drawers: MATRIZ has 3+2=5 and 300+200=500 in
  // DINHEIRO. TOTAL adds FILIAL's 1 and 40, giving 6 and 540. The headers follow: 500-150-50=300
  // as balance, and the withdrawals with the sign turned, 200.
  const QString linhas = "FILIAL|DINHEIRO|1|40.0000;MATRIZ|( - ) RETIRADAS|1|-50.0000;MATRIZ|( - ) SANGRIA|1|-150.0000;"
                         "MATRIZ|DINHEIRO|5|500.0000;TOTAL|( - ) RETIRADAS|1|-50.0000;TOTAL|( - ) SANGRIA|1|-150.0000;"
                         "TOTAL|DINHEIRO|6|540.0000";
  EXPECT_EQ(Mae(), mae);
  EXPECT_EQ(LinhasMae(), linhas);
  // A second run doubles nothing.
  ConsolidarCaixas(Dia, Dia, agora);
  EXPECT_EQ(Mae(), mae);
  EXPECT_EQ(LinhasMae(), linhas);

  // A day cannot be supervised while a line is not counted.
  EXPECT_EQ(LinhaMaeSemConferencia(Proceda->VarnelRede, "MATRIZ", Dia), "( - ) RETIRADAS");
  // FILIAL stays uncounted, since the check is made for one company. The 9 differs from the system
  // quantities in these lines, so the later sum can tell counted values from rebuilt ones.
  Sql("update apuradomaedet set valoroperadora=valorsistema, qtdeoperadora=9 where empresa in ('MATRIZ','TOTAL')",
      Nome());
  EXPECT_EQ(LinhaMaeSemConferencia(Proceda->VarnelRede, "MATRIZ", Dia), "");
  // The row numbers are read after the second consolidation, so they belong to the rows now
  // stored, whether or not a rebuild keeps the numbers.
  const qint64 matriz = V("select recno from apuradomae where empresa='MATRIZ'").toLongLong();
  const qint64 total = V("select recno from apuradomae where empresa='TOTAL'").toLongLong();
  for (qint64 r : {matriz, total})
    ASSERT_TRUE(GravarFechamento("apuradomae", r,
                                 {{"Supervisao", agora}, {"OperadorSupervisor", "GERENTE"}, {"DiferencaValor", 0.0}}));
  // Supervised: no edit, a new closing of the day changes neither row.
  EXPECT_FALSE(GravarFechamento("apuradomae", matriz, {{"SaldoOperadora", 1.0}}));
  // This test gave Supervisao only to the rows of apuradomae. A line is refused all the same, so
  // the lock of a line depends on its header.
  const qint64 linhaMatriz = V("select recno from apuradomaedet where empresa='MATRIZ' limit 1").toLongLong();
  EXPECT_FALSE(GravarLinhaFechamento("apuradomaedet", linhaMatriz, {{"ValorOperadora", 1.0}}));
  // A drawer arriving after supervision. If the day were rebuilt, MATRIZ would show 310 and TOTAL
  // 350; the comparison with the old text proves that both kept their values.
  Fechamento("MATRIZ", "03", "EVA");
  Linha("MATRIZ", "03", "EVA", "DINHEIRO", 1, 10);
  ConsolidarCaixas(Dia, Dia, agora.addSecs(60));
  EXPECT_EQ(Mae(), mae);
  // TOTAL has three lines, each counted as 9 above: 3 x 9 = 27. The operator's counts outlive the
  // new consolidation.
  EXPECT_EQ(V("select sum(qtdeoperadora) from apuradomaedet where empresa='TOTAL'"), "27");
  EXPECT_EQ(V("select operadorsupervisor from apuradomae where empresa='TOTAL'"), "GERENTE");
}

TEST_F(DadosFechamento, FechamentoDaOperadoraETrava) {
  Fechamento("MATRIZ", "01", "ANA");
  Linha("MATRIZ", "01", "ANA", "DINHEIRO", 3, 500);
  Linha("MATRIZ", "01", "ANA", "( - ) RETIRADAS", 1, -200);
  // The balance is set by hand and is not the sum of the lines (500-200=300). The header's
  // difference is thus checked apart from the differences of the lines.
  Sql("update apurado set saldosistema=-50", Nome());
  Sql("update apuradodet set valoroperadora=480 where formapagamento='DINHEIRO'", Nome());
  // The operator counts a withdrawal as a positive amount while the system stores it negative. The
  // closing has to match 200 with -200 and find no difference.
  Sql("update apuradodet set valoroperadora=200 where formapagamento<>'DINHEIRO'", Nome());
  const qint64 r = V("select recno from apurado").toLongLong();
  const QDateTime agora(Dia, QTime(19, 0));
  ASSERT_TRUE(FecharCaixaOperadora(r, 50, agora));
  // Closing the drawer also fills in each line's difference: 500-480=20 for DINHEIRO, and 0 for
  // the withdrawal once its sign is set aside.
  EXPECT_EQ(V("select group_concat(concat_ws('|',formapagamento,valordiferenca) order by formapagamento separator ';') "
              "from apuradodet"),
            "( - ) RETIRADAS|0.0000;DINHEIRO|20.0000");
  // The balance follows the same rule: -50 in the system against 50 informed gives 0. The moment
  // passed in is stored as the closing's stamp.
  EXPECT_EQ(V("select concat_ws('|',saldooperadora,diferencavalor,fechamento) from apurado"),
            "50.0000|0.0000|2024-03-01 19:00:00");
  // Once supervised, neither the header nor its lines change.
  ASSERT_TRUE(GravarFechamento("apurado", r, {{"Supervisao", agora}}));
  // The three ways of writing are tried in turn: a header field, a line, and the operator's
  // closing. Even a field without an amount, such as the note, is refused.
  EXPECT_FALSE(GravarFechamento("apurado", r, {{"Observacao", "nota"}}));
  const qint64 linha = V("select recno from apuradodet limit 1").toLongLong();
  EXPECT_FALSE(GravarLinhaFechamento("apuradodet", linha, {{"ValorOperadora", 1.0}}));
  EXPECT_FALSE(FecharCaixaOperadora(r, 10, agora));
}

TEST_F(DadosFechamento, ListasDaGaveta) {
  // One row of the drawer. In rows with a bracketed code and in the opening balance, Vendedor
  // holds the payment form that the money moved in; in plain sales it holds the seller.
  const auto caixa = [&](const char* forma, const char* vendedor, double valor, const char* operador) {
    // The apostrophe is doubled only here, because this insert is built as text. The functions
    // under test receive the plain D'AVILA in `g` and must cope with it themselves.
    Sql(QStringLiteral("insert into caixa (Empresa,FormaPagamento,Vendedor,Valor,Operador,NumeroCaixa,DataEmissao) "
                       "values ('MATRIZ','%1','%2',%3,'%4','01','2024-03-01')")
            .arg(QString::fromUtf8(forma), QString::fromUtf8(vendedor))
            .arg(valor)
            .arg(QString::fromUtf8(operador).replace("'", "''")),
        Nome());
  };
  caixa(" CAIXA INICIAL", "DINHEIRO", 100, "D'AVILA");
  caixa("DINHEIRO", "JOAO", 50, "D'AVILA");
  caixa("( - ) SANGRIA", "DINHEIRO", -30, "D'AVILA");
  caixa("( + ) TROCO", "CHEQUE", 20, "D'AVILA");
  caixa("( # ) Troca de Mercadoria", "", 15, "D'AVILA");
  caixa("DINHEIRO", "JOAO", 999, "ANA");
  const TGavetaFechamento g{"MATRIZ", "D'AVILA", "01", Dia};
  // Gives "form=value" in the order the rows arrive, so the expectations check the sorting as well
  // as the amounts.
  const auto formas = [](const std::vector<TRegistro>& r) {
    QStringList l;
    for (const TRegistro& x : r)
      l << x.value("formapagamento").toString() + '=' + QString::number(x.value("valor").toDouble());
    return l.join(';');
  };
  // DINHEIRO is 100+50-30=120: the opening balance and the withdrawal count under the form in
  // their Vendedor. The exchange has an empty Vendedor and so comes under an empty name. ANA's 999
  // belongs to another operator and is left out.
  EXPECT_EQ(formas(SaldoPorForma(Proceda->VarnelRede, g)), "=15;CHEQUE=20;DINHEIRO=120");
  // The third argument selects by the beginning of the form, the fourth by the form itself. With
  // DINHEIRO in the fourth, the opening balance and the withdrawal stay out although their
  // Vendedor says DINHEIRO.
  EXPECT_EQ(formas(LerMovimentos(Proceda->VarnelRede, g, "( - )", "")), "( - ) SANGRIA=-30");
  EXPECT_EQ(formas(LerMovimentos(Proceda->VarnelRede, g, "", "DINHEIRO")), "DINHEIRO=50");
  // A consolidated day lists the company's rows of every operator.
  EXPECT_EQ(formas(LerMovimentos(Proceda->VarnelRede, {"MATRIZ", "", "", Dia}, "", "DINHEIRO")),
            "DINHEIRO=50;DINHEIRO=999");
}

// Two supervisors close the same drawer from screens that showed it open:
// the second is refused with the first one's name, and her count is not
// written; the same for the stamp of supervision and for the operator.
TEST_F(DadosFechamento, DoisSupervisoresNaMesmaGaveta) {
  Fechamento("MATRIZ", "01", "ANA");
  const qint64 r = V("select recno from apurado").toLongLong();
  const QDateTime agora(Dia, QTime(19, 0));
  // Leaves out the last argument of GravarFechamento, the closing stamp that the screen had read.
  // This stands for a screen that showed the drawer open.
  const auto fechar = [&](const char* quem, double saldo, TRecusaFechamento* recusa) {
    return GravarFechamento("apurado", r, {{"SaldoOperadora", saldo}, {"Fechamento", agora}, {"OperadorFechamento", quem}},
                            recusa);
  };
  ASSERT_TRUE(fechar("BIA", 480, nullptr));
  TRecusaFechamento recusa;
  EXPECT_FALSE(fechar("CAIO", 470, &recusa));
  EXPECT_FALSE(recusa.Supervisionado);
  EXPECT_EQ(recusa.Quem, "BIA");
  EXPECT_EQ(TextoRecusaFechamento(recusa, false),
            " este caixa acabou de ser fechado por BIA em 01/03/2024 19:00; o seu fechamento não foi gravado, confira "
            "os valores !!!");
  // The refused write left nothing behind: the balance is still BIA's 480, not CAIO's 470.
  EXPECT_EQ(V("select concat_ws('|',saldooperadora,operadorfechamento) from apurado"), "480.0000|BIA");
  EXPECT_FALSE(FecharCaixaOperadora(r, 400, agora, "ANA", &recusa));
  EXPECT_EQ(recusa.Quem, "BIA");
  // A screen that showed it closed corrects it, until it is supervised.
  EXPECT_TRUE(GravarFechamento("apurado", r, {{"SaldoOperadora", 475.0}, {"Fechamento", agora}}, nullptr, agora));
  const QVariantMap supervisao{{"Supervisao", agora.addSecs(60)}, {"OperadorSupervisor", "BIA"}};
  ASSERT_TRUE(GravarFechamento("apurado", r, supervisao));
  // Cleared so that the flag and the name checked next come from the next call and not from the
  // refusal before.
  recusa = {};
  EXPECT_FALSE(GravarFechamento("apurado", r, {{"Supervisao", agora}, {"OperadorSupervisor", "CAIO"}}, &recusa));
  EXPECT_TRUE(recusa.Supervisionado);
  // The time shown is 19:01, BIA's stamp (19:00 plus 60 seconds), and not the 19:00 that CAIO
  // tried to write.
  EXPECT_EQ(TextoRecusaFechamento(recusa, false),
            " este caixa já foi fechado pelo supervisor BIA em 01/03/2024 19:01, impossível fazer alterações !!!");
  EXPECT_EQ(V("select concat_ws('|',saldooperadora,operadorsupervisor) from apurado"), "475.0000|BIA");
}

// The second terminal: the same day consolidated on the parent's databases.
TEST(ConsolidacaoFilho, ConsolidaODia) {
  if (qEnvironmentVariableIsEmpty(kPastaConsolidacao)) GTEST_SKIP() << "runs only as the child of the test below";
  // The child is a new process and shares no memory with the parent; it has to be pointed at the
  // test server before the program object opens its databases.
  DefinirServidorLocal(ServidorDeTeste());
  TVariaveis variaveis;
  // The global points to a local object, so it is cleared at the end. The inner block makes sure
  // that the program object is destroyed while the pointer is still valid.
  Variaveis = &variaveis;
  {
    TFormProceda proceda(qEnvironmentVariable(kPastaConsolidacao));
    proceda.FormCreate();
    std::printf("PRONTA\n");
    // Output to a pipe is buffered in blocks. Without the flush the parent would wait for PRONTA
    // while the word sat in the child's buffer, and the two would not run at once.
    std::fflush(stdout);
    QStringList recusas;
    const int feitas = Consolidar(QDate(2024, 3, 1), recusas);
    // The parent reads these prefixes back: one FEITAS= line with the count, then one RECUSA= line
    // per refusal. A changed prefix must be changed there too, with the lengths cut off.
    std::printf("FEITAS=%d\n", feitas);
    for (const QString& r : recusas) std::printf("RECUSA=%s\n", qPrintable(r));
    std::fflush(stdout);
  }
  Variaveis = nullptr;
}

// Two terminals consolidate the same day at once: each run succeeds (or is
// told in Portuguese), and the day holds its rows once.
TEST_F(DadosFechamento, DuasEstacoesConsolidamOMesmoDia) {
  for (const char* caixa : {"01", "02", "03"}) {
    Fechamento("MATRIZ", caixa, "ANA");
    Linha("MATRIZ", caixa, "ANA", "DINHEIRO", 1, 100);
    Linha("MATRIZ", caixa, "ANA", "( - ) SANGRIA", 1, -10);
  }
  QProcess outra;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QString::fromLatin1(kPastaConsolidacao), Pasta());
  outra.setProcessEnvironment(env);
  // The second terminal is this same executable, with a filter that runs only the child's test.
  outra.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ConsolidacaoFilho.*")});
  ASSERT_TRUE(outra.waitForStarted());
  // Its program opened, both consolidate at once.
  QByteArray lida;
  while (!lida.contains("PRONTA") && outra.waitForReadyRead(60000)) lida += outra.readAllStandardOutput();
  ASSERT_TRUE(lida.contains("PRONTA")) << lida.constData();
  QStringList recusas;
  int feitas = 0;
  // Until the other terminal is done, and at least once more after.
  QElapsedTimer relogio;
  relogio.start();
  // waitForFinished(0) only polls. It also returns false for a process that has already ended,
  // hence the extra look at the state. The clock ends the loop after a minute if the child hangs.
  do {
    feitas += Consolidar(Dia, recusas);
  } while (!outra.waitForFinished(0) && outra.state() != QProcess::NotRunning && relogio.elapsed() < 60000);
  if (outra.state() != QProcess::NotRunning) { ASSERT_TRUE(outra.waitForFinished(60000)); }
  // The reads that waited for PRONTA may already have taken later output, so both pieces are
  // joined before they are searched.
  const QString saida = QString::fromLocal8Bit(lida + outra.readAllStandardOutput());
  ASSERT_TRUE(saida.contains("FEITAS=")) << saida.toStdString();
  QStringList daOutra;
  for (const QString& l : saida.split('\n'))
    if (l.startsWith("RECUSA=")) daOutra << l.mid(7);
  // The server's own words for lock conflicts must not reach the user from either terminal.
  for (const QString& r : recusas + daOutra) {
    EXPECT_FALSE(r.contains("Deadlock") || r.contains("Failed") || r.contains("WSREP") || r.contains("Lock wait"))
        << r.toStdString();
  }
  const int daOutraFeitas = saida.mid(saida.indexOf("FEITAS=") + 7).section('\n', 0, 0).toInt();
  std::printf("consolidações: esta estação %d feitas, %d recusadas; a outra %d feitas, %d recusadas\n", feitas,
              int(recusas.size()), daOutraFeitas, int(daOutra.size()));
  // wsrep_on tells whether the server replicates as a cluster. On a single server the terminals
  // must wait for each other, and not one refusal is accepted.
  if (V("select @@wsrep_on") != "1") {
    EXPECT_EQ(recusas.size() + daOutra.size(), 0) << (recusas + daOutra).join('\n').toStdString();
  } else {
    // On a cluster's two nodes the first commit wins and the other's write is
    // run again; against a terminal consolidating without a pause, a write
    // may lose every attempt, and its user is told so.
    for (const QString& r : recusas + daOutra)
      EXPECT_TRUE(r.startsWith("Outras estações gravavam")) << r.toStdString();
    EXPECT_GT(feitas, 0);
    EXPECT_GT(daOutraFeitas, 0);
  }
  // Three drawers of 100-10 give 270, with 30 withdrawn, however many runs both terminals made.
  // With a single company, TOTAL equals MATRIZ.
  EXPECT_EQ(Mae(), "MATRIZ|270.0000|30.0000;TOTAL|270.0000|30.0000");
  EXPECT_EQ(LinhasMae(),
            "MATRIZ|( - ) SANGRIA|3|-30.0000;MATRIZ|DINHEIRO|3|300.0000;TOTAL|( - ) SANGRIA|3|-30.0000;"
            "TOTAL|DINHEIRO|3|300.0000");
}

}  // namespace
