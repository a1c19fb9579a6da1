// The employee, seller and user register (`TCadastroVendedor`, global
// `CadastroVendedor`, caption "Vendedor e Direitos"): the people in a grid
// with the legend of the four kinds, the photo slots, the tabs of the
// current person, the rights tree, the supervisor's raw rights text, the
// profile copy and the remote-password test. Thin: the rules are in
// parties/regras, the reads and writes in parties/dados; every handler can
// be driven without a display.
#pragma once

#include <QComboBox>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "parties/dados/vendedor_dados.h"
#include "parties/regras/linha_cadastro.h"
#include "shared/fim_da_janela.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TAjudasCadastro;

// The sector list, read again every time it drops.
class TComboSetor : public QComboBox {
public:
  using QComboBox::QComboBox;
  std::function<void()> AoAbrir;
  void showPopup() override;
};

class TCadastroVendedor : public QWidget {
  Q_OBJECT
public:
  explicit TCadastroVendedor(QWidget* parent = nullptr);
  ~TCadastroVendedor() override;

  // Opens the register: on the people named `Nome` (a new person with that
  // name, modal, when nobody has it), or on the list without a dismissal
  // date. `Modo` "senha" opens the "Internet" tab.
  void EditarFuncionario(const QString& Nome = QString(), QWidget* Controle = nullptr,
                         const QString& Modo = QString());

  enum class Estado { Navegando, Inserindo, Editando };
  Estado EstadoAtual() const { return m_estado; }

  // Toolbar.
  void IncluirClick();
  void AlterarClick();
  bool SalvarClick();  // true when the person was saved
  void CancelarClick();
  void ExcluirClick();
  void SaidaClick();
  // Editing a browsed row by typing starts with the question.
  bool AntesEditar();
  // Moves to a row of the list (writing changed rights first).
  void IrParaLinha(int linha);

  // Field rules of the typed texts.
  void CodigoSetText(const QString& texto);
  void HorarioSetText(const QString& coluna, const QString& texto);
  void DataSetText(const QString& coluna, const QString& texto);
  bool CpfValidate();

  // Rights tab.
  void CarregarDireitos();
  void TreeDirClick(QTreeWidgetItem* no);
  void TreeDirDblClick(QTreeWidgetItem* no);
  void DireitoTotalClick();
  void NenhumDireitoClick();
  void BtLocalizarClick();
  void BtFiltrarClick();
  // Supervisor tab: writes the raw rights text.
  void Button1Click();
  // Profile menu.
  void CopiarPerfilClick();
  void SigaCopiarClick();
  void SaidaCopiarClick();
  void CriarDireitoTudoClick();
  void CriarSemDireitoClick();
  // Remote password test.
  void TestarFormulaClick();
  // Filter panel, order by column title.
  void FiltroClick();
  void BtFiltrarSigaClick();
  void BtFiltrarLimparClick();
  void BtFiltrarCancelarClick();
  void FecharPaineis();
  void DbgVendedorTitleClick(int coluna);
  // Listings panel: "Listagem Analítica", "Listagem Sintética", "Despesas
  // trabalhistas com funcionário".
  void ImprimirClick();
  void SigaImprimirClick();
  // E-mail list panel.
  void ListaEmailClick();
  void SigaListaEmailClick();
  void SaidaListaEmailClick();

  // Photos: a press on a slot (0 "Jpg 100 x 100" to 3 "Jpg 22 x 22") or on
  // its caption bar opens the menu `FotoBotaoDireito` over that slot; false
  // when the list is empty (told) or pending changes could not be saved.
  bool AbrirMenuFoto(int slot);
  void CapturarFotoClick();
  void ColarFotoClick();
  void LimparImagemClick();
  // The picture file chosen for "Capturar Foto" (the file dialog when unset).
  std::function<QString()> EscolherArquivoFoto;
  // Observation log.
  void BtIncluirObsClick();
  void DbObsEnter();
  // Activities of the person.
  void CarregarAtividades();
  void BtAtividadeIncluirClick();
  void EscolherAtividade();  // F3 or a double click
  void BtAtividadeAlterarClick();
  bool BtAtividadeSalvarClick();
  void BtAtividadeExcluirClick();
  // Companies the user may see.
  void CarregarEmpresas();
  void BtEmpresaIncluirClick();
  void EscolherEmpresa();  // F3
  void BtEmpresaAlterarClick();
  bool BtEmpresaSalvarClick();
  void BtEmpresaExcluirClick();
  // A click on an organizer pause label: the calendar for its date.
  void TessaraRotuloClick(const QString& coluna);

