/*
 * The goods dispatch window: it lists the items of a captured sale, checks off what is delivered
 * and closes the delivery as complete or as custody. `Abrir` runs `FormCreate` and then
 * `FormaAtende`, which may refuse the opening. After that each step is stored through `m_dados`
 * and `Recarregar` reads the items back into `m_itens` and rebuilds the grid, so a grid row and a
 * list index are the same number. `BtImprimeClick` ends the cycle by concluding and emptying the
 * list, while leaving with items still listed can hand the sale back. The hub's `EmpresaPadrao` is
 * shared state: the company box changes it while the window is open and `closeEvent` puts the old
 * value back.
 */
#include "pos/telas/expedicao.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "pos/caixa_db.h"
#include "pos/telas/balcao.h"
#include "pos/telas/caixa_balcao.h"
#include "pos/regras/expedicao_regras.h"
#include "pos/telas/expedicao_capturar.h"
#include "pos/telas/expedicao_nota.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"

// The window now open, or null. The constructor sets it and the destructor clears it; `Abrir`
// relies on it to bring the same window forward instead of building a second one.
TExpedicao* Expedicao = nullptr;

// Built at the first call and handed out by reference, so every caller sees the same state.
// `LimparDados` resets it by assigning an empty value, and `FecharArquivos` reads from it which
// sale has to be given back.
TEstadoExpedicao& EstadoExpedicao() {
  static TEstadoExpedicao estado;
  return estado;
}

namespace {

QString apelidoExpedicao() { return AtalhosHub::apelido(); }

// The user's short name is glued in front with no separator, which is why the texts passed in
// begin with a comma.
void avisoExpedicao(const QString& texto, const QString& tipo = QStringLiteral("OK")) {
  MostrarMensagem(apelidoExpedicao() + texto, kAtencao, tipo);
}

// Only the exact answer "SIM" counts as yes; any other result of the message is taken as a no.
bool perguntaExpedicao(const QString& texto) {
  return MostrarMensagem(apelidoExpedicao() + texto, kResponda, QStringLiteral("?")) == QLatin1String("SIM");
}

// A text made of blanks counts as empty, but a text that is kept comes back untrimmed.
QString vazioOuExpedicao(const QString& texto, const QString& padrao) {
  return texto.trimmed().isEmpty() ? padrao : texto;
}

// `nome` becomes the object name, which `montarBarra` uses to find the button again. `figura` is a
// base name completed with '0' for the normal picture and '1' for the one under the mouse; empty
// means no picture.
struct BotaoExpedicaoDef {
  const char *nome, *texto, *dica, *figura;
};
// The order here is the order on the bar, left to right. A name changed here must also change in
// the lookups of `montarBarra`, which would otherwise get a null button.
const BotaoExpedicaoDef kBotoesExpedicao[] = {
    {"BtMouseHelp", "Ajuda", "Click botão direito do mouse em cima da dúvida", "ImExpedicaoHelp"},
    {"BtImprime", "F5 Concluir", "Imprimir Expedicão", "ImExpedicaoImprimir"},
    {"CapturarCaixa", "F9 Capturar", "Capturar venda caixa", "ImExpedicaoCapturar"},
    {"Calculadora", "F6 Calculadora", "Calculadora", "ImExpedicaoCalculadora"},
    {"Check", "F10 Conferido", "Produto conferido", "ImExpedicaoCheck"},
    {"SaidaGeral", "Esc Saída", "Saída ", "ImExpedicaoSaida"},
    {"BtMenuPaf", "Menu Fiscal", "Menu fiscal PAF", ""},
};

// The object name is more than a label for debugging: a right click on the control asks for the
// help topic of that name.
QLabel* rotuloExpedicao(QWidget* pai, const char* nome, const QString& texto) {
  auto* l = new QLabel(texto, pai);
  l->setObjectName(QString::fromLatin1(nome));
  return l;
}

}  // namespace

// With `WA_DeleteOnClose` an accepted close also frees the object, so no one may keep the pointer
// after `close()`. The clock is only prepared here, at one tick a minute because the time is shown
// without seconds; `showEvent` starts it.
TExpedicao::TExpedicao(QWidget* parent) : QWidget(parent), m_dados(AtalhosHub::hub()) {
  setObjectName(QStringLiteral("TExpedicao"));
  setWindowTitle(QStringLiteral("Expedição"));
  setAttribute(Qt::WA_DeleteOnClose);
  Expedicao = this;
  montarTela();
  Relogio.setInterval(60000);
  connect(&Relogio, &QTimer::timeout, this, [this] { RelogioTimer(); });
}

// `CaixaDb` is cleared before the module is deleted so that the global never points at freed
// memory. If another window has put its own module there in the meantime, that one is left alone.
TExpedicao::~TExpedicao() {
  if (Expedicao == this) Expedicao = nullptr;
  if (m_caixaDbPropria) {
    if (CaixaDb == m_caixaDbPropria) CaixaDb = nullptr;
    delete m_caixaDbPropria;
    m_caixaDbPropria = nullptr;
    // The sale routines serve the register or the counter still open.
    if (!CaixaDb) CaixaDb = Balcao ? Balcao->Db() : CaixaBalcao ? CaixaBalcao->Db() : nullptr;
  }
}

// Returns the open window, a new one, or null when the opening was refused. `FormCreate` has to
// come first: it saves the company name that `closeEvent` restores, even on the refused path.
TExpedicao* TExpedicao::Abrir() {
  if (Expedicao) {
    Expedicao->showMaximized();
    Expedicao->raise();
    return Expedicao;
  }
  auto* e = new TExpedicao();
  e->FormCreate();
  e->FormaAtende(QStringLiteral("EXPEDICAO"));
  // A refused window has already called `close()`, but Qt defers the deletion to the event loop,
  // so the flag can still be read here. The caller gets null and never sees the dying window.
  if (e->Recusada()) return nullptr;
  return e;
}

