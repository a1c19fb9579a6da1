// The XML reader: groups by level and occurrence, fields by kind, attributes,
// the same answer written with a namespace prefix, CDATA and comments, and a
// text that is not XML.
#include <gtest/gtest.h>

#include "nfe/regras/leitor.h"
#include "nfe/regras/nfe_texto.h"

namespace {

using F = TpcnFormatoCampo;

// A receipt answer with three protocols; `p` is the element prefix.
QString respostaRecibo(const QString& p = {}) {
  // The prefix arrives with its colon, so "ns2:" is cut to ns2 to declare the namespace.
  const QString ns = p.isEmpty() ? QStringLiteral(" xmlns=\"http://www.portalfiscal.inf.br/nfe\"")
                                 : QStringLiteral(" xmlns:%1=\"http://www.portalfiscal.inf.br/nfe\"").arg(p.chopped(1));
  QString t = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><%1retConsReciNFe versao=\"2.00\"%2>"
                             "<%1cStat>104</%1cStat>")
                  .arg(p, ns);
  // The digit i marks each protocol in several fields: for the second, chave2, second 32 and
  // number 001232. A value taken from the wrong occurrence therefore shows.
  for (int i = 1; i <= 3; ++i)
    t += QStringLiteral("<%1protNFe versao=\"2.00\"><%1infProt Id=\"ID%2\"><%1chNFe>chave%2</%1chNFe>"
                        "<%1dhRecbto>2012-03-15T10:20:3%2-03:00</%1dhRecbto><%1nProt>00123%2</%1nProt>"
                        "<%1xMotivo>A &amp; B %2</%1xMotivo></%1infProt></%1protNFe>")
             .arg(p)
             .arg(i);
  return t + QStringLiteral("</%1retConsReciNFe>").arg(p);
}

TEST(LeitorXml, GruposPorOcorrenciaECampos) {
  // The names asked for below carry no prefix, and both spellings must give the same values.
  for (const QString& prefixo : {QString(), QStringLiteral("ns2:")}) {
    TLeitor l;
    l.CarregarStream(respostaRecibo(prefixo));
    // Level 1, second occurrence, counted from 1. The text returned starts with the opening tag,
    // prefix and attributes included, but leaves out the group's closing tag.
    const QString segundo = l.ExtrairGrupo(1, QStringLiteral("protNFe"), {}, 2);
    EXPECT_TRUE(segundo.startsWith(QStringLiteral("<%1protNFe").arg(prefixo))) << segundo.toStdString();
    EXPECT_TRUE(segundo.contains(QStringLiteral("versao=\"2.00\"")));
    EXPECT_FALSE(segundo.endsWith(QStringLiteral("protNFe>"))) << segundo.toStdString();
    EXPECT_EQ(l.LerCampo(F::fcTexto, QStringLiteral("chNFe")).Texto(), QStringLiteral("chave2"));
    // Names are matched without regard to case, and entities come back decoded.
    EXPECT_EQ(l.LerCampo(F::fcTexto, QStringLiteral("xmotivo")).Texto(), QStringLiteral("A & B 2"));
    // As an integer 001232 loses its zeros; read as text further down it keeps them.
    EXPECT_EQ(l.LerCampo(F::fcInteiro, QStringLiteral("nProt")).Inteiro(), 1232);
    EXPECT_EQ(l.LerCampo(F::fcDataHora, QStringLiteral("dhRecbto")).DataHora(),
              QDateTime(QDate(2012, 3, 15), QTime(10, 20, 32)));
    // An absent field gives zero, not an exception.
    EXPECT_EQ(l.LerCampo(F::fcInteiro, QStringLiteral("ausente")).Inteiro(), 0);
    EXPECT_EQ(l.LerAtributo(QStringLiteral("versao=")), QStringLiteral("2.00"));
    // An element name before the attribute reaches into an inner element; the attribute name
    // alone, as above, finds the one on the group itself.
    EXPECT_EQ(l.LerAtributo(QStringLiteral("infProt Id")), QStringLiteral("ID2"));
    // An inner group at the next level, read from the one held.
    EXPECT_FALSE(l.ExtrairGrupo(2, QStringLiteral("infProt")).isEmpty());
    EXPECT_EQ(l.LerCampo(F::fcTexto, QStringLiteral("nProt")).Texto(), QStringLiteral("001232"));
    // There are three protocols. Asking for a fourth gives nothing and also drops the group held
    // before, so a later read cannot return values left over from it.
    EXPECT_TRUE(l.ExtrairGrupo(1, QStringLiteral("protNFe"), {}, 4).isEmpty());
    EXPECT_TRUE(l.Grupo().isEmpty());
    EXPECT_EQ(l.LerCampo(F::fcTexto, QStringLiteral("chNFe")).Texto(), QString());
    // Every occurrence in turn.
    int n = 0;
    while (!l.ExtrairGrupo(1, QStringLiteral("protNFe"), {}, n + 1).isEmpty()) ++n;
    EXPECT_EQ(n, 3);
  }
}

