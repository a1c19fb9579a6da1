// What the register editor's two grids share: the cell editor (Enter walks
// on, F3 searches, "." typed in a decimal column is the comma, a column of
// a fixed list completes the typed start), the typed values of a row read
// for a write, and the F3 search opened by a column's rule.
#pragma once

#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>
#include <functional>
#include <optional>
#include <vector>

#include "tabelas/dados/gravacao_tabela.h"
#include "tabelas/regras/campos_tabelas.h"
#include "tabelas/regras/valores_tabela.h"

class QTableWidget;
struct TRegraF3;

struct TColunaGrade {
  QString Nome;
  TipoColuna Tipo = TipoColuna::Texto;
  int Tamanho = 0;
};

class TDelegadoTabela : public QStyledItemDelegate {
public:
  TDelegadoTabela(QObject* pai, const std::vector<TColunaGrade>& colunas, std::function<void()> enter,
                  std::function<void()> f3, std::function<QStringList(int coluna)> lista = {});
  QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  const std::vector<TColunaGrade>& m_colunas;
  std::function<void()> m_enter, m_f3;
  std::function<QStringList(int)> m_lista;
};

// A column's position by its name (any letter case), -1 when absent; a
// cell's text; the record number a row keeps in its first cell.
int ColunaDaGrade(const std::vector<TColunaGrade>& colunas, const QString& nome);
QString TextoDaCelula(const QTableWidget* grade, int linha, int coluna);
qint64 RecnoDaGrade(const QTableWidget* grade, int linha);

// Undoes a row being typed: a new one goes, a changed one gets its values
// back.
void DesfazerLinha(QTableWidget* grade, std::vector<QStringList>& originais, int linha, bool nova);

// The values of a row to write: the cells changed (all filled ones of a new
// row) as the database takes them. The column whose text is no value of its
// kind, when one is not.
std::optional<int> ValoresDaLinha(const QTableWidget* grade, int linha, const std::vector<TColunaGrade>& colunas,
                                  const QStringList& originais, bool novo, ValoresLinha& valores);
// The message for a text that is no value of its column.
QString MensagemValorInvalido(const QString& texto, const QString& coluna);

// The checks of a row before it is written (`ConferirLinha` under the
// rule's name); a lookup that fails refuses the write.
std::optional<TRecusaLinha> ConferirLinhaDaGrade(const QString& regra, const QTableWidget* grade, int linha,
                                                 const std::vector<TColunaGrade>& colunas);

// Opens the search of a column's rule, the row's values in its condition;
// the value picked (empty when closed without a choice).
QString BuscarPorRegraF3(const TRegraF3& regra, const std::function<QString(const QString& coluna)>& valor);
