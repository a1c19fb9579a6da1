// The help topics of the program.
#include "schema/declaracao.h"
#include "schema/generico_db.h"

namespace {

// The entries stand three to a line; the declared order runs left to right, then down.
const ColunaDeclarada kDicas[] = {
    {"Recno", "int", ""},          {"Contexto", "varchar", "60"}, {"Modulo", "varchar", "20"},
    {"Data", "date", ""},          {"Topico", "varchar", "60"},   {"Master", "varchar", "60"},
    {"Descricao", "blob", ""},     {"VejaTambem", "blob", ""},    {"curso", "varchar", "30"},
};

}  // namespace

void TGenericoDb::declararAjuda() { Declarar(QStringLiteral("dicas"), &TGenericoDb::CriaDicas); }

// The index comes second because it names a column that the table declaration has to bring in
// first.
void TGenericoDb::CriaDicas(QObject*) {
  DeclararTabela(QStringLiteral("Rede"), QStringLiteral("dicas"), kDicas);
  IndiceTabela(QStringLiteral("Rede"), QStringLiteral("dicas"), "Contexto", "Contexto");
}
