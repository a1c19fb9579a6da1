// The movement form's serial panel (`PnSerie`: the serials of the selected
// line, typed, generated in a run or suggested) and lot panel (`PnValidade`:
// the rows of the lot table searched, sorted, added, edited and deleted).
// The rules of a serial or lot row are the data module's.
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/aplicacao.h"
#include "schema/carga_configuracao.h"
#include "shared/janelas_ajudas.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "stock/dados/repasses_dados.h"
#include "stock/regras/repasses_movimento.h"
#include "stock/telas/estoque_saida.h"

namespace {
using AtalhosHub::apelido;
using AtalhosHub::hub;

// The order matches the text lists built in mostrarSeries and SerieIncluirClick; a change here has
// to be made there and in kColunaBarraSerie.
const QStringList kColunasSerie = {QStringLiteral("Empresa"), QStringLiteral("Código"), QStringLiteral("Código Barra")};
constexpr int kColunaBarraSerie = 2;
// The lot grid's columns: title and field.
const QList<QPair<QString, QString>> kColunasValidade = {
    {QStringLiteral("Empresa"), QStringLiteral("Empresa")},   {QStringLiteral("Código"), QStringLiteral("Codigo")},
    {QStringLiteral("Lote"), QStringLiteral("Lote")},         {QStringLiteral("Validade"), QStringLiteral("Validade")},
    {QStringLiteral("Saldo"), QStringLiteral("Saldo")},       {QStringLiteral("Número Série"), QStringLiteral("NumeroSerie")},
};
// Positions in kColunasValidade, also used to read the cells back when saving. Moving a column
// means changing these, colunaValidadePrata and the text list in mostrarLotes together.
constexpr int kColunaValidadeCodigo = 1, kColunaValidadeData = 3, kColunaValidadeSaldo = 4, kColunaValidadeSerie = 5;
// Columns the user does not type: silver.
bool colunaValidadePrata(int c) { return c == 0 || c == 2 || c == kColunaValidadeSaldo; }

// The object name matters beyond styling: a right click passes the clicked widget's name to the
// help.
QPushButton* botaoSeries(const QString& nome, const QString& texto, const QString& dica, QWidget* pai) {
  auto* b = new QPushButton(texto, pai);
  b->setObjectName(nome);
  if (!dica.isEmpty()) b->setToolTip(dica);
  return b;
}

// A read-only field gets the same grey as the lot columns the user does not type in.
QLineEdit* campoSeries(const QString& nome, QWidget* pai, bool leitura = false) {
  auto* e = new QLineEdit(pai);
  e->setObjectName(nome);
  e->setReadOnly(leitura);
  if (leitura) e->setStyleSheet(QStringLiteral("background: rgb(192,192,192);"));
  return e;
}

QTableWidget* gradeSeries(const QStringList& titulos, QWidget* pai) {
  auto* g = new QTableWidget(0, int(titulos.size()), pai);
  g->setHorizontalHeaderLabels(titulos);
  g->verticalHeader()->setVisible(false);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->horizontalHeader()->setStretchLastSection(true);
  g->setMinimumHeight(180);
  return g;
}

bool confirmaExclusaoSeries() {
  return MostrarMensagem(apelido() + QStringLiteral(", deseja excluir este registro ?"), kResponda, QStringLiteral("?"),
                         0, CorMensagem::Amarelo) == QStringLiteral("SIM");
}

// Created hidden; centralizarPainel is what sizes, places and shows it.
QFrame* painelSeries(const QString& nome, QWidget* pai) {
  auto* p = new QFrame(pai);
  p->setObjectName(nome);
  p->setFrameShape(QFrame::Box);
  p->setAutoFillBackground(true);
  p->hide();
  return p;
}

// A key typed on a grid cell the user may type: the character goes into it,
// Backspace takes the last one out. True when the key was taken.
bool digitarNaCelulaSerie(QTableWidget* grade, const QKeyEvent* k) {
  // With no current cell, or a cell without the editable flag, the key is left to the grid. That
  // flag is what protects saved serials and the silver lot columns, as the grids' own editors are
  // switched off.
  QTableWidgetItem* item = grade->currentItem();
  if (!item || !(item->flags() & Qt::ItemIsEditable)) return false;
  if (k->key() == Qt::Key_Backspace) {
    // chopped must not be asked for more than the text holds, so an empty cell takes off 0
    // characters. Backspace counts as taken even then.
    item->setText(item->text().chopped(std::min<qsizetype>(1, item->text().size())));
    return true;
  }
  const QString texto = k->text();
  // Arrows, Tab and other keys without a printable character fall through, so the grid still moves
  // by them.
  if (texto.isEmpty() || !texto.at(0).isPrint()) return false;
  item->setText(item->text() + texto);
  return true;
}

// Keys of the two panels (the form's own key routine does not know them).
class TeclasPaineisSerie : public TFiltroDaJanela<TEstoqueSaida> {
public:
  using TFiltroDaJanela::TFiltroDaJanela;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    TEstoqueSaida* f = Janela();
    if (!f) return false;
    QWidget* w = qobject_cast<QWidget*>(objeto);
    // Mouse events reach a table's viewport, not the table, so the viewport is swapped for its
    // table. The comparisons and the help name below then work with the grid itself.
    if (w && (w == f->DbgSerie->viewport() || w == f->DbgValidade->viewport())) w = w->parentWidget();
    if (!w) return false;
    if (const QMouseEvent* mouse = EventoDoMouse(evento)) {
      if (evento->type() == QEvent::MouseButtonPress && mouse->button() == Qt::RightButton && FormProceda) {
        hub().ChamaAjuda(w->objectName());
        return true;
      }
      // Pressing the serial panel's title strip starts a drag. Later moves and releases over the
      // watched widgets are passed on to the form but not consumed, so the widgets still receive
      // them.
      if (evento->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton &&
          (w == f->LbSerial || w->objectName() == QLatin1String("PnTopoSerial"))) {
        f->PanelPega(f->PnSerie, mouse->globalPosition().toPoint());
        return true;
      }
      if (evento->type() == QEvent::MouseMove) f->PanelMove(mouse->globalPosition().toPoint());
      if (evento->type() == QEvent::MouseButtonRelease) f->PanelSolta(mouse->globalPosition().toPoint());
    }
    if (evento->type() != QEvent::KeyPress) return false;
    const auto* k = static_cast<QKeyEvent*>(evento);
    const int tecla = k->key();
    const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
    const bool esc = tecla == Qt::Key_Escape;
    // In the serial panel just the grid's keys are handled; the fields below it keep their normal
    // typing. In the lot panel the fields are handled too.
    if (f->PnSerie->isAncestorOf(w)) {
      if (w != f->DbgSerie) return false;
      // Three outcomes: a saved row opens the next one, no pending row opens the first one, and a
      // refused row stays alone so the user can correct it. A scanner ending with Enter can thus
      // fill row after row.
      if (enter) {
        // Enter saves the serial typed and opens a new row.
        if (f->SerieSalvarClick() || !f->SerieNovaPendente()) f->SerieIncluirClick();
        return true;
      }
      if (esc) {
        f->SerieSairClick();
        return true;
      }
      return digitarNaCelulaSerie(f->DbgSerie, k);
    }
    if (!f->PnValidade->isAncestorOf(w)) return false;
    // Activity in the lot panel restarts the shared timer.
    if (FormProceda) ReiniciarTimer(hub().TempoFilme);
    if (esc) {
      f->ValidadeSairClick();
      return true;
    }
    // Keys other than Enter are typed into the grid's cell; in the search fields they go on to the
    // field.
    if (!enter) return w == f->DbgValidade && digitarNaCelulaSerie(f->DbgValidade, k);
    if (w == f->DbgValidade) {
      // Enter walks the row cell by cell up to the balance column. There it saves when a lot is
      // pending and otherwise adds a new one.
      if (f->DbgValidade->currentColumn() == kColunaValidadeSaldo) {
        if (f->LotePendente())
          f->ValidadeSalvarClick();
        else
          f->ValidadeIncluirClick();
      } else {
        // Limited to the existing cells: a current row of -1 becomes 0, and the last column stays
        // where it is.
        f->DbgValidade->setCurrentCell(std::max(0, f->DbgValidade->currentRow()),
                                       std::min(f->DbgValidade->columnCount() - 1, f->DbgValidade->currentColumn() + 1));
      }
    } else if (w == f->CbEmpresaValidade) {
      f->EdCodigoValidade->setFocus();
    } else if (w == f->EdCodigoValidade) {
      f->EdLoteValidade->setFocus();
    } else if (w == f->EdLoteValidade) {
      f->ValidadeBuscaClick();
    }
    return true;
  }
};
}  // namespace

