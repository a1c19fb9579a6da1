// "Emitir Boleto Bancário": the one screen through which every module
// issues boletos for the receivable instalments it put into the work table
// `boleto`. Three ways: the complete laser boleto (one A4 page per row), the
// pre-printed boleto, and the day's remittance batch file of the account's
// bank.
#pragma once

#include <QDate>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "finance/dados/boleto_dados.h"
#include "finance/regras/boleto.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;

class TBoletoBancario : public QWidget {
  Q_OBJECT
public:
  explicit TBoletoBancario(QWidget* parent = nullptr);
  ~TBoletoBancario() override;

  QTabWidget* Paginas = nullptr;
  QLabel* LbBanco = nullptr;
  QPlainTextEdit* DbObservacaoBanco = nullptr;
  QCheckBox *CkBoletoLazer = nullptr, *CkLote = nullptr, *CkUnico = nullptr, *DBCheckBox1 = nullptr,
            *CkBoletoMatricial = nullptr;
  QComboBox* CbBancoMatricial = nullptr;
  QLabel* LbBancoMatricial = nullptr;
  QPushButton* ConfigurarBoleto = nullptr;
  QFrame* PnEvolucao = nullptr;
  QProgressBar* Evolucao = nullptr;
  QTableWidget* DbgRecPag = nullptr;
  QLabel* LbPagador = nullptr;
  QPushButton *SigaBoleto = nullptr, *DefineImpressora = nullptr, *SaidaBoleto = nullptr;
  QTimer TimerSaida;

  QString CodigoBanco;
  bool BoletoFantasia = false;
  int TopoOriginal = 0;
  TRLBTitulo BoletoLazer;
  TRLBRemessa RLBRemessa1;

  // Refuses rows of two accounts (and closes itself half a second later);
  // otherwise lists the rows and makes current the first row's bank.
  void FormShow();
  // The options exclude one another.
  void Check(QCheckBox* origem);
  void SigaBoletoClick();
  // Turns every row into a title; false when a check stopped the run (the
  // message shown and the screen closed). Without the batch option it ends
  // with the preview of all pages (EAbort).
  bool MontaBoletoLazer();
  // The day's remittance file of the account's bank.
  void GerarLote();
  // The pre-printed boleto of the rows on the bank's form.
  void BoletoMatricial();
  // The layout designer on the rows' bank; this screen closes.
  void ConfigurarBoletoClick();
  void SaidaBoletoClick();
  // The bank made current (its instruction text and flag on the screen).
  const std::optional<TBancoBoleto>& BancoAtual() const { return m_banco; }

protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

private:
  TBoletoDados m_dados;
  std::optional<TBancoBoleto> m_banco;
  bool m_mostrada = false;
  QDate dataTrabalho() const;
  void tornarBancoAtual(const std::optional<TBancoBoleto>& banco);
  void gravarBancoAtual();
  void listarLinhas();
  // Shows a stop and closes the screen; always false.
  bool parar(const QString& texto, const QString& tipo);
  bool prepararLinha(const TLinhaBoleto& linha, bool lote);
};

// The `Modulos()` entry: shows the screen modally on the work rows; "S"
// shows the batch option.
bool EntradaBoletoBancario(const QStringList& argumentos);
