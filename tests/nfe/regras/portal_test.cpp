// The national portal's printable page of an NF-e (a fixture page of the
// emulated portal) read into the document model and written as NF-e XML.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "nfe/regras/nfe_modelo.h"
#include "nfe/regras/nfe_portal.h"
#include "nfe/regras/xml_teste.h"

namespace {

// Reads the fixture page, turns it into text with TextoDaPagina, and checks what NfePortal makes
// of that text. PaginaParaModelo fills a TNFe whose fields are compared one by one, while
// ConverterHtmlParaXml takes the same kind of text and writes a file. A shortened copy of the page
// shows what happens when a section is absent, and the small reading helpers are tested directly
// at the end. The fixture is found relative to the schema folder, so moving either one breaks the
// path.
QString paginaPortal(const char* nome) {
  QFile f(QStringLiteral(VARNEL_ESQUEMAS_NFE) + QStringLiteral("/../../portal_nfe/") + QLatin1String(nome));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
  return NfePortal::TextoDaPagina(QString::fromUtf8(f.readAll()));
}

// The same page without its billing section.
QString semCobrancaPortal() {
  QString t = paginaPortal("impressao.html");
  // Both headings must be present, in this order. indexOf gives -1 for a missing one, and left and
  // mid would then no longer cut out just the billing section.
  const qsizetype a = t.indexOf(QStringLiteral("Dados de Cobrança"));
  const qsizetype b = t.indexOf(QStringLiteral("Informações Adicionais"));
  return t.left(a) + t.mid(b);
}

// Its digits agree with the fields checked below: state 35, model 55, series 001, number 000000123
// and code 12345678.
const QString kChavePortal = QStringLiteral("35120311222333000181550010000001231123456786");

}  // namespace

