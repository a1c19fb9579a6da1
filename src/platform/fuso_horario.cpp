/*
 * Derives a TZ value from two facts about the machine and exports it before local times are
 * converted; an empty result leaves the environment untouched.
 */
#include "platform/fuso_horario.h"

#include <QFileInfo>
#include <QString>

namespace {

constexpr char kArquivoDoFuso[] = "/etc/localtime";

}  // namespace

QByteArray FusoParaBiblioteca(bool tzDefinido, bool arquivoDoFuso) {
  if (tzDefinido || !arquivoDoFuso) return {};
  return QByteArray(":") + kArquivoDoFuso;
}

void PrepararFusoHorario() {
  const QByteArray tz =
      FusoParaBiblioteca(qEnvironmentVariableIsSet("TZ"), QFileInfo::exists(QString::fromLatin1(kArquivoDoFuso)));
  if (!tz.isEmpty()) qputenv("TZ", tz);
}
