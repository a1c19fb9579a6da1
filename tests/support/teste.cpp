#include "support/teste.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFontMetrics>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/aplicacao.h"
#include "platform/estilo.h"
#include "platform/fuso_horario.h"
#include "platform/servidor_privado.h"
#include "shared/catalogos.h"
#include "shared/dados/configuracao.h"
#include "shared/display_varnel.h"
#include "shared/janelas_comum.h"
#include "shared/pastas_trabalho.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "support/caixas_de_verdade.h"
#include "support/servidor_de_teste.h"
#include "support/servidor_remoto.h"

namespace {

// The picture library the hub writes into a new program folder at its first
// start (and syncs to disk, file by file): kept once per run, from the first
// test that made one, and copied into each test's folder before its hub
// starts, so a test's start finds its pictures written.
const char* const kPastasFiguras[] = {"bmp", "imagem"};
QString figurasDaExecucao() { return QStringLiteral(VARNEL_TEST_DB_DIR "/figuras"); }

// A plain copy: QFile::copy syncs each file to disk, which is what this saves.
bool copiarArquivo(const QString& de, const QString& para) {
  QFile origem(de), destino(para);
  return origem.open(QIODevice::ReadOnly) && destino.open(QIODevice::WriteOnly) &&
         destino.write(origem.readAll()) == origem.size();
}

bool copiarPasta(const QString& de, const QString& para) {
  if (!QDir().mkpath(para)) return false;
  const QDir origem(de);
  for (const QFileInfo& i : origem.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
    const QString destino = para + QLatin1Char('/') + i.fileName();
    if (i.isDir() ? !copiarPasta(i.filePath(), destino) : !copiarArquivo(i.filePath(), destino)) return false;
  }
  return true;
}

void copiarFigurasDaExecucao(const QString& pasta) {
  const QString modelo = figurasDaExecucao();
  if (!QFileInfo::exists(modelo + QStringLiteral("/bmp/.figuras"))) return;
  for (const char* p : kPastasFiguras) {
    const QString nome = QString::fromLatin1(p);
    if (QFileInfo::exists(modelo + QLatin1Char('/') + nome) && !QFileInfo::exists(pasta + QLatin1Char('/') + nome))
      copiarPasta(modelo + QLatin1Char('/') + nome, pasta + QLatin1Char('/') + nome);
  }
}

// The first test whose hub wrote the library leaves its copy for the run
// (made aside and renamed, so a test never reads half a copy).
void guardarFigurasDaExecucao(const QString& pasta) {
  const QString modelo = figurasDaExecucao();
  if (QFileInfo::exists(modelo) || !QFileInfo::exists(pasta + QStringLiteral("/bmp/.figuras"))) return;
  const QString lado = modelo + QStringLiteral(".%1").arg(QCoreApplication::applicationPid());
  QDir(lado).removeRecursively();
  bool copiou = true;
  for (const char* p : kPastasFiguras) {
    const QString nome = QString::fromLatin1(p);
    if (QFileInfo::exists(pasta + QLatin1Char('/') + nome))
      copiou = copiou && copiarPasta(pasta + QLatin1Char('/') + nome, lado + QLatin1Char('/') + nome);
  }
  if (!copiou || !QDir().rename(lado, modelo)) QDir(lado).removeRecursively();
}

}  // namespace

EnderecoServidor ServidorDeTeste() { return ServidorDaRodada(); }

