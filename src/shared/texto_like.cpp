/*
 * Escapes backslashes first, so those added before % and _ stay single.
 */
#include "shared/texto_like.h"

QString EscaparLike(const QString& texto) {
  QString t = texto;
  t.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
  t.replace(QLatin1Char('%'), QLatin1String("\\%"));
  t.replace(QLatin1Char('_'), QLatin1String("\\_"));
  return t;
}
