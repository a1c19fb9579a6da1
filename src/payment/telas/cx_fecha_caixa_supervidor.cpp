#include "payment/telas/cx_fecha_caixa_supervidor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include "payment/regras/fechamento_caixa.h"
#include "payment/telas/dialogo_movimento_caixa.h"
#include "payment/telas/editor_celula_caixa.h"
#include "platform/impressora_sistema.h"
#include "shared/mensagem.h"
#include "shared/print_dos.h"
#include "shared/proceda.h"

namespace {

const QString kOperadoraFechado = QStringLiteral(" este caixa já foi fechado impossível fazer alterações !!!");
const QString kSupervisorFechado =
    QStringLiteral(" este caixa já foi fechado pelo supervisor impossível fazer alterações !!!");
const QString kMaeFechado = QStringLiteral(" este Caixa Mãe já foi fechado impossível fazer alterações !!!");
const QString kCamposCinza = QStringLiteral(" os Campos em Cinza não podem ser Alterados !!!");

// A closing the database refused: who changed it first, when known.
QString RecusaDoFechamento(const TRecusaFechamento& r, bool mae) {
  if (r.Quem.trimmed().isEmpty() && !r.Quando.isValid()) return mae ? kMaeFechado : kSupervisorFechado;
  return TextoRecusaFechamento(r, mae);
}
const QString kPadraoFechamento =
    QStringLiteral("select * from apurado where Supervisao='' or Supervisao is null order by data desc ");

// A grid whose cells open for typing only when the screen allows it.
class GradeFechamentoCaixa : public QTableWidget {
public:
  using QTableWidget::QTableWidget;
  std::function<bool(int linha, int coluna)> PodeEditar;

protected:
  bool edit(const QModelIndex& indice, EditTrigger gatilho, QEvent* evento) override {
    if (gatilho == QAbstractItemView::AllEditTriggers || gatilho == QAbstractItemView::CurrentChanged ||
        gatilho == QAbstractItemView::SelectedClicked)
      return false;
    if (gatilho != QAbstractItemView::NoEditTriggers && PodeEditar && !PodeEditar(indice.row(), indice.column()))
      return false;
    return QTableWidget::edit(indice, gatilho, evento);
  }
};

QString TextoCelulaFechamento(const QVariant& v, const QString& formato) {
  if (v.isNull() || !v.isValid()) return {};
  if (formato == QLatin1String("dinheiro")) return RotinasNumero::TextoAgrupado(v.toDouble(), 2, 15);
  if (formato == QLatin1String("data")) return v.toDate().toString(QStringLiteral("dd/MM/yy"));
  if (formato == QLatin1String("datahora")) {
    const QDateTime d = v.toDateTime();
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yy hh:mm")) : QString();
  }
  return v.toString();
}

bool DataPreenchidaFechamento(const QVariant& v) {
  if (v.isNull() || !v.isValid()) return false;
  const QDateTime d = v.toDateTime();
  return d.isValid() && d.date().year() > 1900;
}

}  // namespace

QString& TCxFechaCaixaSupervidor::Filtro() {
  static QString filtro;
  return filtro;
}

TCxFechaCaixaSupervidor::TCxFechaCaixaSupervidor(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CxFechaCaixaSupervidor"));
  setWindowTitle(QStringLiteral("Fechamento de Caixa"));
  montarTela();
  definirColunas();
  MostrarModal = [this] { ExecutarModal(*this); };
}

TCxFechaCaixaSupervidor::~TCxFechaCaixaSupervidor() = default;

