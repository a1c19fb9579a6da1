// A table's payment on the emulated fiscal printer killed before and after
// each statement the client library sends from F2 on, then the hall opened
// again: a coupon that closed (or was paid whole and is ended there) is
// recorded once, one that did not is cancelled and leaves nothing recorded,
// no coupon number on the sale and the table open, whose next payment
// sells. The counter's payment on its table "BLC" and a delivery order's
// payment likewise, each settled by its own screen's opening.
#include "salao_morte.h"

#include <QDir>

#include "fiscal_printer/emulador_teste.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "pos/caixa_teste.h"
#include "fiscal_printer/dados/fechamento_pendente.h"
#include "pos/morte_no_comando.h"
#include "restaurant/telas/restaurante.h"
#include "shared/dados/configuracao.h"
#include "support/acerto_morto.h"
#include "support/cupons_jornal.h"
#include "support/teclas_teste.h"

namespace {

const char* const kPontoMesaMorta = "VARNEL_MESA_MORTA_PONTO";
// The screen the child pays at: "mesa" (table 005), "balcao" (the
// counter's "BLC", one item "10" typed there first), "delivery" (a new order
// of MARIA carried by PEDRO with one item "10"). At the counter and the
// delivery, a sale named in kPedidoMorto is paid as it stands instead.
const char* const kTelaMorta = "VARNEL_MESA_MORTA_TELA";
const char* const kPedidoMorto = "VARNEL_MESA_MORTA_PEDIDO";

// The screen at the front, taking the keys.
TRestaurante* AFrente(TRestaurante* r) {
  if (!r) return r;
  r->activateWindow();
  QApplication::setActiveWindow(r);
  return r;
}

// The payment panel of a table (or the counter's "BLC") by F5 and the table typed.
void PainelDaMesa(TRestaurante* r, const QString& mesa) {
  r->DEntrada->setFocus();
  TeclaTeste(r->DEntrada, Qt::Key_F5);
  r->EdMesaPagamento->setText(mesa);
  TeclaTeste(r->EdMesaPagamento, Qt::Key_Return, "\r");
}

// The child: pays its screen's sale on the parent's databases and printer,
// killed at the point it was told (0: never; it prints how many statements
// the payment sent from its pending mark to the mark cleared).
void PagarMesaAteMorrer() {
  PagarAteMorrer(
      kPontoMesaMorta,
      [] {
        const QByteArray tela = qgetenv(kTelaMorta);
        TRestaurante* r = nullptr;
        if (tela == "balcao") {
          r = AFrente(TRestaurante::AbrirBalcao());
          if (!r) return r;
          r->resize(1366, 768);
          if (qgetenv(kPedidoMorto).isEmpty()) {
            r->DEntrada->setFocus();
            DigitarTeste(r->DEntrada, "10");
            TeclaTeste(r->DEntrada, Qt::Key_Return, "\r");
          }
          PainelDaMesa(r, "BLC");
        } else if (tela == "delivery") {
          r = AFrente(TRestaurante::AbrirDelivery());
          if (!r) return r;
          const QString pedido = QString::fromLatin1(qgetenv(kPedidoMorto));
          if (pedido.isEmpty()) {
            r->ClienteDelivery = "MARIA";
            r->DefinirNomeVendedor("PEDRO");
            r->CriaVendaDelivery();
            r->DEntrada->setFocus();
            DigitarTeste(r->DEntrada, "10");
            TeclaTeste(r->DEntrada, Qt::Key_Return, "\r");
          } else {
            r->MontaDelivery(pedido);
          }
          r->DEntrada->setFocus();
          TeclaTeste(r->DEntrada, Qt::Key_F5);
        } else {
          r = AFrente(TRestaurante::AbrirMesas());
          if (!r) return r;
          r->SetaMesaPerifericaNovo("005");
          PainelDaMesa(r, "005");
        }
        if (r) r->ValorPagamento[1]->setFocus();
        return r;
      },
      // From the terminal's pending mark (written just before the sale is
      // reserved for the coupon) to the mark cleared after the recording.
      [](TRestaurante*) { TeclaTeste(QApplication::focusWidget(), Qt::Key_F2); });
}

// The screen of kTelaMorta opened as the program starts.
TRestaurante* AbrirTelaMorta() {
  const QByteArray tela = qgetenv(kTelaMorta);
  TRestaurante* r = tela == "balcao"     ? TRestaurante::AbrirBalcao()
                    : tela == "delivery" ? TRestaurante::AbrirDelivery()
                                         : TRestaurante::AbrirMesas();
  return AFrente(r);
}

const char* const kPontoAcertoMorto = "VARNEL_MESA_ACERTO_PONTO";

// The child of the second stop: the screen opened after the first, its
// settlement killed at the point it was told.
void AbrirMesaAteMorrer() { AbrirAteMorrer(kPontoAcertoMorto, AbrirTelaMorta); }

// The parent: `Tela` is the child's screen (kTelaMorta).
class EfetivarMorto : public TesteSalaoMorto {
 protected:
  void SetUp() override {
    TesteSalao::SetUp();
    CriarTabelasDoPagamento();
    Db->CriaImpFiscal();
    Produto("10", "PRATO", 100);
    Rede("update mesas set cobrarservicos='N'");
    // The counter's sales carried by its default waiter.
    if (Tela == "balcao") Local("update configgrl set motoboypadrao='JOAO'");
    if (Tela == "delivery") {
      Db->CriaCliente();
      Rede("insert into cliente (fantasia,endereco,bairro) values ('MARIA','AV. BRASIL','NORTE')");
    }
    qputenv(kTelaMorta, Tela);
    qunsetenv(kPedidoMorto);
  }
  void TearDown() override {
    qunsetenv(kTelaMorta);
    qunsetenv(kPedidoMorto);
    TesteSalaoMorto::TearDown();
  }
  // The table the screen pays (none for a delivery order).
  QString MesaDaTela() const { return Tela == "mesa" ? "005" : Tela == "balcao" ? "BLC" : QString(); }
  // A fresh printer, nothing paid; table 005's sale with one item (the
  // counter's and the delivery's sale are made by the child).
  void Semear() {
    SemPagamentos();
    Rede("update mesas set situacao='L',numerovenda='',cliente='',garcom=''");
    qunsetenv(kPedidoMorto);
    if (Tela == "mesa") { ASSERT_TRUE(Pedir("005", "10")); }
  }
  // The sale the screen pays: the one sale there is.
  QString VendaDaTela() { return V("select max(numero) from venda"); }
  // The screen opened again as the program starts, and closed.
  void AbrirTela() {
    delete Restaurante;
    if (Tela == "balcao")
      TRestaurante::AbrirBalcao();
    else if (Tela == "delivery")
      TRestaurante::AbrirDelivery();
    else
      TRestaurante::AbrirMesas();
    delete Restaurante;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  bool Filho(int ponto, QString* saida) {
    qputenv(kPontoMesaMorta, QByteArray::number(ponto));
    return Filhos.Filho(PagarMesaAteMorrer, saida);
  }
  void MatarEmCadaComando(int parte, int partes);
  void MatarOAcertoEmCadaComando();
  QByteArray Tela = "mesa";
};

// The payment stopped once where it leaves the sale (its coupon open on the
// printer, its coupon closed and not recorded, its sale reserved with no
// coupon closed), then the screen's opening stopped at each statement of
// its settlement (before and after each); the third opening and the next
// payment of the sale: paid once, on one closed coupon, never left
// unpayable, no table left busy.
void EfetivarMorto::MatarOAcertoEmCadaComando() {
  Semear();
  ASSERT_TRUE(IniciarFilhos(Filhos, Pasta(), IniciarFilhoComImpressora));
  QString saida;
  ASSERT_FALSE(Filho(0, &saida)) << saida.toStdString();
  const int passos = PassosDoFilho(saida);
  ASSERT_GT(passos, 5) << saida.toStdString();
  const QString mesa = MesaDaTela();
  // The printer's journal keeps the coupons of the runs before.
  int anteriores = 0, cupons = 0, duasVezes = 0, semCupom = 0, impagaveis = 0, ocupadas = 0;
  TAcertoMorto m;
  m.Tipos = QStringList{"cupom aberto", "cupom fechado sem gravar", "reservada sem cupom"};
  m.Semear = [&] {
    Semear();
    // The counter's items take their stock as they are typed, and the runs
    // here are many.
    Rede("update estoque set saldo=100 where codigo='10'");
    GrImpFiscal = nullptr;
    anteriores = CuponsDoJornal(EcfEmulada().Fita()).size();
    cupons = EcfEmulada().Ccf();
  };
  m.Pagar = [&](int ponto, QString* s) { return Filho(ponto, s); };
  m.Abrir = FilhoNoPonto(Filhos, kPontoAcertoMorto, AbrirMesaAteMorrer);
  m.Deixado = [&] {
    EcfComoOFilhoDeixou(Proceda->PastaPrograma());
    const QString n = VendaDaTela();
    const bool pago = V("select count(*) from caixa where documento like '" + n + "-%'") != "0";
    const QList<TCupomJornal> jornal = CuponsDoJornal(EcfEmulada().Fita());
    const bool fechou = EcfEmulada().Ccf() > cupons && !jornal.isEmpty() && !jornal.last().Cancelado;
    const bool reservada = V("select count(*) from pagamentomesa") != "0";
    return EcfEmulada().CupomAberto() ? 0 : fechou && !pago ? 1 : !fechou && reservada ? 2 : -1;
  };
  m.Conferir = [&] {
    const QString n = VendaDaTela();
    // The third opening, then the sale paid again when it is still owed.
    ASSERT_TRUE(ReligarEcf()) << Roteiro.Textos().toStdString();
    AbrirTela();
    EXPECT_FALSE(EcfEmulada().CupomAberto());
    EXPECT_TRUE(FechamentoPendente::Ler(Proceda->VarnelLocal).Vazia());
    EXPECT_EQ(V("select count(*) from pagamentomesa"), "0");
    const QString pagamentos = QStringLiteral("select count(*) from caixa where documento like '") + n + "-%'";
    if (V(pagamentos) == "0") {
      GrImpFiscal = nullptr;
      qputenv(kPedidoMorto, n.toLatin1());
      QString saida;
      EXPECT_FALSE(Filho(0, &saida)) << saida.toStdString();
      qunsetenv(kPedidoMorto);
      ASSERT_TRUE(ReligarEcf()) << Roteiro.Textos().toStdString();
    }
    int fechados = 0;
    for (const TCupomJornal& c : CuponsDoJornal(EcfEmulada().Fita()).mid(anteriores))
      if (c.Fechado && !c.Cancelado) ++fechados;
    const int pagos = V(pagamentos).toInt();
    if (pagos == 0) ++impagaveis;
    if (pagos > 1 || fechados > 1) ++duasVezes;
    if (pagos > fechados) ++semCupom;
    if (!mesa.isEmpty() && V("select situacao from mesas where mesa='" + mesa + "'") != "L") ++ocupadas;
    EXPECT_EQ(pagos, 1) << Roteiro.Textos().toStdString();
    EXPECT_EQ(fechados, 1);
    if (fechados == 1) {
      EXPECT_EQ(V("select cast(cupomfiscal as unsigned) from venda where numero='" + n + "'").toInt(),
                CuponsDoJornal(EcfEmulada().Fita()).last().Coo);
    }
    GrImpFiscal = nullptr;
  };
  m.Rodar(passos);
  std::printf("%s: primeiras mortes nos pontos %s; %d pontos de morte do acerto tentados; pagas duas vezes %d, "
              "pagas sem cupom fechado %d, impagáveis %d, mesas ocupadas %d\n",
              Tela.constData(), qPrintable(m.TextoDasPrimeiras()), m.Tentados, duasVezes, semCupom, impagaveis,
              ocupadas);
  EXPECT_EQ(duasVezes, 0);
  EXPECT_EQ(semCupom, 0);
  EXPECT_EQ(impagaveis, 0);
  EXPECT_EQ(ocupadas, 0);
}

// The points `parte`, `parte` + `partes`, ... (the parts run as tests of their own).
void EfetivarMorto::MatarEmCadaComando(int parte, int partes) {
  Semear();
  ASSERT_TRUE(IniciarFilhos(Filhos, Pasta(), IniciarFilhoComImpressora));
  QString saida;
  ASSERT_FALSE(Filho(0, &saida)) << saida.toStdString();
  const int passos = PassosDoFilho(saida);
  const QString numero = VendaDaTela();
  ASSERT_FALSE(numero.isEmpty()) << saida.toStdString();
  ASSERT_GT(passos, 5) << saida.toStdString();
  ASSERT_EQ(V("select count(*) from caixa where documento like '" + numero + "-%'"), "1") << saida.toStdString();
  const QString mesa = MesaDaTela();
  const QString mesas = V("select group_concat(concat_ws('|',mesa,situacao) order by mesa) from mesas");
  int fechados = 0, abertos = 0;
  for (int ponto = 1 + parte; ponto <= 2 * passos; ponto += partes) {
    SCOPED_TRACE(ponto);
    Semear();
    const int cupons = EcfEmulada().Ccf();
    const bool morto = Filho(ponto, &saida);
    if (!morto) {
      ASSERT_LT(2 * PassosDoFilho(saida), ponto) << saida.toStdString();
    }
    const QString n = VendaDaTela();
    ASSERT_FALSE(n.isEmpty()) << saida.toStdString();
    // The program starts again with the printer as the child left it, and
    // the screen's opening settles what the stop left: no coupon stays open.
    ASSERT_TRUE(ReligarEcf()) << Roteiro.Textos().toStdString();
    AbrirTela();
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
      if (!mesa.isEmpty()) { EXPECT_EQ(V("select situacao from mesas where mesa='" + mesa + "'"), "L"); }
      EXPECT_EQ(V("select cupomfiscal from venda where numero='" + n + "'").toInt(), jornal.last().Coo);
    } else {
      ++abertos;
      EXPECT_EQ(caixa, "0");
      EXPECT_EQ(V("select count(*) from recpag"), "0");
      if (!mesa.isEmpty()) { EXPECT_EQ(V("select numerovenda from mesas where mesa='" + mesa + "'"), n); }
      // No coupon number of a coupon cancelled or never closed.
      EXPECT_EQ(V("select coalesce(cupomfiscal,'') from venda where numero='" + n + "'"), "");
      if (abertos == 1) {
        // The next payment of the sale, from the state the stop left, sells.
        GrImpFiscal = nullptr;
        qputenv(kPedidoMorto, n.toLatin1());
        ASSERT_FALSE(Filho(0, &saida)) << saida.toStdString();
        ASSERT_TRUE(ReligarEcf()) << Roteiro.Textos().toStdString();
        EXPECT_EQ(V("select count(*) from caixa where documento like '" + n + "-%'"), "1") << saida.toStdString();
        if (!mesa.isEmpty()) { EXPECT_EQ(V("select situacao from mesas where mesa='" + mesa + "'"), "L"); }
        EXPECT_FALSE(EcfEmulada().CupomAberto());
      }
    }
    // No table left busy by any stop.
    if (mesa.isEmpty()) { EXPECT_EQ(V("select group_concat(concat_ws('|',mesa,situacao) order by mesa) from mesas"), mesas); }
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

// The counter's payment on "BLC", settled by the counter's opening.
class EfetivarMortoBalcao : public EfetivarMortoParte {
 protected:
  EfetivarMortoBalcao() { Tela = "balcao"; }
};

TEST_P(EfetivarMortoBalcao, PagamentoDoBalcaoMortoEmCadaComando) { MatarEmCadaComando(GetParam(), kPartesEfetivarMorto); }

INSTANTIATE_TEST_SUITE_P(Partes, EfetivarMortoBalcao, ::testing::Range(0, kPartesEfetivarMorto));

// A delivery order's payment, settled by the delivery's opening, no table touched.
class EfetivarMortoDelivery : public EfetivarMortoParte {
 protected:
  EfetivarMortoDelivery() { Tela = "delivery"; }
};

TEST_P(EfetivarMortoDelivery, PagamentoDoDeliveryMortoEmCadaComando) {
  MatarEmCadaComando(GetParam(), kPartesEfetivarMorto);
}

INSTANTIATE_TEST_SUITE_P(Partes, EfetivarMortoDelivery, ::testing::Range(0, kPartesEfetivarMorto));

// The settlement stopped in its turn, at the table's, the counter's and the
// delivery's opening.
class AcertoMortoDaTela : public EfetivarMorto, public ::testing::WithParamInterface<const char*> {
 protected:
  AcertoMortoDaTela() { Tela = GetParam(); }
};

TEST_P(AcertoMortoDaTela, AcertoMortoEmCadaComando) { MatarOAcertoEmCadaComando(); }

INSTANTIATE_TEST_SUITE_P(Telas, AcertoMortoDaTela, ::testing::Values("mesa", "balcao", "delivery"));

}  // namespace
