// The sale-side product routines against the database: cell balances, the
// customer's price, whole quantities, PIS/COFINS of a line, the landed cost,
// the restaurant service charge and the grid cell of a sold item.
#include "grade_teste.h"

#include "stock/produto_venda.h"

namespace {

// Sets up products, grid cells, customers and sale lines through the fixture's helpers, calls a
// sale-side routine and checks what it returns and, where it writes, the rows read back by SQL.
// Some routines also read shared globals (the clock text in Proceda, UnidadeInteira,
// EstoqueNegativo), so assignments must come before the calls that depend on them. In the service
// charge and grid cell tests, the rows left by one call are the starting point of the next, so
// their steps cannot be reordered. Messages collect in Roteiro, which tells a refusal with a
// notice from a silent one.
class ProdutoVenda : public TesteGrade {};

// The balance is summed from the cell's movements, with the sign taken from the movement type:
// type 2 adds and type 1 subtracts, so cell a gives 10 - 3 = 7. A cell with no movement gives "0",
// not an empty text.
TEST_F(ProdutoVenda, SaldoDaCelula) {
  const QString p = Produto(QStringLiteral("001"));
  const QString m = Descricao(1, QStringLiteral("M"));
  const QString a = Celula(p, m, QString(), QStringLiteral("B1"));
  const QString b = Celula(p, Descricao(1, QStringLiteral("G")), QString(), QStringLiteral("B2"));
  const QString c = Celula(p, Descricao(1, QStringLiteral("P")), QString(), QStringLiteral("B3"));
  Movimento(a, QStringLiteral("2"), 10);
  Movimento(a, QStringLiteral("1"), 3);
  Movimento(c, QStringLiteral("M"), 2);
  // Type 4 would add, but its 0.5 is dropped, so only the M movement of 2 counts and the result is
  // -2, not -1.5.
  Movimento(c, QStringLiteral("4"), 0.5);  // a fractional sum counts as 0
  EXPECT_EQ(SaldoCelulaGrade(a), QStringLiteral("7"));
  EXPECT_EQ(SaldoCelulaGrade(b), QStringLiteral("0"));
  EXPECT_EQ(SaldoCelulaGrade(c), QStringLiteral("-2"));
}

// The price is looked up in three steps: a nonzero price in the customer's table, then the
// product's promotion if the clock falls inside it, then the default passed in, here 10. The
// promotion's start is inclusive and its end exclusive: 08:00:00 on the 1st still gives 9, while
// 08:00:00 on the 10th gives 10.
TEST_F(ProdutoVenda, PrecoDoCliente) {
  Produto(QStringLiteral("001"), QStringLiteral("LOJA"),
          QStringLiteral("PrecoPromocao=9,PromocaoInicio='2026-03-01 08:00:00',PromocaoFim='2026-03-10 08:00:00'"));
  Produto(QStringLiteral("002"));
  Rede(QStringLiteral("insert into cliente (fantasia,tabelapreco) values ('JOAO','7'),('MARIA','')"));
  // The zero for 001 forces the fall to the promotion, and 003 has no stock row, which shows that
  // the table price does not depend on one.
  Rede(QStringLiteral("insert into estoquepreco (TabelaCodigo,Codigo,Preco) values (7,'001',0),(7,'002',8.5),(7,'003',7.25)"));
  struct {
    const char *cliente, *codigo, *agora;
    double preco;
  } casos[] = {
      {" JOAO ", "002", "05/03/2026 12:00:00", 8.5},  // the customer's table
      {"JOAO", "001", "05/03/2026 12:00:00", 9},      // price 0 in his table: the promotion
      {"JOAO", "001", "10/03/2026 07:59:00", 9},
      {"JOAO", "001", "10/03/2026 08:00:00", 10},     // promotion over: the default
      {"MARIA", "002", "05/03/2026 12:00:00", 10},    // no table
      {"NINGUEM", "001", "01/03/2026 08:00:00", 9},
      {"JOAO", "003", "05/03/2026 12:00:00", 7.25},   // in his table, not in this company's stock
      {"MARIA", "003", "05/03/2026 12:00:00", 10},
  };
  for (const auto& c : casos) {
    // The routine takes the current moment from this display text, so it must be set before each
    // call; the system clock plays no part.
    Proceda->DataHoraDisplay.Text = QString::fromLatin1(c.agora);
    EXPECT_DOUBLE_EQ(PrecoVendaCliente(c.cliente, c.codigo, QStringLiteral("LOJA"), 10), c.preco)
        << c.cliente << " " << c.codigo << " " << c.agora;
  }
}

// A fractional quantity is refused only when the product's unit is in UnidadeInteira. Before the
// list is set 1,5 passes; afterwards 001 is refused, while 002, sold in KG, still passes.
TEST_F(ProdutoVenda, QuantidadeInteira) {
  Produto(QStringLiteral("001"));
  Produto(QStringLiteral("002"), QStringLiteral("LOJA"), QStringLiteral("Unidade='KG'"));
  EXPECT_TRUE(VerificaQuantidadeInteira(QStringLiteral("LOJA"), QStringLiteral("001"), QStringLiteral("1,5")));
  UnidadeInteira = QStringLiteral("UND,PC");
  EXPECT_FALSE(VerificaQuantidadeInteira(QStringLiteral("LOJA"), QStringLiteral("001"), QStringLiteral("1,5")));
  ASSERT_EQ(Roteiro.Mensagens().size(), 1u);
  EXPECT_EQ(Roteiro.Mensagens().back().Texto, QStringLiteral("ANA o ítem [CAMISA 001 ] só pode ter quantidade inteira !!!"));
  EXPECT_EQ(Roteiro.Mensagens().back().Titulo, QStringLiteral("Dados Incorretos !!!"));
  EXPECT_TRUE(VerificaQuantidadeInteira(QStringLiteral("LOJA"), QStringLiteral("001"), QStringLiteral("2")));
  EXPECT_TRUE(VerificaQuantidadeInteira(QStringLiteral("LOJA"), QStringLiteral("002"), QStringLiteral("1,5")));
  // Still the one message from the refusal: accepted quantities add none.
  EXPECT_EQ(Roteiro.Mensagens().size(), 1u);
}

TEST_F(ProdutoVenda, PisCofinsDaLinha) {
  Produto(QStringLiteral("001"), QStringLiteral("LOJA"), QStringLiteral("PISCST='01',COFCST='02'"));
  Produto(QStringLiteral("002"), QStringLiteral("LOJA"), QStringLiteral("PISCST='03',COFCST='07'"));
  Rede(QStringLiteral("insert into tribpiscofins (codigo,isento,valorpis,aliquotapis,valorcofins,aliquotacofins) "
                      "values ('01','N',0,1.65,0,0),('02','N',0,0,0.5,0),('03','N',0.10,0,0,0),('07','S',0,0,0,7.6)"));
  Rede(QStringLiteral("insert into vendadet (recno,empresa,codigo,qtde,precovenda,total) values "
                      "(1,'LOJA','001',2,100,200),(2,'LOJA','002',3,10,30)"));
  // This line already carries a PIS CST, which makes the routine leave it alone: 99 stays and the
  // COFINS columns remain null, although product 001 has both codes.
  Rede(QStringLiteral("insert into vendadet (recno,empresa,codigo,qtde,precovenda,total,piscst) values "
                      "(3,'LOJA','001',2,100,200,'99')"));
  // The result is false for the two lines that get calculated and for the one that is skipped, so
  // it does not tell them apart.
  EXPECT_FALSE(CalculaPisCofinsItem(1, QStringLiteral("1")));
  EXPECT_FALSE(CalculaPisCofinsItem(2, QStringLiteral("1")));
  EXPECT_FALSE(CalculaPisCofinsItem(3, QStringLiteral("1")));
  // PIS is 1.65% of 200 = 3.30; COFINS is 0.50 per unit × 2 = 1.00.
  EXPECT_EQ(ValorRede("select concat_ws('|',piscst,tipodecalculopis,format(pisvpis,2),format(pisppis,2),"
                      "format(PisVbc,2),cofcst,tipodecalculocofins,format(cofvcofins,2)) from vendadet where recno=1"),
            QStringLiteral("01|Percentual|3.30|1.65|200.00|02|Em Valor|1.00"));
  // PIS is 0.10 × 3 units = 0.30. The exempt COFINS keeps a null value despite the 7.6 rate in its
  // row; ifnull is needed because concat_ws skips nulls and the missing field would go unnoticed.
  EXPECT_EQ(ValorRede("select concat_ws('|',piscst,tipodecalculopis,format(pisvpis,2),format(pisvaliqprod,2),"
                      "cofcst,tipodecalculocofins,ifnull(cofvcofins,'vazio')) from vendadet where recno=2"),
            QStringLiteral("03|Em Valor|0.30|0.10|07|Isento|vazio"));
  EXPECT_EQ(ValorRede("select concat_ws('|',piscst,ifnull(tipodecalculopis,'-'),ifnull(cofcst,'-')) from vendadet "
                      "where recno=3"),
            QStringLiteral("99|-|-"));
}

// The routine reads its figures from open queries by column name, so selects without a table are
// enough to feed it.
TEST_F(ProdutoVenda, CustoDaLinhaDeCompra) {
  TConsulta h(&Proceda->VarnelRede), i(&Proceda->VarnelRede), p(&Proceda->VarnelRede), u(&Proceda->VarnelRede);
  h.SetSQL(QStringLiteral("select 20 as Frete, 0 as importacao, 0 as AcrescimoTotal, 0 as DescontoTotal"));
  i.SetSQL(QStringLiteral("select 5 as qtde, 50 as Total, 10 as PrecoVenda, 10 as IPI, 0 as mva"));
  p.SetSQL(QStringLiteral("select 0 as Pis, 0 as cofins"));
  u.SetSQL(QStringLiteral("select 0 as relacao"));
  for (TConsulta* c : {&h, &i, &p, &u}) c->Open();
  // Unit price 10, plus 10% IPI = 1, plus freight: the line is 50 of the 100 total, so it bears 10
  // of the 20, or 2 for each of its 5 units. That makes 13.
  EXPECT_NEAR(CalculaCustoItem(h, i, p, nullptr, 100, 0), 13.00, 1e-9);
  // Passing the fourth query brings its relacao into the calculation, and a zero there gives a
  // cost of 0. With a null pointer that step is left out.
  EXPECT_EQ(CalculaCustoItem(h, i, p, &u, 100, 0), 0);
}

// The charge is 10% of the V lines less the sale's discount. Lines of type R and the TXSERVICO
// lines stay out of the base, so on M-1 it is (30 + 70 - 12) × 10% = 8.80.
TEST_F(ProdutoVenda, TaxaDeServicoDaMesa) {
  Rede(QStringLiteral("insert into mesas (empresa,mesa,CobrarServicos,SemComissaoTmp) values ('LOJA','005','S','N'),"
                      "('LOJA','006','N','N')"));
  Rede(QStringLiteral("insert into venda (empresa,numero,descontototal,vendedor,data) values "
                      "('LOJA','M-1',12,'CARLOS','2026-03-05'),('LOJA','M-2',12,'CARLOS','2026-03-05')"));
  for (const char* numero : {"M-1", "M-2"})
    Rede(QStringLiteral("insert into vendadet (empresa,numero,codigo,tipo,total) values ('LOJA','%1','P1','V',30),"
                        "('LOJA','%1','P2','V',70),('LOJA','%1','P3','R',50),('LOJA','%1','TXSERVICO','G',99),"
                        "('LOJA','%1','TXSERVICO','G',98)")
             .arg(QString::fromLatin1(numero)));
  Rede(QStringLiteral("insert into vendadet (empresa,numero,codigo,tipo,total) values ('LOJA','M-2','COUVERT','V',5)"));
  // This total leaves out the COUVERT line as well as the service charges, and does not deduct the
  // discount: 30 + 70 = 100.
  EXPECT_DOUBLE_EQ(TotalMesaSemTaxas(QStringLiteral("LOJA"), QStringLiteral("M-2")), 100);

  // 30 + 70 - discount 12, every earlier charge gone, one new line.
  EXPECT_EQ(LancaTaxaServicoMesa(QStringLiteral("005"), QStringLiteral("M-1"), QStringLiteral("LOJA"), QString(),
                                 QString(), QString(), QStringLiteral("A1")),
            QStringLiteral("8,80"));
  // Seller and date were passed as null strings, so the new line takes them from the sale's row;
  // the machine comes from the last argument.
  EXPECT_EQ(ValorRede("select group_concat(concat_ws('|',format(total,2),vendedor,data,maquina,descricao)) from "
                      "vendadet where numero='M-1' and codigo='TXSERVICO'"),
            QStringLiteral("8.80|CARLOS|2026-03-05|A1|TAXA DE SERVIÇOS"));
  // Again: the charge never counts a charge.
  EXPECT_EQ(LancaTaxaServicoMesa(QStringLiteral("005"), QStringLiteral("M-1"), QStringLiteral("LOJA"), QString(),
                                 QString(), QString(), QStringLiteral("A1")),
            QStringLiteral("8,80"));
  EXPECT_EQ(ValorRede("select count(*) from vendadet where numero='M-1' and codigo='TXSERVICO'"), QStringLiteral("1"));

  // A table that does not charge: computed (the cover counts) and returned, no line.
  EXPECT_EQ(LancaTaxaServicoMesa(QStringLiteral("006"), QStringLiteral("M-2"), QStringLiteral("LOJA"), QString(),
                                 QString(), QString(), QStringLiteral("A1")),
            QStringLiteral("9,30"));
  // The base is 30 + 70 + 5 - 12 = 93, hence 9,30. The two earlier charge lines are deleted even
  // though no new one replaces them.
  EXPECT_EQ(ValorRede("select count(*) from vendadet where numero='M-2' and codigo='TXSERVICO'"), QStringLiteral("0"));
  // A value given is the charge.
  EXPECT_EQ(LancaTaxaServicoMesa(QString(), QStringLiteral("M-2"), QStringLiteral("LOJA"), QStringLiteral("1.234,5"),
                                 QStringLiteral("06/03/2026"), QStringLiteral(" BIA "), QStringLiteral("A1")),
            QStringLiteral("1.234,50"));
  // With a value given, the line is written without any table number. The text is read with a dot
  // for thousands and a comma for decimals, the date as day/month/year, and the seller's name is
  // trimmed.
  EXPECT_EQ(ValorRede("select concat_ws('|',format(total,2),vendedor,data) from vendadet where numero='M-2' and "
                      "codigo='TXSERVICO'"),
            QStringLiteral("1,234.50|BIA|2026-03-06"));
}

TEST_F(ProdutoVenda, GradeDoCaixa) {
  const QString p = Produto(QStringLiteral("001"));
  // The same product exists in the other company but has no cell there, so the later refusal for
  // FILIAL comes from the missing cell and not from a missing product.
  Produto(QStringLiteral("001"), QStringLiteral("FILIAL"));
  const QString a = Celula(p, Descricao(1, QStringLiteral("M")), QString(), QStringLiteral("7891"));
  Movimento(a, QStringLiteral("2"), 2);
  // The last item in the local register is 41, so the movement is tied to the next one: terminal
  // A1 followed by 42 gives A142.
  Local("insert into itbalcao (recno,codigo) values (41,'X')");

  EXPECT_TRUE(LancaGradeCaixa(QStringLiteral("7891"), QStringLiteral("LOJA"), QStringLiteral("1"), QStringLiteral("caixa")));
  // The routine also hands back the product code found through the cell's barcode, by way of this
  // shared field.
  EXPECT_EQ(Proceda->Produto.Text, QStringLiteral("001"));
  EXPECT_EQ(ValorRede("select concat_ws('|',id_vendadet,id_grade,tipo,cast(qtde as signed),codigo,empresa,numero,maquina) from "
                      "grademovimento where id_vendadet like 'A1%'"),
            QStringLiteral("A142|") + a + QStringLiteral("|1|1|001|LOJA||A1"));
  // An exchange is stored as type 7, which adds to the balance, where the caixa movement of type 1
  // subtracts.
  EXPECT_TRUE(LancaGradeCaixa(QStringLiteral("7891"), QStringLiteral("LOJA"), QStringLiteral("1"), QStringLiteral("troca")));
  EXPECT_EQ(ValorRede("select tipo from grademovimento where id_vendadet like 'A1%' order by recno desc limit 1"),
            QStringLiteral("7"));

  // No cell of the company: false without a message.
  EXPECT_FALSE(LancaGradeCaixa(QStringLiteral("7891"), QStringLiteral("FILIAL"), QStringLiteral("1"), QStringLiteral("caixa")));
  EXPECT_FALSE(LancaGradeCaixa(QStringLiteral("0000"), QStringLiteral("LOJA"), QStringLiteral("1"), QStringLiteral("caixa")));
  EXPECT_TRUE(Roteiro.Mensagens().empty());

  // Balance now 2 - 1 + 1 = 2: 3 refused without negative stock, accepted with it.
  EXPECT_FALSE(LancaGradeCaixa(QStringLiteral("7891"), QStringLiteral("LOJA"), QStringLiteral("3"), QStringLiteral("caixa")));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, quantidade solicitada maior que a disponível !!!")));
  EstoqueNegativo = true;
  EXPECT_TRUE(LancaGradeCaixa(QStringLiteral("7891"), QStringLiteral("LOJA"), QStringLiteral("3"), QStringLiteral("caixa")));
  // The accepted sale takes 3 from a balance of 2; the refused attempt before it left no movement
  // behind, or this would be -4.
  EXPECT_EQ(SaldoCelulaGrade(a), QStringLiteral("-1"));
}

}  // namespace
