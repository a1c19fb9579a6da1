// Queries and statements on the hub's connections: opening with repair and
// re-creation of missing tables, the statement family with its logging, and
// the small one-value and table utilities.
#include <QDateTime>
#include <QRandomGenerator>
#include <optional>


#include "shared/escrita_rede.h"
#include "shared/integridade_fiscal.h"
#include "shared/rotinas_texto.h"
#include "shared/dados/configuracao.h"
#include "shared/dados/notificador.h"
#include "shared/dados/nucleo.h"
#include "shared/registro_tabelas.h"

namespace {

// The match is case-sensitive, so the lower-case words looked for below are found only in
// statements written in lower case.
bool contem(const QString& texto, const char* trecho) { return texto.contains(QLatin1String(trecho)); }

// A lower-case "drop table" at the start becomes "drop table if exists", so
// dropping a table that is not there is no failure. Anything else (a value
// holding "drop", an ALTER ... DROP) runs as written.
QString reescreverDrop(const QString& sql) {
  // The trimmed copy serves the test and the rewritten text. A statement that is not rewritten
  // goes back as it came, outer blanks included.
  const QString s = sql.trimmed();
  if (!s.startsWith(QLatin1String("drop table")) || contem(s, "exists")) return sql;
  // Position 10 is just past "drop table", so "drop table itens" runs as "drop table if exists
  // itens"; the second blank means nothing to SQL.
  return QStringLiteral("drop table if exists ") + s.mid(10).left(200);
}

// The tolerant whole number of a text ("1.234" and "12,7" read as numbers,
// anything else as 0).
qint64 inteiroTolerante(const QString& texto) {
  // A plain whole number is taken as it is. Only when that fails are dots dropped as thousands
  // marks and the comma read as the decimal mark: "1.234" gives 1234, "12,7" becomes 12.7 and is
  // cut to 12, and "abc" or an empty text gives 0.
  QString t = texto.trimmed();
  bool ok = false;
  const qint64 v = t.toLongLong(&ok);
  if (ok) return v;
  t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
  const double d = t.toDouble(&ok);
  return ok ? qint64(d) : 0;
}

double numeroTolerante(const QString& texto) {
  QString t = texto.trimmed();
  bool ok = false;
  double v = t.toDouble(&ok);
  if (ok) return v;
  t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
  v = t.toDouble(&ok);
  return ok ? v : 0.0;
}

// Runs one statement on the connection; the error text on failure, the
// rows it wrote on success.
bool executar(TConexao& conexao, const QString& sql, QString* erro, quint64* afetadas = nullptr) {
  // The failure ends here as a text: the error code is not handed on, and afetadas keeps its
  // earlier value.
  try {
    const quint64 n = conexao.Executar(sql);
    if (afetadas) *afetadas = n;
    return true;
  } catch (const ErroBanco& e) {
    if (erro) *erro = e.Mensagem;
    return false;
  }
}

void mostrarErro(const QString& erro) {
  Notificar(erro, QStringLiteral("Atenção"), QStringLiteral("OK"));
}

// The statement routines share one shape: run, and on failure log under a
// title chosen by the connection and show the error.
struct TitulosLog {
  // avisarFalha picks the title by the address of the connection: rede for VarnelRede, tmp for
  // Tmp, and outra for the rest, TmpRede and VarnelLocal among them.
  const char* rede;
  const char* tmp;
  const char* outra;
};

// Logs a failed statement under a title chosen by the connection and shows
// the error when asked.
void avisarFalha(TConexao& c, const QString& sql, const QString& erro, bool mostrar, bool log, const TitulosLog& titulos) {
  TNucleoDados& p = *NucleoDados;
  if (log) {
    const char* titulo = &c == &p.VarnelRede ? titulos.rede : &c == &p.Tmp ? titulos.tmp : titulos.outra;
    // The log line is written during an outage too; only the message on the screen is held back,
    // and only for the two network connections.
    p.RegistrarEvento(QString::fromUtf8(titulo), sql + kNl + erro);
  }
  // While the network server is out of reach the user was told once.
  if (mostrar && !(p.ServidorForaDoAr() && (&c == &p.VarnelRede || &c == &p.TmpRede))) mostrarErro(erro);
}

// The tables a statement may leave without rows ("delete", "truncate",
// "drop"): their rows are asked of the server again. Nothing for another
// statement; an empty name when the statement's tables cannot be told.
std::optional<QStringList> tabelasQuePodeEsvaziar(const QString& sql) {
  // The start of the statement is enough to tell its kind, which spares a lower-case copy of a
  // long one. Line breaks and repeated blanks become one blank, so the fixed prefixes and offsets
  // below fit.
  const QString inicio = sql.left(200).simplified().toLower();
  const QStringList todas{QString()};
  // A name of another database, or a statement that names more than one
  // table, forgets them all.
  const auto nome = [&todas](QString t) {
    // Keeps the first word without its back quotes: "`itens` where recno=5" gives "itens". A name
    // with a dot, such as "loja.itens", belongs to a named database and yields the empty name that
    // stands for all tables.
    t = t.trimmed().section(QLatin1Char(' '), 0, 0).remove(QLatin1Char('`'));
    return t.isEmpty() || t.contains(QLatin1Char('.')) ? todas : QStringList{t};
  };
  // A delete that does not go straight to "delete from ", or that shows a join or a using, may
  // empty a table other than the first one named, so all are forgotten.
  if (inicio.startsWith(QLatin1String("delete"))) {
    if (!inicio.startsWith(QLatin1String("delete from ")) || inicio.contains(QLatin1String(" join ")) ||
        inicio.contains(QLatin1String(" using ")))
      return todas;
    return nome(inicio.mid(12));
  }
  const bool truncar = inicio.startsWith(QLatin1String("truncate "));
  if (!truncar && !inicio.startsWith(QLatin1String("drop table "))) return std::nullopt;
  // The offsets are the lengths of the prefixes just tested: "truncate " has 9 characters and
  // "drop table " has 11. For "drop table if exists a, b" the text left after the next steps is
  // "a, b", which gives the two names a and b.
  QString resto = inicio.mid(truncar ? 9 : 11);
  if (resto.startsWith(QLatin1String("table "))) resto = resto.mid(6);
  if (resto.startsWith(QLatin1String("if exists "))) resto = resto.mid(10);
  // Only the first 200 characters were read, so the list of names may be cut off in a longer
  // statement; then all tables are forgotten rather than some missed.
  if (sql.size() > 200) return todas;
  QStringList nomes;
  for (const QString& t : resto.split(QLatin1Char(','))) {
    const QStringList um = nome(t);
    if (um == todas) return todas;
    nomes << um;
  }
  return nomes;
}

void esquecerLinhasSeEsvaziar(TConexao& c, const QString& sql) {
  // Outside a structure run nothing is known: every statement of the
  // program passes here, and is not read.
  if (!NucleoDados->GuardaLinhasConhecidas()) return;
  // No value means that the statement empties nothing, which differs from a list holding the empty
  // name, where all tables of the connection are forgotten.
  if (const auto tabelas = tabelasQuePodeEsvaziar(sql))
    for (const QString& t : *tabelas) NucleoDados->EsquecerLinhasConhecidas(c, t);
}

bool executarComLog(TConexao* conexao, const QString& sql, bool mostrar, bool log, const TitulosLog& titulos,
                    quint64* afetadas = nullptr) {
  TNucleoDados& p = *NucleoDados;
  TConexao& c = conexao ? *conexao : p.VarnelRede;
  // Done before the statement runs, so it holds even when the statement fails. Forgetting too much
  // costs another question to the server; remembering rows that are gone would make an empty table
  // pass for a filled one in TabelaVazia and ConsultaVazia.
  esquecerLinhasSeEsvaziar(c, sql);
  QString erro;
  try {
    const quint64 n = c.Executar(sql);
    if (afetadas) *afetadas = n;
    return true;
  } catch (const ErroBanco& e) {
    // Comes before the logging and the message: inside a write that can be run again, the failure
    // belongs to the retry routine, not to the user.
    RepassarFalhaDaEscrita(c, e);
    erro = e.Mensagem;
  }
  avisarFalha(c, sql, erro, mostrar, log, titulos);
  return false;
}

}  // namespace

