/*
 * Shows a query of the data module in a table view and stores what is typed back into it. Changes
 * in the query reach aoMudar, which turns them into the Qt model signals that the view needs. A
 * typed value goes the other way: the delegate commits its editor, the view calls setData, and
 * DefinirTexto runs on the query inside ExecutarNaConsulta. Model and delegate share
 * UltimaRecusada, cleared before the commit and read right after it. Columns are positions in
 * m_campos, a copy of the query's visible fields that must be renewed inside a model reset.
 */
#include "tabelas/telas/grade_tabela.h"

#include <QCompleter>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/aplicacao.h"
#include "platform/banco.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "tabelas/dados/consulta_tabela.h"
#include "tabelas/regras/f3_tabelas.h"

using Mudanca = TConsultaTabela::Mudanca;

TModeloConsulta::TModeloConsulta(QObject* pai) : QAbstractTableModel(pai) {}

// The observer's lambda holds this model, so it is taken off before the model goes. After a
// Destruida notice m_consulta is already null and nothing is called.
TModeloConsulta::~TModeloConsulta() {
  if (m_consulta) m_consulta->Esquecer(m_observador);
}

// Binding the same query again returns early, which keeps a second observer from being registered.
// The stored header values go because they are keyed by column number and would land on other
// fields.
void TModeloConsulta::Definir(TConsultaTabela* consulta) {
  if (consulta == m_consulta) return;
  beginResetModel();
  if (m_consulta) m_consulta->Esquecer(m_observador);
  m_consulta = consulta;
  m_titulos.clear();
  if (m_consulta)
    m_observador = m_consulta->Observar([this](Mudanca m, int linha) { aoMudar(int(m), linha); });
  lerColunas();
  endResetModel();
}

void TModeloConsulta::lerColunas() { m_campos = m_consulta ? m_consulta->CamposVisiveis() : std::vector<int>(); }

void TModeloConsulta::aoMudar(int mudanca, int linha) {
  switch (Mudanca(mudanca)) {
    // The query is going away, so its pointer is dropped without calling Esquecer. From here the
    // model has no rows and no columns.
    case Mudanca::Destruida:
      beginResetModel();
      m_consulta = nullptr;
      m_campos.clear();
      endResetModel();
      return;
    case Mudanca::Lidas: {
      // The old list is kept for its size: header values set by the window survive a new read with
      // the same number of columns and are dropped when, say, 5 columns become 6.
      const std::vector<int> antes = m_campos;
      // Set before the reset, so that a handler run by the views during it already finds Mudando()
      // true.
      m_mudando = true;
      beginResetModel();
      lerColunas();
      if (m_campos.size() != antes.size()) m_titulos.clear();
      endResetModel();
      m_mudando = false;
      return;
    }
    case Mudanca::Campos:
      // A full reset costs the views their current cell, so it is done just when the visible list
      // differs; otherwise the captions alone are refreshed.
      if (m_consulta && m_consulta->CamposVisiveis() != m_campos) {
        beginResetModel();
        lerColunas();
        m_titulos.clear();
        endResetModel();
      } else if (!m_campos.empty()) {
        emit headerDataChanged(Qt::Horizontal, 0, int(m_campos.size()) - 1);
      }
      return;
    case Mudanca::Inserida:
      m_mudando = true;
      beginInsertRows(QModelIndex(), linha, linha);
      endInsertRows();
      m_mudando = false;
      return;
    // A removal comes in two notices, because Qt wants beginRemoveRows before the row goes and
    // endRemoveRows after. Removendo must be followed by Removida; m_mudando stays true in
    // between.
    case Mudanca::Removendo:
      m_mudando = true;
      beginRemoveRows(QModelIndex(), linha, linha);
      return;
    case Mudanca::Removida:
      endRemoveRows();
      m_mudando = false;
      return;
    case Mudanca::Linha:
    case Mudanca::Estado:
      // The row is repainted from first to last column. A row outside 0 to rowCount() - 1, such as
      // -1, is ignored.
      if (linha >= 0 && linha < rowCount() && !m_campos.empty())
        emit dataChanged(index(linha, 0), index(linha, int(m_campos.size()) - 1));
      return;
    case Mudanca::Atual:
      if (AoMudarLinhaAtual) AoMudarLinhaAtual(linha);
      return;
  }
}

