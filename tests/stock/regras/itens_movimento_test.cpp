// The rules of document lines and of the movement form's kinds, by tables of
// cases: stock direction and change, serials, item numbers, commissions,
// typed dates, and the setup of each kind.
#include "stock/regras/itens_movimento.h"

#include <gtest/gtest.h>

#include "stock/regras/campos_cabecalho.h"
#include "stock/regras/notas_movimento.h"

namespace {

// One row of the stock table: the inputs in the order LinhaEstoque takes them, then what is
// expected. The delta is signed, plus for stock coming in, and counted in the product's unit.
struct CasoEstoque {
  const char* legenda;
  double qtde, anterior;
  const char* unidadeLinha;
  const char* unidadeProduto;
  // Empty means that no relation is known for the line's unit, which is different from a relation
  // of 1.
  std::optional<double> relacao;
  bool servico;
  ResultadoEstoque resultado;
  double delta;
};

// The change is the new quantity less the previous one, times the unit relation, with the sign
// turned for exits. A sale lowered from 5 to 3 gives 2 back, and a purchase raised from 2 to 3
// boxes of 12 adds 12. When the units differ and there is no relation, the result is
// UnidadeNaoCadastrada with a delta of 0, so a caller must look at the result and not just at the
// delta.
TEST(ItensMovimento, MovimentoDoSaldoPorTipoUnidadeEServico) {
  const std::optional<double> semUnidade;
  const CasoEstoque casos[] = {
      {"Venda", 5, 0, "UN", "UN", 1.0, false, ResultadoEstoque::Move, -5},
      {"Venda", 3, 5, "UN", "UN", 1.0, false, ResultadoEstoque::Move, 2},
      {"Compra", 12, 10, "UN", "UN", 1.0, false, ResultadoEstoque::Move, 2},
      {"Compra", 2, 0, "CX", "UN", 12.0, false, ResultadoEstoque::Move, 24},
      {"Compra", 3, 2, "CX", "UN", 12.0, false, ResultadoEstoque::Move, 12},
      {"Venda", 2, 0, "CX", "UN", 12.0, false, ResultadoEstoque::Move, -24},
      // The line's own unit ignores the unit row's relation.
      {"Venda", 2, 0, "UN", "UN", 12.0, false, ResultadoEstoque::Move, -2},
      {"Venda", 5, 0, "UN", "UN", 1.0, true, ResultadoEstoque::NaoMove, 0},
      {"Orçamento", 5, 0, "UN", "UN", 1.0, false, ResultadoEstoque::NaoMove, 0},
      {"Frete / Remessa", 5, 0, "UN", "UN", 1.0, false, ResultadoEstoque::NaoMove, 0},
      {"Pedido para Fornecedor", 5, 0, "UN", "UN", 1.0, false, ResultadoEstoque::NaoMove, 0},
      {"Pré-Pedido", 5, 0, "UN", "UN", 1.0, false, ResultadoEstoque::NaoMove, 0},
      {"Expedição", 5, 0, "UN", "UN", 1.0, false, ResultadoEstoque::NaoMove, 0},
      {"Grade Saída", 5, 0, "UN", "UN", 1.0, false, ResultadoEstoque::NaoMove, 0},
      {"Transferência Entrada", 4, 0, "UN", "UN", 1.0, false, ResultadoEstoque::Move, 4},
      {"Adesão", 1, 0, "UN", "UN", 1.0, false, ResultadoEstoque::Move, -1},
      {"Devolução Venda Consignada", 1, 0, "UN", "UN", 1.0, false, ResultadoEstoque::Move, 1},
      {"Perdas", 1, 0, "KG", "UN", semUnidade, false, ResultadoEstoque::UnidadeNaoCadastrada, 0},
      // An unchanged quantity moves nothing.
      {"Venda", 2, 2, "UN", "UN", 1.0, false, ResultadoEstoque::NaoMove, 0},
  };
  for (const CasoEstoque& c : casos) {
    // The captions carry accents and are compared as text, so they have to be decoded as UTF-8;
    // otherwise "Orçamento" would not match.
    LinhaEstoque l{QString::fromUtf8(c.legenda), c.qtde, c.anterior, c.unidadeLinha, c.unidadeProduto, c.relacao,
                   c.servico};
    const MovimentoEstoque m = MovimentoDaLinha(l);
    // Several rows share a caption, so the quantity is added to tell them apart in a failure
    // message.
    SCOPED_TRACE(std::string(c.legenda) + " " + std::to_string(c.qtde));
    EXPECT_EQ(m.Resultado, c.resultado);
    EXPECT_DOUBLE_EQ(m.Delta, c.delta);
  }
  // Removing a line reverses its whole quantity.
  EXPECT_DOUBLE_EQ(EstornoDaLinha({"Venda", 4, 0, "UN", "UN", 1.0, false}).Delta, 4);
  // The unit relation applies to the reversal too: taking out a purchase of 2 boxes of 12 removes
  // 24 units.
  EXPECT_DOUBLE_EQ(EstornoDaLinha({"Compra", 2, 0, "CX", "UN", 12.0, false}).Delta, -24);
  // A quote counts as an exit here although it moves no stock in the table above, so this answer
  // cannot stand in for "changes the balance".
  EXPECT_TRUE(TratadoComoSaida("Orçamento"));
  EXPECT_FALSE(TratadoComoSaida("Compra"));
}

TEST(ItensMovimento, SerialNumeroDoItemEComissao) {
  // The second argument is how many leading characters to drop; 0 keeps the whole serial.
  EXPECT_EQ(SerialDaLinha("ABC123456", 3), "123456");
  EXPECT_EQ(SerialDaLinha("ABC123456", 0), "ABC123456");
  // A serial no longer than the dropped prefix gives an empty text, and so does a blank one.
  EXPECT_EQ(SerialDaLinha("ABC", 3), "");
  EXPECT_EQ(SerialDaLinha("  ", 0), "");

  EXPECT_DOUBLE_EQ(ProximoNumeroItem(0, 0), 1);
  EXPECT_DOUBLE_EQ(ProximoNumeroItem(1, 1), 2);
  EXPECT_DOUBLE_EQ(ProximoNumeroItem(2, 1), 3);
  // A whole number steps by 1 and a fractional one by 0.1, so 2.5 is followed by 2.6.
  EXPECT_DOUBLE_EQ(ProximoNumeroItem(2.5, 1), 2.6);
  // The tenth step runs into the next whole number: after 2.9 comes 3.0, and from there the steps
  // are whole again.
  EXPECT_DOUBLE_EQ(ProximoNumeroItem(2.9, 1), 3.0);

  // Product, last line, seller: the last that applies wins.
  EXPECT_DOUBLE_EQ(ComissaoNovaLinha(-1, "ANA", 3, 4), 0);
  // Without a seller's name the other two rates are not used either.
  EXPECT_DOUBLE_EQ(ComissaoNovaLinha(0, "", 3, 4), 0);
  EXPECT_DOUBLE_EQ(ComissaoNovaLinha(0, "ANA", 3, 0), 3);
  EXPECT_DOUBLE_EQ(ComissaoNovaLinha(0, "ANA", 3, 4), 4);
  // A product rate above zero settles the matter, so 7 stands against 3 and 4. With a product rate
  // of 0 the fourth argument is taken when it is set, and the third otherwise.
  EXPECT_DOUBLE_EQ(ComissaoNovaLinha(7, "ANA", 3, 4), 7);

  // The rate of 5 loses a tenth and becomes 4.5, and 4.5 % of 110 - 10 = 100 is again 4.5, now as
  // a value.
  const ComissaoCabecalho c = ComissaoComDesconto(5, 0, 10, 110, 10, true);
  EXPECT_DOUBLE_EQ(c.Comissao, 4.5);
  EXPECT_DOUBLE_EQ(c.VlComissao, 4.5);
  // With the option off both the rate and the value come back as they were given, 5 and 1.
  const ComissaoCabecalho semOpcao = ComissaoComDesconto(5, 1, 10, 110, 10, false);
  EXPECT_DOUBLE_EQ(semOpcao.Comissao, 5);
  EXPECT_DOUBLE_EQ(semOpcao.VlComissao, 1);
  EXPECT_DOUBLE_EQ(ComissaoComDesconto(5, 1, 0, 110, 10, true).Comissao, 5);
  // Here 10 - 10 leaves a base of 0, and the rate stays at 5 instead of being worked out by
  // dividing by it.
  EXPECT_DOUBLE_EQ(ComissaoComDesconto(5, 1, 10, 10, 10, true).Comissao, 5);

  // Quotes, semicolon, percent sign, backticks and backslash are removed while letter case and
  // inner spaces stay. The trim has to follow the removal: the backslash stands between two
  // spaces, so trimming first would leave one at the end.
  EXPECT_EQ(TextoLimpo("  D'AVILA; 50% \"X\" `y` \\ "), "DAVILA 50 X y");
}

// One row for the rental shop's consigned purchase: the product's present values, the two options,
// and the fields expected to be written.
struct CasoLocadora {
  const char* nome;
  double venda, margem, custo, antigo;
  QDate atualizado;
  bool custoMudaValor, compraMudaValor;
  // An empty expectation means that the field must be left alone, which is not the same as writing
  // 0.
  std::optional<double> esperadoAntigo, esperadoCusto, esperadoCompra;
  bool data;  // the day is stamped
};

// The new cost is the sale price less the margin: 10 x 0.70 = 7, and 9.99 x 0.667 = 6.663 is kept
// as 6.66. The present cost is saved as the old one when it differs from the new cost or none was
// saved yet, but not a second time on the same day. With the cost option off, the purchase price
// takes the present cost of 5 instead of 7.
TEST(ItensMovimento, CustoDaCompraConsignadaNaLocadora) {
  // The day is passed in as a fixed value, so the cases do not depend on the clock.
  const QDate hoje(2026, 5, 10), ontem(2026, 5, 9);
  const std::optional<double> nada;
  const CasoLocadora casos[] = {
      {"cost from price and margin", 10, 30, 5, 3, ontem, true, true, 5.0, 7.0, 7.0, true},
      {"no cost kept yet, cost already right", 10, 30, 7, 0, ontem, true, true, 7.0, 7.0, 7.0, true},
      {"cost right and kept", 10, 30, 7, 6, ontem, true, true, nada, 7.0, 7.0, false},
      {"already kept today", 10, 30, 5, 3, hoje, true, true, nada, 7.0, 7.0, false},
      {"cost option off", 10, 30, 5, 3, ontem, false, true, 5.0, nada, 5.0, true},
      {"both options off", 10, 30, 5, 3, ontem, false, false, 5.0, nada, nada, true},
      {"never updated", 9.99, 33.3, 5, 3, QDate(), true, false, 5.0, 6.66, nada, true},
  };
  for (const CasoLocadora& c : casos) {
    SCOPED_TRACE(c.nome);
    const CustoLocadora r = CustoCompraConsignadaLocadora(c.venda, c.margem, c.custo, c.antigo, c.atualizado, hoje,
                                                          c.custoMudaValor, c.compraMudaValor);
    EXPECT_EQ(r.PrecoCustoAntigo, c.esperadoAntigo);
    EXPECT_EQ(r.PrecoCusto, c.esperadoCusto);
    EXPECT_EQ(r.PrecoCompra, c.esperadoCompra);
    // The date is stamped in the same rows in which the old cost is saved, even with both options
    // off. That stamp is what makes a second run on the same day leave the old cost alone.
    EXPECT_EQ(r.Atualizado, c.data ? std::optional<QDate>(hoje) : std::nullopt);
  }
}

TEST(ItensMovimento, IssDoServicoEDevolucoesNomeadas) {
  EXPECT_DOUBLE_EQ(IssDoServico(3, 5), 3);
  // A service rate of 0 means "not set" and takes the second argument.
  EXPECT_DOUBLE_EQ(IssDoServico(0, 5), 5);
  // A negative rate means no tax: it gives 0 and does not fall back to 5.
  EXPECT_DOUBLE_EQ(IssDoServico(-1, 5), 0);
  EXPECT_EQ(NumerosEntreColchetes("[CD-00000001/25][CD-00000002/25]"),
            QStringList({"CD-00000001/25", "CD-00000002/25"}));
  // Text without brackets is taken as one number and trimmed; empty text and empty brackets give
  // no entry at all, rather than one blank entry.
  EXPECT_EQ(NumerosEntreColchetes(" CD-00000001/25 "), QStringList({"CD-00000001/25"}));
  EXPECT_TRUE(NumerosEntreColchetes("").isEmpty());
  EXPECT_TRUE(NumerosEntreColchetes("[]").isEmpty());
}

TEST(ItensMovimento, DatasDigitadas) {
  // A mask with no digits is an empty date here, not an error.
  EXPECT_EQ(LerDataNula("  /  /  ").Estado, LeituraData::Vazia);
  EXPECT_EQ(LerDataNula("31/02/2026").Estado, LeituraData::Invalida);
  // A year of two digits is read in this century: 26 is 2026.
  EXPECT_EQ(LerDataNula("05/03/26").Data, QDate(2026, 3, 5));
  // The same blank mask is an error for this reader, which is how the two differ: one is for
  // optional dates, the other for required ones.
  EXPECT_EQ(LerDataValida("  /  /    ").Estado, LeituraData::Invalida);
  EXPECT_EQ(LerDataHoraNula("05/03/26 14:30").DataHora, QDateTime(QDate(2026, 3, 5), QTime(14, 30)));
  // A valid day does not rescue an impossible hour; the whole entry is invalid.
  EXPECT_EQ(LerDataHoraNula("05/03/26 25:30").Estado, LeituraData::Invalida);
  EXPECT_EQ(LerDataHoraNula("  /  /     :  ").Estado, LeituraData::Vazia);

  // The steps below work on this one instalment in turn, each starting from the state the previous
  // one left.
  PagamentoParcela p{QDate(2026, 1, 2), 100, 80};
  // Clearing the date undoes the payment, so the paid value of 80 goes back to 0 as well.
  DataPagamentoDigitada("  /  /  ", p);
  EXPECT_TRUE(p.Pagamento.isNull());
  EXPECT_DOUBLE_EQ(p.Real, 0);
  // With a paid value of 0, typing a date fills in the instalment's full value, 100.
  DataPagamentoDigitada("10/01/26", p);
  EXPECT_EQ(p.Pagamento, QDate(2026, 1, 10));
  EXPECT_DOUBLE_EQ(p.Real, 100);
  p.Real = 40;
  // A paid value already present, here a part payment of 40, survives a change of date.
  DataPagamentoDigitada("11/01/26", p);
  EXPECT_DOUBLE_EQ(p.Real, 40);
}

// One row per kind of movement: its caption, then its code, tables, title, print key and the start
// of the form's caption.
struct CasoNota {
  const char* legenda;
  const char* codigo;
  const char* movimento;
  const char* itens;
  const char* historico;
  const char* titulo;
  const char* chave;
  const char* caption;
};

TEST(NotasMovimento, CadaTipoComSuasTabelasTituloEChave) {
  // The titles are positional and come from the shop's settings. Several kinds share one: "Adesão"
  // takes the title of the service order, and "Frete / Remessa" that of the purchase note.
  const TitulosConfig config{"Pedido de Venda", "Nota de Compra", "Orçamento", "OS", "Entrada", "Saída",
                             "Pedido",          "Devolução",      "Dev Forn"};
  const CasoNota casos[] = {
      {"Venda", "1", "venda", "vendadet", "movihst", "Pedido de Venda", "Venda", "Venda de Produtos (Qtde Itens="},
      {"Grade Saída", "M", "venda", "vendadet", "movihst", "Grade sáida", "Grade Saída", "Grade Saída (Qtde Itens="},
      {"Grade Entrada", "I", "venda", "vendadet", "movihst", "Grade Entrada", "Grade Entrada",
       "Grade Entrada (Qtde Itens="},
      {"Orçamento", "3", "os", "osdet", "oshst", "Orçamento", "Orçamento", "Orçamento para Cliente (Qtde Itens="},
      {"Adesão", "0", "os", "osdet", "oshst", "OS", "Ordem de Serviço", "Ordem de Serviço (Qtde Itens="},
      {"Transferência Entrada", "4", "venda", "vendadet", "movihst", "Entrada", "Entrada Interna",
       "Transferência Entrada (Qtde Itens="},
      {"Frete / Remessa", "S", "venda", "vendadet", "movihst", "Nota de Compra", "Frete / Remessa",
       "Frete Sintegra (Qtde Itens="},
      {"Dav convertido", "V", "os", "osdet", "oshst", "", "Dav convertido", "Dav convertido (Qtde Itens="},
  };
  for (const CasoNota& c : casos) {
    const QString l = QString::fromUtf8(c.legenda);
    SCOPED_TRACE(c.legenda);
    const NotaDoTipo* nota = NotaPorLegenda(l);
    // The test has to stop here on a null result, since the next line reads through the pointer.
    ASSERT_NE(nota, nullptr);
    EXPECT_EQ(nota->Codigo, QString::fromUtf8(c.codigo));
    EXPECT_EQ(TabelasDaNota(l, false).Movimento, QString::fromUtf8(c.movimento));
    EXPECT_EQ(TabelasDaNota(l, false).Itens, QString::fromUtf8(c.itens));
    // With true the movement table becomes the history one, movihst or oshst.
    EXPECT_EQ(TabelasDaNota(l, true).Movimento, QString::fromUtf8(c.historico));
    const TituloNota titulo = TituloDaNota(l, config);
    // An empty title in the table stands for a kind without one, so Definido must be false there.
    EXPECT_EQ(titulo.Definido, *c.titulo != '\0');
    EXPECT_EQ(titulo.Texto, QString::fromUtf8(c.titulo));
    EXPECT_EQ(ChaveImpressaoDe(l), QString::fromUtf8(c.chave));
    EXPECT_EQ(InicioCaptionDe(l), QString::fromUtf8(c.caption));
  }
  // A caption with no setup of its own reads the sale tables.
  EXPECT_EQ(NotaPorLegenda("Orçamento Cancelado"), nullptr);
  // The whole caption has to match: although it starts with "Orçamento", it gets the sale table
  // and not os.
  EXPECT_EQ(TabelasDaNota("Orçamento Cancelado", false).Movimento, "venda");
}

// An edited document's open instalments follow its new total: 380,00 in two
// of 190,00 become 420,00 in two of 210,00; what was paid stays; an odd
// centavo goes to the last; nothing open, or nothing left to pay, refuses.
TEST(ItensMovimento, ParcelasNoNovoTotal) {
  // What is left to pay is the total less what was paid, shared in proportion to the open values:
  // 250 - 50 = 200 turns 100 and 300 into 50 and 150. Shares are cut to centavos and the last
  // takes the remainder: 66.66 twice leaves 66.68 of 200. The final case is refused because 0.01 x
  // 100 / 190.01 would come to less than a centavo.
  const struct {
    QList<double> abertas;
    double pagas, total;
    std::optional<QList<double>> esperado;
  } casos[] = {
      {{190, 190}, 0, 420, QList<double>{210, 210}},
      {{190, 190}, 0, 380, QList<double>{190, 190}},
      {{100, 100, 100}, 0, 200, QList<double>{66.66, 66.66, 66.68}},
      {{100, 300}, 50, 450, QList<double>{100, 300}},
      {{100, 300}, 50, 250, QList<double>{50, 150}},
      {{}, 380, 420, std::nullopt},
      {{190}, 380, 380, std::nullopt},
      {{0.01, 190}, 0, 100, std::nullopt},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.total);
    const auto r = ParcelasNoNovoTotal(c.abertas, c.pagas, c.total);
    // Both sides must agree on having a result before either is read; refused cases end at the
    // next line.
    ASSERT_EQ(r.has_value(), c.esperado.has_value());
    if (!r) continue;
    ASSERT_EQ(r->size(), c.esperado->size());
    double soma = 0;
    for (int i = 0; i < r->size(); ++i) {
      EXPECT_NEAR(r->at(i), c.esperado->at(i), 0.001) << i;
      soma += r->at(i);
    }
    // Whatever the rounding does, the open instalments plus what was paid must add up to the
    // document's total.
    EXPECT_NEAR(soma + c.pagas, c.total, 0.001);
  }
}

}  // namespace