TEST(LeitorXml, ConversoesPorTipo) {
  TLeitor l;
  l.CarregarStream(QStringLiteral(
      "<g><!-- nota --><xNome><![CDATA[Loja & Cia]]></xNome><vazio/><nNF>00123</nNF><dEmi>2012-03-15</dEmi>"
      "<hSaiEnt>14:05:09</hSaiEnt><vProd>12.50</vProd><neg>-1.5</neg><errada>2012-13-40</errada>"
      "<CPF>11144477735</CPF><num> 0012a </num></g>"));
  l.ExtrairGrupo(1, QStringLiteral("g"));
  EXPECT_EQ(l.LerCampo(F::fcTexto, QStringLiteral("xNome")).Texto(), QStringLiteral("Loja & Cia"));
  EXPECT_EQ(l.LerCampo(F::fcTexto, QStringLiteral("vazio")).Texto(), QString());
  EXPECT_EQ(l.LerCampo(F::fcInteiro, QStringLiteral("NNF")).Inteiro(), 123);
  EXPECT_EQ(l.LerCampo(F::fcData, QStringLiteral("dEmi")).DataHora().date(), QDate(2012, 3, 15));
  // The tag is absent, so the date is invalid rather than an error. A date that is present but
  // impossible, month 13 below, throws.
  EXPECT_FALSE(l.LerCampo(F::fcData, QStringLiteral("dSaiEnt")).DataHora().isValid());
  EXPECT_EQ(l.LerCampo(F::fcHora, QStringLiteral("hSaiEnt")).DataHora().time(), QTime(14, 5, 9));
  EXPECT_DOUBLE_EQ(l.LerCampo(F::fcDecimal2, QStringLiteral("vProd")).Real(), 12.5);
  // The numeric kind trims the blanks but keeps leading zeros and even a letter.
  EXPECT_EQ(l.LerCampo(F::fcNumerico, QStringLiteral("num")).Texto(), QStringLiteral("0012a"));
  // A minus sign is not accepted by this decimal format, so a negative value throws.
  EXPECT_THROW(l.LerCampo(F::fcDecimal2, QStringLiteral("neg")), ErroConversao);
  EXPECT_THROW(l.LerCampo(F::fcData, QStringLiteral("errada")), ErroConversao);
  try {
    l.LerCampo(TpcnFormatoCampo(11), QStringLiteral("nNF"));
    ADD_FAILURE() << "an unknown kind reads";
  } catch (const std::runtime_error& e) {
    // The message gives the tag in capitals, however it was asked for, and the raw content.
    EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Tag <NNF> com conteúdo inválido. 00123"));
  }
  // Takes no tag name; here it finds the CPF, as the group has no CNPJ.
  EXPECT_EQ(l.LerCampoCNPJCPF(), QStringLiteral("11144477735"));
  // Levels are bounded, and 10 is beyond the last one.
  EXPECT_THROW(l.ExtrairGrupo(10, QStringLiteral("g")), std::out_of_range);
}

TEST(LeitorXml, TextoQueNaoEXmlNaoDaGrupo) {
  TLeitor l;
  // nProt is complete, but the unclosed b makes the whole text unreadable, so not even that field
  // is given out.
  l.CarregarStream(QStringLiteral("<a><nProt>123</nProt><b></a>"));
  EXPECT_TRUE(l.ExtrairGrupo(1, QStringLiteral("a")).isEmpty());
  EXPECT_EQ(l.LerCampo(F::fcTexto, QStringLiteral("nProt")).Texto(), QString());
}

TEST(LeitorXml, NotaDeMuitosItensLidaEmTempoLinear) {
  QString t = QStringLiteral("<NFe><infNFe>");
  for (int i = 1; i <= 990; ++i) t += QStringLiteral("<det nItem=\"%1\"><prod><cProd>%1</cProd></prod></det>").arg(i);
  t += QStringLiteral("</infNFe></NFe>");
  TLeitor l;
  l.CarregarStream(t);
  ASSERT_FALSE(l.ExtrairGrupo(1, QStringLiteral("infNFe")).isEmpty());
  qint64 soma = 0;
  // Level 2 is searched inside the group held at level 1, so taking prod at level 3 does not lose
  // the place. The loop ends when item 991 is not found.
  for (int i = 1; !l.ExtrairGrupo(2, QStringLiteral("det"), {}, i).isEmpty(); ++i) {
    l.ExtrairGrupo(3, QStringLiteral("prod"));
    soma += l.LerCampo(F::fcInteiro, QStringLiteral("cProd")).Inteiro();
  }
  // The sum of 1 to 990 is 490545; a skipped item or one read twice would change it.
  EXPECT_EQ(soma, 990 * 991 / 2);
}

}  // namespace
