#include "reports/telas/graficos.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/aplicacao.h"
#include "platform/banco.h"
#include "printing/pre_impressao_relatorio.h"
#include "reports/dados/graficos_dados.h"
#include "reports/regras/graficos_financeiro.h"
#include "reports/telas/grafico_desenho.h"
#include "shared/janelas_ajudas.h"
#include "shared/janelas_comum.h"
#include "shared/localizar.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_validacao.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"

using namespace RegrasGraficos;

QPointer<TGraficos> Graficos;

const char* const TGraficos::kEdicaoFabricante = "TALCOR";

namespace {

QPushButton* botaoGraficos(QWidget* pai, const char* nome, const QString& texto, const char* figura,
                           const QString& dica) {
  auto* b = new QPushButton(texto, pai);
  b->setObjectName(QString::fromLatin1(nome));
  b->setToolTip(dica);
  const QPixmap p = FiguraBmp(QString::fromLatin1(figura));
  if (!p.isNull()) b->setIcon(QIcon(p));
  return b;
}

QLineEdit* dataGraficos(QWidget* pai, const char* nome) {
  auto* e = new QLineEdit(pai);
  e->setObjectName(QString::fromLatin1(nome));
  e->setInputMask(QStringLiteral("99/99/9999"));
  e->setMaximumWidth(100);
  return e;
}

QToolButton* calendarioGraficos(QWidget* pai, const char* nome, QLineEdit* data) {
  auto* b = new QToolButton(pai);
  b->setObjectName(QString::fromLatin1(nome));
  b->setAutoRaise(true);
  b->setFocusPolicy(Qt::NoFocus);
  b->setIcon(QIcon(FiguraBmp(QStringLiteral("data22.bmp"))));
  QObject::connect(b, &QToolButton::clicked, data, [data, b] {
    CalendarioEm(data, b->mapToGlobal(QPoint(0, b->height())));
  });
  return b;
}

QListWidget* listaMarcavelGraficos(QWidget* pai, const char* nome) {
  auto* l = new QListWidget(pai);
  l->setObjectName(QString::fromLatin1(nome));
  // Space or Enter on an entry ticks it; Enter then moves on.
  QObject::connect(l, &QListWidget::itemActivated, l, [](QListWidgetItem* i) {
    i->setCheckState(i->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
  });
  return l;
}

void encherMarcadosGraficos(QListWidget* l, const QStringList& itens) {
  l->clear();
  for (const QString& t : itens) {
    auto* i = new QListWidgetItem(t, l);
    i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
    i->setCheckState(Qt::Checked);
  }
}

QStringList marcadosGraficos(const QListWidget* l) {
  QStringList r;
  for (int i = 0; i < l->count(); ++i)
    if (l->item(i)->checkState() == Qt::Checked) r << l->item(i)->text();
  return r;
}

QDate dataGraficos(const QLineEdit* e) {
  QDate d;
  RotinasValidacao::LeData(e->text(), &d);
  return d;
}

// Reads and writes of the charts over the hub's connections.
TGraficosDados dadosGraficos() { return TGraficosDados(FormProceda->VarnelRede, FormProceda->Tmp); }

}  // namespace


TGraficos::TGraficos(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("TGraficos"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Análise de Resultados por Gráficos"));
  Graficos = this;

  PnPrincipal = new QWidget(this);
  PnPrincipal->setObjectName(QStringLiteral("PnPrincipal"));
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(0, 0, 0, 0);
  raiz->addWidget(PnPrincipal);
  auto* principal = new QVBoxLayout(PnPrincipal);
  PageGrafico = new QTabWidget(PnPrincipal);
  PageGrafico->setObjectName(QStringLiteral("PageGrafico"));
  principal->addWidget(PageGrafico, 1);

  // --- Financeiro --------------------------------------------------------------------
  Contas = new QWidget;
  Contas->setObjectName(QStringLiteral("Contas"));
  auto* gc = new QGridLayout(Contas);
  CbTipo = new QListWidget(Contas);
  CbTipo->setObjectName(QStringLiteral("CbTipo"));
  CbTipo->addItems(ItensFinanceiro());
  gc->addWidget(CbTipo, 0, 0, 3, 1);
  const auto periodo = [this](const QString& titulo, const char* nome, const char* ini, const char* fim, QLineEdit*& a,
                              QLineEdit*& b, const char* imA, const char* imB, QToolButton*& ia, QToolButton*& ib) {
    auto* g = new QGroupBox(titulo, Contas);
    g->setObjectName(QString::fromLatin1(nome));
    auto* h = new QHBoxLayout(g);
    a = dataGraficos(g, ini);
    ia = calendarioGraficos(g, imA, a);
    b = dataGraficos(g, fim);
    ib = calendarioGraficos(g, imB, b);
    h->addWidget(a);
    h->addWidget(ia);
    h->addWidget(b);
    h->addWidget(ib);
    return g;
  };
  PeriodoEmissao = periodo(QStringLiteral(" Período de Emissão "), "PeriodoEmissao", "InicioEmissao", "FimEmissao",
                           InicioEmissao, FimEmissao, "Image9", "Image10", Image9, Image10);
  PeriodoVencimento = periodo(QStringLiteral(" Período do Vencimento"), "PeriodoVencimento", "InicioVencimento",
                              "FimVencimento", InicioVencimento, FimVencimento, "Image7", "Image8", Image7, Image8);
  PeriodoPagamento = periodo(QStringLiteral(" Período do Pagamento "), "PeriodoPagamento", "InicioPagamento",
                             "FimPagamento", InicioPagamento, FimPagamento, "Image3", "Image4", Image3, Image4);
  auto* periodos = new QVBoxLayout;
  periodos->addWidget(PeriodoEmissao);
  periodos->addWidget(PeriodoVencimento);
  periodos->addWidget(PeriodoPagamento);
  gc->addLayout(periodos, 0, 1);
  Alvo = new QGroupBox(QStringLiteral(" Alvo da Análise "), Contas);
  Alvo->setObjectName(QStringLiteral("Alvo"));
  auto* ga = new QGridLayout(Alvo);
  const auto radio = [](QWidget* pai, const char* nome, const QString& texto) {
    auto* r = new QRadioButton(texto, pai);
    r->setObjectName(QString::fromLatin1(nome));
    return r;
  };
  CustoPrincipal = radio(Alvo, "CustoPrincipal", QStringLiteral("Todos os Centro de Resultado"));
  CustoSecundario = radio(Alvo, "CustoSecundario", QStringLiteral("Todos os Plano de Contas"));
  UmCustoPrincipal = radio(Alvo, "UmCustoPrincipal", QStringLiteral("Um Centro de Resultado Mês a Mês"));
  UmCustoSecundario = radio(Alvo, "UmCustoSecundario", QStringLiteral("Um Plano de Contas Mês a Mês"));
  CustoPrincipal->setChecked(true);
  CbCustoPrincipal = new QLineEdit(Alvo);
  CbCustoPrincipal->setObjectName(QStringLiteral("CbCustoPrincipal"));
  CbCustoSecundario = new QLineEdit(Alvo);
  CbCustoSecundario->setObjectName(QStringLiteral("CbCustoSecundario"));
  ga->addWidget(CustoPrincipal, 0, 0);
  ga->addWidget(CustoSecundario, 1, 0);
  ga->addWidget(UmCustoPrincipal, 2, 0);
  ga->addWidget(UmCustoSecundario, 3, 0);
  ga->addWidget(CbCustoPrincipal, 4, 0);
  ga->addWidget(CbCustoSecundario, 5, 0);
  gc->addWidget(Alvo, 1, 1);
  LbEmpresaCpr = new QLabel(QStringLiteral("Empresa Específica"), Contas);
  CbEmpresaCpr = listaMarcavelGraficos(Contas, "CbEmpresaCpr");
  MarcarTudoCpr = botaoGraficos(Contas, "MarcarTudoCpr", QStringLiteral("Marcar Todas"), "", QString());
  DesmarcarTudoCpr = botaoGraficos(Contas, "DesmarcarTudoCpr", QStringLiteral("Desmarcar Todas"), "", QString());
  auto* empCpr = new QVBoxLayout;
  empCpr->addWidget(LbEmpresaCpr);
  empCpr->addWidget(CbEmpresaCpr);
  auto* botoesCpr = new QHBoxLayout;
  botoesCpr->addWidget(MarcarTudoCpr);
  botoesCpr->addWidget(DesmarcarTudoCpr);
  empCpr->addLayout(botoesCpr);
  gc->addLayout(empCpr, 0, 2, 2, 1);
  LegendaVisivel = new QCheckBox(QStringLiteral("Deixe a Legenda Visivel no Gráfico"), Contas);
  LegendaVisivel->setObjectName(QStringLiteral("LegendaVisivel"));
  LegendaVisivel->setChecked(true);
  auto* pedacos = new QGroupBox(QStringLiteral(" Qtde Pedaços no Gráfico de Pizza "), Contas);
  QtdePedacos = new QLineEdit(QStringLiteral("10"), pedacos);
  QtdePedacos->setObjectName(QStringLiteral("QtdePedacos"));
  (new QHBoxLayout(pedacos))->addWidget(QtdePedacos);
  gc->addWidget(LegendaVisivel, 2, 1);
  gc->addWidget(pedacos, 2, 2);
  PageGrafico->addTab(Contas, QStringLiteral("Financeiro"));
  for (QPushButton* b : {MarcarTudoCpr, DesmarcarTudoCpr}) {
    const bool marcar = b == MarcarTudoCpr;
    connect(b, &QPushButton::clicked, this, [this, marcar] {
      for (int i = 0; i < CbEmpresaCpr->count(); ++i)
        CbEmpresaCpr->item(i)->setCheckState(marcar ? Qt::Checked : Qt::Unchecked);
    });
  }

  // --- Estoque -------------------------------------------------------------------------
  PgEstoque = new QWidget;
  PgEstoque->setObjectName(QStringLiteral("PgEstoque"));
  auto* ge = new QGridLayout(PgEstoque);
  CbGrafico = new QListWidget(PgEstoque);
  CbGrafico->setObjectName(QStringLiteral("CbGrafico"));
  CbGrafico->setSortingEnabled(true);
  CbGrafico->addItems(ItensEstoque());
  ge->addWidget(CbGrafico, 0, 0, 4, 1);
  auto* periodoEstoque = new QGroupBox(QStringLiteral(" Período do Gráfico "), PgEstoque);
  auto* hp = new QHBoxLayout(periodoEstoque);
  InicioEstoque = dataGraficos(periodoEstoque, "InicioEstoque");
  Image5 = calendarioGraficos(periodoEstoque, "Image5", InicioEstoque);
  FimEstoque = dataGraficos(periodoEstoque, "FimEstoque");
  Image6 = calendarioGraficos(periodoEstoque, "Image6", FimEstoque);
  hp->addWidget(InicioEstoque);
  hp->addWidget(Image5);
  hp->addWidget(FimEstoque);
  hp->addWidget(Image6);
  ge->addWidget(periodoEstoque, 0, 1);
  auto* pedacosEstoque = new QGroupBox(QStringLiteral(" Qtde Pedaços no Gráfico de Pizza "), PgEstoque);
  QtdeEstoque = new QLineEdit(QStringLiteral("10"), pedacosEstoque);
  QtdeEstoque->setObjectName(QStringLiteral("QtdeEstoque"));
  (new QHBoxLayout(pedacosEstoque))->addWidget(QtdeEstoque);
  ge->addWidget(pedacosEstoque, 0, 2);
  EstoqueAlvo = new QGroupBox(QStringLiteral(" Alvo da Análise "), PgEstoque);
  EstoqueAlvo->setObjectName(QStringLiteral("EstoqueAlvo"));
  RdGrupo = radio(EstoqueAlvo, "RdGrupo", QStringLiteral("Por Grupos"));
  RdSubGrupo = radio(EstoqueAlvo, "RdSubGrupo", QStringLiteral("Por Sub-Grupos"));
  RdGrupo->setChecked(true);
  auto* va = new QVBoxLayout(EstoqueAlvo);
  va->addWidget(RdGrupo);
  va->addWidget(RdSubGrupo);
  GrFoco = new QGroupBox(QStringLiteral(" Foco "), PgEstoque);
  GrFoco->setObjectName(QStringLiteral("GrFoco"));
  CkValor = radio(GrFoco, "CkValor", QStringLiteral("Valor"));
  CkQtde = radio(GrFoco, "CkQtde", QStringLiteral("Quantidade"));
  CkValor->setChecked(true);
  auto* vf = new QVBoxLayout(GrFoco);
  vf->addWidget(CkValor);
  vf->addWidget(CkQtde);
  EstoqueFiltro = new QGroupBox(QStringLiteral(" Estoque Filtro "), PgEstoque);
  EstoqueFiltro->setObjectName(QStringLiteral("EstoqueFiltro"));
  LbVendedor = new QLabel(QStringLiteral("Vendedor"), EstoqueFiltro);
  CbVendedor = new QComboBox(EstoqueFiltro);
  CbVendedor->setObjectName(QStringLiteral("CbVendedor"));
  auto* vv = new QVBoxLayout(EstoqueFiltro);
  vv->addWidget(LbVendedor);
  vv->addWidget(CbVendedor);
  CkClienteDiario = new QCheckBox(QStringLiteral("Não Repetir o mesmo Cliente no dia"), PgEstoque);
  CkClienteDiario->setObjectName(QStringLiteral("CkClienteDiario"));
  LbDados = new QLabel(QStringLiteral("Dados a Processar"), PgEstoque);
  CbDados = listaMarcavelGraficos(PgEstoque, "CbDados");
  CbDados->setSortingEnabled(true);
  auto* opcoes = new QVBoxLayout;
  opcoes->addWidget(EstoqueAlvo);
  opcoes->addWidget(GrFoco);
  opcoes->addWidget(EstoqueFiltro);
  opcoes->addWidget(CkClienteDiario);
  opcoes->addWidget(LbDados);
  opcoes->addWidget(CbDados);
  opcoes->addStretch(1);
  ge->addLayout(opcoes, 1, 1);
  LbEmpresaEstoque = new QLabel(QStringLiteral("Empresa Específica"), PgEstoque);
  CbEmpresaEstoque = listaMarcavelGraficos(PgEstoque, "CbEmpresaEstoque");
  MarcarTudoEstoque = botaoGraficos(PgEstoque, "MarcarTudoEstoque", QStringLiteral("Marcar Todas"), "", QString());
  DesmarcarTudoEstoque =
      botaoGraficos(PgEstoque, "DesmarcarTudoEstoque", QStringLiteral("Desmarcar Todas"), "", QString());
  auto* empEst = new QVBoxLayout;
  empEst->addWidget(LbEmpresaEstoque);
  empEst->addWidget(CbEmpresaEstoque);
  auto* botoesEst = new QHBoxLayout;
  botoesEst->addWidget(MarcarTudoEstoque);
  botoesEst->addWidget(DesmarcarTudoEstoque);
  empEst->addLayout(botoesEst);
  ge->addLayout(empEst, 1, 2);
  ge->setColumnStretch(0, 2);
  ge->setColumnStretch(1, 2);
  ge->setColumnStretch(2, 2);
  PageGrafico->addTab(PgEstoque, QStringLiteral("Estoque"));
  connect(MarcarTudoEstoque, &QPushButton::clicked, this, [this] { MarcarTudoEstoqueClick(true); });
  connect(DesmarcarTudoEstoque, &QPushButton::clicked, this, [this] { MarcarTudoEstoqueClick(false); });

  // --- the maker's page ------------------------------------------------------------------
  PgTalcor = new QWidget;
  PgTalcor->setObjectName(QStringLiteral("PgTalcor"));
  CbTalcor = new QListWidget(PgTalcor);
  CbTalcor->setObjectName(QStringLiteral("CbTalcor"));
  CbTalcor->addItems({QStringLiteral("Editar arquivo de indicadores"), QStringLiteral("Geração dos Indicadores"),
                      QStringLiteral("Módulos ativos")});
  (new QVBoxLayout(PgTalcor))->addWidget(CbTalcor);
  const bool fabricante = Variaveis && Variaveis->NomeModulo == QLatin1String(kEdicaoFabricante);
  if (fabricante) PageGrafico->addTab(PgTalcor, QStringLiteral("Talcor"));
  else PgTalcor->setParent(this), PgTalcor->hide();

  // --- bottom -----------------------------------------------------------------------------
  auto* base = new QHBoxLayout;
  Etapa = new QProgressBar(PnPrincipal);
  Etapa->setObjectName(QStringLiteral("Etapa"));
  Progresso = new QProgressBar(PnPrincipal);
  Progresso->setObjectName(QStringLiteral("Progresso"));
  Siga = botaoGraficos(PnPrincipal, "Siga", QStringLiteral("&Siga"), "siga.bmp", QStringLiteral("Executar"));
  Del = botaoGraficos(PnPrincipal, "Del", QStringLiteral("Del"), "del.bmp", QStringLiteral("Click no Campo e Tecle DEL"));
  MouseHelp = botaoGraficos(PnPrincipal, "MouseHelp", QStringLiteral("F1 Help"), "help.bmp",
                            QStringLiteral("Click Botão Direito do Mouse em Cima da Dúvida"));
  Sair = botaoGraficos(PnPrincipal, "Sair", QStringLiteral("Esc"), "saida.bmp", QStringLiteral("Saída "));
  base->addWidget(Etapa, 1);
  base->addWidget(Progresso, 1);
  for (QPushButton* b : {Siga, Del, MouseHelp, Sair}) base->addWidget(b);
  principal->addLayout(base);
  connect(Siga, &QPushButton::clicked, this, &TGraficos::SigaClick);
  connect(Sair, &QPushButton::clicked, this, &TGraficos::SairClick);
  connect(MouseHelp, &QPushButton::clicked, this, &TGraficos::MouseHelpClick);

  // --- the chart panel ---------------------------------------------------------------------
  PnGrafico = new QWidget(this);
  PnGrafico->setObjectName(QStringLiteral("PnGrafico"));
  PnGrafico->setAutoFillBackground(true);
  auto* vg = new QVBoxLayout(PnGrafico);
  vg->setContentsMargins(0, 0, 0, 0);
  PnBase = new QWidget(PnGrafico);
  PnBase->setObjectName(QStringLiteral("PnBase"));
  auto* hb = new QHBoxLayout(PnBase);
  Grafico1 = new QChart;
  Grafico1->setObjectName(QStringLiteral("Grafico1"));
  AparenciaGrafico(Grafico1);
  Grafico1View = new QChartView(Grafico1, PnBase);
  Grafico1View->setObjectName(QStringLiteral("Grafico1View"));
  Grafico1View->setRenderHint(QPainter::Antialiasing);
  Grafico1View->setFocusPolicy(Qt::NoFocus);
  hb->addWidget(Grafico1View, 1);
  auto* coluna = new QVBoxLayout;
  SaidaGrafico1 = botaoGraficos(PnBase, "SaidaGrafico1", QStringLiteral("Esc"), "saida.bmp", QStringLiteral("Saída "));
  Calcular = botaoGraficos(PnBase, "Calcular", QStringLiteral("&Total"), "maquina.bmp", QStringLiteral("Calculadora"));
  Imprimir = botaoGraficos(PnBase, "Imprimir", QStringLiteral("&Preview"), "preview.bmp",
                           QStringLiteral("Preview de Impressão"));
  Voltar = botaoGraficos(PnBase, "Voltar", QStringLiteral("&Voltar"), "cancelar.bmp",
                         QStringLiteral("Mostra Último Gráfico"));
  Imprimir->setEnabled(false);
  Voltar->setEnabled(false);
  Voltar->hide();
  for (QPushButton* b : {SaidaGrafico1, Calcular, Imprimir, Voltar}) coluna->addWidget(b);
  coluna->addStretch(1);
  hb->addLayout(coluna);
  vg->addWidget(PnBase, 1);
  PnGrid = new QWidget(PnGrafico);
  PnGrid->setObjectName(QStringLiteral("PnGrid"));
  DbgHistorico = new QTableWidget(PnGrid);
  DbgHistorico->setObjectName(QStringLiteral("DbgHistorico"));
  DbgHistorico->setEditTriggers(QAbstractItemView::NoEditTriggers);
  (new QVBoxLayout(PnGrid))->addWidget(DbgHistorico);
  vg->addWidget(PnGrid, 1);
  PnGrid->hide();
  PnGrafico->hide();
  connect(SaidaGrafico1, &QPushButton::clicked, this, &TGraficos::SaidaGrafico1Click);
  connect(Calcular, &QPushButton::clicked, this, &TGraficos::CalcularClick);
  connect(Imprimir, &QPushButton::clicked, this, &TGraficos::ImprimirClick);
  connect(Voltar, &QPushButton::clicked, this, &TGraficos::VoltarGrafico);

  connect(CbGrafico, &QListWidget::currentRowChanged, this, [this] { CkVendaClick(); });
  connect(CbTipo, &QListWidget::currentRowChanged, this, [this] { CbTipoClick(); });
  connect(CustoSecundario, &QRadioButton::clicked, this, [this] { Grafico1View->setToolTip(QString()); });
  connect(UmCustoPrincipal, &QRadioButton::clicked, this, &TGraficos::UmCustoPrincipalClick);
  connect(UmCustoSecundario, &QRadioButton::clicked, this, &TGraficos::UmCustoSecundarioClick);
  connect(CbCustoPrincipal, &QLineEdit::textChanged, this, &TGraficos::CbCustoPrincipalChange);
  connect(CbCustoSecundario, &QLineEdit::textChanged, this, &TGraficos::CbCustoSecundarioChange);
  connect(DbgHistorico, &QTableWidget::cellDoubleClicked, this, [this] { DbgHistoricoDblClick(); });
  // Keys and the mouse of every control pass the window first (Enter moves
  // on, Esc leaves the chart, each key restarts the inactivity timer).
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);

  if (FormProceda) FormProceda->RegistraLog(QStringLiteral("Gráficos"), QStringLiteral("Acesso a Gráficos"));
  if (FormProceda) {
    try {
      PreencherCombo(CbVendedor, FormProceda->VarnelRede, QStringLiteral("vendedor"), QStringLiteral("Nome"),
                     QStringLiteral("Demissao='' or Demissao is null"), QString(), true, true);
      PreencherCombo(CbVendedor, FormProceda->VarnelRede, QStringLiteral("revenda"), QStringLiteral("fantasia"),
                     QStringLiteral("Demissao='' or Demissao is null"), QString(), false, false);
    } catch (const ErroBanco& e) {
      FormProceda->RegistraLog(QStringLiteral("Gráficos"), e.Mensagem);
    }
  }
  CbTipo->setCurrentRow(0);
  CbGrafico->setCurrentRow(0);
  PageGrafico->setCurrentIndex(0);
  CkVendaClick();
  CbTipoClick();
}

TGraficos::~TGraficos() = default;

void TGraficos::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  if (m_mostrado) return;
  m_mostrado = true;
  FormShow();
}

