// The first-generation MP-20 FI through the layer: the commands its library
// receives (item, withdrawal, payments), a day of sales, cancellations,
// readings, cash and the card's linked receipt, with the coupon and serial
// numbers read back from "mp20fi.ret".
#include "fiscal_printer/cupom_fiscal_teste.h"

#include "fiscal_printer/bematech/mp20/mp20_imp.h"
#include "fiscal_printer/emulador/mp20fi32.h"
#include "platform/aplicacao.h"

namespace {

const QChar kEsc(27);

TEST(Mp20Fi, CamposDosComandos) {
  const struct {
    double qtde;
    const char* campo;
  } quantidades[] = {{3, "0003"}, {0.5, "0000500"}, {1.5, "0001500"}, {0.25, "0000250"}};
  for (const auto& q : quantidades) EXPECT_EQ(TMp20Imp::Quantidade(q.qtde), q.campo) << q.qtde;
  EXPECT_EQ(TMp20Imp::Fixo(1234.5, 6, 2), "00123450");
  EXPECT_EQ(TMp20Imp::Comando("25", {"SA", "00003000", "DINHEIRO"}), kEsc + QString("|25|SA|00003000|DINHEIRO|") + kEsc);
}

class CupomMp20 : public CupomFiscal {
protected:
  void SetUp() override {
    CupomFiscal::SetUp();
    Preparar(QStringLiteral("Bematech - MP20-FI"));
    mp20 = camada->DriverDe<TMp20Imp>();
    ASSERT_NE(mp20, nullptr);
    Mp20fi32Chamadas().clear();
  }
  QStringList Comandos(const QString& numero) const {
    return Mp20fi32Chamadas().filter(QRegularExpression("^\\|" + numero + "\\|"));
  }
  TMp20Imp* mp20 = nullptr;
};

TEST_F(CupomMp20, ItemFechamentoECancelamentos) {
  TEcfEmulada& e = EcfEmulada();
  EXPECT_TRUE(e.NumeroSerie.startsWith(IdentidadeEcf().NumeroSerieEcf)) << IdentidadeEcf().NumeroSerieEcf.toStdString();
  ASSERT_TRUE(camada->AbrirCupom(QString(), QString())) << Roteiro.Textos().toStdString();

  // A 35-character description cut to 29, a blank rate without a `tributo`
  // row sent as "II", the quantity and the price fields.
  ASSERT_TRUE(mp20->Mp20ImprimaItem("123", QString(), "CAFE TORRADO E MOIDO EXTRA FORTE 500G", QString(), "77", 3, 10,
                                    0, 0))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(Comandos("09").value(0),
            "|09|0000000000123|CAFE TORRADO E MOIDO EXTRA FO|II|0003|00001000|00000000|");
  ASSERT_TRUE(Vender(2, {"2", "FEIJAO", "01", 0.5, 8.0, ""})) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Argumento(Comandos("09").value(1).replace(QRegularExpression("^\\|09\\|"), "09:"), 3), "0000500");
  ASSERT_TRUE(Vender(3, {"3", "SAL", "01", 1, 2.0, ""}));
  TConsulta itens(&Proceda->VarnelLocal);
  itens.SetSQL("select * from itbalcao where recno=3");
  itens.Open();
  camada->CancelaItem(itens, "003", QString(), "3", nullptr, nullptr);
  EXPECT_EQ(Comandos("31"), QStringList{"|31|0003|"});
  EXPECT_TRUE(e.Itens()[2].Cancelado);

