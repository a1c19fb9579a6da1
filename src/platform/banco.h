// Connections, queries and statements on a MySQL-protocol server.
//
// A thin layer over MariaDB Connector/C in the shape the program's forms use:
// a named connection with host, database and credentials that connects on
// demand, and a query object with its SQL text, named parameters and an
// in-memory result read row by row.
//
// Texts are single-byte Latin-1 in the database (every connection speaks the
// latin1 character set with sql_mode ''); the program works with QString and
// converts at this boundary.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QDateTime>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

struct st_mysql;
class TTransacao;

// A database failure. `Codigo` is the server's error number (0 when unknown).
// `Servidor`: the server a connection failed to reach or lost ("host:port",
// see TConexao::EnderecoDestino); empty for any other failure.
class ErroBanco : public std::runtime_error {
public:
  ErroBanco(const QString& mensagem, unsigned codigo = 0)
      : std::runtime_error(mensagem.toStdString()), Mensagem(mensagem), Codigo(codigo) {}
  QString Mensagem;
  unsigned Codigo;
  QString Servidor;
};

// Server error numbers the program reacts to.
namespace CodigoErro {
constexpr unsigned BancoDesconhecido = 1049;     // unknown database
constexpr unsigned TabelaInexistente = 1146;     // table doesn't exist
constexpr unsigned AcessoNegado = 1045;          // access denied
constexpr unsigned ConexaoPerdida = 2013;        // lost connection during query
constexpr unsigned ServidorSumiu = 2006;         // server has gone away
constexpr unsigned SemConexaoLocal = 2002;       // can't connect through socket
constexpr unsigned SemConexaoHost = 2003;        // can't connect to host
constexpr unsigned Impasse = 1213;               // deadlock, or a cluster's certification conflict
constexpr unsigned EsperaEsgotada = 1205;        // lock wait time-out
constexpr unsigned AutoIncrementoIlegivel = 1467;  // auto-increment not read (a deadlock underneath)
constexpr unsigned NoNaoPronto = 1047;           // a cluster node not yet ready for clients
}  // namespace CodigoErro

// Whether the server refused a write only because another one held or took
// the same rows at the same moment: nothing of the transaction is kept, and
// the same write run again whole may go through (see RepetirEscrita).
bool ConflitoDeEscrita(unsigned codigo);

// Where the program's own (private) database server listens. Connections to
// "localhost" use it when set; everything else goes over TCP.
struct EnderecoServidor {
  QString Socket;
  unsigned Porta = 0;
};
void DefinirServidorLocal(const EnderecoServidor& endereco);
EnderecoServidor ServidorLocal();

// A server address as users type it: "host", "host:port" or "[v6 address]:port";
// without a port, `portaPadrao`. `Valido` is false for an empty host or a
// port that is not a number from 1 to 65535.
struct EnderecoRede {
  QString Host;
  unsigned Porta = 3306;
  bool Valido = false;
};
EnderecoRede SepararEndereco(const QString& texto, unsigned portaPadrao = 3306);

// Errors that say the server is out of reach (not a statement it refused).
bool ErroDeConexao(unsigned codigo);
// A client library error (codes 2000 to 2999) in Portuguese with its reason;
// the library writes its texts in the system's encoding (paths included).
// Server errors keep their text.
QString MensagemErroBanco(unsigned codigo, const QByteArray& textoOriginal, bool doCliente);
// A statement fit for a log: the passwords it carries ("IDENTIFIED BY '...'",
// "PASSWORD('...')") masked.
QString SemSenhas(const QString& sql);

