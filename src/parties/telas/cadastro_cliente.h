// The customer register window (`TCadastroCliente`, global `CadastroCliente`):
// the list of customers, the pages of the current row, the search and filter
// panels. Thin: the rules are in parties/regras, the reads and writes in
// parties/dados; every handler can be driven without a display.
#pragma once

#include <QMap>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "parties/regras/cliente_regras.h"

class QLabel;
class QLineEdit;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QFrame;
class QCheckBox;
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

  // Toolbar.
  void IncluirClick();
  bool GravarClick();  // true when the row was saved
  void CancelarClick();
  void ExcluirClick();
  void BtClienteClonarClick();
  void RefreshClick();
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

  // Field aids.
  void ClienteCEPSetText(const QString& cep);
  bool CapturarFotoClick(const QString& arquivo, bool assinatura = false);
  void LimparImagemClick(bool assinatura = false);
  void ConfirmarEmail(bool alternativo = false);
  void AbrirTabela(const QString& tabela, const QString& titulo, const QString& direito);

  // Values of the form, for the callers and the tests.
  QLineEdit* Campo(const QString& coluna) const { return m_campos.value(coluna.toLower()); }
  QLineEdit* CampoFiltro(const QString& nome) const { return m_filtro.value(nome); }
  QTableWidget* DbgCliente = nullptr;
  QTabWidget* Pagina = nullptr;
  QLabel* Status = nullptr;
  QLabel* ImagemFoto = nullptr;
  QLabel* ImagemAssinatura = nullptr;
  QFrame* PnPesquisar = nullptr;
  QFrame* PnFiltro = nullptr;
  QLineEdit *EdCliente = nullptr, *EdRazaoSocial = nullptr, *BcCpf = nullptr, *BcCnpj = nullptr;
  QCheckBox *PessoaFisica = nullptr, *PessoaJuridica = nullptr;
  QToolButton *BtIncluir = nullptr, *BtGravar = nullptr, *BtCancelar = nullptr, *BtExcluir = nullptr,
              *BtBusca = nullptr, *FiltroOff = nullptr, *FiltroOn = nullptr, *BtClienteClonar = nullptr,
              *BtRefresh = nullptr, *BtSaida = nullptr;
  const std::vector<RegrasCliente::TCliente>& Linhas() const { return m_linhas; }
  const RegrasCliente::TCliente& Atual() const { return m_atual; }
  QString FiltroSql, FiltroDescricao, OrdemPrefixo, CampoOrdem = QStringLiteral("fantasia");
  int ColunaOrdem = 0;
  QString FantasiaAnterior, FantasiaNova, LimiteAnterior, VencimentoAnterior;
  // Set by `EditarCliente` for a customer created for another module.
  bool GravarESair = false;
  // Opens a register table behind a caption (the plain table editor).
  std::function<void(const QString& tabela, const QString& titulo)> EditorTabela;

protected:
  void closeEvent(QCloseEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

private:
  void montarTela();
  QLineEdit* campo(QWidget* pagina, const QString& coluna, const QString& rotulo);
  void mostrarLinha(int indice);
  void lerTela();
  void preencherTela(const RegrasCliente::TCliente& c);
  void preencherGrade();
  void Gravado();
  void GravarSair();
  void limparLembrados();
  void mensagem(const QString& texto, const QString& tipo = QStringLiteral("OK"), QWidget* foco = nullptr,
                const QString& titulo = QStringLiteral("Atenção"));
  QString perguntar(const QString& texto);
  RegrasCliente::TOpcoesCliente opcoes() const;
  void posicionar(const QString& fantasia);
  void carregarImagens();
  void enfileirar(const QStringList& escritos);
  QString apelido() const;
  void carregarLista(const RegrasCliente::TClausula& filtro, const QString& ordem, int limite);
  void aoEditarCampo();
  RegrasCliente::TFiltroCliente filtroAtual() const;

  TClientesDados& dados();
  std::unique_ptr<TClientesDados> m_dados;
  std::vector<RegrasCliente::TCliente> m_linhas;
  RegrasCliente::TCliente m_atual;
  Estado m_estado = Estado::Navegando;
  QMap<QString, QLineEdit*> m_campos;
  QMap<QString, QLineEdit*> m_filtro;
  bool m_preenchendo = false;
};

extern TCadastroCliente* CadastroCliente;

// The module entry "TCadastroCliente.EditarCliente": arguments name, company,
// mode and phone; opens the register (only brought forward when open).
bool EntradaEditarCliente(const QStringList& argumentos);
