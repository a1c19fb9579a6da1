// The PAF copy of the cash (`caixapaf`, network database): one row per
// payment form of a fiscal document, with the printer's counters at that
// moment. The PAF files and reports read it; "CC" in `Denominacao` is a
// payment on a fiscal coupon, any other code a non-fiscal receipt.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

struct TLinhaCaixaPaf {
  QString Empresa;
  QDate DataEmissao;
  QDateTime DataHoraEmissao;
  QString FormaPagamento;
  double Valor = 0;
  QString Operador, NumeroFabricacao;
  QString Coo, Ccf, Gnf, Grg, Cdc;
  QString Denominacao;
};

// Inserts the row through the hub's replicating statement routine (queued
// for the remote server, its digest stamped in the PAF edition); false when
// it failed, which is only logged.
bool InserirCaixaPaf(const TLinhaCaixaPaf& linha);
