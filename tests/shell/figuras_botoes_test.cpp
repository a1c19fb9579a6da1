// The button picture stores: the sub-menu skin of each system, the workshop
// and optical skins and the workshop's equipment-register button.
#include "support/teste.h"

#include "shared/proceda.h"
#include "shared/vizinhos.h"
#include "shell/figuras_botoes.h"

namespace {

// Checks which picture ends up in which button slot as the active system, the module name, the
// edition or the workshop kind changes. Pictures are compared by their pixels, and a null first
// picture never matches, so an empty slot cannot pass for a copy. The fixture builds the two
// stores first; a workshop or optical skin built later writes into them from its constructor, so
// the module name and edition must be set before it. The sub-menu skin and the equipment button
// are instead applied by explicit calls, repeated for each case.
bool Iguais(const QPixmap& a, const QPixmap& b) { return !a.isNull() && a.toImage() == b.toImage(); }

class TesteFiguras : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    botoes = std::make_unique<TBotoes>();
    geral = std::make_unique<TBotoesGeral>();
  }
  // The stores go in reverse order of creation. Skins are locals of the tests, so they are gone
  // before the stores they write into.
  void TearDown() override {
    geral.reset();
    botoes.reset();
    TesteComBanco::TearDown();
  }
  std::unique_ptr<TBotoes> botoes;
  std::unique_ptr<TBotoesGeral> geral;
};

TEST_F(TesteFiguras, SubMenuSegueOSistemaAtivo) {
  const struct {
    const char* sistema;
    const char* conjunto;
    bool loginCaixa;
    const char* niveis;  // source of the lookup-level pictures; "" untouched
  } casos[] = {
      {"Lume Negro", "Lm", false, ""},     {"Frente de Caixa", "Az", true, "ImCx"}, {"Oficina", "Of", false, ""},
      {"Mirel", "Mr", false, "ImMr"},      {"Melvora", "Mv", true, ""},             {"Ótica", "Ot", true, ""},
      {"Estoque", "Az", false, "ImCx"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.sistema);
    // Marks what a skin must leave alone.
    geral->Slot("Bt54SenhaSiga0").Picture = QPixmap();
    botoes->Slot("ImLuneta1").Picture = QPixmap();
    Variaveis->SistemaAtivo = QString::fromUtf8(c.sistema);
    // The target slots keep the Az name under every system; only the source changes. For Mirel,
    // each Bt32Az slot must equal the picture FonteSubMenu names for Mr.
    botoes->DefinirSubMenuX();
    for (const QString& b : TBotoes::BotoesSubMenu())
      EXPECT_TRUE(Iguais(botoes->Figura("Bt32Az" + b + "1"),
                         botoes->Figura(TBotoes::FonteSubMenu(c.conjunto, b) + "1")))
          << b.toStdString();
    // One check serves both outcomes: where the login is not copied, the slot is still null and
    // the comparison gives false.
    EXPECT_EQ(Iguais(geral->Figura("Bt54SenhaSiga0"), botoes->Figura("ImCaixaSenhaSiga0")), c.loginCaixa);
    if (*c.niveis)
      EXPECT_TRUE(Iguais(botoes->Figura("ImLuneta1"), botoes->Figura(QString(c.niveis) + "Luneta1")));
    else
      EXPECT_TRUE(botoes->Figura("ImLuneta1").isNull());
  }
  // The restaurant's messenger pair is its authors'-rights picture.
  EXPECT_EQ(TBotoes::FonteSubMenu("Mv", "quorel"), "SubMvDireitoAutoral");
  // The source name is shortened here, so with the state suffix the picture read is SubAzDireito1.
  EXPECT_EQ(TBotoes::FonteSubMenu("Az", "DireitoAutoral"), "SubAzDireito");
  // Screens reach the shared toolbar through the neighbours' entry.
  EXPECT_TRUE(Iguais(Vizinhos().BotoesGeral("Im32sair0"), geral->Figura("Im32sair0")));
}

