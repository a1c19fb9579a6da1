// The rules of a line being typed: its total, the price of an internal exit,
// the quantity checks against the balance, the discount value, the IPI pair,
// the order in which the ICMS rate is looked for, and the header's invoice
// number and customer blocks.
#include <gtest/gtest.h>

#include <tuple>

#include "stock/regras/linha_movimento.h"

using namespace RegrasLinha;

namespace {

TEST(RegrasLinha, TotalDaLinha) {
  // The surcharge is a percentage while the discount is a value per unit. An empty days text
  // counts as a factor of 1, unlike "x", which gives 0.
  struct Caso {
    double preco, acrescimo;
    std::optional<double> desconto;
    const char* dias;
    double qtde, importacao;
    std::optional<double> total;
  } casos[] = {
      {10, 10, 1, "", 3, 2.5, 32.5},                  // (10 + 1 − 1) × 1 × 3, plus 2,5 after the rounding
      {10, 0, 0, "3", 2, 0, 60},                      // three days of a rental
      {3.333, 0, 0, "", 3, 0, 10},                    // rounded to cents
      {10, 0, 0, "x", 2, 0, 0},                       // days that are no number count as 0
      {10, 0, std::nullopt, "", 2, 0, std::nullopt},  // an empty discount value: no total
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.preco);
    const auto t = TotalDaLinha(c.preco, c.acrescimo, c.desconto, QString::fromLatin1(c.dias), c.qtde, c.importacao);
    // No total and a total of 0 are different answers, so presence is compared before the value is
    // read.
    ASSERT_EQ(t.has_value(), c.total.has_value());
    if (t) {
      EXPECT_DOUBLE_EQ(*t, *c.total);
    }
  }
  // The days are the difference between the dates, so 1 to 4 March is 3 and not 4.
  EXPECT_EQ(DiasDoPeriodo(QDateTime(QDate(2026, 3, 1), QTime()), QDateTime(QDate(2026, 3, 4), QTime())), "3");
  // An open period gives an empty text, which the line total above takes as a factor of 1.
  EXPECT_EQ(DiasDoPeriodo(QDateTime(QDate(2026, 3, 1), QTime()), QDateTime()), "");
}

// The first flag picks the first price, the second flag the second, and with neither the third is
// used. A third price of 0 falls back to the fourth, then to the second. The first and third are
// cut to the decimals asked for, 10.239 to 10.23, but the last fallback comes back whole, 20.555.
TEST(RegrasLinha, PrecoDaSaidaInterna) {
  const PrecosProduto p{10.239, 20, 7.555, 6.5};
  EXPECT_DOUBLE_EQ(PrecoSaidaInterna(p, true, false, 2), 10.23);
  EXPECT_DOUBLE_EQ(PrecoSaidaInterna(p, false, true, 2), 20);
  EXPECT_DOUBLE_EQ(PrecoSaidaInterna(p, false, false, 2), 7.55);
  EXPECT_DOUBLE_EQ(PrecoSaidaInterna({1, 20.555, 0, 6.5}, false, false, 2), 6.5);
  EXPECT_DOUBLE_EQ(PrecoSaidaInterna({1, 20.555, 0, 0}, false, false, 2), 20.555);
}

