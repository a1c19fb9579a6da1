/*
 * Watches a server folder for request files left by tablets and answers each with a file of its
 * own, in a small window that stays on top without taking the keyboard. A tick of `TimerTablet`
 * runs `AnalisaPocket`, which lists the folder and hands each recognised request to a CaixaCarga
 * or Mobile method. Those methods remove earlier answers, read the request with `baixar` where its
 * content matters, work through `dados()` and send the result with `responder`. `ReativaTimer`
 * restarts polling after a poll that broke off. `tabletAtual` holds the current window, and
 * `Executando`, `PedidoParada` and `m_liberar` settle when a poll may start and when the window
 * may be deleted.
 */
#include "exchange/telas/frm_tablet.h"

#include <QApplication>
#include <QTime>
#include <algorithm>
#include <climits>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QSaveFile>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QVBoxLayout>

#include "exchange/dados/tablet_dados.h"
#include "exchange/telas/painel_transferencia.h"
#include "platform/aplicacao.h"
#include "platform/transferencia.h"
#include "shared/dados/configuracao.h"
#include "shared/escrita_rede.h"
#include "shared/moldura_janela.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/regras/cp1252.h"

namespace {

// The QPointer turns null by itself when the window is destroyed, so callers see either a live
// window or null.
QPointer<TFrmTablet>& tabletAtual() {
  static QPointer<TFrmTablet> t;
  return t;
}

const QString kTabletMensagem = QStringLiteral("Tablet mensagem");
const QString kTabletVenda = QStringLiteral("Tablet venda externa");
const QString kSemInternet = QStringLiteral("você não está conectado a internet !!!");

// Ends a poll where it happens (the watchdog puts polling back).
struct FimDaVarredura {
  // Left empty when a transfer was interrupted on request, and then nothing is logged; any other
  // text goes to the log in `AnalisaPocket`.
  QString Motivo;
};

}  // namespace

// Returns a reference so that a caller can assign a factory. It must be set before `Criar`,
// because the constructor asks for the client just once; while empty, the panel keeps its own.
std::function<std::unique_ptr<TTransferencia>()>& TFrmTablet::FabricaCliente() {
  static std::function<std::unique_ptr<TTransferencia>()> f;
  return f;
}

TFrmTablet* TFrmTablet::Instancia() { return tabletAtual().data(); }

// A second call while a window exists does nothing, and neither does a call before `FormProceda`
// exists, which `FormCreate` dereferences without a test.
void TFrmTablet::Criar() {
  if (tabletAtual() || !FormProceda) return;
  auto* t = new TFrmTablet;
  // Registered before `FormCreate`, since a failure there closes the window and `closeEvent` then
  // empties this slot and schedules the deletion.
  tabletAtual() = t;
  if (!t->FormCreate()) return;
  // It watches the tablets in the background: the keys stay in the window
  // the user works in (see DevolverTeclas).
  t->m_ultimaAtiva = QGuiApplication::focusWindow();
  // The parent is noted while the window still exists; once it is destroyed, `DevolverTeclas`
  // could no longer ask it which window lay beneath.
  if (t->m_ultimaAtiva) t->m_abaixoDaUltima = t->m_ultimaAtiva->transientParent();
  // This and the flag below come before `show`: the attribute matters at the moment of showing,
  // and changing a flag on a visible window hides it.
  t->setAttribute(Qt::WA_ShowWithoutActivating);
  t->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
  connect(qApp, &QGuiApplication::focusWindowChanged, t->m_fim.Contexto(), [t](QWindow* janela) {
    // Focus on this window or on none leaves the record alone, so `m_ultimaAtiva` keeps pointing
    // to the window the user worked in.
    if (janela && janela != t->windowHandle()) {
      t->m_ultimaAtiva = janela;
      t->m_abaixoDaUltima = janela->transientParent();
      return;
    }
    // Put off to the next turn of the event loop, so that a switch between two windows has settled
    // before the focus is read.
    QTimer::singleShot(0, t, [t] { t->DevolverTeclas(); });
  });
  // A window hidden with the keys may leave them nowhere, with no change
  // of the focused window told.
  t->m_fim.Filtrar(t, qApp);
  t->show();
  QTimer::singleShot(0, t, [t] { t->DevolverTeclas(); });
}

