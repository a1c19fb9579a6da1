// A table's payment on the emulated fiscal printer killed before and after
// each statement the client library sends from F2 on, then the hall opened
// again: a coupon that closed is recorded once, one that did not leaves
// nothing recorded and the table open.
#include "salao_teste.h"

#include <QDir>

#include "fiscal_printer/emulador_teste.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "pos/caixa_teste.h"
#include "pos/dados/fechamento_pendente.h"
#include "pos/morte_no_comando.h"
#include "restaurant/telas/restaurante.h"
#include "shared/dados/configuracao.h"
#include "support/teclas_teste.h"

namespace {

const char* const kPastaMesaMorta = "VARNEL_MESA_MORTA_PASTA";
const char* const kPontoMesaMorta = "VARNEL_MESA_MORTA_PONTO";
const char* const kModeloMesa = "Bematech - MP4000 TH FI";

// What both sides of the test give the hall: the user, desk, settings lists.
void SessaoDaMesa(TFormProceda& p) {
  p.ApelidoUsuario.Text = "ANA";
  p.NumeroCaixa.Text = "01";
  p.EmpresaPadrao.Text.clear();
  p.MultiEmpresa.Text = "N";
  p.VersaoEspecial.Text.clear();
  p.DataDisplay.Text = "14/03/2025";
  p.ListaDireitos.clear();
  for (const auto& c : RegrasSalao::DireitosSalao()) p.ListaDireitos << QString::fromLatin1(c.Chave);
  p.ListaDireitos.sort();
  p.ListaConfigRede = QStringList{"qtdepessoasobrigatorio"};
  p.ListaConfigLocal = QStringList{"lancarautomatico", "mousevisivel"};
  ImpressoraFiscal = QString::fromLatin1(kModeloMesa);
  EsperaItemCupomMs = 0;
}

// The child: pays table 005 on the parent's databases and printer, killed
// at the point it was told (0: never; it prints how many statements the
// payment sent from its pending mark to the mark cleared).
TEST(EfetivarFilho, PagaAteMorrer) {
  if (qEnvironmentVariableIsEmpty(kPastaMesaMorta)) GTEST_SKIP() << "runs only as the child of the kill test";
  RoteiroDeTeste roteiro;
  TFilhoDeMorte filho(qEnvironmentVariable(kPastaMesaMorta));
  TFormProceda& p = *filho.Proceda;
  SessaoDaMesa(p);
  TIdentidadeEcf& id = IdentidadeEcf();
  id = TIdentidadeEcf{};
  id.ImpressoraFiscal = QString::fromLatin1(kModeloMesa);
  id.PortaEcf = QStringLiteral("Emul");
  ConfiguracaoEcf() = TConfiguracaoEcf{};
  UsarChavesDeTeste();
  Bemafi32DefinirPasta(p.PastaPrograma());
  Bemafi32DefinirPorta(QStringLiteral("Emul"));
  EcfEmulada().UsarArquivo(QDir(p.PastaPrograma()).filePath(QStringLiteral("ecfemulada.json")));
  TGrImpFiscal camada;
  GrImpFiscal = &camada;
  ASSERT_TRUE(camada.InicializaImpressora());
  TMelvoraDb melvora(p);
  MelvoraDb = &melvora;
  TRestaurante* r = TRestaurante::AbrirMesas();
  ASSERT_NE(r, nullptr);
  r->activateWindow();
  QApplication::setActiveWindow(r);
  r->SetaMesaPerifericaNovo("005");
  r->DEntrada->setFocus();
  TeclaTeste(r->DEntrada, Qt::Key_F5);
  r->EdMesaPagamento->setText("005");
  TeclaTeste(r->EdMesaPagamento, Qt::Key_Return, "\r");
  r->ValorPagamento[1]->setFocus();
  // From the terminal's pending mark (written just before the sale is
  // reserved for the coupon) to the mark cleared after the recording.
  MorteNoComando::ArmarEntre(qEnvironmentVariableIntValue(kPontoMesaMorta), "update cfbalcao set numero='",
                             "update cfbalcao set numero=''");
  TeclaTeste(QApplication::focusWidget(), Qt::Key_F2);
  MorteNoComando::Desarmar();
  std::printf("PASSOS=%d\n", MorteNoComando::Contados());
  std::fflush(stdout);
  delete r;
  MelvoraDb = nullptr;
  GrImpFiscal = nullptr;
}

class EfetivarMorto : public TesteSalao {
 protected:
  void SetUp() override {
    TesteSalao::SetUp();
    CriarTabelasDoPagamento();
    Db->CriaImpFiscal();
    Produto("10", "PRATO", 100);
    Rede("update mesas set cobrarservicos='N'");
  }
  void TearDown() override {
    GrImpFiscal = nullptr;
    camada.reset();
    ImpressoraFiscal.clear();
    EcfEmulada().UsarArquivo(QString());
    TesteSalao::TearDown();
  }
  // A fresh printer, the sale of table 005 with one item, nothing paid.
  void Semear() {
    for (const char* t : {"caixa", "recpag", "caixapaf", "pagamentomesa", "venda", "vendadet"})
      Rede(QStringLiteral("delete from ") + t);
    Rede("update mesas set situacao='L',numerovenda='',cliente='',garcom=''");
    FechamentoPendente::Limpar(Proceda->VarnelLocal);
    PrepararImpressoraDeTeste(QString::fromLatin1(kModeloMesa), Proceda->PastaPrograma());
    camada = std::make_unique<TGrImpFiscal>();
    GrImpFiscal = camada.get();
    ASSERT_TRUE(camada->InicializaImpressora());
    GrImpFiscal = nullptr;
    camada.reset();
    ASSERT_TRUE(Pedir("005", "10"));
  }
  bool Filho(int ponto, QString* saida) {
    return FilhoMorto("EfetivarFilho.PagaAteMorrer", kPastaMesaMorta, Pasta(), kPontoMesaMorta, ponto, saida);
  }
  void MatarEmCadaComando(int parte, int partes);
  std::unique_ptr<TGrImpFiscal> camada;
};

// The points `parte`, `parte` + `partes`, ... (the parts run as tests of their own).
void EfetivarMorto::MatarEmCadaComando(int parte, int partes) {
  Semear();
  const QString numero = V("select numerovenda from mesas where mesa='005'");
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
    // The program starts again with the printer as the child left it.
    SessaoDaMesa(*Proceda);
    EcfEmulada().UsarArquivo(QString());
    EcfEmulada().UsarArquivo(QDir(Proceda->PastaPrograma()).filePath(QStringLiteral("ecfemulada.json")));
    camada = std::make_unique<TGrImpFiscal>();
    GrImpFiscal = camada.get();
    ASSERT_TRUE(camada->InicializaImpressora()) << Roteiro.Textos().toStdString();
    const bool fechou = EcfEmulada().Ccf() > cupons && !EcfEmulada().CupomAberto();
    Abrir();
    delete Restaurante;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GrImpFiscal = nullptr;
    const QString caixa = V("select count(*) from caixa where documento like '" + n + "-%'");
    EXPECT_EQ(V("select count(*) from pagamentomesa"), "0");
    EXPECT_TRUE(FechamentoPendente::Ler(Proceda->VarnelLocal).Vazia());
    if (fechou) {
      ++fechados;
      EXPECT_EQ(caixa, "1");
      EXPECT_EQ(V("select count(*) from recpag where documento like '" + n + "-%'"), "1");
      EXPECT_EQ(V("select situacao from mesas where mesa='005'"), "L");
    } else {
      ++abertos;
      EXPECT_EQ(caixa, "0");
      EXPECT_EQ(V("select count(*) from recpag"), "0");
      EXPECT_EQ(V("select numerovenda from mesas where mesa='005'"), n);
    }
  }
  // Both outcomes were met.
  EXPECT_GT(fechados, 0);
  EXPECT_GT(abertos, 0);
  std::printf("pontos de morte: %d, desta parte fechados %d, abertos %d\n", 2 * passos, fechados, abertos);
}

TEST_F(EfetivarMorto, PontosImpares) { MatarEmCadaComando(0, 2); }
TEST_F(EfetivarMorto, PontosPares) { MatarEmCadaComando(1, 2); }

}  // namespace
