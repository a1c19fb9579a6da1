#include "varredura_nomes.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

namespace nomes {

namespace {

struct Simbolo {
  std::string texto;  // an identifier, a number, a punctuator; "\"" for any string or character literal
  int linha = 0;
};

bool InicioIdentificador(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool ParteIdentificador(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool Identificador(const std::string& s) { return !s.empty() && InicioIdentificador(s[0]); }

// A macro's name by the house's and the libraries' habit: capitals, digits
// and underscores (Q_DECLARE_METATYPE, TEST_F, QT_BEGIN_NAMESPACE).
bool NomeDeMacro(const std::string& s) {
  if (s.size() < 2 || !Identificador(s)) return false;
  return std::all_of(s.begin(), s.end(), [](char c) { return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_'; });
}

// The text cut into symbols: comments and preprocessor lines left out (the
// quoted includes kept apart), literals reduced to one symbol each.
std::vector<Simbolo> Simbolos(std::string_view t, std::vector<std::string>& inclusoes) {
  std::vector<Simbolo> r;
  int linha = 1;
  bool inicioLinha = true;
  size_t i = 0;
  const size_t n = t.size();
  auto pularAte = [&](std::string_view fim) {
    while (i < n && t.substr(i, fim.size()) != fim) {
      if (t[i] == '\n') ++linha;
      ++i;
    }
    i = std::min(n, i + fim.size());
  };
  while (i < n) {
    const char c = t[i];
    if (c == '\n') {
      ++linha;
      inicioLinha = true;
      ++i;
      continue;
    }
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    if (c == '/' && i + 1 < n && t[i + 1] == '/') {
      while (i < n && t[i] != '\n') ++i;
      continue;
    }
    if (c == '/' && i + 1 < n && t[i + 1] == '*') {
      i += 2;
      pularAte("*/");
      continue;
    }
    if (c == '#' && inicioLinha) {
      // A directive runs to the end of its line, continued lines included.
      const size_t inicio = i;
      while (i < n && t[i] != '\n') {
        if (t[i] == '\\' && i + 1 < n && t[i + 1] == '\n') {
          ++linha;
          ++i;
        }
        ++i;
      }
      std::string_view d = t.substr(inicio, i - inicio);
      size_t p = d.find_first_not_of(" \t", 1);
      if (p != std::string_view::npos && d.substr(p, 7) == "include") {
        const size_t a = d.find('"', p);
        const size_t b = a == std::string_view::npos ? a : d.find('"', a + 1);
        if (b != std::string_view::npos) inclusoes.emplace_back(d.substr(a + 1, b - a - 1));
      }
      continue;
    }
    inicioLinha = false;
    const int linhaSimbolo = linha;
    if (InicioIdentificador(c)) {
      const size_t inicio = i;
      while (i < n && ParteIdentificador(t[i])) ++i;
      std::string id(t.substr(inicio, i - inicio));
      // A raw string: R"delimiter( ... )delimiter", with its prefixes.
      if (i < n && t[i] == '"' && !id.empty() && id.back() == 'R' &&
          (id == "R" || id == "u8R" || id == "uR" || id == "UR" || id == "LR")) {
        const size_t abre = t.find('(', i);
        if (abre == std::string_view::npos) break;
        const std::string fim = ")" + std::string(t.substr(i + 1, abre - i - 1)) + "\"";
        i = abre + 1;
        pularAte(fim);
        r.push_back({"\"", linhaSimbolo});
        continue;
      }
      if (i < n && (t[i] == '"' || t[i] == '\'') && (id == "u8" || id == "u" || id == "U" || id == "L")) {
        // A prefixed literal: the prefix is part of it.
        continue;
      }
      r.push_back({std::move(id), linhaSimbolo});
      continue;
    }
    if (std::isdigit(static_cast<unsigned char>(c)) || (c == '.' && i + 1 < n && std::isdigit(static_cast<unsigned char>(t[i + 1])))) {
      // A number, its digit separators and exponent signs included.
      const size_t inicio = i;
      while (i < n) {
        const char d = t[i];
        if (ParteIdentificador(d) || d == '.' || (d == '\'' && i + 1 < n && ParteIdentificador(t[i + 1]))) {
          ++i;
        } else if ((d == '+' || d == '-') && std::strchr("eEpP", t[i - 1]) != nullptr) {
          ++i;
        } else {
          break;
        }
      }
      r.push_back({std::string(t.substr(inicio, i - inicio)), linhaSimbolo});
      continue;
    }
    if (c == '"' || c == '\'') {
      ++i;
      while (i < n && t[i] != c) {
        if (t[i] == '\\') ++i;
        else if (t[i] == '\n') ++linha;
        ++i;
      }
      ++i;
      r.push_back({"\"", linhaSimbolo});
      continue;
    }
    if (c == ':' && i + 1 < n && t[i + 1] == ':') {
      r.push_back({"::", linhaSimbolo});
      i += 2;
      continue;
    }
    if (c == '-' && i + 1 < n && t[i + 1] == '>') {
      r.push_back({"->", linhaSimbolo});
      i += 2;
      continue;
    }
    r.push_back({std::string(1, c), linhaSimbolo});
    ++i;
  }
  return r;
}

// Reads a sequence of declarations up to its closing brace.
class Leitor {
 public:
  Leitor(const std::vector<Simbolo>& s, std::vector<Definicao>& saida) : m_s(s), m_saida(saida) {}

  void Nivel(const std::string& prefixo, bool anonimo) {
    std::vector<size_t> cabeca;  // the symbols of the statement so far
    bool depoisDeClasse = false;  // a class body was read; declarators may follow
    bool typedefDeClasse = false;
    bool internaDeClasse = false;
    int parenteses = 0;
    while (m_i < m_s.size()) {
      const std::string& t = m_s[m_i].texto;
      if (t == "}") {
        ++m_i;
        return;
      }
      if (t == ";") {
        if (depoisDeClasse) {
          if (typedefDeClasse) NomesDeTypedef(cabeca, prefixo, anonimo || internaDeClasse);
        } else {
          Declaracao(cabeca, prefixo, anonimo);
        }
        cabeca.clear();
        parenteses = 0;
        depoisDeClasse = typedefDeClasse = internaDeClasse = false;
        ++m_i;
        continue;
      }
      if (t != "{") {
        if (t == "(") ++parenteses;
        else if (t == ")" && parenteses > 0) --parenteses;
        cabeca.push_back(m_i++);
        continue;
      }
      if (parenteses > 0) {
        // Braces inside parentheses ("const T& x = {}", a lambda argument)
        // belong to the statement.
        Pular();
        continue;
      }
      // A brace: what it opens depends on the statement before it.
      if (depoisDeClasse) {
        Pular();
        continue;
      }
      const size_t inicio = SemPrefixos(cabeca);
      auto texto = [&](size_t k) -> const std::string& { return m_s[cabeca[k]].texto; };
      if (inicio < cabeca.size() && (texto(inicio) == "namespace" ||
                                     (texto(inicio) == "inline" && inicio + 1 < cabeca.size() && texto(inicio + 1) == "namespace"))) {
        std::string nome;
        for (size_t k = inicio + (texto(inicio) == "inline" ? 2 : 1); k < cabeca.size(); ++k) nome += texto(k);
        ++m_i;
        Nivel(nome.empty() ? prefixo : Junta(prefixo, nome), anonimo || nome.empty());
        cabeca.clear();
        continue;
      }
      if (inicio + 2 == cabeca.size() && texto(inicio) == "extern" && texto(inicio + 1) == "\"") {
        ++m_i;
        Nivel(prefixo, anonimo);
        cabeca.clear();
        continue;
      }
      if (NoTopo(cabeca, inicio, "=")) {
        // An initialiser: its braces belong to the statement.
        Pular();
        continue;
      }
      size_t posNome = 0;
      bool typedefAqui = false;
      if (CabecaDeClasse(cabeca, inicio, posNome, typedefAqui)) {
        if (posNome != 0) {
          m_saida.push_back({Junta(prefixo, m_s[cabeca[posNome]].texto), Especie::Tipo, anonimo, m_s[cabeca[posNome]].linha});
        }
        internaDeClasse = Tem(cabeca, inicio, "static");
        Pular();
        depoisDeClasse = true;
        typedefDeClasse = typedefAqui;
        continue;
      }
      if (NoTopo(cabeca, inicio, "(")) {
        Funcao(cabeca, inicio, prefixo, anonimo);
        Pular();
        cabeca.clear();
        continue;
      }
      // A variable with braces and no "=", or a block this scan does not read.
      Pular();
    }
  }

 bool Fim() const { return m_i >= m_s.size(); }

 private:
  static std::string Junta(const std::string& prefixo, const std::string& nome) {
    return prefixo.empty() ? nome : prefixo + "::" + nome;
  }

  // Skips a balanced brace group starting at the current "{".
  void Pular() {
    int profundidade = 0;
    while (m_i < m_s.size()) {
      const std::string& t = m_s[m_i++].texto;
      if (t == "{") ++profundidade;
      else if (t == "}" && --profundidade == 0) return;
    }
  }

  // The index in the statement past its template headers, attributes and
  // leading macros ("template <class T>", "[[nodiscard]]", "Q_DECLARE_METATYPE(X)").
  size_t SemPrefixos(const std::vector<size_t>& c) const {
    size_t k = 0;
    for (;;) {
      if (k < c.size() && m_s[c[k]].texto == "template" && k + 1 < c.size() && m_s[c[k + 1]].texto == "<") {
        k = FimDeGrupo(c, k + 1, "<", ">");
      } else if (k + 1 < c.size() && m_s[c[k]].texto == "[" && m_s[c[k + 1]].texto == "[") {
        k = FimDeGrupo(c, k, "[", "]");
      } else if (k < c.size() && NomeDeMacro(m_s[c[k]].texto) && k + 1 < c.size()) {
        k = k + 1 < c.size() && m_s[c[k + 1]].texto == "(" ? FimDeGrupo(c, k + 1, "(", ")") : k + 1;
      } else {
        return k;
      }
    }
  }

  // The index past the group that opens at c[k] (nested groups and
  // parentheses inside it counted).
  size_t FimDeGrupo(const std::vector<size_t>& c, size_t k, const char* abre, const char* fecha) const {
    int profundidade = 0, parenteses = 0;
    for (; k < c.size(); ++k) {
      const std::string& t = m_s[c[k]].texto;
      if (t == "(") ++parenteses;
      else if (t == ")") --parenteses;
      if (parenteses > 0 && std::string(abre) != "(") continue;
      if (t == abre) ++profundidade;
      else if (t == fecha && --profundidade == 0) return k + 1;
    }
    return c.size();
  }

  // Whether the symbol is in the statement outside parentheses, brackets and
  // template arguments (for "(": the first parenthesis outside them).
  bool NoTopo(const std::vector<size_t>& c, size_t inicio, const char* alvo) const {
    int parenteses = 0, angulos = 0, colchetes = 0;
    for (size_t k = inicio; k < c.size(); ++k) {
      const std::string& t = m_s[c[k]].texto;
      if (parenteses == 0 && angulos == 0 && colchetes == 0 && t == alvo) return true;
      if (t == "(") ++parenteses;
      else if (t == ")") --parenteses;
      else if (t == "[") ++colchetes;
      else if (t == "]") --colchetes;
      else if (parenteses == 0 && t == "<" && k > 0 && (Identificador(m_s[c[k - 1]].texto) || m_s[c[k - 1]].texto == ">")) ++angulos;
      else if (parenteses == 0 && t == ">" && angulos > 0) --angulos;
    }
    return false;
  }

  bool Tem(const std::vector<size_t>& c, size_t inicio, const char* palavra) const {
    for (size_t k = inicio; k < c.size(); ++k) {
      if (m_s[c[k]].texto == "(" || m_s[c[k]].texto == "=") break;
      if (m_s[c[k]].texto == palavra) return true;
    }
    return false;
  }

  // "struct X", "class Q_DECL_EXPORT X final : public Y", "enum class X : int",
  // "typedef struct": a class defined here. The name's index in posNome
  // (0 for an unnamed class, a specialisation or a nested class defined
  // outside its class).
  bool CabecaDeClasse(const std::vector<size_t>& c, size_t k, size_t& posNome, bool& typedefAqui) const {
    posNome = 0;
    typedefAqui = false;
    if (k < c.size() && m_s[c[k]].texto == "typedef") {
      typedefAqui = true;
      ++k;
    }
    while (k < c.size() && (m_s[c[k]].texto == "static" || m_s[c[k]].texto == "inline" || m_s[c[k]].texto == "const" ||
                            m_s[c[k]].texto == "constexpr")) {
      ++k;
    }
    if (k >= c.size()) return false;
    const std::string& chave = m_s[c[k]].texto;
    if (chave != "struct" && chave != "class" && chave != "union" && chave != "enum") return false;
    ++k;
    if (chave == "enum" && k < c.size() && (m_s[c[k]].texto == "class" || m_s[c[k]].texto == "struct")) ++k;
    // Attributes and export macros before the name.
    for (;;) {
      if (k + 1 < c.size() && m_s[c[k]].texto == "[" && m_s[c[k + 1]].texto == "[") {
        k = FimDeGrupo(c, k, "[", "]");
      } else if (k < c.size() && m_s[c[k]].texto == "alignas") {
        k = FimDeGrupo(c, k + 1, "(", ")");
      } else if (k + 1 < c.size() && NomeDeMacro(m_s[c[k]].texto) && Identificador(m_s[c[k + 1]].texto)) {
        ++k;
      } else {
        break;
      }
    }
    if (k >= c.size()) return true;  // "struct {": unnamed
    if (m_s[c[k]].texto == ":") return true;  // "enum : int {"
    if (!Identificador(m_s[c[k]].texto)) return false;
    const size_t nome = k++;
    if (k < c.size()) {
      const std::string& seguinte = m_s[c[k]].texto;
      if (seguinte == "<" || seguinte == "::") return true;  // a specialisation or a nested class: no new name
      if (seguinte != ":" && seguinte != "final") return false;  // "struct X* F(...)": not a class head
    }
    posNome = nome;
    return true;
  }

  // A function's body: its name is the identifier before the first "(".
  void Funcao(const std::vector<size_t>& c, size_t inicio, const std::string& prefixo, bool anonimo) {
    size_t k = inicio;
    int angulos = 0;
    for (; k < c.size(); ++k) {
      const std::string& t = m_s[c[k]].texto;
      if (t == "<" && k > inicio && Identificador(m_s[c[k - 1]].texto)) ++angulos;
      else if (t == ">" && angulos > 0) --angulos;
      else if (t == "(" && angulos == 0) break;
    }
    if (k == inicio || k >= c.size()) return;
    const Simbolo& nome = m_s[c[k - 1]];
    if (!Identificador(nome.texto) || NomeDeMacro(nome.texto)) return;
    if (k >= inicio + 2) {
      const std::string& antes = m_s[c[k - 2]].texto;
      if (antes == "::" || antes == "operator" || antes == "~") return;  // a member or an operator
    }
    for (size_t j = inicio; j < k; ++j) {
      if (m_s[c[j]].texto == "operator") return;
    }
    const bool interna = anonimo || Tem(c, inicio, "static");
    m_saida.push_back({Junta(prefixo, nome.texto), Especie::Funcao, interna, nome.linha});
  }

  // A statement ending in ";" at namespace scope: a variable's definition is
  // recorded, declarations are not.
  void Declaracao(const std::vector<size_t>& c, const std::string& prefixo, bool anonimo) {
    const size_t inicio = SemPrefixos(c);
    if (inicio >= c.size()) return;
    static const std::set<std::string> naoDefinem = {"using", "typedef", "namespace", "friend", "static_assert", "template",
                                                     "struct", "class", "union", "enum", "return", "asm", "goto"};
    if (naoDefinem.count(m_s[c[inicio]].texto) != 0) return;
    if (NoTopo(c, inicio, "(")) {
      // A declaration of a function, or a variable built by a constructor
      // call: the first "(" after "=" is part of the initialiser.
      if (!NoTopo(c, inicio, "=")) return;
      size_t k = inicio;
      for (; k < c.size() && m_s[c[k]].texto != "=" && m_s[c[k]].texto != "("; ++k) {
      }
      if (k < c.size() && m_s[c[k]].texto == "(") return;
    }
    const bool externo = Tem(c, inicio, "extern");
    const bool temValor = NoTopo(c, inicio, "=");
    if (externo && !temValor) return;  // "extern int x;"
    // The name: the last identifier before "=", "[" or the end.
    size_t fim = c.size();
    int angulos = 0;
    for (size_t k = inicio; k < c.size(); ++k) {
      const std::string& t = m_s[c[k]].texto;
      if (t == "<" && k > inicio && Identificador(m_s[c[k - 1]].texto)) ++angulos;
      else if (t == ">" && angulos > 0) --angulos;
      else if (angulos == 0 && (t == "=" || t == "[" || t == "{")) {
        fim = k;
        break;
      }
    }
    if (fim <= inicio + 1) return;  // one word: a macro's use, not a definition
    const Simbolo& nome = m_s[c[fim - 1]];
    if (!Identificador(nome.texto) || NomeDeMacro(nome.texto)) return;
    static const std::set<std::string> palavras = {"const", "constexpr", "volatile", "static", "inline", "extern",
                                                   "thread_local", "auto", "int", "char", "bool", "double", "long",
                                                   "unsigned", "signed", "short", "float", "void"};
    if (palavras.count(nome.texto) != 0) return;
    if (m_s[c[fim - 2]].texto == "::") return;  // a static member defined outside its class
    // Const at namespace scope is file-local unless "extern" or "inline":
    // "const char* p" is not const itself, "const char* const p" is.
    bool constante = false;
    for (size_t k = inicio; k + 1 < fim; ++k) {
      const std::string& t = m_s[c[k]].texto;
      if (t == "constexpr") constante = true;
      else if (t == "const") constante = true;
      else if (t == "*") constante = false;
    }
    const bool interna = anonimo || Tem(c, inicio, "static") || (constante && !externo && !Tem(c, inicio, "inline"));
    m_saida.push_back({Junta(prefixo, nome.texto), Especie::Variavel, interna, nome.linha});
  }

  // "typedef struct { ... } TNome;": the class takes the typedef's name.
  void NomesDeTypedef(const std::vector<size_t>& c, const std::string& prefixo, bool interna) {
    for (size_t k = 0; k < c.size(); ++k) {
      const Simbolo& s = m_s[c[k]];
      const bool ultimoOuVirgula = k + 1 == c.size() || m_s[c[k + 1]].texto == ",";
      if (Identificador(s.texto) && ultimoOuVirgula) m_saida.push_back({Junta(prefixo, s.texto), Especie::Tipo, interna, s.linha});
    }
  }

  const std::vector<Simbolo>& m_s;
  std::vector<Definicao>& m_saida;
  size_t m_i = 0;
};

const char* NomeEspecie(Especie e) {
  switch (e) {
    case Especie::Tipo: return "type";
    case Especie::Funcao: return "function";
    case Especie::Variavel: return "variable";
  }
  return "";
}

// A header and the source of the same name beside it are one unit: the
// overloads of a name may be split between them.
std::string Unidade(const std::string& caminho) {
  std::filesystem::path p(caminho);
  return p.replace_extension().string();
}

// Names the libraries call by that name on any type: the test framework's
// printer, Qt's hash, the swap and range functions.
bool PontoDeExtensao(const std::string& nome) {
  static const std::set<std::string> nomes = {"PrintTo", "qHash", "swap", "begin", "end", "main"};
  return nomes.count(nome) != 0;
}

bool Fonte(const std::string& caminho) {
  const std::string ext = std::filesystem::path(caminho).extension().string();
  return ext == ".cpp" || ext == ".cc" || ext == ".cxx";
}

}  // namespace

Varredura VarrerTexto(std::string_view texto) {
  Varredura v;
  const std::vector<Simbolo> s = Simbolos(texto, v.inclusoes);
  Leitor leitor(s, v.definicoes);
  // A stray "}" (a brace the preprocessor would have balanced) ends a level
  // early: the reading goes on from there at namespace scope.
  while (!leitor.Fim()) leitor.Nivel("", false);
  return v;
}

Verificador::Verificador(std::vector<std::string> pastasInclusao) : m_pastas(std::move(pastasInclusao)) {}

const Varredura& Verificador::Arquivo(const std::string& caminho) {
  auto it = m_lidos.find(caminho);
  if (it != m_lidos.end()) return it->second;
  std::ifstream f(caminho, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return m_lidos.emplace(caminho, VarrerTexto(ss.str())).first->second;
}

void Verificador::Fechamento(const std::string& caminho, std::set<std::string>& arquivos) {
  if (!arquivos.insert(caminho).second) return;
  auto it = m_resolvidas.find(caminho);
  if (it == m_resolvidas.end()) {
    std::vector<std::string> achadas;
    const std::filesystem::path pasta = std::filesystem::path(caminho).parent_path();
    for (const std::string& inc : Arquivo(caminho).inclusoes) {
      std::vector<std::filesystem::path> candidatos{pasta / inc};
      for (const std::string& p : m_pastas) candidatos.push_back(std::filesystem::path(p) / inc);
      for (const auto& cand : candidatos) {
        std::error_code erro;
        if (std::filesystem::is_regular_file(cand, erro)) {
          achadas.push_back(std::filesystem::weakly_canonical(cand).string());
          break;
        }
      }
    }
    it = m_resolvidas.emplace(caminho, std::move(achadas)).first;
  }
  const std::vector<std::string> inclusas = it->second;
  for (const std::string& inc : inclusas) Fechamento(inc, arquivos);
}

std::vector<Conflito> Verificador::Verificar(const std::vector<Alvo>& alvos) {
  std::map<std::string, const Alvo*> porNome;
  for (const Alvo& a : alvos) porNome[a.nome] = &a;
  std::vector<Conflito> conflitos;
  std::set<std::string> vistos;  // each conflict once: its name and places
  // The places of a name, one a unit: its file, line and kind.
  using Lugares = std::map<std::string, std::tuple<std::string, int, Especie>>;
  auto registrar = [&](const std::string& nome, const std::string& onde, bool interna, const Lugares& lugares) {
    if (lugares.size() < 2) return;
    Conflito c{nome, onde, interna, {}};
    std::string chave = nome;
    for (const auto& [unidade, l] : lugares) {
      const auto& [arquivo, linha, especie] = l;
      c.lugares.push_back(arquivo + ":" + std::to_string(linha) + " (" + NomeEspecie(especie) + ")");
      chave += "|" + unidade;
    }
    if (vistos.insert(chave).second) conflitos.push_back(std::move(c));
  };
  auto lugar = [](const std::string& arquivo, const Definicao& d) { return std::make_tuple(arquivo, d.linha, d.especie); };

  // External names: once in each program, its own sources, its libraries'
  // and every header they include.
  for (const Alvo& programa : alvos) {
    if (!programa.programa) continue;
    std::set<std::string> alvosDoPrograma;
    std::vector<const Alvo*> pilha{&programa};
    while (!pilha.empty()) {
      const Alvo* a = pilha.back();
      pilha.pop_back();
      if (!alvosDoPrograma.insert(a->nome).second) continue;
      for (const std::string& l : a->ligadas) {
        auto it = porNome.find(l);
        if (it != porNome.end()) pilha.push_back(it->second);
      }
    }
    std::set<std::string> arquivos;
    for (const std::string& nome : alvosDoPrograma) {
      for (const std::string& f : porNome[nome]->fontes) Fechamento(f, arquivos);
    }
    std::map<std::string, Lugares> externas;
    for (const std::string& f : arquivos) {
      for (const Definicao& d : Arquivo(f).definicoes) {
        if (!d.interna && !PontoDeExtensao(d.nome)) externas[d.nome].emplace(Unidade(f), lugar(f, d));
      }
    }
    for (const auto& [nome, lugares] : externas) registrar(nome, programa.nome, false, lugares);
  }

  // File-local names: once among the sources of each library or program,
  // where the batches put them side by side; nor may an external name
  // defined by another of its sources be the same.
  for (const Alvo& alvo : alvos) {
    std::map<std::string, Lugares> locais, externas;
    for (const std::string& f : alvo.fontes) {
      if (!Fonte(f)) continue;
      for (const Definicao& d : Arquivo(f).definicoes) {
        if (!PontoDeExtensao(d.nome)) (d.interna ? locais : externas)[d.nome].emplace(f, lugar(f, d));
      }
    }
    for (const auto& [nome, lugares] : locais) {
      Lugares todos = lugares;
      auto ext = externas.find(nome);
      if (ext != externas.end()) todos.insert(ext->second.begin(), ext->second.end());
      registrar(nome, alvo.nome, true, todos);
    }
  }
  return conflitos;
}

std::vector<Alvo> LerListas(const std::string& pasta, const std::string& raiz, const std::string& construcao) {
  std::vector<Alvo> alvos;
  std::vector<std::filesystem::path> listas;
  for (const auto& e : std::filesystem::directory_iterator(pasta)) {
    if (e.path().extension() == ".txt") listas.push_back(e.path());
  }
  std::sort(listas.begin(), listas.end());
  const std::string raizCanonica = std::filesystem::weakly_canonical(raiz).string() + "/";
  const std::string construcaoCanonica = std::filesystem::weakly_canonical(construcao).string() + "/";
  auto partes = [](const std::string& s) {
    std::vector<std::string> r;
    std::stringstream ss(s);
    std::string p;
    while (std::getline(ss, p, ';')) {
      if (!p.empty()) r.push_back(p);
    }
    return r;
  };
  for (const auto& lista : listas) {
    Alvo a;
    a.nome = lista.stem().string();
    std::ifstream f(lista);
    std::string linha, origem;
    std::vector<std::string> fontes;
    while (std::getline(f, linha)) {
      const size_t espaco = linha.find(' ');
      const std::string chave = linha.substr(0, espaco);
      const std::string valor = espaco == std::string::npos ? "" : linha.substr(espaco + 1);
      if (chave == "tipo") a.programa = valor == "EXECUTABLE";
      else if (chave == "pasta") origem = valor;
      else if (chave == "fontes") fontes = partes(valor);
      else if (chave == "ligadas") a.ligadas = partes(valor);
    }
    for (const std::string& fonte : fontes) {
      std::filesystem::path p(fonte);
      if (p.is_relative()) p = std::filesystem::path(origem) / p;
      const std::string caminho = std::filesystem::weakly_canonical(p).string();
      const std::string ext = p.extension().string();
      if (caminho.rfind(raizCanonica, 0) == 0 && caminho.rfind(construcaoCanonica, 0) != 0 && (ext == ".cpp" || ext == ".h" || ext == ".cc" || ext == ".cxx" || ext == ".hpp")) {
        a.fontes.push_back(caminho);
      }
    }
    alvos.push_back(std::move(a));
  }
  return alvos;
}

}  // namespace nomes
