#pragma once
// The names check of the build: every type, function and variable with
// external linkage is defined in one file of each program, and every name a
// file keeps to itself (its anonymous namespace, its `static` or `const`
// names) is unique among the files of its library, since the files of a
// library compile together in batches.
//
// The scan reads C++ text at namespace scope only: it skips comments,
// strings, preprocessor lines, class and function bodies, and records the
// definitions it meets (a class, struct, union or enum with a body; a
// function with a body; a variable). Declarations, template specialisations
// and out-of-class definitions (`T::f() {}`) are not definitions of a new
// name and are not recorded. Nothing here raises: text it does not
// understand is skipped.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace nomes {

enum class Especie { Tipo, Funcao, Variavel };

struct Definicao {
  std::string nome;  // with its named namespaces: "fuel::TLinha"; "TLinha" at global scope
  Especie especie = Especie::Tipo;
  bool interna = false;  // anonymous namespace, `static`, or a `const` variable
  int linha = 0;
};

struct Varredura {
  std::vector<Definicao> definicoes;
  std::vector<std::string> inclusoes;  // the quoted #include names, as written
};

// The definitions of one file's text. "namespace a { struct X {}; }" gives
// a::X, a type of external linkage, at line 1.
Varredura VarrerTexto(std::string_view texto);

// A target of the build as the lists give it: a library or a program, its
// own sources and the targets it links.
struct Alvo {
  std::string nome;
  bool programa = false;
  std::vector<std::string> fontes;  // absolute paths
  std::vector<std::string> ligadas;  // names of targets (others are ignored)
};

// A name defined in more than one file where it must be defined once.
struct Conflito {
  std::string nome;
  std::string onde;  // the program (external names) or the library (file-local names)
  bool interna = false;
  std::vector<std::string> lugares;  // "file:line", one per file
};

// Reads files and follows their quoted includes (beside the file, then in
// each of the include folders); each file is read once.
class Verificador {
 public:
  explicit Verificador(std::vector<std::string> pastasInclusao);
  // Every conflict of the targets, each named once (a header's conflict is
  // reported for the first program that meets it).
  std::vector<Conflito> Verificar(const std::vector<Alvo>& alvos);

 private:
  const Varredura& Arquivo(const std::string& caminho);
  void Fechamento(const std::string& caminho, std::set<std::string>& arquivos);

  std::vector<std::string> m_pastas;
  std::map<std::string, Varredura> m_lidos;
  std::map<std::string, std::vector<std::string>> m_resolvidas;
};

// Reads the lists the build writes (one "<target>.txt" a target with the
// lines "tipo", "pasta", "fontes" and "ligadas") from a folder; sources
// outside `raiz` or inside the build folder (generated files) are left out.
std::vector<Alvo> LerListas(const std::string& pasta, const std::string& raiz, const std::string& construcao);

}  // namespace nomes
