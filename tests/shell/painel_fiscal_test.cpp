// The fiscal functions panel opened by name through the shell's module table,
// with the program's own pictures; its picture for the documentation
// (docs/funcoes-fiscais.png, saved when VARNEL_CAPTURA names a folder).
#include "support/teste.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "schema/carga_configuracao.h"
#include "shell/figuras_botoes.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"
#include "shell/modulos_pendentes.h"

namespace {

class PainelFiscal : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    vizinhosAntes = Vizinhos();
    // The session's colours and gradient, as the program sets them at start.
    RegistrarVariaveis();
  }
  void TearDown() override {
    Vizinhos() = vizinhosAntes;
    GrImpFiscal = nullptr;
    IdentidadeEcf() = TIdentidadeEcf{};
    ExisteGaveta = false;
    TesteComBanco::TearDown();
  }
  ServicosVizinhos vizinhosAntes;
};

TEST_F(PainelFiscal, AbrePeloNomeComAsFigurasDoPrograma) {
  TBotoes botoes;
  TBotoesGeral geral;
  Variaveis->SistemaAtivo = QStringLiteral("Frente de Caixa");
  botoes.DefinirSubMenuX();
  // Without a fiscal printer there is no panel.
  EXPECT_FALSE(Modulos().Chamar(QStringLiteral("TGrImpFiscal.EditarFuncoesFiscais")));

  IdentidadeEcf().ImpressoraFiscal = QStringLiteral("Bematech - MP4000 TH FI");
  ExisteGaveta = true;
  TGrImpFiscal camada;
  GrImpFiscal = &camada;
  camada.MostrarModal = [&camada] {
    camada.Formulario()->show();
    return 0;
  };
  EXPECT_TRUE(Modulos().Chamar(QStringLiteral("TGrImpFiscal.EditarFuncoesFiscais")));
  QDialog* form = camada.Formulario();
  ASSERT_TRUE(form->isVisible());
  EXPECT_FALSE(camada.SaidaCupom->pixmap().isNull());
  EXPECT_FALSE(camada.ImCupom->pixmap().isNull());
  EXPECT_TRUE(camada.AbrirGaveta->isEnabled());

  const QImage imagem = form->grab().toImage();
  ASSERT_FALSE(imagem.isNull());
  const QString pasta = QString::fromLocal8Bit(qgetenv("VARNEL_CAPTURA"));
  if (!pasta.isEmpty()) {
    EXPECT_TRUE(imagem.save(pasta + QStringLiteral("/funcoes-fiscais.png")));
  }
  camada.SaidaCupomClick();
  EXPECT_FALSE(form->isVisible());
}

}  // namespace
