// Every table the program declares can be created on an empty server: a full
// registry walk leaves no creation failure in the event log and shows no
// message.
#include "support/teste.h"

#include "schema/generico_db.h"
#include "shared/proceda.h"

namespace {

TEST_F(TesteComBanco, TodoORegistroCriaSemFalhaNumServidorVazio) {
  Conectar();
  TGenericoDb modulo;
  QStringList falhas;
  Proceda->AoRegistrarEvento = [&](const QString& operacao, const QString& detalhe) {
    if (operacao.startsWith(QStringLiteral("Criação")) || operacao.startsWith(QLatin1String("Reestrutura")))
      falhas << operacao + QStringLiteral(": ") + detalhe.left(200);
  };
  modulo.CriaTodosArquivos();
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
  // The network and local tables share the installation's database on a
  // single machine; the work tables have theirs.
  EXPECT_GT(Valor(QStringLiteral("select count(*) from information_schema.tables where table_schema in ('%1','%1tmp')")
                      .arg(Nome()))
                .toInt(),
            150);
  // Every table has a primary key, so that a shop group's server can run as
  // a cluster.
  EXPECT_EQ(Valor(QStringLiteral("select group_concat(t.table_name) from information_schema.tables t where "
                                 "t.table_schema in ('%1','%1tmp') and not exists (select 1 from "
                                 "information_schema.statistics s where s.table_schema=t.table_schema and "
                                 "s.table_name=t.table_name and s.index_name='PRIMARY')")
                      .arg(Nome())),
            QString());
}

}  // namespace