// Creates the controls with no data in them; `FormaAtende` fills them later.
void TExpedicao::montarTela() {
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(0, 0, 0, 0);
  PnVenda = new QFrame(this);
  PnVenda->setObjectName(QStringLiteral("PnVenda"));
  raiz->addWidget(PnVenda);
  auto* v = new QVBoxLayout(PnVenda);
  v->setContentsMargins(6, 6, 6, 6);

  // Header: the module, customer, seller, user, register, date and time.
  auto* topo = new QGridLayout();
  TipoAtendimento = rotuloExpedicao(PnVenda, "TipoAtendimento", QStringLiteral("Expedição"));
  QFont grande = TipoAtendimento->font();
  grande.setPointSize(16);
  grande.setBold(true);
  TipoAtendimento->setFont(grande);
  LbCliente = rotuloExpedicao(PnVenda, "LbCliente", QStringLiteral("Cliente"));
  NomeCliente = rotuloExpedicao(PnVenda, "NomeCliente", QStringLiteral(" "));
  LbVendedor = rotuloExpedicao(PnVenda, "LbVendedor", QStringLiteral("Vendedor"));
  NomeVendedor = rotuloExpedicao(PnVenda, "NomeVendedor", QStringLiteral(" "));
  LbOperador = rotuloExpedicao(PnVenda, "LbOperador", QStringLiteral("Usuário"));
  NomeUsuario = rotuloExpedicao(PnVenda, "NomeUsuario", QString());
  NumCaixa = rotuloExpedicao(PnVenda, "NumCaixa", QString());
  DataNow = rotuloExpedicao(PnVenda, "DataNow", QString());
  HoraNow = rotuloExpedicao(PnVenda, "HoraNow", QString());
  for (QLabel* l : {NomeCliente, NomeVendedor, NomeUsuario, NumCaixa}) {
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(60);
  }
  topo->addWidget(TipoAtendimento, 0, 0, 2, 1);
  topo->addWidget(LbCliente, 0, 1);
  topo->addWidget(NomeCliente, 1, 1);
  topo->addWidget(LbVendedor, 0, 2);
  topo->addWidget(NomeVendedor, 1, 2);
  topo->addWidget(LbOperador, 0, 3);
  topo->addWidget(NomeUsuario, 1, 3);
  topo->addWidget(rotuloExpedicao(PnVenda, "LbCaixa", QStringLiteral("Cx")), 0, 4);
  topo->addWidget(NumCaixa, 1, 4);
  topo->addWidget(DataNow, 0, 5);
  topo->addWidget(HoraNow, 1, 5);
  topo->setColumnStretch(1, 3);
  topo->setColumnStretch(2, 2);
  topo->setColumnStretch(3, 2);
  v->addLayout(topo);

  // Entry field, multiplier and company.
  auto* entrada = new QHBoxLayout();
  entrada->addWidget(rotuloExpedicao(PnVenda, "LbProduto", QStringLiteral("Produto")));
  DEntrada = new QLineEdit(PnVenda);
  DEntrada->setObjectName(QStringLiteral("DEntrada"));
  QFont fe = DEntrada->font();
  fe.setPointSize(14);
  DEntrada->setFont(fe);
  entrada->addWidget(DEntrada, 3);
  entrada->addWidget(rotuloExpedicao(PnVenda, "LbQtde", QStringLiteral("Qtde")));
  QtdeDisplay = rotuloExpedicao(PnVenda, "QtdeDisplay", QStringLiteral("1"));
  QtdeDisplay->setFont(fe);
  QtdeDisplay->setMinimumWidth(70);
  QtdeDisplay->setFrameShape(QFrame::StyledPanel);
  entrada->addWidget(QtdeDisplay);
  PnEmpresaExpedicao = new QFrame(PnVenda);
  PnEmpresaExpedicao->setObjectName(QStringLiteral("PnEmpresaExpedicao"));
  auto* emp = new QHBoxLayout(PnEmpresaExpedicao);
  emp->setContentsMargins(0, 0, 0, 0);
  emp->addWidget(rotuloExpedicao(PnEmpresaExpedicao, "LbEmpresaExpedicao", QStringLiteral("Empresa")));
  CbEmpresaExpedicao = new QComboBox(PnEmpresaExpedicao);
  CbEmpresaExpedicao->setObjectName(QStringLiteral("CbEmpresaExpedicao"));
  CbEmpresaExpedicao->setMinimumWidth(160);
  emp->addWidget(CbEmpresaExpedicao);
  // Any change of the box's text writes the hub's company, so code that fills or positions the box
  // has to block its signals first.
  connect(CbEmpresaExpedicao, &QComboBox::currentTextChanged, this, [this] { CbEmpresaExpedicaoChange(); });
  entrada->addWidget(PnEmpresaExpedicao);
  v->addLayout(entrada);

  // The item line above the grid.
  auto* produto = new QHBoxLayout();
  produto->addWidget(rotuloExpedicao(PnVenda, "LbItens", QStringLiteral("Itens")));
  TotalItens = rotuloExpedicao(PnVenda, "TotalItens", QStringLiteral("0"));
  produto->addWidget(TotalItens);
  PnProduto = rotuloExpedicao(PnVenda, "PnProduto", QStringLiteral("  Expedição Livre"));
  PnProduto->setFont(fe);
  PnProduto->setFrameShape(QFrame::StyledPanel);
  produto->addWidget(PnProduto, 4);
  produto->addWidget(rotuloExpedicao(PnVenda, "LbCodFab", QStringLiteral("Cód Fáb.")));
  PnCod = rotuloExpedicao(PnVenda, "PnCod", QString());
  PnCod->setFrameShape(QFrame::StyledPanel);
  PnCod->setMinimumWidth(150);
  produto->addWidget(PnCod, 1);
  v->addLayout(produto);

  auto* meio = new QHBoxLayout();
  // The seven columns must stay in the order of `textos` in `Recarregar`, which also right-aligns
  // columns 4 and 5 by number.
  DbgVenda = new QTableWidget(0, 7, PnVenda);
  DbgVenda->setObjectName(QStringLiteral("DbgVenda"));
  DbgVenda->setHorizontalHeaderLabels({QStringLiteral("it"), QStringLiteral("código"),
                                       QStringLiteral("descrição do ítem"), QStringLiteral("un"), QStringLiteral("qt"),
                                       QStringLiteral("Qtde Entregue"), QStringLiteral("Local")});
  DbgVenda->setSelectionBehavior(QAbstractItemView::SelectItems);
  DbgVenda->setSelectionMode(QAbstractItemView::SingleSelection);
  DbgVenda->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DbgVenda->verticalHeader()->hide();
  // The columns share the grid's width (`MontaTela`).
  DbgVenda->horizontalHeader()->setMinimumSectionSize(20);
  // `MontaTela` sizes the first six columns and this one, the place of storage, takes whatever is
  // left.
  DbgVenda->horizontalHeader()->setStretchLastSection(true);
  DbgVenda->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  DbgVenda->setStyleSheet(QStringLiteral("QTableWidget{selection-background-color:#FFFF00;selection-color:black}"));
  meio->addWidget(DbgVenda, 4);
  PnFigura = new QFrame(PnVenda);
  PnFigura->setObjectName(QStringLiteral("PnFigura"));
  auto* fig = new QVBoxLayout(PnFigura);
  ExFigura = rotuloExpedicao(PnFigura, "ExFigura", QString());
  ExFigura->setAlignment(Qt::AlignCenter);
  ExFigura->setMinimumWidth(180);
  fig->addWidget(ExFigura);
  PnExibirSerie = new QFrame(PnFigura);
  PnExibirSerie->setObjectName(QStringLiteral("PnExibirSerie"));
  auto* se = new QVBoxLayout(PnExibirSerie);
  BtSerie = new QToolButton(PnExibirSerie);
  BtSerie->setObjectName(QStringLiteral("BtSerie"));
  BtSerie->setText(QStringLiteral("Lançar Número de Série"));
  BtSerie->setToolTip(QStringLiteral("Lançar Vários Sériais para um único Produto"));
  // Without focus of its own, the button leaves the keyboard where it was when it is clicked.
  BtSerie->setFocusPolicy(Qt::NoFocus);
  connect(BtSerie, &QToolButton::clicked, this, [this] { BtSerieClick(); });
  se->addWidget(BtSerie);
  fig->addStretch();
  fig->addWidget(PnExibirSerie);
  meio->addWidget(PnFigura, 1);
  v->addLayout(meio, 1);

  // This call creates `PnBotoes`, so it must precede the line that adds the bar to the layout. The
  // panels are built before the filter loop below for a similar reason: their controls have to
  // exist to be found by it.
  montarBarra();
  v->addWidget(PnBotoes);
  montarPaineis();

  // The loop below installs the same filter again on these two. Qt then moves the filter instead
  // of adding it twice, so an event still arrives once.
  DEntrada->installEventFilter(this);
  DbgVenda->installEventFilter(this);
  // Right clicks, focus colours, hover pictures and the inactivity timer
  // on every control.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  // Keeps the item line and the photo in step with the grid's cursor. `Recarregar` silences this
  // signal while it rebuilds the rows and calls the method itself at the end.
  connect(DbgVenda, &QTableWidget::currentCellChanged, this, [this] { mostrarLinhaAtual(); });
}

// Makes one button per table row, then looks each one up by name to fill the member pointers and
// connect its action.
void TExpedicao::montarBarra() {
  PnBotoes = new QFrame(PnVenda);
  PnBotoes->setObjectName(QStringLiteral("ImBotao"));
  auto* barra = new QHBoxLayout(PnBotoes);
  barra->setContentsMargins(0, 0, 0, 0);
  for (const auto& b : kBotoesExpedicao) {
    auto* botao = new QToolButton(PnBotoes);
    botao->setObjectName(QString::fromLatin1(b.nome));
    botao->setText(QString::fromUtf8(b.texto));
    botao->setToolTip(QString::fromUtf8(b.dica));
    botao->setFocusPolicy(Qt::NoFocus);
    botao->setAutoRaise(true);
    botao->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Kept on the button so that `eventFilter` can swap the picture on enter and leave without
    // searching the table.
    botao->setProperty("Figura", QString::fromLatin1(b.figura));
    // The picture is optional: with an empty name, no picture provider or a null pixmap the button
    // simply shows its text.
    if (*b.figura && Vizinhos().Botoes) {
      const QPixmap figura = Vizinhos().Botoes(QString::fromLatin1(b.figura) + QLatin1Char('0'));
      if (!figura.isNull()) {
        botao->setIcon(figura);
        botao->setIconSize(figura.size());
      }
    }
    barra->addWidget(botao);
  }
  barra->addStretch();
  auto botao = [this](const char* nome) { return PnBotoes->findChild<QToolButton*>(QString::fromLatin1(nome)); };
  BtMouseHelp = botao("BtMouseHelp");
  BtImprime = botao("BtImprime");
  CapturarCaixa = botao("CapturarCaixa");
  Calculadora = botao("Calculadora");
  Check = botao("Check");
  SaidaGeral = botao("SaidaGeral");
  BtMenuPaf = botao("BtMenuPaf");
  // Hidden by default; `showEvent` shows it again when the special version is "PAF".
  BtMenuPaf->hide();
  connect(BtMouseHelp, &QToolButton::clicked, this, [] {
    if (FormProceda) FormProceda->ChamaAjuda(QStringLiteral("COMOUSAR"));
  });
  connect(BtImprime, &QToolButton::clicked, this, [this] { BtImprimeClick(); });
  connect(CapturarCaixa, &QToolButton::clicked, this, [this] { CapturarCaixaClick(); });
  connect(Calculadora, &QToolButton::clicked, this, [] {
    if (FormProceda) FormProceda->ChamaCalculadora(QStringLiteral("M"));
  });
  connect(Check, &QToolButton::clicked, this, [this] { CheckClick(); });
  // Leaves through `close()` and not by hiding, so the question and the cleaning in `closeEvent`
  // also apply to the button.
  connect(SaidaGeral, &QToolButton::clicked, this, [this] { close(); });
  connect(BtMenuPaf, &QToolButton::clicked, this, [] {
    if (Vizinhos().ChamarModulo)
      Vizinhos().ChamarModulo(QStringLiteral("TMenuFiscalPAF.Executar"), {QStringLiteral("x")});
  });
}

