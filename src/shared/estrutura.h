// The table structure engine's own data: the pending column list of the
// declaration being checked, and what the engine knows of the live tables.
#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <set>
#include <utility>
#include <vector>

// One declared column: name and type lower-cased, size text as written
// ("20", "16,4" or empty).
struct TCampoDeclarado {
  QString Nome;
  QString Tipo;
  QString Tamanho;
};

// The pending declaration: columns in declaration order (at most 400).
class TDefinicoes {
public:
  static constexpr int MaximoCampos = 400;
  // False when the list is full or the name is empty.
  bool Adicionar(const QString& nome, const QString& tipo, const QString& tamanho);
  // The same from a declaration's Latin-1 texts, converted once each.
  bool Adicionar(QLatin1StringView nome, QLatin1StringView tipo, QLatin1StringView tamanho);
  void Limpar() { m_campos.clear(); }
  const std::vector<TCampoDeclarado>& Campos() const { return m_campos; }
  const TCampoDeclarado* Procurar(const QString& nome) const;
  bool Vazia() const { return m_campos.empty(); }

private:
  std::vector<TCampoDeclarado> m_campos;
};

// A declaration run while another is under way (an event's table made while
// a table is brought to its columns): the one under way is set aside whole,
// its storage untouched so that what walks its columns stays valid, and put
// back when this ends, however it ends.
class TDeclaracaoAParte {
public:
  explicit TDeclaracaoAParte(TDefinicoes& definicoes) : m_definicoes(definicoes) { std::swap(m_aParte, m_definicoes); }
  ~TDeclaracaoAParte() { std::swap(m_aParte, m_definicoes); }
  TDeclaracaoAParte(const TDeclaracaoAParte&) = delete;
  TDeclaracaoAParte& operator=(const TDeclaracaoAParte&) = delete;

private:
  TDefinicoes& m_definicoes;
  TDefinicoes m_aParte;
};

// A live column: lower-cased name, type word and the size that counts for
// the comparison (the length of character columns, 0 for every other type).
struct TCampoVivo {
  QString Nome;
  QString Tipo;
  int Tamanho = 0;
  bool AutoIncremento = false;
  // The digits and decimals of a numeric column (0 when it has none).
  int Precisao = 0;
  int Escala = 0;
};

struct TTabelaViva {
  std::vector<TCampoVivo> Campos;
  // Index name (lower case; "primary" for the primary key) -> its columns.
  std::map<QString, QStringList> Indices;
  // The unique ones among them.
  std::set<QString> Unicos;
  // The engine clause ("InnoDB", "Aria ROW_FORMAT=PAGE ...") of a table
  // the engine created or moved itself; empty when only the catalogue knows.
  QString Motor;
  // What the catalogue shows of the table's engine, when a creation run read
  // its database's engines: the engine, the row format and the table
  // options ("transactional=0 ..."); all empty when they were not read.
  QString MotorLido, FormatoLido, OpcoesLidas;
  const TCampoVivo* Procurar(const QString& nome) const;
  // True when some index has exactly these columns (lower case, in order).
  bool TemIndiceCom(const QStringList& colunas) const;
};

// The live structure of the tables of a database, read in one go (one query
// for the columns, one for the indexes) and kept during a structure-check
// run. Outside a run each table is read alone when it is checked.
class TEstruturaViva {
public:
  // Everything read so far is forgotten.
  void Limpar() {
    m_bancos.clear();
    m_carregados.clear();
    m_ausentes.clear();
  }
  // Whether every table of the database was read in one go.
  bool Carregado(const QString& banco) const { return m_carregados.count(banco) > 0; }
  void MarcarCarregado(const QString& banco) { m_carregados.insert(banco); }
  std::map<QString, TTabelaViva>& Banco(const QString& banco) { return m_bancos[banco]; }
  // A table the program itself dropped is known to be gone: its next check
  // creates it without reading the catalogue, until it is made or read again
  // (a table another station made meanwhile is then found by the creation).
  void MarcarAusente(const QString& banco, const QString& tabela) {
    m_bancos[banco].erase(tabela);
    m_ausentes[banco].insert(tabela);
  }
  void EsquecerAusencia(const QString& banco, const QString& tabela) {
    if (auto it = m_ausentes.find(banco); it != m_ausentes.end()) it->second.erase(tabela);
  }
  bool Ausente(const QString& banco, const QString& tabela) const {
    const auto it = m_ausentes.find(banco);
    return it != m_ausentes.end() && it->second.count(tabela) > 0;
  }

private:
  std::map<QString, std::map<QString, TTabelaViva>> m_bancos;
  std::set<QString> m_carregados;
  std::map<QString, std::set<QString>> m_ausentes;
};

// Whether a type word names a character column whose size is a length.
bool TipoComComprimento(const QString& tipo);
// The size of a declaration that the comparison uses: the whole-number value
// of the size text for character types ("16,4" reads as 0), 0 otherwise.
int TamanhoComparavel(const QString& tipo, const QString& tamanho);
// Whether a declared text type holds more than the live one (tinytext <
// text < mediumtext < longtext): the column is widened, never narrowed.
bool TextoMaisLargo(const QString& declarado, const QString& vivo);
