// The data-location window: each choice writes exactly its line and reads
// back to the machine role; an unreachable server writes nothing; the set-up
// creates the program's databases with their seed tables, and a database
// login is granted the program's databases only.
#include "support/teste.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

#include "platform/aplicacao.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "shell/configuracao_mysql.h"
#include "teclado_teste.h"

namespace {

// Each row is a round trip: the line is built from the choices, compared with the literal, then
// read back and compared with the lid* fields. The written and the read role may differ. The last
// row writes servidor=false, but its IPSERVIDOR equals ipLocal, so it reads back as SERVIDOR.
TEST(LinhaDeLocalizacao, CadaEscolhaEscreveSuaLinhaELeDeVolta) {
  const QString ipLocal = QStringLiteral("10.0.0.5");
  const struct {
    bool rede, servidor;
    const char* ipServidor;
    const char* linha;
    // Expected role after reading, kept apart from servidor because the local line yields true
    // although servidor was false.
    bool lidoServidor;
    const char* lidoIp;
    const char* tipoMicro;
  } casos[] = {
      {false, false, "", "LOCAL IP", true, "", "SERVIDOR"},
      {true, true, "", "SERVIDOR IP", true, "", "SERVIDOR"},
      {true, false, "10.0.0.1", "REDE IPSERVIDOR=10.0.0.1  IPLOCAL=10.0.0.5", false, "10.0.0.1", "ESTACAO"},
      // A line naming this machine as the server: this machine is the server.
      {true, false, "10.0.0.5", "REDE IPSERVIDOR=10.0.0.5  IPLOCAL=10.0.0.5", true, "", "SERVIDOR"},
  };
  for (const auto& c : casos) {
    const QString linha = LinhaLocalizacao(c.rede, c.servidor, QString::fromLatin1(c.ipServidor), ipLocal);
    EXPECT_EQ(linha, QString::fromLatin1(c.linha));
    const LocalizacaoDados d = LerLinhaLocalizacao(linha, ipLocal);
    EXPECT_EQ(d.UsaRede, c.rede) << c.linha;
    EXPECT_EQ(d.EsteMicroServidor, c.lidoServidor) << c.linha;
    // When this machine turns out to be the server the address comes back empty, even if the line
    // names one.
    EXPECT_EQ(d.IpServidor, QString::fromLatin1(c.lidoIp)) << c.linha;
    EXPECT_EQ(d.TipoMicro, QString::fromLatin1(c.tipoMicro)) << c.linha;
  }
  // An empty line gives no role at all rather than a default one.
  EXPECT_TRUE(LerLinhaLocalizacao(QString(), ipLocal).TipoMicro.isEmpty());
}

// Splits on semicolons outside quotes. The script covers a semicolon inside single quotes, one
// after an escaped quote inside double quotes, a "--" that is data and not a comment, a CRLF
// between statements, and a last statement with no semicolon.
TEST(ScriptDeSemente, ComandosSeparadosForaDeAspas) {
  const QString script = QStringLiteral(
      "-- countries\n"
      "create table pais (nome varchar(30));\n"
      "# one row per country\n"
      "insert into pais values ('A;B'),(\"it\\'s; ok\"),('C--D');\r\n"
      "insert into pais values ('x')");
  // Statements come back without their closing semicolon and without the comment lines around
  // them, while quoted text and its backslash stay untouched.
  EXPECT_EQ(ComandosDoScript(script),
            (QStringList{QStringLiteral("create table pais (nome varchar(30))"),
                         QStringLiteral("insert into pais values ('A;B'),(\"it\\'s; ok\"),('C--D')"),
                         QStringLiteral("insert into pais values ('x')")}));
}

// Fixture for the window tests: it keeps the windows a test opens, counts requests to close the
// program, and reads the results from the test folder and the server.
class JanelaLocalizacao : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    // Closing the program becomes a count, so a test can carry on after a save that ends it and
    // check how often that was asked.
    DefinirAcaoEncerrar([this](int) { ++Encerramentos; });
  }
  // Opens one more window and prepares it. Earlier ones stay alive until TearDown, so a test can
  // save in one window and read back in the next.
  TConfiguracaoMySql* Janela() {
    auto* j = new TConfiguracaoMySql;
    m_janelas << j;
    j->Preparar();
    return j;
  }
  void TearDown() override {
    // Windows go before the base class takes down its own set-up. A window already destroyed
    // leaves a null QPointer, and deleting null does nothing.
    for (const QPointer<TConfiguracaoMySql>& j : m_janelas) delete j.data();
    TesteComBanco::TearDown();
  }
  // Returns a marker when the file cannot be opened, so that a file never written is told apart
  // from an empty one.
  QByteArray Arquivo(const char* nome) {
    QFile f(Pasta() + QLatin1Char('/') + QLatin1String(nome));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(nenhum)");
  }
  // Lists, in name order and joined by commas, the databases whose name starts with Nome(). With
  // no match group_concat gives NULL, which the tests see as an empty string.
  QString Bancos() {
    return Valor(QStringLiteral("select group_concat(schema_name order by schema_name) from "
                                "information_schema.schemata where schema_name like '") +
                 Nome() + QStringLiteral("%'"));
  }
  int Encerramentos = 0;
  QList<QPointer<TConfiguracaoMySql>> m_janelas;
};

