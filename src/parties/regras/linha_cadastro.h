// One row of a people register as text values, columns by their lower-case
// name, and a refusal of a save check: the text (beginning with the user's
// nickname), the tab to show and the field to focus.
#pragma once

#include "shared/regras/choque_estacoes.h"

#include <QMap>
#include <QString>
#include <QStringList>

struct TLinhaCadastro {
  qint64 Recno = 0;  // 0 = not stored yet
  QMap<QString, QString> Campos;
  QString Valor(const QString& coluna) const { return Campos.value(coluna.toLower()); }
  void Definir(const QString& coluna, const QString& valor) { Campos[coluna.toLower()] = valor; }
  bool Vazio(const QString& coluna) const { return Valor(coluna).trimmed().isEmpty(); }
};

struct TRecusaCadastro {
  QString Texto;
  QString Pagina;
  QString Campo;
  QString Tipo = QStringLiteral("OK");
};

inline TRecusaCadastro RecusaCadastro(const QString& texto, const QString& pagina, const QString& campo,
                                      const QString& tipo = QStringLiteral("OK")) {
  return TRecusaCadastro{texto, pagina, campo, tipo};
}

// The change log of an edited row: one line "Campo [column] (old) ==>  (new)"
// per column of `colunas` whose text changed, then "Alteração <Table>
// (Registro=<recno>)"; empty when nothing changed.
QStringList LinhasAlteracao(const QStringList& colunas, const QMap<QString, QString>& antes,
                            const QMap<QString, QString>& depois, const QString& tabela, qint64 recno);

// The columns of `colunas` a save of an edited row writes: those whose text
// `depois` changes from `antes` (the row as the window read it). A column
// the window did not change is never written, so another station's change
// to it stays.
QStringList ColunasMudadas(const QStringList& colunas, const QMap<QString, QString>& antes,
                           const QMap<QString, QString>& depois);
// The clash of another station's change: see shared/regras/choque_estacoes.h.


// A comma-separated list of column names.
inline QStringList ListaDeColunas(const char* texto) { return QString::fromLatin1(texto).split(QLatin1Char(',')); }