// ---------------------------------------------------------------------------
// Statements

bool ExecutaSql(const QString& sql, TConexao* conexao, bool mostrar, bool log) {
  // A null conexao means the network database. The text after reescreverDrop is the one that runs,
  // is logged and is queued, so a replica also gets the "if exists" form.
  TNucleoDados& p = *NucleoDados;
  const QString texto = reescreverDrop(sql);
  const bool ok = executarComLog(conexao, texto, mostrar, log,
                                 {"Executa Sql Rede", "Executa Sql Tmp", "Executa Sql Temporary"});
  // Only a statement that succeeded is queued. The blank before "tmp" ties the test to a word that
  // begins with it: "delete from tmp123" stays out of the queue, while "delete from itens" goes
  // in.
  if (ok && p.ReplicacaoLigada && !contem(texto, " tmp") && !contem(texto, "temporary"))
    p.EnfileirarReplicacao(texto, TNucleoDados::NomeTabelaSql(texto).trimmed().toLower(), conexao);
  return ok;
}

// The plain ExecutaSql takes over when there is no stamp, when the connection is not the network
// one, outside the PAF edition, or when the stamp's table carries no digest.
bool ExecutaSql(const QString& sql, const TCarimboFiscal& carimbo, TConexao* conexao, bool mostrar, bool log) {
  TNucleoDados& p = *NucleoDados;
  TConexao& c = conexao ? *conexao : p.VarnelRede;
  // In the PAF edition the fiscal rows the statement writes on the network
  // database are stamped right after it.
  if (carimbo.Vazio() || &c != &p.VarnelRede || p.VersaoEspecial.Text != QLatin1String("PAF") ||
      !TabelaComDigesto(carimbo.Tabela()))
    return ExecutaSql(sql, conexao, mostrar, log);
  const QString texto = reescreverDrop(sql);
  const QString tabela = TNucleoDados::NomeTabelaSql(texto).trimmed().toLower();
  const bool fila = !contem(texto, " tmp") && !contem(texto, "temporary");
  esquecerLinhasSeEsvaziar(c, texto);
  try {
    // The statement and its stamp are one write: the replication queue
    // takes both once it committed.
    RepetirTransacao(c, [&](TTransacao&) {
      // Built inside the transaction body, so each new run of it starts with a fresh object and
      // carries nothing over from an attempt that was undone.
      TLinhasFiscais fiscais(carimbo, c);
      const quint64 afetadas = c.Executar(texto);
      // The number of rows written must reach the object before Carimbar, and the stamping command
      // for the queue exists only after that call.
      fiscais.Executou(afetadas);
      const QString antes = fiscais.ComandoRemotoAntes();
      // The order in the queue is the order of execution elsewhere: first the command that has to
      // precede the statement, then the statement, then its stamp. An empty text means there is no
      // such command.
      if (fila && !antes.isEmpty()) p.EnfileirarReplicacao(antes, tabela, &c);
      if (fila) p.EnfileirarReplicacao(texto, tabela, &c);
      const QString remota = fiscais.Carimbar();
      if (fila && !remota.isEmpty()) p.EnfileirarReplicacao(remota, carimbo.Tabela(), &c);
    });
    return true;
  } catch (const ErroBanco& e) {
    RepassarFalhaDaEscrita(c, e);
    avisarFalha(c, texto, e.Mensagem, mostrar, log, {"Executa Sql Rede", "Executa Sql Tmp", "Executa Sql Temporary"});
    return false;
  }
}

