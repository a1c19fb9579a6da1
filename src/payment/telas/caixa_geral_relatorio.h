// "Relatório caixa" (`TCaixaGeralRelatorio`): the cash reports of a period.
// The user picks the closing by date (1) or by date and time (2), the sales
// statement (3) or the receipts detail (4), the period and the register,
// user and company filters, and presses "&Siga"; the dialog stays open for
// the next report. It asks a supervisor release before it shows itself.
#pragma once

#include <QDialog>
#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class TRelatorio;

class TCaixaGeralRelatorio : public QDialog {
  Q_OBJECT
public:
  explicit TCaixaGeralRelatorio(QWidget* parent = nullptr);

  // Prepares the dialog and asks the release; true when it was granted
  // (then `executar` shows it).
  bool FormCreate();
  // Sizes the window to its panel, centres it and shows it modally.
  void executar();
  void SangriaSigaClick();
  void SangriaSaidaClick() { reject(); }

  // The report builders: company, user, register, start, end (texts).
  void GerarFechamentoCaixa(const QString& empresa, const QString& usuario, const QString& caixa,
                            const QString& inicio, const QString& fim, const QString& modulo);
  void GerarDemonstrativoVenda(const QString& empresa, const QString& usuario, const QString& caixa,
                               const QString& inicio, const QString& fim);
  void GerarRecebimentoDetalhado(const QString& empresa, const QString& usuario, const QString& caixa,
                                 const QString& inicio, const QString& fim);

  // The modal show (tests replace it).
  std::function<void()> MostrarModal;

  QFrame* PnSangria;
  QLabel *ImTitulo, *LbTitulo, *LbInicio, *LbFim, *LbCaixa, *LbOperador, *LbEmpresa;
  QRadioButton *CkCaixaTela, *CkCaixaTelaHora, *CkDemonstrativoVenda, *CkDetalheRecebimento;
  QLineEdit *DataInicioSangria, *DataFimSangria, *EdCaixa, *CbOperador, *CbEmpresa;
  QPushButton *ImDataInicial, *ImDataFinal;
  QCheckBox *CkOperador, *CkVendas, *CkProdutos, *CkOs, *CkDiretoImpressora;
  QPushButton *SangriaSiga, *SangriaSaida;
  QFrame* PnProgresso;
  QProgressBar *Progresso, *Etapa;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

private:
  void opcaoClicada(bool comHora);
  void opcaoFocada(int opcao);
  void entrouNoCampo(QLineEdit* campo);
  // Moves the gauges (stage and row; -1 leaves one as it is).
  void andamento(int etapa, int linha, int total);
};

// Opens the dialog: created, released and shown, freed when it closes.
void AbrirRelatorioCaixa();
