// The data core under the hub: the program's database connections and
// shared queries, the query and statement families, the event log, the
// replication queue and the table structure engine, with the few settings
// they read. It holds no window: the hub `TFormProceda` is one (it inherits
// it, so every `FormProceda->AbreQuery(...)` reaches these routines), and
// what the routines must show goes through the notifier
// (shared/dados/notificador.h). `NucleoDados` is the running one.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/banco.h"
#include "shared/estrutura.h"
#include "shared/regras/sessao.h"
#include "shared/rotinas_texto.h"

class TCarimboFiscal;

// A program-wide setting held as text (the hub's settings edits).
struct TEditTexto {
  TEditTexto() = default;
  TEditTexto(const char* t) : Text(QString::fromUtf8(t)) {}
  QString Text;
};

// A hub edit whose text is held elsewhere (in the session): read and written
// through `.Text` like the others.
struct TEditSessao {
  QString& Text;
};

// The session of the logged user (filled by the login; a new hub starts an
// empty one).
TSessao& Sessao();

// The remote server the replication queue is replayed on.
struct TDestinoReplicacao {
  QString Endereco;  // "host" or "host:port"
  QString Banco, Usuario, Senha;
};

// A replication server's "host" or "host:port" (port 3306 unless given); a
// text that is no address is taken whole as the host.
EnderecoRede EnderecoReplicacao(const QString& texto);

// Progress of a structure check, for a window that shows it (each optional).
struct TAndamentoEstrutura {
  std::function<void(const QString&)> Rotulo;          // what is being done
  std::function<void()> ProximaTabela;                 // one more table checked
  std::function<void(int maximo, int posicao)> Linhas;  // rows of an old table moved
};

class TNucleoDados : public RotinasTexto {
public:
  TNucleoDados();
  virtual ~TNucleoDados();
  TNucleoDados(const TNucleoDados&) = delete;
  TNucleoDados& operator=(const TNucleoDados&) = delete;

  // --- connections -------------------------------------------------------
  TConexao VarnelRede{QStringLiteral("VarnelRede")};
  TConexao VarnelLocal{QStringLiteral("VarnelLocal")};
  TConexao Tmp{QStringLiteral("Tmp")};
  TConexao TmpRede{QStringLiteral("TmpRede")};
  TConexao VarnelCaptura{QStringLiteral("VarnelCaptura")};
  TConexao zCriar{QStringLiteral("zCriar")};
  TConexao ZComparador{QStringLiteral("ZComparador")};
  TConexao ConexaoRede{QStringLiteral("ConexaoRede")};
  TConexao ConexaoLocal{QStringLiteral("ConexaoLocal")};
  TConexao ConexaoQuorel{QStringLiteral("ConexaoQuorel")};
  // The vendor's remote databases, the web site's (class "Internet") and the
  // customers' requests' (class "Requisicao"); without a database named they
  // are not set up and nothing reaches them.
  TConexao VarnelInternet{QStringLiteral("VarnelInternet")};
  TConexao VarnelRequisicao{QStringLiteral("VarnelRequisicao")};

  // --- shared queries ----------------------------------------------------
  TConsulta QueryRede{&VarnelRede, QStringLiteral("QueryRede")};
  TConsulta QueryBusca{&VarnelRede, QStringLiteral("QueryBusca")};
  TConsulta QuerySqlRede{&VarnelRede, QStringLiteral("QuerySqlRede")};
  TConsulta QueryLocal{&VarnelLocal, QStringLiteral("QueryLocal")};
  TConsulta QueryAs{&VarnelLocal, QStringLiteral("QueryAs")};
  TConsulta QueryTmp{&Tmp, QStringLiteral("QueryTmp")};
  TConsulta QueryCaptura{&VarnelCaptura, QStringLiteral("QueryCaptura")};
  TConsulta QueryCriar{&zCriar, QStringLiteral("QueryCriar")};
  TConsulta QComparador{&ZComparador, QStringLiteral("QComparador")};
  TConsulta Query1{nullptr, QStringLiteral("Query1")};
  TConsulta Query2{nullptr, QStringLiteral("Query2")};
  TConsulta ArqImTablet{&VarnelRede, QStringLiteral("ArqImTablet")};

