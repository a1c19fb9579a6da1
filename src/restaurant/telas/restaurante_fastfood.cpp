// The fast-food face of the hall: a touch panel over the whole screen with
// the group, kit and product pictures, the line being launched, the
// anonymous order of this workstation ("Fast Food", kept in `itbalcao`
// until paid) or the open sale of a table ("Mesas"), the totals, the
// kitchen print and the way out.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "pos/telas/grade_itens_venda.h"
#include "restaurant/dados/entrada_salao_dados.h"
#include "restaurant/dados/fast_salao_dados.h"
#include "restaurant/dados/salao_dados.h"
#include "restaurant/melv_arq.h"
#include "restaurant/regras/entrada_salao.h"
#include "restaurant/regras/melvora_regras.h"
#include "restaurant/telas/restaurante.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;
using N = RotinasNumero;

namespace {

// All three roles are stored on the item of column 0 only. The delegate and the click and removal
// code read them from there, whichever column is involved.
constexpr int kImprimiuFast = Qt::UserRole + 1;
constexpr int kNotaFast = Qt::UserRole + 2;
constexpr int kRecnoFast = Qt::UserRole + 3;

// `DbgFastFoodDrawColumnCell`: even rows light peach, a removed line in the
// theme colour struck through, the selected cell black on yellow.
class TPinturaFast : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
    const QModelIndex linha = indice.siblingAtColumn(0);
    const QString imprimiu = linha.data(kImprimiuFast).toString();
    // Parity is taken from the record number, not from the position in the grid, so a line keeps
    // its shade when others come or go, and neighbours numbered 4 and 6 share the same one.
    QColor fundo = (linha.data(kRecnoFast).toLongLong() % 2 == 0) ? CorBgr(0xAAC6FF) : QColor(Qt::white);
    QColor letra = Qt::black;
    QFont fonte = opcao.font;
    if (imprimiu == QLatin1String("E")) {
      letra = Variaveis ? Variaveis->CorSolida.Color : CorBgr(0x575757);
      fundo = Qt::white;
      fonte.setBold(true);
      fonte.setItalic(true);
      fonte.setStrikeOut(true);
    }
    // Both states are needed: with whole-row selection, only the current cell also has the focus,
    // so one cell turns yellow and not the row. Coming after the removed-line block, this
    // overrides its colours but keeps the struck-through font.
    if ((opcao.state & QStyle::State_Selected) && (opcao.state & QStyle::State_HasFocus)) {
      fundo = CorBgr(0xFFFF);
      letra = Qt::black;
    }
    pintor->fillRect(opcao.rect, fundo);
    QRect area = opcao.rect.adjusted(2, 0, -2, 0);
    if (indice.column() <= 1) {
      // Column 0 carries the mark of a kitchen note and column 1 the mark of a line sent to the
      // kitchen ("P").
      const bool glifo = indice.column() == 1 ? imprimiu == QLatin1String("P") : linha.data(kNotaFast).toBool();
      if (glifo) {
        pintor->setPen(Qt::darkGray);
        pintor->setBrush(indice.column() == 1 ? QColor(200, 200, 200) : QColor(255, 250, 180));
        pintor->drawRect(QRect(opcao.rect.left() + 2, opcao.rect.top() + 3, 12, 10));
      }
      // The text starts 17 pixels in whether or not a mark was drawn, so marked and unmarked lines
      // stay aligned.
      area.setLeft(opcao.rect.left() + 17);
    }
    pintor->setFont(fonte);
    pintor->setPen(letra);
    pintor->drawText(area, (indice.column() == 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                     indice.data().toString());
  }
};

// The panel's grids' columns by share of the grid's width.
void repartirColunasFast(QTableWidget* grade) {
  // The shares add up to 92 per cent, which leaves some room at the right. A viewport of 500
  // pixels gives columns of 50, 300 and 110. A width is set only when it differs, so a repeated
  // call costs no new layout.
  const int largura = grade->viewport()->width();
  const int partes[] = {10, 60, 22};
  for (int c = 0; c < 3; ++c)
    if (const int l = largura * partes[c] / 100; grade->columnWidth(c) != l) grade->setColumnWidth(c, l);
}

// Shares the grid's columns again whenever the grid takes another width: a
// grid on a page not shown yet has no width of its own when the panel is
// set up, and the columns shared then ran past the grid on the "Mesas" page
// (the line's total out of sight, a horizontal scroll bar), and again when
// the vertical scroll bar took its place.
class TColunasPorParte : public QObject {
 public:
  // The grid is the parent, so it deletes this object with itself and the bare new at the place of
  // creation is enough. The filter sits on the viewport because the viewport's width is what the
  // columns are shared from.
  explicit TColunasPorParte(QTableWidget* grade) : QObject(grade), m_grade(grade) {
    grade->viewport()->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() == QEvent::Resize) repartirColunasFast(m_grade);
    // False lets the event go on to the viewport, which still has to handle its own resize.
    return false;
  }

 private:
  QTableWidget* m_grade;
};

QLabel* rotuloFast(QWidget* pai, const char* nome, const QString& texto = QString()) {
  auto* r = new QLabel(texto, pai);
  r->setObjectName(QString::fromLatin1(nome));
  return r;
}

}  // namespace

// ---------------------------------------------------------------------------
// The panel

