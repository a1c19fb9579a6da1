#include "nfe/servicos/nfe_assinatura.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <xmlsec/crypto.h>
#include <xmlsec/keys.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/openssl/x509.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/errors.h>
#include <xmlsec/xmltree.h>

#include "nfe/regras/nfe_texto.h"
#include "nfe/servicos/nfe_excecao.h"
#include "nfe/servicos/nfe_xmlsec.h"

namespace {

const char* const kFechamentoAssinatura[] = {"",          "</NFe>",    "</cancNFe>", "</inutNFe>",
                                             "</envDPEC>", "</evento>", "</evento>",  "</evento>",
                                             "</evento>",  "</evento>", "</evento>"};

const char kC14nAssinatura[] = "http://www.w3.org/TR/2001/REC-xml-c14n-20010315";

QString modeloAssinatura(const QString& id) {
  const QString c14n = QString::fromLatin1(kC14nAssinatura);
  return QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
                        "<CanonicalizationMethod Algorithm=\"") +
         c14n +
         QStringLiteral("\"/><SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/>"
                        "<Reference URI=\"#") +
         id +
         QStringLiteral("\"><Transforms><Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"
                        "<Transform Algorithm=\"") +
         c14n +
         QStringLiteral("\"/></Transforms><DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/>"
                        "<DigestValue></DigestValue></Reference></SignedInfo><SignatureValue></SignatureValue>"
                        "<KeyInfo></KeyInfo></Signature>");
}

// The signing key of the certificate used last, built once per key.
struct TChaveXmlsecAssinatura {
  EVP_PKEY* origem = nullptr;
  xmlSecKeyPtr chave = nullptr;
};

void esvaziarNoAssinatura(xmlNodePtr no) {
  if (!no) return;
  xmlNodeSetContent(no, nullptr);
}

struct TDocumentoAssinatura {
  xmlDocPtr doc = nullptr;
  ~TDocumentoAssinatura() { xmlFreeDoc(doc); }
};

// The document signed last on this thread and the text it was written to,
// kept for the schema check that usually follows (see nfe_xmlsec.h). It is
// let go when the next signing starts, before that one reads its text: the
// next note's tree then takes the memory this one leaves.
struct TAssinadoGuardado {
  xmlDocPtr doc = nullptr;
  QString texto;
  // The text goes before the tree: the tree's many small blocks are then
  // left for the next tree to take (a large block freed after them would
  // have the allocator gather them and hand them back to the system).
  void trocar(xmlDocPtr novo, const QString& novoTexto) {
    texto = novoTexto;
    if (doc) xmlFreeDoc(doc);
    doc = novo;
  }
  ~TAssinadoGuardado() { trocar(nullptr, QString()); }
};

TAssinadoGuardado& assinadoGuardado() {
  thread_local TAssinadoGuardado g;
  return g;
}

// Takes out of a text node's content the characters `fora` names; a node
// left empty goes.
void limparTextoAssinatura(xmlNodePtr texto, bool brancos) {
  const xmlChar* c = texto->content;
  if (!c) return;
  const auto fora = [brancos](xmlChar x) { return x == '\n' || x == '\r' || (brancos && (x == ' ' || x == '\t')); };
  const xmlChar* p = c;
  while (*p && !fora(*p)) ++p;
  if (!*p) return;
  std::string limpo(reinterpret_cast<const char*>(c), size_t(p - c));
  for (; *p; ++p)
    if (!fora(*p)) limpo += char(*p);
  if (limpo.empty()) {
    xmlUnlinkNode(texto);
    xmlFreeNode(texto);
  } else {
    xmlNodeSetContent(texto, reinterpret_cast<const xmlChar*>(limpo.c_str()));
  }
}

// The signature as the text sent carries it, made in the document itself
// (so the document is what the text reads back as): no line break in it, no
// blank from the signature value on, one certificate (the last).
void limparArvoreAssinatura(xmlNodePtr no, bool& brancos, xmlNodePtr& certificado) {
  for (xmlNodePtr filho = no->children; filho;) {
    xmlNodePtr seguinte = filho->next;
    if (filho->type == XML_TEXT_NODE) {
      limparTextoAssinatura(filho, brancos);
    } else if (filho->type == XML_ELEMENT_NODE) {
      if (xmlSecCheckNodeName(filho, xmlSecNodeSignatureValue, xmlSecDSigNs)) brancos = true;
      if (xmlSecCheckNodeName(filho, xmlSecNodeX509Certificate, xmlSecDSigNs)) {
        if (certificado) {
          xmlUnlinkNode(certificado);
          xmlFreeNode(certificado);
        }
        certificado = filho;
      }
      limparArvoreAssinatura(filho, brancos, certificado);
    }
    filho = seguinte;
  }
}

