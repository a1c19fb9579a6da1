// The fuel sale screen's spine: the controls, the opening (`FormaAtende`)
// with its settings, the reset after a sale, the clock and colours, help
// and utilities, the system menu and the application hook, and closing.
#include "fuel/telas/lume_caixa.h"

#include <QApplication>
#include <QScreen>
#include <QTime>
#include <algorithm>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QStyle>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSerialPort>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "fiscal_printer/daruma/daruma_imp.h"
#include "fiscal_printer/bematech/bema2_imp.h"
#include "fiscal_printer/bematech/yanco_imp.h"
#include "fiscal_printer/catalogo_ecf.h"
#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/epson/epson_imp.h"
#include "fiscal_printer/sweda/sweda_imp.h"
#include "fuel/dados/bicos_lume.h"
#include "fuel/regras/caixa_lume_regras.h"
#include "pos/abertura_balcao.h"
#include "pos/regras/caixa_regras.h"
#include "pos/telas/grade_itens_venda.h"
#include "pos/telas/suporte_rotulo.h"
#include "payment/telas/caixa_geral_entrada_dinheiro.h"
#include "platform/aplicacao.h"
#include "platform/leitor_serial.h"
#include "pos/telas/caixa_geral_utilitario.h"
#include "pos/telas/figura_venda.h"
#include "pos/telas/passos_venda.h"
#include "shared/dados/configuracao.h"
#include "shared/janelas_ajudas.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"
#include "schema/generico_db.h"
#include "stock/produto_venda.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;

// A guarded pointer to the open screen: the constructor sets it and Qt nulls it when the window is
// destroyed. Since the window deletes itself on closing, code that keeps no pointer of its own can
// test this one to learn whether the screen still exists.
QPointer<TLumeCaixa> LumeCaixa;

// The table of replaceable actions, built on the first call and shared from then on. Its defaults
// lead back to the screen's own methods. It is returned by reference and looked up at the moment
// of the click, so a hook replaced later takes effect on a screen already open. ComoPagar and
// Desconto are called without testing for an empty hook, so whatever replaces them must be
// callable. SaldoInicial gets no default here: FormActivate falls back to SaldoInicialCaixa.
GanchosCaixaLume& GanchosDaCaixaLume() {
  static GanchosCaixaLume g = [] {
    GanchosCaixaLume r;
    r.ComoPagar = [](TLumeCaixa& t) { t.ComoPagarLume(); };
    r.VerCliente = [](TLumeCaixa& t) { t.VerClienteClick(); };
    r.Vendedor = [](TLumeCaixa& t) { t.VendedorClick(); };
    r.Desconto = [](TLumeCaixa& t) { t.BtDescontoClick(); };
    r.MenuPaf = [](TLumeCaixa& t) { t.BtPafClick(); };
    r.SaldoDisponivel = [](TLumeCaixa& t, const QString& codigo, qint64 recno, double qtde) {
      return t.SaldoDisponivelLume(codigo, recno, qtde);
    };
    r.SomaTotal = [](TLumeCaixa& t) { t.SomaTotalLume(); };
    return r;
  }();
  return g;
}

namespace {

const QString kModeloSymbolLume = QStringLiteral("Symbol LS7708");
const QColor kPrataLume(0xC0, 0xC0, 0xC0);
const QColor kEntradaLume(0xFF, 0xFF, 0x80);  // $80FFFF

QLabel* rotuloLume(QWidget* pai, const char* nome, const QString& texto = QString()) {
  auto* l = new QLabel(texto, pai);
  l->setObjectName(QString::fromLatin1(nome));
  return l;
}

QLineEdit* campoLume(QWidget* pai, const char* nome) {
  auto* e = new QLineEdit(pai);
  e->setObjectName(QString::fromLatin1(nome));
  return e;
}

// Builds a button of the screen. It takes no focus, so a mouse click leaves the cursor in the
// entry field being typed. A null `figura`, a missing picture source or a picture that fails to
// load gives a button with its caption alone.
QToolButton* botaoLume(QWidget* pai, const char* nome, const QString& texto, const char* figura) {
  auto* b = new QToolButton(pai);
  b->setObjectName(QString::fromLatin1(nome));
  b->setText(texto);
  b->setFocusPolicy(Qt::NoFocus);
  b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  if (figura && Vizinhos().Botoes) {
    const QPixmap p = Vizinhos().Botoes(QString::fromLatin1(figura));
    if (!p.isNull()) {
      b->setIcon(QIcon(p));
      b->setIconSize(QSize(24, 24));
    }
  }
  return b;
}

// A grid of the screen; the item grids repaint only the lines that change.
QTableWidget* gradeLume(QWidget* pai, const char* nome, bool itens = false) {
  // Both kinds are handled as a plain QTableWidget from here on, so callers need not know which
  // one they got. Selection is by single whole rows and cells cannot be edited in place: values
  // change through the entry fields and the data module.
  auto* g = itens ? new TGradeItensVenda(pai) : new QTableWidget(pai);
  g->setObjectName(QString::fromLatin1(nome));
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->verticalHeader()->hide();
  g->horizontalHeader()->setStretchLastSection(true);
  return g;
}

}  // namespace

// Draws the pump of the nozzle strip on a transparent 40 by 40 square, the icon size montarTela
// gives the list. The index picks the body colour: 0 green, 1 grey, 2 orange.
QIcon FiguraBombaLume(int indice) {
  static const QColor cores[] = {QColor(0x2e, 0x8b, 0x57), QColor(0x90, 0x90, 0x90), QColor(0xe0, 0x80, 0x10)};
  QPixmap p(40, 40);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  // An index outside the table is brought to its nearest end rather than read past it: -1 paints
  // as 0 and 7 paints as 2.
  g.setBrush(cores[std::clamp(indice, 0, 2)]);
  g.setPen(Qt::black);
  g.drawRoundedRect(6, 4, 20, 32, 3, 3);
  g.setBrush(Qt::white);
  g.drawRect(10, 8, 12, 8);
  g.setPen(QPen(Qt::black, 2));
  g.drawLine(26, 12, 34, 16);
  g.drawLine(34, 16, 34, 30);
  return QIcon(p);
}

void DestacarTitulosLume(QAbstractItemView* grade) {
  // DestacarTituloGrade takes colours as integers with blue in the high byte and red in the low
  // one, the reverse of QColor's rgb(). Pure red (255, 0, 0) becomes 0x0000FF, and (0xDF, 0xEF,
  // 0xFF) becomes 0xFFEFDF.
  const auto bgr = [](const QColor& c) { return (c.blue() << 16) | (c.green() << 8) | c.red(); };
  const QColor fundo = Variaveis ? Variaveis->CorSolida.Color : QColor(0x57, 0x57, 0x57);
  const QColor letra = Variaveis ? Variaveis->CorSolida.FontColor : QColor(Qt::white);
  DestacarTituloGrade(grade, bgr(fundo), bgr(letra), -1);
}

// A cell of the pending-sale grids (`LumeDraw`): bold black text, on pale
// blue when the row's record number is even.
void PintarLinhaLume(QTableWidgetItem* item, const TConsulta& linha) {
  QFont f = item->font();
  f.setBold(true);
  item->setFont(f);
  item->setForeground(Qt::black);
  // The stripe follows the record number, not the position in the grid, so a line keeps its colour
  // when others above it are removed: 1042 is pale blue wherever it stands. A query without a
  // `recno` column gives white rows.
  const auto recno = linha.FindField(QStringLiteral("recno"));
  item->setBackground(recno && recno->AsInteger() % 2 == 0 ? QColor(0xDF, 0xEF, 0xFF) : QColor(Qt::white));
}

namespace {

// Alt+F4 swallowed while the screen is open, and every key and mouse event
// while the lock is on (`AppOnMessage2`).
class TGanchoAppLume : public QObject {
public:
  using QObject::QObject;
  // Switched by TravarTecladoMouse2. While it is false only Alt+F4 is stopped.
  bool Travado = false;
  // Installed on the application object, so it sees the events of its other windows and dialogs
  // too, not just this screen's. Returning true ends the event there; what is not stopped goes on
  // to the base class.
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    const QEvent::Type t = evento->type();
    if (t == QEvent::KeyPress || t == QEvent::ShortcutOverride) {
      auto* k = static_cast<QKeyEvent*>(evento);
      if (k->key() == Qt::Key_F4 && (k->modifiers() & Qt::AltModifier)) return true;
    }
    if (Travado && (t == QEvent::KeyPress || t == QEvent::KeyRelease || t == QEvent::MouseButtonPress ||
                    t == QEvent::MouseButtonRelease || t == QEvent::MouseButtonDblClick || t == QEvent::MouseMove ||
                    t == QEvent::Wheel))
      return true;
    return QObject::eventFilter(objeto, evento);
  }
};

}  // namespace

// Builds the screen in a fixed order: the data module first, then the controls, then the timers,
// and FormCreate last because it writes into controls and starts from a complete window. Nothing
// is shown here; FormaAtende does the opening and the showing.
TLumeCaixa::TLumeCaixa(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("TLumeCaixa"));
  setWindowTitle(QStringLiteral("Lume Negro Caixa"));
  setAttribute(Qt::WA_DeleteOnClose);
  LumeCaixa = this;
  // The data module receives this screen as the object it reads and asks (typed value, messages,
  // balance, totals), so it must not outlive it. FormDestroy resets it while the window still
  // exists.
  m_db = std::make_unique<TLumeCxDb>(hub().VarnelRede, hub().VarnelLocal, hub().Tmp, *this);
  montarTela();
  // One tick a minute is enough for a clock that shows hours and minutes. FormCreate calls
  // RelogioTimer once itself, so the labels are not blank during the first minute.
  Relogio.setInterval(60000);
  connect(&Relogio, &QTimer::timeout, this, [this] { RelogioTimer(); });
  Relogio.start();
  // The poll is only prepared here. FormaAtende starts it, with the configured interval in place
  // of these 5 seconds, when the terminal has a concentrator.
  CapturaBico.setInterval(5000);
  connect(&CapturaBico, &QTimer::timeout, this, [this] { CapturaBicoTimer(); });
  FormCreate();
}

TLumeCaixa::~TLumeCaixa() { FormDestroy(); }

