// The cash drawer attached to the fiscal printer and the authentication of
// a document placed in the printer.
#include <QApplication>

#include "fiscal_printer/apoio_dia_fiscal.h"
#include "fiscal_printer/bematech/mp20/mp20_imp.h"
#include "fiscal_printer/bematech/yanco_imp.h"
#include "fiscal_printer/catalogo_ecf.h"
#include "fiscal_printer/daruma/daruma_imp.h"
#include "fiscal_printer/elgin/elgin_imp.h"
#include "fiscal_printer/emulador/dll1efc3.h"
#include "fiscal_printer/elgin/elgin_termica_imp.h"
#include "fiscal_printer/epson/epson_imp.h"
#include "fiscal_printer/sweda/sweda_imp.h"
#include "fiscal_printer/emulador/dll32phi.h"
#include "fiscal_printer/schalter/schalter_imp.h"
#include "fiscal_printer/urano/urano_imp.h"
#include "fiscal_printer/urano/urano_termica_imp.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"

using namespace ApoioDiaFiscal;

namespace {

// Exact model names, parted by commas and matched with `MembroDaLista`. A Bematech model missing
// from this text gets no drawer command in `AbrirGavetaClick`, unless its driver is a `TMp20Imp`,
// which is tested before the list.
const char* const kGavetaBematech =
    "Yanco 8000,Bematech - MP2000 TH FI,Bematech - MP25-FI 2,Bematech - MP2100 TH FI,Bematech - MP3000 TH "
    "FI,Bematech - MP6000 TH FI,Bematech - MP4000 TH FI,Bematech - MP20-FI 2";

}  // namespace

// Asks for the operator's release first and opens the port second, so a refusal never touches the
// printer. The driver is then found by its class, one cast after another; a branch that handles it
// returns, and the Bematech family comes last.
void TGrImpFiscal::AbrirGavetaClick() {
  if (!liberar(QStringLiteral("Abrir Caixa Registradora"), QStringLiteral("AbreCaixaRegistradora"),
               QStringLiteral("Abrir Caixa Registradora")))
    return;
  if (!InicializaPorta(QStringLiteral("Gaveta"))) {
    MostrarMensagem(QStringLiteral("Erro ao Inicializar Porta da Impressora !!!"), QStringLiteral("Atenção"),
                    QStringLiteral("OK"));
    cursorPadrao();
    return;
  }
  const QString& m = modelo();
  // The Daruma and Sweda drivers tell their own failures.
  if (TDarumaImp* d = DriverDe<TDarumaImp>()) {
    d->RetornoDaruma(d->AbrirGaveta());
    return;
  }
  // Both the driver class and the model list must match. A Sweda model outside the list does not
  // return here but goes on through the tests below.
  if (TSwedaImp* sw = DriverDe<TSwedaImp>(); sw && MembroDaLista(m, ListasEcf::Sweda4)) {
    sw->SwedaAbrirGaveta();
    return;
  }
  if (DriverDe<TUranoImp>()) {
    // The leading `::` picks the library's global function rather than a member. Its code is kept
    // in `RetornoEcf` and handed to the Urano driver to be shown.
    TUranoImp::MostrarRetorno(RetornoEcf = ::AbreGaveta());
    return;
  }
  if (DriverDe<TSchalterImp>()) {
    // Code 0 is success and shows nothing. Another code is shown as a bare number: 5 gives
    // "Retorno Abrindo Gaveta: 5".
    if (const int r = RetornoEcf = ecfAbreGaveta(); r != 0)
      MostrarMensagem(QStringLiteral("Retorno Abrindo Gaveta: ") + QString::number(r), QStringLiteral("Atenção"),
                      QStringLiteral("OK"));
    return;
  }
  if (TElginImp* e = DriverDe<TElginImp>()) {
    e->AbrirGaveta();
    return;
  }
  if (TElginTermicaImp* e = DriverDe<TElginTermicaImp>()) {
    e->AbrirGaveta();
    return;
  }
  // The Urano FIT's drawer is not driven by the printer.
  if (TUranoTermicaImp* u = DriverDe<TUranoTermicaImp>()) {
    u->AbrirGaveta();
    return;
  }
  if (TEpsonTermicaImp* e = DriverDe<TEpsonTermicaImp>()) {
    e->AbrirGaveta();
    return;
  }
  // Without a driver of this family, which includes having no driver at all, the click ends here
  // with no message. `TMp20Imp` is looked for only past this guard, so it too must be reachable
  // through `YancoImp`.
  TYancoImp* yanco = YancoImp();
  if (!yanco) return;
  if (TMp20Imp* mp20 = DriverDe<TMp20Imp>()) {
    if (!mp20->Mp20AbrirGaveta()) {
      erro(QStringLiteral(", Erro de Comunicação Física com a Impressora !!!"));
      SaidaCupomClick();
    }
  } else if (MembroDaLista(m, kGavetaBematech)) {
    yanco->AbrirGaveta();
  }
}

// The prompt comes before the port is opened because the document has to be in place when the
// command goes out. Whatever branch is taken, the operation ends with one call of
// `SaidaCupomClick`.
void TGrImpFiscal::AutenticaDocumentoClick() {
  MostrarMensagem(apelido() + QStringLiteral(", Posicione o Documento para Autenticação e Tecle (Enter) !!!"),
                  QStringLiteral("Autenticação"), QStringLiteral("OK"), 0, CorMensagem::Amarelo);
  if (!InicializaPorta(QStringLiteral("Autentica"))) {
    erro(QStringLiteral(", Erro ao Inicializar Porta da Impressora !!!"));
    cursorPadrao();
  } else {
    const QString& m = modelo();
    TYancoImp* yanco = YancoImp();
    // Of the Bematech models only the two MP-20 FI authenticate.
    TMp20Imp* mp20 = DriverDe<TMp20Imp>();
    // The MP-20 FI is known by its driver class and the MP20-FI 2 by its model name, and each
    // authenticates through its own routine. Other Bematech models match no branch and go straight
    // to the closing call.
    if (yanco && (mp20 || m == QLatin1String("Bematech - MP20-FI 2"))) {
      if (!(mp20 ? mp20->Mp20AutenticaDocumento() : yanco->AutenticaDocumento())) {
        erro(QStringLiteral(", Erro de Comunicação Física com a Impressora !!!"));
        SaidaCupomClick();
        // Returns here because `SaidaCupomClick` has just run; going on would run it a second time
        // and log an authentication that failed.
        return;
      }
      log(QStringLiteral("Fiscal"), QStringLiteral("Autenticação de Documento"));
    } else if (TSwedaImp* sw = DriverDe<TSwedaImp>()) {
      // This branch and the two after it write the log line only when the driver reports success.
      if (sw->SwedaAutenticacao()) log(QStringLiteral("Fiscal"), QStringLiteral("Autenticação de Documento"));
    } else if (TElginTermicaImp* e = DriverDe<TElginTermicaImp>()) {
      if (e->AutenticaDocumento()) log(QStringLiteral("Fiscal"), QStringLiteral("Autenticação de Documento"));
    } else if (TEpsonTermicaImp* ep = DriverDe<TEpsonTermicaImp>()) {
      if (ep->AutenticaDocumento()) log(QStringLiteral("Fiscal"), QStringLiteral("Autenticação de Documento"));
    }
  }
  // Reached also after a port failure and for models that have no authentication branch.
  SaidaCupomClick();
}
