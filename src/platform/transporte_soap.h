// The SOAP transport of the tax authority's web services: one POST over
// HTTPS with libcurl, the client certificate and its key handed over in
// memory (PEM), the authority's CA from a file, an optional proxy with user
// and password, and finite connect and answer time-outs.
#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>

// A post that did not get an HTTP answer of success: no connection, a
// refused certificate, a time-out, an HTTP error status or a refused
// content type. The text says which.
class ErroTransporteSoap : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

struct TPedidoSoap {
  QString Url;
  // Sent in double quotes as the "SOAPAction" header.
  QString SoapAction;
  QString ContentType = QStringLiteral("text/xml; charset=\"utf-8\"");
  QByteArray CertificadoPem;
  QByteArray ChavePem;
  // The CA that signed the authority's server certificate; empty: the
  // system's CAs.
  QString ArquivoCA;
  // Used when ProxyHost is not blank; the user and password whenever set.
  QString ProxyHost;
  QString ProxyPort;
  QString ProxyUser;
  QString ProxyPass;
  // The connection must be made within TempoConexaoMs, and the whole
  // exchange ends within TempoConexaoMs + TempoRespostaMs.
  int TempoConexaoMs = 30000;
  int TempoRespostaMs = 60000;
};

// Posts the body and returns the answer's body. Raises ErroTransporteSoap.
QByteArray PostarSoap(const TPedidoSoap& pedido, const QByteArray& corpo);
