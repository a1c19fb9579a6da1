// The pharmacy programme's web service emulated for tests and runs by hand:
// HTTPS on 127.0.0.1 with a CA and server certificate of its own, both the
// production and the homologation path. It reads every envelope as the
// real service does (SOAP 1.1, remote-procedure style, SOAP encoding) and
// keeps the requests, authorisations, confirmations, receipts and refunds,
// so the phases follow each other as with the programme: a request code
// asked again is answered with its authorisation ("01S"), a confirmation or
// a receipt needs the authorisation before it, a refund needs a returned
// quantity. It answers scripted codes and refusals, a SOAP fault, slowly or
// not at all, and records every request.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>

class TFarmaciaEmulada {
public:
  struct Requisicao {
    QString Caminho;
    QString SoapAction;
    QString ContentType;
    QString Operacao;
    QByteArray Corpo;
  };
  struct Comportamento {
    bool Fora = false;      // refuses connections
    int AtrasoMs = 0;       // waits before answering
    bool FalhaSoap = false;  // answers every call with a SOAP fault
    // A refusal code for the operation's answers ("10N"), with its message;
    // empty: the service decides.
    QString CodigoSolicitacao, CodigoConfirmacao, CodigoRecebimento;
    QString MensagemRecusa = QStringLiteral("Transação recusada pelo Ministério da Saúde");
    // The programme's share of each medicine's sale price.
    double FracaoMS = 0.6;
    // The linked receipt answered by a receipt (lines ended by "@"); empty:
    // one of its own.
    QString CupomVinculado;
  };

  TFarmaciaEmulada();
  ~TFarmaciaEmulada();
  TFarmaciaEmulada(const TFarmaciaEmulada&) = delete;
  TFarmaciaEmulada& operator=(const TFarmaciaEmulada&) = delete;

  // "127.0.0.1:<port>", the host to configure.
  QString Host() const;
  // The CA of its server certificate (PEM file).
  QString ArquivoCA() const;
  // The service's namespace it expects and answers in.
  static QString EspacoNomes();

  void DefinirComportamento(const Comportamento& c);
  QList<Requisicao> Requisicoes() const;
  void LimparRequisicoes();
  // What it keeps of an authorisation: "Autorizada", "Confirmada",
  // "Recebida", "Estornada"; empty when unknown.
  QString Situacao(const QString& nuAutorizacao) const;

private:
  struct Estado;
  std::unique_ptr<Estado> m;
};
