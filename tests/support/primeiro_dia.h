// A new shop walked through its windows by keys alone: the steps a test of
// the program's first day (and a test of a later day that starts from that
// shop) share. Every key goes to the widget that has the focus
// (QApplication::focusWidget()), as a person's keys do. For the test
// programs linked with the shell.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QTableWidget>
#include <functional>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QTreeWidget>
#include <memory>

#include "fiscal_printer/emulador_teste.h"
#include "parties/telas/cadastro_vendedor.h"
#include "shell/pesquisa_combo.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "platform/impressora_sistema.h"
#include "shell/configuracao_global.h"
#include "shell/inicio.h"
#include "shell/janelas_consulta.h"
#include "shell/libera_senha.h"
#include "shell/ligacao_shell.h"
#include "shell/menu_modulos.h"
#include "shell/menu_principal.h"
#include "shell/modulos_pendentes.h"
#include "shell/senha_entrada.h"
#include "shell/teclado_teste.h"
#include "shared/dados/configuracao.h"
#include "shared/proceda.h"
#include "support/teste.h"

// The window as it is on the screen, kept as a picture of the road when
// VARNEL_CAPTURA names a folder.
inline void FotografarJanela(QWidget* janela, const QString& arquivo) {
  const QImage imagem = janela->grab().toImage();
  ASSERT_FALSE(imagem.isNull()) << arquivo.toStdString();
  const QString pasta = QString::fromLocal8Bit(qgetenv("VARNEL_CAPTURA"));
  if (!pasta.isEmpty()) {
    EXPECT_TRUE(imagem.save(QDir(pasta).filePath(arquivo)));
  }
}

// Nothing of a window lies outside the screen it opens on.
inline void ConferirNaTela(QWidget* janela) {
  const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_LE(janela->frameGeometry().height(), tela.height()) << janela->objectName().toStdString();
  EXPECT_LE(janela->frameGeometry().width(), tela.width()) << janela->objectName().toStdString();
}

// Down in the focused list or tree until its current entry reads `texto`;
// a tree's closed branches are opened (Right) on the way.
inline void DescerAte(const QString& texto) {
  for (int i = 0; i < 1000; ++i) {
    QWidget* w = Focado();
    if (auto* lista = qobject_cast<QListWidget*>(w))
      if (lista->currentItem() && lista->currentItem()->text() == texto) return;
    if (auto* arvore = qobject_cast<QTreeWidget*>(w)) {
      QTreeWidgetItem* atual = arvore->currentItem();
      if (atual && atual->text(0).trimmed() == texto) return;
      if (atual && atual->childCount() > 0 && !atual->isExpanded()) {
        Tecla(Qt::Key_Right);
        continue;
      }
    }
    Tecla(Qt::Key_Down);
  }
  ADD_FAILURE() << "not reached: " << texto.toStdString() << " (focus on " << NomeFocado().toStdString() << ")";
}

// In the focused tree, from its top: down the siblings to each node of the
// path in turn, opening it (Right) to go on to the next.
inline void DescerPeloCaminho(const QStringList& caminho) {
  auto* arvore = qobject_cast<QTreeWidget*>(Focado());
  ASSERT_NE(arvore, nullptr) << NomeFocado().toStdString();
  Tecla(Qt::Key_Home);
  for (int n = 0; n < caminho.size(); ++n) {
    if (n > 0) {
      Tecla(Qt::Key_Right);  // open the branch
      Tecla(Qt::Key_Down);   // its first child
    }
    int passos = 0;
    while (arvore->currentItem() && arvore->currentItem()->text(0).trimmed() != caminho[n] && passos++ < 2000)
      Tecla(Qt::Key_Down);
    ASSERT_TRUE(arvore->currentItem() && arvore->currentItem()->text(0).trimmed() == caminho[n])
        << caminho.join('/').toStdString();
  }
}

// Right (Tab into the panel first) until the focused button is `nome`.
inline void BotaoAte(const QString& nome) {
  for (int i = 0; i < 40 && NomeFocado() != nome; ++i) Tecla(Qt::Key_Right);
  ASSERT_EQ(NomeFocado(), nome);
}

// The focus is on `alvo` (or inside it, as in an editable list's box).
inline bool FocoEm(QWidget* alvo) {
  QWidget* f = Focado();
  return f && (f == alvo || alvo->isAncestorOf(f));
}

// Tab (or another key) until the focus reaches `alvo`.
inline void TeclaAte(QWidget* alvo, int tecla = Qt::Key_Tab, Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
  for (int i = 0; i < 80 && !FocoEm(alvo); ++i) Tecla(tecla, QString(), modificadores);
  ASSERT_TRUE(FocoEm(alvo)) << "focus on " << NomeFocado().toStdString() << " instead of "
                            << alvo->objectName().toStdString();
}

