// The schema data module: declares every table of the program and enters
// each declaration in the hub's registry, runs the creation passes of each
// group of tables (network, local, tmp) and keeps the monthly event table.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "schema/calculo_icms.h"
#include "schema/credito_cliente.h"

class TConexao;
class QWidget;

class TGenericoDb : public QObject {
  Q_OBJECT
public:
  explicit TGenericoDb(QObject* parent = nullptr);
  ~TGenericoDb() override;

  // A declaration routine of this module; the context is none or the local
  // marker.
  using Declaracao = void (TGenericoDb::*)(QObject* contexto);

  // The creation handler of the data module, run once per program run
  // after the hub is connected: the month's event table, the older
  // programs' executables moved aside, the registry filled, the old user
  // table carried over, the version table's row, the start logged, leftover
  // work tables dropped and the multi-company setting decided.
  void DataModuleCreate();

  // Registry walks: each runs the declarations of its entries in registry
  // order. All entries (the local ones with the companies query as sender),
  // the "loc\" entries, the "tmp\" entries, the "rpt" entries (none so far).
  void CriaTodosArquivos();
  void CriaTodosArquivosLocais();
  void CriaTodosArquivosTmp();
  void CriaTodosArquivosRpt();

  // Senders the declarations tell apart: the companies query (the local
  // variant of a table that may live on either side) and the version query
  // (the local copy of the version table).
  QObject Empresa;
  QObject Versao;

  // The event table of the month of the server date: "lg" + MM + YYYY.
  void CriaLog(QObject* contexto = nullptr);
  static QString NomeTabelaLog(const QString& dataDisplay);

  // The companies of the installation and the version table (network
  // table, or its local copy with the `Versao` sender).
  void CriaEmpresa(QObject* contexto = nullptr);
  void CriaConfigVersao(QObject* contexto = nullptr);

  // The counter table (one seeded row) and the dollar rates.
  void CriaContador(QObject* contexto = nullptr);
  void CriaDolar(QObject* contexto = nullptr);

  // --- document tables ---------------------------------------------------
  // With a context the item and service-order tables are declared in the
  // local database, without it in the network database.
  void CriaVendaDet(QObject* contexto = nullptr);
  void CriaOsDet(QObject* contexto = nullptr);
  void CriaOs(QObject* contexto = nullptr);
  void CriaOsHst(QObject* contexto = nullptr);
  void CriaMoviHst(QObject* contexto = nullptr);
  void CriaDetHst(QObject* contexto = nullptr);
  void CriaGradeMovimento(QObject* contexto = nullptr);
  void CriaTransito(QObject* contexto = nullptr);
  // The pre-sales, quotes, pre-orders and service orders a register holds.
  void CriaCapturaCaixa(QObject* contexto = nullptr);
  void CriaEnvelope(QObject* contexto = nullptr);
  void CriaTipoSer(QObject* contexto = nullptr);
  void CriaTransfere(QObject* contexto = nullptr);

  // --- terminal tables of the local database -----------------------------
  void CriaLocCfBalcao(QObject* contexto = nullptr);
  void CriaLocAjuste(QObject* contexto = nullptr);
  void CriaLocEmpresaFtp(QObject* contexto = nullptr);
  void CriaPacoteRecebido(QObject* contexto = nullptr);
  // In no registry: run only when called.
  void CriaConfigVb(QObject* contexto = nullptr);
  void criaversaoxtmp(QObject* contexto = nullptr);

  // --- finance and cash tables -------------------------------------------
  // With a context the ledger is declared in the local database.
  void CriaRecPag(QObject* contexto = nullptr);
  // Ledger titles without a type are never deleted: they are logged and
  // moved, copy and removal together, to `recpagsemtipo` (their record
  // number kept in RecnoOrigem). The number of titles moved.
  int SepararTitulosSemTipo(const QString& classe);
  void CriaHstConta(QObject* contexto = nullptr);
  void CriaRecPagEco(QObject* contexto = nullptr);
  void CriaConta(QObject* contexto = nullptr);
  void CriaCcustop(QObject* contexto = nullptr);
  void CriaCcustos(QObject* contexto = nullptr);
  void CriaPriSec(QObject* contexto = nullptr);
  void CriaRateio(QObject* contexto = nullptr);
  void CriaBordero(QObject* contexto = nullptr);
  void CriaHstCobra(QObject* contexto = nullptr);
  void CriaOcorreu(QObject* contexto = nullptr);
  void CriaOcorreuHst(QObject* contexto = nullptr);
  void CriaBanco(QObject* contexto = nullptr);
  void CriaCaixaPaf(QObject* contexto = nullptr);
  void CriaCaixaHst(QObject* contexto = nullptr);
  void CriaApurado(QObject* contexto = nullptr);
  void CriaApuradoDet(QObject* contexto = nullptr);
  void CriaApuradoMae(QObject* contexto = nullptr);
  void CriaApuradoMaeDet(QObject* contexto = nullptr);
  void CriaConvenio(QObject* contexto = nullptr);

  // --- catalogue, production and tax tables ------------------------------
  void CriaUnidade(QObject* contexto = nullptr);
  void CriaGrupo(QObject* contexto = nullptr);
  void CriaSubGrupo(QObject* contexto = nullptr);
  void CriaGruSub(QObject* contexto = nullptr);
  void CriaExtra1(QObject* contexto = nullptr);
  void CriaExtra2(QObject* contexto = nullptr);
  void CriaExtra3(QObject* contexto = nullptr);
  void CriaValidade(QObject* contexto = nullptr);
  void CriaCotacao(QObject* contexto = nullptr);
  void CriaVendedorCom(QObject* contexto = nullptr);
  void CriaEscVendedor(QObject* contexto = nullptr);
  void CriaMargem(QObject* contexto = nullptr);
  void CriaPreco(QObject* contexto = nullptr);
  void CriaTributo(QObject* contexto = nullptr);
  void CriaLocTributo(QObject* contexto = nullptr);
  void CriaNatureza(QObject* contexto = nullptr);
  // With a context the formulas and production tables go to the local
  // database.
  void CriaImpostoFormula(QObject* contexto = nullptr);
  void CriaNFImp(QObject* contexto = nullptr);
  void CriaTranspor(QObject* contexto = nullptr);
  void CriaProducao(QObject* contexto = nullptr);
  void CriaProdutos(QObject* contexto = nullptr);
  void CriaProdHst(QObject* contexto = nullptr);
  void CriaProdtHst(QObject* contexto = nullptr);
  void CriaMatPHst(QObject* contexto = nullptr);
  void CriaProcHst(QObject* contexto = nullptr);
  void CriaVisiEmp(QObject* contexto = nullptr);

