/*
 * Builds the main window and runs the user's session in it, from the first show to the final
 * close. FormShow dresses the window and checks the version; the first paint or activation then
 * queues FormActivate, which opens the login through EntradaSenha. Esc and the close command come
 * back to EntradaSenha to change the user, so it first stops the timers and closes the
 * micro-terminal window. After a login, AssimilaConfig loads the shortcut buttons and, for a
 * restaurant, starts the micro-terminal and the polling timers. Leaving for good goes through
 * fecharDeVez, whose flag closeEvent obeys. Several actions are optional hooks, tested before the
 * call.
 */
#include "shell/menu_principal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProgressBar>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QToolButton>
#include <QTreeWidget>

#include "fiscal_printer/gr_imp_fiscal.h"
#include "platform/dispositivos_restaurante.h"
#include "restaurant/modulo_restaurant.h"
#include "platform/impressora_sistema.h"
#include "pos/telas/caixa_geral_nota_paulista.h"
#include "schema/carga_configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shell/figuras_botoes.h"
#include "shell/marketing.h"

TMenuPrincipal* MenuPrincipal = nullptr;

namespace {

// Command values WMSysCommand switches on; closeEvent passes kFechar to it as well.
constexpr int kMinimizar = 0xF020, kRestaurar = 0xF120, kFechar = 0xF060;

// The micro-terminal window of each model.
QString janelaMicroTerminal(const QString& modelo) {
  if (modelo == QLatin1String("Rodiri RS485")) return QStringLiteral("MicroTerminal485");
  if (modelo == QLatin1String("Rodiri TCP-IP")) return QStringLiteral("ROdiriTcpIp");
  if (modelo == QLatin1String("Passo TR100")) return QStringLiteral("MicroterminalTr100");
  // mid(7) drops the seven characters of "Gertec ", so "Gertec GE750" is looked up as "GE750". A
  // Gertec model outside the list falls through to the empty name.
  if (modelo.startsWith(QLatin1String("Gertec ")) &&
      QStringList({"GE750", "MT740", "GE760", "MT720"}).contains(modelo.mid(7)))
    return QStringLiteral("MicroTerminalGertec");
  // Empty means no window for this model: callers test for it and then neither open nor close
  // anything.
  return QString();
}

// Creates a child widget under its object name. The name matters beyond debugging: the constructor
// finds the module panels by it, and eventFilter passes it to the help as the topic.
template <class T>
T* novo(QWidget* pai, const char* nome) {
  auto* w = new T(pai);
  w->setObjectName(QLatin1String(nome));
  return w;
}

// The part of the version before the first dash: "3.2-beta" gives "3.2". A version without a dash
// comes back whole, so shortening it twice does no harm.
QString versaoCurta() { return VersaoExecutavel.section(QLatin1Char('-'), 0, 0); }

QString moduloCapitalizado() {
  return RotinasTexto::PrimeiraMaiuscula(Variaveis ? Variaveis->NomeModulo : QString());
}

}  // namespace

