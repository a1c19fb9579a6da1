// Program start-up: one copy, the refusals, the forms and settings of a
// start on an empty server.
#include "support/teste.h"

#include <QApplication>
#include <QDir>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <sys/wait.h>
#include <unistd.h>
#include <QLabel>
#include <algorithm>

#include "crm/telas/mensageiro.h"
#include "platform/sistema_windows.h"
#include "platform/sonda_banco.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "shared/variaveis.h"
#include "shell/inicio.h"
#include "shell/instancia_unica.h"
#include "platform/aplicacao.h"
#include "shell/marketing.h"
#include "shell/ligacao_shell.h"
#include "shell/menu_principal.h"
#include "shell/senha_entrada.h"

namespace {

// Runs the event loop until the condition holds or two seconds pass.
bool Aguardar(const std::function<bool()>& condicao) {
  QElapsedTimer relogio;
  relogio.start();
  while (!condicao() && relogio.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return condicao();
}

class TesteInicio : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    // The start-up creates its own hub and session variables.
    Proceda.reset();
  }
};

TEST(Inicio, NomeDoSistemaOperacional) {
  const struct {
    const char* atual;
    const char* nt;
    const char* nome;
    bool aceito;
  } casos[] = {
      {"Microsoft Windows XP", "", "Microsoft Windows XP", true},
      {"", "Windows 7 Professional", "Windows 7 Professional", true},
      {"Debian GNU/Linux 13 (trixie)", "", "Debian GNU/Linux 13 (trixie)", true},
      {"", "", "", false},
      {"Solaris", "", "Solaris", false},
  };
  for (const auto& c : casos) {
    const QString nome = NomeSistemaOperacional([&](const QString& chave) {
      return QString::fromUtf8(chave.contains(QLatin1String("WINDOWS NT")) ? c.nt : c.atual);
    });
    EXPECT_EQ(nome, QString::fromUtf8(c.nome));
    EXPECT_EQ(SistemaOperacionalAceito(nome), c.aceito) << c.nome;
  }
  // This platform's own name passes.
  EXPECT_TRUE(SistemaOperacionalAceito(NomeSistemaOperacional(NomeProdutoSistema)));
}

TEST(Inicio, VersaoDoPrograma) {
  EXPECT_EQ(TMarketing::PegaVersao("4.60.1.0"), "4.60.001-0");
  EXPECT_EQ(TMarketing::PegaVersao("4.60.12.7"), "4.60.012-7");
  EXPECT_EQ(TMarketing::PegaVersao("1.0.0"), "1.0.000-0");
}

TEST_F(TesteInicio, PrimeiraPartidaNoServidorVazioChegaAoLogin) {
  for (const char* antigo : {"caixa.exe", "varnelfi.exe", "estoque.exe"}) EscreverArquivo(antigo, "x");
  TInicioPrograma inicio(Pasta());
  ASSERT_EQ(inicio.Iniciar(), FimInicio::Pronto);

  EXPECT_EQ(QGuiApplication::applicationDisplayName(), " Varnel Fiscal PAF");
  ASSERT_NE(Marketing, nullptr);
  EXPECT_EQ(Marketing->windowTitle(), " Varnel Fiscal PAF - Versão " + VersaoExecutavel + " [Arquivos]");
  EXPECT_EQ(VersaoExecutavel, TMarketing::PegaVersao(VARNEL_VERSION));
  ASSERT_NE(FormProceda, nullptr);
  EXPECT_TRUE(FormProceda->VarnelRede.Connected());
  EXPECT_EQ(FormProceda->VersaoEspecial.Text, "PAF");
  EXPECT_EQ(FormProceda->VersaoPaf.Text, "4.60.000");
  EXPECT_EQ(FormProceda->SistemaHomologadoPaf.Text, "VarnelPaf");
  ASSERT_NE(Variaveis, nullptr);
  EXPECT_EQ(Variaveis->NomeModulo, "VARNEL FISCAL");
  EXPECT_EQ(Variaveis->SistemaAtivo, "Varnel PAF");
  EXPECT_EQ(Variaveis->CorSolida.Color, CorBgr(0xA00000));
  ASSERT_NE(MenuPrincipal, nullptr);
  EXPECT_EQ(MenuPrincipal->SistemaOperacional->text(), NomeSistemaOperacional(NomeProdutoSistema));
  ASSERT_NE(GenericoDb, nullptr);
  EXPECT_NE(inicio.Tabela, nullptr);
  // The messenger's panel waits for the login that shows it.
  EXPECT_EQ(QuorellUsuario, nullptr);

  // The month's event table and the version table with its row.
  EXPECT_EQ(Valor("select count(*) from information_schema.tables where table_schema='" + Nome() +
                  "' and table_name in (date_format(now(),'lg%m%Y'),'configversao')"),
            "2");
  EXPECT_EQ(Valor("select count(*) from configversao", Nome()), "1");
  // Older executables: deleted by the start-up, or moved aside.
  EXPECT_EQ(QDir(Pasta()).entryList({"*.exe", "*.old"}, QDir::Files), QStringList({"estoque.old"}));
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();

  // The main window's first show ends the splash and says what comes next.
  MenuPrincipal->show();
  EXPECT_EQ(Marketing, nullptr);
}