void TRestaurante::montarFastFood() {
  // Builds the panel once and leaves it hidden. montarListasFast must have run before, because the
  // lists, the kit panel, the labels and the quantity field it created are moved into this panel
  // instead of being made again.
  PnFastFood = new QFrame(this);
  PnFastFood->setObjectName(QStringLiteral("PnFastFood"));
  PnFastFood->setAutoFillBackground(true);
  auto* geral = new QVBoxLayout(PnFastFood);
  geral->setContentsMargins(4, 4, 4, 4);

  auto* topo = new QHBoxLayout;
  LogoFast = rotuloFast(PnFastFood, "LogoFast");
  PnOperador = rotuloFast(PnFastFood, "PnOperador");
  topo->addWidget(LogoFast);
  topo->addWidget(PnOperador, 1);
  LbTotalGeral = rotuloFast(PnFastFood, "LbTotalGeral", QStringLiteral("0,00"));
  QFont grande = LbTotalGeral->font();
  grande.setPointSize(grande.pointSize() + 8);
  grande.setBold(true);
  LbTotalGeral->setFont(grande);
  LbDescFast = rotuloFast(PnFastFood, "LbDescFast");
  LbDescFast->hide();
  topo->addWidget(LbDescFast);
  topo->addWidget(LbTotalGeral);
  geral->addLayout(topo);

  auto* meio = new QHBoxLayout;
  // Pictures: groups and kits, and the products of the group chosen.
  auto* figuras = new QVBoxLayout;
  // Changing the parent hides a widget in Qt. That is why AtendimentoFastFood shows these widgets
  // one by one after showing the panel, and MontaKit decides about the kit panel.
  ListGrupo->setParent(PnFastFood);
  PnKit->setParent(PnFastFood);
  ListProduto->setParent(PnFastFood);
  figuras->addWidget(ListGrupo, 2);
  figuras->addWidget(PnKit, 1);
  figuras->addWidget(ListProduto, 4);
  meio->addLayout(figuras, 5);

  auto* direita = new QVBoxLayout;
  PnFastLancamento = new QFrame(PnFastFood);
  PnFastLancamento->setObjectName(QStringLiteral("PnFastLancamento"));
  PnFastLancamento->setFrameShape(QFrame::StyledPanel);
  auto* l = new QGridLayout(PnFastLancamento);
  LbFastDescricao->setParent(PnFastLancamento);
  LbFastDescricao->setObjectName(QStringLiteral("PnFastProdutoDescricao"));
  LbFastUnitario->setParent(PnFastLancamento);
  LbFastUnitario->setObjectName(QStringLiteral("LbFastPrecoUnitario"));
  LbFastTotal->setParent(PnFastLancamento);
  LbFastTotal->setObjectName(QStringLiteral("LbFastPrecoTotal"));
  QtdeFast->setParent(PnFastLancamento);
  QtdeFast->setObjectName(QStringLiteral("PnFastQtde"));
  LbFastMesa = rotuloFast(PnFastLancamento, "LbFastMesa", QStringLiteral("Mesa"));
  FastMesa = new QLineEdit(PnFastLancamento);
  FastMesa->setObjectName(QStringLiteral("FastMesa"));
  // Table numbers have three characters; FastMesaChange waits for the third before it loads
  // anything.
  FastMesa->setMaxLength(3);
  LbFastGarcom = rotuloFast(PnFastLancamento, "LbFastGarcom", QStringLiteral("Garçom"));
  FastGarcom = new QComboBox(PnFastLancamento);
  FastGarcom->setObjectName(QStringLiteral("FastGarcom"));
  BtFastLancar = botao(PnFastLancamento, "BtFastLancar", QStringLiteral("Lançar"), QString(), [this] { BtFastLancarClick(); });
  BtFastLancar->setText(QStringLiteral("Lançar"));
  BtFastLancar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  l->addWidget(LbFastDescricao, 0, 0, 1, 4);
  l->addWidget(rotuloFast(PnFastLancamento, "LbQtdeFast", QStringLiteral("Qtde")), 1, 0);
  l->addWidget(QtdeFast, 1, 1);
  l->addWidget(LbFastUnitario, 1, 2);
  l->addWidget(LbFastTotal, 1, 3);
  l->addWidget(LbFastMesa, 2, 0);
  l->addWidget(FastMesa, 2, 1);
  l->addWidget(LbFastGarcom, 2, 2);
  l->addWidget(FastGarcom, 2, 3);
  l->addWidget(BtFastLancar, 3, 3);
  direita->addWidget(PnFastLancamento);

  PgFastGrid = new QTabWidget(PnFastFood);
  PgFastGrid->setObjectName(QStringLiteral("PgFastGrid"));
  // The page is created without a parent; addTab hands it to the tab widget, which owns it from
  // then on.
  PgGrid = new QWidget;
  PgGrid->setObjectName(QStringLiteral("PgGrid"));
  auto* g = new QVBoxLayout(PgGrid);
  // Item grids: a line posted repaints that line, not the whole grid.
  DbgFastFood = new TGradeItensVenda(0, 3, PgGrid);
  DbgFastFood->setObjectName(QStringLiteral("DbgFastFood"));
  // DbgProdutos has no parent until its page exists further down. It is created here so that both
  // grids get the same headers, selection mode, delegate and column sharing in one loop.
  DbgProdutos = new TGradeItensVenda(0, 3, nullptr);
  DbgProdutos->setObjectName(QStringLiteral("DbgProdutos"));
  for (QTableWidget* t : {DbgFastFood, DbgProdutos}) {
    t->setHorizontalHeaderLabels({QStringLiteral("Qtde"), QStringLiteral("Descrição"), QStringLiteral("Total")});
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    t->setItemDelegate(new TPinturaFast(t));
    // The pointer is not kept because the object hangs on the grid as its child.
    new TColunasPorParte(t);
  }
  g->addWidget(DbgFastFood);
  PgFastGrid->addTab(PgGrid, QStringLiteral("Fast Food"));
  PgMesas = new QWidget;
  PgMesas->setObjectName(QStringLiteral("PgMesas"));
  auto* m = new QVBoxLayout(PgMesas);
  DbgProdutos->setParent(PgMesas);
  m->addWidget(DbgProdutos);
  PgFastGrid->addTab(PgMesas, QStringLiteral("Mesas"));
  direita->addWidget(PgFastGrid, 1);
  meio->addLayout(direita, 4);

  PnMesaFast = new QFrame(PnFastFood);
  PnMesaFast->setObjectName(QStringLiteral("PnMesaFast"));
  auto* mesas = new QVBoxLayout(PnMesaFast);
  MesasFast = new QListWidget(PnMesaFast);
  MesasFast->setObjectName(QStringLiteral("MesasFast"));
  MesasFast->setViewMode(QListView::IconMode);
  MesasFast->setResizeMode(QListView::Adjust);
  MesasFast->setMovement(QListView::Static);
  mesas->addWidget(MesasFast, 1);
  auto* contagem = new QHBoxLayout;
  QtAtivasFast = rotuloFast(PnMesaFast, "QtAtivasFast");
  QtPrecontaFast = rotuloFast(PnMesaFast, "QtPrecontaFast");
  QtMesaLivreFast = rotuloFast(PnMesaFast, "QtMesaLivreFast");
  QtSemConsumoFast = rotuloFast(PnMesaFast, "QtSemConsumoFast");
  for (QLabel* q : {QtAtivasFast, QtPrecontaFast, QtMesaLivreFast, QtSemConsumoFast}) contagem->addWidget(q);
  mesas->addLayout(contagem);
  meio->addWidget(PnMesaFast, 2);
  PnMesaFast->hide();
  geral->addLayout(meio, 1);

  PnFastIcones = new QFrame(PnFastFood);
  PnFastIcones->setObjectName(QStringLiteral("PnFastIcones"));
  auto* icones = new QHBoxLayout(PnFastIcones);
  // The button is stored in the member passed by reference and appended to the row, so the order
  // of the calls below is the order on screen from left to right.
  const auto icone = [&](QToolButton*& b, const char* nome, const QString& texto, std::function<void()> acao) {
    b = botao(PnFastIcones, nome, texto, texto, std::move(acao));
    b->setText(texto);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    icones->addWidget(b);
  };
  icone(BtFastExcluir, "BtFastExcluir", QStringLiteral("Excluir ítem"), [this] { ExcluirClick(); });
  icone(BtFastImp, "BtFastImp", QStringLiteral("Imprime todos os itens"), [this] { BtFastImpClick(); });
  icone(BtPrecontaFast, "BtPrecontaFast", QStringLiteral("Pré-conta"), [this] { PreContaClick(); });
  icone(BtFastFood, "BtFastFood", QStringLiteral("Visualizar Fast Food"), [this] { ListProduto->setVisible(true); });
  icone(BtFastRelato, "BtFastRelato", QStringLiteral("Relatório"), [this] { BtRelatorioRestauranteClick(); });
  icone(BtFastPagar, "BtFastPagar", QStringLiteral("Pagar"), [this] { BtFastPagarClick(); });
  icone(BtFastSaida, "BtFastSaida", QStringLiteral("Saída"), [this] { BtFastSaidaClick(); });
  icones->addStretch(1);
  geral->addWidget(PnFastIcones);

  // Connected only after both pages were added: the first addTab already changes the current page,
  // and PgFastGridChange would otherwise run on a half-built panel.
  connect(PgFastGrid, &QTabWidget::currentChanged, this, [this] { rodar([this] { PgFastGridChange(); }); });
  connect(FastMesa, &QLineEdit::textChanged, this, [this] { rodar([this] { FastMesaChange(); }); });
  // Tapping a table only writes its number into the field; the field's textChanged then loads it
  // through FastMesaChange. Tapping the table already in the field changes no text and so loads
  // nothing.
  connect(MesasFast, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* i) { rodar([this, i] { FastMesa->setText(i->text()); }); });
  connect(DbgFastFood, &QTableWidget::cellClicked, this, [this] { rodar([this] { DbgFastFoodCellClick(); }); });
  // Keeps the total in step while the quantity is typed: with a price of 12.50 and "3" in the
  // field it shows 37.50. The figure is for display only, as BtFastLancarClick works out the
  // line's total again.
  connect(QtdeFast, &QLineEdit::textChanged, this, [this] {
    LbFastTotal->setText(N::TextoSimples(N::Arredonda2(PrecoFast * N::TextoParaValor(QtdeFast->text())), 2));
  });
  for (QWidget* w : std::initializer_list<QWidget*>{FastMesa, QtdeFast, ListProduto, DbgFastFood}) LigarCampo(w);
  PnFastFood->hide();
}

