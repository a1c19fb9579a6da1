// The product register window (`TEstoqueCadastro`, global `EstoqueCadastro`):
// the product list, the tabs of the current product, the toolbar, the
// filter panel `PnFiltro`, and the quotation and seller-commission tabs.
// Thin: the product rules live in the data module `TEstoqueArquivos`, the
// quotations and commissions in `TEstoqueCotacaoComissao`, the filter, the
// opening and the cell colours in stock/regras. Every handler can be driven
// without a display.
#pragma once

#include <QList>
#include <QMap>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

#include "stock/regras/filtro_estoque.h"
#include "stock/regras/formula_preco.h"
#include "stock/telas/estoque_arquivos.h"
#include "shared/fim_da_janela.h"

class QButtonGroup;
class QDialog;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QRadioButton;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class TEstoqueCotacaoComissao;
class TGradeProduto;
class TBotaoImagem;

class TEstoqueCadastro : public QWidget, public IJanelaEstoque {
  Q_OBJECT
public:
  explicit TEstoqueCadastro(QWidget* parent = nullptr);
  ~TEstoqueCadastro() override;

  // The statement the next show opens the list with; an opener may replace
  // it before showing the window. Kept for the life of the program.
  static QString SqlAbertura;
  // Opens (or brings forward) the register; `empresa`/`codigo` open it on
  // one product, on the price tab, modally.
  static TEstoqueCadastro* Abrir(const QString& empresa = QString(), const QString& codigo = QString());
  // The toolbar fitted to a screen that many pixels wide (done for the
  // screen the window opens on): the window never asks for more.
  void AjustarALarguraDaTela(int larguraTela);

  // Showing: rights, the list, the sizes.
  void FormShow();

  // Toolbar.
  void IncluirClick();
  void AlterarClick();
  bool GravarClick();
  void CancelarClick();
  void ExcluirClick();
  void ContarProdutoClick();
  void ImprimirClick();
  void SerieClick();
  void ReferenciaClick();
  void ConfigClick();
  // Tools of other windows: the hook set for the name (see `Ferramentas`),
  // else the module entry of that name.
  void Ferramenta(const QString& nome, const QStringList& argumentos = {});
  static std::map<QString, std::function<void(TEstoqueCadastro&)>>& Ferramentas();

  // Tabs and list.
  void PaginaChange(int indice);
  void AbrirAbaPorNome(const QString& nomeComponente);
  void DbgEstoqueTitleClick(int coluna);
  void IrParaLinha(int linha);
  // What a user typed into a product field (column name) or a grid cell.
  void DigitarCampo(const QString& coluna, const QString& texto);
  // A click on a field's caption: the register table behind it (or the
  // supplier register), then the list takes the focus.
  void RotuloClick(const QString& coluna);
  // The tax situations and natures of the Fiscal tab's description lists.
  void CarregarListasDescricao();
  // The description list of a product column ("tributaria", "natureza",
  // "naturezaentrada").
  QComboBox* ListaDescricao(const QString& coluna) const { return m_listasDescricao.value(coluna); }
  // A promotion date's caption: the product in edit, the date picked on the
  // calendar beside the caption ("promocaoinicio", "promocaofim").
  void PromocaoClick(const QString& coluna);
  // A date of the filter on the calendar, 10 pixels below its button.
  void CalendarioFiltro(QLineEdit* data, QWidget* botao);

  // Sale-price formulas: the two built-in calculations, their explanation,
  // the company's custom formulas saved, tried and applied. A test run by
  // its own button (`botao` is the pressed control) saves first.
  void CalcularPreco1Click();
  void CalcularPreco2Click();
  void BtFormulaClick();
  void FormulaPersonalizadaClick();
  void GravarFormulaClick();
  void TestarFormulaClick(QObject* botao);
  void TestarFormulaProClick(QObject* botao);
  void TestarFormulaProRevClick(QObject* botao);
  QPlainTextEdit *MemoFormula = nullptr, *MemoFormulaPro = nullptr, *MemoFormulaProRev = nullptr,
                 *Transformado = nullptr, *TransformadoPro = nullptr, *TransformadoProRev = nullptr,
                 *MemoPersona = nullptr;
  QLineEdit *ResultadoVenda = nullptr, *ResultadoRevenda = nullptr, *ResultadoPromocao = nullptr,
            *ResultadoPromocaoRevenda = nullptr;
  QPushButton *CalcularPreco1 = nullptr, *CalcularPreco2 = nullptr, *BtFormula = nullptr,
              *FormulaPersonalizada = nullptr, *TestarFormula = nullptr, *TestarFormulaPro = nullptr,
              *TestarFormulaProRev = nullptr;

