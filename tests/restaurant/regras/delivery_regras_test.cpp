// The delivery rules: the order's phones and history, the amounts of the
// delivery panel and its checks, the expected arrival and the slip's lines
// in the plain layout (the dot-matrix layout is read back by bytes in the
// hall's slip test).
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "restaurant/regras/delivery_regras.h"

namespace {

namespace RD = RegrasDelivery;

TEST(DeliveryRegras, FonesEHistorico) {
  EXPECT_EQ(RD::PlacaDelivery("3333-1111", "3333-2222"), "3333-1111/3333-2222");
  EXPECT_EQ(RD::PlacaDelivery("", "3333-2222"), "3333-2222");
  EXPECT_EQ(RD::PlacaDelivery("3333-1111", " "), "3333-1111");
  EXPECT_EQ(RD::HistoricoDelivery("", {}), "");
  EXPECT_EQ(RD::HistoricoDelivery("", {{"10/03/2025", "PIZZA"}, {"10/03/2025", "SUCO"}}),
            "10/03/2025 - PIZZA\r\n10/03/2025 - SUCO");
  EXPECT_EQ(RD::HistoricoDelivery("sem cebola", {{"10/03/2025", "PIZZA"}}), "sem cebola\r\n10/03/2025 - PIZZA");
}

TEST(DeliveryRegras, ValoresDoPainel) {
  // 57,50 with 50,00 and nothing in the second: the rest goes there, no change.
  auto v = RD::ValoresDelivery(57.5, 50, 0);
  ASSERT_TRUE(v.Valor2);
  EXPECT_DOUBLE_EQ(*v.Valor2, 7.5);
  EXPECT_FALSE(v.Troco);
  // 60,00: change 2,50.
  v = RD::ValoresDelivery(57.5, 60, 0);
  ASSERT_TRUE(v.Troco);
  EXPECT_DOUBLE_EQ(*v.Troco, 2.5);
  EXPECT_FALSE(v.Valor2);
  // A second amount given is kept.
  v = RD::ValoresDelivery(57.5, 50, 5);
  EXPECT_FALSE(v.Valor2);
  EXPECT_FALSE(v.Troco);

  EXPECT_EQ(RD::ConferirDelivery(42, "", 42, "", 0)->Campo, 1);
  EXPECT_EQ(RD::ConferirDelivery(42, "DINHEIRO", 40, "", 2)->Campo, 2);
  EXPECT_EQ(RD::ConferirDelivery(42, "DINHEIRO", 40, "CARTAO", 1.99)->Campo, 3);
  EXPECT_FALSE(RD::ConferirDelivery(42, "DINHEIRO", 40, "CARTAO", 2));
  EXPECT_FALSE(RD::ConferirDelivery(42, "DINHEIRO", 50, "", 0));
}

TEST(DeliveryRegras, ChegadaEQuantidade) {
  EXPECT_EQ(RD::ChegadaPrevista(23, 40, 30), "24:10");
  EXPECT_EQ(RD::ChegadaPrevista(9, 5, 30), "09:35");
  EXPECT_EQ(RD::QuantidadeSlip(0.5, true), "1/2 ");
  EXPECT_EQ(RD::QuantidadeSlip(0.5, false), "0,5 ");
  EXPECT_EQ(RD::QuantidadeSlip(0.4, true), "0,4 ");
  EXPECT_EQ(RD::QuantidadeSlip(2, true), "2   ");
  EXPECT_EQ(RD::QuantidadeSlip(0.333, true), "1/3 ");
}

RD::TSlipDelivery slipBase() {
  RD::TSlipDelivery s;
  s.Empresa = "PIZZARIA BELA";
  s.Endereco1 = "RUA UM, 1";
  s.Endereco2 = "CENTRO";
  s.Cliente = "JOSÉ D'ÁVILA";
  s.FoneResidencial = "3333-1111";
  s.FoneComercial = "3333-2222";
  s.Endereco = QString("AVENIDA ") + QString(62, 'X');  // 70 characters
  s.Bairro = "CENTRO";
  s.MotoBoy = "JOAO DA SILVA Garçom";
  s.Data = "14/03/2025";
  s.Hora = "23:40:00";
  s.Operador = " ANA";
  s.Numero = "PD-00000001/25";
  s.Chegada = RD::ChegadaPrevista(23, 40, 30);
  s.Itens = {{1, 30, 30, "PIZZA GRANDE CALABRESA", "PIZZA GRANDE {sem cebola}", "Master", "PIZZA"},
             {0.5, 0, 0, "CALABRESA", "", "12", ""},
             {2, 5.5, 11, "REFRIGERANTE LATA", "", "", ""}};
  s.Total = 41;
  s.Forma1 = "DINHEIRO";
  s.Valor1 = 50;
  s.Troco = 9;
  return s;
}

TEST(DeliveryRegras, SlipDoBuffer) {
  RD::TSlipDelivery s = slipBase();
  s.FracaoPizza = true;
  s.ComPedido = true;
  const QStringList l = RD::LinhasSlipDelivery(s);
  const QString texto = l.join('\n');
  // Every line fits the 48 columns.
  for (const QString& linha : l) EXPECT_LE(linha.size(), 50) << linha.toStdString();
  EXPECT_TRUE(l.contains("Cliente:JOSE DAVILA"));
  EXPECT_TRUE(l.contains("Telefone: Res:3333-1111 Com:3333-2222"));
  const int rua = int(l.indexOf(QRegularExpression("^Endereco:.*")));
  ASSERT_GE(rua, 0);
  EXPECT_EQ(l[rua].mid(9).size(), 39);
  EXPECT_EQ(l[rua + 1].size(), 31);
  EXPECT_TRUE(l.contains("Chegada Prevista:24:10"));
  EXPECT_TRUE(l.contains("NUMERO :PD-00000001/25"));
  // The delivery man in plain letters, as the raw printer prints them.
  EXPECT_TRUE(l.contains("MOTOBOY :JOAO DA SILVA Garcom")) << texto.toStdString();
  // The pizza's head row by its subgroup, its flavour by its fraction, the note below.
  EXPECT_TRUE(l.contains("PIZZA             1           30,00        30,00"));
  EXPECT_TRUE(l.contains("sem cebola"));
  EXPECT_TRUE(l.contains("CALABRESA         1/2          0,00         0,00"));
  EXPECT_TRUE(l.contains("REFRIGERANTE LATA 2            5,50        11,00"));
  EXPECT_TRUE(texto.contains(" Total a Pagar:     41,00\x12\x14"));
  // An order number and no cash rows: the heading and the panel's amounts.
  EXPECT_TRUE(l.contains("------------- Forma de Pagamento ---------------"));
  EXPECT_TRUE(l.contains("    50,00  == > DINHEIRO"));
  EXPECT_TRUE(l.contains("  Troco Para =      50,00"));
  EXPECT_TRUE(texto.contains("  Troco =       9,00\x12\x14"));
  EXPECT_FALSE(texto.contains("Via"));
  EXPECT_FALSE(texto.contains("\x1b"));

  // Cash rows of the order take the panel's place; a second copy is numbered.
  s.Caixa = {{41, "DINHEIRO"}};
  s.Vias = 2;
  s.Via = 2;
  const QStringList c = RD::LinhasSlipDelivery(s);
  EXPECT_TRUE(c.contains("    41,00  == > DINHEIRO"));
  EXPECT_FALSE(c.contains("    50,00  == > DINHEIRO"));
  EXPECT_TRUE(c.contains("   Via 2"));
}

}  // namespace