bool TRestaurante::PnFastFoodVisivel() const { return PnFastFood && PnFastFood->isVisible(); }
// No separate flag holds the mode: the table label being shown is the mode. Showing or hiding
// LbFastMesa therefore changes where launching, clearing, printing and removing act. isVisibleTo
// asks relative to the panel, so the answer does not depend on the panel itself being on screen.
bool TRestaurante::ModoMesaFast() const { return LbFastMesa && LbFastMesa->isVisibleTo(PnFastFood); }

// ---------------------------------------------------------------------------
// Opening

TRestaurante* TRestaurante::AbrirFastFood() {
  if (!FormProceda) return nullptr;
  if (!Restaurante) new TRestaurante;
  Restaurante->abrirAtendimento([] { Restaurante->AtendimentoFastFood(); });
  return Restaurante;
}

// Brings the panel to a fresh start each time it is opened. The order of steps matters: the page
// is set and the table widgets are hidden first, then the old order is cleared, and only with the
// panel visible are groups and kits loaded. Totals and grids come last, from what the tables then
// hold.
void TRestaurante::AtendimentoFastFood() {
  TFormProceda& p = hub();
  TMelvoraDb& db = *MelvoraDb;
  // 1.1
  {
    // The page is switched silently, so PgFastGridChange does not run while the panel is still
    // being prepared.
    const QSignalBlocker semTroca(PgFastGrid);
    PgFastGrid->setCurrentWidget(PgGrid);
  }
  QString operador = p.ApelidoUsuario.Text.toLower();
  // Capitals for the first letter and for each letter after a space: "CAIXA UM" was lowered to
  // "caixa um" and becomes "Caixa Um". The test for i == 0 comes first, so position -1 is never
  // read.
  for (qsizetype i = 0; i < operador.size(); ++i)
    if (i == 0 || operador.at(i - 1) == QLatin1Char(' ')) operador[i] = operador.at(i).toUpper();
  PnOperador->setText(operador);
  const QPixmap logo(p.PastaPrograma() + QStringLiteral("/bmp/logomelvora.bmp"));
  if (!logo.isNull()) LogoFast->setPixmap(logo.scaledToHeight(48));
  PararTimer(TempoRefresh);
  TempoRefresh.stop();
  LbFastTotal->setText(QStringLiteral("0,00"));
  LbFastUnitario->setText(QStringLiteral("0,00"));
  QtdeFast->setText(QStringLiteral("1"));
  LbFastDescricao->clear();
  CodigoFast.clear();
  PrecoFast = 0;
  if (!isVisible()) showMaximized();
  // The panel is placed by hand over the window's whole area, so the window is shown first to have
  // its size, and the panel is raised above its siblings.
  PnFastFood->setGeometry(rect());
  PnFastFood->raise();
  PnFastFood->show();
  for (QWidget* w : std::initializer_list<QWidget*>{ListGrupo, ListProduto, LbFastDescricao, LbFastUnitario,
                                                    LbFastTotal, QtdeFast})
    w->show();
  // Hiding these widgets is what puts the panel in fast-food mode. It must come before
  // FastLimparDados, which would otherwise see ModoMesaFast true and free the focused table
  // instead of emptying the counter order.
  for (QWidget* w :
       std::initializer_list<QWidget*>{PnMesaFast, BtPrecontaFast, LbFastMesa, LbFastGarcom, FastMesa, FastGarcom})
    w->hide();
  FastLimparDados();
  // 1.2 The waiters.
  FastGarcom->clear();
  // A failed query is logged and the opening goes on; the list then holds just the names read so
  // far.
  try {
    TConsulta q(&p.VarnelRede);
    q.SetSQL(QStringLiteral(
        "select nome from vendedor where demissao is null and (tipo='garcom' or tipo='vendedor') order by nome"));
    q.Open();
    for (; !q.Eof(); q.Next()) FastGarcom->addItem(q.Fields(0).AsString());
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Melvora"), e.Mensagem);
  }
  // Adding the first name to an empty combo box selects it. Taking the selection away leaves the
  // waiter blank, so a line is not credited to the first name by accident.
  FastGarcom->setCurrentIndex(-1);
  // 1.3
  p.Aviso(QStringLiteral("Ativando FastFood"));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ImpDelivery->hide();
  NomeUsuario->setText(QLatin1Char(' ') + p.ApelidoUsuario.Text);
  // 1.4
  EncheFormaPagamento();
  EncheFormasFast();
  // 1.6
  QtdeProdutos->setText(QStringLiteral("1"));
  abrirMesasDoSalao();
  try {
    db.CfBalcao.Abrir(QStringLiteral("select * from cfbalcao"));
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Melvora"), e.Mensagem);
  }
  // 1.7
  cancelarCupomDeixado();
  // 1.8
  MontaGrupo();
  MontaKit();
  TFormProceda::FocaControle(ListProduto);
  p.Aviso(QString());
  QApplication::restoreOverrideCursor();
  TotalAPagar = TotalItBalcao();
  MontaGradeFast();
  FastFoodMontaTela();
  FastFoodMostraTotal();
}

