// The save checks of the register tables beyond the finance ones of
// `ConferirLinha`: stock classifications and kits, places and lists, and the
// registers of the vertical modules, of the organizer and of the publisher's
// site. Each table's checks run in order and the first that fails refuses;
// nothing here raises, the lookups come in as functions.
#pragma once

#include <optional>

#include "tabelas/regras/campos_tabelas.h"

struct TLinhaConferida {
  const ValorDaLinha& Valor;
  const LocalizarValor& Localizar;
  const QString& Apelido;
  const TContextoLinha& Contexto;
};

// The refusal of a row of `tabela` (lower case; "aux" + the table for a
// detail list), or nothing (also for a table without checks).
std::optional<TRecusaLinha> ConferirOutraLinha(const QString& tabela, const TLinhaConferida& linha);

// The first character of "[](){}|!{}<>&^" the text holds, in that order;
// null when none.
QString CaracterProibido(const QString& texto);
// A restaurant table's number as it is kept: three digits ("7" is "007",
// "BLC" is "000").
QString NumeroDaMesa(const QString& texto);
