// The counter table: one seed row with the year, never a second one.
#include "support/teste.h"

#include "schema/generico_db.h"
#include "schema/tabela_contador.h"
#include "shared/proceda.h"

namespace {

// Checks that the seed year is the last two digits of the year in a day/month/year text, with "99"
// when the text is no date, and then that creating the counter table on a real database seeds it.
// Numbering needs that single row, so the second test ends by drawing a number from it.
TEST(SementeDoContador, AnoDaDataHora) {
  EXPECT_EQ(AnoDaSemente(QStringLiteral("05/03/2026 10:11:12")), QStringLiteral("26"));
  EXPECT_EQ(AnoDaSemente(QStringLiteral("01/01/2000 00:00:00")), QStringLiteral("00"));
  EXPECT_EQ(AnoDaSemente(QStringLiteral("nao e data")), QStringLiteral("99"));
}

TEST_F(TesteComBanco, ContadorCriadoComUmaLinha) {
  Conectar();
  TGenericoDb db;
  db.CriaContador();
  // The repeated call meets a table that already has its row and must not add another.
  db.CriaContador();
  db.CriaDolar();
  EXPECT_EQ(Valor(QStringLiteral("select count(*) from contador"), Nome()), QStringLiteral("1"));
  EXPECT_EQ(Valor(QStringLiteral("select anoatual from contador"), Nome()),
            QString::number(QDate::currentDate().year() % 100).rightJustified(2, QLatin1Char('0')));
  // The counters start as null, not 0, and the first number drawn below must still come out as 1.
  EXPECT_EQ(Valor(QStringLiteral("select count(*) from contador where venda is null and prevenda is null"), Nome()),
            QStringLiteral("1"));
  const auto colunas = [this](const char* pedido, const char* condicao) {
    return Valor(QStringLiteral("select %1 from information_schema.columns where table_schema='%2' and %3")
                     .arg(QLatin1String(pedido), Nome(), QLatin1String(condicao)));
  };
  EXPECT_EQ(colunas("count(*)", "table_name='contador'"), QStringLiteral("55"));  // the minutes' one last
  EXPECT_EQ(colunas("data_type", "table_name='contador' and column_name='Dav'"), QStringLiteral("bigint"));
  EXPECT_EQ(colunas("count(*)", "table_name='dolar'"), QStringLiteral("4"));
  // The numbering draws on the seeded row.
  EXPECT_EQ(Proceda->ProximoNumero(QString(), QStringLiteral("PV"), QString()), QStringLiteral("PV0000000001"));
}

}  // namespace
