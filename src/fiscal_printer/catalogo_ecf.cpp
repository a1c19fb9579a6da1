/*
 * Keeps the table that ties each model name to a driver and two codes, and the comma-joined name
 * lists used to pick a branch for a model. The two are searched differently: the table by whole
 * name, the lists by substring, so a short name can match a list that spells only a longer one.
 * Table and lists are independent constants, so a new or renamed model has to be entered in both,
 * spelled alike down to the spaces.
 */
#include "fiscal_printer/catalogo_ecf.h"

// Built on the first call and kept until the program ends, so references to the list and pointers
// to its entries stay valid.
const QList<TModeloEcf>& CatalogoEcf() {
  using D = TDriverModelo;
  static const QList<TModeloEcf> catalogo{
      {"Bematech - MP2000 TH FI", D::Yanco, "03", "030801"},
      {"Bematech - MP2100 TH FI", D::Yanco, "03", "030902"},
      {"Bematech - MP3000 TH FI", D::Yanco, "03", "031901"},
      {"Bematech - MP4000 TH FI", D::Yanco, "03", "032101"},
      {"Bematech - MP6000 TH FI", D::Yanco, "03", "031704"},
      {"Bematech - MP25-FI 2", D::Yanco, "03", "031004"},
      {"Yanco 8000", D::Yanco, "03", ""},
      {"Bematech - MP20-FI", D::Yanco, "03", "030701"},
      {"Bematech - MP20-FI 2", D::Bema2, "03", "030508"},
      {"Daruma FS345", D::Daruma, "26", "080805"},
      {"Daruma FS600", D::Daruma, "25", "080805"},
      {"Daruma FS700", D::Daruma, "25", "080805"},
      {"Sweda IF ST100", D::Sweda, "07", "sweda"},
      {"Sweda IF ST120", D::Sweda, "07", "sweda"},
      {"Sweda IF ST200", D::Sweda, "07", "sweda"},
      {"Sweda IF ST1000", D::Sweda, "07", "sweda"},
      {"Sweda IFS-7000 I", D::Sweda, "07", "sweda"},
      {"Elgin ECF IF 500 1E", D::Elgin, "", ""},
      {"Elgin FIT", D::ElginTermica, "", ""},
      {"Elgin K", D::ElginTermica, "", ""},
      {"Urano 1EFC", D::Urano, "", ""},
      {"Urano FIT", D::UranoTermica, "", ""},
      {"Schalter 5SFI 1E", D::Schalter, "", ""},
      {"Epson TM-T81FII", D::EpsonTermica, "", ""},
  };
  return catalogo;
}

// Compares the whole name, case included: "Bematech - MP20-FI" finds its own Yanco entry and not
// the Bema2 one of "Bematech - MP20-FI 2". An empty or unlisted name gives null, which the caller
// must test.
const TModeloEcf* ModeloDoCatalogo(const QString& modelo) {
  for (const TModeloEcf& m : CatalogoEcf())
    if (modelo == QLatin1String(m.Nome)) return &m;
  return nullptr;
}

