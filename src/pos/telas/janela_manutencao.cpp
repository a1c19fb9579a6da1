/*
 * Builds the frame of a small modal window and handles the keyboard, mouse and focus events of its
 * fields. The constructor lays a painted panel over the dialog and leaves the Corpo layout open
 * for the fields, which are handed to Vigiar or AoEnter. From then on their events pass through
 * eventFilter before the fields see them, and keys nobody consumed end in keyPressEvent.
 */
#include "pos/telas/janela_manutencao.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/impressora_sistema.h"
#include "shared/janelas_comum.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"

namespace {

// The panel behind the window's controls: the module's gradient stretched
// over all of it.
class TPainelManutencao : public QWidget {
public:
  using QWidget::QWidget;

protected:
  // The plain window colour is painted when the shared variables do not exist yet or hold no
  // gradient, so the panel is never left unpainted.
  void paintEvent(QPaintEvent*) override {
    QPainter pintor(this);
    if (Variaveis && !Variaveis->DegradeePadrao.isNull())
      pintor.drawPixmap(rect(), Variaveis->DegradeePadrao);
    else
      pintor.fillRect(rect(), palette().window());
  }
};

}  // namespace

TJanelaManutencao::TJanelaManutencao(const QString& nome, const QString& legenda, const QString& titulo,
                                     QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint) {
  setObjectName(nome);
  setWindowTitle(legenda);
  auto* fora = new QVBoxLayout(this);
  fora->setContentsMargins(0, 0, 0, 0);
  auto* painel = new TPainelManutencao(this);
  painel->setObjectName(QStringLiteral("PnBase"));
  // Captions over the gradient take its font colour.
  if (Variaveis) {
    QPalette p = painel->palette();
    p.setColor(QPalette::WindowText, Variaveis->CorLetraDegradee.FontColor);
    painel->setPalette(p);
  }
  fora->addWidget(painel);
  Corpo = new QVBoxLayout(painel);
  LbTitulo = new QLabel(titulo, painel);
  LbTitulo->setObjectName(QStringLiteral("LbBase"));
  QFont f = LbTitulo->font();
  f.setBold(true);
  f.setPointSize(f.pointSize() + 4);
  LbTitulo->setFont(f);
  // The style sheet wins over the palette colour set on the panel above, so the title is black or
  // white whatever the gradient's font colour is.
  const bool lume = Variaveis && Variaveis->SistemaAtivo == QLatin1String("Lume Negro");
  LbTitulo->setStyleSheet(lume ? QStringLiteral("color: black;") : QStringLiteral("color: white;"));
  Corpo->addWidget(LbTitulo);
  installEventFilter(this);
}

// The size is settled first because the position is computed from it: a 400 by 300 window in an
// available area of 1920 by 1040 at the origin goes to 760, 370.
int TJanelaManutencao::MostrarModal() {
  adjustSize();
  if (const QScreen* tela = QGuiApplication::primaryScreen()) {
    const QRect r = tela->availableGeometry();
    move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
  }
  return ExecutarModal(*this);
}

void TJanelaManutencao::Vigiar(QWidget* campo) {
  campo->installEventFilter(this);
  // Without tracking, Qt reports mouse moves only while a button is held, and plain movement over
  // the field would not restart the timer.
  campo->setMouseTracking(true);
}

QPushButton* TJanelaManutencao::Botao(const QString& nome, const QString& texto, const QString& dica,
                                      const QString& glifo) {
  auto* b = new QPushButton(texto, this);
  b->setObjectName(nome);
  b->setToolTip(dica);
  // Buttons in a QDialog are auto-default unless told otherwise.
  b->setAutoDefault(false);
  if (FormProceda && !glifo.isEmpty())
    b->setIcon(QIcon(FormProceda->PastaPrograma() + QStringLiteral("/bmp/") + glifo));
  return b;
}

// Keeps one action per field: a second call for the same field replaces the first.
void TJanelaManutencao::AoEnter(QWidget* campo, std::function<void()> acao) {
  Vigiar(campo);
  m_enter.insert(campo, std::move(acao));
}

bool TJanelaManutencao::eventFilter(QObject* objeto, QEvent* evento) {
  switch (evento->type()) {
    case QEvent::KeyPress: {
      ReiniciarTempoFilme();
      const int tecla = static_cast<QKeyEvent*>(evento)->key();
      const auto acao = m_enter.constFind(objeto);
      if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && acao != m_enter.constEnd()) {
        (*acao)();
        return true;
      }
      break;
    }
    case QEvent::MouseMove:
      ReiniciarTempoFilme();
      break;
    case QEvent::FocusIn:
      if (auto* e = qobject_cast<QLineEdit*>(objeto)) {
        // The colour follows the read-only state at the moment the focus arrives; a later change
        // shows at the next focus.
        e->setStyleSheet(e->isReadOnly() ? QStringLiteral("background: #C0C0C0;")
                                         : QStringLiteral("background: #FFFF80;"));
        e->selectAll();
      }
      break;
    case QEvent::FocusOut:
      if (auto* e = qobject_cast<QLineEdit*>(objeto)) e->setStyleSheet(QString());
      break;
    default:
      break;
  }
  return QDialog::eventFilter(objeto, evento);
}

void TJanelaManutencao::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  // Enter belongs to the fields' own handlers, never to a default button.
  if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) return;
  QDialog::keyPressEvent(evento);
}

int CorSolidaManutencao() {
  const QColor c = Variaveis ? Variaveis->CorSolida.Color : QColor(0x57, 0x57, 0x57);
  // Red goes in the lowest byte: red 255, green 128, blue 0 gives 0x000080FF.
  return (c.blue() << 16) | (c.green() << 8) | c.red();
}
