/*
 * Stores what users do with organizer activities and their per-user progress entries: forwarding,
 * comments, conclusion, capture, deletion and the move to the archive. The writers share one
 * shape: a lambda run by RepetirEscrita opens an EscritaRede, issues bound statements through
 * executarAndamentos and ends with Confirmar. State lives in the entries' null marks: an empty
 * lido is unseen, an empty ciente unacknowledged and an empty fim open, and an activity moves to
 * the archive only when no entry has an empty fim. So the marks must be settled before archiving
 * is tried, as GravarConclusao does. The last part reads an activity's receivables, guards against
 * a second payment and fills the local table of payment slips.
 */
#include "crm/dados/andamentos_dados.h"

#include <QMap>
#include <QVariant>

#include "crm/dados/atividades_dados.h"
#include "crm/regras/andamentos.h"
#include "finance/regras/baixas.h"
#include "platform/banco.h"
#include "shared/escrita_rede.h"
#include "shared/rotinas_texto.h"
#include "shared/texto_like.h"

namespace RA = RegrasAndamento;
namespace RO = RegrasOrganizador;

namespace {

// An invalid date is bound as an empty QVariant, so the column is written as null. The queries
// depend on that, since they test these moments with `is null` and coalesce.
QVariant momentoAndamentos(const QDateTime& v) { return v.isValid() ? QVariant(v) : QVariant(); }

// A statement of the write with its values bound by name.
quint64 executarAndamentos(EscritaRede& escrita, const QString& sql, const QMap<QString, QVariant>& valores) {
  // The query is created on the write's own connection, so the statement belongs to the same
  // transaction as the others of that write.
  TConsulta q(&escrita.Conexao());
  q.SetSQL(sql);
  // The map may hold names that the final SQL lacks, for instance `prazo` when no deadline clause
  // was added or `crlf` in the capture insert. Binding therefore has to accept a name absent from
  // the statement.
  for (auto it = valores.cbegin(); it != valores.cend(); ++it) q.ParamByName(it.key()) = it.value();
  return escrita.Executar(q);
}

// A select inside the write (rows locked when `paraAlterar`).
void abrirAndamentos(EscritaRede& escrita, TConsulta& q, const QString& sql, const QMap<QString, QVariant>& valores) {
  // No lock is added here: rows are locked only when the SQL passed in ends with `for update`. The
  // caller must have created `q` on this write's connection, otherwise the read and its locks fall
  // outside the transaction.
  q.SetSQL(sql);
  for (auto it = valores.cbegin(); it != valores.cend(); ++it) q.ParamByName(it.key()) = it.value();
  q.Open();
  (void)escrita;
}

// What the writers need to know of one entry. The three flags only tell whether the lido, fim and
// inicio columns hold a moment, not which one.
struct TEntradaLida {
  qint64 Recno = 0;
  bool Visto = false, Concluida = false, ComInicio = false;
  QString Andamento;
};

// The first entry of a user on an activity, as the original reads it
// (ordered by conclusion: open ones first), locked for the write.
std::optional<TEntradaLida> primeiraEntrada(EscritaRede& escrita, const QString& tabela, const QString& numero,
                                            const QString& atendente, bool porFim) {
  // `porFim` decides which of several entries is taken. With recno 5 concluded and recno 9 open,
  // true gives 9, because nulls sort first, and false gives 5, the lowest recno. The lock holds
  // the row until the write ends, so the text read here can be extended and written back without
  // losing a change made meanwhile.
  TConsulta q(&escrita.Conexao());
  abrirAndamentos(escrita, q,
                  QStringLiteral("select recno,lido,fim,inicio,andamento from %1 where numero=:n and atendente=:a %2 "
                                 "limit 1 for update")
                      .arg(tabela, porFim ? QStringLiteral("order by fim,recno") : QStringLiteral("order by recno")),
                  {{QStringLiteral("n"), numero}, {QStringLiteral("a"), atendente}});
  // No row means the user has no entry on the activity yet; callers take this as the signal to
  // insert one.
  if (q.Eof()) return std::nullopt;
  TEntradaLida e;
  e.Recno = q.Fields(0).AsInteger();
  e.Visto = !q.Fields(1).IsNull();
  e.Concluida = !q.Fields(2).IsNull();
  e.ComInicio = !q.Fields(3).IsNull();
  e.Andamento = q.Fields(4).AsString();
  return e;
}

// The comment recorded in the author's own entry of the activity: appended
// to the first one found (started again when it was seen or had no start),
// or a new entry already seen and acknowledged.
void registrarComentarioAutor(EscritaRede& escrita, const QString& tabela, const QString& numero,
                              const QString& texto, const TAutorAndamento& autor) {
  if (const auto e = primeiraEntrada(escrita, tabela, numero, autor.Apelido, false)) {
    // An entry still unseen and already started keeps its inicio, so the new text joins the
    // pending one under the first date. For example, started on Monday, unseen, commented on
    // Wednesday: the start stays Monday; had it been seen, it becomes Wednesday.
    const bool reinicia = e->Visto || !e->ComInicio;
    executarAndamentos(escrita,
                       QStringLiteral("update %1 set andamento=:t%2 where recno=:r")
                           .arg(tabela, reinicia ? QStringLiteral(",inicio=:agora") : QString()),
                       {{QStringLiteral("t"), RA::TextoComentado(e->Andamento, autor.Apelido, autor.AgoraTexto, texto)},
                        {QStringLiteral("agora"), autor.Agora},
                        {QStringLiteral("r"), e->Recno}});
    return;
  }
  // The three moments are equal because the author wrote the text and has nothing to discover in
  // it. Fim is left null, so this new entry is open and holds back archiving until it is
  // concluded.
  executarAndamentos(escrita,
                     QStringLiteral("insert into %1 (Atendente,Inicio,ciente,lido,Andamento,Numero) values "
                                    "(:a,:agora,:agora,:agora,:t,:n)")
                         .arg(tabela),
                     {{QStringLiteral("a"), autor.Apelido},
                      {QStringLiteral("agora"), autor.Agora},
                      {QStringLiteral("t"), QStringLiteral("<- Comentário -> ") + RA::kCrLf + texto},
                      {QStringLiteral("n"), numero}});
}

}  // namespace

