// The Bematech library stand-in: linked receipts, the management report of
// card receipts and the cutter.
#include <QStringList>
#include <cstring>

#include "fiscal_printer/emulador/bemafi32.h"
#include "fiscal_printer/emulador/bemafi32_interno.h"
#include "fiscal_printer/emulador/ecf_emulada.h"

using namespace Bemafi32Interno;

namespace {

// The text as the printer prints it: the closing line end dropped, one
// printed line per line of the text.
QString textoImpresso(const char* texto) {
  QString t = QString::fromLatin1(texto);
  if (t.endsWith(QLatin1String("\r\n"))) t.chop(2);
  t.remove(QLatin1Char('\r'));
  return t;
}

}  // namespace

int Bematech_FI_AbreComprovanteNaoFiscalVinculadoMFD(const char* forma, const char* v, const char* coo,
                                                      const char* cpf, const char* nome, const char* endereco) {
  registrar("AbreComprovanteNaoFiscalVinculadoMFD", {forma, v, coo, cpf, nome, endereco});
  const qint64 quanto = valor(v);
  if (std::strlen(forma) == 0 || std::strlen(forma) > 16 || quanto < 0) return -2;
  if (!porta()) return codigo(false);
  return codigo(EcfEmulada().AbrirVinculado(QString::fromLatin1(forma).trimmed(), quanto));
}

int Bematech_FI_UsaComprovanteNaoFiscalVinculado(const char* texto) {
  registrar("UsaComprovanteNaoFiscalVinculado", {texto});
  if (std::strlen(texto) > 618) return -2;
  if (!porta()) return codigo(false);
  return codigo(EcfEmulada().UsarVinculado(textoImpresso(texto)));
}

int Bematech_FI_FechaComprovanteNaoFiscalVinculado() {
  registrar("FechaComprovanteNaoFiscalVinculado", {});
  if (!porta()) return codigo(false);
  return codigo(EcfEmulada().FecharVinculado());
}

int Bematech_FI_RelatorioGerencialTEF(const char* texto) {
  registrar("RelatorioGerencialTEF", {texto});
  if (!porta()) return codigo(false);
  return codigo(EcfEmulada().RelatorioGerencial(textoImpresso(texto)));
}

int Bematech_FI_FechaRelatorioGerencial() {
  registrar("FechaRelatorioGerencial", {});
  if (!porta()) return codigo(false);
  return codigo(EcfEmulada().FecharRelatorioGerencial());
}

int Bematech_FI_AcionaGuilhotinaMFD(int tipoCorte) {
  const QByteArray tipo = QByteArray::number(tipoCorte);
  registrar("AcionaGuilhotinaMFD", {tipo.constData()});
  if (tipoCorte != 0 && tipoCorte != 1) return -2;
  if (!porta()) return codigo(false);
  return codigo(EcfEmulada().AcionarGuilhotina());
}
