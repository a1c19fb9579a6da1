// The management charts window (`TGraficos`, "Análise de Resultados por
// Gráficos", one instance `Graficos`, modeless, freed when closed): the
// pages "Financeiro" (ledger charts), "Estoque" (sales and movement charts)
// and the maker's page, shown only for the maker's own edition. Siga runs
// the chosen kind: the chart is computed into the scratch table `grafico`
// and drawn on the chart panel, which covers the window until Esc.
//
// Thin: the kinds, the filter, the cuts and the shares are
// reports/regras/graficos_estoque.h, the reads and writes
// reports/dados/graficos_dados.h, the drawing reports/telas/grafico_desenho.h.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "reports/dados/graficos_dados.h"
#include "reports/dados/graficos_financeiro_dados.h"
#include "reports/regras/graficos_estoque.h"
#include "reports/regras/graficos_impressao.h"

QT_BEGIN_NAMESPACE
class QChart;
class QChartView;
QT_END_NAMESPACE
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTabWidget;
class QToolButton;
class QComboBox;

class TGraficos : public QWidget {
  Q_OBJECT
public:
  explicit TGraficos(QWidget* parent = nullptr);
  ~TGraficos() override;

  // The identity of the maker's own edition (TVariaveis::NomeModulo) that
  // shows the maker's page.
  static const char* const kEdicaoFabricante;

  // --- window state shared by the chart routines ------------------------------
  QString TituloGrafico, SubTituloGrafico, FiltroMovimento, CondicaoGrafico, TabelaMovimento, TabelaItens,
      ItemExtratificado, ItemHistorico;
  int NivelExtratificacao = 0;
  double TotalExtratificado = 0;
  RegrasGraficos::FiltroGrafico Filtro;  // the last Estoque filter
  std::vector<RegrasGraficos::LinhaGrafico> LinhasDesenhadas;
  // The ledger charts: the last condition, its date column and companies.
  RegrasGraficos::FiltroCpr CondicaoCpr;
  QString CampoDataGrafico, EmpresasGrafico;
  std::vector<LinhaExtrato> LinhasExtrato;  // the drilled pie shown

  // --- controls --------------------------------------------------------------------
  QWidget* PnPrincipal;
  QTabWidget* PageGrafico;
  QWidget *Contas, *PgEstoque, *PgTalcor;
  // Financeiro
  QListWidget* CbTipo;
  QGroupBox *PeriodoEmissao, *PeriodoVencimento, *PeriodoPagamento, *Alvo;
  QLineEdit *InicioEmissao, *FimEmissao, *InicioVencimento, *FimVencimento, *InicioPagamento, *FimPagamento;
  QRadioButton *CustoPrincipal, *CustoSecundario, *UmCustoPrincipal, *UmCustoSecundario;
  QLineEdit *CbCustoPrincipal, *CbCustoSecundario;
  QLabel* LbEmpresaCpr;
  QListWidget* CbEmpresaCpr;
  QPushButton *MarcarTudoCpr, *DesmarcarTudoCpr;
  QCheckBox* LegendaVisivel;
  QLineEdit* QtdePedacos;
  // Estoque
  QListWidget* CbGrafico;
  QLineEdit *InicioEstoque, *FimEstoque, *QtdeEstoque;
  QGroupBox *EstoqueAlvo, *GrFoco, *EstoqueFiltro;
  QRadioButton *RdGrupo, *RdSubGrupo, *CkValor, *CkQtde;
  QLabel *LbVendedor, *LbEmpresaEstoque, *LbDados;
  QComboBox* CbVendedor;
  QCheckBox* CkClienteDiario;
  QListWidget *CbDados, *CbEmpresaEstoque;
  QPushButton *MarcarTudoEstoque, *DesmarcarTudoEstoque;
  // the maker's page
  QListWidget* CbTalcor;
  // bottom
  QPushButton *Siga, *Del, *MouseHelp, *Sair;
  QProgressBar *Etapa, *Progresso;
  QToolButton *Image3, *Image4, *Image5, *Image6, *Image7, *Image8, *Image9, *Image10;
  // the chart panel
  QWidget *PnGrafico, *PnBase, *PnGrid;
  QChartView* Grafico1View;
  QChart* Grafico1;
  QPushButton *SaidaGrafico1, *Calcular, *Imprimir, *Voltar;
  QTableWidget* DbgHistorico;