// Creates the controls, places them and wires their events. Object names match the member names so
// that a control can be looked up by name. It runs once, before any code that reads or fills a
// control.
void TLumeCaixa::montarTela() {
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(0, 0, 0, 0);
  PnVenda = new QFrame(this);
  PnVenda->setObjectName(QStringLiteral("PnVenda"));
  // The whole sale area stays hidden until FormShow, so a half-configured screen is not seen.
  PnVenda->hide();
  raiz->addWidget(PnVenda);
  auto* venda = new QVBoxLayout(PnVenda);
  venda->setContentsMargins(4, 4, 4, 4);
  venda->setSpacing(4);

  // Header.
  PnCabecalho = new QFrame(PnVenda);
  PnCabecalho->setObjectName(QStringLiteral("PnCabecalho"));
  auto* cab = new QHBoxLayout(PnCabecalho);
  cab->setContentsMargins(2, 2, 2, 2);
  Logo = rotuloLume(PnCabecalho, "Logo");
  Logo->setFixedSize(96, 60);
  Logo->setScaledContents(true);
  cab->addWidget(Logo);
  auto* operador = new QGridLayout;
  ImUsuario = rotuloLume(PnCabecalho, "ImUsuario");
  NomeUsuario = rotuloLume(PnCabecalho, "NomeUsuario");
  ImMaquina = rotuloLume(PnCabecalho, "ImMaquina");
  NumCaixa = rotuloLume(PnCabecalho, "NumCaixa");
  ImCalendario = rotuloLume(PnCabecalho, "ImCalendario");
  DataNow = rotuloLume(PnCabecalho, "DataNow");
  operador->addWidget(ImUsuario, 0, 0);
  operador->addWidget(NomeUsuario, 0, 1);
  operador->addWidget(ImMaquina, 1, 0);
  operador->addWidget(NumCaixa, 1, 1);
  operador->addWidget(ImCalendario, 2, 0);
  operador->addWidget(DataNow, 2, 1);
  cab->addLayout(operador);
  PnCarga = new QFrame(PnCabecalho);
  PnCarga->setObjectName(QStringLiteral("PnCarga"));
  auto* carga = new QHBoxLayout(PnCarga);
  carga->setContentsMargins(0, 0, 0, 0);
  ImReplicacao = rotuloLume(PnCarga, "ImReplicacao");
  carga->addWidget(ImReplicacao);
  cab->addWidget(PnCarga);
  auto* relogio = new QVBoxLayout;
  LbHorax = rotuloLume(PnCabecalho, "LbHorax", QStringLiteral("Hora"));
  ImRelogioX = rotuloLume(PnCabecalho, "ImRelogioX");
  HoraNow = rotuloLume(PnCabecalho, "HoraNow");
  relogio->addWidget(LbHorax);
  relogio->addWidget(ImRelogioX);
  relogio->addWidget(HoraNow);
  cab->addLayout(relogio);
  auto* pessoas = new QGridLayout;
  ImagemVendedor = rotuloLume(PnCabecalho, "ImagemVendedor");
  NomeVendedor = rotuloLume(PnCabecalho, "NomeVendedor");
  ImagemCliente = rotuloLume(PnCabecalho, "ImagemCliente");
  NomeCliente = rotuloLume(PnCabecalho, "NomeCliente");
  pessoas->addWidget(ImagemVendedor, 0, 0);
  pessoas->addWidget(NomeVendedor, 0, 1);
  pessoas->addWidget(ImagemCliente, 1, 0);
  pessoas->addWidget(NomeCliente, 1, 1);
  cab->addLayout(pessoas, 1);
  PnNumeroVenda = rotuloLume(PnCabecalho, "PnNumeroVenda");
  PnNumeroVenda->hide();
  cab->addWidget(PnNumeroVenda);
  TotalDisplay = rotuloLume(PnCabecalho, "TotalDisplay", QStringLiteral("0,00"));
  TotalDisplay->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  TotalDisplay->setMinimumWidth(200);
  QFont grande = TotalDisplay->font();
  grande.setPointSize(28);
  grande.setBold(true);
  TotalDisplay->setFont(grande);
  // A new total at every item: the header laid out again only when the
  // display's sizes change.
  cab->addWidget(new TSuporteRotulo(TotalDisplay, PnCabecalho));
  venda->addWidget(PnCabecalho);

  // Nozzle strip.
  PnBicos = new QFrame(PnVenda);
  PnBicos->setObjectName(QStringLiteral("PnBicos"));
  auto* bicos = new QHBoxLayout(PnBicos);
  bicos->setContentsMargins(0, 0, 0, 0);
  PnBicoFoco = new QFrame(PnBicos);
  PnBicoFoco->setObjectName(QStringLiteral("PnBicoFoco"));
  auto* foco = new QVBoxLayout(PnBicoFoco);
  LbPnBicoFoco = rotuloLume(PnBicoFoco, "LbPnBicoFoco", QStringLiteral("Bico"));
  BicoFoco = rotuloLume(PnBicoFoco, "BicoFoco", QStringLiteral("01"));
  QFont bicoFonte = BicoFoco->font();
  bicoFonte.setPointSize(22);
  bicoFonte.setBold(true);
  BicoFoco->setFont(bicoFonte);
  foco->addWidget(LbPnBicoFoco);
  foco->addWidget(BicoFoco);
  bicos->addWidget(PnBicoFoco);
  ListaBicos = new QListWidget(PnBicos);
  ListaBicos->setObjectName(QStringLiteral("ListaBicos"));
  ListaBicos->setViewMode(QListView::IconMode);
  ListaBicos->setFlow(QListView::LeftToRight);
  ListaBicos->setWrapping(false);
  ListaBicos->setIconSize(QSize(40, 40));
  ListaBicos->setFixedHeight(76);
  ListaBicos->setFocusPolicy(Qt::NoFocus);
  ListaBicos->setEditTriggers(QAbstractItemView::NoEditTriggers);
  bicos->addWidget(ListaBicos, 1);
  venda->addWidget(PnBicos);

  // Body: entry column, grids, button bar.
  auto* corpo = new QHBoxLayout;
  venda->addLayout(corpo, 1);
  PnCodigoProduto = new QFrame(PnVenda);
  PnCodigoProduto->setObjectName(QStringLiteral("PnCodigoProduto"));
  PnCodigoProduto->setFixedWidth(230);
  auto* entrada = new QVBoxLayout(PnCodigoProduto);
  auto* qtde = new QHBoxLayout;
  LbQtde = rotuloLume(PnCodigoProduto, "LbQtde", QStringLiteral("Qtde"));
  QtdeDisplay = rotuloLume(PnCodigoProduto, "QtdeDisplay", QStringLiteral("1"));
  qtde->addWidget(LbQtde);
  qtde->addWidget(QtdeDisplay, 1);
  entrada->addLayout(qtde);
  DEntrada = campoLume(PnCodigoProduto, "DEntrada");
  entrada->addWidget(DEntrada);
  Esq2 = new QFrame(PnCodigoProduto);
  Esq2->setObjectName(QStringLiteral("Esq2"));
  auto* manual = new QGridLayout(Esq2);
  LbBico = rotuloLume(Esq2, "LbBico", QStringLiteral("&Bico"));
  EdBico = campoLume(Esq2, "EdBico");
  // The "&" in the caption makes Alt+B jump to the nozzle field, which works only because the
  // label is given its buddy.
  LbBico->setBuddy(EdBico);
  LbQtdeLume = rotuloLume(Esq2, "LbQtdeLume", QStringLiteral("Qtde"));
  EdQtde = campoLume(Esq2, "EdQtde");
  PnCifrao = rotuloLume(Esq2, "PnCifrao", QStringLiteral("R$"));
  EdValor = campoLume(Esq2, "EdValor");
  manual->addWidget(LbBico, 0, 0);
  manual->addWidget(EdBico, 0, 1);
  manual->addWidget(LbQtdeLume, 1, 0);
  manual->addWidget(EdQtde, 1, 1);
  manual->addWidget(PnCifrao, 2, 0);
  manual->addWidget(EdValor, 2, 1);
  entrada->addWidget(Esq2);
  Figura = rotuloLume(PnCodigoProduto, "Figura");
  Figura->setAlignment(Qt::AlignCenter);
  Figura->setMinimumHeight(60);
  entrada->addWidget(Figura, 1);
  corpo->addWidget(PnCodigoProduto);

  PnMix = new QFrame(PnVenda);
  PnMix->setObjectName(QStringLiteral("PnMix"));
  auto* mix = new QVBoxLayout(PnMix);
  mix->setContentsMargins(0, 0, 0, 0);
  DbgBicos = gradeLume(PnMix, "DbgBicos");
  DbgLume = gradeLume(PnMix, "DbgLume", true);
  DbgVenda = gradeLume(PnMix, "DbgVenda", true);
  QtTotalItens = rotuloLume(PnMix, "QtTotalItens");
  QtTotalItens->hide();
  mix->addWidget(DbgBicos, 2);
  mix->addWidget(DbgLume, 3);
  mix->addWidget(DbgVenda, 2);
  mix->addWidget(QtTotalItens);
  corpo->addWidget(PnMix, 1);

  PnTipoAtendimento = new QFrame(PnVenda);
  PnTipoAtendimento->setObjectName(QStringLiteral("PnTipoAtendimento"));
  PnTipoAtendimento->setFixedWidth(136);
  auto* barra = new QVBoxLayout(PnTipoAtendimento);
  barra->setContentsMargins(2, 2, 2, 2);
  barra->setSpacing(2);
  ImBotao = rotuloLume(PnTipoAtendimento, "ImBotao");
  ImBotao->hide();
  MouseHelp = botaoLume(PnTipoAtendimento, "MouseHelp", QStringLiteral("F1 Ajuda"), "BtCxHelp0");
  BtProduto = botaoLume(PnTipoAtendimento, "BtProduto", QStringLiteral("F2 Produto"), "BtCxProduto0");
  BtCliente = botaoLume(PnTipoAtendimento, "BtCliente", QStringLiteral("F3 Cliente"), "BtCliente0");
  BtExcluir = botaoLume(PnTipoAtendimento, "BtExcluir", QStringLiteral("F4 Excluir"), "BtCxExcluir0");
  BtComoPagar = botaoLume(PnTipoAtendimento, "BtComoPagar", QStringLiteral("F5 Pagar"), "BtCxPagar0");
  BtCalculadora = botaoLume(PnTipoAtendimento, "BtCalculadora", QStringLiteral("F6 Cálculo"), "BtCalculadora0");
  BtVendedor = botaoLume(PnTipoAtendimento, "BtVendedor", QStringLiteral("F8 Vendedor"), "BtVendedor0");
  BtKit = botaoLume(PnTipoAtendimento, "BtKit", QStringLiteral("Kit"), "BtKit0");
  BtDesconto = botaoLume(PnTipoAtendimento, "BtDesconto", QStringLiteral("F10 Desconto"), "BtCxDesconto0");
  BtUtil = botaoLume(PnTipoAtendimento, "BtUtil", QStringLiteral("F11 Útil"), "BtCxUtil0");
  BtPaf = botaoLume(PnTipoAtendimento, "BtPaf", QStringLiteral("F12 PAF"), "BtPaf0");
  // Shown by FormaAtende only when the special version is "PAF".
  BtPaf->hide();
  BtSaida = botaoLume(PnTipoAtendimento, "BtSaida", QStringLiteral("Esc Saída"), "BtCxSaida0");
  for (QToolButton* b : {MouseHelp, BtProduto, BtCliente, BtExcluir, BtComoPagar, BtCalculadora, BtVendedor, BtKit,
                         BtDesconto, BtUtil, BtPaf, BtSaida})
    barra->addWidget(b, 1);
  corpo->addWidget(PnTipoAtendimento);

  // The item panel (discounts and surcharges of a line) and the payment panels.
  PnDesconto = new QFrame(PnVenda);
  // This panel, PnForma and PnTroco are children of the sale area but are put in none of its
  // layouts. They float over the body when shown, so showing one does not move the grids, and
  // their position is not managed here.
  PnDesconto->setObjectName(QStringLiteral("PnDesconto"));
  PnDesconto->setFrameShape(QFrame::Box);
  PnDesconto->setAutoFillBackground(true);
  auto* item = new QGridLayout(PnDesconto);
  DbCodigo = campoLume(PnDesconto, "DbCodigo");
  DbProduto = campoLume(PnDesconto, "DbProduto");
  DbQuantidade = campoLume(PnDesconto, "DbQuantidade");
  DbValorTotal = campoLume(PnDesconto, "DbValorTotal");
  DbDescontoUnitario = campoLume(PnDesconto, "DbDescontoUnitario");
  DescontoP = campoLume(PnDesconto, "DescontoP");
  DescontoR = campoLume(PnDesconto, "DescontoR");
  AcrescimoP = campoLume(PnDesconto, "AcrescimoP");
  AcrescimoR = campoLume(PnDesconto, "AcrescimoR");
  AcrescimoTotal = campoLume(PnDesconto, "AcrescimoTotal");
  DescontoSaida = botaoLume(PnDesconto, "DescontoSaida", QStringLiteral("Esc"), nullptr);
  DescontoSaida->setToolTip(QStringLiteral("Saída "));
  // `linha` counts the grid rows as they are filled: the title takes row 0, the nine captioned
  // fields rows 1 to 9, the second title row 10, its field row 11 and the exit button row 12.
  int linha = 0;
  item->addWidget(new QLabel(QStringLiteral(" Desconto / Acréscimo por Ítem "), PnDesconto), linha++, 0, 1, 2);
  const std::pair<const char*, QLineEdit*> camposItem[] = {
      {"Código", DbCodigo},         {"Produto", DbProduto},       {"Quantidade", DbQuantidade},
      {"Preço", DbDescontoUnitario}, {"Total", DbValorTotal},      {"Desconto %", DescontoP},
      {"Desconto R$", DescontoR},    {"Acréscimo %", AcrescimoP}, {"Acréscimo R$", AcrescimoR}};
  for (const auto& [rotulo, campo] : camposItem) {
    item->addWidget(new QLabel(QString::fromUtf8(rotulo), PnDesconto), linha, 0);
    item->addWidget(campo, linha++, 1);
  }
  item->addWidget(new QLabel(QStringLiteral(" Acréscimo Total "), PnDesconto), linha++, 0, 1, 2);
  item->addWidget(new QLabel(QStringLiteral("Acréscimo R$"), PnDesconto), linha, 0);
  item->addWidget(AcrescimoTotal, linha++, 1);
  item->addWidget(DescontoSaida, linha, 1);
  PnDesconto->hide();

  PnForma = new QFrame(PnVenda);
  PnForma->setObjectName(QStringLiteral("PnForma"));
  PnForma->setFrameShape(QFrame::Box);
  PnForma->setAutoFillBackground(true);
  auto* forma = new QGridLayout(PnForma);
  forma->setVerticalSpacing(2);
  LbPagamento = rotuloLume(PnForma, "LbPagamento", QStringLiteral("Pagamento"));
  LbPagamento->installEventFilter(this);
  DescontoEspecialCaixa = new QPushButton(QStringLiteral("&Desconto"), PnForma);
  DescontoEspecialCaixa->setObjectName(QStringLiteral("DescontoEspecialCaixa"));
  DescontoEspecialCaixa->setFocusPolicy(Qt::NoFocus);
  ImForma = rotuloLume(PnForma, "ImForma", QStringLiteral("..."));
  ImForma->setToolTip(QStringLiteral("Click aqui para Editar a Tabela de Forma de Pagamento"));
  ImForma->installEventFilter(this);
  forma->addWidget(LbPagamento, 0, 0, 1, 3);
  forma->addWidget(DescontoEspecialCaixa, 0, 3);
  forma->addWidget(ImForma, 0, 4);
  EdLumePlaca = campoLume(PnForma, "EdLumePlaca");
  EdLumeHodometro = campoLume(PnForma, "EdLumeHodometro");
  forma->addWidget(new QLabel(QStringLiteral("Placa"), PnForma), 1, 0);
  forma->addWidget(EdLumePlaca, 1, 1);
  forma->addWidget(new QLabel(QStringLiteral("Hodômetro"), PnForma), 1, 2);
  forma->addWidget(EdLumeHodometro, 1, 3, 1, 2);
  forma->addWidget(new QLabel(QStringLiteral("Forma"), PnForma), 2, 0);
  forma->addWidget(new QLabel(QStringLiteral("Valor"), PnForma), 2, 1);
  forma->addWidget(new QLabel(QStringLiteral("Início"), PnForma), 2, 2);
  forma->addWidget(new QLabel(QStringLiteral("Parcelas"), PnForma), 2, 3);
  Forma1 = rotuloLume(PnForma, "Forma1", QStringLiteral("Dinheiro"));
  forma->addWidget(Forma1, 3, 0);
  for (int i = 1; i <= 4; ++i) {
    Valor[i] = campoLume(PnForma, qPrintable(QStringLiteral("Valor%1").arg(i)));
    Valor[i]->setAlignment(Qt::AlignRight);
    forma->addWidget(Valor[i], i + 2, 1);
    if (i == 1) continue;
    Forma[i] = new QComboBox(PnForma);
    Forma[i]->setObjectName(QStringLiteral("Forma%1").arg(i));
    Forma[i]->setEditable(false);
    Forma[i]->setFocusPolicy(Qt::StrongFocus);
    Forma[i]->setMinimumWidth(150);
    Forma[i]->installEventFilter(this);
    forma->addWidget(Forma[i], i + 2, 0);
    Contagem[i] = campoLume(PnForma, qPrintable(QStringLiteral("Contagem%1").arg(i)));
    // The mask accepts blanks, so a date left empty reads back from text() as "//" and not as an
    // empty string. A test for an unfilled date has to allow for that.
    Contagem[i]->setInputMask(QStringLiteral("99/99/9999"));
    forma->addWidget(Contagem[i], i + 2, 2);
    Parcelas[i] = campoLume(PnForma, qPrintable(QStringLiteral("Parcelas%1").arg(i)));
    Parcelas[i]->setText(QStringLiteral("1"));
    Parcelas[i]->setMaximumWidth(50);
    forma->addWidget(Parcelas[i], i + 2, 3);
  }
  DbDesconto = campoLume(PnForma, "DbDesconto");
  DescontoPercentual = campoLume(PnForma, "DescontoPercentual");
  DescontoPercentual->setText(QStringLiteral("0,00"));
  ObservacaoCupom = campoLume(PnForma, "ObservacaoCupom");
  forma->addWidget(new QLabel(QStringLiteral("  Desconto em R$"), PnForma), 7, 0);
  forma->addWidget(DbDesconto, 7, 1);
  forma->addWidget(new QLabel(QStringLiteral("  Desconto %"), PnForma), 7, 2);
  forma->addWidget(DescontoPercentual, 7, 3, 1, 2);
  forma->addWidget(new QLabel(QStringLiteral("Observação"), PnForma), 8, 0);
  forma->addWidget(ObservacaoCupom, 8, 1, 1, 4);
  ValorTotal = rotuloLume(PnForma, "ValorTotal", QStringLiteral("Total R$"));
  QFont fonteTotal = ValorTotal->font();
  fonteTotal.setPointSize(fonteTotal.pointSize() + 6);
  fonteTotal.setBold(true);
  ValorTotal->setFont(fonteTotal);
  forma->addWidget(ValorTotal, 9, 0, 1, 2);
  SigaPreviaCaixa = botaoLume(PnForma, "SigaPreviaCaixa", QStringLiteral("Prévia"), nullptr);
  ExecutarPagamentoNormal =
      botaoLume(PnForma, "ExecutarPagamentoNormal", QStringLiteral("F2 - Efetivar Pagamento"), nullptr);
  SaidaForma = botaoLume(PnForma, "SaidaForma", QStringLiteral("Esc"), nullptr);
  forma->addWidget(ExecutarPagamentoNormal, 9, 2, 1, 2);
  forma->addWidget(SaidaForma, 9, 4);
  SigaPreviaCaixa->hide();
  // Tab walks the panel in the order Enter does, the form lists included.
  const QList<QWidget*> ordem = ordemPainelPagamento();
  for (qsizetype i = 0; i + 1 < ordem.size(); ++i) setTabOrder(ordem[i], ordem[i + 1]);
  PnForma->hide();
  PnTroco = new QFrame(PnVenda);
  PnTroco->setObjectName(QStringLiteral("PnTroco"));
  PnTroco->setFrameShape(QFrame::Box);
  PnTroco->setAutoFillBackground(true);
  auto* troco = new QVBoxLayout(PnTroco);
  LbTroco = rotuloLume(PnTroco, "LbTroco", QStringLiteral("Troco"));
  LbTroco->setFont(fonteTotal);
  TrocoOk = botaoLume(PnTroco, "TrocoOk", QStringLiteral("OK"), nullptr);
  // botaoLume builds its buttons without focus. This one needs it, because the event filter
  // installed below can only receive its keys while it is focused.
  TrocoOk->setFocusPolicy(Qt::StrongFocus);
  troco->addWidget(LbTroco);
  troco->addWidget(TrocoOk);
  PnTroco->hide();
  SigaCombustivel = botaoLume(PnVenda, "SigaCombustivel", QStringLiteral("Siga"), nullptr);
  SaidaCombustivel = botaoLume(PnVenda, "SaidaCombustivel", QStringLiteral("Saída"), nullptr);
  SigaCombustivel->hide();
  SaidaCombustivel->hide();
  Maquina = rotuloLume(PnVenda, "Maquina", QStringLiteral("F6 Cálculo"));
  Maquina->hide();

  // Keys and exits of the entry controls.
  for (QWidget* w : std::initializer_list<QWidget*>{
           DEntrada, EdBico, EdQtde, EdValor, ListaBicos, DbgVenda, DbgBicos, DbgLume, DbCodigo, DbProduto,
           DbValorTotal, DbQuantidade, DbDescontoUnitario, DescontoP, DescontoR, AcrescimoP, AcrescimoR,
           AcrescimoTotal, Valor[1], Valor[2], Valor[3], Valor[4], Contagem[2], Contagem[3], Contagem[4],
           Parcelas[2], Parcelas[3], Parcelas[4], DbDesconto, DescontoPercentual, ObservacaoCupom, EdLumePlaca,
           EdLumeHodometro, TrocoOk})
    w->installEventFilter(this);
  for (QWidget* w : std::initializer_list<QWidget*>{DataNow, HoraNow, ImCalendario, ImMaquina, ImRelogioX})
    w->installEventFilter(this);
  // Moving in the strip, by program or by hand, calls ListaBicosSelectItem. Code that refills the
  // list must block its signals, as FormaAtende does, or each rebuild acts like a choice of
  // nozzle; the item passed can also be null when the current one is cleared.
  connect(ListaBicos, &QListWidget::currentItemChanged, this,
          [this](QListWidgetItem* item, QListWidgetItem*) { ListaBicosSelectItem(item); });
  connect(MouseHelp, &QToolButton::clicked, this, [this] { MouseHelpClick(); });
  connect(BtProduto, &QToolButton::clicked, this, [this] { EstokClick(); });
  connect(BtExcluir, &QToolButton::clicked, this, [this] { ExcluirClick(); });
  connect(BtKit, &QToolButton::clicked, this, [this] { BtKitClick(); });
  connect(BtCalculadora, &QToolButton::clicked, this, [this] { BtCalculadoraClick(); });
  connect(BtUtil, &QToolButton::clicked, this, [this] { BtUtilClick(); });
  connect(BtSaida, &QToolButton::clicked, this, [this] { SairClick(); });
  connect(BtComoPagar, &QToolButton::clicked, this, [this] { GanchosDaCaixaLume().ComoPagar(*this); });
  connect(BtCliente, &QToolButton::clicked, this, [this] {
    if (GanchosDaCaixaLume().VerCliente) GanchosDaCaixaLume().VerCliente(*this);
  });
  connect(BtVendedor, &QToolButton::clicked, this, [this] {
    if (GanchosDaCaixaLume().Vendedor) GanchosDaCaixaLume().Vendedor(*this);
  });
  connect(BtDesconto, &QToolButton::clicked, this, [this] { GanchosDaCaixaLume().Desconto(*this); });
  connect(BtPaf, &QToolButton::clicked, this, [this] {
    if (GanchosDaCaixaLume().MenuPaf) GanchosDaCaixaLume().MenuPaf(*this);
  });
  connect(DescontoSaida, &QToolButton::clicked, this, [this] { DescontoSaidaClick(true); });
  connect(ExecutarPagamentoNormal, &QToolButton::clicked, this, [this] { ExecutarPagamentoClick(); });
  connect(SaidaForma, &QToolButton::clicked, this, [this] { SaidaFormaClick(); });
  connect(TrocoOk, &QToolButton::clicked, this, [this] { TrocoOkClick(); });
  connect(DescontoEspecialCaixa, &QPushButton::clicked, this, [this] { DescontoEspecialCaixaClick(); });
  LigarSocorro(this);
  ReiniciarTempoAoMover(this);
  // `LumeDraw`: the focused cell yellow, the rows of even record numbers pale blue.
  for (QTableWidget* g : {DbgBicos, DbgLume}) g->setItemDelegate(new TDelegadoCelulaFocada(g));
}

