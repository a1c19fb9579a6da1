/*
 * Turns a kit component into the price, quantity and price column of its item line, falling back
 * on the product's prices when the component has no value above 0.
 */
#include "pos/regras/kit_caixa.h"

QString ColunaPrecoKit(const QString& tipoPreco, bool janela) {
  static const char* const colunas[] = {"precovenda", "precopromocao", "precorevenda", "precopromocaorevenda"};
  const QChar c = tipoPreco.isEmpty() ? QChar() : tipoPreco.at(0);
  if (c >= QLatin1Char('1') && c <= QLatin1Char('4')) return QString::fromLatin1(colunas[c.unicode() - '1']);
  return janela ? QStringLiteral("precovenda") : QString();
}

LinhaComponenteKit LinhaDoComponente(const ComponenteKit& c, double kits, bool fiscal) {
  LinhaComponenteKit l;
  l.Preco = c.Valor;
  l.Qtde = kits * c.Qtde;
  if (c.Valor > 0) return l;
  // For 3 kits, a free component of quantity 2 stays at 2, where a priced one becomes 6.
  if (c.Valor < 0 && !fiscal) {
    l.Preco = 0;
    l.Qtde = c.Qtde;
    return l;
  }
  l.Coluna = c.Valor < 0 ? QStringLiteral("precovenda") : ColunaPrecoKit(c.TipoPreco, false);
  l.Corrigir = !l.Coluna.isEmpty();
  return l;
}
