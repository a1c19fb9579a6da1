// Where the fiscal printer layer meets the terminal configuration: each
// configuration load of the PAF edition with a model recreates the layer,
// handing it the model, the port and the settings it works with, and sets
// up the device at the port (the emulated printer, whose state file lives in
// the program folder).
#include <QDir>

#include "fiscal_printer/emulador/bemafi32.h"
#include "fiscal_printer/emulador/ecf_emulada.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "schema/carga_configuracao.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

namespace {

void prepararDispositivo(const QString& modelo) {
  const QString pasta = FormProceda ? FormProceda->PastaPrograma() : QDir::currentPath();
  const QString arquivo = QDir(pasta).filePath(QStringLiteral("ecfemulada.json"));
  TEcfEmulada& ecf = EcfEmulada();
  if (ecf.Arquivo() != arquivo) {
    const bool nova = !QFile::exists(arquivo);
    ecf.UsarArquivo(arquivo);
    // A new installation's printer: a serial of its own, as two real
    // printers have (two registers on one server tell their coupons apart).
    if (nova) ecf.DefinirModelo(modelo, TEcfEmulada::UnidadeDaPasta(pasta));
  }
  Bemafi32DefinirPasta(pasta);
  Bemafi32DefinirPorta(IdentidadeEcf().PortaEcf);
}

}  // namespace

void LigarCamadaFiscal() {
  // A payment form's form on the printer and a tax situation's code are
  // checked with the printer before they are stored, not at a coupon.
  Vizinhos().RecusaDoDispositivo = [](const QString& tabela, const std::function<QString(const QString&)>& valor,
                                      QString& coluna) -> QString {
    if (!GrImpFiscal || ImpressoraFiscal.trimmed().isEmpty()) return QString();
    const QString t = tabela.toLower();
    if (t == QLatin1String("formapag")) {
      coluna = QStringLiteral("codigoformapagamento");
      return GrImpFiscal->RecusaFormaPagamento(valor(coluna));
    }
    if (t == QLatin1String("tributo")) {
      coluna = QStringLiteral("codigofiscal");
      return GrImpFiscal->RecusaCodigoFiscal(valor(coluna));
    }
    return QString();
  };
  RecriarImpressoraFiscal = [] {
    TIdentidadeEcf& id = IdentidadeEcf();
    id.ImpressoraFiscal = ImpressoraFiscal;
    id.PortaEcf = PortaFiscalNome;
    TConfiguracaoEcf& c = ConfiguracaoEcf();
    c.ChaveEadPublica = ChaveEadPublica;
    c.ChaveEadPrivada = ChaveEadPrivada;
    c.LaudoPaf = LaudoPaf;
    c.TipoTef = TipoTef;
    c.Otm = FormProceda ? FormProceda->ValorSqlSeguro(QStringLiteral("select otm from configgrl limit 0,1"),
                                                      &FormProceda->VarnelLocal)
                        : QString();
    c.EsperaMs = 0;
    VerificarSerieEcf = true;
    prepararDispositivo(ImpressoraFiscal);
    delete GrImpFiscal;
    GrImpFiscal = new TGrImpFiscal;
    // A model the layer refuses leaves the terminal without a fiscal printer.
    if (!GrImpFiscal->InicializaImpressora() && id.ImpressoraFiscal.isEmpty()) ImpressoraFiscal.clear();
  };
}
