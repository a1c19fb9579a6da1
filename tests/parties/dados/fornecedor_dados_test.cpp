// Supplier reads and writes on the test server: the participant code after
// the highest of customers and suppliers, the rename of a trade name by
// title type in one transaction, the delete refusals, contacts and ratings,
// a contact of a supplier and of a customer saved by two stations.
#include "support/teste.h"

#include <functional>

#include "parties/dados/cliente_dados.h"
#include "parties/dados/fornecedor_dados.h"
#include "parties/tabelas_pessoas.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"

namespace {

// Dados() builds a new data object on each call, so a test keeps no state of its own between
// calls: whatever a later call sees came through the database. V() reads one value straight from
// the test database, which lets a check bypass the class under test.
class FornecedoresDados : public TesteComBanco {
protected:
  void SetUp() override {
    // The base setup comes first, then the connection, then the person tables. Dados() reads
    // Proceda->VarnelRede when called, so it belongs after this sequence, inside a test body.
    TesteComBanco::SetUp();
    Conectar();
    CriarTabelasDePessoas();
  }
  TFornecedoresDados Dados() { return TFornecedoresDados(Proceda->VarnelRede); }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
};

TEST_F(FornecedoresDados, CodigoDeParticipanteDepoisDeClientesEFornecedores) {
  for (int i = 1; i <= 5; ++i)
    Sql(QString("insert into cliente (fantasia,codigoparticipante) values ('C%1','%1')").arg(i), Nome());
  for (int i = 1; i <= 3; ++i)
    Sql(QString("insert into fornec (fantasia,codigoparticipante) values ('F%1','%1')").arg(i), Nome());
  // Customers go up to 5 and suppliers to 3. The next code is 6, the highest of both plus one;
  // suppliers alone would give 4 and a count of all rows 9.
  EXPECT_EQ(Dados().ProximoCodigoParticipante(), "6");
}

TEST_F(FornecedoresDados, RenomeiaPorTipoDeTituloEExclusaoRecusada) {
  TLinhaCadastro f = RegrasFornecedor::NovoFornecedor("", "SAO PAULO", "ACME");
  f.Definir("fundacao", "05/03/2001");
  f.Definir("desconto", "2,5");
  // The empty second argument means there is no old name, so this save renames nothing.
  const qint64 recno = Dados().Gravar(f, {});
  EXPECT_EQ(QString::number(recno), V("select max(recno) from fornec"));
  EXPECT_EQ(Dados().Ler(recno)->Valor("fundacao"), "05/03/2001");
  const QString b = Nome();
  Sql("insert into estoque (codigo,fornecedor) values ('1','ACME')", b);
  // Each of these tables mixes title types under the same name, because a customer may be called
  // ACME too. The rename must take types 2 and 9 in venda, 4 in movihst, 1 and 3 in recpag and 3
  // in hstconta, and leave the other rows alone.
  Sql("insert into venda (numero,cliente,tipo) values ('1','ACME','2'),('2','ACME','9'),('3','ACME','1')", b);
  Sql("insert into movihst (numero,cliente,tipo) values ('4','ACME','4'),('5','ACME','3')", b);
  Sql("insert into recpag (cliente,tipo) values ('ACME','1'),('ACME','3'),('ACME','2')", b);
  Sql("insert into hstconta (cliente,tipo) values ('ACME','3'),('ACME','4')", b);
  Sql("insert into cotacao (fornecedor) values ('ACME')", b);
  // Titles, stock and sales all name ACME here, so the text shows which one is reported first. The
  // deletes further down take the blockers away one at a time to reach the next message.
  EXPECT_EQ(Dados().RecusaExclusao("ACME"), "Este Registro está sendo Utilizado em Contas Pagar / Pagas ?");
  TLinhaCadastro g = *Dados().Ler(recno);
  g.Definir("fantasia", "ACME SA");
  QStringList avisos;
  // The row already carries the new trade name, so the old one has to be passed along for the
  // rename to find the rows that still hold it.
  Dados().Gravar(g, "ACME", [&](const QString& t) { avisos << t; });
  EXPECT_EQ(V("select count(*) from estoque where fornecedor='ACME SA'"), "1");
  // The order inside group_concat makes the text stable; without it the server is free to answer
  // "9,2".
  EXPECT_EQ(V("select group_concat(tipo order by tipo) from venda where cliente='ACME SA'"), "2,9");
  EXPECT_EQ(V("select group_concat(tipo) from movihst where cliente='ACME SA'"), "4");
  EXPECT_EQ(V("select group_concat(tipo order by tipo) from recpag where cliente='ACME SA'"), "1,3");
  EXPECT_EQ(V("select group_concat(tipo) from hstconta where cliente='ACME SA'"), "3");
  EXPECT_EQ(V("select count(*) from cotacao where fornecedor='ACME SA'"), "1");
  // A customer's sale (type 1) and receivables keep the old name.
  EXPECT_EQ(V("select count(*) from venda where cliente='ACME'"), "1");
  EXPECT_EQ(avisos.first(), "Alterando Fornecedor em Estoque. Aguarde um Instante !!!");
  Sql("delete from recpag", b);
  EXPECT_EQ(Dados().RecusaExclusao("ACME SA"),
            "Este Registro está sendo Utilizado no Cadastro de Estoque, não é possivel excluir !!!");
  Sql("delete from estoque", b);
  EXPECT_EQ(Dados().RecusaExclusao("ACME SA"), "Este Registro está sendo Utilizado em Movimento de Estoque ?");
  Sql("delete from venda", b);
  // Rows in movihst, hstconta and cotacao still name ACME SA at this point, and the answer is
  // empty: they do not hold back the delete.
  EXPECT_EQ(Dados().RecusaExclusao("ACME SA"), "");
  Dados().Excluir(recno);
  EXPECT_EQ(V("select count(*) from fornec"), "0");
}

TEST_F(FornecedoresDados, ContatosAvaliacoesEConsultas) {
  const qint64 recno = Dados().Gravar(RegrasFornecedor::NovoFornecedor("", "SAO PAULO", "ACME"), {});
  TLinhaCadastro c;
  c.Definir("registro", QString::number(recno));
  c.Definir("contato", "ZECA");
  Dados().GravarDetalhe("forneccontato", c);
  c.Definir("contato", "BIA");
  // The row c has no record number, so saving it again with another name adds a second contact
  // instead of changing the first.
  const qint64 bia = Dados().GravarDetalhe("forneccontato", c);
  const auto contatos = Dados().ListarDetalhe("forneccontato", recno);
  ASSERT_EQ(contatos.size(), 2u);
  // BIA was saved after ZECA but is listed first, so the list does not follow the order of
  // insertion.
  EXPECT_EQ(contatos[0].Valor("contato"), "BIA");
  Dados().ExcluirDetalhe("forneccontato", bia);
  EXPECT_EQ(Dados().ListarDetalhe("forneccontato", recno).size(), 1u);
  TLinhaCadastro a;
  a.Definir("registro", QString::number(recno));
  a.Definir("ocorrenciaquando", "01/02/2024 10:30");
  a.Definir("pontuacao", "7");
  Dados().GravarDetalhe("fornecavaliacao", a);
  EXPECT_EQ(Dados().ListarDetalhe("fornecavaliacao", recno)[0].Valor("ocorrenciaquando"), "01/02/2024 10:30");
  const auto q = Dados().Consultas();
  EXPECT_EQ(q.UfDoEstado("SÃO PAULO"), "SP");
  // The second argument is the record to leave out. With 0 nothing is left out and ACME finds
  // itself; with its own number there is no other ACME.
  EXPECT_EQ(q.FantasiaDeOutro("ACME", 0).value_or(0), recno);
  EXPECT_FALSE(q.FantasiaDeOutro("ACME", recno));
}

// A contact of a supplier and of a customer saved from the row as read while
// another station changed it: a column only the other changed keeps its
// change; one both changed refuses the save with what is stored, nothing
// written; a contact removed meanwhile refuses it too.
TEST_F(FornecedoresDados, ContatosDeDuasEstacoes) {
  const qint64 fornecedor = Dados().Gravar(RegrasFornecedor::NovoFornecedor("", "SAO PAULO", "ACME"), {});
  TGenericoDb().CriaContat();
  TClientesDados clientes(Proceda->VarnelRede);
  // Both tables run through the same steps. The lambdas hide how each one is listed and saved, and
  // capture by reference, so the supplier's number and the customer object must outlive the loop.
  const struct {
    const char* tabela;
    std::function<std::vector<TLinhaCadastro>()> listar;
    std::function<void(const TLinhaCadastro&, const TLinhaCadastro*)> gravar;
    TLinhaCadastro novo;
  } casos[] = {
      {"forneccontato", [&] { return Dados().ListarDetalhe("forneccontato", fornecedor); },
       [&](const TLinhaCadastro& c, const TLinhaCadastro* lido) { Dados().GravarDetalhe("forneccontato", c, lido); },
       [&] {
         TLinhaCadastro c;
         c.Definir("registro", QString::number(fornecedor));
         return c;
       }()},
      {"contat", [&] { return clientes.ListarContatos("PADARIA"); },
       [&](const TLinhaCadastro& c, const TLinhaCadastro* lido) { clientes.GravarContato(c, nullptr, lido); },
       [] {
         TLinhaCadastro c;
         c.Definir("fantasia", "PADARIA");
         return c;
       }()},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.tabela);
    const QString tabela = QString::fromLatin1(caso.tabela);
    TLinhaCadastro c = caso.novo;
    c.Definir("contato", "ZECA");
    caso.gravar(c, nullptr);
    const QString linha = QStringLiteral("select concat_ws('|',cargo,telefone) from ") + tabela;
    // This is the row as the first station read it. It stays untouched for the rest of the loop,
    // since each save compares against it.
    const TLinhaCadastro lida = caso.listar().at(0);
    TLinhaCadastro d = lida;
    d.Definir("telefone", "3333-0000");
    Sql("update " + tabela + " set cargo='GERENTE'", Nome());  // another station
    // Only telefone differs between d and lida, so only telefone is written and the other
    // station's GERENTE survives.
    caso.gravar(d, &lida);
    EXPECT_EQ(V(linha), "GERENTE|3333-0000");

    Sql("update " + tabela + " set telefone='4444-0000'", Nome());
    d.Definir("telefone", "5555-0000");
    try {
      // The phone was blank when read, is 4444-0000 in the table and would become 5555-0000: three
      // different values, hence a clash. The stored cargo also differs from lida, but d did not
      // change it, so the message leaves it out.
      caso.gravar(d, &lida);
      ADD_FAILURE() << "a clash saved";
    } catch (const ErroBanco& e) {
      EXPECT_EQ(e.Mensagem, "o registro foi alterado em outra estação enquanto você o editava: telefone [4444-0000]");
    }
    EXPECT_EQ(V(linha), "GERENTE|4444-0000");

    Sql("delete from " + tabela, Nome());
    EXPECT_THROW(caso.gravar(d, &lida), ErroBanco);
    // A count of zero shows that the refused save did not insert the removed contact again.
    EXPECT_EQ(V("select count(*) from " + tabela), "0");
  }
}

}  // namespace
