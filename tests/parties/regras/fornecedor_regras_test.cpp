// The supplier's rules: CNPJ and CPF typed and saved, the pending messages
// of a save (the last one shown), the CNPJ repeat question, the ratings and
// the filter.
#include <gtest/gtest.h>

#include "parties/regras/fornecedor_regras.h"

using namespace RegrasFornecedor;

namespace {

TLinhaCadastro Fornecedor() {
  TLinhaCadastro f = NovoFornecedor("LOJA1", "SAO PAULO", "ACME");
  f.Recno = 3;
  return f;
}

TEST(RegrasFornecedor, CnpjECpfDigitados) {
  EXPECT_FALSE(ChecarCnpjDigitado("11.222.333/0001-81", "BRASIL", "JO"));
  const auto r = ChecarCnpjDigitado("11.222.333/0001-82", "BRASIL", "JO");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Texto, "JO, Dígito Verificador do CNPJ Incorreto. Verifique !!!");
  EXPECT_FALSE(ChecarCnpjDigitado("11.222.333/0001-82", "PORTUGAL", "JO"));
  EXPECT_FALSE(ChecarCnpjDigitado("/    -", "BRASIL", "JO"));
  EXPECT_FALSE(ChecarCnpjDigitado("", "BRASIL", "JO"));
  TLinhaCadastro f = Fornecedor();
  f.Definir("cpf", "529.982.247-24");
  EXPECT_EQ(ChecarCpfDigitado(f, "BRASIL", {}, "JO")->Texto, "JO, Dígito Verificador do CPF Incorreto. Verifique !!!");
  EXPECT_FALSE(ChecarCpfDigitado(f, "ANGOLA", {}, "JO"));
  f.Definir("cpf", "529.982.247-25");
  TConsultasFornecedor q;
  q.DocumentoDeOutro = [](const QString& coluna, const QString&, const QString& fantasia,
                          const QString&) -> std::optional<QStringList> {
    if (coluna == "cpf" && fantasia == "ACME") return QStringList{"BETA", "BETA LTDA"};
    return std::nullopt;
  };
  EXPECT_EQ(ChecarCpfDigitado(f, "BRASIL", q, "JO")->Texto,
            "JO, CPF de Número [ 529.982.247-25 ] já existe para o Cliente [ BETA ] impossível duplicar !!!");
  EXPECT_TRUE(CodigoParticipanteValido(""));
  EXPECT_TRUE(CodigoParticipanteValido("12"));
  EXPECT_FALSE(CodigoParticipanteValido("0"));
  EXPECT_FALSE(CodigoParticipanteValido("A1"));
}

TEST(RegrasFornecedor, GravacaoComPendenciasEPergunta) {
  TConsultasFornecedor q;
  q.UfDoEstado = [](const QString& e) { return e == "SAO PAULO" ? QString("SP") : QString(); };
  TLinhaCadastro f = Fornecedor();
  f.Definir("nome", "");
  f.Definir("fantasia", " AC'ME ");
  EXPECT_FALSE(ChecarGravacao(f, {}, q, "JO", {}));
  EXPECT_EQ(f.Valor("fantasia"), "ACME");
  EXPECT_EQ(f.Valor("nome"), "ACME");  // the legal name from the trade name
  EXPECT_EQ(f.Valor("uf"), "SP");
  // The CNPJ's check digits are tested on save whatever the country; a later
  // pending fault (the state) is told with it, the focus on the first.
  TOpcoesFornecedor fora;
  fora.Pais = "PORTUGAL";
  f.Definir("cgc", "11.222.333/0001-82");
  EXPECT_EQ(ChecarGravacao(f, fora, q, "JO", {})->Texto, "Dígito Verificador do CGC Incorreto. Verifique !!!");
  f.Definir("estado", "");
  const auto duas = ChecarGravacao(f, fora, q, "JO", {});
  EXPECT_EQ(duas->Texto, "Dígito Verificador do CGC Incorreto. Verifique !!!\r\n"
                         "JO, o Estado do Fornecedor deve ser Preenchido Para Tributação de ICMS. Verifique !!!");
  EXPECT_EQ(duas->Campo, "cgc");
  // A required field that stops the save at once tells the pending ones too.
  TOpcoesFornecedor fone;
  fone.FoneComercialObriga = true;
  TLinhaCadastro g = Fornecedor();
  g.Definir("nome", "");
  g.Definir("fantasia", "");
  g.Definir("fonecomercial", "");
  const auto todas = ChecarGravacao(g, fone, q, "JO", {});
  EXPECT_EQ(todas->Texto, "JO, a Razão Social do Fornecedor não pode Ficar em Branco. Verifique.\r\n"
                          "JO, obrigatório preencher o Telefone Comercial. Verifique.");
  EXPECT_EQ(todas->Campo, "nome");
  // A trade name of another supplier stops at once.
  f = Fornecedor();
  q.FantasiaDeOutro = [](const QString& fantasia, qint64) -> std::optional<qint64> {
    if (fantasia == "ACME") return 9;
    return std::nullopt;
  };
  EXPECT_EQ(ChecarGravacao(f, {}, q, "JO", {})->Texto, "JO, fornecedor já cadastrado, verifique !!!");
  q.FantasiaDeOutro = {};
  // A repeated CNPJ asks; only "SIM" goes on.
  q.DocumentoDeOutro = [](const QString& coluna, const QString&, const QString&,
                          const QString&) -> std::optional<QStringList> {
    if (coluna == "cgc") return QStringList{"BETA", "BETA LTDA"};
    return std::nullopt;
  };
  f.Definir("cgc", "11.222.333/0001-81");
  QString perguntado;
  const auto r = ChecarGravacao(f, {}, q, "JO", [&](const QString& t) {
    perguntado = t;
    return QString("NAO");
  });
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Campo, "cgc");
  EXPECT_EQ(perguntado, "JO, CNPJ de Número [ 11.222.333/0001-81 ] já existe para o Fornecedor [BETA - BETA LTDA] "
                        "deseja realmente duplicar ?");
  EXPECT_FALSE(ChecarGravacao(f, {}, q, "JO", [](const QString&) { return QString("SIM"); }));
  // Group of companies: "S" and any value but "N" check the company.
  TOpcoesFornecedor grupo;
  grupo.MultiEmpresa = true;
  grupo.EmpresasVisiveis = {"LOJA2"};
  EXPECT_EQ(ChecarGravacao(f, grupo, q, "JO", [](const QString&) { return QString("SIM"); })->Texto,
            "Nome da Empresa não Cadastrado na Tabela de Grupo de Empresas !!!");
}