void TCxFechaCaixaSupervidor::montarTela() {
  auto* fora = new QVBoxLayout(this);
  fora->setContentsMargins(2, 2, 2, 2);
  const auto botao = [](QWidget* pai, const char* nome, const QString& texto) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
  };
  PnIconis = new QFrame(this);
  PnIconis->setObjectName(QStringLiteral("PnIconis"));
  auto* barra = new QHBoxLayout(PnIconis);
  barra->setContentsMargins(0, 0, 0, 0);
  Sair = botao(PnIconis, "Sair", QStringLiteral("Esc"));
  Gravar = botao(PnIconis, "Gravar", QStringLiteral("&Salvar"));
  Excluir = botao(PnIconis, "Excluir", QStringLiteral("&Excluir"));
  Imprimir = botao(PnIconis, "Imprimir", QStringLiteral("&Preview"));
  Calendario = botao(PnIconis, "Calendario", QStringLiteral("&Data"));
  Cancelar = botao(PnIconis, "Cancelar", QStringLiteral("Cance&Lar"));
  Historico = botao(PnIconis, "Historico", QStringLiteral("Histórico"));
  BtFechar = botao(PnIconis, "BtFechar", QStringLiteral("&Fechar Caixa"));
  FiltroOn = botao(PnIconis, "FiltroOn", QStringLiteral("&Filtro"));
  FiltroOff = botao(PnIconis, "FiltroOff", QStringLiteral("&Filtro"));
  FiltroOn->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold;"));
  FiltroOn->hide();
  Excluir->setEnabled(false);
  for (QPushButton* b : {Sair, Gravar, Excluir, Imprimir, Calendario, Cancelar, Historico, BtFechar, FiltroOn, FiltroOff})
    barra->addWidget(b);
  barra->addStretch();
  fora->addWidget(PnIconis);

  PnGeral = new QFrame(this);
  PnGeral->setObjectName(QStringLiteral("PnGeral"));
  auto* geral = new QGridLayout(PnGeral);
  geral->setContentsMargins(0, 0, 0, 0);
  const auto grade = [this](const char* nome, QWidget* pai) {
    auto* g = new GradeFechamentoCaixa(pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setSelectionBehavior(QAbstractItemView::SelectItems);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(20);
    g->installEventFilter(this);
    return g;
  };
  auto* cabecalho = grade("DbgApurado", PnGeral);
  DbgApurado = cabecalho;
  DbgApurado->setEditTriggers(QAbstractItemView::NoEditTriggers);
  auto* detalhe = grade("DbgApuradoDet", PnGeral);
  DbgApuradoDet = detalhe;
  DbgApuradoDet->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                                 QAbstractItemView::EditKeyPressed);
  detalhe->PodeEditar = [this](int linha, int coluna) { return celulaEditavel(linha, coluna); };
  auto* editor = new TEditorCelulaCaixa(DbgApuradoDet);
  editor->AoEnter = [this] { enterDetalhe(); };
  DbgApuradoDet->setItemDelegate(editor);
  geral->addWidget(DbgApurado, 0, 0);
  geral->addWidget(DbgApuradoDet, 1, 0);
  geral->setRowStretch(0, 2);
  geral->setRowStretch(1, 3);

  PnResumo = new QFrame(PnGeral);
  PnResumo->setObjectName(QStringLiteral("PnResumo"));
  auto* resumo = new QGridLayout(PnResumo);
  const auto campoResumo = [&](const char* nome, const QString& rotulo, int linha, QLabel** lb) {
    auto* l = new QLabel(rotulo, PnResumo);
    auto* e = new QLineEdit(PnResumo);
    e->setObjectName(QString::fromLatin1(nome));
    e->installEventFilter(this);
    resumo->addWidget(l, linha * 2, 0);
    resumo->addWidget(e, linha * 2 + 1, 0);
    if (lb) *lb = l;
    return e;
  };
  EdSaldoSistema = campoResumo("EdSaldoSistema", QStringLiteral("Saldo Sistema"), 0, &LbSaldoSistema);
  EdSaldoOperadora = campoResumo("EdSaldoOperadora", QStringLiteral("Saldo Operadora"), 1, nullptr);
  EdDiferencaValor = campoResumo("EdDiferencaValor", QStringLiteral("Diferença R$"), 2, &LbDiferencaValor);
  EdApuradoValor = campoResumo("EdApuradoValor", QStringLiteral("Apurado R$"), 3, nullptr);
  for (QLineEdit* e : {EdSaldoSistema, EdDiferencaValor}) {
    e->setReadOnly(true);
    e->setStyleSheet(QStringLiteral("background-color: #575760; color: white;"));
  }
  PnObs = new QFrame(PnResumo);
  PnObs->setObjectName(QStringLiteral("PnObs"));
  auto* obs = new QVBoxLayout(PnObs);
  obs->setContentsMargins(0, 0, 0, 0);
  obs->addWidget(new QLabel(QStringLiteral("Observação"), PnObs));
  DbObs = new QPlainTextEdit(PnObs);
  DbObs->setObjectName(QStringLiteral("DbObs"));
  DbObs->installEventFilter(this);
  obs->addWidget(DbObs);
  resumo->addWidget(PnObs, 8, 0);
  resumo->setRowStretch(8, 1);
  PnResumo->setFixedWidth(200);
  geral->addWidget(PnResumo, 0, 1, 2, 1);
  fora->addWidget(PnGeral, 1);

  PnUtil = new QFrame(this);
  PnUtil->setObjectName(QStringLiteral("PnUtil"));
  auto* util = new QHBoxLayout(PnUtil);
  util->setContentsMargins(0, 0, 0, 0);
  BtEntradas = botao(PnUtil, "BtEntradas", QStringLiteral("&Entradas"));
  BtFormaPagamento = botao(PnUtil, "BtFormaPagamento", QStringLiteral("Forma de Pa&gamento"));
  BtRetiradas = botao(PnUtil, "BtRetiradas", QStringLiteral("&Retiradas"));
  BtTroca = botao(PnUtil, "BtTroca", QStringLiteral("&Troca de Mercadoria"));
  BtCaixaMae = botao(PnUtil, "BtCaixaMae", QStringLiteral("Caixa Mãe"));
  BtSaldoForma = botao(PnUtil, "BtSaldoForma", QStringLiteral("&Saldo Forma Pagamento"));
  for (QPushButton* b : {BtEntradas, BtFormaPagamento, BtRetiradas, BtTroca, BtCaixaMae, BtSaldoForma})
    util->addWidget(b);
  fora->addWidget(PnUtil);

  // The floating panels.
  const auto painel = [this](const char* nome) {
    auto* f = new QFrame(this);
    f->setObjectName(QString::fromLatin1(nome));
    f->setFrameShape(QFrame::Box);
    f->setAutoFillBackground(true);
    f->hide();
    return f;
  };
  PnCuca = painel("PnCuca");
  auto* cuca = new QGridLayout(PnCuca);
  LbCuca = new QLabel(PnCuca);
  LbCuca->setObjectName(QStringLiteral("LbCuca"));
  BtSaidaCuca = botao(PnCuca, "BtSaidaCuca", QStringLiteral("Esc"));
  CbForma = new QComboBox(PnCuca);
  CbForma->setObjectName(QStringLiteral("CbForma"));
  CbForma->hide();
  DbgCuca = grade("DbgCuca", PnCuca);
  DbgCuca->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DbgCuca->setSelectionBehavior(QAbstractItemView::SelectRows);
  cuca->addWidget(LbCuca, 0, 0);
  cuca->addWidget(CbForma, 0, 1);
  cuca->addWidget(BtSaidaCuca, 0, 2);
  cuca->addWidget(DbgCuca, 1, 0, 1, 3);

  PnFiltro = painel("PnFiltro");
  auto* filtro = new QGridLayout(PnFiltro);
  const auto campoFiltro = [&](const char* nome, const QString& rotulo, int linha) {
    auto* e = new QLineEdit(PnFiltro);
    e->setObjectName(QString::fromLatin1(nome));
    e->installEventFilter(this);
    filtro->addWidget(new QLabel(rotulo, PnFiltro), linha, 0);
    filtro->addWidget(e, linha, 1, 1, 2);
    return e;
  };
  FtEmpresa = campoFiltro("FtEmpresa", QStringLiteral("Empresa"), 0);
  FtData = campoFiltro("FtData", QStringLiteral("Data"), 1);
  FtData->setInputMask(QStringLiteral("99/99/9999"));
  FtOperador = campoFiltro("FtOperador", QStringLiteral("Operador"), 2);
  FtNumeroCaixa = campoFiltro("FtNumeroCaixa", QStringLiteral("Caixa"), 3);
  SigaFiltro = botao(PnFiltro, "SigaFiltro", QStringLiteral("&Filtro"));
  SaidaFiltrar = botao(PnFiltro, "SaidaFiltrar", QStringLiteral("Esc"));
  CancelaFiltro = botao(PnFiltro, "CancelaFiltro", QStringLiteral("Cancelar"));
  filtro->addWidget(SigaFiltro, 4, 0);
  filtro->addWidget(CancelaFiltro, 4, 1);
  filtro->addWidget(SaidaFiltrar, 4, 2);

  PnImpressao = painel("PnImpressao");
  auto* impressao = new QVBoxLayout(PnImpressao);
  CkImpressoraNaoFiscal = new QRadioButton(QStringLiteral("Impressora não Fiscal"), PnImpressao);
  CkImpressoraNaoFiscal->setObjectName(QStringLiteral("CkImpressoraNaoFiscal"));
  CkImpressoraNaoFiscal->setChecked(true);
  SigaImpressao = botao(PnImpressao, "SigaImpressao", QStringLiteral("Enter"));
  SaidaImpressao = botao(PnImpressao, "SaidaImpressao", QStringLiteral("Esc"));
  impressao->addWidget(CkImpressoraNaoFiscal);
  impressao->addWidget(SigaImpressao);
  impressao->addWidget(SaidaImpressao);

  PnFechamento = painel("PnFechamento");
  auto* mae = new QGridLayout(PnFechamento);
  mae->addWidget(new QLabel(QStringLiteral("Fechamento Mãe"), PnFechamento), 0, 0, 1, 2);
  DataInicio = new QLineEdit(PnFechamento);
  DataInicio->setObjectName(QStringLiteral("DataInicio"));
  DataFim = new QLineEdit(PnFechamento);
  DataFim->setObjectName(QStringLiteral("DataFim"));
  for (QLineEdit* e : {DataInicio, DataFim}) {
    e->setInputMask(QStringLiteral("99/99/9999"));
    e->installEventFilter(this);
  }
  GFechamento = new QProgressBar(PnFechamento);
  GFechamento->setObjectName(QStringLiteral("GFechamento"));
  FechamentoSiga = botao(PnFechamento, "FechamentoSiga", QStringLiteral("Enter"));
  FechamentoSaida = botao(PnFechamento, "FechamentoSaida", QStringLiteral("Esc"));
  mae->addWidget(DataInicio, 1, 0);
  mae->addWidget(DataFim, 1, 1);
  mae->addWidget(GFechamento, 2, 0, 1, 2);
  mae->addWidget(FechamentoSiga, 3, 0);
  mae->addWidget(FechamentoSaida, 3, 1);

  connect(Sair, &QPushButton::clicked, this, &QDialog::close);
  connect(Gravar, &QPushButton::clicked, this, &TCxFechaCaixaSupervidor::GravarClick);
  connect(Cancelar, &QPushButton::clicked, this, &TCxFechaCaixaSupervidor::CancelarClick);
  connect(Imprimir, &QPushButton::clicked, this, &TCxFechaCaixaSupervidor::ImprimirClick);
  connect(Calendario, &QPushButton::clicked, this, [] { AbrirCalendario(nullptr, nullptr, 0, 0); });
  connect(BtFechar, &QPushButton::clicked, this, &TCxFechaCaixaSupervidor::BtFecharClick);
  connect(FiltroOn, &QPushButton::clicked, this, &TCxFechaCaixaSupervidor::FiltroClick);
  connect(FiltroOff, &QPushButton::clicked, this, &TCxFechaCaixaSupervidor::FiltroClick);
  connect(SigaFiltro, &QPushButton::clicked, this, &TCxFechaCaixaSupervidor::SigaFiltroClick);
  connect(CancelaFiltro, &QPushButton::clicked, this, &TCxFechaCaixaSupervidor::CancelaFiltroClick);
  connect(SaidaFiltrar, &QPushButton::clicked, PnFiltro, &QWidget::hide);
  connect(SigaImpressao, &QPushButton::clicked, this, &TCxFechaCaixaSupervidor::SigaImpressaoClick);
  connect(SaidaImpressao, &QPushButton::clicked, PnImpressao, &QWidget::hide);
  connect(BtCaixaMae, &QPushButton::clicked, this, &TCxFechaCaixaSupervidor::BtCaixaMaeClick);
  connect(FechamentoSiga, &QPushButton::clicked, this, &TCxFechaCaixaSupervidor::FechamentoSigaClick);
  connect(FechamentoSaida, &QPushButton::clicked, this, &TCxFechaCaixaSupervidor::FechamentoSaidaClick);
  connect(BtEntradas, &QPushButton::clicked, this, [this] { MostrarLista(QStringLiteral("( + )")); });
  connect(BtRetiradas, &QPushButton::clicked, this, [this] { MostrarLista(QStringLiteral("( - )")); });
  connect(BtTroca, &QPushButton::clicked, this, [this] { MostrarLista(QStringLiteral("( # )")); });
  connect(BtFormaPagamento, &QPushButton::clicked, this, [this] { MostrarLista(QStringLiteral("F")); });
  connect(BtSaldoForma, &QPushButton::clicked, this, [this] { MostrarLista(QStringLiteral("S")); });
  connect(BtSaidaCuca, &QPushButton::clicked, this, &TCxFechaCaixaSupervidor::BtSaidaCucaClick);
  connect(CbForma, &QComboBox::textActivated, this, [this] {
    if (m_listaAtual == QLatin1String("F")) MostrarLista(QStringLiteral("F"));
  });
  connect(DbgApurado, &QTableWidget::currentCellChanged, this, [this](int linha, int, int anterior, int) {
    if (!m_carregando && linha != anterior) mudarCabecalho(linha);
  });
  connect(DbgApurado, &QTableWidget::cellDoubleClicked, this, &TCxFechaCaixaSupervidor::DbgApuradoDblClick);
  connect(DbgApuradoDet, &QTableWidget::currentCellChanged, this, [this](int linha, int, int anterior, int) {
    if (!m_carregando && linha != anterior && anterior >= 0) salvarLinhas();
  });
  connect(DbgApuradoDet, &QTableWidget::cellChanged, m_fim.Contexto(), [this](int linha, int coluna) {
    if (!m_carregando) linhaEditada(linha, coluna, DbgApuradoDet->item(linha, coluna)->text());
  });
  connect(DbgApurado->horizontalHeader(), &QHeaderView::sectionClicked, this,
          &TCxFechaCaixaSupervidor::TituloCabecalhoClick);
  connect(DbgApuradoDet->horizontalHeader(), &QHeaderView::sectionClicked, this,
          &TCxFechaCaixaSupervidor::TituloDetalheClick);
  connect(EdSaldoOperadora, &QLineEdit::textEdited, this, [this] { m_cabecalhoAlterado = true; });
  connect(EdApuradoValor, &QLineEdit::textEdited, this, [this] { m_cabecalhoAlterado = true; });
  connect(DbObs, &QPlainTextEdit::textChanged, this, [this] {
    if (!m_carregando) m_cabecalhoAlterado = true;
  });
  LigarAjudaDosControles(PnIconis->findChildren<QWidget*>() + QList<QWidget*>{DbgApurado, DbgApuradoDet, DbgCuca});
  // The whole screen, its frame included: the window manager maximises it
  // (a window the size of the screen with a title bar on it reaches past
  // the screen's edge).
  if (const QScreen* tela = QGuiApplication::primaryScreen()) resize(tela->availableGeometry().size());
  setWindowState(windowState() | Qt::WindowMaximized);
}

