// The rules of item entry at the hall as plain functions over values: a key
// typed in the product entry, the lookups a typed code or a scale label
// goes through, the unit price at a table, the item's kitchen note and the
// stock warning. No database, no widgets, nothing raises.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace RegrasSalao {

// A key typed in `DEntrada` as it goes into the text: "." is "," after a
// leading "*"; a blank is dropped; a letter is upper-cased; the characters
// the upper-casing removes (' % ; " \ `) are dropped (nullopt). Enter,
// Backspace and control keys pass as they are.
std::optional<QChar> TeclaEntrada(QChar tecla, const QString& texto);

// One lookup of a product: the column (`codigo` or `codigofornecedor`) and
// the code, with the default company.
struct TBuscaProduto {
  const char* Coluna;
  QString Codigo;
};
// A scale label: `codigo` by its first 5 characters, then by its first 7,
// then `codigofornecedor` by 5 and by 7 ("2001200012349": "20012",
// "2001200", "20012", "2001200").
std::vector<TBuscaProduto> BuscasEtiqueta(const QString& etiqueta);
// A typed code: `codigo` as typed and with one to four zeros in front,
// then `codigofornecedor` as typed ("12": "12", "012", ..., "000012", and
// the supplier's "12").
std::vector<TBuscaProduto> BuscasCodigo(const QString& codigo);
// The message of a label no product answers: ", Código de balança do
// produto [2001200] e [20012] não Existe."
QString EtiquetaSemProduto(const QString& etiqueta);

// The unit price at a table, 3 decimals: with the table's promotional
// prices on, the promotional price when above 0, else the sale price.
double PrecoMesa(bool promocaoMesa, double precoVenda, double precoPromocao);
// The item's detail: the product's, and a kitchen note typed (trimmed) as
// " { note }" after it.
QString DetalhadaComNota(const QString& detalhada, const QString& nota);
// The stock warning of a product below its minimum: a minimum above 0, the
// warning not switched off, a "Produto" or "Matéria Prima", the minimum
// above the balance.
bool AvisaEstoqueMinimo(double minimo, double saldo, const QString& tipoProduto, bool alertaDesligado);

// --- pizza by slices ----------------------------------------------------------------
// The total of slices a pizza is cut in: what was typed, at least 1.
int FatiasDaPizza(const QString& texto);
// Each flavour's share of the pizza, 2 decimals; when the shares add up to
// less than 1 the last gets what is missing (never taken off): 8 slices of
// 4, 2, 2 give 0,5, 0,25, 0,25; 3 of 1 each give 0,33, 0,33, 0,34; 6 of 1
// each give 0,17 six times.
std::vector<double> FracoesPizza(const std::vector<int>& fatias, int total);

// --- fast-food picture lists -----------------------------------------------------------
// The unit price of a kit row by the first character of its price kind:
// "1" sale, "2" promotional, "3" resale, "4" promotional resale; any other
// the row's own value when above 0, else the sale price.
double PrecoDoKit(const QString& tipoPreco, double valor, double venda, double promocao, double revenda,
                  double promocaoRevenda);
// The products without a picture, as the list tells them: "(description)"
// collected while the text is under 200 characters.
QString ProdutosSemImagem(const QStringList& descricoes);

}  // namespace RegrasSalao
