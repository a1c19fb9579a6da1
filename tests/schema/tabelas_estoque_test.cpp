// Product and stock tables: the product table's columns and test product,
// and the upkeep of older data.
#include "support/teste.h"

// Failures show the texts themselves.
#define EXPECT_TEXTO(a, b) EXPECT_EQ(QString(a).toStdString(), QString(b).toStdString())

#include "schema/generico_db.h"
#include "shared/proceda.h"

namespace {

class TabelasEstoque : public TesteComBanco {
protected:
  QString Coluna(const QString& tabela, const QString& pedido, const QString& condicao = QStringLiteral("1")) {
    return Valor(QStringLiteral("select %1 from information_schema.columns where table_schema='%2' and "
                                "table_name='%3' and %4")
                     .arg(pedido, Nome(), tabela, condicao));
  }
};

TEST_F(TabelasEstoque, BancoNovoTemOProdutoDeTeste) {
  Conectar();
  TGenericoDb db;
  db.CriaEstoque();
  db.CriaEstoque();
  EXPECT_TEXTO(Coluna("estoque", "count(*)"), QStringLiteral("110"));
  EXPECT_TEXTO(Coluna("estoque", "group_concat(column_name order by ordinal_position)", "ordinal_position in (1,2,110)"),
            QStringLiteral("recno,codigo,codexipi"));
  EXPECT_TEXTO(Coluna("estoque", "numeric_scale", "column_name='mva'"), QStringLiteral("7"));
  // Of no company: the empty one the register looks products up with.
  EXPECT_TEXTO(Valor(QStringLiteral("select concat_ws('|',count(*),codigo,descricao,detalhada,precovenda,tipoproduto,"
                                 "unidade,ativo,pesavel,ifnull(empresa,'-')) from estoque"),
                  Nome()),
            QStringLiteral("1|00001|Teste de Produto|Teste de Produto|10.0000|Produto|UND|S|N|"));
  EXPECT_TEXTO(Valor(QStringLiteral("select count(*) from information_schema.statistics where table_schema='") + Nome() +
                  QStringLiteral("' and table_name='estoque'")),
            QStringLiteral("7"));  // the record number's key and three two-column indexes
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

TEST_F(TabelasEstoque, DadosAntigosSaoAcertados) {
  Conectar();
  // Tables of an older version: four-decimal margin, blank active marks,
  // raw-material lines without a number or of the old type.
  Sql(QStringLiteral("create table estoque (recno int auto_increment primary key, codigo varchar(11), "
                     "mva double(16,4), ativo varchar(1))"),
      Nome());
  Sql(QStringLiteral("insert into estoque (codigo,mva,ativo) values ('A',0.1234567,null),('B',0,''),('C',0,'N')"),
      Nome());
  Sql(QStringLiteral("create table matprima (recno int auto_increment primary key, numero varchar(20), tipo varchar(1))"),
      Nome());
  Sql(QStringLiteral("insert into matprima (numero,tipo) values ('',''),('OS-1','2'),('OS-2','1')"), Nome());
  TGenericoDb db;
  db.CriaEstoque();
  db.CriaMatPrima();
  EXPECT_TEXTO(Valor(QStringLiteral("select group_concat(concat(codigo,ativo) order by codigo) from estoque"), Nome()),
            QStringLiteral("AS,BS,CN"));
  EXPECT_TEXTO(Coluna("estoque", "numeric_scale", "column_name='mva'"), QStringLiteral("7"));
  Sql(QStringLiteral("update estoque set mva=0.1234567 where codigo='A'"), Nome());
  EXPECT_TEXTO(Valor(QStringLiteral("select mva from estoque where codigo='A'"), Nome()), QStringLiteral("0,1234567"));
  EXPECT_TEXTO(Valor(QStringLiteral("select group_concat(concat(numero,tipo) order by numero) from matprima"), Nome()),
            QStringLiteral("OS-1Z,OS-21"));
}

}  // namespace