// Whether the text from the root's start tag on is already written as the
// library writes the document back (so the signed text can keep it and
// write only the signature): double-quoted attributes with single blanks
// and namespace declarations first, no blank before a tag's end, no empty
// element in two tags, only the escapes the writer uses, and no comment,
// CDATA, instruction or document type. Anything else: false.
bool escritoComoABibliotecaAssinatura(const char* p, const char* fim) {
  const auto nome = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ':' ||
           c == '-' || c == '.' || (static_cast<unsigned char>(c) >= 0x80);
  };
  const auto escape = [&p, fim](bool atributo) {
    for (const std::string_view e : {std::string_view("&amp;"), std::string_view("&lt;"), std::string_view("&gt;"),
                                     std::string_view("&quot;")}) {
      if (e == "&quot;" && !atributo) continue;
      if (size_t(fim - p) >= e.size() && std::string_view(p, e.size()) == e) {
        p += e.size();
        return true;
      }
    }
    return false;
  };
  bool abertoVazio = false;  // a start tag with nothing after it yet
  while (p < fim) {
    const char c = *p;
    if (c == '&') {
      if (!escape(false)) return false;
      abertoVazio = false;
    } else if (c == '>') {
      return false;
    } else if (c != '<') {
      ++p;
      abertoVazio = false;
    } else if (p + 1 < fim && p[1] == '/') {
      if (abertoVazio) return false;
      for (p += 2; p < fim && nome(*p); ++p) {
      }
      if (p == fim || *p != '>') return false;
      ++p;
    } else {
      ++p;
      if (p == fim || !nome(*p) || *p == '-' || *p == '.') return false;
      while (p < fim && nome(*p)) ++p;
      bool atributoComum = false;
      while (p < fim && *p == ' ') {
        const char* inicioNome = ++p;
        while (p < fim && nome(*p)) ++p;
        const std::string_view atributo(inicioNome, size_t(p - inicioNome));
        if (atributo.empty() || p + 1 >= fim || p[0] != '=' || p[1] != '"') return false;
        const bool declaracao = atributo == "xmlns" || atributo.substr(0, 6) == "xmlns:";
        if (declaracao && atributoComum) return false;
        atributoComum = atributoComum || !declaracao;
        for (p += 2; p < fim && *p != '"';) {
          if (*p == '&') {
            if (!escape(true)) return false;
          } else if (*p == '<' || *p == '>' || *p == '\t') {
            return false;
          } else {
            ++p;
          }
        }
        if (p == fim) return false;
        ++p;
      }
      if (p < fim && *p == '>') {
        ++p;
        abertoVazio = true;
      } else if (fim - p >= 2 && p[0] == '/' && p[1] == '>') {
        p += 2;
        abertoVazio = false;
      } else {
        return false;
      }
    }
  }
  return true;
}

}  // namespace

xmlDocPtr NotaUtil::DocumentoAssinado(const QString& xml) {
  TAssinadoGuardado& g = assinadoGuardado();
  if (!g.doc || g.texto.size() != xml.size() || (g.texto.constData() != xml.constData() && g.texto != xml))
    return nullptr;
  return g.doc;
}

// The library, set up once for the process.
void NotaUtil::IniciarXmlsec() {
  static const bool pronto = [] {
    xmlInitParser();
    if (xmlSecInit() < 0 || xmlSecCheckVersion() != 1 || xmlSecCryptoAppInit(nullptr) < 0 || xmlSecCryptoInit() < 0)
      return false;
    xmlSecErrorsDefaultCallbackEnableOutput(0);
    return true;
  }();
  if (!pronto) throw EVnlNFeException(QStringLiteral("Assinatura Falhou."));
}

xmlSecKeyPtr NotaUtil::ChaveXmlsec(const TChaveCertificado& c) {
  static TChaveXmlsecAssinatura guardada;
  if (guardada.chave && guardada.origem == c.Chave.get()) return guardada.chave;
  if (guardada.chave) xmlSecKeyDestroy(guardada.chave);
  guardada = {};
  EVP_PKEY_up_ref(c.Chave.get());
  xmlSecKeyDataPtr valor = xmlSecOpenSSLEvpKeyAdopt(c.Chave.get());
  xmlSecKeyPtr chave = xmlSecKeyCreate();
  xmlSecKeyDataPtr x509 = xmlSecKeyDataCreate(xmlSecOpenSSLKeyDataX509Id);
  if (!valor || !chave || !x509 || xmlSecKeySetValue(chave, valor) < 0 ||
      xmlSecOpenSSLKeyDataX509AdoptKeyCert(x509, X509_dup(c.Certificado.get())) < 0 ||
      xmlSecOpenSSLKeyDataX509AdoptCert(x509, X509_dup(c.Certificado.get())) < 0 || xmlSecKeyAdoptData(chave, x509) < 0) {
    if (chave) xmlSecKeyDestroy(chave);
    return nullptr;
  }
  guardada = {c.Chave.get(), chave};
  return chave;
}

