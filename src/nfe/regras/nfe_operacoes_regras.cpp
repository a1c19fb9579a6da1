/*
 * Works out, from plain texts and numbers, the answers needed when an issued note is cancelled,
 * renumbered, voided or corrected. The functions share no state and do not call one another, so
 * the caller alone decides their order. Mind the optionals: an empty one means that every check
 * passed in ChecarInutilizacao, but that the text was refused in NumeroReferencia.
 */
#include "nfe/regras/nfe_operacoes_regras.h"

#include <QRegularExpression>
#include <QStringList>

namespace NfeOperacoes {

QString ExtractBetweenTags(const QString& texto, const QString& inicio, const QString& fim) {
  const qsizetype a = texto.indexOf(inicio, 0, Qt::CaseInsensitive);
  const qsizetype b = texto.indexOf(fim, 0, Qt::CaseInsensitive);
  // The last test refuses marks that overlap or come in the wrong order. In "<a>12</a>" the
  // opening mark ends at 3 and the closing one starts at 5, so mid(3, 2) gives "12".
  if (a < 0 || b < 0 || a + inicio.size() > b) return QString();
  return texto.mid(a + inicio.size(), b - a - inicio.size());
}

bool TextoEventoCurto(const QString& texto) { return texto.size() < 15; }

QString MotivoDoEvento(int cStat, const QString& xMotivo) {
  return cStat == 578 || cStat == 579 ? xMotivo + QStringLiteral(". Ajuste a data/hora do sistema.") : xMotivo;
}

bool EventoRegistrado(int cStat) { return cStat == 135 || cStat == 136; }

QString TipoMantido(const QString& numero) {
  static const QStringList mantidos = {QStringLiteral("VN"), QStringLiteral("DF"), QStringLiteral("SI"),
                                       QStringLiteral("EI"), QStringLiteral("CP"), QStringLiteral("PD"),
                                       QStringLiteral("CC"), QStringLiteral("FR"), QStringLiteral("TR"),
                                       QStringLiteral("DV")};
  // A text shorter than two characters is taken whole, matches no entry and gives empty. The
  // comparison is case-sensitive.
  const QString tipo = numero.left(2);
  return mantidos.contains(tipo) ? tipo : QString();
}

QString DocumentoRenumerado(const QString& antigo, const QString& numero, const QString& novoNumero) {
  const qsizetype f = antigo.indexOf(QLatin1String("-F"));
  // A row that does not begin with the old number gets the new number alone, because mid from the
  // end of the text is empty.
  if (f < 0) return novoNumero + antigo.mid(antigo.startsWith(numero) ? numero.size() : antigo.size());
  // With "VN100-F02" and the new number "VN200", f is 5 and the result is "VN200-F02"; `numero`
  // plays no part here.
  return novoNumero + antigo.mid(f, 4);
}

bool DocumentoDoMovimento(const QString& documento, const QString& numero) {
  // The hyphen keeps "VN10" from claiming the rows of "VN100-F01".
  return documento == numero || documento.startsWith(numero + QLatin1Char('-'));
}

std::optional<TFalhaInutilizacao> ChecarInutilizacao(qint64 ano, qint64 inicio, qint64 fim, const QString& motivo) {
  using C = TCampoInutilizacao;
  if (ano <= 0) return TFalhaInutilizacao{QStringLiteral(", o ano está com valor incorreto, Verifique !!!"), C::Ano};
  if (ano > 99)
    return TFalhaInutilizacao{
        QStringLiteral(", o ano deve ter apenas 2 dígitos (09, 10, 11 ...) , Verifique !!!"), C::Ano};
  if (inicio <= 0)
    return TFalhaInutilizacao{QStringLiteral(", o número inicial está com valor incorreto, Verifique !!!"), C::Inicio};
  if (fim <= 0)
    return TFalhaInutilizacao{QStringLiteral(", o número final está com valor incorreto, Verifique !!!"), C::Fim};
  // Equal ends pass, which voids a single number.
  if (fim < inicio)
    return TFalhaInutilizacao{QStringLiteral(", o número final não pode ser menor que o incial, Verifique !!!"), C::Fim};
  if (motivo.trimmed().isEmpty())
    return TFalhaInutilizacao{QStringLiteral(", o motivo não pode ficar em branco, Verifique !!!"), C::Motivo};
  return std::nullopt;
}

// The mark is searched anywhere in the answer, so another status before the event's own does not
// hide it.
QString ResultadoCartaCorrecao(const QString& xmlResposta) {
  return xmlResposta.contains(QLatin1String("<cStat>135</cStat>")) ? QStringLiteral("Enviada com sucesso")
                                                                   : QStringLiteral("Falha ao enviar");
}

QString ContadorCartaCorrecao(const QString& texto) {
  return QStringLiteral("Preenchido: ") + QString::number(texto.size()) + QStringLiteral(" caraceteres.");
}

std::optional<QString> NumeroReferencia(const QString& texto, int largura) {
  QString resto = texto;
  resto.remove(QRegularExpression(QStringLiteral("[0-9/\\\\]")));
  // Blanks around or between the digits are tolerated; a letter or a hyphen is not.
  if (!resto.trimmed().isEmpty()) return std::nullopt;
  QString digitos = texto;
  digitos.remove(QRegularExpression(QStringLiteral("[^0-9]")));
  const qint64 valor = digitos.isEmpty() ? 0 : digitos.toLongLong();
  // The width is a minimum: with 3, "1/2" gives "012", an empty text "000", and "1234" stays
  // whole.
  return QStringLiteral("%1").arg(valor, largura, 10, QLatin1Char('0'));
}

}  // namespace NfeOperacoes
