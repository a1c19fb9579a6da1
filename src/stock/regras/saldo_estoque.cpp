/*
 * Answers how a line affects stock through fixed string tests, keeping no state between calls.
 */
#include "stock/regras/saldo_estoque.h"

#include <QStringList>

int DirecaoSaldo(const QString& tipo, bool estorno, const ListasTipoEstoque& listas) {
  // An empty text would be found in every list, so it is stopped here.
  if (tipo.size() != 1 || tipo.at(0).isSpace()) return 0;
  if (listas.SemEstoque.contains(tipo)) return 0;
  // Reversing a "1" makes sinal -1, and the Saida branch then returns +1.
  const int sinal = estorno ? -1 : 1;
  if (listas.Saida.contains(tipo)) return -sinal;
  if (listas.Entrada.contains(tipo)) return sinal;
  return 0;
}

bool CodigoSemVerificacaoSaldo(const QString& codigo) {
  const QString c = codigo.trimmed();
  return !c.isEmpty() && QStringLiteral("REPIQUE,TXSERVICO,COURVERT").contains(c);
}

QString TipoNoCancelamento(const QString& tipo) {
  return tipo == QLatin1String("R") ? QStringLiteral("R") : QStringLiteral("C");
}

bool EstornoMoveItem(const QString& tipo) { return tipo != QLatin1String("3") && tipo != QLatin1String("E"); }
