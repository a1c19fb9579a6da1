// The item grid of a sale screen (the register's and the counter's) brought
// up to the item rows the screen holds.
#pragma once

#include <QtGlobal>
#include <functional>

class QTableWidget;
class TRegistroEditavel;

// Right after one row was posted, changed or deleted in memory, only its
// line, when the grid shows the generation just before that change;
// otherwise every line again. `geracao` is the generation the grid shows
// (0: none), kept by the caller and updated here; `preencher(linha)` fills a
// grid line from the current row of the item query. The current row is left
// wherever the filling left it. `linhas(linha, passo)`, when given, hears
// of the grid's lines before they are filled: a line inserted (+1) or
// removed (-1) at `linha`, or every line made again (linha -1, passo the
// new count), so that what the caller keeps per line follows the grid.
void AtualizarGradeItens(QTableWidget* grade, TRegistroEditavel& itens, quint64& geracao, bool soAMudanca,
                         const std::function<void(int)>& preencher,
                         const std::function<void(int linha, int passo)>& linhas = {});
