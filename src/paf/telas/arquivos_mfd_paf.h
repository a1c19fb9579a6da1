// The MFD files of the fiscal menu: the file of the detail memory in the
// Ato Cotepe 17/04 layout ("Rel. Arq MFD", `TMenuPafArqMFD`) and its printed
// image ("Espelho da MFD", `TMenuPafEspelhoMFD`), each by dates or by COO
// numbers, copied from where the vendor library leaves it into the txt
// folder and signed.
#pragma once

#include <QDateTime>
#include <functional>

#include "paf/telas/janela_paf.h"

// What both MFD forms lay out: the section "Data :" with its date range,
// the section "Coo :" with its COO range ("000001" to "000050"), an Enter
// for each and the form's Esc.
class TJanelaMfdPaf : public TJanelaPaf {
  Q_OBJECT
public:
  using TJanelaPaf::TJanelaPaf;

protected:
  struct TSecoesMfd {
    QLineEdit *DataInicio = nullptr, *DataFim = nullptr, *CooInicio = nullptr, *CooFim = nullptr;
    QPushButton *SigaData = nullptr, *SigaCoo = nullptr, *Saida = nullptr;
  };
  // `nomes`: the date edits, the date Enter, the COO edits, the COO Enter
  // and the Esc; `legendas`: the COO edits' captions.
  TSecoesMfd secoes(const QStringList& nomes, const QStringList& legendas);
};

class TMenuPafArqMFD : public TJanelaMfdPaf {
  Q_OBJECT
public:
  explicit TMenuPafArqMFD(QWidget* parent = nullptr);
  // The file by dates and by COO numbers; a stop leaves the form open.
  void BtnMFDsigaClick();
  void btnMFDSigacooClick();

  QLineEdit *InicioMFD = nullptr, *FimMFD = nullptr, *EdCooMFDinicio = nullptr, *EdCooMFDfim = nullptr;
  QPushButton *BtnMFDsiga = nullptr, *btnMFDSigacoo = nullptr, *BtnMFDSaida = nullptr;
  // The moment that names the file (tests set it).
  std::function<QDateTime()> Relogio;

private:
  // The brand's file of the range; false when a stop leaves the form open.
  bool gerar(bool porData, const QString& inicio, const QString& fim, const QString& serial);
};

class TMenuPafEspelhoMFD : public TJanelaMfdPaf {
  Q_OBJECT
public:
  explicit TMenuPafEspelhoMFD(QWidget* parent = nullptr);
  // The mirror by dates ("dd/mm/yy"; with a sender the operator is asked)
  // and by COO numbers (always asked).
  void EspelhoMfdSigaClick(QObject* remetente);
  void EspelhoMFDSigaCooClick();

  QLineEdit *edtDataInicioEspMFD = nullptr, *edtDataFimEspMFD = nullptr, *edtReducaoInicioEspMfd = nullptr,
            *edtReducaoFimEspMfd = nullptr;
  QPushButton *EspelhoMfdSiga = nullptr, *EspelhoMFDSigaCoo = nullptr, *BtnEspelhoMfdSaida = nullptr;

private:
  // The model's mirror into `nome`; false when the model is refused (the
  // form stays open).
  bool espelho(bool porData, const QString& inicio, const QString& fim, const QString& nome);
};

// The menu entries "TMenuPafArqMFD.ShowModal" and "TMenuPafEspelhoMFD.ShowModal".
bool EntradaArquivoMfdPaf(const QStringList& argumentos);
bool EntradaEspelhoMfdPaf(const QStringList& argumentos);