// Installed on the application, so it sees the events of every object. It reacts only to other
// top-level windows being hidden and passes each event on unchanged.
bool TFrmTablet::eventFilter(QObject* o, QEvent* e) {
  // `isWidgetType` must come before the cast, because the filter also receives objects that are
  // not widgets.
  if (e->type() == QEvent::Hide && o != this && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
    QTimer::singleShot(0, this, [this] { DevolverTeclas(); });
  return QWidget::eventFilter(o, e);
}

// Gives the keyboard back to the last window used; if that one is gone, to the modal widget, then
// to the window beneath it, then to the largest one. It returns at once when another visible
// window of the program has the focus.
void TFrmTablet::DevolverTeclas() {
  const QWindow* ativa = QGuiApplication::focusWindow();
  // A window already hidden may still be reported as focused; it counts as none.
  if (ativa && !ativa->isVisible()) ativa = nullptr;
  if (ativa && ativa != windowHandle()) return;
  // Nothing has the keys: the user went to another program (the window
  // that had them is still there), or that window closed and the keys go
  // to the one under it.
  QWindow* ultima = m_ultimaAtiva;
  if (ultima && ultima->isVisible()) {
    // Here `ativa` is either this window or null. Null with the last window still visible means
    // the user is in another program, and activating anything would pull them out of it.
    if (!ativa) return;
    ultima->requestActivate();
    return;
  }
  // A modal widget goes first because it blocks input to the other windows.
  QWidget* abaixo = QApplication::activeModalWidget();
  if (!abaixo && m_abaixoDaUltima && m_abaixoDaUltima->isVisible()) {
    m_abaixoDaUltima->requestActivate();
    return;
  }
  // Else the program's largest window (the main one is maximized).
  if (!abaixo) {
    int area = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      // `<=` makes the first of two equal windows win and rules out one with no area. With 800 x
      // 600 (480000) and then 1920 x 1040 (1996800), the second replaces the first.
      if (w == this || !w->isVisible() || w->isMinimized() || w->width() * w->height() <= area) continue;
      area = w->width() * w->height();
      abaixo = w;
    }
  }
  if (abaixo) abaixo->activateWindow();
}

// Only starts the closing; `closeEvent` decides whether the window is deleted soon or after a
// running poll.
void TFrmTablet::Liberar() {
  if (TFrmTablet* t = tabletAtual()) {
    t->TimerTablet->stop();
    t->ReativaTimer->stop();
    t->PedidoParadaEFechar();
  }
}

TFrmTablet::TFrmTablet(QWidget* pai) : QWidget(pai, Qt::Window | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("TFrmTablet"));
  setWindowTitle(QStringLiteral("Tablet venda externa"));
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  auto* l = new QVBoxLayout(this);
  auto* titulo = new QLabel(QStringLiteral("Tablet venda externa"), this);
  QFont f = titulo->font();
  f.setBold(true);
  titulo->setFont(f);
  l->addWidget(titulo);
  MeStatus = new QPlainTextEdit(this);
  MeStatus->setObjectName(QStringLiteral("MeStatus"));
  MeStatus->setReadOnly(true);
  // The oldest lines drop out beyond this limit, so a window left open for days does not grow
  // without end.
  MeStatus->setMaximumBlockCount(kLinhasStatus);
  l->addWidget(MeStatus, 1);
  Painel = new TPainelTransferencia(this);
  l->addWidget(Painel);
  if (FabricaCliente()) Painel->TrocarCliente(FabricaCliente()());
  // "Parar" does nothing in this window.
  TimerTablet = new QTimer(this);
  TimerTablet->setObjectName(QStringLiteral("TimerTablet"));
  // Three seconds between polls. The constructor starts neither timer: `FormCreate` starts this
  // one and `AnalisaPocket` the other.
  TimerTablet->setInterval(3000);
  connect(TimerTablet, &QTimer::timeout, this, [this] { TimerTabletTimer(); });
  ReativaTimer = new QTimer(this);
  ReativaTimer->setObjectName(QStringLiteral("ReativaTimer"));
  ReativaTimer->setInterval(60000);
  connect(ReativaTimer, &QTimer::timeout, this, [this] { ReativaTimerTimer(); });
  Painel->AoParar = [this] { close(); };
  // Can be replaced or emptied: the transfer methods test that it is set before calling it, and
  // skip the check when it is not. Without `FormProceda` it reports no connection.
  InternetLigada = [] { return FormProceda && FormProceda->InternetLigada(false); };
  resize(640, 460);
}

TFrmTablet::~TFrmTablet() {
  m_fim.Encerrar();
  TimerTablet->stop();
  ReativaTimer->stop();
  // Compared with `this` because `closeEvent` gave up the slot earlier and a newer window may hold
  // it by now.
  if (tabletAtual() == this) tabletAtual() = nullptr;
}

