// The optical register's rules: the measures' order, the filter bound as
// typed, the sort fields, the save checks of this window in their order,
// the uses that stop a removal and the prescription's checks.
#include <gtest/gtest.h>

#include "verticals/regras/otica_regras.h"

using namespace RegrasOtica;

namespace {

TEST(OticaRegras, MedidasFiltroEOrdem) {
  // 28 is four groups of the seven measures titled below, so a column's index is group × 7 +
  // measure: 7 opens the left eye's far group and 27 = 3 × 7 + 6 closes the last one. Reordering
  // the list would put values under other columns.
  ASSERT_EQ(ColunasMedidas().size(), 28);
  EXPECT_EQ(ColunasMedidas()[0], "olhodirlongeesferico");
  EXPECT_EQ(ColunasMedidas()[6], "olhodirlongeadicao");
  EXPECT_EQ(ColunasMedidas()[7], "olhoesqlongeesferico");
  EXPECT_EQ(ColunasMedidas()[27], "olhoesqpertoadicao");
  EXPECT_EQ(TitulosMedidas().size(), 7);

  EXPECT_TRUE(Filtro("", "").Vazia());
  // The apostrophe travels in the bound value and not in the SQL text; the percent sign added to
  // it makes a prefix search.
  auto f = Filtro("D'ÁVILA", "");
  EXPECT_EQ(f.Sql, "Fantasia like :filtro_otica");
  EXPECT_EQ(f.Valores.value("filtro_otica").toString(), "D'ÁVILA%");
  f = Filtro("SILVA", "REX");  // "Animal" replaces "Cliente"
  EXPECT_EQ(f.Sql, "nome like :filtro_otica");
  EXPECT_EQ(f.Valores.value("filtro_otica").toString(), "REX%");

  EXPECT_EQ(CampoOrdem("Fantasia"), "fantasia");
  EXPECT_EQ(CampoOrdem("fax"), "fax");
  EXPECT_EQ(CampoOrdem("medico"), QString());  // a prescription column
  // A field name cannot be bound as a value, so a text that is not a known sort field comes back
  // empty.
  EXPECT_EQ(CampoOrdem("fantasia;drop table cliente"), QString());
}

TEST(OticaRegras, ChecagensDoClienteEUsos) {
  const auto especial = [](const QString& t) { return t.contains('\'') || t.contains('"'); };
  // Stands in for the name lookup: MARIA belongs to record 2, so another record may not take the
  // name but record 2 may keep it.
  const auto outro = [](const QString& f, qint64 r) { return f == "MARIA" && r != 2; };
  TOpcoesOtica multi{true, true, {"LOJA"}};
  // Each row breaks one rule. In the last the first option is off, and the same unknown company
  // gets another message.
  const struct {
    TClienteOtica c;
    TOpcoesOtica o;
    const char* texto;
  } casos[] = {
      {{"ANA", "ANA", "", 1}, multi, "Empresa não Pode Ficar em branco, você está em ambiente Multi-Empresa !!!"},
      {{"ANA", "ANA", "OUTRA", 1}, multi, ", Empresa [OUTRA] não Cadastrada na Tabela de Empresas. Verifique !!!"},
      {{"ANA", "D\"ANA", "LOJA", 1}, multi, ", não é permitido Apóstrofo na Razão Social !!!"},
      {{"D\"ANA", "ANA", "LOJA", 1}, multi, ", não é permitido Apóstrofo no Nome Fantasia do Cliente."},
      {{"MARIA", "ANA", "LOJA", 1}, multi, ", Existe cliente com esse nome Fantasia !!!"},
      {{"ANA", "ANA", "OUTRA", 1}, {false, true, {"LOJA"}}, ", Empresa não disponível !!!"},
  };
  for (const auto& caso : casos) {
    const auto r = ChecarCliente(caso.c, caso.o, especial, outro);
    ASSERT_TRUE(r) << caso.texto;
    EXPECT_EQ(r->Texto, QString::fromUtf8(caso.texto));
  }
  EXPECT_FALSE(ChecarCliente({"MARIA", "MARIA", "LOJA", 2}, multi, especial, outro));
  // With default options an empty company is accepted.
  EXPECT_FALSE(ChecarCliente({"ANA", "ANA", "", 1}, {}, especial, outro));

  EXPECT_EQ(RecusaExclusao(false, {}, false), QString());
  // A code that comes twice is named once, in order of first appearance; stock movement goes in
  // front and prescriptions at the end.
  EXPECT_EQ(RecusaExclusao(true, {"2", "2"}, false),
            "Impossível Excluir. Registro Usado em Movimentação de Estoque(Contas a Receber) !!!");
  EXPECT_EQ(RecusaExclusao(false, {"4", "3", "4"}, true),
            "Impossível Excluir. Registro Usado em (Contas Recebidas)(Contas Pagas)(Receitas de Ótica) !!!");

  EXPECT_EQ(ChecarReceita("", 1, true)->Texto, ", Nome do cliente não pode ficar em branco !!!");
  // Marks the client, and not the doctor or the date, as what is missing.
  EXPECT_TRUE(ChecarReceita("", 1, true)->Cliente);
  // A doctor number of 0 means none was chosen.
  EXPECT_EQ(ChecarReceita("ANA", 0, true)->Texto, ", Nome do Médico não pode ficar em branco !!!");
  EXPECT_EQ(ChecarReceita("ANA", 3, false)->Texto, ", data não pode ficar em branco !!!");
  EXPECT_FALSE(ChecarReceita("ANA", 3, true));
}

}  // namespace
