// The landscape column list: the column-list report turned on its side, for
// sheets of many narrow columns (15); a column whose field is "xx" keeps its
// title and its box and prints nothing (a box to fill by hand). Its money
// columns show the shop's decimals; no quantity format, no text after the
// totals.
#pragma once

#include "reports/generico01.h"

class TGenerico05 : public TGenerico01 {
  Q_OBJECT
public:
  explicit TGenerico05(QWidget* parent = nullptr);
};

// Created on demand by `CriarGenerico05()` and kept.
extern QPointer<TGenerico05> Generico05;
TGenerico05& CriarGenerico05();
