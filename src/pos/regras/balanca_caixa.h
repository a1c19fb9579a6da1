// Rules of the scale at the register: the weight fields of a frame of the
// serial scale, the texts of its line errors and of the Filizola library's
// attach codes, and when an automatic weighing enters its product.
#pragma once

#include <QString>
#include <QStringList>

// The weight field of a serial frame that ends at the letter ("L" net, "T"
// tare, "B" gross): from the first "T" (for "L"), the first "B" (for "T")
// or the frame's start (for "B") to the letter itself; its digits and
// decimal separators as a number text ("0" when none), the net and gross
// formatted with three decimals ("1,234").
QString PesoDoQuadro(const QString& quadro, QChar letra);

// The text of a line-error event: the last of the known bits set, in the
// order the errors are tested; empty when none is set.
QString TextoErroLinhaBalanca(int bits);
// The texts of every known bit set, in the order the errors are tested.
QStringList TextosErroLinhaBalanca(int bits);

// The message of a negative `AttachScale` code (after the user's name).
QString TextoErroConexaoBalanca(int codigo);

// Whole grams as kilograms written with a decimal comma ("1,234", "0,5").
QString QuilosDeGramas(qint64 gramas);

// The automatic weighing: a weight enters its product once while it stays
// on the scale; the scale back at zero (or a different weight) arms it
// again.
class TPesagemAutomatica {
public:
  // True when `peso` (kilograms) should enter the product now.
  bool Lancar(double peso);
  void Rearmar() { m_ultimo = 0; }

private:
  double m_ultimo = 0;
};
