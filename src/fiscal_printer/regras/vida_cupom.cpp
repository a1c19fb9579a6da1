#include "fiscal_printer/regras/vida_cupom.h"

namespace VidaCupom {

namespace {
TAcao acao(const TSituacao& s) {
  const QString marca = s.Marca.trimmed();
  const bool marcada = marca == QLatin1String("P") || marca == QLatin1String("S") || marca == QLatin1String("C");
  // A printer that does not answer tells nothing: a payment waits, and
  // with none there is nothing to settle.
  if (!s.Responde) return marcada ? TAcao::Esperar : TAcao::Nada;
  if (marcada && s.MarcaDeOutraTela) return TAcao::Esperar;
  if (marca == QLatin1String("S")) return TAcao::Gravar;
  // A cancellation begun: the sale is put back, whatever the counter says.
  if (marca == QLatin1String("C")) return s.CupomAberto ? TAcao::Cancelar : TAcao::Desfazer;
  if (marca == QLatin1String("P")) {
    // The coupon open is the marked one when its number is the mark's.
    const bool doMarcado = s.CupomAberto && (s.CooMarcado <= 0 || s.CooAtual == s.CooMarcado);
    if (doMarcado) return s.Pago ? TAcao::Terminar : TAcao::Cancelar;
    // Another coupon open: the marked one never closed.
    if (s.CupomAberto) return TAcao::Cancelar;
    return s.CooMarcado > 0 && s.CooAtual >= s.CooMarcado ? TAcao::Gravar : TAcao::Desfazer;
  }
  return s.CupomAberto ? TAcao::Cancelar : TAcao::Nada;
}
}  // namespace

TAcao AcaoSobreCupom(const TSituacao& s) {
  const TAcao a = acao(s);
  // The screen's own sale goes on with its coupon.
  return a == TAcao::Cancelar && s.CupomDaTela && s.Marca.trimmed() != QLatin1String("C") ? TAcao::Nada : a;
}

}  // namespace VidaCupom
