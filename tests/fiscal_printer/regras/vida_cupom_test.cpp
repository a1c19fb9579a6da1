// What a sale screen does with a coupon the printer holds open, from the
// printer's state and the terminal's pending mark.
#include <gtest/gtest.h>

#include "fiscal_printer/regras/vida_cupom.h"

namespace {

using VidaCupom::TAcao;
using VidaCupom::TSituacao;

// Maps the printer's state and the terminal's mark to one action. Another screen's mark leads to
// waiting whatever the printer says, and so does a silent printer while a mark is pending. With an
// S mark the sale is recorded, even if a new coupon is open. With a P mark the open coupon is
// finished or cancelled, and a closed one is judged by the counter. A C mark leads to cancelling
// or putting back, never to recording.
TEST(VidaCupom, AcaoSobreOCupomAberto) {
  const struct {
    const char* caso;
    // The values run: printer answered, coupon open, paid whole, the printer's counter, the mark,
    // the marked coupon's number, mark of another screen, and the screen's own coupon in hand,
    // which most rows leave out. With P, number 10 and nothing open, a counter of 10 or 12 means
    // the coupon was closed, and 9 means it never opened.
    TSituacao s;
    TAcao acao;
  } casos[] = {
      {"nothing open, no mark", {true, false, false, 10, "", 0, false}, TAcao::Nada},
      {"no answer, a payment pending", {false, true, true, 10, "P", 10, false}, TAcao::Esperar},
      {"no answer, nothing pending", {false, false, false, 0, "", 0, false}, TAcao::Nada},
      {"the marked coupon paid whole", {true, true, true, 10, "P", 10, false}, TAcao::Terminar},
      {"the marked coupon not paid", {true, true, false, 10, "P", 10, false}, TAcao::Cancelar},
      {"the marked coupon closed", {true, false, false, 10, "P", 10, false}, TAcao::Gravar},
      {"closed, a linked receipt after it", {true, false, false, 12, "P", 10, false}, TAcao::Gravar},
      {"the marked coupon never opened", {true, false, false, 9, "P", 10, false}, TAcao::Desfazer},
      {"another coupon open than the marked", {true, true, true, 11, "P", 10, false}, TAcao::Cancelar},
      {"a recording cut off", {true, false, false, 10, "S", 10, false}, TAcao::Gravar},
      {"a recording cut off, a coupon open since", {true, true, false, 11, "S", 10, false}, TAcao::Gravar},
      {"a coupon open with no mark", {true, true, false, 10, "", 0, false}, TAcao::Cancelar},
      {"a coupon paid whole with no mark", {true, true, true, 10, "", 0, false}, TAcao::Cancelar},
      {"another screen's mark", {true, true, false, 10, "P", 10, true}, TAcao::Esperar},
      {"another screen's closed mark", {true, false, false, 10, "S", 10, true}, TAcao::Esperar},
      {"the screen's own coupon in hand", {true, true, false, 10, "", 0, false, true}, TAcao::Nada},
      {"the screen's own coupon, a closing cut off", {true, true, false, 10, "P", 10, false, true}, TAcao::Nada},
      {"the screen's own coupon paid whole", {true, true, true, 10, "P", 10, false, true}, TAcao::Terminar},
      // A cancellation begun: the counter of the cancelled coupon stands at
      // its number, as a closed one's would; the sale is only put back.
      {"cancelled, the counter at the mark's", {true, false, false, 10, "C", 10, false}, TAcao::Desfazer},
      {"cancelled, a counter past the mark's", {true, false, false, 11, "C", 10, false}, TAcao::Desfazer},
      {"a cancellation cut off before the printer", {true, true, false, 10, "C", 10, false}, TAcao::Cancelar},
      {"a cancellation of a coupon paid whole", {true, true, true, 10, "C", 10, false}, TAcao::Cancelar},
      {"a cancellation, the screen's own coupon", {true, true, false, 10, "C", 10, false, true}, TAcao::Cancelar},
      {"a cancellation, no answer", {false, false, false, 0, "C", 10, false}, TAcao::Esperar},
      {"another screen's cancellation", {true, false, false, 10, "C", 10, true}, TAcao::Esperar},
  };
  for (const auto& c : casos) EXPECT_EQ(VidaCupom::AcaoSobreCupom(c.s), c.acao) << c.caso;
}

}  // namespace
