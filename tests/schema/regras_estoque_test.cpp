// Which movement kinds move stock, in a recount, in a cancellation and when a
// line is posted, the group margin check, and the counters stored document
// numbers give.
#include <gtest/gtest.h>

#include "schema/regras_estoque.h"

namespace {

// Runs the stock rules directly on literal cases, with no database. Each test walks a table whose
// rows hold the inputs and the expected result, and streams the inputs so that a failure names its
// row. The first two tests take the signs a kind has in a recount, for services and in a
// cancellation, and the lists of kinds built from them for SQL. The later ones cover the change a
// posted line makes to the balance, the margin limit and the number cut out of a document code.
TEST(RegrasEstoque, EfeitoDeCadaTipo) {
  struct Caso {
    const char* tipo;
    int recontagem, servico, estorno;
  } casos[] = {
      {"2", 1, 0, -1},  {"4", 1, 0, -1},  {"7", 1, 0, -1},  {"B", 1, 0, -1}, {"Z", 1, 0, -1},
      {"F", 1, 0, -1},  {"1", -1, 0, 1},  {"5", -1, 0, 1},  {"6", -1, 0, 1}, {"8", -1, 0, 1},
      {"U", -1, 0, 1},  {"P", -1, 0, 1},  {"A", -1, 0, 1},  {"0", 0, -1, 1}, {"L", 0, 0, 1},
      {"3", 0, 0, 0},   {"R", 0, 0, 0},   {"X", 0, 0, 0},   {"C", 0, 0, 0},  {"", 0, 0, 0},
      {"12", 0, 0, 0},  {" ", 0, 0, 0},   {"b", 1, 0, -1},
  };
  for (const Caso& c : casos) {
    const QString tipo = QString::fromLatin1(c.tipo);
    EXPECT_EQ(EfeitoNaRecontagem(tipo), c.recontagem) << c.tipo;
    EXPECT_EQ(EfeitoNaRecontagemServico(tipo), c.servico) << c.tipo;
    EXPECT_EQ(EfeitoNoEstorno(tipo), c.estorno) << c.tipo;
  }
}

TEST(RegrasEstoque, TiposSemEstoqueConfiguradosNuncaContam) {
  // The second argument lists kinds that count for nothing, one character each: "2" listed gives
  // 0, while "39" leaves "1" at -1.
  EXPECT_EQ(EfeitoNaRecontagem(QStringLiteral("2"), QStringLiteral("2")), 0);
  EXPECT_EQ(EfeitoNaRecontagem(QStringLiteral("1"), QStringLiteral("39")), -1);
  EXPECT_EQ(EfeitoNaRecontagemServico(QStringLiteral("0"), QStringLiteral("0")), 0);
  EXPECT_EQ(TiposSql(&EfeitoNaRecontagem, 1, QLatin1String(kTiposSemEstoquePadrao)),
            QStringLiteral("'2','4','7','B','F','Z'"));
  EXPECT_EQ(TiposSql(&EfeitoNaRecontagem, -1, QLatin1String(kTiposSemEstoquePadrao)),
            QStringLiteral("'1','5','6','8','A','P','U'"));
  // With all six adding kinds excluded the list comes out empty, so a caller that puts it inside
  // an SQL in (...) has to expect that.
  EXPECT_EQ(TiposSql(&EfeitoNaRecontagem, 1, QStringLiteral("247BZF")), QString());
  EXPECT_EQ(TiposSql(&EfeitoNaRecontagemServico, -1, QString()), QStringLiteral("'0'"));
}

TEST(RegrasEstoque, LinhaLancadaSomaOuTiraDoSaldo) {
  // The change is effect times quantity times factor: kind "7" with 3 units of factor 12 gives
  // 1*3*12 = 36. A negative quantity turns the sign round, as in -1*-2*1 = 2. The signs are not
  // those of the recount: "4", "3", the empty kind and lower case "b" all take stock out here.
  struct Caso {
    const char* tipo;
    int efeito;
    double quantidade, fator, variacao;
  } casos[] = {
      {"2", 1, 3, 1, 3},   {"7", 1, 3, 12, 36},  {"B", 1, 1, 1, 1},     {"Z", 1, 1, 1, 1},
      {"F", 1, 2, 0.5, 1}, {"1", -1, 3, 1, -3},  {"1", -1, 3, 12, -36}, {"4", -1, 1, 1, -1},
      {"3", -1, 1, 1, -1}, {"", -1, 1000, 1, -1000}, {"b", -1, 1, 1, -1}, {"2", 1, 3, 0, 0},
      {"5", -1, -2, 1, 2},
  };
  for (const Caso& c : casos) {
    const QString tipo = QString::fromLatin1(c.tipo);
    EXPECT_EQ(EfeitoNoSaldo(tipo), c.efeito) << c.tipo;
    EXPECT_DOUBLE_EQ(VariacaoDoSaldo(tipo, c.quantidade, c.fator), c.variacao) << c.tipo;
  }
}

TEST(RegrasEstoque, MargemDoGrupo) {
  // The limit is cost plus the group margin, 10 + 30% = 13, and a price equal to it passes. A cost
  // or margin of zero or less switches the check off.
  struct Caso {
    double preco, custo, margemGrupo;
    bool abaixo;
  } casos[] = {
      {12.99, 10, 30, true},  {13, 10, 30, false}, {20, 10, 30, false}, {9, 10, 0, false},
      {1, 10, -5, false},     {0.01, 0, 30, false}, {1, -2, 30, false},  {0, 10, 1, true},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(MargemAbaixoDoGrupo(c.preco, c.custo, c.margemGrupo), c.abaixo)
        << c.preco << " " << c.custo << " " << c.margemGrupo;
}

TEST(RegrasEstoque, NumeroDoDocumento) {
  // Where a number is found, its digits follow a three-character prefix and fill the given width.
  // 9999999999 needs the 64-bit result, and -1 means no number could be read.
  struct Caso {
    const char* numero;
    int largura;
    qint64 esperado;
  } casos[] = {
      {"OR-00000123/14", 8, 123},  {"VN-00000001/26", 8, 1}, {"DAV0000000123", 10, 123},
      {"DAV9999999999", 10, 9999999999LL}, {"", 8, -1},      {"OS-ABC/26", 8, -1},
      {"XY", 8, -1},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(NumeroDoDocumento(QString::fromLatin1(c.numero), c.largura), c.esperado) << c.numero;
}

}  // namespace
