// Replication of statements: the replay of the queue `sincronia` of the
// local database (shared/dados/nucleo_replicacao.cpp) on the remote server
// named in `ipsincronia`, the reachability probe that gates the replay, and
// the reload of the local data from the remote server.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"

// The probe runs in a thread of its own; it and the hub share this state, so
// a probe that ends after the hub is gone writes into nothing that is freed.
struct TFormProceda::EstadoSondagem {
  std::atomic<bool> alcancado{false};
  std::atomic<bool> ocupada{false};
  // What the background probe found, taken up by the next replay (a probe
  // that ends during a replay does not change what that replay goes by), and
  // a count that makes a probe outdated by a newer finding drop its answer.
  std::atomic<bool> resultado{false};
  std::atomic<bool> novo{false};
  std::atomic<unsigned> versao{0};
  std::mutex trava;
  // A finding of the program's own supersedes every probe before it.
  void Definir(bool ok) {
    std::lock_guard<std::mutex> t(trava);
    ++versao;
    novo = false;
    alcancado = ok;
  }
  void Publicar(unsigned daSondagem, bool ok) {
    std::lock_guard<std::mutex> t(trava);
    if (versao != daSondagem) return;
    resultado = ok;
    novo = true;
  }
};

namespace {

const QString kNl = QStringLiteral("\r\n");
const QString kErroConexao = QStringLiteral("Erro de Conexão ao servidor Remoto: ");
const QString kOperacaoReplay = QStringLiteral("Thread Replicação");

// "host" or "host:port"; the port is 3306 unless given (the one parser of
// server addresses, shared with the workstations' server address).
void separarEndereco(const QString& texto, QString* host, quint16* porta) {
  const EnderecoRede e = SepararEndereco(texto);
  *host = e.Valido ? e.Host : texto.trimmed();
  *porta = quint16(e.Porta);
}

// Reaches the server with a whole login that ends with a proper goodbye: a
// bare TCP connection left an "Aborted connection ... unauthenticated" line
// in the server's log at every probe. A refused login is an answer too.
bool sondarServidor(const QString& host, quint16 porta, const QString& usuario, const QString& senha,
                    unsigned segundos, QString* erro) {
  if (host.isEmpty()) return false;
  TConexao c;
  c.UsarServidorLocal = false;
  c.HostName = host;
  c.Port = porta;
  c.User = usuario.isEmpty() ? QStringLiteral("root") : usuario;
  c.Password = senha;
  c.TempoLimite = segundos;
  try {
    c.Connect();
    c.Disconnect();
    return true;
  } catch (const ErroBanco& e) {
    if (e.Codigo != 0 && e.Codigo < 2000) return true;
    if (erro) *erro = e.Mensagem;
    return false;
  }
}

// Errors that mean the remote server is out of reach (as opposed to a
// statement it refused).
bool erroDeConexao(const ErroBanco& e) {
  if (ErroDeConexao(e.Codigo)) return true;
  const QString m = e.Mensagem.toUpper();
  for (const char* t : {"LOST CONNECTION", "SOCKET ERROR", "SERVER HAS GONE AWAY", "CAN'T CONNECT TO"})
    if (m.contains(QLatin1String(t))) return true;
  return false;
}

// The dump and client programs: the program folder's "mysql/bin" first, then
// the system's.
QString acharFerramenta(const QString& pastaPrograma, const QStringList& nomes) {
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
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.insert(QStringLiteral("MYSQL_PWD"), senha);
  p.setProcessEnvironment(ambiente);
  p.start(programa, args);
  if (!p.waitForStarted(10000)) {
    *erro = p.errorString();
    return false;
  }
  while (!p.waitForFinished(200)) {
    if (p.state() == QProcess::NotRunning) break;
    QCoreApplication::processEvents();
  }
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    *erro = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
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
  f.seek(std::max<qint64>(0, tamanho - 512));
  return f.readAll().contains("-- Dump completed");
}

}  // namespace

// ---------------------------------------------------------------------------
// Reachability

QString TFormProceda::ServidorReplicacaoAlcancado() const {
  return m_sondagem && m_sondagem->alcancado ? QStringLiteral("1") : QStringLiteral("0");
}

bool TFormProceda::TestarServidorReplicacao(const QString& host) {
  if (!m_sondagem) m_sondagem = std::make_shared<EstadoSondagem>();
  QString nome;
  quint16 porta = 3306;
  separarEndereco(host, &nome, &porta);
  QString erro;
  const bool ok = sondarServidor(nome, porta, Variaveis ? Variaveis->ReplicacaoUser : QString(),
                                 Variaveis ? Variaveis->ReplicacaPassword : QString(), 1, &erro);
  m_sondagem->Definir(ok);
  if (!ok) RegistraLog(QStringLiteral("Configurando Replicação"), kErroConexao + erro);
  return ok;
}

