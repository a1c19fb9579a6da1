// The rules of the operations on issued notes: the protocol read from an
// answer, the ledger rows carried to a kept document's new number, the
// numbers of referenced paper notes and the correction letter's verdict.
#include <gtest/gtest.h>

#include "nfe/regras/nfe_operacoes_regras.h"

TEST(NfeOperacoesRegras, TextoEntreMarcas) {
  struct Caso {
    const char *texto, *esperado;
  } casos[] = {
      {"<protNFe><nProt>135120000001234</nProt></protNFe>", "135120000001234"},
      {"<PROTNFE><NPROT>135120000009999</NPROT></PROTNFE>", "135120000009999"},
      {"<nProt>135120000001234", ""},
      {"</nProt>x<nProt>", ""},
      {"sem protocolo", ""},
  };
  // The marks are searched without regard to case, so an answer in capitals is read with the same
  // lower-case marks. A missing closing mark, or one that stands before the opening mark, gives an
  // empty text and not a partial number.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(NfeOperacoes::ExtractBetweenTags(QString::fromLatin1(c.texto), QStringLiteral("<nProt>"),
                                               QStringLiteral("</nProt>")),
              QLatin1String(c.esperado));
  }
}

TEST(NfeOperacoesRegras, DocumentosDoMovimentoEParcelasRenumeradas) {
  struct Caso {
    const char *documento, *numero;
    bool doMovimento;
    const char* renumerado;  // under "VN-00000002/26"
  } casos[] = {
      {"VN000010", "VN000010", true, "VN-00000002/26"},
      {"VN000010-F01", "VN000010", true, "VN-00000002/26-F01"},
      {"VN000010-F12", "VN000010", true, "VN-00000002/26-F12"},
      {"VN0000101-F01", "VN000010", false, "VN-00000002/26-F01"},
      {"VN000010X", "VN000010", false, "VN-00000002/26X"},
  };
  // A document belongs to the movement when it is the number itself or the number followed by an
  // instalment suffix such as -F01. VN0000101-F01 begins with the same characters but is another
  // number. DocumentoRenumerado does not repeat this test: it also renames the last two rows, so
  // the caller has to ask DocumentoDoMovimento first.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.documento);
    EXPECT_EQ(NfeOperacoes::DocumentoDoMovimento(QLatin1String(c.documento), QLatin1String(c.numero)), c.doMovimento);
    EXPECT_EQ(NfeOperacoes::DocumentoRenumerado(QLatin1String(c.documento), QLatin1String(c.numero),
                                                QStringLiteral("VN-00000002/26")),
              QLatin1String(c.renumerado));
  }
  // DV is a type that is kept; PV is not, and the answer for it is an empty text.
  EXPECT_EQ(NfeOperacoes::TipoMantido(QStringLiteral("DV000001")), QStringLiteral("DV"));
  EXPECT_EQ(NfeOperacoes::TipoMantido(QStringLiteral("PV000001")), QString());
}

TEST(NfeOperacoesRegras, NumerosDeNotaReferenciadaEMotivoDoEvento) {
  struct Caso {
    const char* texto;
    int largura;
    const char* esperado;  // null: refused
  } casos[] = {{"1", 3, "001"}, {"123", 9, "000000123"}, {"", 3, "000"}, {"1/2", 3, "012"}, {"1A", 3, nullptr},
               {" 7 ", 9, "000000007"}};
  // Slashes and outer blanks are dropped before the zeros are added, so 1/2 at width 3 becomes
  // 012. An empty text becomes all zeros, while a letter refuses the whole value.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    const std::optional<QString> r = NfeOperacoes::NumeroReferencia(QLatin1String(c.texto), c.largura);
    // value_or turns an unexpected refusal into a readable mismatch instead of an exception.
    if (c.esperado)
      EXPECT_EQ(r.value_or("<recusado>"), QLatin1String(c.esperado));
    else
      EXPECT_FALSE(r.has_value());
  }
  // Status 578 adds advice about the system clock to the reason; 135 leaves the reason as
  // received.
  EXPECT_EQ(NfeOperacoes::MotivoDoEvento(578, QStringLiteral("Rejeição: data")),
            QStringLiteral("Rejeição: data. Ajuste a data/hora do sistema."));
  EXPECT_EQ(NfeOperacoes::MotivoDoEvento(135, QStringLiteral("Evento registrado")), QStringLiteral("Evento registrado"));
}

TEST(NfeOperacoesRegras, CartaDeCorrecaoResultadoEContador) {
  // Status 128 belongs to the outer answer and appears in both cases. Success depends on the 135
  // inside retEvento, so reading the first cStat alone would report a failure here.
  EXPECT_EQ(NfeOperacoes::ResultadoCartaCorrecao(
                QStringLiteral("<retEnvEvento><cStat>128</cStat><retEvento><cStat>135</cStat></retEvento></retEnvEvento>")),
            QStringLiteral("Enviada com sucesso"));
  EXPECT_EQ(NfeOperacoes::ResultadoCartaCorrecao(QStringLiteral("<retEnvEvento><cStat>128</cStat></retEnvEvento>")),
            QStringLiteral("Falha ao enviar"));
  // The count has no thousands separator, and a line break counts as one character: a, break and b
  // make 3.
  EXPECT_EQ(NfeOperacoes::ContadorCartaCorrecao(QString(1000, QLatin1Char('a'))),
            QStringLiteral("Preenchido: 1000 caraceteres."));
  EXPECT_EQ(NfeOperacoes::ContadorCartaCorrecao(QStringLiteral("a\nb")), QStringLiteral("Preenchido: 3 caraceteres."));
}
