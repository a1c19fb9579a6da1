// The rules of a service order's lines and header as tables of cases: line
// amounts, the quantity against the balance, price tiers, the ICMS rate,
// commissions, service hours, the whole-order discount share and the texts
// of the header.
#include <gtest/gtest.h>

#include "verticals/regras/cabecalho_os.h"
#include "verticals/regras/linha_os.h"

using namespace RegrasOs;

namespace {

// Discount and surcharge are percentages. VlDesconto and Total are left at their defaults, so the
// values the tests read there come from the function under test, unless a test sets them itself.
ValoresLinha linha(double preco, double qtde, double desconto = 0, double acrescimo = 0) {
  ValoresLinha l;
  l.Preco = preco;
  l.Qtde = qtde;
  l.Desconto = desconto;
  l.Acrescimo = acrescimo;
  return l;
}

TEST(LinhaOs, DescontoEAcrescimoDigitados) {
  // VlDesconto is per unit: 10 % of 10 is 1,00, and (10 - 1) × 2 gives 18,00.
  const ValoresLinha d = ComDesconto(linha(10, 2), 10);
  EXPECT_DOUBLE_EQ(d.VlDesconto, 1.0);
  EXPECT_DOUBLE_EQ(d.Total, 18.0);
  EXPECT_DOUBLE_EQ(d.Desconto, 10.0);
  // The typed discount applies to price plus surcharge; the typed surcharge
  // takes the discount on price plus the new surcharge.
  const ValoresLinha comAcrescimo = ComDesconto(linha(10, 2, 0, 10), 10);
  // The unit with surcharge is 11,00; 10 % of it is 1,10, and (11 - 1,10) × 2 is 19,80. Typing the
  // two percentages in the other order must end at the same figures.
  EXPECT_DOUBLE_EQ(comAcrescimo.VlDesconto, 1.1);
  EXPECT_DOUBLE_EQ(comAcrescimo.Total, 19.8);
  const ValoresLinha a = ComAcrescimo(linha(10, 2, 10), 10);
  EXPECT_DOUBLE_EQ(a.VlDesconto, 1.1);
  EXPECT_DOUBLE_EQ(a.Total, 19.8);
  EXPECT_DOUBLE_EQ(a.Acrescimo, 10.0);
  const struct {
    double percentual;
    bool aceito;
  } casos[] = {{0, true}, {99, true}, {99.5, false}, {100, false}, {-1, false}};
  // Zero and 99 are both accepted; 99.5 is already too much, so a percentage cannot bring the line
  // near a full gift.
  for (const auto& c : casos) EXPECT_EQ(PercentualAceito(c.percentual), c.aceito) << c.percentual;
}

TEST(LinhaOs, DescontoEmValor) {
  // The typed amount is per unit and is turned into a percentage: 1 on a price of 10 is 10 %, and
  // with quantity 2 the total is 18. The limit is the price itself, so an amount of 10 is accepted
  // as 100 %, which the percentage check above refuses.
  const struct {
    double preco, acrescimo, valor;
    DescontoEmValor resultado;
    double desconto, total;
  } casos[] = {
      {10, 0, 10, DescontoEmValor::Aceito, 100, 0},
      {10, 0, 1, DescontoEmValor::Aceito, 10, 18},
      {10, 0, 10.01, DescontoEmValor::Recusado, 0, 0},
      {10, 0, -1, DescontoEmValor::Recusado, 0, 0},
      // The percentage is of the price plus the surcharge.
      {10, 10, 1.1, DescontoEmValor::Aceito, 10, 19.8},
      // No price: no base for a percentage.
      {0, 0, 1, DescontoEmValor::SemBase, 0, 0},
      {0, 0, 0, DescontoEmValor::Aceito, 0, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    const ResultadoVlDesconto r = ComVlDesconto(linha(c.preco, 2, 0, c.acrescimo), c.valor);
    EXPECT_EQ(r.Resultado, c.resultado);
    // For a refused amount or a missing base the last two columns are mere fillers, and the
    // returned line is not looked at.
    if (r.Resultado != DescontoEmValor::Aceito) continue;
    EXPECT_DOUBLE_EQ(r.Linha.Desconto, c.desconto);
    EXPECT_DOUBLE_EQ(r.Linha.Total, c.total);
    EXPECT_DOUBLE_EQ(r.Linha.VlDesconto, c.valor);
  }
}

TEST(LinhaOs, PrecoEQuantidadeRefazemOTotal) {
  // The percentage rules the new total: 20 less 10 % is 18, times 2 is 36. The unit amount stays
  // at the 1,00 set here, though 10 % of the new price would be 2,00; using it would give 38.
  ValoresLinha l = linha(10, 2, 10);
  l.VlDesconto = 1;
  const ValoresLinha p = ComPreco(l, 20);
  EXPECT_DOUBLE_EQ(p.Total, 36.0);
  EXPECT_DOUBLE_EQ(p.Preco, 20.0);
  EXPECT_DOUBLE_EQ(p.VlDesconto, 1.0);
  // A new quantity does refresh the unit amount: 10 % of 10,50 is 1,05. The total matches (10 - 1
  // + 0,50) × 3 = 28,50, with discount and surcharge each taken on the plain price; chaining them
  // would give 28,35.
  const ValoresLinha q = ComQtde(linha(10, 2, 10, 5), 3);
  EXPECT_DOUBLE_EQ(q.VlDesconto, 1.05);
  EXPECT_DOUBLE_EQ(q.Total, 28.5);
}

TEST(LinhaOs, QuantidadeContraOSaldo) {
  // What is held against the balance is the increase, new less current: from 2 to 5 asks for 3,
  // refused with a balance of 2 and accepted with 3. A reduction passes even at zero. Services and
  // quotes pass with no balance, and where negative stock is allowed the notice shows 2 - 5 = -3.
  const struct {
    const char* nome;
    double nova, atual, saldo;
    const char* tipo;
    bool negativo, orcamento;
    bool grava;
    const char* aviso;
  } casos[] = {
      {"saldo zerado numa ordem", 2, 0, 0, "Produto", false, false, false, "Produto com Saldo Zerado !!!"},
      {"saldo zerado num orçamento", 2, 0, 0, "Produto", false, true, true, ""},
      {"serviço sem saldo", 2, 0, 0, "Serviço", false, false, true, ""},
      {"acima do saldo", 5, 2, 2, "Produto", false, false, false,
       "Saldo de Estoque Insuficiente. Disponível apenas:2"},
      {"aumento dentro do saldo", 5, 2, 3, "Produto", false, false, true, ""},
      {"redução sem saldo", 1, 3, 0, "Produto", false, false, true, ""},
      {"negativo permitido", 5, 0, 2, "Produto", true, false, true, "Saldo do Produto Ficará Negativo = -3"},
      {"quantidade negativa", -1, 0, 10, "Produto", false, false, false, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EntradaQtde e;
    e.Nova = c.nova;
    e.Atual = c.atual;
    e.Achou = true;
    e.TipoProduto = QString::fromUtf8(c.tipo);
    e.Saldo = c.saldo;
    e.EstoqueNegativo = c.negativo;
    e.Orcamento = c.orcamento;
    const DecisaoQtde d = DecidirQtde(e);
    EXPECT_EQ(d.Grava, c.grava);
    // Several notices may come back and the last one is compared; last() must not be called on an
    // empty list.
    const QString aviso = d.Avisos.isEmpty() ? QString() : d.Avisos.last().Texto;
    EXPECT_EQ(aviso, QString::fromUtf8(c.aviso));
  }
  // Achou is not set here: without a product found, even a valid quantity is refused.
  EntradaQtde semProduto;
  semProduto.Nova = 1;
  EXPECT_FALSE(DecidirQtde(semProduto).Grava);
  // 5 - 1 leaves 4, under the minimum of 10. That warns in red but does not stop the line, and the
  // quantity is kept.
  EntradaQtde abaixo;
  abaixo.Nova = 1, abaixo.Achou = true, abaixo.TipoProduto = QStringLiteral("Produto"), abaixo.Saldo = 5,
  abaixo.Minimo = 10;
  const DecisaoQtde d = DecidirQtde(abaixo);
  EXPECT_TRUE(d.Grava);
  EXPECT_DOUBLE_EQ(d.Qtde, 1);
  ASSERT_EQ(d.Avisos.size(), 1);
  EXPECT_TRUE(d.Avisos[0].Vermelho);
}

TEST(LinhaOs, PrecoDoNivelDoCliente) {
  // The four prices belong to levels 1 to 4 in this order.
  const PrecosNivel p{10, 8, 7, 6};
  const struct {
    const char* nivel;
    double preco;
  } casos[] = {{"", 10}, {"0", 10}, {"1", 10}, {"2", 8}, {"3", 7}, {"4", 6}, {"7", 0}, {"X", 10}};
  // Empty, 0 and text that is no number fall back to the first price, but a number without a tier,
  // such as 7, gives 0.
  for (const auto& c : casos) EXPECT_DOUBLE_EQ(PrecoDoNivel(QString::fromLatin1(c.nivel), p), c.preco) << c.nivel;
  EXPECT_TRUE(TemOutrosPrecos(p));
  // A first price alone does not count as having other prices.
  EXPECT_FALSE(TemOutrosPrecos({10, 0, 0, 0}));
}

TEST(LinhaOs, IcmsDaLinha) {
  // Client and company share a state, so the state's own rate of 18 applies. Each case below
  // copies this base and changes what it is about.
  EntradaIcmsOs base;
  base.Usuario = QStringLiteral("ANA");
  base.EstadoEmpresa = QStringLiteral("SP");
  base.EstadoCliente = QStringLiteral("SP");
  base.IcmsVendaEstado = 18;
  EXPECT_DOUBLE_EQ(IcmsDaLinha(base).Icms, 18);
  EntradaIcmsOs tributo = base;
  // A rate from the tax code wins over the state's, both inside the state (12 over 18) and outside
  // it (7 where there would be none).
  tributo.IcmsTributo = 12;
  EXPECT_DOUBLE_EQ(IcmsDaLinha(tributo).Icms, 12);
  // Another state than the company's: no rate unless the tax code gives one.
  EntradaIcmsOs outro = base;
  outro.EstadoCliente = QStringLiteral("RJ");
  EXPECT_DOUBLE_EQ(IcmsDaLinha(outro).Icms, 0);
  EXPECT_TRUE(IcmsDaLinha(outro).Avisos.isEmpty());
  outro.IcmsTributo = 7;
  EXPECT_DOUBLE_EQ(IcmsDaLinha(outro).Icms, 7);
  EntradaIcmsOs semEmpresa = base;
  // With no company state the client's is assumed, so the sale counts as made within the state:
  // the rate is 18 and a notice names the state used.
  semEmpresa.EstadoEmpresa.clear();
  semEmpresa.EstadoCliente = QStringLiteral("MG");
  const ResultadoIcmsOs r = IcmsDaLinha(semEmpresa);
  EXPECT_DOUBLE_EQ(r.Icms, 18);
  ASSERT_EQ(r.Avisos.size(), 1);
  EXPECT_TRUE(r.Avisos[0].contains(QStringLiteral("vou assumir o estado do cliente [ MG ]")));
  EntradaIcmsOs semEstado = base;
  // A rate that is not there differs from a rate of 0: the first sends the user to the client
  // field, the second brings a notice.
  semEstado.IcmsVendaEstado.reset();
  EXPECT_TRUE(IcmsDaLinha(semEstado).FocarCliente);
  EntradaIcmsOs zerado = base;
  zerado.IcmsVendaEstado = 0;
  // value(0) gives an empty text when there are no notices, so a missing one fails the check
  // instead of reading out of range.
  EXPECT_TRUE(IcmsDaLinha(zerado).Avisos.value(0).contains(QStringLiteral("está zerado")));
}

TEST(LinhaOs, Comissao) {
  // The product's own percentage of 5 comes first, and then no fixed amount is returned.
  const ComissaoLinha produto = ComissaoDoVendedor(5, 3, 100, true, 2);
  EXPECT_EQ(produto.Comissao, 5);
  EXPECT_FALSE(produto.VlComissao);
  // Without a percentage the fixed amount of 3 is used, and the percentage is worked back from the
  // line: 3 of 60 is 5 %. On a line worth 0 that division is impossible, so no percentage is
  // returned.
  const ComissaoLinha fixa = ComissaoDoVendedor(0, 3, 60, true, 2);
  EXPECT_EQ(fixa.VlComissao, 3);
  EXPECT_DOUBLE_EQ(*fixa.Comissao, 5);
  EXPECT_FALSE(ComissaoDoVendedor(0, 3, 0, true, 2).Comissao);
  // With neither percentage nor amount on the product, the last argument applies, but only when
  // the flag before it is true.
  EXPECT_EQ(ComissaoDoVendedor(0, 0, 60, true, 2).Comissao, 2);
  EXPECT_FALSE(ComissaoDoVendedor(0, 0, 60, false, 2).Comissao);
  EXPECT_FALSE(ComissaoDoValor(5, 0));
  // The inverse of ValorDaComissao: 5 of 50 is 10 %. A base of 0 gives no answer.
  EXPECT_DOUBLE_EQ(*ComissaoDoValor(5, 50), 10);
  EXPECT_DOUBLE_EQ(ValorDaComissao(140, 10), 14);
}

TEST(LinhaOs, HorasDoServicoEDatas) {
  const QDate dia(2024, 3, 5);
  // Hours come back as a decimal quantity: 2 h 30 min is 2.5. An end before the start, or an
  // invalid moment, gives no quantity.
  EXPECT_DOUBLE_EQ(*QtdeDasHoras(QDateTime(dia, QTime(8, 0)), QDateTime(dia, QTime(10, 30))), 2.5);
  EXPECT_FALSE(QtdeDasHoras(QDateTime(dia, QTime(10, 30)), QDateTime(dia, QTime(8, 0))));
  EXPECT_FALSE(QtdeDasHoras(QDateTime(), QDateTime(dia, QTime(8, 0))));
  EXPECT_EQ(DataHoraDigitada(QStringLiteral("05/03/2024 10:30")), QDateTime(dia, QTime(10, 30)));
  // An impossible day is refused, not rolled over into March.
  EXPECT_FALSE(DataHoraDigitada(QStringLiteral("31/02/2024 10:30")));
  EXPECT_FALSE(DataHoraDigitada(QStringLiteral("05/03/2024 25:00")));
  EXPECT_EQ(DataDigitada(QStringLiteral("05/03/2024")), dia);
  // This is what an input mask holds when nothing was typed; it reads as no date.
  EXPECT_FALSE(DataDigitada(QStringLiteral("__/__/____")));
}

TEST(LinhaOs, ParteDoDescontoTotal) {
  // A gross of 0 leaves nothing to take a percentage of.
  EXPECT_FALSE(PercentualDoDescontoTotal(10, 0, 0));
  EXPECT_DOUBLE_EQ(*PercentualDoDescontoTotal(10, 0, 100), 10);
  // The lines' own discounts count in the gross and in the share.
  EXPECT_DOUBLE_EQ(*PercentualDoDescontoTotal(10, 10, 90), 20);
}

TEST(CabecalhoOs, TextosDoDocumento) {
  const struct {
    const char* tipo;
    bool novo;
    const char* operacao;
    const char* detalhe;
  } casos[] = {
      {"0", true, "Inclusão O.S.", "Inclusão de O.S. Número=OS1 Cliente=ANA"},
      {"3", true, "Inclusão Orçamento", "Inclusão de Orçamento Número=OS1 Cliente=ANA"},
      {"0", false, "Alteração O.S.", "Alteração de O.S. Número=OS1 Cliente=ANA"},
      {"3", false, "Alteração Orçamento", "Alteração de Orçamento Número=OS1 Cliente=ANA"},
  };
  for (const auto& c : casos) {
    // Type 3 is worded as a quote and type 0 as a service order, and the flag chooses between
    // inclusion and change.
    const LogOs l = LogDaGravacao(QString::fromLatin1(c.tipo), c.novo, QStringLiteral("OS1"), QStringLiteral("ANA"));
    EXPECT_EQ(l.Operacao, QString::fromUtf8(c.operacao));
    EXPECT_EQ(l.Detalhe, QString::fromUtf8(c.detalhe));
  }
  EXPECT_EQ(LogDaExclusao(QStringLiteral("OS1"), QStringLiteral("ANA")).Operacao, QStringLiteral("Exclusão"));
  // Each entry has a space before and after it, so two entries are parted by two spaces.
  EXPECT_EQ(ListaRecebimentos({{QStringLiteral("OS1-1"), 1234.5}, {QStringLiteral("OS1-2"), 10}}),
            QStringLiteral(" ( Documento:OS1-1 Valor: 1.234,50 )  ( Documento:OS1-2 Valor: 10,00 ) "));
  const QDate hoje(2024, 3, 5);
  // The expiry day itself still counts as active; the contract lapses the day after.
  EXPECT_FALSE(AvisoDoContrato(hoje, hoje).Vencido);
  EXPECT_EQ(AvisoDoContrato(hoje, hoje).Titulo, QStringLiteral("Contrato Ativo !!!"));
  EXPECT_TRUE(AvisoDoContrato(hoje.addDays(-1), hoje).Vencido);
  // Decimal hours are added to the moment given: 8:00 plus 2.5 is 10:30.
  EXPECT_EQ(PrevisaoPadrao(QDateTime(hoje, QTime(8, 0)), 2.5), QDateTime(hoje, QTime(10, 30)));
  EXPECT_EQ(LegendaDoTipo(QStringLiteral("0")), QStringLiteral("Ordem de Serviço"));
  EXPECT_EQ(LegendaDoTipo(QStringLiteral("3")), QStringLiteral("Orçamento"));
  // The prefix of the number decides: OS moves stock, OR does not.
  EXPECT_TRUE(NumeroMoveEstoque(QStringLiteral("OS000001")));
  EXPECT_FALSE(NumeroMoveEstoque(QStringLiteral("OR000001")));
}

// The balance a posted line leaves is the balance less the change, the
// result truncated (2 decimals): the change is not truncated before it is
// taken out.
TEST(CabecalhoOs, SaldoAposLinha) {
  // The result is saldo - relacao × (qtde - antes), cut to two decimals: 7.777 - (3.5 - 2) = 6.277
  // gives 6.27, and 10 - 0.005 = 9.995 gives 9.99. Cutting the change first would turn 0.005 into
  // 0 and leave 10.
  const struct {
    double saldo, relacao, qtde, antes, esperado;
  } casos[] = {
      {10, 1, 0.005, 0, 9.99},     // a change below a centavo still moves the balance
      {7.777, 1, 3.5, 2, 6.27},    // an edit takes out only what it added
      {10, 1, 2, 5, 13},           // a smaller quantity gives back
      {100, 12, 1, 0, 88},         // a box of 12 in a product kept by the unit
      {5, 1, 5, 0, 0},
      {1.239, 1, 0, 0, 1.23},      // nothing taken out: the balance truncated
  };
  for (const auto& c : casos)
    EXPECT_DOUBLE_EQ(SaldoAposLinha(c.saldo, c.relacao, c.qtde, c.antes), c.esperado)
        << c.saldo << " " << c.qtde << " " << c.antes;
}

}  // namespace
