/*
 * Archives single tables by running mariadb-dump into a temporary folder, zipping the dump and
 * putting the zip in the destination folder, and loads such zips back through the mariadb client.
 * Connection settings become a TAcessoFerramentas, which is written to a temporary option file
 * that the tool is pointed at. For batches, the offer functions pick rows, percorrer walks them on
 * their connections, and a lambda archives or restores one row and returns its error text, empty
 * meaning success. Tool failures come back as false plus a message, while queries run through
 * TConsulta can throw ErroBanco.
 */
#include "tabelas/dados/backup_tabelas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtDebug>

#include "platform/banco.h"
#include "platform/zip.h"

// Works in order: the configured address first, then the local server's socket or port over it,
// then the fallbacks for an empty host. The later steps rely on what the earlier ones left in Host
// and Socket.
TAcessoFerramentas TAcessoFerramentas::DaConexao(const TConexao& c) {
  TAcessoFerramentas a;
  // A configured port of 0 counts as unset and becomes 3306. The same substitution is repeated
  // below for a host text that SepararEndereco does not accept, which is then used trimmed but
  // unsplit.
  const EnderecoRede e = SepararEndereco(c.HostName, c.Port == 0 ? 3306 : c.Port);
  a.Host = e.Valido ? e.Host : c.HostName.trimmed();
  a.Porta = e.Valido ? e.Porta : (c.Port == 0 ? 3306 : c.Port);
  // For the local server a socket wins over a port; when neither is known, the configured host and
  // port stay.
  if (c.NoServidorLocal()) {
    const EnderecoServidor local = ServidorLocal();
    if (!local.Socket.isEmpty()) {
      a.Host = QStringLiteral("localhost");
      a.Socket = local.Socket;
    } else if (local.Porta != 0) {
      a.Host = QStringLiteral("127.0.0.1");
      a.Porta = local.Porta;
    }
  }
  if (a.Host.isEmpty()) a.Host = QStringLiteral("localhost");
  if (a.Socket.isEmpty() && a.Host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
    a.Host = QStringLiteral("127.0.0.1");  // "localhost" would mean the client's default socket
  a.Usuario = c.User;
  a.Senha = c.Password;
  a.Banco = c.Database;
  return a;
}

// Looks in database(), the connection's current schema, so a table of the same name in another
// schema does not count.
bool TabelaPresente(TConexao& conexao, const QString& tabela) {
  TConsulta q(&conexao);
  q.SetSQL(QStringLiteral("select count(*) from information_schema.tables where table_schema=database() and "
                          "table_name=") +
           TextoSql(tabela));
  q.Open();
  return !q.Eof() && q.Fields(0).AsString().toInt() > 0;
}

namespace {

QString valorOpcao(QString v) {
  // Backslashes are doubled before the quotes are escaped; the other way round would double the
  // backslashes the quote escape adds. For example, a"b\c comes out as "a\"b\\c" with its outer
  // quotes.
  v.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
  return QLatin1Char('"') + v + QLatin1Char('"');
}

// The tools' connection settings in an option file only the user can read;
// removed when the object goes.
class OpcoesCliente {
public:
  OpcoesCliente(const TAcessoFerramentas& a, const QString& pasta)
      : m_arquivo(QDir(pasta).filePath(QStringLiteral("cliente-XXXXXX.cnf"))) {
    // A file that cannot be created leaves m_ok false, and callers must ask Ok() before using
    // Argumento().
    if (!m_arquivo.open()) return;
    // The permissions are narrowed before the password is written, not after.
    m_arquivo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QByteArray t = "[client]\n";
    t += "user=" + valorOpcao(a.Usuario).toUtf8() + '\n';
    t += "password=" + valorOpcao(a.Senha).toUtf8() + '\n';
    // Socket and host with port exclude each other, and the protocol is spelled out so the client
    // does not choose one from the host name.
    if (!a.Socket.isEmpty()) {
      t += "socket=" + valorOpcao(a.Socket).toUtf8() + '\n';
      t += "protocol=socket\n";
    } else {
      t += "host=" + valorOpcao(a.Host).toUtf8() + '\n';
      t += "port=" + QByteArray::number(a.Porta) + '\n';
      t += "protocol=tcp\n";
    }
    m_arquivo.write(t);
    // The tool opens this file by name while the object still holds it open, so the buffered text
    // must be handed to the system first.
    m_arquivo.flush();
    m_ok = true;
  }
  bool Ok() const { return m_ok; }
  // Both callers put this first in the argument list, because the MariaDB tools accept
  // --defaults-extra-file only ahead of the other options.
  QString Argumento() const { return QStringLiteral("--defaults-extra-file=") + m_arquivo.fileName(); }

private:
  // The file is deleted with this member, so the object must live until the tool has finished.
  QTemporaryFile m_arquivo;
  bool m_ok = false;
};

// Runs a tool; its error output (or why it did not run) in `erro`.
bool rodar(const QString& programa, const QStringList& argumentos, const QString& entrada, const QString& saida,
           QString* erro) {
  QProcess p;
  // Redirecting to files lets a large dump pass between tool and disk without being held in this
  // program's memory. An empty path leaves that channel unredirected.
  if (!entrada.isEmpty()) p.setStandardInputFile(entrada);
  if (!saida.isEmpty()) p.setStandardOutputFile(saida);
  p.start(programa, argumentos);
  // The -1 here and below waits without a time limit: the calling thread is blocked for as long as
  // the tool runs.
  if (!p.waitForStarted(-1)) {
    if (erro) *erro = programa + QStringLiteral(": ") + p.errorString();
    return false;
  }
  p.waitForFinished(-1);
  const QString mensagem = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
  // A crash and a non-zero exit code both count as failure. Messages printed by a run that
  // succeeds are dropped, and a silent failure gets a generic text, such as "mariadb-dump terminou
  // com erro".
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    if (erro) *erro = mensagem.isEmpty() ? programa + QStringLiteral(" terminou com erro") : mensagem;
    return false;
  }
  return true;
}

// Returns false so that a caller can report and leave in one statement.
bool falhar(QString* erro, const QString& tabela, const QString& motivo) {
  if (erro) *erro = QStringLiteral("Tabela %1: %2").arg(tabela, motivo);
  return false;
}

}  // namespace

