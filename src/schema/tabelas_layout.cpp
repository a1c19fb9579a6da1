// Layouts of the pre-printed forms of the terminal (product invoice, service
// invoice with its bill part, bill with its duplicate) and the work tables of
// their print runs, all in the local database. A layout is one row: written
// with its defaults while the table is empty, afterwards changed only by the
// designers, so a user's layout survives every later run of its declaration.
#include "schema/declaracao.h"
#include "schema/generico_db.h"
#include "schema/layouts_padrao.h"

#include <vector>

#include "shared/proceda.h"

namespace {

// A layout column with the value of the default row (null: none).
struct ColunaComPadrao {
  // The name inside coluna and the text in padrao are used as plain character pointers, so
  // whatever they point at must outlive the row. The constant tables below use string literals;
  // colunasConfigNS keeps its built names in a static vector for the same reason. A default is
  // text even for a numeric column: "455" for an int goes into the insert through TextoSql like
  // any other text, and the conversion is left to the database.
  ColunaDeclarada coluna;
  const char* padrao;
};

// One list feeds three uses: the column declaration, the default row and LinhaPadraoLayout. A
// column added here therefore gets its declaration and its default together, but an existing row
// is not touched, because the default row is written just once. Names must stay unique even when
// lowercased, since LinhaPadraoLayout uses the lowercase name as its key. Not every field has all
// three measures: the item columns from CCD to IPIV have no Top, and FT2 to FT6 have no Width.
// Code that builds names by rule has to allow for these gaps.
const ColunaComPadrao kConfigNF[] = {
    {{"FonteLetra", "varchar", "20"}, "Arial"},
    {{"CabecalhoTam", "int", ""}, "455"},
    {{"RodapeTam", "int", ""}, "448"},
    {{"PapelAlt", "double", "10,4"}, "1122"},
    {{"PapelLargura", "int", ""}, "793"},
    {{"FonteSize", "int", ""}, "8"},
    {{"ServicoTam", "int", ""}, "96"},
    {{"Obs1CabLeft", "int", ""}, "5"},
    {{"Obs1CabTop", "int", ""}, "5"},
    {{"Obs1CabWidth", "int", ""}, "200"},
    {{"Obs2CabLeft", "int", ""}, "5"},
    {{"Obs2CabTop", "int", ""}, "20"},
    {{"Obs3CabLeft", "int", ""}, "5"},
    {{"Obs3CabTop", "int", ""}, "35"},
    {{"Obs4CabLeft", "int", ""}, "5"},
    {{"Obs4CabTop", "int", ""}, "50"},
    {{"Obs5CabLeft", "int", ""}, "5"},
    {{"Obs5CabTop", "int", ""}, "65"},
    {{"Obs6CabLeft", "int", ""}, "5"},
    {{"Obs6CabTop", "int", ""}, "80"},
    {{"EntLeft", "int", ""}, "554"},
    {{"EntTop", "int", ""}, "57"},
    {{"EntWidth", "int", ""}, "15"},
    {{"SaiLeft", "int", ""}, "452"},
    {{"SaiTop", "int", ""}, "57"},
    {{"SaiWidth", "int", ""}, "15"},
    {{"NumLeft", "int", ""}, "663"},
    {{"NumTop", "int", ""}, "38"},
    {{"NumWidth", "int", ""}, "75"},
    {{"NatLeft", "int", ""}, "11"},
    {{"NatTop", "int", ""}, "200"},
    {{"NatWidth", "int", ""}, "210"},
    {{"CFOLeft", "int", ""}, "245"},
    {{"CFOTop", "int", ""}, "200"},
    {{"CFOWidth", "int", ""}, "33"},
    {{"CliLeft", "int", ""}, "11"},
    {{"CliTop", "int", ""}, "245"},
    {{"CliWidth", "int", ""}, "490"},
    {{"CPFLeft", "int", ""}, "527"},
    {{"CPFTop", "int", ""}, "245"},
    {{"CPFWidth", "int", ""}, "150"},
    {{"EmtLeft", "int", ""}, "716"},
    {{"EmtTop", "int", ""}, "245"},
    {{"EmtWidth", "int", ""}, "56"},
    {{"DtSELeft", "int", ""}, "703"},
    {{"DtSETop", "int", ""}, "275"},
    {{"DtSEWidth", "int", ""}, "75"},
    {{"HrSELeft", "int", ""}, "703"},
    {{"HrSETop", "int", ""}, "300"},
    {{"HrSEWidth", "int", ""}, "75"},
    {{"EndLeft", "int", ""}, "11"},
    {{"EndTop", "int", ""}, "275"},
    {{"EndWidth", "int", ""}, "370"},
    {{"BaiLeft", "int", ""}, "414"},
    {{"BaiTop", "int", ""}, "275"},
    {{"BaiWidth", "int", ""}, "164"},
    {{"CEPLeft", "int", ""}, "603"},
    {{"CEPTop", "int", ""}, "275"},
    {{"CEPWidth", "int", ""}, "75"},
    {{"MunLeft", "int", ""}, "11"},
    {{"MunTop", "int", ""}, "309"},
    {{"MunWidth", "int", ""}, "131"},
    {{"FaxLeft", "int", ""}, "169"},
    {{"FaxTop", "int", ""}, "309"},
    {{"FaxWidth", "int", ""}, "226"},
    {{"UFLeft", "int", ""}, "452"},
    {{"UFTop", "int", ""}, "309"},
    {{"UFWidth", "int", ""}, "20"},
    {{"InsLeft", "int", ""}, "505"},
    {{"InsTop", "int", ""}, "309"},
    {{"InsWidth", "int", ""}, "169"},
    {{"FT1Left", "int", ""}, "37"},
    {{"FT1Top", "int", ""}, "358"},
    {{"FT1Width", "int", ""}, "110"},
    {{"VF1Left", "int", ""}, "170"},
    {{"VF1Top", "int", ""}, "358"},
    {{"VF1Width", "int", ""}, "55"},
    {{"PF1Left", "int", ""}, "301"},
    {{"PF1Top", "int", ""}, "358"},
    {{"PF1Width", "int", ""}, "80"},
    {{"FT2Left", "int", ""}, "414"},
    {{"FT2Top", "int", ""}, "358"},
    {{"VF2Left", "int", ""}, "527"},
    {{"VF2Top", "int", ""}, "358"},
    {{"PF2Left", "int", ""}, "678"},
    {{"PF2Top", "int", ""}, "358"},
    {{"FT3Left", "int", ""}, "37"},
    {{"FT3Top", "int", ""}, "376"},
    {{"VF3Left", "int", ""}, "170"},
    {{"VF3Top", "int", ""}, "376"},
    {{"PF3Left", "int", ""}, "301"},
    {{"PF3Top", "int", ""}, "376"},
    {{"FT4Left", "int", ""}, "414"},
    {{"FT4Top", "int", ""}, "376"},
    {{"VF4Left", "int", ""}, "527"},
    {{"VF4Top", "int", ""}, "376"},
    {{"PF4Left", "int", ""}, "678"},
    {{"PF4Top", "int", ""}, "376"},
    {{"FT5Left", "int", ""}, "37"},
    {{"FT5Top", "int", ""}, "394"},
    {{"VF5Left", "int", ""}, "170"},
    {{"VF5Top", "int", ""}, "394"},
    {{"PF5Left", "int", ""}, "301"},
    {{"PF5Top", "int", ""}, "394"},
    {{"FT6Left", "int", ""}, "414"},
    {{"FT6Top", "int", ""}, "394"},
    {{"VF6Left", "int", ""}, "527"},
    {{"VF6Top", "int", ""}, "394"},
    {{"PF6Left", "int", ""}, "678"},
    {{"PF6Top", "int", ""}, "394"},
    {{"Atualizado", "datetime", ""}, nullptr},
    {{"QtdeFaturas", "varchar", "1"}, "6"},
    {{"CCDLeft", "int", ""}, "18"},
    {{"CCDWidth", "int", ""}, "56"},
    {{"CDELeft", "int", ""}, "94"},
    {{"CDEWidth", "int", ""}, "263"},
    {{"CSTLeft", "int", ""}, "369"},
    {{"CSTWidth", "int", ""}, "18"},
    {{"CUNLeft", "int", ""}, "404"},
    {{"CUNWidth", "int", ""}, "30"},
    {{"CQTLeft", "int", ""}, "440"},
    {{"CQTWidth", "int", ""}, "45"},
    {{"CUTLeft", "int", ""}, "493"},
    {{"CUTWidth", "int", ""}, "53"},
    {{"CFLeft", "int", ""}, "618"},
    {{"CFWidth", "int", ""}, "36"},
    {{"CVTLeft", "int", ""}, "554"},
    {{"CVTWidth", "int", ""}, "59"},
    {{"CICLeft", "int", ""}, "666"},
    {{"CICWidth", "int", ""}, "37"},
    {{"IPIPLeft", "int", ""}, "708"},
    {{"IPIPWidth", "int", ""}, "37"},
    {{"IPIVLeft", "int", ""}, "750"},
    {{"IPIVWidth", "int", ""}, "37"},
    {{"BicLeft", "int", ""}, "56"},
    {{"BIcTop", "int", ""}, "37"},
    {{"BIcWidth", "int", ""}, "70"},
    {{"IcmLeft", "int", ""}, "245"},
    {{"IcmTop", "int", ""}, "37"},
    {{"IcmWidth", "int", ""}, "70"},
    {{"BISLeft", "int", ""}, "377"},
    {{"BISTop", "int", ""}, "37"},
    {{"BISWidth", "int", ""}, "70"},
    {{"VISLeft", "int", ""}, "546"},
    {{"VISTop", "int", ""}, "37"},
    {{"VISWidth", "int", ""}, "70"},
    {{"VLPLeft", "int", ""}, "678"},
    {{"VLPTop", "int", ""}, "37"},
    {{"VLPWidth", "int", ""}, "70"},
    {{"VLFLeft", "int", ""}, "56"},
    {{"VLFTop", "int", ""}, "60"},
    {{"VLFWidth", "int", ""}, "70"},
    {{"VLSLeft", "int", ""}, "245"},
    {{"VLSTop", "int", ""}, "60"},
    {{"VLSWidth", "int", ""}, "70"},
    {{"OUTLeft", "int", ""}, "377"},
    {{"OUTTop", "int", ""}, "60"},
    {{"OUTWidth", "int", ""}, "70"},
    {{"IPILeft", "int", ""}, "546"},
    {{"IPITop", "int", ""}, "60"},
    {{"IPIWidth", "int", ""}, "70"},
    {{"VLTLeft", "int", ""}, "678"},
    {{"VLTTop", "int", ""}, "60"},
    {{"VLTWidth", "int", ""}, "70"},
    {{"TNMLeft", "int", ""}, "18"},
    {{"TNMTop", "int", ""}, "124"},
    {{"TNMWidth", "int", ""}, "339"},
    {{"TENLeft", "int", ""}, "18"},
    {{"TENTop", "int", ""}, "158"},
    {{"TENWidth", "int", ""}, "339"},
    {{"TMNLeft", "int", ""}, "414"},
    {{"TMNTop", "int", ""}, "158"},
    {{"TMNWidth", "int", ""}, "158"},
    {{"TEMLeft", "int", ""}, "452"},
    {{"TEMTop", "int", ""}, "124"},
    {{"TEMWidth", "int", ""}, "15"},
    {{"TPLLeft", "int", ""}, "490"},
    {{"TPLTop", "int", ""}, "124"},
    {{"TPLWidth", "int", ""}, "68"},
    {{"TUALeft", "int", ""}, "584"},
    {{"TUATop", "int", ""}, "124"},
    {{"TUAWidth", "int", ""}, "15"},
    {{"TUBLeft", "int", ""}, "584"},
    {{"TUBTop", "int", ""}, "158"},
    {{"TUBWidth", "int", ""}, "15"},
    {{"TCGLeft", "int", ""}, "618"},
    {{"TCGTop", "int", ""}, "124"},
    {{"TCGWidth", "int", ""}, "150"},
    {{"TINLeft", "int", ""}, "618"},
    {{"TINTop", "int", ""}, "158"},
    {{"TINWidth", "int", ""}, "150"},
    {{"TQTLeft", "int", ""}, "18"},
    {{"TQTTop", "int", ""}, "196"},
    {{"TQTWidth", "int", ""}, "94"},
    {{"TESLeft", "int", ""}, "150"},
    {{"TESTop", "int", ""}, "196"},
    {{"TESWidth", "int", ""}, "94"},
    {{"TMALeft", "int", ""}, "282"},
    {{"TMATop", "int", ""}, "196"},
    {{"TMAWidth", "int", ""}, "94"},
    {{"TNULeft", "int", ""}, "403"},
    {{"TNUTop", "int", ""}, "196"},
    {{"TNUWidth", "int", ""}, "94"},
    {{"TPBLeft", "int", ""}, "540"},
    {{"TPBTop", "int", ""}, "196"},
    {{"TPBWidth", "int", ""}, "94"},
    {{"TPSLeft", "int", ""}, "675"},
    {{"TPSTop", "int", ""}, "196"},
    {{"TPSWidth", "int", ""}, "94"},
    {{"NNBLeft", "int", ""}, "697"},
    {{"NNBTop", "int", ""}, "407"},
    {{"NNBWidth", "int", ""}, "75"},
    {{"Ob1Left", "int", ""}, "18"},
    {{"Ob1Top", "int", ""}, "245"},
    {{"Ob1Width", "int", ""}, "320"},
    {{"Ob2Left", "int", ""}, "18"},
    {{"Ob2Top", "int", ""}, "263"},
    {{"Ob3Left", "int", ""}, "18"},
    {{"Ob3Top", "int", ""}, "282"},
    {{"Ob4Left", "int", ""}, "18"},
    {{"Ob4Top", "int", ""}, "301"},
    {{"Ob5Left", "int", ""}, "18"},
    {{"Ob5Top", "int", ""}, "320"},
    {{"Ob6Left", "int", ""}, "18"},
    {{"Ob6Top", "int", ""}, "339"},
    {{"RodEmiLeft", "int", ""}, "544"},
    {{"RodEmiTop", "int", ""}, "344"},
    {{"ImprimeServico", "char", "1"}, "F"},
    {{"ImprimeDocumentoNFiscal", "char", "1"}, "T"},
    {{"ImprimeObservacaoSuperior", "char", "1"}, "T"},
    {{"CodSer1Left", "int", ""}, "16"},
    {{"CodSer1Top", "int", ""}, "10"},
    {{"CodSer1Width", "int", ""}, "63"},
    {{"DescSer1Left", "int", ""}, "92"},
    {{"DescSer1Width", "int", ""}, "261"},
    {{"ValSer1Left", "int", ""}, "374"},
    {{"ValSer1Width", "int", ""}, "95"},
    {{"TotSer1Left", "int", ""}, "512"},
    {{"TotSer1Width", "int", ""}, "74"},
    {{"QtdSer1Left", "int", ""}, "588"},
    {{"UndSer1Left", "int", ""}, "634"},
    {{"CodSer2Top", "int", ""}, "30"},
    {{"CodSer3Top", "int", ""}, "50"},
    {{"CodSer4Top", "int", ""}, "70"},
    {{"BaseIssLeft", "int", ""}, "672"},
    {{"BaseIssTop", "int", ""}, "18"},
    {{"BaseIssWidth", "int", ""}, "74"},
    {{"AliqIssLeft", "int", ""}, "672"},
    {{"AliqIssTop", "int", ""}, "0"},
    {{"IssLeft", "int", ""}, "672"},
    {{"IssTop", "int", ""}, "46"},
    {{"IssWidth", "int", ""}, "74"},
    {{"TotalServicoLeft", "int", ""}, "672"},
    {{"TotalServicoTop", "int", ""}, "70"},
    {{"TotalServicoWidth", "int", ""}, "74"},
};

// Nine columns have no default and are left out of the insert: QtdeFaturas, Atualizado, the three
// IrrfNome measures, the three NumRod measures and JurosAtraso. Obs1 to Obs6 and NomeServico hold
// text rather than positions, and some of it has accents, as in "Serviço". This is why defaults
// are read as UTF-8 while column names are read as Latin-1. Their sizes, 100 and 50, equal those
// of the columns of the same names in kImpNFS; keep the two in step.
const ColunaComPadrao kConfigNSF[] = {
    {{"QtdeFaturas", "varchar", "2"}, nullptr},
    {{"CabecalhoTam", "int", ""}, "279"},
    {{"RodapeTam", "int", ""}, "706"},
    {{"PapelAlt", "double", "10,4"}, "1122"},
    {{"PapelLargura", "int", ""}, "793"},
    {{"Atualizado", "datetime", ""}, nullptr},
    {{"Obs1", "varchar", "100"}, "N/Fatura Serviço:"},
    {{"Obs1CabLeft", "int", ""}, "12"},
    {{"Obs1CabTop", "int", ""}, "79"},
    {{"Obs1CabWidth", "int", ""}, "578"},
    {{"Obs2", "varchar", "100"}, "A Favor de:"},
    {{"Obs2CabLeft", "int", ""}, "12"},
    {{"Obs2CabTop", "int", ""}, "107"},
    {{"Obs2CabWidth", "int", ""}, "69"},
    {{"Obs3", "varchar", "100"}, "Procedência:"},
    {{"Obs3CabLeft", "int", ""}, "13"},
    {{"Obs3CabTop", "int", ""}, "134"},
    {{"Obs3CabWidth", "int", ""}, "89"},
    {{"Obs4", "varchar", "100"}, "Destino:"},
    {{"Obs4CabLeft", "int", ""}, "12"},
    {{"Obs4CabTop", "int", ""}, "183"},
    {{"Obs4CabWidth", "int", ""}, "503"},
    {{"Obs5", "varchar", "100"}, "Dados Bancários:"},
    {{"Obs5CabLeft", "int", ""}, "12"},
    {{"Obs5CabTop", "int", ""}, "213"},
    {{"Obs5CabWidth", "int", ""}, "94"},
    {{"Obs6", "varchar", "100"}, "Banco:"},
    {{"Obs6CabLeft", "int", ""}, "12"},
    {{"Obs6CabTop", "int", ""}, "242"},
    {{"Obs6CabWidth", "int", ""}, "502"},
    {{"NumLeft", "int", ""}, "640"},
    {{"NumTop", "int", ""}, "577"},
    {{"NumWidth", "int", ""}, "100"},
    {{"CFOLeft", "int", ""}, "449"},
    {{"CFOTop", "int", ""}, "14"},
    {{"CFOWidth", "int", ""}, "135"},
    {{"NomeServico", "varchar", "50"}, "Transporte"},
    {{"NomLeft", "int", ""}, "448"},
    {{"NomTop", "int", ""}, "36"},
    {{"NomWidth", "int", ""}, "100"},
    {{"CliLeft", "int", ""}, "88"},
    {{"CliTop", "int", ""}, "108"},
    {{"CliWidth", "int", ""}, "490"},
    {{"CPFLeft", "int", ""}, "615"},
    {{"CPFTop", "int", ""}, "185"},
    {{"CPFWidth", "int", ""}, "150"},
    {{"EmtLeft", "int", ""}, "448"},
    {{"EmtTop", "int", ""}, "58"},
    {{"EmtWidth", "int", ""}, "56"},
    {{"VenLeft", "int", ""}, "560"},
    {{"VenTop", "int", ""}, "45"},
    {{"VenWidth", "int", ""}, "100"},
    {{"EndLeft", "int", ""}, "12"},
    {{"EndTop", "int", ""}, "159"},
    {{"EndWidth", "int", ""}, "250"},
    {{"BaiLeft", "int", ""}, "271"},
    {{"BaiTop", "int", ""}, "160"},
    {{"BaiWidth", "int", ""}, "164"},
    {{"CEPLeft", "int", ""}, "440"},
    {{"CEPTop", "int", ""}, "160"},
    {{"CEPWidth", "int", ""}, "75"},
    {{"MunLeft", "int", ""}, "107"},
    {{"MunTop", "int", ""}, "134"},
    {{"MunWidth", "int", ""}, "194"},
    {{"UFLeft", "int", ""}, "368"},
    {{"UFTop", "int", ""}, "135"},
    {{"UFWidth", "int", ""}, "20"},
    {{"CodLeft", "int", ""}, "10"},
    {{"CodWidth", "int", ""}, "35"},
    {{"CUNLeft", "int", ""}, "67"},
    {{"CUNWidth", "int", ""}, "30"},
    {{"CQTLeft", "int", ""}, "122"},
    {{"CQTWidth", "int", ""}, "45"},
    {{"CDELeft", "int", ""}, "187"},
    {{"CDEWidth", "int", ""}, "345"},
    {{"CUTLeft", "int", ""}, "560"},
    {{"CUTWidth", "int", ""}, "81"},
    {{"CVTLeft", "int", ""}, "666"},
    {{"CVTWidth", "int", ""}, "80"},
    {{"IssLeft", "int", ""}, "400"},
    {{"IssTop", "int", ""}, "30"},
    {{"IssWidth", "int", ""}, "70"},
    {{"AliLeft", "int", ""}, "280"},
    {{"AliTop", "int", ""}, "24"},
    {{"AliWidth", "int", ""}, "100"},
    {{"JurLeft", "int", ""}, "223"},
    {{"JurTop", "int", ""}, "69"},
    {{"JurWidth", "int", ""}, "211"},
    {{"IrrfNomeLeft", "int", ""}, nullptr},
    {{"IrrfNomeTop", "int", ""}, nullptr},
    {{"IrrfNomeWidth", "int", ""}, nullptr},
    {{"IrrfLeft", "int", ""}, "685"},
    {{"IrrfTop", "int", ""}, "40"},
    {{"IrrfWidth", "int", ""}, "70"},
    {{"VLSLeft", "int", ""}, "171"},
    {{"VLSTop", "int", ""}, "24"},
    {{"VLSWidth", "int", ""}, "70"},
    {{"DescLeft", "int", ""}, "550"},
    {{"DescTop", "int", ""}, "71"},
    {{"DescWidth", "int", ""}, "70"},
    {{"VLTLeft", "int", ""}, "665"},
    {{"VLTTop", "int", ""}, "26"},
    {{"VLTWidth", "int", ""}, "70"},
    {{"FTNLeft", "int", ""}, "220"},
    {{"FTNTop", "int", ""}, "103"},
    {{"FTNWidth", "int", ""}, "63"},
    {{"DPVLeft", "int", ""}, "314"},
    {{"DPVTop", "int", ""}, "104"},
    {{"DPVWidth", "int", ""}, "80"},
    {{"DPNLeft", "int", ""}, "426"},
    {{"DPNTop", "int", ""}, "103"},
    {{"DPNWidth", "int", ""}, "100"},
    {{"FTDLeft", "int", ""}, "564"},
    {{"FTDTop", "int", ""}, "104"},
    {{"FTDWidth", "int", ""}, "80"},
    {{"CliFatLeft", "int", ""}, "219"},
    {{"CliFatTop", "int", ""}, "153"},
    {{"CliFatWidth", "int", ""}, "421"},
    {{"CPFFatLeft", "int", ""}, "259"},
    {{"CPFFatTop", "int", ""}, "259"},
    {{"CPFFatWidth", "int", ""}, "150"},
    {{"EndFatLeft", "int", ""}, "219"},
    {{"EndFatTop", "int", ""}, "180"},
    {{"EndFatWidth", "int", ""}, "250"},
    {{"BaiFatLeft", "int", ""}, "475"},
    {{"BaiFatTop", "int", ""}, "181"},
    {{"BaiFatWidth", "int", ""}, "164"},
    {{"CEPFatLeft", "int", ""}, "219"},
    {{"CEPFatTop", "int", ""}, "232"},
    {{"CEPFatWidth", "int", ""}, "75"},
    {{"MunFatLeft", "int", ""}, "219"},
    {{"MunFatTop", "int", ""}, "207"},
    {{"MunFatWidth", "int", ""}, "194"},
    {{"UFFatLeft", "int", ""}, "703"},
    {{"UFFatTop", "int", ""}, "207"},
    {{"UFFatWidth", "int", ""}, "20"},
    {{"InsFatLeft", "int", ""}, "473"},
    {{"InsFatTop", "int", ""}, "258"},
    {{"InsFatWidth", "int", ""}, "169"},
    {{"ExtFatLeft", "int", ""}, "273"},
    {{"ExtFatTop", "int", ""}, "307"},
    {{"ExtFatWidth", "int", ""}, "459"},
    {{"NumRodLeft", "int", ""}, nullptr},
    {{"NumRodTop", "int", ""}, nullptr},
    {{"NumRodWidth", "int", ""}, nullptr},
    {{"JurosAtraso", "double", "16,4"}, nullptr},
};

// Apart from the two paper sizes and Atualizado, the list consists of complete Left, Top and Width
// triples, sixteen groups in all, without the gaps of kConfigNF. Atualizado is the one column
// without a default, so the first row names 50 of the 51 columns.
const ColunaComPadrao kConfigDp[] = {
    {{"PapelAlt", "double", "10,4"}, "153"},
    {{"PapelLargura", "int", ""}, "213"},
    {{"Atualizado", "datetime", ""}, nullptr},
    {{"FTVLeft", "int", ""}, "361"},
    {{"FTVTop", "int", ""}, "171"},
    {{"FTVWidth", "int", ""}, "110"},
    {{"FTNLeft", "int", ""}, "707"},
    {{"FTNTop", "int", ""}, "45"},
    {{"FTNWidth", "int", ""}, "63"},
    {{"DPVLeft", "int", ""}, "194"},
    {{"DPVTop", "int", ""}, "171"},
    {{"DPVWidth", "int", ""}, "80"},
    {{"DPNLeft", "int", ""}, "35"},
    {{"DPNTop", "int", ""}, "171"},
    {{"DPNWidth", "int", ""}, "100"},
    {{"FTDLeft", "int", ""}, "665"},
    {{"FTDTop", "int", ""}, "171"},
    {{"FTDWidth", "int", ""}, "80"},
    {{"CliLeft", "int", ""}, "129"},
    {{"CliTop", "int", ""}, "258"},
    {{"CliWidth", "int", ""}, "490"},
    {{"CPFLeft", "int", ""}, "84"},
    {{"CPFTop", "int", ""}, "308"},
    {{"CPFWidth", "int", ""}, "150"},
    {{"EmtLeft", "int", ""}, "496"},
    {{"EmtTop", "int", ""}, "103"},
    {{"EmtWidth", "int", ""}, "56"},
    {{"EndLeft", "int", ""}, "84"},
    {{"EndTop", "int", ""}, "274"},
    {{"EndWidth", "int", ""}, "250"},
    {{"BaiLeft", "int", ""}, "348"},
    {{"BaiTop", "int", ""}, "274"},
    {{"BaiWidth", "int", ""}, "164"},
    {{"CEPLeft", "int", ""}, "463"},
    {{"CEPTop", "int", ""}, "291"},
    {{"CEPWidth", "int", ""}, "75"},
    {{"MunLeft", "int", ""}, "84"},
    {{"MunTop", "int", ""}, "291"},
    {{"MunWidth", "int", ""}, "194"},
    {{"UFLeft", "int", ""}, "637"},
    {{"UFTop", "int", ""}, "291"},
    {{"UFWidth", "int", ""}, "20"},
    {{"FoneLeft", "int", ""}, "624"},
    {{"FoneTop", "int", ""}, "274"},
    {{"FoneWidth", "int", ""}, "125"},
    {{"InsLeft", "int", ""}, "531"},
    {{"InsTop", "int", ""}, "308"},
    {{"InsWidth", "int", ""}, "169"},
    {{"ExtLeft", "int", ""}, "140"},
    {{"ExtTop", "int", ""}, "373"},
    {{"ExtWidth", "int", ""}, "560"},
};


// Work table without a default row. Fatura1 to Fatura6, with their due dates and values, fix the
// limit at six bills for an invoice, which agrees with the default "6" of QtdeFaturas and with the
// six FT, VF and PF groups in kConfigNF. A seventh bill would need three columns here and its
// positions in the layout. Numero, Maquina and Empresa recur in kTstNF with the same types and
// sizes; change them in both lists, or a value that fits one table may not fit the other.
const ColunaDeclarada kImpNF[] = {
    {"NumeroNota", "varchar", "8"},
    {"Numero", "varchar", "20"},
    {"Maquina", "varchar", "2"},
    {"Entrada", "varchar", "3"},
    {"Saida", "varchar", "3"},
    {"CFOP", "varchar", "5"},
    {"Natureza", "varchar", "40"},
    {"Cliente", "varchar", "60"},
    {"CPFCGC", "varchar", "20"},
    {"Emissao", "Date", ""},
    {"DataES", "Date", ""},
    {"HoraES", "varchar", "5"},
    {"Endereco", "varchar", "50"},
    {"Bairro", "varchar", "30"},
    {"CEP", "varchar", "12"},
    {"Municipio", "varchar", "30"},
    {"FoneFax", "varchar", "40"},
    {"UF", "varchar", "2"},
    {"InscricaoEstadual", "varchar", "20"},
    {"Fatura1", "varchar", "20"},
    {"VencimentoFatura1", "date", ""},
    {"ValorFatura1", "double", "16,4"},
    {"Fatura2", "varchar", "20"},
    {"VencimentoFatura2", "date", ""},
    {"ValorFatura2", "double", "16,4"},
    {"Fatura3", "varchar", "20"},
    {"VencimentoFatura3", "date", ""},
    {"ValorFatura3", "double", "16,4"},
    {"Fatura4", "varchar", "20"},
    {"VencimentoFatura4", "date", ""},
    {"ValorFatura4", "double", "16,4"},
    {"Fatura5", "varchar", "20"},
    {"VencimentoFatura5", "date", ""},
    {"ValorFatura5", "double", "16,4"},
    {"Fatura6", "varchar", "20"},
    {"VencimentoFatura6", "date", ""},
    {"ValorFatura6", "double", "16,4"},
    {"BaseIcms", "double", "16,4"},
    {"ValorIcms", "double", "16,4"},
    {"BaseIcmsSubs", "double", "16,4"},
    {"ValorIcmsSubs", "double", "16,4"},
    {"ValorProdutos", "double", "16,4"},
    {"ValorFrete", "double", "16,4"},
    {"ValorSeguro", "double", "16,4"},
    {"OutrasDespesas", "double", "16,4"},
    {"ValorIPI", "double", "16,4"},
    {"ValorTotal", "double", "16,4"},
    {"TransNome", "varchar", "50"},
    {"Frete", "varchar", "1"},
    {"Placa", "varchar", "15"},
    {"UF1", "varchar", "2"},
    {"TransCGC", "varchar", "20"},
    {"TransEnd", "varchar", "50"},
    {"TransMun", "varchar", "30"},
    {"TransInsc", "varchar", "20"},
    {"UF2", "varchar", "2"},
    {"TransQtde", "varchar", "10"},
    {"TransEspecie", "varchar", "20"},
    {"TransMarca", "varchar", "20"},
    {"TransNumero", "varchar", "20"},
    {"TransPesoBruto", "varchar", "20"},
    {"TransPesoLiquido", "varchar", "20"},
    {"Obs1", "varchar", "50"},
    {"Obs2", "varchar", "50"},
    {"Obs3", "varchar", "50"},
    {"Obs4", "varchar", "50"},
    {"Obs5", "varchar", "50"},
    {"Obs6", "varchar", "50"},
    {"Obs1Cab", "varchar", "150"},
    {"Obs2Cab", "varchar", "150"},
    {"Obs3Cab", "varchar", "150"},
    {"Obs4Cab", "varchar", "150"},
    {"Obs5Cab", "varchar", "150"},
    {"Obs6Cab", "varchar", "150"},
    {"Empresa", "varchar", "15"},
};

// The item side of the product invoice, kept apart from the header in kImpNF: code, description,
// unit, quantity, price, taxes and total of an item. Amounts, rates and quantities share the 16,4
// format of the header's money columns, so moving a figure between the two tables loses no
// decimals. Detalhada is a blob and so is not bound by the 70 characters of Descricao.
const ColunaDeclarada kTstNF[] = {
    {"Numero", "varchar", "20"},
    {"Maquina", "varchar", "2"},
    {"Codigo", "varchar", "11"},
    {"Descricao", "varchar", "70"},
    {"PrecoVenda", "double", "16,4"},
    {"CodigoFornecedor", "varchar", "22"},
    {"ICMS", "double", "16,4"},
    {"Qtde", "double", "16,4"},
    {"Desconto", "double", "16,4"},
    {"Acrescimo", "double", "16,4"},
    {"Total", "double", "16,4"},
    {"SitTrib", "varchar", "4"},
    {"Unidade", "varchar", "3"},
    {"ClassificacaoFiscal", "varchar", "15"},
    {"IPI", "double", "16,4"},
    {"VlIPI", "double", "16,4"},
    {"Detalhada", "blob", ""},
    {"Empresa", "varchar", "15"},
};

// Holds the invoice data that does not depend on the customer: operation, dates, totals, withheld
// taxes with their percentages, carrier and remarks. The carrier columns from TransNome to
// TransPesoLiquido and both sets of Obs columns have the same names and sizes as in kImpNF, so a
// text that fits here fits there too. Entrada and Saida differ: one character here, three there.
// The table has no defaults because CriaLocDadosNF gives it a blank row.
const ColunaDeclarada kDadosNF[] = {
    {"Natureza", "varchar", "40"},
    {"NumeroNotaFiscal", "Int", ""},
    {"Entrada", "char", "1"},
    {"Saida", "char", "1"},
    {"CFOP", "varchar", "5"},
    {"Emissao", "date", ""},
    {"DataES", "date", ""},
    {"HoraES", "varchar", "5"},
    {"BaseIcms", "double", "16,4"},
    {"ValorIcms", "double", "16,4"},
    {"BaseIcmsSubs", "double", "16,4"},
    {"ValorIcmsSubs", "double", "16,4"},
    {"ValorProdutos", "double", "16,4"},
    {"ValorFrete", "double", "16,4"},
    {"ValorSeguro", "double", "16,4"},
    {"OutrasDespesas", "double", "16,4"},
    {"ValorIPI", "double", "16,4"},
    {"ValorTotal", "double", "16,4"},
    {"ValorINSS", "double", "16,4"},
    {"ValorPIS", "double", "16,4"},
    {"ValorCOFINS", "double", "16,4"},
    {"ValorCSLL", "double", "16,4"},
    {"ValorIrrf", "double", "16,4"},
    {"PerINSS", "double", "16,4"},
    {"PerPIS", "double", "16,4"},
    {"PerCOFINS", "double", "16,4"},
    {"PerCSLL", "double", "16,4"},
    {"PerIrrf", "double", "16,4"},
    {"TransNome", "varchar", "50"},
    {"Frete", "varchar", "1"},
    {"Placa", "varchar", "15"},
    {"UF1", "varchar", "2"},
    {"TransCGC", "varchar", "20"},
    {"TransEnd", "varchar", "50"},
    {"TransMun", "varchar", "30"},
    {"TransInsc", "varchar", "20"},
    {"UF2", "varchar", "2"},
    {"TransQtde", "varchar", "10"},
    {"TransEspecie", "varchar", "20"},
    {"TransMarca", "varchar", "20"},
    {"TransNumero", "varchar", "20"},
    {"TransPesoBruto", "varchar", "20"},
    {"TransPesoLiquido", "varchar", "20"},
    {"Obs1", "varchar", "50"},
    {"Obs2", "varchar", "50"},
    {"Obs3", "varchar", "50"},
    {"Obs4", "varchar", "50"},
    {"Obs5", "varchar", "50"},
    {"Obs6", "varchar", "50"},
    {"Obs1Cab", "varchar", "150"},
    {"Obs2Cab", "varchar", "150"},
    {"Obs3Cab", "varchar", "150"},
    {"Obs4Cab", "varchar", "150"},
    {"Obs5Cab", "varchar", "150"},
    {"Obs6Cab", "varchar", "150"},
};

// Data for the form laid out by kConfigDp. A row carries a single bill and a single duplicate,
// each with its own number and value, so there are no numbered columns as in kImpNF. Endereco
// takes 60 characters here against 50 in kImpNF and kImpNFS, which matters when an address is
// copied from this table to one of those.
const ColunaDeclarada kImpDup[] = {
    {"NumeroNota", "varchar", "8"},
    {"Cliente", "varchar", "60"},
    {"CPFCGC", "varchar", "20"},
    {"Emissao", "Date", ""},
    {"Endereco", "varchar", "60"},
    {"Bairro", "varchar", "30"},
    {"CEP", "varchar", "12"},
    {"Municipio", "varchar", "30"},
    {"FoneFax", "varchar", "40"},
    {"UF", "varchar", "2"},
    {"InscricaoEstadual", "varchar", "20"},
    {"Extenso", "varchar", "200"},
    {"ValorFatura", "double", "16,4"},
    {"Fatura", "varchar", "18"},
    {"ValorDuplicata", "double", "16,4"},
    {"Duplicata", "varchar", "18"},
    {"VencimentoFatura", "date", ""},
};

// One row holds four coupons side by side, told apart by the suffix 1 to 4, so a run of ten
// coupons needs three rows, the last one half filled. The seven fields of a coupon are those of
// kGruposCarne in the same order, and the suffix is the coupon number used in the layout's column
// names: ven2 is placed by Ven2Left, Ven2Top and Ven2Width. A fifth coupon would change this list,
// kPosicoesCarne and the loops that count to four.
const ColunaDeclarada kImpCarne[] = {
    {"recno", "int", ""},
    {"Cli1", "varchar", "60"}, {"end1", "varchar", "100"}, {"emi1", "date", ""}, {"ven1", "date", ""},
    {"doc1", "varchar", "40"}, {"tot1", "double", "16,4"}, {"val1", "double", "16,4"},
    {"Cli2", "varchar", "60"}, {"end2", "varchar", "100"}, {"emi2", "date", ""}, {"ven2", "date", ""},
    {"doc2", "varchar", "40"}, {"tot2", "double", "16,4"}, {"val2", "double", "16,4"},
    {"Cli3", "varchar", "60"}, {"end3", "varchar", "100"}, {"emi3", "date", ""}, {"ven3", "date", ""},
    {"doc3", "varchar", "40"}, {"tot3", "double", "16,4"}, {"val3", "double", "16,4"},
    {"Cli4", "varchar", "60"}, {"end4", "varchar", "100"}, {"emi4", "date", ""}, {"ven4", "date", ""},
    {"doc4", "varchar", "40"}, {"tot4", "double", "16,4"}, {"val4", "double", "16,4"},
};

// The booklet layout: the sheet, then left, top and width of each of the
// seven fields of each of the four coupons, with the default positions.
const char* const kGruposCarne[] = {"cli", "End", "Emi", "Ven", "Doc", "Tot", "Val"};
// Indexed by coupon, then field in the order of kGruposCarne, then left, top, width. The column
// names run in another order, field before coupon, so the loops that pair names with positions
// read [k][g][m] while g is the outer loop. For example [1][3] is {586, 90, 133}: coupon 2, field
// Ven, hence Ven2Left 586, Ven2Top 90 and Ven2Width 133. The coupons form two rows of two: coupons
// 1 and 2 start at top 38, coupons 3 and 4 at 204.
const int kPosicoesCarne[4][7][3] = {
    {{14, 38, 339}, {14, 62, 339}, {14, 90, 177}, {220, 88, 133}, {14, 120, 177}, {14, 148, 177}, {220, 152, 133}},
    {{380, 38, 339}, {380, 62, 339}, {380, 90, 177}, {586, 90, 133}, {380, 120, 177}, {380, 148, 177}, {586, 152, 133}},
    {{14, 204, 339}, {14, 226, 339}, {14, 254, 177}, {220, 252, 133}, {14, 284, 177}, {14, 312, 177}, {220, 316, 133}},
    {{382, 204, 339}, {380, 228, 339}, {380, 254, 177}, {586, 252, 133}, {380, 284, 177}, {380, 312, 177}, {586, 316, 133}},
};

// The service invoice and its bill part share this one flat table: header, a single set of item
// columns (Codigo, Descricao, Qtde, PrecoVenda, Total), four bills, four duplicates, the second
// address block ending in Fat, and the taxes. An invoice with several items thus needs several
// rows, since a row has room for one item. The four bills agree with the default "4" of
// QtdeFaturas in colunasConfigNS. The last columns, from BaseIss on, carry the names listed in
// kImpostosNotaServico.
const ColunaDeclarada kImpNFS[] = {
    {"NumeroNota", "varchar", "8"}, {"Numero", "varchar", "18"}, {"Cliente", "varchar", "60"},
    {"CPFCGC", "varchar", "20"}, {"Emissao", "date", ""}, {"Endereco", "varchar", "50"},
    {"Vendedor", "varchar", "20"}, {"Bairro", "varchar", "30"}, {"CEP", "varchar", "12"},
    {"Municipio", "varchar", "30"}, {"FoneFax", "varchar", "40"}, {"UF", "varchar", "2"},
    {"InscricaoEstadual", "varchar", "20"}, {"InscricaoMunicipal", "varchar", "20"},
    {"Fatura1", "varchar", "20"}, {"VencimentoFatura1", "date", ""}, {"ValorFatura1", "double", "16,4"},
    {"Fatura2", "varchar", "20"}, {"FormaPagamento", "varchar", "20"}, {"VencimentoFatura2", "date", ""},
    {"DescontoTotal", "double", "16,4"}, {"ValorFatura2", "double", "16,4"}, {"Fatura3", "varchar", "20"},
    {"VencimentoFatura3", "date", ""}, {"ValorFatura3", "double", "16,4"}, {"Fatura4", "varchar", "20"},
    {"VencimentoFatura4", "date", ""}, {"ValorFatura4", "double", "16,4"}, {"Codigo", "varchar", "11"},
    {"Descricao", "varchar", "70"}, {"PrecoVenda", "double", "16,4"}, {"Qtde", "double", "16,4"},
    {"Total", "double", "16,4"}, {"Unidade", "varchar", "3"}, {"Iss", "double", "16,4"},
    {"AliquotaIss", "double", "16,4"}, {"Irrf", "double", "16,4"}, {"ValorServicos", "double", "16,4"},
    {"ValorTotal", "double", "16,4"}, {"Juros", "varchar", "80"}, {"Duplicata1", "varchar", "20"},
    {"VencimentoDuplicata1", "date", ""}, {"FormaPagamento1", "varchar", "20"},
    {"ValorDuplicata1", "double", "16,4"}, {"Duplicata2", "varchar", "20"},
    {"VencimentoDuplicata2", "date", ""}, {"ValorDuplicata2", "double", "16,4"},
    {"Duplicata3", "varchar", "20"}, {"VencimentoDuplicata3", "date", ""},
    {"ValorDuplicata3", "double", "16,4"}, {"Duplicata4", "varchar", "20"},
    {"VencimentoDuplicata4", "date", ""}, {"ValorDuplicata4", "double", "16,4"}, {"Natureza", "varchar", "10"},
    {"NomeServico", "varchar", "50"}, {"Obs1", "varchar", "100"}, {"Obs2", "varchar", "100"},
    {"Obs3", "varchar", "100"}, {"Obs4", "varchar", "100"}, {"Obs5", "varchar", "100"},
    {"Obs6", "varchar", "100"}, {"CliFat", "varchar", "100"}, {"CPFFat", "varchar", "30"},
    {"EndFat", "varchar", "100"}, {"BaiFat", "varchar", "100"}, {"CEPFat", "varchar", "15"},
    {"MunFat", "varchar", "40"}, {"UFFat", "varchar", "2"}, {"InsFat", "varchar", "30"},
    {"Extenso", "varchar", "200"}, {"Retido", "double", "16,4"}, {"Liquido", "double", "16,4"},
    {"TotalCanhoto", "double", "16,4"}, {"Observacao", "blob", ""}, {"BaseIss", "double", "16,4"},
    {"Irrfaliquota", "double", "16,4"}, {"issaliquota", "double", "16,4"}, {"inssvalor", "double", "16,4"},
    {"inssaliquota", "double", "16,4"}, {"Pisvalor", "double", "16,4"}, {"Pisaliquota", "double", "16,4"},
    {"Cofinsvalor", "double", "16,4"}, {"Cofinsaliquota", "double", "16,4"}, {"Csllvalor", "double", "16,4"},
    {"Csllaliquota", "double", "16,4"},
};

// The service invoice's layout: the sheet, then left, top and width of each
// field group (the six item columns have no top), then the tax values. The
// default positions of each group; -1 where the default row leaves it null.
struct GrupoNotaServico {
  // Prefix of the column names: "Cli" gives CliLeft, CliTop and CliWidth. The prefix is joined to
  // the measure as it stands, so its letter case is kept in the declared name.
  const char* grupo;
  // A value of zero or more is a real position or size, zero included. The two negative values are
  // markers and never reach the database: -1 declares the column without a default, kSemTopo
  // declares no column at all.
  int left, top, width;
};
// Must differ from the -1 that stands for a null default, because the two lead to different
// tables: with -1 the column exists and is empty, with this value it does not exist. It is
// negative as well, so colunasConfigNS has to test for it before its general test for negative
// values.
constexpr int kSemTopo = -2;
// The order of the groups is the order of the columns in the table. There are 68 groups, and the
// six with kSemTopo (Cod, CUN, CQT, CDE, CUT, CVT) give two columns instead of three, so the list
// yields 68 * 3 - 6 = 198 columns. IrrfNome is the one group with -1, in all three measures. A
// group can be added here alone; the declaration, the default row and LinhaPadraoLayout pick it up
// through colunasConfigNS.
const GrupoNotaServico kGruposNotaServico[] = {
    {"Num", 707, 45, 63},      {"Cli", 125, 247, 490},    {"CPF", 84, 314, 150},     {"Emt", 496, 103, 81},
    {"Ven", 560, 45, 100},     {"End", 83, 268, 250},     {"Bai", 338, 267, 215},    {"CEP", 463, 291, 103},
    {"Mun", 84, 291, 217},     {"Fax", 169, 309, 226},    {"UF", 637, 291, 20},      {"Ins", 301, 315, 169},
    {"Inm", 485, 315, 169},    {"Ext", 81, 373, 671},     {"FT1", 10, 147, 147},     {"PF1", 205, 147, 50},
    {"Ret", 458, 197, 130},    {"Liq", 458, 220, 130},    {"FPF1", 80, 90, 53},      {"VF1", 304, 147, 86},
    {"FT2", 411, 147, 149},    {"PF2", 590, 147, 54},     {"VF2", 684, 147, 85},     {"FT3", 10, 169, 148},
    {"PF3", 205, 169, 53},     {"VF3", 304, 169, 86},     {"FT4", 411, 169, 148},    {"PF4", 590, 169, 52},
    {"VF4", 685, 169, 84},     {"Cod", 10, kSemTopo, 50}, {"CUN", 67, kSemTopo, 30}, {"CQT", 122, kSemTopo, 45},
    {"CDE", 187, kSemTopo, 345}, {"CUT", 560, kSemTopo, 81}, {"CVT", 666, kSemTopo, 80}, {"Iss", 318, 71, 70},
    {"IrrfNome", -1, -1, -1},  {"Irrf", 685, 40, 70},     {"VLS", 685, 10, 70},      {"Desc", 550, 71, 70},
    {"VLT", 685, 71, 70},      {"Num1", 43, 225, 94},     {"DP1", 23, 144, 149},     {"VD1", 211, 144, 84},
    {"FPD1", 80, 90, 100},     {"PD1", 330, 144, 46},     {"DP2", 390, 144, 148},    {"VD2", 597, 144, 84},
    {"PD2", 701, 144, 52},     {"DP3", 23, 174, 149},     {"VD3", 211, 174, 84},     {"PD3", 330, 174, 46},
    {"DP4", 390, 174, 148},    {"VD4", 597, 174, 84},     {"PD4", 701, 174, 52},     {"Obs", 40, 286, 510},
    {"Tot", 19, 406, 122},     {"Issbase", 24, 52, 82},   {"Irrfal", 152, 52, 82},   {"issal", 262, 52, 82},
    {"inssvl", 26, 263, 82},   {"inssal", 26, 245, 82},   {"Pisvl", 126, 263, 82},   {"Pisal", 126, 245, 82},
    {"Cofinsvl", 256, 263, 82}, {"Cofinsal", 256, 245, 82}, {"Csllvl", 402, 263, 82}, {"Csllal", 402, 245, 82},
};
// These eleven names are spelled exactly as in kImpNFS, although here they are columns of the
// layout table. They are values and not positions, hence the type double 16,4, and they stay null
// in the default row.
const char* const kImpostosNotaServico[] = {"BaseIss",      "Irrfaliquota", "issaliquota",    "inssvalor",
                                             "inssaliquota", "Pisvalor",     "Pisaliquota",    "Cofinsvalor",
                                             "Cofinsaliquota", "Csllvalor",  "Csllaliquota"};

// The layout's columns with their defaults; the names and values live as
// long as the program.
const std::vector<ColunaComPadrao>& colunasConfigNS() {
  // Owns the bytes of the names and numbers built below; the entries of colunas only point into
  // them. It is static and declared before colunas, so it exists when the initializer runs and is
  // destroyed after colunas at program end. Nothing may clear it or change its elements later, or
  // the pointers would dangle.
  static std::vector<QByteArray> textos;
  // The initializer runs once, on the first call, and C++ guarantees this even when threads arrive
  // together. Later calls return the finished list, so the texts are not built a second time.
  static const std::vector<ColunaComPadrao> colunas = [] {
    std::vector<ColunaComPadrao> c{{{"QtdeFaturas", "varchar", "2"}, "4"}, {{"CabecalhoTam", "int", ""}, "455"},
                                   {{"RodapeTam", "int", ""}, "448"},      {{"PapelAlt", "double", "10,4"}, "1122"},
                                   {{"PapelLargura", "int", ""}, "793"},   {{"Atualizado", "DateTime", ""}, nullptr}};
    // Six is the upper bound for a group: three names and three values. That reserves 68 * 6 = 408
    // places, while the list fills 393 of them: 198 names and 195 values, because the skipped tops
    // and the three null defaults take none. The vector therefore does not reallocate while
    // pointers to its texts are being handed out.
    textos.reserve(std::size(kGruposNotaServico) * 6);
    // Moves a temporary text into textos and returns the pointer to the stored one. Taking
    // constData from the temporary itself would leave a pointer to freed memory at the end of the
    // statement.
    auto texto = [](QByteArray t) { return textos.emplace_back(std::move(t)).constData(); };
    // Expands a group into its columns in the order Left, Top, Width. {"Cod", 10, kSemTopo, 50}
    // becomes CodLeft with default "10" and CodWidth with default "50".
    for (const GrupoNotaServico& g : kGruposNotaServico)
      for (const auto& [medida, valor] : {std::pair{"Left", g.left}, std::pair{"Top", g.top}, std::pair{"Width", g.width}}) {
        // Has to come before the test for negative values in the next statement; otherwise the six
        // item groups would get a Top column with a null default.
        if (valor == kSemTopo) continue;
        // The name is always stored, the value just when it is zero or more. For IrrfNome this
        // adds IrrfNomeLeft, IrrfNomeTop and IrrfNomeWidth with a null default, so they are
        // declared but missing from the insert.
        c.push_back({{texto(QByteArray(g.grupo) + medida), "int", ""}, valor < 0 ? nullptr : texto(QByteArray::number(valor))});
      }
    // These names are string literals and live as long as the program by themselves, so they need
    // no copy in textos. They follow the positions, which makes them the last columns of the
    // table.
    for (const char* imposto : kImpostosNotaServico) c.push_back({{imposto, "double", "16,4"}, nullptr});
    return c;
  }();
  // CriaLocConfigNS and LinhaPadraoLayout both read this list, so the row written to the table and
  // the defaults reported to callers cannot drift apart.
  return colunas;
}


// Strips the defaults and passes the bare columns on, because DeclararTabela expects a contiguous
// array of ColunaDeclarada, and in ColunaComPadrao these are interleaved with the default
// pointers. The copy ends with this function, the texts it points to do not. It writes no row;
// callers run gravarLinhaPadrao afterwards.
void declararColunasLayout(const QString& tabela, const ColunaComPadrao* colunas, size_t quantidade) {
  std::vector<ColunaDeclarada> declaradas;
  for (size_t i = 0; i < quantidade; ++i) declaradas.push_back(colunas[i].coluna);
  DeclararTabela(kLocal, tabela, declaradas.data(), declaradas.size());
}

// Takes the length from the array type, so a constant table can grow without a count to maintain.
// It accepts true arrays only; the list of configns is a vector and uses the overload above with
// pointer and size.
template <size_t N>
void declararColunasLayout(const QString& tabela, const ColunaComPadrao (&colunas)[N]) {
  declararColunasLayout(tabela, colunas, N);
}

// The default row, written only while the table has no row; `mostrar` shows
// the failure to open the table (which leaves it without a row until the next
// run).
void gravarLinhaPadrao(const QString& tabela, const QString& campoTeste, const ColunaComPadrao* colunas,
                       size_t quantidade, bool mostrar) {
  // Works in three steps: leave if the table has rows, check that it can be opened, then insert a
  // single row built from the columns that have a default. The table must have been declared
  // before, since the insert names its columns.
  TFormProceda& p = *FormProceda;
  // This is what protects a layout changed by the user: as soon as the table has a row, nothing
  // below runs, and changed defaults in the constant tables do not reach that installation.
  if (!p.TabelaVazia(tabela, kLocal, campoTeste)) return;
  TConsulta q;
  // The rows are not read; the query just shows whether the table can be opened. It is closed
  // again before the insert, so no open result set on the table remains while it is written.
  if (!p.AbreQueryAvisoCria(q, &p.VarnelLocal, QStringLiteral("select * from ") + tabela, mostrar)) return;
  q.Close();
  QStringList nomes, valores;
  for (size_t i = 0; i < quantidade; ++i) {
    // Skips the name and the value together, which keeps the two lists the same length and paired
    // by position. The column is then left to the database's own default. In confignf, for
    // example, FonteLetra goes in as Arial while Atualizado does not appear in the statement.
    if (!colunas[i].padrao) continue;
    nomes << QLatin1String(colunas[i].coluna.nome);
    // UTF-8, because some defaults have accents, such as "Procedência:" in kConfigNSF; the column
    // names are plain ASCII, for which Latin-1 is enough.
    valores << TextoSql(QString::fromUtf8(colunas[i].padrao));
  }
  // With no columns, as for dadosnf, both lists are empty and the statement reads "insert into
  // dadosnf () VALUES ()", so this use depends on the local database accepting empty lists, as
  // MySQL does. The result is not checked here. If no row was written, the table is still empty on
  // the next run and the insert is tried again.
  ExecutaSqlLocal(QStringLiteral("insert into ") + tabela + QStringLiteral(" (") + nomes.join(QLatin1Char(',')) +
                  QStringLiteral(") VALUES (") + valores.join(QLatin1Char(',')) + QLatin1Char(')'));
}

// Shortcut for the constant tables; it always asks for the failure to be shown. A caller that
// wants silence, or has no array, calls the five-argument version directly.
template <size_t N>
void gravarLinhaPadrao(const QString& tabela, const QString& campoTeste, const ColunaComPadrao (&colunas)[N]) {
  gravarLinhaPadrao(tabela, campoTeste, colunas, N, true);
}

}  // namespace