void TGraficos::FormShow() {
  PnGrid->hide();
  PnGrafico->hide();
  // The companies the user may see, ticked.
  CbEmpresaEstoque->clear();
  CbEmpresaCpr->clear();
  QStringList empresas;
  if (FormProceda) {
    try {
      TConsulta q(&FormProceda->Tmp);
      q.SetSQL(QStringLiteral("select Descricao from empresav order by Descricao"));
      q.Open();
      for (; !q.Eof(); q.Next()) empresas << q.Fields(0).AsString();
    } catch (const ErroBanco& e) {
      FormProceda->RegistraLog(QStringLiteral("Gráficos"), e.Mensagem);
    }
  }
  encherMarcadosGraficos(CbEmpresaEstoque, empresas);
  encherMarcadosGraficos(CbEmpresaCpr, empresas);
  const bool multi = FormProceda && FormProceda->MultiEmpresa.Text == QLatin1String("S");
  for (QWidget* w : std::initializer_list<QWidget*>{CbEmpresaEstoque, LbEmpresaEstoque, MarcarTudoEstoque,
                                                    DesmarcarTudoEstoque})
    w->setVisible(multi);
  if (!multi)
    for (QWidget* w : std::initializer_list<QWidget*>{CbEmpresaCpr, LbEmpresaCpr, MarcarTudoCpr, DesmarcarTudoCpr})
      w->setVisible(false);
  // The size of the screen it opens on, centred, at the hub's height.
  if (const QScreen* tela = screen()) {
    const QRect area = tela->availableGeometry();
    const QSize tamanho(std::min(area.width(), 1000), std::min(area.height() - 40, 680));
    resize(tamanho);
    const int topo = FormProceda ? FormProceda->Altura.Text.toInt() : 0;
    move(area.left() + (area.width() - tamanho.width()) / 2, area.top() + std::clamp(topo, 0, std::max(0, area.height() - tamanho.height() - 30)));
  }
  const QDate hoje = QDate::currentDate();
  InicioEstoque->setText(QStringLiteral("01/") + hoje.toString(QStringLiteral("MM/yyyy")));
  FimEstoque->setText(hoje.toString(QStringLiteral("dd/MM/yyyy")));
  TFormProceda::FocaControle(PageGrafico->currentWidget() == Contas ? static_cast<QWidget*>(CbTipo) : CbGrafico);
}

