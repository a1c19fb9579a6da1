// The emulated authority's services beyond the batch: the note query, the
// cancellation, the event reception (correction letters, cancellations and
// the recipient's manifestations), the DPEC declaration and its lookup, the
// query of the notes issued to a recipient and their download. Each checks
// its body against the shipped schema and every signature with xmlsec1,
// answers with the manual's codes and texts, and keeps what it registered.
#include <QFile>
#include <QTemporaryDir>

#include "platform/sefaz_emulada.h"
#include "platform/sefaz_emulada_estado.h"

namespace {

namespace se = sefaz_emulada;

QString servicosCabecalho(const QString& tpAmb) {
  return QStringLiteral("<tpAmb>%1</tpAmb><verAplic>EMULADA-1.0</verAplic>").arg(tpAmb);
}

// The file is closed when this returns, so an external program given the path reads the whole
// text. The folder object must outlive that use, because it deletes the file with itself.
QString servicosGravarTemporario(const QTemporaryDir& pasta, const QString& nome, const QString& texto) {
  const QString arquivo = pasta.filePath(nome);
  QFile f(arquivo);
  f.open(QIODevice::WriteOnly);
  f.write(texto.toUtf8());
  return arquivo;
}

// The root's start tag declares the NF-e namespace (an element taken out of
// a batch inherits it).
QString servicosComNamespace(QString xml) {
  // Looks only at the first start tag. A namespace declared deeper, as on a Signature inside,
  // doesn't count as the root's own.
  const int fim = int(xml.indexOf(QLatin1Char('>')));
  if (fim < 0 || xml.left(fim).contains(QLatin1String("xmlns="))) return xml;
  // Steps to the end of the tag's name, stopping at a space, a slash or the closing bracket, so
  // the declaration lands before any attributes. For evento versao="1.00" it goes right after
  // evento.
  int nome = int(xml.indexOf(QLatin1Char('<'))) + 1;
  while (nome < fim && !xml.at(nome).isSpace() && xml.at(nome) != QLatin1Char('/')) ++nome;
  xml.insert(nome, QStringLiteral(" xmlns=\"%1\"").arg(se::Namespace()));
  return xml;
}

// The event type's description, as the answers give it.
QString servicosDescricaoEvento(const QString& tipo) {
  if (tipo == QLatin1String("110110")) return QStringLiteral("Carta de Correção");
  if (tipo == QLatin1String("110111")) return QStringLiteral("Cancelamento");
  if (tipo == QLatin1String("210200")) return QStringLiteral("Confirmação da Operação");
  if (tipo == QLatin1String("210210")) return QStringLiteral("Ciência da Operação");
  if (tipo == QLatin1String("210220")) return QStringLiteral("Desconhecimento da Operação");
  if (tipo == QLatin1String("210240")) return QStringLiteral("Operação não Realizada");
  return {};
}

// Gives the batch schema for an event type. An unknown type gives an empty name, which
// RegistrarEventos answers with 215.
QString servicosEsquemaEvento(const QString& tipo) {
  if (tipo == QLatin1String("110110")) return QStringLiteral("envCCe_v1.00.xsd");
  if (tipo == QLatin1String("110111")) return QStringLiteral("envEventoCancNFe_v1.00.xsd");
  if (tipo.startsWith(QLatin1String("2102"))) return QStringLiteral("envConfRecebto_v1.00.xsd");
  return {};
}

// The recipient's event types share the prefix 2102; the correction letter and the cancellation
// start with 1101.
bool servicosManifestacao(const QString& tipo) { return tipo.startsWith(QLatin1String("2102")); }

}  // namespace

// --- checks, signatures and numbers --------------------------------------------------

bool TSefazEmulada::Estado::Valido(const QString& xml, const QString& esquema) const {
  // Without a schema folder every body passes. Otherwise only a zero exit code of xmllint counts,
  // so a machine where the program can't be started sees each body refused as invalid.
  if (Esquemas.isEmpty()) return true;
  QTemporaryDir pasta;
  const QString arquivo = servicosGravarTemporario(pasta, QStringLiteral("corpo.xml"), xml);
  return se::Processo(QStringLiteral("xmllint"),
                  {QStringLiteral("--noout"), QStringLiteral("--schema"), Esquemas + QLatin1Char('/') + esquema, arquivo});
}