  // --- rules on products, customers and the ledger -----------------------
  // Applies one movement line to a product's balance with one relative
  // update on the server (EfeitoNoSaldo of regras_estoque.h: types "2", "7",
  // "B", "Z", "F" add, any other subtracts; a foreign unit converts through
  // `unidade.relacao`). A failure is logged.
  void ContarEstoque(const QString& empresa, const QString& codigo, const QString& tipo, const QString& unidade,
                     const QString& quantidade);
  // The warning for a customer with written-off titles, or empty (the
  // caller shows it).
  QString ChecaDebito(const QString& cliente);
  // Warns when the unit price is below the minimum margin of the product's
  // group (the check itself: MargemDoGrupoNaoAlcancada, verificacoes_dados.h).
  void VerificarMargemGrupo(const QString& codigo, const QString& empresa, double precoUnitario);
  // The highest customer code plus one, ten digits.
  QString ProximoCodigoCliente();
  // Stock and product tables (network database).
  void CriaEstoque(QObject* contexto = nullptr);
  void CriaEstoqueReferencia(QObject* contexto = nullptr);
  void CriaEstoquePreco(QObject* contexto = nullptr);
  void CriaSaldoHst(QObject* contexto = nullptr);
  void CriaGrade(QObject* contexto = nullptr);
  void CriaGradeDesc1(QObject* contexto = nullptr);
  void CriaGradeDesc2(QObject* contexto = nullptr);
  void CriaKit(QObject* contexto = nullptr);
  void CriaKitPrima(QObject* contexto = nullptr);
  void CriaMatPrima(QObject* contexto = nullptr);
  void CriaSerie(QObject* contexto = nullptr);
  void CriaSerieCp(QObject* contexto = nullptr);
  void CriaSerieVn(QObject* contexto = nullptr);

  // Customer, supplier and user tables (network database).
  void CriaCliente(QObject* contexto = nullptr);
  void CriaClienteFidelidade(QObject* contexto = nullptr);
  void CriaTipoCli(QObject* contexto = nullptr);
  void CriaCliCont(QObject* contexto = nullptr);
  void CriaOtica(QObject* contexto = nullptr);
  void CriaFornec(QObject* contexto = nullptr);
  void CriaFornecContato(QObject* contexto = nullptr);
  void CriaFornecAvaliacao(QObject* contexto = nullptr);
  void CriaRevendaContato(QObject* contexto = nullptr);
  void CriaRevendaPot(QObject* contexto = nullptr);
  // Also carries the users of the old user table `senhagr` over, seeds two
  // sample people into an empty table and brings every rights string up to
  // the catalogue.
  void CriaVendedor(QObject* contexto = nullptr);
  // Brings the rights string of every active user with a password in step
  // with the hub's rights catalogue (SenhaBase).
  void VerificaDireitosNovos();
  // The hub's Internet test in its forced form, asked by the declarations
  // that only run with a connection (contracts, price and help work tables).
  // Unset, there is no connection.
  std::function<bool()> InternetLigada;

  // --- tax totals, credit checks, account balances, tax code and fiscal record tables ---
  // The ICMS, ICMS-ST and IPI totals of a document's item lines (`vendadet`,
  // `osdet`) on a connection (none: the network database): the lines of the
  // company and number, or only the line `recnoLinha` when given. Party,
  // surcharge total and import value come from the header. Also left in
  // TotalBaseIcms and its siblings; with custom formulas and a first line
  // without its nature the user is told and the result is not `Calculado`.
  TotaisIcms CalcularIcms(const QString& tabela, const QString& parte, const QString& empresa, const QString& numero,
                          const QString& acrescimoTotal, const QString& valorImportacao,
                          const QString& recnoLinha = QString(), TConexao* conexao = nullptr);
  // True when the customer's open debt plus the sale stays within his credit
  // limit (the customer's price tier goes to PrecoCliente); the refusal is
  // shown. A customer not registered passes. The sale's value is asked only
  // when a limit weighs it.
  // `lido`, when given, is the customer's row as the caller read it (with
  // the line's product): not read again.
  bool VerificarLimiteCredito(const QString& cliente, const std::function<double()>& valorVenda,
                              const std::optional<CadastroCredito>& lido = std::nullopt);
  bool VerificarLimiteCredito(const QString& cliente, double valorVenda) {
    return VerificarLimiteCredito(cliente, [valorVenda] { return valorVenda; });
  }
  // True when the customer has no debt overdue beyond the tolerance (the
  // days given, else DiasAtrasoBloqueio; with none, no written-off title) or
  // a release was granted; the control is moved out of sight during the
  // release. A refusal sets ClienteLiberado to "F".
  bool BloqueioCliente(const QString& cliente, const QString& chaveDireito, QWidget* controle, const QString& dias);
  // True when the average mark-up of the sale's lines (the terminal's
  // `itbalcao` when `numero` is "itbalcao", else the document's `vendadet`)
  // reaches LucroMinimoVenda or a release was granted; false: the caller
  // stops the payment.
  [[nodiscard]] bool LiberarLucroBaixo(const QString& cliente, const QString& numero, const QString& empresa);
  // The balances of the archived titles per account (one account or all) in
  // the scratch table `saldo`; the total. "SIM" counts reconciled titles only.
  double SaldoHistorico(const QString& conta, const QString& naoUsado, const QString& soConciliados);
  // The opening balance before a date ("dd/mm/yyyy"): archived titles plus
  // live titles paid up to the day before, also left in `saldo`.
  double SaldoAnterior(const QString& conta, const QString& data, const QString& soConciliados);
  // Tax code tables (network database), seeded when empty.
  void CriaTribpiscofins(QObject* contexto = nullptr);
  void CriaGeneroItem(QObject* contexto = nullptr);
  void CriaPisServico(QObject* contexto = nullptr);
  void CriaPisAnp(QObject* contexto = nullptr);
  void CriaPisRetencao(QObject* contexto = nullptr);
  void CriaPisCredito(QObject* contexto = nullptr);
  void CriaTribipi(QObject* contexto = nullptr);
  void CriaIpi(QObject* contexto = nullptr);
  // Fiscal record tables: gross revenue and PIS/COFINS registers (network),
  // ICMS obligations of the ICMS/IPI file (local database).
  void CriaReceitaBruta(QObject* contexto = nullptr);
  void CriaSpedF100(QObject* contexto = nullptr);
  void CriaSpedF120(QObject* contexto = nullptr);
  void CriaSpedF130(QObject* contexto = nullptr);
  void CriaSpedF600(QObject* contexto = nullptr);
  void CriaSpedF700(QObject* contexto = nullptr);
  void CriaSpedF800(QObject* contexto = nullptr);
  void CriaSped1(QObject* contexto = nullptr);
  void CriaRegistroE250(QObject* contexto = nullptr);
  void CriaRegistroE116(QObject* contexto = nullptr);

private:
  void declararTributosFiscais();
  void declararFiscais();

public:

