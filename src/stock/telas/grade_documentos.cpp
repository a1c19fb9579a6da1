/*
 * Serves a list already read to a table view, making each cell's text only when it is asked for.
 * The model binds the chosen field names to column positions in the list, and repeats that binding
 * whenever the columns or the list change. Typed texts and the extra row for a new document lie on
 * top of the list without altering it, and a new list discards both. The view wraps the model and
 * turns Qt's index-based signals into row and column numbers.
 */
#include "stock/telas/grade_documentos.h"

#include <QHeaderView>
#include <QItemSelectionModel>

#include "shared/rotinas_numero.h"

QString TextoDaColuna(const QVariant& v, ColunaGrade::Tipo formato) {
  if (v.isNull()) return {};
  switch (formato) {
    case ColunaGrade::Data: {
      const QDate d = v.toDate();
      return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    }
    // The result is trimmed because the grid aligns cells itself and needs no padding.
    case ColunaGrade::Dinheiro: return RotinasNumero::TextoAgrupado(v.toDouble(), 2, 15).trimmed();
    case ColunaGrade::Quantidade: return RotinasNumero::TextoAgrupado(v.toDouble(), 3, 15).trimmed();
    case ColunaGrade::Numero: {
      // Whole numbers lose their decimals and others keep two: 3 gives "3.00" and then "3", while
      // 2.5 gives "2.50" and then "2,50".
      QString t = QString::number(v.toDouble(), 'f', 2);
      if (t.endsWith(QStringLiteral(".00"))) t.chop(3);
      return t.replace(QLatin1Char('.'), QLatin1Char(','));
    }
    default: return v.toString();
  }
}

// --- model -------------------------------------------------------------------------

int TModeloDocumentos::rowCount(const QModelIndex& pai) const {
  // A valid parent means a cell is being asked for children; a flat table must answer 0 there.
  return pai.isValid() ? 0 : m_lista.Tamanho() + (m_linhaNova ? 1 : 0);
}

int TModeloDocumentos::columnCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : int(m_campos.size()); }

QString TModeloDocumentos::Texto(int linha, int coluna) const {
  // Typed texts are looked up before the range check because the new document's row lies one past
  // the list: with 10 documents it is row 10, which the next line would turn away.
  if (const auto e = m_editados.constFind(qMakePair(linha, coluna)); e != m_editados.cend()) return *e;
  if (linha < 0 || linha >= m_lista.Tamanho() || coluna < 0 || coluna >= m_origem.size()) return {};
  const int o = m_origem.at(coluna);
  if (o < 0) return {};
  const ColunaGrade::Tipo f = m_formatos.value(coluna, ColunaGrade::Texto);
  return f == ColunaGrade::Texto ? m_lista.Texto(linha, o) : TextoDaColuna(m_lista.Valor(linha, o), f);
}

qint64 TModeloDocumentos::Recno(int linha) const {
  // The new row, like a list without a recno column, yields 0, so callers can take 0 as "no stored
  // document".
  if (linha < 0 || linha >= m_lista.Tamanho() || m_recno < 0) return 0;
  return m_lista.Valor(linha, m_recno).toLongLong();
}

QVariant TModeloDocumentos::data(const QModelIndex& indice, int papel) const {
  if (!indice.isValid()) return {};
  const int l = indice.row(), c = indice.column();
  switch (papel) {
    case Qt::DisplayRole:
      return Texto(l, c);
    case Qt::UserRole:
      return Recno(l);
    case Qt::TextAlignmentRole:
      return int(Qt::AlignCenter);
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
      // The new row has no data behind it, so it must leave before the list is read for its
      // colour.
      if (l >= m_lista.Tamanho()) return {};
      const bool fundo = papel == Qt::BackgroundRole;
      // The dispatch colours are tested first and so win over a silver column in the same cell.
      if (m_expedicao && m_lista.Texto(l, m_serie) != QStringLiteral("OK"))
        return fundo ? QColor(Qt::white) : QColor(0, 0, 255);
      // value() gives false past the end of the vector, so m_prata may be shorter than the
      // columns.
      if (m_prata.value(c)) return fundo ? QColor(192, 192, 192) : QColor(Qt::black);
      return {};
    }
    default:
      return {};
  }
}

