// The ledger data module: the title being edited in the ledger and the rules
// that run while it is appended, typed into, edited, saved or deleted. It
// needs no window: the ledger screen tells it its state through `Tela`, and
// reads back the focus, the selected column and the status texts the rules
// leave there. Questions and refusals go through the system's message box.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "finance/dados/titulos_dados.h"
#include "finance/regras/baixas.h"
#include "finance/regras/contas_tela.h"
#include "finance/regras/distribuicao.h"
#include "finance/regras/titulo.h"

class QWidget;

// What the rules read of the ledger screen and what they leave for it.
struct TTelaCpr {
  QString TipoConta = TipoTitulo::AReceber;  // the screen's kind
  // Read by the rules: the state of the screen's controls.
  bool GradeHabilitada = true;  // grid panel enabled (the user edits in the grid)
  bool ListagemVazia = true;    // the listing has no rows
  bool IncluirAtivo = true, AlterarAtivo = true, ConciliarAtivo = true, ExcluirAtivo = true;
  bool ColunaEmpresaVisivel = false;
  bool PainelDiferencaVisivel = false;
  QString RotuloCliente;                            // caption of the party column
  QString RotuloDocumento = QStringLiteral("Documento");  // caption of LbDocumento
  bool RateioComLinhas = false;                     // table `rateio` holds rows
  bool RefreshAutomatico = false;                   // workstation "financeirorefreshautomatico"
  // Written by the rules.
  QString Status0, Status3;
  QString Foco;              // the control a refusal focused
  QString CampoSelecionado;  // the grid column a refusal selected
  QString FiltroEventos;
  int QtdeEventos = 0;
  QString Legenda = QStringLiteral("Contas => 0 Eventos");
  QString DfDiferenca;
  bool DiferencaAberta = false;
  QString RotuloRateio, DicaRateio, RotuloDistribuir, DicaDistribuir;
  int Relistagens = 0;       // how often the listing was asked to requery
  int Cancelamentos = 0;     // how often the edit was cancelled (`CancelarClick`)
};

// The entry defaults of one group of kinds, from table `configintegrax`
// (payables: the columns ending in "P"; receivables: in "R"; commissions:
// `ComissaoPrincipal` and its siblings, `HistoricoDefaultC`).
struct TPadraoGrupo {
  QString Lancamento, CustoPrincipal, CustoSecundario, FormaPagamento, ClienteConta, Cliente, Historico;
};
struct TPadroesCpr {
  TPadraoGrupo Pagar, Receber, Comissao;
};

// The panel of a grouped settlement, an apportionment or a custody: its work
// rows (scratch table `arqdistr`: kept here while the panel is open, their
// `Recno` the row's number), its totals and the custody entries.
enum class ModoDistribuicao { Distribuir, Ratiar, Custodia };
struct TPainelDistribuir {
  ModoDistribuicao Modo = ModoDistribuicao::Distribuir;
  TTitulo Titulo;               // the ledger's current title when the panel opened
  std::vector<qint64> Marcas;   // the marked titles (grouped settlement)
  QString RotuloCliente;        // caption of the work rows' party column
  bool FormaVisivel = true;     // column FORMAPAGAMENTO shown
  QString LBDistribuir, LBDistribuido, LBRestante;
  bool ExecutaHabilitado = false;
  QString Status1, Status3;
  std::vector<TTitulo> Linhas;
  int Atual = -1;
  bool Editando = false;        // the current work row has unsaved changes
  qint64 ProximaLinha = 1;
  // Custody: the title's recno travels in `Empresa` of its work row.
  QDate DataCustodia;
  double TaxaCustodia = 0, CustodiaTotal = 0, CustodiaLiquido = 0, CustodiaPerda = 0;
  QString ContaCustodia, FormaCustodia;
};

class TCprArquivos {
public:
  TCprArquivos();

  TTelaCpr Tela;
  TPadroesCpr Padroes;
  TTitulo RecPag;           // the current title with the values typed so far
  bool Inclusao = false;    // the title is being appended
  bool Editando = false;    // an append or an edit is open
  QStringList Antes;        // the before-edit snapshot (empty when none)

