// The fast-food payment on the emulated fiscal printer killed before and
// after each statement the client library sends from the terminal's mark
// (written with the sale, before its coupon) to the mark cleared, then the
// panel opened again: a coupon that closed (or was paid whole and is ended
// there) is recorded once, one that did not is cancelled and leaves no sale
// and the stock as it was, and the next order sells.
#include "salao_morte.h"

#include "fiscal_printer/dados/fechamento_pendente.h"
#include "pos/morte_no_comando.h"
#include "restaurant/telas/restaurante.h"
#include "support/acerto_morto.h"
#include "support/cupons_jornal.h"

namespace {

const char* const kPontoFastMorto = "VARNEL_FAST_MORTO_PONTO";

// The child: one line of 100,00 launched on the panel and paid in cash on
// the parent's databases and printer, killed at the point it was told (0:
// never; it prints how many statements were counted).
void PagarFastAteMorrer() {
  PagarAteMorrer(
      kPontoFastMorto,
      [] {
        TRestaurante* r = TRestaurante::AbrirFastFood();
        if (!r) return r;
        r->CodigoFast = "10";
        r->PrecoFast = 100;
        r->QtdeFast->setText("1");
        r->BtFastLancarClick();
        r->BtFastPagarClick();
        return r;
      },
      [](TRestaurante* r) { r->BtFastExecutarPagamentoClick(); });
}

const char* const kPontoAcertoFast = "VARNEL_FAST_ACERTO_PONTO";

// The child of a second stop: the panel opened after the first stop, its
// settlement killed at the point it was told.
void AbrirFastAteMorrer() { AbrirAteMorrer(kPontoAcertoFast, [] { return TRestaurante::AbrirFastFood(); }); }

class FastMorto : public TesteSalaoMorto {
 protected:
  void SetUp() override {
    TesteSalao::SetUp();
    CriarTabelasDoPagamento();
    Db->CriaImpFiscal();
    Db->CriaGrupo();
    Db->CriaKit();
    Db->CriaGradeMovimento();
    Produto("10", "COMBO", 100);
  }
  // A fresh printer, no sale, the stock at 100.
  void Semear() {
    SemPagamentos();
    Rede("update estoque set saldo=100 where codigo='10'");
  }
  bool Filho(int ponto, QString* saida) {
    qputenv(kPontoFastMorto, QByteArray::number(ponto));
    return Filhos.Filho(PagarFastAteMorrer, saida);
  }
  void MatarEmCadaComando(int parte, int partes);
};

// The order's payment stopped once where it leaves the order (its coupon
// open on the printer, its coupon closed and not recorded, its sale and
// stock written with no coupon closed), then the panel's opening stopped at
// each statement of its settlement (before and after each); the third
// opening and the next order: every sale recorded is one closed coupon's,
// paid once, and the stock taken only by the sales recorded.
TEST_F(FastMorto, AcertoMortoEmCadaComando) {
  Semear();
  ASSERT_TRUE(IniciarFilhos(Filhos, Pasta(), IniciarFilhoComImpressora));
  QString saida;
  ASSERT_FALSE(Filho(0, &saida)) << saida.toStdString();
  const int passos = PassosDoFilho(saida);
  ASSERT_GT(passos, 5) << saida.toStdString();
  // The printer's journal keeps the coupons of the runs before.
  int anteriores = 0, cupons = 0, duasVezes = 0, semCupom = 0, estoqueTomado = 0, impagaveis = 0;
  TAcertoMorto m;
  m.Tipos = QStringList{"cupom aberto", "cupom fechado sem gravar", "estoque baixado sem cupom"};
  m.Semear = [&] {
    Semear();
    anteriores = CuponsDoJornal(EcfEmulada().Fita()).size();
    cupons = EcfEmulada().Ccf();
  };
  m.Pagar = [&](int ponto, QString* s) { return Filho(ponto, s); };
  m.Abrir = FilhoNoPonto(Filhos, kPontoAcertoFast, AbrirFastAteMorrer);
  m.Deixado = [&] {
    EcfComoOFilhoDeixou(Proceda->PastaPrograma());
    const QList<TCupomJornal> jornal = CuponsDoJornal(EcfEmulada().Fita());
    const bool fechou = EcfEmulada().Ccf() > cupons && !jornal.isEmpty() && !jornal.last().Cancelado;
    const bool pago = V("select count(*) from caixa") != "0";
    return EcfEmulada().CupomAberto() ? 0 : fechou && !pago ? 1 : !fechou && Saldo("10") < 100 ? 2 : -1;
  };
  m.Conferir = [&] {
    ASSERT_TRUE(ReligarEcf()) << Roteiro.Textos().toStdString();
    delete Restaurante;
    TRestaurante::AbrirFastFood();
    delete Restaurante;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GrImpFiscal = nullptr;
    EXPECT_FALSE(EcfEmulada().CupomAberto());
    EXPECT_TRUE(FechamentoPendente::Ler(Proceda->VarnelLocal).Vazia());
    EXPECT_EQ(V("select count(*) from pagamentomesa"), "0");
    // What the stop left owes nothing: its order recorded and paid, or
    // nothing of it, its stock back.
    const int vendas = V("select count(*) from venda where placa='FastFood'").toInt();
    if (Saldo("10") != 100 - vendas) ++estoqueTomado;
    if (vendas != V("select count(*) from caixa").toInt()) ++impagaveis;
    // The next order sells.
    QString saida;
    ASSERT_FALSE(Filho(0, &saida)) << saida.toStdString();
    ASSERT_TRUE(ReligarEcf()) << Roteiro.Textos().toStdString();
    GrImpFiscal = nullptr;
    int fechados = 0;
    for (const TCupomJornal& c : CuponsDoJornal(EcfEmulada().Fita()).mid(anteriores))
      if (c.Fechado && !c.Cancelado) ++fechados;
    const int todas = V("select count(*) from venda where placa='FastFood'").toInt();
    const int pagas = V("select count(*) from caixa").toInt();
    if (pagas > todas) ++duasVezes;
    if (todas > fechados) ++semCupom;
    EXPECT_EQ(todas, vendas + 1);
    EXPECT_EQ(pagas, todas);
    EXPECT_EQ(fechados, todas);
    EXPECT_EQ(Saldo("10"), 100 - todas);
  };
  m.Rodar(passos);
  std::printf("primeiras mortes nos pontos %s; %d pontos de morte do acerto tentados; pagas duas vezes %d, vendas sem "
              "cupom fechado %d, pedidos não pagos %d, estoque tomado a mais %d\n",
              qPrintable(m.TextoDasPrimeiras()), m.Tentados, duasVezes, semCupom, impagaveis, estoqueTomado);
  EXPECT_EQ(duasVezes, 0);
  EXPECT_EQ(semCupom, 0);
  EXPECT_EQ(impagaveis, 0);
  EXPECT_EQ(estoqueTomado, 0);
}

void FastMorto::MatarEmCadaComando(int parte, int partes) {
  Semear();
  ASSERT_TRUE(IniciarFilhos(Filhos, Pasta(), IniciarFilhoComImpressora));
  QString saida;
  ASSERT_FALSE(Filho(0, &saida)) << saida.toStdString();
  const int passos = PassosDoFilho(saida);
  ASSERT_GT(passos, 5) << saida.toStdString();
  ASSERT_EQ(V("select count(*) from caixa"), "1") << saida.toStdString();
  int fechados = 0, abertos = 0;
  for (int ponto = 1 + parte; ponto <= 2 * passos; ponto += partes) {
    SCOPED_TRACE(ponto);
    Semear();
    const int cupons = EcfEmulada().Ccf();
    if (!Filho(ponto, &saida)) {
      ASSERT_LT(2 * PassosDoFilho(saida), ponto) << saida.toStdString();
    }
    // The program starts again with the printer as the child left it, and
    // the panel's opening settles what the stop left: no coupon stays open.
    ASSERT_TRUE(ReligarEcf()) << Roteiro.Textos().toStdString();
    delete Restaurante;
    TRestaurante::AbrirFastFood();
    delete Restaurante;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<TCupomJornal> jornal = CuponsDoJornal(EcfEmulada().Fita());
    const bool fechou = EcfEmulada().Ccf() > cupons && !jornal.isEmpty() && !jornal.last().Cancelado;
    EXPECT_FALSE(EcfEmulada().CupomAberto());
    GrImpFiscal = nullptr;
    EXPECT_EQ(V("select count(*) from pagamentomesa"), "0");
    EXPECT_TRUE(FechamentoPendente::Ler(Proceda->VarnelLocal).Vazia());
    if (fechou) {
      ++fechados;
      EXPECT_EQ(V("select count(*) from venda where placa='FastFood'"), "1");
      EXPECT_EQ(V("select count(*) from caixa"), "1");
      EXPECT_EQ(V("select count(*) from recpag"), "1");
      EXPECT_EQ(Saldo("10"), 99);
    } else {
      ++abertos;
      EXPECT_EQ(V("select count(*) from venda"), "0");
      EXPECT_EQ(V("select count(*) from vendadet"), "0");
      EXPECT_EQ(V("select count(*) from caixa"), "0");
      EXPECT_EQ(Saldo("10"), 100);
      if (abertos == 1) {
        // The next order paid, from the state the stop left, sells.
        ASSERT_FALSE(Filho(0, &saida)) << saida.toStdString();
        ASSERT_TRUE(ReligarEcf()) << Roteiro.Textos().toStdString();
        GrImpFiscal = nullptr;
        EXPECT_FALSE(EcfEmulada().CupomAberto());
        EXPECT_EQ(V("select count(*) from caixa"), "1") << saida.toStdString();
        EXPECT_EQ(Saldo("10"), 99);
      }
    }
  }
  EXPECT_GT(fechados, 0);
  EXPECT_GT(abertos, 0);
  std::printf("pontos de morte: %d, desta parte fechados %d, abertos %d\n", 2 * passos, fechados, abertos);
}

// The points in four parts (every fourth point each, so each part sees
// coupons both closed and left open), which the test run runs side by side
// as tests of their own.
class FastMortoParte : public FastMorto, public ::testing::WithParamInterface<int> {};
constexpr int kPartesFastMorto = 4;

TEST_P(FastMortoParte, PagamentoFastMortoEmCadaComando) { MatarEmCadaComando(GetParam(), kPartesFastMorto); }

INSTANTIATE_TEST_SUITE_P(Partes, FastMortoParte, ::testing::Range(0, kPartesFastMorto));

}  // namespace
