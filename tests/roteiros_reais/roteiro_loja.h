// The steps a shop's roads on the real display share: the first start on an
// empty folder, the login, the main menu's modules reached by their names,
// the configuration window's pages. Every step waits for the window it
// opens and checks it is the active one, wholly on the screen.
#pragma once

#include "tela_real/tela_real.h"

class RoteiroLoja : public TesteTelaReal {
protected:
  // The main window's title: " Varnel Fiscal PAF - <version>" and, once the
  // company is set, its name.
  static constexpr const char* kMenu = "Varnel Fiscal*";

  // The program's first start on the empty folder: the data-location window
  // ("Não", a single machine, as it offers; Alt+G writes it), then the
  // first login, which makes `apelido` the supervisor, and the main menu
  // with the keys.
  void AbrirLojaNova(const QString& apelido, const QString& senha) {
    Passo(QStringLiteral("local dos dados"));
    ASSERT_TRUE(IniciarPrograma());
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Configuração de Localização dos Dados"), 90000));
    Teclas(QStringLiteral("Alt+G"));
    ASSERT_TRUE(EsperarArquivo(QStringLiteral("varnel.ini")));
    Passo(QStringLiteral("primeira senha"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Primeira Senha"), 90000));
    DigitarEnter(apelido);
    DigitarEnter(senha);
    ASSERT_TRUE(EsperarValor(
        QStringLiteral("select tipousuario from vendedor where apelido='%1'").arg(apelido), "SUPERVISOR", 60000));
    Passo(QStringLiteral("menu principal"));
    ASSERT_TRUE(MenuAtivo());
  }

  // The main window has the keys (no panel beside it took them) and every
  // window lies on the screen.
  ::testing::AssertionResult MenuAtivo(int ms = 60000) {
    auto r = JanelaAtiva(QString::fromLatin1(kMenu), ms);
    if (!r) return r;
    return TodasNaTela();
  }

  // From the main menu's module list: the module by its name (the list
  // finds it by the letters typed), Tab into its panel; `tabs` more Tabs to
  // the button and Enter.
  void AbrirNoMenu(const QString& modulo, int tabs = 0) {
    ASSERT_TRUE(MenuAtivo());
    Digitar(modulo);
    Teclas(QStringLiteral("Tab"));
    for (int i = 0; i < tabs; ++i) Teclas(QStringLiteral("Tab"));
    Teclas(QStringLiteral("Return"));
  }

  // Utilities, Configuration (the panel's first button): the window, its
  // page list with the keys.
  void AbrirConfiguracao() {
    AbrirNoMenu(QStringLiteral("Utilitários"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Configuração Global")));
  }

  // In the configuration window's page list: the page by its name.
  void PaginaDaConfiguracao(const QString& pagina) { Digitar(pagina); }
};
