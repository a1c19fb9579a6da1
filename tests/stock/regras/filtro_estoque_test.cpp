// The product list filter: the condition and the description each panel
// state makes, on a table of cases.
#include <gtest/gtest.h>

#include <functional>

#include "stock/regras/filtro_estoque.h"

using namespace RegrasFiltroEstoque;

namespace {

struct Caso {
  const char* nome;
  // Each case edits a fresh default filter, and that default already asks for active products
  // only. This is why many cases set Ativo to "Ambos": otherwise Ativo='S' would join their
  // condition.
  std::function<void(TFiltroEstoque&)> preencher;
  // The whole text is compared, so the order of the parts counts too. The builder sets that order,
  // not the assignments: a minimum purchase price comes before the active flag and a maximum comes
  // after it.
  const char* condicao;
  const char* descricao;  // null: not checked
};

}  // namespace

TEST(FiltroEstoque, CondicoesDoPainel) {
  const Caso casos[] = {
      {"código começando com", [](TFiltroEstoque& f) { f.Codigo = "00"; }, "Codigo like '00%' and Ativo='S'",
       " (Código: 00)"},
      {"nada, ambos e todos os tipos", [](TFiltroEstoque& f) { f.Ativo = "Ambos"; }, "", ""},
      {"só o ativo inicial", [](TFiltroEstoque&) {}, "Ativo='S'", ""},
      {"preço de venda com vírgula",
       [](TFiltroEstoque& f) {
         f.Ativo = "Ambos";
         // The comma typed by the user becomes a point in the condition, while the description
         // shows the price with a comma and two decimals.
         f.MenorVenda = "10,5";
       },
       "PrecoVenda>=10.5", " (Preço de Venda >= 10,50)"},
      {"faixa de compra e promoção",
       [](TFiltroEstoque& f) {
         f.MenorCompra = "2";
         f.MaiorCompra = "3,25";
         f.Promocao = true;
       },
       "PrecoCompra>=2 and PrecoPromocao>0 and Ativo='S' and PrecoCompra<=3.25", nullptr},
      {"descrição em qualquer parte",
       [](TFiltroEstoque& f) {
         f.Descricao = "CAFE";
         f.Metodo = "Em Qualquer Parte";
         f.Ativo = "N";
       },
       "Descricao like '%CAFE%' and Ativo='N'", " (Produto: CAFE)"},
      {"exatamente igual e diferente",
       [](TFiltroEstoque& f) {
         f.Grupo = "BEBIDAS";
         // The method applies to Grupo here, turning the usual "begins with" into equality. The
         // Extra3 case further down sets the same method and keeps its like 'AB%'.
         f.Metodo = "Exatamente Igual";
         f.Local = "A1";
         f.Ativo = "Ambos";
       },
       "localizacao='A1' and Grupo='BEBIDAS'", " (Local=A1) (Grupo=BEBIDAS)"},
      {"diferente", [](TFiltroEstoque& f) {
         f.SubGrupo = "X";
         f.Metodo = "Diferente";
         f.Ativo = "Ambos";
       },
       "SubGrupo<>'X'", " (Sub-Grupo: X)"},
      {"extra 3 sempre começando com",
       [](TFiltroEstoque& f) {
         f.Extra3 = "AB";
         f.Metodo = "Exatamente Igual";
         f.Ativo = "Ambos";
         f.RotuloExtra3 = "Cor";
       },
       "EstoqueExtra3 like 'AB%'", " (Cor: AB)"},
      {"lista de fornecedores vence o digitado",
       [](TFiltroEstoque& f) {
         f.Fornecedores = {"ACME", "BETA"};
         // Both the list and the typed supplier are set, and the typed one must leave no trace in
         // the condition or the description.
         f.Fornecedor = "GAMA";
         f.Ativo = "Ambos";
       },
       "(Fornecedor='ACME' or Fornecedor='BETA')", " (Fornecedor=Varios)"},
      {"aspas ficam dentro do literal",
       [](TFiltroEstoque& f) {
         // The quote is escaped with one backslash in the condition; the expected text shows two
         // because C++ needs the backslash itself escaped.
         f.Descricao = "D'AGUA";
         f.Ativo = "Ambos";
       },
       "Descricao like 'D\\'AGUA%'", nullptr},
      {"saldo negativo e tipo", [](TFiltroEstoque& f) {
         f.Saldo = "Saldo Negativo";
         f.TipoProduto = "Serviço";
         f.Ativo = "Ambos";
       },
       "TipoProduto='Serviço' and Saldo<0", " (Serviço) (Saldo Negativo)"},
      {"saldo positivo vai por último",
       [](TFiltroEstoque& f) {
         f.Saldo = "Saldo Positivo";
         f.Registro = "7";
       },
       "recno='7' and Ativo='S' and Saldo>'0'", nullptr},
      {"abaixo do mínimo", [](TFiltroEstoque& f) { f.Saldo = "Abaixo do Mínimo"; }, "Ativo='S' and Saldo<minimo",
       nullptr},
      {"empresas: algumas marcadas",
       [](TFiltroEstoque& f) {
         f.EmpresasVisiveis = true;
         f.Empresas = {"LOJA", "FILIAL", "DEPOSITO"};
         // The ticked companies are joined with "or" inside parentheses, so that further
         // conditions joined with "and" apply to the whole group. The description shortens each
         // name to three letters.
         f.Marcadas = {"LOJA", "FILIAL"};
         f.Ativo = "Ambos";
       },
       "(Empresa='LOJA' or Empresa='FILIAL')", "(Emp=LOJ,FIL)"},
      {"empresas: todas ou nenhuma não filtram",
       [](TFiltroEstoque& f) {
         f.EmpresasVisiveis = true;
         f.Empresas = {"LOJA", "FILIAL"};
         f.Marcadas = {};
         f.Ativo = "Ambos";
       },
       "", ""},
      {"datas, a vazia não conta",
       [](TFiltroEstoque& f) {
         f.InicioAtualizado = "01/02/2026";
         f.FimAtualizado = "  /  /    ";
         // The purchase date is filtered through the Validade column, although the description
         // calls it the last purchase. The blank date mask above it adds neither a condition nor a
         // description.
         f.FimCompra = "31/12/2025";
         f.Ativo = "Ambos";
       },
       "Atualizado>='2026-02-01' and Validade<='2025-12-31'", " (Atualizado>= 01/02/2026) (Últ Compra<= 31/12/2025)"},
      {"método apagado começa com",
       [](TFiltroEstoque& f) {
         f.CodigoFabrica = "789";
         f.Metodo = "";
         f.Ativo = "Ambos";
       },
       "CodigoFornecedor like '789%'", " (Código Fabrica=789)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TFiltroEstoque f;
    c.preencher(f);
    const TResultadoFiltro r = MontarFiltro(f);
    // An empty field name is how MontarFiltro reports success, so it is checked before the
    // condition is compared.
    EXPECT_TRUE(r.CampoInvalido.isEmpty());
    EXPECT_EQ(r.Condicao, QString::fromUtf8(c.condicao));
    if (c.descricao) { EXPECT_EQ(r.Descricao, QString::fromUtf8(c.descricao)); }
  }
}

TEST(FiltroEstoque, PrecoInvalidoParaNoCampo) {
  TFiltroEstoque f;
  f.MenorVenda = "10";
  // A point as thousands separator is not accepted, so this price is invalid. The minimum of 10 is
  // valid, yet the condition stays empty: one bad field discards the whole filter instead of
  // applying half of it.
  f.MaiorVenda = "1.000,00";
  const TResultadoFiltro r = MontarFiltro(f);
  EXPECT_EQ(r.CampoInvalido, QStringLiteral("MaiorVenda"));
  EXPECT_EQ(r.NomeInvalido, QStringLiteral("O Maior Valor do Preço de Venda"));
  EXPECT_TRUE(r.Condicao.isEmpty());
}

TEST(FiltroEstoque, FiltroMinimoSoNasEscolhasDoMinimo) {
  TFiltroEstoque f;
  // The loop takes its choices from Saldos(), so a choice added there is tested too and is
  // expected to leave the flag off unless it is named below. The filter is reused, with only the
  // balance changing.
  for (const QString& s : Saldos()) {
    f.Saldo = s;
    EXPECT_EQ(MontarFiltro(f).FiltroMinimo, s == "Abaixo do Mínimo" || s == "Saldo = Mínimo") << s.toStdString();
  }
}
