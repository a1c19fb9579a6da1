// The supplier quotations and seller commissions of the current product: two
// record sets beside the product data module, with their steps, the two
// loaders the module calls when their tab is open, and the rule that a
// product's commission is either a percentage or a value.
#pragma once

#include <functional>

#include "shared/registro_editavel.h"

class TEstoqueArquivos;

class TEstoqueCotacaoComissao {
public:
  // Fills the module's `MontaCotacao` and `MontaComissao` and the text rules
  // of `ComissaoProduto` and `ComissaoValorProduto`.
  explicit TEstoqueCotacaoComissao(TEstoqueArquivos& modulo);

  TRegistroEditavel Cotacao, VendedorCom;

  // The quotations of the product's code (every company).
  void MontaCotacao();
  // The commissions of the product (of its company when the company column
  // is shown), by seller name.
  void MontaComissao();
  // Runs after each loader (the window redraws its grid).
  std::function<void()> AoMontar;

private:
  TEstoqueArquivos& m_modulo;
  QString produto(const char* campo) const;
  void instalar();
};