// Adds up the counter order in the local database without the removed lines. A failed query is
// logged and counts as zero.
double TRestaurante::TotalItBalcao() const {
  double total = 0;
  try {
    TConsulta q(&hub().VarnelLocal);
    // The null test is needed because comparing null with 'E' is not true in SQL, and lines with
    // no kitchen state would drop out of the sum.
    q.SetSQL(QStringLiteral("select sum(total) from itbalcao where imprimiu<>'E' or imprimiu is null or imprimiu='*'"));
    q.Open();
    if (!q.Eof()) total = q.Fields(0).AsFloat();
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Melvora"), e.Mensagem);
  }
  return N::Arredonda2(total);
}

void TRestaurante::FastFoodMontaTela() {
  repartirColunasFast(DbgFastFood);
  repartirColunasFast(DbgProdutos);
}

namespace {

// A grid of the panel brought up to a dataset's rows: quantity,
// description and total, the kitchen state of each line and its note mark;
// the last line current. `geracao`: the rows' generation the grid shows
// (right after one line saved or removed in memory, only that line).
void encherGradeFast(QTableWidget* grade, TRegistroEditavel& d, quint64& geracao,
                     const std::function<QString()>& estado) {
  // The handlers connected to the grid must not react to the row changes of a refill.
  const QSignalBlocker semLinha(grade);
  // With no rows the generation goes back to zero along with the grid, so the next filling does
  // not take the emptied grid for one that already shows some state of the rows.
  if (d.Vazio()) {
    grade->setRowCount(0);
    geracao = 0;
    return;
  }
  AtualizarGradeItens(grade, d, geracao, true, [&](int linha) {
    auto* qtde = new QTableWidgetItem(N::TextoGeral(d.Numero(QStringLiteral("qtde"))));
    // estado() reads the dataset's current row, so it gives the right answer only here, while the
    // dataset stands on the line being filled.
    qtde->setData(kImprimiuFast, estado());
    // A brace in the detail text marks a kitchen note, and the delegate draws the note mark from
    // this flag.
    qtde->setData(kNotaFast, d.Texto(QStringLiteral("detalhada")).contains(QLatin1Char('{')));
    qtde->setData(kRecnoFast, d.Recno());
    grade->setItem(linha, 0, qtde);
    grade->setItem(linha, 1, new QTableWidgetItem(d.Texto(QStringLiteral("descricao"))));
    grade->setItem(linha, 2, new QTableWidgetItem(N::TextoAgrupado(d.Numero(QStringLiteral("total")), 2, 18)));
  });
  // Past the last row, as a walk through them all leaves it.
  d.Consulta.Last();
  // The dataset is thus not on the grid's current line. Code that needs a line's fields must go to
  // it first, as the click and removal handlers do with IrPara and kRecnoFast, and BtFastImpClick
  // with Primeiro.
  d.Consulta.Next();
  // Moving the current cell has the grid lay itself out: only when it moves.
  if (grade->currentRow() != grade->rowCount() - 1 || grade->currentColumn() != 0)
    grade->setCurrentCell(grade->rowCount() - 1, 0);
}

}  // namespace

// Reopens the counter order by record number, so the newest line comes last, where encherGradeFast
// puts the current cell. If reopening fails, the error is logged and the grid is filled from what
// the dataset holds.
void TRestaurante::MontaGradeFast() {
  TRegistroEditavel& it = MelvoraDb->ItBalcao;
  try {
    it.Abrir(QStringLiteral("select * from itbalcao order by recno"));
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("Melvora"), e.Mensagem);
  }
  encherGradeFast(DbgFastFood, it, m_geracaoGradeFast, [&it] { return it.Texto(QStringLiteral("imprimiu")); });
}

void TRestaurante::MontaGradeMesaFast() {
  // A removed item is drawn as a removed line, one sent to the kitchen as sent.
  TRegistroEditavel& d = MelvoraDb->DetFast;
  encherGradeFast(DbgProdutos, d, m_geracaoGradeMesaFast, [&d] {
    // Removal is tested first, so an item sent to the kitchen and removed later is drawn as
    // removed. Both grids thus hand the delegate the same two letters, "E" and "P".
    if (d.Texto(QStringLiteral("tipo")) == QLatin1String("R")) return QStringLiteral("E");
    return d.Texto(QStringLiteral("converte")) == QLatin1String("C") ? QStringLiteral("P") : QString();
  });
}

// The counter order shows TotalAPagar, which the launching and removing code keeps up to date. A
// table shows the total of its sale header instead, with the discount beside it when there is one,
// and zero when no sale is open.
void TRestaurante::FastFoodMostraTotal() {
  TMelvoraDb& db = *MelvoraDb;
  if (!ModoMesaFast()) {
    LbTotalGeral->setText(N::TextoAgrupado(TotalAPagar, 2, 18));
    LbDescFast->hide();
    return;
  }
  const double desconto = db.VendaX.Vazio() ? 0 : db.VendaX.Numero(QStringLiteral("descontototal"));
  LbDescFast->setText(QStringLiteral("Desc ") + N::TextoAgrupado(desconto, 2, 18));
  LbDescFast->setVisible(desconto != 0);
  LbTotalGeral->setText(N::TextoAgrupado(db.VendaX.Vazio() ? 0 : db.VendaX.Numero(QStringLiteral("total")), 2, 18));
}

// ---------------------------------------------------------------------------
// Pages and tables