// Rewrites a "drop table" as ExecutaSql does but leaves the replication queue alone. Use it for
// changes that must stay on this connection.
bool TNucleoDados::ExecutaSqlSemReplicar(const QString& sql, TConexao* conexao, bool mostrar, bool log) {
  return executarComLog(conexao, reescreverDrop(sql), mostrar, log,
                        {"Ex Sql s replicar Rede", "Ex Sql s replicar Tmp", "Ex Sql s replicar Temporary"});
}

// Runs the text exactly as given: dropping a missing table fails here and is logged, while
// ExecutaSqlSemReplicar takes it as done.
bool ExecutaSqlSemReplicacao(const QString& sql, TConexao* conexao, bool mostrar, bool log) {
  return executarComLog(conexao, sql, mostrar, log, {"Sql sem repl Rede", "Sql sem repl  Tmp", "Sql sem repl Temporary"});
}

// Here, as in ExecutaSqlInternet, the three titles are equal because the connection is fixed and
// avisarFalha would pick the third anyway.
bool ExecutaSqlLocal(const QString& sql, bool mostrar, bool log) {
  return executarComLog(&NucleoDados->VarnelLocal, sql, mostrar, log,
                        {"Executa Sql Local", "Executa Sql Local", "Executa Sql Local"});
}

bool ExecutaSqlInternet(const QString& sql, bool mostrar, bool log) {
  return executarComLog(&NucleoDados->VarnelInternet, sql, mostrar, log,
                        {"Executa Sql Internet", "Executa Sql Internet", "Executa Sql Internet"});
}

void TNucleoDados::ExecutaSqlTmp(const QString& sql, bool mostrar) {
  // Uses the shared QueryTmp, so a result still open in it is lost. The caller gets no sign of a
  // failure: it is logged in any case, and mostrar decides only about the message.
  esquecerLinhasSeEsvaziar(Tmp, sql);
  QueryTmp.Connection = &Tmp;
  QueryTmp.SetSQL(sql);
  try {
    QueryTmp.ExecSQL();
  } catch (const ErroBanco& e) {
    RegistrarEvento(QStringLiteral("Executa Sql Tmp"), sql + kNl + e.Mensagem);
    if (mostrar) mostrarErro(e.Mensagem);
  }
}

bool TNucleoDados::ExecutaSqlCaptura(const QString& sql) {
  QString erro;
  esquecerLinhasSeEsvaziar(VarnelCaptura, sql);
  if (executar(VarnelCaptura, sql, &erro)) return true;
  // A failed statement with "drop" in its text counts as done and is not logged, so dropping a
  // table that is not there is no failure on this connection.
  if (contem(sql, "drop")) return true;
  RegistrarEvento(QStringLiteral("Executa Sql Captura"), sql + kNl + erro);
  return false;
}

