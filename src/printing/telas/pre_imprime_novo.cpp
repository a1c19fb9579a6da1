/*
 * Shows a finished report on screen and sends chosen pages of it to a printer, a text, PDF or web
 * file, or an e-mail. The constructor builds the bar, the viewer and two hidden-or-shown panels;
 * Mostrar then supplies the pages and must run before the window is of use. Mostrar's copy in
 * m_paginas feeds the viewer, the printing and the exports alike, so what is seen is what goes
 * out. Buttons, window keys and keys caught in the fields meet in the same click methods and in
 * navegar. Closing repositions the report's data, closes the calling form, hands the focus back
 * and frees the window.
 */
#include "printing/telas/pre_imprime_novo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextStream>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/aplicacao.h"
#include "platform/impressora_desenho.h"
#include "platform/impressora_relatorio.h"
#include "printing/pre_impressao_relatorio.h"
#include "printing/regras/previa_regras.h"
#include "printing/regras/saida_relatorio.h"
#include "printing/telas/paineis_previa.h"
#include "printing/telas/visor_paginas.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

// The window deletes itself on closing. A QPointer then turns null by itself, so code that tests
// it does not reach a dead window.
QPointer<TPreImprimeNovo> PreImprimeNovo;

namespace {

// One save format. BtGravarClick finds the row again by looking for palavra in the upper-cased
// panel title, so a titulo must contain its own palavra, whatever the case, and no other row's.
struct TipoGravacaoNovo {
  const char* palavra;  // what the panel title holds
  const char* extensao;
  const char* mascara;
  const char* pasta;
  const char* titulo;
};
// GravarClick picks rows by position: 0 is text, 1 is PDF, 2 is the web page. A new row or another
// order needs that method changed too.
const TipoGravacaoNovo kTiposGravacaoNovo[] = {
    {"TXT", "txt", "*.txt", "txt", " Defina o Nome e Local da Gravação do Arquivo TXT"},
    {"PDF", "pdf", "*.pdf", "pdf", " Defina o Nome e Local da Gravação do Arquivo PDF"},
    {"HTML", "htm", "*.htm;*.html", "htm", " Defina o Nome e Local da Gravação do Arquivo Html"},
};

// Works without the main form as well: the base folder is then the current directory.
QString pastaProgramaNovo() { return FormProceda ? FormProceda->PastaPrograma() : QDir::currentPath(); }
QString apelidoNovo() { return FormProceda ? FormProceda->ApelidoUsuario.Text : QString(); }

// A web page copied line by line with its pictures named ".jpg".
bool ajustarHtmlNovo(const QString& origem, const QString& destino, QString* erro) {
  QFile f(origem);
  if (!f.open(QIODevice::ReadOnly)) {
    if (erro) *erro = f.errorString();
    return false;
  }
  // The converted page is gathered in memory and written in one go after the last line, so origem
  // has been read to its end before destino is touched.
  QByteArray saida;
  while (!f.atEnd()) {
    // readLine cuts at the line feed byte, which never occurs inside a multi-byte UTF-8 character,
    // so each line decodes whole.
    const QString linha = QString::fromUtf8(f.readLine());
    saida += AjustarLinhaHtml(linha, NomesImagensRelatorio()).toUtf8();
  }
  f.close();
  const bool ok = GravarArquivoRelatorio(destino, saida, erro);
  // The raw file goes whether or not the writing succeeded; ok was taken before, so the caller
  // still learns of a failure.
  QFile::remove(origem);
  return ok;
}

}  // namespace