TEST_F(TesteInicio, SegundaCopiaEntregaAPrimeiraETermina) {
  TInicioPrograma primeira(Pasta());
  ASSERT_EQ(primeira.Iniciar(), FimInicio::Pronto);
  MenuPrincipal->showMinimized();
  TMenuPrincipal* janela = MenuPrincipal;
  TFormProceda* hub = FormProceda;

  TInicioPrograma segunda(Pasta());
  EXPECT_EQ(segunda.Iniciar(), FimInicio::Entregue);
  // It created nothing: the globals are still the first copy's.
  EXPECT_EQ(MenuPrincipal, janela);
  EXPECT_EQ(FormProceda, hub);
  EXPECT_EQ(segunda.Tabela, nullptr);
  EXPECT_TRUE(Aguardar([&] { return !janela->isMinimized() && janela->isVisible(); }));
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();

  // The window the user works in (here a modal one, minimised) comes forward.
  QDialog pergunta(janela);
  pergunta.setModal(true);
  pergunta.show();
  pergunta.showMinimized();
  TInicioPrograma terceira(Pasta());
  EXPECT_EQ(terceira.Iniciar(), FimInicio::Entregue);
  EXPECT_TRUE(Aguardar([&] { return !pergunta.isMinimized() && pergunta.isVisible(); }));
}

TEST_F(TesteInicio, RecusaSistemaOuPastaComSuaMensagem) {
  const struct {
    const char* produto;
    const char* subpasta;
    const char* mensagem;
  } casos[] = {
      {"", "", "Este Sistema foi desenvolvido para Sistema Operacional Windows"},
      {"Solaris 11", "", "Este Sistema foi desenvolvido para Sistema Operacional Windows"},
      {"Microsoft Windows XP", "Talcor", "este sistema não pode rodar nesta pasta"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.mensagem);
    const size_t antes = Roteiro.Mensagens().size();
    QString pasta = Pasta();
    if (*c.subpasta) {
      // The same last name, so the same databases.
      pasta = m_base->path() + "/" + c.subpasta + "/" + Nome();
      ASSERT_TRUE(QDir().mkpath(pasta));
    }
    TInicioPrograma inicio(pasta);
    inicio.NomeProduto = [&](const QString&) { return QString::fromUtf8(c.produto); };
    EXPECT_EQ(inicio.Iniciar(), FimInicio::Recusado);
    ASSERT_EQ(Roteiro.Mensagens().size(), antes + 1) << Roteiro.Textos().toStdString();
    const MensagemMostrada& m = Roteiro.Mensagens().back();
    EXPECT_EQ(m.Texto, QString::fromUtf8(c.mensagem));
    EXPECT_EQ(m.Titulo, "Sistema Operacional Incorreto");
    EXPECT_EQ(m.Tipo, "ERRO");
    // The hub and the panels exist; the schema module never came.
    EXPECT_NE(FormProceda, nullptr);
    EXPECT_NE(inicio.BotoesOtica, nullptr);
    EXPECT_EQ(GenericoDb, nullptr);
    EXPECT_EQ(inicio.Tabela, nullptr);
  }
}

// Whether a folder can be written, checked by a user who is not the
// superuser (who writes everywhere): in a child process as "nobody".
bool GravavelComoOutroUsuario(const QString& pasta) {
  if (geteuid() != 0) return PastaGravavel(pasta);
  const pid_t filho = fork();
  if (filho == 0) {
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
    _exit(PastaGravavel(pasta) ? 0 : 1);
  }
  int estado = 0;
  waitpid(filho, &estado, 0);
  return WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
}