// The quietest of the statement routines: a failure is neither logged nor shown, and false is its
// only trace. The shared QueryLocal is taken over for the run.
bool TNucleoDados::ExecutaLocal(const QString& sql) {
  esquecerLinhasSeEsvaziar(VarnelLocal, sql);
  QueryLocal.Connection = &VarnelLocal;
  QueryLocal.SetSQL(sql);
  try {
    QueryLocal.ExecSQL();
    return true;
  } catch (const ErroBanco&) {
    return false;
  }
}

void TNucleoDados::RegistrarEvento(const QString& operacao, const QString& detalhe) {
  RegistraLog(operacao, detalhe);
  // The callback is optional, and gets the detail only after it went through SemSenhas.
  if (AoRegistrarEvento) AoRegistrarEvento(operacao, SemSenhas(detalhe));
}

// ---------------------------------------------------------------------------
// Queries

bool TNucleoDados::abreQueryComAviso(TConsulta& q, TConexao* conexao, const QString& sql, bool mostrar,
                                     const QString& fecho) {
  // One attempt only, without repair or re-creation. The query is closed first because the caller
  // may hand it over still open on another connection or statement.
  q.Close();
  q.Connection = conexao ? conexao : &VarnelRede;
  q.SetSQL(sql);
  try {
    q.Open();
    return true;
  } catch (const ErroBanco& e) {
    RepassarFalhaDaEscrita(*q.Connection, e);
    // mostrar governs the log as well: with false the failure is known only by the result. An "is
    // empty" error is logged but not shown.
    if (mostrar) {
      if (!contem(e.Mensagem, "is empty"))
        Notificar(ApelidoUsuario.Text + QLatin1Char(' ') + sql + kNl + e.Mensagem + fecho,
                        QStringLiteral("Arquivo Incorreto !!!"), QStringLiteral("OK"));
      RegistrarEvento(QStringLiteral("system open 3"), sql + kNl + e.Mensagem);
    }
    return false;
  }
}

bool TNucleoDados::AbreQueryAviso(TConsulta& q, TConexao* conexao, const QString& sql, bool mostrar) {
  return abreQueryComAviso(q, conexao, sql, mostrar, QStringLiteral(", por favor verifique."));
}

// Differs from AbreQueryAviso in the closing words of the message alone; a missing table is not
// created here either.
bool TNucleoDados::AbreQueryAvisoCria(TConsulta& q, TConexao* conexao, const QString& sql, bool mostrar) {
  return abreQueryComAviso(q, conexao, sql, mostrar, QStringLiteral(", por favor Verifique."));
}

void TNucleoDados::repararTabela(TConexao* c, const QString& tabela) {
  // The outcome is not reported, since the caller's next attempt to open the query tells whether
  // the repair helped. On connections other than these three no repair is tried.
  const QString sql = QStringLiteral("repair Table ") + tabela;
  if (c == &VarnelRede)
    ExecutaSql(sql, &VarnelRede, false, true);
  else if (c == &VarnelLocal)
    ExecutaSqlLocal(sql, false, true);
  else if (c == &Tmp)
    ExecutaSqlTmp(sql, false);
}

// Repairs only when the error is something other than a missing table, and logs the failures on
// the way.
bool TNucleoDados::AbreQuery(TConsulta& q, TConexao* conexao, const QString& sql, bool mostrar) {
  return abreQueryRepetindo(q, conexao, sql, mostrar, false);
}

// Repairs in the first failed round whatever the error was, and gives up at once, without a
// message, on a table whose name contains "tmp".
bool TNucleoDados::AbreQueryReparando(TConsulta& q, TConexao* conexao, const QString& sql, bool mostrar) {
  return abreQueryRepetindo(q, conexao, sql, mostrar, true);
}

