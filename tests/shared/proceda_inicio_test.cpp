// The hub's start-up (own server, leftover work tables, program folder,
// machine identifier) and the timers of a working session.
#include "support/teste.h"

#include <QDir>
#include <QFile>

#include "platform/aplicacao.h"
#include "platform/servidor_privado.h"
#include "platform/sonda_banco.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

namespace {

// A last folder is cut off only when its parent is called varnel in any case:
// "/opt/Varnel/Restaurante/" gives "/opt/Varnel", with the case kept and the ending slash gone. A
// path that already ends in varnel, or has no such folder, comes back unchanged.
TEST(InicioDoHub, PastaDoProgramaEIdentificadorDaMaquina) {
  const struct {
    const char* inicial;
    const char* programa;
  } casos[] = {{"/opt/varnel/oficina", "/opt/varnel"},
               {"/opt/Varnel/Restaurante/", "/opt/Varnel"},
               {"/opt/varnel", "/opt/varnel"},
               {"/opt/outra/oficina", "/opt/outra/oficina"}};
  for (const auto& c : casos)
    EXPECT_EQ(TFormProceda::PastaProgramaDe(QString::fromLatin1(c.inicial)), QString::fromLatin1(c.programa))
        << c.inicial;
  // Character codes joined without padding: "A" is 65 and "1" is 49, so "6549". CodificaTexto pads
  // the same text to "065049", so the two forms cannot be swapped.
  EXPECT_EQ(TFormProceda::CodigoMaquina(QStringLiteral("A1")), QStringLiteral("6549"));
}

// The leftover work tables go whatever the number of tables beside them, in
// one read of the catalogue and one splash step.
TEST_F(TesteComBanco, ApagaSoAsTabelasDeTrabalhoDeixadas) {
  Conectar();
  // Both the main database and its "tmp" twin get the same six tables. The names try the prefix in
  // two cases and, with vendatmp, the same letters at the end, which must not count as a work
  // table.
  for (const QString& banco : {Nome(), Nome() + QStringLiteral("tmp")})
    for (const char* t : {"tmpvenda", "TmpCaixa", "vendatmp", "cliente", "produto", "fornecedor"})
      Sql(QStringLiteral("create table %1 (a int)").arg(QLatin1String(t)), banco);
  // The services are shared by the whole process, so a copy is kept and put back after the call;
  // the replacements below capture this test's locals by reference.
  const ServicosVizinhos vizinhos = Vizinhos();
  int passos = 0, legendas = 0;
  Vizinhos().PassoSplash = [&] { ++passos; };
  Vizinhos().MudarLegendaSplash = [&](const QString&) { ++legendas; };
  QList<QByteArray> enviados;
  // Records each statement sent while the hook is set. It is taken off right after the call, so
  // the checks' own catalogue queries stay out of the list and no reference to the list outlives
  // the test.
  SondaDoBanco().AoEnviar = [&](const TConexao&, const QByteArray& sql) { enviados << sql; };
  Proceda->ApagarTemporarios();
  SondaDoBanco().AoEnviar = nullptr;
  Vizinhos() = vizinhos;
  // Four tables are dropped here, two in each database, yet the splash moves once: the step
  // belongs to the clean-up, not to a table.
  EXPECT_EQ(passos, 1);
  EXPECT_LE(legendas, 2);
  int leituras = 0;
  for (const QByteArray& sql : enviados) leituras += sql.contains("information_schema") ? 1 : 0;
  EXPECT_EQ(leituras, 1) << QByteArrayList(enviados).join('\n').toStdString();
  // Looks at what is really left in each database: two of the six tables are gone, and vendatmp is
  // still there because "tmp" does not begin its name.
  for (const QString& banco : {Nome(), Nome() + QStringLiteral("tmp")})
    EXPECT_EQ(Valor(QStringLiteral("select group_concat(table_name order by table_name) from "
                                   "information_schema.tables where table_schema='%1'")
                        .arg(banco)),
              QStringLiteral("cliente,fornecedor,produto,vendatmp"))
        << banco.toStdString();
}

TEST_F(TesteComBanco, SemServidorQueRespondaOHubIniciaOProprio) {
  // The two variables point the tests at the run's server, so they are taken away for this test
  // and put back at the end. The checks between are EXPECT, not ASSERT, so that a failed one still
  // reaches the restore.
  const QByteArray socket = qgetenv("VARNEL_DB_SOCKET"), porta = qgetenv("VARNEL_DB_PORT");
  qunsetenv("VARNEL_DB_SOCKET");
  qunsetenv("VARNEL_DB_PORT");
  // Watches the same data folder the hub uses for its own server. No answer before Conectar and an
  // answer after it show that connecting started that server.
  ServidorPrivado proprio(Pasta() + QStringLiteral("/mysql"));
  EXPECT_FALSE(proprio.Responde());
  EXPECT_NO_THROW(Conectar());
  EXPECT_TRUE(proprio.Responde());
  EXPECT_TRUE(Proceda->VarnelLocal.Connected());
  EXPECT_TRUE(Proceda->Tmp.Connected());
  EXPECT_FALSE(Proceda->InfoMaquina.Text.isEmpty());
  // The hub goes first, so its connections close while the server still runs. Proceda holds
  // nothing after this, and the lines below must not use it.
  Proceda.reset();
  proprio.Parar();
  qputenv("VARNEL_DB_SOCKET", socket);
  qputenv("VARNEL_DB_PORT", porta);
}

// A connected hub with a logged user "ANA" in `usuario`.
class SessaoDoUsuario : public TesteComBanco {
protected:
  // The one user row starts with no activity stamp and with bloqueio 'N', so a stamp or a block
  // seen in a test comes from that test.
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Sql(QStringLiteral("create table usuario (recno int auto_increment primary key, usuario varchar(20), "
                       "dataatividade datetime, data datetime, bloqueio char(1))"),
        Nome());
    Sql(QStringLiteral("insert into usuario (usuario,data,bloqueio) values ('ANA',now(),'N')"), Nome());
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    m_vizinhos = Vizinhos();
    Vizinhos().BackupGenerico = [this](int tipo, const QString&) { m_backups << tipo; };
  }
  // The services go back before the base class cleans up, since the backup replacement holds a
  // pointer to this fixture.
  void TearDown() override {
    Vizinhos() = m_vizinhos;
    TesteComBanco::TearDown();
  }
  // A null column reads as empty text, so an empty answer means "not stamped". The query has no
  // condition and relies on `usuario` holding a single row.
  QString Usuario(const char* coluna) {
    return Valor(QStringLiteral("select ifnull(%1,'') from usuario").arg(QLatin1String(coluna)), Nome());
  }
  ServicosVizinhos m_vizinhos;
  QList<int> m_backups;
};

