/*
 * Holds two report preview windows. `TPreImprime` receives pages that are already laid out, copies
 * them one by one into its viewer and prints a range chosen in a panel. `TPreImprimeFast` lays out
 * a template itself, from the report titles, the template's own values and the data sets left in
 * two shared places, and can print the pages or write them as PDF, JPEG or a page for e-mail. Both
 * keep their finished pages in `m_paginas`, and every output reads from there, so nothing is laid
 * out again. They share the hub's printer fields, where `ImpressoraNova` differing from
 * `ImpressoraAtual` means that the default printer has to be switched.
 */
#include "printing/pre_imprime.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/impressora_desenho.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/regras/layout_relatorio.h"
#include "printing/regras/previa_regras.h"
#include "printing/regras/saida_relatorio.h"
#include "printing/telas/paineis_previa.h"
#include "printing/telas/visor_paginas.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

// These pointers turn null by themselves when their window is destroyed, so a test for null tells
// whether a window exists.
QPointer<TPreImprime> PreImprime;
QPointer<TPreImprimeFast> PreImprimeFast;
// The texts a template can ask for by name; `ValorUsuario` maps the names to them.
QString TituloPrincipal, TituloSecundario, TituloTerciario, Operador, VersaoSistema, LogoTipo;

namespace {

// In percent points: one step up from 100 gives 130.
constexpr int kPassoZoomPreImprime = 30;
// A scroll bar cuts a value to its maximum, so any page with a scroll range of up to 2000 lands
// exactly on its bottom.
constexpr int kRolagemBaixoPreImprime = 2000;


// The base folder of the template's files and of all exports; without the hub it is the current
// directory.
QString pastaProgramaPrevia() { return FormProceda ? FormProceda->PastaPrograma() : QDir::currentPath(); }

}  // namespace

// ---------------------------------------------------------------------------
// Pré Impressão

