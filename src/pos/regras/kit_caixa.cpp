#include "pos/regras/kit_caixa.h"

QString ColunaPrecoKit(const QString& tipoPreco, bool janela) {
  static const char* const colunas[] = {"precovenda", "precopromocao", "precorevenda", "precopromocaorevenda"};
  const QChar c = tipoPreco.isEmpty() ? QChar() : tipoPreco.at(0);
  if (c >= QLatin1Char('1') && c <= QLatin1Char('4')) return QString::fromLatin1(colunas[c.unicode() - '1']);
  return janela ? QStringLiteral("precovenda") : QString();
}
