/*
 * Shows the cash rows in an editable grid and writes the changes back one row at a time.
 * ModeloMovimentoCaixa lays the values typed so far over the row read from the pages, and salvar
 * sends them to the table when the user leaves the row, presses Enter in the last column, filters,
 * sorts or closes. After a successful write the rows are read again, so the grid shows what the
 * table holds. EditarCaixa must run first: it sets the table, the user's rights and the columns
 * that the other methods rely on.
 */
#include "payment/telas/apuracao_caixa.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>
#include <optional>

#include "payment/dados/movimento_caixa_dados.h"
#include "payment/regras/fechamento_caixa.h"
#include "payment/telas/dialogo_movimento_caixa.h"
#include "payment/telas/editor_celula_caixa.h"
#include "platform/impressora_sistema.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

// A column of the grid (its model, declared by the window, holds them).
struct ColunaMovimentoCaixa {
  // The lower-case key of the value in the record read. Both pointers refer to string literals, so
  // the struct can be copied freely.
  const char* Campo;
  const char* Titulo;
};

namespace {

// Leaves out the rows whose Documento begins with "CV(" when the window opens on the latest
// entries.
const QString kUltimosCaixa = QStringLiteral("Documento not like 'CV(%'");

}  // namespace

// The rows of the grid: the pages read, the row being changed (its new
// values) and a new row typed at the end.
class ModeloMovimentoCaixa : public QAbstractTableModel {
public:
  std::unique_ptr<TPaginasCaixa> Paginas;
  std::vector<ColunaMovimentoCaixa> Colunas;
  // The one row holding unsaved values, or -1. A new row has the index m_lidas, one past the rows
  // read.
  int LinhaAlterada = -1;
  QVariantMap Alteracoes;
  bool Nova = false;

  int Lidas() const { return m_lidas; }
  // Takes over the pages and drops any unsaved values, so callers that want to keep them must save
  // first. The row count is taken once here, between the reset signals, and stays fixed until the
  // next call.
  void Recarregar(std::unique_ptr<TPaginasCaixa> paginas) {
    beginResetModel();
    Paginas = std::move(paginas);
    LinhaAlterada = -1;
    Alteracoes.clear();
    Nova = false;
    try {
      m_lidas = Paginas ? Paginas->Quantidade() : 0;
    } catch (const ErroBanco& e) {
      // A failed count is logged and leaves an empty grid; with m_lidas at 0, Registro asks the
      // pages for nothing.
      m_lidas = 0;
      AtalhosHub::hub().RegistrarEvento(QStringLiteral("Movimento de Caixa"), e.Mensagem);
    }
    endResetModel();
  }
  // Reads the rows again (a row was changed, added or deleted).
  void Reler() {
    if (Paginas) Paginas->Esquecer();
    // The pages travel through the parameter and come back to the same member, so the same query
    // is kept and only its cached rows are forgotten.
    Recarregar(std::move(Paginas));
  }
  // Gives the row as the user sees it: the values read, overlaid with the unsaved ones. A new row
  // has only the latter, and a failed read is logged and yields an empty record.
  TRegistro Registro(int linha) const {
    TRegistro r;
    if (linha < m_lidas && Paginas) {
      try {
        r = Paginas->Linha(linha);
      } catch (const ErroBanco& e) {
        AtalhosHub::hub().RegistrarEvento(QStringLiteral("Movimento de Caixa"), e.Mensagem);
      }
    }
    if (linha == LinhaAlterada)
      for (auto i = Alteracoes.cbegin(); i != Alteracoes.cend(); ++i) r.insert(i.key(), i.value());
    return r;
  }
  void NovaLinha() {
    // Qt wants the announced position to match the row count before and after: rowCount grows by
    // one through Nova, so the flag is set between the two calls.
    beginInsertRows({}, m_lidas, m_lidas);
    Nova = true;
    LinhaAlterada = m_lidas;
    Alteracoes.clear();
    endInsertRows();
  }
  void Desfazer() {
    if (Nova) {
      // As in NovaLinha, the flag that rowCount depends on changes only between the begin and end
      // calls.
      beginRemoveRows({}, m_lidas, m_lidas);
      Nova = false;
      LinhaAlterada = -1;
      Alteracoes.clear();
      endRemoveRows();
      return;
    }
    const int linha = LinhaAlterada;
    LinhaAlterada = -1;
    Alteracoes.clear();
    // The index was kept before being cleared, so that the view repaints that row with the values
    // read.
    if (linha >= 0) emit dataChanged(index(linha, 0), index(linha, columnCount() - 1));
  }
  void Definir(int linha, const QString& campo, const QVariant& valor) {
    // Only one row can hold changes: writing to another row throws away what was pending, which is
    // why leaving a row saves it beforehand.
    if (LinhaAlterada != linha) {
      LinhaAlterada = linha;
      Alteracoes.clear();
    }
    Alteracoes.insert(campo, valor);
    emit dataChanged(index(linha, 0), index(linha, columnCount() - 1));
  }

