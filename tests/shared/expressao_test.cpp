// The expression edit: values and error codes of typed formulas, the mask
// of the formatted result and the replacement of bracketed variables.
#include <gtest/gtest.h>

#include <QTableWidget>
#include <cmath>

#include "shared/expressao.h"

namespace {

// One row of the table below. Where erro is not 0 the expected valor is 0, so a failed formula
// must return zero along with its code.
struct Caso {
  const char* texto;
  double valor;
  int erro;
};

TEST(Expressao, ValoresEErros) {
  // Some rows worked out: 2^3^2 groups from the left, (2^3)^2 = 64. 1.2.3 reads as 1.2 times .3,
  // giving 0.36. 10^36 still fits, but 33!, about 8.7e36, answers 7. SIN 3! takes the sine first,
  // and a factorial of a fraction answers 6, as 2.5! does. In 1/0+SQRT(-1) the division's 9 is the
  // code kept.
  const Caso casos[] = {
      {"2+3*4", 14, 0},           {"(2+3)*4", 20, 0},      {"[2+3]{4}", 20, 0},      {"-2^2", -4, 0},
      {"2^-2", 0.25, 0},          {"2^3^2", 64, 0},        {"2PI", 2 * M_PI, 0},     {"pi2", 2 * M_PI, 0},
      {"5!", 120, 0},             {"FACT 5", 120, 0},      {"0!", 1, 0},             {"(-2)^3", -8, 0},
      {"10^36", 1e36, 0},         {"2E+3", 2000, 0},       {"2EXP 0", 2, 0},         {"1 000 + 1", 1001, 0},
      {"1.2.3", 0.36, 0},         {"(1+2)(3+4)", 21, 0},   {"3 SIN 1", 3 * std::sin(1.0), 0},
      {"SIN(3!)", std::sin(6.0), 0}, {"ACOS(-1)", M_PI, 0}, {"sqrt 16 + abs(-2)", 6, 0},
      {"33!", 0, 7},              {"10^37", 0, 7},         {"LNG 0", 0, 7},          {"2.5!", 0, 6},
      {"FACT(-1)", 0, 6},         {"SIN 3!", 0, 6},        {"FACT -1", 0, 2},        {"SQRT -4", 0, 2},
      {"2^+3", 0, 2},             {"2)", 0, 2},            {"SQRT(-4)", 0, 8},       {"0^2", 0, 8},
      {"(-8)^0.5", 0, 8},         {"1/0", 0, 9},           {"1,5", 0, 1},            {"(2", 0, 3},
      {"(2+)", 0, 3},             {"XYZ", 0, 5},           {"2E*3", 0, 4},           {"1/0+SQRT(-1)", 0, 9},
  };
  for (const Caso& c : casos) {
    // Starts at a code no row expects, so a 0 has to come from the call.
    int erro = -1;
    const double v = AvaliarExpressao(QString::fromLatin1(c.texto), erro);
    EXPECT_EQ(erro, c.erro) << c.texto;
    // Relative tolerance plus a fixed 1e-12, which keeps the comparison usable where the expected
    // value is 0.
    EXPECT_NEAR(v, c.valor, std::fabs(c.valor) * 1e-12 + 1e-12) << c.texto;
  }
  int erro = -1;
  EXPECT_NE(AvaliarExpressao(QStringLiteral("32!"), erro), 0);
  EXPECT_EQ(erro, 0);
}

TEST(Expressao, ControleFormataEUsaVariaveis) {
  TEditExp edit;
  edit.setText(QStringLiteral("2+3*4"));
  EXPECT_EQ(edit.ValorFormatado(), QStringLiteral("14"));
  edit.Mask = QStringLiteral("#,##0.00");
  EXPECT_EQ(edit.ValorFormatado(), QStringLiteral("14,00"));
  edit.setText(QStringLiteral("1000*3/2"));
  EXPECT_EQ(edit.ValorFormatado(), QStringLiteral("1.500,00"));
  edit.setText(QStringLiteral("1/0"));
  EXPECT_EQ(edit.ValorFormatado(), QStringLiteral("0,00"));
  EXPECT_EQ(edit.ErroExpressao, 9);

  QTableWidget grade(3, 3);
  // Names go in column 1 and values in column 2; row 0 and column 0 stay empty.
  grade.setItem(1, 1, new QTableWidgetItem(QStringLiteral("taxa")));
  grade.setItem(1, 2, new QTableWidgetItem(QStringLiteral("2")));
  grade.setItem(2, 1, new QTableWidgetItem(QStringLiteral("laco")));
  grade.setItem(2, 2, new QTableWidgetItem(QStringLiteral("[LACO]")));  // names itself: replaced once
  edit.Mask.clear();
  edit.VarGrid = &grade;
  edit.UseVar = true;
  for (const char* texto : {"[TAXA]*10", "[taxa]*10"}) {
    edit.setText(QString::fromLatin1(texto));
    EXPECT_EQ(edit.ValorFormatado(), QStringLiteral("20")) << texto;
  }
  edit.setText(QStringLiteral("[laco]"));
  // The upper-case result shows one replacement took place and its own brackets were not expanded
  // again.
  edit.Calcular();
  EXPECT_EQ(edit.TextoExpressao, QStringLiteral("[LACO]"));
}

}  // namespace
