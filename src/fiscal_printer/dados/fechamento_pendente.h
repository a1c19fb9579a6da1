// The terminal's pending closing: the mark a sale screen keeps in its
// scratch header `cfbalcao` (local database) while one payment spans the
// fiscal printer and the database. "P" with the coupon's number (COO): all
// that the recording needs is kept (`Guardado`) and the printer is about to
// close the coupon; "S": the printer closed it and the recording runs; "C":
// the coupon is being cancelled (or never closed) and the sale is being put
// back as it was; no mark once the sale is recorded or put back, the mark
// going last, after the items, the reservation and the stamp. A mark left
// by a run that was cut off is settled against the printer's own counters
// at the next opening, so a closed coupon is recorded once and one that did
// not close records nothing; a "C" is never read as closed, whatever the
// printer's counter says after the cancellation.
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
inline const QString Cancelando = QStringLiteral("C");

struct TMarca {
  QString Numero, Coo, Estado, Guardado;
  // The screen that left it: the "Origem" of its kept values (empty: the
  // register's).
  QString Origem;
  bool Vazia() const { return Estado != Pendente && Estado != Fechado && Estado != Cancelando; }
};

TMarca Ler(TConexao& local);
// Writes the sale number, coupon number, state and kept values.
void Marcar(TConexao& local, const QString& numero, const QString& coo, const QString& estado,
            const QString& guardado);
// No mark: the sale left the screen (recorded or dropped).
void Limpar(TConexao& local);
// A pending mark ("P") becomes "C" before its coupon is cancelled: from
// then on the sale is only put back. A closed mark is left as it is.
void MarcarCancelamento(TConexao& local);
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
// answers Fechada, a "C" is dropped and answers Descartada. `origem` names
// the screen settling: the mark of another screen is left as it is and
// answers Pendente.
TAcerto Acertar(TConexao& local, const std::function<TCupom(const QString& coo)>& cupom,
                const QString& origem = QString());

}  // namespace FechamentoPendente
