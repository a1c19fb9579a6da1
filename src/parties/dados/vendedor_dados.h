// Reads and writes of the employee, seller and user register on the network
// connection, always with bound values and by `recno`. A save, a delete and
// a rights write are each one business write (`EscritaRede`): the row, its
// rights, its password and the rename over every table that names the
// person, or nothing. Failures throw `ErroBanco`; nothing here shows a window.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "parties/regras/linha_cadastro.h"

class TConexao;

class TVendedoresDados {
public:
  explicit TVendedoresDados(TConexao& conexao) : m_conexao(conexao) {}

  // The list: `condicao` without "where" (may be empty), its one bound
  // value `:valor` when given.
  std::vector<TLinhaCadastro> Listar(const QString& condicao, const QString& ordem, int limite,
                                     const QString& valor = QString());
  std::optional<TLinhaCadastro> Ler(qint64 recno);
  std::vector<TLinhaCadastro> LerPorNome(const QString& nome);
  // The `nome` of another row whose column holds the value.
  std::optional<QString> NomeDeOutro(const QString& coluna, const QString& valor, qint64 exceto);
  // The row of a nickname; nullopt when none.
  std::optional<qint64> RecnoDoApelido(const QString& apelido);

  QString LerDireitos(qint64 recno);
  // Writes the rights text of one row (its own business write; not queued).
  void GravarDireitos(qint64 recno, const QString& direitos);

  // What a save writes besides the row.
  struct TGravacao {
    std::optional<QString> Direitos;  // the rights text when changed
    QString NomeAntigo;               // renames over every table when it differs
    std::function<void(const QString&)> Aviso;
  };
  // Inserts (Recno 0) or updates the row; returns its `recno` (an insert
  // takes the connection's insert id).
  qint64 Gravar(const TLinhaCadastro& linha, const TGravacao& extra);

  // Empty when the person may be deleted; otherwise the refusal text, naming
  // the commission or payable title, or the movement document, that names
  // the person.
  QString RecusaExclusao(const QString& nome);
  // Deletes the row and the person's accessible companies.
  void Excluir(qint64 recno, const QString& apelido);

  // The photos of a row (empty when none).
  QByteArray LerFoto(qint64 recno, const QString& coluna);

private:
  void renomear(class EscritaRede& escrita, const QString& antigo, const QString& novo,
                const std::function<void(const QString&)>& aviso);
  TConexao& m_conexao;
};

// Shared by the people registers: a table exists / holds a row.
bool TabelaComLinhas(TConexao& conexao, const QString& tabela);
bool TabelaExistente(TConexao& conexao, const QString& tabela);
