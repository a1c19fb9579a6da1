/*
 * Opens certificates by holder name, signs and checks XML with them, and posts RPS batches over
 * SOAP with a client certificate. The folder, the CA file and the password callback live in one
 * process-wide object that the Definir functions fill, so they should be set before the first
 * certificate is opened or request posted. Signing and DefinirCertificado both go through
 * CertificadoNfse, which remembers passwords that worked. DefinirCertificado must precede the
 * Postar methods, because they need its PEM texts. Library and transport exceptions caught here
 * are raised again as ErroNfseUtil.
 */
#include "nfe/servicos/nfse_util.h"

#include <QHash>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>
#include <openssl/pem.h>
#include <xmlsec/app.h>
#include <xmlsec/crypto.h>
#include <xmlsec/keyinfo.h>
#include <xmlsec/keysmngr.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmltree.h>

#include "nfe/regras/nfse_regras.h"
#include "nfe/servicos/nfe_excecao.h"
#include "nfe/servicos/nfe_xmlsec.h"
#include "platform/transporte_soap.h"

namespace {

// An empty pasta selects the personal certificate folder, and senha may be unset, in which case no
// password is asked for.
struct TAjustesNfseUtil {
  TSenhaCertificadoNfse senha;
  QString pasta;
  QString ca;
  // The password that opened each certificate, for the rest of the process.
  QHash<QString, QString> senhas;
};

TAjustesNfseUtil& ajustesNfseUtil() {
  static TAjustesNfseUtil a;
  return a;
}

// Owns the parsed tree and frees it on every way out, exceptions included, so nodes taken from it
// must not outlive it. doc is null when the text does not parse; callers test that before going
// on. Parsing never reaches for the network.
struct TDocNfseUtil {
  xmlDocPtr doc = nullptr;
  explicit TDocNfseUtil(const QString& xml) {
    const QByteArray b = xml.toUtf8();
    doc = xmlReadMemory(b.constData(), int(b.size()), nullptr, "UTF-8",
                        XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  }
  ~TDocNfseUtil() { xmlFreeDoc(doc); }
  QString Texto() const {
    xmlBufferPtr buffer = xmlBufferCreate();
    // Dumps from the root element, so the text carries no XML declaration. Formatting is off
    // because added indentation would change signed content and break the signatures.
    xmlNodeDump(buffer, doc, xmlDocGetRootElement(doc), 0, 0);
    const QString r = QString::fromUtf8(reinterpret_cast<const char*>(xmlBufferContent(buffer)), xmlBufferLength(buffer));
    xmlBufferFree(buffer);
    return r;
  }
};

// Collects matches in document order, starting with `no` and its following siblings, and goes on
// below a match, so nested ones are found too. The name is compared without its namespace prefix.
void elementosNfseUtil(xmlNodePtr no, const QString& nome, QList<xmlNodePtr>& achados) {
  for (xmlNodePtr n = no; n; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    if (QString::fromUtf8(reinterpret_cast<const char*>(n->name)) == nome) achados << n;
    elementosNfseUtil(n->children, nome, achados);
  }
}

// Registers every `id` and `Id` attribute as an ID of the document.
void registrarIdsNfseUtil(xmlDocPtr doc, xmlNodePtr no) {
  for (xmlNodePtr n = no; n; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    for (xmlAttrPtr a = n->properties; a; a = a->next) {
      if (xmlStrcmp(a->name, BAD_CAST "id") != 0 && xmlStrcmp(a->name, BAD_CAST "Id") != 0) continue;
      xmlChar* valor = xmlNodeListGetString(doc, a->children, 1);
      // A value already registered is skipped, so the first holder of a duplicate keeps it.
      // Without a DTD the parser does not know these attributes as IDs, and a "#id" signature
      // reference could not be resolved.
      if (valor && !xmlGetID(doc, valor)) xmlAddID(nullptr, doc, valor, a);
      xmlFree(valor);
    }
    registrarIdsNfseUtil(doc, n->children);
  }
}

// Prefers the first child element with an `id`: if the element has id "L1" and a child has "R1",
// the result is "R1". Only without such a child does the element's own count, and with neither the
// result is empty.
QString idDoAlvoNfseUtil(xmlNodePtr elemento) {
  auto id = [](xmlNodePtr n) {
    xmlChar* v = xmlGetProp(n, BAD_CAST "id");
    const QString r = v ? QString::fromUtf8(reinterpret_cast<const char*>(v)) : QString();
    xmlFree(v);
    return r;
  };
  for (xmlNodePtr n = elemento->children; n; n = n->next)
    if (n->type == XML_ELEMENT_NODE && !id(n).isEmpty()) return id(n);
  return id(elemento);
}

// The writer must return 1 for success, as the OpenSSL PEM functions do; otherwise the result is
// empty, which postar refuses. The bytes are copied before the BIO is freed, because the pointer
// leads into its memory.
QByteArray pemNfseUtil(const std::function<int(BIO*)>& escrever) {
  BIO* bio = BIO_new(BIO_s_mem());
  QByteArray pem;
  if (escrever(bio) == 1) {
    char* dados = nullptr;
    const long n = BIO_get_mem_data(bio, &dados);
    pem = QByteArray(dados, int(n));
  }
  BIO_free(bio);
  return pem;
}

// The answer document inside the SOAP envelope: the text of the operation's
// result element.
QString respostaSoapNfseUtil(const QString& envelope, const QString& operacao) {
  const QString r = TagRespostaNfse(envelope, operacao + QStringLiteral("Result"));
  // Without a result element the whole envelope is returned, so the caller still gets to see what
  // the server sent.
  return r.isEmpty() ? envelope : r;
}

// The ampersand has to go first; replaced last, it would escape the ampersands of the entities
// just written.
QString escaparNfseUtil(QString t) {
  return t.replace(QLatin1Char('&'), QLatin1String("&amp;"))
      .replace(QLatin1Char('<'), QLatin1String("&lt;"))
      .replace(QLatin1Char('>'), QLatin1String("&gt;"));
}

}  // namespace

void DefinirSenhaCertificadoNfse(TSenhaCertificadoNfse senha) { ajustesNfseUtil().senha = std::move(senha); }
void DefinirRepositorioNfse(const QString& pasta) { ajustesNfseUtil().pasta = pasta; }
void DefinirArquivoCaNfse(const QString& arquivo) { ajustesNfseUtil().ca = arquivo; }

TChaveCertificado CertificadoNfse(const QString& nomeCertificado) {
  const QString pasta = ajustesNfseUtil().pasta.isEmpty() ? TRepositorioCertificados::PastaPessoal()
                                                          : ajustesNfseUtil().pasta;
  const TRepositorioCertificados repositorio(pasta);
  // Of the certificates with that name (a renewed one keeps it), the one
  // valid now that lasts longest.
  std::optional<TCertificadoInfo> info;
  const QDateTime agora = QDateTime::currentDateTimeUtc();
  for (const TCertificadoInfo& c : repositorio.Certificados()) {
    // Only the requested name is trimmed; the comparison is exact and case-sensitive.
    if (c.NomeTitular != nomeCertificado.trimmed()) continue;
    const bool valido = c.ValidoDe <= agora && agora <= c.ValidoAte;
    const bool escolhidoValido = info && info->ValidoDe <= agora && agora <= info->ValidoAte;
    // A currently valid certificate beats one that is not, and between equals the later end wins.
    // Of one expired and two valid until June and December, December's is taken. If none is valid
    // now, the one ending last is still chosen.
    if (!info || (valido && !escolhidoValido) || (valido == escolhidoValido && c.ValidoAte > info->ValidoAte)) info = c;
  }
  if (!info)
    throw ErroNfseUtil(("Certificado não encontrado no repositório: " + nomeCertificado).toStdString());
  TAjustesNfseUtil& a = ajustesNfseUtil();
  std::optional<TChaveCertificado> chave = repositorio.AbrirChave(info->NumeroSerie, a.senhas.value(info->NumeroSerie));
  // The callback is asked only when the remembered password, if there is one, did not open the
  // key. A new password is kept only after it has worked, so a wrong one is asked for again on the
  // next call. Passwords are held by serial number, so a renewed certificate has its own.
  if (!chave && a.senha) {
    const QString senha = a.senha(*info);
    chave = repositorio.AbrirChave(info->NumeroSerie, senha);
    if (chave) a.senhas.insert(info->NumeroSerie, senha);
  }
  if (!chave) throw ErroNfseUtil(("A chave do certificado não abriu: " + nomeCertificado).toStdString());
  return *chave;
}

QString TNfseXml::PrepararXml(const QString& xml) const {
  // Trimming first lets the declaration be recognised behind leading blanks; the second trim
  // removes the line break that followed it.
  QString t = xml.trimmed();
  if (t.startsWith(QLatin1String("<?xml"))) t = t.mid(t.indexOf(QLatin1String("?>")) + 2).trimmed();
  return t;
}

// Signs each element named `tag`, placing the signature as its last child, and returns the
// document without a declaration. The third parameter is ignored.
QString TNfseXml::AssinarElemento(const QString& xml, const QString& tag, const QString&,
                                  const QString& nomeCertificado) const {
  const TChaveCertificado certificado = CertificadoNfse(nomeCertificado);
  try {
    NotaUtil::IniciarXmlsec();
  } catch (const EVnlNFeException& e) {
    throw ErroNfseUtil(e.Mensagem().toStdString());
  }
  // The key still belongs to ChaveXmlsec, which hands it out again, so it must not be freed here.
  xmlSecKeyPtr chave = NotaUtil::ChaveXmlsec(certificado);
  if (!chave) throw ErroNfseUtil("Erro ao criar a chave do certificado.");
  TDocNfseUtil d(xml);
  xmlNodePtr raiz = d.doc ? xmlDocGetRootElement(d.doc) : nullptr;
  if (!raiz) throw ErroNfseUtil("Documento XML mal formado.");
  QList<xmlNodePtr> elementos;
  elementosNfseUtil(raiz, tag, elementos);
  if (elementos.isEmpty()) throw ErroNfseUtil(("Elemento não encontrado para assinar: " + tag).toStdString());
  for (xmlNodePtr elemento : elementos) {
    // Ids registered again for each signature: the one before changed the tree.
    registrarIdsNfseUtil(d.doc, raiz);
    const QString id = idDoAlvoNfseUtil(elemento);
    xmlNodePtr assinatura =
        xmlSecTmplSignatureCreate(d.doc, xmlSecTransformInclC14NId, xmlSecTransformRsaSha1Id, nullptr);
    xmlAddChild(elemento, assinatura);
    // An empty URI refers to the whole document; otherwise "R1" becomes "#R1" and must be among
    // the IDs registered just above.
    const QByteArray uri = id.isEmpty() ? QByteArray() : ("#" + id).toUtf8();
    xmlNodePtr referencia = xmlSecTmplSignatureAddReference(assinatura, xmlSecTransformSha1Id, nullptr,
                                                            BAD_CAST uri.constData(), nullptr);
    // Takes the signature itself out of the digested content, which is needed because it sits
    // inside the document it signs. It comes before canonicalisation.
    xmlSecTmplReferenceAddTransform(referencia, xmlSecTransformEnvelopedId);
    xmlSecTmplReferenceAddTransform(referencia, xmlSecTransformInclC14NId);
    xmlSecTmplKeyInfoAddX509Data(xmlSecTmplSignatureEnsureKeyInfo(assinatura, nullptr));
    if (NotaUtil::AssinarComChave(assinatura, chave) < 0) throw ErroNfseUtil(("Assinatura Falhou: " + tag).toStdString());
  }
  return d.Texto();
}

// True only if there is at least one signature and each one verifies. Malformed XML or a document
// without signatures gives false, while a library that cannot start raises an exception.
bool TNfseXml::VerificarAssinatura(const QString& xml) const {
  try {
    NotaUtil::IniciarXmlsec();
  } catch (const EVnlNFeException& e) {
    throw ErroNfseUtil(e.Mensagem().toStdString());
  }
  TDocNfseUtil d(xml);
  xmlNodePtr raiz = d.doc ? xmlDocGetRootElement(d.doc) : nullptr;
  if (!raiz) return false;
  registrarIdsNfseUtil(d.doc, raiz);
  QList<xmlNodePtr> assinaturas;
  elementosNfseUtil(raiz, QStringLiteral("Signature"), assinaturas);
  if (assinaturas.isEmpty()) return false;
  xmlSecKeysMngrPtr gerente = xmlSecKeysMngrCreate();
  if (!gerente || xmlSecCryptoAppDefaultKeysMngrInit(gerente) < 0) {
    if (gerente) xmlSecKeysMngrDestroy(gerente);
    throw ErroNfseUtil("Falha ao verificar a assinatura.");
  }
  bool valida = true;
  for (xmlNodePtr assinatura : assinaturas) {
    xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(gerente);
    // The key is the certificate the signature carries (as the store's
    // component checks it); its chain is the municipality's concern.
    ctx->keyInfoReadCtx.flags |= XMLSEC_KEYINFO_FLAGS_X509DATA_DONT_VERIFY_CERTS;
    // A result of 0 or more only says that the check ran; the status says whether the signature
    // matched. After one failure the remaining signatures are no longer verified.
    valida = valida && xmlSecDSigCtxVerify(ctx, assinatura) >= 0 && ctx->status == xmlSecDSigStatusSucceeded;
    xmlSecDSigCtxDestroy(ctx);
  }
  xmlSecKeysMngrDestroy(gerente);
  return valida;
}

// Keeps the certificate and its key as PEM texts for the later posts, so the certificate store is
// not opened again for each request. The first parameter is ignored.
void TNfseProxy::DefinirCertificado(const QString&, const QString& nomeCertificado) {
  const TChaveCertificado c = CertificadoNfse(nomeCertificado);
  m_certificadoPem = pemNfseUtil([&](BIO* b) { return PEM_write_bio_X509(b, c.Certificado.get()); });
  m_chavePem = pemNfseUtil(
      [&](BIO* b) { return PEM_write_bio_PrivateKey(b, c.Chave.get(), nullptr, nullptr, 0, nullptr, nullptr); });
}

QString TNfseProxy::PostarEnvio(const QString& xml, const QString& endereco) const {
  return postar(xml, endereco, QStringLiteral("EnviarLoteRPS"));
}

QString TNfseProxy::PostarConsulta(const QString& xml, const QString& endereco) const {
  return postar(xml, endereco, QStringLiteral("ConsultarLoteRPS"));
}

// The operation name serves three times: in the SOAPAction, as the body element, and with "Result"
// added to find the answer.
QString TNfseProxy::postar(const QString& xml, const QString& endereco, const QString& operacao) const {
  if (m_certificadoPem.isEmpty() || m_chavePem.isEmpty()) throw ErroNfseUtil("Certificado do cliente não definido.");
  TPedidoSoap pedido;
  pedido.Url = endereco;
  pedido.SoapAction = QStringLiteral("http://tempuri.org/") + operacao;
  pedido.CertificadoPem = m_certificadoPem;
  pedido.ChavePem = m_chavePem;
  pedido.ArquivoCA = ajustesNfseUtil().ca;
  // Both values go into a single arg call, so a "%1" inside the XML is not taken for a
  // placeholder. The batch travels as escaped text within loteXML, not as child elements of the
  // envelope.
  const QString envelope =
      QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
                     "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><%1 "
                     "xmlns=\"http://tempuri.org/\"><loteXML>%2</loteXML></%1></soap:Body></soap:Envelope>")
          .arg(operacao, escaparNfseUtil(xml));
  try {
    return respostaSoapNfseUtil(QString::fromUtf8(PostarSoap(pedido, envelope.toUtf8())), operacao);
  } catch (const ErroTransporteSoap& e) {
    throw ErroNfseUtil(e.what());
  }
}
