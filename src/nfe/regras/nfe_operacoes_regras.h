// Rules of the issuing screen's operations on notes already issued: the
// cancellation of a note and of its movement, the voiding of a number range,
// correction letters, referenced documents and the protocol number of an
// answer. Plain functions over texts.
#pragma once

#include <QString>
#include <optional>

namespace NfeOperacoes {

// The text between the first `inicio` and the first `fim` (both found
// without regard to case); empty when `inicio` is missing or does not come
// before `fim`.
QString ExtractBetweenTags(const QString& texto, const QString& inicio, const QString& fim);

// Free texts sent with an event need 15 characters, counted as typed (line
// breaks included).
bool TextoEventoCurto(const QString& texto);
// The reason of an event's answer as shown: the clock's rejections (578,
// 579) ask for the system's date and time to be set.
QString MotivoDoEvento(int cStat, const QString& xMotivo);
// Whether an event's answer registered it: 135 (linked to the note) and 136
// (registered, not linked) do; 494 or any other code does not.
bool EventoRegistrado(int cStat);

// The kind of counter a kept sale document is renumbered with (its first
// two characters), or empty when its kind is not kept.
QString TipoMantido(const QString& numero);
// A ledger row of the document `numero` carried to the document's new
// number: the new number followed by the four characters from its first
// "-F" (the instalment suffix); a row without one keeps what follows the
// old number.
QString DocumentoRenumerado(const QString& antigo, const QString& numero, const QString& novoNumero);
// Whether a ledger or cash `Documento` belongs to the document `numero`:
// equal to it, or beginning with it and "-".
bool DocumentoDoMovimento(const QString& documento, const QString& numero);

// The voiding panel's checks, in order; the first failing one.
enum class TCampoInutilizacao { Ano, Inicio, Fim, Motivo };
struct TFalhaInutilizacao {
  QString Texto;  // after the user's name
  TCampoInutilizacao Campo;
};
std::optional<TFalhaInutilizacao> ChecarInutilizacao(qint64 ano, qint64 inicio, qint64 fim, const QString& motivo);

// The correction letter: the answer's verdict in the history grid, the
// counter under the text, and the refusal of the twentieth letter of a key.
QString ResultadoCartaCorrecao(const QString& xmlResposta);
QString ContadorCartaCorrecao(const QString& texto);
constexpr int kLimiteCartasCorrecao = 20;

// A referenced paper note's series (3 digits) or number (9 digits): the
// digits written with their zeros; none when the text holds anything but
// digits, "/" and "\".
std::optional<QString> NumeroReferencia(const QString& texto, int largura);

}  // namespace NfeOperacoes
