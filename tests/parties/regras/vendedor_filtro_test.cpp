// The employee filter as a condition with bound values and its description,
// the condition shown to a reader, and the e-mail list's name and text.
#include <gtest/gtest.h>

#include <QDate>

#include "parties/regras/vendedor_filtro.h"

namespace {

TEST(FiltroVendedor, CondicaoEDescricao) {
  using RegrasVendedor::TFiltroVendedor;
  struct Caso {
    const char* nome;
    TFiltroVendedor filtro;
    const char* sql;
    const char* descricao;
  };
  const auto com = [](auto ajuste) {
    TFiltroVendedor f;
    ajuste(f);
    return f;
  };
  const Caso casos[] = {
      {"ativos e nome", com([](TFiltroVendedor& f) { f.Nome = "Ana"; f.Demitido = false; }),
       "Nome like concat(:f1,'%') and (demissao is null or demissao=' ')", "(Nome=Ana)(Ativos)"},
      {"as duas situações e nada mais", com([](TFiltroVendedor&) {}), "", ""},
      {"nenhuma situação", com([](TFiltroVendedor& f) { f.Ativo = f.Demitido = false; }), "", ""},
      {"demitidos com salário", com([](TFiltroVendedor& f) { f.Ativo = false; f.Salario = true; }),
       "(demissao is not null and demissao<>'') and salario>0", "(Demitidos)(salário>0)"},
      {"aniversário no ano",
       com([](TFiltroVendedor& f) { f.AniversarioInicio = "10/03"; f.AniversarioFim = "20/04"; }),
       "((month(aniversario)*100+dayofmonth(aniversario))>=:f1 and "
       "(month(aniversario)*100+dayofmonth(aniversario))<=:f2)",
       "(Aniversário>=10/03)(Aniversario<=20/04)"},
      {"aniversário na virada do ano",
       com([](TFiltroVendedor& f) { f.AniversarioInicio = "25/12"; f.AniversarioFim = "05/01"; }),
       "((month(aniversario)*100+dayofmonth(aniversario))>=:f1 or "
       "(month(aniversario)*100+dayofmonth(aniversario))<=:f2)",
       "(Aniversário>=25/12)(Aniversario<=05/01)"},
      {"aniversário em branco", com([](TFiltroVendedor& f) { f.AniversarioInicio = "  /  "; f.AniversarioFim = "05/01"; }),
       "", ""},
      {"os textos na ordem do painel",
       com([](TFiltroVendedor& f) {
         f.Empresa = "MATRIZ";
         f.Apelido = "JO";
         f.Funcao = "CAIXA";
         f.Setor = "LOJA";
         f.Identidade = "123";
         f.Cpf = "111";  // takes no part in the filter
       }),
       "setor like concat(:f1,'%') and Tipo like concat(:f2,'%') and apelido like concat(:f3,'%') and empresa like "
       "concat(:f4,'%') and Identidade=:f5",
       "(Setor=LOJA)(Função=CAIXA)(Apelido=JO)(Empresa=MATRIZ)(Identidade=123)"},
      {"admissão e mês",
       com([](TFiltroVendedor& f) {
         f.AdmissaoInicio = "01/02/2024";
         f.AdmissaoFim = "  /  /    ";
         f.MesContratacao = "03";
       }),
       "admissao>=:f1 and month(admissao)=:f2", "(Admissão=01/02/2024)(Mês Admissão<=03)"},
  };
  for (const Caso& c : casos) {
    const RegrasCliente::TClausula r = RegrasVendedor::MontarFiltroVendedor(c.filtro);
    EXPECT_EQ(r.Sql, QString::fromUtf8(c.sql)) << c.nome;
    EXPECT_EQ(r.Descricao, QString::fromUtf8(c.descricao)) << c.nome;
  }
  // The values are bound, never pasted: a quote stays a value.
  TFiltroVendedor f;
  f.Nome = "O'Hara";
  f.AniversarioInicio = "25/12";
  f.AniversarioFim = "05/01";
  const RegrasCliente::TClausula r = RegrasVendedor::MontarFiltroVendedor(f);
  EXPECT_EQ(r.Valores.value("f1").toString(), "O'Hara");
  EXPECT_EQ(r.Valores.value("f2").toInt(), 1225);
  EXPECT_EQ(r.Valores.value("f3").toInt(), 105);
}

TEST(FiltroVendedor, CondicaoLegivel) {
  QMap<QString, QVariant> v;
  for (int i = 1; i <= 10; ++i) v[QStringLiteral("f%1").arg(i)] = i;
  v["f1"] = QDate(2024, 2, 1);
  EXPECT_EQ(RegrasVendedor::CondicaoLegivel("admissao>=:f1 and x=:f10 and y=:f2", v),
            "admissao>='2024-02-01' and x='10' and y='2'");
}

TEST(ListaEmail, NomeETexto) {
  EXPECT_EQ(RegrasListaEmail::NomeArquivo("lista"), "lista.txt");
  EXPECT_EQ(RegrasListaEmail::NomeArquivo(" lista.txt "), "lista.txt");
  EXPECT_EQ(RegrasListaEmail::NomeArquivo("a.txt.bak"), "a.txt.bak");
  EXPECT_EQ(RegrasListaEmail::NomeArquivo("LISTA.TXT"), "LISTA.TXT.txt");
  EXPECT_EQ(RegrasListaEmail::Texto({{"Ana Lima", "ana@x.com"}, {"Carla", " "}, {"Bruno", "b@y.com"}}),
            "Ana Lima<ana@x.com>;Bruno<b@y.com>;");
  EXPECT_EQ(RegrasListaEmail::Texto({}), "");
}

}  // namespace
