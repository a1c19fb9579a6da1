// The sequence of a meeting's minutes, taken from the counter table in one
// statement: it never falls below the minutes' highest record number (the
// counter starts above the rows already there), and two terminals taking a
// number at the same moment get different ones.
#pragma once

#include <QtGlobal>

class TConexao;

// The next sequence; throws ErroBanco when the counter cannot be advanced.
qint64 ProximaSequenciaAta(TConexao& conexao);
