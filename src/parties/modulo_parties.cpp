#include "parties/modulo_parties.h"

#include "parties/telas/cadastro_cliente.h"

void RegistrarModuloParties(const DefinirEntrada& definir) {
  definir(QStringLiteral("TCadastroCliente.EditarCliente"), EntradaEditarCliente);
}