// The rows run in order on the same folder and server, so each starts from what the previous one
// left. Rows three and four are refused and therefore still expect the "SERVIDOR IP" line of row
// two.
TEST_F(JanelaLocalizacao, EscolhasGravamSuaLinhaEServidorInacessivelNada) {
  // Seed scripts shipped in the program folder.
  EscreverArquivo("pais.sql", "create table pais (nome varchar(30));\ninsert into pais values ('BRASIL'),('ANGOLA');\n");
  EscreverArquivo("biblia.sql", "create table biblia (texto varchar(60));\ninsert into biblia values ('v1');\n");
  EXPECT_EQ(Bancos(), QString());

  const struct {
    const char* rede;
    const char* servidor;
    const char* ip;
    // Zero stands for the usual port, 3306.
    unsigned porta;  // 1: nothing listens there
    const char* arquivo;
    // Empty means that the save must show no message.
    const char* mensagem;
  } casos[] = {
      {"Não", "Sim", "", 0, "LOCAL IP\r\n", ""},
      {"Sim", "Sim", "", 0, "SERVIDOR IP\r\n", ""},
      {"Sim", "Não", "", 0, "SERVIDOR IP\r\n", "É Necessário colocar o Endereço IP do Servidor"},
      {"Sim", "Não", "127.0.0.2", 1, "SERVIDOR IP\r\n", "Erro de Acesso a Rede (02C)!!!"},
  };
  for (const auto& c : casos) {
    TConfiguracaoMySql* j = Janela();
    j->UsaRede->setCurrentText(QString::fromUtf8(c.rede));
    j->EsteMicroServidor->setCurrentText(QString::fromUtf8(c.servidor));
    j->IpServidor->setText(QString::fromLatin1(c.ip));
    Proceda->VarnelRede.Port = c.porta ? c.porta : 3306;
    // Messages pile up over the rows, so the count before the click is what shows whether this
    // click added one.
    const size_t antes = Roteiro.Mensagens().size();
    j->GravarRedeClick();
    EXPECT_EQ(Arquivo("varnel.ini"), QByteArray(c.arquivo)) << c.rede << c.servidor << c.ip;
    if (*c.mensagem) EXPECT_TRUE(Roteiro.Mensagens().size() > antes && Roteiro.Mostrou(QString::fromUtf8(c.mensagem)));
    else EXPECT_EQ(Roteiro.Mensagens().size(), antes) << Roteiro.Textos().toStdString();

    // Read back by a new window.
    Proceda->TipoMicro.Text = QStringLiteral("UNICO");
    TConfiguracaoMySql* k = Janela();
    // The choice follows the file, not the refused input: rows three and four still find a network
    // line. Comparing through QByteArray compares the text, where two plain pointers would compare
    // addresses.
    EXPECT_EQ(k->UsaRede->currentText(), QString::fromUtf8(c.rede == QByteArray("Não") ? "Não" : "Sim"));
    EXPECT_EQ(Proceda->TipoMicro.Text, QStringLiteral("SERVIDOR"));
  }
  // The machine that holds the data got the program's databases and seeds:
  // the countries once (their script is gone), the verses at every set-up.
  EXPECT_EQ(Bancos(), Nome() + QStringLiteral(",") + Nome() + QStringLiteral("tmp"));
  // Two rows accepted a save as server, yet each country appears once; a second run of the script
  // would have doubled the list.
  EXPECT_EQ(Valor(QStringLiteral("select group_concat(nome) from pais"), Nome()), QStringLiteral("BRASIL,ANGOLA"));
  EXPECT_FALSE(QFileInfo::exists(Pasta() + QStringLiteral("/pais.sql")));
  // The script inserts one verse, so a set-up that merely added to the earlier rows would give
  // more than 1.
  EXPECT_EQ(Valor(QStringLiteral("select count(*) from biblia"), Nome()), QStringLiteral("1"));
  EXPECT_EQ(Encerramentos, 0);
}