// Gives the default values of a layout table without touching the database, keyed by column name
// in lowercase: for "confignf" the key fonteletra holds Arial. Columns without a default are
// absent from the map, so a lookup has to cope with a missing key. The table name is compared with
// its letter case and without the loc prefix; for any other name the map comes back empty.
QMap<QString, QString> LinhaPadraoLayout(const QString& tabela) {
  QMap<QString, QString> linha;
  // Applies the same rules as gravarLinhaPadrao: null defaults are skipped, names are Latin-1 and
  // values UTF-8. The values are left unquoted here because they go to a caller and not into a
  // statement. Lowercasing evens out spellings such as BicLeft and BIcTop in kConfigNF.
  const auto juntar = [&linha](const ColunaComPadrao* colunas, size_t quantidade) {
    for (size_t i = 0; i < quantidade; ++i)
      if (colunas[i].padrao)
        linha.insert(QString::fromLatin1(colunas[i].coluna.nome).toLower(), QString::fromUtf8(colunas[i].padrao));
  };
  // The names exclude one another, so at most one of these tests succeeds and the map never mixes
  // two layouts.
  if (tabela == QLatin1String("confignf")) juntar(kConfigNF, std::size(kConfigNF));
  if (tabela == QLatin1String("configns")) juntar(colunasConfigNS().data(), colunasConfigNS().size());
  if (tabela == QLatin1String("confignsf")) juntar(kConfigNSF, std::size(kConfigNSF));
  if (tabela == QLatin1String("configdp")) juntar(kConfigDp, std::size(kConfigDp));
  // This layout has no list of ColunaComPadrao, so its defaults are assembled here from
  // kGruposCarne and kPosicoesCarne. The paper sizes 450 and 213 are written a second time in
  // CriaLocConfigCarne; change them in both places. Atualizado is left out of the map although the
  // inserted row has it, since its value is the date of the run and not a fixed default.
  if (tabela == QLatin1String("configcarne")) {
    linha.insert(QStringLiteral("papelalt"), QStringLiteral("450"));
    linha.insert(QStringLiteral("papellargura"), QStringLiteral("213"));
    const char* const medidas[] = {"left", "top", "width"};
    // Builds 7 * 4 * 3 = 84 keys. With g = 3, k = 1 and m = 0 the key is "ven" + "2" + "left" and
    // the value is kPosicoesCarne[1][3][0], so ven2left holds 586. The coupon number in the name
    // starts at 1, the array index at 0.
    for (int g = 0; g < 7; ++g)
      for (int k = 0; k < 4; ++k)
        for (int m = 0; m < 3; ++m)
          linha.insert(QString::fromLatin1(kGruposCarne[g]).toLower() + QString::number(k + 1) + QLatin1String(medidas[m]),
                       QString::number(kPosicoesCarne[k][g][m]));
  }
  return linha;
}