// A button pressed from the keyboard: the focus walks to it, Space presses it.
inline void Apertar(QAbstractButton* botao) {
  TeclaAte(botao);
  Tecla(Qt::Key_Space, QStringLiteral(" "));
}

// Down in the focused drop-down box until it shows `texto`.
inline void DescerAteTexto(QComboBox* caixa, const QString& texto) {
  for (int i = 0; i < 200 && caixa->currentText() != texto; ++i) Tecla(Qt::Key_Down);
  ASSERT_EQ(caixa->currentText(), texto);
}

// Each modal dialog of the road runs `passo` with the dialog at the front
// and ends as the dialog ended.
inline void NoDialogoModal(const std::function<void(QDialog&)>& passo) {
  DefinirRoteiroModal([passo](QDialog& janela) {
    Ativar(&janela);
    passo(janela);
    return janela.result();
  });
}

// From the module tree: the entry, into its panel, the button, Enter.
inline void AbrirPeloMenu(TMenuModulos* menu, const QString& entrada, const QString& botao) {
  Ativar(MenuPrincipal);
  menu->MenuErp->setFocus();
  DescerAte(entrada);
  Tecla(Qt::Key_Tab);
  BotaoAte(botao);
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
}

// The program started on an empty folder, its login answered by keys.
class LojaDoPrimeiroDia : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    // The start-up creates its own hub and session variables.
    Proceda.reset();
    TEcfEmulada& e = EcfEmulada();
    e.UsarArquivo(QString());
    e.Zerar();
    e.Desconectar();
    e.Relogio = nullptr;
  }
  void TearDown() override {
    Inicio.reset();
    DefinirRoteiroModal(nullptr);
    TSenhaEntrada::RoteiroExibir = nullptr;
    TConfiguracaoGlobal::RoteiroExibir = nullptr;
    TLiberaSenha::RoteiroExibir = nullptr;
    Modulos().Definir(QStringLiteral("TConfiguracaoGlobal.MontaTela"), {});
    Modulos().FecharPendentes();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete GrImpFiscal;
    GrImpFiscal = nullptr;
    ImpressoraFiscal.clear();
    EcfEmulada().UsarArquivo(QString());
    TesteComBanco::TearDown();
  }
  // A value of the shop's network and local databases.
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  QString L(const QString& sql) { return Valor(sql, FormProceda->VarnelLocal.Database); }

  // "" at 1366x768, "-1024" on the small screen: the pictures' suffix.
  static QString SufixoTela() {
    const QSize tela = QGuiApplication::primaryScreen()->availableGeometry().size();
    return tela.width() >= 1366 ? QString() : QStringLiteral("-1024");
  }

  // The start on the empty folder (private server, tables), the main window
  // shown and the login it brings answered by `apelido` and `senha`.
  TMenuModulos* AbrirPrograma(const QString& apelido, const QString& senha) {
    // The search lists and windows the program registers at its start.
    RegistrarJanelasConsulta();
    Inicio = std::make_unique<TInicioPrograma>(Pasta());
    EXPECT_EQ(Inicio->Iniciar(), FimInicio::Pronto) << Roteiro.Textos().toStdString();
    TMenuModulos* menu = LigarShell(*MenuPrincipal);
    m_apelido = apelido;
    m_senha = senha;
    TSenhaEntrada::RoteiroExibir = [this](TSenhaEntrada& janela) {
      ++m_logins;
      Ativar(&janela);
      if (m_logins == 1) FotografarJanela(&janela, "login" + SufixoTela() + ".png");
      EXPECT_EQ(Focado(), janela.ApelidoAcesso);
      DigitarEnter(m_apelido);
      EXPECT_EQ(Focado(), janela.SenhaAcesso);
      DigitarEnter(m_senha);
    };
    MenuPrincipal->show();
    for (int i = 0; i < 200 && m_logins == 0; ++i) QCoreApplication::processEvents();
    return menu;
  }

  // Tables, "Tabela de funcionário e vendedor": the cashier Beatriz, "BIA",
  // in the function CAIXA, with the password 1234 and no right but the
  // register's module and its sale window.
  void CadastrarCaixa(TMenuModulos* menu, const QString& sufixo) {
    AbrirPeloMenu(menu, QStringLiteral("Tabelas"), QStringLiteral("BtMenuVendedor"));
    TCadastroVendedor* cad = CadastroVendedor;
    ASSERT_NE(cad, nullptr) << Roteiro.Textos().toStdString();
    Ativar(cad);
    ConferirNaTela(cad);
    Tecla(Qt::Key_Insert);
    ASSERT_EQ(Focado(), cad->Campo("nome")) << NomeFocado().toStdString();
    DigitarEnter(QStringLiteral("Beatriz Souza"));
    ASSERT_EQ(Focado(), cad->Campo("apelido")) << NomeFocado().toStdString();
    DigitarEnter(QStringLiteral("BIA"));
    TeclaAte(cad->Campo("sexo"));
    DigitarEnter(QStringLiteral("F"));
    // The tabs by Ctrl+Tab from a field of the first one.
    TeclaAte(cad->Campo("identidade"));
    Tecla(Qt::Key_Tab, QString(), Qt::ControlModifier);
    ASSERT_EQ(cad->PgVendedor->currentWidget()->objectName(), "PgOperacional");
    // Its first field is the function: its list drops, with the table's
    // functions; one it lacks (CAIXA) is taken as typed.
    TF3ComboSql* funcoes = TF3ComboSql::Aberta();
    ASSERT_NE(funcoes, nullptr);
    ASSERT_EQ(Focado(), funcoes->Busca) << NomeFocado().toStdString();
    QStringList oferecidas;
    for (int i = 0; i < funcoes->Lista->rowCount(); ++i) oferecidas << funcoes->Lista->item(i, 0)->text();
    EXPECT_TRUE(oferecidas.contains("VENDEDOR")) << oferecidas.join(',').toStdString();
    FotografarJanela(cad, "funcionario-funcao" + sufixo + ".png");
    DigitarEnter(QStringLiteral("CAIXA"));
    EXPECT_EQ(cad->Campo("tipo")->text(), "CAIXA");
    EXPECT_EQ(TF3ComboSql::Aberta(), nullptr);
    // The rights' tab: her password, then "Nenhum Direito" saves her with
    // every right off.
    for (int i = 0; i < 20 && cad->PgVendedor->currentWidget() != cad->PgDireito; ++i)
      Tecla(Qt::Key_Tab, QString(), Qt::ControlModifier);
    ASSERT_EQ(cad->PgVendedor->currentWidget(), cad->PgDireito);
    TeclaAte(cad->EditSenha);
    Digitar(QStringLiteral("1234"));
    Apertar(cad->NenhumDireito);
    ASSERT_EQ(cad->EstadoAtual(), TCadastroVendedor::Estado::Navegando) << Roteiro.Textos().toStdString();
    // Enter on a right grants it: the register's module and its window.
    TeclaAte(cad->TreeDir);
    for (const QStringList& caminho : {QStringList{"Todos", "Módulos do Menu Principal", "Caixa", "Ver"},
                                       QStringList{"Frente de Caixa", "Geral", "Caixa", "Ver"}}) {
      DescerPeloCaminho(caminho);
      Tecla(Qt::Key_Return, QStringLiteral("\r"));
    }
    FotografarJanela(cad, "funcionario-direitos" + sufixo + ".png");
    Tecla(Qt::Key_S, QString(), Qt::AltModifier);  // "&Salvar"
    EXPECT_FALSE(cad->DireitosAlterados) << Roteiro.Textos().toStdString();
    Tecla(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CadastroVendedor, nullptr);
  }

  // "Troca de Usuário" from the register tables' panel: the login again.
  void TrocarUsuario(TMenuModulos* menu, const QString& apelido, const QString& senha) {
    m_apelido = apelido;
    m_senha = senha;
    const int antes = m_logins;
    AbrirPeloMenu(menu, QStringLiteral("Tabelas"), QStringLiteral("Image76"));
    EXPECT_EQ(m_logins, antes + 1);
  }

  // The program's start, alive for the whole test (it owns the hub).
  std::unique_ptr<TInicioPrograma> Inicio;
  QString m_apelido, m_senha;
  int m_logins = 0;
};

