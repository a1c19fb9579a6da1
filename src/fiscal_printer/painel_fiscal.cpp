// The fiscal functions panel: the cashier's ten fiscal keys F3 to F12 and
// the exit image over the session's gradient, each key enabled by the
// printer model, an option or a right.
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "fiscal_printer/catalogo_ecf.h"
#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "platform/aplicacao.h"
#include "schema/carga_configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

namespace {

// Size of the panel in pixels; the form around it is made 20 taller in EditarFuncoesFiscais.
constexpr int kLarguraPainel = 442, kAlturaPainel = 320;

// The F5 to F12 captions share one width.
constexpr int kLarguraLegenda = 49;

// Pads with spaces on the right and never cuts. With the fixed-pitch font, captions of equal
// length start at the same column although a button centres its text.
QString legenda(const QString& texto) { return texto.leftJustified(kLarguraLegenda, QLatin1Char(' ')); }

// Models of each group of keys.
const char* const kModelosF10 =
    "Bematech - MP20-FI,Daruma FS345,Daruma FS600,Daruma FS700,Sweda IF ST200,Sweda IF ST100,Sweda IF ST120,Sweda IF "
    "ST1000,Sweda IFS-7000 I,Elgin ECF IF 500 1E,Schalter 5SFI 1E,Urano 1EFC,Yanco 8000,Elgin FIT,Elgin K,Urano "
    "FIT,Bematech - MP20-FI 2,Bematech - MP25-FI 2,Bematech - MP3000 TH FI,Bematech - MP6000 TH FI,Bematech - MP2000 "
    "TH FI,Bematech - MP2100 TH FI,Bematech - MP4000 TH FI,Epson TM-T81FII";
// One list serves two keys because F7 and F11 are switched together from a single membership test.
const char* const kModelosF7F11 =
    "Bematech - MP20-FI,Sweda IF ST200,Sweda IF ST100,Sweda IF ST120,Sweda IF ST1000,Sweda IFS-7000 I,Bematech - "
    "MP20-FI 2,Yanco 8000,Bematech - MP3000 TH FI,Bematech - MP25-FI 2,Bematech - MP2000 TH FI,Bematech - MP2100 TH "
    "FI,Bematech - MP4000 TH FI,Bematech - MP6000 TH FI,Daruma FS600,Daruma FS700,Epson TM-T81FII";
const char* const kModelosF9 =
    "Daruma FS345,Yanco 8000,Daruma FS600,Daruma FS700,Epson TM-T81FII,Sweda IF ST200,Sweda IF ST100,Sweda IF "
    "ST120,Sweda IF ST1000,Sweda IFS-7000 I";

// The layer's form: its show, key and mouse events go to the layer's
// handlers (the keys of the form and of its buttons alike).
class TFormFuncoesFiscais : public QDialog {
public:
  // Keeps a reference only: the layer holds this form in m_formulario and receives the events
  // back.
  explicit TFormFuncoesFiscais(TGrImpFiscal& camada) : m_camada(camada) {}

protected:
  void showEvent(QShowEvent* e) override {
    QDialog::showEvent(e);
    m_camada.FormShow();
  }
  // A key the layer does not take goes on to QDialog, which keeps the default behaviour such as
  // Escape closing the dialog.
  void keyPressEvent(QKeyEvent* e) override {
    if (!tecla(e->key())) QDialog::keyPressEvent(e);
  }
  // Installed on the ten buttons, the background and the exit image. A focused button receives the
  // key before the form does, so function keys are caught here; returning true stops the button
  // from handling the same key as well. Moves and the exit image's release are passed on after
  // their handler ran.
  bool eventFilter(QObject* objeto, QEvent* e) override {
    auto* controle = qobject_cast<QWidget*>(objeto);
    if (controle && e->type() == QEvent::MouseMove) m_camada.BotaoMove(controle);
    // The exit image is a QLabel, which has no clicked signal, so the release of the mouse button
    // stands for the click.
    if (controle && controle == m_camada.SaidaCupom && e->type() == QEvent::MouseButtonRelease)
      m_camada.SaidaCupomClick();
    if (e->type() == QEvent::KeyPress && tecla(static_cast<QKeyEvent*>(e)->key())) return true;
    return QDialog::eventFilter(objeto, e);
  }

private:
  // A fiscal function key; a refusal inside ends only that key's operation.
  bool tecla(int codigo) {
    try {
      return m_camada.KeyDown(codigo);
    } catch (const EAbort&) {
      // An aborted operation still counts as a handled key. Returning false would send it on to
      // the default handling, and the exception itself must not travel through Qt's event loop.
      return true;
    }
  }

private:
  TGrImpFiscal& m_camada;
};

// State 0 is the resting picture and 1 the highlighted one. Without the BotoesGeral hook the
// result is an empty pixmap, so the label shows nothing.
QPixmap figuraSaida(int estado) {
  return Vizinhos().BotoesGeral ? Vizinhos().BotoesGeral(QStringLiteral("Bt54SenhaSaida%1").arg(estado)) : QPixmap();
}

// A widget whose Tag was never set reads as 0, the same as one that was reset.
int marca(const QWidget* w) { return w->property("Tag").toInt(); }

// A button's operation; a refusal inside ends only that operation.
std::function<void()> protegida(std::function<void()> acao) {
  // The returned function owns its copy of the action, so it can outlive the table it came from.
  // Only EAbort is absorbed here.
  return [acao = std::move(acao)] {
    try {
      acao();
    } catch (const EAbort&) {
    }
  };
}

}  // namespace

