// The Daruma and Sweda printers through the layer: what each driver sends to
// its library for an item, a closing and its payments, the registration of
// the printer, the clock check, the linked receipt, the fiscal files; and a
// closing the printer did not answer, on both brands.
#include "cupom_fiscal_teste.h"
#include "fiscal_printer/daruma/daruma_imp.h"
#include "fiscal_printer/sweda/sweda_imp.h"

namespace {


TEST_F(CupomFiscal, DarumaItemFormasETroca) {
  Preparar(QStringLiteral("Daruma FS600"));
  // The Daruma printers name a rate by its position.
  Sql("update tributo set codigofiscal='01' where codigo='01'", Nome());
  TDarumaImp* d = camada->DriverDe<TDarumaImp>();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Daruma32Registro("ZAutomatica"), "0");  // switched off at creation
  ASSERT_TRUE(camada->AbrirCupom(QStringLiteral("MARIA"), QStringLiteral("S"))) << Roteiro.Textos().toStdString();
  // The consumer of exactly that name (not "MARIA CLARA"), by the document
  // the layer found, without an address.
  EXPECT_EQ(ChamadasDe(Daruma32Chamadas(), "Daruma_FI_IdentificaConsumidor").join(','),
            "Daruma_FI_IdentificaConsumidor:MARIA||12345678909");
  // The coupon's own number, as the sale records it.
  EXPECT_EQ(NumeroCupomFiscal.toInt(), EcfEmulada().Coo());

  ASSERT_TRUE(Vender(1, {"789100", "ARROZ", "01", 2, 10.0, ""})) << Roteiro.Textos().toStdString();
  EXPECT_EQ(ChamadasDe(Daruma32Chamadas(), "Daruma_FI_VendeItem"),
            QStringList{"Daruma_FI_VendeItem:789100|ARROZ|01|I|2,000|2|10,00|$|0,00"});
  // A discount in full, thousands point included.
  ASSERT_TRUE(d->ImprimaItem("7", QString(), "CAFE", QString(), "01", "UN", 1, 2000, 1234.56, 0));
  EXPECT_EQ(Argumento(ChamadasDe(Daruma32Chamadas(), "Daruma_FI_VendeItem").last(), 8), "1.234,56");
  // The second item cancelled by its position.
  EXPECT_GT(d->CancelaItem("002"), 0);
  EXPECT_EQ(ChamadasDe(Daruma32Chamadas(), "Daruma_FI_CancelaItemGenerico"),
            QStringList{"Daruma_FI_CancelaItemGenerico:002"});
  EXPECT_TRUE(EcfEmulada().Itens()[1].Cancelado);
  Daruma32Chamadas().clear();

  // A form the printer lacks: both messages, nothing of the closing printed.
  Pagamentos(20, 0, QString());
  EXPECT_FALSE(Fechar({"Vale"}));
  EXPECT_TRUE(Roteiro.Mostrou("Forma de Pagamento [VALE] não configurada na impressora fiscal Verifique"));
  EXPECT_TRUE(Roteiro.Mensagens().back().Texto.startsWith("Disponível = DINHEIRO"));
  EXPECT_TRUE(ChamadasDe(Daruma32Chamadas(), "Daruma_FI_IniciaFechamentoCupom").isEmpty());
  EXPECT_TRUE(EcfEmulada().CupomAberto());
  EXPECT_EQ(Valor("select cupomfiscal from venda", Nome()), "");

