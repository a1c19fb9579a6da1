#include "shell/marketing.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QDir>
#include <QHBoxLayout>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include "platform/reprodutor_video.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "verticals/regras/curso_regras.h"

QString VersaoExecutavel;
TMarketing* Marketing = nullptr;

QString VersaoCurta() { return VersaoExecutavel.section(QLatin1Char('-'), 0, 0); }

QString StrZero(qint64 numero, int largura) {
  if (numero < 0) return QLatin1Char('-') + QString::number(-numero).rightJustified(largura - 1, QLatin1Char('0'));
  return QString::number(numero).rightJustified(largura, QLatin1Char('0'));
}

QString Replicate(const QString& texto, int vezes) { return vezes > 0 ? texto.repeated(vezes) : QString(); }

int StringParaInteiro(const QString& texto) {
  QString t = texto.trimmed();
  for (QChar separador : {QLatin1Char('.'), QLatin1Char('/'), QLatin1Char('*')}) {
    if (const qsizetype i = t.indexOf(separador); i >= 0) {
      t.remove(i, 1);
      break;
    }
  }
  bool ok = false;
  const int n = t.toInt(&ok);
  return ok ? n : 0;
}

// The shape the version block holds is one digit, a dot, two digits and a
// dot ("1.23."), then the build and the release; other shapes keep their
// major and minor as they stand.
QString TMarketing::PegaVersao(const QString& versaoArquivo) {
  const QStringList partes = versaoArquivo.trimmed().split(QLatin1Char('.'));
  const QString menor = partes.value(1).trimmed().isEmpty() ? QStringLiteral("0") : partes.value(1).trimmed();
  return QString::number(StringParaInteiro(partes.value(0))) + QLatin1Char('.') + menor + QLatin1Char('.') +
         StrZero(StringParaInteiro(partes.value(2)), 3) + QLatin1Char('-') +
         QString::number(StringParaInteiro(partes.value(3).left(5)));
}

TMarketing::TMarketing(QWidget* parent) : QWidget(parent) {
  Marketing = this;
  setObjectName(QStringLiteral("Marketing"));
  setWindowTitle(QStringLiteral(" Varnel Versão Windows"));
  setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint);
  setStyleSheet(QStringLiteral("TMarketing{background:white}"));
  VersaoExecutavel = PegaVersao(QStringLiteral(VARNEL_VERSION));

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  PnQuorell = new QWidget(this);
  PnQuorell->setObjectName(QStringLiteral("PnQuorell"));
  PnQuorell->setStyleSheet(QStringLiteral("background:black"));
  auto* quorell = new QVBoxLayout(PnQuorell);
  quorell->setContentsMargins(0, 0, 0, 0);
  m_logo = new QLabel(QStringLiteral("Varnel"), PnQuorell);
  QFont fonte = m_logo->font();
  fonte.setPointSize(28);
  fonte.setBold(true);
  m_logo->setFont(fonte);
  m_logo->setStyleSheet(QStringLiteral("color:white"));
  m_logo->setAlignment(Qt::AlignCenter);
  quorell->addWidget(m_logo, 1);
  layout->addWidget(PnQuorell, 1);
  PnAndamento = new QWidget(this);
  PnAndamento->setObjectName(QStringLiteral("PnAndamento"));
  PnAndamento->setFixedWidth(58);
  auto* andamento = new QVBoxLayout(PnAndamento);
  Andamento = new QProgressBar(PnAndamento);
  Andamento->setObjectName(QStringLiteral("Andamento"));
  Andamento->setOrientation(Qt::Vertical);
  Andamento->setTextVisible(false);
  Andamento->setRange(0, 13);
  Andamento->setValue(0);
  Andamento->setStyleSheet(QStringLiteral("QProgressBar{background:white}QProgressBar::chunk{background:#004080}"));
  andamento->addWidget(Andamento);
  layout->addWidget(PnAndamento);
  resize(664, 364);
  TFormProceda::TipoVideo(this);
  qApp->installEventFilter(this);
  // The hub's creation advances the gauge and rewrites the caption.
  Vizinhos().PassoSplash = [this] {
    Avancar();
    Repintar();
  };
  Vizinhos().LegendaSplash = [this] { return windowTitle(); };
  Vizinhos().MudarLegendaSplash = [this](const QString& legenda) {
    setWindowTitle(legenda);
    Repintar();
  };
  Vizinhos().MaximoSplash = [this](int maximo) { Andamento->setMaximum(maximo); };
}

void TMarketing::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  m_logo->repaint();
  // A mascot clip of the working folder takes the picture's place.
  const QDir pasta = QDir::current();
  const QList<int> clipes = ClipesMascote([&](const QString& a) { return pasta.exists(a); });
  if (clipes.isEmpty() || m_media) return;
  m_logo->hide();
  m_clipe = ArquivoClipeMascote(clipes.at(int(QRandomGenerator::global()->bounded(int(clipes.size())))));
  m_media = CriarReprodutorVideo();
  m_media->DefinirPainel(PnQuorell);
  QString erro;
  if (!m_media->Abrir(pasta.filePath(m_clipe), erro)) return;
  const QSize video = m_media->TamanhoVideo();
  resize(video.width() + PnAndamento->width(), video.height() - 3);
  m_media->Tocar(erro);
}

bool TMarketing::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::Show && objeto != this && isVisible()) {
    auto* janela = qobject_cast<QWidget*>(objeto);
    if (janela && janela->isWindow() && (janela->isModal() || qobject_cast<QDialog*>(janela))) hide();
  }
  return false;
}

TMarketing::~TMarketing() {
  if (Marketing == this) Marketing = nullptr;
  Vizinhos().PassoSplash = [] {};
  Vizinhos().LegendaSplash = [] { return QString(); };
  Vizinhos().MudarLegendaSplash = [](const QString&) {};
  Vizinhos().MaximoSplash = [](int) {};
}

void TMarketing::Avancar(int passos) { Andamento->setValue(std::min(Andamento->value() + passos, Andamento->maximum())); }

void TMarketing::Repintar() {
  // The turn of the event loop paints the parts marked changed (the gauge
  // marks its own strip when it moves, a caption marks nothing of the
  // window) and the window whole when it is first exposed: painted whole at
  // every step, the splash cost a start about a fifth of its time.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