// Reads the account and folder, normalises the folder and starts polling. On false the window has
// been closed and awaits deletion, so the caller must leave it alone.
bool TFrmTablet::FormCreate() {
  TFormProceda& p = *FormProceda;
  Host = p.ServidorTablet;
  Login = p.UsuarioTablet;
  Senha = p.SenhaTablet;
  Pasta = Configuracao().Empresa.PastaUsoTablet.trimmed();
  if (Pasta.isEmpty()) {
    MostrarMensagem(p.ApelidoUsuario.Text +
                        QStringLiteral(", não foi configurado a pasta de acesso a internet não será possível ativar o "
                                       "gerenciador de tablet !!!"),
                    kAtencao, QStringLiteral("ERRO"));
    close();
    return false;
  }
  // Gives the folder one leading slash and no trailing one, since the transfer calls append "/"
  // and the file name. For example "tablet//" becomes "/tablet", while a lone "/" stays as it is.
  if (!Pasta.startsWith(QLatin1Char('/'))) Pasta.prepend(QLatin1Char('/'));
  while (Pasta.size() > 1 && Pasta.endsWith(QLatin1Char('/'))) Pasta.chop(1);
  TFormProceda::TipoVideo(this);
  PastaLocal = p.PastaPrograma() + QStringLiteral("/adr/");
  QDir().mkpath(PastaLocal);
  // Downloads change the working folder through `MudaPasta`; `closeEvent` goes back to this one.
  m_pastaInicial = QDir::currentPath();
  TimerTablet->start();
  return true;
}

void TFrmTablet::FormShow() {
  Painel->PedidoParada = false;
  Painel->Progresso->setValue(0);
  if (const QScreen* s = screen()) {
    // The screen's bottom left corner, the frame wholly on the screen.
    const QRect r = s->availableGeometry();
    const QSize moldura = MolduraDaJanela(this);
    // With an available area of 1920 x 1040 from 0,0 (bottom 1039), a height of 460 and a frame of
    // 16 x 39, this moves to x = 8 and y = 1039 - 460 - 39 - 30 = 510, which leaves about 30
    // pixels below the window.
    move(r.left() + moldura.width() / 2, r.bottom() - height() - moldura.height() - 30);
  }
}

void TFrmTablet::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  FormShow();
}

// The stop flag is set first, as the poll reads it between requests. Deletion must wait while
// `Executando` is true: `AnalisaPocket` is then still on the stack and uses its members after this
// returns.
void TFrmTablet::closeEvent(QCloseEvent* e) {
  Painel->PedidoParada = true;
  if (!m_pastaInicial.isEmpty()) QDir::setCurrent(m_pastaInicial);
  TimerTablet->stop();
  ReativaTimer->stop();
  // The next configuration load makes a new window at once.
  if (tabletAtual() == this) tabletAtual() = nullptr;
  // A poll that runs ends at its next transfer event; the window goes after it.
  if (Executando) m_liberar = true;
  else deleteLater();
  QWidget::closeEvent(e);
}

void TFrmTablet::PedidoParadaEFechar() { close(); }

// --- messages and log --------------------------------------------------------------

void TFrmTablet::status(const QString& linha) { MeStatus->appendPlainText(linha); }

void TFrmTablet::registrar(const QString& operacao, const QString& detalhe) {
  // Without `FormProceda` the entry is dropped silently.
  if (FormProceda) FormProceda->RegistraLog(operacao, detalhe);
}

void TFrmTablet::avisar(const QString& texto, int cor) {
  // Boxes of the polls close themselves, so that an unattended workstation
  // goes on, and never take the keys from the window in use.
  AvisarSemTeclas(texto, kAtencao, cor == CorMensagem::Amarelo ? QStringLiteral("ERRO") : QStringLiteral("OK"), cor,
                  5);
}

// --- polling --------------------------------------------------------------------------

void TFrmTablet::TimerTabletTimer() { AnalisaPocket(); }

// The watchdog's tick. `AnalisaPocket` starts this timer and stops it only after a complete poll,
// so a poll ended by an error is followed by another within a minute. It keeps ticking while
// "caixatablet" is off, and polling resumes at the first tick after the option is turned on.
void TFrmTablet::ReativaTimerTimer() {
  if (FormProceda && FormProceda->EhConfigLocal(QStringLiteral("caixatablet"))) TimerTablet->start();
  else TimerTablet->stop();
  VendaEmAndamento = false;
}

