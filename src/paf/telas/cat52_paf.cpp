/*
 * Takes a period and a path, checks the dates and hands the three texts to GrImpFiscal, then logs
 * and closes. The constructor builds and connects the widgets; executar() has to follow it,
 * because the end date's visibility, the final size and the position are settled there just before
 * MostrarModal runs. The calendar labels work as buttons through the event filter, which also
 * watches the edits. Keys that reach the dialog go first to TeclaFormularioPaf, and to QDialog
 * when it declines them.
 */
#include "paf/telas/cat52_paf.h"

#include <QDate>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "paf/arquivo_paf.h"
#include "paf/regras/leituras_ecf.h"
#include "paf/telas/janela_paf.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_validacao.h"
#include "shared/teclas_adiante.h"
#include "shared/variaveis.h"

TCaixaGeralNotaPaulistaCat52::TCaixaGeralNotaPaulistaCat52(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("TCaixaGeralNotaPaulistaCat52"));
  setWindowTitle(QStringLiteral("Cat 52"));
  PnCat52 = new QFrame(this);
  PnCat52->setObjectName(QStringLiteral("PnCat52"));
  ImTitulo = new QLabel(PnCat52);
  ImTitulo->setObjectName(QStringLiteral("ImTitulo"));
  ImTitulo->setScaledContents(true);
  auto* grade = new QGridLayout(PnCat52);
  grade->setContentsMargins(16, 10, 16, 16);
  LbSelecao = new QLabel(QStringLiteral("  CAT-52 - Nota Fiscal Paulista"), PnCat52);
  LbSelecao->setObjectName(QStringLiteral("LbSelecao"));
  QFont titulo = LbSelecao->font();
  titulo.setBold(true);
  titulo.setPointSize(titulo.pointSize() + 4);
  LbSelecao->setFont(titulo);
  const bool posto = Variaveis && Variaveis->SistemaAtivo == QLatin1String("Lume Negro");
  LbSelecao->setStyleSheet(posto ? QStringLiteral("color: black;") : QStringLiteral("color: white;"));
  grade->addWidget(LbSelecao, 0, 0, 1, 4);

  const QString pasta = FormProceda ? FormProceda->PastaPrograma() : QString();
  // Returns the date edit and stores its calendar label in the member passed by reference. The
  // mask keeps the slashes, so an untouched edit reads as "//" and not as an empty text.
  const auto data = [this, &pasta](const QString& nome, const QString& nomeImagem, QLabel*& imagem) {
    auto* e = new QLineEdit(PnCat52);
    e->setObjectName(nome);
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setMinimumWidth(120);
    imagem = new QLabel(PnCat52);
    imagem->setObjectName(nomeImagem);
    imagem->setToolTip(QStringLiteral("Calendário"));
    imagem->setPixmap(QPixmap(pasta + QStringLiteral("/bmp/data.bmp")));
    imagem->setMinimumSize(20, 20);
    imagem->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so the mouse press is caught in eventFilter.
    imagem->installEventFilter(this);
    return e;
  };
  edtDataInicio = data(QStringLiteral("edtDataInicio"), QStringLiteral("ImDataInicial"), ImDataInicial);
  edtDataFinal = data(QStringLiteral("edtDataFinal"), QStringLiteral("ImDataFinal"), ImDataFinal);
  auto* lbInicio = new QLabel(QStringLiteral("Data Incial"), PnCat52);
  LbFimCat = new QLabel(QStringLiteral("Data Final"), PnCat52);
  LbFimCat->setObjectName(QStringLiteral("LbFimCat"));
  grade->addWidget(lbInicio, 1, 0);
  grade->addWidget(LbFimCat, 1, 2);
  grade->addWidget(edtDataInicio, 2, 0);
  grade->addWidget(ImDataInicial, 2, 1);
  grade->addWidget(edtDataFinal, 2, 2);
  grade->addWidget(ImDataFinal, 2, 3);
  grade->addWidget(new QLabel(QStringLiteral("Caminho"), PnCat52), 3, 0, 1, 4);
  edtPathCat52 = new QLineEdit(PnCat52);
  edtPathCat52->setObjectName(QStringLiteral("edtPathCat52"));
  edtPathCat52->setMinimumWidth(320);
  // setText moves the cursor to the end, so its position is put back for typing in the middle of
  // the path. It doesn't emit textEdited, so the handler doesn't call itself.
  connect(edtPathCat52, &QLineEdit::textEdited, this, [this](const QString& t) {
    if (t != t.toUpper()) {
      const int c = edtPathCat52->cursorPosition();
      edtPathCat52->setText(t.toUpper());
      edtPathCat52->setCursorPosition(c);
    }
  });
  grade->addWidget(edtPathCat52, 4, 0, 1, 4);
  for (QLineEdit* e : {edtDataInicio, edtDataFinal, edtPathCat52}) {
    e->setStyleSheet(QStringLiteral("QLineEdit:focus { background: rgb(255,255,128); }"));
    e->installEventFilter(this);
  }
  BtSiga = new QPushButton(QIcon(pasta + QStringLiteral("/bmp/siga.bmp")), QStringLiteral("Siga"), PnCat52);
  BtSiga->setObjectName(QStringLiteral("BtSiga"));
  BtSair = new QPushButton(QIcon(pasta + QStringLiteral("/bmp/saida.bmp")), QStringLiteral("Sair"), PnCat52);
  BtSair->setObjectName(QStringLiteral("BtSair"));
  for (QPushButton* b : {BtSiga, BtSair}) b->setAutoDefault(false);
  grade->addWidget(BtSiga, 5, 2);
  grade->addWidget(BtSair, 5, 3);
  connect(BtSiga, &QPushButton::clicked, this, [this] { BtSigaClick(); });
  connect(BtSair, &QPushButton::clicked, this, [this] { BtSairClick(); });
  if (Variaveis) ImTitulo->setPixmap(Variaveis->DegradeePadrao);
  if (ImTitulo->pixmap().isNull()) PnCat52->setStyleSheet(QStringLiteral("QFrame#PnCat52 { background: #575757; }"));
  TFormProceda::TipoVideo(this);
  MostrarModal = [this] { return exec(); };
}