TMenuPrincipal::TMenuPrincipal(QWidget* parent) : QWidget(parent) {
  MenuPrincipal = this;
  setObjectName(QStringLiteral("MenuPrincipal"));
  // mid(1) leaves out the program's own path, so first() is the first real argument; EntradaSenha
  // looks there for "BUSCA".
  Parametros = QCoreApplication::arguments().mid(1);
  // Until a real check is plugged in, the version counts as accepted; a hook returning false makes
  // FormShow close the program.
  AtualizaVersao = [](const QString&, const QString&, const QString&, const QString&, const QString&,
                      const QString&, int) { return true; };
  // The fiscal printer layer the terminal configuration recreates.
  LigarCamadaFiscal();
  // The consumer's CPF window the coupon opening asks through.
  LigarNotaPaulista();

  ImagemFundo = novo<QLabel>(this, "ImagemFundo");
  ImagemFundo->setScaledContents(true);
  ImagemRarurevi = novo<QLabel>(this, "ImagemRarurevi");
  ImagemRarurevi->resize(120, 120);
  LogomarcaTalcor = novo<QLabel>(this, "LogomarcaTalcor");
  ImagemPaf = novo<QLabel>(this, "ImagemPaf");
  ImagemPaf->setToolTip(QStringLiteral("Menu fiscal PAF"));

  PainelMascote = novo<QFrame>(this, "PainelMascote");
  LogoCliente = novo<QLabel>(PainelMascote, "LogoCliente");
  Plataforma = novo<QLabel>(PainelMascote, "Plataforma");
  SistemaOperacional = novo<QLabel>(PainelMascote, "SistemaOperacional");
  NomeRevenda = novo<QLabel>(PainelMascote, "NomeRevenda");
  TelefoneRevenda = novo<QLabel>(PainelMascote, "TelefoneRevenda");
  ImagemIP = novo<QLabel>(PainelMascote, "ImagemIP");
  PnSite = novo<QFrame>(this, "PnSite");

  PnTelefone = novo<QFrame>(this, "PnTelefone");
  PnTelefone->hide();
  ImMenuInfo = novo<QLabel>(PnTelefone, "ImMenuInfo");
  ImMenuInternet = novo<QLabel>(PnTelefone, "ImMenuInternet");
  ImMenuAgendaTelefone = novo<QLabel>(PnTelefone, "ImMenuAgendaTelefone");

  MenuErp = novo<QTreeWidget>(this, "MenuErp");
  MenuErp->setHeaderHidden(true);
  MenuErp->resize(220, 480);
  MenuErp->hide();
  // These names must match the lookups below. A name missing here would leave its pointer null,
  // and EntradaSenha walks through all the module panels without testing them.
  for (const char* nome : {"PnPisCofins", "PnCobranca", "PnOtica", "PnTabelas", "PnCaixa", "PnRelatorio",
                           "PnOficina", "PnEstoque", "PnFinanceiro", "PnMirel", "PnMelvora", "PnLumeNegro",
                           "PnSystem"})
    novo<QFrame>(this, nome)->hide();
  const auto painel = [this](const char* nome) { return findChild<QFrame*>(QLatin1String(nome)); };
  PnPisCofins = painel("PnPisCofins");
  PnCobranca = painel("PnCobranca");
  PnOtica = painel("PnOtica");
  PnTabelas = painel("PnTabelas");
  PnCaixa = painel("PnCaixa");
  PnRelatorio = painel("PnRelatorio");
  PnOficina = painel("PnOficina");
  PnEstoque = painel("PnEstoque");
  PnFinanceiro = painel("PnFinanceiro");
  PnMirel = painel("PnMirel");
  PnMelvora = painel("PnMelvora");
  PnLumeNegro = painel("PnLumeNegro");
  PnSystem = painel("PnSystem");
  ImVeiculo = novo<QLabel>(PnOficina, "ImVeiculo");
  ImMenuAtendimento = novo<QLabel>(PnMelvora, "ImMenuAtendimento");

  MenuGeral = novo<QFrame>(this, "MenuGeral");
  MenuGeral->resize(420, 260);
  ImInfo = novo<QLabel>(MenuGeral, "ImInfo");
  ImInfo->setGeometry(0, 0, 420, 40);
  ImInfo->setScaledContents(true);
  BtInfoSaida = novo<QPushButton>(MenuGeral, "BtInfoSaida");
  BtInfoSaida->setText(QStringLiteral("Esc"));
  BtInfoSaida->setGeometry(340, 220, 70, 30);
  connect(BtInfoSaida, &QPushButton::clicked, this, &TMenuPrincipal::BtInfoSaidaClick);
  // Row counter shared by the calls of `status`: row n stands at y = 48 + 24 * n, so the first is
  // at 48 and the seventh at 192. The order of the calls is the order on screen.
  int linha = 0;
  const auto status = [&](QLabel*& pn, const char* nomePainel, QLabel*& rotulo, const char* nomeRotulo) {
    pn = novo<QLabel>(MenuGeral, nomePainel);
    pn->setGeometry(10, 48 + 24 * linha++, 400, 22);
    pn->setAutoFillBackground(true);
    if (nomeRotulo) {
      rotulo = novo<QLabel>(pn, nomeRotulo);
      // Starts at x = 30 to leave room for the row's small picture at the left.
      rotulo->setGeometry(30, 0, 370, 22);
    }
  };
  // PnNomeMicro has no inner label. The lambda still needs a pointer to bind to, which it leaves
  // alone when the label's name is null.
  QLabel* semRotulo = nullptr;
  status(PnNomeMicro, "PnNomeMicro", semRotulo, nullptr);
  status(PnNomeUsuario, "PnNomeUsuario", NomeUsaurio, "NomeUsaurio");
  status(PnRelogioX, "PnRelogioX", Horario, "Horario");
  status(PnVersaoSistema, "PnVersaoSistema", VersaoSistema, "VersaoSistema");
  status(IpServidor, "IpServidor", ImServidor, "ImServidor");
  status(PnIpCliente, "PnIpCliente", IpCliente, "IpCliente");
  status(PnNumeroSerie, "PnNumeroSerie", NumeroSerie, "NumeroSerie");
  VersaoMySql = novo<QLabel>(MenuGeral, "VersaoMySql");
  // The row after the seven above, at y = 216. It is 320 wide and so ends at x = 330, short of the
  // Esc button, which starts at 340.
  VersaoMySql->setGeometry(10, 48 + 24 * linha, 320, 22);
  ImRelogioX = novo<QLabel>(PnRelogioX, "ImRelogioX");
  ImVersao = novo<QLabel>(PnVersaoSistema, "ImVersao");
  ImUsuario = novo<QLabel>(PnNomeUsuario, "ImUsuario");

  for (int i = 0; i < 5; ++i) {
    BtMenuBotao[i] = new QToolButton(this);
    BtMenuBotao[i]->setObjectName(QStringLiteral("BtMenuBotao%1").arg(i + 1));
    // Buttons at x = 240, 310, 380, 450 and 520, with 6 pixels between them, to the right of the
    // 220 pixel wide menu.
    BtMenuBotao[i]->setGeometry(240 + 70 * i, 10, 64, 64);
  }

  // Only the intervals are set here. The two polling timers start in AssimilaConfig, and
  // ReativaTimer starts with each of their rounds.
  ReativaTimer.setInterval(30000);
  TimerPocketMelvora.setInterval(1000);
  TimerAndroidMelvora.setInterval(1000);
  connect(&ReativaTimer, &QTimer::timeout, this, &TMenuPrincipal::ReativaTimerTimer);
  connect(&TimerPocketMelvora, &QTimer::timeout, this, &TMenuPrincipal::TimerPocketMelvoraTimer);
  connect(&TimerAndroidMelvora, &QTimer::timeout, this, &TMenuPrincipal::TimerAndroidMelvoraTimer);

  // Clicks on pictures, and the right button's help on every control.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  // Comes last because it hides MenuGeral, which has to exist by then.
  FormCreate();
}

