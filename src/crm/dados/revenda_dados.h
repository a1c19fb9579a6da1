// Reads and writes of the reseller register on the network connection,
// always with bound values and by `recno`. A save is one business write
// (`EscritaRede`): the row and, when its trade name changed, the rename over
// every table that names the reseller, or nothing. Failures throw
// `ErroBanco`; nothing here shows a window.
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

class TRevendasDados {
public:
  explicit TRevendasDados(TConexao& conexao) : m_conexao(conexao) {}

  // The list: `condicao` without "where" (may be empty) with its bound values.
  std::vector<TLinhaCadastro> Listar(const QString& condicao, const QMap<QString, QVariant>& valores,
                                     const QString& ordem, int limite);
  // Opens `consulta` over the same rows (the listings read it).
  void AbrirLista(TConsulta& consulta, const QString& condicao, const QMap<QString, QVariant>& valores,
                  const QString& ordem, int limite);
  std::optional<TLinhaCadastro> Ler(qint64 recno);
  // The trade name of another reseller with that CPF.
  std::optional<QString> DonoDoCpf(const QString& cpf, qint64 exceto);

  // Inserts (Recno 0) or updates the row; returns its `recno`. With a
  // `nomeAntigo` other than the saved trade name, the rename reaches every
  // table of the cascade (rows holding the old name only), each step told
  // through `aviso` (an empty text at the end).
  // Given the row as the window read it (`lido`), an update writes only the
  // columns changed from it, and one another station changed meanwhile is
  // an `ErroBanco` that names it, nothing written.
  qint64 Gravar(const TLinhaCadastro& linha, const QString& nomeAntigo = QString(),
                const std::function<void(const QString&)>& aviso = {}, const TLinhaCadastro* lido = nullptr);

  // Empty when the reseller may be deleted; otherwise the refusal naming the
  // commission title or the movement document that names it.
  QString RecusaExclusao(const QString& fantasia);
  void Excluir(qint64 recno);

  QByteArray LerFoto(qint64 recno);
  void GravarFoto(qint64 recno, const QByteArray& jpeg);  // empty: none
  // Writes the notes history of the row.
  void GravarHistorico(qint64 recno, const QString& historico);

private:
  TConexao& m_conexao;
};
