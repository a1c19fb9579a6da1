// ICMS situation codes: an origin digit followed by a two-digit CST (three
// characters, "060") or by a three-digit CSOSN of the simplified regime
// (four characters, "0500"). A text longer than three characters is read as
// a CSOSN, any other as a CST; letter case is ignored. An unknown CST reads
// as "00", an unknown CSOSN as the empty one.
#pragma once

#include <QString>

// The code's own ICMS counts in the document's ICMS totals.
bool CstSomaIcms(const QString& situacao);
// The code carries ICMS ST charged in this operation.
bool CstTemSubstituicao(const QString& situacao);
// ST was already charged before.
bool CstIcmsRetido(const QString& situacao);