TPreImprime::TPreImprime(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("PreImprime"));
  // Closing frees the window, which empties `PreImprime` and makes `PreImpressaoQuickRep` build a
  // new one next time.
  setAttribute(Qt::WA_DeleteOnClose);
  setFocusPolicy(Qt::StrongFocus);
  if (FormProceda) FormProceda->DefaultImpressao.Text = QStringLiteral("SIM");
  auto* corpo = new QVBoxLayout(this);
  corpo->setContentsMargins(0, 0, 0, 0);
  PnImpressao = new QWidget(this);
  PnImpressao->setObjectName(QStringLiteral("PnImpressao"));
  auto* painel = new QVBoxLayout(PnImpressao);
  painel->setContentsMargins(0, 0, 0, 0);
  Icones = new QWidget(PnImpressao);
  Icones->setObjectName(QStringLiteral("Icones"));
  Icones->setMinimumHeight(53);
  auto* barra = new QHBoxLayout(Icones);
  barra->setContentsMargins(4, 2, 4, 2);
  Calcular = BotaoBarraPrevia(Icones, "Calcular", QStringLiteral("Calc."), QStringLiteral("Calculadora"));
  ImprimirPreImpressao =
      BotaoBarraPrevia(Icones, "ImprimirPreImpressao", QStringLiteral("Im&prima"), QStringLiteral("Enviar para Impressora"));
  ZoomMais = BotaoBarraPrevia(Icones, "ZoomMais", QStringLiteral("+"), QStringLiteral("Ampliar"));
  ZoomMenus = BotaoBarraPrevia(Icones, "ZoomMenus", QStringLiteral("-"), QStringLiteral("Reduzir"));
  Help = BotaoBarraPrevia(Icones, "Help", QStringLiteral("F1 Help"),
                     QStringLiteral("Click Botão Direito do Mouse em Cima da Dúvida"));
  Primeira = BotaoBarraPrevia(Icones, "Primeira", QStringLiteral("|<"), QStringLiteral("Primeira Página"));
  Anterior = BotaoBarraPrevia(Icones, "Anterior", QStringLiteral("Pg Up"), QStringLiteral("Página Anterior"));
  Proxima = BotaoBarraPrevia(Icones, "Proxima", QStringLiteral("Pg Dn"), QStringLiteral("Próxima Página"));
  Fim = BotaoBarraPrevia(Icones, "Fim", QStringLiteral(">|"), QStringLiteral("Última Página"));
  Cima = BotaoBarraPrevia(Icones, "Cima", QStringLiteral("Home"), QStringLiteral("Topo da Página"));
  Baixo = BotaoBarraPrevia(Icones, "Baixo", QStringLiteral("End"), QStringLiteral("Fim da Página"));
  Sair = BotaoBarraPrevia(Icones, "Sair", QStringLiteral("Esc"), QStringLiteral("Saída "));
  barra->addSpacing(12);
  auto* lbPagina = new QLabel(QStringLiteral("Página"), Icones);
  lbPagina->setObjectName(QStringLiteral("LbPagina"));
  PaginaAtual = new QLabel(QStringLiteral("1"), Icones);
  PaginaAtual->setObjectName(QStringLiteral("PaginaAtual"));
  auto* lbDe = new QLabel(QStringLiteral("de"), Icones);
  TotalPagina = new QLabel(QStringLiteral("1"), Icones);
  TotalPagina->setObjectName(QStringLiteral("TotalPagina"));
  for (QWidget* w : std::initializer_list<QWidget*>{lbPagina, PaginaAtual, lbDe, TotalPagina}) barra->addWidget(w);
  PnProgresso = new QWidget(Icones);
  PnProgresso->setObjectName(QStringLiteral("PnProgresso"));
  ProgressoPreview = new QProgressBar(PnProgresso);
  ProgressoPreview->setObjectName(QStringLiteral("ProgressoPreview"));
  auto* progresso = new QVBoxLayout(PnProgresso);
  progresso->addWidget(ProgressoPreview);
  barra->addWidget(PnProgresso);
  barra->addStretch(1);
  PnProgresso->hide();
  painel->addWidget(Icones);
  MyPrevForm = new TVisorPaginas(PnImpressao);
  MyPrevForm->setObjectName(QStringLiteral("MyPrevForm"));
  MyPrevForm->DefinirZoom(100);
  painel->addWidget(MyPrevForm, 1);
  auto* rodape = new QWidget(PnImpressao);
  rodape->setObjectName(QStringLiteral("PnRodape"));
  rodape->setFixedHeight(22);
  painel->addWidget(rodape);
  corpo->addWidget(PnImpressao);
  // Stays hidden until `Mostrar` has pages to present.
  PnImpressao->hide();
  // The panel is a child of the window but in no layout, so it lies over the preview and needs its
  // size set by hand.
  EscolherImpressora = new TPainelImpressao(QString(), QStringLiteral("OK ( Enter )"), this);
  EscolherImpressora->resize(407, 192);
  EscolherImpressora->Titulo->hide();
  EscolherImpressora->GrupoImpressora->setTitle(QStringLiteral(" Impressora "));
  EscolherImpressora->LbNome->setText(QStringLiteral("Nome:"));

  // The calculator needs both the hub and the hook that opens it; if either is absent the button
  // does nothing.
  connect(Calcular, &QToolButton::clicked, this, [] {
    if (FormProceda && Vizinhos().Calculadora) FormProceda->ChamaCalculadora(QString());
  });
  connect(ImprimirPreImpressao, &QToolButton::clicked, this, &TPreImprime::ImprimirPreImpressaoClick);
  connect(EscolherImpressora->SigaImpressao, &QPushButton::clicked, this, &TPreImprime::SigaImpressaoClick);
  connect(EscolherImpressora->CancelaImpressao, &QPushButton::clicked, this, &TPreImprime::CancelaImpressaoClick);
  connect(ZoomMais, &QToolButton::clicked, this, [this] { navegar(Qt::Key_Plus); });
  connect(ZoomMenus, &QToolButton::clicked, this, [this] { navegar(Qt::Key_Minus); });
  connect(Primeira, &QToolButton::clicked, this, [this] { MyPrevForm->IrPara(1); });
  connect(Anterior, &QToolButton::clicked, this, [this] { navegar(Qt::Key_PageUp); });
  connect(Proxima, &QToolButton::clicked, this, [this] { navegar(Qt::Key_PageDown); });
  // The last page is read back from the label, so `TotalPagina` must hold nothing but the number.
  connect(Fim, &QToolButton::clicked, this, [this] { MyPrevForm->IrPara(TotalPagina->text().toInt()); });
  connect(Cima, &QToolButton::clicked, this, [this] { navegar(Qt::Key_Home); });
  // Scrolls the bar directly instead of passing a key through `navegar` as the button for the top
  // does.
  connect(Baixo, &QToolButton::clicked, this,
          [this] { MyPrevForm->verticalScrollBar()->setValue(kRolagemBaixoPreImprime); });
  connect(Sair, &QToolButton::clicked, this, &QWidget::close);
  // The page label follows the viewer, whichever way the page was changed: button, key or
  // scrolling.
  connect(MyPrevForm, &TVisorPaginas::VisaoMudou, this,
          [this] { PaginaAtual->setText(QString::number(MyPrevForm->PaginaAtual())); });
  // Help on right click, by the pressed part's name.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  // The viewport, not the scroll area around it, gets the mouse events over a page. Qt keeps a
  // filter once per object, so installing it again after the loop does not make it run twice. The
  // loop reaches only children that exist by now; a widget created later needs its own filter.
  MyPrevForm->viewport()->installEventFilter(this);
  setMouseTracking(true);
}

