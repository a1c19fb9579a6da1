// The program's start up to its login window shown, on a database server of
// its own.
//
// - InicioAteOLogin, the warm start: the server running and the structure
//   current. Its floor is the start's necessary work written bare: the
//   statements it needs (the server's version and clock, the terminal's and
//   the version rows, the settings, one catalogue read of the leftover work
//   tables, the companies and the users who log in: 7 statements, on its
//   three connections opened; the shop has its supervisor; the start writes
//   no event of its own) and
//   the same drawing (the splash shown with its gauge moved as often, the
//   main window and the login window shown, each a bare copy of the widgets
//   the program's windows hold, as plain Qt widgets of the same kinds and
//   places). The start's own statements replayed bare are the second figure
//   ("reproducao_"), and "proprio_ms" the time the start spent outside the
//   server. Each start begins without the pictures the process drew before,
//   as the program's own start in a new process does. Goals: within 1.5x of the floor; kOrcamentoQuente statements
//   (the floor's 8 and, line by line: the configuration's two local tables
//   of this terminal, the logo written back to the settings, the local
//   version row read for the upgrade check, the companies counted for the
//   company mode, the old user table looked for once, the login's
//   logged-in marks and the first-access check).
// - PastaNovaAteOLogin, a fresh folder to the login: the program finds no
//   server in its folder, installs and starts one and creates its
//   structure. Its floor is the server's own install and start
//   (`mariadb-install-db` and the server, as the program runs them) and the
//   structure's CREATEs bare (every CREATE DATABASE and CREATE TABLE the
//   start sent, on one connection). Goals: within 1.5x of that floor; the
//   statements are reported, the budget is the creates and what the warm
//   start needs, with the default rows the new tables are seeded with
//   (kOrcamentoNovaPorTabela a table).
//
//   build/bin/bench_subida_ate_login
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <memory>

#include "bench_servidor.h"
#include "criacoes_bench.h"
#include "platform/aplicacao.h"
#include "platform/servidor_privado.h"
#include "platform/sonda_banco.h"
#include "shared/mensagem.h"
#include "shared/pastas_trabalho.h"
#include "shared/proceda.h"
#include "shell/inicio.h"
#include "shell/ligacao_shell.h"
#include "shell/marketing.h"
#include "shell/menu_principal.h"
#include "shell/senha_entrada.h"

namespace {

// The warm start's statement budget (see above), and the fresh folder's
// beyond its creates, a table.
constexpr int kOrcamentoQuente = 16;
constexpr double kOrcamentoNovaPorTabela = 1.5;

QString g_base;       // the benchmark's own folder
QString g_pasta;      // the warm start's program folder
EnderecoServidor g_servidor;  // the benchmark's server

// A window's widgets on the screen as plain Qt widgets of the same kinds,
// places, texts, fonts, styles and pictures: what a careful hand would draw
// for the same window.
struct TPecaJanela {
  QString Classe;
  int Pai = -1;  // index of the parent piece; -1 the window itself
  QRect Geometria;
  QString Texto, Estilo;
  QFont Fonte;
  QPixmap Figura;
  bool Escalada = false;
  Qt::Orientation Orientacao = Qt::Horizontal;  // a gauge's
  bool ComTexto = true;
};
struct TCopiaJanela {
  QSize Tamanho;
  QString Titulo, Estilo;
  std::vector<TPecaJanela> Pecas;
};

// The nearest Qt class of a widget ("QLabel" for a label of the program's).
QString classeQt(const QWidget* w) {
  for (const QMetaObject* m = w->metaObject(); m; m = m->superClass())
    if (QLatin1String(m->className()).startsWith(QLatin1Char('Q'))) return QString::fromLatin1(m->className());
  return QStringLiteral("QWidget");
}

TCopiaJanela copiarJanela(QWidget& janela) {
  TCopiaJanela c;
  c.Tamanho = janela.size();
  c.Titulo = janela.windowTitle();
  c.Estilo = janela.styleSheet();
  std::map<const QObject*, int> indices;
  std::function<void(const QWidget*, int)> descer = [&](const QWidget* pai, int indicePai) {
    for (const QObject* o : pai->children()) {
      // What is not on the screen is not drawn.
      const auto* w = qobject_cast<const QWidget*>(o);
      if (!w || w->isWindow() || w->isHidden()) continue;
      TPecaJanela p;
      p.Classe = classeQt(w);
      p.Pai = indicePai;
      p.Geometria = w->geometry();
      p.Estilo = w->styleSheet();
      p.Fonte = w->font();
      if (const auto* g = qobject_cast<const QProgressBar*>(w)) {
        p.Orientacao = g->orientation();
        p.ComTexto = g->isTextVisible();
      }
      if (const auto* l = qobject_cast<const QLabel*>(w)) {
        p.Texto = l->text();
        p.Figura = l->pixmap();
        p.Escalada = l->hasScaledContents();
      } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        p.Texto = b->text();
      } else if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
        p.Texto = e->text();
      }
      c.Pecas.push_back(p);
      descer(w, int(c.Pecas.size()) - 1);
    }
  };
  descer(&janela, -1);
  return c;
}

