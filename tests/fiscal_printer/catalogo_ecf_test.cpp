// The model catalogue and the group lists: membership is a substring test.
#include <gtest/gtest.h>

#include "fiscal_printer/catalogo_ecf.h"

namespace {

TEST(CatalogoEcf, MembroPorTrechoDoTexto) {
  const char* const listas[] = {
      ListasEcf::Sweda5,         ListasEcf::Sweda4,          ListasEcf::Daruma,
      ListasEcf::BematechMfd7,   ListasEcf::BematechMfd7SegundaOrdem, ListasEcf::BematechVenda7,
      ListasEcf::BematechAbertura8, ListasEcf::BematechInicializacao8, ListasEcf::BematechVerificacao,
      ListasEcf::BematechTh6,    ListasEcf::BematechTh5,     ListasEcf::BematechTh6SegundaOrdem,
      ListasEcf::BematechTef6,   ListasEcf::BematechTh5Informacao};
  int comMp20Fi2 = 0;
  for (const char* lista : listas) {
    SCOPED_TRACE(lista);
    EXPECT_FALSE(MembroDaLista(QString(), lista));
    if (ModelosDaLista(lista).contains("Bematech - MP20-FI 2")) {
      ++comMp20Fi2;
      EXPECT_TRUE(MembroDaLista("Bematech - MP20-FI", lista));
    }
    for (const QString& modelo : ModelosDaLista(lista)) EXPECT_NE(ModeloDoCatalogo(modelo), nullptr) << modelo.toStdString();
  }
  EXPECT_EQ(comMp20Fi2, 2);
  EXPECT_FALSE(MembroDaLista("Bematech - MP20-FI", ListasEcf::BematechMfd7));
  EXPECT_TRUE(MembroDaLista("Bematech - MP20-FI", ListasEcf::BematechInicializacao8));
  EXPECT_FALSE(MembroDaLista("Yanco 8000", ListasEcf::BematechVerificacao));
  EXPECT_FALSE(MembroDaLista("Bematech - MP6000 TH FI", ListasEcf::BematechTh5));
  EXPECT_TRUE(ModeloSweda("Sweda IFS-7000 I"));
  EXPECT_FALSE(MembroDaLista("Sweda IFS-7000 I", ListasEcf::Sweda4));
  EXPECT_EQ(ModelosDaLista(ListasEcf::BematechVerificacao).count("Bematech - MP6000 TH FI"), 2);

  const struct {
    const char* modelo;
    const char* marca;
    const char* codigo;
  } codigos[] = {{"Daruma FS345", "26", "080805"},          {"Daruma FS700", "25", "080805"},
                 {"Yanco 8000", "03", ""},                   {"Bematech - MP20-FI 2", "03", "030508"},
                 {"Bematech - MP6000 TH FI", "03", "031704"}, {"Sweda IF ST1000", "07", "sweda"},
                 {"Urano FIT", "", ""}};
  for (const auto& c : codigos) {
    const TModeloEcf* m = ModeloDoCatalogo(c.modelo);
    ASSERT_NE(m, nullptr) << c.modelo;
    EXPECT_STREQ(m->CodigoMarca, c.marca);
    EXPECT_STREQ(m->CodigoModelo, c.codigo);
  }
  EXPECT_EQ(ModeloDoCatalogo("Mecaf"), nullptr);
  EXPECT_EQ(CatalogoEcf().size(), 24);
}

}  // namespace
