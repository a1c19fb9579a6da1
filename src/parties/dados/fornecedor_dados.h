// Reads and writes of the supplier register on the network connection, with
// bound values and by `recno`: the supplier list, its contacts and ratings,
// the lookups of the save checks, the references that stop a delete, and
// the save of a supplier with the rename of its trade name over every table
// that names it (one business write, `EscritaRede`). Failures throw
// `ErroBanco`; nothing here shows a window.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "parties/regras/fornecedor_regras.h"

class TConexao;
class TConsulta;

class TFornecedoresDados {
public:
  explicit TFornecedoresDados(TConexao& conexao) : m_conexao(conexao) {}

  std::vector<TLinhaCadastro> Listar(const RegrasFornecedor::TClausula& filtro, const QString& ordem, int limite);
  std::optional<TLinhaCadastro> Ler(qint64 recno);
  // Opens `consulta` over every column of these suppliers, in this order
  // (the listings read the suppliers the register lists).
  void AbrirListados(TConsulta& consulta, const std::vector<qint64>& recnos);
  std::optional<TLinhaCadastro> LerPorFantasia(const QString& fantasia);

  // The lookups of the save checks.
  RegrasFornecedor::TConsultasFornecedor Consultas();
  // The next participant code past every customer's and supplier's.
  QString ProximoCodigoParticipante();

  // Inserts (Recno 0) or updates the supplier and, when `antigo` differs
  // from its trade name, renames it everywhere; returns its `recno`. Given
  // the row as the window read it (`lido`), an update writes only the
  // columns changed from it, and one another station changed meanwhile is
  // an `ErroBanco` that names it, nothing written.
  qint64 Gravar(const TLinhaCadastro& fornecedor, const QString& antigo,
                const std::function<void(const QString&)>& aviso = {}, const TLinhaCadastro* lido = nullptr);
  // Empty when the supplier may be deleted; otherwise the refusal text.
  QString RecusaExclusao(const QString& fantasia);
  void Excluir(qint64 recno);

  // Contacts ("forneccontato") and ratings ("fornecavaliacao") of a supplier.
  std::vector<TLinhaCadastro> ListarDetalhe(const QString& tabela, qint64 registro);
  // Given the row as the window read it (`lida`), a change writes only its
  // columns changed since, refused as a supplier's save is when another
  // station changed one of them meanwhile.
  qint64 GravarDetalhe(const QString& tabela, const TLinhaCadastro& linha, const TLinhaCadastro* lida = nullptr);
  void ExcluirDetalhe(const QString& tabela, qint64 recno);

private:
  TConexao& m_conexao;
};
