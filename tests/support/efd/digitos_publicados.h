// Check digits as the registries publish them, typed for the tests apart
// from the program's validators: CNPJ and CPF (Receita Federal), the state
// registration of each state (each state's own rule), and the NF-e access
// key (modulus 11).
#pragma once

#include <QString>

namespace DigitosPublicados {

// The body (the digits before the check digits) completed with its check
// digit(s) under the state's rule; empty for a body of a length the state
// does not use.
QString CompletarIe(const QString& uf, const QString& corpo);
// A registration is valid for the state: only digits, of a length the state
// uses, with the check digits of its rule ("ISENTO" is valid).
bool IeValida(const QString& uf, const QString& ie);
// The same for CNPJ (12-digit body) and CPF (9-digit body).
QString CompletarCnpj(const QString& corpo);
QString CompletarCpf(const QString& corpo);
bool CnpjValido(const QString& cnpj);
bool CpfValido(const QString& cpf);
// A 44-digit NF-e access key whose last digit checks; the 43 digits before
// it completed with that digit.
bool ChaveNfeValida(const QString& chave);
QString CompletarChaveNfe(const QString& corpo);
// The state abbreviation of an IBGE state code ("35" → "SP").
QString UfDoCodigo(const QString& codigo);

}  // namespace DigitosPublicados
