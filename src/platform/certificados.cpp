/*
 * Keeps A1 certificates in a folder and opens their private keys with OpenSSL. Adicionar proves
 * the password by opening the PKCS#12 file, then writes a copy and the public certificate under
 * the same serial number. Listing and searching read the public files alone, so they need no
 * password. AbrirChave finds a certificate by serial, opens its PKCS#12 file and remembers the
 * result in a static shared by all repository objects, whatever their folder; nothing locks that
 * static, so concurrent callers must arrange their own order.
 */
#include "platform/certificados.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTimeZone>
#include <openssl/asn1.h>
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

namespace {

// The key opened last, for the life of the process.
struct TChaveAbertaRepositorio {
  // Empty until a first key opens; senha is meaningful only together with it.
  std::optional<TChaveCertificado> chave;
  QString senha;
  int aberturas = 0;
};

TChaveAbertaRepositorio& chaveAbertaRepositorio() {
  static TChaveAbertaRepositorio c;
  return c;
}

QString nomeComumCertificado(const X509_NAME* nome) {
  if (!nome) return {};
  // The search starts at -1 to include the first entry; when a name holds several common names,
  // the first one is taken.
  const int i = X509_NAME_get_index_by_NID(nome, NID_commonName, -1);
  if (i < 0) return {};
  ASN1_STRING* dado = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(nome, i));
  unsigned char* utf8 = nullptr;
  // OpenSSL converts from whichever string type the certificate uses and allocates the result,
  // which OPENSSL_free must release. A negative length means nothing was allocated.
  const int n = ASN1_STRING_to_UTF8(&utf8, dado);
  if (n < 0) return {};
  const QString r = QString::fromUtf8(reinterpret_cast<const char*>(utf8), n);
  OPENSSL_free(utf8);
  return r;
}

QDateTime momentoCertificado(const ASN1_TIME* t) {
  struct tm m {};
  // The null test matters: given a null time, ASN1_TIME_to_tm fills in the current time instead of
  // failing.
  if (!t || ASN1_TIME_to_tm(t, &m) != 1) return {};
  // struct tm counts years from 1900 and months from 0, so tm_year 126 with tm_mon 0 is January
  // 2026.
  return QDateTime(QDate(m.tm_year + 1900, m.tm_mon + 1, m.tm_mday), QTime(m.tm_hour, m.tm_min, m.tm_sec),
                   Qt::UTC);
}

QString serialCertificado(X509* x) {
  // Goes through a BIGNUM because a serial can be longer than any built-in integer. BN_bn2hex
  // writes whole bytes, so serial 10 becomes "0A". This text is both the search key and the file
  // name.
  BIGNUM* bn = ASN1_INTEGER_to_BN(X509_get0_serialNumber(x), nullptr);
  if (!bn) return {};
  char* hex = BN_bn2hex(bn);
  QString r = QString::fromLatin1(hex).toUpper();
  OPENSSL_free(hex);
  BN_free(bn);
  return r;
}

TCertificadoInfo infoCertificado(X509* x, const QString& pfx) {
  TCertificadoInfo i;
  i.NumeroSerie = serialCertificado(x);
  i.NomeTitular = nomeComumCertificado(X509_get_subject_name(x));
  i.NomeEmissor = nomeComumCertificado(X509_get_issuer_name(x));
  i.ValidoDe = momentoCertificado(X509_get0_notBefore(x));
  i.ValidoAte = momentoCertificado(X509_get0_notAfter(x));
  i.ArquivoPfx = pfx;
  return i;
}

QByteArray lerArquivoCertificado(const QString& arquivo) {
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// The PKCS#12 bytes opened with the password; false when they do not open.
bool abrirPkcs12(const QByteArray& bytes, const QString& senha, EVP_PKEY** chave, X509** cert) {
  BIO* bio = BIO_new_mem_buf(bytes.constData(), int(bytes.size()));
  PKCS12* p12 = d2i_PKCS12_bio(bio, nullptr);
  BIO_free(bio);
  if (!p12) return false;
  const QByteArray s = senha.toUtf8();
  // Success needs both the key and the certificate: a PKCS#12 file may parse well and still lack
  // one of them. On success the caller owns both and must free them.
  const bool ok = PKCS12_parse(p12, s.constData(), chave, cert, nullptr) == 1 && *chave && *cert;
  PKCS12_free(p12);
  // One of the two may have been filled in; both are released and nulled so that a caller has
  // nothing to free after false.
  if (!ok) {
    EVP_PKEY_free(*chave);
    X509_free(*cert);
    *chave = nullptr;
    *cert = nullptr;
  }
  return ok;
}

}  // namespace

QString TRepositorioCertificados::PastaPessoal() {
  const QByteArray env = qgetenv("VARNEL_CERTIFICADOS");
  if (!env.isEmpty()) return QString::fromLocal8Bit(env);
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Varnel/certificados");
}

TRepositorioCertificados::TRepositorioCertificados(const QString& pasta) : m_pasta(pasta) {}

