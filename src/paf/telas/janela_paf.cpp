/*
 * Gives the fiscal forms their common frame and keyboard behaviour. Derived constructors call
 * adicionarPeriodo and botao to fill Grade, and adicionarPeriodo records each row in m_periodos.
 * eventFilter later searches that list to match a clicked label to its edit, and m_anosCurtos to
 * find the edits with short years. Enter and Esc go through TeclaFormularioPaf, which a dialog of
 * another class can also call.
 */
#include "paf/telas/janela_paf.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "shared/janelas_comum.h"
#include "shared/proceda.h"
#include "shared/rotinas_validacao.h"

TJanelaPaf::TJanelaPaf(const QString& nome, const QString& titulo, QWidget* parent) : QDialog(parent) {
  setObjectName(nome);
  setWindowTitle(titulo);
  Grade = new QGridLayout(this);
  auto* rotulo = new QLabel(titulo, this);
  QFont f = rotulo->font();
  f.setBold(true);
  f.setPointSize(f.pointSize() + 3);
  rotulo->setFont(f);
  Grade->addWidget(rotulo, 0, 0, 1, 4);
  lblAndamento = new QLabel(this);
  lblAndamento->setObjectName(QStringLiteral("lblAndamento"));
  lblAndamento->hide();
  // Row 20 leaves rows 1 to 19 to the derived forms, and the grid gives no height to the rows left
  // empty.
  Grade->addWidget(lblAndamento, 20, 0, 1, 4);
  TFormProceda::TipoVideo(this);
}

int TJanelaPaf::exec() {
  // Clears the result of an earlier showing, so a form opened again cannot return an old answer.
  setResult(0);
  ExecutarJanelaModal(this);
  return result();
}

TJanelaPaf::TPeriodoPaf TJanelaPaf::adicionarPeriodo(int linha, const QString& nomeInicio, const QString& nomeFim,
                                                     const QString& nomeLbInicio, const QString& nomeLbFim) {
  TPeriodoPaf p;
  p.LbInicio = new QLabel(QStringLiteral("Início"), this);
  p.LbFim = new QLabel(QStringLiteral("Fim"), this);
  p.LbInicio->setObjectName(nomeLbInicio);
  p.LbFim->setObjectName(nomeLbFim);
  p.Inicio = new QLineEdit(this);
  p.Fim = new QLineEdit(this);
  p.Inicio->setObjectName(nomeInicio);
  p.Fim->setObjectName(nomeFim);
  for (QLineEdit* e : {p.Inicio, p.Fim}) {
    e->setInputMask(QStringLiteral("99/99/9999"));
    e->setStyleSheet(QStringLiteral("QLineEdit:focus { background: rgb(255,255,128); }"));
    e->setMinimumWidth(110);
  }
  for (QLabel* l : {p.LbInicio, p.LbFim}) {
    l->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so its mouse presses are caught in eventFilter, which knows
    // the label only through m_periodos.
    l->installEventFilter(this);
  }
  Grade->addWidget(p.LbInicio, linha, 0);
  Grade->addWidget(p.Inicio, linha, 1);
  Grade->addWidget(p.LbFim, linha, 2);
  Grade->addWidget(p.Fim, linha, 3);
  m_periodos << p;
  return p;
}

namespace {
// The digits typed into the year of a two-digit-year date since the cursor
// came to it.
constexpr char kAnoDigitado[] = "anoDigitadoPaf";
constexpr int kInicioAno = 6;  // "dd/MM/" before it
}  // namespace

// Call it after adicionarPeriodo, whose four-digit mask it replaces. Both the filter and the list
// entry are needed for eventFilter to act on the edit.
void TJanelaPaf::anoDeDoisDigitos(QLineEdit* edit) {
  edit->setInputMask(QStringLiteral("99/99/99"));
  edit->installEventFilter(this);
  m_anosCurtos << edit;
}

QPushButton* TJanelaPaf::botao(const QString& nome, const QString& legenda, const QString& glyph) {
  auto* b = new QPushButton(legenda, this);
  b->setObjectName(nome);
  // Without this QDialog could press the button by itself on Enter; here Enter must act on the
  // focused control.
  b->setAutoDefault(false);
  const QString pasta = FormProceda ? FormProceda->PastaPrograma() : QString();
  b->setIcon(QIcon(pasta + QStringLiteral("/bmp/") + glyph + QStringLiteral(".bmp")));
  return b;
}

void TJanelaPaf::andamento(const QString& texto) {
  lblAndamento->setText(texto);
  lblAndamento->show();
  // Lets the label be painted while the caller blocks, but holds back keys and clicks, so a second
  // press cannot start the handler again.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool TJanelaPaf::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress)
    for (QLineEdit* e : m_anosCurtos) {
      if (objeto != e) continue;
      const auto* tecla = static_cast<QKeyEvent*>(evento);
      const QString texto = tecla->text();
      const bool digito = texto.size() == 1 && texto.at(0).isDigit() && !(tecla->modifiers() & ~Qt::KeypadModifier);
      // Any other key, a selection or a cursor in the day or month forgets the digits gathered, so
      // they are not joined to a year typed later.
      if (!digito || e->hasSelectedText() || e->cursorPosition() < kInicioAno) {
        e->setProperty(kAnoDigitado, QVariant());
        break;
      }
      // Typing "01012027": "2" and "20" go on to the mask, "202" is swallowed, and "2027" rewrites
      // the text as "01/01/27". A cursor at position 6 starts a new year.
      const QString ano = (e->cursorPosition() == kInicioAno ? QString() : e->property(kAnoDigitado).toString()) + texto;
      e->setProperty(kAnoDigitado, ano);
      // Past two digits, a year of this century or the last one, typed
      // whole: held at its third digit, its last two at the fourth.
      if (ano.size() < 3 || !(ano.startsWith(QLatin1String("19")) || ano.startsWith(QLatin1String("20")))) break;
      if (ano.size() == 4) {
        e->setText(e->text().left(kInicioAno) + ano.right(2));
        e->setCursorPosition(e->text().size());
        e->setProperty(kAnoDigitado, QVariant());
      }
      return true;
    }
  if (evento->type() == QEvent::MouseButtonPress)
    for (const TPeriodoPaf& p : m_periodos)
      if (objeto == p.LbInicio || objeto == p.LbFim) {
        QLineEdit* edit = objeto == p.LbInicio ? p.Inicio : p.Fim;
        QDate d;
        RotinasValidacao::LeData(edit->text(), &d);
        AbrirCalendario(edit, &d, height() / 2, width());
      }
  return QDialog::eventFilter(objeto, evento);
}

// Returning true keeps the key from QDialog::keyPressEvent, which has its own handling of Enter
// and Esc.
bool TeclaFormularioPaf(QDialog& janela, QKeyEvent* evento) {
  switch (evento->key()) {
    case Qt::Key_Escape:
      janela.close();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (auto* b = qobject_cast<QPushButton*>(janela.focusWidget())) {
        b->click();
      } else {
        // On to the next control, as Tab goes.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(&janela, &tab);
      }
      return true;
    default:
      return false;
  }
}

void TJanelaPaf::keyPressEvent(QKeyEvent* evento) {
  if (!TeclaFormularioPaf(*this, evento)) QDialog::keyPressEvent(evento);
}