// The form is built on first use and reused afterwards. The pointer returned stays owned by
// m_formulario, so a caller must not delete it.
QDialog* TGrImpFiscal::Formulario() {
  if (!m_formulario) montarPainel();
  return m_formulario.get();
}

// Builds the widgets once, with every key disabled; EditarFuncoesFiscais and FormShow enable them
// later. It also fills the Painel callbacks, which look the buttons up by object name, so the
// names set here must match those the callers use.
void TGrImpFiscal::montarPainel() {
  auto* form = new TFormFuncoesFiscais(*this);
  // Ownership is taken before any child exists. The other widgets hang from the form, directly or
  // through PnCupom, and are destroyed with it.
  m_formulario.reset(form);
  form->setObjectName(QStringLiteral("GrImpFiscal"));
  form->setWindowTitle(QStringLiteral("Rotinas Genéricas Fiscais"));
  form->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                       Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);

  PnCupom = new QFrame(form);
  PnCupom->setObjectName(QStringLiteral("PnCupom"));
  PnCupom->setGeometry(0, 0, kLarguraPainel, kAlturaPainel);
  PnCupom->hide();
  ImCupom = new QLabel(PnCupom);
  ImCupom->setObjectName(QStringLiteral("ImCupom"));
  ImCupom->setGeometry(0, 0, kLarguraPainel, kAlturaPainel);
  ImCupom->setScaledContents(true);
  ImCupom->setAutoFillBackground(true);
  QPalette fundo = ImCupom->palette();
  // This colour shows where the background has no picture, as when the gradient hook is not set;
  // without a session colour it is a plain grey.
  fundo.setColor(QPalette::Window, Vizinhos().CorSolida ? Vizinhos().CorSolida() : QColor(0x57, 0x57, 0x57));
  ImCupom->setPalette(fundo);

  SaidaCupom = new QLabel(PnCupom);
  SaidaCupom->setObjectName(QStringLiteral("SaidaCupom"));
  SaidaCupom->setGeometry(kLarguraPainel - 40, 4, 36, 36);
  SaidaCupom->setScaledContents(true);
  SaidaCupom->setToolTip(QStringLiteral("Saída"));
  SaidaCupom->setCursor(Qt::PointingHandCursor);

  QFont fonte(QStringLiteral("Fixedsys"));
  fonte.setStyleHint(QFont::Monospace);
  fonte.setFixedPitch(true);
  fonte.setPointSize(9);
  // One row per key, from F3 down to F12. Each row holds the address of the member pointer, so the
  // loop below fills the members themselves, and each action reads its member only when clicked,
  // after it was filled.
  const struct {
    QPushButton** botao;
    const char* nome;
    QString texto;
    std::function<void()> acao;
  } botoes[] = {
      {&CancelaFiscal, "CancelaFiscal", QStringLiteral("F3 - Cancela Último Cupom Fiscal      "),
       [this] { CancelaFiscalClick(CancelaFiscal); }},
      {&CancelaCupomAberto, "CancelaCupomAberto", QStringLiteral("F4 - Cancela Cupom Aberto             "),
       [this] { CancelaCupomAbertoClick(CancelaCupomAberto); }},
      {&BotaoLeituraX, "BotaoLeituraX", legenda(QStringLiteral("F5 - Emissão de Leitura \"X\"")),
       [this] { BotaoLeituraXClick(); }},
      {&LeituraZ, "LeituraZ", legenda(QStringLiteral("F6 - Emissão de Redução \"Z\"")), [this] { LeituraZClick(); }},
      {&SangriaImp, "SangriaImp", legenda(QStringLiteral("F7 - Relatório movimento caixa Impressora Fiscal ")),
       [this] { SangriaImpClick(); }},
      {&AbrirGaveta, "AbrirGaveta", legenda(QStringLiteral("F8 - Abrir Gaveta de Dinheiro")),
       [this] { AbrirGavetaClick(); }},
      {&AbrirDiaFiscal, "AbrirDiaFiscal", legenda(QStringLiteral("F9 - Abrir dia Fiscal")),
       [this] { AbrirDiaFiscalClick(); }},
      {&ImprimeMemoriaFiscal, "ImprimeMemoriaFiscal", legenda(QStringLiteral("F10 - Impressão da Memória Fiscal")),
       [this] { ImprimeMemoriaFiscalClick(); }},
      {&AutenticaDocumento, "AutenticaDocumento", legenda(QStringLiteral("F11 - Autenticar Documento")),
       [this] { AutenticaDocumentoClick(); }},
      {&AdministraTEF, "AdministraTEF", legenda(QStringLiteral("F12 - Administrativas TEF (Visa, Amex, Redecard) ")),
       [this] { AdministraTEFClick(); }},
  };
  const QFontMetrics medida(fonte);
  // Room for 51 wide characters: the 49 of a caption plus two of margin.
  const int largura = medida.horizontalAdvance(QString(kLarguraLegenda + 2, QLatin1Char('M')));
  // Ten keys of height 25 at steps of 27 start at 40; the last sits at 40 + 9 * 27 = 283 and ends
  // at 308, inside the panel's 320. An eleventh would not fit.
  int topo = 40;
  for (const auto& b : botoes) {
    auto* botao = new QPushButton(b.texto, PnCupom);
    botao->setObjectName(QLatin1String(b.nome));
    botao->setFont(fonte);
    botao->setGeometry((kLarguraPainel - largura) / 2, topo, largura, 25);
    botao->setEnabled(false);
    // Without tracking, Qt sends move events only while a mouse button is held, and BotaoMove
    // would miss plain hovering.
    botao->setMouseTracking(true);
    botao->installEventFilter(form);
    // With the form as context, the connection ends when the form is destroyed.
    QObject::connect(botao, &QPushButton::clicked, form, protegida(b.acao));
    *b.botao = botao;
    topo += 27;
  }
  for (QWidget* w : {static_cast<QWidget*>(ImCupom), static_cast<QWidget*>(SaidaCupom)}) {
    w->setMouseTracking(true);
    w->installEventFilter(form);
  }
  // What the function keys need of the panel.
  Painel.Habilitado = [form](const QString& botao) {
    // A name with no button on the panel counts as enabled, so only an existing, disabled button
    // blocks its key.
    const auto* b = form->findChild<QPushButton*>(botao);
    return !b || b->isEnabled();
  };
  Painel.Pressionar = [form](const QString& botao) {
    // click() does nothing on a disabled button, so a key cannot run an operation its button
    // refuses.
    if (auto* b = form->findChild<QPushButton*>(botao)) b->click();
  };
  // True only while the form is on screen too, since a child of a hidden window is not visible.
  Painel.CupomVisivel = [this] { return PnCupom->isVisible(); };
  Painel.Fechar = [this] { SaidaCupomClick(); };
  // A null control forces the resting exit picture, whatever the tag says.
  ResetaBotao(nullptr);
}

