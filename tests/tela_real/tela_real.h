// The program itself on a real display: the built `varnel` under a virtual X
// server (Xvfb) and a window manager (openbox), driven by X key events as a
// keyboard sends them, and checked at every step on what the screen shows
// (which window is active, whether it lies wholly on the screen), what the
// program stored (its database, read on a connection of the test's own), what
// it printed (the emulated fiscal printer's journal) and the PDFs it wrote.
//
// How a road uses it (a test of the `test_tela_real` program):
//
//   class MeuRoteiro : public TesteTelaReal {};
//   TEST_F(MeuRoteiro, Algo) {
//     ASSERT_TRUE(IniciarPrograma());                 // Xvfb + openbox are up already
//     Passo("local dos dados");                        // names the step (screenshots, messages)
//     ASSERT_TRUE(JanelaAtiva("*Localização dos Dados"));  // waits; active and on the screen
//     Teclas("Alt+G");                                 // a chord: "Ctrl+Tab", "F5", "Esc", "Shift+Tab"
//     Digitar("Açúcar refinado");                      // text as typed, Latin-1 included
//     DigitarEnter("ANA");                             // text, then Return
//     ASSERT_TRUE(EsperarValor("select count(*) from vendedor", "1"));  // the network database
//     ASSERT_TRUE(EsperarNaFita("REDUCAO Z"));         // the printer's journal
//     const QString texto = TextoDoPdfDoPrograma("relatorio.pdf");     // pdftotext
//     Clicar(QPoint(10, 10), "o ícone da bandeja");    // the mouse, named, only where a shop uses it
//     MatarPrograma(); ASSERT_TRUE(IniciarPrograma()); // kill -9 and a new start on the same folder
//   }
//
// A road whose days must pass (a title falling due) runs on a database
// server of its own: ServidorProprio() before the first start, then
// DiasDepois(30) closes the shop (the program, then the server) and opens it
// again with the machine's clock 30 days on (libfaketime on both, so the
// program's today, which it reads from its server, and the machine's agree);
// Hoje() is the shop's today, the test's expected dates count from it.
//
// The screen's size comes from the environment (VARNEL_TELA_REAL=1024x768;
// 1366x768 when unset), so one test runs at both sizes as two CTest entries.
// The display number is the one Xvfb finds free (-displayfd): several runs
// on one machine never collide. Xvfb, openbox and the program are children
// that die with the test process (PR_SET_PDEATHSIG), so a crash or a killed
// run leaves nothing behind; TearDown stops them in order and drops the
// test's databases.
//
// Every check returns a ::testing::AssertionResult: on failure the screen is
// kept as a PNG under the build folder (tela_real/<suite>.<test>/NN-step.png)
// and the path is in the message; when a test fails, the screens of its last
// few steps are kept beside it too. Run by hand with
// VARNEL_TELA_REAL_PAUSA=/tmp/pausa, a failed test leaves everything as it
// stood (its display named in that file) until the file is removed. Waits poll their condition with a
// time-out; keys are paced a few milliseconds apart, never slept on.
//
// The guides' pictures: with VARNEL_TELA_REAL_GUIA naming a folder, a road
// that passes keeps one screen a step there, <road>-<step>.png (the road's
// suite and the step's name, in lower case without accents): the screen as
// the step's last check of an active window found it, a window over the
// main one when the step had any. The guides (docs/guia) show them.
//
// On the sanitized program (docs/arquitetura.md): VARNEL_TELA_REAL_PROGRAMAS
// names the folder of the programs to run (build-asan/bin) and
// VARNEL_TELA_REAL_VAGAR stretches every wait by its factor; the sanitizers'
// reports on the program go to files beside its log, and any fails the road
// at its end, with the report in the failure's message.
//
// The lower pieces (TTelaVirtual, TProgramaReal) can be used alone by a test
// that needs its own arrangement (two programs on one display, say).
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <QDate>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/banco.h"

// --- The display ------------------------------------------------------------