TCertificadoInfo TRepositorioCertificados::Adicionar(const QString& arquivoPfx, const QString& senha) {
  const QByteArray bytes = lerArquivoCertificado(arquivoPfx);
  EVP_PKEY* chave = nullptr;
  X509* cert = nullptr;
  if (bytes.isEmpty() || !abrirPkcs12(bytes, senha, &chave, &cert))
    throw ErroCertificado("O arquivo do certificado não abre com esta senha: " + arquivoPfx.toStdString());
  const QString serial = serialCertificado(cert);
  QByteArray pem;
  BIO* bio = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(bio, cert);
  char* dados = nullptr;
  const long n = BIO_get_mem_data(bio, &dados);
  // Copies the bytes, because the memory belongs to the BIO and goes away with BIO_free.
  pem = QByteArray(dados, int(n));
  BIO_free(bio);
  // Taken while the certificate is still alive; it already names the .pfx path written below.
  const TCertificadoInfo info = infoCertificado(cert, m_pasta + QLatin1Char('/') + serial + QStringLiteral(".pfx"));
  EVP_PKEY_free(chave);
  X509_free(cert);
  QDir().mkpath(m_pasta);
  QFile pfx(info.ArquivoPfx);
  QFile pub(m_pasta + QLatin1Char('/') + serial + QStringLiteral(".pem"));
  // Each write is compared with the full size, so a short write, as on a full disk, is reported
  // like a file that does not open.
  if (!pfx.open(QIODevice::WriteOnly | QIODevice::Truncate) || pfx.write(bytes) != bytes.size() ||
      !pub.open(QIODevice::WriteOnly | QIODevice::Truncate) || pub.write(pem) != pem.size())
    throw ErroCertificado("Não foi possível gravar o certificado em " + m_pasta.toStdString());
  pfx.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  return info;
}

QList<TCertificadoInfo> TRepositorioCertificados::Certificados() const {
  QList<TCertificadoInfo> lista;
  // Driven by the .pem files: a .pfx without its public part is not listed. A missing folder gives
  // an empty list.
  const QStringList arquivos = QDir(m_pasta).entryList({QStringLiteral("*.pem")}, QDir::Files, QDir::Name);
  for (const QString& a : arquivos) {
    const QByteArray pem = lerArquivoCertificado(m_pasta + QLatin1Char('/') + a);
    BIO* bio = BIO_new_mem_buf(pem.constData(), int(pem.size()));
    X509* x = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    // A .pem that does not parse is skipped, so one damaged file does not hide the others.
    if (!x) continue;
    // chopped(4) drops ".pem": "0A.pem" leads to "0A.pfx". Whether that file exists is not checked
    // here.
    lista.append(infoCertificado(x, m_pasta + QLatin1Char('/') + a.chopped(4) + QStringLiteral(".pfx")));
    X509_free(x);
  }
  return lista;
}

// Reads the whole folder again on each call. The comparison is exact, so lower-case hexadecimal
// finds nothing.
std::optional<TCertificadoInfo> TRepositorioCertificados::PorNumeroSerie(const QString& numeroSerie) const {
  for (const TCertificadoInfo& c : Certificados())
    if (c.NumeroSerie == numeroSerie) return c;
  return std::nullopt;
}

std::optional<TCertificadoInfo> TRepositorioCertificados::PorNomeTitular(const QString& nome) const {
  for (const TCertificadoInfo& c : Certificados())
    if (c.NomeTitular == nome) return c;
  return std::nullopt;
}

std::optional<TChaveCertificado> TRepositorioCertificados::AbrirChave(const QString& numeroSerie,
                                                                       const QString& senha) const {
  TChaveAbertaRepositorio& aberta = chaveAbertaRepositorio();
  // Answered from memory before the folder is looked at, so a remembered key is handed out even if
  // its files have since gone. A different password misses and goes to the file.
  if (aberta.chave && aberta.chave->NumeroSerie == numeroSerie && aberta.senha == senha) return aberta.chave;
  const std::optional<TCertificadoInfo> info = PorNumeroSerie(numeroSerie);
  if (!info) return std::nullopt;
  const QByteArray bytes = lerArquivoCertificado(info->ArquivoPfx);
  EVP_PKEY* chave = nullptr;
  X509* cert = nullptr;
  // Counted before the attempt, so a wrong password or an unreadable file counts too.
  ++aberta.aberturas;
  if (bytes.isEmpty() || !abrirPkcs12(bytes, senha, &chave, &cert)) return std::nullopt;
  TChaveCertificado c;
  // The shared pointers take ownership with OpenSSL's own free functions; copies handed out stay
  // valid after another key replaces the remembered one.
  c.Chave.reset(chave, EVP_PKEY_free);
  c.Certificado.reset(cert, X509_free);
  c.NumeroSerie = numeroSerie;
  // Reached only after success, so a failed attempt leaves the previously remembered key in place.
  aberta.chave = c;
  aberta.senha = senha;
  return c;
}

int TRepositorioCertificados::AberturasDeChave() { return chaveAbertaRepositorio().aberturas; }

QByteArray CertificadoBase64(const TChaveCertificado& chave) {
  unsigned char* der = nullptr;
  // With a null der pointer OpenSSL allocates the buffer itself and returns its length; it is
  // freed after the Base64 copy is made.
  const int n = i2d_X509(chave.Certificado.get(), &der);
  if (n <= 0) return {};
  const QByteArray r = QByteArray(reinterpret_cast<const char*>(der), n).toBase64();
  OPENSSL_free(der);
  return r;
}