// The query routines' retries: after the first failure, three rounds of two
// attempts, with no pause; the first failed round repairs the table, the
// second re-creates it from its declaration, the third gives up with a
// message (only when asked to show it). A repair or a re-creation serves a
// table that is damaged or missing, never a conflict with another terminal
// or a server out of reach; and none runs inside a transaction, where a
// table statement would commit the write half-way and a conflict has undone
// it already (it goes to the write's retry routine at once).
bool TNucleoDados::abreQueryRepetindo(TConsulta& q, TConexao* conexao, const QString& sql, bool mostrar,
                                      bool reparando) {
  TConexao* c = conexao ? conexao : &VarnelRede;
  QString erro;
  unsigned codigo = 0;
  // Captures by reference: erro and codigo hold the last failure, and the decisions further down
  // rest on them. RepassarFalhaDaEscrita comes first so that a failure inside a retried write
  // leaves these rounds at once.
  auto abrir = [&] {
    q.Close();
    q.Connection = c;
    q.SetSQL(sql);
    try {
      q.Open();
      return true;
    } catch (const ErroBanco& e) {
      RepassarFalhaDaEscrita(*c, e);
      erro = e.Mensagem;
      codigo = e.Codigo;
      q.Close();
      return false;
    }
  };
  if (abrir()) return true;

  // Read after the first attempt, so that an outage noticed during that attempt counts too and the
  // user is not told twice.
  const bool foraDoAr = ServidorForaDoAr() && (c == &VarnelRede || c == &TmpRede);
  if (c->EmTransacao() || ConflitoDeEscrita(codigo) || ErroDeConexao(codigo)) {
    RegistrarEvento(QStringLiteral("system open 1"), sql + kNl + erro);
    if (mostrar && !foraDoAr)
      Notificar(ApelidoUsuario.Text + QLatin1Char(' ') + sql + kNl + erro + QStringLiteral(", por favor Verifique."),
                QStringLiteral("Arquivo Incorreto !!!"), QStringLiteral("OK"));
    return false;
  }

  const TRegistroTabelas& registro = RegistroTabelas();
  QString tabela;
  if (reparando) {
    if (NomeTabelaSql(sql).contains(QLatin1String("tmp"))) return false;
  } else if (!contem(erro, "t exist")) {
    RegistrarEvento(QStringLiteral("system open 1"), sql + kNl + erro);
  } else {
    // "t exist" is the tail of the server's "doesn't exist", so this branch is the missing table.
    // On the local and the Tmp connection an up-to-date program re-creates it right away, before
    // round one; the prefix "loc\" or "tmp\" tells which declaration is meant.
    tabela = NomeTabelaSql(sql);
    if (registro.ProgramaAtualizado()) {
      if (c == &VarnelLocal) RecriarTabela(QStringLiteral("loc\\") + tabela, nullptr);
      else if (c == &Tmp) RecriarTabela(QStringLiteral("tmp\\") + tabela, nullptr);
    }
  }

  bool reparou = false;
  for (int rodada = 1; rodada <= 3; ++rodada) {
    // With the attempt above, a query that keeps failing is opened seven times: once before the
    // loop and twice a round. The attempts of round two test the repair, and those of round three
    // the re-created table.
    if (abrir() || abrir()) return true;
    const bool faltaTabela = contem(erro, "t exist");
    if (rodada == 1) {
      if (tabela.isEmpty()) tabela = NomeTabelaSql(sql);
      // A missing table has nothing to repair, so only AbreQueryReparando still tries it.
      if (!reparou && (reparando || !faltaTabela)) {
        repararTabela(c, tabela);
        reparou = true;
      }
    } else if (rodada == 2) {
      if (reparando) {
        if ((c == &VarnelRede && (registro.ProgramaAtualizado() || faltaTabela)) ||
            (c == &VarnelLocal || faltaTabela)) {
          if (mostrar)
            Notificar(ApelidoUsuario.Text + QLatin1Char(' ') + sql + kNl + erro +
                          QStringLiteral(", por favor Verifique."),
                      QStringLiteral("Atenção !!!"), QStringLiteral("OK"));
          RecriarTabela(QStringLiteral("lg"), c == &VarnelRede ? m_contexto : nullptr);
        }
      } else if (registro.ProgramaAtualizado() || faltaTabela) {
        if (c == &VarnelRede) {
          // On the network connection only a temporary table is re-created here; another missing
          // table is left for round three to report.
          if (tabela.contains(QLatin1String("tmp"))) {
            QString nome = tabela;
            // Takes the database name off, since the declaration is known by the table alone. With
            // "loja" as NomePastaSistema, "lojatmp.tmp12" becomes "tmp12". The lower case matches
            // what NomeTabelaSql returns.
            nome.remove(NomePastaSistema.toLower() + QStringLiteral("tmp."));
            RecriarTabela(QStringLiteral("tmp\\") + nome,
                          TipoMicro.Text == QLatin1String("ESTACAO") ? nullptr : m_contexto);
          }
        } else if (c == &VarnelLocal) {
          RecriarTabela(QStringLiteral("loc\\") + tabela, nullptr);
        } else if (c == &Tmp) {
          RecriarTabela(QStringLiteral("tmp\\") + tabela, m_contexto);
        } else if (c == &TmpRede) {
          RecriarTabela(QStringLiteral("tmp\\") + tabela, nullptr);
        } else {
          // Changing the counter sends this same pass into the block for round three and then ends
          // the loop, so such a connection gets five attempts instead of seven.
          rodada = 3;  // no declaration serves other connections: give up now
        }
      }
    }
    if (rodada == 3) {
      if (mostrar && !contem(erro, "is empty") && !foraDoAr)
        Notificar(ApelidoUsuario.Text + QLatin1Char(' ') + sql + kNl + erro +
                            QStringLiteral(", por favor Verifique."),
                        QStringLiteral("Arquivo Incorreto !!!"), QStringLiteral("OK"));
      if (!reparando) RegistrarEvento(QStringLiteral("system open 2"), sql + kNl + erro);
    }
    q.Close();
    // Called after each failed round, whatever the connection. FlushHosts decides for itself
    // whether to send anything: not during an outage, nor inside a network transaction, nor once
    // the login was refused the right. Its own database errors end there.
    FlushHosts();
  }
  return false;
}

