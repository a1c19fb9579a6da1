// Customer reads and writes on the test server: insert id and bound values,
// the delete refusals, the rename cascade by title type (all or nothing),
// the clone, the list with its filter and cap, the postcode tables.
#include "support/teste.h"

#include "parties/dados/cliente_dados.h"
#include "parties/tabelas_cliente.h"
#include "platform/sonda_banco.h"
#include "shared/proceda.h"

using namespace RegrasCliente;

namespace {

// Each test starts with the customer tables created anew by SetUp and fills in only the rows it
// needs.
class ClientesDados : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    CriarTabelasDoCadastro();
  }
  // A new object for each call, so no test leans on something an earlier object kept in memory.
  TClientesDados Dados() { return TClientesDados(Proceda->VarnelRede); }
  // Name and trade name are the same here; tests that filter on nome change it by SQL afterwards.
  qint64 Novo(const QString& fantasia) {
    TCliente c;
    c.Definir("fantasia", fantasia);
    c.Definir("nome", fantasia);
    return Dados().Inserir(c);
  }
  QString V(const QString& sql) { return Valor(sql, Nome()); }
};

TEST_F(ClientesDados, InsereComIdDeInsercaoEValoresLigados) {
  TCliente c;
  // The quote and the backslash would both break or alter a statement built by plain joining; they
  // must come back as typed.
  c.Definir("fantasia", "D'ARC \\ X");
  c.Definir("nome", "JOANA");
  c.Definir("vencimento", "");
  c.Definir("limitecredito", "150,50");
  c.Definir("nascimento", "1990-07-04");
  const qint64 recno = Dados().Inserir(c);
  EXPECT_EQ(QString::number(recno), V("select max(recno) from cliente"));
  const auto lido = Dados().Ler(recno);
  ASSERT_TRUE(lido);
  EXPECT_EQ(lido->Valor("fantasia"), "D'ARC \\ X");
  EXPECT_EQ(lido->Valor("vencimento"), "");
  EXPECT_EQ(V("select limitecredito from cliente where recno=" + QString::number(recno)), "150,5");
  EXPECT_EQ(lido->Valor("nascimento"), "04/07/1990");
  // Atualizar works from two copies, the customer as read and as changed, and writes the columns
  // that differ.
  TCliente mudado = *lido;
  mudado.Definir("apelido", "JO");
  // Only the changed column is written.
  const TGravacaoCliente gravacao = Dados().Atualizar(*lido, mudado);
  EXPECT_TRUE(gravacao.Choques.isEmpty());
  ASSERT_EQ(gravacao.Escritos.size(), 1);
  // The where straight after 'JO' shows that no second column is in the update.
  EXPECT_TRUE(gravacao.Escritos[0].startsWith("update cliente set apelido='JO' where recno=")) << gravacao.Escritos[0].toStdString();
  EXPECT_EQ(Dados().Ler(recno)->Valor("apelido"), "JO");
  // Dates and amounts go back as they were read.
  EXPECT_EQ(V("select concat(nascimento,'/',limitecredito) from cliente where recno=" + QString::number(recno)),
            "1990-07-04/150.50");
  // The row's own number is left out of the duplicate checks.
  EXPECT_FALSE(Dados().FantasiaDeOutro("fantasia", "D'ARC \\ X", recno));
  // With 0 no row is left out, so the same customer is now found.
  EXPECT_EQ(Dados().FantasiaDeOutro("fantasia", "D'ARC \\ X", 0).value_or(""), "D'ARC \\ X");
}

TEST_F(ClientesDados, ExclusaoRecusadaPorVendaETitulos) {
  Novo("ANA");
  EXPECT_EQ(Dados().RecusaExclusao("ANA"), "");
  Sql("insert into recpag (cliente,tipo) values ('ANA','4')", Nome());
  EXPECT_EQ(Dados().RecusaExclusao("ANA"), "Impossível Excluir. Registro Usado em (Contas Recebidas) !!!");
  // Two titles of tipo '1' give one mention, and the kinds follow the order of tipo, not of
  // insertion: payable, receivable, received.
  Sql("insert into recpag (cliente,tipo) values ('ANA','1'),('ANA','2'),('ANA','1')", Nome());
  EXPECT_EQ(Dados().RecusaExclusao("ANA"),
            "Impossível Excluir. Registro Usado em (Contas a Pagar)(Contas a Receber)(Contas Recebidas) !!!");
  Sql("delete from recpag", Nome());
  Sql("insert into recpag (cliente,tipo) values ('ANA','8')", Nome());
  EXPECT_EQ(Dados().RecusaExclusao("ANA"), "Impossível Excluir. Registro Usado em (Títulos Perdidos) !!!");
  // The title of tipo '8' is still there, yet the message speaks only of the sale: stock movement
  // takes precedence over titles.
  Sql("insert into venda (cliente,numero,tipo) values ('ANA','000123','1')", Nome());
  EXPECT_EQ(Dados().RecusaExclusao("ANA"), "Impossível excluir. Registro usado em movimentação de estoque [000123 !!!");
}

