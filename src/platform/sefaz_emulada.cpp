/*
 * Answers NF-e web service calls over TLS from one background thread, which the constructor starts
 * and the destructor stops. Laco waits on a wake-up pipe and the listening sockets. It hands each
 * accepted connection to Atender, which reads one request, records it and sends back the text
 * Servir builds. Servir picks the service by the SOAPAction, and a batch passes its notes to
 * Avaliar, whose verdicts wait under a receipt number for the later receipt query. The public
 * methods run on the caller's thread and share hosts, behaviours and recorded requests with the
 * loop under Trava. Connections are served one after another, so a slow answer holds up every
 * host.
 */
#include "platform/sefaz_emulada.h"
#include "platform/sefaz_emulada_estado.h"
#include "platform/https_emulado.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>


// Everything the thread reads is set up before the thread starts, and the thread comes last.
// Ignoring SIGPIPE applies to the whole process, not just to this object.
TSefazEmulada::TSefazEmulada(const QString& caClientes, const QString& pastaEsquemas) : m(std::make_unique<Estado>()) {
  // A client that gave up closes its end while the answer is written.
  signal(SIGPIPE, SIG_IGN);
  // Set once, before the thread exists, and not changed later, so these two need no lock when
  // read.
  m->CaClientes = caClientes;
  m->Esquemas = pastaEsquemas;
  m->Ctx = https_emulado::CriarContextoServidor(m->Pasta.path(), "SEFAZ EMULADA AC", m->CaServidor);
  // Only the paths are set here. AssinarServidor passes them to xmlsec1, so the files in Pasta
  // must carry exactly these names.
  m->ChaveServidor = m->Pasta.filePath(QStringLiteral("servidor-chave.pem"));
  m->CertServidor = m->Pasta.filePath(QStringLiteral("servidor.pem"));
  SSL_CTX_load_verify_locations(m->Ctx, QFile::encodeName(caClientes).constData(), nullptr);
  // On the server side SSL_VERIFY_PEER alone asks for a certificate but lets a client without one
  // through. The second flag makes the handshake fail in that case.
  SSL_CTX_set_verify(m->Ctx, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
  // A byte written to this pipe ends the poll in Laco early, when a host is added or the object is
  // destroyed.
  if (pipe(m->Sinal) != 0) throw std::runtime_error("sefaz emulada: pipe");
  // The lambda reaches the state through this object, which can't be copied, so the pointer holds
  // until the destructor has joined the thread.
  m->Linha = std::thread([this] { m->Laco(); });
}

// The order matters: raise the flag, wake the loop, join, and only then close what the loop was
// using. A socket closed earlier could still be in the thread's poll set.
TSefazEmulada::~TSefazEmulada() {
  m->Parar = true;
  const char c = 1;
  (void)!write(m->Sinal[1], &c, 1);
  // Waits for a request in progress to end, including its configured delay and any external
  // program it runs.
  m->Linha.join();
  // No lock is needed here, since the thread has ended.
  for (auto& [k, s] : m->Escutas) close(s);
  close(m->Sinal[0]);
  close(m->Sinal[1]);
  SSL_CTX_free(m->Ctx);
}

// May be called while the loop is running. The new socket already listens when its key is
// published, so a client can connect as soon as this returns.
QString TSefazEmulada::AdicionarHost(const QString& chave) {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  const int um = 1;
  setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
  sockaddr_in end{};
  end.sin_family = AF_INET;
  end.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system choose a free one, so several instances can run side by side.
  // getsockname below reads back which port it was.
  end.sin_port = 0;
  // Up to about 16 connections queue in the system while the thread is busy with another client.
  if (bind(s, reinterpret_cast<sockaddr*>(&end), sizeof end) != 0 || listen(s, 16) != 0)
    throw std::runtime_error("sefaz emulada: porta");
  socklen_t t = sizeof end;
  getsockname(s, reinterpret_cast<sockaddr*>(&end), &t);
  {
    // Laco copies Escutas on its own thread, so both maps change under the lock.
    std::lock_guard<std::mutex> g(m->Trava);
    m->Portas[chave] = ntohs(end.sin_port);
    m->Escutas[chave] = s;
  }
  // Without this byte the new host would join the poll set only after the current wait of up to
  // 200 ms.
  const char c = 1;
  (void)!write(m->Sinal[1], &c, 1);
  return QStringLiteral("127.0.0.1:%1").arg(ntohs(end.sin_port));
}

QString TSefazEmulada::GravarArquivoServidores() const {
  const QString arquivo = m->Pasta.filePath(QStringLiteral("nfe_servidores.ini"));
  QFile f(arquivo);
  f.open(QIODevice::WriteOnly);
  std::lock_guard<std::mutex> g(m->Trava);
  for (const auto& [k, p] : m->Portas) f.write(QStringLiteral("%1=127.0.0.1:%2\n").arg(k).arg(p).toUtf8());
  return arquivo;
}

QString TSefazEmulada::ArquivoCA() const { return m->CaServidor; }

// Replaces the host's whole behaviour, so fields left at their defaults are reset. Fora is read
// when a connection is accepted, the delay after the request is read, and the rest in Servir, so a
// change made during the delay still affects that answer.
void TSefazEmulada::DefinirComportamento(const QString& chave, const Comportamento& c) {
  std::lock_guard<std::mutex> g(m->Trava);
  m->Modos[chave] = c;
}

// Unlike Esquemas, this can change while the thread is running, hence the lock.
void TSefazEmulada::DefinirEsquemasNfse(const QString& pastaEsquemas) {
  std::lock_guard<std::mutex> g(m->Trava);
  m->EsquemasNfse = pastaEsquemas;
}

void TSefazEmulada::DefinirRoteiroNfse(const RoteiroNfse& roteiro) {
  std::lock_guard<std::mutex> g(m->Trava);
  m->Nfse = roteiro;
}

// The list is copied under the lock, so the caller can walk it while the thread goes on appending.
QList<TSefazEmulada::Requisicao> TSefazEmulada::Requisicoes() const {
  std::lock_guard<std::mutex> g(m->Trava);
  return m->Pedidos;
}

// Forgets only the record of requests. Authorised notes, receipts, events and counters stay.
void TSefazEmulada::LimparRequisicoes() {
  std::lock_guard<std::mutex> g(m->Trava);
  m->Pedidos.clear();
}

// Rebuilds the poll set on every round, which is how hosts added in the meantime get in.
void TSefazEmulada::Estado::Laco() {
  while (!Parar) {
    std::vector<pollfd> fds{{Sinal[0], POLLIN, 0}};
    // Runs parallel to fds: hosts[i] is the key of the socket in fds[i]. Entry 0 is the pipe and
    // has an empty name, so the loop over clients starts at 1.
    std::vector<QString> hosts{QString()};
    {
      // Held only for the copy. Keeping it through the poll would block the public methods while
      // the loop is idle.
      std::lock_guard<std::mutex> g(Trava);
      for (const auto& [k, s] : Escutas) {
        fds.push_back({s, POLLIN, 0});
        hosts.push_back(k);
      }
    }
    // A timeout or an error just starts another round, which tests Parar again. The 200 ms limit
    // lets the loop end even if no byte arrives.
    if (poll(fds.data(), fds.size(), 200) <= 0) continue;
    if (fds[0].revents & POLLIN) {
      // The bytes carry no meaning; they are read so that the next poll doesn't return at once for
      // the same wake-up.
      char c[16];
      (void)!read(Sinal[0], c, sizeof c);
    }
    for (size_t i = 1; i < fds.size(); ++i) {
      if (!(fds[i].revents & POLLIN)) continue;
      const int cliente = accept(fds[i].fd, nullptr, nullptr);
      if (cliente < 0) continue;
      bool fora;
      {
        std::lock_guard<std::mutex> g(Trava);
        // The index operator creates a default behaviour for a host that was never given one, so
        // this is a write to the map and needs the lock.
        fora = Modos[hosts[i]].Fora;
      }
      if (fora) {
        // The connection is accepted and dropped before any TLS, so the client connects and then
        // sees the link close.
        close(cliente);
        continue;
      }
      Atender(cliente, hosts[i]);
      // Closed here for every way out of Atender, which frees only the SSL object. SSL_set_fd
      // doesn't make that object the owner of the socket.
      close(cliente);
    }
  }
}

// Serves exactly one request per connection. A failed handshake or an unreadable request ends
// without an entry in Pedidos.
void TSefazEmulada::Estado::Atender(int cliente, const QString& host) {
  SSL* ssl = SSL_new(Ctx);
  SSL_set_fd(ssl, cliente);
  if (SSL_accept(ssl) <= 0) {
    SSL_free(ssl);
    // OpenSSL keeps its error queue per thread. A leftover entry could be taken for an error of
    // the next connection.
    ERR_clear_error();
    return;
  }
  https_emulado::TRequisicaoHttp pedido;
  if (!https_emulado::LerRequisicao(ssl, cliente, pedido)) {
    SSL_free(ssl);
    return;
  }
  Requisicao r;
  r.Host = host;
  r.Caminho = pedido.Caminho();
  r.SoapAction = pedido.Campo(QStringLiteral("SOAPAction"));
  r.ContentType = pedido.Campo(QStringLiteral("Content-Type"));
  r.Corpo = pedido.Corpo;
  Comportamento modo;
  {
    std::lock_guard<std::mutex> g(Trava);
    // Recorded before the delay and the answer, so a request whose client gives up waiting is
    // still listed.
    Pedidos.append(r);
    modo = Modos[host];
  }
  // Sleeps without the lock, so the public methods keep working, but the other hosts wait because
  // this is the only serving thread.
  if (modo.AtrasoMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(modo.AtrasoMs));
  int http = 200;
  const QByteArray corpo = Servir(host, r, http).toUtf8();
  https_emulado::Responder(ssl, http, "application/soap+xml; charset=utf-8", corpo);
  SSL_free(ssl);
}

// Wraps a result in the SOAP envelope. With ns2 the result element is written with the ns2 prefix
// and declares xmlns:ns2, so a client must find it by namespace and not by its literal name. The
// body goes in unescaped and must already be well-formed XML.
QString TSefazEmulada::Estado::Envelope(const QString& servico, const QString& resultado, const QString& corpo,
                                       bool ns2, bool soap11) const {
  const QString ns = sefaz_emulada::Namespace() + QStringLiteral("/wsdl/") + servico;
  const QString tag = ns2 ? QStringLiteral("ns2:") + resultado : resultado;
  const QString atributo = ns2 ? QStringLiteral("xmlns:ns2") : QStringLiteral("xmlns");
  const QString env = soap11 ? QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/")
                             : QStringLiteral("http://www.w3.org/2003/05/soap-envelope");
  // One arg call with all values fills the markers in a single pass, so a percent sign inside the
  // body is left alone.
  return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"%1\"><soap:Body>"
                        "<%2 %3=\"%4\">%5</%2></soap:Body></soap:Envelope>")
      .arg(env, tag, atributo, ns, corpo);
}

