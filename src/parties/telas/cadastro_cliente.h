// The customer register window (`TCadastroCliente`, global `CadastroCliente`):
// the list of customers, the pages of the current row, its contacts and (in
// the health module) its employees, the search and filter panels, and the
// field aids (pick lists, captions that open register tables, postcode,
// pictures). Thin: the rules are in parties/regras, the reads and writes in
// parties/dados; every handler can be driven without a display.
#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "parties/regras/cliente_regras.h"
#include "parties/regras/linha_cadastro.h"
#include "shared/fim_da_janela.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QImage;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class TAjudasCadastro;
class TBotaoImagem;
class TClientesDados;

class TCadastroCliente : public QWidget {
  Q_OBJECT
public:
  explicit TCadastroCliente(QWidget* parent = nullptr);
  ~TCadastroCliente() override;

  // Opens the register on one customer, or on a new one named `Nome` when
  // no customer has that fantasia; browsing when `Nome` is empty. Modal
  // when `Modo` is "M" or a name is given, and no focus control.
  void EditarCliente(const QString& Nome = QString(), const QString& Empresa = QString(),
                     const QString& Modo = QString(), const QString& Telefone = QString(),
                     QWidget* ControleFoco = nullptr);

  enum class Estado { Navegando, Inserindo, Editando };
  Estado EstadoAtual() const { return m_estado; }
  // The list the toolbar acts on: it follows the focus and the page.
  enum class Tabela { Clientes, Contatos, Funcionarios };
  Tabela TabelaAtual() const { return m_tabela; }

  // Toolbar.
  void IncluirClick();
  bool GravarClick();  // true when the row was saved
  void CancelarClick();
  void ExcluirClick();
  void BtClienteClonarClick();
  void RefreshClick();
  void BtAtividadeClick();
  // Editing a browsed row starts with the question of `AntesEditar`.
  bool AntesEditar();

  // List, search, filter and order.
  void MontaIndice(const QString& campoOrdem);
  void PesquisarClick();
  void SigaPesquisarClick();
  void SaidaPesquisarClick();
  void FiltroOffClick();
  void SigaFiltroClick();
  void CancelaFiltroClick();
  void SaidaFiltrarClick();
  void DefnirOrdem(const QString& rotulo);
  void DbgClienteTitleClick(int coluna);

  // The rules of a typed field (what leaving the field runs): its check,
  // its text rule and what it fills in; false when the value was refused
  // (the former value is back in the field).
  bool CampoDigitado(const QString& coluna);
  // The window's Alt keys (Alt+N clone, R refresh, D filter, P print, S save,
  // L cancel, B search, E delete); true for one of them.
  bool TeclaAlt(int tecla);
  // Keys of the fields and grids: Enter, F3, Delete and the others.
  bool Tecla(QWidget* controle, int tecla, const QString& texto = QString(),
             Qt::KeyboardModifiers modificadores = Qt::NoModifier);

  // Contacts: a cell of the current contact as typed.
  void DefinirContato(const QString& coluna, const QString& valor);
  const std::vector<TLinhaCadastro>& Contatos() const { return m_contatos; }
  const std::vector<TLinhaCadastro>& Funcionarios() const { return m_funcionarios; }

  // Field aids.
  void ClienteCEPSetText(const QString& cep);
  bool CapturarFotoClick(const QString& arquivo, bool assinatura = false);
  // The picture the clipboard holds becomes the photo (or signature).
  bool AdicionarImagemClick(bool assinatura = false);
  void LimparImagemClick(bool assinatura = false);
  void ConfirmarEmail(bool alternativo = false);

