/*
 * Runs the tank register: a grid of tanks, a level gauge for the selected one, and two tabs with
 * its daily closings and history. Editartanque opens it, carregar fills m_tanques and the grid in
 * the same order, and Rolar refreshes gauge and tab for the current row. m_estado moves from
 * Navegacao to Edicao at the first changed cell, or to Insercao for a new row, and each reload
 * returns it to Navegacao. m_carregando silences the grid's signals while code writes the cells. A
 * grid row past the end of m_tanques is therefore a new tank not yet saved.
 */
#include "fuel/telas/tabelas_lume.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "fuel/regras/tanque_regras.h"
#include "platform/aplicacao.h"
#include "printing/pre_impressao_relatorio.h"
#include "reports/generico01.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

using AtalhosHub::apelido;
using AtalhosHub::hub;

QPointer<TTabelasLume> TabelasLume;

namespace {

// The order is the column order of the grid. The titles below, the texts in mostrarLinha and
// celulaMudou, and the indexes in tanqueDaLinha all repeat it, so a new column must enter all of
// them at the same place. The names also serve as sort keys.
const char* const kCamposTanques[] = {"nome", "material", "capacidade", "ocupacao", "minimo", "empresa", "codigo"};
const char* const kTitulosTanques[] = {"Nome do Tanque", "Material Armazenado", "Capacidade (LT)", "Nível (LT)",
                                       "Mínimo Alerta", "Empresa [ F3 ]", "Código"};
constexpr int kColunasTanques = 7;
// Index of "empresa" in the arrays above; it has to move with them.
constexpr int kColunaEmpresaTanque = 5;

QString numeroTanques(double v) { return RotinasNumero::TextoAgrupado(v, 2, 15); }

// Enter in a cell being typed: the value kept and the next cell, or on the
// last column the row saved (the screen's own Enter).
class TDelegadoTanques : public QStyledItemDelegate {
public:
  TDelegadoTanques(TTabelasLume* tela) : QStyledItemDelegate(tela), m_tela(tela) {}
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    auto* editor = qobject_cast<QWidget*>(objeto);
    if (editor && evento->type() == QEvent::KeyPress) {
      const int k = static_cast<QKeyEvent*>(evento)->key();
      if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        // The order is essential: the text must reach the cell before the editor closes and before
        // EnterNaGrade runs, because on the last column that call saves the row by reading the
        // cells. Returning true stops the standard delegate from handling the same Enter again.
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        m_tela->EnterNaGrade();
        return true;
      }
    }
    return QStyledItemDelegate::eventFilter(objeto, evento);
  }

private:
  TTabelasLume* m_tela;
};

// What a window manager adds above and below a window (title and borders).
constexpr int kMolduraTanques = 40;

QToolButton* botaoTanques(QWidget* pai, const char* nome, const QString& texto) {
  auto* b = new QToolButton(pai);
  b->setObjectName(QString::fromLatin1(nome));
  b->setText(texto);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

QTableWidget* gradeTanques(QWidget* pai, const char* nome) {
  auto* g = new QTableWidget(pai);
  g->setObjectName(QString::fromLatin1(nome));
  // The grids scroll: the window's height is what the screen leaves it.
  g->setMinimumHeight(60);
  g->verticalHeader()->hide();
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  return g;
}

}  // namespace

