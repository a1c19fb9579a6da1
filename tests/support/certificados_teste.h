// Certificates for the signing tests, made with OpenSSL once per test run
// in a temporary folder: a test CA, an A1 of the test company (subject
// "EMPRESA TESTE LTDA:11222333000181", valid now) and an expired A1, both
// issued by the CA, as PKCS#12 files with the password "1234", added to a
// personal store of their own.
#pragma once

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTimeZone>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <stdexcept>

#include "platform/certificados.h"

namespace certificados_teste {

struct TCertificadosTeste {
  QString Pasta;
  QString Repositorio;  // the personal store holding both A1s
  QString CaPem;
  QString A1Pfx;
  QString ExpiradoPfx;
  QString Senha = QStringLiteral("1234");
  TCertificadoInfo A1;
  TCertificadoInfo Expirado;
};

inline EVP_PKEY* NovaChaveRsa() {
  EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_RSA, nullptr);
  EVP_PKEY* chave = nullptr;
  if (!ctx || EVP_PKEY_keygen_init(ctx) <= 0 || EVP_PKEY_CTX_set_rsa_keygen_bits(ctx, 2048) <= 0 ||
      EVP_PKEY_keygen(ctx, &chave) <= 0)
    throw std::runtime_error("RSA key");
  EVP_PKEY_CTX_free(ctx);
  return chave;
}

// A certificate for `chave` signed by `chaveEmissor` (itself when null),
// valid from `de` to `ate` seconds around now.
inline X509* NovoCertificado(EVP_PKEY* chave, const char* nome, long serial, long de, long ate, X509* emissor,
                             EVP_PKEY* chaveEmissor) {
  X509* x = X509_new();
  X509_set_version(x, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(x), serial);
  X509_gmtime_adj(X509_getm_notBefore(x), de);
  X509_gmtime_adj(X509_getm_notAfter(x), ate);
  X509_set_pubkey(x, chave);
  X509_NAME* n = X509_get_subject_name(x);
  X509_NAME_add_entry_by_txt(n, "C", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("BR"), -1, -1, 0);
  X509_NAME_add_entry_by_txt(n, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(nome), -1, -1, 0);
  X509_set_issuer_name(x, emissor ? X509_get_subject_name(emissor) : n);
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, emissor ? emissor : x, x, nullptr, nullptr, 0);
  X509_EXTENSION* ext =
      X509V3_EXT_conf_nid(nullptr, &ctx, NID_basic_constraints, emissor ? "critical,CA:FALSE" : "critical,CA:TRUE");
  X509_add_ext(x, ext, -1);
  X509_EXTENSION_free(ext);
  X509_sign(x, chaveEmissor ? chaveEmissor : chave, EVP_sha256());
  return x;
}

inline void GravarPfx(const QString& arquivo, EVP_PKEY* chave, X509* cert, const char* senha) {
  PKCS12* p12 = PKCS12_create(senha, "varnel", chave, cert, nullptr, 0, 0, 0, 0, 0);
  BIO* bio = BIO_new_file(QFile::encodeName(arquivo).constData(), "wb");
  i2d_PKCS12_bio(bio, p12);
  BIO_free(bio);
  PKCS12_free(p12);
}

inline const TCertificadosTeste& Certificados() {
  static QTemporaryDir pasta;
  static const TCertificadosTeste c = [] {
    TCertificadosTeste t;
    t.Pasta = pasta.path();
    t.Repositorio = t.Pasta + QStringLiteral("/repositorio");
    t.CaPem = t.Pasta + QStringLiteral("/ca.pem");
    t.A1Pfx = t.Pasta + QStringLiteral("/a1.pfx");
    t.ExpiradoPfx = t.Pasta + QStringLiteral("/expirado.pfx");
    EVP_PKEY* chaveCa = NovaChaveRsa();
    X509* ca = NovoCertificado(chaveCa, "AC TESTE VARNEL", 1, -86400, 10L * 365 * 86400, nullptr, nullptr);
    BIO* bio = BIO_new_file(QFile::encodeName(t.CaPem).constData(), "wb");
    PEM_write_bio_X509(bio, ca);
    BIO_free(bio);
    EVP_PKEY* chaveA1 = NovaChaveRsa();
    X509* a1 = NovoCertificado(chaveA1, "EMPRESA TESTE LTDA:11222333000181", 0x1A2B3C4DL, -86400, 365L * 86400, ca,
                               chaveCa);
    GravarPfx(t.A1Pfx, chaveA1, a1, "1234");
    EVP_PKEY* chaveExp = NovaChaveRsa();
    X509* exp = NovoCertificado(chaveExp, "EMPRESA TESTE LTDA:11222333000181", 0x0BADC0DEL, -400L * 86400,
                                -35L * 86400, ca, chaveCa);
    GravarPfx(t.ExpiradoPfx, chaveExp, exp, "1234");
    for (X509* x : {ca, a1, exp}) X509_free(x);
    for (EVP_PKEY* k : {chaveCa, chaveA1, chaveExp}) EVP_PKEY_free(k);
    TRepositorioCertificados repositorio(t.Repositorio);
    t.A1 = repositorio.Adicionar(t.A1Pfx, t.Senha);
    t.Expirado = repositorio.Adicionar(t.ExpiradoPfx, t.Senha);
    return t;
  }();
  return c;
}

}  // namespace certificados_teste
