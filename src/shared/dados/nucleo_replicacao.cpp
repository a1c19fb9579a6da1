// The replication queue: the statements to replay on the remote server,
// kept in `sincronia` of the local database, the reachability probe that
// gates the replay, and the replay (the hub's timer runs it).
#include <QSet>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "shared/dados/notificador.h"
#include "shared/rotinas_texto.h"
#include "shared/dados/nucleo.h"
#include "shared/rotinas_data.h"

namespace {

const QString kErroConexao = QStringLiteral("Erro de Conexão ao servidor Remoto: ");
const QString kOperacaoReplay = QStringLiteral("Thread Replicação");

// The queue rows the remote server applied, by the queue they came from: a
// row's identity is written in the transaction of its statement.
const QString kCriarAplicadas = QStringLiteral(
    "create table if not exists sincroniaaplicada (origem varchar(120) not null, registro bigint not null, "
    "quando datetime, primary key (origem,registro)) ENGINE=InnoDB");

// The queue rows whose refusal by the remote server was shown already
// (queue identity and row), so that each is shown once.
QSet<QString> g_recusasReplicacaoMostradas;

// The queue's identity: the local server's machine and database.
QString origemDaFilaReplicacao(TConexao& local) {
  TConsulta q(&local);
  q.SetSQL(QStringLiteral("select concat(@@hostname,':',database())"));
  q.Open();
  return q.Fields(0).AsString();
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

}  // namespace

// ---------------------------------------------------------------------------
// Queueing

QString TNucleoDados::ListaTabelasSemReplicacao(bool impressoraFiscal) {
  return QStringLiteral("ipsincronia,configgr,") +
         (impressoraFiscal ? QStringLiteral("tributo,formapag,") : QString()) +
         QStringLiteral("ajuste,apuradomaedet,caixahst,cfbalcao,configgrl,configdp,confignf,configns,confignsf,"
                        "dadosnf,dethst,empresaftp,fotoradhst,hstcobra,movihst,moviment,nfimp,osdethst,oshst,"
                        "prochst,prodthst,prodhst,sincronia,usutmp,hstconta,impdup,impcarne,impfiscal,impnf,impnfs,"
                        "itbalcao,matphst,user");
}

bool TNucleoDados::TabelaSemReplicacao(const QString& tabela) const {
  const QString t = tabela.trimmed().toLower();
  for (const QString& nome : TabelasSemReplicacao.split(QLatin1Char(',')))
    if (nome.trimmed().toLower() == t) return true;
  return false;
}

void TNucleoDados::EnfileirarReplicacao(const QString& sql, const QString& tabela, TConexao* conexao) {
  if (!ReplicacaoLigada) return;
  // Inside a transaction the statement waits for its commit (and goes with
  // its rollback).
  if (TTransacao* transacao = (conexao ? conexao : &VarnelRede)->TransacaoAberta()) {
    transacao->Reter(sql);
    return;
  }
  RegistrarSincronia(QStringLiteral("sql"), tabela, QString(), sql, QString());
}

void TNucleoDados::EnfileirarConfirmados(const QStringList& escritos) {
  // Without replication nothing is queued: the statements (a merge's run to
  // megabytes) are not read for their tables.
  if (!ReplicacaoLigada) return;
  for (const QString& sql : escritos) EnfileirarReplicacao(sql, NomeTabelaSql(sql).trimmed().toLower());
}

QString TNucleoDados::InsercaoNaFila() {
  // The mode is part of the statement's own text, so that a cluster applies
  // the same refusal on every node.
  return QStringLiteral("SET STATEMENT sql_mode='STRICT_ALL_TABLES' FOR insert into sincronia (RegistroOrigem,arquivo,"
                        "funcao,campopesquisa,conteudospesquisacomando,quandoorigem,microorigem,microexecutor,"
                        "microcapturou,escreveuservidor) values ");
}

QString TNucleoDados::linhaDaFila(const QString& funcao, const QString& tabela, const QString& campoPesquisa,
                                  const QString& sql, const QString& registroOrigem) const {
  // The statement is queued exactly as it ran here: turning its double
  // quotes into single ones would store other values on the remote server.
  return InsercaoNaFila() + QLatin1Char('(') + TextoSql(registroOrigem) + QLatin1Char(',') + TextoSql(tabela.left(30)) +
         QLatin1Char(',') + TextoSql(funcao) + QLatin1Char(',') + TextoSql(campoPesquisa) + QLatin1Char(',') +
         TextoSql(sql) + QLatin1Char(',') + RotinasData::DataHoraSql(DataHoraDisplay.Text) + QLatin1Char(',') +
         TextoSql(NumeroCaixa.Text.left(3)) + QStringLiteral(",'','',null)");
}

QString TNucleoDados::recusaDaFila(const QString& tabela, const QString& sql, const ErroBanco& e) {
  RegistrarEvento(QStringLiteral("Executa Sql Local"), sql.left(1000) + kNl + e.Mensagem);
  return QStringLiteral("A fila de replicação recusou o comando da tabela ") + tabela + QStringLiteral(" (") +
         QString::number(sql.toLatin1().size()) + QStringLiteral(" bytes): ") + e.Mensagem;
}

void TNucleoDados::EnfileirarAoConfirmar(const QStringList& escritos, const std::function<void()>& confirmar) {
  struct Linha {
    QString Tabela, Comando, Insercao;
  };
  std::vector<Linha> linhas;
  if (ReplicacaoLigada) {
    AcertarDataHora();
    for (const QString& sql : escritos) {
      const QString tabela = NomeTabelaSql(sql).trimmed().toLower();
      if (!TabelaSemReplicacao(tabela))
        linhas.push_back({tabela, sql, linhaDaFila(QStringLiteral("sql"), tabela, QString(), sql, QString())});
    }
  }
  if (linhas.empty()) {
    confirmar();
    return;
  }
  // The queue rows are written in a local transaction committed right after
  // the write's own: a statement the queue refuses fails the write before its
  // commit, and a write that does not commit leaves no row.
  for (bool criada = false;; criada = true) {
    size_t i = 0;
    std::optional<TTransacao> fila;
    try {
      fila.emplace(VarnelLocal);
      for (; i < linhas.size(); ++i) VarnelLocal.Executar(linhas[i].Insercao);
    } catch (const ErroBanco& e) {
      fila.reset();
      // The queue is created from its declaration on first use.
      if (!criada && e.Codigo == CodigoErro::TabelaInexistente) {
        RecriarTabela(QStringLiteral("sincronia"), m_contexto);
        continue;
      }
      throw ErroBanco(recusaDaFila(linhas[i].Tabela, linhas[i].Comando, e), e.Codigo);
    }
    // A write that does not commit throws here, and its rows go back with
    // the local transaction.
    confirmar();
    try {
      fila->ConfirmarSemFila();
    } catch (const ErroBanco& e) {
      RegistrarEvento(QStringLiteral("Executa Sql Local"), e.Mensagem);
      Notificar(QStringLiteral("A gravação foi feita, mas não entrou na fila de replicação: ") + e.Mensagem,
                QStringLiteral("Atenção"), QStringLiteral("OK"));
    }
    return;
  }
}

void TNucleoDados::RegistrarSincronia(const QString& funcao, const QString& tabela, const QString& campoPesquisa,
                                      const QString& sql, const QString& registroOrigem) {
  if (TabelaSemReplicacao(tabela)) return;
  AcertarDataHora();
  const QString insercao = linhaDaFila(funcao, tabela, campoPesquisa, sql, registroOrigem);
  for (bool criada = false;; criada = true) {
    try {
      VarnelLocal.Executar(insercao);
      return;
    } catch (const ErroBanco& e) {
      // The queue is created from its declaration on first use.
      if (!criada && e.Codigo == CodigoErro::TabelaInexistente) {
        RecriarTabela(QStringLiteral("sincronia"), m_contexto);
        continue;
      }
      // Refused (a statement longer than the queue keeps, say): never queued
      // cut, and the user learns that the remote server will not get it.
      Notificar(recusaDaFila(tabela, sql, e) + kNl + QStringLiteral("Ele não será repetido no servidor remoto."),
                QStringLiteral("Atenção"), QStringLiteral("OK"));
      return;
    }
  }
}

void TNucleoDados::RegistrarInclusao(TConsulta& dataset, const QString& tabela, const QString& recno) {
  if (!ReplicacaoLigada) return;
  TConexao* conexao = dataset.Connection ? dataset.Connection : &VarnelRede;
  TConsulta gravado(conexao);
  if (!AbreQuery(gravado, conexao,
                 QStringLiteral("select * from ") + dataset.Name.trimmed().toLower() +
                     QStringLiteral(" where recno=") + TextoSql(recno),
                 false) ||
      gravado.Eof())
    return;
  QStringList colunas, valores;
  const int n = std::min(dataset.FieldCount(), gravado.FieldCount());
  for (int i = 0; i < n; ++i) {
    const TCampo campo = gravado.Fields(i);
    const QString nome = campo.FieldName();
    if (nome.compare(QLatin1String("recno"), Qt::CaseInsensitive) == 0 || campo.IsNull() ||
        campo.AsString().isEmpty())
      continue;
    colunas << nome;
    const QVariant v = campo.Value();
    // Numbers as the server gives them (decimal point) in quotes, dates and
    // date-times in SQL form, texts escaped.
    if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
      valores << LiteralSql(v);
    else if (campo.Info() && campo.Info()->Numerico)
      valores << TextoSql(QString::fromLatin1(campo.AsBytes()));
    else
      valores << TextoSql(campo.AsString());
  }
  if (colunas.isEmpty() || TabelaSemReplicacao(tabela)) return;
  RegistrarSincronia(QStringLiteral("sql"), tabela, QString(),
                     QStringLiteral("insert into ") + tabela + QStringLiteral(" (") + colunas.join(QLatin1Char(',')) +
                         QStringLiteral(") VALUES (") + valores.join(QLatin1Char(',')) + QLatin1Char(')'),
                     recno);
}

EnderecoRede EnderecoReplicacao(const QString& texto) {
  EnderecoRede e = SepararEndereco(texto);
  if (!e.Valido) e.Host = texto.trimmed();
  return e;
}

// The probe runs in a thread of its own; it and the core share this state, so
// a probe that ends after the core is gone writes into nothing that is freed.
struct TNucleoDados::EstadoSondagem {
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

// ---------------------------------------------------------------------------
// Reachability

QString TNucleoDados::ServidorReplicacaoAlcancado() const {
  return m_sondagem && m_sondagem->alcancado ? QStringLiteral("1") : QStringLiteral("0");
}

bool TNucleoDados::TestarServidorReplicacao(const QString& host) {
  if (!m_sondagem) m_sondagem = std::make_shared<EstadoSondagem>();
  const EnderecoRede endereco = EnderecoReplicacao(host);
  const TDestinoReplicacao destino = DestinoReplicacao();
  QString erro;
  const bool ok = sondarServidor(endereco.Host, quint16(endereco.Porta), destino.Usuario, destino.Senha, 1, &erro);
  m_sondagem->Definir(ok);
  if (!ok) RegistraLog(QStringLiteral("Configurando Replicação"), kErroConexao + erro);
  return ok;
}

void TNucleoDados::iniciarSondagem() {
  if (!m_sondagem) m_sondagem = std::make_shared<EstadoSondagem>();
  // One probe at a time: the replay reads what the last one found.
  if (m_sondagem->ocupada.exchange(true)) return;
  const TDestinoReplicacao destino = DestinoReplicacao();
  const EnderecoRede endereco = EnderecoReplicacao(destino.Endereco);
  const QString host = endereco.Host, usuario = destino.Usuario, senha = destino.Senha;
  const quint16 porta = quint16(endereco.Porta);
  const unsigned minha = ++m_sondagem->versao;
  std::thread([estado = m_sondagem, host, porta, usuario, senha, minha] {
    const bool ok = sondarServidor(host, porta, usuario, senha, 1, nullptr);
    estado->Publicar(minha, ok);
    estado->ocupada = false;
  }).detach();
}

// ---------------------------------------------------------------------------
// Replay

// A replay runs the unsent rows in queue order. The remote server records the
// identity of every queue row it applied (table `sincroniaaplicada`) in the
// same transaction as the row's statement, so a row whose answer was lost is
// only stamped by the next replay, never run twice. A statement the remote
// server refuses stops the replay there (logged every time, shown once) and
// is tried again by the next replay: no later row goes ahead of it.
void TNucleoDados::ReproduzirFila() {
  // This replay goes by what the earlier probes found; the probe started now
  // serves the next one.
  if (m_sondagem && m_sondagem->novo.exchange(false)) m_sondagem->alcancado = m_sondagem->resultado.load();
  const bool alcancado = ServidorReplicacaoAlcancado() == QLatin1String("1");
  iniciarSondagem();
  try {
    replicarFila(alcancado);
  } catch (...) {
  }
  ConexaoRede.Disconnect();
  ConexaoLocal.Disconnect();
}

void TNucleoDados::replicarFila(bool alcancado) {
  const TDestinoReplicacao destino = DestinoReplicacao();
  const EnderecoRede endereco = EnderecoReplicacao(destino.Endereco);
  ConexaoRede.Protocol = VarnelRede.Protocol;
  ConexaoRede.Database = destino.Banco.trimmed();
  ConexaoRede.User = destino.Usuario.isEmpty() ? QStringLiteral("root") : destino.Usuario;
  ConexaoRede.Password = destino.Senha;
  ConexaoRede.HostName = endereco.Host;
  ConexaoRede.Port = quint16(endereco.Porta);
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
  QString origem;
  try {
    origem = origemDaFilaReplicacao(ConexaoLocal);
    ConexaoRede.Connect();
    ConexaoRede.Executar(kCriarAplicadas);
    fila.Open();
  } catch (const ErroBanco& e) {
    if (erroDeConexao(e)) {
      RegistraLog(kOperacaoReplay, kErroConexao + e.Mensagem);
      m_sondagem->Definir(false);
    } else {
      RegistraLog(kOperacaoReplay, QStringLiteral("Erro não catalogado: ") + e.Mensagem);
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
      // Applied there but not stamped here: remembered (and recorded there),
      // so it does not run twice.
      m_executadasSemCarimbo.insert(recno);
      RegistraLog(kOperacaoReplay, QStringLiteral("Erro não catalogado: ") + e.Mensagem);
      return false;
    }
  };

  // A statement that reads what the one before it did in the session
  // (last_insert_id(), row_count(): the fiscal digest stamps) runs right
  // after it, in its transaction, with nothing in between.
  const auto continuacao = [](const QString& comando) {
    const QString c = comando.toLower();
    return c.contains(QLatin1String("last_insert_id()")) || c.contains(QLatin1String("row_count()"));
  };
  while (!fila.Eof()) {
    if (ServidorReplicacaoAlcancado() != QLatin1String("1")) break;
    struct Linha {
      qint64 Recno;
      QString Comando;
    };
    std::vector<Linha> grupo;
    do {
      grupo.push_back({fila.FieldByName(QStringLiteral("recno")).AsInteger(),
                       fila.FieldByName(QStringLiteral("conteudospesquisacomando")).AsString()});
      fila.Next();
    } while (!fila.Eof() && continuacao(fila.FieldByName(QStringLiteral("conteudospesquisacomando")).AsString()));
    const qint64 recno = grupo.front().Recno;
    if (m_executadasSemCarimbo.contains(recno)) {
      bool carimbados = true;
      for (const Linha& l : grupo) carimbados = carimbados && carimbar(l.Recno);
      if (!carimbados) break;
      continue;
    }
    const QString chaveRecusa = origem + QLatin1Char('#') + QString::number(recno);
    QString comando;
    try {
      TConsulta aplicada(&ConexaoRede);
      aplicada.SetSQL(QStringLiteral("select 1 from sincroniaaplicada where origem=:o and registro=:r"));
      aplicada.ParamByName(QStringLiteral("o")) = origem;
      aplicada.ParamByName(QStringLiteral("r")) = recno;
      aplicada.Open();
      // Not applied yet (rows a replay applied there, its answer lost, are
      // only stamped here).
      if (aplicada.IsEmpty()) {
        TTransacao transacao(ConexaoRede);
        for (const Linha& l : grupo) {
          comando = l.Comando;
          ConexaoRede.Executar(comando);
        }
        comando.clear();
        for (const Linha& l : grupo) {
          TConsulta marca(&ConexaoRede);
          marca.SetSQL(QStringLiteral("insert into sincroniaaplicada (origem,registro,quando) values (:o,:r,now())"));
          marca.ParamByName(QStringLiteral("o")) = origem;
          marca.ParamByName(QStringLiteral("r")) = l.Recno;
          marca.ExecSQL();
        }
        transacao.ConfirmarSemFila();
      }
    } catch (const ErroBanco& e) {
      if (erroDeConexao(e)) {
        RegistraLog(kOperacaoReplay, kErroConexao + e.Mensagem);
        m_sondagem->Definir(false);
        break;
      }
      // Refused: the queue stops here, so nothing later goes ahead of it.
      const QString detalhe = (e.Mensagem.contains(QLatin1String("SQL syntax")) ? QStringLiteral("Erro de Syntax: ")
                                                                               : QStringLiteral("Erro não catalogado: ")) +
                              e.Mensagem;
      RegistraLog(kOperacaoReplay, detalhe + kNl + comando);
      if (!g_recusasReplicacaoMostradas.contains(chaveRecusa)) {
        g_recusasReplicacaoMostradas.insert(chaveRecusa);
        Notificar(QStringLiteral("O servidor de replicação recusou o registro ") + QString::number(recno) +
                      QStringLiteral(" da fila; a replicação fica parada nele até que seja resolvido: ") + e.Mensagem,
                  QStringLiteral("Atenção"), QStringLiteral("OK"));
      }
      break;
    }
    g_recusasReplicacaoMostradas.remove(chaveRecusa);
    bool carimbados = true;
    for (const Linha& l : grupo) carimbados = carimbados && carimbar(l.Recno);
    if (!carimbados) break;
    ProcessarEventosPendentes();
  }
}
