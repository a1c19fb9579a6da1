// The movement data module `TEstoqueArq` (global `EstoqueArq`): the header of
// the movement document being edited, its defaults, the checks and the save
// of a header with everything that follows it, the header totals and the
// document's instalment grid. It runs without a window: what it needs of the
// movement form (kind caption, tables shown, history view, list filter ...)
// comes through `IFormMovimento`, which the form implements.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

#include "schema/calculo_icms.h"
#include "schema/credito_cliente.h"
#include "stock/dados/checagem_item_dados.h"
#include "stock/dados/entrada_item_dados.h"
#include "stock/dados/faturamento_dados.h"
#include "stock/dados/itens_dados.h"
#include "stock/dados/movimento_dados.h"
#include "stock/regras/campos_cabecalho.h"
#include "stock/regras/tipos_movimento.h"

// What the freight panel of the form is filled with.
struct TPainelFrete {
  QString Valor, Fornecedor, Vencimento, Historico;
};

// The counters of the serial panel: the line's quantity, the serials typed
// and those still missing, and the whole counts the panel checks against.
struct TContadoresSerie {
  double QtdeMaxima = 0, QtResta = 0;
  int QtLancado = 0, SeriesPermitidas = 0, SeriesLancadas = 0;
};

class IFormMovimento {
public:
  virtual ~IFormMovimento() = default;
  virtual QString LegendaTipo() const = 0;      // CbTipo caption
  virtual QString TabelaMovimento() const = 0;  // "venda", "os" or a history table
  virtual QString TabelaItens() const = 0;
  // The table of the items dataset in use (`DetalheAtual`).
  virtual QString DetalheAtual() const { return TabelaItens(); }
  virtual int QtdeItensDetalhe() const { return 0; }
  virtual QString FiltroMovimento() const { return {}; }
  virtual QString FiltroRecnos() const { return {}; }
  virtual void DefinirFiltroRecnos(const QString&) {}
  virtual bool HistoricoVisivel() const { return false; }  // BtAtivo visible
  // Whether a header column is shown ("EMPRESA", "NATUREZA", "SERIE", "destinatario").
  virtual bool ColunaVisivel(const QString&) const { return false; }
  virtual bool ItensVisiveis() const { return false; }
  virtual bool MostraMargem() const { return false; }
  virtual QString ColunaDebitos() const { return QStringLiteral("Documento"); }
  virtual bool RateandoDesconto() const { return false; }
  virtual int TotalRegistros() const { return 0; }
  virtual QString Caption() const { return {}; }
  virtual void DefinirCaption(const QString&) {}
  virtual void MostrarStatus(const QString&) {}
  virtual void DocumentoIncluido() {}  // QtdeIncluidos grows by one
  virtual void MontaDetalhe() {}
  virtual void FiltroSigaClick() {}
  virtual void CriaRelacaoDevolucaoConsignacao(const QString&, const QString&, const QString&) {}
  virtual void MostrarPainelFrete(const TPainelFrete&) {}
  // Company choice of a multi-company installation; empty when none chosen.
  virtual QString EscolherEmpresa(const QString& padrao) { return padrao; }
  // A posted document moved to another company: the company chosen (the
  // items' stock moved with it), empty when none was.
  virtual QString AtivarEmpresa(const QString& antiga, const QString& nova, const QString& tabela,
                                const QString& numero) {
    (void)antiga, (void)tabela, (void)numero;
    return nova;
  }
  // The billing panel is shown (the fill rules of a line stand aside).
  virtual bool FaturamentoVisivel() const { return false; }
  // The line's ICMS and substitution columns are shown.
  virtual bool IcmsVisivel() const { return true; }
  virtual bool IcmsSubstituicaoVisivel() const { return true; }
  // The customer register opened on a name (new customer prefilled).
  virtual void CadastrarCliente(const QString& nome, const QString& empresa) { (void)nome, (void)empresa; }
  // The search of the consigned sale's lines (F3 on the item grid).
  virtual void BuscarItensConsignados() {}

