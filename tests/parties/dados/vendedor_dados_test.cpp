// Person reads and writes on the test server: the save with its insert id,
// the rename "Ana" -> "Ana Lima" over every table that names a seller, the
// rights written by record number (a namesake gains nothing), the delete
// refused while a title or a document names the person.
#include "support/teste.h"

#include "parties/dados/vendedor_dados.h"
#include "parties/tabelas_pessoas.h"
#include "shared/proceda.h"

namespace {

// A fixture over a live test database. Nova() saves a person through the class under test, while
// V() reads the stored value directly, so a test can compare what the class returns with what the
// table holds.
class VendedoresDados : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    CriarTabelasDePessoas();
  }
  TVendedoresDados Dados() { return TVendedoresDados(Proceda->VarnelRede); }
  qint64 Nova(const QString& nome, const QString& apelido) {
    TLinhaCadastro v;
    v.Definir("nome", nome);
    v.Definir("apelido", apelido);
    v.Definir("sexo", "F");
    v.Definir("segentradaturnoum", "08:00");
    v.Definir("admissao", "02/01/2024");
    // The values are typed as on screen, with a point for thousands and a comma for decimals; the
    // save has to convert them.
    v.Definir("salario", "1.500,50");
    // The empty second argument carries no old name and no rights, so this is a plain insert and
    // the result is its record number.
    return Dados().Gravar(v, {});
  }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
};

TEST_F(VendedoresDados, GravaComIdDeInsercaoELeComoATelaMostra) {
  const qint64 recno = Nova("Ana", "Ana");
  EXPECT_EQ(QString::number(recno), V("select max(recno) from vendedor"));
  const auto lido = Dados().Ler(recno);
  ASSERT_TRUE(lido);
  EXPECT_EQ(lido->Valor("segentradaturnoum"), "08:00");
  EXPECT_EQ(lido->Valor("admissao"), "02/01/2024");
  // A time that was never filled in reads back as empty text, not as midnight.
  EXPECT_EQ(lido->Valor("segsaidaturnoum"), "");
  // The stored form differs from the typed one: "1.500,50" becomes 1500.5000 and 02/01/2024
  // becomes 2024-01-02.
  EXPECT_EQ(V("select concat(salario,'/',admissao) from vendedor"), "1500.5000/2024-01-02");
  // Record 0 leaves nobody out, so the person is found; leaving out her own record finds no one
  // else.
  EXPECT_EQ(Dados().NomeDeOutro("apelido", "Ana", 0).value_or(""), "Ana");
  EXPECT_FALSE(Dados().NomeDeOutro("apelido", "Ana", recno));
  EXPECT_EQ(Dados().RecnoDoApelido("Ana").value_or(0), recno);
}