bool CopiarTabela(const TAcessoFerramentas& acesso, const QString& tabela, const QString& pastaDestino,
                  const QString& pastaTrabalho, QString* erro) {
  QDir().mkpath(pastaTrabalho);
  QDir().mkpath(pastaDestino);
  // Declared before the option file, so on the way out the option file goes first and the folder
  // follows with the dump and the zip, whichever return is taken.
  QTemporaryDir trabalho(QDir(pastaTrabalho).filePath(QStringLiteral("copia-XXXXXX")));
  if (!trabalho.isValid()) return falhar(erro, tabela, trabalho.errorString());
  OpcoesCliente opcoes(acesso, trabalho.path());
  if (!opcoes.Ok()) return falhar(erro, tabela, QStringLiteral("arquivo de opções não criado"));
  const QString sql = trabalho.filePath(tabela + QStringLiteral(".sql"));
  QString motivo;
  // --single-transaction reads transactional tables from one snapshot, which is why the table
  // locks can be skipped. --hex-blob keeps binary columns intact in a text file. Database and
  // table are positional and come last.
  if (!rodar(QStringLiteral("mariadb-dump"),
             {opcoes.Argumento(), QStringLiteral("--single-transaction"), QStringLiteral("--hex-blob"),
              QStringLiteral("--default-character-set=utf8mb4"), QStringLiteral("--skip-lock-tables"),
              QStringLiteral("--skip-triggers"), acesso.Banco, tabela},
             QString(), sql, &motivo))
    return falhar(erro, tabela, motivo);
  const QString zip = trabalho.filePath(tabela + QStringLiteral(".zip"));
  if (!ZipAdicionar(zip, sql, &motivo)) return falhar(erro, tabela, motivo);
  // The new archive goes in beside the old one and takes its name only whole.
  const QString destino = QDir(pastaDestino).filePath(tabela + QStringLiteral(".zip"));
  // The .novo copy lies in the destination folder itself, so the final rename stays within one
  // folder even when the work folder is on another disk.
  const QString novo = destino + QStringLiteral(".novo");
  // QFile::copy refuses to overwrite, so a .novo left by an interrupted run would block this one.
  QFile::remove(novo);
  if (!QFile::copy(zip, novo)) return falhar(erro, tabela, QStringLiteral("não foi possível gravar ") + destino);
  // QFile::rename does not replace an existing file, so the old archive has to make room first.
  QFile::remove(destino);
  if (!QFile::rename(novo, destino)) {
    QFile::remove(novo);
    return falhar(erro, tabela, QStringLiteral("não foi possível gravar ") + destino);
  }
  return true;
}

