/*
 * Checks the bytes of an EFD file against layout tables typed in here and returns the errors as
 * text, an empty list when no check fails. The tables are parsed once into registers and fields,
 * and each line is matched to the form its register has in the file's layout version. A single
 * pass over the lines checks fields, hierarchy and block order while it gathers counts, sums,
 * participants and the open C100; the totals are compared after the last line. Register 0000 has
 * to come first, because the version, period, state and CNPJ it sets steer the checks of the lines
 * after it. An error does not stop the pass: a line that cannot be read is reported and skipped.
 */
#include "support/efd/verificador_efd.h"

#include <QDate>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include "support/efd/digitos_publicados.h"

namespace VerificadorEfd {

namespace {

// One field of a register, parsed from the layout text. The size of a number is compared with its
// digits before the comma only, so tamanho and decimais are independent limits.
struct Campo {
  QString nome;
  QChar tipo;      // 'N' or 'C'
  int tamanho;     // 0 = no limit
  bool exato;      // the size is the exact length
  int decimais;    // -1 = an integer
  bool obrigatorio;
};

// One register of the layout. A register of level 2 or deeper names in pai the register that must
// be open one level above it.
struct Registro {
  QString codigo;
  int nivel;
  QString pai;        // empty for level 0 and 1
  bool unico;         // one occurrence at most (under its parent)
  // Taken from the row's place in kLayout. Siblings under one parent must appear in the file in
  // rising order of this number, and equal numbers are repeats of one register.
  int ordem;          // position in the layout
  // Because REG is left out, the field at index i stands at position i + 1 of the split line.
  QList<Campo> campos;  // REG excluded
};

// The register tables: code, level, parent, occurrence (1 or N), fields as
// "NAME KIND[size][*][,decimals] O|OC" separated by ";" ("*" = exact size,
// "-" = no limit).
struct Linha {
  const char* codigo;
  int nivel;
  const char* pai;
  const char* ocorrencia;
  // Null is not accepted here, unlike in FormaPorVersao: Layout() parses this text for each row.
  const char* campos;
};

// The row order is data: it becomes the position used to check the order of siblings, so a new
// register must go where the layout puts it, not at the end. The fields are those for the versions
// that no range of kFormasPorVersao covers. For example, E116 here ends with MES_REF, which
// applies from version 4 on, while version 3 takes its shorter form from the other table.
const Linha kLayout[] = {
    {"0000", 0, "", "1",
     "COD_VER N3* O; COD_FIN N1* O; DT_INI N8* O; DT_FIN N8* O; NOME C100 O; CNPJ N14* OC; CPF N11* OC; UF C2* O; "
     "IE C14 O; COD_MUN N7* O; IM C- OC; SUFRAMA C9* OC; IND_PERFIL C1* O; IND_ATIV N1* O"},
    {"0001", 1, "", "1", "IND_MOV N1* O"},
    {"0005", 2, "0001", "1",
     "FANTASIA C60 O; CEP N8* O; END C60 O; NUM C10 OC; COMPL C60 OC; BAIRRO C60 O; FONE C11 OC; FAX C11 OC; "
     "EMAIL C- OC"},
    {"0015", 2, "0001", "N", "UF C2* O; IE_ST C14 O"},
    {"0100", 2, "0001", "1",
     "NOME C100 O; CPF N11* O; CRC C15 O; CNPJ N14* OC; CEP N8* OC; END C60 OC; NUM C- OC; COMPL C60 OC; "
     "BAIRRO C60 OC; FONE C11 OC; FAX C11 OC; EMAIL C- OC; COD_MUN N7* OC"},
    {"0150", 2, "0001", "N",
     "COD_PART C60 O; NOME C100 O; COD_PAIS N5 O; CNPJ N14* OC; CPF N11* OC; IE C14 OC; COD_MUN N7* OC; "
     "SUFRAMA C9* OC; END C60 O; NUM C- OC; COMPL C60 OC; BAIRRO C60 OC"},
    {"0175", 3, "0150", "N", "DT_ALT N8* O; NR_CAMPO N2* O; CONT_ANT C100 O"},
    {"0190", 2, "0001", "N", "UNID C6 O; DESCR C- O"},
    {"0200", 2, "0001", "N",
     "COD_ITEM C60 O; DESCR_ITEM C- O; COD_BARRA C- OC; COD_ANT_ITEM C60 OC; UNID_INV C6 OC; TIPO_ITEM N2* O; "
     "COD_NCM C8* OC; EX_IPI C3 OC; COD_GEN N2* OC; COD_LST N4 OC; ALIQ_ICMS N6,2 OC"},
    {"0205", 3, "0200", "N", "DESCR_ANT_ITEM C- OC; DT_INI N8* O; DT_FIM N8* O; COD_ANT_ITEM C60 OC"},
    {"0206", 3, "0200", "N", "COD_COMB C- O"},
    {"0220", 3, "0200", "N", "UNID_CONV C6 O; FAT_CONV N-,6 O"},
    {"0300", 2, "0001", "N",
     "COD_IND_BEM C60 O; IDENT_MERC N1* O; DESCR_ITEM C- O; COD_PRNC C60 OC; COD_CTA C- O; NR_PARC N3 O"},
    {"0305", 3, "0300", "1", "COD_CCUS C- O; FUNC C- O; VIDA_UTIL N3 OC"},
    {"0400", 2, "0001", "N", "COD_NAT C10 O; DESCR_NAT C- O"},
    {"0450", 2, "0001", "N", "COD_INF C6 O; TXT C- O"},
    {"0460", 2, "0001", "N", "COD_OBS C6 O; TXT C- O"},
    {"0500", 2, "0001", "N",
     "DT_ALT N8* O; COD_NAT_CC C2* O; IND_CTA C1* O; NIVEL N5 O; COD_CTA C60 O; NOME_CTA C60 O"},
    {"0600", 2, "0001", "N", "DT_ALT N8* O; COD_CCUS C60 O; CCUS C60 O"},
    {"0990", 1, "", "1", "QTD_LIN_0 N- O"},
    {"C001", 1, "", "1", "IND_MOV N1* O"},
    // A cancelled, denied or voided document (COD_SIT 02 to 05) leaves the
    // fields after CHV_NFE empty, so they are checked by situation below.
    {"C100", 2, "C001", "N",
     "IND_OPER C1* O; IND_EMIT C1* O; COD_PART C60 OC; COD_MOD C2* O; COD_SIT N2* O; SER C3 OC; NUM_DOC N9 O; "
     "CHV_NFE N44* OC; DT_DOC N8* OC; DT_E_S N8* OC; VL_DOC N-,2 OC; IND_PGTO C1* OC; VL_DESC N-,2 OC; "
     "VL_ABAT_NT N-,2 OC; VL_MERC N-,2 OC; IND_FRT C1* OC; VL_FRT N-,2 OC; VL_SEG N-,2 OC; VL_OUT_DA N-,2 OC; "
     "VL_BC_ICMS N-,2 OC; VL_ICMS N-,2 OC; VL_BC_ICMS_ST N-,2 OC; VL_ICMS_ST N-,2 OC; VL_IPI N-,2 OC; "
     "VL_PIS N-,2 OC; VL_COFINS N-,2 OC; VL_PIS_ST N-,2 OC; VL_COFINS_ST N-,2 OC"},
    {"C105", 3, "C100", "1", "OPER N1* O; UF C2* O"},
    {"C110", 3, "C100", "N", "COD_INF C6 O; TXT_COMPL C- OC"},
    {"C111", 4, "C110", "N", "NUM_PROC C15 O; IND_PROC C1* O"},
    {"C112", 4, "C110", "N",
     "COD_DA C1* O; UF C2* O; NUM_DA C- OC; COD_AUT C- OC; VL_DA N-,2 O; DT_VCTO N8* O; DT_PGTO N8* O"},
    {"C113", 4, "C110", "N",
     "IND_OPER C1* O; IND_EMIT C1* O; COD_PART C60 O; COD_MOD C2* O; SER C4 OC; SUB N3 OC; NUM_DOC N9 O; "
     "DT_DOC N8* O"},
    {"C114", 4, "C110", "N", "COD_MOD C2* O; ECF_FAB C21 O; ECF_CX N3 O; NUM_DOC N9 O; DT_DOC N8* O"},
    {"C115", 4, "C110", "N",
     "IND_CARGA N1* O; CNPJ_COL N14* OC; IE_COL C14 OC; CPF_COL N11* OC; COD_MUN_COL N7* O; CNPJ_ENTG N14* OC; "
     "IE_ENTG C14 OC; CPF_ENTG N11* OC; COD_MUN_ENTG N7* O"},
    {"C116", 4, "C110", "N", "COD_MOD C2* O; NR_SAT N9* O; CHV_CFE N44* O; NUM_CFE N6* O; DT_DOC N8* O"},
    {"C120", 3, "C100", "N",
     "COD_DOC_IMP C1* O; NUM_DOC__IMP C12 O; PIS_IMP N-,2 OC; COFINS_IMP N-,2 OC; NUM_ACDRAW C20 OC"},
    {"C130", 3, "C100", "1",
     "VL_SERV_NT N-,2 O; VL_BC_ISSQN N-,2 O; VL_ISSQN N-,2 O; VL_BC_IRRF N-,2 O; VL_IRRF N-,2 O; "
     "VL_BC_PREV N-,2 O; VL_PREV N-,2 O"},
    {"C140", 3, "C100", "1",
     "IND_EMIT C1* O; IND_TIT C2* O; DESC_TIT C- OC; NUM_TIT C- O; QTD_PARC N2 O; VL_TIT N-,2 O"},
    {"C141", 4, "C140", "N", "NUM_PARC N2 O; DT_VCTO N8* O; VL_PARC N-,2 O"},
    {"C160", 3, "C100", "1",
     "COD_PART C60 OC; VEIC_ID C7 OC; QTD_VOL N- O; PESO_BRT N-,2 O; PESO_LIQ N-,2 O; UF_ID C2* OC"},
    {"C165", 3, "C100", "N",
     "COD_PART C60 O; VEIC_ID C7 O; COD_AUT C- OC; NR_PASSE C- OC; HORA N6* O; TEMPER N-,1 OC; QTD_VOL N- O; "
     "PESO_BRT N-,2 O; PESO_LIQ N-,2 O; NOM_MOT C60 OC; CPF N11* OC; UF_ID C2* OC"},
    {"C170", 3, "C100", "N",
     "NUM_ITEM N3 O; COD_ITEM C60 O; DESCR_COMPL C- OC; QTD N-,5 O; UNID C6 O; VL_ITEM N-,2 O; VL_DESC N-,2 OC; "
     "IND_MOV C1* O; CST_ICMS N3* O; CFOP N4* O; COD_NAT C10 OC; VL_BC_ICMS N-,2 OC; ALIQ_ICMS N6,2 OC; "
     "VL_ICMS N-,2 OC; VL_BC_ICMS_ST N-,2 OC; ALIQ_ST N-,2 OC; VL_ICMS_ST N-,2 OC; IND_APUR C1* OC; "
     "CST_IPI C2* OC; COD_ENQ C3* OC; VL_BC_IPI N-,2 OC; ALIQ_IPI N6,2 OC; VL_IPI N-,2 OC; CST_PIS N2* OC; "
     "VL_BC_PIS N-,2 OC; ALIQ_PIS N8,4 OC; QUANT_BC_PIS N-,3 OC; ALIQ_PIS_R N-,4 OC; VL_PIS N-,2 OC; "
     "CST_COFINS N2* OC; VL_BC_COFINS N-,2 OC; ALIQ_COFINS N8,4 OC; QUANT_BC_COFINS N-,3 OC; "
     "ALIQ_COFINS_R N-,4 OC; VL_COFINS N-,2 OC; COD_CTA C- OC"},
    {"C171", 4, "C170", "N", "NUM_TANQUE C3 O; QTDE N-,3 O"},
    {"C172", 4, "C170", "1", "VL_BC_ISSQN N-,2 O; ALIQ_ISSQN N6,2 O; VL_ISSQN N-,2 OC"},
    {"C173", 4, "C170", "N",
     "LOTE_MED C- O; QTD_ITEM N-,3 O; DT_FAB N8* O; DT_VAL N8* O; IND_MED C1* O; TP_PROD C1* O; "
     "VL_TAB_MAX N-,2 O"},
    {"C174", 4, "C170", "N", "IND_ARM C1* O; NUM_ARM C- O; DESCR_COMPL C- O"},
    {"C175", 4, "C170", "N", "IND_VEIC_OPER C1* O; CNPJ N14* O; UF C2* O; CHASSI_VEIC C17* O"},
    {"C176", 4, "C170", "N",
     "COD_MOD_ULT_E C2* O; NUM_DOC_ULT_E N9 O; SER_ULT_E C3 OC; DT_ULT_E N8* O; COD_PART_ULT_E C60 O; "
     "QUANT_ULT_E N-,3 O; VL_UNIT_ULT_E N-,3 O; VL_UNIT_BC_ST N-,3 O"},
    {"C177", 4, "C170", "1", "COD_SELO_IPI C6 O; QT_SELO_IPI N12 O"},
    {"C178", 4, "C170", "1", "CL_ENQ C5 O; VL_UNID N-,2 O; QUANT_PAD N-,3 O"},
    {"C179", 4, "C170", "1",
     "BC_ST_ORIG_DEST N-,2 OC; ICMS_ST_REP N-,2 OC; ICMS_ST_COMPL N-,2 OC; BC_RET N-,2 OC; ICMS_RET N-,2 OC"},
    {"C190", 3, "C100", "N",
     "CST_ICMS N3* O; CFOP N4* O; ALIQ_ICMS N6,2 OC; VL_OPR N-,2 O; VL_BC_ICMS N-,2 O; VL_ICMS N-,2 O; "
     "VL_BC_ICMS_ST N-,2 O; VL_ICMS_ST N-,2 O; VL_RED_BC N-,2 O; VL_IPI N-,2 O; COD_OBS C6 OC"},
    {"C195", 3, "C100", "N", "COD_OBS C6 O; TXT_COMPL C- OC"},
    {"C197", 4, "C195", "N",
     "COD_AJ C10* O; DESCR_COMPL_AJ C- OC; COD_ITEM C60 OC; VL_BC_ICMS N-,2 OC; ALIQ_ICMS N6,2 OC; "
     "VL_ICMS N-,2 OC; VL_OUTROS N-,2 OC"},
    {"C300", 2, "C001", "N",
     "COD_MOD C2* O; SER C4 O; SUB N3 OC; NUM_DOC_INI N6 O; NUM_DOC_FIN N6 O; DT_DOC N8* O; VL_DOC N-,2 O; "
     "VL_PIS N-,2 OC; VL_COFINS N-,2 OC; COD_CTA C- OC"},
    {"C310", 3, "C300", "N", "NUM_DOC_CANC N- O"},
    {"C320", 3, "C300", "N",
     "CST_ICMS N3* O; CFOP N4* O; ALIQ_ICMS N6,2 OC; VL_OPR N-,2 O; VL_BC_ICMS N-,2 O; VL_ICMS N-,2 O; "
     "VL_RED_BC N-,2 O; COD_OBS C6 OC"},
    {"C321", 4, "C320", "N",
     "COD_ITEM C60 O; QTD N-,3 O; UNID C6 O; VL_ITEM N-,2 O; VL_DESC N-,2 OC; VL_BC_ICMS N-,2 O; VL_ICMS N-,2 O; "
     "VL_PIS N-,2 OC; VL_COFINS N-,2 OC"},
    {"C350", 2, "C001", "N",
     "SER C4 O; SUB_SER C3 OC; NUM_DOC N6 O; DT_DOC N8* O; CNPJ_CPF N14 OC; VL_MERC N-,2 OC; VL_DOC N-,2 O; "
     "VL_DESC N-,2 OC; VL_PIS N-,2 OC; VL_COFINS N-,2 OC; COD_CTA C- OC"},
    {"C370", 3, "C350", "N",
     "NUM_ITEM N3 O; COD_ITEM C60 O; QTD N-,3 O; UNID C6 O; VL_ITEM N-,2 O; VL_DESC N-,2 OC"},
    {"C390", 3, "C350", "N",
     "CST_ICMS N3* O; CFOP N4* O; ALIQ_ICMS N6,2 OC; VL_OPR N-,2 O; VL_BC_ICMS N-,2 OC; VL_ICMS N-,2 OC; "
     "VL_RED_BC N-,2 OC; COD_OBS C6 OC"},
    {"C400", 2, "C001", "N", "COD_MOD C2* O; ECF_MOD C20 O; ECF_FAB C21 O; ECF_CX N3 O"},
    {"C405", 3, "C400", "N", "DT_DOC N8* O; CRO N3 O; CRZ N6 O; NUM_COO_FIN N6 O; GT_FIN N-,2 O; VL_BRT N-,2 O"},
    {"C410", 4, "C405", "1", "VL_PIS N-,2 OC; VL_COFINS N-,2 OC"},
    {"C420", 4, "C405", "N", "COD_TOT_PAR C7 O; VLR_ACUM_TOT N-,2 O; NR_TOT N2 OC; DESCR_NR_TOT C- OC"},
    {"C425", 5, "C420", "N",
     "COD_ITEM C60 O; QTD N-,3 O; UNID C6 O; VL_ITEM N-,2 O; VL_PIS N-,2 OC; VL_COFINS N-,2 OC"},
    // A cancelled coupon (COD_SIT 02) leaves its value empty.
    {"C460", 4, "C405", "N",
     "COD_MOD C2* O; COD_SIT N2* O; NUM_DOC N6 O; DT_DOC N8* O; VL_DOC N-,2 OC; VL_PIS N-,2 OC; "
     "VL_COFINS N-,2 OC; CPF_CNPJ N14 OC; NOM_ADQ C60 OC"},
    {"C470", 5, "C460", "N",
     "COD_ITEM C60 O; QTD N-,3 O; QTD_CANC N-,3 OC; UNID C6 O; VL_ITEM N-,2 O; CST_ICMS N3* O; CFOP N4* O; "
     "ALIQ_ICMS N6,2 OC; VL_PIS N-,2 OC; VL_COFINS N-,2 OC"},
    {"C490", 4, "C405", "N",
     "CST_ICMS N3* O; CFOP N4* O; ALIQ_ICMS N6,2 OC; VL_OPR N-,2 O; VL_BC_ICMS N-,2 O; VL_ICMS N-,2 O; COD_OBS C6 OC"},
    {"C495", 2, "C001", "N",
     "ALIQ_ICMS N6,2 OC; COD_ITEM C60 O; QTD N-,3 O; QTD_CANC N-,3 OC; UNID C6 O; VL_ITEM N-,2 O; VL_DESC N-,2 OC; "
     "VL_CANC N-,2 OC; VL_ACMO N-,2 OC; VL_BC_ICMS N-,2 OC; VL_ICMS N-,2 OC; VL_ISEN N-,2 OC; VL_NT N-,2 OC; "
     "VL_ICMS_ST N-,2 OC"},
    {"C500", 2, "C001", "N",
     "IND_OPER C1* O; IND_EMIT C1* O; COD_PART C60 O; COD_MOD C2* O; COD_SIT N2* O; SER C4 OC; SUB N3 OC; "
     "COD_CONS N2* O; NUM_DOC N9 O; DT_DOC N8* O; DT_E_S N8* O; VL_DOC N-,2 O; VL_DESC N-,2 OC; VL_FORN N-,2 O; "
     "VL_SERV_NT N-,2 OC; VL_TERC N-,2 OC; VL_DA N-,2 OC; VL_BC_ICMS N-,2 OC; VL_ICMS N-,2 OC; "
     "VL_BC_ICMS_ST N-,2 OC; VL_ICMS_ST N-,2 OC; COD_INF C6 OC; VL_PIS N-,2 OC; VL_COFINS N-,2 OC; "
     "TP_LIGACAO N1* OC; COD_GRUPO_TENSAO C2* OC"},
    {"C510", 3, "C500", "N",
     "NUM_ITEM N3 O; COD_ITEM C60 O; COD_CLASS N4* O; QTD N-,3 OC; UNID C6 OC; VL_ITEM N-,2 O; VL_DESC N-,2 OC; "
     "CST_ICMS N3* O; CFOP N4* O; VL_BC_ICMS N-,2 OC; ALIQ_ICMS N6,2 OC; VL_ICMS N-,2 OC; VL_BC_ICMS_ST N-,2 OC; "
     "ALIQ_ST N-,2 OC; VL_ICMS_ST N-,2 OC; IND_REC N1* O; COD_PART C60 OC; VL_PIS N-,2 OC; VL_COFINS N-,2 OC; "
     "COD_CTA C- OC"},
    {"C590", 3, "C500", "N",
     "CST_ICMS N3* O; CFOP N4* O; ALIQ_ICMS N6,2 OC; VL_OPR N-,2 O; VL_BC_ICMS N-,2 O; VL_ICMS N-,2 O; "
     "VL_BC_ICMS_ST N-,2 O; VL_ICMS_ST N-,2 O; VL_RED_BC N-,2 O; COD_OBS C6 OC"},
    {"C600", 2, "C001", "N",
     "COD_MOD C2* O; COD_MUN N7* O; SER C4 OC; SUB N3 OC; COD_CONS N2* O; QTD_CONS N- O; QTD_CANC N- OC; "
     "DT_DOC N8* O; VL_DOC N-,2 O; VL_DESC N-,2 OC; CONS N- O; VL_FORN N-,2 O; VL_SERV_NT N-,2 OC; "
     "VL_TERC N-,2 OC; VL_DA N-,2 OC; VL_BC_ICMS N-,2 OC; VL_ICMS N-,2 OC; VL_BC_ICMS_ST N-,2 OC; "
     "VL_ICMS_ST N-,2 OC; VL_PIS N-,2 OC; VL_COFINS N-,2 OC"},
    {"C601", 3, "C600", "N", "NUM_DOC_CANC N9 O"},
    {"C610", 3, "C600", "N",
     "COD_CLASS N4* OC; COD_ITEM C60 O; QTD N-,3 O; UNID C6 O; VL_ITEM N-,2 O; VL_DESC N-,2 OC; CST_ICMS N3* O; "
     "CFOP N4* O; ALIQ_ICMS N6,2 OC; VL_BC_ICMS N-,2 OC; VL_ICMS N-,2 OC; VL_BC_ICMS_ST N-,2 OC; "
     "VL_ICMS_ST N-,2 OC; VL_PIS N-,2 OC; VL_COFINS N-,2 OC; COD_CTA C- OC"},
    {"C690", 3, "C600", "N",
     "CST_ICMS N3* O; CFOP N4* O; ALIQ_ICMS N6,2 OC; VL_OPR N-,2 O; VL_BC_ICMS N-,2 O; VL_ICMS N-,2 O; "
     "VL_RED_BC N-,2 O; VL_BC_ICMS_ST N-,2 O; VL_ICMS_ST N-,2 O; COD_OBS C6 OC"},
    {"C700", 2, "C001", "N",
     "COD_MOD C2* O; SER C4 OC; NRO_ORD_INI N9 O; NRO_ORD_FIN N9 O; DT_DOC_INI N8* O; DT_DOC_FIN N8* O; "
     "NOM_MEST C33* O; CHV_COD_DIG C32* O"},
    {"C790", 3, "C700", "N",
     "CST_ICMS N3* O; CFOP N4* O; ALIQ_ICMS N6,2 OC; VL_OPR N-,2 O; VL_BC_ICMS N-,2 O; VL_ICMS N-,2 O; "
     "VL_BC_ICMS_ST N-,2 O; VL_ICMS_ST N-,2 O; VL_RED_BC N-,2 O; COD_OBS C6 OC"},
    {"C791", 4, "C790", "N", "UF C2* O; VL_BC_ICMS_ST N-,2 O; VL_ICMS_ST N-,2 O"},
    {"C800", 2, "C001", "N",
     "COD_MOD C2* O; COD_SIT N2* O; NUM_CFE N6 O; DT_DOC N8* O; VL_CFE N-,2 O; VL_PIS N-,2 OC; VL_COFINS N-,2 OC; "
     "CNPJ_CPF N14 OC; NR_SAT N9* O; CHV_CFE N44* O; VL_DESC N-,2 OC; VL_MERC N-,2 OC; VL_OUT_DA N-,2 OC; "
     "VL_ICMS N-,2 OC; VL_PIS_ST N-,2 OC; VL_COFINS_ST N-,2 OC"},
    {"C850", 3, "C800", "N",
     "CST_ICMS N3* O; CFOP N4* O; ALIQ_ICMS N6,2 OC; VL_OPR N-,2 O; VL_BC_ICMS N-,2 O; VL_ICMS N-,2 O; "
     "COD_OBS C6 OC"},
    {"C860", 2, "C001", "N", "COD_MOD C2* O; NR_SAT N9* O; DT_DOC N8* O; DOC_INI N6 O; DOC_FIM N6 O"},
    {"C890", 3, "C860", "N",
     "CST_ICMS N3* O; CFOP N4* O; ALIQ_ICMS N6,2 OC; VL_OPR N-,2 O; VL_BC_ICMS N-,2 O; VL_ICMS N-,2 O; "
     "COD_OBS C6 OC"},
    {"C990", 1, "", "1", "QTD_LIN_C N- O"},
    {"D001", 1, "", "1", "IND_MOV N1* O"},
    // A cancelled bill (COD_SIT 02 to 05) may leave its dates and amounts empty.
    {"D100", 2, "D001", "N",
     "IND_OPER C1* O; IND_EMIT C1* O; COD_PART C60 OC; COD_MOD C2* O; COD_SIT N2* O; SER C4 OC; SUB C3 OC; "
     "NUM_DOC N9 O; CHV_CTE N44* OC; DT_DOC N8* OC; DT_A_P N8* OC; TP_CT_E N1* OC; CHV_CTE_REF N44* OC; "
     "VL_DOC N-,2 OC; VL_DESC N-,2 OC; IND_FRT C1* OC; VL_SERV N-,2 OC; VL_BC_ICMS N-,2 OC; VL_ICMS N-,2 OC; "
     "VL_NT N-,2 OC; COD_INF C6 OC; COD_CTA C- OC"},
    {"D110", 3, "D100", "N", "NUM_ITEM N3 O; COD_ITEM C60 O; VL_SERV N-,2 O; VL_OUT N-,2 OC"},
    {"D120", 4, "D110", "N", "COD_MUN_ORIG N7* O; COD_MUN_DEST N7* O; VEIC_ID C7 OC; UF_ID C2* OC"},
    {"D130", 3, "D100", "N",
     "COD_PART_CONSG C60 OC; COD_PART_RED C60 OC; IND_FRT_RED C1* O; COD_MUN_ORIG N7* O; COD_MUN_DEST N7* O; "
     "VEIC_ID C7 OC; VL_LIQ_FRT N-,2 O; VL_SEC_CAT N-,2 OC; VL_DESP N-,2 OC; VL_PEDG N-,2 OC; VL_OUT N-,2 OC; "
     "VL_FRT N-,2 O; UF_ID C2* OC"},
    {"D140", 3, "D100", "1",
     "COD_PART_CONSG C60 OC; COD_MUN_ORIG N7* O; COD_MUN_DEST N7* O; IND_VEIC C1* O; VEIC_ID C- OC; IND_NAV C1* O; "
     "VIAGEM N- OC; VL_FRT_LIQ N-,2 O; VL_DESP_PORT N-,2 OC; VL_DESP_CAR_DESC N-,2 OC; VL_OUT N-,2 OC; "
     "VL_FRT_BRT N-,2 O; VL_FRT_MM N-,2 OC"},
    {"D150", 3, "D100", "1",
     "COD_MUN_ORIG N7* O; COD_MUN_DEST N7* O; VEIC_ID C- OC; VIAGEM N- OC; IND_TFA C1* O; VL_PESO_TX N-,2 O; "
     "VL_TX_TERR N-,2 OC; VL_TX_RED N-,2 OC; VL_OUT N-,2 OC; VL_TX_ADV N-,2 OC"},
    {"D160", 3, "D100", "N",
     "DESPACHO C- OC; CNPJ_CPF_REM N14 OC; IE_REM C14 OC; COD_MUN_ORI N7* O; CNPJ_CPF_DEST N14 OC; IE_DEST C14 OC; "
     "COD_MUN_DEST N7* O"},
    {"D161", 4, "D160", "1",
     "IND_CARGA N1* O; CNPJ_CPF_COL N14 OC; IE_COL C14 OC; COD_MUN_COL N7* O; CNPJ_CPF_ENTG N14 OC; IE_ENTG C14 OC; "
     "COD_MUN_ENTG N7* O"},
    {"D162", 4, "D160", "N",
     "COD_MOD C2* O; SER C4 OC; NUM_DOC N9 O; DT_DOC N8* O; VL_DOC N-,2 O; VL_MERC N-,2 O; QTD_VOL N- O; "
     "PESO_BRT N-,2 O; PESO_LIQ N-,2 O"},
    {"D170", 3, "D100", "1",
     "COD_PART_CONSG C60 OC; COD_PART_RED C60 OC; COD_MUN_ORIG N7* O; COD_MUN_DEST N7* O; OTM C- O; IND_NAT_FRT C1* O; "
     "VL_LIQ_FRT N-,2 O; VL_GRIS N-,2 OC; VL_PDG N-,2 OC; VL_OUT N-,2 OC; VL_FRT N-,2 O; VEIC_ID C7 OC; UF_ID C2* OC"},
    {"D180", 3, "D100", "N",
     "NUM_SEQ N- O; IND_EMIT C1* O; CNPJ_CPF_EMIT N14 O; UF_EMIT C2* O; IE_EMIT C14 OC; COD_MUN_ORIG N7* O; "
     "CNPJ_CPF_TOM N14 O; UF_TOM C2* O; IE_TOM C14 OC; COD_MUN_DEST N7* O; COD_MOD C2* O; SER C4 OC; SUB N3 OC; "
     "NUM_DOC N9 O; DT_DOC N8* O; VL_DOC N-,2 O"},
    {"D190", 3, "D100", "N",
     "CST_ICMS N3* O; CFOP N4* O; ALIQ_ICMS N6,2 OC; VL_OPR N-,2 O; VL_BC_ICMS N-,2 O; VL_ICMS N-,2 O; "
     "VL_RED_BC N-,2 O; COD_OBS C6 OC"},
    {"D195", 3, "D100", "N", "COD_OBS C6 O; TXT_COMPL C- OC"},
    {"D197", 4, "D195", "N",
     "COD_AJ C10* O; DESCR_COMPL_AJ C- OC; COD_ITEM C60 OC; VL_BC_ICMS N-,2 OC; ALIQ_ICMS N6,2 OC; "
     "VL_ICMS N-,2 OC; VL_OUTROS N-,2 OC"},
    {"D300", 2, "D001", "N",
     "COD_MOD C2* O; SER C4 OC; SUB N3 OC; NUM_DOC_INI N6 O; NUM_DOC_FIN N6 O; CST_ICMS N3* O; CFOP N4* O; "
     "ALIQ_ICMS N6,2 OC; DT_DOC N8* O; VL_OPR N-,2 O; VL_DESC N-,2 OC; VL_SERV N-,2 O; VL_SEG N-,2 OC; "
     "VL_OUT_DESP N-,2 OC; VL_BC_ICMS N-,2 O; VL_ICMS N-,2 O; VL_RED_BC N-,2 OC; COD_OBS C6 OC; COD_CTA C- OC"},
    {"D301", 3, "D300", "N", "NUM_DOC_CANC N6 O"},
    {"D310", 3, "D300", "N", "COD_MUN_ORIG N7* O; VL_SERV N-,2 O; VL_BC_ICMS N-,2 O; VL_ICMS N-,2 OC"},
    {"D350", 2, "D001", "N", "COD_MOD C2* O; ECF_MOD C20 O; ECF_FAB C21 O; ECF_CX N3 O"},
    {"D355", 3, "D350", "N", "DT_DOC N8* O; CRO N3 O; CRZ N6 O; NUM_COO_FIN N6 O; GT_FIN N-,2 O; VL_BRT N-,2 O"},
    {"D360", 4, "D355", "1", "VL_PIS N-,2 OC; VL_COFINS N-,2 OC"},
    {"D365", 4, "D355", "N", "COD_TOT_PAR C7 O; VLR_ACUM_TOT N-,2 O; NR_TOT N2 OC; DESCR_NR_TOT C- OC"},
    {"D370", 5, "D365", "N", "COD_MUN_ORIG N7* O; VL_SERV N-,2 O; QTD_BILH N- O; VL_BC_ICMS N-,2 O; VL_ICMS N-,2 O"},
    {"D390", 4, "D355", "N",
     "CST_ICMS N3* O; CFOP N4* O; ALIQ_ICMS N6,2 OC; VL_OPR N-,2 O; VL_BC_ISSQN N-,2 OC; ALIQ_ISSQN N6,2 OC; "
     "VL_ISSQN N-,2 OC; VL_BC_ICMS N-,2 O; VL_ICMS N-,2 O; COD_OBS C6 OC"},
    {"D400", 2, "D001", "N",
     "COD_PART C60 O; COD_MOD C2* O; COD_SIT N2* O; SER C4 OC; SUB N3 OC; NUM_DOC N6 O; DT_DOC N8* O; "
     "VL_DOC N-,2 O; VL_DESC N-,2 OC; VL_SERV N-,2 O; VL_BC_ICMS N-,2 O; VL_ICMS N-,2 O; VL_PIS N-,2 OC; "
     "VL_COFINS N-,2 OC; COD_CTA C- OC"},
    {"D410", 3, "D400", "N",
     "COD_MOD C2* O; SER C4 O; SUB N3 OC; NUM_DOC_INI N6 O; NUM_DOC_FIN N6 O; DT_DOC N8* O; CST_ICMS N3* O; "
     "CFOP N4* O; ALIQ_ICMS N6,2 OC; VL_OPR N-,2 O; VL_DESC N-,2 OC; VL_SERV N-,2 O; VL_BC_ICMS N-,2 O; "
     "VL_ICMS N-,2 O"},
    {"D411", 4, "D410", "N", "NUM_DOC_CANC N6 O"},
    {"D420", 3, "D400", "N", "COD_MUN_ORIG N7* O; VL_SERV N-,2 O; VL_BC_ICMS N-,2 O; VL_ICMS N-,2 O"},
    {"D500", 2, "D001", "N",
     "IND_OPER C1* O; IND_EMIT C1* O; COD_PART C60 O; COD_MOD C2* O; COD_SIT N2* O; SER C4 OC; SUB N3 OC; "
     "NUM_DOC N9 O; DT_DOC N8* O; DT_A_P N8* OC; VL_DOC N-,2 O; VL_DESC N-,2 OC; VL_SERV N-,2 O; "
     "VL_SERV_NT N-,2 OC; VL_TERC N-,2 OC; VL_DA N-,2 OC; VL_BC_ICMS N-,2 OC; VL_ICMS N-,2 OC; COD_INF C6 OC; "
     "VL_PIS N-,2 OC; VL_COFINS N-,2 OC; COD_CTA C- OC; TP_ASSINANTE N1* OC"},
    {"D590", 3, "D500", "N",
     "CST_ICMS N3* O; CFOP N4* O; ALIQ_ICMS N6,2 OC; VL_OPR N-,2 O; VL_BC_ICMS N-,2 O; VL_ICMS N-,2 O; "
     "VL_BC_ICMS_UF N-,2 O; VL_ICMS_UF N-,2 O; VL_RED_BC N-,2 O; COD_OBS C6 OC"},
    {"D695", 2, "D001", "N",
     "COD_MOD C2* O; SER C4 O; NRO_ORD_INI N9 O; NRO_ORD_FIN N9 O; DT_DOC_INI N8* O; DT_DOC_FIN N8* O; "
     "NOM_MEST C33* O; CHV_COD_DIG C32* O"},
    {"D696", 3, "D695", "N",
     "CST_ICMS N3* O; CFOP N4* O; ALIQ_ICMS N6,2 OC; VL_OPR N-,2 O; VL_BC_ICMS N-,2 O; VL_ICMS N-,2 O; "
     "VL_BC_ICMS_UF N-,2 O; VL_ICMS_UF N-,2 O; VL_RED_BC N-,2 O; COD_OBS C6 OC"},
    {"D697", 4, "D696", "N", "UF C2* O; VL_BC_ICMS N-,2 O; VL_ICMS N-,2 O"},
    {"D990", 1, "", "1", "QTD_LIN_D N- O"},
    {"E001", 1, "", "1", "IND_MOV N1* O"},
    {"E100", 2, "E001", "N", "DT_INI N8* O; DT_FIN N8* O"},
    {"E110", 3, "E100", "1", "VL_TOT_DEBITOS N-,2 O; VL_AJ_DEBITOS N-,2 O; VL_TOT_AJ_DEBITOS N-,2 O; VL_ESTORNOS_CRED N-,2 O; VL_TOT_CREDITOS N-,2 O; VL_AJ_CREDITOS N-,2 O; VL_TOT_AJ_CREDITOS N-,2 O; VL_ESTORNOS_DEB N-,2 O; VL_SLD_CREDOR_ANT N-,2 O; VL_SLD_APURADO N-,2 O; VL_TOT_DED N-,2 O; VL_ICMS_RECOLHER N-,2 O; VL_SLD_CREDOR_TRANSPORTAR N-,2 O; DEB_ESP N-,2 O"},
    {"E111", 4, "E110", "N", "COD_AJ_APUR C8* O; DESCR_COMPL_AJ C- OC; VL_AJ_APUR N-,2 O"},
    {"E112", 5, "E111", "N", "NUM_DA C- OC; NUM_PROC C15 OC; IND_PROC C1* OC; PROC C- OC; TXT_COMPL C- OC"},
    {"E113", 5, "E111", "N", "COD_PART C60 O; COD_MOD C2* O; SER C4 OC; SUB N3 OC; NUM_DOC N9 O; DT_DOC N8* O; COD_ITEM C60 OC; VL_AJ_ITEM N-,2 O"},
    {"E115", 4, "E110", "N", "COD_INF_ADIC C8* O; VL_INF_ADIC N-,2 O; DESCR_COMPL_AJ C- OC"},
    {"E116", 4, "E110", "N", "COD_OR C3* O; VL_OR N-,2 O; DT_VCTO N8* O; COD_REC C- O; NUM_PROC C15 OC; IND_PROC C1* OC; PROC C- OC; TXT_COMPL C- OC; MES_REF N6* O"},
    {"E200", 2, "E001", "N", "UF C2* O; DT_INI N8* O; DT_FIN N8* O"},
    {"E210", 3, "E200", "1", "IND_MOV_ST C1* O; VL_SLD_CRED_ANT_ST N-,2 O; VL_DEVOL_ST N-,2 O; VL_RESSARC_ST N-,2 O; VL_OUT_CRED_ST N-,2 O; VL_AJ_CREDITOS_ST N-,2 O; VL_RETENCAO_ST N-,2 O; VL_OUT_DEB_ST N-,2 O; VL_AJ_DEBITOS_ST N-,2 O; VL_SLD_DEV_ANT_ST N-,2 O; VL_DEDUCOES_ST N-,2 O; VL_ICMS_RECOL_ST N-,2 O; VL_SLD_CRED_ST_TRANSPORTAR N-,2 O; DEB_ESP_ST N-,2 O"},
    {"E220", 4, "E210", "N", "COD_AJ_APUR C8* O; DESCR_COMPL_AJ C- OC; VL_AJ_APUR N-,2 O"},
    {"E230", 5, "E220", "N", "NUM_DA C- OC; NUM_PROC C15 OC; IND_PROC C1* OC; PROC C- OC; TXT_COMPL C- OC"},
    {"E240", 5, "E220", "N", "COD_PART C60 O; COD_MOD C2* O; SER C4 OC; SUB N3 OC; NUM_DOC N9 O; DT_DOC N8* O; COD_ITEM C60 OC; VL_AJ_ITEM N-,2 O"},
    {"E250", 4, "E210", "N", "COD_OR C3* O; VL_OR N-,2 O; DT_VCTO N8* O; COD_REC C- O; NUM_PROC C15 OC; IND_PROC C1* OC; PROC C- OC; TXT_COMPL C- OC; MES_REF N6* O"},
    {"E990", 1, "", "1", "QTD_LIN_E N- O"},
    {"G001", 1, "", "1", "IND_MOV N1* O"},
    {"G110", 2, "G001", "1",
     "DT_INI N8* O; DT_FIN N8* O; SALDO_IN_ICMS N-,2 O; SOM_PARC N-,2 O; VL_TRIB_EXP N-,2 O; VL_TOTAL N-,2 O; "
     "IND_PER_SAI N-,8 O; ICMS_APROP N-,2 O; SOM_ICMS_OC N-,2 O"},
    {"G125", 3, "G110", "N",
     "COD_IND_BEM C60 O; DT_MOV N8* O; TIPO_MOV C2* O; VL_IMOB_ICMS_OP N-,2 OC; VL_IMOB_ICMS_ST N-,2 OC; "
     "VL_IMOB_ICMS_FRT N-,2 OC; VL_IMOB_ICMS_DIF N-,2 OC; NUM_PARC N3 OC; VL_PARC_PASS N-,2 OC"},
    {"G126", 4, "G125", "N",
     "DT_INI N8* O; DT_FIN N8* O; NUM_PARC N3 O; VL_PARC_PASS N-,2 O; VL_TRIB_OC N-,2 O; VL_TOTAL N-,2 O; "
     "IND_PER_SAI N-,8 O; VL_PARC_APROP N-,2 O"},
    {"G130", 4, "G125", "N",
     "IND_EMIT C1* O; COD_PART C60 O; COD_MOD C2* O; SERIE C3 OC; NUM_DOC N9 O; CHV_NFE_CTE N44* OC; DT_DOC N8* O"},
    {"G140", 5, "G130", "N", "NUM_ITEM N3 O; COD_ITEM C60 O"},
    {"G990", 1, "", "1", "QTD_LIN_G N- O"},
    {"H001", 1, "", "1", "IND_MOV N1* O"},
    {"H005", 2, "H001", "N", "DT_INV N8* O; VL_INV N-,2 O; MOT_INV C2* O"},
    {"H010", 3, "H005", "N",
     "COD_ITEM C60 O; UNID C6 O; QTD N-,3 O; VL_UNIT N-,6 O; VL_ITEM N-,2 O; IND_PROP C1* O; COD_PART C60 OC; "
     "TXT_COMPL C- OC; COD_CTA C- OC"},
    {"H020", 4, "H010", "N", "CST_ICMS N3* O; BC_ICMS N-,2 O; VL_ICMS N-,2 O"},
    {"H990", 1, "", "1", "QTD_LIN_H N- O"},
    {"1001", 1, "", "1", "IND_MOV N1* O"},
    {"1010", 2, "1001", "1",
     "IND_EXP C1* O; IND_CCRF C1* O; IND_COMB C1* O; IND_USINA C1* O; IND_VA C1* O; IND_EE C1* O; IND_CART C1* O; "
     "IND_FORM C1* O; IND_AER C1* O"},
    {"1100", 2, "1001", "N",
     "IND_DOC N1* O; NRO_DE C14 O; DT_DE N8* O; NAT_EXP N1* O; NRO_RE N12 OC; DT_RE N8* OC; CHC_EMB C18 OC; "
     "DT_CHC N8* OC; DT_AVB N8* O; TP_CHC N2* O; PAIS N3* O"},
    {"1105", 3, "1100", "N", "COD_MOD C2* O; SERIE C3 OC; NUM_DOC N9 O; CHV_NFE N44* OC; DT_DOC N8* O; COD_ITEM C60 O"},
    {"1110", 4, "1105", "N",
     "COD_PART C60 O; COD_MOD C2* O; SER C4 OC; NUM_DOC N9 O; DT_DOC N8* O; CHV_NFE N44* OC; NR_MEMO N- OC; "
     "QTD N-,3 O; UNID C6 O"},
    {"1200", 2, "1001", "N",
     "COD_AJ_APUR C8* O; SLD_CRED N-,2 O; CRED_APR N-,2 O; CRED_RECEB N-,2 O; CRED_UTIL N-,2 O; SLD_CRED_FIM N-,2 O"},
    {"1210", 3, "1200", "N", "TIPO_UTIL C4* O; NR_DOC C- OC; VL_CRED_UTIL N-,2 O"},
    {"1300", 2, "1001", "N",
     "COD_ITEM C60 O; DT_FECH N8* O; ESTQ_ABERT N-,3 O; VOL_ENTR N-,3 O; VOL_DISP N-,3 O; VOL_SAIDAS N-,3 O; "
     "ESTQ_ESCR N-,3 O; VAL_AJ_PERDA N-,3 O; VAL_AJ_GANHO N-,3 O; FECH_FISICO N-,3 O"},
    {"1310", 3, "1300", "N",
     "NUM_TANQUE C3 O; ESTQ_ABERT N-,3 O; VOL_ENTR N-,3 O; VOL_DISP N-,3 O; VOL_SAIDAS N-,3 O; ESTQ_ESCR N-,3 O; "
     "VAL_AJ_PERDA N-,3 O; VAL_AJ_GANHO N-,3 O; FECH_FISICO N-,3 O"},
    {"1320", 4, "1310", "N",
     "NUM_BICO N- O; NR_INTERV N- OC; MOT_INTERV C50 OC; NOM_INTERV C30 OC; CNPJ_INTERV N14* OC; CPF_INTERV N11* OC; "
     "VAL_FECHA N-,3 O; VAL_ABERT N-,3 O; VOL_AFERI N-,3 OC; VOL_VENDAS N-,3 O"},
    {"1350", 2, "1001", "N", "SERIE C- O; FABRICANTE C60 O; MODELO C- O; TIPO_MEDICAO N1* O"},
    {"1360", 3, "1350", "N", "NUM_LACRE C20 O; DT_APLICACAO N8* O"},
    {"1370", 3, "1350", "N", "NUM_BICO N3 O; COD_ITEM C60 O; NUM_TANQUE C3 O"},
    {"1390", 2, "1001", "N", "COD_PROD N2* O"},
    {"1400", 2, "1001", "N", "COD_ITEM_IPM C60 O; MUN N7* O; VALOR N-,2 O"},
    {"1500", 2, "1001", "N",
     "IND_OPER C1* O; IND_EMIT C1* O; COD_PART C60 O; COD_MOD C2* O; COD_SIT N2* O; SER C4 OC; SUB N3 OC; "
     "COD_CONS C2* O; NUM_DOC N9 O; DT_DOC N8* O; DT_E_S N8* O; VL_DOC N-,2 O; VL_DESC N-,2 OC; VL_FORN N-,2 O; "
     "VL_SERV_NT N-,2 OC; VL_TERC N-,2 OC; VL_DA N-,2 OC; VL_BC_ICMS N-,2 OC; VL_ICMS N-,2 OC; "
     "VL_BC_ICMS_ST N-,2 OC; VL_ICMS_ST N-,2 OC; COD_INF C6 OC; VL_PIS N-,2 OC; VL_COFINS N-,2 OC; "
     "TP_LIGACAO N1* OC; COD_GRUPO_TENSAO C2* OC"},
    {"1510", 3, "1500", "N",
     "NUM_ITEM N3 O; COD_ITEM C60 O; COD_CLASS N4* O; QTD N-,3 OC; UNID C6 OC; VL_ITEM N-,2 O; VL_DESC N-,2 OC; "
     "CST_ICMS N3* O; CFOP N4* O; VL_BC_ICMS N-,2 OC; ALIQ_ICMS N6,2 OC; VL_ICMS N-,2 OC; VL_BC_ICMS_ST N-,2 OC; "
     "ALIQ_ST N-,2 OC; VL_ICMS_ST N-,2 OC; IND_REC N1* O; COD_PART C60 OC; VL_PIS N-,2 OC; VL_COFINS N-,2 OC; "
     "COD_CTA C- OC"},
    {"1600", 2, "1001", "N", "COD_PART C60 O; TOT_CREDITO N-,2 O; TOT_DEBITO N-,2 O"},
    {"1700", 2, "1001", "N",
     "COD_DISP C2* O; COD_MOD C2* O; SER C4 OC; SUB C3 OC; NUM_DOC_INI N12 O; NUM_DOC_FIN N12 O; NUM_AUT N60 O"},
    {"1710", 3, "1700", "N", "NUM_DOC_INI N12 O; NUM_DOC_FIN N12 O"},
    {"1800", 2, "1001", "1",
     "VL_CARGA N-,2 O; VL_PASS N-,2 O; VL_FAT N-,2 O; IND_RAT N-,6 O; VL_ICMS_ANT N-,2 O; VL_BC_ICMS N-,2 O; "
     "VL_ICMS_APUR N-,2 O; VL_BC_ICMS_APUR N-,2 O; VL_DIF N-,2 OC"},
    {"1990", 1, "", "1", "QTD_LIN_1 N- O"},
    {"9001", 1, "", "1", "IND_MOV N1* O"},
    {"9900", 2, "9001", "N", "REG_BLC C4* O; QTD_REG_BLC N- O"},
    {"9990", 1, "", "1", "QTD_LIN_9 N- O"},
    {"9999", 0, "", "1", "QTD_LIN N- O"},
};


// Registers whose fields changed between layout versions: the form of the
// versions from `desde` to `ate`; a register absent from a version has no
// form there (`campos` null).
struct FormaPorVersao {
  const char* codigo;
  // Both ends are included, so 3, 3 means version 3 alone.
  int desde, ate;
  const char* campos;
};

// A version outside the ranges of its register uses the kLayout form. H005 has one range, 1 to 5,
// without MOT_INV, so versions 6 and 7 require the three fields of kLayout. When a register
// changes again, its old form moves here with a range and the new one replaces the row in kLayout.
// The ranges of one register must not overlap, since the lookup does not stop at the first form
// that fits.
const FormaPorVersao kFormasPorVersao[] = {
    {"E113", 1, 2, nullptr},
    {"E113", 3, 3, "COD_PART C60 O; COD_MOD C2* O; SER C4 OC; SUB N3 OC; NUM_DOC N9 O; DT_DOC N8* O; CHV_NFE N44* OC; COD_ITEM C60 OC; VL_AJ_ITEM N-,2 O"},
    {"E116", 1, 2, nullptr},
    {"E116", 3, 3, "COD_OR C3* O; VL_OR N-,2 O; DT_VCTO N8* O; COD_REC C- O; NUM_PROC C15 OC; IND_PROC C1* OC; PROC C- OC; TXT_COMPL C- OC"},
    {"E240", 1, 3, "COD_PART C60 O; COD_MOD C2* O; SER C4 OC; SUB N3 OC; NUM_DOC N9 O; DT_DOC N8* O; CHV_NFE N44* OC; COD_ITEM C60 OC; VL_AJ_ITEM N-,2 O"},
    {"E250", 1, 2, nullptr},
    {"E250", 3, 3, "COD_OR C3* O; VL_OR N-,2 O; DT_VCTO N8* O; COD_REC C- O; NUM_PROC C15 OC; IND_PROC C1* OC; PROC C- OC; TXT_COMPL C- OC"},
    {"G110", 1, 2, nullptr},
    {"G110", 3, 3, "DT_INI N8* O; DT_FIN N8* O; MODO_CIAP C- O; SALDO_IN_ICMS N-,2 O; SALDO_FN_ICMS N-,2 O; SOM_PARC N-,2 O; VL_TRIB_EXP N-,2 O; VL_TOTAL N-,2 O; IND_PER_SAI N-,8 O; ICMS_APROP N-,2 O; SOM_ICMS_OC N-,2 O"},
    {"G125", 1, 2, nullptr},
    {"G125", 3, 3, "COD_IND_BEM C60 O; DT_MOV N8* O; TIPO_MOV C2* O; VL_IMOB_ICMS_OP N-,2 OC; VL_IMOB_ICMS_ST N-,2 OC; VL_IMOB_ICMS_FRT N-,2 OC; VL_IMOB_ICMS_DIF N-,2 OC; NUM_PARC N3 OC; VL_PARC_PASS N-,2 OC; VL_PARC_APROP N-,2 OC"},
    {"G126", 1, 3, nullptr},
    {"H005", 1, 5, "DT_INV N8* O; VL_INV N-,2 O"},
    {"H020", 1, 5, nullptr},
};

QList<Campo> CamposDoTexto(const char* campos);

// Turns the field text of a table row into the list of fields, in the order they have on the line.
// "ALIQ_ICMS N6,2 OC" gives a number of size 6, not exact, with 2 decimals, optional; "QTD_LIN N-
// O" gives size 0 for no limit and -1 decimals for an integer. A semicolon after the last field
// would leave an empty piece that does not match the pattern.
QList<Campo> CamposDoTexto(const char* campos) {
  // The groups are name, kind, size or "-", the exact-size star, decimals, and O or OC. The
  // anchors at both ends make a mistyped entry fail as a whole instead of being read in part.
  static const QRegularExpression kCampo(QStringLiteral("^(\\w+) ([NC])(\\d+|-)(\\*)?(?:,(\\d+))? (O|OC)$"));
  QList<Campo> r;
  for (const QString& c : QString::fromLatin1(campos).split(QLatin1Char(';'))) {
    const auto mm = kCampo.match(c.trimmed());
    // A typing error in the tables stops a debug build here. Where Q_ASSERT is compiled out, the
    // line below would index an empty capture.
    Q_ASSERT(mm.hasMatch());
    r.append({mm.captured(1), mm.captured(2)[0], mm.captured(3) == QLatin1String("-") ? 0 : mm.captured(3).toInt(),
              !mm.captured(4).isEmpty(), mm.captured(5).isEmpty() ? -1 : mm.captured(5).toInt(),
              mm.captured(6) == QLatin1String("O")});
  }
  return r;
}

// The layout by register code, built at the first call and shared by reference afterwards. Parsing
// the whole table for each file, or each line, would repeat the same work.
const QMap<QString, Registro>& Layout() {
  static const QMap<QString, Registro> r = [] {
    QMap<QString, Registro> m;
    int ordem = 0;
    for (const Linha& l : kLayout) {
      // The position advances once per row, and the occurrence text becomes a flag: "1" is a
      // single register, other text means it may repeat.
      Registro reg{QString::fromLatin1(l.codigo), l.nivel, QString::fromLatin1(l.pai),
                   QLatin1String(l.ocorrencia) == QLatin1String("1"), ordem++, CamposDoTexto(l.campos)};
      // The code is the key, so a second row with the same code would silently replace the first.
      // Forms that differ by version therefore belong in kFormasPorVersao.
      m.insert(reg.codigo, reg);
    }
    return m;
  }();
  return r;
}

// The register as the layout version `versao` has it; false when that
// version has no such register.
bool RegistroNaVersao(const Registro& base, int versao, Registro& saida) {
  // The base form is copied first and stays when no range fits. It is also in saida when the
  // answer is false, so callers must look at the result before they use the register.
  saida = base;
  for (const FormaPorVersao& f : kFormasPorVersao) {
    if (base.codigo != QLatin1String(f.codigo) || versao < f.desde || versao > f.ate) continue;
    // A null form ends the search with "absent": E116 in version 2 stops here, in version 3 it
    // gets the form without MES_REF, and in version 4 it keeps the base fields.
    if (!f.campos) return false;
    // Only the fields change with the version. Level, parent, occurrence and position remain those
    // of kLayout.
    saida.campos = CamposDoTexto(f.campos);
  }
  return true;
}

// The index of a letter is the rank of its block, which Verificar compares at each change of
// block. The same string is walked at the end to see which blocks are present, so a new block has
// to be added here as well as in the layout.
const QString kOrdemBlocos = QStringLiteral("0CDEGH19");

// The layout version in force at the start of the period (the guide's
// table of versions): 001 for 2008, 002 for 2009, 003 for 2010, 004 for
// 2011, 005 for 2012 up to 29/06 and 006 from 30/06/2012, 007 from 2013 (the
// later versions are not typed here); 0 before 2008.
int VersaoEmVigor(const QDate& inicio) {
  // Zero matches no accepted COD_VER, since those run from 1 to 7, so an unreadable or too early
  // start date is reported as a version that is not in force.
  if (!inicio.isValid() || inicio.year() < 2008) return 0;
  // The versions follow the years one by one here: 2008 gives 1 and 2011 gives 4.
  if (inicio.year() <= 2011) return inicio.year() - 2007;
  if (inicio.year() == 2012) return inicio < QDate(2012, 6, 30) ? 5 : 6;
  return 7;
}

// The result is an invalid date when the text has another shape or names a day that does not
// exist, such as 31022012. Callers test isValid() instead of checking the digits themselves.
QDate Data(const QString& v) { return QDate::fromString(v, QStringLiteral("ddMMyyyy")); }

// Collects the errors and checks a line field by field. Rules that involve more than one line are
// kept in DocumentoC100 and Verificar, which add to the same list.
class Verificacao {
public:
  // In the order found: those tied to a line come through Erro with its number, while those about
  // the whole file are appended directly without one.
  QStringList erros;