  // --- the settings the data routines read ---------------------------------
  TEditTexto DriveLocal{"C:"}, DiretorioPravelo{"C:"}, TipoMicro{"UNICO"}, Decimais{"2"},
      InfoMaquina{"InfoMaquina"};
  TEditTexto VersaoEspecial, DataBase, DataDisplay, DataHoraDisplay, HoraDisplay, IpLocal, IpServidor,
      VersaoModulo, NumeroCaixa;
  // The logged user's name and company live in the session (`Sessao()`).
  TEditSessao ApelidoUsuario{Sessao().ApelidoUsuario}, EmpresaPadrao{Sessao().EmpresaPadrao};
  // The folder name without slashes (used to strip a database prefix from
  // table names).
  QString NomePastaSistema;
  // The program folder: DriveLocal + DiretorioPravelo.
  QString PastaPrograma() const { return DriveLocal.Text + DiretorioPravelo.Text; }
  // Sorted lower-case keys of the options that are on (filled by the
  // configuration loaders and at login with ChavesLigadas).
  QStringList ListaConfigRede, ListaConfigLocal;
  // True when the option is on: with a company, its `empresa` row holds "T"
  // in the column named by the key; without, the network option is on.
  bool OpcaoAtiva(const QString& chave, const QString& empresa = QString());
  // Several options at once, in the order asked, each as `OpcaoAtiva`
  // answers it: a company's columns come in one read of its row.
  QList<bool> OpcoesAtivas(const QStringList& chaves, const QString& empresa);
  bool EhConfigLocal(const QString& chave) const;
  // The name of the active module, as the event log writes it (the hub says).
  virtual QString NomeModuloAtivo() const { return {}; }

  // --- the network server ---------------------------------------------------
  // Sets the display date and time from the server's clock. The server is
  // asked at most once a second: a sale checks the printer's clock before
  // every item, and within that second the time read plus the time elapsed
  // is the server's time.
  QString AcertarDataHora();
  QString ConsultaServidor(TConexao& conexao, const QString& tipo, const QString& condicao = QString());
  // Starts the local database server (the program's private one).
  virtual bool IniciarServidorLocal() { return false; }
  // Sets the clock from the server; after an outage also tells the hub the
  // server is back.
  void VarnelRedeAfterConnect();
  // A network connection found the server out of reach: the user is told
  // once per outage (not at every failed action); the connection opens again
  // on its next use. Events meant for the network log wait in the local
  // database until the server is back.
  void AvisarServidorForaDoAr(const ErroBanco& erro);
  // Writes under way that record themselves again on a new connection when
  // theirs is lost (a sale): such a loss, even before their transaction
  // opened, is theirs to tell, and only if they end unrecorded.
  int EscritasQueRetomam = 0;
  bool ServidorForaDoAr() const { return m_servidorForaDoAr; }
  // The user was told of this outage of `servidor` (ErroBanco::Servidor, the
  // server named): a lost connection to it met again before it is back is
  // not told again; one to another server (this machine's own) still is.
  bool ServidorForaDoArAvisado(const QString& servidor) const {
    return m_servidorForaDoAr && m_foraDoArAvisado && !servidor.isEmpty() && servidor == m_servidorAvisado;
  }
  // "flush hosts" on the network database, only while the login holds the
  // right to it (a refusal is remembered and not tried again), and only on a
  // connection already open (none is opened for it). `umaVezPorConexao`: not
  // again on the same connection (a routine that runs often, the server's
  // clock read).
  void FlushHosts(bool umaVezPorConexao = false);
  // The listening mode of this machine's server from the data-location line:
  // the server of a network listens on its network addresses, on the port
  // the line names after "SERVIDOR IP" (3306 when none); otherwise 0, the
  // socket only.
  static unsigned PortaServidorDaLinha(const QString& linha);
  // Statement on the network database without replication; failures are ignored.
  bool ExecutarSemReplicar(const QString& sql);

