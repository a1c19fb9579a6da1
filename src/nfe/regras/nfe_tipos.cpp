#include "nfe/regras/nfe_tipos.h"

#include <cmath>

#include "shared/rotinas_numero.h"

TMoeda TMoeda::DeReal(double valor) {
  // The value's own decimal text at four places, so 0.00005 held as
  // 0.0000499... still rounds as written.
  const QString t = RotinasNumero::TextoSimples(valor, 4).remove(QLatin1Char(','));
  return DeDezMilesimos(t.toLongLong());
}

QString TMoeda::Texto(int casas) const {
  casas = qBound(0, casas, 10);
  qint64 v = DezMilesimos < 0 ? -DezMilesimos : DezMilesimos;
  int escala = 4;
  if (casas < 4) {
    qint64 divisor = 1;
    for (int i = casas; i < 4; ++i) divisor *= 10;
    v = (v + divisor / 2) / divisor;
    escala = casas;
  }
  QString digitos = QString::number(v);
  if (digitos.size() <= escala) digitos = QString(escala - digitos.size() + 1, QLatin1Char('0')) + digitos;
  QString r = digitos.left(digitos.size() - escala);
  if (casas > 0) r += QLatin1Char('.') + digitos.right(escala) + QString(casas - escala, QLatin1Char('0'));
  if (DezMilesimos < 0 && v != 0) r.prepend(QLatin1Char('-'));
  return r;
}

QString TMoeda::TextoCurto() const {
  QString t = Texto(4);
  while (t.endsWith(QLatin1Char('0'))) t.chop(1);
  if (t.endsWith(QLatin1Char('.'))) t.chop(1);
  return t;
}
