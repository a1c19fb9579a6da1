// One row of a register written by its record number inside a business
// write: inserted when the number is 0 (the new number returned), else
// updated column by column. Throws ErroBanco like the write.
#pragma once

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

class EscritaRede;

//
// Given `lidos`, the columns' values as the window read the row (in the
// form of `campos`), an update writes only the columns whose value differs
// from the one read, so that another station's change of another column
// stays; and first, the row locked inside the write, it refuses with the
// shared text of the clash ("o registro foi alterado em outra estação
// enquanto você o editava: <campo> [<valor guardado>]") when another
// station changed one of them meanwhile (stored neither as read nor as
// written now), or when the row is gone. The clashing columns' values in
// `lidos` then become the stored ones, so that the next save with them
// writes what was typed.
qint64 GravarRegistro(EscritaRede& escrita, const QString& tabela,
                      const std::vector<std::pair<QString, QVariant>>& campos, qint64 recno,
                      std::vector<std::pair<QString, QVariant>>* lidos = nullptr);

// The same check alone, inside the write (the row then locked until it
// ends): for a route that logs the change before its save writes it.
void ConferirRegistro(EscritaRede& escrita, const QString& tabela,
                      const std::vector<std::pair<QString, QVariant>>& campos, qint64 recno,
                      std::vector<std::pair<QString, QVariant>>& lidos);
