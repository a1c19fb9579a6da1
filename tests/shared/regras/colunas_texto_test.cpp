// A field's text in its columns on a raw printer: cut visibly at a
// character (never inside an accented letter), values never cut, wrapped
// in its own column where the row has room for lines; checked on the bytes
// the printer's code page gives.
#include "shared/regras/colunas_texto.h"

#include <gtest/gtest.h>

namespace {

using ColunasTexto::Conteudo;

const QString kNome = QStringLiteral("JOSÉ ANTÔNIO DE ASSUNÇÃO ÁVILA MAGALHÃES E CONCEIÇÃO LTDA ME");

TEST(ColunasTexto, CortaVisivelNuncaUmValor) {
  const struct {
    QString texto;
    int largura;
    Conteudo conteudo;
    QString esperado;
  } casos[] = {
      {QStringLiteral("ARROZ"), 10, Conteudo::Automatico, QStringLiteral("ARROZ")},
      {QStringLiteral("ARROZ TIPO 1"), 12, Conteudo::Automatico, QStringLiteral("ARROZ TIPO 1")},
      // One over: the last column shows the cut (after the last letter).
      {QStringLiteral("ARROZ TIPO 1!"), 12, Conteudo::Automatico, QStringLiteral("ARROZ TIPO>")},
      {QStringLiteral("ARROZ TIPO 1!"), 13, Conteudo::Automatico, QStringLiteral("ARROZ TIPO 1!")},
      // Blanks before the mark are not kept: the mark follows the last letter.
      {QStringLiteral("ARROZ TIPO 1 AGULHINHA"), 7, Conteudo::Automatico, QStringLiteral("ARROZ>")},
      {kNome, 20, Conteudo::Automatico, QStringLiteral("JOSÉ ANTÔNIO DE ASS>")},
      // Decomposed accents (as pasted from some systems) count one column.
      {QStringLiteral("JOSE\u0301 ANTO\u0302NIO"), 6, Conteudo::Automatico, QStringLiteral("JOSÉ>")},
      {QStringLiteral("9.999.999,99"), 8, Conteudo::Automatico, QStringLiteral("9.999.999,99")},
      {QStringLiteral("VN-0000000012345/2026-ABCD-F01"), 12, Conteudo::Automatico,
       QStringLiteral("VN-0000000012345/2026-ABCD-F01")},
      {QStringLiteral("31/12/2026"), 5, Conteudo::Automatico, QStringLiteral("31/12/2026")},
      {QStringLiteral("7891234567895"), 6, Conteudo::Inteiro, QStringLiteral("7891234567895")},
      // A digit in a free text with blanks does not make it a value.
      {QStringLiteral("PARAFUSO 3/8 ZINCADO"), 10, Conteudo::Automatico, QStringLiteral("PARAFUSO>")},
      {QStringLiteral("7891234567895"), 6, Conteudo::Texto, QStringLiteral("78912>")},
      {QStringLiteral("ABC"), 0, Conteudo::Texto, QString()},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto.toStdString());
    EXPECT_EQ(ColunasTexto::Cortar(c.texto, c.largura, c.conteudo), c.esperado);
  }
}

// The printer's code page: one byte a column, an accented letter one byte
// whole on either side of the cut, nothing outside it but a single sign.
TEST(ColunasTexto, UmByteUmaColunaNoCodigoDaImpressora) {
  const QString varios[] = {kNome, QStringLiteral("CAFE\u0301 COM AC\u0327U\u0301CAR"),
                            QStringLiteral("“Aspas” – travessão… 5€ Gdańsk Ærø 😀 fim")};
  for (const QString& texto : varios)
    for (int largura = 1; largura <= 62; ++largura) {
      SCOPED_TRACE(texto.toStdString() + " " + std::to_string(largura));
      const QString coluna = ColunasTexto::Esquerda(texto, largura, Conteudo::Texto);
      const QByteArray bytes = coluna.toLatin1();
      EXPECT_EQ(bytes.size(), largura);
      EXPECT_EQ(QString::fromLatin1(bytes), coluna);  // every character in the code page
      EXPECT_FALSE(bytes.contains('?') && !texto.contains(QStringLiteral("😀")));
    }
  EXPECT_EQ(ColunasTexto::Imprimivel(QStringLiteral("“Aspas” – 5€ Gdańsk 😀")).toLatin1(),
            QByteArray("\"Aspas\" - 5E Gdansk ?"));
  EXPECT_EQ(ColunasTexto::Largura(QStringLiteral("\x0f") + QStringLiteral("CAFE\u0301")), 4);
  EXPECT_EQ(ColunasTexto::Direita(QStringLiteral("1.234,56"), 10), QStringLiteral("  1.234,56"));
  EXPECT_EQ(ColunasTexto::Direita(QStringLiteral("9.999.999,99"), 6), QStringLiteral("9.999.999,99"));
  EXPECT_EQ(ColunasTexto::Centro(QStringLiteral("ABC"), 8), QStringLiteral("  ABC   "));
}