// A top-level window as the window manager shows it.
struct TJanelaX {
  unsigned long Id = 0;
  QString Titulo;
  // Its icon's text, where a window names what it shows ("" when none).
  QString TextoDoIcone;
  QRect Cliente;  // the window's own area, in screen coordinates
  QRect Moldura;  // the same with the window manager's frame around it
  bool Visivel = false;  // mapped (not minimised or hidden)
  long Pid = 0;          // the process that shows it (0 when it does not say)
  // The window it belongs to as the manager is told (WM_TRANSIENT_FOR; 0
  // when none): the manager keeps it over that one.
  unsigned long Dono = 0;
  bool Maximizada = false;  // maximised both ways (_NET_WM_STATE)
  bool Valida() const { return Id != 0; }
};

// Xvfb on a free display number at a given size, with openbox on it, and one
// X connection of the test's own that sends keys (XTest), reads windows and
// takes screenshots. Nothing here fails a test by itself: starts return false
// with the reason.
class TTelaVirtual {
public:
  TTelaVirtual() = default;
  ~TTelaVirtual();
  TTelaVirtual(const TTelaVirtual&) = delete;
  TTelaVirtual& operator=(const TTelaVirtual&) = delete;

  // Starts Xvfb (its log in `pastaLogs`) and the window manager, and waits
  // until the manager has taken the screen.
  bool Iniciar(QSize tamanho, const QString& pastaLogs, QString* erro);
  // Stops the manager and the server (TERM, then KILL after a moment).
  void Parar();

  QString Display() const { return m_display; }  // ":37"
  QSize Tamanho() const { return m_tamanho; }

  // --- keys (all to the window that has the X focus, as a keyboard's)
  // A chord by names: "Alt+S", "Ctrl+Tab", "Shift+Tab", "F5", "Esc",
  // "Return", "KP_Multiply", "Down"; a single letter is its key unshifted.
  bool Teclas(const QString& combinacao, QString* erro = nullptr);
  // Characters as typed (Shift where the character needs it); Latin-1
  // letters the keyboard lacks are given keys of their own when the display
  // starts, as a Brazilian keyboard has them.
  bool Digitar(const QString& texto, QString* erro = nullptr);
  // The pause between two keys (milliseconds).
  int PausaEntreTeclas = 25;

  // --- the mouse, for the steps a shop does with it
  void Clicar(QPoint ponto, int botao = 1);

  // --- windows
  TJanelaX JanelaAtiva() const;
  // Asks the manager to activate the window `id` (raised, with the keys), as
  // a click on it would.
  void Ativar(unsigned long id);
  // X's keyboard focus is on the window `id` (or inside it): the keys sent
  // now reach it.
  bool TemOTeclado(unsigned long id) const;
  QList<TJanelaX> Janelas() const;  // the manager's list, bottom to top
  // The first managed window of that title ("*" as in the fixture's checks).
  TJanelaX JanelaComTitulo(const QString& titulo) const;
  // A title against a name: whole, "Início*", "*parte*" or "*fim".
  static bool TituloCasa(const QString& titulo, const QString& nome);

  // --- the screen as it is
  QImage Fotografia() const;

private:
  bool esperarGerenciador(int ms);
  void mapearTeclasLatin1();
  TJanelaX lerJanela(unsigned long id) const;
  bool teclaDoCaractere(uint ks, unsigned& codigo, bool& shift);

  QSize m_tamanho;
  QString m_display;
  pid_t m_xvfb = 0, m_gerenciador = 0;
  struct _XDisplay* m_x = nullptr;
  QHash<uint, unsigned> m_teclasProprias;  // Latin-1 letter -> the key code given it
  QString m_pastaLogs;
};

// --- The program ------------------------------------------------------------

// A built program's path: the one this test program was built with, or the
// program of that name in the folder VARNEL_TELA_REAL_PROGRAMAS names
// (another build's programs: build-asan/bin walks the roads on the sanitized
// program).
QString ProgramaConstruido(const QString& construido);

// The built program started on a program folder on a display, with the
// environment a shop's machine would give it and the database server named.
class TProgramaReal {
public:
  ~TProgramaReal();

