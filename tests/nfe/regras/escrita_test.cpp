// The NF-e writer's frame: the access key and Id, the identification with
// its referenced documents, the signature and authorised-note framing, and
// the text layout tables.
#include <gtest/gtest.h>

#include "nfe/regras/nfe_chave.h"
#include "nfe/regras/nfe_escrita.h"
#include "nfe/regras/nfe_layout_txt.h"
#include "nfe/regras/nfe_modelo.h"
#include "nfe/nota_teste.h"
#include "xml_teste.h"

namespace {

const QString kChave = QStringLiteral("NFe35120311222333000181550010000001231123456786");

// A note whose identification is complete, with a valid issuer and
// recipient.
void preencher(TNFe& nfe) {
  nota_teste::PreencherPartes(nfe);
  nfe.Ide = TIde();
  TIde& ide = nfe.Ide;
  ide.cUF = 35;
  ide.cNF = 12345678;
  ide.natOp = QStringLiteral("VENDA");
  ide.modelo = 55;
  ide.serie = 1;
  ide.nNF = 123;
  ide.dEmi = QDateTime(QDate(2012, 3, 15), QTime(0, 0));
  ide.tpNF = TpcnTipoNFe::tnSaida;
  ide.cMunFG = 3550308;
  ide.verProc = QStringLiteral("Varnel 1.0");
  nfe.Emit.CNPJCPF = QStringLiteral("11.222.333/0001-81");
}

QString entre(const QString& xml, const QString& de, const QString& ate) {
  const qsizetype i = xml.indexOf(de);
  const qsizetype f = xml.indexOf(ate, i);
  return i < 0 || f < 0 ? QString() : xml.mid(i, f - i + ate.size());
}

TEST(EscritaNFe, ChaveIdDigitoECodigoNumerico) {
  TNFe nfe;
  preencher(nfe);
  nfe.Ide.cNF = 12345678;
  TNFeW w(nfe);
  EXPECT_TRUE(w.GerarXml()) << w.Gerador.ListaDeAlertas.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(nfe.infNFe.ID, kChave);
  EXPECT_EQ(nfe.Ide.cDV, 6);
  EXPECT_EQ(nfe.Ide.cNF, 12345678);
  const QString xml = w.Gerador.ArquivoFormatoXML();
  EXPECT_TRUE(xmllintAceita(xml)) << xml.toStdString();
  EXPECT_TRUE(xml.startsWith(QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
                                            "<infNFe versao=\"2.00\" Id=\"") + kChave + QStringLiteral("\"><ide>")))
      << xml.toStdString();
  EXPECT_TRUE(xml.contains(QStringLiteral("<cUF>35</cUF><cNF>12345678</cNF><natOp>VENDA</natOp><indPag>0</indPag>"
                                          "<mod>55</mod><serie>1</serie><nNF>123</nNF><dEmi>2012-03-15</dEmi>"
                                          "<tpNF>1</tpNF><cMunFG>3550308</cMunFG><tpImp>1</tpImp><tpEmis>1</tpEmis>"
                                          "<cDV>6</cDV><tpAmb>1</tpAmb><finNFe>1</finNFe><procEmi>0</procEmi>"
                                          "<verProc>Varnel 1.0</verProc></ide>")))
      << xml.toStdString();
  EXPECT_FALSE(xml.contains(QStringLiteral("Signature")));
  EXPECT_TRUE(xml.endsWith(QStringLiteral("</infNFe></NFe>")));

  // A valid key already in the model wins; its code and digit are taken.
  TNFe outra;
  preencher(outra);
  QString valida;
  ASSERT_TRUE(MontarChaveAcesso(valida, 35, 87654321, QStringLiteral("11222333000181"), QDate(2012, 3, 15), 1, 123, 1,
                                55));
  outra.infNFe.ID = valida;
  TNFeW w2(outra);
  w2.GerarXml();
  EXPECT_EQ(outra.infNFe.ID, valida);
  EXPECT_EQ(outra.Ide.cNF, 87654321);
  EXPECT_EQ(outra.Ide.cDV, UltimoDigito(valida));

  // A key with the prefix in lower case fails the check and is replaced.
  TNFe terceira;
  preencher(terceira);
  terceira.infNFe.ID = QStringLiteral("nfe") + valida.mid(3);
  TNFeW w3(terceira);
  w3.GerarXml();
  EXPECT_EQ(terceira.infNFe.ID, kChave);
}

