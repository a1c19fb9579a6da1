// The service requests, checked against the published schemas by xmllint
// and, for the signed ones, by xmlsec1; and their alerts and forms per
// schema generation.
#include <gtest/gtest.h>

#include <functional>

#include "nfe/regras/nfe_chave.h"
#include "nfe/regras/nfe_pedidos.h"
#include "nfe/regras/nfe_texto.h"
#include "nfe/regras/xml_teste.h"
#include "nfe/servicos/nfe_assinatura.h"
#include "support/certificados_teste.h"

// Fills request objects with fixed data, has GerarXml write them, and checks the text, the alerts
// and the values left in the objects. The schema has to be set before GerarXml, since it picks the
// form and version; afterwards the request's Gerador holds the text (ArquivoFormatoXML) and the
// complaints (ListaDeAlertas). Unsigned requests go straight to xmllintEsquema, while the signed
// ones pass through assinarPedido first and are then also checked by VerificarAssinatura. An empty
// string from either checker is the passing result. The remaining tests compare fragments of the
// text with values worked out by hand.
QString VerificarAssinatura(const QString& xml, const QString& no);

namespace {

// The 44 digits are state 35, year and month 1203, the 14-digit CNPJ, model 55, series 001, number
// 000000123, emission type 1, code 12345678 and check digit 6. With weights 2 to 9 repeating from
// the right, the first 43 digits add up to 456; 456 mod 11 is 5, and 11 - 5 gives 6. Changing a
// digit means working out the last one again.
const QString kChavePedido = QStringLiteral("35120311222333000181550010000001231123456786");
// Ends in a slash so that a schema's file name can be appended directly.
const QString kPastaEsquemasPedido = QStringLiteral(VARNEL_ESQUEMAS_NFE) + QLatin1Char('/');

// Joins the alerts one per line, so a test can search them together without knowing their order,
// and print them when it fails.
QString alertasPedido(const TGerador& g) { return g.ListaDeAlertas.join(QLatin1Char('\n')); }

// Returns a value, so it has to use EXPECT_TRUE: the ASSERT macros work only in void functions.
// When signing fails the test goes on with whatever Assinar left in assinado, and the later checks
// may report failures that are mere consequences.
QString assinarPedido(const QString& xml) {
  const certificados_teste::TCertificadosTeste& t = certificados_teste::Certificados();
  QString assinado, mensagem;
  EXPECT_TRUE(NotaUtil::Assinar(xml, TCertificadoNFe{t.A1, t.Senha, t.Repositorio}, assinado, mensagem));
  return assinado;
}

// Sets up a valid request for numbers 10 to 20 when given a valid bare CNPJ. Tests change single
// fields after this call and before GerarXml, so that one deviation explains the result.
void inutilizacaoPedido(TinutNFe& p, const QString& cnpj) {
  p.schema = TpcnSchema::TsPL006;
  p.tpAmb = TpcnTipoAmbiente::taHomologacao;
  p.cUF = 35;
  p.ano = 2012;
  p.CNPJ = cnpj;
  p.modelo = 55;
  p.serie = 1;
  p.nNFIni = 10;
  p.nNFFin = 20;
  p.xJust = QStringLiteral("Numeracao pulada por falha do sistema");
}

}  // namespace