TPreImprimeNovo::TPreImprimeNovo(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("PreImprimeNovo"));
  setWindowTitle(QStringLiteral("Visualizador de Relatório"));
  // close() ends in deletion, so the window must be created with new and not be used after it has
  // closed.
  setAttribute(Qt::WA_DeleteOnClose);
  // The window itself has to be able to hold the focus: keyPressEvent runs for the page only when
  // no child field has the keys.
  setFocusPolicy(Qt::StrongFocus);
  // This list is shared outside the window: the web exports receive it by address and
  // ajustarHtmlNovo reads it back. Names from an earlier report are dropped here.
  NomesImagensRelatorio().clear();
  auto* corpo = new QVBoxLayout(this);
  corpo->setContentsMargins(0, 0, 0, 0);
  corpo->setSpacing(0);
  PnTopx = new QWidget(this);
  PnTopx->setObjectName(QStringLiteral("PnTopx"));
  PnTopx->setAutoFillBackground(true);
  QPalette p = PnTopx->palette();
  p.setColor(QPalette::Window, QColor(0, 0, 128));
  p.setColor(QPalette::WindowText, Qt::white);
  PnTopx->setPalette(p);
  auto* faixa = new QHBoxLayout(PnTopx);
  faixa->setContentsMargins(4, 2, 4, 2);
  pnlTop = new QWidget(PnTopx);
  pnlTop->setObjectName(QStringLiteral("pnlTop"));
  auto* barra = new QHBoxLayout(pnlTop);
  barra->setContentsMargins(0, 0, 0, 0);
  barra->setSpacing(2);
  // The buttons take no focus (the keys stay on the page): the ones a
  // person uses most have their Alt keys.
  auto botao = [&](QToolButton*& b, const char* nome, const QString& texto, const QString& dica, bool separar = false) {
    // The button comes back already placed in pnlTop's layout, so barra must exist before the
    // first call, and the spacing below lands to the right of the button.
    b = BotaoBarraPrevia(pnlTop, nome, texto, dica);
    if (separar) barra->addSpacing(8);
  };
  botao(ImprimirPreImpressao, "ImprimirPreImpressao", QStringLiteral("&Imprimir"), QStringLiteral("Enviar para Impressora"));
  botao(BtEmail, "BtEmail", QStringLiteral("&E-mail"), QStringLiteral("Enviar Email"));
  botao(BtVarias, "BtVarias", QStringLiteral("Várias"), QStringLiteral("Vizualizar varias páginas"), true);
  botao(BtMsDos, "BtMsDos", QStringLiteral("&TXT"), QStringLiteral("Gravar em Formato Texto"));
  botao(BtPdf, "BtPdf", QStringLiteral("&PDF"), QStringLiteral("Grava em formato PDF"));
  botao(BtHtml, "BtHtml", QStringLiteral("&HTML"), QStringLiteral("Grava em formato web html"), true);
  botao(BtCalcular, "BtCalcular", QStringLiteral("Calc."), QStringLiteral("Calculadora"), true);
  botao(BtPrimeira, "BtPrimeira", QStringLiteral("|<"), QStringLiteral("Primeira Página"));
  botao(BtUltima, "BtUltima", QStringLiteral(">|"), QStringLiteral("Última Página"));
  botao(BtCima, "BtCima", QStringLiteral("Topo"), QStringLiteral("Topo da Página"));
  botao(BtBaixo, "BtBaixo", QStringLiteral("Fim"), QStringLiteral("Fim da Página"));
  botao(BtAnterior, "BtAnterior", QStringLiteral("<"), QStringLiteral("Página Anterior"));
  botao(BtProxima, "BtProxima", QStringLiteral(">"), QStringLiteral("Próxima Página"), true);
  botao(BtZoomMenus, "BtZoomMenus", QStringLiteral("-"), QStringLiteral("Reduzir"));
  botao(BtZoomMais, "BtZoomMais", QStringLiteral("+"), QStringLiteral("Ampliar"), true);
  botao(BtSair, "BtSair", QStringLiteral("&Sair"), QStringLiteral("Saída"));
  faixa->addWidget(pnlTop);
  // The zoom box and the page label, right of the last button.
  auto* zoom = new QVBoxLayout;
  // 90 and the label's 1/1 are just starting texts; Mostrar and rlViewerChangeView replace them
  // once there are pages.
  spZoom = new QLineEdit(TextoZoomPrevia(90), PnTopx);
  spZoom->setObjectName(QStringLiteral("spZoom"));
  spZoom->setFixedWidth(70);
  QPalette pz = spZoom->palette();
  pz.setColor(QPalette::Base, QColor(0, 0, 128));
  pz.setColor(QPalette::Text, Qt::white);
  spZoom->setPalette(pz);
  LblPreviewPage = new QLabel(QStringLiteral("1/1"), PnTopx);
  LblPreviewPage->setObjectName(QStringLiteral("LblPreviewPage"));
  zoom->addWidget(spZoom);
  zoom->addSpacing(1);
  zoom->addWidget(LblPreviewPage);
  faixa->addSpacing(10);
  faixa->addLayout(zoom);
  faixa->addStretch(1);
  corpo->addWidget(PnTopx);
  rlViewer = new TVisorPaginas(this);
  corpo->addWidget(rlViewer, 1);
  // The two panels are children of the window but in no layout, so they float over the page.
  // resizeEvent is what keeps them centred.
  EscolherImpressora = new TPainelImpressao(QStringLiteral(" Impressão"), QStringLiteral("Imprimir ( Enter )"), this);
  // The true asks for the page range. The panel's range pointers are null by default, and this
  // window uses GravarInicio and GravarFim without testing them.
  PnGravar = new TPainelGravar(true, this);

  connect(ImprimirPreImpressao, &QToolButton::clicked, this, &TPreImprimeNovo::ImprimirPreImpressaoClick);
  connect(EscolherImpressora->SigaImpressao, &QPushButton::clicked, this, &TPreImprimeNovo::SigaImpressaoClick);
  connect(EscolherImpressora->CancelaImpressao, &QPushButton::clicked, this, &TPreImprimeNovo::CancelaImpressaoClick);
  for (QToolButton* b : {BtMsDos, BtPdf, BtHtml})
    connect(b, &QToolButton::clicked, this, [this, b] { GravarClick(b); });
  connect(PnGravar->BtGravar, &QPushButton::clicked, this, &TPreImprimeNovo::BtGravarClick);
  connect(PnGravar->BtCancelar, &QPushButton::clicked, this, &TPreImprimeNovo::BtCancelarClick);
  connect(PnGravar, &TPainelGravar::ArquivoEscolhido, this, &TPreImprimeNovo::BtGravarClick);
  connect(BtEmail, &QToolButton::clicked, this, &TPreImprimeNovo::BtEmailClick);
  connect(BtVarias, &QToolButton::clicked, this, &TPreImprimeNovo::BtVariasClick);
  connect(BtZoomMais, &QToolButton::clicked, this, &TPreImprimeNovo::BtZoomMaisClick);
  connect(BtZoomMenus, &QToolButton::clicked, this, &TPreImprimeNovo::BtZoomMenusClick);
  connect(BtPrimeira, &QToolButton::clicked, this, [this] { rlViewer->IrPara(1); });
  // Goes to the page that puts the last one at the end of the view: with 10 pages and 4 visible,
  // 10 - 4 + 1 = 7, showing 7 to 10.
  connect(BtUltima, &QToolButton::clicked, this,
          [this] { rlViewer->IrPara(rlViewer->UltimaPagina() - rlViewer->PaginasVisiveis() + 1); });
  // Previous and next are sent as Page Up and Page Down, so button and key move by the same step,
  // the number of visible pages.
  connect(BtAnterior, &QToolButton::clicked, this, [this] { navegar(Qt::Key_PageUp); });
  connect(BtProxima, &QToolButton::clicked, this, [this] { navegar(Qt::Key_PageDown); });
  connect(BtCima, &QToolButton::clicked, this, [this] { rlViewer->RolarTopo(); });
  connect(BtBaixo, &QToolButton::clicked, this, [this] { rlViewer->RolarBase(); });
  connect(BtCalcular, &QToolButton::clicked, this, [] {
    if (FormProceda && Vizinhos().Calculadora) FormProceda->ChamaCalculadora(QString());
  });
  connect(BtSair, &QToolButton::clicked, this, &TPreImprimeNovo::BtSairClick);
  connect(rlViewer, &TVisorPaginas::VisaoMudou, this, &TPreImprimeNovo::rlViewerChangeView);
  connect(spZoom, &QLineEdit::returnPressed, this, &TPreImprimeNovo::spZoomChange);

  // Navigation keys act on the page from the zoom box and the save panel's
  // fields and lists too; the zoom box takes no typing.
  const QList<QWidget*> comTeclas{spZoom,
                                  PnGravar->FileName,
                                  PnGravar->GravarDiretorio,
                                  PnGravar->GravarArquivos,
                                  PnGravar->GravarInicio,
                                  PnGravar->GravarFim,
                                  EscolherImpressora->PaginaInicio,
                                  EscolherImpressora->PaginaFim,
                                  EscolherImpressora->NomeImpressora};
  // A focused child gets its keys first. The filter lets eventFilter decide, before the child
  // does, whether a key belongs to the page or to the field.
  for (QWidget* w : comTeclas)
    w->installEventFilter(this);
  setMouseTracking(true);
}

