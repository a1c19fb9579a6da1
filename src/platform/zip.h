// Zip packages in the standard zip format (over libzip).
#pragma once

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

// Adds the file to the archive under its own name (replacing an entry of the
// same name), creating the archive when it does not exist. The archive is
// written to a temporary file and renamed, so a failure leaves it as it was.
// False with the reason in `erro` on failure.
bool ZipAdicionar(const QString& arquivoZip, const QString& arquivo, QString* erro = nullptr);

// The deflate level of the entries ZipGravar writes (zlib's default).
inline constexpr int kNivelZipGravar = 6;

// Writes a new archive of the entries given (name and contents), in their
// order, in place of any file of that name: the archive is written whole to
// a temporary file and renamed, so a failure leaves no part of it. An
// archive of no entries is refused. False with the reason in `erro`.
bool ZipGravar(const QString& arquivoZip, const std::vector<std::pair<QString, QByteArray>>& entradas,
               QString* erro = nullptr);

// Unpacks every entry into the folder, overwriting existing files. Every
// entry is read and checked first; the files take their places only when
// the whole archive was read, so a damaged archive changes nothing. Entries
// that would land outside the folder make the archive refused.
bool ZipExtrair(const QString& arquivoZip, const QString& pastaDestino, QString* erro = nullptr);