  // A valid parent has no rows, as Qt expects of a flat table.
  int rowCount(const QModelIndex& pai = {}) const override { return pai.isValid() ? 0 : m_lidas + (Nova ? 1 : 0); }
  int columnCount(const QModelIndex& pai = {}) const override { return pai.isValid() ? 0 : int(Colunas.size()); }
  QVariant headerData(int secao, Qt::Orientation o, int papel) const override {
    if (o == Qt::Horizontal && papel == Qt::DisplayRole && secao >= 0 && secao < int(Colunas.size()))
      return QString::fromUtf8(Colunas[size_t(secao)].Titulo);
    return QAbstractTableModel::headerData(secao, o, papel);
  }
  QVariant data(const QModelIndex& i, int papel) const override {
    if (!i.isValid()) return {};
    const QString campo = QLatin1String(Colunas[size_t(i.column())].Campo);
    if (papel == Qt::BackgroundRole) {
      const TRegistro r = Registro(i.row());
      // The stripe follows the record number and not the position, so a row keeps its colour in
      // any order. A missing recno reads as 0, which is even; the second test keeps an untouched
      // new row white.
      if (r.value(QStringLiteral("recno")).toLongLong() % 2 == 0 && !r.isEmpty()) return QColor(0xDF, 0xEF, 0xFF);
      return {};
    }
    if (papel == Qt::TextAlignmentRole && (campo == QLatin1String("valor") || campo == QLatin1String("desconto")))
      return int(Qt::AlignRight | Qt::AlignVCenter);
    // Display and edit share the same text below, so setData has to understand the formats
    // produced here.
    if (papel != Qt::DisplayRole && papel != Qt::EditRole) return {};
    const QVariant v = Registro(i.row()).value(campo);
    if (v.isNull() || !v.isValid()) return QString();
    if (campo == QLatin1String("valor") || campo == QLatin1String("desconto"))
      return RotinasNumero::TextoAgrupado(v.toDouble(), 2, 15);
    if (campo == QLatin1String("dataemissao")) return v.toDate().toString(QStringLiteral("dd/MM/yy"));
    if (campo == QLatin1String("datahoraemissao")) return v.toDateTime().toString(QStringLiteral("dd/MM hh:mm"));
    return v.toString();
  }
  Qt::ItemFlags flags(const QModelIndex& i) const override {
    // Every cell can be opened, whoever the user is; the right to change is checked by salvar.
    return QAbstractTableModel::flags(i) | Qt::ItemIsEditable;
  }
  bool setData(const QModelIndex& i, const QVariant& valor, int papel) override {
    if (!i.isValid() || papel != Qt::EditRole) return false;
    const QString campo = QLatin1String(Colunas[size_t(i.column())].Campo);
    const QString texto = valor.toString().trimmed();
    QVariant v = texto;
    if (campo == QLatin1String("valor") || campo == QLatin1String("desconto")) {
      v = RotinasNumero::TextoParaValor(texto);
    } else if (campo == QLatin1String("dataemissao")) {
      QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
      // A two-digit year is read by Qt as 19yy, so "05/03/24" becomes 1924 and the hundred years
      // bring it to 2024. An invalid date stays invalid and is refused on the next line.
      if (!d.isValid()) d = QDate::fromString(texto, QStringLiteral("dd/MM/yy")).addYears(100);
      if (!d.isValid()) return false;
      v = d;
    } else if (campo == QLatin1String("datahoraemissao")) {
      const QDateTime d = QDateTime::fromString(texto, QStringLiteral("dd/MM/yyyy hh:mm"));
      // Here the year must be typed in full; any other text is refused and the row stays unmarked.
      if (!d.isValid()) return false;
      v = d;
    }
    // Leaving a cell with the same value does not mark the row, which spares a needless write.
    if (Registro(i.row()).value(campo) == v) return true;
    Definir(i.row(), campo, v);
    return true;
  }

private:
  int m_lidas = 0;
};

