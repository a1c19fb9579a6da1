// The fiscal printer checks the register runs while it opens.
#include "fiscal_printer/bematech/yanco_imp.h"
#include "fiscal_printer/gr_imp_fiscal.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"

std::function<void()> TGrImpFiscal::ImprimirPreVendasPendentes;

bool TGrImpFiscal::ReducaoZPendente() {
  TYancoImp* yanco = YancoImp();
  return yanco && yanco->ReducaoZPendente();
}

bool TGrImpFiscal::LeituraZClick() {
  if (m_driver && m_driver->ReducaoZ().Ok()) return true;
  const QString apelido = FormProceda ? FormProceda->ApelidoUsuario.Text : QString();
  MostrarMensagem(apelido + QStringLiteral(", a impressora fiscal não emitiu a Redução Z !!!"), QStringLiteral("Atenção"),
                  QStringLiteral("OK"));
  return false;
}

void TGrImpFiscal::ImprimirPreVendaPendente() {
  if (ImprimirPreVendasPendentes) ImprimirPreVendasPendentes();
}
