/*
 * Collects a user's due reminders from the activities (atendcli) and their progress entries
 * (andamat) on the network database, and keeps them as rows of the local table quorelalerta.
 * Pendencias builds the alerts in memory, Gravar replaces the table's contents with them, and the
 * listing, counting and deleting functions then work on that table alone. Remarcar and Descartar
 * go the other way: they write the alert time back to the network row an alert came from, and
 * leave the local table as it is.
 */
#include "crm/dados/alertas_dados.h"

#include "crm/regras/mensageiro.h"
#include "platform/banco.h"
#include "shared/escrita_rede.h"

using namespace RegrasMensageiro;

namespace AlertasDados {

namespace {

// Fields are read by position in Pendencias, so the column order here must match the one of the
// activities' statement. Only entries still open (fim is null) qualify.
const char* const kEntradas =
    "select a.numero,a.cliente,a.resumoproblema,a.responsavel,%1,e.recno from andamat e inner join atendcli a on "
    "a.numero=e.numero where e.atendente=:apelido and e.fim is null and %2 order by e.recno";

QString entradas(const char* momento, const char* condicao) {
  return QString::fromLatin1(kEntradas).arg(QLatin1String(momento), QLatin1String(condicao));
}

// Recno is the alert's own row in quorelalerta, the key Apagar takes; RecnoRelacionado is the
// andamat entry behind it.
TAlertaTarefa lerAlerta(const TConsulta& q) {
  TAlertaTarefa a;
  a.Recno = q.FieldByName(QStringLiteral("recno")).AsInteger();
  a.RecnoRelacionado = q.FieldByName(QStringLiteral("recnorelacionado")).AsInteger();
  a.Aplicativo = q.FieldByName(QStringLiteral("aplicativorelacionado")).AsString();
  a.ClienteAssunto = q.FieldByName(QStringLiteral("clienteassunto")).AsString();
  a.Atividade = q.FieldByName(QStringLiteral("atividade")).AsString();
  a.Situacao = q.FieldByName(QStringLiteral("situacao")).AsString();
  a.Responsavel = q.FieldByName(QStringLiteral("responsavel")).AsString();
  a.Usuario = q.FieldByName(QStringLiteral("usuario")).AsString();
  a.Documento = q.FieldByName(QStringLiteral("documento")).AsString();
  a.Aviso = q.FieldByName(QStringLiteral("datahoraaviso")).AsDateTime();
  a.Criacao = q.FieldByName(QStringLiteral("datahoracriacao")).AsDateTime();
  return a;
}

}  // namespace

// An item yields one alert for each condition it meets: at 10:00, an activity with alerta 09:00
// and prazoconclusao 09:30 comes back twice, under two situations. An alert set for exactly
// `agora` is already due, while a deadline equal to `agora` is not yet late.
std::vector<TAlertaTarefa> Pendencias(TConexao& rede, const QString& apelido, const QDateTime& agora) {
  // Each kind of reminder: the statement of its items (numero, cliente,
  // resumoproblema, responsavel, moment, entry recno) and what it is.
  struct Consulta {
    QString sql;
    QString aplicativo, situacao;
  };
  // The constant 0 fills the entry recno's position, since an activity is found again by its
  // number.
  const QString atividades = QStringLiteral(
      "select numero,cliente,resumoproblema,responsavel,%1,0 from atendcli where %2 order by recno");
  // Alert and deadline go to the activity's responsavel, the pending conclusion to its atendente.
  // That third statement wants at least one entry and none open, so an activity without entries is
  // not reported.
  const std::vector<Consulta> consultas = {
      {atividades.arg(QStringLiteral("alerta"),
                      QStringLiteral("responsavel=:apelido and alerta is not null and alerta<=:agora")),
       kAlertaAtividade, kAndamentoAlerta},
      {atividades.arg(QStringLiteral("prazoconclusao"),
                      QStringLiteral("responsavel=:apelido and prazoconclusao is not null and prazoconclusao<:agora")),
       kAlertaAtividade, kAtrasado},
      {atividades.arg(QStringLiteral("inicio"),
                      QStringLiteral("atendente=:apelido and exists (select 1 from andamat e where "
                                     "e.numero=atendcli.numero) and not exists (select 1 from andamat e where "
                                     "e.numero=atendcli.numero and e.fim is null)")),
       kAlertaAtividade, kPendenteConclusao},
      {entradas("e.inicio", "e.lido is null"), kAlertaAndamento, kNaoVisto},
      {entradas("e.lido", "e.lido is not null and e.ciente is null"), kAlertaAndamento, kNaoCiente},
      {entradas("e.prazo", "e.prazo is not null and e.prazo<:agora"), kAlertaAndamento, kAtrasado},
      {entradas("e.alerta", "e.alerta is not null and e.alerta<=:agora"), kAlertaAndamento, kAndamentoAlerta},
  };
  std::vector<TAlertaTarefa> r;
  for (const Consulta& c : consultas) {
    TConsulta q(&rede);
    q.SetSQL(c.sql);
    q.ParamByName(QStringLiteral("apelido")) = apelido;
    // Three of the statements have no :agora, so it is bound only where the text names it.
    if (c.sql.contains(QLatin1String(":agora"))) q.ParamByName(QStringLiteral("agora")) = agora;
    q.Open();
    for (; !q.Eof(); q.Next()) {
      TAlertaTarefa a;
      a.Documento = q.Fields(0).AsString();
      a.ClienteAssunto = q.Fields(1).AsString().left(60);
      a.Atividade = q.Fields(2).AsString().left(100);
      a.Responsavel = q.Fields(3).AsString();
      // A null moment, possible where the condition does not test that column, counts as due now.
      a.Aviso = q.Fields(4).IsNull() ? agora : q.Fields(4).AsDateTime();
      a.RecnoRelacionado = q.Fields(5).AsInteger();
      a.Aplicativo = c.aplicativo;
      a.Situacao = c.situacao;
      a.Usuario = apelido;
      a.Criacao = agora;
      r.push_back(std::move(a));
    }
  }
  return r;
}

// The delete has no condition, so rows of other users go too, and an empty list leaves the table
// empty. Recnos from an earlier Listar must be read again after this.
void Gravar(TConexao& local, const std::vector<TAlertaTarefa>& alertas) {
  TTransacao transacao(local);
  local.Executar(QStringLiteral("delete from quorelalerta"));
  TConsulta q(&local);
  q.SetSQL(QStringLiteral("insert into quorelalerta (RecnoRelacionado,AplicativoRelacionado,ClienteAssunto,Atividade,"
                          "Situacao,Responsavel,DataHoraAviso,DataHoraCriacao,usuario,Documento) values (:rr,:ap,:ca,"
                          ":at,:si,:re,:av,:cr,:us,:do)"));
  for (const TAlertaTarefa& a : alertas) {
    q.ParamByName(QStringLiteral("rr")) = a.RecnoRelacionado;
    q.ParamByName(QStringLiteral("ap")) = a.Aplicativo;
    q.ParamByName(QStringLiteral("ca")) = a.ClienteAssunto;
    q.ParamByName(QStringLiteral("at")) = a.Atividade;
    q.ParamByName(QStringLiteral("si")) = a.Situacao;
    q.ParamByName(QStringLiteral("re")) = a.Responsavel;
    q.ParamByName(QStringLiteral("av")) = a.Aviso;
    q.ParamByName(QStringLiteral("cr")) = a.Criacao;
    q.ParamByName(QStringLiteral("us")) = a.Usuario;
    q.ParamByName(QStringLiteral("do")) = a.Documento;
    q.ExecSQL();
  }
  transacao.Confirmar();
}

// An empty `situacao` lists every situation. The order is spliced into the SQL as text because a
// column name cannot be a parameter; a situation not in SituacoesAlerta is ordered by
// datahoraaviso.
std::vector<TAlertaTarefa> Listar(TConexao& local, const QString& situacao) {
  QString ordem = QStringLiteral("datahoraaviso");
  for (const TSituacaoAlerta& s : SituacoesAlerta())
    if (s.Situacao == situacao) ordem = s.Ordem;
  TConsulta q(&local);
  q.SetSQL(QStringLiteral("select * from quorelalerta%1 order by %2,recno")
               .arg(situacao.isEmpty() ? QString() : QStringLiteral(" where situacao=:situacao"), ordem));
  if (!situacao.isEmpty()) q.ParamByName(QStringLiteral("situacao")) = situacao;
  q.Open();
  std::vector<TAlertaTarefa> r;
  for (; !q.Eof(); q.Next()) r.push_back(lerAlerta(q));
  return r;
}

// Unlike in Listar, an empty `situacao` is compared literally and does not count all rows.
int Contar(TConexao& local, const QString& situacao) {
  TConsulta q(&local);
  q.SetSQL(QStringLiteral("select count(recno) from quorelalerta where situacao=:situacao"));
  q.ParamByName(QStringLiteral("situacao")) = situacao;
  q.Open();
  return q.Eof() ? 0 : int(q.Fields(0).AsInteger());
}

// Only the local row goes; while its condition still holds on the network, the next Pendencias
// returns the item again.
void Apagar(TConexao& local, qint64 recno) {
  local.Executar(QStringLiteral("delete from quorelalerta where recno=%1").arg(recno));
}

void ApagarTodos(TConexao& local) { local.Executar(QStringLiteral("delete from quorelalerta")); }

namespace {

// `valor` is placed in the SQL as an expression, so it must be :momento or a column name, never
// user text. An alert of any other application is ignored without an error.
void alterarAlerta(const TAlertaTarefa& a, const QString& valor, const QDateTime& momento) {
  const bool atividade = a.Aplicativo == kAlertaAtividade;
  if (!atividade && a.Aplicativo != kAlertaAndamento) return;
  RepetirEscrita([&](EscritaRede& escrita) {
    TConsulta q(&escrita.Conexao());
    q.SetSQL(atividade ? QStringLiteral("update atendcli set alerta=%1 where numero=:chave").arg(valor)
                       : QStringLiteral("update andamat set alerta=%1 where recno=:chave").arg(valor));
    if (momento.isValid()) q.ParamByName(QStringLiteral("momento")) = momento;
    // Activities are keyed by number and entries by recno; the QVariant casts give both branches
    // one type.
    q.ParamByName(QStringLiteral("chave")) = atividade ? QVariant(a.Documento) : QVariant(a.RecnoRelacionado);
    escrita.Executar(q);
  });
}

}  // namespace

void Remarcar(const TAlertaTarefa& alerta, const QDateTime& momento) {
  alterarAlerta(alerta, QStringLiteral(":momento"), momento);
}

// Sets the alert to the item's own deadline: dismissed at 10:00 with a deadline of 17:00, it falls
// due again at 17:00. A null deadline clears the alert. The invalid QDateTime tells alterarAlerta
// there is no :momento to bind.
void Descartar(const TAlertaTarefa& alerta) {
  alterarAlerta(alerta, alerta.Aplicativo == kAlertaAtividade ? QStringLiteral("prazoconclusao") : QStringLiteral("prazo"),
                QDateTime());
}

}  // namespace AlertasDados