QString& TApuracaoCaixa::Filtro() {
  // One text for the whole program: it outlives the window and is shared by every instance.
  static QString filtro;
  return filtro;
}

TApuracaoCaixa::TApuracaoCaixa(QWidget* parent) : QDialog(parent), m_modelo(std::make_unique<ModeloMovimentoCaixa>()) {
  setObjectName(QStringLiteral("ApuracaoCaixa"));
  setWindowTitle(QStringLiteral("Movimento de Caixa - "));
  auto* fora = new QVBoxLayout(this);
  fora->setContentsMargins(2, 2, 2, 2);
  PnIconis = new QFrame(this);
  PnIconis->setObjectName(QStringLiteral("PnIconis"));
  auto* barra = new QHBoxLayout(PnIconis);
  barra->setContentsMargins(0, 0, 0, 0);
  const auto botao = [](QWidget* pai, const char* nome, const QString& texto) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    // Without focus of their own, the buttons leave it in the grid or the filter field when
    // clicked.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
  };
  Sair = botao(PnIconis, "Sair", QStringLiteral("Esc"));
  Gravar = botao(PnIconis, "Gravar", QStringLiteral("&Salvar"));
  Excluir = botao(PnIconis, "Excluir", QStringLiteral("&Excluir"));
  Incluir = botao(PnIconis, "Incluir", QStringLiteral("Ins"));
  Calendario = botao(PnIconis, "Calendario", QStringLiteral("&Data"));
  Cancelar = botao(PnIconis, "Cancelar", QStringLiteral("Cance&Lar"));
  FiltroOff = botao(PnIconis, "FiltroOff", QStringLiteral("&Filtro"));
  FiltroOn = botao(PnIconis, "FiltroOn", QStringLiteral("&Filtro"));
  FiltroOn->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold;"));
  FiltroOn->hide();
  Historico = botao(PnIconis, "Historico", QStringLiteral("Histórico"));
  Ativo = botao(PnIconis, "Ativo", QStringLiteral("Ativo"));
  Ativo->hide();
  for (QPushButton* b : {Sair, Gravar, Excluir, Incluir, Calendario, Cancelar, FiltroOff, FiltroOn, Historico, Ativo})
    barra->addWidget(b);
  barra->addStretch();
  fora->addWidget(PnIconis);

  Grid1 = new QTableView(this);
  Grid1->setObjectName(QStringLiteral("Grid1"));
  Grid1->setModel(m_modelo.get());
  Grid1->verticalHeader()->hide();
  Grid1->verticalHeader()->setDefaultSectionSize(18);
  Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
  Grid1->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                         QAbstractItemView::EditKeyPressed);
  Grid1->setStyleSheet(QStringLiteral("QTableView::item:focus { background-color: yellow; color: black; }"));
  QFont fonte = Grid1->font();
  fonte.setPointSize(7);
  Grid1->setFont(fonte);
  Grid1->horizontalHeader()->setFont(fonte);
  // The keys reach eventFilter before the view, which would otherwise open an editor on many of
  // them.
  Grid1->installEventFilter(this);
  auto* editor = new TEditorCelulaCaixa(Grid1);
  editor->AoEnter = [this] { enterGrade(); };
  // Answers for the current column at the moment of the call, since EditarCaixa can shift the
  // columns: true for the two amounts, false with no cell selected.
  editor->Virgula = [this] {
    const QModelIndex i = Grid1->currentIndex();
    if (!i.isValid()) return false;
    const QString campo = QLatin1String(m_modelo->Colunas[size_t(i.column())].Campo);
    return campo == QLatin1String("valor") || campo == QLatin1String("desconto");
  };
  Grid1->setItemDelegate(editor);
  fora->addWidget(Grid1, 1);

  PnForma = new QFrame(this);
  PnForma->setObjectName(QStringLiteral("PnForma"));
  auto* forma = new QHBoxLayout(PnForma);
  forma->setContentsMargins(0, 0, 0, 0);
  LbForma = new QLabel(PnForma);
  LbForma->setObjectName(QStringLiteral("LbForma"));
  CbForma = new QComboBox(PnForma);
  CbForma->setObjectName(QStringLiteral("CbForma"));
  CbForma->setMinimumWidth(220);
  forma->addWidget(LbForma);
  forma->addWidget(CbForma);
  forma->addStretch();
  PnForma->hide();
  fora->addWidget(PnForma);

  auto* status = new QHBoxLayout;
  LbMaiusculas = new QLabel(this);
  LbNumerico = new QLabel(this);
  status->addWidget(LbMaiusculas);
  status->addWidget(LbNumerico);
  status->addStretch();
  fora->addLayout(status);
  TFormProceda::MostraTeclasStatus(LbMaiusculas, LbNumerico);

  PnFiltro = new QFrame(this);
  PnFiltro->setObjectName(QStringLiteral("PnFiltro"));
  PnFiltro->setFrameShape(QFrame::Box);
  PnFiltro->setAutoFillBackground(true);
  PnFiltro->hide();
  auto* filtro = new QGridLayout(PnFiltro);
  int linha = 0;
  const auto campo = [&](const char* nome, const QString& rotulo) {
    auto* e = new QLineEdit(PnFiltro);
    e->setObjectName(QString::fromLatin1(nome));
    e->installEventFilter(this);
    filtro->addWidget(new QLabel(rotulo, PnFiltro), linha, 0);
    filtro->addWidget(e, linha++, 1, 1, 2);
    return e;
  };
  FtEmpresa = campo("FtEmpresa", QStringLiteral("Empresa"));
  FtDocumento = campo("FtDocumento", QStringLiteral("Documento"));
  FtDataEmissao = campo("FtDataEmissao", QStringLiteral("Emissão"));
  // With a mask, text() of an empty field returns "//" and not an empty string; that is what
  // CondicaoFiltro receives when no date is typed.
  FtDataEmissao->setInputMask(QStringLiteral("99/99/9999"));
  FtForma = campo("FtForma", QStringLiteral("Forma"));
  FtOperador = campo("FtOperador", QStringLiteral("Operador"));
  FtNumeroCaixa = campo("FtNumeroCaixa", QStringLiteral("Caixa"));
  SigaFiltro = botao(PnFiltro, "SigaFiltro", QStringLiteral("&Filtro"));
  SaidaFiltrar = botao(PnFiltro, "SaidaFiltrar", QStringLiteral("Esc"));
  CancelaFiltro = botao(PnFiltro, "CancelaFiltro", QStringLiteral("Cancelar"));
  filtro->addWidget(SigaFiltro, linha, 0);
  filtro->addWidget(CancelaFiltro, linha, 1);
  filtro->addWidget(SaidaFiltrar, linha, 2);

  // Has to come after the widgets are created, because findChildren finds only those that already
  // exist.
  LigarAjudaDosControles(PnIconis->findChildren<QWidget*>() + PnFiltro->findChildren<QWidget*>() +
                         QList<QWidget*>{PnFiltro, Grid1});
  connect(Sair, &QPushButton::clicked, this, &QDialog::close);
  connect(Gravar, &QPushButton::clicked, this, &TApuracaoCaixa::GravarClick);
  connect(Cancelar, &QPushButton::clicked, this, &TApuracaoCaixa::CancelarClick);
  connect(Incluir, &QPushButton::clicked, this, &TApuracaoCaixa::IncluirClick);
  connect(Excluir, &QPushButton::clicked, this, &TApuracaoCaixa::ExcluirClick);
  connect(Calendario, &QPushButton::clicked, this, [] { AbrirCalendario(nullptr, nullptr, 0, 0); });
  connect(FiltroOff, &QPushButton::clicked, this, &TApuracaoCaixa::FiltroClick);
  connect(FiltroOn, &QPushButton::clicked, this, &TApuracaoCaixa::FiltroClick);
  connect(SigaFiltro, &QPushButton::clicked, this, &TApuracaoCaixa::SigaFiltroClick);
  connect(CancelaFiltro, &QPushButton::clicked, this, &TApuracaoCaixa::CancelaFiltroClick);
  connect(SaidaFiltrar, &QPushButton::clicked, PnFiltro, &QWidget::hide);
  connect(Historico, &QPushButton::clicked, this, [this] { EditarCaixa(QStringLiteral("caixahst")); });
  connect(Ativo, &QPushButton::clicked, this, [this] { EditarCaixa(QStringLiteral("caixa")); });
  connect(Grid1->horizontalHeader(), &QHeaderView::sectionClicked, this, &TApuracaoCaixa::TituloClick);
  // The selection model is created by setModel, so this connection must follow it. A row is saved
  // only when the selection leaves it for another row; moving between its columns keeps the
  // changes pending. After a model reset the previous index is invalid and nothing is saved.
  connect(Grid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& atual, const QModelIndex& anterior) {
            if (anterior.isValid() && atual.row() != anterior.row() && m_modelo->LinhaAlterada == anterior.row())
              salvar();
            mostrarForma();
          });
  // This signal comes only from the user's own choice, so the texts set by mostrarForma do not
  // mark the row as changed.
  connect(CbForma, &QComboBox::textActivated, this, [this](const QString& texto) {
    const int linha = Grid1->currentIndex().row();
    if (linha >= 0) m_modelo->Definir(linha, QStringLiteral("vendedor"), texto);
  });
}

