// What the main menu's buttons open: the whole tree walked and clicked, the
// checks of the counter, register, restaurant, ledger and server-load
// handlers, the separate programs and the configurable buttons.
#include "platform/impressora_sistema.h"
#include "support/teste.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QPointer>
#include <QSet>
#include <QToolButton>
#include <algorithm>

#include <unistd.h>

#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"
#include "parties/telas/editor_tabela.h"
#include "shell/despacho_modulos.h"
#include "shell/menu_modulos.h"
#include "pos/modulo_pos.h"
#include "restaurant/modulo_restaurant.h"
#include "shell/modulos_pendentes.h"
#include "shell/modulo_ferramentas.h"
#include "stock/telas/estoque_ajuste.h"

namespace {

struct ProgramaIniciado {
  QString Programa;
  QStringList Argumentos;
  QString Senha;  // what the pipe named in the environment carried
  bool SenhaNoAmbiente = false;
};

class TesteDespacho : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Proceda->NumeroCaixa.Text = QStringLiteral("01");
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA MARIA");
    Proceda->SenhaUsuario.Text = QStringLiteral("segredo");
    Modulos().LimparChamadas();
    // The register tables the plain editor knows open it modally: here it
    // closes at once.
    TEditorTabela::RoteiroExibir = [](TEditorTabela&) {};
    // What the buttons open is seen through the placeholders: the register
    // itself is opened by its own tests.
    Modulos().Definir(QStringLiteral("TBalcao"), {});
    for (const char* e : {"TTabelaEmpresa", "TCadastroLog.EditarLog", "TFormSql", "TBuscaProduto",
                          "AfericaoBico.ImAfericaoClick", "TEstoqueAjuste.MostraAjuste", "TFrmRelSintegraAtual.Mostrar",
                          "TRestaurante.AtendimentoMesas"})
      Modulos().Definir(QString::fromLatin1(e), {});
    m_vizinhos = Vizinhos();
    Vizinhos().ConfigMySql = [this](int, const QString& modo) { efeitos << "ConfigMySql " + modo; };
    Vizinhos().BackupGenerico = [this](int tipo, const QString&) { efeitos << QStringLiteral("Backup %1").arg(tipo); };
    Vizinhos().MontaHelp = [this](const QString&) { efeitos << "Ajuda"; };
    Preparar(despacho);
    const QWidgetList janelas = QApplication::topLevelWidgets();
    m_janelasAntes = QSet<QWidget*>(janelas.begin(), janelas.end());
  }
  void TearDown() override {
    TEditorTabela::RoteiroExibir = nullptr;
    Modulos().FecharPendentes();
    // The register editors the buttons opened.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String("TTabelasAdmin")) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Every window a button opened goes with the test, before the hub it
    // works on: one that refused to close (a station asking whether to
    // leave) would otherwise answer the next test's menu, and run on a hub
    // that is gone.
    QList<QPointer<QWidget>> abertas;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (!w->parentWidget() && !m_janelasAntes.contains(w) && !ehBotao(w)) abertas << w;
    for (const QPointer<QWidget>& w : abertas) delete w.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Vizinhos() = m_vizinhos;
    RegistrarModuloPos([](const QString& e, EntradaModulo f) { Modulos().Definir(e, std::move(f)); });
    RegistrarFerramentasShell([](const QString& e, EntradaModulo f) { Modulos().Definir(e, std::move(f)); });
    RegistrarModuloRestaurant([](const QString& e, EntradaModulo f) { Modulos().Definir(e, std::move(f)); });
    Modulos().Definir(QStringLiteral("TEstoqueAjuste.MostraAjuste"), EntradaEstoqueAjuste);
    TesteComBanco::TearDown();
  }
  // Every outside effect of a handler is recorded.
  void Preparar(TDespachoModulos& d) {
    d.Controle = [this](const QString& nome) -> QWidget* {
      auto& b = botoes[nome];
      if (!b) b = std::make_unique<QToolButton>();
      return b.get();
    };
    d.ImpressoraFiscal = [this] { return impressora; };
    d.ReplicacaoAtiva = [this] { return replicacao; };
    d.EntradaSenha = [this] { efeitos << "EntradaSenha"; };
    d.AssimilaConfig = [this] { efeitos << "AssimilaConfig"; };
    d.MontaMenu = [this] { efeitos << "MontaMenu"; };
    d.InfoClick = [this] { efeitos << "Info"; };
    d.ContagemEstoque = [this](const QString& modo, int) { efeitos << "Contagem " + modo; };
    d.TestarServidor = [this](const QString&) {
      ++sondagens;
      return false;
    };
    d.IniciarPrograma = [this](const QString& p, const QStringList& a, const QProcessEnvironment& amb) {
      QString senha;
      const QString cano = amb.value(QString::fromUtf8(kVariavelCanoSenha));
      if (!cano.isEmpty()) {
        char lido[256];
        const ssize_t n = ::read(cano.toInt(), lido, sizeof lido);
        senha = QString::fromUtf8(lido, n > 0 ? qsizetype(n) : 0);
      }
      bool noAmbiente = false;
      for (const QString& chave : amb.keys())
        noAmbiente = noAmbiente || (!Proceda->SenhaUsuario.Text.isEmpty() &&
                                    amb.value(chave).contains(Proceda->SenhaUsuario.Text));
      iniciados.push_back({p, a, senha, noAmbiente});
      return true;
    };
  }
  bool ehBotao(const QWidget* w) const {
    for (const auto& [nome, b] : botoes)
      if (b.get() == w) return true;
    return false;
  }
  QStringList Entradas() const {
    QStringList e;
    for (const ChamadaModulo& c : Modulos().Chamadas()) e << c.Entrada;
    return e;
  }
  void Local(const QString& sql) { Proceda->VarnelLocal.Executar(sql); }
  void Rede(const QString& sql) { Proceda->VarnelRede.Executar(sql); }
  void Configgrl(const QString& cliente, const QString& garcom) {
    Local("create table if not exists configgrl (recno int auto_increment primary key, caixacliente varchar(40), "
          "motoboypadrao varchar(40), ultimacarga datetime)");
    Local("delete from configgrl");
    Local(QStringLiteral("insert into configgrl (caixacliente, motoboypadrao) values (%1, %2)")
              .arg(TextoSql(cliente), TextoSql(garcom)));
  }
  void Empresas(const QStringList& nomes) {
    Rede("create table if not exists empresa (recno int auto_increment primary key, descricao varchar(40))");
    Rede("delete from empresa");
    for (const QString& n : nomes) Rede("insert into empresa (descricao) values (" + TextoSql(n) + ")");
  }
  int JanelasPendentes(const QString& janela) {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<TModuloPendente*>(w) && w->isVisible() && w->objectName() == janela) ++n;
    return n;
  }

  TDespachoModulos despacho;
  std::map<QString, std::unique_ptr<QToolButton>> botoes;
  QString impressora, replicacao = QStringLiteral("0");
  QStringList efeitos;
  std::vector<ProgramaIniciado> iniciados;
  int sondagens = 0;
  ServicosVizinhos m_vizinhos;
  QSet<QWidget*> m_janelasAntes;
};

