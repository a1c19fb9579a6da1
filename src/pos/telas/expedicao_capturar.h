// The dispatch capture dialog (`TExpedicaoCapturar`, "Capturar Caixa"):
// picks the register sale whose goods are to be handed over, or a dispatch
// document left in custody, and loads its items into the station.
#pragma once

#include <QDialog>
#include <vector>

#include "pos/dados/expedicao_dados.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class TExpedicao;

class TExpedicaoCapturar : public QDialog {
  Q_OBJECT
 public:
  TExpedicaoCapturar(TExpedicao* estacao, std::vector<TVendaExpedicao> lista, bool soRomaneio);

  // Shows the dialog modally, with or without the list of sales; the
  // modal result.
  int CapturarCaixa(bool comLista);
  // Enter in the number field: the typed number looked up.
  void CaixaNumeroEnter();
  // Captures the row of the list (`CapturarCaixaSigaClick`); false when
  // nothing was captured.
  bool Capturar(const TVendaExpedicao& venda);
  void CapturarCaixaSigaClick();
  void BtCustodiaClick();
  const std::vector<TVendaExpedicao>& Lista() const { return m_lista; }

  QLineEdit* CaixaNumero = nullptr;
  QToolButton *BtCustodia = nullptr, *CapturarCaixaSiga = nullptr, *CapturarCaixaSaida = nullptr;
  QTableWidget* DbgCapturarCaixa = nullptr;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  TExpedicao* m_estacao;
  std::vector<TVendaExpedicao> m_lista;
  bool m_soRomaneio;
  void preencher();
};
