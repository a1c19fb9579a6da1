// The terminal's pending closing: the mark a sale screen keeps in its
// scratch header `cfbalcao` (local database) while one payment spans the
// fiscal printer and the database. "P" with the coupon's number (COO): all
// that the recording needs is kept (`Guardado`) and the printer is about to
// close the coupon; "S": the printer closed it and the recording runs; no
// mark once the sale is recorded or dropped. A mark left by a run that was
// cut off is settled against the printer's own counters at the next
// opening, so a closed coupon is recorded once and one that did not close
// records nothing.
//
// Plain reads and writes of the scratch header over a connection; the
// printer's answer comes from the caller. Throw ErroBanco.
#pragma once

#include <QString>
#include <functional>

#include "platform/banco.h"

namespace FechamentoPendente {

inline const QString Pendente = QStringLiteral("P");
inline const QString Fechado = QStringLiteral("S");

struct TMarca {
  QString Numero, Coo, Estado, Guardado;
  // The screen that left it: the "Origem" of its kept values (empty: the
  // register's).
  QString Origem;
  bool Vazia() const { return Estado != Pendente && Estado != Fechado; }
};

TMarca Ler(TConexao& local);
// Writes the sale number, coupon number, state and kept values.
void Marcar(TConexao& local, const QString& numero, const QString& coo, const QString& estado,
            const QString& guardado);
// No mark: the sale left the screen (recorded or dropped).
void Limpar(TConexao& local);
// The scratch header's one row, made when the terminal has none (a
// terminal that only pays stored documents never opened the register).
void Preparar(TConexao& local);

// What the printer says of the pending coupon.
enum class TCupom { Fechou, NaoFechou, NaoSabe };
enum class TAcerto {
  Nenhum,      // no mark
  Fechada,     // the coupon closed: the mark stands at "S" and the sale is to be recorded
  Descartada,  // the coupon did not close: the mark dropped
  Pendente,    // the printer cannot tell: the mark kept
};
// Settles the mark: a "P" becomes "S" when `cupom` says its coupon closed,
// is dropped when it did not, and stays when nothing is known; an "S"
// answers Fechada. `origem` names the screen settling: the mark of another
// screen is left as it is and answers Pendente.
TAcerto Acertar(TConexao& local, const std::function<TCupom(const QString& coo)>& cupom,
                const QString& origem = QString());

}  // namespace FechamentoPendente
