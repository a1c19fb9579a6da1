// Fiscal printer records: the reductions table with its movement dates, the
// printer register and the PAF stock snapshot.
#include "support/teste.h"

#include "schema/generico_db.h"
#include "shared/proceda.h"

namespace {

TEST_F(TesteComBanco, ReducoesEImpressorasFiscais) {
  Conectar();
  TGenericoDb db;
  db.CriaImpFiscal();
  db.CriaSint60A();
  const auto colunas = [&](const char* tabela) {
    return Valor(QStringLiteral("select count(*) from information_schema.columns where table_schema='%1' and "
                                "table_name='%2'")
                     .arg(Nome(), QLatin1String(tabela)));
  };
  EXPECT_EQ(colunas("sint60a"), "34");
  EXPECT_EQ(colunas("impfiscal"), "11");
  // The PAF stock snapshot the fiscal menu reads exists (empty) before the
  // printer layer first rebuilds it.
  db.CriaEstImgPaf();
  EXPECT_EQ(colunas("estimgpaf"), "16");
  EXPECT_EQ(Valor(QStringLiteral("select count(*) from estimgpaf"), Nome()), "0");
  EXPECT_EQ(Valor(QStringLiteral("select column_type from information_schema.columns where table_schema='%1' and "
                                 "table_name='impfiscal' and column_name='GT'")
                      .arg(Nome())),
            "varchar(20)");

  // A reduction without its movement date takes its issue date; one with a
  // date keeps it.
  Sql(QStringLiteral("insert into sint60a (Emissao,dataMovimento,ContadorZ) values ('2013-05-02',null,'1'),"
                     "('2013-05-02','2013-05-01','2')"),
      Nome());
  db.CriaSint60A();
  EXPECT_EQ(Valor(QStringLiteral("select group_concat(dataMovimento order by ContadorZ) from sint60a"), Nome()),
            "2013-05-02,2013-05-01");
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

}  // namespace