// Lets xmlsec1 check the signature of the whole text, trusting the CA the clients' certificates
// come from. As in Valido, a program that can't be started or fails gives false.
bool TSefazEmulada::Estado::Assinado(const QString& xml, const QString& elemento) const {
  QTemporaryDir pasta;
  // The namespace has to be in place first: the signed canonical form includes an inherited one,
  // and the option below names the element by its namespace.
  const QString arquivo = servicosGravarTemporario(pasta, QStringLiteral("assinado.xml"), servicosComNamespace(xml));
  // Without a DTD nothing tells the parser that Id is an identifier. The id-attr option does, so
  // the signature's reference to it can be resolved.
  return se::Processo(QStringLiteral("xmlsec1"), {QStringLiteral("--verify"), QStringLiteral("--trusted-pem"), CaClientes,
                                              QStringLiteral("--id-attr:Id"), se::Namespace() + QLatin1Char(':') + elemento,
                                              arquivo});
}

// Puts an empty signature template into the document and has xmlsec1 fill it. If the program
// fails, the caller receives the document with the template still empty.
QString TSefazEmulada::Estado::AssinarServidor(const QString& xml, const QString& elemento) const {
  // The Id of the element to be signed; the template's Reference points to it.
  const QRegularExpressionMatch id =
      QRegularExpression(QStringLiteral("<%1 [^>]*Id=\"([^\"]+)\"").arg(elemento)).match(xml);
  // The empty DigestValue, SignatureValue and X509Data are places that xmlsec1 fills in, the last
  // from the certificate given along with the key.
  const QString modelo =
      QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
                     "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
                     "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/>"
                     "<Reference URI=\"#%1\"><Transforms>"
                     "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"
                     "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></Transforms>"
                     "<DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/><DigestValue></DigestValue>"
                     "</Reference></SignedInfo><SignatureValue></SignatureValue><KeyInfo><X509Data/></KeyInfo></Signature>")
          .arg(id.captured(1));
  QString documento = xml;
  // The last closing tag is the root's, so the template becomes the root's last child.
  documento.insert(documento.lastIndexOf(QStringLiteral("</")), modelo);
  QTemporaryDir pasta;
  const QString entrada = servicosGravarTemporario(pasta, QStringLiteral("modelo.xml"), documento);
  const QString saida = pasta.filePath(QStringLiteral("assinado.xml"));
  // The document's own signature, a child of the root: a registration
  // carries the client's signed declaration inside.
  if (!se::Processo(QStringLiteral("xmlsec1"),
                {QStringLiteral("--sign"), QStringLiteral("--privkey-pem"), ChaveServidor + QLatin1Char(',') + CertServidor,
                 QStringLiteral("--id-attr:Id"), se::Namespace() + QLatin1Char(':') + elemento, QStringLiteral("--node-xpath"),
                 QStringLiteral("/*/*[local-name()='Signature']"), QStringLiteral("--output"), saida, entrada}))
    return documento;
  QFile f(saida);
  f.open(QIODevice::ReadOnly);
  QString assinado = QString::fromUtf8(f.readAll()).trimmed();
  // The signed text is put inside a SOAP body and, on a lookup, inside another answer, where an
  // XML declaration isn't allowed.
  if (assinado.startsWith(QLatin1String("<?xml"))) assinado = assinado.mid(assinado.indexOf(QLatin1String("?>")) + 2).trimmed();
  return assinado;
}

// 135 plus 12 digits: sequence 8 gives 135000000000008. Receipts and DPEC numbers take from the
// same counter, so consecutive protocols may have gaps between them.
QString TSefazEmulada::Estado::NovoProtocolo() { return QStringLiteral("135%1").arg(++Sequencia, 12, 10, QLatin1Char('0')); }

// --- note query ----------------------------------------------------------------------------

