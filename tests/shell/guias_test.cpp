// The shop's guides (docs/guia) read against the program: every window a
// guide names, «Módulo › Botão», is a button of that module's panel (or of
// the icon strip, «Ícones › ...»); every setting, «Configuração › Página ›
// ... › Campo», is a text of that page of the configuration window, inside
// the tabs, groups or option branches named between; every key written
// [Alt+S] is a key; every picture and guide linked is there. A guide that
// falls behind the windows fails here.
#include <QAbstractButton>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QTreeWidget>
#include <algorithm>
#include <map>
#include <set>

#include "configuracao_teste.h"
#include "shell/configuracao_global_regras.h"
#include "shell/despacho_modulos.h"
#include "shell/menu_modulos.h"

namespace {

// What the guides mark, with where it stands ("dia-no-caixa.md:12").
struct Marca {
  QString Onde;
  // Key and link marks hold a single part: the text between the brackets, or the linked path
  // joined to the guides' folder.
  QStringList Partes;  // «A › B › C» split at " › "
};
// The marks sorted by the check they need. A «» mark goes to Configuracoes when its first part is
// "Configuração", otherwise to Janelas.
struct MarcasDosGuias {
  std::vector<Marca> Janelas, Configuracoes, Teclas, Arquivos;
};

// Brings guide text and window text to one form before they are compared: the "&" of a shortcut
// goes, and runs of blanks and line breaks become one space. Without it a mark wrapped over two
// lines would never equal a caption.
QString Simples(QString t) {
  t.remove(QLatin1Char('&'));
  return t.simplified();
}

// A guide's text with its code left out: inline `code` and the lines
// indented four blanks or more (the blocks of commands and files). The
// lines keep their places, so that a mark is told by its line.
QString SemCodigo(const QString& texto) {
  QStringList linhas = texto.split(QLatin1Char('\n'));
  static const QRegularExpression crase(QStringLiteral("`[^`]*`"));
  for (QString& l : linhas) {
    // The line is emptied, not removed, so the newline count that LerGuias turns into a line
    // number stays right.
    if (l.startsWith(QLatin1String("    "))) l.clear();
    // Matched line by line, so a code span has to open and close on one line. The space put in its
    // place keeps the words on either side apart.
    l.replace(crase, QStringLiteral(" "));
  }
  return linhas.join(QLatin1Char('\n'));
}

MarcasDosGuias LerGuias(const QString& pasta) {
  MarcasDosGuias g;
  // The class also takes line breaks, so a mark may run over into the next line.
  static const QRegularExpression marca(QStringLiteral("«([^»]*)»"));
  // The look-behind turns away a picture's ![foto], a bracket right after another one, and
  // host[:porta]; the look-ahead turns away the text of a link, [outro](b.md). What is left is
  // taken as a key.
  static const QRegularExpression tecla(QStringLiteral("(?<![!\\]\\w])\\[([^\\]\\[]+)\\](?!\\()"));
  // Serves pictures and links alike, since both end in "](target)". A target with a "#" does not
  // match, so links to a heading are not collected.
  static const QRegularExpression ligacao(QStringLiteral("\\]\\(([^)#]+)\\)"));
  const QStringList arquivos = QDir(pasta).entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name);
  for (const QString& nome : arquivos) {
    QFile f(QDir(pasta).filePath(nome));
    if (!f.open(QIODevice::ReadOnly)) continue;
    const QString texto = SemCodigo(QString::fromUtf8(f.readAll()));
    const auto onde = [&](qsizetype posicao) {
      // The line is the number of newlines before the mark plus one, so a wrapped mark is told by
      // the line where it opens.
      return nome + QLatin1Char(':') + QString::number(texto.left(posicao).count(QLatin1Char('\n')) + 1);
    };
    for (auto it = marca.globalMatch(texto); it.hasNext();) {
      const auto m = it.next();
      Marca x{onde(m.capturedStart()), {}};
      // Split at the bare "›" and not at " › ", because a line break may stand beside it; Simples
      // then trims each part. "Estoque ›\n  Tabela de Tributos" gives "Estoque" and "Tabela de
      // Tributos".
      for (const QString& p : m.captured(1).split(QStringLiteral("›"))) x.Partes << Simples(p);
      (x.Partes.value(0) == QStringLiteral("Configuração") ? g.Configuracoes : g.Janelas).push_back(x);
    }
    for (auto it = tecla.globalMatch(texto); it.hasNext();) {
      const auto m = it.next();
      g.Teclas.push_back({onde(m.capturedStart()), {m.captured(1)}});
    }
    for (auto it = ligacao.globalMatch(texto); it.hasNext();) {
      const auto m = it.next();
      // Web addresses are left out. Other targets are taken as relative to the guides' folder,
      // which is where each guide read here stands, as the listing does not go into subfolders.
      if (!m.captured(1).contains(QLatin1String("://")))
        g.Arquivos.push_back({onde(m.capturedStart()), {QDir(pasta).filePath(m.captured(1))}});
    }
  }
  return g;
}

