// Signing with the A1 of the personal store, checked by independent tools:
// xmlsec1 verifies the signature (the Id attribute registered, the test CA
// trusted) and xmllint the schema; and by the schema check of the program.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <libxml/tree.h>

#include "nfe/nota_teste.h"
#include "nfe/regras/nfe_escrita.h"
#include "nfe/regras/nfe_modelo.h"
#include "nfe/servicos/nfe_assinatura.h"
#include "nfe/servicos/nfe_excecao.h"
#include "nfe/servicos/nfe_validacao.h"
#include "nfe/servicos/nfe_xmlsec.h"
#include "support/certificados_teste.h"

namespace {

// Directory of the schema files, fixed at build time by a macro; Validar takes it as an argument
// and xmllint gets the nfe_v2.00.xsd inside it.
const QString kPastaEsquemasAssinatura = QStringLiteral(VARNEL_ESQUEMAS_NFE);

TCertificadoNFe certificadoAssinatura() {
  const certificados_teste::TCertificadosTeste& t = certificados_teste::Certificados();
  return TCertificadoNFe{t.A1, t.Senha, t.Repositorio};
}

// The note goes through the program's own writer, so the tests sign text in the form the program
// produces. GerarXml has to run before the text is read from Gerador. More items give a longer
// text to digest.
QString notaSemAssinatura(int itens = 3) {
  TNFe nfe;
  nota_teste::MontarNota(nfe, itens);
  TNFeW w(nfe);
  w.GerarXml();
  return w.Gerador.ArquivoFormatoXML();
}

// The checks here are EXPECT and not ASSERT, because a fatal assertion needs a function returning
// void. After a failed signing the caller therefore goes on with whatever text came back, and its
// own checks fail as well.
QString assinar(const QString& xml) {
  QString assinado, mensagem;
  EXPECT_TRUE(NotaUtil::Assinar(xml, certificadoAssinatura(), assinado, mensagem));
  EXPECT_TRUE(mensagem.isEmpty());
  return assinado;
}

// A tool's verdict on the text written to a file: empty when it passes.
QString ferramenta(const QString& programa, QStringList argumentos, const QString& xml) {
  // The directory and the file in it are removed when this object goes out of scope, so it has to
  // outlive the tool's run.
  QTemporaryDir pasta;
  QFile f(pasta.filePath(QStringLiteral("doc.xml")));
  if (!f.open(QIODevice::WriteOnly)) return QStringLiteral("sem arquivo");
  f.write(xml.toUtf8());
  // Closing flushes the buffered text; without it the tool could read a short or empty document.
  f.close();
  // The document is the last argument, after the options the caller passed.
  argumentos << f.fileName();
  QProcess p;
  // Both tools write their complaints to the error channel; merged, they show up in the text
  // returned and so in the failed assertion.
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(programa, argumentos);
  // Gives up after 60 seconds. The wait also returns false when the program could not be started,
  // so a tool that is not installed is reported here and does not pass.
  if (!p.waitForFinished(60000)) return programa + QStringLiteral(" sem resposta");
  const QString saida = QString::fromUtf8(p.readAll());
  // A non-zero exit without any output still gives a text, "falhou", so that an empty result can
  // only mean exit code 0.
  return p.exitCode() == 0 ? QString() : saida.isEmpty() ? QStringLiteral("falhou") : saida;
}

}  // namespace

// xmlsec1's verdict on a signed element (`no` names the element whose Id is
// registered, with its namespace).
QString VerificarAssinatura(const QString& xml, const QString& no) {
  // To an XML parser without a DTD, Id is a plain attribute, and the signature's reference
  // "#NFe..." would find no element. Registering it for the named element, in the NF-e namespace,
  // lets xmlsec1 resolve the reference. The function stands between the two unnamed namespaces and
  // so has external linkage.
  return ferramenta(QStringLiteral("xmlsec1"),
                    {QStringLiteral("--verify"), QStringLiteral("--trusted-pem"),
                     certificados_teste::Certificados().CaPem, QStringLiteral("--id-attr:Id"),
                     QStringLiteral("http://www.portalfiscal.inf.br/nfe:") + no},
                    xml);
}

