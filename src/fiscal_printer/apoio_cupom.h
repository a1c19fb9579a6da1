// What the brand drivers' coupon roads share: the registered customer the
// coupon is opened and closed for, the printer code of a payment form and of
// a tax situation, the captured document the footer names and the
// product's advertising line.
#pragma once

#include <QString>
#include <optional>

// The customer's row, by the exact name (bound); `Achou` false for an empty
// name or one not registered.
struct TClienteCupom {
  QString Endereco, Numero, Bairro, Cidade, Uf, Cgc, Cpf;
  bool Achou = false;
};
TClienteCupom LerClienteCupom(const QString& nome);

// One value of a row of the local database by a bound key (`:chave`): empty
// when there is no row, none when the read failed.
std::optional<QString> LocalizarLocal(const QString& sql, const QString& chave);
// The printer's name of a payment form (`FormaPag.CodigoFormaPagamento` by
// its description); the description itself when it has none.
QString CodigoFormaPagamentoEcf(const QString& descricao);
// The printer's rate code of a tax situation (`tributo.codigofiscal`); none
// when the read failed.
std::optional<QString> CodigoFiscalDaSituacao(const QString& sitTrib);

// The captured pre-sale (12 characters) or DAV (13; in the workshop its
// first 3 characters, "-OS" and 10 from its third); empty when none.
QString DocumentoCapturadoCupom();
// The text the Daruma and Sweda libraries share for a return code (", ..."
// ending " !!!"); empty for a code they do not name alike.
QString TextoRetornoVendor(int codigo);

// The product's advertising line, 48 columns.
QString LinhaProdutoCupom();
