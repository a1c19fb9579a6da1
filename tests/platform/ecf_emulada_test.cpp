// The emulated fiscal printer: coupon state, counters and refusals.
#include <gtest/gtest.h>

#include "platform/ecf_emulada.h"

namespace {

// The steps run in order on one printer, so each row of the table starts from the state the row
// before it left. A row that is added, dropped or moved changes what the later rows must expect.
TEST(EcfEmulada, CupomContadoresERecusas) {
  TEcfEmulada ecf;
  EXPECT_FALSE(ecf.AbrirCupom());  // not connected
  ASSERT_TRUE(ecf.Conectar("Emul"));
  EXPECT_FALSE(ecf.Conectar("COM2"));

  // The figures in a row are those read after its operation. The grand total takes the 12.50 when
  // the first coupon closes, and stays at 12.5 when the second one, with an equal item, is
  // cancelled.
  const struct {
    bool (TEcfEmulada::*operacao)();
    bool aceita, aberto;
    int coo, crz;
    double total, grandeTotal;
  } passos[] = {
      {&TEcfEmulada::FecharCupom, false, false, 0, 0, 0, 0},
      {&TEcfEmulada::AbrirCupom, true, true, 1, 0, 0, 0},
      {&TEcfEmulada::AbrirCupom, false, true, 1, 0, 0, 0},
      {&TEcfEmulada::ReducaoZ, false, true, 1, 0, 0, 0},
      {nullptr, true, true, 1, 0, 12.5, 0},  // an item of 12.50
      {&TEcfEmulada::FecharCupom, true, false, 1, 0, 12.5, 12.5},
      {&TEcfEmulada::AbrirCupom, true, true, 2, 0, 0, 12.5},
      {nullptr, true, true, 2, 0, 12.5, 12.5},
      {&TEcfEmulada::CancelarCupom, true, false, 2, 0, 0, 12.5},
      {&TEcfEmulada::LeituraX, true, false, 3, 0, 0, 12.5},
      {&TEcfEmulada::ReducaoZ, true, false, 4, 1, 0, 12.5},
  };
  int i = 0;
  for (const auto& p : passos) {
    SCOPED_TRACE(i++);
    // A null operation stands for the sale, which takes an argument and so does not fit the
    // table's pointer type.
    EXPECT_EQ(p.operacao ? (ecf.*p.operacao)() : ecf.VenderItem(12.5), p.aceita);
    EXPECT_EQ(ecf.CupomAberto(), p.aberto);
    EXPECT_EQ(ecf.Coo(), p.coo);
    EXPECT_EQ(ecf.Crz(), p.crz);
    EXPECT_DOUBLE_EQ(ecf.TotalCupom(), p.total);
    EXPECT_DOUBLE_EQ(ecf.GrandeTotal(), p.grandeTotal);
  }
  EXPECT_FALSE(ecf.VenderItem(0));
  EXPECT_EQ(ecf.Chamadas.first(), "AbrirCupom");
  EXPECT_TRUE(ecf.Chamadas.contains("VenderItem:12.50"));
}

}  // namespace
