// Value types of the NF-e document model.
#pragma once

#include <QString>
#include <QtGlobal>

// Money as fixed point with four decimals: an integer count of
// ten-thousandths, so values add and render exactly.
struct TMoeda {
  qint64 DezMilesimos = 0;

  // The value rounded to four decimals (halves away from zero).
  static TMoeda DeReal(double valor);
  static constexpr TMoeda DeDezMilesimos(qint64 v) {
    TMoeda m;
    m.DezMilesimos = v;
    return m;
  }
  double Real() const { return double(DezMilesimos) / 10000.0; }
  bool Zero() const { return DezMilesimos == 0; }
  // Exactly `casas` decimals (0 to 10) with "." as separator; fewer than four
  // round halves away from zero.
  QString Texto(int casas) const;
  // The same characters written at `texto` (room for kTamanhoTexto); their
  // number.
  static constexpr int kTamanhoTexto = 48;
  int Escrever(char* texto, int casas) const;
  // Without trailing decimal zeros ("12.5", "3").
  QString TextoCurto() const;
  bool operator==(const TMoeda&) const = default;
};
