// The register-table editor: one window that edits any of the small
// register tables (units, tax situations, payment forms, SPED records ...)
// in a grid bound to a query of the register data module (`TTabela`). Each
// table has an entry (`EditarUnidade`, ...) that resets the window
// (`Geral`), sets the buttons the user's rights offer and binds the table
// (`DefineTabela`), which sizes and shows the window, modal or not by the
// entry's mode. Rows are typed in the grid; Enter walks the columns and
// posts the row on the last one, leaving a changed row posts it, Up drops a
// new row, Esc cancels a change and, with nothing pending, closes the
// window. Under (or beside) the grid, pages show what a row does not fit;
// F3 on a column whose value comes from another table opens the search on
// that table; a title click sorts by its column.
#pragma once

#include <QDialog>
#include <QString>
#include <QPixmap>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

#include "tabelas/dados/consulta_tabela.h"
#include "tabelas/telas/grade_tabela.h"
#include "shared/fim_da_janela.h"

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QTextBrowser;
class QPlainTextEdit;
class QProgressBar;
class QRubberBand;
class QSplitter;
class QStackedWidget;
class QStatusBar;
class QTabWidget;
class QTextEdit;
class QToolButton;
class QTreeWidget;
class TConsulta;
class TGradeAuxiliar;
struct TEntradaTabela;
struct TLinhaImpTab;
struct TPaginaFiltro;
struct TPaginasEntrada;

// What every editor window shares: the title of the table edited last, its
// filter condition (empty, or " where " and its conditions), its sort
// column and the index of the grid column sorted by (-1: none).
extern QString TituloTabela, FiltroTabela, OrdemTabela;
extern int ColunaOrdenada;

class TTabelasAdmin : public QDialog, public TJanelaConsulta {
  Q_OBJECT
public:
  explicit TTabelasAdmin(QWidget* pai = nullptr);
  ~TTabelasAdmin() override;

  // Runs an entry on this window with the caller's first argument; returns
  // once the window closed when it opens modally. `sql` (when given) is the
  // statement the table opens with for this call; `legenda` completes the
  // title of an entry that takes one, or replaces it.
  // `outros` are the caller's arguments after the first (a record number,
  // the mode of an entry whose first argument names a row or a text, a
  // responsible).
  void Editar(const TEntradaTabela& entrada, const QString& argumento, const QString& sql = QString(),
              const QString& legenda = QString(), const QStringList& outros = QStringList());

  enum class Estado { Navegando, Editando, Inserindo };
  Estado EstadoAtual() const;

  // --- the button bar ---------------------------------------------------------
  QWidget* PnIconis = nullptr;
  QLabel* ImIcones = nullptr;
  QToolButton *Excluir = nullptr, *Cancelar = nullptr, *Incluir = nullptr, *Gravar = nullptr, *Imprimir = nullptr,
              *Alterar = nullptr, *Refresh = nullptr, *BtTessara = nullptr, *BtMenuPaf = nullptr, *Sair = nullptr,
              *Filtro = nullptr, *Limpar = nullptr, *BtClonar = nullptr, *BtGeraNumero = nullptr,
              *BtCaptura = nullptr, *Bloqueio = nullptr, *Desbloqueio = nullptr, *ListaEmail = nullptr;

  // --- the work area ----------------------------------------------------------
  QLabel* Titulo = nullptr;
  QWidget* PnGeral = nullptr;
  QStatusBar* Status = nullptr;
  QLabel* PainelStatus[4] = {};  // 0: editing state; 1, 2: the lock keys; 3: a second message
  QTreeWidget* TreeGeral = nullptr;
  TGradeTabela* Grid1 = nullptr;
  QSplitter* PnGrid1 = nullptr;  // the grid and the pages
  QTabWidget* Pg = nullptr;
  QWidget* PgComplemento = nullptr;
  QWidget* Pn[5] = {};
  QLabel* Lb[52] = {};
  QLineEdit* Db[52] = {};
  QWidget* PgMemo = nullptr;
  QPlainTextEdit* DbMemo = nullptr;
  QWidget* PgMemos[4] = {};  // PgMemo1 .. PgMemo4
  QPlainTextEdit* DBMemo[4] = {};
  QWidget* PgWord[4] = {};
  QTextEdit* DbWord[4] = {};
  TGradeAuxiliar* PgQuery = nullptr;  // the detail rows of the current row
  // The row's picture (field `CampoImagem`), a picture file the row names
  // (`ImFotoProduto`) and the path row of that file.
  QWidget* PgImagem = nullptr;
  QLabel *ImLogo = nullptr, *ImFotoProduto = nullptr;
  QWidget* PnCaminhoImagem = nullptr;
  QLineEdit* DbNomeImagem = nullptr;
  QToolButton *AdicionarImagem = nullptr, *LimparImagem = nullptr, *ImLocalFoto = nullptr;
  QString CampoImagem = QStringLiteral("JPEG");
  // A media file's page: "Escolher" adds, "Tocar" removes, as on the picture page.
  QWidget* PgFlash = nullptr;
  QToolButton *BtEscolherFlash = nullptr, *BtTocarFlash = nullptr;
  // The row's web page, as HTML text (no web engine).
  QWidget* PgSite[2] = {};
  QTextBrowser* Site[2] = {};
  // The fast-food pictures of groups and kits.
  QWidget* PgTreeView = nullptr;
  QListWidget* ImagemFast = nullptr;
  QToolButton *ImagemFastAtual = nullptr, *BtLimparImagem = nullptr;
  // The ordering tablets' picture and its code.
  QWidget* PgTablet = nullptr;
  QLabel* ImTablet = nullptr;
  QLineEdit* DbImagemTablet = nullptr;
  QToolButton* LimparImagem1 = nullptr;

