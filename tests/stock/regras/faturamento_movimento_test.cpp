/*
 * Checks the billing rules on plain values: prices from formulas, the payer text of a bank slip,
 * renumbered documents, payment direction and the spreading of a discount over lines. The tests
 * are independent, and each builds its own input and compares what the rule returns. Optional
 * prices carry the difference between "write this" and "write nothing", and the discount tests
 * check that the rounded shares still add up to the total.
 */
#include "stock/regras/faturamento_movimento.h"

#include <gtest/gtest.h>

namespace RF = RegrasFaturamento;

TEST(FaturamentoPrecos, FormulasDoFabricante) {
  RegrasFormulaPreco::TValoresPreco v;
  v.PrecoCusto = 10;
  v.MargemLucro = 50;
  v.PrecoVenda = 12;
  struct Caso {
    // A formula names its target with V= for sale or R= for resale, and without a prefix it sets
    // the sale price. With cost 10 and margin 50, the first row gives 10 * 1.5 = 15 and 10 * 1.3 =
    // 13.
    const char* Formula;
    double PrecoAntigo;
    // Nullopt means that this price is not to be written. That covers a target without a formula,
    // a negative result such as 10 - 20, and a division by zero, as in C/(M-50) with a margin of
    // 50.
    std::optional<double> Venda, Revenda;
    // The current price is 12 and C*1.2 is also 12. With 9 already recorded as the previous price,
    // storing 12 over it would lose the real one, so the flag is false; with 0 recorded it is
    // true.
    bool GuardarAntigo;
  } casos[] = {
      {"V=C*(1+M/100);R=C*1.3", 0, 15.0, 13.0, true},
      {"C*2", 0, 20.0, std::nullopt, true},
      {"R=C*2", 0, std::nullopt, 20.0, true},
      // A recorded previous price stays when the price does not change.
      {"C*1.2", 9, 12.0, std::nullopt, false},
      {"C*1.2", 0, 12.0, std::nullopt, true},
      // Nothing above zero, nothing written.
      {"C-20", 0, std::nullopt, std::nullopt, true},
      {"C/(M-50)", 0, std::nullopt, std::nullopt, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Formula);
    const RF::TPrecosFormula p = RF::PrecosPorFormula({QString::fromLatin1(c.Formula), {}, {}}, v, c.PrecoAntigo, 2);
    EXPECT_EQ(p.Venda, c.Venda);
    EXPECT_EQ(p.Revenda, c.Revenda);
    EXPECT_EQ(p.GuardarAntigo, c.GuardarAntigo);
  }
}

TEST(FaturamentoPrecos, ComissaoSempreComDuasCasasEPromocoes) {
  RegrasFormulaPreco::TValoresPreco v;
  v.PrecoCusto = 10;
  v.ComissaoProduto = 1.2345;
  // With 3 decimals C is 10.000 but S is 1.23.
  const RF::TPrecosFormula p = RF::PrecosPorFormula({QStringLiteral("C+S"), QStringLiteral("X=C*0.9"),
                                                     QStringLiteral("Z=C*0.8")},
                                                    v, 0, 3);
  // The commission 1.2345 is cut to 1.23 before the sum, giving 11.23 even with three decimals
  // asked for. Rounding only the result would keep a third decimal and fail here.
  EXPECT_DOUBLE_EQ(*p.Venda, 11.23);
  EXPECT_DOUBLE_EQ(*p.Promocao, 9);
  EXPECT_DOUBLE_EQ(*p.PromocaoRevenda, 8);
}

TEST(FaturamentoBoleto, LinhaDoSacado) {
  RF::TSacado s;
  s.Nome = QStringLiteral("MARIA SILVA");
  s.Fantasia = QStringLiteral("MARIA");
  s.Cpf = QStringLiteral("123.456.789-09");
  s.Logradouro = QStringLiteral("RUA");
  s.Endereco = QStringLiteral("DAS FLORES");
  s.Numero = QStringLiteral("10");
  s.Bairro = QStringLiteral("CENTRO");
  s.Cidade = QStringLiteral("CURITIBA");
  s.Uf = QStringLiteral("PR");
  s.Cep = QStringLiteral("80000-000");
  // With only a CPF the trade name is not printed and the home address is used. Once a CNPJ and a
  // billing address are filled in below, both take precedence, and the trade name appears in
  // parentheses.
  EXPECT_EQ(RF::ComplementoBoleto(s), QStringLiteral("MARIA SILVA   CPF:123.456.789-09\r\nRUA DAS FLORES 10 CENTRO\r\n"
                                                     "CURITIBA - PR - Cep:80000-000"));
  s.Cgc = QStringLiteral("12345678000195");
  s.EnderecoCob = QStringLiteral("AV COBRANCA 5");
  s.BairroCob = QStringLiteral("BATEL");
  s.CidadeCob = QStringLiteral("CURITIBA");
  s.UfCob = QStringLiteral("PR");
  s.CepCob = QStringLiteral("80420-000");
  EXPECT_EQ(RF::ComplementoBoleto(s), QStringLiteral("MARIA SILVA (MARIA)   CNPJ:12.345.678000195\r\nAV COBRANCA 5 "
                                                     "BATEL\r\nCURITIBA - PR - Cep:80420-000"));
  // A trade name equal to the name is not repeated, so the parentheses disappear. Only the first
  // line is compared because the address has not changed.
  s.Fantasia = s.Nome;
  EXPECT_TRUE(RF::ComplementoBoleto(s).startsWith(QStringLiteral("MARIA SILVA  CNPJ:12.345.678000195\r\n")));
}

