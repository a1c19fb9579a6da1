// Helpers the TEF form's files share.
#pragma once

#include <QString>

namespace TefInterno {
// Milliseconds of the exchange's clock (AjustesTef().RelogioMs).
qint64 AgoraMs();
// A pause with window messages running.
void PausarTef(int ms);
QString Apelido();
void Registrar(const QString& operacao, const QString& detalhe);
// The hub's notice; empty hides it.
void Aviso(const QString& texto);
// The local files of an exchange: the waiting marker and the copy of the
// dial-up answer.
inline const QString kMarcador = QStringLiteral("result.001");
inline const QString kCopiaDiscado = QStringLiteral("intpos.999");
}  // namespace TefInterno