  // The text goes in after the line number, so a percent sign that it quotes from the file is not
  // taken for a placeholder.
  void Erro(int linha, const QString& texto) { erros << QStringLiteral("linha %1: %2").arg(linha).arg(texto); }

  // Checks one split line against its register. v[0] is the code itself, and the fields start at
  // v[1].
  void Campos(int n, const Registro& reg, const QStringList& v) {
    // With a wrong number of fields the values no longer line up with their names, so one error is
    // given and the fields are not looked at. Verificar makes the same comparison before it uses
    // values by name for its sums.
    if (v.size() - 1 != reg.campos.size()) {
      // Both numbers in the message count REG, so they agree with what a reader counts on the
      // line: E100, with two fields in the table, is reported as having 3.
      Erro(n, QStringLiteral("%1 com %2 campos, o leiaute tem %3").arg(reg.codigo).arg(v.size()).arg(reg.campos.size() + 1));
      return;
    }
    for (int i = 0; i < reg.campos.size(); ++i) {
      const Campo& c = reg.campos[i];
      const QString& valor = v[i + 1];
      const QString onde = reg.codigo + QLatin1Char('.') + c.nome;
      // An empty optional field ends here. Without this the size, number and date checks below
      // would reject each optional field left blank.
      if (valor.isEmpty()) {
        if (c.obrigatorio) Erro(n, onde + QStringLiteral(" obrigatório vazio"));
        continue;
      }
      int comprimento = int(valor.size());
      if (c.tipo == QLatin1Char('N')) {
        // Digits with at most one comma, and digits on both sides of it. A sign, a point or a
        // thousands separator is not a number here.
        static const QRegularExpression kNumero(QStringLiteral("^\\d+(,(\\d+))?$"));
        const auto m = kNumero.match(valor);
        if (!m.hasMatch()) {
          Erro(n, onde + QStringLiteral(" não numérico: ") + valor);
          continue;
        }
        const int decimais = int(m.captured(2).size());
        // An integer field allows no comma at all, while a decimal field allows up to its number
        // of places: with two places, "1,5" and "1,50" pass and "1,505" does not. The lower bound
        // of zero turns the -1 of an integer field into a usable limit.
        if ((c.decimais < 0 && m.hasCaptured(1) && !m.captured(1).isEmpty()) || decimais > std::max(c.decimais, 0))
          Erro(n, onde + QStringLiteral(" com decimais fora do leiaute: ") + valor);
        // Group 1 holds the comma with the decimals. For "18,00" the length goes from 5 to 2, and
        // that is what is compared with the size 6 of ALIQ_ICMS.
        comprimento -= m.captured(1).size();
      }
      // Size 0 means no limit and skips the test. The length counts characters, which equal the
      // bytes of the file because the line was decoded as Latin-1.
      if (c.tamanho > 0 && (c.exato ? comprimento != c.tamanho : comprimento > c.tamanho))
        Erro(n, onde + QStringLiteral(" de tamanho %1, o leiaute pede %2%3").arg(comprimento).arg(c.exato ? "" : "até ").arg(c.tamanho));
      // The name alone selects the date check, so a field added to the tables with the DT_ prefix
      // gets it without more work. A field such as MES_REF, which holds no day, must not take that
      // prefix.
      if (c.nome.startsWith(QLatin1String("DT_")) && !Data(valor).isValid())
        Erro(n, onde + QStringLiteral(" não é data ddmmaaaa: ") + valor);
      // The names are compared whole, so a new field gets the check digit test only if it is
      // listed here. Fields such as CNPJ_CPF, which take up to 14 digits without an exact size,
      // are not matched.
      if ((c.nome == QLatin1String("CNPJ") || c.nome == QLatin1String("CNPJ_INTERV")) &&
          !DigitosPublicados::CnpjValido(valor))
        Erro(n, onde + QStringLiteral(" com dígito errado: ") + valor);
      if ((c.nome == QLatin1String("CPF") || c.nome == QLatin1String("CPF_INTERV")) && !DigitosPublicados::CpfValido(valor))
        Erro(n, onde + QStringLiteral(" com dígito errado: ") + valor);
      if (c.nome == QLatin1String("CHV_NFE") && !DigitosPublicados::ChaveNfeValida(valor))
        Erro(n, onde + QStringLiteral(" com dígito errado: ") + valor);
    }
  }
};

// The number in a named field, or -1 when the register has no such field or the line is too short.
// An empty or unreadable value gives 0, not -1, so a caller that must tell empty from zero should
// use Texto.
int Valor(const QStringList& v, const Registro& reg, const QString& nome) {
  for (int i = 0; i < reg.campos.size(); ++i)
    if (reg.campos[i].nome == nome && i + 1 < v.size()) return v[i + 1].toInt();
  return -1;
}

// The value of a named field. Looking it up by name keeps callers right when a version moves or
// adds fields. An absent field and an empty one both give an empty string.
QString Texto(const QStringList& v, const Registro& reg, const QString& nome) {
  for (int i = 0; i < reg.campos.size(); ++i)
    if (reg.campos[i].nome == nome && i + 1 < v.size()) return v[i + 1];
  return QString();
}

// An amount "1234,56" in centavos.
qint64 Centavos(const QString& v) {
  // Amounts are summed and compared as whole centavos, so that equality is exact, which binary
  // fractions would not give.
  const qsizetype virgula = v.indexOf(QLatin1Char(','));
  if (virgula < 0) return v.toLongLong() * 100;
  // Padding with "00" before taking two digits gives short decimals their right weight: "10,5"
  // becomes "500", then "50", and the result is 1050. Digits after the second are cut, not
  // rounded. An empty amount has no comma and yields 0 above.
  return v.left(virgula).toLongLong() * 100 + (v.mid(virgula + 1) + QStringLiteral("00")).left(2).toLongLong();
}

// The document rules of C100 the field table cannot say: a cancelled,
// denied or voided document carries only its operation, issuer, model,
// situation, series, number and key (an NF-e's key always) and no register
// under it; what a regular one must carry, the indicator codes in force for
// the period, the participant declared in 0150, and its C190 operation
// values adding up to the document's value.
struct DocumentoC100 {
  // The line of the C100, kept because a wrong sum is known only when the document closes, some
  // lines later, and has to be reported at its start.
  int linha = 0;
  // True from Abrir to Fechar. A C100 with the wrong number of fields is never opened, so the
  // registers under it are not judged against a document that could not be read.
  bool aberto = false;
  bool regular = false;
  // In centavos, like the sum below.
  qint64 valorDocumento = 0;
  qint64 somaOperacoes = 0;
  // The number of C190 lines added. The sum is compared only when there is at least one, so a
  // document without C190 is not reported as adding up to zero.
  int analiticos = 0;

