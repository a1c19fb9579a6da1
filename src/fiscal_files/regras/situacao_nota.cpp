/*
 * Reduces the statuses of a note's sends to one result: a cancellation decides at once wherever it
 * stands in the list, while an authorisation only sets a flag, so {"Cancelada", "Autorizado"}
 * still gives Cancelada.
 */
#include "fiscal_files/regras/situacao_nota.h"

SituacaoNotaArquivo SituacaoNotaNosArquivos(const QStringList& autorizacoes) {
  if (autorizacoes.isEmpty()) return SituacaoNotaArquivo::Regular;
  bool autorizada = false;
  for (const QString& a : autorizacoes) {
    const QString s = a.trimmed();
    // A cancellation comes after the authorisation it undoes.
    if (s.compare(QLatin1String("Cancelada"), Qt::CaseInsensitive) == 0) return SituacaoNotaArquivo::Cancelada;
    for (const char* regular : {"Autorizado", "Autorizada", "DPEC", "FSDA"})
      autorizada = autorizada || s.compare(QLatin1String(regular), Qt::CaseInsensitive) == 0;
  }
  return autorizada ? SituacaoNotaArquivo::Regular : SituacaoNotaArquivo::Fora;
}
