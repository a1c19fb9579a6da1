#include "printing/pre_impressao_relatorio.h"

#include <QWidget>

#include "platform/aplicacao.h"
#include "platform/impressora_desenho.h"
#include "platform/impressora_relatorio.h"
#include "shared/mensagem.h"
#include "shared/vizinhos.h"

QPointer<QWidget> ControleAlvoImpressao;

void PreImpressaoRelatorio(QWidget* form, TRelatorio* relatorio, const QString& modo, int /*preparar*/,
                           const QString& abortar) {
  if (!relatorio) return;
  TImpressoraDesenho& impressora = ImpressoraDesenho();
  relatorio->TamanhoPapel = impressora.TamanhoPapel();
  if (modo == QLatin1String("P")) {
    if (!relatorio->Print())
      MostrarMensagem(impressora.UltimoErro(), QStringLiteral("Atenção"), QStringLiteral("ERRO"), 0,
                      CorMensagem::Vermelho);
  } else {
    if (Vizinhos().PreImprimeFormOrigem) Vizinhos().PreImprimeFormOrigem(form, relatorio);
    relatorio->Preview();
  }
  if (ControleAlvoImpressao && ControleAlvoImpressao->isVisible()) ControleAlvoImpressao->setFocus();
  if (abortar == QLatin1String("S")) throw EAbort{};
}
