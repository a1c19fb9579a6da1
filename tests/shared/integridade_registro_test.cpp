// The one-row digest test of the PAF file writers: a row stamped by the
// program is intact, and flagged "?" once changed outside it, when it has
// no digest or when its table keeps none; the terminal's `otm` setting
// switches the test off.
#include "support/teste.h"

#include "shared/integridade_registro.h"
#include "shared/carimbo_fiscal.h"
#include "shared/proceda.h"

namespace {

class IntegridadeRegistro : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    Conectar();
    for (const char* t : {
             "create table estoque (recno int auto_increment primary key, empresa varchar(15), codigo varchar(11), "
             "descricao varchar(80), saldo double, atualizado date, tributaria varchar(4), icms double, "
             "precovenda double, md5 varchar(255))",
             "create table venda (recno int auto_increment primary key, empresa varchar(15), numero varchar(20), "
             "tipo varchar(1), total double, numerofabricacao varchar(20), ccf_cvc_cbp varchar(20), coo varchar(10), "
             "md5 varchar(255))",
             "create table vendadet (recno int auto_increment primary key, empresa varchar(15), numero varchar(20), "
             "codigo varchar(11), descricao varchar(80), qtde double, unidade varchar(3), precovenda double, "
             "vldesconto double, desconto double, acrescimo double, vlacrescimo double, total double, "
             "indicador_cancelado varchar(1), md5 varchar(255))",
             "create table configgrl (recno int auto_increment primary key, otm varchar(1))",
         })
      Sql(t, Nome());
    Sql("insert into configgrl (otm) values ('')", Nome());
    Proceda->VersaoEspecial.Text = "PAF";
  }
  QString Marcador(const char* tabela, qint64 recno) {
    QString m = QStringLiteral("x");
    VerificaIntegridadeRegistro(QString::fromLatin1(tabela), QStringLiteral("campo"), recno, m);
    return m;
  }
};

TEST_F(IntegridadeRegistro, IntactoAlteradoSemDigestoEDesligado) {
  ASSERT_TRUE(ExecutaSql("insert into estoque (empresa,codigo,descricao,saldo,atualizado,tributaria,icms,precovenda) "
                         "values ('LOJA','A','CANETA',12.5,'2026-03-05','T',18,2.25),('LOJA','B','LAPIS',3,null,'',0,1)",
                         TCarimboFiscal::Inseridos("estoque")));
  ASSERT_TRUE(ExecutaSql("insert into venda (empresa,numero,tipo,total,coo) values ('LOJA','VN-1','1',10,'7')",
                         TCarimboFiscal::Inseridos("venda")));
  ASSERT_TRUE(ExecutaSql("insert into vendadet (empresa,numero,codigo,total) values ('LOJA','VN-1','A',10),"
                         "('LOJA','VN-SEM','A',1)",
                         TCarimboFiscal::Inseridos("vendadet")));
  // The rows' own record numbers (a cluster gives them in steps).
  const auto recno = [this](const char* tabela, const char* onde) {
    return Valor(QStringLiteral("select recno from %1 where %2").arg(QLatin1String(tabela), QLatin1String(onde)), Nome())
        .toLongLong();
  };
  const qint64 caneta = recno("estoque", "codigo='A'"), lapis = recno("estoque", "codigo='B'"),
               venda = recno("venda", "numero='VN-1'"), item = recno("vendadet", "numero='VN-1'"),
               solto = recno("vendadet", "numero='VN-SEM'");
  // The stamp the program wrote is the md5 the database client computes.
  EXPECT_EQ(Valor(QStringLiteral("select md5 from estoque where recno=%1").arg(caneta), Nome()),
            Valor("select md5(concat('A','CANETA','12.5','2026-03-05','T','18','2.25'))", Nome()));

  EXPECT_EQ(Marcador("estoque", caneta), "");
  EXPECT_EQ(Marcador("venda", venda), "");
  EXPECT_EQ(Marcador("vendadet", item), "");
  EXPECT_EQ(Marcador("estoque", caneta + lapis + 99), "");  // no such row
  EXPECT_EQ(Marcador("vendadet", solto), "");               // an item without its header
  EXPECT_EQ(Marcador("cliente", 1), "?");                   // a table that keeps no digest

  // Changed outside the program: a term column, the header an item reads,
  // a digest emptied or removed. A column that is no term changes nothing.
  Sql(QStringLiteral("update estoque set empresa='OUTRA' where recno=%1").arg(lapis), Nome());
  EXPECT_EQ(Marcador("estoque", lapis), "");
  const struct {
    QString alteracao;
    const char* tabela;
    qint64 recno;
  } casos[] = {
      {QStringLiteral("update estoque set saldo=50 where recno=%1").arg(caneta), "estoque", caneta},
      {QStringLiteral("update venda set coo='8' where recno=%1").arg(venda), "vendadet", item},
      {QStringLiteral("update estoque set md5='' where recno=%1").arg(lapis), "estoque", lapis},
      {QStringLiteral("update venda set md5=null where recno=%1").arg(venda), "venda", venda},
  };
  for (const auto& c : casos) {
    Sql(c.alteracao, Nome());
    EXPECT_EQ(Marcador(c.tabela, c.recno), "?") << c.alteracao.toStdString();
  }
  // The terminal switches the features off: every row passes.
  Sql("update configgrl set otm='1'", Nome());
  for (const auto& c : casos) EXPECT_EQ(Marcador(c.tabela, c.recno), "") << c.alteracao.toStdString();
  EXPECT_EQ(Marcador("cliente", 1), "");
}

}  // namespace