void TCxFechaCaixaSupervidor::definirColunas() {
  const bool multi = AtalhosHub::hub().MultiEmpresa.Text == QLatin1String("S");
  m_colCabecalho.clear();
  if (multi) m_colCabecalho.push_back({QStringLiteral("empresa"), QStringLiteral("Empresa"), {}, true});
  if (!m_mae) {
    m_colCabecalho.push_back({QStringLiteral("numerocaixa"), QStringLiteral("Caixa"), {}, true});
    m_colCabecalho.push_back({QStringLiteral("operador"), QStringLiteral("Operador"), {}, true});
  }
  m_colCabecalho.push_back({QStringLiteral("data"), QStringLiteral("Data"), QStringLiteral("data"), true});
  m_colCabecalho.push_back({QStringLiteral("abertura"), QStringLiteral("Abertura"), QStringLiteral("datahora"), false});
  if (!m_mae)
    m_colCabecalho.push_back(
        {QStringLiteral("fechamento"), QStringLiteral("Fechamento (Duplo Click)"), QStringLiteral("datahora"), false});
  if (!m_operadora) {
    m_colCabecalho.push_back(
        {QStringLiteral("supervisao"), QStringLiteral("Fechar (Duplo Click)"), QStringLiteral("datahora"), true});
    m_colCabecalho.push_back({QStringLiteral("operadorsupervisor"), QStringLiteral("Supervisor"), {}, true});
  }
  m_colDetalhe = {{QStringLiteral("formapagamento"), QStringLiteral("Forma Pagamento"), {}, true}};
  if (!m_operadora) m_colDetalhe.push_back({QStringLiteral("qtdesistema"), QStringLiteral("Qtde Sistema"), {}, true});
  m_colDetalhe.push_back({QStringLiteral("qtdeoperadora"), QStringLiteral("Qtde Operadora"), {}, false});
  if (!m_operadora) {
    m_colDetalhe.push_back({QStringLiteral("qtdediferenca"), QStringLiteral("Qtde Diferença"), {}, true});
    m_colDetalhe.push_back(
        {QStringLiteral("valorsistema"), QStringLiteral("R$ Sistema"), QStringLiteral("dinheiro"), m_mae});
  }
  m_colDetalhe.push_back(
      {QStringLiteral("valoroperadora"), QStringLiteral("R$ Operadora"), QStringLiteral("dinheiro"), false});
  if (!m_operadora)
    m_colDetalhe.push_back(
        {QStringLiteral("valordiferenca"), QStringLiteral("R$ Diferença"), QStringLiteral("dinheiro"), true});
}

QString TCxFechaCaixaSupervidor::tabela() const { return m_mae ? QStringLiteral("apuradomae") : QStringLiteral("apurado"); }

QString TCxFechaCaixaSupervidor::tabelaLinhas() const {
  return m_mae ? QStringLiteral("apuradomaedet") : QStringLiteral("apuradodet");
}

int TCxFechaCaixaSupervidor::colunaDetalhe(const QString& campo) const {
  for (size_t i = 0; i < m_colDetalhe.size(); ++i)
    if (m_colDetalhe[i].Campo == campo) return int(i);
  return -1;
}

