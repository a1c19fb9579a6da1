// Steps of the register's payment that belong to other modules: the closing
// of the sale (coupon, recording, receivables, prints) after the checks and
// the instalment plan, the pharmacy programme's actions and the customer
// pole display. Each slot has a stand-in; the module that owns the step sets
// its slot at start-up.
#pragma once

#include <QString>
#include <functional>

class TBalcao;

struct GanchosPagamento {
  // The closing steps of a confirmed payment; runs after every check passed
  // and the instalment plan is in `pagartmp`. Default: the register's own
  // closing (`TBalcao::FecharVenda`).
  std::function<void(TBalcao& caixa)> FecharVenda = [](TBalcao&) {};
  // `TformFarmacia.ExecutarAcao` (action "CONFIRMAR", "VINCULADO") for a
  // document number. Stand-in: the shell's module entry of that name.
  std::function<void(const QString& acao, const QString& numero)> FarmaciaExecutarAcao;
  // `EscreveTorre`: one text on the customer pole display at a row and
  // column. The register sets the display's own routine.
  std::function<void(int linha, int coluna, const QString& texto)> EscreveTorre = [](int, int, const QString&) {};
};

GanchosPagamento& GanchosDoPagamento();
