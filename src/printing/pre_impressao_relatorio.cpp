#include "printing/pre_impressao_relatorio.h"

#include <QWidget>

#include "platform/aplicacao.h"
#include "shared/proceda.h"

QPointer<QWidget> ControleAlvoImpressao;

void PreImpressaoRelatorio(QWidget* form, TRelatorio* relatorio, const QString& modo, int /*preparar*/,
                           const QString& abortar) {
  if (!relatorio || !FormProceda) return;
  // The hub fits the report to the printer and prints or previews it.
  FormProceda->PrepararRelatorio(form, relatorio, nullptr, nullptr, nullptr,
                                 modo == QLatin1String("P") ? QStringLiteral("P") : QStringLiteral("V"));
  if (ControleAlvoImpressao && ControleAlvoImpressao->isVisible()) ControleAlvoImpressao->setFocus();
  if (abortar == QLatin1String("S")) throw EAbort{};
}