// Hands the activity to a new responsible, to followers, or to both, in one write. Each recipient
// has an existing entry extended or gets a new one. An empty Responsavel skips the first half,
// leaving the activity's responsible as it was and updating only the followers.
void GravarEncaminhamento(const TEncaminhamento& e, const TAutorAndamento& autor) {
  // Forwarding and new progress always write the open tables.
  const QString andamat = RO::kTabelasAbertas.Andamento;
  // Signature, cleaned text and deadline are worked out before the lambda, so a repeated attempt
  // writes the same values as the first.
  const QString assinatura = RA::Assinatura(QStringLiteral("<- Origem -> "), autor.Apelido, autor.AgoraTexto);
  const QString limpo = RotinasTexto::RetirarCaracteresSql(e.Texto.trimmed());
  const QVariant prazo = momentoAndamentos(e.Prazo);
  // Without a deadline the clause is left out of the updates, so an existing entry keeps the prazo
  // it had. The inserts name the column regardless and store null.
  const QString comPrazo = e.Prazo.isValid() ? QStringLiteral(",prazo=:prazo") : QString();
  RepetirEscrita([&] {
    EscritaRede escrita;
    const bool encaminha = !e.Responsavel.isEmpty();
    if (encaminha) {
      const QString& r = e.Responsavel;
      const bool paraSi = RO::MesmoUsuario(r, autor.Apelido);
      // Open entries are preferred here, so the forwarding text joins the one the recipient still
      // has to deal with rather than a concluded one.
      if (const auto atual = primeiraEntrada(escrita, andamat, e.Numero, r, true)) {
        // A seen entry has lido, ciente and fim cleared so that it shows up as new again. Inicio
        // is filled only when empty, which preserves the original start of the entry.
        executarAndamentos(
            escrita,
            QStringLiteral("update andamat set andamento=:t,inicio=coalesce(inicio,:agora)%1%2 where recno=:r")
                .arg(atual->Visto ? QStringLiteral(",lido=null,ciente=null,fim=null") : QString(), comPrazo),
            {{QStringLiteral("t"), RA::TextoReaberto(atual->Andamento, RA::TextoEncaminhado(assinatura, true, e.Texto))},
             {QStringLiteral("agora"), autor.Agora},
             {QStringLiteral("prazo"), prazo},
             {QStringLiteral("r"), atual->Recno}});
        // When the author forwards to himself, the entry just updated is already his, and a second
        // comment would repeat the text in it.
        if (!paraSi && !e.AutorSeguidor) registrarComentarioAutor(escrita, andamat, e.Numero, limpo, autor);
      } else {
        // Forwarding to oneself stores the entry as already seen and acknowledged; for another
        // user both marks are null, so it waits to be read.
        executarAndamentos(escrita,
                           QStringLiteral("insert into andamat (Atendente,Inicio,ciente,lido,prazo,Andamento,Numero) "
                                          "values (:a,:agora,:visto,:visto,:prazo,:t,:n)"),
                           {{QStringLiteral("a"), r},
                            {QStringLiteral("agora"), autor.Agora},
                            {QStringLiteral("visto"), paraSi ? QVariant(autor.Agora) : QVariant()},
                            {QStringLiteral("prazo"), prazo},
                            {QStringLiteral("t"), RA::TextoEncaminhado(assinatura, true, limpo)},
                            {QStringLiteral("n"), e.Numero}});
      }
      // The current responsible's open marks close at the forwarding moment.
      for (const char* coluna : {"lido", "fim", "ciente"})
        executarAndamentos(escrita,
                           QStringLiteral("update andamat set %1=:agora where numero=:n and atendente=:a and %1 is null")
                               .arg(QLatin1String(coluna)),
                           {{QStringLiteral("agora"), autor.Agora},
                            {QStringLiteral("n"), e.Numero},
                            {QStringLiteral("a"), e.ResponsavelAtual}});
      // A concluded activity keeps its responsible even though the recipient got an entry. The
      // sector follows the new responsible, and becomes null when vendedor has no row with that
      // apelido.
      if (r != e.ResponsavelAtual && !e.AtividadeConcluida)
        executarAndamentos(escrita,
                           QStringLiteral("update atendcli set responsavel=:r,setor=(select trim(setor) from vendedor "
                                          "where apelido=:r limit 1) where numero=:n"),
                           {{QStringLiteral("r"), r}, {QStringLiteral("n"), e.Numero}});
    }
    for (const QString& f : e.Seguidores) {
      // The new responsible was served above; without this skip, being listed as a follower too
      // would add the same forwarding to that entry twice.
      if (encaminha && f == e.Responsavel) continue;
      // The lookup sees what this write has already stored, so a name listed twice is inserted the
      // first time and takes the update path the second.
      if (const auto atual = primeiraEntrada(escrita, andamat, e.Numero, f, true)) {
        // For a follower, a concluded entry is reopened even if it was never seen. That state
        // exists: ConcluirEntrada fills fim and leaves lido alone.
        executarAndamentos(
            escrita,
            QStringLiteral("update andamat set andamento=:t,inicio=coalesce(inicio,:agora)%1%2 where recno=:r")
                .arg(atual->Visto || atual->Concluida ? QStringLiteral(",lido=null,ciente=null,fim=null") : QString(),
                     comPrazo),
            {{QStringLiteral("t"),
              RA::TextoReaberto(atual->Andamento, RA::TextoEncaminhado(assinatura, false, e.Texto))},
             {QStringLiteral("agora"), autor.Agora},
             {QStringLiteral("prazo"), prazo},
             {QStringLiteral("r"), atual->Recno}});
      } else {
        executarAndamentos(escrita,
                           QStringLiteral("insert into andamat (Atendente,Inicio,prazo,Andamento,Numero) values "
                                          "(:a,:agora,:prazo,:t,:n)"),
                           {{QStringLiteral("a"), f},
                            {QStringLiteral("agora"), autor.Agora},
                            {QStringLiteral("prazo"), prazo},
                            {QStringLiteral("t"), RA::TextoEncaminhado(assinatura, false, limpo)},
                            {QStringLiteral("n"), e.Numero}});
      }
    }
    escrita.Confirmar();
  });
}