// Ties the key of each table to the method that declares it. The part after the backslash is the
// name that method passes to DeclararTabela, in lowercase; a new table needs its line here as well
// as its method. The doubled backslash in the source is a single one in the key.
void TGenericoDb::declararLayout() {
  Declarar(QStringLiteral("loc\\confignf"), &TGenericoDb::CriaLocConfigNF);
  Declarar(QStringLiteral("loc\\impnf"), &TGenericoDb::CriaLocImpNF);
  Declarar(QStringLiteral("loc\\tstnf"), &TGenericoDb::CriaLocTstNF);
  Declarar(QStringLiteral("loc\\dadosnf"), &TGenericoDb::CriaLocDadosNF);
  Declarar(QStringLiteral("loc\\confignsf"), &TGenericoDb::CriaLocConfigNSF);
  Declarar(QStringLiteral("loc\\configns"), &TGenericoDb::CriaLocConfigNS);
  Declarar(QStringLiteral("loc\\impnfs"), &TGenericoDb::CriaLocImpNFS);
  Declarar(QStringLiteral("loc\\configdp"), &TGenericoDb::CriaLocConfigDp);
  Declarar(QStringLiteral("loc\\impdup"), &TGenericoDb::CriaLocImpDup);
  Declarar(QStringLiteral("loc\\configcarne"), &TGenericoDb::CriaLocConfigCarne);
  Declarar(QStringLiteral("loc\\impcarne"), &TGenericoDb::CriaLocImpCarne);
}

