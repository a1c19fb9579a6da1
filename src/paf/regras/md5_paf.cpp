#include "paf/regras/md5_paf.h"

#include <openssl/evp.h>

TContextoMd5::~TContextoMd5() { EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(Estado)); }

void Md5Iniciar(TContextoMd5& contexto) {
  if (!contexto.Estado) contexto.Estado = EVP_MD_CTX_new();
  EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(contexto.Estado), EVP_md5(), nullptr);
}

void Md5Atualizar(TContextoMd5& contexto, const void* bytes, std::int32_t tamanho) {
  if (!contexto.Estado) Md5Iniciar(contexto);
  if (tamanho > 0) EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(contexto.Estado), bytes, size_t(tamanho));
}

void Md5Finalizar(TContextoMd5& contexto, unsigned char digesto[16]) {
  if (!contexto.Estado) Md5Iniciar(contexto);
  unsigned tamanho = 0;
  EVP_DigestFinal_ex(static_cast<EVP_MD_CTX*>(contexto.Estado), digesto, &tamanho);
  EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(contexto.Estado));
  contexto.Estado = nullptr;
}

QString Md5Texto(const QByteArray& bytes) {
  TContextoMd5 c;
  Md5Iniciar(c);
  Md5Atualizar(c, bytes.constData(), std::int32_t(bytes.size()));
  unsigned char d[16];
  Md5Finalizar(c, d);
  return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(d), 16).toHex());
}