namespace {

// Unpacks the archive into a work folder and loads into the database the
// dumps `escolher` picks among the ".sql" files it holds (in name order).
// An archive holding none of them is refused and loads nothing.
bool carregarArquivo(const TAcessoFerramentas& acesso, const QString& arquivoZip, const QString& pastaTrabalho,
                     const QString& tabela, const std::function<QStringList(const QStringList&)>& escolher,
                     QString* erro) {
  QDir().mkpath(pastaTrabalho);
  QTemporaryDir trabalho(QDir(pastaTrabalho).filePath(QStringLiteral("restaura-XXXXXX")));
  if (!trabalho.isValid()) return falhar(erro, tabela, trabalho.errorString());
  QString motivo;
  // The archive is unpacked into a subfolder of its own, apart from the option file created later
  // in the same work folder.
  const QString pastaSql = trabalho.filePath(QStringLiteral("sql"));
  if (!ZipExtrair(arquivoZip, pastaSql, &motivo)) return falhar(erro, tabela, motivo);
  // The choice is made before the option file exists or a client runs, so an archive without the
  // wanted dump never reaches the server. Dumps in subfolders of the archive are not listed.
  const QStringList dumps =
      escolher(QDir(pastaSql).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name | QDir::IgnoreCase));
  if (dumps.isEmpty())
    return falhar(erro, tabela, arquivoZip + QStringLiteral(" não contém ") + tabela + QStringLiteral(".sql"));
  OpcoesCliente opcoes(acesso, trabalho.path());
  if (!opcoes.Ok()) return falhar(erro, tabela, QStringLiteral("arquivo de opções não criado"));
  // One client process per dump, stopping at the first that fails; dumps loaded before it stay
  // loaded.
  for (const QString& dump : dumps)
    if (!rodar(QStringLiteral("mariadb"), {opcoes.Argumento(), QStringLiteral("--batch"), acesso.Banco},
               QDir(pastaSql).filePath(dump), QString(), &motivo))
      return falhar(erro, tabela, motivo);
  return true;
}

}  // namespace

// The table's name comes from the archive's file name in lower case: Clientes.zip must hold
// clientes.sql. Other dumps in the same archive are ignored.
bool RestaurarTabela(const TAcessoFerramentas& acesso, const QString& arquivoZip, const QString& pastaTrabalho,
                     QString* erro) {
  const QString tabela = QFileInfo(arquivoZip).completeBaseName().toLower();
  const QString proprio = tabela + QStringLiteral(".sql");
  return carregarArquivo(
      acesso, arquivoZip, pastaTrabalho, tabela,
      [&](const QStringList& sqls) { return sqls.contains(proprio) ? QStringList{proprio} : QStringList(); }, erro);
}

// Here the lower-cased archive name serves only to label error messages; the selection takes the
// whole list.
bool RestaurarArquivo(const TAcessoFerramentas& acesso, const QString& arquivoZip, const QString& pastaTrabalho,
                      QString* erro) {
  return carregarArquivo(acesso, arquivoZip, pastaTrabalho, QFileInfo(arquivoZip).completeBaseName().toLower(),
                         [](const QStringList& sqls) { return sqls; }, erro);
}

// A name of seven letters or fewer is kept whole: "pedidosvenda" gives "pedidos1.zip" and "caixa"
// gives "caixa1.zip".
QString SegundoArquivoCaptura(const QString& tabela) { return tabela.left(7) + QStringLiteral("1.zip"); }