// ---------------------------------------------------------------------------
// One value

QString TNucleoDados::ValorSql(const QString& sql, TConexao* conexao) {
  // The whole statement is lowered, quoted values included, so it suits only comparisons where
  // case does not matter. No row gives a null text; a database error goes up to the caller.
  TConsulta q(conexao ? conexao : &VarnelRede);
  q.SetSQL(sql.toLower());
  q.Open();
  return q.Eof() || q.FieldCount() == 0 ? QString() : q.Fields(0).AsString();
}

// A failure gives the same null text as a query without rows; use ValorSql where the two must be
// told apart.
QString TNucleoDados::ValorSqlSeguro(const QString& sql, TConexao* conexao) {
  try {
    return ValorSql(sql, conexao);
  } catch (const ErroBanco& e) {
    RepassarFalhaDaEscrita(conexao ? *conexao : VarnelRede, e);
    return {};
  }
}

TConexao* TNucleoDados::ConexaoDaClasse(const QString& classe) {
  // Any other name, the empty one included, means the network database. The name is not trimmed,
  // so " tmp" also ends up there.
  const QString k = classe.toLower();
  if (k == QLatin1String("local")) return &VarnelLocal;
  if (k == QLatin1String("tmp")) return &Tmp;
  if (k == QLatin1String("internet")) return &VarnelInternet;
  if (k == QLatin1String("requisicao")) return &VarnelRequisicao;
  return &VarnelRede;
}

TConexao& TNucleoDados::ConexaoFormas() {
  // Compared, never followed: the setting may still name an earlier hub's.
  return ConexaoFormaPagamento == &VarnelLocal ? VarnelLocal : VarnelRede;
}

QString TNucleoDados::BancoFormas() {
  // Asks ConexaoFormas instead of reading the setting again, so the name and the connection cannot
  // disagree.
  return &ConexaoFormas() == &VarnelLocal ? QStringLiteral("VarnelLocal") : QStringLiteral("VarnelRede");
}

namespace {
bool tabelaDeFormas(const QString& tabela) {
  // The whole name must match, apart from case and outer blanks: " FormaPag " does, "formapag2"
  // does not. Only this table follows the payment setting; for others the two routines below
  // return the caller's own choice.
  return tabela.trimmed().compare(QLatin1String("formapag"), Qt::CaseInsensitive) == 0;
}
}  // namespace

TConexao& TNucleoDados::ConexaoDaTabela(const QString& tabela, TConexao& outra) {
  return tabelaDeFormas(tabela) ? ConexaoFormas() : outra;
}

QString TNucleoDados::BancoDaTabela(const QString& tabela, const QString& outro) {
  return tabelaDeFormas(tabela) ? BancoFormas() : outro;
}

TConexao& TNucleoDados::ConexaoEstrutura(const QString& classe) {
  // The fallback is the opposite of ConexaoDaClasse: an unknown or empty class means the local
  // database here and the network one there.
  const QString k = classe.trimmed().toLower();
  if (k == QLatin1String("rede")) return VarnelRede;
  if (k == QLatin1String("tmp")) return Tmp;
  if (k == QLatin1String("internet")) return VarnelInternet;
  if (k == QLatin1String("requisicao")) return VarnelRequisicao;
  return VarnelLocal;
}

qint64 UltimoValor(const QString& tabela, const QString& classe, const QString& campo, const QString& condicao) {
  TNucleoDados& p = *NucleoDados;
  // An empty campo means recno. condicao is put in as it stands, so it must bring its own "where"
  // or be empty.
  const QString coluna = campo.isEmpty() ? QStringLiteral("recno") : campo;
  TConsulta q;
  const QString sql = QStringLiteral("select ") + coluna + QStringLiteral(" from ") + tabela + QLatin1Char(' ') +
                      condicao + QStringLiteral(" order by ") + coluna + QStringLiteral(" desc limit 0,1");
  // Zero stands for an empty table, a failed query and a value that is no number alike. The order
  // is that of the column's type, so in a text column "9" comes before "10" in this descending
  // sort.
  if (!p.AbreQuery(q, p.ConexaoDaClasse(classe), sql, false) || q.Eof()) return 0;
  return inteiroTolerante(q.Fields(0).AsString());
}