QString TSefazEmulada::Estado::ConsultarSituacao(const QString& dados, const QString& tpAmb, const QString& cUF,
                                                 const TCodigo& codigo) {
  // A note counts as cancelled whether that came from Cancelar or from a registered 110111 event,
  // since both add to Canceladas.
  const QString chave = se::Tag(dados, QStringLiteral("chNFe"));
  auto it = Autorizadas.find(chave);
  const bool cancelada = Canceladas.count(chave) > 0;
  const int c = it == Autorizadas.end() ? 217 : cancelada ? 101 : 100;
  const QString motivo = c == 217   ? QStringLiteral("Rejeição: NF-e não consta na base de dados da SEFAZ")
                         : c == 101 ? QStringLiteral("Cancelamento de NF-e homologado")
                                    : QStringLiteral("Autorizado o uso da NF-e");
  QString corpo;
  if (it != Autorizadas.end()) {
    // The authorisation is repeated as it was given, with status 100, even for a cancelled note.
    // The cancellation shows in the outer code 101 and in the records that follow. An unknown key
    // leaves the body empty.
    corpo = QStringLiteral("<protNFe versao=\"2.00\"><infProt><tpAmb>%1</tpAmb><verAplic>EMULADA-1.0</verAplic>"
                           "<chNFe>%2</chNFe><dhRecbto>%3</dhRecbto><nProt>%4</nProt><digVal>%5</digVal>"
                           "<cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>")
                .arg(tpAmb, chave, it->second.DhRecbto, it->second.Protocolo, it->second.DigVal);
    // A cancellation by request, then every event of the note.
    auto cancelamento = RetCancelamentos.find(chave);
    if (cancelamento != RetCancelamentos.end()) corpo += cancelamento->second;
    // Events follow in the order they were registered, each as the signed request next to the
    // answer it got.
    for (const Evento& e : Eventos)
      if (e.Chave == chave)
        corpo += QStringLiteral("<procEventoNFe versao=\"1.00\">") + e.Evento + e.RetEvento + QStringLiteral("</procEventoNFe>");
  }
  return QStringLiteral("<retConsSitNFe versao=\"2.01\" xmlns=\"%1\">%2%3<cUF>%4</cUF><chNFe>%5</chNFe>%6</retConsSitNFe>")
      .arg(se::Namespace(), servicosCabecalho(tpAmb), codigo(c, motivo), cUF, chave, corpo);
}

// --- cancellation ------------------------------------------------------------------------------

QString TSefazEmulada::Estado::Cancelar(const QString& dados, const QString& tpAmb, const QString& cUF,
                                        const TCodigo& codigo) {
  // Runs the checks in order, the first failure giving the code, and changes the state only at the
  // end. The protocol comparison can use the note found because the branch for an unknown key
  // comes before it.
  const QString chave = se::Tag(dados, QStringLiteral("chNFe"));
  int c = 101;
  QString motivo = QStringLiteral("Cancelamento de NF-e homologado");
  auto it = Autorizadas.find(chave);
  if (!Valido(dados, QStringLiteral("cancNFe_v2.00.xsd"))) {
    c = 215;
    motivo = QStringLiteral("Rejeição: Falha no schema XML");
  } else if (!Assinado(dados, QStringLiteral("infCanc"))) {
    c = 297;
    motivo = QStringLiteral("Rejeição: Assinatura difere do calculado");
  } else if (it == Autorizadas.end()) {
    c = 217;
    motivo = QStringLiteral("Rejeição: NF-e não consta na base de dados da SEFAZ");
  } else if (Canceladas.count(chave)) {
    c = 218;
    motivo = QStringLiteral("Rejeição: NF-e já está cancelada na base de dados da SEFAZ");
  } else if (se::Tag(dados, QStringLiteral("nProt")) != it->second.Protocolo) {
    c = 222;
    motivo = QStringLiteral("Rejeição: Protocolo de Autorização de Uso difere do cadastrado");
  }
  const QString status = codigo(c, motivo);
  // Decided from the status as written, not from c, so a fixed code counts: with any fixed code
  // but 101, a sound request is answered with that code and the note stays authorised.
  const bool homologado = status.startsWith(QLatin1String("<cStat>101<"));
  QString id, registro;
  // Only an accepted cancellation draws a protocol. A refusal carries neither an Id nor the key,
  // time and protocol.
  if (homologado) {
    const QString protocolo = NovoProtocolo();
    id = QStringLiteral(" Id=\"ID%1\"").arg(protocolo);
    registro = QStringLiteral("<chNFe>%1</chNFe><dhRecbto>%2</dhRecbto><nProt>%3</nProt>").arg(chave, se::Agora(), protocolo);
  }
  const QString infCanc = QStringLiteral("<infCanc%1>%2%3<cUF>%4</cUF>%5</infCanc>")
                              .arg(id, servicosCabecalho(tpAmb), status, cUF, registro);
  if (homologado) {
    Canceladas.insert(chave);
    // Stored without a namespace declaration because ConsultarSituacao places it inside an element
    // that declares one. The direct answer below stands alone and declares its own.
    RetCancelamentos[chave] = QStringLiteral("<retCancNFe versao=\"2.00\">") + infCanc + QStringLiteral("</retCancNFe>");
  }
  return QStringLiteral("<retCancNFe versao=\"2.00\" xmlns=\"%1\">%2</retCancNFe>").arg(se::Namespace(), infCanc);
}