int TCxFechaCaixaSupervidor::colunaCabecalho(const QString& campo) const {
  for (size_t i = 0; i < m_colCabecalho.size(); ++i)
    if (m_colCabecalho[i].Campo == campo) return int(i);
  return -1;
}

void TCxFechaCaixaSupervidor::avisarBanco(const QString& operacao, const ErroBanco& e) {
  AtalhosHub::hub().RegistrarEvento(operacao, e.Mensagem);
  MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível ler ou gravar o fechamento, tente "
                                                         "novamente !!!"),
                  kAtencao, QStringLiteral("ERRO"));
}

void TCxFechaCaixaSupervidor::AbrirCabecalho(const QString& sql) { abrirCabecalhoSql(sql); }

void TCxFechaCaixaSupervidor::abrirCabecalhoSql(const QString& sql) {
  if (m_atual >= 0) {
    salvarLinhas();
    salvarCabecalho();
  }
  m_sqlCabecalho = sql;
  try {
    m_cabecalhos = LerRegistros(AtalhosHub::hub().VarnelRede, sql);
  } catch (const ErroBanco& e) {
    m_cabecalhos.clear();
    avisarBanco(QStringLiteral("Fechamento de Caixa"), e);
  }
  preencherCabecalho();
}

void TCxFechaCaixaSupervidor::abrirPadrao() {
  if (m_mae)
    abrirCabecalhoSql(QStringLiteral("select * from apuradomae where Data>=") +
                      TextoSql(m_maeInicio.toString(Qt::ISODate)) + QStringLiteral(" and Data<=") +
                      TextoSql(m_maeFim.toString(Qt::ISODate)) + QStringLiteral(" order by data desc"));
  else
    abrirCabecalhoSql(kPadraoFechamento);
}

void TCxFechaCaixaSupervidor::pintarLinha(QTableWidget* grade, const std::vector<TColuna>& colunas,
                                           const TRegistro& r, int linha) {
  const bool par = r.value(QStringLiteral("recno")).toLongLong() % 2 == 0;
  for (size_t c = 0; c < colunas.size(); ++c) {
    auto* item = new QTableWidgetItem(TextoCelulaFechamento(r.value(colunas[c].Campo), colunas[c].Formato));
    if (colunas[c].Formato == QLatin1String("dinheiro") || colunas[c].Campo.startsWith(QLatin1String("qtde")))
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (colunas[c].Leitura) {
      item->setBackground(QColor(0x57, 0x57, 0x60));
      item->setForeground(Qt::white);
    } else if (par && grade == DbgApuradoDet) {
      item->setBackground(QColor(0xDF, 0xEF, 0xFF));
    }
    grade->setItem(linha, int(c), item);
  }
}

void TCxFechaCaixaSupervidor::preencherGrade(QTableWidget* grade, const std::vector<TColuna>& colunas,
                                             const std::vector<TRegistro>& registros) {
  m_carregando = true;
  grade->clear();
  grade->setColumnCount(int(colunas.size()));
  QStringList titulos;
  for (const TColuna& c : colunas) titulos << c.Titulo;
  grade->setHorizontalHeaderLabels(titulos);
  grade->setRowCount(int(registros.size()));
  for (size_t i = 0; i < registros.size(); ++i) pintarLinha(grade, colunas, registros[i], int(i));
  grade->resizeColumnsToContents();
  m_carregando = false;
}

void TCxFechaCaixaSupervidor::preencherCabecalho() {
  preencherGrade(DbgApurado, m_colCabecalho, m_cabecalhos);
  m_atual = -1;
  mudarCabecalho(m_cabecalhos.empty() ? -1 : 0);
  if (!m_cabecalhos.empty()) DbgApurado->setCurrentCell(0, 0);
}

void TCxFechaCaixaSupervidor::mudarCabecalho(int linha) {
  if (m_atual >= 0 && m_atual != linha) {
    salvarLinhas();
    salvarCabecalho();
  }
  m_atual = linha >= 0 && linha < int(m_cabecalhos.size()) ? linha : -1;
  m_ordemDetalhe = QStringLiteral("formapagamento");
  carregarLinhas();
  mostrarResumo();
}

void TCxFechaCaixaSupervidor::carregarLinhas() {
  m_linhas.clear();
  if (m_atual >= 0) {
    const TRegistro& h = m_cabecalhos[size_t(m_atual)];
    QString sql = QStringLiteral("select * from ") + tabelaLinhas() + QStringLiteral(" where empresa=:e and data=:d");
    QVariantMap p{{QStringLiteral("e"), h.value(QStringLiteral("empresa"))},
                  {QStringLiteral("d"), h.value(QStringLiteral("data"))}};
    if (!m_mae) {
      sql += QStringLiteral(" and NumeroCaixa=:n and Operador=:o");
      p.insert(QStringLiteral("n"), h.value(QStringLiteral("numerocaixa")));
      p.insert(QStringLiteral("o"), h.value(QStringLiteral("operador")));
    }
    // The order is a column name of the grid, never typed text.
    try {
      m_linhas = LerRegistros(AtalhosHub::hub().VarnelRede, sql + QStringLiteral(" order by ") + m_ordemDetalhe, p);
    } catch (const ErroBanco& e) {
      avisarBanco(QStringLiteral("Fechamento de Caixa"), e);
    }
  }
  m_linhaAlterada.assign(m_linhas.size(), false);
  preencherLinhas();
}

void TCxFechaCaixaSupervidor::preencherLinhas() {
  preencherGrade(DbgApuradoDet, m_colDetalhe, m_linhas);
  DestacarTituloGrade(DbgApuradoDet, 0x5B91FF, 0xFFFFFF, colunaDetalhe(m_ordemDetalhe));
  corDetalhe();
}

void TCxFechaCaixaSupervidor::corDetalhe() {
  const bool vermelho = m_atual >= 0 && RegrasFechamento::DiferencaEmVermelho(
                                           m_cabecalhos[size_t(m_atual)].value(QStringLiteral("diferencavalor")).toDouble());
  QPalette paleta = DbgApuradoDet->palette();
  paleta.setColor(QPalette::Base, vermelho ? QColor(Qt::red) : palette().color(QPalette::Base));
  DbgApuradoDet->setPalette(paleta);
}

void TCxFechaCaixaSupervidor::mostrarResumo() {
  m_carregando = true;
  const TRegistro h = m_atual >= 0 ? m_cabecalhos[size_t(m_atual)] : TRegistro();
  const auto dinheiro = [&h](const char* campo) {
    return h.isEmpty() ? QString() : RotinasNumero::TextoAgrupado(h.value(QLatin1String(campo)).toDouble(), 2, 15);
  };
  EdSaldoSistema->setText(dinheiro("saldosistema"));
  EdSaldoOperadora->setText(dinheiro("saldooperadora"));
  EdDiferencaValor->setText(dinheiro("diferencavalor"));
  EdApuradoValor->setText(dinheiro("apuradovalor"));
  DbObs->setPlainText(h.value(QStringLiteral("observacao")).toString());
  m_cabecalhoAlterado = false;
  m_carregando = false;
}

bool TCxFechaCaixaSupervidor::podeAlterar() {
  if (m_atual < 0) return false;
  const TRegistro& h = m_cabecalhos[size_t(m_atual)];
  const QString operador = AtalhosHub::apelido();
  if (DataPreenchidaFechamento(h.value(QStringLiteral("supervisao")))) {
    MostrarMensagem(operador + (m_mae ? kMaeFechado : kSupervisorFechado), kAtencao, QStringLiteral("OK"));
    return false;
  }
  if (m_operadora && DataPreenchidaFechamento(h.value(QStringLiteral("fechamento")))) {
    MostrarMensagem(operador + kOperadoraFechado, kAtencao, QStringLiteral("OK"));
    return false;
  }
  return true;
}

