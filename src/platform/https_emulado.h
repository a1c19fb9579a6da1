// What the emulated web services on 127.0.0.1 share: a CA and a server
// certificate of their own (for 127.0.0.1 and "localhost"), written as PEM
// files into a folder and loaded into a TLS server context, and the reading
// of one HTTP request and the writing of its answer over TLS.
#pragma once

#include <QByteArray>
#include <QString>

typedef struct ssl_ctx_st SSL_CTX;
typedef struct ssl_st SSL;

namespace https_emulado {

// Generates a CA named `nomeCa` and a server certificate it signs, writes
// "ca.pem", "servidor.pem" and "servidor-chave.pem" into `pasta` and returns
// a TLS server context holding the certificate and its key (the caller
// frees it with SSL_CTX_free). `arquivoCa` gets the CA's file.
SSL_CTX* CriarContextoServidor(const QString& pasta, const char* nomeCa, QString& arquivoCa);

struct TRequisicaoHttp {
  QString Cabecalho;  // the request line and the header lines
  QByteArray Corpo;
  QString Caminho() const;                  // "/farmaciapopular/services/..."
  QString Campo(const QString& nome) const;  // a header's value, trimmed
};

// Reads one request (up to its Content-Length) within 10 seconds; false when
// the client sent no whole header.
bool LerRequisicao(SSL* ssl, int cliente, TRequisicaoHttp& requisicao);
// Writes the answer and closes the TLS session.
void Responder(SSL* ssl, int status, const QByteArray& tipoConteudo, const QByteArray& corpo);

}  // namespace https_emulado