  // Keys of the grid and the boxes (Enter, Tab, F3, "."); true when taken.
  bool Tecla(QWidget* controle, int tecla, const QString& texto = QString(),
             Qt::KeyboardModifiers modificadores = Qt::NoModifier);

  QLineEdit* Campo(const QString& coluna) const { return m_campos.value(coluna.toLower()); }
  QTreeWidgetItem* NoDoTexto(const QString& texto) const;
  const std::vector<TLinhaCadastro>& Linhas() const { return m_linhas; }
  const TLinhaCadastro& Atual() const { return m_atual; }
  const QStringList& MemoApoio() const { return m_memoApoio; }

  QLabel* Rotulo(const QString& coluna) const { return m_rotulos.value(coluna.toLower()); }
  TAjudasCadastro* Ajudas = nullptr;
  TComboSetor* CbSetor = nullptr;
  QLabel *StatusMaiusculas = nullptr, *StatusNumerico = nullptr;
  QTableWidget* DbgVendedor = nullptr;
  QTabWidget* PgVendedor = nullptr;
  QLabel* Status = nullptr;
  QLabel* Fotos[4] = {};        // Im100, Im48, Im32, Im22
  QLabel* TitulosFoto[4] = {};  // their caption bars
  QMenu* FotoBotaoDireito = nullptr;
  int FotoClicada = -1;
  // Observations.
  QPlainTextEdit *DbObservacao = nullptr, *DbObs = nullptr;
  QPushButton* BtIncluirObs = nullptr;
  QFrame* PnObs = nullptr;
  // Activities.
  QWidget* PgAtividade = nullptr;
  QTableWidget* DbgAtividade = nullptr;
  QPlainTextEdit* DBMemo2 = nullptr;
  QPushButton *BtAtividadeIncluir = nullptr, *BtAtividadeAlterar = nullptr, *BtAtividadeSalvar = nullptr,
              *BtAtividadeExcluir = nullptr;
  // Accessible companies.
  QWidget* PgEmpresa = nullptr;
  QTableWidget* DbgEmpresa = nullptr;
  QLabel* LbTodasEmpresas = nullptr;
  QPushButton *BtEmpresaIncluir = nullptr, *BtEmpresaAlterar = nullptr, *BtEmpresaSalvar = nullptr,
              *BtEmpresaExcluir = nullptr;
  // Work routines (the grid stays empty).
  QTableWidget* DbgRotina = nullptr;
  QPushButton *BtRotinaIncluir = nullptr, *BtRotinaAlterar = nullptr, *BtRotinaSalvar = nullptr,
              *BtRotinaExcluir = nullptr;
  QLabel* EdTotalDespesas = nullptr;
  QToolButton *Excluir = nullptr, *Cancelar = nullptr, *Incluir = nullptr, *Alterar = nullptr, *Salvar = nullptr,
              *Saida = nullptr, *BtDireitosClonar = nullptr, *FiltroOff = nullptr, *FiltroOn = nullptr,
              *Imprimir = nullptr, *ListaEmail = nullptr;
  // Filter panel.
  QFrame* PnFiltroVendedor = nullptr;
  QLineEdit *EdFtNome = nullptr, *EdFtFuncao = nullptr, *EdFtCpf = nullptr, *EdFtIdentidade = nullptr,
            *EdFtSetor = nullptr, *AdmissaoInicio = nullptr, *AdmissaoFim = nullptr, *EdFtEmpresa = nullptr,
            *AniversarioInicio = nullptr, *AniversarioFim = nullptr, *EdFtApelido = nullptr;
  QCheckBox *CkAtivo = nullptr, *CkDemitido = nullptr, *CkSalario = nullptr;
  QComboBox* CbFtMesContratacao = nullptr;
  QPushButton *BtFiltrarSiga = nullptr, *BtFiltrarLimpar = nullptr, *BtFiltrarCancelar = nullptr,
              *BtFiltrarSaida = nullptr;
  QToolButton *CalendarioInicio = nullptr, *CalendarioFim = nullptr;
  // Listings panel.
  QFrame* PnImprimir = nullptr;
  QComboBox* CbTipoListagem = nullptr;
  QPushButton *SigaImprimir = nullptr, *SaidaImprimir = nullptr;
  // E-mail list panel.
  QFrame* PnListaEmail = nullptr;
  QLineEdit* NomeLista = nullptr;
  QPushButton *SigaListaEmail = nullptr, *SaidaListaEmail = nullptr;
  QMenu* PoCopiarPerfil = nullptr;
  // Rights tab.
  QWidget *PgDireito = nullptr, *PgDireitoEspecial = nullptr, *PgSenhaRemota = nullptr, *PgInternet = nullptr,
          *PgSalario = nullptr;
  QLineEdit *Apelido = nullptr, *EditSenha = nullptr, *EdBusca = nullptr, *EdFiltroDireito = nullptr;
  QComboBox* DbTipoUsuario = nullptr;
  QPushButton *DireitoTotal = nullptr, *NenhumDireito = nullptr, *BtLocalizar = nullptr, *BtFiltrar = nullptr,
              *Button1 = nullptr, *TestarFormula = nullptr;
  QTreeWidget* TreeDir = nullptr;
  QFrame* PnProgresso = nullptr;
  QProgressBar* Progresso = nullptr;
  QPlainTextEdit* MemoDireito = nullptr;
  // Copy panel.
  QFrame* PnPesquisar = nullptr;
  QLabel* TituloPesquisar = nullptr;
  QLineEdit* EdCliente = nullptr;
  // Remote password tab.
  QLabel *LbNumero = nullptr, *LbSenhaCalculo = nullptr;
  QLineEdit* Transformado = nullptr;

