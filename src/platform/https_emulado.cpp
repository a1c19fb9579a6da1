/*
 * Builds a throwaway certificate chain for a local TLS server and carries one HTTP exchange over
 * an accepted connection. The context is created first, with the CA file handed out so that a
 * client can verify the server; then, for a connection, `LerRequisicao` splits the header from the
 * body and `Responder` sends the answer and ends the TLS session. Accepting connections and
 * freeing the SSL objects stay with the caller.
 */
#include "platform/https_emulado.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>

#include <stdexcept>

namespace {

EVP_PKEY* httpsEmuladoChave() {
  EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_RSA, nullptr);
  EVP_PKEY* chave = nullptr;
  if (!ctx || EVP_PKEY_keygen_init(ctx) <= 0 || EVP_PKEY_CTX_set_rsa_keygen_bits(ctx, 2048) <= 0 ||
      EVP_PKEY_keygen(ctx, &chave) <= 0)
    throw std::runtime_error("servidor emulado: chave RSA");
  EVP_PKEY_CTX_free(ctx);
  return chave;
}

// Without `emissor` the certificate is its own issuer and is signed with its own key, which makes
// the CA; with one it becomes a server certificate signed by `chaveEmissor`.
X509* httpsEmuladoCertificado(EVP_PKEY* chave, const char* nome, long serial, X509* emissor, EVP_PKEY* chaveEmissor) {
  X509* x = X509_new();
  // X.509 counts versions from zero: 2 means v3, which the extensions below require.
  X509_set_version(x, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(x), serial);
  // Valid from an hour ago, so a slightly late clock on the client does not reject it; it lasts
  // 365 days from now.
  X509_gmtime_adj(X509_getm_notBefore(x), -3600);
  X509_gmtime_adj(X509_getm_notAfter(x), 3600L * 24 * 365);
  X509_set_pubkey(x, chave);
  X509_NAME* n = X509_get_subject_name(x);
  X509_NAME_add_entry_by_txt(n, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(nome), -1, -1, 0);
  X509_set_issuer_name(x, emissor ? X509_get_subject_name(emissor) : n);
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, emissor ? emissor : x, x, nullptr, nullptr, 0);
  auto extensao = [&](int nid, const char* valor) {
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, valor);
    X509_add_ext(x, ext, -1);
    X509_EXTENSION_free(ext);
  };
  extensao(NID_basic_constraints, emissor ? "critical,CA:FALSE" : "critical,CA:TRUE");
  // Clients compare the host they dialled with these names; an address is matched against an IP
  // entry, not a DNS one.
  if (emissor) extensao(NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
  // Signed last, because the signature covers every field and extension set before.
  X509_sign(x, chaveEmissor ? chaveEmissor : chave, EVP_sha256());
  return x;
}

// Either pointer may be null, and then only the other is written; the key goes out unencrypted.
void httpsEmuladoGravarPem(const QString& arquivo, X509* cert, EVP_PKEY* chave) {
  FILE* f = fopen(QFile::encodeName(arquivo).constData(), "wb");
  if (!f) throw std::runtime_error("servidor emulado: arquivo");
  if (cert) PEM_write_X509(f, cert);
  if (chave) PEM_write_PrivateKey(f, chave, nullptr, nullptr, 0, nullptr, nullptr);
  fclose(f);
}

}  // namespace

namespace https_emulado {

SSL_CTX* CriarContextoServidor(const QString& pasta, const char* nomeCa, QString& arquivoCa) {
  const QDir dir(pasta);
  EVP_PKEY* chaveCa = httpsEmuladoChave();
  X509* ca = httpsEmuladoCertificado(chaveCa, nomeCa, 1, nullptr, nullptr);
  EVP_PKEY* chave = httpsEmuladoChave();
  X509* cert = httpsEmuladoCertificado(chave, "127.0.0.1", 2, ca, chaveCa);
  arquivoCa = dir.filePath(QStringLiteral("ca.pem"));
  httpsEmuladoGravarPem(arquivoCa, ca, nullptr);
  httpsEmuladoGravarPem(dir.filePath(QStringLiteral("servidor-chave.pem")), nullptr, chave);
  httpsEmuladoGravarPem(dir.filePath(QStringLiteral("servidor.pem")), cert, nullptr);
  SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
  SSL_CTX_use_certificate(ctx, cert);
  SSL_CTX_use_PrivateKey(ctx, chave);
  // The context holds its own references to the certificate and key, so the local ones can be
  // released.
  X509_free(ca);
  X509_free(cert);
  EVP_PKEY_free(chaveCa);
  EVP_PKEY_free(chave);
  return ctx;
}

QString TRequisicaoHttp::Caminho() const { return Cabecalho.section(QLatin1Char(' '), 1, 1); }

QString TRequisicaoHttp::Campo(const QString& nome) const {
  const QRegularExpression re(QStringLiteral("^%1:\\s*(.*)$").arg(nome),
                              QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
  // A header that is absent gives an empty string, the same as one without a value.
  return re.match(Cabecalho).captured(1).trimmed();
}

bool LerRequisicao(SSL* ssl, int cliente, TRequisicaoHttp& requisicao) {
  timeval limite{10, 0};
  // The limit applies to each wait for data on the socket.
  setsockopt(cliente, SOL_SOCKET, SO_RCVTIMEO, &limite, sizeof limite);
  QByteArray entrada;
  char buf[16384];
  qsizetype fimCab = -1;
  qint64 tamanho = -1;
  for (;;) {
    // The 4 is the blank line's CR LF CR LF: a header of 120 bytes with a Content-Length of 50 is
    // complete at 174 bytes.
    if (fimCab >= 0 && entrada.size() >= fimCab + 4 + tamanho) break;
    const int n = SSL_read(ssl, buf, sizeof buf);
    // A closed connection, an error or the time limit ends the reading. If the header had arrived,
    // the request still counts, with a body possibly shorter than announced.
    if (n <= 0) break;
    entrada.append(buf, n);
    // Searches all the bytes gathered so far, so an end of header split between two reads is still
    // found.
    if (fimCab < 0 && (fimCab = entrada.indexOf("\r\n\r\n")) >= 0) {
      const QRegularExpression re(QStringLiteral("content-length:\\s*(\\d+)"),
                                  QRegularExpression::CaseInsensitiveOption);
      const QRegularExpressionMatch mt = re.match(QString::fromLatin1(entrada.left(fimCab)));
      tamanho = mt.hasMatch() ? mt.captured(1).toLongLong() : 0;
    }
  }
  if (fimCab < 0) return false;
  requisicao.Cabecalho = QString::fromLatin1(entrada.left(fimCab));
  requisicao.Corpo = entrada.mid(fimCab + 4);
  return true;
}

void Responder(SSL* ssl, int status, const QByteArray& tipoConteudo, const QByteArray& corpo) {
  // The length is counted in bytes from the body itself, and "Connection: close" tells the client
  // that no second answer follows.
  const QByteArray saida = "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Erro") +
                           "\r\nContent-Type: " + tipoConteudo + "\r\nContent-Length: " + QByteArray::number(corpo.size()) +
                           "\r\nConnection: close\r\n\r\n" + corpo;
  SSL_write(ssl, saida.constData(), int(saida.size()));
  SSL_shutdown(ssl);
}

}  // namespace https_emulado
