#include "paf/modulo_paf.h"

#include "fiscal_printer/menu_paf.h"
#include "paf/telas/arquivos_mfd_paf.h"
#include "paf/telas/cat52_paf.h"
#include "paf/telas/fita_detalhe_paf.h"
#include "paf/telas/memoria_fiscal_paf.h"
#include "paf/telas/menu_fiscal_paf.h"
#include "paf/telas/movimento_por_ecf.h"

void RegistrarModuloPaf(const DefinirEntradaPaf& definir) {
  definir(QStringLiteral("TMenuFiscalPAF.Executar"), EntradaMenuFiscalPaf);
  // The fiscal-memory reading of the menu's LMFC and LMFS buttons: the kind,
  // then the form shown modally.
  definir(QStringLiteral("TMenuPafMemoriaFiscal.ShowModal"), [](const QStringList& a) {
    TJanelaMemoriaFiscal f;
    if (!a.isEmpty()) f.DefinirTipoLeitura(a.value(0));
    f.ShowModal();
    return true;
  });
  definir(QStringLiteral("TMenuPafArqMFD.ShowModal"), EntradaArquivoMfdPaf);
  definir(QStringLiteral("TMenuPafEspelhoMFD.ShowModal"), EntradaEspelhoMfdPaf);
  // The cashier's utilities: the CAT-52 file and the detail-tape capture.
  definir(QStringLiteral("TCaixaGeralNotaPaulistaCat52.executar"), EntradaCat52Paf);
  definir(QStringLiteral("TCaixaGeralCapturarFitaDetalhe.Executar"), EntradaFitaDetalhePaf);
  CriarMenuPafMovimentoPorEcf() = [] { return std::make_unique<TJanelaMovimentoPorEcf>(); };
  CriarMenuPafMemoriaFiscal() = [] { return std::make_unique<TJanelaMemoriaFiscal>(); };
}
