/*
 * Supplies the panels for choosing a printer and for saving to a file, plus helpers for toolbar
 * buttons and page range fields. Both panels start hidden and are centred over their parent when
 * opened. They only collect choices: their print, save and cancel buttons are not connected here,
 * so acting on them is up to the owner. Both page ranges are reset by PrepararFaixaPaginas, and
 * typing in a range field selects the range option. In the save panel, folder and mask changes
 * both end in listar, which refills the two lists.
 */
#include "printing/telas/paineis_previa.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/impressora_desenho.h"

namespace {

const QColor kCorCampoAtivo(255, 255, 128);
const QColor kCorCampoDesabilitado(192, 192, 192);

// Event filter that highlights a line edit while it has the focus; other kinds of object pass
// through untouched.
class TCorAoEntrar : public QObject {
public:
  using QObject::QObject;
  bool eventFilter(QObject* alvo, QEvent* evento) override {
    auto* campo = qobject_cast<QLineEdit*>(alvo);
    if (campo && (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut)) {
      QPalette p = campo->palette();
      // On leaving, the colour comes from the application's default palette, not from what the
      // field had before, so a custom background does not survive a focus change.
      p.setColor(QPalette::Base, evento->type() == QEvent::FocusIn ? kCorCampoAtivo : QPalette().color(QPalette::Base));
      campo->setPalette(p);
    }
    // Returning false lets the field handle the event as well; true would swallow it and the field
    // would miss its own focus handling.
    return false;
  }
};

// Sets colour and enabled state together so that they agree. setColor without a colour group
// covers all groups, so the grey also shows once the field is disabled.
void colorirCampo(QLineEdit* campo, bool habilitado) {
  QPalette p = campo->palette();
  p.setColor(QPalette::Base, habilitado ? QPalette().color(QPalette::Base) : kCorCampoDesabilitado);
  campo->setPalette(p);
  campo->setEnabled(habilitado);
}

// Common frame set-up; returns the panel it was given. The explicit hide keeps the panel from
// appearing along with its parent, and the filled background stops the widgets beneath from
// showing through.
QFrame* molduraPainel(QFrame* painel, QSize tamanho) {
  painel->setFrameShape(QFrame::Box);
  painel->setLineWidth(2);
  painel->setAutoFillBackground(true);
  painel->resize(tamanho);
  painel->hide();
  return painel;
}

}  // namespace

// The bar must already have a layout, as the button is added to it without a check. The button
// belongs to the bar and takes no focus, so a click leaves the keyboard where it was.
QToolButton* BotaoBarraPrevia(QWidget* barra, const char* nome, const QString& texto, const QString& dica) {
  auto* b = new QToolButton(barra);
  b->setObjectName(QString::fromLatin1(nome));
  b->setText(texto);
  b->setToolTip(dica);
  b->setFocusPolicy(Qt::NoFocus);
  // The size hint is read after the text is set, so long captions widen the button: a hint of 70
  // gives 70, a hint of 30 gives 44.
  b->setMinimumSize(std::max(44, b->sizeHint().width()), 40);
  barra->layout()->addWidget(b);
  return b;
}

// The filter is a child of the field and is deleted with it.
void ColorirAoEntrar(QLineEdit* campo) { campo->installEventFilter(new TCorAoEntrar(campo)); }

// Resets the range for a document whose last page is ultima, undoing what an earlier document
// left. With 5 pages the option reads "Todas as 5 páginas" and the fields hold 1 and 5. With 1 or
// 0 pages the range option and both fields are disabled and the fields hold 1 and 1.
void PrepararFaixaPaginas(QRadioButton* todas, QRadioButton* faixa, QLineEdit* inicio, QLineEdit* fim, int ultima) {
  todas->setChecked(true);
  faixa->setEnabled(true);
  inicio->setText(QStringLiteral("1"));
  fim->setText(QStringLiteral("1"));
  colorirCampo(inicio, true);
  colorirCampo(fim, true);
  if (ultima < 2) {
    todas->setText(QStringLiteral("Só tem uma Página"));
    faixa->setEnabled(false);
    colorirCampo(inicio, false);
    colorirCampo(fim, false);
  } else {
    todas->setText(QStringLiteral("Todas as ") + QString::number(ultima) + QStringLiteral(" páginas"));
    fim->setText(QString::number(ultima));
  }
  todas->setChecked(true);
}