// Both panels are children of the window but belong to no layout, so they float over the grid at
// the fixed sizes given here. They start hidden and are shown on demand.
void TExpedicao::montarPaineis() {
  // The factory-code panel.
  PnCodigoFabrica = new QFrame(this);
  PnCodigoFabrica->setObjectName(QStringLiteral("PnCodigoFabrica"));
  PnCodigoFabrica->setFrameShape(QFrame::Box);
  PnCodigoFabrica->setAutoFillBackground(true);
  auto* cf = new QGridLayout(PnCodigoFabrica);
  cf->addWidget(rotuloExpedicao(PnCodigoFabrica, "LbCodigoFabrica", QStringLiteral("Código de Fábrica")), 0, 0, 1, 2);
  EdCodigoFabrica = new QLineEdit(PnCodigoFabrica);
  EdCodigoFabrica->setObjectName(QStringLiteral("EdCodigoFabrica"));
  EdCodigoFabrica->installEventFilter(this);
  // `textEdited` is emitted for the user's typing and not for `setText`, so converting to capitals
  // here does not call the handler again.
  connect(EdCodigoFabrica, &QLineEdit::textEdited, EdCodigoFabrica,
          [this](const QString& t) { EdCodigoFabrica->setText(t.toUpper()); });
  cf->addWidget(EdCodigoFabrica, 1, 0, 1, 2);
  SigaCodigoFabrica = new QToolButton(PnCodigoFabrica);
  SigaCodigoFabrica->setObjectName(QStringLiteral("SigaCodigoFabrica"));
  SigaCodigoFabrica->setText(QStringLiteral("Enter"));
  SaidaCodigoFabrica = new QToolButton(PnCodigoFabrica);
  SaidaCodigoFabrica->setObjectName(QStringLiteral("SaidaCodigoFabrica"));
  SaidaCodigoFabrica->setText(QStringLiteral("Esc"));
  cf->addWidget(SigaCodigoFabrica, 2, 0);
  cf->addWidget(SaidaCodigoFabrica, 2, 1);
  // The two buttons run the same methods as Enter and Esc in the field, so either way of working
  // ends in the same place.
  connect(SigaCodigoFabrica, &QToolButton::clicked, this, [this] { SigaCodigoFabricaClick(); });
  connect(SaidaCodigoFabrica, &QToolButton::clicked, this, [this] { SaidaClick(); });
  PnCodigoFabrica->resize(320, 110);
  PnCodigoFabrica->hide();

  // The serial panel.
  PnSerie = new QFrame(this);
  PnSerie->setObjectName(QStringLiteral("PnSerie"));
  PnSerie->setFrameShape(QFrame::Box);
  PnSerie->setAutoFillBackground(true);
  auto* s = new QGridLayout(PnSerie);
  s->addWidget(rotuloExpedicao(PnSerie, "LbSerial", QStringLiteral(" Lançamento de Serial")), 0, 0, 1, 3);
  SerialProduto = rotuloExpedicao(PnSerie, "SerialProduto", QString());
  s->addWidget(SerialProduto, 1, 0, 1, 3);
  DbgSerie = new QTableWidget(0, 1, PnSerie);
  DbgSerie->setObjectName(QStringLiteral("DbgSerie"));
  DbgSerie->setHorizontalHeaderLabels({QStringLiteral("Sérial")});
  DbgSerie->horizontalHeader()->setStretchLastSection(true);
  DbgSerie->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DbgSerie->setSelectionBehavior(QAbstractItemView::SelectRows);
  DbgSerie->verticalHeader()->hide();
  s->addWidget(DbgSerie, 2, 0, 1, 3);
  CodigoSerial = new QLineEdit(PnSerie);
  CodigoSerial->setObjectName(QStringLiteral("CodigoSerial"));
  s->addWidget(CodigoSerial, 3, 0, 1, 3);
  s->addWidget(rotuloExpedicao(PnSerie, "LbSerialTotal", QStringLiteral("Total a Lançar")), 4, 0);
  s->addWidget(rotuloExpedicao(PnSerie, "LbSerialLancar", QStringLiteral("Falta Lançar")), 4, 1);
  SerialTotal = new QLineEdit(PnSerie);
  SerialTotal->setObjectName(QStringLiteral("SerialTotal"));
  SerialLancar = new QLineEdit(PnSerie);
  SerialLancar->setObjectName(QStringLiteral("SerialLancar"));
  // These two show totals and take no typing. The filter tests `isReadOnly` on every focus change,
  // which is what keeps them silver instead of turning yellow.
  for (QLineEdit* e : {SerialTotal, SerialLancar}) {
    e->setReadOnly(true);
    e->setStyleSheet(QStringLiteral("background-color:#C0C0C0"));
  }
  s->addWidget(SerialTotal, 5, 0);
  s->addWidget(SerialLancar, 5, 1);
  SigaSerial = new QToolButton(PnSerie);
  SigaSerial->setObjectName(QStringLiteral("SigaSerial"));
  SigaSerial->setText(QStringLiteral("Efetivar"));
  SigaSerial->setToolTip(QStringLiteral("Efetivar Utilização de Serial"));
  SerieSair = new QToolButton(PnSerie);
  SerieSair->setObjectName(QStringLiteral("SerieSair"));
  SerieSair->setText(QStringLiteral("Esc"));
  SerieSair->setToolTip(QStringLiteral("Saída"));
  SerieExcluir = new QToolButton(PnSerie);
  SerieExcluir->setObjectName(QStringLiteral("SerieExcluir"));
  SerieExcluir->setText(QStringLiteral("Excluir"));
  auto* bs = new QHBoxLayout();
  for (QToolButton* b : {SigaSerial, SerieExcluir, SerieSair}) {
    b->setFocusPolicy(Qt::NoFocus);
    bs->addWidget(b);
  }
  s->addLayout(bs, 6, 0, 1, 3);
  connect(SigaSerial, &QToolButton::clicked, this, [this] { SigaSerialClick(); });
  connect(SerieSair, &QToolButton::clicked, this, [this] { SerieSairClick(); });
  connect(SerieExcluir, &QToolButton::clicked, this, [this] { SerieExcluirClick(); });
  for (QWidget* w : {static_cast<QWidget*>(CodigoSerial), static_cast<QWidget*>(DbgSerie),
                     static_cast<QWidget*>(SerialTotal), static_cast<QWidget*>(SerialLancar)})
    w->installEventFilter(this);
  PnSerie->resize(360, 380);
  PnSerie->hide();
}

void TExpedicao::FormCreate() {
  TFormProceda& h = AtalhosHub::hub();
  h.SistemaStatus.Text.clear();
  // The dispatch station's own data module, named after it: the rules it
  // runs are the dispatch's, whatever other sale window is open.
  try {
    // The global is set only after the constructor succeeds. When it throws, `CaixaDb` keeps the
    // module it had and the window still opens, with nothing of its own to delete later.
    m_caixaDbPropria = new TCaixaDb(h, QStringLiteral("Expedição"));
    CaixaDb = m_caixaDbPropria;
  } catch (...) {
    m_caixaDbPropria = nullptr;
  }
  if (CaixaDb) CaixaDb->RecalculaSerial = [this] { TotalSerial(); };
  // Saved before the company box can touch the hub's value; a later save would store the choice
  // made in this window as if it were the original.
  m_empresaSalva = h.EmpresaPadrao.Text;
  // Fills date and time at once; the timer's first tick would come a minute after the window is
  // shown.
  RelogioTimer();
  if (Vizinhos().CorSolida) {
    QPalette p = TipoAtendimento->palette();
    p.setColor(QPalette::WindowText, Vizinhos().CorSolida());
    TipoAtendimento->setPalette(p);
  }
}

