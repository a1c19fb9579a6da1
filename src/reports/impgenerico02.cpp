/*
 * Creates the shared report on first request, and again after deletion, because QPointer then
 * reads null.
 */
#include "reports/impgenerico02.h"

QPointer<TImpGenerico02> ImpGenerico02;

TImpGenerico02& CriarImpGenerico02() {
  if (!ImpGenerico02) ImpGenerico02 = new TImpGenerico02;
  return *ImpGenerico02;
}

TImpGenerico02::TImpGenerico02(QWidget* parent) : TRelatorioSecoes(parent) {
  setObjectName(QStringLiteral("ImpGenerico02"));
}
