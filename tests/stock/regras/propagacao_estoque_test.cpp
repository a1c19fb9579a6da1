// What a product save carries into the copies of the product: the steps,
// their tables, conditions and bound values, without a database.
#include <gtest/gtest.h>

#include "stock/regras/propagacao_estoque.h"

using namespace RegrasPropagacaoEstoque;

namespace {

TEntrada Base() {
  TEntrada e;
  e.Empresa = QStringLiteral("LOJA");
  e.Codigo = QStringLiteral("00002");
  e.EmpresasVisiveis = {QStringLiteral("LOJA"), QStringLiteral("FILIAL")};
  e.Hoje = QDate(2026, 12, 12);
  return e;
}

std::vector<TComando> Comandos(const std::vector<TPasso>& passos) {
  std::vector<TComando> r;
  for (const TPasso& p : passos) r.insert(r.end(), p.Comandos.begin(), p.Comandos.end());
  return r;
}

}  // namespace

TEST(PropagacaoEstoque, CodigoNovoNasTabelasDaEmpresaEnasDeTodas) {
  TEntrada e = Base();
  EXPECT_TRUE(PassosCodigo(e).empty());
  e.CodigoAntigo = e.CodigoNovo = QStringLiteral("1");
  EXPECT_TRUE(PassosCodigo(e).empty());
  e.CodigoAntigo = QStringLiteral("00001");
  e.CodigoNovo = QStringLiteral("00002");
  const auto passos = PassosCodigo(e);
  ASSERT_EQ(passos.size(), 15u);
  EXPECT_EQ(passos[0].Aviso, QStringLiteral("[ 1 / 15 ] Alterando Código das Vendas. Aguarde um Instante !!!"));
  EXPECT_EQ(passos[14].Aviso, QStringLiteral("[ 15 / 15 ] Alterando estoque multiplo. Aguarde um Instante !!!"));
  QStringList comEmpresa, semEmpresa, locais;
  for (const TComando& c : Comandos(passos)) {
    EXPECT_EQ(c.Valores.at("novo").toString(), QStringLiteral("00002"));
    EXPECT_EQ(c.Valores.at("antigo").toString(), QStringLiteral("00001"));
    (c.Sql.contains(" and Empresa=:empresa") ? comEmpresa : semEmpresa) << c.Tabela;
    if (c.Onde == Banco::Local) locais << c.Tabela;
  }
  EXPECT_EQ(semEmpresa, (QStringList{"cotacao", "estoquepreco"}));
  EXPECT_TRUE(comEmpresa.contains("kitprima"));
  EXPECT_TRUE(comEmpresa.contains("vendedorcom"));
  EXPECT_EQ(comEmpresa.count("kitprima"), 2);
  EXPECT_EQ(locais, QStringList{"ajuste"});
  const auto kit = Comandos({passos[4]});
  EXPECT_EQ(kit[1].Sql, QStringLiteral("update kitprima set CodigoProduto=:novo where CodigoProduto=:antigo and "
                                       "Empresa=:empresa"));
}

TEST(PropagacaoEstoque, DescricaoLongaSoOndeIgualAcurta) {
  TEntrada e = Base();
  e.DescricaoAntiga = QStringLiteral("CAFE");
  e.DescricaoNova = QStringLiteral("CAFE TORRADO");
  const auto comandos = Comandos(PassosDescricao(e));
  ASSERT_EQ(comandos.size(), 10u);
  EXPECT_EQ(comandos[0].Sql, QStringLiteral("update vendadet set Detalhada=:novo where Detalhada=:antigo and "
                                            "Descricao=:antigo and Empresa=:empresa and Codigo=:codigo"));
  EXPECT_EQ(comandos[1].Sql, QStringLiteral("update vendadet set Descricao=:novo where Descricao=:antigo and "
                                            "Empresa=:empresa and Codigo=:codigo"));
  EXPECT_EQ(comandos[0].Valores.at("codigo").toString(), QStringLiteral("00002"));
  EXPECT_EQ(comandos[8].Tabela, QStringLiteral("matprima"));
  EXPECT_EQ(comandos[9].Tabela, QStringLiteral("produtos"));
}

