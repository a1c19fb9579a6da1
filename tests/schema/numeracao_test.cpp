// Counter repair: every counter follows the highest stored document of its
// kind, shared and per company.
#include "schema/teste_contagem.h"

namespace {

class Numeracao : public TesteComModulo {
protected:
  void SetUp() override {
    TesteComModulo::SetUp();
    Declarar({&TGenericoDb::CriaContador, &TGenericoDb::CriaEmpresa, &TGenericoDb::CriaOs, &TGenericoDb::CriaOsHst,
              &TGenericoDb::CriaVenda, &TGenericoDb::CriaMoviHst, &TGenericoDb::CriaProducao, &TGenericoDb::CriaProdHst,
              &TGenericoDb::CriaProdutos, &TGenericoDb::CriaMatPrima, &TGenericoDb::CriaDanfe,
              &TGenericoDb::CriaTransito, &TGenericoDb::CriaEstoque, &TGenericoDb::CriaSerie, &TGenericoDb::CriaSerieCp,
              &TGenericoDb::CriaSerieVn, &TGenericoDb::CriaRadiog});
    S("delete from empresa");
    S("update contador set orcamento=77,venda=5,compra=9,dav=44,prevenda=8,numnotafiscaleletronica=3,tef=null,"
      "producao=6");
  }
};

TEST_F(Numeracao, ContadoresCompartilhados) {
  S("insert into movihst (empresa,numero,tipo) values ('MATRIZ','VN-00000041/25','1'),"
    "('MATRIZ','VN-00000040/25','1')");
  S("insert into venda (empresa,numero,tipo) values ('MATRIZ','CP-00000012/26','2')");
  S("insert into movihst (empresa,numero,tipo) values ('MATRIZ','CP-00000099/25','2')");
  S("insert into os (empresa,numero,tipo) values ('MATRIZ','DAV0000000123','3'),('MATRIZ','OR-00000015/26','3')");
  S("insert into transito (empresa,numero) values ('MATRIZ','PV0000000045')");
  S("insert into danfe (empresa,notafiscal,autorizacao,ambiente) values ('MATRIZ','000321','Autorizado','Produção'),"
    "('MATRIZ','000999','Autorizado','Homologação')");
  S("insert into seriecp (codigobarra) values (''),('S1')");
  // A dental budget below the budgets' highest, and a dental service.
  S("insert into radiog (numero,tipo) values ('OR-00000011/26','1'),('AT-00000007/26','2')");
  db->DefinindoNumeracao();
  // Sales only in the history table drive the sale counter; the live table
  // answers before its history.
  EXPECT_TEXTO(V("select concat_ws(',',orcamento,venda,compra,dav,prevenda,numnotafiscaleletronica,tef,producao,"
                 "atendimento) from contador"),
               "15,41,12,123,45,321,0,6,7");
  EXPECT_TEXTO(V("select group_concat(codigobarra) from seriecp"), "S1");
  // No budget and no DAV: the budget counter follows the empty text, the DAV
  // counter keeps its value.
  S("delete from os");
  S("update contador set dav=44");
  db->DefinindoNumeracao();
  EXPECT_TEXTO(V("select concat_ws(',',orcamento,dav) from contador"), "11,44");
  // A dental budget above the others takes the budget counter.
  S("insert into os (empresa,numero,tipo) values ('MATRIZ','OR-00000009/26','3')");
  S("insert into radiog (numero,tipo) values ('OR-00000030/26','1')");
  db->DefinindoNumeracao();
  EXPECT_TEXTO(V("select orcamento from contador"), "30");
}

TEST_F(Numeracao, TabelasQueNaoHa) {
  // An installation without the sales' history and the production tables.
  for (const char* t : {"movihst", "producao", "prodhst"}) S(qPrintable(QStringLiteral("drop table ") + t));
  S("insert into venda (empresa,numero,tipo) values ('MATRIZ','VN-00000041/26','1')");
  S("update contador set producaoorcamento=4");
  // Numbered by company too: the companies' read asks the same tables.
  Proceda->MultiEmpresa.Text = QStringLiteral("S");
  S("insert into empresa (descricao,numerovenda,numerocompra) values ('MATRIZ',1,2)");
  db->DefinindoNumeracao();
  Proceda->MultiEmpresa.Text = QStringLiteral("N");
  EXPECT_TEXTO(V("select concat_ws(',',numerovenda,numerocompra) from empresa"), "41,2");
  // A kind of neither live table falls to a history table there is not: its
  // counter keeps its value, as do the production counters; the others are set.
  EXPECT_TEXTO(V("select concat_ws(',',orcamento,venda,compra,producaoorcamento,producao,tef) from contador"),
               "0,41,9,4,6,0");
  // Each table missing is logged once, however many kinds it was read for.
  const QString ausentes = QStringLiteral(" where detalhe like '%Tabela % inexistente%'");
  EXPECT_TEXTO(Valor(QStringLiteral("select count(*) from ") + Log() + ausentes, Nome()),
               Valor(QStringLiteral("select count(distinct detalhe) from ") + Log() + ausentes, Nome()));
  EXPECT_TEXTO(Valor(QStringLiteral("select count(*) from ") + Log() + ausentes +
                         QStringLiteral(" and detalhe like '% movihst %'"),
                     Nome()),
               "1");
}

TEST_F(Numeracao, ContadoresDeCadaEmpresa) {
  Proceda->MultiEmpresa.Text = QStringLiteral("S");
  S("insert into empresa (descricao,numerovenda,numerocompra,numerodav,numeroprevenda) values "
    "('MATRIZ',1,2,3,4),('FILIAL',7,8,9,10)");
  S("insert into venda (empresa,numero,tipo) values ('MATRIZ','VN-00000030/26','1')");
  S("insert into movihst (empresa,numero,tipo) values ('MATRIZ','CP-00000020/25','2'),"
    "('FILIAL','VN-00000090/25','2')");
  S("insert into os (empresa,numero,tipo) values ('MATRIZ','DAV0000000017','0')");
  S("insert into danfe (empresa,notafiscal,autorizacao,ambiente) values ('MATRIZ','55','Pendente Autorização','Produção')");
  db->DefinindoNumeracao();
  EXPECT_TEXTO(V("select group_concat(concat_ws(':',descricao,numerovenda,numerocompra,numerodav,numeroprevenda,"
                 "ifnull(numnotafiscaleletronica,'-')) order by descricao) from empresa"),
               "FILIAL:7:90:9:10:-,MATRIZ:30:20:17:4:55");
  // One company only: the company rows stay as they are.
  Proceda->MultiEmpresa.Text = QStringLiteral("N");
  S("update empresa set numerovenda=1");
  db->DefinindoNumeracao();
  EXPECT_TEXTO(V("select group_concat(numerovenda) from empresa"), "1,1");
}

}  // namespace
