// The instalment plan of a register sale, as a rule over values: from what
// the cashier typed in the payment panel (cash and payment lines 2 to 4,
// their forms, start dates and instalment counts, the instalment-day fields
// of line 2, the cheque data and the discount), the rows the scratch table
// `pagartmp` takes, the change due and the amount the header's PAGAMENTO2
// holds after a surcharge. No database, no widgets: the register reads the
// panel and the payment forms into these values and appends the rows.
//
// Amounts are rounded with the hub's two-decimal rounding and compared at
// centavos. Every line's instalments total exactly what the line plans: the
// last instalment takes the remainder (negative included), for the amount
// due, the value before fees and the card fee alike.
#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "payment/regras/planos_pagamento.h"

// What the plan needs of a row of `formapag`.
struct TFormaPlano {
  QString Conta;          // CLIENTECONTA
  int Dias = 0;           // DIAS
  double Taxa = 0;        // ADMINISTRACAO (negative: a surcharge)
};
using BuscaFormaPlano = std::function<std::optional<TFormaPlano>(const QString& descricao)>;

// One of the payment lines 2 to 4 as typed.
struct TLinhaPagamento {
  QString Forma;
  double Valor = 0;         // the line's amount before any surcharge
  QDate Contagem;           // start date of the count
  int Parcelas = 1;
};

struct TEntradaPlano {
  double TotalItens = 0;    // TotalItensVenda
  double Desconto = 0;      // the header's DESCONTO
  double TotalTroca = 0;    // goods taken back
  double Dinheiro = 0;      // PAGAMENTO1
  TLinhaPagamento Linha[3]; // lines 2, 3 and 4
  // The instalment-day fields P1..P10 of line 2, as typed; used when shown.
  bool DiasVisiveis = false;
  QString Dias[10];
  QString Banco, Agencia, Doc, NumeroCartao;
  QString ContaPadrao;      // VendaContaCliente
  QString Parcela[6];       // Parcela1..Parcela6 of the company
  QDate Hoje;               // the working date (DataDisplay)
  QDate HojeComputador;     // the computer's date
};

struct TResultadoPlanoCaixa {
  std::vector<TParcela> Linhas;
  double Troco = 0;                    // 0 when there is none
  std::optional<double> Pagamento2;    // the header's PAGAMENTO2 after a surcharge on line 2
};

// The amount due: total less discount less goods taken back.
double DevidoDaVenda(const TEntradaPlano& e);

// Builds the plan. `forma` answers the payment forms (nullopt: not found).
TResultadoPlanoCaixa PlanoDaVendaCaixa(const TEntradaPlano& e, const BuscaFormaPlano& forma);

// Day offset of instalment i (from 1) of payment line n (2, 3 or 4) under
// the company's Parcela1..Parcela6.
int DiasDaParcela(int linha, int i, const QString (&parcela)[6]);

// Whole centavos of an amount, for comparisons.
qint64 Centavos(double valor);