// Loads the company list, the settings and the items, and then checks the company. The argument is
// ignored. On a failed check the window closes itself before being shown and leaves `m_recusada`
// set for `Abrir`.
void TExpedicao::FormaAtende(const QString&) {
  TFormProceda& h = AtalhosHub::hub();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Restores the cursor in its destructor, so the early return of the company check and any
  // exception also bring the normal pointer back.
  struct Cursor {
    ~Cursor() { QApplication::restoreOverrideCursor(); }
  } cursor;
  PnEmpresaExpedicao->hide();
  TConsulta q(&h.VarnelRede);
  // The first item added to an empty box becomes current and would fire the change handler,
  // replacing the hub's company with the first one in alphabetical order.
  CbEmpresaExpedicao->blockSignals(true);
  CbEmpresaExpedicao->clear();
  if (h.AbreQuery(q, &h.VarnelRede, QStringLiteral("select descricao from empresa order by descricao"), false))
    for (q.First(); !q.Eof(); q.Next()) {
      const QString d = q.FieldByName(QStringLiteral("descricao")).AsString();
      // Blank names are left out and a name repeated in the table is listed once; the comparison
      // is exact, capitals included.
      if (!d.isEmpty() && CbEmpresaExpedicao->findText(d) < 0) CbEmpresaExpedicao->addItem(d);
    }
  CbEmpresaExpedicao->blockSignals(false);
  NomeUsuario->setText(h.ApelidoUsuario.Text);
  // `cfbalcao` needs a row even when empty: `LimparDados` writes to it with an update, which does
  // nothing on a table without rows.
  TConsulta cf(&h.VarnelLocal);
  if (h.AbreQuery(cf, &h.VarnelLocal, QStringLiteral("select * from cfbalcao"), false) && cf.Eof())
    h.ExecutaLocal(QStringLiteral("insert into cfbalcao (cliente,vendedor) values ('','')"));
  try {
    // Photos are shown when the setting asks for them or when some exist; the second question is
    // put to the database only if the setting is off. A failure turns photos off rather than
    // stopping the opening.
    m_flagFoto = h.EhConfigLocal(QStringLiteral("mostrefotoproduto")) || m_dados.HaFotos();
  } catch (const ErroBanco&) {
    m_flagFoto = false;
  }
  m_multiplicador = 1;
  CapturarCaixa->hide();
  Check->hide();
  PnFigura->show();
  AssimilaConfiguracao();
  if (h.MultiEmpresa.Text == QLatin1String("S")) {
    PnEmpresaExpedicao->show();
    CbEmpresaExpedicao->blockSignals(true);
    // A company missing from the list gives index -1 and an empty box. With the signals blocked
    // the hub keeps its name, which the check below needs for its message.
    CbEmpresaExpedicao->setCurrentIndex(CbEmpresaExpedicao->findText(h.EmpresaPadrao.Text));
    CbEmpresaExpedicao->blockSignals(false);
  }
  DEntrada->show();
  BtImprime->show();
  // Reads whatever the item table holds at this moment, so items left there appear right away and
  // the check button follows from them.
  Recarregar(0);
  CapturarCaixa->show();
  Check->setVisible(!m_itens.empty());
  // Has to come after `Recarregar`, which writes the current item's description in the same label.
  PnProduto->setText(QStringLiteral("  Expedição Livre"));

  // The company check.
  if (h.AbreQuery(q, &h.VarnelRede, QStringLiteral("select descricao from empresa"), false) && !q.Eof()) {
    QString aviso;
    if (h.EmpresaPadrao.Text.isEmpty()) {
      aviso = QStringLiteral(
          ", Você está utilizando o sistema Multi Empresa porém não definiu na Configuração qual "
          "o nome da Empresa para assumir nas Vendas. Entre na Configuração e Defina para "
          "solucionar o problema.");
    } else if (!q.Locate(QStringLiteral("descricao"), h.EmpresaPadrao.Text, false)) {
      aviso = QStringLiteral(", Você está utilizando o Caixa Multi Empresa porém a Empresa [") + h.EmpresaPadrao.Text +
              QStringLiteral(
                  "] Definida no Arquivo de Configuração não foi Encontrada na Tabela de Empresas. Entre "
                  "na Configuração para solucionar o problema.");
    }
    if (!aviso.isEmpty()) {
      MostrarMensagem(apelidoExpedicao() + aviso, QStringLiteral("Configuração Incompleta"), QStringLiteral("OK"));
      // An empty mode asks nothing and gives no sale back; it just clears the serials.
      FecharArquivos(QString());
      // Both flags must be set before `close()`. `m_fechandoErro` makes `closeEvent` skip its
      // question and leave the stored items in place, and `m_recusada` is what `Abrir` tests.
      m_recusada = true;
      m_fechandoErro = true;
      // Written here because `closeEvent` writes it only on the ordinary way out, which this close
      // does not take.
      h.DesligadoAnormal.Text = QStringLiteral("N");
      close();
      return;
    }
  }
  // The window is still hidden, so this sets the column widths without moving the focus;
  // `showEvent` does that.
  MontaTela();
  showMaximized();
}

// Copies the settings into members, labels and the hub's company texts. They are read here and not
// at each use, so a setting changed elsewhere does not reach a window that has already read it.
void TExpedicao::AssimilaConfiguracao() {
  TFormProceda& h = AtalhosHub::hub();
  if (h.EhConfigLocal(QStringLiteral("paisvidatitular"))) {
    LbCliente->setText(QStringLiteral("F3 = Paciente"));
    LbVendedor->setText(QStringLiteral("F8 = Médico"));
  }
  // Name and address lines come from the company's own row, and each blank one falls back
  // separately to the general settings. A company with a name but no address lines shows its own
  // name over the general address.
  if (h.MultiEmpresa.Text == QLatin1String("S")) {
    TConsulta q(&h.VarnelRede);
    QString empresa, endereco1, endereco2;
    if (h.AbreQuery(q, &h.VarnelRede,
                    QStringLiteral("select Empresa,EnderecoEmpresa2,EnderecoEmpresa1 from configgeral limit 0,1"),
                    false) &&
        !q.Eof()) {
      empresa = q.FieldByName(QStringLiteral("Empresa")).AsString();
      endereco1 = q.FieldByName(QStringLiteral("EnderecoEmpresa2")).AsString();
      endereco2 = q.FieldByName(QStringLiteral("EnderecoEmpresa1")).AsString();
    }
    q.SetSQL(QStringLiteral("select empresanomecompleto,vendamensagem,vendadados from empresa where descricao=:d"));
    q.ParamByName(QStringLiteral("d")) = h.EmpresaPadrao.Text;
    // A failed read closes the query, `campo` then answers empty for each column, and all three
    // texts take the general values.
    try {
      q.Open();
    } catch (const ErroBanco&) {
      q.Close();
    }
    auto campo = [&q](const char* nome) {
      return q.Active() && !q.Eof() ? q.FieldByName(QString::fromLatin1(nome)).AsString() : QString();
    };
    h.NomeEmpresa.Text = vazioOuExpedicao(campo("empresanomecompleto"), empresa);
    h.EnderecoEmpresa1.Text = vazioOuExpedicao(campo("vendadados"), endereco1);
    h.EnderecoEmpresa2.Text = vazioOuExpedicao(campo("vendamensagem"), endereco2);
  }
  // Decides whether `buscarProduto` also searches by serial barcode and whether `CheckClick`
  // refuses products that have to go through the serial panel.
  m_serialEmUso = ExisteSerie;
  PnExibirSerie->setVisible(m_serialEmUso);
  TConsulta c(&h.VarnelLocal);
  if (h.AbreQuery(c, &h.VarnelLocal, QStringLiteral("select expedicaopapel,numerocaixa from configgrl limit 0,1"),
                  false) &&
      !c.Eof()) {
    m_papel = c.FieldByName(QStringLiteral("expedicaopapel")).AsString().trimmed();
    NumCaixa->setText(c.FieldByName(QStringLiteral("numerocaixa")).AsString());
  }
  TConsulta cf(&h.VarnelLocal);
  if (h.AbreQuery(cf, &h.VarnelLocal, QStringLiteral("select cliente,vendedor from cfbalcao limit 0,1"), false) &&
      !cf.Eof()) {
    // The leading blank is a margin for the framed label. Code that asks whether there is a name
    // has to trim first, as `DEntradaKeyPress` does.
    NomeVendedor->setText(QLatin1Char(' ') + cf.FieldByName(QStringLiteral("vendedor")).AsString());
    NomeCliente->setText(QLatin1Char(' ') + cf.FieldByName(QStringLiteral("cliente")).AsString());
  }
  // A company name in the local settings makes no sense when the program is not in multi-company
  // mode. The user is told, with OK as the only answer, and the stored name is then erased.
  if (h.MultiEmpresa.Text == QLatin1String("N") && !h.EmpresaPadrao.Text.isEmpty()) {
    MostrarMensagem(apelidoExpedicao() +
                        QStringLiteral(", Você estava usando o Sistema no modo Multi-Empresa porém aparentemente a "
                                       "Tabela de Empresa está vazia Verifique com o Supervisor se isto está correto. "
                                       "Pois foi encontrado no Arquivo de Configuração a Empresa de Nome [") +
                        h.EmpresaPadrao.Text +
                        QStringLiteral("] o sistema irá apagar está informação já que a tabela de Empresa está Vazia."),
                    kAtencao, QStringLiteral("OK"));
    h.ExecutaLocal(QStringLiteral("update configgrl set empresalocal=''"));
  }
  // These four steer later steps: the factory-code panel after a check, the sales view in the
  // capture dialog, the choice of candidates, and the question about the delivery note.
  m_pedeCodFab = h.EhConfigLocal(QStringLiteral("expedicaopedecodfab"));
  m_verVendas = h.EhConfigLocal(QStringLiteral("expedicaovervendascapturar"));
  m_soRomaneio = h.EhConfigLocal(QStringLiteral("expedicaosocapturarromaneio"));
  m_imprimeNota = h.EhConfigLocal(QStringLiteral("expedicaoimprimenota"));
  // Hiding the button also disables F6, since `eventFilter` clicks a button only while it is
  // visible.
  Calculadora->setVisible(h.EhConfigLocal(QStringLiteral("calculadoravisivel")));
}

