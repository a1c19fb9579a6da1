// Rows read straight from the client library's buffers give every value as
// the query class's fields give it.
#include "support/teste.h"

#include "platform/banco.h"
#include "platform/leitura_linhas.h"

namespace {

class LeituraLinhas : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Sql(QStringLiteral("create database `") + Nome() + QStringLiteral("`"));
    conexao.Database = Nome();
    conexao.Executar(QStringLiteral(
        "create table t (recno int auto_increment primary key, Texto varchar(20), inteiro int, fracao double(16,4), "
        "decimal_ decimal(12,3), data date, momento datetime, numerico varchar(20), memo blob)"));
    conexao.Executar(QStringLiteral(
        "insert into t (recno,texto,inteiro,fracao,decimal_,data,momento,numerico,memo) values "
        "(1,'Ação d''Ávila',42,1234.5,-0.125,'2013-05-31','2013-05-31 23:59:58',' 12,5 ','linha\\r\\nduas'),"
        "(2,null,null,null,null,null,null,null,null),"
        "(3,'',0,0,0,'0000-00-00','0000-00-00 00:00:00','12-A',''),"
        "(4,'  com brancos  ',-7,0.1,100000000.01,'1999-12-31','2000-01-01 00:00:00','abc','x')"));
  }
  TConexao conexao;
};

TEST_F(LeituraLinhas, ValoresComoOsCamposDaConsulta) {
  const QString sql = QStringLiteral("select * from t order by recno");
  TConsulta q(&conexao);
  q.SetSQL(sql);
  q.Open();
  TLeituraLinhas l(conexao, sql);
  ASSERT_EQ(l.RecordCount(), q.RecordCount());
  ASSERT_EQ(l.RecordCount(), 4);
  for (; !q.Eof(); q.Next(), l.Next()) {
    ASSERT_FALSE(l.Eof());
    for (int i = 0; i < q.FieldCount(); ++i) {
      SCOPED_TRACE(q.FieldInfo(i).Nome.toStdString() + " row " + std::to_string(q.RecNo()));
      const TCampo c = q.Fields(i);
      EXPECT_EQ(l.IsNull(i), c.IsNull());
      EXPECT_EQ(l.Texto(i), c.AsString());
      EXPECT_EQ(l.Texto(i).isNull(), c.AsString().isNull());
      EXPECT_EQ(l.Numero(i), c.AsFloat());
      EXPECT_EQ(l.Inteiro(i), c.AsInteger());
      EXPECT_EQ(l.Data(i), c.AsDate());
      EXPECT_EQ(l.DataHora(i), c.AsDateTime());
      EXPECT_EQ(l.Bytes(i).toByteArray(), c.AsBytes());
    }
  }
  EXPECT_TRUE(l.Eof());
  // Some values spelled out.
  l.First();
  EXPECT_EQ(l.Texto("TEXTO"), QStringLiteral("Ação d'Ávila"));
  EXPECT_EQ(l.Texto("fracao"), QStringLiteral("1234,5"));
  EXPECT_EQ(l.Numero("numerico"), 12.5);
  EXPECT_EQ(l.Texto("data"), QStringLiteral("31/05/2013"));
  EXPECT_EQ(l.Data("data"), QDate(2013, 5, 31));
  EXPECT_EQ(l.DataHora(l.Coluna("momento")), QDateTime(QDate(2013, 5, 31), QTime(23, 59, 58)));
  l.Next();
  EXPECT_TRUE(l.Texto("texto").isNull());
  l.Last();
  EXPECT_EQ(l.Inteiro("recno"), 4);
  EXPECT_EQ(l.Texto("decimal_"), QStringLiteral("100000000,01"));
}

