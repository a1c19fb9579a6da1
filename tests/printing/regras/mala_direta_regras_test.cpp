// Mailing labels: the sheet laid out from the label settings, a label's
// text and the label rows, the last one with its unused slots empty.
#include <gtest/gtest.h>

#include "printing/regras/mala_direta_regras.h"

namespace {

using namespace RegrasMalaDireta;

TEST(MalaDireta, LayoutDasConfiguracoes) {
  const TConfigMalaDireta c = LerConfig({{"etqlargurapapel", 215.9}, {"etqalturapapel", 279.4}, {"etqmargem", 10},
                                         {"etqtopo", 20}, {"etqcoluna", 3}, {"etqaltura", 96},
                                         {"etqcomprimento", 250}, {"etqdistlat", 12}, {"etqdistalt", 4}});
  const TLayoutMalaDireta l = Layout(c);
  EXPECT_EQ(l.PapelMm, QSizeF(215.9, 279.4));
  EXPECT_EQ(l.MargemSuperior, 20);
  EXPECT_EQ(l.AlturaBanda, 96);
  EXPECT_EQ(l.EntreLinhas, 4);
  EXPECT_EQ(l.Colunas, 3);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(l.Etiquetas[size_t(k - 1)], QRect(10 + (k - 1) * (250 + 12), 0, 250, 96));
  // No paper length: the printer's paper; labels across held to 1..6.
  struct Caso {
    int colunas, esperado;
  };
  for (const Caso& caso : {Caso{0, 1}, Caso{-2, 1}, Caso{6, 6}, Caso{9, 6}}) {
    TConfigMalaDireta d = c;
    d.AlturaPapel = 0;
    d.Colunas = caso.colunas;
    EXPECT_TRUE(Layout(d).PapelMm.isEmpty());
    EXPECT_EQ(Layout(d).Colunas, caso.esperado) << caso.colunas;
  }
  EXPECT_EQ(LerConfig({}).Colunas, 0);
}

TEST(MalaDireta, TextoELinhas) {
  EXPECT_EQ(TextoEtiqueta("Ana", "Rua A, 1", "Centro", "Campinas", "SP", "13010-000"),
            "Ana\rRua A, 1\rCentro\rCampinas - SP\rCep:13010-000");
  QStringList sete;
  for (int i = 1; i <= 7; ++i) sete << QString::number(i);
  const auto linhas = LinhasEtiquetas(sete, 3);
  ASSERT_EQ(linhas.size(), 3u);
  EXPECT_EQ(linhas[0][0] + linhas[0][1] + linhas[0][2], "123");
  EXPECT_EQ(linhas[2][0], "7");
  EXPECT_EQ(linhas[2][1], "");  // not the seventh again
  EXPECT_EQ(linhas[2][2], "");
  EXPECT_EQ(linhas[0][3], "");  // columns past the labels across stay empty
  EXPECT_TRUE(LinhasEtiquetas({}, 3).empty());
  EXPECT_EQ(LinhasEtiquetas(sete, 0).size(), 7u);
}

}  // namespace

namespace {

TEST(MalaDireta, EtiquetaDoClienteRemetenteEPapel) {
  using namespace RegrasMalaDireta;
  EXPECT_EQ(TextoEtiquetaCliente("ANA", "RUA A, 1", "CENTRO", "13010-000", "CAMPINAS", "SP", false, "JOAO"),
            "ANA\rRUA A, 1\rCENTRO\rCep:13010-000 CAMPINAS - SP\r");
  // The contact asked for: its line also when the contact is empty.
  EXPECT_EQ(TextoEtiquetaCliente("ANA", "R", "B", "1", "C", "SP", true, ""), "ANA\rR\rB\rCep:1 C - SP\rAtenção de:");
  EXPECT_TRUE(TextoEtiquetaCliente("ANA", "R", "B", "1", "C", "SP", true, "JOAO").endsWith("\rAtenção de:JOAO"));

  const auto remetente = LinhasRemetente("EU", 3, 4);
  ASSERT_EQ(remetente.size(), 4u);
  for (const auto& l : remetente) {
    EXPECT_EQ(l[0] + l[1] + l[2], "EUEUEU");
    EXPECT_EQ(l[3], "");
  }
  EXPECT_TRUE(LinhasRemetente("EU", 3, 0).empty());

  const struct {
    double largura, altura;
    QSizeF papel;
  } casos[] = {{0, 0, QSizeF()}, {0, 297, QSizeF(210, 297)}, {100, 0, QSizeF(100, 297)}, {100, 50, QSizeF(100, 50)}};
  for (const auto& c : casos) {
    TConfigMalaDireta config;
    config.LarguraPapel = c.largura;
    config.AlturaPapel = c.altura;
    EXPECT_EQ(PapelEtiquetas(config, QSizeF(210, 297)), c.papel) << c.largura << "x" << c.altura;
  }
}

}  // namespace
