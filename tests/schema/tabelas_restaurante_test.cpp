// The restaurant tables: the hundred default tables, and the states of the
// tables restored from the day's open sales.
#include "platform/sonda_banco.h"
#include "schema/declaracao.h"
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

// The seed rows go in one statement, in their order; a statement the server
// refuses (a repeated key) leaves the rows to one insert each, as before.
TEST_F(Mesas, SementesNumSoComandoOuUmaAUmaQuandoRecusadas) {
  Conectar();
  CriarMovimento();
  int insercoes = 0;
  SondaDoBanco().AoEnviar = [&](const TConexao&, const QByteArray& sql) {
    if (sql.trimmed().toLower().startsWith("insert into mesas")) ++insercoes;
  };
  TGenericoDb modulo;
  modulo.CriaMesas();
  SondaDoBanco().AoEnviar = nullptr;
  EXPECT_EQ(insercoes, 1);
  EXPECT_EQ(Valor("select count(*) from mesas", Nome()), QStringLiteral("100"));
  // Numbered by the server in the rows' order.
  EXPECT_EQ(Valor("select count(*) from mesas a join mesas b on a.recno<b.recno and a.mesa>b.mesa", Nome()),
            QStringLiteral("0"));
  EXPECT_EQ(Valor("select group_concat(mesa order by recno) from (select recno,mesa from mesas order by recno "
                  "limit 3) x",
                  Nome()),
            QStringLiteral("001,002,003"));

  Sql("create table sementes (codigo varchar(5) primary key)", Nome());
  int enviadas = 0;
  SondaDoBanco().AoEnviar = [&](const TConexao&, const QByteArray& sql) {
    if (sql.trimmed().toLower().startsWith("insert into sementes")) ++enviadas;
  };
  EXPECT_TRUE(SemearTabela(QStringLiteral("sementes"), QStringLiteral("codigo"),
                           QStringLiteral("insert into sementes (codigo) values "), {{"A"}, {"B"}, {"A"}, {"C"}}));
  SondaDoBanco().AoEnviar = nullptr;
  EXPECT_EQ(enviadas, 5);  // all four at once, then one at a time
  EXPECT_EQ(Valor("select group_concat(codigo order by codigo) from sementes", Nome()), QStringLiteral("A,B,C"));
  // A table with rows is left alone.
  EXPECT_FALSE(SemearTabela(QStringLiteral("sementes"), QStringLiteral("codigo"),
                            QStringLiteral("insert into sementes (codigo) values "), {{"D"}}));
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
