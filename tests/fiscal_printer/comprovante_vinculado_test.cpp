// Linked receipts and management reports through the fiscal layer on an
// emulated printer: the opening that fails on a Bematech TH model, the card
// receipt report, and the support memo printed as one management report.
#include "support/teste.h"

#include "emulador_teste.h"
#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/emulador/ecf_emulada.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "platform/aplicacao.h"
#include "shared/proceda.h"

namespace {

class ComprovanteVinculado : public TesteComBanco {
protected:
  void Preparar(const QString& modelo) {
    if (!Proceda->VarnelRede.Connected()) Conectar();
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    PrepararImpressoraDeTeste(modelo, Proceda->PastaPrograma());
    camada = std::make_unique<TGrImpFiscal>();
    GrImpFiscal = camada.get();
    camada->InicializaImpressora();
    EcfEmulada().Conectar("Emul");
  }
  void TearDown() override {
    GrImpFiscal = nullptr;
    camada.reset();
    VerificarCancelamentoTef = nullptr;
    ComprovanteVinculadoAberto = false;
    EcfEmulada().UsarArquivo(QString());
    TesteComBanco::TearDown();
  }
  std::unique_ptr<TGrImpFiscal> camada;
};

TEST_F(ComprovanteVinculado, AberturaRecusadaDesfazOCartao) {
  Preparar(QStringLiteral("Bematech - MP4000 TH FI"));
  TEcfEmulada& e = EcfEmulada();
  ASSERT_TRUE(e.AbrirCupom());
  ASSERT_TRUE(e.VenderItem(1000));
  ASSERT_TRUE(e.IniciarFechamento());
  ASSERT_TRUE(e.Pagar("Cartao", 1000));
  ASSERT_TRUE(e.TerminarFechamento());
  int verificacoes = 0;
  VerificarCancelamentoTef = [&](int) { ++verificacoes; };

  // More than the card paid: refused, the card transaction answered.
  EXPECT_THROW(camada->AbreComprovanteNaoFiscalVinculado("Cartao", "000001", "A1", 10.01), EAbort);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não consegui abrir o cupom não fiscal vinculado Cartao !!!"));
  EXPECT_EQ(verificacoes, 1);
  EXPECT_FALSE(ComprovanteVinculadoAberto);

  ASSERT_TRUE(camada->AbreComprovanteNaoFiscalVinculado("Cartao", "000001", "A1", 10.00));
  EXPECT_TRUE(ComprovanteVinculadoAberto);
  EXPECT_EQ(camada->UsaComprovanteNaoFiscalVinculado(QString(300, 'X')), 1);
  EXPECT_EQ(e.Fita().last(), QString(255, 'X'));
  EXPECT_TRUE(camada->FechaComprovanteNaoFiscalVinculado());
  EXPECT_FALSE(e.VinculadoAberto());
}

TEST_F(ComprovanteVinculado, MemoDeApoioComoUmRelatorioGerencial) {
  Preparar(QStringLiteral("Bematech - MP4000 TH FI"));
  TEcfEmulada& e = EcfEmulada();
  Proceda->MemoApoio = QStringList{"PRE-CONTA MESA 4", "TOTAL 38,00"};
  camada->ImprimirRelatorioGerencial();
  EXPECT_EQ(e.Grg(), 1);
  EXPECT_FALSE(e.RelatorioAberto());
  EXPECT_EQ(e.Fita(), QStringList({"RELATORIO GERENCIAL", "PRE-CONTA MESA 4", "TOTAL 38,00"}));
  EXPECT_TRUE(Proceda->MemoApoio.isEmpty());
  EXPECT_EQ(camada->RelatorioGerencialTef("TEF"), 1);
  camada->FechaRelatorioGerencial();
  EXPECT_EQ(e.Grg(), 2);

  // A model without this report prints nothing and keeps the memo; its card
  // receipts go in a management report of its own.
  Preparar(QStringLiteral("Sweda IF ST200"));
  Proceda->MemoApoio = QStringList{"LINHA"};
  const QStringList antes = EcfEmulada().Fita();
  camada->ImprimirRelatorioGerencial();
  EXPECT_EQ(EcfEmulada().Fita(), antes);
  EXPECT_EQ(Proceda->MemoApoio, QStringList({"LINHA"}));
  const int grg = EcfEmulada().Grg();
  EXPECT_EQ(camada->RelatorioGerencialTef("TEF"), 1);
  camada->FechaRelatorioGerencial();
  EXPECT_EQ(EcfEmulada().Grg(), grg + 1);
  EXPECT_TRUE(EcfEmulada().Fita().contains("TEF"));
}

}  // namespace
