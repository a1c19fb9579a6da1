/*
 * Runs the register's sale window from opening to closing. Abrir creates it and calls FormCreate,
 * which may refuse; CaixaAtende then settles what an earlier run left, keeps or clears the sale
 * and shows the window. Items live in the local table itbalcao and the header in the one row of
 * cfbalcao; the grid is a copy of the items, kept in step by a generation number. The global
 * CaixaDb points to the module being served, so it is set again on activation and before release.
 * Closing passes through FecharArquivos, which may keep the window open, and then FormDestroy,
 * which does its work once.
 */
#include "pos/telas/balcao.h"

#include "platform/leitor_serial.h"
#include "platform/porta_serial.h"

#include <QTimer>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "fiscal_printer/catalogo_ecf.h"
#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "platform/aplicacao.h"
#include "platform/nome_sql.h"
#include "pos/abertura_balcao.h"
#include "pos/caixa_configuracao.h"
#include "pos/caixa_db.h"
#include "pos/ganchos_caixa.h"
#include "pos/regras/caixa_regras.h"
#include "pos/regras/itens_caixa.h"
#include "pos/telas/caixa_balcao.h"
#include "pos/telas/grade_itens_venda.h"
#include "pos/telas/suporte_rotulo.h"
#include "schema/carga_configuracao.h"
#include "schema/generico_db.h"
#include "shared/janelas_ajudas.h"
#include "shared/janelas_comum.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"
#include "stock/telas/grade_lancamento.h"

// The register in use, or null. It is set before FormCreate runs, because the reader hook called
// there reaches the window through this pointer, and it is cleared when the window is refused or
// destroyed.
TBalcao* Balcao = nullptr;
// Filled from the terminal's settings at the opening. With the model Symbol LS7708 FormCreate
// opens the reader's port, and closeEvent compares the same text to know whether there is a port
// to stop.
QString ModeloLeitorSerial;
double TotalItensVenda = 0;
QString TipoPrecoCaixa;
double IcmsCliente = 0;
QString NumeroDavCupom;

namespace {

using AtalhosHub::hub;
using AtalhosHub::apelido;
bool comImpressoraFiscalBalcao() { return !ImpressoraFiscal.isEmpty(); }

const QString kCaixaLivre = QStringLiteral("  Caixa Livre");
const QString kAmarelo = QStringLiteral("background-color: #FFFF80;");
const QString kSilver = QStringLiteral("background-color: #C0C0C0;");
const QString kBranco = QStringLiteral("background-color: white;");

// The columns of the item grid: field, title, share of the grid width (%).
struct ColunaGrade {
  const char* Campo;
  const char* Titulo;
  int Largura;
};
// The order here is the column order of the grid, and other code counts on it: the two constants
// below name positions 9 and 10, and ajustarColunasGrade treats 2 as the description and 8 as the
// total. A column put in the middle means changing those numbers too. Campo is matched against the
// query's field names, so it must stay a field of the item table.
const ColunaGrade kColunas[] = {{"recno", "it", 5},          {"codigo", "código", 10},
                                {"descricao", "descrição do ítem", 30}, {"unidade", "un", 6},
                                {"precovenda", "R$", 9},     {"vldesconto", "dsc", 6},
                                {"sittrib", "ST", 6},        {"qtde", "qt", 7},
                                {"total", "R$ total", 12},   {"empresabaixa", "empresa", 0},
                                {"altura", "altura", 0}};
// Positions in the table above. Both columns start hidden; the company one is shown by a network
// option in CaixaAtende and then gets its width in ajustarColunasGrade, since its share in the
// table is 0.
constexpr int kColunaEmpresa = 9, kColunaAltura = 10;
// The inner margin of the item and total blocks as designed.
constexpr int kMargemBloco = 4;

// The place of a column in the item rows (any case); -1 when absent.
int colunaDasLinhas(const TConsulta& q, const char* nome) {
  for (int i = 0; i < q.FieldCount(); ++i)
    if (MesmoNomeSql(q.FieldInfo(i).Nome, QLatin1String(nome))) return i;
  return -1;
}

QString dinheiro(double v) {
  // A fixed Brazilian locale keeps amounts alike on a machine with other regional settings: 1234.5
  // is shown as 1.234,50. It is built once, as this runs for many cells of the grid.
  static const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
  return brasil.toString(v, 'f', 2);
}

// One existence query (the network database by default).
bool existe(const QString& sql, TConexao* conexao = nullptr) {
  // Being at the end right after opening means no row was found. A failed query is logged with its
  // text and also answers false, so a caller cannot tell a failure from an empty result and has to
  // be content with that reading.
  try {
    TConsulta q(conexao ? conexao : &hub().VarnelRede);
    q.SetSQL(sql);
    q.Open();
    return !q.Eof();
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("localizar free"), sql + QLatin1Char('\n') + e.Mensagem);
    return false;
  }
}

// An image button: its hint, and a short caption under the picture.
QToolButton* botao(QWidget* pai, const char* nome, const char* dica, QList<QToolButton*>& lista,
                   const char* legenda = nullptr) {
  // Joining `lista` is what enrols a button: the hover pictures, the small-screen captions and
  // ResetaBotao all walk m_botoes. The Tag property is 0 while the button shows its resting
  // picture and 1 while it shows the hover one.
  auto* b = new QToolButton(pai);
  b->setObjectName(QString::fromUtf8(nome));
  b->setToolTip(QString::fromUtf8(dica));
  b->setText(QString::fromUtf8(legenda ? legenda : dica));
  b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  b->setAutoRaise(true);
  b->setMinimumSize(72, 48);
  b->setProperty("Tag", 0);
  lista << b;
  return b;
}

QLabel* rotuloBalcao(QWidget* pai, const char* nome, const QString& texto = QString()) {
  auto* l = new QLabel(texto, pai);
  l->setObjectName(QString::fromUtf8(nome));
  return l;
}

QLineEdit* edit(QWidget* pai, const char* nome) {
  auto* e = new QLineEdit(pai);
  e->setObjectName(QString::fromUtf8(nome));
  return e;
}

QFrame* painel(QWidget* pai, const char* nome) {
  auto* f = new QFrame(pai);
  f->setObjectName(QString::fromUtf8(nome));
  return f;
}

}  // namespace

GanchosCaixa& GanchosDoCaixa() {
  // Built at the first call and kept for the whole run of the program. The reader and scale hooks
  // look at Balcao when they are called instead of holding a window, so they stay valid after one
  // register closes and another opens.
  static GanchosCaixa g = [] {
    GanchosCaixa n;
    n.AbrirPortaLeitorSerial = [](const QString&, const TAjustesTerminalCaixa& ajustes) {
      // With no register on the screen there is no port to open, and that counts as success, so
      // the caller does not refuse its own work over it.
      return !Balcao || Balcao->AbrirPortaLeitorSerial(ajustes.LeitorPorta);
    };
    n.FecharPortaLeitorSerial = [] {
      if (Balcao) Balcao->FecharPortaLeitorSerial();
    };
    n.InicializaBalanca = [] {
      if (Balcao) Balcao->InicializaBalanca();
    };
    n.HabilitarMenuCaixa = [](bool habilitado) {
      // The menu picture belongs to another window, so it is looked for by object name among all
      // the widgets of the program; when none has that name nothing happens.
      for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == QLatin1String("ImMenuCaixa")) w->setEnabled(habilitado);
    };
    return n;
  }();
  return g;
}

// ---------------------------------------------------------------------------
// The screen

TBalcao::TBalcao(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("TBalcao"));
  setWindowTitle(QStringLiteral("Frente de Caixa"));
  // Qt does not delete the window on closing. The closing paths call deleteLater themselves, after
  // the data module, the timers and the ports have been dealt with.
  setAttribute(Qt::WA_DeleteOnClose, false);
  // Intervals are in milliseconds: one minute, ten seconds and three seconds. Nothing runs yet:
  // Relogio starts in FormShow, and the other two in CaixaAtende if the terminal's settings ask
  // for them.
  Relogio.setInterval(60000);
  TimerCupom.setInterval(10000);
  TempoBalanca.setInterval(3000);
  connect(&Relogio, &QTimer::timeout, this, [this] { RelogioTimer(); });
  connect(&TempoBalanca, &QTimer::timeout, this, [this] { TempoBalancaTimer(); });
  montarTela();
  montarPainelPagamento();
  montarPainelDesconto();
  ligarVenda();
  ligarCapturas();
  ligarRelogio();
}

TBalcao::~TBalcao() {
  m_fim.Encerrar();
  // Covers a window deleted without going through closeEvent or FormCloseErro. After either of
  // those m_destruido is already set, and the release is not repeated.
  if (!m_destruido) FormDestroy();
  if (Balcao == this) Balcao = nullptr;
}