  // The clone panel: opened by the clone icon, run by its "Enter" button.
  void ClonarClick();
  void SigaCloneClick();
  void SaidaCloneClick();
  QFrame* PnClonar = nullptr;
  QLineEdit *EdClone = nullptr, *EdCodigoClone = nullptr;
  QRadioButton *CkClonarUnico = nullptr, *CkClonarTodas = nullptr, *CkClonarEmpresa = nullptr,
               *CkIgualarPreco = nullptr;
  QComboBox *CbEmpresaClone = nullptr, *CbEmpresaPreco = nullptr;
  QProgressBar* ClonarProgresso = nullptr;
  QPushButton *SigaClone = nullptr, *SaidaClone = nullptr;

  // The label batch panel: opened by the label icon, run by its "Siga":
  // label counts from the documents of a period or one each, the queue of
  // the products to label (one row per grid cell in grid mode), then the
  // label window.
  void CodigoBarraClick();
  void SigaCodigoBarraClick();
  void SaidaBarraClick();
  QFrame *PnCodigoBarra = nullptr, *PnProcesso = nullptr;
  QRadioButton *CodigoInterno = nullptr, *CodigoFabrica = nullptr;
  QCheckBox *Zerar = nullptr, *CkUmaEtiqueta = nullptr, *CkGerarCompra = nullptr, *CkGerarEntradaInterna = nullptr,
            *CkGerarPorGrade = nullptr;
  QLineEdit *InicioCompra = nullptr, *FimCompra = nullptr;
  QToolButton *ImInicioCompra = nullptr, *ImFimCompra = nullptr;
  QProgressBar* Progresso = nullptr;
  QPushButton *SigaCodigoBarra = nullptr, *SaidaBarra = nullptr;

  // Pictures: the stored photo and the photo file ("Foto"), the tablet
  // picture ("Tablet"), the fast-food picture ("Melvora").
  void CapturarFotoClick(bool tablet = false);
  void AdicionarImagemClick();
  void LimparImagemClick(bool tablet = false);
  void ImLocArqClick();
  void ImLocalFotoClick();
  void ImFotoProdutoClick();
  void DbLocalFotoDelete();
  void ImagemFastClick(int numero);
  void BtLimparImagemClick();
  // The picture file chooser, the modal showing of the viewer and the
  // fast-food pictures (numbered from 0); replaced by tests.
  static std::function<QString()> EscolherArquivoFoto;
  static std::function<void(QDialog&)> MostrarModal;
  static std::function<QList<QPixmap>()> ImagensFastFood;
  QLabel *ImLogo = nullptr, *ImFotoProduto = nullptr, *ImTablet = nullptr;
  QLineEdit* DbLocalFoto = nullptr;
  QListWidget* ImagemFast = nullptr;
  QPushButton* ImagemFastAtual = nullptr;
  // The photo file shown (the replacement picture when it cannot be read).
  QString ArquivoFotoMostrado;

  // Quotations and commissions: the active grid's row editing.
  void IncluirCotacaoClick();
  void FornecedorCotacaoF3(const QString& fornecedor);
  void IncluirComissaoClick();
  void DigitarCotacao(const QString& coluna, const QString& texto);
  void DigitarComissao(const QString& coluna, const QString& texto);
  // The size/colour cells of the product on the "Grade" tab: a typed cell,
  // F3 (or a double click) on a description column, and Enter's walk.
  void DigitarGradeNovo(const QString& coluna, const QString& texto);
  void GradeNovoF3();
  void AvancarGradeNovo();

  // Filter panel.
  void FiltroClick();
  void FiltroSigaClick(bool forcar = false);
  void PreviewClick();
  void CancelaFiltroClick();
  void LimpaCamposClick();
  void SaidaObjetosClick();
  void FornecedorFiltroEnter();
  void LbEmpresaFiltroClick();
  RegrasFiltroEstoque::TFiltroEstoque FiltroDoPainel() const;
  // The shell's search window on one column; the chosen value (empty: none).
  QString PesquisaF3(const QString& tabela, const QString& coluna, const QString& titulo);

