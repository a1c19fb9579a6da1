// The CAT-52 file ("Nota Fiscal Paulista") of the configured printer.
#include <QApplication>

#include "fiscal_printer/bematech/yanco_imp.h"
#include "fiscal_printer/catalogo_ecf.h"
#include "fiscal_printer/daruma/daruma_imp.h"
#include "fiscal_printer/elgin/elgin_termica_imp.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "fiscal_printer/sweda/sweda_imp.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

namespace {

// Lists are matched by substring, so "Bematech - MP20-FI" also passes in kCat52Bematech through
// the entry "Bematech - MP20-FI 2".
const char* const kCat52Elgin = "Elgin FIT,Elgin K";
const char* const kCat52Daruma = "Daruma FS345,Daruma FS600,Daruma FS700";
const char* const kCat52Sweda = "Sweda IF ST200,Sweda IF ST100,Sweda IF ST120,Sweda IF ST1000,Sweda IFS-7000 I";
const char* const kCat52Bematech =
    "Yanco 8000,Bematech - MP2000 TH FI,Bematech - MP3000 TH FI,Bematech - MP25-FI 2,Bematech - MP2100 TH "
    "FI,Bematech - MP4000 TH FI,Bematech - MP6000 TH FI,Bematech - MP20-FI 2";

}  // namespace

// Each driver gets only what its call takes: Daruma the two dates, Sweda the start date, Bematech
// the path and the start date, Elgin nothing. A model in none of the four lists, or one whose
// driver is not loaded, ends without a message.
void TGrImpFiscal::RelatorioCAT52(const QString& caminho, const QString& inicio, const QString& fim) {
  if (!InicializaPorta(QString())) {
    // After the message the whole override cursor stack is popped, because one restore undoes just
    // one override and a cursor set twice would stay.
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", erro ao inicializar porta da impressora !!!"), kAtencao,
                    QStringLiteral("OK"), 0, CorMensagem::Vermelho);
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    return;
  }
  // By the model's list (the first one it belongs to), through the driver
  // that model drives.
  const QString modelo = IdentidadeEcf().ImpressoraFiscal;
  if (MembroDaLista(modelo, kCat52Elgin)) {
    if (TElginTermicaImp* elgin = DriverDe<TElginTermicaImp>()) elgin->LeituraXElgin();
  } else if (MembroDaLista(modelo, kCat52Daruma)) {
    if (TDarumaImp* daruma = DriverDe<TDarumaImp>()) daruma->RelatorioCAT52(inicio, fim);
  } else if (MembroDaLista(modelo, kCat52Sweda)) {
    if (TSwedaImp* sweda = DriverDe<TSwedaImp>()) sweda->SwedaRelatorioCAT52(inicio);
  } else if (MembroDaLista(modelo, kCat52Bematech)) {
    // The MP-20 FI 2 drives the same library as the TH models.
    if (TYancoImp* yanco = YancoImp()) {
      // caminho is const, so the driver works on a local copy and nothing it does to that text
      // reaches the caller.
      QString arquivo = caminho;
      yanco->RelatorioCAT52(arquivo, inicio);
    }
  }
}