// A workstation's set-up by the keys: Tab from the server's address goes
// to the program's login, past the read-only note between them.
TEST_F(JanelaLocalizacao, TabDoEnderecoDoServidorVaiAoLogin) {
  TConfiguracaoMySql* j = Janela();
  j->UsaRede->setCurrentText(QStringLiteral("Sim"));
  j->EsteMicroServidor->setCurrentText(QStringLiteral("Não"));
  j->show();
  // The window must be active before setFocus, since key presses go to the focused widget of the
  // active window.
  Ativar(j);
  j->IpServidor->setFocus();
  // Stops here if the focus did not arrive, as the Tab checks below would then start from the
  // wrong field.
  ASSERT_EQ(Focado(), j->IpServidor);
  Tecla(Qt::Key_Tab);
  EXPECT_EQ(Focado(), j->loginBd) << NomeFocado().toStdString();
  Tecla(Qt::Key_Backtab, QString(), Qt::ShiftModifier);
  EXPECT_EQ(Focado(), j->IpServidor) << NomeFocado().toStdString();
}

// With a location line already in the folder, the start-up call must fill in the machine's role
// and name without leaving the window on screen.
TEST_F(JanelaLocalizacao, ComArquivoAPartidaSoConecta) {
  EscreverArquivo("varnel.ini", "LOCAL IP\r\n");
  TConfiguracaoMySql::ConfigMySql(QStringLiteral("CRIACAO"));
  EXPECT_EQ(Proceda->TipoMicro.Text, QStringLiteral("SERVIDOR"));
  EXPECT_FALSE(Proceda->NomeMicro.Text.isEmpty());
  EXPECT_TRUE(!ConfiguracaoMySql || !ConfiguracaoMySql->isVisible());
  // This window was not opened through Janela(), so TearDown does not know of it and the test
  // deletes it.
  delete ConfiguracaoMySql.data();
}

TEST_F(JanelaLocalizacao, LoginRecebeSoOsBancosDoPrograma) {
  Conectar();
  const QString login = Nome() + QStringLiteral("u");
  // The quote and the backslash have to survive both the SQL that creates the login and the stored
  // file; the connection made later with this password proves the first.
  const QString senha = QStringLiteral("s'e\\nha");
  TConfiguracaoMySql* j = Janela();
  j->loginBd->setText(login);
  // Without a password nothing but the data location is written.
  j->GravarRedeClick();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("a senha nao pode ficar em Branco")));
  EXPECT_EQ(Arquivo("talsql.ini"), QByteArray("(nenhum)"));

  j->SenhaBD->setText(senha);
  // The answer is queued before the click because the question is asked while the click is being
  // handled.
  Roteiro.Responder(QStringLiteral("SIM"));
  j->GravarRedeClick();
  EXPECT_EQ(Encerramentos, 1);
  // The password line comes first, then the user, both passed through CodificaTexto and each ended
  // by CRLF.
  EXPECT_EQ(Arquivo("talsql.ini"), (QStringLiteral("senha:") + TFormProceda::CodificaTexto(senha) +
                                    QStringLiteral("\r\nusuario:") + TFormProceda::CodificaTexto(login) +
                                    QStringLiteral("\r\n"))
                                       .toLatin1());
  // Readable by the program's user alone.
  EXPECT_EQ(QFileInfo(Pasta() + QStringLiteral("/talsql.ini")).permissions() &
                (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
            QFileDevice::Permissions());
  // Logins belong to the server and would outlast the test databases, so both host forms are
  // dropped. Errors are swallowed to let the second drop run when the first fails.
  const auto limpar = [&] {
    for (const char* host : {"localhost", "%"}) {
      try {
        Sql(QStringLiteral("drop user if exists '%1'@'%2'").arg(login, QLatin1String(host)));
      } catch (...) {
      }
    }
  };
  // A second connection under the new login, so the checks below measure its own rights and not
  // those of the test's connection.
  TConexao c;
  c.User = login;
  c.Password = senha;
  try {
    c.Executar(QStringLiteral("create table `") + Nome() + QStringLiteral("`.teste (n int)"));
    c.Executar(QStringLiteral("create table `") + Nome() + QStringLiteral("tmp`.teste (n int)"));
    // The name shares the prefix of the granted databases, so a grant on everything starting with
    // Nome() would let this through.
    EXPECT_THROW(c.Executar(QStringLiteral("create database ") + Nome() + QStringLiteral("x")), ErroBanco);
    EXPECT_THROW(c.Executar(QStringLiteral("select count(*) from mysql.user")), ErroBanco);
  } catch (const ErroBanco& e) {
    // A refused create table is recorded as a failure instead of leaving the test, so limpar()
    // still runs.
    ADD_FAILURE() << e.Mensagem.toStdString();
  }
  limpar();
}

