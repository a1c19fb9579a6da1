// The frame every micro-terminal link carries (docs/microterminais.md):
// STX body ETX BCC, BCC the exclusive-or of the body and the ETX.
#pragma once

#include <QByteArray>

namespace QuadroMicroterminal {

inline constexpr char Stx = 0x02, Etx = 0x03;

inline char Bcc(const QByteArray& corpoComEtx) {
  char x = 0;
  for (char c : corpoComEtx) x = char(x ^ c);
  return x;
}

inline QByteArray Montar(const QByteArray& corpo) {
  const QByteArray comEtx = corpo + Etx;
  return Stx + comEtx + Bcc(comEtx);
}

// Takes the next whole frame out of `entrada` and gives its body (without
// ETX); bytes before an STX and frames whose BCC does not match are
// dropped. A body holds no STX: an STX followed by another before the ETX
// was a stray byte (noise, a frame cut short) and the frame starts at the
// later one. False when no whole frame is left (what is left stays).
inline bool Proximo(QByteArray& entrada, QByteArray& corpo) {
  for (;;) {
    const qsizetype inicio = entrada.indexOf(Stx);
    if (inicio < 0) {
      entrada.clear();
      return false;
    }
    entrada.remove(0, inicio);
    const qsizetype fim = entrada.indexOf(Etx, 2);
    const qsizetype outro = entrada.lastIndexOf(Stx, fim < 0 ? -1 : fim - 1);
    if (outro > 0) {
      entrada.remove(0, outro);
      continue;
    }
    if (fim < 0 || fim + 1 >= entrada.size()) return false;
    const QByteArray comEtx = entrada.mid(1, fim);
    const char verificador = entrada.at(fim + 1);
    entrada.remove(0, fim + 2);
    if (Bcc(comEtx) != verificador) continue;
    corpo = comEtx.left(comEtx.size() - 1);
    return true;
  }
}

}  // namespace QuadroMicroterminal