bool TCxFechaCaixaSupervidor::celulaEditavel(int linha, int coluna) {
  if (linha < 0 || coluna < 0 || coluna >= int(m_colDetalhe.size())) return false;
  if (m_colDetalhe[size_t(coluna)].Leitura) {
    MostrarMensagem(AtalhosHub::apelido() + kCamposCinza, kAtencao, QStringLiteral("OK"));
    return false;
  }
  return podeAlterar();
}

void TCxFechaCaixaSupervidor::linhaEditada(int linha, int coluna, const QString& texto) {
  if (linha < 0 || linha >= int(m_linhas.size()) || coluna < 0 || coluna >= int(m_colDetalhe.size())) return;
  TRegistro& l = m_linhas[size_t(linha)];
  const QString campo = m_colDetalhe[size_t(coluna)].Campo;
  if (campo.startsWith(QLatin1String("qtde"))) {
    l.insert(campo, int(RotinasNumero::TextoParaValor(texto)));
    l.insert(QStringLiteral("qtdediferenca"),
             l.value(QStringLiteral("qtdesistema")).toInt() - l.value(QStringLiteral("qtdeoperadora")).toInt());
  } else {
    l.insert(campo, RotinasNumero::TextoParaValor(texto));
    l.insert(QStringLiteral("valordiferenca"),
             RegrasFechamento::DiferencaLinha(l.value(QStringLiteral("formapagamento")).toString(),
                                              l.value(QStringLiteral("valorsistema")).toDouble(),
                                              l.value(QStringLiteral("valoroperadora")).toDouble()));
  }
  m_linhaAlterada[size_t(linha)] = true;
  m_carregando = true;
  pintarLinha(DbgApuradoDet, m_colDetalhe, l, linha);
  m_carregando = false;
}

bool TCxFechaCaixaSupervidor::salvarLinhas() {
  bool tudo = true;
  for (size_t i = 0; i < m_linhas.size(); ++i) {
    if (!m_linhaAlterada[i]) continue;
    const TRegistro& l = m_linhas[i];
    QVariantMap valores;
    for (const char* campo : {"qtdeoperadora", "qtdediferenca", "valoroperadora", "valordiferenca", "valorsistema"})
      if (l.contains(QLatin1String(campo))) valores.insert(QLatin1String(campo), l.value(QLatin1String(campo)));
    try {
      if (!GravarLinhaFechamento(tabelaLinhas(), l.value(QStringLiteral("recno")).toLongLong(), valores)) tudo = false;
      m_linhaAlterada[i] = false;
    } catch (const ErroBanco& e) {
      avisarBanco(QStringLiteral("Fechamento de Caixa"), e);
      return false;
    }
  }
  return tudo;
}

bool TCxFechaCaixaSupervidor::salvarCabecalho() {
  if (!m_cabecalhoAlterado || m_atual < 0) return true;
  TRegistro& h = m_cabecalhos[size_t(m_atual)];
  h.insert(QStringLiteral("saldooperadora"), RotinasNumero::TextoParaValor(EdSaldoOperadora->text()));
  h.insert(QStringLiteral("apuradovalor"), RotinasNumero::TextoParaValor(EdApuradoValor->text()));
  h.insert(QStringLiteral("observacao"), DbObs->toPlainText());
  m_cabecalhoAlterado = false;
  try {
    return GravarFechamento(tabela(), h.value(QStringLiteral("recno")).toLongLong(),
                            {{QStringLiteral("SaldoOperadora"), h.value(QStringLiteral("saldooperadora"))},
                             {QStringLiteral("ApuradoValor"), h.value(QStringLiteral("apuradovalor"))},
                             {QStringLiteral("Observacao"), h.value(QStringLiteral("observacao"))}});
  } catch (const ErroBanco& e) {
    avisarBanco(QStringLiteral("Fechamento de Caixa"), e);
    return false;
  }
}

void TCxFechaCaixaSupervidor::EditarCaixaOperador() {
  m_operadora = true;
  m_mae = false;
  BtCaixaMae->setEnabled(false);
  const bool supervisor = AtalhosHub::hub().TipoUsuario.Text == QLatin1String("SUPERVISOR");
  Excluir->setVisible(supervisor);
  Imprimir->show();
  for (QWidget* w : {static_cast<QWidget*>(EdDiferencaValor), static_cast<QWidget*>(LbDiferencaValor),
                     static_cast<QWidget*>(EdSaldoSistema), static_cast<QWidget*>(LbSaldoSistema),
                     static_cast<QWidget*>(PnUtil)})
    w->hide();
  QFont fonte = DbgApuradoDet->font();
  fonte.setPointSize(16);
  DbgApuradoDet->setFont(fonte);
  DbgApuradoDet->verticalHeader()->setDefaultSectionSize(30);
  definirColunas();
  preencherCabecalho();
  // The operator counts: the keys start on the first line's count (the
  // list of closings above keeps Tab and Ctrl+Tab to itself).
  if (DbgApuradoDet->rowCount() > 0) {
    DbgApuradoDet->setCurrentCell(0, qMax(0, colunaDetalhe(QStringLiteral("qtdeoperadora"))));
    DbgApuradoDet->setFocus();  // the window is not shown yet: it takes it when it is
  }
  if (MostrarModal) MostrarModal();
}

void TCxFechaCaixaSupervidor::EditarCaixaGerente(const QString& modo) {
  m_operadora = false;
  m_mae = false;
  BtCaixaMae->setEnabled(true);
  BtCaixaMae->setText(QStringLiteral("Caixa Mãe"));
  const bool supervisor = AtalhosHub::hub().TipoUsuario.Text == QLatin1String("SUPERVISOR");
  Excluir->setVisible(supervisor);
  Imprimir->show();
  BtFechar->setEnabled(false);
  definirColunas();
  abrirCabecalhoSql(kPadraoFechamento);
  DestacarTituloGrade(DbgApurado, 0x000080, 0xFFFFFF, colunaCabecalho(QStringLiteral("data")));
  setWindowTitle(QStringLiteral(" Fechamento de Caixa - ") + QString::number(m_cabecalhos.size()) +
                 QStringLiteral(" Itens"));
  FiltroOff->setEnabled(true);
  TFormProceda::FocaControle(DbgApurado);
  if (modo == QLatin1String("Show") && MostrarModal) MostrarModal();
}

void TCxFechaCaixaSupervidor::GravarClick() {
  salvarLinhas();
  salvarCabecalho();
}

void TCxFechaCaixaSupervidor::CancelarClick() {
  m_cabecalhoAlterado = false;
  m_linhaAlterada.assign(m_linhas.size(), false);
  const int atual = m_atual;
  carregarLinhas();
  mostrarResumo();
  m_atual = atual;
}