qint64 TNucleoDados::UltimoRecno(TConsulta* dataset, const QString& tabela, const QString& campos,
                                 TConexao* conexao) {
  // Two ways of working: with a table name the result is its highest recno, and campos must
  // include that column because it is read by name; without one the result is the number of
  // records in the dataset.
  if (!tabela.isEmpty()) {
    TConsulta q;
    const QString sql = QStringLiteral("select ") + campos + QStringLiteral(" from ") + tabela +
                        QStringLiteral(" order by recno desc limit 0,1");
    if (!AbreQuery(q, conexao ? conexao : &VarnelRede, sql, false) || q.Eof()) return 0;
    return q.FieldByName(QStringLiteral("recno")).AsInteger();
  }
  if (!dataset) return 0;
  const bool abriu = !dataset->Active();
  // A closed dataset is opened for the count and closed again, and its SQL stays in lower case.
  // One that was already open stays open but moves to its first row, so the caller loses its
  // place.
  if (abriu) {
    const QString sql = dataset->SQL().toLower();
    dataset->SetSQL(sql);
    dataset->Open();
  }
  const qint64 n = dataset->RecordCount();
  if (abriu) dataset->Close();
  else dataset->First();
  return n;
}

double TNucleoDados::SomarCampo(const QString& tabela, const QString& expressao, const QString& condicao,
                                const QString& classe, TConexao* conexao) {
  const QString k = classe.toLower();
  TConexao* c = &VarnelRede;
  // "temporary" counts only together with a connection; without one, as with an unknown class, the
  // sum is taken on the network database.
  if (k == QLatin1String("local")) c = &VarnelLocal;
  else if (k == QLatin1String("tmp")) c = &Tmp;
  else if (k == QLatin1String("tmprede")) c = &TmpRede;
  else if (k == QLatin1String("temporary") && conexao) c = conexao;
  // The caller may leave out the "where" but not the condition itself. Only a lower-case "where"
  // is recognised.
  const QString cond = condicao.contains(QLatin1String("where")) ? condicao : QStringLiteral(" where ") + condicao;
  TConsulta q(c);
  q.SetSQL(QStringLiteral("select sum(") + expressao + QStringLiteral(") from ") + tabela + QLatin1Char(' ') + cond);
  q.Open();
  // A sum over no rows is null in SQL and has no number to read, so it comes out as 0. A database
  // error is not caught here.
  return q.Eof() ? 0.0 : numeroTolerante(q.Fields(0).AsString());
}

bool TNucleoDados::ConsultaVazia(const QString& tabela, const QString& campos, const QString& condicao,
                                 const QString& servidor, bool) {
  const QString k = servidor.toLower();
  TConexao* c = k == QLatin1String("internet") || k == QLatin1String("requisicao") ? ConexaoDaClasse(k) : &VarnelRede;
  // Known rows answer only the question without a condition: that the table has rows does not tell
  // whether one of them meets condicao.
  if (condicao.trimmed().isEmpty() && TemLinhasConhecidas(*c, tabela)) return false;
  TConsulta q;
  const QString sql = (QStringLiteral("select ") + campos + QStringLiteral(" from ") + tabela + QLatin1Char(' ') +
                       condicao + QStringLiteral(" limit 0,1")).toLower();
  if (AbreQueryAviso(q, c, sql, false)) return q.Eof();
  // Second try for a field list that the table does not accept: the same question with all
  // columns.
  const QString todos =
      QStringLiteral("select * from ") + tabela.toLower() + QLatin1Char(' ') + condicao + QStringLiteral(" limit 0,1");
  if (AbreQueryAviso(q, c, todos, false)) return q.Eof();
  // When both queries fail the answer is "not empty", so an error is not mistaken for a table
  // without rows.
  return false;
}

bool TNucleoDados::TabelaVazia(const QString& tabela, const QString& classe, const QString& campo) {
  const QString k = classe.toLower();
  TConexao* c = &VarnelLocal;
  if (k == QLatin1String("tmp")) c = &Tmp;
  else if (k == QLatin1String("captura")) c = &VarnelCaptura;
  // The seed rows of a network table belong in the network database.
  else if (k == QLatin1String("rede")) c = &VarnelRede;
  // Rows already known save the query. Otherwise AbreQuery is used with its rounds, so a missing
  // local table may be re-created on the way and then counts as empty, while a query that still
  // fails gives false.
  if (TemLinhasConhecidas(*c, tabela)) return false;
  TConsulta q;
  const QString sql =
      (QStringLiteral("select ") + campo + QStringLiteral(" from ") + tabela + QStringLiteral(" limit 0,1")).toLower();
  return AbreQuery(q, c, sql, false) && q.Eof();
}

bool TNucleoDados::TabelaExiste(TConexao& conexao, const QString& sql) {
  TConsulta q(&conexao);
  q.SetSQL(sql);
  try {
    q.Open();
  } catch (const ErroBanco& e) {
    // Only the missing-table error means "no". With another failure, such as a lost connection,
    // the table is taken to exist, so LimparTabela does not re-create it on a mere doubt.
    return !contem(e.Mensagem, "t exist");
  }
  return true;
}

// ---------------------------------------------------------------------------
// Table utilities