TEST(EscritaNFe, DatasOpcionaisEAlertasQuePermanecem) {
  TNFe nfe;
  preencher(nfe);
  nfe.Ide.natOp.clear();
  nfe.Ide.hSaiEnt = QDateTime(QDate(1899, 12, 30), QTime(10, 0));
  TNFeW w(nfe);
  EXPECT_FALSE(w.GerarXml());
  const QString xml = w.Gerador.ArquivoFormatoXML();
  EXPECT_FALSE(xml.contains(QStringLiteral("dSaiEnt")));
  EXPECT_FALSE(xml.contains(QStringLiteral("hSaiEnt")));
  EXPECT_FALSE(xml.contains(QStringLiteral("dhCont")));
  EXPECT_FALSE(xml.contains(QStringLiteral("xJust")));
  EXPECT_TRUE(xml.contains(QStringLiteral("<natOp/>")));
  EXPECT_EQ(w.Gerador.ListaDeAlertas,
            QStringList{QStringLiteral(
                "TAG:<ide> ID:B04/natOp(Descrição da Natureza da Operação) - Nenhum valor informado.")});
  // The alerts stay: a second run of a mended model is still refused.
  nfe.Ide.natOp = QStringLiteral("VENDA");
  EXPECT_FALSE(w.GerarXml());

  nfe.Ide.dSaiEnt = QDateTime(QDate(2012, 3, 16), QTime(0, 0));
  nfe.Ide.hSaiEnt = QDateTime(QDate(1899, 12, 30), QTime(0, 0));
  nfe.Ide.dhCont = QDateTime(QDate(2012, 3, 15), QTime(9, 8, 7));
  nfe.Ide.xJust = QStringLiteral("Servico fora do ar desde cedo");
  TNFeW w2(nfe);
  EXPECT_TRUE(w2.GerarXml()) << w2.Gerador.ListaDeAlertas.join(QLatin1Char('\n')).toStdString();
  const QString xml2 = w2.Gerador.ArquivoFormatoXML();
  EXPECT_TRUE(xml2.contains(QStringLiteral("<dSaiEnt>2012-03-16</dSaiEnt><tpNF>"))) << xml2.toStdString();
  EXPECT_TRUE(xml2.contains(QStringLiteral("<dhCont>2012-03-15T09:08:07</dhCont><xJust>Servico fora do ar desde cedo</xJust>")));
}

TEST(EscritaNFe, DocumentosReferenciados) {
  TNFe nfe;
  preencher(nfe);
  TNFrefCollectionItem& dois = nfe.Ide.NFref.Add();
  dois.refNFe = kChave.mid(3);
  dois.RefNF = {35, QStringLiteral("1203"), QStringLiteral("111.444.777-35"), 1, 2, 456};
  nfe.Ide.NFref.Add();  // nothing set: an empty NFref
  TNFrefCollectionItem& cupom = nfe.Ide.NFref.Add();
  cupom.RefECF = {TpcnECFModRef::ECFModRef2D, QStringLiteral("7"), QStringLiteral("1234")};
  TNFrefCollectionItem& produtor = nfe.Ide.NFref.Add();
  produtor.RefNFP = {35, QStringLiteral("1213"), QStringLiteral("11222333000181"), QStringLiteral("ISENTO"),
                     QStringLiteral("04"), 0, 77};
  TNFrefCollectionItem& treze = nfe.Ide.NFref.Add();
  treze.RefNF = {35, QStringLiteral("1203"), QStringLiteral("1122233300018"), 2, 1, 9};
  TNFeW w(nfe);
  EXPECT_FALSE(w.GerarXml());
  const QString xml = w.Gerador.ArquivoFormatoXML();
  EXPECT_TRUE(xmllintAceita(xml)) << xml.toStdString();
  EXPECT_TRUE(xml.contains(QStringLiteral("<NFref><refNFe>") + kChave.mid(3) +
                           QStringLiteral("</refNFe><refNF><cUF>35</cUF><AAMM>1203</AAMM><CPF>11144477735</CPF>"
                                          "<mod>01</mod><serie>2</serie><nNF>456</nNF></refNF></NFref><NFref></NFref>"
                                          "<NFref><refECF><mod>2D</mod><nECF>007</nECF><nCOO>001234</nCOO></refECF></NFref>")))
      << xml.toStdString();
  EXPECT_TRUE(xml.contains(QStringLiteral("<refNFP><cUF>35</cUF><AAMM>1213</AAMM><CNPJ>11222333000181</CNPJ>"
                                          "<IE>ISENTO</IE><mod>04</mod><serie>0</serie><nNF>77</nNF></refNFP>")))
      << xml.toStdString();
  // The groups after the references are written in ide again.
  EXPECT_TRUE(xml.contains(QStringLiteral("</NFref><tpImp>1</tpImp>")));
  EXPECT_EQ(w.Gerador.ListaDeAlertas,
            (QStringList{QStringLiteral("TAG:<ide><NFref><refNFP> ID:B20c/AAMM(Ano e Mês) - Periodo inválido."),
                         QStringLiteral("TAG:<ide><NFref><refNF> ID:B17-B17/CNPJ-CPF(CNPJ/CPF) - Nenhum valor informado."),
                         QStringLiteral("TAG:<ide><NFref><refNF> ID:B18/mod(Modelo) - Modelo de documento inválido.")}));
}