// ---------------------------------------------------------------------------
// Creation and opening

void TLumeCaixa::FormCreate() {
  TFormProceda& p = hub();
  p.SistemaStatus.Text.clear();
  ListaBicos->show();
  // The reader model of the terminal decides the thread.
  ModeloLeitor = p.ValorSqlSeguro(QStringLiteral("select LeitorSerial from configgrl limit 0,1"), &p.VarnelLocal);
  if (ModeloLeitor == kModeloSymbolLume) abrirPortaLeitorSerial();
  TFormProceda::TipoVideo(this);
  const QString pasta = p.PastaPrograma();
  // Loads a picture from the program's folder into a label. A file that is missing or unreadable
  // leaves the label as it was, so the screen opens without it.
  const auto figura = [&pasta](QLabel* l, const char* arquivo) {
    const QPixmap f(pasta + QLatin1String(arquivo));
    if (!f.isNull()) l->setPixmap(f);
  };
  figura(Logo, "/bmp/lgreg.bmp");
  figura(ImRelogioX, "/bmp/relogio22.bmp");
  figura(ImCalendario, "/bmp/data22.bmp");
  figura(ImagemCliente, "/bmp/cliente.bmp");
  figura(ImagemVendedor, "/bmp/vendedor.bmp");
  figura(ImUsuario, "/bmp/usuario.bmp");
  figura(ImMaquina, "/bmp/download.bmp");
  figura(Figura, "/bmp/logomarca.bmp");
  DescontoEspecialCaixa->setText(QStringLiteral("&Desconto"));
  DescontoEspecialCaixa->hide();
  RelogioTimer();
  Colorir();
  if (GrImpFiscal && ModeloSweda(Configuracao().Terminal.ImpressoraFiscal))
    if (auto* s = GrImpFiscal->DriverDe<TSwedaImp>()) s->SwedaAbrePorta();
  // The hook is needed when the terminal has a TEF type configured; with a blank type none is
  // installed and TravarTecladoMouse2 has no effect. The test of `m_gancho` keeps a second call
  // from installing two filters.
  if (!Configuracao().Terminal.TipoTef.trimmed().isEmpty() && !m_gancho) {
    m_gancho = new TGanchoAppLume(this);
    qApp->installEventFilter(m_gancho);
  }
}