TEST_F(VendedoresDados, RenomeiaEmTodasAsTabelasNumaTransacao) {
  const qint64 recno = Nova("Ana", "Ana");
  const QString b = Nome();
  // Each table gets exactly one row for the seller, so the loop below can expect "1" everywhere.
  // Only recpag holds two, types 5 and 6, and is counted on its own.
  Sql("insert into venda (numero,vendedor) values ('VN1','Ana')", b);
  Sql("insert into vendadet (numero,vendedor) values ('VN1','Ana')", b);
  Sql("insert into os (numero,vendedor) values ('OS1','Ana')", b);
  Sql("insert into osdet (numero,vendedor) values ('OS1','Ana')", b);
  Sql("insert into vendedorcom (codigo,nome) values ('1','Ana')", b);
  Sql("insert into movihst (numero,vendedor) values ('VN0','Ana')", b);
  Sql("insert into dethst (numero,vendedor) values ('VN0','Ana')", b);
  Sql("insert into oshst (numero,vendedor) values ('OS0','Ana')", b);
  Sql("insert into osdethst (numero,vendedor) values ('OS0','Ana')", b);
  // Types 5 and 6 belong to the seller and follow the rename. Type 2 belongs to a customer who
  // happens to share the name and must stay.
  Sql("insert into recpag (cliente,tipo,documento) values ('Ana','5','C1'),('Ana','6','C2'),('Ana','2','R1')", b);
  Sql("insert into hstconta (cliente,tipo) values ('Ana','5'),('Ana','2')", b);
  Sql("insert into cliente (fantasia,nome,vendedor) values ('X','X','Ana')", b);
  TLinhaCadastro v = *Dados().Ler(recno);
  v.Definir("nome", "Ana Lima");
  QStringList avisos;
  TVendedoresDados::TGravacao extra;
  // Ler() gave the row and v now holds the new name, so the old one travels separately as the key
  // for the other tables.
  extra.NomeAntigo = "Ana";
  extra.Aviso = [&](const QString& t) { avisos << t; };
  Dados().Gravar(v, extra);
  for (const char* sql :
       {"select count(*) from venda where vendedor='Ana Lima'", "select count(*) from vendadet where vendedor='Ana Lima'",
        "select count(*) from os where vendedor='Ana Lima'", "select count(*) from osdet where vendedor='Ana Lima'",
        "select count(*) from vendedorcom where nome='Ana Lima'", "select count(*) from movihst where vendedor='Ana Lima'",
        "select count(*) from dethst where vendedor='Ana Lima'", "select count(*) from oshst where vendedor='Ana Lima'",
        "select count(*) from osdethst where vendedor='Ana Lima'", "select count(*) from hstconta where cliente='Ana Lima'",
        "select count(*) from cliente where vendedor='Ana Lima'"})
    EXPECT_EQ(V(sql), "1") << sql;
  EXPECT_EQ(V("select count(*) from recpag where cliente='Ana Lima'"), "2");
  // Receivables of a customer called Ana keep their name.
  EXPECT_EQ(V("select count(*) from recpag where cliente='Ana' and tipo='2'"), "1");
  EXPECT_EQ(V("select count(*) from hstconta where cliente='Ana' and tipo='2'"), "1");
  EXPECT_TRUE(avisos.contains("Alterando Vendedor em Comissões. Aguarde um Instante !!!"));
  // The last notice is an empty text, so a window showing the notices ends up with a blank one.
  EXPECT_EQ(avisos.last(), "");
  // Restaurant tables and production orders are not in this database: skipped.
  EXPECT_FALSE(avisos.contains("Alterando Garçom em Mesas do Melvora. Aguarde um Instante !!!"));

  // A failing step leaves every table as it was.
  Sql("create trigger falha before update on cliente for each row signal sqlstate '45000' set message_text='falha'",
      b);
  v = *Dados().Ler(recno);
  v.Definir("nome", "Ana Lima Souza");
  // The first rename left "Ana Lima" in cliente. The old name must match that row: the trigger
  // fires per updated row, and with no match nothing would fail.
  extra.NomeAntigo = "Ana Lima";
  EXPECT_THROW(Dados().Gravar(v, extra), ErroBanco);
  // The person's own row and a row in another table are both checked, since a half-done rename
  // would leave them with different names.
  EXPECT_EQ(V("select nome from vendedor"), "Ana Lima");
  EXPECT_EQ(V("select vendedor from venda"), "Ana Lima");
}

TEST_F(VendedoresDados, DireitosPorRecnoEExclusaoRecusada) {
  const qint64 a = Nova("Ana", "Ana");
  // The same name with another nickname: rights found by name would reach both people.
  const qint64 b = Nova("Ana", "Ana2");
  TLinhaCadastro v = *Dados().Ler(a);
  TVendedoresDados::TGravacao extra;
  extra.Direitos = QString("[Todos]<Geral>(Vendedor)|Excluir!{vendedorexcluir}[T]");
  Dados().Gravar(v, extra);
  EXPECT_EQ(Dados().LerDireitos(a), *extra.Direitos);
  EXPECT_EQ(Dados().LerDireitos(b), "");
  // A quote and a backslash are special inside an SQL string, so reading them back unchanged
  // proves the text reaches the column intact.
  Dados().GravarDireitos(b, "x'y\\z");
  EXPECT_EQ(Dados().LerDireitos(b), "x'y\\z");
  EXPECT_EQ(Dados().LerDireitos(a), *extra.Direitos);

  // Empty text means nothing stands in the way of the delete.
  EXPECT_EQ(Dados().RecusaExclusao("Ana"), "");
  Sql("insert into recpag (cliente,tipo,documento) values ('Ana','5','CM-7')", Nome());
  EXPECT_TRUE(Dados().RecusaExclusao("Ana").contains("Comissões Pagar / Pagas [CM-7]"));
  // The title has to go first, so that the next refusal can only come from the sale.
  Sql("delete from recpag", Nome());
  Sql("insert into venda (numero,vendedor) values ('VN-00000001/24','Ana')", Nome());
  EXPECT_TRUE(Dados().RecusaExclusao("Ana").contains("Movimento de Estoque [VN-00000001/24]"));
  Sql("insert into visiemp (apelido,descricao) values ('Ana2','LOJA1'),('Ana','LOJA1')", Nome());
  // The record number picks the person and the nickname picks the visiemp rows. Both people are
  // named Ana, so only the nickname keeps the other one's row in place.
  Dados().Excluir(b, "Ana2");
  EXPECT_EQ(V("select count(*) from vendedor"), "1");
  EXPECT_EQ(V("select group_concat(apelido) from visiemp"), "Ana");
}

}  // namespace