  // IJanelaEstoque.
  void Painel(int indice, const QString& texto) override;
  QString TextoPainel(int indice) const override;
  QString AbaAberta() const override;
  void AbrirAba(const QString& aba) override;
  bool FiltroAtivo() const override;
  QString CondicaoFiltro() const override { return m_condicao; }
  QString FiltroMinimoEscolhido() const override { return m_filtroMinimo; }
  bool IncluirAtivo() const override;
  bool AlterarAtivo() const override;
  QString ConfirmacaoAlteracao() const override { return m_confirmacao; }
  bool Habilitada() const override { return isEnabled(); }
  QStringList Empresas() const override;
  bool ColunaEmpresaVisivel() const override { return m_multiEmpresa; }
  bool ColunaEmpresaBaixaVisivel() const override { return true; }
  int ContagemProdutos() const override { return s_contagem; }
  void DefinirContagemProdutos(int n) override { s_contagem = n; }
  void Titulo(const QString& texto) override { setWindowTitle(texto); }
  void Focar(const QString& controle) override;
  void ColocaImagem(const QString& indice) override;
  void MostrarFoto(const QString& arquivo) override;

  // The widgets, for the tools and the tests.
  std::unique_ptr<TEstoqueArquivos> Modulo;
  std::unique_ptr<TEstoqueCotacaoComissao> CotacaoComissao;
  std::unique_ptr<TGradeProduto> Grade;
  TRegistroEditavel* DatasetAtual = nullptr;
  QTableWidget *DbgEstoque = nullptr, *DbgCotacao = nullptr, *DbgComissao = nullptr, *DbgGradeNovo = nullptr;
  QTabWidget* Pagina = nullptr;
  QLabel* Status[3] = {nullptr, nullptr, nullptr};
  QLabel *StatusMaiusculas = nullptr, *StatusNumerico = nullptr;  // the keyboard's lock states
  QList<TBotaoImagem*> m_figurasBarra;                                // the toolbar's picture buttons
  QToolButton *FiltroOn = nullptr, *FiltroOff = nullptr, *BtExcluir = nullptr, *BtCalendario = nullptr,
              *BtEstoqueClonar = nullptr, *BtReferencia = nullptr, *BtCancelar = nullptr, *BtIncluir = nullptr,
              *BtGravar = nullptr, *BtSerie = nullptr, *BtAlterar = nullptr, *BtCodigoBarra = nullptr,
              *BtImprimir = nullptr, *Config = nullptr, *BtContarProduto = nullptr, *BtCalculadora = nullptr,
              *MouseHelp = nullptr, *BtSaida = nullptr;
  // The product fields by column (lower case) and their captions.
  QWidget* Campo(const QString& coluna) const { return m_campos.value(coluna.toLower()); }
  QLabel* Rotulo(const QString& coluna) const { return m_rotulos.value(coluna.toLower()); }
  QComboBox *ImpressoraMelvora = nullptr, *ImpressoraMelvoraRede = nullptr;