void TFormProceda::iniciarSondagem() {
  if (!m_sondagem) m_sondagem = std::make_shared<EstadoSondagem>();
  // One probe at a time: the replay reads what the last one found.
  if (m_sondagem->ocupada.exchange(true)) return;
  QString host;
  quint16 porta = 3306;
  separarEndereco(Variaveis ? Variaveis->ReplicacaoHostName : QString(), &host, &porta);
  const QString usuario = Variaveis ? Variaveis->ReplicacaoUser : QString();
  const QString senha = Variaveis ? Variaveis->ReplicacaPassword : QString();
  const unsigned minha = ++m_sondagem->versao;
  std::thread([estado = m_sondagem, host, porta, usuario, senha, minha] {
    const bool ok = sondarServidor(host, porta, usuario, senha, 1, nullptr);
    estado->Publicar(minha, ok);
    estado->ocupada = false;
  }).detach();
}

// ---------------------------------------------------------------------------
// Replay

void TFormProceda::TempoReplicacaoTimer() {
  // This replay goes by what the earlier probes found; the probe started now
  // serves the next one.
  if (m_sondagem && m_sondagem->novo.exchange(false)) m_sondagem->alcancado = m_sondagem->resultado.load();
  const bool alcancado = ServidorReplicacaoAlcancado() == QLatin1String("1");
  iniciarSondagem();
  TempoReplicacao.stop();
  try {
    replicarFila(alcancado);
  } catch (...) {
  }
  ConexaoRede.Disconnect();
  ConexaoLocal.Disconnect();
  TempoReplicacao.start();
}

void TFormProceda::replicarFila(bool alcancado) {
  QString host;
  quint16 porta = 3306;
  separarEndereco(Variaveis ? Variaveis->ReplicacaoHostName : QString(), &host, &porta);
  ConexaoRede.Protocol = VarnelRede.Protocol;
  ConexaoRede.Database = Variaveis ? Variaveis->ReplicacaoDataBaseRemota.trimmed() : QString();
  ConexaoRede.User = Variaveis && !Variaveis->ReplicacaoUser.isEmpty() ? Variaveis->ReplicacaoUser
                                                                       : QStringLiteral("root");
  ConexaoRede.Password = Variaveis ? Variaveis->ReplicacaPassword : QString();
  ConexaoRede.HostName = host;
  ConexaoRede.Port = porta;
  ConexaoRede.CriarBanco = false;
  ConexaoRede.UsarServidorLocal = false;
  ConexaoLocal.CopiarDe(VarnelLocal);
  try {
    ConexaoLocal.Connect();
  } catch (const ErroBanco& e) {
    RegistraLog(QStringLiteral("Thread Replicacao"),
                QStringLiteral("Mensagem de erro encontrada Conexão local : ") + e.Mensagem);
    return;
  }
  if (!alcancado) return;

  TConsulta fila(&ConexaoLocal, QStringLiteral("sincronia"));
  fila.SetSQL(QStringLiteral("select recno,conteudospesquisacomando from sincronia where ((escreveuservidor is null) "
                             "or (escreveuservidor='')) order by recno"));
  try {
    ConexaoRede.Connect();
    fila.Open();
  } catch (const ErroBanco& e) {
    if (erroDeConexao(e)) {
      RegistraLog(kOperacaoReplay, kErroConexao + e.Mensagem);
      m_sondagem->Definir(false);
    }
    return;
  }

  auto carimbar = [this](qint64 recno) {
    const QString sql = QStringLiteral("update sincronia set escreveuservidor=now() where recno='") +
                        QString::number(recno) + QLatin1Char('\'');
    try {
      ConexaoLocal.Executar(sql);
      m_executadasSemCarimbo.remove(recno);
      return true;
    } catch (const ErroBanco& e) {
      // Ran there but not stamped here: remembered, so it does not run twice.
      m_executadasSemCarimbo.insert(recno);
      RegistraLog(kOperacaoReplay, QStringLiteral("Erro não catalogado: ") + e.Mensagem);
      return false;
    }
  };

  for (; !fila.Eof(); fila.Next()) {
    if (ServidorReplicacaoAlcancado() != QLatin1String("1")) break;
    const qint64 recno = fila.FieldByName(QStringLiteral("recno")).AsInteger();
    if (m_executadasSemCarimbo.contains(recno)) {
      if (!carimbar(recno)) break;
      continue;
    }
    try {
      ConexaoRede.Executar(fila.FieldByName(QStringLiteral("conteudospesquisacomando")).AsString());
    } catch (const ErroBanco& e) {
      if (e.Mensagem.contains(QLatin1String("SQL syntax"))) {
        RegistraLog(kOperacaoReplay, QStringLiteral("Erro de Syntax: ") + e.Mensagem);
      } else if (erroDeConexao(e)) {
        RegistraLog(kOperacaoReplay, kErroConexao + e.Mensagem);
        m_sondagem->Definir(false);
        break;
      } else {
        RegistraLog(kOperacaoReplay, QStringLiteral("Erro não catalogado: ") + e.Mensagem);
      }
      QCoreApplication::processEvents();
      continue;
    }
    if (!carimbar(recno)) break;
    QCoreApplication::processEvents();
  }
}