TPainelImpressao::TPainelImpressao(const QString& titulo, const QString& botaoImprimir, QWidget* parent)
    : QFrame(parent) {
  setObjectName(QStringLiteral("EscolherImpressora"));
  molduraPainel(this, QSize(402, 218));
  auto* corpo = new QVBoxLayout(this);
  Titulo = new QLabel(titulo, this);
  QFont negrito = Titulo->font();
  negrito.setBold(true);
  Titulo->setFont(negrito);
  corpo->addWidget(Titulo);
  GrupoImpressora = new QGroupBox(QStringLiteral(" Impressora Padrão "), this);
  auto* linhaImpressora = new QHBoxLayout(GrupoImpressora);
  LbNome = new QLabel(QStringLiteral("Nome"), GrupoImpressora);
  linhaImpressora->addWidget(LbNome);
  NomeImpressora = new QComboBox(GrupoImpressora);
  NomeImpressora->setObjectName(QStringLiteral("NomeImpressora"));
  linhaImpressora->addWidget(NomeImpressora, 1);
  corpo->addWidget(GrupoImpressora);
  auto* grupoFaixa = new QGroupBox(QStringLiteral(" Faixa de Impressão "), this);
  auto* faixa = new QGridLayout(grupoFaixa);
  // The two options exclude each other because they share the group box as parent.
  Todas = new QRadioButton(QStringLiteral("Todas"), grupoFaixa);
  Todas->setObjectName(QStringLiteral("Todas"));
  FaixaPagina = new QRadioButton(QStringLiteral("Página"), grupoFaixa);
  FaixaPagina->setObjectName(QStringLiteral("FaixaPagina"));
  PaginaInicio = new QLineEdit(QStringLiteral("1"), grupoFaixa);
  PaginaInicio->setObjectName(QStringLiteral("PaginaInicio"));
  PaginaFim = new QLineEdit(QStringLiteral("1"), grupoFaixa);
  PaginaFim->setObjectName(QStringLiteral("PaginaFim"));
  faixa->addWidget(Todas, 0, 0, 1, 4);
  faixa->addWidget(FaixaPagina, 1, 0);
  faixa->addWidget(PaginaInicio, 1, 1);
  faixa->addWidget(new QLabel(QStringLiteral("a"), grupoFaixa), 1, 2);
  faixa->addWidget(PaginaFim, 1, 3);
  corpo->addWidget(grupoFaixa);
  auto* botoes = new QHBoxLayout;
  SigaImpressao = new QPushButton(botaoImprimir, this);
  SigaImpressao->setObjectName(QStringLiteral("SigaImpressao"));
  CancelaImpressao = new QPushButton(QStringLiteral("Cancela ( Esc )"), this);
  CancelaImpressao->setObjectName(QStringLiteral("CancelaImpressao"));
  botoes->addWidget(SigaImpressao);
  botoes->addWidget(CancelaImpressao);
  corpo->addLayout(botoes);
  for (QLineEdit* campo : {PaginaInicio, PaginaFim}) {
    ColorirAoEntrar(campo);
    // textEdited fires only when the user types. The setText calls of PrepararFaixaPaginas do not
    // raise it, so a reset leaves "Todas" selected.
    connect(campo, &QLineEdit::textEdited, this, [this] { FaixaPagina->setChecked(true); });
  }
}

void TPainelImpressao::Abrir(int ultima) {
  NomeImpressora->clear();
  NomeImpressora->addItems(ImpressoraDesenho().Printers());
  int atual = 0;
  // The index is a position in the list from Printers(), so the names must stay in that order. If
  // no index can be read, the first printer stays selected.
  if (ImpressoraDesenho().LerIndice(atual)) NomeImpressora->setCurrentIndex(atual);
  PrepararFaixaPaginas(Todas, FaixaPagina, PaginaInicio, PaginaFim, ultima);
  // A parent 1000 wide and a panel 402 wide give a left edge of 299. Without a parent the panel
  // stays where it is.
  if (parentWidget()) move((parentWidget()->width() - width()) / 2, (parentWidget()->height() - height()) / 2);
  show();
  raise();
  NomeImpressora->setFocus();
}

