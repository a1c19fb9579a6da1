// Queries and statements of the hub: re-creation of missing work tables,
// failures that are logged instead of thrown, and statements kept as typed.
#include "support/teste.h"

#include "shared/proceda.h"

namespace {

// Each test gets a connected hub whose event hook only collects operation names, so a test can
// tell a logged failure from a silent one. The hook is set after Conectar, which keeps events of
// the connection itself out of the list.
class Consultas : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    Proceda->AoRegistrarEvento = [this](const QString& op, const QString&) { Eventos << op; };
  }
  void TearDown() override {
    // The table register outlives the test and its entries capture this fixture, so it is emptied
    // before the fixture goes.
    RegistroTabelas().Limpar();
    TesteComBanco::TearDown();
  }
  QStringList Eventos;
};

TEST_F(Consultas, TabelaDeTrabalhoAusenteEhRecriadaPelaDeclaracao) {
  // The key's prefix, the connection and the class name must agree: "tmp\" with Tmp and "Tmp",
  // "loc\" with VarnelLocal and "Local".
  struct Caso {
    TConexao* conexao;
    const char* chave;
    const char* classe;
  } casos[] = {{&Proceda->Tmp, "tmp\\trabalho", "Tmp"}, {&Proceda->VarnelLocal, "loc\\trabalho", "Local"}};
  for (const Caso& c : casos) {
    RegistroTabelas().Limpar();
    // The declaration is kept and run later, from inside AbreQuery, so the case is captured by
    // value. Fields are declared first, then AtualizaEstrutura turns them into the table.
    RegistroTabelas().Registrar(QString::fromLatin1(c.chave), [this, c](QObject*) {
      Proceda->DefineCampo("recno", "int");
      Proceda->DefineCampo("item", "varchar", "20");
      Proceda->AtualizaEstrutura(QString::fromLatin1(c.classe), "trabalho");
    });
    TConsulta q;
    // The table does not exist at this point. The open succeeds because the declaration creates
    // it, which is why the set is active with no rows.
    ASSERT_TRUE(Proceda->AbreQuery(q, c.conexao, "select item from trabalho", true)) << c.chave;
    EXPECT_TRUE(q.Active());
    EXPECT_TRUE(q.Eof());
  }
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  EXPECT_FALSE(Eventos.contains("system open 2"));
}

TEST_F(Consultas, TabelaDeRedeAusenteFalhaSemQuebrar) {
  TConsulta q;
  // A null connection means the network database, whose missing tables are not re-created: the
  // caller gets false, a logged event and one message.
  EXPECT_FALSE(Proceda->AbreQuery(q, nullptr, "select * from naoexiste", true));
  EXPECT_FALSE(q.Active());
  EXPECT_TRUE(Eventos.contains("system open 2"));
  ASSERT_EQ(Roteiro.Mensagens().size(), 1u);
  EXPECT_EQ(Roteiro.Mensagens()[0].Titulo, QStringLiteral("Arquivo Incorreto !!!"));

  // The other routines of the family answer with a flag as well.
  EXPECT_FALSE(Proceda->AbreQueryAviso(q, nullptr, "select * from naoexiste", false));
  // False here does not mean that the table has rows; a missing table gives the same answer.
  EXPECT_FALSE(Proceda->TabelaVazia("naoexiste", "Rede"));
  EXPECT_FALSE(Proceda->TabelaExiste(Proceda->VarnelRede, "select * from naoexiste"));
  // A malformed statement counts as "exists": false is kept for a missing table, so true does not
  // promise that the query can run.
  EXPECT_TRUE(Proceda->TabelaExiste(Proceda->VarnelRede, "selec nada"));
  EXPECT_EQ(Proceda->ValorSqlSeguro("select * from naoexiste"), QString());
  EXPECT_EQ(UltimoValor("naoexiste", "Rede"), 0);
}

TEST_F(Consultas, ValoresComAspasEDropSaoGravadosComoDigitados) {
  Sql("create table notas (recno int auto_increment primary key, texto varchar(60))", Nome());
  // Quotes of both kinds, a backslash, a percent sign, and a value that reads like a drop
  // statement; each must be stored letter by letter.
  const QStringList textos = {"D'Ávila disse \"olá\"", "drop table notas", "O\\'Brien; 100%"};
  using Executor = std::function<bool(const QString&)>;
  const std::vector<Executor> executores = {
      [](const QString& s) { return ExecutaSql(s); },
      [this](const QString& s) { return Proceda->ExecutaSqlSemReplicar(s); },
      [](const QString& s) { return ExecutaSqlSemReplicacao(s); },
  };
  // Every route starts from an empty table. Record numbers keep growing after the delete, so
  // ordering by recno still gives the order of insertion.
  for (const Executor& executar : executores) {
    Sql("delete from notas", Nome());
    for (const QString& t : textos)
      ASSERT_TRUE(executar("insert into notas (texto) values (" + TextoSql(t) + ")")) << t.toStdString();
    QStringList gravados;
    TConsulta q;
    ASSERT_TRUE(Proceda->AbreQuery(q, nullptr, "select texto from notas order by recno", false));
    for (; !q.Eof(); q.Next()) gravados << q.Fields(0).AsString();
    EXPECT_EQ(gravados, textos);
  }

  // Only a statement that begins with a lower-case drop of a table is made tolerant.
  EXPECT_TRUE(ExecutaSql("drop table naoexiste"));
  EXPECT_TRUE(Eventos.isEmpty()) << Eventos.join(",").toStdString();
  // The tolerance depends on the case of the letters: the same missing table that passed above now
  // returns false and is logged.
  EXPECT_FALSE(ExecutaSql("DROP TABLE naoexiste"));
  EXPECT_EQ(Eventos, QStringList{"Executa Sql Rede"});
  EXPECT_TRUE(ExecutaSql("drop table notas"));
  // Left: the month's event table the refused statement was logged in.
  EXPECT_EQ(Valor("select group_concat(table_name) from information_schema.tables where table_schema='" + Nome() + "'"),
            TFormProceda::TabelaLogDoMes(QDate::fromString(Proceda->DataBase.Text, "dd/MM/yyyy")));
}

TEST(NomeTabelaSql, TiraONomeDaTabelaDoComando) {
  const std::pair<const char*, const char*> casos[] = {
      {"select * from Venda where recno=1", "venda"},
      {"insert into estoque(codigo,nome) values ('1','x')", "estoque codigo nome"},
      {"update caixa set valor=1", "caixa"},
      {"select count(*) from (select recno from os) a", "select"},
      {"delete from pasta.tabela", "pasta.tabela"},
      {"show tables", ""},
  };
  // The word after from, into or update is taken in lower case, with brackets and commas as
  // blanks: "estoque(codigo,nome)" becomes "estoque codigo nome". A subquery therefore yields
  // "select", and a statement with none of those words yields empty text.
  for (const auto& [sql, nome] : casos)
    EXPECT_EQ(TFormProceda::NomeTabelaSql(QString::fromLatin1(sql)), QString::fromLatin1(nome)) << sql;
}

}  // namespace