// One poll, from the listing to the last request. Requests are handled one after another, and an
// exception from one of them ends the poll, leaving the later ones to the next.
void TFrmTablet::AnalisaPocket() {
  // The watchdog may put the timer back during a long poll: no second one.
  if (Executando) return;
  Executando = true;
  status(FormProceda ? FormProceda->DataHoraDisplay.Text : QString());
  // Started before anything that can fail, so that polling returns even if this poll breaks off.
  ReativaTimer->start();
  TimerTablet->stop();
  bool completa = false;
  try {
    // A failed listing comes back empty, so it counts as a complete poll and the next one starts
    // after the usual three seconds.
    const QStringList lista = LerHdFtp(Pasta, Host, Login, Senha);
    for (const QString& linha : lista) {
      // Leaves the loop but still reaches `completa = true`; the test of `PedidoParada` at the end
      // is what keeps the timers stopped.
      if (Painel->PedidoParada) break;
      // Lines that are not a tablet request give no value and are passed over.
      const auto pedido = ReconhecerPedidoTablet(linha);
      if (!pedido) continue;
      status(pedido->LinhaStatus());
      using T = TPedidoTabletTipo;
      switch (pedido->Tipo.Tipo) {
        case T::CargaCliente: CaixaCargaCliente(pedido->Id); break;
        case T::CargaProduto: CaixaCargaProduto(pedido->Id); break;
        case T::CargaFuncionario: CaixaCargaFuncionario(pedido->Id); break;
        case T::CargaAtividade:
        case T::CargaIndicacao:
        case T::CargaMidia: CaixaCargaTabela(pedido->Tipo.Tipo, pedido->Id); break;
        case T::Configuracao: MobileConfiguracao(pedido->Id); break;
        case T::IncluirCliente: MobileGerarIncluirCliente(pedido->Id); break;
        case T::IncluirPotencial: MobileGerarIncluirPotencial(pedido->Id); break;
        case T::SaldoProduto: MobilePesquisaSaldoProduto(pedido->Id); break;
        case T::Orcamento:
        case T::Venda:
        case T::SaidaInterna: MobileGerarDocumento(pedido->Tipo.Tipo, pedido->Id); break;
      }
    }
    completa = true;
  } catch (const FimDaVarredura& f) {
    if (!f.Motivo.isEmpty()) registrar(kTabletMensagem, f.Motivo);
  } catch (const ErroBanco& e) {
    registrar(kTabletMensagem, e.Mensagem);
    status(QStringLiteral(" erro ") + e.Mensagem);
  } catch (const EAbort&) {
  }
  Executando = false;
  // The window was closed during the poll and `closeEvent` left the deletion to this point.
  // Returning here keeps the timers from being started again.
  if (m_liberar) {
    deleteLater();
    return;
  }
  // After an error `TimerTablet` stays stopped, and the running `ReativaTimer` brings it back.
  if (completa && !Painel->PedidoParada) {
    TimerTablet->start();
    ReativaTimer->stop();
  }
}

// --- FTP operations -------------------------------------------------------------------

void TFrmTablet::ConexaoProvedor(const QString& host, const QString& login, const QString& senha) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TTransferencia& c = Painel->Cliente();
  // Drops any earlier session before opening a new one. The outcome is not returned, so callers
  // ask `Conectado` again.
  c.Desconectar();
  const bool ok = c.Conectar(host, login, senha);
  QApplication::restoreOverrideCursor();
  Painel->IdFTP1Status(ok ? QStringLiteral("Conectado ao Servidor") : QStringLiteral("Desconectado"));
}

// Returns the raw listing lines. No internet, no connection and a failed listing all give an empty
// list, each handled here and not thrown to the poll.
QStringList TFrmTablet::LerHdFtp(const QString& pasta, const QString& host, const QString& login,
                                 const QString& senha) {
  const QString usuario = FormProceda ? FormProceda->ApelidoUsuario.Text : QString();
  if (InternetLigada && !InternetLigada()) {
    avisar(usuario + QStringLiteral(", ") + kSemInternet, CorMensagem::Amarelo);
    registrar(kTabletMensagem, kSemInternet);
    return {};
  }
  TTransferencia& c = Painel->Cliente();
  // The session is kept from one poll to the next and opened again only when lost.
  if (!c.Conectado()) ConexaoProvedor(host, login, senha);
  if (!c.Conectado()) {
    avisar(QStringLiteral("não foi possível conectar ao Servidor de Internet da Talcor !!!"), CorMensagem::Vermelho);
    registrar(kTabletMensagem, kSemInternet);
    return {};
  }
  try {
    return c.ListarDetalhado(pasta);
  } catch (const ErroTransferencia& erro) {
    // The tablets' folder missing on the server: made once; when it cannot
    // be made that is told once, not at every poll.
    if (!m_pastaConferida) {
      // Set before the attempt, so the folder is tried once in the life of the window whatever the
      // result. Later failures just disconnect and return an empty list.
      m_pastaConferida = true;
      if (c.CriarPasta(pasta)) {
        registrar(kTabletMensagem, QStringLiteral("pasta dos tablets criada no servidor FTP [") + host +
                                       QStringLiteral("]: ") + pasta);
        try {
          return c.ListarDetalhado(pasta);
        } catch (const ErroTransferencia&) {
        }
      } else {
        const QString texto = QStringLiteral("a pasta dos tablets [") + pasta +
                              QStringLiteral("] não pôde ser lida nem criada no servidor FTP [") + host +
                              QStringLiteral("] (") + (c.UltimoErro().isEmpty() ? erro.Mensagem : c.UltimoErro()) +
                              QStringLiteral("): confira «Configuração › Tablet › Nome da pasta utilizada» e a conta "
                                             "do arquivo ftp.ini, seção [tablet] !!!");
        avisar(usuario + QStringLiteral(", ") + texto, CorMensagem::Vermelho);
        registrar(kTabletMensagem, texto);
      }
    }
    // A listing that failed is an empty one; the next poll connects again.
    c.Desconectar();
    return {};
  }
}