  // Document and movement tables. `CriaVenda`, `CriaNfeConhecimento`,
  // `CriaMirelReceita`, `CriaFarmaciaPopular` and `CriaLocFormaPag` declare
  // their table in the local database with a context, else in the network one.
  void CriaVenda(QObject* contexto = nullptr);
  void CriaOsDetHst(QObject* contexto = nullptr);
  void CriaItTrans(QObject* contexto = nullptr);
  void CriaCaixa(QObject* contexto = nullptr);
  void CriaDanfe(QObject* contexto = nullptr);
  void CriaDanfecc(QObject* contexto = nullptr);
  void CriaNfeConhecimento(QObject* contexto = nullptr);
  void CriaMirelReceita(QObject* contexto = nullptr);
  void CriaFarmaciaPopular(QObject* contexto = nullptr);
  void CriaImpressaoTipo(QObject* contexto = nullptr);
  void CriaLocFormaPag(QObject* contexto = nullptr);
  void CriaMovDet(QObject* contexto = nullptr);
  void CriaBomba(QObject* contexto = nullptr);
  void CriaTanque(QObject* contexto = nullptr);

  // Scratch and work tables: `itbalcao` and `icemlv` in the local database,
  // the others in the scratch database.
  void CriaLocItBalcao(QObject* contexto = nullptr);
  void CriaIcEmLv(QObject* contexto = nullptr);
  void CriaTmpVenda(QObject* contexto = nullptr);
  void CriaTmpVendaDet(QObject* contexto = nullptr);
  void CriaTmpDetalhe(QObject* contexto = nullptr);
  void CriaTmpBoleto(QObject* contexto = nullptr);
  void CriaTmpSaldo(QObject* contexto = nullptr);
  void CriaTmpImpTab(QObject* contexto = nullptr);
  void CriaTmpGeral(QObject* contexto = nullptr);
  void CriaTmpTotMes(QObject* contexto = nullptr);
  void CriaTmpPrecos(QObject* contexto = nullptr);
  void CriaTmpBuscaAjuda(QObject* contexto = nullptr);
  void CriaTmpPrecoContrato(QObject* contexto = nullptr);
  void CriaTmpPrintTmp(QObject* contexto = nullptr);
  void CriaRptTotPri(QObject* contexto = nullptr);
  void CriaRptMaster(QObject* contexto = nullptr);
  void CriaTmpFimDia(QObject* contexto = nullptr);
  void CriaTmpEmpresaV(QObject* contexto = nullptr);
  void CriaTmpSintegra(QObject* contexto = nullptr);
  // The replication queue and the remote server's address (local tables).
  void CriaSincronia(QObject* contexto = nullptr);
  void CriaIpSincronia(QObject* contexto = nullptr);

  // Rebuilds, after a login or a change of the companies, the group's
  // companies (`EmpresaGrupo`), those the logged user may see
  // (`EmpresaVisivel` and the scratch table `empresav`) and the condition
  // `FiltroEmpresasVisiveis` (built by the shell).
  void EmpresaAcesso();
  // The configuration loaders (settings in schema/carga_configuracao.h):
  // the company configuration, run after each login and when the
  // configuration window closes, which ends with the terminal's own.
  void SetConfiguracaoGlobal();
  void SetConfiguracaoLocal();
  // --- configuration tables and the version upgrade ----------------------
  // The terminal's configuration row (local database), with the terminal
  // options merged and the older local settings tables carried over.
  void CriaLocConfigGrL(QObject* contexto = nullptr);
  // The company configuration and the module configuration tables (network
  // database), one seeded row each; the older single settings table
  // `configgr` is carried over into the first of them declared.
  void CriaConfigGeral(QObject* contexto = nullptr);
  void CriaConfigSped(QObject* contexto = nullptr);
  void CriaConfigKelvar(QObject* contexto = nullptr);
  void CriaConfigIntegrax(QObject* contexto = nullptr);
  void CriaConfigMelvora(QObject* contexto = nullptr);
  void CriaConfigLumeNegro(QObject* contexto = nullptr);
  void CriaConfigProducao(QObject* contexto = nullptr);
  void CriaConfigOficina(QObject* contexto = nullptr);
  void CriaConfigTablet(QObject* contexto = nullptr);
  // The text-import layouts (network database, one row).
  void CriaMigraTxt(QObject* contexto = nullptr);
  void CriaDicas(QObject* contexto = nullptr);
  // The option texts of the company and of the terminal merged with their
  // catalogues (the hub's routines).
  void VerificaConfiguracaoRedeNova();
  void VerificaConfiguracaoLocalNova();
  // Fills an empty list of the company's print types with every print type
  // (`TotalImpressao`); the list written is left in `GravaImpressao`.
  void VerificaTiposImpressaoMovimento();
  QStringList GravaImpressao;
  // Organizer data adjustment of the full stock recount.
  void AjustandoTessara();

