// The kitchen's rules as plain functions: the colour of a row of the kitchen
// display, its columns' widths, and the texts the kitchen-note dialog
// writes. No database, no widgets, nothing raises.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace RegrasCozinhaDisplay {

// The look of a display row, tested in this order: concluded (the grid's
// own), "Cancelado" (orange, struck out), late (`atraso` above 0: red), less
// than 10 % of the preparation time left (yellow), else on time (green).
enum class TCorCozinha { Concluido, Cancelado, Atrasado, QuasePrazo, NoPrazo };
// (prep 20, 19 minutes: 5 % left, yellow; prep 10, 9 minutes: 10 % left, green.)
TCorCozinha CorCozinha(bool concluido, const QString& obs, std::optional<int> atraso, std::optional<int> duracao,
                       int tempoPreparo);
// The visible columns' titles and shares of the grid's width (percent).
inline constexpr std::array<int, 9> kLargurasCozinha = {5, 4, 21, 15, 10, 10, 8, 7, 15};
// A column's width in whole pixels.
int LarguraColunaCozinha(int larguraGrade, int percentual);

// The item's note from the ticked texts, in list order: "desc { A\r\nB }";
// nothing ticked gives "desc {  }".
QString DetalhadaComNotas(const QString& descricao, const QStringList& marcadas);
// The pre-defined note line: the ticked texts with no separator ("BEM
// PASSADOS/SAL").
QString LinhaNotasPreDefinidas(const QStringList& marcadas);

}  // namespace RegrasCozinhaDisplay
