#include "fiscal_printer/emulador/sign_bema.h"
#include "fiscal_printer/identidade_ecf.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <QFile>
#include <cstring>
#include <memory>

namespace {

struct Liberar {
  void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
  void operator()(EVP_MD_CTX* p) const { EVP_MD_CTX_free(p); }
  void operator()(EVP_PKEY_CTX* p) const { EVP_PKEY_CTX_free(p); }
  void operator()(EVP_MD* p) const { EVP_MD_free(p); }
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

constexpr int kTamanhoBlocoEad = 128;

// The key raised without encoding: private (signing) or public (recovering).
QByteArray elevarSemCodificacao(EVP_PKEY* k, const QByteArray& bloco, bool privada) {
  Ptr<EVP_PKEY_CTX> ctx(EVP_PKEY_CTX_new(k, nullptr));
  if (!ctx || (privada ? EVP_PKEY_sign_init(ctx.get()) : EVP_PKEY_verify_recover_init(ctx.get())) <= 0 ||
      EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_NO_PADDING) <= 0)
    return {};
  unsigned char saida[512];
  size_t tamanho = sizeof saida;
  const auto* entrada = reinterpret_cast<const unsigned char*>(bloco.constData());
  const int r = privada ? EVP_PKEY_sign(ctx.get(), saida, &tamanho, entrada, size_t(bloco.size()))
                        : EVP_PKEY_verify_recover(ctx.get(), saida, &tamanho, entrada, size_t(bloco.size()));
  if (r <= 0) return {};
  return QByteArray(reinterpret_cast<const char*>(saida), qsizetype(tamanho));
}

}  // namespace

QByteArray BlocoEad(const QByteArray& conteudo) {
  QByteArray bloco(kTamanhoBlocoEad, '\0');
  bloco[0] = char(0x10);
  unsigned char md5[EVP_MAX_MD_SIZE];
  unsigned int tamanho = 0;
  Ptr<EVP_MD> algoritmo(EVP_MD_fetch(nullptr, "MD5", nullptr));
  if (!algoritmo || !EVP_Digest(conteudo.constData(), size_t(conteudo.size()), md5, &tamanho, algoritmo.get(), nullptr) ||
      tamanho != 16)
    return {};
  std::memcpy(bloco.data() + 1, md5, 16);
  return bloco;
}

int generateEAD(const char* arquivo, const char* chavePublica, const char* chavePrivada, char* ead, int assinar) {
  QFile f(QString::fromLocal8Bit(arquivo));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  QByteArray conteudo = f.readAll();
  f.close();
  // A last line not ended yet gets its line end first: it belongs to what
  // the signature covers.
  const QByteArray fimDeLinha = !conteudo.isEmpty() && !conteudo.endsWith('\n') ? QByteArray("\r\n") : QByteArray();
  conteudo += fimDeLinha;
  Ptr<EVP_PKEY> k = chave(QByteArray(chavePublica), QByteArray(chavePrivada));
  if (!k || EVP_PKEY_get_size(k.get()) != kTamanhoBlocoEad) return 0;
  const QByteArray bloco = BlocoEad(conteudo);
  const QByteArray assinatura = bloco.isEmpty() ? QByteArray() : elevarSemCodificacao(k.get(), bloco, true);
  if (assinatura.size() != kTamanhoBlocoEad) return 0;
  const QByteArray hex = assinatura.toHex().toUpper();
  if (ead) std::memcpy(ead, hex.constData(), size_t(hex.size()));
  if (assinar != 1) return 1;
  const QByteArray linha = fimDeLinha + "EAD" + hex + "\r\n";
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
  if (!linha.startsWith("EAD") || linha.size() != 3 + 2 * kTamanhoBlocoEad) return false;
  const QByteArray assinatura = QByteArray::fromHex(linha.mid(3));
  conteudo.truncate(inicio);
  Ptr<EVP_PKEY> k = chave(chavePublica.toLatin1(), QByteArray());
  if (!k || assinatura.size() != kTamanhoBlocoEad) return false;
  const QByteArray esperado = BlocoEad(conteudo);
  return !esperado.isEmpty() && elevarSemCodificacao(k.get(), assinatura, false) == esperado;
}

int AssinarComChavesDaInstalacao(const QString& arquivo) {
  const TConfiguracaoEcf& c = ConfiguracaoEcf();
  QByteArray ead(257, '\0');
  return generateEAD(arquivo.toLocal8Bit().constData(), c.ChaveEadPublica.toLatin1().constData(),
                     c.ChaveEadPrivada.toLatin1().constData(), ead.data(), 1);
}