  // --- event log ----------------------------------------------------------
  // Writes one event row in the month's table; an empty detail writes nothing.
  void RegistraLog(const QString& operacao, const QString& detalhe, const QString& usuario = QString());
  // Writes each detail as its own event row, as RegistraLog writes it, many
  // rows a statement (a run that logs thousands of lost lines waits on a
  // few commits, not on one each); inside a write, off the air or for errors
  // each goes through RegistraLog.
  void RegistraLogs(const QString& operacao, const QStringList& detalhes);
  // The statement RegistraLog runs (the table it writes into made sure of
  // first), for a write that keeps its event in its own transaction; empty
  // when there is nothing to log.
  QString ComandoLog(const QString& operacao, const QString& detalhe, const QString& usuario = QString());
  // Logs the differences between the stored row `recno` of `tabela` and the
  // current row of `dataset` (its new values) as one "Alteração Arquivo"
  // event and applies them with an update. With replication on, the update
  // names the row by the key columns (`chaves`, comma separated).
  // Given the columns an edit changed (`mudadas`, in lower case), for a
  // caller that writes the row itself right after (an edit through
  // `TRegistroEditavel`, whose save checks those columns against another
  // station's change): only those columns are compared, logged and
  // written, so that another station's change of another column stays; and
  // the update runs only with replication on (for the other servers), the
  // caller's save writing the row here.
  void RegistrarAlteracao(TConsulta& dataset, const QString& tabela, const QString& recno, TConexao* conexao,
                          const QString& chaves, const QStringList& mudadas = {});
  // The name of the event table of a date's month: "lg" + MM + YYYY.
  static QString TabelaLogDoMes(const QDate& data);
  // Makes an event table (one of TabelaLogDoMes's names) or brings its
  // columns up to date, on the network database; a declaration under way is
  // left as it was. False when it could not be made.
  bool CriaTabelaLog(const QString& tabela);
  // Sees every event the query and structure routines log (after RegistraLog).
  std::function<void(const QString& operacao, const QString& detalhe)> AoRegistrarEvento;
  void RegistrarEvento(const QString& operacao, const QString& detalhe);

  // --- queries, statements and the table structure engine ----------------
  // Query family: each closes the query, sets its connection (none: the
  // network database) and statement, and returns true when it is open.
  // Ordinary database failures are logged (and shown when `mostrar`), never
  // thrown.
  bool AbreQuery(TConsulta& query, TConexao* conexao, const QString& sql, bool mostrar);
  bool AbreQueryReparando(TConsulta& query, TConexao* conexao, const QString& sql, bool mostrar);
  bool AbreQueryAviso(TConsulta& query, TConexao* conexao, const QString& sql, bool mostrar);
  bool AbreQueryAvisoCria(TConsulta& query, TConexao* conexao, const QString& sql, bool mostrar);
  // Statement family (see also the free functions ExecutaSql and siblings).
  bool ExecutaSqlSemReplicar(const QString& sql, TConexao* conexao = nullptr, bool mostrar = false,
                             bool log = true);
  void ExecutaSqlTmp(const QString& sql, bool mostrar = false);
  bool ExecutaSqlCaptura(const QString& sql);
  bool ExecutaLocal(const QString& sql);
  // One-value and existence routines.
  QString ValorSql(const QString& sql, TConexao* conexao = nullptr);
  QString ValorSqlSeguro(const QString& sql, TConexao* conexao = nullptr);
  qint64 UltimoRecno(TConsulta* dataset, const QString& tabela, const QString& campos = QStringLiteral("recno"),
                     TConexao* conexao = nullptr);
  double SomarCampo(const QString& tabela, const QString& expressao, const QString& condicao,
                    const QString& classe, TConexao* conexao = nullptr);
  // On the network database, or on a remote one when `servidor` is
  // "Internet" or "Requisicao".
  bool ConsultaVazia(const QString& tabela, const QString& campos, const QString& condicao,
                     const QString& servidor = QString(), bool flag = false);
  bool TabelaVazia(const QString& tabela, const QString& classe, const QString& campo = QStringLiteral("recno"));
  bool TabelaExiste(TConexao& conexao, const QString& sql);
  // Table utilities.
  static QString NomeTabelaSql(const QString& sql);
  QString NomeTabelaTmp();
  void LimparTabela(const QString& tabela, const QString& classe);
  void LimparTabelaRede(const QString& tabela);
  QString ListaCamposTabela(const QString& tabela, const QString& classe);
  static QString ListaCampos(const TConsulta& dataset, bool comRecno = false, const QString& prefixo = QString());
  // The connection a class word of the query routines names.
  TConexao* ConexaoDaClasse(const QString& classe);
  // The database a class word of the structure engine names: "Rede", "Tmp",
  // "Internet", "Requisicao"; any other word is the local database.
  TConexao& ConexaoEstrutura(const QString& classe);
  // The database of the payment forms (`formapag`): the one the terminal's
  // configuration names (the workstation's own with a fiscal printer in the
  // PAF edition), the network one before any configuration is loaded.
  TConexao& ConexaoFormas();
  // Its name as the search windows take it: "VarnelLocal" or "VarnelRede".
  QString BancoFormas();
  // The connection a lookup of `tabela` reads: the payment forms' for
  // `formapag`, `outra` for any other table (the table-driven lists and
  // searches); and the same as a search window's database name.
  TConexao& ConexaoDaTabela(const QString& tabela, TConexao& outra);
  QString BancoDaTabela(const QString& tabela, const QString& outro);

