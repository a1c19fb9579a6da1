// The kinds of stock movement documents and the rules over a header's
// values: which table, number prefix, stock effect and ledger side a kind
// has, the code families the rules test, the totals of a header, the price
// of a typed line total and the average cost of a purchase. No database, no
// widgets: the movement data module reads the values and calls these.
#pragma once

#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

enum class EfeitoEstoque { Entrada, Saida, Nenhum, Grade };
enum class LadoFinanceiro { Receber, Pagar, Todos };

struct TipoMovimento {
  QString Codigo;        // `venda.tipo` / `os.tipo`
  QStringList Legendas;  // captions of the kind list; every rule treats them alike
  QString Tabela;        // header table: "venda" or "os"
  QString Prefixo;       // kind given to the document counter
  EfeitoEstoque Efeito;
  LadoFinanceiro Lado;
  QString DireitoExcluir;
};

// Every kind a new header can take ("C" and "V" are list views only).
const QList<TipoMovimento>& TiposMovimento();
// Null for a caption or code that names no kind (list views included).
const TipoMovimento* TipoPorLegenda(const QString& legenda);
const TipoMovimento* TipoPorCodigo(const QString& codigo);

// Code families: a stored code belongs when it occurs in the string.
namespace FamiliaTipo {
inline const QString DebitosReceber = QStringLiteral("16568ADU0");
inline const QString DebitosPagar = QStringLiteral("24F");
inline const QString NaturezaComNota = QStringLiteral("12306");
inline const QString SemChecagemDanfe = QStringLiteral("2479BCF");
inline const QString ChecaCredito = QStringLiteral("061D");
inline const QString SemItemComNota = QStringLiteral("01568A");
inline const QString DescontoMaximo = QStringLiteral("06135BD");
}  // namespace FamiliaTipo
// An empty or longer-than-one code belongs to no family.
bool NaFamilia(const QString& codigo, const QString& familia);

// The header table of a caption: "os" for service orders, "Adesão" and
// quotes, "venda" for the rest.
QString TabelaDoCabecalho(const QString& legenda);
// The counter kind of a caption ("DAV" for a quote in the PAF edition);
// empty for a caption without a kind.
QString PrefixoDoNumero(const QString& legenda, bool edicaoPaf);
// The ledger condition of the instalment grid by kind code, ready to be
// followed by the rest of the where clause.
QString CondicaoTipoDebitos(const QString& codigo);

// Captions whose party is a supplier, or a customer, that must be filled.
bool ExigeFornecedor(const QString& legenda);
bool ExigeCliente(const QString& legenda);

// The invoice number as stored in `danfe.notafiscal`: its digits read as an
// integer, zero-filled to 8 ("12-A" → "00000012"); empty without digits.
QString NotaParaDanfe(const QString& notaFiscal);
// The integer value of the digits of a text (0 without digits).
qint64 DigitosComoInteiro(const QString& texto);

// Defaults of a new header of a caption, from the company's configuration.
struct ConfigNovoCabecalho {
  QString VendaClientePadrao, VendaMemo, ServicoMemo, OrcamentoMemo, PrePedidoMemo, PedidoMemo;
};
struct PadraoCabecalho {
  QString Codigo;      // empty for a caption that is not a kind
  QString Cliente;     // only sales, consignments and rentals
  QString Observacao;
};
PadraoCabecalho PadraoDoCabecalho(const QString& legenda, const ConfigNovoCabecalho& config);

// --- totals ---------------------------------------------------------------
// Item sums of a document (removed lines out).
struct SomasItens {
  double I = 0;         // sum of total
  double Frete = 0;     // sum of valorfrete
  double P = 0;         // sum of vlipi
  double DI = 0;        // sum of VlDesconto
  double StItens = 0;   // ST of the lines: icmssubstituicao × (total + valorfrete + mva × total) / 100
  double StSem060 = 0;  // the same over lines whose sittrib is not "060"
  // One more line's share, added after the others as the server's sum adds it.
  SomasItens& operator+=(const SomasItens& o) {
    I += o.I;
    Frete += o.Frete;
    P += o.P;
    DI += o.DI;
    StItens += o.StItens;
    StSem060 += o.StSem060;
    return *this;
  }
};
struct ValoresCabecalho {
  double Importacao = 0, Acrescimo = 0, Desconto = 0, Frete = 0;
};
// The stored total of a header, freight counted only for consignments and
// returns to the supplier.
double TotalMovimento(const QString& legenda, double somaItens, const ValoresCabecalho& v);
// The total after typing the increase.
double TotalAcrescimo(const QString& legenda, const SomasItens& s, const ValoresCabecalho& v, double stCalculado,
                      bool usarStCalculado);
// Whether the header's maximum discount applies to a typed discount.
bool DescontoMaximoSeAplica(const QString& codigo, double digitado, double maximo);
// Whether a line's save computes the document's taxes: only where the
// result counts, as the custom formulas may refuse the document, the company
// may take the ST computed in place of the lines' own, and a return to the
// supplier adds it whole.
bool ImpostosContamNaLinha(const QString& legenda, bool formulaPersonalizada, bool icmsRetido);
// The discount as a percent of the items before discounts.
double PercentualDesconto(double digitado, const SomasItens& s);
// The total after typing the discount: `stCalculado` when a maximum applied
// and was kept, or for returns to the supplier; else the items' ST.
double TotalDesconto(const QString& legenda, const SomasItens& s, const ValoresCabecalho& v, double stCalculado,
                     double stLinhas, bool usarStCalculado);
// The total after typing the freight.
double TotalFrete(const SomasItens& s, const ValoresCabecalho& v, double stCalculado, double icmsCalculado);

// The commission amount of a percent of the total less the items' IPI.
double ComissaoValor(double total, double ipi, double percentual);

// The unit price of a typed line total: total / quantity, or with a discount
// percent (and the margin column shown) total × 100 / quantity / (100 − d),
// rounded to 4 decimals. Quantity must be above zero (the caller refuses).
double PrecoDoTotal(double total, double quantidade, double descontoPercentual, bool comMargem);

// --- cost of a purchase ---------------------------------------------------
struct CustoProduto {
  double PrecoCusto = 0, CustoMedio = 0, Saldo = 0;  // saldo already holds the purchase
};
// The weighted average: (cost × balance before + new × quantity) / balance
// after; computed once, from the balance before the purchase.
double CustoMedioPonderado(const CustoProduto& p, double novoCusto, double quantidade);
// The average without the weighted method.
struct ContextoCustoSimples {
  bool LinhaDeHojeRateando = false;     // the current line is dated today during apportionment
  bool LinhaIgualUltimaCompra = false;  // the line repeats the product's last purchase price and date
};
double CustoMedioSimples(const CustoProduto& p, double novoCusto, const ContextoCustoSimples& c);
// The average a purchase line leaves when it is saved, from the balance
// before the line (`p.Saldo`) and the quantity it adds: weighted once,
// (cost × balance + new × quantity) / (balance + quantity), with the weighted
// method and a balance above 0; else the rules without it. Nullopt when the
// average stays (the cost did not change, or nothing is added).
std::optional<double> CustoMedioDaLinha(const CustoProduto& p, double novoCusto, double quantidade, bool ponderado,
                                        const ContextoCustoSimples& c);