#include <QLabel>
#include <QPushButton>

#include "fiscal_printer/cupom_fiscal.h"
#include "payment/telas/caixa_geral_entrada_dinheiro.h"
#include "pos/telas/balcao.h"
#include "tabelas/telas/tabelas_admin.h"

// The first day on to the register's first sale: the terminal set up in the
// configuration window, the tax code the printer knows typed in "Tabela de
// Tributos", a product that carries it, and the cashier's sale in cash.
class LojaComCaixa : public LojaDoPrimeiroDia {
protected:
  static constexpr const char* kModeloPrimeiroDia = "Bematech - MP4000 TH FI";

  // Utilities, Configuration: the workshop module switched on, the machine
  // numbered "07", and the fiscal printer's model set by the technician
  // after the supervisor's release.
  void ConfigurarTerminal(TMenuModulos* menu, const QString& sufixo) {
    bool configurou = false;
    TConfiguracaoGlobal::RoteiroExibir = [&](TConfiguracaoGlobal& j) {
      Ativar(&j);
      ConferirNaTela(&j);
      j.tree->setFocus();
      DescerAte("Geral Rede");
      FotografarJanela(&j, "configuracao-geral-rede" + sufixo + ".png");
      TeclaAte(j.TreeDirRede);
      DescerAte("Exibir o módulo Oficina no menu principal");
      Tecla(Qt::Key_Return, QStringLiteral("\r"));
      TeclaAte(j.tree, Qt::Key_Backtab, Qt::ShiftModifier);
      DescerAte("Frente de Caixa");
      QComboBox* maquina = nullptr;  // the page's own (other pages have theirs)
      for (QComboBox* c : j.findChildren<QComboBox*>("DbNumeroCaixa"))
        if (c->isVisible()) maquina = c;
      ASSERT_NE(maquina, nullptr);
      TeclaAte(maquina);
      Digitar("07");
      Tecla(Qt::Key_Tab);
      EXPECT_EQ(maquina->currentText(), "07");
      FotografarJanela(&j, "configuracao-frente-de-caixa" + sufixo + ".png");
      Tecla(Qt::Key_S, QString(), Qt::AltModifier);  // "&Salvar"
      EXPECT_TRUE(Roteiro.Mostrou("Alterações Gravadas !!!")) << Roteiro.Textos().toStdString();
      EXPECT_EQ(L("select numerocaixa from configgrl"), "07");

      // The fiscal printer's page: the technician's model, after the
      // supervisor's release with its reason.
      TeclaAte(j.tree, Qt::Key_Backtab, Qt::ShiftModifier);
      DescerAte("Impressora Fiscal");
      QPushButton* tecnico = nullptr;
      for (QPushButton* b : j.findChildren<QPushButton*>("BtModeloEcfTecnico"))
        if (b->isVisible()) tecnico = b;
      ASSERT_NE(tecnico, nullptr);
      TLiberaSenha::RoteiroExibir = [&](TLiberaSenha& l) {
        Ativar(&l);
        ConferirNaTela(&l);
        // The supervisor, Enter; the password, Enter; the reason, Enter.
        TeclaAte(l.ApelidoAutorizacaoSenha);
        DescerAteTexto(l.ApelidoAutorizacaoSenha, "ANA");
        Tecla(Qt::Key_Return, "\r");
        EXPECT_EQ(Focado(), l.SenhaAutorizacaoSenha);
        DigitarEnter("SEGREDO");
        EXPECT_EQ(Focado(), l.MemoLiberacao);
        FotografarJanela(&l, "liberacao-tecnico" + sufixo + ".png");
        DigitarEnter("impressora nova");
        EXPECT_TRUE(l.Liberado) << Roteiro.Textos().toStdString();
      };
      NoDialogoModal([&](QDialog& d) {
        auto* modelo = d.findChild<QComboBox*>("CbModeloEcf");
        ASSERT_NE(modelo, nullptr);
        ConferirNaTela(&d);
        EXPECT_EQ(Focado(), modelo);
        FotografarJanela(&d, "modelo-impressora-fiscal" + sufixo + ".png");
        DigitarEnter(kModeloPrimeiroDia);
      });
      Apertar(tecnico);
      DefinirRoteiroModal(nullptr);
      TLiberaSenha::RoteiroExibir = nullptr;
      FotografarJanela(&j, "configuracao-impressora-fiscal" + sufixo + ".png");
      Tecla(Qt::Key_S, QString(), Qt::AltModifier);
      EXPECT_EQ(L("select impressorafiscal from configgrl"), kModeloPrimeiroDia);
      configurou = true;
      Tecla(Qt::Key_Escape);
    };
    AbrirPeloMenu(menu, "Utilitários", "BtMenuConfig");
    ASSERT_TRUE(configurou) << Roteiro.Textos().toStdString();
  }

