/*
 * Shows a text or a Latin-1 file in a read-only window and waits until the user closes it.
 * TFormProceda::MostrarMemo takes the text out of the calling memo, if there is one, and passes it
 * to ExecutarShowMemo, which has Preencher load it and then runs the dialog. The event filter
 * carries the memo's keys and focus changes, and mouse moves over the header, to the handler
 * methods. ShowMemoForm points to the viewer created last, until that one is destroyed.
 */
#include "shared/visualizador_texto.h"

#include <QPlainTextEdit>

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

TShowMemoForm* ShowMemoForm = nullptr;

namespace {
const QSize kTamanhoPainel(780, 520);
}

TShowMemoForm::TShowMemoForm(QWidget* pai) : QDialog(pai) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Form show"));
  ShowMemoForm = this;

  PnMemo = new QFrame(this);
  PnMemo->setObjectName(QStringLiteral("PnMemo"));
  PnMemo->resize(kTamanhoPainel);
  auto* fora = new QVBoxLayout(this);
  fora->setContentsMargins(0, 0, 0, 0);
  fora->addWidget(PnMemo);

  PnCabecalho = new QFrame(PnMemo);
  PnCabecalho->setFixedHeight(65);
  PnCabecalho->setAutoFillBackground(true);
  QPalette p = PnCabecalho->palette();
  p.setColor(QPalette::Window, QColor(0x80, 0, 0));
  p.setColor(QPalette::BrightText, Qt::white);
  PnCabecalho->setPalette(p);
  auto* cabecalho = new QGridLayout(PnCabecalho);
  cabecalho->setContentsMargins(0, 0, 8, 0);
  ImRelatorio = new QLabel(PnCabecalho);
  ImRelatorio->setObjectName(QStringLiteral("ImRelatorio"));
  ImRelatorio->setScaledContents(true);
  LbExibeRelatorio = new QLabel(QStringLiteral(" Relatório"), PnCabecalho);
  LbExibeRelatorio->setObjectName(QStringLiteral("LbExibeRelatorio"));
  LbExibeRelatorio->setFont(QFont(QStringLiteral("Comic Sans MS"), 16));
  BtSaida = new TBotaoImagem(QStringLiteral("Im32sair"), QStringLiteral("Saída"), QStringLiteral("Saída"), PnCabecalho);
  BtSaida->setObjectName(QStringLiteral("BtSaida"));
  BtSaida->setPalette(p);
  BtSaida->setForegroundRole(QPalette::BrightText);
  // The picture spans both columns, and the title and button share its cells; created first, it is
  // stacked below them.
  cabecalho->addWidget(ImRelatorio, 0, 0, 1, 2);
  cabecalho->addWidget(LbExibeRelatorio, 0, 0);
  cabecalho->addWidget(BtSaida, 0, 1, Qt::AlignRight);

  Memo = new QTextEdit(PnMemo);
  Memo->setObjectName(QStringLiteral("Memo"));
  Memo->setReadOnly(true);
  Memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Without wrapping, and in the fixed font, the columns of a listing stay aligned.
  Memo->setLineWrapMode(QTextEdit::NoWrap);

  auto* dentro = new QVBoxLayout(PnMemo);
  dentro->setContentsMargins(0, 0, 0, 0);
  dentro->setSpacing(0);
  dentro->addWidget(PnCabecalho);
  dentro->addWidget(Memo);

  connect(BtSaida, &QToolButton::clicked, this, [this] { BtSaidaClick(); });
  for (QWidget* w : {static_cast<QWidget*>(ImRelatorio), static_cast<QWidget*>(PnCabecalho),
                     static_cast<QWidget*>(BtSaida)}) {
    // Without tracking, Qt sends mouse moves only while a button is held down.
    w->setMouseTracking(true);
    w->installEventFilter(this);
  }
  Memo->installEventFilter(this);
  FormCreate();
}

TShowMemoForm::~TShowMemoForm() {
  // A newer viewer takes over the pointer, so an older one must not clear it when destroyed.
  if (ShowMemoForm == this) ShowMemoForm = nullptr;
}