namespace {

// One signed note of fifty items is put to xmlsec1, to xmllint and to Validar, then to checks of
// its exact text, and last to two alterations that have to be refused.
TEST(AssinaturaNFe, NotaAssinadaVerificaEValidaNoEsquema) {
  const QString xml = assinar(notaSemAssinatura(50));
  EXPECT_EQ(VerificarAssinatura(xml, QStringLiteral("infNFe")).toStdString(), "");
  EXPECT_EQ(ferramenta(QStringLiteral("xmllint"),
                       {QStringLiteral("--noout"), QStringLiteral("--schema"),
                        kPastaEsquemasAssinatura + QStringLiteral("/nfe_v2.00.xsd")},
                       xml)
                .toStdString(),
            "");
  // Starts with a text in it, so that the empty message below proves Validar clears it on success
  // and does not merely leave it alone.
  QString mensagem = QStringLiteral("antes");
  EXPECT_TRUE(NotaUtil::Validar(xml, mensagem, kPastaEsquemasAssinatura));
  EXPECT_TRUE(mensagem.isEmpty());

  // The signature closes the note, referring to the infNFe Id; no line
  // break anywhere and no blank after the signature value.
  const int pos = xml.indexOf(QStringLiteral("<Signature "));
  // Fatal, because a position of -1 would make mid take the whole text and the next check would
  // fail for a misleading reason.
  ASSERT_GT(pos, 0);
  EXPECT_TRUE(xml.mid(0, pos).endsWith(QStringLiteral("</infNFe>")));
  EXPECT_TRUE(xml.endsWith(QStringLiteral("</Signature></NFe>")));
  EXPECT_TRUE(xml.contains(QStringLiteral("<Reference URI=\"#NFe35120311222333000181550010000001231123456786\">")));
  EXPECT_FALSE(xml.contains(QLatin1Char('\n')));
  EXPECT_FALSE(xml.contains(QLatin1Char('\r')));
  // The tail searched runs from the signature value to the end of the note, so it covers the
  // certificate too: both base64 blocks have to be unbroken.
  EXPECT_FALSE(xml.mid(xml.indexOf(QStringLiteral("<SignatureValue>"))).contains(QLatin1Char(' ')));
  EXPECT_EQ(xml.count(QStringLiteral("<X509Certificate>")), 1);

  // A changed total no longer verifies; without natOp the schema refuses.
  QString alterada = xml;
  // The text is altered after signing, so the digest in the signature no longer fits. If the
  // pattern matched nothing, the text would still verify and the next line would fail, which
  // guards the test itself.
  alterada.replace(QRegularExpression(QStringLiteral("<vNF>[^<]*</vNF>")), QStringLiteral("<vNF>1.00</vNF>"));
  EXPECT_NE(VerificarAssinatura(alterada, QStringLiteral("infNFe")), QString());
  QString semNatOp = xml;
  semNatOp.remove(QRegularExpression(QStringLiteral("<natOp>[^<]*</natOp>")));
  EXPECT_FALSE(NotaUtil::Validar(semNatOp, mensagem, kPastaEsquemasAssinatura));
  // A refusal is not enough: the message has to name natOp, or the note could have been refused
  // for some other reason.
  EXPECT_TRUE(mensagem.contains(QStringLiteral("natOp"))) << mensagem.toStdString();
}

// Covers inputs other than a bare unsigned note: one already signed, one with a declaration, one
// with line breaks and a comment after the root.
TEST(AssinaturaNFe, AssinarDeNovoDeclaracaoERestoAposORaiz) {
  const QString xml = notaSemAssinatura();
  const QString uma = assinar(xml);
  // Signing a signed note replaces its signature; a second one added beside the first would raise
  // both counts below to 2.
  const QString duas = assinar(uma);
  EXPECT_EQ(duas.count(QStringLiteral("<Signature ")), 1);
  EXPECT_EQ(duas.count(QStringLiteral("<X509Certificate>")), 1);
  EXPECT_EQ(VerificarAssinatura(duas, QStringLiteral("infNFe")).toStdString(), "");

  const QString declaracao = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  const QString comDeclaracao = assinar(declaracao + xml);
  EXPECT_TRUE(comDeclaracao.startsWith(declaracao + QStringLiteral("<NFe")));
  // One "?>" shows the declaration is kept and not doubled; the check on uma shows that none is
  // added to a text that came without it.
  EXPECT_EQ(comDeclaracao.count(QStringLiteral("?>")), 1);
  EXPECT_FALSE(uma.contains(QStringLiteral("?>")));
  EXPECT_EQ(VerificarAssinatura(comDeclaracao, QStringLiteral("infNFe")).toStdString(), "");

  // Line breaks of the input are gone before the digest: the text verifies.
  QString quebrada = xml;
  // Puts a CR and LF between every two adjacent tags. Were they removed only after the digest was
  // computed, the digest would cover a text other than the one returned.
  quebrada.replace(QStringLiteral("><"), QStringLiteral(">\r\n<"));
  const QString semQuebras = assinar(quebrada + QStringLiteral("<!-- depois -->"));
  EXPECT_FALSE(semQuebras.contains(QLatin1Char('\n')));
  EXPECT_FALSE(semQuebras.contains(QStringLiteral("depois")));
  EXPECT_EQ(VerificarAssinatura(semQuebras, QStringLiteral("infNFe")).toStdString(), "");
}

// The document a signing keeps for the schema check is what its text reads
// back as, for a first signature, a second one and a text with a declaration,
// until the next signing; any other text, even one letter apart, is parsed.
TEST(AssinaturaNFe, DocumentoGuardadoEhOTextoAssinado) {
  const QString xml = notaSemAssinatura(2);
  const QString declaracao = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  // Writes the root element back as text, with no indentation or added line breaks. A declaration
  // is not part of the root, so it never appears in the result. The buffer belongs to this
  // function, and the text is copied out before it is freed.
  const auto escrito = [](xmlDocPtr doc) {
    xmlBufferPtr b = xmlBufferCreate();
    xmlNodeDump(b, doc, xmlDocGetRootElement(doc), 0, 0);
    const QString t = QString::fromUtf8(reinterpret_cast<const char*>(xmlBufferContent(b)), xmlBufferLength(b));
    xmlBufferFree(b);
    return t;
  };
  const QString uma = assinar(xml);
  for (const QString& entrada : {xml, uma, declaracao + xml}) {
    const QString assinado = assinar(entrada);
    const QString copia = QString(assinado.constData(), assinado.size());  // not shared: compared by content
    xmlDocPtr doc = NotaUtil::DocumentoAssinado(copia);
    ASSERT_NE(doc, nullptr);
    // With a declaration in the input, the signed text starts with it while the written root does
    // not, so it is cut off before comparing.
    EXPECT_EQ(escrito(doc), entrada.startsWith(declaracao) ? assinado.mid(declaracao.size()) : assinado);
    // The same pointer again shows that the document is handed out without being given away; the
    // test must not free it.
    EXPECT_EQ(NotaUtil::DocumentoAssinado(assinado), doc);  // still the signer's
  }
  // The loop's last signing was of the text with the declaration, so the document now kept is that
  // one and uma no longer matches it.
  EXPECT_EQ(NotaUtil::DocumentoAssinado(uma), nullptr);  // let go by the next signing

  // Texts written otherwise than the library writes them back come out as
  // the library writes them, as a written note does.
  const char* const formas[] = {
      "<x>TUBO 1/2&quot; &apos;A&apos; &#65;&#233;</x>",
      "<x a='1'>a > b</x><y></y>",
      "<x a=\"1\" xmlns:p=\"urn:p\"/><y a=\"1\t2\" /><z >c</z >",
      "<!-- c --><x><![CDATA[a<b]]></x>",
      "<x a=\"&quot;&amp;&lt;&gt;'\u00e7\">\u00e7&amp;&lt;&gt;\"'\t</x> <y/> ",
  };
  // Signing does not ask for a note valid in the schema, so a bare infNFe with an Id is enough to
  // carry each fragment. For example, "&#65;" has to come out as "A" and "<y></y>" as "<y/>", both
  // in the signed text and in the kept document.
  for (const char* miolo : formas) {
    const QString assinado =
        assinar(QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"NFe1\" versao=\"2.00\">") +
                QString::fromUtf8(miolo) + QStringLiteral("</infNFe></NFe>"));
    xmlDocPtr doc = NotaUtil::DocumentoAssinado(assinado);
    ASSERT_NE(doc, nullptr) << miolo;
    EXPECT_EQ(escrito(doc).toStdString(), assinado.toStdString()) << miolo;
  }
  QString mensagem;
  const QString assinado = assinar(xml);
  // Differs from the text just signed only by the missing natOp. Were the kept document used for
  // it, Validar would accept it; the refusal shows that this text was parsed on its own.
  QString semNatOp = assinado;
  semNatOp.remove(QRegularExpression(QStringLiteral("<natOp>[^<]*</natOp>")));
  EXPECT_FALSE(NotaUtil::Validar(semNatOp, mensagem, kPastaEsquemasAssinatura));
  EXPECT_TRUE(mensagem.contains(QStringLiteral("natOp"))) << mensagem.toStdString();
  EXPECT_TRUE(NotaUtil::Validar(assinado, mensagem, kPastaEsquemasAssinatura));
  EXPECT_TRUE(mensagem.isEmpty());
}