  // Stock, "Tabela de Tributos": the situation "000" (taxed in full) gets the
  // printer's code of its 17 % ("1700") and the rate, typed over its row in
  // the workstation's table, where the register reads it. The window stays
  // open on that row.
  TTabelasAdmin* CadastrarTributo(TMenuModulos* menu, const QString& sufixo) {
    AbrirPeloMenu(menu, QStringLiteral("Estoque"), QStringLiteral("ImMenuTributo"));
    auto* t = qobject_cast<TTabelasAdmin*>(Modulos().Aberta(QStringLiteral("TTabelasAdmin")));
    EXPECT_NE(t, nullptr) << Roteiro.Textos().toStdString();
    if (!t) return nullptr;
    ConferirNaTela(t);
    // The PAF edition keeps the tax situations on the workstation.
    const int semeadas = L("select count(*) from tributo").toInt();
    EXPECT_GT(semeadas, 0);
    EXPECT_EQ(t->windowTitle(), QString(" Situação Tributária ( Tabela Local ) - %1 Registro(s)").arg(semeadas));
    EXPECT_EQ(Focado(), t->Grid1);
    EXPECT_EQ(t->Celula(t->Grid1->currentRow(), "Codigo"), "000");
    while (t->Grid1->currentColumn() < t->ColunaDe("CodigoFiscal")) Tecla(Qt::Key_Right);
    DigitarEnter("1700");
    DigitarEnter("17.00");  // the point typed is the decimal comma; Enter on the last column saves
    EXPECT_EQ(t->EstadoAtual(), TTabelasAdmin::Estado::Navegando) << Roteiro.Textos().toStdString();
    EXPECT_EQ(L("select concat_ws('|',codigo,codigofiscal,format(icms,2)) from tributo where codigofiscal<>''"),
              "000|1700|17.00");
    EXPECT_EQ(t->Celula(t->Grid1->currentRow(), "ICMS"), "17");
    FotografarJanela(t, "tabela-tributos" + sufixo + ".png");
    return t;
  }