TEST(FaturamentoCancelamento, NumerosEDocumentos) {
  // Only the number changes; what follows it, here F01 or FR, is carried over to the new document.
  EXPECT_EQ(RF::DocumentoRenumerado(QStringLiteral("VN-00000001/26-F01"), QStringLiteral("VN-00000009/26")),
            QStringLiteral("VN-00000009/26-F01"));
  EXPECT_EQ(RF::DocumentoRenumerado(QStringLiteral("VN-00000001/26-FR"), QStringLiteral("VN-00000009/26")),
            QStringLiteral("VN-00000009/26-FR"));
  EXPECT_EQ(RF::NumeroMantido(QStringLiteral("Venda")).Prefixo, QStringLiteral("VN"));
  EXPECT_EQ(RF::NumeroMantido(QStringLiteral("Adesão")).Tabela, QStringLiteral("os"));
  EXPECT_TRUE(RF::NumeroMantido(QStringLiteral("Venda Consignada")).Prefixo.isEmpty());
}

TEST(FaturamentoPagamento, DirecaoETabela) {
  for (const char* k : {"Venda", "Orçamento", "Pré-Pedido", "Nova Versão", "Devolução para Fornecedor"})
    EXPECT_TRUE(RF::PagamentoAReceber(QString::fromUtf8(k))) << k;
  for (const char* k : {"Compra", "Entrada Interna", "Devolução do Cliente"})
    EXPECT_FALSE(RF::PagamentoAReceber(QString::fromUtf8(k))) << k;
  EXPECT_EQ(RF::TabelaPagamento(QStringLiteral("Orçamento")), QStringLiteral("os"));
  EXPECT_EQ(RF::TabelaPagamento(QStringLiteral("Venda")), QStringLiteral("venda"));
  // The ending decides: FR marks the document as free, while a numbered instalment such as F01
  // does not.
  EXPECT_TRUE(RF::PagamentoLivre(QStringLiteral("VN-00000001/26-FR")));
  EXPECT_FALSE(RF::PagamentoLivre(QStringLiteral("VN-00000001/26-F01")));
  EXPECT_FALSE(RF::OfereceFormaPagamento(QStringLiteral("Pedido para Fornecedor")));
  EXPECT_TRUE(RF::OfereceFormaPagamento(QStringLiteral("Venda")));
}

TEST(FaturamentoRateio, DescontoSobreAsLinhas) {
  using L = RF::TLinhaRateio;
  // Two lines of 100.00, discount 20.00, total 180.00.
  QList<L> linhas = {{1, 1, 100, 0, 0, 0, 100}, {2, 1, 100, 0, 0, 0, 100}};
  // The arguments after the lines are the discount, the total before it and the total after it.
  // Each line is half of 200 and takes 10 of the 20. Amount and percentage are equal only because
  // a line is worth 100.
  QList<L> r = RF::RatearDesconto(linhas, 20, 200, 180);
  ASSERT_EQ(r.size(), 2);
  for (const L& l : r) {
    EXPECT_DOUBLE_EQ(l.VlDesconto, 10);
    EXPECT_DOUBLE_EQ(l.Desconto, 10);
    EXPECT_DOUBLE_EQ(l.Total, 90);
  }
  // Three lines of 10.00, 10.00 off a total of 20.00: the shares round to
  // 6.67 each; the third takes exactly what is left and ends the walk.
  linhas = {{1, 1, 10, 0, 0, 0, 10}, {2, 1, 10, 0, 0, 0, 10}, {3, 1, 10, 0, 0, 0, 10}, {4, 1, 5, 0, 0, 0, 5}};
  r = RF::RatearDesconto(linhas, 10, 30, 20);
  ASSERT_EQ(r.size(), 3);
  EXPECT_DOUBLE_EQ(r[0].Total, 6.67);
  EXPECT_DOUBLE_EQ(r[1].Total, 6.67);
  // Two lines at 6.67 use 13.34 of the 20, so 6.66 is left. Rounding this line like the others
  // would give 6.67 and a sum of 20.01.
  EXPECT_DOUBLE_EQ(r[2].Total, 6.66);
  // This discount comes from a subtraction of decimals that binary numbers do not hold exactly,
  // hence the tolerance.
  EXPECT_NEAR(r[2].VlDesconto, 3.34, 1e-9);
  // No base: nothing to spread.
  EXPECT_TRUE(RF::RatearDesconto(linhas, 10, 0, 20).isEmpty());
}
