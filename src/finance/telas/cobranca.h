// The collection screen (`TCobranca`, global `Cobranca`, "Recebimentos
// Vencidos (Cobrança)"): the open receivables overdue by more than some
// days, with the customer block and contact log of the title under the
// cursor, the four ageing buckets, marks, the payment panel that renegotiates
// the marked debt into instalments, and the print panel (lists, dunning
// letters, the debt-composition form and the receipt). Thin: the selection,
// colours, plan and letters are in finance/regras/cobranca.h, the reads and
// the renegotiation's write in finance/dados/cobranca_dados.h and the data
// rules in the data module `TCobrancaArquivos`; every handler runs without a
// display.
#pragma once

#include <QDate>
#include <array>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

#include "finance/cobranca_arquivos.h"
#include "finance/dados/cobranca_dados.h"
#include "finance/regras/cobranca.h"
#include "shared/fim_da_janela.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTableWidget;
class QToolButton;

// What the receipt of the payment panel hands to the A4 note form.
struct TReciboCobranca {
  QString Empresa, Endereco1, Endereco2, Fantasia, Nome, Inscricao, FoneCom, Fax, Endereco, Bairro, Cidade,
      Estado, Cep, CpfCnpj, MesReferencia, DiaPagamento;
  QStringList Linhas;  // the memo `QrMemo1`
  QString Modo;        // "P" prints, "V" previews
};

class TCobranca : public QWidget {
  Q_OBJECT
public:
  explicit TCobranca(QWidget* parent = nullptr);
  ~TCobranca() override;

  // --- screen state -------------------------------------------------------------
  QString DescricaoFiltro = QStringLiteral("Todo o Arquivo"), DescricaoEmpresas;
  QString CampoOrdem = QStringLiteral("recpag.Cliente");
  int ColunaOrdem = 0;
  QString TituloRelatorio = QStringLiteral("Relação de Cobrança");
  bool ConsultaOcorreu = false;  // `ConsultaAtual`: the contact log (else the titles)
  int Quantidade = 0;
  double TotalDebitos = 0;
  std::array<double, 4> Faixas{};
  TConfigCobranca Config;
  RegrasCobranca::TSelecao Selecao;
  // The receipt goes to the printed-documents module's A4 note form; unset,
  // the user is told it is not available yet.
  std::function<bool(const TReciboCobranca&)> ImprimirRecibo;
  QString ModoImpressao = QStringLiteral("V");  // of the print run under way

  // --- opening and toolbar --------------------------------------------------------
  void EditarCobranca(const QString& registro);
  void HabilitaIcones();
  void DesabilitaIcones();
  void SairClick();
  void RefreshClick();
  void FiltroOffClick();
  void LimpaCamposClick();
  void SaidaObjetos(QObject* sender = nullptr);
  void TessaraClick();

  // --- listing ----------------------------------------------------------------------
  // False when a date or value of the filter was refused.
  bool FiltroSigaClick(QObject* sender = nullptr);
  void MontaDbg();
  void DbgCobrancaTitleClick(int coluna);
  void DuploClick();
  // Moves the title cursor (the customer block and contacts follow).
  void Posicionar(int linha);
  const std::vector<TLinhaCobranca>& Linhas() const;
  int LinhaAtual() const;
  QString CorDaLinha(int linha) const;  // "#rrggbb" of the row's background

  // --- contacts ----------------------------------------------------------------------
  void IncluirClick();
  void GravarClick();
  void CancelarClick();
  void ExcluirClick();

  // --- payment panel -----------------------------------------------------------------
  void BtPagamentoClick();
  void PagamentoSigaClick();
  void EfetivarParcelamentoClick();
  void VerClienteClick();
  void CalculadoraClick();
  // Leaving `PgEncargos` or `PgDesconto`.
  void RecalcularCorrigido(bool comDesconto);
  std::vector<RegrasCobranca::TParcela> Plano;
  double TotalCorrigido = 0;

  // --- printing ------------------------------------------------------------------------
  void EscolheImpressao();
  void imprimirClick(QObject* sender = nullptr);
  void MontaImpressao(const QString& layout);
  void BtParcelamentoClick();
  void BtReciboClick();
  TReciboCobranca ColocaDadosRecibo(const QString& modo);
  void SaidaImprimirClick();

