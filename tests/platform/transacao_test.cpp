// A scoped transaction: committed only when confirmed.
#include "support/teste.h"

#include "platform/banco.h"
#include "platform/no_de_cluster.h"
#include "support/mesmo_servidor.h"
#include "shared/proceda.h"

namespace {

class Transacao : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Sql(QStringLiteral("create database `") + Nome() + QStringLiteral("`"));
    Sql(QStringLiteral("create table t (v int) engine=InnoDB"), Nome());
    conexao.Database = Nome();
  }
  int Linhas() { return Valor(QStringLiteral("select count(*) from t"), Nome()).toInt(); }

  TConexao conexao;
};

TEST_F(Transacao, ConfirmaOuDesfazTudo) {
  {
    TTransacao t(conexao);
    conexao.Executar(QStringLiteral("insert into t values (1)"));
    conexao.Executar(QStringLiteral("insert into t values (2)"));
    EXPECT_EQ(Linhas(), 0);  // not seen from outside before the commit
  }
  EXPECT_EQ(Linhas(), 0);
  {
    TTransacao t(conexao);
    conexao.Executar(QStringLiteral("insert into t values (1)"));
    try {
      conexao.Executar(QStringLiteral("insert into tabela_que_nao_existe values (2)"));
      t.Confirmar();
    } catch (const ErroBanco&) {
    }
    EXPECT_FALSE(t.Confirmada());
  }
  EXPECT_EQ(Linhas(), 0);
  {
    TTransacao t(conexao);
    conexao.Executar(QStringLiteral("insert into t values (1)"));
    t.Confirmar();
    EXPECT_TRUE(t.Confirmada());
  }
  EXPECT_EQ(Linhas(), 1);
  // Without a transaction the connection commits each statement again.
  conexao.Executar(QStringLiteral("insert into t values (3)"));
  EXPECT_EQ(Linhas(), 2);
}

// The connection knows its transaction by the statements that open and end
// it, however they are written; a rollback to a savepoint keeps it open.
TEST_F(Transacao, ComandosQueAbremEFecham) {
  const struct {
    const char* sql;
    bool aberta;
  } passos[] = {{"  START TRANSACTION", true},
                {"insert into t values (1)", true},
                {"\n commit \n", false},
                {"BEGIN", true},
                {"savepoint s", true},
                {"ROLLBACK TO savepoint s", true},
                {"\t Rollback", false},
                {"begin work", true},
                {"Commit;", false},
                {"select 1", false}};
  for (const auto& p : passos) {
    conexao.Executar(QString::fromLatin1(p.sql));
    EXPECT_EQ(conexao.EmTransacao(), p.aberta) << p.sql;
  }
  EXPECT_EQ(Linhas(), 1);
}

// A connection lost inside a transaction fails it: nothing it wrote stays,
// and no later statement runs outside it on a connection opened behind the
// caller's back; after the transaction the connection serves again.
TEST_F(Transacao, ConexaoPerdidaFalhaATransacao) {
  int avisos = 0;
  conexao.AoPerderConexao = [&](const ErroBanco&) { ++avisos; };
  {
    TTransacao t(conexao);
    conexao.Executar(QStringLiteral("insert into t values (1)"));
    DerrubarConexao(conexao.Handle(), conexao);
    EXPECT_THROW(conexao.Executar(QStringLiteral("insert into t values (2)")), ErroBanco);
    EXPECT_EQ(avisos, 1);
    EXPECT_TRUE(conexao.EmTransacao());
    // No silent reconnection and no retry inside the transaction.
    EXPECT_THROW(conexao.Executar(QStringLiteral("insert into t values (3)")), ErroBanco);
    EXPECT_FALSE(conexao.Connected());
    EXPECT_THROW(t.Confirmar(), ErroBanco);
    EXPECT_FALSE(t.Confirmada());
  }
  EXPECT_EQ(Linhas(), 0);
  EXPECT_FALSE(conexao.EmTransacao());
  conexao.Executar(QStringLiteral("insert into t values (4)"));
  EXPECT_EQ(Linhas(), 1);
}

// A statement that changes data and fails inside a transaction fails the
// whole transaction, even when the caller goes on: what it wrote before is
// undone and its commit throws. A failed read leaves it sound.
TEST_F(Transacao, ComandoQueFalhaFalhaATransacao) {
  {
    TTransacao t(conexao);
    conexao.Executar(QStringLiteral("insert into t values (1)"));
    EXPECT_THROW(conexao.Executar(QStringLiteral("select * from tabela_que_nao_existe")), ErroBanco);
    conexao.Executar(QStringLiteral("insert into t values (2)"));
    EXPECT_THROW(conexao.Executar(QStringLiteral("insert into tabela_que_nao_existe values (3)")), ErroBanco);
    EXPECT_THROW(conexao.Executar(QStringLiteral("insert into t values (4)")), ErroBanco);
    EXPECT_THROW(t.Confirmar(), ErroBanco);
    EXPECT_FALSE(t.Confirmada());
  }
  EXPECT_EQ(Linhas(), 0);
  // A hand-written commit of a failed transaction is refused the same way,
  // and nothing of it is left open on the server for the next one to commit.
  conexao.Executar(QStringLiteral("start transaction"));
  conexao.Executar(QStringLiteral("insert into t values (5)"));
  EXPECT_THROW(conexao.Executar(QStringLiteral("update t set nada=1")), ErroBanco);
  EXPECT_THROW(conexao.Executar(QStringLiteral("commit")), ErroBanco);
  EXPECT_FALSE(conexao.EmTransacao());
  {
    TTransacao t(conexao);
    conexao.Executar(QStringLiteral("insert into t values (6)"));
    t.Confirmar();
  }
  EXPECT_EQ(Valor(QStringLiteral("select group_concat(v) from t"), Nome()), "6");
}