// The rename follows the row's tipo. Titles 2, 4 and 8 and sale 1 go to the new name; titles 1 and
// 3 and sales 2 and 9 keep the old one.
TEST_F(ClientesDados, CascataPorTipoDeTitulo) {
  Novo("A");
  Novo("C");
  // C points to A by name, not by number, so the cascade must follow this link too.
  Sql("update cliente set matriz='A' where fantasia='C'", Nome());
  for (const char* t : {"1", "2", "3", "4", "8"})
    Sql(QString("insert into recpag (cliente,tipo) values ('A','%1')").arg(t), Nome());
  for (const char* t : {"1", "2", "9"}) Sql(QString("insert into venda (cliente,tipo) values ('A','%1')").arg(t), Nome());
  QStringList avisos;
  const QStringList escritos =
      Dados().RenomearEmCascata("A", "B", false, [&](const QString& a) { avisos << a; });
  EXPECT_EQ(V("select group_concat(tipo order by tipo) from recpag where cliente='B'"), "2,4,8");
  EXPECT_EQ(V("select group_concat(tipo order by tipo) from recpag where cliente='A'"), "1,3");
  EXPECT_EQ(V("select group_concat(tipo order by tipo) from venda where cliente='B'"), "1");
  EXPECT_EQ(V("select group_concat(tipo order by tipo) from venda where cliente='A'"), "2,9");
  EXPECT_EQ(V("select matriz from cliente where fantasia='C'"), "B");
  // Step 1 has titles to rename and announces itself. Step 4 stays silent, as no service order was
  // inserted.
  EXPECT_TRUE(avisos.contains("[ 1 / 17 ] Alterando Cliente no Financeiro. Aguarde um Instante !!!"));
  EXPECT_FALSE(avisos.contains("[ 4 / 17 ] Alterando Cliente em Ordem de Servico. Aguarde um Instante !!!"));
  ASSERT_FALSE(escritos.isEmpty());
  EXPECT_TRUE(escritos.first().contains("'B'")) << escritos.first().toStdString();
}

TEST_F(ClientesDados, CascataTudoOuNada) {
  Novo("A");
  Sql("insert into recpag (cliente,tipo) values ('A','2')", Nome());
  // A table that breaks mid-way: the renamed titles go back.
  Sql("create table vendedor (recno int auto_increment primary key, nome varchar(40))", Nome());
  // The row is needed: a step with nothing to rename would be passed over and the missing column
  // never reached.
  Sql("insert into vendedor (nome) values ('V')", Nome());
  EXPECT_THROW(Dados().RenomearEmCascata("A", "B", false), ErroBanco);
  EXPECT_EQ(V("select cliente from recpag"), "A");
}

// A step whose guard holds rows writes only the tables there are: the dental
// module's radiographs and Monday agenda renamed, its absent tables passed
// by. Which tables there are and which guards hold rows are two reads, not
// one a table.
TEST_F(ClientesDados, CascataSoNasTabelasQueHa) {
  Novo("A");
  Sql("insert into recpag (cliente,tipo) values ('A','2')", Nome());
  Sql("create table radiog (recno int auto_increment primary key, cliente varchar(60))", Nome());
  Sql("create table segunda (recno int auto_increment primary key, paciente varchar(60))", Nome());
  Sql("insert into radiog (cliente) values ('A'),('OUTRO')", Nome());
  Sql("insert into segunda (paciente) values ('A')", Nome());
  int leituras = 0;
  // Counts the statements that begin with select, on any connection. The hook holds a reference to
  // a local variable, so it is removed right after the cascade, which also keeps the checks' own
  // reads out of the count.
  SondaDoBanco().AoEnviar = [&](const TConexao&, const QByteArray& sql) { leituras += sql.startsWith("select"); };
  const QStringList escritos = Dados().RenomearEmCascata("A", "B", false);
  SondaDoBanco().AoEnviar = nullptr;
  EXPECT_EQ(leituras, 2);
  EXPECT_EQ(V("select cliente from recpag"), "B");
  EXPECT_EQ(V("select group_concat(cliente order by recno) from radiog"), "B,OUTRO");
  EXPECT_EQ(V("select paciente from segunda"), "B");
  // One update each for recpag, radiog and segunda.
  EXPECT_EQ(escritos.size(), 3);
}

