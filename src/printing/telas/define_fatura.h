// "Definição do Formato de Fatura / Duplicata": the designer of the
// workstation's bill layout (`configdp`), the paper typed in millimetres;
// its test print is one sample bill through the bill print form.
#pragma once

#include <QPointer>

#include "printing/telas/desenho_simples.h"

class TDefineFatura : public TDesenhoSimples {
  Q_OBJECT
public:
  explicit TDefineFatura(QWidget* parent = nullptr);
  // "&Preview": the sample bill "000001" / "000001-F1" of 1548,52 dated
  // 01/01/98, after saving the layout.
  void ImprimirClick();
};

extern QPointer<TDefineFatura> DefineFatura;
// The configuration window's entry "TDefineFatura".
bool AbrirDefineFatura(const QStringList& argumentos);
