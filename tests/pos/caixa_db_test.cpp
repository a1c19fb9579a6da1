// The field rules of the sale working tables against the private server:
// negative amounts, the discount on promotion and resale lines, the unit
// change, the payment header, the instalment's payment date and its due-date
// limit, the serial number going back to stock and the movement numbering.
#include "caixa_teste.h"

#include "platform/no_de_cluster.h"
#include "pos/caixa_db.h"

namespace {

class CaixaDbTeste : public TesteCaixa {
protected:
  void SetUp() override {
    TesteCaixa::SetUp();
    Local("insert into estoque (empresa,codigo,descricao,unidade,precovenda,precopromocao,precorevenda) values "
          "('','100','ARROZ 5KG','UN',2.5,2,1.5)");
    Local("delete from unidade");
    Local("insert into unidade (descricao,unidade,relacao) values ('CX','UN',12),('UN','UN',1),('FD','KG',6)");
    Local("insert into itbalcao (codigo,descricao,unidade,precovenda,qtde,total,tipopreco,imprimiu) values "
          "('100','ARROZ 5KG','UN',2.5,1,2.5,'','N'),('100','ARROZ 5KG','UN',2,1,2,'P','N')");
    Local("insert into cfbalcao (cliente) values ('')");
    // The record numbers the server gave the two lines (a cluster steps
    // them by its size).
    const QStringList recnos = V("select group_concat(recno order by recno) from itbalcao").split(',');
    ASSERT_EQ(recnos.size(), 2);
    m_recnos = recnos;
    db = std::make_unique<TCaixaDb>(*Proceda, QStringLiteral("Frente de Caixa"));
    db->ItBalcao.Abrir("select * from itbalcao order by recno");
  }
  void TearDown() override {
    db.reset();
    TesteCaixa::TearDown();
  }
  // A number read back (the server's text of a decimal column).
  double N(const QString& sql) { return V(sql).replace(',', '.').toDouble(); }
  // Types a text into a field of the first (or second) item and saves.
  void Digitar(const char* campo, const QString& texto, int linha = 1) {
    db->ItBalcao.IrPara(R(linha).toLongLong());
    db->ItBalcao.DefinirTexto(QString::fromUtf8(campo), texto);
    if (db->ItBalcao.Editando()) db->ItBalcao.Gravar();
  }
  // The record number of the first (1) or second (2) line.
  QString R(int linha) const { return m_recnos.value(linha - 1); }
  std::unique_ptr<TCaixaDb> db;
  QStringList m_recnos;
};

TEST_F(CaixaDbTeste, ValoresNegativosRecusadosEZeroAceito) {
  const struct {
    const char *campo, *mensagem;
  } casos[] = {{"desconto", "ANA, não são permitidos valores negativos !!!"},
               {"vldesconto", "ANA, não são permitidos valores negativos !!!"},
               {"acrescimo", "ANA, não são permitidos valores negativos !!!"},
               {"vlacrescimo", "ANA, não são permitidos valores negativos !!!"},
               {"qtde", "Não são permitidos valores negativos !!!"}};
  for (const auto& c : casos) {
    Local(QStringLiteral("update itbalcao set %1=3").arg(QLatin1String(c.campo)));
    db->ItBalcao.Atualizar();
    const size_t antes = Roteiro.Mensagens().size();
    Digitar(c.campo, "-1");
    ASSERT_EQ(Roteiro.Mensagens().size(), antes + 1) << c.campo;
    EXPECT_EQ(Roteiro.Mensagens().back().Texto, QString::fromUtf8(c.mensagem)) << c.campo;
    EXPECT_EQ(Roteiro.Mensagens().back().Tipo, "ERRO");
    EXPECT_EQ(N(QStringLiteral("select %1 from itbalcao where recno=%2").arg(QLatin1String(c.campo), R(1))), 3) << c.campo;
    Digitar(c.campo, "0");
    EXPECT_EQ(Roteiro.Mensagens().size(), antes + 1) << c.campo;
    EXPECT_EQ(N(QStringLiteral("select %1 from itbalcao where recno=%2").arg(QLatin1String(c.campo), R(1))), 0) << c.campo;
  }
  // The surcharge value gives its percentage of the price.
  Digitar("vlacrescimo", "0,5");
  EXPECT_EQ(N("select acrescimo from itbalcao where recno=" + R(1)), 20);
  // The grid never changes code, description, price or total.
  Digitar("precovenda", "99");
  Digitar("descricao", "OUTRO");
  EXPECT_EQ(N("select precovenda from itbalcao where recno=" + R(1)), 2.5);
  EXPECT_EQ(V("select descricao from itbalcao where recno=" + R(1)), "ARROZ 5KG");
}

TEST_F(CaixaDbTeste, DescontoEmLinhaDePromocaoOuRevenda) {
  db->RestricaoDescontoPromocao = true;
  // Tier "P": refused even for 0.
  Digitar("desconto", "0", 2);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não é permitido dar desconto, nesse Item, pois o valor é de Revenda ou de Promoção !!!"));
  Local("update itbalcao set tipopreco='R' where recno=" + R(2));
  db->ItBalcao.Atualizar();
  Digitar("vldesconto", "0,10", 2);
  EXPECT_EQ(V("select ifnull(vldesconto,'vazio') from itbalcao where recno=" + R(2)), "vazio");
  // An empty tier takes it; without the restriction every line takes it.
  Digitar("desconto", "5", 1);
  EXPECT_EQ(N("select desconto from itbalcao where recno=" + R(1)), 5);
  db->RestricaoDescontoPromocao = false;
  Digitar("desconto", "5", 2);
  EXPECT_EQ(N("select desconto from itbalcao where recno=" + R(2)), 5);
}

TEST_F(CaixaDbTeste, TrocaDeUnidadeUmaVezSo) {
  Digitar("unidade", "cx");
  EXPECT_EQ(V("select unidade from itbalcao where recno=" + R(1)), "CX") << Roteiro.Textos().toStdString();
  EXPECT_EQ(N("select precovenda from itbalcao where recno=" + R(1)), 30);
  // Again: from the catalogue price, never compounded.
  Digitar("unidade", "CX");
  EXPECT_EQ(N("select precovenda from itbalcao where recno=" + R(1)), 30);
  Digitar("unidade", "UN");
  EXPECT_EQ(V("select unidade from itbalcao where recno=" + R(1)), "UN");
  EXPECT_EQ(N("select precovenda from itbalcao where recno=" + R(1)), 2.5);
  // A promotion line starts from the promotion price.
  Digitar("unidade", "CX", 2);
  EXPECT_EQ(N("select precovenda from itbalcao where recno=" + R(2)), 24);
  // Unknown unit, and a unit of another base: the line stays.
  Digitar("unidade", "XX");
  EXPECT_TRUE(Roteiro.Mostrou("Unidade não Cadastrada na Tabela de Unidades !!!"));
  Digitar("unidade", "FD");
  EXPECT_TRUE(Roteiro.Mostrou("A Unidade Relacionada na Tabela de Unidade é [KG] e está diferente da Unidade Padrão do "
                              "Arquivo de Estoque que é [UN] Corrija este Conflito !!!"));
  EXPECT_EQ(V("select unidade from itbalcao where recno=" + R(1)), "UN");
  EXPECT_EQ(N("select precovenda from itbalcao where recno=" + R(1)), 2.5);
}

TEST_F(CaixaDbTeste, SituacaoTributariaDesconhecidaEsvaziada) {
  Local("insert into tributo (codigo,codigofiscal) values ('01','1700')");
  Digitar("sittrib", "01");
  EXPECT_EQ(V("select sittrib from itbalcao where recno=" + R(1)), "01");
  Digitar("sittrib", "77");
  EXPECT_TRUE(Roteiro.Mostrou("Situação Tributária do Produto não existe na tabela de Tributos, Verifique !!!"));
  EXPECT_EQ(V("select sittrib from itbalcao where recno=" + R(1)), "");
}

TEST_F(CaixaDbTeste, PagamentosDoCabecalho) {
  db->CfBalcao.Abrir("select * from cfbalcao");
  db->CfBalcao.DefinirTexto("pagamento2", "-1");
  EXPECT_TRUE(Roteiro.Mostrou("ANA, não são permitidos valores negativos !!!"));
  db->CfBalcao.DefinirTexto("pagamento2", " ");
  db->CfBalcao.Gravar();
  EXPECT_EQ(N("select pagamento2 from cfbalcao"), 0);
  // Payment data that came with a counter pre-sale: changed only after "SIM".
  Local("update cfbalcao set tipovenda='Balcão',pagamento1=10");
  db->CfBalcao.Abrir("select * from cfbalcao");
  db->CfBalcao.DefinirTexto("pagamento1", "5");
  EXPECT_TRUE(Roteiro.Mostrou("Se você alterar este campo o sistema recalculará todos os dados do Pagamento vindas do "
                              "Balcão. Confirma ?"));
  EXPECT_EQ(db->CfBalcao.Numero("pagamento1"), 10);
  Roteiro.Responder("SIM");
  db->CfBalcao.DefinirTexto("pagamento1", "5");
  db->CfBalcao.Gravar();
  EXPECT_EQ(V("select tipovenda from cfbalcao"), "");
  EXPECT_EQ(N("select pagamento1 from cfbalcao"), 5);
  // A name with an apostrophe is stored as typed.
  db->CfBalcao.DefinirValor("cliente", QStringLiteral("D'ÁVILA"));
  db->CfBalcao.Gravar();
  EXPECT_EQ(V("select cliente from cfbalcao"), QStringLiteral("D'ÁVILA"));
}

TEST_F(CaixaDbTeste, ParcelasDataDePagamentoEPrazoDaForma) {
  // The new table's payment forms; a limit of days on two of them.
  Local("update formapag set maxdias=30 where descricao='CHEQUE'");
  Local("update formapag set maxdias=1 where descricao='DINHEIRO'");
  Tmp("insert into pagartmp (formapagamento,datavencimento,valorprevisto,valorreal,datapagamento) values "
      "('CHEQUE',curdate(),10,10,curdate())");
  db->PagarTmp.Abrir("select * from pagartmp");
  db->PagarTmp.DefinirTexto("datapagamento", "  /  /  ");
  ASSERT_TRUE(db->PagarTmp.Gravar());
  EXPECT_EQ(Valor("select ifnull(datapagamento,'null') from pagartmp", Nome() + "tmp"), "null");
  EXPECT_EQ(Valor("select valorreal from pagartmp", Nome() + "tmp").replace(',', '.').toDouble(), 0);
  const struct {
    const char* forma;
    int dias;
    bool gravou;
  } casos[] = {{"CHEQUE", 31, false}, {"CHEQUE", 30, true}, {"BOLETO", 400, true}, {"DINHEIRO", 90, true}};
  for (const auto& c : casos) {
    db->PagarTmp.DefinirValor("formapagamento", QString::fromUtf8(c.forma));
    db->PagarTmp.DefinirValor("datavencimento", QDate::currentDate().addDays(c.dias));
    EXPECT_EQ(db->PagarTmp.Gravar(), c.gravou) << c.forma << " " << c.dias;
    if (!c.gravou) db->PagarTmp.Cancelar();
  }
  EXPECT_TRUE(Roteiro.Mostrou("A quantidade de Dias pra Receber esta maior que a Definida na Forma de Pagamento [ CHEQUE=30 "
                              "dia(s) ] Impossível Continuar !!!"));
  EXPECT_EQ(Roteiro.Mensagens().size(), 1u);
}

TEST_F(CaixaDbTeste, SerialVoltaAoEstoqueAoSairDaVenda) {
  Local("insert into seriecp (empresa,codigobarra,codigo,numero) values ('','SN1','100','CP-9')");
  Tmp("insert into serialtmp (codigofornecedor,codigo) values ('SN1','100'),('SN2','100')");
  db->SerialTmp.Abrir("select * from serialtmp order by recno");
  int recalculos = 0;
  db->RecalculaSerial = [&] { ++recalculos; };
  ASSERT_TRUE(db->SerialTmp.Excluir());
  db->SerialTmp.Abrir("select * from serialtmp order by recno");
  ASSERT_TRUE(db->SerialTmp.Excluir());  // no purchase row: nothing to give back
  EXPECT_EQ(V("select group_concat(concat(codigobarra,'/',codigo,'/',numero)) from serie"), "SN1/100/CP-9");
  EXPECT_EQ(recalculos, 2);
}

TEST_F(CaixaDbTeste, NumeracaoDoCabecalhoETotalDaLinha) {
  Db->CriaVenda();
  Db->CriaVendaDet();
  Db->CriaContador();
  db->VendaX.Abrir("select * from venda where 1=0");
  db->VendaX.Inserir();
  db->VendaX.DefinirValor("tipo", "1");
  db->VendaX.DefinirValor("empresa", "");
  ASSERT_TRUE(db->VendaX.Gravar()) << Roteiro.Textos().toStdString();
  const QString numero = V("select numero from venda");
  EXPECT_TRUE(numero.startsWith("VN-")) << numero.toStdString();
  EXPECT_EQ(V("select placa from venda"), numero);
  EXPECT_EQ(Proceda->LastBuy.Text, numero);
  db->VendaX.Inserir();
  db->VendaX.DefinirValor("tipo", "3");
  ASSERT_TRUE(db->VendaX.Gravar());
  EXPECT_EQ(V("select ifnull(placa,'') from venda where tipo='3'"), "");
  db->VendaDetX.Abrir("select * from vendadet where 1=0");
  db->VendaDetX.Inserir();
  db->VendaDetX.DefinirValor("qtde", 3);
  db->VendaDetX.DefinirValor("precovenda", 3.333);
  db->VendaDetX.DefinirValor("vldesconto", 0.005);
  ASSERT_TRUE(db->VendaDetX.Gravar());
  EXPECT_EQ(N("select total from vendadet"), 9.98);
  // A movement line is deleted only with its stock given back.
  EXPECT_FALSE(db->VendaDetX.Excluir());
}


// The items of the sale being keyed live in Aria's logged page format
// (written without a disk sync of their own): so created, and a table made
// before in another engine changed at the next structure check, its rows
// kept.
TEST_F(CaixaDbTeste, ItensDaVendaEmTabelaSemSincronia) {
  // Aria on a plain server; InnoDB on a cluster node, whose other nodes
  // would never see the rows of another engine. A table of the other
  // engine is brought over with its rows.
  const bool cluster = NoDeCluster(Proceda->VarnelLocal);
  const auto motor = [this, cluster] {
    return V(QStringLiteral("select %1 from information_schema.tables where table_schema=database() and "
                            "table_name='itbalcao'")
                 .arg(cluster ? QStringLiteral("engine") : QStringLiteral("concat(engine,' ',row_format)")));
  };
  const QString esperado = cluster ? QStringLiteral("InnoDB") : QStringLiteral("Aria Page");
  EXPECT_EQ(motor(), esperado);
  Local("drop table itbalcao");
  Local(QStringLiteral("create table itbalcao (recno int auto_increment primary key, codigo varchar(11)) engine=") +
        (cluster ? QStringLiteral("Aria") : QStringLiteral("InnoDB")));
  Local("insert into itbalcao (codigo) values ('7')");
  Db->CriaLocItBalcao();
  EXPECT_EQ(motor(), esperado);
  // Read where it was written: on a cluster a table of another engine had
  // its rows on that node only.
  TConsulta q(&Proceda->VarnelLocal);
  q.SetSQL(QStringLiteral("select codigo from itbalcao"));
  q.Open();
  ASSERT_EQ(q.RecordCount(), 1);
  EXPECT_EQ(q.Fields(0).AsString(), "7");
}

}  // namespace