// Every entry of the tree, every button of its panel, the icon strip and the
// PAF-ECF picture: each click opens its module, its placeholder window, a
// program or a message, and nothing is left modal.
TEST_F(TesteDespacho, CadaBotaoDaArvoreAbreAlgo) {
  QStringList todos;
  for (const auto& c : {"varnelfiscalvisivelcaixa", "varnelfiscalvisivelestoque", "varnelfiscalvisivelfinanceiro",
                        "varnelfiscalvisivelcobranca", "varnelfiscalvisivellumenegro", "varnelfiscalvisivelmirel",
                        "varnelfiscalvisivelmelvora", "varnelfiscalvisivelotica", "varnelfiscalvisiveloficina",
                        "varnelfiscalvisivelpiscofins"})
    todos << c;
  for (const QString& n : Proceda->SenhaBase) todos << n.section('{', 1).section('}', 0, 0);
  todos << "ifdbshxtyzagumxc";
  for (QString& t : todos) t = t.toLower();
  todos.removeAll(QString());
  std::sort(todos.begin(), todos.end());
  Proceda->ListaDireitos = todos;
  Proceda->ListaConfigRede = todos;
  Configgrl("CONSUMIDOR", "BALCAO");
  Empresas({});
  // A window a button runs modally (the payment forms' editor) is closed at once.
  DefinirRoteiroModal([](QDialog&) { return 0; });
  struct RoteiroModalDesfeito {
    ~RoteiroModalDesfeito() { DefinirRoteiroModal(nullptr); }
  } desfazRoteiro;

  QWidget janela;
  janela.resize(1000, 700);
  TMenuModulos* menu = InstalarMenuModulos(&janela);
  Preparar(menu->Despacho);
  menu->Despacho.ProgramasBotoes = QStringList{"calc", "", "editor -n", "", ""};
  menu->MontaMenu();
  ASSERT_EQ(menu->Legendas().size(), 13);

  QStringList clicados;
  auto clicar = [&](QAbstractButton* b) {
    if (!b->isEnabled() || b->isHidden()) return;
    const size_t antes = Modulos().Chamadas().size() + iniciados.size() + Roteiro.Mensagens().size() +
                         size_t(efeitos.size());
    b->click();
    const size_t depois = Modulos().Chamadas().size() + iniciados.size() + Roteiro.Mensagens().size() +
                          size_t(efeitos.size());
    const bool semProgramaConfigurado = b->objectName() == "BtMenuBotao2" || b->objectName() == "BtMenuBotao4" ||
                                        b->objectName() == "BtMenuBotao5";
    if (!semProgramaConfigurado) {
      EXPECT_GT(depois, antes) << b->objectName().toStdString();
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << b->objectName().toStdString();
    clicados << b->objectName();
    // Each click on its own: an open window would only come forward.
    Modulos().FecharPendentes();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != &janela && w->isVisible()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  };
  for (const QString& entrada : menu->Legendas()) {
    ASSERT_TRUE(menu->Escolher(entrada));
    QFrame* painel = menu->PainelVisivel();
    ASSERT_NE(painel, nullptr) << entrada.toStdString();
    for (QAbstractButton* b : painel->findChildren<QAbstractButton*>()) clicar(b);
  }
  for (QAbstractButton* b : menu->Painel("PnTelefone")->findChildren<QAbstractButton*>()) clicar(b);
  clicar(qobject_cast<QAbstractButton*>(menu->Controle("ImagemPaf")));

  // Every control of the menu was reached.
  for (const ControleMenu& c : ControlesMenu()) EXPECT_TRUE(clicados.contains(c.Nome)) << c.Nome.toStdString();
  EXPECT_TRUE(Entradas().contains("TTabelasAdmin.EditarGrupo"));
  EXPECT_TRUE(Entradas().contains("TTabelasAdmin.EditarBairro"));  // the districts have a window of their own
  EXPECT_TRUE(Entradas().contains("TRestaurante.AtendimentoFastFood") ||
              Entradas().contains("TRestaurante.AtendimentoMesas"));
  EXPECT_TRUE(Entradas().contains("TCprContas.CbTipoContaChange"));
  ASSERT_EQ(iniciados.size(), 2u);  // the two configured buttons; the separate programs are missing
  EXPECT_EQ(iniciados[1].Programa, QStringLiteral("editor"));
  EXPECT_EQ(iniciados[1].Argumentos, QStringList{"-n"});
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(qobject_cast<TModuloPendente*>(w));
}

// A module switched on or off in the configuration window shows in the
// menu as soon as the window closes.
TEST_F(TesteDespacho, ConfiguracaoRefazOMenu) {
  Modulos().Definir(QStringLiteral("TConfiguracaoGlobal.MontaTela"), {});
  ASSERT_TRUE(despacho.Clicar("BtMenuConfig"));
  EXPECT_EQ(Entradas(), QStringList{"TConfiguracaoGlobal.MontaTela"});
  EXPECT_EQ(efeitos, (QStringList{"AssimilaConfig", "MontaMenu"}));
}

TEST_F(TesteDespacho, SemNumeroDoCaixaNadaAbre) {
  Proceda->NumeroCaixa.Text.clear();
  Configgrl("CONSUMIDOR", "BALCAO");
  for (const char* controle :
       {"ImMenuMovimento", "ImMenuAjuste", "ImUnirVenda", "ImMenuEntradaCombustivel", "ImMenuSaidaCombustivel",
        "ImMenuCaixaLume", "ImMenuCaixa", "ImMenuBalcao", "ImMenuExpedicao", "ImMenuTransferencia", "ImAtendimento",
        "BtMenuReceber", "ImMenuAtendimento", "ImMenuFastFood", "BtMenuCaixaMirel", "ImMenuBalcaoOtica"}) {
    const size_t mensagens = Roteiro.Mensagens().size();
    ASSERT_TRUE(despacho.Clicar(controle));
    EXPECT_EQ(Roteiro.Mensagens().size(), mensagens + 1) << controle;
    EXPECT_TRUE(Roteiro.Mensagens().back().Texto.contains("Frente de Caixa")) << controle;
  }
  EXPECT_TRUE(Modulos().Chamadas().empty()) << Entradas().join(", ").toStdString();
}

TEST_F(TesteDespacho, ImpressoraFiscalNoBalcaoENaExpedicao) {
  impressora = QStringLiteral("EPSON");
  despacho.Clicar("ImMenuBalcao");
  EXPECT_TRUE(Roteiro.Mostrou("não será permitido nenhum tipo de impressão no Balcão"));
  EXPECT_EQ(Entradas(), QStringList{"TCaixaBalcao.FormaAtende"});
  EXPECT_EQ(Modulos().Chamadas()[0].Argumentos, (QStringList{"BALCAO", "Balcão"}));
  EXPECT_EQ(QString(Variaveis->SistemaAtivo), QStringLiteral("Balcão"));
  EXPECT_TRUE(botoes["ImMenuBalcao"]->isEnabled());

  despacho.Clicar("ImMenuExpedicao");
  EXPECT_TRUE(Roteiro.Mostrou("não é possível acessar Expedição"));
  EXPECT_EQ(Entradas().size(), 1);
  impressora.clear();
  despacho.Clicar("ImMenuExpedicao");
  EXPECT_EQ(Entradas().last(), QStringLiteral("TExpedicao.FormaAtende"));
  EXPECT_EQ(QString(Variaveis->SistemaAtivo), QStringLiteral("Expedição"));
}

TEST_F(TesteDespacho, CaixaAbertoSoVemParaFrente) {
  despacho.Clicar("ImMenuCaixa");
  EXPECT_EQ(Entradas(), QStringList{"TBalcao"});
  EXPECT_FALSE(botoes["ImMenuCaixa"]->isEnabled());  // until the register closes
  Variaveis->SistemaAtivo = QStringLiteral("Estoque");
  despacho.Clicar("ImMenuCaixa");
  EXPECT_EQ(Entradas(), QStringList{"TBalcao"});
  EXPECT_EQ(QString(Variaveis->SistemaAtivo), QStringLiteral("Frente de Caixa"));
  Modulos().FecharPendentes();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(botoes["ImMenuCaixa"]->isEnabled());

  // Register-table buttons open a new editor on every click.
  const auto editores = [] {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String("TTabelasAdmin") && w->isVisible()) ++n;
    return n;
  };
  const int antes = editores();
  despacho.Clicar("ImMenuKit");
  despacho.Clicar("ImMenuKit");
  EXPECT_EQ(editores() - antes, 2);
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("TTabelasAdmin")) w->close();
  // The time clock is a window of its own now (its test walks it).
  EXPECT_FALSE(ModulosNaoConstruidos().contains(QStringLiteral("TPontoEletronico")));
}

