// The Elgin IF 500 driver through the layer: what it sends to its library
// for an item's rate and discount, the closing with the exchange credit and
// the discount, and the Z reduction's date.
#include <QDate>

#include "cupom_fiscal_teste.h"
#include "fiscal_printer/elgin/elgin_imp.h"
#include "fiscal_printer/emulador/ecfafrac.h"

namespace {

TEST_F(CupomFiscal, ElginIf500ItemFechamentoEReducao) {
  Preparar(QStringLiteral("Elgin ECF IF 500 1E"));
  TElginImp* el = camada->DriverDe<TElginImp>();
  ASSERT_NE(el, nullptr);
  Sql("insert into tributo values ('02','F'),('03','T18')", Nome());
  int esperado = 0;
  el->Esperar = [&esperado](int ms) { esperado += ms; };

  ASSERT_TRUE(el->AbrirCupom());
  EXPECT_EQ(NumeroCupomFiscal, QStringLiteral("%1").arg(EcfEmulada().Coo(), 6, 10, QLatin1Char('0')));
  // The rate from `tributo` (none: exempt) and the line's discount.
  const struct {
    const char* sitTrib;
    double desconto;
    const char* aliquota;
    const char* descontoLinha;
  } itens[] = {{"99", 0.5, "MI00", "1.50"}, {"02", 0, "MF00", ""}, {"03", 0, "MT18", ""}};
  for (const auto& i : itens) {
    EcfafracChamadas().clear();
    el->ImprimaItem("7891", QString(), "CAFE", i.sitTrib, "UN", 3, 0.5, i.desconto, 0);
    const QString venda = ChamadasDe(EcfafracChamadas(), "AFRAC_VenderItem").value(0);
    EXPECT_EQ(Argumento(venda, 8), i.aliquota) << i.sitTrib;
    EXPECT_EQ(Argumento(venda, 6), i.descontoLinha) << i.sitTrib;
    EXPECT_EQ(Argumento(venda, 2), "3.00");
  }

  // The exchange credit joins payment 1 under the exchange form; no
  // discount, no discount call and no wait.
  Pagamentos(40, 0, QString());
  ValorTroca = 10;
  FormaPagamentoTroca = QStringLiteral("01");
  EcfafracChamadas().clear();
  ASSERT_TRUE(el->FecharCupom(QString(), QString(), {"02"}, 0, nullptr));
  EXPECT_EQ(ChamadasDe(EcfafracChamadas(), "AFRAC_FormaPagamento"),
            QStringList{"AFRAC_FormaPagamento:01|01|50.00|Pagamento no indice 01"});
  EXPECT_TRUE(ChamadasDe(EcfafracChamadas(), "AFRAC_AcrescimoDescontoCupom").isEmpty());
  EXPECT_EQ(esperado, 0);
  EXPECT_FALSE(EcfEmulada().CupomAberto());

  // A discount is sent, waited on and closed.
  ValorTroca = 0;
  ASSERT_TRUE(el->AbrirCupom());
  el->ImprimaItem("7891", QString(), "CAFE", "02", "UN", 1, 45, 0, 0);
  EcfafracChamadas().clear();
  ASSERT_TRUE(el->FecharCupom(QString(), QString(), {"01"}, 5, nullptr));
  EXPECT_EQ(ChamadasDe(EcfafracChamadas(), "AFRAC_AcrescimoDescontoCupom"),
            QStringList{"AFRAC_AcrescimoDescontoCupom:1|1|5.00|Desconto"});
  EXPECT_EQ(esperado, 500);
  EXPECT_FALSE(EcfEmulada().CupomAberto());

  // A date of any other size than eight sends today's.
  EcfafracChamadas().clear();
  EXPECT_TRUE(el->ReducaoZElgin("31/12/2024"));
  EXPECT_EQ(ChamadasDe(EcfafracChamadas(), "AFRAC_ReducaoZ"),
            QStringList{"AFRAC_ReducaoZ:" + QDate::currentDate().toString("ddMMyyyy")});
}

// The layer sells on the model: opening, an item and the closing in cash
// through the route table; the coupon number lands on the sale.
TEST_F(CupomFiscal, ElginIf500VendeNaCamada) {
  Preparar(QStringLiteral("Elgin ECF IF 500 1E"));
  ASSERT_TRUE(camada->AbrirCupom(QString(), QString())) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(Vender(1, {"1", "ITEM", "01", 2, 10.0, ""})) << Roteiro.Textos().toStdString();
  Pagamentos(20, 0, QString());
  TotalVenda = 20;
  ASSERT_TRUE(Fechar({"01"})) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(EcfEmulada().CupomAberto());
  EXPECT_EQ(EcfEmulada().GrandeTotal(), 2000);
  EXPECT_EQ(Valor("select cupomfiscal from venda", Nome()).toInt(), EcfEmulada().CooUltimoCupom());
}

}  // namespace
