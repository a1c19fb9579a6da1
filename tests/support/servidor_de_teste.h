// The server a test run uses: the one the environment names when the program
// starts (its socket, or its port on loopback: a shared server, a cluster's
// proxy), otherwise the build's own test server. Read once, before any test
// points the environment elsewhere. Header-only, for the test programs that
// link the data core alone as well.
#pragma once

#include <QtGlobal>

#include "platform/servidor_privado.h"

inline EnderecoServidor ServidorDaRodada() {
  static const EnderecoServidor servidor = [] {
    const QString socket = qEnvironmentVariable("VARNEL_DB_SOCKET");
    const int porta = qEnvironmentVariableIntValue("VARNEL_DB_PORT");
    if (!socket.isEmpty() || porta > 0) return EnderecoServidor{socket, unsigned(qMax(porta, 0))};
    return ServidorPrivado(QStringLiteral(VARNEL_TEST_DB_DIR)).Endereco();
  }();
  return servidor;
}
