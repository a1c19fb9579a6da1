// A movement document copied, header and lines, into a new document of the
// same kind under a new number (its date, party and observation kept, no
// payments), and the party an errata letter is addressed to. The copy is one
// business write of the routines given; failures throw ErroBanco.
#pragma once

#include <QString>

#include "stock/regras/conversao_movimento.h"

class TConexao;
class TRotinasMovimento;

struct TClonagemMovimento {
  QString Numero;  // the copy's number
  double Total = 0;
};

// Copies the header `recno` of `tabela` and its lines of `tabelaItens` under
// `numeroNovo`; the total is the live lines' totals and IPI less the
// document's discount.
TClonagemMovimento ClonarMovimento(TRotinasMovimento& rotinas, const QString& tabela, const QString& tabelaItens,
                                   qint64 recno, const QString& numeroNovo, const QString& maquina,
                                   const QString& operador);

// The addressee of the errata letter of a document of a caption: a supplier
// for internal and transfer entries, a customer otherwise, by its fantasy
// name; only the document's party when it is registered under no such name.
RegrasConversao::DestinatarioErrata DestinatarioDaErrata(TConexao& rede, const QString& legenda,
                                                         const QString& cliente);
