// The longest values a printed form's fields hold, shared by the tables of
// cases that print a form and read it back (support/conferencia_impressa.h):
// a 60-character name with accents, an amount in the millions, a
// 30-character document number, and a work-table row whose every column
// holds the longest value its declared type takes.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include "platform/banco.h"

namespace ValoresLongos {

// 60 characters, accents in it.
inline const QString kNome = QStringLiteral("JOSÉ ANTÔNIO DE ASSUNÇÃO ÁVILA MAGALHÃES E CONCEIÇÃO LTDA ME");
inline const QString kValor = QStringLiteral("9.999.999,99");
inline const QString kDocumento = QStringLiteral("VN-0000000012345/2026-ABCD-F01");  // 30
inline const QString kData = QStringLiteral("31/12/2026");

// A free text of exactly `n` characters (the name repeated).
inline QString Texto(int n) {
  QString t;
  while (t.size() < n) t += kNome + QLatin1Char(' ');
  t = t.left(n);
  if (t.endsWith(QLatin1Char(' '))) t[t.size() - 1] = QLatin1Char('X');
  return t;
}

// Inserts `vezes` rows into `tabela` on `c`, each column holding the longest
// value of its declared type (a varchar its length of text, a number
// 9999999.99, a date 2026-12-31), the values of `fixos` (by lower-case
// column name, SQL literals) over them; the record number is left to the
// table. The values that must print whole are the caller's.
inline void InserirLinhasLongas(TConexao& c, const QString& tabela, const QMap<QString, QString>& fixos = {},
                                int vezes = 1) {
  TConsulta q(&c);
  q.SetSQL(QStringLiteral("select lower(column_name), data_type, coalesce(character_maximum_length,0), extra "
                          "from information_schema.columns where table_schema=database() and table_name=:t "
                          "order by ordinal_position"));
  q.ParamByName(QStringLiteral("t")) = tabela;
  q.Open();
  QStringList nomes, valores;
  for (; !q.Eof(); q.Next()) {
    const QString nome = q.Fields(0).AsString(), tipo = q.Fields(1).AsString().toLower();
    const int tamanho = q.Fields(2).AsString().toInt();
    if ((nome == QLatin1String("recno") || q.Fields(3).AsString().contains(QStringLiteral("auto_increment"))) &&
        !fixos.contains(nome))
      continue;
    QString v;
    if (fixos.contains(nome))
      v = fixos.value(nome);
    else if (tipo.contains(QStringLiteral("char")))
      v = QLatin1Char('\'') + Texto(int(tamanho)).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    else if (tipo.contains(QStringLiteral("text")) || tipo.contains(QStringLiteral("blob")))
      v = QLatin1Char('\'') + Texto(200) + QLatin1Char('\'');
    else if (tipo == QLatin1String("date") || tipo.startsWith(QStringLiteral("datetime")) ||
             tipo.startsWith(QStringLiteral("timestamp")))
      v = QStringLiteral("'2026-12-31'");
    else if (tipo == QLatin1String("time"))
      v = QStringLiteral("'23:59:59'");
    else if (tipo.contains(QStringLiteral("int")))
      v = QStringLiteral("99");
    else
      v = QStringLiteral("9999999.99");
    nomes << QLatin1Char('`') + nome + QLatin1Char('`');
    valores << v;
  }
  for (int i = 0; i < vezes; ++i) {
    TConsulta e(&c);
    e.SetSQL(QStringLiteral("insert into `%1` (%2) values (%3)").arg(tabela, nomes.join(QLatin1Char(',')),
                                                                   valores.join(QLatin1Char(','))));
    e.ExecSQL();
  }
}

}  // namespace ValoresLongos