void TRestaurante::PgFastGridChange() {
  // The table widgets are shown before anything is loaded because they set the mode that
  // FastFoodMostraTotal reads. MontaMesaFast comes before MontaItensMesaFast since it fills an
  // empty table field with the first table, and the second call loads the table in that field.
  if (PgFastGrid->currentWidget() == PgMesas) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{PnMesaFast, BtPrecontaFast, LbFastMesa, LbFastGarcom, FastMesa, FastGarcom})
      w->show();
    MontaMesaFast(PgFastGrid);
    MontaItensMesaFast();
    return;
  }
  PnMesaFast->hide();
  // The table page uses the same TotalAPagar for the sum of a table's lines, so on coming back the
  // counter order's total has to be worked out again. The hiding below must precede
  // FastFoodMostraTotal for the same reason as the showing above.
  TotalAPagar = MelvoraDb->ItBalcao.Vazio() ? 0 : TotalItBalcao();
  for (QWidget* w :
       std::initializer_list<QWidget*>{LbFastMesa, LbDescFast, BtPrecontaFast, LbFastGarcom, FastMesa, FastGarcom})
    w->hide();
  ListProduto->show();
  FastFoodMostraTotal();
}

// Rebuilds the table list in place, reusing its items. The address of TempoRefresh passed as the
// caller only stands for a quiet rebuild: no wait cursor and no clearing of the notice. A pedido,
// the table's record number with its new order time, makes the rebuild quiet as well.
void TRestaurante::MontaMesaFast(QObject* chamador, std::optional<std::pair<qint64, QDateTime>> pedido) {
  TFormProceda& p = hub();
  const bool quieto = chamador == &TempoRefresh || pedido;
  if (!quieto) QApplication::setOverrideCursor(Qt::WaitCursor);
  std::vector<TMesaMapa>& mesas = m_mesasFast;
  lerMesasDoMapa(mesas, MesasFast->count(), false, pedido);
  const QSignalBlocker semMudanca(MesasFast);
  // No table typed yet: the first of the list.
  if (!mesas.empty() && FastMesa->text().trimmed().isEmpty()) {
    // Without the block, writing the number would start FastMesaChange and load the table in the
    // middle of the rebuild.
    const QSignalBlocker semCarga(FastMesa);
    FastMesa->setText(mesas.front().Mesa);
  }
  while (MesasFast->count() > int(mesas.size())) delete MesasFast->takeItem(MesasFast->count() - 1);
  RegrasSalao::TContagemMesas contagem;
  // A limit of zero or less gives an invalid time in place of the current one. Otherwise the data
  // module's clock is used when it is set, and the workstation's clock when it is not.
  const QDateTime agora = m_ajustes.LimiteOcioso <= 0       ? QDateTime()
                          : MelvoraDb && MelvoraDb->Relogio ? MelvoraDb->Relogio()
                                                            : QDateTime::currentDateTime();
  const QString focada = FastMesa->text().trimmed();
  QListWidgetItem* atual = nullptr;
  for (int i = 0; i < int(mesas.size()); ++i) {
    TMesaMapa& m = mesas[size_t(i)];
    int icone = RegrasSalao::IconeMesa(m.Situacao);
    contagem.Contar(icone);
    // MarcarOciosa is called only for a table that the rule finds idle. Only when it succeeds does
    // the table take icon 3 and is the held copy of its map entry changed too, so the list and the
    // held tables agree.
    if (RegrasSalao::MesaFicaOciosa(m.Situacao, m.UltimoPedido, agora, m_ajustes.LimiteOcioso) &&
        MelvoraDb->MarcarOciosa(m.Recno)) {
      icone = 3;
      contagem.Contar(icone);
      DadosSalao::OciosaNoMapa(m);
    }
    QListWidgetItem* item = ItemDaLista(MesasFast, i, m.Mesa, icone);
    if (m.Mesa == focada) atual = item;
  }
  // The table in the panel's field stays the list's current one wherever
  // the rebuild put it.
  if (MesasFast->currentItem() != atual) MesasFast->setCurrentItem(atual);
  const auto legendas = contagem.Legendas();
  QtAtivasFast->setText(legendas[0]);
  QtPrecontaFast->setText(legendas[1]);
  QtMesaLivreFast->setText(legendas[2]);
  QtSemConsumoFast->setText(legendas[3]);
  if (!quieto) {
    QApplication::restoreOverrideCursor();
    p.Aviso(QString());
  }
}

// Loads on the third character: typing "0", "01", "012" reads the table once, for "012".
void TRestaurante::FastMesaChange() {
  if (!FastMesa->isVisibleTo(PnFastFood) || FastMesa->text().size() != 3) return;
  if (PgFastGrid->currentWidget() == PgMesas) {
    MontaItensMesaFast();
    return;
  }
  TFormProceda& p = hub();
  const QString mesa = FastMesa->text();
  DefinirMesaFocada(mesa);
  const auto lida = TSalaoDados(p.VarnelRede).LerMesa(mesa, p.EmpresaPadrao.Text);
  DefinirNumeroVenda(lida ? lida->NumeroVenda : QString());
  // Nothing is loaded here directly, because the change of page fires PgFastGridChange, which
  // reads the list and the table's items.
  PgFastGrid->setCurrentWidget(PgMesas);
}

// Reads the table in the field anew and shows its open sale. It passes false for lancada, so
// MostraVendaMesaFast queries the lines and their sum instead of building on a line just posted.
void TRestaurante::MontaItensMesaFast() {
  TFormProceda& p = hub();
  const QString empresa = p.EmpresaPadrao.Text;
  const QString digitada = FastMesa->text();
  const auto lida = TSalaoDados(p.VarnelRede).LerMesa(digitada.trimmed(), empresa);
  if (!lida) {
    {
      const QSignalBlocker semCarga(FastMesa);
      FastMesa->clear();
    }
    MostrarMensagem(apelido() + QStringLiteral(", Mesa [") + digitada +
                        QStringLiteral("] não existe ou não está disponível em tela. Verifique !!!"),
                    kAtencao, QStringLiteral("ERRO"), 0, CorMensagem::Vermelho, 0, 0, FastMesa);
    return;
  }
  DefinirMesaFocada(digitada.trimmed());
  MostraVendaMesaFast(lida->NumeroVenda, false);
}

