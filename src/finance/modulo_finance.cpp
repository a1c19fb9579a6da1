/*
 * Passes eight entry names, each with the function that serves it, to the callback received from
 * the caller. Nothing is opened or run here, and the callback decides what becomes of each pair.
 */
#include "finance/modulo_finance.h"

#include "finance/telas/boleto_bancario.h"
#include "finance/telas/boleto_impressao.h"
#include "finance/telas/cobranca.h"
#include "finance/telas/cpr_contas.h"
#include "finance/telas/cpr_doc.h"
#include "finance/telas/cpr_saldo.h"
#include "finance/telas/extrato_bancario.h"

// The names are plain strings the compiler can't check against their users, so a renamed entry has
// to be changed wherever it is requested.
void RegistrarModuloFinance(const DefinirEntradaFinance& definir) {
  definir(QStringLiteral("TCprContas.CbTipoContaChange"), EntradaCbTipoContaChange);
  definir(QStringLiteral("TCprContas.EditarDocumento"), EntradaEditarDocumentoContas);
  definir(QStringLiteral("TBoletoBancario"), EntradaBoletoBancario);
  definir(QStringLiteral("TDefineBoleto.TestaBoleto"), TestaBoleto);
  definir(QStringLiteral("TFrmCprDoc.Doc"), EntradaDoc);
  definir(QStringLiteral("TExtratoBancario.GeraExtrato"), EntradaGeraExtrato);
  definir(QStringLiteral("TFrmCprSaldo.DadosEntradaSaldo"), EntradaDadosEntradaSaldo);
  definir(QStringLiteral("TCobranca.EditarCobranca"), EntradaEditarCobranca);
}
