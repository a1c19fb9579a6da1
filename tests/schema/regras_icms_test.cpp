// ICMS situation codes and the rules on products, customers and the ledger.
#include "support/teste.h"

#include <QThread>
#include <chrono>
#include <thread>

#include "support/mesmo_servidor.h"

#include "schema/generico_db.h"
#include "schema/regras_icms.h"
#include "shared/proceda.h"

namespace {

// Checks the tax situation codes as plain functions, then the module's rules against a real
// database. The database tests share a fixture that creates a small product table with one
// product, P1, plus the unit and group tables, and then call the module and read the effect back
// through SQL or through the messages shown. Stock tests compare the balance before and after a
// move, including moves that compete with a second connection. The last tests cover the margin
// warning, the next customer code and the lookup of lost debts.
struct CasoSituacao {
  const char* codigo;
  bool somaIcms, substituicao, retido;
};

TEST(SituacaoTributaria, CstDeTresECsosnDeQuatroCaracteres) {
  // The length picks the table: "060" is read as a CST and counts as withheld, while "0060" is
  // read as a CSOSN and does not. The empty code behaves like "000", and the two-character "60"
  // like "060".
  const CasoSituacao casos[] = {
      {"000", true, false, false},  {"010", true, true, false},   {"030", false, true, false},
      {"060", false, false, true},  {"070", true, true, false},   {"090", true, true, false},
      {"045", true, false, false},  // unknown CST reads as 00
      {"0102", false, false, false}, {"0201", false, true, false}, {"0202", false, true, false},
      {"0203", false, true, false},  {"0500", false, false, true}, {"0900", true, true, false},
      {"0060", false, false, false},  // read as the CSOSN 060, which is no CSOSN
      {"", true, false, false},      {"60", false, false, true},
  };
  for (const CasoSituacao& c : casos) {
    const QString s = QString::fromLatin1(c.codigo);
    EXPECT_EQ(CstSomaIcms(s), c.somaIcms) << c.codigo;
    EXPECT_EQ(CstTemSubstituicao(s), c.substituicao) << c.codigo;
    EXPECT_EQ(CstIcmsRetido(s), c.retido) << c.codigo;
  }
}

class RegrasDoModulo : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    // The table is made by hand with just a few columns. P1 starts with balance 10 and cost 10,
    // the figures the stock and margin cases build on.
    Sql("create table estoque (recno int auto_increment primary key, empresa varchar(15), codigo varchar(11), "
        "unidade varchar(3), saldo double(16,4), grupo varchar(30), precocompra double(16,4))",
        Nome());
    Sql("insert into estoque (empresa,codigo,unidade,saldo,grupo,precocompra) values "
        "('LOJA','P1','UND',10,'FERRAGENS',10)",
        Nome());
    modulo = std::make_unique<TGenericoDb>();
    // The unit table has to exist before DZ is inserted below. The cases also use UND and L, which
    // no insert here provides, so they rest on what these creation calls leave.
    modulo->CriaUnidade();
    modulo->CriaGrupo();
    Sql("insert into unidade (descricao,relacao) values ('DZ',12)", Nome());
  }
  double Saldo() { return Valor("select cast(saldo as char) from estoque where codigo='P1'", Nome()).toDouble(); }
  std::unique_ptr<TGenericoDb> modulo;
};

TEST_F(RegrasDoModulo, LinhaDeMovimentoMudaOSaldo) {
  struct Caso {
    const char *empresa, *codigo, *tipo, *unidade, *qtde;
    double variacao;
  } casos[] = {
      {"LOJA", "P1", "2", "UND", "3", 3},    {"LOJA", "P1", "1", "UND", "3", -3},
      {"LOJA", "P1", "2", "DZ", "3", 36},    {"LOJA", "P1", "1", "DZ", "3", -36},
      {"LOJA", "P1", "", "UND", "1.000", -1000},  // "." is a thousands separator
      {"LOJA", "P1", "7", "XX", "3", 0},     // a unit without a row moves nothing
      {"LOJA", "P1", "2", "L", "3", 0},      // a unit with factor 0 moves nothing
      {"LOJA", "NADA", "2", "UND", "3", 0},  {"OUTRA", "P1", "2", "UND", "3", 0},
  };
  for (const Caso& c : casos) {
    // The balance carries over from case to case, so each one is measured as a difference. Three
    // DZ of 12 add 36, and "1.000" with the empty kind takes out 1000. An unknown product or
    // another company leaves P1 as it was.
    const double antes = Saldo();
    modulo->ContarEstoque(QString::fromLatin1(c.empresa), QString::fromLatin1(c.codigo), QString::fromLatin1(c.tipo),
                          QString::fromLatin1(c.unidade), QString::fromLatin1(c.qtde));
    EXPECT_DOUBLE_EQ(Saldo() - antes, c.variacao) << c.tipo << " " << c.unidade << " " << c.codigo;
  }
}

TEST_F(RegrasDoModulo, DoisTerminaisMovendoOMesmoProdutoNaoPerdemNada) {
  const double antes = Saldo();
  constexpr int vezes = 150;
  // Another terminal moves the same product on its own connection meanwhile,
  // each move run again when the server undid it for a conflict with this
  // one (a cluster's nodes certify each commit against the others').
  QString erroDoOutro;
  // The connection is created inside the thread that uses it, so the two sides share no session. A
  // database error is caught here because an exception that left the thread function would end the
  // program; it is kept as text for the main thread.
  QThread* outro = QThread::create([this, &erroDoOutro] {
    TConexao c;
    c.Database = Nome();
    try {
      for (int i = 0; i < vezes; ++i)
        RepetirNaOutraEstacao(c, [&c] { c.Executar("update estoque set saldo=saldo+1 where codigo='P1'"); });
    } catch (const ErroBanco& e) {
      erroDoOutro = e.Mensagem;
    }
  });
  outro->start();
  for (int i = 0; i < vezes; ++i)
    modulo->ContarEstoque("LOJA", "P1", "2", "UND", "1");
  // The thread writes to erroDoOutro, a local of this test, so it must have ended before that text
  // is read or goes out of scope.
  outro->wait();
  delete outro;
  EXPECT_TRUE(erroDoOutro.isEmpty()) << erroDoOutro.toStdString();
  // Both sides add 1, 150 times each, so the balance must rise by 300. If ContarEstoque read the
  // balance and wrote back a computed value, it could overwrite the other side's additions and the
  // sum would fall short.
  EXPECT_DOUBLE_EQ(Saldo() - antes, 2 * vezes);
}

