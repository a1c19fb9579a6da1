/*
 * Supplies the frame, the control factories and the single event filter behind the bank-account
 * windows. A derived window builds its controls through the factories, or registers its own with
 * Vigiar, and their focus and key events then pass through eventFilter. It must also set Siga, the
 * button that eventFilter and Recusar enable again. Corpo stacks rows in the order in which they
 * are added, so the order of calls decides the layout.
 */
#include "finance/telas/janela_conta_bancaria.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "finance/telas/paineis_cpr.h"
#include "shared/janelas_ajudas.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace {
const QColor kCorCampoContaBancaria(0xFF, 0xFF, 0xC0);
}

TJanelaContaBancaria::TJanelaContaBancaria(const QString& nome, const QString& titulo, const QString& tituloPainel,
                                           QWidget* parent)
    : QWidget(parent) {
  setObjectName(nome);
  setWindowTitle(titulo);
  setWindowFlag(Qt::WindowStaysOnTopHint);
  // The window frees itself on closing, so it has to be created with new, and a pointer to it is
  // not valid afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(1, 1, 1, 1);
  Painel = new QFrame(this);
  Painel->setObjectName(QStringLiteral("Pn") + nome);
  Painel->setFrameShape(QFrame::Box);
  raiz->addWidget(Painel);
  Corpo = new QVBoxLayout(Painel);
  TituloPainelCpr(Painel, Corpo, tituloPainel)->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  LigarSocorro(this);
  ReiniciarTempoAoMover(this);
}

QLineEdit* TJanelaContaBancaria::Campo(const char* nome) {
  auto* e = new QLineEdit(Painel);
  e->setObjectName(QString::fromLatin1(nome));
  Vigiar(e);
  return e;
}

QLineEdit* TJanelaContaBancaria::CampoData(const char* nome, QToolButton** calendario, const char* nomeCalendario) {
  QLineEdit* e = Campo(nome);
  // The slashes belong to the mask and remain in text(): an untouched field returns "//", not an
  // empty string, so a test with isEmpty() would not find it blank.
  e->setInputMask(QStringLiteral("99/99/9999;_"));
  e->setMaximumWidth(100);
  auto* b = BotaoFiguraCpr(Painel, nomeCalendario, QStringLiteral("..."), "data.bmp");
  // Without the picture the button keeps its "..." caption and stays recognizable.
  if (!b->icon().isNull()) b->setToolButtonStyle(Qt::ToolButtonIconOnly);
  // Keeps the button out of the tab order and leaves the focus in the date field when it is
  // clicked.
  b->setFocusPolicy(Qt::NoFocus);
  // The field is the connection's context object, so the handler cannot run once the field is
  // gone. The calendar opens at the field's top right corner.
  connect(b, &QToolButton::clicked, e, [e] { CalendarioEm(e, e->mapToGlobal(QPoint(e->width(), 0))); });
  if (calendario) *calendario = b;
  return e;
}

QToolButton* TJanelaContaBancaria::Botao(const char* nome, const QString& texto, const char* figura) {
  QToolButton* b = BotaoFiguraCpr(Painel, nome, texto, figura);
  b->installEventFilter(this);
  return b;
}

QProgressBar* TJanelaContaBancaria::Progresso(const char* nome) {
  auto* p = new QProgressBar(Painel);
  p->setObjectName(QString::fromLatin1(nome));
  p->setValue(0);
  Corpo->addWidget(p);
  return p;
}

QHBoxLayout* TJanelaContaBancaria::LinhaBotoes() {
  auto* botoes = new QHBoxLayout;
  Corpo->addLayout(botoes);
  return botoes;
}

// Takes the first ten characters of the hub's display as the date. A missing hub, an unreadable
// date or a year before 1900 gives the system date instead.
QDate TJanelaContaBancaria::Hoje() {
  const QDate d = FormProceda ? FormProceda->TextoParaData(FormProceda->DataDisplay.Text.left(10)) : QDate();
  return d.isValid() && d.year() >= 1900 ? d : QDate::currentDate();
}