TMenuPrincipal::~TMenuPrincipal() {
  // Destruction: the timers stop and the micro-terminal window closes.
  desligarTimers();
  fecharMicroTerminal();
  // Cleared only when it still points here, so a window created later keeps its own pointer.
  if (MenuPrincipal == this) MenuPrincipal = nullptr;
}

// The panels EntradaSenha hides before each login. A new module panel has to be added here too, or
// it stays open behind the login. PnTelefone is not part of the list.
QList<QFrame*> TMenuPrincipal::paineisModulo() const {
  return {PnPisCofins, PnCobranca, PnOtica,    PnTabelas, PnCaixa,     PnRelatorio, PnOficina,
          PnEstoque,   PnFinanceiro, PnMirel, PnMelvora, PnLumeNegro, PnSystem};
}

// Ends with a slash, so callers append just the file name. Without FormProceda the folder is
// looked for beside the executable.
QString TMenuPrincipal::pastaFiguras() const {
  return (FormProceda ? FormProceda->PastaPrograma() : QCoreApplication::applicationDirPath()) +
         QStringLiteral("/bmp/");
}

void TMenuPrincipal::desligarTimers() {
  TimerPocketMelvora.stop();
  TimerAndroidMelvora.stop();
  // ReativaTimer has to stop as well, since its tick would start the other two again from the
  // options.
  ReativaTimer.stop();
}

void TMenuPrincipal::fecharMicroTerminal() {
  // The window is worked out from the current MicroTerminal, so this has to run before that value
  // changes, or the window that is open would not be the one closed.
  const QString janela = janelaMicroTerminal(MicroTerminal);
  // The Gertec server lives until the program ends.
  if (janela.isEmpty() || janela == QLatin1String("MicroTerminalGertec")) return;
  FecharMicroTerminal(janela);
}

