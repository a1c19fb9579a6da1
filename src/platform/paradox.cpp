#include "platform/paradox.h"

bool LerTabelaParadox(const QString&, std::vector<QVariantMap>* linhas, QString* erro) {
  if (linhas) linhas->clear();
  if (erro) *erro = QStringLiteral("Tabelas Paradox não podem ser lidas nesta plataforma");
  return false;
}
