/*
 * Picks a contract's heading band and tax number by plain branches on the arguments, keeping no
 * state.
 */
#include "printing/regras/contrato_regras.h"

#include "shared/rotinas_texto.h"

int CabecalhoContratoGeral(int contrato, TOrigemContrato origem, const QString& tipoCabecalho) {
  if (origem == TOrigemContrato::Movimento) return contrato == 3 ? 3 : 0;
  if (contrato == 1) return tipoCabecalho.trimmed() == QLatin1String("2") ? 2 : 1;
  // Contract 2 from the configuration falls through to band 3.
  if (contrato == 2 && origem == TOrigemContrato::CadastroCliente) return 1;
  return 3;
}

TDocumentoContrato DocumentoContrato(const QString& cgc, const QString& cpf) {
  if (RotinasTexto::SoNumeros(cgc, 30).trimmed().isEmpty()) return {QStringLiteral("CPF"), cpf};
  return {QStringLiteral("CNPJ:"), cgc};
}