  // The source of the remote-password test's numbers (a random one when unset).
  std::function<int()> Sorteio;

  // The list's condition (without "where") with its bound values, and the
  // readable description of the last filter run.
  QString FiltroCondicao;
  QMap<QString, QVariant> FiltroValores;
  QString FiltroDescricao;
  QString CampoOrdem = QStringLiteral("Nome");
  int ColunaOrdem = 1;
  QString NomeAntigo, DireitoSelecionado;
  bool DireitosAlterados = false;

protected:
  void closeEvent(QCloseEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  // Scrolls the window so the page in front shows (its top and its bottom
  // when the page fits the window's height).
  void mostrarPaginaInteira();
  void keyPressEvent(QKeyEvent* evento) override;

private:
  void montarTela();
  void montarAjudas();
  void montarPaineisListagem();
  void montarFerramentas();
  void preencherAtividades();
  void preencherEmpresas();
  void gravarFoto(const QByteArray& bytes);
  void centrarPainel(QFrame* painel);
  void preencherSetores();
  QLineEdit* campo(QWidget* pagina, const QString& coluna, const QString& rotulo, QComboBox* lista = nullptr);
  void preencherGrade();
  // The window's title counts the people listed ("3 Funcionário(s)"); the
  // words after the number are kept, and each drawing of the list (an
  // insert, a delete, a filter) brings the number up to date.
  void contarNoTitulo(const QString& palavras);
  void mostrarLinha(int indice);
  void preencherTela();
  void lerTela();
  void atualizarAbas();
  void carregarFotos();
  void mensagem(const QString& texto, const QString& tipo = QStringLiteral("OK"), QWidget* foco = nullptr,
                int cor = 0, const QString& titulo = QStringLiteral("Atenção"));
  QString perguntar(const QString& texto);
  QString apelido() const;
  bool direito(const char* chave) const;
  void abrirLista(const QString& condicao, const QString& ordem, int limite, const QString& valor = QString());
  void abrirListaFiltrada(int limite);
  void gravarDireitosAlterados();
  void gravarDireitosDe(qint64 recno, const QStringList& linhas);
  void gerarDireitos(bool concedido);
  void aoEditarCampo(QLineEdit* e);
  void focarCampo(const QString& coluna);

  TVendedoresDados& dados();
  std::unique_ptr<TVendedoresDados> m_dados;
  std::vector<TLinhaCadastro> m_linhas;
  TLinhaCadastro m_atual, m_original;
  QMap<QString, QLabel*> m_rotulos;
  int m_linhaAtual = -1;
  Estado m_estado = Estado::Navegando;
  QMap<QString, QLineEdit*> m_campos;
  QStringList m_listApoio, m_memoApoio;
  bool m_preenchendo = false;
  QString m_palavrasTitulo;  // empty while the title is not a count
  int m_limiteLista = 500;  // the row limit of the list's last read (0: none)
  // The person's activities and visible companies; the row being included
  // or changed (-1: none).
  std::vector<TVendedoresDados::TAtividade> m_atividades;
  int m_atividadeEditando = -1;
  std::vector<TVendedoresDados::TEmpresaVisivel> m_empresas;
  int m_empresaEditando = -1;
  // The fields' connections, ended before its base's end moves the focus
  // (a field left then would reach the half-ended window).
  TFimDaJanela m_fim;
};

extern TCadastroVendedor* CadastroVendedor;

// The module entry "TCadastroVendedor.EditarFuncionario": arguments name and mode.
bool EntradaEditarFuncionario(const QStringList& argumentos);
