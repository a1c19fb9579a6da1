// The batch settlement window (`TBaixaMultipla`, "Baixa multipla"): every
// open title of the listing kind that matches a filter is settled in one
// run with the same settlement data. Its second page hands a bank return
// file to the bank readers (`BaixaBrasil` and its siblings), which settle
// its paid titles; the third page is their report.
#pragma once

#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;

class TBaixaMultipla : public QWidget {
  Q_OBJECT
public:
  explicit TBaixaMultipla(QWidget* parent = nullptr);

  // Labels and fields for the listing kind ("1", "2" or "5"); shows the
  // window modally.
  void MontaBaixaMultipla(const QString& tipo);
  // The same without showing the window.
  void PrepararTipo(const QString& tipo);

  void SigaMultiBaixaClick();
  void SigaBaixaAutomaticaClick();
  void ImLocalRetornoBancoClick();
  void DbMultiClienteEnter();

  // The bank readers by the bank chosen on the second page.
  static QString EntradaLeitor(const QString& banco);
  // The readers of the bank return files: each settles the file's paid
  // titles on the chosen account and shows its report on "Relatorio de
  // Baixa".
  void BaixaBrasil();
  void BaixaBradesco();
  void BaixaItau();
  void BaixaSantander();

  QString Tipo;
  QTabWidget* Paginas = nullptr;
  QLineEdit *MultiDocumento = nullptr, *InicioMultiVencimento = nullptr, *FimMultiVencimento = nullptr,
            *DbMultiCliente = nullptr, *MultiPagamento = nullptr;
  QComboBox *MultiFormaPagamento = nullptr, *MultiAtividade = nullptr, *MultiEmpresa = nullptr, *MultiConta = nullptr,
            *MultiTipo = nullptr, *MultiForma = nullptr;
  QLabel *LbMultiCliente = nullptr, *LbMultiAtividade = nullptr, *LbMultiEmpresa = nullptr, *LbMultiConta = nullptr;
  QCheckBox* CkBaixaConciliada = nullptr;
  QToolButton *SigaMultiBaixa = nullptr, *SigaBaixaAutomatica = nullptr, *ImLocalRetornoBanco = nullptr;
  QLineEdit *EdArquivoBanco = nullptr, *EdTarifaCentro = nullptr, *EdTarifaPlano = nullptr, *EdJurosCentro = nullptr,
            *EdJurosPlano = nullptr;
  QComboBox *CbBancoBaixa = nullptr, *CbBancoConta = nullptr;
  QPlainTextEdit* MeBaixaMultipla = nullptr;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  // Esc: "deseja sair da baixa multipla ?", closed on "SIM".
  void perguntarSaida();

private:
  void FormCreate();
  bool recusar(const QString& texto, QWidget* foco, const QString& titulo = QStringLiteral("Atenção"));
  QString apelido() const;
  void baixarRetorno(int banco);
};
