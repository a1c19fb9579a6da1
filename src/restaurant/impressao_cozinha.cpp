#include "restaurant/impressao_cozinha.h"

#include <QFont>
#include <QPainter>

#include "platform/impressora_desenho.h"
#include "platform/impressora_raw.h"
#include "restaurant/regras/linhas_cozinha.h"

bool DesenharLinhasCozinha(const QStringList& linhas, int pontos, int passo, int finaisEmZero) {
  TImpressoraDesenho& impressora = ImpressoraDesenho();
  if (!impressora.BeginDoc()) return false;
  QPainter& canvas = impressora.Canvas();
  QFont fonte(QStringLiteral("Courier New"), pontos);
  fonte.setBold(true);
  canvas.setFont(fonte);
  int y = 0;
  for (int i = 0; i < linhas.size(); ++i) {
    canvas.drawText(i >= linhas.size() - finaisEmZero ? 0 : 10, y + canvas.fontMetrics().ascent(), linhas.at(i));
    y += passo;
  }
  return impressora.EndDoc();
}

bool EnviarRawCozinha(TRAWPrinter& raw, const QString& impressora, const QStringList& linhas) {
  if (!impressora.isEmpty()) raw.PrinterName = impressora;
  const bool impresso = raw.BeginDoc() && raw.Write(QString::fromLatin1(RegrasCozinha::BytesRaw(linhas))) && raw.EndDoc();
  if (!impresso) raw.Abort();
  return impresso;
}