// Escapes a text for use inside a quoted SQL literal (Latin-1, backslash
// escapes, as the connections never set NO_BACKSLASH_ESCAPES).
QString EscaparSql(const QString& texto);
// The quoted literal of a text: 'text' with its quotes escaped.
QString TextoSql(const QString& texto);
// The texts as a list of quoted literals, "'a','b'", for an "in (...)".
QString TextosSql(const QStringList& textos);
// The SQL literal of a value: NULL, a number with a decimal point, a quoted
// date, date-time or text.
QString LiteralSql(const QVariant& valor);
// The same literals appended straight to a statement's Latin-1 bytes (the
// bytes `ExecutarLatin1` sends), for statements of thousands of rows:
// TextoSql(texto), LiteralSql(numero) and LiteralSql(data), a date that
// is not valid as NULL.
void AnexarTextoSql(QByteArray& sql, const QString& texto);
void AnexarLiteralSql(QByteArray& sql, double numero);
void AnexarLiteralSql(QByteArray& sql, const QDate& data);

class TConexao {
public:
  explicit TConexao(QString nome = QString());
  ~TConexao();
  TConexao(const TConexao&) = delete;
  TConexao& operator=(const TConexao&) = delete;

  QString Name;
  QString HostName;
  QString Database;
  QString User = QStringLiteral("root");
  QString Password;
  unsigned Port = 3306;
  QString Protocol = QStringLiteral("mysql-4.1");
  bool ReadOnly = false;
  // When set, a missing database is created on first connection (the
  // program's own databases on its own server).
  bool CriarBanco = false;
  // Runs after every successful connection.
  std::function<void()> AfterConnect;
  // Connections to "localhost" or 127.0.0.1 on the default port go to the
  // program's own server of this machine; off, the address is dialled as
  // written (a workstation whose server was named "127.0.0.1").
  bool UsarServidorLocal = true;
  // Seconds to wait for the server when connecting.
  unsigned TempoLimite = 5;
  // Runs once when a statement finds the server out of reach; the connection
  // is then closed and opened again on its next use.
  std::function<void(const ErroBanco&)> AoPerderConexao;
  // True between "start transaction"/"begin" and "commit"/"rollback". A
  // connection lost there fails the transaction: it is not opened again
  // behind the caller's back, and every statement but "rollback" or
  // "commit" (which fails) throws until the transaction is ended.
  bool EmTransacao() const { return m_emTransacao || !m_falhaTransacao.isEmpty(); }
  // The scoped transaction open on this connection (the outermost one), if any.
  TTransacao* TransacaoAberta() const { return m_transacao; }
  // Takes the statements a scoped transaction held for replication (see
  // TTransacao::Reter) with the transaction's commit, which it runs once it
  // has them ready to be kept: a statement it cannot keep throws ErroBanco
  // before the commit, so the write fails whole. Unset, they are dropped.
  std::function<void(const QStringList&, const std::function<void()>& confirmar)> FilaReplicacao;

  void Connect();  // throws ErroBanco
  void Disconnect();
  bool Connected() const;
  // Connected to the server, login and database its fields name now (none of
  // them changed since it connected).
  bool ConectadaComoEsta() const;
  // True when the connection goes to the program's own server of this
  // machine (whose data folder the program knows), false for any other server.
  bool NoServidorLocal() const;
  // Where the connection goes, as a user reads it: "host:port".
  QString EnderecoDestino() const;
  // Connects when needed; throws ErroBanco on failure.
  void Garantir();

  // Runs one statement; returns the affected rows. Throws ErroBanco.
  quint64 Executar(const QString& sql);
  // The same for a statement already in Latin-1.
  quint64 ExecutarLatin1(const QByteArray& sql);
  quint64 LastInsertId() const;
  // Copies host, database, user, password, port and protocol from another connection.
  void CopiarDe(const TConexao& outra);
  // Takes another connection's place (its fields, as `CopiarDe`). An open
  // connection outside a transaction that reaches the same server with the
  // same account stays open and only changes its database, which the server
  // is told with the next statement; any other is closed, to open with its
  // next statement.
  void ApontarPara(const TConexao& outra);

