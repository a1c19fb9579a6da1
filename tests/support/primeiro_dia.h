// A new shop walked through its windows by keys alone: the steps a test of
// the program's first day (and a test of a later day that starts from that
// shop) share. Every key goes to the widget that has the focus
// (QApplication::focusWidget()), as a person's keys do. For the test
// programs linked with the shell.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QTabBar>
#include <QTableWidget>
#include <algorithm>
#include <functional>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QScreen>
#include <QTreeWidget>
#include <memory>
#include <utility>

#include "fiscal_printer/emulador_teste.h"
#include "parties/telas/cadastro_cliente.h"
#include "parties/telas/cadastro_fornecedor.h"
#include "parties/telas/cadastro_vendedor.h"
#include "parties/telas/editor_tabela.h"
#include "parties/telas/vida_cliente.h"
#include "shell/pesquisa_combo.h"
#include "shell/pesquisa_f3.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "platform/impressora_sistema.h"
#include "shell/configuracao_global.h"
#include "shell/configuracao_mysql.h"
#include "shared/vizinhos.h"
#include <QFile>
#include <QFileInfo>
#include "stock/telas/estoque_cadastro.h"
#include "stock/telas/grade_produto.h"
#include "tabelas/telas/tabelas_admin.h"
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
#include "support/fotografia.h"
#include "support/teste.h"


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

// Tab (or Shift+Tab) until the focus reaches `alvo`, a drop-down list that
// drops on the way closed with Esc; or Enter, where the form walks by it (a
// list that drops takes its current entry).
inline void TabAte(QWidget* alvo, int tecla = Qt::Key_Tab) {
  for (int i = 0; i < 80 && !FocoEm(alvo); ++i) {
    if (TF3ComboSql::Aberta() && tecla != Qt::Key_Return) Tecla(Qt::Key_Escape);
    else Tecla(tecla, tecla == Qt::Key_Return ? QStringLiteral("\r") : QString());
  }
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

// The application's windows shown, in the order Qt lists them: class,
// name, title, modality, the active modal one marked.
inline std::string JanelasMostradas() {
  std::string texto;
  const QWidget* modal = QApplication::activeModalWidget();
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible())
      texto += std::string("\n  ") + (w == modal ? "* " : "  ") + w->metaObject()->className() + " \"" +
               w->objectName().toStdString() + "\" \"" + w->windowTitle().toStdString() + "\" modality " +
               std::to_string(int(w->windowModality()));
  return texto;
}

// A window the road did not expect, left open for a minute with no key typed
// in it, fails the test and is closed instead of the test waiting for it (a
// whole step inside one modal window, such as the NF-e screen's two notes
// sent, printed and cancelled, takes more than a minute on two busy cores).
// A dialog closed while it was still being shown (a step run from inside its
// show, before its own loop began) is the modal window with nothing on the
// screen, and neither rejecting nor hiding it ends its loop: it is shown
// again to be rejected.
class TVigiaDeJanelas {
public:
  void Iniciar(const RoteiroDeTeste& roteiro) {
    m_vigia.setInterval(1000);
    QObject::connect(&m_vigia, &QTimer::timeout, [this, &roteiro] {
      QWidget* modal = QApplication::activeModalWidget();
      const bool digitando = TeclasEnviadas() != m_teclas;
      m_teclas = TeclasEnviadas();
      m_voltas = modal && modal == m_modal && !digitando ? m_voltas + 1 : 0;
      m_modal = modal;
      if (m_voltas < 60) return;
      const bool escondida = !modal->isVisible();
      ADD_FAILURE() << "window left open: " << modal->objectName().toStdString() << " "
                    << modal->windowTitle().toStdString() << (escondida ? " (hidden, its loop still running)" : "")
                    << "\n  windows shown (the active modal one marked):" << JanelasMostradas() << "\n"
                    << roteiro.Textos().toStdString();
      if (escondida) modal->show();
      if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
      else modal->close();
      m_voltas = 0;
    });
    m_vigia.start();
  }
  void Parar() { m_vigia.stop(); }

private:
  QTimer m_vigia;
  QPointer<QWidget> m_modal;
  int m_voltas = 0;
  quint64 m_teclas = 0;
};

// From the module tree: the entry, into its panel, the button, Enter. The
// main window at the front has its keys where they were left: Esc from a
// panel's button goes back to the module list.
inline void AbrirPeloMenu(TMenuModulos* menu, const QString& entrada, const QString& botao) {
  Ativar(MenuPrincipal);
  if (Focado() != menu->MenuErp) Tecla(Qt::Key_Escape);
  ASSERT_EQ(Focado(), menu->MenuErp) << NomeFocado().toStdString();
  Tecla(Qt::Key_Home);
  DescerAte(entrada);
  Tecla(Qt::Key_Tab);
  BotaoAte(botao);
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
}

// F3 on the focused control: its search window, `valor` chosen there (below).
inline void F3NaBusca(const QString& valor);

// The watches for windows still waiting, ended with the test (below).
inline void EncerrarVigias();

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
    // Each shop's printer is its own (its serial comes from its folder): the
    // installation's serial of the shop before is not this one's.
    IdentidadeEcf().NumeroSerieEcf.clear();
  }
  void TearDown() override {
    EncerrarVigias();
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
    // functions; one the table lacks (CAIXA) is refused, the list left
    // open, and registered through the search (F3).
    TF3ComboSql* funcoes = TF3ComboSql::Aberta();
    ASSERT_NE(funcoes, nullptr);
    ASSERT_EQ(Focado(), funcoes->Busca) << NomeFocado().toStdString();
    QStringList oferecidas;
    for (int i = 0; i < funcoes->Lista->rowCount(); ++i) oferecidas << funcoes->Lista->item(i, 0)->text();
    EXPECT_TRUE(oferecidas.contains("VENDEDOR")) << oferecidas.join(',').toStdString();
    FotografarJanela(cad, "funcionario-funcao" + sufixo + ".png");
    DigitarEnter(QStringLiteral("CAIXA"));
    EXPECT_TRUE(Roteiro.Mostrou("ANA, [CAIXA] não está cadastrado, escolha um item da relação, cadastre-o pela "
                                "pesquisa (F3) ou tecle (Esc) !!!"))
        << Roteiro.Textos().toStdString();
    EXPECT_TRUE(cad->Campo("tipo")->text().isEmpty());
    ASSERT_NE(TF3ComboSql::Aberta(), nullptr);
    // The list left (Esc, the focus on the field), F3: CAIXA registered in
    // the search window and chosen; the salary, next, is on another page.
    Tecla(Qt::Key_Escape);
    ASSERT_EQ(Focado(), cad->Campo("tipo")) << NomeFocado().toStdString();
    F3NaBusca(QStringLiteral("CAIXA"));
    EXPECT_EQ(cad->Campo("tipo")->text(), "CAIXA");
    EXPECT_EQ(TF3ComboSql::Aberta(), nullptr);
    EXPECT_EQ(Focado(), cad->Campo("tipo")) << NomeFocado().toStdString();
    // The rights' tab: her password; the rights show at once, every one
    // off, before she is first saved.
    for (int i = 0; i < 20 && cad->PgVendedor->currentWidget() != cad->PgDireito; ++i)
      Tecla(Qt::Key_Tab, QString(), Qt::ControlModifier);
    ASSERT_EQ(cad->PgVendedor->currentWidget(), cad->PgDireito) << NomeFocado().toStdString();
    TeclaAte(cad->EditSenha);
    Digitar(QStringLiteral("1234"));
    ASSERT_EQ(cad->EstadoAtual(), TCadastroVendedor::Estado::Inserindo);
    ASSERT_GT(cad->TreeDir->topLevelItemCount(), 0);
    // The rights tree shows a good part of them at once.
    EXPECT_GE(cad->TreeDir->height(), 260);
    // Enter on a right grants it: the register's module, found by
    // "Direito Localizar" (the words of the right and of its branch), and
    // its window.
    TeclaAte(cad->EdBusca);
    DigitarEnter(QStringLiteral("caixa ver"));
    ASSERT_NE(cad->TreeDir->currentItem(), nullptr) << Roteiro.Textos().toStdString();
    EXPECT_EQ(cad->TreeDir->currentItem()->text(0).trimmed(), "Ver");
    QTreeWidgetItem* topo = cad->TreeDir->currentItem();
    while (topo->parent()) topo = topo->parent();
    const bool doMenu = topo->text(0).trimmed() == "Todos";
    TeclaAte(cad->TreeDir);
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
    DescerPeloCaminho(doMenu ? QStringList{"Frente de Caixa", "Geral", "Caixa", "Ver"}
                             : QStringList{"Todos", "Módulos do Menu Principal", "Caixa", "Ver"});
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
    FotografarJanela(cad, "funcionario-direitos" + sufixo + ".png");
    Tecla(Qt::Key_S, QString(), Qt::AltModifier);  // "&Salvar", her rights with her
    EXPECT_EQ(cad->EstadoAtual(), TCadastroVendedor::Estado::Navegando) << Roteiro.Textos().toStdString();
    EXPECT_FALSE(cad->DireitosAlterados) << Roteiro.Textos().toStdString();
    Tecla(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CadastroVendedor, nullptr);
    EXPECT_EQ(Valor("select (length(direitos)-length(replace(direitos,'[T]','')))/3 from vendedor where apelido='BIA'",
                    Nome()),
              "2");
  }

  // No error told on the road but a new shop's empty lists, which the road
  // fills where it meets them (its districts, its grid descriptions).
  void ConferirSemErros() {
    for (const MensagemMostrada& m : Roteiro.Mensagens())
      if (!m.Texto.contains("Não existem Itens")) {
        EXPECT_NE(m.Tipo, "ERRO") << m.Titulo.toStdString() << ": " << m.Texto.toStdString();
      }
  }

  // "Troca de Usuário" from the register tables' panel: the login again.
  void TrocarUsuario(TMenuModulos* menu, const QString& apelido, const QString& senha) {
    m_apelido = apelido;
    m_senha = senha;
    const int antes = m_logins;
    AbrirPeloMenu(menu, QStringLiteral("Tabelas"), QStringLiteral("Image76"));
    EXPECT_EQ(m_logins, antes + 1);
  }

  // Esc on the main menu's module list (Esc first from a panel's tile):
  // asked, "SIM" leaves the session; the login again, with `apelido`.
  void SairParaOutroUsuario(TMenuModulos* menu, const QString& apelido, const QString& senha) {
    m_apelido = apelido;
    m_senha = senha;
    const int antes = m_logins;
    Ativar(MenuPrincipal);
    if (Focado() != menu->MenuErp) Tecla(Qt::Key_Escape);
    ASSERT_EQ(Focado(), menu->MenuErp) << NomeFocado().toStdString();
    Roteiro.Responder("SIM");
    Tecla(Qt::Key_Escape);
    EXPECT_TRUE(Roteiro.Mostrou(", deseja sair e trocar de usuário ?")) << Roteiro.Textos().toStdString();
    EXPECT_EQ(m_logins, antes + 1);
  }

  // The program's start, alive for the whole test (it owns the hub).
  std::unique_ptr<TInicioPrograma> Inicio;
  QString m_apelido, m_senha;
  int m_logins = 0;
};

