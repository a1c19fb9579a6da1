// The rules of the fuel movement documents (purchases into tanks, forecourt
// sales by nozzle meter) as plain functions over values: the invoice and
// coupon numbers as they are stored and printed, the forecourt amount, the
// customer's price, the average price of a purchase and the payer block of a
// forecourt boleto. Nothing here raises; a text that is not a number gives
// an empty answer where the caller must refuse it.
#pragma once

#include <QString>
#include <optional>

namespace RegrasMovimentoLume {

// --- numbers as stored and printed ------------------------------------------
// A typed invoice, coupon or odometer number as it is stored: its integer
// value in six digits; "12" -> "000012", "12A" -> "000000"; "" stays "".
QString SeisDigitos(const QString& texto);
// The filter's invoice bound: "" -> "000000", "12" -> "000012", a longer
// number whole; empty when the text is not a whole number (the filter tells
// the user).
std::optional<QString> SeisZerosFiltro(const QString& texto);
// The invoice number printed for a stored `NF`: its digits in eight places
// followed by what is not a digit; "000123" -> "00000123", "12A" ->
// "00000012A"; empty when `NF` holds no digits.
std::optional<QString> NumeroNotaImpressa(const QString& nf);

// --- amounts ----------------------------------------------------------------
// The forecourt document's amount, the one formula every field uses:
// litres × price − discount + other expenses, to the centavo.
double TotalPista(double litros, double preco, double desconto, double acrescimo);
// The litres an amount typed buys: (amount + discount − other expenses) ÷
// price; 0 without a price.
double LitrosDoTotal(double total, double preco, double desconto, double acrescimo);
// The customer's price per litre: the price row's `preco` when above 0, else
// the current price less the row's `desconto` percent; 6,00 with 10 -> 5,40.
double PrecoDoCliente(double precoAtual, double precoTabela, double descontoTabela);
// A purchase's average price: total ÷ litres, 0 without litres.
double PrecoMedio(double total, double litros);

// --- boleto -----------------------------------------------------------------
struct TPagadorPista {
  QString Nome, Fantasia, Cgc, Cpf;
  QString EnderecoCob, BairroCob, CepCob, CidadeCob, UfCob;
  QString Endereco, Bairro, Cep, Cidade, Uf;
};
// The payer line (name, short name and CNPJ, or name and CPF) followed by
// the address line (the billing address when there is one).
QString ComplementoBoletoPista(const TPagadorPista& p);

}  // namespace RegrasMovimentoLume