TEST_F(RegrasDoModulo, MovimentoQueEsperouOutroTerminalEhRepetido) {
  // Another terminal holds the product's row past this one's lock wait: the
  // move is run again once the row is free, not dropped with a log line.
  const double antes = Saldo();
  TConexao outra;
  outra.CopiarDe(Proceda->VarnelRede);
  // The wait happens only if both sessions meet at the same InnoDB row lock, so the second
  // connection must reach the server the module's connection uses.
  AbrirNoMesmoServidor(outra, Proceda->VarnelRede);
  outra.Executar("start transaction");
  outra.Executar("update estoque set saldo=saldo+1 where codigo='P1'");
  // The lock wait is cut to 1 second while the other session holds the row for about 1.5 seconds.
  // The first attempt therefore times out before the commit, and only a repeated one can succeed.
  Proceda->VarnelRede.Executar("set session innodb_lock_wait_timeout=1");
  std::thread solta([&outra] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    outra.Executar("commit");
  });
  modulo->ContarEstoque("LOJA", "P1", "2", "UND", "1");
  // The thread uses outra by reference and must be joined before either object is destroyed;
  // destroying a joinable std::thread ends the program.
  solta.join();
  // The timeout belongs to the session of the shared network connection, so it is put back for
  // whatever uses that connection next.
  Proceda->VarnelRede.Executar("set session innodb_lock_wait_timeout=default");
  // One unit comes from the other session and one from the repeated move. A dropped move would
  // leave 1, a doubled one 3.
  EXPECT_DOUBLE_EQ(Saldo() - antes, 2);
}

TEST_F(RegrasDoModulo, MargemAbaixoDaDoGrupoAvisa) {
  Proceda->ApelidoUsuario.Text = "ANA";
  Sql("insert into grupo (descricao,margemlucro) values ('FERRAGENS',30),('ZERADO',0)", Nome());
  struct Caso {
    const char* grupo;
    double preco;
    bool avisa;
  } casos[] = {{"FERRAGENS", 12.99, true}, {"FERRAGENS", 13, false}, {"FERRAGENS", 20, false},
               {"ZERADO", 1, false},       {"", 1, false}};
  for (const Caso& c : casos) {
    Sql(QStringLiteral("update estoque set grupo='%1'").arg(QLatin1String(c.grupo)), Nome());
    // Messages pile up over the cases, so each case counts only the ones it added. With cost 10
    // and margin 30 the limit is 13, so only 12.99 warns; a margin of 0 or a group without a row
    // stays silent.
    const size_t antes = Roteiro.Mensagens().size();
    modulo->VerificarMargemGrupo("P1", "LOJA", c.preco);
    EXPECT_EQ(Roteiro.Mensagens().size() - antes, c.avisa ? 1u : 0u) << c.grupo << " " << c.preco;
  }
  EXPECT_TRUE(Roteiro.Mostrou("ANA, a margem de lucro desse produto está inferior a margem definida"));
  // With cost 0 there is no limit to compare with, so even 0.01 adds no message and the total
  // stays at the single one from the first case.
  Sql("update estoque set grupo='FERRAGENS', precocompra=0", Nome());
  modulo->VerificarMargemGrupo("P1", "LOJA", 0.01);
  EXPECT_EQ(Roteiro.Mensagens().size(), 1u);
}

TEST_F(RegrasDoModulo, CodigoDeClienteEDebitosPerdidos) {
  Sql("create table cliente (recno int auto_increment primary key, codigo varchar(10))", Nome());
  EXPECT_EQ(modulo->ProximoCodigoCliente(), "0000000001");
  Sql("insert into cliente (codigo) values ('0000000009'),('0000000010')", Nome());
  EXPECT_EQ(modulo->ProximoCodigoCliente(), "0000000011");
  Sql("delete from cliente", Nome());
  // The highest code is taken in text order: '9' sorts after '10', so the next code is 9 + 1 = 10.
  // Codes padded to ten digits sort the same way as text and as numbers, which is why the padded
  // pair above gives 11.
  Sql("insert into cliente (codigo) values ('9'),('10')", Nome());
  EXPECT_EQ(modulo->ProximoCodigoCliente(), "0000000010");

  modulo->CriaRecPag();
  // Kind '8' is what brings up the notice; BRUNO's line of kind '1' does not. The quote in D'AVILA
  // must reach the query as part of the name.
  Sql("insert into recpag (cliente,tipo) values ('D''AVILA','8'),('BRUNO','1')", Nome());
  EXPECT_EQ(modulo->ChecaDebito("D'AVILA"), "Cliente encontra-se com Vencimentos em Fundos Perdidos !!!");
  EXPECT_EQ(modulo->ChecaDebito("BRUNO"), "");
  // Taken as a plain name this matches no customer. Unquoted, the condition would hold for every
  // row and find D'AVILA's line.
  EXPECT_EQ(modulo->ChecaDebito("X' or '1'='1"), "");
}

}  // namespace