// --- The shop's registers by keys: supplier, products, customer, payment
// forms, on the shop of the first day.

// The text the focused line box holds replaced by `texto`, then Enter.
inline void TrocarTextoEnter(const QString& texto) {
  Tecla(Qt::Key_End);
  Tecla(Qt::Key_Home, QString(), Qt::ShiftModifier);
  DigitarEnter(texto);
}

// In the search window at the front: `valor` chosen; one its table lacks (a
// new shop's cities, districts, grid descriptions) is registered first
// through its table's editor ("&Editar", a new row by Insert, chosen with
// Enter), which hands it to the search.
inline void EscolherNaBusca(TF3AjudaSql& busca, const QString& valor) {
  Ativar(&busca);
  bool listado = false;
  for (int i = 0; i < busca.Grade->rowCount(); ++i)
    for (int k = 0; k < busca.Grade->columnCount(); ++k)
      listado = listado || (busca.Grade->item(i, k) && busca.Grade->item(i, k)->text().trimmed() == valor);
  if (!listado) {
    // The plain table editor hands its choice (Enter) to the search; the
    // register-table editor saves the row typed (Enter on its last column)
    // and closes on Esc.
    bool editou = false;
    TEditorTabela::RoteiroExibir = [&](TEditorTabela& editor) {
      editou = true;
      Ativar(&editor);
      Tecla(Qt::Key_Insert);
      DigitarEnter(valor);
      Tecla(Qt::Key_Return, QStringLiteral("\r"));
    };
    NoDialogoModal([&](QDialog& d) {
      auto* tabela = qobject_cast<TTabelasAdmin*>(&d);
      ASSERT_NE(tabela, nullptr) << d.objectName().toStdString();
      editou = true;
      Tecla(Qt::Key_Insert);
      DigitarEnter(valor);
      EXPECT_EQ(tabela->EstadoAtual(), TTabelasAdmin::Estado::Navegando) << valor.toStdString();
      Tecla(Qt::Key_Escape);
    });
    Tecla(Qt::Key_E, QString(), Qt::AltModifier);  // "&Editar"
    TEditorTabela::RoteiroExibir = nullptr;
    DefinirRoteiroModal(nullptr);
    EXPECT_TRUE(editou) << valor.toStdString();
  }
  if (busca.Busca[0]->text() != valor) {
    EXPECT_EQ(Focado(), busca.Busca[0]) << NomeFocado().toStdString();
    Digitar(valor);
  }
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
}

// F3 on the focused control: its search window, `valor` chosen there.
inline void F3NaBusca(const QString& valor) {
  bool buscou = false;
  TF3AjudaSql::RoteiroExibir = [&](TF3AjudaSql& busca) {
    buscou = true;
    EscolherNaBusca(busca, valor);
  };
  Tecla(Qt::Key_F3);
  TF3AjudaSql::RoteiroExibir = nullptr;
  EXPECT_TRUE(buscou) << valor.toStdString();
}

// A value the table behind the focused field's drop-down list lacks (a new
// shop's cities and districts): the list closed (Esc), the search window
// (F3), the value registered there and taken (Enter) into the field.
inline void RegistrarNaBusca(const QString& valor) {
  const QString foco = NomeFocado();  // the list drops once the focus settled
  ASSERT_NE(TF3ComboSql::Aberta(), nullptr) << foco.toStdString();
  Tecla(Qt::Key_Escape);
  F3NaBusca(valor);
}

class CadastrosDoPrimeiroDia : public LojaDoPrimeiroDia {
protected:
  // Tables, "Tabela de fornecedor": a new supplier typed field by field,
  // its city registered on the way (a new shop's city table is empty), its
  // state chosen by name, which saves it.
  void CadastrarFornecedor(TMenuModulos* menu, const QString& sufixo) {
    AbrirPeloMenu(menu, QStringLiteral("Tabelas"), QStringLiteral("BtMenuFornecedor"));
    TCadastroFornecedor* cad = CadastroFornecedor;
    ASSERT_NE(cad, nullptr) << Roteiro.Textos().toStdString();
    Ativar(cad);
    ConferirNaTela(cad);
    EXPECT_EQ(Focado(), cad->DbgFornec) << NomeFocado().toStdString();
    Tecla(Qt::Key_Insert);
    ASSERT_EQ(Focado(), cad->Campo("fantasia")) << NomeFocado().toStdString();
    DigitarEnter(QStringLiteral("Tecidos Alfa"));
    // The legal name starts as the trade name, selected: typed over, it is
    // replaced.
    ASSERT_EQ(Focado(), cad->Campo("nome")) << NomeFocado().toStdString();
    EXPECT_EQ(cad->Campo("nome")->text(), "Tecidos Alfa");
    DigitarEnter(QStringLiteral("Tecidos Alfa Ltda"));
    ASSERT_EQ(Focado(), cad->Campo("contato")) << NomeFocado().toStdString();
    DigitarEnter(QStringLiteral("Carlos"));
    // Qualification "BOM" and the company as they came; the address.
    EXPECT_EQ(Focado(), cad->Campo("tipocli")) << NomeFocado().toStdString();
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(Focado(), cad->Campo("endereco")) << NomeFocado().toStdString();
    DigitarEnter(QStringLiteral("Rua das Flores"));
    // The street type's list ("Rua", "Trav", "Av"); its choice leads to
    // the district, whose list drops in turn: a new shop's districts are
    // registered through the search.
    ASSERT_NE((Focado(), TF3ComboSql::Aberta()), nullptr) << NomeFocado().toStdString();
    DigitarEnter(QStringLiteral("Rua"));
    ASSERT_EQ(cad->Campo("logradouro")->text(), "Rua");
    RegistrarNaBusca(QStringLiteral("CENTRO"));
    ASSERT_EQ(Focado(), cad->Campo("numero")) << NomeFocado().toStdString();
    DigitarEnter(QStringLiteral("100"));
    DigitarEnter(QStringLiteral("01001-000"));
    // The country's list, then the city's.
    ASSERT_NE((Focado(), TF3ComboSql::Aberta()), nullptr) << NomeFocado().toStdString();
    DigitarEnter(QStringLiteral("BRASIL"));
    ASSERT_NE((Focado(), TF3ComboSql::Aberta()), nullptr) << NomeFocado().toStdString();
    DigitarEnter(QStringLiteral("SAO PAULO"));
    ASSERT_EQ(Focado(), cad->Campo("uf")) << NomeFocado().toStdString();
    TrocarTextoEnter(QStringLiteral("SP"));
    ASSERT_EQ(Focado(), cad->Campo("estado")) << NomeFocado().toStdString();
    EXPECT_EQ(cad->Campo("estado")->text(), "SÃO PAULO");
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
    // No activity: its empty list closes on Enter and leads to the phones.
    ASSERT_NE((Focado(), TF3ComboSql::Aberta()), nullptr) << NomeFocado().toStdString();
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(Focado(), cad->Campo("foneresidencial")) << NomeFocado().toStdString();
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
    DigitarEnter(QStringLiteral("(11) 3333-4444"));
    FotografarJanela(cad, "cadastro-fornecedor-novo" + sufixo + ".png");
    Tecla(Qt::Key_S, QString(), Qt::AltModifier);  // "&Salvar"
    EXPECT_EQ(cad->EstadoAtual(), TCadastroFornecedor::Estado::Navegando) << Roteiro.Textos().toStdString();
    Tecla(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CadastroFornecedor, nullptr);
  }

  // Tables, "Tabela de cliente": Insert, the trade name `fantasia`, Enter;
  // the legal name takes it and the walk goes on to it.
  void NovoCliente(TMenuModulos* menu, const QString& fantasia) {
    AbrirPeloMenu(menu, QStringLiteral("Tabelas"), QStringLiteral("BtMenuCliente"));
    TCadastroCliente* cad = CadastroCliente;
    ASSERT_NE(cad, nullptr) << Roteiro.Textos().toStdString();
    Ativar(cad);
    ConferirNaTela(cad);
    Tecla(Qt::Key_Insert);
    ASSERT_EQ(Focado(), cad->Campo("fantasia")) << NomeFocado().toStdString();
    DigitarEnter(fantasia);
    ASSERT_EQ(Focado(), cad->Campo("nome")) << NomeFocado().toStdString();
    EXPECT_EQ(cad->Campo("nome")->text(), fantasia.toUpper());
    // Selected, so that a legal name typed replaces it.
    EXPECT_EQ(cad->Campo("nome")->selectedText(), fantasia.toUpper());
  }