void TCxFechaCaixaSupervidor::BtFecharClick() {
  if (m_atual < 0 || !podeAlterar()) return;
  if (MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", Deseja Realmente Fechar seu Caixa ?"),
                      QStringLiteral("Responda-me"), QStringLiteral("?")) != QLatin1String("SIM")) {
    TFormProceda::FocaControle(EdSaldoOperadora);
    return;
  }
  if (!salvarLinhas()) return;
  const qint64 recno = m_cabecalhos[size_t(m_atual)].value(QStringLiteral("recno")).toLongLong();
  try {
    TRecusaFechamento recusa;
    if (!FecharCaixaOperadora(recno, RotinasNumero::TextoParaValor(EdSaldoOperadora->text()),
                              QDateTime::currentDateTime(), AtalhosHub::apelido(), &recusa))
      MostrarMensagem(AtalhosHub::apelido() + RecusaDoFechamento(recusa, false), kAtencao, QStringLiteral("OK"));
  } catch (const ErroBanco& e) {
    avisarBanco(QStringLiteral("Fechar Caixa"), e);
    return;
  }
  m_cabecalhoAlterado = false;
  // The closed row stays in the list (locked), with what was written.
  try {
    const auto lido = LerRegistros(AtalhosHub::hub().VarnelRede, QStringLiteral("select * from apurado where recno=:r"),
                                   {{QStringLiteral("r"), recno}});
    if (!lido.empty()) m_cabecalhos[size_t(m_atual)] = lido.front();
  } catch (const ErroBanco& e) {
    avisarBanco(QStringLiteral("Fechar Caixa"), e);
  }
  m_carregando = true;
  pintarLinha(DbgApurado, m_colCabecalho, m_cabecalhos[size_t(m_atual)], m_atual);
  m_carregando = false;
  carregarLinhas();
  mostrarResumo();
}

void TCxFechaCaixaSupervidor::DbgApuradoDblClick(int linha, int coluna) {
  if (linha < 0 || coluna < 0 || coluna >= int(m_colCabecalho.size())) return;
  if (linha != m_atual) mudarCabecalho(linha);
  const QString campo = m_colCabecalho[size_t(coluna)].Campo;
  if (campo != QLatin1String("fechamento") && campo != QLatin1String("supervisao")) return;
  if (!podeAlterar()) return;
  salvarLinhas();
  TRegistro& h = m_cabecalhos[size_t(m_atual)];
  const QString operador = AtalhosHub::apelido();
  const QDateTime agora = QDateTime::currentDateTime();
  const double saldoOperadora = RotinasNumero::TextoParaValor(EdSaldoOperadora->text());
  const double diferenca =
      RegrasFechamento::DiferencaSaldo(h.value(QStringLiteral("saldosistema")).toDouble(), saldoOperadora);
  QVariantMap valores{{QStringLiteral("SaldoOperadora"), saldoOperadora},
                      {QStringLiteral("ApuradoValor"), RotinasNumero::TextoParaValor(EdApuradoValor->text())},
                      {QStringLiteral("Observacao"), DbObs->toPlainText()}};
  if (campo == QLatin1String("fechamento")) {
    valores.insert(QStringLiteral("DiferencaValor"), diferenca);
    valores.insert(QStringLiteral("Fechamento"), agora);
    valores.insert(QStringLiteral("OperadorFechamento"), operador);
  } else {
    if (m_mae) {
      valores.insert(QStringLiteral("DiferencaValor"), diferenca);
      QString pendente;
      try {
        pendente = LinhaMaeSemConferencia(AtalhosHub::hub().VarnelRede, h.value(QStringLiteral("empresa")).toString(),
                                          h.value(QStringLiteral("data")).toDate());
      } catch (const ErroBanco& e) {
        avisarBanco(QStringLiteral("Caixa Mãe"), e);
        return;
      }
      if (!pendente.isEmpty()) {
        MostrarMensagem(operador + QStringLiteral(" ainda existem lançamentos a serem conferidos !!!"), kAtencao,
                        QStringLiteral("OK"));
        for (size_t i = 0; i < m_linhas.size(); ++i)
          if (m_linhas[i].value(QStringLiteral("formapagamento")).toString() == pendente)
            DbgApuradoDet->setCurrentCell(int(i), qMax(0, colunaDetalhe(QStringLiteral("valoroperadora"))));
        TFormProceda::FocaControle(DbgApuradoDet);
        return;
      }
    }
    valores.insert(QStringLiteral("Supervisao"), agora);
    valores.insert(QStringLiteral("OperadorSupervisor"), operador);
  }
  try {
    // Against what this screen showed: a drawer someone else closed since is
    // not closed again over their count.
    TRecusaFechamento recusa;
    const QVariant lido = DataPreenchidaFechamento(h.value(QStringLiteral("fechamento")))
                              ? h.value(QStringLiteral("fechamento"))
                              : QVariant();
    if (!GravarFechamento(tabela(), h.value(QStringLiteral("recno")).toLongLong(), valores, &recusa, lido)) {
      MostrarMensagem(operador + RecusaDoFechamento(recusa, m_mae), kAtencao, QStringLiteral("OK"));
      return;
    }
  } catch (const ErroBanco& e) {
    avisarBanco(QStringLiteral("Fechamento de Caixa"), e);
    return;
  }
  for (auto i = valores.cbegin(); i != valores.cend(); ++i) h.insert(i.key().toLower(), i.value());
  m_cabecalhoAlterado = false;
  m_carregando = true;
  pintarLinha(DbgApurado, m_colCabecalho, h, m_atual);
  m_carregando = false;
  mostrarResumo();
  corDetalhe();
}

void TCxFechaCaixaSupervidor::ImprimirClick() {
  PnImpressao->adjustSize();
  TFormProceda::CentralizaPainel(PnImpressao, SigaImpressao, width(), height(), true);
  PnImpressao->raise();
}

void TCxFechaCaixaSupervidor::SigaImpressaoClick() {
  PnImpressao->hide();
  if (m_atual < 0) return;
  TFormProceda& p = AtalhosHub::hub();
  const TRegistro& h = m_cabecalhos[size_t(m_atual)];
  RegrasFechamento::TImpressaoFechamento f;
  f.NomeEmpresa = p.NomeEmpresa.Text;
  f.Caixa = h.value(QStringLiteral("numerocaixa")).toString();
  f.Operador = h.value(QStringLiteral("operador")).toString();
  const QDateTime agora = QDateTime::currentDateTime();
  f.Emissao = agora.toString(QStringLiteral("dd/MM/yyyy"));
  f.Hora = agora.toString(QStringLiteral("hh:mm:ss"));
  f.DataHora = agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  const auto dataHora = [&h](const char* campo) {
    const QDateTime d = h.value(QLatin1String(campo)).toDateTime();
    return DataPreenchidaFechamento(d) ? d.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString();
  };
  f.Abertura = dataHora("abertura");
  f.Fechamento = dataHora("fechamento");
  for (const TRegistro& l : m_linhas)
    f.Linhas.push_back({l.value(QStringLiteral("formapagamento")).toString(),
                        l.value(QStringLiteral("qtdeoperadora")).toInt(),
                        l.value(QStringLiteral("valoroperadora")).toDouble()});
  f.SaldoOperadora = h.value(QStringLiteral("saldooperadora")).toDouble();
  f.Decimais = RotinasNumero::DecimaisConfigurados();
  p.MemoApoio = RegrasFechamento::LinhasImpressao(f);
  ImprimirTermica(QString());
}

void TCxFechaCaixaSupervidor::FiltroClick() {
  PnFiltro->adjustSize();
  TFormProceda::CentralizaPainel(PnFiltro, FtEmpresa, width(), height(), true);
  PnFiltro->raise();
}

void TCxFechaCaixaSupervidor::SigaFiltroClick() {
  Filtro() = RegrasFechamento::CondicaoFiltro(FtEmpresa->text(), FtData->text(), FtOperador->text(),
                                              FtNumeroCaixa->text());
  FiltroOn->setVisible(!Filtro().isEmpty());
  FiltroOff->setVisible(Filtro().isEmpty());
  if (Filtro().isEmpty())
    abrirPadrao();
  else
    abrirCabecalhoSql(QStringLiteral("select * from ") + tabela() + QStringLiteral(" where ") + Filtro() +
                      QStringLiteral(" order by data desc"));
  setWindowTitle(QStringLiteral("Fechamento de Caixa - ") + QString::number(m_cabecalhos.size()) +
                 QStringLiteral(" Itens"));
  PnFiltro->hide();
  TFormProceda::FocaControle(DbgApurado);
}