  // --- the floating panels --------------------------------------------------------
  QFrame* PnFiltrar = nullptr;
  QLabel* LbFiltro = nullptr;
  QStackedWidget* PgFiltro = nullptr;
  QToolButton *SigaFiltrar = nullptr, *BtCancelar = nullptr, *SaidaFiltrarBordero = nullptr;
  // The filter panel's page of envelope numbers.
  QWidget* PgEnvelope = nullptr;
  QLineEdit *NumeroInicial = nullptr, *NumeroFinal = nullptr;
  QPlainTextEdit* MemoNumeros = nullptr;
  // The print panel: the kinds of printout the table offers.
  QFrame* PnImprimir = nullptr;
  QLabel* LbImprimir = nullptr;
  QListWidget* CbTipoListagem = nullptr;
  QToolButton *BtImpressora = nullptr, *SigaImprimir = nullptr, *SaidaImprimir = nullptr;
  // The clone panel of the raw-material kits.
  QFrame* PnClonar = nullptr;
  QLabel* LbClonar = nullptr;
  QLineEdit *EdClonarEmpresa = nullptr, *EdClonarEmpresaBaixa = nullptr;
  QToolButton *BtSigaClonar = nullptr, *BtSaidaClonar = nullptr;

  // The e-mail list of the curricula: the file's name typed on its panel.
  QFrame* PnListaEmail = nullptr;
  QLineEdit* NomeLista = nullptr;
  QToolButton *SigaListaEmail = nullptr, *SaidaListaEmail = nullptr;
  // "Calcular " on the profile base's filter page.
  QToolButton* BtCalcularConclusao = nullptr;

  // The tree's lines and the progress shown while it is built; the
  // observation panel of the curricula's follow-up notes.
  QStringList ApoioTree;
  QWidget* PnProgresso = nullptr;
  QProgressBar* Progresso = nullptr;
  QFrame* PnObs = nullptr;
  QPlainTextEdit* DbObs = nullptr;

  // --- the window's state ---------------------------------------------------------
  QString JanelaTabela;  // "max": maximised when shown
  QStringList TiposListagem;  // the listing kinds the preview offers (the first selected)
  QStringList CamposComplementares;  // 52 field names of the complementary page
  // The query on the main grid (null before a table is bound).
  TConsultaTabela* Consulta() const { return Grid1->Modelo->Consulta(); }

  // --- the window's routines ---------------------------------------------------------
  // Resets the window to its neutral state; the first call of every entry.
  void Geral();
  // Binds the table and shows the window by the mode's rule: empty or a
  // number above 0 reopen it and show the window non-modal, "M" reopens it
  // modally, anything else shows its rows as the caller left them, modally.
  // `complemento` follows the query's statement when it is reopened;
  // `comArvore` puts the tree beside the grid; `janela` "max" maximises.
  void DefineTabela(TConsultaTabela& consulta, const QString& titulo, const QString& modo,
                    const QString& complemento = QString(), bool comArvore = false, const QString& janela = QString());

  void IncluirClick();
  // Posts the row being edited or inserted; false when refused or failed.
  bool GravarClick();
  void CancelarClick() override;
  void ExcluirClick();
  void AlterarClick();
  void RefreshClick();
  void LimparClick();
  void Saida();
  void Grid1DblClick();
  void BtMenuPafClick();
  // "Tessara": the organizer's activity of the row (union records, the
  // minutes, the profile base), or a new one for it.
  void BtTessaraClick();

