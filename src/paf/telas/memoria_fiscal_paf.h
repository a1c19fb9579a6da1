// The fiscal-memory reading of the fiscal menu ("Relatório da Memória
// Fiscal"): complete (LMFC) or simplified (LMFS), by dates or by reduction
// numbers, printed on the fiscal printer or written to a file that is
// copied into the txt folder and signed. Each printer model is read by its
// driver's operation; the fiscal printer layer drives the same form, never
// shown, for the monthly reading.
#pragma once

#include <QDateTime>
#include <functional>

#include "fiscal_printer/menu_paf.h"
#include "paf/telas/janela_paf.h"

class QCheckBox;

class TJanelaMemoriaFiscal : public TJanelaPaf, public TMenuPafMemoriaFiscal {
  Q_OBJECT
public:
  explicit TJanelaMemoriaFiscal(QWidget* parent = nullptr);

  // Stores "LMFC" or "LMFS" for this and every later form.
  void DefinirTipoLeitura(const QString& tipo) override;
  static QString LerTipoLeitura();
  // The reading by date as the layer runs it: the period of the fields
  // `InicioMemoria`/`FimMemoria` (when set), no question asked.
  void MemoriaFiscalSigaClick() override;
  // Shows the form modally with the fields' period.
  int ShowModal() override;

  // The reading by date; with a sender the operator is asked first.
  void MemoriaFiscalSiga(QObject* remetente);
  // The reading by reduction; always asked.
  void btnMemoriaReduClick();
  void BtnSaidaParcialClick() { close(); }

  QLineEdit *EdInicioMemoria = nullptr, *EdFimMemoria = nullptr, *InicioReducao = nullptr, *FimReducao = nullptr;
  QCheckBox *chkCompletaData = nullptr, *CkSerialDataArquivo = nullptr, *ckCompletaAto1704Data = nullptr,
            *chkCompletaReducao = nullptr, *CkReducaoSerialArquivo = nullptr;
  QPushButton *BtMemoriaFiscalSiga = nullptr, *btnMemoriaRedu = nullptr, *BtnSaidaParcial = nullptr;
  // The moment that names the Ato Cotepe file (tests set it).
  std::function<QDateTime()> Relogio;
  // The modal show (tests replace it).
  std::function<int()> MostrarModal;

protected:
  void showEvent(QShowEvent* evento) override;

private:
  // The rules of the reading kind on the boxes (run when the form shows).
  void FormActivate();
  void aplicarCampos();
  bool datasValidas();
  // The model tests; false when one stopped the reading (the form stays).
  bool modelosPorData(bool c, bool f, bool a, const QString& inicio, const QString& fim);
  bool modelosPorReducao(bool c, bool f, const QString& inicio, const QString& fim);
  void terminar();
};