// --- events --------------------------------------------------------------------------------------

QString TSefazEmulada::Estado::RegistrarEventos(const QString& dados, const QString& tpAmb, const TCodigo& codigo,
                                               int codigoEvento) {
  // Judges each event of the batch by itself, so one answer can mix registered and rejected
  // events. Only a schema failure refuses the batch as a whole.
  const QStringList eventos = se::Elementos(dados, QStringLiteral("evento"));
  // The first event's type chooses the schema for the whole batch.
  const QString primeiro = eventos.isEmpty() ? QString() : se::Tag(eventos.first(), QStringLiteral("tpEvento"));
  // The batch's answer carries the first event's cOrgao, or 91 when there are no events.
  const QString orgaoLote = eventos.isEmpty() ? QStringLiteral("91") : se::Tag(eventos.first(), QStringLiteral("cOrgao"));
  const QString esquema = servicosEsquemaEvento(primeiro);
  const QString cabecalho = QStringLiteral("<idLote>%1</idLote>%2<cOrgao>%3</cOrgao>")
                                .arg(se::Tag(dados, QStringLiteral("idLote")), servicosCabecalho(tpAmb), orgaoLote);
  auto lote = [&](const QString& corpo) {
    return QStringLiteral("<retEnvEvento versao=\"1.00\" xmlns=\"%1\">%2%3</retEnvEvento>").arg(se::Namespace(), cabecalho, corpo);
  };
  if (esquema.isEmpty() || !Valido(dados, esquema)) return lote(codigo(215, QStringLiteral("Rejeição: Falha no schema XML")));

  QString respostas;
  // Taken once, so all the events of a batch are compared with the same moment.
  const QDateTime agora = QDateTime::currentDateTimeUtc();
  for (const QString& texto : eventos) {
    Evento e;
    // Kept with its namespace written in, since the event is taken out of the batch that declared
    // it.
    e.Evento = servicosComNamespace(texto);
    e.Chave = se::Tag(texto, QStringLiteral("chNFe"));
    e.Tipo = se::Tag(texto, QStringLiteral("tpEvento"));
    e.Seq = se::Tag(texto, QStringLiteral("nSeqEvento")).toInt();
    e.Autor = se::Tag(texto, QStringLiteral("CNPJ"));
    if (e.Autor.isEmpty()) e.Autor = se::Tag(texto, QStringLiteral("CPF"));
    e.DhEvento = se::Tag(texto, QStringLiteral("dhEvento"));
    e.XCorrecao = se::Tag(texto, QStringLiteral("xCorrecao"));
    const QString orgao = se::Tag(texto, QStringLiteral("cOrgao"));
    auto nota = Autorizadas.find(e.Chave);
    const bool conhecida = nota != Autorizadas.end();
    int c = 135;
    QString motivo = QStringLiteral("Evento registrado e vinculado a NF-e");
    bool duplicado = false;
    // Same key, type and sequence number. Eventos grows during this loop, so a repeat inside the
    // same batch is caught too: the first is registered and the second gets 573. A rejected event
    // isn't in the list and may be sent again.
    for (const Evento& outro : Eventos) duplicado |= outro.Chave == e.Chave && outro.Tipo == e.Tipo && outro.Seq == e.Seq;
    // The order of the branches decides the code when several apply. Manifestations leave the
    // chain before the tests for an unknown or cancelled note, so a recipient can still manifest
    // about a cancelled one.
    if (!Assinado(texto, QStringLiteral("infEvento"))) {
      c = 297;
      motivo = QStringLiteral("Rejeição: Assinatura difere do calculado");
    } else if (QDateTime::fromString(e.DhEvento, Qt::ISODate).toUTC() > agora) {
      c = 578;
      motivo = QStringLiteral("Rejeição: A data do evento não pode ser maior que a data do processamento");
    } else if (duplicado) {
      c = 573;
      motivo = QStringLiteral("Rejeição: Duplicidade de Evento");
    } else if (servicosManifestacao(e.Tipo)) {
      // The national environment takes a manifestation also for a note
      // it does not hold yet.
      if (!conhecida) {
        c = 136;
        motivo = QStringLiteral("Evento registrado, mas não vinculado a NF-e");
      }
    } else if (!conhecida) {
      c = 494;
      motivo = QStringLiteral("Rejeição: Chave de Acesso inexistente");
    } else if (Canceladas.count(e.Chave)) {
      c = 218;
      motivo = QStringLiteral("Rejeição: NF-e já está cancelada na base de dados da SEFAZ");
    } else if (e.Tipo == QLatin1String("110111") && se::Tag(texto, QStringLiteral("nProt")) != nota->second.Protocolo) {
      // A cancellation event must quote the protocol the note was authorised with. Reading the
      // note here relies on the unknown-key branch above.
      c = 222;
      motivo = QStringLiteral("Rejeição: Protocolo de Autorização de Uso difere do cadastrado");
    }
    // The scripted code overrides the verdict in both directions: 136 registers an event that had
    // failed a check, and a rejection code keeps a sound one out.
    if (codigoEvento) {
      c = codigoEvento;
      motivo = c == 136 ? QStringLiteral("Evento registrado, mas não vinculado a NF-e") : QStringLiteral("Rejeição %1").arg(c);
    }
    const bool registrado = c == 135 || c == 136;
    const QString protocolo = registrado ? NovoProtocolo() : QString();
    // Names the note's recipient, as a CPF for 11 digits and otherwise as a CNPJ. Left out for
    // manifestations and for notes that aren't known.
    const QString destinatario =
        conhecida && !servicosManifestacao(e.Tipo) && !nota->second.Destinatario.isEmpty()
            ? QString::fromLatin1(nota->second.Destinatario.size() == 11 ? "<CPFDest>%1</CPFDest>" : "<CNPJDest>%1</CNPJDest>")
                  .arg(nota->second.Destinatario)
            : QString();
    // The arg calls must follow the numbering, since each fills the lowest markers left: 1 to 3,
    // then 4, then 5 to 8, then 9. What comes after nSeqEvento is joined on separately.
    e.RetEvento =
        QStringLiteral("<retEvento versao=\"1.00\"><infEvento%1>%2<cOrgao>%3</cOrgao><cStat>%4</cStat><xMotivo>%5</xMotivo>"
                       "<chNFe>%6</chNFe><tpEvento>%7</tpEvento><xEvento>%8</xEvento><nSeqEvento>%9</nSeqEvento>")
            .arg(registrado ? QStringLiteral(" Id=\"ID%1\"").arg(protocolo) : QString(), servicosCabecalho(tpAmb), orgao)
            .arg(c)
            .arg(motivo, e.Chave, e.Tipo, servicosDescricaoEvento(e.Tipo))
            .arg(e.Seq) +
        destinatario + QStringLiteral("<dhRegEvento>%1</dhRegEvento>").arg(se::AgoraBrasilia()) +
        (registrado ? QStringLiteral("<nProt>%1</nProt>").arg(protocolo) : QString()) +
        QStringLiteral("</infEvento></retEvento>");
    respostas += e.RetEvento;
    // A rejected event gets its answer but leaves no trace: no NSU, no cancellation, no entry in
    // Eventos.
    if (!registrado) continue;
    e.Nsu = ++UltimoNsu;
    // Takes effect at once, so a correction letter for the same note later in this batch is
    // answered 218.
    if (e.Tipo == QLatin1String("110111")) Canceladas.insert(e.Chave);
    Eventos.push_back(e);
  }
  // A fixed code changes only the batch's own status here. The events above are already judged and
  // registered, unlike in Cancelar, where it prevents the change.
  return lote(codigo(128, QStringLiteral("Lote de Evento Processado")) + respostas);
}