// Builds the whole widget tree once and leaves the panels of the later sale steps hidden. The
// event filters go in at the end because they are installed on the edits that findChildren finds
// at that moment: an edit created after that loop would miss the focus colours and the selection
// of its text.
void TBalcao::montarTela() {
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(0, 0, 0, 0);
  PnVenda = painel(this, "PnVenda");
  PnVenda->hide();
  raiz->addWidget(PnVenda);
  ImFundo = FundoDoPainel(PnVenda, QStringLiteral("ImFundo"));
  auto* grade = new QGridLayout(PnVenda);
  grade->setContentsMargins(12, 12, 12, 8);
  grade->setSpacing(8);

  // Line of the last item, logos.
  auto* topo = new QHBoxLayout;
  LogomarcaTalcor = rotuloBalcao(PnVenda, "LogomarcaTalcor");
  LogomarcaParceiro = rotuloBalcao(PnVenda, "LogomarcaParceiro");
  PnProduto = rotuloBalcao(PnVenda, "PnProduto", kCaixaLivre);
  QFont fp = PnProduto->font();
  fp.setPointSize(22);
  fp.setBold(true);
  PnProduto->setFont(fp);
  PnProduto->setMinimumHeight(56);
  PnProduto->setFrameShape(QFrame::Panel);
  PnProduto->setAutoFillBackground(true);
  // A long item line never widens the screen.
  PnProduto->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  PnNumeroVenda = rotuloBalcao(PnVenda, "PnNumeroVenda");
  PnNumeroVenda->hide();
  topo->addWidget(LogomarcaTalcor);
  topo->addSpacing(15);
  topo->addWidget(LogomarcaParceiro);
  topo->addStretch(1);
  topo->addWidget(PnNumeroVenda);
  grade->addLayout(topo, 0, 0, 1, 2);
  grade->addWidget(new TSuporteRotulo(PnProduto, PnVenda), 1, 0, 1, 2);

  // Left column: picture, weight, quantity and entry.
  auto* esquerda = new QVBoxLayout;
  PnFigura = painel(PnVenda, "PnFigura");
  auto* lf = new QHBoxLayout(PnFigura);
  ImFigura = rotuloBalcao(PnFigura, "ImFigura");
  ImLogo = rotuloBalcao(PnFigura, "ImLogo");
  ImFigura->setMinimumSize(180, 140);
  ImFigura->setAlignment(Qt::AlignCenter);
  ImLogo->hide();
  lf->addWidget(ImFigura);
  lf->addWidget(ImLogo);
  PnFigura->hide();
  esquerda->addWidget(PnFigura);
  PnPeso = painel(PnVenda, "PnPeso");
  auto* lpe = new QHBoxLayout(PnPeso);
  auto* imPeso = rotuloBalcao(PnPeso, "ImPeso", QStringLiteral("Peso"));
  PesoLiquido = rotuloBalcao(PnPeso, "PesoLiquido", QStringLiteral("0.000"));
  lpe->addWidget(imPeso);
  lpe->addWidget(PesoLiquido);
  PnPeso->hide();
  esquerda->addWidget(PnPeso);
  auto* lq = new QHBoxLayout;
  auto* lbQtde = rotuloBalcao(PnVenda, "LbQuantidade", QStringLiteral("Quantidade"));
  QtdeDisplay = rotuloBalcao(PnVenda, "QtdeDisplay", QStringLiteral("1"));
  QFont fq = QtdeDisplay->font();
  fq.setPointSize(16);
  fq.setBold(true);
  QtdeDisplay->setFont(fq);
  lq->addWidget(lbQtde);
  lq->addWidget(QtdeDisplay, 1, Qt::AlignRight);
  esquerda->addLayout(lq);
  DEntrada = edit(PnVenda, "DEntrada");
  QFont fe = DEntrada->font();
  fe.setPointSize(18);
  DEntrada->setFont(fe);
  DEntrada->setPlaceholderText(QStringLiteral("Código ou barras"));
  DEntrada->setMinimumWidth(180);
  esquerda->addWidget(DEntrada);
  esquerda->addStretch();
  grade->addLayout(esquerda, 2, 0);

  // Right column: the item grid with the total under it, right-aligned
  // blocks whose distance from the screen's edge follows its width.
  m_colunaDireita = new QVBoxLayout;
  m_colunaDireita->setSpacing(6);
  m_linhaProdutos = new QHBoxLayout;
  m_linhaProdutos->setSpacing(0);
  PnProdutos = painel(PnVenda, "PnProdutos");
  PnProdutos->setAutoFillBackground(true);
  auto* lp = new QVBoxLayout(PnProdutos);
  lp->setContentsMargins(kMargemBloco, kMargemBloco, kMargemBloco, kMargemBloco);
  // The item grid never shows a vertical scroll bar: the current item is
  // always brought into view.
  DbgVenda = new TGradeItensVenda(PnProdutos);
  DbgVenda->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  DbgVenda->setColumnCount(int(std::size(kColunas)));
  DbgVenda->setObjectName(QStringLiteral("DbgVenda"));
  QStringList titulos;
  for (const ColunaGrade& c : kColunas) titulos << QString::fromUtf8(c.Titulo);
  DbgVenda->setHorizontalHeaderLabels(titulos);
  DbgVenda->verticalHeader()->hide();
  DbgVenda->setSelectionBehavior(QAbstractItemView::SelectRows);
  DbgVenda->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DbgVenda->setColumnHidden(kColunaEmpresa, true);
  DbgVenda->setColumnHidden(kColunaAltura, true);
  // The size as designed is remembered so that AjustarLarguraTela can go back to it on a screen
  // width that asks for no font size of its own.
  m_fonteGrade = DbgVenda->font().pointSize();
  lp->addWidget(DbgVenda);
  // The empty stretch at the left and the panel share the row as 0 to 100 for now.
  // AjustarLarguraTela later changes these two factors, and reaches them by position 0 and 1, so
  // nothing may be inserted before them. m_linhaTotal is built the same way for the same reason.
  m_linhaProdutos->addStretch(0);
  m_linhaProdutos->addWidget(PnProdutos, 100);
  m_colunaDireita->addLayout(m_linhaProdutos, 1);
  ImTotal = painel(PnVenda, "ImTotal");
  ImTotal->setAutoFillBackground(true);
  auto* lit = new QVBoxLayout(ImTotal);
  lit->setContentsMargins(5, kMargemBloco, kMargemBloco, kMargemBloco);
  lit->setSpacing(2);
  PnSaldo = rotuloBalcao(ImTotal, "PnSaldo", QStringLiteral("Saldo = 0,00"));
  PnSaldo->hide();
  lit->addWidget(PnSaldo, 0, Qt::AlignLeft);
  PnTotal = painel(ImTotal, "PnTotal");
  auto* lt = new QHBoxLayout(PnTotal);
  lt->setContentsMargins(6, 2, 6, 2);
  LbTotal = rotuloBalcao(PnTotal, "LbTotal", QStringLiteral("Total R$"));
  TotalDisplay = rotuloBalcao(PnTotal, "TotalDisplay", QStringLiteral("0,00"));
  TotalDisplay->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont ft = TotalDisplay->font();
  ft.setPointSize(30);
  ft.setBold(true);
  TotalDisplay->setFont(ft);
  TotalDisplay->setAutoFillBackground(true);
  lt->addWidget(LbTotal, 0, Qt::AlignTop);
  lt->addWidget(new TSuporteRotulo(TotalDisplay, PnTotal), 1);
  lit->addWidget(PnTotal);
  m_linhaTotal = new QHBoxLayout;
  m_linhaTotal->setSpacing(0);
  m_linhaTotal->addStretch(0);
  m_linhaTotal->addWidget(ImTotal, 100);
  m_colunaDireita->addLayout(m_linhaTotal);
  grade->addLayout(m_colunaDireita, 2, 1, 2, 1);
  grade->setColumnStretch(0, 1);
  grade->setColumnStretch(1, 3);
  grade->setRowStretch(2, 1);

  // Image buttons, each captioned with its key.
  PnBotoes = painel(PnVenda, "PnBotoes");
  auto* lb = new QHBoxLayout(PnBotoes);
  lb->setContentsMargins(0, 0, 0, 0);
  lb->setSpacing(2);
  BtCxProduto = botao(PnBotoes, "BtCxProduto", "Tabela de produtos e serviços", m_botoes, "F2 Produtos");
  BtCxPagar = botao(PnBotoes, "BtCxPagar", "Forma de Pagamento", m_botoes, "F5 Pagamento");
  BtCxDesconto = botao(PnBotoes, "BtCxDesconto", "Desconto no ítem", m_botoes, "F10 Desconto");
  BtCxExcluir = botao(PnBotoes, "BtCxExcluir", "Excluir ítem", m_botoes, "F4 Excluir");
  BtCliente = botao(PnBotoes, "BtCliente", "Arquivo de clientes", m_botoes, "F3 Cliente");
  BtVendedor = botao(PnBotoes, "BtVendedor", "Tabela de vendedor", m_botoes, "F8 Vendedor");
  BtPreVenda = botao(PnBotoes, "BtPreVenda", "Capturar pré venda do balcão", m_botoes, "F9 Balcão");
  BtDav = botao(PnBotoes, "BtDav", "Capturar DAV", m_botoes, "F7 Orçamento");
  BtCapturarOrdemServico = botao(PnBotoes, "BtCapturarOrdemServico", "Capturar Ordem de serviço", m_botoes, "O.S.");
  BtCapturarPrePedido = botao(PnBotoes, "BtCapturarPrePedido", "Capturar Pré-Pedido", m_botoes, "Pré-Pedido");
  BtTroca = botao(PnBotoes, "BtTroca", "Troca de Produto", m_botoes, "F6 Troca");
  BtKit = botao(PnBotoes, "BtKit", "Kit de Produtos", m_botoes, "Kit");
  BtNumeroSerie = botao(PnBotoes, "BtNumeroSerie", "Número de série", m_botoes, "Série");
  BtGrade = botao(PnBotoes, "BtGrade", "Grade", m_botoes);
  BtCalculadora = botao(PnBotoes, "BtCalculadora", "Calculadora", m_botoes);
  BtInfo = botao(PnBotoes, "BtInfo", "Informações", m_botoes, "Info");
  BtCxUtil = botao(PnBotoes, "BtCxUtil", "Utilitários", m_botoes, "F11 Utilitários");
  BtCxHelp = botao(PnBotoes, "BtCxHelp", "Ajuda", m_botoes, "F1 Ajuda");
  BtPaf = botao(PnBotoes, "BtPaf", "Menu Fiscal PAF-ECF", m_botoes, "F12 Menu Fiscal");
  btFarmaConsulta = botao(PnBotoes, "btFarmaConsulta", "Número de série", m_botoes, "Farmácia");
  BtCxSaida = botao(PnBotoes, "BtCxSaida", "Saída ", m_botoes);
  // These three stay out of sight until CaixaAtende shows them by the terminal's options or, for
  // BtPaf, by the edition.
  BtCapturarOrdemServico->hide();
  BtCapturarPrePedido->hide();
  BtPaf->hide();
  for (QToolButton* b : m_botoes) lb->addWidget(b);
  lb->addStretch();
  grade->addWidget(PnBotoes, 4, 0, 1, 2);
  connect(BtCxSaida, &QToolButton::clicked, this, [this] { SairClick(); });

  // Hidden panels of the other steps of a sale.
  PnInfo = painel(this, "PnInfo");
  auto* li = new QGridLayout(PnInfo);
  NomeUsuario = rotuloBalcao(PnInfo, "NomeUsuario");
  NomeVendedor = rotuloBalcao(PnInfo, "NomeVendedor");
  NomeCliente = rotuloBalcao(PnInfo, "NomeCliente");
  DataNow = rotuloBalcao(PnInfo, "DataNow");
  HoraNow = rotuloBalcao(PnInfo, "HoraNow");
  NumCaixa = rotuloBalcao(PnInfo, "NumCaixa");
  LbUsar = rotuloBalcao(PnInfo, "LbUsar", QStringLiteral("&Usar R$"));
  CbTipoPreco = new QComboBox(PnInfo);
  CbTipoPreco->setObjectName(QStringLiteral("CbTipoPreco"));
  PnCarga = painel(PnInfo, "PnCarga");
  EdInfo = edit(PnInfo, "EdInfo");
  // Each text beside its picture (the pictures come with the opening).
  ImUsuario = rotuloBalcao(PnInfo, "ImUsuario");
  ImagemVendedor = rotuloBalcao(PnInfo, "ImagemVendedor");
  ImagemCliente = rotuloBalcao(PnInfo, "ImagemCliente");
  ImCalendario = rotuloBalcao(PnInfo, "ImCalendario");
  ImRelogio = rotuloBalcao(PnInfo, "ImRelogio");
  Maquina = rotuloBalcao(PnInfo, "Maquina");
  const std::pair<QLabel*, QLabel*> linhasInfo[] = {{ImUsuario, NomeUsuario},   {ImagemVendedor, NomeVendedor},
                                                    {ImagemCliente, NomeCliente}, {ImCalendario, DataNow},
                                                    {ImRelogio, HoraNow},         {Maquina, NumCaixa}};
  // The count goes on into the second loop, so the label, the price combo, the load panel and the
  // entry take rows 6 to 9, under the six pairs.
  int linha = 0;
  for (const auto& [figura, texto] : linhasInfo) {
    li->addWidget(figura, linha, 0);
    li->addWidget(texto, linha++, 1);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{LbUsar, CbTipoPreco, PnCarga, EdInfo}) li->addWidget(w, linha++, 1);
  PnInfo->hide();

  PnForma = painel(this, "PnForma");
  auto* lfo = new QGridLayout(PnForma);
  lfo->addWidget(rotuloBalcao(PnForma, "Forma1", QStringLiteral("Dinheiro")), 0, 0);
  // The arrays count from 1, as the payments do on the screen. Payment 1 is cash and has a fixed
  // label, so Forma is filled from 2 to 4 here and Forma[1] must not be used as a combo.
  for (int i = 1; i <= 4; ++i) {
    Valor[i] = edit(PnForma, QStringLiteral("Valor%1").arg(i).toUtf8().constData());
    lfo->addWidget(Valor[i], i - 1, 1);
    if (i >= 2) {
      Forma[i] = new QComboBox(PnForma);
      Forma[i]->setObjectName(QStringLiteral("Forma%1").arg(i));
      lfo->addWidget(Forma[i], i - 1, 0);
    }
  }
  for (int i = 1; i <= 10; ++i) {
    P[i] = edit(PnForma, QStringLiteral("P%1").arg(i).toUtf8().constData());
    P[i]->hide();
  }
  PnFormaObs = painel(PnForma, "PnFormaObs");
  auto* lo = new QHBoxLayout(PnFormaObs);
  LbObservacao = rotuloBalcao(PnFormaObs, "LbObservacao", QStringLiteral("Observação:"));
  ObservacaoCupom = edit(PnFormaObs, "ObservacaoCupom");
  lo->addWidget(LbObservacao);
  lo->addWidget(ObservacaoCupom);
  lfo->addWidget(PnFormaObs, 4, 0, 1, 2);
  // A list that ends with this method keeps the three payment buttons out of m_botoes. They have
  // no hover pictures and keep their full caption on a small screen.
  QList<QToolButton*> semHover;
  ExecutarPagamentoNormal = botao(PnForma, "ExecutarPagamentoNormal", "F2 - Efetivar Pagamento", semHover);
  BtEmitirOrcamento = botao(PnForma, "BtEmitirOrcamento", "F3 - Emitir Orçamento", semHover);
  BtCalculo = botao(PnForma, "BtCalculo", "F6 Cálculo", semHover);
  lfo->addWidget(ExecutarPagamentoNormal, 5, 0);
  lfo->addWidget(BtEmitirOrcamento, 5, 1);
  lfo->addWidget(BtCalculo, 6, 0);
  PnForma->hide();

  PnDesconto = painel(this, "PnDesconto");
  auto* ld = new QGridLayout(PnDesconto);
  DbDescontoUnitario = edit(PnDesconto, "DbDescontoUnitario");
  DbProduto = edit(PnDesconto, "DbProduto");
  DbAltura = edit(PnDesconto, "DbAltura");
  DbLargura = edit(PnDesconto, "DbLargura");
  DbEspessura = edit(PnDesconto, "DbEspessura");
  DbQtde = edit(PnDesconto, "DbQtde");
  DescontoConcedido = edit(PnDesconto, "DescontoConcedido");
  DbDesconto = edit(PnDesconto, "DbDesconto");
  DescontoPercentual = edit(PnDesconto, "DescontoPercentual");
  DescontoEspecialCaixa = new QPushButton(PnDesconto);
  DescontoEspecialCaixa->setObjectName(QStringLiteral("DescontoEspecialCaixa"));
  // The unit switch of the unit-conversion group.
  GrupoEmbalagem = painel(PnDesconto, "GrupoEmbalagem");
  auto* lu = new QHBoxLayout(GrupoEmbalagem);
  lu->addWidget(rotuloBalcao(GrupoEmbalagem, "LbUE", QStringLiteral("U/E")));
  UE = edit(GrupoEmbalagem, "UE");
  // One letter, U or E. UESaida puts U back when the field is left with something else, so the
  // other steps find one of the two.
  UE->setMaxLength(1);
  UE->setText(QStringLiteral("U"));
  lu->addWidget(UE);
  linha = 0;
  for (QWidget* w : std::initializer_list<QWidget*>{DbDescontoUnitario, DbProduto, DbAltura, DbLargura, DbEspessura,
                                                    DbQtde, DescontoConcedido, DbDesconto, DescontoPercentual,
                                                    DescontoEspecialCaixa, GrupoEmbalagem})
    ld->addWidget(w, linha++, 0);
  PnDesconto->hide();

  PnSerie = painel(this, "PnSerie");
  PnCodigoFabrica = painel(this, "PnCodigoFabrica");
  PnTroco = painel(this, "PnTroco");
  for (QFrame* f : {PnSerie, PnCodigoFabrica, PnTroco}) f->hide();
  CapIntegraCupom = edit(this, "CapIntegraCupom");
  CapIntegraCupom->setText(QStringLiteral("0"));
  CapIntegraCupom->hide();

  // Focus colours of the edits; hover pictures of the buttons, reset over
  // the screen's background; leaving the item grid.
  for (QLineEdit* e : findChildren<QLineEdit*>()) e->installEventFilter(this);
  for (QToolButton* b : m_botoes) b->installEventFilter(this);
  // Without tracking, Qt reports mouse moves only while a mouse button is held, and passing over
  // the background would not put the hover pictures back.
  PnVenda->setMouseTracking(true);
  PnVenda->installEventFilter(this);
  DbgVenda->installEventFilter(this);
  // The cells are drawn in the viewport, and its resize event is the one that tells the room left
  // for the columns, so it is watched apart from the grid itself.
  DbgVenda->viewport()->installEventFilter(this);
  // The action is read at the click, not at the connection, so FormCreate can set it by module
  // without connecting again. In a module that sets none the button does nothing.
  connect(BtGrade, &QToolButton::clicked, this, [this] {
    if (m_acaoGrade) m_acaoGrade();
  });
}