  // Documents numbered per company (network option numeracaomultiempresa).
  bool NumeracaoPorEmpresa = false;
  // The next number of a document kind for a company and document table.
  // A counter that cannot be read or advanced stops the numbering: the
  // message is shown and the calling operation ends with EAbort.
  QString ProximoNumero(const QString& empresa, const QString& tipo, const QString& tabela);
  // The same number, for a caller that has another way on when the counter
  // fails it: that failure is only logged, and the number comes back empty.
  QString ProximoNumeroSemAviso(const QString& empresa, const QString& tipo, const QString& tabela);
  // One number for each entry of `empresas` (its company), in order, each
  // counter drawn on in one statement where the kind allows
  // (TNumerador::Proximos); stops the same way.
  QStringList ProximosNumeros(const QStringList& empresas, const QString& tipo, const QString& tabela);

  // --- the replication queue ------------------------------------------------
  // After a successful statement of ExecutaSql: queues it for replication
  // when replication is on (off by default). Written inside a transaction of
  // its connection (none: the network one), it is held by the transaction
  // until the commit.
  void EnfileirarReplicacao(const QString& sql, const QString& tabela, TConexao* conexao = nullptr);
  // Queues statements already committed, each under the table it writes
  // (what a committed transaction held).
  void EnfileirarConfirmados(const QStringList& escritos);
  // Queues what a transaction held and runs its commit `confirmar` in
  // between (the connections' FilaReplicacao): a statement the queue refuses
  // throws ErroBanco before the commit, and the write fails whole.
  void EnfileirarAoConfirmar(const QStringList& escritos, const std::function<void()>& confirmar);
  bool ReplicacaoLigada = false;
  // Tables never queued, comma separated (the terminal configuration loader
  // sets it; a fiscal printer adds "tributo" and "formapag").
  static QString ListaTabelasSemReplicacao(bool impressoraFiscal);
  QString TabelasSemReplicacao = ListaTabelasSemReplicacao(false);
  // True when the table is one of that list (whole names only).
  bool TabelaSemReplicacao(const QString& tabela) const;
  // The start of a queue row's insert, up to "values ": run under the strict
  // mode, so that the server refuses a statement longer than the queue's
  // column instead of cutting it (the connections run with sql_mode '').
  static QString InsercaoNaFila();
  // Queues one statement; a row the queue refuses is logged and shown.
  void RegistrarSincronia(const QString& funcao, const QString& tabela, const QString& campoPesquisa,
                          const QString& sql, const QString& registroOrigem);
  void RegistrarInclusao(TConsulta& dataset, const QString& tabela, const QString& recno);

  // --- the replay of the queue on the remote server ------------------------
  // Where the queue goes: the one set with DefinirDestinoReplicacao (the hub
  // reads the terminal's settings instead).
  virtual TDestinoReplicacao DestinoReplicacao() const { return m_destinoReplicacao; }
  void DefinirDestinoReplicacao(const TDestinoReplicacao& destino) { m_destinoReplicacao = destino; }
  // Probe of the remote server ("host" or "host:port", port 3306 by
  // default) with a whole login; sets the reachability flag.
  bool TestarServidorReplicacao(const QString& host);
  // The reachability flag: "1" when the remote server answered the last probe.
  QString ServidorReplicacaoAlcancado() const;
  // One replay: starts a probe in the background, then runs the unsent
  // statements of the queue on the remote server, in order, each once, when
  // the earlier probes found it; a statement that ran there is stamped here.
  void ReproduzirFila();

  // The integrity check of a fiscal table for a period ("dd/mm/yyyy"): true
  // when every test passes; a test whose query fails is a failed test.
  bool VerificarIntegridadePaf(const QString& tabela, const QString& dataInicial, const QString& dataFinal);