  // The company of 0000, whose own documents the keys name.
  QString ufEntidade, cnpjEntidade;

  // A register under the open document.
  void Filho(Verificacao& r, int n, const QString& codigo) {
    // The situation is that of the last C100 opened. With no document open, nothing is said here;
    // a register out of place is caught by the hierarchy check of Verificar.
    if (aberto && !regular) r.Erro(n, codigo + QStringLiteral(" sob documento cancelado"));
  }

  // An NF-e key checks by modulus 11 and holds its document's model, series
  // and number, the month of its date and, for an own document, the
  // company's state and CNPJ.
  void Chave(Verificacao& r, int n, const QStringList& v, const Registro& reg) const {
    // Compares slices of the key with the fields of the same line. The slices follow the offsets
    // below: state at 0, year and month at 2, CNPJ at 6, model at 20, series at 22 and number at
    // 25.
    const QString chave = Texto(v, reg, QStringLiteral("CHV_NFE"));
    // Whether a key is required depends on model and situation, which Abrir decides.
    if (chave.isEmpty()) return;
    if (!DigitosPublicados::ChaveNfeValida(chave)) {
      r.Erro(n, QStringLiteral("C100.CHV_NFE com dígito errado: ") + chave);
      // A key with a wrong digit may have the error at any position, so comparing its parts would
      // only add misleading messages.
      return;
    }
    const QString data = Texto(v, reg, QStringLiteral("DT_DOC"));
    // A document of another issuer carries that issuer's state and CNPJ, so those two parts are
    // compared only for IND_EMIT 0.
    const bool propria = Texto(v, reg, QStringLiteral("IND_EMIT")) == QLatin1String("0");
    // Each entry pairs the outcome of a comparison with the words for the message. Series and
    // number are compared as numbers because the key pads them: "001" equals a SER of "1", and
    // "000" equals an empty SER. The month is put together from DT_DOC: 15032012 gives "12" and
    // "03", to match "1203" in the key. An empty date, as in a cancelled document, skips that
    // part.
    const std::pair<bool, const char*> partes[] = {
        {chave.mid(20, 2) == Texto(v, reg, QStringLiteral("COD_MOD")), "o modelo"},
        {chave.mid(22, 3).toInt() == Texto(v, reg, QStringLiteral("SER")).toInt(), "a série"},
        {chave.mid(25, 9).toLongLong() == Texto(v, reg, QStringLiteral("NUM_DOC")).toLongLong(), "o número"},
        {data.isEmpty() || chave.mid(2, 4) == data.mid(6, 2) + data.mid(2, 2), "o mês de DT_DOC"},
        {!propria || DigitosPublicados::UfDoCodigo(chave.left(2)) == ufEntidade, "a UF da empresa"},
        {!propria || chave.mid(6, 14) == cnpjEntidade, "o CNPJ da empresa"}};
    // Each part that differs gets its own error, so one wrong key can add several.
    for (const auto& [confere, parte] : partes)
      if (!confere) r.Erro(n, QStringLiteral("C100.CHV_NFE não traz %1: ").arg(QString::fromUtf8(parte)) + chave);
  }