// Judges one note; the first failed check decides the code. Only an accepted note draws a protocol
// and an NSU and enters the maps, so a rejected one can be corrected and sent again with the same
// number. The caller holds Trava.
TSefazEmulada::Estado::Nota TSefazEmulada::Estado::Avaliar(const QString& nfeOriginal) {
  Nota n;
  QString nfe = nfeOriginal;
  // A note cut out of a batch may have inherited its namespace from the batch. It is written into
  // the start tag, replacing the four characters of the tag's opening, because the note is stored
  // and later downloaded on its own.
  if (!nfe.startsWith(QStringLiteral("<NFe xmlns=")))
    nfe.replace(0, 4, QStringLiteral("<NFe xmlns=\"%1\"").arg(sefaz_emulada::Namespace()));
  const QRegularExpressionMatch id = QRegularExpression(QStringLiteral("Id=\"NFe(\\d{44})\"")).match(nfe);
  n.Chave = id.captured(1);
  n.DigVal = sefaz_emulada::Tag(nfe, QStringLiteral("DigestValue"));
  n.Xml = nfe;
  const QString emitente = sefaz_emulada::Tag(nfe, QStringLiteral("emit"));
  const QString ide = sefaz_emulada::Tag(nfe, QStringLiteral("ide"));
  // Issuer, series and number, such as CNPJ/1/42. Each part is looked up inside its own block,
  // since Tag returns the first match and the recipient has a CNPJ too.
  n.Numero = sefaz_emulada::Tag(emitente, QStringLiteral("CNPJ")) + "/" + sefaz_emulada::Tag(ide, QStringLiteral("serie")) +
             "/" + sefaz_emulada::Tag(ide, QStringLiteral("nNF"));
  auto rejeitar = [&](int c, const QString& motivo) {
    n.Status = c;
    n.Motivo = motivo;
    return n;
  };
  // The signature, against the CA of the clients.
  if (!Assinado(nfe, QStringLiteral("infNFe"))) return rejeitar(297, QStringLiteral("Rejeição: Assinatura difere do calculado"));
  // The totals against the items, to the centavo.
  const int posTotal = nfe.indexOf(QStringLiteral("<total>"));
  const QString tot = sefaz_emulada::Tag(nfe, QStringLiteral("ICMSTot"));
  qint64 somaProd = 0;
  const QRegularExpression reProd(QStringLiteral("<prod>.*?<vProd>([^<]*)</vProd>"),
                                  QRegularExpression::DotMatchesEverythingOption);
  // Sums whole centavos, so fractions can't drift: 0.10 and 0.20 count as 10 + 20 = 30. Only the
  // text before the totals is searched.
  for (auto it = reProd.globalMatch(nfe.left(posTotal)); it.hasNext();) somaProd += sefaz_emulada::Centavos(it.next().captured(1));
  // A missing or empty total counts as 0.
  auto v = [&](const char* t) { return sefaz_emulada::Centavos(sefaz_emulada::Tag(tot, QLatin1String(t))); };
  if (somaProd != v("vProd")) return rejeitar(564, QStringLiteral("Rejeição: Total do Produto / Serviço difere do somatório dos itens"));
  // Example: products 100.00, discount 10.00 and freight 5.00 give 10000 - 1000 + 500 = 9500, so
  // vNF must read 95.00.
  const qint64 vNF = v("vProd") - v("vDesc") + v("vST") + v("vFrete") + v("vSeg") + v("vOutro") + v("vII") + v("vIPI");
  if (vNF != v("vNF")) return rejeitar(610, QStringLiteral("Rejeição: Total da NF difere do somatório dos Valores compõe o valor Total da NF."));
  // Tested before the numbering: a note sent twice has the same number as well, and would
  // otherwise be answered 539 instead of 204.
  if (Autorizadas.count(n.Chave)) {
    n.Protocolo = Autorizadas[n.Chave].Protocolo;
    return rejeitar(204, QStringLiteral("Rejeição: Duplicidade de NF-e [nProt:%1]").arg(n.Protocolo));
  }
  if (Numeracao.count(n.Numero))
    return rejeitar(539, QStringLiteral("Rejeição: Duplicidade de NF-e, com diferença na Chave de Acesso [chNFe: %1]")
                             .arg(Numeracao[n.Numero]));
  n.Status = 100;
  n.Motivo = QStringLiteral("Autorizado o uso da NF-e");
  n.Protocolo = NovoProtocolo();
  n.DhRecbto = sefaz_emulada::Agora();
  // What the recipient's query and the download show of it.
  n.Emitente = sefaz_emulada::Tag(emitente, QStringLiteral("CNPJ"));
  n.NomeEmitente = sefaz_emulada::Tag(emitente, QStringLiteral("xNome"));
  n.IEEmitente = sefaz_emulada::Tag(emitente, QStringLiteral("IE"));
  const QString destinatario = sefaz_emulada::Tag(nfe, QStringLiteral("dest"));
  n.Destinatario = sefaz_emulada::Tag(destinatario, QStringLiteral("CNPJ"));
  // A recipient who is a person has a CPF. RegistrarEventos tells the two apart by the length, 11
  // digits for a CPF.
  if (n.Destinatario.isEmpty()) n.Destinatario = sefaz_emulada::Tag(destinatario, QStringLiteral("CPF"));
  n.VNF = sefaz_emulada::Tag(tot, QStringLiteral("vNF"));
  n.TpNF = sefaz_emulada::Tag(ide, QStringLiteral("tpNF"));
  n.DEmi = QDate::fromString(sefaz_emulada::Tag(ide, QStringLiteral("dEmi")), Qt::ISODate);
  // Notes and events draw from the same counter, so ConsultarDestinadas can page through both in
  // one order.
  n.Nsu = ++UltimoNsu;
  Autorizadas[n.Chave] = n;
  Numeracao[n.Numero] = n.Chave;
  return n;
}