int TCaixaGeralNotaPaulistaCat52::executar() {
  const bool semFim = ModeloSwedaLeituraPaf(IdentidadeEcf().ImpressoraFiscal, true);
  LbFimCat->setVisible(!semFim);
  edtDataFinal->setVisible(!semFim);
  ImDataFinal->setVisible(!semFim);
  // Comes after the visibility calls, so that the frame shrinks when the end date is hidden.
  PnCat52->adjustSize();
  setFixedSize(PnCat52->size());
  PnCat52->move(0, 0);
  // The background label is in no layout: it is stretched by hand to the frame's final size and
  // lowered behind the other widgets.
  ImTitulo->setGeometry(PnCat52->rect());
  ImTitulo->lower();
  if (const QScreen* tela = QGuiApplication::primaryScreen()) {
    const QRect area = tela->geometry();
    move((area.width() - width()) / 2, (area.height() - height()) / 2);
  }
  edtDataInicio->setFocus();
  return MostrarModal();
}

void TCaixaGeralNotaPaulistaCat52::BtSigaClick() {
  QDate inicio, fim;
  if (!LerDataPaf(edtDataInicio, QStringLiteral("a data Início do Cat-52"), inicio)) return;
  // The end date is optional: the first two characters of an empty "//" give 0 and the check is
  // skipped, while "05/03/2024" gives 5 and must be a readable date.
  if (edtDataFinal->text().left(2).trimmed().toInt() > 0 &&
      !LerDataPaf(edtDataFinal, QStringLiteral("a data Fim do Cat-52"), fim))
    return;
  // Today is the date the hub displays. When it can't be read, hoje is invalid and sorts before
  // valid dates, so the test below then refuses the start date.
  const QDate hoje = FormProceda ? QDate::fromString(FormProceda->DataDisplay.Text, QStringLiteral("dd/MM/yyyy")) : QDate();
  // With 10/05/2024 displayed, a start of 09/05/2024 passes and 10/05/2024 is refused. executar()
  // asks the same function with a second argument, so the two tests need not cover the same
  // models.
  if (ModeloSwedaLeituraPaf(IdentidadeEcf().ImpressoraFiscal) && !(inicio < hoje)) {
    AvisarPaf(AtalhosHub::apelido() + QStringLiteral(", a data início não pode ser >= a data de hoje !!!"));
    edtDataInicio->setFocus();
    return;
  }
  // The texts go as typed, not as the parsed dates; an end date left empty goes as "//".
  if (GrImpFiscal) GrImpFiscal->RelatorioCAT52(edtPathCat52->text(), edtDataInicio->text(), edtDataFinal->text());
  if (FormProceda) FormProceda->RegistraLog(QStringLiteral("Fiscal"), QStringLiteral("Cat52"));
  close();
}

void TCaixaGeralNotaPaulistaCat52::calendario(QLineEdit* edit, QLabel* imagem) {
  QDate d;
  RotinasValidacao::LeData(edit->text(), &d);
  // The label's corner is mapped from the frame to the dialog's coordinates; the call below takes
  // y before x.
  const QPoint p = imagem->mapTo(this, QPoint(0, 0));
  AbrirCalendario(edit, &d, p.y(), p.x());
}

void TCaixaGeralNotaPaulistaCat52::ImDataInicialClick() { calendario(edtDataInicio, ImDataInicial); }
void TCaixaGeralNotaPaulistaCat52::ImDataFinalClick() { calendario(edtDataFinal, ImDataFinal); }

// Acts on the event and then passes it on, so the edits still get their keys and focus. Keys typed
// in an edit are noticed here because keyPressEvent sees just those the edit ignores.
bool TCaixaGeralNotaPaulistaCat52::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::MouseButtonPress) {
    if (objeto == ImDataInicial) ImDataInicialClick();
    if (objeto == ImDataFinal) ImDataFinalClick();
  }
  if (evento->type() == QEvent::KeyPress) ReiniciarTempoFilme();
  if (evento->type() == QEvent::FocusIn)
    if (auto* e = qobject_cast<QLineEdit*>(objeto)) SelecionarAoAssentar(e);
  return QDialog::eventFilter(objeto, evento);
}

void TCaixaGeralNotaPaulistaCat52::keyPressEvent(QKeyEvent* evento) {
  if (!TeclaFormularioPaf(*this, evento)) QDialog::keyPressEvent(evento);
}

bool EntradaCat52Paf(const QStringList&) {
  TCaixaGeralNotaPaulistaCat52 f;
  // Blocks until the modal show ends, which the dialog on the stack relies on; the entry answers
  // true whatever the operator did.
  f.executar();
  return true;
}
