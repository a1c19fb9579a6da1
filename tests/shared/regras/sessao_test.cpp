// The session of the logged user and the rules that take it: rights,
// supervisor flag and the discount limit in force.
#include <gtest/gtest.h>

#include "shared/regras/sessao.h"

namespace {

// A right is found in any case but must match the whole entry: "CAIXA" finds "caixa", while "cai"
// and an empty key do not.
TEST(Sessao, DireitosESupervisor) {
  TSessao s;
  s.ListaDireitos = {"caixa", "estoqueexcluir", "vendadesconto"};
  for (const char* chave : {"caixa", "CAIXA", "VendaDesconto"}) EXPECT_TRUE(s.TemDireito(chave)) << chave;
  for (const char* chave : {"", "cai", "financeiro"}) EXPECT_FALSE(s.TemDireito(chave)) << chave;
  // Here case counts, unlike in the rights: "supervisor" is refused, but a trailing blank after
  // "SUPERVISOR" is ignored.
  const struct {
    const char* tipo;
    bool supervisor;
  } tipos[] = {{"SUPERVISOR", true}, {"SUPERVISOR ", true}, {"NORMAL", false}, {"MODELO", false}, {"", false},
               {"supervisor", false}};
  for (const auto& t : tipos) {
    s.TipoUsuario = t.tipo;
    EXPECT_EQ(s.Supervisor(), t.supervisor) << t.tipo;
  }
}

// The user's own percentage rules when above zero, even over a smaller one of the company;
// otherwise the company's holds. A discount equal to the limit passes, and a limit of zero or less
// means no ceiling, as with 99 under 0.
TEST(Sessao, LimiteDeDesconto) {
  const struct {
    double doUsuario, daEmpresa, percentual;
    double limite;
    bool pode;
  } casos[] = {
      {0, 10, 10, 10, true},    {0, 10, 10.01, 10, false}, {15, 10, 12, 15, true}, {15, 10, 15.5, 15, false},
      {0, 0, 99, 0, true},      {-1, 5, 5, 5, true},       {5, 0, 6, 5, false},    {0, -3, 50, -3, true},
  };
  for (const auto& c : casos) {
    TSessao s;
    s.DescontoPercentualUsuario = c.doUsuario;
    EXPECT_DOUBLE_EQ(LimiteDesconto(s, c.daEmpresa), c.limite) << c.doUsuario << " " << c.daEmpresa;
    EXPECT_EQ(PodeDarDesconto(s, c.percentual, c.daEmpresa), c.pode)
        << c.doUsuario << " " << c.daEmpresa << " " << c.percentual;
  }
}

}  // namespace
