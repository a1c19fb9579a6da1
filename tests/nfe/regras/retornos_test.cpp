// The answers of the tax authority's services, read from texts shaped like
// the published answer layouts.
#include <gtest/gtest.h>

#include <functional>

#include "nfe/regras/nfe_retornos.h"

namespace {

// Puts together answer texts with small builder functions, hands them to the classes that read
// them, and checks the fields filled in. The order is fixed: Leitor.DefinirArquivo supplies the
// text, LerXml reads it, and then the fields can be looked at. A true result means that the
// expected group was found and its values converted, not that the service accepted the request;
// that is told by cStat. Several classes also read certain fields for some values of cStat and
// skip them for others, so the builders include those fields even where they must be ignored.
const QString kNsRetorno = QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/nfe\"");

// Gives protocol n values that can be told apart. For n = 2 the key ends in 0000000001232 (1230 +
// 2 in 13 digits, after 31 fixed ones, making 44), the time is 10:22 and the number ends in 2.
// Because n is also the last digit of the minutes, it must stay between 0 and 9.
QString protocoloRetorno(int n, int cStat) {
  return QStringLiteral("<protNFe versao=\"2.00\"><infProt Id=\"ID13512000000%1\"><tpAmb>2</tpAmb>"
                        "<verAplic>SP_NFE_PL_006</verAplic><chNFe>3512031122233300018155001000000%2</chNFe>"
                        "<dhRecbto>2012-03-15T10:2%1:00</dhRecbto><nProt>13512000000000%1</nProt>"
                        "<digVal>dig%1=</digVal><cStat>%3</cStat><xMotivo>Motivo %1</xMotivo></infProt></protNFe>")
      .arg(n)
      .arg(1230 + n, 13, 10, QLatin1Char('0'))
      .arg(cStat);
}

// With protocolos at 0 the answer has no protNFe at all, like that of a batch still being
// processed.
QString reciboRetorno(int cStat, int protocolos) {
  QString t = QStringLiteral("<retConsReciNFe ") + kNsRetorno +
              QStringLiteral(" versao=\"2.00\"><tpAmb>2</tpAmb><verAplic>SP_NFE_PL_006</verAplic>"
                             "<nRec>351000012345678</nRec><cStat>%1</cStat><xMotivo>Lote</xMotivo><cUF>35</cUF>")
                  .arg(cStat);
  // The second protocol is a refusal, 302, so that a reader mixing up the items would be caught.
  for (int n = 1; n <= protocolos; ++n) t += protocoloRetorno(n, n == 2 ? 302 : 100);
  return t + QStringLiteral("</retConsReciNFe>");
}

// The type and environment appear in both the event and its answer, while cStat and xMotivo are in
// the answer alone.
QString eventoProcessado(const char* motivo) {
  return QStringLiteral("<procEventoNFe versao=\"1.00\"><evento versao=\"1.00\"><infEvento Id=\"ID1101103512\">"
                        "<tpAmb>2</tpAmb><chNFe>35120311222333000181550010000001231123456786</chNFe>"
                        "<tpEvento>110110</tpEvento><nSeqEvento>1</nSeqEvento></infEvento></evento>"
                        "<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><cStat>135</cStat><xMotivo>") +
         QLatin1String(motivo) +
         QStringLiteral("</xMotivo><tpEvento>110110</tpEvento></infEvento></retEvento></procEventoNFe>");
}

// Writes the protocol and the cancellation whatever the status, so a test can tell fields that
// were skipped from fields that were absent.
QString situacaoRetorno(int cStat, int eventos, const char* motivoEvento = "Evento registrado") {
  // The arg call binds to the middle literal before the pieces are added, so it fills in the
  // status there and leaves the other pieces alone.
  QString t = QStringLiteral("<retConsSitNFe ") + kNsRetorno +
              QStringLiteral(" versao=\"2.01\"><tpAmb>2</tpAmb><verAplic>SP</verAplic><cStat>%1</cStat>"
                             "<xMotivo>Situacao</xMotivo><cUF>35</cUF>"
                             "<chNFe>35120311222333000181550010000001231123456786</chNFe>")
                  .arg(cStat) +
              protocoloRetorno(1, 100) +
              QStringLiteral("<retCancNFe versao=\"2.00\"><infCanc><tpAmb>2</tpAmb><verAplic>SP</verAplic>"
                             "<cStat>101</cStat><xMotivo>Cancelamento homologado</xMotivo><cUF>35</cUF>"
                             "<chNFe>35120311222333000181550010000001231123456786</chNFe>"
                             "<dhRecbto>2012-03-16T08:00:00</dhRecbto><nProt>135120000099999</nProt>"
                             "</infCanc></retCancNFe>");
  for (int i = 0; i < eventos; ++i) t += eventoProcessado(motivoEvento);
  return t + QStringLiteral("</retConsSitNFe>");
}

