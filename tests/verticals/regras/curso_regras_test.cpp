// The course lessons' and the inactivity film's rules: a lesson item's
// title, file and start position, the mascot clips present, the course
// menu's enabled items and the idle period's record.
#include <gtest/gtest.h>

#include "verticals/regras/curso_regras.h"

namespace {

// The 20 characters counted after "[" include the space that follows it, so the 24-digit name
// below keeps only 19 digits once trimmed.
TEST(CursoRegras, LicaoDoItem) {
  const TLicaoCurso l = LerLicaoCurso("Entrada de &Notas [ EST03 ] (00:04:00)");
  // Only the menu's accelerator mark "&" is dropped; the bracketed file and the time stay in the
  // title.
  EXPECT_EQ(l.Titulo, "Entrada de Notas [ EST03 ] (00:04:00)");
  EXPECT_EQ(l.Arquivo, "EST03");
  // The position is the time in seconds times 5: 00:04:00 is 240 s, giving 1200.
  EXPECT_EQ(l.Posicao, 1200);
  EXPECT_EQ(LerLicaoCurso("Clientes [ TAB01 ] (00:06:20)").Posicao, 380 * 5);
  EXPECT_EQ(LerLicaoCurso("[ BtCaixaRetirada ] (00:00:00)").Arquivo, "BtCaixaRetirada");
  EXPECT_EQ(LerLicaoCurso("[ btmenu01 ] (01:00:01)").Posicao, 3601 * 5);
  // At most 20 characters after "[".
  EXPECT_EQ(LerLicaoCurso("[ 123456789012345678901234 ]").Arquivo, "1234567890123456789");
  EXPECT_EQ(LerLicaoCurso("Sem curso").Posicao, 0);
  EXPECT_EQ(ArquivoCurso("/opt/varnel", "EST03"), "/opt/varnel/curso/EST03.avi");
}

TEST(CursoRegras, ClipesDoMascote) {
  EXPECT_EQ(ClipesMascote([](const QString& a) {
              // Clip 19 is reported present yet is left out of the result, so a file numbered past
              // the range is ignored.
              return a == "quorell2.avi" || a == "quorell5.avi" || a == "quorell17.avi" || a == "quorell19.avi";
            }),
            QList<int>({2, 5, 17}));
  EXPECT_TRUE(ClipesMascote([](const QString&) { return false; }).isEmpty());
  EXPECT_EQ(ClipesMascote([](const QString&) { return true; }).size(), 18);
}

// An empty hint disables a childless item at level 2 but not at level 3, while "Em breve" disables
// both.
TEST(CursoRegras, ItensDoMenuDeCursos) {
  const struct {
    int nivel;
    bool filhos;
    const char* dica;
    bool habilitado;
  } casos[] = {{2, false, "[ EST01 ] (00:02:10)", true}, {2, false, "Em breve", false}, {2, false, "", false},
               {2, true, "", true},                      {3, false, "", true},         {3, false, "Em breve", false},
               {3, false, "[ TAB01 ] (00:06:20)", true}, {1, false, "", true}};
  for (const auto& c : casos) EXPECT_EQ(ItemCursoHabilitado(c.nivel, c.filhos, c.dica), c.habilitado) << c.dica;
}

TEST(CursoRegras, RegistroDaInatividade) {
  const QDate dia(2026, 12, 14);
  EXPECT_EQ(DetalheInatividade(QDateTime(dia, QTime(10, 0, 0)), QDateTime(dia, QTime(10, 5, 30))),
            "Começo=14/12/2026 10:00:00\r\nFim=14/12/2026 10:05:30\r\nDuração=330");
  // Crossing midnight must still give 120 s, so the duration has to count the dates, not just the
  // clock times.
  EXPECT_TRUE(DetalheInatividade(QDateTime(dia, QTime(23, 59, 0)), QDateTime(dia.addDays(1), QTime(0, 1, 0)))
                  .endsWith("Duração=120"));
}

}  // namespace