  // --- what the edit, delete and item rules read of the form ---------------
  virtual bool IncluirVisivel() const { return true; }    // BtIncluir
  virtual bool IncluirHabilitado() const { return true; }
  virtual bool ExcluirUsavel() const { return true; }     // BtExcluir enabled and visible
  virtual bool ExcluirNosItens() const { return false; }  // the delete button acts on item lines
  virtual bool PodeAlterar() const { return true; }       // change right of the kind shown
  virtual bool PodeAlterarValor() const { return false; }
  virtual bool PodeMudarAntigo() const { return false; }
  virtual QString ColunaDocumento() const { return {}; }  // selected column of the document grid
  virtual QString ColunaItem() const { return {}; }       // selected column of the item grid
  virtual bool CancelamentoLiberado() const { return false; }
  virtual bool CupomSomenteLeitura() const { return false; }
  virtual bool MemoVendaComFoco() const { return false; }
  virtual bool PainelVendaVisivel() const { return true; }
  virtual void CancelarClick() {}
  virtual void FocarDocumentos() {}
  virtual void FocarItens() {}
  virtual void Aviso(const QString&) {}  // notice of a long run; empty hides it
  virtual void BtValidadeClick() {}      // lot panel of the current line
  // The table the serials of the kind's lines are typed into: "seriecp" for
  // the kinds whose serial panel reads bought serials, "serievn" otherwise.
  virtual QString TabelaSeriais() const { return QStringLiteral("serievn"); }
  // After a purchase line: the sale price by formula, when the form's
  // option `compracalculavenda` is on.
  virtual void CalcularPrecoClick() {}

  // --- what the line checks, removal, serial and lot rules use -------------
  // The item grid's selected column moves to the field named.
  virtual void SelecionarColunaItem(const QString& coluna) { (void)coluna; }
  // The item grid shows the seller column.
  virtual bool VendedorItemVisivel() const { return true; }
  // The cancellation panel (`PnCancelarNota`) is shown.
  virtual bool CancelamentoVisivel() const { return false; }
  // The size/colour distribution of a line: the key its rows were written
  // under, "0" when abandoned; empty when no distribution window is at hand.
  virtual QString AbrirCamposGrade(qint64 recno, const QString& codigo, const QString& tipo, double qtde,
                                   const QString& numero, const QString& empresa) {
    (void)recno, (void)codigo, (void)tipo, (void)qtde, (void)numero, (void)empresa;
    return {};
  }
  // The serial panel's counters, and whether its delete button is enabled.
  virtual TContadoresSerie ContadoresSerie() const { return {}; }
  virtual void DefinirContadoresSerie(const TContadoresSerie&) {}
  virtual bool SerieExcluirHabilitado() const { return true; }
  // The lot panel's grid takes the focus on its expiry column.
  virtual void FocarValidade() {}
};

// Calls into routines of other parts of the program; each has a default and
// can be replaced (by the tests, or by the part that owns the routine).
struct GanchosMovimento {
  // The document's tax totals (ST and own ICMS are read from the result).
  std::function<TotaisIcms(const QString& tabelaItens, const TCabecalhoMovimento&)> CalcularIcms;
  // The customer's credit for the document's value, which is asked only when
  // the customer's limit weighs it; `lido`, when given, is the customer's
  // row as the line's checks read it with the product.
  std::function<bool(const QString& cliente, const std::function<double()>& valor,
                     const std::optional<CadastroCredito>& lido)>
      VerificarLimiteCredito;
  // Landed unit cost of a purchase line; 0 on error.
  std::function<double(const TCabecalhoMovimento&, const TItemCompra&, const TProdutoCusto&, double valorItens,
                       std::optional<double> relacao)>
      CalculaCustoItem;
  std::function<void(const QString& empresa, const QString& codigo, const QString& custo)> AtualizaCustoKitPrima;
  // PIS and COFINS fields of an item row (record number, kind code).
  std::function<void(qint64 recno, const QString& tipo)> CalculaPisCofinsItem;
  // Warns when a sold unit price leaves less than the group's margin.
  std::function<void(const QString& codigo, const QString& empresa, double precoUnitario)> VerificarMargemGrupo;
};
GanchosMovimento& Ganchos();
// Puts back the defaults (the schema module's routines, the line price as cost).
void RestaurarGanchos();