  // --- stock recounts, counter repair and stock return -------------------
  // Rebuilds the `saldo` of a product table (`estoque` or a work copy with
  // its columns) from the movement lines dated on or before `dataLimite`
  // ("9999-12-30": no limit), for one product code or all, with an extra
  // line condition; mode "FISCAL" counts only documents with an invoice or a
  // fiscal coupon. Work tables live on `conexao` (none: the recount's own).
  void ContagemNova(const QString& alvo, const QString& dataLimite, const QString& codigo,
                    const QString& condicao, const QString& modo, TConexao* conexao = nullptr);
  // The balances the same recount (all the lines, `modo` as above) would give
  // the rows of `estoque` under `filtro` (" where ..." on its own columns),
  // as one select a statement can join: each row's code, company and
  // balance as `scodigo`, `sempresa` and `ssaldo` (before the recount's
  // write keeps it to the four decimals of `saldo`), rows without counted
  // lines absent. Nothing is written. The tables present are asked on
  // `conexao` (none: the recount's own).
  QString SaldosRecontados(const QString& dataLimite, const QString& filtro, const QString& modo,
                           TConexao* conexao = nullptr);
  // Recounts one product (of one company, or of every company when empty),
  // stores and returns its new balance; asks first and shows the outcome when
  // asked to. Any answer but "SIM" ends the calling operation (EAbort).
  double ContagemCodigo(const QString& codigo, const QString& empresa, bool perguntar, bool mostrar);
  // Tank occupancy, this terminal's day-by-day tank movements and the fuel
  // products' balances in `alvo`, from the fuellings and fuel documents.
  void ContagemLumeNegroNova(const QString& alvo, const QString& data = QString(), const QString& modo = QString());
  // Sets every document counter (shared and per company) to the highest
  // stored document of its kind.
  void DefinindoNumeracao();
  // The full maintenance run of the stock-count window: counters, kinds,
  // dates, orphan lines, lookup tables, product flags, balances, serials and
  // tanks, ending with the closing message.
  void ContagemEstoque();
  // Gives back to stock the quantity of one item line of a cancelled document.
  void DevolverEstoque(const QString& tabela, const QString& recno);
  // Reverses the stock effect of every line of a cancelled document of
  // `vendadet` or `osdet` (selector -1); returns 1.
  int EstornarEstoqueItem(const QString& tabela, const QString& numero, const QString& empresa, int selecao);

  // The normalised version text ("4.60.000-7" gives "4.60.000-007").
  static QString VersaoNumerica(const QString& versao);
  // Sets NumeroVersaoMaior from the module version columns of the first row
  // of the table; a row that cannot be read declares the local `configgrl`.
  // With `coluna`, the same read brings that column of the first row into
  // `valor` (true when it did; a table that cannot answer it is read
  // without it).
  bool MaiorVersaoModulo(TConexao& conexao, const QString& tabela, const QString& coluna = QString(),
                         QString* valor = nullptr);
  // The version upgrade of the main window's first show: brings the network,
  // local and scratch tables up to the running version as the machine role
  // asks and records it. False when the program must end (a network database
  // of a newer version, or a version row that cannot be had).
  bool AtualizaVersao(const QString& sistema, const QString& versao, const QString& tabelaLocal,
                      const QString& colunaLocal, const QString& tabelaRede, const QString& colunaRede,
                      int tamanhoProgresso);
  // The program's first command-line parameter, taken when the module is
  // created (empty without one).
  static QString ParametroDoPrograma();
  QString PrimeiroParametro = ParametroDoPrograma();
  // The parameter reserved for the vendor's own server installation.
  static constexpr const char* kParametroServidorFabrica = "SERVIDORFABRICA";
  // Services of the upgrade that belong to other parts of the schema; each
  // is skipped while unset. The company fill of the movement tables, the
  // conversion of old document numbers, and every print type of the
  // movement documents.
  std::function<void()> AjustaEmpresa, AjustaNumero;
  // --- data of older versions -----------------------------------------------
  // The ledger titles' letter and misplaced codes brought to the numeric
  // ones (nine steps, with the notice "... Aguarde  n/9").
  void Translacao();
  // A null company becomes the empty text in the main business tables.
  void AjustarEmpresa();
  // Document numbers of five digits widened to eight, a missing year filled
  // (from the row's date, or today's for `ittrans`); only tables of the local
  // database that hold rows.
  void AjustarNumero();
  std::function<QStringList()> TotalImpressao;

  // The registry's keys in the order the creation runs visit them.
  static const QStringList& OrdemRegistro();
  // The declaration bound to a registry key (case ignored); null when none.
  Declaracao DeclaracaoDe(const QString& chave) const;
  // Runs the declaration bound to a key; false when none is bound.
  bool ExecutaDeclaracao(const QString& chave, QObject* contexto);

  // Printed-form layouts of the terminal (product invoice, service invoice,
  // bill) with their default rows, and the work tables of their print runs.
  void CriaLocConfigNF(QObject* contexto = nullptr);
  void CriaLocImpNF(QObject* contexto = nullptr);
  void CriaLocTstNF(QObject* contexto = nullptr);
  void CriaLocDadosNF(QObject* contexto = nullptr);
  void CriaLocConfigNSF(QObject* contexto = nullptr);
  // The service invoice's own layout (with its default row) and the work
  // table of the service invoice being printed.
  void CriaLocConfigNS(QObject* contexto = nullptr);
  void CriaLocImpNFS(QObject* contexto = nullptr);
  void CriaLocConfigDp(QObject* contexto = nullptr);
  void CriaLocImpDup(QObject* contexto = nullptr);
  // The payment booklet's layout (with its default row) and the work table
  // of a booklet being printed, one row per sheet of four coupons.
  void CriaLocConfigCarne(QObject* contexto = nullptr);
  void CriaLocImpCarne(QObject* contexto = nullptr);