// ---------------------------------------------------------------------------
// Opening

TBalcao* TBalcao::Abrir() {
  // Gives the caller a window that opened, or null. After a refusal the caller has nothing to
  // free: FormCloseErro has already scheduled the deletion and cleared the global. A database
  // error that FormCreate does not catch ends up here and is treated as one more refusal.
  auto* b = new TBalcao;
  Balcao = b;
  try {
    b->FormCreate();
  } catch (const ErroBanco& e) {
    // The database failed under the opening: told, and refused.
    QApplication::restoreOverrideCursor();
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível abrir o caixa: ") + e.Mensagem,
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    b->m_recusada = true;
    b->FormCloseErro();
  }
  // A refused window is deleted later, by the event loop, so its flag can still be read at this
  // point.
  if (b->Recusada()) return nullptr;
  return b;
}

// Marks the opening as refused without stopping it: CaixaAtende goes on with its later steps and
// leaves at its single test of m_recusada near the end. Files are closed at the first refusal
// only, and with an empty mode, which asks nothing about pending items. An empty text refuses
// silently, for cases where the message was shown elsewhere or none is wanted.
void TBalcao::recusar(const QString& texto, const QString& titulo, const QString& tipo) {
  if (!texto.isEmpty()) MostrarMensagem(texto, titulo, tipo);
  if (!m_recusada) FecharArquivos(QString());
  m_recusada = true;
}

void TBalcao::FormCreate() {
  TFormProceda& p = hub();
  // The register knows which screen it is from the module the menu opened
  // it in, kept as its own: another window rewriting the module text later
  // changes nothing here.
  m_sistema = Variaveis ? QString(Variaveis->SistemaAtivo) : QString();
  const QString& s = m_sistema;
  // 1. The pharmacy programme's authoriser.
  btFarmaConsulta->hide();
  if (s == QStringLiteral("Mirel") || s == QStringLiteral("Mirel Balcão")) {
    TConsulta q(&p.VarnelRede);
    q.SetSQL(QStringLiteral("select farmaciapagamento from empresa where descricao=:e limit 0,1"));
    q.ParamByName(QStringLiteral("e")) = p.EmpresaPadrao.Text;
    // A failure in this lookup is logged and the opening goes on with the button hidden, as for a
    // company that has the field empty.
    try {
      q.Open();
      if (!q.Eof() && !q.Fields(0).AsString().trimmed().isEmpty()) {
        if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TformFarmacia"), {});
        btFarmaConsulta->show();
      }
    } catch (const ErroBanco& e) {
      p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
    }
  }
  // 2. A card transaction left pending by an earlier run. One of a closing
  // cut off is answered once that closing is settled against the printer
  // (confirmed when its coupon closed).
  if (!TipoTef.trimmed().isEmpty() && comImpressoraFiscalBalcao() && VerificarCancelamentoTef &&
      !existe(QStringLiteral("select 1 from cfbalcao where cupomfechado in ('P','S','C') limit 1"), &p.VarnelLocal)) {
    try {
      VerificarCancelamentoTef(1);
    } catch (...) {
    }
  }
  // 3. The menu's register picture stays off while the register is open.
  if (GanchosDoCaixa().HabilitarMenuCaixa) GanchosDoCaixa().HabilitarMenuCaixa(false);
  // 4. A fiscal printer needs its tax codes.
  // (A failed query counts as finding no row.)
  if (comImpressoraFiscalBalcao() &&
      !existe(QStringLiteral("select 1 from tributo where codigofiscal<>'' limit 1"), &p.VarnelLocal)) {
    MostrarMensagem(apelido() + QStringLiteral(", Você está utilizando Impressora Fiscal Modelo [") + ImpressoraFiscal +
                        QStringLiteral("] mas não definiu nenhum código de tributação referente a esta impressora, ") +
                        QStringLiteral("entre na aba ESTOQUE e depois TRIBUTO e defina as tributações de acordo com sua "
                                       "Leitura X."),
                    QStringLiteral("Tributação Incorreta"), QStringLiteral("OK"));
    // With m_destruido raised, FormCloseErro leaves FormDestroy out. That method would otherwise
    // empty itbalcao and delete the card exchange files for a register that never got as far as
    // opening its data.
    m_recusada = true;
    m_destruido = true;  // nothing to release yet
    FormCloseErro();
    return;
  }
  // The optical register of the fiscal edition sells on its coupon only:
  // without a fiscal printer model no sale of it would reach one.
  if (s == QStringLiteral("Ótica") && p.VersaoEspecial.Text == QLatin1String("PAF") && !comImpressoraFiscalBalcao()) {
    MostrarMensagem(apelido() + QStringLiteral(", nenhuma impressora fiscal está configurada: o caixa da ótica não "
                                               "abre, pois as vendas dele não teriam o cupom fiscal (o modelo se "
                                               "escolhe em Configuração, Impressora Fiscal, Definir Modelo (Técnico)) "
                                               "!!!"),
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    m_recusada = true;
    m_destruido = true;  // nothing to release yet
    FormCloseErro();
    return;
  }
  // 5. The serial barcode reader of the previous opening.
  p.SistemaStatus.Text.clear();
  // The reader model of this opening decides whether the thread reads.
  const TAjustesTerminalCaixa ajustesLeitor = LerAjustesTerminalCaixa(p);
  // The settings are read here ahead of the rest because the reader's port must be decided first;
  // CaixaAtende reads them again into m_config for the rest of the opening. A port that does not
  // open refuses the register at once.
  ModeloLeitorSerial = ajustesLeitor.LeitorSerial;
  if (ModeloLeitorSerial == QStringLiteral("Symbol LS7708") &&
      !GanchosDoCaixa().AbrirPortaLeitorSerial(ModeloLeitorSerial, ajustesLeitor)) {
    m_recusada = true;
    m_destruido = true;
    FormCloseErro();
    return;
  }
  // 6. The sale data module: the register's own, named after it (a counter
  // window open beside it keeps its own).
  try {
    // m_caixaDb owns the module and CaixaDb is a plain pointer to it, which another window may
    // redirect. The two callbacks are set before CaixaAtende opens the item table: one lays out
    // and refills the grid when the items are opened, the other gives the payment button back when
    // an item is cancelled.
    m_caixaDb = std::make_unique<TCaixaDb>(p, m_sistema);
    CaixaDb = m_caixaDb.get();
    CaixaDb->AoAbrirItens = [this] { MontaTela(); };
    CaixaDb->AoCancelarItem = [this] { BtCxPagar->setEnabled(true); };
    ligarItens();
  } catch (...) {
  }
  // 7.
  DescontoEspecialCaixa->setText(QStringLiteral("&Desconto"));
  RelogioTimer();
  BtNumeroSerie->show();
  // 8. Pictures, hints and the grid button by module.
  FigurasDosBotoes();
  BtDav->setToolTip(QStringLiteral("Capturar orçamento"));
  BtPreVenda->setToolTip(QStringLiteral("Capturar balcão"));
  const bool paf = p.VersaoEspecial.Text == QLatin1String("PAF");
  m_acaoGrade = nullptr;
  if (s == QStringLiteral("Frente de Caixa")) {
    BtDav->setText(paf ? QStringLiteral("DAV") : QStringLiteral("Orçamento"));
    BtPreVenda->setText(paf ? QStringLiteral("Pré-venda") : QStringLiteral("Balcão"));
    m_acaoGrade = [this] { BtGradeClick(); };
  } else if (s == QStringLiteral("Mirel")) {
    BtNumeroSerie->hide();
    m_acaoGrade = [] {
      if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TRelImportFarmacia"), {});
    };
  } else if (s == QStringLiteral("Ótica")) {
    m_acaoGrade = [] {
      if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TCadOtica.Editar"), {});
    };
  }
  // 9. On a screen up to 1024 pixels wide the buttons take their pictures' size.
  AjustarBotoes(larguraDaTela());
  ResetaBotao();
  // 10. Outside the PAF edition the unit discount and the item price may be
  // typed (the change rules of the item decide).
  if (p.VersaoEspecial.Text.isEmpty()) {
    DbDescontoUnitario->setStyleSheet(kBranco);
    // The rule receives the typed text of the price and passes it to LiberaAlteracao, which
    // decides. It captures no window and tests CaixaDb again when it runs, since that may be long
    // after this opening.
    if (CaixaDb)
      CaixaDb->ItBalcao.RegraTexto[QStringLiteral("precovenda")] = [](const QString& texto) {
        if (CaixaDb) CaixaDb->LiberaAlteracao(QStringLiteral("precovenda"), texto);
      };
  }
  // 11. Pictures of the program folder: the two logos, the partner's 15
  // pixels right of the maker's, and the glyphs of buttons and pictures.
  for (QLabel* l : {LogomarcaTalcor, LogomarcaParceiro}) {
    const QPixmap f = FiguraBmp(l->objectName() + QStringLiteral(".bmp"));
    // The label takes the exact size of its picture, so the distance between the logos is the
    // layout's 15 pixels and nothing more. A missing file leaves the label without a picture and
    // without a fixed size.
    if (!f.isNull()) {
      l->setPixmap(f);
      l->setFixedSize(f.size());
    }
  }
  // Accepts a null button and a missing file. Both happen: SigaCodigoFabrica comes from a
  // findChild that may find nothing, and the program folder need not hold each bitmap.
  const auto glifo = [](QAbstractButton* b, const char* arquivo) {
    const QPixmap figura = FiguraBmp(QString::fromLatin1(arquivo));
    if (!b || figura.isNull()) return;
    b->setIcon(QIcon(figura));
    // A captioned button shows its glyph beside the caption.
    if (auto* t = qobject_cast<QToolButton*>(b); t && t->toolButtonStyle() == Qt::ToolButtonTextOnly)
      t->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  };
  glifo(BtCapturarPrePedido, "captura.bmp");
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
           ExecutarPagamentoNormal, SigaPreviaCaixa, TrocoOk,
           PnCodigoFabrica->findChild<QAbstractButton*>(QStringLiteral("SigaCodigoFabrica"))})
    glifo(b, "siga.bmp");
  glifo(SaidaForma, "saida.bmp");
  glifo(ImForma, "f3dbedit.bmp");
  glifo(DescontoEspecialCaixa, "desconto.bmp");
  const std::pair<QLabel*, const char*> figuras[] = {{ImRelogio, "relogio22.bmp"}, {ImCalendario, "data22.bmp"},
                                                     {ImUsuario, "usuario.bmp"},   {ImagemCliente, "cliente.bmp"},
                                                     {ImagemVendedor, "vendedor.bmp"}, {Maquina, "maquina.bmp"}};
  for (const auto& [l, arquivo] : figuras) l->setPixmap(FiguraBmp(QString::fromLatin1(arquivo)));
  // Alt+F4 is blocked only where a card system is set up; FormDestroy lifts the block again.
  if (!TipoTef.trimmed().isEmpty()) InstalarAppOnMessage2();
  Colorir();
  CaixaAtende();
}

