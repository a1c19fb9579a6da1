// The restaurant tables: the hundred default tables, and the states of the
// tables restored from the day's open sales.
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "support/teste.h"

namespace {

class Mesas : public TesteComBanco {
 protected:
  // The movement and ledger columns the restoring reads.
  void CriarMovimento() {
    Sql("create table venda (recno int auto_increment primary key, numero varchar(20), placa varchar(20), "
        "observacao blob, data date)",
        Nome());
    Sql("create table vendadet (recno int auto_increment primary key, numero varchar(20))", Nome());
    Sql("create table recpag (recno int auto_increment primary key, documento varchar(20))", Nome());
  }
  void Venda(const char* numero, const char* placa, const char* observacao, const char* data, bool itens, bool titulo) {
    Sql(QStringLiteral("insert into venda (numero,placa,observacao,data) values ('%1','%2','%3',%4)")
            .arg(QLatin1String(numero), QLatin1String(placa), QLatin1String(observacao), QLatin1String(data)),
        Nome());
    if (itens) Sql(QStringLiteral("insert into vendadet (numero) values ('%1')").arg(QLatin1String(numero)), Nome());
    if (titulo)
      Sql(QStringLiteral("insert into recpag (documento) values ('%1/01')").arg(QLatin1String(numero)), Nome());
  }
  QString Mesa(const char* mesa) {
    return Valor(QStringLiteral("select concat_ws('|',situacao,numerovenda) from mesas where mesa='%1'")
                     .arg(QLatin1String(mesa)),
                 Nome());
  }
};

TEST_F(Mesas, EstadosRestauradosDasVendasAbertasDoDia) {
  Conectar();
  CriarMovimento();
  Venda("VN-00000001/26", "5", "", "curdate()", true, false);
  Venda("VN-00000002/26", "07", "Saida da pre-conta", "curdate()", true, false);
  Venda("VN-00000003/26", "9", "", "curdate()", true, true);     // paid
  Venda("VN-00000004/26", "11", "", "curdate()", false, false);  // no items
  Venda("VN-00000005/26", "12", "", "curdate() - interval 1 day", true, false);
  Venda("VN-00000006/26", "", "", "curdate()", true, false);     // no table
  Venda("VN-00000007/26", "150", "", "curdate()", true, false);  // beyond the hundred
  TGenericoDb modulo;
  modulo.CriaMesas();

  struct {
    const char* mesa;
    const char* estado;
  } const casos[] = {
      {"005", "F|VN-00000001/26"}, {"007", "C|VN-00000002/26"}, {"009", "L"}, {"011", "L"}, {"012", "L"},
      {"150", "F|VN-00000007/26"},
  };
  for (const auto& c : casos) EXPECT_EQ(Mesa(c.mesa), QLatin1String(c.estado)) << c.mesa;
  EXPECT_EQ(Valor("select count(*) from mesas", Nome()), QStringLiteral("101"));
  EXPECT_EQ(Valor("select count(*) from mesas where situacao='L'", Nome()), QStringLiteral("98"));
}

TEST_F(Mesas, TabelaComUmaLinhaNaoRecebeSementeNemRestauracao) {
  Conectar();
  CriarMovimento();
  Venda("VN-00000001/26", "5", "", "curdate()", true, false);
  TGenericoDb modulo;
  modulo.CriaMesas();
  Sql("delete from mesas where mesa<>'005'", Nome());
  Sql("update mesas set situacao='L',numerovenda=null", Nome());
  modulo.CriaMesas();
  EXPECT_EQ(Valor("select count(*) from mesas", Nome()), QStringLiteral("1"));
  EXPECT_EQ(Mesa("005"), QStringLiteral("L"));
}

TEST_F(Mesas, NumeroDaMesaSoComDigitosCompletadoComZeros) {
  Conectar();
  CriarMovimento();
  Venda("VN-00000001/26", "7", "saida:[12/12/2026]", "curdate()", true, false);  // lower case: still open
  Venda("VN-00000002/26", "Mesa 12", "Saida:[12/12/2026 21:00]", "curdate()", true, false);
  Venda("VN-00000003/26", "Balcao", "", "curdate()", true, false);  // no number: no table
  TGenericoDb modulo;
  modulo.CriaMesas();
  EXPECT_EQ(Mesa("007"), QStringLiteral("F|VN-00000001/26"));
  EXPECT_EQ(Mesa("012"), QStringLiteral("C|VN-00000002/26"));
  EXPECT_EQ(Valor("select count(*) from mesas", Nome()), QStringLiteral("100"));
}

}  // namespace
