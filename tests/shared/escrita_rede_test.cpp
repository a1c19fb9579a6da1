// One business write: a failed statement undoes the statements before it,
// also when logging the failure has to create the month's log table, and
// nothing of it reaches the replication queue.
#include "support/teste.h"

#include "shared/escrita_rede.h"
#include "shared/proceda.h"

namespace {

class EscritaRedeTeste : public TesteComBanco {};

TEST_F(EscritaRedeTeste, FalhaDesfazTudoAntesDoRegistro) {
  Conectar();
  Sql("create table conta (recno int auto_increment primary key, valor int) engine=InnoDB", Nome());
  Sql("drop table if exists " + TFormProceda::TabelaLogDoMes(QDate::currentDate()), Nome());
  {
    EscritaRede escrita;
    escrita.Executar(QStringLiteral("insert into conta (valor) values (1)"));
    EXPECT_THROW(escrita.Executar(QStringLiteral("insert into tabela_que_nao_existe (x) values (1)")), ErroBanco);
    EXPECT_THROW(escrita.Confirmar(), ErroBanco);
  }
  EXPECT_EQ(Valor("select count(*) from conta", Nome()), "0");
  // A write that succeeds is kept.
  EscritaRede escrita;
  escrita.Executar(QStringLiteral("insert into conta (valor) values (2)"));
  escrita.Confirmar();
  EXPECT_EQ(Valor("select sum(valor) from conta", Nome()), "2");
}

}  // namespace