TEST(EscritaNFe, AssinaturaEArquivoAutorizado) {
  TNFe nfe;
  preencher(nfe);
  nfe.signature.DigestValue = QStringLiteral("ZGlnZXN0");
  nfe.signature.SignatureValue = QStringLiteral("YXNzaW5hdHVyYQ==");
  nfe.signature.X509Certificate = QStringLiteral("Y2VydA==");
  nfe.procNFe.nProt = QStringLiteral("135120000000001");
  nfe.procNFe.tpAmb = TpcnTipoAmbiente::taHomologacao;
  nfe.procNFe.chNFe = kChave.mid(3);
  nfe.procNFe.dhRecbto = QDateTime(QDate(2012, 3, 15), QTime(10, 11, 12));
  nfe.procNFe.cStat = 100;
  nfe.procNFe.xMotivo = QStringLiteral("A & B <x>");
  TNFeW w(nfe);
  EXPECT_TRUE(w.GerarXml()) << w.Gerador.ListaDeAlertas.join(QLatin1Char('\n')).toStdString();
  const QString xml = w.Gerador.ArquivoFormatoXML();
  EXPECT_TRUE(xmllintAceita(xml)) << xml.toStdString();
  EXPECT_TRUE(xml.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"))) << xml.toStdString();
  EXPECT_TRUE(xml.contains(QStringLiteral("<nfeProc versao=\"2.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe")));
  EXPECT_FALSE(entre(xml, QStringLiteral("</infNFe>"), QStringLiteral("</NFe>")).isEmpty());
  EXPECT_TRUE(entre(xml, QStringLiteral("</infNFe>"), QStringLiteral("</NFe>"))
                  .contains(QStringLiteral("<Reference URI=\"#") + kChave + QStringLiteral("\">")));
  EXPECT_TRUE(xml.contains(QStringLiteral("<DigestValue>ZGlnZXN0</DigestValue>")));
  EXPECT_TRUE(xml.endsWith(QStringLiteral("<protNFe versao=\"2.00\"><infProt><tpAmb>2</tpAmb><verAplic/><chNFe>") +
                           kChave.mid(3) +
                           QStringLiteral("</chNFe><dhRecbto>2012-03-15T10:11:12</dhRecbto><nProt>135120000000001"
                                          "</nProt><digVal/><cStat>100</cStat><xMotivo>A &amp; B &lt;x&gt;</xMotivo>"
                                          "</infProt></protNFe></nfeProc>")))
      << xml.toStdString();
}

TEST(EscritaNFe, FormaTextoNasDuasVersoes) {
  for (const char* versao : {"2.00", "1.10"}) {
    const QStringList linhas = ObterLayoutTXT(QString::fromLatin1(versao)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(linhas.size(), QString::fromLatin1(versao) == QLatin1String("2.00") ? 105 : 87) << versao;
    for (const QString& l : linhas) EXPECT_EQ(l, l.toUpper());
  }
  EXPECT_TRUE(ObterLayoutTXT(QStringLiteral("2.01")).isEmpty());
  EXPECT_TRUE(ObterLayoutTXT(QString()).isEmpty());

  TNFe nfe;
  preencher(nfe);
  nfe.Ide.cNF = 12345678;
  TNFeW w(nfe);
  w.Opcoes.GerarTXTSimultaneamente = true;
  EXPECT_TRUE(w.GerarXml());
  const QStringList registros = w.Gerador.ArquivoFormatoTXT.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  ASSERT_GE(registros.size(), 3);
  EXPECT_EQ(registros[0], QStringLiteral("NOTA FISCAL|1")) << w.Gerador.ArquivoFormatoTXT.toStdString();
  EXPECT_EQ(registros[1].toStdString(), (QStringLiteral("A|2.00|") + kChave).toStdString());
  EXPECT_EQ(registros[2].toStdString(), "B|35|12345678|VENDA|0|55|1|123|2012-03-15|||1|3550308|1|1|6|1|1|0|Varnel 1.0||");

  // The older layout: a nine-digit code and its own text layout.
  TNFe antiga;
  preencher(antiga);
  antiga.infNFe.DefinirVersao(1.10);
  antiga.Ide.cNF = 123456789;
  TNFeW w2(antiga);
  w2.Opcoes.GerarTXTSimultaneamente = true;
  w2.GerarXml();
  EXPECT_EQ(w2.schema, TpcnSchema::TsPL005c);
  EXPECT_TRUE(w2.Gerador.ArquivoFormatoXML().contains(QStringLiteral("<cNF>123456789</cNF>")));
  EXPECT_TRUE(w2.Gerador.ArquivoFormatoTXT.contains(QStringLiteral("A|1.10|NFe")));
}

}  // namespace
