/*
 * Builds on the finished TGenerico01 form: renames it and its report, then switches the list to
 * landscape.
 */
#include "reports/generico05.h"

QPointer<TGenerico05> Generico05;

TGenerico05& CriarGenerico05() {
  if (!Generico05) Generico05 = new TGenerico05;
  return *Generico05;
}

TGenerico05::TGenerico05(QWidget* parent) : TGenerico01(parent) {
  setObjectName(QStringLiteral("Generico05"));
  PrGenerico01->setObjectName(QStringLiteral("PrGenerico05"));
  TornarPaisagem();
}
