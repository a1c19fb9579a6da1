#include "shared/display_varnel.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "shared/janelas_comum.h"
#include "shared/proceda.h"

TDisplayVarnel* DisplayVarnel = nullptr;

namespace {

// The countdown counter: one for every box.
int g_contagem = 0;

constexpr int LarguraFigura = 59;
constexpr int AlturaFaixa = 47;
constexpr int TopoBotoes = 14;
constexpr int AlturaBotao = 29;
constexpr int EspacoBotoes = 12;

QLabel* NovaFigura(QWidget* pai, QStyle::StandardPixmap figura) {
  auto* l = new QLabel(pai);
  l->setPixmap(pai->style()->standardIcon(figura).pixmap(32, 32));
  l->setAlignment(Qt::AlignCenter);
  l->setFixedWidth(LarguraFigura);
  l->hide();
  return l;
}

QPushButton* NovoBotao(QWidget* pai, const QString& texto, QStyle::StandardPixmap glifo, int x, int largura) {
  auto* b = new QPushButton(texto, pai);
  b->setIcon(pai->style()->standardIcon(glifo));
  b->setFont(QFont(QStringLiteral("Comic Sans MS"), 8, QFont::Bold));
  b->setGeometry(x, TopoBotoes, largura, AlturaBotao);
  b->hide();
  return b;
}

}  // namespace

QColor CorWindows(int cor) { return QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF); }

CoresMensagem CoresDaMensagem(int cor) {
  const QColor branco = CorWindows(0xFFFFFF), preto = CorWindows(0);
  switch (cor) {
    case 0x0000FF:
      return {branco, CorWindows(0x000080), true};
    case 0x800000:
    case 0x008000:
      return {branco, CorWindows(cor), true};
    case 0x00FFFF:
    case 0xFFFFFF:
      return {CorWindows(cor), preto, true};
    default:
      return {CorWindows(cor), QColor(), false};
  }
}

MedidaMensagem MedirMensagem(int comprimentoTexto, int larguraTexto, int larguraFigura, const QString& tipo,
                             int opcao, int largura, int larguraTela, int alturaFaixa) {
  MedidaMensagem m;
  if (comprimentoTexto < 80) {
    m.Largura = largura > 0 ? largura : larguraTexto + larguraFigura + 30;
    m.Linhas = 2;
  } else {
    m.Largura = largura > 0 ? largura : larguraFigura + 410;
    m.Linhas = comprimentoTexto / 70 + 2;
  }
  if (tipo == QLatin1String("?")) m.Largura = TDisplayVarnel::MaiorInteiro(m.Largura, 200);
  if (opcao > 0 && opcao != 5000) m.Largura = TDisplayVarnel::MaiorInteiro(m.Largura, 600);
  m.Altura = larguraTela > 800 ? m.Linhas * 25 + 40 + alturaFaixa : m.Linhas * 19 + 23 + alturaFaixa;
  return m;
}