QWidget* novaPeca(const TPecaJanela& p, QWidget* pai) {
  const QString& k = p.Classe;
  if (k == QLatin1String("QLabel")) {
    auto* l = new QLabel(p.Texto, pai);
    if (!p.Figura.isNull()) l->setPixmap(p.Figura);
    l->setScaledContents(p.Escalada);
    return l;
  }
  if (k == QLatin1String("QPushButton")) return new QPushButton(p.Texto, pai);
  if (k == QLatin1String("QToolButton")) return new QToolButton(pai);
  if (k == QLatin1String("QCheckBox")) return new QCheckBox(p.Texto, pai);
  if (k == QLatin1String("QLineEdit")) return new QLineEdit(p.Texto, pai);
  if (k == QLatin1String("QComboBox")) {
    auto* c = new QComboBox(pai);
    c->setEditable(true);
    return c;
  }
  if (k == QLatin1String("QProgressBar")) {
    auto* g = new QProgressBar(pai);
    g->setOrientation(p.Orientacao);
    g->setTextVisible(p.ComTexto);
    g->setRange(0, 20);
    return g;
  }
  if (k == QLatin1String("QTreeWidget")) return new QTreeWidget(pai);
  if (k == QLatin1String("QFrame")) return new QFrame(pai);
  return new QWidget(pai);
}

// The copy made and shown (its first paint done); the caller deletes it.
template <class Janela>
Janela* mostrarCopia(const TCopiaJanela& c) {
  auto* janela = new Janela;
  janela->setWindowTitle(c.Titulo);
  janela->setStyleSheet(c.Estilo);
  janela->resize(c.Tamanho);
  std::vector<QWidget*> feitas;
  feitas.reserve(c.Pecas.size());
  for (const TPecaJanela& p : c.Pecas) {
    QWidget* w = novaPeca(p, p.Pai < 0 ? janela : feitas[size_t(p.Pai)]);
    w->setGeometry(p.Geometria);
    w->setFont(p.Fonte);
    if (!p.Estilo.isEmpty()) w->setStyleSheet(p.Estilo);
    feitas.push_back(w);
  }
  janela->show();
  QCoreApplication::processEvents();
  return janela;
}

// The windows of the warm start, copied during the first (untimed) start,
// and how often the splash's gauge moved.
struct TJanelasDaPartida {
  TCopiaJanela Splash, Menu, Login;
  int PassosSplash = 0;
  bool Copiadas = false;
};
TJanelasDaPartida g_janelas;

// Every start through the login: the login window shown (its first paint
// done) counts as the login reached; its wait for the user is not timed.
bool g_login = false;
void ligarRoteiroLogin(bool copiar) {
  TSenhaEntrada::RoteiroExibir = [copiar](TSenhaEntrada& janela) {
    janela.show();
    QCoreApplication::processEvents();
    if (copiar && MenuPrincipal) {
      g_janelas.Login = copiarJanela(janela);
      g_janelas.Menu = copiarJanela(*MenuPrincipal);
    }
    g_login = true;
  };
}

// What a start measures besides its time: the statements it sent recorded
// for the replay (their connections opened while the program's are still
// there), its time on the server and the statements the server received
// (counted on `Contador`).
struct TMedidaPartida {
  TComandosDoPasso* Gravados = nullptr;
  TConexao* Contador = nullptr;
  double SegundosBanco = 0, Comandos = 0;
};

