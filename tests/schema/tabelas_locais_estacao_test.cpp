// The local table walk, all a workstation runs, creates the local tables its
// configuration load and timers read, the replication queue and address too.
#include "support/teste.h"

#include "schema/generico_db.h"
#include "shared/proceda.h"

namespace {

TEST_F(TesteComBanco, PercursoLocalCriaAsTabelasDaReplicacao) {
  Conectar();
  TGenericoDb modulo;
  Proceda->TipoMicro.Text = QStringLiteral("ESTACAO");
  modulo.CriaTodosArquivosLocais();
  EXPECT_EQ(Valor(QStringLiteral("select group_concat(table_name order by table_name) from information_schema.tables "
                                 "where table_schema='%1' and table_name in ('ipsincronia','sincronia')")
                      .arg(Proceda->VarnelLocal.Database)),
            QStringLiteral("ipsincronia,sincronia"));
}

}  // namespace
