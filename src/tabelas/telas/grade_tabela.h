// The grids of the register editor over a query of the data module: the
// query's visible fields as columns, its rows (the one being edited or
// inserted as typed so far), and a cell typed stored in the query's row.
// The cell editor walks on with Enter, searches with F3, takes "." typed in
// a decimal column as the comma and completes a column of a pick list with
// its entry. The query's own changes (rows read, a row posted, inserted or
// removed, the current row moved by a rule) reach the grid as they happen.
#pragma once

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

class TConsultaTabela;
struct TCampoTabela;
struct TRegraF3;

class TModeloConsulta : public QAbstractTableModel {
  Q_OBJECT
public:
  explicit TModeloConsulta(QObject* pai = nullptr);
  ~TModeloConsulta() override;

  // Binds the query (null: none).
  void Definir(TConsultaTabela* consulta);
  TConsultaTabela* Consulta() const { return m_consulta; }
  // The field shown in a column (an index of the query's fields), -1 for none.
  int CampoDaColuna(int coluna) const;
  const TCampoTabela* Campo(int coluna) const;
  // The column of a field (any letter case), -1 when it is not shown.
  int ColunaDoCampo(const QString& nome) const;
  // Rows (a new row inserted included) and the query's cells are the model's.
  int rowCount(const QModelIndex& pai = QModelIndex()) const override;
  int columnCount(const QModelIndex& pai = QModelIndex()) const override;
  QVariant data(const QModelIndex& indice, int papel) const override;
  bool setData(const QModelIndex& indice, const QVariant& valor, int papel) override;
  QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;
  bool setHeaderData(int secao, Qt::Orientation orientacao, const QVariant& valor, int papel) override;
  Qt::ItemFlags flags(const QModelIndex& indice) const override;

  // The query is changing its rows (the views' moves are not the user's).
  bool Mudando() const { return m_mudando; }
  // Called when the query moved its current row by itself.
  std::function<void(int linha)> AoMudarLinhaAtual;
  // A typed value the query refused (its message was shown).
  std::function<void()> AoRecusar;
  // The last typed value was refused (the editor's key does not go on).
  bool UltimaRecusada = false;

private:
  void aoMudar(int mudanca, int linha);
  void lerColunas();

  TConsultaTabela* m_consulta = nullptr;
  int m_observador = 0;
  bool m_mudando = false;
  std::vector<int> m_campos;
  std::map<std::pair<int, int>, QVariant> m_titulos;  // section, role
};

class TGradeTabela : public QTableView {
  Q_OBJECT
public:
  explicit TGradeTabela(QWidget* pai = nullptr);

  TModeloConsulta* Modelo = nullptr;
  // An edit begins in a cell: false refuses it (no editor opens).
  std::function<bool(const QModelIndex& indice)> AntesDeEditar;

  int currentRow() const;
  int currentColumn() const;
  void setCurrentCell(int linha, int coluna);
  int rowCount() const;
  int columnCount() const;
  // The column the keys start on: the first shown.
  int PrimeiraColuna() const;
  int UltimaColuna() const;

signals:
  void cellDoubleClicked(int linha, int coluna);

protected:
  bool edit(const QModelIndex& indice, EditTrigger gatilho, QEvent* evento) override;
};

class TDelegadoTabela : public QStyledItemDelegate {
public:
  TDelegadoTabela(QObject* pai, TModeloConsulta* modelo, std::function<void()> enter, std::function<void()> f3);
  QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;
  // The window paints the cells itself when set (true: painted).
  std::function<bool(QPainter*, const QStyleOptionViewItem&, const QModelIndex&)> Pintar;
  void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;
  // The cell painted the default way, in the option's colours.
  void PintarPadrao(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const {
    QStyledItemDelegate::paint(pintor, opcao, indice);
  }

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  TModeloConsulta* m_modelo;
  std::function<void()> m_enter, m_f3;
};

// Runs an operation on a query from a window: a rule's refusal (EAbort,
// its message already shown) or a failed write (its message shown here)
// give false.
bool ExecutarNaConsulta(const std::function<void()>& operacao);

// Opens the search of a column's rule, the row's values in its condition,
// `condicao` in place of the rule's when given; the value picked (empty
// when closed without a choice).
QString BuscarPorRegraF3(const TRegraF3& regra, const std::function<QString(const QString& coluna)>& valor,
                         const QString& condicao = QString());