  // --- the tree, the notes and the detail grid (tabelas_admin_arvore.cpp) ------------------
  // The profile base's tree from its rows: "*" the first 100, else the
  // filter's clause (possibly empty).
  void MontaArvore(const QString& nome, const QString& condicao);
  // A node chosen: the grid moves to the first row it stands for.
  void TreeGeralChange();
  // The observation panel: emptied, shown, its memo focused.
  void AbrirObservacao();
  // Enter in the observation panel: the note stored before the older ones.
  void GravarObservacao();
  void DbgQueryDblClick();

  // --- formatted texts and pictures (tabelas_admin_textos.cpp) ------------------------------
  // A change typed into a guarded page: refused, the stored text kept.
  void RecusarAlteracaoTexto();
  void BtWordFotoClick();
  void BtWordPreviewClick();
  void BtWordImprimirClick();
  void DefineImpressoraClick();
  // "Pegar Foto de Arquivo": a picture file into the tablet picture of the
  // group or kit on screen, stored as a JPEG.
  void CapturarFoto1Click();
  // The keys of the grids and the page fields (`tecla` set to 0 when
  // consumed): Ctrl+Delete stops, F1 opens help, Up drops a new row,
  // Insert adds one from a grid, F3 searches.
  void KeyDown(QObject* origem, int& tecla, Qt::KeyboardModifiers shift);
  // The pick lists of the grid's columns for the table on screen.
  void MontaPickup();
  // A title click: the table read again ordered by that column.
  void Grid1TitleClick(int coluna);
  // Field colours on entry and exit; the company and kit fields of the
  // panels open their drop-down search on entry.
  void CorEntrada(QWidget* campo);
  void CorSaida(QWidget* campo);
  // Lays out the "Dados Complementares" page and sizes the pages.
  void MontaPaginaComplementar();
  // The complementary page laid out again and the pages' share of the
  // window (the page tag) applied again.
  void FormResize();
  // The page brought forward: the fast-food pages show the row's picture.
  void PgChange();

  // --- pictures (tabelas_admin_figuras.cpp) ------------------------------------------
  // The picture chooser: a file name, empty when cancelled.
  static std::function<QString(QWidget* janela)> EscolheFigura;
  // The hub's fast-food pictures, numbered from 0.
  static std::function<QList<QPixmap>()> FigurasFastFood;
  void ColocaImagem(int numero) override;
  void CarregarFigura() override;
  void Navegar(const QString& arquivo) override;
  bool PaginaImagensAtiva() const override;
  void ImagemFastSelectItem(int item);
  // A picture file (JPEG or bitmap) as the JPEG bytes a row stores; empty,
  // after telling the user, when it is no picture.
  QByteArray JpegDoArquivo(const QString& arquivo);
  void AdicionarImagemClick();
  void ImLocalFotoClick();
  void BtLimparImagemClick();
  void LimparImagemClick();
  // The row's dental symbol replaced by a chosen picture.
  void DentalEscolheImagem();
  // The curricula's text pages: a change in the first or second page, a
  // double click on the second (a follow-up note); empty, they do nothing.
  std::function<void()> word1change, Word2Change, IncrementarAlteracao;
  // The free classifications' filter page is captioned by the caller's label.
  QLabel* LbExtra1() const;

  // The single tables' tools (tabelas_admin_paineis.cpp): the curricula's
  // e-mail list written to txt/<name>.txt, the profile base's completion
  // shares, a supplier's price captured into the products.
  void ListaEmailClick();
  void SigaListaEmailClick();
  void SaidaListaEmailClick();
  void BtCalcularConclusaoClick();
  void BtCapturaClick();

  // The filter panel (tabelas_admin_paineis.cpp).
  void FiltroClick();
  void SigaFiltrarClick();
  void BtCancelarClick();
  void SaidaFiltrarClick();
  // "&Preview": the table's listing in the report preview.
  void ImprimirClick();
  // The portrait listing of a key over `dados` (a key without a layout of
  // its own prints the grid's visible columns).
  void ImpressaoGenerica(const QString& chave, TConsulta& dados);
  // The landscape listing of a key over the rows the grid shows.
  void ImpressaoGenericaPaisagem(const QString& chave);
  // The print panel's "Preview": the kind chosen for the table on screen
  // (the recipes, for the raw-material kits, whatever the kind).
  void SigaImprimirClick();
  // "&Clonar": the clone panel of the raw-material kits; its "Siga" copies
  // the current product's kit (one write).
  void BtClonarClick();
  void BtSigaClonarClick();
  // "Gerar Números" (envelopes): the filter panel on the range's page.
  void BtGeraNumeroClick();
  // The active users: the selected user blocked ("S") or released (" ").
  void BloqueioClick();
  void DesbloqueioClick();

