// The written notes against the published NF-e 2.00 schema we ship: the
// test builder's notes, a note holding every tax group, and a note missing a
// required element, which the schema refuses.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "nfe/nota_teste.h"
#include "nfe/regras/nfe_escrita.h"
#include "nfe/regras/nfe_modelo.h"
#include "nfe/regras/xml_teste.h"

namespace {

// xmllint's verdict on the text against nfe_v2.00.xsd: empty when valid.
QString errosDoEsquema(const QString& xml) {
  return xmllintEsquema(xml, QStringLiteral(VARNEL_ESQUEMAS_NFE "/nfe_v2.00.xsd"));
}

QString escreverAssinada(TNFe& nfe, QStringList* alertas = nullptr) {
  nfe.signature.DigestValue = QStringLiteral("ZGlnZXN0IGRlIHRlc3Rl");
  nfe.signature.SignatureValue = QStringLiteral("YXNzaW5hdHVyYSBkZSB0ZXN0ZQ==");
  nfe.signature.X509Certificate = QStringLiteral("Y2VydGlmaWNhZG8gZGUgdGVzdGU=");
  TNFeW w(nfe);
  w.Opcoes.GerarTagAssinatura = TpcnTagAssinatura::taSempre;
  w.GerarXml();
  if (alertas) *alertas = w.Gerador.ListaDeAlertas;
  return w.Gerador.ArquivoFormatoXML();
}

TEST(EsquemaNFe, NotasDoConstrutorValidam) {
  for (int itens : {1, 3, 50}) {
    TNFe nfe;
    nota_teste::MontarNota(nfe, itens);
    QStringList alertas;
    const QString xml = escreverAssinada(nfe, &alertas);
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(errosDoEsquema(xml).toStdString(), "") << itens;
  }
}

TEST(EsquemaNFe, CadaGrupoDeImpostoValida) {
  using C = TpcnCSTIcms;
  using S = TpcnCSOSNIcms;
  // Under the normal regime every situation code, then under the Simples
  // Nacional every operation code; IPI, II, PIS, COFINS and their
  // substitution groups and ISSQN spread over the items.
  const C csts[] = {C::cst00, C::cst10, C::cst20, C::cst30, C::cst40, C::cst41, C::cst50, C::cst51,
                    C::cst60, C::cst70, C::cst90, C::cst10, C::cst90, C::cst41};
  const S csosns[] = {S::csosn101, S::csosn102, S::csosn103, S::csosn201, S::csosn202,
                      S::csosn203, S::csosn300, S::csosn400, S::csosn500, S::csosn900};
  const TpcnCstPis pis[] = {TpcnCstPis::pis01, TpcnCstPis::pis02, TpcnCstPis::pis03, TpcnCstPis::pis04,
                            TpcnCstPis::pis06, TpcnCstPis::pis49, TpcnCstPis::pis99};
  for (bool simples : {false, true}) {
    TNFe nfe;
    nota_teste::PreencherPartes(nfe);
    const int n = simples ? int(std::size(csosns)) : int(std::size(csts));
    for (int i = 0; i < n; ++i) {
      TDetCollectionItem& item = nfe.Det.Add();
      nota_teste::PreencherItem(item, i + 1);
      TImposto& imp = item.Imposto;
      TICMS& icms = imp.ICMS;
      icms = TICMS();
      icms.vBC = icms.vICMS = icms.vBCST = icms.vICMSST = TMoeda::DeReal(1);
      icms.pICMS = icms.pICMSST = TMoeda::DeReal(18);
      if (simples) {
        icms.CSOSN = csosns[i];
        icms.pCredSN = TMoeda::DeReal(2.5);
      } else {
        icms.CST = csts[i];
        if (i == 11 || i == 12) {  // partition
          icms.UFST = QStringLiteral("MG");
          icms.pBCOp = TMoeda::DeReal(100);
        }
        if (i == 13) icms.vBCSTRet = TMoeda::DeReal(10);           // repass
        if (csts[i] == C::cst40) icms.vICMS = TMoeda::DeReal(0);
      }
      imp.IPI = TIPI();
      if (i % 3 == 0) imp.IPI.CST = TpcnCstIpi::ipi52;
      if (i % 3 == 1) imp.IPI.qUnid = imp.IPI.vUnid = imp.IPI.vIPI = TMoeda::DeReal(2);
      if (i % 3 == 2) imp.IPI.vBC = imp.IPI.pIPI = imp.IPI.vIPI = TMoeda::DeReal(3);
      if (i == 0) item.Prod.CFOP = QStringLiteral("3102");
      imp.PIS = TPIS();
      imp.COFINS = TCOFINS();
      imp.PIS.CST = pis[i % std::size(pis)];
      imp.COFINS.CST = TpcnCstCofins(int(imp.PIS.CST));
      imp.PIS.vBC = imp.COFINS.vBC = imp.PIS.vPIS = imp.COFINS.vCOFINS = TMoeda::DeReal(4);
      if (imp.PIS.CST == TpcnCstPis::pis03 || imp.PIS.CST == TpcnCstPis::pis49)
        imp.PIS.qBCProd = imp.COFINS.qBCProd = imp.PIS.vAliqProd = imp.COFINS.vAliqProd = TMoeda::DeReal(5);
      else
        imp.PIS.pPIS = imp.COFINS.pCOFINS = TMoeda::DeReal(1.65);
      if (i == 1) {  // substitution by rate
        imp.PISST.vBc = imp.PISST.pPis = imp.PISST.vPIS = TMoeda::DeReal(6);
        imp.COFINSST.vBC = imp.COFINSST.pCOFINS = imp.COFINSST.vCOFINS = TMoeda::DeReal(6);
      }
      if (i == 2) {  // substitution by quantity
        imp.PISST.qBCProd = imp.PISST.vAliqProd = imp.PISST.vPIS = TMoeda::DeReal(7);
        imp.COFINSST.qBCProd = imp.COFINSST.vAliqProd = imp.COFINSST.vCOFINS = TMoeda::DeReal(7);
      }
    }
    // One service item.
    TDetCollectionItem& servico = nfe.Det.Add();
    nota_teste::PreencherItem(servico, n + 1);
    servico.Imposto.ISSQN = {TMoeda::DeReal(100), TMoeda::DeReal(5), TMoeda::DeReal(5), 3550308, 1401,
                             TpcnISSQNcSitTrib::ISSQNcSitTribNORMAL};
    nfe.Emit.CRT = simples ? TpcnCRT::crtSimplesNacional : TpcnCRT::crtRegimeNormal;
    nota_teste::SomarTotais(nfe);
    nota_teste::PreencherTransporteECobranca(nfe);
    const QString xml = escreverAssinada(nfe);
    for (const char* grupo : {"<IPINT>", "<IPITrib>", "<II>", "<PISST>", "<COFINSST>", "<ISSQN>", "<PISOutr>",
                              "<PISQtde>", "<PISNT>", "<PISAliq>"})
      EXPECT_TRUE(xml.contains(QString::fromLatin1(grupo))) << grupo;
    EXPECT_EQ(xml.contains(QStringLiteral("<ICMSPart>")), !simples);
    EXPECT_EQ(xml.contains(QStringLiteral("<ICMSSN900>")), simples);
    EXPECT_EQ(errosDoEsquema(xml).toStdString(), "") << (simples ? "Simples Nacional" : "regime normal");
  }
}

TEST(EsquemaNFe, ElementoObrigatorioAusenteRecusado) {
  TNFe nfe;
  nota_teste::MontarNota(nfe, 3);
  QString xml = escreverAssinada(nfe);
  ASSERT_EQ(errosDoEsquema(xml), QString());
  xml.remove(QRegularExpression(QStringLiteral("<xBairro>[^<]*</xBairro>")));
  EXPECT_NE(errosDoEsquema(xml), QString());
}

}  // namespace
