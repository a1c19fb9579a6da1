// The schema data module: its registry, the registry walks and its creation
// handler.
#include "support/teste.h"

#include <QDir>
#include <QFile>

#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"

namespace {

// The module with probe declarations on a few keys: each creates a small
// table of its own class and records the sender it got.
class TModuloSonda : public TGenericoDb {
public:
  TModuloSonda() {
    Declarar(QStringLiteral("loc\\configns"), static_cast<Declaracao>(&TModuloSonda::SondaLocal));
    Declarar(QStringLiteral("tmp\\etiqueta"), static_cast<Declaracao>(&TModuloSonda::SondaTmp));
    Declarar(QStringLiteral("senhagr"), static_cast<Declaracao>(&TModuloSonda::SondaSenhaGr));
    Declarar(QStringLiteral("vendedor"), static_cast<Declaracao>(&TModuloSonda::SondaVendedor));
  }
  QStringList Chamadas;

private:
  void sonda(const QString& classe, const QString& tabela, QObject* contexto) {
    Chamadas << tabela + QLatin1Char('@') + (contexto ? contexto->objectName() : QStringLiteral("-"));
    FormProceda->DefineCampo(QStringLiteral("Recno"), QStringLiteral("Int"));
    FormProceda->AtualizaEstrutura(classe, tabela);
  }
  void SondaLocal(QObject* c) { sonda(QStringLiteral("Local"), QStringLiteral("configns"), c); }
  void SondaTmp(QObject* c) { sonda(QStringLiteral("Tmp"), QStringLiteral("etiqueta"), c); }
  void SondaSenhaGr(QObject* c) { Chamadas << QStringLiteral("senhagr@") + (c ? c->objectName() : QStringLiteral("-")); }
  void SondaVendedor(QObject* c) { Chamadas << QStringLiteral("vendedor@") + (c ? c->objectName() : QStringLiteral("-")); }
};

class TesteGenericoDb : public TesteComBanco {
protected:
  QString Colunas(const QString& banco, const QString& tabela) {
    return Valor("select group_concat(concat(column_name,' ',column_type) order by ordinal_position) from "
                 "information_schema.columns where table_schema='" + banco + "' and table_name='" + tabela +
                 "' and extra not like '%INVISIBLE%'");
  }
  bool Existe(const QString& banco, const QString& tabela) { return !Colunas(banco, tabela).isEmpty(); }
  QString MesDoServidor() { return Valor("select date_format(now(),'lg%m%Y')"); }
};

TEST_F(TesteGenericoDb, RegistroTemCadaEntradaNaOrdemComNomesUnicos) {
  TGenericoDb modulo;
  const TRegistroTabelas& r = RegistroTabelas();
  ASSERT_GE(r.Quantidade(), 447);
  ASSERT_LE(r.Quantidade(), TRegistroTabelas::Maximo);
  const struct {
    int posicao;
    const char* chave;
  } marcos[] = {{0, "loc\\configgrl"}, {1, "lg"},         {2, "senhagr"},       {134, "loc\\configns"},
                {135, "loc\\confignsf"}, {185, "tmp\\etiqueta"}, {209, "empresa"}, {282, "sincronia"},
                {296, "ipsincronia"},  {358, "configversao"}, {446, "tmp\\resumorevenda"}};
  for (const auto& m : marcos) EXPECT_EQ(r.Entrada(m.posicao).Chave, QString::fromLatin1(m.chave)) << m.posicao;
  QSet<QString> nomes;
  int locais = 0, trabalho = 0;
  for (int i = 0; i < 447; ++i) {
    const QString chave = r.Entrada(i).Chave;
    nomes.insert(chave.toLower());
    EXPECT_FALSE(chave.startsWith(QLatin1String("rpt"))) << chave.toStdString();
    locais += chave.startsWith(QLatin1String("loc\\"));
    trabalho += chave.startsWith(QLatin1String("tmp\\"));
  }
  EXPECT_EQ(nomes.size(), 447);
  EXPECT_EQ(locais, 20);
  EXPECT_EQ(trabalho, 67);
}

TEST_F(TesteGenericoDb, ModuloDeUmaJanelaNaoDesfazODoPrograma) {
  // A window's own short-lived module (for one declaration or one
  // calculation) leaves the program's registry and global as they were.
  TGenericoDb programa;
  const int entradas = RegistroTabelas().Quantidade();
  ASSERT_GT(entradas, 447);
  ASSERT_EQ(GenericoDb, &programa);
  { TGenericoDb daJanela; }
  EXPECT_EQ(GenericoDb, &programa);
  EXPECT_EQ(RegistroTabelas().Quantidade(), entradas);
  // With none up, a table dropped to be made afresh is still made again.
  Conectar();
  {
    TGenericoDb* salvo = GenericoDb;
    GenericoDb = nullptr;
    ComEsquema([](TGenericoDb& esquema) { esquema.CriaEstImgPaf(); });
    EXPECT_EQ(GenericoDb, nullptr);
    GenericoDb = salvo;
  }
  EXPECT_TRUE(Existe(Nome(), "estimgpaf"));
}

TEST_F(TesteGenericoDb, BuscaDeEntradaLocalOuDeTrabalhoRodaSuaDeclaracao) {
  Conectar();
  TModuloSonda modulo;
  Proceda->RecriarTabela(QStringLiteral("loc\\configns"), nullptr);
  EXPECT_TRUE(Existe(Nome(), "configns"));
  EXPECT_FALSE(Existe(Nome() + "tmp", "etiqueta"));
  Proceda->RecriarTabela(QStringLiteral("tmp\\etiqueta"), Proceda.get());
  EXPECT_TRUE(Existe(Nome() + "tmp", "etiqueta"));
  EXPECT_EQ(modulo.Chamadas, QStringList({"configns@-", "etiqueta@" + Proceda->objectName()}));
}

TEST_F(TesteGenericoDb, CadaPercursoRodaSuasEntradasComSeuRemetente) {
  Conectar();
  TModuloSonda modulo;
  const struct {
    void (TGenericoDb::*percurso)();
    QStringList chamadas;
  } casos[] = {
      {&TGenericoDb::CriaTodosArquivosRpt, {}},
      {&TGenericoDb::CriaTodosArquivosLocais, {"configns@Empresa"}},
      {&TGenericoDb::CriaTodosArquivosTmp, {"etiqueta@Empresa"}},
      {&TGenericoDb::CriaTodosArquivos, {"senhagr@-", "vendedor@-", "configns@Empresa", "etiqueta@-"}},
  };
  for (const auto& caso : casos) {
    modulo.Chamadas.clear();
    (modulo.*caso.percurso)();
    EXPECT_EQ(modulo.Chamadas, caso.chamadas);
  }
  // The full walk also created the bound network tables.
  EXPECT_TRUE(Existe(Nome(), "empresa"));
  EXPECT_TRUE(Existe(Nome(), "configversao"));
  EXPECT_TRUE(Existe(Nome(), MesDoServidor()));
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

// A replication queue made when it kept statements in a text column (cut at
// 64 KB) gets the long one from the structure run, with its rows.
TEST_F(TesteGenericoDb, FilaDeReplicacaoAntigaGanhaColunaLongaComSuasLinhas) {
  Conectar();
  Sql("create table sincronia (Recno int auto_increment primary key, RegistroOrigem varchar(15), arquivo varchar(30), "
      "funcao varchar(30), campopesquisa varchar(100), conteudospesquisacomando text, quandoorigem datetime, "
      "quandodestino datetime, retorno text, microorigem varchar(3), microexecutor varchar(3), "
      "microcapturou varchar(200), escreveuservidor datetime) engine=InnoDB",
      Nome());
  Sql("insert into sincronia (arquivo,conteudospesquisacomando) values ('venda','delete from venda where numero=1')",
      Nome());
  TGenericoDb().CriaSincronia(nullptr);
  EXPECT_EQ(Colunas(Nome(), "sincronia").section(',', 5, 5), "conteudospesquisacomando longtext");
  EXPECT_EQ(Valor("select concat(count(*),' ',max(conteudospesquisacomando)) from sincronia", Nome()),
            "1 delete from venda where numero=1");
}

TEST_F(TesteGenericoDb, CriacaoNoServidorVazioCriaOLogDoMesEAVersao) {
  Conectar();
  Variaveis->NomeModulo = QStringLiteral("VARNEL FISCAL");
  EscreverArquivo("estoque.exe", "novo");
  EscreverArquivo("estoque.old", "antigo");
  EscreverArquivo("dental.exe", "dental");
  TModuloSonda modulo;
  modulo.DataModuleCreate();

  // Column names are kept in lower case.
  EXPECT_EQ(Colunas(Nome(), MesDoServidor()),
            "sistema varchar(20),data datetime,usuario varchar(40),operacao varchar(30),detalhe blob,"
            "empresa varchar(15)");
  EXPECT_EQ(Colunas(Nome(), "configversao"),
            "recno int(11),versao varchar(15),versaooficinapaf varchar(15),versaolumenegropaf varchar(15)"
            ",versaomelvorapaf varchar(15),versaodentalvarnel varchar(15),versaointegrax varchar(15)"
            ",versaoestoque varchar(15),versaoproducao varchar(15),versaomelvora varchar(15)"
            ",versaofrentedecaixa varchar(15),versaovarnelcaixa varchar(15),versaooficina varchar(15)"
            ",versaocinelor varchar(15),versaoorvisel varchar(15),versaocobranca varchar(15)"
            ",versaolumenegro varchar(15),versaosindicato varchar(15),versaobens varchar(15)"
            ",versaosped varchar(15),versaospedpiscofins varchar(15),versaovarnel varchar(15)"
            ",versaovarnelerp varchar(15),versaovarnelfi varchar(15),versaotalcorerp varchar(15)"
            ",versaosolvetra varchar(15),versaorelato varchar(15),versaosintegra varchar(15)"
            ",versaografico varchar(15),versaomigrador varchar(15),versaoquorell varchar(15)"
            ",versaokelvar varchar(15),versaorevenda varchar(15),versaotessara varchar(15)"
            ",versaotelemarketing varchar(15)");
  EXPECT_EQ(Valor("select concat(count(*),'/',max(versao)) from configversao", Nome()), "1/");
  // The old user table is empty: nothing carried over.
  EXPECT_TRUE(modulo.Chamadas.isEmpty());
  // No companies table yet: it counts as holding companies.
  EXPECT_EQ(Proceda->MultiEmpresa.Text, "S");

  // The older programs' executables are moved aside, replacing an older copy.
  const QDir pasta(Pasta());
  EXPECT_EQ(pasta.entryList({"estoque.*", "dental.*"}, QDir::Files), QStringList({"dental.old", "estoque.old"}));
  QFile antigo(Pasta() + "/estoque.old");
  ASSERT_TRUE(antigo.open(QIODevice::ReadOnly));
  EXPECT_EQ(antigo.readAll(), "novo");

  // A second start finds both tables and keeps the single version row.
  modulo.DataModuleCreate();
  EXPECT_EQ(Valor("select count(*) from configversao", Nome()), "1");
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

TEST_F(TesteGenericoDb, CriacaoLevaUsuariosAntigosEDecideMultiEmpresa) {
  Conectar();
  TModuloSonda modulo;
  Sql("create table senhagr (recno int, apelido varchar(15))", Nome());
  Sql("insert into senhagr values (1,'ANA')", Nome());
  modulo.CriaEmpresa();
  modulo.DataModuleCreate();
  EXPECT_EQ(modulo.Chamadas, QStringList({"senhagr@-", "vendedor@-"}));
  EXPECT_EQ(Proceda->MultiEmpresa.Text, "N");
  Sql("insert into empresa (descricao) values ('LOJA')", Nome());
  modulo.DataModuleCreate();
  EXPECT_EQ(Proceda->MultiEmpresa.Text, "S");
}

}  // namespace
