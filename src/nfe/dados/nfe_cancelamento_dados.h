// The movement of a cancelled NF-e: once the authority registered the
// cancellation, the sale or service order it came from is kept under a new
// number (for a new note) or given up, and stands cancelled under a "CV"
// number with the note's `danfe` rows. One business write: any failing
// statement undoes all of it (ErroBanco).
#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

class EscritaRede;

struct TMovimentoCancelado {
  QString Numero;          // the movement's number (empty: "INDEFINIDO")
  QString Empresa;         // the note's company
  bool MultiEmpresa = false;  // statements carry the company
  bool Manter = false;     // kept for a new note, else given up
  QString TabelaItens;     // the item table of the movement shown
  QString RecnoOrdem;      // the service order's row shown on the screen
  qint64 RecnoDanfe = 0;   // the note's row
  QDateTime Atualizado;    // stamped on the renumbered ledger rows
  // The next number of a counter kind for a document table; throws ErroBanco
  // (or ends the operation) when there is none.
  std::function<QString(const QString& tipo, const QString& tabela)> ProximoNumero;
  // Returns one item row's quantity to stock, within the write.
  std::function<void(const QString& tabela, const QString& recno)> DevolverEstoque;
};

namespace NfeCancelamentoDados {

// The whole update; returns the "CV" number the movement now stands under.
QString CancelarMovimento(EscritaRede& escrita, const TMovimentoCancelado& m);

// The status of a `danfe` row ("" when it is gone).
QString StatusDanfe(qint64 recno);

}  // namespace NfeCancelamentoDados