// A working date of 15/03/2024 gives 01/03/2024 to 15/03/2024; the period ends on the working
// date, not at the end of the month.
void TJanelaContaBancaria::PeriodoDoMes(QLineEdit* inicio, QLineEdit* fim) {
  const QDate hoje = Hoje();
  inicio->setText(QStringLiteral("01/") + hoje.toString(QStringLiteral("MM/yyyy")));
  fim->setText(hoje.toString(QStringLiteral("dd/MM/yyyy")));
}

// The two extra pixels of width cover the one-pixel margins. `menos` is subtracted before halving,
// so it lifts the window by half its value: screen height 1080, Altura 100, panel 300 and menos 20
// give (1080-100-300-20)/2+100 = 430, against 440 with menos 0.
void TJanelaContaBancaria::Posicionar(int extraAltura, int menos) {
  adjustSize();
  const QSize painel = Painel->sizeHint();
  resize(painel.width() + 2, painel.height() + extraAltura);
  const QScreen* tela = QGuiApplication::primaryScreen();
  if (!tela) return;
  const QRect area = tela->geometry();
  const int altura = FormProceda ? FormProceda->Altura.Text.toInt() : 0;
  move((area.width() - width()) / 2, (area.height() - altura - painel.height() - menos) / 2 + altura);
}

// Needs FormProceda for the user's name. The button is enabled and the focus moved only after the
// message call, so the user lands on the field to correct.
void TJanelaContaBancaria::Recusar(const QString& texto, QWidget* foco, const QString& tipo) {
  MostrarMensagem(FormProceda->ApelidoUsuario.Text + texto, kAtencao, tipo);
  if (Siga) Siga->setEnabled(true);
  if (foco) TFormProceda::FocaControle(foco);
}

void TJanelaContaBancaria::Vigiar(QWidget* controle) { controle->installEventFilter(this); }

void TJanelaContaBancaria::Proximo(QWidget*) { focusNextChild(); }

// Handles the registered controls and passes on whatever it does not consume. Returning true after
// Esc, F1 or Enter keeps the control from also acting on the key.
bool TJanelaContaBancaria::eventFilter(QObject* objeto, QEvent* evento) {
  auto* controle = qobject_cast<QWidget*>(objeto);
  if (!controle) return QWidget::eventFilter(objeto, evento);
  switch (evento->type()) {
    case QEvent::FocusIn:
      if (Siga) Siga->setEnabled(true);
      if (auto* e = qobject_cast<QLineEdit*>(controle)) {
        QPalette cores = e->palette();
        cores.setColor(QPalette::Base, kCorCampoContaBancaria);
        e->setPalette(cores);
      }
      break;
    case QEvent::FocusOut:
      // A default palette drops the colour set on entry and lets the field inherit its normal
      // colours again.
      if (qobject_cast<QLineEdit*>(controle)) controle->setPalette(QPalette());
      break;
    case QEvent::KeyPress: {
      ReiniciarTempoFilme();
      const auto* tecla = static_cast<QKeyEvent*>(evento);
      if (tecla->key() == Qt::Key_Escape) {
        close();
        return true;
      }
      if (tecla->key() == Qt::Key_F1) {
        FormProceda->ChamaAjuda(QStringLiteral("COMOUSAR"));
        return true;
      }
      const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
      auto* combo = qobject_cast<QComboBox*>(controle);
      // Enter is left alone on tool buttons, and on a combo whose list is open, where it picks the
      // highlighted item.
      if (enter && !qobject_cast<QToolButton*>(controle) && !(combo && combo->view()->isVisible())) {
        Proximo(controle);
        return true;
      }
      break;
    }
    default:
      break;
  }
  return QWidget::eventFilter(objeto, evento);
}

// Override cursors are stacked, so one restore might not be enough; the loop empties the stack and
// no wait cursor outlives the window.
void TJanelaContaBancaria::closeEvent(QCloseEvent* evento) {
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  QWidget::closeEvent(evento);
}
