// The SPED Fiscal (EFD ICMS/IPI) generator: the company, the period, the
// movement kinds and blocks to process, the profile and activity, the
// stored E116 and E250 obligations, a pre-validation of the period's data,
// and the generation of the file into the program's "txt" folder. The
// fiscal menu runs it without showing it (`GerarSpedPaf`).
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "fiscal_files/dados/preenchimento_sped_dados.h"
#include "fiscal_files/sped/vnl_sped_fiscal.h"
#include "shared/fim_da_janela.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class TBotaoImagem;

class TFrmSpedFiscal : public QWidget {
  Q_OBJECT
public:
  explicit TFrmSpedFiscal(QWidget* parent = nullptr);
  ~TFrmSpedFiscal() override;

  // The obligations grid of one register (E116 or E250) and its editors.
  struct GradeObrigacao {
    QString Tabela;  // "registroe116" / "registroe250"
    QCheckBox* Marca = nullptr;
    QWidget* Aba = nullptr;
    QTableWidget* Grade = nullptr;
    QPushButton *Incluir = nullptr, *Excluir = nullptr, *Salvar = nullptr, *Cancelar = nullptr;
    QComboBox *IndProc = nullptr, *CodOr = nullptr;
    QLineEdit *CodRec = nullptr, *NumProc = nullptr, *Proc = nullptr, *TxtCompl = nullptr;
    QList<qint64> Recnos;       // the row's record number (0 for a new row)
    QList<bool> Alteradas;
    bool Editando = false;
  };

  QLabel* LbEmpresaTxtFiscal;
  QComboBox* CbEmpresaTxtFiscal;
  QLabel *ImgInicioSped, *ImgFimSped, *LbPis;
  QLineEdit *InicioEspecialfiscal, *FimEspecialFiscal, *SpedDataInvent;
  QListWidget *CkListSpedTipo, *CkListSpedBlocos;
  QRadioButton *RbSpedPrefilA, *RbSpedPrefilB, *RbSpedAtividIndustrial, *RbSpedAtividOutros;
  QCheckBox *CkRemessaSubstituta, *ckPrevalidacao, *CkRegistroE116, *CkRegistro250;
  QTabWidget* TabCentral;
  QWidget *Geral, *Arquivo, *Validacao, *tabprevalidacao;
  QPlainTextEdit *edtTXT, *MemoSpedValid, *memovalidacao;
  QLabel* PnStatus;
  QProgressBar *Etapa, *Progresso, *DetProgresso;
  TBotaoImagem *ImSiga, *ImSair;
  GradeObrigacao E116, E250;

  TVnlSPEDFiscal VnlSPEDFiscal1;

  void FormShow();
  // Checks the dates and the company, pre-validates when asked, generates.
  void BtGerarClick();
  // The generation from the form's controls; false when it stopped.
  bool GerarSpedFiscal();
  // The fiscal menu's run: no checks, the blocks and kinds it needs ticked.
  bool GerarSpedPaf(const QString& arquivo, bool inventario, const QDate& dataInventario, const QDate& fim,
                    const QDate& inicio);
  // False when the user chose to stop at the inconsistencies.
  bool PreValidacao(const QString& empresa, const QString& inicio, QProgressBar* gauge, const QString& fim);
  bool ContemServico(const QString& empresa, const QString& numero);
  void CkRegistroClick(GradeObrigacao& g);
  void BtSpedIncluirClick(GradeObrigacao& g);
  void BtSpedExcluirClick(GradeObrigacao& g);
  void BtSpedSalvarClick(GradeObrigacao& g);
  void BtSpedCancelarClick(GradeObrigacao& g);
  void ImSairClick() { close(); }

  // The movement-kind codes of the ticked items, in the list's order.
  QString FiltroTipos() const;
  // Ticks an item of a check list by its caption.
  static void Marcar(QListWidget* lista, const QString& item);
  // The company the run reads documents for.
  QString EmpresaCaixa() const;
  bool Paf() const { return m_paf; }

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  // Esc leaves the window as "Sair" does.
  void keyPressEvent(QKeyEvent* evento) override;

private:
  // ICMS to pay whose obligations (E116) do not add up: the user is told
  // before the file is written and may take one obligation of the whole
  // with the configured revenue code and due date; false stops the run.
  bool conferirObrigacoesIcms(TPreenchimentoSpedDados& dados, const TObrigacoesIcmsSped& obrigacoes,
                              const QDate& fim);
  void montarGrade(GradeObrigacao& g, const QString& tabela, const QString& aba, bool comUf);
  void lerGrade(GradeObrigacao& g);
  void mostrarEditores(GradeObrigacao& g);
  void guardarEditores(GradeObrigacao& g);
  void selecionarAba(QWidget* aba);
  void carimbarVersao();
  void preencherEmpresas();
  QString pastaTxt() const;

  bool m_paf = false;
  // The warnings of the last run in "Obs" (the rest are criticisms).
  int m_avisos = 0;
  QString m_arquivoPaf;
  QString m_siglaEstado;
  bool m_lendoEditores = false;
  // The window's end: the connections to its grids' cells and models end
  // with it, before its base's end closes an open cell's editor.
  TFimDaJanela m_fim;
};

extern QPointer<TFrmSpedFiscal> FrmSpedFiscal;
// The module entries: the generator shown, and the fiscal menu's run (file
// name, inventory wanted "S"/"N", inventory date, last day, first day).
bool EntradaMostrarSpedFiscal(const QStringList& argumentos);
bool EntradaGerarSpedPaf(const QStringList& argumentos);