// --- DPEC --------------------------------------------------------------------------------------

QString TSefazEmulada::Estado::RegistrarDpec(const QString& dados, const QString& tpAmb, const TCodigo& codigo) {
  // The declarant's CNPJ is read inside ideDec, not as the first one of the whole declaration.
  const QString cnpj = se::Tag(se::Tag(dados, QStringLiteral("ideDec")), QStringLiteral("CNPJ"));
  int c = 124;
  QString motivo = QStringLiteral("DPEC recebido pelo Sistema de Contingência Eletrônica");
  if (!Valido(dados, QStringLiteral("envDPEC_v1.01.xsd"))) {
    c = 215;
    motivo = QStringLiteral("Rejeição: Falha no schema XML");
  } else if (!Assinado(dados, QStringLiteral("infDPEC"))) {
    c = 297;
    motivo = QStringLiteral("Rejeição: Assinatura difere do calculado");
  }
  const QString status = codigo(c, motivo);
  // Read back from the written status, as in Cancelar: under a fixed code other than 124 nothing
  // is registered.
  const bool registrado = status.startsWith(QLatin1String("<cStat>124<"));
  Dpec d;
  QString registro;
  if (registrado) {
    // 9 plus 14 digits: sequence 9 gives 900000000000009.
    d.NReg = QStringLiteral("9%1").arg(++Sequencia, 14, 10, QLatin1Char('0'));
    // The keys of all the notes declared, so that ConsultarDpec can find the registration by any
    // of them.
    for (const QString& res : se::Elementos(dados, QStringLiteral("resNFe"))) d.Chaves << se::Tag(res, QStringLiteral("chNFe"));
    // The declaration as received goes back inside the registration.
    registro = QStringLiteral("<dhRegDPEC>%1</dhRegDPEC><nRegDPEC>%2</nRegDPEC>").arg(se::Agora(), d.NReg) + servicosComNamespace(dados);
  }
  // Refusals are signed too. The CNPJ is padded to 14 digits, so the Id the signature refers to
  // has its full length even when no CNPJ was found.
  const QString ret = AssinarServidor(QStringLiteral("<retDPEC versao=\"1.01\" xmlns=\"%1\"><infDPECReg Id=\"RETDPEC%2\">%3%4%5"
                                                     "</infDPECReg></retDPEC>")
                                          .arg(se::Namespace(), cnpj.rightJustified(14, QLatin1Char('0')).right(14),
                                               servicosCabecalho(tpAmb), status, registro),
                                      QStringLiteral("infDPECReg"));
  // Kept only after signing: a lookup has to return this exact text, as any change inside the
  // signed element would break the signature.
  if (registrado) {
    d.RetDPEC = ret;
    Dpecs.push_back(d);
  }
  return ret;
}