// With m_campos {0, 3, 4}, column 1 gives field 3 and column 3 gives -1. An invalid QModelIndex
// has column -1 and so also ends in -1, which lets Campo serve as the validity test in data,
// setData and flags.
int TModeloConsulta::CampoDaColuna(int coluna) const {
  return coluna >= 0 && size_t(coluna) < m_campos.size() ? m_campos[size_t(coluna)] : -1;
}

const TCampoTabela* TModeloConsulta::Campo(int coluna) const {
  const int c = CampoDaColuna(coluna);
  return c < 0 || !m_consulta ? nullptr : &m_consulta->Campos()[size_t(c)];
}

// A field that exists in the query but is hidden also gives -1, since the search runs over
// m_campos.
int TModeloConsulta::ColunaDoCampo(const QString& nome) const {
  if (!m_consulta) return -1;
  const int campo = m_consulta->IndiceCampo(nome);
  for (size_t i = 0; i < m_campos.size(); ++i)
    if (m_campos[i] == campo) return int(i);
  return -1;
}

// A valid parent gives 0 because the table is flat: its cells have no children.
int TModeloConsulta::rowCount(const QModelIndex& pai) const {
  return pai.isValid() || !m_consulta ? 0 : m_consulta->Quantidade();
}

int TModeloConsulta::columnCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : int(m_campos.size()); }

QVariant TModeloConsulta::data(const QModelIndex& indice, int papel) const {
  const TCampoTabela* campo = Campo(indice.column());
  if (!campo || !indice.isValid()) return {};
  switch (papel) {
    case Qt::DisplayRole:
    // Both roles give the same text, so the editor opens with what the cell shows.
    case Qt::EditRole: return m_consulta->TextoNaLinha(indice.row(), CampoDaColuna(indice.column()));
    case Qt::TextAlignmentRole:
      if (campo->Centralizado) return int(Qt::AlignCenter);
      return campo->Tipo == TipoColuna::Texto ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                              : int(Qt::AlignRight | Qt::AlignVCenter);
    default: return {};
  }
}

bool TModeloConsulta::setData(const QModelIndex& indice, const QVariant& valor, int papel) {
  const TCampoTabela* campo = Campo(indice.column());
  if (!campo || papel != Qt::EditRole) return false;
  const QString texto = valor.toString();
  // Leaving a cell of the row under edit with its text unchanged counts as accepted and does not
  // touch the query.
  if (indice.row() == m_consulta->Linha() && m_consulta->Editando() &&
      m_consulta->TextoNaLinha(indice.row(), CampoDaColuna(indice.column())) == texto)
    return true;
  // Moving the row or storing the text can notify this model and renew its columns, so the
  // operation works on copies and not on the index or the field pointer.
  TConsultaTabela* q = m_consulta;
  const int linha = indice.row();
  const QString nome = campo->Nome;
  // A cell of another row first moves the query there. If the query stands on row 4 and row 6 was
  // typed in, the value counts as stored just when nothing was thrown and Linha() is 6 afterwards.
  if (ExecutarNaConsulta([q, linha, nome, texto] {
        if (linha == q->Linha() || q->IrPara(linha)) q->DefinirTexto(nome, texto);
      }) &&
      q->Linha() == linha)
    return true;
  UltimaRecusada = true;
  if (AoRecusar) AoRecusar();
  return false;
}

QVariant TModeloConsulta::headerData(int secao, Qt::Orientation orientacao, int papel) const {
  if (orientacao == Qt::Vertical) return {};
  if (papel == Qt::DisplayRole) {
    const TCampoTabela* c = Campo(secao);
    return c ? c->Rotulo : QVariant();
  }
  const auto it = m_titulos.find({secao, papel});
  return it == m_titulos.end() ? QVariant() : it->second;
}