// An idle connection the server dropped (a restart, a timeout, a kill) is
// opened again by its next statement, which runs once.
TEST_F(Transacao, ConexaoOciosaDerrubadaReabreNoProximoComando) {
  for (const char* comando : {"insert into t values (1)", "select count(*) from t"}) {
    conexao.Garantir();
    DerrubarConexao(conexao.Handle(), conexao);
    EXPECT_NO_THROW(conexao.Executar(QString::fromLatin1(comando))) << comando;
  }
  EXPECT_EQ(Linhas(), 1);
}

// A connection's session statements so far (this read counted).
int PerguntasDaSessao(TConexao& c) {
  TConsulta q(&c);
  q.SetSQL(QStringLiteral("show session status like 'Questions'"));
  q.Open();
  return int(q.Fields(1).AsInteger());
}

// Whether a server is a cluster node is asked at its first session only
// (and again after a connection to it was lost); a connection knows whether
// its fields still name what it connected to.
TEST_F(Transacao, ServidorForaDeClusterEhPerguntadoUmaVez) {
  conexao.Garantir();
  if (NoDeCluster(conexao)) GTEST_SKIP() << "a cluster node's sessions all set their wait";
  // Its login's sql_mode, and this read.
  EXPECT_EQ(PerguntasDaSessao(conexao), 2);
  // Opened again after the server dropped it: asked again.
  DerrubarConexao(conexao.Handle(), conexao);
  EXPECT_NO_THROW(conexao.Executar(QStringLiteral("select 1")));
  EXPECT_EQ(PerguntasDaSessao(conexao), 4);
  TConexao outra;
  outra.Database = Nome();
  outra.Connect();
  EXPECT_EQ(PerguntasDaSessao(outra), 2);

  EXPECT_TRUE(outra.ConectadaComoEsta());
  outra.Database = QStringLiteral("mysql");
  EXPECT_FALSE(outra.ConectadaComoEsta());
  outra.Database = Nome();
  EXPECT_TRUE(outra.ConectadaComoEsta());
  outra.Disconnect();
  EXPECT_FALSE(outra.ConectadaComoEsta());
}

// A transaction opened inside another joins it: one commit for both, and
// one that gives up takes the outer one with it.
TEST_F(Transacao, TransacaoDentroDeOutraSeJunta) {
  QStringList fila;
  // The queue keeps what it took once the commit it runs went through.
  conexao.FilaReplicacao = [&](const QStringList& escritos, const std::function<void()>& confirmar) {
    confirmar();
    fila << escritos;
  };
  {
    TTransacao fora(conexao);
    conexao.Executar(QStringLiteral("insert into t values (1)"));
    fora.Reter(QStringLiteral("a"));
    {
      TTransacao dentro(conexao);
      EXPECT_TRUE(dentro.Aninhada());
      EXPECT_EQ(conexao.TransacaoAberta(), &fora);
      conexao.Executar(QStringLiteral("insert into t values (2)"));
      dentro.Reter(QStringLiteral("b"));
      dentro.Confirmar();
    }
    EXPECT_EQ(Linhas(), 0);  // the inner confirmation commits nothing
    EXPECT_TRUE(fila.isEmpty());
    fora.Confirmar();
  }
  EXPECT_EQ(Linhas(), 2);
  EXPECT_EQ(fila, QStringList({"a", "b"}));
  EXPECT_EQ(conexao.TransacaoAberta(), nullptr);

  fila.clear();
  {
    TTransacao fora(conexao);
    conexao.Executar(QStringLiteral("insert into t values (3)"));
    fora.Reter(QStringLiteral("c"));
    { TTransacao dentro(conexao); }
    // Nothing more runs until the outer transaction ends, and it can't commit.
    EXPECT_THROW(conexao.Executar(QStringLiteral("insert into t values (4)")), ErroBanco);
    EXPECT_THROW(fora.Confirmar(), ErroBanco);
  }
  EXPECT_EQ(Linhas(), 2);
  EXPECT_TRUE(fila.isEmpty());
  // Rolled back, the held statements are dropped.
  {
    TTransacao t(conexao);
    t.Reter(QStringLiteral("d"));
  }
  EXPECT_TRUE(fila.isEmpty());
}

// A queue that cannot keep the held statements fails the write before its
// commit: nothing is committed.
TEST_F(Transacao, FilaQueRecusaDesfazATransacao) {
  conexao.FilaReplicacao = [](const QStringList&, const std::function<void()>&) {
    throw ErroBanco(QStringLiteral("Data too long for column"));
  };
  {
    TTransacao t(conexao);
    conexao.Executar(QStringLiteral("insert into t values (1)"));
    t.Reter(QStringLiteral("insert into t values (1)"));
    EXPECT_THROW(t.Confirmar(), ErroBanco);
    EXPECT_FALSE(t.Confirmada());
  }
  EXPECT_EQ(Linhas(), 0);
  EXPECT_EQ(conexao.TransacaoAberta(), nullptr);
}

}  // namespace
