// The module menu: the tree by rights and company options, the layout of a
// picked entry, the right marks and the hover pictures.
#include "support/teste.h"

#include <QAbstractButton>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QWidget>
#include <algorithm>

#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shell/menu_modulos.h"
#include "shell/modulos_pendentes.h"

namespace {

QStringList Ordenadas(QStringList chaves) {
  for (QString& c : chaves) c = c.toLower();
  std::sort(chaves.begin(), chaves.end());
  return chaves;
}

const QStringList kModulos = {
    "varnelfiscalvisivelcaixa",     "varnelfiscalvisivelestoque", "varnelfiscalvisivelfinanceiro",
    "varnelfiscalvisivelcobranca",  "varnelfiscalvisivellumenegro", "varnelfiscalvisivelmirel",
    "varnelfiscalvisivelmelvora",   "varnelfiscalvisivelotica",   "varnelfiscalvisiveloficina",
    "varnelfiscalvisivelpiscofins"};

class TesteMenuModulos : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    janela = std::make_unique<QWidget>();
    janela->resize(1000, 700);
    menu = InstalarMenuModulos(janela.get());
  }
  void TearDown() override {
    Modulos().FecharPendentes();
    janela.reset();
    TesteComBanco::TearDown();
  }
  // Logs a user in with these rights, in a company with these options on.
  void Entrar(const QStringList& direitos, const QStringList& opcoes) {
    Proceda->ListaDireitos = Ordenadas(direitos);
    Proceda->ListaConfigRede = Ordenadas(opcoes);
    menu->MontaMenu();
  }
  QAbstractButton* Botao(const char* nome) { return qobject_cast<QAbstractButton*>(menu->Controle(nome)); }

  std::unique_ptr<QWidget> janela;
  TMenuModulos* menu = nullptr;
};

TEST(MenuModulos, EntradasPorDireitoEOpcaoDaEmpresa) {
  const QStringList fixas = {"Tabelas", "Relatórios", "Utilitários"};
  const struct {
    QStringList direitos, opcoes, esperadas;
  } casos[] = {
      {kModulos, kModulos,
       QStringList{"Caixa", "Estoque", "Financeiro", "Cobrança", "Lume Negro", "Mirel", "Melvora", "Ótica",
                   "Oficina", "Pis e Cofins"} + fixas},
      // The right alone, or the option alone, is not enough.
      {{"varnelfiscalvisivelcaixa", "varnelfiscalvisivelestoque"}, {"varnelfiscalvisivelestoque"},
       QStringList{"Estoque"} + fixas},
      {{"varnelfiscalvisivelotica"}, {"varnelfiscalvisivelotica", "varnelfiscalvisivelmirel"},
       QStringList{"Ótica"} + fixas},
      {{}, kModulos, fixas},
  };
  for (const auto& c : casos) {
    QStringList legendas;
    for (const EntradaArvore& e : EntradasMenu([&](const QString& k) { return c.direitos.contains(k); },
                                               [&](const QString& k) { return c.opcoes.contains(k); }))
      legendas << e.Legenda;
    EXPECT_EQ(legendas, c.esperadas);
  }
  EXPECT_EQ(LarguraArvore(1360), 120);
  EXPECT_EQ(LarguraArvore(1366), 110);
}

TEST_F(TesteMenuModulos, MontaArvoreSemEscolhaEMarcaRestaurante) {
  Entrar({"varnelfiscalvisivelmelvora", "varnelfiscalvisivelcaixa"}, {"varnelfiscalvisivelmelvora"});
  EXPECT_EQ(menu->Legendas(), (QStringList{"Melvora", "Tabelas", "Relatórios", "Utilitários"}));
  EXPECT_TRUE(menu->Restaurante);
  EXPECT_FALSE(menu->MenuErp->isHidden());
  EXPECT_EQ(menu->MenuErp->currentItem(), nullptr);
  EXPECT_EQ(menu->PainelVisivel(), nullptr);
  // A later login without the restaurant clears the flag.
  Entrar({}, {});
  EXPECT_FALSE(menu->Restaurante);
}

TEST_F(TesteMenuModulos, EscolhaMostraPainelTrocaModuloEFundo) {
  Entrar(kModulos, kModulos);
  const struct {
    const char* anterior;
    const char* entrada;
    const char* painel;
    const char* sistema;
    bool recarrega;  // the background is loaded again
  } casos[] = {
      {"Ótica", "Tabelas", "PnTabelas", "Frente de Caixa", true},
      {"Financeiro", "Estoque", "PnEstoque", "Estoque", false},
      {"Ótica", "Estoque", "PnEstoque", "Estoque", true},
      {"Estoque", "Lume Negro", "PnLumeNegro", "Lume Negro", true},
      {"Estoque", "Pis e Cofins", "PnPisCofins", "Frente de Caixa", false},
      {"Melvora", "Financeiro", "PnFinanceiro", "Financeiro", true},
  };
  for (const auto& c : casos) {
    ASSERT_TRUE(menu->Escolher(QString::fromUtf8(c.anterior)));
    const int antes = menu->ImagemFundo->property("Carregado").toInt();
    ASSERT_TRUE(menu->Escolher(QString::fromUtf8(c.entrada)));
    ASSERT_NE(menu->PainelVisivel(), nullptr) << c.entrada;
    EXPECT_EQ(menu->PainelVisivel()->objectName(), QString::fromUtf8(c.painel));
    EXPECT_EQ(QString(Variaveis->SistemaAtivo), QString::fromUtf8(c.sistema));
    EXPECT_EQ(menu->ImagemFundo->property("Carregado").toInt() > antes, c.recarrega) << c.anterior << c.entrada;
    EXPECT_EQ(menu->PainelVisivel()->pos(), QPoint(menu->MenuErp->width() + 1, 40));
  }
  // The scheme background hides the mascot; the standard one shows it.
  menu->Escolher("Mirel");
  EXPECT_TRUE(menu->ImagemRarurevi->isHidden());
  menu->Escolher("Cobrança");
  EXPECT_FALSE(menu->ImagemRarurevi->isHidden());
}

