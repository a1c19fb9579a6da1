// The configuration window ("Configuração Global"): the workstation's row of
// `configgrl`, the company row of `configgeral` and the single-row module
// tables, edited page by page. The pages are added by data: every node of the
// navigation tree names a page, and a page's controls come from the builder
// registered for it (RegistrarPaginaConfiguracao); a node without a builder
// shows an empty page.
#pragma once

#include <QDialog>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/banco.h"
#include "shell/configuracao_global_regras.h"
#include "shared/fim_da_janela.h"

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QRadioButton;
class QPushButton;
class QSerialPort;
class QStackedWidget;
class QTableWidget;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;
class TConfiguracaoGlobal;

// A page's builder: adds its controls to the page (a form layout is ready).
using MontagemPagina = std::function<void(TConfiguracaoGlobal& janela, QWidget* pagina, QFormLayout* formulario)>;
// Registers the builder of the page of a node caption.
void RegistrarPaginaConfiguracao(const QString& no, MontagemPagina montar);

class TConfiguracaoGlobal : public QDialog {
  Q_OBJECT
public:
  explicit TConfiguracaoGlobal(QWidget* parent = nullptr);
  ~TConfiguracaoGlobal() override;

  // The picture that receives the company logo when the window closes.
  void MontaTela(QLabel* imagem = nullptr);
  // Creates, shows modally and frees the window (the main window's entry).
  static void Executar();
  // Replaces the modal run in the tests: drives the shown window.
  static std::function<void(TConfiguracaoGlobal&)> RoteiroExibir;
  // Replaces the file dialogs in the tests: given the dialog's filter,
  // answers the chosen file (empty: cancelled).
  static std::function<QString(const QString& filtro)> RoteiroArquivo;

  // --- data sets (named after their tables) -----------------------------------
  TConsulta ConfigGeral, ConfigGrL, ConfigSped, ConfigIntegrax, ConfigOficina, ConfigKelvar, ConfigMelvora,
      ConfigProducao, ConfigTablet, ConfigLumeNegro, Contador;
  // Replication addresses (local), extra printing kinds and import layouts.
  TConsulta IpSincronia, ImpressaoTipo, MigraTxt;

  // --- frame ----------------------------------------------------------------
  QTreeWidget* tree;
  QStackedWidget* PgConfig;
  QComboBox* ComboPagina;
  QLabel* TituloPagina;
  QPushButton *GravarConfig, *Del, *Saida, *BtLocalizar;
  QLineEdit* EdBusca;
  QWidget* PnProgresso;
  QProgressBar* Progresso;
  QTreeWidget* TreeDirLocal = nullptr;
  QTreeWidget* TreeDirRede = nullptr;
  QComboBox* NomePais = nullptr;
  QComboBox* DbMaquina = nullptr;
  // The automatic-login password of the Kelvar module, shown in its stored form.
  QLineEdit* SenhaKelvar = nullptr;
  // The history-default buttons of a financial sub-page ("Custo Principal",
  // "Custo Secundário" and the caption-less one beside the history text).
  struct BotoesHistorico {
    QRadioButton* Principal = nullptr;
    QRadioButton* Secundario = nullptr;
    QRadioButton* Nenhum = nullptr;
  };
  BotoesHistorico HistoricoPagar, HistoricoReceber, HistoricoComissao;

  // --- device pages ------------------------------------------------------------
  QComboBox *CbBalanca = nullptr, *CbBaudRate = nullptr, *CbDataBits = nullptr, *CbStopBits = nullptr,
            *CbParity = nullptr;
  QSerialPort* ComPort1 = nullptr;
  QLineEdit* LeitorResultado = nullptr;
  QLineEdit* DbImpressoraFiscal = nullptr;
  void CbBalancaChange();
  void CxCfBtRestauraBalancaClick();
  void CxCfBtTestarLeitorClick();
  // The fiscal printer's model, through the technician's window.
  void BtModeloEcfTecnicoClick();
  void ComPort1RxChar();

