// The Sintegra generator window: the company, the period, the inventory
// date and the options of the file; `GerarSintegra` writes the file of the
// period into the program's "txt" folder, from its "Siga" button or, without
// the window shown, from the fiscal menu.
#pragma once

#include <QDate>
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

class TFrmRelSintegraAtual : public QWidget {
  Q_OBJECT
public:
  explicit TFrmRelSintegraAtual(QWidget* parent = nullptr);

  QWidget *PnGeral, *PnEmpresaEspecial, *Panel6, *PnMemoValidacao, *PnMenutopo, *PnVersao;
  QLabel *LbEmpresaTxt, *Label23, *LbEmpresaGerencial, *Label3, *PnStatus, *ImTitulo, *Image14, *Image15, *Duracao,
      *QtdeReg;
  QComboBox* CbEmpresaTxt;
  QGroupBox* PeriodoEspecial;
  QLineEdit *InicioEspecial, *FimEspecial, *DataInventario, *InicioMovimento, *FimMovimento;
  QPushButton *Tipo60A, *BtSiga, *BtSair;
  QListWidget *CkEmpresaGerencial, *CkSintegraOpcao, *CbEmpresaEstoque;
  QPlainTextEdit* MemoSintegra;
  QProgressBar *Etapa, *Progresso;

  void FormShow();
  void BtSigaClick();
  void BtSairClick() { close(); }
  void Image14Click();
  void Image15Click();
  void Tipo60AClick();
  void CarregaEmpresas();
  void MostraEtapa(const QString& texto);
  // The run (see the header comment): false when it stopped before
  // delivering the file.
  bool GerarSintegra(bool marcarInventario, bool automatico, const QDate& inicio, const QDate& fim,
                     const QDate& dataInventario, bool empresaNormal, const QString& empresa, const QString& arquivo);

  // An option of the list by its text.
  bool Opcao(const QString& texto) const;
  void MarcarOpcao(const QString& texto, bool marcado = true);

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  // Esc leaves, as "Sair".
  void keyPressEvent(QKeyEvent* evento) override;

private:
  bool validarPeriodo();
  QElapsedTimer m_inicio;
};

extern QPointer<TFrmRelSintegraAtual> FrmRelSintegraAtual;
// The empty work lines that a Sintegra run's tax routine reads on the tmp
// database (`vendadet`, dropped and declared again).
class TConexao;
void PrepararTabelasSintegra(TConexao& tmp);
// The module entries: the window shown, and the fiscal menu's run (period
// start, period end, output file name; dates "dd/mm/yyyy").
bool EntradaMostrarSintegra(const QStringList& argumentos);
bool EntradaGerarSintegra(const QStringList& argumentos);
