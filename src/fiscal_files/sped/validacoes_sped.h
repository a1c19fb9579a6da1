// Checks of the values the SPED register writers put in the file: states,
// postal codes by state, state registrations (IE) by state, CNPJ and CPF,
// municipality codes, the consumption class of register C500 and the item
// genre of register 0200. Each answers true or false and reports nothing;
// none keeps state.
#pragma once

#include <QString>

namespace VnlSpedUtil {

// A two-letter state abbreviation (any case) or FN; an empty text passes.
bool ValidaUF(const QString& uf);
// The postal code (five digits, hyphen and three, or eight digits) lies in
// the range of the state.
bool ValidaCEP(const QString& cep, const QString& uf);
// A registration of the kind: a state abbreviation (its IE), "CNPJ" or
// "CPF". "ISENTO", a blank value and a value starting with "PR" pass;
// punctuation is ignored.
bool ValidaDocumento(const QString& valor, const QString& tipo);
bool ValidaCNPJ(const QString& valor);
bool ValidaCPF(const QString& valor);
// One of the IBGE municipality codes, or 9999999 (abroad).
bool ValidaCodigoMunicipio(int codigo);
// The class of consumption of a document of model "06", "28" or "29".
bool ValidaClasseConsumo(const QString& modelo, const QString& classe);
// Exactly one of "00" to "99".
bool ValidaCodigoGenero(const QString& genero);
// The text preceded by zeros up to `largura`; never cut.
QString ZerosEsquerda(const QString& texto, int largura);

// The municipality codes in table order (5,565 IBGE codes, then 9999999).
const QStringList& CodigosMunicipio();

}  // namespace VnlSpedUtil
