/*
 * Chooses the state of a kitchen display row and builds its column widths and note texts from the
 * arguments alone.
 */
#include "restaurant/regras/cozinha_regras.h"

namespace RegrasCozinhaDisplay {

TCorCozinha CorCozinha(bool concluido, const QString& obs, std::optional<int> atraso, std::optional<int> duracao,
                       int tempoPreparo) {
  if (concluido) return TCorCozinha::Concluido;
  if (obs == QLatin1String("Cancelado")) return TCorCozinha::Cancelado;
  if (atraso && *atraso > 0) return TCorCozinha::Atrasado;
  if (tempoPreparo != 0) {
    // An unknown duration counts as 0, so 100 % is left. An overrun, 25 minutes of 20, gives -25
    // and is not yellow: lateness comes from `atraso` alone.
    const double resta = 100.0 - 100.0 * double(duracao.value_or(0)) / double(tempoPreparo);
    if (resta > 0 && resta < 10) return TCorCozinha::QuasePrazo;
  }
  return TCorCozinha::NoPrazo;
}

// Rounds down: 15 % of 333 is 49.
int LarguraColunaCozinha(int larguraGrade, int percentual) { return larguraGrade * percentual / 100; }

QString DetalhadaComNotas(const QString& descricao, const QStringList& marcadas) {
  QString notas;
  for (const QString& m : marcadas) notas += QStringLiteral("\r\n") + m;
  return descricao + QStringLiteral(" { ") + notas.trimmed() + QStringLiteral(" }");
}

QString LinhaNotasPreDefinidas(const QStringList& marcadas) { return marcadas.join(QString()); }

}  // namespace RegrasCozinhaDisplay
