// Scratch and work tables: the local and scratch walks, the one heading row
// of prints, tax numbers of 14 digits, the tables kept only online, and the
// work tables rebuilt at every use, kept without transactions.
#include "support/teste.h"

// Failures show the texts themselves.
#define EXPECT_TEXTO(a, b) EXPECT_EQ(QString(a).toStdString(), QString(b).toStdString())

#include "platform/banco.h"
#include "platform/no_de_cluster.h"
#include "schema/generico_db.h"
#include "shared/dados/tabela_trabalho.h"
#include "shared/proceda.h"

namespace {

class TabelasTrabalho : public TesteComBanco {
protected:
  QString Tmp() const { return Nome() + QStringLiteral("tmp"); }
  QString Colunas(const QString& banco, const QString& tabela) {
    return Valor(QStringLiteral("select count(*) from information_schema.columns where table_schema='%1' and "
                                "table_name='%2'")
                     .arg(banco, tabela));
  }
  // The engine and its table options ("Aria row_format=PAGE transactional=0").
  QString Motor(const QString& tabela) {
    return Valor(QStringLiteral("select concat(engine,' ',create_options) from information_schema.tables where "
                                "table_schema='%1' and "
                                "table_name='%2'")
                     .arg(Tmp(), tabela));
  }
  QString Indice(const QString& tabela, const QString& nome) {
    return Valor(QStringLiteral("select group_concat(column_name order by seq_in_index) from "
                                "information_schema.statistics where table_schema='%1' and table_name='%2' and "
                                "index_name='%3'")
                     .arg(Tmp(), tabela, nome));
  }
};

TEST_F(TabelasTrabalho, TabelasLocaisEDeRascunho) {
  Conectar();
  TGenericoDb db;
  db.CriaTodosArquivosLocais();
  db.CriaTodosArquivosTmp();
  db.CriaTmpPrintTmp();
  db.CriaIcEmLv();
  EXPECT_TEXTO(Colunas(Nome(), "itbalcao"), QStringLiteral("48"));
  EXPECT_TEXTO(Colunas(Nome(), "icemlv"), QStringLiteral("11"));
  EXPECT_TEXTO(Colunas(Tmp(), "totmes"), QStringLiteral("98"));
  EXPECT_TEXTO(Valor(QStringLiteral("select concat(count(*),'|',EmpresaNomeCompleto,TituloVenda,Logomarca) from printtmp"),
                  Tmp()),
            QStringLiteral("1|"));
  EXPECT_TEXTO(Indice("fimdia", "Forma"), QStringLiteral("tipo,forma"));
  EXPECT_TEXTO(Indice("sintegra", "TipoData"), QStringLiteral("tipo,data"));
  // A tax number keeps all of its 14 digits.
  Sql(QStringLiteral("insert into sintegra (tipo,cgc) values ('50','12345678000195')"), Tmp());
  EXPECT_TEXTO(Valor(QStringLiteral("select cgc from sintegra"), Tmp()), QStringLiteral("12345678000195"));
  // Dropped, the sale table comes back empty with its columns.
  Sql(QStringLiteral("drop table itbalcao"), Nome());
  db.CriaLocItBalcao();
  EXPECT_TEXTO(Colunas(Nome(), "itbalcao"), QStringLiteral("48"));
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

TEST_F(TabelasTrabalho, TabelasDaInternetSoComConexao) {
  Conectar();
  TGenericoDb db;
  for (const bool ligada : {false, true}) {
    db.InternetLigada = [ligada] { return ligada; };
    db.CriaTmpPrecos();
    db.CriaTmpBuscaAjuda();
    db.CriaTmpPrecoContrato();
    db.CriaCliCont();
    const QString esperado = ligada ? QStringLiteral("4") : QStringLiteral("0");
    EXPECT_TEXTO(Valor(QStringLiteral("select count(*) from information_schema.tables where (table_schema='%1' and "
                                   "table_name in ('precos','buscaajuda','precocontrato')) or (table_schema='%2' and "
                                   "table_name='clicont')")
                        .arg(Tmp(), Nome())),
              esperado);
  }
}

// The rows of the cash reports, of a bank statement and of a mailing-label
// print are written anew at every use: created without transactions (no
// log, no disk sync), and a table made before in another engine (InnoDB,
// or MyISAM, which writes each row to its file by itself) is changed at the
// next structure check with its rows kept.
TEST_F(TabelasTrabalho, TabelasRefeitasACadaUsoSemTransacao) {
  Conectar();
  TGenericoDb db;
  const struct {
    const char* tabela;
    void (TGenericoDb::*criar)(QObject*);
    const char* antiga;  // the table as an earlier version left it
    const char* coluna;  // a text column of it
  } casos[] = {
      {"fimdia", &TGenericoDb::CriaTmpFimDia,
       "create table fimdia (recno int auto_increment primary key, tipo varchar(1)) engine=InnoDB", "tipo"},
      {"extrat", &TGenericoDb::CriaTmpExtrat,
       "create table extrat (recno int auto_increment primary key, empresa varchar(15)) engine=InnoDB", "empresa"},
      {"etiqueta", &TGenericoDb::CriaTmpEtiqueta, "create table etiqueta (tipo varchar(10)) engine=InnoDB", "tipo"},
      {"etiqueta", &TGenericoDb::CriaTmpEtiqueta, "create table etiqueta (tipo varchar(10)) engine=MyISAM", "tipo"},
  };
  // A cluster keeps only InnoDB rows in step between its nodes: there work
  // tables stay InnoDB, and a MyISAM table's rows live on one node alone.
  const bool cluster = NoDeCluster(Proceda->VarnelRede);
  const QString semTransacao =
      cluster ? QStringLiteral("InnoDB ") : QStringLiteral("Aria row_format=PAGE transactional=0");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.antiga);
    if (cluster && QByteArray(c.antiga).contains("MyISAM")) continue;
    const QString tabela = QString::fromLatin1(c.tabela), coluna = QString::fromLatin1(c.coluna);
    (db.*c.criar)(nullptr);
    EXPECT_TEXTO(Motor(tabela), semTransacao);
    Sql(QStringLiteral("drop table ") + tabela, Tmp());
    Sql(QString::fromLatin1(c.antiga), Tmp());
    Sql(QStringLiteral("insert into %1 (%2) values ('X')").arg(tabela, coluna), Tmp());
    (db.*c.criar)(nullptr);
    EXPECT_TEXTO(Motor(tabela), semTransacao);
    EXPECT_TEXTO(Valor(QStringLiteral("select concat(count(*),'|',max(%1)) from %2").arg(coluna, tabela), Tmp()),
                 QStringLiteral("1|X"));
  }
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

// A work table is rewritten whole or left empty, with or without
// transactions: a write that fails half-way (here inside its one multi-row
// statement, which an engine without transactions keeps up to the failing
// row) leaves neither its own rows nor the former ones.
TEST_F(TabelasTrabalho, ReescritaQueFalhaDeixaATabelaVazia) {
  Conectar();
  TGenericoDb db;
  db.CriaTmpFimDia();
  Sql(QStringLiteral("create table rascunho (recno int auto_increment primary key, tipo varchar(1)) engine=InnoDB"),
      Tmp());
  TConexao& tmp = Proceda->Tmp;
  for (const QString& tabela : {QStringLiteral("fimdia"), QStringLiteral("rascunho")}) {
    SCOPED_TRACE(tabela.toStdString());
    const auto linhas = [&] {
      return Valor(QStringLiteral("select concat(count(*),'|',coalesce(group_concat(tipo order by recno),'')) from ") +
                       tabela,
                   Tmp());
    };
    const auto inserir = [&](const char* valores) {
      tmp.Executar(QStringLiteral("insert into %1 %2").arg(tabela, QLatin1String(valores)));
    };
    ReescreverTrabalho(tmp, tabela, [&] { inserir("(tipo) values ('A'),('B')"); });
    EXPECT_TEXTO(linhas(), QStringLiteral("2|A,B"));
    ReescreverTrabalho(tmp, tabela, [&] { inserir("(tipo) values ('C')"); });
    EXPECT_TEXTO(linhas(), QStringLiteral("1|C"));
    for (const char* falha : {"(recno,tipo) values (900,'D'),(900,'E')", "(coluna_que_nao_existe) values (1)"}) {
      SCOPED_TRACE(falha);
      EXPECT_THROW(ReescreverTrabalho(tmp, tabela,
                                      [&] {
                                        inserir("(tipo) values ('F')");
                                        inserir(falha);
                                      }),
                   ErroBanco);
      EXPECT_TEXTO(linhas(), QStringLiteral("0|"));
      // The connection serves the next write.
      ReescreverTrabalho(tmp, tabela, [&] { inserir("(tipo) values ('G')"); });
      EXPECT_TEXTO(linhas(), QStringLiteral("1|G"));
    }
  }
}

// Rows loaded as delimited lines, or sent as INSERT statements made from
// them, are stored as the literals of an INSERT would store them: quotes,
// tabs, line breaks, backslashes, a text "\N", characters outside Latin-1,
// empty texts, amounts beyond four places, a negative zero, no date.
TEST_F(TabelasTrabalho, CargaGravaOQueAInsercaoGravaria) {
  Conectar();
  TGenericoDb db;
  db.CriaTmpFimDia();
  TConexao& tmp = Proceda->Tmp;
  const QString textos[] = {QString(), QStringLiteral("O'Brien"), QStringLiteral("tab\there"),
                            QStringLiteral("linha\nnova\r"), QStringLiteral("barra\\"), QStringLiteral("\\N"),
                            QStringLiteral("\\"), QString::fromUtf8("Ágio € fora")};
  const double valores[] = {0.33335, -0.0, 1e-5, 123.45675, -2.5e-5, 1548.52, 0, 999999.99995};
  const auto lidas = [this] {
    return Valor(QStringLiteral("select group_concat(concat_ws('|',hex(forma),hex(descricao),valor,"
                                "coalesce(data,'-')) order by recno separator ';') from fimdia"),
                 Tmp());
  };
  QByteArray insercao = "insert into fimdia (Forma,Descricao,Valor,Data) values ";
  TCargaTrabalho carga(QStringLiteral("fimdia"), QStringLiteral("Forma,Descricao,Valor,Data"));
  for (int i = 0; i < 8; ++i) {
    const QDate data = i % 3 ? QDate(2024, 3, 1 + i) : QDate();
    insercao += i ? ",(" : "(";
    AnexarTextoSql(insercao, textos[i]);
    insercao += ',';
    AnexarTextoSql(insercao, textos[7 - i]);
    insercao += ',';
    AnexarLiteralSql(insercao, valores[i]);
    insercao += ',';
    AnexarLiteralSql(insercao, data);
    insercao += ')';
    AnexarCampoCarga(carga.Linhas, textos[i]);
    carga.Linhas += '\t';
    AnexarCampoCarga(carga.Linhas, textos[7 - i]);
    carga.Linhas += '\t';
    AnexarCampoCarga(carga.Linhas, valores[i]);
    carga.Linhas += '\t';
    AnexarCampoCarga(carga.Linhas, data);
    carga.Linhas += '\n';
  }
  ReescreverTrabalho(tmp, QStringLiteral("fimdia"), [&] { tmp.ExecutarLatin1(insercao); });
  const QString esperado = lidas();
  ASSERT_EQ(esperado.count(QLatin1Char(';')), 7);
  for (const bool porInsercao : {false, true}) {
    SCOPED_TRACE(porInsercao);
    carga.PorInsercao = porInsercao;
    ReescreverTrabalho(tmp, QStringLiteral("fimdia"), [&] { carga.Enviar(tmp); });
    EXPECT_TEXTO(lidas(), esperado);
  }
}

}  // namespace