  // `pasta`'s last name names its databases (lower case, at most 17
  // characters so that "tmp" still fits); the server is the test run's.
  bool Iniciar(const QString& display, const QString& pasta, QString* erro);
  // The server it is pointed at (the test run's when empty) and more of its
  // environment ("NAME=value"), for the next start.
  EnderecoServidor Servidor;
  QStringList Ambiente;
  // kill -9, as a power cut or a crash ends it.
  void Matar();
  // TERM, then KILL after `ms`; the exit status (-1 when killed or not running).
  int Encerrar(int ms = 5000);
  bool Vivo();
  pid_t Pid() const { return m_pid; }
  QString Log() const;  // what it wrote on stdout/stderr (all its starts)
  // What the sanitizers reported on it (all its starts; "" when built without
  // them or when they found nothing).
  QString RelatoriosDoSanitizador() const;
  // Two programs' places exchanged: their process, folder, server and
  // environment (the fixture's program stands for the workstation in use).
  void Trocar(TProgramaReal& outro);

private:
  pid_t m_pid = 0;
  QString m_pasta;
};

// --- The fixture ------------------------------------------------------------

class TesteTelaReal : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // The size this run's screen has.
  static QSize TamanhoDaTela();
  // A time-out stretched by VARNEL_TELA_REAL_VAGAR (a whole factor, 1 when
  // unset) for a slower build of the program: every wait of the fixture
  // goes through it.
  static int Prazo(int ms);
  bool TelaPequena() const { return Tela.Tamanho().width() < 1366; }

  // Starts the program on the test's folder (a new start on the same folder
  // after an end or a kill); fails when it does not come up.
  ::testing::AssertionResult IniciarPrograma();
  void MatarPrograma() {
    Programa.Matar();
    m_programaIniciado = false;
  }

  // --- the shop's calendar
  // The road's own database server in the test's folder (the program and the
  // test's reads pointed at it) instead of the run's: the program takes its
  // today from its server, and a server of the road's own can be moved on.
  // Before the first IniciarPrograma; it costs the server's install.
  ::testing::AssertionResult ServidorProprio();
  // The shop closes at night (the program ends, then its server) and opens
  // `dias` days later: the server starts again with the machine's clock that
  // far on (libfaketime), the program's next start too.
  ::testing::AssertionResult DiasDepois(int dias);
  // The shop's today: the machine's, moved on by DiasDepois.
  QDate Hoje() const { return QDate::currentDate().addDays(m_dias); }
  // The days a date the program took at the moment of a write of this step
  // may be: from the shop's today when the step began (Passo) to its today
  // now, one day or, across midnight, two. A check of such a date takes it
  // from here, never from a today read before the write.
  QList<QDate> DiasDoPasso() const;
  // EsperarValor with the value of one of the step's days (see
  // DiasDoPasso; asked again at each look, the day may turn meanwhile); the
  // day whose value was read in `dia`, when given.
  ::testing::AssertionResult EsperarValorDoDia(const QString& sql,
                                               const std::function<QString(const QDate&)>& esperado, int ms = 20000,
                                               QDate* dia = nullptr);
  // EsperarArquivo for a file the program names by the day it writes it;
  // the name found in `achado`, when given.
  ::testing::AssertionResult EsperarArquivoDoDia(const std::function<QString(const QDate&)>& relativo, int ms = 20000,
                                                 QString* achado = nullptr);

  // --- a second shop
  // Another shop on the same display and database server (a branch beside
  // the head office), named by up to four lower-case letters (empty: the
  // test's first shop). Its program folder lies in a folder of its own, with the
  // machine's home, temporary folder and the program's log apart; its
  // databases are dropped with the test's. From here on the program starts
  // on its folder and the reads and waits look at its database. A program
  // still running is ended first.
  ::testing::AssertionResult MudarDeLoja(const QString& loja);

  // --- a central server and its workstations
  // A database server of the road's own listening on loopback TCP, as a
  // shop group's central server that runs no program of ours: `administrador`
  // with `senha` may create databases and grant logins over the network (the
  // data-location window's administrator). Before the first start. The reads
  // and waits look at the shop's databases there from then on; the program
  // keeps its workstation's own databases on the run's server.
  ::testing::AssertionResult ServidorCentral(const QString& administrador, const QString& senha);
  // The central server's address as a workstation types it ("127.0.0.1:port").
  QString EnderecoDoCentral() const { return m_enderecoCentral; }
  // Another workstation on the same display: another machine (its home,
  // temporary folder, log and a database server of its own for its own
  // databases), its program folder named as the first's, so that both name
  // the same databases on the central server. Its number (1, 2, ...; the
  // first workstation is 0); the fixture stays on the workstation in use.
  ::testing::AssertionResult NovaEstacao(int* numero);
  // From here on the keys, starts, kills and the checks of the active window
  // go to workstation `numero`: the window that had the keys when it was left
  // (its top one otherwise) is activated, as a click on it would, when its
  // program runs. With more than one workstation the active
  // window is checked to be that workstation's. A workstation given a shop
  // of its own (MudarDeLoja while it is in use: a branch's machine beside
  // the head office's, its databases on the same central server) keeps it,
  // and the reads look at that shop's while it is in use.
  ::testing::AssertionResult MudarDeEstacao(int numero);
  int Estacao() const { return m_estacao; }
  // The central server stops (the workstations keep running, as when it is
  // cut off the shop's network) and starts again on the same port.
  ::testing::AssertionResult PararServidorCentral();
  ::testing::AssertionResult IniciarServidorCentral();
  // The workstation in use's own databases (its local tables: the
  // register's tax codes and payment forms, its sale under way).
  QString ValorNaEstacao(const QString& sql);
  ::testing::AssertionResult EsperarValorNaEstacao(const QString& sql, const QString& esperado, int ms = 20000);
  // While one lives, Valor and EsperarValor read the workstation in use's
  // own databases: the steps that set a register's local tables run on a
  // workstation as on a single machine.
  class LeiturasNaEstacao {
  public:
    explicit LeiturasNaEstacao(TesteTelaReal& teste) : m_teste(teste), m_antes(teste.m_lerNaEstacao) {
      teste.m_lerNaEstacao = true;
    }
    ~LeiturasNaEstacao() { m_teste.m_lerNaEstacao = m_antes; }
    LeiturasNaEstacao(const LeiturasNaEstacao&) = delete;
    LeiturasNaEstacao& operator=(const LeiturasNaEstacao&) = delete;

  private:
    TesteTelaReal& m_teste;
    bool m_antes;
  };

  // Names the step that follows: its screenshots and failure messages carry
  // it; the screen at the end of each step is kept for the last few steps.
  void Passo(const QString& nome);

  // Keys: a failure to send one fails the test at once.
  void Teclas(const QString& combinacao);
  void Digitar(const QString& texto);
  void DigitarEnter(const QString& texto);
  // The mouse, only where a shop would use it: `porque` names the step.
  void Clicar(QPoint ponto, const QString& porque);

  // --- checks: they wait, up to `ms`, for what they check. A window is
  // named by its whole title (blanks around it aside); "Varnel*" names a
  // title that starts with "Varnel", "*Caixa*" one that holds "Caixa".
  // The active window is the one named, and it lies wholly on the screen,
  // frame included.
  ::testing::AssertionResult JanelaAtiva(const QString& titulo, int ms = 30000);
  // A window so named is open (active or not).
  ::testing::AssertionResult JanelaAberta(const QString& titulo, int ms = 30000);
  // No window so named is open any more.
  ::testing::AssertionResult JanelaFechada(const QString& titulo, int ms = 30000);
  // No window so named opens during the next `ms` (a message that must not
  // come again).
  ::testing::AssertionResult JanelaNaoAbre(const QString& titulo, int ms);
  // Every managed window lies wholly on the screen (within `ms` of settling).
  ::testing::AssertionResult TodasNaTela(int ms = 3000);
  // No window shown lies over the named one, frames included (within `ms`
  // of settling): everything on it can be seen and clicked.
  ::testing::AssertionResult NadaPorCima(const QString& titulo, int ms = 3000);
  // The window so named belongs to the one named `dono` as the manager is
  // told (its owner, over which the manager keeps it), and is maximised or
  // not as `maximizada` says.
  ::testing::AssertionResult PertenceA(const QString& titulo, const QString& dono, bool maximizada, int ms = 3000);
  // The window named `dono` activated by the manager, as a click on it
  // would: the window so named still lies over it, nothing over it.
  ::testing::AssertionResult SobreODonoAtivado(const QString& titulo, const QString& dono, int ms = 3000);
  // The first value `sql` reads on the shop's network database equals `esperado`.
  ::testing::AssertionResult EsperarValor(const QString& sql, const QString& esperado, int ms = 20000);
  // The printer's journal holds `trecho` (after `desdeLinha` lines).
  ::testing::AssertionResult EsperarNaFita(const QString& trecho, int ms = 20000, int desdeLinha = 0);
  // A file of the program folder exists (and is not empty).
  ::testing::AssertionResult EsperarArquivo(const QString& relativo, int ms = 20000);
  // Any condition, polled.
  ::testing::AssertionResult Esperar(const std::function<bool()>& condicao, const QString& oQue, int ms = 20000);

  // --- reads
  // The shop's database ("" when no row). On a single machine the program's
  // network and local databases are one, named after the program folder.
  QString Valor(const QString& sql);
  QStringList Fita();                      // the printer's journal lines
  QString TextoDoPdfDoPrograma(const QString& relativo);
  QString PastaDoPrograma() const { return m_pasta; }
  QString NomeDoBanco() const { return m_nome; }

  // The main window's title ("*" as in the checks): the guide's picture of a
  // step shows a window over it when the step checked one.
  QString JanelaPrincipal;

  // The screen kept now as <NN>-<step>[-sufixo].png; its path.
  QString Fotografar(const QString& sufixo = QString());
  // A failed check's result: the screen kept, its path and the step named.
  ::testing::AssertionResult Falha(const QString& texto);
  // With VARNEL_TELA_REAL_PAUSA naming a file, a failed test writes there
  // its display, program folder and database, and waits (up to an hour)
  // until the file is removed before it stops anything.
  void PausarParaExame();

  TTelaVirtual Tela;
  TProgramaReal Programa;

