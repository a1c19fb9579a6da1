/*
 * Advances a database counter and returns the value this connection stored.
 */
#include "payment/dados/tef_contador.h"

qint64 TContadorTef::Proximo() {
  // Tef 41 becomes 42, null becomes 1; `last_insert_id(expr)` keeps it per connection, so the
  // select must use the same one.
  if (m_conexao.Executar(QStringLiteral("update contador set Tef=last_insert_id(coalesce(Tef,0)+1) limit 1")) == 0)
    m_conexao.Executar(QStringLiteral("insert into contador (Tef) values (last_insert_id(1))"));
  TConsulta c(&m_conexao);
  c.SetSQL(QStringLiteral("select last_insert_id()"));
  c.Open();
  if (c.Eof()) throw ErroBanco(QStringLiteral("contador: Tef sem valor"));
  return c.Fields(0).AsInteger();
}
