// "Definição do Formato do Carnê Pré-Impresso": the designer of the
// workstation's payment booklet layout (`configcarne`): seven fields for
// each of the four coupons of a sheet, the sheet in report pixels (the unit
// the booklet print form applies); its test print shows the stored layout.
#pragma once

#include <QPointer>

#include "printing/telas/desenho_simples.h"

class TDefineCarne : public TDesenhoSimples {
  Q_OBJECT
public:
  explicit TDefineCarne(QWidget* parent = nullptr);
  // "&Preview": two sheets of four identical sample coupons at the stored
  // layout (the screen is not saved first).
  void ImprimirClick();
};

extern QPointer<TDefineCarne> DefineCarne;
// The configuration window's entry "TDefineCarne".
bool AbrirDefineCarne(const QStringList& argumentos);