private:
  QString valorEm(const QString& banco, const QString& sql, QString* erro);
  QString valorNaEstacao(const QString& sql, QString* erro);
  ::testing::AssertionResult esperarValorEm(const std::function<QString(QString*)>& ler, const QString& sql,
                                            const QString& esperado, int ms);
  QString pastaFotos() const;
  ::testing::AssertionResult iniciarServidor();
  // A window is the workstation in use's (any, with one workstation).
  bool daEstacao(const TJanelaX& janela);
  bool janelaDaEstacao(const QString& titulo);
  void pararServidor();
  QStringList relogio() const;

  std::unique_ptr<QTemporaryDir> m_base;
  QString m_pasta, m_nome, m_passo;
  // The first shop's name, and the program folder of every shop the test
  // has used (their databases go at the end).
  QString m_nomeDaLoja;
  QStringList m_pastasDasLojas;
  int m_numeroPasso = 0;
  bool m_programaIniciado = false;  // started, and not killed since
  pid_t m_servidor = 0;             // the road's own server, when it has one
  QString m_pastaServidor;
  int m_dias = 0;                   // the shop's clock ahead of the machine's
  QDate m_diaDoPasso;               // the shop's today when the step began
  std::deque<std::pair<QString, QImage>> m_ultimosPassos;
  // The central server (see ServidorCentral), and the workstations not in
  // use, each in the fixture's program's place while it is the one in use.
  pid_t m_central = 0;
  QString m_enderecoCentral, m_pastaCentral;
  unsigned m_portaCentral = 0;
  bool m_lerNaEstacao = false;
  struct EstacaoGuardada {
    std::unique_ptr<TProgramaReal> Programa;
    QString Pasta;
    bool Iniciado = false;
    pid_t Servidor = 0;  // its own databases' server (none for the first)
    unsigned long Janela = 0;  // its window that had the keys when it was left
  };
  std::vector<EstacaoGuardada> m_estacoes;  // [0] the first's place
  int m_estacao = 0;
  // The guide's picture of the step under way, and whether it shows a
  // window over the main one; the pictures this road has kept.
  void verParaOGuia(const TJanelaX& ativa);
  void guardarFiguraDoPasso();
  QImage m_figura;
  bool m_figuraSobrePrincipal = false;
  QStringList m_figuras;
};
