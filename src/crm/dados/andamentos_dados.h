// Writes of the organizer at work on the network database: forwarding and
// new progress with followers, comments and complements, the rewrite of an
// edited activity and its move to the archive, conclusion stamps, reminders,
// deletes, the capture of the responsibility, the receivables of an activity
// with the payment note and the boleto rows. Each is one business write
// (shared/escrita_rede.h: one transaction, retried whole on a conflict,
// queued for replication once committed); a write that depends on a row's
// state checks it in the statement. Values go bound; table names come from
// the organizer's views (code). Throws ErroBanco.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

#include "crm/regras/organizador.h"

class TConexao;
class EscritaRede;
struct TAtividade;

// Who writes and when: the logged nickname and "now" (the hub's displayed
// date-time) as a moment and as the text entries carry.
struct TAutorAndamento {
  QString Apelido;
  QDateTime Agora;
  QString AgoraTexto;
};

// --- forwarding and new progress -------------------------------------------------------
struct TEncaminhamento {
  QString Numero;
  QString ResponsavelAtual;  // the activity's `Responsavel`
  bool AtividadeConcluida = false;
  // The new responsible; empty for a new progress.
  QString Responsavel;
  QString Texto;     // the memo as typed
  QDateTime Prazo;   // invalid: none given
  QStringList Seguidores;  // the names ticked (the sectors already turned into names)
  bool AutorSeguidor = false;  // the logged user is ticked among them
};
void GravarEncaminhamento(const TEncaminhamento& e, const TAutorAndamento& autor);

// --- comments panel -------------------------------------------------------------------
// The complement of the description: the description and every entry of the
// activity get it; the entries become unseen and unacknowledged.
void GravarComplemento(const RegrasOrganizador::TTabelas& tabelas, const QString& numero, const QString& texto,
                       const TAutorAndamento& autor);
// A comment on one entry (reopened; its deadline moved when given), recorded
// also in the commenter's own entry of the activity.
void GravarComentario(const RegrasOrganizador::TTabelas& tabelas, const QString& numero, qint64 recnoEntrada,
                      const QString& texto, const QDateTime& prazo, const TAutorAndamento& autor);

// --- the activity saved ----------------------------------------------------------------
enum class ResultadoGravacao { Regravada, Arquivada, EntradasAbertas };
// Rewrites the activity's row in its view's table. In the open view, with
// its return moment set and no entry open (checked in the statements), it is
// moved whole to `concluid`/`andamhs` (`retornocliente` = the archiving
// moment); without a return moment an activity left without entries gets
// the creator's creation entry.
ResultadoGravacao GravarAtividade(const RegrasOrganizador::TTabelas& tabelas, const TAtividade& a,
                                  const TAutorAndamento& autor);
// The archive on demand: with no entry open, the missing conclusion and
// return moments become now and the activity is archived.
ResultadoGravacao ArquivarAtendimento(const QString& numero, const TAutorAndamento& autor);
// The conclusion of an entry with the activity saved, as one write: the
// entry stamped (seen, acknowledged and concluded when `completa`, else
// concluded only), the activity rewritten and, returned with no entry open,
// archived.
ResultadoGravacao GravarConclusao(const RegrasOrganizador::TTabelas& tabelas, qint64 recnoEntrada, bool completa,
                                  const TAtividade& a, const TAutorAndamento& autor);
// Clearing the conclusion of an open activity.
void ReabrirAtividade(qint64 recno);

// --- entries --------------------------------------------------------------------------
// The conclusion panel's stamps: seen, acknowledged and concluded, each only
// when empty.
void CarimbarConclusao(const RegrasOrganizador::TTabelas& tabelas, qint64 recno, const QDateTime& agora);
// The direct conclusion of one's own entry: `fim` when empty.
void ConcluirEntrada(const RegrasOrganizador::TTabelas& tabelas, qint64 recno, const QDateTime& agora);
// The reminder: `alerta`, and `ciente` too when the entry was not yet
// acknowledged (the first reminder acknowledges it).
void GravarAlerta(const RegrasOrganizador::TTabelas& tabelas, qint64 recno, const QDateTime& alerta,
                  const QDateTime& agora);
// Deletes an activity only while it has no entries; false when it had.
bool ExcluirAtividade(const RegrasOrganizador::TTabelas& tabelas, qint64 recno, const QString& numero);
void ExcluirAndamento(const RegrasOrganizador::TTabelas& tabelas, qint64 recno);

// --- capture ---------------------------------------------------------------------------
// The logged user takes the responsibility: in the archive only
// `concluid.responsavel`; in the open view the previous responsible's
// entries reopen with the capture marker (one is made when none), the
// activity changes hands and the user's own entries reopen seen.
void CapturarAtividade(const RegrasOrganizador::TTabelas& tabelas, const QString& numero,
                       const QString& responsavelAnterior, const TAutorAndamento& autor);

// --- receivables ------------------------------------------------------------------------
struct TRecebivelAtividade {
  qint64 Recno = 0;
  QString Documento, NumeroDocumento, ClienteConta, Cliente, Nf;
  QDate Vencimento, Emissao, Pagamento;
  double ValorPrevisto = 0, ValorReal = 0;
};
// The activity's receivables (client, company, document starting with the
// number) in `recpag`, or, when none is left there, in `hstconta`.
std::vector<TRecebivelAtividade> RecebiveisAtividade(TConexao& rede, const QString& cliente, const QString& empresa,
                                                     const QString& numero);
// Inside the payment dialog's write: refuses (ErroBanco) when the activity
// already has receivables, the activity's row locked first so two stations
// cannot both pass.
void RecusarSegundoPagamento(EscritaRede& escrita, const QString& numero);
// Appends the payment note to the description on a line of its own, once.
void AnotarPagamento(const RegrasOrganizador::TTabelas& tabelas, const QString& numero, const QString& nota);
// Fills the boleto work table with one row per receivable whose client is a
// registered customer; returns the clients not found, one per receivable.
QStringList GravarBoletosAtividade(TConexao& rede, TConexao& tmp, const std::vector<TRecebivelAtividade>& recebiveis);
