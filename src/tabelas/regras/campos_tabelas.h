// What the register editor does with a typed value before a row is saved:
// the rule of its column (capitals, no apostrophe, one of a pick list ...)
// and the checks of a whole row of the tables that have them. Plain rules, without
// a database: the lookups they need come in as functions.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

enum class RegraCampo {
  Nenhuma,
  BrancoNao,     // capitals; refused when empty
  Maiusculas,    // capitals; refused with an apostrophe
  SemApostrofo,  // as typed; refused with an apostrophe
  FirstUpper,    // each word with a capital
  SomenteF3,     // changed only through F3
  SomenteLeitura,
  ExigeLista,    // one of the column's pick list
};

// The rule of a column of a register table (names in any letter case).
RegraCampo RegraDoCampo(const QString& tabela, const QString& coluna);

// The text a typed value is stored as, or the refusal. `rotulo` is the
// column's title, `lista` its pick list, `apelido` the user's nickname.
struct TValorCampo {
  bool Aceito = true;
  QString Valor;
  QString Mensagem;  // when refused
};
TValorCampo AplicarRegraCampo(RegraCampo regra, const QString& texto, const QString& rotulo, const QStringList& lista,
                              const QString& apelido);

// Whether `texto` is a piece of `literal` (an empty text is not).
bool DentroDe(const QString& texto, const QString& literal);

// A row's check before it is written: the first refusal, or nothing.
struct TRecusaLinha {
  QString Coluna;    // the column selected for the user (empty: none)
  QString Mensagem;  // the whole text, nickname included where it goes
  bool Erro = false; // the box of kind "ERRO" instead of "OK"
};
// `valor` gives the row's columns ("recno": its record number, 0 when new);
// `localizar` the first `retorno` of the rows of a table whose columns hold
// the values, null when there is none.
using ValorDaLinha = std::function<QString(const QString& coluna)>;
using LocalizarValor = std::function<QString(const QString& tabela, const QString& retorno, const QStringList& colunas,
                                             const QStringList& valores)>;
std::optional<TRecusaLinha> ConferirLinha(const QString& tabela, const ValorDaLinha& valor,
                                          const LocalizarValor& localizar, const QString& apelido);

// The column whose rows go together when one of them is removed (a price
// table's code); "" for the tables removed row by row.
const char* ColunaDoGrupo(const QString& tabela);

// Where a row's key text is stored by name: the column of the key, and for
// a delete the tables that stop it, for a rename the tables that follow it.
struct TReferenciaChave {
  const char* Tabela;
  const char* Coluna;
};
// A table whose rows name the key stops a removal. The message's "{}" is
// the place found: a ledger row's kind (`recpag.tipo`), that kind or the
// row's own `tipo` when it is none of the six, or nothing; a message that
// begins with "," follows the user's nickname.
enum class LugarExclusao { Nenhum, Lancamento, LancamentoOuTipo };
struct TImpedeExclusao {
  const char* Tabela;
  const char* Coluna;
  const char* Mensagem;
  LugarExclusao Lugar = LugarExclusao::Nenhum;
};
struct TChaveTabela {
  const char* Tabela;
  const char* Coluna;  // the key column of the register table
  std::vector<TReferenciaChave> Renomear;  // renamed after a change (network table only)
  std::vector<TImpedeExclusao> Impede{};  // checked in order before a removal
};
const TChaveTabela* ChaveDaTabela(const QString& tabela);

// The ledger kind of `recpag.tipo` ("1" "Contas a Pagar" ...); empty for
// another value.
QString TipoDoLancamento(const QString& tipo);
