// Tax code tables with their seed lists, and the fiscal record tables.
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "support/teste.h"

namespace {

class TabelasTributos : public TesteComBanco {
 protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    modulo = std::make_unique<TGenericoDb>();
  }
  QString Rede(const QString& sql) { return Valor(sql, Nome()); }
  std::unique_ptr<TGenericoDb> modulo;
};

TEST_F(TabelasTributos, CadaTabelaRecebeSuaListaEmOrdem) {
  struct Caso {
    const char *tabela, *codigo;
    int linhas;
    const char *primeiro, *ultimo;
  } casos[] = {
      {"tribpiscofins", "codigo", 32, "01", "99"}, {"generoitem", "codigo", 19, "00", "96"},
      {"pisservico", "codigo", 10, "1", "40"},     {"pisanp", "codigo", 2, "740101001", "740101002"},
      {"pisretencao", "codigo", 6, "01", "99"},    {"piscredito", "codigo", 18, "01", "18"},
      {"tribipi", "codigo", 14, "00", "99"},       {"ipi", "codigoipi", 10, "01", "55"},
  };
  for (const Caso& c : casos) {
    ASSERT_TRUE(modulo->ExecutaDeclaracao(QString::fromLatin1(c.tabela), nullptr)) << c.tabela;
    const QString t = QString::fromLatin1(c.tabela), k = QString::fromLatin1(c.codigo);
    EXPECT_EQ(Rede("select count(*) from " + t), QString::number(c.linhas)) << c.tabela;
    EXPECT_EQ(Rede("select " + k + " from " + t + " order by recno limit 1"), c.primeiro) << c.tabela;
    EXPECT_EQ(Rede("select " + k + " from " + t + " order by recno desc limit 1"), c.ultimo) << c.tabela;
    // Record numbers follow the list, one server step apart (a cluster's nodes step by their count).
    EXPECT_EQ(Rede("select (max(recno)-min(recno)) div @@auto_increment_increment + 1 from " + t),
              QString::number(c.linhas))
        << c.tabela;
  }
  // Texts wider than their column are cut to it; the rates stay empty.
  EXPECT_EQ(Rede("select concat(length(descricao),'/',ifnull(isento,'nulo'),'/',ifnull(aliquotapis,'nulo')) from "
                 "tribpiscofins where codigo='56'"),
            "70/nulo/nulo");
  EXPECT_EQ(Rede("select count(*) from tribpiscofins where valorpis is not null or aliquotacofinsst is not null"), "0");
  EXPECT_EQ(Rede("select descricao from tribpiscofins where codigo='99'"), "Outras operações");
  EXPECT_EQ(Rede("select length(descricao) from generoitem where codigo='04'"), "100");
  EXPECT_EQ(Rede("select descricao from piscredito where codigo='14'"),
            "Atividade de Transporte de Cargas - Subcontratação");
  EXPECT_EQ(Rede("select descricao from pisservico where codigo='1.04'"),
            "Elaboração de programas de computadores, inclusive de jogos eletrônicos");
  EXPECT_EQ(Rede("select descricaoipi from ipi where codigoipi='53'"), "Saída não tributada");
  EXPECT_EQ(Rede("select descricao from tribipi where codigo='53'"), "Saída não-Tributada");
  // Each table keyed by the code its rows are looked up by (an item's product
  // joins its PIS and COFINS rules by theirs).
  for (const auto& [tabela, indice] : {std::pair{"ipi", "CodigoIpi"}, {"tribpiscofins", "Codigo"}})
    EXPECT_EQ(Rede("select count(*) from information_schema.statistics where table_schema='" + Nome() +
                   "' and table_name='" + tabela + "' and index_name='" + indice + "'"),
              "1")
        << tabela;
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

TEST_F(TabelasTributos, TabelaEsvaziadaVoltaAListaComUmaLinhaFicaComoEsta) {
  modulo->CriaGeneroItem();
  modulo->CriaPisAnp();
  modulo->CriaTribipi();
  modulo->CriaIpi();
  Sql("delete from generoitem", Nome());
  Sql("delete from pisanp where codigo='740101001'", Nome());
  Sql("delete from ipi", Nome());
  modulo->CriaGeneroItem();
  modulo->CriaPisAnp();
  EXPECT_EQ(Rede("select count(*) from generoitem"), "19");
  EXPECT_EQ(Rede("select group_concat(codigo) from pisanp"), "740101002");
  // The two IPI lists are independent.
  EXPECT_EQ(Rede("select count(*) from ipi"), "0");
  EXPECT_EQ(Rede("select count(*) from tribipi"), "14");
  modulo->CriaIpi();
  EXPECT_EQ(Rede("select count(*) from ipi"), "10");
  EXPECT_EQ(Rede("select count(*) from tribipi"), "14");
}

TEST_F(TabelasTributos, TabelasFiscaisDeclaradas) {
  struct Caso {
    const char* chave;
    bool local;
    int colunas;
  } casos[] = {
      {"receitabruta", false, 7}, {"spedF100", false, 20},    {"spedF120", false, 20}, {"spedF130", false, 23},
      {"spedF600", false, 12},    {"spedF700", false, 10},    {"spedF800", false, 10}, {"sped1", false, 20},
      {"registroe250", true, 12}, {"registroe116", true, 11},
  };
  for (const Caso& c : casos) {
    ASSERT_TRUE(modulo->ExecutaDeclaracao(QString::fromLatin1(c.chave), nullptr)) << c.chave;
    const QString banco = c.local ? Proceda->VarnelLocal.Database : Nome();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from information_schema.columns where table_schema='%1' and "
                                   "table_name='%2'")
                        .arg(banco, QString::fromLatin1(c.chave).toLower())),
              QString::number(c.colunas))
        << c.chave;
  }
  EXPECT_EQ(Valor("select group_concat(column_name order by seq_in_index) from information_schema.statistics where "
                  "table_schema='" +
                  Proceda->VarnelLocal.Database + "' and table_name='registroe250' and index_name='EmpNum'"),
            "empresa,dt_vcto");
  EXPECT_EQ(Valor("select data_type from information_schema.columns where table_schema='" + Nome() +
                  "' and table_name='spedf100' and column_name='DESC_DOC_OPER'"),
            "longblob");
}

}  // namespace
