// Rules of the organizer at work: the texts a forwarding, a comment, a
// complement, a capture and a payment add to an activity and its progress
// entries, who may forward, delete, return to the client and capture, the
// checks of a reminder and of the return date, the creation entry, and the
// colours of the progress grid. Plain values; nothing here reads the
// database or raises.
#pragma once

#include <QColor>
#include <QDateTime>
#include <QString>

namespace RegrasAndamento {

inline const QString kCrLf = QStringLiteral("\r\n");

// --- texts of the entries ---------------------------------------------------------
// A user's signature: "<- Origem -> ANA - 05/03/2025 10:00:00)".
QString Assinatura(const QString& marca, const QString& apelido, const QString& agora);
// What a forwarding (`responsavel`: to the new responsible) or a new
// progress writes for a user: the signature, the marker line and the text.
QString TextoEncaminhado(const QString& assinatura, bool responsavel, const QString& texto);
// An entry reopened by a forwarding or a new progress: its old text, the
// separator line and what is added.
QString TextoReaberto(const QString& antigo, const QString& acrescimo);
// A comment recorded in an entry: " <- Comentário -> ANA - ...)" and the text,
// after a line break unless the entry held nothing.
QString TextoComentado(const QString& antigo, const QString& apelido, const QString& agora, const QString& texto);
// The complement of a description, as the description and every entry take
// it (it begins with its own line break).
QString Complemento(const QString& apelido, const QString& agora, const QString& texto);
// The rich progress text: the description under its title and the entry.
QString TextoAcompanhamento(const QString& descricao, const QString& andamento);
// "<- Capturado por ANA ->".
QString MarcaCaptura(const QString& apelido);
inline const QString kCriadorCapturadoNovo = QStringLiteral("<- Criador Capturado-> ");
inline const QString kCriadorCapturado = QStringLiteral("<- Criador Capturado ->");
// The note a payment appends to the description:
// "Pagamento AT-00000001/25-F01 R$ 1.234,50  Usuário:ANA".
QString NotaPagamento(const QString& documento, double valor, const QString& apelido);
// What a return to the client appends to the description.
QString MarcaRetorno(const QString& apelido);
// The entry an activity without entries gets on saving: "<- Criação -> " and CR.
inline const QString kCriacao = QStringLiteral("<- Criação -> \r");

// --- who may ------------------------------------------------------------------------
// The progress grid's "Excluir": the right, or the responsible or the
// creator while the entry is open.
bool PodeExcluirEntrada(bool direito, const QString& eu, const QString& criador, const QString& responsavel,
                        bool entradaAberta);
// "Responsabilizar": the responsible, or the creator while the entry is open.
bool PodeEncaminhar(const QString& eu, const QString& criador, const QString& responsavel, bool entradaAberta);
// Choosing the new responsible and complementing the description: the
// responsible or the creator.
bool CriadorOuResponsavel(const QString& eu, const QString& criador, const QString& responsavel);
// The return to the client: the responsible, the creator (nicknames equal
// in capitals: "ANA" is not "MARIANA") or a supervisor.
bool PodeRetornar(const QString& eu, const QString& criador, const QString& responsavel, bool supervisor);
// The activity name typed on an activity: the refusal (the text after the
// nickname), empty when it stands. The creator and the responsible are
// stopped in the archive; in the end only holders of the right
// `tessaraalteraratividade` rename an activity.
QString RecusaNomeAtividade(const QString& eu, const QString& criador, const QString& responsavel, bool arquivo,
                            bool direito);

// The creation entry of an activity: addressed to its creator, written with
// one moment as seen, acknowledged, concluded and started.
bool EntradaDeCriacao(const QString& atendente, const QString& criador, const QDateTime& inicio,
                      const QDateTime& lido, const QDateTime& ciente, const QDateTime& fim);

// --- dates -----------------------------------------------------------------------
// The return date as typed: a date alone ("dd/mm/yyyy" or "dd/mm/yy"); a
// text with a time, or no date, is invalid.
QDate LerDataRetorno(const QString& texto);

// The reminder's refusal (the text after the nickname), empty when `alerta`
// may be set: not empty, not before now, not after the entry's deadline (or,
// without one, the activity's) while that deadline is still ahead.
QString RecusaAlerta(const QDateTime& alerta, const QDateTime& agora, const QDateTime& prazoEntrada,
                     const QDateTime& prazoAtividade);

// --- the progress grid's colours ------------------------------------------------------
struct TEntradaCor {
  QString Atendente;
  bool Visto = false, Concluido = false;
};
enum class FiguraAndamento { Nenhuma, Criador, Responsavel };
struct TCorCelula {
  QColor Fundo, Texto;
  FiguraAndamento Figura = FiguraAndamento::Nenhuma;
};
// The colours of a cell out of the cursor (the cursor's cell is yellow on
// black): the addressee's column ("Responsável") by whose entry it is, the
// other columns by its state. `seguidor`: the filter's follow-up person.
TCorCelula CorAndamento(const TEntradaCor& e, bool colunaResponsavel, const QString& criador,
                        const QString& responsavel, const QString& eu, const QString& seguidor);

}  // namespace RegrasAndamento