TEST(AssinaturaNFe, TipoDocumentoEFalhas) {
  // The root element gives the type, except for evento, where tpEvento decides: 110111 gives 6,
  // also with blanks around it, while 110110 gives 5.
  const std::pair<const char*, int> tipos[] = {
      {"<NFe><infNFe Id=\"x\"/></NFe>", 1},
      {"<cancNFe><infCanc Id=\"x\"/></cancNFe>", 2},
      {"<inutNFe><infInut Id=\"x\"/></inutNFe>", 3},
      {"<envDPEC><infDPEC Id=\"x\"/></envDPEC>", 4},
      {"<evento><infEvento><tpEvento> 110111 </tpEvento></infEvento></evento>", 6},
      {"<evento><infEvento><tpEvento>210200</tpEvento></infEvento></evento>", 7},
      {"<evento><infEvento><tpEvento>210210</tpEvento></infEvento></evento>", 8},
      {"<evento><infEvento><tpEvento>210220</tpEvento></infEvento></evento>", 9},
      {"<evento><infEvento><tpEvento>210240</tpEvento></infEvento></evento>", 10},
      {"<evento><infEvento><tpEvento>110110</tpEvento></infEvento></evento>", 5}};
  for (const auto& [xml, tipo] : tipos) EXPECT_EQ(NotaUtil::TipoDocumento(QString::fromLatin1(xml)), tipo) << xml;

  // The texts are compared as beginnings, since a message may go on after them. In the second case
  // an Id= stands in the text, but ahead of the note's element, and does not count.
  const std::pair<const char*, const char*> falhas[] = {
      {"<NFe><infNFe versao=\"2.00\"/></NFe>", "Não encontrei inicio do URI: Id="},
      {"Id=\"N\"<NFe><infNFe/></NFe>", "Não encontrei inicio do URI: Id="},
      {"<NFe><infNFe Id=NFe1/></NFe>", "Não encontrei inicio do URI: aspas inicial"},
      {"<NFe><infNFe Id=\"NFe1/></NFe>", "Não encontrei inicio do URI: aspas final"},
      {"<NFe><infNFe Id=\"NFe1\"></NFe>", "Não foi possível carregar o arquivo: "}};
  for (const auto& [xml, texto] : falhas) {
    // Declared inside the loop so that no case can pass on the message of the one before.
    QString mensagem;
    try {
      QString assinado;
      NotaUtil::Assinar(QString::fromLatin1(xml), certificadoAssinatura(), assinado, mensagem);
    } catch (const EVnlNFeException& e) {
      // Assinar may report a failure through its message or by throwing; both end up in mensagem,
      // so the check holds for either way. A signing that went through would leave it empty and
      // fail the check.
      mensagem = e.Mensagem();
    }
    EXPECT_TRUE(mensagem.startsWith(QString::fromUtf8(texto))) << xml << " " << mensagem.toStdString();
  }
  // A wrong password cannot open a key that is not the one open already.
  const certificados_teste::TCertificadosTeste& t = certificados_teste::Certificados();
  // Uses the certificate Expirado because the tests above sign with A1.
  QString assinado, mensagem;
  try {
    NotaUtil::Assinar(notaSemAssinatura(1), TCertificadoNFe{t.Expirado, QStringLiteral("errada"), t.Repositorio},
                      assinado, mensagem);
  } catch (const EVnlNFeException& e) {
    mensagem = e.Mensagem();
  }
  EXPECT_EQ(mensagem, QStringLiteral("Erro ao criar a chave do CSP."));
}