TEST(ColunasTexto, QuebraSemPerderNada) {
  const struct {
    QString texto;
    int largura;
    QStringList esperado;
  } casos[] = {
      {QString(), 10, {QString()}},
      {QStringLiteral("CURTO"), 10, {QStringLiteral("CURTO")}},
      {kNome, 24,
       {QStringLiteral("JOSÉ ANTÔNIO DE ASSUNÇÃO"), QStringLiteral("ÁVILA MAGALHÃES E"), QStringLiteral("CONCEIÇÃO LTDA ME")}},
      {QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"), 10,
       {QStringLiteral("ABCDEFGHIJ"), QStringLiteral("KLMNOPQRST"), QStringLiteral("UVWXY")}},
      {QStringLiteral("LINHA UM\r\nLINHA DOIS"), 20, {QStringLiteral("LINHA UM"), QStringLiteral("LINHA DOIS")}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto.toStdString());
    const QStringList l = ColunasTexto::Quebrar(c.texto, c.largura);
    EXPECT_EQ(l, c.esperado);
    for (const QString& linha : l) EXPECT_LE(linha.size(), c.largura);
  }
}

TEST(ColunasTexto, FatiasERotulos) {
  EXPECT_EQ(ColunasTexto::Fatiar(QStringLiteral("ABCDEFGHIJ"), 4, 3),
            (QStringList{QStringLiteral("ABCD"), QStringLiteral("EFG"), QStringLiteral("HIJ")}));
  EXPECT_EQ(ColunasTexto::Fatiar(QStringLiteral("ABCD    "), 4, 3), QStringList{QStringLiteral("ABCD")});
  EXPECT_EQ(ColunasTexto::Rotulado(QStringLiteral("Cliente:"), kNome, 30, QStringLiteral(" UF:SP")),
            (QStringList{QStringLiteral("Cliente:JOSÉ ANTÔNIO DE ASSUNÇÃO ÁVILA"),
                         QStringLiteral("        MAGALHÃES E CONCEIÇÃO LTDA ME UF:SP")}));
}

TEST(ColunasTexto, LinhaDeColunasQuebraNaPropriaColuna) {
  using ColunasTexto::Coluna;
  const QStringList l = ColunasTexto::LinhasColunas(
      {Coluna{QStringLiteral("123456"), 6}, Coluna{kNome, 24},
       Coluna{QStringLiteral("9.999.999,99"), 9, Qt::AlignRight}},
      QStringLiteral("|"));
  ASSERT_EQ(l.size(), 3);
  EXPECT_EQ(l[0], QStringLiteral("123456|JOSÉ ANTÔNIO DE ASSUNÇÃO|9.999.999,99"));  // the amount whole, its column wider
  EXPECT_EQ(l[1], QStringLiteral("      |ÁVILA MAGALHÃES E       |"));
  EXPECT_EQ(l[2], QStringLiteral("      |CONCEIÇÃO LTDA ME       |"));
  // Without wrapping the name stays on its row, cut visibly.
  const QStringList u = ColunasTexto::LinhasColunas(
      {Coluna{kNome, 10, Qt::AlignLeft, Conteudo::Texto, false}, Coluna{QStringLiteral("1,00"), 6, Qt::AlignRight}});
  EXPECT_EQ(u, QStringList{QStringLiteral("JOSÉ ANTÔ>  1,00")});
}

}  // namespace
