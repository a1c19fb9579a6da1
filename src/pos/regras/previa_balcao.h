// Rules of the counter's payment preview and hand-over, free of screens and
// data: the item discount percentage the counter derives from a money
// discount, the planned instalments of the preview (cash, up to three
// payment forms, the day terms of form 2) and their memo lines, the credit
// exemption of a form paid at once, the integer fields of the transit row
// and the `ittrans` type of an item line.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "payment/regras/planos_pagamento.h"

// The percentage of an item's money discount per unit: the share of the
// unit price rounded to two decimals, times 100 (1,00 off 3,00 is 33).
double PercentualDescontoBalcao(double vlDesconto, double precoVenda);

// One payment form of the preview (forms 2 to 4).
struct TFormaPrevia {
  QString Forma;      // the name chosen ("" none)
  double Valor = 0;   // Pagamento2..4
  QDate Inicio;       // PreviaData2..4
  int Parcelas = 1;   // PreviaQ2..4
  int Dias = 0;       // DIAS of the form in `formapag`
};

struct TEntradaPrevia {
  double Dinheiro = 0;       // Pagamento1
  double TotalItens = 0;     // TotalItensVenda
  double Desconto = 0;       // the discount on the total
  TFormaPrevia Forma[3];
  // The day terms P1..P10 of form 2, as typed; used while shown.
  bool DiasVisiveis = false;
  QString Dias[10];
  QString Parcela[6];        // the company's Parcela1..Parcela6
  QDate Hoje;                // the working date
};

// The planned instalments, in the order the preview lists them. Every
// form's rows add up to its amount: the last instalment takes the
// remainder, below zero included.
std::vector<TParcela> PlanoPreviaBalcao(const TEntradaPrevia& e);

// The count of day terms P1..P10 above zero.
int TermosDaPrevia(const QString (&dias)[10]);

// A memo line: "R$ 33,33 -  31/03/2024 - F01 - CHEQUE".
QString LinhaMemoPrevia(const TParcela& p, const QString& moeda, int decimais);

// A form of `dias` 0 or less paid at once (starting on the working date in
// fewer than two instalments) is left out of the credit check.
bool FormaIsentaDeCredito(int dias, const QDate& inicio, const QDate& hoje, int parcelas);

// The `ittrans` type of a counter item: its print mark when not blank,
// otherwise its item type.
QString TipoItemTransito(const QString& imprimiu, const QString& tipo);
