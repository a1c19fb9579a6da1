// What the statements of this process cost: how many were sent and the
// seconds spent waiting for the server to answer them. Every statement of
// the connections counts; the benchmarks read and reset it.
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <functional>

class TConexao;

struct SondaBanco {
  qint64 Comandos = 0;
  double Segundos = 0;
  // When set, sees each statement before it is sent, with its connection
  // (a benchmark records a step's own statements to replay them bare).
  std::function<void(const TConexao&, const QByteArray&)> AoEnviar;
};
SondaBanco& SondaDoBanco();
