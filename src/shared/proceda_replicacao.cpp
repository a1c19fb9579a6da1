// Replication of statements: the timer that replays the queue `sincronia`
// of the local database (shared/dados/nucleo_replicacao.cpp), the remote
// server the terminal's settings name, and the reload of the local data from
// the remote server named in `ipsincronia`.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <utility>

#include "shared/mensagem.h"
#include "shared/rotinas_texto.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"

namespace {

// The dump and client programs: the program folder's "mysql/bin" first, then
// the system's.
QString acharFerramenta(const QString& pastaPrograma, const QStringList& nomes) {
  // All the names are tried in the program folder before the system is searched, so an older-named
  // tool shipped there wins over a newer-named one installed on the machine. An empty result means
  // neither place has it.
  for (const QString& n : nomes) {
    const QString local = pastaPrograma + QStringLiteral("/mysql/bin/") + n;
    if (QFileInfo(local).isExecutable()) return local;
  }
  for (const QString& n : nomes) {
    const QString p = QStandardPaths::findExecutable(n);
    if (!p.isEmpty()) return p;
  }
  return {};
}

// Runs a tool and waits for it, letting window messages run; false with the
// reason when it could not start or did not end well. The password goes
// through the tool's environment, never on its command line, where every
// user of the machine could read it.
bool rodarFerramenta(QProcess& p, const QString& programa, const QStringList& args, const QString& senha,
                     QString* erro) {
  // Starts from the system environment because setting a process environment replaces the
  // inherited one. Both the dump and the client read MYSQL_PWD.
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.insert(QStringLiteral("MYSQL_PWD"), senha);
  p.setProcessEnvironment(ambiente);
  p.start(programa, args);
  if (!p.waitForStarted(10000)) {
    *erro = p.errorString();
    return false;
  }
  // Waits in slices of 200 ms so the windows keep painting. Timers and user actions can therefore
  // run in the middle of this call. The state test ends the loop when the wait returns false
  // because the process has already stopped.
  while (!p.waitForFinished(200)) {
    if (p.state() == QProcess::NotRunning) break;
    QCoreApplication::processEvents();
  }
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    *erro = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
    // A tool that fails without writing to its error output still gives a reason, its exit code.
    if (erro->isEmpty()) *erro = QStringLiteral("código de saída %1").arg(p.exitCode());
    return false;
  }
  return true;
}

// True when the dump file ends with the dump program's completion line.
bool dumpCompleto(const QString& arquivo) {
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const qint64 tamanho = f.size();
  // Only the tail is read, since a dump can be large: a file of 10000 bytes is read from 9488, one
  // of 300 bytes from 0.
  f.seek(std::max<qint64>(0, tamanho - 512));
  return f.readAll().contains("-- Dump completed");
}

}  // namespace

// ---------------------------------------------------------------------------
// Replay

void TFormProceda::TempoReplicacaoTimer() {
  // Stopped during the replay so that a long one is not entered again by its own timer. The next
  // interval counts from the end of the replay.
  TempoReplicacao.stop();
  ReproduzirFila();
  TempoReplicacao.start();
}

// The values are filled by position: host, database, user, password. Without the settings object
// the destination comes back empty.
TDestinoReplicacao TFormProceda::DestinoReplicacao() const {
  if (!Variaveis) return {};
  return {Variaveis->ReplicacaoHostName, Variaveis->ReplicacaoDataBaseRemota, Variaveis->ReplicacaoUser,
          Variaveis->ReplicacaPassword};
}

// ---------------------------------------------------------------------------
// Reload of the local data

