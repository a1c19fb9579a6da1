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

// The discount per unit a stored line is sold with: the printer's line
// (its gross less the quantity times the discount, to the centavo) is the
// stored total.
TEST(TotalItemEcf, DescontoUnitarioDaLinhaGuardada) {
  const struct {
    double qtde, preco, total;
    TModo modo;
    int decimais;
    qint64 descontoDaLinha;  // centavos
  } casos[] = {
      {2, 120, 216, TModo::Arredondar, 2, 2400},
      // 3 x 10,05 at 10 %: the order keeps 27,14; 1,00 a unit would print 27,15.
      {3, 10.05, 27.14, TModo::Arredondar, 2, 301},
      {0.85, 59.90, 45.82, TModo::Truncar, 2, 509},  // gross 50,91 cut
      {12.345, 5.999, 70.00, TModo::Arredondar, 3, 406},
      // No discount left, or a total above the gross: none.
      {1, 10, 10, TModo::Arredondar, 2, 0},
      {1, 10, 11, TModo::Arredondar, 2, 0},
      {0, 10, 0, TModo::Arredondar, 2, 0},
  };
  for (const auto& c : casos) {
    const double unitario = TotalItemEcf::DescontoUnitario(c.qtde, c.preco, c.total, c.modo, c.decimais);
    EXPECT_EQ(qRound64(unitario * c.qtde * 100), c.descontoDaLinha) << c.qtde << " x " << c.preco << " = " << c.total;
    if (c.descontoDaLinha > 0)
      EXPECT_EQ(TotalItemEcf::Centavos(c.qtde, c.preco, c.modo, c.decimais) - c.descontoDaLinha, qRound64(c.total * 100));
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