void EsperaDeTeste(int) { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

namespace {

bool mostrarCaixas = false;

// The program's message box shown for real, over the active window, its own
// event loop run until it has the activation and the events of that are
// done (or a second at the most); then it closes and is deleted.
void MostrarCaixaDeVerdade(const MensagemMostrada& m) {
  QPointer<TDisplayVarnel> caixa = new TDisplayVarnel;
  caixa->Preparar(m.Texto, m.Titulo, m.Tipo, m.Opcao, m.Cor, 0, m.Largura);
  caixa->setWindowModality(Qt::ApplicationModal);
  caixa->show();
  caixa->activateWindow();
  QEventLoop laco;
  QTimer vez;
  QElapsedTimer tempo;
  tempo.start();
  int quietas = 0;
  QObject::connect(&vez, &QTimer::timeout, &laco, [&] {
    quietas = caixa && QApplication::activeWindow() == caixa ? quietas + 1 : 0;
    if (quietas >= 3 || tempo.elapsed() > 1000) laco.quit();
  });
  vez.start(10);
  laco.exec();
  if (caixa) {
    caixa->done(QDialog::Accepted);
    delete caixa.data();
  }
}

}  // namespace

void MostrarCaixasDeVerdade(bool mostrar) { mostrarCaixas = mostrar; }

RoteiroDeTeste::RoteiroDeTeste() {
  DefinirRoteiroMensagens([this](const MensagemMostrada& m) {
    m_mensagens.push_back(m);
    if (AoMostrar) AoMostrar(m);
    if (mostrarCaixas) MostrarCaixaDeVerdade(m);
    for (auto r = m_respostasA.begin(); r != m_respostasA.end(); ++r)
      if (m.Texto.contains(r->first)) {
        const QString resposta = r->second;
        m_respostasA.erase(r);
        return resposta;
      }
    if (m_respostas.empty()) return QStringLiteral("NAO");
    const QString r = m_respostas.front();
    m_respostas.pop_front();
    return r;
  });
}

RoteiroDeTeste::~RoteiroDeTeste() {
  DefinirRoteiroMensagens({});
  mostrarCaixas = false;
}

bool RoteiroDeTeste::Mostrou(const QString& trecho) const {
  for (const auto& m : m_mensagens)
    if (m.Texto.contains(trecho) || m.Titulo.contains(trecho)) return true;
  return false;
}

QString RoteiroDeTeste::Textos() const {
  QStringList r;
  for (const auto& m : m_mensagens) r << m.Titulo + QStringLiteral(": ") + m.Texto;
  return r.join(QLatin1Char('\n'));
}

namespace {

// The working folder before the test began.
QString& pastaAntesDoTeste() {
  static QString pasta;
  return pasta;
}

}  // namespace

void TesteComBanco::SetUp() {
  pastaAntesDoTeste() = QDir::currentPath();
  m_base = std::make_unique<QTemporaryDir>();
  ASSERT_TRUE(m_base->isValid());
  // At most 17 characters, so that the tmp database name (+ "tmp") fits in 20.
  m_nome = QStringLiteral("t%1").arg(QRandomGenerator::system()->generate64() & 0xffffffffffffull, 12, 16,
                                     QLatin1Char('0'));
  ASSERT_TRUE(QDir(m_base->path()).mkpath(m_nome));
  const EnderecoServidor s = ServidorDeTeste();
  qputenv("VARNEL_DB_SOCKET", s.Socket.toLocal8Bit());
  qputenv("VARNEL_DB_PORT", QByteArray::number(s.Porta));
  DefinirServidorLocal(s);
  DefinirAcaoEncerrar([](int) {});
  m_variaveis = std::make_unique<TVariaveis>();
  Variaveis = m_variaveis.get();
  Proceda = std::make_unique<TFormProceda>(Pasta());
}

void TesteComBanco::TearDown() {
  // The process's working folder as it was: a window that moved it into the
  // test's program folder (removed below) left the next test's processes
  // starting in a folder that is gone.
  if (!pastaAntesDoTeste().isEmpty()) QDir::setCurrent(pastaAntesDoTeste());
  // The payment forms' connection a test set is one of the hub's, gone now.
  ConexaoFormaPagamento = nullptr;
  Proceda.reset();
  if (m_base) guardarFigurasDaExecucao(Pasta());
  DefinirServidorLocal(ServidorDeTeste());
  Variaveis = nullptr;
  m_variaveis.reset();
  for (const QString& b : {m_nome, m_nome + QStringLiteral("tmp"), BancoLocal()}) {
    try {
      Sql(QStringLiteral("drop database if exists `") + b + QStringLiteral("`"));
    } catch (...) {
    }
  }
  DefinirAcaoEncerrar({});
}

QString TesteComBanco::Pasta() const { return m_base->path() + QLatin1Char('/') + m_nome; }

void TesteComBanco::Conectar() {
  copiarFigurasDaExecucao(Pasta());
  Proceda->FormCreate();
}

void TesteComBanco::BancoLocalAParte() {
  Sql(QStringLiteral("create database if not exists `%1`").arg(BancoLocal()));
  Proceda->VarnelLocal.Disconnect();
  Proceda->VarnelLocal.Database = BancoLocal();
}

void TesteComBanco::Sql(const QString& sql, const QString& banco) {
  TConexao c;
  c.Database = banco;
  c.Executar(sql);
}

QString TesteComBanco::Valor(const QString& sql, const QString& banco) { return LerValorRemoto(sql, banco); }

void TesteComBanco::EscreverArquivo(const QString& nome, const QByteArray& conteudo) {
  QFile f(Pasta() + QLatin1Char('/') + nome);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(conteudo);
}

namespace {

// A name against one of the test framework's patterns ('*' any run, '?' one
// character).
bool casaPadrao(const char* padrao, const char* nome) {
  if (*padrao == '\0') return *nome == '\0';
  if (*padrao == '*') return casaPadrao(padrao + 1, nome) || (*nome != '\0' && casaPadrao(padrao, nome + 1));
  return *nome != '\0' && (*padrao == '?' || *padrao == *nome) && casaPadrao(padrao + 1, nome + 1);
}

bool casaLista(const std::string& lista, const std::string& nome) {
  std::size_t inicio = 0;
  while (true) {
    const std::size_t fim = lista.find(':', inicio);
    if (casaPadrao(lista.substr(inicio, fim - inicio).c_str(), nome.c_str())) return true;
    if (fim == std::string::npos) return false;
    inicio = fim + 1;
  }
}

// The framework's filter: the patterns before a '-' pick, those after it leave out.
bool casaFiltro(const std::string& filtro, const std::string& nome) {
  const std::size_t menos = filtro.find('-');
  const std::string sim = menos == std::string::npos ? filtro : filtro.substr(0, menos);
  if (!casaLista(sim.empty() ? std::string("*") : sim, nome)) return false;
  return menos == std::string::npos || !casaLista(filtro.substr(menos + 1), nome);
}

// The temporary folder of a test program: "<system temporary folder>/
// <program>-XXXXXX", made the temporary folder (TMPDIR) of the program and
// of every process it starts, and removed with all in it when the program
// ends. What its tests put in a temporary folder goes with them: the
// folders of a process that ends with _exit (a test's child, whose statics
// are never torn down: the test certificates, the emulated services'
// folders), the sockets and folders of programs a test killed.
class TPastaTemporariaDoPrograma {
public:
  explicit TPastaTemporariaDoPrograma(const char* argv0) {
    std::string nome = argv0 ? argv0 : "teste";
    const std::size_t barra = nome.rfind('/');
    if (barra != std::string::npos) nome = nome.substr(barra + 1);
    m_pasta = QFile::encodeName(QDir::tempPath()).toStdString() + '/' + nome + "-XXXXXX";
    if (!::mkdtemp(m_pasta.data())) {
      m_pasta.clear();
      return;
    }
    passagemLivre(m_pasta);
    ::setenv("TMPDIR", m_pasta.c_str(), 1);
  }
  ~TPastaTemporariaDoPrograma() { Remover(m_pasta); }
  TPastaTemporariaDoPrograma(const TPastaTemporariaDoPrograma&) = delete;
  TPastaTemporariaDoPrograma& operator=(const TPastaTemporariaDoPrograma&) = delete;

  // A folder of its own inside the program's for one test's process: its
  // temporary folder from the fork on, removed by the parent after it.
  std::string PastaDeUmTeste() const {
    if (m_pasta.empty()) return {};
    std::string p = m_pasta + "/t-XXXXXX";
    if (!::mkdtemp(p.data())) return {};
    passagemLivre(p);
    return p;
  }
  static void Remover(const std::string& pasta) {
    if (!pasta.empty()) QDir(QFile::decodeName(pasta.c_str())).removeRecursively();
  }

private:
  // Other users pass through (a test's child running as another user reaches
  // its folders below), as they pass through the system's temporary folder;
  // only the owner lists or writes it.
  static void passagemLivre(const std::string& pasta) { ::chmod(pasta.c_str(), 0711); }

  std::string m_pasta;
};

// "--processo-por-teste": each test the filter picks runs in a child process
// of its own, forked once the application is up, one after the other. The
// child starts from the state a fresh test program has when its first test
// begins (nothing of a test survives into the next), without loading the
// libraries, the application and the fonts again. Returns the program's exit
// code in the parent, -1 in the child (which then runs its one test).
int rodarUmPorProcesso(const TPastaTemporariaDoPrograma& temporaria) {
  const std::string filtro = GTEST_FLAG_GET(filter);
  const bool desativados = GTEST_FLAG_GET(also_run_disabled_tests);
  std::vector<std::string> nomes;
  const ::testing::UnitTest& unidade = *::testing::UnitTest::GetInstance();
  for (int i = 0; i < unidade.total_test_suite_count(); ++i) {
    const ::testing::TestSuite& suite = *unidade.GetTestSuite(i);
    for (int j = 0; j < suite.total_test_count(); ++j) {
      const ::testing::TestInfo& teste = *suite.GetTestInfo(j);
      const std::string nome = std::string(suite.name()) + '.' + teste.name();
      const bool desativado = std::strncmp(suite.name(), "DISABLED_", 9) == 0 ||
                              std::strncmp(teste.name(), "DISABLED_", 9) == 0;
      if (casaFiltro(filtro, nome) && (desativados || !desativado)) nomes.push_back(nome);
    }
  }
  // What every test's start reads or draws the same way is made once here,
  // for every child: the fonts, the hub's catalogues, the picture library.
  QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("Varnel"));
  CatalogoConfigRede();
  CatalogoConfigLocal();
  CatalogoDireitos();
  TApoioProceda::DesenharFiguras();

  const pid_t pai = ::getpid();
  std::vector<std::string> falhas;
  for (const std::string& nome : nomes) {
    std::fflush(stdout);
    std::fflush(stderr);
    const std::string pastaDoTeste = temporaria.PastaDeUmTeste();
    const pid_t filho = ::fork();
    if (filho < 0) {
      std::perror("fork");
      return 1;
    }
    if (filho == 0) {
      // A child whose parent is killed (a run's time limit) goes with it.
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (::getppid() != pai) ::_exit(1);
      if (!pastaDoTeste.empty()) ::setenv("TMPDIR", pastaDoTeste.c_str(), 1);
      GTEST_FLAG_SET(filter, nome);
      return -1;
    }
    int estado = 0;
    while (::waitpid(filho, &estado, 0) < 0 && errno == EINTR) {
    }
    // Whatever the test left in its temporary folder goes with it.
    TPastaTemporariaDoPrograma::Remover(pastaDoTeste);
    if (WIFSIGNALED(estado))
      falhas.push_back(nome + " (signal " + std::to_string(WTERMSIG(estado)) + ')');
    else if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0)
      falhas.push_back(nome);
  }
  std::printf("[==========] %zu tests, each in a process of its own: %zu failed\n", nomes.size(), falhas.size());
  for (const std::string& f : falhas) std::printf("[  FAILED  ] %s\n", f.c_str());
  std::fflush(stdout);
  return falhas.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  PrepararFusoHorario();
  // Offscreen always; a screen of a given size may come with it
  // ("offscreen:configfile=...").
  if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen")))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  const TPastaTemporariaDoPrograma temporaria(argc > 0 ? argv[0] : nullptr);
  ServidorDeTeste();
  QApplication app(argc, argv);
  // The program's style, as the program sets it.
  InstalarEstiloVarnel();
  // The program's waits for the eye (a notice held a second, a progress
  // panel two) end at once: a test reads its windows, it does not watch them.
  DefinirEspera(EsperaDeTeste);
  ::testing::InitGoogleTest(&argc, argv);
  bool umPorProcesso = false;
  for (int i = 1; i < argc; ++i) umPorProcesso = umPorProcesso || std::strcmp(argv[i], "--processo-por-teste") == 0;
  if (umPorProcesso && !GTEST_FLAG_GET(list_tests)) {
    const int codigo = rodarUmPorProcesso(temporaria);
    if (codigo >= 0) return codigo;
    // The child: its one test, then out at once (what the program's end
    // would tear down is the parent's copy, still in use there).
    int resultado = RUN_ALL_TESTS();
#if defined(__SANITIZE_ADDRESS__)
    // Built with the sanitizers: what the test leaked is checked here, as a
    // program's end checks it (_exit skips that), and fails the test.
    if (__lsan_do_recoverable_leak_check() != 0 && resultado == 0) resultado = 1;
#endif
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(resultado);
  }
  return RUN_ALL_TESTS();
}
