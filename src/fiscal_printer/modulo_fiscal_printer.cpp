#include "fiscal_printer/modulo_fiscal_printer.h"

#include "fiscal_printer/gr_imp_fiscal.h"

void RegistrarModuloFiscal(const DefinirEntradaFiscal& definir) {
  definir(QStringLiteral("TGrImpFiscal.EditarFuncoesFiscais"), [](const QStringList&) {
    if (!GrImpFiscal) return false;
    GrImpFiscal->EditarFuncoesFiscais();
    return true;
  });
  definir(QStringLiteral("TGrImpFiscal.Sintegra60Click"), [](const QStringList&) {
    if (!GrImpFiscal) return false;
    GrImpFiscal->Sintegra60Click();
    return true;
  });
  // The register's dispatch note after a sale: the sale header's query.
  definir(QStringLiteral("TGrImpFiscal.ImprimirNotaExpedicao"), [](const QStringList& argumentos) {
    if (!GrImpFiscal) return false;
    GrImpFiscal->ImprimirNotaExpedicao(argumentos.value(0));
    return true;
  });
}