TTabelasLume::TTabelasLume(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_dados(hub().VarnelRede, hub().VarnelLocal) {
  setObjectName(QStringLiteral("TTabelasLume"));
  // Closing destroys the window, which turns the global pointer null. Nothing may use the window
  // through an old pointer after that.
  setAttribute(Qt::WA_DeleteOnClose);
  TabelasLume = this;
  auto* raiz = new QVBoxLayout(this);
  auto* barra = new QHBoxLayout;
  BtSalvar = botaoTanques(this, "BtSalvar", QStringLiteral("&Salvar"));
  BtCancelar = botaoTanques(this, "BtCancelar", QStringLiteral("&Cancelar"));
  BtRefresh = botaoTanques(this, "BtRefresh", QStringLiteral("&Refresh"));
  BtExcluir = botaoTanques(this, "BtExcluir", QStringLiteral("&Excluir"));
  BtIns = botaoTanques(this, "BtIns", QStringLiteral("&Ins"));
  BtAlterar = botaoTanques(this, "BtAlterar", QStringLiteral("&Alterar"));
  BtPreview = botaoTanques(this, "BtPreview", QStringLiteral("&Preview"));
  BtPaf = botaoTanques(this, "BtPaf", QStringLiteral("PAF"));
  BtSaida = botaoTanques(this, "BtSaida", QStringLiteral("Esc"));
  for (QToolButton* b : {BtSalvar, BtCancelar, BtRefresh, BtExcluir, BtIns, BtAlterar, BtPreview, BtPaf, BtSaida})
    barra->addWidget(b);
  barra->addStretch(1);
  raiz->addLayout(barra);
  auto* meio = new QHBoxLayout;
  DbgTabela = gradeTanques(this, "DbgTabela");
  DbgTabela->setColumnCount(kColunasTanques);
  QStringList titulos;
  for (const char* t : kTitulosTanques) titulos << QString::fromUtf8(t);
  DbgTabela->setHorizontalHeaderLabels(titulos);
  DbgTabela->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                             QAbstractItemView::EditKeyPressed);
  // This delegate handles Enter only while a cell is being typed in, when the editor has the
  // keyboard. With no editor open, Enter reaches the window's own eventFilter.
  DbgTabela->setItemDelegate(new TDelegadoTanques(this));
  meio->addWidget(DbgTabela, 1);
  Medidor = new QProgressBar(this);
  Medidor->setObjectName(QStringLiteral("Medidor"));
  Medidor->setOrientation(Qt::Vertical);
  Medidor->setFixedWidth(80);
  Medidor->setTextVisible(true);
  meio->addWidget(Medidor);
  raiz->addLayout(meio, 3);
  Paginas = new QTabWidget(this);
  Paginas->setObjectName(QStringLiteral("Paginas"));
  auto* fechamento = new QWidget(Paginas);
  auto* lf = new QVBoxLayout(fechamento);
  auto* bf = new QHBoxLayout;
  BtInsFechamento = botaoTanques(fechamento, "BtInsFechamento", QStringLiteral("Ins"));
  BtExcluirFechamento = botaoTanques(fechamento, "BtExcluirFechamento", QStringLiteral("Excluir"));
  BtSalvarFechamento = botaoTanques(fechamento, "BtSalvarFechamento", QStringLiteral("Salvar"));
  for (QToolButton* b : {BtInsFechamento, BtExcluirFechamento, BtSalvarFechamento}) bf->addWidget(b);
  bf->addStretch(1);
  lf->addLayout(bf);
  DbgFechamento = gradeTanques(fechamento, "DbgFechamento");
  DbgFechamento->setColumnCount(2);
  DbgFechamento->setHorizontalHeaderLabels({QStringLiteral("Data"), QStringLiteral("Total Litros")});
  lf->addWidget(DbgFechamento);
  Paginas->addTab(fechamento, QStringLiteral("Registro de Fechamento diário"));
  DbgHistorico = gradeTanques(Paginas, "DbgHistorico");
  DbgHistorico->setEditTriggers(QAbstractItemView::NoEditTriggers);
  DbgHistorico->setColumnCount(5);
  DbgHistorico->setHorizontalHeaderLabels({QStringLiteral("Data"), QStringLiteral("Entrada"), QStringLiteral("Saída"),
                                           QStringLiteral("Saldo"), QStringLiteral("Saldo Físico Encerrante")});
  Paginas->addTab(DbgHistorico, QStringLiteral("Histórico de Fechamento"));
  raiz->addWidget(Paginas, 2);
  BarraStatus = new QLabel(this);
  BarraStatus->setObjectName(QStringLiteral("BarraStatus"));
  raiz->addWidget(BarraStatus);

  connect(BtSalvar, &QToolButton::clicked, this, [this] { GravarClick(); });
  connect(BtCancelar, &QToolButton::clicked, this, [this] { CancelarClick(); });
  connect(BtRefresh, &QToolButton::clicked, this, [this] { RefreshClick(); });
  connect(BtExcluir, &QToolButton::clicked, this, [this] { ExcluirClick(); });
  connect(BtIns, &QToolButton::clicked, this, [this] { IncluirClick(); });
  connect(BtAlterar, &QToolButton::clicked, this, [this] { iniciarEdicao(DbgTabela->currentRow()); });
  connect(BtPreview, &QToolButton::clicked, this, [this] { ImprimirClick(); });
  connect(BtSaida, &QToolButton::clicked, this, [this] { Saida(); });
  connect(BtPaf, &QToolButton::clicked, this, [] {
    if (Vizinhos().ChamarModulo) Vizinhos().ChamarModulo(QStringLiteral("TMenuFiscalPAF.Executar"), {QStringLiteral("x")});
  });
  connect(BtInsFechamento, &QToolButton::clicked, this, [this] { IncluirFechamentoClick(); });
  connect(BtExcluirFechamento, &QToolButton::clicked, this, [this] { ExcluirFechamentoClick(); });
  connect(BtSalvarFechamento, &QToolButton::clicked, this, [this] { SalvarFechamentoClick(); });
  // Each cell change passes here, those made by code included, which is why code that writes cells
  // raises m_carregando first.
  connect(DbgTabela, &QTableWidget::cellChanged, m_fim.Contexto(), [this](int l, int c) { celulaMudou(l, c); });
  // Moving sideways in the same row changes neither gauge nor tabs, so it is ignored. During a
  // load the signal is ignored as well, because carregar calls Rolar itself at the end.
  connect(DbgTabela, &QTableWidget::currentCellChanged, this, [this](int l, int, int anterior, int) {
    if (l != anterior && !m_carregando) Rolar();
  });
  connect(DbgTabela->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int c) { DbgTabelaTitleClick(c); });
  // Only the visible tab is read from the database, so switching tabs has to trigger a read.
  connect(Paginas, &QTabWidget::currentChanged, this, [this](int) { Rolar(); });
  for (QWidget* w : std::initializer_list<QWidget*>{DbgTabela, DbgFechamento, DbgHistorico}) w->installEventFilter(this);
}