TEST(PropagacaoEstoque, CadaAtributoSegueSuaOpcao) {
  const struct {
    const char* nome;
    bool grupo, subGrupo;
    QStringList colunas;
  } casos[] = {
      {"só grupo", true, false, {"Grupo"}},
      {"só subgrupo", false, true, {"SubGrupo"}},
      {"nenhum", false, false, {}},
      {"os dois", true, true, {"Grupo", "SubGrupo"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TEntrada e = Base();
    e.Sincronizar.Grupo = c.grupo;
    e.Sincronizar.SubGrupo = c.subGrupo;
    e.Inicio = {{"Grupo", "A"}, {"SubGrupo", "B"}};
    e.Gravado = {{"Grupo", "AA"}, {"SubGrupo", "BB"}};
    QStringList colunas;
    for (const TComando& k : Comandos(PassosSincronizacao(e))) {
      colunas << k.Sql.section(' ', 3, 3).section('=', 0, 0);
      EXPECT_TRUE(k.Sql.endsWith("where codigo=:codigo and (Empresa=:e0 or Empresa=:e1)")) << k.Sql.toStdString();
    }
    EXPECT_EQ(colunas, c.colunas);
  }
  // An emptied group is not carried; a weight of 0 neither.
  TEntrada e = Base();
  e.Sincronizar = {true, true, true, true, true, true, true, true};
  e.Inicio = {{"Grupo", "A"}, {"Peso", "2"}, {"TipoProduto", "Produto"}};
  e.Gravado = {{"Grupo", ""}, {"Peso", "0"}, {"TipoProduto", "Serviço"}};
  const auto comandos = Comandos(PassosSincronizacao(e));
  ASSERT_EQ(comandos.size(), 1u);
  EXPECT_EQ(comandos[0].Valores.at("valor").toString(), QStringLiteral("Serviço"));
  // One company: nothing goes to the others.
  e.EmpresasVisiveis = {QStringLiteral("LOJA")};
  EXPECT_TRUE(PassosSincronizacao(e).empty());
}

TEST(PropagacaoEstoque, PrecosPerguntamPorEmpresa) {
  TEntrada e = Base();
  e.EmpresasVisiveis << QStringLiteral("DEPOSITO");
  e.Inicio = {{"PrecoVenda", "10"}, {"PrecoCusto", "5"}};
  e.Gravado = {{"PrecoVenda", "12,5"}, {"PrecoCusto", "5"}, {"MargemLucro", "150"}};
  const auto precos = PrecosGrupo(e);
  ASSERT_EQ(precos.size(), 1u);
  EXPECT_EQ(precos[0].Pergunta, QStringLiteral("Deseja alterar o preço de venda em todas as empresas do grupo ??"));
  ASSERT_EQ(precos[0].Passo.Comandos.size(), 2u);
  const TComando& c = precos[0].Passo.Comandos[0];
  EXPECT_EQ(c.Sql, QStringLiteral("update estoque set PrecoVenda=:valor,MargemLucro=:margem,atualizado=:hoje where "
                                  "codigo=:codigo and empresa=:empresa"));
  EXPECT_DOUBLE_EQ(c.Valores.at("valor").toDouble(), 12.5);
  EXPECT_DOUBLE_EQ(c.Valores.at("margem").toDouble(), 150);
  EXPECT_EQ(c.Valores.at("empresa").toString(), QStringLiteral("FILIAL"));
  EXPECT_EQ(precos[0].Passo.Comandos[1].Valores.at("empresa").toString(), QStringLiteral("DEPOSITO"));
  e.EmpresasVisiveis = {QStringLiteral("LOJA")};
  EXPECT_TRUE(PrecosGrupo(e).empty());
}

TEST(PropagacaoEstoque, UnidadeSoComUnidadeAnterior) {
  TEntrada e = Base();
  e.Gravado = {{"Unidade", "CX"}};
  EXPECT_TRUE(PassosUnidade(e).empty());
  e.Inicio = {{"Unidade", "UN"}};
  const auto comandos = Comandos(PassosUnidade(e));
  ASSERT_EQ(comandos.size(), 8u);
  EXPECT_EQ(comandos[7].Tabela, QStringLiteral("ajuste"));
  EXPECT_EQ(comandos[7].Onde, Banco::Local);
  EXPECT_EQ(comandos[0].Valores.at("antigo").toString(), QStringLiteral("UN"));
  EXPECT_EQ(comandos[0].Valores.at("novo").toString(), QStringLiteral("CX"));
}
