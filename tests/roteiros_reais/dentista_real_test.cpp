// The dental clinic on the real display, from an empty folder: a patient
// registered in the customers' register, whose dentist field opens the
// dentists' register over it (F3); there a dentist with her morning hours
// from Monday to Friday, a week of free slots generated from them ("Montar
// Agenda") and one slot deleted on its weekday's page; back in the
// patient's register the dentist chosen for her. Booking the patient into a
// slot belongs to modules this program does not have. Every step waits for
// its window, checks it is the active one, wholly on the screen, and reads
// what it stored.
#include "roteiros_reais/roteiro_loja.h"

namespace {

class DentistaReal : public RoteiroLoja {
protected:
  // The dentist's slots in the seven weekday tables.
  QString Horarios(const QString& onde = QString()) {
    QStringList partes;
    for (const char* t : {"segunda", "terca", "quarta", "quinta", "sexta", "sabado", "domingo"})
      partes << QStringLiteral("(select count(*) from %1 where dentista='DRA SORRISO'%2)")
                    .arg(QString::fromLatin1(t), onde);
    return Valor(QStringLiteral("select ") + partes.join(QLatin1Char('+')));
  }
};

TEST_F(DentistaReal, SemanaDoDentista) {
  AbrirLojaNova(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());

  // Tables, "Tabela de cliente": Insert, the patient's name; the page
  // "Clínica" (Ctrl+Tab four times from the legal name), Tab on to
  // "Dentista / Médico"; F3 there opens the dentists over the register.
  Passo(QStringLiteral("paciente"));
  AbrirNoModulo(Modulo::Tabelas, QStringList(2, QStringLiteral("Right")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Cliente*")));
  Teclas(QStringLiteral("Insert"));
  DigitarEnter(QStringLiteral("PACIENTE UM"));
  for (int i = 0; i < 4; ++i) Teclas(QStringLiteral("Ctrl+Tab"));
  for (int i = 0; i < 3; ++i) Teclas(QStringLiteral("Tab"));
  Passo(QStringLiteral("dentista"));
  Teclas(QStringLiteral("F3"));
  const QString dentistas = QStringLiteral("*Doutor*");
  ASSERT_TRUE(JanelaAtiva(dentistas));
  ASSERT_TRUE(NadaPorCima(dentistas));

  // Insert: the name, Enter to the CRO, Enter past the specialty to the
  // birth date; the hours' page (Ctrl+Tab): Monday to Friday mornings
  // 08:00 to 12:00, an appointment every 60 minutes, one chair (the
  // afternoon's and the night's four fields passed by Tab); "Salvar".
  Teclas(QStringLiteral("Insert"));
  DigitarEnter(QStringLiteral("DRA SORRISO"));
  DigitarEnter(QStringLiteral("12345"));
  Teclas(QStringLiteral("Return"));
  Teclas(QStringLiteral("Ctrl+Tab"));
  for (int dia = 0; dia < 5; ++dia) {
    for (const char* campo : {"0800", "1200", "60", "1"}) {
      Digitar(QString::fromLatin1(campo));
      Teclas(QStringLiteral("Tab"));
    }
    for (int i = 0; i < 8; ++i) Teclas(QStringLiteral("Tab"));
  }
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(EsperarValor(
      QStringLiteral("select concat_ws('|',nome,cro,time_format(segmanini,'%H:%i'),time_format(segmanfim,'%H:%i'),"
                     "segmanint,segmancad,time_format(sexmanini,'%H:%i'),time_format(sexmanfim,'%H:%i'),sexmanint,"
                     "sexmancad,ifnull(sabmancad,0)) from dentista where nome='DRA SORRISO'"),
      QStringLiteral("DRA SORRISO|12345|08:00|12:00|60|1|08:00|12:00|60|1|0")));
  ASSERT_TRUE(JanelaAtiva(dentistas));

  // "Montar Agenda" (Alt+M): the period from today, its end a week on
  // typed over today; Enter generates; "Sucesso" confirmed, Esc puts the
  // panel away. Five weekdays of five starts, one chair each.
  Passo(QStringLiteral("agenda"));
  Teclas(QStringLiteral("Alt+M"));
  Teclas(QStringLiteral("Tab"));
  DigitarEnter(Hoje().addDays(6).toString(QStringLiteral("ddMMyyyy")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Sucesso")));
  Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(JanelaAtiva(dentistas));
  ASSERT_TRUE(Esperar([&] { return Horarios() == QLatin1String("25"); }, QStringLiteral("25 slots")))
      << Horarios().toStdString();
  EXPECT_EQ(Valor(QStringLiteral("select concat_ws('|',count(*),min(time_format(data,'%H:%i')),"
                                 "max(time_format(data,'%H:%i')),min(quemgerou)) from segunda where dentista='DRA SORRISO'")),
            QStringLiteral("5|08:00|12:00|ANA"));
  Teclas(QStringLiteral("Esc"));

  // "Agenda Total" (from the grid Tab to the pages, Ctrl+Tab twice):
  // Monday's tab, Tab twice to its slots, the first row; Delete is its
  // "Excluir": "Sim".
  Passo(QStringLiteral("excluir horário"));
  for (int i = 0; i < 3; ++i) Teclas(QStringLiteral("Tab"));
  Teclas(QStringLiteral("Ctrl+Tab"));
  Teclas(QStringLiteral("Ctrl+Tab"));
  Teclas(QStringLiteral("Tab"));
  Teclas(QStringLiteral("Tab"));
  Teclas(QStringLiteral("Delete"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select count(*) from segunda where dentista='DRA SORRISO'"),
                           QStringLiteral("4")));
  EXPECT_EQ(Horarios(), QStringLiteral("24"));
  EXPECT_EQ(Valor(QStringLiteral("select min(time_format(data,'%H:%i')) from segunda where dentista='DRA SORRISO'")),
            QStringLiteral("09:00"));
  ASSERT_TRUE(JanelaAtiva(dentistas));

  // Esc closes the dentists; the patient's register has the keys on the
  // dentist field, whose list now holds her: typed, Alt+S saves the patient.
  Passo(QStringLiteral("dentista do paciente"));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(dentistas));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Cliente*")));
  Digitar(QStringLiteral("DRA SORRISO"));
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select dentista from cliente where fantasia='PACIENTE UM'"),
                           QStringLiteral("DRA SORRISO")));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("*Cliente*")));
  ASSERT_TRUE(MenuAtivo());
}

}  // namespace
