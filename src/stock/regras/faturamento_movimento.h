// The money rules around a movement document, as plain functions: which
// kinds are paid as receivables, which take the low-profit check and which
// offer the payment when the total discount is left; the sale prices a
// product gets from the company's formulas; the payer block of a boleto;
// the number a kept movement takes when its invoice is cancelled and the
// document code its ledger rows then carry; and the document discount
// spread over the lines.
#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "stock/regras/formula_preco.h"

namespace RegrasFaturamento {

// --- payment hand-off -------------------------------------------------------
// The kind is distributed as receivables (its party is a customer); every
// other kind as payables.
bool PagamentoAReceber(const QString& legenda);
// The kind is a sale for the low-profit release.
bool VendaParaLucro(const QString& legenda);
// Leaving the total discount offers the payment for the kind.
bool OfereceFormaPagamento(const QString& legenda);
// The document query the payment dialog reads: the service-order table for
// "Ordem de Serviço", "Adesão" and "Orçamento", else `venda`.
QString TabelaPagamento(const QString& legenda);
// The caption of the dialog's distribution button.
QString LegendaDistribuir(bool receber);
// A first ledger row that leaves the document payable (a freight payable).
bool PagamentoLivre(const QString& documentoPrimeiraLinha);

// --- price formulas ------------------------------------------------------------
struct TFormulas {
  QString Venda, Promocao, PromocaoRevenda;
  bool Vazias() const { return Venda.isEmpty() && Promocao.isEmpty() && PromocaoRevenda.isEmpty(); }
};
// What a product's row gets: each price only when above 0; `GuardarAntigo`
// copies the current sale price into `precovendaantigo` first.
struct TPrecosFormula {
  std::optional<double> Venda, Revenda, Promocao, PromocaoRevenda;
  bool GuardarAntigo = false;
};
// The commission ("S") is always written with two decimals, the other
// letters with `decimais`.
TPrecosFormula PrecosPorFormula(const TFormulas& f, const RegrasFormulaPreco::TValoresPreco& v, double precoAntigo,
                                int decimais);

// --- boleto payer ---------------------------------------------------------------
struct TSacado {
  QString Nome, Fantasia, Cgc, Cpf, Logradouro, Endereco, Numero, Bairro, Cidade, Uf, Cep;
  QString EnderecoCob, BairroCob, CidadeCob, UfCob, CepCob;
};
// The payer block: the name line with the tax number, then the address
// (the billing address when there is one), lines ended by CR LF.
QString ComplementoBoleto(const TSacado& s);

// --- cancelling --------------------------------------------------------------------
// The prefix and counter table of the new number of a kept movement; empty
// prefix for kinds that cannot keep it.
struct TNumeroMantido {
  QString Prefixo, Tabela;
};
TNumeroMantido NumeroMantido(const QString& legenda);
// A ledger row's document code under the document's new number: the new
// number followed by the four characters from "-F" (the first four when
// there is no "-F").
QString DocumentoRenumerado(const QString& antigo, const QString& novoNumero);

// --- apportioning the total discount ---------------------------------------------
struct TLinhaRateio {
  qint64 Recno = 0;
  double Qtde = 0, PrecoVenda = 0, VlDesconto = 0, Desconto = 0, Acrescimo = 0, Total = 0;
};
// The lines' new unit discount, percentage and total for the discount `d`
// over the base `b`, the running sum kept within the total `f`: the line
// that would pass it takes exactly the rest and ends the walk. Only the
// lines changed come back. `b` must be above 0.
QList<TLinhaRateio> RatearDesconto(const QList<TLinhaRateio>& linhas, double d, double b, double f);

}  // namespace RegrasFaturamento
