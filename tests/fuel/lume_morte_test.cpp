// A fuel sale's payment on the emulated fiscal printer killed before and
// after each statement the client library sends from the terminal's pending
// mark to the mark cleared, then the fuel register opened again: no coupon
// stays open; a coupon that closed (or was paid whole and is ended there)
// is recorded once with its nozzle free; one that did not is cancelled and
// leaves the sale pending as it was, with no coupon number and its nozzle
// waiting; and the next payment of the sale sells.
#include "fuel/lume_teste.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>

#include "fiscal_printer/emulador/ecf_emulada.h"
#include "fiscal_printer/dados/fechamento_pendente.h"
#include "pos/morte_no_comando.h"
#include "support/acerto_morto.h"
#include "support/cupons_jornal.h"
#include "support/fabrica_de_filhos.h"

namespace {

const char* const kPontoLumeMorto = "VARNEL_LUME_MORTO_PONTO";
const char* const kModeloLumeMorto = "Bematech - MP4000 TH FI";

// The terminal both sides of the test give the fuel register.
void SessaoDoLume(TFormProceda& p) {
  p.ApelidoUsuario.Text = QStringLiteral("ANA");
  p.NumeroCaixa.Text = QStringLiteral("07");
  p.MultiEmpresa.Text = QStringLiteral("N");
  p.EmpresaPadrao.Text.clear();
  p.VersaoEspecial.Text.clear();
  p.Moeda.Text = QStringLiteral("R$");
  p.Decimais.Text = QStringLiteral("2");
  p.DataDisplay.Text = QDate::currentDate().toString("dd/MM/yyyy");
  p.DataHoraDisplay.Text = QDateTime::currentDateTime().toString("dd/MM/yyyy hh:mm:ss");
  Variaveis->SistemaAtivo = QStringLiteral("Lume Negro");
  MetodoAproximacao = QStringLiteral("A");
  EsperaItemCupomMs = EsperaDataHoraMs = 0;
  GanchosDaCaixaLume().SaldoInicial = [] {};
}

// A kill test's child, in the program started on the parent's databases
// and printer: the fuel register's session and printer, and `corpo` run
// on them; it prints how many statements were counted.
void NoLumeDoFilho(const std::function<void()>& corpo) {
  TFilhoDeMorte& filho = *FilhoIniciado();
  filho.Reabrir();
  TFormProceda& p = *filho.Proceda;
  SessaoDoLume(p);
  UsarEcfDoPai(p, QString::fromLatin1(kModeloLumeMorto));
  TGrImpFiscal camada;
  GrImpFiscal = &camada;
  ASSERT_TRUE(camada.InicializaImpressora());
  corpo();
  MorteNoComando::Desarmar();
  // A child that failed tells no count: the parent sees the failure.
  if (!::testing::Test::HasFailure()) std::printf("PASSOS=%d\n", MorteNoComando::Contados());
  std::fflush(stdout);
  GrImpFiscal = nullptr;
}

// The child: pays the pending sale of nozzle 03 in cash on the parent's
// databases and printer, killed at the point it was told, counted from the
// terminal's pending mark to the mark cleared (0: never).
void PagarLumeAteMorrer() {
  RoteiroDeTeste roteiro;
  NoLumeDoFilho([&] {
    auto* t = new TLumeCaixa;
    t->FormaAtende(QStringLiteral("CAIXA"));
    ASSERT_FALSE(LumeCaixa.isNull()) << roteiro.Textos().toStdString();
    const auto achados = t->ListaBicos->findItems("03", Qt::MatchExactly);
    if (achados.size() == 1) t->ListaBicos->setCurrentItem(achados.front());
    t->MontaVendaLume("03");
    t->ComoPagarLume();
    ASSERT_TRUE(t->PnForma->isVisible()) << roteiro.Textos().toStdString();
    t->EdLumePlaca->setText("ABC1D23");
    t->EdLumeHodometro->setText("45000");
    t->Valor[1]->setText("80,00");
    MorteNoComando::ArmarEntre(qEnvironmentVariableIntValue(kPontoLumeMorto), "update cfbalcao set numero='",
                               "update cfbalcao set numero=''");
    t->ExecutarPagamentoClick();
    MorteNoComando::Desarmar();
    delete t;
  });
}

const char* const kPontoAcertoLume = "VARNEL_LUME_ACERTO_PONTO";

// The child of a second stop: the fuel register opened after the first
// stop, its settlement killed at the point it was told, counted from its
// first reading of the terminal's mark to the mark cleared (0: never).
void AbrirLumeAteMorrer() {
  RoteiroDeTeste roteiro;
  NoLumeDoFilho([] {
    MorteNoComando::ArmarEntre(qEnvironmentVariableIntValue(kPontoAcertoLume),
                               "select numero,coo,cupomfechado,fechamento from cfbalcao",
                               "update cfbalcao set numero=''");
    auto* t = new TLumeCaixa;
    t->FormaAtende(QStringLiteral("CAIXA"));
    MorteNoComando::Desarmar();
    delete t;
  });
}

// The children are forked from a process made before the fuel terminal's
// fixture, whose emulated concentrator runs a thread of its own from then on.
class LumeMorto : protected TComFabricaDeFilhos, public TesteLume {
 protected:
  void SetUp() override {
    TesteLume::SetUp();
    Local("update formapag set codigoformapagamento='Dinheiro' where descricao='DINHEIRO'");
    SessaoDoLume(*Proceda);
    ComImpressoraFiscal(true, QString::fromLatin1(kModeloLumeMorto));
    Proceda->VersaoEspecial.Text.clear();
  }
  void TearDown() override {
    GrImpFiscal = nullptr;
    camada.reset();
    EcfEmulada().UsarArquivo(QString());
    TesteLume::TearDown();
  }
  // A fresh printer, no payment, no mark, a fuelling of 80,00 on nozzle 03
  // pending; its sale's number.
  QString Semear() {
    for (const char* t : {"caixa", "recpag", "caixapaf", "venda", "vendadet", "moviment", "movdet"})
      Local(QStringLiteral("delete from ") + t);
    Local("update bomba set status='L'");
    FechamentoPendente::Limpar(Proceda->VarnelLocal);
    GrImpFiscal = nullptr;
    camada.reset();
    // A printer fresh from the factory: its state file gone too.
    const QString estado = QDir(Proceda->PastaPrograma()).filePath(QStringLiteral("ecfemulada.json"));
    EcfEmulada().UsarArquivo(estado);
    EcfEmulada().Zerar();
    EcfEmulada().UsarArquivo(QString());
    QFile::remove(estado);
    PrepararImpressoraDeTeste(QString::fromLatin1(kModeloLumeMorto), Proceda->PastaPrograma());
    const TResultadoItemLume r = TLancamentoLume::Lancar(Pedido("03", "manual", 20, 4, "200"));
    EXPECT_TRUE(r.Lancado) << r.Recusa.toStdString();
    return r.Numero;
  }
  bool Filho(int ponto, QString* saida) {
    qputenv(kPontoLumeMorto, QByteArray::number(ponto));
    return Filhos.Filho(PagarLumeAteMorrer, saida);
  }
  // The program started again with the printer as the child left it, and
  // the fuel register opened (and closed): what its opening settled.
  void Reabrir() {
    EcfEmulada().UsarArquivo(QString());
    EcfEmulada().UsarArquivo(QDir(Proceda->PastaPrograma()).filePath(QStringLiteral("ecfemulada.json")));
    camada = std::make_unique<TGrImpFiscal>();
    GrImpFiscal = camada.get();
    ASSERT_TRUE(camada->InicializaImpressora()) << Roteiro.Textos().toStdString();
    ASSERT_NE(AbrirLume(), nullptr) << Roteiro.Textos().toStdString();
    delete LumeCaixa.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  void MatarEmCadaComando(int parte, int partes);
};

// The payment stopped once where it leaves the sale (its coupon open on the
// printer, its coupon closed and not recorded, its payment marked pending
// with no coupon open or closed), then the fuel register's opening
// stopped at each statement of its settlement (before and after each); the
// third opening and the next payment: paid once, on one closed coupon,
// never left unpayable, the nozzle free.
TEST_F(LumeMorto, AcertoMortoEmCadaComando) {
  QString numero = Semear();
  ASSERT_TRUE(IniciarFilhos(Filhos, Pasta(), IniciarFilhoComImpressora));
  QString saida;
  ASSERT_FALSE(Filho(0, &saida)) << saida.toStdString();
  const int passos = PassosDoFilho(saida);
  ASSERT_GT(passos, 5) << saida.toStdString();
  int duasVezes = 0, semCupom = 0, impagaveis = 0;
  TAcertoMorto m;
  m.Tipos = QStringList{"cupom aberto", "cupom fechado sem gravar", "marcada sem cupom"};
  m.Semear = [&] { numero = Semear(); };
  m.Pagar = [&](int ponto, QString* s) { return Filho(ponto, s); };
  m.Abrir = FilhoNoPonto(Filhos, kPontoAcertoLume, AbrirLumeAteMorrer);
  m.Deixado = [&] {
    EcfComoOFilhoDeixou(Proceda->PastaPrograma());
    const QList<TCupomJornal> jornal = CuponsDoJornal(EcfEmulada().Fita());
    const bool fechou = !jornal.isEmpty() && !jornal.last().Cancelado && EcfEmulada().CooUltimoCupom() > 0;
    const bool pago = V("select count(*) from caixa where documento like '" + numero + "-%'") != "0";
    const bool marcada = V("select coalesce(cupomfechado,'') from cfbalcao") == "P";
    return EcfEmulada().CupomAberto() ? 0 : fechou && !pago ? 1 : !fechou && marcada ? 2 : -1;
  };
  m.Conferir = [&] {
    Reabrir();
    EXPECT_FALSE(EcfEmulada().CupomAberto());
    EXPECT_TRUE(FechamentoPendente::Ler(Proceda->VarnelLocal).Vazia());
    const QString pagamentos = "select count(*) from caixa where documento like '" + numero + "-%'";
    if (V(pagamentos) == "0") {
      GrImpFiscal = nullptr;
      QString saida;
      EXPECT_FALSE(Filho(0, &saida)) << saida.toStdString();
      Reabrir();
    }
    int fechados = 0;
    for (const TCupomJornal& c : CuponsDoJornal(EcfEmulada().Fita()))
      if (c.Fechado && !c.Cancelado) ++fechados;
    const int pagos = V(pagamentos).toInt();
    if (pagos == 0) ++impagaveis;
    if (pagos > 1 || fechados > 1) ++duasVezes;
    if (pagos > fechados) ++semCupom;
    EXPECT_EQ(pagos, 1) << Roteiro.Textos().toStdString();
    EXPECT_EQ(fechados, 1);
    EXPECT_EQ(V("select statusabastecimento from moviment where numero='" + numero + "'"), "EMITIDO CF");
    EXPECT_EQ(V("select status from bomba where nome='03'"), "L");
    GrImpFiscal = nullptr;
  };
  m.Rodar(passos);
  std::printf("primeiras mortes nos pontos %s; %d pontos de morte do acerto tentados; pagas duas vezes %d, pagas sem "
              "cupom fechado %d, impagáveis %d\n",
              qPrintable(m.TextoDasPrimeiras()), m.Tentados, duasVezes, semCupom, impagaveis);
  EXPECT_EQ(duasVezes, 0);
  EXPECT_EQ(semCupom, 0);
  EXPECT_EQ(impagaveis, 0);
}

void LumeMorto::MatarEmCadaComando(int parte, int partes) {
  QString numero = Semear();
  ASSERT_TRUE(IniciarFilhos(Filhos, Pasta(), IniciarFilhoComImpressora));
  QString saida;
  ASSERT_FALSE(Filho(0, &saida)) << saida.toStdString();
  const int passos = PassosDoFilho(saida);
  ASSERT_GT(passos, 5) << saida.toStdString();
  ASSERT_EQ(V("select count(*) from caixa where documento like '" + numero + "-%'"), "1") << saida.toStdString();
  int fechados = 0, abertos = 0;
  for (int ponto = 1 + parte; ponto <= 2 * passos; ponto += partes) {
    SCOPED_TRACE(ponto);
    numero = Semear();
    ASSERT_EQ(EcfEmulada().Ccf(), 0);
    if (!Filho(ponto, &saida)) {
      ASSERT_LT(2 * PassosDoFilho(saida), ponto) << saida.toStdString();
    }
    Reabrir();
    const QList<TCupomJornal> jornal = CuponsDoJornal(EcfEmulada().Fita());
    const bool fechou = !jornal.isEmpty() && !jornal.last().Cancelado && EcfEmulada().CooUltimoCupom() > 0;
    EXPECT_FALSE(EcfEmulada().CupomAberto());
    EXPECT_TRUE(FechamentoPendente::Ler(Proceda->VarnelLocal).Vazia());
    const QString caixa = V("select count(*) from caixa where documento like '" + numero + "-%'");
    if (fechou) {
      ++fechados;
      EXPECT_EQ(caixa, "1");
      EXPECT_EQ(V("select statusabastecimento from moviment where numero='" + numero + "'"), "EMITIDO CF");
      EXPECT_EQ(V("select cast(cupomfiscal as unsigned) from venda where numero='" + numero + "'"),
                QString::number(jornal.last().Coo));
      EXPECT_EQ(V("select status from bomba where nome='03'"), "L");
    } else {
      ++abertos;
      EXPECT_EQ(caixa, "0");
      EXPECT_EQ(V("select count(*) from recpag"), "0");
      EXPECT_EQ(V("select statusabastecimento from moviment where numero='" + numero + "'"), "PENDENTE");
      EXPECT_EQ(V("select coalesce(cupomfiscal,'') from venda where numero='" + numero + "'"), "");
      EXPECT_EQ(V("select status from bomba where nome='03'"), "A");
      if (abertos == 1) {
        // The next payment of the sale, from the state the stop left, sells.
        GrImpFiscal = nullptr;
        ASSERT_FALSE(Filho(0, &saida)) << saida.toStdString();
        Reabrir();
        EXPECT_FALSE(EcfEmulada().CupomAberto());
        EXPECT_EQ(V("select count(*) from caixa where documento like '" + numero + "-%'"), "1") << saida.toStdString();
        EXPECT_EQ(V("select status from bomba where nome='03'"), "L");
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
class LumeMortoParte : public LumeMorto, public ::testing::WithParamInterface<int> {};
constexpr int kPartesLumeMorto = 4;

TEST_P(LumeMortoParte, PagamentoDoLumeMortoEmCadaComando) { MatarEmCadaComando(GetParam(), kPartesLumeMorto); }

INSTANTIATE_TEST_SUITE_P(Partes, LumeMortoParte, ::testing::Range(0, kPartesLumeMorto));

}  // namespace