// Notes that the opening must fail, without stopping it. FormaAtende goes on through its remaining
// checks and acts on `m_recusada` after the printer step, so the user can get several messages in
// one opening. An empty text refuses silently, for a case where the user has already answered.
void TLumeCaixa::recusar(const QString& texto, const QString& titulo) {
  if (!texto.isEmpty()) MostrarMensagem(texto, titulo, QStringLiteral("OK"));
  m_recusada = true;
}

// Opens the screen for `modulo`: settings, scratch tables, printer, nozzle strip and company
// checks, then either closes again or shows the window. Most database errors caught along the way
// are logged and the opening continues with what it has; refusals go through `recusar`. The steps
// depend on their order, as noted at each.
void TLumeCaixa::FormaAtende(const QString& modulo) {
  TFormProceda& p = hub();
  m_recusada = false;
  m_tributos.clear();
  const QString modelo = Configuracao().Terminal.ImpressoraFiscal;
  const bool fiscal = !modelo.isEmpty();
  // 1.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  Modulo = modulo;
  p.AbreQuery(p.QueryRede, &p.VarnelRede, QStringLiteral("select fantasia from cliente limit 0,1"), false);
  p.AbreQuery(p.QueryRede, &p.VarnelRede, QStringLiteral("select descricao from estado limit 0,1"), false);
  p.QueryRede.Close();
  NomeUsuario->setText(p.ApelidoUsuario.Text);
  // 2. The scratch header always has its one row.
  TLumeCxDb& db = *m_db;
  try {
    db.CfBalcao.Abrir(QStringLiteral("select * from cfbalcao"));
    // The rest of the screen edits this header row and does not insert one, so an empty table gets
    // a blank row now. It is read again after saving so that the record set stands on the stored
    // row. On a database error the set may stay empty, which is why later code tests Vazio before
    // writing.
    if (db.CfBalcao.Vazio()) {
      db.CfBalcao.Inserir();
      db.CfBalcao.Gravar();
      db.CfBalcao.Abrir(QStringLiteral("select * from cfbalcao"));
    }
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Executa Sql Local"), e.Mensagem);
  }
  // 3.
  const QString condicao =
      QStringLiteral(" Descricao<>'DINHEIRO' and Descricao<>'TROCA' and Descricao not like 'SANGRIA%'");
  for (int i = 2; i <= 4; ++i)
    p.PreencheCombo(Forma[i], p.ConexaoFormas(), QStringLiteral("formapag"),
                    QStringLiteral("Descricao"), condicao, true);
  // 4.
  ImprimeTroco = p.EhConfigLocal(QStringLiteral("caixaimprimetroco"));
  ImprimeAssinatura = p.EhConfigLocal(QStringLiteral("imprimeassinaturaclientecaixa"));
  // A sale starts with quantity one; LimparDados puts the same value back after each sale.
  QuantidadeMultiplicar = 1;
  // Must come before the steps below: it sets OrdemProdutos, used to sort the items,
  // IntervaloCaptura, used by the poll, and the data module's settings. It also needs the header
  // row opened above to show the seller and customer.
  AssimilaConfiguracao();
  // 6.
  if (fiscal && p.ValorSqlSeguro(QStringLiteral("select codigo from tributo where CodigoFiscal<>'' limit 0,1"),
                                 &p.VarnelLocal)
                    .isEmpty())
    recusar(apelido() + QStringLiteral(", Você está utilizando Impressora Fiscal Modelo [") + modelo +
                QStringLiteral("] mas não definiu nenhum código de tributação referente a esta impressora, ") +
                QStringLiteral("entre na aba ESTOQUE e depois TRIBUTO e defina as tributações de acordo com sua "
                               "Leitura X."),
            QStringLiteral("Tributação Incorreta"));
  // 7. The item rules and the scratch items.
  db.LigarRegrasItens(true);
  DEntrada->show();
  MarcarSemDireito(BtExcluir, nullptr, QStringLiteral("true"));
  try {
    // The grid's order comes from the terminal's OrdemProdutos setting, turned into an ORDER BY
    // list by ClausulaOrdemItens. Rows left in the scratch table by an interrupted sale are read
    // here and shown again.
    db.ItBalcao.Abrir(QStringLiteral("select * from itbalcao where Tipo='C' or Tipo='D' order by ") +
                      ClausulaOrdemItens(OrdemProdutos));
    if (!db.CfBalcao.Vazio()) {
      // The six instalment texts go to the header fields p1 to p6, one to one: i = 2 writes
      // Parcela3 into p3. They are stored as integers.
      const QString parcelas[] = {Parcela1, Parcela2, Parcela3, Parcela4, Parcela5, Parcela6};
      for (int i = 0; i < 6; ++i)
        db.CfBalcao.DefinirValor(QStringLiteral("p%1").arg(i + 1), RotinasNumero::TextoParaInteiro(parcelas[i]));
      db.CfBalcao.Gravar();
    }
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Executa Sql Local"), e.Mensagem);
  }
  // Shown a first time with the tax situation column hidden, since the property that reveals it is
  // set only at step 14.
  mostrarItens();
  // 8.
  if (p.VersaoEspecial.Text != QLatin1String("PAF")) {
    if (fiscal && GrImpFiscal) GrImpFiscal->VerificaImpressoraFiscal();
  } else {
    // In this version surcharges cannot be typed: the three fields become read only and grey. They
    // stay in place, so the panel's layout and key order do not change.
    for (QLineEdit* e : {AcrescimoP, AcrescimoR, AcrescimoTotal}) {
      e->setReadOnly(true);
      QPalette pal = e->palette();
      pal.setColor(QPalette::Base, kPrataLume);
      e->setPalette(pal);
    }
    BtPaf->show();
    if (fiscal && GrImpFiscal) {
      // The check comes before the serial number is used. When the printer does not answer, the
      // branch below offers another document and refuses this screen.
      if (GrImpFiscal->VerificaImpressoraFiscal()) {
        // An empty answer means either no row for this serial number or a row whose GT is blank.
        // In both cases the driver is asked to record the number; a row with a GT is left
        // untouched.
        if (p.ValorSqlSeguro(QStringLiteral("select GT from impfiscal where numeroserie=") +
                             TextoSql(NumeroSerieEcf) + QStringLiteral(" limit 0,1"))
                .trimmed()
                .isEmpty()) {
          // The brand code chooses the driver. DriverDe gives null when the active driver is of
          // another class, so each result is tested and a mismatch between code and driver does
          // nothing.
          const QString marca = CodigoMarcaEcf;
          if (marca == QLatin1String("25")) {
            if (auto* d = GrImpFiscal->DriverDe<TDarumaImp>()) d->GravaNumeroSerie();
          } else if (marca == QLatin1String("03")) {
            if (modelo == QLatin1String("Bematech - MP20-FI 2")) {
              if (auto* b = GrImpFiscal->DriverDe<TBema2Imp>()) b->GravaNumeroSerie();
            } else if (TYancoImp* y = GrImpFiscal->YancoImp()) {
              y->GravaNumeroSerie();
            }
          } else if (marca == QLatin1String("07")) {
            if (auto* s = GrImpFiscal->DriverDe<TSwedaImp>()) s->SwedaGravaNumeroSerie();
          }
        }
      } else {
        // With this setting at "N" the alternative document is not offered and the opening is
        // refused straight away.
        if (p.ValorSqlSeguro(QStringLiteral("select PafVendaPad from configgrl limit 0,1"), &p.VarnelLocal) !=
            QLatin1String("N")) {
          const QString r = MostrarMensagem(
              apelido() + QStringLiteral(", Detectado que o ECF esta sem condicoes de imprimir ") +
                  QStringLiteral("documento fiscal por motivo de falta de comunicacao com o sistema. Click em (Sim) "
                                 "se desejar ") +
                  QStringLiteral("registrar suas vendas com outro documento fiscal ou click em (Nao) e verifique os "
                                 "cabos de ") +
                  QStringLiteral("comunicacao do ECF !!!"),
              kResponda, QStringLiteral("?"));
          // On yes, the status becomes "PAD" and the other sales module is called, if the program
          // has linked one. The fuel screen is refused afterwards whatever the answer, because it
          // cannot work with this printer.
          if (r == QLatin1String("SIM")) {
            p.SistemaStatus.Text = QStringLiteral("PAD");
            if (Vizinhos().ChamarModulo)
              Vizinhos().ChamarModulo(QStringLiteral("TEstoqueSaida.ShowModal"), {QStringLiteral("PnRecibo=oculto")});
          }
        }
        // Empty text: the user has already been asked above, or the setting rules the question
        // out, so the screen closes without a further message.
        recusar(QString(), QString());
      }
    }
  }
  // 9.
  PnNumeroVenda->show();
  // 10. The concentrator.
  if (!Configuracao().Terminal.ConcentradorModelo.isEmpty()) {
    // With a concentrator the quantities come from the pumps: deleting and kits are switched off
    // and the manual quantity and value fields disappear. The nozzle field stays, as it selects
    // whose supplies are shown.
    MarcarSemDireito(BtExcluir, nullptr, QStringLiteral("false"));
    MarcarSemDireito(BtKit, nullptr, QStringLiteral("false"));
    for (QWidget* w : std::initializer_list<QWidget*>{EdQtde, PnCifrao, EdValor, LbQtdeLume}) w->hide();
    // The interval was worked out in AssimilaConfiguracao from `lumebombatimer`; it replaces the 5
    // seconds set in the constructor before the timer runs.
    CapturaBico.setInterval(IntervaloCaptura);
    CapturaBico.start();
  }
  // 11. The totalizers never null.
  for (const char* coluna : {"marcalitros", "EncerranteInicial", "EncerranteFinal"})
    ExecutaSql(QStringLiteral("update bomba set %1=0 where %1 is null").arg(QLatin1String(coluna)));
  // 12.
  SigaPreviaCaixa->hide();
  // The button takes the panel's width less 25 pixels, with a floor of 40: a panel of 640 gives
  // 615, one of 50 gives 40.
  ExecutarPagamentoNormal->setMinimumWidth(std::max(40, PnForma->width() - 25));
  // 13. The nozzle strip.
  ListaBicos->blockSignals(true);
  // Cleared and filled with the list's signals blocked, so that adding items does not select
  // nozzles one after another.
  ListaBicos->clear();
  try {
    TBicosLume bicos(p.VarnelRede);
    const auto lista = bicos.Lista();
    for (const auto& [nome, status] : lista) {
      auto* item = new QListWidgetItem(FiguraBombaLume(FiguraDoBico(status)), nome, ListaBicos);
      // The figure's index is kept with the item, so the state now drawn can be compared or read
      // back without decoding the icon.
      item->setData(Qt::UserRole, FiguraDoBico(status));
    }
    // The first nozzle is the starting one; MontaVendaLume receives this text at the end of the
    // opening. With no nozzle registered the field is empty.
    EdBico->setText(lista.empty() ? QString() : lista.front().first);
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
  }
  // No item is left current. The list signals a change only when the current item differs, so this
  // lets the user's first pick, even of the first nozzle, be noticed.
  ListaBicos->setCurrentRow(-1);
  ListaBicos->blockSignals(false);
  // 14.
  DbgVenda->setProperty("sittribVisivel", Modulo == QLatin1String("CAIXA") && fiscal &&
                                              !p.EhConfigLocal(QStringLiteral("SitTribVisivel")));
  // Repeated so that the column's new visibility is applied. The rows themselves read the same as
  // before and are not written again.
  mostrarItens();
  // 15. Companies.
  try {
    TConsulta q(&p.VarnelRede);
    q.SetSQL(QStringLiteral("select descricao from empresa"));
    q.Open();
    // The company checks apply only when the `empresa` table has rows. Then the terminal's default
    // company must be filled in and must be found in it; otherwise the opening is refused, with a
    // separate message for each case.
    if (!q.Eof()) {
      if (p.EmpresaPadrao.Text.isEmpty())
        recusar(apelido() + QStringLiteral(", Você está utilizando o Caixa Multi Empresa porém ") +
                    QStringLiteral("não definiu na Configuração qual o nome da Empresa para assumir nas Vendas. Entre "
                                   "na Configuração e Defina para solucionar o problema."),
                QStringLiteral("Configuração Incompleta"));
      else if (!q.Locate(QStringLiteral("descricao"), p.EmpresaPadrao.Text, false))
        recusar(apelido() + QStringLiteral(", Você está utilizando o Caixa Multi Empresa porém ") +
                    QStringLiteral("a Empresa [") + p.EmpresaPadrao.Text +
                    QStringLiteral("] Definida no Arquivo de Configuração não foi Encontrada na Tabela de Empresas. ") +
                    QStringLiteral("Entre na Configuração para solucionar o problema."),
                QStringLiteral("Configuração Incompleta"));
    }
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
  }
  // 16. Printer housekeeping.
  if (fiscal && GrImpFiscal) {
    if (modelo == QLatin1String("Epson TM-T81FII")) {
      if (auto* e = GrImpFiscal->DriverDe<TEpsonTermicaImp>()) {
        e->AbrePortaEpson();
        // The conditions are tested left to right, so the question appears only when the day is
        // not closed and a reduction is pending. Only the answer SIM issues it; any other answer
        // continues the opening.
        if (!e->JornadaFechada() && e->ReducaoZPendente() &&
            MostrarMensagem(QStringLiteral("Existe uma Redução Z pendente para o dia anterior. Deseja emitir a redução "
                                           "Z agora?"),
                            kAtencao, QStringLiteral("?")) == QLatin1String("SIM"))
          e->ReducaoZEpson();
      }
    } else if (ModeloSweda(modelo)) {
      if (auto* s = GrImpFiscal->DriverDe<TSwedaImp>()) s->SwedaAbrePorta();
    }
  }
  QApplication::restoreOverrideCursor();
  if (m_recusada) {
    // Refused: the menu's fuel button comes back and the screen closes.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (QWidget* b = w->findChild<QWidget*>(QStringLiteral("ImMenuCaixaLume"))) b->setEnabled(true);
    // An empty mode asks nothing. The call also removes leftover wait cursors and hides the
    // floating panels.
    FecharArquivos(QString());
    // Closes without the exit question. The return must follow, because the window is set to
    // delete itself on closing and the lines below would show it again.
    FormCloseErro();
    return;
  }
  // 17.
  AutorizaPessoaFisica = p.TemDireito(QStringLiteral("AutorizaPagamentoPessoaFisica"));
  const bool alterarPreco = p.TemDireito(QStringLiteral("CaixaAlterarPreco"));
  // The price field is free only for a user with the right, and not in the PAF version even then.
  // AplicarDireitos must run after this is set, and the field's read-only state and colour below
  // follow the same value.
  db.Ajustes.PrecoLivre = alterarPreco && p.VersaoEspecial.Text != QLatin1String("PAF");
  db.AplicarDireitos();
  DbDescontoUnitario->setReadOnly(!db.Ajustes.PrecoLivre);
  QPalette pal = DbDescontoUnitario->palette();
  pal.setColor(QPalette::Base, db.Ajustes.PrecoLivre ? palette().color(QPalette::Base) : kPrataLume);
  DbDescontoUnitario->setPalette(pal);
  if (fiscal) HabilitarItens();
  // A payment cut off before it was recorded.
  AcertarPagamentoPendente();
  // Totals are summed after a pending payment has been dealt with, so they reflect the items that
  // remain.
  SomaTotal();
  // Full screen at every opening: the window maps already maximised and as
  // large as the screen, so no window manager leaves it at its natural size.
  if (const QScreen* tela = screen()) setGeometry(tela->availableGeometry());
  // This fires showEvent, which runs FormShow and FormActivate: the sale area appears and the
  // focus goes to the nozzle field before the nozzle's sale is mounted below.
  showMaximized();
  // 18.
  MontaVendaLume(EdBico->text());
}

