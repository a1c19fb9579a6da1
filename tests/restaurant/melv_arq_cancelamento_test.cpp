// Item removal and the cancellation sale: stock back, the "CV" document and
// its cash marker, the kitchen slips, the tip removed without any of these,
// an item removed twice, whole sales sharing the run's number, a failing
// statement undoing the whole removal; the fast-food marker and discount.
#include "melvora_teste.h"

namespace {

// Two products back the tests: dish 10 at a price of 10 and REPIQUE, the tip, at 5. The dish's
// stock starts at 100, so a balance of 97 means that three are on order and 100 that all came
// back. Expected totals follow from these prices, so changing one here changes the literals in the
// tests below.
class MelvoraCancelamento : public TesteMelvora {
protected:
  void SetUp() override {
    TesteMelvora::SetUp();
    Produto("10", "PRATO", 10);
    Produto("REPIQUE", "GORJETA", 5, "tipoproduto='Serviço'");
  }
  // The hall on a table's item.
  void NoItem(const QString& mesa, const QString& codigo) {
    // The table is focused before the grid is moved to the row. The recno is looked up through
    // mesas.numerovenda because a cancellation sale keeps a copy of the item under the same
    // codigo; the join leaves only the row of the table's current sale.
    Focar(mesa);
    ASSERT_TRUE(Melvora->VendaDet.IrPara(
        V("select d.recno from vendadet d join mesas m on m.numerovenda=d.numero where m.mesa='" + mesa +
          "' and d.codigo='" + codigo + "'")
            .toLongLong()));
  }
};

TEST_F(MelvoraCancelamento, ItemRemovidoDoSalao) {
  ASSERT_TRUE(Pedir("005", "10", "3"));
  ASSERT_TRUE(Pedir("005", "REPIQUE"));
  const QString n = V("select numerovenda from mesas where mesa='005'");
  Salao.Opcoes_.ImprimeCancelamento = true;
  EXPECT_EQ(Saldo("10"), 97);

  NoItem("005", "10");
  ASSERT_TRUE(Melvora->ExcluirItem()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Saldo("10"), 100);
  EXPECT_EQ(V("select count(*) from vendadet where numero='" + n + "' and codigo='10'"), "0");
  const QString cv = V("select numero from venda where tipo='C'");
  EXPECT_TRUE(cv.startsWith("CV-")) << cv.toStdString();
  // The cancellation sale names the table in placa, and its total is 3 x 10. Values joined by
  // concat_ws keep the column's decimals, so 30 is compared as 30.0000.
  EXPECT_EQ(V("select concat_ws('|',placa,total,operador) from venda where tipo='C'"), "Mesa 005|30.0000|ANA");
  EXPECT_EQ(V("select concat_ws('|',codigo,qtde,total,tipo,indic_arrend_truc,indic_producao) from vendadet where "
              "numero='" + cv + "'"),
            "10|3.0000|30.0000|C|T|P");
  // The cash marker carries no money: valor is the quantity removed (3, not 30), formapagamento
  // the product's description and numerodocumento the table. The sale it came from is in brackets
  // in documento.
  EXPECT_EQ(V("select concat_ws('|',documento,numerodocumento,valor,formapagamento,vendedor,operador) from caixa"),
            "CV(" + n + ")|005|3.0000|PRATO|JOAO|ANA");
  // Requests are recorded in the order they are made, the manager's slip first. Its middle part,
  // where ImprimirCancelamento takes the item's recno, is left out of the comparison.
  ASSERT_EQ(Melvora->ImpressoesPedidas.size(), 2);
  EXPECT_TRUE(Melvora->ImpressoesPedidas[0].startsWith("ImprimeCancelamento|005 - " + n + "|"));
  EXPECT_TRUE(Melvora->ImpressoesPedidas[0].endsWith("|10|0"));
  // The kitchen is told the row's quantity, the manager's slip the whole item.
  EXPECT_EQ(Melvora->ImpressoesPedidas[1], "CancelamentoCozinha|005|10|3");
  // The log has one table per month, for example lg032025 for March 2025.
  const QString log = "lg" + QDate::currentDate().toString("MMyyyy");
  EXPECT_EQ(V("select count(*) from " + log + " where operacao like 'Exclus%tem'"), "1");
  // The open sale is totalled again without the dish: 35 less 30 leaves the tip's 5.
  EXPECT_EQ(N("select total from venda where numero='" + n + "'"), 5);

  // The tip goes with none of these.
  Melvora->ImpressoesPedidas.clear();
  NoItem("005", "REPIQUE");
  ASSERT_TRUE(Melvora->ExcluirItem());
  EXPECT_EQ(V("select count(*) from vendadet where numero='" + n + "'"), "0");
  // The dish's removal already left one marker and one cancellation sale, so counts still at 1
  // show that the tip added neither.
  EXPECT_EQ(V("select count(*) from caixa"), "1");
  EXPECT_EQ(V("select count(*) from venda where tipo='C'"), "1");
  EXPECT_TRUE(Melvora->ImpressoesPedidas.isEmpty());
  EXPECT_EQ(Saldo("REPIQUE"), 100);
}

TEST_F(MelvoraCancelamento, RemovidoNaoSaiDeNovoEFalhaNaoGravaNada) {
  ASSERT_TRUE(Pedir("005", "10", "3"));
  // 'R' in tipo marks a row as already removed. The refusal comes with a message and puts the
  // focus back on the sale's grid.
  Rede("update vendadet set tipo='R'");
  NoItem("005", "10");
  EXPECT_FALSE(Melvora->ExcluirItem());
  EXPECT_TRUE(Roteiro.Mostrou("ANA, esse ítem já foi excluído !!!"));
  EXPECT_TRUE(Salao.Chamadas.contains("FocarDbgVenda"));
  // With the mark gone, the next attempt gets past that refusal and reaches the cash insert, which
  // the trigger makes fail.
  Rede("update vendadet set tipo='1'");

  // The cash marker cannot be written: stock, item and documents stay.
  Rede("create trigger caixa_falha before insert on caixa for each row "
       "signal sqlstate '45000' set message_text='caixa bloqueado'");
  // Old messages are cleared so that the one found below belongs to this attempt.
  Roteiro.Limpar();
  NoItem("005", "10");
  EXPECT_FALSE(Melvora->ExcluirItem());
  EXPECT_TRUE(Roteiro.Mostrou("caixa bloqueado"));
  EXPECT_EQ(Saldo("10"), 97);
  EXPECT_EQ(V("select count(*) from vendadet where codigo='10' and tipo='1'"), "1");
  EXPECT_EQ(V("select count(*) from venda where tipo='C'"), "0");
  EXPECT_EQ(V("select count(*) from caixa"), "0");
  // The grid's own data set must keep the row too, not just the database.
  EXPECT_EQ(Melvora->VendaDet.Quantidade(), 1);
}

TEST_F(MelvoraCancelamento, CancelaParteDoItemComSuaParteDoTotal) {
  ASSERT_TRUE(Pedir("PD-00000012/25", "10", "3"));
  Rede("insert into venda (numero,tipo,empresa,placa,cliente) values ('PD-00000012/25','6','','3333-4444','MARIA')");
  const qint64 recno = V("select recno from vendadet").toLongLong();
  // One of three is cancelled, so the document takes 1/3 of the item's total: 30 / 3 = 10. For a
  // sale that is not a table's, placa holds the sale's number, not its own placa of 3333-4444,
  // while the client is copied from the sale.
  ASSERT_TRUE(Melvora->CancelaVendaNovo("PD-00000012/25", recno, "1"));
  EXPECT_EQ(V("select concat_ws('|',placa,cliente,total) from venda where tipo='C'"), "PD-00000012/25|MARIA|10.0000");
  EXPECT_EQ(V("select concat_ws('|',qtde,total) from vendadet where tipo='C'"), "1.0000|10.0000");
  // The item itself and the stock are not touched.
  EXPECT_EQ(V("select qtde from vendadet where recno=" + QString::number(recno)), "3");
}

TEST_F(MelvoraCancelamento, DuasVendasInteirasUmNumeroDeCancelamento) {
  ASSERT_TRUE(Pedir("005", "10", "2"));
  ASSERT_TRUE(Pedir("006", "10"));
  // Both numbers are read beforehand, since ExcluirVenda deletes the sales they identify.
  const QString n5 = V("select numerovenda from mesas where mesa='005'");
  const QString n6 = V("select numerovenda from mesas where mesa='006'");
  for (const char* mesa : {"005", "006"}) {
    Focar(mesa);
    ASSERT_TRUE(Melvora->ExcluirVenda("CLIENTE DESISTIU")) << Roteiro.Textos().toStdString();
  }
  // The hall keeps the cancellation number between the two calls, so numero alone does not
  // identify one cancelled sale: there is a row for each, told apart by placa, which holds the
  // original sale's number.
  const QString cv = Salao.NumeroCancelamento();
  ASSERT_TRUE(cv.startsWith("CV-"));
  EXPECT_EQ(V("select group_concat(placa order by placa) from venda where numero='" + cv + "'"), n5 + "," + n6);
  EXPECT_EQ(V("select observacao from venda where numero='" + cv + "' limit 1"), "CLIENTE DESISTIU");
  // Two from table 005 and one from 006, all under the shared number; the same three return to
  // stock, from 97 to 100.
  EXPECT_EQ(V("select sum(qtde) from vendadet where numero='" + cv + "'"), "3");
  EXPECT_EQ(V("select count(*) from venda where numero in ('" + n5 + "','" + n6 + "')"), "0");
  EXPECT_EQ(Saldo("10"), 100);
}

TEST_F(MelvoraCancelamento, FastFoodMarcadorEPercentual) {
  Melvora->ItBalcao.Abrir("select * from itbalcao order by recno");
  Salao.Cliente = " BALCAO ";
  // Two rows alike except for imprimiu, where 'E' stands for an item taken out of the sale. Saving
  // both must leave a single cash marker.
  for (const char* imprimiu : {"", "E"}) {
    ASSERT_TRUE(Melvora->ItBalcao.Inserir());
    Melvora->ItBalcao.DefinirValor("codigo", "10");
    Melvora->ItBalcao.DefinirValor("descricao", "PRATO");
    Melvora->ItBalcao.DefinirValor("qtde", 2);
    Melvora->ItBalcao.DefinirValor("precovenda", 10);
    Melvora->ItBalcao.DefinirValor("total", 20);
    Melvora->ItBalcao.DefinirValor("imprimiu", imprimiu);
    ASSERT_TRUE(Melvora->ItBalcao.Gravar());
  }
  // As in the hall, valor is the quantity (2) and not the total (20). "Fast" takes the table's
  // place, and the client is written without its surrounding spaces.
  EXPECT_EQ(V("select concat_ws('|',documento,numerodocumento,cliente,valor,formapagamento) from caixa"),
            "CV - Fast Food|Fast|BALCAO|2.0000|PRATO");
  EXPECT_EQ(V("select count(*) from caixa"), "1");

  Melvora->CfBalcao.Abrir("select * from cfbalcao");
  Salao.TotalFast = 50;
  Melvora->CfBalcao.Inserir();
  // Typing a discount works out its percentage at once: 5 / 50 = 10,00.
  Melvora->CfBalcao.DefinirTexto("desconto", "5,00");
  EXPECT_EQ(Salao.FastPercentual, "10,00");
  // With a total of zero there is nothing to divide by, so the new discount leaves the earlier
  // percentage standing.
  Salao.TotalFast = 0;
  Melvora->CfBalcao.DefinirTexto("desconto", "7,00");
  EXPECT_EQ(Salao.FastPercentual, "10,00");
  Melvora->CfBalcao.DefinirTexto("pagamento1", "-3");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não são permitidos valores negativos !!!"));
  // The refused amount leaves the field null, neither -3 nor 0.
  EXPECT_TRUE(Melvora->CfBalcao.Campo("pagamento1").isNull());
}

}  // namespace
