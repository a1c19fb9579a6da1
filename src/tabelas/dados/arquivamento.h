// A move between live and history tables run as one write: each step's
// rows are locked, copied by the target's columns (the record number given
// anew; a column the source lacks gets an empty text) and removed from
// where they were. Any failure undoes the whole move (throws ErroBanco).
#pragma once

#include <QStringList>
#include <vector>

class EscritaRede;
struct TPlanoArquivo;

// The select list that fills `destino`'s columns, in its order, from
// `origem`'s: "null" for recno, the column where the source has it (names
// compared whole, any case), '' where it has not.
QString ColunasDeCopia(const QStringList& destino, const QStringList& origem);

// The rows each step moved.
std::vector<quint64> ExecutarArquivamento(EscritaRede& escrita, const TPlanoArquivo& plano);
