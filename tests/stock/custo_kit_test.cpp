// The kit sheets follow the cost of their raw materials.
#include "support/teste.h"

#include "schema/carga_configuracao.h"
#include "shared/proceda.h"
#include "stock/custo_kit.h"

namespace {

// Runs AtualizaCustoKitPrima against a small kit table and compares the cost of its rows with the
// expected ones. Each case refills the table, sets the two global options that enable the update,
// calls the function and reads the costs as one string. The options are switched off again in
// TearDown, because they outlive the test.
class CustoKit : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Sql(QStringLiteral("create table kitprima (recno int auto_increment primary key, kitcodigo varchar(11), "
                       "codigo varchar(11), qtde double(16,4), precocusto double(16,4), empresabaixa varchar(15))"),
        Nome());
  }
  void TearDown() override {
    ProducaoAlteraCustoEstoque = MelvoraCustoAutomatico = false;
    TesteComBanco::TearDown();
  }
  // The costs come in the order the rows were inserted, so each position in the expected text is a
  // fixed row: K1, K2 and K3 with MP1, then K1 with MP2.
  QString Custos() {
    return Valor(QStringLiteral("select group_concat(precocusto order by recno separator ' ') from kitprima"), Nome());
  }
};

// A row's cost becomes its quantity times the new cost: at 3, quantities 2, 0.5 and 0.1 give 6,
// 1.5 and 0.3. With LOJA given, K2 keeps its 1 because it belongs to FILIAL. A decimal comma
// counts as a point, while zero or text that is no number changes nothing.
TEST_F(CustoKit, AtualizaAsFolhasDaMateriaPrima) {
  const struct {
    const char* nome;
    bool producao, melvora;
    const char* empresa;
    const char* codigo;
    const char* custo;
    const char* custos;
  } casos[] = {
      {"opções desligadas", false, false, "", "MP1", "3", "1.0000 1.0000 1.0000 1.0000"},
      {"custo zero", true, false, "", "MP1", "0", "1.0000 1.0000 1.0000 1.0000"},
      {"custo que não é número", true, false, "", "MP1", "3 or 1=1", "1.0000 1.0000 1.0000 1.0000"},
      {"todas as folhas", true, false, "", "MP1", "3", "6.0000 1.5000 0.3000 1.0000"},
      {"só a empresa", false, true, "LOJA", "MP1", "2.5", "5.0000 1.0000 0.2500 1.0000"},
      {"custo com vírgula", false, true, "LOJA", "MP1", "2,5", "5.0000 1.0000 0.2500 1.0000"},
      {"código com aspas", true, false, "LOJA", "MP1' or '1'='1", "9", "1.0000 1.0000 1.0000 1.0000"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // Every row goes back to cost 1, so a 1.0000 in the result means a row that was not touched.
    Sql(QStringLiteral("delete from kitprima"), Nome());
    Sql(QStringLiteral("insert into kitprima (kitcodigo,codigo,qtde,precocusto,empresabaixa) values "
                       "('K1','MP1',2,1,'LOJA'),('K2','MP1',0.5,1,'FILIAL'),('K3','MP1',0.1,1,'LOJA'),"
                       "('K1','MP2',1,1,'LOJA')"),
        Nome());
    ProducaoAlteraCustoEstoque = c.producao;
    MelvoraCustoAutomatico = c.melvora;
    AtualizaCustoKitPrima(QString::fromLatin1(c.empresa), QString::fromLatin1(c.codigo), QString::fromUtf8(c.custo));
    EXPECT_EQ(Custos(), QString::fromLatin1(c.custos));
  }
}

}  // namespace
