// Rules of the organizer at work: who may forward, delete and return to the
// client, the creation entry, the reminder's checks and the grid's colours.
#include <gtest/gtest.h>

#include "crm/regras/andamentos.h"
#include "support/texto_teste.h"

namespace RA = RegrasAndamento;

namespace {

// The checks take the user's nickname first, then two nicknames to compare it with, then a flag.
// Letter case is ignored, but a nickname that is only part of another one does not match.
TEST(RegrasAndamento, QuemPodeComparaApelidosInteiros) {
  // "ANA" is not "MARIANA": nicknames compare whole, in capitals.
  EXPECT_FALSE(RA::PodeRetornar("ANA", "MARIANA", "JOSEANA", false));
  // Being one of the two people named is enough to return to the client; a stranger to the
  // activity gets through only when the last argument is true.
  EXPECT_TRUE(RA::PodeRetornar("mariana", "MARIANA", "BETO", false));
  EXPECT_TRUE(RA::PodeRetornar("ANA", "BETO", "CARLA", true));
  // Forwarding is not symmetric: the third nickname may always forward, while the second also
  // needs the flag. ANA is refused on the next line with nothing changed but that flag.
  EXPECT_TRUE(RA::PodeEncaminhar("ANA", "ANA", "BETO", true));
  EXPECT_FALSE(RA::PodeEncaminhar("ANA", "ANA", "BETO", false));
  EXPECT_TRUE(RA::PodeEncaminhar("BETO", "ANA", "BETO", false));
  // The first argument alone lets EVA, who is neither person, delete an entry; without it and
  // without the last flag even BETO is refused.
  EXPECT_TRUE(RA::PodeExcluirEntrada(true, "EVA", "ANA", "BETO", false));
  EXPECT_FALSE(RA::PodeExcluirEntrada(false, "BETO", "ANA", "BETO", false));
  const QDateTime t(QDate(2025, 3, 5), QTime(8, 0));
  // An entry counts as the creation entry only when both nicknames match and the four times are
  // identical. One second of difference in a single time is enough to make it an ordinary entry.
  EXPECT_TRUE(RA::EntradaDeCriacao("ana", "ANA", t, t, t, t));
  EXPECT_FALSE(RA::EntradaDeCriacao("ANA", "ANA", t, t, t, t.addSecs(1)));
  EXPECT_FALSE(RA::EntradaDeCriacao("BETO", "ANA", t, t, t, t));
}

// An empty answer means the name may be changed. The archive is checked before the right: BETO,
// archived and without the right, gets the archive's text, and ANA is refused there even with the
// right, while EVA with the right passes.
TEST(RegrasAndamento, NomeDaAtividadeSoComODireito) {
  const QString criador = QStringLiteral(", esse campo só pode ser alterado pelo Criador, Responsável ou com direitos "
                                         "especiais !!!");
  const QString arquivo = QStringLiteral(", registros concluídos não podem ser alterados !!!");
  struct Caso {
    const char* eu;
    bool arquivo, direito;
    QString recusa;
  } casos[] = {{"ana", false, false, criador},  // the creator without the right
               {"BETO", false, false, criador},  // the responsible without it
               {"EVA", false, false, criador},
               {"ANA", false, true, QString()},
               {"EVA", false, true, QString()},
               {"ANA", true, true, arquivo},  // the creator in the archive, right or not
               {"BETO", true, false, arquivo},
               {"EVA", true, true, QString()}};
  for (const Caso& c : casos)
    EXPECT_EQ(RA::RecusaNomeAtividade(c.eu, "ANA", "BETO", c.arquivo, c.direito), c.recusa)
        << c.eu << c.arquivo << c.direito;
}

// An alert equal to the current time or to the activity's deadline is accepted; a minute beyond is
// not. An entry deadline that has already passed stops limiting the alert, which is why a date 30
// days after the deadline passes in the row using passado.
TEST(RegrasAndamento, AlertaEntreAgoraEOPrazo) {
  const QDateTime agora(QDate(2025, 3, 5), QTime(10, 0));
  const QDateTime prazo = agora.addDays(1), passado = agora.addDays(-1);
  const struct {
    QDateTime alerta, prazoEntrada, prazoAtividade;
    const char* recusa;
  } casos[] = {
      {{}, {}, {}, "não pode ficar em branco"},
      {agora.addSecs(-60), {}, {}, "não pode ser menor que a data hora atual"},
      {agora, {}, {}, ""},
      {prazo.addSecs(60), prazo, {}, "maior que o prazo do andamento"},
      {prazo.addDays(30), passado, {}, ""},
      {prazo.addSecs(60), {}, prazo, "maior que o prazo para solução da atividade"},
      {prazo, {}, prazo, ""},
  };
  for (const auto& c : casos) {
    const QString r = RA::RecusaAlerta(c.alerta, agora, c.prazoEntrada, c.prazoAtividade);
    // An empty text in the table means the alert is accepted. Refusals are matched by a fragment,
    // so the words around it can change without breaking the case.
    if (*c.recusa)
      EXPECT_TRUE(r.contains(QString::fromUtf8(c.recusa))) << r.toStdString();
    else
      EXPECT_TRUE(r.isEmpty()) << r.toStdString();
  }
  // The return date is read as a day with a two-digit year; a four-digit year followed by a time
  // gives an invalid value, not a guess.
  EXPECT_TRUE(RA::LerDataRetorno("05/03/25").isValid());
  EXPECT_FALSE(RA::LerDataRetorno("05/03/2025 10:00").isValid());
}

TEST(RegrasAndamento, CoresDaGrade) {
  // Another user's entry, seen and open: orange under "Responsável", black
  // on white elsewhere.
  const RA::TEntradaCor visto{"CARLA", true, false};
  // The second argument says whether the cell belongs to the "Responsável" column, so the same
  // entry is coloured twice here, with only that argument changed.
  const RA::TCorCelula r = RA::CorAndamento(visto, true, "ANA", "BETO", "EVA", "");
  EXPECT_EQ(r.Fundo, QColor(255, 128, 0));
  EXPECT_EQ(r.Texto, QColor(Qt::white));
  const RA::TCorCelula o = RA::CorAndamento(visto, false, "ANA", "BETO", "EVA", "");
  EXPECT_EQ(o.Fundo, QColor(Qt::white));
  EXPECT_EQ(o.Texto, QColor(Qt::black));
  EXPECT_EQ(RA::CorAndamento({"BETO", false, false}, true, "ANA", "BETO", "EVA", "").Figura,
            RA::FiguraAndamento::Responsavel);
  // The nickname is matched without regard to case: the entry's "EVA" meets "eva" and turns yellow
  // outside the "Responsável" column too.
  EXPECT_EQ(RA::CorAndamento({"EVA", false, false}, false, "ANA", "BETO", "eva", "").Fundo, QColor(255, 255, 0));
}

}  // namespace