// Appends a signed complement to the activity's description and to the text of its entries,
// whoever they belong to.
void GravarComplemento(const RO::TTabelas& tabelas, const QString& numero, const QString& texto,
                       const TAutorAndamento& autor) {
  const QString c = RA::Complemento(autor.Apelido, autor.AgoraTexto, texto);
  RepetirEscrita([&] {
    EscritaRede escrita;
    // The coalesce is needed because concat returns null when one argument is null, which would
    // drop the complement on an activity without a description.
    executarAndamentos(escrita,
                       QStringLiteral("update %1 set problema=concat(coalesce(problema,''),:crlf,:c) where numero=:n")
                           .arg(tabelas.Atividade),
                       {{QStringLiteral("crlf"), RA::kCrLf}, {QStringLiteral("c"), c}, {QStringLiteral("n"), numero}});
    // Clearing lido and ciente makes each user read the entry again, but fim is untouched: a
    // concluded entry stays concluded and does not start to block archiving.
    executarAndamentos(escrita,
                       QStringLiteral("update %1 set ciente=null,lido=null,andamento=concat(coalesce(andamento,''),:c) "
                                      "where numero=:n")
                           .arg(tabelas.Andamento),
                       {{QStringLiteral("c"), c}, {QStringLiteral("n"), numero}});
    escrita.Confirmar();
  });
}