// A SOAP error envelope, which contains none of the answer groups the classes look for.
const QString kFalhaSoap = QStringLiteral(
    "<soap:Fault xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Code><soap:Value>soap:Receiver"
    "</soap:Value></soap:Code><soap:Reason><soap:Text>Erro</soap:Text></soap:Reason></soap:Fault>");

}  // namespace

TEST(RetornosNFe, ReciboComProtocolosOuEmProcessamento) {
  TRetConsReciNFe processado;
  processado.Leitor.DefinirArquivo(reciboRetorno(104, 3));
  ASSERT_TRUE(processado.LerXml());
  EXPECT_EQ(processado.nRec, QStringLiteral("351000012345678"));
  // Guards the loop below, which reads three items by index.
  ASSERT_EQ(processado.ProtNFe.Count(), 3);
  for (int i = 0; i < 3; ++i) {
    const TProtNFeCollectionItem& p = processado.ProtNFe.Items(i);
    EXPECT_EQ(p.nProt, QStringLiteral("13512000000000%1").arg(i + 1));
    // Item i comes from protocol i + 1, whose key ends in 1230 + i + 1: 1231, 1232 and 1233.
    EXPECT_EQ(p.chNFe.right(4), QString::number(1231 + i));
    EXPECT_EQ(p.digVal, QStringLiteral("dig%1=").arg(i + 1));
    EXPECT_EQ(p.cStat, i == 1 ? 302 : 100);
    EXPECT_EQ(p.xMotivo, QStringLiteral("Motivo %1").arg(i + 1));
    EXPECT_EQ(p.dhRecbto, QDateTime(QDate(2012, 3, 15), QTime(10, 21 + i)));
  }

  TRetConsReciNFe emProcessamento;
  emProcessamento.Leitor.DefinirArquivo(reciboRetorno(105, 0));
  ASSERT_TRUE(emProcessamento.LerXml());
  EXPECT_EQ(emProcessamento.cStat, 105);
  // With no protocol in the text the list still gets one blank item. A count of 1 therefore does
  // not prove that a protocol came; an empty chNFe shows that none did.
  ASSERT_EQ(emProcessamento.ProtNFe.Count(), 1);
  EXPECT_TRUE(emProcessamento.ProtNFe.Items(0).chNFe.isEmpty());
  EXPECT_EQ(emProcessamento.ProtNFe.Items(0).cStat, 0);
  EXPECT_FALSE(emProcessamento.ProtNFe.Items(0).dhRecbto.isValid());
}

