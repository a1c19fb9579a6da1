#include "reports/modulo_reports.h"

#include "reports/telas/grafico_melhor_vendedor.h"
#include "reports/telas/graficos.h"

void RegistrarModuloReports(const DefinirEntradaReports& definir) {
  // From the main menu: the open window comes forward, else a new one.
  definir(QStringLiteral("TGraficos"), [](const QStringList&) {
    AbrirGraficos();
    return true;
  });
  // From the restaurant reports (start, end as dd/mm/yyyy, mode "total",
  // "produto" or "ambos"): a window of its own for each request.
  definir(QStringLiteral("TGraficoMelhorVendedor.Gerar"), [](const QStringList& a) {
    (new TGraficoMelhorVendedor)->Gerar(a.value(0), a.value(1), a.value(2));
    return true;
  });
}
