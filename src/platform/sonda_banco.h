// What the statements of this process cost: how many were sent and the
// seconds spent waiting for the server to answer them. Every statement of
// the connections counts; the benchmarks read and reset it.
#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

struct SondaBanco {
  qint64 Comandos = 0;
  double Segundos = 0;
  // When set, every statement sent is appended, as sent (a benchmark
  // replays them on a bare connection for its floor).
  QList<QByteArray>* Gravacao = nullptr;
};
SondaBanco& SondaDoBanco();
