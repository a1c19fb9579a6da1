// The visit agenda's rules: the week a day opens, the column titles, the
// colours of a board cell and the checks of a booking.
#include "crm/regras/agenda_visita.h"

#include <gtest/gtest.h>

namespace RAV = RegrasAgendaVisita;

namespace {

TEST(AgendaVisitaRegras, SemanaDeSegundaADomingo) {
  const struct {
    QDate dia, segunda;
  } casos[] = {
      {QDate(2025, 6, 15), QDate(2025, 6, 16)},  // Sunday opens the next week
      {QDate(2025, 6, 16), QDate(2025, 6, 16)},
      {QDate(2025, 6, 18), QDate(2025, 6, 16)},
      {QDate(2025, 6, 21), QDate(2025, 6, 16)},  // Saturday: the week ending the next day
      {QDate(2025, 1, 1), QDate(2024, 12, 30)},  // across the year
  };
  for (const auto& c : casos) EXPECT_EQ(RAV::SegundaDaSemana(c.dia), c.segunda) << c.dia.toString().toStdString();
  const auto dias = RAV::DiasDaSemana(QDate(2025, 6, 15));
  EXPECT_EQ(dias[6], QDate(2025, 6, 22));
  EXPECT_EQ(RAV::TitulosDias(dias),
            (QStringList{"Seg 16/06/2025", "Ter 17/06/2025", "Qua 18/06/2025", "Qui 19/06/2025", "Sex 20/06/2025",
                         "Sáb 21/06/2025", "Dom 22/06/2025"}));
  EXPECT_EQ(RAV::SufixosDias()[5], "sab");
}

TEST(AgendaVisitaRegras, CoresDaCelula) {
  const struct {
    RAV::TCelula celula;
    const char *fundo, *texto;
  } casos[] = {
      {{false, false, false, "", false, false, false}, "", ""},
      {{true, false, false, "", false, false, false}, "#DFEFFF", ""},
      {{true, true, false, "", false, false, false}, "#C0C0C0", ""},
      {{false, false, true, "PADARIA", true, false, false}, "#0000FF", "#FFFFFF"},
      // A confirmed slot without a client is not blue.
      {{true, false, true, "", true, false, false}, "#DFEFFF", ""},
      // Concluded is lime whether confirmed or not.
      {{false, false, true, "PADARIA", true, true, false}, "#00FF00", "#000000"},
      {{false, false, true, "PADARIA", false, true, true}, "#FFFF00", "#000000"},
  };
  for (const auto& c : casos) {
    const RAV::TCores cores = RAV::CoresCelula(c.celula);
    EXPECT_EQ(cores.Fundo, QString::fromLatin1(c.fundo));
    EXPECT_EQ(cores.Texto, QString::fromLatin1(c.texto));
  }
}

TEST(AgendaVisitaRegras, MarcacaoDocumentosENotas) {
  EXPECT_TRUE(RAV::AnoAceito(QDate(2026, 12, 31), QDate(2025, 6, 15)));
  EXPECT_FALSE(RAV::AnoAceito(QDate(2027, 1, 1), QDate(2025, 6, 15)));
  EXPECT_TRUE(RAV::AnoAceito(QDate(2020, 1, 1), QDate(2025, 6, 15)));
  EXPECT_TRUE(RAV::DocumentoAtividade("AT-00000001/25"));
  EXPECT_TRUE(RAV::DocumentoVenda("PD-00000001/25"));
  EXPECT_TRUE(RAV::DocumentoOs("OR-00000001/25"));
  EXPECT_FALSE(RAV::DocumentoVenda("AT-00000001/25"));
  EXPECT_EQ(RAV::NotaConfirmada("ANA"), "<- Confirmada Visita por ANA ->");
  EXPECT_EQ(RAV::NotaConcluida("ANA"), "<- Visita Concluída por ANA ->");
  EXPECT_EQ(RAV::NotaAlteracao("ANA"), "<- Alteração feita por ANA ->");
  EXPECT_EQ(RAV::Carimbo(QDateTime(QDate(2025, 6, 15), QTime(9, 5)), "ANA"), "15/06 09:05 ANA");
  EXPECT_EQ(RAV::Carimbo(QDateTime(), "ANA"), "");
}

}  // namespace