TPreImprimeNovo::~TPreImprimeNovo() = default;

// Takes over the report and puts the window on screen. The pages are copied, so the preview does
// not depend on the caller's list. The report and the form are held by QPointer and may be
// destroyed while the preview is open; closeEvent tests both.
void TPreImprimeNovo::Mostrar(TRelatorio* relatorio, QWidget* form, const QString& registroRetorno,
                              const TPaginasRelatorio& paginas) {
  m_relatorio = relatorio;
  m_form = form;
  m_registroRetorno = registroRetorno;
  m_paginas = paginas;
  // Maximised; where no window manager maximises it, the whole screen.
  if (const QScreen* tela = QGuiApplication::primaryScreen()) setGeometry(tela->availableGeometry());
  // Opened from a modal window (the boleto issue, a fiscal menu form), the
  // preview is modal over it: else that window keeps every key and click and
  // the preview cannot be used nor closed.
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this)
    setWindowModality(Qt::ApplicationModal);
  // The modality has to be set before this call, since Qt does not apply a change of it to a
  // window already visible.
  showMaximized();
  // The bar is at least 89 high and grows with its buttons: a hint of 40 gives 89, a hint of 100
  // gives 105.
  PnTopx->setFixedHeight(std::max(89, pnlTop->sizeHint().height() + 5));
  // The viewer gets the address of the member, not of the caller's parameter, which may be gone
  // once this method returns.
  rlViewer->DefinirPaginas(&m_paginas);
  const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
  // The first zoom depends on the screen's width, with 1024 assumed when no screen is known. It
  // goes through the box and spZoomChange like a typed one, after the pages are set.
  spZoom->setText(TextoZoomPrevia(ZoomInicialPrevia(tela ? tela->size().width() : 1024)));
  spZoomChange();
  activateWindow();
  // The focus goes to the window and not to a field, so the navigation keys work from the start.
  setFocus();
}