// Read at the first call and kept for the whole run, so the tests share one reading. The test of
// the reader itself calls LerGuias on its own folder instead.
MarcasDosGuias& GuiasDoProjeto() {
  static MarcasDosGuias g = LerGuias(QStringLiteral(VARNEL_PASTA_GUIAS));
  return g;
}

// A key or a chord as the guides write it: Ctrl, Alt and Shift joined by
// "+" to one key.
bool EhTecla(const QString& texto) {
  static const std::set<QString> nomes = {"Enter", "Esc",  "Tab",  "Insert", "Delete", "Home",  "End",
                                          "Up",    "Down", "Left", "Right",  "Space",  "Backspace",
                                          "PgUp",  "PgDn"};
  static const std::set<QString> modificadores = {"Ctrl", "Alt", "Shift"};
  const QStringList partes = texto.split(QLatin1Char('+'));
  // Stops before the last part, which is the key itself; a plain "F3" has no modifier to check.
  // The split gives at least one part even for an empty text, so last() below is valid.
  for (qsizetype i = 0; i + 1 < partes.size(); ++i)
    if (!modificadores.count(partes[i])) return false;
  const QString k = partes.last();
  static const QRegularExpression funcao(QStringLiteral("^F([1-9]|1[0-2])$"));
  // A single character must be an upper-case letter or a digit, so "Alt+s" fails. "Alt+" leaves an
  // empty last part, which none of the three tests accepts.
  return nomes.count(k) || funcao.match(k).hasMatch() ||
         (k.size() == 1 && (k[0].isUpper() || k[0].isDigit()));
}

TEST(Guias, JanelasNomeadasEstaoNoMenu) {
  const MarcasDosGuias& g = GuiasDoProjeto();
  ASSERT_FALSE(g.Janelas.empty()) << VARNEL_PASTA_GUIAS;
  std::map<QString, std::set<QString>> botoes;  // panel -> hints
  for (const ControleMenu& c : ControlesMenu()) botoes[c.Painel].insert(Simples(c.Dica));
  // The entries of the module tree with every right and option on.
  std::set<QString> entradas;
  for (const EntradaArvore& e : EntradasMenu([](const QString&) { return true; }, [](const QString&) { return true; }))
    entradas.insert(e.Legenda);
  for (const Marca& m : g.Janelas) {
    SCOPED_TRACE(m.Onde.toStdString() + ": " + m.Partes.join(" › ").toStdString());
    // Fatal, because the lines below read both parts; a mark with one or three parts ends the test
    // here.
    ASSERT_EQ(m.Partes.size(), 2);
    // "Ícones" is no entry of the module tree, so it skips that check and goes straight to the
    // strip's panel, PnTelefone.
    const bool icones = m.Partes[0] == QStringLiteral("Ícones");
    EXPECT_TRUE(icones || entradas.count(m.Partes[0]));
    const QString painel = icones ? QStringLiteral("PnTelefone") : PainelDaEntrada(m.Partes[0]);
    // Indexing an unknown panel adds an empty set, so the mark fails with an empty list of hints.
    EXPECT_TRUE(botoes[painel].count(m.Partes[1]))
        << "the panel has: " << QStringList(botoes[painel].begin(), botoes[painel].end()).join(" | ").toStdString();
  }
}

