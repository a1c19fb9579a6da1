#include "stock/modulo_stock.h"

#include "stock/telas/estoque_cadastro.h"

void RegistrarModuloStock(const DefinirEntrada& definir) {
  definir(QStringLiteral("TEstoqueCadastro"), EntradaEstoqueCadastro);
  definir(QStringLiteral("TEstoqueCadastro.MostrarProduto"), EntradaEstoqueCadastroProduto);
}