TEST(NfePortal, PaginaViraModeloComItensImpostosEPartes) {
  TNFe nfe;
  NfePortal::PaginaParaModelo(paginaPortal("impressao.html"), nfe);
  EXPECT_EQ(nfe.infNFe.ID, kChavePortal);
  EXPECT_EQ(nfe.Ide.nNF, 123);
  EXPECT_EQ(nfe.Ide.cNF, 12345678);
  EXPECT_EQ(nfe.Ide.modelo, 55);
  EXPECT_EQ(nfe.Ide.serie, 1);
  EXPECT_EQ(nfe.Ide.dEmi.date(), QDate(2012, 3, 15));
  EXPECT_EQ(nfe.Ide.cUF, 35);
  EXPECT_EQ(nfe.Ide.cMunFG, 3550308);
  EXPECT_EQ(nfe.Ide.natOp, "VENDA DE MERCADORIA");
  EXPECT_EQ(nfe.Ide.tpNF, TpcnTipoNFe::tnSaida);
  EXPECT_EQ(nfe.Ide.indPag, TpcnIndicadorPagamento::ipPrazo);
  EXPECT_EQ(nfe.procNFe.nProt, "135120000001234");
  EXPECT_EQ(nfe.Emit.CNPJCPF, "11222333000181");
  EXPECT_EQ(nfe.Emit.xFant, "VARNEL");
  EXPECT_EQ(nfe.Emit.IE, "110042490114");
  EXPECT_EQ(nfe.Emit.EnderEmit.xLgr, "RUA DAS FLORES");
  EXPECT_EQ(nfe.Emit.EnderEmit.nro, "45");
  EXPECT_EQ(nfe.Emit.EnderEmit.cMun, 3550308);
  EXPECT_EQ(nfe.Emit.EnderEmit.xMun, "SAO PAULO");
  // The postal code is held as a number, so 01001000 loses its leading zero.
  EXPECT_EQ(nfe.Emit.EnderEmit.CEP, 1001000);
  EXPECT_EQ(nfe.Emit.EnderEmit.cPais, 1058);
  EXPECT_EQ(nfe.Emit.EnderEmit.xPais, "BRASIL");
  EXPECT_EQ(nfe.Emit.EnderEmit.fone, "1133334444");
  // An address without a comma: no street, its first ten characters as number.
  EXPECT_EQ(nfe.Dest.EnderDest.xLgr, "");
  EXPECT_EQ(nfe.Dest.EnderDest.nro, "AVENIDA PA");
  EXPECT_EQ(nfe.Dest.CNPJCPF, "11444777000161");
  EXPECT_EQ(nfe.Dest.IE, "ISENTO");

  // Stops the test here if the count is wrong, because the items are then read by index.
  ASSERT_EQ(nfe.Det.Count(), 3);
  const char* descricoes[] = {"PARAFUSO SEXTAVADO", "PORCA ZINCADA", "ARRUELA LISA"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const TProd& p = nfe.Det.Items(i).Prod;
    EXPECT_EQ(p.nItem, i + 1);
    EXPECT_EQ(p.xProd, QString::fromUtf8(descricoes[i]));
    EXPECT_EQ(p.cProd, QStringLiteral("P000%1").arg(i + 1));
    EXPECT_EQ(p.CFOP, "5102");
    EXPECT_EQ(p.uCom, "UN");
  }
  // 20 units for 50.00, that is 2.50 a unit.
  EXPECT_EQ(nfe.Det.Items(1).Prod.qCom.Real(), 20.0);
  EXPECT_EQ(nfe.Det.Items(1).Prod.vProd.Real(), 50.0);
  // ICMS 00 reads the plain labels; ICMS 70 the reduction and the margin.
  const TICMS& icms00 = nfe.Det.Items(0).Imposto.ICMS;
  EXPECT_EQ(icms00.CST, TpcnCSTIcms::cst00);
  // 4.50 is 18% of the base of 25.00.
  EXPECT_EQ(icms00.vBC.Real(), 25.0);
  EXPECT_EQ(icms00.vICMS.Real(), 4.5);
  const TICMS& icms70 = nfe.Det.Items(2).Imposto.ICMS;
  EXPECT_EQ(icms70.CST, TpcnCSTIcms::cst70);
  // The figures fit together: 25.00 less 10% is 22.50, and 18% of that is 4.05. With the 40%
  // margin, 22.50 becomes 31.50, and less 10% it is 28.35. 18% of 28.35 is 5.10, and taking off
  // 4.05 leaves 1.05.
  EXPECT_EQ(icms70.pRedBC.Real(), 10.0);
  EXPECT_EQ(icms70.vBC.Real(), 22.5);
  EXPECT_EQ(icms70.vICMS.Real(), 4.05);
  EXPECT_EQ(icms70.pMVAST.Real(), 40.0);
  EXPECT_EQ(icms70.vBCST.Real(), 28.35);
  EXPECT_EQ(icms70.vICMSST.Real(), 1.05);
  EXPECT_EQ(nfe.Det.Items(1).Imposto.IPI.vIPI.Real(), 5.0);
  EXPECT_EQ(nfe.Det.Items(1).Imposto.IPI.CST, TpcnCstIpi::ipi50);
  // Totals from the last item's block.
  EXPECT_EQ(nfe.Total.ICMSTot.vProd.Real(), 100.0);
  // 100.00 of products + 5.00 of IPI + 1.05 of ICMS ST = 106.05. The ordinary ICMS is not added,
  // being part of the price.
  EXPECT_EQ(nfe.Total.ICMSTot.vNF.Real(), 106.05);
  EXPECT_EQ(nfe.Total.ICMSTot.vST.Real(), 1.05);

  EXPECT_EQ(nfe.Transp.Transporta.xNome, "TRANSPORTES RAPIDOS LTDA");
  EXPECT_EQ(nfe.Transp.veicTransp.placa, "ABC1234");
  ASSERT_EQ(nfe.Transp.Vol.Count(), 1);
  EXPECT_EQ(nfe.Transp.Vol.Items(0).qVol, 2);
  EXPECT_EQ(nfe.Transp.Vol.Items(0).pesoB.Real(), 11.0);
  EXPECT_EQ(nfe.Cobr.Fat.nFat, "123");
  ASSERT_EQ(nfe.Cobr.Dup.Count(), 2);
  EXPECT_EQ(nfe.Cobr.Dup.Items(0).nDup, "001");
  EXPECT_EQ(nfe.Cobr.Dup.Items(1).dVenc.date(), QDate(2012, 5, 15));
  EXPECT_EQ(nfe.Cobr.Dup.Items(1).vDup.Real(), 53.02);
  EXPECT_EQ(nfe.InfAdic.infAdFisco, "Documento emitido por ME");
  EXPECT_EQ(nfe.InfAdic.infCpl, "Pedido 4512 do cliente");
  ASSERT_EQ(nfe.InfAdic.obsCont.Count(), 1);
  EXPECT_EQ(nfe.InfAdic.obsCont.Items(0).xCampo, "PEDIDO");
  EXPECT_EQ(nfe.InfAdic.obsCont.Items(0).xTexto, "4512");
}

