// The text-import layouts: one text per import target (customers, products,
// suppliers), written by the configuration window and read by the import.
#include "schema/declaracao.h"
#include "schema/generico_db.h"

namespace {

const ColunaDeclarada kMigraTxt[] = {
    {"Recno", "Int", ""},
    {"Estoque", "blob", ""},
    {"Cliente", "blob", ""},
    {"fornecedor", "blob", ""},
};

}  // namespace

void TGenericoDb::CriaMigraTxt(QObject*) { DeclararTabela(QStringLiteral("Rede"), QStringLiteral("migratxt"), kMigraTxt); }