QVariant TModeloDocumentos::headerData(int secao, Qt::Orientation orientacao, int papel) const {
  if (orientacao != Qt::Horizontal) return QAbstractTableModel::headerData(secao, orientacao, papel);
  switch (papel) {
    case Qt::DisplayRole:
      return m_titulos.value(secao);
    case Qt::BackgroundRole:
      return secao == m_colunaOrdem ? QVariant(QColor(0, 128, 0)) : QVariant();
    case Qt::ForegroundRole:
      return secao == m_colunaOrdem ? QVariant(QColor(Qt::white)) : QVariant();
    default:
      return {};
  }
}

// Both DefinirColunas and DefinirLista call this, so they may come in either order; skipping it
// after a change would leave positions that belong to the former list.
void TModeloDocumentos::ligar() {
  m_origem.clear();
  for (const QString& c : m_campos) m_origem << m_lista.Coluna(c);
  m_recno = m_lista.Coluna(QStringLiteral("recno"));
  m_serie = m_lista.Coluna(QStringLiteral("serie"));
}

void TModeloDocumentos::DefinirColunas(const QStringList& campos, const QStringList& titulos,
                                       const QVector<ColunaGrade::Tipo>& formatos) {
  beginResetModel();
  m_campos = campos;
  m_titulos = titulos;
  m_formatos = formatos;
  ligar();
  endResetModel();
}

void TModeloDocumentos::DefinirTexto(int linha, int coluna, const QString& texto) {
  if (linha < 0 || linha >= rowCount() || coluna < 0 || coluna >= columnCount()) return;
  m_editados.insert(qMakePair(linha, coluna), texto);
  emit dataChanged(index(linha, coluna), index(linha, coluna), {Qt::DisplayRole});
}

void TModeloDocumentos::DefinirLista(const TListaLida& lista) {
  beginResetModel();
  // Typed texts are keyed by row and column, not by document, so keeping them would show them on
  // whatever document now holds that position.
  m_editados.clear();
  m_lista = lista;
  m_linhaNova = false;
  ligar();
  endResetModel();
}

void TModeloDocumentos::AcrescentarLinhaNova() {
  if (m_linhaNova) return;
  // The new row's index is the count before the flag is set; the flag must change between the
  // begin and end calls, as it is what makes rowCount grow.
  const int l = rowCount();
  beginInsertRows(QModelIndex(), l, l);
  m_linhaNova = true;
  endInsertRows();
}

void TModeloDocumentos::DefinirCores(int colunaOrdem, const QVector<bool>& prata, bool expedicao) {
  m_colunaOrdem = colunaOrdem;
  m_prata = prata;
  m_expedicao = expedicao;
  // With no columns or rows, count - 1 would be -1 and the signals would carry an invalid range.
  if (columnCount() > 0) {
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
  }
}

// --- view --------------------------------------------------------------------------

TGradeDocumentos::TGradeDocumentos(QWidget* pai) : QTableView(pai), m_modelo(new TModeloDocumentos(this)) {
  setModel(m_modelo);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  verticalHeader()->setVisible(false);
  horizontalHeader()->setMinimumSectionSize(60);
  // setModel installs a new selection model, so this connection has to come after it.
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& atual, const QModelIndex& anterior) {
            emit currentCellChanged(atual.row(), atual.column(), anterior.row(), anterior.column());
          });
  connect(this, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex& i) { emit cellDoubleClicked(i.row(), i.column()); });
}

void TGradeDocumentos::setCurrentCell(int linha, int coluna) {
  // A position outside the model gives an invalid index, and the current cell then stays where it
  // was.
  const QModelIndex i = m_modelo->index(linha, coluna);
  if (i.isValid()) setCurrentIndex(i);
}
