// The MP-20 FI 2 through the layer: its own driver, the customer's one
// document at the opening, the codes it tells, the footer's note line, the
// cancellations, and the card's linked receipt.
#include "fiscal_printer/cupom_fiscal_teste.h"

#include "fiscal_printer/bematech/bema2_imp.h"
#include "fiscal_printer/driver_ecf.h"
#include "platform/aplicacao.h"

namespace {

TEST_F(CupomFiscal, Bema2VendeCancelaFechaEVincula) {
  Preparar(QStringLiteral("Bematech - MP20-FI 2"));
  TBema2Imp* b = camada->DriverDe<TBema2Imp>();
  ASSERT_NE(b, nullptr);
  TEcfEmulada& e = EcfEmulada();
  ASSERT_FALSE(IdentidadeEcf().NumeroSerieEcf.isEmpty());
  EXPECT_TRUE(e.NumeroSerie.startsWith(IdentidadeEcf().NumeroSerieEcf));

  // The codes it tells, each kept for the layer.
  const int mensagens = int(Roteiro.Mensagens().size());
  EXPECT_FALSE(b->RetornoYanco(-27));
  EXPECT_EQ(RetornoEcf, -27);
  EXPECT_EQ(Roteiro.Mensagens().size(), mensagens);
  EXPECT_FALSE(b->RetornoYanco(-2));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Parâmetro Inválido. Verifique !!!"));
  EXPECT_TRUE(b->RetornoYanco(1));
  // The five keys the model answers.
  EXPECT_EQ(b->BematechRetornaInformacao("MarcaEcf").trimmed(), e.Marca);
  EXPECT_EQ(b->BematechRetornaInformacao("coo"), "");

  // A customer with a CNPJ opens the coupon with the CNPJ alone.
  Bemafi32Chamadas().clear();
  ASSERT_TRUE(camada->AbrirCupom(QStringLiteral("MARIA CLARA"), QString())) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Chamadas("AbreCupom"), QStringList{"AbreCupom:11222333000181"});
  ASSERT_TRUE(Vender(1, {"1", "ARROZ", "01", 2, 10.0, ""})) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(Vender(2, {"2", "FEIJAO", "01", 1, 7.0, ""})) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(Vender(3, {"3", "CAFE", "01", 1, 5.0, ""})) << Roteiro.Textos().toStdString();
  TConsulta itens(&Proceda->VarnelLocal);
  itens.SetSQL("select * from itbalcao where recno=3");
  itens.Open();
  camada->CancelaItem(itens, "003", QString(), "3", nullptr, nullptr);
  EXPECT_TRUE(e.Itens()[2].Cancelado) << Roteiro.Textos().toStdString();

  // Closed in cash for a customer without a CNPJ: no note line.
  ImprimeNumVenCupom = true;
  ObservacaoCupomFiscal = QStringLiteral("NOTA DO CUPOM");
  EXPECT_FALSE(b->RodapeBema2("MARIA", "JOAO").contains("NOTA DO CUPOM"));
  EXPECT_TRUE(b->RodapeBema2("MARIA CLARA", "JOAO").contains(LinhaColunas("NOTA DO CUPOM")));
  Pagamentos(27, 0, QString());
  TotalVenda = 27;
  Sql("update venda set cliente='MARIA'", Nome());
  Bemafi32Chamadas().clear();
  ASSERT_TRUE(Fechar({"DINHEIRO"})) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(e.CupomAberto());
  // The grand total holds what was registered, the item cancelled too.
  EXPECT_EQ(e.GrandeTotal(), 3200);
  EXPECT_FALSE(Chamadas("TerminaFechamentoCupom").value(0).contains("NOTA DO CUPOM"));
  EXPECT_EQ(Valor("select cupomfiscal from venda", Nome()).toInt(), e.CooUltimoCupom());
  ImprimeNumVenCupom = false;

  // A card coupon and the receipt linked to its payment.
  ASSERT_TRUE(camada->AbrirCupom(QString(), QString()));
  ASSERT_TRUE(Vender(4, {"4", "ACUCAR", "01", 1, 4.0, ""}));
  Pagamentos(0, 4, "Cartao");
  TotalVenda = 4;
  ASSERT_TRUE(Fechar({"DINHEIRO", "Cartao"})) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(camada->AbreComprovanteNaoFiscalVinculado("Cartao", QString(), QString(), 4.00))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(camada->UsaComprovanteNaoFiscalVinculado(QStringLiteral("VIA DO CLIENTE")), 1);
  EXPECT_TRUE(camada->FechaComprovanteNaoFiscalVinculado());
  EXPECT_TRUE(e.Fita().contains("VIA DO CLIENTE"));

  // The open coupon cancelled; a printer that stops answering ends the
  // operation after its message.
  ASSERT_TRUE(camada->AbrirCupom(QString(), QString()));
  ASSERT_TRUE(Vender(5, {"5", "SAL", "01", 1, 3.0, ""}));
  camada->CancelaCupomAbertoClick(nullptr);
  EXPECT_FALSE(e.CupomAberto()) << Roteiro.Textos().toStdString();
  e.DefinirSemResposta(true);
  EXPECT_THROW(b->CancelaCupom(), EAbort);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Erro de Comunicação !!!"));
  e.DefinirSemResposta(false);
}

}  // namespace