QString TSefazEmulada::Estado::ConsultarDpec(const QString& dados, const QString& tpAmb, const TCodigo& codigo) {
  // The lookup goes by registration number or by note key; either one is enough for a match.
  const QString chave = se::Tag(dados, QStringLiteral("chNFe"));
  const QString registro = se::Tag(dados, QStringLiteral("nRegDPEC"));
  int c;
  QString motivo, ret;
  if (!Valido(dados, QStringLiteral("consDPEC_v1.01.xsd"))) {
    c = 215;
    motivo = QStringLiteral("Rejeição: Falha no schema XML");
  } else {
    // The loop doesn't stop at the first match, so a key declared twice gives the latest
    // registration. The tests for empty text keep a field missing from the request from matching
    // anything.
    for (const Dpec& d : Dpecs)
      if ((!registro.isEmpty() && d.NReg == registro) || (!chave.isEmpty() && d.Chaves.contains(chave))) ret = d.RetDPEC;
    // When nothing is found, the code depends on what was asked: 126 if a registration number was
    // given, otherwise 127.
    c = !ret.isEmpty() ? 125 : !registro.isEmpty() ? 126 : 127;
    motivo = c == 125   ? QStringLiteral("DPEC localizado")
             : c == 126 ? QStringLiteral("Rejeição: Inexiste DPEC para o número de registro de DPEC informado")
                        : QStringLiteral("Rejeição: Inexiste DPEC para a chave de acesso informada");
  }
  return QStringLiteral("<retConsDPEC versao=\"1.01\" xmlns=\"%1\">%2%3%4</retConsDPEC>")
      .arg(se::Namespace(), servicosCabecalho(tpAmb), codigo(c, motivo), ret);
}

// --- notes issued to a recipient -------------------------------------------------------------