// Reads the terminal's settings and spreads them over three places: this screen's members, the
// shared form and the data module's Ajustes. FormaAtende calls it after opening the header row and
// before anything that uses those values.
void TLumeCaixa::AssimilaConfiguracao() {
  TFormProceda& p = hub();
  TLumeCxDb& db = *m_db;
  // 1.
  PnCarga->hide();
  TConsulta c(&p.VarnelLocal);
  QString leitorPorta, baud, bits, paradas;
  try {
    c.SetSQL(QStringLiteral(
        "select LeitorPorta,LeitorBaudrate,LeitorDataBits,LeitorStopBits,CaixaVendedor,LeitorSerial,titulocaixa,"
        "titulobalcao,tituloexpedicao,CaixaCliente,CaixaVendedor,balcaopapel,caixapapel,FormaPagamentoSenha,"
        "balcaocliente,BalcaoVendedor,expedicaopapel,ultimavenda,ObsOrcamento,OrdemImpressao,OrdemProdutos,"
        "FormaPagamentoPessoaFisica,codigopesagemautomatico,FormaPagamentoDias,FormaPagamentoComprovante,ultimacarga,"
        "PerLiberacaoLimiteCredito,PagamentoExcessao,TipoPrecoAplicar,caixaviasvenda from configgrl limit 0,1"));
    c.Open();
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
  }
  // Reads one setting as text. A query that failed, returned no row or lacks the column gives an
  // empty string, so an error above leaves the settings blank instead of stopping the opening.
  const auto campo = [&c](const char* nome) {
    if (!c.Active() || c.Eof()) return QString();
    const auto f = c.FindField(QString::fromLatin1(nome));
    return f ? f->AsString() : QString();
  };
  leitorPorta = campo("LeitorPorta");
  baud = campo("LeitorBaudrate");
  bits = campo("LeitorDataBits");
  paradas = campo("LeitorStopBits");
  OrdemProdutos = campo("OrdemProdutos");
  ClientePadrao = campo("CaixaCliente");
  VendedorPadrao = campo("CaixaVendedor");
  p.LastBuy.Text = campo("ultimavenda");
  // 2. The concentrator's poll.
  IntervaloCaptura = IntervaloCapturaMs(
      p.ValorSqlSeguro(QStringLiteral("select lumebombatimer from configlumenegro limit 0,1"), &p.VarnelRede));
  // 3. The reader's component.
  const QString modelo = campo("LeitorSerial");
  // FormCreate has normally read this already. It is filled here only when that reading gave
  // nothing.
  if (ModeloLeitor.isEmpty()) ModeloLeitor = modelo;
  // Two ways of reading a serial reader exist: the Symbol model uses the port opened in
  // FormCreate, other models use ComPort1 with these parameters. The test keeps both from being
  // opened for one device, and a blank model opens neither.
  if (!modelo.trimmed().isEmpty() && modelo != kModeloSymbolLume) abrirComPort1(leitorPorta, baud, bits, paradas);
  // 4.
  NumCaixa->setText(p.NumeroCaixa.Text);
  // Names kept in the header from before are shown first. The defaults further down fill only what
  // is still blank.
  if (!db.CfBalcao.Vazio()) {
    NomeVendedor->setText(QLatin1Char(' ') + db.CfBalcao.Texto(QStringLiteral("vendedor")));
    NomeCliente->setText(QLatin1Char(' ') + db.CfBalcao.Texto(QStringLiteral("cliente")));
  }
  // Settings of the data module.
  db.Ajustes.ImpressoraFiscal = Configuracao().Terminal.ImpressoraFiscal;
  db.Ajustes.MetodoAproximacao = Configuracao().Terminal.MetodoAproximacao;
  db.Ajustes.EmpresaPadrao = p.EmpresaPadrao.Text;
  db.Ajustes.Apelido = p.ApelidoUsuario.Text;
  db.Ajustes.EstadoEmpresa = p.EstadoEmpresa.Text;
  db.Ajustes.DescontoMaximo = Configuracao().Empresa.DescontoMaximo;
  // A negative or unreadable setting must not reach the number formatting, so the result has a
  // floor of zero.
  db.Ajustes.Decimais = std::max(0, int(RotinasNumero::TextoParaInteiro(p.Decimais.Text)));
  db.Ajustes.PromocaoDesconto = p.EhConfigLocal(QStringLiteral("PromocaoDesconto"));
  db.Ajustes.ExibirMargemAbaixo = p.OpcaoAtiva(QStringLiteral("vendaexibirmargemabaixo"));
  CaixaOperadorVendedor = p.EhConfigLocal(QStringLiteral("CaixaOperadorVendedor"));
  // 6.
  ApagarEmpresaSemTabela(p);
  // 7.
  DbProduto->setReadOnly(true);
  QPalette pal = DbProduto->palette();
  pal.setColor(QPalette::Base, kPrataLume);
  DbProduto->setPalette(pal);
  // 8. The Daruma models take the fiscal port in the layer's port text.
  const QString fiscal = Configuracao().Terminal.ImpressoraFiscal;
  if (fiscal == QLatin1String("Daruma FS345") || fiscal == QLatin1String("Daruma FS600") ||
      fiscal == QLatin1String("Daruma FS700"))
    ParametroPortaFiscal = QStringLiteral("COM") + Configuracao().Terminal.PortaFiscal + QStringLiteral(":9600,n,8,1");
  // The terminal options of the calculator and the special discount.
  const bool calculadora = p.EhConfigLocal(QStringLiteral("CalculadoraVisivel"));
  // The right is passed as text, "true" or "false". The hidden label Maquina then copies the
  // button's resulting state, so both agree.
  MarcarSemDireito(BtCalculadora, nullptr, calculadora ? QStringLiteral("true") : QStringLiteral("false"));
  Maquina->setEnabled(BtCalculadora->isEnabled());
  // The special discount needs its terminal option and no fiscal printer; with a printer model set
  // the button stays disabled.
  DescontoEspecialCaixa->setEnabled(p.EhConfigLocal(QStringLiteral("CaixaAlternaPreco")) && fiscal.isEmpty());
  // 9.
  if (p.DesligadoAnormal.Text != QLatin1String("S")) {
    // Skipped when the last run ended abnormally ("S"), so the seller and customer of the
    // interrupted sale stay as the header holds them. The seller's default is the operator when
    // CaixaOperadorVendedor is on, else the configured one.
    if (NomeCliente->text().trimmed().isEmpty()) NomeCliente->setText(QLatin1Char(' ') + ClientePadrao);
    if (NomeVendedor->text().trimmed().isEmpty())
      NomeVendedor->setText(QLatin1Char(' ') + (CaixaOperadorVendedor ? p.ApelidoUsuario.Text : VendedorPadrao));
    gravarVendedorCliente();
  }
  PnCarga->setVisible(Configuracao().Terminal.ReplicacaoAtiva == QLatin1String("1"));
}