QString TNucleoDados::NomeTabelaSql(const QString& sql) {
  // The words found without a lower-case copy of the whole statement (a
  // multi-row insert runs to megabytes); only the name's stretch is lowered.
  QString resto;
  // The words are tried in this order, not by their place in the text: "insert into a select *
  // from b" gives "b". A statement with none of them, such as "drop table x", gives an empty name.
  for (const char* palavra : {"from ", "into ", "update "}) {
    const qsizetype p = sql.indexOf(QLatin1String(palavra), 0, Qt::CaseInsensitive);
    if (p >= 0) {
      resto = sql.mid(p + qsizetype(qstrlen(palavra)), 1000).toLower();
      break;
    }
  }
  resto = resto.trimmed();
  const int branco = int(resto.indexOf(QLatin1Char(' ')));
  if (branco >= 0) resto = resto.left(branco);
  // Characters outside the list become blanks and the ends are trimmed, so "`itens`;" gives
  // "itens". The dot stays, which keeps a database prefix in the name.
  for (QChar& ch : resto) {
    const bool mantem = ch.isLetterOrNumber() || ch == QLatin1Char(' ') || ch == QLatin1Char('@') ||
                        ch == QLatin1Char('.') || ch == QLatin1Char('-') || ch == QLatin1Char('_');
    if (!mantem) ch = QLatin1Char(' ');
  }
  return resto.trimmed();
}

QString TNucleoDados::NomeTabelaTmp() {
  QString digitos;
  for (QChar c : IpLocal.Text)
    if (c.isDigit()) digitos += c;
  // One generator for the run: names asked for within the same millisecond
  // differ too.
  return QStringLiteral("tmp") + digitos +
         QStringLiteral("%1").arg(QRandomGenerator::global()->bounded(9999999), 7, 10, QLatin1Char('0'));
}

void TNucleoDados::LimparTabela(const QString& tabela, const QString& classe) {
  const QString t = tabela.toLower();
  if (classe.toLower() == QLatin1String("tmp")) {
    // "limit 0" asks for no rows, so the check costs little on a full table. A missing table is
    // re-created first, and the delete after it then has something to work on.
    if (!TabelaExiste(Tmp, QStringLiteral("select * from ") + t + QStringLiteral(" limit 0"))) {
      RecriarTabela(QStringLiteral("tmp\\") + t, m_contexto);
    }
    QueryTmp.Connection = &Tmp;
    QueryTmp.SetSQL(QStringLiteral("delete from ") + t);
    // For a temporary table a failed delete is passed over, while the local branch below lets its
    // error go up to the caller.
    try {
      QueryTmp.ExecSQL();
    } catch (const ErroBanco&) {
    }
    return;
  }
  QueryLocal.Connection = &VarnelLocal;
  QueryLocal.SetSQL(QStringLiteral("delete from ") + t);
  QueryLocal.ExecSQL();
}

void TNucleoDados::LimparTabelaRede(const QString& tabela) {
  VarnelRede.Garantir();
  QueryRede.Connection = &VarnelRede;
  // Deletes all rows of the network table, without a condition. An error goes up to the caller,
  // and the statement does not enter the replication queue here.
  QueryRede.SetSQL(QStringLiteral("delete from ") + tabela.toLower());
  QueryRede.ExecSQL();
}

QString TNucleoDados::ListaCamposTabela(const QString& tabela, const QString& classe) {
  const QString k = classe.toLower();
  // classe must be one of these three: with another name Query2 keeps the connection of its last
  // use.
  if (k == QLatin1String("rede")) Query2.Connection = &VarnelRede;
  else if (k == QLatin1String("local")) Query2.Connection = &VarnelLocal;
  else if (k == QLatin1String("tmp")) Query2.Connection = &Tmp;
  Query2.SetSQL((QStringLiteral("select * from ") + tabela + QStringLiteral(" limit 0,1")).toLower());
  Query2.Open();
  QStringList campos;
  for (const QString& nome : Query2.FieldNames()) {
    // recno gives way to "null" in its place, so in an insert that copies rows the server numbers
    // the new ones itself. Columns recno, codigo and nome give "null, codigo , nome ".
    campos << (nome.compare(QLatin1String("recno"), Qt::CaseInsensitive) == 0
                   ? QStringLiteral("null")
                   : QLatin1Char(' ') + nome.toLower() + QLatin1Char(' '));
  }
  return campos.join(QLatin1Char(','));
}

QString TNucleoDados::ListaCampos(const TConsulta& dataset, bool comRecno, const QString& prefixo) {
  QStringList campos;
  for (const QString& nome : dataset.FieldNames()) {
    // Here recno is left out instead of replaced, and the names keep their case. With the prefix
    // "a." the columns recno, codigo and nome give "a.codigo,a.nome".
    if (!comRecno && nome.compare(QLatin1String("recno"), Qt::CaseInsensitive) == 0) continue;
    campos << prefixo + nome;
  }
  return campos.join(QLatin1Char(','));
}
