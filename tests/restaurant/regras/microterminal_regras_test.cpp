// The TR100's order record read into its parts; the frames every
// micro-terminal line carries taken out of what the line delivered.
#include <gtest/gtest.h>

#include "platform/quadro_microterminal.h"
#include "restaurant/regras/microterminal_regras.h"

namespace {

TEST(RegistroTr100, PartesDoRegistro) {
  struct Caso {
    const char *registro, *mesa, *produto, *qtde;
  } casos[] = {
      {"5;123:2", "005", "123", "2"},
      {" 12 ; 77 :1.5.0          ", "012", "77", "1,5.0"},
      {"123:2", "000", "123", "2"},
      {"5;123", "005", "", ""},
      {"x;1:123456789012345678", "000", "1", "123456789012345"},
  };
  for (const Caso& c : casos) {
    const TPedidoTr100 p = LerPedidoTr100(QString::fromLatin1(c.registro).leftJustified(250, ' '));
    EXPECT_EQ(p.Mesa, c.mesa) << c.registro;
    EXPECT_EQ(p.Produto, c.produto) << c.registro;
    EXPECT_EQ(p.Quantidade, c.qtde) << c.registro;
  }
}

// What a line delivered, read frame by frame: noise before a frame, a
// stray STX before a valid frame (alone, or after a frame cut short), a
// frame whose check byte is wrong, a frame not yet whole, a check byte that
// happens to be STX.
TEST(QuadroMicroterminal, QuadrosTiradosDaLinha) {
  using QuadroMicroterminal::Montar;
  const QByteArray stx(1, QuadroMicroterminal::Stx);
  QByteArray errado = Montar("P01RUIM");
  errado[errado.size() - 1] = char(errado.back() ^ 0x55);
  // A body whose check byte is 0x02: "A" xor ETX (0x41 ^ 0x03 = 0x42) is
  // not; "\x01" xor ETX is 0x02.
  const QByteArray bccStx = Montar("\x01");
  ASSERT_EQ(bccStx.back(), QuadroMicroterminal::Stx);
  struct Caso {
    const char* nome;
    QByteArray linha;
    QList<QByteArray> corpos;
    QByteArray sobra;
  } casos[] = {
      {"ruido antes", "xyz" + Montar("P015;123:2"), {"P015;123:2"}, {}},
      {"STX solto", stx + Montar("P015;123:2"), {"P015;123:2"}, {}},
      {"quadro cortado", stx + "P01" + Montar("P015;77:1"), {"P015;77:1"}, {}},
      {"verificador errado", errado + Montar("P01OK"), {"P01OK"}, {}},
      {"dois quadros", Montar("A1") + Montar("B2"), {"A1", "B2"}, {}},
      {"verificador STX", bccStx + Montar("B2"), {"\x01", "B2"}, {}},
      {"incompleto", stx + Montar("P01").left(3), {}, Montar("P01").left(3)},
  };
  for (Caso& c : casos) {
    QList<QByteArray> lidos;
    QByteArray corpo;
    while (QuadroMicroterminal::Proximo(c.linha, corpo)) lidos << corpo;
    EXPECT_EQ(lidos, c.corpos) << c.nome;
    EXPECT_EQ(c.linha, c.sobra) << c.nome;
  }
}

}  // namespace
