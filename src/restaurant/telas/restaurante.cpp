// The hall's frame: the screen built, created and shown, its settings, the
// timers, the closing and the small buttons of the entry panel.
#include "restaurant/telas/restaurante.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QGuiApplication>
#include <QVBoxLayout>

#include "fiscal_printer/gr_imp_fiscal.h"
#include "platform/impressora_raw.h"
#include "pos/telas/grade_itens_venda.h"
#include "restaurant/dados/salao_dados.h"
#include "restaurant/melv_arq.h"
#include "restaurant/modulo_restaurant.h"
#include "shared/dados/configuracao.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"

TRestaurante* Restaurante = nullptr;

bool ImprimirRawSalao(const QStringList& linhas, const QString& impressora) {
  TRAWPrinter& r = AtalhosHub::hub().PrintDos;
  r.SetDefaultPrinter();
  if (!impressora.trimmed().isEmpty()) r.PrinterName = impressora.trimmed();
  if (!r.BeginDoc()) return false;
  for (const QString& l : linhas) r.WriteLn(l);
  r.EndDoc();
  return true;
}

using AtalhosHub::apelido;
using AtalhosHub::hub;

namespace {

// Light yellow of a field in use ($80FFFF) and the silver of a fixed table.
const QString kCampoEmUso = QStringLiteral("background-color: #FFFF80;");
const QString kCampoFixo = QStringLiteral("background-color: #C0C0C0;");

// The buttons whose hover pictures go by another name.
const struct {
  const char* botao;
  const char* base;
} kBasesFigura[] = {{"BtFastImp", "BtMelvoraImpressao"},
                    {"BtImp", "BtMelvoraImpressao"},
                    {"BtPaf", "BtMelvoraMenuPaf"},
                    {"BtFastSaida", "BtFastFoodSaida"},
                    {"BtFastExcluir", "BtFastFoodExcluir"},
                    {"BtFastMenuFiscal", "BtFastFoodMenuFiscal"},
                    {"BtFastRelato", "BtFastFoodRelato"},
                    {"BtFastPagar", "BtFastFoodPagar"},
                    {"BtFastUtil", "BtFastFoodUtil"},
                    {"BtPrecontaFast", "BtFastFoodPreConta"},
                    {"BtObservacaoCozinha", "BtFastFoodObservacaoCozinha"},
                    {"BtTransferenciaItemFast", "BtFastFoodTransItem"},
                    {"BtTransferenciaFast", "BtFastFoodTransMesa"},
                    {"ImpDelivery", "BtDelivery"},
                    {"BtPreConta", "BtPreconta"}};

// The glyphs of the panels' buttons, from the data folder's "bmp".
const struct {
  const char* arquivo;
  std::initializer_list<const char*> controles;
} kGlifosSalao[] = {
    {"f3dbedit.bmp", {"ImForma"}},
    {"desconto.bmp", {"BtServico", "BtFastServico"}},
    {"cancelar.bmp", {"PizzaCancelar"}},
    {"saida.bmp",
     {"VendedorSaida", "BtTransfereSaida", "SaidaPreConta", "DescontoSaida", "SaidaExcluir", "PizzaSaida",
      "ObservacaoSaida", "SaidaForma"}},
    {"siga.bmp",
     {"VendedorSiga", "BtTransfereSiga", "SigaExcluirVenda", "ExecutarPagamentoNormal", "ObservacaoSiga", "PizzaSiga"}},
    {"maquina.bmp", {"Maquina"}},
    {"cancela.bmp", {"ObservacaoCancelar"}},
    {"anote.bmp", {"ObsPreDefinida"}},
};

// A picture of the map's image list: a table of the state's colour.
QPixmap iconeMesaSalao(const QColor& cor) {
  QPixmap p(40, 40);
  p.fill(Qt::transparent);
  QPainter pintor(&p);
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setPen(cor.darker(160));
  pintor.setBrush(cor);
  pintor.drawEllipse(QRectF(6, 8, 28, 20));
  pintor.drawRect(QRectF(18, 26, 4, 10));
  return p;
}

QLabel* rotuloSalao(QWidget* pai, const char* nome, const QString& texto = QString()) {
  auto* r = new QLabel(texto, pai);
  r->setObjectName(QString::fromLatin1(nome));
  return r;
}

QLineEdit* campoSalao(QWidget* pai, const char* nome, int largura) {
  auto* e = new QLineEdit(pai);
  e->setObjectName(QString::fromLatin1(nome));
  if (largura > 0) e->setMaximumWidth(largura);
  return e;
}

}  // namespace

// ---------------------------------------------------------------------------
// The screen

TRestaurante::TRestaurante(QWidget* parent) : QWidget(parent, Qt::Window) {
  Restaurante = this;
  setObjectName(QStringLiteral("TRestaurante"));
  setWindowTitle(QStringLiteral("Restaurante"));
  setAttribute(Qt::WA_DeleteOnClose);
  // The image list of the map, by state icon.
  m_iconesMesa[0] = QIcon(iconeMesaSalao(QColor(0, 0, 255)));
  m_iconesMesa[1] = QIcon(iconeMesaSalao(QColor(230, 140, 0)));
  m_iconesMesa[2] = QIcon(iconeMesaSalao(QColor(0, 160, 0)));
  m_iconesMesa[3] = QIcon(iconeMesaSalao(QColor(128, 128, 128)));
  montarTela();
  Relogio.setInterval(60000);
  connect(&Relogio, &QTimer::timeout, this, [this] { rodar([this] { RelogioTimer(); }); });
  connect(&TempoRefresh, &QTimer::timeout, this, [this] { rodar([this] { TempoRefreshTimer(); }); });
  TempoBalanca.setInterval(3000);
  connect(&TempoBalanca, &QTimer::timeout, this, [this] { rodar([this] { TempoBalancaTimer(&TempoBalanca); }); });
  Relogio.start();
  FormCreate();
}

TRestaurante::~TRestaurante() {
  // `FormDestroy`.
  if (MelvoraDb) {
    MelvoraDb->VendaX.DepoisRolar = nullptr;
    MelvoraDb->Mesasx.AntesInserir = nullptr;
    MelvoraDb->DefinirForm(nullptr);
  }
  if (Restaurante == this) Restaurante = nullptr;
}

TRestaurante* TRestaurante::AbrirMesas() {
  if (!FormProceda) return nullptr;
  if (!Restaurante) new TRestaurante;
  Restaurante->AtendimentoMesas();
  Restaurante->DbMesa->setFocus();
  Restaurante->DbMesa->selectAll();
  return Restaurante;
}

