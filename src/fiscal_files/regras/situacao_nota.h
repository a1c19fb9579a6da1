// Where an issued note goes in the fiscal files (Sintegra, SPED) by what the
// tax authority answered to its sends (the `autorizacao` texts of table
// `danfe`). Nothing here raises.
#pragma once

#include <QStringList>

enum class SituacaoNotaArquivo {
  Regular,    // a note on paper, or an electronic one the authority authorised
  Cancelada,  // authorised and then cancelled
  Fora,       // never authorised (pending, refused, denied, unused number): no fiscal document
};

// The place of a note from the statuses of all its sends: none at all (a
// note not issued electronically) or any "Autorizado", "DPEC" or "FSDA" is
// Regular ({"Pendente Autorização", "Autorizado"} → Regular); "Cancelada"
// is Cancelada (it comes after the authorisation); anything else only is Fora ({"Pendente Autorização"} → Fora).
SituacaoNotaArquivo SituacaoNotaNosArquivos(const QStringList& autorizacoes);