// Adds a comment to one chosen entry, reopening it for its owner, and then records the comment in
// the author's own entry as well.
void GravarComentario(const RO::TTabelas& tabelas, const QString& numero, qint64 recnoEntrada, const QString& texto,
                      const QDateTime& prazo, const TAutorAndamento& autor) {
  const QString limpo = RotinasTexto::RetirarCaracteresSql(texto.trimmed());
  RepetirEscrita([&] {
    EscritaRede escrita;
    TConsulta q(&escrita.Conexao());
    // The text is read, extended in memory and written back, so the row is locked from the read
    // on; otherwise a simultaneous comment could be overwritten.
    abrirAndamentos(escrita, q,
                    QStringLiteral("select lido,andamento from %1 where recno=:r for update").arg(tabelas.Andamento),
                    {{QStringLiteral("r"), recnoEntrada}});
    if (!q.Eof()) {
      const bool visto = !q.Fields(0).IsNull();
      // The three marks are cleared whatever their state, while inicio restarts only when the
      // entry had been seen. Prazo changes only when a valid one was given.
      executarAndamentos(escrita,
                         QStringLiteral("update %1 set andamento=:t,lido=null,ciente=null,fim=null%2%3 where recno=:r")
                             .arg(tabelas.Andamento, visto ? QStringLiteral(",inicio=:agora") : QString(),
                                  prazo.isValid() ? QStringLiteral(",prazo=:prazo") : QString()),
                         {{QStringLiteral("t"),
                           RA::TextoComentado(q.Fields(1).AsString(), autor.Apelido, autor.AgoraTexto, texto)},
                          {QStringLiteral("agora"), autor.Agora},
                          {QStringLiteral("prazo"), momentoAndamentos(prazo)},
                          {QStringLiteral("r"), recnoEntrada}});
    }
    // This also runs when the chosen entry no longer exists, so the comment is still kept under
    // the author's name.
    registrarComentarioAutor(escrita, tabelas.Andamento, numero, limpo, autor);
    escrita.Confirmar();
  });
}

namespace {

// Copies the activity and its entries into the archive and takes them out of
// the open tables, only while no entry is open (checked by the copy itself,
// the entries locked first). False when an entry was open.
bool arquivarNaEscrita(EscritaRede& escrita, const QString& numero, const QDateTime& agora) {
  // Locking the entries first stops another write from reopening one of them between the check in
  // the copy and the deletes below.
  TConsulta trava(&escrita.Conexao());
  abrirAndamentos(escrita, trava, QStringLiteral("select recno from andamat where numero=:n for update"),
                  {{QStringLiteral("n"), numero}});
  // The condition travels with the copy, so checking and copying are one step. An activity with no
  // entries passes it. With entries A concluded and B open, nothing is copied and the count is 0.
  const quint64 copiadas = CopiarRegistros(
      escrita, QStringLiteral("atendcli"), QStringLiteral("concluid"),
      QStringLiteral("numero=:n and not exists (select 1 from andamat where numero=:n and fim is null)"),
      {{QStringLiteral("n"), numero}}, {{QStringLiteral("retornocliente"), agora}});
  // A count of 0 also results when atendcli has no row with this number. Nothing has been copied
  // or deleted at this point, so the caller may go on and confirm its other changes.
  if (copiadas == 0) return false;
  // The entries must be copied before the deletes, which remove the source rows for good once the
  // write is confirmed.
  CopiarRegistros(escrita, QStringLiteral("andamat"), QStringLiteral("andamhs"), QStringLiteral("numero=:n"),
                  {{QStringLiteral("n"), numero}}, {});
  executarAndamentos(escrita, QStringLiteral("delete from atendcli where numero=:n"), {{QStringLiteral("n"), numero}});
  executarAndamentos(escrita, QStringLiteral("delete from andamat where numero=:n"), {{QStringLiteral("n"), numero}});
  return true;
}

}  // namespace