  // Tables, "Tabela de cliente": a customer (`fantasia`) with her credit
  // limit on the page "Condições Comerciais" and, when given, the fine and
  // the daily interest of a late payment after it; saved with Alt+S.
  void CadastrarCliente(TMenuModulos* menu, const QString& sufixo, const QString& limite = QStringLiteral("1500,00"),
                        const QString& fantasia = QStringLiteral("Maria Oliveira"), const QString& multa = QString(),
                        const QString& juros = QString()) {
    NovoCliente(menu, fantasia);
    ASSERT_FALSE(HasFatalFailure());
    TCadastroCliente* cad = CadastroCliente;
    // The pages by Ctrl+Tab: the credit limit is the first field of
    // "Condições Comerciais".
    for (int i = 0; i < 20 && cad->Pagina->currentWidget() != cad->PgCondicoes; ++i)
      Tecla(Qt::Key_Tab, QString(), Qt::ControlModifier);
    ASSERT_EQ(cad->Pagina->currentWidget(), cad->PgCondicoes);
    ASSERT_EQ(Focado(), cad->Campo("limitecredito")) << NomeFocado().toStdString();
    DigitarEnter(limite);
    EXPECT_EQ(Focado(), cad->Campo("multa")) << NomeFocado().toStdString();
    if (!multa.isEmpty()) {
      TrocarTextoEnter(multa);
      ASSERT_EQ(Focado(), cad->Campo("juros")) << NomeFocado().toStdString();
      TrocarTextoEnter(juros);
    }
    FotografarJanela(cad, "cadastro-cliente-limite" + sufixo + ".png");
    Tecla(Qt::Key_S, QString(), Qt::AltModifier);  // save
    EXPECT_EQ(cad->EstadoAtual(), TCadastroCliente::Estado::Navegando) << Roteiro.Textos().toStdString();
    Tecla(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CadastroCliente, nullptr);
  }

  struct TProdutoDigitado {
    QString Codigo, Descricao, Unidade, Compra, Venda, Tributaria;
    QString Fabrica = QString(), Pesavel = QString();  // the barcode; "S" weighed on the scale
    QString Ncm = QString();                             // on "Fiscal"
    QString PisCofins = QString();                       // the sale PIS and COFINS situation, on "Fiscal"
  };

  // Stock, "Cadastro de Produtos" (opened from the menu unless it is open):
  // Insert, the product's code and description typed in the list's cells
  // (and its barcode and "Pesar?" when given), Enter walking on to its kind
  // and unit, whose list drops under the field with the keys. The window,
  // with the list open; null when the register did not open.
  TEstoqueCadastro* NovoProdutoAteAUnidade(TMenuModulos* menu, const TProdutoDigitado& p) {
    if (!EstoqueCadastro) AbrirPeloMenu(menu, QStringLiteral("Estoque"), QStringLiteral("ImMenuEstoque"));
    TEstoqueCadastro* cad = EstoqueCadastro;
    EXPECT_NE(cad, nullptr) << Roteiro.Textos().toStdString();
    if (!cad) return nullptr;
    Ativar(cad);
    ConferirNaTela(cad);
    cad->DbgEstoque->setFocus();
    Tecla(Qt::Key_Insert);
    EXPECT_EQ(Focado(), cad->DbgEstoque) << NomeFocado().toStdString();
    const int linha = cad->DbgEstoque->currentRow(), codigo = cad->DbgEstoque->currentColumn();
    Digitar(p.Codigo);
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(Focado(), cad->DbgEstoque) << NomeFocado().toStdString();
    EXPECT_EQ(cad->DbgEstoque->currentColumn(), codigo + 1);
    DigitarEnter(p.Descricao);
    EXPECT_EQ(cad->DbgEstoque->item(linha, codigo)->text(), p.Codigo);
    EXPECT_EQ(cad->DbgEstoque->item(linha, codigo + 1)->text(), p.Descricao);
    // The factory code (the barcode) and "Pesar?" in the cells that follow.
    for (const auto& [coluna, texto] : {std::pair{2, p.Fabrica}, std::pair{4, p.Pesavel}}) {
      if (texto.isEmpty()) continue;
      for (int i = 0; i < 4 && cad->DbgEstoque->currentColumn() < codigo + coluna; ++i)
        Tecla(Qt::Key_Return, QStringLiteral("\r"));
      EXPECT_EQ(cad->DbgEstoque->currentColumn(), codigo + coluna);
      DigitarEnter(texto);
      EXPECT_EQ(cad->DbgEstoque->item(linha, codigo + coluna)->text(), texto);
    }
    for (int i = 0; i < 8 && Focado() == cad->DbgEstoque; ++i) Tecla(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(NomeFocado(), "DbTipoProduto");
    auto* tipo = qobject_cast<QComboBox*>(cad->Campo("tipoproduto"));
    EXPECT_EQ(tipo->currentText(), "Produto");
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
    // The unit's list drops under its field.
    EXPECT_NE((Focado(), TF3ComboSql::Aberta()), nullptr) << NomeFocado().toStdString();
    return cad;
  }

  // Stock, "Cadastro de Produtos": a new product typed in the list's cells
  // (code, description), Enter walking on to its kind and unit (the unit's
  // list drops; the unit typed is chosen), then on through the page to the
  // purchase and sale prices (the window kept as the picture `foto`); its
  // tax situation on "Fiscal" when one is given; Alt+S saves it. The window
  // stays open on the product.
  TEstoqueCadastro* CadastrarProduto(TMenuModulos* menu, const TProdutoDigitado& p, const QString& foto = QString()) {
    TEstoqueCadastro* cad = NovoProdutoAteAUnidade(menu, p);
    if (!cad) return nullptr;
    DigitarEnter(p.Unidade);
    EXPECT_EQ(qobject_cast<QLineEdit*>(cad->Campo("unidade"))->text(), p.Unidade);
    EXPECT_EQ(Focado(), cad->Campo("observacao")) << NomeFocado().toStdString();
    TeclaAte(cad->Campo("precocompra"), Qt::Key_Return);
    Digitar(p.Compra);
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(cad->Campo("precocompra"))->text(), p.Compra);
    TeclaAte(cad->Campo("precovenda"), Qt::Key_Return);
    Digitar(p.Venda);
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(cad->Campo("precovenda"))->text(), p.Venda);
    if (!foto.isEmpty()) FotografarJanela(cad, foto);
    if (!p.Tributaria.isEmpty()) {
      // "Fiscal" (Alt+2) opens on the tax situation's code; its
      // description shows in the list beside it.
      Tecla(Qt::Key_2, QString(), Qt::AltModifier);
      EXPECT_EQ(Focado(), cad->Campo("tributaria")) << NomeFocado().toStdString();
      DigitarEnter(p.Tributaria);
      EXPECT_EQ(cad->ListaDescricao("tributaria")->currentData().toString(), p.Tributaria);
    }
    // The NCM further down the same page (Enter walks to it).
    if (!p.Ncm.isEmpty()) {
      TabAte(cad->Campo("ncm"), Qt::Key_Return);
      Digitar(p.Ncm);
      Tecla(Qt::Key_Return, QStringLiteral("\r"));
    }
    // The sale PIS situation further on (Enter walks there, past the IPI
    // code's list): its list drops, the code typed is chosen and Enter goes
    // on to the COFINS situation, whose list drops in turn.
    if (!p.PisCofins.isEmpty()) {
      const auto listaPisCofins = [] {
        TF3ComboSql* l = (Focado(), TF3ComboSql::Aberta());
        return l && l->ComandoAtual().contains(QLatin1String("tribpiscofins"), Qt::CaseInsensitive);
      };
      for (int i = 0; i < 15 && !listaPisCofins(); ++i) Tecla(Qt::Key_Return, QStringLiteral("\r"));
      EXPECT_TRUE(listaPisCofins()) << NomeFocado().toStdString();
      DigitarEnter(p.PisCofins);
      EXPECT_TRUE(listaPisCofins()) << NomeFocado().toStdString();  // the COFINS one
      DigitarEnter(p.PisCofins);
      for (const char* c : {"piscst", "cofcst"})
        EXPECT_EQ(qobject_cast<QLineEdit*>(cad->Campo(c))->text(), p.PisCofins) << c;
    }
    if (TF3ComboSql::Aberta()) Tecla(Qt::Key_Escape);
    Tecla(Qt::Key_S, QString(), Qt::AltModifier);  // save
    EXPECT_FALSE(cad->Modulo->Estoque.Editando()) << Roteiro.Textos().toStdString();
    return cad;
  }

  // The size/colour grid of the product the register shows, on its "Grade"
  // tab (Alt+1 to the first field of the tabs, Ctrl+Tab from it up to the
  // tab, Tab into the cells): each cell added by Down,
  // its two descriptions chosen by F3 in the search window (registered
  // there when the shop lacks them), Enter through the columns saving it
  // after the last.
  void GradeDoProduto(TEstoqueCadastro* cad, const QList<QPair<QString, QString>>& celulas, const QString& foto) {
    Tecla(Qt::Key_1, QString(), Qt::AltModifier);
    ASSERT_EQ(Focado(), cad->Campo("tipoproduto")) << NomeFocado().toStdString();
    for (int i = 0; i < 20 && cad->Pagina->currentWidget()->objectName() != "PgGrade"; ++i)
      Tecla(Qt::Key_Tab, QString(), Qt::ControlModifier);
    ASSERT_EQ(cad->Pagina->currentWidget()->objectName(), "PgGrade");
    TeclaAte(cad->DbgGradeNovo);
    int salvas = 0;
    for (const auto& [descricao1, descricao2] : celulas) {
      Tecla(Qt::Key_Down);  // a new cell
      ASSERT_TRUE(cad->Grade->GradeNovo.Novo()) << Roteiro.Textos().toStdString();
      for (const QString& descricao : {descricao1, descricao2}) {
        F3NaBusca(descricao);
        EXPECT_EQ(Focado(), cad->DbgGradeNovo) << NomeFocado().toStdString();
        EXPECT_EQ(cad->DbgGradeNovo->item(cad->DbgGradeNovo->currentRow(), cad->DbgGradeNovo->currentColumn())->text(),
                  descricao);
        Tecla(Qt::Key_Return, QStringLiteral("\r"));
      }
      for (int i = 0; i < 8 && cad->Grade->GradeNovo.Editando(); ++i) Tecla(Qt::Key_Return, QStringLiteral("\r"));
      EXPECT_FALSE(cad->Grade->GradeNovo.Editando()) << Roteiro.Textos().toStdString();
      // The page shows the cells saved, this one with them, at once.
      ++salvas;
      ASSERT_EQ(cad->DbgGradeNovo->rowCount(), salvas) << Roteiro.Textos().toStdString();
      const int ultima = salvas - 1;
      EXPECT_EQ(cad->DbgGradeNovo->item(ultima, 0)->text(), descricao1);
      EXPECT_EQ(cad->DbgGradeNovo->item(ultima, 1)->text(), descricao2);
    }
    if (!foto.isEmpty()) FotografarJanela(cad, foto);
  }

  // Tables, "Tabela de forma de pagamento": a card the shop takes, with
  // the administration fee the card company keeps, typed in a new row of
  // the register-table editor and saved with Alt+S.
  TTabelasAdmin* CadastrarFormaPagamento(TMenuModulos* menu, const QString& sufixo, const QString& forma,
                                         const QString& taxa) {
    AbrirPeloMenu(menu, QStringLiteral("Tabelas"), QStringLiteral("BtMenuFormaPagamento"));
    auto* t = qobject_cast<TTabelasAdmin*>(Modulos().Aberta(QStringLiteral("TTabelasAdmin")));
    EXPECT_NE(t, nullptr) << Roteiro.Textos().toStdString();
    if (!t) return nullptr;
    ConferirNaTela(t);
    EXPECT_EQ(Focado(), t->Grid1) << NomeFocado().toStdString();
    Tecla(Qt::Key_Insert);
    EXPECT_EQ(t->Grid1->currentColumn(), t->ColunaDe("Descricao"));
    DigitarEnter(forma);
    EXPECT_EQ(t->Grid1->currentColumn(), t->ColunaDe("Administracao"));
    Digitar(taxa);
    FotografarJanela(t, "forma-pagamento" + sufixo + ".png");
    Tecla(Qt::Key_S, QString(), Qt::AltModifier);  // "&Salvar"
    EXPECT_EQ(t->EstadoAtual(), TTabelasAdmin::Estado::Navegando) << Roteiro.Textos().toStdString();
    return t;
  }
};

