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
  char texto[kTamanhoTexto];
  return QString::fromLatin1(texto, Escrever(texto, casas));
}

int TMoeda::Escrever(char* texto, int casas) const {
  casas = qBound(0, casas, 10);
  qint64 v = DezMilesimos < 0 ? -DezMilesimos : DezMilesimos;
  int escala = 4;
  if (casas < 4) {
    qint64 divisor = 1;
    for (int i = casas; i < 4; ++i) divisor *= 10;
    v = (v + divisor / 2) / divisor;
    escala = casas;
  }
  // The digits of v with at least one before the point, then the point and
  // the decimals padded with zeros to the places asked.
  char digitos[24];
  int n = 0;
  for (qint64 r = v; r > 0 || n <= escala; r /= 10) digitos[n++] = char('0' + r % 10);
  int t = 0;
  if (DezMilesimos < 0 && v != 0) texto[t++] = '-';
  for (int i = n - 1; i >= escala; --i) texto[t++] = digitos[i];
  if (casas > 0) {
    texto[t++] = '.';
    for (int i = escala - 1; i >= 0; --i) texto[t++] = digitos[i];
    for (int i = escala; i < casas; ++i) texto[t++] = '0';
  }
  return t;
}

QString TMoeda::TextoCurto() const {
  QString t = Texto(4);
  while (t.endsWith(QLatin1Char('0'))) t.chop(1);
  if (t.endsWith(QLatin1Char('.'))) t.chop(1);
  return t;
}