// --- the panels --------------------------------------------------------------------

void TEstoqueSaida::montarSeries() {
  // Builds both panels once; later calls return here. The methods that open or fill a panel call
  // this first, and others test the panel pointer, because the widgets don't exist until then.
  if (PnSerie) return;
  // One filter object serves both panels. It is built before them but attached further down, once
  // the widgets it compares against exist.
  auto* teclas = new TeclasPaineisSerie(this, m_fim);
  // Serial panel.
  PnSerie = painelSeries(QStringLiteral("PnSerie"), this);
  auto* s = new QVBoxLayout(PnSerie);
  auto* topo = new QFrame(PnSerie);
  topo->setObjectName(QStringLiteral("PnTopoSerial"));
  topo->setStyleSheet(QStringLiteral("QFrame#PnTopoSerial { background: #1f3a5f; } QLabel { color: white; }"));
  auto* barra = new QHBoxLayout(topo);
  LbSerial = new QLabel(QStringLiteral("Número Série"), topo);
  LbSerial->setObjectName(QStringLiteral("LbSerial"));
  barra->addWidget(LbSerial, 1);
  SerieIncluir = botaoSeries(QStringLiteral("SerieIncluir"), QStringLiteral("Incluir"), QString(), topo);
  SerieExcluir = botaoSeries(QStringLiteral("SerieExcluir"), QStringLiteral("Excluir"), QString(), topo);
  SerieSalvar = botaoSeries(QStringLiteral("SerieSalvar"), QStringLiteral("Salvar"), QStringLiteral("Gravar"), topo);
  BtSerieSugestao = botaoSeries(QStringLiteral("BtSerieSugestao"), QStringLiteral("Sugestão"),
                                QStringLiteral("Sugeris o próximo número de série"), topo);
  SerieSair = botaoSeries(QStringLiteral("SerieSair"), QStringLiteral("Esc"), QStringLiteral("Saída"), topo);
  for (QPushButton* b : {SerieIncluir, SerieExcluir, SerieSalvar, BtSerieSugestao, SerieSair}) barra->addWidget(b);
  s->addWidget(topo);
  auto* produto = new QHBoxLayout;
  produto->addWidget(new QLabel(QStringLiteral("Produto"), PnSerie));
  EdProduto = campoSeries(QStringLiteral("EdProduto"), PnSerie, true);
  produto->addWidget(EdProduto, 1);
  s->addLayout(produto);
  DbgSerie = gradeSeries(kColunasSerie, PnSerie);
  DbgSerie->setObjectName(QStringLiteral("DbgSerie"));
  // Typed into by the panel's keys (a scanner types the serial and Enter).
  DbgSerie->setEditTriggers(QAbstractItemView::NoEditTriggers);
  s->addWidget(DbgSerie, 1);
  auto* rodape = new QGridLayout;
  rodape->setObjectName(QStringLiteral("PnSerialRodape"));
  // Puts a label in row 0 and its field in row 1 of the same column. Column 3 is left to the
  // button, which has no label.
  const auto rotulo = [this, rodape](const QString& texto, QLineEdit* campo, int coluna) {
    rodape->addWidget(new QLabel(texto, PnSerie), 0, coluna);
    rodape->addWidget(campo, 1, coluna);
  };
  CodigoInicial = campoSeries(QStringLiteral("CodigoInicial"), PnSerie);
  QtdeRequerida = campoSeries(QStringLiteral("QtdeRequerida"), PnSerie);
  TamanhoSerial = campoSeries(QStringLiteral("TamanhoSerial"), PnSerie);
  QtdeMaxima = campoSeries(QStringLiteral("QtdeMaxima"), PnSerie, true);
  QtLancado = campoSeries(QStringLiteral("QtLancado"), PnSerie, true);
  QtResta = campoSeries(QStringLiteral("QtResta"), PnSerie, true);
  rotulo(QStringLiteral("Código Inicial"), CodigoInicial, 0);
  rotulo(QStringLiteral("Qtde"), QtdeRequerida, 1);
  rotulo(QStringLiteral("Tamanho"), TamanhoSerial, 2);
  SigaGeraBarra = botaoSeries(QStringLiteral("SigaGeraBarra"), QStringLiteral("Siga"), QStringLiteral("Executar"), PnSerie);
  rodape->addWidget(SigaGeraBarra, 1, 3);
  rotulo(QStringLiteral("Qtde máxima"), QtdeMaxima, 4);
  rotulo(QStringLiteral("Lançado"), QtLancado, 5);
  rotulo(QStringLiteral("Resta"), QtResta, 6);
  s->addLayout(rodape);
  PnSerie->setMinimumSize(620, 360);

  // Lot panel.
  PnValidade = painelSeries(QStringLiteral("PnValidade"), this);
  auto* v = new QVBoxLayout(PnValidade);
  auto* titulo = new QHBoxLayout;
  auto* lbValidade = new QLabel(QStringLiteral("Validade"), PnValidade);
  lbValidade->setStyleSheet(QStringLiteral("font-weight: bold;"));
  titulo->addWidget(lbValidade, 1);
  ValidadeIncluir = botaoSeries(QStringLiteral("ValidadeIncluir"), QStringLiteral("Incluir"), QString(), PnValidade);
  ValidadeExcluir = botaoSeries(QStringLiteral("ValidadeExcluir"), QStringLiteral("Excluir"), QString(), PnValidade);
  ValidadeSalvar = botaoSeries(QStringLiteral("ValidadeSalvar"), QStringLiteral("Salvar"), QStringLiteral("Gravar"), PnValidade);
  ValidadeSair = botaoSeries(QStringLiteral("ValidadeSair"), QStringLiteral("Esc"), QStringLiteral("Saída"), PnValidade);
  for (QPushButton* b : {ValidadeIncluir, ValidadeExcluir, ValidadeSalvar, ValidadeSair}) titulo->addWidget(b);
  v->addLayout(titulo);
  auto* busca = new QGridLayout;
  CbEmpresaValidade = new QComboBox(PnValidade);
  CbEmpresaValidade->setObjectName(QStringLiteral("CbEmpresaValidade"));
  CbEmpresaValidade->setEditable(true);
  CbEmpresaValidade->setMinimumWidth(140);
  // The companies are loaded just when the main form exists. Index -1 then clears the choice, so a
  // first search is not narrowed to the first company in the list.
  if (FormProceda) {
    hub().PreencheCombo(CbEmpresaValidade, hub().VarnelRede, QStringLiteral("empresa"), QStringLiteral("descricao"),
                        QString(), true);
    CbEmpresaValidade->setCurrentIndex(-1);
  }
  EdCodigoValidade = campoSeries(QStringLiteral("EdCodigoValidade"), PnValidade);
  EdLoteValidade = campoSeries(QStringLiteral("EdLoteValidade"), PnValidade);
  EdNumeroSerie = campoSeries(QStringLiteral("EdNumeroSerie"), PnValidade);
  ValidadeBusca = botaoSeries(QStringLiteral("ValidadeBusca"), QStringLiteral("Busca"), QString(), PnValidade);
  // This is the order on screen. The search text in ValidadeBuscaClick uses another one, with the
  // serial number before the lot, so the two lists are not interchangeable.
  const QList<QPair<QString, QWidget*>> campos = {{QStringLiteral("Empresa"), CbEmpresaValidade},
                                                  {QStringLiteral("Código"), EdCodigoValidade},
                                                  {QStringLiteral("Lote"), EdLoteValidade},
                                                  {QStringLiteral("Número Série"), EdNumeroSerie}};
  for (int c = 0; c < campos.size(); ++c) {
    busca->addWidget(new QLabel(campos[c].first, PnValidade), 0, c);
    busca->addWidget(campos[c].second, 1, c);
  }
  busca->addWidget(ValidadeBusca, 1, int(campos.size()));
  v->addLayout(busca);
  QStringList titulos;
  for (const auto& c : kColunasValidade) titulos << c.first;
  DbgValidade = gradeSeries(titulos, PnValidade);
  DbgValidade->setObjectName(QStringLiteral("DbgValidade"));
  DbgValidade->setEditTriggers(QAbstractItemView::NoEditTriggers);
  v->addWidget(DbgValidade, 1);
  PnValidade->setMinimumSize(660, 320);

  // The buttons' pictures from the program folder.
  const QList<QPair<QPushButton*, const char*>> figuras = {
      {SerieIncluir, "incluir.bmp"},    {SerieExcluir, "excluir.bmp"},    {SerieSalvar, "gravar.bmp"},
      {SerieSair, "saida.bmp"},         {ValidadeIncluir, "incluir.bmp"}, {ValidadeExcluir, "excluir.bmp"},
      {ValidadeSalvar, "gravar.bmp"},   {ValidadeSair, "saida.bmp"}};
  for (const auto& [botao, figura] : figuras) botao->setIcon(QIcon(FiguraBmp(QString::fromLatin1(figura))));
  // Reaches the widgets existing at this point, nested ones included. A widget added to a panel
  // later needs its own installation, or its keys and clicks will pass the filter by.
  for (QWidget* w : PnSerie->findChildren<QWidget*>() + PnValidade->findChildren<QWidget*>()) w->installEventFilter(teclas);
  // Named explicitly because the mouse handling depends on the viewports. Qt does not run the same
  // filter twice on one object, so a repeated installation does no harm.
  DbgSerie->viewport()->installEventFilter(teclas);
  DbgValidade->viewport()->installEventFilter(teclas);

  // The lambdas drop the bool or count the methods return; those results serve the callers in
  // code, such as the key filter.
  connect(SerieIncluir, &QPushButton::clicked, this, [this] { SerieIncluirClick(); });
  connect(SerieExcluir, &QPushButton::clicked, this, [this] { SerieExcluirClick(); });
  connect(SerieSalvar, &QPushButton::clicked, this, [this] { SerieSalvarClick(); });
  connect(SerieSair, &QPushButton::clicked, this, [this] { SerieSairClick(); });
  connect(BtSerieSugestao, &QPushButton::clicked, this, [this] { BtSerieSugestaoClick(); });
  connect(SigaGeraBarra, &QPushButton::clicked, this, [this] { SigaGeraBarraClick(); });
  connect(ValidadeIncluir, &QPushButton::clicked, this, [this] { ValidadeIncluirClick(); });
  connect(ValidadeExcluir, &QPushButton::clicked, this, [this] { ValidadeExcluirClick(); });
  connect(ValidadeSalvar, &QPushButton::clicked, this, [this] { ValidadeSalvarClick(); });
  connect(ValidadeSair, &QPushButton::clicked, this, [this] { ValidadeSairClick(); });
  connect(ValidadeBusca, &QPushButton::clicked, this, [this] { ValidadeBuscaClick(); });
  connect(DbgValidade->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { DbgValidadeTitleClick(c); });
  // A change in an existing row marks it for saving. With a new row pending the mark is not
  // needed, as m_loteNovo already lets ValidadeSalvarClick run and points it at the last row. Code
  // that fills the grid blocks signals so that it doesn't trigger this.
  connect(DbgValidade, &QTableWidget::itemChanged, m_fim.Contexto(), [this](QTableWidgetItem*) {
    if (!m_loteNovo) m_loteEditando = true;
  });
  // The lot grid's colours: silver where the user does not type, the
  // focused cell yellow.
  connect(DbgValidade, &QTableWidget::currentCellChanged, this, [this](int linha, int coluna, int linhaAntes, int colunaAntes) {
    // A position without an item, such as row -1 when nothing was current before, is skipped.
    const auto pintar = [this](int l, int c, bool atual) {
      if (QTableWidgetItem* i = DbgValidade->item(l, c)) {
        i->setBackground(atual ? QColor(Qt::yellow) : colunaValidadePrata(c) ? QColor(192, 192, 192) : QColor(Qt::white));
        i->setForeground(Qt::black);
      }
    };
    // The old cell is repainted first and the new one last, so the new cell ends up yellow.
    pintar(linhaAntes, colunaAntes, false);
    pintar(linha, coluna, true);
  });
}