#include <QLabel>
#include <QPushButton>

#include "fiscal_printer/cupom_fiscal.h"
#include "payment/telas/caixa_geral_entrada_dinheiro.h"
#include "pos/telas/balcao.h"

// F8 at the register: the sellers' search opens and has the keys by
// itself (no window manager hands them); the seller's name typed narrows
// the list, Enter takes it into the sale (the window kept as the picture
// `foto`, when named). True when she is the seller.
inline bool EscolherVendedor(TBalcao* b, const QString& nome, const QString& foto = QString()) {
  bool escolheu = false;
  auto* vigia = new QTimer;
  vigia->setInterval(10);
  QObject::connect(vigia, &QTimer::timeout, vigia, [&, vigia] {
    auto* busca = qobject_cast<TF3AjudaSql*>(QApplication::activeModalWidget());
    if (!busca || !busca->isVisible()) return;
    vigia->stop();
    EXPECT_EQ(Focado(), busca->Busca[0]) << NomeFocado().toStdString();
    if (Focado() != busca->Busca[0]) return busca->EscClick();
    ConferirNaTela(busca);
    Digitar(nome);
    if (!foto.isEmpty()) FotografarJanela(busca, foto);
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
    escolheu = !busca->isVisible();
  });
  vigia->start();
  Tecla(Qt::Key_F8);
  delete vigia;
  EXPECT_TRUE(escolheu);
  EXPECT_EQ(Focado(), b->DEntrada) << NomeFocado().toStdString();
  return b->NomeVendedor->text().trimmed() == nome;
}

// The first day on to the register's first sale: the terminal set up in the
// configuration window, the tax code the printer knows typed in "Tabela de
// Tributos", a product that carries it, and the cashier's sale in cash.
class LojaComCaixa : public CadastrosDoPrimeiroDia {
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
      EXPECT_NE(j.TreeDirRede->currentItem(), nullptr);  // the keys work in it at once
      EXPECT_FALSE(menu->Legendas().contains("Oficina"));
      DescerAte("Exibir o módulo Oficina no menu principal");
      Tecla(Qt::Key_Return, QStringLiteral("\r"));
      // The menu shows the module at once, the window still open.
      EXPECT_TRUE(menu->Legendas().contains("Oficina")) << menu->Legendas().join(',').toStdString();
      NumeroDoCaixa(j, "07");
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
      LiberarPelaSupervisora("impressora nova", "liberacao-tecnico" + sufixo + ".png");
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

  // In the configuration window, page "Frente de Caixa" (the page list
  // back by Shift+Tab): the machine's number ("Número do Caixa") typed.
  void NumeroDoCaixa(TConfiguracaoGlobal& j, const QString& numero) {
    TeclaAte(j.tree, Qt::Key_Backtab, Qt::ShiftModifier);
    DescerAte("Frente de Caixa");
    QComboBox* maquina = nullptr;  // the page's own (other pages have theirs)
    for (QComboBox* c : j.findChildren<QComboBox*>("DbNumeroCaixa"))
      if (c->isVisible()) maquina = c;
    ASSERT_NE(maquina, nullptr);
    TeclaAte(maquina);
    Digitar(numero);
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(maquina->currentText(), numero);
  }

