/*
 * Cuts a terminal's order record at its first ";" and first ":" and cleans the parts. The table
 * number passes through the same padding as a table typed alone, so both give the same text.
 */
#include "restaurant/regras/microterminal_regras.h"

#include "shared/rotinas_numero.h"

namespace {

// Trimmed of blanks and control characters (the record's fill).
QString limpo(const QString& texto) {
  qsizetype i = 0, f = texto.size();
  while (i < f && texto.at(i).unicode() <= 32) ++i;
  while (f > i && texto.at(f - 1).unicode() <= 32) --f;
  return texto.mid(i, f - i);
}

}  // namespace

QString MesaDoTerminal(const QString& texto) {
  return RotinasNumero::ZerosEsquerda(RotinasNumero::TextoParaInteiro(limpo(texto)), 3);
}

TPedidoTr100 LerPedidoTr100(const QString& registro) {
  TPedidoTr100 p;
  const qsizetype ponto = registro.indexOf(QLatin1Char(';'));
  const qsizetype doisPontos = registro.indexOf(QLatin1Char(':'));
  p.Mesa = MesaDoTerminal(ponto < 0 ? QString() : registro.left(ponto));
  if (doisPontos >= 0) {
    // Without a ";" the product starts at 0 and the table is "000"; a ":" standing before the ";"
    // leaves the product empty.
    const qsizetype de = ponto < 0 ? 0 : ponto + 1;
    p.Produto = limpo(doisPontos > de ? registro.mid(de, doisPontos - de) : QString());
    p.Quantidade = limpo(registro.mid(doisPontos + 1, 15));
    const qsizetype decimal = p.Quantidade.indexOf(QLatin1Char('.'));
    if (decimal >= 0) p.Quantidade[decimal] = QLatin1Char(',');
  }
  return p;
}