// Downloads one file and shows its progress. Apart from an interruption, failures are told and not
// thrown, or simply return; `baixar` learns the result from the local file.
void TFrmTablet::ReceberArquivoFtp(const QString& pastaLocal, const QString& caminho, const QString& arquivoLocal) {
  if (InternetLigada && !InternetLigada()) {
    avisar((FormProceda ? FormProceda->ApelidoUsuario.Text : QString()) + QStringLiteral(", ") + kSemInternet,
           CorMensagem::Amarelo);
    registrar(kTabletMensagem, kSemInternet);
    return;
  }
  if (FormProceda) FormProceda->MudaPasta(pastaLocal);
  TTransferencia& c = Painel->Cliente();
  if (!c.Conectado()) ConexaoProvedor(Host, Login, Senha);
  if (!c.Conectado()) return;
  const qsizetype barra = caminho.lastIndexOf(QLatin1Char('/'));
  // Splits at the last slash: "/tablet/Abc.txt" gives the folder "/tablet/" and the name
  // "abc.txt", in lower case to match the listing regardless of case. Without a slash the folder
  // is empty and the whole path is the name.
  const QString pasta = caminho.left(barra + 1), nome = caminho.mid(barra + 1).toLower();
  const auto falha = [this](const QString& texto) {
    avisar(texto, CorMensagem::Vermelho);
    registrar(kTabletMensagem, texto);
  };
  // The listing serves only to learn the size for the progress bar, so its failure is reported and
  // the download is still tried.
  try {
    for (const QString& linha : c.ListarDetalhado(pasta))
      if (const auto e = LerLinhaListagemFtp(linha); e && e->Nome.toLower().contains(nome))
        Painel->TamanhoEsperado = e->Tamanho;
  } catch (const ErroTransferencia& e) {
    falha(e.Mensagem);
  }
  // The size has 64 bits and the bar takes an int: a file of 3000000000 bytes sets the maximum to
  // 2147483647 instead of overflowing.
  Painel->Progresso->setMaximum(int(std::min<qint64>(Painel->TamanhoEsperado, INT_MAX)));
  Painel->IdFTP1WorkBegin();
  const bool ok = c.Receber(caminho, pastaLocal + arquivoLocal);
  // An interruption ends the whole poll, not just this file, and with no reason given it leaves no
  // log entry.
  if (c.Interrompida()) throw FimDaVarredura{};
  Painel->IdFTP1WorkEnd();
  if (!ok) falha(c.UltimoErro());
}

// Unlike the download, a missing connection throws here, which ends the poll and logs the reason.
void TFrmTablet::EnviarArquivoFtp(const QString& pastaLocal, const QString& pastaServidor, const QString& arquivo) {
  TTransferencia& c = Painel->Cliente();
  if (!c.Conectado()) ConexaoProvedor(Host, Login, Senha);
  if (!c.Conectado()) throw FimDaVarredura{QStringLiteral("não foi possível conectar ao Servidor de Internet")};
  const QString origem = pastaLocal + arquivo.toLower();
  Painel->TamanhoEsperado = FormProceda ? FormProceda->TamanhoArquivo(origem) : QFileInfo(origem).size();
  // Pending events run here, timer ticks and a close among them. `Executando` holds off a second
  // poll, and `closeEvent` then only marks the window for deletion.
  QApplication::processEvents();
  Painel->IdFTP1WorkBegin();
  const bool ok = c.Enviar(origem, pastaServidor + QLatin1Char('/') + arquivo);
  if (c.Interrompida()) throw FimDaVarredura{};
  Painel->IdFTP1WorkEnd();
  // A failed send is shown and logged without throwing, so the poll goes on to the next request.
  if (!ok) {
    avisar(c.UltimoErro(), CorMensagem::Vermelho);
    registrar(kTabletMensagem, c.UltimoErro());
  }
}

// Does not connect by itself: with no session it returns false and the file stays on the server.
bool TFrmTablet::ExcluirArquivoFtp(const QString& arquivo) {
  TTransferencia& c = Painel->Cliente();
  return c.Conectado() && c.Apagar(Pasta + QLatin1Char('/') + arquivo);
}

// --- files of a request -----------------------------------------------------------------

QString TFrmTablet::local(const QString& prefixo, const QString& id) const {
  return PastaLocal + ArquivoTablet(prefixo, id);
}

// The result is ignored on purpose of the callers' flow: many of the files they remove, such as
// earlier answers, may never have existed.
void TFrmTablet::apagarServidor(const QString& prefixo, const QString& id) { ExcluirArquivoFtp(ArquivoTablet(prefixo, id)); }

void TFrmTablet::apagarLocal(const QString& prefixo, const QString& id) { QFile::remove(local(prefixo, id)); }