void TRestaurante::montarTela() {
  auto* geral = new QVBoxLayout(this);
  geral->setContentsMargins(4, 4, 4, 4);
  geral->setSpacing(4);
  auto* cabecalho = new QFrame(this);
  cabecalho->setObjectName(QStringLiteral("PnCabecalho"));
  montarCabecalho(cabecalho);
  geral->addWidget(cabecalho);
  auto* meio = new QHBoxLayout;
  PnMesas = new QFrame(this);
  PnMesas->setObjectName(QStringLiteral("PnMesas"));
  montarMesas(PnMesas);
  meio->addWidget(PnMesas, 9);
  auto* venda = new QFrame(this);
  venda->setObjectName(QStringLiteral("PnVenda"));
  montarVenda(venda);
  meio->addWidget(venda, 11);
  geral->addLayout(meio, 1);
  PnTipoAtendimento = new QFrame(this);
  PnTipoAtendimento->setObjectName(QStringLiteral("PnTipoAtendimento"));
  PnTipoAtendimento->setFrameShape(QFrame::StyledPanel);
  montarEntrada(PnTipoAtendimento);
  geral->addWidget(PnTipoAtendimento);
  // The mouse off the buttons gives them their normal pictures back.
  PnTipoAtendimento->setMouseTracking(true);
  PnTipoAtendimento->installEventFilter(this);

  // The kitchen-note panel, over the hall.
  PnObservacaoCozinha = new QFrame(this);
  PnObservacaoCozinha->setObjectName(QStringLiteral("PnObservacaoCozinha"));
  PnObservacaoCozinha->setFrameShape(QFrame::Box);
  PnObservacaoCozinha->setAutoFillBackground(true);
  auto* obs = new QVBoxLayout(PnObservacaoCozinha);
  obs->addWidget(rotuloSalao(PnObservacaoCozinha, "LbObservacaoCozinha", QStringLiteral("Observação para a Cozinha")));
  EdObsCozinha_ = new QPlainTextEdit(PnObservacaoCozinha);
  EdObsCozinha_->setObjectName(QStringLiteral("EdObsCozinha"));
  obs->addWidget(EdObsCozinha_);
  PnObservacaoCozinha->resize(420, 200);
  PnObservacaoCozinha->hide();
  LigarCampo(EdObsCozinha_);
  montarPainelVendedor();
  montarPainelObservacao();
  montarPainelPizza();
  montarListasFast();
  montarFastFood();
  montarPainelFastPagar();
  montarPainelPagamento();
  montarPainelDesconto();
  montarPainelDelivery();
  montarPainelTransferencia();
}

void TRestaurante::montarCabecalho(QWidget* pai) {
  auto* l = new QHBoxLayout(pai);
  l->setContentsMargins(2, 2, 2, 2);
  NomeUsuario = rotuloSalao(pai, "NomeUsuario");
  DataNow = rotuloSalao(pai, "DataNow");
  HoraNow = rotuloSalao(pai, "HoraNow");
  NumeroCx = rotuloSalao(pai, "NumeroCx");
  NomeClienteRotulo = rotuloSalao(pai, "NomeCliente");
  PnVersao = rotuloSalao(pai, "PnVersao");
  PnGarcon = rotuloSalao(pai, "PnGarcon", QStringLiteral("Garçom"));
  NomeVendedor = rotuloSalao(pai, "NomeVendedor");
  NumeroVenda = rotuloSalao(pai, "NumeroVenda", QStringLiteral("VN-"));
  MesaFocadaRotulo = rotuloSalao(pai, "MesaFocada");
  TotalDisplayRotulo = rotuloSalao(pai, "TotalDisplay", QStringLiteral("0,00"));
  LogoMelvora = rotuloSalao(pai, "LogoMelvora");
  QFont grande = TotalDisplayRotulo->font();
  grande.setPointSize(grande.pointSize() + 8);
  grande.setBold(true);
  TotalDisplayRotulo->setFont(grande);
  TotalDisplayRotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  TotalDisplayRotulo->setMinimumWidth(130);
  MesaFocadaRotulo->setFont(grande);
  MesaFocadaRotulo->setMinimumWidth(60);
  const auto coluna = [&](QLabel* a, QLabel* b) {
    auto* v = new QVBoxLayout;
    v->setSpacing(0);
    v->addWidget(a);
    v->addWidget(b);
    l->addLayout(v);
    return v;
  };
  coluna(NomeUsuario, NumeroCx);
  coluna(DataNow, HoraNow);
  coluna(NomeClienteRotulo, PnVersao);
  coluna(PnGarcon, NomeVendedor);
  l->addStretch(1);
  l->addWidget(NumeroVenda);
  l->addWidget(MesaFocadaRotulo);
  l->addWidget(TotalDisplayRotulo);
  l->addWidget(LogoMelvora);
}

void TRestaurante::montarMesas(QWidget* pai) {
  auto* l = new QVBoxLayout(pai);
  l->setContentsMargins(0, 0, 0, 0);
  Pagina_ = new QTabWidget(pai);
  Pagina_->setObjectName(QStringLiteral("Pagina"));
  PgPeriferica = new QWidget;
  PgPeriferica->setObjectName(QStringLiteral("PgPeriferica"));
  auto* periferica = new QVBoxLayout(PgPeriferica);
  Arvore = new QListWidget(PgPeriferica);
  Arvore->setObjectName(QStringLiteral("Arvore"));
  Arvore->setViewMode(QListView::IconMode);
  Arvore->setIconSize(QSize(40, 40));
  Arvore->setGridSize(QSize(58, 62));
  Arvore->setMovement(QListView::Static);
  Arvore->setResizeMode(QListView::Adjust);
  Arvore->setUniformItemSizes(true);
  periferica->addWidget(Arvore, 1);
  PnLegenda = new QFrame(PgPeriferica);
  PnLegenda->setObjectName(QStringLiteral("PnLegenda"));
  auto* legenda = new QHBoxLayout(PnLegenda);
  legenda->setContentsMargins(0, 0, 0, 0);
  legenda->setSpacing(0);
  QtAtivas = rotuloSalao(PnLegenda, "QtAtivas", QStringLiteral("Ativo=0"));
  QtPreConta = rotuloSalao(PnLegenda, "QtPreConta", QStringLiteral("Conta=0"));
  QtMesaLivre = rotuloSalao(PnLegenda, "QtMesaLivre", QStringLiteral("Livre=0"));
  QtSemconsumo = rotuloSalao(PnLegenda, "QtSemconsumo", QStringLiteral("Inativo=0"));
  for (QLabel* c : {QtAtivas, QtPreConta, QtMesaLivre, QtSemconsumo}) {
    c->setAlignment(Qt::AlignCenter);
    legenda->addWidget(c, 1);
  }
  periferica->addWidget(PnLegenda);
  Pagina_->addTab(PgPeriferica, QStringLiteral("&1 - Visão Periférica"));

  PgLinear = new QWidget;
  PgLinear->setObjectName(QStringLiteral("PgLinear"));
  auto* linear = new QVBoxLayout(PgLinear);
  DbgMesas = new QTableWidget(0, 3, PgLinear);
  DbgMesas->setObjectName(QStringLiteral("DbgMesas"));
  DbgMesas->setHorizontalHeaderLabels(
      {QStringLiteral("[ Fumante ]"), QStringLiteral("[ Mesa ]"), QStringLiteral("[ Situação ]")});
  DbgMesas->setSelectionBehavior(QAbstractItemView::SelectRows);
  DbgMesas->setSelectionMode(QAbstractItemView::SingleSelection);
  DbgMesas->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DbgMesas->verticalHeader()->hide();
  linear->addWidget(DbgMesas);
  Pagina_->addTab(PgLinear, QStringLiteral("&2 - Visão Linear"));

  PgDelivery = new QWidget;
  PgDelivery->setObjectName(QStringLiteral("PgDelivery"));
  auto* delivery = new QVBoxLayout(PgDelivery);
  // Its six columns from the start: a cell set beyond a table's columns is
  // neither shown nor owned by it.
  DbgDelivery = new QTableWidget(0, 6, PgDelivery);
  DbgDelivery->setObjectName(QStringLiteral("DbgDelivery"));
  DbgDelivery->installEventFilter(this);
  delivery->addWidget(DbgDelivery);
  Pagina_->addTab(PgDelivery, QStringLiteral("&3 - Delivery"));
  l->addWidget(Pagina_, 1);

  PnBalcao = rotuloSalao(pai, "PnBalcao", QStringLiteral("Balcão"));
  PnBalcao->setAlignment(Qt::AlignCenter);
  PnBalcao->hide();
  l->addWidget(PnBalcao, 1);
  PnPeso = new QFrame(pai);
  PnPeso->setObjectName(QStringLiteral("PnPeso"));
  auto* peso = new QHBoxLayout(PnPeso);
  peso->addWidget(rotuloSalao(PnPeso, "LbPeso", QStringLiteral("Peso")));
  PesoLiquido = rotuloSalao(PnPeso, "PesoLiquido", QStringLiteral("0,000"));
  peso->addWidget(PesoLiquido);
  PnPeso->hide();
  l->addWidget(PnPeso);

  connect(Pagina_, &QTabWidget::currentChanged, this, [this](int) {
    if (m_mostrado && !m_fechando) rodar([this] { PaginaChange(); });
  });
  connect(Arvore, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* atual, QListWidgetItem*) {
    if (atual) rodar([this, atual] { ArvoreItem(atual); });
  });
  connect(DbgMesas, &QTableWidget::currentCellChanged, this, [this](int linha, int, int anterior, int) {
    if (linha < 0 || linha == anterior || !MelvoraDb) return;
    const QTableWidgetItem* item = DbgMesas->item(linha, 1);
    if (item) rodar([item] { MelvoraDb->Mesasx.IrPara(item->data(Qt::UserRole).toLongLong()); });
  });
}

