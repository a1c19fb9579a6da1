// The two local tables of statement replication: the queue `sincronia` and
// the remote server's address `ipsincronia`.
#include "schema/declaracao.h"
#include "schema/generico_db.h"

#include "shared/proceda.h"

namespace {

const ColunaDeclarada kSincronia[] = {
    {"Recno", "Int", ""},
    {"RegistroOrigem", "varchar", "15"},
    {"arquivo", "varchar", "30"},
    {"funcao", "varchar", "30"},
    {"campopesquisa", "varchar", "100"},
    {"conteudospesquisacomando", "longtext", ""},
    {"quandoorigem", "datetime", ""},
    {"quandodestino", "datetime", ""},
    {"retorno", "text", ""},
    {"microorigem", "varchar", "3"},
    {"microexecutor", "varchar", "3"},
    {"microcapturou", "varchar", "200"},
    {"escreveuservidor", "datetime", ""},
};

const ColunaDeclarada kIpSincronia[] = {
    {"Recno", "Int", ""},
    {"IpServidor", "varchar", "100"},
    {"login", "varchar", "50"},
    {"senha", "varchar", "50"},
    {"ipdatabase", "varchar", "50"},
};

}  // namespace

void TGenericoDb::declararReplicacao() {
  Declarar(QStringLiteral("sincronia"), &TGenericoDb::CriaSincronia);
  Declarar(QStringLiteral("ipsincronia"), &TGenericoDb::CriaIpSincronia);
}

void TGenericoDb::CriaSincronia(QObject*) {
  const QString local = QStringLiteral("Local");
  DeclararTabela(local, QStringLiteral("sincronia"), kSincronia);
  TFormProceda& p = *FormProceda;
  p.CriarIndice(local, QStringLiteral("sincronia"), QStringLiteral("quandoorigem"), QStringLiteral("quandoorigem"));
  p.CriarIndice(local, QStringLiteral("sincronia"), QStringLiteral("microcapturou"), QStringLiteral("microcapturou"));
}

void TGenericoDb::CriaIpSincronia(QObject*) {
  DeclararTabela(QStringLiteral("Local"), QStringLiteral("ipsincronia"), kIpSincronia);
}
