// Rules of the recording of a register sale: totals, header values and
// observation, commission, coupon number, and the type, description and
// seller of each item row.
#include <gtest/gtest.h>

#include "pos/regras/gravacao_venda_regras.h"
#include "shared/rotinas_numero.h"

namespace {

// An ordinary sold row of company 01 unless the caller says otherwise. Kind D makes it an exchange
// and mark E takes it out of the sums, so each test names only what it varies. The seller and the
// commission are fixed, to show when a rule replaces them.
TLinhaVenda Linha(double total, const char* tipo = "C", const char* imprimiu = "*", const char* empresa = "01") {
  TLinhaVenda l;
  l.Total = total;
  l.Tipo = QString::fromLatin1(tipo);
  l.Imprimiu = QString::fromLatin1(imprimiu);
  l.Empresa = QString::fromLatin1(empresa);
  l.Detalhada = QStringLiteral("LONGA");
  l.Vendedor = QStringLiteral("PEDRO");
  l.Comissao = 3;
  l.VlComissao = 0.3;
  return l;
}

// Fixes the rounding at two decimals so that it can be handed to ComissaoDaVenda, which takes the
// rounding as a function of one value.
double duasCasas(double v) { return RotinasNumero::Arredondar(2, v); }

}  // namespace

TEST(GravacaoVendaRegras, TotaisEValoresDoCabecalho) {
  // The row marked E is left out, and the exchange is summed apart: 100 + 20 = 120 in items and 30
  // in Troca. The row of company 02 counts like the others.
  const QList<TLinhaVenda> linhas{Linha(100), Linha(50, "C", "E"), Linha(30, "D"), Linha(20, "C", "N", "02")};
  const TotaisVenda t = SomarLinhas(linhas);
  EXPECT_DOUBLE_EQ(t.Itens, 120);
  EXPECT_DOUBLE_EQ(t.Troca, 30);
  const struct {
    double desconto, descontoTotal, total;
  } casos[] = {{0, 30, 90}, {10, 40, 80}, {100, 120, 0}, {200, 120, 0}};
  // The exchange is added to the discount, and the sum stops at the value of the items: 10 + 30 =
  // 40 leaves 80, but 100 + 30 = 130 is held at 120. The total therefore ends at zero and does not
  // turn negative.
  for (const auto& c : casos) {
    const ValoresCabecalhoVenda v = ValoresDoCabecalho(t, c.desconto);
    EXPECT_DOUBLE_EQ(v.DescontoTotal, c.descontoTotal) << c.desconto;
    EXPECT_DOUBLE_EQ(v.Total, c.total) << c.desconto;
  }
}

// The parts are joined in the order series, envelope, note. The envelope needs its flag as well as
// a number, and the note is dropped when there is a captured document. An exchange replaces the
// whole text with its own sentence, as the last case shows with every other part filled.
TEST(GravacaoVendaRegras, Observacao) {
  const struct {
    const char *serie, *envelope;
    bool obriga;
    const char *nota, *capturada;
    double troca;
    const char* esperada;
  } casos[] = {
      {"BE01", "", false, "", "", 0, "[BE01]"},
      {"", "", false, "", "", 0, ""},
      {"BE01", "55", true, "", "", 0, "[BE01]  Envelope (55)"},
      {"", "55", true, "", "", 0, "  Envelope (55)"},
      {"", "55", false, "", "", 0, ""},
      {"BE01", "", false, "ENTREGAR", "", 0, "[BE01](ENTREGAR)"},
      {"BE01", "", false, "ENTREGAR", "DAV 12", 0, "[BE01]"},
      {"BE01", "55", true, "ENTREGAR", "", 1234.5, "Houve Troca de R$ 1.234,50 (Comissão Sobre Saldo)."},
  };
  for (const auto& c : casos)
    EXPECT_EQ(ObservacaoDaVenda(QString::fromLatin1(c.serie), QString::fromLatin1(c.envelope), c.obriga,
                                QString::fromLatin1(c.nota), QString::fromLatin1(c.capturada), c.troca,
                                QStringLiteral("R$"), 2),
              QString::fromUtf8(c.esperada))
        << c.esperada;
}

