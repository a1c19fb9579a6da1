#include "tela_real/tela_real.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>

#include <algorithm>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "platform/banco.h"
#include "support/servidor_de_teste.h"
#include "support/servidor_remoto.h"

// Xlib last: its macros (Bool, Status, None) would break the Qt headers.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace {

// Windows come and go between a list and a read of one of them: an X error
// about a window already gone is not the test's failure.
int ignorarErroX(Display*, XErrorEvent*) { return 0; }

void dormirMs(int ms) { QThread::msleep(ms > 0 ? unsigned(ms) : 0u); }

// The sanitizers' reports of the program (log_path: one file a process,
// named "<base>.<pid>") go beside its log, where the fixture reads them.
QString baseDosRelatorios(const QString& pastaDaRodada) { return pastaDaRodada + QStringLiteral("/sanitizador"); }

// The run's own options for a sanitizer (those of scripts/test_sanitized.sh,
// when it runs the roads) with the program's reports sent to `base` and the
// suppressions kept in the repo, whose use is not reported (a file holding
// only the table of suppressions used is no finding); a program built
// without the sanitizers ignores them.
QString opcoesDoSanitizador(const char* variavel, const QString& base, const char* supressoes) {
  QString r = qEnvironmentVariable(variavel);
  if (!r.isEmpty()) r += QLatin1Char(':');
  r += QStringLiteral("print_suppressions=0:log_path=") + base;
  if (supressoes) r += QStringLiteral(":suppressions=" VARNEL_SUPRESSOES "/") + QLatin1String(supressoes);
  return r;
}

// A child process that dies with the test process (whatever ends it), with
// its output in `log` and the environment changed by `ambiente` ("NAME=value";
// "NAME=" removes it). `fdExtra` is kept open across exec.
pid_t lancar(const QStringList& argumentos, const QStringList& ambiente, const QString& log,
             const QString& pasta = QString(), int fdExtra = -1) {
  std::vector<std::string> args, env;
  for (const QString& a : argumentos) args.push_back(a.toStdString());
  const pid_t pai = ::getpid();
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != pai) ::_exit(127);
  for (const QString& e : ambiente) {
    const int igual = int(e.indexOf(QLatin1Char('=')));
    const QByteArray nome = e.left(igual).toLocal8Bit(), valor = e.mid(igual + 1).toLocal8Bit();
    if (valor.isEmpty())
      ::unsetenv(nome.constData());
    else
      ::setenv(nome.constData(), valor.constData(), 1);
  }
  if (!log.isEmpty()) {
    const int fd = ::open(log.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd >= 0) {
      ::dup2(fd, 1);
      ::dup2(fd, 2);
      if (fd > 2) ::close(fd);
    }
  }
  const int nulo = ::open("/dev/null", O_RDONLY);
  if (nulo >= 0) ::dup2(nulo, 0);
  // Every other descriptor of the test stays out of the child.
  for (int fd = 3; fd < 1024; ++fd)
    if (fd != fdExtra) ::close(fd);
  if (!pasta.isEmpty() && ::chdir(pasta.toLocal8Bit().constData()) != 0) ::_exit(126);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  ::execvp(argv[0], argv.data());
  ::_exit(127);
}

// TERM, then KILL when it does not go within `ms`; the exit status, -1 when
// it was killed.
int encerrarProcesso(pid_t& pid, int ms) {
  if (pid <= 0) return -1;
  ::kill(pid, SIGTERM);
  int estado = 0;
  QElapsedTimer t;
  t.start();
  while (true) {
    const pid_t r = ::waitpid(pid, &estado, WNOHANG);
    if (r == pid || (r < 0 && errno != EINTR)) break;
    if (t.elapsed() > ms) {
      ::kill(pid, SIGKILL);
      while (::waitpid(pid, &estado, 0) < 0 && errno == EINTR) {
      }
      break;
    }
    dormirMs(10);
  }
  pid = 0;
  return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

bool vivo(pid_t pid) {
  if (pid <= 0) return false;
  int estado = 0;
  return ::waitpid(pid, &estado, WNOHANG) == 0;
}

Atom atomo(Display* x, const char* nome) { return XInternAtom(x, nome, False); }

// A window property of 32-bit items (windows, cardinals).
std::vector<unsigned long> propriedade32(Display* x, Window w, const char* nome, Atom tipo) {
  Atom real = 0;
  int formato = 0;
  unsigned long n = 0, resto = 0;
  unsigned char* dados = nullptr;
  std::vector<unsigned long> r;
  if (XGetWindowProperty(x, w, atomo(x, nome), 0, 1024, False, tipo, &real, &formato, &n, &resto, &dados) ==
          Success &&
      dados && formato == 32) {
    const auto* v = reinterpret_cast<const unsigned long*>(dados);
    r.assign(v, v + n);
  }
  if (dados) XFree(dados);
  return r;
}

// A text property of a window (UTF-8, as the window manager reads it);
// "" when the window has none.
QString textoDaJanela(Display* x, Window w, const char* propriedade) {
  Atom real = 0;
  int formato = 0;
  unsigned long n = 0, resto = 0;
  unsigned char* dados = nullptr;
  QString r;
  if (XGetWindowProperty(x, w, atomo(x, propriedade), 0, 4096, False, atomo(x, "UTF8_STRING"), &real, &formato, &n,
                         &resto, &dados) == Success &&
      dados && formato == 8)
    r = QString::fromUtf8(reinterpret_cast<const char*>(dados), int(n));
  if (dados) XFree(dados);
  return r;
}

QString tituloDaJanela(Display* x, Window w) {
  QString r = textoDaJanela(x, w, "_NET_WM_NAME");
  if (r.isEmpty()) {
    char* nome = nullptr;
    if (XFetchName(x, w, &nome) && nome) {
      r = QString::fromLatin1(nome);
      XFree(nome);
    }
  }
  return r;
}

// The keys of a chord's names that X names otherwise.
QString nomeX(const QString& nome) {
  static const QList<QPair<QString, QString>> nomes = {
      {"esc", "Escape"},  {"enter", "Return"}, {"pgup", "Prior"},  {"pgdn", "Next"},
      {"del", "Delete"},  {"ins", "Insert"},   {"*", "asterisk"},  {"+", "plus"},
      {"-", "minus"},     {"space", "space"},  {"backspace", "BackSpace"}};
  for (const auto& [de, para] : nomes)
    if (nome.compare(de, Qt::CaseInsensitive) == 0) return para;
  return nome;
}

}  // namespace

// ---------------------------------------------------------------------------
// TTelaVirtual

TTelaVirtual::~TTelaVirtual() { Parar(); }

bool TTelaVirtual::Iniciar(QSize tamanho, const QString& pastaLogs, QString* erro) {
  m_tamanho = tamanho;
  m_pastaLogs = pastaLogs;
  int canal[2];
  if (::pipe(canal) != 0) {
    if (erro) *erro = QStringLiteral("pipe: ") + QString::fromLocal8Bit(std::strerror(errno));
    return false;
  }
  // Xvfb picks a display number no other server holds and writes it on the
  // pipe once it accepts connections.
  const QString tela = QStringLiteral("%1x%2x24").arg(tamanho.width()).arg(tamanho.height());
  m_xvfb = lancar({"Xvfb", "-displayfd", QString::number(canal[1]), "-screen", "0", tela, "-nolisten", "tcp",
                   "-noreset", "+extension", "XTEST"},
                  {}, pastaLogs + QStringLiteral("/xvfb.log"), QString(), canal[1]);
  ::close(canal[1]);
  QByteArray numero;
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 20000 && !numero.contains('\n')) {
    pollfd p{canal[0], POLLIN, 0};
    if (::poll(&p, 1, 200) > 0) {
      char b[32];
      const ssize_t n = ::read(canal[0], b, sizeof b);
      if (n <= 0) break;
      numero.append(b, int(n));
    }
    if (!vivo(m_xvfb)) break;
  }
  ::close(canal[0]);
  if (!numero.contains('\n')) {
    if (erro) *erro = QStringLiteral("Xvfb did not start (see %1/xvfb.log)").arg(pastaLogs);
    Parar();
    return false;
  }
  m_display = QLatin1Char(':') + QString::fromLatin1(numero.trimmed());
  XSetErrorHandler(ignorarErroX);
  m_x = XOpenDisplay(m_display.toLatin1().constData());
  if (!m_x) {
    if (erro) *erro = QStringLiteral("cannot open display ") + m_display;
    Parar();
    return false;
  }
  int evento = 0, erroBase = 0, maior = 0, menor = 0;
  if (!XTestQueryExtension(m_x, &evento, &erroBase, &maior, &menor)) {
    if (erro) *erro = QStringLiteral("the display has no XTEST extension");
    Parar();
    return false;
  }
  mapearTeclasLatin1();
  // openbox with its default settings, its own home (it writes there).
  const QString casa = pastaLogs + QStringLiteral("/casa-openbox");
  QDir().mkpath(casa);
  m_gerenciador = lancar({"openbox", "--sm-disable"},
                         {"DISPLAY=" + m_display, "HOME=" + casa, "XDG_CONFIG_HOME=" + casa + "/.config"},
                         pastaLogs + QStringLiteral("/openbox.log"));
  if (!esperarGerenciador(20000)) {
    if (erro) *erro = QStringLiteral("openbox did not take the screen (see %1/openbox.log)").arg(pastaLogs);
    Parar();
    return false;
  }
  return true;
}

