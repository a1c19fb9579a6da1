// Text files of the outside world written in the Windows code page of the
// shops (Windows-1252): the PAF-ECF files and the tablets' exchange files.
// Nothing here raises: a character the code page lacks becomes "?".
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// One character's byte: "é" gives 0xE9, "€" 0x80, "ā" "?".
char ByteCp1252(QChar c);
// The bytes of a text; "ação" gives 61 E7 E3 6F.
QByteArray ParaCp1252(const QString& texto);
// The text of Windows-1252 bytes (a byte the code page leaves unused is kept
// as its Latin-1 character).
QString DeCp1252(const QByteArray& bytes);
// The bytes of a file of `linhas`, every line ended by CR LF.
QByteArray ArquivoCp1252(const QStringList& linhas);
// The lines of such a file (CR LF or LF); a last line without its end is kept.
QStringList LinhasCp1252(const QByteArray& bytes);
