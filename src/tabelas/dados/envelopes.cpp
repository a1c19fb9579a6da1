/*
 * Fills the gaps of a number range in the envelope table: a locking read collects the numbers
 * present, and the rest are inserted one by one through the caller's write.
 */
#include "tabelas/dados/envelopes.h"

#include <QSet>

#include "platform/banco.h"
#include "shared/escrita_rede.h"

QList<qint64> GerarEnvelopes(EscritaRede& escrita, qint64 inicial, qint64 final) {
  TConsulta existentes(&escrita.Conexao());
  existentes.SetSQL(QStringLiteral("select distinct numero from envelope where numero between :i and :f for update"));
  existentes.ParamByName(QStringLiteral("i")) = inicial;
  existentes.ParamByName(QStringLiteral("f")) = final;
  existentes.Open();
  QSet<qint64> ja;
  for (existentes.First(); !existentes.Eof(); existentes.Next()) ja.insert(existentes.Fields(0).AsInteger());
  QList<qint64> repetidos;
  // With 5 to 8 asked for and 6 stored, it inserts 5, 7 and 8 and returns 6.
  for (qint64 n = inicial; n <= final; ++n) {
    if (ja.contains(n)) {
      repetidos << n;
      continue;
    }
    TConsulta insercao(&escrita.Conexao());
    insercao.SetSQL(QStringLiteral("insert into envelope (numero,usado) values (:n,'N')"));
    insercao.ParamByName(QStringLiteral("n")) = n;
    escrita.Executar(insercao);
  }
  return repetidos;
}
