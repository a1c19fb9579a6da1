// The promissory notes of a movement document: one row per instalment
// (`recpag` whose `documento` begins with the document's number) with the
// due date split into day, month name and year, the amount in words, the
// issuer (the instalment's customer) and the payee (the document's company
// in a group, else the configured company). The rows are kept in a
// temporary table of the connection, gone when the connection ends or when
// the print drops it: no work table is left in the network database.
// Failures throw ErroBanco.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class TConexao;

class TNotaPromissoriaDados {
public:
  explicit TNotaPromissoriaDados(TConexao& rede) : m_rede(rede) {}
  // The columns of the work table, in order.
  static QStringList Colunas();
  // Builds the work table; its name.
  QString Montar(const QString& empresa, const QString& numero);
  // The rows of the work table (values in the order of `Colunas`).
  std::vector<QStringList> Ler(const QString& tabela);
  void Descartar(const QString& tabela);

private:
  TConexao& m_rede;
};