// The value is the base times the percentage, 200 at 5 % being 10. The percentage itself is zeroed
// when commission is per product, except in an exchange. A zero base or a zero percentage gives
// zero in both results.
TEST(GravacaoVendaRegras, ComissaoDoCabecalho) {
  const struct {
    double base, percentual;
    bool troca, porProduto;
    double comissao, valor;
  } casos[] = {
      {200, 5, false, false, 5, 10},         // percentage of the seller
      {200, 5, false, true, 0, 10},          // per product: value only
      {200, 5, true, true, 5, 10},           // exchange: value over the total
      {200, 0, true, false, 0, 0},
      {0, 5, true, true, 0, 0},              // nothing left to pay commission on
      {200, 0, false, false, 0, 0},
      {33.33, 3, false, false, 3, 1},        // rounded to the company's decimals
  };
  for (const auto& c : casos) {
    // The rounding goes in as an argument: 33,33 at 3 % is 0,9999, which becomes 1,00.
    const ComissaoVenda r = ComissaoDaVenda(c.base, c.percentual, c.troca, c.porProduto, duasCasas);
    EXPECT_DOUBLE_EQ(r.Percentual, c.comissao) << c.base << " " << c.percentual << c.troca << c.porProduto;
    EXPECT_DOUBLE_EQ(r.Valor, c.valor) << c.base << " " << c.percentual << c.troca << c.porProduto;
  }
}

TEST(GravacaoVendaRegras, CupomTipoVendedorEEmpresasDoItem) {
  // The first number wins and keeps its leading zeros. The second is used only when the first is
  // empty, and a 0 there counts as no coupon.
  EXPECT_EQ(CupomDaVenda("000777", "123"), "000777");
  EXPECT_EQ(CupomDaVenda("", "123"), "123");
  EXPECT_EQ(CupomDaVenda("", "0"), "");
  EXPECT_EQ(CupomDaVenda("", ""), "");

  // Kind D becomes X and mark E becomes R. The description gets the exchange mark in front, or the
  // company behind when the row belongs to another one; an empty company is not treated as
  // another.
  EXPECT_EQ(TipoDoItem(Linha(1, "D"), "01").Tipo, "X");
  EXPECT_EQ(TipoDoItem(Linha(1, "D"), "01").Detalhada, "[Troca] LONGA");
  EXPECT_EQ(TipoDoItem(Linha(1, "C", "E"), "01").Tipo, "R");
  EXPECT_EQ(TipoDoItem(Linha(1), "01").Detalhada, "LONGA");
  EXPECT_EQ(TipoDoItem(Linha(1, "C", "*", "02"), "01").Detalhada, "LONGA [Emp=02]");
  EXPECT_EQ(TipoDoItem(Linha(1, "C", "*", ""), "01").Detalhada, "LONGA");

  // The row's own seller comes before that of the sale, and the commission value is kept because
  // the last argument is true. With false it becomes 0.
  const VendedorItem semTroca = VendedorDoItem(Linha(1), " JOAO", false, true);
  EXPECT_EQ(semTroca.Vendedor, "PEDRO");
  EXPECT_DOUBLE_EQ(semTroca.VlComissao, 0.3);
  TLinhaVenda semVendedor = Linha(1);
  // Blanks alone count as no seller, so the seller of the sale takes over, trimmed.
  semVendedor.Vendedor = "  ";
  EXPECT_EQ(VendedorDoItem(semVendedor, " JOAO", false, true).Vendedor, "JOAO");
  EXPECT_DOUBLE_EQ(VendedorDoItem(Linha(1), " JOAO", false, false).VlComissao, 0);
  // With the exchange flag set the item has no seller, even though both the row and the sale offer
  // one.
  EXPECT_EQ(VendedorDoItem(Linha(1), " JOAO", true, true).Vendedor, "");

  // Companies are compared without regard to case. A row of another company is not recorded, and
  // one marked E only when the last argument allows it.
  EXPECT_TRUE(LinhaVendaGravada(Linha(1, "C", "*", "loja"), "LOJA", false));
  EXPECT_FALSE(LinhaVendaGravada(Linha(1, "C", "*", "02"), "01", false));
  EXPECT_FALSE(LinhaVendaGravada(Linha(1, "C", "E"), "01", false));
  EXPECT_TRUE(LinhaVendaGravada(Linha(1, "C", "E"), "01", true));

  // Out of order, with 02 twice, the home company among them and 04 only on a row marked E. The
  // result is sorted, without repeats, and holds neither 01 nor 04.
  const QList<TLinhaVenda> linhas{Linha(1, "C", "*", "03"), Linha(1, "C", "*", "02"), Linha(1, "C", "E", "04"),
                                  Linha(1, "C", "*", "01"), Linha(1, "C", "*", "02")};
  EXPECT_EQ(EmpresasTransferidas(linhas, "01"), (QStringList{"02", "03"}));
}
