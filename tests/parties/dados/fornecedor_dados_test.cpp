// Supplier reads and writes on the test server: the participant code after
// the highest of customers and suppliers, the rename of a trade name by
// title type in one transaction, the delete refusals, contacts and ratings.
#include "support/teste.h"

#include "parties/dados/fornecedor_dados.h"
#include "parties/tabelas_pessoas.h"
#include "shared/proceda.h"

namespace {

class FornecedoresDados : public TesteComBanco {
protected:
  void SetUp() override {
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
  EXPECT_EQ(Dados().ProximoCodigoParticipante(), "6");
}

TEST_F(FornecedoresDados, RenomeiaPorTipoDeTituloEExclusaoRecusada) {
  TLinhaCadastro f = RegrasFornecedor::NovoFornecedor("", "SAO PAULO", "ACME");
  f.Definir("fundacao", "05/03/2001");
  f.Definir("desconto", "2,5");
  const qint64 recno = Dados().Gravar(f, {});
  EXPECT_EQ(QString::number(recno), V("select max(recno) from fornec"));
  EXPECT_EQ(Dados().Ler(recno)->Valor("fundacao"), "05/03/2001");
  const QString b = Nome();
  Sql("insert into estoque (codigo,fornecedor) values ('1','ACME')", b);
  Sql("insert into venda (numero,cliente,tipo) values ('1','ACME','2'),('2','ACME','9'),('3','ACME','1')", b);
  Sql("insert into movihst (numero,cliente,tipo) values ('4','ACME','4'),('5','ACME','3')", b);
  Sql("insert into recpag (cliente,tipo) values ('ACME','1'),('ACME','3'),('ACME','2')", b);
  Sql("insert into hstconta (cliente,tipo) values ('ACME','3'),('ACME','4')", b);
  Sql("insert into cotacao (fornecedor) values ('ACME')", b);
  EXPECT_EQ(Dados().RecusaExclusao("ACME"), "Este Registro está sendo Utilizado em Contas Pagar / Pagas ?");
  TLinhaCadastro g = *Dados().Ler(recno);
  g.Definir("fantasia", "ACME SA");
  QStringList avisos;
  Dados().Gravar(g, "ACME", [&](const QString& t) { avisos << t; });
  EXPECT_EQ(V("select count(*) from estoque where fornecedor='ACME SA'"), "1");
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
  const qint64 bia = Dados().GravarDetalhe("forneccontato", c);
  const auto contatos = Dados().ListarDetalhe("forneccontato", recno);
  ASSERT_EQ(contatos.size(), 2u);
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
  EXPECT_EQ(q.FantasiaDeOutro("ACME", 0).value_or(0), recno);
  EXPECT_FALSE(q.FantasiaDeOutro("ACME", recno));
}

}  // namespace