// Brings label and box in line with the viewer, for example "Pág. 3/12". It runs on VisaoMudou and
// when a zoom is refused, and reads the viewer without changing it.
void TPreImprimeNovo::rlViewerChangeView() {
  LblPreviewPage->setText(QStringLiteral("Pág. ") + QString::number(rlViewer->PaginaAtual()) + QLatin1Char('/') +
                          QString::number(rlViewer->UltimaPagina()));
  spZoom->setText(TextoZoomPrevia(rlViewer->Zoom()));
}

// The common way in for a new zoom: the buttons, the plus and minus keys and Mostrar write the box
// and then call this, which reads the number back from the text.
void TPreImprimeNovo::spZoomChange() {
  // A refused zoom leaves the box showing the zoom in force.
  if (!rlViewer->DefinirZoom(LerZoomPrevia(spZoom->text()))) rlViewerChangeView();
}

// Counts from the viewer's zoom and not from the box: from 90 it asks for 100. The limits are left
// to DefinirZoom, whose refusal puts the old value back in the box.
void TPreImprimeNovo::BtZoomMaisClick() {
  spZoom->setText(TextoZoomPrevia(rlViewer->Zoom() + 10));
  spZoomChange();
}

void TPreImprimeNovo::BtZoomMenusClick() {
  spZoom->setText(TextoZoomPrevia(rlViewer->Zoom() - 10));
  spZoomChange();
}

