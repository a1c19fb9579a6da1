// The Bematech library stand-in: linked receipts, management reports (those
// that carry card receipts and the DAV among them) and the cutter.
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
  // Without an amount the receipt takes what the coupon paid in the form.
  const qint64 quanto = QByteArray(v).trimmed().isEmpty() ? EcfEmulada().PagoNaForma(QString::fromLatin1(forma).trimmed())
                                                          : valor(v);
  if (std::strlen(forma) == 0 || std::strlen(forma) > 16 || quanto < 0) return -2;
  if (!porta()) return codigo(false);
  return codigo(EcfEmulada().AbrirVinculado(QString::fromLatin1(forma).trimmed(), quanto, QString::fromLatin1(coo)));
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
  TEcfEmulada& e = EcfEmulada();
  // The same command closes a management report.
  if (!e.VinculadoAberto() && e.RelatorioAberto()) return codigo(e.FecharRelatorioGerencial());
  return codigo(e.FecharVinculado());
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

// ---------------------------------------------------------------------------
// Management reports and the DAV

namespace {

bool numeroRelatorio(const char* indice) {
  bool ok = false;
  const int n = QString::fromLatin1(indice).trimmed().toInt(&ok);
  return ok && n >= 1 && n <= 30;
}

// The report the DAV is printed in, programmed in every printer.
constexpr int kRelatorioDav = 2;

}  // namespace

int Bematech_FI_AbreRelatorioGerencialMFD(const char* indice) {
  registrar("AbreRelatorioGerencialMFD", {indice});
  if (!numeroRelatorio(indice)) return -2;
  if (!porta()) return codigo(false);
  return codigo(EcfEmulada().AbrirRelatorioGerencial());
}

int Bematech_FI_RelatorioGerencial(const char* texto) {
  registrar("RelatorioGerencial", {texto});
  if (std::strlen(texto) > 618) return -2;
  if (!porta()) return codigo(false);
  return codigo(EcfEmulada().RelatorioGerencial(textoImpresso(texto)));
}

int Bematech_FI_NomeiaRelatorioDocumentoAuxiliarDeVenda() {
  registrar("NomeiaRelatorioDocumentoAuxiliarDeVenda", {});
  const int r = consulta("NomeiaRelatorioDocumentoAuxiliarDeVenda");
  return r == 1 ? kRelatorioDav : r;
}

int Bematech_FI_AbreDocumentoAuxiliarVenda(const char* indice, const char* numero, const char* dav,
                                          const char* empresa, const char* cnpj, const char* cliente,
                                          const char* documento) {
  registrar("AbreDocumentoAuxiliarVenda", {indice, numero, dav, empresa, cnpj, cliente, documento});
  if (!numeroRelatorio(indice) || std::strlen(empresa) > 30 || std::strlen(cliente) > 30 ||
      QByteArray(dav).trimmed().isEmpty())
    return -2;
  if (!porta()) return codigo(false);
  const auto t = [](const char* x) { return QString::fromLatin1(x).trimmed(); };
  return codigo(EcfEmulada().AbrirDav({QStringLiteral("DAV No: ") + t(dav) + QStringLiteral("  Documento: ") + t(numero),
                                       QStringLiteral("Emitente: ") + t(empresa), QStringLiteral("CNPJ: ") + t(cnpj),
                                       QStringLiteral("Destinatario: ") + t(cliente),
                                       QStringLiteral("CNPJ/CPF: ") + t(documento)}));
}

int Bematech_FI_UsaDocumentoAuxiliarVenda(const char* descricao, const char* unitario, const char* total) {
  registrar("UsaDocumentoAuxiliarVenda", {descricao, unitario, total});
  if (std::strlen(descricao) > 20 || valor(unitario) < 0 || valor(total) < 0) return -2;
  if (!porta()) return codigo(false);
  return codigo(EcfEmulada().ImprimirItemDav(QString::fromLatin1(descricao).leftJustified(20) + QLatin1Char(' ') +
                                             TextoCentavosEcf(valor(unitario)).rightJustified(12) + QLatin1Char(' ') +
                                             TextoCentavosEcf(valor(total)).rightJustified(13)));
}

int Bematech_FI_FechaDocumentoAuxiliarVenda(const char* total) {
  registrar("FechaDocumentoAuxiliarVenda", {total});
  const qint64 quanto = valor(total);
  if (quanto < 0) return -2;
  if (!porta()) return codigo(false);
  return codigo(EcfEmulada().FecharDav(quanto));
}
