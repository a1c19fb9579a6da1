// The branch's movement package: the own company's movement of a period read
// from the network database in one consistent read and written as one zip
// package (members and manifest of exchange/regras/pacote_troca.h).
// Database failures throw ErroBanco; a package that cannot be written is
// reported by the return value, and then no file is left behind.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

#include "exchange/regras/pacote_troca.h"

class TConexao;

struct TMembroMontado {
  QString Nome;
  QByteArray Bytes;
  qint64 Linhas = 0;
};

class TPacoteFilial {
public:
  explicit TPacoteFilial(TConexao& rede) : m_rede(rede) {}

  // Reads every member of the package (in the archive's order, the month's event log
  // `tabelaLog` last when it exists) in one consistent read.
  void Montar(const QString& empresa, const QString& inicio, const QString& fim, const QString& tabelaLog);
  // The head office's package: the chosen tables (any order) in the
  // archive's order, in one consistent read; a table missing here is left out.
  void MontarMatriz(const QStringList& tabelas, const QString& inicio, const QString& fim);
  // The documents the sales member holds (0: the empty-sales question).
  qint64 Documentos() const { return m_documentos; }
  const std::vector<TMembroMontado>& Membros() const { return m_membros; }
  // Writes the package `arquivo` (any old one replaced) with the manifest.
  bool Gravar(const QString& arquivo, const TManifestoPacote& cabecalho, QString* erro) const;

private:
  TConexao& m_rede;
  std::vector<TMembroMontado> m_membros;
  qint64 m_documentos = 0;
  void lerMembro(const QString& nome, const QString& sql, const QString& empresa, const QString& inicio,
                 const QString& fim);
};

// The columns of each of the tables in the connection's database, in their
// order, read from the catalogue in one statement (each table looked up by
// its name); a table missing has none. `pacote`, when given, receives the
// server's max_allowed_packet. No tables, no statement. Throws ErroBanco.
std::map<QString, QStringList> ColunasDasTabelasTroca(TConexao& conexao, const QStringList& tabelas,
                                                     qint64* pacote = nullptr);
