/*
 * Keeps an editable grid in step with a list of pump closing rows read from the database. carregar
 * runs a query tail, fills m_linhas and has mostrar paint it, so grid row i stands for
 * m_linhas[i]. Typing goes through celulaMudou, which marks the row in m_editando; GravarClick
 * then reads the cells back with daLinha, hands the row to m_dados and repaints it. The last tail
 * and its bound values stay in m_resto and m_valores, which refresh, cancel, delete and the
 * printed listing run again. While code itself writes cells, m_carregando must be true, or the
 * write is taken for typing.
 */
#include "fuel/telas/encerrante.h"
#include "fuel/telas/movimento_lume.h"

#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/banco.h"
#include "printing/pre_impressao_relatorio.h"
#include "reports/generico01.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"
#include "shared/vizinhos.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;

// Becomes null by itself when the window is destroyed on closing, which is how AbrirEncerrante
// knows it has to create a new one.
QPointer<TEncerrante> Encerrante;

namespace {

// The order is shared by the titles, the field names and the texts in mostrar, and two tests lean
// on it: columns from cFimReal on are right-aligned, those from cInicio on are calculated. A new
// column has to go into all of these at the same place, with kColunasEncerra raised.
enum ColunaEncerra { cBomba, cData, cFuncionario, cFimReal, cInicio, cFim, cTotalReal, cValorReal, cDifLitros, cDifValor };
constexpr int kColunasEncerra = 10;
const char* const kTitulosEncerra[] = {"Bomba [ F3 ]", "Data", "Funcionário [ F3 ]", "Fim (LR)", "Inicio Litros",
                                       "Fim Litros", "Total (LR)", "Total (R$)", "(+/-) Litros", "(+/-) Valor"};
// Indexed by grid column and pasted as text into "order by" when a title is clicked, since a
// column name cannot be a bound value. Each entry must therefore be a field name the query knows.
const char* const kCamposEncerra[] = {"Bomba", "Data", "Funcionario", "FimLitrosReal", "InicioLitros",
                                      "FimLitros", "TotalLitrosReal", "TotalValorReal", "DiferencaLitros",
                                      "DiferencaValor"};
// The sort column lives as long as the program.
QString& ordemEncerra() {
  // A title click changes it and the filter reads it, so a window opened later still filters in
  // the order last clicked. The opening list of FormShow has its own fixed order.
  static QString ordem = QStringLiteral("Data");
  return ordem;
}

// True for columns 4 to 9, the grey ones; 0 to 3 are typed.
bool calculadaEncerra(int coluna) { return coluna >= cInicio; }

// The two amounts in R$ are shown grouped, the litres plain.
QString numeroEncerra(double v, int casas, bool agrupado) {
  return agrupado ? RotinasNumero::TextoAgrupado(v, casas, 15) : RotinasNumero::TextoSimples(v, casas);
}


// The trim comes last, so blanks left at the ends once characters have been taken out go too. A
// cell holding only blanks ends up empty and counts as not filled.
QString capitaisEncerra(const QString& t) { return RotinasTexto::RetirarCaracteresSql(t).toUpper().trimmed(); }

// Takes the keys pressed while a cell editor is open. Those keys go to the editor and not to the
// table, so the window's own eventFilter does not see them.
class TDelegadoEncerra : public QStyledItemDelegate {
public:
  explicit TDelegadoEncerra(TEncerrante* tela) : QStyledItemDelegate(tela), m_tela(tela) {}
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    auto* editor = qobject_cast<QWidget*>(objeto);
    if (editor && evento->type() == QEvent::KeyPress) {
      const int k = static_cast<QKeyEvent*>(evento)->key();
      if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        // The commit must come first: it writes the typed text into the cell and so runs
        // celulaMudou. NoHint keeps the view from moving the cursor itself, which is left to
        // EnterNaGrade.
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        m_tela->EnterNaGrade();
        return true;
      }
      // Alt with a letter is a command, not text for the cell: Alt+S keeps
      // what was typed and saves the row.
      const auto mods = static_cast<QKeyEvent*>(evento)->modifiers();
      if ((mods & Qt::AltModifier) && k >= Qt::Key_A && k <= Qt::Key_Z) {
        // GravarClick reads the cells, not the editor, so the text has to be committed before the
        // save.
        if (k == Qt::Key_S) {
          emit commitData(editor);
          emit closeEditor(editor, QAbstractItemDelegate::NoHint);
          m_tela->GravarClick();
        }
        // Returning true for the other letters as well keeps them out of the cell's text.
        return true;
      }
    }
    return QStyledItemDelegate::eventFilter(objeto, evento);
  }

