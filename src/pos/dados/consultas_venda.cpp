/*
 * Wraps TConsulta so that the SQL text is set first, the named values are bound next and the
 * statement is opened or run last, with values kept out of the text. Texto and Numero read the row
 * the query stands on, and ComponentesDoKit uses Abrir to load a kit.
 */
#include "pos/dados/consultas_venda.h"

#include "pos/regras/kit_caixa.h"

namespace ConsultaVenda {

TConsulta Abrir(TConexao& c, const QString& sql, const Valores& valores) {
  TConsulta q(&c);
  q.SetSQL(sql);
  for (const auto& [nome, valor] : valores) q.ParamByName(nome) = valor;
  q.Open();
  return q;
}

quint64 Executar(TConexao& c, const QString& sql, const Valores& valores) {
  TConsulta q(&c);
  q.SetSQL(sql);
  for (const auto& [nome, valor] : valores) q.ParamByName(nome) = valor;
  return q.ExecSQL();
}

QString Texto(const TConsulta& q, const char* nome) {
  const std::optional<TCampo> c = q.FindField(QString::fromLatin1(nome));
  return c ? c->AsString() : QString();
}

double Numero(const TConsulta& q, const char* nome) {
  const std::optional<TCampo> c = q.FindField(QString::fromLatin1(nome));
  return c ? c->AsFloat() : 0.0;
}

}  // namespace ConsultaVenda

QList<ComponenteKit> ComponentesDoKit(TConexao& conexao, const QString& kit, const QString& empresa) {
  QList<ComponenteKit> r;
  TConsulta q = ConsultaVenda::Abrir(conexao,
                                     QStringLiteral("select codigoproduto,valor,kitqtde,tipopreco from kit where "
                                                    "kitcodigo=:k and empresa=:e order by recno"),
                                     {{QStringLiteral("k"), kit}, {QStringLiteral("e"), empresa}});
  // Columns are read by position, and the select's order differs from the struct's: tipopreco is
  // Fields(3) but fills the second member, so a change to the column list must be carried into
  // these indexes.
  for (; !q.Eof(); q.Next())
    r << ComponenteKit{q.Fields(0).AsString(), q.Fields(3).AsString(), q.Fields(1).AsFloat(), q.Fields(2).AsFloat()};
  return r;
}
