/*
 * Works out the amounts, day count, instalment text and column widths of a rental note. The
 * functions are independent and stateless; amounts stay unrounded doubles until LinhaParcela
 * formats them.
 */
#include "printing/regras/nota_locacao.h"

#include <numeric>

#include "shared/rotinas_numero.h"

namespace NotaLocacao {

Totais TotaisLocacao(double total, double desconto, double frete, double acrescimo) {
  Totais t;
  // The total is already net: 100 with a discount of 10, freight of 5 and increase of 3 gives 102.
  t.Soma = total + desconto - frete - acrescimo;
  t.Liquido = total;
  t.Desconto = desconto;
  t.Frete = frete;
  t.MostraDesconto = desconto > 0;
  return t;
}

std::optional<int> Dias(const QDateTime& inicio, const QDateTime& termino) {
  if (!inicio.isValid() || !termino.isValid()) return std::nullopt;
  // Times are ignored: 23:00 to 01:00 the next day is 1, the same day is 0, and an end before the
  // start is negative.
  return int(inicio.date().daysTo(termino.date()));
}

QString LinhaParcela(const Parcela& p, const QString& moeda, int decimais) {
  const auto valor = [decimais](double v) { return RotinasNumero::TextoAgrupado(v, decimais, 15); };
  QString l = QStringLiteral("Pag Doc:") + p.Documento + QStringLiteral("  Venc:") + p.Vencimento +
              QStringLiteral("  ") + moeda + QLatin1Char(':') + valor(p.Previsto) + QStringLiteral("  ") +
              p.FormaPagamento + QStringLiteral("  Doc.:") + p.NumeroDocumento;
  if (p.Real > 0)
    l += QStringLiteral("  Pago:") + p.Pagamento + QStringLiteral("  ") + moeda + QLatin1Char(':') + valor(p.Real);
  return l;
}

std::vector<int> LargurasColunas() {
  // The description gives up what the return date and days columns and the
  // supplier's whole code (22 characters) need.
  std::vector<int> l = {62, 120, 264, 27, 37, 60, 80, 30, 74};
  // The widths add up to 754 and the eight rules to 24, so 778 are used; the description gives up
  // the 22 in excess and ends at 242.
  const int usado = std::accumulate(l.begin(), l.end(), 0) + kRegraColunas * int(l.size() - 1);
  l[2] -= usado - kLarguraBanda;
  return l;
}

}  // namespace NotaLocacao