void TMenuPrincipal::fecharDeVez() {
  // The flag goes up before close(), because closeEvent reads it to accept at once instead of
  // opening the login again.
  m_fecharDeVez = true;
  desligarTimers();
  // When the call comes from a login that closeEvent itself opened, no second close is sent:
  // closeEvent looks at the flag once the login returns and accepts the event already under way.
  if (!m_fechando) close();
}

// ---------------------------------------------------------------------------
// Creation, first show, first paint, first activation

void TMenuPrincipal::FormCreate() {
  TFormProceda::TipoVideo(this);
  MenuGeral->hide();
  if (const QScreen* tela = QGuiApplication::primaryScreen()) resize(tela->geometry().size());
}

// Runs once, from the first showEvent, before any login. User and company are not known yet, so
// the title holds just module, special version and short version; AssimilaConfig completes it
// later.
void TMenuPrincipal::FormShow() {
  TFormProceda* p = FormProceda;
  const QString especial = p ? p->VersaoEspecial.Text : QString();
  setWindowTitle(QLatin1Char(' ') + moduloCapitalizado() + QStringLiteral(" - ") + especial + QStringLiteral(" - ") +
                 versaoCurta());

  if (p) {
    p->MontaPaineis();
    if (p->OrdenaSiga) connect(p->OrdenaSiga, &QPushButton::clicked, this, &TMenuPrincipal::OrdenaSigaClick);
  }

  if (Variaveis) {
    for (QLabel* pn : {PnVersaoSistema, PnNumeroSerie, IpServidor, PnIpCliente, PnNomeUsuario, PnNomeMicro}) {
      // The palette is copied, changed and set back, which keeps the label's other colours as they
      // were.
      QPalette cores = pn->palette();
      cores.setColor(QPalette::Window, Variaveis->CorSolida.Color);
      pn->setPalette(cores);
    }
    for (QLabel* r : {Horario, VersaoSistema, NumeroSerie, ImServidor, IpCliente, VersaoMySql}) {
      QPalette cores = r->palette();
      cores.setColor(QPalette::WindowText, Variaveis->CorSolida.FontColor);
      r->setPalette(cores);
    }
  }

  const QString pasta = pastaFiguras();
  BtInfoSaida->setIcon(QIcon(QPixmap(pasta + QStringLiteral("saida.bmp"))));
  ImRelogioX->setPixmap(QPixmap(pasta + QStringLiteral("relogio22.bmp")));
  ImVersao->setPixmap(QPixmap(pasta + QStringLiteral("atualiza22.bmp")));
  ImUsuario->setPixmap(QPixmap(pasta + QStringLiteral("usuario22.bmp")));

  delete Marketing;

  // The check gets the full version string; it is cut at the dash only after the check has passed.
  if (!AtualizaVersao(QStringLiteral("VarnelPAF"), VersaoExecutavel, QStringLiteral("configgrl"),
                      QStringLiteral("VersaoVarnelFi"), QStringLiteral("configversao"),
                      QStringLiteral("VersaoVarnelFi"), 400)) {
    // FormActivate tests the same flag, so a refused version never reaches the login even though a
    // paint may still queue the call.
    fecharDeVez();
    return;
  }
  const QString curta = versaoCurta();
  if (p) p->VersaoModulo.Text = curta;
  VersaoExecutavel = curta;
}

void TMenuPrincipal::FormActivate() {
  if (m_ativado || m_fecharDeVez) return;
  // Set before the login opens, not after: the first paint and the activation can each queue a
  // call, and the second may arrive while the login is still up.
  m_ativado = true;
  EntradaSenha();
}

void TMenuPrincipal::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  // A window is shown again after being hidden or restored, and FormShow must not connect its
  // button or check the version a second time.
  if (m_mostrado) return;
  m_mostrado = true;
  // Maximized as it comes up, so its first paint is at its full size (made
  // maximized after it, the window was painted at its first size, then at
  // the screen's, then laid out and painted again).
  setWindowState(windowState() | Qt::WindowMaximized);
  FormShow();
}