TEST(NfePortal, SemCobrancaEArquivoGravadoComProtocolo) {
  TNFe semCobranca;
  NfePortal::PaginaParaModelo(semCobrancaPortal(), semCobranca);
  EXPECT_EQ(semCobranca.Cobr.Dup.Count(), 0);
  EXPECT_TRUE(semCobranca.Cobr.Fat.nFat.isEmpty());
  // The cut reaches further than billing: the carrier, which the full page yields as TRANSPORTES
  // RAPIDOS LTDA, stays empty as well.
  EXPECT_TRUE(semCobranca.Transp.Transporta.xNome.isEmpty());

  QTemporaryDir pasta;
  // Despite its name, the call is given text that TextoDaPagina has already converted, not raw
  // HTML. The temporary folder starts empty, so the txt folder in the result is made along the
  // way.
  const QString arquivo = NfePortal::ConverterHtmlParaXml(semCobrancaPortal(), pasta.path());
  EXPECT_EQ(arquivo, pasta.path() + "/txt/" + kChavePortal + "-nfe.xml");
  QFile f(arquivo);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString xml = QString::fromUtf8(f.readAll());
  EXPECT_TRUE(xmllintAceita(xml));
  // The page carries a protocol, so the note comes wrapped in nfeProc together with it.
  EXPECT_TRUE(xml.contains("<nfeProc"));
  EXPECT_TRUE(xml.contains("Id=\"NFe" + kChavePortal + "\""));
  // The blank after det keeps out elements whose names merely begin with those letters.
  EXPECT_EQ(xml.count("<det "), 3);
  EXPECT_FALSE(xml.contains("<cobr>"));
  EXPECT_TRUE(xml.contains("<nProt>135120000001234</nProt>"));
}

TEST(NfePortal, RotulosMarcasENumeros) {
  // Complete tags go but their contents stay, even those of a script. A lone > and an unclosed <c
  // are kept as text.
  EXPECT_EQ(NfePortal::RemoverTags("<p>a</p><script>if (x > 1) y();</script>b<c"), "aif (x > 1) y();b<c");
  // The label is found regardless of case, and the value runs up to the |&| mark.
  EXPECT_EQ(NfePortal::LerValor("CEP 01001-000|&|uf SP|&|", "UF"), "SP");
  // The last argument limits the length: four characters of "1058 - BRASIL" give the code alone.
  // The label may touch its value.
  EXPECT_EQ(NfePortal::LerValor("País1058 - BRASIL|&|", "País", 4), "1058");
  // A missing label gives an empty string, the same as a label without a value would.
  EXPECT_EQ(NfePortal::LerValor("sem rotulo|&|", "CEP"), "");
  struct Caso {
    const char* texto;
    double valor;
  } casos[] = {{"1.234,56", 1234.56}, {"0,05", 0.05}, {"12", 12}, {"abc", 0}, {"", 0}};
  // The dot separates thousands and the comma decimals. Unreadable or empty text becomes 0 without
  // an error, so a 0 in the model does not prove that the page said 0.
  for (const auto& c : casos) EXPECT_DOUBLE_EQ(NfePortal::TextoParaNumero(c.texto), c.valor) << c.texto;
}
