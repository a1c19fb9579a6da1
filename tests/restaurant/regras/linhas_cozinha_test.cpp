#include <gtest/gtest.h>

#include "restaurant/regras/linhas_cozinha.h"

using namespace RegrasCozinha;

namespace {

TSlipItem itemCozinha(const QString& descricao, const QString& nota = QString()) {
  TSlipItem i;
  i.LinhasTopo = 1;
  i.LinhasRodape = 2;
  i.Pedido = "VN-00000001/25";
  i.Mesa = "007";
  i.GarcomVenda = "JOÃO DA SILVA";
  i.Data = "14/03/2025";
  i.Hora = "12:30";
  i.Operador = " ANA ";
  i.Quantidade = "1,000";
  i.Descricao = descricao;
  i.Nota = nota;
  return i;
}

TEST(LinhasCozinha, LayoutPeloPapel) {
  const struct {
    const char *Papel, *Estacao;
    TLayoutCozinha Layout;
  } casos[] = {{"Procomp DOS", "", TLayoutCozinha::Procomp},
               {"", "Procomp DOS", TLayoutCozinha::Procomp},
               {"PR-100", "Lx 300", TLayoutCozinha::Pr100},
               {"PR-100", "4200 Genérica", TLayoutCozinha::Pr100},
               {"", "Lx 300", TLayoutCozinha::Lx300},
               {"Lx 300", "", TLayoutCozinha::Lx300},
               {"", "Bematech - MP4200TH", TLayoutCozinha::Termica},
               {"Bematech - MP20MI", "Lx 300", TLayoutCozinha::Termica},
               {"", "4200 Genérica", TLayoutCozinha::Simples},
               {"Epson", "4200 Genérica", TLayoutCozinha::Simples},
               {"Epson", "Lx 300", TLayoutCozinha::Escape},
               {"", "", TLayoutCozinha::Escape}};
  for (const auto& c : casos)
    EXPECT_EQ(LayoutCozinha(QString::fromUtf8(c.Papel), QString::fromUtf8(c.Estacao)), c.Layout)
        << c.Papel << " / " << c.Estacao;
}

TEST(LinhasCozinha, SlipProcompInteiro) {
  const QStringList l =
      LinhasSlip(TLayoutCozinha::Procomp, itemCozinha("PIZZA GRANDE DE CALABRESA COM"));  // 29 characters
  const QString cond = "\x0f", ce = "\x0f\x0e";
  EXPECT_EQ(l, (QStringList{" ", " ", cond + QString(40, '-'), ce + "Mesa:007 Garcom:JOAO DA SILVA",
                            ce + "Pedido:VN-00000001/25", cond + "Data: 14/03/2025  Hora: 12:30", "Operador:ANA",
                            QString(40, '-'), ce + " 1,00 - PIZZA GRANDE DE CAL", ce + "ABRESA COM",
                            cond + QString(40, '-'), " ", " ", " "}));
  // LF CR after every line.
  EXPECT_TRUE(BytesRaw({"A", "B"}) == QByteArray("A\n\rB\n\r"));
}

TEST(LinhasCozinha, DescricaoENotaCortadas) {
  // 30 characters: 1 to 19 on the item line, 20 to 30 below.
  const QString trinta = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234";
  QStringList l = LinhasSlip(TLayoutCozinha::Procomp, itemCozinha(trinta));
  ASSERT_TRUE(l.contains("\x0f\x0e 1,00 - ABCDEFGHIJKLMNOPQRS"));
  EXPECT_TRUE(l.contains("\x0f\x0eTUVWXYZ1234"));
  // 22 characters whose 20th to 22nd are blanks: no continuation line.
  l = LinhasSlip(TLayoutCozinha::Procomp, itemCozinha("ABCDEFGHIJKLMNOPQRS   "));
  EXPECT_EQ(l.indexOf(QString(40, '-'), 3) + 2, l.indexOf("\x0f" + QString(40, '-'), 3));
  // A note of 60 characters: 24, 24 and 12; a slice starting with a blank
  // is left out.
  const QString nota = QString(24, 'A') + QString(24, 'B') + QString(12, 'C');
  l = LinhasSlip(TLayoutCozinha::Procomp, itemCozinha("SUCO", nota));
  const int branco = l.indexOf(" ", 4);
  EXPECT_EQ(l.mid(branco, 4), (QStringList{" ", "\x0f\x0e" + QString(24, 'A'), "\x0f\x0e" + QString(24, 'B'),
                                           "\x0f\x0e" + QString(12, 'C')}));
  l = LinhasSlip(TLayoutCozinha::Simples, itemCozinha("SUCO", QString(24, 'A') + " " + QString(10, 'B')));
  EXPECT_TRUE(l.contains(QString(24, 'A')));
  EXPECT_FALSE(l.contains(" " + QString(10, 'B')));
  // The thermal slip: 24 characters, more from the 25th, no prefixes.
  l = LinhasSlip(TLayoutCozinha::Termica, itemCozinha(trinta));
  EXPECT_TRUE(l.contains(" 1,00 - ABCDEFGHIJKLMNOPQRSTUVWX"));
  EXPECT_TRUE(l.contains("YZ1234"));
  EXPECT_EQ(l.last(), " ");
}

TEST(LinhasCozinha, DeliverySetorESenha) {
  TSlipItem i = itemCozinha("SUCO");
  i.Delivery = true;
  i.Pedido = "PD-00000009/25";
  i.GarcomItem = "PEDRO";
  EXPECT_TRUE(LinhasSlip(TLayoutCozinha::Procomp, i).contains("\x0f\x0ePedido:PD-00000009/25 MotoBoy:JOAO DA S"));
  // Lx 300 names the item's waiter.
  EXPECT_TRUE(LinhasSlip(TLayoutCozinha::Lx300, i).contains("\x0f\x0ePedido:PD-00000009/25 MotoBoy:PEDRO"));
  i = itemCozinha("SUCO");
  i.Setor = "VARANDA";
  i.Senha = 17;
  i.SenhaPainel = true;
  const QStringList l = LinhasSlip(TLayoutCozinha::Pr100, i);
  EXPECT_TRUE(l.contains("\x0eSetor:VARANDA"));
  EXPECT_TRUE(l.contains("\x0f\x0eSenha:17"));
  EXPECT_FALSE(LinhasSlip(TLayoutCozinha::Escape, i).contains("\x0f\x0eSenha:17"));
  EXPECT_TRUE(LinhasSlip(TLayoutCozinha::Escape, i).contains("\x0eMesa:007 Garcom:JOAO DA S"));
}

}  // namespace
