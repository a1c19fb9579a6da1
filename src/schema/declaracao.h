// Table declarations as data: a table's columns in declared order, handed to
// the hub's structure engine.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

// The database classes of the declarations.
inline const QString kClasseRede = QStringLiteral("Rede");
inline const QString kClasseLocal = QStringLiteral("Local");
inline const QString kClasseTmp = QStringLiteral("Tmp");

// The sample waiter a new user table gets (beside a sample seller), whom a
// new terminal's settings name as the default waiter and motoboy.
inline const QString kGarcomDeExemplo = QStringLiteral("JOAO DA SILVA Garçom");

struct ColunaDeclarada {
  const char* nome;
  const char* tipo;
  const char* tamanho;  // "15", "16,4" or "" for none
};

// The database classes: the shared database, the terminal's own, and the
// terminal's work tables.
inline const QString kRede = QStringLiteral("Rede");
inline const QString kLocal = QStringLiteral("Local");
inline const QString kTmp = QStringLiteral("Tmp");
// The vendor's two remote databases, each reached through a connection of
// its own: the web site's content and the customers' requests.
inline const QString kInternet = QStringLiteral("Internet");
inline const QString kRequisicao = QStringLiteral("Requisicao");

// Declares the columns in order and brings the table of the database class
// ("Rede", "Local", "Tmp") to them; the structure engine's result.
bool DeclararTabela(const QString& classe, const QString& tabela, const ColunaDeclarada* colunas, size_t quantidade);

template <size_t N>
bool DeclararTabela(const QString& classe, const QString& tabela, const ColunaDeclarada (&colunas)[N]) {
  return DeclararTabela(classe, tabela, colunas, N);
}

// Whether the table of the database class is what declaring these columns
// and these indexes (name, columns) would create afresh (the structure
// engine's `ComoSeriaCriada`); false when only the server could tell.
bool ComoSeriaDeclarada(const QString& classe, const QString& tabela, std::span<const ColunaDeclarada> colunas,
                        const QList<QPair<QString, QString>>& indices);

// One column's correction: its new value (an SQL expression) in the rows
// where its condition holds.
struct CorrecaoColuna {
  QString Coluna;
  QString Valor;
  QString Condicao;
};
// The statement that makes a table's corrections at once, each row read
// once: "update t set c=if(condition,value,c),... where (condition) or ...".
// Each condition names only its own column, so the result is that of one
// update a column in turn.
QString CorrecaoDeColunas(const QString& tabela, const QList<CorrecaoColuna>& correcoes);

// An archive or history table that repeats a live table's columns is
// declared from the live table's list, so the two cannot drift apart; what
// the archive keeps of its own is written as differences: a column placed
// right after another one, a column with a size or a type of its own.
struct ColunaMovida {
  const char* nome;
  const char* depoisDe;
};
struct ColunaComTamanho {
  const char* nome;
  const char* tamanho;
};
struct ColunaComTipo {
  const char* nome;
  const char* tipo;
  const char* tamanho;
};
// The live list with the differences applied, moves first and in order
// (names compared without case). A name that is not in the list is a
// programming error and throws std::logic_error.
std::vector<ColunaDeclarada> ColunasDerivadas(std::span<const ColunaDeclarada> viva,
                                              std::initializer_list<ColunaMovida> movidas,
                                              std::initializer_list<ColunaComTamanho> tamanhos = {},
                                              std::initializer_list<ColunaComTipo> tipos = {});

// A key or index of a declared table (an existing one is left alone).
void IndiceTabela(const QString& classe, const QString& tabela, const char* nome, const char* colunas);

// A unique key of one column of a declared table: rows that repeat a value
// are removed first (the lowest record number stays), then the key is added;
// nothing when it is there already, a failure only logged.
void ChaveUnicaTabela(const QString& classe, const QString& tabela, const char* nome, const char* coluna);

// A declared table and its indexes, requested in order after the structure
// check (`colunas` "Primary": the primary key on the column `nome`).
struct IndiceDeclarado {
  const char* nome;
  const char* colunas;
};
template <size_t N>
void DeclararComIndices(const QString& classe, const QString& tabela, const ColunaDeclarada (&colunas)[N],
                        std::initializer_list<IndiceDeclarado> indices) {
  DeclararTabela(classe, tabela, colunas, N);
  for (const IndiceDeclarado& i : indices) IndiceTabela(classe, tabela, i.nome, i.colunas);
}

// The class of a declaration that may go either way: "Local" with a context,
// "Rede" without.
inline QString ClassePorContexto(const void* contexto) {
  return contexto ? QStringLiteral("Local") : QStringLiteral("Rede");
}

// Seed rows: while the network table holds no row in `coluna`, each
// statement runs once, without replication. False when the table had rows.
bool SemearSeVazia(const QString& tabela, const QString& coluna, const QStringList& comandos);
// The same for a table of the local database.
bool SemearLocalSeVazia(const QString& tabela, const QString& coluna, const QStringList& comandos);
// The two widened tax columns (mva, IcmsSubstituicao) of an item table, on
// the database of the declaration's class; a failure is only logged.
void AlargarColunasImposto(const QString& classe, const QString& tabela);
// Brings a double column to DOUBLE(16,7) when its precision differs (the
// structure engine compares whole sizes only); nothing when it is sound.
void AlargarDouble(const QString& classe, const QString& tabela, const char* coluna);
// Puts a working table of the terminal (the rows of the sale being keyed)
// in the crash-safe Aria engine with its logged page format: a row is on
// disk when its statement returns, as the fiscal printer has already
// printed it, without InnoDB's transaction machinery (the table is written
// one statement at a time); nothing when it is there already, a failure
// only logged.
void MotorSemSincronia(const QString& classe, const QString& tabela);
// Puts a work table that a routine empties and fills anew at every use (a
// report's or a print's rows, rebuilt from the ledger each time) in an
// engine without transactions, log or disk sync (Aria's page format without
// its log): a write costs the rows alone, and emptying the table is instant. Nothing of it survives a
// crash that matters (the next use fills it again), but a failed write is
// not rolled back: its writer empties the table itself (`ReescreverTrabalho`).
// Nothing when it is there already; a table made before is changed with its
// rows kept; a failure only logged.
void MotorDeTrabalho(const QString& classe, const QString& tabela);
// Seed rows of a network table: only when the table yields no row for
// `coluna`, inserts the rows, in order and without replication, in one
// statement: `inicio` followed by each row's values as quoted texts in
// parentheses. When the server refuses it (nothing is kept), one insert per
// row: a failing one is logged and the next one still runs. True when the
// table was found empty and seeded.
bool SemearTabela(const QString& tabela, const QString& coluna, const QString& inicio,
                  const QList<QStringList>& linhas);
// The same with values of any kind (texts, numbers, pictures), each written
// as an escaped literal.
bool SemearValores(const QString& tabela, const QString& coluna, const QString& inicio,
                   const QList<QVariantList>& linhas);