// Rereads the items and rebuilds every row. `linha` is the row to stand on afterwards; a negative
// value keeps the current one, worked out first because `LinhaAtual` needs the list as it was.
void TExpedicao::Recarregar(int linha) {
  const int antes = linha >= 0 ? linha : LinhaAtual();
  try {
    m_itens = m_dados.Itens();
  } catch (const ErroBanco& e) {
    // The list is emptied after a failed read so that it and the grid still agree, both with no
    // rows.
    avisarFalha(QStringLiteral("ler os itens"), e.Mensagem);
    m_itens.clear();
  }
  // Changing the row count and the current cell would otherwise signal a new row while cells are
  // still being replaced. The item line is refreshed once, after the last row.
  const QSignalBlocker bloqueio(DbgVenda);
  DbgVenda->setRowCount(int(m_itens.size()));
  const QString empresaPadrao = AtalhosHub::hub().EmpresaPadrao.Text;
  const bool multi = AtalhosHub::hub().MultiEmpresa.Text == QLatin1String("S");
  for (int i = 0; i < int(m_itens.size()); ++i) {
    const TItemExpedicao& it = m_itens[size_t(i)];
    // A failed lookup leaves the place blank and the row is still shown.
    QString local;
    try {
      local = m_dados.Localizacao(it.Empresa, it.Codigo);
    } catch (const ErroBanco&) {
    }
    // The first column is the position in the list counted from 1, not a stored number. `Altura`,
    // despite its name, holds the quantity already delivered and goes under "Qtde Entregue".
    const QStringList textos = {QString::number(i + 1),
                                it.Codigo,
                                it.Descricao,
                                it.Unidade,
                                RotinasNumero::TextoGeral(it.Qtde),
                                RotinasNumero::TextoGeral(it.Altura),
                                local};
    // Bold black on white; an exchange item on aqua; a checked item white
    // on green; an item of another company white on orange.
    QColor fundo = Qt::white, letra = Qt::black;
    // The tests run from weakest to strongest and the last match wins: a checked exchange item of
    // another company turns aqua, then green, and ends orange.
    if (ItemDeTroca(it.Detalhada)) fundo = QColor(0x00, 0xFF, 0xFF);
    if (it.Checado == QLatin1String("OK")) {
      fundo = QColor(0x00, 0x80, 0x00);
      letra = Qt::white;
    }
    // Items without a company are never marked as foreign, and outside multi-company mode no item
    // is.
    if (multi && !it.Empresa.isEmpty() && it.Empresa != empresaPadrao) {
      fundo = QColor(0xF9, 0x7C, 0x00);
      letra = Qt::white;
    }
    for (int c = 0; c < textos.size(); ++c) {
      auto* cel = new QTableWidgetItem(textos[c]);
      QFont f = cel->font();
      f.setBold(true);
      cel->setFont(f);
      cel->setBackground(fundo);
      cel->setForeground(letra);
      if (c == 4 || c == 5) cel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      DbgVenda->setItem(i, c, cel);
    }
  }
  // The row asked for may no longer exist, so it is brought into range: row 5 with three items
  // left becomes row 2. With no items there is no cell to select.
  if (!m_itens.empty()) DbgVenda->setCurrentCell(std::clamp(antes, 0, int(m_itens.size()) - 1), 0);
  mostrarLinhaAtual();
}

// The grid's row when it fits the list, row 0 when nothing is selected but there are items, and -1
// when the list is empty. Callers test for a negative value before indexing `m_itens`.
int TExpedicao::LinhaAtual() const {
  const int r = DbgVenda->currentRow();
  return r >= 0 && r < int(m_itens.size()) ? r : (m_itens.empty() ? -1 : 0);
}

