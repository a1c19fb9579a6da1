// The hub's connections: data-location and credentials files, the country
// profile, and the connections on the run's server.
#include "support/teste.h"

#include <QFile>

#include "platform/aplicacao.h"
#include "shared/dados/relogio_data_hora.h"
#include "shared/proceda.h"

namespace {

// One line of varnel.ini and the machine's own address go in; the machine type and the server
// address it should lead to come out. The server address stays empty when the machine is itself
// the server.
struct CasoLocalizacao {
  const char* linha;
  const char* ipLocal;
  const char* tipo;
  const char* ipServidor;
};

class LocalizacaoDados : public TesteComBanco, public ::testing::WithParamInterface<CasoLocalizacao> {};

TEST_P(LocalizacaoDados, LinhaDecideTipoDaMaquina) {
  const auto c = GetParam();
  EscreverArquivo(QStringLiteral("varnel.ini"), QByteArray(c.linha) + "\r\n");
  // Set before PrepararConexoes, which weighs this address against the ones in the file.
  Proceda->IpLocal.Text = QString::fromLatin1(c.ipLocal);
  // A workstation's server is not reachable here; only the decision matters.
  try {
    Proceda->PrepararConexoes();
  } catch (...) {
  }
  EXPECT_EQ(Proceda->TipoMicro.Text, QString::fromLatin1(c.tipo));
  EXPECT_EQ(Proceda->IpServidor.Text, QString::fromLatin1(c.ipServidor));
}

INSTANTIATE_TEST_SUITE_P(
    Linhas, LocalizacaoDados,
    ::testing::Values(CasoLocalizacao{"LOCAL IP", "10.0.0.5", "SERVIDOR", ""},
                      CasoLocalizacao{"LOCAL IP IPSERVIDOR=10.0.0.9  IPLOCAL=10.0.0.5", "10.0.0.5", "SERVIDOR", ""},
                      CasoLocalizacao{"SERVIDOR IP10.0.0.5", "10.0.0.5", "SERVIDOR", ""},
                      CasoLocalizacao{"REDE IPSERVIDOR=10.0.0.9  IPLOCAL=10.0.0.5", "10.0.0.5", "ESTACAO", "10.0.0.9"},
                      CasoLocalizacao{"REDE IPSERVIDOR=10.0.0.5  IPLOCAL=10.0.0.5", "10.0.0.5", "SERVIDOR", ""}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(TesteComBanco, SemArquivoDeLocalizacaoEhMaquinaUnicaEConecta) {
  Conectar();
  EXPECT_EQ(Proceda->TipoMicro.Text, QStringLiteral("SERVIDOR"));
  EXPECT_TRUE(Proceda->VarnelLocal.Connected());
  EXPECT_TRUE(Proceda->VarnelRede.Connected());
  // The databases are named after the program folder.
  EXPECT_EQ(Proceda->VarnelRede.Database, Nome());
  EXPECT_EQ(Proceda->Tmp.Database, Nome() + QStringLiteral("tmp"));
  EXPECT_EQ(Valor(QStringLiteral("select count(*) from information_schema.schemata where schema_name='%1'").arg(Nome())),
            QStringLiteral("1"));
  // The server clock reached the date displays.
  EXPECT_EQ(Proceda->DataDisplay.Text, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
  // Only the length is checked, since the minute may change while the test runs.
  EXPECT_EQ(Proceda->HoraDisplay.Text.size(), 5);
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

TEST_F(TesteComBanco, CredenciaisNasDuasFormas) {
  const QString senha = TFormProceda::CodificaTexto(QStringLiteral("segredo"));
  const QString usuario = TFormProceda::CodificaTexto(QStringLiteral("caixa1"));
  EscreverArquivo(QStringLiteral("talsql.ini"),
                  (QStringLiteral("senha:") + senha + QStringLiteral("\r\nusuario:") + usuario).toLatin1());
  // Set by hand because PrepararConexoes, which works out the type, is not run here. The type
  // decides which connections the credentials reach.
  Proceda->TipoMicro.Text = QStringLiteral("SERVIDOR");
  Proceda->LerConfiguracaoServidor();
  EXPECT_EQ(Proceda->UsuarioRede.Text, QStringLiteral("caixa1"));
  EXPECT_EQ(Proceda->UsuarioLocal.Text, QStringLiteral("caixa1"));
  EXPECT_EQ(Proceda->VarnelLocal.Password, QStringLiteral("segredo"));

  // Only a password line: the user is empty, so both stay "root".
  EscreverArquivo(QStringLiteral("talsql.ini"), (QStringLiteral("senha:") + senha).toLatin1());
  // The same hub reads again, so "root" also shows that a name left by an earlier read does not
  // survive a file without one.
  Proceda->LerConfiguracaoServidor();
  EXPECT_EQ(Proceda->UsuarioRede.Text, QStringLiteral("root"));
  EXPECT_EQ(Proceda->UsuarioLocal.Text, QStringLiteral("root"));

  // The older one-line form holds only the scrambled password.
  EscreverArquivo(QStringLiteral("talsql.ini"), senha.toLatin1());
  Proceda->LerConfiguracaoServidor();
  EXPECT_EQ(Proceda->Tmp.Password, QStringLiteral("segredo"));

  // On a workstation only the network connections take the credentials.
  EscreverArquivo(QStringLiteral("talsql.ini"),
                  (QStringLiteral("senha:") + senha + QStringLiteral("\r\nusuario:") + usuario).toLatin1());
  Proceda->TipoMicro.Text = QStringLiteral("ESTACAO");
  Proceda->IpServidor.Text = QStringLiteral("10.0.0.9");
  Proceda->IpLocal.Text = QStringLiteral("10.0.0.5");
  // The earlier reads left a password here. Without clearing it, the last check could not tell an
  // untouched connection from one just filled.
  Proceda->VarnelLocal.Password.clear();
  Proceda->LerConfiguracaoServidor();
  EXPECT_EQ(Proceda->VarnelRede.User, QStringLiteral("caixa1"));
  EXPECT_EQ(Proceda->UsuarioLocal.Text, QStringLiteral("root"));
  EXPECT_TRUE(Proceda->VarnelLocal.Password.isEmpty());
}

// Each character becomes its code in three digits, "A" 065 and "1" 049. The fixed width lets the
// decoder cut the text in threes without separators. Accented letters such as "ç" (231) still fit,
// as Latin-1 codes end at 255.
TEST(CodificaTexto, TresDigitosPorCaractereEReversivel) {
  EXPECT_EQ(TFormProceda::CodificaTexto(QStringLiteral("A1")), QStringLiteral("065049"));
  EXPECT_EQ(TFormProceda::DecodificaTexto(QStringLiteral("065049")), QStringLiteral("A1"));
  const QString t = QStringLiteral("Senha çÃ!");
  EXPECT_EQ(TFormProceda::DecodificaTexto(TFormProceda::CodificaTexto(t)), t);
}

TEST_F(TesteComBanco, SenhaErradaDaOsAvisosENaoQuebra) {
  EscreverArquivo(QStringLiteral("talsql.ini"),
                  (QStringLiteral("senha:") + TFormProceda::CodificaTexto(QStringLiteral("errada"))).toLatin1());
  Proceda->PlataformaNome.Text = QStringLiteral("WINDOWS");
  bool abortou = false;
  // Only EAbort is caught: a wrong password must end in the quiet abort after the warnings, and
  // any other exception fails the test.
  try {
    Proceda->PrepararConexoes();
  } catch (const EAbort&) {
    abortou = true;
  }
  EXPECT_TRUE(abortou);
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("MySql Retornou :")));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("Atenção (02Z) !!!")));
}

TEST_F(TesteComBanco, ServidorInalcancavelPerguntaEEncerraComNao) {
  Proceda->IpServidor.Text = QStringLiteral("127.0.0.1");
  Proceda->VarnelRede.Port = 1;  // nothing listens there
  // The test server's socket would answer "localhost"; ask by address.
  DefinirServidorLocal({});
  // The exit is replaced so the test survives it; -1 stands for "not called", since 0 is the code
  // expected.
  int encerrou = -1;
  DefinirAcaoEncerrar([&](int c) { encerrou = c; });
  // The answers are queued in the order the dialogs appear: OK for the warning, then NAO for the
  // question, which ends the attempts.
  Roteiro.Responder(QStringLiteral("OK"));
  Roteiro.Responder(QStringLiteral("NAO"));
  // The replaced exit returns to its caller, so the abort is what leaves ConectarServidor without
  // a connection.
  EXPECT_THROW(Proceda->ConectarServidor(), EAbort);
  EXPECT_EQ(encerrou, 0);
  // ASSERT, because the lines below index both messages.
  ASSERT_EQ(Roteiro.Mensagens().size(), 2u);
  EXPECT_EQ(Roteiro.Mensagens()[0].Titulo, QStringLiteral("Atenção (02X) !!!"));
  EXPECT_EQ(Roteiro.Mensagens()[1].Tipo, QStringLiteral("?"));
  EXPECT_TRUE(Roteiro.Mensagens()[1].Texto.contains(QStringLiteral("Endereço IP = [127.0.0.1]")));
}

TEST_F(TesteComBanco, PerfilDoPais) {
  // No Perfil.ini has been written by the test, so loading must create it with BRASIL and apply
  // that profile.
  Proceda->CarregaPerfilPais();
  QFile f(Pasta() + QStringLiteral("/Perfil.ini"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readLine().trimmed(), QByteArray("Pais=(BRASIL)"));
  EXPECT_EQ(Proceda->Moeda.Text, QStringLiteral("R$"));
  EXPECT_EQ(MoedaPlural, QStringLiteral("REAIS"));

  // The country is written to the file and then loaded, so the values checked have passed through
  // Perfil.ini. The currency names are globals outside the hub and must change with it.
  Proceda->GravaPerfilPais(QStringLiteral("ANGOLA"));
  Proceda->CarregaPerfilPais();
  EXPECT_EQ(Proceda->GlobalPais.Text, QStringLiteral("ANGOLA"));
  EXPECT_EQ(Proceda->Moeda.Text, QStringLiteral("Kz"));
  EXPECT_EQ(MoedaSingular, QStringLiteral("KWANZA"));

  // The blanks and the line break around the address must be gone once it is loaded.
  EscreverArquivo(QStringLiteral("sitevarnel.ini"), "  www.exemplo.com.br  \r\n");
  Proceda->GravaPerfilPais(QStringLiteral("BRASIL"));
  Proceda->CarregaPerfilPais();
  EXPECT_EQ(Proceda->EnderecoSite, QStringLiteral("www.exemplo.com.br"));
}

}  // namespace

// The printer's clock is checked before every item of a sale: within a second
// the hub's clock comes from the last reading, not from a new query.
TEST_F(TesteComBanco, RelogioDoServidorLidoUmaVezPorSegundo) {
  Conectar();
  // Counts the selects of this session alone, so it has to ask on the connection that reads the
  // clock. A "show status" is not itself a select, so measuring does not raise the count; field 1
  // holds the value, after the name.
  const auto selects = [&] {
    TConsulta q(&Proceda->VarnelRede);
    q.SetSQL(QStringLiteral("show session status like 'Com_select'"));
    q.Open();
    return q.Fields(1).AsInteger();
  };
  qint64 agora = 1000000;  // well past the reading of the connection
  // The time source is global and refers to a local variable, so it is set back to null before the
  // test ends.
  RelogioDataHoraMs() = [&agora] { return agora; };
  const int antes = selects();
  // The calls fall at 1000000, 1000400 and 1000800 ms, all within a second of the first, so only
  // the first asks the server. The loop leaves the clock at 1001200.
  for (int i = 0; i < 3; ++i, agora += 400) Proceda->AcertarDataHora();
  EXPECT_EQ(selects() - antes, 1);
  // A second after the reading the server is asked again.
  agora += 200;
  // Now at 1001400 ms, 1400 after the reading, so the held time is too old and a second select
  // goes out.
  Proceda->AcertarDataHora();
  EXPECT_EQ(selects() - antes, 2);
  RelogioDataHoraMs() = nullptr;
  // A full date and time: ten characters of date, a blank and eight of time.
  EXPECT_EQ(Proceda->DataHoraDisplay.Text.size(), 19);
  EXPECT_EQ(Proceda->DataDisplay.Text, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
}