  // Listings, contracts, mailing labels and e-mail lists of the listed
  // customers (cadastro_cliente_listagens.cpp).
  void ImprimirClick();
  void SigaImprimirClick();
  void SaidaImprimirClick();
  void MalaDireta1Click();
  void GerarMalaDiretaClick();
  void ConfigurarEtiquetaClick();
  void MalaDiretaSaidaClick();
  // From the toolbar (the customers' addresses) or from the contacts page
  // (the current customer's contacts').
  void ListaEmailClick(bool dosContatos = false);
  void SigaListaEmailClick();
  void SaidaListaEmailClick();
  QToolButton *BtImprimir = nullptr, *BtMalaDireta = nullptr, *ListaEmail = nullptr;
  QPushButton* BtListaEmail = nullptr;
  QFrame *PnImprimir = nullptr, *PnMalaDireta = nullptr, *PnListaEmail = nullptr;
  QComboBox* CbTipoListagem = nullptr;
  QPushButton *SigaImprimir = nullptr, *SaidaImprimir = nullptr;
  QRadioButton *ParaDestinatario = nullptr, *ParaRemetente = nullptr;
  QLineEdit* QtdeEtiqueta = nullptr;
  QCheckBox *UsarEnderecoCobranca = nullptr, *ColocarContato = nullptr;
  QProgressBar* ProgressoMala = nullptr;
  QPushButton *GerarMalaDireta = nullptr, *ConfigurarEtiqueta = nullptr, *MalaDiretaSaida = nullptr;
  QLineEdit* NomeLista = nullptr;
  QCheckBox* UmPorLinha = nullptr;
  QProgressBar* ProgressoTxt = nullptr;
  QPushButton *SigaListaEmail = nullptr, *SaidaListaEmail = nullptr;
  // "Cliente" or "Contato": the list the e-mail file is written from.
  QString ListaEmailOrigem = QStringLiteral("Cliente");