// The order matters here and in the other layout methods: the table is declared first, because
// both the test for an empty table and the insert refer to its columns. The field name passed
// along must be a column of this same table.
void TGenericoDb::CriaLocConfigNF(QObject*) {
  declararColunasLayout(QStringLiteral("confignf"), kConfigNF);
  gravarLinhaPadrao(QStringLiteral("confignf"), QStringLiteral("FonteLetra"), kConfigNF);
}

// Same two steps with kConfigNSF. Since that list includes label texts, the default row fixes the
// first wording on the form as well as the positions.
void TGenericoDb::CriaLocConfigNSF(QObject*) {
  declararColunasLayout(QStringLiteral("confignsf"), kConfigNSF);
  gravarLinhaPadrao(QStringLiteral("confignsf"), QStringLiteral("QtdeFaturas"), kConfigNSF);
}

// The columns come from a vector, so the versions with pointer and size are called, with true
// passed explicitly as the array shortcut does. Both steps use the same list, so the insert cannot
// name a column that was not declared.
void TGenericoDb::CriaLocConfigNS(QObject*) {
  const std::vector<ColunaComPadrao>& colunas = colunasConfigNS();
  declararColunasLayout(QStringLiteral("configns"), colunas.data(), colunas.size());
  gravarLinhaPadrao(QStringLiteral("configns"), QStringLiteral("QtdeFaturas"), colunas.data(), colunas.size(), true);
}

