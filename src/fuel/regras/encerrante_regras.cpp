#include "fuel/regras/encerrante_regras.h"

#include <algorithm>

TContaEncerrante CalculaEncerrante(double abertura, double afericoes, double fimLitrosReal,
                                   const std::vector<TAbastecimentoEncerrante>& abastecimentos,
                                   double precoSemAbastecimento) {
  TContaEncerrante c;
  if (abertura == 0 && !abastecimentos.empty()) abertura = abastecimentos.front().InicioLitros;
  // No fuelling moved the totalizer past the opening.
  double maior = abastecimentos.empty() ? abertura : 0, litros = 0, valor = 0,
         preco = abastecimentos.empty() ? precoSemAbastecimento : 0;
  for (const TAbastecimentoEncerrante& a : abastecimentos) {
    maior = std::max(maior, a.FimLitros);
    litros += a.TotalLitros;
    valor += a.Total;
    preco = a.PrecoLitro;
  }
  c.InicioLitros = abertura;
  c.FimLitros = maior + afericoes;
  c.TotalLitros = maior - abertura;  // the calibrations are no sale
  c.TotalValor = valor;
  c.TotalLitrosReal = litros;
  c.TotalValorReal = litros * preco;
  c.DiferencaLitros = fimLitrosReal - c.FimLitros;
  c.DiferencaValor = c.DiferencaLitros * preco;
  return c;
}