// Rewrites the whole activity by its number, then archives it if it has a client return date.
// Every listed column takes the value in `a`, so the caller must pass a fully loaded activity: a
// field left at its default replaces the stored one.
ResultadoGravacao GravarAtividade(const RO::TTabelas& tabelas, const TAtividade& a, const TAutorAndamento& autor) {
  ResultadoGravacao r = ResultadoGravacao::Regravada;
  RepetirEscrita([&] {
    // Reset on each attempt, so a result set by an attempt that was abandoned cannot be returned
    // by the next.
    r = ResultadoGravacao::Regravada;
    EscritaRede escrita;
    executarAndamentos(
        escrita,
        QStringLiteral("update %1 set cliente=:cliente,fim=:fim,contato=:contato,sistema=:sistema,versao=:versao,"
                       "assunto=:assunto,perfil=:perfil,setor=:setor,privado=:privado,prioridade=:prioridade,responsavel=:responsavel,"
                       "solucao=:solucao,problema=:problema,empresa=:empresa,objeto=:objeto,resumoproblema=:resumo,"
                       "total=:total,previsaoconclusao=:previsao,retornocliente=:retorno,prazoconclusao=:prazo "
                       "where Numero=:n")
            .arg(tabelas.Atividade),
        {{QStringLiteral("cliente"), a.Cliente},
         {QStringLiteral("fim"), momentoAndamentos(a.Fim)},
         {QStringLiteral("contato"), a.Contato},
         {QStringLiteral("sistema"), a.Sistema},
         {QStringLiteral("versao"), a.Versao},
         {QStringLiteral("assunto"), a.Assunto},
         {QStringLiteral("perfil"), a.Perfil},
         {QStringLiteral("setor"), a.Setor},
         {QStringLiteral("privado"), a.Privado},
         {QStringLiteral("prioridade"), a.Prioridade},
         {QStringLiteral("responsavel"), a.Responsavel},
         {QStringLiteral("solucao"), a.Solucao.trimmed()},
         {QStringLiteral("problema"), a.Problema.trimmed()},
         {QStringLiteral("empresa"), a.Empresa},
         {QStringLiteral("objeto"), a.Objeto},
         {QStringLiteral("resumo"), a.ResumoProblema},
         {QStringLiteral("total"), a.Total},
         {QStringLiteral("previsao"), momentoAndamentos(a.PrevisaoConclusao)},
         {QStringLiteral("retorno"), momentoAndamentos(a.RetornoCliente)},
         {QStringLiteral("prazo"), momentoAndamentos(a.PrazoConclusao)},
         {QStringLiteral("n"), a.Numero}});
    // An activity already in the archive is only rewritten: there is nowhere further to move it,
    // and the statements below work on the open tables.
    if (tabelas.Atividade != RO::kTabelasArquivo.Atividade) {
      // The return date is what asks for archiving. Without it, the activity is guaranteed at
      // least one entry; the one created here is born concluded, so it does not block a later
      // archiving.
      if (a.RetornoCliente.isValid()) {
        // With EntradasAbertas the update above is still confirmed: the edited fields, return date
        // included, stay in the open table and only the move is left undone.
        r = arquivarNaEscrita(escrita, a.Numero, autor.Agora) ? ResultadoGravacao::Arquivada
                                                             : ResultadoGravacao::EntradasAbertas;
      } else {
        // An open activity left without entries gets its creator's.
        executarAndamentos(escrita,
                           QStringLiteral("insert into andamat (Atendente,Inicio,Lido,Fim,Andamento,Numero) select "
                                          ":a,:agora,:agora,:agora,:t,:n from dual where not exists (select 1 from "
                                          "andamat where numero=:n)"),
                           {{QStringLiteral("a"), a.Atendente},
                            {QStringLiteral("agora"), autor.Agora},
                            {QStringLiteral("t"), RA::kCriacao},
                            {QStringLiteral("n"), a.Numero}});
      }
    }
    escrita.Confirmar();
  });
  return r;
}

// Closes and archives an activity known only by its number, without rewriting its other fields.
// Arquivada is returned only when the move really took place.
ResultadoGravacao ArquivarAtendimento(const QString& numero, const TAutorAndamento& autor) {
  // A blank number writes nothing and gets the same answer as an activity that could not be
  // archived.
  if (numero.trimmed().isEmpty()) return ResultadoGravacao::EntradasAbertas;
  ResultadoGravacao r = ResultadoGravacao::EntradasAbertas;
  RepetirEscrita([&] {
    r = ResultadoGravacao::EntradasAbertas;
    EscritaRede escrita;
    TConsulta q(&escrita.Conexao());
    abrirAndamentos(escrita, q,
                    QStringLiteral("select recno from andamat where numero=:n and fim is null for update"),
                    {{QStringLiteral("n"), numero}});
    // Leaving without Confirmar loses nothing, since only a locking read has been made so far.
    if (!q.Eof()) return;
    // Must come before the archiving, while the row is still in atendcli. Moments already recorded
    // are kept; only empty ones receive `agora`.
    executarAndamentos(escrita,
                       QStringLiteral("update atendcli set fim=coalesce(fim,:agora),retornocliente=coalesce("
                                      "retornocliente,:agora) where numero=:n"),
                       {{QStringLiteral("agora"), autor.Agora}, {QStringLiteral("n"), numero}});
    if (arquivarNaEscrita(escrita, numero, autor.Agora)) r = ResultadoGravacao::Arquivada;
    escrita.Confirmar();
  });
  return r;
}

// Concludes one entry and saves its activity as a single write, so the two cannot end up half
// done.
ResultadoGravacao GravarConclusao(const RO::TTabelas& tabelas, qint64 recnoEntrada, bool completa, const TAtividade& a,
                                  const TAutorAndamento& autor) {
  ResultadoGravacao r = ResultadoGravacao::Regravada;
  RepetirEscrita([&] {
    // The routines below join this write.
    EscritaRede escrita;
    // The entry is closed before the activity is saved because GravarAtividade may archive. If
    // this is the last open entry, the reverse order would find its fim still null and return
    // EntradasAbertas.
    if (completa)
      CarimbarConclusao(tabelas, recnoEntrada, autor.Agora);
    else
      ConcluirEntrada(tabelas, recnoEntrada, autor.Agora);
    r = GravarAtividade(tabelas, a, autor);
    escrita.Confirmar();
  });
  return r;
}

