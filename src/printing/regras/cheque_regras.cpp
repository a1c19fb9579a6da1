/*
 * Converts a cheque's layout between the bank row's sixteen nullable integers and eight points,
 * and fills gaps with defaults. All the functions rely on one index order, top at 2n and left at
 * 2n + 1. Changing it in one place would misplace texts without any error.
 */
#include "printing/regras/cheque_regras.h"

const std::array<const char*, kColunasCheque>& NomesColunasCheque() {
  static const std::array<const char*, kColunasCheque> nomes{
      "ChequeValorTop",    "ChequeValorLeft",    "ChequeExtensoTop", "ChequeExtensoLeft",
      "ChequeExtenso2Top", "ChequeExtenso2Left", "ChequeNominalTop", "ChequeNominalLeft",
      "ChequeCidadeTop",   "ChequeCidadeLeft",   "ChequeDiaTop",     "ChequeDiaLeft",
      "ChequeMesTop",      "ChequeMesLeft",      "ChequeAnoTop",     "ChequeAnoLeft"};
  return nomes;
}

TPosicoesCheque PosicoesChequePadrao() {
  return {QPoint(516, 14),  QPoint(74, 48),  QPoint(74, 70),  QPoint(26, 98),
          QPoint(200, 126), QPoint(406, 126), QPoint(470, 126), QPoint(602, 126)};
}

TPadraoCheque AplicarPadraoCheque(const TColunasCheque& colunas) {
  TPadraoCheque r{colunas, false};
  auto& c = r.Colunas;
  // Indices: 0/1 amount, 2/3 words, 6/7 payee, 8/9 city, 10/11 day, 12/13 month, 14/15 year.
  if (c[8].value_or(0) == 0) {
    // Top and left are replaced together, so a stored left is lost; the nonzero 126 keeps a second
    // run from changing the row again.
    c[8] = 126;
    c[9] = 200;
    r.Alterou = true;
  }
  if (!c[0].has_value()) {
    // Indices 4 and 5 are left out: an empty second words line stays empty here and gets its place
    // in PosicoesDasColunas.
    const std::pair<int, int> padrao[] = {{0, 14}, {1, 516}, {2, 48},  {3, 74},  {6, 98},  {7, 26},
                                          {10, 126}, {11, 406}, {12, 126}, {13, 470}, {14, 126}, {15, 602}};
    for (const auto& [i, v] : padrao) c[size_t(i)] = v;
    r.Alterou = true;
  }
  return r;
}

TPosicoesCheque PosicoesDasColunas(const TColunasCheque& c) {
  // QPoint takes x first, so the left at i + 1 is read before the top: 14 and 516 give QPoint(516,
  // 14).
  const auto ponto = [&c](int i) { return QPoint(c[size_t(i) + 1].value_or(0), c[size_t(i)].value_or(0)); };
  TPosicoesCheque p{ponto(0), ponto(2), ponto(4), ponto(6), ponto(8), ponto(10), ponto(12), ponto(14)};
  if (p.Extenso2.y() == 0) p.Extenso2 = QPoint(74, 70);
  return p;
}

TColunasCheque ColunasDasPosicoes(const TPosicoesCheque& p) {
  TColunasCheque c;
  const QPoint pontos[] = {p.Valor, p.Extenso, p.Extenso2, p.Nominal, p.Cidade, p.Dia, p.Mes, p.Ano};
  for (size_t i = 0; i < 8; ++i) {
    c[2 * i] = pontos[i].y();
    c[2 * i + 1] = pontos[i].x();
  }
  return c;
}
