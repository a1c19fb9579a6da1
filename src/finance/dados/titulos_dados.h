// Reads of `recpag` and of the registers the ledger checks, and the texts of
// the statements that write a title. Values always go bound; table and
// column names come only from the callers' constants.
#pragma once

#include <QString>
#include <QVariantMap>
#include <optional>

#include "finance/regras/titulo.h"
#include "platform/banco.h"

class TTitulosDados {
public:
  explicit TTitulosDados(TConexao& conexao) : m_conexao(conexao) {}

  // The stored title; nothing when there is no such row. Throws ErroBanco.
  std::optional<TTitulo> Ler(qint64 recno);
  // The title on the current row of an open query over `recpag` (or its
  // archive `hstconta`, which has the same columns).
  static TTitulo DaLinha(const TConsulta& c);
  // The first column of the first row of a query with bound `:name`
  // parameters; nothing when there is no row. Throws ErroBanco.
  std::optional<QString> Valor(const QString& sql, const QVariantMap& parametros = {});
  bool Existe(const QString& sql, const QVariantMap& parametros = {}) { return Valor(sql, parametros).has_value(); }

  // The statements of a save, with the values bound.
  QString SqlInserir(const TTitulo& t) const;
  // A row the ledger's runs insert: the title's columns and its `nf` (and
  // its `numeroprotocolo` when it has one).
  QString SqlInserirComNf(const TTitulo& t) const;
  // Any statement with bound `:name` values.
  QString Sql(const QString& sql, const QVariantMap& parametros) const { return comValores(sql, parametros); }
  QString SqlAtualizar(const TTitulo& t) const;
  // Both rows of a transfer carry the paid amount.
  QString SqlTransferencia(const QString& documentoAuxiliar, double valor) const;
  // The pieces an apportionment run made.
  QString SqlApagarPecas(const QString& documentoAuxiliar) const;

private:
  TConexao& m_conexao;
  QString comValores(const QString& sql, const QVariantMap& parametros) const;
  QString inserir(const TTitulo& t, bool comNf) const;
};