TEST_F(SessaoDoUsuario, RelogioCarimbaEBloqueioDesligaOPrograma) {
  // An unblocked user's tick only stamps the activity; it shows no message and leaves the block
  // timer stopped.
  Proceda->RelogioTimer();
  EXPECT_FALSE(Usuario("dataatividade").isEmpty());
  EXPECT_FALSE(Proceda->BloqueioAtualizacao.isActive());
  EXPECT_TRUE(Roteiro.Mensagens().empty());

  Sql(QStringLiteral("update usuario set bloqueio='S'"), Nome());
  // The tick reads the block from the table again. It warns and starts a second timer instead of
  // ending the program at once; the ending is left to that timer's own step.
  Proceda->RelogioTimer();
  EXPECT_TRUE(Proceda->BloqueioAtualizacao.isActive());
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("Urgente !!!")));

  EscreverArquivo(QStringLiteral("estoque.txt"), "x");
  int encerrou = -1;
  // Stands in for the real exit, which would end the test run. The -1 shows whether it was called
  // at all, as 0 is the code expected.
  DefinirAcaoEncerrar([&](int c) { encerrou = c; });
  Proceda->BloqueioAtualizacaoTimer();
  EXPECT_EQ(encerrou, 0);
  EXPECT_FALSE(QFile::exists(Pasta() + QStringLiteral("/estoque.txt")));
  // Joined, the two are empty only when both columns were cleared.
  EXPECT_EQ(Usuario("data") + Usuario("dataatividade"), QString());
}

// With the hour at 22:00, a backup is due at 22:30 when the last was yesterday at 22:10. It is not
// due at 21:59, nor at 22:30 when one ran today at 22:05.
TEST(BackupProgramado, DevidoUmaVezPorDiaAposAHora) {
  const QDateTime hoje2230(QDate::currentDate(), QTime(22, 30));
  const QString ontem = QDate::currentDate().addDays(-1).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 22:10:00");
  const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 22:05:00");
  const struct {
    QDateTime agora;
    const char* hora;
    QString ultimo;
    bool devido;
  } casos[] = {{hoje2230, "22:00", ontem, true},
               {QDateTime(QDate::currentDate(), QTime(21, 59)), "22:00", ontem, false},
               {hoje2230, "22:00", hoje, false}};
  for (const auto& c : casos)
    EXPECT_EQ(TFormProceda::BackupProgramadoDevido(c.agora, QString::fromLatin1(c.hora), c.ultimo), c.devido)
        << c.agora.toString().toStdString() << " " << c.ultimo.toStdString();
}

TEST_F(SessaoDoUsuario, BackupProgramadoRodaUmaVez) {
  Proceda->HoraHint.Text = QStringLiteral("S");
  // Midnight makes the backup due at any time of day the test runs.
  Proceda->HoraBackup.Text = QStringLiteral("00:00");
  // No last backup: taken as 300 days ago.
  Proceda->RelogioTimer();
  Proceda->RelogioTimer();
  // One entry after two ticks: the first tick must leave a last-backup time that the second one
  // reads, or the list would be 6, 6.
  EXPECT_EQ(m_backups, QList<int>{6});
}

