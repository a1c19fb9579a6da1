#include "shared/sql_valores.h"

#include "platform/banco.h"
#include "shared/carimbo_fiscal.h"
#include "shared/proceda.h"

namespace {
QString completo(const QString& sql, const ValoresSql& valores) {
  TConsulta q;
  q.SetSQL(sql);
  for (const auto& [nome, valor] : valores) q.ParamByName(nome) = valor;
  return q.TextoFinal();
}
}  // namespace

bool ExecutaSqlValores(const QString& sql, const ValoresSql& valores, bool mostrar) {
  return ExecutaSql(completo(sql, valores), nullptr, mostrar, true);
}

bool ExecutaSqlValores(const QString& sql, const ValoresSql& valores, const TCarimboFiscal& carimbo, bool mostrar) {
  return ExecutaSql(completo(sql, valores), carimbo, nullptr, mostrar, true);
}

bool ExecutaSqlLocalValores(const QString& sql, const ValoresSql& valores, bool mostrar) {
  return ExecutaSqlLocal(completo(sql, valores), mostrar, true);
}
