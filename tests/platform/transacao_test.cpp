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

}  // namespace
