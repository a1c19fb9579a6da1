// The main window: a full-screen form with the background picture, the
// module tree and module panels, the strip of general icons, the
// information panel, five configurable buttons and the timers of the
// restaurant handheld exchange. Its first show runs the version upgrade, its
// first activation asks for the login; Esc and the close box change the
// user instead of ending the program. The module tree and the button
// dispatch are built by the menu of modules through `MontaMenu` and the
// other entries below.
#pragma once

#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>

class QFrame;
class QLabel;
class QToolButton;
class QPushButton;
class QTreeWidget;

// The main-window controls the login fills.
struct TControlesSenha {
  QWidget* PainelMascote = nullptr;
  QLabel *NumeroSerie = nullptr, *IpServidor = nullptr, *IpCliente = nullptr, *VersaoSistema = nullptr,
         *NomeUsaurio = nullptr, *NomeRevenda = nullptr, *TelefoneRevenda = nullptr, *ImagemIP = nullptr,
         *LogoCliente = nullptr, *Plataforma = nullptr;
  QWidget* PnSite = nullptr;
};

// The caption of the utilities panel's shortcut `n` while no program is
// configured for it.
inline QString LegendaAtalhoLivre(int n) { return QStringLiteral("Atalho %1").arg(n); }

class TMenuPrincipal : public QWidget {
  Q_OBJECT
public:
  explicit TMenuPrincipal(QWidget* parent = nullptr);
  ~TMenuPrincipal() override;

  // --- entries of other parts of the program (stand-ins until set) --------
  // The version upgrade: system name, version text, terminal table and its
  // version column, version table and its column, progress size. False ends
  // the program. Stand-in: true.
  std::function<bool(const QString& sistema, const QString& versao, const QString& tabelaTerminal,
                     const QString& colunaTerminal, const QString& tabelaVersao, const QString& colunaVersao,
                     int progresso)>
      AtualizaVersao;
  // The login window (a new one each call): system name, user table,
  // version text, colour, vertical offset and the controls it fills; returns
  // when it has closed. Unset: the window waits with its menu hidden.
  std::function<void(const QString& sistema, const QString& tabela, const QString& versao, int cor,
                     int deslocamento, const TControlesSenha& controles)>
      EditarSenha;
  // Builds the module tree and panels of the active module after a login.
  std::function<void()> MontaMenu;
  // The price check, the table service and the credits box.
  std::function<void()> ConsultaPreco, AtendimentoMesas, Creditos;
  // When the register window is open: brings it forward, focuses its entry
  // field and answers true.
  std::function<bool()> FocarCaixa;
  // Runs when the terminal configuration has been applied (the programs of
  // the configurable buttons are then in ProgramaBotao).
  std::function<void()> AoAssimilarConfig;

  // The command-line parameters (without the program name).
  QStringList Parametros;

  // --- controls --------------------------------------------------------------
  QLabel *ImagemFundo = nullptr, *ImagemRarurevi = nullptr, *LogomarcaTalcor = nullptr, *ImagemPaf = nullptr;
  QFrame* PainelMascote = nullptr;
  QLabel *LogoCliente = nullptr, *Plataforma = nullptr, *SistemaOperacional = nullptr, *NomeRevenda = nullptr,
         *TelefoneRevenda = nullptr, *ImagemIP = nullptr;
  QFrame *PnTelefone = nullptr, *PnSite = nullptr;
  QLabel *ImMenuInfo = nullptr, *ImMenuInternet = nullptr, *ImMenuAgendaTelefone = nullptr, *ImVeiculo = nullptr,
         *ImMenuAtendimento = nullptr;
  QTreeWidget* MenuErp = nullptr;
  QFrame *PnPisCofins = nullptr, *PnCobranca = nullptr, *PnOtica = nullptr, *PnTabelas = nullptr,
         *PnCaixa = nullptr, *PnRelatorio = nullptr, *PnOficina = nullptr, *PnEstoque = nullptr,
         *PnFinanceiro = nullptr, *PnMirel = nullptr, *PnMelvora = nullptr, *PnLumeNegro = nullptr,
         *PnSystem = nullptr;
  // The information panel and its status panels.
  QFrame* MenuGeral = nullptr;
  QLabel* ImInfo = nullptr;
  QPushButton* BtInfoSaida = nullptr;
  QLabel *PnNomeMicro = nullptr, *PnNomeUsuario = nullptr, *PnRelogioX = nullptr, *PnVersaoSistema = nullptr,
         *IpServidor = nullptr, *PnIpCliente = nullptr, *PnNumeroSerie = nullptr;
  QLabel *NomeUsaurio = nullptr, *Horario = nullptr, *VersaoSistema = nullptr, *ImServidor = nullptr,
         *IpCliente = nullptr, *VersaoMySql = nullptr, *NumeroSerie = nullptr;
  QLabel *ImRelogioX = nullptr, *ImVersao = nullptr, *ImUsuario = nullptr;
  // The five configurable buttons and the program each runs.
  QToolButton* BtMenuBotao[5] = {};
  QString ProgramaBotao[5];
  QString DescricaoBotao[5];  // what each does, as configured (empty: free)
  QTimer ReativaTimer, TimerPocketMelvora, TimerAndroidMelvora;

  // --- life of the window ---------------------------------------------------
  void FormCreate();
  void FormShow();
  void FormActivate();
  // Login or change of user.
  void EntradaSenha();
  // Applies the terminal configuration to the window.
  void AssimilaConfig();
  void PosicionaRarurevi();
  // From the login on, a close request is refused silently.
  void AbortarSaida() { m_abortarSaida = true; }
  // System commands: minimise (0xF020), restore (0xF120), close (0xF060).
  // True when acted on.
  bool WMSysCommand(int comando);
  // A key of the window; true when it was swallowed.
  bool Tecla(int tecla, Qt::KeyboardModifiers modificadores);
  void ImMenuInfoClick();
  void BtInfoSaidaClick();
  void ImagemFundoClick();
  void OrdenaSigaClick();
  void ReativaTimerTimer();
  void TimerPocketMelvoraTimer();
  void TimerAndroidMelvoraTimer();
  // A round under way (a tick while a box of that round is up starts no
  // other), and a tablet round that failed (ReativaTimer stays on for it
  // whatever the pocket rounds do).
  bool RodandoPocket = false, RodandoAndroid = false, FalhaAndroid = false;

  // The module tree shows the restaurant module (set by the menu of modules;
  // never cleared).
  void MarcarRestaurante() { m_restaurante = true; }
  bool Restaurante() const { return m_restaurante; }
  // The window closed for good (upgrade refused or nobody logged in).
  bool Encerrada() const { return m_fecharDeVez; }

  // Brings the window back when another copy of the program was started.
  void Restaurar();

protected:
  void showEvent(QShowEvent* evento) override;
  void paintEvent(QPaintEvent* evento) override;
  bool event(QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  bool m_mostrado = false, m_pintado = false, m_ativado = false, m_abortarSaida = false, m_fecharDeVez = false,
       m_fechando = false, m_restaurante = false;
  QList<QFrame*> paineisModulo() const;
  void fecharDeVez();
  void desligarTimers();
  void fecharMicroTerminal();
  QString pastaFiguras() const;
};

extern TMenuPrincipal* MenuPrincipal;
