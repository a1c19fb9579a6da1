// Linked non-fiscal receipts (card slips), the management report that
// carries card receipts and the support memo printed as a management
// report, routed to the configured model's driver. Only the
// Bematech family has a driver here; the other models print nothing.
#include "fiscal_printer/bematech/yanco_imp.h"
#include "fiscal_printer/catalogo_ecf.h"
#include "fiscal_printer/cupom_fiscal.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "fiscal_printer/identidade_ecf.h"
#include "platform/aplicacao.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_numero.h"
#include "fiscal_printer/apoio_dia_fiscal.h"

bool ComprovanteVinculadoAberto = false;

namespace {

using AtalhosHub::apelido;
using ApoioDiaFiscal::modelo;

// The Bematech TH models of the receipt operations.
bool bematechTh(const QString& m) {
  return MembroDaLista(m, ListasEcf::BematechTh6) || m == QLatin1String("Bematech - MP25-FI 2");
}

}  // namespace

bool TGrImpFiscal::AbreComprovanteNaoFiscalVinculado(const QString& forma, const QString& cupom, const QString&,
                                                     double valor) {
  if (!InicializaPorta(QStringLiteral("Tef")))
    MostrarMensagem(apelido() + QStringLiteral(", Erro ao Inicializar Porta da Impressora !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
  TYancoImp* yanco = YancoImp();
  if (!bematechTh(modelo()) || !yanco) {
    ComprovanteVinculadoAberto = false;
    return true;
  }
  if (yanco->AbreComprovanteNaoFiscalVinculado(forma, RotinasNumero::TextoAgrupado(valor, 2, 15), cupom)) {
    ComprovanteVinculadoAberto = true;
    return true;
  }
  MostrarMensagem(apelido() + QStringLiteral(", não consegui abrir o cupom não fiscal vinculado ") + forma +
                      QStringLiteral(" !!!"),
                  QStringLiteral("Atenção"), QStringLiteral("OK"));
  if (VerificarCancelamentoTef) VerificarCancelamentoTef(0);
  ComprovanteVinculadoAberto = false;
  throw EAbort{};
}

int TGrImpFiscal::UsaComprovanteNaoFiscalVinculado(const QString& texto) {
  TYancoImp* yanco = YancoImp();
  if (bematechTh(modelo()) && yanco) return yanco->UsaComprovanteNaoFiscalVinculado(texto);
  return 0;
}

bool TGrImpFiscal::FechaComprovanteNaoFiscalVinculado(const QString&) {
  TYancoImp* yanco = YancoImp();
  if (bematechTh(modelo()) && yanco && yanco->FechaComprovanteNaoFiscalVinculado() < 0) {
    ComprovanteVinculadoAberto = false;
    return false;
  }
  return true;
}

int TGrImpFiscal::RelatorioGerencialTef(const QString& texto) {
  const QString& m = modelo();
  TYancoImp* yanco = YancoImp();
  const bool comTef = (MembroDaLista(m, ListasEcf::BematechTef6) && m != QLatin1String("Bematech - MP20-FI")) ||
                      m == QLatin1String("Bematech - MP25-FI 2");
  if (comTef && yanco) return yanco->RelatorioGerencialTef(texto) == 1 ? 1 : 0;
  return 0;
}

void TGrImpFiscal::FechaRelatorioGerencial(const QString&) {
  TYancoImp* yanco = YancoImp();
  if (MembroDaLista(modelo(), ListasEcf::BematechTh6) && yanco) yanco->FechaRelatorioGerencial();
}

void TGrImpFiscal::ImprimirRelatorioGerencial() {
  TYancoImp* yanco = YancoImp();
  if (!FormProceda || !bematechTh(modelo()) || !yanco) return;
  if (!InicializaPorta(QStringLiteral("Tef"))) {
    MostrarMensagem(apelido() + QStringLiteral(", Erro ao Inicializar Porta da Impressora !!!"),
                    QStringLiteral("Atenção"), QStringLiteral("OK"));
    return;
  }
  QStringList& memo = FormProceda->MemoApoio;
  for (const QString& linha : memo) yanco->RelatorioGerencialTef(linha);
  // The library closes the management report with the linked receipt's close.
  yanco->FechaComprovanteNaoFiscalVinculado();
  memo.clear();
}