void TMenuPrincipal::paintEvent(QPaintEvent* evento) {
  QWidget::paintEvent(evento);
  if (m_pintado) return;
  m_pintado = true;
  // Puts the logo 25 pixels right of the menu, at its present height: x = 245 for a menu 220 wide.
  LogomarcaTalcor->move(MenuErp->width() + 25, LogomarcaTalcor->y());
  // Without a window manager the window is painted but never activated:
  // the login comes all the same (it runs once, whichever comes first).
  QMetaObject::invokeMethod(this, &TMenuPrincipal::FormActivate, Qt::QueuedConnection);
}

bool TMenuPrincipal::event(QEvent* evento) {
  if (evento->type() == QEvent::WindowActivate && !m_ativado)
    QMetaObject::invokeMethod(this, &TMenuPrincipal::FormActivate, Qt::QueuedConnection);
  // The login is queued rather than called, so the activation is handled to its end before a
  // window opens on top of it.
  return QWidget::event(evento);
}

// ---------------------------------------------------------------------------
// Login and the terminal configuration

void TMenuPrincipal::EntradaSenha() {
  // Ends the running session and asks for the next user. It returns early in three cases: no login
  // hook, price consultation, or nobody logged in.
  TFormProceda* p = FormProceda;
  for (QFrame* pn : paineisModulo()) {
    pn->hide();
    pn->setWindowTitle(QString());
  }
  desligarTimers();
  // The background is sized first because PosicionaRarurevi draws its position from the
  // background's size.
  ImagemFundo->setGeometry(0, 0, width(), height());
  PosicionaRarurevi();
  fecharMicroTerminal();
  desligarTimers();

  // With "BUSCA" as first argument the program serves as a price consultation: after the login
  // step it calls ConsultaPreco and returns, without menu, configuration or the test for an empty
  // user.
  const bool busca = !Parametros.isEmpty() && Parametros.first() == QLatin1String("BUSCA");
  MenuErp->hide();
  if (Variaveis) Variaveis->SistemaAtivo = QStringLiteral("Frente de Caixa");
  TControlesSenha controles;
  controles.PainelMascote = PainelMascote;
  controles.NumeroSerie = NumeroSerie;
  controles.IpServidor = IpServidor;
  controles.IpCliente = IpCliente;
  controles.VersaoSistema = VersaoSistema;
  controles.NomeUsaurio = NomeUsaurio;
  controles.NomeRevenda = NomeRevenda;
  controles.TelefoneRevenda = TelefoneRevenda;
  controles.ImagemIP = ImagemIP;
  controles.LogoCliente = LogoCliente;
  controles.Plataforma = busca ? nullptr : Plataforma;
  controles.PnSite = PnSite;
  // Without the login window there is nobody to ask: the window waits.
  if (!EditarSenha) return;
  // The result is not returned: the lines below tell a login from a cancelled one by
  // ApelidoUsuario.
  EditarSenha(QStringLiteral("Varnel Fiscal"), QStringLiteral("vendedor"), VersaoExecutavel, 0x400080, 100,
              controles);

  if (busca) {
    if (ConsultaPreco) ConsultaPreco();
    return;
  }
  // No user name after the login means that nobody entered, and the program ends.
  if (!p || p->ApelidoUsuario.Text.isEmpty()) {
    fecharDeVez();
    return;
  }
  if (MontaMenu) MontaMenu();
  AssimilaConfig();
  ImMenuInternet->setEnabled(p->TemDireito(QStringLiteral("webacesso")));
  ImMenuAgendaTelefone->setEnabled(p->TemDireito(QStringLiteral("agendaver")));
  p->Aviso(QString());
  repaint();
  // Placed afresh for the new session, at another random point.
  PosicionaRarurevi();
  // The keys come back to the main window (no window manager hands them
  // over when the login closes), on its module list.
  RetomarTeclas(this);
  TFormProceda::FocaControle(this);
  TFormProceda::FocaControle(MenuErp);
}