void RestaurarCursorPadrao() {
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

TDisplayVarnel::TDisplayVarnel(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowStaysOnTopHint);
  setWindowTitle(QStringLiteral("Display"));
  setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
  setModal(true);
  resize(551, 219);

  PnMensagem = new QFrame(this);
  PnMensagem->setFrameShape(QFrame::NoFrame);
  PnMensagem->setAutoFillBackground(true);
  PnMensagem->hide();
  auto* formulario = new QVBoxLayout(this);
  formulario->setContentsMargins(0, 0, 0, 0);
  formulario->setSizeConstraint(QLayout::SetNoConstraint);
  formulario->addWidget(PnMensagem);

  Interrogacao = NovaFigura(PnMensagem, QStyle::SP_MessageBoxQuestion);
  Exclamacao = NovaFigura(PnMensagem, QStyle::SP_MessageBoxWarning);

  PnResposta = new QWidget(PnMensagem);
  PnResposta->setFixedHeight(AlturaFaixa);
  Lb = new QLabel(PnResposta);
  Lb->hide();
  BtSim = NovoBotao(PnResposta, QStringLiteral("&Sim"), QStyle::SP_DialogYesButton, 150, 100);
  BtNao = NovoBotao(PnResposta, QStringLiteral("&Não"), QStyle::SP_DialogNoButton, 262, 75);
  BtOk = NovoBotao(PnResposta, QStringLiteral("OK"), QStyle::SP_DialogOkButton, 226, 98);
  BtSim->setDefault(true);
  setTabOrder(BtSim, BtNao);
  setTabOrder(BtNao, BtOk);

  Borda = new QWidget(PnMensagem);
  Borda->setFixedWidth(14);
  Resposta = new QLineEdit(PnMensagem);
  Resposta->hide();
  MemoMensagem = new QPlainTextEdit(PnMensagem);
  MemoMensagem->setReadOnly(true);
  MemoMensagem->setFrameShape(QFrame::NoFrame);
  MemoMensagem->setFocusPolicy(Qt::NoFocus);
  MemoMensagem->setMinimumSize(1, 1);

  auto* linha = new QHBoxLayout;
  linha->setContentsMargins(0, 0, 0, 0);
  linha->setSpacing(0);
  linha->addWidget(Interrogacao);
  linha->addWidget(Exclamacao);
  linha->addWidget(MemoMensagem, 1);
  linha->addWidget(Borda);
  auto* painel = new QVBoxLayout(PnMensagem);
  painel->setContentsMargins(0, 0, 0, 0);
  painel->setSpacing(0);
  painel->addLayout(linha, 1);
  painel->addWidget(PnResposta);

  TempoResposta = new QTimer(this);
  TempoResposta->setInterval(1000);

  connect(BtSim, &QPushButton::clicked, this, &TDisplayVarnel::BtSimClick);
  connect(BtNao, &QPushButton::clicked, this, &TDisplayVarnel::BtNaoClick);
  connect(BtOk, &QPushButton::clicked, this, &TDisplayVarnel::BtOkClick);
  connect(TempoResposta, &QTimer::timeout, this, &TDisplayVarnel::TempoRespostaTimer);
  // Every way of closing (buttons, Esc, the title bar) ends here.
  connect(this, &QDialog::finished, this, &TDisplayVarnel::FormClose);

  for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(Interrogacao),
                     static_cast<QWidget*>(Exclamacao), static_cast<QWidget*>(Lb),
                     static_cast<QWidget*>(MemoMensagem), MemoMensagem->viewport(),
                     static_cast<QWidget*>(BtSim), static_cast<QWidget*>(BtNao), static_cast<QWidget*>(BtOk)}) {
    w->setMouseTracking(true);
    w->installEventFilter(this);
  }
  FormCreate();
}

TDisplayVarnel::~TDisplayVarnel() {
  if (DisplayVarnel == this) DisplayVarnel = nullptr;
}

int TDisplayVarnel::Contagem() { return g_contagem; }

void TDisplayVarnel::FormCreate() { TFormProceda::TipoVideo(this); }

