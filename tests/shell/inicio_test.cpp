// Program start-up: one copy, the refusals, the forms and settings of a
// start on an empty server.
#include "support/teste.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>

#include "platform/sistema_windows.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shell/inicio.h"
#include "shell/marketing.h"
#include "shell/menu_principal.h"

namespace {

// Runs the event loop until the condition holds or two seconds pass.
bool Aguardar(const std::function<bool()>& condicao) {
  QElapsedTimer relogio;
  relogio.start();
  while (!condicao() && relogio.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return condicao();
}

class TesteInicio : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    // The start-up creates its own hub and session variables.
    Proceda.reset();
  }
};

TEST(Inicio, NomeDoSistemaOperacional) {
  const struct {
    const char* atual;
    const char* nt;
    const char* nome;
    bool aceito;
  } casos[] = {
      {"Microsoft Windows XP", "", "Microsoft Windows XP", true},
      {"", "Windows 7 Professional", "Windows 7 Professional", true},
      {"Debian GNU/Linux 13 (trixie)", "", "Debian GNU/Linux 13 (trixie)", true},
      {"", "", "", false},
      {"Solaris", "", "Solaris", false},
  };
  for (const auto& c : casos) {
    const QString nome = NomeSistemaOperacional([&](const QString& chave) {
      return QString::fromUtf8(chave.contains(QLatin1String("WINDOWS NT")) ? c.nt : c.atual);
    });
    EXPECT_EQ(nome, QString::fromUtf8(c.nome));
    EXPECT_EQ(SistemaOperacionalAceito(nome), c.aceito) << c.nome;
  }
  // This platform's own name passes.
  EXPECT_TRUE(SistemaOperacionalAceito(NomeSistemaOperacional(NomeProdutoSistema)));
}

TEST(Inicio, VersaoDoPrograma) {
  EXPECT_EQ(TMarketing::PegaVersao("4.60.1.0"), "4.60.001-0");
  EXPECT_EQ(TMarketing::PegaVersao("4.60.12.7"), "4.60.012-7");
  EXPECT_EQ(TMarketing::PegaVersao("1.0.0"), "1.0.000-0");
}

TEST_F(TesteInicio, PrimeiraPartidaNoServidorVazioChegaAoLogin) {
  for (const char* antigo : {"caixa.exe", "varnelfi.exe", "estoque.exe"}) EscreverArquivo(antigo, "x");
  TInicioPrograma inicio(Pasta());
  ASSERT_EQ(inicio.Iniciar(), FimInicio::Pronto);

  EXPECT_EQ(QGuiApplication::applicationDisplayName(), " Varnel Fiscal PAF");
  ASSERT_NE(Marketing, nullptr);
  EXPECT_EQ(Marketing->windowTitle(), " Varnel Fiscal PAF - Versão " + VersaoExecutavel + " [Arquivos]");
  EXPECT_EQ(VersaoExecutavel, TMarketing::PegaVersao(VARNEL_VERSION));
  ASSERT_NE(FormProceda, nullptr);
  EXPECT_TRUE(FormProceda->VarnelRede.Connected());
  EXPECT_EQ(FormProceda->VersaoEspecial.Text, "PAF");
  EXPECT_EQ(FormProceda->VersaoPaf.Text, "4.60.000");
  EXPECT_EQ(FormProceda->SistemaHomologadoPaf.Text, "VarnelPaf");
  ASSERT_NE(Variaveis, nullptr);
  EXPECT_EQ(Variaveis->NomeModulo, "VARNEL FISCAL");
  EXPECT_EQ(Variaveis->SistemaAtivo, "Varnel PAF");
  EXPECT_EQ(Variaveis->CorSolida.Color, CorBgr(0xA00000));
  ASSERT_NE(MenuPrincipal, nullptr);
  EXPECT_EQ(MenuPrincipal->SistemaOperacional->text(), NomeSistemaOperacional(NomeProdutoSistema));
  ASSERT_NE(GenericoDb, nullptr);
  EXPECT_NE(inicio.Tabela, nullptr);
  EXPECT_EQ(inicio.QuorellUsuario->property("windowTitle").toString(), "Quorel");

  // The month's event table and the version table with its row.
  EXPECT_EQ(Valor("select count(*) from information_schema.tables where table_schema='" + Nome() +
                  "' and table_name in (date_format(now(),'lg%m%Y'),'configversao')"),
            "2");
  EXPECT_EQ(Valor("select count(*) from configversao", Nome()), "1");
  // Older executables: deleted by the start-up, or moved aside.
  EXPECT_EQ(QDir(Pasta()).entryList({"*.exe", "*.old"}, QDir::Files), QStringList({"estoque.old"}));
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();

  // The main window's first show ends the splash and says what comes next.
  MenuPrincipal->show();
  EXPECT_EQ(Marketing, nullptr);
}

TEST_F(TesteInicio, SegundaCopiaEntregaAPrimeiraETermina) {
  TInicioPrograma primeira(Pasta());
  ASSERT_EQ(primeira.Iniciar(), FimInicio::Pronto);
  MenuPrincipal->showMinimized();
  TMenuPrincipal* janela = MenuPrincipal;
  TFormProceda* hub = FormProceda;

  TInicioPrograma segunda(Pasta());
  EXPECT_EQ(segunda.Iniciar(), FimInicio::Entregue);
  // It created nothing: the globals are still the first copy's.
  EXPECT_EQ(MenuPrincipal, janela);
  EXPECT_EQ(FormProceda, hub);
  EXPECT_EQ(segunda.Tabela, nullptr);
  EXPECT_TRUE(Aguardar([&] { return !janela->isMinimized() && janela->isVisible(); }));
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

TEST_F(TesteInicio, RecusaSistemaOuPastaComSuaMensagem) {
  const struct {
    const char* produto;
    const char* subpasta;
    const char* mensagem;
  } casos[] = {
      {"", "", "Este Sistema foi desenvolvido para Sistema Operacional Windows"},
      {"Solaris 11", "", "Este Sistema foi desenvolvido para Sistema Operacional Windows"},
      {"Microsoft Windows XP", "Talcor", "este sistema não pode rodar nesta pasta"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.mensagem);
    const size_t antes = Roteiro.Mensagens().size();
    QString pasta = Pasta();
    if (*c.subpasta) {
      // The same last name, so the same databases.
      pasta = m_base->path() + "/" + c.subpasta + "/" + Nome();
      ASSERT_TRUE(QDir().mkpath(pasta));
    }
    TInicioPrograma inicio(pasta);
    inicio.NomeProduto = [&](const QString&) { return QString::fromUtf8(c.produto); };
    EXPECT_EQ(inicio.Iniciar(), FimInicio::Recusado);
    ASSERT_EQ(Roteiro.Mensagens().size(), antes + 1) << Roteiro.Textos().toStdString();
    const MensagemMostrada& m = Roteiro.Mensagens().back();
    EXPECT_EQ(m.Texto, QString::fromUtf8(c.mensagem));
    EXPECT_EQ(m.Titulo, "Sistema Operacional Incorreto");
    EXPECT_EQ(m.Tipo, "ERRO");
    // The hub and the panels exist; the schema module never came.
    EXPECT_NE(FormProceda, nullptr);
    EXPECT_NE(inicio.BotoesOtica, nullptr);
    EXPECT_EQ(GenericoDb, nullptr);
    EXPECT_EQ(inicio.Tabela, nullptr);
  }
}

}  // namespace