TEST(Guias, TeclasFigurasELigacoesExistem) {
  const MarcasDosGuias& g = GuiasDoProjeto();
  for (const Marca& m : g.Teclas) EXPECT_TRUE(EhTecla(m.Partes[0])) << m.Onde.toStdString() << ": [" << m.Partes[0].toStdString() << "]";
  for (const Marca& m : g.Arquivos)
    EXPECT_TRUE(QFileInfo::exists(m.Partes[0])) << m.Onde.toStdString() << ": " << m.Partes[0].toStdString();
}

// The guides' whole texts, code included (where they name the roads and
// the environment), with their file names.
std::vector<std::pair<QString, QString>> TextosDosGuias() {
  std::vector<std::pair<QString, QString>> r;
  const QDir pasta(QStringLiteral(VARNEL_PASTA_GUIAS));
  for (const QString& nome : pasta.entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name)) {
    QFile f(pasta.filePath(nome));
    if (f.open(QIODevice::ReadOnly)) r.emplace_back(nome, QString::fromUtf8(f.readAll()));
  }
  return r;
}

// Every road a guide says walks it is a real-display road with its CTest
// entries, and every environment variable a guide names is one the
// program, its tests or its scripts read.
TEST(Guias, CaminhosEVariaveisNomeadosExistem) {
  // The sources are searched from two levels above the guides' folder.
  const QDir raiz(QStringLiteral(VARNEL_PASTA_GUIAS "/../.."));
  std::set<QString> roteiros, entradas, variaveis;
  static const QRegularExpression teste(QStringLiteral("TEST_F\\((\\w+Real),"));
  // Takes the name out of an entry written as name:width x height without blanks, such as
  // "CaixaReal:1024x768".
  static const QRegularExpression entrada(QStringLiteral("\\b(\\w+Real):\\d+x\\d+"));
  // Used on the sources and on the guides, so both sides cut a name at the same place.
  static const QRegularExpression variavel(QStringLiteral("\\bVARNEL_[A-Z0-9_]+"));
  for (const QString& sub : {QStringLiteral("src"), QStringLiteral("tests"), QStringLiteral("scripts")})
    for (QDirIterator it(raiz.filePath(sub),
                         {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.sh"),
                          QStringLiteral("*.py"), QStringLiteral("CMakeLists.txt")},
                         QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
      const QString arquivo = it.next();
      // This file uses VARNEL_PASTA_GUIAS itself; reading it would count that name as known on the
      // strength of this test alone.
      if (arquivo.endsWith(QLatin1String("/guias_test.cpp"))) continue;
      QFile f(arquivo);
      if (!f.open(QIODevice::ReadOnly)) continue;
      const QString texto = QString::fromUtf8(f.readAll());
      // Any mention in a source counts, one in a comment too.
      for (auto m = variavel.globalMatch(texto); m.hasNext();) variaveis.insert(m.next().captured());
      if (arquivo.contains(QLatin1String("/roteiros_reais/")))
        for (auto m = teste.globalMatch(texto); m.hasNext();) roteiros.insert(m.next().captured(1));
      if (arquivo.endsWith(QLatin1String("tests/CMakeLists.txt")))
        for (auto m = entrada.globalMatch(texto); m.hasNext();) entradas.insert(m.next().captured(1));
    }
  ASSERT_FALSE(roteiros.empty());
  // Capitalised words run together and ending in "Real". At least one word must come before it, so
  // "Real" alone in a sentence is not taken for a road.
  static const QRegularExpression nomeado(QStringLiteral("\\b([A-Z][a-z]+(?:[A-Z][a-z]+)*Real)\\b"));
  int caminhos = 0;
  for (const auto& [nome, texto] : TextosDosGuias()) {
    for (auto m = nomeado.globalMatch(texto); m.hasNext();) {
      const QString r = m.next().captured(1);
      ++caminhos;
      EXPECT_TRUE(roteiros.count(r)) << nome.toStdString() << ": the road " << r.toStdString() << " is no test";
      EXPECT_TRUE(entradas.count(r)) << nome.toStdString() << ": the road " << r.toStdString() << " has no entry";
    }
    for (auto m = variavel.globalMatch(texto); m.hasNext();) {
      const QString v = m.next().captured();
      EXPECT_TRUE(variaveis.count(v)) << nome.toStdString() << ": nothing reads " << v.toStdString();
    }
  }
  // If no guide named a road, the loop above would pass without having checked one.
  EXPECT_GT(caminhos, 0);
}

TEST(Guias, ReconheceMarcasTeclasEFigurasForaDoCodigo) {
  QTemporaryDir pasta;
  QFile f(pasta.filePath("g.md"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("Em «Estoque ›\n  Tabela de Tributos», [Alt+S] e [F3]; ![foto](../a.png) e [outro](b.md), host[:porta].\n"
          "«Configuração › Frente de Caixa\n› Caixa › Número» e `[Alt+X] «Caixa › Y»`.\n\n"
          "    [sair] «Caixa › Z»\n");
  // Closing writes the buffered text out, so that LerGuias finds it when it opens the file by
  // name.
  f.close();
  const MarcasDosGuias g = LerGuias(pasta.path());
  ASSERT_EQ(g.Janelas.size(), 1u);
  EXPECT_EQ(g.Janelas[0].Partes.join('|'), "Estoque|Tabela de Tributos");
  EXPECT_EQ(g.Janelas[0].Onde, "g.md:1");
  ASSERT_EQ(g.Configuracoes.size(), 1u);
  EXPECT_EQ(g.Configuracoes[0].Partes.join('|'), "Configuração|Frente de Caixa|Caixa|Número");
  EXPECT_EQ(g.Configuracoes[0].Onde, "g.md:3");
  ASSERT_EQ(g.Teclas.size(), 2u);
  EXPECT_EQ(g.Teclas[0].Partes[0] + g.Teclas[1].Partes[0], "Alt+SF3");
  ASSERT_EQ(g.Arquivos.size(), 2u);
  EXPECT_TRUE(g.Arquivos[0].Partes[0].endsWith("/../a.png"));
  EXPECT_TRUE(g.Arquivos[1].Partes[0].endsWith("/b.md"));
  const std::pair<const char*, bool> teclas[] = {{"Enter", true},  {"Ctrl+Tab", true}, {"Alt+2", true},
                                                 {"F12", true},    {"Shift+Tab", true}, {"F13", false},
                                                 {"Alt+s", false}, {"LINHA...", false}, {"Alt+", false}};
  for (const auto& [t, ok] : teclas) EXPECT_EQ(EhTecla(t), ok) << t;
}

// The texts of a configuration page, each with the titles of the tabs,
// groups and option branches it stands in.
std::multimap<QString, std::set<QString>> TextosDaPagina(QWidget* pagina) {
  // A multimap, since the same caption may stand in several groups of a page; each occurrence
  // keeps its own set of titles.
  std::multimap<QString, std::set<QString>> textos;
  const auto dentro = [pagina](QWidget* w) {
    std::set<QString> titulos;
    // Starts at the parent and stops at the page, so neither the widget's own title nor the page
    // is among the titles.
    for (QWidget* p = w->parentWidget(); p && p != pagina; p = p->parentWidget()) {
      if (auto* grupo = qobject_cast<QGroupBox*>(p)) titulos.insert(Simples(grupo->title()));
      // QTabWidget keeps its pages in an inner QStackedWidget, so a tab page is known by a stack
      // as parent and a QTabWidget as grandparent; indexOf then gives the tab whose title applies.
      if (auto* pilha = qobject_cast<QStackedWidget*>(p->parentWidget()))
        if (auto* abas = qobject_cast<QTabWidget*>(pilha->parentWidget()))
          if (const int i = abas->indexOf(p); i >= 0) titulos.insert(Simples(abas->tabText(i)));
    }
    return titulos;
  };
  const auto guardar = [&](const QString& texto, std::set<QString> titulos) {
    if (!Simples(texto).isEmpty()) textos.emplace(Simples(texto), std::move(titulos));
  };
  for (auto* l : pagina->findChildren<QLabel*>()) guardar(l->text(), dentro(l));
  // Covers check boxes and radio buttons as well as push buttons, all of them QAbstractButton.
  for (auto* b : pagina->findChildren<QAbstractButton*>()) guardar(b->text(), dentro(b));
  for (auto* g : pagina->findChildren<QGroupBox*>()) guardar(g->title(), dentro(g));
  for (auto* a : pagina->findChildren<QTabWidget*>())
    for (int i = 0; i < a->count(); ++i) guardar(a->tabText(i), dentro(a));
  for (auto* lista : pagina->findChildren<QListWidget*>())
    for (int i = 0; i < lista->count(); ++i) guardar(lista->item(i)->text(), dentro(lista));
  for (auto* arvore : pagina->findChildren<QTreeWidget*>())
    for (QTreeWidgetItemIterator it(arvore); *it; ++it) {
      // Tree items are not widgets: the titles around the tree come from dentro, and the branches
      // above the item are added by climbing its parents.
      std::set<QString> titulos = dentro(arvore);
      for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent()) titulos.insert(Simples(p->text(0)));
      guardar((*it)->text(0), std::move(titulos));
    }
  return textos;
}

class GuiasNaConfiguracao : public ConfiguracaoGeral {};

TEST_F(GuiasNaConfiguracao, ConfiguracoesNomeadasEstaoNaPagina) {
  const MarcasDosGuias& g = GuiasDoProjeto();
  ASSERT_FALSE(g.Configuracoes.empty()) << VARNEL_PASTA_GUIAS;
  Db->CriaCliente();
  Db->CriaMigraTxt();
  Db->CriaImpressaoTipo();
  Db->CriaIpSincronia();
  TConfiguracaoGlobal j;
  j.MontaTela();
  std::map<QString, std::multimap<QString, std::set<QString>>> paginas;
  for (const QString& no : NosConfiguracao()) {
    // The node is selected before its page is asked for. A node without a page gets no entry, and
    // a mark that names it fails as "no such page".
    j.treeChange(no);
    if (QWidget* pagina = j.Pagina(PaginaDoNo(no))) paginas[no] = TextosDaPagina(pagina);
  }
  for (const Marca& m : g.Configuracoes) {
    SCOPED_TRACE(m.Onde.toStdString() + ": " + m.Partes.join(" › ").toStdString());
    ASSERT_GE(m.Partes.size(), 2);
    ASSERT_TRUE(paginas.count(m.Partes[1])) << "no such page";
    // A mark that names only the page is satisfied by the page being there.
    if (m.Partes.size() == 2) continue;
    const auto& textos = paginas[m.Partes[1]];
    // The parts between the page and the field. «Configuração › Frente de Caixa › Caixa › Número»
    // looks on page "Frente de Caixa" for "Número" with {"Caixa"} around it.
    const std::set<QString> caminho(m.Partes.begin() + 2, m.Partes.end() - 1);
    bool achou = false;
    // Tries each occurrence of the caption until one has all the named titles around it. A guide
    // may leave levels out, and their order is not compared. std::includes needs sorted ranges,
    // which std::set gives.
    for (auto [it, fim] = textos.equal_range(m.Partes.last()); it != fim && !achou; ++it)
      achou = std::includes(it->second.begin(), it->second.end(), caminho.begin(), caminho.end());
    if (!achou) {
      QStringList ha;
      for (const auto& [texto, titulos] : textos)
        ha << QStringList(titulos.begin(), titulos.end()).join(" › ") + " › " + texto;
      ha.removeDuplicates();
      ADD_FAILURE() << "the page has: " << ha.join(" | ").toStdString();
    }
  }
  // Walking through all the nodes must not have raised a message to the user.
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

}  // namespace