TEST(PedidosNFe, PedidosSemAssinaturaPassamNoEsquema) {
  struct Caso {
    const char* esquema;
    const char* versao;
    // Writes the document to its argument and returns what GerarXml returned, which lets unrelated
    // request classes share one table.
    std::function<bool(QString&)> gerar;
  };
  const Caso casos[] = {
      {"consStatServ_v2.00.xsd", "2.00",
       [](QString& xml) {
         TConsStatServ p;
         p.schema = TpcnSchema::TsPL006;
         p.cUF = 35;
         const bool ok = p.GerarXml();
         xml = p.Gerador.ArquivoFormatoXML();
         return ok;
       }},
      {"consSitNFe_v2.01.xsd", "2.01",
       [](QString& xml) {
         TConsSitNFe p;
         p.schema = TpcnSchema::TsPL006;
         p.tpAmb = TpcnTipoAmbiente::taHomologacao;
         p.chNFe = kChavePedido;
         const bool ok = p.GerarXml();
         xml = p.Gerador.ArquivoFormatoXML();
         return ok;
       }},
      {"consReciNFe_v2.00.xsd", "2.00",
       [](QString& xml) {
         TConsReciNFe p;
         p.schema = TpcnSchema::TsPL006;
         p.nRec = QStringLiteral("351000012345678");
         const bool ok = p.GerarXml();
         xml = p.Gerador.ArquivoFormatoXML();
         return ok;
       }},
      {"consCad_v2.00.xsd", "2.00",
       [](QString& xml) {
         TConsCad p;
         p.schema = TpcnSchema::TsPL006;
         p.UF = QStringLiteral("SP");
         // Given with punctuation on purpose: the schema takes bare digits, so the case passes
         // only if the request strips it.
         p.CNPJ = QStringLiteral("11.222.333/0001-81");
         const bool ok = p.GerarXml();
         xml = p.Gerador.ArquivoFormatoXML();
         return ok;
       }},
      {"consDPEC_v1.01.xsd", "1.01",
       [](QString& xml) {
         // The schema is left at its default here, because this request has no form for TsPL006
         // and would write nothing.
         TConsDPEC p;
         p.verAplic = QStringLiteral("Varnel 1.0");
         p.chNFe = kChavePedido;
         const bool ok = p.GerarXml();
         xml = p.Gerador.ArquivoFormatoXML();
         return ok;
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.esquema);
    QString xml;
    // EXPECT rather than ASSERT, so that one failing request does not keep the later ones from
    // being checked.
    EXPECT_TRUE(c.gerar(xml));
    EXPECT_TRUE(xml.contains(QStringLiteral("versao=\"%1\"").arg(QLatin1String(c.versao))));
    EXPECT_EQ(xmllintEsquema(xml, kPastaEsquemasPedido + QLatin1String(c.esquema)).toStdString(), "");
  }
}

TEST(PedidosNFe, PedidosAssinadosPassamNoEsquemaEVerificam) {
  TcancNFe canc;
  // This class spells the member Schema, with a capital, unlike the other requests here.
  canc.Schema = TpcnSchema::TsPL006;
  canc.tpAmb = TpcnTipoAmbiente::taHomologacao;
  canc.chNFe = kChavePedido;
  canc.nProt = QStringLiteral("135120000012345");
  canc.xJust = QStringLiteral("Cliente desistiu da compra");
  ASSERT_TRUE(canc.GerarXml()) << alertasPedido(canc.Gerador).toStdString();

  TinutNFe inut;
  inutilizacaoPedido(inut, QStringLiteral("11222333000181"));
  ASSERT_TRUE(inut.GerarXml()) << alertasPedido(inut.Gerador).toStdString();

  TEnvDPEC dpec;
  dpec.infDPEC.ID = QStringLiteral("11.222.333/0001-81");
  dpec.infDPEC.IdeDec.cUF = 35;
  dpec.infDPEC.IdeDec.tpAmb = TpcnTipoAmbiente::taHomologacao;
  dpec.infDPEC.IdeDec.verProc = QStringLiteral("Varnel 1.0");
  dpec.infDPEC.IdeDec.CNPJ = QStringLiteral("11.222.333/0001-81");
  dpec.infDPEC.IdeDec.IE = QStringLiteral("110.042.490.114");
  // The second item carries a CPF and the others a CNPJ, so both element choices appear in one
  // signed document.
  for (int i = 1; i <= 3; ++i) {
    TresNFeCollectionItem& r = dpec.infDPEC.resNFe.Add();
    r.chNFe = kChavePedido;
    // One field serves both documents: the 11 digits of 529.982.247-25 must come out as a CPF
    // element.
    r.CNPJCPF = i == 2 ? QStringLiteral("529.982.247-25") : QStringLiteral("11.444.777/0001-61");
    r.UF = QStringLiteral("SP");
    // For i = 2 this is 100.5 * 2 = 201, the value looked for below as 201.00 with two decimals.
    r.vNF = TMoeda::DeReal(100.5 * i);
    r.vICMS = TMoeda::DeReal(18.09 * i);
    r.vST = TMoeda::DeReal(0);
  }
  ASSERT_TRUE(dpec.GerarXml()) << alertasPedido(dpec.Gerador).toStdString();
  const QString textoDpec = dpec.Gerador.ArquivoFormatoXML();
  EXPECT_EQ(textoDpec.count(QStringLiteral("<resNFe>")), 3);
  EXPECT_TRUE(textoDpec.contains(QStringLiteral("<vNF>201.00</vNF>")));
  EXPECT_TRUE(textoDpec.contains(QStringLiteral("<CPF>52998224725</CPF>")));
  EXPECT_EQ(dpec.infDPEC.IdeDec.IE, QStringLiteral("110042490114"));

  const struct {
    QString xml;
    const char* esquema;
    // Name of the element that the signature covers, which VerificarAssinatura needs along with
    // the text.
    const char* grupo;
  } casos[] = {{canc.Gerador.ArquivoFormatoXML(), "cancNFe_v2.00.xsd", "infCanc"},
               {inut.Gerador.ArquivoFormatoXML(), "inutNFe_v2.00.xsd", "infInut"},
               {textoDpec, "envDPEC_v1.01.xsd", "infDPEC"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.esquema);
    // Signing comes before validation because these schemas require the Signature element.
    const QString assinado = assinarPedido(c.xml);
    EXPECT_EQ(xmllintEsquema(assinado, kPastaEsquemasPedido + QLatin1String(c.esquema)).toStdString(), "");
    EXPECT_EQ(VerificarAssinatura(assinado, QLatin1String(c.grupo)).toStdString(), "");
  }
}

TEST(PedidosNFe, InutilizacaoIdEAlertas) {
  TinutNFe p;
  // The CNPJ goes in with its punctuation. The identifier and the XML still get bare digits, but
  // one alert is raised, and that is enough for GerarXml to return false.
  inutilizacaoPedido(p, QStringLiteral("12.345.678/0001-95"));
  EXPECT_FALSE(p.GerarXml());
  // Built as "ID", state 35, year 12, CNPJ, model 55, series 001 and the two numbers padded to
  // nine digits: 2 + 2 + 2 + 14 + 2 + 3 + 9 + 9 = 43 characters.
  EXPECT_EQ(p.ID(), QStringLiteral("ID35121234567800019555001000000010000000020"));
  EXPECT_EQ(p.ID().size(), 43);
  const QString xml = p.Gerador.ArquivoFormatoXML();
  EXPECT_TRUE(xml.contains(QStringLiteral("<CNPJ>12345678000195</CNPJ>")));
  EXPECT_TRUE(xml.contains(QStringLiteral("<ano>12</ano>")));
  // Has to stop the test on a mismatch, since element 0 is read next.
  ASSERT_EQ(p.Gerador.ListaDeAlertas.size(), 1) << alertasPedido(p.Gerador).toStdString();
  EXPECT_TRUE(p.Gerador.ListaDeAlertas[0].contains(QStringLiteral("DP09/CNPJ(CNPJ(MF)) - Conteúdo inválido")));

  TinutNFe invertida;
  inutilizacaoPedido(invertida, QStringLiteral("11222333000181"));
  // Turns the range round: first number 30, last number 20.
  invertida.nNFIni = 30;
  EXPECT_FALSE(invertida.GerarXml());
  // An alert does not hold back the text. The rejected value is still written, so callers must
  // look at the result of GerarXml and not at whether a document exists.
  EXPECT_TRUE(invertida.Gerador.ArquivoFormatoXML().contains(QStringLiteral("<nNFIni>30</nNFIni>")));
  EXPECT_TRUE(alertasPedido(invertida.Gerador).contains(QStringLiteral("O numero final não pode ser menor")));

  TinutNFe antiga;
  inutilizacaoPedido(antiga, QStringLiteral("11222333000181"));
  antiga.schema = TpcnSchema::TsPL005c;
  EXPECT_TRUE(antiga.GerarXml()) << alertasPedido(antiga.Gerador).toStdString();
  // The older schema leaves the year out of the identifier, which makes it two characters shorter,
  // 41 instead of 43.
  EXPECT_EQ(antiga.ID(), QStringLiteral("ID351122233300018155001000000010000000020"));
  EXPECT_TRUE(antiga.Gerador.ArquivoFormatoXML().startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")));
  EXPECT_TRUE(antiga.Gerador.ArquivoFormatoXML().contains(QStringLiteral("versao=\"1.07\"")));
}

TEST(PedidosNFe, CancelamentoComChavePontuadaOuErrada) {
  for (const bool digitoErrado : {false, true}) {
    TcancNFe p;
    p.Schema = TpcnSchema::TsPL006;
    QString chave = NotaUtil::FormatarChaveAcesso(kChavePedido);
    // The formatted key still ends in its check digit, so replacing the last character turns the
    // right 6 into a wrong 5.
    if (digitoErrado) chave.back() = QLatin1Char('5');
    p.chNFe = chave;
    p.nProt = QStringLiteral("135120000012345");
    p.xJust = QStringLiteral("Cliente desistiu da compra");
    EXPECT_EQ(p.GerarXml(), !digitoErrado);
    // Taken from the key as altered, because a wrong key is still written to both Id and chNFe and
    // merely adds an alert.
    const QString digitos = SomenteNumeros(chave);
    EXPECT_TRUE(p.Gerador.ArquivoFormatoXML().contains(QStringLiteral("Id=\"ID") + digitos + QLatin1Char('"')));
    EXPECT_TRUE(p.Gerador.ArquivoFormatoXML().contains(QStringLiteral("<chNFe>") + digitos + QStringLiteral("</chNFe>")));
    EXPECT_EQ(alertasPedido(p.Gerador).contains(QStringLiteral("Chave de NFe inválida")), digitoErrado);
  }
}

TEST(PedidosNFe, EscolhasDosCampos) {
  TConsCad ambos;
  ambos.schema = TpcnSchema::TsPL006;
  ambos.UF = QStringLiteral("SP");
  ambos.IE = QStringLiteral("110042490114");
  ambos.CNPJ = QStringLiteral("11222333000181");
  // With both IE and CNPJ filled in, the IE wins silently: no failure is reported for the ignored
  // CNPJ.
  EXPECT_TRUE(ambos.GerarXml());
  EXPECT_TRUE(ambos.Gerador.ArquivoFormatoXML().contains(QStringLiteral("<IE>110042490114</IE>")));
  EXPECT_FALSE(ambos.Gerador.ArquivoFormatoXML().contains(QStringLiteral("<CNPJ>")));

  TConsCad cpf;
  cpf.schema = TpcnSchema::TsPL006;
  cpf.UF = QStringLiteral("SP");
  // A CPF placed in the CNPJ field is recognised by its 11 digits and written as CPF.
  cpf.CNPJ = QStringLiteral("529.982.247-25");
  EXPECT_TRUE(cpf.GerarXml());
  EXPECT_TRUE(cpf.Gerador.ArquivoFormatoXML().contains(QStringLiteral("<CPF>52998224725</CPF>")));

  TConsDPEC dois;
  dois.verAplic = QStringLiteral("1.0");
  dois.chNFe = kChavePedido;
  dois.nRegDPEC = QStringLiteral("135120000012345");
  // Here two filled choices are an error, unlike in the register query above, though nRegDPEC is
  // still written.
  EXPECT_FALSE(dois.GerarXml());
  EXPECT_TRUE(dois.Gerador.ArquivoFormatoXML().contains(QStringLiteral("<nRegDPEC>")));
  EXPECT_TRUE(alertasPedido(dois.Gerador).contains(QStringLiteral("Somente um campo deve ser preenchido")));
  TConsDPEC nenhum;
  nenhum.verAplic = QStringLiteral("1.0");
  // Leaving both choices empty is accepted, and neither the result nor the text shows that a key
  // was missing.
  EXPECT_TRUE(nenhum.GerarXml());
  EXPECT_FALSE(nenhum.Gerador.ArquivoFormatoXML().contains(QStringLiteral("<chNFe")));
  EXPECT_TRUE(nenhum.Gerador.ArquivoFormatoXML().startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")));
  EXPECT_TRUE(nenhum.Gerador.ArquivoFormatoXML().contains(QStringLiteral("<consDPEC versao=\"1.01\" xmlns=")));

  TConsNFeDest dest;
  dest.schema = TpcnSchema::TsPL006;
  dest.CNPJ = QStringLiteral("11222333000181");
  EXPECT_TRUE(dest.GerarXml());
  EXPECT_TRUE(dest.Gerador.ArquivoFormatoXML().contains(QStringLiteral("versao=\"1.01\"")));
  // ultNSU was not set; the element is still written, with 0.
  EXPECT_TRUE(dest.Gerador.ArquivoFormatoXML().contains(QStringLiteral("<ultNSU>0</ultNSU>")));
}

// A request without a form for its schema returns false with an empty text and no alert. Callers
// therefore cannot rely on the alert list to explain a false result.
TEST(PedidosNFe, SemFormaParaOEsquemaNaoEscreveNada) {
  TEnvDPEC envio;
  envio.schema = TpcnSchema::TsPL006;
  TConsDPEC consulta;
  consulta.schema = TpcnSchema::TsPL006;
  TConsNFeDest dest;
  dest.schema = TpcnSchema::TsPL005c;
  TConsStatServ cte;
  cte.schema = TpcnSchema::TsPL_CTe_104;
  // The lambdas and pointers refer to the four requests above, which have to outlive this table.
  const std::pair<std::function<bool()>, const TGerador*> casos[] = {
      {[&] { return envio.GerarXml(); }, &envio.Gerador},
      {[&] { return consulta.GerarXml(); }, &consulta.Gerador},
      {[&] { return dest.GerarXml(); }, &dest.Gerador},
      {[&] { return cte.GerarXml(); }, &cte.Gerador}};
  for (const auto& [gerar, gerador] : casos) {
    // Must run before the two checks below, or they would look at a generator that has not been
    // used yet.
    EXPECT_FALSE(gerar());
    EXPECT_TRUE(gerador->ArquivoFormatoXML().isEmpty());
    EXPECT_TRUE(gerador->ListaDeAlertas.isEmpty());
  }
}