// Only stores the two pointers. `relatorio` may be null; if set, it is told the page range at each
// print and must still exist then.
void TPreImprime::FormOrigem(QWidget* form, TRelatorio* relatorio) {
  Origem = form;
  Relatorio = relatorio;
}

// Shows the window first and then hands the pages over one at a time, updating the counter and the
// progress as it goes. With no pages the loop is skipped, so the division by the count never sees
// zero and both labels stay at 1.
void TPreImprime::Mostrar(const TPaginasRelatorio& paginas) {
  setWindowTitle(QStringLiteral("Pré Impressão"));
  if (const QScreen* tela = QGuiApplication::primaryScreen()) setGeometry(QRect(QPoint(0, 0), tela->size()));
  PnImpressao->show();
  PaginaAtual->setText(QStringLiteral("1"));
  TotalPagina->setText(QStringLiteral("1"));
  // The copy starts empty but takes over the first page number, so the pages keep the numbering of
  // the source.
  m_paginas = {};
  m_paginas.PrimeiraPagina = paginas.PrimeiraPagina;
  // Must be known before the loop, and taken from the source: `MyPrevFormPageAvailable` compares
  // each page with it while `m_paginas` is still growing.
  m_total = paginas.UltimaPagina();
  MyPrevForm->DefinirPaginas(&m_paginas);
  PnProgresso->hide();
  show();
  activateWindow();
  setFocus();
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  // The pages reach the viewer one by one, as a report that is still being
  // generated hands them over.
  for (int i = 0; i < paginas.Quantidade(); ++i) {
    m_paginas.Folhas.push_back(paginas.Folhas[size_t(i)]);
    MyPrevFormPageAvailable(m_paginas.UltimaPagina());
    // With three sheets the bar gets 33, 66 and 100.
    MyPrevFormProgressUpdate(100 * (i + 1) / paginas.Quantidade());
  }
  // Given again now that the set is complete; the first call only showed the empty set.
  MyPrevForm->DefinirPaginas(&m_paginas);
}

// The progress panel appears from page 2 on and goes with the last page, so a report with just
// page 1 never shows it. The order of the two tests matters: in a two-page report page 2 passes
// both, and the panel must end up hidden.
void TPreImprime::MyPrevFormPageAvailable(int pagina) {
  TotalPagina->setText(QString::number(pagina));
  if (pagina >= 2) PnProgresso->show();
  if (pagina == m_total) PnProgresso->hide();
}

void TPreImprime::MyPrevFormProgressUpdate(int percentual) {
  ProgressoPreview->setValue(percentual);
  // Nothing here changes the bar's range, so Qt's default maximum of 100 applies and the last
  // page's 100 hides the panel. A maximum of 1 would hide it at every update.
  if (percentual >= ProgressoPreview->maximum() || ProgressoPreview->maximum() == 1) PnProgresso->hide();
}

// Shared by the buttons and the keyboard. The zoom keys are handled here and the others go to the
// viewer; the result says whether the key was used, and `keyPressEvent` passes on those that were
// not.
bool TPreImprime::navegar(int tecla) {
  if (tecla == Qt::Key_Plus) {
    MyPrevForm->DefinirZoom(MyPrevForm->Zoom() + kPassoZoomPreImprime);
    return true;
  }
  if (tecla == Qt::Key_Minus) {
    MyPrevForm->DefinirZoom(MyPrevForm->Zoom() - kPassoZoomPreImprime);
    return true;
  }
  return MyPrevForm->Navegar(tecla, 1);
}

