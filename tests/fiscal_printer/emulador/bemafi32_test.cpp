// The BEMAFI32 facade: return codes, status bytes and blank-filled buffers
// of the library's sizes.
#include <gtest/gtest.h>

#include <QTemporaryDir>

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

// A payment refused part-way through a coupon's closing: the printer keeps
// the coupon in its payment with what it took (also after it is switched off
// and on), tells it in its extended state and its forms, the next state
// question reports no refusal, and the closing goes on where it stopped.
TEST(Bemafi32, PagamentoRecusadoNoMeioDoFechamento) {
  TEcfEmulada& e = EcfEmulada();
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  e.UsarArquivo(pasta.filePath(QStringLiteral("ecfemulada.json")));
  e.Zerar();
  e.Desconectar();
  e.DefinirModelo("Bematech - MP4000 TH FI");
  Bemafi32DefinirPorta("Emul");
  const auto pagoNoCupom = [](const char* forma) {
    QByteArray formas(3016, ' ');
    EXPECT_EQ(Bematech_FI_VerificaFormasPagamento(formas.data()), 1);
    for (int i = 0; i + 56 <= formas.size(); i += 58)
      if (formas.mid(i, 16).trimmed() == forma) return formas.mid(i + 36, 20).toLongLong();
    return -1LL;
  };
  int estado = 0, ack = 0, st1 = 0, st2 = 0;
  ASSERT_EQ(Bematech_FI_AbreCupomMFD("", "", ""), 1);
  ASSERT_EQ(Bematech_FI_VendeItem("1", "ITEM", "1700", "I", "1", 2, "3000", "$", "0000"), 1);
  ASSERT_EQ(Bematech_FI_IniciaFechamentoCupomMFD("D", "$", "0000", "0000"), 1);
  ASSERT_EQ(Bematech_FI_StatusEstendidoMFD(estado), 1);
  EXPECT_EQ(estado & 48, 16);
  ASSERT_EQ(Bematech_FI_EfetuaFormaPagamento("Dinheiro", "1000"), 1);
  const int coo = e.Coo();
  e.RecusarComando("Pagar:Cartao");
  EXPECT_EQ(Bematech_FI_EfetuaFormaPagamento("Cartao", "2000"), -27);
  ASSERT_EQ(Bematech_FI_RetornoImpressora(ack, st1, st2), 1);
  EXPECT_TRUE(st2 & StatusEcf::ComandoNaoExecutado);
  EXPECT_EQ(e.Estado(), TEstadoCupom::Pagando);
  EXPECT_EQ(e.PagoCupom(), 1000);
  EXPECT_EQ(e.Coo(), coo);
  // Switched off and on: the coupon is where it was.
  e.Religar();
  ASSERT_EQ(Bematech_FI_VerificaEstadoImpressora(ack, st1, st2), 1);
  EXPECT_EQ(ack, 6);
  EXPECT_TRUE(st1 & StatusEcf::CupomAberto);
  ASSERT_EQ(Bematech_FI_StatusEstendidoMFD(estado), 1);
  EXPECT_EQ(estado & 48, 16);
  EXPECT_EQ(pagoNoCupom("Dinheiro"), 1000);
  EXPECT_EQ(pagoNoCupom("Cartao"), 0);
  // Totalised once: a second start of the closing is refused.
  EXPECT_EQ(Bematech_FI_IniciaFechamentoCupomMFD("D", "$", "0000", "0000"), -27);
  ASSERT_EQ(Bematech_FI_EfetuaFormaPagamento("Cheque", "2000"), 1);
  ASSERT_EQ(Bematech_FI_StatusEstendidoMFD(estado), 1);
  EXPECT_EQ(estado & 48, 32);
  // The footer refused, then given again.
  e.RecusarComando("TerminarFechamento");
  EXPECT_EQ(Bematech_FI_TerminaFechamentoCupom("Obrigado"), -27);
  EXPECT_EQ(e.Estado(), TEstadoCupom::Rodape);
  ASSERT_EQ(Bematech_FI_TerminaFechamentoCupom("Obrigado"), 1);
  ASSERT_EQ(Bematech_FI_StatusEstendidoMFD(estado), 1);
  EXPECT_EQ(estado & 48, 0);
  EXPECT_EQ(e.Ccf(), 1);
  EXPECT_EQ(e.GrandeTotal(), 3000);
  EXPECT_EQ(e.PagoNaForma("Cheque"), 2000);
  e.UsarArquivo(QString());
}

}  // namespace