  // Filter panel.
  QFrame* PnFiltro = nullptr;
  QLineEdit *CodigoFiltro = nullptr, *DescricaoFiltro = nullptr, *CodigoFabricaFiltro = nullptr,
            *FornecedorFiltro = nullptr, *RegistroFiltro = nullptr, *GrupoFiltro = nullptr, *SubGrupoFiltro = nullptr,
            *Extra1Filtro = nullptr, *Extra2Filtro = nullptr, *Extra3Filtro = nullptr, *LocalFiltro = nullptr,
            *MenorVenda = nullptr, *MaiorVenda = nullptr, *MenorCompra = nullptr, *MaiorCompra = nullptr,
            *InicioAtualizado = nullptr, *FimAtualizado = nullptr, *InicioCompraFiltro = nullptr,
            *FimCompraFiltro = nullptr;
  QListWidget *FornecedorMemo = nullptr, *CbEmpresaEstoque = nullptr;
  QComboBox *CbTipoProduto = nullptr, *CbPesavel = nullptr, *CbAtivo = nullptr, *ComoFiltrar = nullptr;
  QCheckBox* CkPromocao = nullptr;
  QButtonGroup* SituacaoSaldo = nullptr;
  QLabel* LbEmpresaFiltro = nullptr;
  QPushButton *CancelaFiltro = nullptr, *LimpaCampos = nullptr, *FiltroSiga = nullptr, *Preview = nullptr,
              *SaidaObjetos = nullptr;
  QString DescricaoFiltroAtual, CampoOrdem = QStringLiteral("Codigo");
  int ColunaOrdem = 2;

protected:
  void changeEvent(QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
  // Entry fields: light yellow while focused; the lookup fields drop their
  // pick list on entering.
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  // The register driven from the keyboard: Alt combinations, F3, Insert,
  // the decimal comma, Enter through the fields and the grid, Esc. True
  // when the key was taken.
  bool Atalho(QObject* objeto, QKeyEvent* tecla);
  // Enter on the product grid: the next column, or the complementary tab.
  void AvancarGrade();
  void montarTela();
  void montarFormulas(QWidget* preco);
  void montarClonar();
  void montarCodigoBarra();
  QWidget* montarPaginaFormula();
  void montarFotos(QWidget* foto);
  QWidget* montarTablet();
  void montarFastFood(QWidget* melvora);
  // The step of the "Foto" and "Tablet" tabs: the picture row read again
  // (and the photo file shown, with `arquivo`).
  void FotoPasso(bool tablet, bool arquivo = true);
  // The product's values the price calculations read (typed ones included).
  RegrasFormulaPreco::TValoresPreco valoresPreco() const;
  // A built-in calculation on the current product: saved with its rules,
  // the prices computed and saved again, without the edit question and the
  // price checks (and, for calculation 2, without the after-save step).
  void aplicarCalculo(bool calculo2);
  QMultiMap<QString, QLineEdit*> m_espelhos;
  void montarFiltro();
  QWidget* montarAba(const QString& nome, const QString& titulo,
                     const std::vector<std::vector<std::pair<const char*, const char*>>>& linhas);
  // Places a tab's caption; a register-table caption gets its folder picture.
  void porRotulo(QGridLayout* grade, QLabel* rotulo, const QString& coluna, int linha, int posicao);
  QTableWidget* gradeRegistro(const QString& nome, const QStringList& titulos);
  void assimilaConfiguracao();
  void aplicarDireitos();
  void abrirLista(const QString& sql);
  int linhasVisiveis() const;
  bool linhaVisivel() const;
  void preencherGrade();
  void preencherGradeRegistro(QTableWidget* grade, TRegistroEditavel& r, const QStringList& colunas);
  void preencherGradeNovo();
  void mostrarLinha();
  void lerCamposPendentes();
  void destacarTitulos();
  void icones(bool habilitados);
  void mensagem(const QString& texto, const QString& tipo = QStringLiteral("OK"));
  QString apelido() const;

  QMap<QString, QWidget*> m_campos;
  QMap<QString, QLabel*> m_rotulos;
  QMap<QString, QComboBox*> m_listasDescricao;
  QMap<QLabel*, QString> m_rotulosListas;
  QMap<QWidget*, QString> m_pendentes;
  // Fields whose pick list is open: the chosen value is stored at once.
  QMap<QWidget*, QString> m_aguardandoLista;
  void abrirListaCampo(QLineEdit* campo, const QString& coluna);
  void abrirListaFiltro(QLineEdit* campo);
  bool m_multiEmpresa = false, m_preenchendo = false, m_mostrada = false;
  QString m_condicao, m_filtroMinimo, m_confirmacao = QStringLiteral("0");
  std::map<QString, std::function<void(const QString&)>> m_regrasModulo;
  std::vector<int> m_linhasGrade;  // dataset row (1-based) of each grid row
  static int s_contagem;
  // The fields' connections, ended before its base's end moves the focus
  // (a field left then would reach the half-ended window).
  TFimDaJanela m_fim;
};

extern TEstoqueCadastro* EstoqueCadastro;

// The module entries "TEstoqueCadastro" (the register) and
// "TEstoqueCadastro.MostrarProduto" (company, code).
bool EntradaEstoqueCadastro(const QStringList& argumentos);
bool EntradaEstoqueCadastroProduto(const QStringList& argumentos);