class TRotinasMovimento;

class TEstoqueArq {
public:
  explicit TEstoqueArq(IFormMovimento& form);

  IFormMovimento& Form;

  // The header being edited and the module's memory between events.
  TCabecalhoMovimento Venda;
  bool Inserindo = false;
  bool Editando = false;
  double TotalAnterior = 0;
  QString EmpresaAnterior, ClienteAnterior, VendedorAntesEdicao, VendedorAnterior, NotaFiscalAnterior;
  QString SerieNotaFiscal;
  qint64 ProximaNotaD1 = 0;
  QString RecnosIncluidos;
  QString UltimoVendedorItem;
  double UltimaComissaoItem = 0;
  bool TotalDigitado = false;
  bool DocumentoIncluido = false;
  // The instalments shown beside the document.
  QList<TParcelaMovimento> RecPag;
  // After a line saved or removed changed the document's total: its open
  // instalments follow the new total when the user agrees; when they
  // cannot (nothing open, nothing left to pay) the user is told.
  void ParcelasDoNovoTotal(double totalAntes);
  // Display settings fixed at creation.
  QString FormatoDataCabecalho, FormatoDinheiro, RotuloComissao, RotuloTotal, RotuloValor, RotuloIpi;
  bool EmissaoEditavel = false;

  void EstoqueArqCreate();

  // A new header with its defaults; false when it was cancelled.
  bool VendaAfterInsert();
  // Moves to a stored header (the list's cursor): remembers its company,
  // customer and invoice number and refreshes the grids.
  bool Posicionar(qint64 recno);
  // The same with the header already read (the list's row).
  void Posicionar(const TCabecalhoMovimento& cabecalho);
  // The same while the list is browsed: the ledger rows a page reading
  // (`LerDebitosDe`) kept for this document serve instead of a reading.
  void PosicionarNaLista(const TCabecalhoMovimento& cabecalho);
  // The current header read again from the server before a change starts
  // (the list's copy may be older than what another terminal wrote).
  void RelerCabecalho();
  // Starts editing the current header.
  void Editar();
  void Cancelar();
  // Checks, numbers and saves the header and carries it over to what depends
  // on it, as one write. False when refused (the user was told why).
  bool Gravar();
  // The checks before the write; false when refused. Numbering happens in Gravar.
  bool VendaBeforePost();
  // Effects of the saved header (called by Gravar; `comDataset` false for the
  // form's discount apportionment, which forces the cost update).
  void VendaAfterPost(bool comDataset = true);

  // Totals.
  void TotalizaMovimento(qint64 recno);
  bool VendaAcrescimoTotalSetText(const QString& texto);
  bool VendaDescontoTotalSetText(const QString& texto);
  bool VendaFRETESetText(const QString& texto);
  void VendaComissaoValidate();
  void VendaVlComissaoSetText(const QString& texto);
  // The unit price of a typed line total; nullopt (after the message) for a
  // quantity not above zero.
  std::optional<double> TotalInvertido(double totalDigitado, double quantidade, double descontoPercentual);

  // Instalment grid and browsing.
  void Debitos(const QString& ordem = QString());
  void ScrollVenda();
  // The ledger rows of a page of the list's documents in one reading, each
  // kept until its document is reached by browsing (and then used once) or
  // the list is read again (`EsquecerDebitos`).
  void LerDebitosDe(const QList<TCabecalhoMovimento>& documentos);
  bool DebitosGuardados(qint64 recno) const { return m_debitosLidos.contains(recno); }
  void EsquecerDebitos() { m_debitosLidos.clear(); }