// Brings the window to a neutral state, both before it is opened and when it closes. With
// m_tanques empty, the range tests in the handlers turn away any row the grid may still show.
void TTabelasLume::Geral() {
  Paginas->hide();
  Medidor->hide();
  BtIns->setEnabled(false);
  BtExcluir->setEnabled(false);
  BtPreview->setEnabled(false);
  m_tanques.clear();
  m_estado = Estado::Navegacao;
  esquecerNomes();
}

// The enabled state of these buttons is also the record of the user's rights: the handlers test
// isEnabled because they can be reached by keyboard too. It must run after Geral, which disables
// some of them.
void TTabelasLume::aplicarDireitos() {
  TFormProceda& p = hub();
  BtExcluir->setEnabled(p.TemDireito(QStringLiteral("TanqueExcluir")));
  BtIns->setEnabled(p.TemDireito(QStringLiteral("TanqueIncluir")));
  BtPreview->setEnabled(p.TemDireito(QStringLiteral("TanqueImprimir")));
  BtAlterar->setEnabled(p.TemDireito(QStringLiteral("TanqueAlterar")));
  BtExcluirFechamento->setEnabled(p.TemDireito(QStringLiteral("TanqueExcluirFechamento")));
  BtInsFechamento->setEnabled(p.TemDireito(QStringLiteral("TanqueIncluirFechamento")));
}

// The company column is hidden or shown before DefineTabela, which adds up only visible columns
// for the window width. Rights are restored at the same stage, since Geral has just switched
// buttons off.
void TTabelasLume::Editartanque() {
  Geral();
  Paginas->show();
  Medidor->show();
  Medidor->setFixedWidth(80);
  m_multiEmpresa = hub().MultiEmpresa.Text == QLatin1String("S");
  DbgTabela->setColumnHidden(kColunaEmpresaTanque, !m_multiEmpresa);
  BtPaf->setVisible(hub().VersaoEspecial.Text == QLatin1String("PAF"));
  aplicarDireitos();
  DefineTabela(QStringLiteral("Tanque de Armazenamento"));
}

void TTabelasLume::DefineTabela(const QString& titulo) {
  carregar();
  setWindowTitle(LegendaTanques(titulo, int(m_tanques.size())));
  DestacarTituloGrade(DbgTabela, 0x000000, 0x00FFFF, -1);
  DbgTabela->resizeColumnsToContents();
  // Each visible column counts for at least 90 pixels. With the gauge at 80 and the company column
  // hidden, six narrow columns give 130 + 540 = 670, and the window asks for 730 unless the screen
  // is narrower.
  int largura = Medidor->width() + 50;
  for (int c = 0; c < kColunasTanques; ++c)
    if (!DbgTabela->isColumnHidden(c)) largura += std::max(DbgTabela->columnWidth(c), 90);
  // A plain 1024 by 768 area stands in when Qt reports no primary screen.
  const QRect tela = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                      : QRect(0, 0, 1024, 768);
  const int topo = int(RotinasNumero::TextoParaInteiro(hub().Altura.Text));
  const int w = std::min(largura + 60, tela.width() - 10);
  // Below the menu with room for the window's own frame and title: the
  // whole window stays on a 768-pixel screen.
  const int h = std::max(std::min(int(tela.height() * 0.6) + 160, tela.height() - topo - kMolduraTanques),
                         minimumSizeHint().height());
  resize(w, h);
  status(QString());
  show();
  // Centred below the menu, placed once shown (the layout has set the
  // window's least height by then); a window taller than that room goes up
  // over the menu rather than past the screen's bottom.
  const int altura = height();
  // Following the same figures, a window 620 high leaves 8 pixels over, so it starts at 100 + 4 =
  // 104. The next step limits this to 108, the lowest start that still fits, and keeps the top
  // from going above the screen.
  const int y = tela.y() + topo + std::max(0, (tela.height() - topo - kMolduraTanques - altura) / 2);
  move(tela.x() + (tela.width() - width()) / 2,
       std::max(tela.y(), std::min(y, tela.y() + tela.height() - kMolduraTanques - altura)));
  raise();
  DbgTabela->setFocus();
}