TEST_F(TesteMenuModulos, BotoesSemDireitoFicamMarcados) {
  const QString sufixo = QString::fromUtf8(kSemDireito);
  const struct {
    const char* entrada;
    const char* controle;
    const char* direito;
  } casos[] = {
      {"Caixa", "ImMenuCaixa", "caixaver"},              // marked
      {"Estoque", "ImMenuGrupo", "vergrupo"},            // marked
      {"Utilitários", "BtMenuConfig", "utilitarioconfigurar"},  // enabled by the right
      {"Melvora", "ImMenuMesa", "MesaVer"},              // enabled by the right
  };
  for (const auto& c : casos) {
    Entrar(kModulos, kModulos);
    menu->Escolher(QString::fromUtf8(c.entrada));
    QAbstractButton* b = Botao(c.controle);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->isEnabled()) << c.controle;
    EXPECT_TRUE(b->toolTip().endsWith(sufixo)) << c.controle;
    // A user with the right: the mark goes, once.
    Entrar(kModulos + QStringList{c.direito}, kModulos);
    menu->Escolher("Tabelas");
    menu->Escolher(QString::fromUtf8(c.entrada));
    EXPECT_TRUE(b->isEnabled()) << c.controle;
    EXPECT_FALSE(b->toolTip().contains(QStringLiteral("[você não tem direito]"))) << c.controle;
    EXPECT_EQ(b->toolTip(), AcharControleMenu(c.controle)->Dica);
  }
}

TEST_F(TesteMenuModulos, RestauranteComCaixaAbertoNaoTrocaModulo) {
  Entrar(kModulos, kModulos);
  Modulos().Chamar("TBalcao", {"Frente de Caixa"});
  ASSERT_NE(Modulos().Aberta("TBalcao"), nullptr);
  Variaveis->SistemaAtivo = QStringLiteral("Frente de Caixa");
  menu->Escolher("Melvora");
  EXPECT_EQ(QString(Variaveis->SistemaAtivo), QStringLiteral("Frente de Caixa"));
  EXPECT_EQ(menu->PainelVisivel()->objectName(), QStringLiteral("PnMelvora"));
  // No marks were applied: the buttons keep their state.
  EXPECT_TRUE(Botao("ImMenuMesa")->isEnabled());
}

TEST_F(TesteMenuModulos, FiguraSobOMouse) {
  Entrar(kModulos + QStringList{"utilitarioconfigurar", "verlog", "spedf100ver"}, kModulos);
  menu->Escolher("Utilitários");
  auto figura = [&](const char* nome) { return Botao(nome)->property("Figura").toString(); };
  menu->BotaoMove(Botao("BtMenuConfig"));
  EXPECT_EQ(figura("BtMenuConfig"), QStringLiteral("BtMenuConfig1"));
  menu->BotaoMove(Botao("BtMenuLog"));
  EXPECT_EQ(figura("BtMenuConfig"), QStringLiteral("BtMenuConfig0"));
  EXPECT_EQ(figura("BtMenuLog"), QStringLiteral("BtMenuLog1"));
  // Pictures of another name in the store; a pick resets every one.
  menu->Escolher("Pis e Cofins");
  menu->BotaoMove(Botao("ImF100"));
  EXPECT_EQ(figura("ImF100"), QStringLiteral("ImSpedF1001"));
  menu->Escolher("Pis e Cofins");
  EXPECT_EQ(figura("ImF100"), QStringLiteral("ImSpedF1000"));
  EXPECT_EQ(figura("BtMenuLog"), QStringLiteral("BtMenuLog0"));
}

// Renders the main menu; with VARNEL_CAPTURA set the picture is saved there.
TEST_F(TesteMenuModulos, Captura) {
  Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
  Entrar(kModulos + QStringList{"EstVerEstoque", "MovimentoVer", "VerAjusteEstoque", "contagemver", "verkit",
                                "vertributo", "versubgrupo", "grusubver", "vernatureza", "verunidade"},
         kModulos);
  janela->resize(1024, 700);
  janela->show();
  menu->Escolher("Estoque");
  const QImage imagem = janela->grab().toImage();
  EXPECT_FALSE(imagem.isNull());
  const QByteArray destino = qgetenv("VARNEL_CAPTURA");
  if (!destino.isEmpty()) {
    EXPECT_TRUE(imagem.save(QString::fromLocal8Bit(destino)));
  }
}

}  // namespace