  // Structure engine: a declaration calls DefineCampo per column, then
  // AtualizaEstrutura, then CriarIndice per key.
  void DefineCampo(const QString& nome, const QString& tipo, const QString& tamanho = QString());
  void DefineCampo(QLatin1StringView nome, QLatin1StringView tipo, QLatin1StringView tamanho);
  void LimparDefinicoes();
  bool AtualizaEstrutura(const QString& classe, const QString& tabela, const TAndamentoEstrutura* andamento = nullptr);
  // `colunas` "Primary" (any case) adds the primary key on `nome`; otherwise
  // an index named `nome` on `colunas`. An index already there is kept.
  void CriarIndice(const QString& classe, const QString& tabela, const QString& nome, const QString& colunas,
                   TConexao* conexao = nullptr);
  // Runs the declarations of the registry entries the key names; `contexto`
  // is the object the declaration belongs to (the hub, or none).
  void RecriarTabela(const QString& chave, QObject* contexto);
  void MigrarTabelaAntiga(const QString& tabela, const QString& banco, const QString& pasta);
  void CriaArquivoTabela(const QString& nome, const QString& pasta);
  // A creation run checks many tables: the live structure of each database
  // is then read once and kept until the run ends.
  void IniciarVerificacaoEstrutura();
  void EncerrarVerificacaoEstrutura();
  // What the engine knows of a table of a class's database without asking
  // the server: its read of the whole database during a creation run, or
  // the table it has just checked (a table waiting for its creation is
  // created first). Null with `conhecida` true when the table is not
  // there; `conhecida` false when only the server can tell. A caller that
  // changes the table brings what it got to the change.
  TTabelaViva* EstruturaConhecida(const QString& classe, const QString& tabela, bool& conhecida);
  // The same, with what the catalogue shows of the table's engine
  // (`MotorLido`...): during a creation run the engines of the whole
  // database are read at the first such ask, in one statement. Empty where
  // it was not read (outside a run, or the read failed): only a statement
  // of the table's own can tell.
  TTabelaViva* EstruturaComMotor(const QString& classe, const QString& tabela, bool& conhecida);
  // True when the engine knows, without asking the server, that a table of
  // the class's database is not there (an old table looked for on every
  // start need not be asked for); false when it is there or only the
  // server can tell.
  bool SabidamenteAusente(const QString& classe, const QString& tabela) {
    bool conhecida = false;
    return !EstruturaConhecida(classe, tabela, conhecida) && conhecida;
  }
  // Whether the table of the class's database is what creating it now from
  // these columns and indexes (name, columns) would make, as the engine
  // knows it without asking the server, and with the engine it would be
  // created with: the same columns in the same order, with their types and
  // sizes, the same keys and no other index. False when only the server
  // can tell the columns, or when the table is not there.
  bool ComoSeriaCriada(const QString& classe, const QString& tabela, const std::vector<TCampoDeclarado>& campos,
                       const QList<QPair<QString, QString>>& indices);
  TDefinicoes Definicoes;
  TEstruturaViva EstruturaViva;
  // The key of a database in `EstruturaViva`: the same database name on the
  // program's own server and on a central server are two databases.
  static QString ChaveEstrutura(const TConexao& conexao, const QString& banco);
  // A table just dropped on the connection's database: its next check
  // creates it without asking the catalogue first.
  void TabelaApagada(const TConexao& conexao, const QString& tabela) {
    EstruturaViva.MarcarAusente(ChaveEstrutura(conexao, conexao.Database), tabela.toLower());
    EsquecerLinhasConhecidas(conexao, tabela);
  }
  // During a structure-check run: whether the table was found holding rows
  // when the run read its database (and has not been emptied since through
  // the statement routines). False outside a run, or when only the server
  // can tell.
  bool TemLinhasConhecidas(const TConexao& conexao, const QString& tabela) const;
  // A table the program may have emptied: its rows are asked of the server
  // again. An empty name forgets every table.
  void EsquecerLinhasConhecidas(const TConexao& conexao, const QString& tabela);
  // Whether any such knowledge is kept (only during a run): the statement
  // routines look at what a statement may empty only then.
  bool GuardaLinhasConhecidas() const;

