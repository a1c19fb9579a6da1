// Reads and writes of the employee, seller and user register on the network
// connection, always with bound values and by `recno`. A save, a delete and
// a rights write are each one business write (`EscritaRede`): the row, its
// rights, its password and the rename over every table that names the
// person, or nothing. Failures throw `ErroBanco`; nothing here shows a window.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

#include "parties/regras/linha_cadastro.h"

class TConexao;
class TConsulta;

class TVendedoresDados {
public:
  explicit TVendedoresDados(TConexao& conexao) : m_conexao(conexao) {}

  // The list: `condicao` without "where" (may be empty), its one bound
  // value `:valor` when given.
  std::vector<TLinhaCadastro> Listar(const QString& condicao, const QString& ordem, int limite,
                                     const QString& valor = QString());
  // The same with a filter's bound values (`:name` in the condition).
  std::vector<TLinhaCadastro> Listar(const QString& condicao, const QMap<QString, QVariant>& valores,
                                     const QString& ordem, int limite);
  // Opens `consulta` over the listed people (the listings read it), with
  // the monthly payroll total `total`.
  void AbrirLista(TConsulta& consulta, const QString& condicao, const QMap<QString, QVariant>& valores,
                  const QString& ordem, int limite);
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
    QString ApelidoAntigo;            // the accessible companies follow a new nickname
    std::function<void(const QString&)> Aviso;
    // The row as the window read it: an update writes only the columns
    // changed from it, and one another station changed meanwhile is an
    // `ErroBanco` that names it, nothing written.
    const TLinhaCadastro* Lido = nullptr;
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
  // Stores a photo column of the row (empty bytes: none).
  void GravarFoto(qint64 recno, const QString& coluna, const QByteArray& bytes);

  // The activities assigned to a person, with the activity's name and
  // description (empty when the activity no longer exists).
  struct TAtividade {
    qint64 Recno = 0, IdAtividade = 0;
    QString Nome, Descricao;
  };
  std::vector<TAtividade> Atividades(qint64 idVendedor);
  // The activity's name and description; nullopt when there is none.
  std::optional<TAtividade> TipoAtividade(qint64 idAtividade);
  // Whether another row (not `exceto`) assigns that activity to the person.
  bool AtividadeRepetida(qint64 idVendedor, qint64 idAtividade, qint64 exceto);
  // Inserts (Recno 0) or updates the assignment; its `recno`.
  qint64 GravarAtividade(qint64 recno, qint64 idVendedor, qint64 idAtividade);
  void ExcluirAtividade(qint64 recno);

  // The companies a user may see (none: every company of the group).
  struct TEmpresaVisivel {
    qint64 Recno = 0;
    QString Descricao;
  };
  std::vector<TEmpresaVisivel> EmpresasVisiveis(const QString& apelido);
  qint64 GravarEmpresaVisivel(qint64 recno, const QString& apelido, const QString& descricao);
  void ExcluirEmpresaVisivel(qint64 recno);

private:
  void renomear(class EscritaRede& escrita, const QString& antigo, const QString& novo,
                const std::function<void(const QString&)>& aviso);
  TConexao& m_conexao;
};

// Shared by the people registers: a table exists / holds a row.
bool TabelaComLinhas(TConexao& conexao, const QString& tabela);
bool TabelaExistente(TConexao& conexao, const QString& tabela);
