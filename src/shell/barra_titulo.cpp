#include "shell/barra_titulo.h"

#include <QAbstractButton>
#include <algorithm>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QRubberBand>

#include "shared/proceda.h"

namespace {

QPixmap figuraFechar(bool ativo) {
  const QString nome = ativo ? QStringLiteral("fecharativo.bmp") : QStringLiteral("fecharinativo.bmp");
  QPixmap figura;
  if (FormProceda) figura.load(FormProceda->PastaPrograma() + QStringLiteral("/bmp/") + nome);
  if (figura.isNull()) figura = QIcon::fromTheme(QStringLiteral("window-close")).pixmap(16, ativo ? QIcon::Active : QIcon::Normal);
  return figura;
}

}  // namespace

TBarraTitulo::TBarraTitulo(QLabel* titulo, QAbstractButton* fechar, int margemDireita, QWidget* janela)
    : QObject(titulo), m_titulo(titulo), m_fechar(fechar), m_margem(margemDireita), m_janela(janela) {
  // Moves without a button pressed reach the title only with tracking on.
  titulo->setMouseTracking(true);
  titulo->installEventFilter(this);
  fechar->installEventFilter(this);
  Posicionar();
}

TBarraTitulo::~TBarraTitulo() { delete m_contorno; }

void TBarraTitulo::MostrarAtivo(bool ativo) {
  m_ativo = ativo;
  QPixmap figura = figuraFechar(ativo);
  // A picture taller than the title is drawn to fit it.
  const int maximo = std::max(12, m_titulo->height() - 6);
  if (figura.height() > maximo) figura = figura.scaledToHeight(maximo, Qt::SmoothTransformation);
  if (figura.isNull()) {
    m_fechar->setIcon(QIcon());
    m_fechar->setText(QStringLiteral("X"));
  } else {
    m_fechar->setText(QString());
    m_fechar->setIcon(QIcon(figura));
    m_fechar->setIconSize(figura.size());
  }
}

void TBarraTitulo::Posicionar() {
  MostrarAtivo(m_ativo);  // the picture follows the title's height
  const QSize desenho = m_fechar->icon().isNull() ? QSize(16, 16) : m_fechar->iconSize();
  const QSize tamanho(desenho.width() + 4, desenho.height() + 4);
  m_fechar->setGeometry(m_titulo->width() - m_margem - tamanho.width(), (m_titulo->height() - tamanho.height()) / 2,
                        tamanho.width(), tamanho.height());
}

bool TBarraTitulo::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == m_fechar) {
    if (evento->type() == QEvent::Enter) MostrarAtivo(true);
    return false;
  }
  switch (evento->type()) {
    case QEvent::Resize:
      Posicionar();
      break;
    case QEvent::MouseMove: {
      if (m_ativo) MostrarAtivo(false);
      auto* m = static_cast<QMouseEvent*>(evento);
      if (m_contorno && (m->buttons() & Qt::LeftButton)) {
        m_contorno->setGeometry(m_janela->frameGeometry().translated(m->globalPosition().toPoint() - m_inicio));
        m_contorno->show();
      }
      break;
    }
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(evento);
      if (m->button() == Qt::LeftButton && m_janela) {
        m_inicio = m->globalPosition().toPoint();
        delete m_contorno;
        m_contorno = new QRubberBand(QRubberBand::Rectangle);
        m_contorno->setGeometry(m_janela->frameGeometry());
      }
      break;
    }
    case QEvent::MouseButtonRelease: {
      auto* m = static_cast<QMouseEvent*>(evento);
      if (m->button() == Qt::LeftButton && m_contorno) {
        m_janela->move(m_janela->pos() + (m->globalPosition().toPoint() - m_inicio));
        delete m_contorno;
        m_contorno = nullptr;
      }
      break;
    }
    default:
      break;
  }
  return false;
}