// Clears only the activity's own end in the open table. Its entries and the client return date
// stay as they are.
void ReabrirAtividade(qint64 recno) {
  RepetirEscrita([&] {
    EscritaRede escrita;
    executarAndamentos(escrita, QStringLiteral("update atendcli set fim=null where recno=:r"),
                       {{QStringLiteral("r"), recno}});
    escrita.Confirmar();
  });
}

// Fills whichever of the three marks are still empty. Seen at 10:00 and stamped at 15:00, an entry
// keeps lido 10:00 and gets 15:00 in ciente and fim. Repeating the call changes nothing.
void CarimbarConclusao(const RO::TTabelas& tabelas, qint64 recno, const QDateTime& agora) {
  RepetirEscrita([&] {
    EscritaRede escrita;
    executarAndamentos(escrita,
                       QStringLiteral("update %1 set lido=coalesce(lido,:agora),ciente=coalesce(ciente,:agora),"
                                      "fim=coalesce(fim,:agora) where recno=:r")
                           .arg(tabelas.Andamento),
                       {{QStringLiteral("agora"), agora}, {QStringLiteral("r"), recno}});
    escrita.Confirmar();
  });
}

// Sets the end alone, leaving lido and ciente as they were; CarimbarConclusao is the variant that
// fills those too. The `fim is null` test keeps the first conclusion moment if the entry was
// already closed.
void ConcluirEntrada(const RO::TTabelas& tabelas, qint64 recno, const QDateTime& agora) {
  RepetirEscrita([&] {
    EscritaRede escrita;
    executarAndamentos(escrita,
                       QStringLiteral("update %1 set fim=:agora where recno=:r and fim is null").arg(tabelas.Andamento),
                       {{QStringLiteral("agora"), agora}, {QStringLiteral("r"), recno}});
    escrita.Confirmar();
  });
}

// Setting an alert counts as acknowledging the entry, so ciente is filled if empty. The alert
// itself replaces the previous one, and lido is not touched.
void GravarAlerta(const RO::TTabelas& tabelas, qint64 recno, const QDateTime& alerta, const QDateTime& agora) {
  RepetirEscrita([&] {
    EscritaRede escrita;
    executarAndamentos(escrita,
                       QStringLiteral("update %1 set ciente=coalesce(ciente,:agora),alerta=:alerta where recno=:r")
                           .arg(tabelas.Andamento),
                       {{QStringLiteral("agora"), agora}, {QStringLiteral("alerta"), alerta}, {QStringLiteral("r"), recno}});
    escrita.Confirmar();
  });
}

// Deletes an activity only while it has no entries, with the test inside the delete itself. The
// row is found by `recno` and the entries by `numero`, so both must belong to the same activity.
// False means that entries remain or that the row was already gone.
bool ExcluirAtividade(const RO::TTabelas& tabelas, qint64 recno, const QString& numero) {
  quint64 apagadas = 0;
  RepetirEscrita([&] {
    EscritaRede escrita;
    apagadas = executarAndamentos(
        escrita,
        QStringLiteral("delete from %1 where recno=:r and not exists (select 1 from %2 where numero=:n)")
            .arg(tabelas.Atividade, tabelas.Andamento),
        {{QStringLiteral("r"), recno}, {QStringLiteral("n"), numero}});
    escrita.Confirmar();
  });
  return apagadas > 0;
}

// Removes a single entry without looking at the activity, which may be left with none. A recno
// that no longer exists passes silently.
void ExcluirAndamento(const RO::TTabelas& tabelas, qint64 recno) {
  RepetirEscrita([&] {
    EscritaRede escrita;
    executarAndamentos(escrita, QStringLiteral("delete from %1 where recno=:r").arg(tabelas.Andamento),
                       {{QStringLiteral("r"), recno}});
    escrita.Confirmar();
  });
}

