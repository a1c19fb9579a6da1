// The plain register-table editor the people registers open from a caption:
// the rows of one small table (civil status, districts, functions ...) in a
// grid where rows are added, changed and removed, and from which one row's
// value is chosen for the field the caption belongs to. The registers reach
// it through `EditarTabelaDoCampo` (over the hub's `EditarTabelaPorNome`),
// whose route `EditorTabelaPorNome` the generic register-table editor takes
// over once it exists.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "shared/fim_da_janela.h"

class QLabel;
class QTableWidget;
class QToolButton;
class QWidget;

// The table an editor name stands for and the column whose value a chosen
// row gives ("origemindicacao" edits `ciente`, "planosaude" `convenio`).
struct TTabelaEditavel {
  QString Tabela, Coluna;
};
std::optional<TTabelaEditavel> TabelaDoEditor(const QString& nome);

class TEditorTabela : public QDialog {
  Q_OBJECT
public:
  TEditorTabela(const TTabelaEditavel& tabela, const QString& titulo, QWidget* parent = nullptr);

  // Shows the editor modally; the chosen row's value (empty: none chosen).
  QString Executar();
  // Replaces the modal run in the tests: drives the shown editor.
  static std::function<void(TEditorTabela&)> RoteiroExibir;

  QLabel* Titulo = nullptr;
  QTableWidget* Grade = nullptr;
  QToolButton *BtIncluir = nullptr, *BtGravar = nullptr, *BtExcluir = nullptr, *BtEscolher = nullptr,
              *BtSaida = nullptr;

  // A new empty row at the end of the grid, its first cell focused.
  void IncluirClick();
  // Writes the current row (an insert for a new one); false when refused.
  bool GravarClick();
  // Removes the current row after the question.
  void ExcluirClick();
  // The current row's value is chosen (written first when changed) and the
  // editor closes.
  void EscolherClick();
  void SaidaClick();

  // A cell of the grid as typed (column by name).
  void DefinirCelula(int linha, const QString& coluna, const QString& texto);
  QString Celula(int linha, const QString& coluna) const;
  int Linhas() const;
  QString Escolhido() const { return m_escolhido; }

protected:
  void keyPressEvent(QKeyEvent* evento) override;

private:
  void carregar(qint64 recnoAtual = 0);
  int colunaDe(const QString& coluna) const;
  qint64 recnoDaLinha(int linha) const;

  TTabelaEditavel m_tabela;
  QStringList m_colunas;     // the table's columns but `recno`
  std::vector<int> m_tipos;  // their server types
  std::vector<bool> m_alteradas;
  QString m_escolhido;
  bool m_preenchendo = false;
  // The window's end: the connections to its grids' cells and models end
  // with it, before its base's end closes an open cell's editor.
  TFimDaJanela m_fim;
};

// Opens the register table behind a caption through the hub's
// `EditarTabelaPorNome`. Without `direito` (when one is named) the refusal is
// shown with the focus on `controle` and nothing opens (false); otherwise the
// table's entry runs, the value chosen there goes into `controle` (an edit
// box or a combo box) and `controle` takes the focus.
bool EditarTabelaDoCampo(const QString& nome, const QString& titulo, const QString& direito, QWidget* controle);

// The default entry of the register-table editor for a table the plain
// editor knows: opens it on the table, the value picked going into the
// control of the running `EditarTabelaPorNome` call.
bool EntradaEditorTabela(const QString& nome);
// Defines "TTabelasAdmin.<entry>" for each listed table the plain editor knows.
void RegistrarEditoresTabela(const std::function<void(const QString&, std::function<bool(const QStringList&)>)>& definir);

// The route of `EditarTabelaPorNome` to an editor: the editor name, the
// caption; answers the value chosen. The plain editor above by default.
extern std::function<QString(const QString& nome, const QString& titulo)> EditorTabelaPorNome;
