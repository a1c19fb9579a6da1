// The two moves every reader and writer of the movement tables makes: open a
// statement with its values bound, and send a statement through the writer
// of the caller's business write (or straight to the connection when none).
#pragma once

#include <QDate>
#include <QMap>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

#include "platform/banco.h"
#include "shared/escrita_rede.h"

using EscritorSql = EscritorRede;

inline TConsulta AbrirConsulta(TConexao& conexao, const QString& sql, const QMap<QString, QVariant>& valores) {
  TConsulta q(&conexao);
  q.SetSQL(sql);
  for (auto it = valores.cbegin(); it != valores.cend(); ++it) q.ParamByName(it.key()) = it.value();
  q.Open();
  return q;
}

// The fiscal rows `carimbo` names are stamped right after the statement.
inline quint64 EscreverConsulta(TConexao& conexao, const EscritorSql& escrever, const TConsulta& q,
                                const TCarimboFiscal& carimbo = {}) {
  return escrever ? escrever(q.TextoFinal(), carimbo) : ExecutarCarimbando(conexao, q.TextoFinal(), carimbo);
}

// A column of the current row read by name, empty (0, null) when the reading
// has no such column or the value is null.
inline QString LerTexto(const TConsulta& q, const QString& campo) {
  const std::optional<TCampo> f = q.FindField(campo);
  return f ? f->AsString() : QString();
}
inline double LerNumero(const TConsulta& q, const QString& campo) {
  const std::optional<TCampo> f = q.FindField(campo);
  return f ? f->AsFloat() : 0;
}
inline QVariant LerValor(const TConsulta& q, const QString& campo) {
  const std::optional<TCampo> f = q.FindField(campo);
  return f && !f->IsNull() ? f->Value() : QVariant();
}
inline std::optional<QDate> LerData(const TConsulta& q, const QString& campo) {
  const std::optional<TCampo> f = q.FindField(campo);
  if (!f || f->IsNull()) return std::nullopt;
  const QDate d = f->AsDate();
  return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

// The price of the customer's table as a column of a statement that reads
// the product: a subquery on the product code `colunaCodigo` (a column or a
// parameter) and the parameter `:cliente_tabela` (the customer's trade
// name, trimmed); null when he has no table or the product no price in it.
QString SubconsultaPrecoTabelaCliente(const QString& colunaCodigo);
