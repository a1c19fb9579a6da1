// The Schalter 5SFI 1E through the layer: the coupon sold, an item
// cancelled and closed, the exchange credit alone, and what its library
// receives (amounts, quantities, payment registers, footer).
#include "cupom_fiscal_teste.h"
#include "fiscal_printer/emulador/dll32phi.h"
#include "fiscal_printer/schalter/schalter_imp.h"
#include "platform/aplicacao.h"

namespace {

TEST(Schalter, RegistradoresValoresEQuantidades) {
  const struct {
    const char* forma;
    const char* registrador;
  } formas[] = {{"01 - DINHEIRO", "01"}, {"11 - CARTAO", "11"}, {"A3 CHEQUE", "03"}, {"DINHEIRO", "00"}, {"", "00"}};
  for (const auto& f : formas) EXPECT_EQ(TSchalterImp::RegistradorForma(f.forma), f.registrador) << f.forma;

  ASSERT_EQ(RotinasNumero::DecimaisConfigurados(), 2);
  EXPECT_EQ(TSchalterImp::Digitos(10, 2), "1000      ");
  EXPECT_EQ(TSchalterImp::Digitos(1234.5, 2), "123450    ");

  const struct {
    double qtde;
    const char *inteiros, *decimais, *texto;
  } quantidades[] = {{2, "0002", "000", ""},
                     {1.5, "0001", "500", ""},
                     {1.05, "0001", "050", ""},  // the zero after the comma is kept
                     {1234.5, "1234", "50", "1234,50"}};
  for (const auto& q : quantidades) {
    QString inteiros, decimais, texto;
    TSchalterImp::Quantidade(q.qtde, inteiros, decimais, texto);
    EXPECT_EQ(inteiros, q.inteiros) << q.qtde;
    EXPECT_EQ(decimais, q.decimais) << q.qtde;
    EXPECT_EQ(texto, q.texto) << q.qtde;
  }
}

TEST_F(CupomFiscal, SchalterVendeCancelaItemEFecha) {
  Preparar(QStringLiteral("Schalter 5SFI 1E"));
  TSchalterImp* s = camada->DriverDe<TSchalterImp>();
  ASSERT_NE(s, nullptr);
  TEcfEmulada& e = EcfEmulada();
  e.Relogio = [] { return QDateTime(QDate(2009, 12, 25), QTime(14, 30, 12)); };
  EXPECT_EQ(s->DataHoraSchalter(), "25/12/200914:30");
  EXPECT_EQ(s->Serial(), e.NumeroSerie);
  e.Relogio = nullptr;
  Fiscal01 = QStringLiteral("OBRIGADO");
  Proceda->VersaoPaf.Text = QStringLiteral("1.0");

  // The model opens and sells through the layer; its rates are the
  // printer's registers.
  Sql("update tributo set codigofiscal='01' where codigo='01'", Nome());
  Dll32phiChamadas().clear();
  ASSERT_TRUE(camada->AbrirCupom(QString(), QString())) << Roteiro.Textos().toStdString();
  EXPECT_EQ(NumeroCupomFiscal.toInt(), e.Coo() + 1);
  ASSERT_TRUE(Vender(1, {"1", "ARROZ", "01", 2, 10.0, ""})) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(Vender(2, {"2", "FEIJAO", "01", 1, 7.0, ""})) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(Vender(3, {"3", "CAFE", "01", 1, 5.0, ""})) << Roteiro.Textos().toStdString();
  EXPECT_EQ(NumeroCupomFiscal.toInt(), e.Coo());
  const QStringList vendas = ChamadasDe(Dll32phiChamadas(), "ecfVenda_Item");
  ASSERT_EQ(vendas.size(), 3);
  EXPECT_EQ(vendas[0], "ecfVenda_Item:1|ARROZ|0002|000|1000|1");
  EXPECT_EQ(e.Itens().size(), 3);
  TConsulta itens(&Proceda->VarnelLocal);
  itens.SetSQL("select * from itbalcao where recno=3");
  itens.Open();
  camada->CancelaItem(itens, "003", QString(), "3", nullptr, nullptr);
  EXPECT_TRUE(e.Itens()[2].Cancelado) << Roteiro.Textos().toStdString();
  EXPECT_EQ(ChamadasDe(Dll32phiChamadas(), "ecfCancItemDef"), QStringList{"ecfCancItemDef:0003|"});

  // Paid in cash and in the card, the printer's third form.
  Pagamentos(20, 7, "03 - CARTAO");
  Dll32phiChamadas().clear();
  ASSERT_TRUE(Fechar({"01 - DINHEIRO", "03 - CARTAO"})) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(e.CupomAberto());
  // The grand total holds what was registered, the item cancelled too.
  EXPECT_EQ(e.GrandeTotal(), 3200);
  EXPECT_EQ(ChamadasDe(Dll32phiChamadas(), "ecfImpLinha"),
            (QStringList{"ecfImpLinha:OBRIGADO", "ecfImpLinha:", QString::fromUtf8("ecfImpLinha:Varnel - Automação de Negócios"),
                         "ecfImpLinha:Frente de Caixa Versao 1.0         "}));
  EXPECT_EQ(ChamadasDe(Dll32phiChamadas(), "ecfFimTrans"), QStringList{"ecfFimTrans:ANA"});
  EXPECT_EQ(Valor("select cupomfiscal from venda", Nome()).toInt(), e.CooUltimoCupom());

  // The exchange credit alone: the whole sale once, under the exchange
  // form's register; no discount of 0 is sent.
  Sql("insert into formapag values ('TROCA','02 - TROCA')", Nome());
  ASSERT_TRUE(camada->AbrirCupom(QString(), QString()));
  ASSERT_TRUE(Vender(4, {"4", "ACUCAR", "01", 1, 4.0, ""}));
  Pagamentos(0, 0, QString());
  ValorTroca = TotalVenda = 4;
  Dll32phiChamadas().clear();
  ASSERT_TRUE(Fechar({""})) << Roteiro.Textos().toStdString();
  EXPECT_EQ(ChamadasDe(Dll32phiChamadas(), "ecfPagamento"), QStringList{"ecfPagamento:0|02|400       |3"});
  EXPECT_TRUE(ChamadasDe(Dll32phiChamadas(), "ecfCancAcresDescSubTotal").isEmpty());

  // The form 11 pays in the register 11, not in 01: this printer has no
  // such register, and the sale stops there.
  ValorTroca = 0;
  ASSERT_TRUE(camada->AbrirCupom(QString(), QString()));
  ASSERT_TRUE(Vender(5, {"5", "SAL", "01", 1, 3.0, ""}));
  Pagamentos(1, 2, "11 - CARTAO");
  TotalVenda = 3;
  Dll32phiChamadas().clear();
  EXPECT_THROW(Fechar({"01 - DINHEIRO", "11 - CARTAO"}), EAbort);
  EXPECT_EQ(ChamadasDe(Dll32phiChamadas(), "ecfPagamento"),
            (QStringList{"ecfPagamento:0|01|100       |3", "ecfPagamento:0|11|200       |3"}));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Não foi possível estabelecer comunicação com a impressora, a Venda não será "
                              "efetuada, Verifique o que está acontecendo !!!"));
  // The open coupon cancelled.
  Dll32phiChamadas().clear();
  camada->CancelaCupomAbertoClick(nullptr);
  EXPECT_FALSE(e.CupomAberto());
  EXPECT_EQ(ChamadasDe(Dll32phiChamadas(), "ecfCancVenda"), QStringList{"ecfCancVenda:ANA"});
  EXPECT_EQ(ChamadasDe(Dll32phiChamadas(), "ecfLineFeed"), QStringList{"ecfLineFeed:1|8"});
}

}  // namespace