// One start of the program in `pasta` up to its login window; the seconds it
// took. `depois` runs at the login, untimed, while the program is still up.
double iniciarAteOLogin(benchmark::State& state, const QString& pasta, bool copiar, TMedidaPartida* medida,
                        const std::function<void()>& depois = {}) {
  TInicioPrograma inicio(pasta);
  g_login = false;
  ligarRoteiroLogin(copiar);
  double segundos = 0;
  auto partir = [&] {
    const double banco = SondaDoBanco().Segundos;
    const qint64 antes = medida && medida->Contador ? ComandosRecebidos(*medida->Contador) : 0;
    segundos = MedirSegundos([&] {
      if (inicio.Iniciar() != FimInicio::Pronto) return;
      if (copiar && Marketing) {
        g_janelas.Splash = copiarJanela(*Marketing);
        g_janelas.PassosSplash = Marketing->Andamento->value();
      }
      LigarShell(*MenuPrincipal);
      MenuPrincipal->show();
      QElapsedTimer limite;
      limite.start();
      while (!g_login && limite.elapsed() < 600000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    });
    if (medida && medida->Contador) medida->Comandos = double(ComandosRecebidos(*medida->Contador) - antes - 1);
    if (medida) medida->SegundosBanco = SondaDoBanco().Segundos - banco;
  };
  if (medida && medida->Gravados) {
    medida->Gravados->Gravar(partir);
    medida->Gravados->Conectar();
  } else {
    partir();
  }
  if (copiar) g_janelas.Copiadas = g_login;
  TSenhaEntrada::RoteiroExibir = nullptr;
  if (depois) depois();
  inicio.Encerrar();
  if (!g_login) state.SkipWithError("the login window never came");
  return segundos;
}

// The start-up's necessary statements written bare, each on the database it
// reads (`rede` the shop's, `local` this machine's, `tmp` its work tables'),
// and the same drawing.
struct TPisoQuente {
  TConexao rede, local, tmp;
  int Quantos = 0;
  // Its connections, opened as a start opens them.
  void Conectar() {
    const QString nome = QFileInfo(g_pasta).fileName();
    rede.Database = nome;
    local.Database = nome;
    tmp.Database = nome + QStringLiteral("tmp");
    for (TConexao* c : {&rede, &local, &tmp}) c->Connect();
  }
  void Comandos() {
    auto ler = [&](TConexao& c, const QString& sql) {
      TConsulta q(&c);
      q.SetSQL(sql);
      q.Open();
      for (; !q.Eof(); q.Next()) {
      }
    };
    ler(local, QStringLiteral("select version(), localtimestamp"));
    ler(local, QStringLiteral("select * from configgrl"));
    ler(rede, QStringLiteral("select * from configversao"));
    ler(rede, QStringLiteral("select * from configgeral"));
    ler(tmp, QStringLiteral("select table_schema, table_name from information_schema.tables where table_schema in (") +
                 TextoSql(tmp.Database) + QLatin1Char(',') + TextoSql(local.Database) +
                 QStringLiteral(") and table_name like 'tmp%'"));
    ler(rede, QStringLiteral("select descricao from empresa limit 0,1"));
    ler(rede, QStringLiteral("select apelido,setor,TessaraInicioDesativar,TessaraFimDesativar,Foto32x32 from vendedor "
                             "where (demissao is null or demissao=0) and direitosenha<>'' order by setor,apelido"));
  }
  void Desenho() {
    std::unique_ptr<QWidget> splash(mostrarCopia<QWidget>(g_janelas.Splash));
    QProgressBar* gauge = splash->findChild<QProgressBar*>();
    for (int i = 1; i <= g_janelas.PassosSplash; ++i) {
      if (gauge) gauge->setValue(i);
      splash->repaint();
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    std::unique_ptr<QWidget> menu(mostrarCopia<QWidget>(g_janelas.Menu));
    splash.reset();
    std::unique_ptr<QDialog> login(mostrarCopia<QDialog>(g_janelas.Login));
  }
  double SegundosDesenho = 0;
  double Medir(TConexao& contador) {
    for (TConexao* c : {&rede, &local, &tmp}) c->Disconnect();
    const qint64 antes = ComandosRecebidos(contador);
    const double s = MedirSegundos([&] {
      Conectar();
      Comandos();
      SegundosDesenho = MedirSegundos([&] { Desenho(); });
    });
    Quantos = int(ComandosRecebidos(contador) - antes - 1);
    return s;
  }
};

void InicioAteOLogin(benchmark::State& state) {
  // The first start creates the structure and the shop's supervisor, the
  // second one copies the windows: not timed.
  iniciarAteOLogin(state, g_pasta, false, nullptr,
                   [] { CriarPrimeiroSupervisor(QStringLiteral("ANA"), QStringLiteral("1234")); });
  iniciarAteOLogin(state, g_pasta, true, nullptr);
  if (!g_janelas.Copiadas) return;
  TConexao contador;
  contador.Connect();
  TPisoQuente piso;
  TParPiso necessario, reproducao;
  double comandos = 0;
  std::vector<double> proprio, desenho;
  for (auto _ : state) {
    const double pisoSegundos = piso.Medir(contador);
    desenho.push_back(piso.SegundosDesenho);
    TComandosDoPasso gravados;
    TMedidaPartida medida{&gravados, &contador};
    // Each start begins as a new process does, without the pictures an
    // earlier start of this one drew (drawn again they cost more than the
    // rest of the start).
    TApoioProceda::EsquecerFiguras();
    const double caminho = iniciarAteOLogin(state, g_pasta, false, &medida);
    comandos = medida.Comandos;
    state.SetIterationTime(caminho);
    necessario.Adicionar(caminho, pisoSegundos);
    reproducao.Adicionar(caminho, gravados.Reproduzir());
    proprio.push_back(caminho - medida.SegundosBanco);
  }
  necessario.Relatar(state);
  reproducao.Relatar(state, "reproducao_");
  state.counters["proprio_ms"] = Mediana(proprio) * 1000;
  state.counters["piso_desenho_ms"] = Mediana(desenho) * 1000;
  RelatarMetas(state, 1.5, kOrcamentoQuente, comandos, piso.Quantos);
}

// The fresh folder: the program installs its server in the folder and
// creates its structure. The server named to the benchmark's other starts is
// hidden from it meanwhile.
class TSemServidorDado {
public:
  TSemServidorDado() : m_socket(qgetenv("VARNEL_DB_SOCKET")), m_porta(qgetenv("VARNEL_DB_PORT")) {
    qunsetenv("VARNEL_DB_SOCKET");
    qunsetenv("VARNEL_DB_PORT");
  }
  ~TSemServidorDado() {
    qputenv("VARNEL_DB_SOCKET", m_socket);
    if (!m_porta.isEmpty()) qputenv("VARNEL_DB_PORT", m_porta);
    DefinirServidorLocal(g_servidor);
  }

private:
  QByteArray m_socket, m_porta;
};

// The floor of the fresh folder: the server installed and started in an
// empty folder as the program does it, then the creates on one connection.
double pisoPastaNova(benchmark::State& state, const QString& pasta, const std::vector<TCriacao>& criacoes,
                     int* quantos) {
  ServidorPrivado servidor(pasta + QStringLiteral("/mysql"));
  QString erro;
  bool ok = true;
  const double s = MedirSegundos([&] {
    if (!(ok = servidor.Iniciar(&erro))) return;
    DefinirServidorLocal(servidor.Endereco());
    TConexao c;
    c.Connect();
    EnviarCriacoes(c, criacoes);
  });
  if (!ok) {
    state.SkipWithError(erro.toStdString().c_str());
    return s;
  }
  {
    TConexao c;
    c.Connect();
    *quantos = int(ComandosRecebidos(c) - 1);
  }
  servidor.Parar();
  DefinirServidorLocal(g_servidor);
  QDir(pasta).removeRecursively();
  return s;
}

void PastaNovaAteOLogin(benchmark::State& state) {
  TParPiso necessario;
  double comandos = 0, comandosPiso = 0, tabelas = 0;
  int rodada = 0;
  for (auto _ : state) {
    const QString pasta = g_base + QStringLiteral("/nova%1").arg(rodada);
    const QString pastaPiso = g_base + QStringLiteral("/piso%1").arg(rodada++);
    QDir().mkpath(pasta);
    {
      // The single machine the data-location window records at the first start.
      QFile ini(pasta + QStringLiteral("/varnel.ini"));
      ini.open(QIODevice::WriteOnly);
      ini.write("LOCAL IP\r\n");
    }
    std::vector<TCriacao> criacoes;
    double caminho = 0;
    {
      TSemServidorDado semServidor;
      criacoes = GravarCriacoes([&] {
        caminho = iniciarAteOLogin(state, pasta, false, nullptr, [&] {
          TConexao c;
          c.Connect();
          comandos = double(ComandosRecebidos(c) - 1);
        });
      });
      ServidorPrivado(pasta + QStringLiteral("/mysql")).Parar();
    }
    QDir(pasta).removeRecursively();
    tabelas = double(criacoes.size());
    int quantos = 0;
    necessario.Adicionar(caminho, pisoPastaNova(state, pastaPiso, criacoes, &quantos));
    comandosPiso = quantos;
    state.SetIterationTime(caminho);
  }
  necessario.Relatar(state);
  state.counters["tabelas"] = tabelas;
  RelatarMetas(state, 1.5, comandosPiso + kOrcamentoQuente + kOrcamentoNovaPorTabela * tabelas, comandos,
               comandosPiso);
}

BENCHMARK(InicioAteOLogin)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(VezesBench(7));
BENCHMARK(PastaNovaAteOLogin)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(VezesBench(3));

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The program reads its first argument as its own (a forced upgrade, a
  // search terminal): the benchmark's options are not the program's.
  int argcPrograma = 1;
  QApplication app(argcPrograma, argv);
  InstalarEstiloVarnel();
  // Leaving without a login must not end the benchmark.
  DefinirAcaoEncerrar([](int) {});
  QTemporaryDir base;
  g_base = base.path();
  ServidorPrivado servidor(PastaServidorBench(base.filePath(QStringLiteral("servidor"))));
  if (!IniciarServidorDoBench(servidor)) return 1;
  g_servidor = servidor.Endereco();
  const QString nome = NomeBancoBench(QStringLiteral("benchinicio"));
  DescartarBancoBench(nome + QStringLiteral("tmp"));
  g_pasta = base.filePath(nome);
  QDir().mkpath(g_pasta);
  const int rc = RodarBenchmarks(argc, argv);
  PararServidorBench(servidor);
  return rc;
}
