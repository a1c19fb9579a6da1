// A pending pre-sale printed and cancelled by the fiscal printer, recorded as
// a cancelled movement document and taken out of the register's queue.
#include "support/teste.h"

#include "platform/banco.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "stock/dados/pre_venda_cancelada.h"

namespace {

// Seeds pending pre-sales in transito and ittrans, has GravarPreVendaCancelada turn one into a
// venda header with vendadet lines, then repeats the call to show that a number no longer in the
// queue throws. SetUp connects and creates the tables before the test body inserts anything.
class PreVendaCancelada : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    db = std::make_unique<TGenericoDb>();
    // The creators run through member pointers on db, so the object must exist before this loop.
    for (auto cria : {&TGenericoDb::CriaContador, &TGenericoDb::CriaVenda, &TGenericoDb::CriaVendaDet,
                      &TGenericoDb::CriaEstoque, &TGenericoDb::CriaTransito, &TGenericoDb::CriaItTrans})
      ((*db).*cria)(nullptr);
    Proceda->EmpresaPadrao.Text = QStringLiteral("LOJA");
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
  }
  void TearDown() override {
    db.reset();
    TesteComBanco::TearDown();
  }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
  std::unique_ptr<TGenericoDb> db;
};

TEST_F(PreVendaCancelada, GravadaComoMovimentoCanceladoEForaDaFila) {
  // Register 03 and 12 March differ on purpose from the 01 and 15 March passed below, so the
  // header check shows which source wins. The second row catches a removal that ignores the
  // number.
  Sql("insert into transito (empresa,numero,maquina,cliente,vendedor,total,data,origem) values "
      "('LOJA','PV-00000005/24','03','MARIA','JOAO',30,'2024-03-12','B'),"
      "('LOJA','PV-00000006/24','03','JOSE','JOAO',9,'2024-03-12','B')",
      Nome());
  // Line totals agree with the header: 2 × 10 + 1 × 10 = 30.
  Sql("insert into ittrans (empresa,numero,codigo,descricao,codigofornecedor,classificacaofiscal,precovenda,total,"
      "qtde,sittrib,unidade) values "
      "('LOJA','PV-00000005/24','001','ARROZ','789001','10063021',10,20,2,'01','UN'),"
      "('LOJA','PV-00000005/24','002','FEIJAO','789002','07133319',10,10,1,'01','KG')",
      Nome());
  const QString numero =
      GravarPreVendaCancelada(QStringLiteral("LOJA"), QStringLiteral("PV-00000005/24"), QStringLiteral("01"),
                              QStringLiteral("ANA"), QDate(2024, 3, 15));
  EXPECT_FALSE(numero.isEmpty());
  // Customer, seller and total come from transito; register and date come from the call. concat_ws
  // skips nulls, so an unfilled column shortens the text and fails the comparison.
  EXPECT_EQ(V("select concat_ws('|',numero,tipo,placa,cliente,vendedor,operador,maquina,total,data,observacao) "
              "from venda"),
            numero + "|C|PV-00000005/24|MARIA|JOAO|ANA|01|30.0000|2024-03-15|Cancelamento de Pré-Venda:PV-00000005/24 "
                     "Empresa:LOJA");
  // Ordering by recno keeps the joined text stable, since group_concat alone promises no order.
  EXPECT_EQ(V("select group_concat(concat_ws('|',numero,tipo,codigo,descricao,qtde,precovenda,total,sittrib,unidade) "
              "order by recno separator ';') from vendadet"),
            numero + "|C|001|ARROZ|2.0000|10.0000|20.0000|01|UN;" + numero +
                "|C|002|FEIJAO|1.0000|10.0000|10.0000|01|KG");
  // Out of the register's queue; the other pre-sale waits; its items stay.
  EXPECT_EQ(V("select group_concat(numero) from transito"), "PV-00000006/24");
  EXPECT_EQ(V("select count(*) from ittrans"), "2");

  // No longer pending: refused, nothing written.
  EXPECT_THROW(GravarPreVendaCancelada(QStringLiteral("LOJA"), QStringLiteral("PV-00000005/24"), QStringLiteral("01"),
                                       QStringLiteral("ANA"), QDate(2024, 3, 15)),
               ErroBanco);
  // Still the one header from the first call, so the refused one left none behind.
  EXPECT_EQ(V("select count(*) from venda"), "1");
}

}  // namespace
