#include "printing/pre_impressao_relatorio.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include "platform/aplicacao.h"
#include "platform/impressora_desenho.h"
#include "platform/impressora_relatorio.h"
#include "printing/telas/pre_imprime_novo.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

QPointer<QWidget> FocoAposImpressao;

QStringList& NomesImagensRelatorio() {
  static QStringList nomes;
  return nomes;
}

std::function<void(TRelatorio&)>& RelatorioMostrado() {
  static std::function<void(TRelatorio&)> f;
  return f;
}

namespace {

double milimetrosPapel(const QString& decimos) {
  return QString(decimos).remove(QLatin1Char('.')).trimmed().toDouble() / 10;
}


}  // namespace

void PreImpressaoRelatorio(QWidget* form, TRelatorio* relatorio, const QString& parar, bool preparado,
                           const QString& modo, const QString& registroRetorno) {
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  if (!relatorio) return;
  // The page takes the current printer's paper, unless the report has paper
  // of its own (label sheets).
  if (FormProceda && !relatorio->property("papelProprio").toBool()) {
    FormProceda->LeTamanhoPapel();
    const double largura = milimetrosPapel(FormProceda->ComprimentoPapelImpressora.Text);
    const double altura = milimetrosPapel(FormProceda->AlturaPapelImpressora.Text);
    if (largura > 0 && altura > 0) relatorio->TamanhoPapel = QPageSize(QSizeF(largura, altura), QPageSize::Millimeter);
  }
  // The report is laid out for this print with the data it has now; the
  // prepared flag only tells whether the invoice forms want the last page.
  relatorio->Prepare();
  if (!relatorio->NaoImpressos.isEmpty())
    MostrarMensagem(QStringLiteral("Estes textos não cabem inteiros nos seus campos do formulário:\n") +
                        relatorio->NaoImpressos.join(QLatin1Char('\n')),
                    kAtencao, QStringLiteral("OK"));
  if (!preparado && FormProceda) FormProceda->NotaFim.Text = QString::number(relatorio->Paginas().UltimaPagina());
  if (modo == QLatin1String("P")) {
    relatorio->PaginaInicial = relatorio->PaginaFinal = 0;
    if (!relatorio->Print())
      MostrarMensagem(ImpressoraDesenho().UltimoErro(), QStringLiteral("Atenção"), QStringLiteral("ERRO"));
  } else {
    if (RelatorioMostrado()) RelatorioMostrado()(*relatorio);
    // A fresh window for every print; one still open stays with its report.
    PreImprimeNovo = new TPreImprimeNovo;
    PreImprimeNovo->Mostrar(relatorio, form, registroRetorno, relatorio->Paginas());
  }
  if (parar == QLatin1String("S")) throw EAbort{};
}

void EntregarRelatorio(QWidget* form, std::unique_ptr<TRelatorio> relatorio, const QString& modo,
                       const QString& parar) {
  const bool previa = modo != QLatin1String("P");
  PreImpressaoRelatorio(form, relatorio.get(), QString(), true, modo, QString());
  if (previa && PreImprimeNovo) {
    TRelatorio* r = relatorio.release();
    QObject::connect(PreImprimeNovo.data(), &QObject::destroyed, r, &QObject::deleteLater);
  }
  if (parar == QLatin1String("S")) throw EAbort{};
}