void TDisplayVarnel::Preparar(const QString& texto, const QString& titulo, const QString& tipo, int opcao, int cor,
                              int contagem, int largura) {
  g_contagem = contagem;
  if (contagem <= 0)
    BtSim->resize(BtNao->width(), BtSim->height());
  else
    TempoResposta->start();

  const CoresMensagem cores = CoresDaMensagem(cor);
  QPalette paleta = PnMensagem->palette();
  if (cores.MudaFundo) paleta.setColor(QPalette::Window, cores.Fundo);
  PnMensagem->setPalette(paleta);
  QPalette paletaMemo = MemoMensagem->palette();
  paletaMemo.setColor(QPalette::Base, paleta.color(QPalette::Window));
  paletaMemo.setColor(QPalette::Text, cores.Texto);
  MemoMensagem->setPalette(paletaMemo);

  Resposta->setText(QStringLiteral("NAO"));
  MemoMensagem->setPlainText(QLatin1Char('\n') + texto + QLatin1Char('\n'));
  Lb->setText(texto);
  Lb->adjustSize();

  const QScreen* tela = QGuiApplication::primaryScreen();
  const QRect area = tela ? tela->geometry() : QRect(0, 0, 800, 600);
  const MedidaMensagem m = MedirMensagem(int(texto.size()), Lb->width(), Exclamacao->width(), tipo, opcao, largura,
                                         area.width(), PnResposta->height());
  PnMensagem->show();
  setWindowTitle(titulo);

  const int simLeft = (m.Largura - BtSim->width() - BtNao->width()) / 2;
  BtSim->move(simLeft, TopoBotoes);
  BtNao->move(simLeft + BtSim->width() + EspacoBotoes, TopoBotoes);
  if (tipo == QLatin1String("ERRO1") || tipo == QLatin1String("?")) {
    (tipo == QLatin1String("?") ? Interrogacao : Exclamacao)->show();
    BtNao->show();
    BtSim->show();
  } else {
    Exclamacao->show();
    BtOk->move((m.Largura - BtOk->width()) / 2, TopoBotoes);
    BtOk->show();
  }

  const int altura = FormProceda ? FormProceda->Altura.Text.trimmed().toInt() : 0;
  resize(m.Largura, m.Altura);
  move((area.width() - m.Largura) / 2, altura / 2 + (area.height() - m.Altura - 20) / 2);

  if (opcao == 5000) {
    setTabOrder(BtSim, BtNao);
    setTabOrder(BtNao, BtOk);
  }
  if (opcao == -1) m_focarSim = true;
  setWindowFlag(Qt::WindowStaysOnTopHint, opcao != 1234);
}

void TDisplayVarnel::Pergunta(const QString& texto, const QString& titulo, const QString& tipo, int opcao, int cor,
                              int contagem, int largura) {
  Preparar(texto, titulo, tipo, opcao, cor, contagem, largura);
  exec();
}

void TDisplayVarnel::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  FormShow();
}

void TDisplayVarnel::FormShow() {
  raise();
  // A notice shown without the keys leaves them where the user works.
  if (!testAttribute(Qt::WA_ShowWithoutActivating)) activateWindow();
  if (m_focarSim) {
    m_focarSim = false;
    BtSim->setFocus();
  } else if (!BtNao->isHidden()) {
    BtNao->setFocus();
  } else if (!BtOk->isHidden()) {
    BtOk->setFocus();
  }
}

void TDisplayVarnel::TempoRespostaTimer() {
  if (!BtSim->isHidden()) {
    BtSim->setText(QStringLiteral("&Sim [ %1 seg ]").arg(g_contagem));
    if (g_contagem <= 0) {
      BtSim->setFocus();
      Resposta->setText(QStringLiteral("SIM"));
      done(QDialog::Accepted);
    }
  }
  if (!BtOk->isHidden()) {
    BtOk->setText(QStringLiteral("Ok [ %1 seg ]").arg(g_contagem));
    if (g_contagem <= 0) {
      BtOk->setFocus();
      BtOkClick();
    }
  }
  --g_contagem;
}

void TDisplayVarnel::BtSimClick() {
  Resposta->setText(QStringLiteral("SIM"));
  done(QDialog::Accepted);
}

void TDisplayVarnel::BtNaoClick() {
  Resposta->setText(QStringLiteral("NAO"));
  done(QDialog::Rejected);
}

void TDisplayVarnel::BtOkClick() {
  RestaurarCursorPadrao();
  done(QDialog::Accepted);
}

void TDisplayVarnel::FormClose() {
  ReiniciarTempoFilme();
  TempoResposta->stop();
  Interrogacao->hide();
  Exclamacao->hide();
  BtSim->hide();
  BtNao->hide();
  BtOk->hide();
  deleteLater();
}

void TDisplayVarnel::MouseMove() { ReiniciarTempoFilme(); }

bool TDisplayVarnel::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::MouseMove) MouseMove();
  return QDialog::eventFilter(objeto, evento);
}
