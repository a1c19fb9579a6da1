/*
 * Answers questions of rights and discounts from the session passed in, keeping no state.
 */
#include "shared/regras/sessao.h"

#include <algorithm>

bool TSessao::Supervisor() const { return TipoUsuario.trimmed() == QLatin1String("SUPERVISOR"); }

bool TSessao::TemDireito(const QString& chave) const {
  // The search needs the list sorted and in lower case; just the argument is lowered here.
  return std::binary_search(ListaDireitos.cbegin(), ListaDireitos.cend(), chave.toLower());
}

double LimiteDesconto(const TSessao& sessao, double limiteEmpresa) {
  return sessao.DescontoPercentualUsuario > 0 ? sessao.DescontoPercentualUsuario : limiteEmpresa;
}

bool PodeDarDesconto(const TSessao& sessao, double percentual, double limiteEmpresa) {
  const double limite = LimiteDesconto(sessao, limiteEmpresa);
  return !(limite > 0) || percentual <= limite;
}
