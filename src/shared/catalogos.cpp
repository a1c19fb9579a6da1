#include "shared/catalogos.h"

#include <QFile>

static void iniciarRecursos() { Q_INIT_RESOURCE(catalogos); }

namespace {

QStringList lerCatalogo(const char* nome) {
  iniciarRecursos();
  QFile f(QStringLiteral(":/catalogos/") + QLatin1String(nome));
  if (!f.open(QIODevice::ReadOnly)) return {};
  QStringList linhas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
  for (QString& l : linhas)
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
  while (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
  return linhas;
}

}  // namespace

const QStringList& CatalogoConfigRede() {
  static const QStringList c = lerCatalogo("config_rede.txt");
  return c;
}

const QStringList& CatalogoConfigLocal() {
  static const QStringList c = lerCatalogo("config_local.txt");
  return c;
}

const QStringList& CatalogoDireitos() {
  static const QStringList c = lerCatalogo("senha_base.txt");
  return c;
}