// Defined here, where the model is a complete type, as unique_ptr needs it to delete the object.
TApuracaoCaixa::~TApuracaoCaixa() = default;

int TApuracaoCaixa::Quantidade() const { return m_modelo->rowCount(); }

QString TApuracaoCaixa::Texto(int linha, const QString& campo) const {
  // The records are keyed in lower case, so callers may write the field name either way.
  return m_modelo->Registro(linha).value(campo.toLower()).toString();
}

// Replaces the query behind the grid and selects its first cell. Unsaved values are lost in the
// reset, so the methods that filter or sort call salvar first.
void TApuracaoCaixa::abrir(const QString& tabela, const QString& condicao, const QString& ordem, int limite) {
  // Ties are broken by the record number, so the pages never overlap.
  m_modelo->Recarregar(std::make_unique<TPaginasCaixa>(AtalhosHub::hub().VarnelRede, tabela, condicao,
                                                        ordem + QStringLiteral(",recno"), limite));
  if (m_modelo->rowCount() > 0) Grid1->setCurrentIndex(m_modelo->index(0, 0));
  // Called directly as well, because an empty result selects no cell and would leave the panel of
  // the former row on screen.
  mostrarForma();
}

void TApuracaoCaixa::marcarTitulo(int coluna) { DestacarTituloGrade(Grid1, 0x000080, 0xFFFFFF, coluna); }

