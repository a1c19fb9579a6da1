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

// The day's stock snapshot of the PAF edition, rebuilt at the day's first
// start by the fiscal printer layer and read by the fiscal menu's files:
// declared here so that the menu finds it (empty) before the first rebuild.
const ColunaDeclarada kEstImgPaf[] = {
    {"Recno", "Int", ""},
    {"empresa", "varchar", "15"},
    {"codigo", "varchar", "11"},
    {"descricao", "varchar", "80"},
    {"saldo", "double", "16,4"},
    {"tributaria", "varchar", "4"},
    {"icms", "double", "16,4"},
    {"precovenda", "double", "16,4"},
    {"atualizado", "datetime", ""},
    {"md5", "varchar", "255"},
    {"unidade", "varchar", "3"},
    {"CobrarIcms", "varchar", "1"},
    {"CobrarIcmsSubstituicao", "varchar", "1"},
    {"ativo", "varchar", "1"},
    {"indic_producao", "varchar", "1"},
    {"indic_arredondamento", "varchar", "1"},
};

}  // namespace

void TGenericoDb::declararEcf() {
  Declarar(QStringLiteral("sint60a"), &TGenericoDb::CriaSint60A);
  Declarar(QStringLiteral("impfiscal"), &TGenericoDb::CriaImpFiscal);
  Declarar(QStringLiteral("estimgpaf"), &TGenericoDb::CriaEstImgPaf);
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

void TGenericoDb::CriaEstImgPaf(QObject*) {
  DeclararComIndices(QStringLiteral("Rede"), QStringLiteral("estimgpaf"), kEstImgPaf,
                     {{"codigoEmpresa", "codigo,empresa"}});
}