  // Paid wholly by the exchange credit: one payment, whatever the others.
  ValorTroca = TotalVenda = 20;
  FormaPagamentoTroca = QStringLiteral("Dinheiro");
  Pagamentos(20, 5, "Cartao");
  ASSERT_TRUE(Fechar()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(ChamadasDe(Daruma32Chamadas(), "Daruma_FI_EfetuaFormaPagamento"),
            QStringList{"Daruma_FI_EfetuaFormaPagamento:Dinheiro|20,00"});
  EXPECT_FALSE(EcfEmulada().CupomAberto());
  EXPECT_EQ(Valor("select cupomfiscal from venda", Nome()).toInt(), EcfEmulada().Coo());
}

TEST_F(CupomFiscal, DarumaGrandeTotalRegistroEArquivos) {
  Preparar(QStringLiteral("Daruma FS600"));
  Sql("update tributo set codigofiscal='01' where codigo='01'", Nome());
  ASSERT_TRUE(camada->AbrirCupom(QString(), QString()));
  ASSERT_TRUE(Vender(1, {"1", "ITEM", "01", 1, 123.45, ""}));
  Pagamentos(123.45, 0, QString());
  TotalVenda = 123.45;
  ASSERT_TRUE(Fechar({"Dinheiro"})) << Roteiro.Textos().toStdString();
  // Eighteen digits ending in 12345: sixteen, the comma, the cents.
  EXPECT_EQ(camada->RetornaInformacao("gt"), "0000000000000123,45");

  TDarumaImp* d = camada->DriverDe<TDarumaImp>();
  Sql("delete from impfiscal", Nome());
  for (int vez = 0; vez < 2; ++vez) ASSERT_TRUE(d->GravaNumeroSerie());
  EXPECT_EQ(Valor("select count(*) from impfiscal", Nome()), "1");
  EXPECT_EQ(Valor("select gt from impfiscal", Nome()), "123,45");
  EXPECT_EQ(Valor("select numeroserie from impfiscal", Nome()), EcfEmulada().NumeroSerie);
  EXPECT_EQ(Valor("select IdentificacaoFiscal from configgrl", Nome()), EcfEmulada().NumeroSerie);

  d->GerarCotep1704("01/02/2010", "28/02/2010");
  EXPECT_EQ(ChamadasDe(Daruma32Chamadas(), "Daruma_FIMFD_GerarAtoCotepePafData").value(0),
            "Daruma_FIMFD_GerarAtoCotepePafData:01022010|28022010");
  // CAT-52: nothing unless both questions are answered yes.
  Roteiro.Responder("SIM");
  Roteiro.Responder("NAO");
  d->RelatorioCAT52("01/02/2010", "28/02/2010");
  EXPECT_TRUE(ChamadasDe(Daruma32Chamadas(), "Daruma_RFD_GerarArquivo").isEmpty());
  Roteiro.Responder("SIM");
  Roteiro.Responder("SIM");
  d->RelatorioCAT52("01/02/2010", "28/02/2010");
  EXPECT_EQ(ChamadasDe(Daruma32Chamadas(), "Daruma_RFD_GerarArquivo").size(), 1);
}

TEST_F(CupomFiscal, SwedaItemRelogioVinculadoEArquivos) {
  Preparar(QStringLiteral("Sweda IF ST200"));
  TSwedaImp* s = camada->DriverDe<TSwedaImp>();
  ASSERT_NE(s, nullptr);
  TEcfEmulada& e = EcfEmulada();
  ASSERT_TRUE(camada->AbrirCupom(QString(), QString())) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(Vender(1, {"789", "QUEIJO", "01", 1.5, 10.0, ""})) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(Vender(2, {"790", "PAO", "99", 1, 2.0, ""})) << Roteiro.Textos().toStdString();
  const QStringList vendas = ChamadasDe(ConvecfChamadas(), "ECF_VendeItem");
  ASSERT_EQ(vendas.size(), 2);
  EXPECT_EQ(Argumento(vendas[0], 3) + Argumento(vendas[0], 4) + Argumento(vendas[0], 2), "F15001700");
  EXPECT_EQ(Argumento(vendas[1], 2), "I");  // no rate for the situation

  // The clocks: 14 minutes apart pass, 15 refuse the item cancel.
  const QDateTime impressora(QDate::fromString(Proceda->DataDisplay.Text, "dd/MM/yyyy"), QTime(10, 0, 0));
  e.Relogio = [impressora] { return impressora; };
  camada->RelogioComputador = [impressora] { return impressora.addSecs(15 * 60); };
  EXPECT_FALSE(s->SwedaCancelaItem("002"));
  EXPECT_TRUE(Roteiro.Mostrou("Existe uma diferença de + de 15 minutos"));
  EXPECT_TRUE(ChamadasDe(ConvecfChamadas(), "ECF_CancelaItemGenerico").isEmpty());
  camada->RelogioComputador = [impressora] { return impressora.addSecs(14 * 60); };
  EXPECT_TRUE(s->SwedaCancelaItem("002"));
  EXPECT_TRUE(e.Itens()[1].Cancelado);
  // The printer at 23:59 and the computer a minute past midnight: one minute.
  const QDateTime ultimoMinuto(impressora.date(), QTime(23, 59));
  e.Relogio = [ultimoMinuto] { return ultimoMinuto; };
  camada->RelogioComputador = [ultimoMinuto] { return ultimoMinuto.addSecs(60); };
  EXPECT_TRUE(s->SwedaVerificaDataHora()) << Roteiro.Textos().toStdString();
  e.Relogio = [impressora] { return impressora; };

  Pagamentos(20, 0, QString());
  TotalVenda = 15;
  ASSERT_TRUE(Fechar({"Dinheiro"})) << Roteiro.Textos().toStdString();
  const QString rodape = ChamadasDe(ConvecfChamadas(), "ECF_TerminaFechamentoCupom").value(0);
  EXPECT_TRUE(rodape.contains("\x10" "BMD5:")) << rodape.toStdString();
  EXPECT_EQ(Valor("select cupomfiscal from venda", Nome()).toInt(), e.Coo());

  // The linked receipt's state: open, then closed.
  camada->AbreComprovanteNaoFiscalVinculado("Dinheiro", QString(), "A1", 0);
  EXPECT_TRUE(ComprovanteVinculadoAberto);
  EXPECT_TRUE(s->SwedaStatusComprovanteNaoFiscalVinculado());
  EXPECT_TRUE(camada->FechaComprovanteNaoFiscalVinculado());
  EXPECT_FALSE(s->SwedaStatusComprovanteNaoFiscalVinculado());

  // First and last coupon of the day from one question.
  e.Chamadas.clear();
  EXPECT_EQ(s->SwedaRetornaInformacao("cooinicial"), "000001");
  EXPECT_EQ(e.Chamadas.count("COO"), 1);
  EXPECT_EQ(s->SwedaRetornaInformacao("coofinal").toInt(), e.Coo());
  EXPECT_EQ(s->SwedaRetornaInformacao("numfab").trimmed(), e.NumeroSerie);
  EXPECT_EQ(s->SwedaRetornaInformacao("outra"), "");

  // The Ato Cotepe file, made even when the setting is refused.
  ASSERT_TRUE(s->ReducaoZ().Ok());
  ConvecfFalharRegistro(-1);
  const QString ato = QDir(Proceda->PastaPrograma()).filePath("ATOCOTEPE_SWEDA.TXT");
  EXPECT_EQ(s->SwedaGerarCotep1704("01/01/2000", "31/12/2099", "2", ato), 1);
  EXPECT_TRUE(QFile::exists(ato));
  EXPECT_TRUE(QFile::exists(QDir(Proceda->PastaPrograma()).filePath("MFISCAL.BIN")));

  // A CAT-52 the printer refused: the code itself in the message.
  e.FalharNaChamada(1, -5);
  EXPECT_EQ(s->SwedaRelatorioCAT52(Proceda->DataDisplay.Text), -5);
  EXPECT_EQ(Roteiro.Mensagens().back().Texto, "ANA[-5], Erro de Comunicação !!!");
  // An extended error of the printer is an error, told by its text.
  e.DefinirPapel(TPapelEcf::Acabou);
  EXPECT_FALSE(s->VenderItem("1", "ARROZ", "1700", 1000, 100).Ok());
  EXPECT_FALSE(camada->VerificaErroImpressora());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, IMPRESSORA SEM PAPEL !!!") || Roteiro.Mostrou("ANA, COMANDO NÃO EFETIVADO !!!"))
      << Roteiro.Textos().toStdString();
  e.DefinirPapel(TPapelEcf::Ok);
  camada->RelogioComputador = nullptr;
}

// A closing the printer did not answer: no coupon number on the sale, the
// open-coupon marker kept.
class CupomFiscalSemResposta : public CupomFiscal, public ::testing::WithParamInterface<const char*> {};

TEST_P(CupomFiscalSemResposta, NadaGravado) {
  Preparar(QLatin1String(GetParam()));
  if (QLatin1String(GetParam()).startsWith(QLatin1String("Daruma")))
    Sql("update tributo set codigofiscal='01' where codigo='01'", Nome());
  ASSERT_TRUE(camada->AbrirCupom(QString(), QString())) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(Vender(1, {"1", "ITEM", "01", 1, 5.0, ""})) << Roteiro.Textos().toStdString();
  Pagamentos(5, 0, QString());
  TotalVenda = 5;
  EcfEmulada().DefinirSemResposta(true);
  EXPECT_FALSE(Fechar({"Dinheiro"}));
  EcfEmulada().DefinirSemResposta(false);
  EXPECT_EQ(Valor("select cupomfiscal from venda", Nome()), "");
  EXPECT_TRUE(CupomMarcadoAberto());
  EXPECT_TRUE(EcfEmulada().CupomAberto());
}

INSTANTIATE_TEST_SUITE_P(Marcas, CupomFiscalSemResposta, ::testing::Values("Daruma FS600", "Sweda IF ST200"));

}  // namespace
