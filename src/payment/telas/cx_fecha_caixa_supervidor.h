// "Fechamento de Caixa" (`TCxFechaCaixaSupervidor`): the closings of the
// operators' drawers in two views. The operator view (`EditarCaixaOperador`)
// shows the operator her open closings without the system's values; she types
// what she counted and closes her drawer with "&Fechar Caixa". The supervisor
// view (`EditarCaixaGerente`) lists every closing not yet supervised with the
// expected and counted values and the differences (red beyond ±3,00), lets the
// supervisor correct counts, close a drawer, stamp it supervised, list the
// drawer's movements, print, filter and sort, and build and close the day's
// consolidation ("Caixa Mãe").
#pragma once

#include <QDate>
#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

#include "payment/dados/fechamento_dados.h"
#include "shared/fim_da_janela.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;

class TCxFechaCaixaSupervidor : public QDialog {
  Q_OBJECT
public:
  explicit TCxFechaCaixaSupervidor(QWidget* parent = nullptr);
  ~TCxFechaCaixaSupervidor() override;

  // The filter condition of the closing list; it lives for the whole run
  // (the operator's closing sets it for the operator view).
  static QString& Filtro();
  // Opens the closings of a statement (the operator's closing passes its own).
  void AbrirCabecalho(const QString& sql);
  // Operator view, shown modally.
  void EditarCaixaOperador();
  // Supervisor view; "Show" shows it modally, an empty text only refreshes.
  void EditarCaixaGerente(const QString& modo);

  // Commands.
  void BtFecharClick();
  void GravarClick();
  void CancelarClick();
  void ImprimirClick();
  void SigaImpressaoClick();
  void FiltroClick();
  void SigaFiltroClick();
  void CancelaFiltroClick();
  void BtCaixaMaeClick();
  void FechamentoSigaClick();
  void FechamentoSaidaClick();
  // The movement lists: "( + )", "( - )", "( # )", a payment form ("F") or
  // the balance per form ("S").
  void MostrarLista(const QString& tipo);
  void BtSaidaCucaClick();
  // A double click on a header cell (row, column of the grid).
  void DbgApuradoDblClick(int linha, int coluna);
  // A click on a column title.
  void TituloCabecalhoClick(int coluna);
  void TituloDetalheClick(int coluna);

  // The modal show (tests replace it).
  std::function<void()> MostrarModal;

  QFrame *PnIconis = nullptr, *PnGeral = nullptr, *PnResumo = nullptr, *PnObs = nullptr, *PnUtil = nullptr,
         *PnCuca = nullptr, *PnFiltro = nullptr, *PnImpressao = nullptr, *PnFechamento = nullptr;
  QPushButton *Sair = nullptr, *Gravar = nullptr, *Excluir = nullptr, *Imprimir = nullptr, *Calendario = nullptr,
              *Cancelar = nullptr, *Historico = nullptr, *BtFechar = nullptr, *FiltroOn = nullptr,
              *FiltroOff = nullptr;
  QTableWidget *DbgApurado = nullptr, *DbgApuradoDet = nullptr, *DbgCuca = nullptr;
  QLineEdit *EdSaldoSistema = nullptr, *EdSaldoOperadora = nullptr, *EdDiferencaValor = nullptr,
            *EdApuradoValor = nullptr;
  QLabel *LbSaldoSistema = nullptr, *LbDiferencaValor = nullptr, *LbCuca = nullptr;
  QPlainTextEdit* DbObs = nullptr;
  QPushButton *BtEntradas = nullptr, *BtFormaPagamento = nullptr, *BtRetiradas = nullptr, *BtTroca = nullptr,
              *BtCaixaMae = nullptr, *BtSaldoForma = nullptr, *BtSaidaCuca = nullptr;
  QComboBox* CbForma = nullptr;
  QLineEdit *FtEmpresa = nullptr, *FtData = nullptr, *FtOperador = nullptr, *FtNumeroCaixa = nullptr;
  QPushButton *SigaFiltro = nullptr, *SaidaFiltrar = nullptr, *CancelaFiltro = nullptr;
  QRadioButton* CkImpressoraNaoFiscal = nullptr;
  QPushButton *SigaImpressao = nullptr, *SaidaImpressao = nullptr;
  QLineEdit *DataInicio = nullptr, *DataFim = nullptr;
  QProgressBar* GFechamento = nullptr;
  QPushButton *FechamentoSiga = nullptr, *FechamentoSaida = nullptr;

  // The rows shown (tests read them).
  const std::vector<TRegistro>& Cabecalhos() const { return m_cabecalhos; }
  const std::vector<TRegistro>& Linhas() const { return m_linhas; }
  bool VisaoMae() const { return m_mae; }

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;

private:
  struct TColuna {
    QString Campo, Titulo, Formato;
    bool Leitura = false;
  };
  std::vector<TColuna> m_colCabecalho, m_colDetalhe;
  std::vector<TRegistro> m_cabecalhos, m_linhas;
  int m_atual = -1;
  bool m_operadora = false, m_mae = false;
  bool m_cabecalhoAlterado = false;
  std::vector<bool> m_linhaAlterada;
  QString m_sqlCabecalho, m_ordemDetalhe = QStringLiteral("formapagamento");
  QDate m_maeInicio, m_maeFim;
  bool m_carregando = false;
  QString m_listaAtual;

  void montarTela();
  void definirColunas();
  QString tabela() const;
  QString tabelaLinhas() const;
  void abrirPadrao();
  void abrirCabecalhoSql(const QString& sql);
  void preencherGrade(QTableWidget* grade, const std::vector<TColuna>& colunas, const std::vector<TRegistro>& registros);
  void preencherCabecalho();
  void mudarCabecalho(int linha);
  void carregarLinhas();
  void preencherLinhas();
  void pintarLinha(QTableWidget* grade, const std::vector<TColuna>& colunas, const TRegistro& r, int linha);
  void mostrarResumo();
  void corDetalhe();
  int colunaDetalhe(const QString& campo) const;
  int colunaCabecalho(const QString& campo) const;
  // The edit locks; false (after the message) when the current closing may
  // not be changed.
  bool podeAlterar();
  bool celulaEditavel(int linha, int coluna);
  void linhaEditada(int linha, int coluna, const QString& texto);
  bool salvarLinhas();
  bool salvarCabecalho();
  void enterDetalhe();
  void enterCabecalho();
  TGavetaFechamento gaveta() const;
  void preencherLista(const std::vector<TRegistro>& linhas, const QStringList& campos, const QStringList& titulos);
  void avisarBanco(const QString& operacao, const ErroBanco& e);
  // The window's end: the connections to its grids' cells and models end
  // with it, before its base's end closes an open cell's editor.
  TFimDaJanela m_fim;
};
