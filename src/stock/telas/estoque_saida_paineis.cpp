// The movement form's remaining handlers: the colours of the item and ledger
// grids, the ledger grid's sort and its "Editar o Financeiro", panel drags,
// and the buttons that open other modules for the document's party or
// product, the calculator and the help. None of them changes a document.
#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "platform/aplicacao.h"
#include "schema/carga_configuracao.h"
#include "shared/dados/configuracao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "stock/regras/repasses_movimento.h"
#include "stock/telas/estoque_cadastro.h"
#include "stock/telas/estoque_saida.h"
#include "stock/telas/grade_documentos.h"

namespace {
using AtalhosHub::hub;

// The switch has no default, which lets a compiler warn when a colour is added to the enum and not
// mapped here. The return after it covers values outside the enum. Green is spelled out because
// Qt::green is the brighter 0,255,0.
QColor corDoPainel(RegrasRepasses::Cor c) {
  using RegrasRepasses::Cor;
  switch (c) {
    case Cor::Branco: return Qt::white;
    case Cor::Preto: return Qt::black;
    case Cor::Vermelho: return Qt::red;
    case Cor::Azul: return Qt::blue;
    case Cor::Verde: return QColor(0, 128, 0);
    case Cor::Aqua: return Qt::cyan;
    case Cor::Prata: return QColor(192, 192, 192);
    case Cor::Amarelo: return Qt::yellow;
    case Cor::Magenta: return Qt::magenta;
  }
  return Qt::white;
}

// Paints each cell by the colours its row and state give.
class TDelegadoCoresMovimento : public QStyledItemDelegate {
public:
  using Regra = std::function<RegrasRepasses::CoresCelula(const QModelIndex&, bool atual)>;
  // A view does not take ownership of its delegate. Passing the grid as parent makes Qt delete the
  // delegate with it.
  TDelegadoCoresMovimento(QAbstractItemView* grade, Regra regra)
      : QStyledItemDelegate(grade), m_grade(grade), m_regra(std::move(regra)) {}

protected:
  // The base call comes first because it fills the option from the model and would overwrite the
  // colours and font set below.
  void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override {
    QStyledItemDelegate::initStyleOption(o, i);
    // The current cell gets its special colours only while the grid has the focus; when the focus
    // leaves, it is painted like its neighbours.
    const bool atual = m_grade->hasFocus() && m_grade->currentIndex() == i;
    const RegrasRepasses::CoresCelula c = m_regra(i, atual);
    o->backgroundBrush = corDoPainel(c.Fundo);
    for (QPalette::ColorRole papel : {QPalette::Text, QPalette::HighlightedText})
      o->palette.setColor(papel, corDoPainel(c.Texto));
    o->palette.setColor(QPalette::Highlight, corDoPainel(c.Fundo));
    o->font.setBold(c.Negrito);
    o->font.setItalic(c.Italico);
    o->font.setStrikeOut(c.Riscado);
    // With the selected state left on, the style would paint its own highlight over the rule's
    // background. Text and highlight roles are set to the same colours above for styles that still
    // use them.
    o->state &= ~QStyle::State_Selected;
  }

private:
  QAbstractItemView* m_grade;
  Regra m_regra;
};

// Focus of the ledger and item grids, and the drags of the panels' titles.
class TEventosPaineisMovimento : public TFiltroDaJanela<TEstoqueSaida> {
public:
  using TFiltroDaJanela::TFiltroDaJanela;
  QMap<QObject*, QWidget*> Titulos;  // title -> its panel

protected:
  // It only watches: the result is false on every path, so the widgets still handle their own
  // events. The same filter serves both grids and the panel titles, and tells them apart by the
  // object. Without a window it does nothing.
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    TEstoqueSaida* f = Janela();
    if (!f) return false;
    if (objeto == f->DbgRecPag) {
      if (evento->type() == QEvent::FocusIn) f->DbgRecPagEnter();
      if (evento->type() == QEvent::FocusOut) f->DbgRecPagExit();
    }
    if (objeto == f->DbgVendaDetalhe) {
      if (evento->type() == QEvent::FocusIn) f->FocoItens = QStringLiteral("1");
      if (evento->type() == QEvent::FocusOut) {
        // A toolbar button pressed keeps what the grid's focus said.
        const QWidget* novo = QApplication::focusWidget();
        // Pressing such a button leaves FocoItens at "1", so BtMenuEstoqueClick can still tell
        // that the user was on the item grid. Any other focus change, or none in the application,
        // sets it to "0".
        if (!novo || !novo->inherits("TBotaoImagem")) f->DbgVendaDetalheExit();
      }
    }
    const QMouseEvent* m = EventoDoMouse(evento);
    if (const auto painel = Titulos.find(objeto); m && painel != Titulos.end()) {
      // Global coordinates are used because the title moves along with its panel, which would make
      // local positions shift.
      const QPoint ponto = m->globalPosition().toPoint();
      if (evento->type() == QEvent::MouseButtonPress && m->button() == Qt::LeftButton) f->PanelPega(*painel, ponto);
      if (evento->type() == QEvent::MouseMove) f->PanelMove(ponto);
      if (evento->type() == QEvent::MouseButtonRelease && m->button() == Qt::LeftButton) f->PanelSolta(ponto);
    }
    return false;
  }
};
}  // namespace

