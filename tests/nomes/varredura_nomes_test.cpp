/*
 * Runs the name scanner on short C++ texts and the conflict finder on small source trees written
 * to disk. The scanner tests turn what VarrerTexto returns into plain lines and compare whole
 * lists, so a missing, extra or reordered definition fails. The tree tests write files through the
 * ArvoreFontes fixture, describe them as libraries and programs, and pass those targets to a
 * Verificador whose include folder is the tree's src. The paths returned on writing serve both as
 * the sources of a target and as the expected places of a conflict, so the two have to be spelled
 * alike.
 */
#include "varredura_nomes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

using nomes::Especie;

// The definitions of a text as "kind name" lines, file-local ones marked.
std::vector<std::string> Definicoes(std::string_view texto) {
  std::vector<std::string> r;
  for (const nomes::Definicao& d : nomes::VarrerTexto(texto).definicoes) {
    // The last branch stands for Variavel; a new value of Especie would also come out as
    // "variable" unless it gets a branch here.
    const char* especie = d.especie == Especie::Tipo ? "type" : d.especie == Especie::Funcao ? "function" : "variable";
    // The namespace is already part of the name: a function f in an anonymous namespace inside a
    // gives "function a::f local".
    r.push_back(std::string(especie) + " " + d.nome + (d.interna ? " local" : ""));
  }
  return r;
}

// One text and the lines it must give, in the order the text defines them. An empty list means
// that the scan must record nothing.
struct CasoVarredura {
  const char* texto;
  std::vector<std::string> esperado;
};

TEST(VarreduraNomes, DefinicoesNoEscopoDeNamespace) {
  const std::vector<CasoVarredura> casos = {
      {"struct TCampoLayout { QString Coluna; int Largura = 0; };", {"type TCampoLayout"}},
      {"namespace exchange { struct TCampoLayout { int a; }; }", {"type exchange::TCampoLayout"}},
      {"namespace a::b { enum class Cor : int { A, B }; }", {"type a::b::Cor"}},
      {"namespace a { namespace { struct X {}; int f() { return 1; } } }", {"type a::X local", "function a::f local"}},
      {"static QString texto(int n) { return {}; }", {"function texto local"}},
      {"class Q_DECL_EXPORT TJanela final : public QWidget { Q_OBJECT\n void f() { struct Y {}; } };", {"type TJanela"}},
      {"typedef struct { int a; } TPar;", {"type TPar"}},
      {"template <typename T = int> struct TLista { T v; };\n"
       "template <typename T> T Maior(T a, T b) { return a < b ? b : a; }",
       {"type TLista", "function Maior"}},
      // Specialisations, members defined outside the class, declarations
      // and forward declarations define no new name.
      {"template <> struct std::hash<TChave> { size_t operator()(const TChave&) const; };\n"
       "namespace std { template <> struct hash<TOutra> {}; }\n"
       "void TFoo::Bar() { int x = 0; }\nTFoo::TFoo(int a) : m_a(a), m_b{a} {}\n"
       "class QLabel;\nint F(int n, const TCampo& c = {});\nextern const int kX;\n"
       "bool operator==(const A& a, const A& b) { return true; }",
       {}},
      {"inline QString Formata(const TCampo& c = {}) { return {}; }\nstruct X* Criar() { return nullptr; }",
       {"function Formata", "function Criar"}},
      // Constants are file-local unless extern or inline; a pointer to
      // const is not a constant.
      {"const int kY = 2;\nconstexpr double kZ = 1'000.5;\nextern const int kW = 3;\ninline const int kV = 4;\n"
       "const char* g_nome = \"x\";\nstatic int g_conta = 0;\nauto g_dobro = [](int x) { return 2 * x; };",
       {"variable kY local", "variable kZ local", "variable kW", "variable kV", "variable g_nome",
        "variable g_conta local", "variable g_dobro"}},
      // Strings, raw strings, comments and directives hide their braces.
      {"const char* k = R\"sql(} struct Falso {)sql\"; // }\n/* struct Outro { */\n#define ABRE {\n"
       "char c = '}';\nstruct Verdadeiro {};",
       {"variable k", "variable c", "type Verdadeiro"}},
      {"extern \"C\" { int g(void) { return 0; } }\nTEST_F(Suite, Nome) { struct Local {}; }", {"function g"}},
  };
  // The text is added to the failure message because the cases share one loop and the line number
  // alone would not tell them apart.
  for (const CasoVarredura& caso : casos) EXPECT_EQ(Definicoes(caso.texto), caso.esperado) << caso.texto;
}

TEST(VarreduraNomes, InclusoesEntreAspas) {
  // The angle-bracket include must be missing from the result, while blanks around the # and a
  // comment after the name must not hide a quoted one.
  const nomes::Varredura v = nomes::VarrerTexto("#include \"printing/telas/desenho_layout.h\"\n#include <QString>\n"
                                                "  #  include \"local.h\" // x\n");
  EXPECT_EQ(v.inclusoes, (std::vector<std::string>{"printing/telas/desenho_layout.h", "local.h"}));
}

// A source tree of its own in a temporary folder, removed at the end.
class ArvoreFontes : public ::testing::Test {
 protected:
  // The random suffix keeps runs that share the system's temporary folder out of each other's
  // trees.
  void SetUp() override {
    std::random_device r;
    m_raiz = std::filesystem::temp_directory_path() / ("varnel-nomes-" + std::to_string(r()));
    std::filesystem::create_directories(m_raiz);
  }
  // GoogleTest calls this after a failed ASSERT in the test body too, so a failing test also
  // removes its tree.
  void TearDown() override { std::filesystem::remove_all(m_raiz); }