// Downloads a request and returns its lines, or no value when there is nothing usable. Callers
// then return before deleting it from the server.
std::optional<QStringList> TFrmTablet::baixar(const QString& prefixo, const QString& id, bool emBranco) {
  const QString nome = ArquivoTablet(prefixo, id);
  ReceberArquivoFtp(PastaLocal, Pasta + QLatin1Char('/') + nome, nome);
  QFile f(PastaLocal + nome);
  // No copy, or an empty one: the request waits on the server for the next poll.
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = f.readAll();
  f.close();
  // A file of zero bytes is always refused. One with only a space and a line break is refused by
  // default but accepted with `emBranco`.
  if (bytes.isEmpty() || (!emBranco && bytes.trimmed().isEmpty())) {
    QFile::remove(PastaLocal + nome);
    return std::nullopt;
  }
  return LinhasCp1252(bytes);
}

// Writes the answer locally, then sends it. QSaveFile replaces the target only at `commit`, so a
// failed write never leaves half an answer, and the exception keeps it from being sent.
void TFrmTablet::responder(const QString& prefixo, const QString& id, const QStringList& linhas) {
  QSaveFile f(local(prefixo, id));
  if (!f.open(QIODevice::WriteOnly) || f.write(ArquivoCp1252(linhas)) < 0 || !f.commit())
    throw FimDaVarredura{QStringLiteral("Não foi possível gravar ") + local(prefixo, id)};
  EnviarArquivoFtp(PastaLocal, Pasta, ArquivoTablet(prefixo, id));
}

// Built anew for each request, so the date and default company are those shown at that moment.
// `FormProceda` must exist; the callbacks look it up again when called instead of holding the
// local reference.
TTabletDados TFrmTablet::dados() {
  TFormProceda& p = *FormProceda;
  TContextoTablet c;
  c.Data = p.DataDisplay.Text;
  c.EmpresaPadrao = p.EmpresaPadrao.Text;
  c.Opcao = [](const QString& o) { return FormProceda->OpcaoAtiva(o); };
  c.ProximoNumero = [](const QString& empresa, const QString& especie, const QString& tabela) {
    return FormProceda->ProximoNumero(empresa, especie, tabela);
  };
  c.GerarAtividade = [](EscritaRede&, const QString& numero, const QString& atividade, const QString& empresa,
                        const QString& descricao, const QString& cliente) {
    // Activities created for a tablet share these fixed texts; only the number, activity, company,
    // description and client vary.
    return FormProceda->GerarAtendimento(numero, atividade, QStringLiteral("NORMAL"), QStringLiteral("VARNEL"),
                                         QStringLiteral("9.99.999"), cliente, QStringLiteral("O MESMO"), descricao,
                                         QString(), QString(), QString(), QString(), QStringLiteral("0"), empresa);
  };
  return TTabletDados(p.VarnelRede, c);
}

// --- loads ---------------------------------------------------------------------------------

void TFrmTablet::CaixaCargaCliente(const QString& id) {
  registrar(kTabletVenda, QStringLiteral("Carga Cliente"));
  apagarServidor(QStringLiteral("tbpcc"), id);
  apagarServidor(QStringLiteral("tbrcc"), id);
  apagarLocal(QStringLiteral("tbrcc"), id);
  responder(QStringLiteral("tbrcc"), id, dados().CargaClientes());
}

void TFrmTablet::CaixaCargaProduto(const QString& id) {
  registrar(kTabletVenda, QStringLiteral("Carga Produto"));
  // The earlier answer goes first, so the folder holds no old one for this id while the new one is
  // prepared. The local request copy goes too, or a failed download would leave `baixar` reading
  // an old file.
  apagarServidor(QStringLiteral("tbrcp"), id);
  apagarLocal(QStringLiteral("tbrcp"), id);
  apagarLocal(QStringLiteral("tbpcp"), id);
  const auto pedido = baixar(QStringLiteral("tbpcp"), id);
  if (!pedido) return;
  // The company is what remains of the first line without the fixed phrase. `value(0)` yields an
  // empty string when there are no lines.
  const QString empresa = RetirarTexto(pedido->value(0), QStringLiteral("CARREGAR ESTOQUE"));
  apagarLocal(QStringLiteral("tbpcp"), id);
  apagarServidor(QStringLiteral("tbpcp"), id);
  QStringList linhas = dados().CargaProdutos(empresa);
  // An empty load is still answered, with an error line naming the company, so that the tablet
  // gets a file in both cases.
  if (linhas.isEmpty())
    linhas << LinhaTagTablet(QStringLiteral("erro"), QStringLiteral("não foi encontrado dados para a empresa [") +
                                                         empresa + QStringLiteral("] verifique !!!"));
  responder(QStringLiteral("tbrcp"), id, linhas);
}

