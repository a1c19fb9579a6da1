// The counter's capture window (`TBalcaoCapturar`, "Capturar Orçamento" /
// "Capturar Balcão"): the quotes and DAV waiting in `os`, or the pre-sales
// the counters sent to the register, listed (when the terminal shows the
// lists) with a number field; Enter on a row, or a number typed and
// confirmed, takes the document back onto the counter.
#pragma once

#include <QDialog>
#include <vector>

#include "pos/dados/orcamento_balcao_dados.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TCaixaBalcao;

class TBalcaoCapturar : public QDialog {
  Q_OBJECT
public:
  TBalcaoCapturar(TCaixaBalcao* balcao, std::vector<TDocumentoCaptura> lista);

  // Laid out for quotes (the kind word "Orçamento") or pre-sales and shown
  // modally; the dialog's result.
  int CapturarOrcamento(const QString& tipo, bool verLista);
  int CapturarBalcao(bool verLista);
  // The current row of the list captured.
  void CapturarOrcamentoSigaClick();
  void CapturarBalcaoSigaClick();
  void CapturarSaidaClick() { reject(); }

  QFrame *PnCapturarOrcamento = nullptr, *PnCapturarBalcao = nullptr;
  QLabel* LbOrcamento = nullptr;
  QTableWidget *DbgCapturarOrcamento = nullptr, *DbgCapturarBalcao = nullptr;
  QLineEdit *OrcamentoNumero = nullptr, *BalcaoNumero = nullptr;
  QPushButton *CapturarOrcamentoSiga = nullptr, *CapturarOrcamentoSaida = nullptr, *CapturarBalcaoSiga = nullptr,
              *CapturarBalcaoSaida = nullptr;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void showEvent(QShowEvent* evento) override;

private:
  TCaixaBalcao* m_balcao;
  std::vector<TDocumentoCaptura> m_lista;
  QString m_tipo;
  bool m_orcamento = true;
  QFrame* montarPagina(const char* nome, const QString& rotulo, QLabel** lbRotulo, QTableWidget** grade,
                       QLineEdit** numero, QPushButton** siga, QPushButton** saida);
  void preencher(QTableWidget* grade);
  int mostrar(QFrame* pagina, QTableWidget* grade, bool verLista, bool ultimaLinha);
  // Enter in a number field: the number completed, looked up, confirmed.
  void numeroEnter(QLineEdit* campo);
  void capturar(const TDocumentoCaptura& d);
};