// Captions come from the field's Rotulo and cannot be set here. Values for other roles are kept
// per section and role for headerData.
bool TModeloConsulta::setHeaderData(int secao, Qt::Orientation orientacao, const QVariant& valor, int papel) {
  if (orientacao != Qt::Horizontal || papel == Qt::DisplayRole) return false;
  m_titulos[{secao, papel}] = valor;
  emit headerDataChanged(orientacao, secao, secao);
  return true;
}

Qt::ItemFlags TModeloConsulta::flags(const QModelIndex& indice) const {
  const TCampoTabela* c = Campo(indice.column());
  if (!c) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  // A cell can be edited when its field is neither calculated nor read-only and the query's whole
  // catalogue is not read-only.
  if (!c->Calculado && !c->SomenteLeitura && !m_consulta->Catalogo.SomenteLeitura) f |= Qt::ItemIsEditable;
  return f;
}

// --- the grid ------------------------------------------------------------------------

TGradeTabela::TGradeTabela(QWidget* pai) : QTableView(pai) {
  Modelo = new TModeloConsulta(this);
  setModel(Modelo);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  // Double click is left out of the triggers: it does not open an editor but is passed on as
  // cellDoubleClicked.
  setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
  verticalHeader()->setDefaultSectionSize(22);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setStretchLastSection(true);
  horizontalHeader()->setSectionsClickable(true);
  connect(this, &QTableView::doubleClicked, this,
          [this](const QModelIndex& i) { emit cellDoubleClicked(i.row(), i.column()); });
}

int TGradeTabela::currentRow() const { return currentIndex().isValid() ? currentIndex().row() : -1; }

int TGradeTabela::currentColumn() const { return currentIndex().isValid() ? currentIndex().column() : -1; }

void TGradeTabela::setCurrentCell(int linha, int coluna) { setCurrentIndex(Modelo->index(linha, coluna)); }

int TGradeTabela::rowCount() const { return Modelo->rowCount(); }

int TGradeTabela::columnCount() const { return Modelo->columnCount(); }

// Gives 0 as well when no column is visible, so the caller cannot tell that case apart.
int TGradeTabela::PrimeiraColuna() const {
  for (int c = 0; c < columnCount(); ++c)
    if (!isColumnHidden(c)) return c;
  return 0;
}

// The loop stops before column 0 because 0 is the fallback anyway. With 4 columns and the last
// hidden it gives 2.
int TGradeTabela::UltimaColuna() const {
  for (int c = columnCount() - 1; c > 0; --c)
    if (!isColumnHidden(c)) return c;
  return 0;
}

// Qt also calls this for triggers that open nothing here, such as a change of the current cell.
// AntesDeEditar is therefore asked just when the trigger is enabled and the cell is editable.
bool TGradeTabela::edit(const QModelIndex& indice, EditTrigger gatilho, QEvent* evento) {
  if (indice.isValid() && (editTriggers() & gatilho) && (Modelo->flags(indice) & Qt::ItemIsEditable) &&
      AntesDeEditar && !AntesDeEditar(indice))
    return false;
  return QTableView::edit(indice, gatilho, evento);
}

// --- the cell editor ---------------------------------------------------------------------

TDelegadoTabela::TDelegadoTabela(QObject* pai, TModeloConsulta* modelo, std::function<void()> enter,
                                 std::function<void()> f3)
    : QStyledItemDelegate(pai), m_modelo(modelo), m_enter(std::move(enter)), m_f3(std::move(f3)) {}

QWidget* TDelegadoTabela::createEditor(QWidget* pai, const QStyleOptionViewItem& opcao,
                                       const QModelIndex& indice) const {
  QWidget* editor = QStyledItemDelegate::createEditor(pai, opcao, indice);
  const TCampoTabela* campo = m_modelo->Campo(indice.column());
  if (auto* e = qobject_cast<QLineEdit*>(editor); e && campo) {
    // eventFilter receives the editor without its index, so the column travels with it as a
    // property.
    e->setProperty("ColunaTabela", indice.column());
    if (campo->Tipo == TipoColuna::Texto && campo->Tamanho > 0 && campo->Tamanho < 32768)
      e->setMaxLength(campo->Tamanho);
    // A column of a pick list completes the typed start with its entry.
    if (!campo->Lista.isEmpty()) {
      // The editor owns the completer, which is destroyed with it.
      auto* completar = new QCompleter(campo->Lista, e);
      completar->setCaseSensitivity(Qt::CaseInsensitive);
      completar->setCompletionMode(QCompleter::InlineCompletion);
      e->setCompleter(completar);
    }
  }
  return editor;
}