// Shows a sale on the table page: header, lines, sum, grid and the table's number. With lancada
// true it tries to reuse what the posting left in memory, and each shortcut falls back to its
// query when it does not apply. An empty number shows an empty table.
void TRestaurante::MostraVendaMesaFast(const QString& numero, bool lancada) {
  TFormProceda& p = hub();
  TMelvoraDb& db = *MelvoraDb;
  const QString empresa = p.EmpresaPadrao.Text;
  DefinirNumeroVenda(numero);
  if (!numero.isEmpty()) {
    const QString chave = QStringLiteral(" where empresa=") + TextoSql(empresa) + QStringLiteral(" and numero=") +
                          TextoSql(numero);
    // Just launched: the header held took what the line's write stored,
    // and that write's read gave the sum of the lines.
    const auto& soma = db.SomaDoUltimoItem;
    // The sum kept from the last posting counts only if it belongs to this very sale and company;
    // the test of soma itself comes before it is dereferenced.
    const bool daLinha = lancada && soma && soma->Numero == numero && soma->Empresa == empresa;
    if (!daLinha || !cabecalhoDaVenda(numero)) db.VendaX.Abrir(QStringLiteral("select * from venda") + chave);
    // The line just launched is the one row the lines held lack.
    if (!lancada || !db.DetFast.TomarGravadaPor(db.VendaDet))
      db.DetFast.Abrir(QStringLiteral("select * from vendadet") + chave + QStringLiteral(" order by recno"));
    if (daLinha) {
      TotalAPagar = N::Arredonda2(soma->Itens);
    } else {
      TConsulta q(&p.VarnelRede);
      // coalesce turns a null type into an empty text; without it the comparison with 'R' would be
      // null and ordinary lines would be left out. Lines without a company are counted as well.
      q.SetSQL(QStringLiteral("select sum(total) from vendadet where numero=:n and coalesce(tipo,'')<>'R' and "
                              "(empresa=:e or empresa is null)"));
      q.ParamByName(QStringLiteral("n")) = numero;
      q.ParamByName(QStringLiteral("e")) = empresa;
      q.Open();
      TotalAPagar = q.Eof() ? 0 : N::Arredonda2(q.Fields(0).AsFloat());
    }
  } else {
    TotalAPagar = 0;
    // A limit of no rows leaves both datasets open but empty, so the total shows zero and the grid
    // is cleared by the same code that shows a sale.
    db.VendaX.Abrir(QStringLiteral("select * from venda limit 0,0"));
    db.DetFast.Abrir(QStringLiteral("select * from vendadet limit 0,0"));
  }
  FastFoodMostraTotal();
  MontaGradeMesaFast();
  // Unblocked, a new three-character number written here would start FastMesaChange, which would
  // load the table and come back to this method.
  const QSignalBlocker semCarga(FastMesa);
  FastMesa->setText(MesaFocada());
}

// ---------------------------------------------------------------------------
// Launching a line

