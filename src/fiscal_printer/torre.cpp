#include "fiscal_printer/torre.h"

namespace {
constexpr int kColunas = 40, kLinhas = 2;
QStringList& linhas() {
  static QStringList l(kLinhas, QString(kColunas, QLatin1Char(' ')));
  return l;
}
}  // namespace

void EscreveTorre(int coluna, int linha, const QString& texto) {
  if (linha < 1 || linha > kLinhas || coluna < 1 || coluna > kColunas) return;
  QString& l = linhas()[linha - 1];
  const QString parte = texto.left(kColunas - (coluna - 1));
  l.replace(coluna - 1, parte.size(), parte);
}

QStringList LinhasTorre() { return linhas(); }

void LimpaTorre() { linhas() = QStringList(kLinhas, QString(kColunas, QLatin1Char(' '))); }
