// The user's personal certificate store: a folder of A1 certificates
// (PKCS#12 files), each kept beside its public part, so that the store can
// be listed and searched by serial number or subject name without any
// password. The private key is opened with the certificate's password (the
// role a hardware key's PIN plays elsewhere) once per process, and opened
// again only when a different certificate is asked for.
//
// Folder layout: "<SERIAL>.pfx" (the PKCS#12 file as added) and
// "<SERIAL>.pem" (its certificate, public part only); the serial is written
// in upper-case hexadecimal, as the store reports it.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>

struct evp_pkey_st;
struct x509_st;

// What the store tells of one certificate.
struct TCertificadoInfo {
  QString NumeroSerie;  // upper-case hexadecimal, no separators
  QString NomeTitular;  // the subject's common name
  QString NomeEmissor;  // the issuer's common name
  QDateTime ValidoDe;   // UTC
  QDateTime ValidoAte;  // UTC
  QString ArquivoPfx;
};

// An opened private key with its certificate.
struct TChaveCertificado {
  std::shared_ptr<evp_pkey_st> Chave;
  std::shared_ptr<x509_st> Certificado;
  QString NumeroSerie;
};

class ErroCertificado : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class TRepositorioCertificados {
public:
  // The store's folder: $VARNEL_CERTIFICADOS when set, else the user's data
  // folder + "/Varnel/certificados".
  static QString PastaPessoal();
  explicit TRepositorioCertificados(const QString& pasta = PastaPessoal());

  const QString& Pasta() const { return m_pasta; }
  // Adds an A1 file: the password must open it (else ErroCertificado); a
  // certificate already in the store is replaced.
  TCertificadoInfo Adicionar(const QString& arquivoPfx, const QString& senha);
  // Every certificate of the store, by serial number.
  QList<TCertificadoInfo> Certificados() const;
  std::optional<TCertificadoInfo> PorNumeroSerie(const QString& numeroSerie) const;
  // The first whose subject common name equals the text.
  std::optional<TCertificadoInfo> PorNomeTitular(const QString& nome) const;

  // The private key of a certificate of the store, opened with the
  // password; the key opened last is kept for the process and handed out
  // again while the same serial (and password) is asked for. Nothing (and nothing kept)
  // when the password does not open the file or the serial is not stored.
  std::optional<TChaveCertificado> AbrirChave(const QString& numeroSerie, const QString& senha) const;
  // How many times a key file was really opened (the cache's witness).
  static int AberturasDeChave();

private:
  QString m_pasta;
};

// The certificate's DER bytes in Base64, as an XML signature carries them.
QByteArray CertificadoBase64(const TChaveCertificado& chave);
