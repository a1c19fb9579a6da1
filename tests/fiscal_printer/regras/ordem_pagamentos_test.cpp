// The order of a coupon's payments: every form reaches the printer before
// the coupon's total is covered, the change coming out of the last one.
#include <gtest/gtest.h>

#include "fiscal_printer/regras/ordem_pagamentos.h"

namespace {

TEST(OrdemPagamentos, AFormaDoTrocoPorUltimo) {
  const struct {
    const char* nome;
    QList<qint64> valores;
    qint64 total;
    QList<int> ordem;
  } casos[] = {
      {"cash above the bill and a card", {2000, 210}, 1210, {1, 0}},
      {"cash and card adding up to the bill", {1000, 210}, 1210, {0, 1}},
      {"cash and card with change on the card's side", {1100, 210}, 1210, {0, 1}},
      {"cash above the bill in the second form", {210, 2000}, 1210, {0, 1}},
      {"a gap between the forms", {2000, 0, 210}, 1210, {2, 0}},
      {"two cards and cash above the bill", {5000, 1000, 2000}, 4000, {1, 2, 0}},
      {"cash alone", {2000}, 1210, {0}},
      {"nothing paid", {0, 0}, 1210, {}},
      // 6,00 three times on 10,00: no form takes the change of 8,00.
      {"no form above the change", {600, 600, 600}, 1000, {0, 1, 2}},
      {"no total known", {2000, 210}, 0, {0, 1}},
      // The Bematech order: 100,00 and 20,00 on 80,00, form 2 first.
      {"the printer maker's case", {10000, 2000}, 8000, {1, 0}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(OrdemPagamentos::Ordem(c.valores, c.total), c.ordem);
  }
}

}  // namespace