  // Creates the missing parent folders first, since a stream does not create them. The unnamed
  // stream is closed at the end of its statement, so the text is on disk before a Verificador
  // reads it.
  std::string Escrever(const std::string& nome, const std::string& texto) {
    const std::filesystem::path p = m_raiz / nome;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << texto;
    return p.string();
  }
  // The values follow the member order of Alvo, whose second member tells a library from a
  // program.
  nomes::Alvo Biblioteca(const std::string& nome, std::vector<std::string> fontes, std::vector<std::string> ligadas = {}) {
    return {nome, false, std::move(fontes), std::move(ligadas)};
  }
  nomes::Alvo Programa(const std::string& nome, std::vector<std::string> fontes, std::vector<std::string> ligadas) {
    return {nome, true, std::move(fontes), std::move(ligadas)};
  }

  std::filesystem::path m_raiz;
};

// Two libraries each with a global struct of one name, each consistent on
// its own: the program that links both holds two definitions of the type
// (and of its vector's code, one picked for both); the program that links
// one does not.
TEST_F(ArvoreFontes, MesmoTipoEmDuasBibliotecasDeUmPrograma) {
  const std::string txt = Escrever("src/exchange/regras/importacao_txt.h",
                                   "#pragma once\nstruct TCampoLayout { QString Coluna; int Inicio, Largura; };\n");
  // This include is found through the src folder given to the Verificador, while
  // desenho_layout.cpp finds its header beside itself. Neither header is listed as a source, so
  // both are reached through includes alone.
  const std::string imp = Escrever("src/exchange/regras/importacao_txt.cpp",
                                   "#include \"exchange/regras/importacao_txt.h\"\nstd::vector<TCampoLayout> g_campos;\n");
  const std::string des = Escrever("src/printing/telas/desenho_layout.h",
                                   "#pragma once\nstruct TCampoLayout { QString Nome, Dica, Amostra; int Banda; };\n");
  const std::string dcpp = Escrever("src/printing/telas/desenho_layout.cpp", "#include \"desenho_layout.h\"\n");
  const std::string main = Escrever("src/app/main.cpp", "int main() { return 0; }\n");
  // Qt6::Widgets matches no target of this list and must be ignored. Both programs share main.cpp,
  // which is no conflict because each has one file that defines main.
  const std::vector<nomes::Alvo> alvos = {
      Biblioteca("varnel_exchange", {imp}), Biblioteca("varnel_printing", {dcpp}),
      Programa("varnel", {main}, {"varnel_exchange", "varnel_printing", "Qt6::Widgets"}),
      Programa("ondara", {main}, {"varnel_exchange"})};
  nomes::Verificador v({(m_raiz / "src").string()});
  const std::vector<nomes::Conflito> c = v.Verificar(alvos);
  // An ASSERT, because the next checks index the first element. A count of one also shows that
  // "ondara", which links one of the libraries, is not reported.
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0].nome, "TCampoLayout");
  EXPECT_EQ(c[0].onde, "varnel");
  EXPECT_FALSE(c[0].interna);
  // Each place is the path as Escrever returned it, then the line and the kind. The order is
  // checked too.
  EXPECT_EQ(c[0].lugares, (std::vector<std::string>{txt + ":2 (type)", des + ":2 (type)"}));
}

// The files of one library compile together in batches: a file-local name
// of one may meet another's, or an external name of another source; the
// overloads of a header and its source, and names of two libraries, do not.
TEST_F(ArvoreFontes, NomesLocaisUnicosNaBiblioteca) {
  const std::string a = Escrever("src/pos/balcao.cpp", "namespace { QPushButton* botao(QWidget* p) { return nullptr; } }\n"
                                                       "static QString rotulo() { return {}; }\n");
  // Both names are overloads of those in balcao.cpp with other parameters, and still conflict:
  // names are compared without their parameters. Here rotulo has external linkage and its namesake
  // is static, which covers the mixed pair.
  const std::string b = Escrever("src/pos/balcao_pagamento.cpp",
                                 "static QPushButton* botao(const QString& t, QWidget* p) { return nullptr; }\n"
                                 "QString rotulo(int n) { return {}; }\n");
  const std::string h = Escrever("src/pos/formatos.h", "QString Formata(int n);\ninline QString Formata() { return {}; }\n");
  const std::string c = Escrever("src/pos/formatos.cpp", "#include \"formatos.h\"\nQString Formata(int n) { return {}; }\n");
  const std::string d = Escrever("src/stock/telas/estoque.cpp", "namespace { QPushButton* botao() { return nullptr; } }\n");
  const std::string main = Escrever("src/app/main.cpp", "int main() { return 0; }\n");
  nomes::Verificador v({(m_raiz / "src").string()});
  // The header is listed as a source and also included by formatos.cpp; neither that nor the two
  // definitions of Formata may add a conflict.
  const std::vector<nomes::Conflito> conflitos =
      v.Verificar({Biblioteca("varnel_pos", {a, b, h, c}), Biblioteca("varnel_stock", {d}),
                   Programa("varnel", {main}, {"varnel_pos", "varnel_stock"})});
  // botao and rotulo of varnel_pos. The botao of varnel_stock must not appear as a third place or
  // as a conflict of its own.
  ASSERT_EQ(conflitos.size(), 2u);
  EXPECT_EQ(conflitos[0].nome, "botao");
  EXPECT_EQ(conflitos[0].onde, "varnel_pos");
  EXPECT_TRUE(conflitos[0].interna);
  EXPECT_EQ(conflitos[0].lugares, (std::vector<std::string>{a + ":1 (function)", b + ":1 (function)"}));
  EXPECT_EQ(conflitos[1].nome, "rotulo");
  EXPECT_EQ(conflitos[1].lugares, (std::vector<std::string>{a + ":2 (function)", b + ":2 (function)"}));
}

}  // namespace