bool TFormProceda::CargaDadosServidor(const QString& extras) {
  if (!ReplicacaoLigada) return false;
  const QString pasta = PastaPrograma();
  const QString dump = acharFerramenta(pasta, {QStringLiteral("mariadb-dump"), QStringLiteral("mysqldump")});
  const QString cliente = acharFerramenta(pasta, {QStringLiteral("mariadb"), QStringLiteral("mysql")});
  bool falta = false;
  // Both tools are checked before giving up, so a machine lacking the two gets both questions in
  // one call.
  for (const auto& [caminho, nome] : {std::pair{dump, QStringLiteral("mariadb-dump")},
                                      std::pair{cliente, QStringLiteral("mariadb")}}) {
    if (!caminho.isEmpty()) continue;
    falta = true;
    const QString esperado = pasta + QStringLiteral("/mysql/bin/") + nome;
    const QString resposta = MostrarMensagem(
        ApelidoUsuario.Text + QStringLiteral(", não encontrei o arquivo [ ") + esperado +
            QStringLiteral(" ] sem esse arquivo não será possível fazer o backup ") +
            QStringLiteral("podemos resolver o problema com um dos passos a seguir.") + kNl +
            QStringLiteral("1 - Baixar o arquivo agora, estando conectado à internet.") + kNl +
            QStringLiteral("2 - Baixar o arquivo na área de utilitários do site ") + EnderecoSite + QLatin1Char('.') +
            kNl + QStringLiteral("3 - Baixar a versão completa no site ") + EnderecoSite + QLatin1Char('.') + kNl +
            QStringLiteral("       Para opção 1 click em SIM. "),
        QStringLiteral("Falta de Arquivo"), QStringLiteral("?"), 0, CorMensagem::Vermelho, 0, width() / 2);
    if (resposta == QLatin1String("SIM")) {
      if (Vizinhos().InternetReceber)
        Vizinhos().InternetReceber(pasta + QStringLiteral("/mysql/bin/"), QStringLiteral("/public/util/") + nome,
                                   nome);
    } else {
      RegistraLog(QStringLiteral("replicação impedida"),
                  ApelidoUsuario.Text + QStringLiteral(" falta do arquivo ") + nome);
    }
  }
  // Even a tool just downloaded ends this call: the paths above were looked up before the
  // download, and the reload has to be asked for again.
  if (falta) return false;

  // The reload would overwrite local rows not yet sent to the server, so one pending queue entry
  // for this table stops it. With the table empty the queue is not looked at.
  if (!ValorSqlSeguro(QStringLiteral("select recno from grademovimento limit 1"), &VarnelLocal).isEmpty()) {
    const QString pendente = ValorSqlSeguro(
        QStringLiteral("select recno from sincronia where arquivo='grademovimento' and escreveuservidor is null"),
        &VarnelLocal);
    if (!pendente.isEmpty()) {
      const QString texto = ApelidoUsuario.Text +
                            QStringLiteral(" não foi possível fazer carga de arquivos do servidor de replicação por "
                                           "que existem pendências de atualização desta estação no servidor ") +
                            QStringLiteral("registro de número [") + pendente + QStringLiteral("] ");
      MostrarMensagem(texto, QStringLiteral("Atenção"), QStringLiteral("OK"));
      RegistraLog(QStringLiteral("replicação impedida"), texto);
      return false;
    }
  }

  TConsulta ip(&VarnelLocal);
  // The remote server comes from the first row of the table. With no row the call ends with false
  // and no message.
  if (!AbreQuery(ip, &VarnelLocal, QStringLiteral("select * from ipsincronia"), false) || ip.Eof()) return false;
  const EnderecoRede endereco = EnderecoReplicacao(ip.FieldByName(QStringLiteral("IpServidor")).AsString());
  const QString host = endereco.Host;
  const quint16 porta = quint16(endereco.Porta);
  // A blank login falls back to root. The password has no such default and goes on as stored.
  const QString usuario = ip.FieldByName(QStringLiteral("login")).AsString().isEmpty()
                              ? QStringLiteral("root")
                              : ip.FieldByName(QStringLiteral("login")).AsString();
  const QString senha = ip.FieldByName(QStringLiteral("senha")).AsString();
  const QString banco = ip.FieldByName(QStringLiteral("ipdatabase")).AsString().trimmed();

  Aviso(QStringLiteral("Carga de dados do servidor"));
  QDir().mkpath(pasta + QStringLiteral("/internet"));
  const QString arquivo = pasta + QStringLiteral("/internet/cargadados.sql");
  // Removed first, so a dump that fails leaves no older complete copy under this name.
  QFile::remove(arquivo);
  // Clears the notice, tells the user and logs the same text. It returns false so that each
  // failing step can leave with a single return.
  auto falhou = [&](const QString& etapa, const QString& erro) {
    Aviso(QString());
    const QString texto = ApelidoUsuario.Text + QStringLiteral(", a carga de dados do servidor falhou (") + etapa +
                          QStringLiteral("), os dados locais não foram alterados: ") + erro;
    MostrarMensagem(texto, QStringLiteral("Atenção"), QStringLiteral("OK"));
    RegistraLog(QStringLiteral("replicação impedida"), texto);
    return false;
  };

  // -C compresses the traffic and -c writes the column names in each insert, so rows load by
  // column name, not by position. The -P port is the one taken from the address in the table.
  QStringList argsDump = {QStringLiteral("-C"), QStringLiteral("-c"), QStringLiteral("-h"), host,
                          QStringLiteral("-P"), QString::number(porta), QStringLiteral("-u"), usuario, banco};
  // The extras follow the database name, so a bare word among them is read as a table to dump.
  // They are cut at blanks and take no quoting: "-t  abc" gives the two arguments "-t" and "abc".
  argsDump << extras.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  {
    QProcess p;
    p.setStandardOutputFile(arquivo);
    QString erro;
    if (!rodarFerramenta(p, dump, argsDump, senha, &erro)) return falhou(QStringLiteral("cópia do servidor"), erro);
  }
  // Nothing local is touched unless the dump ended with its completion line.
  if (!dumpCompleto(arquivo)) return falhou(QStringLiteral("cópia do servidor"), QStringLiteral("cópia incompleta"));

  QStringList argsCarga = {QStringLiteral("-n")};
  const EnderecoServidor local = ServidorLocal();
  const QString hostLocal = VarnelLocal.HostName.trimmed();
  // The socket is used only when the local connection points at this machine and the server
  // reports one. Any other case goes by host and port.
  if ((hostLocal.isEmpty() || hostLocal == QLatin1String("localhost") || hostLocal == QLatin1String("127.0.0.1")) &&
      !local.Socket.isEmpty()) {
    argsCarga << QStringLiteral("--socket=") + local.Socket;
  } else {
    // A port of 0 from the server data means none is known, and the connection's own port is used.
    argsCarga << QStringLiteral("-h") << (hostLocal.isEmpty() ? QStringLiteral("localhost") : hostLocal)
              << QStringLiteral("-P") << QString::number(local.Porta ? local.Porta : VarnelLocal.Port);
  }
  // A dump of one named database carries no USE line, so the database given here decides where the
  // rows go.
  argsCarga << QStringLiteral("-u") << VarnelLocal.User << VarnelLocal.Database;
  {
    QProcess p;
    // The client reads the dump as its standard input. It stops at the first statement that fails
    // and exits with an error code, which rodarFerramenta turns into false.
    p.setStandardInputFile(arquivo);
    QString erro;
    if (!rodarFerramenta(p, cliente, argsCarga, VarnelLocal.Password, &erro))
      return falhou(QStringLiteral("carga local"), erro);
  }
  Aviso(QString());
  return true;
}