void TPreImprimeNovo::BtVariasClick() {
  if (!m_variasAtivo) {
    rlViewer->DefinirVarias(true);
    BtVarias->setToolTip(QStringLiteral("Vizualizar uma página"));
  } else {
    // Read while several pages are still shown. The single page then asks for 40 more, so leaving
    // at 50 asks for 90. The change goes through spZoomChange, which also handles a refusal.
    const int zoom = rlViewer->Zoom();
    rlViewer->DefinirVarias(false);
    spZoom->setText(TextoZoomPrevia(zoom + 40));
    spZoomChange();
    BtVarias->setToolTip(QStringLiteral("Vizualizar varias páginas"));
  }
  // Flipped last, so the branches above see the state before the click. The tool tip names what
  // the next click will do.
  m_variasAtivo = !m_variasAtivo;
}

// True means the key was used up. Plus and minus count as used even when the zoom is refused; the
// other keys are for the viewer to accept or not, and both callers depend on its answer.
bool TPreImprimeNovo::navegar(int tecla) {
  if (tecla == Qt::Key_Plus) {
    BtZoomMaisClick();
    return true;
  }
  if (tecla == Qt::Key_Minus) {
    BtZoomMenusClick();
    return true;
  }
  return rlViewer->Navegar(tecla, rlViewer->PaginasVisiveis());
}

// An open panel has first claim on Enter and Esc. Other keys still reach the page while a panel is
// up. Esc closes the window only when no panel is open and the page did not take it.
void TPreImprimeNovo::keyPressEvent(QKeyEvent* evento) {
  ReiniciarTempoFilme();
  const bool enter = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
  if (EscolherImpressora->isVisible()) {
    if (enter) return SigaImpressaoClick();
    if (evento->key() == Qt::Key_Escape) return CancelaImpressaoClick();
  }
  if (PnGravar->isVisible()) {
    if (enter) return BtGravarClick();
    if (evento->key() == Qt::Key_Escape) return BtCancelarClick();
  }
  if (navegar(evento->key())) return;
  if (evento->key() == Qt::Key_Escape) {
    close();
    return;
  }
  // Keys nobody claimed go to Qt's default handling.
  QWidget::keyPressEvent(evento);
}

// Sees the keys of the watched fields before they do. True swallows the key, false lets the field
// have it. Other events pass untouched, so painting, focus and the mouse work as usual.
bool TPreImprimeNovo::eventFilter(QObject* alvo, QEvent* evento) {
  if (evento->type() != QEvent::KeyPress) return QWidget::eventFilter(alvo, evento);
  ReiniciarTempoFilme();
  auto* tecla = static_cast<QKeyEvent*>(evento);
  const int k = tecla->key();
  const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
  if (alvo == spZoom) {
    if (k == Qt::Key_Escape) {
      close();
      return true;
    }
    if (enter) {
      spZoomChange();
      return true;
    }
    // The result is ignored on purpose of the rule below: used or not, the key stops here, and the
    // zoom changes by plus, minus and Enter.
    navegar(k);
    return true;  // no typing in the zoom box
  }
  // The panels' Enter and Esc, then the page's keys.
  const bool campoTexto = qobject_cast<QLineEdit*>(alvo) != nullptr;
  // Handed to the window's own handler, so Enter confirms and Esc cancels the open panel from any
  // watched field or list. Swallowing the key keeps the widget from acting on it a second time.
  if (enter || k == Qt::Key_Escape) {
    keyPressEvent(tecla);
    return true;
  }
  if (campoTexto && (k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Home || k == Qt::Key_End ||
                     k == Qt::Key_Plus || k == Qt::Key_Minus))
    return false;  // editing keys of a typed field
  // Up and Down choose the printer in the list; without this they would move the page behind the
  // panel.
  if (qobject_cast<QComboBox*>(alvo) && (k == Qt::Key_Up || k == Qt::Key_Down)) return false;
  // Page Up and Page Down thus turn pages even from a text field, while a letter the viewer does
  // not take returns false and is typed as usual.
  return navegar(k);
}

