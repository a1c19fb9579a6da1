// What a filled service order makes of its lines: the whole-order discount
// shared over the product lines, the ICMS totals the invoice layouts print,
// the fiscal coupon's header line, the invoice number and the rows an
// invoice of the order is prepared from. Plain functions over values; the
// screen and its data module read the rows, call these and write or show
// the answers. Nothing here raises: what cannot be worked out is a value.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace RegrasTotaisOs {

// --- apportioning the whole-order discount ---------------------------------------
struct LinhaRateio {
  double Preco = 0, Qtde = 0, Acrescimo = 0;  // surcharge in percent of the price
  bool Produto = false;                       // a product proper ("Produto")
  double VlDesconto = 0;                      // the unit discount the line already has
};
struct ParteRateio {
  bool Recebe = false;                   // the line took a share
  double VlDesconto = 0, Desconto = 0;   // per unit and percent of the price, unrounded
  double Total = 0;                      // R2((P − VlDesconto + a/100 × P) × Q)
  double Valor = 0;                      // the share of the line, D / S × P × Q, unrounded
};
// Shares `desconto` (D) over the product lines priced above zero by their
// weight Q × P (S the sum of the weights): each line's unit discount grows
// by D / S × P, added to the discount it already has; the unit discount and
// the percentage stay unrounded and no line takes a rounding remainder (the
// rounded totals need not add up to the undiscounted total less D). Lines
// without a share are returned with `Recebe` false. Nothing when no line can
// take a share (no products or all priced 0). 10,00 over 1 × 30,00 and
// 1 × 70,00 with 3,00 and 7,00 already: 6,00 and 14,00, totals 24,00 and
// 56,00.
std::optional<std::vector<ParteRateio>> RatearDesconto(const std::vector<LinhaRateio>& linhas, double desconto);

// --- ICMS totals --------------------------------------------------------------------
struct LinhaIcms {
  double Total = 0, Icms = 0, Reducao = 0, IcmsSubstituicao = 0, LucroPresumido = 0, VlIpi = 0;
};
struct TotaisIcmsOs {
  double TotalIpi = 0, BaseIcms = 0, ValorIcms = 0, BaseIcmsSubstituicao = 0, ValorIcmsSubstituicao = 0;
};
// Per line: substitution base T + margin% × T and value T × rate%; ICMS base
// T less the reduction% and value base × rate%; IPI summed. The order's
// discount lowers the ICMS base (not below 0); a base of 0 has no value.
// 100 at 18 % with reduction 20: base 80, value 14,40.
TotaisIcmsOs CalculaIcms(const std::vector<LinhaIcms>& linhas, double descontoTotal);

// --- fiscal coupon ------------------------------------------------------------------
// The coupon's header line of a service order: "DAV-OS" and the digits of
// its DAV number padded with blanks to 10. "DAV0000000012" gives
// "DAV-OS0000000012".
QString CabecalhoCupomDavOs(const QString& numeroPaf);

// --- invoice ------------------------------------------------------------------------
// The invoice number from the order's invoice field: its number with at
// least 8 digits and its letters after ("123A" gives "00000123A"); with the
// field empty the counter plus one with at least 6 digits (41 gives
// "000042"). Nothing when the field holds no number.
std::optional<QString> NumeroNotaFiscal(const QString& nf, qint64 contador);

// The three invoice kinds an order is printed on.
enum class TipoNotaOs { Servicos, ServicosEProdutos, ProdutosEServicos };
// "Nota Fiscal de Serviços", "Nota Fiscal de Serviços e Produtos", "Nota
// Fiscal de Produtos e Serviços"; nothing for another text.
std::optional<TipoNotaOs> TipoNotaDoTexto(const QString& texto);
// The counter column of the kind: "NumNotaFiscalServico" or "NumNotaFiscal".
QString ColunaContadorNota(TipoNotaOs tipo);

// Where a line of the order goes on the invoice of a kind.
enum class DestinoLinhaNota { Nenhum, Detalhe, Servico };
// `tipoProduto`: the product's kind, nothing when the code is not in the
// company's stock; `converte` the line's "M" mark of a raw material.
//  - service invoice: every line but those marked "M" into `detalhe`;
//  - services and products: services into `detalhe`, every other known kind
//    but raw material into `servico`;
//  - products and services: "Produto" into `detalhe`, "Serviço" into `servico`.
DestinoLinhaNota DestinoDaLinha(TipoNotaOs tipo, const std::optional<QString>& tipoProduto, const QString& converte);
// Whether a line's discount joins the special discount: the lines sent to
// the table that holds the products.
bool DescontoEspecialDaLinha(TipoNotaOs tipo, DestinoLinhaNota destino);
// "Desconto Especial...:  R$ 5,00": the currency, a blank and the amount
// with thousands separators and the company's decimals.
QString LinhaDescontoEspecial(const QString& moeda, double desconto, int decimais);
// The origin text the product invoice form is given for the kind.
QString OrigemNotaVenda(TipoNotaOs tipo);

}  // namespace RegrasTotaisOs
