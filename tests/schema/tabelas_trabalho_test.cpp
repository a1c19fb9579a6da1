// Scratch and work tables: the local and scratch walks, the one heading row
// of prints, tax numbers of 14 digits and the tables kept only online.
#include "support/teste.h"

// Failures show the texts themselves.
#define EXPECT_TEXTO(a, b) EXPECT_EQ(QString(a).toStdString(), QString(b).toStdString())

#include "schema/generico_db.h"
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

}  // namespace