bool VerificarTabela(TConexao& conexao, const QString& tabela, QString* resultado) {
  auto verificar = [&](const QString& comando) {
    TConsulta q(&conexao);
    // A table name cannot be a bound parameter, so it is quoted with backticks, and backticks
    // inside it are removed so they cannot end the quoting early.
    q.SetSQL(comando + QLatin1Char(' ') + QStringLiteral("`%1`").arg(QString(tabela).remove(QLatin1Char('`'))));
    q.Open();
    QString texto;
    bool sao = true;
    for (; !q.Eof(); q.Next()) {
      // These statements answer with the columns table, operation, message type and message text;
      // fields 2 and 3 are the last two.
      const QString tipo = q.Fields(2).AsString(), msg = q.Fields(3).AsString();
      texto += tipo + QLatin1Char(' ') + msg + QLatin1Char('\n');
      // An error row condemns the table, as does a status that is neither OK nor "up to date".
      // Warnings and notes are kept in the text but do not change the verdict.
      if (tipo.compare(QLatin1String("error"), Qt::CaseInsensitive) == 0 ||
          (tipo.compare(QLatin1String("status"), Qt::CaseInsensitive) == 0 &&
           msg.compare(QLatin1String("OK"), Qt::CaseInsensitive) != 0 &&
           !msg.contains(QLatin1String("up to date"), Qt::CaseInsensitive)))
        sao = false;
    }
    qInfo().noquote() << comando << tabela << texto.trimmed();
    if (resultado) *resultado += texto;
    return sao;
  };
  if (verificar(QStringLiteral("check table"))) return true;
  TConsulta motor(&conexao);
  motor.SetSQL(QStringLiteral("select engine from information_schema.tables where table_schema=database() and "
                              "table_name=") +
               TextoSql(tabela));
  motor.Open();
  // Repair is tried for Aria alone. Another engine, or a table missing from information_schema,
  // keeps the failed verdict of the check.
  if (motor.Eof() || motor.Fields(0).AsString().compare(QLatin1String("Aria"), Qt::CaseInsensitive) != 0) return false;
  return verificar(QStringLiteral("repair table"));
}

QString PastaBackupDoDia(const QString& pastaPrograma, const QDate& dia) {
  return QDir(pastaPrograma).filePath(QStringLiteral("backup/") + dia.toString(QStringLiteral("yyyyMMdd")));
}

namespace {

bool tabelaComLinhas(TConexao& conexao, const QString& tabela) {
  TConsulta q(&conexao);
  // Stops at the first row found, which is cheaper than counting a large table.
  q.SetSQL(QStringLiteral("select 1 from `%1` limit 1").arg(QString(tabela).remove(QLatin1Char('`'))));
  q.Open();
  return !q.Eof();
}

}  // namespace

std::vector<TLinhaBackup> OfertaDeBackup(const TBancosBackup& bancos, bool soLocais, const QDate& referencia) {
  std::vector<TLinhaBackup> linhas = CatalogoBackup();
  // Month logs are looked for in the network database, so without that connection none are added.
  if (bancos.Rede)
    for (const TLinhaBackup& l :
         LinhasLogMensal(referencia, [&](const QString& t) { return TabelaPresente(*bancos.Rede, t); }))
      linhas.push_back(l);
  return LinhasOferecidas(linhas, soLocais, [&](const TLinhaBackup& l) {
    TConexao* c = bancos.Da(l);
    // The null and empty-name tests come first, so no query is sent on a connection that has no
    // database.
    if (!c || c->Database.isEmpty() || !TabelaPresente(*c, l.Tabela)) return false;
    // For a site row the || ends here, and the query for rows is not sent.
    return l.Site || tabelaComLinhas(*c, l.Tabela);
  });
}

std::vector<TLinhaBackup> OfertaDeRestauro(const QString& pasta, bool soLocais, const QDate& referencia) {
  // The archive's presence in the folder takes the place of TabelaPresente, so this offer needs no
  // connection.
  const auto existe = [&](const QString& t) { return QFileInfo::exists(QDir(pasta).filePath(t + QStringLiteral(".zip"))); };
  std::vector<TLinhaBackup> linhas = CatalogoBackup();
  for (const TLinhaBackup& l : LinhasLogMensal(referencia, existe)) linhas.push_back(l);
  // A table listed twice in the catalogue is offered once.
  QStringList vistas;
  return LinhasOferecidas(linhas, soLocais, [&](const TLinhaBackup& l) {
    if (vistas.contains(l.Tabela) || !existe(l.Tabela)) return false;
    vistas << l.Tabela;
    return true;
  });
}

