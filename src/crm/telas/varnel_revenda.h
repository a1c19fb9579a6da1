// The reseller register (`TVarnelRevenda`, global `VarnelRevenda`, caption
// "Revendedores"): the resellers in a grid (dismissed ones red), the
// current one's pages "Cadastro", "Site - Adicional" (photo) and
// "Histórico" (dated notes), the save checks of the "revenda...obriga"
// options, the postal-code lookup, the rename carried into every table that
// names the reseller, the refused deletion; and its side panels: search,
// filter with its printed description, the analytic and synthetic
// listings and the e-mail list file. Thin: the rules are in crm/regras,
// the reads and writes in crm/dados.
#pragma once

#include <QMap>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "parties/regras/linha_cadastro.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class TRevendasDados;

class TVarnelRevenda : public QWidget {
  Q_OBJECT
public:
  explicit TVarnelRevenda(QWidget* parent = nullptr);
  ~TVarnelRevenda() override;

  // Opens the register on the active resellers; with a trade name, on that
  // reseller (a change of it, modal, without a calling control), or a new
  // reseller of that name when there is none.
  void EditarRevenda(const QString& Nome = QString(), QWidget* Controle = nullptr);

  enum class Estado { Navegando, Inserindo, Editando };
  Estado EstadoAtual() const { return m_estado; }

  // Toolbar.
  void IncluirClick();
  void AlterarClick();
  bool SalvarClick();  // true when saved
  void CancelarClick();
  void ExcluirClick();
  void TotalClick();
  // Editing a browsed row by typing asks first; false when refused.
  bool AntesEditar();
  void IrParaLinha(int linha);
  void DbgRevendaTitleClick(int coluna);
  // Field rules of the typed texts.
  bool CpfSetText(const QString& texto);
  void CepSetText(const QString& cep);
  void DataSetText(const QString& coluna, const QString& texto);
  // Photo, notes, sector table.
  void PegarFotoArquivoClick();
  void ApagarFotoClick();
  void IncluirObsClick();
  void ObsEnter();
  void SetorClick();
  // Search, filter, listings, e-mail list.
  void PesquisarClick();
  void SigaPesquisarClick();
  void FiltroClick();
  void SigaFiltrarVendedorClick();
  void CancelaFiltroVendedorClick();
  void FecharPaineis();
  void ImprimirClick();
  void SigaImprimirClick();
  void ListaEmailClick();
  void SigaListaEmailClick();
  void SaidaListaEmailClick();

  QLineEdit* Campo(const QString& coluna) const { return m_campos.value(coluna.toLower()); }
  const std::vector<TLinhaCadastro>& Linhas() const { return m_linhas; }
  const TLinhaCadastro& Atual() const { return m_atual; }

  // The file chosen by "Pegar Foto de Arquivo" (the file dialog when unset).
  std::function<QString()> EscolherArquivoFoto;

  QTableWidget* DbgRevenda = nullptr;
  QTabWidget* PgRevenda = nullptr;
  QWidget *PgCadastro = nullptr, *PgAdicional = nullptr, *PgHistorico = nullptr;
  QLabel *Status = nullptr, *Foto = nullptr, *LbSetor = nullptr;
  QComboBox *CbSetor = nullptr, *CbAgenda = nullptr, *CbFatura = nullptr;
  QToolButton *Saida = nullptr, *ListaEmail = nullptr, *Total = nullptr, *Imprimir = nullptr, *Salvar = nullptr,
              *Alterar = nullptr, *Incluir = nullptr, *Cancelar = nullptr, *Excluir = nullptr, *FiltroOff = nullptr,
              *FiltroOn = nullptr, *Pesquisar = nullptr;
  QPushButton *BtPegarFoto = nullptr, *BtCapturarFoto = nullptr, *BtApagarFoto = nullptr, *BtIncluirObs = nullptr;
  QPlainTextEdit *Historico = nullptr, *MemoObs = nullptr;
  // Panels.
  QFrame *PnPesquisar = nullptr, *PnFiltroRevenda = nullptr, *PnImprimir = nullptr, *PnListaEmail = nullptr,
         *PnObs = nullptr;
  QLineEdit *Pesquisa = nullptr, *FtNome = nullptr, *FtSetor = nullptr, *FtFuncao = nullptr, *FtIdentidade = nullptr,
            *FtAniversarioInicio = nullptr, *FtAniversarioFim = nullptr, *FtAdmissaoInicio = nullptr,
            *FtAdmissaoFim = nullptr, *NomeLista = nullptr;
  QCheckBox *CkAtivo = nullptr, *CkDemitido = nullptr;
  QLabel* LbFuncao = nullptr;
  QComboBox* CbTipoListagem = nullptr;
  QPushButton *SigaPesquisar = nullptr, *SaidaPesquisar = nullptr, *SigaFiltrar = nullptr, *CancelaFiltro = nullptr,
              *SaidaFiltrar = nullptr, *SigaImprimir = nullptr, *SaidaImprimir = nullptr, *SigaListaEmail = nullptr,
              *SaidaListaEmail = nullptr;

  // The filter (condition without "where", bound values, description).
  QString FiltroCondicao;
  QMap<QString, QVariant> FiltroValores;
  QString FiltroDescricao;
  QString CampoOrdem = QStringLiteral("Fantasia");
  int ColunaOrdem = 0;
  QString NomeAntigo;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

private:
  void montarTela();
  void montarPaineis();
  QLineEdit* campo(QWidget* pagina, const char* coluna, const char* rotulo, const QString& mascara = QString());
  void preencherSetores();
  void abrirLista(const QString& condicao, const QMap<QString, QVariant>& valores, int limite);
  void preencherGrade();
  void mostrarLinha(int indice);
  void preencherTela();
  void lerTela();
  void carregarFoto();
  void aoEditarCampo(QLineEdit* e);
  void focarRecusa(const TRecusaCadastro& r);
  void mensagem(const QString& texto, const QString& tipo = QStringLiteral("OK"), QWidget* foco = nullptr,
                int cor = 0);
  void legenda();
  bool gravarFotoJpeg(const QByteArray& jpeg);
  QString apelido() const;
  bool direito(const char* chave) const;
  TRevendasDados& dados();

  std::unique_ptr<TRevendasDados> m_dados;
  std::vector<TLinhaCadastro> m_linhas;
  TLinhaCadastro m_atual;
  // The row as read when its edit began, which the save compares with.
  TLinhaCadastro m_lido;
  QMap<QString, QLineEdit*> m_campos;
  int m_linhaAtual = -1;
  int m_limite = 500;
  // The condition and values of the list's last read (the listings print the same rows).
  QString m_condicaoLista;
  QMap<QString, QVariant> m_valoresLista;
  Estado m_estado = Estado::Navegando;
  bool m_preenchendo = false;
};

extern QPointer<TVarnelRevenda> VarnelRevenda;

// The module entry "TVarnelRevenda.EditarRevenda" (trade name): the open
// register comes forward and opens again, or a new one is made.
bool EntradaEditarRevenda(const QStringList& argumentos);