void TMenuPrincipal::AssimilaConfig() {
  TFormProceda* p = FormProceda;
  if (!p) return;
  p->Aviso(QStringLiteral("Assimilando Configuração..."));
  QString titulo = QLatin1Char(' ') + moduloCapitalizado() + QLatin1Char(' ') + p->VersaoEspecial.Text;
  if (!p->NomeEmpresa.Text.isEmpty()) titulo += QStringLiteral(" - ") + p->NomeEmpresa.Text;
  // FormShow has already shortened VersaoExecutavel, so the title shows the version without its
  // suffix.
  setWindowTitle(titulo + QStringLiteral(" - ") + VersaoExecutavel);

  if (BotoesOficina) {
    BotoesOficina->AssimilaConfigBotaoOficina();
    ImVeiculo->setToolTip(BotoesOficina->Dica(QStringLiteral("ImTipoOficina0")));
  }

  const QString pasta = pastaFiguras();
  for (int i = 0; i < 5; ++i) {
    // Looks for botao1.bmp to botao5.bmp; a button without its own picture gets foto.bmp.
    const QString arquivo = pasta + QStringLiteral("botao%1.bmp").arg(i + 1);
    BtMenuBotao[i]->setIcon(QIcon(QPixmap(QFileInfo::exists(arquivo) ? arquivo : pasta + QStringLiteral("foto.bmp"))));
  }

  // One row holds all five buttons. With no row they become free shortcuts; if the query cannot be
  // opened, they keep what the previous login gave them.
  TConsulta q(&p->VarnelLocal);
  if (p->AbreQuery(q, &p->VarnelLocal,
                   QStringLiteral("select HintBotao1,HintBotao2,HintBotao3,HintBotao4,HintBotao5,ExecBotao1,"
                                  "ExecBotao2,ExecBotao3,ExecBotao4,ExecBotao5 from configgrl limit 0,1"),
                   false)) {
    for (int i = 0; i < 5; ++i) {
      const QString n = QString::number(i + 1);
      const QString dica = q.Eof() ? QString() : q.FieldByName(QStringLiteral("HintBotao") + n).AsString();
      ProgramaBotao[i] = q.Eof() ? QString() : q.FieldByName(QStringLiteral("ExecBotao") + n).AsString();
      DescricaoBotao[i] = dica.trimmed();
      BtMenuBotao[i]->setToolTip(dica);
      // A button without a hint shows the free shortcut caption, and its tooltip then tells the
      // user where to configure it.
      BtMenuBotao[i]->setText(dica.isEmpty() ? LegendaAtalhoLivre(i + 1) : dica);
      if (dica.isEmpty())
        BtMenuBotao[i]->setToolTip(
            QStringLiteral("defina na configuração a imagem e o programa a ser executado por esse botão..."));
    }
    q.Close();
  }

  // Micro-terminal and polling timers are for restaurants only, and each of the three calls
  // GarantirMelvoraDb before it starts. Timers are only started here: EntradaSenha stopped them
  // earlier, so an option that is off leaves its timer stopped.
  if (m_restaurante) {
    const auto garantirMelvoraDb = [] { GarantirMelvoraDb(); };
    const QString janela = janelaMicroTerminal(MicroTerminal);
    if (!janela.isEmpty()) {
      garantirMelvoraDb();
      AbrirMicroTerminal(janela);
    }
    if (p->EhConfigLocal(QStringLiteral("tecnologiawireless"))) {
      garantirMelvoraDb();
      TimerPocketMelvora.start();
    }
    if (p->EhConfigLocal(QStringLiteral("tecnologiawirelessandroid"))) {
      garantirMelvoraDb();
      TimerAndroidMelvora.start();
    }
  }
  if (AoAssimilarConfig) AoAssimilarConfig();
  p->Aviso(QString());
}

void TMenuPrincipal::PosicionaRarurevi() {
  QRandomGenerator* acaso = QRandomGenerator::global();
  // Keeps the whole picture inside the background: with 1080 pixels of height and a picture of
  // 120, y runs from 0 to 959. The minimum of 1 gives position 0 when the background is no larger
  // than the picture, as bounded() needs a positive limit.
  const int alto = std::max(1, ImagemFundo->height() - ImagemRarurevi->height());
  const int largo = std::max(1, ImagemFundo->width() - ImagemRarurevi->width());
  ImagemRarurevi->move(int(acaso->bounded(largo)), int(acaso->bounded(alto)));
}

// ---------------------------------------------------------------------------
// Timers

