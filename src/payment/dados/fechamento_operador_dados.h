// The operator's blind closing of her drawer: the day's drawer rows of a
// register and operator totalled per payment form into the closing
// (`apurado` and its lines `apuradodet`) without showing them. Counted
// figures already typed on a line survive; the system figures are rebuilt
// at every run, so a second run gives the same figures.
#pragma once

#include <QDate>
#include <QString>
#include <functional>

struct TFechamentoOperador {
  QString Empresa;  // the company of new rows
  QDate Data;
  QString Operador, NumeroCaixa;
};

enum class ResultadoFechamentoOperador { Apurado, JaFechado, SemLancamentos };

// One business write over the closing's rows, read for update: two
// terminals closing one register, day and operator wait for each other and
// never add into the same lines twice. `progresso` is told (row, rows) as
// the drawer rows are counted. Throws ErroBanco (nothing written).
ResultadoFechamentoOperador ApurarCaixaOperador(const TFechamentoOperador& f,
                                                const std::function<void(int, int)>& progresso = {});