  // Work tables of the sale, payment, cash and ledger screens (tmp database).
  void CriaTmpPagarTmp(QObject* contexto = nullptr);
  void CriaTmpServico(QObject* contexto = nullptr);
  void CriaTmpSerialTmp(QObject* contexto = nullptr);
  void CriaTmpItCupom(QObject* contexto = nullptr);
  void CriaTmpFPagar(QObject* contexto = nullptr);
  void CriaTmpReceTmp(QObject* contexto = nullptr);
  void CriaTmpSangria(QObject* contexto = nullptr);
  void CriaTmpMoviTot(QObject* contexto = nullptr);
  void CriaTmpMoviment(QObject* contexto = nullptr);
  void CriaTmpRecPagTp(QObject* contexto = nullptr);
  void CriaTmpMarca(QObject* contexto = nullptr);
  void CriaTmpParcela(QObject* contexto = nullptr);
  void CriaTmpArqDistr(QObject* contexto = nullptr);
  void CriaTmpExtrat(QObject* contexto = nullptr);
  void CriaTmpFluxo(QObject* contexto = nullptr);
  void CriaTmpCustos(QObject* contexto = nullptr);
  void CriaTmpPreExec(QObject* contexto = nullptr);
  void CriaTmpTotExec(QObject* contexto = nullptr);

  // Fuel station: fuellings and purchases, totalizer and tank closings,
  // calibrations, pump seals, the tank movement and the fuel report tables.
  void CriaMoviment(QObject* contexto = nullptr);
  void CriaEncerra(QObject* contexto = nullptr);
  void CriaEncerraTanque(QObject* contexto = nullptr);
  void CriaAfere(QObject* contexto = nullptr);
  void CriaRegSubstPlBomba(QObject* contexto = nullptr);
  void CriaLocMovTanque(QObject* contexto = nullptr);
  void CriaTmpLmpCompra(QObject* contexto = nullptr);
  void CriaTmpLmpVenda(QObject* contexto = nullptr);
  void CriaTmpRelMov(QObject* contexto = nullptr);
  void CriaTmpLmc(QObject* contexto = nullptr);

  // Restaurant: the tables of the hall (the first hundred seeded, then their
  // states restored from the day's open sales), the kitchen queue, pre-bill
  // terminals, kitchen notes and the pizza work tables.
  void CriaMesas(QObject* contexto = nullptr);
  void CriaCozinha(QObject* contexto = nullptr);
  void CriaPagamentoMesa(QObject* contexto = nullptr);
  void CriaTermPreConta(QObject* contexto = nullptr);
  void CriaObsCoz(QObject* contexto = nullptr);
  void CriaTmpPizza(QObject* contexto = nullptr);
  void CriaTmpPizzaTerm(QObject* contexto = nullptr);
  // Marks the tables of today's sales that have items and no ledger title:
  // "F" (open) or "C" (pre-bill printed, the note holding "Saida").
  void RecuperaMesas();

  // Users of earlier versions (with the conversion of the older per-module
  // password tables), sessions, salary groups and the time clock.
  void CriaSenhaGr(QObject* contexto = nullptr);
  void CriaUsuario(QObject* contexto = nullptr);
  void CriaVendedorGrupoSalario(QObject* contexto = nullptr);
  void CriaPonto(QObject* contexto = nullptr);
  void CriaPontoOco(QObject* contexto = nullptr);

  // Lookup tables and their seed rows. The twelve value lists go to the
  // local database when called with a context, else to the network one.
  void CriaEstado(QObject* contexto = nullptr);
  void CriaPais(QObject* contexto = nullptr);
  void CriaCivil(QObject* contexto = nullptr);
  void CriaCep(QObject* contexto = nullptr);
  void CriaLogradouro(QObject* contexto = nullptr);
  void CriaTitulo01(QObject* contexto = nullptr);
  void CriaTitulo02(QObject* contexto = nullptr);
  void CriaTitulo03(QObject* contexto = nullptr);
  void CriaTitulo04(QObject* contexto = nullptr);
  void CriaTitulo05(QObject* contexto = nullptr);
  void CriaTitulo06(QObject* contexto = nullptr);
  void CriaTitulo07(QObject* contexto = nullptr);
  void CriaTitulo08(QObject* contexto = nullptr);
  void CriaTitulo09(QObject* contexto = nullptr);
  void CriaTitulo10(QObject* contexto = nullptr);
  void CriaTitulo11(QObject* contexto = nullptr);
  void CriaTitulo12(QObject* contexto = nullptr);
  void CriaFeriado(QObject* contexto = nullptr);
  void CriaTabOco(QObject* contexto = nullptr);
  void CriaSituacao(QObject* contexto = nullptr);
  // Organizer and messenger: priorities and the presence list (network),
  // the task alerts and scheduled routines of this workstation (local), the
  // runs in progress and the work tables of the service-desk ranking, the
  // reseller summary and the visit agenda report (tmp); activities, their
  // progress entries and archives, classifications, subjects, finished runs,
  // daily statistics, evaluation sheets, conversations and reminders with
  // their archives; login messages, sent e-mails, correspondence (local with
  // a context), minutes, procedures and the address book.
  void CriaPriori(QObject* contexto = nullptr);
  void CriaUsuTmp(QObject* contexto = nullptr);
  void CriaLocQuorelAlerta(QObject* contexto = nullptr);
  void CriaIcTarefa(QObject* contexto = nullptr);
  void CriaTmpIcExecutando(QObject* contexto = nullptr);
  void CriaTmpVelocidade(QObject* contexto = nullptr);
  void CriaTmpResumoRevenda(QObject* contexto = nullptr);
  void CriaTmpTotalMkt(QObject* contexto = nullptr);
  void CriaTmpRelMkt(QObject* contexto = nullptr);
  void CriaAtendCli(QObject* contexto = nullptr);
  void CriaConcluid(QObject* contexto = nullptr);
  void CriaAndamAT(QObject* contexto = nullptr);
  void CriaAndamHS(QObject* contexto = nullptr);
  void CriaTessaraClassificacao(QObject* contexto = nullptr);
  void CriaAssunto(QObject* contexto = nullptr);
  void CriaIcExecutado(QObject* contexto = nullptr);
  void CriaHomeTecnicoResultado(QObject* contexto = nullptr);
  void CriaHomeAtendimentoResultado(QObject* contexto = nullptr);
  void CriaGhi(QObject* contexto = nullptr);
  void CriaConversa(QObject* contexto = nullptr);
  void CriaConversaHst(QObject* contexto = nullptr);
  void CriaLembrete(QObject* contexto = nullptr);
  void CriaLembreteHst(QObject* contexto = nullptr);
  void CriaBiblia(QObject* contexto = nullptr);
  void CriaEmail(QObject* contexto = nullptr);
  void CriaCorreio(QObject* contexto = nullptr);
  void CriaAta(QObject* contexto = nullptr);
  void CriaProcedimento(QObject* contexto = nullptr);
  void CriaAmigos(QObject* contexto = nullptr);

