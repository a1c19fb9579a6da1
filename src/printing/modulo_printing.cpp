// The printing services the hub and the report forms reach through the
// start-up slots: the previews and the template runs.
#include <QProgressBar>

#include "platform/impressora_relatorio.h"
#include "printing/modulo_printing.h"
#include "printing/contrato_geral.h"
#include "printing/fatura.h"
#include "printing/nota_promissoria.h"
#include "printing/pre_imprime.h"
#include "printing/telas/define_carne.h"
#include "printing/telas/define_cheque.h"
#include "printing/telas/define_fatura.h"
#include "printing/telas/define_fiscal.h"
#include "printing/telas/define_servico.h"
#include "printing/telas/define_servico_fatura.h"
#include "printing/telas/nota_fiscal_servico.h"
#include "printing/telas/nota_fiscal_venda.h"
#include "printing/telas/recibo_novo.h"
#include "shared/proceda.h"
#include "shared/vizinhos.h"

namespace {

// Runs one template in a modal window. The titles, operator, version and logo travel in shared
// variables, while the complete map goes to the report itself.
void executarModelo(const QString& arquivo, const QMap<QString, QString>& valores) {
  // A new window for each run, freed afterwards also when the run fails.
  PreImprimeFast = new TPreImprimeFast;
  // A key missing from the map gives an empty string, so a title left by an earlier run does not
  // show up in this one. The keys are case-sensitive, and "versaosistema" is all lower case.
  TituloPrincipal = valores.value(QStringLiteral("TituloPrincipal"));
  TituloSecundario = valores.value(QStringLiteral("TituloSecundario"));
  TituloTerciario = valores.value(QStringLiteral("TituloTerciario"));
  Operador = valores.value(QStringLiteral("Operador"));
  VersaoSistema = valores.value(QStringLiteral("versaosistema"));
  LogoTipo = valores.value(QStringLiteral("LogoTipo"));
  // Nothing thrown here leaves the function, so the clean-up below runs in every case; the caller
  // gets no sign of a failed run.
  try {
    PreImprimeFast->frxReport1->Valores = valores;
    PreImprimeFast->frxReport1->LoadFromFile(arquivo, false);
    PreImprimeFast->ShowModal();
  } catch (...) {
  }
  // The window may already be gone after the modal run, hence the test. The report is deleted
  // first and its pointer cleared, so that closing and destroying the window do not meet a deleted
  // report.
  if (PreImprimeFast) {
    delete PreImprimeFast->frxReport1;
    PreImprimeFast->frxReport1 = nullptr;
    PreImprimeFast->close();
    delete PreImprimeFast.data();
  }
}

}  // namespace

// Fills the shared service slots, so other modules can open previews without including the
// printing headers. The "Pré Impressão" window is created at its first use, with the main form as
// parent, and then reused while it exists.
void RegistrarJanelasImpressao() {
  ServicosVizinhos& v = Vizinhos();
  v.AbrirPreImprime = [] {
    if (!PreImprime) PreImprime = new TPreImprime(FormProceda);
  };
  v.PreImprimeFormOrigem = [](QWidget* form, TRelatorio* relatorio) {
    if (!PreImprime) PreImprime = new TPreImprime(FormProceda);
    // The window learns its form and report first; then the progress bar is shown and put back to
    // zero, since a reused window may still show the last run's progress.
    PreImprime->FormOrigem(form, relatorio);
    PreImprime->PnProgresso->show();
    PreImprime->ProgressoPreview->setValue(0);
  };
  v.ExecutarModeloRelatorio = executarModelo;
  // The hub's report set-up previews in the "Pré Impressão" window.
  TRelatorio::Visualizador() = [](TRelatorio& relatorio) {
    // Prepare has to come first, as it produces the pages that Paginas then hands to the preview.
    relatorio.Prepare();
    PreImpressaoQuickRep(relatorio.Paginas());
  };
}

// Passes each entry name with its function to the callback. Some functions serve two names, such
// as AbrirReciboNovo, so that a form and one of its methods lead to the same place. The names are
// plain strings the compiler does not check, so renaming a function must leave them as they are.
void RegistrarModuloPrinting(const DefinirEntradaPrinting& definir) {
  definir(QStringLiteral("TNotaFiscalVenda.MostrarNotaFiscal"), MostrarNotaFiscalVenda);
  definir(QStringLiteral("TDefineFiscal"), AbrirDefineFiscal);
  definir(QStringLiteral("TDefineServico"), AbrirDefineServico);
  definir(QStringLiteral("TDefineServicoFatura"), AbrirDefineServicoFatura);
  definir(QStringLiteral("TNotaFiscalServico.NotaServicoShow"), MostrarNotaServico);
  definir(QStringLiteral("TDefineFatura"), AbrirDefineFatura);
  definir(QStringLiteral("TDefineCarne"), AbrirDefineCarne);
  definir(QStringLiteral("TDefineCheque"), AbrirDefineCheque);
  definir(QStringLiteral("TDefineCheque.MostraConfiguracaoCheque"), AbrirDefineCheque);
  definir(QStringLiteral("TQrNotaFatura"), ImprimirNotaFatura);
  definir(QStringLiteral("TFaturaCompleta"), ImprimirFaturaCompleta);
  definir(QStringLiteral("TFaturaCompleta.PrFaturaCompleta"), ImprimirFaturaCompleta);
  definir(QStringLiteral("TContratoGeral.Preview"), PreviewContratoGeral);
  definir(QStringLiteral("TRelNotaPromissoria"), ImprimirNotasPromissorias);
  definir(QStringLiteral("TRelNotaPromissoria.ImprimeNotaPromissoria"), ImprimirNotasPromissorias);
  definir(QStringLiteral("TReciboNovo"), AbrirReciboNovo);
  definir(QStringLiteral("TReciboNovo.MontaRecibo"), AbrirReciboNovo);
}
