// One 50-item note of the test builder written, signed and validated
// (TNFeW.GerarXml, NotaUtil.Assinar, NotaUtil.Validar), next to the floor
// measured round by round with it through the libraries alone: xmlsec1 signing the
// same unsigned document with the same key and template, and libxml2
// validating it against the already parsed nfe_v2.00.xsd. The floor starts
// from the note's text already written (the program writes it too, so the
// floor is the lower). Goal: within 1.5x; no statement (nothing is read or
// written on a server).
#include <benchmark/benchmark.h>

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <xmlsec/crypto.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/openssl/x509.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

#include "medida_bench.h"
#include "../tests/nfe/nota_teste.h"
#include "../tests/support/certificados_teste.h"
#include "nfe/regras/nfe_escrita.h"
#include "nfe/servicos/nfe_assinatura.h"
#include "nfe/servicos/nfe_validacao.h"

namespace {

const QString kEsquemasBench = QStringLiteral(VARNEL_ESQUEMAS_NFE);

TCertificadoNFe certificadoBench() {
  const certificados_teste::TCertificadosTeste& t = certificados_teste::Certificados();
  return TCertificadoNFe{t.A1, t.Senha, t.Repositorio};
}

// The floor: the unsigned text with the template already in place, signed by
// xmlsec1 and validated by libxml2 against the schema parsed once.
class PisoBibliotecas {
public:
  explicit PisoBibliotecas(TNFe& nfe) {
    TNFeW w(nfe);
    w.GerarXml();
    const QString xml = w.Gerador.ArquivoFormatoXML();
    const QString id = nfe.infNFe.ID;
    QString comModelo = xml;
    comModelo.replace(
        QStringLiteral("</NFe>"),
        QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><CanonicalizationMethod "
                       "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/><SignatureMethod "
                       "Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/><Reference URI=\"#") +
            id +
            QStringLiteral("\"><Transforms><Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"
                           "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></Transforms>"
                           "<DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/><DigestValue></DigestValue>"
                           "</Reference></SignedInfo><SignatureValue></SignatureValue><KeyInfo><X509Data/></KeyInfo>"
                           "</Signature></NFe>"));
    m_bytes = comModelo.toUtf8();
    // Both the program and the floor use the store's opened key.
    QString a, m;
    NotaUtil::Assinar(xml, certificadoBench(), a, m);  // the library set up
    const certificados_teste::TCertificadosTeste& t = certificados_teste::Certificados();
    const std::optional<TChaveCertificado> chave =
        TRepositorioCertificados(t.Repositorio).AbrirChave(t.A1.NumeroSerie, t.Senha);
    EVP_PKEY_up_ref(chave->Chave.get());
    m_chave = xmlSecKeyCreate();
    xmlSecKeySetValue(m_chave, xmlSecOpenSSLEvpKeyAdopt(chave->Chave.get()));
    xmlSecKeyDataPtr x509 = xmlSecKeyDataCreate(xmlSecOpenSSLKeyDataX509Id);
    xmlSecOpenSSLKeyDataX509AdoptKeyCert(x509, X509_dup(chave->Certificado.get()));
    xmlSecOpenSSLKeyDataX509AdoptCert(x509, X509_dup(chave->Certificado.get()));
    xmlSecKeyAdoptData(m_chave, x509);
    const QByteArray esquema = QFile::encodeName(kEsquemasBench + QStringLiteral("/nfe_v2.00.xsd"));
    xmlSchemaParserCtxtPtr pctx = xmlSchemaNewParserCtxt(esquema.constData());
    m_esquema = xmlSchemaParse(pctx);
    xmlSchemaFreeParserCtxt(pctx);
  }
  ~PisoBibliotecas() {
    xmlSchemaFree(m_esquema);
    xmlSecKeyDestroy(m_chave);
  }
  // One note signed and validated; false when the schema refused it.
  bool Rodada() {
    static const xmlChar* ids[] = {BAD_CAST "Id", nullptr};
    xmlDocPtr doc = xmlReadMemory(m_bytes.constData(), int(m_bytes.size()), nullptr, "UTF-8", XML_PARSE_NONET);
    xmlNodePtr raiz = xmlDocGetRootElement(doc);
    xmlSecAddIDs(doc, raiz, ids);
    xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(nullptr);
    ctx->signKey = xmlSecKeyDuplicate(m_chave);
    xmlSecDSigCtxSign(ctx, xmlSecFindNode(raiz, xmlSecNodeSignature, xmlSecDSigNs));
    xmlSecDSigCtxDestroy(ctx);
    xmlSchemaValidCtxtPtr v = xmlSchemaNewValidCtxt(m_esquema);
    const bool valido = xmlSchemaValidateDoc(v, doc) == 0;
    xmlSchemaFreeValidCtxt(v);
    xmlFreeDoc(doc);
    return valido;
  }

private:
  QByteArray m_bytes;
  xmlSecKeyPtr m_chave = nullptr;
  xmlSchemaPtr m_esquema = nullptr;
};

void EscreverAssinarValidar(benchmark::State& state) {
  TNFe nfe;
  nota_teste::MontarNota(nfe, 50);
  const TCertificadoNFe cert = certificadoBench();
  // What a process does once (the key opened, the schemas parsed) is done
  // before the rounds measured, as the floor does it.
  {
    TNFeW w(nfe);
    w.GerarXml();
    QString assinado, mensagem;
    NotaUtil::Assinar(w.Gerador.ArquivoFormatoXML(), cert, assinado, mensagem);
    NotaUtil::Validar(assinado, mensagem, kEsquemasBench);
  }
  // The floor and the program by turns, round by round.
  PisoBibliotecas piso(nfe);
  TParPiso par;
  for (auto _ : state) {
    QString assinado, mensagem;
    bool valido = true, pisoValido = true;
    par.Medir(
        [&] {
          TNFeW w(nfe);
          w.GerarXml();
          NotaUtil::Assinar(w.Gerador.ArquivoFormatoXML(), cert, assinado, mensagem);
          valido = NotaUtil::Validar(assinado, mensagem, kEsquemasBench);
        },
        [&] { pisoValido = piso.Rodada(); });
    if (!valido) state.SkipWithError(mensagem.toStdString().c_str());
    if (!pisoValido) state.SkipWithError("the floor's note is invalid");
    benchmark::DoNotOptimize(assinado);
  }
  par.Relatar(state);
  RelatarMetas(state, 1.5, 0, 0, 0);
}
BENCHMARK(EscreverAssinarValidar)->Iterations(VezesBench(20))->Unit(benchmark::kMillisecond);

// The three steps apart, to see where the time goes.
void Etapa(benchmark::State& state) {
  TNFe nfe;
  nota_teste::MontarNota(nfe, 50);
  const TCertificadoNFe cert = certificadoBench();
  TNFeW w0(nfe);
  w0.GerarXml();
  const QString xml = w0.Gerador.ArquivoFormatoXML();
  QString assinado, mensagem;
  NotaUtil::Assinar(xml, cert, assinado, mensagem);
  for (auto _ : state) {
    if (state.range(0) == 0) {
      TNFeW w(nfe);
      w.GerarXml();
    } else if (state.range(0) == 1) {
      QString a;
      NotaUtil::Assinar(xml, cert, a, mensagem);
    } else {
      NotaUtil::Validar(assinado, mensagem, kEsquemasBench);
    }
  }
}
BENCHMARK(Etapa)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RodarBenchmarks(argc, argv); }