  // Utilities, Configuration, "Micro Local": the cashier sells under her
  // own name (the register asks no seller).
  void CaixaOperadorVendedor(TMenuModulos* menu) {
    bool configurou = false;
    TConfiguracaoGlobal::RoteiroExibir = [&](TConfiguracaoGlobal& j) {
      Ativar(&j);
      j.tree->setFocus();
      DescerAte("Micro Local");
      TeclaAte(j.TreeDirLocal);
      DescerAte("Caixa operador vendedor");
      Tecla(Qt::Key_Return, QStringLiteral("\r"));
      Tecla(Qt::Key_S, QString(), Qt::AltModifier);  // "&Salvar"
      configurou = true;
      Tecla(Qt::Key_Escape);
    };
    AbrirPeloMenu(menu, "Utilitários", "BtMenuConfig");
    TConfiguracaoGlobal::RoteiroExibir = nullptr;
    EXPECT_TRUE(configurou) << Roteiro.Textos().toStdString();
  }

  // Caixa, the register from the menu: the day's first opening asks for
  // the drawer's opening balance (`abertura`, typed and confirmed); then one
  // of the product `codigo` sold for cash: its code, F5, the amount given,
  // F2. Returns the register.
  TBalcao* VenderAVista(TMenuModulos* menu, const QString& abertura, const QString& codigo, const QString& pago,
                        const QString& sufixo) {
    EsperaItemCupomMs = EsperaDataHoraMs = 0;
    Roteiro.Responder("SIM");  // she will tell the opening balance
    Roteiro.Responder("SIM");  // the amount confirmed
    bool abriu = false;
    NoDialogoModal([&](QDialog& janela) {
      auto* entrada = qobject_cast<TCaixaGeralEntradaDinheiro*>(&janela);
      if (!entrada) return;
      abriu = true;
      EXPECT_EQ(Focado(), entrada->ValorReceber) << NomeFocado().toStdString();
      DigitarEnter(abertura);
    });
    AbrirPeloMenu(menu, QStringLiteral("Caixa"), QStringLiteral("ImMenuCaixa"));
    DefinirRoteiroModal(nullptr);
    TBalcao* b = Balcao;
    EXPECT_NE(b, nullptr) << Roteiro.Textos().toStdString();
    if (!b) return nullptr;
    Ativar(b);
    ConferirNaTela(b);
    EXPECT_TRUE(abriu);
    EXPECT_EQ(Focado(), b->DEntrada) << NomeFocado().toStdString();
    DigitarEnter(codigo);
    FotografarJanela(b, "primeiro-dia-venda" + sufixo + ".png");
    Tecla(Qt::Key_F5);
    EXPECT_TRUE(b->PnForma->isVisible()) << Roteiro.Textos().toStdString();
    EXPECT_EQ(Focado(), b->Valor[1]) << NomeFocado().toStdString();
    Digitar(pago);
    Tecla(Qt::Key_F2);
    if (b->PnTroco->isVisible()) Tecla(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(Focado(), b->DEntrada) << NomeFocado().toStdString();
    return b;
  }
};