// Second half of the opening, called when the widgets and the data module exist. It settles an
// interrupted closing, decides whether the sale on disk stays, fills m_config and shows the window
// as its last act. Refusals add up in m_recusada and are answered together at the end. A database
// error not caught here goes up to Abrir, which closes the register.
void TBalcao::CaixaAtende() {
  TFormProceda& p = hub();
  TCaixaDb& db = *CaixaDb;
  const bool fiscal = comImpressoraFiscalBalcao();
  // The closing paths write N in this text, so S marks a run that ended without reaching them. In
  // that case the items found on disk are kept for the cashier to go on with.
  bool anormal = p.DesligadoAnormal.Text == QLatin1String("S");
  // A refusal on the way also restores the cursor, inside FecharArquivos. Qt ignores a restore
  // when no override is set, so the later one does no harm.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // 12.
  NomeUsuario->setText(p.ApelidoUsuario.Text);
  // 13. The header always has its one row.
  db.CfBalcao.Abrir(QStringLiteral("select * from cfbalcao"));
  // A blank row is inserted and the table read again, because later steps change this row and
  // never add one: gravarVendedorCliente, for one, does nothing when the header is empty.
  if (db.CfBalcao.Vazio()) {
    db.CfBalcao.Inserir();
    db.CfBalcao.Gravar();
    db.CfBalcao.Abrir(QStringLiteral("select * from cfbalcao"));
  }
  // 14. Payment forms 2 to 4.
  const QString condicao =
      QStringLiteral(" Descricao<>'DINHEIRO' and Descricao<>'TROCA' and Descricao not like 'SANGRIA%'");
  // Cash is left out of these combos because payment 1 is already the cash line. The same
  // condition and the same list serve all three.
  for (int i = 2; i <= 4; ++i)
    p.PreencheCombo(Forma[i], p.ConexaoFormas(), QStringLiteral("formapag"),
                    QStringLiteral("Descricao"), condicao, true);
  // 15. Pictures to show: existence queries only, never the pictures.
  const bool g = existe(QStringLiteral("select 1 from grupo where jpeg<>'' and jpeg is not null limit 1"));
  const bool sg = existe(QStringLiteral("select 1 from subgrupo where jpeg<>'' and jpeg is not null limit 1"));
  const bool e = existe(QStringLiteral("select 1 from estoque where LocalFotoProduto<>'' and LocalFotoProduto is not null limit 1"));
  // 16. Terminal options (read once for the whole opening).
  const bool grupoCaixa = GrupoDaTela(m_sistema) == GrupoTela::Caixa;
  m_config.Terminal = LerOpcoesTerminalCaixa(p, grupoCaixa);
  const TOpcoesTerminalCaixa& t = m_config.Terminal;
  // Pictures count as in use when a group, a subgroup or a product has one, or when the terminal
  // option asks for them. FormShow reads this flag to decide whether to look for the current
  // item's picture.
  m_flagFiguras = g || t.mostrefotoproduto || sg || e;
  QtdeMultiplicar = 1;
  // A closing cut off and a coupon left open are settled against the
  // printer: a sale whose coupon closed is recorded now and the register
  // starts empty after it; a coupon not paid is cancelled and its items
  // stay for the cashier, to go on the next coupon.
  const TAcertoPendente acerto = AcertarFechamentoPendente(true);
  // Once the interrupted sale has been recorded, the end counts as a normal one. Otherwise its
  // items would stay on the screen and could be sold a second time.
  if (acerto == TAcertoPendente::Gravada) anormal = false;
  // 17. After a normal end the register starts empty. Documents of other
  // stations this terminal held when it last ended go back to the others.
  LiberarCapturas(true);
  if (!anormal) LimparDados();
  // The record of the pending closing is cleared after the items. Should the program stop between
  // the two, the next opening still finds the closing to settle, and not loose items that look
  // like a new sale.
  if (acerto == TAcertoPendente::Gravada) LimparFechamentoPendente();
  // 18. Serial numbers in use.
  ExisteSerie = existe(QStringLiteral("select 1 from serie limit 1"));
  // ExisteSerie is used once more when the register closes: it decides whether FecharArquivos
  // looks for serial numbers to put back.
  BtNumeroSerie->setVisible(ExisteSerie && m_sistema != QStringLiteral("Mirel"));
  // 19. Network options.
  m_config.Rede = LerOpcoesRedeCaixa(p);
  // 20. The terminal's settings row.
  m_config.Ajustes = LerAjustesTerminalCaixa(p);
  const TAjustesTerminalCaixa& a = m_config.Ajustes;
  PnPeso->setVisible(!a.Balanca.trimmed().isEmpty());
  TempoBalanca.setInterval(3000);
  // Weighing on a timer runs only when the terminal has a code set for it; otherwise the three
  // seconds interval stays unused.
  if (!a.CodigoPesagemAutomatico.trimmed().isEmpty()) TempoBalanca.start();
  // The order of the items is known from here on. LimparDados, when it ran above, opened the item
  // table without it, so step 37 has to open the table again.
  m_ordemItens = ClausulaOrdemItens(a.OrdemProdutos);
  ModeloLeitorSerial = a.LeitorSerial;
  if (!ConfigurarComPort1()) recusar(QString(), QString());
  // 21. Price tiers.
  CbTipoPreco->clear();
  // The position in this list is the meaning of the index: TipoPrecoDoCaixa answers with one and
  // TipoPrecoCaixa carries it as text. An entry added in the middle would shift the tiers after
  // it.
  CbTipoPreco->addItems({QStringLiteral("Todos"), NomePrecoVenda, NomePrecoPromocao, NomePrecoRevenda,
                         NomePrecoPromocaoRevenda});
  const EscolhaTipoPreco tipo = TipoPrecoDoCaixa(a.TipoPrecoAplicar);
  CbTipoPreco->setCurrentIndex(tipo.Indice);
  CbTipoPreco->setEnabled(tipo.Habilitado);
  TipoPrecoCaixa = QString::number(CbTipoPreco->currentIndex());
  // 22.
  NumCaixa->setText(p.NumeroCaixa.Text);
  // 23.
  p.LastBuy.Text = a.UltimaVenda;
  // 24.
  NomeVendedor->setText(QLatin1Char(' ') + db.CfBalcao.Texto(QStringLiteral("vendedor")));
  NomeCliente->setText(QLatin1Char(' ') + db.CfBalcao.Texto(QStringLiteral("cliente")));
  // 25. The product query's price columns are named after the first two tiers.
  db.RotuloPrecoVenda = NomePrecoVenda;
  db.RotuloPrecoPromocao = NomePrecoPromocao;
  // 26. A company configured on a single-company installation is erased.
  ApagarEmpresaSemTabela(p);
  // 27. The item panel's dimension fields.
  for (QLineEdit* c : {DbProduto, DbAltura, DbLargura, DbEspessura, DbQtde}) {
    // Without the cubic metre option the fields show their values but cannot be typed in, and
    // silver says so. The event filter relies on the same pairing: it looks at the read-only state
    // to choose the colour on entering and leaving.
    c->setReadOnly(!t.UsarMetroCubico);
    c->setStyleSheet(t.UsarMetroCubico ? kBranco : kSilver);
  }
  // 28.
  PnFormaObs->setVisible(t.escreveobs || t.Delivery);
  if (t.Delivery) LbObservacao->setText(QStringLiteral("Referência:"));
  DbgVenda->setColumnHidden(kColunaEmpresa, !m_config.Rede.caixavendaexibirempresa);
  BtCapturarPrePedido->setVisible(t.CapturarPrePedidoVisivel);
  BtDav->setVisible(!t.capturarorcamento);
  // 29.
  setCursor(t.MouseVisivel ? Qt::ArrowCursor : Qt::BlankCursor);
  BtCalculadora->setVisible(t.CalculadoraVisivel);
  BtCalculo->setVisible(t.CalculadoraVisivel);
  // 30. Quote emission.
  if (t.CaixaEmitirOrcamento && !fiscal && p.VersaoEspecial.Text != QLatin1String("PAF")) {
    // The service order button is shown inside this branch alone, so a terminal that may not emit
    // quotes does not offer it, whatever its own option says.
    BtCapturarOrdemServico->setVisible(t.CapturarOrdemServicoVisivel);
    BtEmitirOrcamento->show();
    BtEmitirOrcamento->setEnabled(true);
  } else {
    BtEmitirOrcamento->hide();
    BtEmitirOrcamento->setEnabled(false);
  }
  // 31.
  if (grupoCaixa) {
    DescontoEspecialCaixa->setEnabled(t.CaixaAlternaPreco && !fiscal);
    // LimparDados may have filled the labels above while these two were still unset. That is why
    // step 35 looks at the labels again and puts the defaults in where they are blank. For modules
    // outside the register group the two stay as they were.
    m_clientePadrao = a.CaixaCliente;
    m_vendedorPadrao = a.CaixaVendedor;
    m_notaSimples = !a.CaixaPapel.trimmed().isEmpty();
  }
  // 32.
  PnFigura->setVisible(t.FiguraRandomica || t.mostrefotoproduto);
  // 33. The scale.
  GanchosDoCaixa().InicializaBalanca();
  // 34. The Daruma models take the fiscal port in the layer's port text.
  if (MembroDaLista(ImpressoraFiscal, ListasEcf::Daruma))
    ParametroPortaFiscal = QStringLiteral("COM") + a.PortaFiscal + QStringLiteral(":9600,n,8,1");
  // 35. The default customer and seller of a new sale. A sale taken up
  // after an abnormal end keeps the customer and seller it had; where it had
  // none the defaults are put back too, or its first code would stop to ask.
  if (NomeCliente->text().trimmed().isEmpty()) NomeCliente->setText(QLatin1Char(' ') + m_clientePadrao);
  // A terminal may use the operator as seller; then the nickname of the user goes in, and
  // otherwise the default seller of the settings.
  if (NomeVendedor->text().trimmed().isEmpty())
    NomeVendedor->setText(QLatin1Char(' ') + (t.CaixaOperadorVendedor ? p.ApelidoUsuario.Text : m_vendedorPadrao));
  // The header takes the names from the labels, so both agree from the first item on, whether they
  // came from an earlier sale or from the defaults.
  gravarVendedorCliente(NomeVendedor->text().trimmed(), NomeCliente->text().trimmed());
  // 36.
  m_formasComDias.clear();
  try {
    TConsulta q(&p.ConexaoFormas());
    q.SetSQL(QStringLiteral("select Descricao from formapag where dias>0 and (Administracao=0 or Administracao is null)"));
    q.Open();
    // The parentheses keep the names apart in one string: the forms Cheque and Carteira give
    // (Cheque)(Carteira). A failed query leaves the string with what was read so far.
    for (; !q.Eof(); q.Next()) m_formasComDias += QLatin1Char('(') + q.Fields(0).AsString() + QLatin1Char(')');
  } catch (const ErroBanco& erro) {
    p.RegistraLog(QStringLiteral("localizar free"), erro.Mensagem);
  }
  if (t.integrarcupomtxt)
    TimerCupom.start();
  else
    TimerCupom.stop();
  // 37. The item table and the instalment days.
  db.AbrirItens(m_ordemItens);
  const QString parcelas[] = {Parcela1, Parcela2, Parcela3, Parcela4, Parcela5, Parcela6};
  if (!db.CfBalcao.Vazio()) {
    // The instalment texts start at 0 and the header fields at 1, so Parcela1 goes to p1 and
    // Parcela6 to p6. They are written at each opening, which also refreshes the row of a sale
    // that was kept.
    for (int i = 0; i < 6; ++i)
      db.CfBalcao.DefinirValor(QStringLiteral("p%1").arg(i + 1), RotinasNumero::TextoParaInteiro(parcelas[i]));
    try {
      db.CfBalcao.Gravar();
    } catch (const ErroBanco& erro) {
      p.RegistraLog(QStringLiteral("Executa Sql Local"), erro.Mensagem);
    }
  }
  // A sale kept from an interrupted run is on the screen: the line shows its
  // last item, not a free register.
  if (db.ItBalcao.Vazio()) {
    PnProduto->setText(kCaixaLivre);
  } else {
    // The record moves to the last item, the one the cashier entered most recently, and the line
    // is composed from its fields.
    db.ItBalcao.Ultimo();
    PnProduto->setText(LinhaDoItem(db.ItBalcao.Texto(QStringLiteral("detalhada")),
                                   db.ItBalcao.Texto(QStringLiteral("descricao")), db.ItBalcao.Numero(QStringLiteral("qtde")),
                                   db.ItBalcao.Numero(QStringLiteral("total")), false, QString(),
                                   TFormProceda::DecimaisConfigurados()));
  }
  // 38. The fiscal printer ready for a coupon.
  if (p.VersaoEspecial.Text == QLatin1String("PAF")) BtPaf->show();
  if (fiscal && GrImpFiscal && !GrImpFiscal->VerificaImpressoraFiscal()) {
    // Unless PafVendaPad is N, the cashier may choose to sell on another document, and the other
    // module is opened for that. The register is refused in both cases, as its own sales need the
    // printer that did not answer.
    if (p.ValorSqlSeguro(QStringLiteral("select PafVendaPad from configgrl limit 0,1"), &p.VarnelLocal) !=
        QLatin1String("N")) {
      const QString r = MostrarMensagem(
          apelido() + QStringLiteral(", Detectado que o ECF esta sem condicoes de imprimir ") +
              QStringLiteral("documento fiscal por motivo de falta de comunicacao com o sistema. Click em (Sim) se "
                             "desejar ") +
              QStringLiteral("registrar suas vendas com outro documento fiscal ou click em (Nao) e verifique os cabos "
                             "de ") +
              QStringLiteral("comunicacao do ECF !!!"),
          QStringLiteral("Responda-me"), QStringLiteral("?"));
      if (r == QLatin1String("SIM")) {
        p.SistemaStatus.Text = QStringLiteral("PAD");
        if (Vizinhos().ChamarModulo)
          Vizinhos().ChamarModulo(QStringLiteral("TEstoqueSaida.ShowModal"), {QStringLiteral("PnRecibo=oculto")});
      }
    }
    recusar(QString(), QString());
  }
  // 39. Companies.
  try {
    TConsulta q(&p.VarnelRede);
    q.SetSQL(QStringLiteral("select descricao from empresa"));
    q.Open();
    // An empty table means a single-company installation, and nothing is asked. With at least one
    // company the configured name must be filled in and must be found among them, since the sales
    // are recorded under it.
    if (!q.Eof()) {
      if (p.EmpresaPadrao.Text.isEmpty()) {
        recusar(apelido() + QStringLiteral(", Você está utilizando o Caixa multi empresa porém não definiu na "
                                           "configuração qual o nome da empresa para assumir nas Vendas. ") +
                    QStringLiteral(" Entre na Configuração e Defina para solucionar o problema."),
                QStringLiteral("Configuração Incompleta"));
      } else if (!q.Locate(QStringLiteral("descricao"), p.EmpresaPadrao.Text, false)) {
        recusar(apelido() + QStringLiteral(", Você está utilizando o Caixa Multi Empresa porém ") +
                    QStringLiteral("a Empresa [") + p.EmpresaPadrao.Text +
                    QStringLiteral("] Definida no Arquivo de Configuração não foi Encontrada na Tabela de Empresas. ") +
                    QStringLiteral("Entre na Configuração para solucionar o problema."),
                QStringLiteral("Configuração Incompleta"));
      }
    }
  } catch (const ErroBanco& erro) {
    p.RegistraLog(QStringLiteral("localizar free"), erro.Mensagem);
  }
  // 40. A Z reduction of an earlier day.
  if (fiscal && GrImpFiscal) {
    GrImpFiscal->InicializaPorta(QStringLiteral("aberturainicial"));
    // The pending reduction must be issued before the register may sell: a yes issues it and then
    // prints the pre-sales that were waiting, any other answer refuses the opening.
    if (GrImpFiscal->ReducaoZPendente()) {
      const QString r = MostrarMensagem(apelido() + QStringLiteral(", Existe uma redução Z pendente, deseja emitir agora?"),
                                        QStringLiteral("Responda-me"), QStringLiteral("?"));
      if (r == QLatin1String("SIM")) {
        GrImpFiscal->LeituraZClick();
        GrImpFiscal->ImprimirPreVendaPendente();
      } else {
        recusar(apelido() + QStringLiteral(", não é possível utilizar o sistema com redução Z pendente !!!"),
                QStringLiteral("Atenção"), QStringLiteral("ERRO"));
      }
    }
  }
  QApplication::restoreOverrideCursor();
  // The refusals of the steps above meet here. The window has not been shown yet, so the cashier
  // sees the messages but never a half-opened register.
  if (m_recusada) {
    FormCloseErro();
    return;
  }
  // 41.
  m_config.Direitos = LerDireitosCaixa(p);
  // The grid is filled before the total is worked out, so the line sums that SomasDaGrade offers
  // already exist. Calling show comes last because it leads through showEvent to FormShow, which
  // expects the data to be open.
  MontaTela();
  SomaTotal();
  show();
}

