// A plain zip reader for the tests (libzip directly, nothing of the
// program's zip routines): the entry names and one entry's bytes.
#pragma once

#include <zip.h>

#include <QByteArray>
#include <QMap>
#include <QString>

// Every entry of the archive by name; empty when the archive is unreadable.
inline QMap<QString, QByteArray> LerZip(const QString& arquivo) {
  QMap<QString, QByteArray> entradas;
  int codigo = 0;
  zip_t* z = zip_open(arquivo.toLocal8Bit().constData(), ZIP_RDONLY, &codigo);
  if (!z) return entradas;
  const zip_int64_t n = zip_get_num_entries(z, 0);
  for (zip_int64_t i = 0; i < n; ++i) {
    zip_stat_t st;
    if (zip_stat_index(z, i, 0, &st) != 0) continue;
    QByteArray dados(static_cast<qsizetype>(st.size), '\0');
    zip_file_t* f = zip_fopen_index(z, i, 0);
    if (!f) continue;
    zip_fread(f, dados.data(), st.size);
    zip_fclose(f);
    entradas.insert(QString::fromUtf8(st.name), dados);
  }
  zip_close(z);
  return entradas;
}
