/*
 * Works out how many units of one origin product to move and, over the finished rows, the weight,
 * the line totals and whether anything is to be posted.
 */
#include "exchange/regras/transferencia_regras.h"

#include <cmath>

std::optional<TLinhaTransfere> LinhaSugerida(TLinhaTransfere l, const std::optional<TDestinoTransfere>& destino) {
  l.DisponivelOrigem = l.SaldoOrigem - l.MinimoOrigem;
  if (!(l.SaldoOrigem > 0)) return std::nullopt;
  if (!destino || !destino->Minimo) return std::nullopt;
  l.MinimoDestino = *destino->Minimo;
  l.SaldoDestino = destino->Saldo.value_or(0);
  // A destination row without a balance counts as 0. With a minimum of 10, a balance of 4 and 5
  // units at the origin, the shortfall of 6 is capped to 5.
  l.Sugestao = l.MinimoDestino - l.SaldoDestino;
  if (l.Sugestao > l.SaldoOrigem) l.Sugestao = l.SaldoOrigem;
  if (!(l.Sugestao > 0)) return std::nullopt;
  if (l.DisponivelOrigem < 0) l.Transfere = QStringLiteral("N");
  return l;
}

double PesoTransferido(const std::vector<TLinhaTransfere>& linhas) {
  double peso = 0;
  for (const TLinhaTransfere& l : linhas)
    if (l.Transfere == QLatin1String("S")) peso += l.Peso * l.Sugestao;
  return peso;
}

bool TemAlgoATransferir(const std::vector<TLinhaTransfere>& linhas) {
  for (const TLinhaTransfere& l : linhas)
    if (l.Vai()) return true;
  return false;
}

double TotalLinhaTransfere(const TLinhaTransfere& linha) {
  return std::round(linha.Sugestao * linha.PrecoCusto * 100.0) / 100.0;
}