bool TTelaVirtual::esperarGerenciador(int ms) {
  QElapsedTimer t;
  t.start();
  const Window raiz = DefaultRootWindow(m_x);
  while (t.elapsed() < ms) {
    // openbox names itself first and takes the screen (its work area, its
    // theme, the windows already mapped) only after loading its settings: a
    // window mapped in between is managed late and may never be given the
    // keys, so the work area is waited for too.
    const auto v = propriedade32(m_x, raiz, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (!v.empty() && v[0] != 0 && !propriedade32(m_x, raiz, "_NET_WORKAREA", XA_CARDINAL).empty()) return true;
    if (!vivo(m_gerenciador)) return false;
    dormirMs(50);
  }
  return false;
}

void TTelaVirtual::Parar() {
  if (m_x) {
    XCloseDisplay(m_x);
    m_x = nullptr;
  }
  encerrarProcesso(m_gerenciador, 3000);
  encerrarProcesso(m_xvfb, 5000);
}

// The Latin-1 letters a US keyboard lacks get free key codes of their own,
// each typing its one character, before the program starts (so the program
// never sees the keyboard change under it).
void TTelaVirtual::mapearTeclasLatin1() {
  int minimo = 0, maximo = 0;
  XDisplayKeycodes(m_x, &minimo, &maximo);
  int porTecla = 0;
  KeySym* mapa = XGetKeyboardMapping(m_x, KeyCode(minimo), maximo - minimo + 1, &porTecla);
  if (!mapa) return;
  // Free keys: those with no symbol, or only the vendor's media symbols
  // (volume, mail, browser) that no road presses.
  std::vector<int> livres;
  for (int k = minimo; k <= maximo; ++k) {
    bool livre = true;
    for (int i = 0; i < porTecla; ++i) {
      const KeySym ks = mapa[(k - minimo) * porTecla + i];
      livre = livre && (ks == NoSymbol || (ks >= 0x10080000 && ks <= 0x1008ffff));
    }
    if (livre) livres.push_back(k);
  }
  XFree(mapa);
  std::size_t proxima = 0;
  for (KeySym ks = 0xa1; ks <= 0xff && proxima < livres.size(); ++ks) {
    if (ks == 0xad) continue;  // the soft hyphen is typed by no one
    if (XKeysymToKeycode(m_x, ks) != 0) continue;
    KeySym dois[2] = {ks, ks};
    XChangeKeyboardMapping(m_x, livres[proxima], 2, dois, 1);
    m_teclasProprias.insert(uint(ks), unsigned(livres[proxima++]));
  }
  XSync(m_x, False);
}

bool TTelaVirtual::teclaDoCaractere(uint ks, unsigned& codigo, bool& shift) {
  // The keys given to Latin-1 letters (this connection's copy of the map
  // is the one read before they were given).
  if (const auto k = m_teclasProprias.constFind(ks); k != m_teclasProprias.constEnd()) {
    codigo = *k;
    shift = false;
    return true;
  }
  const KeyCode k = XKeysymToKeycode(m_x, KeySym(ks));
  if (k == 0) return false;
  codigo = k;
  shift = XkbKeycodeToKeysym(m_x, k, 0, 0) != KeySym(ks) && XkbKeycodeToKeysym(m_x, k, 0, 1) == KeySym(ks);
  return true;
}

bool TTelaVirtual::Teclas(const QString& combinacao, QString* erro) {
  if (!m_x) return false;
  const QStringList partes = combinacao.split(QLatin1Char('+'), Qt::KeepEmptyParts);
  std::vector<KeyCode> modificadores;
  bool comShift = false;
  for (int i = 0; i + 1 < partes.size(); ++i) {
    const QString m = partes[i].trimmed().toLower();
    KeySym ks = NoSymbol;
    if (m == QLatin1String("ctrl") || m == QLatin1String("control")) ks = XK_Control_L;
    else if (m == QLatin1String("alt")) ks = XK_Alt_L;
    else if (m == QLatin1String("shift")) ks = XK_Shift_L, comShift = true;
    else if (m == QLatin1String("super")) ks = XK_Super_L;
    if (ks == NoSymbol) {
      if (erro) *erro = QStringLiteral("unknown modifier: ") + partes[i];
      return false;
    }
    modificadores.push_back(XKeysymToKeycode(m_x, ks));
  }
  QString nome = nomeX(partes.last().trimmed());
  if (partes.last().isEmpty() && partes.size() > 1) nome = QStringLiteral("plus");  // "Ctrl++"
  KeySym ks = NoSymbol;
  if (nome.size() == 1)
    ks = KeySym(nome.at(0).toLower().unicode());
  else
    ks = XStringToKeysym(nome.toLatin1().constData());
  unsigned codigo = 0;
  bool shift = false;
  if (ks == NoSymbol || !teclaDoCaractere(uint(ks), codigo, shift)) {
    if (erro) *erro = QStringLiteral("no key for: ") + combinacao;
    return false;
  }
  if (shift && !comShift) modificadores.push_back(XKeysymToKeycode(m_x, XK_Shift_L));
  for (KeyCode m : modificadores) XTestFakeKeyEvent(m_x, m, True, CurrentTime);
  XTestFakeKeyEvent(m_x, codigo, True, CurrentTime);
  XTestFakeKeyEvent(m_x, codigo, False, CurrentTime);
  for (auto m = modificadores.rbegin(); m != modificadores.rend(); ++m) XTestFakeKeyEvent(m_x, *m, False, CurrentTime);
  XSync(m_x, False);
  dormirMs(PausaEntreTeclas);
  return true;
}

bool TTelaVirtual::Digitar(const QString& texto, QString* erro) {
  if (!m_x) return false;
  const KeyCode shiftL = XKeysymToKeycode(m_x, XK_Shift_L);
  for (const QChar c : texto) {
    uint ks = c.unicode();
    if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) ks = XK_Return;
    else if (c == QLatin1Char('\t')) ks = XK_Tab;
    else if (ks > 0xff) {
      if (erro) *erro = QStringLiteral("not a Latin-1 character: ") + QString(c);
      return false;
    }
    unsigned codigo = 0;
    bool shift = false;
    if (!teclaDoCaractere(ks, codigo, shift)) {
      if (erro) *erro = QStringLiteral("no key types: ") + QString(c);
      return false;
    }
    if (shift) XTestFakeKeyEvent(m_x, shiftL, True, CurrentTime);
    XTestFakeKeyEvent(m_x, codigo, True, CurrentTime);
    XTestFakeKeyEvent(m_x, codigo, False, CurrentTime);
    if (shift) XTestFakeKeyEvent(m_x, shiftL, False, CurrentTime);
    XSync(m_x, False);
    dormirMs(PausaEntreTeclas);
  }
  return true;
}

void TTelaVirtual::Clicar(QPoint ponto, int botao) {
  if (!m_x) return;
  XTestFakeMotionEvent(m_x, -1, ponto.x(), ponto.y(), CurrentTime);
  XTestFakeButtonEvent(m_x, unsigned(botao), True, CurrentTime);
  XTestFakeButtonEvent(m_x, unsigned(botao), False, CurrentTime);
  XSync(m_x, False);
  dormirMs(PausaEntreTeclas);
}