TEST(RetornosNFe, SituacaoCanceladaComEventos) {
  TRetConsSitNFe cancelada;
  cancelada.Leitor.DefinirArquivo(situacaoRetorno(101, 2));
  ASSERT_TRUE(cancelada.LerXml());
  // Spelled chNfe here but chNFE in the cancellation group; they are members of different classes.
  EXPECT_EQ(cancelada.chNfe, QStringLiteral("35120311222333000181550010000001231123456786"));
  EXPECT_EQ(cancelada.protNFe.nProt, QStringLiteral("135120000000001"));
  // The protocol keeps its original authorisation status of 100 even though the note as a whole is
  // now at 101.
  EXPECT_EQ(cancelada.protNFe.cStat, 100);
  EXPECT_EQ(cancelada.retCancNFe.nProt, QStringLiteral("135120000099999"));
  EXPECT_EQ(cancelada.retCancNFe.chNFE, cancelada.chNfe);
  EXPECT_EQ(cancelada.retCancNFe.dhRecbto, QDateTime(QDate(2012, 3, 16), QTime(8, 0)));
  ASSERT_EQ(cancelada.procEventoNFe->Count(), 2);
  // Refers into the list of events, which the next LerXml fills anew, so it must not be used after
  // that.
  const vnlRetEnvEventoNFe::TRetEventoNFe& ev = cancelada.procEventoNFe->Items(1).RetEventoNFe;
  ASSERT_EQ(ev.retEvento.Count(), 1);
  EXPECT_EQ(ev.retEvento.Items(0).RetInfEvento.cStat, 135);

  // A second answer read by the same object keeps only its own events.
  cancelada.Leitor.DefinirArquivo(situacaoRetorno(101, 1, "Outro evento"));
  ASSERT_TRUE(cancelada.LerXml());
  ASSERT_EQ(cancelada.procEventoNFe->Count(), 1);
  EXPECT_EQ(cancelada.procEventoNFe->Items(0).RetEventoNFe.retEvento.Items(0).RetInfEvento.xMotivo,
            QStringLiteral("Outro evento"));

  TRetConsSitNFe rejeitada;
  // The text again holds a protocol and a cancellation, but for status 217 LerXml leaves both
  // groups blank and still returns true.
  rejeitada.Leitor.DefinirArquivo(situacaoRetorno(217, 0));
  ASSERT_TRUE(rejeitada.LerXml());
  EXPECT_TRUE(rejeitada.protNFe.nProt.isEmpty());
  EXPECT_TRUE(rejeitada.retCancNFe.nProt.isEmpty());
  EXPECT_EQ(rejeitada.procEventoNFe->Count(), 0);
}

TEST(RetornosNFe, AmbienteLido) {
  // Just the value 2 gives the test environment. An unknown 3 and a missing tag both end up as
  // production, so a damaged answer is taken for a production one.
  const std::pair<const char*, TpcnTipoAmbiente> casos[] = {{"<tpAmb>1</tpAmb>", TpcnTipoAmbiente::taProducao},
                                                            {"<tpAmb>2</tpAmb>", TpcnTipoAmbiente::taHomologacao},
                                                            {"<tpAmb>3</tpAmb>", TpcnTipoAmbiente::taProducao},
                                                            {"", TpcnTipoAmbiente::taProducao}};
  for (const auto& [tag, esperado] : casos) {
    TRetConsStatServ r;
    // Starts from the opposite of the default, which proves that LerXml sets the field even when
    // the tag is missing.
    r.tpAmb = TpcnTipoAmbiente::taHomologacao;
    r.Leitor.DefinirArquivo(QStringLiteral("<retConsStatServ versao=\"2.00\">") + QLatin1String(tag) +
                            QStringLiteral("<cStat>107</cStat><tMed>1</tMed>"
                                           "<dhRecbto>2012-03-15T10:00:00</dhRecbto></retConsStatServ>"));
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(r.tpAmb, esperado) << tag;
    EXPECT_EQ(r.cStat, 107);
  }
}

TEST(RetornosNFe, SemOGrupoDaRespostaLeFalso) {
  TRetConsStatServ a;
  TretEnvNFe b;
  TRetConsReciNFe c;
  TRetCancNFe d;
  TRetConsSitNFe e;
  TRetInutNFe f;
  TRetConsCad g;
  TRetDPEC h;
  TRetConsNFeDest i;
  TRetDownloadNFe j;
  // The classes are used through their own LerXml, so lambdas bring them under one type. They
  // refer to the local objects above, which must live as long as the table.
  const std::pair<TLeitor*, std::function<bool()>> casos[] = {
      {&a.Leitor, [&] { return a.LerXml(); }}, {&b.Leitor, [&] { return b.LerXml(); }},
      {&c.Leitor, [&] { return c.LerXml(); }}, {&d.Leitor, [&] { return d.LerXml(); }},
      {&e.Leitor, [&] { return e.LerXml(); }}, {&f.Leitor, [&] { return f.LerXml(); }},
      {&g.Leitor, [&] { return g.LerXml(); }}, {&h.Leitor, [&] { return h.LerXml(); }},
      {&i.Leitor, [&] { return i.LerXml(); }}, {&j.Leitor, [&] { return j.LerXml(); }}};
  for (const auto& [leitor, ler] : casos) {
    // The readers are given their text one at a time, just before they are called.
    leitor->DefinirArquivo(kFalhaSoap);
    EXPECT_FALSE(ler());
  }
  // No blank item is added here, unlike in the answer with status 105: that happens once the group
  // has been found.
  EXPECT_EQ(c.ProtNFe.Count(), 0);
  // This class keeps the raw text even when the read fails, so a caller can still show what
  // arrived.
  EXPECT_EQ(i.XML, kFalhaSoap);

  // A value that does not convert ends the read with false.
  TRetConsStatServ quebrada;
  quebrada.Leitor.DefinirArquivo(
      QStringLiteral("<retConsStatServ><cStat>107</cStat><dhRecbto>ontem</dhRecbto></retConsStatServ>"));
  EXPECT_FALSE(quebrada.LerXml());
  // cStat comes before the bad date and keeps its value. After a false result the object may thus
  // be partly filled.
  EXPECT_EQ(quebrada.cStat, 107);
}

