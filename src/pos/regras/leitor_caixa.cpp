/*
 * Maps port settings stored as text to numbers, keeping the current value for unknown text, and
 * reduces received text to its digits.
 */
#include "pos/regras/leitor_caixa.h"

#include "shared/rotinas_texto.h"

int VelocidadeLeitor(const QString& escolha, int atual) {
  for (int v : {1200, 2400, 4800, 9600})
    if (escolha.trimmed() == QString::number(v)) return v;
  return atual;
}

int DataBitsLeitor(const QString& escolha, int atual) {
  for (int v = 5; v <= 8; ++v)
    if (escolha.trimmed() == QString::number(v)) return v;
  return atual;
}

int StopBitsLeitor(const QString& escolha, int atual) {
  const QString t = escolha.trimmed();
  if (t == QLatin1String("1")) return 1;
  // Matched with a decimal comma only; "1.5" falls through to `atual`.
  if (t == QLatin1String("1,5")) return 3;
  if (t == QLatin1String("2")) return 2;
  return atual;
}

QString TextoLidoLeitor(const QString& recebido) { return RotinasTexto::SoNumeros(recebido, 50); }
