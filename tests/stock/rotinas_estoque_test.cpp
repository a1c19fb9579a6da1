// The stock and movement routines on the private server: the balance moved
// by document type, the sale-time checks of a product and its raw
// materials, the raw-material exits of a sale and the routines that write,
// reverse and remove movement documents.
#include "movimento_teste.h"

#include "shared/escrita_rede.h"
#include "stock/rotinas_estoque.h"

namespace {

class RotinasEstoque : public MovimentoTeste {
protected:
  void SetUp() override {
    MovimentoTeste::SetUp();
    modulo->CriaKitPrima();
    modulo->CriaFornec();
    Rede("delete from fornec");
    Rede("delete from vendedor");
    EstoqueNegativo = false;
    NumeroVendaCancelada.clear();
  }
  void TearDown() override {
    EstoqueNegativo = false;
    MovimentoTeste::TearDown();
  }
  QString V(const QString& sql) { return ValorRede(sql); }
  QString Recno(const QString& codigo) { return V("select recno from estoque where codigo='" + codigo + "'"); }
};

TEST_F(RotinasEstoque, AtualizaSaldoPorTipoEstornoEServico) {
  Produto("S1", 10, "UN", "LOJA", "Serviço");
  const QString recnoServico = Recno("S1");
  Produto("P1", 10);
  Produto("P1", 10, "UN", "FILIAL");
  const struct {
    const char *recno, *codigo, *qtde, *tipo, *estorno;
    double loja, filial, servico;
  } casos[] = {
      {"", "P1", "2", "1", "", 8, 10, 10},           // sale subtracts, only the company's row
      {"", "P1", "3", "2", "", 11, 10, 10},          // purchase adds
      {"", "P1", "5", "3", "", 11, 10, 10},          // budget: nothing
      {"", "P1", "1", "1", "excluir", 12, 10, 10},   // reversed sale adds
      {"", "P1", "2", "2", "excluir", 10, 10, 10},   // reversed purchase subtracts
      {"", "P1", "4", "", "", 10, 10, 10},           // no type, no direction
      {"", "S1", "4", "1", "", 10, 10, 10},          // a service by key never moves
      {"*", "S1", "1,5", "1", "", 10, 10, 8.5},      // ...but does by record number
  };
  for (const auto& c : casos) {
    const QString recno = QLatin1String(c.recno) == QLatin1String("*") ? recnoServico : QString();
    AtualizaSaldoEstoque(recno, QStringLiteral("LOJA"), QStringLiteral("codigo"), QString::fromUtf8(c.codigo),
                         QString::fromUtf8(c.qtde), QString::fromLatin1(c.tipo), QString::fromLatin1(c.estorno));
    EXPECT_DOUBLE_EQ(Saldo("P1"), c.loja) << c.codigo << c.tipo << c.estorno;
    EXPECT_DOUBLE_EQ(Saldo("P1", "FILIAL"), c.filial) << c.codigo << c.tipo;
    EXPECT_DOUBLE_EQ(Saldo("S1"), c.servico) << c.codigo << c.tipo;
  }
  // Without a company every company's row of the code moves.
  AtualizaSaldoEstoque(QString(), QString(), QStringLiteral("codigo"), QStringLiteral("P1"), QStringLiteral("1"),
                       QStringLiteral("2"), QString());
  EXPECT_DOUBLE_EQ(Saldo("P1"), 11);
  EXPECT_DOUBLE_EQ(Saldo("P1", "FILIAL"), 11);
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

TEST_F(RotinasEstoque, VerificaSaldoProduto) {
  Produto("P1", 5);
  Produto("S1", 0, "UN", "LOJA", "Serviço");
  Produto("I1", 50);
  Rede("update estoque set ativo='N' where codigo='I1'");
  // Exempt codes, services, a quantity up to the balance: no message.
  EXPECT_TRUE(VerificaSaldoProduto(QString(), "LOJA", "TXSERVICO", "100"));
  EXPECT_TRUE(VerificaSaldoProduto(QString(), "LOJA", "S1", "100"));
  EXPECT_TRUE(VerificaSaldoProduto(QString(), "LOJA", "P1", "5"));
  EXPECT_TRUE(Roteiro.Mensagens().empty());

  EXPECT_FALSE(VerificaSaldoProduto(QString(), "LOJA", "NADA", "1"));
  EXPECT_EQ(Roteiro.Mensagens().back().Texto, "ANA, ítem [ LOJA;NADA] não encontrado na tabela de estoque, verifique !!!");
  EXPECT_FALSE(VerificaSaldoProduto(QString(), "LOJA", "I1", "1"));
  EXPECT_EQ(Roteiro.Mensagens().back().Texto, "ANA, ítem [LOJA I1] Inativo. Verifique no cadastro de estoque !!!");

  // Short: told, asked to recount; "NAO" refuses without recounting.
  const size_t antes = Roteiro.Mensagens().size();
  EXPECT_FALSE(VerificaSaldoProduto(QString(), "LOJA", "P1", "6"));
  ASSERT_EQ(Roteiro.Mensagens().size(), antes + 2);
  EXPECT_EQ(Roteiro.Mensagens()[antes].Texto,
            "ANA, [PRODUTO P1] solicitado [ 6 ] Disponível [ 5 ] , está definido na configuração não permitir venda "
            "sem saldo.");
  EXPECT_EQ(Roteiro.Mensagens()[antes + 1].Texto, "ANA, deseja que reconte o código [ P1 LOJA] ?");
  // "SIM": the recount (no movements) still falls short.
  Roteiro.Responder("OK");
  Roteiro.Responder("SIM");
  EXPECT_FALSE(VerificaSaldoProduto(QString(), "LOJA", "P1", "6"));
  EXPECT_TRUE(Roteiro.Mensagens().back().Texto.startsWith("ANA, mesmo depois da contagem o saldo não é suficiente, "
                                                          "solicitado [ 6 ] disponível [ "))
      << Roteiro.Mensagens().back().Texto.toStdString();

  // Negative stock allowed: existence and the active flag only, also by barcode.
  EstoqueNegativo = true;
  Rede("update estoque set codigofornecedor='789' where codigo='P1'");
  EXPECT_TRUE(VerificaSaldoProduto(QString(), "LOJA", "P1", "600"));
  EXPECT_TRUE(VerificaSaldoProduto(QString(), "LOJA", "789", "600"));
  EXPECT_FALSE(VerificaSaldoProduto(QString(), "LOJA", "I1", "1"));
  EXPECT_EQ(Roteiro.Mensagens().back().Titulo, "Atenção (3)");
  EXPECT_FALSE(VerificaSaldoProduto(QString(), "LOJA", "NADA", "1"));
  EXPECT_EQ(Roteiro.Mensagens().back().Titulo, "Atenção (2)");
}

TEST_F(RotinasEstoque, MateriaPrimaVerificadaPelaQuantidadeEBaixadaPorItem) {
  Produto("PIZZA", 0);
  Produto("FARINHA", 1, "UN", "LOJA", "Matéria Prima");
  Produto("QUEIJO", 10, "UN", "LOJA", "Matéria Prima");
  Rede("update estoque set precocusto=4 where codigo='FARINHA'");
  Rede("update estoque set precocusto=20 where codigo='QUEIJO'");
  Rede("insert into kitprima (empresa,codigoproduto,codigo,qtde,empresabaixa,precocusto) values "
       "('LOJA','PIZZA','FARINHA',0.4,'',1.6),('LOJA','PIZZA','QUEIJO',0.3,'',5)");
  // One pizza takes 0,4 of flour: enough; three take 1,2: short.
  EXPECT_TRUE(VerificaSaldoMateriaPrima("LOJA", "PIZZA", 1));
  EXPECT_FALSE(VerificaSaldoMateriaPrima("LOJA", "PIZZA", 3));
  ASSERT_EQ(Roteiro.Mensagens().size(), 1u);
  EXPECT_EQ(Roteiro.Mensagens()[0].Texto,
            "ANA, matéria prima [PRODUTO FARINHA] com saldo insuficiente Solicitado [ 1,2 ] Disponível [ 1 ]");

  // A sale of 2 pizzas and a line without a sheet.
  Rede("insert into venda (numero,empresa,tipo) values ('VN-00000001/26','LOJA','1')");
  Rede("insert into vendadet (numero,empresa,codigo,descricao,qtde,unidade,tipo) values "
       "('VN-00000001/26','LOJA','PIZZA','PIZZA',2,'UN','1'),('VN-00000001/26','LOJA','OUTRO','OUTRO',1,'UN','1')");
  const qint64 venda = V("select recno from venda").toLongLong();
  const QString item = V("select recno from vendadet where codigo='PIZZA'");
  BaixaMateriaPrima("venda", venda);
  EXPECT_EQ(V("select count(*) from venda where tipo='5'"), "1");
  EXPECT_EQ(V("select placa from venda where tipo='5'"), "VN-00000001/26(" + item + ")");
  EXPECT_EQ(V("select cliente from venda where tipo='5'"), "SAIDA MATERIA PRIMA");
  EXPECT_NEAR(Saldo("FARINHA"), 0.2, 1e-9);
  EXPECT_NEAR(Saldo("QUEIJO"), 9.4, 1e-9);
  // Total: the sheet costs of the quantities; the cost change is logged.
  EXPECT_NEAR(NumeroRede("select total from venda where tipo='5'"), 0.8 * 1.6 + 0.6 * 5, 1e-9);
  EXPECT_EQ(V("select count(*) from vendadet where tipo='5'"), "2");
  EXPECT_EQ(V("select count(*) from fornec where fantasia='Saida Matéria Prima'"), "1");
  EXPECT_EQ(V("select count(*) from vendedor where apelido='Talcor'"), "1");
  // The coupon cancellation finds the exit by the item and undoes it.
  ExcluirVendasGeradas(item);
  EXPECT_EQ(V("select count(*) from venda where tipo='5'"), "0");
  EXPECT_EQ(V("select count(*) from vendadet where tipo='5'"), "0");
  EXPECT_NEAR(Saldo("FARINHA"), 1, 1e-9);
  EXPECT_NEAR(Saldo("QUEIJO"), 10, 1e-9);
}

TEST_F(RotinasEstoque, CabecalhoEItensGravadosComEstoqueSoAposAInsercao) {
  Produto("P1", 10);
  TCabecalhoGravacao c;
  c.Empresa = "LOJA";
  c.Maquina = "01";
  c.Cliente = "D'Avila";
  c.Operador = "ANA";
  c.Tipo = "2";
  c.Especie = "EI";
  c.Total = 30;
  const QString numero = GravaCabecalhoMovimento(c);
  ASSERT_TRUE(numero.startsWith("EI-")) << numero.toStdString();
  EXPECT_EQ(V("select cliente from venda where numero='" + numero + "'"), "D'Avila");
  TItemGravacao i;
  i.Codigo = "P1";
  i.Tipo = "2";
  i.Descricao = "Pão d'água";
  i.Qtde = 3;
  EXPECT_TRUE(GravaItemMovimento("vendadet", "S", "LOJA", numero, "01", i));
  EXPECT_EQ(V("select descricao from vendadet"), "Pao dagua");
  EXPECT_DOUBLE_EQ(Saldo("P1"), 13);
  // An insert that fails moves nothing.
  EXPECT_FALSE(GravaItemMovimento("vendadetx", "S", "LOJA", numero, "01", i));
  EXPECT_DOUBLE_EQ(Saldo("P1"), 13);
  EXPECT_FALSE(Roteiro.Mensagens().empty());

  // Removing the movement reverses its stock and deletes items and header.
  ExcluirMovimentacao("LOJA", numero);
  EXPECT_DOUBLE_EQ(Saldo("P1"), 10);
  EXPECT_EQ(V("select count(*) from venda"), "0");
  EXPECT_EQ(V("select count(*) from vendadet"), "0");
}

TEST_F(RotinasEstoque, EstornoDeItensECancelamentoDaVenda) {
  Produto("P1", 10);
  Produto("SERV", 0, "UN", "LOJA", "Serviço");
  Rede("insert into seriecp (empresa,codigobarra,codigo,numero) values ('LOJA','SN1','P1','CP-1')");
  Rede("insert into venda (numero,empresa,tipo,cliente,total,observacao) values "
       "('VN-00000005/26','LOJA','1','JOAO',30,'nota'),('OR-00000001/26','LOJA','3','JOAO',1,'')");
  Rede("insert into vendadet (numero,empresa,codigo,qtde,tipo,codigofornecedor,total) values "
       "('VN-00000005/26','LOJA','P1',2,'1','SN1',20),('VN-00000005/26','LOJA','P1',1,'R','',5),"
       "('VN-00000005/26','LOJA','P1',4,'3','',9),('VN-00000005/26','LOJA','SERV',1,'1','',3)");
  Rede("insert into grademovimento (numero,codigo,empresa) values ('VN-00000005/26','P1','LOJA')");
  // Another terminal sells meanwhile: the reversal adds, never overwrites.
  Rede("update estoque set saldo=saldo-1 where codigo='P1'");
  for (const QString& r : QStringList{V("select recno from vendadet where tipo='1' and codigo='P1'"),
                                      V("select recno from vendadet where tipo='R'"),
                                      V("select recno from vendadet where tipo='3'"),
                                      V("select recno from vendadet where codigo='SERV'")})
    EstornaItemEstoque("vendadet", r.toLongLong());
  EXPECT_DOUBLE_EQ(Saldo("P1"), 9 + 2);
  EXPECT_DOUBLE_EQ(Saldo("SERV"), 1);  // the reversal gives back whatever the product
  EXPECT_EQ(V("select count(*) from vendadet where numero='VN-00000005/26'"), "0");
  EXPECT_EQ(V("select count(*) from grademovimento"), "0");
  EXPECT_EQ(V("select codigo from serie where codigobarra='SN1'"), "P1");
  // The copies share one cancelled-sale number; "R" stays, others become "C".
  ASSERT_TRUE(NumeroVendaCancelada.startsWith("CV-"));
  EXPECT_EQ(V("select group_concat(tipo order by recno) from vendadet where numero='" + NumeroVendaCancelada + "'"),
            "C,R,C");

  const QString cancelada = NumeroVendaCancelada;
  ExcluirMovimento("venda", V("select recno from venda where numero='VN-00000005/26'").toLongLong(), "DESISTIU");
  EXPECT_TRUE(NumeroVendaCancelada.isEmpty());
  EXPECT_EQ(V("select concat(tipo,'|',placa,'|',observacao) from venda where numero='" + cancelada + "'"),
            "C|VN-00000005/26|nota\r\nDESISTIU");
  EXPECT_EQ(V("select count(*) from venda where numero='VN-00000005/26'"), "0");
  // Quotes are never archived nor deleted; a header archived before any
  // copy gets a number of its own.
  ExcluirMovimento("venda", V("select recno from venda where numero='OR-00000001/26'").toLongLong(), "X");
  EXPECT_EQ(V("select count(*) from venda where numero='OR-00000001/26'"), "1");
  Rede("insert into venda (numero,empresa,tipo) values ('VN-00000006/26','LOJA','1')");
  ExcluirMovimento("venda", V("select recno from venda where numero='VN-00000006/26'").toLongLong(), "X");
  EXPECT_TRUE(V("select numero from venda where placa='VN-00000006/26'").startsWith("CV-"));
}

TEST_F(RotinasEstoque, DevolucaoExcluidaTiraDeNovoOQueRepos) {
  Produto("P1", 10);
  Rede("insert into venda (numero,empresa,tipo) values ('DV-00000001/26','LOJA','B')");
  Rede("insert into vendadet (numero,empresa,codigo,qtde,tipo) values ('DV-00000001/26','LOJA','P1',3,'B')");
  ExcluirDevolucao("DV-00000001/26", "LOJA", "VN-00000009/26");
  EXPECT_DOUBLE_EQ(Saldo("P1"), 7);
  EXPECT_EQ(V("select count(*) from venda"), "0");
  EXPECT_EQ(V("select count(*) from vendadet"), "0");
}

TEST_F(RotinasEstoque, RotinaDentroDeUmaEscritaAbertaSegueOSeuDestino) {
  Produto("P1", 10);
  {
    EscritaRede escrita;
    AtualizaSaldoEstoque(QString(), "LOJA", "codigo", "P1", "4", "1", QString());
    // Not committed: the outer write decides.
  }
  EXPECT_DOUBLE_EQ(Saldo("P1"), 10);
  EscritaRede escrita;
  AtualizaSaldoEstoque(QString(), "LOJA", "codigo", "P1", "4", "1", QString());
  escrita.Confirmar();
  EXPECT_DOUBLE_EQ(Saldo("P1"), 6);
}

}  // namespace