void TBalcao::gravarVendedorCliente(const QString& vendedor, const QString& cliente) {
  TRegistroEditavel& cf = CaixaDb->CfBalcao;
  // Nothing is stored when the header has no row. A failed save is logged and not told: the names
  // stay on the labels and the sale goes on.
  if (cf.Vazio()) return;
  cf.DefinirValor(QStringLiteral("vendedor"), vendedor);
  cf.DefinirValor(QStringLiteral("cliente"), cliente);
  try {
    cf.Gravar();
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Executa Sql Local"), e.Mensagem);
  }
}

// ---------------------------------------------------------------------------
// Showing

void TBalcao::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  FormShow();
}

// Does what depends on the window being shown: widths by the screen, the clock, the picture and
// the focus. It runs at each show event and not just the first, so its steps have to bear
// repetition.
void TBalcao::FormShow() {
  TFormProceda& p = hub();
  // 1.
  PnCarga->setVisible(p.ReplicacaoLigada);
  RelogioTimer();
  // 2. The right-hand blocks by the width of the screen.
  AjustarLarguraTela(larguraDaTela());
  // 3.
  Relogio.start();
  // The window that was active before the register is remembered once. The null test keeps a later
  // show from replacing it, and FormDestroy hands the message panel back to this one.
  if (QWidget* ativa = QApplication::activeWindow(); ativa && ativa != this && !m_quemAbriu) m_quemAbriu = ativa;
  RecolherPainelMensageiro();
  m_flagTipoPreco = false;
  try {
    TConsulta q(CaixaDb ? CaixaDb->FormaPag.Connection : &p.ConexaoFormas());
    q.SetSQL(QStringLiteral("select descricao from formapag where Avista='S' or Avista='N' or Promocao='N' or "
                            "Revenda='N' or PromocaoRevenda='N' limit 1"));
    q.Open();
    // The flag says that some payment form is tied to cash or term sales or is barred from a price
    // tier. It was set to false before the query, so a failure leaves it as if no form had such a
    // rule.
    m_flagTipoPreco = !q.Eof();
  } catch (const ErroBanco&) {
  }
  // 4. The sale screen with the default picture (the current item's with
  // pictures in use).
  PnVenda->show();
  NumeroCapturado.clear();
  MostraRarurevi();
  if (m_flagFiguras) MostraFigura();
  ImLogo->hide();
  ImFigura->show();
  setWindowState(windowState() | Qt::WindowMaximized);
  TFormProceda::FocaControle(DEntrada);
}

void TBalcao::FormActivate() {
  GanchosDoCaixa().SaldoInicial(this);
}

void TBalcao::changeEvent(QEvent* evento) {
  QWidget::changeEvent(evento);
  if (evento->type() == QEvent::ActivationChange && isActiveWindow()) {
    // The window the cashier works in is the one the sale routines serve.
    if (m_caixaDb) CaixaDb = m_caixaDb.get();
    // This comes after CaixaDb has been pointed at this window, so the opening balance step finds
    // the register's own module and not that of the counter window.
    FormActivate();
  }
}

// ---------------------------------------------------------------------------
// Clearing the sale

void TBalcao::DescartarItensDaVenda() {
  // Leaves the table closed and empty. The caller opens it again, as LimparDados does with
  // AbrirItens in its last step; until then the record has no rows to show or to save. The record
  // is closed before the drop because it works on that very table.
  TCaixaDb& db = *CaixaDb;
  // The item table is dropped and created again, never emptied row by row.
  db.ItBalcao.Fechar();
  // What the last sale's items read once is read again for the next.
  db.EsquecerLidoDaVenda();
  ExecutaSqlLocal(QStringLiteral("drop table if exists itbalcao"));
  ComEsquema([](TGenericoDb& esquema) { esquema.CriaLocItBalcao(); });
}

// Brings labels, shared texts and both local tables back to an empty sale. The order matters
// around the customer: step 6 blanks the name in the header by SQL, so the default customer is
// stored after it; done the other way round, the new sale would start with no customer in the
// table while the label showed one.
void TBalcao::LimparDados() {
  TFormProceda& p = hub();
  TCaixaDb& db = *CaixaDb;
  // 1. The documents the sale brought in are free again.
  LiberarCapturas();
  NumeroDavCupom.clear();
  p.Relogio.start();
  p.CupomFiscal.Text.clear();
  // 2.
  PnSaldo->hide();
  PnSaldo->setText(QStringLiteral("Saldo = 0,00"));
  BtCapturarOrdemServico->setToolTip(QStringLiteral("Capturar Ordem de Serviço"));
  for (QLineEdit* c : {DescontoConcedido, DbDesconto, DescontoPercentual}) c->setEnabled(true);
  PnNumeroVenda->clear();
  PnNumeroVenda->hide();
  // These texts belong to the shared main form and outlive the sale. Left filled, the credit limit
  // and payment form of the last customer would be applied to the next.
  for (TEditTexto* t : {&p.ClienteVendedor, &p.ClienteFormaPagamento, &p.LimiteCredito, &p.Filtro, &p.LimiteDisponivel})
    t->Text.clear();
  ImFigura->show();
  ImLogo->hide();
  for (int i = 1; i <= 10; ++i) {
    P[i]->clear();
    P[i]->hide();
  }
  // 3. The header row back to an empty sale.
  if (!db.CfBalcao.Ativo()) db.CfBalcao.Abrir(QStringLiteral("select * from cfbalcao"));
  if (!db.CfBalcao.Vazio()) LimparCabecalhoVenda(p, db.CfBalcao);
  // 4.
  DescartarItensDaVenda();
  // 5.
  TotalDisplay->setText(QStringLiteral("0,00"));
  // 6.
  ExecutaSqlLocal(QStringLiteral("update cfbalcao set cpf='',desconto=0,cliente=''"));
  // 7.
  PnProduto->setText(kCaixaLivre);
  // 8.
  Forma[2]->setCurrentIndex(-1);
  NomeCliente->setText(QLatin1Char(' ') + m_clientePadrao);
  NomeVendedor->setText(QLatin1Char(' ') + (m_config.Terminal.CaixaOperadorVendedor ? p.ApelidoUsuario.Text
                                                                                    : m_vendedorPadrao));
  // 9.
  db.CfBalcao.Abrir(QStringLiteral("select * from cfbalcao"));
  // The header was read again just above because step 6 changed the row by direct SQL. Saving
  // through the older record could bring back values the update had cleared.
  gravarVendedorCliente(NomeVendedor->text().trimmed(), NomeCliente->text().trimmed());
  // 10. The ICMS rate of a default customer with a company tax number and
  // a state registration.
  IcmsCliente = IcmsDoClientePadrao(p, m_clientePadrao);
  // 11.
  db.AbrirItens(m_ordemItens);
  preencherGrade();
}