TEST_F(TesteInicio, PastaSemGravacaoDizPorQueESaiComErro) {
  // The check itself, on folders another user may read but not write.
  QTemporaryDir base(QDir::tempPath() + "/varnel-pastas-XXXXXX");
  ASSERT_TRUE(base.isValid());
  QFile::setPermissions(base.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                         QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
  const QString soLeitura = base.path() + "/Área de Trabalho", livre = base.path() + "/livre";
  ASSERT_TRUE(QDir().mkpath(soLeitura));
  ASSERT_TRUE(QDir().mkpath(livre));
  QFile::setPermissions(soLeitura, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther |
                                       QFile::ReadGroup | QFile::ExeGroup);
  QFile::setPermissions(livre, QFileDevice::Permissions(0x7777));
  EXPECT_FALSE(GravavelComoOutroUsuario(soLeitura));
  EXPECT_TRUE(GravavelComoOutroUsuario(livre));
  EXPECT_TRUE(PastaGravavel(Pasta()));

  // The start-up in such a folder, even with a lock left by an earlier run:
  // the message in Portuguese, a non-zero exit, nothing created.
  EscreverArquivo("varnel.lck", "12345\nvarnel\nmicro\n");
  TInicioPrograma inicio(Pasta());
  inicio.Gravavel = [](const QString&) { return false; };
  EXPECT_NE(inicio.Executar(), 0);
  ASSERT_EQ(Roteiro.Mensagens().size(), 1u);
  EXPECT_EQ(Roteiro.Mensagens()[0].Texto, MensagemPastaSomenteLeitura(Pasta()));
  EXPECT_TRUE(Roteiro.Mensagens()[0].Texto.startsWith("Não é possível gravar na pasta do sistema ["));
  EXPECT_EQ(Roteiro.Mensagens()[0].Tipo, "ERRO");
  EXPECT_EQ(FormProceda, nullptr);
  EXPECT_EQ(Marketing, nullptr);
}

TEST_F(TesteInicio, CopiaDeOutroUsuarioNaMesmaPastaEncontraATrava) {
  if (geteuid() != 0) GTEST_SKIP() << "acting as another user needs the superuser";
  // A folder every user may write, the running copy the superuser's: its
  // lock file is not another user's to write, but still locked for them.
  QTemporaryDir base(QDir::tempPath() + "/varnel-trava-XXXXXX");
  ASSERT_TRUE(base.isValid());
  QFile::setPermissions(base.path(), QFileDevice::Permissions(0x7755));
  const QString pasta = base.path() + "/sistema";
  ASSERT_TRUE(QDir().mkpath(pasta));
  QFile::setPermissions(pasta, QFileDevice::Permissions(0x7777));
  TInstanciaUnica primeira(pasta);
  ASSERT_TRUE(primeira.Obter());
  // Asked again, the copy still holds its own lock.
  EXPECT_TRUE(primeira.Obter());
  const pid_t filho = fork();
  if (filho == 0) {
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
    TInstanciaUnica outra(pasta);
    _exit(outra.Obter() ? 1 : 0);
  }
  int estado = 0;
  waitpid(filho, &estado, 0);
  ASSERT_TRUE(WIFEXITED(estado));
  EXPECT_EQ(WEXITSTATUS(estado), 0) << "the other user's copy took the folder as its own";
  primeira.Liberar();
  EXPECT_FALSE(QFile::exists(pasta + "/varnel.lck"));
}

TEST_F(TesteInicio, FimNormalTiraATravaEFechaAsConexoes) {
  // A server's process list holds its own sessions only: behind a cluster's
  // proxy the program's connections sit on other nodes than the test's, so
  // they are counted on a single server only.
  const bool umServidor = Valor("select @@wsrep_on") != "1";
  auto conexoes = [&] {
    return Valor("select count(*) from information_schema.processlist where db like '" + Nome() + "%'").toInt();
  };
  // The lock file a copy that died left behind is in nobody's way.
  EscreverArquivo("varnel.lck", "12345\n");
  TInicioPrograma inicio(Pasta());
  ASSERT_EQ(inicio.Iniciar(), FimInicio::Pronto);
  EXPECT_TRUE(QFile::exists(Pasta() + "/varnel.lck"));
  // The messenger's panel, made once at its first show, goes with the end.
  Vizinhos().MostrarPainelMensageiro(true);
  const QPointer<TQuorellUsuario> painel = QuorellUsuario;
  ASSERT_NE(painel, nullptr);
  EXPECT_EQ(painel->windowTitle(), "Quorel");
  EXPECT_TRUE(painel->isVisible());
  Vizinhos().MostrarPainelMensageiro(true);
  EXPECT_EQ(QuorellUsuario, painel);
  if (umServidor) {
    EXPECT_GT(conexoes(), 0);
  }
  inicio.Encerrar();
  EXPECT_EQ(FormProceda, nullptr);
  EXPECT_EQ(painel, nullptr);
  EXPECT_FALSE(QFile::exists(Pasta() + "/varnel.lck"));
  if (umServidor) {
    EXPECT_TRUE(Aguardar([&] { return conexoes() == 0; }));
  }
  // A later run starts as the only copy.
  TInicioPrograma outra(Pasta());
  EXPECT_EQ(outra.Iniciar(), FimInicio::Pronto);
}

// A start with the server running and the structure current, up to its
// login window: each statement it needs once, the settings it already holds
// not written again.
TEST_F(TesteInicio, PartidaComEstruturaEmDiaChegaAoLoginSoComSeusComandos) {
  bool login = false;
  TSenhaEntrada::RoteiroExibir = [&](TSenhaEntrada&) { login = true; };
  const auto partir = [&](const std::function<void()>& noLogin) {
    login = false;
    TInicioPrograma inicio(Pasta());
    ASSERT_EQ(inicio.Iniciar(), FimInicio::Pronto);
    // The test program's own arguments are not the program's (one would
    // force the upgrade).
    GenericoDb->PrimeiroParametro.clear();
    LigarShell(*MenuPrincipal);
    MenuPrincipal->show();
    EXPECT_TRUE(Aguardar([&] { return login; }));
    if (noLogin) noLogin();
    inicio.Encerrar();
  };
  // The first start creates the structure; the shop then has its supervisor.
  partir([] { CriarPrimeiroSupervisor(QStringLiteral("ANA"), QStringLiteral("1234")); });
  QList<QByteArray> enviados;
  SondaDoBanco().AoEnviar = [&](const TConexao&, const QByteArray& sql) { enviados << sql.trimmed().toLower(); };
  partir([&] { SondaDoBanco().AoEnviar = nullptr; });
  TSenhaEntrada::RoteiroExibir = nullptr;
  const auto quantos = [&](const char* inicio) {
    return std::count_if(enviados.begin(), enviados.end(), [&](const QByteArray& s) { return s.startsWith(inicio); });
  };
  const QString todos = QString::fromLatin1(QByteArrayList(enviados).join('\n'));
  EXPECT_EQ(quantos("flush hosts"), 1) << todos.toStdString();
  EXPECT_EQ(quantos("select localtimestamp"), 1) << todos.toStdString();
  EXPECT_EQ(quantos("update configgeral"), 0) << todos.toStdString();
  EXPECT_EQ(std::count_if(enviados.begin(), enviados.end(), [](const QByteArray& s) { return s.contains("from configgrl"); }),
            2)
      << todos.toStdString();
  EXPECT_LE(enviados.size(), 13) << todos.toStdString();
}

TEST_F(TesteInicio, SplashSaiDaFrenteDeQuemPergunta) {
  TMarketing splash;
  splash.show();
  QWidget aviso;  // a window that asks nothing
  aviso.show();
  EXPECT_TRUE(splash.isVisible());
  QDialog pergunta;
  pergunta.setModal(true);
  pergunta.show();
  EXPECT_FALSE(splash.isVisible());
}

TEST_F(TesteInicio, ServidorConfiguradoInalcancavelMostraAAjudaSemQuebrar) {
  // A workstation whose server does not answer.
  EscreverArquivo("varnel.ini", "REDE IPSERVIDOR=127.0.0.2  IPLOCAL=10.99.99.99\r\n");
  int encerrado = -1;
  DefinirAcaoEncerrar([&](int codigo) { encerrado = codigo; });
  FimInicio fim = FimInicio::Pronto;
  {
    TInicioPrograma inicio(Pasta());
    EXPECT_NO_THROW(fim = inicio.Iniciar());
  }
  EXPECT_EQ(fim, FimInicio::Recusado);
  EXPECT_TRUE(Roteiro.Mostrou("Não consigo Acessar o Servidor de Endereço IP = [127.0.0.2]")) << Roteiro.Textos().toStdString();
  const auto& m = Roteiro.Mensagens();
  const auto pergunta = std::find_if(m.begin(), m.end(), [](const MensagemMostrada& x) { return x.Tipo == "?"; });
  ASSERT_NE(pergunta, m.end());
  EXPECT_EQ(pergunta->Titulo, "Erro de Acesso a Rede (01) !!!");
  // "NAO": the program ends.
  EXPECT_EQ(encerrado, 0);
  DefinirAcaoEncerrar([](int) {});

  // "SIM": the data-location window opens for editing; the single-machine
  // location chosen there is tried at once and the start-up goes on.
  const auto janelaAntes = Vizinhos().ConfigMySql;
  QStringList modos;
  Vizinhos().ConfigMySql = [&](int, const QString& modo) {
    modos << modo;
    if (modo == "EDICAO") EscreverArquivo("varnel.ini", "LOCAL IP\r\n");
  };
  Roteiro.Responder("OK");
  Roteiro.Responder("SIM");
  {
    TInicioPrograma outra(Pasta());
    EXPECT_NO_THROW(fim = outra.Iniciar());
    EXPECT_EQ(fim, FimInicio::Pronto) << Roteiro.Textos().toStdString();
    EXPECT_TRUE(modos.contains("EDICAO"));
    ASSERT_NE(FormProceda, nullptr);
    EXPECT_TRUE(FormProceda->VarnelRede.Connected());
  }
  Vizinhos().ConfigMySql = janelaAntes;
}

}  // namespace
