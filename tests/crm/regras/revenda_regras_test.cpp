// The reseller register's rules: the filter's condition and description,
// the save checks in their order (the taxpayer-number options, the legal
// name), the CPF check, the search and the rename's tables.
#include <gtest/gtest.h>

#include "crm/regras/revenda_regras.h"

namespace RR = RegrasRevenda;

// Asking for active and dismissed together cancels both, since the two cover everyone. A birthday
// is compared as month * 100 + day: 10/03 to 20/04 is 310 to 420 and needs "and", while 25/12 to
// 05/01 is 1225 to 105, where the start is the larger and "or" carries the range over the year
// end. A birthday range needs both ends; an admission range works with one.
TEST(RevendaFiltro, CondicoesEDescricao) {
  const struct {
    const char* caso;
    RR::TFiltroRevenda filtro;
    const char* sql;
    const char* descricao;
  } casos[] = {
      {"nada", {}, "", ""},
      {"ativos", {.Ativo = true}, "(demissao is null or demissao=' ')", "(Ativos)"},
      {"demitidos", {.Demitido = true}, "(demissao is not null and demissao<>'')", "(Demitidos)"},
      {"os dois", {.Ativo = true, .Demitido = true}, "", ""},
      {"nome e setor", {.Nome = "JO", .Setor = "SUL"}, "Fantasia like concat(:f1,'%') and setor like concat(:f2,'%')",
       "(Fantasia=JO)(Setor=SUL)"},
      {"função na profissão", {.Nome = "JO", .Funcao = "VEND"},
       "Fantasia like concat(:f1,'%') and Profissao like concat(:f2,'%')", "(Função=VEND)"},
      {"aniversário no ano",
       {.AniversarioInicio = "10/03", .AniversarioFim = "20/04"},
       "((month(aniversario)*100+dayofmonth(aniversario))>=:f1 and (month(aniversario)*100+dayofmonth(aniversario))<=:f2)",
       "(Aniversário>=10/03)(Aniversario<=20/04)"},
      {"aniversário na virada",
       {.AniversarioInicio = "25/12", .AniversarioFim = "05/01"},
       "((month(aniversario)*100+dayofmonth(aniversario))>=:f1 or (month(aniversario)*100+dayofmonth(aniversario))<=:f2)",
       "(Aniversário>=25/12)(Aniversario<=05/01)"},
      {"aniversário pela metade", {.AniversarioInicio = "25/12", .AniversarioFim = "  /  "}, "", ""},
      {"admissão", {.AdmissaoInicio = "01/02/2024", .AdmissaoFim = "  /  /    "}, "admissao>=:f1", "(Admissão>=01/02/2024)"},
  };
  for (const auto& c : casos) {
    const auto r = RR::MontarFiltro(c.filtro);
    EXPECT_EQ(r.Sql, QString::fromUtf8(c.sql)) << c.caso;
    EXPECT_EQ(r.Descricao, QString::fromUtf8(c.descricao)) << c.caso;
  }
  // Typed text is bound, never pasted.
  const auto r = RR::MontarFiltro({.Nome = "D'AVILA"});
  EXPECT_FALSE(r.Sql.contains(QLatin1Char('\'') + QStringLiteral("D'")));
  // The apostrophe reaches the bound value untouched, and the wildcard stays in the SQL.
  EXPECT_EQ(r.Valores.value("f1").toString(), "D'AVILA");
}

TEST(RevendaGravacao, RegrasNaOrdem) {
  // Builds a row from column and value pairs. Values are read as UTF-8 because the names carry
  // accents; column names are plain ASCII.
  const auto linha = [](std::initializer_list<std::pair<const char*, const char*>> campos) {
    TLinhaCadastro r;
    for (auto [c, v] : campos) r.Definir(QLatin1String(c), QString::fromUtf8(v));
    return r;
  };
  RR::TOpcoesRevenda cpf;
  // With both document options on, one document is enough: a row with only the CNPJ saves. A CPF
  // made of zeros counts as blank, so the row that has nothing else is refused.
  cpf.Ligadas = {"revendacpfobriga", "revendacnpjobriga"};
  RR::TOpcoesRevenda razao;
  // The legal name is demanded only when the row has a CNPJ; it must then be filled and differ
  // from the trade name, compared without regard to case.
  razao.Ligadas = {"revendarazaosocialobriga"};
  RR::TOpcoesRevenda cep;
  // Two options at once, to fix the order: with both fields blank the CEP is reported, and the
  // graduation only after the CEP is filled.
  cep.Ligadas = {"revendacepobriga", "revendagraduacaoobriga"};
  const struct {
    const char* caso;
    TLinhaCadastro r;
    RR::TOpcoesRevenda o;
    const char* texto;  // empty: saves
    const char* campo;
  } casos[] = {
      {"sem nome", linha({{"fantasia", " "}}), {}, "ANA, o Nome da Revenda não pode Ficar em Branco. Verifique !!!",
       "grade:fantasia"},
      {"cnpj sem cpf", linha({{"fantasia", "A"}, {"cgc", "11.222.333/0001-81"}}), cpf, "", ""},
      {"nenhum documento", linha({{"fantasia", "A"}, {"cpf", "000.000.000-00"}}), cpf,
       "ANA, CPF não pode ficar em Branco, você pode definir na configuração se este campo deve ser Obrigatório !!!",
       "cpf"},
      {"razão sem cnpj", linha({{"fantasia", "A"}}), razao, "", ""},
      {"razão vazia com cnpj", linha({{"fantasia", "A"}, {"cgc", "1"}}), razao, "ANA, Razão Social não pode ficar em Branco.",
       "grade:razaosocial"},
      {"razão igual", linha({{"fantasia", "a"}, {"razaosocial", "A"}, {"cgc", "1"}}), razao,
       "ANA, nome Fantasia não pode ser igual a Razão Social.", "grade:razaosocial"},
      {"cep antes da graduação", linha({{"fantasia", "A"}}), cep,
       "ANA, o Cep da Revenda não pode Ficar em Branco. Verifique !!!", "cep"},
      {"graduação", linha({{"fantasia", "A"}, {"cep", "1"}}), cep, "ANA, Graduação não pode ficar em branco !!!",
       "graduacao"},
      {"email com vírgula", linha({{"fantasia", "A"}, {"email", "a,b@x"}}), {},
       "ANA, o caracter [,] não é permitido no Email. Verifique !!!", "email"},
  };
  // The case is copied on purpose: the check may rewrite the row it receives, as the end of this
  // test shows, and the table is const.
  for (auto c : casos) {
    const auto recusa = RR::ChecarGravacao(c.r, c.o, "ANA");
    if (!*c.texto) {
      EXPECT_FALSE(recusa) << c.caso << ": " << recusa->Texto.toStdString();
      continue;
    }
    ASSERT_TRUE(recusa) << c.caso;
    EXPECT_EQ(recusa->Texto, QString::fromUtf8(c.texto)) << c.caso;
    // Campo tells the caller where to put the cursor. The "grade:" prefix appears on the trade
    // name and the legal name, while the other fields come back by their bare names.
    EXPECT_EQ(recusa->Campo, QString::fromUtf8(c.campo)) << c.caso;
  }
  // Names are stored in capitals without the characters that break statements.
  TLinhaCadastro r = linha({{"fantasia", "joão d'ávila;"}});
  // The check does two jobs, refusing and normalising: it returns no refusal here but changes r in
  // place. The row must therefore be saved after this call, from the same object.
  EXPECT_FALSE(RR::ChecarGravacao(r, {}, "ANA"));
  // Only the first letters are compared, which leaves open how the accented letter after them is
  // stored.
  EXPECT_TRUE(r.Valor("fantasia").startsWith("JO")) << r.Valor("fantasia").toStdString();
  EXPECT_FALSE(r.Valor("fantasia").contains('\'') || r.Valor("fantasia").contains(';'));
}

