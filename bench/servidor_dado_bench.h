// The frame of the benchmarks that run the program on a server the caller
// gives (VARNEL_DB_SOCKET) instead of one of their own.
#pragma once

#include <cstdio>

#include <QtGlobal>

#include "shared/mensagem.h"

// False (after saying why) when no server was given; otherwise every
// question is answered "NAO" and every other message printed.
inline bool ServidorDadoBench() {
  if (qEnvironmentVariableIsEmpty("VARNEL_DB_SOCKET")) {
    fprintf(stderr, "VARNEL_DB_SOCKET must name the socket of a running server\n");
    return false;
  }
  DefinirRoteiroMensagens([](const MensagemMostrada& m) {
    if (!m.Titulo.startsWith(QStringLiteral("Responda")))
      fprintf(stderr, "%s: %s\n", qPrintable(m.Titulo), qPrintable(m.Texto));
    return QStringLiteral("NAO");
  });
  return true;
}
