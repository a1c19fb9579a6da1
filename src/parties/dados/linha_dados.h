// The people registers' rows as the screens hold them: read from a query
// (dates "dd/mm/yyyy", clock times "hh:mm") and written back as an insert
// (no `recno`) or an update by `recno`, every value bound.
#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

#include "parties/regras/linha_cadastro.h"

class TConexao;
class TConsulta;

// What a table's columns are: the ones the screen keeps, and their kinds.
struct TColunasTabela {
  std::function<bool(const QString&)> Conhecida;
  std::function<bool(const QString&)> Data = [](const QString&) { return false; };
  std::function<bool(const QString&)> DataHora = [](const QString&) { return false; };
  std::function<bool(const QString&)> Horario = [](const QString&) { return false; };
  QString FormatoDataHora = QStringLiteral("dd/MM/yyyy hh:mm:ss");
};

// The current row of the query.
TLinhaCadastro LinhaDaConsulta(const TConsulta& q, const TColunasTabela& colunas);

// Sets the statement that writes the row: an insert when its `recno` is 0,
// else an update by `recno`; `valor` binds each known column's text. Given
// the row as the window read it (`lida`), an update writes only the columns
// changed from it, so another station's change to another column stays;
// false, and no statement, when none changed.
bool PrepararGravacao(TConsulta& q, const QString& tabela, const TLinhaCadastro& linha,
                      const TColunasTabela& colunas,
                      const std::function<QVariant(const QString& coluna, const QString& texto)>& valor,
                      const TLinhaCadastro* lida = nullptr);

// Refuses, with an `ErroBanco` that names them (`TextoChoque`), a save of
// columns another station changed since the window read the row
// (`ColunasEmChoque` of the columns changed from `lida`). The stored row is
// read as `colunas` reads it and stays locked until the caller's
// transaction ends; a row no longer there is refused as well. A column of
// `seVazias` (a code the save draws for a row that has none) that another
// station filled meanwhile keeps that station's value: it is put into
// `linha`, and is no clash.
void ConferirOutraEstacao(TConexao& conexao, const QString& tabela, const TLinhaCadastro& lida,
                          TLinhaCadastro& linha, const TColunasTabela& colunas,
                          const QStringList& seVazias = {QStringLiteral("codigoparticipante")});

// The value bound for a column's text: dates ("dd/mm/yyyy"), clock times
// ("hh:mm"), date-times and numbers (those `numero` names) as their kinds,
// null when empty or with a day or hour not above zero; texts as typed.
QVariant ValorColunaCadastro(const TColunasTabela& colunas, const std::function<bool(const QString&)>& numero,
                             const QString& coluna, const QString& valor);

// Opens the rows of `tabela` whose record numbers are listed, in the list's
// order (a register's listed rows, for its reports).
void AbrirListadosTabela(TConsulta& q, const QString& tabela, const std::vector<qint64>& recnos);

// Opens the query; false, with no rows, when its table does not exist (a
// register not in use yet); other failures throw ErroBanco.
bool AbrirSeExiste(TConsulta& q);

// The state's name of a state code, and the code of a state's name (table
// `estado`); none when the state is not there.
std::optional<QString> NomeDoEstado(TConexao& conexao, const QString& codigo);
std::optional<QString> CodigoDoEstado(TConexao& conexao, const QString& nome);