  // --- header edit, read-only and delete rules (estoque_arq_cabecalho.cpp) --
  // Before a header or item row is inserted; false refuses.
  bool AntesIncluir(bool item = false);
  bool AborteInclusao(bool listaVazia);
  // Whether the current header may be edited; remembers seller and total.
  bool VendaBeforeEdit();
  // The calculated fields of a service order header.
  QString TipoServico, Km;
  void VendaCalcFields();
  // Field texts: false when the text is not taken.
  bool ReadOnly();
  bool AlteraLivre(const QString& texto);
  bool DataValida(const QString& texto);
  bool DataNula(const QString& texto, QDate& campo);
  bool DataHoraNula(const QString& texto, QDateTime& campo);
  bool Maiusculas(const QString& campo, const QString& texto, QString& destino);
  // The payment date typed on an instalment, with its paid amount.
  void RecPagDataPagamentoSetText(const QString& texto, PagamentoParcela& parcela);
  // Leaving an item line clears the status.
  void DetalheScroll() { Form.MostrarStatus(QString()); }
  // True (after the message) when the dispatch named by the number exists.
  bool ExisteExpedicao(const QString& empresa, const QString& numero);
  // Deletes the current document with everything attached, as one write;
  // false when refused or failed (the user was told why).
  bool VendaBeforeDelete();
  void VendaAfterDelete();
  bool ExclusaoLiberada = false;

  // --- billing and cancelling (estoque_arq_faturamento.cpp) ----------------
  // Each is one write; false (after the message) when it failed or was refused.
  // The sale prices of the document's products from the company's formulas.
  bool CalcularPrecos(const RegrasFaturamento::TFormulas& formulas);
  // The freight payable of the current document ("-FR"); the ledger rows read again.
  bool LancarFrete(TFretePagar frete);
  // Sum of the unit discounts of the document's lines not removed.
  double DescontoItens();
  // Consigned lines (record number, quantity sold) billed into the current
  // document; more than consigned is refused. Both totals are recomputed.
  bool FaturarConsignacao(const QString& empresaConsignacao, const QString& numeroConsignacao,
                          const QList<QPair<qint64, double>>& vendidas);
  // The scratch `boleto` rows of the document's ledger rows (only the marked
  // ones when `marca` has rows); the rows written, -1 on failure.
  int PrepararBoletos();
  // The invoiced document cancelled: kept under a new number (its lines,
  // ledger rows and grid rows follow it) or removed (stock, ledger, cash
  // reversed); the header stays as a "CV" record of kind "C".
  bool CancelarDocumento(bool manter);
  // The total discount spread over the lines (services left out); refused
  // when no line can take it.
  bool RatearDescontoTotal();

  // --- item lines (estoque_arq_itens.cpp) ----------------------------------
  TItemMovimento Item;  // the line being edited
  bool ItemInserindo = false, ItemEditando = false;
  double QtdeAnterior = 0;
  double ComissaoProdutoEscolhido = 0;  // commission of the product last chosen for a line
  QString CodigoAnterior, CodigoFornecedorAnterior, DescricaoAnterior;
  // A new line with its defaults; false when refused.
  bool VendaDetAfterInsert();
  // Opens a saved line for change; false when refused.
  bool VendaDetBeforeEdit(const TItemMovimento& linha);
  // Writes the line being edited and everything it moves (stock, lot,
  // serials, product row, header totals and commission) as one write.
  bool GravarItem();
  void CancelarItem();
  // The lines of the current document.
  QList<TItemMovimento> Itens();
  // The checks and computations before a line is written (refusals told,
  // false); the purchase cost they find is written with the line.
  bool VendaDetBeforePost();
  // Removes a saved line (marks it "R" in the fiscal edition) and undoes what
  // saving it did, as one write; false when refused (the user was told why).
  bool VendaDetBeforeDelete(const TItemMovimento& linha);
  // Moves a lot's balance inside the caller's write ("/" sets, "+" adds,
  // "-" subtracts); false (after the message) when the lot has no row.
  bool SaldoValidade(TItensDados& itens, const QString& operacao, const QString& empresa, double valor,
                     const QString& tipoProduto, const QString& lote, const QString& codigo);

