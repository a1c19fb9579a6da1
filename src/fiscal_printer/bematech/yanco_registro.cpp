// The Bematech driver's registration of the installed printer.
#include "fiscal_printer/bematech/yanco_imp.h"
#include "fiscal_printer/identidade_ecf.h"
#include "fiscal_printer/registro_ecf.h"
#include "shared/rotinas_numero.h"

bool TYancoImp::GravaNumeroSerie() {
  const QString serie = PegaNumeroSerie();
  // Without a serial number nothing is changed or registered.
  if (serie.isEmpty()) return false;
  IdentidadeEcf().NumeroSerieEcf = serie.left(30).trimmed();
  // Rewrites the total as a plain number of up to 15 significant digits without trailing zeros, so
  // a parsed 1234.50 is registered as "1234.5".
  const QString gt =
      QString::number(RotinasNumero::TextoParaValor(RetornaInformacao(QStringLiteral("gt")).trimmed()), 'g', 15);
  const QString crz = RetornaInformacao(QStringLiteral("Crz"));
  RegistrarImpressoraEcf(RetornaInformacao(QStringLiteral("numfab")), crz, gt);
  return true;
}
