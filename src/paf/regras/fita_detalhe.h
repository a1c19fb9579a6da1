// Reading the detail tape of a fiscal printer (the text mirror of its MFD):
// each coupon's number and, in the order printed, its item lines and item
// cancellations, read at the columns the printer prints them.
//
// A coupon begins at a line holding "COO:" (the six characters after it are
// its number); its item block begins after the last rule of 48 hyphens
// found on the 4th, 5th, 8th or 9th line from there and ends at a rule of
// 18 hyphens. An item takes one line when column 57 holds "G" and two when
// column 48 of the next line does (the values then on that line); its code
// is the text from column 5 to the first blank. Right after an item, a line
// "cancelamento de item:nnn" (or "cancelamento item:nnn") cancels item nnn;
// a following line with " X " belongs to it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The quantity of a one-line item: the two characters before the last "x"
// of columns 1-56; without one, the end of the second token left of the
// amount (as the printer's older layout is read).
QString QtRetorno(const QString& linha);
// The quantity of the values line of a two-line item: the 7 characters
// that start 8 columns before its first "X", trimmed.
QString QtRetorno2(const QString& linha);
// A number of the tape ("12,50", "3"): digits with a decimal comma; false
// when the text is not one.
bool NumeroFitaPaf(const QString& texto, double& valor);

// One item line, or one item cancellation, of a coupon.
struct TLancamentoFitaPaf {
  bool Cancelamento = false;
  QString Numero;  // the item number, three characters
  QString Codigo;
  double Quantidade = 0, Unitario = 0, Total = 0;
};

struct TCupomFitaPaf {
  int Linha = 0;  // where its "COO:" line is (0-based)
  QString Coo;
  QList<TLancamentoFitaPaf> Lancamentos;
  // Item lines whose quantity or amount is not a number (left out).
  int Ilegiveis = 0;
};

// Every coupon of the tape with an item block.
QList<TCupomFitaPaf> LerFitaDetalhePaf(const QStringList& linhas);