void TExpedicao::mostrarLinhaAtual() {
  const int r = LinhaAtual();
  // With no items the labels are left alone, which lets the "Expedição Livre" text set by
  // `LimparDados` survive the reload that follows it.
  if (r < 0) return;
  const TItemExpedicao& it = m_itens[size_t(r)];
  PnCod->setText(it.CodigoFornecedor);
  PnProduto->setText(QStringLiteral("  ") + it.Codigo + QStringLiteral(" - ") + it.Descricao);
  if (!m_flagFoto) return;
  // The item's own company is used for the photo, or the default one when the item has none. A
  // missing or unreadable photo gives way to the company logo, and without a logo the label is
  // blank.
  QPixmap foto;
  try {
    foto.loadFromData(
        m_dados.FotoProduto(it.Empresa.isEmpty() ? AtalhosHub::hub().EmpresaPadrao.Text : it.Empresa, it.Codigo));
  } catch (const ErroBanco&) {
  }
  if (foto.isNull() && FormProceda) foto = FormProceda->LogoEmpresa;
  ExFigura->setPixmap(
      foto.isNull() ? QPixmap()
                    : foto.scaled(ExFigura->width(), ExFigura->width(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Splits the grid's width by percentages. A viewport of 1002 gives 1000 to share, so the columns
// get 40, 100, 400, 60, 90 and 200, and the stretched last one takes the remaining 110. The floor
// of 400 keeps usable widths before the layout has given the grid its real size.
void TExpedicao::MontaTela() {
  const int largura = std::max(DbgVenda->viewport()->width() - 2, 400);
  const int pct[] = {4, 10, 40, 6, 9, 20};
  for (int i = 0; i < 6; ++i) DbgVenda->setColumnWidth(i, largura * pct[i] / 100);
  if (isVisible()) AtalhosHub::hub().FocaControle(DEntrada);
}

void TExpedicao::resizeEvent(QResizeEvent* evento) {
  QWidget::resizeEvent(evento);
  MontaTela();
}

// Starts the clock that `closeEvent` stops. The focus goes to the entry field here because
// `MontaTela` does not move it while the window is hidden.
void TExpedicao::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  BtMenuPaf->setVisible(AtalhosHub::hub().VersaoEspecial.Text == QLatin1String("PAF"));
  Relogio.start();
  DEntrada->setFocus();
}

// Date and time come from the hub's texts and not from the computer's clock. A date that does not
// parse is shown as it stands.
void TExpedicao::RelogioTimer() {
  TFormProceda& h = AtalhosHub::hub();
  const QDate hoje = QDate::fromString(h.DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
  DataNow->setText(QLatin1Char(' ') + (hoje.isValid() ? h.DataComDiaSemana(hoje) : h.DataDisplay.Text));
  const QString agora = h.DataHoraDisplay.Text;
  // Takes the blank and the five characters after it: "dd/MM/yyyy 14:37:20" becomes " 14:37".
  HoraNow->setText(agora.mid(agora.indexOf(QLatin1Char(' ')), 6));
}

// The choice reaches the whole program through the hub. Here it decides where products are
// searched, which sales are offered for capture and under which company the delivery is concluded.
void TExpedicao::CbEmpresaExpedicaoChange() {
  AtalhosHub::hub().EmpresaPadrao.Text = CbEmpresaExpedicao->currentText();
}

// `acao` is a verb phrase in the infinitive that completes "não foi possível", such as "ler os
// itens"; `erro` is the database's own text.
void TExpedicao::avisarFalha(const QString& acao, const QString& erro) {
  MostrarMensagem(apelidoExpedicao() + QStringLiteral(", não foi possível ") + acao +
                      QStringLiteral(", nada foi alterado: ") + erro,
                  kAtencao, QStringLiteral("ERRO"));
}

// --- keys ---------------------------------------------------------------------------------

bool TExpedicao::eventFilter(QObject* objeto, QEvent* evento) {
  // The filter runs before the grid has handled its resize, so the viewport still has the old
  // width. Waiting for the next turn of the event loop lets `MontaTela` measure the new one.
  if (objeto == DbgVenda && evento->type() == QEvent::Resize) {
    QTimer::singleShot(0, this, [this] { MontaTela(); });
    return QWidget::eventFilter(objeto, evento);
  }
  // The tests below go from general to particular: mouse, inactivity, field colours and button
  // pictures for every control, and then keys by group of controls. Returning true swallows the
  // event; the colour and picture steps return nothing, so the event goes on.
  const QEvent::Type tipoEvento = evento->type();
  if (tipoEvento == QEvent::MouseButtonPress) {
    if (static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton) {
      // The help topic named after the control.
      if (FormProceda) FormProceda->ChamaAjuda(objeto->objectName());
      return true;
    }
    if (objeto == DataNow || objeto == HoraNow) {
      AbrirCalendario(nullptr, nullptr, 0, 0);
      return true;
    }
  }
  if ((tipoEvento == QEvent::MouseMove || tipoEvento == QEvent::KeyPress) && FormProceda)
    ReiniciarTimer(FormProceda->TempoFilme);
  if (auto* campo = qobject_cast<QLineEdit*>(objeto)) {
    // Light yellow while typing, silver when read-only.
    if (tipoEvento == QEvent::FocusIn)
      campo->setStyleSheet(campo->isReadOnly() ? QStringLiteral("background-color:#C0C0C0")
                                               : QStringLiteral("background-color:#FFFF80"));
    else if (tipoEvento == QEvent::FocusOut)
      campo->setStyleSheet(campo->isReadOnly() ? QStringLiteral("background-color:#C0C0C0") : QString());
  }
  if (auto* botao = qobject_cast<QToolButton*>(objeto);
      botao && (tipoEvento == QEvent::Enter || tipoEvento == QEvent::Leave)) {
    // The highlighted picture under the mouse.
    const QString figura = botao->property("Figura").toString();
    if (!figura.isEmpty() && Vizinhos().Botoes) {
      const QPixmap p = Vizinhos().Botoes(figura + (tipoEvento == QEvent::Enter ? QLatin1Char('1') : QLatin1Char('0')));
      if (!p.isNull()) botao->setIcon(p);
    }
  }
  if (tipoEvento != QEvent::KeyPress) return QWidget::eventFilter(objeto, evento);
  auto* k = static_cast<QKeyEvent*>(evento);
  const int tecla = k->key();
  // Enter and Esc mean the same in all four controls of the serial panel. Other keys keep their
  // normal effect, and none of them reaches the function keys below.
  if (objeto == CodigoSerial || objeto == DbgSerie || objeto == SerialTotal || objeto == SerialLancar) {
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      CodigoSerialKeyPress(QLatin1Char('\r'));
      return true;
    }
    if (tecla == Qt::Key_Escape) {
      CodigoSerialKeyPress(QChar(0x1b));
      return true;
    }
    return QWidget::eventFilter(objeto, evento);
  }
  if (objeto == EdCodigoFabrica) {
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      SigaCodigoFabricaClick();
      return true;
    }
    if (tecla == Qt::Key_Escape) {
      SaidaClick();
      return true;
    }
    return QWidget::eventFilter(objeto, evento);
  }
  // From here on the key comes from the entry field or the grid. The function keys therefore do
  // nothing while one of the panels has the keyboard.
  if (objeto != DEntrada && objeto != DbgVenda) return QWidget::eventFilter(objeto, evento);
  const Qt::KeyboardModifiers mods = k->modifiers();
  if (tecla == Qt::Key_F4 && (mods & Qt::AltModifier)) return true;
  if (tecla == Qt::Key_Insert || tecla == Qt::Key_Delete || tecla == Qt::Key_Control) return true;
  // Tab leads from the grid back to the entry field, and in the entry field it stays put, instead
  // of walking through the controls.
  if (tecla == Qt::Key_Tab) {
    DEntrada->setFocus();
    return true;
  }
  if (tecla == Qt::Key_F1) {
    if (FormProceda)
      FormProceda->ChamaAjuda(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : objectName());
    return true;
  }
  // Maps each function key to a button member. The key acts through the button, so hiding the
  // button turns its key off too, and the key is swallowed in either case.
  const struct {
    int tecla;
    QToolButton* TExpedicao::*botao;
  } funcoes[] = {{Qt::Key_F5, &TExpedicao::BtImprime},
                 {Qt::Key_F6, &TExpedicao::Calculadora},
                 {Qt::Key_F9, &TExpedicao::CapturarCaixa},
                 {Qt::Key_F10, &TExpedicao::Check}};
  for (const auto& f : funcoes)
    if (tecla == f.tecla) {
      QToolButton* b = this->*f.botao;
      if (b->isVisible()) b->click();
      return true;
    }
  if (objeto == DbgVenda) {
    if (tecla == Qt::Key_Escape) {
      close();
      return true;
    }
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      // Enter steps down in the same column. On the last row, or in an empty grid where the
      // current row is -1, it goes to the entry field instead.
      const int r = DbgVenda->currentRow();
      if (r + 1 < DbgVenda->rowCount())
        DbgVenda->setCurrentCell(r + 1, DbgVenda->currentColumn());
      else
        DEntrada->setFocus();
      return true;
    }
    return QWidget::eventFilter(objeto, evento);
  }
  // The entry field: its characters go through the key rule.
  QChar c;
  // Turns the key into a single character, since `DEntradaKeyPress` works on characters: Enter is
  // a carriage return, Esc 0x1b and Backspace 0x08. Keys without printable text, such as the
  // arrows, keep the field's own handling.
  if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
    if (mods & Qt::ControlModifier) return true;
    c = QLatin1Char('\r');
  } else if (tecla == Qt::Key_Escape) {
    c = QChar(0x1b);
  } else if (tecla == Qt::Key_Backspace) {
    c = QChar(0x08);
  } else if (!k->text().isEmpty() && k->text().at(0).isPrint()) {
    c = k->text().at(0);
  } else {
    return QWidget::eventFilter(objeto, evento);
  }
  // A null character means the rule used up the key. One returned unchanged, or Backspace, is left
  // to the field. A changed one is inserted here and the typed one swallowed: after "*2" a '.'
  // comes back as ',' and only the comma enters the field.
  const QChar original = c;
  DEntradaKeyPress(c);
  if (c.isNull()) return true;
  if (c == QChar(0x08)) return QWidget::eventFilter(objeto, evento);
  if (c == original && c.isPrint()) return QWidget::eventFilter(objeto, evento);
  if (c.isPrint()) DEntrada->insert(QString(c));
  return true;
}

