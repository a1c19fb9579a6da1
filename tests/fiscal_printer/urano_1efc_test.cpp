// The Urano 1EFC through the layer: the coupon sold, an item cancelled and
// closed in cash, the open coupon cancelled; what its library receives
// (quantity, payment index, footer) and the codes' texts.
#include "cupom_fiscal_teste.h"
#include "fiscal_printer/emulador/dll1efc3.h"
#include "fiscal_printer/urano/urano_imp.h"

namespace {

TEST(Urano1Efc, IndiceDaFormaQuantidadeETextos) {
  const struct {
    const char* forma;
    const char* indice;
  } formas[] = {{"02 - CHEQUE", "02"}, {"CHEQUE", "00"}, {"1X", "00"}, {"11", "11"}, {"", "00"}};
  for (const auto& f : formas) EXPECT_EQ(TUranoImp::IndiceForma(f.forma), f.indice) << f.forma;
  EXPECT_EQ(TUranoImp::Quantidade(2), "0000002");
  EXPECT_EQ(TUranoImp::Quantidade(1.5), "00001,5");
  QString texto = QStringLiteral("antes");
  TUranoImp::TrataRetornoECF(46, texto);
  EXPECT_EQ(texto, "antes");
  TUranoImp::TrataRetornoECF(87, texto);
  EXPECT_EQ(texto, "Falta Papel");
  TUranoImp::TrataRetornoECF(109, texto);
  EXPECT_EQ(texto, QString::fromUtf8("Número de vinculados  por cupom excedido"));
}

TEST_F(CupomFiscal, Urano1EfcVendeCancelaItemELeituras) {
  Preparar(QStringLiteral("Urano 1EFC"));
  TUranoImp* u = camada->DriverDe<TUranoImp>();
  ASSERT_NE(u, nullptr);
  TEcfEmulada& e = EcfEmulada();
  Proceda->VersaoPaf.Text = QStringLiteral("1.0");

  // The footer: the sale's number and the seller, 48 characters each.
  const QString rodape = TUranoImp::Rodape("VN-00000012/24", "ANA");
  EXPECT_TRUE(rodape.startsWith(QString("Numero:VN-00000012/24").leftJustified(48) + QString("Vendedor:ANA").leftJustified(48)));

  ASSERT_TRUE(camada->AbrirCupom(QString(), QString())) << Roteiro.Textos().toStdString();
  Dll1efc3Chamadas().clear();
  ASSERT_TRUE(Vender(1, {"1", "ARROZ", "01", 2, 10.0, ""})) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(Vender(2, {"2", "FEIJAO", "01", 1, 7.0, ""})) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(Vender(3, {"3", "CAFE", "01", 1, 5.0, ""})) << Roteiro.Textos().toStdString();
  const QStringList vendas = ChamadasDe(Dll1efc3Chamadas(), "VendaItem");
  ASSERT_EQ(vendas.size(), 3);
  EXPECT_EQ(Argumento(vendas[0], 0), "0000000000001");
  EXPECT_EQ(Argumento(vendas[0], 2), "0000002");
  EXPECT_EQ(Argumento(vendas[0], 3), "1000");
  EXPECT_EQ(Argumento(vendas[0], 4), "1700");
  EXPECT_EQ(e.Itens().size(), 3);
  TConsulta itens(&Proceda->VarnelLocal);
  itens.SetSQL("select * from itbalcao where recno=3");
  itens.Open();
  camada->CancelaItem(itens, "003", QString(), "3", nullptr, nullptr);
  EXPECT_TRUE(e.Itens()[2].Cancelado) << Roteiro.Textos().toStdString();
  EXPECT_EQ(ChamadasDe(Dll1efc3Chamadas(), "CancelaItem"), QStringList{"CancelaItem:..........................|003"});

  Pagamentos(27, 0, QString());
  TotalVenda = 27;
  Dll1efc3Chamadas().clear();
  ASSERT_TRUE(Fechar({"01 - DINHEIRO"})) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(e.CupomAberto());
  // The grand total holds what was registered, the item cancelled too.
  EXPECT_EQ(e.GrandeTotal(), 3200);
  EXPECT_EQ(ChamadasDe(Dll1efc3Chamadas(), "Pagamento"), QStringList{"Pagamento:01|         |2700      |0"});
  EXPECT_TRUE(Argumento(ChamadasDe(Dll1efc3Chamadas(), "Propaganda").value(0), 1).startsWith("Numero:000123"));
  EXPECT_EQ(Valor("select cupomfiscal from venda", Nome()).toInt(), e.CooUltimoCupom());

  // An open coupon cancelled.
  ASSERT_TRUE(camada->AbrirCupom(QString(), QString()));
  ASSERT_TRUE(Vender(4, {"4", "ACUCAR", "01", 1, 4.0, ""}));
  camada->CancelaCupomAbertoClick(nullptr);
  EXPECT_FALSE(e.CupomAberto());
  EXPECT_EQ(ChamadasDe(Dll1efc3Chamadas(), "CancelaVenda"), QStringList{"CancelaVenda:4"});

}

}  // namespace