// Copies the seller and customer from the labels to the header row. The labels carry a leading
// space for looks, removed here: " BALCAO" is stored as "BALCAO". It does nothing without a header
// row, and a failed save is logged while the labels keep the names.
void TLumeCaixa::gravarVendedorCliente() {
  TRegistroEditavel& cf = m_db->CfBalcao;
  if (cf.Vazio()) return;
  try {
    cf.DefinirValor(QStringLiteral("vendedor"), NomeVendedor->text().trimmed());
    cf.DefinirValor(QStringLiteral("cliente"), NomeCliente->text().trimmed());
    cf.Gravar();
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Executa Sql Local"), e.Mensagem);
  }
}

void TLumeCaixa::FormShow() {
  TFormProceda& p = hub();
  // Remembers the window that was active when the screen opened, so that FormDestroy can give it
  // the focus back. The first one found is kept: later showings, such as after minimising, do not
  // replace it.
  if (QWidget* ativa = QApplication::activeWindow(); ativa && ativa != this && !m_quemAbriu) m_quemAbriu = ativa;
  p.Relogio.start();
  PnCarga->setVisible(Configuracao().Terminal.ReplicacaoAtiva == QLatin1String("1"));
  RelogioTimer();
  // True when at least one payment form has one of these price conditions set. One row is enough
  // to know, hence the limit.
  FormasComPreco = !p.ValorSqlSeguro(QStringLiteral("select descricao from formapag where Avista='S' or Avista='N' or "
                                                    "Promocao='N' or Revenda='N' or PromocaoRevenda='N' limit 0,1"),
                                     &p.ConexaoFormas())
                     .isEmpty();
  PnVenda->show();
  Figura->show();
  RecolherPainelMensageiro();
  TFormProceda::FocaControle(EdBico);
}

void TLumeCaixa::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  // Spontaneous show events come from the window system, for instance when the window is restored.
  // They are left out so that the opening steps run only when the program itself shows the window.
  if (!evento->spontaneous()) {
    FormShow();
    FormActivate();
  }
}

void TLumeCaixa::FormActivate() {
  if (GanchosDaCaixaLume().SaldoInicial)
    GanchosDaCaixaLume().SaldoInicial();
  else
    SaldoInicialCaixa();
}

void TLumeCaixa::RelogioTimer() {
  TFormProceda& p = hub();
  // The date comes from the shared form's display text when it parses as dd/MM/yyyy, and from the
  // machine's clock otherwise. The hour below follows the same idea, falling back when the text is
  // empty.
  QDate hoje = QDate::fromString(p.DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
  if (!hoje.isValid()) hoje = QDate::currentDate();
  DataNow->setText(TextoDataLume(hoje));
  HoraNow->setText(p.HoraDisplay.Text.isEmpty() ? QTime::currentTime().toString(QStringLiteral("hh:mm"))
                                                : p.HoraDisplay.Text);
  // isHidden tells whether the panel itself was hidden. isVisible would also be false while the
  // window has not been shown yet, and the picture would be missing on the first call from
  // FormCreate.
  if (!PnCarga->isHidden()) MostrarReplicacaoVenda(ImReplicacao);
}

void TLumeCaixa::Colorir() {
  // Without the shared variables a dark grey background with white letters is used, the same
  // fallback as in DestacarTitulosLume.
  const QColor fundo = Variaveis ? Variaveis->CorSolida.Color : QColor(0x57, 0x57, 0x57);
  const QColor letra = Variaveis ? Variaveis->CorSolida.FontColor : QColor(Qt::white);
  for (QLabel* l : {LbPnBicoFoco, DataNow, NumCaixa, HoraNow, LbQtde, QtdeDisplay}) {
    // A label does not paint its own background by default, so without this the Window colour set
    // below would not be seen.
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, fundo);
    pal.setColor(QPalette::WindowText, letra);
    l->setPalette(pal);
  }
  QPalette total = TotalDisplay->palette();
  total.setColor(QPalette::WindowText, fundo);
  TotalDisplay->setPalette(total);
  if (Variaveis && !Variaveis->DegradeePadrao.isNull()) ImBotao->setPixmap(Variaveis->DegradeePadrao);
  const QString moeda = hub().Moeda.Text;
  ValorTotal->setText(QStringLiteral("Total ") + moeda);
}