// What Enter and Escape do depends on the printer panel. While it is open, Enter prints and Escape
// closes only the panel; otherwise Escape closes the whole window. Any other key goes to `navegar`
// in both cases.
void TPreImprime::keyPressEvent(QKeyEvent* evento) {
  ReiniciarTempoFilme();
  const bool enter = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
  if (EscolherImpressora->isVisible()) {
    if (enter) return SigaImpressaoClick();
    if (evento->key() == Qt::Key_Escape) return CancelaImpressaoClick();
  } else if (evento->key() == Qt::Key_Escape) {
    close();
    return;
  }
  if (!navegar(evento->key())) QWidget::keyPressEvent(evento);
}

// Sees the events of the child widgets before they do.
bool TPreImprime::eventFilter(QObject* alvo, QEvent* evento) {
  if (evento->type() == QEvent::MouseMove) ReiniciarTempoFilme();
  if (evento->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton) {
    // Help is looked up by object name, and the name given to the viewer is on the scroll area,
    // not on its viewport, so the one stands in for the other.
    QObject* parte = alvo == MyPrevForm->viewport() ? MyPrevForm : alvo;
    if (FormProceda && Vizinhos().MontaHelp) FormProceda->ChamaAjuda(parte->objectName());
    // The right click ends here even when there is no help to call.
    return true;
  }
  if (evento->type() == QEvent::KeyPress) {
    auto* tecla = static_cast<QKeyEvent*>(evento);
    const int k = tecla->key();
    // Taken from whichever child has the focus, such as a page box of the printer panel, so that
    // these keys mean the same everywhere. Returning true keeps the event from also reaching the
    // child.
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape) {
      keyPressEvent(tecla);
      return true;
    }
  }
  return QWidget::eventFilter(alvo, evento);
}

// Opens the printer panel; the printing itself waits for `SigaImpressaoClick`. When the hub finds
// no printer the panel is not opened.
void TPreImprime::ImprimirPreImpressaoClick() {
  if (FormProceda && !FormProceda->ExisteImpressora()) return;
  int atual = 0;
  ImpressoraDesenho().LerIndice(atual);
  // Both fields start equal, so a later difference can only come from choosing another printer.
  // With printer 0 current and 2 chosen, the texts become "2" and "0" and the default is switched.
  if (FormProceda) FormProceda->ImpressoraAtual.Text = FormProceda->ImpressoraNova.Text = QString::number(atual);
  EscolherImpressora->Abrir(m_paginas.UltimaPagina());
}

