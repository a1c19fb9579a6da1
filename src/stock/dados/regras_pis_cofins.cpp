/*
 * Lets one product query carry its PIS and COFINS rules: two functions supply the select columns
 * and joins, and the third turns the current row into a map by situation code. The three agree on
 * the aliases pis_r and cof_r and the prefixes pis_ and cof_, so they must change together.
 */
#include "stock/dados/regras_pis_cofins.h"

#include "platform/banco.h"

namespace {

// The rule columns ColunasPisCofins takes of each tax's row, as the select
// list names them: "pis_" or "cof_" and the column.
const char* const kColunasRegraPisCofins[] = {"codigo",        "isento",         "valorpis",      "aliquotapis",
                                              "valorpisst",    "aliquotapisst",  "valorcofins",   "aliquotacofins",
                                              "valorcofinsst", "aliquotacofinsst"};

}  // namespace

QString ColunasRegrasPisCofins() {
  QString colunas;
  // Each piece starts with a comma, as in ",pis_r.codigo as pis_codigo", so the result can only
  // follow an existing select column.
  for (const char* imposto : {"pis", "cof"})
    for (const char* c : kColunasRegraPisCofins)
      colunas += QStringLiteral(",%1_r.%2 as %1_%2").arg(QLatin1String(imposto), QLatin1String(c));
  return colunas;
}

QString JuncaoRegrasPisCofins(const QString& produto) {
  return QStringLiteral(" left join tribpiscofins pis_r on pis_r.codigo=trim(%1.PISCST)"
                        " left join tribpiscofins cof_r on cof_r.codigo=trim(%1.COFCST)")
      .arg(produto);
}

TRegrasPisCofinsLidas RegrasPisCofinsDaConsulta(const TConsulta& q, const QString& situacaoPis,
                                                const QString& situacaoCofins) {
  TRegrasPisCofinsLidas regras;
  const std::pair<const char*, QString> impostos[] = {{"pis", situacaoPis.trimmed()}, {"cof", situacaoCofins.trimmed()}};
  for (const auto& [imposto, situacao] : impostos) {
    // Both taxes read the same table, so when the two situations are equal the first entry serves
    // both.
    if (situacao.isEmpty() || regras.count(situacao)) continue;
    const QString prefixo = QLatin1String(imposto) + QLatin1Char('_');
    const std::optional<TCampo> codigo = q.Eof() ? std::nullopt : q.FindField(prefixo + QStringLiteral("codigo"));
    if (!codigo || codigo->IsNull()) {
      // The empty entry records that the situation was looked up and has no rule, which differs
      // from a missing key.
      regras.emplace(situacao, std::nullopt);
      continue;
    }
    QMap<QString, QPair<QString, double>> regra;
    for (const char* c : kColunasRegraPisCofins)
      if (const std::optional<TCampo> f = q.FindField(prefixo + QLatin1String(c)))
        regra.insert(QLatin1String(c), qMakePair(f->AsString(), f->AsFloat()));
    regras.emplace(situacao, regra);
  }
  return regras;
}