TipoEstoque TGraficos::TipoSelecionado() const {
  return CbGrafico->currentItem() ? TipoDoItem(CbGrafico->currentItem()->text()) : TipoEstoque::Nenhum;
}

void TGraficos::CkVendaClick() {
  for (QWidget* w : std::initializer_list<QWidget*>{LbDados, CbDados, EstoqueAlvo, EstoqueFiltro, CkClienteDiario, GrFoco})
    w->hide();
  Grafico1View->setToolTip(QString());
  m_extratifica = false;
  const OpcoesEstoque o = OpcoesDoTipo(TipoSelecionado());
  EstoqueAlvo->setVisible(o.Alvo);
  GrFoco->setVisible(o.Foco);
  EstoqueFiltro->setVisible(o.Filtro);
  CkClienteDiario->setVisible(o.ClienteDiario);
  if (o.Dados) {
    encherMarcadosGraficos(CbDados, ItensDados());
    // The month-linear chart reads the kinds without showing the list.
    if (TipoSelecionado() == TipoEstoque::Midia) {
      LbDados->show();
      CbDados->show();
    }
  }
}

void TGraficos::CbTipoClick() {
  for (QWidget* w : std::initializer_list<QWidget*>{PeriodoEmissao, PeriodoVencimento, PeriodoPagamento}) w->show();
  CbCustoSecundario->show();
  UmCustoSecundario->show();
  const QString item = CbTipo->currentItem() ? CbTipo->currentItem()->text() : QString();
  if (item == QString::fromUtf8("Distribuíção de Saídas") || item == QString::fromUtf8("Distribuíção de Entradas")) {
    Grafico1View->setToolTip(QStringLiteral("Click no Pedaço da Pizza para Extratificar"));
    m_extratifica = true;
    ComboCheck(true);
  } else if (item == QString::fromUtf8("Saldo Líquido")) {
    Grafico1View->setToolTip(QString());
    m_extratifica = false;
    ComboCheck(false);
  } else if (item == QString::fromUtf8("Previsão de Lucro")) {
    ComboCheck(false);
    PeriodoEmissao->hide();
    PeriodoPagamento->hide();
  } else if (item == QString::fromUtf8("Multiplos Gráficos Lineares")) {
    ComboCheck(true);
    CbCustoSecundario->hide();
    UmCustoSecundario->hide();
  } else if (item != QString::fromUtf8("Total de receitas e despesas diário")) {
    ComboCheck(false);
  }
}

