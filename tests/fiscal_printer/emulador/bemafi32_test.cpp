// The BEMAFI32 facade: return codes, status bytes and blank-filled buffers
// of the library's sizes.
#include <gtest/gtest.h>

#include "fiscal_printer/emulador/bemafi32.h"
#include "fiscal_printer/emulador/ecf_emulada.h"

namespace {

TEST(Bemafi32, CodigosStatusEBuffers) {
  TEcfEmulada& e = EcfEmulada();
  e.UsarArquivo(QString());
  e.Zerar();
  e.Desconectar();
  e.DefinirModelo("Bematech - MP2100 TH FI");
  Bemafi32DefinirPorta("Emul");

  // Buffers are written to their whole size and no further.
  QByteArray serie(21, '#'), coo(7, '#'), marca(16, '#'), modelo(21, '#'), tipo(8, '#');
  ASSERT_EQ(Bematech_FI_NumeroSerieMFD(serie.data()), 1);
  EXPECT_EQ(serie, e.NumeroSerie.toLatin1() + "#");
  ASSERT_EQ(Bematech_FI_NumeroCupom(coo.data()), 1);
  EXPECT_EQ(coo, "000000#");
  ASSERT_EQ(Bematech_FI_MarcaModeloTipoImpressoraMFD(marca.data(), modelo.data(), tipo.data()), 1);
  EXPECT_EQ(marca, "BEMATECH       #");
  EXPECT_EQ(modelo, "MP-2100 TH FI       #");
  EXPECT_EQ(tipo, "ECF-IF #");
  QByteArray curta(16, '#');
  ASSERT_EQ(Bematech_FI_NumeroSerie(curta.data()), 1);
  EXPECT_EQ(curta, e.NumeroSerie.left(15).toLatin1() + "#");

  // A coupon: success 1, refusals -27 with the status bytes telling why,
  // invalid parameters -2, a rate not programmed -3.
  int ack = 0, st1 = 0, st2 = 0;
  EXPECT_EQ(Bematech_FI_AbreCupom(""), 1);
  EXPECT_EQ(Bematech_FI_AbreCupom(""), -27);
  ASSERT_EQ(Bematech_FI_RetornoImpressora(ack, st1, st2), 1);
  EXPECT_EQ(ack, 6);
  EXPECT_TRUE(st1 & StatusEcf::CupomAberto);
  EXPECT_TRUE(st2 & StatusEcf::ComandoNaoExecutado);
  EXPECT_EQ(Bematech_FI_VendeItem("1", "ITEM", "0900", "I", "1", 2, "100", "$", "0000"), -3);
  EXPECT_EQ(Bematech_FI_VendeItem("1", "ITEM", "1700", "X", "1", 2, "100", "$", "0000"), -2);
  EXPECT_EQ(Bematech_FI_VendeItem("1", "ITEM", "1700", "F", "1,5", 2, "1000", "$", "0000"), 1);
  EXPECT_EQ(e.TotalCupom(), 1500);
  EXPECT_EQ(Bematech_FI_IniciaFechamentoCupom("D", "%", "1000"), 1);  // 10%
  EXPECT_EQ(e.TotalCupom(), 1350);
  EXPECT_EQ(Bematech_FI_EfetuaFormaPagamento("Dinheiro", "1350"), 1);
  EXPECT_EQ(Bematech_FI_TerminaFechamentoCupom("Obrigado"), 1);
  QByteArray gt(18, ' ');
  ASSERT_EQ(Bematech_FI_GrandeTotal(gt.data()), 1);
  EXPECT_EQ(gt, "000000000000001500");

  // A silent printer: 0, and no status.
  e.DefinirSemResposta(true);
  EXPECT_EQ(Bematech_FI_NumeroCupom(coo.data()), 0);
  EXPECT_EQ(Bematech_FI_LeituraX(), 0);
  EXPECT_EQ(Bematech_FI_RetornoImpressora(ack, st1, st2), 0);
  EXPECT_EQ(ack, 0);
  e.DefinirSemResposta(false);
  // A forced vendor code on the next call, queries included.
  e.FalharNaChamada(1, -5);
  EXPECT_EQ(Bematech_FI_NumeroCupom(coo.data()), -5);
  EXPECT_EQ(Bematech_FI_NumeroCupom(coo.data()), 1);
  EXPECT_EQ(coo, "000001#");

  // The last reduction: the reduction counter at characters 9 to 12.
  ASSERT_EQ(Bematech_FI_ReducaoZ("", ""), 1);
  QByteArray dados(1278, ' ');
  ASSERT_EQ(Bematech_FI_DadosUltimaReducaoMFD(dados.data()), 1);
  EXPECT_EQ(dados.trimmed().mid(8, 4), "0001");
  EXPECT_EQ(dados.size(), 1278);
}

}  // namespace