namespace {

// Each row in turn, on its database; `tabela` archives or restores one and
// returns what went wrong (empty when it went through).
TResultadoBackup percorrer(const TBancosBackup& bancos, const std::vector<TLinhaBackup>& linhas,
                           const std::function<void(int, const QString&)>& passo,
                           const std::function<QString(TConexao&, const TLinhaBackup&, TResultadoBackup&)>& tabela) {
  TResultadoBackup r;
  for (int i = 0; i < int(linhas.size()); ++i) {
    const TLinhaBackup& l = linhas[size_t(i)];
    if (passo) passo(i, l.Tabela);
    TConexao* c = bancos.Da(l);
    // A row without a connection has already been announced to `passo`, but it enters neither
    // Feitas nor Erros.
    if (!c) continue;
    // The callback also receives `r`, so it can add an error of its own and still return an empty
    // text.
    const QString erro = tabela(*c, l, r);
    if (erro.isEmpty())
      r.Feitas << l.Tabela;
    else
      r.Erros << erro;
  }
  return r;
}

}  // namespace

TResultadoBackup ExecutarBackup(const TBancosBackup& bancos, const std::vector<TLinhaBackup>& linhas,
                                const QString& destino, const QString& trabalho, bool verificar,
                                const std::function<void(int, const QString&)>& passo) {
  return percorrer(bancos, linhas, passo, [&](TConexao& c, const TLinhaBackup& l, TResultadoBackup& r) {
    // A failed or throwing check is recorded, yet the copy is still attempted. Such a table can
    // therefore appear in both Erros and Feitas.
    try {
      QString resultado;
      if (verificar && !VerificarTabela(c, l.Tabela, &resultado))
        r.Erros << QStringLiteral("Tabela %1: %2").arg(l.Tabela, resultado.trimmed());
    } catch (const ErroBanco& e) {
      r.Erros << QStringLiteral("Tabela %1: %2").arg(l.Tabela, e.Mensagem);
    }
    QString erro;
    // The boolean can be ignored because CopiarTabela fills `erro` on each failing path and leaves
    // it empty on success.
    CopiarTabela(TAcessoFerramentas::DaConexao(c), l.Tabela, destino, trabalho, &erro);
    return erro;
  });
}

namespace {

// Each row's [table].zip loaded back; with `segundo`, then the table's
// second archive when the folder holds one.
TResultadoBackup carregarLinhas(const TBancosBackup& bancos, const std::vector<TLinhaBackup>& linhas,
                                const QString& origem, const QString& trabalho, bool segundo,
                                const std::function<void(int, const QString&)>& passo) {
  return percorrer(bancos, linhas, passo, [&](TConexao& c, const TLinhaBackup& l, TResultadoBackup&) {
    const QString zip = QDir(origem).filePath(l.Tabela + QStringLiteral(".zip"));
    if (!QFileInfo::exists(zip)) return QStringLiteral("Atenção: ") + zip + QStringLiteral(" não encontrado, não Restaurado.");
    const TAcessoFerramentas acesso = TAcessoFerramentas::DaConexao(c);
    QString erro;
    // This one return serves two cases: the message of a failed load, or an empty text when no
    // second archive is wanted. The second archive is tried only after the first has loaded.
    if (!RestaurarTabela(acesso, zip, trabalho, &erro) || !segundo) return erro;
    const QString outro = QDir(origem).filePath(SegundoArquivoCaptura(l.Tabela));
    // If this load fails, the row is reported as an error although its first archive is already in
    // the database.
    if (QFileInfo::exists(outro)) RestaurarArquivo(acesso, outro, trabalho, &erro);
    return erro;
  });
}

}  // namespace

TResultadoBackup ExecutarRestauro(const TBancosBackup& bancos, const std::vector<TLinhaBackup>& linhas,
                                  const QString& origem, const QString& trabalho,
                                  const std::function<void(int, const QString&)>& passo) {
  return carregarLinhas(bancos, linhas, origem, trabalho, false, passo);
}

TResultadoBackup CapturarEmpresaRemota(const TBancosBackup& bancos, const std::vector<TLinhaBackup>& linhas,
                                       const QString& origem, const QString& trabalho,
                                       const std::function<void(int, const QString&)>& passo) {
  return carregarLinhas(bancos, linhas, origem, trabalho, true, passo);
}

void RegistrarUltimoBackup(TConexao& local, const QDateTime& quando) {
  // There is no where clause: the statement writes to whatever rows configgrl holds.
  local.Executar(QStringLiteral("update configgrl set ultimobackup=") +
                 TextoSql(quando.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))));
}