QToolButton* TRestaurante::botao(QWidget* pai, const char* nome, const QString& dica, const QString& rotulo,
                                 std::function<void()> acao) {
  auto* b = new QToolButton(pai);
  b->setObjectName(QString::fromLatin1(nome));
  const QString tecla = rotulo.section(QLatin1Char('\n'), 1, 1);
  b->setToolTip(tecla.isEmpty() ? dica : dica + QStringLiteral(" (") + tecla + QLatin1Char(')'));
  b->setText(rotulo.isEmpty() ? dica : rotulo);
  if (!tecla.isEmpty()) {
    // Small, so that the toolbar's captions fit a 1024-pixel-wide screen.
    QFont fonte = b->font();
    fonte.setPointSize(7);
    b->setFont(fonte);
  }
  b->setIconSize(QSize(32, 32));
  b->setAutoRaise(true);
  b->setProperty("Tag", 0);
  b->installEventFilter(this);
  m_botoes << b;
  const QString base = BaseFigura(b->objectName());
  const auto figura = [&](const char* estado) {
    return Vizinhos().Botoes ? Vizinhos().Botoes(base + QLatin1String(estado)) : QPixmap();
  };
  const QPair<QPixmap, QPixmap> par{figura("0"), figura("1")};
  m_figuras.insert(b, par);
  if (!par.first.isNull()) {
    b->setIcon(par.first);
    // The captions under the pictures where the screen has room for them
    // (from 1024 pixels wide); the pictures alone on a narrower one.
    const QScreen* tela = QGuiApplication::primaryScreen();
    const bool cabe = !tela || tela->availableGeometry().width() >= 1024;
    b->setToolButtonStyle(cabe && !tecla.isEmpty() ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
  }
  connect(b, &QToolButton::clicked, this, [this, acao = std::move(acao)] { rodar(acao); });
  return b;
}

void TRestaurante::montarEntrada(QWidget* pai) {
  auto* l = new QVBoxLayout(pai);
  l->setContentsMargins(2, 2, 2, 2);
  l->setSpacing(2);
  auto* linha = new QHBoxLayout;
  linha->setSpacing(1);
  BtRestauranteSaida = botao(pai, "BtRestauranteSaida", QStringLiteral("Sair"), QStringLiteral("Sair\nEsc"), [this] { SairClick(); });
  BtRestauranteProduto = botao(pai, "BtRestauranteProduto", QStringLiteral("Produtos"), QStringLiteral("Produtos\nF2"), [this] { EstokClick(); });
  BtRestauranteCliente = botao(pai, "BtRestauranteCliente", QStringLiteral("Cliente"), QStringLiteral("Cliente\nF3"), [this] { VerClienteClick(); });
  BtRestauranteGarcom = botao(pai, "BtRestauranteGarcom", QStringLiteral("Garçom"), QStringLiteral("Garçom\nF8"), [this] { VendedorClick(); });
  BtRestauranteExcluir =
      botao(pai, "BtRestauranteExcluir", QStringLiteral("Excluir / liberar mesa"), QStringLiteral("Excluir\nF4"), [this] { ExcluirClick(); });
  BtRestaurantePizza =
      botao(pai, "BtRestaurantePizza", QStringLiteral("Pizza de Varios Sabores"), QStringLiteral("Pizza\nF9"), [this] { BtPizzaClick(); });
  BtRestauranteDesconto =
      botao(pai, "BtRestauranteDesconto", QStringLiteral("Desconto no Ítem"), QStringLiteral("Desconto\nF10"), [this] { DescontoClick(); });
  BtTransferenciaItem = botao(pai, "BtTransferenciaItem", QStringLiteral("Transferir item"), QStringLiteral("Tr. Item\nAlt+I"),
                              [this] { BtTransferenciaItemClick(); });
  BtTransferenciaMesa = botao(pai, "BtTransferenciaMesa", QStringLiteral("Transferir mesa"), QStringLiteral("Tr. Mesa\nAlt+T"),
                              [this] { BtTransferenciaMesaClick(); });
  BtObsCozinha = botao(pai, "BtObsCozinha", QStringLiteral("Observação cozinha"), QStringLiteral("Obs.\nAlt+D"), [this] { BtObsCozinhaClick(); });
  BtImp = botao(pai, "BtImp", QStringLiteral("Impressão e Reimpressão Remota"), QStringLiteral("Imprimir\nF12"), [this] { BtImpClick(BtImp); });
  BtReimpressaoCozinha = botao(pai, "BtReimpressaoCozinha", QStringLiteral("Reimpressão pra cozinha"), QStringLiteral("Reimpr.\nAlt+E"),
                               [this] { BtImpClick(BtReimpressaoCozinha); });
  BtPreConta = botao(pai, "BtPreConta", QStringLiteral("Pré-conta"), QStringLiteral("Pré-conta\nF6"), [this] { PreContaClick(); });
  ImpDelivery = botao(pai, "ImpDelivery", QStringLiteral("Emitir Delivery"), QStringLiteral("Delivery\nF6"), [this] { ImpDeliveryClick(); });
  BtRestaurantePagar = botao(pai, "BtRestaurantePagar", QStringLiteral("Pagar"), QStringLiteral("Pagar\nF5"), [this] { ComoPagarClick(); });
  BtRestauranteCalculadora =
      botao(pai, "BtRestauranteCalculadora", QStringLiteral("Calculadora"), QStringLiteral("Calcular\nF7"), [this] { CalcularClick(); });
  BtRestauranteUtil = botao(pai, "BtRestauranteUtil", QStringLiteral("Utilitários"), QStringLiteral("Utilit.\nF11"), [this] { UtilClick(); });
  BtRelatorioRestaurante =
      botao(pai, "BtRelatorioRestaurante", QStringLiteral("Relatórios"), QStringLiteral("Relatório\nAlt+R"), [this] { BtRelatorioRestauranteClick(); });
  BtPaf = botao(pai, "BtPaf", QStringLiteral("Menu fiscal"), QStringLiteral("Fiscal"), [this] { BtPafClick(); });
  for (QToolButton* b : m_botoes) linha->addWidget(b);
  linha->addStretch(1);
  l->addLayout(linha);

  auto* campos = new QHBoxLayout;
  CkMesa = rotuloSalao(pai, "CkMesa", QStringLiteral("Mesa"));
  DbMesa = campoSalao(pai, "DbMesa", 70);
  GarcomProduto = rotuloSalao(pai, "GarcomProduto", QStringLiteral("Garçom"));
  DbGarcomProduto = new QComboBox(pai);
  DbGarcomProduto->setObjectName(QStringLiteral("DbGarcomProduto"));
  DbGarcomProduto->setEditable(true);
  DbGarcomProduto->setMinimumWidth(140);
  CkQtde = rotuloSalao(pai, "CkQtde", QStringLiteral("Qtde"));
  QtdeProdutos = campoSalao(pai, "QtdeProdutos", 70);
  CkCodigo = rotuloSalao(pai, "CkCodigo", QStringLiteral("Código"));
  DEntrada = campoSalao(pai, "DEntrada", 0);
  LbPessoas = rotuloSalao(pai, "LbPessoas", QStringLiteral("&Ocupantes"));
  DbPessoas_ = campoSalao(pai, "DbPessoas", 60);
  LbPessoas->setBuddy(DbPessoas_);
  EdEmpresaFocada = campoSalao(pai, "EdEmpresaFocada", 120);
  EdEmpresaFocada->setReadOnly(true);
  for (QWidget* w :
       std::initializer_list<QWidget*>{CkMesa, DbMesa, GarcomProduto, DbGarcomProduto, CkQtde, QtdeProdutos, CkCodigo,
                                       DEntrada, LbPessoas, DbPessoas_, EdEmpresaFocada})
    campos->addWidget(w, w == DEntrada ? 1 : 0);
  l->addLayout(campos);
  for (QWidget* campo :
       std::initializer_list<QWidget*>{DbMesa, DbGarcomProduto, QtdeProdutos, DEntrada, DbPessoas_, EdEmpresaFocada})
    LigarCampo(campo);
  setTabOrder(DbMesa, DbPessoas_);
  setTabOrder(DbPessoas_, QtdeProdutos);
  setTabOrder(QtdeProdutos, DEntrada);
}

void TRestaurante::montarVenda(QWidget* pai) {
  auto* l = new QVBoxLayout(pai);
  l->setContentsMargins(0, 0, 0, 0);
  auto* topo = new QHBoxLayout;
  LbProdutos = rotuloSalao(pai, "LbProdutos", QStringLiteral("&Produtos"));
  topo->addWidget(LbProdutos, 1);
  PnTaxaServico = new QFrame(pai);
  PnTaxaServico->setObjectName(QStringLiteral("PnTaxaServico"));
  auto* taxa = new QHBoxLayout(PnTaxaServico);
  taxa->setContentsMargins(0, 0, 0, 0);
  BtServicoGeral = new QPushButton(QStringLiteral("&Serviço 10%"), PnTaxaServico);
  BtServicoGeral->setObjectName(QStringLiteral("BtServicoGeral"));
  connect(BtServicoGeral, &QPushButton::clicked, this,
          [this] { rodar([this] { BtServicoClick(BtServicoGeral); }); });
  BtServicoGeral->setToolTip(QStringLiteral("Inclui / Tirar 10 % Serviço da Conta"));
  taxa->addWidget(BtServicoGeral);
  topo->addWidget(PnTaxaServico);
  PnDescTotRotulo = rotuloSalao(pai, "PnDescTot");
  topo->addWidget(PnDescTotRotulo);
  l->addLayout(topo);
  DbgVenda = new TGradeItensVenda(0, 8, pai);
  DbgVenda->setObjectName(QStringLiteral("DbgVenda"));
  DbgVenda->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descrição Resumida do Produto"),
                                       QStringLiteral("Trans"), QStringLiteral("Und"), QStringLiteral("Qtde"),
                                       QStringLiteral("Desc %"), QStringLiteral("Preço"), QStringLiteral("Total R$")});
  DbgVenda->setSelectionBehavior(QAbstractItemView::SelectRows);
  DbgVenda->setSelectionMode(QAbstractItemView::SingleSelection);
  DbgVenda->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DbgVenda->verticalHeader()->hide();
  // Enter walks the columns; Tab leaves the grid.
  DbgVenda->setTabKeyNavigation(false);
  DbgVenda->installEventFilter(this);
  connect(DbgVenda, &QTableWidget::cellDoubleClicked, this,
          [this](int, int) { rodar([this] { DbgVendaDblClick(); }); });
  connect(DbgVenda, &QTableWidget::currentCellChanged, this, [this](int linha, int, int anterior, int) {
    if (linha < 0 || linha == anterior || !MelvoraDb || !DbgVenda->item(linha, 0)) return;
    const qint64 recno = DbgVenda->item(linha, 0)->data(Qt::UserRole).toLongLong();
    rodar([recno] { MelvoraDb->VendaDet.IrPara(recno); });
  });
  l->addWidget(DbgVenda, 1);
  LbProdutos->setBuddy(DbgVenda);
  PgComplemento = new QTabWidget(pai);
  PgComplemento->setObjectName(QStringLiteral("PgComplemento"));
  PgPerfil = new QWidget;
  PgPerfil->setObjectName(QStringLiteral("PgPerfil"));
  auto* perfil = new QVBoxLayout(PgPerfil);
  PnPerfil = rotuloSalao(PgPerfil, "PnPerfil");
  perfil->addWidget(PnPerfil);
  Observacao = new QPlainTextEdit(PgPerfil);
  Observacao->setObjectName(QStringLiteral("OBSERVACAO"));
  Observacao->setReadOnly(true);
  perfil->addWidget(Observacao);
  DbgParcelas = new QTableWidget(0, 2, PgPerfil);
  DbgParcelas->setObjectName(QStringLiteral("DbgParcelas"));
  DbgParcelas->setHorizontalHeaderLabels({QStringLiteral("Valor"), QStringLiteral("Documento")});
  perfil->addWidget(DbgParcelas);
  PgComplemento->addTab(PgPerfil, QStringLiteral("Perfil do Cliente"));
  PgGarcom = new QWidget;
  PgGarcom->setObjectName(QStringLiteral("PgGarcom"));
  auto* garcom = new QVBoxLayout(PgGarcom);
  PnGarcomProduto = rotuloSalao(PgGarcom, "PnGarcomProduto");
  garcom->addWidget(PnGarcomProduto);
  PgComplemento->addTab(PgGarcom, QStringLiteral("Garçom Produto"));
  PgComplemento->setMaximumHeight(120);
  l->addWidget(PgComplemento);
}

