// The XML generator: rendering by format kind, the size and decimal alerts,
// required and optional empty fields, escaping, CNPJ/CPF, indentation,
// inserted XML and the TXT rendering. Every document written here is read
// back by xmllint, a reader of its own.
#include <gtest/gtest.h>
#include <libxml/xmlwriter.h>

#include "nfe/regras/gerador.h"
#include "xml_teste.h"

namespace {

using F = TpcnFormatoCampo;

// One field written inside <g> by a fresh generator: the XML and alerts.
struct Campo {
  QString xml;
  QStringList alertas;
};

// Options go in before the first write, and the field sits inside an open group because alerts
// name the group they arose in. The ID, tag name and description are fixed here, and alerta()
// repeats them, so a change in one needs the same change in the other. Well-formedness is checked
// here too, so each test using the helper gets it.
Campo campo(F tipo, int min, int max, int ocorrencias, const TValorCampo& valor, TGeradorOpcoes opcoes = {}) {
  TGerador g;
  g.Opcoes = opcoes;
  g.GerarGrupo(QStringLiteral("g"));
  g.GerarCampo(tipo, QStringLiteral("X01"), QStringLiteral("c"), min, max, ocorrencias, valor, QStringLiteral("Campo"));
  g.GerarGrupo(QStringLiteral("/g"));
  EXPECT_TRUE(xmllintAceita(g.ArquivoFormatoXML())) << g.ArquivoFormatoXML().toStdString();
  return {g.ArquivoFormatoXML(), g.ListaDeAlertas};
}

// Builds the full alert for a field written by campo(): group path, ID, tag and description, then
// the message and a closing full stop.
QString alerta(const char* mensagem) {
  return QStringLiteral("TAG:<g> ID:X01/c(Campo) - ") + QString::fromUtf8(mensagem) + QLatin1Char('.');
}

TEST(GeradorXml, CamposPorFormato) {
  TGeradorOpcoes semDecimais;
  // Used for the row where 12.0 is expected as 12 instead of 12.00.
  semDecimais.SuprimirDecimais = true;
  TGeradorOpcoes cheio;
  // Makes an empty required field come out as an opening and a closing tag instead of the
  // self-closed form.
  cheio.TagVaziaNoFormatoResumido = false;
  const QDateTime momento(QDate(2012, 3, 15), QTime(14, 5, 9));
  // One row is one call of campo() with the exact XML expected. An integer 7 with minimum 2 gives
  // 07, and 123 with maximum 2 keeps its last two digits, 23. The date 1899-12-30 counts as empty.
  // Text loses outer blanks, repeated blanks and accents, and a degree sign becomes a blank.
  const struct {
    F tipo;
    // With ocorrencias 0 a zero or empty value is left out; with 1 it is written, as 0.00 or an
    // empty element. One exception is pinned: an optional numeric field of three blanks still
    // gives an empty pair of tags, while a null string gives nothing.
    int min, max, ocorrencias;
    // The C++ type of the value matters as well as the format: rows pass doubles, integers, money,
    // dates, times and strings. The money row holds 12345678 ten-thousandths, which is 1234.5678.
    TValorCampo valor;
    const char* xml;
    // Kept last so that an empty pair of braces in a row means the default options.
    TGeradorOpcoes opcoes;
  } casos[] = {
      {F::fcDecimal2, 1, 15, 1, 1.5, "<g><c>1.50</c></g>", {}},
      {F::fcDecimal2, 1, 15, 0, 0.0, "<g></g>", {}},
      {F::fcDecimal2, 1, 15, 1, 0.0, "<g><c>0.00</c></g>", {}},
      {F::fcDecimal2, 1, 15, 1, 0.1 + 0.2, "<g><c>0.30</c></g>", {}},
      {F::fcDecimal2, 1, 15, 1, 12.0, "<g><c>12</c></g>", semDecimais},
      {F::fcDecimal4, 1, 15, 1, TMoeda::DeDezMilesimos(12345678), "<g><c>1234.5678</c></g>", {}},
      {F::fcDecimal10, 1, 21, 1, 1.2345678901, "<g><c>1.2345678901</c></g>", {}},
      {F::fcDecimal3, 1, 15, 1, -2.5, "<g><c>-2.500</c></g>", {}},
      {F::fcInteiro, 2, 2, 1, 7, "<g><c>07</c></g>", {}},
      {F::fcInteiro, 2, 2, 1, 123, "<g><c>23</c></g>", {}},
      {F::fcInteiro, 1, 9, 0, 0, "<g></g>", {}},
      {F::fcInteiro, 1, 9, 1, 0, "<g><c>0</c></g>", {}},
      {F::fcData, 10, 10, 1, momento, "<g><c>2012-03-15</c></g>", {}},
      {F::fcDataHora, 19, 19, 1, momento, "<g><c>2012-03-15T14:05:09</c></g>", {}},
      {F::fcHora, 8, 8, 1, momento.time(), "<g><c>14:05:09</c></g>", {}},
      {F::fcData, 0, 10, 1, QDate(1899, 12, 30), "<g><c/></g>", {}},
      {F::fcData, 0, 10, 1, QDate(1899, 12, 30), "<g><c></c></g>", cheio},
      {F::fcData, 10, 10, 0, QDate(1899, 12, 30), "<g></g>", {}},
      {F::fcNumerico, 0, 8, 0, QStringLiteral("   "), "<g><c></c></g>", {}},
      {F::fcNumerico, 0, 8, 0, QString(), "<g></g>", {}},
      {F::fcTexto, 1, 60, 1, QStringLiteral("  Ação & <b>  \"x\"\n"), "<g><c>Acao &amp; &lt;b&gt; &quot;x&quot;</c></g>", {}},
      {F::fcTexto, 1, 60, 1, QStringLiteral("Temperatura 20°C"), "<g><c>Temperatura 20 C</c></g>", {}},
      {F::fcTexto, 1, 2, 1, QStringLiteral("x"), "<g><c>x</c></g>", {}},
  };
  for (const auto& c : casos) {
    const Campo r = campo(c.tipo, c.min, c.max, c.ocorrencias, c.valor, c.opcoes);
    EXPECT_EQ(r.xml, QString::fromUtf8(c.xml)) << c.xml;
    // The rows must raise no alert at all. That includes 0.1 + 0.2, whose binary remainder far
    // behind the decimal point must not count as extra decimals.
    EXPECT_TRUE(r.alertas.isEmpty()) << c.xml << " " << r.alertas.join(QLatin1Char('|')).toStdString();
  }
}

TEST(GeradorXml, AlertasDeTamanhoDecimaisEConteudo) {
  // Too many decimals raise an alert, but the rounded value is still written.
  Campo r = campo(F::fcDecimal2, 1, 15, 1, 1.234);
  EXPECT_EQ(r.xml, QStringLiteral("<g><c>1.23</c></g>"));
  EXPECT_EQ(r.alertas, QStringList{alerta("Numero máximo de casas decimais permitidas 2")});

  // Rounded as money is: an exact half goes up.
  r = campo(F::fcDecimal2, 1, 15, 1, 1.005);
  EXPECT_EQ(r.xml, QStringLiteral("<g><c>1.01</c></g>"));
  EXPECT_EQ(r.alertas, QStringList{alerta("Numero máximo de casas decimais permitidas 2")});

  // 1250 ten-thousandths are exactly 0.1250. Rounding halves to the even digit would give 0.12
  // here.
  r = campo(F::fcDecimal2, 1, 15, 1, TMoeda::DeDezMilesimos(1250));
  EXPECT_EQ(r.xml, QStringLiteral("<g><c>0.13</c></g>"));
  EXPECT_EQ(r.alertas, QStringList{alerta("Numero máximo de casas decimais permitidas 2")});

  // One character over the maximum. Unlike an integer that is too long, text is not cut: it is
  // written whole and the alert quotes it.
  const QString longo = QString(61, QLatin1Char('a'));
  r = campo(F::fcTexto, 1, 60, 1, longo);
  EXPECT_EQ(r.xml, QStringLiteral("<g><c>") + longo + QStringLiteral("</c></g>"));
  EXPECT_EQ(r.alertas.value(0), QStringLiteral("TAG:<g> ID:X01/c(Campo) - Tamanho maior que o máximo permitido [") +
                                    longo + QStringLiteral("]."));

  r = campo(F::fcTexto, 3, 60, 1, QStringLiteral("ab"));
  EXPECT_EQ(r.alertas, QStringList{alerta("Tamanho menor que o mínimo permitido [ab]")});

  // A letter in a numeric field raises an alert and still reaches the document unchanged.
  r = campo(F::fcNumerico, 1, 8, 1, QStringLiteral("12a4"));
  EXPECT_EQ(r.xml, QStringLiteral("<g><c>12a4</c></g>"));
  EXPECT_EQ(r.alertas, QStringList{alerta("Conteúdo inválido")});

  // Blanks are trimmed first, so a required text made of them counts as no value.
  r = campo(F::fcTexto, 1, 60, 1, QStringLiteral("   "));
  EXPECT_EQ(r.xml, QStringLiteral("<g><c/></g>"));
  EXPECT_EQ(r.alertas, QStringList{alerta("Nenhum valor informado")});
}

TEST(GeradorXml, CampoObrigatorioVazioNoCaminhoDoGrupo) {
  TGerador g;
  g.GerarGrupo(QStringLiteral("ide"), QStringLiteral("B01"));
  g.GerarCampo(F::fcTexto, QStringLiteral("B04"), QStringLiteral("natOp"), 1, 60, 1, QString(),
               QStringLiteral("Descrição da Natureza da Operação"));
  g.GerarGrupo(QStringLiteral("/ide"));
  EXPECT_EQ(g.ArquivoFormatoXML(), QStringLiteral("<ide><natOp/></ide>"));
  // The alert's path names the group by its tag, ide, while the ID is the one of the field, B04,
  // not the group's B01.
  EXPECT_EQ(g.ListaDeAlertas, QStringList{QStringLiteral(
                                  "TAG:<ide> ID:B04/natOp(Descrição da Natureza da Operação) - Nenhum valor informado.")});
  // Closing the group must take it off the path again, or later alerts would name the wrong place.
  EXPECT_TRUE(g.TagNivel.isEmpty());
  EXPECT_TRUE(xmllintAceita(g.ArquivoFormatoXML()));
}

TEST(GeradorXml, CnpjOuCpf) {
  TGerador g;
  g.GerarGrupo(QStringLiteral("emit"), QStringLiteral("C01"));
  // The number of digits, counted without punctuation, picks the element: 11 make a CPF, 14 a
  // CNPJ.
  g.GerarCampoCNPJCPF(QStringLiteral("C02"), QStringLiteral("C02a"), QStringLiteral("111.444.777-35"), 1058);
  g.GerarCampoCNPJCPF(QStringLiteral("C02"), QStringLiteral("C02a"), QStringLiteral("11222333000181"), 1058);
  // With 5 instead of 1058 as the last argument the content is not examined: an empty CNPJ is
  // written and no alert raised.
  g.GerarCampoCNPJCPF(QStringLiteral("C02"), QStringLiteral("C02a"), QStringLiteral("whatever"), 5);
  // Has to stand before the two bad numbers below, since the alert list keeps growing over the
  // generator's life.
  EXPECT_TRUE(g.ListaDeAlertas.isEmpty()) << g.ListaDeAlertas.join(QLatin1Char('|')).toStdString();
  // Eight digits fit neither kind, so no element is written and just the alert remains. That is
  // why five calls give four elements.
  g.GerarCampoCNPJCPF(QStringLiteral("C02"), QStringLiteral("C02a"), QStringLiteral("12345678"), 1058);
  // The last check digit is wrong, since the valid number ends in 81. The number is written all
  // the same, with an alert.
  g.GerarCampoCNPJCPF(QStringLiteral("C02"), QStringLiteral("C02a"), QStringLiteral("11222333000182"), 1058);
  g.GerarGrupo(QStringLiteral("/emit"));
  EXPECT_EQ(g.ArquivoFormatoXML(),
            QStringLiteral("<emit><CPF>11144477735</CPF><CNPJ>11222333000181</CNPJ><CNPJ/>"
                           "<CNPJ>11222333000182</CNPJ></emit>"));
  EXPECT_TRUE(xmllintAceita(g.ArquivoFormatoXML()));
  // The first ID names both alternatives because the length did not decide between them; the
  // second names the CNPJ that was chosen.
  EXPECT_EQ(g.ListaDeAlertas,
            (QStringList{QStringLiteral("TAG:<emit> ID:C02-C02a/CNPJ-CPF(CNPJ/CPF) - Nenhum valor informado."),
                         QStringLiteral("TAG:<emit> ID:C02/CNPJ(CNPJ) - Conteúdo inválido.")}));
}

TEST(GeradorXml, DocumentoComDeclaracaoAtributosIndentacaoETextoInserido) {
  TGerador g;
  // Each indenting level adds three blanks, so two open groups give the six checked below, and
  // lines end in \r\n.
  g.Opcoes.IdentarXML = true;
  // Each entry is a tag with its first attribute, as the groups below are opened. With these
  // listed, the alert for the refused text shows an empty path although NFe and infNFe are still
  // open.
  g.TagsForaDoNivel = QStringLiteral("|?xml version|NFe xmlns|infNFe versao|");
  // The false keeps the declaration from adding an indentation level. It also gets no closing
  // call.
  g.GerarGrupo(QStringLiteral("?xml"), {}, false,
               {{QStringLiteral("version"), QStringLiteral("1.0")}, {QStringLiteral("encoding"), QStringLiteral("UTF-8")}});
  g.GerarGrupo(QStringLiteral("NFe"), {}, true, {{QStringLiteral("xmlns"), QStringLiteral("http://www.portalfiscal.inf.br/nfe")}});
  // The Id holds a quote and markup characters to show that attribute values are escaped.
  g.GerarGrupo(QStringLiteral("infNFe"), QStringLiteral("A01"), true,
               {{QStringLiteral("versao"), QStringLiteral("2.00")}, {QStringLiteral("Id"), QStringLiteral("a\"<&>b")}});
  g.GerarCampo(F::fcTexto, QStringLiteral("B04"), QStringLiteral("natOp"), 1, 60, 1, QStringLiteral("VENDA"));
  // Ready XML goes in as it is: its &amp; must not turn into &amp;amp;.
  EXPECT_TRUE(g.GerarTexto(QStringLiteral("<protNFe versao=\"2.00\"><xMotivo>A &amp; B &lt;x&gt;</xMotivo></protNFe>")));
  // The b element is not closed, so the text is refused as a whole: false, one alert, and nothing
  // of it in the document.
  EXPECT_FALSE(g.GerarTexto(QStringLiteral("<a><b></a>")));
  g.GerarGrupo(QStringLiteral("/infNFe"));
  g.GerarGrupo(QStringLiteral("/NFe"));
  const QString xml = g.ArquivoFormatoXML();
  EXPECT_TRUE(xmllintAceita(xml)) << xml.toStdString();
  EXPECT_TRUE(xml.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"))) << xml.toStdString();
  EXPECT_TRUE(xml.contains(QStringLiteral("Id=\"a&quot;&lt;&amp;&gt;b\""))) << xml.toStdString();
  // Two open indenting groups: six blanks before the field.
  EXPECT_TRUE(xml.contains(QStringLiteral("\r\n      <natOp>VENDA</natOp>\r\n"))) << xml.toStdString();
  EXPECT_TRUE(xml.contains(QStringLiteral("<xMotivo>A &amp; B &lt;x&gt;</xMotivo>"))) << xml.toStdString();
  EXPECT_FALSE(xml.contains(QStringLiteral("<b>")));
  EXPECT_EQ(g.ListaDeAlertas, QStringList{QStringLiteral("TAG: ID:/(XML) - Conteúdo inválido.")});
  // The level counter lives in the options themselves and has to be back at zero once the groups
  // opened with true are closed.
  EXPECT_EQ(g.Opcoes.NivelAtual, 0);
}

// The generator writes its markup itself; the bytes must be those libxml2's
// own text writer gives for the same calls: escapes in text and attributes,
// characters outside ASCII, empty and self-closed elements, the declaration.
TEST(GeradorXml, MesmosBytesQueOEscritorDaBiblioteca) {
  const QString texto = QStringLiteral("Ação & <b> \"x\" 'y'\r>1");
  // Tab, line feed and carriage return are here because an XML reader turns them into blanks
  // inside an attribute unless they are written as references. The last character lies beyond 16
  // bits and takes two QChars.
  const QString atributo = QStringLiteral("é<&>\"\t\n\r\u20AC\U0001F600");
  // Returns a pointer into the byte array, so the array has to outlive the library call. That is
  // why a and t are named variables below rather than temporaries.
  const auto utf8 = [](const QByteArray& b) { return reinterpret_cast<const xmlChar*>(b.constData()); };
  // Without a declaration the library writes characters outside ASCII in
  // attribute values as references; after one naming UTF-8, as they are.
  for (const bool declarado : {false, true}) {
    TGerador g;
    // These two options change the text before it is written. The library does not do that, so the
    // outputs could not match with them on.
    g.Opcoes.RetirarAcentos = false;
    g.Opcoes.RetirarEspacos = false;
    if (declarado)
      g.GerarGrupo(QStringLiteral("?xml"), {}, false,
                   {{QStringLiteral("version"), QStringLiteral("1.0")}, {QStringLiteral("encoding"), QStringLiteral("UTF-8")}});
    g.GerarGrupo(QStringLiteral("NFe"), {}, true, {{QStringLiteral("a"), atributo}, {QStringLiteral("b"), QStringLiteral("2")}});
    g.GerarCampo(F::fcTexto, "X01", "t", 1, 60, 1, texto);
    // The minimum of 0 lets a required field be empty without an alert; it comes out self-closed.
    g.GerarCampo(F::fcTexto, "X02", "v", 0, 60, 1, QString());
    // A trailing slash in the name writes a self-closed element, which needs no closing call.
    g.GerarGrupo(QStringLiteral("e/"), {}, false, {{QStringLiteral("c"), QStringLiteral("3")}});
    // A group opened and closed with nothing inside keeps both tags, the counterpart of
    // xmlTextWriterFullEndElement below.
    g.GerarGrupo(QStringLiteral("h"));
    g.GerarGrupo(QStringLiteral("/h"));
    g.GerarGrupo(QStringLiteral("/NFe"));

    xmlBufferPtr buffer = xmlBufferCreate();
    xmlTextWriterPtr w = xmlNewTextWriterMemory(buffer, 0);
    const QByteArray a = atributo.toUtf8(), t = texto.toUtf8();
    if (declarado) xmlTextWriterStartDocument(w, "1.0", "UTF-8", nullptr);
    // The same sequence as the generator calls above; the two lists must be changed together.
    // Attributes come straight after their start tag, since the writer cannot add them once
    // content has begun.
    xmlTextWriterStartElement(w, BAD_CAST "NFe");
    xmlTextWriterWriteAttribute(w, BAD_CAST "a", utf8(a));
    xmlTextWriterWriteAttribute(w, BAD_CAST "b", BAD_CAST "2");
    xmlTextWriterStartElement(w, BAD_CAST "t");
    xmlTextWriterWriteString(w, utf8(t));
    xmlTextWriterFullEndElement(w);
    xmlTextWriterStartElement(w, BAD_CAST "v");
    xmlTextWriterEndElement(w);
    xmlTextWriterStartElement(w, BAD_CAST "e");
    xmlTextWriterWriteAttribute(w, BAD_CAST "c", BAD_CAST "3");
    xmlTextWriterEndElement(w);
    xmlTextWriterStartElement(w, BAD_CAST "h");
    xmlTextWriterFullEndElement(w);
    xmlTextWriterFullEndElement(w);
    // The writer may still hold output, so it is flushed before the buffer is read.
    xmlTextWriterFlush(w);
    // Copies the bytes, because the buffer is freed before the comparison.
    const std::string esperado(reinterpret_cast<const char*>(xmlBufferContent(buffer)), size_t(xmlBufferLength(buffer)));
    // The writer goes first because it still refers to the buffer.
    xmlFreeTextWriter(w);
    xmlBufferFree(buffer);

    EXPECT_EQ(g.ArquivoFormatoXML().toStdString(), esperado) << declarado;
    EXPECT_TRUE(g.ListaDeAlertas.isEmpty()) << g.ListaDeAlertas.join(QLatin1Char('|')).toStdString();
  }
}

TEST(GeradorXml, TextoEmRegistrosDoLeiaute) {
  // The mark that follows a field's name in the layout and shows where its value belongs.
  const QChar m(0xA8);
  TGerador g;
  // Each line ties an ID in angle brackets to the record written for it. Fields are named in
  // capitals and filled from tags and attributes, so versao fills VERSAO.
  g.LayoutArquivoTXT = QStringList{QStringLiteral("<A01>   A|VERSAO%1|^ID^|").arg(m),
                                   QStringLiteral("<B01>   B|CUF%1|NATOP%1|").arg(m),
                                   QStringLiteral("<C02A>  C02A|CPF%1|").arg(m),
                                   QStringLiteral("<X01>   X|MODFRETE%1|").arg(m)};
  g.GerarGrupo(QStringLiteral("infNFe"), QStringLiteral("A01"), true, {{QStringLiteral("versao"), QStringLiteral("2.00")}});
  g.GerarGrupo(QStringLiteral("ide"), QStringLiteral("B01"));
  g.GerarCampo(F::fcInteiro, QStringLiteral("B02"), QStringLiteral("cUF"), 2, 2, 1, 35);
  g.GerarGrupo(QStringLiteral("/ide"));
  g.GerarGrupo(QStringLiteral("dest"), QStringLiteral("C02a"));
  g.GerarCampo(F::fcTexto, QStringLiteral("C02a"), QStringLiteral("CPF"), 11, 11, 1, QStringLiteral("11144477735"));
  g.GerarGrupo(QStringLiteral("/dest"));
  // Nothing is written in this group, so its X record does not appear in the result.
  g.GerarGrupo(QStringLiteral("transp"), QStringLiteral("X01"));
  g.GerarGrupo(QStringLiteral("/transp"));
  g.GerarGrupo(QStringLiteral("/infNFe"));
  // Puts the argument where the layout has ^ID^. It is called after the last group is closed.
  g.FinalizarTXT(QStringLiteral("NFe123"));
  // NATOP got no value and stays as an empty place between bars. The third record begins with C02a
  // as the group's ID was passed, not with the layout's C02A.
  EXPECT_EQ(g.ArquivoFormatoTXT, QStringLiteral("A|2.00|NFe123|\r\nB|35||\r\nC02a|11144477735|\r\n"));
}

}  // namespace