void TEstoqueSaida::centralizarPainel(QFrame* painel, QWidget* foco) {
  // Only one of the two panels shows at a time. Either pointer may still be null when this runs.
  for (QWidget* p : {static_cast<QWidget*>(PnSerie), static_cast<QWidget*>(PnValidade)})
    if (p && p != painel) p->hide();
  painel->adjustSize();
  // The panel takes its natural size but no more than the form's, and is then centred. A 620 by
  // 360 panel in a 900 by 600 form goes to x = (900 - 620) / 2 = 140 and y = (600 - 360) / 2 =
  // 120.
  painel->resize(std::min(painel->width(), width()), std::min(painel->height(), height()));
  painel->move(std::max(0, (width() - painel->width()) / 2), std::max(0, (height() - painel->height()) / 2));
  painel->raise();
  painel->show();
  // Focus is given last, once the panel is visible.
  if (foco) foco->setFocus();
}

std::optional<TItemMovimento> TEstoqueSaida::linhaSelecionada() {
  if (!Arq) return std::nullopt;
  // With no current row the first one is used, so a filled grid gives a line even before the user
  // clicks.
  const int linha = DbgVendaDetalhe->currentRow() >= 0 ? DbgVendaDetalhe->currentRow() : 0;
  const QTableWidgetItem* item = linha < DbgVendaDetalhe->rowCount() ? DbgVendaDetalhe->item(linha, 0) : nullptr;
  if (!item) return std::nullopt;
  // The record number kept in column 0 links the grid to the loaded items, so sorting or
  // reordering the grid doesn't matter. The result is a copy and stays valid after a reload; a
  // record no longer loaded gives an empty result.
  const qint64 recno = item->data(Qt::UserRole).toLongLong();
  for (const TItemMovimento& i : Arq->Itens())
    if (i.Recno == recno) return i;
  return std::nullopt;
}

