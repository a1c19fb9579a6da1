// One row of a register written by its record number inside a business
// write: inserted when the number is 0 (the new number returned), else
// updated column by column. Throws ErroBanco like the write.
#pragma once

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

class EscritaRede;

qint64 GravarRegistro(EscritaRede& escrita, const QString& tabela,
                      const std::vector<std::pair<QString, QVariant>>& campos, qint64 recno);
