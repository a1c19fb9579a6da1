// The time clock window `TPontoEletronico` ("Ponto Eletrônico"): the page
// "Registro de Ponto", where an employee at a registered workstation gives
// his password and punches the next slot of his day (confirmed by the
// slot's "&Siga"), and the page "Acesso Completo", where a period of an
// employee's days is built, reviewed with its planned, worked and balance
// hours, corrected with an occurrence reason and printed.
#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <optional>
#include <vector>

#include "exchange/regras/ponto_regras.h"
#include "shared/fim_da_janela.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;
class TGenerico01;

class TPontoEletronico : public QDialog {
  Q_OBJECT
public:
  explicit TPontoEletronico(QWidget* pai = nullptr);
  ~TPontoEletronico() override;

  // The window open now, if any.
  static TPontoEletronico* Aberta();
  // The main menu's button: brings the open window to the front, or opens
  // a new one modally (freed when it closes).
  static void Mostrar();
  // Everything the opening does but the modal wait (the window shown).
  void Abrir();

  void FormShow();
  void CbNomeExit();
  void SenhaAcessoEnter();
  void RegistraAgora();
  void SigaClick();
  void PgChange();
  void CbFuncionarioChange();
  void BtMontarFolhaPontoClick();
  // Without printing: the adjustment figures; with: the timesheet preview.
  void PreviewClick(bool imprimir);
  void GravarClick();
  void CancelarClick();
  void OcorrenciaClick();
  void MotivoF3();

  // The report of the last print (for the caller's checks).
  TGenerico01* UltimoRelatorio() const;

  QTabWidget* Pg;
  QWidget *PgRegistro, *PgAdministracao;
  // Registration page.
  QComboBox* CbNome;
  QLineEdit* SenhaAcesso;
  QLabel *DataRegistro, *Foto;
  std::array<QLineEdit*, 4> EdBatida{}, EdPrevista{};
  std::array<QPushButton*, 4> Siga{};  // SigaEntradaManha, SigaSaidaManha, SigaEntradaTarde, SigaSaidaTarde
  QPushButton* SaidaRegistro;
  // Administration page.
  QComboBox* CbFuncionario;
  QLineEdit *DataPonto, *DataInicio, *DataFim;
  QPushButton* BtMontarFolhaPonto;
  QTableWidget *DbgPonto, *DbgAjustado;
  QLineEdit *EdOcorrencia, *EdUsuarioOcorrencia;
  QLabel *LbPrevisto, *LbRealizado, *LbCredito, *LbDebito, *QtAjuste, *PerAJuste;
  QPushButton *Imprimir, *Gravar, *Ocorrencia, *Cancelar, *SaidaAdministracao;

  // The columns of the days grid.
  enum ColunaPonto { cpDia, cpData, cpPrevista0, cpBatida0 = cpPrevista0 + 4, cpPrevisto = cpBatida0 + 4, cpRealizado,
                     cpSaldo, cpTotal };
  // The columns of the corrections grid.
  enum ColunaAjuste { caDia, caData, caCorrecao0, caMotivo = caCorrecao0 + 4, caTotal };

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

private:
  std::vector<TDiaPonto> m_dias;       // the period as stored
  std::vector<TDiaPonto> m_ajustados;  // the corrections being typed
  TMesPonto m_mes;
  std::optional<TDiaPonto> m_diaRegistro;  // the row of the pending punch
  int m_slotPendente = -1;
  QString m_horaPendente;
  bool m_preenchendo = false;
  std::vector<bool> m_previstoPendente;  // days grid rows with an unsaved planned time
  QPointer<QWidget> m_relatorio;  // the last timesheet's template

  QDate hoje() const;
  QString usuarioLogado() const;
  bool direito(const char* chave) const;
  void carregarPeriodo();
  void preencherGrades();
  void mostrarTotais();
  void mostrarRegistro();
  // A typed time as stored: cleared for hour 0, refused ("Horário Invalido !!!") when not a time.
  void acertarHora(QTableWidgetItem* item);
  void previstoEditado(int linha, int coluna);
  void correcaoEditada(int linha, int coluna);
  void linhaAjusteMudou();
  bool gravarPrevistos(int linha);
  // The window's end: the connections to its grids' cells and models end
  // with it, before its base's end closes an open cell's editor.
  TFimDaJanela m_fim;
};
