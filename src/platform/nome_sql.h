// Names a statement takes from the callers' code rather than as values.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Whether a name is a plain SQL name (a letter or "_", then letters,
// digits and "_"), fit to stand unquoted in a statement as a table's or a
// column's name.
bool NomeSqlSimples(QStringView nome);

// A name in lower case. An ASCII name, as every table's, column's and type's
// name is, is lowered without the general case tables (a structure run
// lowers tens of thousands of them); any other as QString::toLower does.
QString NomeEmMinusculas(const QString& nome);
// The same of a name read as Latin-1 bytes (the catalogue's answers): an
// ASCII name is lowered as it is converted, without a copy first.
QString NomeEmMinusculas(QByteArrayView latin1);

// Whether two names are the same name whatever their case, as a column is
// looked up by name. Names of different lengths, or whose first letters
// differ in ASCII, are told apart without the general comparison, and a
// name written as the other is found equal by a plain one (a screen looks up
// hundreds of columns an item, among some sixty others).
template <typename Texto>
bool MesmoNomeSql(const QString& nome, const Texto& outro) {
  if (nome.size() != outro.size()) return false;
  if (nome.isEmpty()) return true;
  const char16_t a = nome.front().unicode(), b = QChar(outro.front()).unicode();
  if (a < 0x80 && b < 0x80 && (a | 0x20) != (b | 0x20)) return false;
  return nome == outro || nome.compare(outro, Qt::CaseInsensitive) == 0;
}