// --- serials -------------------------------------------------------------------------

bool TEstoqueSaida::BtSerieClick() {
  // Opens the serials of the selected line. The item and the serial table must be set in Arq
  // before mostrarSeries, which reads the serials through them.
  montarSeries();
  const std::optional<TItemMovimento> linha = linhaSelecionada();
  if (!linha) return false;
  // A pending edit is cancelled, not saved, because Arq->Item is about to be replaced by the
  // selected line.
  if (Arq->ItemEditando) Arq->CancelarItem();
  Arq->Item = *linha;
  Arq->SerieCpTabela = RegrasRepasses::TabelaSerieDoTipo(LegendaTipo());
  EdProduto->setText(linha->Descricao);
  // Counters start from zero for each opening. SeriesPermitidas drops the fraction of the
  // quantity, so 2.5 allows 2.
  m_contadores = {};
  m_contadores.QtdeMaxima = linha->Qtde;
  m_contadores.SeriesPermitidas = int(linha->Qtde);
  m_serieNova = false;
  mostrarSeries();
  // Counted after mostrarSeries, which is what fills m_series. A line of 5 with 2 serials stored
  // shows 5 as the maximum, 2 entered and 3 left.
  m_contadores.SeriesLancadas = m_contadores.QtLancado = int(m_series.size());
  m_contadores.QtResta = int(m_contadores.QtdeMaxima) - m_contadores.QtLancado;
  QtdeMaxima->setText(RotinasNumero::TextoGeral(m_contadores.QtdeMaxima));
  QtLancado->setText(QString::number(m_contadores.QtLancado));
  QtResta->setText(RotinasNumero::TextoGeral(m_contadores.QtResta));
  DestacarTituloGrade(DbgSerie, 0x800000, 0xFFFFFF, 0);
  TamanhoSerial->setText(QStringLiteral("0"));
  centralizarPainel(PnSerie, DbgSerie);
  // Selects the first serial's bar code. With no serials nothing is selected, and Enter opens the
  // first row.
  if (DbgSerie->rowCount() > 0) DbgSerie->setCurrentCell(0, kColunaBarraSerie);
  return true;
}