  // The rows on the screen: their count, a cell by column name, a column's
  // grid index.
  int Linhas() const;
  QString Celula(int linha, const QString& coluna) const;
  int ColunaDe(const QString& coluna) const;

  // --- what the data module reads of the window -----------------------------------
  bool Oferecido(Botao botao) const override;
  void MostrarStatus(int painel, const QString& texto) override;
  void Recusar(TConsultaTabela& consulta, const QString& campo, const QString& mensagem, const QString& tipo) override;
  void RecusarComTitulo(TConsultaTabela& consulta, const QString& campo, const QString& mensagem, const QString& tipo,
                        const QString& titulo) override;
  TConsultaTabela* ConsultaDaGrade() const override { return Consulta(); }
  TConsultaTabela* ConsultaAuxiliar() const override;
  bool AuxiliarVisivel() const override;
  void FocarTextoPrincipal() override;
  void ColorirAuxiliar(int corTitulo, int corFonte) override;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;

private:
  void montarBarra();
  void carregarFiguras();
  void sincronizarLinha(int linha);
  void mostrarLinhaNaPagina();
  void montarPaginas();
  void ligarPagina(QWidget* controle, int coluna);
  void escreverDaPagina(QWidget* controle, const QString& texto);
  void ampliarTexto(const QString& dica);
  void focarPagina();
  QString tabela() const;
  // The caption's "<n> Registro(s)" brought to the rows there are now.
  void recontarTitulo();
  void fecharEditorDaCelula();
  void enterNaGrade();
  void ajustarColunas();
  void dimensionar(bool comArvore);
  void pesquisarF3(TConsultaTabela& q, bool auxiliar);
  void legendar(bool reaberta);
  void colorirTitulos(int coluna);
  void montarPainelFiltro();
  void montarPaginasFiguras();
  void ligarFiguras();
  void ligarPintura();
  void mostrarFiguras();
  void prepararEntrada(const TEntradaTabela& entrada, TConsultaTabela& q, const QString& argumento);
  // The entries of the organizer, the union, the profile base and the kits.
  QString sqlDaEntrada(const TEntradaTabela& entrada, const QStringList& argumentos) const;
  void prepararEspecial(const TEntradaTabela& entrada, TConsultaTabela& q, const QStringList& argumentos);
  void depoisEspecial(const TEntradaTabela& entrada, const QStringList& argumentos);
  void montarArvoreJanela();
  void guardarPaginas();
  QTextEdit* paginaTextoAtiva() const;
  void montarFerramentas();
  void depoisDaEntrada(const TEntradaTabela& entrada, const QString& argumento);
  bool conexaoDoSite(TConsultaTabela& q);
  void montarPainelClonar();
  void montarPainelListaEmail();
  void montarPainelImprimir();
  // Fills imptab with `linhas` and opens `dados` on it; false (the user
  // told) when it failed.
  bool prepararImpTab(const std::vector<TLinhaImpTab>& linhas, TConsulta& dados);
  void imprimirReceitas(const QString& chave, bool soAtual);
  void imprimirIntervencao();
  void gerarNumeros();
  void bloquear(const QString& marca);
  QWidget* paginaFiltro(const TPaginaFiltro& pagina);
  bool arrastar(QObject* objeto, QEvent* evento);

  const TEntradaTabela* m_entrada = nullptr;
  const TPaginasEntrada* m_paginas = nullptr;
  std::vector<std::pair<QWidget*, QString>> m_ligados;  // page controls and their fields
  std::vector<TConsultaTabela*> m_vinculadas;           // the queries this window bound
  QString m_sqlEntrada;    // the statement the entry opened the table with
  QString m_sqlDaChamada;  // the query's own statement, restored after a call with the caller's
  bool m_restaurarSql = false;
  bool m_preenchendo = false;
  bool m_sincronizando = false;
  bool m_podeGerarNumero = false;
  QStringList m_argumentos;  // the caller's arguments of the entry on screen
  std::map<QString, QString> m_gruposArvore;  // the profile groups' names by record number
  bool m_montandoArvore = false;
  // The floating panel being dragged and where the drag began.
  QWidget* m_arrastado = nullptr;
  QPoint m_inicioArraste;
  QRubberBand* m_contornoArraste = nullptr;
  // The fields' connections, ended before its base's end moves the focus
  // (a field left then would reach the half-ended window).
  TFimDaJanela m_fim;
};
