// The document model's defaults and collections, and the two records that
// write XML of their own: the signature skeleton and the authorised-note
// file.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "nfe/regras/nfe_modelo.h"
#include "xml_teste.h"

namespace {

// Checks what a freshly built TNFe holds before a caller fills anything in, then how its
// collections grow and how amounts keep their precision.
TEST(ModeloNFe, PadroesEColecoes) {
  TNFe nfe;
  EXPECT_DOUBLE_EQ(nfe.infNFe.Versao(), 2.0);
  // VersaoStr gives the whole attribute, name and quotes included, with two decimals and a point:
  // 1.1 becomes versao="1.10" and 10 becomes versao="10.00". Text that carries the attribute has
  // to match this form exactly.
  EXPECT_EQ(nfe.infNFe.VersaoStr(), QStringLiteral("versao=\"2.00\""));
  nfe.infNFe.DefinirVersao(1.1);
  EXPECT_EQ(nfe.infNFe.VersaoStr(), QStringLiteral("versao=\"1.10\""));
  nfe.infNFe.DefinirVersao(10);
  EXPECT_EQ(nfe.infNFe.VersaoStr(), QStringLiteral("versao=\"10.00\""));

  // Issuer and recipient addresses start with the same number, country code and country name as
  // soon as they belong to a TNFe.
  for (const TEndereco* e : {&nfe.Emit.EnderEmit, &nfe.Dest.EnderDest}) {
    EXPECT_EQ(e->nro, QStringLiteral("SEM NUMERO"));
    EXPECT_EQ(e->cPais, 1058);
    EXPECT_EQ(e->xPais, QStringLiteral("BRASIL"));
  }
  EXPECT_EQ(nfe.Emit.CRT, TpcnCRT::crtRegimeNormal);
  EXPECT_EQ(TEmit().CRT, TpcnCRT::crtRegimeNormal);
  // An issuer built on its own has an empty street number, while the one inside a TNFe says SEM
  // NUMERO. The address defaults therefore come with the whole note, whereas the CRT default is
  // there in both cases.
  EXPECT_TRUE(TEmit().EnderEmit.nro.isEmpty());
  EXPECT_EQ(nfe.Transp.modFrete, TpcnModalidadeFrete::mfContaEmitente);

  // Add returns a reference to the stored element, not to a copy: the address of Items(0) must be
  // that of ref, so what is written through ref reaches the note. An index equal to the count
  // throws std::out_of_range.
  TNFrefCollectionItem& ref = nfe.Ide.NFref.Add();
  EXPECT_EQ(ref.RefNF.nNF, 0);
  EXPECT_TRUE(ref.RefNFP.CNPJCPF.isEmpty());
  EXPECT_EQ(ref.RefECF.modelo, TpcnECFModRef::ECFModRefVazio);
  EXPECT_EQ(&nfe.Ide.NFref.Items(0), &ref);
  EXPECT_THROW(nfe.Ide.NFref.Items(1), std::out_of_range);

  TDetCollectionItem& item = nfe.Det.Add();
  EXPECT_EQ(item.Imposto.ICMS.CST, TpcnCSTIcms::cst00);
  EXPECT_EQ(item.Imposto.ICMS.CSOSN, TpcnCSOSNIcms::csosnVazio);
  EXPECT_EQ(item.Imposto.PIS.CST, TpcnCstPis::pis01);
  EXPECT_TRUE(item.Imposto.COFINSST.vCOFINS.Zero());
  EXPECT_EQ(item.Prod.IndTot, TpcnIndicadorTotal::itSomaTotalNFe);
  // The quantity is a TMoeda and reads back at four places, so 1.23456 comes out as 1.2346. The
  // unit price is a plain double and must keep its ten decimals; moving it to TMoeda would lose
  // them.
  item.Prod.qCom = TMoeda::DeReal(1.23456);
  item.Prod.vUnCom = 1.2345678901;
  EXPECT_EQ(item.Prod.qCom.Texto(4), QStringLiteral("1.2346"));
  EXPECT_DOUBLE_EQ(item.Prod.vUnCom, 1.2345678901);
  EXPECT_EQ(item.Prod.DI.Add().adi.Count(), 0);
  EXPECT_EQ(nfe.Transp.Vol.Add().Lacres.Count(), 0);
}

TEST(ModeloNFe, DescricaoDoCombustivel) {
  const struct {
    const char* codigo;
    const char* texto;
  } casos[] = {{"02", "02 - GASOLINA"}, {"1", "01 - ALCOOL"},  {"18", "18 - GASOLINA/ELETRICO"},
               {"19", "19"},            {"0", "0"},            {"XX", "XX"}};
  // A code found in the table gives two digits, a dash and the name, so "1" is padded to 01 -
  // ALCOOL. A code outside it (19, 0, XX) comes back as it was given, without padding.
  for (const auto& c : casos) {
    TveicProd v;
    v.tpComb = QString::fromLatin1(c.codigo);
    EXPECT_EQ(v.CombDescricao(), QString::fromLatin1(c.texto)) << c.codigo;
  }
}

TEST(ModeloNFe, EsqueletoDaAssinatura) {
  TSignature s;
  // URI takes the bare 44-digit key. GerarXml puts #NFe in front of it, so a caller that already
  // added the prefix would get it twice in the Reference.
  s.URI = QStringLiteral("35120311222333000181550010000001231123456786");
  EXPECT_TRUE(s.GerarXml());
  const QString xml = s.Gerador.ArquivoFormatoXML();
  EXPECT_TRUE(xmllintAceita(xml)) << xml.toStdString();
  EXPECT_TRUE(xml.startsWith(QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>")));
  EXPECT_TRUE(xml.contains(QStringLiteral("<Reference URI=\"#NFe35120311222333000181550010000001231123456786\">")));
  // The digest, signature value and certificate elements are written empty, as an opening and
  // closing pair and not as a self-closed tag, since the test compares the exact text.
  for (const char* vazio : {"<DigestValue></DigestValue>", "<SignatureValue></SignatureValue>",
                            "<X509Certificate></X509Certificate>"})
    EXPECT_TRUE(xml.contains(QString::fromLatin1(vazio))) << vazio;
}

// An authorised-note file from a note file and an answer.
class ArquivoAutorizado : public ::testing::Test {
protected:
  // googletest builds a new fixture for each test, so the folder and proc start fresh every time,
  // and the folder is removed with the fixture.
  QTemporaryDir pasta;
  TProcNFe proc;

  // The QFile closes when the function returns, which flushes the bytes before GerarXml opens the
  // path. The check is EXPECT and not ASSERT because ASSERT needs a void function.
  QString escrever(const char* nome, const QString& texto) {
    const QString caminho = pasta.filePath(QString::fromLatin1(nome));
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto.toUtf8());
    return caminho;
  }
  void SetUp() override {
    // The note's Id is NFe352, so its key is 352. The answers in the tests below are matched
    // against that key.
    proc.PathNFe = escrever("nota.xml", QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                                       "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
                                                       "<infNFe versao=\"2.00\" Id=\"NFe352\"><ide/></infNFe></NFe>"));
  }
  static QString protocolo(const QString& chave, const QString& numero) {
    // The reason carries an escaped ampersand, so a protocol copied with the entity undone would
    // make the result malformed XML.
    return QStringLiteral("<protNFe versao=\"2.00\"><infProt><tpAmb>2</tpAmb><chNFe>%1</chNFe>"
                          "<nProt>%2</nProt><xMotivo>Autorizado &amp; ok</xMotivo></infProt></protNFe>")
        .arg(chave, numero);
  }
};

TEST_F(ArquivoAutorizado, ProtocoloDaNotaNaRespostaDoRecibo) {
  // Three protocols arrive in one answer and only the middle one has key 352. Taking the first or
  // the last would give nProt 1 or 3 instead of 2.
  proc.PathRetConsReciNFe = escrever(
      "recibo.xml", QStringLiteral("<retConsReciNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">") +
                        protocolo(QStringLiteral("351"), QStringLiteral("1")) +
                        protocolo(QStringLiteral("352"), QStringLiteral("2")) +
                        protocolo(QStringLiteral("353"), QStringLiteral("3")) + QStringLiteral("</retConsReciNFe>"));
  EXPECT_TRUE(proc.GerarXml()) << proc.Gerador.ListaDeAlertas.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(proc.Gerador.ListaDeAlertas.isEmpty());
  // GerarXml also fills the record's own nProt from the protocol it chose.
  EXPECT_EQ(proc.nProt, QStringLiteral("2"));
  const QString xml = proc.Gerador.ArquivoFormatoXML();
  EXPECT_TRUE(xmllintAceita(xml)) << xml.toStdString();
  EXPECT_TRUE(xml.contains(QStringLiteral("<nProt>2</nProt>")));
  EXPECT_FALSE(xml.contains(QStringLiteral("<nProt>3</nProt>")));
  EXPECT_TRUE(xml.contains(QStringLiteral("<infNFe versao=\"2.00\" Id=\"NFe352\">")));
  EXPECT_TRUE(xml.trimmed().endsWith(QStringLiteral("</protNFe></nfeProc>"))) << xml.toStdString();
}

TEST_F(ArquivoAutorizado, RespostaSemANotaDaUmAlertaPorProtocolo) {
  proc.PathRetConsReciNFe = escrever("recibo.xml", QStringLiteral("<retConsReciNFe>") +
                                                       protocolo(QStringLiteral("351"), QStringLiteral("1")) +
                                                       protocolo(QStringLiteral("353"), QStringLiteral("3")) +
                                                       QStringLiteral("</retConsReciNFe>"));
  EXPECT_FALSE(proc.GerarXml());
  // QStringList::count compares whole entries: keys 351 and 353 both differ from 352, so the same
  // alert must be listed twice, once per protocol, and no XML is left behind.
  EXPECT_EQ(proc.Gerador.ListaDeAlertas.count(QStringLiteral(
                "TAG: ID:XR01/PROTOCOLO/NFe(Numero do protocolo) - Nenhum valor informado.")),
            2);
  EXPECT_TRUE(proc.Gerador.ArquivoFormatoXML().isEmpty());
}

TEST_F(ArquivoAutorizado, NotaCanceladaTomaDataENumeroDoCancelamento) {
  proc.PathRetConsSitNFe = escrever(
      "situacao.xml",
      QStringLiteral("<retConsSitNFe><tpAmb>2</tpAmb><verAplic>SP</verAplic><cStat>101</cStat>"
                     "<xMotivo>Cancelamento de NF-e homologado</xMotivo><chNFe>352</chNFe>"
                     "<protNFe><infProt><dhRecbto>2012-03-15T10:00:00</dhRecbto><nProt>111</nProt></infProt></protNFe>"
                     "<retCancNFe><infCanc><dhRecbto>2012-03-16T11:00:00</dhRecbto><nProt>222</nProt></infCanc>"
                     "</retCancNFe></retConsSitNFe>"));
  EXPECT_TRUE(proc.GerarXml()) << proc.Gerador.ListaDeAlertas.join(QLatin1Char('|')).toStdString();
  const QString xml = proc.Gerador.ArquivoFormatoXML();
  EXPECT_TRUE(xmllintAceita(xml)) << xml.toStdString();
  // The answer holds two dates and two numbers. With status 101 the pair comes from infCanc (16
  // March, 222) and not from infProt (15 March, 111).
  EXPECT_TRUE(xml.contains(QStringLiteral("<dhRecbto>2012-03-16T11:00:00</dhRecbto><nProt>222</nProt>")))
      << xml.toStdString();
  EXPECT_TRUE(xml.contains(QStringLiteral("<cStat>101</cStat>")));
}

TEST_F(ArquivoAutorizado, SomenteNoLeiauteAnteriorENotaAusente) {
  // Under this schema GerarXml returns false without an alert, so an empty alert list does not
  // mean that a file was produced.
  proc.Schema = TpcnSchema::TsPL006;
  proc.nProt = QStringLiteral("9");
  EXPECT_FALSE(proc.GerarXml());
  EXPECT_TRUE(proc.Gerador.ArquivoFormatoXML().isEmpty());
  EXPECT_TRUE(proc.Gerador.ListaDeAlertas.isEmpty());

  // The same proc goes on with nProt still 9. Now the schema lets the work proceed, and the absent
  // note file is what stops it, this time with an alert.
  proc.Schema = TpcnSchema::TsPL005c;
  proc.PathNFe = pasta.filePath(QStringLiteral("nao-existe.xml"));
  EXPECT_FALSE(proc.GerarXml());
  EXPECT_TRUE(proc.Gerador.ListaDeAlertas.contains(QStringLiteral("TAG: ID:XR04/NFE(NFE) - Arquivo não encontrado.")));
}

TEST_F(ArquivoAutorizado, ProtocoloDasPropriedadesEscapado) {
  // No answer path is set, so the protocol is built from the properties. Their text is raw and
  // must be escaped on the way out.
  proc.nProt = QStringLiteral("135");
  proc.xMotivo = QStringLiteral("A & B <x>");
  proc.cStat = 100;
  EXPECT_TRUE(proc.GerarXml());
  const QString xml = proc.Gerador.ArquivoFormatoXML();
  EXPECT_TRUE(xmllintAceita(xml)) << xml.toStdString();
  EXPECT_TRUE(xml.contains(QStringLiteral("<xMotivo>A &amp; B &lt;x&gt;</xMotivo>"))) << xml.toStdString();
}

}  // namespace

TEST(ModeloNFe, MoedaEmTextoPorCasas) {
  const struct {
    qint64 dezMilesimos;
    int casas;
    const char* texto;
  } casos[] = {
      {0, 2, "0.00"},       {50, 2, "0.01"},      {-12345, 2, "-1.23"},           {-49, 2, "0.00"},
      {12345, 0, "1"},      {7, 4, "0.0007"},     {123456789, 10, "12345.6789000000"}, {-10000, 3, "-1.000"},
  };
  // The amounts are whole ten-thousandths. 50 is 0.0050 and rounds up to 0.01; -49 is -0.0049 and
  // rounds to 0.00 without a minus sign. Zero places drop the point, and more than four places are
  // filled with zeros.
  for (const auto& c : casos)
    EXPECT_EQ(TMoeda::DeDezMilesimos(c.dezMilesimos).Texto(c.casas), QString::fromLatin1(c.texto)) << c.dezMilesimos;
}