// Reads the list again in the current order and selects the row whose record number is given; if
// none matches, the first row is taken. Any edit or new row in progress is discarded. On a
// database error the reason is logged and the grid is left empty.
void TTabelasLume::carregar(qint64 recno) {
  m_carregando = true;
  try {
    m_tanques = m_dados.Tanques(m_ordem);
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
    m_tanques.clear();
  }
  DbgTabela->setRowCount(int(m_tanques.size()));
  int atual = 0;
  for (int i = 0; i < int(m_tanques.size()); ++i) {
    mostrarLinha(i, m_tanques[size_t(i)]);
    if (m_tanques[size_t(i)].Recno == recno) atual = i;
  }
  // State and flag are put back before a row is selected, so that the signals from the selection
  // meet a screen ready for use.
  m_estado = Estado::Navegacao;
  m_carregando = false;
  setWindowTitle(LegendaTanques(QStringLiteral("Tanque de Armazenamento"), int(m_tanques.size())));
  if (!m_tanques.empty()) DbgTabela->setCurrentCell(atual, 0);
  // Called outright because selecting a row that was already current raises no signal, and the
  // gauge would go on showing the old figures.
  Rolar();
}

void TTabelasLume::mostrarLinha(int linha, const TTanque& t) {
  const QString textos[] = {t.Nome,           t.Material,          numeroTanques(t.Capacidade), numeroTanques(t.Ocupacao),
                            numeroTanques(t.Minimo), t.Empresa, t.Codigo};
  // The former flag is kept and put back instead of being set to false: carregar calls this in a
  // loop with the flag already raised, and lowering it after the first row would let the rest
  // count as user edits.
  const bool carregando = m_carregando;
  m_carregando = true;
  for (int c = 0; c < kColunasTanques; ++c) {
    auto* item = new QTableWidgetItem(textos[c]);
    if (c >= 2 && c <= 4) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DbgTabela->setItem(linha, c, item);
  }
  m_carregando = carregando;
}

// Builds the record to be saved from the grid's text. It starts from a copy of the loaded tank, so
// values without a column, such as the record number, survive. A new row has no loaded tank and
// starts from a blank record. Missing cells read as empty text.
TTanque TTabelasLume::tanqueDaLinha(int linha) const {
  TTanque t;
  if (linha >= 0 && linha < int(m_tanques.size())) t = m_tanques[size_t(linha)];
  const auto texto = [this, linha](int c) {
    const QTableWidgetItem* i = DbgTabela->item(linha, c);
    return i ? i->text().trimmed() : QString();
  };
  t.Nome = RotinasTexto::TextoMaiusculo(texto(0));
  t.Material = RotinasTexto::TextoMaiusculo(texto(1));
  t.Capacidade = RotinasNumero::TextoParaValor(texto(2));
  t.Ocupacao = RotinasNumero::TextoParaValor(texto(3));
  t.Minimo = RotinasNumero::TextoParaValor(texto(4));
  t.Empresa = texto(5);
  t.Codigo = texto(6);
  return t;
}

// The comparison is case sensitive against the lower case names. A name not found falls back to
// the first column, so the caller always has a valid cell to select.
int TTabelasLume::colunaDe(const QString& campo) const {
  for (int c = 0; c < kColunasTanques; ++c)
    if (campo == QLatin1String(kCamposTanques[c])) return c;
  return 0;
}

void TTabelasLume::status(const QString& texto) { BarraStatus->setText(texto); }
QString TTabelasLume::Status() const { return BarraStatus->text(); }

void TTabelasLume::esquecerNomes() {
  m_nomeAntigo.clear();
  m_nomeNovo.clear();
}

// Asks to change a row and answers whether that is allowed. If an edit or insertion is already
// running the answer is true at once, so only the first changed cell goes through the checks. The
// right to change is read from BtAlterar.
bool TTabelasLume::iniciarEdicao(int linha) {
  if (m_estado != Estado::Navegacao) return true;
  if (linha < 0 || linha >= int(m_tanques.size())) return false;
  if (!BtAlterar->isEnabled()) {
    MostrarMensagem(apelido() + QStringLiteral(", você não tem direito a Alterar este Arquivo Tecle (Enter) !!!"),
                    kAtencao, QStringLiteral("ERRO"));
    return false;
  }
  m_estado = Estado::Edicao;
  status(QStringLiteral("Alteração"));
  // Taken from the loaded list and not from the cell, which may already hold the new text.
  // GravarClick passes it on when storing.
  m_nomeAntigo = m_tanques[size_t(linha)].Nome;
  return true;
}