// Prepares the panel for the configured model and runs it modally; the result is the dialog's
// code, or that of MostrarModal when one is set. The form is reused, so key states from an earlier
// opening persist unless set again here or in FormShow.
int TGrImpFiscal::EditarFuncoesFiscais() {
  QDialog* form = Formulario();
  // 1. The panel and the form's size, centred on the screen.
  PnCupom->show();
  // Gives 442 by 340. On a 1920 by 1080 screen the form then goes to (1920 - 442) / 2 = 739 and
  // (1080 - 340) / 2 = 370.
  form->setFixedSize(PnCupom->width(), PnCupom->height() + 20);
  if (const QScreen* tela = QGuiApplication::primaryScreen()) {
    const QRect area = tela->geometry();
    form->move((area.width() - form->width()) / 2, (area.height() - form->height()) / 2);
  }
  // 2. The drawer key follows the drawer option.
  AbrirGaveta->setEnabled(ExisteGaveta);
  // 3.
  ImCupom->setPixmap(Vizinhos().DegradeePadrao ? Vizinhos().DegradeePadrao() : QPixmap());
  // 4. The keys of the configured model. F7 and F11 are set both ways; the
  // others are only ever enabled.
  const QString& modelo = IdentidadeEcf().ImpressoraFiscal;
  // With "Elgin K", F3 to F6 and F10 are enabled, F7 and F11 are switched off, and F9 is left as
  // it was. An empty model changes none of these keys.
  if (!modelo.isEmpty()) {
    for (QPushButton* b : {CancelaFiscal, CancelaCupomAberto, BotaoLeituraX, LeituraZ}) b->setEnabled(true);
    if (MembroDaLista(modelo, kModelosF10)) ImprimeMemoriaFiscal->setEnabled(true);
    const bool f7f11 = MembroDaLista(modelo, kModelosF7F11);
    SangriaImp->setEnabled(f7f11);
    AutenticaDocumento->setEnabled(f7f11);
    if (MembroDaLista(modelo, kModelosF9)) AbrirDiaFiscal->setEnabled(true);
  }
  // 5.
  PnCupom->move(0, 0);
  TFormProceda::FocaControle(CancelaFiscal->isEnabled() ? CancelaFiscal : BotaoLeituraX);
  // 6.
  if (MostrarModal) return MostrarModal();
  return form->exec();
}