void TGraficos::ComboCheck(bool mostrar) {
  Alvo->show();
  for (QWidget* w : std::initializer_list<QWidget*>{CustoPrincipal, CustoSecundario, UmCustoPrincipal,
                                                    UmCustoSecundario, CbCustoPrincipal, CbCustoSecundario})
    w->setVisible(mostrar);
  if (FormProceda && FormProceda->MultiEmpresa.Text == QString::fromUtf8("S"))
    for (QWidget* w : std::initializer_list<QWidget*>{LbEmpresaCpr, CbEmpresaCpr, MarcarTudoCpr, DesmarcarTudoCpr})
      w->show();
}

void TGraficos::CorEntrada(QLineEdit* campo) {
  if (!FormProceda) return;
  const bool saidas = CbTipo->currentItem() && CbTipo->currentItem()->text() == QString::fromUtf8("Distribuíção de Saídas");
  ArgumentosPesquisaCombo a;
  a.Tabela = campo == CbCustoPrincipal ? QStringLiteral("ccustop") : QStringLiteral("ccustos");
  a.Banco = QStringLiteral("VarnelRede");
  a.Coluna = QStringLiteral("descricao");
  a.Condicao = saidas ? QStringLiteral("where TipoX<>'R'") : QStringLiteral("where TipoX<>'D'");
  ListaSobCampo(a, campo, 9);
  a.ControleDestino = campo;
  a.ControleRetorno = campo;
  if (campo == CbCustoPrincipal) a.ProximoControle = CbCustoSecundario;
  FormProceda->PesquisaCombo(a);
}

