// The period forms of the fiscal menu: the DAVs issued (report on the
// printer or the file "ArqDavEmitidosPaf.txt"), the means-of-payment report,
// the sales of the period (Sintegra or SPED, by their generators), the pump
// meters (report or "Encerrante.txt") and the pump maintenance file.
#pragma once

#include <QDateTime>
#include <functional>

#include "paf/telas/janela_paf.h"

class QCheckBox;
class QRadioButton;

class TMenuPafDavEmitidos : public TJanelaPaf {
  Q_OBJECT
public:
  explicit TMenuPafDavEmitidos(QWidget* parent = nullptr);
  // The report, or with "Arquivo" ticked the file; then closes.
  void BtnGerarDavEmitidoSigaClick();
  QLineEdit *InicioPerDavEmitido = nullptr, *FinalPerDavEmitido = nullptr;
  QCheckBox* CkDavArquivo = nullptr;
  QPushButton *BtnGerarDavEmitidoSiga = nullptr, *BtnGerarDavEmitidoSaida = nullptr;

private:
  void arquivo(const QDate& inicio, const QDate& fim);
};

class TMenuPafMeiosPagamentos : public TJanelaPaf {
  Q_OBJECT
public:
  explicit TMenuPafMeiosPagamentos(QWidget* parent = nullptr);
  // Prints the report of the period and closes.
  void BtnPafFormaPagamentoSigaClick();
  QLineEdit *InicioRelFormaPag = nullptr, *FinalRelFormaPag = nullptr;
  QPushButton *BtnPafFormaPagamentoSiga = nullptr, *BtnPafFormaPagamentoSaida = nullptr;
};

class TMenuPafVendasDoPeriodo : public TJanelaPaf {
  Q_OBJECT
public:
  explicit TMenuPafVendasDoPeriodo(QWidget* parent = nullptr);
  // The Sintegra file (convênio 57/95) of its period; the form stays.
  void BtnVendasPeriodoSigaClick();
  // The SPED file (ato COTEPE 09/08) of its period; closes.
  void btnspeedfiscalClick();
  // "<laudo><yyyymmdd><hhmmss>.txt" of the computer's clock.
  static QString NomeArquivo(const QString& laudo, const QDateTime& agora);
  QLineEdit *InicioVdSintegra = nullptr, *FimVdSintegra = nullptr, *iniciospedfiscal = nullptr, *FimSpedFiscal = nullptr;
  QPushButton *BtnVendasPeriodoSiga = nullptr, *btnspeedfiscal = nullptr, *BtnVendasPeriodoSaida = nullptr;
  // The computer's clock (tests set it).
  std::function<QDateTime()> Relogio;

private:
  bool periodo(QLineEdit* inicio, QLineEdit* fim, QDate& de, QDate& ate);
  // Signs the generated file; false (told) when it is missing.
  bool assinarGerado(const QString& nome);
};

class TMenuPafEncerrantes : public TJanelaPaf {
  Q_OBJECT
public:
  explicit TMenuPafEncerrantes(QWidget* parent = nullptr);
  // The chosen output; the form stays open.
  void btEncerranteSigaClick();
  QRadioButton *rbImpressao = nullptr, *rbArquivo = nullptr;
  QPushButton *btEncerranteSiga = nullptr, *btEncerranteSaida = nullptr;
};

class TMenuPafManutencaoBombaCombust : public TJanelaPaf {
  Q_OBJECT
public:
  explicit TMenuPafManutencaoBombaCombust(QWidget* parent = nullptr);
  // Writes, signs and tells the file of the period, then closes.
  void BtnGerarClick();
  QLineEdit *InicioManutBomba = nullptr, *FinalManutBomba = nullptr;
  QPushButton *BtnGerar = nullptr, *BtnSaida = nullptr;
};