QString TSefazEmulada::Estado::ConsultarDestinadas(const QString& dados, const QString& tpAmb, const TCodigo& codigo) {
  const QString cnpj = se::Tag(dados, QStringLiteral("CNPJ"));
  const QString indNFe = se::Tag(dados, QStringLiteral("indNFe"));
  // With indEmi 1, notes from issuers sharing the recipient's first 8 CNPJ digits, that is, from
  // the same company, are left out.
  const bool outraRaiz = se::Tag(dados, QStringLiteral("indEmi")) == QLatin1String("1");
  // The last NSU the client already has; only higher ones are sent. A missing value reads as 0 and
  // starts from the beginning.
  const qint64 ultimo = se::Tag(dados, QStringLiteral("ultNSU")).toLongLong();
  // The recipient's last manifestation about a note: cSitConf.
  auto situacao = [&](const QString& chave) {
    // 0 means no manifestation by this CNPJ. Each later one overwrites the earlier, so a note
    // first acknowledged (4) and then confirmed reads 1.
    int s = 0;
    for (const Evento& e : Eventos) {
      if (e.Chave != chave || e.Autor != cnpj || !servicosManifestacao(e.Tipo)) continue;
      s = e.Tipo == QLatin1String("210200")   ? 1
          : e.Tipo == QLatin1String("210220") ? 2
          : e.Tipo == QLatin1String("210240") ? 3
                                               : 4;
    }
    return s;
  };
  // Ordered by NSU, so notes and correction letters come out in the order they were registered,
  // although they are collected note by note.
  std::map<qint64, QString> documentos;  // NSU -> ret
  for (const auto& [chave, n] : Autorizadas) {
    if (n.Destinatario != cnpj || (outraRaiz && n.Emitente.left(8) == cnpj.left(8))) continue;
    const int conf = situacao(chave);
    // indNFe 1 leaves out the notes already confirmed, disowned or not carried out (1 to 3) but
    // keeps acknowledged ones (4). indNFe 2 keeps only notes without any manifestation.
    if (n.Nsu > ultimo && !(indNFe == QLatin1String("1") && conf >= 1 && conf <= 3) &&
        !(indNFe == QLatin1String("2") && conf != 0))
      documentos[n.Nsu] =
          QStringLiteral("<ret><resNFe NSU=\"%1\"><chNFe>%2</chNFe><CNPJ>%3</CNPJ><xNome>%4</xNome><IE>%5</IE>"
                         "<dEmi>%6</dEmi><tpNF>%7</tpNF><vNF>%8</vNF><digVal>%9</digVal>")
              .arg(n.Nsu)
              .arg(chave, n.Emitente, n.NomeEmitente, n.IEEmitente, n.DEmi.toString(Qt::ISODate), n.TpNF, n.VNF, n.DigVal) +
          QStringLiteral("<dhRecbto>%1</dhRecbto><cSitNFe>%2</cSitNFe><cSitConf>%3</cSitConf></resNFe></ret>")
              .arg(n.DhRecbto)
              .arg(Canceladas.count(chave) ? 3 : 1)
              .arg(conf);
    // A letter has its own NSU and isn't subject to the indNFe filter. For a note with NSU 3, a
    // letter with NSU 7 and a query from 5, only the letter is sent.
    for (const Evento& e : Eventos)
      if (e.Chave == chave && e.Tipo == QLatin1String("110110") && e.Nsu > ultimo)
        documentos[e.Nsu] =
            QStringLiteral("<ret><resCCe NSU=\"%1\"><chNFe>%2</chNFe><dhEvento>%3</dhEvento><tpEvento>110110</tpEvento>"
                           "<nSeqEvento>%4</nSeqEvento><descEvento>Carta de Correcao</descEvento><xCorrecao>%5</xCorrecao>"
                           "<tpNF>%6</tpNF><dhRecbto>%7</dhRecbto></resCCe></ret>")
                .arg(e.Nsu)
                .arg(chave, e.DhEvento)
                .arg(e.Seq)
                .arg(e.XCorrecao, n.TpNF, se::Tag(e.RetEvento, QStringLiteral("dhRegEvento")));
  }
  // At most 50 an answer; the rest comes with the next query.
  QString corpo;
  // With nothing to send, the client is moved up to the newest NSU. Otherwise the loop below sets
  // the last one actually sent, so the next query goes on from there.
  qint64 ultNSU = documentos.empty() ? UltimoNsu : 0;
  int n = 0;
  for (const auto& [nsu, texto] : documentos) {
    // Leaves before the 51st is added. With 60 documents the first answer holds 50 and indCont 1,
    // and the next holds the other 10 and indCont 0.
    if (n++ == 50) break;
    corpo += texto;
    ultNSU = nsu;
  }
  const int c = documentos.empty() ? 137 : 138;
  return QStringLiteral("<retConsNFeDest versao=\"1.01\" xmlns=\"%1\">%2%3<dhResp>%4</dhResp><indCont>%5</indCont>"
                        "<ultNSU>%6</ultNSU>%7</retConsNFeDest>")
      .arg(se::Namespace(), servicosCabecalho(tpAmb),
           codigo(c, c == 138 ? QStringLiteral("Documento localizado para o Destinatário")
                              : QStringLiteral("Nenhum documento localizado para o Destinatário")),
           se::AgoraBrasilia(), documentos.size() > 50 ? QStringLiteral("1") : QStringLiteral("0"))
      .arg(ultNSU)
      .arg(corpo);
}