  // Creates a table from the pending list on a connection already pointed
  // at its database (used by CriarTabela and the structure check).
  bool criarTabelaNa(TConexao& conexao, const QString& tabela, const QString& banco);

protected:
  // The object the core's own table declarations run under (the hub).
  QObject* m_contexto = nullptr;
  bool m_servidorForaDoAr = false;
  bool m_foraDoArAvisado = false;
  QString m_servidorAvisado;  // the server that outage named
  bool m_redeJaConectou = false;
  QDateTime m_dataHoraServidor;
  qint64 m_dataHoraLidaEm = 0;  // monotonic ms of that reading
  // The second the clock's text was last written for, and that text.
  QDateTime m_segundoEscrito;
  QString m_textoDataHora;

private:
  // ComandoLog's statement; `agoraNoServidor`: the row takes the server's
  // time in the statement itself (written at once on the network connection).
  QString comandoLog(const QString& operacao, const QString& detalhe, const QString& usuario, bool agoraNoServidor);
  // The probe runs in a thread of its own and shares this with the core.
  struct EstadoSondagem;
  std::shared_ptr<EstadoSondagem> m_sondagem;
  // Rows that ran on the remote server but could not be stamped here: the
  // next replay stamps them without running them again.
  QSet<qint64> m_executadasSemCarimbo;
  TDestinoReplicacao m_destinoReplicacao;
  void iniciarSondagem();
  // `alcancado`: what the probes had found when the replay began.
  void replicarFila(bool alcancado);
  // The queue's insert of one statement.
  QString linhaDaFila(const QString& funcao, const QString& tabela, const QString& campoPesquisa, const QString& sql,
                      const QString& registroOrigem) const;
  // Logs a statement the queue refused; the text that tells the user.
  QString recusaDaFila(const QString& tabela, const QString& sql, const ErroBanco& e);
  bool m_semDireitoFlush = false;
  bool m_flushNestaConexao = false;  // the network connection had its flush
  bool m_verificacaoEmLote = false;
  // The database key and name of the table the last structure check was
  // about ("key/table"): outside a creation run, what the engine knows of
  // it is as fresh as that check.
  QString m_ultimaVerificada;
  // Registry keys being rebuilt now (RecriarTabela).
  QSet<QString> m_recriando;
  const TAndamentoEstrutura* m_andamento = nullptr;
  void guardarEventoLocal(const QString& sql);
  void enviarEventosGuardados();
  bool abreQueryRepetindo(TConsulta& query, TConexao* conexao, const QString& sql, bool mostrar, bool reparando);
  bool abreQueryComAviso(TConsulta& query, TConexao* conexao, const QString& sql, bool mostrar,
                         const QString& fecho);
  void repararTabela(TConexao* conexao, const QString& tabela);
  const TTabelaViva* tabelaViva(TConexao& conexao, const QString& banco, const QString& tabela);
  void releTabela(TConexao& conexao, const QString& banco, const QString& tabela);
  bool compararEstrutura(const QString& tabela, const QString& banco);
  void corrigirRecno(TConexao& conexao, const QString& tabela, const TTabelaViva& viva);
  void procurarTabelaAntiga(const QString& classe, const QString& tabela, const QString& banco);
};

// The running data core (the hub, in the program).
extern TNucleoDados* NucleoDados;

// Statement routines of the hub's unit (plain functions). A missing
// connection means the network database.
bool ExecutaSql(const QString& sql, TConexao* conexao = nullptr, bool mostrar = false, bool log = true);
// The same, the digests of the fiscal rows `carimbo` names stamped right
// after the statement (shared/carimbo_fiscal.h): outside a transaction the
// statement and its stamp are one write, run again after a conflict, and a
// stamp that cannot be taken undoes the statement and fails it.
bool ExecutaSql(const QString& sql, const TCarimboFiscal& carimbo, TConexao* conexao = nullptr, bool mostrar = false,
                bool log = true);
bool ExecutaSqlSemReplicacao(const QString& sql, TConexao* conexao = nullptr, bool mostrar = false,
                             bool log = true);
bool ExecutaSqlLocal(const QString& sql, bool mostrar = false, bool log = true);
// On the remote site database; a failure is only logged.
bool ExecutaSqlInternet(const QString& sql, bool mostrar = false, bool log = true);
qint64 UltimoValor(const QString& tabela, const QString& classe, const QString& campo = QStringLiteral("recno"),
                   const QString& condicao = QString());
bool CriarTabela(const QString& tabela, const QString& banco, const QString& classe);
