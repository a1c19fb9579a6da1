#include "fiscal_printer/emulador/sign_bema.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>

#include <QFile>
#include <cstring>
#include <memory>

namespace {

struct Liberar {
  void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
  void operator()(EVP_MD_CTX* p) const { EVP_MD_CTX_free(p); }
  void operator()(EVP_PKEY_CTX* p) const { EVP_PKEY_CTX_free(p); }
  void operator()(BIGNUM* p) const { BN_free(p); }
  void operator()(OSSL_PARAM_BLD* p) const { OSSL_PARAM_BLD_free(p); }
  void operator()(OSSL_PARAM* p) const { OSSL_PARAM_free(p); }
};
template <class T>
using Ptr = std::unique_ptr<T, Liberar>;

Ptr<BIGNUM> numero(const QByteArray& hex) {
  BIGNUM* b = nullptr;
  if (hex.isEmpty() || BN_hex2bn(&b, hex.constData()) != hex.size()) {
    BN_free(b);
    return nullptr;
  }
  return Ptr<BIGNUM>(b);
}

// The key of modulus `n` (and private exponent `d` when given).
Ptr<EVP_PKEY> chave(const QByteArray& n, const QByteArray& d) {
  Ptr<BIGNUM> bn = numero(n), bd = d.isEmpty() ? nullptr : numero(d), be(BN_new());
  if (!bn || (!d.isEmpty() && !bd) || !be || !BN_set_word(be.get(), 65537)) return nullptr;
  Ptr<OSSL_PARAM_BLD> bld(OSSL_PARAM_BLD_new());
  if (!bld || !OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_N, bn.get()) ||
      !OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_E, be.get()) ||
      (bd && !OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_D, bd.get())))
    return nullptr;
  Ptr<OSSL_PARAM> params(OSSL_PARAM_BLD_to_param(bld.get()));
  Ptr<EVP_PKEY_CTX> ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
  EVP_PKEY* pkey = nullptr;
  if (!params || !ctx || EVP_PKEY_fromdata_init(ctx.get()) <= 0 ||
      EVP_PKEY_fromdata(ctx.get(), &pkey, bd ? EVP_PKEY_KEYPAIR : EVP_PKEY_PUBLIC_KEY, params.get()) <= 0)
    return nullptr;
  return Ptr<EVP_PKEY>(pkey);
}

}  // namespace

int generateEAD(const char* arquivo, const char* chavePublica, const char* chavePrivada, char* ead, int assinar) {
  QFile f(QString::fromLocal8Bit(arquivo));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  const QByteArray conteudo = f.readAll();
  f.close();
  Ptr<EVP_PKEY> k = chave(QByteArray(chavePublica), QByteArray(chavePrivada));
  Ptr<EVP_MD_CTX> md(EVP_MD_CTX_new());
  if (!k || !md || EVP_DigestSignInit(md.get(), nullptr, EVP_md5(), nullptr, k.get()) <= 0) return 0;
  unsigned char assinatura[512];
  size_t tamanho = sizeof assinatura;
  if (EVP_DigestSign(md.get(), assinatura, &tamanho, reinterpret_cast<const unsigned char*>(conteudo.constData()),
                     size_t(conteudo.size())) <= 0)
    return 0;
  const QByteArray hex = QByteArray(reinterpret_cast<const char*>(assinatura), qsizetype(tamanho)).toHex().toUpper();
  if (ead) std::memcpy(ead, hex.constData(), size_t(qMin<qsizetype>(hex.size(), 256)));
  if (assinar != 1) return 1;
  // A file whose last line does not end yet gets its line end first.
  QByteArray linha;
  if (!conteudo.isEmpty() && !conteudo.endsWith('\n')) linha += "\r\n";
  linha += "EAD" + hex + "\r\n";
  if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return 0;
  return f.write(linha) == linha.size() ? 1 : 0;
}

bool VerificarEAD(const QString& arquivo, const QString& chavePublica) {
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) return false;
  QByteArray conteudo = f.readAll();
  const qsizetype fim = conteudo.endsWith("\r\n") ? conteudo.size() - 2 : conteudo.size();
  const qsizetype inicio = conteudo.lastIndexOf('\n', fim - 1) + 1;
  const QByteArray linha = conteudo.mid(inicio, fim - inicio);
  if (!linha.startsWith("EAD") || linha.size() != 3 + 256) return false;
  const QByteArray assinatura = QByteArray::fromHex(linha.mid(3));
  conteudo.truncate(inicio);
  Ptr<EVP_PKEY> k = chave(chavePublica.toLatin1(), QByteArray());
  Ptr<EVP_MD_CTX> md(EVP_MD_CTX_new());
  if (!k || !md || EVP_DigestVerifyInit(md.get(), nullptr, EVP_md5(), nullptr, k.get()) <= 0) return false;
  return EVP_DigestVerify(md.get(), reinterpret_cast<const unsigned char*>(assinatura.constData()),
                          size_t(assinatura.size()), reinterpret_cast<const unsigned char*>(conteudo.constData()),
                          size_t(conteudo.size())) == 1;
}
