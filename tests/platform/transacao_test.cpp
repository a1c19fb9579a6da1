// A scoped transaction: committed only when confirmed.
#include "support/teste.h"

#include "platform/banco.h"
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

  // Drops `conexao` from another connection on its server and waits until
  // the server has. Behind a proxy that spreads connections over a
  // cluster's nodes a connection number names one of that node's only: the
  // other connection is opened until it lands on the same node.
  void Derrubar() {
    const QString servidor = QStringLiteral("concat(@@hostname,':',@@port,':',@@datadir)");
    TConsulta q(&conexao);
    q.SetSQL(QStringLiteral("select connection_id(), ") + servidor);
    q.Open();
    const QString id = q.Fields(0).AsString(), onde = q.Fields(1).AsString();
    for (int tentativa = 0; tentativa < 50; ++tentativa) {
      TConexao outra;
      const auto ler = [&](const QString& sql) {
        TConsulta l(&outra);
        l.SetSQL(sql);
        l.Open();
        return l.Fields(0).AsString();
      };
      if (ler(QStringLiteral("select ") + servidor) != onde) continue;
      outra.Executar(QStringLiteral("kill ") + id);
      while (ler(QStringLiteral("select count(*) from information_schema.processlist where id=") + id) != "0") {
      }
      return;
    }
    FAIL() << "no other connection reached the server of connection " << id.toStdString();
  }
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

// A connection lost inside a transaction fails it: nothing it wrote stays,
// and no later statement runs outside it on a connection opened behind the
// caller's back; after the transaction the connection serves again.
TEST_F(Transacao, ConexaoPerdidaFalhaATransacao) {
  int avisos = 0;
  conexao.AoPerderConexao = [&](const ErroBanco&) { ++avisos; };
  {
    TTransacao t(conexao);
    conexao.Executar(QStringLiteral("insert into t values (1)"));
    Derrubar();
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
    Derrubar();
    EXPECT_NO_THROW(conexao.Executar(QString::fromLatin1(comando))) << comando;
  }
  EXPECT_EQ(Linhas(), 1);
}

// A transaction opened inside another joins it: one commit for both, and
// one that gives up takes the outer one with it.
TEST_F(Transacao, TransacaoDentroDeOutraSeJunta) {
  QStringList fila;
  conexao.FilaReplicacao = [&](const QStringList& escritos) { fila << escritos; };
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

}  // namespace
