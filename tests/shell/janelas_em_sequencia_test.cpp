// Windows opened one after the other on a new shop, by the keys that once
// ended the program: a customer's country chosen in its drop-down list (the
// question to edit asked from inside the list) and saved, then the product
// register; a waiter's record saved and the tab "Ponto Eletrônico" clicked;
// the invoice layout designer opened from the configuration, saved and closed
// with Esc, Esc. The questions are shown as the program's own boxes, with
// their event loops, as a person meets them. Run under the sanitizers
// (scripts/test_sanitized.sh) a freed window touched is a failure.
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QWindow>
#include <QTabBar>

#include "printing/telas/define_fiscal.h"
#include "shared/teclas_adiante.h"
#include "support/caixas_de_verdade.h"
#include "support/primeiro_dia.h"

// A key as the window system hands it to a window (its shortcuts first).
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* janela, QEvent::Type tipo, int tecla, Qt::KeyboardModifiers mod,
                                    const QString& texto, bool repetida, ushort vezes);

namespace {

class JanelasEmSequencia : public LojaComCaixa {
protected:
  void SetUp() override {
    LojaComCaixa::SetUp();
    const QSize tela = QGuiApplication::primaryScreen()->availableGeometry().size();
    if (tela.width() < 1024 || tela.height() < 768) GTEST_SKIP() << "run on screens of 1024x768 and 1366x768";
  }
  // Esc on the window at the front, and its deferred deletion done.
  static void Esc() {
    Tecla(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

// The customer register's country list: Ctrl+A over what it shows, the
// country typed, Enter; the question to edit the record comes from inside
// the list's key, "Sim", then Salvar. A new customer is stored in BRASIL:
// she moves to ANGOLA and back to BRASIL by those keys, each stored. The
// window closes with Esc and the product register opens at once after it.
TEST_F(JanelasEmSequencia, PaisDoClienteNaListaEProdutosEmSeguida) {
  TMenuModulos* menu = AbrirPrograma("ANA", "SEGREDO");
  ASSERT_EQ(FormProceda->ApelidoUsuario.Text, "ANA") << Roteiro.Textos().toStdString();
  CadastrarCliente(menu, SufixoTela());
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(V("select pais from cliente where fantasia='MARIA OLIVEIRA'"), "BRASIL");
  AbrirPeloMenu(menu, QStringLiteral("Tabelas"), QStringLiteral("BtMenuCliente"));
  TCadastroCliente* cad = CadastroCliente;
  ASSERT_NE(cad, nullptr) << Roteiro.Textos().toStdString();
  Ativar(cad);
  ASSERT_EQ(cad->EstadoAtual(), TCadastroCliente::Estado::Navegando);
  // Into the pages, Ctrl+Tab to "Endereço".
  TeclaAte(cad->Campo("fantasia"));
  for (int i = 0; i < 20 && cad->Pagina->currentWidget() != cad->PgEndereco; ++i)
    Tecla(Qt::Key_Tab, QString(), Qt::ControlModifier);
  ASSERT_EQ(cad->Pagina->currentWidget(), cad->PgEndereco);
  MostrarCaixasDeVerdade();
  for (const QString& pais : {QStringLiteral("ANGOLA"), QStringLiteral("BRASIL")}) {
    SCOPED_TRACE(pais.toStdString());
    Roteiro.Limpar();
    // Tab to the state (its list closed with Esc), Tab to the country,
    // whose list drops.
    Ativar(cad);
    TabAte(cad->Campo("estado"));
    ASSERT_FALSE(HasFatalFailure());
    if (TF3ComboSql::Aberta()) Tecla(Qt::Key_Escape);
    Tecla(Qt::Key_Tab);
    ASSERT_NE((Focado(), TF3ComboSql::Aberta()), nullptr) << NomeFocado().toStdString();
    Roteiro.ResponderA(QStringLiteral("Deseja Realmente alterar este Arquivo ?"), QStringLiteral("SIM"));
    Tecla(Qt::Key_A, QString(QChar(1)), Qt::ControlModifier);  // Ctrl+A, its text as the window system gives it
    DigitarEnter(pais);
    EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, Deseja Realmente alterar este Arquivo ?")))
        << Roteiro.Textos().toStdString();
    EXPECT_EQ(TF3ComboSql::Aberta(), nullptr);
    EXPECT_EQ(cad->Campo("pais")->text(), pais);
    EXPECT_EQ(cad->EstadoAtual(), TCadastroCliente::Estado::Editando);
    Ativar(cad);
    Tecla(Qt::Key_S, QString(), Qt::AltModifier);  // "&Salvar"
    EXPECT_EQ(cad->EstadoAtual(), TCadastroCliente::Estado::Navegando) << Roteiro.Textos().toStdString();
    EXPECT_EQ(V("select pais from cliente where fantasia='MARIA OLIVEIRA'"), pais);
  }
  MostrarCaixasDeVerdade(false);
  Esc();
  EXPECT_EQ(CadastroCliente, nullptr);
  // "Cadastro de Produtos" right after: it opens on the shop's empty list.
  AbrirPeloMenu(menu, QStringLiteral("Estoque"), QStringLiteral("ImMenuEstoque"));
  TEstoqueCadastro* produtos = EstoqueCadastro;
  ASSERT_NE(produtos, nullptr) << Roteiro.Textos().toStdString();
  Ativar(produtos);
  EXPECT_TRUE(produtos->isVisible());
  Esc();
  EXPECT_EQ(EstoqueCadastro, nullptr);
}

// A waiter registered, then edited: his commission typed over ("Sim" to the
// question), Alt+S, and a click on the tab "Ponto Eletrônico", which shows
// his schedule.
TEST_F(JanelasEmSequencia, GarcomAlteradoEAbaDoPonto) {
  TMenuModulos* menu = AbrirPrograma("ANA", "SEGREDO");
  ASSERT_EQ(FormProceda->ApelidoUsuario.Text, "ANA") << Roteiro.Textos().toStdString();
  AbrirPeloMenu(menu, QStringLiteral("Tabelas"), QStringLiteral("BtMenuVendedor"));
  TCadastroVendedor* cad = CadastroVendedor;
  ASSERT_NE(cad, nullptr) << Roteiro.Textos().toStdString();
  Ativar(cad);
  Tecla(Qt::Key_Insert);
  ASSERT_EQ(Focado(), cad->Campo("nome")) << NomeFocado().toStdString();
  DigitarEnter(QStringLiteral("Carlos Lima"));
  ASSERT_EQ(Focado(), cad->Campo("apelido")) << NomeFocado().toStdString();
  DigitarEnter(QStringLiteral("CARLOS"));
  TeclaAte(cad->Campo("sexo"));
  DigitarEnter(QStringLiteral("M"));
  TeclaAte(cad->Campo("identidade"));
  Tecla(Qt::Key_Tab, QString(), Qt::ControlModifier);
  ASSERT_EQ(cad->PgVendedor->currentWidget()->objectName(), "PgOperacional");
  ASSERT_NE((Focado(), TF3ComboSql::Aberta()), nullptr) << NomeFocado().toStdString();
  DigitarEnter(QStringLiteral("GARCOM"));
  EXPECT_EQ(cad->Campo("tipo")->text(), QString::fromUtf8("GARÇOM"));
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);  // "&Salvar"
  ASSERT_EQ(cad->EstadoAtual(), TCadastroVendedor::Estado::Navegando) << Roteiro.Textos().toStdString();
  // The edit: his commission typed over, "Sim" to the question.
  MostrarCaixasDeVerdade();
  Roteiro.ResponderA(QStringLiteral("Deseja Realmente alterar este Arquivo ?"), QStringLiteral("SIM"));
  TabAte(cad->Campo("percentual"));
  Digitar(QStringLiteral("5"));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, Deseja Realmente alterar este Arquivo ?"))) << Roteiro.Textos().toStdString();
  Ativar(cad);
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);
  EXPECT_EQ(cad->EstadoAtual(), TCadastroVendedor::Estado::Navegando) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat_ws('|',apelido,tipo,cast(percentual as double)) from vendedor where nome='Carlos Lima'"),
            QString::fromUtf8("CARLOS|GARÇOM|5"));
  // The tab clicked.
  QTabBar* abas = cad->PgVendedor->tabBar();
  int ponto = -1;
  for (int i = 0; i < abas->count(); ++i)
    if (abas->tabText(i) == QStringLiteral("Ponto Eletrônico")) ponto = i;
  ASSERT_GE(ponto, 0);
  const QPointF onde = abas->tabRect(ponto).center();
  for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent clique(tipo, onde, abas->mapToGlobal(onde), Qt::LeftButton,
                       tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(abas, &clique);
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(cad->PgVendedor->currentWidget()->objectName(), "PgPontoEletronico");
  EXPECT_EQ(cad->EstadoAtual(), TCadastroVendedor::Estado::Navegando) << Roteiro.Textos().toStdString();
  MostrarCaixasDeVerdade(false);
  Ativar(cad);
  Esc();
  EXPECT_EQ(CadastroVendedor, nullptr);
}

// The invoice layout designer from the configuration's page "Nota Fiscal":
// "Configurar Nota Fiscal Venda e Serviço" opens it and the configuration,
// losing the activation to it, closes; Salvar stores the layout, Esc closes
// the designer (its vectors of fields destroyed with it) and Esc again is
// the main menu's.
TEST_F(JanelasEmSequencia, DesenhoDaNotaSalvoEFechado) {
  TMenuModulos* menu = AbrirPrograma("ANA", "SEGREDO");
  ASSERT_EQ(FormProceda->ApelidoUsuario.Text, "ANA") << Roteiro.Textos().toStdString();
  ASSERT_EQ(L("select count(*) from confignf where Atualizado is not null"), "0");
  bool abriu = false;
  TConfiguracaoGlobal::RoteiroExibir = [&](TConfiguracaoGlobal& j) {
    abriu = true;
    Ativar(&j);
    CamposDaConfiguracao(j, QStringLiteral("Nota Fiscal"), {});
    auto* botao = j.findChild<QPushButton*>(QStringLiteral("ConfigNotaFiscal"));
    ASSERT_NE(botao, nullptr);
    Apertar(botao);
  };
  AbrirPeloMenu(menu, QStringLiteral("Utilitários"), QStringLiteral("BtMenuConfig"));
  TConfiguracaoGlobal::RoteiroExibir = nullptr;
  ASSERT_TRUE(abriu);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Modulos().Aberta(QStringLiteral("TConfiguracaoGlobal")), nullptr);
  TDefineFiscal* d = DefineFiscal;
  ASSERT_NE(d, nullptr) << Roteiro.Textos().toStdString();
  Ativar(d);
  // It fills the screen, its frame inside it.
  ConferirNaTela(d);
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);  // "&Salvar"
  EXPECT_EQ(L("select count(*) from confignf where Atualizado is not null"), "1");
  Esc();
  EXPECT_EQ(DefineFiscal, nullptr) << NomeFocado().toStdString();
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  Ativar(menu);
  Esc();
  EXPECT_EQ(Focado(), menu->MenuErp) << NomeFocado().toStdString();
}

