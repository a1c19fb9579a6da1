// The pharmacy programme's station library (gbasmsb_library.dll) answers
// `PegaSolicitacao` with the identification of the sales station that goes
// with each request. The library is Windows-only and its text is its own;
// this stand-in gives a deterministic text of the same use: "VARNEL-" and
// the SHA-256 of the five arguments (CNPJ, CPF, CRM, CRM state, date
// "dd/mm/yyyy") joined by "|", in upper-case hexadecimal.
#pragma once

#include <QString>

QString PegaSolicitacao(const QString& cnpj, const QString& cpf, const QString& crm, const QString& ufCrm,
                        const QString& data);