// Reacts to a cell changed by the user. It enters edit mode, or restores the cell if that is
// refused. Only the name is checked here; the other columns wait for Conferir at saving.
void TTabelasLume::celulaMudou(int linha, int coluna) {
  if (m_carregando) return;
  // Puts back only the cell concerned, from the loaded tank, or empties it on a new row. The flag
  // is raised so that this write is not taken for another edit.
  const auto desfazer = [this, linha, coluna] {
    const TTanque original = linha < int(m_tanques.size()) ? m_tanques[size_t(linha)] : TTanque{};
    m_carregando = true;
    const QString textos[] = {original.Nome, original.Material, numeroTanques(original.Capacidade),
                              numeroTanques(original.Ocupacao), numeroTanques(original.Minimo), original.Empresa,
                              original.Codigo};
    if (QTableWidgetItem* i = DbgTabela->item(linha, coluna)) i->setText(m_estado == Estado::Insercao ? QString() : textos[coluna]);
    m_carregando = false;
  };
  if (m_estado == Estado::Navegacao && !iniciarEdicao(linha)) {
    desfazer();
    return;
  }
  if (coluna == 0) {
    // The name in capitals; another tank's name refused.
    const QString nome = RotinasTexto::TextoMaiusculo(DbgTabela->item(linha, 0)->text());
    // The tank's own record number is passed so that keeping its name is not taken for a clash
    // with itself. A new row has none and passes 0.
    const qint64 recno = m_estado == Estado::Insercao || linha >= int(m_tanques.size()) ? 0 : m_tanques[size_t(linha)].Recno;
    // If the lookup fails, the error is logged and the name is accepted for now.
    try {
      if (!nome.isEmpty() && m_dados.NomeExiste(nome, recno)) {
        MostrarMensagem(apelido() + QStringLiteral(", Já existe um tanque com esse nome verifique !!!"), kAtencao,
                        QStringLiteral("ERRO"));
        desfazer();
        return;
      }
    } catch (const ErroBanco& e) {
      hub().RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
    }
    m_nomeNovo = nome;
    // Writing the capitals back raises cellChanged again; without the flag this method would call
    // itself.
    m_carregando = true;
    DbgTabela->item(linha, 0)->setText(nome);
    m_carregando = false;
  }
}

void TTabelasLume::selecionarColuna(const QString& coluna) {
  DbgTabela->setCurrentCell(DbgTabela->currentRow(), colunaDe(coluna));
  DbgTabela->setFocus();
}

// Saves the row being edited or inserted and does nothing in Navegacao. After a refusal or a
// database error the state is left as it was, so the user can correct the row and try again.
void TTabelasLume::GravarClick() {
  if (m_estado == Estado::Navegacao) return;
  const int linha = DbgTabela->currentRow();
  const TTanque t = tanqueDaLinha(linha);
  try {
    if (const auto recusa = m_dados.Conferir(t, m_multiEmpresa)) {
      MostrarMensagem(recusa->Texto, kAtencao, QStringLiteral("ERRO"));
      selecionarColuna(recusa->Coluna);
      return;
    }
    // An empty old name marks an insertion; for an edit it is the name held before the first
    // change.
    const QString antigo = m_estado == Estado::Edicao ? m_nomeAntigo : QString();
    // Notices given while saving are shown through the hub's form, which is tested on each call.
    // The catch below clears the last one if the save fails.
    const qint64 recno = m_dados.Gravar(t, antigo, [](const QString& aviso) {
      if (FormProceda) FormProceda->Aviso(aviso);
    });
    esquecerNomes();
    // The saved tank is found again by record number because a new name may have moved it in the
    // sort order.
    carregar(recno);
    // Must follow carregar, since the Rolar it ends with clears the status text.
    status(QStringLiteral("Gravado"));
  } catch (const ErroBanco& e) {
    if (FormProceda) FormProceda->Aviso(QString());
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível gravar o tanque, nada foi alterado: ") + e.Mensagem,
                    kAtencao, QStringLiteral("ERRO"));
  }
}

void TTabelasLume::CancelarClick() {
  status(QString());
  esquecerNomes();
  // A new row lies past the loaded tanks and yields 0, so the first row is selected: with three
  // tanks loaded, the new one has index 3. The reload also cuts the grid back to the loaded count,
  // which removes that row.
  const qint64 recno = DbgTabela->currentRow() >= 0 && DbgTabela->currentRow() < int(m_tanques.size())
                           ? m_tanques[size_t(DbgTabela->currentRow())].Recno
                           : 0;
  carregar(recno);
}

void TTabelasLume::RefreshClick() { CancelarClick(); }

void TTabelasLume::ExcluirClick() {
  const int linha = DbgTabela->currentRow();
  // A new row not yet saved is beyond m_tanques and is ignored here; it is discarded by
  // cancelling.
  if (!BtExcluir->isEnabled() || linha < 0 || linha >= int(m_tanques.size())) return;
  if (MostrarMensagem(apelido() + QStringLiteral(", Deseja Excluir este Registro ?"), kResponda, QStringLiteral("?")) !=
      QLatin1String("SIM"))
    return;
  try {
    m_dados.Excluir(m_tanques[size_t(linha)].Recno);
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível excluir o tanque: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
  }
  carregar();
}