TEST_F(TesteFiguras, PelesDaOficinaEDaOtica) {
  // Kept before a skin is built, to tell later whether the shared toolbar was touched.
  const QPixmap sair = geral->Figura("Im32sair0");
  Variaveis->NomeModulo = "ESTOQUE";
  {
    // Under another module name the workshop skin changes the background but leaves the shared
    // toolbar alone.
    TBotoesOficina oficina;
    EXPECT_TRUE(Iguais(geral->Figura("Im32sair0"), sair));
    EXPECT_TRUE(Iguais(botoes->Figura("ImFundoBase"), oficina.Figura("FundoOficina")));
  }
  Variaveis->NomeModulo = "OFICINA";
  // The same skin built again, now under its own module name, replaces the toolbar pictures too.
  TBotoesOficina oficina;
  EXPECT_TRUE(Iguais(geral->Figura("Im32sair1"), oficina.Figura("Im32sair1")));
  EXPECT_TRUE(Iguais(geral->Figura("Bt54SenhaSaida0"), oficina.Figura("BtSaida0")));

  // The optical skin: not in the PAF edition.
  Proceda->VersaoEspecial.Text = "PAF";
  // Read after the workshop skins have run, so the comparison shows only what the optical skin
  // does.
  const QPixmap grade = botoes->Figura("BtGrade0");
  {
    TBotoesOtica otica;
    EXPECT_TRUE(Iguais(botoes->Figura("BtGrade0"), grade));
  }
  Proceda->VersaoEspecial.Text = "";
  Variaveis->NomeModulo = "OTICA";
  TBotoesOtica otica;
  EXPECT_TRUE(Iguais(botoes->Figura("BtGrade0"), otica.Figura("ImOtMedicao0")));
  EXPECT_TRUE(Iguais(botoes->Figura("ImFundoBase"), otica.Figura("FundoOtica")));
  EXPECT_TRUE(Iguais(geral->Figura("Bt54SenhaSaida1"), otica.Figura("ImOtSaida1")));
  EXPECT_TRUE(Iguais(geral->Figura("Im32Siga0"), otica.Figura("ImSiga0")));
  // A copy is the picture itself: changing the store later does not reach it.
  otica.Slot("ImOtMedicao0").Picture.fill(Qt::black);
  // The slot was shown to hold a picture above, so a false here comes from different pixels and
  // not from a null.
  EXPECT_FALSE(Iguais(botoes->Figura("BtGrade0"), otica.Figura("ImOtMedicao0")));
}

TEST_F(TesteFiguras, BotaoDoCadastroDeEquipamentos) {
  Conectar();
  Sql("create table configoficina (recno int auto_increment primary key, TipoOficina varchar(20))",
      Proceda->VarnelRede.Database);
  // The row must exist beforehand, because the cases only update it.
  Sql("insert into configoficina (TipoOficina) values ('')", Proceda->VarnelRede.Database);
  TBotoesOficina oficina;
  // Taken before the first reading of the configuration, while the slot still holds the designed
  // picture.
  const QPixmap projetado = oficina.Figura("ImTipoOficina0");
  const struct {
    const char *tipo, *dica, *figura;
  } casos[] = {
      {"XYZ", "", "ImTipoOficina"},  // unknown: the designed pair stays
      {"CELULAR", "Cadastro de Equipamentos", "ImCelular"},
      {"VEICULO", "Cadastro de Veículos", "ImVeiculo"},
      {"", "Cadastro de Veículos", "ImVeiculo"},  // empty: the previous kind stays
      {"FAX", "Cadastro de Equipamentos", "ImFax"},
  };
  // The order matters: XYZ runs before a known kind has replaced the designed pair, and the empty
  // kind runs right after VEICULO, whose hint and picture it must keep.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo);
    Sql(QString("update configoficina set TipoOficina='%1'").arg(c.tipo), Proceda->VarnelRede.Database);
    oficina.AssimilaConfigBotaoOficina();
    // The second slot's hint carries the configured kind as it stands, even unknown or empty; the
    // first slot's hint carries the text for the user.
    EXPECT_EQ(oficina.Dica("ImTipoOficina1"), c.tipo);
    EXPECT_EQ(oficina.Dica("ImTipoOficina0"), QString::fromUtf8(c.dica));
    EXPECT_TRUE(Iguais(oficina.Figura("ImTipoOficina0"),
                       QString(c.figura) == "ImTipoOficina" ? projetado : oficina.Figura(QString(c.figura) + "0")));
  }
  // Not even the unknown or the empty kind may raise a message.
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

}  // namespace