// Runs at the end of the constructor, as it uses the picture, title and button. The scheme is read
// once here; both entries must be set, since calling an empty std::function throws.
void TShowMemoForm::FormCreate() {
  TFormProceda::TipoVideo(this);
  ImRelatorio->setPixmap(Vizinhos().DegradeePadrao());
  QPalette p = LbExibeRelatorio->palette();
  p.setColor(QPalette::WindowText, Vizinhos().CorLetraDegradee());
  LbExibeRelatorio->setPalette(p);
  BtSaida->Normal();
}

bool TShowMemoForm::Preencher(const std::optional<QString>& texto, const QString& arquivo, const QString& alinhamento,
                              const QString& titulo) {
  LbExibeRelatorio->setText(titulo);
  setWindowTitle(titulo);
  resize(PnMemo->size());

  // An empty text still counts as given: the viewer opens blank and arquivo is not read.
  if (texto) {
    Memo->setPlainText(*texto);
  } else {
    const QString caminho =
        (FormProceda ? FormProceda->PastaPrograma() : QString()) + QStringLiteral("/txt/") + arquivo;
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
      MostrarMensagem(QStringLiteral("Não foi possível abrir o arquivo ") + caminho + QStringLiteral(" !!!"),
                      QStringLiteral("Erro"), QStringLiteral("ERRO"));
      return false;
    }
    QString conteudo = QString::fromLatin1(f.readAll());
    conteudo.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    Memo->setPlainText(conteudo);
  }

  // Applied after the text is set, as the blocks to align must exist. Only an exact "C" centres;
  // "c" or an empty code aligns left.
  QTextCursor c(Memo->document());
  c.select(QTextCursor::Document);
  QTextBlockFormat formato;
  formato.setAlignment(alinhamento == QLatin1String("C") ? Qt::AlignHCenter : Qt::AlignLeft);
  c.mergeBlockFormat(formato);
  Memo->moveCursor(QTextCursor::Start);
  return true;
}

bool TShowMemoForm::ExecutarShowMemo(const std::optional<QString>& texto, const QString& arquivo,
                                     const QString& alinhamento, const QString& titulo) {
  if (!Preencher(texto, arquivo, alinhamento, titulo)) {
    close();
    return false;
  }
  // Blocks until the window is closed; the true that follows means it was shown, not what the user
  // chose.
  exec();
  return true;
}

void TShowMemoForm::BtSaidaClick() { close(); }

void TShowMemoForm::BotaoMove(QWidget* sobMouse) { MoverSobreBotoes({BtSaida}, sobMouse); }

void TShowMemoForm::ResetarBotao() { BtSaida->Normal(); }

// True makes eventFilter stop the event, so Esc isn't handled a second time by the memo or the
// dialog; other keys still reach the memo.
bool TShowMemoForm::MemoKeyPress(int tecla) {
  if (tecla != Qt::Key_Escape) return false;
  close();
  return true;
}

void TShowMemoForm::MemoEnter() {
  QPalette p = Memo->palette();
  p.setColor(QPalette::Base, CorDoValor(0x80FFFF));
  Memo->setPalette(p);
}

// Base comes from the application's palette, not from a copy saved in MemoEnter, so repeated focus
// changes can't leave the tint behind.
void TShowMemoForm::MemoExit() {
  QPalette p = Memo->palette();
  p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
  Memo->setPalette(p);
}

bool TShowMemoForm::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == Memo) {
    if (evento->type() == QEvent::KeyPress && MemoKeyPress(static_cast<QKeyEvent*>(evento)->key())) return true;
    if (evento->type() == QEvent::FocusIn) MemoEnter();
    if (evento->type() == QEvent::FocusOut) MemoExit();
  } else if (evento->type() == QEvent::MouseMove || evento->type() == QEvent::Enter) {
    BotaoMove(qobject_cast<QWidget*>(objeto));
  }
  return QDialog::eventFilter(objeto, evento);
}

void TFormProceda::MostrarMemo(QWidget* memo, const QString& arquivo, const QString& alinhamento,
                               const QString& titulo) {
  std::optional<QString> texto;
  // QPlainTextEdit and QTextEdit are unrelated classes, so at most one cast succeeds. With a null
  // memo or another kind of widget texto stays unset and Preencher reads arquivo instead.
  if (auto* m = qobject_cast<QPlainTextEdit*>(memo)) texto = m->toPlainText();
  if (auto* m = qobject_cast<QTextEdit*>(memo)) texto = m->toPlainText();
  TShowMemoForm janela;
  janela.ExecutarShowMemo(texto, arquivo, alinhamento, titulo);
}
