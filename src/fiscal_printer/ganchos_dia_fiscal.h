// What the fiscal day runs of the layer's text reports and of the fuel
// station's closing: the closing meter readings report, the open-tables
// report of the restaurant, the report of the DAVs issued by the workshop
// and the fuel remainder of a day. Until those reports exist the stand-ins
// below only keep the call in `ChamadasGanchosDiaFiscal()`; the reports'
// module puts its own entries here.
#pragma once

#include <QDate>
#include <QStringList>
#include <functional>

struct TGanchosDiaFiscal {
  std::function<void()> ImprimirEncerrantes;
  std::function<void()> RelatorioMesasAbertas;
  std::function<void()> RelatorioDavEmitidos;
  // The fuel remainder of the day as coupons; false stops the Z reduction
  // (no default customer for those coupons).
  std::function<bool(const QDate& dia)> EmitirRemanescente;
};

TGanchosDiaFiscal& GanchosDiaFiscal();
// "ImprimirEncerrantes", "RelatorioMesasAbertas", "RelatorioDavEmitidos",
// "EmitirRemanescente:dd/mm/yyyy".
QStringList& ChamadasGanchosDiaFiscal();
