// Rules of building an NF-e from a stored movement document: which kinds
// are entries, imports and declarations, how a line becomes an item with its
// price, discount, surcharge and freight, the item's ICMS, IPI, import tax,
// PIS and COFINS from the tax columns the movement holds, the running sums of
// the note and its totals, the instalments' duplicate numbers and the
// Simples Nacional credit sentence. Plain functions over values: the issuing
// screen reads the database and calls them.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "nfe/regras/nfe_modelo.h"
#include "schema/calculo_icms.h"

namespace NfeCriacao {

// --- document kinds and parties ------------------------------------------------------

// "CP", "DV", "EI" and "CC" enter goods (`tpNF` 0); every other kind leaves.
bool DocumentoDeEntrada(const QString& numero);
// "CP", "CC" and "EI": each item of a recipient abroad carries an import
// declaration.
bool DocumentoComDeclaracao(const QString& numero);
// A country given and other than "BRASIL" (upper or lower case, "Brasil" too).
bool DestinatarioNoExterior(const QString& pais);
// Brazil's code (1058) for "BRASIL" whatever the country table holds; the
// table's code for another country (`doCadastro`, nullopt when it has none).
std::optional<int> CodigoPaisDoDestinatario(const QString& pais, std::optional<int> doCadastro);
// What the layout needs of the note's two parties and they lack, each named
// for the user, in one list before anything is signed or sent: the issuer's
// CNPJ, state registration, state and IBGE city code (7 digits of its
// state); the recipient's CNPJ or CPF, state and IBGE city code in Brazil,
// or its country's code abroad. Empty when nothing lacks.
// ({issuer in SP with city code 0} → {"Código IBGE da cidade do emitente (SAO PAULO)"})
QStringList FaltasDasPartes(const TNFe& nfe);
// "1" Simples Nacional, "2" with excess of revenue, any other regime normal.
TpcnCRT CrtDoCodigo(const QString& codigo);
// The CFOPs of fuel operations, whose items carry the ANP product code.
bool CfopDeCombustivel(int cfop);
// A line's CFOP: its own nature, else the document's, as digits (at most six)
// read as an integer; 0 when there are none.
int CfopDaLinha(const QString& naturezaLinha, const QString& naturezaDocumento);
// An NCM of 2 or 8 digits is accepted.
bool NcmValido(const QString& digitos);
// The duplicate number of an instalment: the four characters from the "F"
// of its first "-F" ("VN000123-F02" gives "F02"); without "-F" its first
// four characters.
QString NumeroDuplicata(const QString& documento);

// The freight typed for the note shared among `linhas` items in centavos:
// every item takes the even share cut to the centavo, the last the rest, so
// the items add up to the freight.
QList<double> RatearFrete(double frete, int linhas);

// The sentence of the Simples Nacional ICMS credit, added after the
// document's observation (alone when that is empty); an observation that
// already holds it is kept as it is.
QString ObservacaoCreditoSimples(const QString& observacao, double valorIcms, double aliquota);

// --- one line of the document -------------------------------------------------------

struct TLinhaNfe {
  QString Codigo, CodigoFornecedor, Descricao, Detalhada, Unidade, Tipo, Natureza, SitTrib, IpiCst;
  double Qtde = 0, PrecoVenda = 0, ValorFrete = 0, DespesaAduaneira = 0, ValorImportacao = 0, Total = 0;
  double Icms = 0, Ipi = 0, VlIpi = 0, Acrescimo = 0, VlDesconto = 0, ReducaoBase = 0;
  double ReducaoIcmsSubstituicao = 0, IcmsSubstituicao = 0, Mva = 0;
  qint64 Recno = 0;
  // PIS and COFINS as the line keeps them.
  QString PisCst, TipoCalculoPis, TipoCalculoPisSt, CofCst, TipoCalculoCofins, TipoCalculoCofinsSt;
  double PisVbc = 0, PisPpis = 0, PisVpis = 0, PisValiqProd = 0;
  double PisStVbc = 0, PisStPpis = 0, PisStValiqProd = 0, PisStVpis = 0;
  double CofVbc = 0, CofPcofins = 0, CofVcofins = 0, CofValiqProd = 0;
  double CofStVbc = 0, CofStPcofins = 0, CofStVcofins = 0, CofStValiqProd = 0;
};

// The values of the custom tax formulas evaluated on one line.
struct TFormulaLinha {
  double BaseIcms = 0, ValorIcms = 0, BaseIcmsSt = 0, ValorIcmsSt = 0;
};

// What the item rules read of the document, the company options and the screen.
struct TContextoNfe {
  QString Numero;             // the movement document number (its kind is the first two characters)
  TpcnCRT Crt = TpcnCRT::crtRegimeNormal;
  bool Exterior = false;      // recipient abroad
  bool NotaNormal = true;     // `RdNotaNormal`
  bool Complementar = false;  // `RdNotaComplementar`
  bool DescricaoResumida = false;  // `CkDescResumida`
  bool FormulaPersonalizada = false;
  bool IpiNaBase = false;     // IPI enters the ICMS base (option and a CPF, or the recipient's activity)
  bool BaseComFrete = false, BaseComAcrescimo = false, IcmsRetido = false, DestacarIcmsNormal = false;
  bool ImportacaoAlternativa = false;
  double AcrescimoTotal = 0;     // `EdtAcrescimoTotal`
  double ValorImportacao = 0;    // `EdtValorImportacao`
  double TotalLinhas = 0;        // the totals of the document's invoiced lines
  double SomaTotaisTodas = 0;    // the totals of all the document's lines (alternative import)
  double FreteCabecalho = 0;     // `venda.frete`
};

// The running sums of one note.
struct TSomasNfe {
  double Produtos = 0, Descontos = 0, BaseIcms = 0, ValorIcms = 0, ValorSt = 0, BaseSt = 0, BaseStVendas = 0;
  double ImpostoImportacao = 0, Aduaneira = 0, Pis = 0, Cofins = 0;
  double PrimeiraAliquota = 0;
  bool CreditoSimples = true;
};

// A line's products group: code, EAN, description, quantities, unit price
// with the import value and the surcharge, discount; the products and
// discount sums grow. The item number, CFOP, freight, NCM and declaration
// are the caller's.
void PreencherProduto(TDetCollectionItem& item, const TLinhaNfe& linha, const TContextoNfe& contexto,
                      TSomasNfe& somas);

// Why the line cannot become an item (empty: it can): no quantity, no tax
// code, or an import share that cannot be computed (line totals of 0, ICMS
// of 100). The text names the item; the user's name goes before it.
QString ProblemaDaLinha(const TLinhaNfe& linha, const TContextoNfe& contexto);

// The item's taxes. Returns the regime message when the tax code's path
// does not match the issuer's CRT (nothing is filled then), else empty.
// `formula` holds the custom formulas' values when they apply.
QString CalcularImpostos(TDetCollectionItem& item, const TLinhaNfe& linha, const TContextoNfe& contexto,
                         const TFormulaLinha* formula, TSomasNfe& somas);

// The totals of the note.
struct TTotaisEntrada {
  QString CodigoCrt;           // `EdtCRTCodigo` as typed
  TotaisIcms Documento;        // `CalcularIcms` of the document
  bool AtividadeListada = false;   // the recipient's activity is in `configgeral.atividadenfeipibaseicms`
  bool OpcaoIpiNaBase = false;     // "NfeBaseCalculocomIpi"
  bool OpcaoAtividadeIpi = false;  // "atividadenfeipibaseicms"
  bool DestinatarioCpf = false;
  double DescontoCabecalho = 0, TotalCabecalho = 0, Frete = 0;
  bool FreteDasLinhas = false;     // `EdtFreteValor` read-only: the lines carry the freight
  double Importacao = 0;           // `EdtImportacao`
  bool UltimaLinhaImportacao = false;
  // Typed for a complementary note.
  double CompBaseIcms = 0, CompValorIcms = 0, CompBaseSt = 0, CompValorSt = 0, CompIpi = 0, CompTotal = 0,
         CompFrete = 0;
};
void PreencherTotais(TICMSTot& tot, const TTotaisEntrada& entrada, const TContextoNfe& contexto,
                     const TSomasNfe& somas);

}  // namespace NfeCriacao