// ---------------------------------------------------------------------------
// The reset after a sale

void TLumeCaixa::LimparDados() {
  // Returns the screen to an empty sale: labels, shared texts, header row, scratch items and
  // totals. The names are put back before gravarVendedorCliente, which copies them from the
  // labels, and the scratch table is emptied before the items are read again.
  TFormProceda& p = hub();
  TLumeCxDb& db = *m_db;
  p.Relogio.start();
  PnNumeroVenda->clear();
  PnNumeroVenda->hide();
  DbDesconto->setEnabled(true);
  DescontoPercentual->setEnabled(true);
  // Drops the connections from this field to the screen, so one made for the sale just finished
  // does not act in the next. The event filter is not a connection and stays.
  disconnect(ObservacaoCupom, nullptr, this, nullptr);
  for (TEditTexto* t : {&p.ClienteVendedor, &p.ClienteFormaPagamento, &p.LimiteCredito, &p.Filtro}) t->Text.clear();
  Figura->show();
  if (!db.CfBalcao.Vazio()) LimparCabecalhoVenda(p, db.CfBalcao);
  p.LimparTabela(QStringLiteral("itbalcao"), QStringLiteral("local"));
  TotalVenda = DescontoExtra = 0;
  TotalDisplay->setText(QStringLiteral("0,00"));
  Forma[2]->setCurrentIndex(-1);
  NomeCliente->setText(QLatin1Char(' ') + ClientePadrao);
  NomeVendedor->setText(QLatin1Char(' ') + (CaixaOperadorVendedor ? p.ApelidoUsuario.Text : VendedorPadrao));
  gravarVendedorCliente();
  // The state ICMS rate of the default customer: only for one with CNPJ
  // and state registration.
  IcmsEstadoCliente = IcmsDoClientePadrao(p, ClientePadrao.trimmed());
  QuantidadeMultiplicar = 1;
  QtdeDisplay->setText(QStringLiteral("1"));
  try {
    // Read again after the table was emptied, so the record set no longer holds the lines of the
    // finished sale and mostrarItens can clear the grid. No filter by type is needed on an empty
    // table.
    db.ItBalcao.Abrir(QStringLiteral("select * from itbalcao order by ") + ClausulaOrdemItens(OrdemProdutos));
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Executa Sql Local"), e.Mensagem);
  }
  mostrarItens();
  HabilitarItens();
}

// ---------------------------------------------------------------------------
// Closing

bool TLumeCaixa::FecharArquivos(const QString& modo) {
  // Only the mode "?" asks, and only SIM lets the closing go on; false tells closeEvent to keep
  // the window. On the way out wait cursors are popped in a loop, since they stack and one restore
  // would remove just one.
  if (modo == QLatin1String("?") &&
      MostrarMensagem(apelido() + QStringLiteral(", Deseja sair deste módulo ?"), kResponda, QStringLiteral("?")) !=
          QLatin1String("SIM"))
    return false;
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  SomePanel();
  return true;
}

void TLumeCaixa::CloseArquivos() {
  // Needed because the data module may already be gone when this is called.
  if (!m_db) return;
  for (TRegistroEditavel* r : {&m_db->CfBalcao, &m_db->ItBalcao, &m_db->PagarTmp, &m_db->VendaBico, &m_db->VendaDetX,
                               &m_db->VendaX})
    r->Fechar();
  if (FormProceda) FormProceda->QueryRede.Close();
}

void TLumeCaixa::SomePanel() {
  PnDesconto->hide();
  PnForma->hide();
}

void TLumeCaixa::SairClick() { close(); }

// The way out after a refused opening. The flag must be set before close(), since closeEvent tests
// it at once to skip the question.
void TLumeCaixa::FormCloseErro() {
  m_erroAoFechar = true;
  hub().DesligadoAnormal.Text = QStringLiteral("N");
  close();
}

// A normal closing can be cancelled: the event is ignored and the timers go on running. An
// accepted one stops them here, before the window's deferred deletion, so no tick arrives in
// between. The tables and files are dealt with in FormDestroy.
void TLumeCaixa::closeEvent(QCloseEvent* evento) {
  if (!m_erroAoFechar) {
    // `FormCloseQuery`: the reader thread stops.
    if (ModeloLeitor == kModeloSymbolLume) fecharPortaLeitorSerial();
    hub().DesligadoAnormal.Text = QStringLiteral("N");
    if (!FecharArquivos(QStringLiteral("?"))) {
      evento->ignore();
      return;
    }
  }
  CapturaBico.stop();
  Relogio.stop();
  DevolverPainelMensageiro();
  evento->accept();
}

// Releases what the screen holds, in an order that matters: timers and reader first so nothing
// calls back, then files and tables while the data module exists, then the hook, then the module,
// and the focus last.
void TLumeCaixa::FormDestroy() {
  // Makes a second call harmless, whether it comes from the destructor or from an explicit call
  // before it.
  if (m_fechando) return;
  m_fechando = true;
  CapturaBico.stop();
  Relogio.stop();
  fecharPortaLeitorSerial();
  // The shared form may already be destroyed when the program is ending. Its files, tables and
  // printer port are then left alone and the rest still runs.
  if (FormProceda) {
    TFormProceda& p = *FormProceda;
    const QString pasta = p.PastaPrograma();
    for (const char* arquivo : {"/txt/cupom.txt", "/result.001"}) p.ApagaArquivo(pasta + QLatin1String(arquivo));
    for (const char* arquivo :
         {"/tef_dial/resp/intpos.999", "/tef_dial/req/intpos.001", "/tef_dial/resp/Ativo.001", "/tef_dial/resp/intpos.001"})
      p.ApagaArquivo(p.DriveLocal.Text + QLatin1String(arquivo));
    // Run from the destructor too: a statement that fails (a table missing,
    // the server away) leaves the window going, and the rest below still runs.
    try {
      // The header row survives the screen, so its discount is zeroed lest it carry over to the
      // next opening. The item rows are emptied at the end of this block, after their record set
      // is closed.
      ExecutaSqlLocal(QStringLiteral("update cfbalcao set desconto=0"));
      CloseArquivos();
      if (GrImpFiscal && ModeloSweda(Configuracao().Terminal.ImpressoraFiscal))
        if (auto* s = GrImpFiscal->DriverDe<TSwedaImp>()) s->SwedaFechaPorta();
      p.LimparTabela(QStringLiteral("itbalcao"), QStringLiteral("local"));
    } catch (const ErroBanco&) {
    }
  }
  if (m_gancho) {
    // Taken off the application before being deleted, so that no further event is sent to it.
    qApp->removeEventFilter(m_gancho);
    delete m_gancho;
    m_gancho = nullptr;
  }
  // Destroyed here rather than with the other members, because it refers back to this screen,
  // which is still whole at this point.
  m_db.reset();
  // The keys back to the window the register was opened from (the window
  // manager would give them to the window on top, the messenger's panel).
  DevolverPainelMensageiro(m_quemAbriu);
}

// ---------------------------------------------------------------------------
// The system menu and the application hook

void TLumeCaixa::WMSysCommand(int comando) {
  // 0xF020 minimises, 0xF030 and 0xF120 both bring the window to the whole screen, and 0xF060
  // closes it through closeEvent with its question. Other commands are ignored.
  switch (comando) {
    case 0xF020:
      // Changing a window flag hides the window in Qt, so the show call after it is required and
      // not just a change of state. The stay-on-top flag is set while minimised and removed on
      // return.
      setWindowFlag(Qt::WindowStaysOnTopHint, true);
      showMinimized();
      break;
    case 0xF030:
    case 0xF120:
      setWindowFlag(Qt::WindowStaysOnTopHint, false);
      showMaximized();
      break;
    case 0xF060:
      close();
      break;
    default:
      break;
  }
}

// Catches a return from minimised to the normal size; a return to maximised needs nothing. The
// correction is posted to run after the present event, because changing the window state from
// within its own change notice could be undone by the one in progress.
void TLumeCaixa::changeEvent(QEvent* evento) {
  QWidget::changeEvent(evento);
  // Restored by the window manager: back to the whole screen.
  if (evento->type() == QEvent::WindowStateChange && isVisible() && windowState() == Qt::WindowNoState &&
      static_cast<QWindowStateChangeEvent*>(evento)->oldState() & Qt::WindowMinimized)
    QTimer::singleShot(0, this, [this] { WMSysCommand(0xF120); });
}

// Locks or frees keyboard and mouse for the whole application through the hook. A caller that
// locks must unlock on each of its exits, since the state stays until changed. Without a hook the
// call does nothing.
void TLumeCaixa::TravarTecladoMouse2(bool travar) {
  if (auto* g = static_cast<TGanchoAppLume*>(m_gancho)) g->Travado = travar;
}

// ---------------------------------------------------------------------------
// Help and utilities

void TLumeCaixa::MouseHelpClick() { hub().ChamaAjuda(QStringLiteral("COMOUSAR")); }

void TLumeCaixa::BtCalculadoraClick() {
  // Tested because the method can be reached by means other than the button, and a disabled button
  // means the terminal does not allow the calculator.
  if (BtCalculadora->isEnabled()) hub().ChamaCalculadora(QStringLiteral("M"));
}

void TLumeCaixa::CalendarioClick() { AbrirCalendario(nullptr, nullptr, 0, 0); }

void TLumeCaixa::BtUtilClick() {
  TCaixaGeralUtilitario utilitario;
  utilitario.Executar();
}

// ---------------------------------------------------------------------------
// What the data module reads and asks

QString TLumeCaixa::Avisar(const QString& texto, const QString& titulo, const QString& tipo, int cor) {
  return MostrarMensagem(texto, titulo, tipo, 0, cor);
}

QString TLumeCaixa::ValorDigitado() const { return EdValor->text(); }

bool TLumeCaixa::PainelItemAberto() const { return PnDesconto->isVisible(); }

bool TLumeCaixa::SaldoDisponivel(const QString& codigo, qint64 recno, double qtde) {
  // Falls back to the screen's own calculation when the hook was emptied, so the data module gets
  // an answer in both cases. SomaTotal follows the same pattern.
  if (!GanchosDaCaixaLume().SaldoDisponivel) return SaldoDisponivelLume(codigo, recno, qtde);
  return GanchosDaCaixaLume().SaldoDisponivel(*this, codigo, recno, qtde);
}

void TLumeCaixa::SomaTotal() {
  if (GanchosDaCaixaLume().SomaTotal)
    GanchosDaCaixaLume().SomaTotal(*this);
  else
    SomaTotalLume();
}

