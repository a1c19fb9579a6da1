/*
 * Settles both questions from the printer's open-coupon status and its coo counter, reading the
 * counter only after the status has come back and allows an answer.
 */
#include "pos/cupom_pendente.h"

#include "fiscal_printer/gr_imp_fiscal.h"

FechamentoPendente::TCupom CupomPendenteFechou(const QString& coo) {
  using FechamentoPendente::TCupom;
  bool numero = false;
  const int pendente = coo.trimmed().toInt(&numero);
  // A blank, non-numeric, zero or negative number gives NaoSabe before the printer is asked for
  // its status.
  if (!GrImpFiscal || !GrImpFiscal->Driver() || !numero || pendente <= 0) return TCupom::NaoSabe;
  const TStatusEcf estado = GrImpFiscal->Driver()->Status();
  if (!estado.Responde) return TCupom::NaoSabe;
  if (estado.CupomAberto) return TCupom::NaoFechou;
  bool lido = false;
  const int atual = GrImpFiscal->RetornaInformacao(QStringLiteral("coo")).trimmed().toInt(&lido);
  if (!lido) return TCupom::NaoSabe;
  // With 120 pending, a counter at 120 or 121 gives Fechou and one at 119 gives NaoFechou.
  return atual >= pendente ? TCupom::Fechou : TCupom::NaoFechou;
}

QString CooDoCupomAberto(const QString& lidoNaAbertura) {
  if (!lidoNaAbertura.trimmed().isEmpty()) return lidoNaAbertura;
  if (!GrImpFiscal || !GrImpFiscal->Driver() || !GrImpFiscal->Driver()->Status().CupomAberto) return QString();
  return GrImpFiscal->RetornaInformacao(QStringLiteral("coo")).trimmed();
}