  // --- printing and conversion kinds, workshop ----------------------------------
  QListWidget *TipoMovimentacao = nullptr, *TipoImpressao = nullptr, *TipoConversao = nullptr, *CkImp = nullptr;
  QPlainTextEdit* MemoImpressaoOficina = nullptr;
  std::vector<QRadioButton*> BotoesTipoOficina;
  QStringList GravaImpressao, GravaConversao;
  void TipoMovimentacaoClick();
  void TipoImpressaoClickCheck();
  void TipoConversaoClickCheck();
  void PgOficina1Change();
  void CkImpClickCheck();
  void CkCarroClick();
  QTableWidget* GradeImpressaoTipo = nullptr;
  QPlainTextEdit* ImpressaoTipoDescricao = nullptr;
  void AbrirImpressaoTipo();
  void ImpressaoTipoAfterInsert();
  // Checks and stores the grid's current row; false (message shown) when refused.
  bool ImpressaoTipoPostar();
  // A module typed into the grid: refused unless chosen from its pick list.
  bool ExigePickup(const QString& texto);

  // --- pictures, shortcut buttons and contract models ----------------------------
  QLabel *Foto = nullptr, *FotoClinica = nullptr, *LogoEspecial = nullptr;
  QPushButton* Botao[5] = {};
  QTextEdit* ModeloContrato[3] = {};
  void LogoBMPClick();
  // `alvo` is the clicked picture control and its column; none: the company logo.
  void LogoJPGClick(QLabel* alvo = nullptr);
  void DelClick();
  void ImagemClick();
  void PageControl4Change();
  void EscolheIcone(int botao);
  void LimparBotar();
  void EscolheExecutavel();
  void PreviewContrato(int modelo);
  void FonteContrato1Click();

  // --- replication addresses, counters, import layouts, activities ------------------
  QTableWidget* GradeSincronia = nullptr;
  void AbrirIpSincronia();
  void BtSincroniaIncluirClick();
  void BtSincroniaSalvarClick();
  void BtSincroniaExcluirClick();
  // The checks before a replication row is stored; false when refused.
  bool IpSincroniaBeforePost();
  // Writes a counter at once; false when the text is refused.
  bool ContadorText(const QString& coluna, const QString& texto);
  QListWidget *LxArquivo = nullptr, *CkCampo = nullptr;
  QLineEdit *EdPosicao = nullptr, *EdComprimento = nullptr, *EdDescartar = nullptr;
  void LxArquivoClick();
  void CkCampoClickCheck();
  void GravarImportacaoClick();
  QListWidget* ListaAtividades = nullptr;
  QComboBox* CbAtividades = nullptr;
  void CbAtividadesChange(const QString& texto);
  void AtividadeExcluirSelecClick();
  void PgFinanceiro1Change();

  // --- behaviour --------------------------------------------------------------
  void AbrirArquivos();
  void treeChange(const QString& no);
  void ComboPaginaChange();
  void PgConfigChange();
  QString PaginaAtiva() const;
  QWidget* Pagina(const QString& nome) const;
  void BtLocalizarClick();
  void GravarConfigClick();
  // Writes a typed value into its data set, running the field's checks;
  // false (with the message shown) when the value is refused.
  bool DefinirCampo(TConsulta& dados, const QString& coluna, const QString& texto, QWidget* controle = nullptr);
  // Posts a data set: the checks before posting, the write and the change log.
  bool Postar(TConsulta& dados);
  bool EmEdicao(const TConsulta& dados) const { return m_editando.contains(dados.Name); }
  void DbMaquinaChange(const QString& maquina);
  void MontaTreeLocal();
  void MontaTreeRede();
  void TreeDirLocalDblClick(QTreeWidgetItem* no);
  void TreeDirRedeDblClick(QTreeWidgetItem* no);
  // The closing steps: the logo, the data sets and the configuration reload.
  void FormClose();
  // The window closes itself when another window of the program takes the
  // activation (a layout designer, say); the windows it opens for its own
  // fields (message box, drop-down list, search-and-pick, help, dialogs) do
  // not close it, nor does switching to another program.
  void FormDeactivate();

