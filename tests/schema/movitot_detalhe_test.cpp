// The receipts report's detail follows the payment description of the
// master row, by group; a description with a quote is read as it is.
#include "schema/movitot_detalhe.h"
#include "shared/proceda.h"
#include "support/teste.h"

namespace {

// Fills a master table of totals and a table of receipts in the work database, then steps through
// the master and has MoviTotScroll load the detail for each row.
class MoviTot : public TesteComBanco {};

TEST_F(MoviTot, DetalheDaFormaDoRegistroMestre) {
  Conectar();
  const QString tmp = Nome() + QStringLiteral("tmp");
  Sql("create table movitot (descricao varchar(30), valorentrada double)", tmp);
  Sql("create table moviment (descricao varchar(30), documento varchar(20), grupo varchar(10))", tmp);
  Sql("insert into movitot values ('DINHEIRO',30),('CARTAO D''OURO',10)", tmp);
  // VN-2 of group B goes in before VN-1 of group A, so reading VN-1 first shows that DINHEIRO's
  // detail does not follow the order of insertion.
  Sql("insert into moviment values ('DINHEIRO','VN-2','B'),('CARTAO D''OURO','VN-3','A'),('DINHEIRO','VN-1','A')",
      tmp);
  TConsulta mestre(&Proceda->Tmp), detalhe;
  mestre.SetSQL("select descricao,valorentrada from movitot order by descricao");
  mestre.Open();
  struct {
    const char* descricao;
    QStringList documentos;
  } const casos[] = {{"CARTAO D'OURO", {"VN-3"}}, {"DINHEIRO", {"VN-1", "VN-2"}}};
  for (const auto& c : casos) {
    ASSERT_EQ(mestre.FieldByName("descricao").AsString(), QString::fromLatin1(c.descricao));
    // Called again after each move of mestre, since the detail depends on its current row; the
    // loop below then reads from the first receipt.
    MoviTotScroll(mestre, detalhe);
    QStringList documentos;
    for (; !detalhe.Eof(); detalhe.Next()) documentos << detalhe.FieldByName("documento").AsString();
    EXPECT_EQ(documentos, c.documentos) << c.descricao;
    mestre.Next();
  }
}

}  // namespace