private:
  // The window is also this delegate's QObject parent and destroys it, since setItemDelegate takes
  // no ownership. Do not delete it from here.
  TEncerrante* m_tela;
};

// NoFocus leaves the keyboard where it was when a button is clicked and keeps the buttons out of
// the Tab order, so the grid's keys go on working.
QToolButton* botaoEncerra(QWidget* pai, const char* nome, const QString& texto) {
  auto* b = new QToolButton(pai);
  b->setObjectName(QString::fromLatin1(nome));
  b->setText(texto);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

// The text is joined to apelido() with nothing between, which is why the messages written in this
// screen start with their own comma or blank.
void erroEncerra(const QString& texto) { MostrarMensagem(apelido() + texto, kAtencao, QStringLiteral("ERRO")); }

}  // namespace

// Builds the window with an empty grid and loads nothing; FormShow reads the rights, runs the
// first query and shows it.
TEncerrante::TEncerrante(QWidget* parent) : QWidget(parent), m_dados(hub().VarnelRede) {
  setObjectName(QStringLiteral("Encerrante"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* raiz = new QVBoxLayout(this);
  auto* barra = new QHBoxLayout;
  BtIns = botaoEncerra(this, "BtIns", QStringLiteral("Ins"));
  BtSalvar = botaoEncerra(this, "BtSalvar", QStringLiteral("Salvar"));
  BtCancelar = botaoEncerra(this, "BtCancelar", QStringLiteral("Cancelar"));
  BtExcluir = botaoEncerra(this, "BtExcluir", QStringLiteral("Excluir"));
  BtRefresh = botaoEncerra(this, "BtRefresh", QStringLiteral("Refresh"));
  // Alt+P previews the listing from the grid, as the other windows' listings.
  BtPreview = botaoEncerra(this, "BtPreview", QStringLiteral("&Preview"));
  BtFiltro = botaoEncerra(this, "BtFiltro", QStringLiteral("Filtro"));
  BtFiltroAtivo = botaoEncerra(this, "BtFiltroAtivo", QStringLiteral("Filtro (ativo)"));
  BtMenuPaf = botaoEncerra(this, "BtMenuPaf", QStringLiteral("PAF"));
  BtSaida = botaoEncerra(this, "BtSaida", QStringLiteral("Esc"));
  for (QToolButton* b : {BtIns, BtSalvar, BtCancelar, BtExcluir, BtRefresh, BtPreview, BtFiltro, BtFiltroAtivo, BtMenuPaf,
                         BtSaida})
    barra->addWidget(b);
  barra->addStretch();
  raiz->addLayout(barra);
  // BtFiltro and BtFiltroAtivo take turns in the same place: both open the panel, and which one
  // shows tells whether a filter is on. FiltroSigaClick and FiltroCancelaClick swap them.
  BtFiltroAtivo->hide();
  BtMenuPaf->setVisible(hub().VersaoEspecial.Text == QLatin1String("PAF"));

  PainelFiltro = new QFrame(this);
  PainelFiltro->setObjectName(QStringLiteral("PainelFiltro"));
  PainelFiltro->setFrameShape(QFrame::Panel);
  auto* f = new QGridLayout(PainelFiltro);
  EdtDataInicial = new QLineEdit(PainelFiltro);
  EdtDataFinal = new QLineEdit(PainelFiltro);
  EdtBomba = new QLineEdit(PainelFiltro);
  EdtFuncionario = new QLineEdit(PainelFiltro);
  EdtDataInicial->setInputMask(QStringLiteral("99/99/9999;_"));
  EdtDataFinal->setInputMask(QStringLiteral("99/99/9999;_"));
  BtFiltroSiga = botaoEncerra(PainelFiltro, "BtFiltroSiga", QStringLiteral("Siga"));
  BtFiltroCancela = botaoEncerra(PainelFiltro, "BtFiltroCancela", QStringLiteral("Cancela"));
  f->addWidget(new QLabel(QStringLiteral("Data Inicial"), PainelFiltro), 0, 0);
  f->addWidget(EdtDataInicial, 0, 1);
  f->addWidget(new QLabel(QStringLiteral("Data Final"), PainelFiltro), 0, 2);
  f->addWidget(EdtDataFinal, 0, 3);
  f->addWidget(new QLabel(QStringLiteral("Bomba"), PainelFiltro), 1, 0);
  f->addWidget(EdtBomba, 1, 1);
  f->addWidget(new QLabel(QStringLiteral("Funcionário"), PainelFiltro), 1, 2);
  f->addWidget(EdtFuncionario, 1, 3);
  f->addWidget(BtFiltroSiga, 2, 2);
  f->addWidget(BtFiltroCancela, 2, 3);
  PainelFiltro->hide();
  raiz->addWidget(PainelFiltro);

  DbgEncerra = new QTableWidget(0, kColunasEncerra, this);
  DbgEncerra->setObjectName(QStringLiteral("DbgEncerra"));
  DbgEncerra->verticalHeader()->hide();
  DbgEncerra->setSelectionMode(QAbstractItemView::SingleSelection);
  DbgEncerra->setItemDelegate(new TDelegadoEncerra(this));
  for (int c = 0; c < kColunasEncerra; ++c)
    DbgEncerra->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::fromUtf8(kTitulosEncerra[c])));
  // Only keys sent to the table itself arrive through this filter, that is, while no cell is being
  // edited.
  DbgEncerra->installEventFilter(this);
  raiz->addWidget(DbgEncerra, 1);
  auto* rodape = new QHBoxLayout;
  EdtAtualizado = new QLineEdit(this);
  EdtQuem = new QLineEdit(this);
  for (QLineEdit* e : {EdtAtualizado, EdtQuem}) {
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
  }
  rodape->addWidget(new QLabel(QStringLiteral("Atualizado"), this));
  rodape->addWidget(EdtAtualizado);
  rodape->addWidget(new QLabel(QStringLiteral("Funcionário"), this));
  rodape->addWidget(EdtQuem);
  raiz->addLayout(rodape);

  connect(BtIns, &QToolButton::clicked, this, [this] { IncluirClick(); });
  connect(BtSalvar, &QToolButton::clicked, this, [this] { GravarClick(); });
  connect(BtCancelar, &QToolButton::clicked, this, [this] { CancelarClick(); });
  connect(BtExcluir, &QToolButton::clicked, this, [this] { ExcluirClick(); });
  connect(BtRefresh, &QToolButton::clicked, this, [this] { RefreshClick(); });
  connect(BtPreview, &QToolButton::clicked, this, [this] { ImprimirClick(); });
  connect(BtFiltro, &QToolButton::clicked, this, [this] { FiltroOnClick(); });
  connect(BtFiltroAtivo, &QToolButton::clicked, this, [this] { FiltroOnClick(); });
  connect(BtFiltroSiga, &QToolButton::clicked, this, [this] { FiltroSigaClick(); });
  connect(BtFiltroCancela, &QToolButton::clicked, this, [this] { FiltroCancelaClick(); });
  connect(BtSaida, &QToolButton::clicked, this, [this] { SaidaClick(); });
  connect(BtMenuPaf, &QToolButton::clicked, this, [] {
    if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TMenuFiscalPAF.Executar"), {QStringLiteral("x")});
  });
  // The context is the one of m_fim and not this. As the last member it is destroyed first, so a
  // cell committed while the base class takes the grid down no longer reaches celulaMudou, which
  // would use m_linhas after its end.
  connect(DbgEncerra, &QTableWidget::cellChanged, m_fim.Contexto(), [this](int l, int c) { celulaMudou(l, c); });
  connect(DbgEncerra, &QTableWidget::currentCellChanged, this, [this] { rolar(); });
  connect(DbgEncerra->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { DbgTitleClick(c); });
  // Centred on the screen, as large as it allows.
  if (const QScreen* tela = QGuiApplication::primaryScreen()) {
    const QRect area = tela->availableGeometry();
    // At most 1000 by 600, less on a small screen. An area of 1366x768 at the origin gives
    // 1000x600 placed at 183,84; one of 800x600 gives 780x540 at 10,30. The resize comes before
    // the move because the centring uses the new size.
    resize(qMin(1000, area.width() - 20), qMin(600, area.height() - 60));
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
}

// Also runs when the window is already open: the rights are read again, the grid goes back to the
// opening query and a row not yet saved is dropped.
void TEncerrante::FormShow() {
  TFormProceda& p = hub();
  // The enabled state is the right itself: IncluirClick, ExcluirClick and ImprimirClick test it
  // again, so the Insert key obeys it as the button does.
  BtIns->setEnabled(p.TemDireito(QStringLiteral("encerranteincluir")));
  BtExcluir->setEnabled(p.TemDireito(QStringLiteral("encerranteexcluir")));
  BtPreview->setEnabled(p.TemDireito(QStringLiteral("encerranteimprimir")));
  // Opened on 10/03, the list starts at 09/03, newest day first and no more than 50 rows. The
  // title shows the same day that is bound to the query.
  const QDate ontem = QDate::currentDate().addDays(-1);
  setWindowTitle(QStringLiteral(" Encerrante de Bomba Data >= ") + ontem.toString(QStringLiteral("dd/MM/yyyy")));
  carregar(QStringLiteral("where data>=:ontem order by data desc limit 0,50"), {{QStringLiteral("ontem"), ontem}});
  show();
  raise();
  activateWindow();
  DbgEncerra->setFocus();
}

// resto is what follows the select: where, order and limit. Refresh and cancel pass m_resto and
// m_valores themselves, so these assignments may be self-assignments, which QString and
// std::vector allow.
void TEncerrante::carregar(const QString& resto, const std::vector<std::pair<QString, QVariant>>& valores) {
  m_resto = resto;
  m_valores = valores;
  try {
    m_linhas = m_dados.Listar(resto, valores);
  } catch (const ErroBanco& e) {
    // After a failed query the grid is left empty, while the tail stays stored, so Refresh tries
    // the same query again.
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    m_linhas.clear();
  }
  m_editando = -1;
  // Each cell set by mostrar fires cellChanged. Without the flag celulaMudou would mark the loaded
  // rows as edited and look up each nozzle.
  m_carregando = true;
  DbgEncerra->setRowCount(static_cast<int>(m_linhas.size()));
  for (int i = 0; i < static_cast<int>(m_linhas.size()); ++i) mostrar(i, m_linhas[i]);
  m_carregando = false;
  if (!m_linhas.empty()) DbgEncerra->setCurrentCell(0, 0);
  // currentCellChanged does not fire when the cursor already stood on the first cell or the list
  // came back empty, so the footer is refreshed by hand.
  rolar();
}

// Puts back the flag it found instead of clearing it: carregar and IncluirClick call it with the
// flag already on, and clearing it here would let the signals through in the middle of carregar's
// loop. GravarClick calls it with the flag off.
void TEncerrante::mostrar(int linha, const TEncerra& e) {
  const bool antes = m_carregando;
  m_carregando = true;
  const TContaEncerrante& k = e.Conta;
  const QString textos[kColunasEncerra] = {
      e.Bomba, e.Data.isValid() ? e.Data.toString(QStringLiteral("dd/MM/yy")) : QString(), e.Funcionario,
      numeroEncerra(e.FimLitrosReal, 2, false), numeroEncerra(k.InicioLitros, 3, false),
      numeroEncerra(k.FimLitros, 3, false), numeroEncerra(k.TotalLitrosReal, 3, false),
      numeroEncerra(k.TotalValorReal, 2, true), numeroEncerra(k.DiferencaLitros, 3, false),
      numeroEncerra(k.DiferencaValor, 2, true)};
  for (int c = 0; c < kColunasEncerra; ++c) {
    // setItem takes over the new item and deletes the one it replaces, so a pointer to a cell's
    // item must not be kept across a call to mostrar.
    auto* item = new QTableWidgetItem(textos[c]);
    if (c >= cFimReal) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (calculadaEncerra(c)) {
      item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      item->setBackground(QColor(Qt::lightGray));
      item->setForeground(QColor(Qt::black));
    }
    DbgEncerra->setItem(linha, c, item);
  }
  m_carregando = antes;
}

// Starts from the stored row so that what has no typed cell, such as Recno, Tanque and Material,
// is kept, then replaces the four typed fields with the cells' text. Typing reaches m_linhas only
// after a save, so the cells are the ones to read here.
TEncerra TEncerrante::daLinha(int linha) const {
  TEncerra e = linha < static_cast<int>(m_linhas.size()) ? m_linhas[linha] : TEncerra();
  auto texto = [&](int c) { return DbgEncerra->item(linha, c) ? DbgEncerra->item(linha, c)->text() : QString(); };
  e.Bomba = capitaisEncerra(texto(cBomba));
  e.Data = DiaDigitadoLume(texto(cData));
  e.Funcionario = capitaisEncerra(texto(cFuncionario));
  e.FimLitrosReal = RotinasNumero::TextoParaValor(texto(cFimReal));
  return e;
}

void TEncerrante::celulaMudou(int linha, int coluna) {
  if (m_carregando || linha < 0) return;
  // Set before the checks, so a row whose nozzle is refused is still in edit and can be corrected,
  // saved or cancelled.
  m_editando = linha;
  QTableWidgetItem* item = DbgEncerra->item(linha, coluna);
  if (!item) return;
  // Writing the cell from here fires cellChanged again; the flag stops this method from calling
  // itself.
  m_carregando = true;
  if (coluna == cBomba || coluna == cFuncionario) item->setText(capitaisEncerra(item->text()));
  m_carregando = false;
  TEncerra& e = m_linhas[linha];
  // An empty nozzle passes here without a message, so the user can clear the cell and type
  // another. The save answers BicoVazio for it.
  if (coluna == cBomba && !item->text().isEmpty()) {
    const TEncerranteDados::Bico b = m_dados.ConferirBico(item->text());
    if (!b.Erro.isEmpty()) {
      erroEncerra(b.Erro);
      m_carregando = true;
      item->setText(QString());
      m_carregando = false;
      DbgEncerra->setCurrentCell(linha, cBomba);
      return;
    }
    // No column shows these two, so they go straight into m_linhas, from where daLinha carries
    // them to the save.
    e.Tanque = b.Tanque;
    e.Material = b.Material;
  }
  // A reading typed before the nozzle is cleared and the cursor sent back to the nozzle. mostrar
  // gives each column an item, so the nozzle's is there to read.
  if (coluna == cFimReal && capitaisEncerra(DbgEncerra->item(linha, cBomba)->text()).isEmpty()) {
    erroEncerra(QStringLiteral(" Bico não pode ficar em Branco !!!"));
    m_carregando = true;
    item->setText(QString());
    m_carregando = false;
    DbgEncerra->setCurrentCell(linha, cBomba);
  }
}

void TEncerrante::IncluirClick() {
  if (!BtIns->isEnabled()) return;
  // The open row is saved first. If the save is refused it is still in edit and the second test
  // stops here, so no new row is added over unsaved typing.
  if (Editando()) GravarClick();
  if (Editando()) return;
  TEncerra novo;
  novo.Data = QDate::currentDate();
  m_linhas.push_back(novo);
  const int linha = static_cast<int>(m_linhas.size()) - 1;
  m_carregando = true;
  DbgEncerra->setRowCount(linha + 1);
  mostrar(linha, novo);
  m_carregando = false;
  // Set by hand because the muted writes above did not pass through celulaMudou. The new row thus
  // counts as edited before a key is pressed, and a save straight away gets as far as the nozzle
  // check.
  m_editando = linha;
  DbgEncerra->setCurrentCell(linha, cBomba);
  DbgEncerra->setFocus();
}

// Works on a copy: m_linhas and m_editando change only at the end, so each early return leaves the
// row in edit with its text in the cells.
void TEncerrante::GravarClick() {
  if (!Editando()) return;
  const int linha = m_editando;
  TEncerra e = daLinha(linha);
  TEncerranteDados::Resultado r;
  try {
    r = m_dados.Gravar(e, apelido(), QDateTime::currentDateTime());
  } catch (const ErroBanco& erro) {
    MostrarMensagem(erro.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return;
  }
  switch (r) {
    case TEncerranteDados::Resultado::BicoVazio:
      erroEncerra(QStringLiteral(", Bomba não pode Ficar em Branco !!!"));
      DbgEncerra->setFocus();
      return;
    case TEncerranteDados::Resultado::Duplicado:
      erroEncerra(QStringLiteral(", já existe um registro com essas carcteristicas (Bomba, Funcionario e Data) não é "
                                 "possível Duplicar !!!"));
      DbgEncerra->setFocus();
      return;
    case TEncerranteDados::Resultado::AbastecimentoDeOutro:
      erroEncerra(m_dados.Detalhe());
      DbgEncerra->setFocus();
      return;
    // These two only warn. They leave by break and not by return, so the row goes on to be stored
    // in m_linhas and leaves edit just as with Gravado.
    case TEncerranteDados::Resultado::SemAbastecimento:
    case TEncerranteDados::Resultado::EncerranteSemAbastecimento:
      erroEncerra(m_dados.Detalhe());
      break;
    case TEncerranteDados::Resultado::Gravado: break;
  }
  // The stored row must be replaced before rolar, which fills the footer from m_linhas and not
  // from the cells.
  m_linhas[linha] = e;
  m_editando = -1;
  mostrar(linha, e);
  rolar();
}

// Undoes by reading the rows again, which also takes away a new row that was never stored. With
// nothing in edit it does not touch the database.
void TEncerrante::CancelarClick() {
  if (Editando()) carregar(m_resto, m_valores);
}

void TEncerrante::ExcluirClick() {
  const int linha = DbgEncerra->currentRow();
  if (!BtExcluir->isEnabled() || linha < 0 || linha >= static_cast<int>(m_linhas.size())) return;
  if (MostrarMensagem(apelido() + QStringLiteral(", Deseja Excluir este Registro ?"), kResponda, QStringLiteral("?")) !=
      QLatin1String("SIM"))
    return;
  try {
    // Only a row with a non-zero Recno reaches the database; for any other, the reload below is
    // enough to take it off the grid.
    if (m_linhas[linha].Recno) m_dados.Excluir(m_linhas[linha].Recno);
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return;
  }
  carregar(m_resto, m_valores);
}

// Unlike CancelarClick it reloads in any case, so typing not yet saved is lost.
void TEncerrante::RefreshClick() { carregar(m_resto, m_valores); }

void TEncerrante::DbgTitleClick(int coluna) {
  if (coluna < 0 || coluna >= kColunasEncerra) return;
  ordemEncerra() = QString::fromLatin1(kCamposEncerra[coluna]);
  // The new tail has no where and no values: a click on column 3 gives "order by FimLitrosReal
  // desc limit 0,50", the 50 highest readings of the whole table.
  carregar(QStringLiteral("order by ") + ordemEncerra() + QStringLiteral(" desc limit 0,50"));
}

void TEncerrante::FiltroOnClick() {
  PainelFiltro->show();
  EdtDataInicial->setFocus();
}

// Builds the conditions and their values side by side; each ":name" in the text needs the value of
// the same name, which carregar and later ImprimirClick bind. A first day and a nozzle give "where
// Data>=:inicio and Bomba=:bomba order by Data"; with all boxes blank only the order is left.
void TEncerrante::FiltroSigaClick() {
  QStringList condicoes;
  std::vector<std::pair<QString, QVariant>> valores;
  const struct {
    QLineEdit* caixa;
    const char* operador;
    const char* nome;
    const char* rotulo;
  } datas[] = {{EdtDataInicial, ">=", "inicio", "a data Inicial"}, {EdtDataFinal, "<=", "fim", "a data Final"}};
  for (const auto& d : datas) {
    // A masked box leaves its unfilled places out of text(), so an empty one gives "//", with no
    // day to read. A day part that reads as 0 means no limit on that side.
    if (RotinasNumero::TextoParaInteiro(d.caixa->text().left(2)) == 0) continue;
    const QDate dia = DiaDigitadoLume(d.caixa->text());
    // A filled but impossible day stops everything before carregar runs: the panel stays open and
    // the grid keeps its rows.
    if (!dia.isValid()) {
      MostrarMensagem(apelido() + QStringLiteral(", Verifique ") + QString::fromUtf8(d.rotulo) +
                          QStringLiteral(" !!!"),
                      kAtencao, QStringLiteral("ERRO"));
      d.caixa->setFocus();
      return;
    }
    condicoes << QStringLiteral("Data") + QString::fromLatin1(d.operador) + QLatin1Char(':') + QString::fromLatin1(d.nome);
    valores.emplace_back(QString::fromLatin1(d.nome), dia);
  }
  if (!EdtBomba->text().trimmed().isEmpty()) {
    condicoes << QStringLiteral("Bomba=:bomba");
    valores.emplace_back(QStringLiteral("bomba"), EdtBomba->text().trimmed());
  }
  if (!EdtFuncionario->text().trimmed().isEmpty()) {
    condicoes << QStringLiteral("Funcionario=:funcionario");
    valores.emplace_back(QStringLiteral("funcionario"), EdtFuncionario->text().trimmed());
  }
  const bool filtrado = !condicoes.isEmpty();
  // The blank after the conditions separates them from "order by". Filtered rows come in ascending
  // order and without a limit, unlike those of a title click.
  carregar((filtrado ? QStringLiteral("where ") + condicoes.join(QStringLiteral(" and ")) + QLatin1Char(' ') : QString()) +
               QStringLiteral("order by ") + ordemEncerra(),
           valores);
  BtFiltroAtivo->setVisible(filtrado);
  BtFiltro->setVisible(!filtrado);
  PainelFiltro->hide();
  DbgEncerra->setFocus();
}

// The boxes keep their text, so opening the panel again offers the last filter.
void TEncerrante::FiltroCancelaClick() {
  carregar(QString());
  BtFiltroAtivo->hide();
  BtFiltro->show();
  PainelFiltro->hide();
  DbgEncerra->setFocus();
}

// Runs the grid's query again instead of printing its cells, so the listing has the same rows and
// order as the last load but not what is typed and unsaved.
void TEncerrante::ImprimirClick() {
  if (!BtPreview->isEnabled()) return;
  TFormProceda& p = hub();
  TGenerico01& g = PrepararListagemLume(9);
  g.TituloPrincipal->setText(QStringLiteral("Encerramento de Bombas"));
  // Widths that hold the largest readings and amounts whole on a portrait
  // page (the attendant's name may be cut).
  g.DefinirColuna(1, QStringLiteral("Bico"), 30, QStringLiteral("bomba"), Qt::AlignHCenter);
  // The nine widths add up to 718 and share one page width, so widening a column means taking room
  // from another.
  g.DefinirColuna(2, QStringLiteral("Data"), 62, QStringLiteral("data"), Qt::AlignHCenter, QStringLiteral("dd/MM/yy"));
  g.DefinirColuna(3, QStringLiteral("Funcionário"), 90, QStringLiteral("funcionario"));
  g.DefinirColuna(4, QStringLiteral("Abertura"), 92, QStringLiteral("iniciolitros"), Qt::AlignRight);
  g.DefinirColuna(5, QStringLiteral("Fechamento"), 92, QStringLiteral("fimlitrosreal"), Qt::AlignRight);
  g.DefinirColuna(6, QStringLiteral("Total (L)"), 88, QStringLiteral("totallitros"), Qt::AlignRight);
  g.DefinirColuna(7, QStringLiteral("Valor(") + p.Moeda.Text + QLatin1Char(')'), 88, QStringLiteral("totalvalor"),
                  Qt::AlignRight);
  g.DefinirColuna(8, QStringLiteral("(+/-) Litros"), 88, QStringLiteral("diferencalitros"), Qt::AlignRight);
  g.DefinirColuna(9, QStringLiteral("(+/-) Valor"), 88, QStringLiteral("diferencavalor"), Qt::AlignRight);
  // Only the sum of column 6 is copied from this one, so the label is printed once, in column 4.
  // The opening and closing readings are not summed.
  TGenerico01::Soma total;
  total.Rotulo = QStringLiteral("Total...:");
  total.ColunaRotulo = 4;
  for (const auto& [coluna, campo, casas] :
       {std::tuple{6, "totallitros", 3}, {7, "totalvalor", 2}, {8, "diferencalitros", 3}, {9, "diferencavalor", 2}}) {
    TGenerico01::Soma s;
    if (coluna == 6) s = total;
    s.Campo = QString::fromLatin1(campo);
    s.ColunaSoma = coluna;
    s.Casas = casas;
    g.Somas.push_back(s);
  }
  TConsulta lista(&p.VarnelRede);
  try {
    lista.SetSQL(QStringLiteral("select * from encerra ") + m_resto);
    // The tail still holds its ":name" marks, so the stored values must be bound again before
    // Open.
    for (const auto& [nome, valor] : m_valores) lista.ParamByName(nome) = valor;
    lista.Open();
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return;
  }
  FocoAposImpressao = DbgEncerra;
  // Not named again, but its lifetime counts: it is destroyed at the end of the method, before
  // lista, on which it was built.
  const TDadosDaLista dados(*g.PrGenerico01, lista);
  // The preview closes the listing's template when it closes, not this window.
  PreImpressaoRelatorio(&g, g.PrGenerico01, QString(), true, QStringLiteral("V"), QString());
}

void TEncerrante::SaidaClick() { close(); }

void TEncerrante::rolar() {
  const int linha = DbgEncerra->currentRow();
  // The current row is -1 in an empty grid, and carregar replaces m_linhas before it resizes the
  // grid, so a signal in between may bring a row beyond the new list.
  const bool ha = linha >= 0 && linha < static_cast<int>(m_linhas.size());
  EdtAtualizado->setText(ha && m_linhas[linha].AtualizadoDataHora.isValid()
                             ? m_linhas[linha].AtualizadoDataHora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))
                             : QString());
  EdtQuem->setText(ha ? m_linhas[linha].AtualizadoQuem : QString());
}

