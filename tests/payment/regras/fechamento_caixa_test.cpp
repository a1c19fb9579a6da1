// The closing's differences, the red mark, the filter and the withdrawal's
// balance by payment form: tables of cases, no database.
#include <gtest/gtest.h>

#include "support/texto_teste.h"

#include "payment/regras/fechamento_caixa.h"
#include "payment/regras/saida_dinheiro.h"

namespace {

TEST(RegrasFechamento, DiferencasELimiteDoVermelho) {
  struct Caso {
    const char* Forma;
    double Sistema, Operadora, Diferenca;
  } linhas[] = {
      {"( - ) RETIRADAS", -200, 200, 0},
      {"( - ) SANGRIA", -150, 100, 50},
      {"DINHEIRO", 500, 480, 20},
      {"CHEQUE", 100, 130, -30},
  };
  // For ordinary forms the difference is system minus operator, so a surplus is negative:
  // 100-130=-30. For the '( - )' forms the system's sign is dropped first: 150-100=50.
  for (const Caso& c : linhas)
    EXPECT_DOUBLE_EQ(RegrasFechamento::DiferencaLinha(QString::fromLatin1(c.Forma), c.Sistema, c.Operadora),
                     c.Diferenca)
        << c.Forma;
  // The balance is compared without the system's sign, so -50 and 50 both agree with an informed
  // 50.
  EXPECT_DOUBLE_EQ(RegrasFechamento::DiferencaSaldo(-50, 50), 0);
  EXPECT_DOUBLE_EQ(RegrasFechamento::DiferencaSaldo(50, 50), 0);
  EXPECT_DOUBLE_EQ(RegrasFechamento::DiferencaSaldo(80, 50), 30);
  // The limit of 3 is itself still accepted, in both directions; red starts beyond it, as at 3.01.
  for (double d : {0.0, 3.0, -3.0, 2.999})
    EXPECT_FALSE(RegrasFechamento::DiferencaEmVermelho(d)) << d;
  for (double d : {3.01, -3.01, 50.0}) EXPECT_TRUE(RegrasFechamento::DiferencaEmVermelho(d)) << d;
}

TEST(RegrasFechamento, FiltroComTextosEscapados) {
  // Empty texts and the date 00/00/0000 add no condition, so a blank filter gives an empty string
  // and not a dangling "and".
  EXPECT_EQ(RegrasFechamento::CondicaoFiltro("", "00/00/0000", "", ""), "");
  // Texts match by their beginning, the date is turned into the database's order, and the
  // apostrophe is escaped so that it does not end the literal.
  EXPECT_EQ(RegrasFechamento::CondicaoFiltro("MATRIZ", "01/03/2024", "D'AVILA", "01"),
            "Empresa like 'MATRIZ%' and Data='2024-03-01' and Operador like 'D\\'AVILA%' and NumeroCaixa like '01%'");
}

TEST(RegrasMovimentoCaixa, FiltroERotuloDaForma) {
  EXPECT_EQ(RegrasMovimentoCaixa::CondicaoFiltro({"", "", "00/00/0000", "", "", ""}), "");
  EXPECT_EQ(RegrasMovimentoCaixa::CondicaoFiltro({"MATRIZ", "VN-", "05/03/2024", "( - )", "MAR", "01"}),
            "Empresa like 'MATRIZ%' and Documento like 'VN-%' and DataEmissao='2024-03-05' and "
            "FormaPagamento like '( - )%' and Operador like 'MAR%' and NumeroCaixa like '01%'");
  // The label depends only on the sign in the brackets: minus gives a withdrawal, plus an entry.
  // '#' and plain forms have none.
  const std::pair<const char*, const char*> rotulos[] = {
      {"( - ) PAGAMENTO FRETE", " Forma Retirada:"}, {"( + ) TROCO", " Forma Entrada:"}, {"DINHEIRO", ""},
      {" CAIXA INICIAL", ""}, {"( # ) Troca de Mercadoria", ""}};
  for (const auto& [forma, rotulo] : rotulos)
    EXPECT_EQ(RegrasMovimentoCaixa::RotuloForma(QString::fromLatin1(forma)), QString::fromLatin1(rotulo)) << forma;
}

TEST(RegrasFechamento, ImpressaoEm46Colunas) {
  RegrasFechamento::TImpressaoFechamento f;
  f.NomeEmpresa = QStringLiteral("LOJA ÁGUIA");
  f.Caixa = "01";
  f.Operador = "ANA";
  f.Linhas = {{"DINHEIRO", 3, 1480.5}, {"( - ) SANGRIA DO MEIO-DIA PARA O COFRE", 1, 150}};
  f.SaldoOperadora = 1330.5;
  const QStringList l = RegrasFechamento::LinhasImpressao(f);
  // Centred in 46 columns after one leading blank: the name has 10 characters, and (46-10)/2=18.
  // The accent is removed for the printer.
  EXPECT_EQ(l[2], " " + QString(18, ' ') + "LOJA AGUIA");
  EXPECT_EQ(l[3].size(), 48);
  EXPECT_EQ(l[13], " " + QStringLiteral("DINHEIRO").leftJustified(29) + " 0003    1.480,50");
  // The form has 29 columns; a longer one keeps 28 characters and ends in '>'. With five columns
  // for the quantity and twelve for the value, the row fills the 46.
  EXPECT_EQ(l[14], " ( - ) SANGRIA DO MEIO-DIA PA> 0001      150,00");
  EXPECT_EQ(l[16], "  Saldo Restante Informado.....:   1.330,50");
  EXPECT_EQ(l.size(), 41);
}

TEST(RegrasSaidaDinheiro, SaldoPorChaveExata) {
  const std::vector<RegrasSaidaDinheiro::TLinhaGaveta> gaveta = {
      {" CAIXA INICIAL", "", 100},     {"DINHEIRO", "JOAO", 50},          {"( - ) PAGAMENTO", "DINHEIRO", -20},
      {"( + ) TROCO", "DINHEIRO", 5},  {"( # ) Troca de Mercadoria", "DINHEIRO", 30}, {"Dinheiro", "JOAO", 7},
      {"( - ) Troco", "DINHEIRO", -3},
  };
  // 100+50-20+5-3=132. The opening balance counts as DINHEIRO, and bracketed rows count under
  // their second field. The exchange of 30 and the differently written "Dinheiro" stay out.
  EXPECT_DOUBLE_EQ(RegrasSaidaDinheiro::SaldoDaForma(gaveta, "DINHEIRO"), 132);
  EXPECT_DOUBLE_EQ(RegrasSaidaDinheiro::SaldoDaForma(gaveta, "Dinheiro"), 7);
  // Exchanges have a key of their own, so their 30 is found here and not under the form named in
  // the row.
  EXPECT_DOUBLE_EQ(RegrasSaidaDinheiro::SaldoDaForma(gaveta, "$TROCA$"), 30);
  EXPECT_FALSE(RegrasSaidaDinheiro::AcimaDoSaldo(150, 150.004));
  EXPECT_TRUE(RegrasSaidaDinheiro::AcimaDoSaldo(150.01, 150));
  // The code is cut to 40 characters in all: six for the prefix and 34 of the text.
  EXPECT_EQ(RegrasSaidaDinheiro::CodigoRetirada(QString(40, 'A')), "( - ) " + QString(34, 'A'));
  EXPECT_TRUE(RegrasSaidaDinheiro::EhSangria("SANGRIA DO MEIO-DIA"));
  EXPECT_FALSE(RegrasSaidaDinheiro::EhSangria("PAGAMENTO FRETE"));
  EXPECT_EQ(RegrasSaidaDinheiro::OperadorTitulo("ANA", ""), "ANA");
  EXPECT_EQ(RegrasSaidaDinheiro::OperadorTitulo("ANA", "01"), "ANA(01)");
}

}  // namespace