// Tests on PapelAlt, as this layout has neither FonteLetra nor QtdeFaturas.
void TGenericoDb::CriaLocConfigDp(QObject*) {
  declararColunasLayout(QStringLiteral("configdp"), kConfigDp);
  gravarLinhaPadrao(QStringLiteral("configdp"), QStringLiteral("PapelAlt"), kConfigDp);
}

// Passes a null pointer with a count of zero: the loop over the columns is then not entered and
// the pointer is never read. The blank row lets later code update the record without first
// checking whether it has to insert one. As with the layouts, a row already present is left as it
// is, including whatever the last invoice stored in it.
void TGenericoDb::CriaLocDadosNF(QObject*) {
  DeclararTabela(kLocal, QStringLiteral("dadosnf"), kDadosNF);
  // One blank row, kept between invoices; a failed open writes nothing.
  gravarLinhaPadrao(QStringLiteral("dadosnf"), QStringLiteral("natureza"), nullptr, 0, false);
}

// This and the next four methods declare work tables and write no row: their content belongs to a
// print run and has no defaults. The column lists are true arrays, so no count is passed and a
// list can grow on its own.
void TGenericoDb::CriaLocImpNF(QObject*) { DeclararTabela(kLocal, QStringLiteral("impnf"), kImpNF); }
void TGenericoDb::CriaLocTstNF(QObject*) { DeclararTabela(kLocal, QStringLiteral("tstnf"), kTstNF); }
void TGenericoDb::CriaLocImpNFS(QObject*) { DeclararTabela(kLocal, QStringLiteral("impnfs"), kImpNFS); }
void TGenericoDb::CriaLocImpDup(QObject*) { DeclararTabela(kLocal, QStringLiteral("impdup"), kImpDup); }
void TGenericoDb::CriaLocImpCarne(QObject*) { DeclararTabela(kLocal, QStringLiteral("impcarne"), kImpCarne); }

