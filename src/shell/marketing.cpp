#include "shell/marketing.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "shared/proceda.h"

QString VersaoExecutavel;
TMarketing* Marketing = nullptr;

QString VersaoCurta() { return VersaoExecutavel.section(QLatin1Char('-'), 0, 0); }

QString TMarketing::PegaVersao(const QString& versaoArquivo) {
  const QStringList partes = versaoArquivo.trimmed().split(QLatin1Char('.'));
  auto parte = [&](int i) { return partes.value(i).trimmed().toInt(); };
  return QStringLiteral("%1.%2.%3-%4")
      .arg(parte(0))
      .arg(partes.value(1).trimmed().isEmpty() ? QStringLiteral("0") : partes.value(1).trimmed())
      .arg(parte(2), 3, 10, QLatin1Char('0'))
      .arg(parte(3));
}

TMarketing::TMarketing(QWidget* parent) : QWidget(parent) {
  Marketing = this;
  setObjectName(QStringLiteral("Marketing"));
  setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
  VersaoExecutavel = PegaVersao(QStringLiteral(VARNEL_VERSION));

  auto* layout = new QVBoxLayout(this);
  m_logo = new QLabel(QStringLiteral("Varnel"), this);
  QFont fonte = m_logo->font();
  fonte.setPointSize(28);
  fonte.setBold(true);
  m_logo->setFont(fonte);
  m_logo->setAlignment(Qt::AlignCenter);
  layout->addWidget(m_logo, 1);
  Andamento = new QProgressBar(this);
  Andamento->setObjectName(QStringLiteral("Andamento"));
  Andamento->setTextVisible(false);
  layout->addWidget(Andamento);
  resize(420, 220);
  TFormProceda::TipoVideo(this);
  qApp->installEventFilter(this);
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
}

void TMarketing::Avancar(int passos) { Andamento->setValue(std::min(Andamento->value() + passos, Andamento->maximum())); }

void TMarketing::Repintar() {
  repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
