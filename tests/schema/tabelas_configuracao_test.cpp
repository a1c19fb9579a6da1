// The configuration tables: seeds, option texts and the carry-over of the
// older settings tables.
#include "support/teste.h"

#include "schema/generico_db.h"
#include "shared/catalogos.h"
#include "shared/opcoes.h"
#include "shared/proceda.h"

namespace {

// Runs the ten declarations on one module object. The first one fills configgrl in the local
// database; the other nine tables are read back from the database that Nome() gives.
void declararTodas(TGenericoDb& m) {
  m.CriaLocConfigGrL();
  m.CriaConfigGeral();
  m.CriaConfigSped();
  m.CriaConfigKelvar();
  m.CriaConfigIntegrax();
  m.CriaConfigMelvora();
  m.CriaConfigLumeNegro();
  m.CriaConfigProducao();
  m.CriaConfigOficina();
  m.CriaConfigTablet();
}

TEST_F(TesteComBanco, TabelasDeConfiguracaoNovasTemUmaLinhaSemeada) {
  Conectar();
  TGenericoDb modulo;
  declararTodas(modulo);
  declararTodas(modulo);  // a second run seeds nothing more
  const QString local = Proceda->VarnelLocal.Database;
  // One seeded value or joined group per table. concat_ws skips nulls but keeps empty strings, so
  // the expected text tells them apart: configgeral reads nine columns and gets seven values
  // because empresa and rodape2 are null, while the lone bar of configsped means two columns that
  // are empty but not null.
  struct Caso {
    const char* tabela;
    const char* coluna;
    const char* valor;
  } casos[] = {
      {"configgrl", "concat_ws('|',EtqColuna,alturaetiqueta,BalancaBaudrate,fiscal03,titulobalcao,ordemprodutos,"
                    "modelodav,metodoaproximacao)",
       "3|94|3 - br9600|Nota de Balcão|CRONOLÓGICA|A4 - jato de tinta e laser|T"},
      {"configgeral", "concat_ws('|',empresa,decimais,nomeprecovenda,nomeprecopromocao,tituloordemservico,"
                      "titulodevfornecedor,rodape2,diasvalidade,ajusteqtdecomprimento)",
       "2|R$ Venda|R$ Promoção|Ordem de Serviço|Devolução pro Fornecedor|30|6"},
      {"configsped", "concat_ws('|',SpedContadorNome,SpedContadorCidade)", "|"},
      {"configkelvar", "MetodoCalculoPercentual", "P"},
      {"configintegrax", "concat_ws('|',ClienteExtra1,clienteextra2,angolanif)", "Extra1 Configure|Extra2 Configure|NIF"},
      {"configmelvora", "melvoraqtdemaximaitens", "100000"},
      {"configlumenegro", "lumebombatimer", "5"},
      {"configproducao", "concat_ws('|',titulo01,titulo12)", "Titulo 01|Titulo 12"},
      {"configoficina", "concat_ws('|',NomeLabelDescricao,tipooficina,OrcamentoTitulo,servicotitulo)",
       "Descrição|VEICULO|Orçamento|Nota de Serviço"},
      {"configtablet", "pastausotablet", ""},
  };
  for (const auto& c : casos) {
    const QString banco = QLatin1String(c.tabela) == QLatin1String("configgrl") ? local : Nome();
    // The count comes after two runs, so a declaration that seeds without looking for an existing
    // row would give 2 here. The value query that follows has no where clause and relies on this
    // single row.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from ") + QLatin1String(c.tabela), banco), "1") << c.tabela;
    EXPECT_EQ(Valor(QStringLiteral("select %1 from %2").arg(QLatin1String(c.coluna), QLatin1String(c.tabela)), banco),
              QString::fromUtf8(c.valor))
        << c.tabela;
  }
  // Both option texts hold every key of their catalogue once, at its default.
  const QString rede = Valor("select configuracao from configgeral", Nome());
  // Removing duplicates shrinks the list if a key occurs twice, so comparing its size with a fresh
  // parse of the same text proves that the keys are unique.
  QStringList chaves = ChavesDoTexto(rede);
  chaves.removeDuplicates();
  EXPECT_EQ(chaves.size(), ChavesDoTexto(rede).size());
  // Joining the catalogue with line breaks lets the same parser read it as the stored text. Keys
  // repeated in the catalogue are folded to their first place, and the list comparison then checks
  // order as well as content.
  QStringList doCatalogo = ChavesDoTexto(CatalogoConfigRede().join(QLatin1Char('\n')));
  doCatalogo.removeDuplicates();
  EXPECT_EQ(chaves, doCatalogo);
  EXPECT_TRUE(rede.contains(QString::fromUtf8(
      "[Todos os Módulos]<Geral>(Quando for Excluir algo peça-me confirmação){confirmaexclusao}[T]")));
  EXPECT_EQ(ChavesDoTexto(Valor("select configuracaolocal from configgrl", local)).size(), 97);
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();

  // Empty adjustment values are filled again; set ones are kept.
  Sql("update configgeral set ajustecodigoposicao='',ajusteqtdeposicao='99'", Nome());
  // An empty adjustment resets a filled one beside it: the update leaves ajustecodigoposicao empty
  // and ajusteqtdeposicao at 99, and this run brings them back as 1 and 15.
  modulo.CriaConfigGeral();
  EXPECT_EQ(Valor("select concat_ws('|',ajustecodigoposicao,ajustecodigocomprimento,ajusteqtdeposicao,"
                  "ajusteqtdecomprimento) from configgeral",
                  Nome()),
            "1|14|15|6");
  // This time none of the four adjustments is empty, so the same 99 has to survive the next run.
  Sql("update configgeral set ajusteqtdeposicao='99'", Nome());
  modulo.CriaConfigGeral();
  EXPECT_EQ(Valor("select ajusteqtdeposicao from configgeral", Nome()), "99");
}

// Follows old settings into the new tables. The order of the calls matters: configgeral and
// configkelvar both draw on the single row of configgr, and that row is gone once configkelvar has
// been declared.
TEST_F(TesteComBanco, ConfiguracaoAntigaPassaParaAsTabelasNovas) {
  Conectar();
  TGenericoDb modulo;
  // The older single settings table of the network database.
  Sql("create table configgr (recno int, empresa varchar(50), MetodoCalculoPercentual char(1), "
      "melvoraqtdemaximaitens int, validadesalariominimo date, semcoluna varchar(10), obs1 varchar(50))",
      Nome());
  // The doubled quotes store LOJA 'A', which checks that a value with quotes in it survives the
  // copy. The empty obs1 has to arrive as null, which the query below makes visible with ifnull,
  // since concat_ws would drop it.
  Sql("insert into configgr values (7,'LOJA ''A''','V',20,'2014-03-05','x','')", Nome());
  modulo.CriaConfigGeral();
  // The row's own record number, whatever the server gives (a cluster counts in steps).
  EXPECT_EQ(Valor("select concat_ws('|',recno>0 and recno<>7,empresa,ifnull(obs1,'nulo')) from configgeral", Nome()),
            "1|LOJA 'A'|nulo");
  // The old row must outlive this first declaration, because configkelvar still has to take its
  // own columns from it.
  EXPECT_EQ(Valor("select count(*) from configgr", Nome()), "1");
  modulo.CriaConfigKelvar();
  EXPECT_EQ(Valor("select concat_ws('|',MetodoCalculoPercentual,validadesalariominimo) from configkelvar", Nome()),
            "V|2014-03-05");
  EXPECT_EQ(Valor("select count(*) from configgr", Nome()), "0");
  // The old row held 20, but it has already been deleted, so configmelvora starts from its seed of
  // 100000.
  modulo.CriaConfigMelvora();
  EXPECT_EQ(Valor("select melvoraqtdemaximaitens from configmelvora", Nome()), "100000");

  // The older local settings tables: one-character columns are options,
  // wider ones columns of the terminal's row; each is dropped afterwards.
  const QString local = Proceda->VarnelLocal.Database;
  Sql("create table configl (recno int, backupautomatico char(1), impressorafiscal varchar(30), "
      "semcoluna varchar(10), fiscal01 varchar(48))",
      local);
  Sql("insert into configl values (9,'F','BEMATECH MP-4000','x','')", local);
  // configcx gets no row, so the menumultilinha option and the A4 paper expected below come from
  // the seeds. The empty table still has to be dropped.
  Sql("create table configcx (menumultilinha char(1), balcaopapel varchar(60))", local);
  modulo.CriaLocConfigGrL();
  const QString opcoes = Valor("select configuracaolocal from configgrl", local);
  EXPECT_FALSE(ChavesLigadas(opcoes).contains(QStringLiteral("backupautomatico")));
  EXPECT_TRUE(ChavesLigadas(opcoes).contains(QStringLiteral("menumultilinha")));
  // Still 97 keys: the carried option changes its entry in place and adds no second one.
  EXPECT_EQ(ChavesDoTexto(opcoes).size(), 97);
  // Four columns give three values, because the empty fiscal01 of the old row arrives as null and
  // concat_ws skips it.
  EXPECT_EQ(Valor("select concat_ws('|',recno>0 and recno<>9,impressorafiscal,fiscal01,balcaopapel) from configgrl",
                  local),
            "1|BEMATECH MP-4000|A4");
  EXPECT_EQ(Valor("select count(*) from information_schema.tables where table_schema='" + local +
                  "' and table_name in ('configl','configcx')"),
            "0");
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

}  // namespace
