/*
 * Hands `definir` pairs of a text key and an entry function for the parties screens, then passes
 * the same callback on so the table editors can add theirs; the compiler does not check a key
 * against its function.
 */
#include "parties/modulo_parties.h"

#include "parties/telas/cadastro_cliente.h"
#include "parties/telas/cadastro_fornecedor.h"
#include "parties/telas/cadastro_vendedor.h"
#include "parties/telas/editor_tabela.h"
#include "parties/telas/vida_cliente.h"

void RegistrarModuloParties(const DefinirEntrada& definir) {
  definir(QStringLiteral("TCadastroCliente.EditarCliente"), EntradaEditarCliente);
  definir(QStringLiteral("TCadastroVendedor.EditarFuncionario"), EntradaEditarFuncionario);
  definir(QStringLiteral("TCadastroFornecedor.EditarFornecedor"), EntradaEditarFornecedor);
  definir(QStringLiteral("TVidaCliente.VidaMostrar"), EntradaVidaMostrar);
  // The register-table editor's entries of the tables the plain editor knows.
  RegistrarEditoresTabela(definir);
}