// On a posted line the quantity already taken counts as available: with a balance of 5 and 4 on
// the line, 9 passes and 10 does not, though the message still names 5. Quotes and services pass
// with no balance. A quantity of 0 is refused without a message, so a caller cannot take an empty
// list of warnings as acceptance.
TEST(RegrasLinha, QuantidadeContraOSaldo) {
  struct Caso {
    const char* legenda;
    double digitada, atual;
    bool nova, servico;
    double saldo;
    bool negativo, avisoSaldo;
    bool grava;
    const char* aviso;
  } casos[] = {
      {"Venda", 1, 0, true, false, 0, false, false, false, "Produto com Saldo Zerado !!!"},
      {"Orçamento", 1, 0, true, false, 0, false, false, true, ""},
      {"Venda", 9, 4, false, false, 5, false, false, true, ""},
      {"Venda", 10, 4, false, false, 5, false, false, false, "Saldo de Estoque Insuficiente. Disponível apenas: 5"},
      {"Venda", 2, 4, false, false, 0, false, false, true, ""},  // lowered on a posted line
      {"Venda", 7, 0, true, false, 5, true, true, true, "Saldo do Produto Ficará = -2  (Preço de Venda: 12,50)"},
      {"Venda", 7, 0, true, true, 0, false, false, true, ""},
      {"Compra", 3, 0, true, false, 5, false, true, true, "Saldo Ficará = 8  (Preço de Venda: 12,50)"},
      {"Venda", 0, 0, true, false, 5, false, false, false, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.legenda) + " " + std::to_string(c.digitada));
    EntradaQtde e;
    e.Legenda = QString::fromUtf8(c.legenda);
    e.Digitada = c.digitada;
    e.Atual = c.atual;
    e.LinhaNova = c.nova;
    e.Servico = c.servico;
    e.Saldo = c.saldo;
    e.PrecoVenda = 12.5;
    e.EstoqueNegativo = c.negativo;
    e.AvisoSaldo = c.avisoSaldo;
    const DecisaoQtde d = DecidirQtde(e);
    EXPECT_EQ(d.Grava, c.grava);
    // All the messages are joined, so an extra warning fails the case just as a missing one does.
    EXPECT_EQ(d.Avisos.join(QLatin1Char('|')), QString::fromUtf8(c.aviso));
  }
  // The minimum's warning, on: a minimum set above the balance warns; none
  // set (0) warns of nothing, even with the balance below zero.
  for (const auto& [minimo, saldo, aviso] : {std::tuple{4.0, 3.0, true}, {0.0, -2.0, false}, {3.0, 3.0, false}}) {
    // The balance compared is the one before the exit: selling 1 with a balance of 3 and a minimum
    // of 3 would leave 2, yet no warning is expected.
    EntradaQtde e;
    e.Legenda = QStringLiteral("Venda");
    e.Digitada = 1;
    e.LinhaNova = true;
    e.Saldo = saldo;
    e.Minimo = minimo;
    // Negative stock is allowed so that the row with a balance of -2 is still accepted and the
    // warning can be checked by itself.
    e.EstoqueNegativo = true;
    e.AvisoAbaixoMinimo = true;
    const DecisaoQtde d = DecidirQtde(e);
    EXPECT_TRUE(d.Grava);
    EXPECT_EQ(d.Avisos.contains(QStringLiteral("Produto com Saldo Abaixo do mínimo Definido !!!")), aviso) << minimo;
  }
  // A number may start with the comma, and the point is a thousands separator.
  EXPECT_DOUBLE_EQ(LerQuantidade(",5"), 0.5);
  EXPECT_DOUBLE_EQ(LerQuantidade("1.000,5"), 1000.5);
}

TEST(RegrasLinha, DescontoEmValor) {
  // The percentage is taken on the unit price: 2 of 10 is 20, whatever the quantity. A quantity of
  // 0 makes the total 0, so a discount of 1 is too large. A discount of 0 is accepted even without
  // a price, so SemPreco arises just when there is something to divide. On an error both stored
  // values are 0.
  struct Caso {
    double valor, qtde, preco;
    ErroDesconto erro;
    double guardado, percentual;
  } casos[] = {
      {2, 3, 10, ErroDesconto::Nenhum, 2, 20},   {1, 0, 10, ErroDesconto::MaiorQueTotal, 0, 0},  // before the quantity
      {-1, 3, 10, ErroDesconto::Negativo, 0, 0}, {1, 3, 0, ErroDesconto::SemPreco, 0, 0},
      {0, 3, 0, ErroDesconto::Nenhum, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.valor);
    const DescontoValor d = AvaliarDescontoValor(c.valor, c.qtde, c.preco);
    EXPECT_EQ(d.Erro, c.erro);
    EXPECT_DOUBLE_EQ(d.Valor, c.guardado);
    EXPECT_DOUBLE_EQ(d.Percentual, c.percentual);
  }
  // The first argument is the limit: going above it asks for a release and reaching it does not.
  EXPECT_TRUE(PedeLiberacaoDesconto(10, 15));
  EXPECT_FALSE(PedeLiberacaoDesconto(10, 10));
  // A limit of 0 means no limit, so even 90 passes.
  EXPECT_FALSE(PedeLiberacaoDesconto(0, 90));
}

TEST(RegrasLinha, Ipi) {
  const ParIpi dez = IpiDoPercentual(10, 200);
  EXPECT_DOUBLE_EQ(*dez.Ipi, 10);
  EXPECT_DOUBLE_EQ(*dez.VlIpi, 20);
  // A rate of 0, below 0 or above 100 gives no pair at all, rather than being brought into range.
  for (double fora : {0.0, -5.0, 120.0}) {
    const ParIpi p = IpiDoPercentual(fora, 200);
    // This tests whether the optionals hold a value, not whether the value is zero; both must be
    // empty.
    EXPECT_FALSE(p.Ipi || p.VlIpi) << fora;
  }
  EXPECT_DOUBLE_EQ(*PercentualDoValorIpi(30, 200), 15);
  // A total of 0 gives an empty result instead of a division by zero.
  EXPECT_FALSE(PercentualDoValorIpi(30, 0));
}