TEST_F(JanelaLocalizacao, ArquivoQueNaoSeGravaAvisaEAJanelaFica) {
  Conectar();
  const QString login = Nome() + QStringLiteral("u");
  // A folder where the file should be: it cannot be written.
  for (const char* nome : {"varnel.ini", "talsql.ini"}) {
    SCOPED_TRACE(nome);
    ASSERT_TRUE(QDir(Pasta()).mkdir(QLatin1String(nome)));
    TConfiguracaoMySql* j = Janela();
    j->loginBd->setText(login);
    j->SenhaBD->setText(QStringLiteral("s"));
    Roteiro.Responder(QStringLiteral("SIM"));
    const size_t antes = Roteiro.Mensagens().size();
    j->GravarRedeClick();
    // An assert and not an expect, because back() on an empty list is undefined.
    ASSERT_GT(Roteiro.Mensagens().size(), antes);
    EXPECT_TRUE(Roteiro.Mensagens().back().Texto.contains(QStringLiteral("não consegui gravar o arquivo")))
        << Roteiro.Textos().toStdString();
    EXPECT_TRUE(Roteiro.Mensagens().back().Texto.contains(QLatin1String(nome)));
    EXPECT_EQ(Encerramentos, 0);
    // The folder must still be there: the save may not replace what stands in its way.
    EXPECT_TRUE(QFileInfo(Pasta() + QLatin1Char('/') + QLatin1String(nome)).isDir());
    QDir(Pasta()).rmdir(QLatin1String(nome));
  }
  for (const char* host : {"localhost", "%"}) Sql(QStringLiteral("drop user if exists '%1'@'%2'").arg(login, QLatin1String(host)));
}

TEST_F(JanelaLocalizacao, RootNaoEOLoginDoSistemaEConcessaoQueFalhaEAvisada) {
  Conectar();
  TConfiguracaoMySql* j = Janela();
  // The capital letter checks that the comparison ignores case.
  j->loginBd->setText(QStringLiteral("Root"));
  j->SenhaBD->setText(QStringLiteral("x"));
  j->GravarRedeClick();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("não pode ser o login do sistema")));
  // This refusal comes before anything is written, unlike the blank password, which still lets the
  // data location be saved.
  EXPECT_EQ(Arquivo("varnel.ini"), QByteArray("(nenhum)"));

  // A login the server refuses (longer than a user name may be): the grant
  // failure is shown, nothing is written, and the log holds no password.
  const QString senha = QStringLiteral("segredo") + Nome();
  const QString log = TFormProceda::TabelaLogDoMes(QDate::currentDate());
  // The month's log table must exist before the failing grant, or there would be no stored rows to
  // search for the password.
  Sql(QStringLiteral("create table if not exists %1 (Sistema varchar(20), Data datetime, Usuario varchar(40), "
                     "Operacao varchar(30), Detalhe blob, empresa varchar(15))")
          .arg(log),
      Nome());
  QStringList detalhes;
  // The hook holds a reference to the local list, so it has to be cleared before the test returns.
  Proceda->AoRegistrarEvento = [&](const QString&, const QString& d) { detalhes << d; };
  j->loginBd->setText(QString(300, QLatin1Char('x')));
  j->SenhaBD->setText(senha);
  Roteiro.Responder(QStringLiteral("SIM"));
  j->GravarRedeClick();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("não consegui dar acesso ao login"))) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Arquivo("talsql.ini"), QByteArray("(nenhum)"));
  EXPECT_EQ(Encerramentos, 0);
  Proceda->AoRegistrarEvento = nullptr;
  EXPECT_FALSE(detalhes.join(QString()).contains(senha));
  // Finding the masked statement proves the failure was recorded; without it, the missing password
  // could just mean an empty log.
  EXPECT_TRUE(detalhes.join(QString()).contains(QStringLiteral("IDENTIFIED BY '***'"))) << detalhes.join(QString()).toStdString();
  // Both values go into a single arg call, so the percent signs of the LIKE pattern stay as they
  // are and only %1 and %2 are replaced.
  EXPECT_EQ(Valor(QStringLiteral("select count(*) from %1 where Detalhe like '%%2%'").arg(log, senha), Nome()),
            QStringLiteral("0"));
  // In the table the mask stands without quotes, whereas the event text above keeps them.
  EXPECT_NE(Valor(QStringLiteral("select count(*) from %1 where Detalhe like '%IDENTIFIED BY ***%'").arg(log), Nome()),
            QStringLiteral("0"));
}

}  // namespace
