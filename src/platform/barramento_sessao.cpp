/*
 * Points the process at a bus address nobody serves when the environment names none and the
 * runtime folder holds none; one function reads and writes the environment, the other holds the
 * rule.
 */
#include "platform/barramento_sessao.h"

#include <QFileInfo>
#include <QString>

QByteArray EnderecoBarramentoSessao(const QByteArray& endereco, bool busNaPastaExecucao) {
  // An address made of blanks alone counts as no address.
  if (!endereco.trimmed().isEmpty() || busNaPastaExecucao) return {};
  // Connecting under a file that is not a folder fails at once.
  return QByteArrayLiteral("unix:path=/dev/null/bus");
}

void PrepararBarramentoSessao() {
  const QString pasta = qEnvironmentVariable("XDG_RUNTIME_DIR");
  const bool bus = !pasta.isEmpty() && QFileInfo::exists(pasta + QStringLiteral("/bus"));
  const QByteArray endereco = EnderecoBarramentoSessao(qgetenv("DBUS_SESSION_BUS_ADDRESS"), bus);
  if (!endereco.isEmpty()) qputenv("DBUS_SESSION_BUS_ADDRESS", endereco);
}