TJanelaX TTelaVirtual::lerJanela(unsigned long id) const {
  TJanelaX j;
  XWindowAttributes a;
  if (!m_x || id == 0 || !XGetWindowAttributes(m_x, Window(id), &a)) return j;
  int x = 0, y = 0;
  Window filho = 0;
  XTranslateCoordinates(m_x, Window(id), DefaultRootWindow(m_x), 0, 0, &x, &y, &filho);
  j.Id = id;
  j.Titulo = tituloDaJanela(m_x, Window(id));
  j.TextoDoIcone = textoDaJanela(m_x, Window(id), "_NET_WM_ICON_NAME");
  j.Cliente = QRect(x, y, a.width, a.height);
  j.Visivel = a.map_state == IsViewable;
  const auto e = propriedade32(m_x, Window(id), "_NET_FRAME_EXTENTS", XA_CARDINAL);
  j.Moldura = e.size() == 4 ? j.Cliente.adjusted(-int(e[0]), -int(e[2]), int(e[1]), int(e[3])) : j.Cliente;
  const auto pid = propriedade32(m_x, Window(id), "_NET_WM_PID", XA_CARDINAL);
  j.Pid = pid.empty() ? 0 : long(pid[0]);
  const auto dono = propriedade32(m_x, Window(id), "WM_TRANSIENT_FOR", XA_WINDOW);
  j.Dono = dono.empty() ? 0 : dono[0];
  const auto estado = propriedade32(m_x, Window(id), "_NET_WM_STATE", XA_ATOM);
  const auto tem = [&](const char* nome) { return std::find(estado.begin(), estado.end(), atomo(m_x, nome)) != estado.end(); };
  j.Maximizada = tem("_NET_WM_STATE_MAXIMIZED_VERT") && tem("_NET_WM_STATE_MAXIMIZED_HORZ");
  return j;
}

void TTelaVirtual::Ativar(unsigned long id) {
  if (!m_x || id == 0) return;
  // As a pager asks it (source 2): the manager does not weigh it against
  // its focus-stealing rules.
  XEvent e;
  std::memset(&e, 0, sizeof e);
  e.xclient.type = ClientMessage;
  e.xclient.window = Window(id);
  e.xclient.message_type = atomo(m_x, "_NET_ACTIVE_WINDOW");
  e.xclient.format = 32;
  e.xclient.data.l[0] = 2;
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(m_x, DefaultRootWindow(m_x), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
  XSync(m_x, False);
}

TJanelaX TTelaVirtual::JanelaAtiva() const {
  if (!m_x) return {};
  XSync(m_x, False);
  const auto v = propriedade32(m_x, DefaultRootWindow(m_x), "_NET_ACTIVE_WINDOW", XA_WINDOW);
  return v.empty() ? TJanelaX{} : lerJanela(v[0]);
}

bool TTelaVirtual::TemOTeclado(unsigned long id) const {
  if (!m_x || id == 0) return false;
  XSync(m_x, False);
  Window foco = 0;
  int volta = 0;
  XGetInputFocus(m_x, &foco, &volta);
  // The focus on the window or on a window inside it (X's own, or the
  // window manager's frame around it holding it for a moment is not it).
  for (Window w = foco; w != 0 && w != PointerRoot;) {
    if (w == id) return true;
    Window raiz = 0, pai = 0, *filhos = nullptr;
    unsigned n = 0;
    if (!XQueryTree(m_x, w, &raiz, &pai, &filhos, &n)) return false;
    if (filhos) XFree(filhos);
    if (pai == raiz) return false;
    w = pai;
  }
  return false;
}

QList<TJanelaX> TTelaVirtual::Janelas() const {
  QList<TJanelaX> r;
  if (!m_x) return r;
  XSync(m_x, False);
  for (unsigned long id : propriedade32(m_x, DefaultRootWindow(m_x), "_NET_CLIENT_LIST_STACKING", XA_WINDOW)) {
    const TJanelaX j = lerJanela(id);
    if (j.Valida()) r << j;
  }
  return r;
}

bool TTelaVirtual::TituloCasa(const QString& titulo, const QString& nome) {
  const QString t = titulo.trimmed();
  const bool inicio = nome.startsWith(QLatin1Char('*')), fim = nome.endsWith(QLatin1Char('*')) && nome.size() > 1;
  const QString miolo = nome.mid(inicio ? 1 : 0, nome.size() - (inicio ? 1 : 0) - (fim ? 1 : 0)).trimmed();
  if (inicio && fim) return t.contains(miolo);
  if (inicio) return t.endsWith(miolo);
  if (fim) return t.startsWith(miolo);
  return t == miolo;
}

TJanelaX TTelaVirtual::JanelaComTitulo(const QString& titulo) const {
  for (const TJanelaX& j : Janelas())
    if (TituloCasa(j.Titulo, titulo)) return j;
  return {};
}

QImage TTelaVirtual::Fotografia() const {
  if (!m_x) return {};
  XImage* img = XGetImage(m_x, DefaultRootWindow(m_x), 0, 0, unsigned(m_tamanho.width()),
                          unsigned(m_tamanho.height()), AllPlanes, ZPixmap);
  if (!img) return {};
  QImage r;
  if (img->bits_per_pixel == 32)
    r = QImage(reinterpret_cast<const uchar*>(img->data), img->width, img->height, img->bytes_per_line,
               QImage::Format_RGB32)
            .copy();
  XDestroyImage(img);
  return r;
}

// ---------------------------------------------------------------------------
// TProgramaReal

QString ProgramaConstruido(const QString& construido) {
  const QString outra = qEnvironmentVariable("VARNEL_TELA_REAL_PROGRAMAS");
  if (outra.isEmpty()) return construido;
  return QDir(outra).absoluteFilePath(QFileInfo(construido).fileName());
}

int TesteTelaReal::Prazo(int ms) {
  static const int fator = std::max(1, qEnvironmentVariableIntValue("VARNEL_TELA_REAL_VAGAR"));
  return ms * fator;
}

TProgramaReal::~TProgramaReal() { Encerrar(3000); }

bool TProgramaReal::Iniciar(const QString& display, const QString& pasta, QString* erro) {
  if (Vivo()) {
    if (erro) *erro = QStringLiteral("the program is already running");
    return false;
  }
  m_pasta = pasta;
  const QString base = QFileInfo(pasta).absolutePath();
  const QString casa = base + QStringLiteral("/casa"), execucao = base + QStringLiteral("/execucao"),
                temporaria = base + QStringLiteral("/tmp");
  QDir().mkpath(casa);
  QDir().mkpath(execucao);
  QDir().mkpath(temporaria);
  ::chmod(execucao.toLocal8Bit().constData(), 0700);
  const EnderecoServidor s = Servidor.Socket.isEmpty() && Servidor.Porta == 0 ? ServidorDaRodada() : Servidor;
  // A shop's machine: its own home and temporary folder (what a killed
  // program leaves there goes with the test), a display, the program folder,
  // and the test run's database server instead of one of its own.
  QStringList ambiente = {"DISPLAY=" + display,
                                "TMPDIR=" + temporaria,
                                "QT_QPA_PLATFORM=xcb",
                                "QT_QPA_PLATFORMTHEME=",
                                "HOME=" + casa,
                                "XDG_CONFIG_HOME=" + casa + "/.config",
                                "XDG_RUNTIME_DIR=" + execucao,
                                "LANG=C.UTF-8",
                                "VARNEL_HOME=" + pasta,
                                "VARNEL_DB_SOCKET=" + s.Socket,
                                "VARNEL_DB_PORT=" + (s.Porta > 0 ? QString::number(s.Porta) : QString()),
                                // The clock's library preloaded (DiasDepois) comes before the
                                // sanitizer's runtime, whose check of that order would stop the
                                // program at its start; the runtime is set up by the program's own
                                // first code all the same, and the preloaded library takes only the
                                // clock's calls, passing them on to it.
                                "ASAN_OPTIONS=" + opcoesDoSanitizador("ASAN_OPTIONS", baseDosRelatorios(base), nullptr) +
                                    QStringLiteral(":verify_asan_link_order=0"),
                                "LSAN_OPTIONS=" + opcoesDoSanitizador("LSAN_OPTIONS", baseDosRelatorios(base), "lsan.supp"),
                                "UBSAN_OPTIONS=" + opcoesDoSanitizador("UBSAN_OPTIONS", baseDosRelatorios(base), "ubsan.supp")};
  ambiente << Ambiente;
  m_pid = lancar({ProgramaConstruido(QStringLiteral(VARNEL_PROGRAMA))}, ambiente, base + QStringLiteral("/varnel.log"), pasta);
  if (m_pid <= 0) {
    if (erro) *erro = QStringLiteral("fork failed");
    return false;
  }
  return true;
}

void TProgramaReal::Matar() {
  if (m_pid <= 0) return;
  ::kill(m_pid, SIGKILL);
  int estado = 0;
  while (::waitpid(m_pid, &estado, 0) < 0 && errno == EINTR) {
  }
  m_pid = 0;
}

int TProgramaReal::Encerrar(int ms) { return encerrarProcesso(m_pid, ms); }

bool TProgramaReal::Vivo() {
  if (m_pid <= 0) return false;
  if (vivo(m_pid)) return true;
  m_pid = 0;
  return false;
}

namespace {
// What the sanitizers reported on the programs started on a program folder.
QString relatoriosDaPasta(const QString& pasta) {
  const QFileInfo base(baseDosRelatorios(QFileInfo(pasta).absolutePath()));
  QString r;
  for (const QFileInfo& f : QDir(base.absolutePath()).entryInfoList({base.fileName() + QStringLiteral(".*")}, QDir::Files,
                                                                    QDir::Name)) {
    QFile arquivo(f.absoluteFilePath());
    if (arquivo.open(QIODevice::ReadOnly)) r += QStringLiteral("==== %1\n").arg(f.fileName()) + QString::fromLocal8Bit(arquivo.readAll());
  }
  return r;
}
}  // namespace

QString TProgramaReal::RelatoriosDoSanitizador() const { return relatoriosDaPasta(m_pasta); }

void TProgramaReal::Trocar(TProgramaReal& outro) {
  std::swap(m_pid, outro.m_pid);
  std::swap(m_pasta, outro.m_pasta);
  std::swap(Servidor, outro.Servidor);
  std::swap(Ambiente, outro.Ambiente);
}

QString TProgramaReal::Log() const {
  QFile f(QFileInfo(m_pasta).absolutePath() + QStringLiteral("/varnel.log"));
  return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
}

// ---------------------------------------------------------------------------
// TesteTelaReal

namespace {
// The screens of the last steps kept when a test fails.
constexpr std::size_t kPassosGuardados = 4;

QString nomeDeArquivo(QString texto) {
  for (QChar& c : texto)
    if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('.')) c = QLatin1Char('-');
  return texto.left(60);
}

// The folder the guides' pictures go to ("" when not asked for).
QString pastaDoGuia() { return qEnvironmentVariable("VARNEL_TELA_REAL_GUIA"); }

// A name for a picture's file: lower case, accents dropped, a hyphen for
// every run of other characters ("PrimeiroDiaReal" "módulo e empresa" ->
// "primeiro-dia-real-modulo-e-empresa").
QString nomeDeFigura(const QString& texto) {
  QString r;
  QChar antes;
  for (const QChar c : texto.normalized(QString::NormalizationForm_D)) {
    if (c.category() == QChar::Mark_NonSpacing) continue;
    if (c.isUpper() && antes.isLower()) r += QLatin1Char('-');
    if (c.unicode() < 128 && c.isLetterOrNumber())
      r += c.toLower();
    else if (!r.endsWith(QLatin1Char('-')))
      r += QLatin1Char('-');
    antes = c;
  }
  while (r.endsWith(QLatin1Char('-'))) r.chop(1);
  while (r.startsWith(QLatin1Char('-'))) r.remove(0, 1);
  return r;
}
}  // namespace

