// An emulated tax authority for tests and runs by hand: HTTPS on
// 127.0.0.1 with a CA and server certificate of its own, one port per
// configured host ("SP.homologacao", "SCAN.homologacao", "AN.homologacao",
// "SVAN.homologacao"), refusing clients without a certificate of the CA it
// is given. The service is chosen by the SOAPAction; the SOAPAction and the
// content type are checked, every body against its shipped schema
// (xmllint) and every signature with xmlsec1 (notes, cancellations,
// voidings, events, DPEC declarations), and the totals against the items to
// the centavo. It keeps what it authorised, cancelled, voided and
// registered (events, DPEC declarations, the recipients' manifestations),
// so duplicity, cancellation, the queries, the recipient's query by NSU and
// the download behave as the real services do. Any host answers any
// service: the address table chooses the host.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>

class TSefazEmulada {
public:
  struct Requisicao {
    QString Host;  // the host key ("SP.homologacao")
    QString Caminho;
    QString SoapAction;
    QString ContentType;
    QByteArray Corpo;
  };
  // How one host behaves.
  struct Comportamento {
    bool Fora = false;            // refuses connections
    int AtrasoMs = 0;             // waits before answering
    int Paralisado = 0;           // 108 or 109 for the status service
    int EmProcessamento = 0;      // receipt queries answered 105 before 104
    bool SempreEmProcessamento = false;
    int CodigoFixo = 0;           // every answer has this status
    bool FalhaSoap = false;       // answers a SOAP fault
    bool PrefixoNs2 = false;      // result elements written "ns2:"
    int CodigoEvento = 0;         // every event of a batch answered with this status
  };

  // `caClientes`: the CA whose certificates the clients must present;
  // `pastaEsquemas`: the published schemas (empty: no schema check).
  TSefazEmulada(const QString& caClientes, const QString& pastaEsquemas);
  ~TSefazEmulada();
  TSefazEmulada(const TSefazEmulada&) = delete;
  TSefazEmulada& operator=(const TSefazEmulada&) = delete;

  // Listens for the host key; returns "127.0.0.1:<port>".
  QString AdicionarHost(const QString& chave);
  // Writes a hosts file with every host added, "key=127.0.0.1:port".
  QString GravarArquivoServidores() const;
  // The CA of the server certificate (PEM file).
  QString ArquivoCA() const;

  void DefinirComportamento(const QString& chave, const Comportamento& c);

  // The municipal NFS-e service (ABRASF 1.00) answers on every host at
  // "/envioloterps/envioloterps.svc" and "/consultaloterps/consultaloterps.svc":
  // a batch is checked against the NFS-e schema and every signature against
  // the clients' CA, and answered with a protocol, or refused (E160 for the
  // schema, E157 for a signature) with a ListaMensagemRetorno; a query by
  // protocol answers as scripted here.
  struct RoteiroNfse {
    QString CodigoRecusa{};  // a sound batch is refused all the same with this code
    QString MensagemRecusa = QStringLiteral("Arquivo em desacordo com o XML Schema.");
    QString CorrecaoRecusa = QStringLiteral("Verifique o XML enviado.");
    QString NumeroNfse{};      // the query answers this invoice number; empty: not processed yet
    QString CodigoConsulta{};  // the query answers this error code instead
  };
  // `pastaEsquemas`: the folder of nfse.xsd (empty: no schema check).
  void DefinirEsquemasNfse(const QString& pastaEsquemas);
  void DefinirRoteiroNfse(const RoteiroNfse& roteiro);
  QList<Requisicao> Requisicoes() const;
  void LimparRequisicoes();

private:
  struct Estado;
  std::unique_ptr<Estado> m;
};
