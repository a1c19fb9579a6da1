// The one-row integrity test the PAF file writers run on each row they
// export: whether the row's stored digest (`md5`) still matches the digest
// the server computes from its columns now.
#pragma once

#include <QString>

// Leaves in `marcador` "?" when the row `recno` of the fiscal table was
// altered outside the program (its digest differs, or it has none), or when
// the table has no digest; empty when it is intact, missing, or when the
// terminal's `otm` setting switches the integrity features off. A row of a
// table read through a join (items, service orders) that finds no partner is
// reported intact. `campo` names the file field being filled; not used.
void VerificaIntegridadeRegistro(const QString& tabela, const QString& campo, qint64 recno, QString& marcador);
