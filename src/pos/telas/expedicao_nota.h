// The papers of a dispatch conclusion: the delivery note of a complete
// dispatch, and for goods left behind the delivery note with the custody
// note. The terminal's paper (`expedicaopapel`) picks the layout: "A4",
// "CARTA" and "PERSONALIZADO" as a simple A4 note (only with the terminal
// option `ExpedicaoImprimeNota`), "BOBINA 15 CM" as 62-column raw text.
#pragma once

#include <QString>
#include <QStringList>

class TExpedicao;
struct TConclusaoExpedicao;
struct TNotaBobinaExpedicao;

void ImprimirNotaExpedicao(TExpedicao& estacao, const QString& modo, const QString& numero, const QString& imprimir,
                           const TConclusaoExpedicao& conclusao);
// The raw note's data read for a dispatch document (the hub's company
// texts, the customer, the lines, the sale and its receivables).
TNotaBobinaExpedicao DadosNotaBobinaExpedicao(const QString& numero, const QString& empresa, const QString& cliente,
                                              const TConclusaoExpedicao& conclusao);