void TGraficos::MarcarTudoEstoqueClick(bool marcar) {
  for (int i = 0; i < CbEmpresaEstoque->count(); ++i)
    CbEmpresaEstoque->item(i)->setCheckState(marcar ? Qt::Checked : Qt::Unchecked);
}

void TGraficos::MouseHelpClick() {
  if (FormProceda) FormProceda->ChamaAjuda(QStringLiteral("COMOUSAR"));
}

void TGraficos::SairClick() { close(); }

void TGraficos::SigaClick() {
  if (!FormProceda) return;
  try {
    FormProceda->LimparTabela(QStringLiteral("Grafico"), QStringLiteral("Tmp"));
    if (PageGrafico->currentWidget() == Contas) {
      if (TipoFinanceiroSelecionado() == TipoFinanceiro::Multiplos)
        EspecificoNovo();
      else
        GraficoContas();
    } else if (PageGrafico->currentWidget() == PgEstoque) {
      GraficoEstoque();
    } else if (PageGrafico->currentWidget() == PgTalcor) {
      if (CbTalcor->currentItem() && CbTalcor->currentRow() == 0) {
        if (FormProceda->TemDireito(QStringLiteral("indicadortalcor"))) {
          QApplication::setOverrideCursor(Qt::WaitCursor);
          if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TTabelasAdmin.EditarIndicadorTalcor"), {});
          QApplication::restoreOverrideCursor();
        } else {
          MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(" você não tem direito a acessar esse arquivo !!!"),
                          QStringLiteral("Atenção"), QStringLiteral("ERRO"));
        }
      }
    }
  } catch (const EAbort&) {
    Siga->setEnabled(true);
  } catch (const ErroBanco& e) {
    // The chart was not drawn: the user is told, nothing half-shown.
    FormProceda->RegistraLog(QStringLiteral("Gráficos"), e.Mensagem);
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(" não foi possível montar o gráfico: ") + e.Mensagem,
                    QStringLiteral("Atenção"), QStringLiteral("ERRO"));
    Siga->setEnabled(true);
    Etapa->setValue(0);
  }
}

