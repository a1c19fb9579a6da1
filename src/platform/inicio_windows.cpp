#include "platform/inicio_windows.h"

#include <QFile>

bool SubstituirServidorAntigo(const QString&) { return false; }

bool BibliotecaClienteBancoPresente() { return true; }

qint64 RevisaoMaisTipoProcessador() {
  QFile f(QStringLiteral("/proc/cpuinfo"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  qint64 modelo = -1, familia = -1;
  while (!f.atEnd() && (modelo < 0 || familia < 0)) {
    const QByteArray linha = f.readLine();
    const int p = int(linha.indexOf(':'));
    if (p < 0) continue;
    const QByteArray chave = linha.left(p).trimmed();
    const qint64 valor = linha.mid(p + 1).trimmed().toLongLong();
    if (chave == "model" && modelo < 0) modelo = valor;
    if (chave == "cpu family" && familia < 0) familia = valor;
  }
  return std::max<qint64>(modelo, 0) + std::max<qint64>(familia, 0);
}