void TLumeCaixa::HabilitarItens() {
  DbgVenda->setEnabled(true);
  DbgLume->setEnabled(true);
}

void TLumeCaixa::FocarQuantidadeDoItem() {
  // The quantity field is usable only while the item panel is open; otherwise the focus goes to
  // the grid of pending lines. The cast gives both branches one pointer type.
  TFormProceda::FocaControle(PnDesconto->isVisible() ? static_cast<QWidget*>(DbQuantidade) : DbgLume);
}

void TLumeCaixa::MostrarQuantidade(const QString& texto) { QtdeDisplay->setText(texto); }

void TLumeCaixa::MostrarVendaPendente(const QString& numero, const QString& vendedor, const QString& cliente,
                                      double total) {
  // A blank seller or customer in the pending sale leaves the name already shown, so a default is
  // not wiped. This changes the labels alone; the header row is written by gravarVendedorCliente.
  if (!vendedor.trimmed().isEmpty()) NomeVendedor->setText(QLatin1Char(' ') + vendedor);
  if (!cliente.trimmed().isEmpty()) NomeCliente->setText(QLatin1Char(' ') + cliente);
  mostrarGrade(DbgLume, m_db->VendaDetX, {"codigo", "descricao", "unidade", "qtde", "icms", "precovenda", "total"},
               {"Código", "Descrição Resumida do Produto [ F3 ]", "UN", "Qtde", "ICMS", "Preço", "Total R$"});
  MostrarTotal(total);
  // Painted again only when it changes.
  if (PnNumeroVenda->text() != numero) PnNumeroVenda->setText(numero);
  PnNumeroVenda->setVisible(!numero.isEmpty());
}

void TLumeCaixa::MostrarTotal(double total) {
  // The decimals come from the terminal's settings, with two used while there is no data module,
  // and a negative value is taken as zero.
  TotalDisplay->setText(RotinasNumero::TextoAgrupado(total, std::max(0, m_db ? m_db->Ajustes.Decimais : 2), 15));
}

void TLumeCaixa::UltimaVenda(const QString& numero) { hub().LastBuy.Text = numero; }

bool TLumeCaixa::PedirLiberacao(const QString& titulo, const QString& direito, const QString& texto) {
  // The leading :: reaches the free function. Inside this class the plain name means this method,
  // which takes other arguments.
  return ::PedirLiberacao(titulo, direito, texto, false, 0, 0, QString());
}

bool TLumeCaixa::QuantidadeInteira(const QString& empresa, const QString& codigo, const QString& qtde) {
  return VerificaQuantidadeInteira(empresa, codigo, qtde);
}

void TLumeCaixa::MargemDoGrupo(const QString& codigo, const QString& empresa, double valorUnitario) {
  if (GenericoDb) GenericoDb->VerificarMargemGrupo(codigo, empresa, valorUnitario);
}

void TLumeCaixa::PisCofinsDoItem(qint64 recno) { CalculaPisCofinsItem(recno, QStringLiteral("1")); }

QString TLumeCaixa::ProximoNumero(const QString& empresa, const QString& tipo, const QString& tabela) {
  return hub().ProximoNumero(empresa, tipo, tabela);
}

// The label is the only holder of the number on this screen, so clearing it in LimparDados also
// means there is no sale number.
QString TLumeCaixa::NumeroVenda() const { return PnNumeroVenda->text().trimmed(); }

// ---------------------------------------------------------------------------
// Grids

void TLumeCaixa::mostrarGrade(QTableWidget* grade, TRegistroEditavel& dados, const QStringList& campos,
                              const QStringList& titulos) {
  // The record set's current row, counted from 1, is noted because the loop below moves it; 0
  // stands for a closed set. It is put back at the end and also decides the selected line.
  const int atual = dados.Ativo() ? dados.Consulta.RecNo() : 0;
  // Refilling and selecting would otherwise signal changes of cell and selection, and the handlers
  // would run on a half-written grid.
  grade->blockSignals(true);
  // The grid keeps the lines it shows: a line whose cells read the same is
  // neither written nor painted again, so that an item posted to a long sale
  // paints its own line. Other columns make the whole grid again.
  const QStringList colunasDaGrade = campos + titulos;
  // Fields and titles are compared together with the list stored at the last filling, so a change
  // in either rebuilds the grid. A grid filled for the first time has no such list and is built in
  // full.
  const bool mesmasColunas = grade->property("colunasLume").toStringList() == colunasDaGrade;
  if (!mesmasColunas) {
    grade->clear();
    grade->setRowCount(0);
    grade->setColumnCount(int(campos.size()));
    grade->setHorizontalHeaderLabels(titulos);
    grade->setProperty("colunasLume", colunasDaGrade);
  }
  const int linhas = dados.Ativo() ? dados.Quantidade() : 0;
  // Surplus lines go from the end. When a middle line was removed, the comparison further down
  // rewrites the lines that moved up.
  if (grade->rowCount() > linhas) grade->setRowCount(linhas);
  // The grid showed the rows held up to their last change, a row taken in
  // at the end: only that row is written (a line costs the same at the
  // sale's end as at its start).
  const TRegistroEditavel::TMudanca& mudanca = dados.UltimaMudanca();
  const bool soUltima = mesmasColunas && mudanca.Tipo == TRegistroEditavel::TMudanca::TTipo::Insercao &&
                        grade->property("geracaoLume").toULongLong() == mudanca.Anterior && mudanca.Linha == linhas &&
                        grade->rowCount() + 1 == linhas;
  // The pending-sale grids carry the bold text and the stripes; the items grid keeps its plain
  // look and needs no record number.
  const bool pintar = grade != DbgVenda;
  // Columns sized to their contents when made again, or when a cell written
  // is wider than its column.
  bool larguras = !mesmasColunas;
  // The room a cell leaves on each side of its text (the style's).
  const int margem = grade->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grade) + 1;
  if (dados.Ativo()) {
    TConsulta& q = dados.Consulta;
    // The columns' places looked up once; each row's values read on that
    // row (a field taken from the query reads the row it was taken on).
    const QStringList nomes = q.FieldNames();
    std::vector<int> indices;
    for (const QString& campo : campos) {
      int i = 0;
      while (i < nomes.size() && nomes[i].compare(campo, Qt::CaseInsensitive) != 0) ++i;
      // A field the query lacks is marked -1 and gives an empty cell, so the columns after it stay
      // under their own titles.
      indices.push_back(i < nomes.size() ? i : -1);
    }
    int linha = soUltima ? linhas - 1 : 0;
    // Record numbers start at 1 and grid rows at 0, hence the + 1. In the example of the sixth
    // line, `linha` starts at 5 and the loop reads record 6 alone.
    for (q.SetRecNo(linha + 1); !q.Eof(); q.Next(), ++linha) {
      std::vector<std::optional<TCampo>> colunas;
      for (const int i : indices) colunas.push_back(i < 0 ? std::nullopt : std::optional(q.Fields(i)));
      QStringList textos;
      for (int c = 0; c < campos.size(); ++c) {
        const auto& f = colunas[size_t(c)];
        QString texto;
        if (f) {
          const TCampoInfo* info = f->Info();
          // Numbers with decimals are written with three places for `qtde` and two for the others.
          // Dates lose their year, and whole numbers and texts are shown as they come.
          if (info && info->Numerico && info->Decimais > 0)
            texto = RotinasNumero::TextoAgrupado(f->AsFloat(), campos[c] == QLatin1String("qtde") ? 3 : 2, 15);
          else if (f->Value().typeId() == QMetaType::QDate)
            texto = f->AsDate().toString(QStringLiteral("dd/MM"));
          else
            texto = f->AsString();
        }
        textos << texto;
      }
      const auto recno = pintar ? q.FindField(QStringLiteral("recno")) : std::nullopt;
      const qint64 numeroLinha = recno ? recno->AsInteger() : 0;
      // Past the last line a row is added and then written; an existing row is first compared and
      // skipped when nothing differs.
      if (linha >= grade->rowCount()) {
        grade->insertRow(linha);
      } else {
        bool igual = true;
        for (int c = 0; c < campos.size() && igual; ++c) {
          const QTableWidgetItem* item = grade->item(linha, c);
          // The record number counts as well as the texts: two lines may read the same, but their
          // stripe depends on the number. In the items grid it is 0 on both sides and has no
          // effect.
          igual = item && item->text() == textos[c] && item->data(Qt::UserRole).toLongLong() == numeroLinha;
        }
        if (igual) continue;
      }
      for (int c = 0; c < campos.size(); ++c) {
        const auto& f = colunas[size_t(c)];
        auto* item = new QTableWidgetItem(textos[c]);
        // Kept for the comparison above at the next filling.
        item->setData(Qt::UserRole, numeroLinha);
        if (f && f->Info() && f->Info()->Numerico) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (pintar) PintarLinhaLume(item, q);
        grade->setItem(linha, c, item);
        // One cell too wide is enough to size the columns again after the loop, and the remaining
        // cells are then not measured. Hidden columns are left out, as their width would make the
        // test fail each time.
        if (!larguras && !grade->isColumnHidden(c) &&
            !TextoCabeNaColuna(item->font(), textos[c], margem, grade->columnWidth(c)))
          larguras = true;
      }
    }
    // Back to the row that was current, or to the first when there was none, because the data
    // module works on the same cursor.
    q.SetRecNo(std::max(1, atual));
  }
  if (larguras) grade->resizeColumnsToContents();
  // Row `atual - 1` is the current record in the grid's count from 0. With no current record the
  // first line is selected.
  if (grade->rowCount() > 0) grade->selectRow(std::max(0, atual - 1));
  // The titles keep their colours while the columns stay.
  if (!mesmasColunas) DestacarTitulosLume(grade);
  // Ties the grid to the state of the data it now shows. The next call compares this with the
  // change's previous generation to decide whether writing the last line is enough.
  grade->setProperty("geracaoLume", QVariant::fromValue(dados.Geracao()));
  grade->blockSignals(false);
}

void TLumeCaixa::mostrarItens() {
  mostrarGrade(DbgVenda, m_db->ItBalcao,
               {"codigo", "descricao", "unidade", "precovenda", "vldesconto", "vlacrescimo", "qtde", "total", "sittrib"},
               {"Código", "Descrição do Produto", "Und", "Preço", "Desc", "Acrés", "Qtde", "Total", "SitTrib"});
  // Column 8, counted from 0, is `sittrib`, the last of the nine. It has to be set after the
  // filling, since a rebuilt grid loses its columns, and a property not yet set reads as false and
  // hides it. A column added before it would shift this index.
  DbgVenda->setColumnHidden(8, !DbgVenda->property("sittribVisivel").toBool());
}