// `tecla` works in both directions: the rule may replace it or set it to null, and null tells the
// caller that nothing is left to type. Esc is tested first so that the window can be left even
// when no sale has been captured.
void TExpedicao::DEntradaKeyPress(QChar& tecla) {
  TFormProceda& h = AtalhosHub::hub();
  if (tecla == QChar(0x1b)) {
    tecla = QChar();
    close();
    return;
  }
  // The customer's name is the sign that a sale was captured. `LimparDados` leaves a single blank
  // there, which trims to empty and blocks the entry again.
  if (NomeCliente->text().trimmed().isEmpty()) {
    tecla = QChar();
    avisoExpedicao(QStringLiteral(", é necessário Capturar o Caixa para usar a Expedição !!!"));
    return;
  }
  // The point becomes a decimal comma only in a quantity, that is, when the field starts with '*'.
  // In product codes the point stays. Blanks are dropped everywhere.
  if (tecla == QLatin1Char('.') && DEntrada->text().startsWith(QLatin1Char('*'))) {
    tecla = QLatin1Char(',');
  } else if (tecla == QLatin1Char(' ')) {
    tecla = QChar();
  } else if (tecla != QChar(0x08) && tecla != QLatin1Char('*') && tecla != QLatin1Char('\r')) {
    const QString maiuscula = RotinasTexto::TextoMaiusculo(QString(tecla));
    tecla = maiuscula.isEmpty() ? QChar() : maiuscula.at(0);
  }
  if (tecla == QLatin1Char('\r')) {
    tecla = QChar();
    entradaEnter();
  }
  QtdeDisplay->setText(RotinasNumero::TextoGeral(m_multiplicador));
  // Cleared after each key that gets this far, Enter included, so a company put there for one
  // search does not leak into the next one.
  h.EmpresaCaptura.Text.clear();
}

// Enter has two meanings: text with a '*' sets the multiplier, anything else is a product to look
// up. Blank text does nothing.
void TExpedicao::entradaEnter() {
  const QString texto = DEntrada->text();
  if (texto.trimmed().isEmpty()) return;
  if (texto.contains(QLatin1Char('*'))) {
    // Skips the first character and reads at most ten, so the '*' must come first: "*12" gives 12.
    // Zero and negative values are refused, and both leave the text in the field and the earlier
    // multiplier in force.
    const double valor = RotinasNumero::TextoParaValor(texto.mid(1, 10));
    if (valor > 0) {
      m_multiplicador = valor;
      DEntrada->clear();
    } else if (valor == 0) {
      avisoExpedicao(QStringLiteral(", Informe a Quantidade a multiplicar !!!"));
    } else {
      avisoExpedicao(QStringLiteral(", a Quantidade a multiplicar não pode ser negativa !!!"));
    }
    return;
  }
  buscarProduto(texto.trimmed());
}

// Looks for the product by code, then by factory code, then by serial barcode, and stops at the
// first match. It reports through messages and returns whether one was found; it does not move the
// grid's row.
bool TExpedicao::buscarProduto(QString texto) {
  TFormProceda& h = AtalhosHub::hub();
  QString empresa = h.EmpresaPadrao.Text;
  // A company set for the capture takes precedence over the default one for the whole search.
  if (!h.EmpresaCaptura.Text.isEmpty()) {
    empresa = h.EmpresaCaptura.Text;
    h.EmpresaBaixa.Text.clear();
  }
  TConsulta q(&h.VarnelRede);
  // The column name is joined to the SQL and must stay a literal from this method; the typed value
  // goes in as a parameter. On a match `q` remains on the product's row, and the status and note
  // further down are read from it.
  auto porColuna = [&](const char* coluna, const QString& valor) {
    q.SetSQL(QStringLiteral("select codigo,ativo,observacao from estoque where ") + QString::fromLatin1(coluna) +
             QStringLiteral("=:v and empresa=:e limit 0,1"));
    q.ParamByName(QStringLiteral("v")) = valor;
    q.ParamByName(QStringLiteral("e")) = empresa;
    q.Open();
    return !q.Eof();
  };
  bool achou = false;
  try {
    // Lost leading zeros are put back one at a time: "123" is tried as "123", "0123", "00123",
    // "000123" and "0000123". The field then shows the code that matched.
    for (const QString& zeros :
         {QString(), QStringLiteral("0"), QStringLiteral("00"), QStringLiteral("000"), QStringLiteral("0000")})
      if (porColuna("codigo", zeros + texto)) {
        DEntrada->setText(zeros + texto);
        achou = true;
        break;
      }
    // On a match by factory code the field keeps what was typed, unlike the other two routes,
    // which put the product code there.
    if (!achou) achou = porColuna("codigofornecedor", texto);
    if (!achou && m_serialEmUso) {
      TConsulta s(&h.VarnelRede);
      s.SetSQL(QStringLiteral("select codigo from serie where empresa=:e and codigobarra=:c limit 0,1"));
      s.ParamByName(QStringLiteral("e")) = empresa;
      s.ParamByName(QStringLiteral("c")) = texto;
      s.Open();
      // The serial gives just a code, so the product is read again by it. This checks that it
      // exists in the same company and also leaves `q` on the right row.
      if (!s.Eof() && porColuna("codigo", s.FieldByName(QStringLiteral("codigo")).AsString())) {
        DEntrada->setText(q.FieldByName(QStringLiteral("codigo")).AsString());
        achou = true;
      }
    }
  } catch (const ErroBanco& e) {
    avisarFalha(QStringLiteral("procurar o produto"), e.Mensagem);
    return false;
  }
  if (!achou) {
    avisoExpedicao(QStringLiteral(", Código do produto não Existe, Verifique !!!"));
    return false;
  }
  // An inactive product gives a warning and still counts as found. The product's own note, if it
  // has one, is shown after it.
  if (q.FieldByName(QStringLiteral("ativo")).AsString() == QLatin1String("N"))
    avisoExpedicao(QStringLiteral(", Produto Inativo. Verifique no Cadastro de Estoque !!!"));
  const QString obs = q.FieldByName(QStringLiteral("observacao")).AsString().trimmed();
  if (!obs.isEmpty()) MostrarMensagem(obs, QStringLiteral("Informativo"), QStringLiteral("OK"));
  return true;
}

// --- capture and check --------------------------------------------------------------------

void TExpedicao::CapturarCaixaClick() {
  TFormProceda& h = AtalhosHub::hub();
  // Read before the dialog is built, so that with nothing pending the user gets a message instead
  // of an empty window.
  std::vector<TVendaExpedicao> candidatas;
  try {
    candidatas = m_dados.Candidatas(h.EmpresaPadrao.Text, m_soRomaneio);
  } catch (const ErroBanco& e) {
    avisarFalha(QStringLiteral("ler as vendas"), e.Mensagem);
    return;
  }
  if (candidatas.empty()) {
    avisoExpedicao(QStringLiteral(", não existe nenhuma nota de expedição pendente para capturar !!!"));
    DEntrada->setFocus();
    return;
  }
  // The list is handed over to the dialog and must not be used here afterwards.
  TExpedicaoCapturar dialogo(this, std::move(candidatas), m_soRomaneio);
  dialogo.CapturarCaixa(m_verVendas);
  // The dialog's result is not examined: the item table is read again whether or not a sale was
  // taken, and the check button follows from what is found there.
  Recarregar(0);
  Check->setVisible(!m_itens.empty());
  DEntrada->setFocus();
}

// Marks a delivery of the multiplier's quantity, starting from the grid's current row and not from
// the text in the entry field. Nothing is written until the serial test and the quantity rule have
// both passed.
void TExpedicao::CheckClick() {
  const int atual = LinhaAtual();
  if (atual < 0) return;
  const QString codigo = m_itens[size_t(atual)].Codigo;
  try {
    // Products for which this answers true are refused here and go through the serial panel. If
    // the question itself fails the check stops too, so no item is marked without knowing.
    if (m_serialEmUso && m_dados.SerialDeCompra(codigo, QString())) {
      avisoExpedicao(QStringLiteral(", obrigatório lançar pelo serial !!!"));
      return;
    }
  } catch (const ErroBanco& e) {
    avisarFalha(QStringLiteral("ler os seriais"), e.Mensagem);
    return;
  }
  // The rule gets plain copies in the same order as `m_itens`. That order matters, because the row
  // it returns is used below as an index into `m_itens`.
  std::vector<TLinhaConferencia> linhas;
  for (const TItemExpedicao& i : m_itens) linhas.push_back({i.Codigo, i.Qtde, i.Altura});
  const TResultadoConferencia r = ConferirItemExpedicao(linhas, atual, m_multiplicador);
  // This refusal and the next one write nothing and leave the keyed multiplier as it is.
  if (r.Situacao == SituacaoConferencia::JaExpedido) {
    avisoExpedicao(QStringLiteral(", Este Produto Teve sua quantidade Expedida !!!"));
    DEntrada->setFocus();
    return;
  }
  if (r.Situacao == SituacaoConferencia::MaiorQueDevido) {
    avisoExpedicao(QStringLiteral(", A quantidade de Entrega está maior que a Devida !!!"));
    DEntrada->setFocus();
    return;
  }
  try {
    m_dados.GravarEntregue(m_itens[size_t(r.Linha)].Recno, r.Entregue, r.Completo);
  } catch (const ErroBanco& e) {
    avisarFalha(QStringLiteral("gravar a conferência"), e.Mensagem);
    return;
  }
  DEntrada->clear();
  // Reads the stored values back and stands on the row the rule chose, which may not be the one
  // the check started from. The factory-code panel below depends on this row being the current
  // one.
  Recarregar(r.Linha);
  if (m_pedeCodFab) {
    EdCodigoFabrica->clear();
    AtalhosHub::hub().CentralizaPainel(PnCodigoFabrica, EdCodigoFabrica, width(), height(), true);
    PnCodigoFabrica->raise();
    return;
  }
  m_multiplicador = 1;
  QtdeDisplay->setText(QStringLiteral("1"));
  DEntrada->setFocus();
}

