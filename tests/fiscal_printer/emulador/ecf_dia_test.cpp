// The emulated printer's fiscal day, cash documents, authentication, the
// receipts linked to a coupon's payments, management reports and the DAV.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "fiscal_printer/emulador/ecf_emulada.h"

namespace {

// A printer on a fixed clock, its movement not yet open.
struct Ecf {
  QDateTime agora{QDate(2024, 3, 1), QTime(9, 0)};
  TEcfEmulada e;
  Ecf() {
    e.Relogio = [this] { return agora; };
    e.Conectar("Emul");
  }
  // A coupon of one item paid with the forms given.
  void Cupom(qint64 total, const QList<QPair<QString, qint64>>& pagamentos) {
    ASSERT_TRUE(e.AbrirCupom());
    ASSERT_TRUE(e.VenderItem(total));
    ASSERT_TRUE(e.IniciarFechamento());
    for (const auto& [forma, valor] : pagamentos) ASSERT_TRUE(e.Pagar(forma, valor));
    ASSERT_TRUE(e.TerminarFechamento());
  }
};

TEST(EcfDia, AberturaSangriaSuprimentoEReducao) {
  Ecf t;
  TEcfEmulada& e = t.e;
  EXPECT_FALSE(e.DataMovimento().isValid());
  ASSERT_TRUE(e.AberturaDoDia(5000, "Dinheiro"));  // the day's reading and a supply
  EXPECT_EQ(e.DataMovimento(), t.agora.date());
  EXPECT_EQ(e.Coo(), 2);
  EXPECT_EQ(e.Gnf(), 2);
  EXPECT_EQ(e.SuprimentosDia(), 5000);
  EXPECT_FALSE(e.AberturaDoDia());  // already open

  const struct {
    const char* caso;
    bool (*operacao)(TEcfEmulada&);
    bool aceita;
  } casos[] = {
      {"sangria", [](TEcfEmulada& x) { return x.Sangria(1000); }, true},
      {"sangria de zero", [](TEcfEmulada& x) { return x.Sangria(0); }, false},
      {"suprimento em cheque", [](TEcfEmulada& x) { return x.Suprimento(300, "Cheque"); }, true},
      {"suprimento em forma nao programada", [](TEcfEmulada& x) { return x.Suprimento(300, "Vale"); }, false},
      {"autenticacao", [](TEcfEmulada& x) { return x.Autenticar(); }, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const int coo = e.Coo();
    EXPECT_EQ(c.operacao(e), c.aceita);
    if (!c.aceita) {
      EXPECT_EQ(e.Coo(), coo);
    }
  }
  EXPECT_EQ(e.SangriasDia(), 1000);
  EXPECT_EQ(e.SuprimentosDia(), 5300);
  EXPECT_TRUE(e.Fita().contains("SANGRIA 10,00"));

  // Five authentications of one document, not a sixth.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(e.Autenticar());
  EXPECT_FALSE(e.Autenticar());

  // Nothing of the day while a coupon is open.
  ASSERT_TRUE(e.AbrirCupom());
  EXPECT_FALSE(e.Sangria(100));
  EXPECT_FALSE(e.Autenticar());
  ASSERT_TRUE(e.CancelarCupom());

  ASSERT_TRUE(e.ReducaoZ());
  EXPECT_EQ(e.SangriasDia(), 0);
  EXPECT_FALSE(e.DataMovimento().isValid());
  EXPECT_FALSE(e.AberturaDoDia());  // closed until tomorrow
  EXPECT_FALSE(e.Suprimento(100));
  t.agora = t.agora.addDays(1);
  EXPECT_TRUE(e.AberturaDoDia());

  // A movement left from the day before blocks the day's documents.
  t.agora = t.agora.addDays(1);
  EXPECT_TRUE(e.ReducaoPendente());
  EXPECT_FALSE(e.Sangria(100));
  EXPECT_FALSE(e.AberturaDoDia());
}

TEST(EcfDia, VinculadoPresoAoCupomFormaEValor) {
  Ecf t;
  TEcfEmulada& e = t.e;
  EXPECT_FALSE(e.AbrirVinculado("Cartao", 100, QString()));  // no coupon yet
  t.Cupom(3000, {{"Cartao", 1000}, {"Cheque", 1500}, {"Dinheiro", 500}});
  const QString coo = QString::number(e.CooUltimoCupom());

  const struct {
    const char* caso;
    const char* forma;
    qint64 valor;
    QString coo;
    bool aceito;
  } casos[] = {
      {"forma nao usada", "Vale", 100, coo, false},
      {"mais que o pago", "Cartao", 1001, coo, false},
      {"outro cupom", "Cartao", 1000, "999", false},
      {"sem valor", "Cartao", 0, coo, false},
      {"cartao", "CARTAO", 1000, "00000" + coo, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_EQ(e.AbrirVinculado(c.forma, c.valor, c.coo), c.aceito);
  }
  EXPECT_TRUE(e.UsarVinculado("VIA 1"));
  ASSERT_TRUE(e.FecharVinculado());
  // A second receipt of the same coupon (another payment), then its reversal.
  ASSERT_TRUE(e.AbrirVinculado("Cheque", 1500, QString()));
  ASSERT_TRUE(e.FecharVinculado());
  EXPECT_EQ(e.Cdc(), 2);
  ASSERT_TRUE(e.EstornarVinculado());
  EXPECT_TRUE(e.VinculadoAberto());
  ASSERT_TRUE(e.FecharVinculado());
  EXPECT_FALSE(e.EstornarVinculado());  // only the receipt just printed
  // Another document ends the coupon's receipts.
  EXPECT_FALSE(e.AbrirVinculado("Cartao", 1000, coo));
  ASSERT_TRUE(e.LeituraX());
  EXPECT_FALSE(e.AbrirVinculado("Cartao", 1000, coo));
}

TEST(EcfDia, VinculadoAbertoSobreviveAQuedaDeEnergia) {
  QTemporaryDir pasta;
  Ecf t;
  TEcfEmulada& e = t.e;
  e.UsarArquivo(pasta.filePath("ecf.json"));
  t.Cupom(1000, {{"Cartao", 1000}});
  ASSERT_TRUE(e.AbrirVinculado("Cartao", 1000, QString()));
  ASSERT_TRUE(e.UsarVinculado("LINHA 1"));
  e.QuedaDeEnergia();
  // Back on: the coupon closed, the receipt still open to be finished.
  EXPECT_FALSE(e.CupomAberto());
  EXPECT_TRUE(e.VinculadoAberto());
  EXPECT_FALSE(e.AbrirCupom());
  EXPECT_TRUE(e.UsarVinculado("LINHA 2"));
  EXPECT_TRUE(e.FecharVinculado());
  EXPECT_TRUE(e.AbrirCupom());
}

TEST(EcfDia, RelatorioGerencialEDav) {
  Ecf t;
  TEcfEmulada& e = t.e;
  ASSERT_TRUE(e.AbrirRelatorioGerencial());
  EXPECT_FALSE(e.AbrirRelatorioGerencial());
  EXPECT_TRUE(e.RelatorioGerencial("TEXTO"));
  EXPECT_FALSE(e.ImprimirItemDav("ITEM"));  // not a DAV
  ASSERT_TRUE(e.FecharRelatorioGerencial());
  EXPECT_EQ(e.Grg(), 1);
  EXPECT_EQ(e.DataMovimento(), t.agora.date());

  ASSERT_TRUE(e.AbrirDav({"DAV No: 12"}));
  EXPECT_TRUE(e.DavAberto());
  EXPECT_FALSE(e.AbrirCupom());
  EXPECT_TRUE(e.ImprimirItemDav("CAFE 1,00"));
  ASSERT_TRUE(e.FecharDav(100));
  EXPECT_FALSE(e.RelatorioAberto() || e.DavAberto());
  EXPECT_EQ(e.Grg(), 2);
  const QStringList fita = e.Fita();
  EXPECT_EQ(fita.mid(fita.indexOf("DOCUMENTO AUXILIAR DE VENDA")),
            QStringList({"DOCUMENTO AUXILIAR DE VENDA", "DAV No: 12", "CAFE 1,00", "TOTAL R$ 1,00"}));
}

}  // namespace