void TTabelasLume::IncluirClick() {
  // The Insert key comes here too, so the button's state is tested and not just relied upon. A
  // second insertion is not begun while a row is still pending.
  if (!BtIns->isVisible() || !BtIns->isEnabled()) return;
  if (m_estado != Estado::Navegacao) return;
  m_carregando = true;
  const int linha = DbgTabela->rowCount();
  DbgTabela->insertRow(linha);
  // Each cell gets an item at once because other methods use the item of a cell without testing it
  // for null.
  for (int c = 0; c < kColunasTanques; ++c) DbgTabela->setItem(linha, c, new QTableWidgetItem);
  m_carregando = false;
  // Selecting the row triggers Rolar, which empties the gauge and clears the status. The state and
  // the status text are therefore set after it.
  DbgTabela->setCurrentCell(linha, 0);
  m_estado = Estado::Insercao;
  status(QStringLiteral("Inclusão"));
  esquecerNomes();
  DbgTabela->setFocus();
}

// Moves to the next visible column, or saves after the last. With the company hidden, Enter on
// column 4 skips 5 and lands on 6; Enter on 6 finds no further column and saves.
void TTabelasLume::EnterNaGrade() {
  const int coluna = DbgTabela->currentColumn();
  int proxima = coluna + 1;
  while (proxima < kColunasTanques && DbgTabela->isColumnHidden(proxima)) ++proxima;
  if (proxima < kColunasTanques) {
    DbgTabela->setCurrentCell(DbgTabela->currentRow(), proxima);
    return;
  }
  GravarClick();
  DbgTabela->setCurrentCell(DbgTabela->currentRow(), 0);
}

void TTabelasLume::Saida() { close(); }

// Closing is not refused: an edit in progress is dropped, and Geral empties the list before the
// window is destroyed.
void TTabelasLume::closeEvent(QCloseEvent* evento) {
  Geral();
  evento->accept();
}

// Refreshes what depends on the selected tank: gauge, status and the visible tab. A row with no
// loaded tank gives an empty gauge and a blank name for the queries. Database errors are only
// logged, so moving through the grid brings up no message.
void TTabelasLume::Rolar() {
  status(QString());
  const int linha = DbgTabela->currentRow();
  const bool existe = linha >= 0 && linha < int(m_tanques.size());
  const MedidorTanque m = existe ? MedidorDoTanque(m_tanques[size_t(linha)].Capacidade, m_tanques[size_t(linha)].Ocupacao)
                                 : MedidorTanque{};
  // The maximum is held at 1 or more because QProgressBar treats a range of 0 to 0 as a busy
  // indicator rather than an empty gauge.
  Medidor->setRange(0, std::max(1, m.Maximo));
  Medidor->setValue(m.Posicao);
  const QString tanque = existe ? m_tanques[size_t(linha)].Nome : QString();
  try {
    if (Paginas->currentIndex() == 0) {
      carregarFechamentos();
    } else {
      const auto historico = m_dados.Historico(tanque);
      DbgHistorico->setRowCount(int(historico.size()));
      for (int i = 0; i < int(historico.size()); ++i) {
        const TMovimentoTanque& h = historico[size_t(i)];
        const QString textos[] = {h.Data.toString(QStringLiteral("dd/MM/yyyy")), numeroTanques(h.Entrada),
                                  numeroTanques(h.Saida), numeroTanques(h.Saldo), numeroTanques(h.SaldoFisico)};
        for (int c = 0; c < 5; ++c) DbgHistorico->setItem(i, c, new QTableWidgetItem(textos[c]));
      }
      DestacarTituloGrade(DbgHistorico, 0x000000, 0x00FFFF, -1);
    }
  } catch (const ErroBanco& e) {
    hub().RegistraLog(QStringLiteral("localizar free"), e.Mensagem);
  }
}

// Closings are tied to a tank by its name. After this call, grid rows and m_fechamentos share
// their indexes, and the save and delete handlers depend on that.
void TTabelasLume::carregarFechamentos() {
  const int linha = DbgTabela->currentRow();
  const QString tanque = linha >= 0 && linha < int(m_tanques.size()) ? m_tanques[size_t(linha)].Nome : QString();
  m_fechamentos = m_dados.Fechamentos(tanque);
  DbgFechamento->setRowCount(int(m_fechamentos.size()));
  for (int i = 0; i < int(m_fechamentos.size()); ++i) {
    DbgFechamento->setItem(i, 0, new QTableWidgetItem(m_fechamentos[size_t(i)].Data.toString(QStringLiteral("dd/MM/yyyy"))));
    DbgFechamento->setItem(i, 1, new QTableWidgetItem(numeroTanques(m_fechamentos[size_t(i)].TotalLitrosInformado)));
  }
  DestacarTituloGrade(DbgFechamento, 0x000000, 0x00FFFF, -1);
}

