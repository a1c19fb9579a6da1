// Envelope numbers: every number of a range that the envelope table lacks
// is created unused ("N"), in one write (throws ErroBanco).
#pragma once

#include <QList>

class EscritaRede;

// The numbers of the range that were there already, in order.
QList<qint64> GerarEnvelopes(EscritaRede& escrita, qint64 inicial, qint64 final);
