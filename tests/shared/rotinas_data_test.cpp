// Date and time routines: texts, SQL literals, month ends, durations.
#include <gtest/gtest.h>

#include "shared/proceda.h"

namespace {

using D = TFormProceda;

QString uData(const char* texto) { return QString::fromUtf8(texto); }
// Without a time the moment is midnight, which the tests of date-only texts below rely on.
QDateTime momento(int a, int m, int d, int h = 0, int mi = 0, int s = 0) {
  return QDateTime(QDate(a, m, d), QTime(h, mi, s));
}

TEST(RotinasData, ValorParaTexto) {
  const QDateTime v = momento(2024, 3, 5, 9, 5, 7);  // a Tuesday
  EXPECT_EQ(D::DiaSemana(v), uData("Terça"));
  EXPECT_EQ(D::DiaSemana(QDate(2024, 3, 3)), uData("Domingo"));
  EXPECT_EQ(D::DiaSemana(QDate(2024, 3, 9)), uData("Sábado"));
  EXPECT_EQ(D::NomeMes(v), uData("Março"));
  EXPECT_EQ(D::DiaDoisDigitos(v), uData("05"));
  EXPECT_EQ(D::DiaDoMes(v), 5);
  EXPECT_EQ(D::MesDoisDigitos(v), uData("03"));
  EXPECT_EQ(D::AnoQuatroDigitos(v), uData("2024"));
  // QDate(24, 1, 1) is the year 24 itself, not 2024; a year of two digits is read as one of the
  // 2000s.
  EXPECT_EQ(D::AnoQuatroDigitos(QDate(24, 1, 1)), uData("2024"));
  EXPECT_EQ(D::AnoDoisDigitos(v), uData("24"));
  EXPECT_EQ(D::AnoDoisDigitos(QDate(24, 1, 1)), uData("24"));
  EXPECT_EQ(D::DataComDiaSemana(v), uData("Ter, 05/03/24"));
  EXPECT_EQ(D::DataComDiaSemana(QDate(2023, 12, 30)), uData("Sáb, 30/12/23"));
  EXPECT_EQ(D::DataPorExtenso(v), uData("05 de Março de 2024"));
  EXPECT_EQ(D::DataAnoCurto(v), uData("05/03/24"));
  EXPECT_EQ(D::DataDdMmAa(QDate(2005, 11, 1)), uData("01/11/05"));
  EXPECT_EQ(D::DataDdMmAaaa(v), uData("05/03/2024"));
  EXPECT_EQ(D::DataHoraTexto(v), uData("05/03/2024 09:05:07"));
  EXPECT_EQ(D::HoraTexto(v), uData("09:05:07"));
  // Day and month are padded here but hour and minute are not: 09:05 becomes "9:5".
  EXPECT_EQ(D::DiaMesHora(v), uData("05/03 9:5"));

  // Outside the calendar: empty texts.
  for (const QDate& fora : {QDate(), QDate(10000, 1, 1)}) {
    // The time is a valid one, so the empty result of HoraTexto comes from the date alone. Year
    // 10000 is a valid QDate but no longer fits four digits.
    const QDateTime vf(fora, QTime(1, 2, 3));
    EXPECT_EQ(D::DataAnoCurto(fora), QString());
    EXPECT_EQ(D::DataDdMmAa(fora), QString());
    EXPECT_EQ(D::DataDdMmAaaa(fora), QString());
    EXPECT_EQ(D::DataHoraTexto(vf), QString());
    EXPECT_EQ(D::HoraTexto(vf), QString());
    EXPECT_EQ(D::DiaMesHora(vf), QString());
  }
}

// The literals carry their own quotes, and a blank date becomes an unquoted null, so the caller
// adds no quotes. DataSql pulls a day past the month end back to the last one: 31/02 gives 28 in
// 2023 and 29 in 2024.
TEST(RotinasData, LiteraisSql) {
  struct {
    const char *texto, *sql;
  } datas[] = {{"05/03/2024", "'2024-03-05'"},      {"", "null"},
               {"  /  /    ", "null"},              {"31/02/2023", "'2023-02-28'"},
               {"31/02/2024", "'2024-02-29'"},      {"31/04/2024", "'2024-04-30'"},
               {"05/03/2024 14:07:09", "'2024-03-05'"}, {"5/3/24", "'2024-03-05'"},
               {"00/03/2024", "null"},              {"99/99/9999", "'0001-01-01'"}};
  for (const auto& c : datas) {
    EXPECT_EQ(D::DataSql(uData(c.texto)), uData(c.sql)) << c.texto;
    // DataIso must give the same text without quotes, so the expected value is derived from the
    // SQL one. A blank date therefore stays the word "null", not an empty text.
    QString iso = uData(c.sql);
    EXPECT_EQ(D::DataIso(uData(c.texto)), iso.remove(QLatin1Char('\''))) << c.texto;
  }

  // A missing time is filled with 00:00:00 and missing seconds with :00; a year of two digits goes
  // to the 2000s, as in DataSql.
  struct {
    const char *texto, *sql;
  } datasHoras[] = {{"05/03/2024 14:07:09", "'2024-03-05 14:07:09'"},
                    {"05/03/24 14:07:09", "'2024-03-05 14:07:09'"},
                    {"05/03/2024", "'2024-03-05 00:00:00'"},
                    {"05/03/2024 14:07", "'2024-03-05 14:07:00'"},
                    {"   ", "null"},
                    {"05/13/24 14:07:09", "'2024-13-05 14:07:09'"},  // unreadable, two-digit branch as it stands
                    {"31/02/2024 10:00:00", "'2024-02-31 10:00:00'"}};
  for (const auto& c : datasHoras) {
    EXPECT_EQ(D::DataHoraSql(uData(c.texto)), uData(c.sql)) << c.texto;
    QString iso = uData(c.sql);
    EXPECT_EQ(D::DataHoraIso(uData(c.texto)), iso.remove(QLatin1Char('\''))) << c.texto;
  }

  // A missing time and an explicit midnight both become one minute past midnight; another time is
  // left as it was, seconds included.
  EXPECT_EQ(D::DataComHora(uData("05/03/2024")), uData("05/03/2024 00:01"));
  EXPECT_EQ(D::DataComHora(uData("05/03/2024 00:00")), uData("05/03/2024 00:01"));
  EXPECT_EQ(D::DataComHora(uData("05/03/2024 14:07:09")), uData("05/03/2024 14:07:09"));
  EXPECT_EQ(D::NormalizaDataHora(uData("5/3/2024 14:07:09")), uData("05/03/2024 14:07:09"));
  // Day 31 goes back to 30 in April, and what follows the time is dropped.
  EXPECT_EQ(D::NormalizaDataHora(uData("31/04/2024 08:00:00 x")), uData("30/04/2024 08:00:00"));
}

// Two different dates stand for no value: blank text gives 30/12/1899, while text that cannot be
// read, month 13 included, gives 01/01/0001. A caller that tests for one does not catch the other.
// Day 31 in a shorter month is no failure but becomes the last day.
TEST(RotinasData, TextoParaValor) {
  struct {
    const char* texto;
    QDate data;
  } datas[] = {{"05/03/2024", QDate(2024, 3, 5)},   {" 5/3/2024 ", QDate(2024, 3, 5)},
               {"29/02/2024", QDate(2024, 2, 29)},  {"29/02/2023", QDate(2023, 2, 28)},
               {"31/02/2024", QDate(2024, 2, 29)},  {"31/04/2024", QDate(2024, 4, 30)},
               {"31/12/2024", QDate(2024, 12, 31)}, {"05/03/2024 23:59", QDate(2024, 3, 5)},
               {"", QDate(1899, 12, 30)},           {"  ", QDate(1899, 12, 30)},
               {"ab/cd/efgh", QDate(1, 1, 1)},      {"05/13/2024", QDate(1, 1, 1)},
               {"01/01/99", QDate(2099, 1, 1)}};
  for (const auto& c : datas) EXPECT_EQ(D::TextoParaData(uData(c.texto)), c.data) << c.texto;

  EXPECT_EQ(D::TextoParaDataHora(uData("05/03/2024 14:07:09")), momento(2024, 3, 5, 14, 7, 9));
  EXPECT_EQ(D::TextoParaDataHora(uData("05/03/2024")), momento(2024, 3, 5));
  // A time alone is put on the same date a blank text gives, 30/12/1899.
  EXPECT_EQ(D::TextoParaDataHora(uData("14:07")), momento(1899, 12, 30, 14, 7));
  // The failure value has a time of its own, 12 seconds and 12 milliseconds past midnight, so
  // comparing it with plain midnight of year 1 would not match.
  EXPECT_EQ(D::TextoParaDataHora(uData("31/02/2024 10:00")), QDateTime(QDate(1, 1, 1), QTime(0, 0, 12, 12)));
  EXPECT_EQ(D::TextoParaHora(uData("14:07:09")), QTime(14, 7, 9));
  EXPECT_EQ(D::TextoParaHora(uData("2:05 PM")), QTime(14, 5));
  // An hour out of range and an empty text both give midnight, which the caller cannot tell from a
  // real 00:00.
  EXPECT_EQ(D::TextoParaHora(uData("25:00")), QTime(0, 0));
  EXPECT_EQ(D::TextoParaHora(uData("")), QTime(0, 0));
}

// The plain form read straight must give what Qt's format parser gives, the
// days outside the calendar and every other form included.
TEST(RotinasData, LerDdMmAaaaComoOParserDoQt) {
  // The list mixes days outside the calendar, short fields, blanks at either end, other separators
  // and digits that are not ASCII. The expected value comes from Qt itself, so a new form needs
  // just its text here.
  QStringList textos = {"29/02/2024", "29/02/2023",  "31/02/2024",  "31/04/2024", "00/01/2024", "01/00/2024",
                        "32/01/2024", "01/13/2024",  "01/01/0000",  "01/01/0001", "31/12/9999", "1/3/2024",
                        "05/03/24",   " 05/03/2024", "05/03/2024 ", "05-03-2024", "ab/cd/efgh", "05/03/2024 10:00",
                        "",           "٠٥/٠٣/٢٠٢٤"};
  // Adds each day of 2023 and 2024, 731 in all, to cover one common and one leap year.
  for (QDate d(2023, 1, 1); d.year() < 2025; d = d.addDays(1)) textos << d.toString(QStringLiteral("dd/MM/yyyy"));
  for (const QString& t : textos)
    EXPECT_EQ(D::LerDdMmAaaa(t), QDate::fromString(t, QStringLiteral("dd/MM/yyyy"))) << t.toStdString();
  // A null string is tried apart from the empty one in the list.
  EXPECT_EQ(D::LerDdMmAaaa(QString()), QDate());
}

// 1900 and 2000 check the century rule: only the one divisible by 400 has 29 days in February.
TEST(RotinasData, Calendario) {
  struct {
    QDate data;
    int ultimo;
  } fins[] = {{QDate(2024, 2, 10), 29}, {QDate(2023, 2, 1), 28}, {QDate(1900, 2, 1), 28},
              {QDate(2000, 2, 1), 29},  {QDate(2024, 4, 30), 30}, {QDate(2024, 12, 1), 31}};
  for (const auto& c : fins) {
    EXPECT_EQ(D::UltimoDiaMes(c.data), c.ultimo) << c.data.toString().toStdString();
    EXPECT_EQ(D::DataUltimoDiaMes(c.data), QDate(c.data.year(), c.data.month(), c.ultimo));
  }

  // Counts the calendar months touched, both ends included, whatever the days: 15 January to 10
  // March is 3. An end in an earlier month gives an empty text, not zero or a negative number.
  EXPECT_EQ(D::QtdeMeses(QDate(2024, 1, 15), QDate(2024, 3, 10)), uData("3"));
  EXPECT_EQ(D::QtdeMeses(QDate(2024, 11, 1), QDate(2025, 2, 28)), uData("4"));
  EXPECT_EQ(D::QtdeMeses(QDate(2024, 5, 1), QDate(2024, 5, 31)), uData("1"));
  EXPECT_EQ(D::QtdeMeses(QDate(2024, 5, 1), QDate(2024, 4, 1)), QString());

  EXPECT_EQ(D::AnosEntre(momento(1990, 3, 5), momento(2024, 3, 5)), uData("33"));
  EXPECT_EQ(D::AnosEntre(momento(1990, 3, 5), momento(2024, 10, 5)), uData("34"));

  // Seconds are dropped, not rounded: 10:05:59 is 10 * 60 + 5 = 605. A text without a colon is
  // taken as minutes.
  EXPECT_EQ(D::HoraEmMinutos(uData("02:30")), 150);
  EXPECT_EQ(D::HoraEmMinutos(uData("10:05:59")), 605);
  EXPECT_EQ(D::HoraEmMinutos(uData("45")), 45);

  // A month counts as 30 days (2592000 seconds) and a year as 365 (31536000), so the result is not
  // a true count of elapsed seconds. The LL suffixes matter: the year's product is over 63
  // thousand million and would overflow a 32-bit int.
  EXPECT_EQ(D::SegundosData(momento(2024, 3, 5, 1, 2, 3)),
            3 + 2 * 60 + 3600 + 5 * 86400 + 3 * 2592000LL + 2024 * 31536000LL);

  const QDateTime agora = momento(2024, 3, 5, 12, 0, 0);
  // 3725 seconds are 1 h, 2 min and 5 s, set after the days and a point. The fixed end moment
  // keeps the result exact.
  EXPECT_EQ(D::TempoDecorridoDesde(agora.addDays(-12).addSecs(-3725), agora), uData("12.01:02:05"));
  EXPECT_EQ(D::TempoDecorridoDesde(agora.addMSecs(-59500), agora), uData("01:00"));  // rounded
  // With no end given the real clock is used, so only the days are compared; the seconds may
  // change between the two readings.
  EXPECT_TRUE(D::TempoDecorridoDesde(QDateTime::currentDateTime().addDays(-12)).startsWith(uData("12.")));
}

TEST(RotinasData, Duracoes) {
  // Both texts start at the largest unit that is not zero and then show the smaller ones even at
  // zero: 3600 is "01h 00m 00s". Minutes are the exception in the first form, where 59 seconds
  // still show "00:59". 90061 is 86400 + 3600 + 60 + 1, one of each unit.
  struct {
    qint64 segundos;
    const char *hora, *duracao;
  } segundos[] = {{59, "00:59", "59s"},
                  {5, "00:05", "05s"},
                  {0, "00:00", "00s"},
                  {125, "02:05", "02m 05s"},
                  {3600, "01:00:00", "01h 00m 00s"},
                  {3725, "01:02:05", "01h 02m 05s"},
                  {90061, "01.01:01:01", "01d 01h 01m 01s"},
                  {86400, "01.00:00:00", "01d 00h 00m 00s"},
                  {100 * 86400, "100.00:00:00", "100d 00h 00m 00s"}};
  for (const auto& c : segundos) {
    EXPECT_EQ(D::SegundosParaHora(c.segundos), uData(c.hora)) << c.segundos;
    EXPECT_EQ(D::DuracaoTexto(c.segundos), uData(c.duracao)) << c.segundos;
  }

  EXPECT_EQ(D::MinutosParaHora(125), uData("02:05"));
  EXPECT_EQ(D::MinutosParaHora(-125), uData("-02:05"));
  // The sign must be kept apart from the hours: here they are zero and could not carry it.
  EXPECT_EQ(D::MinutosParaHora(-5), uData("-00:05"));
  // Hours run past 24 without turning into days, unlike in SegundosParaHora.
  EXPECT_EQ(D::MinutosParaHora(6000), uData("100:00"));

  // The unit follows the size: 1500 is 1440 + 60, one day and one hour; 60 is already hours, and
  // below that the text is in minutes.
  EXPECT_EQ(D::FormatarDuracao(1500), uData("01d 01:00"));
  EXPECT_EQ(D::FormatarDuracao(75), uData("01:15 hr"));
  EXPECT_EQ(D::FormatarDuracao(5), uData("05 min"));
  EXPECT_EQ(D::FormatarDuracao(60), uData("01:00 hr"));
}

}  // namespace
