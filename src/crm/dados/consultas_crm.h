// Small query helpers of the CRM's data classes: a statement with its
// `:name` values opened, read as one value, or run inside a write, and a
// moment read as the wall clock says it.
#pragma once

#include <QDateTime>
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

// The server's 'yyyy-mm-dd hh:mm:ss' read as the wall clock says it, with
// no time zone worked out (a moment in local time asks the C library for
// the zone at every row): for the thousands of rows a tree or a statistic
// reads, whose moments are only shown, compared or subtracted among
// themselves. None for null and zero dates.
inline QDateTime MomentoDeParede(const TCampo& c) {
  if (c.IsNull()) return {};
  const QByteArray b = c.AsBytes();
  const auto n = [&b](int de, int tamanho) {
    int v = 0;
    for (int i = de; i < de + tamanho && i < b.size(); ++i) v = v * 10 + (b[i] - '0');
    return v;
  };
  const QDate d(n(0, 4), n(5, 2), n(8, 2));
  if (b.size() < 10 || !d.isValid() || d.year() <= 1) return {};
  const QTime t = b.size() >= 19 ? QTime(n(11, 2), n(14, 2), n(17, 2)) : QTime(0, 0);
  return QDateTime(d, t.isValid() ? t : QTime(0, 0), Qt::UTC);
}

}  // namespace ConsultasCrm
