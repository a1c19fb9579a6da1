// The customer contract's rules: which heading band a contract prints for
// each caller, and the company heading's tax number.
#pragma once

#include <QString>

enum class TOrigemContrato { Configuracao, CadastroCliente, Movimento };

// The heading band: 1 the full customer record (`Cab1`), 2 the patient
// heading (`Cab2`), 3 the company heading (`Cab3`), 0 none. Contract 1 of
// the configuration's previews and of the customer register prints `Cab2`
// when `contrato1tipocabecalho` is "2", else `Cab1`.
int CabecalhoContratoGeral(int contrato, TOrigemContrato origem, const QString& tipoCabecalho);

// The company heading's tax number: the `CGC` when it holds a digit (caption
// "CNPJ:"), else the `cpf` (caption "CPF").
struct TDocumentoContrato {
  QString Rotulo, Valor;
};
TDocumentoContrato DocumentoContrato(const QString& cgc, const QString& cpf);