// The author takes over an activity from `anterior`. The previous holder's entries are reopened
// with a capture mark, the responsible changes, and the author's own entry is created or reopened.
void CapturarAtividade(const RO::TTabelas& tabelas, const QString& numero, const QString& anterior,
                       const TAutorAndamento& autor) {
  const QString marca = RA::MarcaCaptura(autor.Apelido);
  RepetirEscrita([&] {
    EscritaRede escrita;
    // In the archive only the responsible changes: reopening entries there would leave open ones
    // under an archived activity.
    if (tabelas.Atividade == RO::kTabelasArquivo.Atividade) {
      executarAndamentos(escrita, QStringLiteral("update concluid set responsavel=:eu where Numero=:n"),
                         {{QStringLiteral("eu"), autor.Apelido}, {QStringLiteral("n"), numero}});
      escrita.Confirmar();
      return;
    }
    const QMap<QString, QVariant> anteriorValores{{QStringLiteral("agora"), autor.Agora},
                                                  {QStringLiteral("marca"), marca},
                                                  {QStringLiteral("crlf"), RA::kCrLf},
                                                  {QStringLiteral("n"), numero},
                                                  {QStringLiteral("a"), anterior}};
    // The entry serves only as an existence test here. The update that follows reaches every entry
    // of the previous holder on the activity and clears its marks, so the capture appears to that
    // user as unseen.
    if (!primeiraEntrada(escrita, QStringLiteral("andamat"), numero, anterior, false))
      executarAndamentos(escrita,
                         QStringLiteral("insert into andamat (Atendente,Inicio,Andamento,Numero) values "
                                        "(:a,:agora,:marca,:n)"),
                         anteriorValores);
    else
      executarAndamentos(escrita,
                         QStringLiteral("update andamat set lido=null,fim=null,ciente=null,inicio=:agora,andamento="
                                        "concat(coalesce(andamento,''),:crlf,:marca) where numero=:n and atendente=:a"),
                         anteriorValores);
    executarAndamentos(escrita, QStringLiteral("update atendcli set responsavel=:eu where Numero=:n"),
                       {{QStringLiteral("eu"), autor.Apelido}, {QStringLiteral("n"), numero}});
    const QMap<QString, QVariant> meus{{QStringLiteral("agora"), autor.Agora},
                                       {QStringLiteral("crlf"), RA::kCrLf},
                                       {QStringLiteral("n"), numero},
                                       {QStringLiteral("eu"), autor.Apelido}};
    // Looked up after the previous holder's entry was written: if `anterior` is the author, that
    // entry is found here and updated instead of a second one being inserted. In both branches
    // lido gets `agora`, as the author already knows of the capture.
    if (!primeiraEntrada(escrita, QStringLiteral("andamat"), numero, autor.Apelido, true)) {
      QMap<QString, QVariant> v = meus;
      v.insert(QStringLiteral("t"), RA::kCriadorCapturadoNovo);
      executarAndamentos(escrita,
                         QStringLiteral("insert into andamat (Atendente,Inicio,Lido,Andamento,Numero) values "
                                        "(:eu,:agora,:agora,:t,:n)"),
                         v);
    } else {
      QMap<QString, QVariant> v = meus;
      v.insert(QStringLiteral("t"), RA::kCriadorCapturado);
      executarAndamentos(escrita,
                         QStringLiteral("update andamat set fim=null,inicio=:agora,lido=:agora,andamento=concat("
                                        "coalesce(andamento,''),:crlf,:t) where numero=:n and atendente=:eu"),
                         v);
    }
    escrita.Confirmar();
  });
}

// Finds the receivables whose document starts with the activity number, for one client and
// company. The number must not be empty, or the prefix would no longer narrow the search.
std::vector<TRecebivelAtividade> RecebiveisAtividade(TConexao& rede, const QString& cliente, const QString& empresa,
                                                     const QString& numero) {
  std::vector<TRecebivelAtividade> r;
  // The second table is read only when the first gave nothing, so rows of the two are never mixed.
  // With two rows in recpag, hstconta is not consulted.
  for (const char* tabela : {"recpag", "hstconta"}) {
    TConsulta q(&rede);
    q.SetSQL(QStringLiteral("select recno,documento,numerodocumento,clienteconta,cliente,nf,datavencimento,"
                            "datadocumento,datapagamento,valorprevisto,valorreal from %1 where Cliente=:c and "
                            "Empresa=:e and Documento like :d order by datavencimento,recno")
                 .arg(QLatin1String(tabela)));
    q.ParamByName(QStringLiteral("c")) = cliente;
    q.ParamByName(QStringLiteral("e")) = empresa;
    // The number is escaped before the wildcard is added, so a `%` or `_` in it is matched
    // literally. Number 4512 gives the pattern 4512%, which finds 4512 and 4512/1.
    q.ParamByName(QStringLiteral("d")) = EscaparLike(numero) + QLatin1Char('%');
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
      TRecebivelAtividade t;
      t.Recno = q.Fields(0).AsInteger();
      t.Documento = q.Fields(1).AsString();
      t.NumeroDocumento = q.Fields(2).AsString();
      t.ClienteConta = q.Fields(3).AsString();
      t.Cliente = q.Fields(4).AsString();
      t.Nf = q.Fields(5).AsString();
      // A null date becomes an invalid QDate, which GravarBoletosAtividade turns back into null
      // when it writes the slip.
      t.Vencimento = q.Fields(6).IsNull() ? QDate() : q.Fields(6).AsDate();
      t.Emissao = q.Fields(7).IsNull() ? QDate() : q.Fields(7).AsDate();
      t.Pagamento = q.Fields(8).IsNull() ? QDate() : q.Fields(8).AsDate();
      t.ValorPrevisto = q.Fields(9).AsFloat();
      t.ValorReal = q.Fields(10).AsFloat();
      r.push_back(std::move(t));
    }
    if (!r.empty()) break;
  }
  return r;
}