// The copy takes over the data and the photo, but gets the provisional name and today's date in
// clientedesde.
TEST_F(ClientesDados, CloneComNomeProvisorio) {
  const qint64 origem = Novo("ANA");
  Sql("update cliente set email='ana@x.com', cpf='111.444.777-35', foto='JPEGDATA' where recno=" +
          QString::number(origem),
      Nome());
  QStringList escritos;
  const qint64 clone = Dados().Clonar(origem, &escritos);
  EXPECT_NE(clone, origem);
  const auto c = Dados().Ler(clone);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->Valor("fantasia"), kClonePendente);
  EXPECT_EQ(c->Valor("email"), "ana@x.com");
  EXPECT_EQ(c->Valor("clientedesde"), QDate::currentDate().toString("dd/MM/yyyy"));
  EXPECT_EQ(Dados().LerImagem(clone, "foto"), QByteArray("JPEGDATA"));
  EXPECT_EQ(escritos.size(), 1);
}

TEST_F(ClientesDados, ListaComFiltroLigadoELimite) {
  // Names run from C000 to C100, one customer more than the list's cap of 100.
  for (int i = 0; i < 101; ++i) Novo(QString("C%1").arg(i, 3, 10, QChar('0')));
  EXPECT_EQ(Dados().Contar(), 101);
  EXPECT_EQ(Dados().Listar({}, "fantasia", kLimiteLista).size(), 100u);
  Sql("update cliente set nome='SILVA' where fantasia in ('C001','C010')", Nome());
  Novo(kClonePendente);
  TFiltroCliente f;
  f.Fantasia = "C00";
  f.Razao = "SILVA";
  // C00 fits C000 to C009 and SILVA leaves C001 of them; C010 has the surname but not the prefix.
  // The pending clone fits neither filter and is listed all the same. A limit of 0 means no cap.
  const auto linhas = Dados().Listar(MontarFiltro(f), "fantasia", 0);
  ASSERT_EQ(linhas.size(), 2u);
  EXPECT_EQ(linhas[0].Valor("fantasia"), "C001");
  EXPECT_EQ(linhas[1].Valor("fantasia"), kClonePendente);
  TFiltroCliente quebra;
  quebra.Fantasia = "' or 1=1 or '";
  // Taken as plain text, the quoted value matches nobody and only the pending clone remains. Taken
  // as SQL it would list all 102 customers.
  EXPECT_EQ(Dados().Listar(MontarFiltro(quebra), "fantasia", 0).size(), 1u);
  Sql("update cliente set aniversario='01/03' where fantasia='C005'", Nome());
  TFiltroCliente aniv;
  // The range crosses a month end, and as text "01/03" sorts before "28/02", so month must be
  // compared before day. C005 and the pending clone make two.
  aniv.AniversarioInicio = "28/02";
  aniv.AniversarioFim = "02/03";
  EXPECT_EQ(Dados().Listar(MontarFiltro(aniv), "fantasia", 0).size(), 2u);
}

TEST_F(ClientesDados, CepEBairroInseridoUmaVez) {
  Sql("insert into cep (cep,bairro,tipologradouro,logradouro,uf,cidade) values "
      "('13010-000','CENTRO','RUA','RUA DAS FLORES','SP','CAMPINAS')",
      Nome());
  EXPECT_FALSE(Dados().BuscarCep("99999-999"));
  const auto cep = Dados().BuscarCep("13010-000");
  ASSERT_TRUE(cep);
  EXPECT_EQ(cep->Logradouro, "RUA DAS FLORES");
  // True when the value had to be inserted, false when it was already there.
  EXPECT_TRUE(Dados().GarantirValor("bairro", "bairro", cep->Bairro));
  EXPECT_FALSE(Dados().GarantirValor("bairro", "bairro", cep->Bairro));
  EXPECT_EQ(V("select count(*) from bairro"), "1");
}

TEST_F(ClientesDados, CodigoDeParticipanteSeguinte) {
  const qint64 r = Novo("ANA");
  // The highest code in use is 7, so the next one offered is 8.
  Sql("update cliente set codigoparticipante='7' where recno=" + QString::number(r), Nome());
  EXPECT_EQ(Dados().ProximoCodigoParticipante(), "8");
}

}  // namespace