  // Cash of 50,00 over 34,00 and a second form of 10,00: the second first;
  // the drawer opens before the closing.
  ExisteGaveta = true;
  Pagamentos(50, 10, "Cartao");
  TotalVenda = 34;
  Mp20fi32Chamadas().clear();
  ASSERT_TRUE(Fechar({"Dinheiro", "Cartao"})) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Comandos("33"),
            (QStringList{"|33|Cartao                |00000000001000|", "|33|Dinheiro              |00000000005000|"}));
  EXPECT_EQ(Mp20fi32Chamadas().filter(QRegularExpression("^\\|")).value(0), "|22|200|");
  EXPECT_FALSE(e.CupomAberto());
  // The grand total holds what was registered, the item cancelled too.
  EXPECT_EQ(e.GrandeTotal(), 3600);
  EXPECT_EQ(Valor("select cupomfiscal from venda", Nome()).toInt(), e.CooUltimoCupom());
  ExisteGaveta = false;

  // A closing the printer refuses stops the sale; the drawer had opened.
  ExisteGaveta = true;
  ASSERT_TRUE(camada->AbrirCupom(QString(), QString()));
  ASSERT_TRUE(Vender(4, {"4", "ACUCAR", "01", 1, 4.0, ""}));
  Pagamentos(4, 0, QString());
  TotalVenda = 4;
  Mp20fi32Chamadas().clear();
  e.DefinirPapel(TPapelEcf::Acabou);
  EXPECT_THROW(Fechar({"Dinheiro"}), EAbort);
  e.DefinirPapel(TPapelEcf::Ok);
  EXPECT_EQ(Comandos("22").size(), 1);
  EXPECT_TRUE(Comandos("33").isEmpty());
  EXPECT_TRUE(e.CupomAberto());
  ExisteGaveta = false;

  // That open coupon cancelled.
  camada->CancelaCupomAbertoClick(nullptr);
  EXPECT_FALSE(e.CupomAberto()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Comandos("14").size(), 1);
}

TEST_F(CupomMp20, DiaLeiturasCaixaEVinculado) {
  TEcfEmulada& e = EcfEmulada();
  // The withdrawal's command byte for byte.
  EXPECT_TRUE(camada->Sangria("30,00", "DINHEIRO", "BANCO"));
  EXPECT_EQ(Comandos("25").value(0), "|25|SA|00003000|DINHEIRO|");
  EXPECT_EQ(e.SangriasDia(), 3000);
  EXPECT_TRUE(camada->Suprimento("100,00", "Dinheiro", "TROCO")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Comandos("25").value(1), "|25|SU|00010000|Dinheiro|");
  EXPECT_EQ(e.SuprimentosDia(), 10000);

  // A card coupon and its linked receipt.
  ASSERT_TRUE(camada->AbrirCupom(QString(), QString()));
  ASSERT_TRUE(Vender(1, {"1", "ARROZ", "01", 1, 12.0, ""}));
  Pagamentos(0, 12, "Cartao");
  TotalVenda = 12;
  ASSERT_TRUE(Fechar({"Dinheiro", "Cartao"})) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(camada->AbreComprovanteNaoFiscalVinculado("Cartao", QString(), QString(), 12.0));
  EXPECT_TRUE(ComprovanteVinculadoAberto) << Roteiro.Textos().toStdString();
  EXPECT_EQ(camada->UsaComprovanteNaoFiscalVinculado("VIA DO CLIENTE"), 1);
  EXPECT_TRUE(camada->FechaComprovanteNaoFiscalVinculado());
  EXPECT_TRUE(e.Fita().contains("VIA DO CLIENTE"));
  EXPECT_FALSE(e.VinculadoAberto());

  // The X reading releases the port; the Z leaves it open.
  EXPECT_TRUE(mp20->Mp20LeituraX());
  EXPECT_EQ(Mp20fi32Chamadas().last(), "FechaPorta");
  ASSERT_TRUE(mp20->Mp20AbrePorta("Emul"));
  Mp20fi32Chamadas().clear();
  EXPECT_TRUE(mp20->Mp20ReducaoZ());
  EXPECT_EQ(Mp20fi32Chamadas(), QStringList{"|05|"});
  EXPECT_EQ(e.Crz(), 1);
  // A second Z the same day is refused, not told done.
  EXPECT_FALSE(mp20->Mp20ReducaoZ());
  EXPECT_TRUE(mp20->Mp20MemoriaFiscalReducao(1, 1, true));
  EXPECT_EQ(Comandos("08").value(0), "|08|000001|000001|R|");
}

}  // namespace
