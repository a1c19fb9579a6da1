// The CAT-52 file ("Nota Fiscal Paulista") of the configured printer.
#include "fiscal_printer/bematech/yanco_imp.h"
#include "fiscal_printer/daruma/daruma_imp.h"
#include "fiscal_printer/elgin/elgin_termica_imp.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "fiscal_printer/sweda/sweda_imp.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

void TGrImpFiscal::RelatorioCAT52(const QString& caminho, const QString& inicio, const QString& fim) {
  if (!InicializaPorta(QString())) {
    MostrarMensagem(AtalhosHub::apelido() + QStringLiteral(", erro ao inicializar porta da impressora !!!"), kAtencao,
                    QStringLiteral("OK"), 0, CorMensagem::Vermelho);
    return;
  }
  const QString modelo = IdentidadeEcf().ImpressoraFiscal;
  if (TElginTermicaImp* elgin = DriverDe<TElginTermicaImp>();
      elgin && (modelo == QLatin1String("Elgin FIT") || modelo == QLatin1String("Elgin K")))
    elgin->LeituraXElgin();
  if (TDarumaImp* daruma = DriverDe<TDarumaImp>()) daruma->RelatorioCAT52(inicio, fim);
  if (TSwedaImp* sweda = DriverDe<TSwedaImp>()) sweda->SwedaRelatorioCAT52(inicio);
  if (TYancoImp* yanco = DriverDe<TYancoImp>(); yanco && modelo != QLatin1String("Bematech - MP20-FI")) {
    QString arquivo = caminho;
    yanco->RelatorioCAT52(arquivo, inicio);
  }
}