// Looks through /proc for a process whose short name, program file name or full program path
// equals the text given, case aside. Where there is no /proc, the list is empty and the answer is
// false.
bool ProcessoAtivo(const QString& executavel) {
  const QString procurado = executavel.trimmed();
  const QDir proc(QStringLiteral("/proc"));
  for (const QString& pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    // Only the folders named by a number are processes; entries such as "sys" are skipped.
    bool numero = false;
    pid.toLongLong(&numero);
    if (!numero) continue;
    const QString caminho = QFileInfo(proc.filePath(pid) + QStringLiteral("/exe")).symLinkTarget();
    QFile comm(proc.filePath(pid) + QStringLiteral("/comm"));
    QString nome;
    if (comm.open(QIODevice::ReadOnly)) nome = QString::fromLocal8Bit(comm.readAll()).trimmed();
    // Three tests are needed because the system cuts the short name to 15 characters, while the
    // exe link of another user's process may be unreadable. A full path given by the caller
    // matches only the third.
    if (nome.compare(procurado, Qt::CaseInsensitive) == 0 ||
        QFileInfo(caminho).fileName().compare(procurado, Qt::CaseInsensitive) == 0 ||
        (!caminho.isEmpty() && caminho.compare(procurado, Qt::CaseInsensitive) == 0))
      return true;
  }
  return false;
}