void TGraficos::GraficoEstoque() {
  m_imprimeEstoque = true;
  dadosGraficos().Limpar();
  switch (TipoSelecionado()) {
    case TipoEstoque::Comparativo: ComparativoGrupo(); break;
    case TipoEstoque::MesLinear: GraficoMesLinear(); break;
    case TipoEstoque::MelhorVendedor: GraficoMelhorVendedor(); break;
    case TipoEstoque::MesAno: GraficoMesAnoRel(); break;
    case TipoEstoque::Dia: GraficoDia(); break;
    case TipoEstoque::Midia: GraficoMidia(); break;
    case TipoEstoque::Atividade: GraficoAtividade(); break;
    case TipoEstoque::Grupo:
      if (RdGrupo->isChecked())
        GraficoGrupo();
      else if (RdSubGrupo->isChecked())
        GraficoSubGrupo();
      break;
    case TipoEstoque::Nenhum: break;
  }
}

EntradaFiltro TGraficos::entradaFiltro() const {
  EntradaFiltro e;
  e.Tipo = TipoSelecionado();
  e.Inicio = dataGraficos(InicioEstoque);
  e.Fim = dataGraficos(FimEstoque);
  e.Vendedor = CbVendedor->currentText().trimmed();
  e.EmpresasVisiveis = !CbEmpresaEstoque->isHidden();
  for (int i = 0; i < CbEmpresaEstoque->count(); ++i)
    e.Empresas.push_back({CbEmpresaEstoque->item(i)->text(), CbEmpresaEstoque->item(i)->checkState() == Qt::Checked});
  e.DadosVisiveis = OpcoesDoTipo(e.Tipo).Dados;
  e.DadosMarcados = marcadosGraficos(CbDados);
  return e;
}

bool TGraficos::FiltroEstoque() {
  TituloGrafico.clear();
  FiltroMovimento.clear();
  try {
    RotinasValidacao::VerificaData(InicioEstoque->text(), QStringLiteral("a data Inicial"), InicioEstoque);
    RotinasValidacao::VerificaData(FimEstoque->text(), QStringLiteral("a data Final"), FimEstoque);
  } catch (const EAbort&) {
    return false;
  }
  Filtro = MontarFiltro(entradaFiltro());
  FiltroMovimento = Filtro.FiltroMovimento();
  TituloGrafico = Filtro.TituloGrafico;
  CondicaoGrafico = Filtro.CondicaoGrafico;
  return true;
}

void TGraficos::iniciarGrafico(int etapas) {
  Etapa->setMaximum(etapas);
  Etapa->setValue(0);
  Imprimir->setEnabled(true);
  Siga->setEnabled(false);
}

void TGraficos::concluirGrafico(const std::vector<LinhaGrafico>& linhas) {
  dadosGraficos().Gravar(linhas);
  MontaGraficoEstoque();
}

