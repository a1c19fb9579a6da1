// Counter repair: every counter follows the highest stored document of its
// kind, shared and per company.
#include "schema/teste_contagem.h"

namespace {

class Numeracao : public TesteComModulo {
protected:
  void SetUp() override {
    TesteComModulo::SetUp();
    Declarar({&TGenericoDb::CriaContador, &TGenericoDb::CriaEmpresa, &TGenericoDb::CriaOs,
                      &TGenericoDb::CriaOsHst, &TGenericoDb::CriaVenda, &TGenericoDb::CriaMoviHst,
                      &TGenericoDb::CriaProducao, &TGenericoDb::CriaProdHst, &TGenericoDb::CriaProdutos,
                      &TGenericoDb::CriaMatPrima, &TGenericoDb::CriaDanfe, &TGenericoDb::CriaTransito,
                      &TGenericoDb::CriaEstoque, &TGenericoDb::CriaSerie, &TGenericoDb::CriaSerieCp,
                      &TGenericoDb::CriaSerieVn});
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
  db->DefinindoNumeracao();
  // Sales only in the history table drive the sale counter; the live table
  // answers before its history.
  EXPECT_TEXTO(V("select concat_ws(',',orcamento,venda,compra,dav,prevenda,numnotafiscaleletronica,tef,producao) "
                 "from contador"),
               "15,41,12,123,45,321,0,6");
  EXPECT_TEXTO(V("select group_concat(codigobarra) from seriecp"), "S1");
  // No budget and no DAV: the budget counter follows the empty text, the DAV
  // counter keeps its value.
  S("delete from os");
  S("update contador set dav=44");
  db->DefinindoNumeracao();
  EXPECT_TEXTO(V("select concat_ws(',',orcamento,dav) from contador"), "0,44");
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