TEST(RetornosNFe, CamposLidosSoNaSituacaoQueOsTraz) {
  TRetCancNFe negada;
  negada.Leitor.DefinirArquivo(QStringLiteral("<retCancNFe><infCanc><cStat>220</cStat><chNFe>351</chNFe>"
                                              "<nProt>1</nProt><dhRecbto>2012-03-16T08:00:00</dhRecbto>"
                                              "</infCanc></retCancNFe>"));
  // The read succeeds although the cancellation was refused. The key, number and date are in the
  // text, but with status 220 they are not taken over.
  ASSERT_TRUE(negada.LerXml());
  EXPECT_TRUE(negada.chNFE.isEmpty());
  EXPECT_TRUE(negada.nProt.isEmpty());
  EXPECT_FALSE(negada.dhRecbto.isValid());

  for (const int cStat : {124, 580}) {
    TRetDPEC dpec;
    // A starting value that is in no answer shows whether LerXml overwrites the field, clears it
    // or leaves it alone.
    dpec.nRegDPEC = QStringLiteral("antes");
    dpec.Leitor.DefinirArquivo(QStringLiteral("<retDPEC versao=\"1.01\"><infDPECReg Id=\"RETDPEC351\"><tpAmb>2</tpAmb>"
                                              "<cStat>%1</cStat><xMotivo>DPEC</xMotivo>"
                                              "<dhRegDPEC>2012-03-15T10:00:00</dhRegDPEC><nRegDPEC>835120000000001"
                                              "</nRegDPEC><chNFe>3512</chNFe></infDPECReg></retDPEC>")
                                   .arg(cStat));
    ASSERT_TRUE(dpec.LerXml());
    EXPECT_EQ(dpec.Id, QStringLiteral("RETDPEC351"));
    // With 580 the old value survives: the field is neither read nor cleared. An object used again
    // could therefore still show the number of an earlier answer.
    EXPECT_EQ(dpec.nRegDPEC, cStat == 124 ? QStringLiteral("835120000000001") : QStringLiteral("antes"));
    EXPECT_EQ(dpec.chNFE.isEmpty(), cStat != 124);
  }

  TRetConsCad cadastro;
  cadastro.Leitor.DefinirArquivo(QStringLiteral(
      "<retConsCad versao=\"2.00\"><infCons><verAplic>SP</verAplic><cStat>111</cStat><xMotivo>Consulta</xMotivo>"
      "<UF>SP</UF><CNPJ>11222333000181</CNPJ><dhCons>2012-03-15T10:00:00</dhCons><cUF>35</cUF>"
      "<infCad><IE>110042490114</IE><CNPJ>11222333000181</CNPJ><UF>SP</UF><cSit>1</cSit><xNome>VARNEL</xNome>"
      "<dIniAtiv>2001-05-02</dIniAtiv><ender><xLgr>RUA A</xLgr><cMun>3550308</cMun><CEP>1001000</CEP></ender>"
      "</infCad><infCad><IE>110042490115</IE><xNome>FILIAL</xNome></infCad></infCons></retConsCad>"));
  ASSERT_TRUE(cadastro.LerXml());
  // infCons has no IE of its own in this text, so the value comes from the first infCad inside it.
  EXPECT_EQ(cadastro.IE, QStringLiteral("110042490114"));
  ASSERT_EQ(cadastro.InfCad.Count(), 2);
  EXPECT_EQ(cadastro.InfCad.Items(0).xLgr, QStringLiteral("RUA A"));
  EXPECT_EQ(cadastro.InfCad.Items(0).cMun, 3550308);
  EXPECT_EQ(cadastro.InfCad.Items(0).dIniAtiv, QDate(2001, 5, 2));
  // The second register has no address or dates, which does not stop it from being read.
  EXPECT_EQ(cadastro.InfCad.Items(1).xNome, QStringLiteral("FILIAL"));
}