TEST_F(LeituraLinhas, NumerosDoTextoDeUmCampo) {
  // A field's text as a number: the server's own numbers to the same double
  // as the text names; blanks around, a decimal comma and a plus sign
  // allowed; anything else 0. As a whole number: its digits, else the whole
  // part of the number.
  struct Caso {
    const char* texto;
    double numero;
    qint64 inteiro;
  } casos[] = {
      {"12.5", 12.5, 12},
      {"-0.125", -0.125, 0},
      {"0.1", 0.1, 0},
      {"1234567.8901", 1234567.8901, 1234567},
      {"1e3", 1000, 1000},
      {".5", 0.5, 0},
      {"007", 7, 7},
      {"-42", -42, -42},
      {"9223372036854775807", 9223372036854775807.0, 9223372036854775807},
      {" 12,5 ", 12.5, 12},
      {"+3", 3, 3},
      {" 8 ", 8, 8},
      {"12-A", 0, 0},
      {"abc", 0, 0},
      {"", 0, 0},
  };
  conexao.Executar(QStringLiteral("create table n (recno int auto_increment primary key, texto varchar(30))"));
  for (const Caso& c : casos)
    conexao.Executar(QStringLiteral("insert into n (texto) values (%1)").arg(TextoSql(QLatin1String(c.texto))));
  const QString sql = QStringLiteral("select texto from n order by recno");
  TConsulta q(&conexao);
  q.SetSQL(sql);
  q.Open();
  TLeituraLinhas l(conexao, sql);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.Fields(0).AsFloat(), c.numero);
    EXPECT_EQ(q.Fields(0).AsInteger(), c.inteiro);
    EXPECT_EQ(l.Numero(0), c.numero);
    EXPECT_EQ(l.Inteiro(0), c.inteiro);
    q.Next();
    l.Next();
  }
}

TEST_F(LeituraLinhas, ColunasEPosicoes) {
  TLeituraLinhas vazio(conexao, QStringLiteral("select recno from t where recno>100"));
  EXPECT_TRUE(vazio.IsEmpty());
  EXPECT_TRUE(vazio.Eof());
  EXPECT_TRUE(vazio.Texto("recno").isNull());
  TLeituraLinhas l(conexao, QStringLiteral("select recno,Texto from t order by recno desc"));
  EXPECT_EQ(l.Coluna("RECNO"), 0);
  EXPECT_EQ(l.Coluna("texto"), 1);
  EXPECT_EQ(l.Coluna("nenhuma"), -1);
  EXPECT_TRUE(l.IsNull(-1));
  EXPECT_EQ(l.Numero("nenhuma"), 0.0);
  EXPECT_FALSE(l.Data("nenhuma").isValid());
  EXPECT_EQ(l.Inteiro("recno"), 4);
  l.Last();
  EXPECT_EQ(l.Inteiro("recno"), 1);
  l.First();
  l.Next();
  EXPECT_EQ(l.Inteiro("recno"), 3);
  l.Next();
  l.Next();
  l.Next();
  EXPECT_TRUE(l.Eof());
  EXPECT_TRUE(l.IsNull(0));
  // Other statements run on the connection while the rows are kept.
  conexao.Executar(QStringLiteral("update t set inteiro=1"));
  l.First();
  EXPECT_EQ(l.Inteiro("recno"), 4);
  EXPECT_THROW(TLeituraLinhas(conexao, QStringLiteral("select * from tabela_que_nao_existe")), ErroBanco);
}