void TEstoqueSaida::mostrarSeries() {
  // Rows and m_series are rebuilt together from the data module, so row l is m_series[l];
  // SerieExcluirClick relies on this. A pending row, which exists in the grid alone, disappears
  // here.
  m_series = Arq->SeriesDaLinha();
  const QSignalBlocker bloqueio(DbgSerie);
  DbgSerie->setRowCount(0);
  for (const TSerieLinha& s : m_series) {
    const int l = DbgSerie->rowCount();
    DbgSerie->insertRow(l);
    const QStringList textos = {s.Empresa, s.Codigo, s.CodigoBarra};
    for (int c = 0; c < textos.size(); ++c) {
      auto* item = new QTableWidgetItem(textos[c]);
      // A saved serial is not changed, only deleted.
      item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      DbgSerie->setItem(l, c, item);
    }
  }
}

bool TEstoqueSaida::SerieIncluirClick() {
  // One pending row at a time. SerieSalvarClick finds it as the last row, which a second one would
  // break.
  if (!PnSerie || m_serieNova) return false;
  // The data module supplies the defaults of a new serial. The row goes into the grid but not into
  // m_series, and nothing is stored until it is saved.
  const TSerieLinha nova = Arq->SerieCpAfterInsert();
  const int l = DbgSerie->rowCount();
  DbgSerie->insertRow(l);
  const QStringList textos = {nova.Empresa, nova.Codigo, QString()};
  for (int c = 0; c < textos.size(); ++c) {
    auto* item = new QTableWidgetItem(textos[c]);
    // Just the bar code stays editable; company and code come from the line.
    if (c != kColunaBarraSerie) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    DbgSerie->setItem(l, c, item);
  }
  m_serieNova = true;
  DbgSerie->setCurrentCell(l, kColunaBarraSerie);
  DbgSerie->setFocus();
  return true;
}

