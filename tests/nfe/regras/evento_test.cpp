// The event, correction-letter and download requests and the event answers;
// signed event batches checked by the schema and by xmlsec1.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "nfe/regras/nfe_cce.h"
#include "nfe/regras/nfe_download.h"
#include "nfe/regras/nfe_evento.h"
#include "nfe/servicos/nfe_assinatura.h"
#include "nfe/servicos/nfe_excecao.h"
#include "nfe/servicos/nfe_validacao.h"
#include "support/certificados_teste.h"

// Declared here by hand instead of through a header, so the signature must match the definition at
// link time. It has to stay outside the anonymous namespace below, or it would name a different,
// file-local function with no body. It takes the XML and the name of the signed element. The batch
// test reads an empty result as a verified signature and anything else as the error text.
QString VerificarAssinatura(const QString& xml, const QString& no);

namespace {

// A 44-digit key that begins with 35, which the tests expect back as cOrgao, and that contains the
// CNPJ novoEvento uses. The length matters: 8 characters of prefix and type, 44 of key and 2 of
// sequence give the 54-character Id.
const QString kChaveEvento = QStringLiteral("35120311222333000181550010000001231123456786");
// The macro has to expand to a string literal when the file is compiled, because QStringLiteral
// takes nothing else. Validar receives it as the place of the schemas.
const QString kEsquemasEvento = QStringLiteral(VARNEL_ESQUEMAS_NFE);

// Returns a reference to the event stored inside the batch, not a copy, so fields set through it
// reach GerarXml and the Id that GerarXml fills in can be read back through it. It is usable while
// the batch lives; the tests do not keep one across a later Add.
vnlEnvEventoNFe::TInfEvento& novoEvento(vnlEnvEventoNFe::TEventoNFe& lote, TpcnTpEvento tipo,
                                        const QString& chave = kChaveEvento) {
  vnlEnvEventoNFe::TInfEvento& ev = lote.Evento.Add().InfEvento;
  ev.tpEvento = tipo;
  ev.chNFe = chave;
  // Punctuated on purpose: the written XML is expected to carry just the 14 digits.
  ev.CNPJ = QStringLiteral("11.222.333/0001-81");
  ev.nSeqEvento = 1;
  // No zone is given, so this is local time and its offset depends on the machine. Expected text
  // for it is therefore computed with DataHoraComFuso rather than typed in.
  ev.dhEvento = QDateTime(QDate(2012, 3, 20), QTime(10, 30, 0));
  return ev;
}

// Each event of the batch signed in place, as the event service does.
QString assinarEventos(QString lote) {
  const certificados_teste::TCertificadosTeste& t = certificados_teste::Certificados();
  // The lazy match ends at the first closing tag, so two events give two matches rather than one
  // long one. The blank after the tag name requires an attribute to follow. The dot does not match
  // a line break, so an event has to sit on one line.
  const QRegularExpression evento(QStringLiteral("<evento [^>]*>.*?</evento>"));
  QString r;
  // Position in the batch just after the last event copied.
  int de = 0;
  for (QRegularExpressionMatchIterator it = evento.globalMatch(lote); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    QString assinado, mensagem;
    NotaUtil::Assinar(m.captured(), TCertificadoNFe{t.A1, t.Senha, t.Repositorio}, assinado, mensagem);
    // Copies the text between events untouched, then the signed event. The result grows in a
    // separate string because signing lengthens an event: changing the batch itself would shift
    // the offsets of later matches. With an event at 100 to 400, characters 0 to 99 are copied,
    // the signed text is added and copying resumes at 400.
    r += lote.mid(de, m.capturedStart() - de) + assinado;
    de = m.capturedEnd();
  }
  // The closing part of the batch. A text without events comes back unchanged.
  return r + lote.mid(de);
}

TEST(EventoNFe, IdOrgaoEDescricao) {
  vnlEnvEventoNFe::TEventoNFe lote;
  lote.idLote = 7;
  vnlEnvEventoNFe::TInfEvento& cce = novoEvento(lote, TpcnTpEvento::teCCe);
  cce.detEvento.xCorrecao = QStringLiteral("Corrigir o endereco de entrega");
  EXPECT_TRUE(lote.GerarXml()) << lote.Gerador.ListaDeAlertas.join(QLatin1Char('\n')).toStdString();
  // GerarXml wrote this Id into the event: "ID", the type code 110110, the key, and the sequence
  // number padded to two digits.
  EXPECT_EQ(cce.Id, QStringLiteral("ID110110") + kChaveEvento + QStringLiteral("01"));
  EXPECT_EQ(cce.Id.size(), 54);
  const QString xml = lote.Gerador.ArquivoFormatoXML();
  // The test set no cOrgao; 35 comes from the first two digits of the key.
  EXPECT_TRUE(xml.contains(QStringLiteral("<cOrgao>35</cOrgao>")));
  EXPECT_TRUE(xml.contains(QStringLiteral("<CNPJ>11222333000181</CNPJ>")));
  EXPECT_TRUE(xml.contains(QStringLiteral("<nSeqEvento>1</nSeqEvento>")));
  EXPECT_TRUE(xml.contains(QStringLiteral("<descEvento>Carta de Correcao</descEvento>")));
  // Pins the length of the fixed wording, so an accidental edit to it fails here even though the
  // next check compares the text with itself.
  EXPECT_EQ(vnlEnvEventoNFe::CondicaoUsoCCe().size(), 525);
  EXPECT_TRUE(xml.contains(QStringLiteral("<xCondUso>") + vnlEnvEventoNFe::CondicaoUsoCCe() + QStringLiteral("</xCondUso>")));
  // The workstation's real offset, not a fixed one.
  EXPECT_TRUE(xml.contains(QStringLiteral("<dhEvento>") + DataHoraComFuso(cce.dhEvento) + QStringLiteral("</dhEvento>")));
  // Fixed offsets make these two checks independent of the machine's zone. The second uses another
  // offset, so a constant -03:00 would fail.
  EXPECT_EQ(DataHoraComFuso(QDateTime(QDate(2012, 3, 20), QTime(10, 30), QTimeZone(-3 * 3600))),
            QStringLiteral("2012-03-20T10:30:00-03:00"));
  EXPECT_EQ(DataHoraComFuso(QDateTime(QDate(2012, 1, 20), QTime(10, 30), QTimeZone(-2 * 3600))),
            QStringLiteral("2012-01-20T10:30:00-02:00"));

  struct Caso {
    TpcnTpEvento tipo;
    const char* chave;
    int cOrgao;
  };
  // Type and key together decide the default. For a correction letter or a cancellation, keys
  // starting with 21 and 32 give 90, while 43 gives 43 itself. The two recipient events give 91
  // whether the key starts with 35 or 21.
  const Caso casos[] = {{TpcnTpEvento::teCCe, "21120311222333000181550010000001231123456786", 90},
                        {TpcnTpEvento::teCancelamento, "32120311222333000181550010000001231123456786", 90},
                        {TpcnTpEvento::teCancelamento, "43120311222333000181550010000001231123456786", 43},
                        {TpcnTpEvento::teManifDestCiencia, "35120311222333000181550010000001231123456786", 91},
                        {TpcnTpEvento::teManifDestOperNaoRealizada, "21120311222333000181550010000001231123456786", 91}};
  for (const Caso& c : casos) {
    vnlEnvEventoNFe::TInfEvento ev;
    ev.tpEvento = c.tipo;
    ev.chNFe = QString::fromLatin1(c.chave);
    EXPECT_EQ(ev.cOrgao(), c.cOrgao) << c.chave;
    // A value set by hand wins over the derived one. 12 is not the default of any case above, so
    // the check cannot pass by chance.
    ev.SetcOrgao(12);
    EXPECT_EQ(ev.cOrgao(), 12);
  }
  vnlEnvEventoNFe::TDetEvento det;
  det.SetxCondUso(QStringLiteral("outra"));
  // Setting an empty text must end with the standard wording, not with a blank field or the text
  // set just before.
  det.SetxCondUso({});
  EXPECT_EQ(det.xCondUso(), vnlEnvEventoNFe::CondicaoUsoCCe());
}

TEST(EventoNFe, AlertasDoLote) {
  vnlEnvEventoNFe::TEventoNFe lote;
  // One digit short of a full key, which also makes the Id 53 characters long instead of 54.
  vnlEnvEventoNFe::TInfEvento& curta = novoEvento(lote, TpcnTpEvento::teCancelamento, kChaveEvento.left(43));
  curta.detEvento.nProt = QStringLiteral("135120000000001");
  curta.detEvento.xJust = QStringLiteral("Quatorze letra");  // 14
  curta.CNPJ = QStringLiteral("1122233300018");               // 13 digits: no author
  // A false result does not stop the writing: the Id is filled in and the document exists, as the
  // checks below rely on.
  EXPECT_FALSE(lote.GerarXml());
  EXPECT_EQ(curta.Id.size(), 53);
  const QString alertas = lote.Gerador.ListaDeAlertas.join(QLatin1Char('\n'));
  EXPECT_TRUE(alertas.contains(QStringLiteral("ID de Evento inválido")));
  EXPECT_TRUE(alertas.contains(QStringLiteral("Chave de NFe inválida")));
  EXPECT_TRUE(alertas.contains(QStringLiteral("xJust")));
  const QString xml = lote.Gerador.ArquivoFormatoXML();
  // Thirteen digits fit neither a CNPJ of 14 nor a CPF of 11, so neither element is written.
  EXPECT_FALSE(xml.contains(QStringLiteral("<CNPJ>")));
  EXPECT_FALSE(xml.contains(QStringLiteral("<CPF>")));
  EXPECT_FALSE(xml.contains(QStringLiteral("<xCorrecao>")));

  vnlEnvEventoNFe::TEventoNFe encerramento;
  novoEvento(encerramento, TpcnTpEvento::teEncerramento);
  // A type without a description is an exception, not an alert in the list like the bad values
  // above.
  EXPECT_THROW(encerramento.GerarXml(), vnlEnvEventoNFe::EventoException);
  try {
    DescricaoTpEvento(TpcnTpEvento::teEncerramento);
  } catch (const vnlEnvEventoNFe::EventoException& e) {
    // The comparison is by bytes, so what() has to give the accents in the same encoding as this
    // source.
    EXPECT_STREQ(e.what(), "Descrição do Evento não Implementado!");
  }
}

TEST(EventoNFe, LotesAssinadosValidamEVerificam) {
  vnlEnvEventoNFe::TEventoNFe canc;
  canc.idLote = 1;
  // The two events differ just in their sequence number. It ends the Id, so they get 01 and 02 and
  // each signature can refer to its own event.
  for (int seq : {1, 2}) {
    vnlEnvEventoNFe::TInfEvento& ev = novoEvento(canc, TpcnTpEvento::teCancelamento);
    ev.nSeqEvento = seq;
    ev.detEvento.nProt = QStringLiteral("135120000000001");
    ev.detEvento.xJust = QStringLiteral("Cancelamento por erro de digitacao");
  }
  ASSERT_TRUE(canc.GerarXml()) << canc.Gerador.ListaDeAlertas.join(QLatin1Char('\n')).toStdString();

  vnlEnvEventoNFe::TEventoNFe cce;
  cce.idLote = 2;
  novoEvento(cce, TpcnTpEvento::teCCe).detEvento.xCorrecao = QStringLiteral("Corrigir o endereco de entrega");
  ASSERT_TRUE(cce.GerarXml());

  // A second class for the same correction letter. Its event type is a different one, so
  // novoEvento cannot fill it, and the test sets cOrgao, the versions and the description itself.
  // The Id is still built by GerarXml.
  vnlCCeNFe::TCCeNFe antiga;
  antiga.idLote = 3;
  vnlCCeNFe::TInfEvento& a = antiga.Evento.Add().InfEvento;
  a.cOrgao = 35;
  a.CNPJ = QStringLiteral("11222333000181");
  a.chNFe = kChaveEvento;
  a.dhEvento = QDateTime(QDate(2012, 3, 20), QTime(10, 30, 0));
  a.nSeqEvento = 3;
  a.verEvento = QStringLiteral("1.00");
  a.detEvento.versao = QStringLiteral("1.00");
  a.detEvento.descEvento = QStringLiteral("Carta de Correcao");
  a.detEvento.xCorrecao = QStringLiteral("Corrigir o endereco de entrega");
  ASSERT_TRUE(antiga.GerarXml()) << antiga.Gerador.ListaDeAlertas.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(a.Id, QStringLiteral("ID110110") + kChaveEvento + QStringLiteral("03"));

  // Each batch with the schema file expected for it. Both ways of writing a correction letter must
  // lead to the same schema.
  const std::pair<QString, QString> lotes[] = {{canc.Gerador.ArquivoFormatoXML(), QStringLiteral("envEventoCancNFe_v1.00.xsd")},
                                               {cce.Gerador.ArquivoFormatoXML(), QStringLiteral("envCCe_v1.00.xsd")},
                                               {antiga.Gerador.ArquivoFormatoXML(), QStringLiteral("envCCe_v1.00.xsd")}};
  for (const auto& [xml, esquema] : lotes) {
    EXPECT_EQ(NotaUtil::ArquivoSchema(NotaUtil::TipoDocumento(xml)), esquema);
    // Signing comes before validation, so the schema check sees the batch with its signatures in
    // place.
    const QString assinado = assinarEventos(xml);
    QString mensagem;
    EXPECT_TRUE(NotaUtil::Validar(assinado, mensagem, kEsquemasEvento)) << mensagem.toStdString();
    const QRegularExpression evento(QStringLiteral("<evento [^>]*>.*?</evento>"));
    int n = 0;
    // Each event is cut out and verified as a document of its own, with infEvento as the signed
    // element.
    for (QRegularExpressionMatchIterator it = evento.globalMatch(assinado); it.hasNext(); ++n)
      EXPECT_EQ(VerificarAssinatura(it.next().captured(), QStringLiteral("infEvento")).toStdString(), "");
    // Guards against a pattern that matches nothing, which would let the loop pass without
    // verifying a signature. The cancellation batch must count 2, the others 1.
    EXPECT_EQ(n, xml.count(QStringLiteral("<evento ")));
  }
}

TEST(EventoNFe, Download) {
  // The limits 1 and 10 and the counts just outside them, 0 and 11.
  for (int chaves : {0, 1, 10, 11}) {
    vnlDownloadNFe::TDownloadNFe d;
    d.CNPJ = QStringLiteral("11.222.333/0001-81");
    // The same key is repeated, so the limit counts entries and duplicates are accepted.
    for (int i = 0; i < chaves; ++i) d.Chaves.Add().chNFe = kChaveEvento;
    EXPECT_EQ(d.GerarXml(), chaves >= 1 && chaves <= 10) << chaves;
    const QString xml = d.Gerador.ArquivoFormatoXML();
    // Even a refused request is written in full: with 11 keys, 11 elements appear.
    EXPECT_EQ(xml.count(QStringLiteral("<chNFe>")), chaves);
    // One unbroken string, so it checks the order of the fields and the lack of blanks between
    // them as well as their values.
    EXPECT_TRUE(xml.contains(QStringLiteral("<tpAmb>2</tpAmb><xServ>DOWNLOAD NFE</xServ><CNPJ>11222333000181</CNPJ>")));
  }
}

TEST(EventoNFe, Respostas) {
  const QString lote = QStringLiteral(
      "<retEnvEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><idLote>7</idLote><tpAmb>2</tpAmb>"
      "<verAplic>SP_EVENTOS_PL_100</verAplic><cOrgao>35</cOrgao><cStat>128</cStat><xMotivo>Lote de Evento "
      "Processado</xMotivo><retEvento versao=\"1.00\"><infEvento Id=\"ID135120000000002\"><tpAmb>2</tpAmb>"
      "<verAplic>SP_EVENTOS_PL_100</verAplic><cOrgao>35</cOrgao><cStat>135</cStat><xMotivo>Evento registrado e "
      "vinculado a NF-e</xMotivo><chNFe>35120311222333000181550010000001231123456786</chNFe><tpEvento>110111"
      "</tpEvento><xEvento>Cancelamento registrado</xEvento><nSeqEvento>1</nSeqEvento><CPFDest>11144477735"
      "</CPFDest><dhRegEvento>2012-03-20T10:31:02-03:00</dhRegEvento><nProt>135120000000002</nProt></infEvento>"
      "</retEvento></retEnvEvento>");
  vnlRetEnvEventoNFe::TRetEventoNFe r;
  r.Leitor.DefinirArquivo(lote);
  ASSERT_TRUE(r.LerXml());
  EXPECT_EQ(r.idLote, 7);
  // cStat occurs both in the batch and in its event. 128 here and 135 below show that each is
  // taken from its own level.
  EXPECT_EQ(r.cStat, 128);
  ASSERT_EQ(r.retEvento.Count(), 1);
  const vnlRetEnvEventoNFe::TRetInfEvento& i = r.retEvento.Items(0).RetInfEvento;
  EXPECT_EQ(i.Id, QStringLiteral("ID135120000000002"));
  EXPECT_EQ(i.cStat, 135);
  EXPECT_EQ(i.tpEvento, TpcnTpEvento::teCancelamento);
  // The answer holds CPFDest, yet the value lands in CNPJDest: one field serves both kinds of
  // number.
  EXPECT_EQ(i.CNPJDest, QStringLiteral("11144477735"));
  // The expected value has no zone, so the reader must keep the clock reading 10:31:02 as written
  // and leave out the -03:00.
  EXPECT_EQ(i.dhRegEvento, QDateTime(QDate(2012, 3, 20), QTime(10, 31, 2)));
  EXPECT_EQ(i.nProt, QStringLiteral("135120000000002"));

  // A single answered event reads like a batch.
  vnlRetEnvEventoNFe::TRetEventoNFe um;
  // Cuts from the event's opening tag to the end and drops the batch's closing tag, which leaves
  // one element as the root.
  um.Leitor.DefinirArquivo(lote.mid(lote.indexOf(QStringLiteral("<retEvento "))).remove(QStringLiteral("</retEnvEvento>")));
  ASSERT_TRUE(um.LerXml());
  EXPECT_EQ(um.retEvento.Count(), 1);

  const QString semInfEvento = QStringLiteral(
      "<retEnvEvento versao=\"1.00\"><idLote>9</idLote><tpAmb>2</tpAmb><cStat>215</cStat><xMotivo>Rejeicao"
      "</xMotivo></retEnvEvento>");
  vnlRetEnvEventoNFe::TRetEventoNFe vazio;
  vazio.Leitor.DefinirArquivo(semInfEvento);
  EXPECT_TRUE(vazio.LerXml());
  // The two readers differ on an answer without events: this one leaves the list empty, while
  // TRetCCeNFe below holds one item.
  EXPECT_EQ(vazio.retEvento.Count(), 0);
  vnlRetCCeNFe::TRetCCeNFe cce;
  cce.Leitor.DefinirArquivo(semInfEvento);
  EXPECT_TRUE(cce.LerXml());
  EXPECT_EQ(cce.retEvento.Count(), 1);
  EXPECT_EQ(cce.cStat, 215);
  vnlRetCCeNFe::TRetCCeNFe cceLote;
  cceLote.Leitor.DefinirArquivo(lote);
  ASSERT_TRUE(cceLote.LerXml());
  // This class keeps the event type as the plain number, not as the enumeration.
  EXPECT_EQ(cceLote.retEvento.Items(0).RetInfEvento.tpEvento, 110111);

  // Well-formed XML with another root, and text that is no XML: both give false rather than an
  // exception.
  for (const char* outro : {"<retConsSitNFe><cStat>100</cStat></retConsSitNFe>", "nada"}) {
    vnlRetEnvEventoNFe::TRetEventoNFe r2;
    r2.Leitor.DefinirArquivo(QString::fromLatin1(outro));
    EXPECT_FALSE(r2.LerXml());
    vnlRetCCeNFe::TRetCCeNFe c2;
    c2.Leitor.DefinirArquivo(QString::fromLatin1(outro));
    EXPECT_FALSE(c2.LerXml());
  }
}

}  // namespace