bool TDelegadoTabela::eventFilter(QObject* objeto, QEvent* evento) {
  auto* editor = qobject_cast<QLineEdit*>(objeto);
  if (editor && evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    // These keys are handled here and not passed to the base class. The value is committed first,
    // which runs setData before the emit returns, so the flag is already settled when it is read
    // and m_f3 or m_enter find the value stored.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_F3) {
      m_modelo->UltimaRecusada = false;
      emit commitData(editor);
      emit closeEditor(editor, QAbstractItemDelegate::NoHint);
      // A value its field refused keeps the keys on its cell.
      if (m_modelo->UltimaRecusada) return true;
      if (k->key() == Qt::Key_F3)
        m_f3();
      else
        m_enter();
      return true;
    }
    const TCampoTabela* campo = m_modelo->Campo(editor->property("ColunaTabela").toInt());
    if (k->text() == QLatin1String(".") && campo && campo->Tipo == TipoColuna::Decimal) {
      editor->insert(QStringLiteral(","));
      return true;
    }
  }
  return QStyledItemDelegate::eventFilter(objeto, evento);
}

// An exception of another type is not caught and reaches the caller.
bool ExecutarNaConsulta(const std::function<void()>& operacao) {
  try {
    operacao();
    return true;
  } catch (const EAbort&) {
  } catch (const ErroBanco& e) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", não foi possível gravar o registro: ") + e.Mensagem +
                        QStringLiteral(" !!!"),
                    kAtencao, QStringLiteral("ERRO"));
  }
  return false;
}

QString BuscarPorRegraF3(const TRegraF3& regra, const std::function<QString(const QString& coluna)>& valor,
                         const QString& condicao) {
  if (!FormProceda) return QString();
  QString escolhido;
  ArgumentosPesquisaF3 a;
  a.Tabela = QString::fromLatin1(regra.Busca);
  a.Banco = QString::fromLatin1(regra.Banco);
  a.Coluna1 = QString::fromLatin1(regra.Coluna1);
  a.Coluna2 = QString::fromLatin1(regra.Coluna2);
  a.Coluna3 = QString::fromLatin1(regra.Coluna3);
  // The first column takes the most of the window.
  const int partes = 1 + (*regra.Coluna2 ? 1 : 0) + (*regra.Coluna3 ? 1 : 0);
  // Shares in percent: 100 for one column, 60 and 40 for two, 50, 25 and 25 for three. The window
  // is 250, 370 or 490 wide.
  a.Parte1 = partes == 1 ? 100 : partes == 2 ? 60 : 50;
  a.Parte2 = partes == 2 ? 40 : partes == 3 ? 25 : 0;
  a.Parte3 = partes == 3 ? 25 : 0;
  a.Largura = 250 + 120 * (partes - 1);
  // The test is for null: an empty string that is not null still replaces the rule's condition.
  a.Condicao = condicao.isNull() ? CondicaoF3(regra, valor) : condicao;
  a.Titulo = QString::fromUtf8(regra.Titulo);
  a.ColunaRetorno = QString::fromLatin1(*regra.Retorno ? regra.Retorno : regra.Coluna1);
  a.DireitoEditor = QString::fromLatin1(regra.Direito);
  a.RotuloEditor = QString::fromLatin1(regra.Rotulo);
  // The search writes through this pointer to a local, so the choice must be made before
  // PesquisaF3 returns.
  a.Resultado = &escolhido;
  FormProceda->PesquisaF3(a);
  return escolhido;
}

// Pintar may take some cells and return false for the rest. To draw the default look itself it
// calls PintarPadrao, as calling paint would come back here.
void TDelegadoTabela::paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const {
  if (Pintar && Pintar(pintor, opcao, indice)) return;
  QStyledItemDelegate::paint(pintor, opcao, indice);
}
