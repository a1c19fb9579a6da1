// The SPED file filled from the database: block 0 (the taxpayer, its
// accountant, the participants, and the items, units and natures the
// documents name) and the invoice documents of block C (C100 with its items,
// fuel tanks and analytic lines). Every table is read by set queries over
// the period; nothing is asked row by row.
#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "fiscal_files/dados/inventario_fiscal.h"
#include "fiscal_files/regras/preenchimento_sped.h"
#include "nfe/regras/nfe_tipos.h"
#include "schema/calculo_icms.h"

class TConexao;
class TConsulta;
class TVnlSPEDFiscal;

// What one generation reads and gathers (the form fills it from its controls).
struct TExecucaoSped {
  QDate Inicio, Fim;
  QString Tipos;          // the codes of the ticked movement kinds
  QString EmpresaCaixa;   // the company the documents are read for
  QString EmpresaPadrao;  // the company whose customers name the consumers
  bool MultiEmpresa = false;
  bool PerfilA = true;
  bool AtividadeOutros = true;
  bool RemessaSubstituta = false;
  bool Bloco0 = false;    // natures go to 0400 only with block 0
  bool IcmsRetido = false;  // the network option CalcularIcmsRetido
  QString CnpjProprio;    // the CNPJ written in 0000
  AcumuladoresSped Acumuladores;
  QStringList Criticas;   // lines for the form's "Obs"
  bool MostrarObs = false;
  // ICMS-ST by the party's state: incoming and outgoing, in centavos.
  std::map<QString, std::pair<qint64, qint64>> IcmsStPorEstado;
};

// The document's tax totals by the company's custom formulas (the shared
// routine of the schema layer), for companies that use them.
using CalculoIcmsPorFormula = std::function<TotaisIcms(const QString& tabela, const QString& parte,
                                                       const QString& empresa, const QString& numero,
                                                       double acrescimo, double importacao)>;

// The balances of the inventory's fiscal recount.
using SaldosInventarioSped = SaldosInventarioFiscal;

// The SQL condition of a consumer note (model 02) in the table or alias `h`:
// series "D1" or "02", no coupon, not issued electronically and without an
// NF-e of the company named by the parameter `empresa`. Under profile A
// these notes go to C350, not to C100.
QString CondicaoNotaConsumidorSped(const QString& h, const QString& empresa);

// The ICMS a period leaves to pay against the obligations (E116) block E
// holds for it. The published validation refuses a file whose obligations
// do not add up to `ARecolher` (in a layout that has E116).
struct TObrigacoesIcmsSped {
  TMoeda ARecolher;     // VL_ICMS_RECOLHER + DEB_ESP of E110
  TMoeda Obrigacoes;    // the sum of VL_OR of the E116 records
  int Registros = 0;    // E116 records
  bool LeiauteComE116 = true;
  bool Conferem() const { return !LeiauteComE116 || ARecolher == Obrigacoes; }
};

// The revenue code and the due day of the ICMS to pay, as configured
// (configsped `SpedCodigoReceitaIcms`, `SpedDiaVencimentoIcms`).
struct TReceitaIcmsSped {
  QString CodigoReceita;
  int DiaVencimento = 0;
  bool Configurada() const { return !CodigoReceita.trimmed().isEmpty() && DiaVencimento >= 1 && DiaVencimento <= 31; }
  // The due day in the month after the period's (its last day when shorter).
  QDate Vencimento(const QDate& fimPeriodo) const;
};

class TPreenchimentoSpedDados {
public:
  TPreenchimentoSpedDados(TConexao& rede, TConexao& local, TVnlSPEDFiscal& sped, TExecucaoSped& execucao);
  ~TPreenchimentoSpedDados();

