// Stock balance recounts and the stock return of cancelled lines, against
// the private server.
#include "platform/aplicacao.h"
#include "schema/teste_contagem.h"

namespace {

// Shared fixture for the recount tests: two companies hold product P1, and MATRIZ also holds the
// service S1. The stored balances start at figures that the movement lines don't add up to, so a
// recount that writes nothing shows up as a wrong balance.
class Recontagem : public TesteComModulo {
protected:
  // The base set-up comes first, because the module object and the statement helpers used below
  // belong to it. The tables must then be declared before the rows can be stored.
  void SetUp() override {
    TesteComModulo::SetUp();
    Declarar({&TGenericoDb::CriaEstoque, &TGenericoDb::CriaUnidade, &TGenericoDb::CriaValidade,
                      &TGenericoDb::CriaVenda, &TGenericoDb::CriaVendaDet, &TGenericoDb::CriaMoviHst,
                      &TGenericoDb::CriaDetHst, &TGenericoDb::CriaOs, &TGenericoDb::CriaOsDet, &TGenericoDb::CriaOsHst,
                      &TGenericoDb::CriaOsDetHst, &TGenericoDb::CriaMatPrima, &TGenericoDb::CriaMatPHst,
                      &TGenericoDb::CriaProducao, &TGenericoDb::CriaProdutos, &TGenericoDb::CriaProdHst,
                      &TGenericoDb::CriaProdtHst, &TGenericoDb::CriaSerieVn, &TGenericoDb::CriaGradeMovimento});
    // Leaves exactly the three rows inserted next. Updates without a where clause, which the tests
    // use to reset balances, therefore touch only known rows.
    S("delete from estoque");
    S("insert into estoque (empresa,codigo,unidade,saldo,tipoproduto) values ('MATRIZ','P1','UN',99,'Produto'),"
      "('FILIAL','P1','UN',50,'Produto'),('MATRIZ','S1','UN',9,'Serviço')");
    // One CX is twelve UN, so a line of 1 CX moves 12 units of P1 and a line of 3 CX moves 36. UN
    // itself has no row here, and ZZ, used by one case, has none either.
    S("insert into unidade (descricao,unidade,relacao) values ('CX','UN',12)");
  }
  QString Saldo(const char* empresa, const char* codigo = "P1") {
    return Valor(QStringLiteral("select concat(saldo) from estoque where empresa='%1' and codigo='%2'")
                     .arg(QLatin1String(empresa), QLatin1String(codigo)),
                 Nome());
  }
  // Empties current and history lines alike, plus the sale headers and batches, because any line
  // left behind would add to the next case's balance. The stock rows stay, so the caller has to
  // reset their balances itself.
  void LimparLinhas() {
    for (const char* t : {"vendadet", "dethst", "osdet", "osdethst", "matprima", "matphst", "produtos", "prodthst",
                          "venda", "validade"})
      Sql(QStringLiteral("delete from ") + QLatin1String(t), Nome());
  }
};

// Runs each set of lines through three routes that must agree: the sums that only read, the
// one-product recount and the recount of the whole table. A change to the counting rules in one
// route alone makes a case fail here.
TEST_F(Recontagem, UmProdutoPorCasoDeMovimento) {
  struct Caso {
    const char* nome;
    // Whole insert statements, run in order, so that one case can fill several movement tables.
    std::vector<const char*> linhas;
    // The company whose balance is checked. It can differ from the document's company when
    // empresabaixa names another one to take the stock from.
    const char* empresa;
    // The balance built from the lines alone; the stored 99 plays no part. A purchase of 10 less a
    // sale of 3 gives 7. A purchase of 20 less one CX gives 8, with the ZZ line adding nothing.
    // Area lines multiply quantity by square metres: 1 x 2 and 1 x 3 give -5. In the production
    // case the finished 4 less the output of 2 gives 2. The history case is 6 - 1 + 2 - 1 = 6.
    double esperado;
  } casos[] = {
      {"venda 3 e compra 10",
       {"insert into vendadet (empresa,numero,codigo,tipo,qtde,unidade,data) values "
        "('MATRIZ','VN-1','P1','1',3,'UN','2026-01-10'),('MATRIZ','CP-1','P1','2',10,'UN','2026-01-09')"},
       "MATRIZ", 7},
      {"mais uma ordem de servico de 2",
       {"insert into vendadet (empresa,numero,codigo,tipo,qtde,unidade,data) values "
        "('MATRIZ','VN-1','P1','1',3,'UN','2026-01-10'),('MATRIZ','CP-1','P1','2',10,'UN','2026-01-09')",
        "insert into osdet (empresa,numero,codigo,tipo,qtde,unidade,data) values "
        "('MATRIZ','OS-1','P1','0',2,'UN','2026-01-11')"},
       "MATRIZ", 5},
      {"caixa de 12, unidade desconhecida nada",
       {"insert into vendadet (empresa,numero,codigo,tipo,qtde,unidade,data) values "
        "('MATRIZ','VN-1','P1','1',1,'CX','2026-01-10'),('MATRIZ','CP-1','P1','2',20,'UN','2026-01-09'),"
        "('MATRIZ','VN-2','P1','1',5,'ZZ','2026-01-10')"},
       "MATRIZ", 8},
      {"caixa de 12 com uma ordem de servico de 2",
       {"insert into vendadet (empresa,numero,codigo,tipo,qtde,unidade,data) values "
        "('MATRIZ','VN-1','P1','1',1,'CX','2026-01-10'),('MATRIZ','CP-1','P1','2',20,'UN','2026-01-09')",
        "insert into osdet (empresa,numero,codigo,tipo,qtde,unidade,data) values "
        "('MATRIZ','OS-1','P1','0',2,'UN','2026-01-11')"},
       "MATRIZ", 6},
      {"linha sem unidade nada",
       {"insert into vendadet (empresa,numero,codigo,tipo,qtde,unidade,data) values "
        "('MATRIZ','CP-1','P1','2',20,'UN','2026-01-09'),('MATRIZ','VN-1','P1','1',5,null,'2026-01-10')"},
       "MATRIZ", 20},
      {"linhas de area 2 e 3 m2",
       {"insert into osdet (empresa,numero,codigo,tipo,qtde,metroquadrado,unidade,data) values "
        "('MATRIZ','OS-1','P1','0',1,2,'UN','2026-01-11'),('MATRIZ','OS-1','P1','0',1,3,'UN','2026-01-11')"},
       "MATRIZ", -5},
      {"orcamento e linha removida nunca contam",
       {"insert into vendadet (empresa,numero,codigo,tipo,qtde,unidade,data) values "
        "('MATRIZ','CP-1','P1','2',10,'UN','2026-01-09'),('MATRIZ','OR-1','P1','3',4,'UN','2026-01-09'),"
        "('MATRIZ','VN-1','P1','R',2,'UN','2026-01-09')",
        "insert into osdet (empresa,numero,codigo,tipo,qtde,unidade,data) values "
        "('MATRIZ','OR-2','P1','3',1,'UN','2026-01-11'),('MATRIZ','OS-1','P1','R',1,'UN','2026-01-11')"},
       "MATRIZ", 10},
      {"producao inacabada nao soma, suas saidas sim",
       {"insert into produtos (empresa,numero,codigo,tipo,qtde,unidade,data,dataconclusao) values "
        "('MATRIZ','PR-1','P1','Z',5,'UN','2026-01-09',null),('MATRIZ','PR-2','P1','Z',4,'UN','2026-01-09',"
        "'2026-01-10 10:00:00'),('MATRIZ','PR-1','P1','1',2,'UN','2026-01-09',null)"},
       "MATRIZ", 2},
      {"materia-prima so na unidade do produto",
       {"insert into matprima (empresa,numero,codigo,tipo,qtde,unidade,data) values "
        "('MATRIZ','PR-1','P1','0',3,'UN','2026-01-09'),('MATRIZ','PR-1','P1','0',1,'CX','2026-01-09')"},
       "MATRIZ", -3},
      {"historicos contam, linha sem data nunca",
       {"insert into dethst (empresa,numero,codigo,tipo,qtde,unidade,data) values "
        "('MATRIZ','CP-1','P1','2',6,'UN','2025-01-09'),('MATRIZ','CP-2','P1','2',100,'UN',null)",
        "insert into osdethst (empresa,numero,codigo,tipo,qtde,unidade,data) values "
        "('MATRIZ','OS-1','P1','0',1,'UN','2025-01-11')",
        "insert into prodthst (empresa,numero,codigo,tipo,qtde,unidade,data,dataconclusao) values "
        "('MATRIZ','PR-1','P1','Z',2,'UN','2025-01-09','2025-01-09')",
        "insert into matphst (empresa,numero,codigo,tipo,qtde,unidade,data) values "
        "('MATRIZ','PR-1','P1','0',1,'UN','2025-01-09')"},
       "MATRIZ", 6},
      {"empresabaixa baixa a outra empresa (a do documento)",
       {"insert into vendadet (empresa,numero,codigo,tipo,qtde,unidade,data,empresabaixa) values "
        "('MATRIZ','VN-1','P1','1',4,'UN','2026-01-10','FILIAL')"},
       "MATRIZ", 0},
      {"empresabaixa baixa a outra empresa (a que cede)",
       {"insert into vendadet (empresa,numero,codigo,tipo,qtde,unidade,data,empresabaixa) values "
        "('MATRIZ','VN-1','P1','1',4,'UN','2026-01-10','FILIAL'),('FILIAL','CP-1','P1','2',1,'UN','2026-01-09','')"},
       "FILIAL", -3},
      {"empresabaixa de duas empresas no mesmo documento",
       {"insert into vendadet (empresa,numero,codigo,tipo,qtde,unidade,data,empresabaixa) values "
        "('MATRIZ','VN-1','P1','1',4,'UN','2026-01-10','FILIAL'),('MATRIZ','VN-1','P1','1',1,'UN','2026-01-10','LOJA3')"},
       "FILIAL", -4},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    LimparLinhas();
    // The same marker in every row. No case expects 99, so a row still showing it was not written
    // by the recount.
    S("update estoque set saldo=99");
    for (const char* l : c.linhas) S(l);
    // The balances the fiscal files read without writing (each source's
    // lines summed apart) are the recount's.
    const QString somas = db->SaldosRecontados(QString(), QString(), QString());
    // SaldosRecontados returns a select, used here as a derived table. It can give several rows
    // for one product and company, one per source, hence the outer sum; coalesce turns a company
    // with no lines into 0. Passing both values to a single arg call fills them in one pass, so a
    // percent sign inside the inner select is not taken for a placeholder.
    auto somado = [&](const char* empresa) {
      return Valor(QStringLiteral("select coalesce(sum(ssaldo),0) from (%1) s where scodigo='P1' and sempresa='%2'")
                       .arg(somas, QLatin1String(empresa)),
                   Nome())
          .toDouble();
    };
    EXPECT_DOUBLE_EQ(somado(c.empresa), c.esperado);
    // Without a company each company's row is recounted from its own lines.
    db->ContagemCodigo(QStringLiteral("P1"), QString(), false, false);
    // A company without lines must fall from 99 to 0 here, not keep its old balance.
    for (const char* empresa : {"MATRIZ", "FILIAL"}) EXPECT_DOUBLE_EQ(Saldo(empresa).toDouble(), somado(empresa));
    // Puts the marker back, so the next recount has to write its own result and a write to the
    // other company's row would be noticed.
    S("update estoque set saldo=99");
    // With a company given, the call both returns the new balance and stores it; the two are
    // checked separately.
    EXPECT_DOUBLE_EQ(db->ContagemCodigo(QStringLiteral("P1"), QLatin1String(c.empresa), false, false), c.esperado);
    EXPECT_DOUBLE_EQ(Saldo(c.empresa).toDouble(), c.esperado);
    // The other company's balance and the service stay as they were.
    EXPECT_EQ(Saldo(QLatin1String(c.empresa) == QLatin1String("MATRIZ") ? "FILIAL" : "MATRIZ").toDouble(), 99);
    EXPECT_EQ(Saldo("MATRIZ", "S1").toDouble(), 99);
    // The whole live table's recount gives every row the same, a service none.
    S("update estoque set saldo=99");
    // The far-off end date keeps every dated line of the case in the count. Unlike the one-product
    // recount, this one also rewrites S1.
    db->ContagemNova(QStringLiteral("estoque"), QStringLiteral("9999-12-30"), QString(), QString(), QString());
    for (const char* empresa : {"MATRIZ", "FILIAL"}) EXPECT_DOUBLE_EQ(Saldo(empresa).toDouble(), somado(empresa));
    EXPECT_EQ(Saldo("MATRIZ", "S1").toDouble(), 0);
  }
}

// Follows one product through the confirmation, the message, the log and the batch balances, then
// compares that with what the recount of the whole table does to batches.
TEST_F(Recontagem, LotesServicosPrecosELog) {
  S("update estoque set precovenda=1.23456789 where codigo='P1'");
  // P2 has a batch with the same lot name as P1 but no lines at all. It shows whether a recount
  // picks batches by product as well as by lot.
  S("insert into validade (empresa,codigo,lote,saldo) values ('MATRIZ','P1','L1',50),('MATRIZ','P2','L1',40)");
  // P1's lines both carry lot L1, so product and batch must each come to 10 - 3 = 7. The S1
  // purchase of 10 would show as 10 if services were counted.
  S("insert into vendadet (empresa,numero,codigo,tipo,qtde,unidade,data,lote) values "
    "('MATRIZ','CP-1','P1','2',10,'UN','2026-01-09','L1'),('MATRIZ','VN-1','P1','1',3,'UN','2026-01-10','L1'),"
    "('MATRIZ','CP-2','S1','2',10,'UN','2026-01-09','')");
  // The answer is queued before the call because the question is asked inside it.
  Roteiro.Responder(QStringLiteral("NAO"));
  // The third argument asks for confirmation. Refusing leaves through EAbort before any balance is
  // written, so callers must expect the exception rather than a return value.
  EXPECT_THROW(db->ContagemCodigo(QStringLiteral("P1"), QStringLiteral("MATRIZ"), true, true), EAbort);
  EXPECT_TEXTO(Saldo("MATRIZ"), "99.0000");
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, deseja que reconte o código [P1] ?")));

  Roteiro.Responder(QStringLiteral("SIM"));
  EXPECT_DOUBLE_EQ(db->ContagemCodigo(QStringLiteral("P1"), QStringLiteral("MATRIZ"), true, true), 7);
  EXPECT_TRUE(Roteiro.Mostrou(
      QStringLiteral("ANA, a contagem do produto foi concluída o novo saldo do produto é 7 o saldo anterior era [99].")));
  // P1's batch goes from 50 to 7 with the product, while P2's keeps its 40.
  EXPECT_TEXTO(V("select group_concat(concat(codigo,':',saldo) order by codigo) from validade"), "P1:7.0000,P2:40.0000");
  // A one-product recount never rounds prices.
  EXPECT_TEXTO(V("select concat(precovenda) from estoque where codigo='P1' and empresa='MATRIZ'"), "1.2346");
  // The stored balance is already 7, so this run takes the branch for an unchanged balance, with
  // its own message and its own log entry.
  EXPECT_DOUBLE_EQ(db->ContagemCodigo(QStringLiteral("P1"), QStringLiteral("MATRIZ"), false, true), 7);
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, a contagem do produto estava correta não houve alteração no saldo.")));
  EXPECT_TEXTO(Valor(QStringLiteral("select group_concat(lower(operacao)) from ") + Log() +
                         QStringLiteral(" where lower(operacao) like 'contagem%'"),
                     Nome()),
               "contagem de produto,contagem correta");
  // Services carry no stock.
  EXPECT_DOUBLE_EQ(db->ContagemCodigo(QStringLiteral("S1"), QStringLiteral("MATRIZ"), false, false), 0);
  // The whole live table's recount rebuilds every batch from its lines, a
  // batch without any none.
  S("update validade set saldo=1");
  // P2's batch now drops to 0, where the one-product recount had left it alone.
  db->ContagemNova(QStringLiteral("estoque"), QStringLiteral("9999-12-30"), QString(), QString(), QString());
  EXPECT_TEXTO(V("select group_concat(concat(codigo,':',saldo) order by codigo) from validade"), "P1:7.0000,P2:0.0000");
  EXPECT_TEXTO(Saldo("MATRIZ"), "7.0000");
}

// A failed write must be reported as a failure. Otherwise the unchanged balance could be mistaken
// for a correct one, and the message and the log would both say so.
TEST_F(Recontagem, UmProdutoRecusadoPeloServidorENuncaDadoComoCerto) {
  S("insert into vendadet (empresa,numero,codigo,tipo,qtde,unidade,data) values "
    "('MATRIZ','CP-1','P1','2',10,'UN','2026-01-09')");
  // The server refuses every change of a balance.
  S("create trigger recusa_saldo before update on estoque for each row signal sqlstate '45000' set "
    "message_text='saldo travado'");
  // The refusal does not reach the caller as an exception; it shows only in the message. The
  // returned number is not checked here.
  db->ContagemCodigo(QStringLiteral("P1"), QStringLiteral("MATRIZ"), false, true);
  // The trigger has to go before the next update of estoque, which it would refuse as well.
  S("drop trigger recusa_saldo");
  EXPECT_TEXTO(Saldo("MATRIZ"), "99.0000");
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("ANA, não foi possível recontar o código [P1]")));
  EXPECT_FALSE(Roteiro.Mostrou(QStringLiteral("a contagem do produto estava correta")));
  EXPECT_TEXTO(Valor(QStringLiteral("select count(*) from ") + Log() + QStringLiteral(" where lower(operacao) like "
                                                                                      "'contagem%'"),
                     Nome()),
               "0");

  // Accepted, a row that never held a balance gets its lines' balance and
  // the marks of a counted row.
  S("update estoque set saldo=null,indic_producao=null,indic_arredondamento=null where empresa='MATRIZ' and "
    "codigo='P1'");
  EXPECT_DOUBLE_EQ(db->ContagemCodigo(QStringLiteral("P1"), QStringLiteral("MATRIZ"), false, false), 10);
  // In MySQL concat gives null if any part is null, so this one text proves that the balance and
  // both marks were filled.
  EXPECT_TEXTO(V("select concat(saldo,indic_producao,indic_arredondamento) from estoque where empresa='MATRIZ' and "
                 "codigo='P1'"),
               "10.0000TT");
}