QSize TesteTelaReal::TamanhoDaTela() {
  const QString t = qEnvironmentVariable("VARNEL_TELA_REAL");
  const QStringList p = t.split(QLatin1Char('x'));
  if (p.size() == 2 && p[0].toInt() > 0 && p[1].toInt() > 0) return {p[0].toInt(), p[1].toInt()};
  return {1366, 768};
}

void TesteTelaReal::SetUp() {
  m_base = std::make_unique<QTemporaryDir>();
  ASSERT_TRUE(m_base->isValid());
  // At most 17 characters, so that the tmp database name (+ "tmp") fits in 20.
  m_nome = QStringLiteral("x%1").arg(QRandomGenerator::system()->generate64() & 0xffffffffffffull, 12, 16,
                                     QLatin1Char('0'));
  m_pasta = m_base->path() + QLatin1Char('/') + m_nome;
  m_diaDoPasso = Hoje();
  m_nomeDaLoja = m_nome;
  m_pastasDasLojas = {m_pasta};
  ASSERT_TRUE(QDir().mkpath(m_pasta));
  QDir(pastaFotos()).removeRecursively();
  QString erro;
  ASSERT_TRUE(Tela.Iniciar(TamanhoDaTela(), m_base->path(), &erro)) << erro.toStdString();
  // The test's own connections go to the run's server.
  DefinirServidorLocal(ServidorDaRodada());
}

void TesteTelaReal::TearDown() {
  if (!HasFailure()) guardarFiguraDoPasso();
  if (HasFailure()) {
    // The screen now and the last steps' screens beside the failure's, and
    // the logs of the display, the window manager and the program.
    Fotografar(QStringLiteral("fim"));
    int n = 0;
    for (const auto& [nome, imagem] : m_ultimosPassos)
      imagem.save(pastaFotos() + QStringLiteral("/ultimo-%1-%2.png").arg(n++).arg(nomeDeArquivo(nome)));
    QDir().mkpath(pastaFotos());
    for (const char* log : {"xvfb.log", "openbox.log", "varnel.log"}) {
      const QString destino = pastaFotos() + QLatin1Char('/') + QLatin1String(log);
      QFile::remove(destino);
      QFile::copy(m_base->path() + QLatin1Char('/') + QLatin1String(log), destino);
    }
    // The other shops' programs' logs, named after their shops.
    for (const QString& pasta : m_pastasDasLojas.mid(1)) {
      const QString destino =
          pastaFotos() + QStringLiteral("/varnel-%1.log").arg(QFileInfo(QFileInfo(pasta).absolutePath()).fileName());
      QFile::remove(destino);
      QFile::copy(QFileInfo(pasta).absolutePath() + QStringLiteral("/varnel.log"), destino);
    }
    const QString log = Programa.Log();
    std::printf("[ tela real ] screens kept in %s\n[ tela real ] the program's output (last lines):\n%s\n",
                pastaFotos().toLocal8Bit().constData(), log.right(4000).toLocal8Bit().constData());
    PausarParaExame();
  }
  Programa.Encerrar(Prazo(5000));
  for (EstacaoGuardada& e : m_estacoes) e.Programa->Encerrar(Prazo(5000));
  // A sanitized program's report (a use after free, a double delete,
  // undefined behaviour) fails the road, whether the program stopped on it
  // or went on.
  QString relatorios;
  for (const QString& pasta : std::as_const(m_pastasDasLojas)) relatorios += relatoriosDaPasta(pasta);
  if (!relatorios.isEmpty()) {
    QDir().mkpath(pastaFotos());
    QFile copia(pastaFotos() + QStringLiteral("/sanitizador.log"));
    if (copia.open(QIODevice::WriteOnly | QIODevice::Truncate)) copia.write(relatorios.toLocal8Bit());
    ADD_FAILURE() << "the sanitizers reported on the program (kept in " << pastaFotos().toStdString()
                  << "/sanitizador.log):\n" << relatorios.left(8000).toStdString();
  }
  Tela.Parar();
  // The other workstations' servers and the central one go with their
  // folders; the first workstation's own databases are on the run's server.
  for (EstacaoGuardada& e : m_estacoes) encerrarProcesso(e.Servidor, 60000);
  m_estacoes.clear();
  if (!m_pastaCentral.isEmpty()) {
    encerrarProcesso(m_central, 60000);
    DefinirServidorLocal(ServidorDaRodada());
  }
  if (m_servidor > 0) {
    // The road's own server goes with its folder.
    pararServidor();
    DefinirServidorLocal(ServidorDaRodada());
    m_base.reset();
    return;
  }
  for (const QString& pasta : std::as_const(m_pastasDasLojas))
    for (const QString& b : {QFileInfo(pasta).fileName(), QFileInfo(pasta).fileName() + QStringLiteral("tmp")}) {
      try {
        TConexao c;
        c.Executar(QStringLiteral("drop database if exists `") + b + QStringLiteral("`"));
      } catch (...) {
      }
    }
  m_base.reset();
}

