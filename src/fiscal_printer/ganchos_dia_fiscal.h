// What the fiscal day runs of the layer's text reports and of the fuel
// station's closing: the closing meter readings report, the open-tables
// report of the restaurant, the report of the DAVs issued by the workshop
// and the fuel remainder of a day. Each entry runs the layer's own routine
// on the running layer (`GrImpFiscal`); a test may put its own in their
// place.
#pragma once

#include <QDate>
#include <functional>

struct TGanchosDiaFiscal {
  std::function<void()> ImprimirEncerrantes;
  std::function<void()> RelatorioMesasAbertas;
  std::function<void()> RelatorioDavEmitidos;
  // The fuel remainder of the day as coupons; false stops the Z reduction
  // (no default customer for those coupons, a coupon not printed).
  std::function<bool(const QDate& dia)> EmitirRemanescente;
};

TGanchosDiaFiscal& GanchosDiaFiscal();