TEST_F(TesteDespacho, EntradasDoRestaurante) {
  const struct {
    const char* controle;
    const char* cliente;
    const char* garcom;
    QStringList empresas;
    const char* empresaPadrao;
    const char* mensagem;  // refusal, or null when the hall opens
    const char* entrada;
  } casos[] = {
      {"ImMenuFastFood", "", "BALCAO", {}, "", "qual o Cliente Padrão", nullptr},
      {"ImMenuFastFood", "CONSUMIDOR", "", {}, "", "qual o Garçom Padrão", nullptr},
      {"ImMenuAtendimento", "", "", {}, "", nullptr, "TRestaurante.AtendimentoMesas"},
      {"ImMenuFastFood", "CONSUMIDOR", "BALCAO", {}, "", nullptr, "TRestaurante.AtendimentoFastFood"},
      {"ImMenuMelvoraBalcao", "", "", {"MATRIZ"}, "", "não definiu na Configuração qual o nome da Empresa", nullptr},
      {"ImMenuAtendimento", "", "", {"MATRIZ"}, "FILIAL", "a empresa [FILIAL] definida no arquivo", nullptr},
      {"ImMenuMelvoraDelivery", "", "", {"MATRIZ"}, "FILIAL", "a Empresa [FILIAL] Definida no Arquivo", nullptr},
      {"ImMenuMelvoraDelivery", "", "", {"MATRIZ", "D'ÁGUA"}, "D'ÁGUA", nullptr, "TRestaurante.AtendimentoDelivery"},
  };
  for (const auto& c : casos) {
    Configgrl(c.cliente, c.garcom);
    Empresas(c.empresas);
    Proceda->EmpresaPadrao.Text = QString::fromUtf8(c.empresaPadrao);
    Modulos().LimparChamadas();
    const size_t mensagens = Roteiro.Mensagens().size();
    despacho.Clicar(c.controle);
    if (c.mensagem) {
      ASSERT_EQ(Roteiro.Mensagens().size(), mensagens + 1) << c.controle;
      EXPECT_TRUE(Roteiro.Mensagens().back().Texto.contains(QString::fromUtf8(c.mensagem)))
          << Roteiro.Mensagens().back().Texto.toStdString();
      EXPECT_TRUE(Modulos().Chamadas().empty());
    } else {
      EXPECT_EQ(Entradas(), QStringList{QString::fromUtf8(c.entrada)}) << Roteiro.Textos().toStdString();
      // The hall comes up over the menu with the keys.
      QWidget* salao = Modulos().Aberta(QStringLiteral("TRestaurante"));
      ASSERT_NE(salao, nullptr) << c.controle;
      EXPECT_EQ(QApplication::activeWindow(), salao->window()) << c.controle;
    }
    EXPECT_TRUE(despacho.Controle(c.controle)->isEnabled());
    Modulos().FecharPendentes();
    // The hall an entry opened goes before the next entry is tried.
    delete Modulos().Aberta(QStringLiteral("TRestaurante"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(TesteDespacho, VisoesDoFinanceiro) {
  const std::pair<const char*, const char*> casos[] = {
      {"BtMenuPagar", "Pagar"},       {"BtMenuReceber", "Receber"},           {"BtMenuRecebido", "Recebido"},
      {"BtMenuPerdido", "Perdido"},   {"BtMenuComissaoPagar", "Comiss Pagar"}, {"BtMenuComissaoPaga", "Comiss Paga"},
      {"BtMenuPago", "Pagas"}};
  for (const auto& [controle, tipo] : casos) {
    Modulos().LimparChamadas();
    despacho.Clicar(controle);
    ASSERT_EQ(Modulos().Chamadas().size(), 1u);
    EXPECT_EQ(Modulos().Chamadas()[0].Entrada, QStringLiteral("TCprContas.CbTipoContaChange"));
    EXPECT_EQ(Modulos().Chamadas()[0].Argumentos, QStringList{QString::fromUtf8(tipo)});
  }
}

TEST_F(TesteDespacho, ProgramasSeparadosEBotoesConfiguraveis) {
  // Missing: the download is offered, nothing starts.
  despacho.Clicar("BtMenuRelatorio");
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("não encontrei o arquivo")));
  EXPECT_TRUE(iniciados.empty());

  // The Sintegra generator is a window of the program itself.
  despacho.Clicar("BtMenuSintegra");
  ASSERT_FALSE(Modulos().Chamadas().empty());
  EXPECT_EQ(Modulos().Chamadas().back().Entrada, QStringLiteral("TFrmRelSintegraAtual.Mostrar"));
  EXPECT_TRUE(iniciados.empty());

  EscreverArquivo(kProgramaRelatorio, "x");
  despacho.Clicar("BtMenuRelatorio");
  ASSERT_EQ(iniciados.size(), 1u);
  EXPECT_EQ(iniciados[0].Programa, Proceda->PastaPrograma() + "/" + kProgramaRelatorio);
  // The report program: " N ", the nickname with its first blank as "#";
  // the password goes by a pipe, never on the command line or in the
  // environment.
  EXPECT_EQ(iniciados[0].Argumentos, (QStringList{"N", "ANA#MARIA"}));
  EXPECT_FALSE(iniciados[0].Argumentos.join(' ').contains("segredo"));
  EXPECT_EQ(iniciados[0].Senha, QStringLiteral("segredo"));
  EXPECT_FALSE(iniciados[0].SenhaNoAmbiente);

  iniciados.clear();
  despacho.ProgramasBotoes = QStringList{"", "  ", "notas \"a b.txt\" -x", "", ""};
  for (int i = 1; i <= 5; ++i) despacho.Clicar(QStringLiteral("BtMenuBotao%1").arg(i));
  ASSERT_EQ(iniciados.size(), 1u);
  EXPECT_EQ(iniciados[0].Programa, QStringLiteral("notas"));
  EXPECT_EQ(iniciados[0].Argumentos, (QStringList{"a b.txt", "-x"}));

  // The exchange program: refused while missing.
  despacho.Clicar("BtMenuOndara");
  EXPECT_TRUE(Roteiro.Mostrou("[ondara]"));
  EXPECT_FALSE(Entradas().contains("TAutoria.MostraOndara"));
  EscreverArquivo(kProgramaOndara, "x");
  // The exchange window opens modally: closed at once.
  DefinirRoteiroModal([](QDialog&) { return 0; });
  despacho.Clicar("BtMenuOndara");
  DefinirRoteiroModal(nullptr);
  EXPECT_EQ(Modulos().Chamadas().back().Argumentos, QStringList{"MATRIZ"});
}

TEST_F(TesteDespacho, CargaManualDoServidor) {
  despacho.Clicar("BtMenuCargaServidor");
  EXPECT_TRUE(Roteiro.Mostrou("esse micro não está configurado pra fazer carga de replicação"));
  EXPECT_EQ(sondagens, 0);

  replicacao = QStringLiteral("1");
  Local("create table if not exists ipsincronia (recno int auto_increment primary key, ipdatabase varchar(30), "
        "ipservidor varchar(30), login varchar(20), senha varchar(20))");
  Local("insert into ipsincronia (ipdatabase, ipservidor, login, senha) values ('remota', '127.0.0.1:1', 'u', 's')");
  despacho.Clicar("BtMenuCargaServidor");
  EXPECT_EQ(sondagens, 3);
  EXPECT_TRUE(Roteiro.Mostrou("não foi possível estabelecer conexão com o IP [127.0.0.1:1]"));

  // Reached but without the program's data: the second refusal, no load.
  despacho.TestarServidor = [](const QString&) { return true; };
  bool carregou = false;
  despacho.CargaDadosServidor = [&] { return carregou = true; };
  despacho.Clicar("BtMenuCargaServidor");
  EXPECT_TRUE(Roteiro.Mostrou("não foi possível acessar a base de dados Varnel no o IP [127.0.0.1]"));
  EXPECT_FALSE(carregou);
}

}  // namespace