void TesteTelaReal::PausarParaExame() {
  const QString pedido = qEnvironmentVariable("VARNEL_TELA_REAL_PAUSA");
  if (pedido.isEmpty()) return;
  // The display, the program and its database stay as the failure left
  // them until the file named is removed (or an hour has passed), so that
  // a person can look at them (DISPLAY=... xdotool, import -window root).
  QFile marca(pedido);
  if (!marca.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  marca.write(QStringLiteral("DISPLAY=%1\nVARNEL_HOME=%2\nbanco=%3\n")
                  .arg(Tela.Display(), m_pasta, m_nome)
                  .toLocal8Bit());
  marca.close();
  std::printf("[ tela real ] paused on %s (remove %s to go on)\n", Tela.Display().toLocal8Bit().constData(),
              pedido.toLocal8Bit().constData());
  std::fflush(stdout);
  QElapsedTimer t;
  t.start();
  while (QFileInfo::exists(pedido) && t.elapsed() < 3600 * 1000) dormirMs(200);
}

namespace {
// A program of the database server's package where distributions put it.
QString programaDoServidor(const QString& nome) {
  for (const char* pasta : {"/usr/sbin", "/usr/bin", "/usr/local/sbin", "/usr/local/bin"}) {
    const QString caminho = QLatin1String(pasta) + QLatin1Char('/') + nome;
    if (QFileInfo(caminho).isExecutable()) return caminho;
  }
  return {};
}

// libfaketime's library for threaded programs (Debian's multiarch folder first).
QString bibliotecaDoRelogio() {
  for (const QString& pasta : QDir(QStringLiteral("/usr/lib")).entryList({QStringLiteral("*-linux-gnu*")}, QDir::Dirs) +
                                  QStringList{QString()}) {
    const QString caminho = QStringLiteral("/usr/lib/") + (pasta.isEmpty() ? QString() : pasta + QLatin1Char('/')) +
                            QStringLiteral("faketime/libfaketimeMT.so.1");
    if (QFileInfo::exists(caminho)) return caminho;
  }
  return {};
}

int esperarFilho(pid_t pid, int ms) {
  int estado = 0;
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    const pid_t r = ::waitpid(pid, &estado, WNOHANG);
    if (r == pid) return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    if (r < 0 && errno != EINTR) return -1;
    dormirMs(50);
  }
  pid_t p = pid;
  encerrarProcesso(p, 1000);
  return -1;
}

// A database server's data folder laid out in `pasta` as the program's own
// server lays it; "" or why it was not.
QString instalarServidor(const QString& pasta) {
  const ServidorPrivado servidor(pasta);
  QDir().mkpath(pasta + QStringLiteral("/tmp"));
  const QString instalar = programaDoServidor(QStringLiteral("mariadb-install-db"));
  if (instalar.isEmpty() || ServidorPrivado::ProgramaServidor().isEmpty())
    return QStringLiteral("the MariaDB server's programs are not installed");
  const pid_t pid = lancar(QStringList{instalar} + servidor.ArgumentosInstalacao(),
                           {QStringLiteral("TMPDIR=") + pasta + QStringLiteral("/tmp")},
                           pasta + QStringLiteral("/instalar.log"), pasta);
  if (pid <= 0 || esperarFilho(pid, 180000) != 0)
    return QStringLiteral("the server was not installed (see %1/instalar.log)").arg(pasta);
  return {};
}

// The server of `pasta` started as a child of the test, with the program's
// own server's settings less the disk syncs a test's data do not need: on
// its socket alone, or on loopback TCP at `porta` too. Its pid once it
// answers; 0, with the reason, when it does not.
pid_t lancarServidor(const QString& pasta, unsigned porta, const QStringList& ambiente, QString* erro) {
  ServidorPrivado servidor(pasta);
  servidor.OpcoesExtras = {QStringLiteral("--innodb-buffer-pool-size=128M"),
                           QStringLiteral("--innodb-flush-log-at-trx-commit=0"), QStringLiteral("--innodb-doublewrite=0")};
  if (porta != 0) {
    servidor.Rede = true;
    servidor.EnderecoEscuta = QStringLiteral("127.0.0.1");
  }
  QFile::remove(servidor.Socket());
  const QStringList args = QStringList{ServidorPrivado::ProgramaServidor()} + servidor.Argumentos(porta);
  pid_t pid = lancar(args, ambiente, pasta + QStringLiteral("/mysqld.out"), pasta);
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 60000 && vivo(pid)) {
    if (servidor.Responde()) return pid;
    dormirMs(100);
  }
  QFile log(pasta + QStringLiteral("/mysqld.log"));
  const QString detalhe = log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()).right(600) : QString();
  encerrarProcesso(pid, 60000);
  if (erro) *erro = QStringLiteral("the server of %1 did not answer: %2").arg(pasta, detalhe);
  return 0;
}

// A TCP port of the loopback free now.
unsigned portaLivre() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  if (s < 0) return 0;
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t n = sizeof a;
  unsigned porta = 0;
  if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n) == 0)
    porta = ntohs(a.sin_port);
  ::close(s);
  return porta;
}
}  // namespace

