// The service-order data module `TOficinaDb` (global `OficinaDb`) behind the
// workshop's service-order screen: the datasets of the one document open
// (header `os`, lines `osdet`, its vehicle and its receivables, the product
// the last field rule looked up) and every rule that runs while the user
// types into them. It runs without a window: what it needs of the screen
// (focus, columns, the number shown, the price chooser, the reload) comes
// through `IFormOficina`, which the screen implements.
//
// The rules hang on the datasets' steps and field rules (`TRegistroEditavel`):
// the screen types into a field with `DefinirTexto`, inserts and edits rows
// with `Inserir` / `Editar`, and saves and deletes through this module
// (`GravarCabecalho`, `GravarLinha`, `ExcluirLinha`, `ExcluirDocumento`), each
// one business write. A refusal is told in the shared message box and leaves
// the row as it was; the operations answer false.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <utility>
#include <vector>

#include "platform/banco.h"
#include "shared/registro_editavel.h"

class EscritaRede;
class TEscritaOficina;
struct TProdutoLinhaOs;
class TRotinasMovimento;

// What the module needs of the service-order screen.
class IFormOficina {
public:
  virtual ~IFormOficina() = default;
  // The line grid (`DbgVenda`) takes the focus; its selected column moves to
  // the field named.
  virtual void FocarGrade() {}
  virtual void SelecionarColuna(const QString& campo) { (void)campo; }
  // The focus on a control of the header: "EdNumero", "DbData", "CbEmpresa",
  // "DbNomeCliente", "DbNomeVendedor", "DbNotaFiscal", "DbAcrescimoTotal",
  // "DbInicio" or "DbFim".
  virtual void Focar(const QString& controle) { (void)controle; }
  // The document number shown (`EdNumero`), used in log texts and to find
  // the receivables; set after a header is saved.
  virtual QString NumeroMostrado() const = 0;
  virtual void DefinirNumeroMostrado(const QString& numero) = 0;
  // The company selector (`CbEmpresa`): shown, and its text.
  virtual bool EmpresaVisivel() const { return false; }
  virtual QString EmpresaEscolhida() const { return {}; }
  // The invoice number box (`DbNotaFiscal`) is shown: the repeated-number check runs.
  virtual bool NotaFiscalVisivel() const { return false; }
  // The line grid shows the seller column.
  virtual bool VendedorVisivel() const { return true; }
  // The include button (`ImIncluir`) is enabled and shown.
  virtual bool IncluirUsavel() const { return true; }
  // The caption of the plate label (`LbPlaca`).
  virtual QString LegendaPlaca() const { return QStringLiteral("Placa"); }
  // The grids bound again: the lines (title of column `colunaOrdem` marked)
  // and the receivables.
  virtual void ItensMontados(int colunaOrdem) { (void)colunaOrdem; }
  virtual void RecebimentosMontados() {}
  // Reloads the document whose number is shown (header, lines by "recno",
  // receivables, the customer's price tier): `BuscaClick` with `LbCliente`.
  virtual void BuscaClick() = 0;
  // The price chooser for the product in `OficinaDb->Estoque`; the price
  // chosen goes to the line's PRECOVENDA.
  virtual void EscolherPreco() = 0;
  // The customer's price tier (the hub's `PrecoCliente`).
  virtual QString PrecoCliente() const;
  virtual void DefinirPrecoCliente(const QString& nivel);
};

class TOficinaDb {
public:
  explicit TOficinaDb(IFormOficina& form);
  TOficinaDb(const TOficinaDb&) = delete;
  TOficinaDb& operator=(const TOficinaDb&) = delete;

  IFormOficina& Form;

  // --- datasets ---------------------------------------------------------------
  TRegistroEditavel Os, OsDetalhe, Veiculos;
  // `RecPag` holds the document's receivables, from `TabelaRecPag` ("recpag",
  // or the archive "hstconta"; empty: none looked for). `Estoque` is the
  // product the last field rule looked up. `Detalhe` and `ItCupom` are
  // scratch print and coupon lines.
  TConsulta RecPag, Estoque, Cliente, Vendedorx, Empresa, Unidade, Naturezax, Tributo, LogoVerso, Detalhe, ItCupom;
  QString TabelaRecPag;
  // The design statement of a dataset by name ("select * from estoque").
  static QString Sql(const QString& dataset);