// Each asks the hub's clock first: its displays are otherwise as old as its
// last reading (the hub's clock ticks once a minute).
QDate TRestaurante::HojeDoHub() {
  hub().AcertarDataHora();
  const QDate d = QDate::fromString(hub().DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
  return d.isValid() ? d : QDate::currentDate();
}

QDateTime TRestaurante::AgoraDoHub() {
  hub().AcertarDataHora();
  const QDateTime d = QDateTime::fromString(hub().DataHoraDisplay.Text, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  return d.isValid() ? d : QDateTime::currentDateTime();
}

QString TRestaurante::BaseFigura(const QString& botao) {
  for (const auto& b : kBasesFigura)
    if (botao == QLatin1String(b.botao)) return QString::fromLatin1(b.base);
  return botao;
}

QPair<QPixmap, QPixmap> TRestaurante::Figuras(QToolButton* botao) const { return m_figuras.value(botao); }

// ---------------------------------------------------------------------------
// Creation and settings

void TRestaurante::FormCreate() {
  TFormProceda& p = hub();
  TFormProceda::TipoVideo(this);
  PnPeso->setVisible(p.EhConfigLocal(QStringLiteral("melvoraativarbalanca")) ||
                     !Configuracao().Terminal.Balanca.isEmpty());
  ResetaBotao();
  aplicarTema();
  // The data module: the hall's own once it exists.
  GarantirMelvoraDb().DefinirForm(this);
  // The service items and the counter's table are always there.
  MelvoraDb->SemearSalao();
  RelogioTimer();
  PgComplemento->setTabVisible(PgComplemento->indexOf(PgPerfil), false);
  p.ListarImpressoras();
  if (Configuracao().Terminal.MelvoraPerfil == QLatin1String("Loja")) {
    PnGarcon->setText(QStringLiteral("Vendedor"));
    GarcomProduto->setText(QStringLiteral("&Vend"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{PnTaxaServico, BtImp, PgComplemento, BtRestaurantePizza, BtPreConta})
      w->hide();
  }
  carregarGlifos();
  AssimilaConfiguracao();
}

void TRestaurante::aplicarTema() {
  if (!Variaveis) return;
  const TPainelCor& solida = Variaveis->CorSolida;
  const QString estilo =
      QStringLiteral("background-color: %1; color: %2;").arg(solida.Color.name(), solida.FontColor.name());
  for (QLabel* r : {MesaFocadaRotulo, NumeroVenda, PnGarcon, PnVersao, GarcomProduto, LbPessoas, CkMesa, CkQtde,
                    CkCodigo, NumeroCx, NomeClienteRotulo, DataNow, HoraNow, LbProdutos, PnDescTotRotulo, NomeUsuario})
    r->setStyleSheet(estilo);
  PnTaxaServico->setStyleSheet(estilo);
  for (QTableWidget* g : {DbgMesas, DbgVenda})
    g->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: %1; color: white; }").arg(CorBgr(179).name()));
}

void TRestaurante::carregarGlifos() {
  const QString pasta = hub().PastaPrograma() + QStringLiteral("/bmp/");
  for (const auto& g : kGlifosSalao) {
    const QPixmap glifo(pasta + QLatin1String(g.arquivo));
    if (glifo.isNull()) continue;
    for (const char* nome : g.controles)
      if (auto* b = findChild<QAbstractButton*>(QString::fromLatin1(nome))) b->setIcon(glifo);
  }
}

void TRestaurante::AssimilaConfiguracao() {
  TFormProceda& p = hub();
  m_aliquotas.clear();
  RegrasSalao::TAjustesSalao& a = m_ajustes;
  for (const auto& c : RegrasSalao::OpcoesLocaisSalao()) a.*c.Campo = p.EhConfigLocal(QString::fromLatin1(c.Chave));
  for (const auto& c : RegrasSalao::OpcoesRedeSalao()) a.*c.Campo = p.OpcaoAtiva(QString::fromLatin1(c.Chave));
  a.PerfilLoja = Configuracao().Terminal.MelvoraPerfil == QLatin1String("Loja");
  for (const auto& c : RegrasSalao::DireitosSalao()) a.*c.Campo = p.TemDireito(QString::fromLatin1(c.Chave));

  BtServicoGeral->setEnabled(!a.DesativarServicoOpcional);
  for (const char* nome : {"BtServico", "BtFastServico"})
    if (auto* b = findChild<QWidget*>(QString::fromLatin1(nome))) b->setEnabled(!a.DesativarServicoOpcional);
  BtRelatorioRestaurante->setVisible(a.GerarRelatorio && a.RelatorioTela);
  if (auto* b = findChild<QWidget*>(QStringLiteral("BtFastRelato"))) b->setVisible(a.GerarRelatorio && a.RelatorioTela);
  // The pointer hidden on the hall only.
  if (a.MouseVisivel)
    unsetCursor();
  else
    setCursor(Qt::BlankCursor);
  for (const char* nome : {"LbPagamentoDesconto", "DbDesconto", "LbPagamentoDescontoPercentual", "DescontoPercentual"})
    if (auto* w = findChild<QWidget*>(QString::fromLatin1(nome))) w->setVisible(a.PrecontaDesconto);
  NumeroCx->setText(p.NumeroCaixa.Text);
  GarcomProduto->setVisible(a.GarcomPorProduto);
  DbGarcomProduto->setVisible(a.GarcomPorProduto);
  for (const char* nome :
       {"LbBanco", "PnCheque", "LbAgencia", "LbCheque", "LbCartao", "Banco", "Doc", "Agencia", "NumeroCartao"})
    if (auto* w = findChild<QWidget*>(QString::fromLatin1(nome))) w->setVisible(!a.OcultarDadosCheque);

  // Tips as a payment form: "REPIQUE" on both databases.
  if (a.PermitidoRepique) {
    MelvoraDb->GarantirRepique();
    try {
      if (!TSalaoDados::ExisteForma(p.VarnelLocal, QStringLiteral("REPIQUE")))
        ExecutaSqlLocal(
            QStringLiteral("insert into formapag (descricao,administracao,tarifa,dias) VALUES "
                           "('REPIQUE',0,0,0)"));
    } catch (const ErroBanco& e) {
      p.RegistraLog(QStringLiteral("Melvora"), e.Mensagem);
    }
  }
  try {
    TSalaoDados(p.VarnelRede).LerConfigMelvora(a);
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Melvora"), e.Mensagem);
  }
  try {
    TSalaoDados::LerConfigGrl(p.VarnelLocal, a);
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Melvora"), e.Mensagem);
  }
  AbrirBalanca();
  if (!a.CodigoPesagemAutomatico.trimmed().isEmpty()) TempoBalanca.start();
  TempoRefresh.setProperty("Tag", a.RefreshMesa > 0 ? 1 : 0);
  if (a.RefreshMesa > 0) {
    TempoRefresh.setInterval(a.RefreshMesa * 1000);
    TempoRefresh.start();
  } else {
    TempoRefresh.stop();
  }

  a.Filtro = {p.EmpresaPadrao.Text, a.Setor, a.MesaFixa};
  if (!a.MesaFixa.isEmpty()) {
    DbMesa->setText(RegrasSalao::MesaDoCampo(a.MesaFixa, a.MesaPadrao));
    DbMesa->setStyleSheet(kCampoFixo);
    DbMesa->setReadOnly(true);
  }
  // The open fiscal printer's port.
  if (!ImpressoraFiscal.isEmpty() && GrImpFiscal) GrImpFiscal->InicializaPorta(QStringLiteral("Melvora"));
}

QString TRestaurante::FiltroMesas() const { return DadosSalao::CondicaoFiltro(m_ajustes.Filtro); }

TRestaurante::TOpcoes TRestaurante::Opcoes() const {
  TOpcoes o;
  o.QtdePessoasObrigatorio = m_ajustes.QtdePessoasObrigatorio;
  o.ImpressaoAutomatica = m_ajustes.ImpressaoAutomatica;
  o.MaiorValorPizza = m_ajustes.MaiorValorPizza;
  o.ImprimeCancelamento = m_ajustes.ImprimeCancelamento;
  o.FracaoPizza = m_ajustes.FracaoPizza;
  o.LinhasTopo = m_ajustes.LinhasTopo;
  o.LinhasRodape = m_ajustes.LinhasRodape;
  o.FastFoodPapel = m_ajustes.FastFoodPapel;
  return o;
}

// ---------------------------------------------------------------------------
// Showing the hall

void TRestaurante::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  if (m_mostrado) return;
  if (QWidget* ativa = QApplication::activeWindow(); ativa != this) m_quemAbriu = ativa;
  rodar([this] { FormShow(); });
  m_mostrado = true;
  // The messenger's side panel would lie over the right edge of the items'
  // grid: put away while the hall is open, as the registers do.
  RecolherPainelMensageiro();
}

void TRestaurante::FormShow() {
  TFormProceda& p = hub();
  // A payment a stop left between its coupon and its recording.
  AcertarPagamentoPendente();
  if (!ImpressoraPadraoLocal.isEmpty() && p.VerificarImpressora(ImpressoraPadraoLocal, QStringLiteral("N")))
    p.SelecionarImpressora(ImpressoraPadraoLocal);
  // The earlier code of an open table is the current one.
  ExecutaSql(QStringLiteral("update mesas set situacao='F' where situacao='A'"));
  if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TCaixaGeralEntradaDinheiro.SaldoInicial"), {});
  {
    const QSignalBlocker bloqueio(Pagina_);
    if (Pagina_->isTabVisible(Pagina_->indexOf(PgDelivery))) Pagina_->setCurrentWidget(PgDelivery);
    Pagina_->setCurrentIndex(1);
  }
  // The item description: editable (never blank) with the right, else read-only.
  if (MelvoraDb) {
    TMelvoraDb* db = MelvoraDb;
    if (m_ajustes.AlteraDescricao)
      db->VendaDet.RegraTexto[QStringLiteral("descricao")] = [db](const QString& t) {
        db->BrancoNao(db->VendaDet, QStringLiteral("descricao"), t);
      };
    else
      db->VendaDet.RegraTexto[QStringLiteral("descricao")] = [db](const QString& t) {
        db->ReadOnly(db->VendaDet, QStringLiteral("descricao"), t);
      };
  }
}

void TRestaurante::AtendimentoMesas() {
  TFormProceda& p = hub();
  TMelvoraDb& db = *MelvoraDb;
  p.Aviso(QStringLiteral("Ativando Salão"));
  const RegrasSalao::TAjustesSalao& a = m_ajustes;
  Pagina_->setTabVisible(Pagina_->indexOf(PgPeriferica), a.VerPeriferica);
  Pagina_->setTabVisible(Pagina_->indexOf(PgLinear), a.VerLinear);
  Pagina_->setTabVisible(Pagina_->indexOf(PgDelivery), a.VerDelivery);
  MudaTituloProdutos();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QPixmap logo(p.PastaPrograma() + QStringLiteral("/bmp/logomelvora.bmp"));
  if (!logo.isNull()) LogoMelvora->setPixmap(logo.scaledToHeight(48));
  ImpDelivery->hide();
  BtPreConta->setVisible(!a.PerfilLoja);
  NomeUsuario->setText(QLatin1Char(' ') + p.ApelidoUsuario.Text);

  ModoBalcao = false;
  if (PnFastFood) PnFastFood->hide();
  CkMesa->show();
  DbMesa->show();
  BtTransferenciaItem->show();
  BtTransferenciaMesa->show();
  encherGarconsItem();
  abrirMesasDoSalao();

  BtRestauranteProduto->show();
  BtRestauranteCliente->show();
  BtRestauranteExcluir->show();
  BtRestaurantePagar->setVisible(a.EfetivarPagamento);
  BtPreConta->setVisible(a.EmitirPreConta && !a.PerfilLoja);
  QtdeProdutos->setText(QStringLiteral("1"));
  if (a.VerPeriferica) {
    const QSignalBlocker bloqueio(Pagina_);
    Pagina_->setCurrentWidget(PgPeriferica);
  }
  QApplication::restoreOverrideCursor();

  db.Mesasx.AntesInserir = [] { return TMelvoraDb::AborteInclusao(); };
  try {
    db.CfBalcao.Abrir(QStringLiteral("select * from cfbalcao"));
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Melvora"), e.Mensagem);
  }
  if (!isVisible()) showMaximized();

  cancelarCupomDeixado();

  MontaMesa(Arvore);
  Arvore->setFocus();
  PnMesas->hide();

  // The starting page.
  const auto primeiraMesa = [&] {
    QString mesa;
    try {
      mesa = TSalaoDados(p.VarnelRede).PrimeiraMesaComVenda(p.EmpresaPadrao.Text);
    } catch (const ErroBanco& e) {
      p.RegistraLog(QStringLiteral("Melvora"), e.Mensagem);
    }
    DefinirMesaFocada(mesa.isEmpty() ? QStringLiteral("001") : mesa);
    db.Scroll();
  };
  {
    const QSignalBlocker bloqueio(Pagina_);
    Pagina_->show();
    PnBalcao->hide();
    if (a.VerDelivery) {
      Pagina_->setCurrentWidget(PgDelivery);
      PnMesas->show();
    }
    if (a.VerPeriferica) {
      Pagina_->setCurrentWidget(PgPeriferica);
      primeiraMesa();
      PnMesas->show();
      DefineBotaoServico(MesaFocada());
    } else if (a.VerDelivery) {
      Pagina_->setCurrentWidget(PgDelivery);
    } else if (a.VerLinear) {
      Pagina_->setCurrentWidget(PgLinear);
      primeiraMesa();
      PnMesas->show();
    } else {
      // No view of the tables: the counter's picture fills the area.
      Pagina_->hide();
      PnBalcao->show();
      PnMesas->show();
    }
  }
  DefineBotaoServico(DbMesa->text());
  p.Aviso(QString());
}

void TRestaurante::encherGarconsItem() {
  TFormProceda& p = hub();
  DbGarcomProduto->clear();
  try {
    TConsulta garcons(&p.VarnelRede);
    garcons.SetSQL(
        QStringLiteral("select nome from vendedor where demissao is null and (tipo='garcom' or "
                       "tipo='vendedor') order by nome"));
    garcons.Open();
    for (; !garcons.Eof(); garcons.Next()) DbGarcomProduto->addItem(garcons.Fields(0).AsString());
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Melvora"), e.Mensagem);
  }
  DbGarcomProduto->setCurrentIndex(-1);
}

void TRestaurante::abrirMesasDoSalao() {
  TFormProceda& p = hub();
  try {
    MelvoraDb->Mesasx.Abrir(QStringLiteral("select * from mesas") + FiltroMesas() +
                            QStringLiteral(" order by situacao,mesa"));
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Melvora"), e.Mensagem);
  }
  MontaGradeMesas();
  PnVersao->setText(p.VersaoModulo.Text);
  RelogioTimer();
}

void TRestaurante::cancelarCupomDeixado() {
  // A coupon an interrupted payment left open, and the payment pending on
  // it, settled as the hall's opening does.
  AcertarPagamentoPendente();
}

// ---------------------------------------------------------------------------
// Timers

void TRestaurante::RelogioTimer() {
  TFormProceda& p = hub();
  const QDate data = QDate::fromString(p.DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
  const QDate dia = data.isValid() ? data : QDate::currentDate();
  DataNow->setText(QLatin1Char(' ') + RotinasData::DiaSemana(dia).left(3) + QStringLiteral(", ") +
                   dia.toString(QStringLiteral("dd/MM/yyyy")));
  HoraNow->setText(p.HoraDisplay.Text);
}

void TRestaurante::TempoRefreshTimer() {
  MontaMesa(&TempoRefresh);
  // The bill in view follows what the terminals add to it, as the map does.
  if (MelvoraDb && (Pagina_->currentWidget() == PgPeriferica || Pagina_->currentWidget() == PgLinear))
    MelvoraDb->AtualizarContaMudada();
}

// ---------------------------------------------------------------------------
// Closing

void TRestaurante::SairClick() {
  if (FecharArquivos(QStringLiteral("?"))) close();
}

bool TRestaurante::FecharArquivos(const QString& pergunta) {
  QApplication::restoreOverrideCursor();
  if (pergunta == QLatin1String("?") && MostrarMensagem(apelido() + QStringLiteral(", Deseja Sair deste Módulo ?"),
                                                        kResponda, QStringLiteral("?")) != QLatin1String("SIM"))
    return false;
  if (MelvoraDb) {
    TMelvoraDb& db = *MelvoraDb;
    db.ItBalcao.Fechar();
    db.Estoque.Close();
    db.VendaX.Fechar();
    db.VendaDet.Fechar();
    db.Cliente.Close();
    db.Mesasx.Fechar();
    db.Mesasx.AntesInserir = nullptr;
    db.VendaDet.AntesInserir = nullptr;
  }
  SomePanel(nullptr);
  return true;
}

void TRestaurante::closeEvent(QCloseEvent* evento) {
  // `FormClose`.
  m_fechando = true;
  TempoRefresh.stop();
  TempoBalanca.stop();
  Relogio.stop();
  unsetCursor();
  rodar([this] { FecharArquivos(QString()); });
  apagarArquivosSaida();
  // The keys back to the window the hall was opened from (the window manager
  // would give them to the window on top, the messenger's panel).
  DevolverPainelMensageiro(m_quemAbriu);
  evento->accept();
}

void TRestaurante::apagarArquivosSaida() {
  const QString pasta = hub().PastaPrograma();
  for (const char* arquivo : {"/Result.001", "/tef_dial/REQ/IntPos.001", "/tef_dial/RESP/Ativo.001"})
    QFile::remove(pasta + QLatin1String(arquivo));
}

void TRestaurante::changeEvent(QEvent* evento) {
  QWidget::changeEvent(evento);
  // Restored from the task bar, the hall comes back maximised.
  if (evento->type() == QEvent::WindowStateChange && m_mostrado && windowState() == Qt::WindowNoState)
    QTimer::singleShot(0, this, [this] { setWindowState(Qt::WindowMaximized); });
}

// ---------------------------------------------------------------------------
// Small buttons

void TRestaurante::CalcularClick() { hub().ChamaCalculadora(QStringLiteral("M")); }

void TRestaurante::UtilClick() {
  if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TCaixaGeralUtilitario.Executar"), {});
}

void TRestaurante::BtPafClick() {
  if (Vizinhos().ChamarModulo)
    Vizinhos().ChamarModulo(QStringLiteral("TMenuFiscalPAF.Executar"), {QStringLiteral("x")});
}

void TRestaurante::BtRelatorioRestauranteClick() {
  TFormProceda& p = hub();
  if (Vizinhos().ChamarModulo)
    Vizinhos().ChamarModulo(
        QStringLiteral("TMelvoraRelatorio.Executar"),
        {p.ApelidoUsuario.Text.trimmed(), p.EmpresaPadrao.Text.trimmed(), p.NumeroCaixa.Text.trimmed()});
}

void TRestaurante::AtivarClick(QWidget* campo) {
  const QPoint canto = campo->mapToGlobal(QPoint(0, campo->height()));
  AbrirTeclado(campo, canto.y(), canto.x(), QStringLiteral("N"), QStringLiteral("N"));
}

void TRestaurante::SomePanel(QWidget* campo) {
  auto* edicao = qobject_cast<QLineEdit*>(campo);
  if (campo && campo != DbgVenda && !(edicao && edicao->isReadOnly())) campo->setStyleSheet(kCampoEmUso);
  // What the field holds is taken whole by the first key.
  if (edicao) edicao->selectAll();
  if (campo == DEntrada && MelvoraDb) MelvoraDb->VendaDet.AntesInserir = nullptr;
  DbgVenda->setEnabled(true);
  for (const char* nome : {"PnDesconto", "PnForma"})
    if (auto* w = findChild<QWidget*>(QString::fromLatin1(nome))) w->hide();
}

void TRestaurante::AjudaControle(QWidget* controle, Qt::MouseButton botao) {
  if (botao == Qt::RightButton && controle) hub().ChamaAjuda(controle->objectName());
}

void TRestaurante::BotaoMove(QToolButton* botao) {
  if (FormProceda) ReiniciarTimer(FormProceda->TempoFilme);
  ResetaBotao(botao);
  if (botao->property("Tag").toInt() == 0) {
    const QPixmap realce = m_figuras.value(botao).second;
    if (!realce.isNull()) botao->setIcon(realce);
  }
  botao->setProperty("Tag", 1);
}

void TRestaurante::ResetaBotao(QToolButton* botao) {
  for (QToolButton* b : m_botoes) {
    if (b == botao || (botao && b->property("Tag").toInt() != 1)) continue;
    const QPixmap normal = m_figuras.value(b).first;
    if (!normal.isNull()) b->setIcon(normal);
    b->setProperty("Tag", 0);
  }
}

// ---------------------------------------------------------------------------
// Events

void TRestaurante::rodar(const std::function<void()>& passo) {
  try {
    passo();
  } catch (const EAbort&) {
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", ") + e.Mensagem, kAtencao, QStringLiteral("ERRO"));
  }
}

