// The prospect filter: criteria joined in the panel's order, the birthday
// group (one item a day, over the year end), the kind of person and the
// listing's third title.
#include <gtest/gtest.h>

#include "crm/regras/clipot_filtro.h"

namespace RC = RegrasClipot;

// Placeholders are numbered by the values bound, not by the criteria used: UF takes :c1 while the
// kind of person adds fixed text and no number. A field holding only its mask, or half a birthday
// range, adds nothing to the SQL or to the description. The birthday group is joined last, and it
// leaves the description untouched.
TEST(ClipotFiltro, CondicaoEDescricao) {
  const struct {
    const char* caso;
    RC::TFiltroClipot f;
    const char* sql;
    const char* descricao;
  } casos[] = {
      {"nada", {}, "", ""},
      {"dois critérios", {.Nome = "PAD", .Cidade = "RIO"},
       "Fantasia like concat(:c1,'%') and Cidade like concat(:c2,'%')", "(Nome=PAD)(Cidade=RIO)"},
      {"observação em qualquer parte", {.Observacao = "VIP"}, "historico like concat('%',:c1,'%')", "(Obs=VIP)"},
      {"física", {.TipoPessoa = "Física"}, "(CGC='' or cgc is null)", "(Pessoa Física)"},
      {"jurídica e uf", {.Uf = "SP", .TipoPessoa = "Juridica"}, "UF=:c1 and CGC<>''", "(UF=SP)(Pessoa Jurídica)"},
      {"inclusão sem dia", {.InclusaoInicio = "  /  /       :  "}, "", ""},
      {"inclusão", {.InclusaoInicio = "01/03/2025 08:00"}, "Inclusao>=:c1", "(Inclusão>=01/03/2025 08:00)"},
      {"aniversário pela metade", {.AniversarioInicio = "28/02", .AniversarioFim = "0 /03"}, "", ""},
      {"aniversário com outro critério", {.Nome = "A", .AniversarioInicio = "30/06", .AniversarioFim = "01/07"},
       "Fantasia like concat(:c1,'%')and(Aniversario='30/06' or Aniversario='31/06' or Aniversario='01/07')", "(Nome=A)"},
  };
  for (const auto& c : casos) {
    const auto r = RC::MontarFiltro(c.f);
    EXPECT_EQ(r.Sql, QString::fromUtf8(c.sql)) << c.caso;
    EXPECT_EQ(r.Descricao, QString::fromUtf8(c.descricao)) << c.caso;
  }
}

TEST(ClipotFiltro, AniversarioDiaADiaEAViradaDoAno) {
  const auto dias = [](const char* de, const char* ate) {
    // Only the two birthday fields are filled, so the whole SQL returned is the birthday group.
    return RC::MontarFiltro({.AniversarioInicio = de, .AniversarioFim = ate}).Sql;
  };
  // Every month is walked up to day 31, whatever its real length. From 28/02 to 02/03 that gives
  // 28, 29, 30 and 31 of February plus two days of March, six items in all.
  EXPECT_EQ(dias("28/02", "02/03"), "(Aniversario='28/02' or Aniversario='29/02' or Aniversario='30/02' or "
                                    "Aniversario='31/02' or Aniversario='01/03' or Aniversario='02/03')");
  const QString virada = dias("25/12", "05/01");
  // Seven days from 25/12 to 31/12 and five from 01/01 to 05/01.
  EXPECT_EQ(virada.count("Aniversario="), 12);
  EXPECT_TRUE(virada.startsWith("(Aniversario='25/12' or "));
  EXPECT_TRUE(virada.contains("Aniversario='31/12' or Aniversario='01/01'"));
  EXPECT_TRUE(virada.endsWith("Aniversario='05/01')"));
  // March gives 22 days, from the 10th to the 31st, and April 20.
  EXPECT_EQ(dias("10/03", "20/04").count("Aniversario="), 22 + 20);
}

TEST(ClipotFiltro, ValoresLigadosETitulo) {
  const auto r = RC::MontarFiltro({.Nome = "D'AVILA"});
  // The value is bound exactly as typed, apostrophe included and with no percent sign; the
  // wildcard is added by concat in the SQL.
  EXPECT_EQ(r.Valores.value("c1").toString(), "D'AVILA");
  EXPECT_FALSE(r.Sql.contains("AVILA"));
  // Without a description the title says the whole file is listed, so an empty filter never leaves
  // a blank before the comma.
  EXPECT_EQ(RC::TituloListagem("", 3), "Todo o Arquivo, Total de Clientes 3");
  EXPECT_EQ(RC::TituloListagem("(UF=SP)", 1), "(UF=SP), Total de Clientes 1");
}