  // Work tables of reports, charts, the Sintegra report, labels, kits, the
  // glass shop and the week agenda (tmp database).
  void CriaTmpGrafico(QObject* contexto = nullptr);
  void CriaTmpExtrate(QObject* contexto = nullptr);
  void CriaTmpVariacaoMedia(QObject* contexto = nullptr);
  void CriaTmpTexto(QObject* contexto = nullptr);
  void CriaTmpAnalitic(QObject* contexto = nullptr);
  void CriaTmpTotAnali(QObject* contexto = nullptr);
  void CriaRptGiro(QObject* contexto = nullptr);
  void CriaTmpSangriaOf(QObject* contexto = nullptr);
  void CriaTmpTabelaSalario(QObject* contexto = nullptr);
  void CriaTmpEntSint(QObject* contexto = nullptr);
  void CriaTmpSint61(QObject* contexto = nullptr);
  void CriaTmpSint61R(QObject* contexto = nullptr);
  void CriaTmpCodBarra(QObject* contexto = nullptr);
  void CriaTmpEtiqueta(QObject* contexto = nullptr);
  void CriaTmpKitTmp(QObject* contexto = nullptr);
  void CriaTmpKitFilme(QObject* contexto = nullptr);
  // The glass pieces of a glass shop sale being measured.
  void CriaTmpVidro(QObject* contexto = nullptr);
  void CriaTmpDiaSemana(QObject* contexto = nullptr);
  void CriaTmpAgendaSemana(QObject* contexto = nullptr);
  void CriaTmpRadioTmp(QObject* contexto = nullptr);

  // Dental clinic (network database; the agenda's scratch table in tmp).
  void CriaDentista(QObject* contexto = nullptr);
  void CriaEspDente(QObject* contexto = nullptr);
  void CriaRadiog(QObject* contexto = nullptr);
  void CriaRadiogHst(QObject* contexto = nullptr);
  void CriaRadiogDT(QObject* contexto = nullptr);
  void CriaRadiogDTHst(QObject* contexto = nullptr);
  void CriaFotoRad(QObject* contexto = nullptr);
  void CriaFotoRadHst(QObject* contexto = nullptr);
  void CriaRelOc(QObject* contexto = nullptr);
  void CriaRelDente(QObject* contexto = nullptr);
  void CriaOrgaoDt(QObject* contexto = nullptr);
  void CriaPeriapical(QObject* contexto = nullptr);
  void CriaPeriodonto(QObject* contexto = nullptr);
  void CriaAnomalia(QObject* contexto = nullptr);
  void CriaOutros(QObject* contexto = nullptr);
  void CriaMotivo(QObject* contexto = nullptr);
  void CriaProcede(QObject* contexto = nullptr);
  void CriaConvenioUs(QObject* contexto = nullptr);
  void CriaSegunda(QObject* contexto = nullptr);
  void CriaTerca(QObject* contexto = nullptr);
  void CriaQuarta(QObject* contexto = nullptr);
  void CriaQuinta(QObject* contexto = nullptr);
  void CriaSexta(QObject* contexto = nullptr);
  void CriaSabado(QObject* contexto = nullptr);
  void CriaDomingo(QObject* contexto = nullptr);
  void CriaAgnHst(QObject* contexto = nullptr);
  void CriaEspera(QObject* contexto = nullptr);
  void CriaTmpAgendaTmp(QObject* contexto = nullptr);

  // Trade-union office (network database).
  void CriaSindicatoCalculo(QObject* contexto = nullptr);
  void CriaSindicatoJuridico(QObject* contexto = nullptr);
  void CriaSindicatoProcesso(QObject* contexto = nullptr);
  void CriaSindicatoTriagem(QObject* contexto = nullptr);
  void CriaSindicatoComunicacao(QObject* contexto = nullptr);
  void CriaSindicatoCipa(QObject* contexto = nullptr);
  void CriaSindicatoHomologacao(QObject* contexto = nullptr);
  void CriaSindicatoLicitacao(QObject* contexto = nullptr);
  void CriaSindicatoBase(QObject* contexto = nullptr);

  // Workshop, window-film and video shops, handhelds, production registers,
  // fixed assets and fiscal-printer interventions (network database; the
  // production registers and the assets local with a context).
  void CriaVeiculos(QObject* contexto = nullptr);
  void CriaCarro(QObject* contexto = nullptr);
  void CriaTipVidro(QObject* contexto = nullptr);
  void CriaCategoria(QObject* contexto = nullptr);
  void CriaPocketOf(QObject* contexto = nullptr);
  void CriaTerminalOf(QObject* contexto = nullptr);
  void CriaMaquina(QObject* contexto = nullptr);
  void CriaProdAtiv(QObject* contexto = nullptr);
  void CriaOperador(QObject* contexto = nullptr);
  void CriaDestino(QObject* contexto = nullptr);
  void CriaTabOcor(QObject* contexto = nullptr);
  void CriaBens(QObject* contexto = nullptr);
  void CriaBensDet(QObject* contexto = nullptr);
  void CriaGrupoBens(QObject* contexto = nullptr);
  void CriaSubGrupoBens(QObject* contexto = nullptr);
  void CriaIntervencao(QObject* contexto = nullptr);

