// The restaurant's cash movement report (" Relatório de Movimento de
// Caixa"), opened by the hall's report buttons: a period, a cash desk, an
// operator and (multi-company) a company, the sections ticked by title (the
// saved profile, all, none), a run that gathers the figures into the
// workstation's `fimdia`, writes the 48-column text to "txt/relg.txt" and
// shows it, and its printing on the pre-bill printer's route. A second tab
// opens the best-seller chart of a period. The dialog frees itself when it
// closes.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QWidget;

class TMelvoraRelatorio : public QDialog {
public:
  explicit TMelvoraRelatorio(QWidget* pai = nullptr);
  ~TMelvoraRelatorio() override;

  // The selection panel.
  QFrame* PnRelatorio;
  QLineEdit *DataInicioSangria, *DataFimSangria;
  QToolButton *ImDataInicioSangria, *ImDataFimSangria;
  QComboBox *CbCaixa, *CbOperador, *CbEmpresa;
  QLabel* LbEmpresa;
  QTabWidget* PgRelatorio;
  QWidget *PgNaoFiscal, *TabSheet1;
  QListWidget* CbTipo;
  QPushButton *MeuPerfil, *MarcarTudo, *DesmarcarTudo;
  QLineEdit *GraficoVendedorInicio, *GraficoVendedorFim;
  QToolButton *ImGraficoInicio, *ImGraficoFim;
  QRadioButton *CkGarcomProduto, *CkGarcomTotal, *CkGarcomAmbos;
  QPushButton* GraficoMelhorVendedorSiga;
  QProgressBar *RelatorioEtapa, *RelatorioProgresso;
  QPushButton *SangriaSiga, *SangriaSaida;
  // The result panel.
  QFrame* PnMemoSangria;
  QPlainTextEdit* MemoSangria;
  QPushButton *SaidaSangria, *BtMelvoraImprimirFechamentoCaixa;

  // Opens modally with the operator, company and cash desk preselected
  // (each trimmed; a text not listed leaves its box empty), no section
  // ticked but the profile's.
  void Executar(const QString& operador, const QString& empresa, const QString& caixa);
  void MeuPerfilClick();
  void MarcarTudoClick();
  void DesmarcarTudoClick();
  // Checks both period texts, logs the run and runs it.
  void SangriaSigaClick();
  // The run: figures, "txt/relg.txt", the result panel.
  void RelImp();
  void SaidaSangriaClick();
  void SangriaSaidaClick();
  void GraficoMelhorVendedorSigaClick();
  void BtMelvoraImprimirFechamentoCaixaClick();

  // The section titles ticked now, in the list's order.
  QStringList SecoesMarcadas() const;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

private:
  QString m_operador, m_empresa, m_caixa;
  void mostrarPainel(QFrame* painel);
  void calendario(QLineEdit* campo, QToolButton* imagem);
  // A period text checked as a date and time; false after the hub's message.
  bool dataValida(QLineEdit* campo, const QString& nome, bool comHora);
};

extern QPointer<TMelvoraRelatorio> MelvoraRelatorio;