void TFrmTablet::CaixaCargaFuncionario(const QString& id) {
  registrar(kTabletVenda, QStringLiteral("Carga Funcionário"));
  apagarServidor(QStringLiteral("tbpcf"), id);
  apagarServidor(QStringLiteral("tbrcf"), id);
  apagarLocal(QStringLiteral("tbrcf"), id);
  const QStringList linhas = dados().CargaFuncionarios();
  if (!linhas.isEmpty()) {
    responder(QStringLiteral("tbrcf"), id, linhas);
    return;
  }
  // The error answer travels under its own name, written and sent as "tbecf".
  responder(QStringLiteral("tbecf"), id,
            {LinhaTagTablet(QStringLiteral("erro"), QStringLiteral("nao foi encontrado funcionários cadastrados com "
                                                                   "senha de acesso ao tablet definida, verifique !!!"))});
}

// One routine for three tables: the switch picks the file names, the tag and the text for an empty
// table, and the rest is shared.
void TFrmTablet::CaixaCargaTabela(TPedidoTabletTipo tipo, const QString& id) {
  registrar(kTabletVenda, QStringLiteral("Carga tabelas ") + id);
  QString pedido, resposta, tag, vazia;
  switch (tipo) {
    case TPedidoTabletTipo::CargaAtividade:
      pedido = QStringLiteral("tbpca"), resposta = QStringLiteral("tbrca"), tag = QStringLiteral("atividade"),
      vazia = QStringLiteral("[tabela de atividade vazia]");
      break;
    case TPedidoTabletTipo::CargaMidia:
      pedido = QStringLiteral("tbpcm"), resposta = QStringLiteral("tbrcm"), tag = QStringLiteral("midia"),
      vazia = QStringLiteral("[tabela de midia vazia]");
      break;
    // Serves `CargaIndicacao`, the only other type `AnalisaPocket` sends here.
    default:
      pedido = QStringLiteral("tbpci"), resposta = QStringLiteral("tbrci"), tag = QStringLiteral("nome"),
      vazia = QStringLiteral("[tabela de indicacao vazia]");
      apagarServidor(QStringLiteral("tbeci"), id);
      break;
  }
  apagarServidor(pedido, id);
  apagarLocal(resposta, id);
  apagarServidor(resposta, id);
  QStringList linhas;
  for (const QString& v : dados().CargaTabela(tipo)) linhas << LinhaTagTablet(tag, v);
  // An empty table still produces an answer of one line, tagged as an error.
  if (linhas.isEmpty()) linhas << LinhaTagTablet(QStringLiteral("erro"), vazia);
  responder(resposta, id, linhas);
}

// The answer depends only on the program's options; the id serves just to name the files. The
// request is therefore removed unread.
void TFrmTablet::MobileConfiguracao(const QString& id) {
  registrar(kTabletVenda, QStringLiteral("Carga configuração global ") + id);
  for (const char* p : {"tbpcg", "tbrcg", "tbecg"}) apagarServidor(QLatin1String(p), id);
  apagarLocal(QStringLiteral("tbrcg"), id);
  apagarLocal(QStringLiteral("tbecg"), id);
  responder(QStringLiteral("tbrcg"), id,
            LinhasConfiguracaoTablet([](const QString& o) { return FormProceda->OpcaoAtiva(o); }));
}

// --- requests ----------------------------------------------------------------------------------

void TFrmTablet::MobileGerarIncluirCliente(const QString& id) {
  registrar(QStringLiteral("Tablet cad cliente potencial"), QStringLiteral("incluir cliente ") + id);
  apagarServidor(QStringLiteral("tbrincl"), id);
  apagarLocal(QStringLiteral("tbrincl"), id);
  apagarLocal(QStringLiteral("tbpincl"), id);
  const auto pedido = baixar(QStringLiteral("tbpincl"), id);
  if (!pedido) return;
  // Removed from the server before the client is recorded, so that a later poll does not find the
  // request and include the same client again.
  apagarServidor(QStringLiteral("tbpincl"), id);
  TRespostaCadastroTablet r;
  try {
    r = dados().IncluirCliente(pedido->value(0));
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("OK"), 0, CorMensagem::Vermelho, 5);
    // Rethrown after the message so that `AnalisaPocket` logs the error and ends the poll; no
    // answer is sent.
    throw;
  }
  // Missing data is only noted in the window. The tablet receives `r.Linha` either way.
  if (!r.Faltas.isEmpty()) status(QStringLiteral(" erro inclusao cliente ") + r.Faltas);
  apagarLocal(QStringLiteral("tbpincl"), id);
  responder(QStringLiteral("tbrincl"), id, {r.Linha});
}