// Meant to run once per window, after the grids and panels exist: a second run would connect the
// buttons again and each click would act twice.
void TEstoqueSaida::ligarRepasses() {
  const auto ligar = [this](const char* nome, auto acao) {
    // A button the form does not have is skipped, so the list below may name buttons missing from
    // a given layout.
    if (TBotaoImagem* b = Botao(QString::fromLatin1(nome))) connect(b, &QToolButton::clicked, this, acao);
  };
  ligar("BtSerie", [this] { BtSerieClick(); });
  ligar("BtValidade", [this] { AbrirValidade(); });
  ligar("BtNfe", [this] { BtNfeClick(); });
  ligar("BtNfeSe", [this] { BtNfeSeClick(); });
  ligar("BtCapturaXmlCompra", [this] { BtCapturaXmlCompraClick(); });
  ligar("BtExpedicao", [this] { BtExpedicaoClick(); });
  ligar("BtKit", [this] { BtKitClick(); });
  ligar("BtGrade", [this] { BtGradeClick(); });
  ligar("BtVidro", [this] { BtVidroClick(); });
  ligar("BtPisCofins", [this] { BtPisCofinsClick(); });
  ligar("VerProdutos", [this] { VerProdutosClick(); });
  ligar("BtMenuEstoque", [this] { BtMenuEstoqueClick(); });
  ligar("BtMenuCliente", [this] { BtMenuClienteClick(); });
  ligar("BtClientePotencial", [this] { BtClientePotencialClick(); });
  ligar("BtFornecedor", [this] { BtFornecedorClick(); });
  ligar("BtTessara", [this] { TessaraClick(); });
  ligar("BtCalcular", [this] { CalcularClick(); });
  ligar("BtHelp", [this] { MouseHelpClick(); });

  // The ledger rows' own edit button, beside their grid.
  BtEditarFinanceiro = new QPushButton(QStringLiteral("Editar o Financeiro"), PnVenda);
  BtEditarFinanceiro->setObjectName(QStringLiteral("BtEditarFinanceiro"));
  BtEditarFinanceiro->setToolTip(QStringLiteral("Editar o Financeiro"));
  // The button is placed only if row 4, column 1 of the panel's grid holds a box layout. A change
  // to that arrangement leaves it a child of the panel with no place in the layout.
  if (auto* corpo = qobject_cast<QGridLayout*>(PnVenda->layout()))
    if (QLayoutItem* item = corpo->itemAtPosition(4, 1))
      if (auto* rodape = qobject_cast<QBoxLayout*>(item->layout())) rodape->insertWidget(1, BtEditarFinanceiro);
  connect(BtEditarFinanceiro, &QPushButton::clicked, this, [this] { BtEditarFinanceiroClick(); });
  connect(DbgRecPag->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { DbgRecPagTitleClick(c); });

  auto* eventos = new TEventosPaineisMovimento(this, m_fim);
  DbgRecPag->installEventFilter(eventos);
  DbgVendaDetalhe->installEventFilter(eventos);
  for (const char* titulo : {"LbFiltro"})
    if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(titulo))) eventos->Titulos.insert(w, PnFiltro);
  // The filter panel is its own title, so it can also be dragged by its bare background.
  eventos->Titulos.insert(PnFiltro, PnFiltro);
  for (QLabel* l : PnFrete->findChildren<QLabel*>())
    if (l->text() == QStringLiteral("  Pagamento do Frete")) eventos->Titulos.insert(l, PnFrete);
  // Runs after the map is complete, because the filter is installed on the objects listed in it at
  // this moment.
  for (QObject* o : eventos->Titulos.keys()) o->installEventFilter(eventos);

  // Colours of the item grid, in the order of their rules.
  DbgVendaDetalhe->setItemDelegate(new TDelegadoCoresMovimento(DbgVendaDetalhe, [this](const QModelIndex& i, bool atual) {
    // This runs for each cell painted, so it should stay cheap and must not query the database.
    // Columns are looked up by name and do not depend on their order in the grid.
    RegrasRepasses::CelulaItem c;
    const int l = i.row();
    c.Tipo = m_itens.Texto(l, m_itens.Coluna(QStringLiteral("tipo")));
    c.Converte = m_itens.Texto(l, m_itens.Coluna(QStringLiteral("converte")));
    c.Detalhada = m_itens.Texto(l, m_itens.Coluna(QStringLiteral("detalhada")));
    const QTableWidgetItem* item = DbgVendaDetalhe->item(l, i.column());
    // The read-only mark is kept in the cell itself under a user role. A cell with no item counts
    // as editable.
    c.SomenteLeitura = item && item->data(Qt::UserRole + 2).toBool();
    c.Historico = HistoricoVisivel();
    c.Selecionada = atual;
    return RegrasRepasses::CorItem(c);
  }));
  // Colours of the ledger grid.
  DbgRecPag->setItemDelegate(new TDelegadoCoresMovimento(DbgRecPag, [this](const QModelIndex& i, bool atual) {
    RegrasRepasses::CelulaParcela c;
    c.Historico = HistoricoVisivel();
    // A grid row beyond the loaded titles keeps the default values, which avoids reading past the
    // list while the two are out of step.
    if (Arq && i.row() < Arq->RecPag.size()) {
      const TParcelaMovimento& p = Arq->RecPag.at(i.row());
      c.Vencimento = p.Vencimento;
      c.Pagamento = p.Pagamento;
      c.Tipo = p.Tipo;
      // Marks are kept by recno, not by row, so they stay with their titles after a sort.
      c.Marcada = ParcelasMarcadas.contains(p.Recno);
    }
    c.Selecionada = atual;
    // Today's date is taken at each painting, so a form left open past midnight is coloured by the
    // new day without a reload.
    return RegrasRepasses::CorParcela(c, QDate::currentDate());
  }));
}