// ---------------------------------------------------------------------------
// Screen colours, grid and totals

void TBalcao::Colorir() {
  // Without Variaveis a dark grey with white letters stands in. MontaTela uses the same pair, so
  // the labels coloured here match the panels coloured there.
  const QColor cor = Variaveis ? Variaveis->CorSolida.Color : QColor(0x57, 0x57, 0x57);
  const QColor letra = Variaveis ? Variaveis->CorSolida.FontColor : QColor(Qt::white);
  const QString folha = QStringLiteral("background-color: %1; color: %2;").arg(cor.name(), letra.name());
  for (QLabel* l : {DataNow, HoraNow, NumCaixa, LbTotal, LbUsar}) l->setStyleSheet(folha);
  const QString moeda = hub().Moeda.Text;
  LbTotal->setText(QStringLiteral("Total ") + moeda);
  LbUsar->setText(QStringLiteral("&Usar ") + moeda);
}

// Colours, measures and fills the grid for a newly opened item table. The refill is a complete
// one, because the lines on the screen may come from the table that was there before. The focus
// ends in the entry field, ready for a code.
void TBalcao::MontaTela() {
  // Pending layout work is carried out now, since the column widths below are taken from the real
  // width of the grid.
  if (layout()) layout()->activate();
  const QColor cor = Variaveis ? Variaveis->CorSolida.Color : QColor(0x57, 0x57, 0x57);
  const QColor letra = Variaveis ? Variaveis->CorSolida.FontColor : QColor(Qt::white);
  const QString folha = QStringLiteral("background-color: %1; color: %2;").arg(cor.name(), letra.name());
  // The selector by name keeps the colours on the panel itself. A bare declaration would pass to
  // the widgets inside it, and the grid would take the panel's background.
  PnProdutos->setStyleSheet(QStringLiteral("#PnProdutos {") + folha + QLatin1Char('}'));
  ImTotal->setStyleSheet(QStringLiteral("#ImTotal {") + folha + QLatin1Char('}'));
  for (QLabel* l : {LbTotal, TotalDisplay, PnSaldo}) l->setStyleSheet(folha);
  ajustarColunasGrade();
  // Packs the colour with blue in the highest of the three bytes and red in the lowest: red 255,
  // green 0, blue 0 gives 255, and the same amount of blue gives 0xFF0000.
  auto bgr = [](const QColor& c) { return (c.blue() << 16) | (c.green() << 8) | c.red(); };
  DestacarTituloGrade(DbgVenda, bgr(cor), bgr(letra), -1);
  preencherGrade(true);
  TFormProceda::FocaControle(DEntrada);
}

// Brings the grid in step with the item rows and touches as few lines as it can. m_geracaoGrade
// tells which state of the table the grid shows, and m_somasLinhas holds one share of the totals
// per grid line, in the same order. Both must change together with the grid, or SomasDaGrade would
// answer with the wrong sums. `inteira` asks for all the lines to be filled again, as after a
// change of colours or font.
void TBalcao::preencherGrade(bool inteira) {
  if (!CaixaDb) return;
  TRegistroEditavel& it = CaixaDb->ItBalcao;
  // Taken before the refresh, as they decide at the end whether the grid grew and which line the
  // cashier was on.
  const int linhasAntes = DbgVenda->rowCount(), linhaAntes = DbgVenda->currentRow();
  if (!it.Ativo()) {
    // A closed table leaves an empty grid, and generation 0 says that nothing is shown. The
    // shortcut below tests for it, so the next opening fills the lines for certain.
    DbgVenda->setRowCount(0);
    m_geracaoGrade = 0;
    m_somasLinhas.clear();
    return;
  }
  TConsulta& q = it.Consulta;
  // The grid shows these rows already (the post's own step brought it up):
  // no line is touched again.
  const bool mostradas = !inteira && m_geracaoGrade != 0 && m_geracaoGrade == it.Geracao() &&
                         linhasAntes == q.RecordCount() && m_somasLinhas.size() == size_t(linhasAntes);
  // The shortcut needs three things to agree: the generation, the number of lines against the rows
  // of the query, and one share for each line. If one of them fails the lines are gone through,
  // which is slower but cannot leave an old value standing.
  if (!mostradas) {
    // The columns, found once for the lines filled.
    const auto coluna = [&q](const char* nome) { return colunaDasLinhas(q, nome); };
    int indices[std::size(kColunas)];
    for (size_t c = 0; c < std::size(kColunas); ++c) indices[c] = coluna(kColunas[c].Campo);
    const int cImprimiu = coluna("imprimiu"), cTipoProduto = coluna("tipoproduto"), cTipo = coluna("tipo"),
              cEmpresa = coluna("empresa"), cRecno = coluna("recno");
    const TColunasSomas somas(q);
    const auto texto = [&q](int c) { return c < 0 ? QString() : q.Fields(c).AsString(); };
    const QFont fonte = DbgVenda->font();
    // The grid line of the query's current row, and its share of the sums.
    const auto preencherLinha = [&](int linha) {
      // Cells the line lacks are made whole before they enter the grid.
      QList<QTableWidgetItem*> itens;
      for (int c = 0; c < int(std::size(kColunas)); ++c) {
        QString valor;
        // A field the query lacks has index -1, and its cell stays empty instead of failing.
        if (indices[c] >= 0) {
          const TCampo campo = q.Fields(indices[c]);
          // Numeric fields are shown with two decimals, in the Brazilian form. Column 0 is left
          // out because it is the item's number: it should read 3 and not 3,00.
          valor = campo.Info() && campo.Info()->Numerico && c != 0 ? dinheiro(campo.AsFloat()) : campo.AsString();
        }
        QTableWidgetItem* item = DbgVenda->item(linha, c);
        if (item)
          item->setText(valor);
        else
          item = new QTableWidgetItem(valor);
        itens << item;
      }
      // The style goes on before new cells enter the grid, since a change to a cell already in the
      // table makes it announce and repaint that cell. The loop below then inserts the new ones,
      // which the grid owns from there on, and skips those it already had.
      estiloDaLinha(itens, fonte, texto(cImprimiu), texto(cTipoProduto), texto(cTipo), texto(cEmpresa),
                    texto(cRecno).toLongLong());
      for (int c = 0; c < itens.size(); ++c)
        if (DbgVenda->item(linha, c) != itens[c]) DbgVenda->setItem(linha, c, itens[c]);
      // A line beyond the vector is not stored here. The size test after the refresh notices the
      // difference and has all the lines filled again.
      if (linha >= 0 && size_t(linha) < m_somasLinhas.size())
        m_somasLinhas[size_t(linha)] = somas.Parte(q);
    };
    // Each line's share follows its line.
    const auto linhas = [this](int linha, int passo) { SeguirLinhasDaGrade(m_somasLinhas, linha, passo); };
    // The first call updates what changed since m_geracaoGrade, unless a complete fill was asked
    // for. `linhas` moves the shares along when lines come or go, so that a share is not read for
    // its neighbour.
    AtualizarGradeItens(DbgVenda, it, m_geracaoGrade, !inteira, preencherLinha, linhas);
    // Shares that lost step with the grid: every line again.
    if (m_somasLinhas.size() != size_t(DbgVenda->rowCount()))
      AtualizarGradeItens(DbgVenda, it, m_geracaoGrade, false, preencherLinha, linhas);
  }
  // Filling the lines moves the query's position. It goes back to the first row on both paths, so
  // what a caller finds does not depend on how much was refreshed.
  q.First();
  // The grid has no vertical bar: a new item comes into view, otherwise the
  // row the cashier was on stays in view.
  if (DbgVenda->rowCount() > linhasAntes || linhaAntes < 0 || linhaAntes >= DbgVenda->rowCount()) {
    // While a captured document's lines go in, the grid follows them down
    // once a turn of the screen, not once a line (each scroll moves the
    // whole grid's picture).
    if (!CaixaDb->CapturandoDocumento) {
      DbgVenda->scrollToBottom();
    } else if (!m_rolagemPendente) {
      // The flag lets one scroll wait at a time: a document of 200 lines does not queue 200 of
      // them. The timer is tied to this window, so it does not fire after the window is gone, and
      // its delay of zero means as soon as the event loop is reached again.
      m_rolagemPendente = true;
      QTimer::singleShot(0, this, [this] {
        m_rolagemPendente = false;
        DbgVenda->scrollToBottom();
      });
    }
  } else
    DbgVenda->scrollToItem(DbgVenda->item(linhaAntes, 0));
}

// Holds the places of the five columns that count for the totals. They are looked up once per
// refresh, since Parte runs for each line that is filled.
TBalcao::TColunasSomas::TColunasSomas(const TConsulta& q)
    : Imprimiu(colunaDasLinhas(q, "imprimiu")),
      Tipo(colunaDasLinhas(q, "tipo")),
      Total(colunaDasLinhas(q, "total")),
      Desconto(colunaDasLinhas(q, "vldesconto")),
      Qtde(colunaDasLinhas(q, "qtde")) {}

// Reads the share of the row the query is on. A missing column and a null value both become
// nullopt, which keeps them apart from an empty text or a zero when ParteDaLinhaCaixa judges the
// line.
TSomasCaixa TBalcao::TColunasSomas::Parte(const TConsulta& q) const {
  // A column's value when the row has it; none when null or absent.
  const auto texto = [&q](int c) {
    return c < 0 || q.Fields(c).IsNull() ? std::optional<QString>() : std::optional<QString>(q.Fields(c).AsString());
  };
  const auto numero = [&q](int c) {
    return c < 0 || q.Fields(c).IsNull() ? std::optional<double>() : std::optional<double>(q.Fields(c).AsFloat());
  };
  return ParteDaLinhaCaixa(texto(Imprimiu), texto(Tipo), numero(Total), numero(Desconto), numero(Qtde));
}

// Adds the shares kept with the grid lines, which saves reading the item table again. It answers
// false and leaves `somas` untouched when the grid may be out of date: no module, generation 0,
// another generation or a different number of lines. The caller must then get the totals in
// another way.
bool TBalcao::SomasDaGrade(TSomasCaixa& somas) const {
  if (!CaixaDb || m_geracaoGrade == 0 || m_geracaoGrade != CaixaDb->ItBalcao.Geracao() ||
      m_somasLinhas.size() != size_t(CaixaDb->ItBalcao.Quantidade()))
    return false;
  somas = TSomasCaixa{};
  for (const TSomasCaixa& l : m_somasLinhas) {
    somas.Vendido += l.Vendido;
    somas.Desconto += l.Desconto;
    somas.Devolvido += l.Devolvido;
  }
  return true;
}

void TBalcao::ajustarColunasGrade() {
  // Before the first layout the viewport has no useful width yet. A value of 100 pixels or less is
  // taken as that case, and the width of the grid itself is used.
  const int largura = DbgVenda->viewport()->width() > 100 ? DbgVenda->viewport()->width() : DbgVenda->width();
  // At exactly 1024 pixels two points pass from the total to the description. The nine shares add
  // up to 91 in both cases, so the rest of the sum below does not change.
  const bool tela1024 = larguraDaTela() == 1024;
  int usada = 0;
  for (int i = 0; i < 9; ++i) {
    int pc = kColunas[i].Largura;
    if (tela1024 && i == 2) pc = 32;
    if (tela1024 && i == 8) pc = 10;
    DbgVenda->setColumnWidth(i, largura * pc / 100);
    usada += largura * pc / 100;
  }
  if (!DbgVenda->isColumnHidden(kColunaEmpresa)) {
    DbgVenda->setColumnWidth(kColunaEmpresa, largura * 8 / 100);
    usada += largura * 8 / 100;
  }
  // What the shares and the integer division leave over goes to the description. On 800 pixels the
  // nine columns take 728 and the description grows from 240 to 312; with the company column
  // shown, which takes 64, it grows to 248.
  if (largura > usada) DbgVenda->setColumnWidth(2, DbgVenda->columnWidth(2) + largura - usada);
}

QString TBalcao::ColunaDaGrade(int coluna) {
  return coluna >= 0 && coluna < int(std::size(kColunas)) ? QString::fromUtf8(kColunas[coluna].Campo) : QString();
}

