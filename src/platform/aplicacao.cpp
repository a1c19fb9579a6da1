/*
 * Finds the program folder afresh from the environment at each call, and ends the process through
 * one replaceable action shared by the whole program.
 */
#include "platform/aplicacao.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdlib>

namespace {
std::function<void(int)> g_acaoEncerrar;
}

QString PastaExecutavel() {
  const QByteArray home = qgetenv("VARNEL_HOME");
  if (!home.isEmpty()) return QDir(QString::fromLocal8Bit(home)).absolutePath();
  return QCoreApplication::applicationDirPath();
}

void DefinirAcaoEncerrar(std::function<void(int)> acao) { g_acaoEncerrar = std::move(acao); }

void EncerrarPrograma(int codigo) {
  // With an action set, control returns to the caller unless the action itself ends the process.
  if (g_acaoEncerrar) {
    g_acaoEncerrar(codigo);
    return;
  }
  std::exit(codigo);
}