  // Each supervisor's password window from now on answered by ANA, the
  // supervisor: her name, Enter; her password, Enter (which releases when
  // no reason is asked); the reason, Enter (the window, its reason still
  // to type, kept as the picture `foto`, when named). Until the caller clears
  // TLiberaSenha::RoteiroExibir.
  void LiberarPelaSupervisora(const QString& motivo, const QString& foto = QString()) {
    TLiberaSenha::RoteiroExibir = [this, motivo, foto](TLiberaSenha& l) {
      Ativar(&l);
      ConferirNaTela(&l);
      TeclaAte(l.ApelidoAutorizacaoSenha);
      DescerAteTexto(l.ApelidoAutorizacaoSenha, "ANA");
      Tecla(Qt::Key_Return, "\r");
      EXPECT_EQ(Focado(), l.SenhaAutorizacaoSenha);
      DigitarEnter("SEGREDO");
      if (l.Liberado) return;
      EXPECT_EQ(Focado(), l.MemoLiberacao);
      if (!foto.isEmpty()) FotografarJanela(&l, foto);
      DigitarEnter(motivo);
      EXPECT_TRUE(l.Liberado) << Roteiro.Textos().toStdString();
    };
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

  // Caixa, the register from the menu: the day's first opening asks for
  // the drawer's opening balance (`abertura`, typed and confirmed; empty:
  // the day's register already opened, nothing asked). Returns the
  // register, its focus on the entry line.
  TBalcao* AbrirCaixa(TMenuModulos* menu, const QString& abertura) {
    EsperaItemCupomMs = EsperaDataHoraMs = 0;
    bool abriu = false;
    if (!abertura.isEmpty()) {
      Roteiro.Responder("SIM");  // she will tell the opening balance
      Roteiro.Responder("SIM");  // the amount confirmed
      NoDialogoModal([&](QDialog& janela) {
        auto* entrada = qobject_cast<TCaixaGeralEntradaDinheiro*>(&janela);
        if (!entrada) return;
        abriu = true;
        EXPECT_EQ(Focado(), entrada->ValorReceber) << NomeFocado().toStdString();
        DigitarEnter(abertura);
      });
    }
    AbrirPeloMenu(menu, QStringLiteral("Caixa"), QStringLiteral("ImMenuCaixa"));
    DefinirRoteiroModal(nullptr);
    TBalcao* b = Balcao;
    EXPECT_NE(b, nullptr) << Roteiro.Textos().toStdString();
    if (!b) return nullptr;
    Ativar(b);
    ConferirNaTela(b);
    EXPECT_EQ(abriu, !abertura.isEmpty());
    EXPECT_EQ(Focado(), b->DEntrada) << NomeFocado().toStdString();
    return b;
  }

  // Caixa, the register from the menu (`AbrirCaixa`); then the seller
  // chosen (F8) and one of the product `codigo` sold for cash: its code, F5,
  // the amount given, F2. Returns the register.
  TBalcao* VenderAVista(TMenuModulos* menu, const QString& abertura, const QString& vendedor, const QString& codigo,
                        const QString& pago, const QString& sufixo) {
    TBalcao* b = AbrirCaixa(menu, abertura);
    return b ? VenderNoCaixa(b, vendedor, codigo, pago, sufixo) : nullptr;
  }
  // At the open register: the seller chosen (F8) and one of the product
  // `codigo` sold for cash: its code, F5, the amount given, F2.
  TBalcao* VenderNoCaixa(TBalcao* b, const QString& vendedor, const QString& codigo, const QString& pago,
                         const QString& sufixo) {
    if (!EscolherVendedor(b, vendedor, "primeiro-dia-vendedor" + sufixo + ".png")) {
      ADD_FAILURE() << "no seller: " << Roteiro.Textos().toStdString();
      return nullptr;
    }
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

  // The program's first start on an empty folder: the data-location window
  // answered by keys ("Não", a single machine, is what it offers; Alt+G
  // writes it), then the main window and the login it brings.
  TMenuModulos* AbrirProgramaNovo(const QString& apelido, const QString& senha, const QString& sufixo) {
    m_configMySql = Vizinhos().ConfigMySql;
    RegistrarConfiguracaoMySql();
    bool localizou = false;
    NoDialogoModal([&](QDialog& d) {
      auto* j = qobject_cast<TConfiguracaoMySql*>(&d);
      if (!j) return;
      localizou = true;
      ConferirNaTela(j);
      TeclaAte(j->UsaRede);
      EXPECT_EQ(j->UsaRede->currentText(), "Não");
      FotografarJanela(j, "local-dos-dados" + sufixo + ".png");
      Tecla(Qt::Key_G, QString(), Qt::AltModifier);  // "&Gravar"
    });
    TMenuModulos* menu = AbrirPrograma(apelido, senha);
    DefinirRoteiroModal(nullptr);
    EXPECT_TRUE(localizou);
    EXPECT_TRUE(QFileInfo::exists(QDir(Pasta()).filePath("varnel.ini")));
    return menu;
  }
  void TearDown() override {
    if (m_configMySql) Vizinhos().ConfigMySql = m_configMySql;
    CadastrosDoPrimeiroDia::TearDown();
  }

  // Utilities, Configuration, run by `passo` with the window at the front;
  // Alt+S saves it, Esc closes it.
  void NaConfiguracao(TMenuModulos* menu, const std::function<void(TConfiguracaoGlobal&)>& passo) {
    bool abriu = false;
    TConfiguracaoGlobal::RoteiroExibir = [&](TConfiguracaoGlobal& j) {
      abriu = true;
      Ativar(&j);
      ConferirNaTela(&j);
      passo(j);
      Tecla(Qt::Key_S, QString(), Qt::AltModifier);  // "&Salvar"
      Tecla(Qt::Key_Escape);
    };
    AbrirPeloMenu(menu, "Utilitários", "BtMenuConfig");
    TConfiguracaoGlobal::RoteiroExibir = nullptr;
    EXPECT_TRUE(abriu) << Roteiro.Textos().toStdString();
  }
  // In the configuration window: the tree (Shift+Tab back to it) down to
  // `pagina`, then Tab to each field named and its text typed over it.
  void CamposDaConfiguracao(TConfiguracaoGlobal& j, const QString& pagina,
                            const QList<QPair<QString, QString>>& campos) {
    TeclaAte(j.tree, Qt::Key_Backtab, Qt::ShiftModifier);
    DescerAte(pagina);
    for (const auto& [nome, texto] : campos) {
      QWidget* campo = nullptr;
      for (QWidget* w : j.findChildren<QWidget*>("Db" + nome))
        if (w->isVisible()) campo = w;
      ASSERT_NE(campo, nullptr) << nome.toStdString();
      TeclaAte(campo);
      if (auto* lista = qobject_cast<QComboBox*>(campo); lista && !lista->isEditable()) {
        Tecla(Qt::Key_Home);
        DescerAteTexto(lista, texto);
      } else {
        Tecla(Qt::Key_End);
        Tecla(Qt::Key_Home, QString(), Qt::ShiftModifier);
        Digitar(texto);
      }
      Tecla(Qt::Key_Tab);
    }
  }

  // The company's identity on the page of the tax files; its state's code
  // there gives the state's name the movement lines read.
  void CadastrarEmpresa(TMenuModulos* menu, const QString& sufixo) {
    NaConfiguracao(menu, [&](TConfiguracaoGlobal& j) {
      CamposDaConfiguracao(j, "Sped, Sintegra e DMS",
                           {{"CNPJEmpresa", "11.222.333/0001-81"},
                            {"RazaoSocial", "ANA MODAS LTDA"},
                            {"fantasiaempresa", "LOJA DA ANA"},
                            {"cidadeempresa", "SAO PAULO"},
                            {"SiglaEstado", "SP"}});
      FotografarJanela(&j, "configuracao-empresa" + sufixo + ".png");
    });
  }

  // Stock, "Tabela de Tributos": over the row of each tax situation, the
  // printer's code of its rate and the rate, as the shop reads them on the
  // printer's X reading ("T18" and 18, "F", "I", "N"); Enter on the last
  // column saves the row.
  struct TTributoDigitado {
    QString Situacao, Codigo, Icms;
  };
  void CadastrarTributos(TMenuModulos* menu, const QList<TTributoDigitado>& tributos, const QString& sufixo) {
    AbrirPeloMenu(menu, QStringLiteral("Estoque"), QStringLiteral("ImMenuTributo"));
    auto* t = qobject_cast<TTabelasAdmin*>(Modulos().Aberta(QStringLiteral("TTabelasAdmin")));
    ASSERT_NE(t, nullptr) << Roteiro.Textos().toStdString();
    ConferirNaTela(t);
    ASSERT_EQ(Focado(), t->Grid1);
    for (const TTributoDigitado& d : tributos) {
      Tecla(Qt::Key_Home, QString(), Qt::ControlModifier);
      for (int i = 0; i < t->Linhas() && t->Celula(t->Grid1->currentRow(), "Codigo") != d.Situacao; ++i)
        Tecla(Qt::Key_Down);
      ASSERT_EQ(t->Celula(t->Grid1->currentRow(), "Codigo"), d.Situacao);
      while (t->Grid1->currentColumn() < t->ColunaDe("CodigoFiscal")) Tecla(Qt::Key_Right);
      while (t->Grid1->currentColumn() > t->ColunaDe("CodigoFiscal")) Tecla(Qt::Key_Left);
      DigitarEnter(d.Codigo);
      DigitarEnter(d.Icms);
      EXPECT_EQ(t->EstadoAtual(), TTabelasAdmin::Estado::Navegando) << Roteiro.Textos().toStdString();
    }
    FotografarJanela(t, "tabela-tributos-loja" + sufixo + ".png");
    Tecla(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Tables, "Tabela de forma de pagamento": each form's row (a new one
  // inserted when the shop lacks it, with its fee), the printer's form it
  // is paid in and its card network typed in their columns; Alt+S saves.
  // A code the printer refuses is typed over by its correction.
  struct TFormaDigitada {
    QString Descricao, CodigoImpressora, Rede, Taxa, Correcao;
  };
  void CadastrarFormasPagamento(TMenuModulos* menu, const QList<TFormaDigitada>& formas, const QString& sufixo) {
    AbrirPeloMenu(menu, QStringLiteral("Tabelas"), QStringLiteral("BtMenuFormaPagamento"));
    auto* t = qobject_cast<TTabelasAdmin*>(Modulos().Aberta(QStringLiteral("TTabelasAdmin")));
    ASSERT_NE(t, nullptr) << Roteiro.Textos().toStdString();
    ConferirNaTela(t);
    ASSERT_EQ(Focado(), t->Grid1);
    const auto coluna = [t](const char* nome) {
      const int alvo = t->ColunaDe(nome);
      for (int i = 0; i < 60 && t->Grid1->currentColumn() != alvo; ++i)
        Tecla(t->Grid1->currentColumn() < alvo ? Qt::Key_Right : Qt::Key_Left);
      EXPECT_EQ(t->Grid1->currentColumn(), alvo) << nome;
    };
    for (const TFormaDigitada& f : formas) {
      Tecla(Qt::Key_Home, QString(), Qt::ControlModifier);
      for (int i = 0; i < t->Linhas() && t->Celula(t->Grid1->currentRow(), "Descricao") != f.Descricao; ++i)
        Tecla(Qt::Key_Down);
      if (t->Celula(t->Grid1->currentRow(), "Descricao") != f.Descricao) {
        Tecla(Qt::Key_Insert);
        coluna("Descricao");
        DigitarEnter(f.Descricao);
        coluna("Administracao");
        DigitarEnter(f.Taxa);
      }
      coluna("CodigoFormaPagamento");
      DigitarEnter(f.CodigoImpressora);
      if (!f.Rede.isEmpty()) {
        coluna("TefRedeCartao");
        DigitarEnter(f.Rede);
      }
      FotografarJanela(t, "formas-pagamento-impressora" + sufixo + ".png");
      Tecla(Qt::Key_S, QString(), Qt::AltModifier);  // "&Salvar"
      if (!f.Correcao.isEmpty()) {
        // Refused: the cursor on the printer's form, typed over.
        EXPECT_NE(t->EstadoAtual(), TTabelasAdmin::Estado::Navegando);
        EXPECT_EQ(t->Grid1->currentColumn(), t->ColunaDe("CodigoFormaPagamento"));
        DigitarEnter(f.Correcao);
        Tecla(Qt::Key_S, QString(), Qt::AltModifier);
      }
      EXPECT_EQ(t->EstadoAtual(), TTabelasAdmin::Estado::Navegando) << Roteiro.Textos().toStdString();
    }
    Tecla(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  std::function<void(int, const QString&)> m_configMySql;
};

// --- The movement window and the payment dialog by keys.

// When a modal window that `classe` names (its class or its object's name)
// opens in its own event loop,
// `passo` runs with it at the front; a window still open afterwards is
// closed, so that a failed step ends the window instead of the test waiting
// for it. The watch gives up after five seconds of the event loop turning,
// or ends with the test (EncerrarVigias) when the window it waits for never
// opened; the caller that knows the window should have opened by then ends
// it at once through the pointer returned.
//
// A watch set outside a step does not act inside one: the keys of a step
// (the Esc that closes a chooser the window opened as it started) turn the
// event loop while the window under it is still opening, and a step run
// there would walk a window not yet ready and close it in its own show.
inline int& PassosEmCurso() {
  static int passos = 0;
  return passos;
}
// The watches still waiting for their window.
inline QList<QPointer<QTimer>>& VigiasEmEspera() {
  static QList<QPointer<QTimer>> vigias;
  return vigias;
}
// Ends the watch `vigia` if it still waits: a step whose window never
// opened leaves no watch behind to act on a later step's window or to
// outlive the test.
inline void EncerrarVigia(const QPointer<QTimer>& vigia) {
  if (vigia && VigiasEmEspera().removeAll(vigia) > 0) delete vigia.data();
}
inline void EncerrarVigias() {
  for (const QPointer<QTimer>& vigia : std::exchange(VigiasEmEspera(), {})) delete vigia.data();
}
inline QPointer<QTimer> QuandoAbrir(const char* classe, std::function<void(QWidget&)> passo) {
  auto* vigia = new QTimer;
  vigia->setInterval(10);
  VigiasEmEspera().removeIf([](const QPointer<QTimer>& v) { return v.isNull(); });
  VigiasEmEspera().append(vigia);
  auto voltas = std::make_shared<int>(0);
  const int nivel = PassosEmCurso();
  QObject::connect(vigia, &QTimer::timeout, [vigia, classe, passo, voltas, nivel] {
    if (++*voltas > 500) {
      VigiasEmEspera().removeAll(vigia);
      vigia->deleteLater();
      vigia->stop();
      return;
    }
    if (PassosEmCurso() > nivel) return;
    // A dialog over the window (one it opens as it starts) goes first.
    QWidget* frente = QApplication::activeModalWidget();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && (!frente || frente == w) &&
          (w->inherits(classe) || w->objectName() == QLatin1String(classe)) && !w->property("vigiada").toBool()) {
        // No longer waiting: its step runs with the watch still alive.
        VigiasEmEspera().removeAll(vigia);
        vigia->stop();
        vigia->deleteLater();
        w->setProperty("vigiada", true);
        QPointer<QWidget> janela(w);
        Ativar(w);
        {
          ++PassosEmCurso();
          const auto fim = qScopeGuard([] { --PassosEmCurso(); });
          passo(*w);
        }
        if (janela && janela->isVisible()) janela->close();
        return;
      }
  });
  vigia->start();
  return vigia;
}

// The drop-down list that dropped under the focused field: Down into its
// rows, Ctrl+Home to the first, Down until the row reads `texto`, Enter
// (which closes it; the next field's own list may drop).
inline void EscolherDaLista(const QString& texto) {
  const QPointer<TF3ComboSql> lista = (Focado(), TF3ComboSql::Aberta());
  ASSERT_NE(lista, nullptr) << "no list under " << NomeFocado().toStdString();
  ASSERT_TRUE(FocoEm(lista)) << "focus on " << NomeFocado().toStdString();
  Tecla(Qt::Key_Down);
  Tecla(Qt::Key_Home, QString(), Qt::ControlModifier);
  for (int i = 0; i < lista->Lista->rowCount() && lista->Lista->currentItem()->text() != texto; ++i)
    Tecla(Qt::Key_Down);
  ASSERT_EQ(lista->Lista->currentItem()->text(), texto);
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
  ASSERT_TRUE(!lista || !lista->isVisible());
}

// End, then Backspace in the focused field until it is empty.
inline void ApagarCampo(QLineEdit* campo) {
  ASSERT_TRUE(campo && FocoEm(campo)) << "focus on " << NomeFocado().toStdString();
  Tecla(Qt::Key_End);
  for (int i = 0; i < 60 && !campo->text().isEmpty(); ++i) Tecla(Qt::Key_Backspace);
  ASSERT_TRUE(campo->text().isEmpty());
}

// A control of a window by its name (the movement form's and the payment
// dialog's headers declare types of the same names as the register's, so
// the test reaches them as a person does: by what is on the screen).
template <class T = QWidget>
inline T* Controle(QWidget* janela, const char* nome) {
  T* c = janela ? janela->findChild<T*>(QLatin1String(nome)) : nullptr;
  EXPECT_NE(c, nullptr) << nome;
  return c;
}

// The top-level window named `nome` that is on the screen.
inline QWidget* Janela(const char* nome) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->objectName() == QLatin1String(nome)) return w;
  return nullptr;
}

// The movement window's toolbar: Alt+T, back (Shift+Tab) along it to the
// button `botao`, Space.
inline void NaBarraDoMovimento(QWidget* mov, const char* botao) {
  Ativar(mov);
  Tecla(Qt::Key_T, QString(), Qt::AltModifier);
  TeclaAte(Controle(mov, botao), Qt::Key_Backtab, Qt::ShiftModifier);
  Tecla(Qt::Key_Space, QStringLiteral(" "));
}

// The window of class `T` (named `classe`) the movement window's toolbar
// button `botao` opens, `passo` run in it. True when it opened.
template <class T>
bool PelaBarraDoMovimento(QWidget* mov, const char* classe, const char* botao, std::function<void(T&)> passo) {
  auto abriu = std::make_shared<bool>(false);
  const QPointer<QTimer> vigia = QuandoAbrir(classe, [abriu, passo = std::move(passo)](QWidget& janela) {
    auto* t = qobject_cast<T*>(&janela);
    ASSERT_NE(t, nullptr);
    *abriu = true;
    ConferirNaTela(t);
    passo(*t);
  });
  NaBarraDoMovimento(mov, botao);
  EncerrarVigia(vigia);  // the button opened no window: its watch ends here
  return *abriu;
}

// The texts of a grid, row by row, cells joined by "|".
inline QStringList TextosDaGrade(const QTableWidget* g) {
  QStringList linhas;
  for (int l = 0; l < g->rowCount(); ++l) {
    QStringList celulas;
    for (int c = 0; c < g->columnCount(); ++c) celulas << (g->item(l, c) ? g->item(l, c)->text() : QString());
    linhas << celulas.join(QLatin1Char('|'));
  }
  return linhas;
}

// Enter (with its text, as the keyboard gives it) until the focus is on `alvo`.
inline void EnterAte(QWidget* alvo) {
  for (int i = 0; i < 12 && !FocoEm(alvo); ++i) Tecla(Qt::Key_Return, QStringLiteral("\r"));
  ASSERT_TRUE(FocoEm(alvo)) << "focus on " << NomeFocado().toStdString() << " instead of "
                            << alvo->objectName().toStdString();
}

// Down in the focused list until its current text is `texto`.
inline void EscolherNaLista(QComboBox* lista, const QString& texto) {
  ASSERT_TRUE(FocoEm(lista)) << "focus on " << NomeFocado().toStdString();
  Tecla(Qt::Key_Home);
  for (int i = 0; i < 60 && lista->currentText() != texto; ++i) Tecla(Qt::Key_Down);
  ASSERT_EQ(lista->currentText(), texto);
}

// One line of the document typed in the entry line: "Novo Ítem" (Alt+I), the code,
// Enter down to the quantity, the quantity, Enter down to the price, the
// price, Enter (the line saved).
inline void LinhaDoDocumento(QWidget* mov, const QString& codigo, const QString& qtde, const QString& preco) {
  // Insert on the lines, or "Novo Ítem" by its key (Alt+I) from the header.
  if (NomeFocado() == QLatin1String("DbgVendaDetalhe"))
    Tecla(Qt::Key_Insert);
  else
    Tecla(Qt::Key_I, QString(), Qt::AltModifier);
  ASSERT_EQ(NomeFocado(), "EdCodigo");
  DigitarEnter(codigo);
  EnterAte(Controle(mov, "EdQtde"));
  Digitar(qtde);
  EnterAte(Controle(mov, "EdPreco"));
  if (!preco.isEmpty()) Digitar(preco);
  Tecla(Qt::Key_Return, QStringLiteral("\r"));
}

// Stock, "Movimentação" from the menu: a new purchase (Alt+T, its kind
// from the list, Insert) from `fornecedor`. The window, or null.
inline QWidget* NovaCompra(TMenuModulos* menu, const QString& fornecedor) {
  AbrirPeloMenu(menu, QStringLiteral("Estoque"), QStringLiteral("ImMenuMovimento"));
  QWidget* mov = Janela("TEstoqueSaida");
  EXPECT_NE(mov, nullptr);
  if (!mov) return nullptr;
  Ativar(mov);
  ConferirNaTela(mov);
  Tecla(Qt::Key_T, QString(), Qt::AltModifier);
  EscolherNaLista(Controle<QComboBox>(mov, "CbTipo"), QStringLiteral("Compra"));
  Tecla(Qt::Key_Insert);
  EXPECT_EQ(NomeFocado(), "EdCliente");
  DigitarEnter(fornecedor);
  return mov;
}

// Tab until a drop-down list drops: the list of `campo`, the field of
// `janela` the focus came to.
inline void TabAteLista(QWidget* janela, QWidget* campo) {
  for (int i = 0; i < 20 && !(Focado(), TF3ComboSql::Aberta()); ++i) Tecla(Qt::Key_Tab);
  ASSERT_NE(TF3ComboSql::Aberta(), nullptr) << NomeFocado().toStdString();
  EXPECT_EQ(janela->focusWidget(), campo) << janela->focusWidget()->objectName().toStdString();
}

// In the payment dialog, instalments 30 days apart: F3 their page; Tab
// through the entry (its form's list left with Esc, which moves on to the
// counting date); the frequency, the number of instalments, their form
// chosen from its list; Enter on to the account, taking the value of each
// list that drops (a field that holds its value is passed with no list);
// F7 lays the instalments out.
// `centros` names the result centre, the chart account and the bank account
// chosen from their lists (Down drops the list of a field that holds a
// value; an empty name keeps the field's value).
inline void Prazo(QWidget* pag, const QString& forma, const QString& parcelas, const QStringList& centros = {}) {
  Tecla(Qt::Key_F3);
  TabAteLista(pag, Controle(pag, "CbFormaEntrada"));
  Tecla(Qt::Key_Escape);
  ASSERT_EQ(TF3ComboSql::Aberta(), nullptr);
  ASSERT_EQ(NomeFocado(), "DataContagem");
  TeclaAte(Controle(pag, "Frequencia"));
  Digitar(QStringLiteral("30"));
  TeclaAte(Controle(pag, "QtdeParcelas"));
  Digitar(parcelas);
  TabAteLista(pag, Controle(pag, "CbFormaParcela"));
  EscolherDaLista(forma);
  EXPECT_EQ(Controle<QLineEdit>(pag, "CbFormaParcela")->text(), forma);
  const char* const campos[] = {"CbPrincipal", "CbSecundario", "CbConta"};
  for (int k = 0; k < 3; ++k) {
    QWidget* campo = Controle(pag, campos[k]);
    for (int i = 0; i < 20 && pag->focusWidget() != campo; ++i) Tecla(Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(pag->focusWidget(), campo) << campos[k];
    const QString nome = k < centros.size() ? centros[k] : QString();
    if (nome.isEmpty()) continue;
    if (!TF3ComboSql::Aberta()) Tecla(Qt::Key_Down);
    ASSERT_NE(TF3ComboSql::Aberta(), nullptr) << campos[k];
    EscolherDaLista(nome);
    EXPECT_EQ(qobject_cast<QLineEdit*>(campo)->text(), nome) << campos[k];
  }
  // The account's list, if it dropped, takes its value.
  if (TF3ComboSql::Aberta()) Tecla(Qt::Key_Return, QStringLiteral("\r"));
  Tecla(Qt::Key_F7);
}

#include "payment/telas/tef_teste.h"
#include "support/impressora_arquivo.h"
#include "platform/tef_cliente_emulado.h"
#include "shared/dados/relogio_data_hora.h"

// A shop set up through its windows by keys for a day at the register and in
// the back office: the program started on an empty folder, the owner ANA
// logged in, the emulated printer fresh from the factory (its waits at 0),
// the TEF client installed and answering from its folders.
class LojaDoDia : public LojaComCaixa {
protected:
  void SetUp() override {
    LojaComCaixa::SetUp();
    EsperaItemCupomMs = EsperaDataHoraMs = 0;
    AjustarTefDeTeste(QDir(Pasta()).filePath("troca"));
    cliente = std::make_unique<TClienteTefEmulado>(AjustesTef().Raiz);
    cliente->Iniciar(2);
  }
  void TearDown() override {
    RelogioServidor() = nullptr;
    cliente.reset();
    delete Balcao;
    LojaComCaixa::TearDown();
    TipoTef.clear();
    ViaTef = 0;
    CodigoFilizola.clear();
    AjustesTef() = TAjustesTef{};
    RestaurarImpressoras();
  }
  // A number of the shop's database (shown with a decimal comma).
  double N(const QString& sql) { return V(sql).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); }

  // The register's shop: the terminal (machine 07, the printer's model, the
  // TEF client dialled with one copy, the Filizola scale's labels under the
  // code 2), the tax situation "000" printed as "T18", cash and VISA (on the
  // card network REDECARD) paid in the printer's "Dinheiro" and "Cartao",
  // and three products: a chocolate drink sold by its barcode, rice, and
  // cheese weighed on the scale.
  void MontarCaixa(TMenuModulos* menu, const QString& sufixo) {
    ConfigurarTerminal(menu, sufixo);
    NaConfiguracao(menu, [&](TConfiguracaoGlobal& j) {
      CamposDaConfiguracao(j, "Balança", {{"codigofilizola", "2"}});
      CamposDaConfiguracao(j, "TEF", {{"tipotef", "Discado"}, {"viatef", "1"}});
    });
    CadastrarTributos(menu, {{"000", "T18", "18"}}, sufixo);
    CadastrarFormasPagamento(menu, {{"DINHEIRO", "Dinheiro", "", "", ""}, {"VISA", "Cartao", "REDECARD", "", ""}},
                             sufixo);
    const TProdutoDigitado produtos[] = {{"00100", "ACHOCOLATADO", "UND", "4,00", "10,00", "000", "7891000315507"},
                                         {"00123", "ARROZ", "UND", "5,00", "10,00", "000"},
                                         {"20012", "QUEIJO KG", "KG", "2,50", "4,99", "000", QString(), "S"}};
    for (const TProdutoDigitado& p : produtos) ASSERT_NE(CadastrarProduto(menu, p), nullptr);
    Tecla(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(V("select group_concat(concat_ws('|',codigo,codigofornecedor,pesavel,unidade,codigoimpfiscal,"
                "format(precovenda,2)) order by codigo) from estoque where codigo in ('00100','00123','20012')"),
              "00100|7891000315507|N|UND|T18|10.00,00123|N|UND|T18|10.00,20012|S|KG|T18|4.99");
  }

  // Utilities, Configuration, page "Pagamento": the result centres, the
  // account and the form sales and purchases are paid with (the account
  // "CAIXA" also receives the customers' settlements); page "Vendas": 30
  // days of tolerated delay.
  void ConfigurarContas(TMenuModulos* menu) {
    NaConfiguracao(menu, [&](TConfiguracaoGlobal& j) {
      CamposDaConfiguracao(j, "Pagamento",
                           {{"VendaCustoPrincipal", "VENDAS"},
                            {"VendaCustoSecundario", "VENDA DE PRODUTOS"},
                            {"VendaFormaPagamento", "CREDIARIO"},
                            {"VendaContaCliente", "CAIXA"},
                            {"CompraCustoPrincipal", "COMPRAS"},
                            {"CompraCustoSecundario", "COMPRA"},
                            {"CompraContaCliente", "CAIXA"},
                            {"CompraFormaPagamento", "BOLETO"}});
      CamposDaConfiguracao(j, "Vendas", {{"diasatrasobloqueio", "30"}});
    });
    EXPECT_EQ(V("select concat_ws('|',vendacustoprincipal,vendacustosecundario,vendaformapagamento,vendacontacliente,"
                "compracustoprincipal,compracustosecundario,compracontacliente,compraformapagamento,"
                "diasatrasobloqueio) from configintegrax"),
              "VENDAS|VENDA DE PRODUTOS|CREDIARIO|CAIXA|COMPRAS|COMPRA|CAIXA|BOLETO|30");
  }

  // The back office's shop on top of the register's: the supplier "Tecidos
  // Alfa", the customer MARIA who buys on credit (a limit of 500,00, 2 % of
  // fine and 0,1 % a day of interest), the shop's own credit form
  // "CREDIARIO", the result centres, accounts and forms the sales and
  // purchases are paid with (page "Pagamento" of the configuration) and 30
  // days of tolerated delay (page "Vendas"); then, 70 days ago by the
  // program's clock, the stock bought (100 rice at 5,00, 100 chocolate drinks
  // at 4,00) and ten rice sold to MARIA on credit, one instalment of 100,00
  // due 30 days later: still open, 40 days overdue. Returns its title's
  // document.
  QString MontarEscritorio(TMenuModulos* menu, const QString& sufixo) {
    MontarCaixa(menu, sufixo);
    CadastrarEmpresa(menu, sufixo);
    CadastrarFornecedor(menu, sufixo);
    CadastrarCliente(menu, sufixo, "500,00", "MARIA", "2,00", "0,10");
    CadastrarFormasPagamento(menu, {{"CREDIARIO", "", "", "0,00", ""}}, sufixo);
    ConfigurarContas(menu);
    EXPECT_EQ(V("select concat_ws('|',fantasia,format(limitecredito,2),format(multa,2),format(juros,2)) from cliente "
                "where fantasia='MARIA'"),
              "MARIA|500.00|2.00|0.10");

    // The earlier day. In the first days of a year it lies in the year
    // before: each of its documents, dated in a year that is not this
    // machine's, asks once whether that year is meant, and the owner answers
    // "SIM"; on a day of the same year nothing is asked.
    const QDate hoje = QDate::currentDate();
    const QDate antes = hoje.addDays(-70);
    const bool outroAno = antes.year() != hoje.year();
    const QString doAno = QStringLiteral("O Ano da data está diferente do ano atual. Confirma ?");
    const auto perguntasDoAno = [&] {
      return std::count_if(Roteiro.Mensagens().begin(), Roteiro.Mensagens().end(),
                           [&](const MensagemMostrada& m) { return m.Texto.contains(doAno); });
    };
    RelogioServidor() = [antes] { return QDateTime(antes, QTime(10, 0)); };
    FormProceda->AcertarDataHora();
    if (outroAno) Roteiro.ResponderA(doAno, QStringLiteral("SIM"));
    QWidget* mov = NovaCompra(menu, QStringLiteral("Tecidos Alfa"));
    if (!mov) return QString();
    LinhaDoDocumento(mov, QStringLiteral("00123"), QStringLiteral("100"), QStringLiteral("5,00"));
    LinhaDoDocumento(mov, QStringLiteral("00100"), QStringLiteral("100"), QStringLiteral("4,00"));
    Tecla(Qt::Key_S, QString(), Qt::AltModifier);
    EXPECT_EQ(perguntasDoAno(), outroAno ? 1 : 0) << Roteiro.Textos().toStdString();
    if (outroAno) Roteiro.ResponderA(doAno, QStringLiteral("SIM"));
    NovaVenda(mov, QStringLiteral("MARIA"));
    LinhaDoDocumento(mov, QStringLiteral("00123"), QStringLiteral("10"), QString());
    Tecla(Qt::Key_S, QString(), Qt::AltModifier);
    PagarAPrazo(QStringLiteral("CREDIARIO"), QStringLiteral("1"));
    EXPECT_EQ(perguntasDoAno(), outroAno ? 2 : 0) << Roteiro.Textos().toStdString();
    mov->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RelogioServidor() = nullptr;
    FormProceda->AcertarDataHora();
    EXPECT_EQ(V("select group_concat(concat_ws('|',tipo,cliente,data,format(total,2)) order by recno) from venda"),
              "2|Tecidos Alfa|" + antes.toString(Qt::ISODate) + "|900.00,1|MARIA|" + antes.toString(Qt::ISODate) +
                  "|100.00")
        << Roteiro.Textos().toStdString();
    EXPECT_EQ(V("select group_concat(concat_ws('|',tipo,datadocumento,datavencimento,format(valorprevisto,2),"
                "formapagamento) order by recno) from recpag"),
              "2|" + antes.toString(Qt::ISODate) + "|" + antes.addDays(30).toString(Qt::ISODate) + "|100.00|CREDIARIO")
        << Roteiro.Textos().toStdString();
    return V("select documento from recpag where cliente='MARIA' and tipo='2'");
  }

  // Alt+P on the document of the movement window: the payment dialog, its
  // instalments 30 days apart (`Prazo`, with `centros` as there), one row
  // each, F8 records them (the dialog kept as the picture `foto`, if named).
  void PagarAPrazo(const QString& forma, const QString& parcelas, const QStringList& centros = {},
                          const QString& foto = QString()) {
    auto abriu = std::make_shared<bool>(false);
    const QPointer<QTimer> vigia = QuandoAbrir("TPagamentoVenda", [=, this](QWidget& pag) {
      *abriu = true;
      Prazo(&pag, forma, parcelas, centros);
      EXPECT_EQ(Controle<QTableWidget>(&pag, "DbgPagar")->rowCount(), parcelas.toInt()) << Roteiro.Textos().toStdString();
      if (!foto.isEmpty()) FotografarJanela(&pag, foto);
      Tecla(Qt::Key_F8);
    });
    Tecla(Qt::Key_P, QString(), Qt::AltModifier);
    EncerrarVigia(vigia);  // Alt+P opened no payment dialog: its watch ends here
    EXPECT_TRUE(*abriu) << Roteiro.Textos().toStdString();
  }

  // In the movement window: Alt+T, the kind "Venda" from its list, Tab down
  // to the list of documents, Insert (a new document), the customer, Enter.
  void NovaVenda(QWidget* mov, const QString& cliente) {
    Ativar(mov);
    Tecla(Qt::Key_T, QString(), Qt::AltModifier);
    EscolherNaLista(Controle<QComboBox>(mov, "CbTipo"), QStringLiteral("Venda"));
    TeclaAte(Controle(mov, "DbgVenda"));
    Tecla(Qt::Key_Insert);
    ASSERT_EQ(NomeFocado(), "EdCliente") << Roteiro.Textos().toStdString();
    DigitarEnter(cliente);
  }

  // A line of a credit sale its customer's limit does not cover: typed as
  // any line, refused on Enter with the reason told (to ANA).
  void LinhaAlemDoLimite(QWidget* mov, const QString& codigo, const QString& qtde) {
    LinhaDoDocumento(mov, codigo, qtde, QString());
    EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, este cliente está com Limite de Crédito Estourado Será necessário "
                                               "quitar os débitos ou aumentar o Limite !!!")))
        << Roteiro.Textos().toStdString();
  }

  // The settlement's receipt on the file printer (PrepararImpressoraArquivo):
  // two copies, with the customer, the amount paid and her limit of 500,00.
  // Its text.
  QString ReciboImpresso(const QString& cliente, const QString& pago) {
    QFile recibo(QDir(Pasta()).filePath("laser.prn"));
    EXPECT_TRUE(recibo.open(QIODevice::ReadOnly));
    const QString impresso = QString::fromLatin1(recibo.readAll());
    EXPECT_EQ(impresso.count("Recibo de Pagamento de Faturas"), 2) << impresso.toStdString();
    EXPECT_EQ(impresso.count("  Cliente : " + cliente), 2);
    EXPECT_EQ(impresso.count("  Valor Pago : " + pago), 2);
    EXPECT_EQ(impresso.count("  Limite de Credito...........: 500,00"), 2);
    return impresso;
  }

  // The customer's account from the movement window's toolbar ("Cliente");
  // `passo` runs in it. True when it opened.
  bool ContaDoCliente(QWidget* mov, std::function<void(TVidaCliente&)> passo) {
    return PelaBarraDoMovimento<TVidaCliente>(mov, "TVidaCliente", "BtMenuCliente", std::move(passo));
  }

  // In the customer's account: Enter on the name searched (`nome` typed
  // over another one), Enter on her row of the list (the focus goes back to
  // it when elsewhere) shows her titles, Tab goes down to them.
  void TitulosDoCliente(TVidaCliente* vida, const QString& nome = QString()) {
    if (Focado() == vida->NomePesquisaCliente) {
      if (!nome.isEmpty() && vida->NomePesquisaCliente->text() != nome) {
        ApagarCampo(vida->NomePesquisaCliente);
        Digitar(nome);
      }
      Tecla(Qt::Key_Return, QStringLiteral("\r"));
    }
    TeclaAte(vida->DbgCliente);
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_TRUE(vida->ContaVisivel()) << Roteiro.Textos().toStdString();
    Tecla(Qt::Key_Tab);
    ASSERT_EQ(Focado(), vida->DbgDebitos) << NomeFocado().toStdString();
  }

  // Alt+X ("Bai&xa") on the title the list is on: the panel offers `devido`
  // (the title with its charges) on today's date; Enter to the document,
  // Enter to the form, `forma` from its list; the focus on the amount paid.
  void AbrirBaixa(TVidaCliente* vida, const QString& devido, const QString& forma) {
    Tecla(Qt::Key_X, QString(), Qt::AltModifier);
    ASSERT_TRUE(vida->PnBaixa->isVisible()) << Roteiro.Textos().toStdString();
    EXPECT_EQ(vida->DbValorReal->text(), devido);
    ASSERT_EQ(Focado(), vida->DbDataPagamento) << NomeFocado().toStdString();
    EXPECT_EQ(vida->DbDataPagamento->text(), FormProceda->DataDisplay.Text);
    Tecla(Qt::Key_Return, QStringLiteral("\r"));  // to the document
    Tecla(Qt::Key_Return, QStringLiteral("\r"));  // to the form
    EscolherDaLista(forma);
    EXPECT_EQ(vida->EdForma->text(), forma);
    ASSERT_EQ(Focado(), vida->DbValorReal) << NomeFocado().toStdString();
  }

  // In the open settlement panel, part of the title paid: `pago` typed over
  // the amount, Enter; the difference (`diferenca`) a new title in the form
  // `forma` (offered: the title's), Enter, due on `vencimento`, Enter saves
  // (no receipt asked for).
  void PagarEmParte(TVidaCliente* vida, const QString& pago, const QString& diferenca, const QString& forma,
                           const QDate& vencimento, const QString& foto = QString()) {
    ApagarCampo(vida->DbValorReal);
    DigitarEnter(pago);
    EXPECT_EQ(vida->GrDiferenca->title(), " Pagamento da Diferença = " + diferenca + " ");
    // The panel grows to hold the difference's fields.
    EXPECT_TRUE(vida->PnBaixa->rect().contains(vida->GrDiferenca->geometry()));
    EXPECT_GE(vida->GrDiferenca->height(), vida->GrDiferenca->sizeHint().height());
    ASSERT_EQ(Focado(), vida->DbFormaPagamentoDiferenca) << NomeFocado().toStdString();
    EXPECT_EQ(vida->DbFormaPagamentoDiferenca->currentText(), forma);
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(Focado(), vida->DbDataPagamentoDiferenca) << NomeFocado().toStdString();
    Digitar(vencimento.toString("dd/MM/yyyy"));
    if (!foto.isEmpty()) FotografarJanela(vida, foto);
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_FALSE(vida->PnBaixa->isVisible()) << Roteiro.Textos().toStdString();
  }

  // F11 at the register, its utilities: `naUtilidade` runs there first (the
  // drawer's movements; `outra` answers the windows it opens), then F12 the
  // fiscal functions' panel (kept as the picture `foto`): `noPainel` first
  // (another of its keys), F5 the X reading, F6 the Z reduction, which
  // closes it. Returns the windows met, by name.
  QStringList LeiturasXeZ(TBalcao* b, const QString& foto,
                                 const std::function<void(QDialog&)>& naUtilidade = {},
                                 const std::function<void(QDialog&)>& outra = {},
                                 const std::function<void()>& noPainel = {}) {
    QStringList janelas;
    GrImpFiscal->MostrarModal = [&] {
      QDialog* painel = GrImpFiscal->Formulario();
      painel->show();
      Ativar(painel);
      janelas << QStringLiteral("painel");
      FotografarJanela(painel, foto);
      if (noPainel) noPainel();
      Roteiro.Responder("SIM");  // the X printed
      Tecla(Qt::Key_F5);
      Roteiro.Responder("SIM");  // the Z, knowing the day ends
      Tecla(Qt::Key_F6);
      if (painel->isVisible()) Tecla(Qt::Key_Escape);
      return painel->result();
    };
    NoDialogoModal([&](QDialog& janela) {
      janelas << janela.objectName();
      if (janela.objectName() != QLatin1String("CaixaGeralUtilitario")) {
        if (outra) outra(janela);
        return;
      }
      if (naUtilidade) naUtilidade(janela);
      Tecla(Qt::Key_F12);
      // The window system gives the keys back to the utilities.
      Ativar(&janela);
      Tecla(Qt::Key_Escape);
    });
    Ativar(b);
    Tecla(Qt::Key_F11);
    DefinirRoteiroModal(nullptr);
    GrImpFiscal->MostrarModal = nullptr;
    return janelas;
  }

  std::unique_ptr<TClienteTefEmulado> cliente;
};

// A whole road of the shop by keys on a screen the windows must fit
// (1024x768 or 1366x768), with a watch over windows left open.
class RoteiroDaLoja : public LojaDoDia {
protected:
  void SetUp() override {
    LojaDoDia::SetUp();
    const QSize tela = QGuiApplication::primaryScreen()->availableGeometry().size();
    if (tela.width() < 1024 || tela.height() < 768) GTEST_SKIP() << "run on screens of 1024x768 and 1366x768";
    m_vigia.Iniciar(Roteiro);
  }
  void TearDown() override {
    m_vigia.Parar();
    LojaDoDia::TearDown();
  }
  TVigiaDeJanelas m_vigia;
};