  // --- creation (`CaixaDbCreate`) ----------------------------------------------
  // The active system "Oficina"; captions of the money columns by the
  // currency; IPI hidden in Angola, the surcharge in the fiscal edition.
  void CaixaDbCreate();
  QString RotuloCusto = QStringLiteral("R$ Custo"), RotuloComissao = QStringLiteral("R$"),
          RotuloTotal = QStringLiteral("Total R$"), RotuloValorPrevisto = QStringLiteral("Valor R$"),
          RotuloValorReal = QStringLiteral("Valor R$");
  bool IpiVisivel = true, AcrescimoVisivel = true;

  // --- what the screen caches (`AssimilaConfiguracao`, `DefineDireitos`) -----
  bool LiberaPendenciaFin = false, CalculeQtde = false, ServicoFuncionarioExige = false;
  double TempoPrevisaoConclusao = 0;  // hours
  bool ServicoAlterarComPag = false, OficinaOrdemServicoAlterar = false, OficinaOrcamentoAlterar = false;
  // "PermiteDuasAbertas": a plate may have several documents without conclusion.
  bool PermiteDuasAbertas = false;
  // The new header takes its numbers from the counters when it is saved
  // (the screen's new documents); cleared once it was saved.
  bool NumerarAoGravar = false;

  // --- state of the open document -----------------------------------------------
  // The overdue-customer release granted for the document open.
  bool PendenciaLiberada = false;
  // The quantity of the line before the edit under way.
  double QtdeAntesEdicao = 0;

  // --- entry points of the screen -------------------------------------------------
  // Opens the header on a document, its lines by "recno" and receivables,
  // and the customer's price tier (what the screen's reload does).
  void AbrirDocumento(const QString& empresa, const QString& numero);
  // The same for a document the user loads: its release starts cleared.
  void CarregarDocumento(const QString& empresa, const QString& numero);
  // The document's lines ordered by `ordem` and its receivables, the grids
  // bound again.
  void MontaDetalhe(int colunaOrdem, const QString& ordem);
  // Stores the document's total and commission with the whole-order discount
  // and surcharge (texts in the local number format) as one write, then
  // reopens the header. False (after the message) when it failed.
  bool TotalizaOrdemServico(const QString& empresa, const QString& numero, const QString& descontoTotal,
                            const QString& acrescimoTotal);
  // A whole-order discount typed (or passed by the screen): held to
  // `DescontoMaximo` unless released, then stored. False when refused.
  bool OSDescontoTotalSetText(const QString& texto);
  bool OsacrescimototalSetText(const QString& texto);
  // The price of the product in `Estoque` for the customer's tier ("Free":
  // the prices read as texts; the same result).
  double QualPreco(const QString& origem = QString());
  // The line's ICMS rate.
  void Icms();
  // Before the screen inserts a row of `dataset`: false unless the dataset is
  // empty and the include button can be used.
  bool AborteInclusao(const TRegistroEditavel& dataset) const;

  // --- header ----------------------------------------------------------------------
  // Checks, saves and logs the header as one write; then a plate the vehicle
  // register lacks is offered for it, and the screen reloads the document.
  // A new header takes its numbers from the counters (`NumerosDoDocumento`)
  // in the same write, and unless `PermiteDuasAbertas` is on it is refused,
  // naming the other document, while its plate has one without conclusion.
  bool GravarCabecalho();
  // The numbers a new header of the kind would take now, the counters left
  // as they are: column of `os` and number ("numero" "OS-00000001/26").
  std::vector<std::pair<QString, QString>> NumerosPrevistos(const QString& tipo, const QString& empresa);
  // Deletes the document after one question: its receivables, its lines
  // with their stock given back and the header, as one write.
  bool ExcluirDocumento();

  // --- lines -------------------------------------------------------------------------
  // Checks and saves the line being edited with its stock, serial and the
  // document's total, as one write.
  bool GravarLinha();
  // Removes the current line (in the fiscal edition marks it removed) with
  // its stock given back and the document's total, as one write.
  bool ExcluirLinha();

  // After lines went: the document's total stored again, and the focus on
  // the number when no line is left.
  void OsDetalheAfterDelete();
  // The step handlers, also called by the screen where it needs them.
  void OSAfterInsert();
  bool OsBeforeEdit();
  bool AntesIncluir();

private:
  // A line refused inside a write (its unit is not registered): the write
  // is undone, then the user is told.
  struct LinhaRecusada {};
  // Fields whose check is off for one assignment.
  QSet<QString> m_semVerificacao;
  bool atribuir(TRegistroEditavel& r, const QString& campo, const QVariant& valor, bool verificar = true);