namespace ListasEcf {
// Const pointers at namespace level are private to their source file by default; the extern
// declarations in the included header give these external linkage.
const char* const Sweda5 = "Sweda IF ST200,Sweda IF ST100,Sweda IF ST120,Sweda IF ST1000,Sweda IFS-7000 I";
const char* const Sweda4 = "Sweda IF ST200,Sweda IF ST100,Sweda IF ST120,Sweda IF ST1000";
const char* const Daruma = "Daruma FS345,Daruma FS600,Daruma FS700";
const char* const BematechMfd7 =
    "Yanco 8000,Bematech - MP2000 TH FI,Bematech - MP3000 TH FI,Bematech - MP25-FI 2,Bematech - MP2100 TH "
    "FI,Bematech - MP4000 TH FI,Bematech - MP6000 TH FI";
const char* const BematechMfd7SegundaOrdem =
    "Yanco 8000,Bematech - MP25-FI 2,Bematech - MP2000 TH FI,Bematech - MP3000 TH FI,Bematech - MP6000 TH "
    "FI,Bematech - MP2100 TH FI,Bematech - MP4000 TH FI";
const char* const BematechVenda7 =
    "Bematech - MP6000 TH FI,Bematech - MP2100 TH FI,Yanco 8000,Bematech - MP2000 TH FI,Bematech - MP25-FI "
    "2,Bematech - MP3000 TH FI,Bematech - MP4000 TH FI";
const char* const BematechAbertura8 =
    "Bematech - MP6000 TH FI,Bematech - MP2100 TH FI,Yanco 8000,Bematech - MP2000 TH FI,Bematech - MP25-FI "
    "2,Bematech - MP20-FI 2,Bematech - MP3000 TH FI,Bematech - MP4000 TH FI";
// This list spells out the shorter "Bematech - MP20-FI", so "Bematech - MP20-FI 2" is not a
// member, whereas BematechAbertura8 holds the longer name and matches both.
const char* const BematechInicializacao8 =
    "Bematech - MP2000 TH FI,Yanco 8000,Bematech - MP2100 TH FI,Bematech - MP3000 TH FI,Bematech - MP4000 TH "
    "FI,Bematech - MP6000 TH FI,Bematech - MP20-FI,Bematech - MP25-FI 2";
const char* const BematechVerificacao =
    "Bematech - MP2000 TH FI,Bematech - MP2100 TH FI,Bematech - MP25-FI 2,Bematech - MP6000 TH FI,Bematech - "
    "MP3000 TH FI,Bematech - MP4000 TH FI,Bematech - MP6000 TH FI";
const char* const BematechTh6 =
    "Yanco 8000,Bematech - MP2000 TH FI,Bematech - MP2100 TH FI,Bematech - MP3000 TH FI,Bematech - MP4000 TH "
    "FI,Bematech - MP6000 TH FI";
const char* const BematechTh5 =
    "Yanco 8000,Bematech - MP2000 TH FI,Bematech - MP2100 TH FI,Bematech - MP3000 TH FI,Bematech - MP4000 TH FI";
const char* const BematechTh6SegundaOrdem =
    "Yanco 8000,Bematech - MP2000 TH FI,Bematech - MP3000 TH FI,Bematech - MP2100 TH FI,Bematech - MP4000 TH "
    "FI,Bematech - MP6000 TH FI";
const char* const BematechTef6 =
    "Bematech - MP20-FI 2,Yanco 8000,Bematech - MP2000 TH FI,Bematech - MP2100 TH FI,Bematech - MP3000 TH "
    "FI,Bematech - MP4000 TH FI";
const char* const BematechTh5Informacao =
    "Bematech - MP2000 TH FI,Bematech - MP3000 TH FI,Bematech - MP2100 TH FI,Bematech - MP6000 TH FI,Bematech - "
    "MP4000 TH FI";
const char* const BematechCupom =
    "Bematech - MP6000 TH FI,Bematech - MP2100 TH FI,Yanco 8000,Bematech - MP2000 TH FI,Bematech - MP25-FI "
    "2,Bematech - MP3000 TH FI,Bematech - MP4000 TH FI,Bematech - MP20-FI 2";
const char* const BematechCancela =
    "Yanco 8000,Bematech - MP2000 TH FI,Bematech - MP3000 TH FI,Bematech - MP25-FI 2,Bematech - MP2100 TH "
    "FI,Bematech - MP4000 TH FI,Bematech - MP6000 TH FI,Bematech - MP20-FI 2";
const char* const DarumaMfd = "Daruma FS600,Daruma FS700";
}  // namespace ListasEcf

// The empty test is needed because any text contains the empty string, which would put an unset
// model in every list.
bool MembroDaLista(const QString& modelo, const char* lista) {
  return !modelo.isEmpty() && QLatin1String(lista).contains(modelo);
}

// Cuts out whole names, so BematechCupom yields "Bematech - MP20-FI 2" but not "Bematech -
// MP20-FI", though MembroDaLista accepts both.
QStringList ModelosDaLista(const char* lista) { return QString::fromLatin1(lista).split(QLatin1Char(',')); }

bool ModeloSweda(const QString& modelo) { return MembroDaLista(modelo, ListasEcf::Sweda5); }