  // A data-aware edit, a combo of fixed choices and a lookup edit (the
  // drop-down list under it) bound to a column of a data set.
  QLineEdit* CampoTexto(QFormLayout* formulario, TConsulta& dados, const QString& coluna, const QString& rotulo);
  QComboBox* CampoLista(QFormLayout* formulario, TConsulta& dados, const QString& coluna, const QString& rotulo,
                        const QStringList& escolhas);
  QLineEdit* CampoPesquisa(QFormLayout* formulario, TConsulta& dados, const QString& coluna, const QString& rotulo,
                           const QString& tabela, const QString& colunaTabela, const QString& condicao = QString());
  // A memo bound to a column.
  QPlainTextEdit* CampoMemo(QFormLayout* formulario, TConsulta& dados, const QString& coluna, const QString& rotulo);
  // A combo whose choices are the distinct values of a table's column.
  QComboBox* CampoPreenchido(QFormLayout* formulario, TConsulta& dados, const QString& coluna, const QString& rotulo,
                             const QString& tabela, const QString& colunaTabela, bool local = false,
                             bool digitavel = true);
  // The picture beside an edit that opens the search-and-pick window.
  void Captura(QLineEdit* edit, const QString& tabela, const QString& coluna, const QString& titulo,
               const QString& condicao = QString(), bool local = false);
  // Fills a combo with the distinct values of a column (cleared first); a
  // table that cannot be read leaves it empty.
  static void Preencher(QComboBox* combo, TConexao* conexao, const QString& tabela, const QString& coluna,
                        const QString& condicao = QString());
  // Leaving an edit whose hint names a lookup: a value that no row of that
  // table holds is refused (message, focus kept). True when accepted.
  bool SaidaDbEdit(QLineEdit* edit);
  // The value of a column of a data set's row.
  static QString Valor(const TConsulta& dados, const QString& coluna);

protected:
  void closeEvent(QCloseEvent* evento) override;
  void changeEvent(QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  struct Ligacao {
    TConsulta* Dados;
    QString Coluna;
    QPointer<QWidget> Controle;
  };
  std::vector<Ligacao> m_ligacoes;
  QSet<QString> m_editando;
  // The activities of the NF-e page were loaded (only then are they saved).
  // The NF-e activities as their page showed them, once it did.
  std::optional<QStringList> m_atividadesLidas;
  // The extra printing grid is being filled (its edits are not checks then).
  bool m_carregandoGrade = false;
  QMap<QString, QWidget*> m_paginas;
  ArvoreOpcoes m_arvoreLocal, m_arvoreRede;
  QPointer<QLabel> m_imagemLogo;
  bool m_fechado = false;

  TConexao* conexaoDe(const TConsulta& dados) const;
  void abrirTabela(TConsulta& dados, bool local);
  void carregarCampos();
  void prepararPagina(const QString& pagina);
  void gravarLogoVerso();
  void fecharLeitor();
  void prepararBalanca(bool aplicarPadroes);
  void mostrarFiguras();
  bool gravarFigura(TConsulta& dados, const QString& coluna, const QByteArray& bytes);
  TConsulta* dadosDaTabela(const QString& tabela);
  QString escolherArquivo(const QString& titulo, const QString& filtro);
  void lerLayout();
  void montarPaginas();
  bool antesDePostar(TConsulta& dados);
  void acertarEstadoEmpresa(TConsulta& dados);
  // Writes a data set's row as edited (the checks already passed) and logs
  // the change; false, the user told, when another station changed since
  // the row was read an option this save writes, or removed the row.
  bool gravarLinha(TConsulta& dados);
  // Each table's row as it was read (by its name), what a save compares
  // the typed row with.
  std::map<QString, std::vector<std::pair<QString, QVariant>>> m_lidos;
  // A column written by a statement of its own: read as it is now.
  void lidoComoEsta(const TConsulta& dados, const QString& coluna);
  void montarArvore(QTreeWidget* arvore, ArvoreOpcoes& destino, TConsulta& dados, const QString& coluna, bool local);
  void trocarOpcao(QTreeWidget* arvore, ArvoreOpcoes& arvoreOpcoes, QTreeWidgetItem* no, const QString& tabela,
                   const QString& coluna, bool local);

public:
  // The context of the connections its pages make to their fields.
  QObject* ContextoDosCampos() const { return m_fim.Contexto(); }

private:
  // The fields' connections, ended before its base's end moves the focus
  // (a field left then would reach the half-ended window).
  TFimDaJanela m_fim;
};

// Opens a printed-form layout designer ("TDefineFiscal", "TDefineBoleto"...)
// through the module entries, with the busy cursor.
void AbrirDesenhoFormulario(const QString& janela);

// Installs the window behind the main window's configuration button.
void RegistrarConfiguracaoGlobal();
