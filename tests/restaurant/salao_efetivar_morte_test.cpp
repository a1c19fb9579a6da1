// A table's payment on the emulated fiscal printer killed before and after
// each statement the client library sends from F2 on, then the hall opened
// again: a coupon that closed (or was paid whole and is ended there) is
// recorded once, one that did not is cancelled and leaves nothing recorded,
// no coupon number on the sale and the table open, whose next payment
// sells.
#include "salao_morte.h"

#include <QDir>

#include "fiscal_printer/emulador_teste.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "pos/caixa_teste.h"
#include "pos/dados/fechamento_pendente.h"
#include "pos/morte_no_comando.h"
#include "restaurant/telas/restaurante.h"
#include "shared/dados/configuracao.h"
#include "support/cupons_jornal.h"
#include "support/teclas_teste.h"

namespace {

const char* const kPontoMesaMorta = "VARNEL_MESA_MORTA_PONTO";

// The child: pays table 005 on the parent's databases and printer, killed
// at the point it was told (0: never; it prints how many statements the
// payment sent from its pending mark to the mark cleared).
void PagarMesaAteMorrer() {
  PagarAteMorrer(
      kPontoMesaMorta,
      [] {
        TRestaurante* r = TRestaurante::AbrirMesas();
        if (!r) return r;
        r->activateWindow();
        QApplication::setActiveWindow(r);
        r->SetaMesaPerifericaNovo("005");
        r->DEntrada->setFocus();
        TeclaTeste(r->DEntrada, Qt::Key_F5);
        r->EdMesaPagamento->setText("005");
        TeclaTeste(r->EdMesaPagamento, Qt::Key_Return, "\r");
        r->ValorPagamento[1]->setFocus();
        return r;
      },
      // From the terminal's pending mark (written just before the sale is
      // reserved for the coupon) to the mark cleared after the recording.
      [](TRestaurante*) { TeclaTeste(QApplication::focusWidget(), Qt::Key_F2); });
}

class EfetivarMorto : public TesteSalaoMorto {
 protected:
  void SetUp() override {
    TesteSalao::SetUp();
    CriarTabelasDoPagamento();
    Db->CriaImpFiscal();
    Produto("10", "PRATO", 100);
    Rede("update mesas set cobrarservicos='N'");
  }
  // A fresh printer, the sale of table 005 with one item, nothing paid.
  void Semear() {
    SemPagamentos();
    Rede("update mesas set situacao='L',numerovenda='',cliente='',garcom=''");
    ASSERT_TRUE(Pedir("005", "10"));
  }
  bool Filho(int ponto, QString* saida) {
    qputenv(kPontoMesaMorta, QByteArray::number(ponto));
    return Filhos.Filho(PagarMesaAteMorrer, saida);
  }
  void MatarEmCadaComando(int parte, int partes);
};

// The points `parte`, `parte` + `partes`, ... (the parts run as tests of their own).
void EfetivarMorto::MatarEmCadaComando(int parte, int partes) {
  Semear();
  const QString numero = V("select numerovenda from mesas where mesa='005'");
  ASSERT_TRUE(IniciarFilhos(Filhos, Pasta(), IniciarFilhoComImpressora));
  QString saida;
  ASSERT_FALSE(Filho(0, &saida)) << saida.toStdString();
  const int passos = PassosDoFilho(saida);
  ASSERT_GT(passos, 5) << saida.toStdString();
  ASSERT_EQ(V("select count(*) from caixa where documento like '" + numero + "-%'"), "1") << saida.toStdString();
  int fechados = 0, abertos = 0;
  for (int ponto = 1 + parte; ponto <= 2 * passos; ponto += partes) {
    SCOPED_TRACE(ponto);
    Semear();
    const int cupons = EcfEmulada().Ccf();
    const QString n = V("select numerovenda from mesas where mesa='005'");
    if (!Filho(ponto, &saida)) {
      ASSERT_LT(2 * PassosDoFilho(saida), ponto) << saida.toStdString();
    }
    // The program starts again with the printer as the child left it, and
    // the hall's opening settles what the stop left: no coupon stays open.
    ASSERT_TRUE(ReligarEcf()) << Roteiro.Textos().toStdString();
    Abrir();
    delete Restaurante;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<TCupomJornal> jornal = CuponsDoJornal(EcfEmulada().Fita());
    const bool fechou = EcfEmulada().Ccf() > cupons && !jornal.isEmpty() && !jornal.last().Cancelado;
    EXPECT_FALSE(EcfEmulada().CupomAberto());
    const QString caixa = V("select count(*) from caixa where documento like '" + n + "-%'");
    EXPECT_EQ(V("select count(*) from pagamentomesa"), "0");
    EXPECT_TRUE(FechamentoPendente::Ler(Proceda->VarnelLocal).Vazia());
    if (fechou) {
      ++fechados;
      EXPECT_EQ(caixa, "1");
      EXPECT_EQ(V("select count(*) from recpag where documento like '" + n + "-%'"), "1");
      EXPECT_EQ(V("select situacao from mesas where mesa='005'"), "L");
      EXPECT_EQ(V("select cupomfiscal from venda where numero='" + n + "'").toInt(), jornal.last().Coo);
    } else {
      ++abertos;
      EXPECT_EQ(caixa, "0");
      EXPECT_EQ(V("select count(*) from recpag"), "0");
      EXPECT_EQ(V("select numerovenda from mesas where mesa='005'"), n);
      // No coupon number of a coupon cancelled or never closed.
      EXPECT_EQ(V("select coalesce(cupomfiscal,'') from venda where numero='" + n + "'"), "");
      if (abertos == 1) {
        // The next payment of the table, from the state the stop left, sells.
        GrImpFiscal = nullptr;
        ASSERT_FALSE(Filho(0, &saida)) << saida.toStdString();
        ASSERT_TRUE(ReligarEcf()) << Roteiro.Textos().toStdString();
        EXPECT_EQ(V("select count(*) from caixa where documento like '" + n + "-%'"), "1") << saida.toStdString();
        EXPECT_EQ(V("select situacao from mesas where mesa='005'"), "L");
        EXPECT_FALSE(EcfEmulada().CupomAberto());
      }
    }
    GrImpFiscal = nullptr;
  }
  // Both outcomes were met.
  EXPECT_GT(fechados, 0);
  EXPECT_GT(abertos, 0);
  std::printf("pontos de morte: %d, desta parte fechados %d, abertos %d\n", 2 * passos, fechados, abertos);
}

// The points in four parts (every fourth point each, so each part sees
// coupons both closed and left open), which the test run runs side by side
// as tests of their own.
class EfetivarMortoParte : public EfetivarMorto, public ::testing::WithParamInterface<int> {};
constexpr int kPartesEfetivarMorto = 4;

TEST_P(EfetivarMortoParte, PagamentoDaMesaMortoEmCadaComando) { MatarEmCadaComando(GetParam(), kPartesEfetivarMorto); }

INSTANTIATE_TEST_SUITE_P(Partes, EfetivarMortoParte, ::testing::Range(0, kPartesEfetivarMorto));

}  // namespace
