// The workshop from the main menu's controls: "Abertura de O.S." opens the
// service-order screen (a second click only brings it to the front), and
// the vehicle button opens the vehicle register with the buttons the
// user's rights allow.
#include <QApplication>
#include <QToolButton>

#include "platform/impressora_sistema.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shared/regras/sessao.h"
#include "shell/despacho_modulos.h"
#include "support/teste.h"
#include "teclado_teste.h"
#include "verticals/telas/lista_veiculos.h"
#include "verticals/telas/oficina_servico.h"

namespace {

class OficinaPeloMenu : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    Proceda->EmpresaPadrao.Text = QStringLiteral("LOJA");
    Proceda->NumeroCaixa.Text = QStringLiteral("01");
    TGenericoDb m;
    for (auto cria : {&TGenericoDb::CriaOs, &TGenericoDb::CriaOsDet, &TGenericoDb::CriaRecPag, &TGenericoDb::CriaHstConta,
                      &TGenericoDb::CriaEstoque, &TGenericoDb::CriaVeiculos, &TGenericoDb::CriaConfigOficina,
                      &TGenericoDb::CriaImpressaoTipo, &TGenericoDb::CriaCliente})
      (m.*cria)(nullptr);
    m_direitos = Sessao().ListaDireitos;
    Sessao().ListaDireitos = {QStringLiteral("oficinaveiculosalterar"), QStringLiteral("oficinaveiculosincluir")};
  }
  void TearDown() override {
    DefinirRoteiroModal(nullptr);
    if (OficinaServico) OficinaServico->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Sessao().ListaDireitos = m_direitos;
    TesteComBanco::TearDown();
  }
  TDespachoModulos despacho;

private:
  QStringList m_direitos;
};

TEST_F(OficinaPeloMenu, OrdemDeServicoEVeiculos) {
  ASSERT_TRUE(despacho.Clicar(QStringLiteral("ImAtendimento"))) << Roteiro.Textos().toStdString();
  QPointer<TOficinaServico> tela = OficinaServico;
  ASSERT_NE(tela, nullptr);
  EXPECT_TRUE(tela->isVisible());
  EXPECT_TRUE(tela->windowTitle().startsWith(QStringLiteral("Automação de Oficina")));
  // A second click brings the same screen forward.
  ASSERT_TRUE(despacho.Clicar(QStringLiteral("ImAtendimento")));
  EXPECT_EQ(OficinaServico, tela);
  // The vehicle register with the rights the user holds.
  bool abriu = false;
  DefinirRoteiroModal([&](QDialog& d) {
    auto* lista = qobject_cast<TListaVeiculos*>(&d);
    EXPECT_NE(lista, nullptr);
    abriu = true;
    EXPECT_TRUE(lista->Incluir->isEnabled());
    EXPECT_TRUE(lista->Alterar->isEnabled());
    EXPECT_FALSE(lista->Excluir->isEnabled());
    EXPECT_FALSE(lista->Imprimir->isEnabled());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Nenhum Item Cadastrado"));
    return 0;
  });
  ASSERT_TRUE(despacho.Clicar(QStringLiteral("ImVeiculo"))) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(abriu) << Roteiro.Textos().toStdString();
}

}  // namespace
