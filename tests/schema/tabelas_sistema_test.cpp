// The companies table and the version table.
#include "support/teste.h"

#include "schema/generico_db.h"
#include "shared/proceda.h"

namespace {

TEST_F(TesteComBanco, EmpresaSemOpcoesRecebeAsOpcoesDaInstalacao) {
  Conectar();
  TGenericoDb modulo;
  // An empty table: the option step changes nothing.
  modulo.CriaEmpresa();
  EXPECT_EQ(Valor("select count(*) from empresa", Nome()), "0");
  // information_schema.statistics holds one row per indexed column, so a count of 1 means that
  // EmpDesc exists and covers a single column.
  EXPECT_EQ(Valor("select count(*) from information_schema.statistics where table_schema='" + Nome() +
                  "' and table_name='empresa' and index_name='EmpDesc'"),
            "1");

  Sql("insert into empresa (descricao) values ('NOVA')", Nome());
  Sql("insert into empresa (descricao,calcularicmsretido,nfeobservacaopadrao) values ('ANTIGA','F','T')", Nome());
  // The listed options are switched on just where a company has no value of its own: NOVA gets T
  // in both, the sixth and eighth places of the texts below, while ANTIGA keeps its stored F in
  // calcularicmsretido.
  Proceda->ListaConfigRede = QStringList({"calcularicmsretido", "empresasimplesnacional"});
  modulo.CriaEmpresa();

  // concat_ws skips null arguments, which would shorten the list, so the last two columns,
  // expected to stay null, go through ifnull.
  const QString colunas =
      "concat_ws(',',atividadenfeipibaseicms,nfebasecalculocomfrete,nfeobservacaopadrao,nfedestacaricmsnormal,"
      "nfebasecalculocomipi,calcularicmsretido,calcularreducaoicmscpf,empresasimplesnacional,icmsvendaestadocliente,"
      "usarformulapersonalizadaicm,ifnull(nfecalcimportacaoalternativo,'nulo'),ifnull(nfebasecalculocomacrescimo,"
      "'nulo'))";
  EXPECT_EQ(Valor("select " + colunas + " from empresa where descricao='NOVA'", Nome()), "F,F,F,F,F,T,F,T,F,F,nulo,nulo");
  EXPECT_EQ(Valor("select " + colunas + " from empresa where descricao='ANTIGA'", Nome()),
            "F,F,T,F,F,F,F,T,F,F,nulo,nulo");
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

TEST_F(TesteComBanco, TabelaDeVersaoDeRedeOuLocalTemUmaLinha) {
  Conectar();
  TGenericoDb modulo;
  // Four calls must leave one row. concat gives null if an argument is null, so the expected text
  // also shows that versao is empty, not null.
  for (int vez = 0; vez < 2; ++vez) {
    modulo.CriaConfigVersao(&modulo.Versao);
    modulo.CriaConfigVersao();
  }
  // A single machine keeps both in its one database: still one row.
  EXPECT_EQ(Valor("select concat(count(*),'/',max(versao)) from configversao", Proceda->VarnelLocal.Database), "1/");
}

}  // namespace