// The same lines are counted three ways: fiscal documents only, up to a date, and in full.
TEST_F(Recontagem, TodosOsProdutosFiscalEAteUmaData) {
  // VN-1 has neither an invoice nor a coupon number, VN-2 has only an invoice and VN-3 only a
  // coupon. Empty text and null both stand for a missing number.
  S("insert into venda (empresa,numero,tipo,nf,cupomfiscal) values ('MATRIZ','VN-1','1','',null),"
    "('MATRIZ','VN-2','1','123',''),('MATRIZ','VN-3','1','','000045')");
  S("insert into vendadet (empresa,numero,codigo,tipo,qtde,unidade,data) values "
    "('MATRIZ','VN-1','P1','1',3,'UN','2026-01-10'),('MATRIZ','VN-2','P1','1',2,'UN','2026-01-10'),"
    "('MATRIZ','VN-3','P1','1',1,'UN','2026-02-10')");
  S("insert into produtos (empresa,numero,codigo,tipo,qtde,unidade,data,dataconclusao) values "
    "('MATRIZ','PR-1','P1','Z',10,'UN','2026-01-09','2026-01-09')");
  db->ContagemNova(QStringLiteral("estoque"), QStringLiteral("9999-12-30"), QString(), QString(),
                   QStringLiteral("FISCAL"));
  // 10 produced less VN-2's 2 and VN-3's 1. VN-1's 3 are left out for want of a fiscal number,
  // while the production counts without one.
  EXPECT_DOUBLE_EQ(Saldo("MATRIZ").toDouble(), 7);
  EXPECT_DOUBLE_EQ(Saldo("FILIAL").toDouble(), 0);
  EXPECT_DOUBLE_EQ(Saldo("MATRIZ", "S1").toDouble(), 0);
  db->ContagemNova(QStringLiteral("estoque"), QStringLiteral("2026-01-31"), QString(), QString(), QString());
  // VN-3 is dated in February and drops out: 10 - 3 - 2 = 5. The next recount takes it in again
  // and gives 4.
  EXPECT_DOUBLE_EQ(Saldo("MATRIZ").toDouble(), 5);
  db->ContagemNova(QStringLiteral("estoque"), QStringLiteral("9999-12-30"), QString(), QString(), QString());
  EXPECT_DOUBLE_EQ(Saldo("MATRIZ").toDouble(), 4);
}