  // Prospects, contacts, resellers and mailing (network database; the
  // mailing queue in the local one).
  void CriaCliPot(QObject* contexto = nullptr);
  void CriaCliPotContato(QObject* contexto = nullptr);
  void CriaContat(QObject* contexto = nullptr);
  void CriaCliMkt(QObject* contexto = nullptr);
  void CriaCliStdBy(QObject* contexto = nullptr);
  void CriaIndica(QObject* contexto = nullptr);
  void CriaCiente(QObject* contexto = nullptr);
  void CriaPosVenda(QObject* contexto = nullptr);
  void CriaPosVendaHst(QObject* contexto = nullptr);
  void CriaLigacao(QObject* contexto = nullptr);
  void CriaMalaCli(QObject* contexto = nullptr);
  void CriaRevenda(QObject* contexto = nullptr);
  void CriaAgenda(QObject* contexto = nullptr);
  void CriaSelecao(QObject* contexto = nullptr);
  // Fiscal printer records: reductions and the printer register.
  void CriaSint60A(QObject* contexto = nullptr);
  void CriaImpFiscal(QObject* contexto = nullptr);
  // The PAF edition's stock snapshot of the day.
  void CriaEstImgPaf(QObject* contexto = nullptr);


  // Lookup tables of the pick lists (network database): fixed seeds into an
  // empty table; districts, cities and lines of business completed at every
  // run from the customers. `CriaEmailPergunta` runs only in the in-house
  // module with a connection.
  void CriaVidro(QObject* contexto = nullptr);
  void CriaBairro(QObject* contexto = nullptr);
  void CriaCidade(QObject* contexto = nullptr);
  void CriaAtividad(QObject* contexto = nullptr);
  void CriaIcAtividade(QObject* contexto = nullptr);
  void CriaMotivoCancela(QObject* contexto = nullptr);
  void CriaTipoImp(QObject* contexto = nullptr);
  void CriaReligiao(QObject* contexto = nullptr);
  void CriaProfissao(QObject* contexto = nullptr);
  void CriaInstrucao(QObject* contexto = nullptr);
  void CriaIdioma(QObject* contexto = nullptr);
  void CriaTipoCurso(QObject* contexto = nullptr);
  void CriaMaster(QObject* contexto = nullptr);
  void CriaEmailPergunta(QObject* contexto = nullptr);

  // How a company is organised: sectors (seeded, employees linked to theirs
  // at every run), functions (seeded, completed from the employees' kinds),
  // departments, activities, routines (`CriaRotina` in no registry), rights
  // profiles, minutes participants and the production process steps.
  void CriaSetor(QObject* contexto = nullptr);
  void CriaFuncao(QObject* contexto = nullptr);
  void CriaDepartamento(QObject* contexto = nullptr);
  void CriaSetorAtividade(QObject* contexto = nullptr);
  void CriaFuncaoAtividade(QObject* contexto = nullptr);
  void CriaVendedorAtividade(QObject* contexto = nullptr);
  void CriaVendedorRotina(QObject* contexto = nullptr);
  void CriaRotina(QObject* contexto = nullptr);
  void CriaSenhaPerfil(QObject* contexto = nullptr);
  void CriaAtaParticipante(QObject* contexto = nullptr);
  void CriaKelvarPerfil(QObject* contexto = nullptr);
  void CriaProcesso(QObject* contexto = nullptr);
  void CriaKitProcesso(QObject* contexto = nullptr);

  // The union's members, expenses, benefits, secretariat, trips, DSST cases
  // and other lines (network database).
  void CriaTrabalhador(QObject* contexto = nullptr);
  void CriaSindicatoDespesa(QObject* contexto = nullptr);
  void CriaSindicatoBeneficio(QObject* contexto = nullptr);
  void CriaSindicatoDocumento(QObject* contexto = nullptr);
  void CriaSindicatoViagem(QObject* contexto = nullptr);
  void CriaSindicatoDsst(QObject* contexto = nullptr);
  void CriaSindicatoDsstPrg(QObject* contexto = nullptr);
  void CriaSindicatoOutros(QObject* contexto = nullptr);

  // Recruitment and training (in-house module with a connection, but
  // `CriaCursos`) and a city hall's selection process (network database).
  void Criacurriculo(QObject* contexto = nullptr);
  void Criacurriculosituacao(QObject* contexto = nullptr);
  void CriaTreinamento(QObject* contexto = nullptr);
  void CriaProva(QObject* contexto = nullptr);
  void CriaCurso(QObject* contexto = nullptr);
  void CriaCursos(QObject* contexto = nullptr);
  void CriaPrefeituraCargo(QObject* contexto = nullptr);
  void CriaPrefeituraCadastro(QObject* contexto = nullptr);
  void CriaPrefeituraLocalProva(QObject* contexto = nullptr);
  void CriaPrefeituraResultadoProva(QObject* contexto = nullptr);

  // Pet clinic: animals, their lookup tables, consultations, weights and
  // prescriptions (network database).
  void CriaPetAnimal(QObject* contexto = nullptr);
  void CriaPetEspecie(QObject* contexto = nullptr);
  void CriaPetPelagem(QObject* contexto = nullptr);
  void CriaPetRaca(QObject* contexto = nullptr);
  void CriaPetConsulta(QObject* contexto = nullptr);
  void CriaPetPeso(QObject* contexto = nullptr);
  void CriaPetReceita(QObject* contexto = nullptr);
  void CriaPetReceitaDet(QObject* contexto = nullptr);

