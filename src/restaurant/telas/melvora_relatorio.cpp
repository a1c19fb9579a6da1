/*
 * Builds the cash movement report dialog, in which one panel holds the filters, the sections to
 * include and the chart options, and a second panel shows the finished text. The constructor
 * creates both, and `mostrarPainel` swaps them so that one is visible at a time. The run button
 * checks the period, then `RelImp` turns the fields into a filter, gets the figures, writes the
 * text to a file and loads that file into the memo. The print button sends the result down a route
 * picked from the station's settings. Most work goes through `FormProceda`, so the main actions
 * return early without it.
 */
#include "restaurant/telas/melvora_relatorio.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTextDocument>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>

#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "platform/aplicacao.h"
#include "platform/banco.h"
#include "platform/impressora_desenho.h"
#include "platform/impressora_raw.h"
#include "reports/telas/grafico_melhor_vendedor.h"
#include "restaurant/dados/relatorio_melvora_dados.h"
#include "restaurant/regras/preconta_regras.h"
#include "restaurant/regras/relatorio_melvora.h"
#include "restaurant/telas/caixa_melvora.h"
#include "shared/dados/configuracao.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/print_dos.h"
#include "shared/proceda.h"
#include "shared/rotinas_validacao.h"
#include "shared/vizinhos.h"

using namespace RelatorioMelvora;

// Filled by the first dialog built while it is empty; a second one open at the same time does not
// replace it. Being a QPointer, it turns null by itself when that dialog is destroyed.
QPointer<TMelvoraRelatorio> MelvoraRelatorio;

namespace {

const QString kFocoRelatorio = QStringLiteral("background-color: #FFFF80;");
// `RelImp` writes the report under this name and reads it back for the screen, and the Procomp
// route of the print button reads it once more, so the three must agree on it.
const QString kArquivoRelatorio = QStringLiteral("relg.txt");

// Uses `FormProceda` without a test, so call it only where the pointer has been checked, as
// `RelImp` and the print button do.
QString pastaTxt() { return FormProceda->PastaPrograma() + QStringLiteral("/txt/"); }

// The hub's date and time ("dd/mm/yyyy hh:mm:ss", the server's clock).
QString agoraRelatorio() {
  // The station's own clock steps in when there is no hub, when `AcertarDataHora` returns nothing
  // or when its display is empty. Both sources must begin with a ten-character date, because the
  // constructor cuts the day out with `left(10)`.
  QString t;
  if (FormProceda && !FormProceda->AcertarDataHora().isEmpty()) t = FormProceda->DataHoraDisplay.Text;
  return t.isEmpty() ? QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : t;
}

QString apelidoRelatorio() { return FormProceda ? FormProceda->ApelidoUsuario.Text : QString(); }

// "dd/mm/yyyy hh:mm" read whole; invalid when either part is wrong.
QDateTime lerPeriodo(const QString& texto) {
  // The pattern must match the whole text, so a half-filled mask, day 31 in month 02 or the hour
  // 25 gives an invalid value and not a nearby one.
  return QDateTime::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy HH:mm"));
}

QLineEdit* campoData(QWidget* pai, const char* nome, const QString& mascara) {
  auto* e = new QLineEdit(pai);
  e->setObjectName(QString::fromLatin1(nome));
  e->setInputMask(mascara);
  // Measured on the longer text, date plus time, for both masks, so the date-only fields of the
  // chart come out equally wide.
  e->setMinimumWidth(QFontMetrics(e->font()).horizontalAdvance(QStringLiteral("00/00/0000 00:00")) + 16);
  return e;
}

QToolButton* imagemData(QWidget* pai, const char* nome) {
  auto* b = new QToolButton(pai);
  b->setObjectName(QString::fromLatin1(nome));
  b->setText(QStringLiteral("..."));
  b->setToolTip(QStringLiteral("Calendário"));
  // Without focus the button stays out of the tab order, so Enter goes from one date field to the
  // next, and a click does not take the focus from the field being typed in.
  b->setFocusPolicy(Qt::NoFocus);
  if (Vizinhos().Botoes) {
    const QPixmap p = Vizinhos().Botoes(QStringLiteral("data"));
    // A tool button shows its icon instead of its text by default, so the "..." is seen only when
    // there is no picture.
    if (!p.isNull()) b->setIcon(p);
  }
  return b;
}

QComboBox* caixaCombo(QWidget* pai, const char* nome, bool maiusculas) {
  auto* c = new QComboBox(pai);
  c->setObjectName(QString::fromLatin1(nome));
  c->setEditable(true);
  // Text typed by hand can be used as a filter but is not added to the list when Enter is pressed.
  c->setInsertPolicy(QComboBox::NoInsert);
  c->setMinimumContentsLength(14);
  // `textEdited` fires for the user's typing and not for `setText`, so rewriting the text in the
  // handler does not call it again.
  if (maiusculas)
    QObject::connect(c->lineEdit(), &QLineEdit::textEdited, c, [c](const QString& t) {
      if (t == t.toUpper()) return;
      // `setText` sends the cursor to the end, so its place is kept and put back; otherwise a
      // correction in the middle of a word would jump to the end after one lowercase letter.
      const int pos = c->lineEdit()->cursorPosition();
      c->lineEdit()->setText(t.toUpper());
      c->lineEdit()->setCursorPosition(pos);
    });
  return c;
}

QPushButton* botaoRelatorio(QWidget* pai, const char* nome, const QString& texto, const QString& dica = QString()) {
  auto* b = new QPushButton(texto, pai);
  b->setObjectName(QString::fromLatin1(nome));
  if (!dica.isEmpty()) b->setToolTip(dica);
  return b;
}

}  // namespace

