#include "stock/modulo_stock.h"

#include "stock/rotinas_estoque.h"
#include "stock/telas/estoque_cadastro.h"
#include "stock/telas/estoque_saida.h"

void RegistrarModuloStock(const DefinirEntradaStock& definir) {
  // The sale of a cancelled coupon is reversed with the movement routines.
  LigarEstornoCupomFiscal();
  // The product register.
  definir(QStringLiteral("TEstoqueCadastro"), EntradaEstoqueCadastro);
  definir(QStringLiteral("TEstoqueCadastro.MostrarProduto"), EntradaEstoqueCadastroProduto);
  // The movement form; its argument, when given, is the kind caption.
  definir(QStringLiteral("TEstoqueSaida"), [](const QStringList& a) {
    AbrirEstoqueSaida(a.value(0));
    return true;
  });
  // One document by its number and record number.
  definir(QStringLiteral("TEstoqueSaida.MontaTelaEspecial"), [](const QStringList& a) {
    AbrirDocumentoMovimento(a.value(0), a.value(1));
    return true;
  });
  definir(QStringLiteral("TEstoqueSaida.HistoricoClick"), [](const QStringList& a) {
    AbrirEstoqueSaida(a.value(0))->HistoricoClick();
    return true;
  });
}
