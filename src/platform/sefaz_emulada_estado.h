// The inside of the emulated tax authority, shared by its two files: the
// listener and the state services (sefaz_emulada.cpp), and the
// cancellation, events, DPEC and national services
// (sefaz_emulada_servicos.cpp). Not for use outside them.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

#include <openssl/ssl.h>

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "platform/sefaz_emulada.h"

namespace sefaz_emulada {

inline const QString& Namespace() {
  static const QString ns = QStringLiteral("http://www.portalfiscal.inf.br/nfe");
  return ns;
}

// The content of the first element of that name (any prefix) from `de` on.
inline QString Tag(const QString& texto, const QString& tag, int de = 0) {
  const QRegularExpression re(QStringLiteral("<(?:\\w+:)?%1(?:\\s[^>]*)?>(.*?)</(?:\\w+:)?%1>").arg(tag),
                              QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch m = re.match(texto, de);
  return m.hasMatch() ? m.captured(1) : QString();
}

// Every whole element of that name (unprefixed), in order.
inline QStringList Elementos(const QString& texto, const QString& tag) {
  const QRegularExpression re(QStringLiteral("<%1[ >].*?</%1>").arg(tag), QRegularExpression::DotMatchesEverythingOption);
  QStringList r;
  for (auto it = re.globalMatch(texto); it.hasNext();) r << it.next().captured(0);
  return r;
}

inline qint64 Centavos(const QString& valor) { return qRound64(valor.toDouble() * 100); }

inline bool Processo(const QString& programa, const QStringList& args) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(programa, args);
  return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

inline QString Agora() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")); }

// The authority's clock in Brasília time, as the event answers give it.
inline QString AgoraBrasilia() {
  return QDateTime::currentDateTimeUtc().addSecs(-3 * 3600).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) +
         QStringLiteral("-03:00");
}

}  // namespace sefaz_emulada

struct TSefazEmulada::Estado {
  QTemporaryDir Pasta;
  QString CaClientes, Esquemas, CaServidor;
  // The server's key and certificate (PEM), which sign the DPEC answers.
  QString ChaveServidor, CertServidor;
  SSL_CTX* Ctx = nullptr;
  std::map<QString, int> Portas;            // host key -> port
  std::map<QString, int> Escutas;           // host key -> listening socket
  std::map<QString, Comportamento> Modos;
  QList<Requisicao> Pedidos;
  mutable std::mutex Trava;
  std::thread Linha;
  std::atomic<bool> Parar{false};
  int Sinal[2] = {-1, -1};

  // What the authority keeps.
  struct Nota {
    QString Chave, Xml, Protocolo, Numero;
    int Status = 0;
    QString Motivo, DigVal, DhRecbto;
    // What the recipient's query shows of it.
    QString Emitente, NomeEmitente, IEEmitente, Destinatario, VNF, TpNF;
    QDate DEmi;
    qint64 Nsu = 0;
  };
  std::map<QString, Nota> Autorizadas;      // key
  std::map<QString, QString> Numeracao;     // CNPJ/series/number -> key
  struct Lote { QList<Nota> Notas; int Esperas = 0; int Codigo = 0; QString Motivo; };
  std::map<QString, Lote> Recibos;
  std::set<QString> Canceladas, Inutilizadas;
  // A cancellation by cancNFe: its answer's infCanc.
  std::map<QString, QString> RetCancelamentos;  // key -> retCancNFe element
  // A registered event: the signed event and the authority's answer.
  struct Evento {
    QString Chave, Tipo, Autor, Evento, RetEvento, DhEvento, XCorrecao;
    int Seq = 0;
    qint64 Nsu = 0;
  };
  std::vector<Evento> Eventos;
  // A DPEC registration: its signed answer and the keys it declared.
  struct Dpec { QString NReg, RetDPEC; QStringList Chaves; };
  std::vector<Dpec> Dpecs;
  qint64 Sequencia = 0;
  qint64 UltimoNsu = 0;

  QString Servir(const QString& host, const Requisicao& r, int& http);
  // The municipal NFS-e service (nfse_emulada.cpp); empty when the path is
  // none of its own.
  QString ServirNfse(const Requisicao& r);
  QString EsquemasNfse;
  RoteiroNfse Nfse;
  std::map<QString, QString> LotesNfse;  // protocol -> batch number
  QString Envelope(const QString& servico, const QString& resultado, const QString& corpo, bool ns2, bool soap11) const;
  Nota Avaliar(const QString& nfe);
  void Laco();
  void Atender(int cliente, const QString& host);

  // The text validates against the shipped schema (none set: always).
  bool Valido(const QString& xml, const QString& esquema) const;
  // The element of that name carries a signature that xmlsec1 verifies
  // with the clients' CA (the element's namespace added when missing).
  bool Assinado(const QString& xml, const QString& elemento) const;
  // The document signed with the server's key over the element of that
  // name; the signature goes last inside the root.
  QString AssinarServidor(const QString& xml, const QString& elemento) const;
  QString NovoProtocolo();

  // The services of sefaz_emulada_servicos.cpp: the answer's body, inside
  // the result element. `codigo` writes cStat and xMotivo (or the fixed code
  // the host was told to give).
  using TCodigo = std::function<QString(int, const QString&)>;
  QString Cancelar(const QString& dados, const QString& tpAmb, const QString& cUF, const TCodigo& codigo);
  QString ConsultarSituacao(const QString& dados, const QString& tpAmb, const QString& cUF, const TCodigo& codigo);
  QString RegistrarEventos(const QString& dados, const QString& tpAmb, const TCodigo& codigo, int codigoEvento = 0);
  QString RegistrarDpec(const QString& dados, const QString& tpAmb, const TCodigo& codigo);
  QString ConsultarDpec(const QString& dados, const QString& tpAmb, const TCodigo& codigo);
  QString ConsultarDestinadas(const QString& dados, const QString& tpAmb, const TCodigo& codigo);
  QString Baixar(const QString& dados, const QString& tpAmb, const TCodigo& codigo);
};