void TRestaurante::pendente(const QString& passo) {
  MostrarMensagem(apelido() + QStringLiteral(", ") + passo +
                      QStringLiteral(" ainda não está disponível nesta versão do sistema !!!"),
                  kAtencao, QStringLiteral("OK"));
}

void TRestaurante::LigarCampo(QWidget* campo) {
  campo->installEventFilter(this);
  if (auto* combo = qobject_cast<QComboBox*>(campo); combo && combo->lineEdit())
    combo->lineEdit()->installEventFilter(this);
}

bool TRestaurante::eventFilter(QObject* objeto, QEvent* evento) {
  auto* w = qobject_cast<QWidget*>(objeto);
  if (!w) return false;
  // The combo's own line edit speaks for the combo.
  if (auto* combo = qobject_cast<QComboBox*>(w->parentWidget()); combo && combo->lineEdit() == w) w = combo;
  // The order list is the delivery page's map: Esc leaves there too, and
  // the hall's keys work there as on its fields (F5 pays the order, F6
  // prints its slip, Alt+C goes to "Código").
  if (w == DbgDelivery) {
    if (evento->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(evento);
    if (k->key() == Qt::Key_Escape) {
      rodar([this] { SairClick(); });
      return true;
    }
    bool tomada = false;
    rodar([&] { tomada = DEntradaKeyDown(w, k); });
    return tomada;
  }
  switch (evento->type()) {
    case QEvent::FocusIn: {
      const auto razao = static_cast<QFocusEvent*>(evento)->reason();
      if (razao == Qt::ActiveWindowFocusReason || razao == Qt::PopupFocusReason || m_fechando) break;
      if (w == DbgVenda)
        rodar([this] { DbgVendaEnter(); });
      else if (w == DbMesa)
        rodar([this] { DbMesaEnter(); });
      else if (qobject_cast<QLineEdit*>(w) && w->parentWidget() == PnTipoAtendimento)
        rodar([this, w] { SomePanel(w); });
      else
        rodar([this, w] {
          CorEntrada(w);
          if (w == FormaDelivery2) ValorPagoDelivery1Exit(w);
          EntradaPagamento(w);
        });
      break;
    }
    case QEvent::FocusOut: {
      const auto razao = static_cast<QFocusEvent*>(evento)->reason();
      if (razao == Qt::ActiveWindowFocusReason || razao == Qt::PopupFocusReason || m_fechando) break;
      rodar([this, w] {
        if (PnPreDelivery->isAncestorOf(w)) {
          CorSaida(w);
          ValorPagoDelivery1Exit(w);
        } else if (!SaidaPagamento(w)) {
          CorSaida(w);
        }
      });
      break;
    }
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(evento);
      bool consumida = false;
      rodar([&] {
        if (PnPizza->isAncestorOf(w) && PizzaKeyPress(w, k)) {
          consumida = true;
        } else if (w == ListaVendedores) {
          consumida = ListaVendedoresKeyPress(k);
        } else if (w == EdObsCozinha_ && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter ||
                                          k->key() == Qt::Key_Escape)) {
          if (k->key() == Qt::Key_Escape)
            ObservacaoSaidaClick();
          else
            ObservacaoSigaClick();
          consumida = true;
        } else if (TeclaFast(w, k)) {
          consumida = true;
        } else if (PnPreDelivery->isAncestorOf(w)) {
          consumida = TeclaDelivery(w, k);

        } else if (PnForma->isAncestorOf(w) || PnDesconto->isAncestorOf(w) || PnTransferencia->isAncestorOf(w)) {
          consumida = TeclaPagamento(w, k);
        } else if (DEntradaKeyDown(w, k)) {
          consumida = true;
        } else if (w == DEntrada) {
          consumida = DEntradaKeyPress(k);
        } else if (w == DbPessoas_ || w == DbMesa || w == QtdeProdutos || w == DbGarcomProduto || w == DbgVenda) {
          consumida = DbgVendaKeyPress(w, k);
        }
      });
      if (consumida) return true;
      break;
    }
    case QEvent::ShortcutOverride:
      // The payment panel's Alt keys are its fields' own, not the labels'.
      if (PnForma->isAncestorOf(w) && (static_cast<QKeyEvent*>(evento)->modifiers() & Qt::AltModifier)) {
        evento->accept();
        return true;
      }
      break;
    case QEvent::Enter:
      if (auto* b = qobject_cast<QToolButton*>(w)) BotaoMove(b);
      break;
    case QEvent::MouseMove:
      if (w == PnTipoAtendimento) {
        ResetaBotao();
        if (FormProceda) ReiniciarTimer(FormProceda->TempoFilme);
      }
      break;
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(evento);
      if (m->button() == Qt::RightButton) {
        AjudaControle(w, m->button());
        return true;
      }
      if (qobject_cast<QLineEdit*>(w)) AtivarClick(w);
      break;
    }
    default:
      break;
  }
  return false;
}