  QString usuario() const;
  std::vector<std::pair<QString, QString>> numerosDoContador(EscritaRede& escrita, const QString& tipo,
                                                            const QString& empresa, bool reter);
  bool ordemServico() const;  // the header is an order ("0")
  bool bloqueadoPorPagamentos() const;
  void avisarPagamentos();
  bool liberar(const QString& titulo, const QString& direito, const QString& motivo);
  bool perguntar(const QString& texto, const QString& titulo = QStringLiteral("Responda-me"));
  // A refusal in red (or yellow) with the focus on the grid, its column
  // selected when named.
  bool recusarNaGrade(const QString& texto, const QString& coluna = QString(), const QString& titulo = QString(),
                      bool amarelo = false);
  void atualizarPrecoCliente();
  void abrirCabecalho(const QString& empresa, const QString& numero);
  double totalizar(TRotinasMovimento& rotinas, const QString& empresa, const QString& numero, double desconto,
                   double acrescimo);
  // The stored total moved by what a line changed in it (`variacao`: what
  // it adds now less what it added before the write), the header's discount
  // and surcharge kept.
  void totalizarLinha(TEscritaOficina& escrita, const QString& empresa, const QString& numero, double variacao);
  std::vector<std::pair<QString, QVariant>> camposDaLinha(const TRegistroEditavel& r) const;
  // The stock a line moves on save (from the quantity it had before) or
  // gives back on removal, with its serial, inside the write. Only lines of
  // an order move it; a unit that is not registered throws LinhaRecusada.
  struct LinhaEstoqueOs {
    QString Empresa, Numero, Tipo, Codigo, Unidade, CodigoFornecedor;
    double Qtde = 0, Antes = 0;
  };
  void moverEstoque(TRotinasMovimento& rotinas, const LinhaEstoqueOs& l, bool estorno);
  // The same with the line's product as the write has read it (null: not
  // registered), held when `FixaSaldo` says the balance is set from it.
  void moverEstoque(TRotinasMovimento& rotinas, const LinhaEstoqueOs& l, bool estorno, const TProdutoLinhaOs* produto);
  // A posted line of an order whose kind takes stock out: the balance is
  // set from the one read under the row's lock.
  static bool FixaSaldo(const LinhaEstoqueOs& l);
  LinhaEstoqueOs linhaAtual() const;
  // `Estoque` on the line's product by its code: read unless this line's
  // rules have read it already (a line reads its product once while it is
  // typed; its write reads it again). False when it is not registered.
  bool produtoDaLinha(const QString& codigo, const QString& empresa);
  bool m_produtoLidoNaLinha = false;

  // Header rules.
  void instalarRegrasCabecalho();
  bool NaoPodeAlterar();
  void DataValida(const QString& texto);
  void dataHoraDoCabecalho(const QString& campo, const QString& texto);
  void OSClienteSetText(const QString& texto);
  void ReadOnlyTabela(const QString& texto);
  bool OsPLACAValidate();
  bool OSVendedorValidate();
  bool OSComissaoValidate();
  void OSVlComissaoSetText(const QString& texto);
  bool OSBeforePost();
  void AfterPost();

  // Line rules.
  void instalarRegrasLinhas();
  void OsDetalheAfterInsert();
  bool OsDetalheBeforeEdit();
  void OsDetalheAfterEdit();
  bool OsDetalheBeforePost();
  void ReadOnly(const QString& texto);
  void OsDetalheCodigoSetText(const QString& texto);
  bool OsDetalheCodigoValidate(bool codigoProprio);
  void OsDetalheCodigoFornecedorSetText(const QString& texto);
  void OsDetalheDescricaoSetText(const QString& texto);
  bool OsDetalheDescricaoValidate();
  void OsDetalheQtdeSetText(const QString& texto);
  void OsDetalheDescontoSetText(const QString& texto);
  bool OsDetalheDESCONTOValidate(double percentual);
  void OsDetalheAcrescimoSetText(const QString& texto);
  void OsDetalheVLDESCONTOSetText(const QString& texto);
  void TotalProduto(const QString& texto);
  void OsDetalheUnidadeSetText(const QString& texto);
  void OsDetalheVendedorSetText(const QString& texto);
  bool OsDetalheVendedorValidate();
  bool OsDetalheComissaoValidate();
  void OsDetalheVlComissaoSetText(const QString& texto);
  void DataHoraValida(const QString& campo, const QString& texto);
  bool servicoValidate(bool inicio);
  // The product's price by tier and dollar rate; false (after the message)
  // when the document date has no rate.
  bool precoDoProduto(double& preco);
  double estoqueNumero(const QString& campo) const;
  QString estoqueTexto(const QString& campo) const;
};

extern TOficinaDb* OficinaDb;