TPainelGravar::TPainelGravar(bool comFaixa, QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("PnGravar"));
  molduraPainel(this, QSize(402, 300));
  auto* corpo = new QVBoxLayout(this);
  LbGravar = new QLabel(QStringLiteral(" Gravar Arquivo"), this);
  LbGravar->setObjectName(QStringLiteral("LbGravar"));
  QFont negrito = LbGravar->font();
  negrito.setBold(true);
  LbGravar->setFont(negrito);
  corpo->addWidget(LbGravar);
  PastaAtual = new QLabel(this);
  corpo->addWidget(PastaAtual);
  auto* listas = new QHBoxLayout;
  GravarDiretorio = new QListWidget(this);
  GravarDiretorio->setObjectName(QStringLiteral("GravarDiretorio"));
  GravarArquivos = new QListWidget(this);
  GravarArquivos->setObjectName(QStringLiteral("GravarArquivos"));
  listas->addWidget(GravarDiretorio);
  listas->addWidget(GravarArquivos);
  corpo->addLayout(listas, 1);
  auto* nome = new QHBoxLayout;
  nome->addWidget(new QLabel(QStringLiteral(" Nome Arquivo :"), this));
  FileName = new QLineEdit(this);
  FileName->setObjectName(QStringLiteral("FileName"));
  ColorirAoEntrar(FileName);
  nome->addWidget(FileName, 1);
  if (comFaixa) {
    Faixa = new QGroupBox(QStringLiteral(" Faixa de Gravação "), this);
    auto* faixa = new QVBoxLayout(Faixa);
    // The name row goes into the group box here or straight into the panel otherwise. Adding it to
    // the box's layout also moves its label and field under the box.
    faixa->addLayout(nome);
    auto* linha = new QHBoxLayout;
    GravarTodas = new QRadioButton(QStringLiteral("Todas"), Faixa);
    GravarTodas->setObjectName(QStringLiteral("GravarTodas"));
    FaixaGravar = new QRadioButton(QStringLiteral("Página"), Faixa);
    FaixaGravar->setObjectName(QStringLiteral("FaixaGravar"));
    GravarInicio = new QLineEdit(QStringLiteral("1"), Faixa);
    GravarInicio->setObjectName(QStringLiteral("GravarInicio"));
    GravarFim = new QLineEdit(QStringLiteral("1"), Faixa);
    GravarFim->setObjectName(QStringLiteral("GravarFim"));
    linha->addWidget(GravarTodas);
    linha->addWidget(FaixaGravar);
    linha->addWidget(GravarInicio);
    linha->addWidget(new QLabel(QStringLiteral("a"), Faixa));
    linha->addWidget(GravarFim);
    faixa->addLayout(linha);
    corpo->addWidget(Faixa);
    for (QLineEdit* campo : {GravarInicio, GravarFim}) {
      ColorirAoEntrar(campo);
      connect(campo, &QLineEdit::textEdited, this, [this] { FaixaGravar->setChecked(true); });
    }
  } else {
    corpo->addLayout(nome);
  }
  auto* botoes = new QHBoxLayout;
  BtGravar = new QPushButton(QStringLiteral("&Gravar"), this);
  BtGravar->setObjectName(QStringLiteral("BtGravar"));
  BtCancelar = new QPushButton(QStringLiteral("Cancela ( Esc )"), this);
  BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
  botoes->addWidget(BtGravar);
  botoes->addWidget(BtCancelar);
  corpo->addLayout(botoes);
  connect(GravarDiretorio, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // Opening ".." from /a/b passes "/a/b/..", which DefinirPasta resolves to /a. The call refills
    // the list and so deletes the item; do not use the item after it.
    DefinirPasta(QDir(m_pasta).absoluteFilePath(item->text()));
  });
  connect(GravarArquivos, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // The name is put in the field before the signal goes out, so a receiver can read it from
    // there.
    FileName->setText(item->text());
    if (!item->text().trimmed().isEmpty()) emit ArquivoEscolhido();
  });
  // Only the starting folder is set; both lists stay empty until DefinirPasta or DefinirMascara is
  // called.
  m_pasta = QDir::currentPath();
}

// Returns false for a folder that does not exist and leaves the current folder and lists as they
// were. The check has to come first because canonicalPath gives an empty string for a missing
// path.
bool TPainelGravar::DefinirPasta(const QString& pasta) {
  const QDir d(pasta);
  if (!d.exists()) return false;
  m_pasta = d.canonicalPath();
  listar();
  return true;
}

void TPainelGravar::DefinirMascara(const QString& mascara) {
  // "*.pdf;*.txt" becomes two filters, and a trailing semicolon adds none. An empty mask gives an
  // empty filter list, which shows all files.
  m_mascara = mascara.split(QLatin1Char(';'), Qt::SkipEmptyParts);
  listar();
}

void TPainelGravar::listar() {
  PastaAtual->setText(m_pasta);
  GravarDiretorio->clear();
  GravarArquivos->clear();
  const QDir d(m_pasta);
  // The parent entry is added by hand so that it stands first; the folder query leaves out "." and
  // "..".
  GravarDiretorio->addItem(QStringLiteral(".."));
  GravarDiretorio->addItems(d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name));
  GravarArquivos->addItems(d.entryList(m_mascara, QDir::Files, QDir::Name));
}

void TPainelGravar::PrepararFaixa(int ultima) {
  // A panel built without a page range has no such fields, so the call does nothing.
  if (Faixa) PrepararFaixaPaginas(GravarTodas, FaixaGravar, GravarInicio, GravarFim, ultima);
}

// Shows the panel with the folder, lists, range and file name it already holds, so the caller sets
// those up beforehand.
void TPainelGravar::Mostrar(const QString& titulo) {
  LbGravar->setText(titulo);
  if (parentWidget()) move((parentWidget()->width() - width()) / 2, (parentWidget()->height() - height()) / 2);
  show();
  raise();
  FileName->setFocus();
}
