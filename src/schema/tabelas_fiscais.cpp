// Fiscal record tables: the monthly gross revenue and the register rows of
// the PIS/COFINS file that the user types in (network database), and the
// ICMS obligations of the ICMS/IPI file (local database of each workstation,
// declared again by the file's form each time it opens).
#include <span>
#include <vector>

#include "schema/declaracao.h"
#include "schema/generico_db.h"

namespace {

// 7 columns, in declared order.
const ColunaDeclarada kReceitaBruta[] = {
    {"Recno", "Int", ""},
    {"MesAno", "varchar", "7"},
    {"REC_BRU_NCUM_TRIB_MI", "double", "10,2"},
    {"REC_BRU_NCUM_NT_MI", "double", "10,2"},
    {"REC_BRU_NCUM_EXP", "double", "10,2"},
    {"REC_BRU_CUM", "double", "10,2"},
    {"REC_BRU_TOTAL", "double", "10,2"},
};

// The PIS and COFINS fields every credit register of the file carries, in
// the file's order.
const ColunaDeclarada kPisCofins[] = {
    {"CST_PIS", "varchar", "2"},      {"VL_BC_PIS", "double", "14,2"}, {"ALIQ_PIS", "double", "8,4"},
    {"VL_PIS", "double", "14,2"},     {"CST_COFINS", "varchar", "2"},  {"VL_BC_COFINS", "double", "14,2"},
    {"ALIQ_COFINS", "double", "8,4"}, {"VL_COFINS", "double", "14,2"},
};

// Register F100: the columns before and after the PIS/COFINS fields (20 in all).
const ColunaDeclarada kSpedF100[] = {
    {"Recno", "Int", ""},          {"Empresa", "varchar", "15"},  {"DT_OPER", "date", ""},
    {"IND_OPER", "varchar", "1"},  {"COD_ITEM", "varchar", "22"}, {"COD_PART", "varchar", "60"},
    {"VL_OPER", "double", "14,2"},
};
const ColunaDeclarada kSpedF100Fim[] = {
    {"NAT_BC_CRED", "varchar", "2"}, {"IND_ORIG_CRED", "varchar", "1"}, {"COD_CTA", "varchar", "60"},
    {"COD_CCUS", "varchar", "60"},   {"DESC_DOC_OPER", "longblob", ""},
};

// The leading columns of the fixed-asset registers F120 and F130.
const ColunaDeclarada kBemImobilizado[] = {
    {"Recno", "Int", ""},
    {"Empresa", "varchar", "15"},
    {"MesAno", "varchar", "7"},
    {"NAT_BC_CRED", "varchar", "2"},
    {"IDENT_BEM_IMOB", "varchar", "2"},
    {"IND_ORIG_CRED", "varchar", "1"},
    {"IND_UTIL_BEM_IMOB", "varchar", "1"},
};

// Register F120 (20 columns in all).
const ColunaDeclarada kSpedF120[] = {
    {"VL_OPER_DEP", "double", "14,2"},
    {"PARC_OPER_NAO_BC_CRED", "double", "14,2"},
};

// The closing columns of the fixed-asset registers F120 and F130.
const ColunaDeclarada kBemImobilizadoFim[] = {
    {"COD_CTA", "varchar", "60"},
    {"COD_CCUS", "varchar", "60"},
    {"DESC_BEM_IMOB", "longblob", ""},
};

// Register F130 (23 columns in all).
const ColunaDeclarada kSpedF130[] = {
    {"MES_OPER_AQUIS", "varchar", "7"},
    {"VL_OPER_AQUIS", "double", "14,2"},
    {"PARC_OPER_NAO_BC_CRED", "double", "14,2"},
    {"VL_BC_CRED", "double", "14,2"},
    {"IND_NR_PARC", "varchar", "1"},
};

// 12 columns, in declared order.
const ColunaDeclarada kSpedF600[] = {
    {"Recno", "Int", ""},
    {"Empresa", "varchar", "15"},
    {"IND_NAT_RET", "varchar", "2"},
    {"DT_RET", "date", ""},
    {"VL_BC_RET", "double", "14,4"},
    {"VL_RET", "double", "14,2"},
    {"COD_REC", "varchar", "4"},
    {"IND_NAT_REC", "varchar", "1"},
    {"CNPJ", "varchar", "20"},
    {"VL_RET_PIS", "double", "14,2"},
    {"VL_RET_COFINS", "double", "14,2"},
    {"IND_DEC", "varchar", "1"},
};

// 10 columns, in declared order.
const ColunaDeclarada kSpedF700[] = {
    {"Recno", "Int", ""},
    {"Empresa", "varchar", "15"},
    {"MesAno", "varchar", "7"},
    {"IND_ORI_DED", "varchar", "2"},
    {"IND_NAT_DED", "varchar", "1"},
    {"VL_DED_PIS", "double", "14,2"},
    {"VL_DED_COFINS", "double", "14,2"},
    {"VL_BC_OPER", "double", "14,2"},
    {"CNPJ", "varchar", "20"},
    {"INF_COMP", "varchar", "90"},
};

// 10 columns, in declared order.
const ColunaDeclarada kSpedF800[] = {
    {"Recno", "Int", ""},
    {"Empresa", "varchar", "15"},
    {"IND_NAT_EVEN", "varchar", "2"},
    {"DT_EVEN", "date", ""},
    {"CNPJ_SUCED", "varchar", "20"},
    {"PA_CONT_CRED", "varchar", "7"},
    {"COD_CRED", "varchar", "3"},
    {"VL_CRED_PIS", "double", "14,2"},
    {"VL_CRED_COFINS", "double", "14,2"},
    {"PER_CRED_CIS", "double", "6,2"},
};

// 20 columns, in declared order.
const ColunaDeclarada kSped1[] = {
    {"Recno", "Int", ""},
    {"Empresa", "varchar", "15"},
    {"MesAno", "varchar", "7"},
    {"PER_APU_CRED", "varchar", "6"},
    {"ORIG_CRED", "varchar", "2"},
    {"CNPJ_SUC", "varchar", "20"},
    {"COD_CRED", "varchar", "3"},
    {"VL_CRED_APU", "double", "14,2"},
    {"VL_CRED_EXT_APU", "double", "14,2"},
    {"VL_TOT_CRED_APU", "double", "14,2"},
    {"VL_CRED_DESC_PA_ANT", "double", "14,2"},
    {"VL_CRED_PER_PA_ANT", "double", "14,2"},
    {"VL_CRED_DCOMP_PA_ANT", "double", "14,2"},
    {"SD_CRED_DISP_EFD", "double", "14,2"},
    {"VL_CRED_DESC_EFD", "double", "14,2"},
    {"VL_CRED_PER_EFD", "double", "14,2"},
    {"VL_CRED_DCOMP_EFD", "double", "14,2"},
    {"VL_CRED_TRANS", "double", "14,2"},
    {"VL_CRED_OUT", "double", "14,2"},
    {"SLD_CRED_FIM", "double", "14,2"},
};

const ColunaDeclarada kRecno[] = {
    {"Recno", "Int", ""},
};

const ColunaDeclarada kUf[] = {
    {"uf", "varchar", "2"},
};

// One ICMS obligation to pay: register E116, and after the state register
// E250 (Recno, uf and these: 12 columns).
const ColunaDeclarada kObrigacao[] = {
    {"cod_or", "varchar", "15"},     {"empresa", "varchar", "15"},  {"vl_or", "double", "16,4"},
    {"dt_vcto", "date", ""},         {"cod_rec", "varchar", "30"},  {"num_proc", "varchar", "15"},
    {"mes_ref", "varchar", "7"},     {"ind_proc", "varchar", "30"}, {"proc", "varchar", "100"},
    {"txt_compl", "varchar", "100"},
};

// Declares a table whose columns are the lists given, in order.
void declararPartes(const QString& classe, const QString& tabela,
                    std::initializer_list<std::span<const ColunaDeclarada>> partes) {
  std::vector<ColunaDeclarada> colunas;
  for (const auto& parte : partes) colunas.insert(colunas.end(), parte.begin(), parte.end());
  DeclararTabela(classe, tabela, colunas.data(), colunas.size());
}

// A credit register: its own leading columns, the PIS/COFINS fields and its
// closing columns.
void declararRegistroCredito(const QString& tabela, std::span<const ColunaDeclarada> inicio,
                             std::span<const ColunaDeclarada> fim) {
  declararPartes(kRede, tabela, {inicio, kPisCofins, fim});
}

// A fixed-asset credit register: the shared leading columns, its own ones,
// the PIS/COFINS fields and the shared closing columns.
void declararRegistroBem(const QString& tabela, std::span<const ColunaDeclarada> proprias) {
  declararPartes(kRede, tabela, {kBemImobilizado, proprias, kPisCofins, kBemImobilizadoFim});
}

}  // namespace

