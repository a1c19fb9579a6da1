// A connection pointed at another's place: one to the same server with the
// same account stays open and only changes its database; any other opens
// anew.
#include "support/teste.h"

#include "platform/banco.h"

namespace {

class ConexaoApontada : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    for (const QString& b : {Banco(1), Banco(2)}) Sql(QStringLiteral("create database `") + b + QLatin1Char('`'));
  }
  void TearDown() override {
    for (const QString& b : {Banco(1), Banco(2)})
      Sql(QStringLiteral("drop database if exists `") + b + QLatin1Char('`'));
    TesteComBanco::TearDown();
  }
  QString Banco(int n) const { return Nome() + QStringLiteral("_") + QString::number(n); }
  static QString Ler(TConexao& c, const char* sql) {
    TConsulta q(&c);
    q.SetSQL(QString::fromLatin1(sql));
    q.Open();
    return q.Fields(0).AsString();
  }
};

TEST_F(ConexaoApontada, MesmoServidorTrocaSoOBanco) {
  TConexao c, outra;
  c.Database = Banco(1);
  const QString sessao = Ler(c, "select connection_id()");
  outra.CopiarDe(c);
  outra.Database = Banco(2);
  c.ApontarPara(outra);
  EXPECT_TRUE(c.Connected());
  EXPECT_TRUE(c.ConectadaComoEsta());
  EXPECT_EQ(Ler(c, "select database()"), Banco(2));
  EXPECT_EQ(Ler(c, "select connection_id()"), sessao);
  // Back, and to the same place: still the same session.
  outra.Database = Banco(1);
  c.ApontarPara(outra);
  c.ApontarPara(outra);
  EXPECT_EQ(Ler(c, "select database()"), Banco(1));
  EXPECT_EQ(Ler(c, "select connection_id()"), sessao);
}

TEST_F(ConexaoApontada, OutraContaOuTransacaoAbertaAbreDeNovo) {
  TConexao c, outra;
  c.Database = Banco(1);
  Ler(c, "select 1");
  outra.CopiarDe(c);
  outra.Database = Banco(2);
  outra.User = QStringLiteral("outro_usuario");
  c.ApontarPara(outra);
  EXPECT_FALSE(c.Connected());
  EXPECT_EQ(c.User, QStringLiteral("outro_usuario"));
  EXPECT_EQ(c.Database, Banco(2));

  TConexao t;
  t.Database = Banco(1);
  t.Executar(QStringLiteral("start transaction"));
  outra.User = t.User;
  t.ApontarPara(outra);
  EXPECT_FALSE(t.Connected());
}

// A database the server does not have: the next statement opens a new
// connection, which fails as one to that database would (or creates it when
// the connection may).
TEST_F(ConexaoApontada, BancoAusenteFicaParaANovaConexao) {
  TConexao c, outra;
  c.Database = Banco(1);
  const QString sessao = Ler(c, "select connection_id()");
  outra.CopiarDe(c);
  outra.Database = Nome() + QStringLiteral("_ausente");
  c.ApontarPara(outra);
  EXPECT_THROW(Ler(c, "select 1"), ErroBanco);
  c.CriarBanco = true;
  EXPECT_EQ(Ler(c, "select database()"), outra.Database);
  EXPECT_NE(Ler(c, "select connection_id()"), sessao);
  Sql(QStringLiteral("drop database `") + outra.Database + QLatin1Char('`'));
}

}  // namespace
