// The master/detail listing template: a section per master row (heading
// `MasterLabel` and the master field named in `MasterDb`'s hint), the detail
// rows in columns `Lb<nn>`/`Db<nn>`, the section footer sum (`RotuloParcial`,
// `CampoParcial`: off when no field) and the summary sums `Somas` (caption,
// expression over the master rows, mask).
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