// These calls adjust the stored balance by a line's quantity instead of rebuilding it, so each
// check starts from a known 10. The lines carry no date, which a recount would skip but a return
// does not.
TEST_F(Recontagem, DevolucaoEEstornoDeItens) {
  S("update estoque set saldo=10");
  // One line for each rule: a fractional quantity, a unit to convert, stock taken from another
  // company, and a service.
  S("insert into vendadet (empresa,numero,codigo,tipo,qtde,unidade,empresabaixa) values "
    "('MATRIZ','NF-1','P1','1',2.5,'UN',''),('MATRIZ','NF-1','P1','1',3,'CX',''),"
    "('MATRIZ','NF-1','P1','1',1,'UN','FILIAL'),('MATRIZ','NF-1','S1','1',4,'UN','')");
  S("insert into serievn (empresa,numero,codigo,codigobarra) values ('MATRIZ','NF-1','P1','123')");
  // Each line by the record number the server gave it.
  const QStringList linhas =
      Valor(QStringLiteral("select group_concat(recno order by recno) from vendadet"), Nome()).split(QLatin1Char(','));
  // Stops the test here if a line is missing, since the sums below need all four returned.
  ASSERT_EQ(linhas.size(), 4);
  for (const QString& recno : linhas) db->DevolverEstoque(QStringLiteral("vendadet"), recno);
  // The 36 is 3 CX at twelve each. The line naming FILIAL goes back to that company instead,
  // raising it from 10 to 11.
  EXPECT_DOUBLE_EQ(Saldo("MATRIZ").toDouble(), 10 + 2.5 + 36);
  EXPECT_DOUBLE_EQ(Saldo("FILIAL").toDouble(), 11);
  EXPECT_DOUBLE_EQ(Saldo("MATRIZ", "S1").toDouble(), 10);
  // Returning the product's lines also removes the serial number recorded for that document and
  // product.
  EXPECT_TEXTO(V("select count(*) from serievn"), "0");

  // Reversal undoes the direction of each type. Types 1 and 0 took stock out, so it comes back: 10
  // + 36 = 46 and 10 + 2 = 12. Types 7, 2 and 4 are taken off again, and the balance may go below
  // zero: 10 - 12 = -2. Types 3 and R move nothing.
  struct Caso {
    const char* tipo;
    double qtde;
    const char* unidade;
    double esperado;  // MATRIZ's P1 from 10
  } casos[] = {
      {"1", 3, "CX", 46}, {"0", 2, "UN", 12}, {"7", 2, "UN", 8}, {"2", 5, "UN", 5},
      {"4", 1, "CX", -2}, {"3", 4, "UN", 10}, {"R", 4, "UN", 10},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    S("delete from vendadet");
    S("update estoque set saldo=10");
    Sql(QStringLiteral("insert into vendadet (empresa,numero,codigo,tipo,qtde,unidade) values "
                       "('MATRIZ','DOC-1','P1','%1',%2,'%3'),('MATRIZ','DOC-1','S1','%1',1,'UN')")
            .arg(QLatin1String(c.tipo))
            .arg(c.qtde)
            .arg(QLatin1String(c.unidade)),
        Nome());
    // The result is 1 for every type, including 3 and R, so it does not tell whether a balance
    // changed.
    EXPECT_EQ(db->EstornarEstoqueItem(QStringLiteral("vendadet"), QStringLiteral("DOC-1"), QStringLiteral("MATRIZ"), -1), 1);
    EXPECT_DOUBLE_EQ(Saldo("MATRIZ").toDouble(), c.esperado);
    EXPECT_DOUBLE_EQ(Saldo("MATRIZ", "S1").toDouble(), 10);
    EXPECT_DOUBLE_EQ(Saldo("FILIAL").toDouble(), 10);
  }
  // Any other selector or table changes nothing.
  db->EstornarEstoqueItem(QStringLiteral("vendadet"), QStringLiteral("DOC-1"), QStringLiteral("MATRIZ"), 0);
  db->EstornarEstoqueItem(QStringLiteral("dethst"), QStringLiteral("DOC-1"), QStringLiteral("MATRIZ"), -1);
  EXPECT_DOUBLE_EQ(Saldo("MATRIZ").toDouble(), 10);
}

}  // namespace
