// The item grid of a sale screen (the register's and the counter's) and its
// bringing up to the item rows the screen holds.
#pragma once

#include <QBitArray>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QtGlobal>
#include <algorithm>
#include <functional>
#include <vector>

#include "shared/fim_da_janela.h"

class TRegistroEditavel;

// The grid's column titles. Qt's header measures every title again for its
// size whenever a line is added or taken out (the table asks it at each
// layout); the titles' size changes only with the titles, the columns, their
// widths, the font or the style, and is measured again only then. Clicked
// and highlighted as a table's own titles: a title shows whether its column
// meets the selection (and whether the whole column is selected); moving
// the selected line from one line to another changes neither, and the
// titles are not painted again for it (Qt's header repaints every title the
// selection touches on each change).
class TTitulosGradeItens : public QHeaderView {
public:
  explicit TTitulosGradeItens(QWidget* pai);
  void setModel(QAbstractItemModel* modelo) override;
  QSize sizeHint() const override;

protected:
  bool event(QEvent* evento) override;
  void selectionChanged(const QItemSelection& selecionadas, const QItemSelection& desmarcadas) override;

private:
  QBitArray marcas() const;
  mutable QSize m_dica;
  QBitArray m_marcas;
};

// How the item grids draw a cell. A cell of plain text on one line (no
// check box, no picture, not selected, focused, edited or under the mouse)
// is drawn as the style draws it, pixel for pixel, with its text laid out
// once and its glyphs kept for the drawing; the style lays it out three
// times (for its size, its elision and its drawing) and shapes it again to
// draw it. A text too wide is elided as the style elides it. Any other
// cell, a text the wrapping breaks into lines among them, is drawn by the
// style. A style sheet over such a grid styles only its selected or focused
// items (as the screens' sheets do). The item grid draws its cells by it;
// the screens that draw some cells their own way derive from it.
class TDesenhoCelulasItens : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;
};

// The grid of a sale's items. A line posted, changed or taken out repaints
// that line and the lines under it (those that moved; the empty strip
// below them only when lines were taken out), never the lines above it,
// whatever the sale's length: Qt's table repaints its whole
// viewport whenever its number of lines changes. When the grid follows the
// new line down, the scroll moves the lines already drawn and only the line
// that came into view is drawn; it scrolls by pixels so that the lines move
// by exactly their height (a scroll by lines realigns the last line with the
// bottom on its own and would leave the lines drawn out of place). A change
// of columns, font, style or the whole model repaints the whole grid. The
// column titles are measured again only when they, the columns or the font
// change, not at every line.
class TGradeItensVenda : public QTableWidget {
public:
  explicit TGradeItensVenda(QWidget* pai = nullptr);
  TGradeItensVenda(int linhas, int colunas, QWidget* pai = nullptr);
  ~TGradeItensVenda() override;

  void doItemsLayout() override;

protected:
  bool event(QEvent* evento) override;

private:
  void ligar();
  void linhasMudaram(int primeira);

  // The first line inserted or taken out since the last layout; -1 for none.
  int m_primeiraMudada = -1;
  // Lines were taken out since the last layout: what lay below the last
  // line is uncovered.
  bool m_tirouLinhas = false;
  // Something besides lines changed since the last layout: all of it again.
  bool m_inteira = false;
  // The model's signals: the base's end deletes the model, which empties
  // itself on the way out.
  TFimDaJanela m_fim;
};

// After rows were posted, changed or deleted one by one in memory, only
// their lines, when the grid shows a generation whose changes since are all
// still held (`TRegistroEditavel::MudancasDesde`); otherwise every line
// again. `geracao` is the generation the grid shows
// (0: none), kept by the caller and updated here; `preencher(linha)` fills a
// grid line from the current row of the item query. The current row is left
// wherever the filling left it. `linhas(linha, passo)`, when given, hears
// of the grid's lines before they are filled: a line inserted (+1) or
// removed (-1) at `linha`, or every line made again (linha -1, passo the
// new count), so that what the caller keeps per line follows the grid.
void AtualizarGradeItens(QTableWidget* grade, TRegistroEditavel& itens, quint64& geracao, bool soAMudanca,
                         const std::function<void(int)>& preencher,
                         const std::function<void(int linha, int passo)>& linhas = {});

// Whether `texto` drawn in `fonte` fits a column `largura` wide leaving
// `margem` on each side (one pixel of tolerance), as a grid asks before
// widening a column for a cell it wrote. A plain Latin text clearly inside
// is answered from its characters' advances, without laying it out; a text
// near the edge, or of another script, is measured as it is drawn (each
// text once while the font stays the same).
bool TextoCabeNaColuna(const QFont& fonte, const QString& texto, int margem, int largura);

// What a caller keeps per grid line (`porLinha`) following the lines
// `AtualizarGradeItens` reports to its `linhas`: a new value where a line
// was inserted, the value of a line taken out removed, all of them made
// again with every line.
template <typename T>
void SeguirLinhasDaGrade(std::vector<T>& porLinha, int linha, int passo) {
  if (linha < 0)
    porLinha.assign(size_t(passo), T{});
  else if (passo > 0)
    porLinha.insert(porLinha.begin() + std::min<qsizetype>(linha, qsizetype(porLinha.size())), T{});
  else if (size_t(linha) < porLinha.size())
    porLinha.erase(porLinha.begin() + linha);
}