// The order of the backups counts: the till asks for type 3, then type 1. SPED gets none although
// it has the same setting and answer as the till, so the module takes part in the choice.
TEST_F(SessaoDoUsuario, SaidaApagaMarcadorEOfereceBackup) {
  const struct {
    const char* modulo;
    bool automatico;
    const char* resposta;
    QList<int> backups;
  } casos[] = {{"FRENTE DE CAIXA", true, "SIM", {3, 1}}, {"ESTOQUE", false, "NAO", {}}, {"SPED", true, "SIM", {}}};
  for (const auto& c : casos) {
    // The list belongs to the fixture and would otherwise carry the till's backups into the next
    // case.
    m_backups.clear();
    Variaveis->NomeModulo = QString::fromLatin1(c.modulo);
    Proceda->ListaConfigLocal = c.automatico ? QStringList{QStringLiteral("backupautomatico")} : QStringList{};
    Roteiro.Responder(QString::fromLatin1(c.resposta));
    Sql(QStringLiteral("update usuario set dataatividade=now()"), Nome());
    // The marker's name follows NomeModulo ("SPED" gives sped.txt), so the path is asked for only
    // after the module is set.
    QFile marcador(Proceda->ArquivoMarcador());
    ASSERT_TRUE(marcador.open(QIODevice::WriteOnly));
    marcador.close();
    // Started here so that finding it stopped afterwards proves the session's end stopped it.
    Proceda->Relogio.start();
    Proceda->EncerrarSessao();
    EXPECT_FALSE(QFile::exists(Proceda->ArquivoMarcador())) << c.modulo;
    EXPECT_EQ(m_backups, c.backups) << c.modulo;
    EXPECT_FALSE(Proceda->Relogio.isActive());
    EXPECT_EQ(Usuario("dataatividade"), QString());
  }
  EXPECT_TRUE(Proceda->ArquivoMarcador().endsWith(QStringLiteral("/sped.txt")));
}

TEST_F(TesteComBanco, MensageiroEFilmeSoQuandoCabem) {
  ServicosVizinhos antes = Vizinhos();
  QStringList linhas;
  int tag = 0, filmes = 0;
  Vizinhos().QuorelDisplay = [&](const QStringList& l, int t) {
    linhas = l;
    tag = t;
  };
  Vizinhos().FilmeInatividade = [&] { ++filmes; };
  Proceda->UsuarioMensagemQuorel.Text = QStringLiteral("BIA");
  Proceda->TimerQuorel.setProperty("Tag", 4);
  Proceda->TimerQuorel.start();
  // With QuorelAtivo not yet set the tick delivers nothing; the same call below, once it is set,
  // hands over the message.
  Proceda->TimerQuorelTimer();
  EXPECT_TRUE(linhas.isEmpty());
  Proceda->QuorelAtivo = true;
  Proceda->TimerQuorelTimer();
  // The text is split into one word per line after an empty first line, and the timer's Tag
  // travels with it unchanged.
  EXPECT_EQ(linhas, (QStringList{QString(), QStringLiteral("Mensagem"), QStringLiteral("de"), QStringLiteral("BIA")}));
  EXPECT_EQ(tag, 4);
  EXPECT_FALSE(Proceda->TimerQuorel.isActive());

  // Three modules tick and the total must be one, so the film is held back for two of them.
  for (const char* modulo : {"KELVAR", "Quorell", "ESTOQUE"}) {
    Variaveis->NomeModulo = QString::fromLatin1(modulo);
    Proceda->TempoFilmeTimer();
  }
  EXPECT_EQ(filmes, 1);
  Vizinhos() = antes;
}

TEST(TimersDasTelas, AtivarPorTag) {
  QTimer t;
  t.setInterval(1000);
  // The order matters: 1 starts the timer, 2 must then stop a running one, and 0 must leave a
  // stopped one alone.
  for (int tag : {1, 2, 0}) {
    t.setProperty("Tag", tag);
    AtivarTimerPorTag(t);
    EXPECT_EQ(t.isActive(), tag == 1) << tag;
  }
}

TEST_F(TesteComBanco, NumeroAleatorioNaoSeRepeteNaJanela) {
  Conectar();
  Sql(QStringLiteral("create table randomico (recno int auto_increment primary key, numero int, segundos bigint)"),
      Nome());
  QSet<int> vistos;
  for (int i = 0; i < 10; ++i) {
    // Ten draws from the ten values 0 to 9 must all differ, so by the last draw a single value is
    // left. A plain random draw would almost surely repeat.
    const int n = Proceda->NumeroAleatorio(10, 5);
    EXPECT_TRUE(n >= 0 && n < 10);
    vistos.insert(n);
  }
  EXPECT_EQ(vistos.size(), 10);
}

}  // namespace