// --- the ledger grid ----------------------------------------------------------------

void TEstoqueSaida::DbgRecPagTitleClick(int coluna) {
  // The position in this list is the grid column: a click on column 1 sorts by datavencimento, and
  // column 3 or beyond is ignored. Reordering the grid's columns means reordering this list.
  static const QStringList campos = {QStringLiteral("documento"), QStringLiteral("datavencimento"),
                                     QStringLiteral("valorprevisto")};
  if (!Arq || coluna < 0 || coluna >= campos.size()) return;
  ColunaOrdemFinanceiro = coluna;
  Arq->Debitos(campos.at(coluna));
  mostrarParcelas();
}

// Deletion is disabled while the ledger grid has the focus, and DbgRecPagExit enables it again.
// Both are called from the event filter and must stay a pair.
void TEstoqueSaida::DbgRecPagEnter() {
  BtExcluir->setEnabled(false);
  PnFiltro->hide();
  PnFrete->hide();
}

void TEstoqueSaida::DbgRecPagExit() { BtExcluir->setEnabled(true); }

bool TEstoqueSaida::BtEditarFinanceiroClick() {
  if (!Arq || DbgRecPag->rowCount() == 0 || Arq->RecPag.isEmpty()) return false;
  // With three titles, a current row of -1 becomes 0 and a row of 5 becomes 2. The empty list is
  // ruled out above, since clamp needs an upper limit not below the lower one.
  const int linha = std::clamp(DbgRecPag->currentRow(), 0, int(Arq->RecPag.size()) - 1);
  EditarDocumento(QStringLiteral("Financeiro"), QString::number(Arq->RecPag.at(linha).Recno), nullptr);
  // The editor may have changed the title, so the list is read again before the grid is redrawn
  // from it.
  Arq->Debitos();
  mostrarParcelas();
  return true;
}

void TEstoqueSaida::DbgVendaDetalheExit() { FocoItens = QStringLiteral("0"); }

// --- panel drags ---------------------------------------------------------------------

void TEstoqueSaida::PanelPega(QWidget* painel, const QPoint& ponto) {
  // Notes the panel and the starting point; PanelSolta needs both to work out the move.
  m_arrastado = painel;
  m_inicioArrasto = ponto;
}