// Checks the range, selects the printer, then prints. The order matters, since a wrong range must
// leave both the panel and the printer as they are.
void TPreImprime::SigaImpressaoClick() {
  TPainelImpressao& p = *EscolherImpressora;
  const int inicio = LerPaginaPrevia(p.PaginaInicio->text());
  const int fim = LerPaginaPrevia(p.PaginaFim->text());
  // A range such as 5 to 3 is refused; the panel stays open with the cursor in the first page box.
  if (!FaixaPaginasValida(inicio, fim)) {
    MostrarMensagem((FormProceda ? FormProceda->ApelidoUsuario.Text : QString()) +
                        QStringLiteral(", a página final da faixa não pode ser menor que a Inicial., por favor Verifique !!!"),
                    QStringLiteral("Erro"), QStringLiteral("OK"));
    p.PaginaInicio->setFocus();
    return;
  }
  p.hide();
  // The position in the list is used as the printer's index, so the list must keep the printers'
  // own order.
  const int escolhida = p.NomeImpressora->currentIndex();
  if (FormProceda) {
    FormProceda->ImpressoraNova.Text = QString::number(escolhida);
    if (FormProceda->ImpressoraNova.Text != FormProceda->ImpressoraAtual.Text) FormProceda->DefinirImpressoraPadrao();
  } else {
    // Without the hub there is no default to manage, and the drawing printer is set directly.
    ImpressoraDesenho().DefinirIndice(escolhida);
  }
  // The report is only told the range; the pages printed below are this window's own copy.
  if (Relatorio) {
    Relatorio->PaginaInicial = inicio;
    Relatorio->PaginaFinal = fim;
  }
  QString erro;
  if (!ImprimirPaginas(m_paginas, inicio, fim, &erro))
    MostrarMensagem(erro, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
  // The panel that had the focus is hidden, so the window takes it back to go on receiving the
  // keys.
  setFocus();
}

void TPreImprime::CancelaImpressaoClick() {
  EscolherImpressora->hide();
  setFocus();
}

void TPreImprime::closeEvent(QCloseEvent* evento) {
  // A printer chosen for this preview stops being the default.
  if (FormProceda && FormProceda->ImpressoraNova.Text != FormProceda->ImpressoraAtual.Text) {
    // The field is put back before the call, in the same order as in `SigaImpressaoClick`. With
    // "0" current and "2" chosen, it returns to "0" and the default is set once more.
    FormProceda->ImpressoraNova.Text = FormProceda->ImpressoraAtual.Text;
    FormProceda->DefinirImpressoraPadrao();
  }
  evento->accept();
}

// An open window is reused and its pages replaced; after a close the pointer is null and a new
// window is made. A null hub simply gives a window without parent.
void PreImpressaoQuickRep(const TPaginasRelatorio& paginas) {
  if (!PreImprime) PreImprime = new TPreImprime(FormProceda);
  PreImprime->Mostrar(paginas);
}

// ---------------------------------------------------------------------------
// Template preview

TPreImprimeFast::TPreImprimeFast(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowStaysOnTopHint), frxReport1(new TModeloRelatorio) {
  setObjectName(QStringLiteral("PreImprimeFast"));
  setWindowTitle(QStringLiteral("Talcor®"));
  auto* corpo = new QVBoxLayout(this);
  corpo->setContentsMargins(0, 0, 0, 0);
  auto* barra = new QWidget(this);
  barra->setObjectName(QStringLiteral("pnlTop"));
  barra->setMinimumHeight(53);
  auto* linha = new QHBoxLayout(barra);
  linha->setContentsMargins(4, 2, 4, 2);
  // "Imprimir" by the key of the other preview's "Imprima" (Alt+P).
  ImprimirPreImpressao =
      BotaoBarraPrevia(barra, "ImprimirPreImpressao", QStringLiteral("Im&primir"), QStringLiteral("Enviar para Impressora"));
  BtEmail = BotaoBarraPrevia(barra, "BtEmail", QStringLiteral("E-mail"), QStringLiteral("Enviar Email"));
  BtMsDos = BotaoBarraPrevia(barra, "BtMsDos", QStringLiteral("TXT"), QStringLiteral("Gravar em Formato Texto"));
  BtPdf = BotaoBarraPrevia(barra, "BtPdf", QStringLiteral("PDF"), QStringLiteral("Grava em formato PDF"));
  BtHtml = BotaoBarraPrevia(barra, "BtHtml", QStringLiteral("HTML"), QStringLiteral("Grava em formato web html"));
  jpg = BotaoBarraPrevia(barra, "jpg", QStringLiteral("Jpeg"), QStringLiteral("Grava em Formato Jpeg"));
  BtCalcular = BotaoBarraPrevia(barra, "BtCalcular", QStringLiteral("Calc."), QStringLiteral("Calculadora"));
  BtPrimeira = BotaoBarraPrevia(barra, "BtPrimeira", QStringLiteral("|<"), QStringLiteral("Primeira Página"));
  BtAnterior = BotaoBarraPrevia(barra, "BtAnterior", QStringLiteral("<"), QStringLiteral("Página Anterior"));
  BtProxima = BotaoBarraPrevia(barra, "BtProxima", QStringLiteral(">"), QStringLiteral("Próxima Página"));
  BtUltima = BotaoBarraPrevia(barra, "BtUltima", QStringLiteral(">|"), QStringLiteral("Última Página"));
  BtZoomMenus = BotaoBarraPrevia(barra, "BtZoomMenus", QStringLiteral("-"), QStringLiteral("Reduzir"));
  BtZoomMais = BotaoBarraPrevia(barra, "BtZoomMais", QStringLiteral("+"), QStringLiteral("Ampliar"));
  BtSair = BotaoBarraPrevia(barra, "BtSair", QStringLiteral("Sair"), QStringLiteral("Saída"));
  // Holds the zoom as a factor, not as a percentage: 1 is the viewer's 100.
  spZoom = new QLineEdit(QStringLiteral("1"), barra);
  spZoom->setObjectName(QStringLiteral("spZoom"));
  spZoom->setFixedWidth(60);
  QPalette p = spZoom->palette();
  p.setColor(QPalette::Base, Qt::yellow);
  spZoom->setPalette(p);
  linha->addSpacing(10);
  linha->addWidget(spZoom);
  linha->addWidget(new QLabel(QStringLiteral("%"), barra));
  linha->addStretch(1);
  corpo->addWidget(barra);
  frxPreview1 = new TVisorPaginas(this);
  frxPreview1->setObjectName(QStringLiteral("frxPreview1"));
  corpo->addWidget(frxPreview1, 1);
  PnGravar = new TPainelGravar(false, this);
  // This window filters only the zoom box, for its arrow keys and for the moment it loses the
  // focus.
  spZoom->installEventFilter(this);

  connect(ImprimirPreImpressao, &QToolButton::clicked, this, &TPreImprimeFast::ImprimirPreImpressaoClick);
  connect(BtPdf, &QToolButton::clicked, this, &TPreImprimeFast::BtPdfClick);
  connect(PnGravar->BtGravar, &QPushButton::clicked, this, &TPreImprimeFast::BtGravarClick);
  connect(PnGravar->BtCancelar, &QPushButton::clicked, PnGravar, &QWidget::hide);
  // Unlike the PDF button, this one writes at once, without asking for a name.
  connect(jpg, &QToolButton::clicked, this, &TPreImprimeFast::Gravar);
  connect(BtEmail, &QToolButton::clicked, this, &TPreImprimeFast::BtEmailClick);
  connect(BtPrimeira, &QToolButton::clicked, this, [this] { frxPreview1->IrPara(1); });
  connect(BtAnterior, &QToolButton::clicked, this, [this] { frxPreview1->IrPara(frxPreview1->PaginaAtual() - 1); });
  connect(BtProxima, &QToolButton::clicked, this, [this] { frxPreview1->IrPara(frxPreview1->PaginaAtual() + 1); });
  connect(BtUltima, &QToolButton::clicked, this, [this] { frxPreview1->IrPara(frxPreview1->UltimaPagina()); });
  connect(BtZoomMais, &QToolButton::clicked, this, [this] { DefinirFator(ZoomModeloMais(m_fator)); });
  connect(BtZoomMenus, &QToolButton::clicked, this, [this] { DefinirFator(ZoomModeloMenos(m_fator)); });
  connect(BtSair, &QToolButton::clicked, this, &QDialog::close);
}

// The template object has no parent that would free it, so the window does it here.
TPreImprimeFast::~TPreImprimeFast() { delete frxReport1; }

// Gives the current text of one of the report titles, read at the time of the call. Names are
// compared with case, so the version answers only to "versaosistema" in lower case; an unknown
// name gives an empty text. A new name must also go into the list in `FormShow`, or the template
// never receives it.
QString TPreImprimeFast::ValorUsuario(const QString& conjunto) {
  const struct {
    const char* nome;
    const QString* valor;
  } conjuntos[] = {{"TituloPrincipal", &TituloPrincipal}, {"TituloSecundario", &TituloSecundario},
                   {"TituloTerciario", &TituloTerciario}, {"Operador", &Operador},
                   {"versaosistema", &VersaoSistema},     {"LogoTipo", &LogoTipo}};
  for (const auto& c : conjuntos)
    if (conjunto == QLatin1String(c.nome)) return *c.valor;
  return {};
}

// Every zoom change passes through here, which keeps `m_fator`, the viewer and the box in step.
void TPreImprimeFast::DefinirFator(double fator) {
  m_fator = fator;
  // Rounded because a product can fall just below the whole number: 1.15 * 100 is slightly under
  // 115 and would be cut to 114. The lower limit of 1 covers factors such as 0.001, which round to
  // 0.
  frxPreview1->DefinirZoom(std::max(1, int(std::lround(fator * 100))));
  spZoom->setText(QString::number(fator));
}

// The up and down arrows step the zoom and are kept from the box. A typed factor is applied when
// the box loses the focus, and that event still goes on to the box, which needs it.
bool TPreImprimeFast::eventFilter(QObject* alvo, QEvent* evento) {
  if (alvo == spZoom && evento->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(evento)->key();
    if (k == Qt::Key_Up) return DefinirFator(ZoomModeloMais(m_fator)), true;
    if (k == Qt::Key_Down) return DefinirFator(ZoomModeloMenos(m_fator)), true;
  }
  if (alvo == spZoom && evento->type() == QEvent::FocusOut) DefinirFator(LerZoomModelo(spZoom->text()));
  return QDialog::eventFilter(alvo, evento);
}

// The main data set of the next template, set by assigning to the returned reference. It starts
// null and nothing here frees it, so it must point to living data when `FormShow` runs.
TDadosRelatorio*& ConjuntoModeloRelatorio() {
  static TDadosRelatorio* conjunto = nullptr;
  return conjunto;
}

// Further data sets, by name, for the same layout. Entries stay until someone removes them, and
// the same rule on their lifetime applies.
QMap<QString, TDadosRelatorio*>& ConjuntosModeloRelatorio() {
  static QMap<QString, TDadosRelatorio*> conjuntos;
  return conjuntos;
}

// Lays the template out and shows its first page. It must run again after the template or its data
// change, as the pages are not refreshed by themselves.
void TPreImprimeFast::FormShow() {
  raise();
  QMap<QString, QString> valores;
  for (const char* c : {"TituloPrincipal", "TituloSecundario", "TituloTerciario", "Operador", "versaosistema", "LogoTipo"})
    valores.insert(QString::fromLatin1(c), ValorUsuario(QString::fromLatin1(c)));
  // The template's own values only fill the gaps: one called "Operador" is ignored, even when the
  // global text is empty.
  for (auto it = frxReport1->Valores.cbegin(); it != frxReport1->Valores.cend(); ++it)
    if (!valores.contains(it.key())) valores.insert(it.key(), it.value());
  // Only layout errors are turned into a page; any other exception leaves the method, and the
  // previous pages stay in place.
  try {
    TLayoutRelatorio layout = LerLayoutRelatorio(QString::fromUtf8(frxReport1->Conteudo));
    layout.Pasta = pastaProgramaPrevia();
    // From here on the window works with finished pages and no longer needs the data sets.
    m_paginas = PrepararLayout(layout, ConjuntoModeloRelatorio(), valores, ConjuntosModeloRelatorio());
  } catch (const ErroLayoutRelatorio& e) {
    // A template that cannot be read shows why, on a page of its own.
    TLayoutRelatorio aviso;
    TBandaRelatorio banda;
    banda.Tipo = TipoBandaRelatorio::Detalhe;
    TCampoRelatorio texto;
    texto.Tipo = TipoCampoRelatorio::Memo;
    texto.Width = 700;
    texto.Texto = QFileInfo(frxReport1->Arquivo).fileName() + QStringLiteral(": ") + QString::fromUtf8(e.what());
    banda.Campos.push_back(texto);
    aviso.Bandas.push_back(banda);
    // The notice has fixed text only, so it is laid out without data or values.
    m_paginas = PrepararLayout(aviso, nullptr, {});
  }
  frxPreview1->DefinirPaginas(&m_paginas);
  // Each showing starts at 100 percent, whatever zoom was used before.
  DefinirFator(1);
}

// The pages are prepared before the modal loop starts, so the window opens with its content.
int TPreImprimeFast::ShowModal() {
  setWindowState(windowState() | Qt::WindowMaximized);
  FormShow();
  return ExecutarModal(*this);
}

// Prints all pages without asking for a printer or a range. The index is reset with -1 before it
// is read, so a printer selected earlier through it is not simply read back.
void TPreImprimeFast::ImprimirPreImpressaoClick() {
  int atual = 0;
  ImpressoraDesenho().DefinirIndice(-1);
  ImpressoraDesenho().LerIndice(atual);
  if (FormProceda) {
    FormProceda->ImpressoraNova.Text = QString::number(atual);
    if (FormProceda->ImpressoraNova.Text != FormProceda->ImpressoraAtual.Text) FormProceda->DefinirImpressoraPadrao();
  }
  QString erro;
  if (!ImprimirPaginas(m_paginas, m_paginas.PrimeiraPagina, m_paginas.UltimaPagina(), &erro))
    MostrarMensagem(erro, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
  // Runs after a failed print too.
  if (FormProceda) FormProceda->PrepararImpressoras();
}

// Only prepares the save panel; the file is written by `BtGravarClick`. That method looks for
// "PDF" in the panel's label, so the caption given here has to keep the word.
void TPreImprimeFast::BtPdfClick() {
  PnGravar->FileName->clear();
  PnGravar->DefinirMascara(QStringLiteral("*.pdf"));
  PnGravar->DefinirPasta(pastaProgramaPrevia() + QStringLiteral("/pdf"));
  PnGravar->Mostrar(QStringLiteral("Defina o Nome e Local de Gravação do Arquivo ") + BtPdf->text());
}

// An empty name, or one of blanks only, leaves the panel open with the cursor in the box.
void TPreImprimeFast::BtGravarClick() {
  const QString apelido = FormProceda ? FormProceda->ApelidoUsuario.Text : QString();
  if (PnGravar->FileName->text().trimmed().isEmpty()) {
    MostrarMensagem(apelido + QStringLiteral(", Define o Nome do Arquivos que será Gravado !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
    PnGravar->FileName->setFocus();
    return;
  }
  PnGravar->hide();
  if (!PnGravar->LbGravar->text().toUpper().contains(QLatin1String("PDF"))) return;
  // Joins the name to the panel's folder; Qt returns a name that is already a full path unchanged.
  const QString arquivo =
      QDir(PnGravar->Pasta()).absoluteFilePath(NomeComExtensao(PnGravar->FileName->text(), QStringLiteral("pdf")));
  QString erro;
  if (!ExportarPdf(m_paginas, m_paginas.PrimeiraPagina, m_paginas.UltimaPagina(), arquivo, &erro))
    MostrarMensagem(apelido + QStringLiteral(", não foi possível gravar o arquivo ") + arquivo + QStringLiteral(": ") + erro,
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"));
  frxPreview1->viewport()->update();
}

// The files are named after the template, in lower case and without its last extension: a template
// "Nota.Venda.xml" gives "nota.venda" as the base.
void TPreImprimeFast::Gravar() {
  const QString pasta = pastaProgramaPrevia() + QStringLiteral("/jpg");
  // Creates the folder with its parents, and does nothing if it is already there.
  QDir().mkpath(pasta);
  const QString base = pasta + QLatin1Char('/') + QFileInfo(frxReport1->Arquivo).completeBaseName().toLower();
  QString erro;
  if (!ExportarJpeg(m_paginas, base, &erro))
    MostrarMensagem(erro, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
}

// Writes the pages as PDF and as HTML, adjusts the HTML line by line into the final page and hands
// that page's path to the mail module. The raw HTML is an intermediate file and is deleted on the
// way.
void TPreImprimeFast::BtEmailClick() {
  const QString pasta = pastaProgramaPrevia();
  // Removing both files first keeps a failed export from leaving the page of an earlier report
  // behind.
  QFile::remove(pasta + QStringLiteral("/webrelt.htm"));
  QFile::remove(pasta + QStringLiteral("/webrel.htm"));
  QString erro;
  const int de = m_paginas.PrimeiraPagina, ate = m_paginas.UltimaPagina();
  QStringList nomes;
  // If the PDF fails the HTML is not tried, so `erro` tells of the step that failed. The export
  // also fills `nomes`, which the line adjustment below needs.
  if (!ExportarPdf(m_paginas, de, ate, pasta + QStringLiteral("/pdfrel.pdf"), &erro) ||
      !ExportarHtml(m_paginas, de, ate, pasta + QStringLiteral("/webrelt.htm"), &nomes, &erro)) {
    MostrarMensagem(erro, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return;
  }
  // `readLine` keeps the line end, so the lines can be joined again without adding any.
  QFile t(pasta + QStringLiteral("/webrelt.htm"));
  QByteArray html;
  if (t.open(QIODevice::ReadOnly))
    while (!t.atEnd()) html += AjustarLinhaHtml(QString::fromUtf8(t.readLine()), nomes).toUtf8();
  t.close();
  t.remove();
  if (!GravarArquivoRelatorio(pasta + QStringLiteral("/webrel.htm"), html, &erro)) {
    MostrarMensagem(erro, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return;
  }
  // Without the hook the files are still written, but no message is opened.
  if (Vizinhos().ChamarModulo)
    Vizinhos().ChamarModulo(QStringLiteral("TFormInternet.CriarEmailUnico"), {pasta + QStringLiteral("/webrel.htm")});
}

// The focus returns to the control the calling screen named, if it still exists and is visible.
// The constructor does not ask for deletion on close, so closing alone does not free this window
// or its template.
void TPreImprimeFast::closeEvent(QCloseEvent* evento) {
  if (FocoAposImpressao && FocoAposImpressao->isVisible()) FocoAposImpressao->setFocus();
  QDialog::closeEvent(evento);
}
