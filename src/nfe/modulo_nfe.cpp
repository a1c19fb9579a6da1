#include "nfe/modulo_nfe.h"

#include "nfe/servicos/nfe_configuracoes.h"
#include "nfe/telas/seletor_certificado.h"

void RegistrarModuloNfe(const DefinirEntradaNfe& definir) {
  // The issuing screen registers its entries here when it is built.
  (void)definir;
  DefinirSeletorCertificado(EscolherCertificado);
}