  // Calls into other modules, set by the shell. A party's register opens
  // through `AbrirModulo` ("TCadastroCliente.EditarCliente" and its
  // siblings, with the party's name and the title's company); until those
  // registers exist the entry's placeholder answers and nothing is created.
  std::function<bool(const QString& entrada, const QStringList& argumentos)> AbrirModulo;
  // Opens the form-of-payment register on a new form ("M": modal). The
  // default opens the plain `formapag` row editor of this module.
  std::function<void(const QString& forma, const QString& modo)> EditarFormaPag;
  // The automatic apportionment that follows a save when table `rateio`
  // holds rows (built with the distribution rows); unset: nothing runs.
  std::function<void()> RatAutomatico;
  // The company chooser of multi-company installations; empty = none chosen.
  std::function<QString(const QString& padrao)> EscolherEmpresa;

  // --- the title's life ----------------------------------------------------
  bool AborteInclusao() const;
  // Appends a title through the screen's include operation (the append guard
  // is skipped, as that operation detaches it).
  bool Incluir(bool viaBotao = true);
  void RecPagAfterInsert();
  // Loads a stored title and starts editing it; false when refused.
  bool Editar(qint64 recno);
  bool RecPagBeforeEdit();
  void Cancelar();
  void RecPagAfterCancel();
  void LimparAntes() { Antes.clear(); }

  // --- typed values ----------------------------------------------------------
  // The value typed into a field (its name as in the grid, any case); false
  // when refused. Fields without a rule are stored as typed.
  bool Definir(const QString& campo, const QString& texto);
  bool NaoPodeAlterar(const QString& campo);
  bool RecPagDocumentoSetText(const QString& texto);
  bool RecPagValorPrevistoSetText(const QString& texto);
  bool RecPagDataPagamentoSetText(const QString& texto);
  bool RecPagValorRealSetText(const QString& texto);
  bool RecPagNUMERODOCUMENTOSetText(const QString& texto);
  static QString Maiusculas(const QString& texto);
  // The date of a typed text; shows ", Data Invalida !!!" and gives an empty
  // date when it is not one.
  QDate DataValida(const QString& texto);
  // The change of the party where the screen forbids it: refuses and cancels.
  void Trocar();

  // --- saving ----------------------------------------------------------------
  // Runs the save rule, writes the title in one transaction and the after-save
  // rule; false when a rule refused or the write failed (nothing written).
  bool Gravar();
  bool RecPagBeforePost();
  void RecPagAfterPost();
  void RecPagAfterScroll();

  // --- calculated fields and delete guard --------------------------------------
  // Late days and corrected amount of the current title
  // (RegrasContas::AtrasoListado; `filtrado`: the screen shows its
  // active-filter button).
  RegrasTitulo::TAtraso RecPagCalcFields(double multaEmpresa, double jurosEmpresa, bool filtrado);
  // The same columns of a print work row (company rates, from the day after
  // the due date).
  static RegrasTitulo::TAtraso RecPagTpCalcFields(const TTitulo& linha, const QDate& hoje, double multaEmpresa,
                                                  double jurosEmpresa);
  bool RecPagBeforeDelete();
  // Deletes the stored title `recno` after the delete guard; false when
  // refused or when the delete failed (told to the user).
  bool Excluir(qint64 recno);

  // --- commission panel and custody rows ----------------------------------------
  // The checks of a commission before it is saved (only while the panel is
  // open); false, with the message and `Tela.Foco`, when one fails.
  bool RecPagComissaoBeforePost(const RegrasContas::TComissao& comissao, bool painelVisivel);
  // The payment date typed on the commission panel into `destino`; false
  // (after the hub's date message) when it is not a date.
  bool RecPagComissaoDataPagamentoSetText(const QString& texto, QString& destino);
  // Any value typed into a custody work row is refused.
  bool CustodiaOnly(const QString& texto);