// The customer's address typed by a clerk who knows the form and does not
// wait for its lists: from the number, the keys go to the window at once,
// nothing run in between (the lists still to drop): Tab to the street kind
// and Esc on its list, Tab to the district and Esc, Tab to the city and Esc,
// Tab to the state, "SP" and Enter in its list, Esc on the state name's
// list that drops after it, Alt+S. Each key is read where the clerk meant
// it: nothing typed into a field, the state chosen and its name with it,
// the customer saved.
TEST_F(JanelasEmSequencia, EnderecoDoClienteDigitadoSemEsperarAsListas) {
  TMenuModulos* menu = AbrirPrograma("ANA", "SEGREDO");
  ASSERT_EQ(FormProceda->ApelidoUsuario.Text, "ANA") << Roteiro.Textos().toStdString();
  NovoCliente(menu, QStringLiteral("Mercado Boa Vista"));
  ASSERT_FALSE(HasFatalFailure());
  const QPointer<TCadastroCliente> cad = CadastroCliente;
  for (int i = 0; i < 20 && cad->Pagina->currentWidget() != cad->PgEndereco; ++i)
    Tecla(Qt::Key_Tab, QString(), Qt::ControlModifier);
  ASSERT_EQ(cad->Pagina->currentWidget(), cad->PgEndereco);
  TabAte(cad->Campo("numero"));
  ASSERT_FALSE(HasFatalFailure());
  Digitar(QStringLiteral("1000"));
  const QPointer<QWindow> janela = cad->windowHandle();
  const auto tecla = [janela](int codigo, const QString& texto, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    if (!janela) return;
    qt_handleKeyEvent(janela, QEvent::KeyPress, codigo, mod, texto, false, 1);
    qt_handleKeyEvent(janela, QEvent::KeyRelease, codigo, mod, texto, false, 1);
  };
  const QString tab = QStringLiteral("\t"), esc = QStringLiteral("\x1b");
  for (int i = 0; i < 3; ++i) {
    tecla(Qt::Key_Tab, tab);
    tecla(Qt::Key_Escape, esc);
  }
  tecla(Qt::Key_Tab, tab);
  tecla(Qt::Key_S, QStringLiteral("S"), Qt::ShiftModifier);
  tecla(Qt::Key_P, QStringLiteral("P"), Qt::ShiftModifier);
  tecla(Qt::Key_Return, QStringLiteral("\r"));
  tecla(Qt::Key_Escape, esc);
  QElapsedTimer espera;
  espera.start();
  const auto assentado = [&] {
    QWidget* foco = Focado();
    return !cad || (TeclasAdianteRetidas() == 0 && !TF3ComboSql::Aberta() && foco == cad->Campo("estado"));
  };
  while (!assentado() && espera.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  ASSERT_TRUE(cad) << "the window closed by a key meant for a list";
  EXPECT_EQ(TeclasAdianteRetidas(), 0);
  EXPECT_EQ(TF3ComboSql::Aberta(), nullptr);
  EXPECT_EQ(NomeFocado(), cad->Campo("estado")->objectName());
  EXPECT_EQ(cad->Campo("numero")->text(), "1000");
  for (const char* vazio : {"logradouro", "bairro"}) EXPECT_EQ(cad->Campo(vazio)->text(), "") << vazio;
  EXPECT_EQ(cad->Campo("uf")->text(), "SP");
  Tecla(Qt::Key_S, QString(), Qt::AltModifier);  // "&Salvar"
  EXPECT_EQ(cad->EstadoAtual(), TCadastroCliente::Estado::Navegando) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select concat_ws('|',numero,logradouro,bairro,uf,estado) from cliente where "
              "fantasia='MERCADO BOA VISTA'"),
            QString::fromUtf8("1000|||SP|SÃO PAULO"));
  Esc();
}

}  // namespace