  // --- typing a line (estoque_arq_entrada.cpp) ----------------------------
  // Each rule answers false when the text was refused: the field keeps its
  // value (a refusal that cancels the pending line says so by `ItemEditando`).
  std::optional<TProdutoMovimento> ProdutoAtual;  // the product last loaded
  bool ItemPorSerie = false;
  // The line's discount value is empty (a refused release): the total keeps its value.
  bool VlDescontoVazio = false;
  // Days of a rental line (blank counts as one).
  QString DiasItem;
  bool VendaDetCODIGOSetText(const QString& texto);
  // `codigoProprio`: the write was of the own code (not the supplier's).
  bool VendaDetCODIGOValidate(bool codigoProprio = true);
  bool VendaDetDESCRICAOSetText(const QString& texto);
  bool VendaDetDESCRICAOValidate();
  // The ICMS fields of the line for the company.
  void Icms(const QString& empresa);
  void VendaDetIPISetText(const QString& texto);
  void VendaDetVLIPISetText(const QString& texto);
  bool VendaDetQTDESetText(const QString& texto);
  bool VendaDetDESCONTOSetText(const QString& texto);
  bool VendaDetVLDESCONTOSetText(const QString& texto);
  bool VendaDetACRESCIMOSetText(const QString& texto);
  void VendaDetvalorimportacaoSetText(const QString& texto);
  void TotalProduto(const QString& texto);
  bool VendaDetUNIDADESetText(const QString& texto);
  // The line total of the current line by the one rule.
  void TotalizarLinha();
  // The calculated columns of a consigned or rented line shown.
  struct CamposCalculados {
    double QtdeAtual = 0, QtdeDev = 0, TotalAtual = 0;
    QString Dias;
  };
  // The consignment relation of the document shown, rebuilt once per document
  // (and again after a line is saved).
  void RelacaoDoDocumento();
  std::optional<CamposCalculados> VendaDetCalcFields(const TItemMovimento& linha);

  // --- serials and lots of a line (estoque_arq_series.cpp) ----------------
  // The table the serial panel edits: "seriecp" (bought) or "serievn"
  // (sold); empty follows the kind shown.
  QString SerieCpTabela;
  QString TabelaSerieCp() const { return SerieCpTabela.isEmpty() ? Form.TabelaSeriais() : SerieCpTabela; }
  bool SerieEntrada() const { return !TabelaSerieCp().contains(QStringLiteral("serievn")); }
  // A new serial row of the current line; a saved row is never changed.
  TSerieLinha SerieCpAfterInsert();
  bool SerieCpBeforeEdit();
  // Checks a serial row (the serial may lose its leading digits); false when refused.
  bool SerieCpBeforePost(TSerieLinha& serie, bool inserindo = true);
  // Checks and saves a serial row with its stock effect, as one write.
  bool GravarSerie(TSerieLinha& serie);
  // Removes a serial row and undoes its stock effect, as one write.
  bool ExcluirSerie(const TSerieLinha& serie);
  QList<TSerieLinha> SeriesDaLinha();
  // A new lot row of the current line; its checks; the save of the panel.
  TLoteLinha ValidadeAfterInsert();
  bool ValidadeBeforePost(const TLoteLinha& lote);
  bool GravarValidade(TLoteLinha& lote);

  // --- seller, commission and other item fields (estoque_arq_series.cpp) --
  bool VendaDetVENDEDORSetText(const QString& texto);
  void VendaDetVENDEDORValidate();
  void VendaDetCOMISSAOValidate();
  void VendaDetVLCOMISSAOSetText(const QString& texto);
  bool VendaDetinicioservicoValidate();
  bool VendaDetterminoservicoValidate();
  bool OsDetALTURAValidate(double altura);
  bool VendaDetLUCROPRESUMIDOValidate(double expedida);
  // A product cost written through the module: the minimum price follows it
  // (`PercentualMenorPreco`); the minimum written, nullopt when off.
  std::optional<double> EstoquePRECOCUSTOValidate(qint64 recnoProduto, double precoCusto);
  // The supplier code, barcode or unit serial typed on a line.
  bool VendaDetCODIGOFORNECEDORSetText(const QString& texto);