void TCxFechaCaixaSupervidor::CancelaFiltroClick() {
  abrirPadrao();
  FiltroOn->hide();
  FiltroOff->show();
  definirColunas();
  DestacarTituloGrade(DbgApurado, 0x000080, 0xFFFFFF, colunaCabecalho(QStringLiteral("data")));
  PnFiltro->hide();
}

void TCxFechaCaixaSupervidor::TituloCabecalhoClick(int coluna) {
  if (coluna < 0 || coluna >= int(m_colCabecalho.size())) return;
  const QString campo = m_colCabecalho[size_t(coluna)].Campo;
  QString sql = QStringLiteral("Select * from ") + tabela();
  if (!Filtro().isEmpty()) sql += QStringLiteral(" where ") + Filtro();
  abrirCabecalhoSql(sql + QStringLiteral(" order by ") + campo + QStringLiteral(",empresa"));
  DestacarTituloGrade(DbgApurado, 0x000080, 0xFFFFFF, coluna);
}

void TCxFechaCaixaSupervidor::TituloDetalheClick(int coluna) {
  if (coluna < 0 || coluna >= int(m_colDetalhe.size())) return;
  salvarLinhas();
  m_ordemDetalhe = m_colDetalhe[size_t(coluna)].Campo;
  carregarLinhas();
}

TGavetaFechamento TCxFechaCaixaSupervidor::gaveta() const {
  TGavetaFechamento g;
  if (m_atual < 0) return g;
  const TRegistro& h = m_cabecalhos[size_t(m_atual)];
  g.Data = h.value(QStringLiteral("data")).toDate();
  if (m_mae) {
    const QString empresa = h.value(QStringLiteral("empresa")).toString();
    if (empresa != QLatin1String("TOTAL")) g.Empresa = empresa;
  } else {
    g.Empresa = h.value(QStringLiteral("empresa")).toString();
    g.Operador = h.value(QStringLiteral("operador")).toString();
    g.NumeroCaixa = h.value(QStringLiteral("numerocaixa")).toString();
  }
  return g;
}

void TCxFechaCaixaSupervidor::preencherLista(const std::vector<TRegistro>& linhas, const QStringList& campos,
                                             const QStringList& titulos) {
  DbgCuca->clear();
  DbgCuca->setColumnCount(int(campos.size()));
  DbgCuca->setHorizontalHeaderLabels(titulos);
  DbgCuca->setRowCount(int(linhas.size()));
  for (size_t i = 0; i < linhas.size(); ++i)
    for (int c = 0; c < campos.size(); ++c) {
      const QString campo = campos[c];
      const QString formato = campo == QLatin1String("valor")             ? QStringLiteral("dinheiro")
                              : campo == QLatin1String("datahoraemissao") ? QStringLiteral("datahora")
                                                                          : QString();
      DbgCuca->setItem(int(i), c, new QTableWidgetItem(TextoCelulaFechamento(linhas[i].value(campo), formato)));
    }
  DbgCuca->resizeColumnsToContents();
  DestacarTituloGrade(DbgCuca, 0x5B91FF, 0xFFFFFF, 0);
}

void TCxFechaCaixaSupervidor::MostrarLista(const QString& tipo) {
  if (m_atual < 0) return;
  salvarLinhas();
  m_listaAtual = tipo;
  const TGavetaFechamento g = gaveta();
  TConexao& rede = AtalhosHub::hub().VarnelRede;
  std::vector<TRegistro> linhas;
  try {
    if (tipo == QLatin1String("S")) {
      LbCuca->setText(QStringLiteral(" Saldo por Forma Pagamento"));
      linhas = SaldoPorForma(rede, g);
      preencherLista(linhas, {QStringLiteral("formapagamento"), QStringLiteral("valor")},
                     {QStringLiteral("Forma Pagamento"), QStringLiteral("Valor")});
    } else if (tipo == QLatin1String("F")) {
      LbCuca->setText(QStringLiteral(" Relação Forma Pagamento"));
      if (!CbForma->isVisible()) {
        CbForma->clear();
        try {
          for (const TRegistro& f : LerRegistros(FormProceda->ConexaoFormas(), QStringLiteral("select descricao from formapag order by descricao")))
            CbForma->addItem(f.value(QStringLiteral("descricao")).toString().toUpper());
        } catch (const ErroBanco&) {
        }
        const int linha = DbgApuradoDet->currentRow();
        const QString forma = linha >= 0 && linha < int(m_linhas.size())
                                  ? m_linhas[size_t(linha)].value(QStringLiteral("formapagamento")).toString()
                                  : QString();
        if (CbForma->findText(forma) < 0) CbForma->addItem(forma);
        CbForma->setCurrentText(forma);
        CbForma->show();
      }
      linhas = LerMovimentos(rede, g, QString(), CbForma->currentText());
      preencherLista(linhas,
                     {QStringLiteral("datahoraemissao"), QStringLiteral("cliente"), QStringLiteral("formapagamento"),
                      QStringLiteral("operador"), QStringLiteral("numerocaixa"), QStringLiteral("valor")},
                     {QStringLiteral("Data e Hora"), QStringLiteral("Cliente"), QStringLiteral("Forma Pagamento"),
                      QStringLiteral("Operador"), QStringLiteral("Cx"), QStringLiteral("Valor")});
    } else {
      LbCuca->setText(tipo == QLatin1String("( + )")   ? QStringLiteral(" Relação de Recebimentos")
                      : tipo == QLatin1String("( - )") ? QStringLiteral(" Relação de Retiradas")
                                                       : QStringLiteral(" Relação de Trocas"));
      linhas = LerMovimentos(rede, g, tipo, QString());
      preencherLista(linhas,
                     {QStringLiteral("datahoraemissao"), QStringLiteral("formapagamento"), QStringLiteral("vendedor"),
                      QStringLiteral("operador"), QStringLiteral("numerocaixa"), QStringLiteral("valor")},
                     {QStringLiteral("Data e Hora"), QStringLiteral("Finalidade"), QStringLiteral("Forma Pagamento"),
                      QStringLiteral("Operador"), QStringLiteral("Cx"), QStringLiteral("Valor")});
    }
  } catch (const ErroBanco& e) {
    AtalhosHub::hub().RegistrarEvento(QStringLiteral("Fechamento de Caixa"), e.Mensagem);
  }
  PnIconis->hide();
  PnCuca->setGeometry(20, 40, width() - 40, height() - 80);
  PnCuca->show();
  PnCuca->raise();
  TFormProceda::FocaControle(DbgCuca);
}

void TCxFechaCaixaSupervidor::BtSaidaCucaClick() {
  PnCuca->hide();
  CbForma->hide();
  m_listaAtual.clear();
  PnIconis->show();
  TFormProceda::FocaControle(DbgApurado);
}

void TCxFechaCaixaSupervidor::BtCaixaMaeClick() {
  if (m_mae) {
    salvarLinhas();
    salvarCabecalho();
    EditarCaixaGerente(QString());
    return;
  }
  const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
  DataInicio->setText(hoje);
  DataFim->setText(hoje);
  GFechamento->setValue(0);
  PnFechamento->adjustSize();
  TFormProceda::CentralizaPainel(PnFechamento, DataInicio, width(), height(), true);
  PnFechamento->raise();
}

