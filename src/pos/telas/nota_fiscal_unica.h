// "Unir Vendas" (`TNotaFiscalUnica`): the register sales of one customer in
// a date range gathered into a list, lines removed at will, and the items of
// the sales left written as one pre-order ("PP"), the basis of one invoice
// for all of them. The sales themselves are not changed.
#pragma once

#include "pos/telas/janela_manutencao.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class QProgressBar;
class QTableWidget;

class TNotaFiscalUnica : public TJanelaManutencao {
  Q_OBJECT
public:
  explicit TNotaFiscalUnica(QWidget* parent = nullptr);

  // Leaves only the given types in the type list (ticked, disabled) and shows
  // the coupon-only option when asked (the main menu's set-up).
  void Preparar(const QStringList& tipos, bool mostrarSoComCupom);

  // Gathers the list; true when a sale was found.
  bool BtUnirVendaCapturaClick();
  // Writes the pre-order; its number, empty when nothing was written.
  QString BtUnirVendaSigaClick();
  void BtUnirVendaExcluirClick();

  QLineEdit *EdUnirVendaCliente = nullptr, *EdUnirVendaInicio = nullptr, *EdUnirVendaFim = nullptr;
  QComboBox* CbUniaoEmpresa = nullptr;
  QLabel* LbUniaoEmpresa = nullptr;
  QListWidget* CkUniaoVendaTipo = nullptr;
  QCheckBox* CkSocomcupom = nullptr;
  QTableWidget* DbgUnirVenda = nullptr;
  QPushButton *BtUnirVendaCaptura = nullptr, *BtUnirVendaSiga = nullptr, *BtUnirVendaExcluir = nullptr,
              *BtUnirVendaSaida = nullptr;
  QProgressBar* GProgresso = nullptr;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  bool vendaMarcada() const;
  void abrirLista();
};