// Runs at each show event, so F12 follows the current TEF type and user right every time, in both
// directions. The tests of FormProceda come first in each condition because it may be null.
void TGrImpFiscal::FormShow() {
  usecodigofabricante = FormProceda && FormProceda->EhConfigLocal(QStringLiteral("usecodigofabricante"));
  if (AdministraTEF)
    AdministraTEF->setEnabled(!ConfiguracaoEcf().TipoTef.isEmpty() && FormProceda &&
                              FormProceda->TemDireito(QStringLiteral("CaixaAdministrativaTef")));
}

// Closing ends the modal loop but does not destroy the form, which the next opening uses again.
void TGrImpFiscal::SaidaCupomClick() {
  if (m_formulario) m_formulario->close();
}

void TGrImpFiscal::AdministraTEFClick() {
  // The same condition that enables F12, worked out again at the click; the module is called
  // either way and gets "AdminCancHiperTEF=S" or "AdminCancHiperTEF=N".
  const bool hiper = !ConfiguracaoEcf().TipoTef.isEmpty() && FormProceda &&
                     FormProceda->TemDireito(QStringLiteral("CaixaAdministrativaTef"));
  if (Vizinhos().ChamarModulo)
    Vizinhos().ChamarModulo(QStringLiteral("TGrTef.executar"),
                            {QStringLiteral("AdminCancHiperTEF=") + (hiper ? QStringLiteral("S") : QStringLiteral("N"))});
}

// Called by the form's event filter for each mouse move over a button, the background or the exit
// image.
void TGrImpFiscal::BotaoMove(QWidget* controle) {
  // The inactivity count starts again (a timer its owner left off stays off).
  if (FormProceda && FormProceda->TempoFilme.isActive()) ReiniciarTimer(FormProceda->TempoFilme);
  ResetaBotao(controle);
}

// Tag 1 on the exit image means that its highlighted picture is showing. Entering it loads picture
// 1 and sets the tag, so further moves load nothing; moving to another control finds tag 1,
// restores picture 0 and clears it.
void TGrImpFiscal::ResetaBotao(QWidget* controle) {
  if (!SaidaCupom) return;
  if ((controle != SaidaCupom && marca(SaidaCupom) == 1) || !controle) {
    SaidaCupom->setPixmap(figuraSaida(0));
    SaidaCupom->setProperty("Tag", 0);
  }
  if (controle == SaidaCupom && marca(SaidaCupom) != 1) SaidaCupom->setPixmap(figuraSaida(1));
  // Must stay last: set earlier, the tag would make the test above believe the highlight is
  // already showing.
  if (controle) controle->setProperty("Tag", 1);
}
