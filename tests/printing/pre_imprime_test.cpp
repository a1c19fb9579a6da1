// The print previews behind the hub's report set-up and template runs.
#include <QDialog>
#include <QDir>
#include <QProgressBar>
#include <QSettings>

#include "platform/impressora_desenho.h"
#include "platform/impressora_sistema.h"
#include "printing/pre_imprime.h"
#include "shared/print_dos.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "support/teste.h"

namespace {

class Previas : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    SistemaImpressao::ProgramaLpstat() = Pasta() + QStringLiteral("/sem-lpstat");
    QSettings(SistemaImpressao::ArquivoConfiguracao(), QSettings::IniFormat)
        .setValue(QStringLiteral("impressoras/LASER"), QStringLiteral("laser.prn"));
    ImpressoraDesenho().Reiniciar();
    RegistrarJanelasImpressao();
  }
  void TearDown() override {
    DefinirRoteiroModal(nullptr);
    delete PreImprime.data();
    ServicosVizinhos& v = Vizinhos();
    v.AbrirPreImprime = nullptr;
    v.PreImprimeFormOrigem = nullptr;
    v.ExecutarModeloRelatorio = nullptr;
    SistemaImpressao::ProgramaLpstat() = QStringLiteral("lpstat");
    TesteComBanco::TearDown();
  }
};

TEST_F(Previas, PreviaDeRelatorioPassaPelaJanelaDePreImpressao) {
  QWidget origem;
  TRelatorio relatorio;
  relatorio.resize(300, 200);
  bool previa = false;
  DefinirRoteiroModal([&](QDialog&) {
    previa = true;
    return 0;
  });
  Proceda->PrepararRelatorio(&origem, &relatorio, nullptr, nullptr, nullptr, QStringLiteral("V"));
  EXPECT_TRUE(previa);
  ASSERT_TRUE(PreImprime);
  EXPECT_EQ(PreImprime->Origem, &origem);
  EXPECT_EQ(PreImprime->Relatorio, &relatorio);
  EXPECT_FALSE(PreImprime->PnProgresso->isHidden());
  EXPECT_EQ(PreImprime->ProgressoPreview->value(), 0);

  // The same window serves the next report.
  TPreImprime* janela = PreImprime;
  Proceda->PrepararImpressoras();
  EXPECT_EQ(PreImprime, janela);
}

TEST_F(Previas, ModeloRodaNumaJanelaPropriaQueSeDesfazDepois) {
  QDir(Pasta()).mkpath(QStringLiteral("frp"));
  EscreverArquivo(QStringLiteral("frp/caixa.fr3"), "<modelo/>");
  Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
  QStringList vistos;
  QByteArray carregado;
  DefinirRoteiroModal([&](QDialog& d) {
    auto& janela = dynamic_cast<TPreImprimeFast&>(d);
    carregado = janela.frxReport1->Conteudo;
    for (const char* conjunto : {"TituloPrincipal", "TituloSecundario", "TituloTerciario", "Operador"})
      vistos << TPreImprimeFast::ValorUsuario(QString::fromLatin1(conjunto));
    return 1;
  });
  EXPECT_TRUE(ImprimirFastReport(QStringLiteral("caixa.fr3"), QStringLiteral("Caixa"), QStringLiteral("Dia"),
                                 QString(), nullptr));
  EXPECT_EQ(carregado, QByteArray("<modelo/>"));
  EXPECT_EQ(vistos, (QStringList{"Caixa", "Dia", "", "ANA"}));
  EXPECT_FALSE(PreImprimeFast);
}

}  // namespace