TGraficosDados TGraficos::dadosComEtapa() {
  TGraficosDados d = dadosGraficos();
  d.AoPassar = [this](int p) { Etapa->setValue(p); };
  return d;
}

QString TGraficos::subTituloComTotal(const QDate& inicio, const QDate& fim, double total) const {
  return SubTitulo(inicio, fim, true, FormProceda->Moeda.Text, total, FormProceda->Decimais.Text.toInt());
}

void TGraficos::GraficoDia() {
  if (!FiltroEstoque()) return;
  iniciarGrafico(6);
  TGraficosDados d = dadosComEtapa();
  const ResultadoGrafico r = d.Dia(Filtro);
  TituloGrafico = CkValor->isChecked() ? QStringLiteral("Movimento de Valores por Dia") : QStringLiteral("Qtde de Movimento por Dia");
  SubTituloGrafico = SubTitulo(Filtro.Inicio, Filtro.Fim);
  concluirGrafico(r.Linhas);
}

void TGraficos::GraficoMesAnoRel() {
  if (!FiltroEstoque()) return;
  iniciarGrafico(6);
  TGraficosDados d = dadosComEtapa();
  const ResultadoGrafico r = d.MesAno(Filtro);
  TituloGrafico = CkValor->isChecked() ? QStringLiteral("Movimento de Valores no Ano por Mês")
                                       : QStringLiteral("Qtde de Movimento no Ano por Mês");
  SubTituloGrafico = subTituloComTotal(Filtro.Inicio, Filtro.Fim, r.TotalDocumentos);
  concluirGrafico(r.Linhas);
}

void TGraficos::GraficoMesLinear() {
  if (!FiltroEstoque()) return;
  iniciarGrafico(6);
  TGraficosDados d = dadosComEtapa();
  const ResultadoGrafico r = d.MesLinear(Filtro);
  TituloGrafico = CkValor->isChecked() ? QStringLiteral("Movimento de Valores no Ano por Mês")
                                       : QStringLiteral("Qtde de Movimento no Ano por Mês");
  SubTituloGrafico = subTituloComTotal(Filtro.Inicio, Filtro.Fim, r.TotalDocumentos);
  concluirGrafico(r.Linhas);
}

void TGraficos::ComparativoGrupo() {
  if (!FiltroEstoque()) return;
  iniciarGrafico(5);
  TGraficosDados d = dadosComEtapa();
  const ResultadoGrafico r = d.Comparativo(Filtro);
  TituloGrafico = CkValor->isChecked() ? QStringLiteral("Comparativo de Valores entre Entrada e Saída de Produtos")
                                       : QStringLiteral("Comparativo de Quantidade entre Entrada e Saída de Produtos");
  SubTituloGrafico = SubTitulo(Filtro.Inicio, Filtro.Fim);
  concluirGrafico(r.Linhas);
}

void TGraficos::GraficoGrupo() {
  if (!FiltroEstoque()) return;
  iniciarGrafico(6);
  TituloGrafico += QStringLiteral(" - Análise de Grupo de Estoque");
  TGraficosDados d = dadosComEtapa();
  const ResultadoGrafico r = d.Grupo(Filtro, RegrasGraficos::QtdePedacos(QtdeEstoque->text()));
  double total = 0;
  for (const auto& l : r.Linhas) total += l.Entrada;
  SubTituloGrafico = subTituloComTotal(Filtro.Inicio, Filtro.Fim, total);
  concluirGrafico(r.Linhas);
}

void TGraficos::GraficoSubGrupo() {
  if (!FiltroEstoque()) return;
  iniciarGrafico(6);
  TituloGrafico += QStringLiteral(" - Análise de SubGrupo de Estoque");
  Grafico1View->setToolTip(QString());
  TGraficosDados d = dadosComEtapa();
  const ResultadoGrafico r = d.SubGrupo(Filtro, RegrasGraficos::QtdePedacos(QtdeEstoque->text()));
  SubTituloGrafico = subTituloComTotal(Filtro.Inicio, Filtro.Fim, r.TotalDocumentos);
  concluirGrafico(r.Linhas);
}

void TGraficos::GraficoAtividade() {
  if (!FiltroEstoque()) return;
  iniciarGrafico(6);
  TituloGrafico += QStringLiteral(" - Análise Por Atividade");
  TGraficosDados d = dadosComEtapa();
  const ResultadoGrafico r = d.Atividade(Filtro, RegrasGraficos::QtdePedacos(QtdeEstoque->text()));
  double total = 0;
  for (const auto& l : r.Linhas) total += l.Entrada;
  SubTituloGrafico = subTituloComTotal(Filtro.Inicio, Filtro.Fim, total);
  concluirGrafico(r.Linhas);
}

void TGraficos::GraficoMidia() {
  const QStringList marcados = marcadosGraficos(CbDados);
  if (marcados.isEmpty()) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(" é definir os dados a processar  !!!"), QStringLiteral("Atenção"),
                    QStringLiteral("ERRO"));
    TFormProceda::FocaControle(CbDados);
    return;
  }
  iniciarGrafico(7);
  TituloGrafico = QStringLiteral("Gráfico por Mídia");
  const QDate inicio = dataGraficos(InicioEstoque), fim = dataGraficos(FimEstoque);
  TGraficosDados d = dadosComEtapa();
  const ResultadoGrafico r = d.Midia(inicio, fim, marcados);
  SubTituloGrafico = subTituloComTotal(inicio, fim, r.TotalDocumentos);
  concluirGrafico(r.Linhas);
}

