#include "platform/teclado.h"

#include <QDir>
#include <QFile>

namespace {

// True when any LED named "*::<nome>" is lit.
bool ledAceso(const QString& nome) {
  const QDir leds(QStringLiteral("/sys/class/leds"));
  const QStringList entradas = leds.entryList({QStringLiteral("*::") + nome}, QDir::Dirs | QDir::NoDotAndDotDot);
  for (const QString& e : entradas) {
    QFile f(leds.filePath(e) + QStringLiteral("/brightness"));
    if (f.open(QIODevice::ReadOnly) && f.readAll().trimmed().toInt() > 0) return true;
  }
  return false;
}

}  // namespace

EstadoTravas LerTravasTeclado() { return {ledAceso(QStringLiteral("capslock")), ledAceso(QStringLiteral("numlock"))}; }
