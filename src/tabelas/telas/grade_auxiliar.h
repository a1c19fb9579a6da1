// The register editor's auxiliary grid: the detail list of the main row
// (the accounts of a result centre, the items of a price table ...), a
// query of the data module that follows the main grid's row, with its own
// buttons Incluir, Alterar, Cancelar, Salvar and Excluir offered by rights.
// Enter walks the columns; on the last it posts and starts a new detail
// row; leaving a changed row posts it.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "shared/fim_da_janela.h"
#include "tabelas/telas/grade_tabela.h"

class QPlainTextEdit;
class QTabWidget;
class QTextEdit;
class QToolButton;
class TConsultaTabela;

class TGradeAuxiliar : public QWidget {
  Q_OBJECT
public:
  explicit TGradeAuxiliar(QWidget* pai = nullptr);

  TGradeTabela* DbgQuery = nullptr;
  QToolButton *BtIncluirAux = nullptr, *BtAlterarAux = nullptr, *BtCancelarAux = nullptr, *BtSalvarAux = nullptr,
              *BtExcluirAux = nullptr;

  // Under the rows, a memo (`PgAux1`) and a formatted text (`PgAux2`) on
  // columns of the current detail row.
  QTabWidget* PgAux = nullptr;
  QPlainTextEdit* MemoAux1 = nullptr;
  QTextEdit* RichAux2 = nullptr;

  // The detail query (null: none) and the rights of the three buttons; the
  // text pages unbound.
  void Definir(TConsultaTabela* consulta, bool incluir, bool excluir, bool alterar);
  // Binds the text pages to columns of the detail rows (empty: the page
  // stays hidden); the formatted text comes forward when bound, the memo
  // otherwise; read-only pages are grey.
  void DefinirTextos(const QString& colunaMemo, const QString& colunaRico, bool somenteLeitura);
  // The pages over the current row of another query that follows the
  // detail row (the activity a line names), with their captions and each
  // page's own read-only mark; a changed text is written when its page is
  // left.
  void DefinirTextosDe(TConsultaTabela* consulta, const QString& colunaMemo, const QString& colunaRico,
                       const QString& legendaMemo, const QString& legendaRico, bool memoLeitura, bool ricoLeitura);
  // The query the pages show (the detail's own unless another was given).
  TConsultaTabela* ConsultaTextos() const;
  TConsultaTabela* Consulta() const { return DbgQuery->Modelo->Consulta(); }
  // Called before the user works here: posts the main row's pending change.
  std::function<bool()> AntesDeEntrar;
  // True while that check runs (it is not run again meanwhile).
  bool m_entrando = false;
  // The keys the grid hands to the editor's key handler first (true: taken).
  std::function<bool(QKeyEvent*)> Teclas;

  enum class Estado { Navegando, Editando, Inserindo };
  Estado EstadoAtual() const;
  int Linhas() const;
  QString Celula(int linha, const QString& coluna) const;
  int ColunaDe(const QString& coluna) const;

  void BtIncluirAuxClick();
  void BtAlterarAuxClick();
  void BtCancelarAuxClick();
  bool BtSalvarAuxClick();
  void BtExcluirAuxClick();
  // Selects a column of the current row and gives the grid the keys.
  void Selecionar(const QString& campo);

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  void enter();
  void fecharEditor();
  void ocultarLigacao();
  void mostrarTextos();
  void escreverTexto(const QString& coluna, const QString& texto);
  void pintarTexto(QWidget* pagina, bool somenteLeitura);
  void gravarTextos();
  bool m_sincronizando = false;
  bool m_mostrandoTexto = false;
  TConsultaTabela* m_consultaTextos = nullptr;
  int m_observador = 0;
  QString m_colunaMemo, m_colunaRico;
  // The window's end: the connections to its grids' cells and models end
  // with it, before its base's end closes an open cell's editor.
  TFimDaJanela m_fim;
};