QStringList TesteTelaReal::relogio() const {
  if (m_dias == 0) return {QStringLiteral("LD_PRELOAD="), QStringLiteral("FAKETIME=")};
  return {QStringLiteral("LD_PRELOAD=") + bibliotecaDoRelogio(), QStringLiteral("FAKETIME=+%1d").arg(m_dias),
          QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC=1")};
}

::testing::AssertionResult TesteTelaReal::ServidorProprio() {
  if (m_programaIniciado || m_servidor > 0 || m_central > 0)
    return Falha(QStringLiteral("ServidorProprio before the first start only"));
  m_pastaServidor = m_base->path() + QStringLiteral("/servidor");
  if (const QString erro = instalarServidor(m_pastaServidor); !erro.isEmpty())
    return Falha(QStringLiteral("the road's server: ") + erro);
  auto r = iniciarServidor();
  if (!r) return r;
  Programa.Servidor = ServidorPrivado(m_pastaServidor).Endereco();
  DefinirServidorLocal(Programa.Servidor);
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult TesteTelaReal::iniciarServidor() {
  QString erro;
  m_servidor = lancarServidor(m_pastaServidor, 0, relogio(), &erro);
  if (m_servidor <= 0) return Falha(QStringLiteral("the road's server did not answer: ") + erro);
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult TesteTelaReal::ServidorCentral(const QString& administrador, const QString& senha) {
  if (m_programaIniciado || m_servidor > 0 || m_central > 0)
    return Falha(QStringLiteral("ServidorCentral before the first start only"));
  m_pastaCentral = m_base->path() + QStringLiteral("/central");
  const QString& pasta = m_pastaCentral;
  if (const QString erro = instalarServidor(pasta); !erro.isEmpty()) return Falha(QStringLiteral("the central server: ") + erro);
  m_portaCentral = portaLivre();
  auto r = IniciarServidorCentral();
  if (!r) return r;
  m_enderecoCentral = QStringLiteral("127.0.0.1:%1").arg(m_portaCentral);
  // Its administrator over the network, as a server's owner sets one up;
  // the test's own reads go on its socket.
  DefinirServidorLocal(ServidorPrivado(pasta).Endereco());
  try {
    TConexao c;
    const QString conta = TextoSql(administrador) + QStringLiteral("@'127.0.0.1'");
    c.Executar(QStringLiteral("create user ") + conta + QStringLiteral(" identified by ") + TextoSql(senha));
    c.Executar(QStringLiteral("grant all privileges on *.* to ") + conta + QStringLiteral(" with grant option"));
  } catch (const ErroBanco& e) {
    return Falha(QStringLiteral("the central server's administrator: ") + e.Mensagem);
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult TesteTelaReal::PararServidorCentral() {
  if (m_central <= 0) return Falha(QStringLiteral("the central server is not running"));
  encerrarProcesso(m_central, 60000);
  m_central = 0;
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult TesteTelaReal::IniciarServidorCentral() {
  if (m_pastaCentral.isEmpty() || m_central > 0)
    return Falha(QStringLiteral("no central server to start (none, or running already)"));
  QString erro;
  m_central = lancarServidor(m_pastaCentral, m_portaCentral, relogio(), &erro);
  if (m_central <= 0) return Falha(QStringLiteral("the central server: ") + erro);
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult TesteTelaReal::NovaEstacao(int* numero) {
  if (m_estacoes.empty()) m_estacoes.emplace_back().Programa = std::make_unique<TProgramaReal>();
  const int n = int(m_estacoes.size());
  const QString maquina = m_base->path() + QStringLiteral("/estacao%1").arg(n);
  const QString pasta = maquina + QLatin1Char('/') + m_nomeDaLoja;
  if (!QDir().mkpath(pasta)) return Falha(QStringLiteral("the folder %1 was not made").arg(pasta));
  const QString pastaServidor = maquina + QStringLiteral("/servidor");
  if (const QString erro = instalarServidor(pastaServidor); !erro.isEmpty())
    return Falha(QStringLiteral("the workstation's server: ") + erro);
  QString erro;
  EstacaoGuardada e;
  e.Servidor = lancarServidor(pastaServidor, 0, relogio(), &erro);
  if (e.Servidor <= 0) return Falha(QStringLiteral("the workstation's server: ") + erro);
  e.Programa = std::make_unique<TProgramaReal>();
  e.Programa->Servidor = ServidorPrivado(pastaServidor).Endereco();
  e.Programa->Ambiente = Programa.Ambiente;
  e.Pasta = pasta;
  m_estacoes.push_back(std::move(e));
  m_pastasDasLojas << pasta;
  if (numero) *numero = n;
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult TesteTelaReal::MudarDeEstacao(int numero) {
  if (numero < 0 || numero >= int(m_estacoes.size()))
    return Falha(QStringLiteral("there is no workstation %1").arg(numero));
  if (numero != m_estacao) {
    EstacaoGuardada& atual = m_estacoes[std::size_t(m_estacao)];
    EstacaoGuardada& outra = m_estacoes[std::size_t(numero)];
    Programa.Trocar(*atual.Programa);
    Programa.Trocar(*outra.Programa);
    atual.Pasta = m_pasta;
    atual.Iniciado = m_programaIniciado;
    const TJanelaX ativa = Tela.JanelaAtiva();
    atual.Janela = ativa.Pid == atual.Programa->Pid() ? ativa.Id : 0;
    m_pasta = outra.Pasta;
    // Its shop's databases are named after its folder (see MudarDeLoja).
    m_nome = QFileInfo(m_pasta).fileName();
    m_programaIniciado = outra.Iniciado;
    m_estacao = numero;
  }
  if (!Programa.Vivo()) return ::testing::AssertionSuccess();
  // The window it was left on, or its top one, as the hand clicks it; one
  // that does not take the keys (the menu's side bar) is passed over for the
  // next one down at the next try.
  const long pid = Programa.Pid();
  const unsigned long deixada = m_estacoes[std::size_t(numero)].Janela;
  int tentativa = 0;
  return Esperar(
      [&] {
        if (Tela.JanelaAtiva().Pid == pid) return true;
        const QList<TJanelaX> janelas = Tela.Janelas();
        const bool existe = std::any_of(janelas.begin(), janelas.end(),
                                        [&](const TJanelaX& j) { return j.Id == deixada && j.Visivel; });
        QList<unsigned long> candidatas;
        for (auto j = janelas.crbegin(); j != janelas.crend(); ++j)
          if (j->Visivel && j->Pid == pid && (!existe || j->Id == deixada)) candidatas << j->Id;
        if (!candidatas.isEmpty()) Tela.Ativar(candidatas[tentativa++ % candidatas.size()]);
        dormirMs(200);
        return Tela.JanelaAtiva().Pid == pid;
      },
      QStringLiteral("workstation %1's window to be active").arg(numero), 10000);
}

void TesteTelaReal::pararServidor() { encerrarProcesso(m_servidor, 60000); }

::testing::AssertionResult TesteTelaReal::DiasDepois(int dias) {
  if (m_servidor <= 0) return Falha(QStringLiteral("DiasDepois needs the road's own server (ServidorProprio)"));
  if (bibliotecaDoRelogio().isEmpty()) return Falha(QStringLiteral("libfaketime is not installed"));
  if (Programa.Vivo()) {
    std::printf("[ tela real ] the program was still running at night: ended by TERM\n");
    Programa.Encerrar(10000);
  }
  m_programaIniciado = false;
  pararServidor();
  m_dias += dias;
  m_diaDoPasso = Hoje();
  Programa.Ambiente = relogio();
  return iniciarServidor();
}

::testing::AssertionResult TesteTelaReal::IniciarPrograma() {
  QString erro;
  if (!Programa.Iniciar(Tela.Display(), m_pasta, &erro)) return Falha(erro);
  m_programaIniciado = true;
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult TesteTelaReal::MudarDeLoja(const QString& loja) {
  // The database's name is the folder's: at most 17 characters (see SetUp).
  const QString nome = m_nomeDaLoja + loja;
  if (nome.size() > 17 || std::any_of(loja.begin(), loja.end(), [](QChar c) { return c < u'a' || c > u'z'; }))
    return Falha(QStringLiteral("a shop's name of up to four lower-case letters, not \"%1\"").arg(loja));
  if (Programa.Vivo()) Programa.Encerrar(Prazo(5000));
  m_programaIniciado = false;
  const QString pasta = loja.isEmpty() ? m_base->path() + QLatin1Char('/') + nome
                                       : m_base->path() + QLatin1Char('/') + loja + QLatin1Char('/') + nome;
  if (!QDir().mkpath(pasta)) return Falha(QStringLiteral("the folder %1 was not made").arg(pasta));
  m_pasta = pasta;
  m_nome = nome;
  if (!m_pastasDasLojas.contains(pasta)) m_pastasDasLojas << pasta;
  return ::testing::AssertionSuccess();
}

void TesteTelaReal::Passo(const QString& nome) {
  guardarFiguraDoPasso();
  if (!m_passo.isEmpty()) {
    m_ultimosPassos.emplace_back(QStringLiteral("%1-%2").arg(m_numeroPasso, 2, 10, QLatin1Char('0')).arg(m_passo),
                                 Tela.Fotografia());
    while (m_ultimosPassos.size() > kPassosGuardados) m_ultimosPassos.pop_front();
  }
  ++m_numeroPasso;
  m_passo = nome;
  m_diaDoPasso = Hoje();
}

QList<QDate> TesteTelaReal::DiasDoPasso() const {
  const QDate hoje = Hoje();
  QList<QDate> dias;
  for (QDate d = m_diaDoPasso.isValid() && m_diaDoPasso < hoje ? m_diaDoPasso : hoje; d <= hoje; d = d.addDays(1))
    dias << d;
  return dias;
}

::testing::AssertionResult TesteTelaReal::EsperarValorDoDia(const QString& sql,
                                                           const std::function<QString(const QDate&)>& esperado,
                                                           int ms, QDate* dia) {
  QString lido, erro;
  auto r = Esperar(
      [&] {
        erro.clear();
        lido = m_lerNaEstacao ? valorNaEstacao(sql, &erro) : valorEm(m_nome, sql, &erro);
        if (!erro.isEmpty()) return false;
        for (const QDate& d : DiasDoPasso())
          if (lido == esperado(d)) {
            if (dia) *dia = d;
            return true;
          }
        return false;
      },
      QStringLiteral("[%1] to read \"%2\"").arg(sql, esperado(Hoje())), ms);
  if (r) return r;
  return r << "\n  last read: \"" << lido.toStdString() << "\"" << (erro.isEmpty() ? "" : " error: ")
           << erro.toStdString();
}

::testing::AssertionResult TesteTelaReal::EsperarArquivoDoDia(const std::function<QString(const QDate&)>& relativo,
                                                             int ms, QString* achado) {
  return Esperar(
      [&] {
        for (const QDate& d : DiasDoPasso())
          if (QFileInfo(m_pasta + QLatin1Char('/') + relativo(d)).size() > 0) {
            if (achado) *achado = relativo(d);
            return true;
          }
        return false;
      },
      QStringLiteral("the file ") + m_pasta + QLatin1Char('/') + relativo(Hoje()), ms);
}

void TesteTelaReal::Teclas(const QString& combinacao) {
  QString erro;
  EXPECT_TRUE(Tela.Teclas(combinacao, &erro)) << erro.toStdString() << " (step " << m_passo.toStdString() << ")";
}

void TesteTelaReal::Digitar(const QString& texto) {
  QString erro;
  EXPECT_TRUE(Tela.Digitar(texto, &erro)) << erro.toStdString() << " (step " << m_passo.toStdString() << ")";
}

void TesteTelaReal::DigitarEnter(const QString& texto) {
  Digitar(texto);
  Teclas(QStringLiteral("Return"));
}

void TesteTelaReal::Clicar(QPoint ponto, const QString& porque) {
  std::printf("[ tela real ] mouse: %s at %d,%d\n", porque.toLocal8Bit().constData(), ponto.x(), ponto.y());
  Tela.Clicar(ponto);
}

QString TesteTelaReal::pastaFotos() const {
  const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
  const QString teste = t ? QString::fromLatin1(t->test_suite_name()) + QLatin1Char('.') + QString::fromLatin1(t->name())
                          : QStringLiteral("teste");
  return QStringLiteral(VARNEL_TELA_REAL_FOTOS "/") + nomeDeArquivo(teste) + QLatin1Char('-') +
         QString::number(Tela.Tamanho().width()) + QLatin1Char('x') + QString::number(Tela.Tamanho().height());
}

QString TesteTelaReal::Fotografar(const QString& sufixo) {
  QDir().mkpath(pastaFotos());
  QString nome = QStringLiteral("%1-%2").arg(m_numeroPasso, 2, 10, QLatin1Char('0')).arg(nomeDeArquivo(m_passo));
  if (!sufixo.isEmpty()) nome += QLatin1Char('-') + nomeDeArquivo(sufixo);
  const QString arquivo = pastaFotos() + QLatin1Char('/') + nome + QStringLiteral(".png");
  const QImage imagem = Tela.Fotografia();
  if (imagem.isNull() || !imagem.save(arquivo)) return QStringLiteral("(no screenshot)");
  return arquivo;
}

::testing::AssertionResult TesteTelaReal::Falha(const QString& texto) {
  QStringList janelas;
  for (const TJanelaX& j : Tela.Janelas())
    janelas << QStringLiteral("  \"%1\" at %2,%3 %4x%5 (pid %6)").arg(j.Titulo).arg(j.Moldura.x()).arg(j.Moldura.y())
                   .arg(j.Moldura.width()).arg(j.Moldura.height()).arg(j.Pid);
  const TJanelaX ativa = Tela.JanelaAtiva();
  const QString foto = Fotografar(QStringLiteral("falha"));
  return ::testing::AssertionFailure() << "step " << m_numeroPasso << " \"" << m_passo.toStdString()
                                       << "\": " << texto.toStdString() << "\n  active window: \""
                                       << ativa.Titulo.toStdString() << "\"\n  windows (bottom to top):\n"
                                       << janelas.join(QLatin1Char('\n')).toStdString()
                                       << "\n  screenshot: " << foto.toStdString();
}

::testing::AssertionResult TesteTelaReal::Esperar(const std::function<bool()>& condicao, const QString& oQue, int ms) {
  ms = Prazo(ms);
  QElapsedTimer t;
  t.start();
  while (true) {
    if (condicao()) return ::testing::AssertionSuccess();
    if (t.elapsed() > ms) return Falha(QStringLiteral("waited %1 ms for: %2").arg(ms).arg(oQue));
    // A program that ended brings nothing more.
    if (m_programaIniciado && !Programa.Vivo() && !condicao())
      return Falha(QStringLiteral("the program is not running; waited for: ") + oQue);
    dormirMs(40);
  }
}

::testing::AssertionResult TesteTelaReal::JanelaAtiva(const QString& titulo, int ms) {
  TJanelaX ativa;
  auto r = Esperar(
      [&] {
        ativa = Tela.JanelaAtiva();
        return TTelaVirtual::TituloCasa(ativa.Titulo, titulo) && daEstacao(ativa);
      },
      QStringLiteral("the active window \"%1\"").arg(titulo), ms);
  if (!r) return r << "\n  the active window instead: \"" << ativa.Titulo.toStdString() << "\"";
  // The manager names the window active as it gives it the keyboard: a key
  // sent before X has moved the focus there goes to the window before (one
  // the new window blocks, which drops it), as no hand types that fast.
  QElapsedTimer foco;
  foco.start();
  while (!Tela.TemOTeclado(ativa.Id) && foco.elapsed() < 2000) dormirMs(10);
  // A window that is being placed (a maximised one between its first size
  // and the manager's) is given the moment TodasNaTela gives, no more.
  const QRect tela(QPoint(0, 0), Tela.Tamanho());
  QElapsedTimer assentar;
  assentar.start();
  while (!tela.contains(ativa.Moldura) && assentar.elapsed() < Prazo(3000)) {
    dormirMs(50);
    const TJanelaX agora = Tela.JanelaAtiva();
    if (agora.Id != ativa.Id) break;
    ativa = agora;
  }
  if (!tela.contains(ativa.Moldura))
    return Falha(QStringLiteral("the window \"%1\" lies off the screen: frame at %2,%3 %4x%5 on a %6x%7 screen")
                     .arg(ativa.Titulo).arg(ativa.Moldura.x()).arg(ativa.Moldura.y()).arg(ativa.Moldura.width())
                     .arg(ativa.Moldura.height()).arg(tela.width()).arg(tela.height()));
  verParaOGuia(ativa);
  return r;
}

void TesteTelaReal::verParaOGuia(const TJanelaX& ativa) {
  if (pastaDoGuia().isEmpty() || m_passo.isEmpty()) return;
  const bool sobre = JanelaPrincipal.isEmpty() || !TTelaVirtual::TituloCasa(ativa.Titulo, JanelaPrincipal);
  if (m_figuraSobrePrincipal && !sobre) return;
  // The window has the keys; its first paint is let through before the picture.
  dormirMs(200);
  m_figura = Tela.Fotografia();
  m_figuraSobrePrincipal = sobre;
}

void TesteTelaReal::guardarFiguraDoPasso() {
  const QString pasta = pastaDoGuia();
  if (!pasta.isEmpty() && !m_figura.isNull()) {
    const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
    QString nome = nomeDeFigura(QString::fromLatin1(t ? t->test_suite_name() : "teste")) + QLatin1Char('-') +
                   nomeDeFigura(m_passo);
    // A step's name said twice in one road: the second picture numbered.
    const QString base = nome;
    for (int n = 2; m_figuras.contains(nome); ++n) nome = base + QLatin1Char('-') + QString::number(n);
    m_figuras << nome;
    QDir().mkpath(pasta);
    m_figura.save(pasta + QLatin1Char('/') + nome + QStringLiteral(".png"));
  }
  m_figura = QImage();
  m_figuraSobrePrincipal = false;
}

bool TesteTelaReal::daEstacao(const TJanelaX& janela) {
  return m_estacoes.size() < 2 || janela.Pid == Programa.Pid();
}

bool TesteTelaReal::janelaDaEstacao(const QString& titulo) {
  for (const TJanelaX& j : Tela.Janelas())
    if (TTelaVirtual::TituloCasa(j.Titulo, titulo) && daEstacao(j)) return true;
  return false;
}

::testing::AssertionResult TesteTelaReal::JanelaAberta(const QString& titulo, int ms) {
  return Esperar([&] { return janelaDaEstacao(titulo); }, QStringLiteral("a window \"%1\"").arg(titulo), ms);
}

::testing::AssertionResult TesteTelaReal::JanelaFechada(const QString& titulo, int ms) {
  return Esperar([&] { return !janelaDaEstacao(titulo); }, QStringLiteral("the window \"%1\" to close").arg(titulo),
                 ms);
}

::testing::AssertionResult TesteTelaReal::JanelaNaoAbre(const QString& titulo, int ms) {
  QElapsedTimer t;
  t.start();
  do {
    if (janelaDaEstacao(titulo)) return Falha(QStringLiteral("the window \"%1\" opened").arg(titulo));
    dormirMs(100);
  } while (t.elapsed() < ms);
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult TesteTelaReal::TodasNaTela(int ms) {
  // Windows settle a moment after they show (the frame comes, the program
  // places them again): the check waits for that moment, no longer.
  const QRect tela(QPoint(0, 0), Tela.Tamanho());
  TJanelaX fora;
  QElapsedTimer t;
  t.start();
  do {
    fora = {};
    for (const TJanelaX& j : Tela.Janelas())
      if (!tela.contains(j.Moldura)) fora = j;
    if (!fora.Valida()) return ::testing::AssertionSuccess();
    dormirMs(50);
  } while (t.elapsed() < Prazo(ms));
  return Falha(QStringLiteral("the window \"%1\" lies off the screen: frame at %2,%3 %4x%5")
                   .arg(fora.Titulo).arg(fora.Moldura.x()).arg(fora.Moldura.y()).arg(fora.Moldura.width())
                   .arg(fora.Moldura.height()));
}

::testing::AssertionResult TesteTelaReal::NadaPorCima(const QString& titulo, int ms) {
  TJanelaX cobre, alvo;
  QElapsedTimer t;
  t.start();
  do {
    cobre = alvo = {};
    // Bottom to top: what comes after the window is stacked over it.
    for (const TJanelaX& j : Tela.Janelas()) {
      if (!alvo.Valida()) {
        if (TTelaVirtual::TituloCasa(j.Titulo, titulo)) alvo = j;
      } else if (j.Visivel && j.Moldura.intersects(alvo.Moldura)) {
        cobre = j;
      }
    }
    if (alvo.Valida() && !cobre.Valida()) return ::testing::AssertionSuccess();
    dormirMs(50);
  } while (t.elapsed() < Prazo(ms));
  if (!alvo.Valida()) return Falha(QStringLiteral("no window \"%1\" is open").arg(titulo));
  return Falha(QStringLiteral("the window \"%1\" lies over \"%2\": frame at %3,%4 %5x%6")
                   .arg(cobre.Titulo, alvo.Titulo).arg(cobre.Moldura.x()).arg(cobre.Moldura.y())
                   .arg(cobre.Moldura.width()).arg(cobre.Moldura.height()));
}

::testing::AssertionResult TesteTelaReal::PertenceA(const QString& titulo, const QString& dono, bool maximizada,
                                                    int ms) {
  TJanelaX janela, outra;
  QElapsedTimer t;
  t.start();
  do {
    janela = Tela.JanelaComTitulo(titulo);
    outra = Tela.JanelaComTitulo(dono);
    if (janela.Valida() && outra.Valida() && janela.Dono == outra.Id && janela.Maximizada == maximizada)
      return ::testing::AssertionSuccess();
    dormirMs(50);
  } while (t.elapsed() < Prazo(ms));
  if (!janela.Valida() || !outra.Valida())
    return Falha(QStringLiteral("no window \"%1\" open").arg(janela.Valida() ? dono : titulo));
  return Falha(QStringLiteral("the window \"%1\" belongs to 0x%2 (\"%3\" is 0x%4), %5 maximised")
                   .arg(janela.Titulo).arg(janela.Dono, 0, 16).arg(outra.Titulo).arg(outra.Id, 0, 16)
                   .arg(janela.Maximizada ? QString() : QStringLiteral("not")));
}

::testing::AssertionResult TesteTelaReal::SobreODonoAtivado(const QString& titulo, const QString& dono, int ms) {
  const TJanelaX outra = Tela.JanelaComTitulo(dono);
  if (!outra.Valida()) return Falha(QStringLiteral("no window \"%1\" open").arg(dono));
  Tela.Ativar(outra.Id);
  // Nothing to see when the manager keeps the window over its owner: a
  // while for it to act first.
  dormirMs(Prazo(500));
  return NadaPorCima(titulo, ms);
}

QString TesteTelaReal::valorEm(const QString& banco, const QString& sql, QString* erro) {
  try {
    return LerValorRemoto(sql, banco);
  } catch (const ErroBanco& e) {
    if (erro) *erro = e.Mensagem;
    return QString();
  }
}

QString TesteTelaReal::Valor(const QString& sql) {
  return m_lerNaEstacao ? valorNaEstacao(sql, nullptr) : valorEm(m_nome, sql, nullptr);
}

QString TesteTelaReal::valorNaEstacao(const QString& sql, QString* erro) {
  // The workstation's own databases are on the server its program is
  // pointed at (the run's for the first).
  const EnderecoServidor central = ServidorLocal();
  DefinirServidorLocal(Programa.Servidor.Socket.isEmpty() && Programa.Servidor.Porta == 0 ? ServidorDaRodada()
                                                                                          : Programa.Servidor);
  const QString r = valorEm(m_nome, sql, erro);
  DefinirServidorLocal(central);
  return r;
}

QString TesteTelaReal::ValorNaEstacao(const QString& sql) { return valorNaEstacao(sql, nullptr); }

::testing::AssertionResult TesteTelaReal::EsperarValor(const QString& sql, const QString& esperado, int ms) {
  if (m_lerNaEstacao) return EsperarValorNaEstacao(sql, esperado, ms);
  return esperarValorEm([&](QString* erro) { return valorEm(m_nome, sql, erro); }, sql, esperado, ms);
}

::testing::AssertionResult TesteTelaReal::EsperarValorNaEstacao(const QString& sql, const QString& esperado, int ms) {
  return esperarValorEm([&](QString* erro) { return valorNaEstacao(sql, erro); }, sql, esperado, ms);
}

::testing::AssertionResult TesteTelaReal::esperarValorEm(const std::function<QString(QString*)>& ler, const QString& sql,
                                                        const QString& esperado, int ms) {
  QString lido, erro;
  auto r = Esperar(
      [&] {
        erro.clear();
        lido = ler(&erro);
        return erro.isEmpty() && lido == esperado;
      },
      QStringLiteral("[%1] to read \"%2\"").arg(sql, esperado), ms);
  if (r) return r;
  return r << "\n  last read: \"" << lido.toStdString() << "\"" << (erro.isEmpty() ? "" : " error: ")
           << erro.toStdString();
}

QStringList TesteTelaReal::Fita() {
  QFile f(m_pasta + QStringLiteral("/ecfemulada.json.fita"));
  if (!f.open(QIODevice::ReadOnly)) return {};
  // Each line ends with its newline: nothing after the last one.
  QStringList linhas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
  if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
  return linhas;
}

::testing::AssertionResult TesteTelaReal::EsperarNaFita(const QString& trecho, int ms, int desdeLinha) {
  auto r = Esperar(
      [&] {
        const QStringList f = Fita();
        for (int i = desdeLinha; i < f.size(); ++i)
          if (f[i].contains(trecho)) return true;
        return false;
      },
      QStringLiteral("the printer's journal to hold \"%1\"").arg(trecho), ms);
  if (r) return r;
  // What it holds instead: its last lines from the one named.
  const QStringList f = Fita().mid(desdeLinha);
  return r << "\n  the journal's last lines:\n    " << f.mid(std::max<qsizetype>(0, f.size() - 25)).join("\n    ").toStdString();
}

::testing::AssertionResult TesteTelaReal::EsperarArquivo(const QString& relativo, int ms) {
  const QString arquivo = m_pasta + QLatin1Char('/') + relativo;
  return Esperar([&] { return QFileInfo(arquivo).size() > 0; }, QStringLiteral("the file ") + arquivo, ms);
}

QString TesteTelaReal::TextoDoPdfDoPrograma(const QString& relativo) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {m_pasta + QLatin1Char('/') + relativo, QStringLiteral("-")});
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput());
}