  st_mysql* Handle() const { return m_mysql; }
  // Sends one statement; on a connection found dead outside a transaction,
  // opens it again and sends once more. Throws ErroBanco. (For the query class.)
  void Enviar(const QByteArray& sql);

private:
  friend class TTransacao;
  // Takes on the server the database `ApontarPara` left for the next statement.
  void tomarBanco();
  st_mysql* m_mysql = nullptr;
  // What the live connection was opened with (see ConectadaComoEsta).
  QString m_conectadaComo;
  quint64 m_lastInsertId = 0;
  bool m_emTransacao = false;
  // `ApontarPara` kept the connection open for another database, not yet
  // taken on the server.
  bool m_trocarBanco = false;
  // Why the transaction open on the connection can no longer commit (the
  // connection was lost, or a joined transaction gave up); empty when sound.
  QString m_falhaTransacao;
  unsigned m_codigoFalhaTransacao = 0;  // the server's number of that failure
  TTransacao* m_transacao = nullptr;
  void conectarInterno();
  void notarTransacao(const QByteArray& sql);
  [[noreturn]] void falhar();
};

// A connection of the program's own, named `nome`, to the server and database
// of `origem`, opened by this call when it is not (a failure to open throws
// ErroBanco here) and kept for the whole process: a file's reads that run
// beside `origem`'s own statements, or ahead of them on a thread of their
// own, do not pay for its opening at each run. It follows `origem` when that
// one is set to another server or database. A name serves one read at a
// time: its user waits for the read before asking for it again.
TConexao& ConexaoIrma(const TConexao& origem, const QString& nome);

// One column of a query result.
struct TCampoInfo {
  QString Nome;
  int Tipo = 0;             // the server's column type number
  unsigned long Tamanho = 0; // declared length
  unsigned Decimais = 0;
  bool Numerico = false;
};

// A field value of the current row.
class TCampo {
public:
  TCampo() = default;
  TCampo(const TCampoInfo* info, const std::optional<QByteArray>* valor) : m_info(info), m_valor(valor) {}
  bool IsNull() const { return !m_valor || !m_valor->has_value(); }
  QString AsString() const;
  double AsFloat() const;
  qint64 AsInteger() const;
  QDateTime AsDateTime() const;
  QDate AsDate() const;
  QByteArray AsBytes() const;
  QVariant Value() const;
  QString FieldName() const { return m_info ? m_info->Nome : QString(); }
  const TCampoInfo* Info() const { return m_info; }

private:
  const TCampoInfo* m_info = nullptr;
  const std::optional<QByteArray>* m_valor = nullptr;
};

class TConsulta {
public:
  explicit TConsulta(TConexao* conexao = nullptr, QString nome = QString());

  QString Name;
  TConexao* Connection = nullptr;

  // The SQL text; named parameters are written ":name".
  QString SQL() const { return m_sql; }
  void SetSQL(const QString& sql);
  // A parameter's value; bound as an escaped literal when the statement runs.
  QVariant& ParamByName(const QString& nome);
  // The final statement text with the parameters replaced.
  QString TextoFinal() const;

  void Open();       // runs a query and keeps its rows; throws ErroBanco
  quint64 ExecSQL(); // runs a statement; throws ErroBanco
  void Close();
  bool Active() const { return m_ativa; }

  bool Eof() const { return m_linha >= m_linhas.size(); }
  bool IsEmpty() const { return m_linhas.empty(); }
  void First() { m_linha = 0; }
  void Next() { if (m_linha < m_linhas.size()) ++m_linha; }
  void Last() { m_linha = m_linhas.empty() ? 0 : m_linhas.size() - 1; }
  bool Locate(const QString& campo, const QString& valor, bool semCaixa = true);
  int RecordCount() const { return int(m_linhas.size()); }
  int RecNo() const { return int(m_linha) + 1; }
  void SetRecNo(int n) { m_linha = n > 0 ? size_t(n - 1) : 0; }

