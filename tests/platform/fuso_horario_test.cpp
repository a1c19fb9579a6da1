// The machine's zone named to the C library once: a process without TZ gets
// the zone file's name, one that has TZ keeps it, and local dates and times
// convert as they did before.
#include <QDateTime>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <time.h>

#include "platform/fuso_horario.h"

namespace {

TEST(FusoHorario, SoSemTzOArquivoDoFusoENomeado) {
  const struct {
    bool tzDefinido, arquivo;
    const char* resultado;
  } casos[] = {
      {false, true, ":/etc/localtime"},
      {false, false, ""},
      {true, true, ""},
      {true, false, ""},
  };
  for (const auto& c : casos)
    EXPECT_EQ(FusoParaBiblioteca(c.tzDefinido, c.arquivo), QByteArray(c.resultado)) << c.tzDefinido << " " << c.arquivo;
}

// Local times across a year (both sides of any summer time the machine's
// zone has) as instants, and instants as local times.
std::vector<qint64> conversoesLocais() {
  std::vector<qint64> r;
  for (int mes = 1; mes <= 12; ++mes)
    for (const QTime hora : {QTime(0, 30), QTime(12, 0, 1), QTime(23, 59, 59)}) {
      const QDateTime local(QDate(2025, mes, 15), hora);
      r.push_back(local.toMSecsSinceEpoch());
      r.push_back(QDateTime::fromMSecsSinceEpoch(local.toMSecsSinceEpoch() + 3600000).time().msecsSinceStartOfDay());
    }
  return r;
}

TEST(FusoHorario, OProcessoSemTzConverteComoAntes) {
  const bool definido = qEnvironmentVariableIsSet("TZ");
  const QByteArray antes = qgetenv("TZ");
  qunsetenv("TZ");
  tzset();
  const std::vector<qint64> semTz = conversoesLocais();
  PrepararFusoHorario();
  if (QFileInfo::exists(QStringLiteral("/etc/localtime")))
    EXPECT_EQ(qgetenv("TZ"), QByteArray(":/etc/localtime"));
  else
    EXPECT_FALSE(qEnvironmentVariableIsSet("TZ"));
  tzset();
  EXPECT_EQ(conversoesLocais(), semTz);
  // A zone given is kept, even the empty one (UTC).
  for (const QByteArray& dado : {QByteArray("America/Sao_Paulo"), QByteArray()}) {
    qputenv("TZ", dado);
    PrepararFusoHorario();
    EXPECT_TRUE(qEnvironmentVariableIsSet("TZ"));
    EXPECT_EQ(qgetenv("TZ"), dado);
  }
  if (definido)
    qputenv("TZ", antes);
  else
    qunsetenv("TZ");
  tzset();
}

}  // namespace