void TApuracaoCaixa::legenda(const QString& texto) {
  // Counts the rows of the model, so it must run after abrir. An empty text with 120 rows gives
  // "Movimento de Caixa - 120 Itens".
  setWindowTitle(QStringLiteral("Movimento de Caixa - ") + texto + QString::number(m_modelo->rowCount()) +
                 QStringLiteral(" Itens"));
}

// Prepares the window for the active or the history table and opens it if it is not yet on screen.
void TApuracaoCaixa::EditarCaixa(const QString& tabela) {
  TFormProceda& p = AtalhosHub::hub();
  // Any name other than caixahst becomes caixa, so m_tabela holds one of two known tables.
  m_tabela = tabela.toLower() == QLatin1String("caixahst") ? QStringLiteral("caixahst") : QStringLiteral("caixa");
  m_supervisor = p.TipoUsuario.Text == QLatin1String("SUPERVISOR");
  Excluir->setVisible(m_supervisor);
  Incluir->setVisible(m_supervisor);
  Incluir->setEnabled(m_supervisor);
  Excluir->setEnabled(m_supervisor);
  Gravar->setEnabled(m_supervisor);
  const bool multi = p.MultiEmpresa.Text == QLatin1String("S");
  // The list changes without telling the view; the model reset inside abrir, further down, makes
  // the new columns appear.
  m_modelo->Colunas.clear();
  // This column shifts the others one place to the right, which is why the title to mark is 1 with
  // it and 0 without.
  if (multi) m_modelo->Colunas.push_back({"empresa", "Empresa"});
  for (const ColunaMovimentoCaixa& c : std::initializer_list<ColunaMovimentoCaixa>{
           {"documento", "Documento"}, {"dataemissao", "Emissão"}, {"datahoraemissao", "Hora"},
           {"formapagamento", "Forma"}, {"valor", "Valor"}, {"desconto", "Desconto"}, {"operador", "Operador"},
           {"numerodocumento", "Mesa"}, {"numerocaixa", "Caixa"}})
    m_modelo->Colunas.push_back(c);
  const bool historico = m_tabela == QLatin1String("caixahst");
  QPalette paleta = Grid1->palette();
  // The active colour comes from the window's palette, since the grid's own may still hold the
  // grey of the history.
  paleta.setColor(QPalette::Base, historico ? QColor(0xC0, 0xC0, 0xC0) : palette().color(QPalette::Base));
  Grid1->setPalette(paleta);
  Historico->setVisible(!historico);
  Ativo->setVisible(historico);
  abrir(m_tabela, kUltimosCaixa, QStringLiteral("DataEmissao desc"), 50);
  try {
    CbForma->clear();
    for (const TRegistro& f : LerRegistros(p.ConexaoFormas(), QStringLiteral("select * from formapag order by Descricao")))
      CbForma->addItem(f.value(QStringLiteral("descricao")).toString());
  } catch (const ErroBanco& e) {
    // Without the list of forms the window still opens; mostrarForma adds the form of the selected
    // row by itself.
    p.RegistrarEvento(QStringLiteral("Movimento de Caixa"), e.Mensagem);
  }
  legenda(QStringLiteral("últimos 50 lançamentos - "));
  marcarTitulo(multi ? 1 : 0);
  Grid1->resizeColumnsToContents();
  // Historico and Ativo come through here with the window already open: only the content changes,
  // and neither the size nor the modal loop is started again.
  if (isVisible()) return;
  // The window: 60 % of the screen's height, centred below the main window's top.
  if (const QScreen* tela = QGuiApplication::primaryScreen()) {
    const QRect area = tela->availableGeometry();
    int largura = 40;
    for (int c = 0; c < m_modelo->columnCount(); ++c) largura += Grid1->columnWidth(c);
    largura = std::min(largura, area.width() - 50);
    // Columns adding up to 700 give 740 and then 800 here; the lower bound keeps the button bar
    // whole.
    largura = std::max(largura + 60, PnIconis->sizeHint().width() + 20);
    const int altura = area.height() * 60 / 100;
    resize(std::min(largura, area.width() - 50), altura);
    const int topo = p.Altura.Text.toInt();
    // With 1040 pixels of height and a top of 100, the window is 624 high and starts at (1040 -
    // 100 - 624) / 2 + 100 = 258.
    move(area.x() + (area.width() - width()) / 2, (area.height() - topo - altura) / 2 + topo);
  }
  if (MostrarModal) MostrarModal();
  else ExecutarModal(*this);
}

