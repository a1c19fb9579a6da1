// Rules of the stock balance routines: which way a document line moves a
// product's balance, which codes are never checked at sale time, and the
// type a line keeps when it is copied into a cancelled sale. Plain functions
// over values, with no database.
#pragma once

#include <QString>

// The three document-type lists of the company configuration: types
// without stock effect, types that take stock out, types that put it in.
struct ListasTipoEstoque {
  QString SemEstoque = QStringLiteral("39DEGSNRTXVYK");
  QString Saida = QStringLiteral("01568AUPL");
  QString Entrada = QStringLiteral("247BCF");
};

// What a line of that type does to the balance: +1 adds, -1 subtracts, 0
// nothing. The lists are tried in the order above; a type in none of them,
// or an empty or longer text, has no effect. A reversal turns the direction.
int DirecaoSaldo(const QString& tipo, bool estorno, const ListasTipoEstoque& listas = {});

// Codes sold without any stock check (tips, service charge, cover charge).
bool CodigoSemVerificacaoSaldo(const QString& codigo);

// The type of a line copied into a cancelled sale: "R" stays "R", every
// other type becomes "C".
QString TipoNoCancelamento(const QString& tipo);

// Whether reversing a cancelled document's line touches stock, serials and
// the cancelled sale at all (budgets "3" and "E" lines do not).
bool EstornoMoveItem(const QString& tipo);
