// The master/detail listing template on A4: a master band per master row
// (`MasterLabel` on light yellow with the master field named in `MasterDb`'s
// hint after it, the column captions `Lb<nn>` at the left edges and widths
// the caller gives), the detail rows in cells `Db<nn>` under their captions
// with a separator 5 pixels before each used caption from the second on,
// the section sum (`RotuloParcial`, `CampoParcial` under `ColunaParcial`;
// off when no field) and the summary sums `Somas` (caption, expression over
// the master rows, mask).
#pragma once

#include <QPointer>

#include "reports/relatorio_secoes.h"

class TImpGenerico02 : public TRelatorioSecoes {
  Q_OBJECT
public:
  explicit TImpGenerico02(QWidget* parent = nullptr);
};

// Created on demand by `CriarImpGenerico02()` and kept (the preview may
// still show its pages after the caller returned).
extern QPointer<TImpGenerico02> ImpGenerico02;
TImpGenerico02& CriarImpGenerico02();
