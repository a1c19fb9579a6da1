// The signing and posting of the NFS-e batch of the municipal web service:
// `TNfseXml` prepares, signs and checks the ABRASF documents and `TNfseProxy`
// posts them over HTTPS with the client certificate. The certificate is the
// one of the personal store whose subject common name is the configured
// name; the store "My" is the only one there is. Every failure raises
// ErroNfseUtil with its text.
#pragma once

#include <QString>
#include <functional>
#include <stdexcept>

#include "platform/certificados.h"

class ErroNfseUtil : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
  QString Texto() const { return QString::fromUtf8(what()); }
};

// The password that opens the certificate's key, asked by the program's
// window (tests set their own); unset, the key is tried without one.
using TSenhaCertificadoNfse = std::function<QString(const TCertificadoInfo&)>;
void DefinirSenhaCertificadoNfse(TSenhaCertificadoNfse senha);

// The store's folder (empty: the user's personal store).
void DefinirRepositorioNfse(const QString& pasta);
// The CA of the municipality's server certificate for every post (empty: the
// system's CAs).
void DefinirArquivoCaNfse(const QString& arquivo);

class TNfseXml {
public:
  // The document without its declaration, trimmed.
  QString PrepararXml(const QString& xml) const;
  // Every element of that name signed: the signature (RSA-SHA1, Canonical
  // XML 1.0, enveloped) names the element's first child that carries an
  // `id` (or the element itself) and goes last inside the element, with the
  // certificate in KeyInfo. The text returned has no declaration.
  QString AssinarElemento(const QString& xml, const QString& tag, const QString& repositorio,
                          const QString& nomeCertificado) const;
  // True when the document has signatures and each one holds against the
  // certificate it carries.
  bool VerificarAssinatura(const QString& xml) const;
};

class TNfseProxy {
public:
  // Raises when the store has no certificate of that name or its key does
  // not open.
  void DefinirCertificado(const QString& repositorio, const QString& nomeCertificado);
  // Posts the document to the batch reception (or the batch query) at the
  // address and returns the municipality's answer document.
  QString PostarEnvio(const QString& xml, const QString& endereco) const;
  QString PostarConsulta(const QString& xml, const QString& endereco) const;

private:
  QString postar(const QString& xml, const QString& endereco, const QString& operacao) const;
  QByteArray m_certificadoPem, m_chavePem;
};

// The certificate of the store with that subject name (the one valid now
// that lasts longest, when renewals share it), its key opened.
TChaveCertificado CertificadoNfse(const QString& nomeCertificado);
