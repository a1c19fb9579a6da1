// The two moves every reader and writer of the movement tables makes: open a
// statement with its values bound, and send a statement through the writer
// of the caller's business write (or straight to the connection when none).
#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <functional>

#include "platform/banco.h"

using EscritorSql = std::function<void(const QString& sql)>;

inline TConsulta AbrirConsulta(TConexao& conexao, const QString& sql, const QMap<QString, QVariant>& valores) {
  TConsulta q(&conexao);
  q.SetSQL(sql);
  for (auto it = valores.cbegin(); it != valores.cend(); ++it) q.ParamByName(it.key()) = it.value();
  q.Open();
  return q;
}

inline void EscreverConsulta(TConexao& conexao, const EscritorSql& escrever, const TConsulta& q) {
  if (escrever)
    escrever(q.TextoFinal());
  else
    conexao.Executar(q.TextoFinal());
}