// A streamed reading gives the same rows as a kept one, one at a time and
// only forward; the connection serves again once it ends or is dropped.
TEST_F(LeituraLinhas, EmFluxo) {
  const QString sql = QStringLiteral("select * from t order by recno");
  TLeituraLinhas guardada(conexao, sql);
  {
    TLeituraLinhas fluxo(conexao, sql, TLeituraLinhas::Modo::EmFluxo);
    EXPECT_FALSE(fluxo.IsEmpty());
    int linhas = 0;
    for (; !fluxo.Eof(); fluxo.Next(), guardada.Next()) {
      ASSERT_FALSE(guardada.Eof());
      ++linhas;
      EXPECT_EQ(fluxo.RecordCount(), linhas);
      for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(fluxo.IsNull(i), guardada.IsNull(i));
        EXPECT_EQ(fluxo.Bytes(i).toByteArray(), guardada.Bytes(i).toByteArray());
        EXPECT_EQ(fluxo.Texto(i), guardada.Texto(i));
      }
    }
    EXPECT_TRUE(guardada.Eof());
    EXPECT_EQ(fluxo.RecordCount(), 4);
    fluxo.Next();
    EXPECT_TRUE(fluxo.Eof());
    EXPECT_TRUE(fluxo.IsNull(0));
  }
  TLeituraLinhas vazio(conexao, QStringLiteral("select recno from t where recno>100"), TLeituraLinhas::Modo::EmFluxo);
  EXPECT_TRUE(vazio.IsEmpty());
  EXPECT_TRUE(vazio.Eof());
  {
    // Dropped after its first row, back to the first row: refused; the
    // rest is drained with it.
    TLeituraLinhas parcial(conexao, sql, TLeituraLinhas::Modo::EmFluxo);
    parcial.Next();
    EXPECT_EQ(parcial.Inteiro("recno"), 2);
    EXPECT_THROW(parcial.First(), ErroBanco);
  }
  conexao.Executar(QStringLiteral("update t set inteiro=1"));
  EXPECT_THROW(TLeituraLinhas(conexao, QStringLiteral("select * from tabela_que_nao_existe"),
                              TLeituraLinhas::Modo::EmFluxo),
               ErroBanco);
}

// A stream hands every field's bytes as the server sent them (binary ones,
// NUL bytes included; an empty value is not a null), and a statement that
// fails on a row fails the reading there with the server's error: at its
// first row the reading is not made, later the rows before it were read.
// Either way the connection serves the next statement.
TEST_F(LeituraLinhas, FluxoDeBytesEFalhaNoMeio) {
  conexao.Executar(QStringLiteral("update t set memo=x'00FF0D0A0080' where recno=4"));
  {
    TLeituraLinhas l(conexao, QStringLiteral("select recno,memo,texto from t order by recno"),
                     TLeituraLinhas::Modo::EmFluxo);
    const struct {
      bool nulo;
      QByteArray memo;
    } esperados[] = {{false, "linha\r\nduas"}, {true, {}}, {false, {}}, {false, QByteArray("\0\xff\r\n\0\x80", 6)}};
    for (const auto& e : esperados) {
      ASSERT_FALSE(l.Eof());
      SCOPED_TRACE(l.Inteiro(0));
      EXPECT_EQ(l.IsNull(1), e.nulo);
      EXPECT_EQ(l.Bytes(1).size(), e.memo.size());
      EXPECT_EQ(l.Bytes(1).toByteArray(), e.memo);
      l.Next();
    }
    EXPECT_TRUE(l.Eof());
  }
  const auto depois = [&](const char* onde) {
    SCOPED_TRACE(onde);
    TLeituraLinhas l(conexao, QStringLiteral("select count(*) from t"), TLeituraLinhas::Modo::EmFluxo);
    EXPECT_EQ(l.Inteiro(0), 4);
  };
  // The subquery finds one row for the first row, two for the second.
  const QString falhaNaSegunda =
      QStringLiteral("select t.recno,(select u.recno from t u where u.recno<=t.recno) from t");
  for (const auto modo : {TLeituraLinhas::Modo::EmFluxo, TLeituraLinhas::Modo::Guardada}) {
    const bool fluxo = modo == TLeituraLinhas::Modo::EmFluxo;
    SCOPED_TRACE(fluxo ? "em fluxo" : "guardada");
    try {
      TLeituraLinhas l(conexao, falhaNaSegunda, modo);
      ASSERT_TRUE(fluxo) << "a kept reading fails whole";
      EXPECT_EQ(l.Inteiro(0), 1);
      EXPECT_EQ(l.Inteiro(1), 1);
      l.Next();
      ADD_FAILURE() << "the second row was read";
    } catch (const ErroBanco& e) {
      EXPECT_EQ(e.Codigo, 1242u) << e.Mensagem.toStdString();
    }
    depois("na segunda linha");
    try {
      TLeituraLinhas l(conexao, QStringLiteral("select (select u.recno from t u) from t"), modo);
      ADD_FAILURE() << "the first row was read";
    } catch (const ErroBanco& e) {
      EXPECT_EQ(e.Codigo, 1242u) << e.Mensagem.toStdString();
    }
    depois("na primeira linha");
  }
}