  // --- work rows of the distribution panel ------------------------------------------
  TPainelDistribuir Distr;
  // Opens the panel on the ledger's current title with the amount to
  // distribute; the grouped settlement and the apportionment start with one
  // work row.
  void AbrirDistribuicao(ModoDistribuicao modo, const TTitulo& atual, double total);
  void ArqDistrAfterInsert();
  void ArqDistrBeforeEdit();
  // A value typed into a column of the current work row; false when refused.
  bool ArqDistrDefinir(const QString& campo, const QString& texto);
  bool ArqDistrValorPrevistoSetText(const QString& texto);
  bool ArqDistrDataPagamentoSetText(const QString& texto);
  // Saves the current work row (its checks, then the totals).
  bool ArqDistrGravar();
  bool ArqDistrBeforePost();
  void ArqDistrAfterPost();
  void ArqDistrExcluir();
  void CalculaRestanteDistribuir();
  // Validates the custody entries and computes each row's net value; false
  // (told, `Tela.Foco` set) when an entry is refused.
  bool SimularCustodia(const QString& data, const QString& taxa, const QString& conta, const QString& forma);
  // The run of the panel's mode, in one transaction; the number of the run
  // (empty for custody) or nothing when refused or failed (told).
  std::optional<QString> ExecutaDistribuicao();
  // Undo a grouped settlement from one of its settled titles, an
  // apportionment from its title; one transaction each.
  bool DesfazerDistribuicao(const TTitulo& titulo);
  bool DesfazerRateio(const TTitulo& titulo);
  // The automatic apportionment of the current title (after its save).
  void EfetivarRateioAutomatico();

  // --- deleting, clones, commissions, lost funds ------------------------------------
  void RecPagAfterDelete();
  // The clones of a title in one transaction; false when it failed (told).
  bool Clonar(const TTitulo& fonte, const RegrasDistribuicao::TPedidoClone& pedido);
  // Appends a text to the history of every title under the listing's
  // conditions (built by the screen's rules, escaped there).
  bool MarcarHistorico(const QString& texto, const QString& juncao, const QString& condicaoTipo,
                       const QString& condicaoFiltro);
  // Posts a commission prepared on the commission panel (kind "6" and paid
  // in full when it has a payment date); false when refused or failed.
  bool GravarComissao(TTitulo comissao, bool painelVisivel);
  // Lost funds: the current title goes to kind "8" and back.
  bool EnviarPerdido();
  bool AtivarPerdido();

  // --- reconciling, realising, differences ------------------------------------------
  // Reconciles the stored title: without a payment it is settled at the
  // working date for its expected amount; "SIM"; saved without the
  // before-edit checks and without the difference question.
  bool Conciliar(qint64 recno);
  // Settles the stored title at the working date for its expected amount
  // (what it already has stays); the before-edit checks run.
  bool Realizar(qint64 recno);
  // Posts the difference between paid and expected amounts of the current
  // title (`RecPag`, usually still in edit) as chosen on the panel, with the
  // title's own save, in one transaction; false when refused (told,
  // `Tela.Foco` set) or failed (told, nothing written).
  bool LancarDiferenca(const RegrasBaixa::TEscolhaDiferenca& escolha);

  // The data class over the hub's network database.
  TTitulosDados Dados();
  // The same reads on the payment forms' database.
  TTitulosDados Formas();
  // A payment form of that description there (a lookup that cannot run
  // finds none).
  bool formaCadastrada(const QString& forma);

private:
  TTitulo m_gravado;  // the stored row when the edit began
  QString m_pecasRateio;  // the earlier automatic apportionment to undo in the save
  qint64 m_posicao = 0;

  QString apelido() const;
  QDate hoje() const;
  QDate dataLogin() const;
  bool direito(const QString& chave) const;
  bool opcao(const QString& chave) const;
  bool opcaoKind(const char* pagar, const char* receber) const;  // on for the screen's kind group
  void recusar(const QString& texto, const QString& foco = QString(), const QString& campo = QString(),
               const QString& titulo = QStringLiteral("Atenção"), const QString& tipo = QStringLiteral("OK"));
  bool perguntar(const QString& texto, const QString& titulo = QStringLiteral("Responda-me"));
  bool existe(const QString& sql, const QVariantMap& parametros);
  void relistar();
  bool escrever();

  // Parts of the save.
  bool conferirAnos();
  bool conferirRetroativo();
  bool conferirCadastros();
  bool conferirClassificacao();
  bool conferirDatasEValores();
  bool conferirParte();
  bool conferirEmpresa();
  bool conferirDiferenca();
  bool conferirNumeroRepetido();
  void perguntaEmpresaFuncionario();
  void conferirRateio();
  QDateTime agora() const;
  std::optional<QString> proximoNumero(const QString& tipo);
  bool executarDistribuicao(const QString& numero);
  bool executarRateio(const QString& numero);
  bool executarCustodia();
  bool recusarTipo(const QString& tipo);
  TTitulo* linhaDistr();
  std::optional<QString> m_tipoParceiro;  // the transfer partner the delete takes along
};

// The module of the running ledger (created by the ledger screen).
extern TCprArquivos* CprArquivos;
