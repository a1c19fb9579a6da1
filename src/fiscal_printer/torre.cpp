#include "fiscal_printer/torre.h"

#include "platform/torre_dll.h"

void EscreveTorre(int linha, int coluna, const QString& texto) {
  // The library's four calls, in its order (the cursor call takes the
  // column first); no result is checked. The display is never closed.
  unsigned char retorno = 0;
  Open_Torre(1, 16, &retorno);
  Limpa_Torre();
  GotoXY_Torre(coluna, linha);
  EnviaStr_Torre(texto);
}

QStringList LinhasTorre() { return LinhasTorreEmulada(); }

void LimpaTorre() { ReiniciarTorre(); }