// A join read at once and used apart: each side's rows as the statement of
// that side alone returns them (each row once, by record number), whatever
// the join repeated or left without a match.
TEST_F(LeituraLinhas, LadosDeUmaJuncao) {
  conexao.Executar(QStringLiteral(
      "create table linha (recno int auto_increment primary key, codigo varchar(10), qtde double(16,4))"));
  conexao.Executar(QStringLiteral(
      "create table produto (recno int auto_increment primary key, codigo varchar(10), saldo double(16,4), "
      "data date)"));
  // "B" held twice (the join repeats its line), "A" on two lines, "Z" not
  // held; the products' record numbers out of the lines' order.
  conexao.Executar(QStringLiteral(
      "insert into linha (recno,codigo,qtde) values (1,'B',1),(2,'A',2.5),(3,'Z',3),(4,'a',4),(5,null,5)"));
  conexao.Executar(QStringLiteral(
      "insert into produto (recno,codigo,saldo,data) values (7,'A',10,'2026-12-28'),(3,'B',1.25,null),"
      "(9,'B',0,'2026-01-01'),(5,'Q',2,null)"));
  TConsulta juntas(&conexao);
  juntas.SetSQL(QStringLiteral("select l.*,1 as marca,p.* from linha l left join produto p on p.codigo=l.codigo "
                               "order by l.recno,p.recno"));
  juntas.Open();
  ASSERT_EQ(juntas.RecordCount(), 6);
  const int marca = juntas.FieldNames().indexOf(QStringLiteral("marca"));
  const auto igual = [&](TConsulta& lado, const QString& sql) {
    SCOPED_TRACE(sql.toStdString());
    TConsulta so(&conexao);
    so.SetSQL(sql);
    so.Open();
    ASSERT_TRUE(lado.Active());
    ASSERT_EQ(lado.FieldNames(), so.FieldNames());
    ASSERT_EQ(lado.RecordCount(), so.RecordCount());
    for (lado.First(); !so.Eof(); so.Next(), lado.Next())
      for (int i = 0; i < so.FieldCount(); ++i) {
        EXPECT_EQ(lado.FieldInfo(i).Tipo, so.FieldInfo(i).Tipo);
        EXPECT_EQ(lado.Fields(i).IsNull(), so.Fields(i).IsNull());
        EXPECT_EQ(lado.Fields(i).AsString(), so.Fields(i).AsString());
      }
  };
  TConsulta linhas(&conexao, QStringLiteral("linhas")), produtos(&conexao);
  linhas.SetSQL(QStringLiteral("select 1"));
  linhas.TomarColunas(juntas, 0, marca, QStringLiteral("RECNO"));
  igual(linhas, QStringLiteral("select * from linha order by recno"));
  EXPECT_EQ(linhas.Name, QStringLiteral("linhas"));
  EXPECT_TRUE(linhas.SQL().isEmpty());
  produtos.TomarColunas(juntas, marca + 1, juntas.FieldCount(), QStringLiteral("recno"));
  igual(produtos, QStringLiteral("select * from produto where codigo in ('A','B') order by recno"));
  // No key in the range: refused, the rows left as they were.
  EXPECT_THROW(produtos.TomarColunas(juntas, 0, marca, QStringLiteral("saldo")), ErroBanco);
  EXPECT_EQ(produtos.RecordCount(), 3);
}

}  // namespace