// Builds the answer's text, and sets http to 500 for a fault. The municipal service gets the first
// look; after it come the scripted fault, the content type and the SOAPAction, and only then the
// dispatch.
QString TSefazEmulada::Estado::Servir(const QString& host, const Requisicao& r, int& http) {
  if (const QString nfse = ServirNfse(r); !nfse.isEmpty()) return nfse;
  const QString texto = QString::fromUtf8(r.Corpo);
  // Drops the first and last characters, the quotes around the SOAPAction.
  const QString acao = r.SoapAction.mid(1, r.SoapAction.size() - 2);
  // An action ending in /wsdl/NfeRecepcao2/nfeRecepcaoLote2 gives NfeRecepcao2. Without /wsdl/ the
  // name is empty and the request is refused below.
  const QString servico = acao.section(QStringLiteral("/wsdl/"), 1).section(QLatin1Char('/'), 0, 0);
  // The SCE services speak SOAP 1.1, which changes the expected content type, the envelope's
  // namespace and the name of the data element.
  const bool soap11 = servico.startsWith(QStringLiteral("SCE"));
  Comportamento modo;
  {
    std::lock_guard<std::mutex> g(Trava);
    modo = Modos[host];
  }
  auto falha = [&](const QString& motivo) {
    http = 500;
    const QString env = soap11 ? QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/")
                               : QStringLiteral("http://www.w3.org/2003/05/soap-envelope");
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"%1\"><soap:Body>"
                          "<soap:Fault><soap:Code><soap:Value>soap:Sender</soap:Value></soap:Code><soap:Reason>"
                          "<soap:Text>%2</soap:Text></soap:Reason></soap:Fault></soap:Body></soap:Envelope>")
        .arg(env, motivo);
  };
  if (modo.FalhaSoap) return falha(QStringLiteral("Falha do servidor"));
  const QString tipoEsperado = soap11 ? QStringLiteral("text/xml") : QStringLiteral("application/soap+xml");
  if (!r.ContentType.startsWith(tipoEsperado)) return falha(QStringLiteral("Tipo de conteudo invalido: ") + r.ContentType);
  if (servico.isEmpty() || !acao.startsWith(sefaz_emulada::Namespace() + QStringLiteral("/wsdl/")))
    return falha(QStringLiteral("SOAPAction invalida: ") + r.SoapAction);
  const QString dados = sefaz_emulada::Tag(texto, soap11 ? QStringLiteral("sceDadosMsg") : QStringLiteral("nfeDadosMsg"));
  const QString cUF = sefaz_emulada::Tag(texto, QStringLiteral("cUF"));
  const QString tpAmb = host.endsWith(QStringLiteral("producao")) ? QStringLiteral("1") : QStringLiteral("2");
  const QString cabecalho = QStringLiteral("<tpAmb>%1</tpAmb><verAplic>EMULADA-1.0</verAplic>").arg(tpAmb);
  // A fixed code replaces only the text written here. A service that has already changed its state
  // keeps that change, so a batch is still evaluated and stored under a fixed code.
  auto codigo = [&](int c, const QString& motivo) {
    return modo.CodigoFixo ? QStringLiteral("<cStat>%1</cStat><xMotivo>Rejeição %1</xMotivo>").arg(modo.CodigoFixo)
                           : QStringLiteral("<cStat>%1</cStat><xMotivo>%2</xMotivo>").arg(c).arg(motivo);
  };
  auto valido = [&](const QString& esquema) { return Valido(dados, esquema); };
  // Held through the whole dispatch, external programs included, so public calls wait meanwhile.
  // The mutex isn't recursive: nothing called from here on may lock it again.
  std::lock_guard<std::mutex> g(Trava);
  if (servico == QLatin1String("NfeStatusServico2")) {
    const int c = modo.Paralisado ? modo.Paralisado : 107;
    const QString motivo = c == 108   ? QStringLiteral("Serviço Paralisado Momentaneamente (curto prazo)")
                           : c == 109 ? QStringLiteral("Serviço Paralisado sem Previsão")
                                      : QStringLiteral("Serviço em Operação");
    return Envelope(servico, QStringLiteral("nfeStatusServicoNF2Result"),
                    QStringLiteral("<retConsStatServ versao=\"2.00\" xmlns=\"%1\">%2%3<cUF>%4</cUF><dhRecbto>%5</dhRecbto>"
                                   "<tMed>1</tMed></retConsStatServ>")
                        .arg(sefaz_emulada::Namespace(), cabecalho, codigo(c, motivo), cUF, sefaz_emulada::Agora()),
                    modo.PrefixoNs2, false);
  }
  // The notes are judged at once, but the answer gives only the receipt. A batch that fails the
  // schema gets no receipt and none of its notes is evaluated.
  if (servico == QLatin1String("NfeRecepcao2")) {
    int c = 103;
    QString motivo = QStringLiteral("Lote recebido com sucesso");
    QString nRec;
    if (!valido(QStringLiteral("enviNFe_v2.00.xsd"))) {
      c = 225;
      motivo = QStringLiteral("Rejeição: Falha no Schema XML da NFe");
    } else {
      // State code plus 13 digits: cUF 35 and sequence 7 give 350000000000007. The same counter
      // feeds the protocols and the DPEC numbers.
      nRec = QStringLiteral("%1%2").arg(cUF).arg(++Sequencia, 13, 10, QLatin1Char('0'));
      Lote lote;
      const QRegularExpression reNota(QStringLiteral("<NFe[ >].*?</NFe>"), QRegularExpression::DotMatchesEverythingOption);
      for (auto it = reNota.globalMatch(dados); it.hasNext();) lote.Notas.append(Avaliar(it.next().captured(0)));
      // Copied into the batch, so a later change of the host's behaviour doesn't alter receipts
      // already given.
      lote.Esperas = modo.EmProcessamento;
      Recibos[nRec] = lote;
    }
    return Envelope(servico, QStringLiteral("nfeRecepcaoLote2Result"),
                    QStringLiteral("<retEnviNFe versao=\"2.00\" xmlns=\"%1\">%2%3<cUF>%4</cUF>%5</retEnviNFe>")
                        .arg(sefaz_emulada::Namespace(), cabecalho, codigo(c, motivo), cUF,
                             nRec.isEmpty() ? QString()
                                            : QStringLiteral("<infRec><nRec>%1</nRec><dhRecbto>%2</dhRecbto><tMed>1</tMed></infRec>")
                                                  .arg(nRec, sefaz_emulada::Agora())),
                    modo.PrefixoNs2, false);
  }
  if (servico == QLatin1String("NfeRetRecepcao2")) {
    const QString nRec = sefaz_emulada::Tag(dados, QStringLiteral("nRec"));
    QString corpo;
    int c;
    QString motivo;
    auto it = Recibos.find(nRec);
    // With Esperas at 2, two queries answer 105 and the third 104. SempreEmProcessamento comes
    // first and answers 105 even for an unknown receipt.
    if (modo.SempreEmProcessamento || (it != Recibos.end() && it->second.Esperas > 0)) {
      if (it != Recibos.end()) --it->second.Esperas;
      c = 105;
      motivo = QStringLiteral("Lote em processamento");
    } else if (it == Recibos.end()) {
      c = 106;
      motivo = QStringLiteral("Lote não localizado");
    } else {
      c = 104;
      motivo = QStringLiteral("Lote processado");
      // The batch is 104 whatever became of its notes; each carries its own status, and only an
      // authorised one has a protocol. The receipt is kept, so the query can be repeated.
      for (const Nota& n : it->second.Notas)
        corpo += QStringLiteral("<protNFe versao=\"2.00\"><infProt><tpAmb>%1</tpAmb><verAplic>EMULADA-1.0</verAplic>"
                                "<chNFe>%2</chNFe><dhRecbto>%3</dhRecbto>%4<digVal>%5</digVal><cStat>%6</cStat>"
                                "<xMotivo>%7</xMotivo></infProt></protNFe>")
                     .arg(tpAmb, n.Chave, n.DhRecbto.isEmpty() ? sefaz_emulada::Agora() : n.DhRecbto,
                          n.Status == 100 ? QStringLiteral("<nProt>%1</nProt>").arg(n.Protocolo) : QString(), n.DigVal)
                     .arg(n.Status)
                     .arg(n.Motivo);
    }
    return Envelope(servico, QStringLiteral("nfeRetRecepcao2Result"),
                    QStringLiteral("<retConsReciNFe versao=\"2.00\" xmlns=\"%1\">%2<nRec>%3</nRec>%4<cUF>%5</cUF>%6"
                                   "</retConsReciNFe>")
                        .arg(sefaz_emulada::Namespace(), cabecalho, nRec, codigo(c, motivo), cUF, corpo),
                    modo.PrefixoNs2, false);
  }
  if (servico == QLatin1String("NfeInutilizacao2")) {
    int c = 102;
    QString motivo = QStringLiteral("Inutilização de número homologado");
    if (!valido(QStringLiteral("inutNFe_v2.00.xsd"))) {
      c = 215;
      motivo = QStringLiteral("Rejeição: Falha no schema XML");
    } else if (!Assinado(dados, QStringLiteral("infInut"))) {
      c = 297;
      motivo = QStringLiteral("Rejeição: Assinatura difere do calculado");
    } else {
      // The key is issuer, model, series and first-last number, such as CNPJ/55/1/10-12.
      const QString faixa = sefaz_emulada::Tag(dados, QStringLiteral("CNPJ")) + "/" + sefaz_emulada::Tag(dados, QStringLiteral("mod")) +
                            "/" + sefaz_emulada::Tag(dados, QStringLiteral("serie")) + "/" +
                            sefaz_emulada::Tag(dados, QStringLiteral("nNFIni")) + "-" + sefaz_emulada::Tag(dados, QStringLiteral("nNFFin"));
      if (Inutilizadas.count(faixa)) {
        c = 256;
        motivo = QStringLiteral("Rejeição: Uma NF-e da faixa já está inutilizada na Base de dados da SEFAZ");
      } else {
        Inutilizadas.insert(faixa);
      }
    }
    return Envelope(servico, QStringLiteral("nfeInutilizacaoNF2Result"),
                    QStringLiteral("<retInutNFe versao=\"2.00\" xmlns=\"%1\"><infInut>%2%3<cUF>%4</cUF>"
                                   "<dhRecbto>%5</dhRecbto>%6</infInut></retInutNFe>")
                        .arg(sefaz_emulada::Namespace(), cabecalho, codigo(c, motivo), cUF, sefaz_emulada::Agora(),
                             c == 102 ? QStringLiteral("<nProt>%1</nProt>").arg(NovoProtocolo())
                                      : QString()),
                    modo.PrefixoNs2, false);
  }
  // The services of sefaz_emulada_servicos.cpp.
  const TCodigo comCodigo = codigo;
  // Each entry pairs a service with its result element and the function that writes the body. The
  // functions capture locals by reference, and only the matching one runs, before this method
  // returns.
  struct Rota { const char* servico; const char* resultado; std::function<QString()> servir; };
  const Rota rotas[] = {
      {"NfeConsulta2", "nfeConsultaNF2Result", [&] { return ConsultarSituacao(dados, tpAmb, cUF, comCodigo); }},
      {"NfeCancelamento2", "nfeCancelamentoNF2Result", [&] { return Cancelar(dados, tpAmb, cUF, comCodigo); }},
      {"RecepcaoEvento", "nfeRecepcaoEventoResult", [&] { return RegistrarEventos(dados, tpAmb, comCodigo, modo.CodigoEvento); }},
      {"SCERecepcaoRFB", "sceRecepcaoDPECResult", [&] { return RegistrarDpec(dados, tpAmb, comCodigo); }},
      {"SCEConsultaRFB", "sceConsultaDPECResult", [&] { return ConsultarDpec(dados, tpAmb, comCodigo); }},
      {"NfeConsultaDest", "nfeConsultaNFDestResult", [&] { return ConsultarDestinadas(dados, tpAmb, comCodigo); }},
      {"NfeDownloadNF", "nfeDownloadNFResult", [&] { return Baixar(dados, tpAmb, comCodigo); }},
  };
  for (const Rota& rota : rotas)
    if (servico == QLatin1String(rota.servico))
      return Envelope(servico, QLatin1String(rota.resultado), rota.servir(), modo.PrefixoNs2, soap11);
  if (servico == QLatin1String("CadConsultaCadastro2")) {
    const QString uf = sefaz_emulada::Tag(dados, QStringLiteral("UF"));
    const QString cnpj = sefaz_emulada::Tag(dados, QStringLiteral("CNPJ"));
    // The same taxpayer record is returned for any query, with the state and CNPJ asked for echoed
    // in it.
    return Envelope(servico, QStringLiteral("consultaCadastro2Result"),
                    QStringLiteral("<retConsCad versao=\"2.00\" xmlns=\"%1\"><infCons><verAplic>EMULADA-1.0</verAplic>%2"
                                   "<UF>%3</UF><CNPJ>%4</CNPJ><dhCons>%5</dhCons><cUF>%6</cUF><infCad><IE>0620000000000</IE>"
                                   "<CNPJ>%4</CNPJ><UF>%3</UF><cSit>1</cSit><xNome>CONTRIBUINTE EMULADO</xNome></infCad>"
                                   "</infCons></retConsCad>")
                        .arg(sefaz_emulada::Namespace(), codigo(111, QStringLiteral("Consulta cadastro com uma ocorrência")), uf, cnpj,
                             sefaz_emulada::Agora(), cUF),
                    modo.PrefixoNs2, false);
  }
  return falha(QStringLiteral("Servico desconhecido: ") + servico);
}