void TGraficos::GraficoMelhorVendedor() {
  if (!FiltroEstoque()) return;
  iniciarGrafico(6);
  TituloGrafico += QStringLiteral(" - Melhor Vendedor");
  FormProceda->LimparTabela(QStringLiteral("texto"), QStringLiteral("Tmp"));
  TGraficosDados d = dadosComEtapa();
  const ResultadoGrafico r =
      d.MelhorVendedor(Filtro, RegrasGraficos::QtdePedacos(QtdeEstoque->text()), CkClienteDiario->isChecked());
  SubTituloGrafico = subTituloComTotal(Filtro.Inicio, Filtro.Fim, r.TotalDocumentos);
  concluirGrafico(r.Linhas);
}

void TGraficos::MontaGraficoEstoque() {
  Etapa->setValue(0);
  Progresso->setValue(0);
  const DesenhoEstoque desenho = DesenhoDoTipo(TipoSelecionado(), CkValor->isChecked(), RdGrupo->isChecked());
  LinhasDesenhadas = dadosGraficos().Ler(desenho.Ordem);
  DesenharGrafico(Grafico1, desenho, LinhasDesenhadas, {TituloGrafico, SubTituloGrafico}, LegendaVisivel->isChecked());
  MostrarPainelGrafico();
  if (m_extratifica && desenho.Series.front().Pizza) ligarFatias();
}

void TGraficos::MostrarPainelGrafico() {
  PnGrafico->setGeometry(rect());
  PnGrafico->show();
  PnGrafico->raise();
  TFormProceda::FocaControle(SaidaGrafico1);
}

void TGraficos::resizeEvent(QResizeEvent* evento) {
  QWidget::resizeEvent(evento);
  if (PnGrafico->isVisible()) PnGrafico->setGeometry(rect());
}

void TGraficos::SaidaGrafico1Click() {
  NivelExtratificacao = 0;
  PnGrid->hide();
  m_fatiaEscolhida = -1;
  Grafico1->removeAllSeries();
  Voltar->hide();
  Voltar->setEnabled(false);
  Imprimir->setEnabled(false);
  Siga->setEnabled(true);
  PnGrafico->hide();
  m_imprimeEstoque = false;
  TFormProceda::FocaControle(PageGrafico->currentWidget() == Contas ? static_cast<QWidget*>(CbTipo) : CbGrafico);
}

void TGraficos::VoltarGrafico() {
  PnGrid->hide();
  NivelExtratificacao = 0;
  Voltar->hide();
  Voltar->setEnabled(false);
  LinhasExtrato.clear();
  if (m_imprimeEstoque)
    MontaGraficoEstoque();
  else
    MontaGrafico();
}

void TGraficos::CalcularClick() {
  if (FormProceda) FormProceda->ChamaCalculadora(QStringLiteral("N"));
}

void TGraficos::ImprimirClick() {
  if (m_imprimeEstoque)
    ImprimirEstoque();
  else
    ImprimirCPR();
}

void TGraficos::ImprimirEstoque() {
  // A drilled pie prints alone; every other chart with its rows.
  if (!Voltar->isHidden()) {
    imprimirExtrato(QStringLiteral("Custo Secundário"), ItemExtratificado);
    return;
  }
  imprimirGrafico(ImpressaoEstoque(TipoSelecionado(), CkValor->isChecked(), RdGrupo->isChecked(),
                                   FormProceda ? FormProceda->Moeda.Text : QStringLiteral("R$")));
}

bool TGraficos::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    auto* tecla = static_cast<QKeyEvent*>(evento);
    ReiniciarTempoFilme();
    // Esc leaves the chart shown, else the window.
    if (tecla->key() == Qt::Key_Escape) {
      if (PnGrafico->isVisible())
        SaidaGrafico1Click();
      else
        SairClick();
      return true;
    }
    const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
    if (objeto == DbgHistorico && enter) {
      DbgHistoricoDblClick();
      return true;
    }
    if (objeto == Grafico1View) {
      // The arrows pick a slice of a pie that opens; Enter opens it.
      if (tecla->key() == Qt::Key_Right || tecla->key() == Qt::Key_Down) {
        escolherFatia(1);
        return true;
      }
      if (tecla->key() == Qt::Key_Left || tecla->key() == Qt::Key_Up) {
        escolherFatia(-1);
        return true;
      }
      if (enter) {
        escolherFatia(0);
        return true;
      }
    }
    if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && tecla->modifiers() == Qt::NoModifier &&
        !qobject_cast<QPushButton*>(objeto)) {
      focusNextChild();
      return true;
    }
  } else if (evento->type() == QEvent::MouseMove) {
    ReiniciarTempoFilme();
  } else if (evento->type() == QEvent::MouseButtonPress &&
             static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton && FormProceda) {
    FormProceda->ChamaAjuda(objeto->objectName());
    return true;
  } else if (evento->type() == QEvent::FocusIn && (objeto == CbCustoPrincipal || objeto == CbCustoSecundario)) {
    const auto razao = static_cast<QFocusEvent*>(evento)->reason();
    if (razao == Qt::TabFocusReason || razao == Qt::BacktabFocusReason || razao == Qt::MouseFocusReason)
      CorEntrada(static_cast<QLineEdit*>(objeto));
  }
  return QWidget::eventFilter(objeto, evento);
}

void TGraficos::keyPressEvent(QKeyEvent* evento) {
  ReiniciarTempoFilme();
  if (evento->key() == Qt::Key_Escape) {
    if (PnGrafico->isVisible())
      SaidaGrafico1Click();
    else
      SairClick();
    return;
  }
  QWidget::keyPressEvent(evento);
}

void TGraficos::closeEvent(QCloseEvent* evento) {
  QApplication::restoreOverrideCursor();
  QWidget::closeEvent(evento);
}

TGraficos* AbrirGraficos() {
  if (Graficos) {
    Graficos->show();
    Graficos->raise();
    Graficos->activateWindow();
    return Graficos;
  }
  auto* g = new TGraficos;
  g->show();
  g->raise();
  g->activateWindow();
  return g;
}