void TRestaurante::BtFastLancarClick() {
  TFormProceda& p = hub();
  TMelvoraDb& db = *MelvoraDb;
  const QString empresa = p.EmpresaPadrao.Text;
  const double qtde = N::TextoParaValor(QtdeFast->text());
  // Rounded before the line's total is worked out, so the total is based on the same unit price
  // that is stored with the line.
  const double unitario = N::Arredonda2(PrecoFast);
  // As the fiscal printer will take it.
  const double totalLinha = RegrasMelvora::TotalItem(
      qtde, unitario, 0, 0, RegrasMelvora::ModoTotalItem(MetodoAproximacao, !ImpressoraFiscal.isEmpty()));
  const auto reiniciar = [this] {
    LbFastTotal->setText(QStringLiteral("0,00"));
    LbFastUnitario->setText(QStringLiteral("0,00"));
    QtdeFast->setText(QStringLiteral("1"));
    LbFastDescricao->clear();
    CodigoFast.clear();
    PrecoFast = 0;
    // Without a current row, tapping the same product again counts as a row change and chooses it
    // anew. If the row stayed current, the list would report nothing and CodigoFast would remain
    // empty.
    ListProduto->setCurrentRow(-1);
  };
  if (!PnFastFoodVisivel()) return;
  // With no code there is nothing to look up, so the query is spared and produto stays empty.
  const auto produto = CodigoFast.isEmpty()
                           ? std::optional<TProdutoEntrada>()
                           : TEntradaSalaoDados(p.VarnelRede).Produto({"codigo", CodigoFast}, empresa);
  if (ModoMesaFast()) {
    const auto parar = [&](const QString& texto, const QString& tipo) {
      MostrarMensagem(apelido() + texto, kAtencao, tipo, 0, CorMensagem::Vermelho, 0, 0, FastMesa);
    };
    if (!produto) parar(QStringLiteral(", defina o produto que deseja lançar !!!"), QStringLiteral("OK"));
    if (totalLinha == 0 && !m_ajustes.ExibirZeradoFast)
      parar(QStringLiteral(", Valor não pode ficar zerado !!!"), QStringLiteral("OK"));
    if (FastMesa->text().trimmed().isEmpty())
      parar(QStringLiteral(", Mesa não pode ficar em branco !!!"), QStringLiteral("OK"));
    // The table typed: as the last line left it (its line's write checks
    // it), else read.
    const QString mesaFast = FastMesa->text().trimmed().rightJustified(3, QLatin1Char('0'));
    // The waiter in DbGarcomProduto wins, and the panel's own combo box is used only when that one
    // is blank. Both may be blank; the line is then stored without a waiter and with a commission
    // of zero.
    const QString garcom = DbGarcomProduto->currentText().trimmed().isEmpty() ? FastGarcom->currentText().trimmed()
                                                                             : DbGarcomProduto->currentText().trimmed();
    const bool garcomGeral = m_ajustes.GarcomGeral && !garcom.isEmpty();
    // The table remembered from the last line spares a read, but only for the same number in its
    // three-digit form ("7" compares as "007"), with no general waiter in play and with lines
    // already shown.
    bool daUltimoItem = m_mesaDoUltimoItem && m_mesaDoUltimoItem->Mesa == mesaFast && !garcomGeral &&
                        !db.DetFast.Vazio();
    std::optional<TMesaLida> mesa =
        daUltimoItem ? m_mesaDoUltimoItem : TSalaoDados(p.VarnelRede).LerMesa(FastMesa->text().trimmed(), empresa);
    std::optional<QDateTime> pedido;
    QString numero;
    TItemSalao item;
    // A second pass is made when LancarItemSalao reports that the table changed. The number, the
    // datasets and the whole item are then built again from the table just read.
    for (;;) {
      if (!mesa)
        parar(QStringLiteral(", mesa [") + FastMesa->text().trimmed() +
                  QStringLiteral("] não existe ou não está disponível em tela. Verifique !!!"),
              QStringLiteral("ERRO"));
      DefinirMesaFocada(mesaFast);
      // The table's sale, opened when it has none.
      numero = mesa->NumeroVenda;
      // A table that has a number but no lines loaded goes through CriaVenda too. The refresh
      // timer rests meanwhile and is started again before the empty-number test, so leaving early
      // does not keep it stopped. That exit also leaves the chosen product in the fields.
      if (numero.isEmpty() || db.DetFast.Vazio()) {
        PararTimer(TempoRefresh);
        numero = CriaVenda();
        AtivarTimerPorTag(TempoRefresh);
        if (numero.isEmpty()) return;
      }
      DefinirNumeroVenda(numero);
      // The header held already when it is this sale's (read with the line
      // before, or by the opening).
      if (!cabecalhoDaVenda(numero))
        db.VendaX.Abrir(QStringLiteral("select * from venda where numero=") + TextoSql(numero) +
                        QStringLiteral(" and empresa=") + TextoSql(empresa));
      db.VendaDet.AbrirSeOutra(QStringLiteral("select * from vendadet where empresa=") + TextoSql(empresa) +
                               QStringLiteral(" and numero=") + TextoSql(numero) + QStringLiteral(" order by recno"));
      TEntradaSalaoDados dados(p.VarnelRede);
      UltimoIcms = aliquotaIcms(produto->Tributaria);
      const double percentual = garcom.isEmpty() ? 0 : dados.PercentualGarcom(garcom);
      // Starts from a blank item in each pass, so nothing set in a pass that was given up, such as
      // GarcomGeral, is carried into the next.
      item = TItemSalao{};
      item.Numero = numero;
      item.Empresa = empresa;
      item.RecnoMesa = mesa->Recno;
      // Machine, date and type are copied from the sale's header, which is why VendaX has to stand
      // on this sale before the list is built.
      item.Valores = {{QStringLiteral("icms"), UltimoIcms},
                      {QStringLiteral("empresa"), empresa},
                      {QStringLiteral("numero"), numero},
                      {QStringLiteral("maquina"), db.VendaX.Campo(QStringLiteral("maquina"))},
                      {QStringLiteral("data"), db.VendaX.Campo(QStringLiteral("data"))},
                      {QStringLiteral("tipo"), db.VendaX.Texto(QStringLiteral("tipo"))},
                      {QStringLiteral("codigo"), produto->Codigo},
                      {QStringLiteral("codigofornecedor"), produto->CodigoFornecedor},
                      {QStringLiteral("descricao"), produto->Descricao},
                      {QStringLiteral("sittrib"), produto->Tributaria},
                      {QStringLiteral("unidade"), produto->Unidade},
                      {QStringLiteral("detalhada"), RegrasSalao::DetalhadaComNota(produto->Detalhada, EdObsCozinha())},
                      {QStringLiteral("precovenda"), unitario},
                      {QStringLiteral("qtde"), qtde},
                      {QStringLiteral("total"), totalLinha},
                      {QStringLiteral("vendedor"), garcom},
                      {QStringLiteral("comissao"), percentual},
                      {QStringLiteral("vlcomissao"), RegrasMelvora::ComissaoItem(totalLinha, percentual)},
                      {QStringLiteral("empresabaixa"), produto->Empresa}};
      item.Produto = produto->DoItem;
      // CriaVenda may have given another number than the one remembered, and the line may count on
      // the remembered table only when both are the same.
      item.MesaDoUltimoItem = daUltimoItem && numero == m_mesaDoUltimoItem->NumeroVenda;
      item.PromocaoDaMesa = mesa->PrecoPromocao;
      // The general waiter is passed on only when it differs from the name on screen or from the
      // table's own, so an unchanged waiter asks for no update.
      if (garcomGeral && !(garcom == NomeVendedor->text().trimmed() && garcom == mesa->Garcom.trimmed()))
        item.GarcomGeral = garcom;
      // Cleared before posting, so MostraVendaMesaFast cannot take the sum of an earlier line for
      // this one's.
      db.SomaDoUltimoItem.reset();
      bool mesaMudou = false;
      pedido = db.LancarItemSalao(item, &mesaMudou);
      lembrarMesaDoUltimoItem(pedido.has_value(), mesa, mesaFast, item);
      if (!mesaMudou) break;
      // Another station changed the table since the last line: as it stands.
      mesa = TSalaoDados(p.VarnelRede).LerMesa(FastMesa->text().trimmed(), empresa);
      // The table is now freshly read, so the next pass must not present it as the one remembered
      // from the last line.
      daUltimoItem = false;
    }
    const bool lancada = pedido.has_value();
    if (lancada && !item.GarcomGeral.isEmpty()) DefinirNomeVendedor(item.GarcomGeral);
    // The list quietly (as the refresh timer rebuilds it: clearing a notice
    // never shown would have the whole panel drawn in the middle of the
    // line), the table moved in place when the line was posted.
    if (lancada)
      MontaMesaFast(&TempoRefresh, std::pair(mesa->Recno, *pedido));
    else
      MontaMesaFast(&TempoRefresh);
    // The table's sale as it now stands: the table was read above.
    DefinirMesaFocada(FastMesa->text().trimmed());
    // When the line was not posted, lancada is false and the lines and their sum are read from the
    // database again.
    MostraVendaMesaFast(numero, lancada);
    reiniciar();
    return;
  }
  if (!produto || !(totalLinha > 0 || m_ajustes.ExibirZeradoFast)) {
    MostrarMensagem(apelido() + QStringLiteral(", Valor não pode ficar zerado !!!"), kAtencao, QStringLiteral("OK"));
    reiniciar();
    return;
  }
  TRegistroEditavel& it = db.ItBalcao;
  // The order may not be open yet; it is opened with the same query and order as MontaGradeFast
  // uses.
  if (!it.Ativo()) it.Abrir(QStringLiteral("select * from itbalcao order by recno"));
  if (!it.Inserir()) return;
  // On the counter order both company fields take EmpresaCaptura, and the tax rate is the one
  // found when the product was chosen. On a table the rate is looked up again and the stock
  // company comes from the product.
  const std::pair<const char*, QVariant> valores[] = {
      {"codigo", produto->Codigo},
      {"codigofornecedor", produto->CodigoFornecedor},
      {"descricao", produto->Descricao},
      {"detalhada", produto->Detalhada},
      {"sittrib", produto->Tributaria},
      {"unidade", produto->Unidade},
      {"tipoproduto", produto->TipoProduto.left(1)},
      {"empresa", p.EmpresaCaptura.Text},
      {"empresabaixa", p.EmpresaCaptura.Text},
      {"icms", AliquotaFast},
      {"precovenda", unitario},
      {"qtde", qtde},
      {"total", totalLinha}};
  for (const auto& [campo, valor] : valores) it.DefinirValor(QString::fromLatin1(campo), valor);
  if (!it.Gravar()) {
    // A refused write can leave the dataset in edit state, so the new row is cancelled. Total and
    // input fields stay untouched, and the operator can launch the line again.
    if (it.Editando()) it.Cancelar();
    return;
  }
  // The new total comes from the one held, without a query: 25.00 with a line of 7.50 becomes
  // 32.50.
  TotalAPagar = N::Arredonda2(TotalAPagar + totalLinha);
  MontaGradeFast();
  FastFoodMostraTotal();
  reiniciar();
}

// ---------------------------------------------------------------------------
// Clearing, kitchen and leaving