TEST(RetornosNFe, NotasDestinadasEDownload) {
  TRetConsNFeDest dest;
  dest.Leitor.DefinirArquivo(QStringLiteral(
      "<retConsNFeDest versao=\"1.01\"><tpAmb>1</tpAmb><cStat>138</cStat><xMotivo>Documentos localizados</xMotivo>"
      "<dhResp>2012-03-15T10:00:00</dhResp><indCont>1</indCont><ultNSU>42</ultNSU>"
      "<ret><resNFe NSU=\"41\"><chNFe>3512</chNFe><CPF>52998224725</CPF><xNome>JOSE</xNome>"
      "<dEmi>2012-03-14</dEmi><tpNF>1</tpNF><vNF>150.25</vNF><cSitNFe>3</cSitNFe><cSitConf>4</cSitConf></resNFe></ret>"
      "<ret><resCCe NSU=\"42\"><chNFe>3513</chNFe><dhEvento>2012-03-15T09:00:00</dhEvento>"
      "<tpEvento>110110</tpEvento><nSeqEvento>2</nSeqEvento><xCorrecao>Texto</xCorrecao></resCCe></ret>"
      "</retConsNFeDest>"));
  ASSERT_TRUE(dest.LerXml());
  EXPECT_EQ(dest.versao, QStringLiteral("1.01"));
  // The 1 says that more documents are waiting, to be asked for from ultNSU onwards.
  EXPECT_EQ(dest.indCont, TpcnIndicadorContinuacao::icPossuiMaisDocumentos);
  ASSERT_EQ(dest.ret.Count(), 2);
  const TresNFe& n = dest.ret.Items(0).resNFe;
  // The NSU is an attribute of each summary.
  EXPECT_EQ(n.NSU, QStringLiteral("41"));
  EXPECT_EQ(dest.ret.Items(1).resCCe.NSU, QStringLiteral("42"));
  // The text has a CPF element, and its digits land in the field shared with the CNPJ.
  EXPECT_EQ(n.CNPJCPF, QStringLiteral("52998224725"));
  EXPECT_EQ(n.vNF, TMoeda::DeReal(150.25));
  EXPECT_EQ(n.dEmi, QDate(2012, 3, 14));
  EXPECT_EQ(n.tpNF, TpcnTipoNFe::tnSaida);
  EXPECT_EQ(n.cSitNFe, TpcnSituacaoNFe::snCancelada);
  // An item of the list has room for both kinds of summary. The kind that did not come stays
  // blank, so an empty chNFe tells them apart.
  EXPECT_TRUE(dest.ret.Items(1).resNFe.chNFe.isEmpty());
  EXPECT_EQ(dest.ret.Items(1).resCCe.nSeqEvento, 2);
  EXPECT_EQ(dest.ret.Items(1).resCCe.xCorrecao, QStringLiteral("Texto"));

  TRetDownloadNFe download;
  download.Leitor.DefinirArquivo(QStringLiteral(
      "<retDownloadNFe versao=\"1.00\"><tpAmb>2</tpAmb><cStat>139</cStat><xMotivo>Pedido</xMotivo>"
      "<retNFe><chNFe>3512</chNFe><cStat>140</cStat><xMotivo>Disponivel</xMotivo>"
      "<procNFe><nfeProc versao=\"2.00\"><NFe/></nfeProc></procNFe></retNFe></retDownloadNFe>"));
  ASSERT_TRUE(download.LerXml());
  ASSERT_EQ(download.retNFe.Count(), 1);
  EXPECT_EQ(download.retNFe.Items(0).cStat, 140);
  // The content of procNFe is kept as XML text, without the procNFe tags and with a declaration
  // put in front, so it can stand as a document of its own.
  EXPECT_TRUE(download.retNFe.Items(0).procNFe.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><nfeProc")));
  EXPECT_TRUE(download.retNFe.Items(0).procNFe.endsWith(QStringLiteral("</nfeProc>")));
}
