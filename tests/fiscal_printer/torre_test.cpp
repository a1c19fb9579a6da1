// The customer pole display written through its library: the four calls in
// their order and the text on the display.
#include <gtest/gtest.h>

#include "fiscal_printer/torre.h"
#include "platform/torre_dll.h"

namespace {

TEST(Torre, EscreveLimpandoODisplay) {
  ReiniciarTorre();
  EscreveTorre(1, 1, QStringLiteral("Caixa Livre e mais um texto longo de teste"));
  EscreveTorre(1, 1, QStringLiteral("Total = 12,50"));
  EXPECT_EQ(ChamadasTorre().mid(4), (QStringList{"Open_Torre(1,16)", "Limpa_Torre", "GotoXY_Torre(1,1)",
                                                 "EnviaStr_Torre(Total = 12,50)"}));
  EXPECT_EQ(LinhasTorre().at(0).trimmed(), "Total = 12,50");
  EXPECT_EQ(LinhasTorre().at(1).trimmed(), "");
  // A text longer than the line is cut at the display's edge.
  EscreveTorre(1, 1, QString(50, QLatin1Char('x')));
  EXPECT_EQ(LinhasTorre().at(0), QString(40, QLatin1Char('x')));
}

}  // namespace