// Follows the same order as `MobileGerarIncluirCliente`, but a database error goes straight to
// `AnalisaPocket` without a message box here.
void TFrmTablet::MobileGerarIncluirPotencial(const QString& id) {
  registrar(QStringLiteral("Tablet cadastro cliente"), QStringLiteral("incluir cliente ") + id);
  apagarServidor(QStringLiteral("tbrincp"), id);
  apagarLocal(QStringLiteral("tbrincp"), id);
  apagarLocal(QStringLiteral("tbpincp"), id);
  const auto pedido = baixar(QStringLiteral("tbpincp"), id);
  if (!pedido) return;
  apagarServidor(QStringLiteral("tbpincp"), id);
  const TRespostaCadastroTablet r = dados().IncluirPotencial(pedido->value(0));
  if (!r.Erro.isEmpty()) status(QStringLiteral(" erro inclusao cliente potencial ") + r.Erro);
  apagarLocal(QStringLiteral("tbpincp"), id);
  responder(QStringLiteral("tbrincp"), id, {r.Linha});
}

void TFrmTablet::MobilePesquisaSaldoProduto(const QString& id) {
  // The answer has one name when the balance is found and another when it is not. Both are removed
  // first, so a result of the other kind is not left beside the new one.
  for (const char* p : {"tbrps", "tbeps"}) {
    apagarServidor(QLatin1String(p), id);
    apagarLocal(QLatin1String(p), id);
  }
  apagarLocal(QStringLiteral("tbpps"), id);
  const auto pedido = baixar(QStringLiteral("tbpps"), id);
  if (!pedido) return;
  apagarServidor(QStringLiteral("tbpps"), id);
  // The first line is the company and the second the product code: "01" and "7891" ask for product
  // 7891 in company 01. A missing second line gives an empty code.
  const QString empresa = pedido->value(0), codigo = pedido->value(1);
  apagarLocal(QStringLiteral("tbpps"), id);
  registrar(kTabletVenda, QStringLiteral("Consulta Saldo ") + codigo);
  if (const auto linha = dados().SaldoProduto(empresa, codigo))
    responder(QStringLiteral("tbrps"), id, {*linha});
  else
    responder(QStringLiteral("tbeps"), id, {LinhaSaldoNaoEncontrado(codigo, empresa)});
}

// Creates a quote, sale or internal issue from a request. Here the request leaves the server only
// after the document exists, so an exception in `GerarDocumento` keeps it for another poll.
void TFrmTablet::MobileGerarDocumento(TPedidoTabletTipo tipo, const QString& id) {
  const TDocumentoTablet& doc = DocumentoTablet(tipo);
  switch (tipo) {
    case TPedidoTabletTipo::Orcamento: {
      registrar(kTabletVenda, QStringLiteral("Carga Produto"));
      for (const char* p : {"cxtgo", "cxrgo", "cxego"}) apagarServidor(QLatin1String(p), id);
      apagarLocal(QStringLiteral("cxtgo"), id);
      // The progress marker, written and sent under one name.
      responder(QStringLiteral("cxtgo"), id, {QStringLiteral("10")});
      break;
    }
    case TPedidoTabletTipo::Venda:
      // Returns before `marca` is built, so this call does not clear the mark set by the sale in
      // progress.
      if (VendaEmAndamento) return;
      registrar(kTabletVenda, QStringLiteral("Venda"));
      VendaEmAndamento = true;
      apagarServidor(QStringLiteral("tbrgv"), id);
      apagarServidor(QStringLiteral("tbegv"), id);
      apagarLocal(QStringLiteral("tbpgv"), id);
      break;
    default:
      registrar(QStringLiteral("Tablet saída interna"), QStringLiteral("Saída Interna"));
      VendaEmAndamento = true;
      apagarServidor(QStringLiteral("tbrgs"), id);
      apagarServidor(QStringLiteral("tbegs"), id);
      apagarLocal(QStringLiteral("tbpgs"), id);
      break;
  }
  // Its destructor clears `VendaEmAndamento` on every way out, whether an early return, an
  // exception or the normal end. A quote does not set the mark, so it must not clear it either.
  struct Marca {
    TFrmTablet* t;
    bool limpar;
    ~Marca() {
      if (limpar) t->VendaEmAndamento = false;
    }
  } marca{this, tipo != TPedidoTabletTipo::Orcamento};
  // `true` accepts a request with nothing but blanks, which the other requests refuse.
  const auto pedido = baixar(doc.Pedido, id, true);
  if (!pedido) return;
  // A write that failed left nothing: the request waits for the next poll.
  const TDocumentoTabletGerado g = dados().GerarDocumento(tipo, ArquivoTablet(doc.Pedido, id), *pedido);
  apagarLocal(doc.Pedido, id);
  status(doc.Status + g.Numero + QLatin1Char(']'));
  // The old answer and the request are removed before the new answer is sent; deleting the answer
  // name after `responder` would take away the fresh file.
  apagarServidor(doc.Resposta, id);
  apagarServidor(doc.Pedido, id);
  responder(doc.Resposta, id, {g.Numero});
}