// Stores the factory code on the current row. A blank text just closes the panel, and a failed
// write is reported before the panel closes all the same.
void TExpedicao::SigaCodigoFabricaClick() {
  const QString texto = EdCodigoFabrica->text().trimmed();
  const int r = LinhaAtual();
  if (!texto.isEmpty() && r >= 0) {
    try {
      m_dados.GravarCodigoFornecedor(m_itens[size_t(r)].Recno, texto);
    } catch (const ErroBanco& e) {
      avisarFalha(QStringLiteral("gravar o código de fábrica"), e.Mensagem);
    }
    Recarregar(r);
  }
  SaidaClick();
}

// The common way out of both panels; hiding one that is not open has no effect.
void TExpedicao::SaidaClick() {
  PnCodigoFabrica->hide();
  PnSerie->hide();
  DEntrada->setFocus();
}

// --- conclusion ------------------------------------------------------------------------------

void TExpedicao::BtImprimeClick() {
  if (m_itens.empty()) {
    avisoExpedicao(QStringLiteral(", não existem itens para imprimir."), QStringLiteral("ERRO"));
    return;
  }
  // One item not marked "OK" is enough to make the whole delivery custody. With everything checked
  // it is concluded as a full dispatch.
  const bool pendente = std::any_of(m_itens.begin(), m_itens.end(),
                                    [](const TItemExpedicao& i) { return i.Checado != QLatin1String("OK"); });
  // The first row's number stands for the whole list, which is handled as one document. The
  // empty-list test above makes `front()` valid.
  const QString numero = m_itens.front().Numero;
  bool feito = false;
  if (pendente) {
    if (!perguntaExpedicao(
            QStringLiteral(", ainda existem produtos a serem conferidos deseja imprimir mesmo assim ?"))) {
      DEntrada->setFocus();
      return;
    }
    feito = NotaExpedicao(QStringLiteral("Custódia"), numero, QStringLiteral("Sim"));
  } else if (m_imprimeNota) {
    // Saying no here cancels the conclusion and not just the printing. The last branch is the one
    // that concludes without a note.
    if (!perguntaExpedicao(QStringLiteral(", deseja imprimir a nota de entrega de produtos ?"))) {
      DEntrada->setFocus();
      return;
    }
    feito = NotaExpedicao(QStringLiteral("Expedição"), numero, QStringLiteral("Sim"));
  } else {
    feito = NotaExpedicao(QStringLiteral("Expedição"), numero, QStringLiteral("Não"));
  }
  // After a failed conclusion the items stay on screen, so the user can try again.
  if (!feito) return;
  Check->hide();
  LimparDados();
}

// Concludes in the database and passes the result to the note. `modo` is "Custódia" or "Expedição"
// and `imprimir` "Sim" or "Não". Returns false when the database refused, and the caller then
// keeps the items.
bool TExpedicao::NotaExpedicao(const QString& modo, const QString& numero, const QString& imprimir) {
  TFormProceda& h = AtalhosHub::hub();
  DbgVenda->setEnabled(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TConclusaoExpedicao r;
  // The error is kept and shown later, so that the grid and the normal cursor are back before the
  // message waits for an answer.
  QString falha;
  try {
    r = m_dados.Concluir(modo, numero, h.EmpresaPadrao.Text, NomeVendedor->text(),
                         QDate::fromString(h.DataDisplay.Text, QStringLiteral("dd/MM/yyyy")), m_itens);
  } catch (const ErroBanco& e) {
    falha = e.Mensagem;
  }
  QApplication::restoreOverrideCursor();
  DbgVenda->setEnabled(true);
  if (!falha.isEmpty()) {
    avisarFalha(QStringLiteral("concluir a expedição"), falha);
    return false;
  }
  // A missing header gives a warning and no more; the note step still runs and the conclusion
  // counts as done.
  if (!r.CabecalhoAchado)
    MostrarMensagem(QStringLiteral("Numero de Expedição = ") + numero + QStringLiteral(" não encontrado !!!"), kAtencao,
                    QStringLiteral("OK"));
  // Called for "Não" as well; the choice travels in `imprimir` and is not tested here.
  ImprimirNotaExpedicao(*this, modo, numero, imprimir, r);
  DbgVenda->setFocus();
  return true;
}

// Brings the window back to its free state for the next capture, both on screen and in the local
// tables.
void TExpedicao::LimparDados() {
  TFormProceda& h = AtalhosHub::hub();
  for (TEditTexto* e : {&h.ClienteVendedor, &h.ClienteFormaPagamento, &h.LimiteCredito, &h.Filtro}) e->Text.clear();
  PnFigura->show();
  try {
    // If this fails the rest is still cleared, but the reload at the end reads the same table, so
    // the items that could not be removed show up again.
    m_dados.LimparItens();
  } catch (const ErroBanco& e) {
    avisarFalha(QStringLiteral("limpar os itens"), e.Mensagem);
  }
  TotalItens->setText(QStringLiteral("0"));
  PnProduto->setText(QStringLiteral("  Expedição Livre"));
  PnCod->clear();
  NomeCliente->setText(QStringLiteral(" "));
  NomeVendedor->setText(QStringLiteral(" "));
  h.ExecutaLocal(QStringLiteral("update cfbalcao set vendedor='',cliente=''"));
  // Forgets the captured number. Leaving the window afterwards then finds no sale to give back,
  // which matters because the last one has already been concluded.
  EstadoExpedicao() = {};
  Recarregar(0);
}

// --- leaving ------------------------------------------------------------------------------------

bool TExpedicao::FecharArquivos(const QString& modo) {
  // "?" is the user's way out and asks first; any other mode goes straight to clearing the
  // serials. False, meaning stay, is returned only for the answer "NAO".
  if (modo == QLatin1String("?")) {
    const bool comItens = !m_itens.empty();
    const QString pergunta =
        comItens ? QStringLiteral(
                       ", Foram Feitos Lançamentos porém não foi concluído a Expedição. Ela será Devolvida "
                       "para ser novamente Expedida concorda ?")
                 : QStringLiteral(", Deseja sair deste módulo ?");
    if (MostrarMensagem(apelidoExpedicao() + pergunta, kResponda, QStringLiteral("?")) == QLatin1String("NAO"))
      return false;
    // A custody document captured again keeps its delivered history and
    // the sale stays linked to it.
    const TEstadoExpedicao& estado = EstadoExpedicao();
    // The sale is given back when items are still listed, the document is not custody and a number
    // was captured. A failure here is reported, but the window closes all the same.
    if (comItens && !estado.CapturouCustodia && !estado.NumeroCapturado.isEmpty()) {
      try {
        m_dados.Abandonar(m_itens.front().Empresa, estado.NumeroCapturado);
      } catch (const ErroBanco& e) {
        avisarFalha(QStringLiteral("devolver a venda"), e.Mensagem);
      }
    }
  }
  try {
    // Runs in every mode once leaving is settled. An error is ignored so that it cannot keep the
    // window open.
    m_dados.LimparSeriais();
  } catch (const ErroBanco&) {
  }
  return true;
}

// On the ordinary way out the user may still refuse, and ignoring the event keeps the window and
// its items. After a refused opening there is no question and the stored items are not touched.
void TExpedicao::closeEvent(QCloseEvent* e) {
  TFormProceda& h = AtalhosHub::hub();
  if (!m_fechandoErro) {
    if (!FecharArquivos(QStringLiteral("?"))) {
      e->ignore();
      return;
    }
    h.DesligadoAnormal.Text = QStringLiteral("N");
    try {
      // Comes after `FecharArquivos` has agreed; clearing earlier would lose the items of a user
      // who decides to stay.
      m_dados.LimparItens();
    } catch (const ErroBanco&) {
    }
  }
  Relogio.stop();
  // Done on both ways out, so a company chosen in this window does not follow the user into the
  // others.
  h.EmpresaPadrao.Text = m_empresaSalva;
  e->accept();
}
