// The stock transfer between companies (" Transferência de Produtos entre
// Filiais"): the capture panel builds a suggestion of the origin's products
// that the destination lacks below its minimum, the grid lets the user
// adjust quantities and switch rows ("S"/"N" by the space bar), and "Siga"
// posts an internal exit in the origin and an internal entry in the
// destination with both balances moved, as one write.
#pragma once

#include <QDialog>
#include <vector>

#include "exchange/regras/transferencia_regras.h"
#include "shared/fim_da_janela.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QWidget;

class TTransferenciaEmpresas : public QDialog {
  Q_OBJECT
public:
  explicit TTransferenciaEmpresas(QWidget* pai = nullptr);

  // The main menu's entry: the reminder about counting, then the window
  // maximised and shown modally.
  static int MostraTransfere();
  // Everything the opening does but the modal wait.
  void Abrir();

  void CapturarTransfereClick();
  void TodosClick(QListWidget* lista, bool marcado);
  void SigaCapClick();
  void SigaTransfereClick();
  void ExcluirClick();
  void SalvarClick();

  const std::vector<TLinhaTransfere>& Linhas() const { return m_linhas; }

  QComboBox *CbOrigem, *CbDestino;
  QLineEdit* EdPeso;
  QTableWidget* DbgOrigem;
  QPushButton *CapturarTransfere, *SigaTransfere, *Excluir, *Preview, *Salvar, *AjusteSaida, *BtMenuPaf;
  QWidget* PnEmpCap;
  QComboBox *CbCapOrigem, *CbCapDestino;
  QListWidget *CkGrupo, *CkSubGrupo, *CkFornecedor;
  QPushButton *SigaCap, *SaidaCap;

  // Grid columns.
  enum Coluna { cCodigo, cFabrica, cDescricao, cFornecedor, cUnidade, cCusto, cSaldoOrigem, cMinimoOrigem,
                cDisponivel, cTransfere, cSaldoDestino, cMinimoDestino, cSugestao, cTotal };

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  std::vector<TLinhaTransfere> m_linhas;
  bool m_preenchendo = false;
  // The column the rows are in the order of, and whether downwards.
  int m_ordem = -1;
  bool m_decrescente = false;
  void preencherGrade();
  // A click on a column's title: the rows in that column's order (again:
  // the other way), text as text and amounts as numbers.
  void ordenarPor(int coluna);
  void mostrarPeso();
  void sugestaoEditada(int linha, int coluna);
  void preencherListas();
  // The window's end: the connections to its grids' cells and models end
  // with it, before its base's end closes an open cell's editor.
  TFimDaJanela m_fim;
};
