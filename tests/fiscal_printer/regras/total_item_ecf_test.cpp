// An item's total as the fiscal printer works it out, from the quantity in
// thousandths and the price in centavos, by the mode it is programmed with.
#include <gtest/gtest.h>

#include "fiscal_printer/regras/total_item_ecf.h"

namespace {

using TotalItemEcf::TModo;

TEST(TotalItemEcf, ComoAImpressoraCalcula) {
  const struct {
    double qtde, preco;
    TModo modo;
    int decimais;
    qint64 centavos;
  } casos[] = {
      // 0,85 x 59,90 = 50,915: the half centavo a double misses.
      {0.85, 59.90, TModo::Arredondar, 2, 5092}, {0.85, 59.90, TModo::Truncar, 2, 5091},
      {0.247, 4.99, TModo::Arredondar, 2, 123},  {0.247, 4.99, TModo::Truncar, 2, 123},
      {3, 0.333, TModo::Arredondar, 2, 99},      {2, 10, TModo::Truncar, 2, 2000},
      // A three-decimal price (fuel): 12,345 l x 5,999.
      {12.345, 5.999, TModo::Arredondar, 3, 7406}, {12.345, 5.999, TModo::Truncar, 3, 7405},
      {1.005, 1.00, TModo::Arredondar, 2, 101},  {1.005, 1.00, TModo::Truncar, 2, 100},
      {0, 59.90, TModo::Arredondar, 2, 0},
      // Without a printer: the stored price whole, the product rounded.
      {1, 3.335, TModo::Produto, 2, 334},        {1, 3.335, TModo::Arredondar, 2, 333},
      {1, 3.335, TModo::Truncar, 2, 333},        {0.85, 59.90, TModo::Produto, 2, 5092},
      {2, 1.2345, TModo::Produto, 2, 247},       {3, 0.333, TModo::Produto, 2, 100},
      {12.345, 5.999, TModo::Produto, 3, 7406},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(TotalItemEcf::Centavos(c.qtde, c.preco, c.modo, c.decimais), c.centavos)
        << c.qtde << " x " << c.preco << (c.modo == TModo::Truncar ? " T" : " A");
    EXPECT_DOUBLE_EQ(TotalItemEcf::Valor(c.qtde, c.preco, c.modo, c.decimais), double(c.centavos) / 100);
  }
}

TEST(TotalItemEcf, ModoDoTerminal) {
  EXPECT_EQ(TotalItemEcf::ModoDoTerminal("A", true), TModo::Arredondar);
  EXPECT_EQ(TotalItemEcf::ModoDoTerminal("a", false), TModo::Arredondar);
  EXPECT_EQ(TotalItemEcf::ModoDoTerminal("T", false), TModo::Truncar);
  EXPECT_EQ(TotalItemEcf::ModoDoTerminal("", true), TModo::Truncar);
  EXPECT_EQ(TotalItemEcf::ModoDoTerminal("", false), TModo::Arredondar);
}

}  // namespace