  // Ends the document and compares its sum. Two C190 of 60,00 and 40,00 give 10000 centavos, which
  // must equal a VL_DOC of 100,00 exactly. Calling it again does nothing, because aberto is
  // already false; the pass relies on that and calls it at each register of level 2 or less.
  void Fechar(Verificacao& r) {
    if (aberto && regular && analiticos > 0 && somaOperacoes != valorDocumento)
      r.Erro(linha, QStringLiteral("C190.VL_OPR somam %1 centavos, C100.VL_DOC tem %2").arg(somaOperacoes).arg(valorDocumento));
    aberto = false;
  }

  // Starts a new document from a C100 line, which must have the full number of fields. The period
  // start and the participants are those read so far, so 0000 and the 0150 lines have to come
  // earlier in the file.
  void Abrir(Verificacao& r, int n, const QStringList& v, const Registro& reg, const QDate& inicio,
             const QSet<QString>& participantes) {
    // The previous document must be compared before its sum and value are overwritten below.
    Fechar(r);
    linha = n;
    aberto = true;
    analiticos = 0;
    somaOperacoes = 0;
    const int situacao = Valor(v, reg, QStringLiteral("COD_SIT"));
    // Situations 2 to 5 are the ones that carry no data; 0, 1 and those above 5 are regular. An
    // empty COD_SIT reads as 0 and counts as regular, and its absence is reported by the field
    // check.
    regular = situacao < 2 || situacao > 5;
    valorDocumento = Centavos(Texto(v, reg, QStringLiteral("VL_DOC")));
    // Done before the split by situation, so the key of a cancelled document is checked too.
    Chave(r, n, v, reg);
    if (!regular) {
      // The fields a cancelled document may keep. The loop below goes over the register's own
      // field list, so a field added to C100 must be empty by default unless it is named here.
      static const QStringList kIdentificacao{QStringLiteral("IND_OPER"), QStringLiteral("IND_EMIT"),
                                              QStringLiteral("COD_MOD"),  QStringLiteral("COD_SIT"),
                                              QStringLiteral("SER"),      QStringLiteral("NUM_DOC"),
                                              QStringLiteral("CHV_NFE")};
      for (const Campo& c : reg.campos)
        if (!kIdentificacao.contains(c.nome) && !Texto(v, reg, c.nome).isEmpty())
          r.Erro(n, QStringLiteral("C100.%1 preenchido em documento cancelado").arg(c.nome));
      // Situations 2, 3 and 4 need the key for model 55, while situation 5 passes without one.
      if (situacao != 5 && Texto(v, reg, QStringLiteral("COD_MOD")) == QLatin1String("55") &&
          Texto(v, reg, QStringLiteral("CHV_NFE")).isEmpty())
        r.Erro(n, QStringLiteral("C100 modelo 55 cancelado sem CHV_NFE"));
      // The remaining rules ask for values that a cancelled document has just been required to
      // leave empty.
      return;
    }
    // The table marks these fields as optional only because a cancelled document omits them, so
    // their presence in a regular one is required here.
    for (const QString& campo : {QStringLiteral("COD_PART"), QStringLiteral("DT_DOC"), QStringLiteral("VL_DOC"),
                                 QStringLiteral("IND_PGTO"), QStringLiteral("IND_FRT")})
      if (Texto(v, reg, campo).isEmpty()) r.Erro(n, QStringLiteral("C100.%1 obrigatório vazio").arg(campo));
    if (Texto(v, reg, QStringLiteral("COD_MOD")) == QLatin1String("55") && Texto(v, reg, QStringLiteral("CHV_NFE")).isEmpty())
      r.Erro(n, QStringLiteral("C100 modelo 55 sem CHV_NFE"));
    // The accepted codes depend on the start of the period, not on the document's date: 0, 1 and 9
    // up to June 2012, then 0, 1 and 2.
    const QString pagamentos = inicio < QDate(2012, 7, 1) ? QStringLiteral("019") : QStringLiteral("012");
    const QString pgto = Texto(v, reg, QStringLiteral("IND_PGTO"));
    // The length is tested first because contains() looks for a substring: an empty value or "01"
    // would otherwise be found in the list.
    if (pgto.size() != 1 || !pagamentos.contains(pgto)) r.Erro(n, QStringLiteral("C100.IND_PGTO fora da tabela: ") + pgto);
    const QString frete = Texto(v, reg, QStringLiteral("IND_FRT"));
    if (frete.size() != 1 || !QStringLiteral("0129").contains(frete))
      r.Erro(n, QStringLiteral("C100.IND_FRT fora da tabela: ") + frete);
    // Only codes from 0150 lines with the full number of fields are in the set, so a malformed
    // 0150 also leads to an error at each document that uses its participant.
    const QString participante = Texto(v, reg, QStringLiteral("COD_PART"));
    if (!participante.isEmpty() && !participantes.contains(participante))
      r.Erro(n, QStringLiteral("C100.COD_PART sem 0150: ") + participante);
  }
};

}  // namespace

// The whole check of one file. State gathered in the pass is local, so calls do not affect each
// other, and the only thing they share is the constant layout.
QStringList Verificar(const QByteArray& arquivo) {
  Verificacao r;
  if (!arquivo.endsWith("\r\n")) r.erros << QStringLiteral("o arquivo não termina em CR LF");
  QList<QByteArray> brutas = arquivo.split('\n');
  // A file that ends in a line feed leaves an empty last piece, which is not a line. Two lines
  // ending in CR LF split into three pieces, and without this step the total compared with 9999
  // would be one too high.
  if (!brutas.isEmpty() && brutas.last().isEmpty()) brutas.removeLast();

  // Lines that are malformed, unknown or absent from the version are left out of these counts by
  // code and block, though they still count in the total of lines.
  QMap<QString, int> porCodigo;       // lines per register code
  QMap<QChar, int> porBloco;          // lines per block
  QMap<QString, int> declarados9900;  // 9900 entries
  QMap<QChar, int> declarados990;     // x990 counts
  QMap<QChar, QString> indMov;        // IND_MOV of each block's opening
  int declarado9999 = -1;
  QDate inicio, fim;
  QString ufEntidade;
  // Null until the first recognised line, so that line is not compared with a block before it.
  QChar blocoAtual;
  // The index is the level. After 0000, 0001 and 0150 the list holds those three codes at 0, 1 and
  // 2, and a 0175, of level 3, finds its parent at index 2.
  QList<QString> pilha;     // the last register of each level
  // Entries of parents at the new register's level or deeper are dropped after each line. A second
  // C100 thus starts the order of its children again, while the position reached under C001 is
  // kept.
  QMap<QString, int> ultimoFilho;  // parent code → layout position of its last child
  // Counted over the whole file and not reset, which fits parents of level 1, themselves limited
  // to one occurrence.
  QMap<QString, int> unicos;       // single registers under the current parent
  const QMap<QString, Registro>& layout = Layout();
  QSet<QString> participantes;  // COD_PART of the 0150 lines
  DocumentoC100 documento;
  // Used until 0000 has been read, and for 0000 itself, which has the same form in the versions
  // typed here.
  int versaoArquivo = 7;  // COD_VER of 0000
  // Sums over all E110 and all E116 of the file, in centavos, so a file with several E100 periods
  // is compared as a whole.
  qint64 icmsRecolher = 0, obrigacoesE116 = 0;
  // The last E110 read, where a difference is reported; zero means there was none and nothing is
  // compared.
  int linhaE110 = 0;
  int n = 0;

  for (const QByteArray& b : brutas) {
    ++n;
    if (!b.endsWith('\r')) r.Erro(n, QStringLiteral("linha sem CR LF"));
    // Latin-1 maps each byte to one character and cannot fail, so an accented letter written as
    // one byte has length 1 in the size checks.
    const QString linha = QString::fromLatin1(b.endsWith('\r') ? b.chopped(1) : b);
    // Six characters is the shortest line possible with a four-character code, as in "|C001|"
    // without fields.
    if (!linha.startsWith(QLatin1Char('|')) || !linha.endsWith(QLatin1Char('|')) || linha.size() < 6) {
      r.Erro(n, QStringLiteral("linha fora do formato |REG|...|: ") + linha);
      continue;
    }
    // The outer bars are removed first, otherwise the split would give an empty piece at each end.
    // "|0001|0|" becomes "0001" and "0". Empty pieces in the middle are kept, since they are the
    // blank fields and hold the others in position.
    const QStringList v = linha.mid(1, linha.size() - 2).split(QLatin1Char('|'));
    const QString codigo = v[0];
    if (!layout.contains(codigo)) {
      r.Erro(n, QStringLiteral("registro desconhecido: ") + codigo);
      continue;
    }
    Registro reg;
    // From here on reg is the form of the file's version, not the base one, so lookups by name
    // find the fields where that version has them.
    if (!RegistroNaVersao(layout[codigo], versaoArquivo, reg)) {
      r.Erro(n, QStringLiteral("registro %1 ausente do leiaute %2").arg(codigo).arg(versaoArquivo, 3, 10, QLatin1Char('0')));
      continue;
    }
    r.Campos(n, reg, v);
    // Guards the sums and the C100 rules against values that are out of step with their names.
    const bool completo = v.size() - 1 == reg.campos.size();
    // The registers under a document have level 3 or more, so a register of level 2 or less ends
    // it. This runs before a C100 is opened and before C190 is added.
    if (reg.nivel <= 2) documento.Fechar(r);
    if (codigo == QLatin1String("0150") && completo) participantes.insert(Texto(v, reg, QStringLiteral("COD_PART")));
    // Registers of level 3 and deeper whose code starts with C1 belong to a C100 and go to Filho
    // instead. Those of the other documents in block C, such as C310, do not match the prefix.
    if (codigo == QLatin1String("C100") && completo) documento.Abrir(r, n, v, reg, inicio, participantes);
    else if (reg.nivel > 2 && codigo.startsWith(QLatin1String("C1"))) documento.Filho(r, n, codigo);
    if (codigo == QLatin1String("C190") && completo) {
      documento.somaOperacoes += Centavos(Texto(v, reg, QStringLiteral("VL_OPR")));
      ++documento.analiticos;
    }
    // The obligations to pay (E116) add up to the ICMS to pay of E110 and
    // its special debits.
    if (codigo == QLatin1String("E110") && completo) {
      // VL_ICMS_RECOLHER of 100,00 and DEB_ESP of 20,00 add 12000 centavos, which the VL_OR of the
      // E116 lines must reach together.
      icmsRecolher += Centavos(Texto(v, reg, QStringLiteral("VL_ICMS_RECOLHER"))) +
                      Centavos(Texto(v, reg, QStringLiteral("DEB_ESP")));
      linhaE110 = n;
    }
    if (codigo == QLatin1String("E116") && completo) obrigacoesE116 += Centavos(Texto(v, reg, QStringLiteral("VL_OR")));
    ++porCodigo[codigo];

    // Block order and the lines of each block.
    const QChar bloco = codigo[0];
    if (bloco != blocoAtual) {
      // Ranks must rise strictly. Going from E, rank 3, to D, rank 2, is an error, and so is
      // returning to a block already left.
      if (!blocoAtual.isNull() && kOrdemBlocos.indexOf(bloco) <= kOrdemBlocos.indexOf(blocoAtual))
        r.Erro(n, QStringLiteral("bloco %1 fora de ordem").arg(bloco));
      // Block 0 opens with 0000, of level 0, and has its 0001 on a later line; the other blocks
      // open with their own 001 register.
      const QString abertura = bloco == QLatin1Char('0') ? QStringLiteral("0000") : QString(bloco) + QStringLiteral("001");
      if (codigo != abertura) r.Erro(n, QStringLiteral("bloco %1 não começa por %2").arg(bloco).arg(abertura));
      // Updated even after an error, so one misplaced block is not reported again at each of its
      // lines.
      blocoAtual = bloco;
    }
    // The first character of the code decides the block, so 0000 counts in block 0 and 9999 in
    // block 9.
    ++porBloco[bloco];

    // Hierarchy: the parent is the last register one level up, and siblings
    // follow the layout order.
    if (reg.nivel >= 2) {
      // A list too short for the level has no parent to offer, and the empty string then differs
      // from the expected code.
      const QString pai = pilha.size() >= reg.nivel ? pilha[reg.nivel - 1] : QString();
      if (pai != reg.pai) {
        r.Erro(n, QStringLiteral("%1 fora do registro pai %2").arg(codigo, reg.pai));
      } else {
        // With no child seen yet the value is -1, below any position. After a C190, a C170 under
        // the same C100 has a lower position and is reported.
        if (ultimoFilho.value(reg.pai, -1) > reg.ordem)
          r.Erro(n, QStringLiteral("%1 depois de registro que o leiaute põe depois dele").arg(codigo));
        ultimoFilho[reg.pai] = reg.ordem;
        // Limited to parents of level 1 because the count spans the file: E110 is single under its
        // E100, but rightly appears again under the next E100.
        if (reg.unico && unicos.value(codigo) > 0 && layout[reg.pai].nivel == 1)
          r.Erro(n, codigo + QStringLiteral(" repetido"));
        ++unicos[codigo];
      }
    } else if (reg.unico && porCodigo[codigo] > 1) {
      r.Erro(n, codigo + QStringLiteral(" repetido"));
    }
    while (pilha.size() > reg.nivel) pilha.removeLast();
    while (pilha.size() < reg.nivel) pilha.append(QString());
    // The two loops above first cut the list to the new level, then fill any skipped levels with
    // empty codes, so that index and level stay equal even after a hierarchy error.
    pilha.append(codigo);
    // A new parent starts its children's order afresh.
    for (auto it = ultimoFilho.begin(); it != ultimoFilho.end();)
      it = (layout[it.key()].nivel >= reg.nivel && it.key() != reg.pai) ? ultimoFilho.erase(it) : std::next(it);

    // Register contents.
    if (codigo == QLatin1String("0000") && v.size() - 1 == reg.campos.size()) {
      // These values serve the lines that follow: the period dates for 0175, 1300 and C100, the
      // state and CNPJ for the keys of own documents.
      inicio = Data(Texto(v, reg, QStringLiteral("DT_INI")));
      fim = Data(Texto(v, reg, QStringLiteral("DT_FIN")));
      ufEntidade = Texto(v, reg, QStringLiteral("UF"));
      documento.ufEntidade = ufEntidade;
      documento.cnpjEntidade = Texto(v, reg, QStringLiteral("CNPJ"));
      const int versao = Valor(v, reg, QStringLiteral("COD_VER"));
      // Set before it is judged, so the rest of the file is read in the version it declares even
      // when that is the wrong one for the period. A version above the typed range falls back to
      // the kLayout forms.
      versaoArquivo = versao;
      if (versao < 1 || versao > 7) r.Erro(n, QStringLiteral("COD_VER sem tabela de leiaute: ") + v[1]);
      else if (versao != VersaoEmVigor(inicio))
        r.Erro(n, QStringLiteral("COD_VER %1 não é o leiaute em vigor em %2").arg(v[1], inicio.toString("MM/yyyy")));
      // The period must run from the first to the last day of one month, for example 01/02/2012 to
      // 29/02/2012. The number of days comes from the end date, so leap years need no special
      // case.
      if (!inicio.isValid() || inicio.day() != 1 || !fim.isValid() || fim < inicio ||
          fim.day() != fim.daysInMonth() || fim.month() != inicio.month() || fim.year() != inicio.year())
        r.Erro(n, QStringLiteral("período fora de um mês inteiro"));
      // Splitting into a list makes contains() compare whole entries, so an empty value or "0 1"
      // is not accepted.
      if (!QStringLiteral("0 1").split(QLatin1Char(' ')).contains(Texto(v, reg, QStringLiteral("COD_FIN"))))
        r.Erro(n, QStringLiteral("COD_FIN inválido"));
      if (!QStringLiteral("A B C").split(QLatin1Char(' ')).contains(Texto(v, reg, QStringLiteral("IND_PERFIL"))))
        r.Erro(n, QStringLiteral("IND_PERFIL inválido"));
      // The first two digits of an IBGE municipality code are its state, so 35 at the start must
      // go with SP.
      if (DigitosPublicados::UfDoCodigo(Texto(v, reg, QStringLiteral("COD_MUN")).left(2)) != ufEntidade)
        r.Erro(n, QStringLiteral("COD_MUN de outra UF"));
      if (!DigitosPublicados::IeValida(ufEntidade, Texto(v, reg, QStringLiteral("IE"))))
        r.Erro(n, QStringLiteral("IE com dígito errado para ") + ufEntidade);
    }
    // The two fields are read by position: v[1] is the state and v[2] the registration, hence the
    // exact size of 3.
    if (codigo == QLatin1String("0015") && v.size() == 3 && !DigitosPublicados::IeValida(v[1], v[2]))
      r.Erro(n, QStringLiteral("IE_ST com dígito errado"));
    if (codigo == QLatin1String("0150") && v.size() - 1 == reg.campos.size()) {
      const QString ie = Texto(v, reg, QStringLiteral("IE"));
      // Register 0150 has no state field, so the state whose rule applies is derived from the
      // municipality code.
      const QString uf = DigitosPublicados::UfDoCodigo(Texto(v, reg, QStringLiteral("COD_MUN")).left(2));
      if (!ie.isEmpty() && !DigitosPublicados::IeValida(uf, ie)) r.Erro(n, QStringLiteral("IE do participante com dígito errado"));
    }
    // Names the date field that must fall within the period for the registers that have such a
    // rule; the empty name means no rule.
    const QString dataNoPeriodo = codigo == QLatin1String("0175")   ? QStringLiteral("DT_ALT")
                                  : codigo == QLatin1String("1300") ? QStringLiteral("DT_FECH")
                                                                    : QString();
    if (!dataNoPeriodo.isEmpty()) {
      const QDate d = Data(Texto(v, reg, dataNoPeriodo));
      // An invalid date has already been reported by the field check and is not compared. Both
      // ends of the period are allowed.
      if (d.isValid() && (d < inicio || d > fim)) r.Erro(n, codigo + QStringLiteral(" com data fora do período"));
    }
    // Matches the opening of each block, 0001 in block 0 included. The value is kept as text, so
    // that a missing one differs from both "0" and "1" at the end.
    if (codigo.endsWith(QLatin1String("001")) && v.size() == 2) indMov[bloco] = v[1];
    if (codigo.endsWith(QLatin1String("990")) && codigo != QLatin1String("9990") && v.size() == 2)
      declarados990[bloco] = v[1].toInt();
    if (codigo == QLatin1String("9990") && v.size() == 2) declarados990[bloco] = v[1].toInt();
    if (codigo == QLatin1String("9900") && v.size() == 3) {
      // A repeated entry is reported and then replaces the earlier one, so the comparison after
      // the pass uses the last count.
      if (declarados9900.contains(v[1])) r.Erro(n, QStringLiteral("9900 repetido para ") + v[1]);
      declarados9900[v[1]] = v[2].toInt();
    }
    if (codigo == QLatin1String("9999") && v.size() == 2) {
      declarado9999 = v[1].toInt();
      // n is the current line number, and the list of raw lines already has the final count, so
      // this can be decided during the pass.
      if (n != brutas.size()) r.Erro(n, QStringLiteral("9999 não é a última linha"));
    }
  }

  // For a file that breaks off inside a document, no later register has closed it and its sum
  // would go unchecked.
  documento.Fechar(r);

  Registro e116;
  // Versions 1 and 2 have no E116, so in those an amount to pay in E110 has nothing to be compared
  // with.
  if (linhaE110 > 0 && RegistroNaVersao(layout[QStringLiteral("E116")], versaoArquivo, e116) &&
      icmsRecolher != obrigacoesE116)
    r.Erro(linhaE110, QStringLiteral("E116 somam %1 centavos, o E110 tem %2 a recolher")
                          .arg(obrigacoesE116)
                          .arg(icmsRecolher));

  // Blocks present and their counts.
  for (QChar b : kOrdemBlocos) {
    const bool presente = porBloco.contains(b);
    // Block G is required from January 2011 and not allowed before; the other blocks are required
    // in each file. An unreadable start date counts as before 2011.
    const bool exigido = b != QLatin1Char('G') || (inicio.isValid() && inicio >= QDate(2011, 1, 1));
    // A single comparison finds both errors, a required block that is missing and a block G that
    // is there too early.
    if (presente != exigido)
      r.erros << QStringLiteral("bloco %1 %2").arg(b).arg(presente ? "presente antes de 2011" : "ausente");
    // The counts below would only repeat, for an absent block, the error just given.
    if (!presente) continue;
    const QString fecho = b == QLatin1Char('9') ? QStringLiteral("9990") : QString(b) + QStringLiteral("990");
    // Other than exactly one closing line is an error, so a repeated one is reported here as well.
    if (porCodigo.value(fecho) != 1) r.erros << QStringLiteral("bloco %1 sem %2").arg(b).arg(fecho);
    // Block 9 is counted from 9001 through 9999.
    if (declarados990.value(b, -1) != porBloco[b])
      r.erros << QStringLiteral("%1 declara %2 linhas, o bloco tem %3").arg(fecho).arg(declarados990.value(b, -1)).arg(porBloco[b]);
    // IND_MOV 0 when the block has registers besides its frame, 1 when not.
    const int registros = porBloco[b] - (b == QLatin1Char('0') ? 3 : 2);
    // Block 9 is left out, since 9999 also counts in it and the frame of two does not apply. A
    // missing IND_MOV is empty here and fails against either value.
    if (b != QLatin1Char('9') && indMov.value(b) != (registros > 0 ? QStringLiteral("0") : QStringLiteral("1")))
      r.erros << QStringLiteral("IND_MOV %1 do bloco %2 com %3 registros").arg(indMov.value(b)).arg(b).arg(registros);
  }
  // A block 0 with data identifies the establishment (0005) and its
  // accountant (0100).
  if (indMov.value(QLatin1Char('0')) == QLatin1String("0"))
    for (const QString& obrigatorio : {QStringLiteral("0005"), QStringLiteral("0100")})
      if (porCodigo.value(obrigatorio) != 1) r.erros << obrigatorio + QStringLiteral(" ausente do bloco 0");
  // Each code found in the file needs a 9900 entry with the same count, including 9900, 9990 and
  // 9999 themselves. A code without an entry appears in the message as declaring -1.
  for (auto it = porCodigo.begin(); it != porCodigo.end(); ++it)
    if (declarados9900.value(it.key(), -1) != it.value())
      r.erros << QStringLiteral("9900 de %1 declara %2, o arquivo tem %3")
                     .arg(it.key())
                     .arg(declarados9900.value(it.key(), -1))
                     .arg(it.value());
  // The opposite direction: an entry for a code with no counted line is an error even when it
  // declares 0.
  for (auto it = declarados9900.begin(); it != declarados9900.end(); ++it)
    if (!porCodigo.contains(it.key())) r.erros << QStringLiteral("9900 de %1 sem nenhuma linha").arg(it.key());
  // n counts each physical line, also those skipped as unreadable, so the total can agree here
  // while a block count does not. Without a usable 9999 the declared value is still -1.
  if (declarado9999 != n) r.erros << QStringLiteral("9999 declara %1 linhas, o arquivo tem %2").arg(declarado9999).arg(n);
  return r.erros;
}

QStringList VerificarArquivo(const QString& caminho) {
  QFile f(caminho);
  // A file that cannot be opened returns one error instead of an empty list, which a test would
  // read as a pass. It is opened without text mode, so the CR LF endings reach Verificar
  // unchanged.
  if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("arquivo não abre: ") + caminho};
  return Verificar(f.readAll());
}

}  // namespace VerificadorEfd
