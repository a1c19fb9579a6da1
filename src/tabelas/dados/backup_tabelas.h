// One table's backup and restore through the database server's own tools:
// the table's structure and rows written by `mariadb-dump --single-transaction`
// into [table].sql, packed alone into [table].zip; a restore loads that file
// with the `mariadb` client into the running server. The same against a
// central server or any node of a cluster; nothing is stopped.
#pragma once

#include <QString>

class TConexao;

// Where and as whom the tools connect: the connection's own settings. The
// password goes only into an option file readable by the user alone.
struct TAcessoFerramentas {
  QString Host;
  unsigned Porta = 3306;
  QString Socket;
  QString Usuario;
  QString Senha;
  QString Banco;
  static TAcessoFerramentas DaConexao(const TConexao& conexao);
};

// Whether the table exists in the connection's database (information_schema).
bool TabelaPresente(TConexao& conexao, const QString& tabela);

// Writes [pastaDestino]/[table].zip, replacing an older one only when the new
// archive is whole. `pastaTrabalho` holds the intermediate files (removed
// after). False with the table named and the tool's message in `erro`; no
// partial archive is left.
bool CopiarTabela(const TAcessoFerramentas& acesso, const QString& tabela, const QString& pastaDestino,
                  const QString& pastaTrabalho, QString* erro);

// Loads [table].sql from the archive into the database. False with the
// table named and the tool's message in `erro`.
bool RestaurarTabela(const TAcessoFerramentas& acesso, const QString& arquivoZip, const QString& pastaTrabalho,
                     QString* erro);
// Loads every ".sql" file the archive holds, in name order (an archive
// whose name does not name its table). False, named by the archive, when
// it holds none or one fails to load.
bool RestaurarArquivo(const TAcessoFerramentas& acesso, const QString& arquivoZip, const QString& pastaTrabalho,
                      QString* erro);

// "check table" of the table; an Aria table reported damaged is repaired.
// The results go to the program's log. False when it stays damaged.
bool VerificarTabela(TConexao& conexao, const QString& tabela, QString* resultado = nullptr);

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <functional>
#include <vector>

#include "tabelas/regras/backup_catalogo.h"

// The connections a backup reads: the network database's tables ("R"), the
// workstation's own ("L") and the web site's (site rows; null when the
// program has none).
struct TBancosBackup {
  TConexao* Rede = nullptr;
  TConexao* Local = nullptr;
  TConexao* Site = nullptr;
  TConexao* Da(const TLinhaBackup& linha) const { return linha.Site ? Site : linha.Escopo == QLatin1Char('L') ? Local : Rede; }
};

// The day's backup folder: [program folder]/backup/yyyymmdd.
QString PastaBackupDoDia(const QString& pastaPrograma, const QDate& dia);

// The rows a backup offers: the catalogue and the month logs of the 31 steps
// back from `referencia`, present in their database and, but for site rows,
// not empty; on a workstation only its local tables.
std::vector<TLinhaBackup> OfertaDeBackup(const TBancosBackup& bancos, bool soLocais, const QDate& referencia);
// The rows a restore offers: those whose [table].zip is in the folder.
std::vector<TLinhaBackup> OfertaDeRestauro(const QString& pasta, bool soLocais, const QDate& referencia);

struct TResultadoBackup {
  QStringList Feitas;  // tables archived (or restored)
  QStringList Erros;   // one line per table that failed, with the tool's message
};

// Archives each row into the folder (checked first when `verificar`); a
// table that fails is reported and the others still go. `passo` is told
// each table before it starts.
TResultadoBackup ExecutarBackup(const TBancosBackup& bancos, const std::vector<TLinhaBackup>& linhas,
                                const QString& destino, const QString& trabalho, bool verificar,
                                const std::function<void(int indice, const QString& tabela)>& passo = {});
// Loads each row's archive from the folder back into its database.
TResultadoBackup ExecutarRestauro(const TBancosBackup& bancos, const std::vector<TLinhaBackup>& linhas,
                                  const QString& origem, const QString& trabalho,
                                  const std::function<void(int indice, const QString& tabela)>& passo = {});

// The second archive a remote company sends for a table: its first seven
// letters followed by "1.zip".
QString SegundoArquivoCaptura(const QString& tabela);
// The capture of a remote company: each row's [table].zip loaded as a
// restore does, then its second archive when the folder holds one.
TResultadoBackup CapturarEmpresaRemota(const TBancosBackup& bancos, const std::vector<TLinhaBackup>& linhas,
                                       const QString& origem, const QString& trabalho,
                                       const std::function<void(int indice, const QString& tabela)>& passo = {});

// The local configuration row keeps when the last backup ran.
void RegistrarUltimoBackup(TConexao& local, const QDateTime& quando);