  // --- handlers ----------------------------------------------------------------------
  void FormShow();
  void SigaClick();
  void SairClick();
  void CkVendaClick();
  void CbTipoClick();
  void ComboCheck(bool mostrar);
  void CorEntrada(QLineEdit* campo);
  void SaidaGrafico1Click();
  void CalcularClick();
  void ImprimirClick();
  void VoltarGrafico();
  void MarcarTudoEstoqueClick(bool marcar);
  void MouseHelpClick();

  // --- the Estoque charts -----------------------------------------------------------
  RegrasGraficos::TipoEstoque TipoSelecionado() const;
  void GraficoEstoque();
  // Checks the period and builds the filter and the title; false (the
  // message shown, the focus on the date) when a date is wrong.
  bool FiltroEstoque();
  void GraficoDia();
  void GraficoMesAnoRel();
  void GraficoMesLinear();
  void ComparativoGrupo();
  void GraficoGrupo();
  void GraficoSubGrupo();
  void GraficoAtividade();
  void GraficoMidia();
  void GraficoMelhorVendedor();
  // Draws the chart of the selected kind from `grafico` and shows the panel.
  void MontaGraficoEstoque();

  // --- the ledger charts -------------------------------------------------------------
  RegrasGraficos::TipoFinanceiro TipoFinanceiroSelecionado() const;
  RegrasGraficos::AlvoFinanceiro AlvoSelecionado() const;
  // Checks the periods and runs the chart of the chosen kind.
  void GraficoContas();
  // Builds CondicaoCpr, TituloGrafico, CampoDataGrafico and EmpresasGrafico.
  void FiltroCpr();
  void DespesaGlobal();
  void Especifico();
  void CalculaSaldoLiquido();
  void SaldoLiquidoEmp();
  void GraficoAnual();
  void PrevisaoLucro();
  void CalculaReceitaDiaria();
  // Draws the ledger chart of the chosen kind from `grafico`.
  void MontaGrafico();
  // A slice clicked: the account plans of a centre, then its titles.
  void Grafico1ClickSeries(const QString& rotulo);
  void GeraExtratificado();
  void GeraExtratificadoSubGrupo();
  void GeraHistorico();
  void DbgHistoricoDblClick();
  void UmCustoPrincipalClick();
  void UmCustoSecundarioClick();
  void CbCustoPrincipalChange();
  void CbCustoSecundarioChange();
  // The chart on screen printed with its rows (a drilled pie with its
  // slices), through the report preview.
  void ImprimirCPR();
  // The cost-centre line charts, printed.
  void EspecificoNovo();
  void ImprimirEstoque();
  // The chart panel over the whole window.
  void MostrarPainelGrafico();

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;

private:
  bool m_mostrado = false;
  bool m_imprimeEstoque = false;
  // A finance pie opens into its plans on a click (the distributions set it,
  // the Estoque list and "Saldo Líquido" clear it).
  bool m_extratifica = false;
  int m_fatiaEscolhida = -1;  // the slice the arrows picked
  TGraficosFinanceiroDados dadosCpr();
  RegrasGraficos::EntradaCpr entradaCpr() const;
  // The pie's slices answer a click (and the arrows and Enter on the chart).
  void ligarFatias();
  void mostrarExtrato(const QString& item);
  void imprimirGrafico(const RegrasGraficos::ImpressaoGrafico& impressao);
  void imprimirExtrato(const QString& primeiraColuna, const QString& item);
  void escolherFatia(int passo);
  RegrasGraficos::EntradaFiltro entradaFiltro() const;
  void iniciarGrafico(int etapas);
  // The chart's reads, the gauge told each pass.
  TGraficosDados dadosComEtapa();
  QString subTituloComTotal(const QDate& inicio, const QDate& fim, double total) const;
  void concluirGrafico(const std::vector<RegrasGraficos::LinhaGrafico>& linhas);
  void abrirCalendario(QLineEdit* campo, QToolButton* imagem, int abaixo);
};

// The open window, if any.
extern QPointer<TGraficos> Graficos;
// The menu's entry: the open window comes forward, else a new one is shown.
TGraficos* AbrirGraficos();