TEST(RegrasLinha, OrdemDoIcms) {
  // On a sale the tax code's rate comes first, then the product's, then the state's; the option
  // moves the state to the front, so its 12 beats the product's 18. Finding none gives 0 with a
  // warning. A purchase uses the state's purchase rate even with charging off, and a zero rate or
  // a missing state gives no value but does warn.
  struct Caso {
    const char* nome;
    const char* legenda;
    bool cobra, estadoPrimeiro, temEstado;
    double icmsVenda, icmsCompra, tributo, produto;
    std::optional<double> esperado;
    const char* aviso;  // a part of the last message, or "" for none
  } casos[] = {
      {"no ICMS", "Venda", false, false, true, 17, 0, 0, 18, std::nullopt, ""},
      {"state at the end", "Venda", true, false, true, 17, 0, 0, 0, 17, ""},
      {"state first", "Venda", true, true, true, 12, 0, 0, 18, 12, ""},
      {"tax code before product", "Venda", true, false, true, 17, 0, 7, 18, 7, ""},
      {"product", "Venda", true, false, true, 17, 0, 0, 18, 18, ""},
      {"nothing", "Venda", true, false, true, 0, 0, 0, 0, 0, "não foi encontrado valor de icms"},
      {"entry", "Compra", false, false, true, 17, 12, 0, 18, 12, ""},
      {"entry zero", "Compra", false, false, true, 17, 0, 0, 18, std::nullopt,
       "Icms de compra do estado [ SP ] está zerado"},
      {"no state", "Compra", false, false, false, 0, 0, 0, 0, std::nullopt, "o estado [ SP ] não está cadastrado"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EntradaIcms e;
    e.Legenda = QString::fromUtf8(c.legenda);
    e.Usuario = QStringLiteral("ANA");
    e.Estado = QStringLiteral("SP");
    e.EstadoEmpresa = QStringLiteral("SP");
    e.CobraIcms = c.cobra;
    e.EstadoPrimeiro = c.estadoPrimeiro;
    // The purchase rate goes first in this struct while the table lists the sale rate first. Left
    // unset, it stands for a state that is not registered.
    if (c.temEstado) e.DoEstado = EstadoIcms{c.icmsCompra, c.icmsVenda, 0, 0};
    e.TemTributo = c.tributo > 0;
    if (c.tributo > 0) e.IcmsTributo = c.tributo;
    e.IcmsProduto = c.produto;
    const ResultadoIcms r = CalcularIcmsLinha(e);
    ASSERT_EQ(r.Icms.has_value(), c.esperado.has_value());
    if (r.Icms) {
      EXPECT_DOUBLE_EQ(*r.Icms, *c.esperado);
    }
    if (*c.aviso) {
      // The empty check has to come first, as last() must not be called on an empty list. Just the
      // last message is compared, and by a part of it.
      EXPECT_TRUE(!r.Avisos.isEmpty() && r.Avisos.last().contains(QString::fromUtf8(c.aviso)))
          << r.Avisos.join(QStringLiteral("|")).toStdString();
    } else {
      EXPECT_TRUE(r.Avisos.isEmpty()) << r.Avisos.join(QStringLiteral("|")).toStdString();
    }
  }
}

TEST(RegrasLinha, CabecalhoNotaEBloqueios) {
  // The digits are kept and padded to six places; a longer number is not cut, and text without
  // digits gives an empty number rather than 000000.
  EXPECT_EQ(NumeroNotaDigitado("12"), "000012");
  EXPECT_EQ(NumeroNotaDigitado("NF 12-A"), "000012");
  EXPECT_EQ(NumeroNotaDigitado("1234567"), "1234567");
  EXPECT_EQ(NumeroNotaDigitado("NF"), "");
  EXPECT_TRUE(NotaDeTerceiros("2"));
  EXPECT_FALSE(NotaDeTerceiros("1"));
  EXPECT_TRUE(ClienteBloqueado("-1"));
  // Being negative is not enough to block: -0,5 does not, while -1 does.
  EXPECT_FALSE(ClienteBloqueado("-0,5"));
  EXPECT_FALSE(ClienteBloqueado("1000"));
  const QDate hoje(2026, 12, 13);
  // Exactly 30 days late already counts and 29 does not; the null date is skipped, which leaves
  // the titles of 30 and 45 days.
  EXPECT_EQ(TitulosEmAtraso({hoje.addDays(-30), hoje.addDays(-29), hoje.addDays(-45), QDate()}, hoje, 30), 2);
}

}  // namespace