// ---------------------------------------------------------------------------
// The hall's fields as the data module sees them

QString TRestaurante::MesaFocada() const { return m_mesaFocada; }

void TRestaurante::DefinirMesaFocada(const QString& mesa) {
  m_mesaFocada = mesa;
  MesaFocadaRotulo->setText(mesa);
  if (!DbMesa->isReadOnly()) DbMesa->setText(mesa);
}

void TRestaurante::DefinirNumeroVenda(const QString& numero) {
  m_numeroVendaAtual = numero;
  NumeroVenda->setText(numero.isEmpty() ? QStringLiteral("VN-") : numero);
}

QString TRestaurante::NomeCliente() const { return NomeClienteRotulo->text(); }
void TRestaurante::DefinirNomeCliente(const QString& cliente) { NomeClienteRotulo->setText(cliente); }
void TRestaurante::DefinirPerfil(const QString& perfil) { PnPerfil->setText(perfil); }
void TRestaurante::DefinirNomeVendedor(const QString& vendedor) { NomeVendedor->setText(vendedor); }
QString TRestaurante::TotalDisplay() const { return TotalDisplayRotulo->text(); }
void TRestaurante::DefinirTotalDisplay(const QString& total) { TotalDisplayRotulo->setText(total); }
QString TRestaurante::PnDescTot() const { return PnDescTotRotulo->text(); }
void TRestaurante::DefinirPnDescTot(const QString& desconto) { PnDescTotRotulo->setText(desconto); }
QString TRestaurante::DbPessoas() const { return DbPessoas_->text(); }
void TRestaurante::DefinirDbPessoas(const QString& pessoas) { DbPessoas_->setText(pessoas); }
QString TRestaurante::EdObsCozinha() const { return EdObsCozinha_->toPlainText(); }
void TRestaurante::LimparEdObsCozinha() {
  // An empty note stays as it is (clearing it lays out and paints it again).
  if (!EdObsCozinha_->document()->isEmpty()) EdObsCozinha_->clear();
}
void TRestaurante::AcrescentarEdObsCozinha(const QString& linha) { EdObsCozinha_->appendPlainText(linha); }
void TRestaurante::DefinirGarcomProduto(const QString& garcom) { PnGarcomProduto->setText(garcom); }

IFormRestaurante::TPagina TRestaurante::Pagina() const {
  QWidget* atual = Pagina_->currentWidget();
  if (atual == PgLinear) return TPagina::Linear;
  if (atual == PgDelivery) return TPagina::Delivery;
  return TPagina::Mesas;
}

bool TRestaurante::PnBalcaoVisivel() const { return PnBalcao->isVisible(); }
void TRestaurante::FocarEntrada() { TFormProceda::FocaControle(DEntrada); }
void TRestaurante::FocarDbMesa() {
  // The table shown selected, as on entering the field, also when the field
  // had the keys already (the hall brought up with them there, or Alt+M
  // pressed in it) or the hall gets them back later (a move ended in a
  // window of its own): the table typed replaces it.
  TFormProceda::FocaControle(DbMesa);
  if (focusWidget() == DbMesa) DbMesa->selectAll();
}
void TRestaurante::FocarDbPessoas() { TFormProceda::FocaControle(DbPessoas_); }
void TRestaurante::FocarDbgVenda() { TFormProceda::FocaControle(DbgVenda); }
void TRestaurante::MudaTituloProdutos() { LbProdutos->setText(RegrasSalao::RotuloProdutos(MesaFocada())); }