void TGenericoDb::declararFiscais() {
  Declarar(QStringLiteral("receitabruta"), &TGenericoDb::CriaReceitaBruta);
  Declarar(QStringLiteral("spedF100"), &TGenericoDb::CriaSpedF100);
  Declarar(QStringLiteral("spedF120"), &TGenericoDb::CriaSpedF120);
  Declarar(QStringLiteral("spedF130"), &TGenericoDb::CriaSpedF130);
  Declarar(QStringLiteral("spedF600"), &TGenericoDb::CriaSpedF600);
  Declarar(QStringLiteral("spedF700"), &TGenericoDb::CriaSpedF700);
  Declarar(QStringLiteral("spedF800"), &TGenericoDb::CriaSpedF800);
  Declarar(QStringLiteral("sped1"), &TGenericoDb::CriaSped1);
  Declarar(QStringLiteral("registroe250"), &TGenericoDb::CriaRegistroE250);
  Declarar(QStringLiteral("registroe116"), &TGenericoDb::CriaRegistroE116);
}

void TGenericoDb::CriaReceitaBruta(QObject*) { DeclararTabela(kRede, QStringLiteral("receitabruta"), kReceitaBruta); }
void TGenericoDb::CriaSpedF100(QObject*) {
  declararRegistroCredito(QStringLiteral("spedf100"), kSpedF100, kSpedF100Fim);
}
void TGenericoDb::CriaSpedF120(QObject*) { declararRegistroBem(QStringLiteral("spedf120"), kSpedF120); }
void TGenericoDb::CriaSpedF130(QObject*) { declararRegistroBem(QStringLiteral("spedf130"), kSpedF130); }
void TGenericoDb::CriaSpedF600(QObject*) { DeclararTabela(kRede, QStringLiteral("spedf600"), kSpedF600); }
void TGenericoDb::CriaSpedF700(QObject*) { DeclararTabela(kRede, QStringLiteral("spedf700"), kSpedF700); }
void TGenericoDb::CriaSpedF800(QObject*) { DeclararTabela(kRede, QStringLiteral("spedf800"), kSpedF800); }
void TGenericoDb::CriaSped1(QObject*) { DeclararTabela(kRede, QStringLiteral("sped1"), kSped1); }

void TGenericoDb::CriaRegistroE250(QObject*) {
  declararPartes(kLocal, QStringLiteral("registroe250"), {kRecno, kUf, kObrigacao});
  IndiceTabela(kLocal, QStringLiteral("registroe250"), "EmpNum", "Empresa,dt_vcto");
}

void TGenericoDb::CriaRegistroE116(QObject*) {
  declararPartes(kLocal, QStringLiteral("registroe116"), {kRecno, kObrigacao});
  IndiceTabela(kLocal, QStringLiteral("registroe116"), "EmpNum", "Empresa,dt_vcto");
}