  // Values of the form, for the callers and the tests.
  QLineEdit* Campo(const QString& coluna) const;    // the column's edit box, if it has one
  QWidget* Controle(const QString& coluna) const;   // the column's first control
  QString TextoCampo(const QString& coluna) const;  // what the column's control shows
  QLabel* Rotulo(const QString& coluna) const { return m_rotulos.value(coluna.toLower()); }
  QLineEdit* CampoFiltro(const QString& nome) const { return m_filtro.value(nome); }
  QWidget* PaginaDe(const QString& titulo) const;
  QTableWidget* DbgCliente = nullptr;
  QTableWidget* DbgContat = nullptr;
  QTableWidget* DbgFuncionario = nullptr;
  QTabWidget* Pagina = nullptr;
  QWidget *PgMelvora = nullptr, *PgComplementar = nullptr, *PgEndereco = nullptr, *PgCondicoes = nullptr,
          *PgContatos = nullptr, *PgClinica = nullptr, *PgFuncionario = nullptr, *PgAnalise = nullptr,
          *PgInternet = nullptr, *PgFiscal = nullptr;
  QLabel* Status = nullptr;
  QLabel* ImagemFoto = nullptr;
  QLabel* ImagemAssinatura = nullptr;
  QLabel* DescricaoTabelaPreco = nullptr;
  QComboBox* CbVendedorAdicional = nullptr;
  QFrame* PnPesquisar = nullptr;
  QFrame* PnFiltro = nullptr;
  QLineEdit *EdCliente = nullptr, *EdRazaoSocial = nullptr, *BcCpf = nullptr, *BcCnpj = nullptr;
  QCheckBox *PessoaFisica = nullptr, *PessoaJuridica = nullptr;
  QToolButton *BtIncluir = nullptr, *BtGravar = nullptr, *BtCancelar = nullptr, *BtExcluir = nullptr,
              *BtBusca = nullptr, *FiltroOff = nullptr, *FiltroOn = nullptr, *BtClienteClonar = nullptr,
              *BtRefresh = nullptr, *BtAtividade = nullptr, *BtSaida = nullptr;
  TAjudasCadastro* Ajudas = nullptr;
  const std::vector<RegrasCliente::TCliente>& Linhas() const { return m_linhas; }
  const RegrasCliente::TCliente& Atual() const { return m_atual; }
  QString FiltroSql, FiltroDescricao, OrdemPrefixo, CampoOrdem = QStringLiteral("fantasia");
  int ColunaOrdem = 0;
  QString FantasiaAnterior, FantasiaNova, LimiteAnterior, VencimentoAnterior;
  // The network options `SugiraCodigoCliente` and `clienteemailigual`.
  bool SugerirCodigo = false, PermiteEmailIgual = false;
  // Set by `EditarCliente` for a customer created for another module.
  bool GravarESair = false;

protected:
  void closeEvent(QCloseEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
  struct Ligacao {
    QString Coluna;
    QWidget* Controle;
  };
  void montarTela();
  void montarPaginas();
  void montarPaineis();
  void montarPaineisListagem();
  void preencherTiposListagem();
  void montarAjudas();
  QWidget* ligar(const QString& coluna, QWidget* controle);
  QString colunaDe(const QWidget* controle) const;
  static QString textoDe(const QWidget* controle);
  void definirColuna(const QString& coluna, const QString& texto);
  void aoMudarCampo(QWidget* controle);
  bool protegido(const QString& coluna) const;
  void recusarCampo(const QString& coluna, const RegrasCliente::TRecusa& recusa);
  void mostrarLinha(int indice);
  void lerTela();
  void preencherTela(const RegrasCliente::TCliente& c);
  void preencherGrade();
  // The title counting the customers ("12 Cliente(s)"); a customer saved new
  // into the list counts one more while the title still shows the count.
  void contarNoTitulo(int total, bool comFiltro);
  void rolar();
  void Gravado();
  void GravarSair();
  void limparLembrados();
  void mensagem(const QString& texto, const QString& tipo = QStringLiteral("OK"), QWidget* foco = nullptr,
                const QString& titulo = QStringLiteral("Atenção"));
  QString perguntar(const QString& texto);
  RegrasCliente::TOpcoesCliente opcoes() const;
  RegrasCliente::TConsultasCliente consultas();
  void posicionar(const QString& fantasia);
  void manterPosicao();
  bool AbrirTabelaDoCampo(const QString& coluna);
  void carregarImagens();
  bool guardarImagem(const QImage& imagem, bool assinatura);
  void enfileirar(const QStringList& escritos);
  QString apelido() const;
  void carregarLista(const RegrasCliente::TClausula& filtro, const QString& ordem, int limite);
  RegrasCliente::TFiltroCliente filtroAtual() const;
  void focar(const QString& pagina, const QString& coluna);
  void preencherCombos();
  void aplicarModulo();
  // Contacts and employees.
  void carregarContatos();
  void preencherContatos();
  bool gravarContato();
  void carregarFuncionarios();
  void selecionarTabela(Tabela tabela);

  TClientesDados& dados();
  std::unique_ptr<TClientesDados> m_dados;
  std::vector<RegrasCliente::TCliente> m_linhas;
  RegrasCliente::TCliente m_atual, m_original;
  Estado m_estado = Estado::Navegando;
  Tabela m_tabela = Tabela::Clientes;
  std::vector<Ligacao> m_ligacoes;
  QMap<QString, QLabel*> m_rotulos;
  QMap<QString, QLineEdit*> m_filtro;
  std::vector<TLinhaCadastro> m_contatos, m_funcionarios;
  // The contacts as read (their changes are written against them).
  std::vector<TLinhaCadastro> m_contatosLidos;
  int m_contatoAtual = -1;
  int m_totalTitulo = 0;
  bool m_tituloComFiltro = false;
  Estado m_estadoContato = Estado::Navegando;
  // Questions of the field checks answered "SIM" during this edit (the save
  // does not ask them again).
  QSet<QString> m_aceitas;
  bool m_preenchendo = false;
  // The toolbar's pictures, highlighted under the mouse.
  QList<TBotaoImagem*> m_figurasBarra;
  // The fields' connections, ended before its base's end moves the focus
  // (a field left then would reach the half-ended window).
  TFimDaJanela m_fim;
};

extern TCadastroCliente* CadastroCliente;

// The module entry "TCadastroCliente.EditarCliente": arguments name, company,
// mode and phone; opens the register (only brought forward when open).
bool EntradaEditarCliente(const QStringList& argumentos);