bool TEstoqueSaida::SerieSalvarClick() {
  if (!PnSerie || !m_serieNova) return false;
  // The pending row was appended and is therefore the last one, wherever the cursor is now.
  const int l = DbgSerie->rowCount() - 1;
  // The record starts from fresh defaults; the company is then taken from the grid if filled, and
  // the bar code is trimmed. A blank bar code is still sent, leaving the decision to GravarSerie.
  TSerieLinha s = Arq->SerieCpAfterInsert();
  if (const QTableWidgetItem* e = DbgSerie->item(l, 0); e && !e->text().isEmpty()) s.Empresa = e->text();
  s.CodigoBarra = DbgSerie->item(l, kColunaBarraSerie) ? DbgSerie->item(l, kColunaBarraSerie)->text().trimmed() : QString();
  if (!Arq->GravarSerie(s)) {
    // Refused: the panel stays open on the row.
    DbgSerie->setCurrentCell(l, kColunaBarraSerie);
    return false;
  }
  // Cleared before the redraw, since the redraw replaces the pending row with the stored one.
  m_serieNova = false;
  mostrarSeries();
  return true;
}

bool TEstoqueSaida::SerieExcluirClick() {
  if (!PnSerie) return false;
  const int l = DbgSerie->currentRow();
  // A pending row was never stored, so it goes without a question or a database call.
  if (m_serieNova && l == DbgSerie->rowCount() - 1) {
    DbgSerie->removeRow(l);
    m_serieNova = false;
    return true;
  }
  // Covers no selection and any row beyond the stored serials, before the index is used.
  if (l < 0 || l >= m_series.size()) return false;
  if (!confirmaExclusaoSeries()) return false;
  if (!Arq->ExcluirSerie(m_series.at(l))) return false;
  mostrarSeries();
  return true;
}

// Fills the start code and length from the highest serial on record. Nothing is saved: the user
// can still change both, and SigaGeraBarraClick does the generating.
void TEstoqueSaida::BtSerieSugestaoClick() {
  montarSeries();
  std::optional<QString> maior;
  try {
    maior = TRepassesDados(hub().VarnelRede).MaiorSerial();
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", ") + e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return;
  }
  const RegrasRepasses::SugestaoSerial s = RegrasRepasses::ProximoSerial(maior);
  TamanhoSerial->setText(QString::number(s.Tamanho));
  CodigoInicial->setText(s.CodigoInicial);
}

// Saves a run of serials from the start code, quantity and length fields, and returns how many
// were stored.
int TEstoqueSaida::SigaGeraBarraClick() {
  montarSeries();
  const int qtde = int(RotinasNumero::TextoParaInteiro(QtdeRequerida->text()));
  const int tamanho = int(RotinasNumero::TextoParaInteiro(TamanhoSerial->text()));
  int gravados = 0;
  for (const QString& codigo : RegrasRepasses::SeriaisEmSequencia(CodigoInicial->text(), qtde, tamanho)) {
    TSerieLinha s = Arq->SerieCpAfterInsert();
    s.CodigoBarra = codigo;
    // The run stops at the first refusal, and those already stored remain. If the fourth of 10 is
    // refused, three are kept and 3 is returned.
    if (!Arq->GravarSerie(s)) break;  // the data module told why
    ++gravados;
  }
  // The redraw below shows stored serials alone, so a row left pending is dropped and its mark has
  // to go with it.
  m_serieNova = false;
  mostrarSeries();
  return gravados;
}

void TEstoqueSaida::SerieSairClick() {
  if (!PnSerie) return;
  // Remembered because MontaDetalhe rebuilds the lines below; the row is selected again afterwards
  // if it still exists.
  const int linha = DbgVendaDetalhe->currentRow();
  if (m_serieNova) {
    const QTableWidgetItem* barra = DbgSerie->item(DbgSerie->rowCount() - 1, kColunaBarraSerie);
    // A row typed is saved; an empty one is let go.
    if (barra && !barra->text().trimmed().isEmpty())
      SerieSalvarClick();
    m_serieNova = false;
  }
  PnSerie->hide();
  // The table name belongs to the open panel. BtSerieClick sets it again for the next line from
  // its movement type.
  if (Arq) Arq->SerieCpTabela.clear();
  MontaDetalhe(OrdemItens);
  if (linha >= 0 && linha < DbgVendaDetalhe->rowCount())
    DbgVendaDetalhe->setCurrentCell(linha, std::max(0, DbgVendaDetalhe->currentColumn()));
  DbgVendaDetalhe->setFocus();
}

