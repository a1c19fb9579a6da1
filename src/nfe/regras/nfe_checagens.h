// Checks of the numbers a document carries before it goes out: CNPJ and CPF,
// the state registration (IE) of each state, municipality and country codes,
// the SUFRAMA registration, the municipal service-list item, the model of a
// referenced paper note and year-month fields.
//
// A failed check stops nothing by itself: writers turn it into an alert line
// and services refuse an operation. A fixed-length CNPJ or CPF holding a
// non-digit, and a non-numeric IE of AP, raise ErroConversao.
#pragma once

#include <QString>

// Exactly 14 characters whose last two are the check digits (no digits are
// extracted: a formatted number is false). Fourteen zeros pass.
bool ValidarCNPJ(const QString& cnpj);
// Exactly 11 characters; eleven zeros pass.
bool ValidarCPF(const QString& cpf);
// The registration of that state ("ISENTO" and "EM ANDAMENTO" pass, and an
// empty or zero one of a foreign party, "EX"). `ignorarPrefixo` skips the
// test of the allowed leading digits; every caller sets it.
bool ValidarIE(const QString& ie, const QString& uf, bool ignorarPrefixo = true);
// The state registration a register keeps for a company, customer or
// supplier of `uf`: blank, "ISENTO" (any case) or "EM ANDAMENTO", or the
// state's number with its check digits right, typed with or without its
// mask (the text is kept as typed). Empty when accepted; otherwise the
// refusal, after the user's nickname, naming the field "Inscrição Estadual".
QString RecusaInscricaoEstadual(const QString& ie, const QString& uf);
bool ValidarCodigoMunicipio(int codigo);
bool ValidarCodigoPais(int codigo);
bool ValidarSUFRAMA(const QString& suframa);
bool ValidarItemListaServico(int codigo);
// Model 01 of a referenced paper note.
bool ValidarModeloReferenciado(int modelo);
// "yymm": four digits, the last two a month.
bool ValidarAnoMes(const QString& anoMes);
