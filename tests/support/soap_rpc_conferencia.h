// An independent reader of SOAP 1.1 remote-procedure envelopes with SOAP
// encoding, on libxml2's tree (it shares nothing with the program's writer):
// the call element, its namespace and encoding style, and each part with its
// references followed, its xsi:type resolved to namespace and local name,
// arrays with their declared item type and count.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <libxml/parser.h>
#include <libxml/tree.h>

namespace conferencia_soap {

// Turns the bytes of an envelope into plain values that outlive the parser's tree. LerEnvelopeRpc
// finds the Body and, in one pass over its children, sets those with an id apart from the call
// element. Only then does Ler walk the call's parts recursively, looking references up in that
// index. Text is copied into QStrings, so the tree can be freed before the result is returned.
struct Elemento {
  QString Nome;
  QString TipoNs, TipoLocal;  // xsi:type
  QString TipoVetor;          // SOAP-ENC:arrayType as written
  QString Texto;
  bool Nulo = false;
  QList<Elemento> Filhos;
  // The first child of that name, or null; the pointer refers into Filhos and lasts only while
  // that list is unchanged.
  const Elemento* Filho(const QString& nome) const {
    for (const Elemento& f : Filhos)
      if (f.Nome == nome) return &f;
    return nullptr;
  }
  QStringList Nomes() const {
    QStringList r;
    for (const Elemento& f : Filhos) r << f.Nome;
    return r;
  }
};

struct Envelope {
  // Check this first: on an error the other fields may be empty or partly filled.
  QString Erro;  // empty when read
  QString Operacao, OperacaoNs, EstiloCodificacao;
  QList<Elemento> Partes;
};

namespace detalhe {
inline const char* kXsi = "http://www.w3.org/2001/XMLSchema-instance";
inline const char* kEnc = "http://schemas.xmlsoap.org/soap/encoding/";
inline const char* kEnv = "http://schemas.xmlsoap.org/soap/envelope/";

// An absent attribute and an empty one both give an empty string. libxml2 allocates the value,
// hence the xmlFree after the copy.
inline QString Prop(xmlNode* n, const char* nome, const char* ns = nullptr) {
  xmlChar* v = ns ? xmlGetNsProp(n, BAD_CAST nome, BAD_CAST ns) : xmlGetNoNsProp(n, BAD_CAST nome);
  if (!v) return {};
  const QString r = QString::fromUtf8(reinterpret_cast<const char*>(v));
  xmlFree(v);
  return r;
}

inline Elemento Ler(xmlDoc* doc, xmlNode* n, const QHash<QString, xmlNode*>& ids, int profundidade) {
  Elemento e;
  e.Nome = QString::fromUtf8(reinterpret_cast<const char*>(n->name));
  const QString href = Prop(n, "href");
  // The depth limit ends references that form a cycle. Past it, or when the id is not in the
  // index, the element is read as it stands.
  if (href.startsWith('#') && ids.contains(href.mid(1)) && profundidade < 50) {
    Elemento alvo = Ler(doc, ids.value(href.mid(1)), ids, profundidade + 1);
    // The target's content is kept under the referring element's name, so callers find the part by
    // its accessor.
    alvo.Nome = e.Nome;
    return alvo;
  }
  e.Nulo = Prop(n, "nil", kXsi) == "true";
  const QString tipo = Prop(n, "type", kXsi);
  if (!tipo.isEmpty()) {
    // "xsd:string" gives prefix "xsd" and local name "string"; without a colon the null prefix
    // looks up the default namespace.
    const QString prefixo = tipo.contains(':') ? tipo.section(':', 0, 0) : QString();
    e.TipoLocal = tipo.section(':', -1);
    xmlNs* ns = xmlSearchNs(doc, n, prefixo.isEmpty() ? nullptr : BAD_CAST prefixo.toUtf8().constData());
    if (ns) e.TipoNs = QString::fromUtf8(reinterpret_cast<const char*>(ns->href));
  }
  e.TipoVetor = Prop(n, "arrayType", kEnc);
  for (xmlNode* c = n->children; c; c = c->next) {
    if (c->type == XML_ELEMENT_NODE)
      e.Filhos << Ler(doc, c, ids, profundidade + 1);
    else if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE)
      e.Texto += QString::fromUtf8(reinterpret_cast<const char*>(c->content));
  }
  return e;
}

inline bool Nome(xmlNode* n, const char* local, const char* ns) {
  return n && n->type == XML_ELEMENT_NODE && xmlStrEqual(n->name, BAD_CAST local) && n->ns &&
         xmlStrEqual(n->ns->href, BAD_CAST ns);
}
}  // namespace detalhe

inline Envelope LerEnvelopeRpc(const QByteArray& xml) {
  using namespace detalhe;
  Envelope r;
  xmlDoc* doc = xmlReadMemory(xml.constData(), int(xml.size()), "envelope.xml", "UTF-8", XML_PARSE_NONET);
  if (!doc) {
    r.Erro = "XML mal formado";
    return r;
  }
  xmlNode* raiz = xmlDocGetRootElement(doc);
  xmlNode* corpo = nullptr;
  if (Nome(raiz, "Envelope", kEnv))
    for (xmlNode* c = raiz->children; c; c = c->next)
      if (Nome(c, "Body", kEnv)) corpo = c;
  if (!corpo) {
    r.Erro = "sem Envelope/Body SOAP 1.1";
    xmlFreeDoc(doc);
    return r;
  }
  r.EstiloCodificacao = Prop(corpo, "encodingStyle", kEnv);
  QHash<QString, xmlNode*> ids;
  xmlNode* chamada = nullptr;
  // The whole Body is indexed before any part is read, since a referenced element may follow the
  // call. With a repeated id the last one wins.
  for (xmlNode* c = corpo->children; c; c = c->next) {
    if (c->type != XML_ELEMENT_NODE) continue;
    const QString id = Prop(c, "id");
    if (!id.isEmpty())
      ids.insert(id, c);
    else if (!chamada)
      chamada = c;
  }
  if (!chamada) {
    r.Erro = "sem elemento de chamada";
    xmlFreeDoc(doc);
    return r;
  }
  r.Operacao = QString::fromUtf8(reinterpret_cast<const char*>(chamada->name));
  if (chamada->ns) r.OperacaoNs = QString::fromUtf8(reinterpret_cast<const char*>(chamada->ns->href));
  for (xmlNode* c = chamada->children; c; c = c->next)
    if (c->type == XML_ELEMENT_NODE) r.Partes << Ler(doc, c, ids, 0);
  xmlFreeDoc(doc);
  return r;
}

}  // namespace conferencia_soap
