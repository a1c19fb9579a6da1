// Where the eight texts of a bank's cheque print: the sixteen position
// columns of the bank's row in `banco` (top and left of each text, report
// pixels from the cheque's top-left corner) and the defaults a bank gets
// when it has none.
#pragma once

#include <QPoint>
#include <QString>
#include <array>
#include <optional>

// Top and left of each text (QPoint(left, top)).
struct TPosicoesCheque {
  QPoint Valor, Extenso, Extenso2, Nominal, Cidade, Dia, Mes, Ano;
};

// The columns in their order: top then left of the amount, words line 1,
// words line 2, payee, city, day, month and year.
constexpr int kColunasCheque = 16;
using TColunasCheque = std::array<std::optional<int>, kColunasCheque>;
const std::array<const char*, kColunasCheque>& NomesColunasCheque();

// The defaults of a bank as shown by the designer: amount 14/516, words
// 48/74 and 70/74, payee 98/26, city 126/200, day 126/406, month 126/470,
// year 126/602 (top/left).
TPosicoesCheque PosicoesChequePadrao();

// The defaults applied to a stored row: the city's place when its top is 0
// (or empty); every place but the second words line's and the city's when
// the amount's top is empty. `Alterou`: the row must be stored at once.
struct TPadraoCheque {
  TColunasCheque Colunas;
  bool Alterou = false;
};
TPadraoCheque AplicarPadraoCheque(const TColunasCheque& colunas);

// The places of a row (empty columns read 0); a second words line whose top
// is 0 shows at 70/74.
TPosicoesCheque PosicoesDasColunas(const TColunasCheque& colunas);
TColunasCheque ColunasDasPosicoes(const TPosicoesCheque& p);