void TCxFechaCaixaSupervidor::FechamentoSigaClick() {
  const QDate inicio = QDate::fromString(DataInicio->text(), QStringLiteral("dd/MM/yyyy"));
  const QDate fim = QDate::fromString(DataFim->text(), QStringLiteral("dd/MM/yyyy"));
  salvarLinhas();
  salvarCabecalho();
  GFechamento->setRange(0, 1);
  if (inicio.isValid() && fim.isValid()) {
    try {
      ConsolidarCaixas(inicio, fim, QDateTime::currentDateTime());
    } catch (const ErroBanco& e) {
      avisarBanco(QStringLiteral("Caixa Mãe"), e);
      return;
    }
  }
  GFechamento->setValue(1);
  PnFechamento->hide();
  m_mae = true;
  m_maeInicio = inicio;
  m_maeFim = fim;
  setWindowTitle(QStringLiteral(" Caixa Mãe de ") + DataInicio->text() + QStringLiteral(" até ") + DataFim->text());
  BtCaixaMae->setText(QStringLiteral("Voltar Caixa Local"));
  Excluir->setVisible(AtalhosHub::hub().TipoUsuario.Text == QLatin1String("SUPERVISOR"));
  Imprimir->show();
  BtFechar->setEnabled(false);
  definirColunas();
  abrirPadrao();
  DestacarTituloGrade(DbgApurado, 0x000080, 0xFFFFFF, colunaCabecalho(QStringLiteral("supervisao")));
  FiltroOff->setEnabled(true);
  TFormProceda::FocaControle(DbgApurado);
}

void TCxFechaCaixaSupervidor::FechamentoSaidaClick() {
  PnFechamento->hide();
  m_mae = false;
  definirColunas();
  abrirCabecalhoSql(kPadraoFechamento);
  DestacarTituloGrade(DbgApurado, 0x000080, 0xFFFFFF, colunaCabecalho(QStringLiteral("data")));
  FiltroOff->setEnabled(true);
  TFormProceda::FocaControle(DbgApurado);
}

void TCxFechaCaixaSupervidor::enterDetalhe() {
  const int linha = DbgApuradoDet->currentRow();
  const int coluna = DbgApuradoDet->currentColumn();
  const int valor = colunaDetalhe(QStringLiteral("valoroperadora"));
  if (coluna == valor) {
    salvarLinhas();
    const int proxima = linha + 1 < DbgApuradoDet->rowCount() ? linha + 1 : linha;
    DbgApuradoDet->setCurrentCell(proxima, colunaDetalhe(QStringLiteral("qtdeoperadora")));
  } else {
    DbgApuradoDet->setCurrentCell(linha, valor);
  }
}

void TCxFechaCaixaSupervidor::enterCabecalho() {
  const int coluna = DbgApurado->currentColumn();
  if (coluna + 1 < DbgApurado->columnCount()) {
    DbgApurado->setCurrentCell(DbgApurado->currentRow(), coluna + 1);
  } else {
    salvarCabecalho();
    DbgApurado->setCurrentCell(DbgApurado->currentRow(), 0);
  }
}

bool TCxFechaCaixaSupervidor::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::MouseMove && FormProceda) ReiniciarTimer(FormProceda->TempoFilme);
  if (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut) {
    auto* edit = qobject_cast<QLineEdit*>(objeto);
    if (edit && !edit->isReadOnly())
      edit->setStyleSheet(evento->type() == QEvent::FocusIn ? QStringLiteral("background-color: #FFFF80;") : QString());
    return QDialog::eventFilter(objeto, evento);
  }
  if (evento->type() != QEvent::KeyPress) return QDialog::eventFilter(objeto, evento);
  auto* tecla = static_cast<QKeyEvent*>(evento);
  if (FormProceda) ReiniciarTimer(FormProceda->TempoFilme);
  const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
  const bool digitado = !tecla->text().isEmpty() && tecla->text()[0].isPrint();
  // The printout's panel over the grids answers its "Enter", wherever the
  // focus stayed (its buttons take none).
  if (enter && PnImpressao->isVisible()) {
    SigaImpressaoClick();
    return true;
  }
  if (objeto == DbgApuradoDet) {
    if (enter) {
      enterDetalhe();
      return true;
    }
    if (tecla->key() == Qt::Key_Delete || (tecla->modifiers() & Qt::ControlModifier)) return true;
    return false;
  }
  if (objeto == DbgApurado) {
    if (enter) {
      enterCabecalho();
      return true;
    }
    if (tecla->key() == Qt::Key_Delete || (tecla->modifiers() & Qt::ControlModifier)) return true;
    // The header is changed by double clicks and the summary edits only.
    if (digitado) {
      const int coluna = DbgApurado->currentColumn();
      if (coluna >= 0 && coluna < int(m_colCabecalho.size()) && m_colCabecalho[size_t(coluna)].Leitura)
        MostrarMensagem(AtalhosHub::apelido() + kCamposCinza, kAtencao, QStringLiteral("OK"));
      return true;
    }
    return false;
  }
  // The summary edits: grey ones refuse typing; the others follow the locks.
  if (objeto == EdSaldoSistema || objeto == EdDiferencaValor) {
    if (digitado) {
      MostrarMensagem(AtalhosHub::apelido() + kCamposCinza, kAtencao, QStringLiteral("OK"));
      return true;
    }
  } else if (objeto == EdSaldoOperadora || objeto == EdApuradoValor || objeto == DbObs) {
    if ((digitado || tecla->key() == Qt::Key_Backspace || tecla->key() == Qt::Key_Delete) && !enter &&
        !podeAlterar())
      return true;
    if (objeto == EdSaldoOperadora && tecla->text() == QLatin1String(".")) {
      EdSaldoOperadora->insert(QStringLiteral(","));
      m_cabecalhoAlterado = true;
      return true;
    }
  }
  if (enter && objeto != DbObs) {
    if (objeto == EdSaldoOperadora && m_operadora) {
      salvarCabecalho();
      DbgApuradoDet->setCurrentCell(qMax(0, DbgApuradoDet->currentRow()), colunaDetalhe(QStringLiteral("qtdeoperadora")));
      TFormProceda::FocaControle(DbgApuradoDet);
    } else if (objeto == FtEmpresa || objeto == FtData || objeto == FtOperador || objeto == FtNumeroCaixa) {
      if (objeto == FtNumeroCaixa)
        SigaFiltroClick();
      else
        focusNextChild();
    } else if (objeto == DataInicio || objeto == DataFim) {
      if (objeto == DataFim)
        FechamentoSigaClick();
      else
        focusNextChild();
    } else {
      focusNextChild();
    }
    return true;
  }
  return QDialog::eventFilter(objeto, evento);
}

void TCxFechaCaixaSupervidor::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Escape) {
    if (PnCuca->isVisible()) {
      BtSaidaCucaClick();
    } else if (PnFiltro->isVisible()) {
      PnFiltro->hide();
    } else if (PnImpressao->isVisible()) {
      PnImpressao->hide();
    } else if (PnFechamento->isVisible()) {
      FechamentoSaidaClick();
    } else {
      close();
    }
    return;
  }
  if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) && PnImpressao->isVisible()) {
    SigaImpressaoClick();
    return;
  }
  QDialog::keyPressEvent(evento);
}

void TCxFechaCaixaSupervidor::closeEvent(QCloseEvent* evento) {
  // Pending typed counts are kept, as the grid keeps them when it loses the row.
  salvarLinhas();
  salvarCabecalho();
  QDialog::closeEvent(evento);
}