  // 0000, 0001 and, when the company row exists, 0005, 0100 and 0150.
  // False when there is no company row (0001 then has no movement).
  // Throws ErroBanco.
  bool PreencherBloco0(const std::function<void(int, int)>& progresso = {});
  // C001 and the C100 family of the period's invoices, written out in
  // batches of `LoteC100` documents; then the ICMS-ST rows by state.
  // Throws ErroBanco.
  void PreencherBlocoC(const std::function<void(int, int)>& progresso = {});
  // The fiscal printers of the company (C400) with their reductions Z of the
  // period (C405), each with its partial totalizers (C420) and the day's
  // coupon sales of that printer (C490), when the kinds include 1, 5 or 8;
  // their ICMS goes to the apuration. Call after PreencherBlocoC. Throws
  // ErroBanco.
  void PreencherCuponsFiscais();
  // Starts reading what PreencherCuponsFiscais sums (the coupon sales by day
  // and, in Bahia, by item) on a connection of its own, on a thread of its
  // own, so that the server sums them while blocks 0 and C are worked out
  // here: call after PreencherBloco0 and before PreencherBlocoC. The file is
  // the same as without it. Throws ErroBanco (a failure of the reads
  // themselves is thrown by PreencherCuponsFiscais).
  void AdiantarCuponsFiscais();
  // Profile A: the consumer notes (model 02) of the period that were not
  // issued electronically, each a C350 with its items (C370, their products
  // in block 0) and its lines by situation (C390), whose ICMS goes to the
  // apuration. Throws ErroBanco.
  void PreencherNotasConsumidor(const std::function<void(int, int)>& progresso = {});
  // Block 1 of a fuel station: per tank of the company and day with
  // fuellings a 1300 with its 1310 and a 1320 per nozzle (a second one on a
  // calibration day); with any 1320, the pumps (1350, 1360, 1370).
  // Throws ErroBanco.
  void PreencherBloco1(const std::function<void(int, int)>& progresso = {});
  // Block E: E100 and E110 from the run's accumulators; E116 when there is
  // something to pay and `comE116` or `paf`; per state of icmssttemp an E200
  // with its E210 and, with `comE250`, the stored E250. Gives the ICMS to
  // pay and the obligations written for it. Throws ErroBanco.
  TObrigacoesIcmsSped PreencherBlocoE(bool comE116, bool comE250, bool paf);
  // The configured revenue code and due day of the ICMS. Throws ErroBanco.
  TReceitaIcmsSped LerReceitaIcms();
  // One E116 of `valor` (obligation "000", the configured revenue code and
  // due date, the period's month) under the E110 of block E.
  void AcrescentarE116(TMoeda valor, const TReceitaIcmsSped& receita);
  // Block H: the inventory at `data` with the balances `saldos` gives (one
  // select; the stored balances without it), H005 and an H010 per product
  // with stock (its 0200 when missing). Throws ErroBanco.
  void PreencherBlocoH(const QDate& data, const SaldosInventarioSped& saldos);
  // Starts reading the inventory PreencherBlocoH writes for `data` (its
  // select made here, with `saldos`) on a connection and a thread of its own,
  // beside the other blocks' work; PreencherBlocoH for that date takes its
  // rows. The file is the same as without it. Throws ErroBanco (a failure of
  // the read itself is thrown by PreencherBlocoH).
  void AdiantarInventario(const QDate& data, const SaldosInventarioSped& saldos);
  // Book stock of each of the company's tanks at the end of `dia`: fuel
  // purchase lines minus fuellings up to that day.
  std::map<QString, double> SaldoTanque(const QDate& dia);

  // Whether a line of the document (sale or service order) is a service.
  bool ContemServico(const QString& empresa, const QString& numero);

  TCadastrosSped& Cadastros() { return cadastros_; }
  // The product's 0200 (with 0206 and its unit's 0190) when its row exists.
  void AdicionarProduto(const QString& codigo);
  // The 0400 of a nature text (with block 0 only).
  void AdicionarNatureza(const QString& natureza);

  CalculoIcmsPorFormula CalculoPorFormula;
  int LoteC100 = 500;

  struct Produto;
  struct Parte;
  struct Linha;
  struct Documento;

private:
  void lerUnidadesENaturezas();
  void lerProdutos(const QStringList& codigos);
  void lerPartes(const QStringList& nomes);
  void lerTanques();
  const Produto* produto(const QString& codigo, const QString& empresa = QString()) const;
  const Parte* parte(const QString& nome, bool cliente) const;
  int codigoMunicipio(const QString& cidade, const QString& uf) const;
  QString codigoUnidade(const QString& unidade) const;
  void escreverDocumento(const Documento& d, const QList<const Linha*>& linhas);
  TotaisIcms impostosDoDocumento(const Documento& d, const QList<const Linha*>& linhas);
  OpcoesIcms opcoesDaEmpresa(const QString& empresa);
  void gravarIcmsStPorEstado();
  // C495: the month's coupon sales by item and rate.
  void preencherResumoCupons(TConsulta& q);

  TConexao& rede_;
  TConexao& local_;
  TVnlSPEDFiscal& sped_;
  TExecucaoSped& execucao_;
  TCadastrosSped cadastros_;
  QHash<QString, QString> unidades_;            // text -> record number
  QHash<QString, QPair<QString, QString>> naturezas_;  // code -> description, account
  QHash<QString, QList<QPair<QString, QString>>> cidades_;  // city (capitals, no accents) -> (code) rows
  bool cidadesLidas_ = false;
  QHash<QString, QString> paises_;
  // "empresa\ncodigo"; looked up a few times for each line of the month
  std::unordered_map<QString, Produto> produtos_;
  mutable QString chaveProduto_;
  QHash<QString, QString> primeiraEmpresaDoProduto_;
  std::map<QString, Parte> clientes_, fornecedores_;
  QHash<QString, QPair<QString, QString>> tanquesPorNome_;  // "empresa\nnome" -> recno, product
  QHash<QString, QString> tanquePorProduto_;                // "empresa\ncodigo" -> recno
  QHash<QString, double> margensEstado_;
  QHash<QString, OpcoesIcms> opcoes_;
  QHash<QString, QList<const Linha*>> linhasServico_;  // lines of vendadet and osdet by number

  // The fiscal printers, and the coupon sums read ahead (AdiantarCuponsFiscais).
  struct EcfCupons {
    QString Fabricacao, Modelo, Usuario, Serie;
  };
  struct CuponsAdiantados {
    std::vector<EcfCupons> Ecfs;
    std::unique_ptr<TConsulta> Resumo, Vendas;  // C495's and C490's rows; none when not asked
    std::future<void> Leitura;                  // their reading, waited for before they go
    ~CuponsAdiantados();
  };
  std::unique_ptr<CuponsAdiantados> cupons_;
  // The inventory's rows read ahead (AdiantarInventario), for its date.
  QString selecaoInventario(const QDate& data, const SaldosInventarioSped& saldos);
  QDate dataInventarioAdiantado_;
  std::future<std::vector<ItemInventarioFiscal>> inventario_;
};