int NotaUtil::AssinarComChave(xmlNodePtr assinatura, xmlSecKeyPtr chave) {
  xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(nullptr);
  if (!ctx) return -1;
  ctx->signKey = chave;
  const int r = xmlSecDSigCtxSign(ctx, assinatura);
  ctx->signKey = nullptr;  // lent: the context does not destroy it
  xmlSecDSigCtxDestroy(ctx);
  return r;
}

int NotaUtil::TipoDocumento(const QString& xml) {
  if (xml.contains(QLatin1String("<infNFe"))) return 1;
  if (xml.contains(QLatin1String("<infCanc"))) return 2;
  if (xml.contains(QLatin1String("<infInut"))) return 3;
  if (!xml.contains(QLatin1String("<infEvento"))) return 4;
  const QString tipo = TextoEntreMarcas(xml, QStringLiteral("<tpEvento>"), QStringLiteral("</tpEvento>")).trimmed();
  if (tipo == QLatin1String("110111")) return 6;
  if (tipo == QLatin1String("210200")) return 7;
  if (tipo == QLatin1String("210210")) return 8;
  if (tipo == QLatin1String("210220")) return 9;
  if (tipo == QLatin1String("210240")) return 10;
  return 5;
}

bool NotaUtil::Assinar(const QString& xml, const TCertificadoNFe& certificado, QString& xmlAssinado,
                       QString& mensagem) {
  xmlAssinado.clear();
  mensagem.clear();
  // The text sent must be the text digested: line breaks go first. The
  // whole-text searches run over the UTF-8 bytes (their markers are ASCII),
  // copied as few times as possible: a 50-item note is beyond the size the
  // allocator serves without mapping new pages.
  QByteArray bytes = xml.toUtf8();
  const qsizetype comQuebras = bytes.size();
  bytes.removeIf([](char c) { return c == '\n' || c == '\r'; });
  const QString semQuebras = bytes.size() == comQuebras ? QString() : QString::fromUtf8(bytes);
  const QString& texto = semQuebras.isNull() ? xml : semQuebras;

  const qsizetype fimDeclaracao = bytes.indexOf("?>");
  const QString declaracao = fimDeclaracao >= 0 ? QString::fromUtf8(bytes.constData(), fimDeclaracao + 2) : QString();

  // Where the template goes in (when one is put in).
  qsizetype inicioModelo = -1;
  const char* fechamento = "";
  if (!bytes.contains("<Signature")) {
    fechamento = kFechamentoAssinatura[TipoDocumento(texto)];
    const int pId = NotaUtil::PosicaoAPartir(QStringLiteral("Id="), texto, 6);
    if (pId == 0) throw EVnlNFeException(QStringLiteral("Não encontrei inicio do URI: Id="));
    const int aspa1 = NotaUtil::PosicaoAPartir(QStringLiteral("\""), texto, pId + 2);
    if (aspa1 == 0) throw EVnlNFeException(QStringLiteral("Não encontrei inicio do URI: aspas inicial"));
    const int aspa2 = NotaUtil::PosicaoAPartir(QStringLiteral("\""), texto, aspa1 + 1);
    if (aspa2 == 0) throw EVnlNFeException(QStringLiteral("Não encontrei inicio do URI: aspas final"));
    const QByteArray modelo = modeloAssinatura(texto.mid(aspa1, aspa2 - aspa1 - 1)).toUtf8();
    const qsizetype corte = bytes.indexOf(fechamento);
    if (corte >= 0) bytes.truncate(corte);
    inicioModelo = bytes.size();
    bytes.reserve(bytes.size() + modelo.size() + qsizetype(std::strlen(fechamento)));
    bytes += modelo;
    bytes += fechamento;
  }

  NotaUtil::IniciarXmlsec();
  assinadoGuardado().trocar(nullptr, QString());
  TDocumentoAssinatura documento;
  documento.doc = xmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, "UTF-8",
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  xmlNodePtr raiz = documento.doc ? xmlDocGetRootElement(documento.doc) : nullptr;
  if (!raiz)
    throw EVnlNFeException(QStringLiteral("Não foi possível carregar o arquivo: ") + QString::fromUtf8(bytes));

  xmlNodePtr assinatura = xmlSecFindNode(raiz, xmlSecNodeSignature, xmlSecDSigNs);
  if (!assinatura) throw EVnlNFeException(QStringLiteral("É preciso carregar o template antes de assinar."));
  static const xmlChar* idsAssinatura[] = {BAD_CAST "Id", nullptr};
  xmlSecAddIDs(documento.doc, raiz, idsAssinatura);

  // A signature already there is signed again: its values are emptied and
  // KeyInfo asks for the certificate alone.
  esvaziarNoAssinatura(xmlSecFindNode(assinatura, xmlSecNodeDigestValue, xmlSecDSigNs));
  esvaziarNoAssinatura(xmlSecFindChild(assinatura, xmlSecNodeSignatureValue, xmlSecDSigNs));
  if (xmlNodePtr keyInfo = xmlSecFindChild(assinatura, xmlSecNodeKeyInfo, xmlSecDSigNs)) {
    esvaziarNoAssinatura(keyInfo);
    xmlNewChild(keyInfo, keyInfo->ns, xmlSecNodeX509Data, nullptr);
  }

  const std::optional<TChaveCertificado> chave =
      TRepositorioCertificados(certificado.PastaRepositorio)
          .AbrirChave(certificado.Info.NumeroSerie, certificado.Senha);
  xmlSecKeyPtr chaveXml = chave ? NotaUtil::ChaveXmlsec(*chave) : nullptr;
  if (!chaveXml) throw EVnlNFeException(QStringLiteral("Erro ao criar a chave do CSP."));

  if (NotaUtil::AssinarComChave(assinatura, chaveXml) < 0) throw EVnlNFeException(QStringLiteral("Assinatura Falhou."));

  bool brancos = false;
  xmlNodePtr ultimoCertificado = nullptr;
  limparArvoreAssinatura(assinatura, brancos, ultimoCertificado);

  // The document written back. A text put together as the library writes
  // (the note writer's) keeps its bytes up to the signature, and only the
  // signature is written; any other is written whole.
  QByteArray r;
  const char* inicioRaiz = nullptr;
  if (inicioModelo >= 0) {
    // The root's start tag: after the declaration (and blanks) alone.
    const char* p = bytes.constData();
    const char* const fimTexto = p + inicioModelo;
    if (fimDeclaracao >= 0) {
      const bool soDeclaracao = bytes.startsWith("<?") && bytes.indexOf('<', 1) > fimDeclaracao;
      p = soDeclaracao ? p + fimDeclaracao + 2 : fimTexto;
    }
    while (p < fimTexto && (*p == ' ' || *p == '\t')) ++p;
    if (p < fimTexto && *p == '<' && p + 1 < fimTexto && p[1] != '?' && p[1] != '!' &&
        escritoComoABibliotecaAssinatura(p, fimTexto))
      inicioRaiz = p;
  }
  xmlBufferPtr buffer = xmlBufferCreateSize(inicioRaiz ? 4096 : size_t(bytes.size()) + 4096);
  xmlNodeDump(buffer, documento.doc, inicioRaiz ? assinatura : raiz, 0, 0);
  const char* escritoBiblioteca = reinterpret_cast<const char*>(xmlBufferContent(buffer));
  if (inicioRaiz) {
    const qsizetype antes = bytes.constData() + inicioModelo - inicioRaiz;
    r.reserve(antes + xmlBufferLength(buffer) + qsizetype(std::strlen(fechamento)));
    r.append(inicioRaiz, antes);
    r.append(escritoBiblioteca, xmlBufferLength(buffer));
    r.append(fechamento);
  } else {
    r = QByteArray(escritoBiblioteca, xmlBufferLength(buffer));
  }
  xmlBufferFree(buffer);

  // In place: no line break anywhere, no blank inside the signature's values
  // and certificate, one certificate (the last). The document was made so
  // already; what is still found here (a signature of an unusual shape)
  // leaves the text no longer the document's.
  const qsizetype escrito = r.size();
  r.truncate(std::remove_if(r.begin(), r.end(), [](char c) { return c == '\n' || c == '\r'; }) - r.begin());
  const qsizetype valor = r.indexOf("<SignatureValue>");
  if (valor >= 0) {
    qsizetype fim = r.indexOf("</Signature>", valor);
    fim = fim < 0 ? r.size() : fim;
    const auto novoFim =
        std::remove_if(r.begin() + valor, r.begin() + fim, [](char c) { return c == ' ' || c == '\t'; });
    r.remove(novoFim - r.begin(), r.begin() + fim - novoFim);
  }
  const qsizetype primeiro = r.indexOf("<X509Certificate>");
  const qsizetype ultimo = r.lastIndexOf("<X509Certificate>");
  if (primeiro >= 0 && ultimo > primeiro) r.remove(primeiro, ultimo - primeiro);

  xmlAssinado = QString::fromUtf8(r);
  if (!declaracao.isEmpty()) xmlAssinado.prepend(declaracao);
  // The schema check of this very text, which usually follows, reads the
  // document instead of parsing the text again.
  if (r.size() == escrito) {
    assinadoGuardado().trocar(documento.doc, xmlAssinado);
    documento.doc = nullptr;
  }
  return true;
}