// The widgets come first, then the tab order and signals, and last the values that need the hub:
// the day, the operators and the companies. A missing hub or a failed query leaves lists empty,
// but the dialog is still built.
TMelvoraRelatorio::TMelvoraRelatorio(QWidget* pai) : QDialog(pai) {
  PrepararCaixaMelvora(*this, QStringLiteral("MelvoraRelatorio"), QStringLiteral(" Relatório de Movimento de Caixa"));
  if (!MelvoraRelatorio) MelvoraRelatorio = this;
  auto* geral = new QVBoxLayout(this);
  geral->setContentsMargins(0, 0, 0, 0);

  // --- selection panel ---
  PnRelatorio = new QFrame(this);
  PnRelatorio->setObjectName(QStringLiteral("PnRelatorio"));
  PnRelatorio->setFrameStyle(QFrame::Panel | QFrame::Raised);
  auto* sel = new QVBoxLayout(PnRelatorio);
  auto* titulo = new QLabel(QStringLiteral("Relatório Movimento de Caixa"), PnRelatorio);
  titulo->setObjectName(QStringLiteral("LbTituloRelatorio"));
  QFont grande = titulo->font();
  grande.setBold(true);
  grande.setPointSize(grande.pointSize() + 3);
  titulo->setFont(grande);
  titulo->setAlignment(Qt::AlignCenter);
  sel->addWidget(titulo);

  auto* filtros = new QGridLayout;
  const QString mascaraPeriodo = QStringLiteral("99/99/9999 99:99");
  DataInicioSangria = campoData(PnRelatorio, "DataInicioSangria", mascaraPeriodo);
  DataFimSangria = campoData(PnRelatorio, "DataFimSangria", mascaraPeriodo);
  ImDataInicioSangria = imagemData(PnRelatorio, "ImDataInicioSangria");
  ImDataFimSangria = imagemData(PnRelatorio, "ImDataFimSangria");
  CbCaixa = caixaCombo(PnRelatorio, "CbCaixa", true);
  // The blank first entry lets the user leave the filter without a register. After it come 4
  // letters times 9 numbers, A1 to D9, making 37 entries in all.
  CbCaixa->addItem(QString());
  for (QChar letra : QStringLiteral("ABCD"))
    for (int n = 1; n <= 9; ++n) CbCaixa->addItem(QString(letra) + QString::number(n));
  CbOperador = caixaCombo(PnRelatorio, "CbOperador", true);
  CbEmpresa = caixaCombo(PnRelatorio, "CbEmpresa", false);
  LbEmpresa = new QLabel(QStringLiteral("Empresa Específica"), PnRelatorio);
  LbEmpresa->setObjectName(QStringLiteral("LbEmpresa"));
  int linha = 0;
  // Places a label, its field and an optional button in the grid row `linha`, then moves `linha`
  // on. The order of the calls below is therefore the order on the screen, and after four of them
  // `linha` is 4, the row of the company.
  const auto rotulo = [&](const QString& texto, QWidget* campo, QWidget* extra = nullptr) {
    auto* l = new QLabel(texto, PnRelatorio);
    l->setBuddy(campo);
    filtros->addWidget(l, linha, 0);
    filtros->addWidget(campo, linha, 1);
    if (extra) filtros->addWidget(extra, linha, 2);
    ++linha;
  };
  rotulo(QStringLiteral("Início"), DataInicioSangria, ImDataInicioSangria);
  rotulo(QStringLiteral("Fim"), DataFimSangria, ImDataFimSangria);
  rotulo(QStringLiteral("Caixa"), CbCaixa);
  rotulo(QStringLiteral("Operador"), CbOperador);
  // Placed by hand because the label is a member that is hidden together with its box, and because
  // the box spans the column of the calendar buttons too.
  filtros->addWidget(LbEmpresa, linha, 0);
  filtros->addWidget(CbEmpresa, linha, 1, 1, 2);
  filtros->setColumnStretch(3, 1);
  sel->addLayout(filtros);

  PgRelatorio = new QTabWidget(PnRelatorio);
  PgRelatorio->setObjectName(QStringLiteral("PgRelatorio"));
  PgNaoFiscal = new QWidget;
  PgNaoFiscal->setObjectName(QStringLiteral("PgNaoFiscal"));
  auto* naoFiscal = new QHBoxLayout(PgNaoFiscal);
  CbTipo = new QListWidget(PgNaoFiscal);
  CbTipo->setObjectName(QStringLiteral("CbTipo"));
  // The caption is also the key: `MeuPerfilClick` finds a section by it and `SecoesMarcadas`
  // returns it. The check state has to be set here, since a list item shows no box until it has
  // one.
  for (const QString& s : Secoes()) {
    auto* item = new QListWidgetItem(s, CbTipo);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  CbTipo->setCurrentRow(0);
  const QFontMetrics medida(CbTipo->font());
  // Leaves 60 pixels beyond the measured caption for the check box, the margins and the frame.
  CbTipo->setMinimumWidth(medida.horizontalAdvance(kPorGarcom) + 60);
  naoFiscal->addWidget(CbTipo, 1);
  auto* perfis = new QVBoxLayout;
  MeuPerfil = botaoRelatorio(PgNaoFiscal, "MeuPerfil", QStringLiteral("Meu Perfil"),
                             QStringLiteral("Seu perfil definido na Configuração"));
  MarcarTudo = botaoRelatorio(PgNaoFiscal, "MarcarTudo", QStringLiteral("Marcar Todas"));
  DesmarcarTudo = botaoRelatorio(PgNaoFiscal, "DesmarcarTudo", QStringLiteral("Desmarcar Todas"));
  for (QPushButton* b : {MeuPerfil, MarcarTudo, DesmarcarTudo}) perfis->addWidget(b);
  perfis->addStretch(1);
  naoFiscal->addLayout(perfis);
  PgRelatorio->addTab(PgNaoFiscal, QStringLiteral("Impressora não Fiscal"));

  TabSheet1 = new QWidget;
  TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
  auto* grafico = new QGridLayout(TabSheet1);
  const QString mascaraData = QStringLiteral("99/99/9999");
  GraficoVendedorInicio = campoData(TabSheet1, "GraficoVendedorInicio", mascaraData);
  GraficoVendedorFim = campoData(TabSheet1, "GraficoVendedorFim", mascaraData);
  ImGraficoInicio = imagemData(TabSheet1, "ImGraficoInicio");
  ImGraficoFim = imagemData(TabSheet1, "ImGraficoFim");
  grafico->addWidget(new QLabel(QStringLiteral("Início"), TabSheet1), 0, 0);
  grafico->addWidget(GraficoVendedorInicio, 0, 1);
  grafico->addWidget(ImGraficoInicio, 0, 2);
  grafico->addWidget(new QLabel(QStringLiteral("Fim"), TabSheet1), 1, 0);
  grafico->addWidget(GraficoVendedorFim, 1, 1);
  grafico->addWidget(ImGraficoFim, 1, 2);
  CkGarcomProduto = new QRadioButton(QStringLiteral("Garçom no produto"), TabSheet1);
  CkGarcomProduto->setObjectName(QStringLiteral("CkGarcomProduto"));
  // The three radio buttons share a parent, so Qt keeps them exclusive, and one checked at the
  // start means that the chart has a mode from the beginning.
  CkGarcomProduto->setChecked(true);
  CkGarcomTotal = new QRadioButton(QStringLiteral("Garçom na conta total"), TabSheet1);
  CkGarcomTotal->setObjectName(QStringLiteral("CkGarcomTotal"));
  CkGarcomAmbos = new QRadioButton(QStringLiteral("Ambos"), TabSheet1);
  CkGarcomAmbos->setObjectName(QStringLiteral("CkGarcomAmbos"));
  grafico->addWidget(CkGarcomProduto, 2, 0, 1, 3);
  grafico->addWidget(CkGarcomTotal, 3, 0, 1, 3);
  grafico->addWidget(CkGarcomAmbos, 4, 0, 1, 3);
  GraficoMelhorVendedorSiga = botaoRelatorio(TabSheet1, "GraficoMelhorVendedorSiga", QStringLiteral("Siga"),
                                             QStringLiteral("Executar"));
  grafico->addWidget(GraficoMelhorVendedorSiga, 5, 1);
  grafico->setRowStretch(6, 1);
  grafico->setColumnStretch(3, 1);
  PgRelatorio->addTab(TabSheet1, QStringLiteral("&Melhor Garçom gráfico"));
  sel->addWidget(PgRelatorio, 1);

  RelatorioEtapa = new QProgressBar(PnRelatorio);
  RelatorioEtapa->setObjectName(QStringLiteral("RelatorioEtapa"));
  // Two bars work together: this one counts the stages of a run up to 15, and `RelatorioProgresso`
  // counts the rows inside the current stage.
  RelatorioEtapa->setMaximum(15);
  RelatorioEtapa->setValue(0);
  RelatorioProgresso = new QProgressBar(PnRelatorio);
  RelatorioProgresso->setObjectName(QStringLiteral("RelatorioProgresso"));
  RelatorioProgresso->setValue(0);
  sel->addWidget(RelatorioEtapa);
  sel->addWidget(RelatorioProgresso);
  auto* acoes = new QHBoxLayout;
  SangriaSiga = botaoRelatorio(PnRelatorio, "SangriaSiga", QStringLiteral("Enter"), QStringLiteral("Executar"));
  SangriaSaida = botaoRelatorio(PnRelatorio, "SangriaSaida", QStringLiteral("Esc"));
  acoes->addStretch(1);
  acoes->addWidget(SangriaSiga);
  acoes->addWidget(SangriaSaida);
  sel->addLayout(acoes);
  geral->addWidget(PnRelatorio);

  // --- result panel ---
  PnMemoSangria = new QFrame(this);
  PnMemoSangria->setObjectName(QStringLiteral("PnMemoSangria"));
  PnMemoSangria->setFrameStyle(QFrame::Panel | QFrame::Raised);
  auto* res = new QVBoxLayout(PnMemoSangria);
  auto* lbMemo = new QLabel(QStringLiteral(" Relatório"), PnMemoSangria);
  lbMemo->setFont(grande);
  res->addWidget(lbMemo);
  MemoSangria = new QPlainTextEdit(PnMemoSangria);
  MemoSangria->setObjectName(QStringLiteral("MemoSangria"));
  MemoSangria->setReadOnly(true);
  MemoSangria->setLineWrapMode(QPlainTextEdit::NoWrap);
  MemoSangria->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont fixa(QStringLiteral("Fixedsys"));
  fixa.setStyleHint(QFont::TypeWriter);
  fixa.setFixedPitch(true);
  // Qt takes the first of these families that is installed. They are fixed-pitch ones because the
  // report is laid out in text columns.
  fixa.setFamilies({QStringLiteral("Fixedsys"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Monospace")});
  MemoSangria->setFont(fixa);
  QTextOption centro = MemoSangria->document()->defaultTextOption();
  centro.setAlignment(Qt::AlignHCenter);
  MemoSangria->document()->setDefaultTextOption(centro);
  // The widest line (50 columns) whole beside the scroll bar.
  MemoSangria->setMinimumWidth(QFontMetrics(fixa).horizontalAdvance(QString(54, QLatin1Char('W'))) + 40);
  MemoSangria->setMinimumHeight(360);
  res->addWidget(MemoSangria, 1);
  auto* acoesMemo = new QHBoxLayout;
  BtMelvoraImprimirFechamentoCaixa =
      botaoRelatorio(PnMemoSangria, "BtMelvoraImprimirFechamentoCaixa", QStringLiteral("Imprimir"));
  SaidaSangria = botaoRelatorio(PnMemoSangria, "SaidaSangria", QStringLiteral("Esc"));
  acoesMemo->addStretch(1);
  acoesMemo->addWidget(BtMelvoraImprimirFechamentoCaixa);
  acoesMemo->addWidget(SaidaSangria);
  res->addLayout(acoesMemo);
  geral->addWidget(PnMemoSangria);
  // Hidden from the start so that the dialog's first size comes from the selection panel alone.
  PnMemoSangria->hide();

  // Enter walks the fields in this order.
  setTabOrder(DataInicioSangria, DataFimSangria);
  setTabOrder(DataFimSangria, CbCaixa);
  setTabOrder(CbCaixa, CbOperador);
  setTabOrder(CbOperador, CbEmpresa);
  setTabOrder(CbEmpresa, PgRelatorio);
  setTabOrder(PgRelatorio, CbTipo);
  setTabOrder(CbTipo, MeuPerfil);
  setTabOrder(MeuPerfil, MarcarTudo);
  setTabOrder(MarcarTudo, DesmarcarTudo);
  setTabOrder(DesmarcarTudo, GraficoVendedorInicio);
  setTabOrder(GraficoVendedorInicio, GraficoVendedorFim);
  setTabOrder(GraficoVendedorFim, CkGarcomProduto);
  setTabOrder(CkGarcomProduto, GraficoMelhorVendedorSiga);
  setTabOrder(GraficoMelhorVendedorSiga, SangriaSiga);
  setTabOrder(SangriaSiga, SangriaSaida);

  connect(MeuPerfil, &QPushButton::clicked, this, [this] { MeuPerfilClick(); });
  connect(MarcarTudo, &QPushButton::clicked, this, [this] { MarcarTudoClick(); });
  connect(DesmarcarTudo, &QPushButton::clicked, this, [this] { DesmarcarTudoClick(); });
  connect(SangriaSiga, &QPushButton::clicked, this, [this] { SangriaSigaClick(); });
  connect(SangriaSaida, &QPushButton::clicked, this, [this] { SangriaSaidaClick(); });
  connect(SaidaSangria, &QPushButton::clicked, this, [this] { SaidaSangriaClick(); });
  connect(GraficoMelhorVendedorSiga, &QPushButton::clicked, this, [this] { GraficoMelhorVendedorSigaClick(); });
  connect(BtMelvoraImprimirFechamentoCaixa, &QPushButton::clicked, this,
          [this] { BtMelvoraImprimirFechamentoCaixaClick(); });
  connect(ImDataInicioSangria, &QToolButton::clicked, this,
          [this] { calendario(DataInicioSangria, ImDataInicioSangria); });
  connect(ImDataFimSangria, &QToolButton::clicked, this, [this] { calendario(DataFimSangria, ImDataFimSangria); });
  connect(ImGraficoInicio, &QToolButton::clicked, this, [this] { calendario(GraficoVendedorInicio, ImGraficoInicio); });
  connect(ImGraficoFim, &QToolButton::clicked, this, [this] { calendario(GraficoVendedorFim, ImGraficoFim); });
  // The filter handles Enter, Escape and the focus colour, so a new field needs to be in this list
  // to behave like the others. For an editable combo box the box itself is watched, as it is the
  // focus proxy of its line edit and receives the keys.
  for (QWidget* w : std::initializer_list<QWidget*>{DataInicioSangria, DataFimSangria, CbCaixa, CbOperador, CbEmpresa,
                                                    CbTipo, MemoSangria, GraficoVendedorInicio, GraficoVendedorFim})
    w->installEventFilter(this);
  // With tracking on, mouse moves arrive without a button held down, which the filter needs to
  // restart the idle time.
  for (QWidget* w : {DataInicioSangria, DataFimSangria}) w->setMouseTracking(true);

  // Creation: the screen, the backgrounds, the period, the lists.
  TFormProceda::TipoVideo(this);
  if (Vizinhos().DegradeePadrao) {
    const QPixmap fundo = Vizinhos().DegradeePadrao();
    for (QFrame* painel : {PnRelatorio, PnMemoSangria}) {
      QPalette cores = painel->palette();
      if (!fundo.isNull()) cores.setBrush(QPalette::Window, QBrush(fundo));
      painel->setPalette(cores);
      // A palette brush is painted on a child widget only when it fills its own background, so the
      // fill goes on together with the picture and stays off without one.
      painel->setAutoFillBackground(!fundo.isNull());
    }
  }
  // The first ten characters of the stamp are the day. With the times below and the 59 seconds
  // that `RelImp` adds, the default period runs from 00:01:00 to 23:59:59 of that day.
  const QString dia = agoraRelatorio().left(10);
  DataInicioSangria->setText(dia + QStringLiteral(" 00:01"));
  DataFimSangria->setText(dia + QStringLiteral(" 23:59"));
  GraficoVendedorInicio->setText(dia);
  GraficoVendedorFim->setText(dia);
  if (FormProceda) {
    // Each list has its own try block, so a database error in the operators does not keep the
    // companies from loading or the dialog from opening.
    try {
      CbOperador->addItems(DadosRelatorioMelvora::Operadores(FormProceda->VarnelRede));
    } catch (const ErroBanco&) {
    }
    // The single space stands for no company; `RelImp` trims it to an empty filter.
    CbEmpresa->addItem(QStringLiteral(" "));
    try {
      CbEmpresa->addItems(DadosRelatorioMelvora::Empresas(FormProceda->VarnelRede));
    } catch (const ErroBanco&) {
    }
    const bool multi = FormProceda->MultiEmpresa.Text == QLatin1String("S");
    // The visibility set here also decides the query: `RelImp` ignores the company box while it is
    // hidden, even if `Executar` has preselected a company in it.
    CbEmpresa->setVisible(multi);
    LbEmpresa->setVisible(multi);
  }
  PgRelatorio->setCurrentWidget(TabSheet1);
}

TMelvoraRelatorio::~TMelvoraRelatorio() = default;

// Prepares the filters from the caller's values and the sections from the user's profile before
// the dialog opens. The values are only a starting point, since `RelImp` reads the boxes and not
// these three members.
void TMelvoraRelatorio::Executar(const QString& operador, const QString& empresa, const QString& caixa) {
  m_operador = operador;
  m_empresa = empresa;
  m_caixa = caixa;
  const auto preSelecionar = [](QComboBox* c, const QString& texto) {
    // The match ignores upper and lower case. For the register, "b3" finds "B3" at index 12 (the
    // blank is 0, A1 to A9 are 1 to 9, B1 is 10), while a blank or unlisted text gives -1.
    const int i = texto.trimmed().isEmpty() ? -1 : c->findText(texto.trimmed(), Qt::MatchFixedString);
    c->setCurrentIndex(i);
    // Setting -1 again on a box that already has no selection changes nothing, so text typed
    // earlier has to be cleared explicitly.
    if (i < 0) c->setEditText(QString());
  };
  preSelecionar(CbOperador, operador);
  preSelecionar(CbEmpresa, empresa);
  preSelecionar(CbCaixa, caixa);
  // Must come before the profile, which adds ticks but never removes one.
  DesmarcarTudoClick();
  MeuPerfilClick();
  mostrarPainel(PnRelatorio);
  TFormProceda::FocaControle(DataInicioSangria);
  ExecutarModal(*this);
}

// Shows one of the two panels, fits the dialog to it and centres it again, since the panels differ
// in size.
void TMelvoraRelatorio::mostrarPainel(QFrame* painel) {
  QFrame* outro = painel == PnRelatorio ? PnMemoSangria : PnRelatorio;
  outro->hide();
  painel->show();
  // Every section in sight, in the font the screen gave the dialog.
  CbTipo->ensurePolished();
  // Gives the list enough height to show its rows without scrolling. With 10 rows, a row hint of
  // 17, a font height of 18 and a frame of 1, a row counts as 20 and the minimum is 200 + 2 + 6 =
  // 208. The font height also covers an empty list, whose hint is -1.
  CbTipo->setMinimumHeight(qMax(CbTipo->sizeHintForRow(0), QFontMetrics(CbTipo->font()).height() + 2) *
                               CbTipo->count() +
                           2 * CbTipo->frameWidth() + 6);
  // Makes the layout take in the panel just shown or hidden before the sizes are read.
  layout()->activate();
  resize(painel->sizeHint().width(), painel->sizeHint().height());
  adjustSize();
  if (const QScreen* tela = QGuiApplication::primaryScreen()) {
    const QRect r = tela->availableGeometry();
    // `move` places the outer frame while `width` and `height` measure the inside, so the frame is
    // taken off too. On a screen 1920 wide from x 0, a dialog of 600 with 10 of frame goes to
    // (1920 - 600 - 10) / 2 = 655.
    const QSize moldura = frameGeometry().size() - geometry().size();
    move(r.x() + (r.width() - width() - moldura.width()) / 2, r.y() + (r.height() - height() - moldura.height()) / 2);
  }
}

// Returns the captions in the order of the list, whatever the order they were ticked in, and an
// empty list when nothing is ticked.
QStringList TMelvoraRelatorio::SecoesMarcadas() const {
  QStringList r;
  for (int i = 0; i < CbTipo->count(); ++i)
    if (CbTipo->item(i)->checkState() == Qt::Checked) r << CbTipo->item(i)->text();
  return r;
}

// Ticks the sections whose option is active for the hub and leaves the other ticks alone, so
// pressing the button adds the profile to a manual choice. An option whose caption is not in the
// list has no effect.
void TMelvoraRelatorio::MeuPerfilClick() {
  if (!FormProceda) return;
  for (const TOpcaoPerfil& o : Perfil()) {
    if (!FormProceda->OpcaoAtiva(QString::fromLatin1(o.Chave))) continue;
    const auto achados = CbTipo->findItems(o.Secao, Qt::MatchExactly);
    for (QListWidgetItem* item : achados) item->setCheckState(Qt::Checked);
  }
}

void TMelvoraRelatorio::MarcarTudoClick() {
  for (int i = 0; i < CbTipo->count(); ++i) CbTipo->item(i)->setCheckState(Qt::Checked);
}

void TMelvoraRelatorio::DesmarcarTudoClick() {
  for (int i = 0; i < CbTipo->count(); ++i) CbTipo->item(i)->setCheckState(Qt::Unchecked);
}

// Decides by its own parse and calls the hub's routine only after a failure, for the message. The
// period fields must have a valid date and time; the chart's fields go through `LeData`.
bool TMelvoraRelatorio::dataValida(QLineEdit* campo, const QString& nome, bool comHora) {
  const QString texto = campo->text().trimmed();
  const bool certa = comHora ? lerPeriodo(texto).isValid() : RotinasValidacao::LeData(texto);
  if (certa) return true;
  // The abort raised by the check ends here, so callers get a plain false and can simply return.
  try {
    // The hub's message for a wrong date (the time counts too).
    RotinasValidacao::VerificaData(QString(), nome, campo);
  } catch (const EAbort&) {
  }
  return false;
}

// Both ends of the period are checked before the log entry, so a refused date leaves no record of
// a report.
void TMelvoraRelatorio::SangriaSigaClick() {
  if (!dataValida(DataInicioSangria, QStringLiteral("a data Início da Sangria do Caixa"), true)) return;
  if (!dataValida(DataFimSangria, QStringLiteral("a data Fim da Sangria do Caixa"), true)) return;
  if (FormProceda) FormProceda->RegistraLog(QString::fromUtf8("RELATÓRIO"), QStringLiteral("Relatório de Caixa"));
  RelImp();
}

// Relies on `SangriaSigaClick` having checked the dates, as it parses them again without testing
// the result. A new caller has to validate them first.
void TMelvoraRelatorio::RelImp() {
  if (!FormProceda) return;
  TFormProceda& p = *FormProceda;
  TFiltro f;
  f.Inicio = lerPeriodo(DataInicioSangria->text());
  // The end minute is taken whole.
  f.Fim = lerPeriodo(DataFimSangria->text()).addSecs(59);
  f.Caixa = CbCaixa->currentText().trimmed();
  f.Operador = CbOperador->currentText().trimmed();
  // A company choice the installation does not show filters nothing.
  f.Empresa = CbEmpresa->isVisibleTo(PnRelatorio) ? CbEmpresa->currentText().trimmed() : QString();
  f.Secoes = SecoesMarcadas();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  RelatorioEtapa->setMaximum(15);
  RelatorioEtapa->setValue(1);
  DadosRelatorioMelvora::TExecucao e;
  try {
    // Read from the local database, while the report itself runs on the network one; it sits
    // inside the try block so that a failure in either ends in the same message.
    f.FormaAssinada = DadosRelatorioMelvora::FormaAssinada(p.VarnelLocal);
    int etapa = 1;
    e = DadosRelatorioMelvora::Executar(p.VarnelRede, p.Tmp, f, p.MultiEmpresa.Text == QLatin1String("S"),
                                        [&](int linha, int total) {
                                          // Row 1 marks the start of a new stage. The bar goes
                                          // from 1 to 2 at the first such call and stops at 14
                                          // after thirteen, keeping 15 for the moment the query
                                          // has finished.
                                          if (linha == 1 && etapa < 14) RelatorioEtapa->setValue(++etapa);
                                          RelatorioProgresso->setMaximum(total);
                                          RelatorioProgresso->setValue(linha);
                                        });
  } catch (const ErroBanco& erro) {
    // Override cursors are stacked, so the one set above is undone on this way out as well as at
    // the end, and before the message, which would otherwise show the wait cursor.
    QApplication::restoreOverrideCursor();
    RelatorioEtapa->setValue(0);
    RelatorioProgresso->setValue(0);
    p.RegistraLog(QStringLiteral("Melvora"), QStringLiteral("Relatório de Caixa não gerado: ") + erro.Mensagem);
    MostrarMensagem(apelidoRelatorio() + QStringLiteral(", não foi possível gerar o relatório: ") + erro.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
    return;
  }
  RelatorioEtapa->setValue(15);
  TCabecalho cab;
  cab.Empresa = p.NomeEmpresa.Text;
  cab.Emitido = agoraRelatorio();
  // The header takes the period as typed, so the 59 seconds added to the filter do not appear on
  // the report.
  cab.Inicio = DataInicioSangria->text();
  cab.Fim = DataFimSangria->text();
  cab.Operador = f.Operador;
  const QStringList linhas = TextoRelatorio(cab, f, e.Figuras, e.SemPagamento);
  QDir().mkpath(pastaTxt());
  // The last two arguments mark the first and the last line of the file; a report of one line gets
  // both in the same call.
  for (int i = 0; i < linhas.size(); ++i)
    ImprimirDos(QStringLiteral("F"), linhas[i], nullptr, false, kArquivoRelatorio, i == 0, i + 1 == linhas.size());
  MemoSangria->clear();
  // The memo is filled from the saved file and not from `linhas`, so the screen shows what was
  // written. "A\r\nB\r\n" becomes "A\nB": the final break is dropped so that no empty line follows
  // the text.
  QFile arquivo(pastaTxt() + kArquivoRelatorio);
  if (arquivo.open(QIODevice::ReadOnly)) {
    QString texto = QString::fromLatin1(arquivo.readAll());
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (texto.endsWith(QLatin1Char('\n'))) texto.chop(1);
    MemoSangria->setPlainText(texto);
  }
  QApplication::restoreOverrideCursor();
  mostrarPainel(PnMemoSangria);
  MemoSangria->setFocus();
}

// Goes back to the filters instead of closing, with the period, the boxes and the ticks as they
// were, so the report can be run again with a small change.
void TMelvoraRelatorio::SaidaSangriaClick() {
  RelatorioEtapa->setValue(0);
  RelatorioProgresso->setValue(0);
  mostrarPainel(PnRelatorio);
  TFormProceda::FocaControle(DataInicioSangria);
}

void TMelvoraRelatorio::SangriaSaidaClick() { close(); }

// Checks the user's right first and then the two dates, and each way out resets both bars. The
// period fields of the cash report play no part here.
void TMelvoraRelatorio::GraficoMelhorVendedorSigaClick() {
  const auto zerar = [this] {
    RelatorioEtapa->setValue(0);
    RelatorioProgresso->setValue(0);
  };
  if (!FormProceda || !FormProceda->TemDireito(QStringLiteral("graestmelhorvendedor"), true)) return zerar();
  const QString modo = CkGarcomTotal->isChecked()   ? QStringLiteral("total")
                       : CkGarcomAmbos->isChecked() ? QStringLiteral("ambos")
                                                    : QStringLiteral("produto");
  if (!dataValida(GraficoVendedorInicio, QStringLiteral("a data Início de melhor vendedor"), false)) return zerar();
  if (!dataValida(GraficoVendedorFim, QStringLiteral("a data Fim de melhor vendedor"), false)) return zerar();
  // A window of the report's own: over it, and reachable while the report
  // (modal) is open.
  GraficoMelhorVendedor = new TGraficoMelhorVendedor(this);
  // The chart moves this dialog's two bars while it loads, the rows bar passed before the stages
  // bar; they are set back to zero once the call returns.
  GraficoMelhorVendedor->Gerar(GraficoVendedorInicio->text(), GraficoVendedorFim->text(), modo, RelatorioProgresso,
                               RelatorioEtapa);
  zerar();
}

void TMelvoraRelatorio::BtMelvoraImprimirFechamentoCaixaClick() {
  if (!FormProceda) return;
  TFormProceda& p = *FormProceda;
  // Takes the text from the memo, so the plain raw route prints what is on the screen.
  const QStringList texto = MemoSangria->toPlainText().split(QLatin1Char('\n'));
  // `ImprimirRelatorioGerencial` takes no argument, so the text is left in the hub beforehand.
  // That route empties it afterwards, whether the print worked or was aborted.
  p.MemoApoio = texto;
  // The first argument is true only when the local option is on and a fiscal printer object
  // exists.
  const TRota rota = RotaImpressao(p.EhConfigLocal(QStringLiteral("precontafiscal")) && GrImpFiscal,
                                   IdentidadeEcf().ImpressoraFiscal, PreContaPapel);
  if (rota == TRota::Gerencial) {
    try {
      GrImpFiscal->ImprimirRelatorioGerencial();
    } catch (const EAbort&) {
    }
    p.MemoApoio.clear();
    return;
  }
  // The pre-bill printer, when this station has it, prints the drawn routes
  // and the raw one; otherwise the default printer.
  TImpressoraDesenho& desenho = ImpressoraDesenho();
  TRAWPrinter& raw = p.PrintDos;
  // Both printers go back to the default before the configured one is tried, so a choice left by
  // an earlier print does not carry over when the name is blank or refused.
  raw.SetDefaultPrinter();
  desenho.DefinirIndice(-1);
  const QString nome = ImpressoraPadraoPreConta.trimmed();
  if (!nome.isEmpty() && p.VerificarImpressora(nome, QStringLiteral("S"))) {
    raw.PrinterName = nome;
    // `indexOf` gives -1 for a name missing from the list, the same value used above for the
    // default printer.
    desenho.DefinirIndice(int(desenho.Printers().indexOf(nome)));
  }
  // Returns nothing, which lets a failing step show the message and leave in a single `return
  // falhou(...)`.
  const auto falhou = [&](const QString& erro) {
    MostrarMensagem(apelidoRelatorio() + QStringLiteral(", não foi possível imprimir o relatório: ") + erro, kAtencao,
                    QStringLiteral("ERRO"));
  };
  switch (rota) {
    case TRota::Procomp: {
      // The saved report, small, a line under another.
      QStringList linhas;
      QFile arquivo(pastaTxt() + kArquivoRelatorio);
      if (arquivo.open(QIODevice::ReadOnly)) {
        linhas = QString::fromLatin1(arquivo.readAll()).split(QStringLiteral("\r\n"));
        // The text ends in a line break, so the split yields an empty last element that would
        // otherwise be drawn as an extra line.
        if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
      }
      if (!desenho.BeginDoc()) return falhou(desenho.UltimoErro());
      QFont fonte(QStringLiteral("Courier New"), 5);
      fonte.setStyleHint(QFont::TypeWriter);
      fonte.setBold(true);
      // One line's height apart, so that the lines never overlap; a page
      // full goes on on the next.
      QStringList folha{QStringLiteral("  ")};
      // Three spaces in front of each line serve as the left margin, since the drawing starts at
      // 0.
      for (const QString& l : linhas) folha << QStringLiteral("   ") + l;
      folha << QStringLiteral("  ");
      // The height is measured on the device being drawn to, because the same point size takes
      // more pixels on a printer than on a screen. A measured height of 11 is raised to 15; one of
      // 23 is used as it is.
      desenho.DesenharLinhas(folha, fonte, 0, 0, qMax(15, QFontMetrics(fonte, desenho.Canvas().device()).height()));
      // Waits twice the configured time before the job is closed, so 200 becomes 400 milliseconds.
      // The window does not respond meanwhile, and zero or less skips the wait.
      if (EsperaTermicaMs > 0) QThread::msleep(static_cast<unsigned long>(2 * EsperaTermicaMs));
      if (!desenho.EndDoc()) falhou(desenho.UltimoErro());
      return;
    }
    case TRota::Termica:
      ImprimirTermica(RegrasPreConta::ModeloTermico(PreContaPapel));
      return;
    default:
      break;
  }
  if (!raw.BeginDoc()) {
    // The error text is read and shown before `Abort`, so that the abort cannot change it first.
    falhou(raw.UltimoErro());
    raw.Abort();
    return;
  }
  for (const QString& l : texto) raw.WriteLn(l);
  if (!raw.EndDoc()) {
    falhou(raw.UltimoErro());
    raw.Abort();
  }
}

void TMelvoraRelatorio::calendario(QLineEdit* campo, QToolButton* imagem) {
  // The top right corner of the button, in screen coordinates. `AbrirCalendario` receives the
  // vertical position before the horizontal one.
  const QPoint p = imagem->mapToGlobal(QPoint(imagem->width(), 0));
  AbrirCalendario(campo, nullptr, p.y(), p.x());
}

bool TMelvoraRelatorio::eventFilter(QObject* objeto, QEvent* evento) {
  auto* w = qobject_cast<QWidget*>(objeto);
  switch (evento->type()) {
    case QEvent::FocusIn:
      // This list and the one under `FocusOut` have to stay equal, or a field would keep the
      // colour after losing the focus. The combo boxes are watched for keys but not coloured.
      if (w == DataInicioSangria || w == DataFimSangria || w == CbTipo || w == MemoSangria ||
          w == GraficoVendedorInicio || w == GraficoVendedorFim)
        w->setStyleSheet(kFocoRelatorio);
      break;
    case QEvent::FocusOut:
      if (w == DataInicioSangria || w == DataFimSangria || w == CbTipo || w == MemoSangria ||
          w == GraficoVendedorInicio || w == GraficoVendedorFim)
        w->setStyleSheet(QString());
      break;
    case QEvent::MouseMove:
      if (w == DataInicioSangria || w == DataFimSangria) ReiniciarTempoFilme();
      break;
    case QEvent::KeyPress: {
      const int tecla = static_cast<QKeyEvent*>(evento)->key();
      if (tecla == Qt::Key_Escape) {
        // Escape goes back one step: from the result to the filters, and from the filters out of
        // the dialog.
        if (PnRelatorio->isVisible())
          SangriaSaidaClick();
        else
          SaidaSangriaClick();
        // Marked as handled so that the key does not also reach `keyPressEvent`, which would see
        // the panel already swapped and close the dialog on the same press.
        return true;
      }
      if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) break;
      // Enter on the chart's end date draws the chart, as Enter on the last filter runs the
      // report; elsewhere it moves to the next field. It is consumed in each case, so no default
      // button is pressed as well.
      if (w == GraficoVendedorFim) {
        GraficoMelhorVendedorSigaClick();
      } else if (w == CbEmpresa || (w == CbOperador && !CbEmpresa->isVisibleTo(PnRelatorio))) {
        // The last filter runs the report (the company's box, or the
        // operator's where companies are not shown).
        SangriaSigaClick();
      } else {
        focusNextChild();
      }
      return true;
    }
    default:
      break;
  }
  return QDialog::eventFilter(objeto, evento);
}

void TMelvoraRelatorio::keyPressEvent(QKeyEvent* evento) {
  // Serves the controls without the event filter, such as the buttons, so Escape does the same
  // thing wherever the focus is.
  if (evento->key() == Qt::Key_Escape) {
    if (PnRelatorio->isVisible())
      SangriaSaidaClick();
    else
      SaidaSangriaClick();
    return;
  }
  // A key no control takes closes the dialog.
  QWidget* foco = QApplication::focusWidget();
  // Applies only when no control has the focus; with the focus on a control, a key it leaves
  // unused goes on to QDialog's own handling.
  if (!foco || foco == this) {
    ReiniciarTempoFilme();
    close();
    return;
  }
  QDialog::keyPressEvent(evento);
}