TEST(AssinaturaNFe, TrocarDeCertificadoAbreAOutraChaveUmaVez) {
  const certificados_teste::TCertificadosTeste& t = certificados_teste::Certificados();
  const QString xml = notaSemAssinatura(1);
  QString assinado, mensagem;
  NotaUtil::Assinar(xml, TCertificadoNFe{t.A1, t.Senha, t.Repositorio}, assinado, mensagem);
  // The counter keeps running across tests, so only differences from this reading mean anything.
  // The signing just before makes A1 the open key, whatever was open earlier.
  const int antes = TRepositorioCertificados::AberturasDeChave();
  NotaUtil::Assinar(xml, TCertificadoNFe{t.A1, t.Senha, t.Repositorio}, assinado, mensagem);
  EXPECT_EQ(TRepositorioCertificados::AberturasDeChave(), antes);
  NotaUtil::Assinar(xml, TCertificadoNFe{t.Expirado, t.Senha, t.Repositorio}, assinado, mensagem);
  EXPECT_EQ(TRepositorioCertificados::AberturasDeChave(), antes + 1);
  NotaUtil::Assinar(xml, TCertificadoNFe{t.Expirado, t.Senha, t.Repositorio}, assinado, mensagem);
  EXPECT_EQ(TRepositorioCertificados::AberturasDeChave(), antes + 1);
  // Going back to A1 opens its key again, which makes two openings since the reading: only the key
  // last used stays open.
  NotaUtil::Assinar(xml, TCertificadoNFe{t.A1, t.Senha, t.Repositorio}, assinado, mensagem);
  EXPECT_EQ(TRepositorioCertificados::AberturasDeChave(), antes + 2);
}

}  // namespace