void TApuracaoCaixa::mostrarForma() {
  const int linha = Grid1->currentIndex().row();
  const TRegistro r = linha >= 0 ? m_modelo->Registro(linha) : TRegistro();
  const QString rotulo = RegrasMovimentoCaixa::RotuloForma(r.value(QStringLiteral("formapagamento")).toString());
  PnForma->setVisible(!rotulo.isEmpty());
  LbForma->setText(rotulo);
  if (!rotulo.isEmpty()) {
    const QString forma = r.value(QStringLiteral("vendedor")).toString();
    // A form no longer in the list is added, because setCurrentText on a list that can't be typed
    // in selects only existing items.
    if (CbForma->findText(forma) < 0) CbForma->addItem(forma);
    CbForma->setCurrentText(forma);
  }
}

// Writes the pending row, if there is one. True means nothing is left pending, also when there was
// nothing to save; false means the write was refused or failed and the change was undone.
bool TApuracaoCaixa::salvar() {
  const int linha = m_modelo->LinhaAlterada;
  if (linha < 0) return true;
  const QString operador = AtalhosHub::apelido();
  if (!m_supervisor) {
    MostrarMensagem(operador + QStringLiteral(", você não tem direito a Alterar este arquivo !!!"), kAtencao,
                    QStringLiteral("OK"));
    m_modelo->Desfazer();
    return false;
  }
  // Decides between insert and update: the new row is the one just past the rows read.
  const bool nova = m_modelo->Nova && linha == m_modelo->Lidas();
  QVariantMap valores;
  for (auto i = m_modelo->Alteracoes.cbegin(); i != m_modelo->Alteracoes.cend(); ++i)
    valores.insert(i.key(), i.value());
  try {
    if (nova) {
      IncluirLinhaCaixa(m_tabela, valores);
    } else {
      // No column edits recno, so the overlaid record still carries the number that was read.
      AlterarLinhaCaixa(m_tabela, m_modelo->Registro(linha).value(QStringLiteral("recno")).toLongLong(), valores);
    }
  } catch (const ErroBanco& e) {
    AtalhosHub::hub().RegistrarEvento(QStringLiteral("Movimento de Caixa"), e.Mensagem);
    MostrarMensagem(operador + QStringLiteral(", não foi possível gravar o registro, tente novamente !!!"), kAtencao,
                    QStringLiteral("ERRO"));
    m_modelo->Desfazer();
    return false;
  }
  // Kept before the reset, which clears the current cell. The position is restored and not the
  // record, so another record may stand there if the order changed.
  const QModelIndex atual = Grid1->currentIndex();
  // A new row takes its place in the list when it is read again.
  m_modelo->Reler();
  if (atual.isValid() && atual.row() < m_modelo->rowCount()) Grid1->setCurrentIndex(atual);
  return true;
}