  // --- the party and header fields (estoque_arq_parte.cpp) ----------------
  QString EstadoParte;
  // The party typed, checked by the kind's rule; false when refused (the
  // party keeps its value unless the rule emptied it).
  bool ValidarParte(const QString& nome);
  bool VendaClienteValidate(const QString& nome);
  bool CompraFornecedorValidate(const QString& nome);
  bool VendadestinatarioValidate(const QString& nome);
  bool VendaVendedorSetText(const QString& texto);
  // False when the change was refused.
  bool VendaVendedorValidate();
  bool VendaVENDEDORChange();
  // The header's company changed (a posted document moves).
  bool VendaEMPRESAChange(const QString& empresa);
  bool VendaPlacaValidate(const QString& numero);
  bool VendaNFSetText(const QString& texto);
  bool VendaOBSERVACAOChange(const QString& texto);

private:
  // The header as this screen last read or wrote it: a save writes only
  // what the screen changed from it (a column another station changed
  // meanwhile stays its), and the screen's total only while the row still
  // holds this one's. The screen's own writes of the total keep it.
  std::optional<TCabecalhoMovimento> m_cabecalhoGuardado;
  QString m_tabelaGuardada;
  void cabecalhoGuardado() {
    m_cabecalhoGuardado = Venda;
    m_tabelaGuardada = Form.TabelaMovimento();
  }
  // That row, while it is the current header's of the table the screen
  // writes (none otherwise: every column is written).
  const TCabecalhoMovimento* guardado() const {
    const bool deste = m_cabecalhoGuardado && m_cabecalhoGuardado->Recno == Venda.Recno &&
                       m_tabelaGuardada == Form.TabelaMovimento();
    return deste ? &*m_cabecalhoGuardado : nullptr;
  }
  // The document's sums the field rules work the total from, read with the
  // total its header holds then; once the rule takes the total it gives,
  // that total is the one the row must still hold when it is saved.
  TMovimentoDados::SomasComTotal somasDosCampos();
  void totalDasSomas(const TMovimentoDados::SomasComTotal& lidas);
  // The total (and the discount) one of them wrote, the header's other
  // columns as they were.
  void totalGuardado(bool comDesconto = false);
  // What saving a line means outside the line itself, inside the write.
  bool VendaDetAfterPost(TItensDados& itens, TMovimentoDados& dados);
  void estornarLinha(TItensDados& itens, const TItemMovimento& linha);
  // A line that goes with its document: its checks, and what saving it did
  // undone (stock and lot, serial, sales it generated, the return it is tied
  // to), inside the deletion's write; the log rows it leaves go to `log`.
  // A refusal throws `LinhaRecusada`.
  struct LinhaRecusada {
    QString Texto, Titulo, Tipo;
  };
  void removerLinha(TItensDados& itens, TRotinasMovimento& rotinas, const TItemMovimento& linha, bool fichaTecnica,
                    QList<QPair<QString, QString>>& log);
  double totalizar(TMovimentoDados& dados, const TCabecalhoMovimento& c);
  // The purchase cost a checked line writes with itself (step of the checks).
  struct CustoCompraLinha {
    qint64 Recno = 0;
    double Custo = 0;
    std::optional<double> CustoMedio;
    bool GuardarAntigo = false;
    QString Empresa, Codigo;
  };
  std::optional<CustoCompraLinha> m_custoLinha;
  bool m_semPisCofins = false;
  // The company's options a line's taxes follow, in the order the write
  // takes them (the personalised ICMS formula, the withheld ICMS).
  static const QStringList& OpcoesIcmsDaLinha();
  // The line's product as its checks read it (code, company and the line's
  // unit of that read): an exit's write moves its balance with no read of
  // its own.
  struct ProdutoDaChecagem {
    QString Codigo, Empresa, UnidadeLinha;
    TProdutoChecado Produto;
  };
  std::optional<ProdutoDaChecagem> m_produtoChecado;
  // The customer whose price table was read for the lines (none: read
  // again at the next line; cleared when the screen moves to another
  // document).
  std::optional<QString> m_precoLidoDe;
  // The sums of the open document's lines as the last line's post left
  // them, with the total it wrote on the header: a new line adds its own
  // share to them while the header still holds that total (a post from
  // another terminal changes it, and the lines are summed again). Every
  // other write of the screen forgets them (`escreverDocumento`).
  struct SomasDoDocumento {
    QString Tabela, Empresa, Numero;
    qint64 Cabecalho = 0;
    SomasItens Somas;
    double Total = 0;
  };
  std::optional<SomasDoDocumento> m_somasDocumento;
  // What the post in progress leaves there once it has committed.
  std::optional<SomasDoDocumento> m_somasDaPostagem;
  // The sums kept are this document's.
  bool somasGuardadasDoDocumento() const;
  // A new line's share of them, as its insert answered it (none in the
  // fiscal edition, whose stamp follows the insert: it is read).
  std::optional<SomasItens> m_parteDaLinha;
  // The header's total those sums were kept with, when the write's sums are
  // them and that share: the header's update checks it still holds it.
  std::optional<double> m_totalDasSomas;
  // The document's sums inside a line's write, the line saved.
  SomasItens somasComALinha(TMovimentoDados& dados, bool impostosCalculados);
  // A write of the screen's other than a line's post.
  template <class F>
  auto escreverDocumento(F&& escrita) {
    m_somasDocumento.reset();
    return RepetirEscrita(std::forward<F>(escrita));
  }
  // The key a new line's size/colour rows were written under before the
  // line had its record number; re-keyed to it in the line's write.
  QString m_chaveGradeNova;
  // The rows written under that key are removed when the line's write fails.
  void descartarGradeNova();
  void gravarCustoLinha(TChecagemItemDados& dados);
  std::optional<CustoCompraLinha> custoDaCompra(const TProdutoChecado& produto);
  void avisosSubstituicao(TChecagemItemDados& dados);
  bool recusarColuna(const QString& coluna, const QString& texto, const QString& titulo = QStringLiteral("Operação Incorreta !!!"),
                     const QString& tipo = QStringLiteral("OK"));
  // The header total after a line went (the live lines, import, discount,
  // increase and, for two kinds, freight).
  void VendaDetAfterDelete(TChecagemItemDados& dados, TMovimentoDados& movimento);
  bool separarPorSerie(const QString& serial);
  bool paradaNaGrade(const QString& texto);
  // The unit of a line is not registered: thrown inside the write, told once
  // it is undone.
  struct UnidadeAusente {};
  // Notices found inside a write, shown after it.
  QStringList m_avisos;
  void mostrarAvisos();
  void unidadeNaoCadastrada();
  bool recusarItem(const QString& texto, const QString& titulo = QStringLiteral("Atenção"),
                   const QString& tipo = QStringLiteral("ERRO"));
  QString tabelaItens() const { return Form.DetalheAtual(); }

