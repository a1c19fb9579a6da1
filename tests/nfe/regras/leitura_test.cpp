// The NF-e reader: a written note read back into a fresh model, the items
// renumbered, the tax variants recognised, the authorised-note protocol and
// the failures of a text without the note's Id.
#include <gtest/gtest.h>

#include "nfe/nota_teste.h"
#include "nfe/regras/nfe_escrita.h"
#include "nfe/regras/nfe_leitura.h"
#include "nfe/regras/nfe_modelo.h"
#include "nfe/regras/nfe_texto.h"

namespace {

// Neither the result of GerarXml nor its alerts are looked at here; the tests judge the text
// itself.
QString escreverLeitura(TNFe& nfe) {
  TNFeW w(nfe);
  w.GerarXml();
  return w.Gerador.ArquivoFormatoXML();
}

// Fills the note it is given. The tests pass a fresh one, so whatever is found in it afterwards
// came from the text.
void lerLeitura(TNFe& nfe, const QString& texto) {
  TNFeR r(nfe);
  r.Leitor.CarregarStream(texto);
  EXPECT_TRUE(r.LerXml());
}

// Nothing here computes or verifies a signature. The three values just have to come through
// writing and reading unchanged.
void assinarLeitura(TNFe& nfe) {
  nfe.signature.DigestValue = QStringLiteral("ZGlnZXN0IGRlIHRlc3Rl");
  nfe.signature.SignatureValue = QStringLiteral("YXNzaW5hdHVyYSBkZSB0ZXN0ZQ==");
  nfe.signature.X509Certificate = QStringLiteral("Y2VydGlmaWNhZG8gZGUgdGVzdGU=");
}

TEST(LeituraNFe, NotaEscritaLidaEEscritaDeNovo) {
  TNFe nfe;
  nota_teste::MontarNota(nfe, 3);
  assinarLeitura(nfe);
  nfe.InfAdic.obsCont.Add() = {QStringLiteral("PEDIDO"), QStringLiteral("4512")};
  const QString primeiro = escreverLeitura(nfe);

  TNFe lida;
  lerLeitura(lida, primeiro);
  EXPECT_EQ(lida.Det.Count(), 3);
  // Positions count from 0, so this is the second item of the note.
  EXPECT_EQ(lida.Det.Items(1).Imposto.ICMS.CST, TpcnCSTIcms::cstPart10);
  EXPECT_EQ(lida.Det.Items(2).Imposto.ICMS.CST, TpcnCSTIcms::cstRep41);
  EXPECT_EQ(lida.Det.Items(2).Imposto.IPI.CST, TpcnCstIpi::ipi53);
  EXPECT_EQ(lida.Total.ICMSTot.vNF, nfe.Total.ICMSTot.vNF);
  // The helper sets no URI, so what is read back was written by the generator: a # and the note's
  // Id.
  EXPECT_EQ(lida.signature.URI, QStringLiteral("#") + nfe.infNFe.ID);
  EXPECT_TRUE(lida.procNFe.nProt.isEmpty());
  // Writing the read note again must give the same text. This catches a field lost in reading that
  // no check above names.
  EXPECT_EQ(escreverLeitura(lida).toStdString(), primeiro.toStdString());
}

TEST(LeituraNFe, ItensRenumeradosEProtocolo) {
  TNFe nfe;
  nota_teste::MontarNota(nfe, 3);
  // Leaves a gap in the numbering: 1, 2, 5.
  nfe.Det.Items(2).Prod.nItem = 5;
  nfe.procNFe.nProt = QStringLiteral("135120000000001");
  nfe.procNFe.cStat = 100;
  nfe.procNFe.digVal = QStringLiteral("ZGlnZXN0");
  nfe.procNFe.dhRecbto = QDateTime(QDate(2012, 3, 15), QTime(10, 11, 12));
  const QString xml = escreverLeitura(nfe);
  // Shows that the writer keeps the 5, so the numbers 1 to 3 below are the reader's work.
  ASSERT_TRUE(xml.contains(QStringLiteral("<det nItem=\"5\">")));
  TNFe lida;
  lerLeitura(lida, xml);
  ASSERT_EQ(lida.Det.Count(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(lida.Det.Items(i).Prod.nItem, i + 1);
  EXPECT_EQ(lida.procNFe.nProt, QStringLiteral("135120000000001"));
  EXPECT_EQ(lida.procNFe.cStat, 100);
  EXPECT_EQ(lida.procNFe.digVal, QStringLiteral("ZGlnZXN0"));
  EXPECT_EQ(lida.procNFe.dhRecbto, nfe.procNFe.dhRecbto);
  // The written Id starts with NFe, and the reader stores the key without those three letters.
  EXPECT_EQ(lida.infNFe.ID, nfe.infNFe.ID.mid(3));
  EXPECT_DOUBLE_EQ(lida.infNFe.Versao(), 2.0);
}

TEST(LeituraNFe, VariantesReconhecidasPelosCodigos) {
  // The smallest note the cases need; each row supplies just the content of the imposto element.
  const QString inicio = QStringLiteral(
      "<NFe><infNFe versao=\"2.00\" Id=\"NFe35120311222333000181550010000001231123456786\"><ide><tpNF>1</tpNF></ide>"
      "<det nItem=\"1\"><prod><cProd>1</cProd></prod><imposto>");
  const QString fim = QStringLiteral("</imposto></det><total/></infNFe></NFe>");
  struct Caso {
    const char* impostos;
    TpcnCSTIcms cst;
    TpcnCSOSNIcms csosn;
    TpcnCstIpi ipi;
  };
  // The code inside the group decides, not the group's name: ICMS40 with CST 41 gives cst41. A
  // note with a CSOSN leaves CST at cst00. Without an IPI element the result is ipi00, but an IPI
  // element that has no CST gives ipi03.
  const Caso casos[] = {
      {"<ICMS><ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102></ICMS>", TpcnCSTIcms::cst00,
       TpcnCSOSNIcms::csosn102, TpcnCstIpi::ipi00},
      {"<ICMS><ICMS10><orig>0</orig><CST>10</CST></ICMS10></ICMS><IPI><cEnq>999</cEnq></IPI>", TpcnCSTIcms::cst10,
       TpcnCSOSNIcms::csosnVazio, TpcnCstIpi::ipi03},
      {"<ICMS><ICMS40><orig>0</orig><CST>41</CST></ICMS40></ICMS><IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI>",
       TpcnCSTIcms::cst41, TpcnCSOSNIcms::csosnVazio, TpcnCstIpi::ipi53},
  };
  for (const Caso& c : casos) {
    TNFe lida;
    lerLeitura(lida, inicio + QString::fromLatin1(c.impostos) + fim);
    ASSERT_EQ(lida.Det.Count(), 1) << c.impostos;
    const TImposto& imp = lida.Det.Items(0).Imposto;
    EXPECT_EQ(imp.ICMS.CST, c.cst) << c.impostos;
    EXPECT_EQ(imp.ICMS.CSOSN, c.csosn) << c.impostos;
    EXPECT_EQ(imp.IPI.CST, c.ipi) << c.impostos;
  }
}

TEST(LeituraNFe, DocumentosReferenciados) {
  TNFe nfe;
  nota_teste::MontarNota(nfe, 1);
  // Filled by position, so reordering the members of the structure would silently move the values;
  // 456 is the note number checked below.
  nfe.Ide.NFref.Add().RefNF = {35, QStringLiteral("1203"), QStringLiteral("11444777000161"), 1, 2, 456};
  nfe.Ide.NFref.Add().RefNFP = {35, QStringLiteral("1203"), QStringLiteral("11144477735"), QStringLiteral("ISENTO"),
                                QStringLiteral("04"), 1, 77};
  TNFe lida;
  lerLeitura(lida, escreverLeitura(nfe));
  ASSERT_EQ(lida.Ide.NFref.Count(), 2);
  const TNFrefCollectionItem& nota = lida.Ide.NFref.Items(0);
  EXPECT_EQ(nota.RefNF.nNF, 456);
  EXPECT_EQ(nota.RefNF.CNPJ, QStringLiteral("11444777000161"));
  // An item has room for several kinds of reference. Those the text does not contain stay empty,
  // and so does RefNF in the second item.
  EXPECT_EQ(nota.RefECF.modelo, TpcnECFModRef::ECFModRefVazio);
  const TNFrefCollectionItem& produtor = lida.Ide.NFref.Items(1);
  // Written as 04 but read back as 4: the leading zero does not survive.
  EXPECT_EQ(produtor.RefNFP.modelo, QStringLiteral("4"));
  EXPECT_EQ(produtor.RefNFP.CNPJCPF, QStringLiteral("11144477735"));
  EXPECT_EQ(produtor.RefNFP.IE, QStringLiteral("ISENTO"));
  EXPECT_EQ(produtor.RefNF.nNF, 0);
}

TEST(LeituraNFe, TextoSemIdEValoresQueNaoConvertem) {
  // Each text stops one step later in finding the Id: no Id= at all, then no opening quote, then
  // no closing quote. The last two are not well-formed XML, and still the message is about the Id.
  const std::pair<const char*, const char*> casos[] = {
      {"<NFe><infNFe versao=\"2.00\"><ide/></infNFe></NFe>", "Não encontrei inicio do URI: Id="},
      {"<NFe><infNFe Id=NFe35", "Não encontrei inicio do URI: aspas inicial"},
      {"<NFe><infNFe Id=\"NFe35", "Não encontrei inicio do URI: aspas final"},
  };
  for (const auto& [texto, mensagem] : casos) {
    // A new note for each text, so the zero checked after the failure belongs to this case.
    TNFe nfe;
    TNFeR r(nfe);
    r.Leitor.CarregarStream(QString::fromLatin1(texto));
    try {
      r.LerXml();
      ADD_FAILURE() << texto;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(mensagem));
    }
    EXPECT_EQ(nfe.Ide.cUF, 0);
  }
  TNFe nfe;
  TNFeR r(nfe);
  // The Id is present here, so reading gets as far as the fields. The date is written day first,
  // which does not convert, and the error reaches the caller.
  r.Leitor.CarregarStream(QStringLiteral("<NFe><infNFe versao=\"2.00\" Id=\"NFe1\"><ide><cUF>35</cUF>"
                                         "<dEmi>15/03/2012</dEmi></ide></infNFe></NFe>"));
  EXPECT_THROW(r.LerXml(), ErroConversao);
}

}  // namespace
