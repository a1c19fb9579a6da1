// Small query helpers of the CRM's data classes: a statement with its
// `:name` values opened, read as one value, or run inside a write.
#pragma once

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

#include "platform/banco.h"
#include "shared/escrita_rede.h"

namespace ConsultasCrm {

using TValores = std::vector<std::pair<QString, QVariant>>;

inline void Abrir(TConsulta& q, const QString& sql, const TValores& valores = {}) {
  q.SetSQL(sql);
  for (const auto& [nome, valor] : valores) q.ParamByName(nome) = valor;
  q.Open();
}

// The first column of the first row; empty when none.
inline QString Valor(TConexao& c, const QString& sql, const TValores& valores = {}) {
  TConsulta q(&c);
  Abrir(q, sql, valores);
  return q.Eof() ? QString() : q.Fields(0).AsString();
}

// Runs the statement in the write (queued with it); the rows it changed.
inline quint64 Escrever(EscritaRede& e, const QString& sql, const TValores& valores) {
  TConsulta q(&e.Conexao());
  q.SetSQL(sql);
  for (const auto& [nome, valor] : valores) q.ParamByName(nome) = valor;
  return e.Executar(q);
}

}  // namespace ConsultasCrm