void TMenuPrincipal::ReativaTimerTimer() {
  const TFormProceda* p = FormProceda;
  if (!p) return;
  FalhaAndroid = false;
  const bool pocket = p->EhConfigLocal(QStringLiteral("tecnologiawireless")) ||
                      p->EhConfigLocal(QStringLiteral("precontaip"));
  pocket ? TimerPocketMelvora.start() : TimerPocketMelvora.stop();
  p->EhConfigLocal(QStringLiteral("tecnologiawirelessandroid")) ? TimerAndroidMelvora.start()
                                                                 : TimerAndroidMelvora.stop();
}

void TMenuPrincipal::TimerPocketMelvoraTimer() {
  // The pocket timer keeps running during its round: a tick while a box of
  // the round is up does nothing, so no request is handled twice.
  if (RodandoPocket) return;
  RodandoPocket = true;
  // start() on a running timer begins its 30 seconds anew, so they count from the latest round.
  ReativaTimer.start();
  const bool ok = ProcessarArquivosPocket();
  RodandoPocket = false;
  // After a failed tablet round ReativaTimer must stay on, because it alone brings the tablet
  // timer back. A good pocket round therefore does not stop it while FalhaAndroid is set.
  if (ok && !FalhaAndroid) ReativaTimer.stop();
}

void TMenuPrincipal::TimerAndroidMelvoraTimer() {
  // The tablet round pauses its own timer; after a failure ReativaTimer
  // sets it again from the options.
  if (RodandoAndroid) return;
  // A round longer than 30 seconds can see ReativaTimer start the tablet timer again; this flag
  // makes those ticks do nothing.
  RodandoAndroid = true;
  TimerAndroidMelvora.stop();
  ReativaTimer.start();
  const bool ok = ProcessarArquivosAndroid();
  RodandoAndroid = false;
  // On failure the tablet timer stays stopped and ReativaTimer stays running, which gives a pause
  // before the next try instead of a failure every second.
  FalhaAndroid = !ok;
  if (!ok) return;
  TimerAndroidMelvora.start();
  ReativaTimer.stop();
}

// ---------------------------------------------------------------------------
// Keys, system commands and closing

bool TMenuPrincipal::Tecla(int tecla, Qt::KeyboardModifiers modificadores) {
  // Enter counts as used without doing anything, so it goes no further.
  if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) return true;
  if (tecla == Qt::Key_Escape) {
    // Esc leaves the session: asked first.
    if (FormProceda && MostrarMensagem(FormProceda->ApelidoUsuario.Text +
                                           QStringLiteral(", deseja sair e trocar de usuário ?"),
                                       kResponda, QStringLiteral("?")) != QLatin1String("SIM"))
      return true;
    // Reached when the answer is "SIM", or without a question when there is no FormProceda. Any
    // other answer also counts the key as used.
    EntradaSenha();
    return true;
  }
  if (modificadores & Qt::AltModifier) {
    // Does nothing by itself: the key is taken in a restaurant and passed on elsewhere.
    if (tecla == Qt::Key_G) return m_restaurante;
    if (tecla == Qt::Key_A && PnMelvora->isVisible() && ImMenuAtendimento->isEnabled()) {
      if (AtendimentoMesas) AtendimentoMesas();
      return true;
    }
    return false;
  }
  // When FocarCaixa takes over, the key is reported as not used and F1 and F2 are not looked at.
  // Esc and the Alt keys were settled above and do not depend on it.
  if (FocarCaixa && FocarCaixa()) return false;
  if (tecla == Qt::Key_F2) {
    if (Creditos) Creditos();
    return true;
  }
  if (tecla == Qt::Key_F1) {
    if (FormProceda) FormProceda->ChamaAjuda(QStringLiteral("COMOUSAR"));
    return true;
  }
  return false;
}

void TMenuPrincipal::keyPressEvent(QKeyEvent* evento) {
  if (Tecla(evento->key(), evento->modifiers())) {
    evento->accept();
    return;
  }
  QWidget::keyPressEvent(evento);
}

bool TMenuPrincipal::WMSysCommand(int comando) {
  switch (comando) {
    case kMinimizar:
      showMinimized();
      return true;
    case kRestaurar:
      // Works as a toggle: a maximized window goes to normal size, any other becomes maximized.
      isMaximized() ? showNormal() : showMaximized();
      return true;
    case kFechar:
      // Closing by command leads to the login; the program ends only if nobody enters there.
      EntradaSenha();
      return true;
    default:
      return false;
  }
}