// Adds a closing row that exists only in the grid until SalvarFechamentoClick stores it. A pending
// tank is saved first, since the closing will refer to it by name.
void TTabelasLume::IncluirFechamentoClick() {
  if (!BtInsFechamento->isEnabled()) return;
  if (m_estado != Estado::Navegacao) GravarClick();
  if (m_tanques.empty()) {
    MostrarMensagem(apelido() + QStringLiteral(", é necessário Cadastrar o Tanque Primeiro !!!"), kAtencao,
                    QStringLiteral("ERRO"));
    DbgTabela->setFocus();
    return;
  }
  // The tab is changed before the row is added: the change runs Rolar, which reloads the list and
  // would wipe out a row already inserted.
  Paginas->setCurrentIndex(0);
  const int linha = DbgFechamento->rowCount();
  DbgFechamento->insertRow(linha);
  // The date shown by the main form is preferred, with the computer's date as the fallback when
  // that text does not parse. The cursor then goes to the litres, the value left to type.
  QDate hoje = QDate::fromString(hub().DataDisplay.Text, QStringLiteral("dd/MM/yyyy"));
  if (!hoje.isValid()) hoje = QDate::currentDate();
  DbgFechamento->setItem(linha, 0, new QTableWidgetItem(hoje.toString(QStringLiteral("dd/MM/yyyy"))));
  DbgFechamento->setItem(linha, 1, new QTableWidgetItem(QStringLiteral("0,00")));
  DbgFechamento->setCurrentCell(linha, 1);
  DbgFechamento->setFocus();
}

void TTabelasLume::SalvarFechamentoClick() {
  const int linha = DbgFechamento->currentRow();
  const int tanque = DbgTabela->currentRow();
  if (linha < 0 || tanque < 0 || tanque >= int(m_tanques.size())) return;
  TFechamentoTanque f;
  // A loaded closing is copied first so its record number is kept; a row past the loaded ones
  // starts blank as a new closing.
  if (linha < int(m_fechamentos.size())) f = m_fechamentos[size_t(linha)];
  f.Tanque = m_tanques[size_t(tanque)].Nome;
  // Only a real day in this exact layout is accepted. A text such as 30/02 with any year gives an
  // invalid date and is refused below, and so does an empty cell.
  f.Data = QDate::fromString(DbgFechamento->item(linha, 0) ? DbgFechamento->item(linha, 0)->text().trimmed() : QString(),
                             QStringLiteral("dd/MM/yyyy"));
  f.TotalLitrosInformado =
      RotinasNumero::TextoParaValor(DbgFechamento->item(linha, 1) ? DbgFechamento->item(linha, 1)->text() : QString());
  if (!f.Data.isValid()) {
    MostrarMensagem(apelido() + QStringLiteral(", data incorreta !!!"), kAtencao, QStringLiteral("ERRO"));
    DbgFechamento->setFocus();
    return;
  }
  try {
    m_dados.GravarFechamento(f);
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível gravar o fechamento: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
  }
  carregarFechamentos();
}

void TTabelasLume::ExcluirFechamentoClick() {
  const int linha = DbgFechamento->currentRow();
  // Only loaded closings can be deleted, since the record number comes from m_fechamentos; a row
  // just added and not saved is ignored.
  if (!BtExcluirFechamento->isEnabled() || linha < 0 || linha >= int(m_fechamentos.size())) return;
  if (MostrarMensagem(apelido() + QStringLiteral(", Deseja Excluir este Registro ?"), kResponda, QStringLiteral("?")) !=
      QLatin1String("SIM"))
    return;
  try {
    m_dados.ExcluirFechamento(m_fechamentos[size_t(linha)].Recno);
  } catch (const ErroBanco& e) {
    MostrarMensagem(apelido() + QStringLiteral(", não foi possível excluir o fechamento: ") + e.Mensagem, kAtencao,
                    QStringLiteral("ERRO"));
  }
  carregarFechamentos();
}

void TTabelasLume::DbgTabelaTitleClick(int coluna) {
  // Sorting reloads the grid and would throw away a pending edit, so titles respond only in
  // Navegacao.
  if (coluna < 0 || coluna >= kColunasTanques || m_estado != Estado::Navegacao) return;
  // The sort key comes from the fixed list of column names. ImprimirClick joins it into its SQL,
  // so it must not be filled from typed text.
  m_ordem = QString::fromLatin1(kCamposTanques[coluna]);
  carregar();
  // Done after the load so that the clicked title stands out as the current order.
  DestacarTituloGrade(DbgTabela, 0x000000, 0x00FFFF, coluna);
}

