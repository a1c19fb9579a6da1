/*
 * Computes what is stored for a sale from its lines: totals, header amounts, note, commission,
 * coupon number, and the type, seller and company of each item. The functions are independent and
 * keep no state; the totals from `SomarLinhas` feed `ValoresDoCabecalho`. Returned is tested
 * before cancelled wherever both matter, so a line with both marks counts as an exchange.
 */
#include "pos/regras/gravacao_venda_regras.h"

#include <algorithm>

#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

TotaisVenda SomarLinhas(const QList<TLinhaVenda>& linhas) {
  TotaisVenda t;
  for (const TLinhaVenda& l : linhas) {
    if (l.Devolvida())
      t.Troca += l.Total;
    else if (!l.Cancelada())
      t.Itens += l.Total;
  }
  return t;
}

// The two amounts split the item total. Items of 100, a discount of 10 and returns of 30 give 40
// and 60; returns of 120 give 100 and 0, never a negative.
ValoresCabecalhoVenda ValoresDoCabecalho(const TotaisVenda& t, double descontoVenda) {
  return {std::min(t.Itens, descontoVenda + t.Troca), std::max(0.0, t.Itens - descontoVenda - t.Troca)};
}

QString ObservacaoDaVenda(const QString& serieEcf, const QString& envelope, bool envelopeObrigatorio,
                          const QString& notaCupom, const QString& notaCapturada, double totalTroca,
                          const QString& moeda, int decimais) {
  // An exchange replaces the whole note, so series, envelope and coupon are then left out.
  if (totalTroca > 0)
    return QStringLiteral("Houve Troca de ") + moeda + QLatin1Char(' ') +
           RotinasNumero::TextoAgrupado(totalTroca, decimais, 15) + QStringLiteral(" (Comissão Sobre Saldo).");
  const QString serie = serieEcf.isEmpty() ? QString() : QLatin1Char('[') + serieEcf + QLatin1Char(']');
  // Series "A1", required envelope "7" and coupon note "55" give "[A1]  Envelope (7)(55)".
  QString r = envelopeObrigatorio && !envelope.isEmpty()
                  ? serie + QStringLiteral("  Envelope (") + envelope + QLatin1Char(')')
                  : serie;
  if (notaCapturada.isEmpty() && !notaCupom.isEmpty()) r += QLatin1Char('(') + notaCupom + QLatin1Char(')');
  return r;
}

ComissaoVenda ComissaoDaVenda(double base, double percentual, bool houveTroca, bool comissaoPorProduto,
                              double (*arredondar)(double)) {
  ComissaoVenda c;
  // `arredondar` is called on every path, so it must not be null.
  const double valor = arredondar(base * percentual / 100);
  if (houveTroca) {
    c.Valor = valor;
    // The percentage is worked back from the rounded value; a zero base would divide by zero. It
    // survives when commission is per product, since the last branch restores the nominal one.
    if (base > 0) c.Percentual = c.Valor * 100 / base;
  }
  if (comissaoPorProduto) {
    c.Valor = valor;
  } else if (percentual > 0) {
    c.Percentual = percentual;
    c.Valor = valor;
  }
  return c;
}

QString CupomDaVenda(const QString& cupomCapturado, const QString& cupomFiscal) {
  if (!cupomCapturado.isEmpty()) return cupomCapturado;
  // A fiscal number that converts to zero or less counts as no coupon.
  return RotinasNumero::TextoParaInteiro(cupomFiscal) > 0 ? cupomFiscal : QString();
}

TipoItemVenda TipoDoItem(const TLinhaVenda& l, const QString& empresaVenda) {
  // `ItemDeTroca` in the dispatch rules recognises exchanges by this "[Troca]" mark, so both must
  // change together.
  if (l.Devolvida()) return {QStringLiteral("X"), QStringLiteral("[Troca] ") + l.Detalhada};
  if (l.Cancelada()) return {QStringLiteral("R"), l.Detalhada};
  QString detalhada = l.Detalhada;
  if (!l.Empresa.isEmpty() && l.Empresa != empresaVenda)
    detalhada += QStringLiteral(" [Emp=") + l.Empresa + QLatin1Char(']');
  return {QStringLiteral("1"), detalhada};
}

VendedorItem VendedorDoItem(const TLinhaVenda& l, const QString& vendedorVenda, bool houveTroca,
                            bool comissaoPorProduto) {
  // A sale with an exchange gives its items no seller and no commission.
  if (houveTroca) return {};
  if (!comissaoPorProduto) return {l.Vendedor, 0, 0};
  return {RotinasTexto::TextoOuPadrao(l.Vendedor, vendedorVenda.trimmed()), l.Comissao, l.VlComissao};
}

bool LinhaVendaGravada(const TLinhaVenda& l, const QString& empresaVenda, bool paf) {
  if (l.Cancelada() && !paf) return false;
  // Lines of other companies are left out here; `EmpresasTransferidas` lists those companies.
  return RotinasTexto::TextoMaiusculo(l.Empresa) == RotinasTexto::TextoMaiusculo(empresaVenda);
}

QStringList EmpresasTransferidas(const QList<TLinhaVenda>& linhas, const QString& empresaVenda) {
  QStringList r;
  for (const TLinhaVenda& l : linhas)
    if (!l.Cancelada() && !l.Empresa.isEmpty() && l.Empresa.compare(empresaVenda, Qt::CaseInsensitive) != 0 &&
        !r.contains(l.Empresa, Qt::CaseInsensitive))
      r << l.Empresa;
  r.sort();
  return r;
}
