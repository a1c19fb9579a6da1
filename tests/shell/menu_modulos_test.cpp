// The module menu: the tree by rights and company options, the layout of a
// picked entry, the right marks and the hover pictures.
#include "support/teste.h"
#include "parties/modulo_parties.h"
#include "shell/menu_principal.h"

#include <QAbstractButton>
#include <QHash>
#include <QToolButton>
#include <QScreen>
#include <QPointer>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QWidget>
#include <algorithm>
#include <functional>

#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shell/menu_modulos.h"
#include "pos/modulo_pos.h"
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
    // The register opens as its placeholder here (its own tests open it).
    Modulos().Definir(QStringLiteral("TBalcao"), {});
    janela = std::make_unique<QWidget>();
    janela->resize(1000, 700);
    menu = InstalarMenuModulos(janela.get());
  }
  void TearDown() override {
    Modulos().FecharPendentes();
    RegistrarModuloPos([](const QString& e, EntradaModulo f) { Modulos().Definir(e, std::move(f)); });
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

// Every tile of a module's panel says what it opens: a caption of its own,
// not another tile's of the same panel when it opens something else.
TEST(MenuModulos, CadaBotaoDoPainelComLegendaPropria) {
  QHash<QString, QHash<QString, QString>> vistas;  // panel -> caption -> tile
  for (const ControleMenu& c : ControlesMenu()) {
    if (c.Painel.isEmpty() || c.Painel == QLatin1String("PnTelefone")) continue;
    // The five configurable buttons are captioned by the configuration.
    if (c.Nome.startsWith(QLatin1String("BtMenuBotao"))) continue;
    EXPECT_FALSE(c.Dica.trimmed().isEmpty()) << c.Nome.toStdString();
    // The user switch is one action under several pictures.
    if (c.Dica == QStringLiteral("Troca de Usuário")) continue;
    const QString outro = vistas[c.Painel].value(c.Dica);
    const bool mesmaAcao = outro.isEmpty() || c.Dica == QStringLiteral("Vendas de Balcão") ||
                           c.Painel == QLatin1String("PnMelvora");
    EXPECT_TRUE(mesmaAcao) << c.Nome.toStdString() << " / " << outro.toStdString() << ": " << c.Dica.toStdString();
    vistas[c.Painel].insert(c.Dica, c.Nome);
  }
  EXPECT_EQ(AcharControleMenu("ImMenuCaixaLume")->Dica, "Caixa de Combustível (vendas da pista)");
  EXPECT_EQ(AcharControleMenu("ImMenuPreco")->Dica, "Preço e Prazo por Cliente");
  EXPECT_EQ(AcharControleMenu("ImVeiculo")->Dica, "Cadastro de Veículos");
}

// The tiles' width for the room right of the tree: as designed where seven
// fit beside the messenger's panel (on top at the screen's right edge),
// narrower where they would run under it, never under 90 pixels.
TEST(MenuModulos, LarguraDosBotoesPeloEspaco) {
  const struct {
    int espaco, largura;
  } casos[] = {{1366 - 111, 124}, {1280 - 121, 124}, {1024 - 121, 105}, {800 - 121, 90}};
  for (const auto& c : casos) EXPECT_EQ(LarguraBotaoMenu(c.espaco), c.largura) << c.espaco;
}

// On a 1024x768 screen every panel stands clear of the messenger's strip at
// the right edge and of the screen's bottom, seven tiles to a row (the
// arrows walk them as on a wide screen), each caption line within its tile;
// on 1366 the tiles are as designed.
TEST_F(TesteMenuModulos, PaineisLongeDoMensageiro) {
  Entrar(kModulos, kModulos);
  janela->show();
  for (const QSize tela : {QSize(1024, 768), QSize(1366, 768)}) {
    SCOPED_TRACE(tela.width());
    janela->resize(tela);
    QCoreApplication::processEvents();
    ASSERT_EQ(menu->width(), tela.width());
    for (const QString& entrada : menu->Legendas()) {
      ASSERT_TRUE(menu->Escolher(entrada));
      const QFrame* painel = menu->PainelVisivel();
      if (!painel) continue;
      SCOPED_TRACE(entrada.toStdString());
      EXPECT_LE(painel->geometry().right(), tela.width() - 130);
      EXPECT_LE(painel->geometry().bottom(), tela.height());
      for (auto* tile : painel->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        EXPECT_EQ(tile->width(), tela.width() == 1366 ? 124 : 105) << tile->objectName().toStdString();
        const QFontMetrics medida(tile->font());
        for (const QString& linha : tile->text().split('\n'))
          EXPECT_LE(medida.horizontalAdvance(linha), tile->width() - 6) << linha.toStdString();
      }
      auto* grade = qobject_cast<QGridLayout*>(painel->layout());
      ASSERT_NE(grade, nullptr);
      EXPECT_LE(grade->columnCount(), 7);
    }
  }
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
    bool marcado;  // marked (lock and hint suffix) or only enabled by the right
  } casos[] = {
      {"Caixa", "ImMenuCaixa", "caixaver", true},
      {"Estoque", "ImMenuGrupo", "vergrupo", true},
      {"Utilitários", "BtMenuConfig", "utilitarioconfigurar", false},
      {"Melvora", "ImMenuMesa", "MesaVer", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.controle);
    Entrar(kModulos, kModulos);
    menu->Escolher(QString::fromUtf8(c.entrada));
    QAbstractButton* b = Botao(c.controle);
    ASSERT_NE(b, nullptr);
    const QString figura = b->property("Figura").toString();
    EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(b->toolTip().endsWith(sufixo), c.marcado);
    // A button only enabled by the right keeps its own picture: no lock.
    if (!c.marcado) { EXPECT_EQ(b->property("Figura").toString(), figura); }
    // A user with the right: the mark goes, once.
    Entrar(kModulos + QStringList{c.direito}, kModulos);
    menu->Escolher("Tabelas");
    menu->Escolher(QString::fromUtf8(c.entrada));
    EXPECT_TRUE(b->isEnabled());
    EXPECT_FALSE(b->toolTip().contains(QStringLiteral("[você não tem direito]")));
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

TEST_F(TesteMenuModulos, FiguraSobOMouseVoltaMesmoEmBotaoDesabilitado) {
  Entrar(kModulos + QStringList{"utilitarioconfigurar"}, kModulos);
  menu->Escolher("Utilitários");
  QAbstractButton* log = Botao("BtMenuLog");  // no right: disabled
  ASSERT_FALSE(log->isEnabled());
  menu->BotaoMove(log);
  EXPECT_EQ(log->property("Tag").toInt(), 1);
  menu->BotaoMove(Botao("BtMenuConfig"));
  EXPECT_EQ(log->property("Tag").toInt(), 0);
  EXPECT_EQ(log->property("Figura").toString(), QStringLiteral("BtMenuLog0"));
}

// The whole menu by keys alone: down the tree, into the panel, around its
// buttons, Enter opens a module (a placeholder, titled like the entry, that
// Esc and Enter close), and back to the tree.
TEST_F(TesteMenuModulos, TecladoPercorreOMenu) {
  Entrar(kModulos + QStringList{"AeiVerCliente", "FornecedorVer", "VendedorVer", "EstadoVer", "CidadeVer"},
         {"varnelfiscalvisivelcaixa"});
  janela->show();
  QApplication::setActiveWindow(janela.get());
  menu->MenuErp->setFocus();
  auto tecla = [](int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    QKeyEvent pressao(QEvent::KeyPress, k, m);
    QApplication::sendEvent(foco, &pressao);
    QKeyEvent soltura(QEvent::KeyRelease, k, m);
    QApplication::sendEvent(foco, &soltura);
  };
  auto focado = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
  ASSERT_EQ(menu->Legendas(), (QStringList{"Caixa", "Tabelas", "Relatórios", "Utilitários"}));
  EXPECT_EQ(menu->MenuErp->currentItem(), nullptr);  // the focus picks nothing
  tecla(Qt::Key_Down);  // "Caixa"
  ASSERT_NE(menu->PainelVisivel(), nullptr);
  EXPECT_EQ(menu->PainelVisivel()->objectName(), "PnCaixa");
  tecla(Qt::Key_Down);  // "Tabelas"
  ASSERT_NE(menu->PainelVisivel(), nullptr);
  ASSERT_EQ(menu->PainelVisivel()->objectName(), "PnTabelas");
  tecla(Qt::Key_Tab);
  const QString primeiro = focado();
  EXPECT_EQ(Botao(primeiro.toUtf8().constData())->parentWidget(), menu->Painel("PnTabelas"));
  // Right and Left walk the usable buttons; disabled ones are passed over.
  tecla(Qt::Key_Right);
  const QString segundo = focado();
  EXPECT_NE(segundo, primeiro);
  EXPECT_TRUE(Botao(segundo.toUtf8().constData())->isEnabled());
  tecla(Qt::Key_Left);
  EXPECT_EQ(focado(), primeiro);
  // The focus can be seen: the focused button is drawn otherwise.
  QAbstractButton* b = Botao(primeiro.toUtf8().constData());
  const QImage comFoco = b->grab().toImage();
  tecla(Qt::Key_Right);
  EXPECT_NE(b->grab().toImage(), comFoco);
  tecla(Qt::Key_Left);
  // Down reaches the second row; Up comes back.
  tecla(Qt::Key_Down);
  EXPECT_NE(focado(), primeiro);
  tecla(Qt::Key_Up);
  EXPECT_EQ(focado(), primeiro);

  // Enter opens the focused entry: the placeholder of a module not built
  // yet, titled like the entry, centred, closed by Esc.
  tecla(Qt::Key_Right);
  const QString aberto = focado();
  Modulos().LimparChamadas();
  // The customer register and the plain table editor are built: for this
  // walk their entries are placeholders again.
  Modulos().Definir(QStringLiteral("TCadastroCliente.EditarCliente"), {});
  for (const auto& tabela : EntradasDasTabelas())
    Modulos().Definir(QStringLiteral("TTabelasAdmin.") + tabela.second, {});
  tecla(Qt::Key_Return);
  RegistrarModuloParties([](const QString& e, EntradaModulo f) { Modulos().Definir(e, std::move(f)); });
  ASSERT_EQ(Modulos().Chamadas().size(), 1u);
  QWidget* pendente = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<TModuloPendente*>(w) && w->isVisible()) pendente = w;
  ASSERT_NE(pendente, nullptr) << Modulos().Chamadas()[0].Entrada.toStdString();
  EXPECT_EQ(pendente->windowTitle(), AcharControleMenu(aberto)->Dica);
  EXPECT_FALSE(pendente->findChild<QLabel*>("Texto")->text().contains(Modulos().Chamadas()[0].Entrada.section('.', 0, 0)));
  const QScreen* tela = QGuiApplication::primaryScreen();
  EXPECT_LE((pendente->geometry().center() - tela->availableGeometry().center()).manhattanLength(), 10);
  QPointer<QWidget> guarda(pendente);
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(pendente, &esc);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(guarda.isNull() || !guarda->isVisible());
  // Enter closes it as well.
  Modulos().Chamar("TJanelaQualquer");
  pendente = Modulos().Aberta("TJanelaQualquer");
  ASSERT_NE(pendente, nullptr);
  EXPECT_EQ(pendente->windowTitle(), "Módulo");
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(pendente, &enter);
  EXPECT_EQ(Modulos().Aberta("TJanelaQualquer"), nullptr);

  // Back to the tree: Shift+Tab from the first button.
  QApplication::setActiveWindow(janela.get());
  b->setFocus();
  tecla(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(focado(), "MenuErp");
  tecla(Qt::Key_Down);
  EXPECT_EQ(menu->PainelVisivel()->objectName(), "PnRelatorio");
}

// A window opened from a tile and closed: the keys are back on that tile,
// also when it was disabled or hidden while the window was open (the menu's
// focus had moved on to the next tile, where the same keys then landed
// elsewhere and Enter opened another entry).
TEST_F(TesteMenuModulos, FocoVoltaAoBotaoQueAbriuAJanela) {
  Entrar(kModulos + QStringList{"AeiVerCliente", "FornecedorVer", "VendedorVer", "EstadoVer", "CidadeVer"},
         {"varnelfiscalvisivelcaixa"});
  Modulos().Definir(QStringLiteral("TCadastroCliente.EditarCliente"), {});
  for (const auto& tabela : EntradasDasTabelas()) Modulos().Definir(QStringLiteral("TTabelasAdmin.") + tabela.second, {});
  janela->show();
  const struct {
    const char* caso;
    std::function<void(QAbstractButton*)> enquantoAberta, depois;
  } casos[] = {
      {"o botão como estava", [](QAbstractButton*) {}, [](QAbstractButton*) {}},
      {"desabilitado enquanto aberta", [](QAbstractButton* b) { b->setEnabled(false); },
       [](QAbstractButton* b) { b->setEnabled(true); }},
      {"escondido enquanto aberta", [](QAbstractButton* b) { b->hide(); }, [](QAbstractButton* b) { b->show(); }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    QApplication::setActiveWindow(janela.get());
    menu->MenuErp->setFocus();
    menu->MenuErp->setCurrentRow(1);  // "Tabelas"
    ASSERT_NE(menu->PainelVisivel(), nullptr);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(menu->MenuErp, &tab);
    QKeyEvent direita(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &direita);
    auto* origem = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    ASSERT_NE(origem, nullptr);
    ASSERT_EQ(origem->parentWidget(), menu->Painel("PnTabelas"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(origem, &enter);
    QWidget* aberta = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<TModuloPendente*>(w) && w->isVisible()) aberta = w;
    ASSERT_NE(aberta, nullptr);
    QApplication::setActiveWindow(aberta);
    c.enquantoAberta(origem);
    QPointer<QWidget> guarda(aberta);
    aberta->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(janela.get());
    c.depois(origem);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), origem)
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nada");
  }
  RegistrarModuloParties([](const QString& e, EntradaModulo f) { Modulos().Definir(e, std::move(f)); });
}

// The icon strip by keys, on the screen the run gives (1024x768 and
// 1366x768): Down from the panel's last row reaches its first picture, the
// arrows walk the pictures, Enter or Space opens one, Up goes back to the
// panel's last row and Esc to the module list.
class FaixaDeIconesPeloTeclado : public TesteMenuModulos {};

TEST_F(FaixaDeIconesPeloTeclado, AbreCadaFiguraEVolta) {
  Entrar(kModulos, {"varnelfiscalvisivelcaixa"});
  janela->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
  janela->show();
  QApplication::setActiveWindow(janela.get());
  menu->MenuErp->setFocus();
  auto tecla = [](int k) {
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    QKeyEvent pressao(QEvent::KeyPress, k, Qt::NoModifier, k == Qt::Key_Space ? QStringLiteral(" ") : QString());
    QApplication::sendEvent(foco, &pressao);
    QKeyEvent soltura(QEvent::KeyRelease, k, Qt::NoModifier, k == Qt::Key_Space ? QStringLiteral(" ") : QString());
    QApplication::sendEvent(foco, &soltura);
  };
  auto focado = [] { return QApplication::focusWidget(); };
  QFrame* strip = menu->Painel("PnTelefone");
  QFrame* tabelas = menu->Painel("PnTabelas");
  tecla(Qt::Key_Down);  // "Caixa"
  tecla(Qt::Key_Down);  // "Tabelas"
  ASSERT_EQ(menu->PainelVisivel(), tabelas);
  tecla(Qt::Key_Tab);
  ASSERT_EQ(focado()->parentWidget(), tabelas);
  for (int i = 0; i < 10 && focado()->parentWidget() == tabelas; ++i) tecla(Qt::Key_Down);
  ASSERT_EQ(focado()->parentWidget(), strip);
  QWidget* primeiro = focado();
  for (int i = 0; i < strip->layout()->count(); ++i) {
    QWidget* w = strip->layout()->itemAt(i)->widget();
    if (w && w->isEnabled() && !w->isHidden()) {
      EXPECT_EQ(primeiro, w);
      break;
    }
  }
  EXPECT_TRUE(janela->rect().contains(strip->geometry()));
  tecla(Qt::Key_Down);  // nothing below the strip
  EXPECT_EQ(focado(), primeiro);
  tecla(Qt::Key_Left);  // nor before its first picture
  EXPECT_EQ(focado(), primeiro);

  const struct {
    const char* figura;
    int tecla;
    const char* entrada;
  } casos[] = {
      {"ImMenuTessara", Qt::Key_Return, "TTessaraOrganizerGestaoAtividade.MostraTela"},
      {"ImMenuAgendaVisita", Qt::Key_Space, "TAgendaVisita.EditarCliente"},
  };
  for (const auto& c : casos) {
    const int destino = strip->layout()->indexOf(menu->Controle(c.figura));
    ASSERT_GE(destino, 0) << c.figura;
    for (int i = 0; i < 20 && focado()->objectName() != c.figura; ++i)
      tecla(strip->layout()->indexOf(focado()) < destino ? Qt::Key_Right : Qt::Key_Left);
    ASSERT_EQ(focado()->objectName(), c.figura);
    Modulos().LimparChamadas();
    tecla(c.tecla);
    ASSERT_EQ(Modulos().Chamadas().size(), 1u) << c.figura;
    EXPECT_EQ(Modulos().Chamadas()[0].Entrada, c.entrada);
    Modulos().FecharPendentes();
    QApplication::setActiveWindow(janela.get());
    menu->Controle(c.figura)->setFocus();
  }

  // Up: the panel's last row, its first button; Down again the strip.
  tecla(Qt::Key_Up);
  ASSERT_EQ(focado()->parentWidget(), tabelas);
  auto* grade = static_cast<QGridLayout*>(tabelas->layout());
  std::pair<int, int> ultimaLinha{-1, 0};  // (row, -column) of the usable buttons, the greatest
  for (int i = 0; i < grade->count(); ++i) {
    QWidget* w = grade->itemAt(i)->widget();
    int linha = 0, coluna = 0, linhas = 0, colunas = 0;
    grade->getItemPosition(i, &linha, &coluna, &linhas, &colunas);
    if (w && w->isEnabled() && !w->isHidden()) ultimaLinha = std::max(ultimaLinha, std::pair(linha, -coluna));
  }
  int linha = 0, coluna = 0, linhas = 0, colunas = 0;
  grade->getItemPosition(grade->indexOf(focado()), &linha, &coluna, &linhas, &colunas);
  EXPECT_EQ(std::pair(linha, -coluna), ultimaLinha);
  tecla(Qt::Key_Down);
  EXPECT_EQ(focado(), primeiro);
  tecla(Qt::Key_Escape);
  EXPECT_EQ(focado(), menu->MenuErp);
}

// Renders the main menu; with VARNEL_CAPTURA set the picture is saved there.
TEST_F(TesteMenuModulos, Captura) {
  Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
  const QStringList utilitarios = {"utilitarioconfigurar", "utilitarioativar", "utilitarioarquivar",
                                   "utilitariodireitos", "verlog", "systemrede", "utilitariofazerbackup",
                                   "utilitariorestaurarbackup", "systemusuario", "systemsql"};
  Entrar(kModulos + utilitarios + QStringList{"caixaver", "balcaover", "ifdbshxtyzagumxc"}, kModulos);
  janela->resize(1024, 700);
  janela->show();
  menu->Escolher("Caixa");
  // The register panel: buttons without the right carry the no-right mark.
  for (const char* nome : {"ImMenuExpedicao", "ImMenuEnvelope", "ImMenuTransferencia"}) {
    EXPECT_FALSE(Botao(nome)->isEnabled()) << nome;
    EXPECT_TRUE(Botao(nome)->toolTip().endsWith(QString::fromUtf8(kSemDireito))) << nome;
  }
  EXPECT_TRUE(Botao("ImMenuCaixa")->isEnabled());
  menu->Escolher("Utilitários");
  const QImage imagem = janela->grab().toImage();
  ASSERT_FALSE(imagem.isNull());

  // What the picture shows, read through the widgets: every module of the
  // tree in order, the utilities panel with the buttons the user may use
  // enabled and the others disabled, no label cut, and the icon strip below
  // the panel's last row.
  EXPECT_EQ(menu->Legendas(), (QStringList{"Caixa", "Estoque", "Financeiro", "Cobrança", "Lume Negro", "Mirel",
                                           "Melvora", "Ótica", "Oficina", "Pis e Cofins", "Tabelas", "Relatórios",
                                           "Utilitários"}));
  QFrame* painel = menu->PainelVisivel();
  ASSERT_NE(painel, nullptr);
  EXPECT_EQ(painel->objectName(), "PnSystem");
  EXPECT_TRUE(Botao("BtMenuConfig")->isEnabled());
  EXPECT_FALSE(Botao("BtMenuSincronizar")->isEnabled());
  EXPECT_FALSE(Botao("BtMenuSincronizar")->toolTip().contains(QStringLiteral("[você não tem direito]")));
  for (QToolButton* b : painel->findChildren<QToolButton*>()) {
    SCOPED_TRACE(b->objectName().toStdString());
    EXPECT_FALSE(b->text().contains(QStringLiteral("…")));
    EXPECT_EQ(b->text().simplified(), b->objectName().startsWith("BtMenuBotao")
                                          ? LegendaAtalhoLivre(b->objectName().right(1).toInt())
                                          : AcharControleMenu(b->objectName())->Dica.simplified());
    const QFontMetrics medida(b->font());
    for (const QString& linha : b->text().split('\n')) EXPECT_LE(medida.horizontalAdvance(linha), b->width() - 8);
    EXPECT_LE(b->text().count('\n') + 1, (b->height() - b->iconSize().height() - 8) / medida.lineSpacing());
    EXPECT_FALSE(b->icon().isNull());
  }
  // A shortcut configured takes its description as its caption; cleared,
  // it is a free shortcut again.
  menu->LegendaAtalho(2, QStringLiteral("Agenda de Contatos"));
  EXPECT_EQ(Botao("BtMenuBotao2")->text().simplified(), "Agenda de Contatos");
  EXPECT_EQ(Botao("BtMenuBotao2")->toolTip(), "Agenda de Contatos");
  menu->LegendaAtalho(2, QString());
  EXPECT_EQ(Botao("BtMenuBotao2")->text(), "Atalho 2");
  QFrame* strip = menu->Painel("PnTelefone");
  EXPECT_FALSE(strip->isHidden());
  EXPECT_GT(strip->geometry().top(), painel->geometry().bottom());

  const QByteArray destino = qgetenv("VARNEL_CAPTURA");
  if (!destino.isEmpty()) {
    EXPECT_TRUE(imagem.save(QString::fromLocal8Bit(destino)));
  }
}

}  // namespace