void TEstoqueSaida::PanelMove(const QPoint&) {
  // The outline drawn while dragging is the platform's; the panel moves on release.
}

void TEstoqueSaida::PanelSolta(const QPoint& ponto) {
  // A release with no press on a title before it has no panel to move.
  if (!m_arrastado) return;
  // Only the distance between the two points counts, so global points can be added to a position
  // inside the parent. A press at (100,50) and a release at (130,45) take a panel from (10,20) to
  // (40,15).
  m_arrastado->move(m_arrastado->pos() + (ponto - m_inicioArrasto));
  m_arrastado = nullptr;
}

// --- links to other modules ------------------------------------------------------------

void TEstoqueSaida::BtMenuClienteClick() {
  // Both the document and the hook are tested before the cursor changes, so this early return
  // leaves no wait cursor behind.
  if (!Arq || !Vizinhos().ChamarModulo) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  Vizinhos().ChamarModulo(QStringLiteral("TVidaCliente.VidaMostrar"),
                          {Arq->Venda.Cliente, Arq->Venda.Empresa, VendaContaCliente, QString(), QString(),
                           QStringLiteral("NAO"), QString()});
  QApplication::restoreOverrideCursor();
}

void TEstoqueSaida::BtClientePotencialClick() {
  if (!Arq || !Vizinhos().ChamarModulo) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The call comes before the search below, because the window has to exist for its buttons to be
  // found. It is recognised by object name among the top-level windows; if it is not there,
  // nothing is disabled.
  Vizinhos().ChamarModulo(QStringLiteral("TClientePotencial.EditarCliente"), {QString(), Arq->Venda.Cliente});
  // The register opened from a document neither converts nor schedules.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("TClientePotencial"))
      for (const char* nome : {"StandBy", "BtAgendaVisita"})
        if (QWidget* b = w->findChild<QWidget*>(QString::fromLatin1(nome))) b->setEnabled(false);
  QApplication::restoreOverrideCursor();
}

void TEstoqueSaida::BtFornecedorClick() {
  if (!Vizinhos().ChamarModulo) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  Vizinhos().ChamarModulo(QStringLiteral("TCadastroFornecedor.EditarFornecedor"), {});
  QApplication::restoreOverrideCursor();
}

void TEstoqueSaida::BtMenuEstoqueClick() {
  if (EstoqueCadastro) return;  // the register already open stays as it is
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::optional<TItemMovimento> linha = linhaSelecionada();
  const QString codigo = linha ? linha->Codigo : QString();
  // Away from the item grid, the register opens with the line's code as its filter. On the grid, a
  // line with a code opens that product, and no code opens the plain register. The pointer access
  // to the line is valid there because a non-empty code comes only from an existing line.
  if (FocoItens != QStringLiteral("1")) {
    TEstoqueCadastro* cadastro = TEstoqueCadastro::Abrir();
    cadastro->CodigoFiltro->setText(codigo);
  } else if (!codigo.isEmpty()) {
    // On the line's product, its price page, modally.
    TEstoqueCadastro::Abrir(linha->Empresa, codigo);
    DbgVendaDetalhe->setFocus();
  } else {
    TEstoqueCadastro::Abrir();
  }
  QApplication::restoreOverrideCursor();
}

void TEstoqueSaida::TessaraClick() {
  if (!Arq || !FormProceda) return;
  // The document is named by number and recno: number 123 with recno 45 gives "Est=123[45]".
  hub().AbrirAtividadeTessara(QStringLiteral("Est=") + Arq->Venda.Numero + QLatin1Char('[') +
                                  QString::number(Arq->Venda.Recno) + QLatin1Char(']'),
                              Arq->Venda.Cliente);
}

void TEstoqueSaida::CalcularClick() {
  if (FormProceda) hub().ChamaCalculadora(QStringLiteral("N"));
}

void TEstoqueSaida::MouseHelpClick() {
  if (FormProceda) hub().ChamaAjuda(QStringLiteral("COMOUSAR"));
}

void TEstoqueSaida::CorSaida(QWidget* campo) {
  if (!campo) return;
  // A widget without a readOnly property returns an invalid value, which reads as false. It is
  // then treated as editable, and its style sheet is cleared.
  const bool leitura = campo->property("readOnly").toBool();
  campo->setStyleSheet(leitura ? QStringLiteral("background: rgb(192,192,192);") : QString());
}
