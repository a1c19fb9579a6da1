// The Ato COTEPE/ICMS 17/04 file the vendor libraries write from the
// printer's memories, as the emulated printer keeps them: one record a
// line, numbers zero-filled on the left and texts blank-filled on the
// right.
//   E01 fabrication number (20), additional memory letter (1), type (7),
//       brand (20), model (20), first date (8, yyyymmdd), last date (8)
//   E02 fabrication number (20), user CNPJ (14), user IE (14),
//       software house (40), its address (120)
//   E12 fabrication number (20), CRZ (6), CRO (6), first COO (6),
//       last COO (6), movement date (8), gross sale (14), grand total (18)
//   E13 fabrication number (20), CRZ (6), totaliser (7), amount (13)
//   E14 fabrication number (20), CCF (6), COO (6), date (8), total (14),
//       cancelled "S"/"N" (1)
//   E15 fabrication number (20), COO (6), item (3), code (14),
//       description (100), rate (7), total (14), cancelled "S"/"N" (1)
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class TEcfEmulada;
struct TReducaoEcf;

namespace FachadaEcf {

// The identity the records E01 and E02 carry.
struct TIdentidadeCotepe {
  QString Fabricacao, MfAdicional, Tipo, Marca, Modelo, Cnpj, Ie;
};

// E01, E02 and, for each reduction of the period, E12 and its E13.
QStringList RegistrosMemoriaCotepe(const TIdentidadeCotepe& id, const QDate& inicio, const QDate& fim,
                                   const QString& razaoSocial, const QString& endereco,
                                   const QList<TReducaoEcf>& reducoes);

// The whole file of a range of dates ("dd/mm/yyyy", "ddmmyyyy", "ddmmyy")
// or, `porData` false, of COO numbers: the fiscal-memory records of the
// reductions in the range, then E14 per coupon and E15 per item line of the
// printer's journal whose COO falls in it (only E01 and E02 when the range
// holds no movement). Empty when the range is not one.
QStringList AtoCotepeEcf(const TEcfEmulada& e, bool porData, const QString& inicio, const QString& fim);

// The printed image of the documents of a journal (the mirror of the MFD):
// the coupons at the columns a Bematech mirror prints them: "CCF:" and, from column 37,
// "COO:" and the number; three heading lines and a rule of 48 hyphens; each
// item on one line (number, code from column 5, description, quantity
// before the "x" of column 34, unit price, amount ending at column 56, "G"
// at 57) or, when its numbers do not fit there, on two (the values line
// with the quantity before the "X" of column 21, the unit price after it
// and the amount before the "G" of column 48); "cancelamento de item:nnn"
// where an item was cancelled; a rule of 18 hyphens and the total. Every
// other document of the journal (the X reading, a reduction, a fiscal
// memory reading, a report, a receipt) after a rule of 48 hyphens, as
// printed; all in the order printed.
QStringList EspelhoMfdEcf(const QStringList& fita);

}  // namespace FachadaEcf
