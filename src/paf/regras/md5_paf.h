// The MD5 digest (RFC 1321) of the PAF files, in three steps over one
// context, computed by OpenSSL.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

struct TContextoMd5 {
  void* Estado = nullptr;  // the OpenSSL digest context while in use
  TContextoMd5() = default;
  TContextoMd5(const TContextoMd5&) = delete;
  TContextoMd5& operator=(const TContextoMd5&) = delete;
  ~TContextoMd5();
};

// Starts (or restarts) a digest.
void Md5Iniciar(TContextoMd5& contexto);
// Feeds `tamanho` bytes (nothing for a length below 1).
void Md5Atualizar(TContextoMd5& contexto, const void* bytes, std::int32_t tamanho);
// Ends the digest: the 16 bytes go to `digesto` and the context is cleared.
void Md5Finalizar(TContextoMd5& contexto, unsigned char digesto[16]);

// The digest of bytes in memory, as 32 lower-case hexadecimal digits.
QString Md5Texto(const QByteArray& bytes);