void TTabelasLume::ImprimirClick() {
  if (!BtPreview->isEnabled()) return;
  TFormProceda& p = hub();
  TGenerico01& g = CriarGenerico01();
  // The template is emptied before use so that nothing from an earlier listing carries over into
  // this one.
  g.Limpar();
  g.Imagem->setPixmap(p.LogoEmpresa);
  g.TituloPrincipal->setText(QStringLiteral("Tabela de Tanque"));
  g.TituloSecundario->setText(p.NomeEmpresa.Text);
  g.TituloTerciario->clear();
  g.DefinirColuna(1, QStringLiteral("Nome do Tanque"), 150, QStringLiteral("Nome"));
  g.DefinirColuna(2, QStringLiteral("Matérial"), 200, QStringLiteral("Material"));
  g.DefinirColuna(3, QStringLiteral("Capacidade"), 100, QStringLiteral("Capacidade"), Qt::AlignRight);
  g.DefinirColuna(4, QStringLiteral("Ocupação"), 100, QStringLiteral("Ocupacao"), Qt::AlignRight);
  g.DefinirColuna(5, QStringLiteral("Mínimo"), 90, QStringLiteral("minimo"), Qt::AlignRight);
  TConsulta lista(&p.VarnelRede);
  try {
    // Uses the grid's current sort key, so the paper follows the order on the screen. The rows are
    // read again, so only saved values are printed.
    lista.SetSQL(QStringLiteral("select * from tanque order by ") + m_ordem);
    lista.Open();
  } catch (const ErroBanco& e) {
    MostrarMensagem(e.Mensagem, kAtencao, QStringLiteral("ERRO"));
    return;
  }
  FocoAposImpressao = DbgTabela;
  // Declared after lista and therefore destroyed before it, so it does not outlive the query it
  // was built on. Both stay alive for the whole of the preview call.
  const TDadosDaLista dados(*g.PrGenerico01, lista);
  // The preview closes the listing's template when it closes, not this window.
  PreImpressaoRelatorio(&g, g.PrGenerico01, QString(), true, QStringLiteral("V"), QString());
  if (!m_tanques.empty()) DbgTabela->setCurrentCell(0, 0);
}

// Handles the keys of the three grids while no cell editor has the keyboard. Returning true uses
// up the key; the rest go on to the normal handling.
bool TTabelasLume::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() != QEvent::KeyPress) return QWidget::eventFilter(objeto, evento);
  auto* k = static_cast<QKeyEvent*>(evento);
  // An EAbort means the action was given up, so it ends here and the key counts as handled. Qt
  // does not support exceptions passing out through its event delivery.
  try {
    if (objeto == DbgTabela) {
      switch (k->key()) {
        case Qt::Key_Up:
          // Leaving a new row upwards gives it up, and the reload removes it.
          if (m_estado == Estado::Insercao) {
            CancelarClick();
            return true;
          }
          break;
        case Qt::Key_Insert: IncluirClick(); return true;
        case Qt::Key_F3:
          if (DbgTabela->currentColumn() == kColunaEmpresaTanque && m_multiEmpresa) {
            QString escolhida;
            ArgumentosPesquisaF3 a;
            a.Tabela = QStringLiteral("EmpresaV");
            a.Banco = QStringLiteral("Tmp");
            a.Coluna1 = QStringLiteral("Descricao");
            a.Titulo = QStringLiteral("Empresas do Grupo");
            a.ColunaRetorno = QStringLiteral("Descricao");
            // The choice comes back through this pointer to a local variable and is read right
            // after the call, so the search has to be finished when PesquisaF3 returns. An empty
            // text means nothing was chosen.
            a.Resultado = &escolhida;
            hub().PesquisaF3(a);
            if (!escolhida.isEmpty()) {
              // This write goes through celulaMudou like typed text, so it puts the row in edit
              // mode and respects the right to change.
              DbgTabela->item(DbgTabela->currentRow(), kColunaEmpresaTanque)->setText(escolhida);
              EnterNaGrade();
            }
            return true;
          }
          break;
        case Qt::Key_Escape:
          // Escape works in two steps: with an edit or a new row pending it only cancels, and from
          // Navegacao it closes the window. In the two lower grids it closes at once.
          if (m_estado == Estado::Navegacao) {
            close();
            return true;
          }
          CancelarClick();
          return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: EnterNaGrade(); return true;
        default: break;
      }
    } else if (objeto == DbgFechamento && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
      SalvarFechamentoClick();
      return true;
    } else if (k->key() == Qt::Key_Escape) {
      close();
      return true;
    }
  } catch (const EAbort&) {
    return true;
  }
  return QWidget::eventFilter(objeto, evento);
}