// Both panels are moved even while hidden, so they are in place when shown. A panel 400 wide in a
// window 1000 wide lands at x = 300.
void TPreImprimeNovo::resizeEvent(QResizeEvent* evento) {
  QWidget::resizeEvent(evento);
  for (QWidget* painel : {static_cast<QWidget*>(EscolherImpressora), static_cast<QWidget*>(PnGravar)})
    painel->move((width() - painel->width()) / 2, (height() - painel->height()) / 2);
}

// Opens the print panel. The two printer fields of the main form start out equal, and
// SigaImpressaoClick compares them later to see whether another printer was chosen, so they have
// to be set before the panel opens.
void TPreImprimeNovo::ImprimirPreImpressaoClick() {
  if (FormProceda && !FormProceda->ExisteImpressora()) return;
  // 0, the first printer, stands if LerIndice does not set an index.
  int atual = 0;
  ImpressoraDesenho().LerIndice(atual);
  if (FormProceda) FormProceda->ImpressoraAtual.Text = FormProceda->ImpressoraNova.Text = QString::number(atual);
  // One panel at a time: keyPressEvent tests the print panel first, and a save panel left open
  // under it would not get its Enter.
  PnGravar->hide();
  EscolherImpressora->Abrir(rlViewer->UltimaPagina());
}

// Shared by printing and saving. Both call it before hiding their panel or writing anything, so
// the person can correct the range and go on.
void TPreImprimeNovo::mensagemFaixa(QLineEdit* foco) {
  MostrarMensagem(apelidoNovo() +
                      QStringLiteral(", a página final da faixa não pode ser menor que a Inicial., por favor Verifique !!!"),
                  QStringLiteral("Atenção"), QStringLiteral("OK"));
  foco->setFocus();
}

// Checks the range, switches the printer if need be, prints and restores the printers. A bad range
// returns before any of this has an effect.
void TPreImprimeNovo::SigaImpressaoClick() {
  TPainelImpressao& p = *EscolherImpressora;
  const int inicio = LerPaginaPrevia(p.PaginaInicio->text());
  const int fim = LerPaginaPrevia(p.PaginaFim->text());
  if (!FaixaPaginasValida(inicio, fim)) return mensagemFaixa(p.PaginaInicio);
  p.hide();
  const int escolhida = p.NomeImpressora->currentIndex();
  QString erro;
  if (FormProceda) {
    // Stored as text and compared with the index noted on opening: "0" against "2" switches the
    // default printer, "0" against "0" leaves it alone.
    FormProceda->ImpressoraNova.Text = QString::number(escolhida);
    if (FormProceda->ImpressoraNova.Text != FormProceda->ImpressoraAtual.Text) FormProceda->DefinirImpressoraPadrao();
  } else {
    // Without the main form there is no default to manage, so the index goes straight to the
    // printer layer.
    ImpressoraDesenho().DefinirIndice(escolhida);
  }
  // A failed job shows its message but does not return, so the printers are restored below in that
  // case too.
  if (!ImprimirPaginas(m_paginas, inicio, fim, &erro))
    MostrarMensagem(erro, QStringLiteral("Atenção"), QStringLiteral("ERRO"));
  // The configured default printer comes back once the job is out.
  if (FormProceda) FormProceda->PrepararImpressoras();
  setFocus();
}