// Also stops on the grey columns. From column 8 it goes to 9; there 9 + 1 is not below 10, so the
// row is saved and the cursor returns to column 0 of the same row, whether or not the save was
// accepted.
void TEncerrante::EnterNaGrade() {
  const int coluna = DbgEncerra->currentColumn();
  if (coluna + 1 < kColunasEncerra) {
    DbgEncerra->setCurrentCell(DbgEncerra->currentRow(), coluna + 1);
    return;
  }
  GravarClick();
  DbgEncerra->setCurrentCell(DbgEncerra->currentRow(), 0);
}

bool TEncerrante::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto != DbgEncerra || evento->type() != QEvent::KeyPress) return QWidget::eventFilter(objeto, evento);
  auto* k = static_cast<QKeyEvent*>(evento);
  const int coluna = DbgEncerra->currentColumn();
  switch (k->key()) {
    case Qt::Key_Insert: IncluirClick(); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: EnterNaGrade(); return true;
    // Closes the window only when no cell is open; inside an editor Escape goes to the delegate,
    // which just drops the typing.
    case Qt::Key_Escape: SaidaClick(); return true;
    case Qt::Key_F3:
      if (coluna == cBomba || coluna == cFuncionario) {
        QString escolhida;
        ArgumentosPesquisaF3 a;
        a.Tabela = coluna == cBomba ? QStringLiteral("bomba") : QStringLiteral("vendedor");
        a.Banco = QStringLiteral("Rede");
        a.Coluna1 = QStringLiteral("Nome");
        a.Titulo = coluna == cBomba ? QStringLiteral("Relação de Bicos") : QStringLiteral("Relação de Funcionários");
        a.ColunaRetorno = QStringLiteral("Nome");
        // The search answers through this pointer; an empty text afterwards means nothing was
        // chosen and the cell is left alone.
        a.Resultado = &escolhida;
        hub().PesquisaF3(a);
        if (!escolhida.isEmpty()) {
          // m_carregando is off here, so this write runs celulaMudou and a picked nozzle gets the
          // same check, tank and material as a typed one.
          DbgEncerra->item(DbgEncerra->currentRow(), coluna)->setText(escolhida);
          EnterNaGrade();
        }
        return true;
      }
      break;
    default:
      // Alt and Ctrl with a letter are commands, never typing: Alt+S saves.
      if (k->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) {
        if (k->key() == Qt::Key_S && (k->modifiers() & Qt::AltModifier)) {
          GravarClick();
          return true;
        }
        break;
      }
      // The grey cells cannot be edited, so typing there would do nothing without a word. Arrows
      // and Tab carry no printable text and pass on to the table.
      if (calculadaEncerra(coluna) && !k->text().isEmpty() && k->text().at(0).isPrint()) {
        erroEncerra(QStringLiteral(" os Campos em Cinza não podem ser Alterados !!!"));
        return true;
      }
  }
  return QWidget::eventFilter(objeto, evento);
}

void AbrirEncerrante() {
  if (!FormProceda) return;
  // A window still open is used again; FormShow then reloads it and brings it to the front.
  if (!Encerrante) Encerrante = new TEncerrante;
  Encerrante->FormShow();
}
