// "Relação de Serviços" (`TOficinaPendente`): the workshop's service orders
// and quotes under a filter rebuilt on every change, the current order's
// vehicle, instalments, defect, remarks and total, the listings, and the
// chosen order's number handed back to the service-order screen. Created
// by the screen's search for each use, modal, freed when closed.
#pragma once

#include <QAbstractTableModel>
#include <QDialog>
#include <QPointer>
#include <memory>

#include "verticals/regras/pendentes_os.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTableView;
class QTableWidget;
class QToolButton;
class TConsulta;
class TOficinaServico;

// The order list as the grid shows it: read from the query's rows as they
// are painted, so a long list opens at once.
class TModeloPendentes : public QAbstractTableModel {
  Q_OBJECT
public:
  using QAbstractTableModel::QAbstractTableModel;
  struct Coluna {
    QString Campo, Titulo;
    int Percentual = 0;  // of the grid's width; 0 keeps its own
  };
  std::vector<Coluna> Colunas;
  QDateTime Agora;
  void Definir(std::shared_ptr<TConsulta> lista);
  TConsulta* Lista() const { return m_lista.get(); }
  QString Texto(int linha, const QString& campo) const;
  QVariant Valor(int linha, const QString& campo) const;
  int rowCount(const QModelIndex& pai = QModelIndex()) const override;
  int columnCount(const QModelIndex& pai = QModelIndex()) const override;
  QVariant data(const QModelIndex& indice, int papel) const override;
  QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;

private:
  std::shared_ptr<TConsulta> m_lista;
  std::vector<int> m_indices;  // the query's column of each grid column
};

class TOficinaPendente : public QDialog {
  Q_OBJECT
public:
  // `servico`: the screen whose number field takes the choice and whose
  // labels name the vehicle's fields (may be null).
  explicit TOficinaPendente(TOficinaServico* servico, QWidget* parent = nullptr);
  ~TOficinaPendente() override;

  void FormShow();
  // Rebuilds the condition from the panel and reopens the list.
  void Filtrar();
  // A title clicked: that column sorts the list ascending.
  void DbgBuscaTitleClick(int coluna);
  // The current order changed: its vehicle and instalments.
  void MostrarAtual();
  // Hands the current order's number over and closes.
  void SigaBuscaClick();
  void PreviewServicoClick();
  // The print panel's "&Preview" ("V") and "&Imprimir" ("P").
  void ImprimirListagem(const QString& modo);
  // "Listagem Analítica": each order of the list with its vehicle and lines.
  void ImprimirAnalitica(TConsulta& lista, const QString& modo);

  RegrasPendentesOs::CondicaoPendentes CondicaoAtual;
  QString CampoOrdem = QStringLiteral("Numero");
  int ColunaOrdem = 0;
  TModeloPendentes Modelo;
  std::unique_ptr<TConsulta> Pagamentos, Veiculo;

  QLineEdit *ClienteBusca = nullptr, *NotaFiscalBusca = nullptr, *PlacaBusca = nullptr, *FuncionarioBusca = nullptr,
            *NumeroBusca = nullptr, *DataBusca = nullptr, *InicioBusca = nullptr, *FimBusca = nullptr;
  QComboBox *CbTipoServico = nullptr, *CbEmpresa = nullptr;
  QLabel *LbEmpresa = nullptr, *LbPlacaBusca = nullptr, *LbTotal = nullptr;
  QCheckBox *CkServico = nullptr, *CkOrcamento = nullptr, *CkPendente = nullptr, *CkExecutado = nullptr,
            *CkPreventiva = nullptr, *CkAtrazado = nullptr;
  QTableView* DbgBusca = nullptr;
  QTableWidget* DbgRecPag = nullptr;
  QPlainTextEdit *MemoPagto = nullptr, *DbObservacao = nullptr;
  QLineEdit *DbMarca = nullptr, *DbAno = nullptr, *DbModelo = nullptr, *DbCor = nullptr, *DbChassi = nullptr,
            *DbDataVeiculo = nullptr, *DbTotal = nullptr, *DbDefeito = nullptr;
  QLabel *LbMarca = nullptr, *LbAno = nullptr, *LbModelo = nullptr, *LbCor = nullptr, *LbChassi = nullptr;
  QToolButton *SigaBusca = nullptr, *VeiculoSaida = nullptr, *PreviewServico = nullptr, *BtHelp = nullptr;
  QFrame* PnImpressao = nullptr;
  QListWidget* TipoImpressao = nullptr;
  QToolButton *ImprimirPreview = nullptr, *ImprimirImpressora = nullptr, *SaidaImpressao = nullptr,
              *EscolherImpressora = nullptr;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void showEvent(QShowEvent* evento) override;

private:
  QPointer<TOficinaServico> m_servico;
  bool m_mostrada = false;
  // How many times a row was shown (MostrarAtual), to tell whether a change
  // of the current row already showed it.
  int m_mostradas = 0;
  QString legendaPlaca() const;
  void montar();
  void abrir(const QString& sql);
  bool enterNoCampo(QWidget* campo);
  void focarGrade();
  void entregar(const QString& numero);
};