// ---------------------------------------------------------------------------
// Reload of the local data

bool TFormProceda::CargaDadosServidor(const QString& extras) {
  if (!ReplicacaoLigada) return false;
  const QString pasta = PastaPrograma();
  const QString dump = acharFerramenta(pasta, {QStringLiteral("mariadb-dump"), QStringLiteral("mysqldump")});
  const QString cliente = acharFerramenta(pasta, {QStringLiteral("mariadb"), QStringLiteral("mysql")});
  bool falta = false;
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
  if (falta) return false;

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
  if (!AbreQuery(ip, &VarnelLocal, QStringLiteral("select * from ipsincronia"), false) || ip.Eof()) return false;
  QString host;
  quint16 porta = 3306;
  separarEndereco(ip.FieldByName(QStringLiteral("IpServidor")).AsString(), &host, &porta);
  const QString usuario = ip.FieldByName(QStringLiteral("login")).AsString().isEmpty()
                              ? QStringLiteral("root")
                              : ip.FieldByName(QStringLiteral("login")).AsString();
  const QString senha = ip.FieldByName(QStringLiteral("senha")).AsString();
  const QString banco = ip.FieldByName(QStringLiteral("ipdatabase")).AsString().trimmed();

  Aviso(QStringLiteral("Carga de dados do servidor"));
  QDir().mkpath(pasta + QStringLiteral("/internet"));
  const QString arquivo = pasta + QStringLiteral("/internet/cargadados.sql");
  QFile::remove(arquivo);
  auto falhou = [&](const QString& etapa, const QString& erro) {
    Aviso(QString());
    const QString texto = ApelidoUsuario.Text + QStringLiteral(", a carga de dados do servidor falhou (") + etapa +
                          QStringLiteral("), os dados locais não foram alterados: ") + erro;
    MostrarMensagem(texto, QStringLiteral("Atenção"), QStringLiteral("OK"));
    RegistraLog(QStringLiteral("replicação impedida"), texto);
    return false;
  };

  QStringList argsDump = {QStringLiteral("-C"), QStringLiteral("-c"), QStringLiteral("-h"), host,
                          QStringLiteral("-P"), QString::number(porta), QStringLiteral("-u"), usuario, banco};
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
  if ((hostLocal.isEmpty() || hostLocal == QLatin1String("localhost") || hostLocal == QLatin1String("127.0.0.1")) &&
      !local.Socket.isEmpty()) {
    argsCarga << QStringLiteral("--socket=") + local.Socket;
  } else {
    argsCarga << QStringLiteral("-h") << (hostLocal.isEmpty() ? QStringLiteral("localhost") : hostLocal)
              << QStringLiteral("-P") << QString::number(local.Porta ? local.Porta : VarnelLocal.Port);
  }
  argsCarga << QStringLiteral("-u") << VarnelLocal.User << VarnelLocal.Database;
  {
    QProcess p;
    p.setStandardInputFile(arquivo);
    QString erro;
    if (!rodarFerramenta(p, cliente, argsCarga, VarnelLocal.Password, &erro))
      return falhou(QStringLiteral("carga local"), erro);
  }
  Aviso(QString());
  return true;
}

bool ProcessoAtivo(const QString& executavel) {
  const QString procurado = executavel.trimmed();
  const QDir proc(QStringLiteral("/proc"));
  for (const QString& pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    bool numero = false;
    pid.toLongLong(&numero);
    if (!numero) continue;
    const QString caminho = QFileInfo(proc.filePath(pid) + QStringLiteral("/exe")).symLinkTarget();
    QFile comm(proc.filePath(pid) + QStringLiteral("/comm"));
    QString nome;
    if (comm.open(QIODevice::ReadOnly)) nome = QString::fromLocal8Bit(comm.readAll()).trimmed();
    if (nome.compare(procurado, Qt::CaseInsensitive) == 0 ||
        QFileInfo(caminho).fileName().compare(procurado, Qt::CaseInsensitive) == 0 ||
        (!caminho.isEmpty() && caminho.compare(procurado, Qt::CaseInsensitive) == 0))
      return true;
  }
  return false;
}
