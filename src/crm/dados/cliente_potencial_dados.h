// Reads and writes of the potential-client register (`clipot`) on the
// network database: the list (the first hundred, or every row of a filter)
// with its count, one prospect, the save with the rename reaching every
// table that names the prospect, the deletion with its tests, and the two
// ends of a prospect's life: the stand-by copy and the conversion into a
// customer. Each write is one transaction that checks, inside it, what it
// depends on. Throws ErroBanco; never shows a window.
//
// Other windows (the filter, the listings, the contact book) read the same
// list through `Abrir` with their own condition.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <utility>
#include <vector>

#include "crm/regras/cliente_potencial.h"

class TConexao;
class TConsulta;

class TClientePotencialDados {
public:
  using TCampos = RegrasClientePotencial::TCampos;
  using TValores = std::vector<std::pair<QString, QVariant>>;

  explicit TClientePotencialDados(TConexao& conexao) : m_conexao(conexao) {}

  // The columns the register edits, in `clipot`'s spelling.
  static const QStringList& Colunas();
  // A column name of the table (any case) in its declared spelling; empty
  // for anything else (a sort column comes from the grid, never from text).
  static QString ColunaDeclarada(const QString& nome);

  // Opens the list: `condicao` empty or " where ..." with its `:name`
  // values, sorted by `ordem` (a declared column), the first hundred rows
  // when `limitada`.
  void Abrir(TConsulta& lista, const QString& condicao, const TValores& valores, const QString& ordem, bool limitada);
  // Rows of the table under the condition.
  qint64 Contar(const QString& condicao = QString(), const TValores& valores = {});
  // Another prospect (not `recno`) with this trade name.
  bool FantasiaDuplicada(const QString& fantasia, qint64 recno);
  // The company names the user may choose (tmp table `empresav`).
  QStringList EmpresasDoUsuario(TConexao& tmp);
  // The row of a postal code: street, district, state code, city; empty
  // when the table has no such code; `tabelaVazia` when it has none at all.
  QStringList Cep(const QString& cep, bool& tabelaVazia);
  // The state name of a code, or the code of a name.
  QString EstadoDaUf(const QString& uf);
  QString UfDoEstado(const QString& estado);
  // A column of a small register table, for the country and state lists ("pais", "pais").
  QStringList Lista(const QString& tabela, const QString& coluna);

  // Saves the prospect: inserted when `recno` is 0 (the new record number
  // returned), else updated; a trade name changed from `antigo` follows on
  // the visits, quotes and orders, sales and service contracts in the same
  // write. `Aniversario` follows `Nascimento` ("dd/mm/yyyy" or empty).
  qint64 Gravar(const TCampos& campos, qint64 recno, const QString& antigo);

  // Why a prospect cannot be deleted: "Impossível Excluir. Registro Usado
  // em Movimentação de Estoque [VN-..." naming the sale or order that uses
  // its name; empty when it can (a name that became a customer's always can).
  QString MotivoNaoExcluir(const QString& fantasia);
  // Deletes the prospect with its service contracts; the refusal above,
  // checked inside the write, or empty when deleted.
  QString Excluir(qint64 recno);
  // Copies the prospect into the stand-by list and deletes it, as one
  // write; the refusal (nothing written) or empty.
  QString StandBy(qint64 recno, const QDateTime& agora);
  // Converts the prospect through `converter` (the hub's conversion, given
  // the prospect's row; false when it refused and told why) and deletes it,
  // as one write; false when nothing was written.
  bool Converter(qint64 recno, const std::function<bool(TConsulta& prospecto)>& converter);

private:
  TConexao& m_conexao;
};