// One filter serves the edits, the image buttons, the background and the grid. It reacts to the
// events and does not consume them: the last line passes each one on, so the controls still do
// their own work.
bool TBalcao::eventFilter(QObject* objeto, QEvent* evento) {
  if (auto* e = qobject_cast<QLineEdit*>(objeto)) {
    if (evento->type() == QEvent::FocusIn) {
      // A read-only field stays silver with the focus and without it. The others turn yellow on
      // entry and drop the style on leaving, which also removes a white or other colour set
      // before.
      e->setStyleSheet(e->isReadOnly() ? kSilver : kAmarelo);
      e->selectAll();
      if (e == UE) UEEntrada();
    } else if (evento->type() == QEvent::FocusOut) {
      e->setStyleSheet(e->isReadOnly() ? kSilver : QString());
      if (e == UE) UESaida();
    }
  } else if (auto* b = qobject_cast<QToolButton*>(objeto); b && evento->type() == QEvent::Enter) {
    BotaoMove(b);
  } else if (objeto == PnVenda && evento->type() == QEvent::MouseMove) {
    // The screen's background puts every button back on its picture.
    ResetaBotao();
    // Moving the mouse counts as activity, so the timer starts counting from zero again. BotaoMove
    // does the same for a pointer that stays over the buttons.
    if (FormProceda) ReiniciarTimer(FormProceda->TempoFilme);
  } else if (objeto == DbgVenda && evento->type() == QEvent::FocusOut) {
    DbgVendaSaida();
  } else if (objeto == DbgVenda->viewport() && evento->type() == QEvent::Resize) {
    ajustarColunasGrade();
  }
  return QWidget::eventFilter(objeto, evento);
}

// ---------------------------------------------------------------------------
// Pictures and layout by module and screen

int TBalcao::larguraDaTela() const {
  // Without a screen the answer is 0, and AjustarBotoes treats that as a width it does not know
  // and keeps the large buttons.
  const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
  return tela ? tela->size().width() : 0;
}

void TBalcao::FigurasDosBotoes() {
  const QString& s = m_sistema;
  const bool paf = FormProceda && FormProceda->VersaoEspecial.Text == QLatin1String("PAF");
  // The "Frente de Caixa" and "Mirel" sets; any other module keeps the
  // register's own pictures (the pairs the optical skin replaces).
  const QString conjunto = s == QStringLiteral("Frente de Caixa") ? QStringLiteral("ImCx")
                           : s == QStringLiteral("Mirel")          ? QStringLiteral("ImMr")
                                                                   : QString();
  // The sets bring the active background, which the editions' looks
  // replace; the register's own background is the panel's colour.
  ImFundo->setPixmap(conjunto.isEmpty() || !Vizinhos().Botoes ? QPixmap()
                                                              : Vizinhos().Botoes(QStringLiteral("ImFundoBase")));
  // The pictures are stored as a pair per button, resting and hover. The name is the set's prefix,
  // the object name and a digit: in the Mirel set BtCxPagar asks for ImMrBtCxPagar0 and
  // ImMrBtCxPagar1. The map is emptied first, so no picture of another set remains.
  m_figuras.clear();
  for (QToolButton* b : m_botoes) {
    QString nome = conjunto + b->objectName();
    // In the Frente de Caixa set these two buttons follow the edition and not their object name,
    // as their captions do in FormCreate.
    if (conjunto == QLatin1String("ImCx") && b == BtDav) nome = paf ? QStringLiteral("ImCxDav") : QStringLiteral("ImCxOrcamento");
    if (conjunto == QLatin1String("ImCx") && b == BtPreVenda)
      nome = paf ? QStringLiteral("ImCxPreVenda") : QStringLiteral("ImCxBalcao");
    const auto figura = [&nome](char estado) {
      return Vizinhos().Botoes ? Vizinhos().Botoes(nome + QLatin1Char(estado)) : QPixmap();
    };
    // When Vizinhos offers no pictures both are null, and AjustarBotoes then shows the small
    // buttons as text alone.
    m_figuras.insert(b, {figura('0'), figura('1')});
  }
}

// Chooses between the large captioned buttons and the small ones. The pictures must be in
// m_figuras by then, since the small layout takes their size; FormCreate therefore calls
// FigurasDosBotoes first.
void TBalcao::AjustarBotoes(int larguraTela) {
  const bool pequena = larguraTela > 0 && larguraTela <= 1024;
  for (QToolButton* b : m_botoes) {
    const QPixmap figura = m_figuras.value(b).first;
    // The full caption is kept in a property at the first call, because the small layout
    // overwrites the text and a later call on a wider screen needs it back. For the same reason
    // FormCreate changes the captions of BtDav and BtPreVenda before calling this: a later change
    // would not be noticed.
    if (!b->property("Legenda").isValid()) b->setProperty("Legenda", b->text());
    const QString legenda = b->property("Legenda").toString();
    QFont fonte = b->font();
    if (pequena) {
      // The button is its picture, with its key under it (its first word
      // when it has no key) in a small letter: the whole caption stays in
      // its hint. A row of whole captions does not fit the small screen.
      const QString primeira = legenda.section(QLatin1Char(' '), 0, 0);
      // A key is an F followed by a number: F10 Desconto is cut to F10. Farmácia also starts with
      // F, but what follows is not a number, so it goes the other way and keeps its first eight
      // letters; Calculadora becomes Calculad.
      const bool tecla = primeira.size() >= 2 && primeira.at(0) == QLatin1Char('F') && primeira.mid(1).toInt() > 0;
      b->setText(tecla ? primeira : primeira.left(8));
      b->setToolButtonStyle(figura.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextUnderIcon);
      if (!figura.isNull()) b->setIconSize(figura.size());
      fonte.setPointSize(7);
      b->setMinimumSize(0, 0);
    } else {
      b->setText(legenda);
      b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
      b->setIconSize(QSize(32, 32));
      fonte.setPointSize(QApplication::font().pointSize());
      b->setMinimumSize(72, 48);
    }
    b->setFont(fonte);
    // The caption is added to the hint once, and the test keeps repeated calls from piling it up.
    // Excluir ítem with the caption F4 Excluir becomes Excluir ítem (F4 Excluir), which keeps the
    // whole caption within reach on a small screen.
    if (!b->toolTip().contains(legenda)) b->setToolTip(b->toolTip().isEmpty() ? legenda : b->toolTip() + QStringLiteral(" (") + legenda + QLatin1Char(')'));
  }
}

void TBalcao::AjustarLarguraTela(int larguraTela) {
  const LayoutTelaCaixa l = LayoutPelaLargura(larguraTela);
  const int borda = PnVenda->layout()->contentsMargins().right();
  // The design positions, then the distances of the four blocks from the
  // right edge (the panel's border is part of the distance).
  int direita = 0, grade[2] = {kMargemBloco, kMargemBloco}, total = kMargemBloco, fonte = m_fonteGrade,
      espaco = 0;
  if (l.Ajustar) {
    // The layout of PnVenda already keeps its right margin, so that part is taken off the design
    // distance: 60 with a margin of 12 leaves 48 to add. Where the design asks for less than the
    // margin, the result is held at 0 below.
    direita = l.Produtos - borda;
    grade[1] = l.Grade - l.Produtos;
    // The reduction is the space lost at both sides of the grid together, so the left side gets
    // what the right has not used: a reduction of 30 with 10 at the right leaves 20.
    if (l.ReducaoGrade > 0) grade[0] = l.ReducaoGrade - grade[1];
    total = l.Total - l.ImTotal;
    if (l.FonteGrade > 0) fonte = l.FonteGrade;
    // The stretch factors of a row add up to 100: a panel of 80 percent leaves 20 for the empty
    // space at its left.
    espaco = 100 - l.PercentualProdutos;
  }
  m_colunaDireita->setContentsMargins(0, 0, std::max(0, direita), 0);
  // The total lines up with the item panel above it, both edges.
  for (QHBoxLayout* linha : {m_linhaProdutos, m_linhaTotal}) {
    linha->setStretch(0, espaco);
    linha->setStretch(1, 100 - espaco);
  }
  PnProdutos->layout()->setContentsMargins(grade[0], kMargemBloco, grade[1], kMargemBloco);
  const QMargins m = ImTotal->layout()->contentsMargins();
  ImTotal->layout()->setContentsMargins(m.left(), m.top(), total, m.bottom());
  QFont f = DbgVenda->font();
  if (fonte > 0) f.setPointSize(fonte);
  DbgVenda->setFont(f);
  // The new margins take effect now and not at the next turn of the event loop, so code that
  // measures the grid right after this gets its final width.
  if (layout()) layout()->activate();
}

// Shows the hover picture of the button under the pointer. The others are put back first, so two
// buttons are not lit at once when the pointer goes straight from one to the next without touching
// the background.
void TBalcao::BotaoMove(QToolButton* b) {
  if (FormProceda) ReiniciarTimer(FormProceda->TempoFilme);
  for (QToolButton* o : m_botoes)
    if (o != b && o->property("Tag").toInt() == 1) {
      o->setIcon(QIcon(m_figuras.value(o).first));
      o->setProperty("Tag", 0);
    }
  // This test comes after the others were put back on purpose: a null or unlisted button still
  // clears the last hover picture.
  if (!b || !m_botoes.contains(b) || (b == btFarmaConsulta && b->isHidden())) return;
  if (b->property("Tag").toInt() != 1) {
    b->setIcon(QIcon(m_figuras.value(b).second));
    b->setProperty("Tag", 1);
  }
}

void TBalcao::ResetaBotao() {
  for (QToolButton* b : m_botoes) {
    if (b == btFarmaConsulta && b->isHidden()) continue;
    b->setIcon(QIcon(m_figuras.value(b).first));
    b->setProperty("Tag", 0);
  }
}

// ---------------------------------------------------------------------------
// The unit switch, leaving the item grid and the grid cells of an item

void TBalcao::UEEntrada() {
  if (!CaixaDb || !CaixaDb->ItBalcao.Ativo() || CaixaDb->ItBalcao.Vazio()) return;
  TFormProceda& p = hub();
  TConsulta& estoque = CaixaDb->Estoque;
  // The query belongs to the data module and may hold another connection and text from an earlier
  // use, so both are set again before the parameters. The code comes from the item the record is
  // on, and the company is the default one.
  estoque.Connection = &p.VarnelRede;
  estoque.SetSQL(QStringLiteral("select * from estoque where codigo=:c and empresa=:e limit 0,1"));
  estoque.ParamByName(QStringLiteral("c")) = CaixaDb->ItBalcao.Texto(QStringLiteral("codigo"));
  estoque.ParamByName(QStringLiteral("e")) = p.EmpresaPadrao.Text;
  try {
    estoque.Open();
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
  }
}

void TBalcao::UESaida() {
  if (UE->text() != QLatin1String("U") && UE->text() != QLatin1String("E")) UE->setText(QStringLiteral("U"));
}

void TBalcao::DbgVendaSaida() {
  // With the discount panel open the focus has left the grid to change the chosen item. Going to
  // the last row at that moment would make the panel work on another one.
  if (!PnDesconto->isHidden() || !CaixaDb || !CaixaDb->ItBalcao.Ativo()) return;
  SomaTotal();
  // The record and the grid go to the last item together, so that the marked line and the record
  // the other methods read remain the same one.
  CaixaDb->ItBalcao.Ultimo();
  if (DbgVenda->rowCount() > 0) DbgVenda->setCurrentCell(DbgVenda->rowCount() - 1, DbgVenda->currentColumn());
}

void TBalcao::BtGradeClick() {
  if (!BtGrade->isVisible()) return;
  TFormProceda& p = hub();
  TRegistroEditavel& it = CaixaDb->ItBalcao;
  if (!it.Ativo() || it.Vazio()) {
    MostrarMensagem(apelido() + QStringLiteral(" arquivo vazio !!!"), QStringLiteral("Atenção !!!"),
                    QStringLiteral("ERRO"));
    return;
  }
  // The key joins the terminal number and the item's record number without a separator: terminal 2
  // and record 15 give 215. The rows of grademovimento are found by this same text, so its
  // composition cannot change on one side alone.
  const QString chave = p.NumeroCaixa.Text + QString::number(it.Recno());
  if (!existe(QStringLiteral("select 1 from grademovimento where id_vendadet=") + TextoSql(chave) +
              QStringLiteral(" limit 1"))) {
    MostrarMensagem(apelido() + QStringLiteral(" não existe movimentação de grade relacionado a esse registro !!!"),
                    QStringLiteral("Atenção !!!"), QStringLiteral("ERRO"));
    TFormProceda::FocaControle(DEntrada);
    return;
  }
  TGradeLancamento janela(this);
  janela.AbrirCamposGrade(chave, it.Texto(QStringLiteral("codigo")), p.EmpresaPadrao.Text, QString(),
                          RotinasNumero::TextoGeral(it.Numero(QStringLiteral("qtde"))), QStringLiteral("1"),
                          QStringLiteral("estoque"));
}

