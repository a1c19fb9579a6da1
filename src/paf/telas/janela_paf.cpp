#include "paf/telas/janela_paf.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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
  Grade->addWidget(lblAndamento, 20, 0, 1, 4);
  TFormProceda::TipoVideo(this);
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
    l->installEventFilter(this);
  }
  Grade->addWidget(p.LbInicio, linha, 0);
  Grade->addWidget(p.Inicio, linha, 1);
  Grade->addWidget(p.LbFim, linha, 2);
  Grade->addWidget(p.Fim, linha, 3);
  m_periodos << p;
  return p;
}

QPushButton* TJanelaPaf::botao(const QString& nome, const QString& legenda, const QString& glyph) {
  auto* b = new QPushButton(legenda, this);
  b->setObjectName(nome);
  b->setAutoDefault(false);
  const QString pasta = FormProceda ? FormProceda->PastaPrograma() : QString();
  b->setIcon(QIcon(pasta + QStringLiteral("/bmp/") + glyph + QStringLiteral(".bmp")));
  return b;
}

void TJanelaPaf::andamento(const QString& texto) {
  lblAndamento->setText(texto);
  lblAndamento->show();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool TJanelaPaf::eventFilter(QObject* objeto, QEvent* evento) {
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
