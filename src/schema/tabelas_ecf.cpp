// Fiscal printer records on the network database: the reductions (Z) of
// each printer with their day totals, and the register of the printers.
#include "schema/declaracao.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"

namespace {

const ColunaDeclarada kSint60A[] = {
    {"Recno", "Int", ""},
    {"Empresa", "varchar", "15"},
    {"NumeroSerie", "varchar", "20"},
    {"Emissao", "date", ""},
    {"EmissaoHora", "varchar", "6"},
    {"dataMovimento", "date", ""},
    {"Imp5", "double", "14,4"},
    {"Imp7", "double", "14,4"},
    {"Imp12", "double", "14,4"},
    {"Imp13", "double", "14,4"},
    {"Imp17", "double", "14,4"},
    {"Imp18", "double", "14,4"},
    {"Imp19", "double", "14,4"},
    {"Imp25", "double", "14,4"},
    {"Imp27", "double", "14,4"},
    {"ImpSubs", "double", "14,4"},
    {"ImpIsento", "double", "14,4"},
    {"ImpNaoIncidente", "double", "14,4"},
    {"ImpDesconto", "double", "14,4"},
    {"ImpISS", "double", "14,4"},
    {"ImpCancelamento", "double", "14,4"},
    {"NumeroSequencial", "varchar", "3"},
    {"PrimeiroCupom", "varchar", "6"},
    {"UltimoCupom", "varchar", "6"},
    {"ContadorZ", "varchar", "6"},
    {"ContadorReinicio", "varchar", "6"},
    {"VendaBruta", "double", "14,4"},
    {"TotalizadorGeral", "double", "14,4"},
    {"NumeroFabricacao", "varchar", "20"},
    {"Numero_Usuario", "varchar", "20"},
    {"mf_adicional", "varchar", "1"},
    {"Modelo_Ecf", "varchar", "20"},
    {"desc_issqn", "varchar", "1"},
    {"md5", "varchar", "255"},
};

const ColunaDeclarada kImpFiscal[] = {
    {"Recno", "Int", ""},
    {"Empresa", "varchar", "15"},
    {"NumeroSerie", "varchar", "20"},
    {"NumeroFabricacao", "varchar", "20"},
    {"mf_adicional", "varchar", "1"},
    {"Modelo_Ecf", "varchar", "20"},
    {"Numero_Usuario", "varchar", "20"},
    {"ContadorReinicio", "varchar", "6"},
    {"GT", "varchar", "20"},
    {"md5", "varchar", "255"},
    {"numerocaixa", "varchar", "2"},
};

}  // namespace

void TGenericoDb::declararEcf() {
  Declarar(QStringLiteral("sint60a"), &TGenericoDb::CriaSint60A);
  Declarar(QStringLiteral("impfiscal"), &TGenericoDb::CriaImpFiscal);
}

void TGenericoDb::CriaSint60A(QObject*) {
  DeclararTabela(QStringLiteral("Rede"), QStringLiteral("sint60a"), kSint60A);
  // Every reduction carries the date of the movement it closes; older rows
  // had only their issue date. A failure is only logged.
  ExecutaSqlSemReplicacao(QStringLiteral("update sint60a set dataMovimento=Emissao where dataMovimento is null or "
                                         "dataMovimento=0"),
                          &FormProceda->VarnelRede, false, true);
}

void TGenericoDb::CriaImpFiscal(QObject*) {
  DeclararTabela(QStringLiteral("Rede"), QStringLiteral("impfiscal"), kImpFiscal);
}