// Gives each key in the request its own result, in the order asked, so one refused note doesn't
// affect the others.
QString TSefazEmulada::Estado::Baixar(const QString& dados, const QString& tpAmb, const TCodigo& codigo) {
  const QString cnpj = se::Tag(dados, QStringLiteral("CNPJ"));
  const QRegularExpression reChave(QStringLiteral("<chNFe>(\\d+)</chNFe>"));
  QString corpo;
  for (auto it = reChave.globalMatch(dados); it.hasNext();) {
    const QString chave = it.next().captured(1);
    auto nota = Autorizadas.find(chave);
    bool manifestada = false;
    // A confirmation or an acknowledgement by the same CNPJ unlocks the download. One is enough,
    // and a different manifestation sent later doesn't take it back.
    for (const Evento& e : Eventos)
      manifestada |= e.Chave == chave && e.Autor == cnpj &&
                     (e.Tipo == QLatin1String("210200") || e.Tipo == QLatin1String("210210"));
    int c = 140;
    QString motivo = QStringLiteral("Download disponibilizado");
    if (nota == Autorizadas.end()) {
      c = 217;
      motivo = QStringLiteral("Rejeição: NF-e não consta na base de dados da SEFAZ");
    } else if (Canceladas.count(chave)) {
      c = 653;
      motivo = QStringLiteral("Rejeição: NF-e cancelada, arquivo indisponível para download");
    } else if (nota->second.DEmi.isValid() && nota->second.DEmi < QDate::currentDate().addDays(-30)) {
      // A note issued exactly 30 days ago can still be downloaded; at 31 days it is refused. A
      // note whose issue date couldn't be read skips this limit.
      c = 632;
      motivo = QStringLiteral("Rejeição: Solicitação fora de prazo, a NF-e não está mais disponível para download");
    } else if (!manifestada) {
      c = 633;
      motivo = QStringLiteral("Rejeição: NF-e indisponível para download devido a ausência de Manifestação do Destinatário");
    }
    QString proc;
    if (c == 140) {
      const Nota& n = nota->second;
      // The stored note already carries its namespace. Filling all the markers in one call keeps
      // percent signs in its text from being taken for markers.
      proc = QStringLiteral("<procNFe><nfeProc versao=\"2.00\" xmlns=\"%1\">%2<protNFe versao=\"2.00\"><infProt>"
                            "<tpAmb>%3</tpAmb><verAplic>EMULADA-1.0</verAplic><chNFe>%4</chNFe><dhRecbto>%5</dhRecbto>"
                            "<nProt>%6</nProt><digVal>%7</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e"
                            "</xMotivo></infProt></protNFe></nfeProc></procNFe>")
                 .arg(se::Namespace(), n.Xml, tpAmb, chave, n.DhRecbto, n.Protocolo, n.DigVal);
    }
    // The reason and the document go in together and last, so nothing inside the note's XML can be
    // replaced by a later arg.
    corpo += QStringLiteral("<retNFe><chNFe>%1</chNFe><cStat>%2</cStat><xMotivo>%3</xMotivo>%4</retNFe>")
                 .arg(chave)
                 .arg(c)
                 .arg(motivo, proc);
  }
  // The outer code is 139 whatever the single results are. A fixed code replaces this one and
  // leaves the codes of the notes as they are.
  return QStringLiteral("<retDownloadNFe versao=\"1.00\" xmlns=\"%1\">%2%3<dhResp>%4</dhResp>%5</retDownloadNFe>")
      .arg(se::Namespace(), servicosCabecalho(tpAmb), codigo(139, QStringLiteral("Pedido de Download processado")),
           se::AgoraBrasilia(), corpo);
}