// For 111.444.777 the weights 10 to 2 add up to 162, remainder 8 by 11, so the first digit is 3;
// the weights 11 to 2, with that 3 included, give 204, remainder 6, so the second is 5. Hence 35
// passes and 36 does not.
TEST(RevendaGravacao, CpfDigitosEDono) {
  TLinhaCadastro r;
  r.Recno = 7;
  r.Definir("cpf", "111.444.777-35");
  // An empty owner function means that no duplicate is looked for, and only the digits are
  // checked.
  EXPECT_FALSE(RR::ChecarCpf(r, "BRASIL", {}, "ANA"));
  // Answers with an owner only when it is told to leave out record 7. The refusal below thus
  // proves that the row's own Recno is handed over, without which a saved reseller would clash
  // with itself.
  const auto dono = [](const QString&, qint64 exceto) -> std::optional<QString> {
    return exceto == 7 ? std::optional<QString>("OUTRA") : std::nullopt;
  };
  const auto duplicado = RR::ChecarCpf(r, "BRASIL", dono, "ANA");
  ASSERT_TRUE(duplicado);
  EXPECT_EQ(duplicado->Texto, "ANA, CPF de Número [ 111.444.777-35 ] já existe para o Vendedor [ OUTRA ] impossível "
                              "duplicar !!!");
  r.Definir("cpf", "111.444.777-36");
  EXPECT_EQ(RR::ChecarCpf(r, "BRASIL", {}, "ANA")->Texto, "ANA, Dígito Verificador do CPF Incorreto. Verifique !!!");
  // The same wrong digits pass for another country, as the check digits belong to the Brazilian
  // number only.
  EXPECT_FALSE(RR::ChecarCpf(r, "ANGOLA", {}, "ANA"));
}

TEST(RevendaBusca, PrimeiroPorPrefixoEHistorico) {
  std::vector<TLinhaCadastro> linhas(3);
  linhas[0].Definir("fantasia", "ALFA");
  linhas[1].Definir("fantasia", "JOAO");
  linhas[2].Definir("fantasia", "JOAO S");
  // Both JOAO and JOAO S begin with "jo"; the first in row order wins, and case is ignored.
  EXPECT_EQ(RR::LinhaDaBusca(linhas, "jo"), 1);
  EXPECT_EQ(RR::LinhaDaBusca(linhas, "ZE"), -1);
  // An empty search finds nothing, though every name begins with an empty text.
  EXPECT_EQ(RR::LinhaDaBusca(linhas, ""), -1);
  // The new note is trimmed, stamped and placed above the old text, so the history reads from the
  // newest to the oldest.
  EXPECT_EQ(RR::HistoricoComNota("antiga", "05/03/2025 10:00:00", "ANA", " nova "),
            "05/03/2025 10:00:00 ANA - nova\r\nantiga");
  QStringList tabelas;
  // SoTipos is joined to the column without a separator, so "hstconta.Cliente56" reads as the
  // column Cliente followed by its types; rows with no types show the column alone. Adding a
  // table, or changing the order, has to be repeated in the expected text.
  for (const auto& r : RR::Renomeacoes()) tabelas << r.Tabela + "." + r.Coluna + r.SoTipos.join("");
  EXPECT_EQ(tabelas.join(" "), "venda.Vendedor vendadet.Vendedor os.Vendedor osdet.Vendedor vendedorcom.nome "
                               "movihst.Vendedor dethst.Vendedor oshst.Vendedor osdethst.Vendedor hstconta.Cliente56 "
                               "recpag.Cliente56 cliente.Vendedor agenda.Vendedor clipot.Vendedor");
}