// --- lots ---------------------------------------------------------------------------

bool TEstoqueSaida::AbrirValidade(const TItemMovimento* dada) {
  // Opens the lots of one line: the one passed in, or the selected one when dada is null. False
  // means the panel was not opened.
  montarSeries();
  if (HistoricoVisivel()) {
    MostrarMensagem(apelido() + QStringLiteral(" Não é possível lançar validade no Histórico !!!  Verifique Por Favor."),
                    kAtencao, QStringLiteral("OK"));
    return false;
  }
  const std::optional<TItemMovimento> linha = dada ? std::optional<TItemMovimento>(*dada) : linhaSelecionada();
  if (!linha) return false;
  // The lot number is one of the keys of the search below, so a line without it can't be opened.
  // The cursor is put on the lot column for the user to fill in.
  if (linha->Lote.trimmed().isEmpty()) {
    SelecionarColunaItem(QStringLiteral("lote"));
    MostrarMensagem(apelido() + QStringLiteral(" não é possível lançar validade sem definir o número do Lote !!!  "
                                               "Verifique Por Favor."),
                    kAtencao, QStringLiteral("OK"));
    DbgVendaDetalhe->setFocus();
    return false;
  }
  // A line being edited is left alone, so values typed but not yet saved are not overwritten by
  // the stored ones.
  if (!Arq->ItemEditando) Arq->Item = *linha;
  try {
    // The document's company stands in when the line has none. On a database error the panel is
    // not opened.
    carregarLotes(TRepassesDados(hub().VarnelRede).LotesDaLinha(linha->Empresa.isEmpty() ? Arq->Venda.Empresa : linha->Empresa,
                                                                 linha->Codigo, linha->Lote));
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", ") + e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  centralizarPainel(PnValidade, DbgValidade);
  // Moving to the cell repaints it, which can fire itemChanged and mark the lot as edited. The
  // mark is therefore set after this call, not before it.
  DbgValidade->setCurrentCell(0, kColunaValidadeData);
  // Except in a sale, the lot's row opens for its date.
  m_loteEditando = LegendaTipo() != QStringLiteral("Venda") && !m_lotes.isEmpty();
  DestacarTituloGrade(DbgValidade, 0x800000, 0xFFFFFF, ColunaOrdemValidade);
  return true;
}

// The new list replaces any pending or edited lot, so both marks are cleared with it; otherwise a
// later save would aim at a row that is gone.
void TEstoqueSaida::carregarLotes(const QList<TLoteLinha>& lotes) {
  m_lotes = lotes;
  m_loteNovo = m_loteEditando = false;
  mostrarLotes();
}

// Redraws the grid from m_lotes, keeping row l equal to m_lotes[l], on which saving and deleting
// depend. A selecionar outside the rows, such as -1, selects nothing.
void TEstoqueSaida::mostrarLotes(int selecionar) {
  // Blocks the grid's signals while it is filled, so the new items don't mark a lot as edited. The
  // selection at the end is covered too, so it isn't painted yellow by the cell handler.
  const QSignalBlocker bloqueio(DbgValidade);
  DbgValidade->setRowCount(0);
  for (const TLoteLinha& lote : m_lotes) {
    const int l = DbgValidade->rowCount();
    DbgValidade->insertRow(l);
    // Same order as kColunasValidade. An invalid date is shown blank, which reads back as an
    // invalid date when saved.
    const QStringList textos = {lote.Empresa,
                                lote.Codigo,
                                lote.Lote,
                                lote.Validade.isValid() ? lote.Validade.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                                RotinasNumero::TextoGeral(lote.Saldo),
                                lote.NumeroSerie};
    for (int c = 0; c < textos.size(); ++c) {
      auto* item = new QTableWidgetItem(textos[c]);
      // Company, lot and balance lose the editable flag, which is what digitarNaCelulaSerie tests;
      // code, date and serial number keep it.
      if (colunaValidadePrata(c)) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      item->setBackground(colunaValidadePrata(c) ? QColor(192, 192, 192) : QColor(Qt::white));
      item->setForeground(Qt::black);
      DbgValidade->setItem(l, c, item);
    }
  }
  if (selecionar >= 0 && selecionar < DbgValidade->rowCount()) DbgValidade->setCurrentCell(selecionar, kColunaValidadeData);
}

void TEstoqueSaida::ValidadeBuscaClick() {
  montarSeries();
  // The search's condition stays for the title clicks until the next search.
  FiltroValidade = QStringList({CbEmpresaValidade->currentText(), EdCodigoValidade->text(), EdNumeroSerie->text(),
                                EdLoteValidade->text()})
                       .join(QLatin1Char('\n'));
  // A new search starts in code order. The -1 below is no real column, so the title routine leaves
  // this order as it is and just runs the query.
  OrdemValidade = QStringLiteral("Codigo");
  DbgValidadeTitleClick(-1);
}