  int FieldCount() const { return int(m_campos.size()); }
  const TCampoInfo& FieldInfo(int i) const { return m_campos.at(size_t(i)); }
  TCampo Fields(int i) const;
  // Throws ErroBanco for an unknown field name.
  TCampo FieldByName(const QString& nome) const;
  // A null field when there is no such column.
  std::optional<TCampo> FindField(const QString& nome) const;
  QStringList FieldNames() const;
  // Changes a field of the current row (the values a screen is about to save).
  void SetValor(const QString& campo, const QVariant& valor);
  // The current row of `origem`, a statement over the same columns (a row
  // just written and returned by the server), taken into these rows: in
  // place of the current row, or as a new row placed before row `antes`
  // (1-based; past the last, at the end), which becomes the current one.
  // False, and nothing changed, when the columns differ or `origem` has no
  // current row.
  bool TrocarLinha(const TConsulta& origem);
  bool InserirLinha(const TConsulta& origem, int antes);
  // The columns `de` to `ate` (not included) of the rows of `origem` become
  // these rows, as a statement of those columns alone would return them:
  // one row for each value of their column `chave` (from the first row that
  // holds it), rows with no value there left out, in that column's numeric
  // order. For a join read at once whose sides are used apart (each side's
  // record number its key). The name and connection stay; no statement is
  // kept (a new `Open` needs its `SetSQL`). Throws ErroBanco when the range
  // has no column `chave`.
  void TomarColunas(const TConsulta& origem, int de, int ate, const QString& chave);
  // Removes the current row; the one after it (else the new last) becomes
  // current.
  void RemoverLinha();

  quint64 RowsAffected() const { return m_afetadas; }

  // The print format a list gives one of its fields ("#,##0.00",
  // "#,##0.000", "DD/MM/AA", "hh:mm"): kept across re-opens, as a field
  // defined with the query; the column lists format the field with it.
  void SetOrigin(const QString& campo, const QString& formato) { m_origens[campo.toLower()] = formato; }
  QString Origin(const QString& campo) const {
    const auto o = m_origens.find(campo.toLower());
    return o == m_origens.end() ? QString() : o->second;
  }

private:
  std::map<QString, QString> m_origens;
  QString m_sql;
  // By lower-case name; looked up by a name's view as the statement holds it.
  std::map<QString, QVariant, std::less<>> m_params;
  std::vector<TCampoInfo> m_campos;
  std::vector<std::vector<std::optional<QByteArray>>> m_linhas;
  size_t m_linha = 0;
  bool m_ativa = false;
  quint64 m_afetadas = 0;
  int indiceCampo(const QString& nome) const;
  void executar(bool comResultado);
  bool mesmasColunas(const TConsulta& outra) const;
};

// A transaction on one connection: begun on construction, committed by
// `Confirmar()`; leaving the scope without it rolls everything back.
//
// Opened while another one is open on the connection, it joins it (a second
// "start transaction" would commit the first half-way): its statements are
// the outer transaction's, its confirmation waits for the outer commit, and
// leaving it unconfirmed fails the outer transaction too (nothing more runs
// on the connection until the outer one ends, and its commit throws).
//
// Statements meant for replication (the queue of the hub) are held by the
// transaction until it commits and dropped when it rolls back, so the remote
// server never sees a write that was undone here.
class TTransacao {
public:
  explicit TTransacao(TConexao& conexao);  // throws ErroBanco
  ~TTransacao();
  TTransacao(const TTransacao&) = delete;
  TTransacao& operator=(const TTransacao&) = delete;
  // Commits through the connection's `FilaReplicacao`, which takes the held
  // statements. Throws ErroBanco (nothing is committed or handed over).
  void Confirmar();
  // Commits and keeps the held statements for the caller (`Retidos()`).
  void ConfirmarSemFila();
  bool Confirmada() const { return m_confirmada; }
  // Holds a statement written inside the transaction for replication.
  void Reter(const QString& sql);
  const QStringList& Retidos() const;
  bool Aninhada() const { return m_externa != nullptr; }

private:
  TConexao& m_conexao;
  TTransacao* m_externa = nullptr;  // the open transaction this one joined
  bool m_confirmada = false;
  QStringList m_retidos;
};