void TPreImprimeNovo::CancelaImpressaoClick() {
  EscolherImpressora->hide();
  setFocus();
}

void TPreImprimeNovo::GravarClick(QToolButton* botao) {
  // Any button other than the text and PDF ones counts as the web page, row 2.
  const int i = botao == BtMsDos ? 0 : botao == BtPdf ? 1 : 2;
  const TipoGravacaoNovo& tipo = kTiposGravacaoNovo[i];
  EscolherImpressora->hide();
  // The panel is shared by the three formats, so name, range, mask and folder are set again on
  // each opening; nothing of the last save's name is kept.
  PnGravar->FileName->clear();
  PnGravar->PrepararFaixa(rlViewer->UltimaPagina());
  PnGravar->DefinirMascara(QString::fromLatin1(tipo.mascara));
  // The folder is the format's own under the program folder. When it does not exist, DefinirPasta
  // keeps the folder the panel already had.
  PnGravar->DefinirPasta(pastaProgramaNovo() + QLatin1Char('/') + QLatin1String(tipo.pasta));
  PnGravar->Mostrar(QString::fromUtf8(tipo.titulo));
}

// Writes pages de to ate in the given format; a tipo that is neither HTML nor PDF is written as
// text. On false, erro holds what the caller shows.
bool TPreImprimeNovo::gravarArquivo(const QString& tipo, const QString& arquivo, int de, int ate, QString* erro) {
  if (tipo == QLatin1String("HTML")) {
    // The web page takes two steps: for "vendas.htm" the raw export goes to "vendas.htmz", and
    // ajustarHtmlNovo turns it into "vendas.htm" and removes the raw file. The names must differ,
    // as one is read to make the other.
    const QString bruto = arquivo + QLatin1Char('z');
    if (!ExportarHtml(m_paginas, de, ate, bruto, &NomesImagensRelatorio(), erro)) return false;
    return ajustarHtmlNovo(bruto, arquivo, erro);
  }
  if (tipo == QLatin1String("PDF")) return ExportarPdf(m_paginas, de, ate, arquivo, erro);
  return ExportarTexto(m_paginas, de, ate, arquivo, erro);
}