void TEstoqueSaida::DbgValidadeTitleClick(int coluna) {
  // Serves both a title click and a search. A valid column changes the order and the highlighted
  // title; any other value keeps the last ones.
  if (coluna >= 0 && coluna < kColunasValidade.size()) {
    ColunaOrdemValidade = coluna;
    OrdemValidade = kColunasValidade.at(coluna).second;
  }
  // The four criteria come back in the order they were joined: company, code, serial number, lot.
  // value() gives an empty text for a missing part, so a title click before any search works with
  // blank criteria.
  const QStringList criterios = FiltroValidade.split(QLatin1Char('\n'));
  TRepassesDados::FiltroLotes f{criterios.value(0), criterios.value(1), criterios.value(2), criterios.value(3)};
  try {
    // Reads the lots again from the database instead of sorting the rows on screen. If the read
    // fails, the current rows and marks stay.
    carregarLotes(TRepassesDados(hub().VarnelRede).Lotes(f, OrdemValidade));
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", ") + e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return;
  }
  // A panel already open is not centred again, so it stays where the user dragged it.
  if (!PnValidade->isVisible()) centralizarPainel(PnValidade, nullptr);
  DestacarTituloGrade(DbgValidade, 0x800000, 0xFFFFFF, ColunaOrdemValidade);
  DbgValidade->setFocus();
}

bool TEstoqueSaida::ValidadeIncluirClick() {
  montarSeries();
  if (m_loteNovo || !Arq) return false;
  // The new lot goes into m_lotes right away, unlike a new serial, so the redraw shows it and it
  // has an index. It is not stored until ValidadeSalvarClick.
  m_lotes << Arq->ValidadeAfterInsert();
  mostrarLotes(int(m_lotes.size()) - 1);
  m_loteNovo = true;
  DbgValidade->setFocus();
  return true;
}

bool TEstoqueSaida::ValidadeSalvarClick() {
  // Does nothing unless a lot is new or edited, so pressing the button on untouched rows writes
  // nothing.
  if (!PnValidade || !Arq || (!m_loteNovo && !m_loteEditando)) return false;
  // A new lot is the last one wherever the cursor is; an edited one is the current row.
  const int l = m_loteNovo ? int(m_lotes.size()) - 1 : DbgValidade->currentRow();
  if (l < 0 || l >= m_lotes.size()) return false;
  // Works on a copy. When GravarValidade refuses, m_lotes keeps the old values and the marks stay
  // set, so the user can correct the row and save again.
  TLoteLinha lote = m_lotes.at(l);
  const auto texto = [this, l](int c) { return DbgValidade->item(l, c) ? DbgValidade->item(l, c)->text().trimmed() : QString(); };
  lote.Codigo = texto(kColunaValidadeCodigo);
  // The text must match day/month/year with four year digits. 05/03/2026 is accepted; 31/02/2026
  // or a blank gives an invalid date, which is passed on to GravarValidade.
  lote.Validade = QDate::fromString(texto(kColunaValidadeData), QStringLiteral("dd/MM/yyyy"));
  lote.NumeroSerie = texto(kColunaValidadeSerie);
  if (!Arq->GravarValidade(lote)) return false;
  // The list is updated before the redraw, which reads from it. Passing l keeps the saved row
  // selected.
  m_lotes[l] = lote;
  m_loteNovo = m_loteEditando = false;
  mostrarLotes(l);
  return true;
}

bool TEstoqueSaida::ValidadeExcluirClick() {
  if (!PnValidade) return false;
  const int l = DbgValidade->currentRow();
  if (l < 0 || l >= m_lotes.size()) return false;
  // Asks for a new lot as well, unlike the serial panel, where a pending row is removed at once.
  if (!confirmaExclusaoSeries()) return false;
  // An unsaved lot exists in the list alone, so there is no record to delete.
  if (m_loteNovo && l == m_lotes.size() - 1) {
    m_lotes.removeLast();
    m_loteNovo = false;
  } else {
    try {
      TRepassesDados(hub().VarnelRede).ExcluirLote(m_lotes.at(l).Recno);
    } catch (const ErroBanco& e) {
      MostrarMensagem(apelido() + QStringLiteral(", ") + e.Mensagem, kAtencao, QStringLiteral("ERRO"));
      return false;
    }
    // Reached after the database deletion went through; on an error the method has already
    // returned and the row stays.
    m_lotes.removeAt(l);
  }
  // Keeps the position so the next lot moves under the cursor. Deleting index 2 of three lots
  // leaves two and selects index 1; deleting the last remaining lot gives -1 and selects nothing.
  mostrarLotes(std::min(l, int(m_lotes.size()) - 1));
  return true;
}

void TEstoqueSaida::ValidadeSairClick() {
  if (!PnValidade) return;
  // A pending row is let go.
  if (m_loteNovo) m_lotes.removeLast();
  // Values typed into an existing lot are not saved on leaving, unlike a typed serial in
  // SerieSairClick.
  m_loteNovo = m_loteEditando = false;
  PnValidade->hide();
  DbgVendaDetalhe->setFocus();
}

void TEstoqueSaida::FocarValidade() {
  // The grid doesn't exist until montarSeries has run, so an early call is ignored.
  if (!DbgValidade) return;
  // Keeps the current row, or takes the first when there is none, and goes to the date cell.
  DbgValidade->setCurrentCell(std::max(0, DbgValidade->currentRow()), kColunaValidadeData);
  DbgValidade->setFocus();
}