  // Service desk (`icbug`, `icbugok` in the local database), technicians'
  // certification, implantation, telephone exchange, indicators and notices
  // (in-house module with a connection), projects, the documentation base and
  // the random-number table.
  void CriaIcBug(QObject* contexto = nullptr);
  void CriaIcBugOk(QObject* contexto = nullptr);
  void CriaCertificacaoModulo(QObject* contexto = nullptr);
  void CriaCertificacaoDependente(QObject* contexto = nullptr);
  void CriaCertificacaoPergunta(QObject* contexto = nullptr);
  void CriaCertificacaoPerguntaSubjetiva(QObject* contexto = nullptr);
  void CriaCertificacaoTecnico(QObject* contexto = nullptr);
  void CriaCertificacaoResultado(QObject* contexto = nullptr);
  void CriaImplantacaoProva(QObject* contexto = nullptr);
  void CriaImplantacaoAndamento(QObject* contexto = nullptr);
  void CriaImplantacaoTreinamento(QObject* contexto = nullptr);
  void CriaCentraldadosLP(QObject* contexto = nullptr);
  void CriaCentralLigPerdida(QObject* contexto = nullptr);
  void CriaIndicadorTalcor(QObject* contexto = nullptr);
  void CriaTalcorEvento(QObject* contexto = nullptr);
  void CriaHomologacaoBrasil(QObject* contexto = nullptr);
  void CriaProjeto(QObject* contexto = nullptr);
  void CriaProjetoEtapa(QObject* contexto = nullptr);
  void CriaProjetoOcorrencia(QObject* contexto = nullptr);
  void CriaPerfilBase(QObject* contexto = nullptr);
  void CriaPerfilGrupo(QObject* contexto = nullptr);
  void CriaRandomico(QObject* contexto = nullptr);

  // The remote request database and the remote site database, kept in the
  // in-house module while a connection answers and the database opens.
  void CriaNetRequisicao(QObject* contexto = nullptr);
  void CriaNetAtendimento(QObject* contexto = nullptr);
  void CriaCapa(QObject* contexto = nullptr);
  void CriaPagina_Principal(QObject* contexto = nullptr);
  void CriaEmFoco(QObject* contexto = nullptr);
  void CriaTextoTopo(QObject* contexto = nullptr);
  void CriaTelaSistema(QObject* contexto = nullptr);
  void CriaNewsMail(QObject* contexto = nullptr);
  void CriaJornal(QObject* contexto = nullptr);
  void CriaEquipe(QObject* contexto = nullptr);
  void CriaContatos(QObject* contexto = nullptr);
  void CriaManual(QObject* contexto = nullptr);
  void CriaUtil(QObject* contexto = nullptr);
  void CriaBeta(QObject* contexto = nullptr);
  void CriaHomologada(QObject* contexto = nullptr);
  void CriaVersao(QObject* contexto = nullptr);
  void CriaCentroDownload(QObject* contexto = nullptr);
  void CriaPerguntas_Frequentes(QObject* contexto = nullptr);
  void CriaCompatibilidades(QObject* contexto = nullptr);
  void CriaCaseSucesso(QObject* contexto = nullptr);
  void CriaNewTech(QObject* contexto = nullptr);
  void CriaBugs(QObject* contexto = nullptr);
  void CriaAvisoRevenda(QObject* contexto = nullptr);
  void CriaRevendaImpressos(QObject* contexto = nullptr);
  void CriaSugestaoCliente(QObject* contexto = nullptr);
  void CriaModulos(QObject* contexto = nullptr);
  void CriaFamilia(QObject* contexto = nullptr);
  void CriaPainel_usuario(QObject* contexto = nullptr);
  void CriaCursoAudio(QObject* contexto = nullptr);
  void CriaConfigSite(QObject* contexto = nullptr);
  void CriaTabUpload(QObject* contexto = nullptr);
  void CriaAssinatura(QObject* contexto = nullptr);
  void CriaAssinaturaHst(QObject* contexto = nullptr);

protected:
  // Binds a registry key ("name", "loc\name", "tmp\name", "lg") to its
  // declaration. Each group of tables binds its own in a declarar<Group>
  // routine called from declararTabelas().
  void Declarar(const QString& chave, Declaracao declaracao);

private:
  // The program's own schema module (the first made), which holds the
  // registry and the hub's slots.
  bool m_principal = false;
  // A walk over the registry: the entries whose name begins with `inicio`
  // (all when empty).
  void percorrerRegistro(const QString& inicio);
  // Runs walks one after the other as one structure check: each database's
  // catalogue is read once for all of them.
  void verificarJuntos(const std::function<void()>& caminhadas);
  bool m_verificandoJuntos = false;
  // Moves the executables of the suite's older separate programs aside.
  void renomearExecutaveisAntigos();
  // Single or multi-company: multi when the companies table holds a company
  // (or cannot be read).
  void lerMultiEmpresa();
  // Fills the hub's registry: the keys of OrdemRegistro() in order (a key
  // whose declaration is not bound yet declares nothing), then any bound key
  // that the order does not name.
  void registrarDeclaracoes();
  void declararTabelas();
  void declararContador();
  void declararDocumentos();
  void declararTerminal();
  void declararFinanceiro();
  void declararCatalogo();
  void criaExtra(const QString& tabela);
  void declararLayout();
  void declararTmpVendas();
  void declararCombustivel();
  void declararRestaurante();
  void declararUsuarios();
  void declararConsulta();
  void declararEstoque();
  void declararPessoas();
  void declararMovimento();
  void declararTrabalho();
  void declararEcf();
  bool internetLigada() const { return InternetLigada && InternetLigada(); }
  void converterUsuariosAntigos();
  void declararSistema();
  void declararReplicacao();
  void declararConfiguracao();
  void declararMensageiro();
  void declararAjuda();
  void declararRelatorios();
  void declararClinica();
  void declararSindicato();
  void declararOficina();
  void declararProspeccao();
  void declararListas();
  void declararOrganizacao();
  void declararRecrutamento();
  void declararVeterinaria();
  void declararSuporte();
  void declararSite();
  // The in-house module (the vendor's own back office) of the declarations
  // kept only there, with the Internet test answering.
  static constexpr const char* kModuloInterno = "TALCOR";
  bool moduloInterno() const;
  // The in-house module and a remote database of the class that opens.
  bool remotoLigado(const QString& classe) const;
  QHash<QString, Declaracao> m_declaracoes;
  QStringList m_ordemDeclarada;
};

// The program's one schema data module (null until created).
extern TGenericoDb* GenericoDb;
// Runs `acao` on the program's schema module, or on a short-lived one when
// none is up (a window opened by itself), so that a table dropped to be made
// afresh is always made again.
void ComEsquema(const std::function<void(TGenericoDb&)>& acao);