// Throws ErroBanco if the activity already has payments. It joins the caller's write and does not
// confirm it, so it has to be called before that write inserts its own payments.
void RecusarSegundoPagamento(EscritaRede& escrita, const QString& numero) {
  TConsulta q(&escrita.Conexao());
  // The row is read only for its lock: two writes paying the same activity pass this point one
  // after the other instead of counting side by side.
  abrirAndamentos(escrita, q, QStringLiteral("select recno from atendcli where Numero=:n for update"),
                  {{QStringLiteral("n"), numero}});
  // Both tables are added up, whatever the client or company: none in recpag and one in hstconta
  // give 1, which is enough to refuse.
  abrirAndamentos(escrita, q,
                  QStringLiteral("select (select count(*) from recpag where documento like :d)+(select count(*) from "
                                 "hstconta where documento like :d)"),
                  {{QStringLiteral("d"), EscaparLike(numero) + QLatin1Char('%')}});
  if (!q.Eof() && q.Fields(0).AsInteger() > 0)
    throw ErroBanco(QStringLiteral("já existem pagamentos associados a [") + numero + QStringLiteral("]"));
}

// Appends a payment note to the description once. The locate test skips the update when the same
// text is already there, so repeating the call does not duplicate the note.
void AnotarPagamento(const RO::TTabelas& tabelas, const QString& numero, const QString& nota) {
  RepetirEscrita([&] {
    EscritaRede escrita;
    executarAndamentos(escrita,
                       QStringLiteral("update %1 set problema=concat(coalesce(problema,''),:crlf,:nota) where "
                                      "Numero=:n and locate(:nota,coalesce(problema,''))=0")
                           .arg(tabelas.Atividade),
                       {{QStringLiteral("crlf"), RA::kCrLf}, {QStringLiteral("nota"), nota}, {QStringLiteral("n"), numero}});
    escrita.Confirmar();
  });
}

// Prepares the slips in the local table, one row per receivable whose client is found. The names
// of clients not found are returned, repeated if several receivables share one.
QStringList GravarBoletosAtividade(TConexao& rede, TConexao& tmp, const std::vector<TRecebivelAtividade>& recebiveis) {
  QStringList ausentes;
  TConsulta w(&tmp);
  // Slips of an earlier call are discarded first, so the table holds only this batch, and is left
  // empty when the list is empty.
  w.SetSQL(QStringLiteral("delete from boleto"));
  w.ExecSQL();
  w.SetSQL(QStringLiteral("insert into boleto (DATADOCUMENTO,numerodocumento,DATAVENCIMENTO,nf,VALORPREVISTO,"
                          "DOCUMENTO,cliente,clienteconta,COMPLEMENTO) values (:emissao,:numdoc,:venc,:nf,:valor,"
                          ":doc,:cliente,:conta,:complemento)"));
  for (const TRecebivelAtividade& t : recebiveis) {
    TConsulta c(&rede);
    c.SetSQL(QStringLiteral("select fantasia,cgc,nome,cpf,enderecocob,bairrocob,cidadecob,ufcob,cepcob,endereco,"
                            "bairro,cidade,uf,cep from cliente where Fantasia=:f limit 1"));
    c.ParamByName(QStringLiteral("f")) = t.Cliente;
    c.Open();
    // A missing client skips just this receivable; the others are still written, and the caller
    // learns of the gap from the returned list.
    if (c.Eof()) {
      ausentes << t.Cliente;
      continue;
    }
    // Fields are read by position, so the order of the select and the order of the values below
    // must change together. Positions 4 to 8 are the billing address and 9 to 13 the ordinary one.
    const auto s = [&c](int i) { return c.Fields(i).AsString(); };
    // The ordinary address carries no house number here.
    const RegrasBaixa::TSacado sacado{s(0), s(1), s(2), s(3), s(4), s(5), s(6), s(7), s(8), s(9), QString(),
                                      s(10), s(11), s(12), s(13)};
    // The insert is prepared once and reused, so each round must bind all nine parameters; one
    // left out could carry over the previous receivable's value.
    w.ParamByName(QStringLiteral("emissao")) = t.Emissao.isValid() ? QVariant(t.Emissao) : QVariant();
    w.ParamByName(QStringLiteral("numdoc")) = t.NumeroDocumento;
    w.ParamByName(QStringLiteral("venc")) = t.Vencimento.isValid() ? QVariant(t.Vencimento) : QVariant();
    w.ParamByName(QStringLiteral("nf")) = t.Nf;
    w.ParamByName(QStringLiteral("valor")) = t.ValorPrevisto;
    w.ParamByName(QStringLiteral("doc")) = t.Documento;
    w.ParamByName(QStringLiteral("cliente")) = t.Cliente;
    w.ParamByName(QStringLiteral("conta")) = t.ClienteConta;
    w.ParamByName(QStringLiteral("complemento")) = RegrasBaixa::ComplementoBoleto(sacado);
    w.ExecSQL();
  }
  return ausentes;
}