TEST(RegrasFornecedor, InscricaoEstadualConferidaComAUf) {
  // The UF the state's name gives is the one the registration is checked
  // against; a wrong one is pending on the "Fiscal" page with the others.
  TConsultasFornecedor q;
  q.UfDoEstado = [](const QString& e) { return e == "SAO PAULO" ? QString("SP") : QString(); };
  TLinhaCadastro f = Fornecedor();
  for (const char* valida : {"110.042.490.114", "ISENTO", ""}) {
    f.Definir("inscricaoestadual", valida);
    EXPECT_FALSE(ChecarGravacao(f, {}, q, "JO", {})) << valida;
  }
  f.Definir("inscricaoestadual", "110.042.490.115");
  f.Definir("nome", "");
  f.Definir("fantasia", "");
  const auto r = ChecarGravacao(f, {}, q, "JO", {});
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Texto, "JO, a Razão Social do Fornecedor não pode Ficar em Branco. Verifique.\r\n"
                      "JO, Inscrição Estadual [110.042.490.115] inválida para o estado SP: confira os números e o "
                      "dígito verificador, ou use ISENTO. Verifique !!!");
  EXPECT_EQ(r->Campo, "nome");
  // A foreign supplier's number is its own country's.
  f = Fornecedor();
  f.Definir("pais", "PARAGUAI");
  f.Definir("inscricaoestadual", "80012345-6");
  EXPECT_FALSE(ChecarGravacao(f, {}, q, "JO", {}));
  f.Definir("pais", "");
  const auto s = ChecarGravacao(f, {}, q, "JO", {});
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Campo, "inscricaoestadual");
  EXPECT_EQ(s->Pagina, "Fiscal");
}

TEST(RegrasFornecedor, AvaliacaoNaOrdem) {
  TLinhaCadastro a;
  EXPECT_EQ(ChecarAvaliacao(a, "JO")->Texto, "JO , defina o nome do responsável desse registro.");
  a.Definir("ocorrenciaquem", "BIA");
  EXPECT_EQ(ChecarAvaliacao(a, "JO")->Campo, "ocorrenciaquando");
  a.Definir("ocorrenciaquando", "01/02/2024 10:00");
  a.Definir("pontuacao", "0");
  EXPECT_EQ(ChecarAvaliacao(a, "JO")->Texto, "JO , a pontuação não pode ser menor ou igual a zero.");
  a.Definir("pontuacao", "8");
  EXPECT_EQ(ChecarAvaliacao(a, "JO")->Campo, "descricao");
  a.Definir("descricao", "Entrega atrasada");
  EXPECT_FALSE(ChecarAvaliacao(a, "JO"));
}

TEST(RegrasFornecedor, FiltroEDescricao) {
  TFiltroFornecedor f;
  f.Nome = "AC";
  f.Uf = "SP";
  f.FundacaoInicio = "20/12";
  f.FundacaoFim = "10/01";
  const RegrasFornecedor::TClausula c = RegrasFornecedor::MontarFiltro(f);
  EXPECT_EQ(c.Sql, "Fantasia like :f0 and UF like :f1 and (date_format(Fundacao,'%m%d')>=:fini or "
                   "date_format(Fundacao,'%m%d')<=:ffim)");
  EXPECT_EQ(c.Valores.value("f0").toString(), "AC%");
  EXPECT_EQ(c.Valores.value("fini").toString(), "1220");
  EXPECT_EQ(c.Descricao, "(Nome=AC)(UF=SP)(Fundação=20/12 a 10/01)");
  EXPECT_TRUE(RegrasFornecedor::MontarFiltro({}).Sql.isEmpty());
  EXPECT_EQ(Renomeacoes().size(), 6u);
}

}  // namespace