  // --- controls --------------------------------------------------------------------------
  QFrame *PnIconis = nullptr, *PnDbgCobranca = nullptr;
  QToolButton *Excluir = nullptr, *Imprimir = nullptr, *Sair = nullptr, *FiltroOn = nullptr, *Refresh = nullptr,
              *BtPagamento = nullptr, *Incluir = nullptr, *Gravar = nullptr, *Cancelar = nullptr, *Tessara = nullptr;
  QLabel *Ate30 = nullptr, *Maior30 = nullptr, *Maior60 = nullptr, *Maior90 = nullptr;
  QTableWidget *DbgCobranca = nullptr, *DbgOcorrencia = nullptr;
  QLabel* Status[4] = {};
  QLineEdit *Telefones = nullptr, *NomeVendedor = nullptr, *TelefoneVendedor = nullptr;
  QPlainTextEdit *DbHistorico = nullptr, *ObsCliente = nullptr, *DBMemo1 = nullptr;
  // Filter panel.
  QFrame* PnFiltro = nullptr;
  QLineEdit *ClienteFilter = nullptr, *RegistroFilter = nullptr, *ChequeFilter = nullptr,
            *CustoPrincipalFilter = nullptr, *CustoSecundarioFilter = nullptr, *InicioPrevisto = nullptr,
            *FimPrevisto = nullptr, *InicioRealizado = nullptr, *FimRealizado = nullptr, *HistoricoFilter = nullptr,
            *FormaPagFilter = nullptr, *DocumentoFilter = nullptr, *MenorValor = nullptr, *MaiorValor = nullptr,
            *InicioEmissao = nullptr, *FimEmissao = nullptr, *DiasFilter = nullptr, *VendedorFilter = nullptr,
            *DataRetorno = nullptr, *DataContato = nullptr;
  QCheckBox *CkPerdido = nullptr, *CkVencido = nullptr, *CkNaoCobrado = nullptr;
  QLabel* LbEmpresa = nullptr;
  QListWidget* CbEmpresa = nullptr;
  QToolButton *FiltroSiga = nullptr, *Preview = nullptr, *Imprime = nullptr, *LimpaCampos = nullptr,
              *SaidaFiltro = nullptr;
  // Payment panel.
  QFrame* PnPagamento = nullptr;
  QLineEdit *PgCliente = nullptr, *PgEmpresa = nullptr, *PgValorDivida = nullptr, *PgValorCorrigido = nullptr,
            *PgEncargos = nullptr, *PgDesconto = nullptr, *PgValorEntrada = nullptr, *DataEntrada = nullptr,
            *PagamentoParcelas = nullptr, *PagamentoJuros = nullptr, *PrimeiraParcela = nullptr;
  QTableWidget* DbgParcelamento = nullptr;
  QLabel* TotalParcelamento = nullptr;
  QPlainTextEdit* MemoOrigemDebito = nullptr;
  QComboBox *EdPrincipal = nullptr, *EdSecundario = nullptr, *EdFormaPagamento = nullptr;
  QToolButton *PagamentoSiga = nullptr, *PagamentoSaida = nullptr, *BtRecibo = nullptr, *BtParcelamento = nullptr,
              *VerCliente = nullptr, *EfetivarParcelamento = nullptr, *Calculadora = nullptr;
  // Print panel.
  QFrame* PnImprimir = nullptr;
  QListWidget* CbTipoListagem = nullptr;
  QLineEdit* EdRemetente = nullptr;
  QToolButton *SigaImprimir = nullptr, *SaidaImprimir = nullptr;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

private:
  bool m_preenchendo = false;
  bool m_historicoPendente = false;  // "Obs. Finan." typed and not saved
  QWidget* comCalendario(QLineEdit* data, const char* imagem);
  void criarTela();
  void criarFiltro();
  void criarPagamento();
  void criarImpressao();
  void mostrarLinhas();
  void mostrarBloco();
  void mostrarOcorrencias();
  void mostrarPlano();
  void lerPlano();
  void mostrarStatus();
  void ocorrenciaEditada(int linha, int coluna);
  void focar(QWidget* w);
  bool selecionado(qint64 recno) const;
  std::vector<qint64> selecionados() const;
  RegrasCobranca::TFiltroCobranca filtroDaTela() const;
  void recusar(const QString& texto, QWidget* foco, const QString& tipo = QStringLiteral("ERRO"));
  void indisponivel();
  // The window's end: the connections to its grids' cells and models end
  // with it, before its base's end closes an open cell's editor.
  TFimDaJanela m_fim;
};

extern QPointer<TCobranca> Cobranca;

// The module entry "TCobranca.EditarCobranca" (argument: a title's record
// number, or empty).
bool EntradaEditarCobranca(const QStringList& argumentos);
