// Rules of the serial barcode reader: the port settings read from the
// terminal's texts, and what the entry field keeps of what it receives.
#pragma once

#include <QString>

// The speed for a stored choice ("1200", "2400", "4800", "9600"); `atual`
// for any other text.
int VelocidadeLeitor(const QString& escolha, int atual);
// Data bits for "5" to "8" (else `atual`).
int DataBitsLeitor(const QString& escolha, int atual);
// Stop bits: 1, 3 (one and a half) or 2 for "1", "1,5", "2" (else `atual`).
int StopBitsLeitor(const QString& escolha, int atual);
// The digits received so far, blank-padded to 50 (the configuration's test
// field); the register trims them.
QString TextoLidoLeitor(const QString& recebido);
