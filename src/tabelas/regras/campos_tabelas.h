// What the register editor does with a typed value before a row is saved:
// the rule of its column (capitals, no apostrophe, one of a pick list ...)
// and the checks of a whole row of the tables that have them. Plain rules, without
// a database: the lookups they need come in as functions.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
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
  Numerico,      // a whole number other than 0, without leading zeros
  ForcaDecimal,  // a number with thousands points and two decimals
  DataValida,    // a date, or empty
  DataHoraValida,  // a date and time, or empty
};

// The rule of a column of a register table (names in any letter case).
RegraCampo RegraDoCampo(const QString& tabela, const QString& coluna);

// The text a typed value is stored as, or the refusal. `rotulo` is the
// column's title, `lista` its pick list, `apelido` the user's nickname.
struct TValorCampoTabela {
  bool Aceito = true;
  QString Valor;
  QString Mensagem;  // when refused
  // A refusal typed into the field: it is emptied (`Esvaziar`) and the
  // operation ends after the message (`Interromper`); a blank refused keeps
  // the field's value and lets the operation go on.
  bool Esvaziar = false;
  bool Interromper = false;
};
TValorCampoTabela AplicarRegraCampo(RegraCampo regra, const QString& texto, const QString& rotulo, const QStringList& lista,
                              const QString& apelido);

// Whether `texto` is a piece of `literal` (an empty text is not).
bool DentroDe(const QString& texto, const QString& literal);

// Every query column of a shared rule ("grupo", "descricao"), the query in
// lower case: the rule runs as the field is left.
std::vector<std::pair<QString, QString>> CamposComRegra();
// A nozzle's name: a number in two digits ("3" is "03"); null for a text
// whose number is 0.
QString NomeDoBico(const QString& texto);

// A row's check before it is written: the first refusal, or nothing.
struct TRecusaLinha {
  QString Coluna;    // the column selected for the user (empty: none)
  QString Mensagem;  // the whole text, nickname included where it goes
  bool Erro = false; // the box of kind "ERRO" instead of "OK"
  QString Titulo{};  // the box's caption ("": "Atenção")
};
// `valor` gives the row's columns ("recno": its record number, 0 when new);
// `localizar` the first `retorno` of the rows of a table whose columns hold
// the values, null when there is none.
using ValorDaLinha = std::function<QString(const QString& coluna)>;
using LocalizarValor = std::function<QString(const QString& tabela, const QString& retorno, const QStringList& colunas,
                                             const QStringList& valores)>;
// What some rows' checks read beyond the row, and the values the checks
// write into it (a table number in three digits, a stamp, a default).
struct TContextoLinha {
  bool MultiEmpresa = false;
  QStringList EmpresasVisiveis;  // the companies the user sees
  QString Agora;                 // the hub's date and time text
  QStringList Modulos;           // the suite's module names of the editor
  QStringList PerfilBaseAnterior;  // the seven links when the edit began
  bool Novo = false;             // the row is being inserted
  QString RotuloProdutoKit;      // the kit's product column's title
  // A price table's heading: being edited or inserted; without any row.
  bool CabecalhoEditando = false, CabecalhoVazio = false;
  std::function<void(const QString& coluna, const QString& valor)> Definir;
};
std::optional<TRecusaLinha> ConferirLinha(const QString& tabela, const ValorDaLinha& valor,
                                          const LocalizarValor& localizar, const QString& apelido,
                                          const TContextoLinha& contexto = {});
// What a price table's item does before it is saved: the heading posted
// first (and nothing else checked), or the item refused without a heading.
enum class PassoItemPreco { Conferir, GravarCabecalho, SemCabecalho };
PassoItemPreco PassoDoItemDePreco(const TContextoLinha& contexto);

// The column whose rows go together when one of them is removed (a price
// table's code); "" for the tables removed row by row.
const char* ColunaDoGrupo(const QString& tabela);

// Where a row's key text is stored by name: the column of the key, and for
// a delete the tables that stop it, for a rename the tables that follow it.
struct TReferenciaChave {
  const char* Tabela;
  const char* Coluna;
  const char* Aviso = "";     // the notice shown while it runs ("": the one before)
  const char* Condicao = "";  // more of its where clause
};
// A table whose rows name the key stops a removal. The message's "{}" is
// the place found: a ledger row's kind (`recpag.tipo`), that kind or the
// row's own `tipo` when it is none of the six, or nothing; a message that
// begins with "," follows the user's nickname.
// `Valor`: the message's "{}" is the `descricao` of the row found.
enum class LugarExclusao { Nenhum, Lancamento, LancamentoOuTipo, Valor };
struct TImpedeExclusao {
  const char* Tabela;
  const char* Coluna;
  const char* Mensagem;
  LugarExclusao Lugar = LugarExclusao::Nenhum;
  const char* Condicao = "";  // more of its where clause
};
struct TChaveTabela {
  const char* Tabela;
  const char* Coluna;  // the key column of the register table ("recno": its number)
  std::vector<TReferenciaChave> Renomear;  // renamed after a change (network table only)
  std::vector<TImpedeExclusao> Impede{};  // checked in order before a removal
  bool RenomearSempre = false;  // also when the key did not change
};
const TChaveTabela* ChaveDaTabela(const QString& tabela);

// The ledger kind of `recpag.tipo` ("1" "Contas a Pagar" ...); empty for
// another value.
QString TipoDoLancamento(const QString& tipo);