// ---------------------------------------------------------------------------
// Alt+F4 while a card transaction may be running

namespace {

// Swallows the system key Alt+F4 for every window of the program.
class AltF4 : public QObject {
public:
  using QObject::QObject;
  // Qt offers a key first as ShortcutOverride and then as KeyPress, and both are stopped.
  // Returning true here, in a filter on the application, keeps the event from reaching the window
  // it was meant for.
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::KeyPress || evento->type() == QEvent::ShortcutOverride) {
      auto* k = static_cast<QKeyEvent*>(evento);
      if (k->key() == Qt::Key_F4 && (k->modifiers() & Qt::AltModifier)) return true;
    }
    return QObject::eventFilter(objeto, evento);
  }
};

}  // namespace

void TBalcao::InstalarAppOnMessage2() {
  // One filter is enough; a second would stay installed after the first is removed, as the class
  // keeps a single pointer.
  if (m_appOnMessage2) return;
  m_appOnMessage2 = new AltF4(this);
  qApp->installEventFilter(m_appOnMessage2);
}

void TBalcao::RemoverAppOnMessage2() {
  if (!m_appOnMessage2) return;
  // The filter is taken off the application before it is deleted, and the pointer goes back to
  // null so that it may be installed again.
  qApp->removeEventFilter(m_appOnMessage2);
  delete m_appOnMessage2;
  m_appOnMessage2 = nullptr;
}

void TBalcao::SomePanel(QWidget* remetente) {
  // The control that called gets the colour of a focused field. The grid is left out because its
  // lines carry styles of their own.
  if (remetente && remetente != DbgVenda) remetente->setStyleSheet(kAmarelo);
  PnDesconto->hide();
  PnForma->hide();
}

void TBalcao::SaidaClick() {
  if (CaixaDb) CaixaDb->SerialTmp.Fechar();
  PnSerie->hide();
  PnCodigoFabrica->hide();
  TFormProceda::FocaControle(DEntrada);
}

void TBalcao::SairClick() { close(); }

void TBalcao::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_F1) {
    if (FormProceda) FormProceda->ChamaAjuda(QStringLiteral("COMOUSAR"));
    return;
  }
  // Escape starts the closing only from the entry field. Pressed in another field it follows the
  // usual way, so leaving a discount or a payment does not end the register by accident.
  if (evento->key() == Qt::Key_Escape && focusWidget() == DEntrada) {
    SairClick();
    return;
  }
  QWidget::keyPressEvent(evento);
}

// ---------------------------------------------------------------------------
// Closing

void TBalcao::closeEvent(QCloseEvent* evento) {
  // FormCloseErro has already released what there was, so a close that arrives after it is
  // accepted without asking about items.
  if (m_fechandoPorErro) {
    evento->accept();
    return;
  }
  // FormCloseQuery: the reader stops reading.
  if (ModeloLeitorSerial == QStringLiteral("Symbol LS7708")) GanchosDoCaixa().FecharPortaLeitorSerial();
  // FormClose.
  hub().DesligadoAnormal.Text = QStringLiteral("N");
  if (GanchosDoCaixa().HabilitarMenuCaixa) GanchosDoCaixa().HabilitarMenuCaixa(true);
  if (!FecharArquivos(QStringLiteral("?"))) {
    evento->ignore();
    return;
  }
  setWindowTitle(QString());
  evento->accept();
  // The release happens now, while the deletion waits for the event loop. Database and ports are
  // then free as soon as the window closes, and the destructor finds nothing left to do.
  FormDestroy();
  deleteLater();
}

// Mode "?" asks about a pending sale; any other text skips that part and just clears the temporary
// serial rows and hides the panels, as recusar needs. False means that the register stays open.
// When the sale is given up, serial numbers and reference codes go back while the items are still
// in itbalcao, because the rows there say what to return.
bool TBalcao::FecharArquivos(const QString& modo) {
  TFormProceda& p = hub();
  QApplication::restoreOverrideCursor();
  const bool comItens = modo == QLatin1String("?") && !p.TabelaVazia(QStringLiteral("itbalcao"), QStringLiteral("local"));
  if (comItens) {
    if (!m_config.Direitos.CaixaAbortarVenda) {
      MostrarMensagem(apelido() + QStringLiteral(", você não tem Direito a Sair do Caixa com Vendas Pendentes, ") +
                          QStringLiteral("Exclua os Itens individualmente ou Conclua a Venda."),
                      QStringLiteral("Atenção"), QStringLiteral("Atenção"));
      TFormProceda::FocaControle(DEntrada);
      return false;
    }
    const QString r = MostrarMensagem(
        apelido() + QStringLiteral(", Foram feitos lançamentos porém não foi concluído a venda. ") +
            QStringLiteral("A venda só é concluída com a efetivação do pagamento e em ") +
            QStringLiteral("seguida o Sistema gera e emite a nota de venda ou Cupom Fiscal (Configuravel). ") +
            QStringLiteral("Se você optar por sair todos os itens desta venda serão excluídos.") +
            QStringLiteral(" Deseja sair deste módulo ?"),
        QStringLiteral("Responda-me"), QStringLiteral("?"));
    // Nothing has been changed up to this point, so any answer but SIM leaves the sale as it was.
    if (r != QLatin1String("SIM")) return false;
    // The size/colour rows of this terminal's lines.
    if (!p.NumeroCaixa.Text.isEmpty())
      ExecutaSql(QStringLiteral("delete from grademovimento where id_vendadet like ") +
                 TextoSql(QLatin1Char('%') + p.NumeroCaixa.Text + QLatin1Char('%')));
    // Serial numbers back to stock.
    if (ExisteSerie) {
      try {
        TConsulta itens(&p.VarnelLocal);
        itens.SetSQL(QStringLiteral("select tipo,codigofornecedor from itbalcao where codigofornecedor<>''"));
        itens.Open();
        for (; !itens.Eof(); itens.Next()) {
          const QString serial = itens.Fields(1).AsString();
          // The two kinds of line are undone in opposite ways: for type D the serial is deleted
          // from serie, and for the others it is inserted there again.
          if (itens.Fields(0).AsString() == QLatin1String("D")) {
            ExecutaSql(QStringLiteral("delete from serie where CodigoBarra=") + TextoSql(serial));
            continue;
          }
          TConsulta cp(&p.VarnelRede);
          cp.SetSQL(QStringLiteral("select codigo,numero from seriecp where codigobarra=:s and empresa=:e limit 0,1"));
          cp.ParamByName(QStringLiteral("s")) = serial;
          cp.ParamByName(QStringLiteral("e")) = p.EmpresaPadrao.Text;
          cp.Open();
          // The insert needs the product code and the number that seriecp holds for this serial
          // and company. Without that row there is nothing to rebuild it from, and the loop goes
          // on with the next item.
          if (cp.Eof()) continue;
          ExecutaSql(QStringLiteral("insert into serie (empresa,codigobarra,codigo,numero) values (") +
                     TextoSql(p.EmpresaPadrao.Text) + QLatin1Char(',') + TextoSql(serial) + QLatin1Char(',') +
                     TextoSql(cp.Fields(0).AsString()) + QLatin1Char(',') + TextoSql(cp.Fields(1).AsString()) +
                     QLatin1Char(')'));
        }
      } catch (const ErroBanco& e) {
        p.RegistraLog(QStringLiteral("Executa Sql Rede"), e.Mensagem);
      }
    }
    // One-time reference barcodes back to stock.
    if (CaixaDb) CaixaDb->DevolverReferencias();
    if (comImpressoraFiscalBalcao()) {
      // Starts as done, so that a configured model without the printer layer loaded does not hold
      // the cashier: no cancellation is tried then and the sale is cleared.
      bool cancelado = true;
      try {
        if (GrImpFiscal) GrImpFiscal->CancelaCupomAbertoClick(nullptr);
      } catch (const EAbort&) {
        cancelado = false;
      }
      // A release refused keeps the sale; a printer that does not answer
      // keeps its coupon for the next opening to settle, and the register
      // may be left all the same.
      if (!cancelado && GrImpFiscal && GrImpFiscal->CupomEmAberto().has_value()) {
        TFormProceda::FocaControle(DEntrada);
        return false;
      }
      // Clearing comes after the printer has been dealt with, since a refusal just above must find
      // the items untouched. Without a fiscal printer this call is not made, and the delete in
      // FormDestroy empties the table.
      LimparDados();
    }
  }
  if (!p.TabelaVazia(QStringLiteral("serialtmp"), QStringLiteral("tmp")))
    p.ExecutaSqlTmp(QStringLiteral("delete from serialtmp"));
  if (CaixaDb) CaixaDb->SerialTmp.Fechar();
  SomePanel();
  return true;
}

// The way out of a refused opening. The flag goes up before the window is hidden, so that
// closeEvent lets a later close pass. Balcao is cleared here and not left to the destructor, which
// runs later: in between, the hooks would still reach a window that has given up its module.
void TBalcao::FormCloseErro() {
  TFormProceda& p = hub();
  p.DesligadoAnormal.Text = QStringLiteral("N");
  if (GanchosDoCaixa().HabilitarMenuCaixa) GanchosDoCaixa().HabilitarMenuCaixa(true);
  QApplication::restoreOverrideCursor();
  m_fechandoPorErro = true;
  if (!m_destruido) FormDestroy();
  hide();
  if (Balcao == this) Balcao = nullptr;
  deleteLater();
}

void TBalcao::CloseArquivos() {
  if (CaixaDb) CaixaDb->FecharConsultas();
}

// Looks at the module this window owns and not at CaixaDb, which points to the other window's
// module while the counter is the active one.
bool TBalcao::VendaEmAndamento() const {
  return m_caixaDb && m_caixaDb->ItBalcao.Ativo() && !m_caixaDb->ItBalcao.Vazio();
}

// Releases what the register holds, once: m_destruido goes up before the first step, so a call
// that comes back from one of them ends at the test. The queries are closed before the tables are
// emptied, and the module is freed after the last statement that needs it.
void TBalcao::FormDestroy() {
  if (m_destruido) return;
  m_destruido = true;
  // What follows closes the register's own module.
  if (m_caixaDb) CaixaDb = m_caixaDb.get();
  TFormProceda* p = FormProceda;
  // Without the main form there is neither a folder nor a drive to read, so the rest is left out;
  // the owned module is then freed with the object.
  if (!p) return;
  ExecutaSqlLocal(QStringLiteral("update cfbalcao set desconto=0"));
  CloseArquivos();
  TempoBalanca.stop();
  // The reader thread and the scale port end with the register.
  delete LeitorSerialThread;
  LeitorSerialThread = nullptr;
  if (CommBalanca) CommBalanca->Close();
  Relogio.stop();
  TimerCupom.stop();
  unsetCursor();
  // The files of the card exchange are removed, so that the next run does not take an old request
  // or answer for one of its own.
  const QString pasta = p->PastaPrograma();
  const QString drive = p->DriveLocal.Text;
  for (const QString& f : {pasta + QStringLiteral("/result.001"), drive + QStringLiteral("/tef_dial/resp/intpos.999"),
                           drive + QStringLiteral("/tef_dial/req/intpos.001"),
                           drive + QStringLiteral("/tef_dial/resp/Ativo.001"),
                           drive + QStringLiteral("/tef_dial/resp/intpos.001")})
    p->ApagaArquivo(f);
  // The terminal's items are this sale's, unless the counter window beside
  // the register holds its own sale in them.
  if (!(CaixaBalcao && CaixaBalcao->VendaEmAndamento())) ExecutaSqlLocal(QStringLiteral("delete from itbalcao"));
  DbgVenda->setColumnHidden(kColunaAltura, true);
  // The test below counts on CaixaDb being null once this module is gone. If it already points
  // elsewhere it is left alone.
  m_caixaDb.reset();
  // The sale routines serve the counter window when it is still open.
  if (!CaixaDb && CaixaBalcao) CaixaDb = CaixaBalcao->Db();
  RemoverAppOnMessage2();
  DevolverPainelMensageiro(m_quemAbriu);
}