void TRestaurante::FastLimparDados() {
  TFormProceda& p = hub();
  TMelvoraDb& db = *MelvoraDb;
  if (ModoMesaFast()) {
    db.LiberarMesa(MesaFocada());
    MontaItensMesaFast();
    MontaMesaFast(&TempoRefresh);
    return;
  }
  try {
    p.LimparTabela(QStringLiteral("itbalcao"), QStringLiteral("VarnelLocal"));
  } catch (const ErroBanco& e) {
    p.RegistraLog(QStringLiteral("Melvora"), e.Mensagem);
  }
  LbTotalGeral->setText(QStringLiteral("0,00"));
  TotalAPagar = 0;
  MontaGradeFast();
  DbgFastFood->setEnabled(true);
  FastFoodMontaTela();
  DefinirNomeCliente(QLatin1Char(' ') + m_ajustes.CaixaCliente);
  FastFoodMostraTotal();
}

void TRestaurante::BtFastImpClick() {
  TMelvoraDb& db = *MelvoraDb;
  if (!ModoMesaFast()) {
    if (db.ItBalcao.Vazio())
      MostrarMensagem(apelido() + QStringLiteral(", não existem ítens para Imprimir. Verifique !!!"), kAtencao,
                      QStringLiteral("ERRO"), 0, CorMensagem::Vermelho, 0, 0, FastMesa);
    db.CriaGrupoImpressao(QStringLiteral("fastfood"), QString(), QString());
    // The grid is loaded again after the print so that the lines show the kitchen state now
    // stored.
    MontaGradeFast();
  } else {
    if (db.DetFast.Vazio())
      MostrarMensagem(apelido() + QStringLiteral(", não existem ítens para Imprimir. Verifique !!!"), kAtencao,
                      QStringLiteral("ERRO"), 0, CorMensagem::Vermelho, 0, 0, FastMesa);
    // Filling the grid left the dataset past its last row, and the sale number for the print is
    // read from the current one, so it has to go back to the first.
    db.DetFast.Primeiro();
    db.CriaGrupoImpressao(QStringLiteral("Salao"), MesaFocada(), db.DetFast.Texto(QStringLiteral("numero")));
    // Reads the lines again before the grid is filled, since the grid takes their kitchen state
    // from this dataset.
    db.DetFast.Atualizar();
    MontaGradeMesaFast();
  }
  MostrarMensagem(apelido() + QStringLiteral(", operação executada !!!"), kAtencao, QStringLiteral("OK"), 0,
                  CorMensagem::Vermelho, 0, 0, FastMesa);
}

void TRestaurante::BtFastSaidaClick() {
  TMelvoraDb& db = *MelvoraDb;
  // Removed lines remain in the table, marked "E", so an order made up only of removed lines still
  // brings up the question.
  if (!db.ItBalcao.Vazio()) {
    if (MostrarMensagem(apelido() + QStringLiteral(", Foram Feitos Lançamentos porém não foi concluído a Venda. A venda "
                                                   "só é concluída com a efetivação do pagamento. Se você optar por "
                                                   "sair todos os itens desta Venda Serão Excluidos. Deseja Sair deste "
                                                   "Módulo ?"),
                        QStringLiteral("Responda-me"), QStringLiteral("?")) == QLatin1String("NAO"))
      return;
    // Empties the local table whole, removed lines included. A failure is logged and does not hold
    // back the exit.
    try {
      hub().VarnelLocal.Executar(QStringLiteral("delete from itbalcao"));
    } catch (const ErroBanco& e) {
      hub().RegistraLog(QStringLiteral("Melvora"), e.Mensagem);
    }
  }
  db.ItBalcao.Fechar();
  PnFastFood->hide();
  // The panel is already hidden at this point; the window itself closes only if FecharArquivos
  // agrees.
  if (FecharArquivos(QString())) close();
}

void TRestaurante::DbgFastFoodCellClick() {
  TRegistroEditavel& it = MelvoraDb->ItBalcao;
  const QTableWidgetItem* linha = DbgFastFood->item(DbgFastFood->currentRow(), 0);
  // The dataset does not follow the grid's selection, so it is moved to the clicked line by record
  // number before the note is read. No line, or a record no longer there, ends the click quietly.
  if (!linha || !it.IrPara(linha->data(kRecnoFast).toLongLong())) return;
  const QString nota = RegrasSalao::NotaCozinha(it.Texto(QStringLiteral("detalhada")));
  if (nota.isEmpty()) return;
  EdObsCozinha_->setPlainText(nota);
  PnObservacaoCozinha->raise();
  TFormProceda::CentralizaPainel(PnObservacaoCozinha, EdObsCozinha_, width(), height(), true);
}

// F4 on the fast-food panel: a line of the order removed once, or the
// table's item through the item-cancel dialog.
bool TRestaurante::ExcluirFast(const std::function<bool(const QString&, const TRegistroEditavel&)>& cancelar) {
  TMelvoraDb& db = *MelvoraDb;
  if (!PnFastFoodVisivel()) return false;
  if (ModoMesaFast()) {
    const QTableWidgetItem* linha = DbgProdutos->item(DbgProdutos->currentRow(), 0);
    if (!linha || !db.DetFast.IrPara(linha->data(kRecnoFast).toLongLong())) return true;
    // The callback gets the dataset standing on the selected item. Only when it confirms the
    // cancelling are the service button and the table's items brought up to date.
    if (cancelar(MesaFocada(), db.DetFast)) {
      DefineBotaoServico(MesaFocada());
      MontaItensMesaFast();
    }
    return true;
  }
  TRegistroEditavel& it = db.ItBalcao;
  const QTableWidgetItem* linha = DbgFastFood->item(DbgFastFood->currentRow(), 0);
  if (!linha || !it.IrPara(linha->data(kRecnoFast).toLongLong())) return true;
  if (it.Texto(QStringLiteral("imprimiu")) == QLatin1String("E"))
    MostrarMensagem(apelido() + QStringLiteral(", esse ítem já foi excluído !!!"), QStringLiteral("Operação Incorreta"),
                    QStringLiteral("OK"), 0, CorMensagem::Vermelho, 0, 0, ListProduto);
  const double total = it.Numero(QStringLiteral("total"));
  if (!it.Editar()) return true;
  // The line is marked and not deleted: it stays in the grid struck through, while TotalItBalcao
  // leaves it out.
  it.DefinirValor(QStringLiteral("imprimiu"), QStringLiteral("E"));
  if (!it.Gravar()) {
    if (it.Editando()) it.Cancelar();
    return true;
  }
  // The line's amount was read before the edit and is taken off only after the write succeeded, so
  // the total held in memory agrees with the lines stored.
  TotalAPagar = N::Arredonda2(TotalAPagar - total);
  MontaGradeFast();
  FastFoodMostraTotal();
  return true;
}