// Runs for the button, for Enter and for a double click on a file. Name and range are checked
// first, and a failure at any step leaves the panel open with its entries.
void TPreImprimeNovo::BtGravarClick() {
  TPainelGravar& p = *PnGravar;
  if (p.FileName->text().trimmed().isEmpty()) {
    MostrarMensagem(apelidoNovo() + QStringLiteral(", Define o Nome do Arquivos que será Gravado !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
    p.FileName->setFocus();
    return;
  }
  const int inicio = LerPaginaPrevia(p.GravarInicio->text());
  const int fim = LerPaginaPrevia(p.GravarFim->text());
  if (!FaixaPaginasValida(inicio, fim)) return mensagemFaixa(p.GravarInicio);
  // The caption is where the chosen format is kept between GravarClick and this point. Upper case
  // is needed because the third title says "Html" and its palavra is "HTML". With no match the
  // text row stands.
  const QString titulo = p.LbGravar->text().toUpper();
  const TipoGravacaoNovo* tipo = &kTiposGravacaoNovo[0];
  for (const auto& t : kTiposGravacaoNovo)
    if (titulo.contains(QLatin1String(t.palavra))) tipo = &t;
  const QString nome = NomeComExtensao(p.FileName->text(), QString::fromLatin1(tipo->extensao));
  // A plain name is joined to the panel's folder: "vendas.pdf" in "/prog/pdf" gives
  // "/prog/pdf/vendas.pdf". A name typed with a full path is kept as it is.
  const QString arquivo = QDir(p.Pasta()).absoluteFilePath(nome);
  QString erro;
  if (!gravarArquivo(QString::fromLatin1(tipo->palavra), arquivo, inicio, fim, &erro)) {
    MostrarMensagem(apelidoNovo() + QStringLiteral(", não foi possível gravar o arquivo ") + arquivo + QStringLiteral(": ") +
                        erro,
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    p.FileName->setFocus();
    return;
  }
  // A successful save ends like a cancel: panel hidden, keys back on the page.
  BtCancelarClick();
}

void TPreImprimeNovo::BtCancelarClick() {
  PnGravar->hide();
  setFocus();
}

// Mails the whole report, whatever range the panels hold. The files have fixed names in the
// program folder, so each mailing replaces those of the one before.
void TPreImprimeNovo::BtEmailClick() {
  const QString pasta = pastaProgramaNovo();
  PnGravar->DefinirMascara(QStringLiteral("*.pdf"));
  QString erro;
  const int ultima = rlViewer->UltimaPagina();
  // One condition runs the steps in order and stops at the first failure. After the PDF succeeds,
  // the comma operator removes the old web files, ignoring the result. The web export is tried a
  // second time only if the first try fails, and the picture names are adjusted last, since that
  // step reads webrelt.htm and leaves webrel.htm.
  if (!ExportarPdf(m_paginas, 1, ultima, pasta + QStringLiteral("/pdfrel.pdf"), &erro) ||
      (QFile::remove(pasta + QStringLiteral("/webrelt.htm")), QFile::remove(pasta + QStringLiteral("/webrel.htm")),
       !(ExportarHtml(m_paginas, 1, ultima, pasta + QStringLiteral("/webrelt.htm"), &NomesImagensRelatorio(), &erro) ||
         ExportarHtml(m_paginas, 1, ultima, pasta + QStringLiteral("/webrelt.htm"), &NomesImagensRelatorio(), &erro))) ||
      !ajustarHtmlNovo(pasta + QStringLiteral("/webrelt.htm"), pasta + QStringLiteral("/webrel.htm"), &erro)) {
    MostrarMensagem(apelidoNovo() + QStringLiteral(", não foi possível preparar o e-mail: ") + erro,
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    return;
  }
  // The mail module is an optional hook. It is given the path of the web page; the PDF's path is
  // not passed.
  if (Vizinhos().ChamarModulo)
    Vizinhos().ChamarModulo(QStringLiteral("TFormInternet.CriarEmailUnico"), {pasta + QStringLiteral("/webrel.htm")});
}

void TPreImprimeNovo::closeEvent(QCloseEvent* evento) {
  // Every step on its own: a failure in one does not stop the next.
  if (FormProceda) {
    FormProceda->ClienteEmail.Text.clear();
    FormProceda->VendedorEmail.Text.clear();
  }
  // An exception must not leave a Qt event handler. Swallowing it here also lets the form be
  // closed and the focus returned below.
  try {
    bool numero = false;
    // "57" goes back to record 57 and "N" leaves the data where it is. Any other text, such as "0"
    // or a word, asks for position 0. The report may have been destroyed by now, hence the test of
    // the pointer.
    const int registro = m_registroRetorno.trimmed().toInt(&numero);
    if (m_relatorio && m_relatorio->PosicionarDados) {
      if (numero && registro > 0)
        m_relatorio->PosicionarDados(registro);
      else if (m_registroRetorno != QLatin1String("N"))
        m_relatorio->PosicionarDados(0);
    }
  } catch (...) {
  }
  // The test against this keeps close() from being called again from inside its own event.
  if (m_form && m_form != this) m_form->close();
  // Comes after the form is closed, so a field on that form is no longer visible and is passed
  // over.
  if (FocoAposImpressao && FocoAposImpressao->isVisible()) {
    // Where no window manager activates the window left below, the keys go
    // back to it here.
    const QWidget* ativa = QApplication::activeWindow();
    // Another visible window that is already active keeps its place; the activation is for when
    // none is active or the active one is this preview.
    if (!ativa || ativa == this || !ativa->isVisible()) FocoAposImpressao->window()->activateWindow();
    FocoAposImpressao->setFocus();
  }
  // No step above refuses the closing, so the window goes and Qt then deletes it.
  evento->accept();
}