void TMenuPrincipal::closeEvent(QCloseEvent* evento) {
  if (m_fecharDeVez) {
    evento->accept();
    return;
  }
  // Tells fecharDeVez that a close is under way. Example: the user clicks the close box and leaves
  // the login empty; fecharDeVez sets its flag without calling close(), and the event is accepted
  // below. If a user enters, the event is ignored and the window stays.
  m_fechando = true;
  // The close box changes the user; before the first login any close
  // request does the same; after it a close request is refused.
  if (evento->spontaneous())
    WMSysCommand(kFechar);
  else if (!m_abortarSaida)
    EntradaSenha();
  m_fechando = false;
  if (m_fecharDeVez)
    evento->accept();
  else
    evento->ignore();
}

// ---------------------------------------------------------------------------
// Information panel, background and help

void TMenuPrincipal::ImMenuInfoClick() {
  if (Variaveis) ImInfo->setPixmap(Variaveis->DegradeePadrao);
  if (FormProceda) {
    const QString dataHora = FormProceda->DataHoraDisplay.Text;
    // The time is cut from the text at its first blank: "05/03/2024 14:30:15" has it at 10, and
    // six characters from there give " 14:30", blank included, which joins straight onto the date.
    // Without a blank only the date is shown.
    const int branco = int(dataHora.indexOf(QLatin1Char(' ')));
    Horario->setText(
        RotinasData::DataComDiaSemana(QDate::fromString(FormProceda->DataDisplay.Text, QStringLiteral("dd/MM/yyyy"))) +
        (branco < 0 ? QString() : dataHora.mid(branco, 6)));
  }
  // Raised so that an open module panel does not cover it.
  MenuGeral->raise();
  TFormProceda::CentralizaPainel(MenuGeral, BtInfoSaida, width(), height(), true);
}

void TMenuPrincipal::BtInfoSaidaClick() {
  MenuGeral->hide();
  TFormProceda::FocaControle(this);
}

void TMenuPrincipal::ImagemFundoClick() {
  if (!FormProceda) return;
  if (MostrarMensagem(FormProceda->ApelidoUsuario.Text + QStringLiteral(" deseja ver os filmes de rarurevis da Varnel ?"),
                      QStringLiteral("Responda-me"), QStringLiteral("?")) == QLatin1String("SIM"))
    FormProceda->TempoFilmeTimer();
}

void TMenuPrincipal::OrdenaSigaClick() {
  TFormProceda* p = FormProceda;
  if (!p) return;
  // The override cursor is a stack in Qt, so this call needs exactly one restoreOverrideCursor; a
  // return added in between would leave the wait cursor on.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (p->ProgressoTotal) p->ProgressoTotal->setValue(1);
  if (p->Progresso) p->Progresso->setMaximum(400);
  p->OrdenaSaidaClick();
  QApplication::restoreOverrideCursor();
}

// Watches the widgets that existed when the constructor ended; one created later needs its own
// installEventFilter. QLabel has no click signal, so picture clicks are caught here. Returning
// true keeps the press from the widget, and left clicks on buttons pass through untouched.
bool TMenuPrincipal::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(evento);
    if (mouse->button() == Qt::RightButton) {
      // The help topic is the object name, so renaming a widget changes the help it opens.
      if (FormProceda) FormProceda->ChamaAjuda(objeto->objectName());
      return true;
    }
    if (objeto == ImagemFundo) {
      ImagemFundoClick();
      return true;
    }
    if (objeto == ImMenuInfo) {
      ImMenuInfoClick();
      return true;
    }
  }
  return QWidget::eventFilter(objeto, evento);
}

void TMenuPrincipal::Restaurar() {
  // The window the user was working in (a modal one such as the login, the
  // active one, or this one), restored when it was minimised.
  QWidget* janela = QApplication::activeModalWidget();
  if (!janela) janela = QApplication::activeWindow();
  // A hidden window is no use as a target, so the main window takes its place.
  if (!janela || !janela->isVisible()) janela = this;
  // The main window comes back first, then the chosen one is raised over it, so a login ends up on
  // top.
  if (isHidden()) show();
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  // Only the minimized bit is removed, so a window that was maximized before comes back maximized.
  if (janela->isMinimized()) janela->setWindowState((janela->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  janela->show();
  janela->raise();
  janela->activateWindow();
}