void TApuracaoCaixa::GravarClick() { salvar(); }

void TApuracaoCaixa::CancelarClick() {
  m_modelo->Desfazer();
  mostrarForma();
}

void TApuracaoCaixa::IncluirClick() {
  if (!Incluir->isEnabled() || !Incluir->isVisible()) return;
  // A pending row is saved first, since NovaLinha clears the values; if that fails, no new row is
  // opened.
  if (m_modelo->LinhaAlterada >= 0 && !salvar()) return;
  m_modelo->NovaLinha();
  // LinhaAlterada already points to the new row, so leaving the former one does not trigger a
  // save.
  Grid1->setCurrentIndex(m_modelo->index(m_modelo->rowCount() - 1, 0));
  TFormProceda::FocaControle(Grid1);
}

void TApuracaoCaixa::ExcluirClick() {
  const int linha = Grid1->currentIndex().row();
  // The new row is not in the table yet, so it can't be deleted here.
  if (!m_supervisor || linha < 0 || linha >= m_modelo->Lidas()) return;
  if (MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", Deseja Excluir este Registro ?"),
                      QStringLiteral("Responda-me"), QStringLiteral("?")) != QLatin1String("SIM"))
    return;
  try {
    ExcluirLinhaCaixa(m_tabela, m_modelo->Registro(linha));
  } catch (const ErroBanco& e) {
    AtalhosHub::hub().RegistrarEvento(QStringLiteral("Movimento de Caixa"), e.Mensagem);
    return;
  }
  m_modelo->Reler();
  // Stays at the same position, or on the last row: deleting row 9 of 0 to 9 leaves nine rows and
  // selects min(9, 8) = 8.
  if (m_modelo->rowCount() > 0) Grid1->setCurrentIndex(m_modelo->index(std::min(linha, m_modelo->rowCount() - 1), 0));
}

void TApuracaoCaixa::FiltroClick() {
  TFormProceda::CentralizaPainel(PnFiltro, FtEmpresa, width(), height(), true);
  // The panel belongs to no layout, so it must be sized by hand and raised above the grid.
  PnFiltro->adjustSize();
  PnFiltro->raise();
}