// Does the work of declararColunasLayout and gravarLinhaPadrao by itself, because its names are
// computed and its row includes a date that is known only at run time. The table gets 4 fixed
// columns and 84 positions. Unlike gravarLinhaPadrao, it does not open the table as a check before
// the insert.
void TGenericoDb::CriaLocConfigCarne(QObject*) {
  // Columns in their declared order: the sheet, then for each field group
  // the four coupons (cli1Left .. Val4Width).
  std::vector<QByteArray> nomes;
  // Field outside, coupon in the middle, measure inside: cli1Left, cli1Top, cli1Width, cli2Left
  // and so on. The insert below walks the same order with a running index, so a change to this
  // nesting must be made there too.
  for (const char* grupo : kGruposCarne)
    for (int k = 1; k <= 4; ++k)
      for (const char* medida : {"Left", "Top", "Width"})
        nomes.push_back(QByteArray(grupo) + QByteArray::number(k) + medida);
  std::vector<ColunaDeclarada> colunas{
      {"Recno", "Int", ""}, {"PapelAlt", "double", "10,4"}, {"PapelLargura", "int", ""}, {"Atualizado", "DateTime", ""}};
  // The columns point into nomes, so nomes must not be changed from here on and has to live until
  // DeclararTabela returns. It is used once more below for the names in the insert.
  for (const QByteArray& n : nomes) colunas.push_back({n.constData(), "int", ""});
  DeclararTabela(kLocal, QStringLiteral("configcarne"), colunas.data(), colunas.size());

  TFormProceda& p = *FormProceda;
  // A row already present ends the method here, after the declaration, so new columns can still be
  // declared while the user's positions stay.
  if (!p.TabelaVazia(QStringLiteral("configcarne"), kLocal, QStringLiteral("recno"))) return;
  // The first three names and values are paired by position with the two paper sizes and the date.
  // The date comes from DataDisplay of the main form and is added as DataSql returns it, without
  // TextoSql. The other layouts leave Atualizado out of their default row.
  QStringList campos{QStringLiteral("PapelAlt"), QStringLiteral("PapelLargura"), QStringLiteral("Atualizado")};
  QStringList valores{TextoSql(QStringLiteral("450")), TextoSql(QStringLiteral("213")),
                      RotinasData::DataSql(p.DataDisplay.Text)};
  // Runs through nomes in step with the three loops, so at any point it equals g * 12 + k * 3 + m.
  // With g = 3, k = 1 and m = 0 it is 39, and nomes[39] is Ven2Left, which receives
  // kPosicoesCarne[1][3][0], that is 586.
  size_t i = 0;
  // Must nest exactly like the loops that filled nomes. Every position is a plain integer, so a
  // different order would raise no error and would simply place fields at the coordinates of
  // others.
  for (int g = 0; g < 7; ++g)
    for (int k = 0; k < 4; ++k)
      for (int m = 0; m < 3; ++m) {
        campos << QString::fromLatin1(nomes[i++]);
        valores << TextoSql(QString::number(kPosicoesCarne[k][g][m]));
      }
  // A failing insert is only logged; the next run tries again.
  ExecutaSqlLocal(QStringLiteral("insert into configcarne (") + campos.join(QLatin1Char(',')) +
                  QStringLiteral(") VALUES (") + valores.join(QLatin1Char(',')) + QLatin1Char(')'));
}