  QString m_debitosSql;
  QMap<QString, QVariant> m_debitosValores;
  // A document's ranked ledger rows read with its page, and what the
  // reading was made of (a header changed since asks another).
  struct DebitosLidos {
    QString Tipo;
    QMap<QString, QVariant> Valores;
    QString Ordem;
    QList<QPair<int, TParcelaMovimento>> Achadas;
  };
  QHash<qint64, DebitosLidos> m_debitosLidos;
  bool m_navegando = false;
  QString m_relacaoFeita;  // company and number of the last relation rebuilt
  // The product of the company by its code into ProdutoAtual, with the
  // document customer's price.
  bool carregarProduto(const QString& codigo, const QString& empresa);
  // The product the code's fill read a moment ago (its code and company),
  // which the description's fill takes instead of reading it again.
  std::optional<QPair<QString, QString>> m_produtoRecemLido;
  // The customer's price of the line's product: from the product's read
  // when it came with it, else read.
  double precoDoCliente(double padrao);
  // The company option "icmsvendaestadocliente" for this document's lines
  // (the company and document it was read for, "company\nnumber", and its
  // value).
  std::optional<QPair<QString, bool>> m_icmsEstadoCliente;
  bool entradaTerminada(const QString& texto, const QString& titulo = QStringLiteral("Atenção"));
  // A supervisor release; true when granted.
  bool liberar(const QString& titulo, const QString& direito, const QString& motivo);
  bool recusar(const QString& texto, const QString& titulo = QStringLiteral("Atenção"),
               const QString& tipo = QStringLiteral("ERRO"));
  bool perguntar(const QString& texto);
  void efeitosGravados(TMovimentoDados& dados, bool comDataset, bool& perguntarFrete);
  void custosCompra(TMovimentoDados& dados, bool comDataset);
  void perguntaFrete();
  QString legenda() const { return Form.LegendaTipo(); }
};

extern TEstoqueArq* EstoqueArq;
