// The supplier register (`TCadastroFornecedor`, global `CadastroFornecedor`,
// caption "Fornecedores"): the list of suppliers and, below it, the tabs of
// the current one ("Complemento", "Condições Comerciais", "Contato",
// "Fiscal", "Avaliação") with its contacts and ratings; the search and
// filter panels. The toolbar acts on the active list: the suppliers, or the
// contacts or ratings of the selected tab. Thin: the rules are in
// parties/regras, the reads and writes in parties/dados.
#pragma once

#include <functional>

#include <QMap>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "parties/regras/fornecedor_regras.h"
#include "shared/fim_da_janela.h"

class QFrame;
class QProgressBar;
class QPushButton;
class TConsulta;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableWidget;
class QToolButton;
class TFornecedoresDados;
class TAjudasCadastro;

class TCadastroFornecedor : public QWidget {
  Q_OBJECT
public:
  explicit TCadastroFornecedor(QWidget* parent = nullptr);
  ~TCadastroFornecedor() override;

  // Opens the register: on the list (modal with `Modo` "M"), or, with a
  // name, on that supplier or a new one of that name (inclusion mode: the
  // first save closes the window).
  void EditarFornecedor(const QString& Empresa = QString(), const QString& Nome = QString(),
                        const QString& Modo = QString(), QWidget* Controle = nullptr);

  enum class Estado { Navegando, Inserindo, Editando };
  enum class Ativo { Fornecedores, Contatos, Avaliacoes };
  Estado EstadoAtual() const { return m_estado; }
  Ativo ListaAtiva() const { return m_ativo; }

  // Toolbar, on the active list.
  void IncluirClick();
  void AlterarClick();
  bool GravarClick();
  void CancelarClick();
  void ExcluirClick();
  bool AntesEditar();
  void IrParaLinha(int linha);

  // Field rules.
  bool CgcValidate();
  bool CpfValidate();
  bool CodigoParticipanteValidate();

  // Search, filter, order.
  void PesquisarClick();
  void SigaPesquisarClick();
  void FiltroOffClick();
  void SigaFiltroClick();
  void CancelaFiltroClick();
  void FecharPaineis();
  void DbgFornecTitleClick(int coluna);

  // Outputs over the listed suppliers: the analytic listing, the mailing
  // labels and the e-mail list file.
  void ImprimirClick();
  void BotaoMalaDiretaClick();
  void GerarMalaDiretaClick();
  void MalaDiretaSaidaClick();
  void ListaEmailClick();
  void SigaListaEmailClick();
  void SaidaListaEmailClick();

  // Keys of the grids and boxes (Enter, Tab, F3, "."); true when taken.
  bool Tecla(QWidget* controle, int tecla, const QString& texto = QString());

  QLineEdit* Campo(const QString& coluna) const { return m_campos.value(coluna.toLower()); }
  QLabel* Rotulo(const QString& coluna) const { return m_rotulos.value(coluna.toLower()); }
  TAjudasCadastro* Ajudas = nullptr;
  QLabel *StatusMaiusculas = nullptr, *StatusNumerico = nullptr;
  QLineEdit* CampoFiltro(const QString& nome) const { return m_filtro.value(nome); }
  const std::vector<TLinhaCadastro>& Linhas() const { return m_linhas; }
  const TLinhaCadastro& Atual() const { return m_atual; }
  // Detail rows of the active detail tab and the current one.
  const std::vector<TLinhaCadastro>& Detalhes() const { return m_detalhes; }
  // Sets a cell of the current detail row as typed.
  void DefinirDetalhe(const QString& coluna, const QString& valor);

  QTableWidget *DbgFornec = nullptr, *DbgContato = nullptr, *DbgAvaliacao = nullptr;
  QTabWidget* Pagina = nullptr;
  QLabel* Status = nullptr;
  QFrame *PnPesquisar = nullptr, *PnFiltro = nullptr;
  QLineEdit* EdPesquisa = nullptr;
  QToolButton *Pesquisar = nullptr, *Excluir = nullptr, *Cancelar = nullptr, *Incluir = nullptr,
              *Alterar = nullptr, *Gravar = nullptr, *Calculadora = nullptr, *FiltroOff = nullptr,
              *FiltroOn = nullptr, *Saida = nullptr, *Imprimir = nullptr, *BotaoMalaDireta = nullptr,
              *ListaEmail = nullptr;
  // Mailing-label panel.
  QFrame* PnMalaDireta = nullptr;
  QProgressBar* GaugeMalaDireta = nullptr;
  QPushButton *GerarMalaDireta = nullptr, *MalaDiretaSaida = nullptr;
  // E-mail list panel.
  QFrame* PnListaEmail = nullptr;
  QLineEdit* NomeLista = nullptr;
  QPushButton *SigaListaEmail = nullptr, *SaidaListaEmail = nullptr;
  QString FiltroSql, FiltroDescricao, CampoOrdem = QStringLiteral("Fantasia");
  QString FantasiaAnterior;
  bool ModoInclusao = false;

protected:
  void keyPressEvent(QKeyEvent* evento) override;

private:
  void montarTela();
  void montarAjudas();
  // A new supplier of `empresa` (named `nome`, when given), in the
  // company's state, its code and name.
  TLinhaCadastro novoFornecedor(const QString& empresa, const QString& nome);
  void montarPaineisListagem();
  QLineEdit* campo(QWidget* pagina, const QString& coluna, const QString& rotulo);
  void carregarLista(const QString& ordem, int limite);
  void preencherGrade();
  // The window's title counts the suppliers listed (`titulo` writes it for
  // a number); each drawing of the list (an insert, a delete, a filter, a
  // new order) brings the number up to date.
  void contarNoTitulo(std::function<QString(int)> titulo);
  void mostrarLinha(int indice);
  void preencherTela();
  void lerTela();
  void carregarDetalhes();
  void preencherDetalhes();
  QTableWidget* gradeDetalhe() const;
  QString tabelaDetalhe() const;
  const QStringList& colunasDetalhe() const;
  bool gravarDetalhe();
  void mensagem(const QString& texto, const QString& tipo = QStringLiteral("OK"), QWidget* foco = nullptr);
  QString perguntar(const QString& texto);
  QString apelido() const;
  void aoEditarCampo(QLineEdit* e);
  void focarCampo(const QString& coluna);
  RegrasFornecedor::TFiltroFornecedor filtroAtual() const;

  TFornecedoresDados& dados();
  std::unique_ptr<TFornecedoresDados> m_dados;
  std::vector<TLinhaCadastro> m_linhas, m_detalhes;
  // The detail rows as read (their changes are written against them).
  std::vector<TLinhaCadastro> m_detalhesLidos;
  std::function<QString(int)> m_tituloContado;  // empty while the title is not a count
  TLinhaCadastro m_atual, m_original;
  QMap<QString, QLabel*> m_rotulos;
  int m_linhaAtual = -1, m_detalheAtual = -1;
  Estado m_estado = Estado::Navegando;
  Ativo m_ativo = Ativo::Fornecedores;
  QMap<QString, QLineEdit*> m_campos, m_filtro;
  bool m_preenchendo = false;
  // The fields' connections, ended before its base's end moves the focus
  // (a field left then would reach the half-ended window).
  TFimDaJanela m_fim;
};

extern TCadastroFornecedor* CadastroFornecedor;

// The module entry "TCadastroFornecedor.EditarFornecedor": arguments company,
// name and mode.
bool EntradaEditarFornecedor(const QStringList& argumentos);
