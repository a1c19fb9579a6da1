/*
 * Puts the kitchen's lines on paper by drawing them, by handing them to the thermal layout or by
 * sending raw bytes. The drawing and raw paths open a job, fill it and close it, and a step that
 * fails makes the answer false.
 */
#include "restaurant/impressao_cozinha.h"

#include <QFont>
#include <QPainter>

#include "platform/impressora_desenho.h"
#include "platform/impressora_raw.h"
#include "restaurant/regras/linhas_cozinha.h"
#include "shared/print_dos.h"

bool DesenharLinhasCozinha(const QStringList& linhas, int pontos, int passo, int finaisEmZero,
                           const QString& nome) {
  // The slip's printer for this job; the one selected before comes back.
  const TImpressoraDoTrabalho daSlip(nome);
  if (!daSlip.Instalada()) return false;
  TImpressoraDesenho& impressora = ImpressoraDesenho();
  if (!impressora.BeginDoc()) return false;
  QFont fonte(QStringLiteral("Courier New"), pontos);
  fonte.setBold(true);
  // Narrowed to the paper when its lines are wider; pages follow one another.
  impressora.DesenharLinhas(linhas, fonte, 10, 0, passo, finaisEmZero);
  return impressora.EndDoc();
}

bool ImprimirTermicaCozinha(TRAWPrinter& raw, const QString& modelo, const QString& impressora,
                            const QStringList& linhas) {
  return ImprimirTermicaNa(raw, modelo, impressora.isEmpty() ? raw.PrinterName : impressora, linhas);
}

bool EnviarRawCozinha(TRAWPrinter& raw, const QString& impressora, const QStringList& linhas) {
  // The name stays set in `raw` after this job, so later jobs with an empty `impressora` go to
  // this printer.
  if (!impressora.isEmpty()) raw.PrinterName = impressora;
  // The chain stops at its first failure, and the job is then aborted rather than left open.
  const bool impresso = raw.BeginDoc() && raw.Write(QString::fromLatin1(RegrasCozinha::BytesRaw(linhas))) && raw.EndDoc();
  if (!impresso) raw.Abort();
  return impresso;
}
