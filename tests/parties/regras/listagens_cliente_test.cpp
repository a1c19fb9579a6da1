// The customer register's listings: the panel's choices, the columns of each
// column listing, the analytic pairs and the third title.
#include <gtest/gtest.h>

#include "parties/regras/listagens_cliente.h"
#include "parties/regras/vendedor_filtro.h"

namespace {

using namespace RegrasListagensCliente;

TEST(ListagensCliente, EscolhasEColunas) {
  const QStringList escolhas = Listagens() + Contratos({"Locação", "", "Serviço"});
  ASSERT_EQ(escolhas.size(), 9);
  EXPECT_EQ(escolhas[0], "Listagem Analítica de Clientes");
  EXPECT_EQ(escolhas[6], "Contrato 1 - Locação");
  EXPECT_EQ(escolhas[7], "Contrato 2 - ");
  const struct {
    int indice;
    size_t colunas;
    const char* titulo;
    int contrato;
  } casos[] = {
      {0, 0, "", 0},
      {1, 6, "Cadastro de Clientes com Data de Nascimento", 0},
      {2, 9, "Cadastro de Tipo de Clientes Sintético", 0},
      {3, 7, "Cadastro de Clientes Sintético com Plano Saúde", 0},
      {4, 7, "Cadastro de Clientes Sintético", 0},
      {5, 5, "Cadastro de Clientes Sintético com Limite de Crédito", 0},
      {6, 0, "", 1},
      {8, 0, "", 3},
  };
  for (const auto& c : casos) {
    const TListagemColunas l = ListagemColunas(escolhas[c.indice], "Razão Social");
    EXPECT_EQ(l.Colunas.size(), c.colunas) << c.indice;
    EXPECT_EQ(l.Titulo, QString::fromUtf8(c.titulo)) << c.indice;
    EXPECT_EQ(NumeroContrato(escolhas[c.indice]), c.contrato) << c.indice;
  }
  // The company-name column takes the search panel's caption; the credit
  // limit is right-aligned.
  const TListagemColunas limite = ListagemColunas(escolhas[5], "Nome Paciente");
  EXPECT_EQ(limite.Colunas[1].Titulo, "Nome Paciente");
  EXPECT_EQ(limite.Colunas[4].Alinhamento, Qt::AlignRight);
  EXPECT_EQ(ParesAnaliticos().size(), 22u);
  EXPECT_STREQ(ParesAnaliticos()[21].Campo, "LimiteCredito");
}

TEST(ListagensCliente, TituloTerciarioEListaDeEmail) {
  EXPECT_EQ(TituloTerciario("", 7), "Todo o Arquivo, Total de Clientes 7");
  EXPECT_EQ(TituloTerciario("(Cidade=CAMPINAS)", 2), "(Cidade=CAMPINAS), Total de Clientes 2");
  EXPECT_EQ(RegrasListaEmail::Texto({{"FANT", "a@x.com"}, {"FANT + JOAO", "j@x.com"}, {"FANT + ZE", ""}}, true),
            "FANT<a@x.com>;\r\nFANT + JOAO<j@x.com>;\r\n");
}

}  // namespace
