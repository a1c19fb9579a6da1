// The emulated printer's cutter and the end of its paper roll.
#include "fiscal_printer/emulador/ecf_emulada.h"

const char* const LinhaCorteEcf = "---------------- CORTE ----------------";

bool TEcfEmulada::AcionarGuilhotina() {
  if (!receber(QStringLiteral("AcionarGuilhotina"))) return false;
  if (!podeImprimir()) return concluir(false);
  imprimir({QString::fromLatin1(LinhaCorteEcf)});
  return concluir(true);
}

void TEcfEmulada::DefinirPapelRestante(int linhas) { m_papelRestante = qMax(0, linhas); }