void TApuracaoCaixa::SigaFiltroClick() {
  salvar();
  // The six texts fill the structure by position; their order here must follow its fields.
  Filtro() = RegrasMovimentoCaixa::CondicaoFiltro({FtEmpresa->text(), FtDocumento->text(), FtDataEmissao->text(),
                                                   FtForma->text(), FtOperador->text(), FtNumeroCaixa->text()});
  // The two buttons share a caption and a click handler; showing the red one tells that a filter
  // is in force.
  FiltroOn->setVisible(!Filtro().isEmpty());
  FiltroOff->setVisible(Filtro().isEmpty());
  // The filter always reads the active rows, every one of them.
  abrir(QStringLiteral("caixa"), Filtro(), QStringLiteral("DataEmissao"), 0);
  marcarTitulo(AtalhosHub::hub().MultiEmpresa.Text == QLatin1String("S") ? 1 : 0);
  legenda(QString());
  PnFiltro->hide();
  TFormProceda::FocaControle(Grid1);
}

void TApuracaoCaixa::CancelaFiltroClick() {
  salvar();
  abrir(QStringLiteral("caixa"), QString(), QStringLiteral("DataEmissao"), 0);
  FiltroOn->hide();
  FiltroOff->show();
  marcarTitulo(AtalhosHub::hub().MultiEmpresa.Text == QLatin1String("S") ? 1 : 0);
  legenda(QString());
  PnFiltro->hide();
  TFormProceda::FocaControle(Grid1);
}

void TApuracaoCaixa::TituloClick(int coluna) {
  // Clicking a title sorts by that column's field: Valor gives the order "valor,recno" once abrir
  // has added the tie-breaker.
  if (coluna < 0 || coluna >= int(m_modelo->Colunas.size())) return;
  salvar();
  abrir(QStringLiteral("caixa"), Filtro(), QLatin1String(m_modelo->Colunas[size_t(coluna)].Campo), 0);
  marcarTitulo(coluna);
}

// Moves one cell to the right; in the last column it saves and returns to the first cell of the
// same row.
void TApuracaoCaixa::enterGrade() {
  const QModelIndex i = Grid1->currentIndex();
  if (!i.isValid()) return;
  if (i.column() + 1 >= m_modelo->columnCount()) {
    const int linha = i.row();
    salvar();
    // Needed because a refused new row has been removed, and its index no longer exists.
    if (linha < m_modelo->rowCount()) Grid1->setCurrentIndex(m_modelo->index(linha, 0));
  } else {
    Grid1->setCurrentIndex(m_modelo->index(i.row(), i.column() + 1));
  }
}

// Serves the grid and the filter fields. True consumes the key and false passes it on; in the grid
// every case returns, so the code after the switch is reached only from the filter fields.
bool TApuracaoCaixa::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() != QEvent::KeyPress) return QDialog::eventFilter(objeto, evento);
  auto* tecla = static_cast<QKeyEvent*>(evento);
  if (FormProceda) ReiniciarTimer(FormProceda->TempoFilme);
  if (objeto == Grid1) {
    TFormProceda::MostraTeclasStatus(LbMaiusculas, LbNumerico);
    switch (tecla->key()) {
      case Qt::Key_Escape:
        // The first Esc on a changed row cancels the change, and only the next one closes the
        // window.
        if (m_modelo->LinhaAlterada < 0) close();
        else CancelarClick();
        return true;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        enterGrade();
        return true;
      case Qt::Key_Insert:
        IncluirClick();
        return true;
      case Qt::Key_Up:
        // Moving up from the new row takes it out of the list and goes to the last row read;
        // elsewhere the view moves as usual.
        if (m_modelo->Nova && Grid1->currentIndex().row() == m_modelo->Lidas()) {
          m_modelo->Desfazer();
          if (m_modelo->rowCount() > 0) Grid1->setCurrentIndex(m_modelo->index(m_modelo->rowCount() - 1, 0));
          return true;
        }
        return false;
      case Qt::Key_Down:
        // Past the last row is never a new row.
        return Grid1->currentIndex().row() >= m_modelo->rowCount() - 1;
      default:
        return false;
    }
  }
  if (tecla->key() == Qt::Key_Escape) {
    PnFiltro->hide();
    return true;
  }
  if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
    // Enter walks through the fields, and in the last one it applies the filter.
    if (objeto == FtNumeroCaixa) SigaFiltroClick();
    else focusNextChild();
    return true;
  }
  return QDialog::eventFilter(objeto, evento);
}

void TApuracaoCaixa::closeEvent(QCloseEvent* evento) {
  // The result is not looked at: the window closes even when the write fails, after the user has
  // seen the message.
  salvar();
  QDialog::closeEvent(evento);
}
