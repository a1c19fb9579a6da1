// The movement kinds and the header rules over values.
#include "stock/regras/tipos_movimento.h"

#include <gtest/gtest.h>

namespace {

TEST(TiposMovimento, TabelaDeTipos) {
  struct Caso {
    const char* legenda;
    const char* codigo;
    const char* tabela;
    const char* prefixo;
    EfeitoEstoque efeito;
    LadoFinanceiro lado;
    const char* direito;
  } casos[] = {
      {"Venda", "1", "venda", "VN", EfeitoEstoque::Saida, LadoFinanceiro::Receber, "VendaExcluir"},
      {"Compra", "2", "venda", "CP", EfeitoEstoque::Entrada, LadoFinanceiro::Pagar, "CompraExcluir"},
      {"Ordem de Serviço", "0", "os", "OS", EfeitoEstoque::Saida, LadoFinanceiro::Receber, "OsExcluir"},
      {"Adesão", "0", "os", "OS", EfeitoEstoque::Saida, LadoFinanceiro::Receber, "OsExcluir"},
      {"Orçamento", "3", "os", "OR", EfeitoEstoque::Nenhum, LadoFinanceiro::Todos, "OrcamentoExcluir"},
      {"Nova Versão", "D", "venda", "PP", EfeitoEstoque::Nenhum, LadoFinanceiro::Receber, "prepedidoexcluir"},
      {"Transferência Entrada", "4", "venda", "EI", EfeitoEstoque::Entrada, LadoFinanceiro::Pagar, "InternoEntExcluir"},
      {"Devolução Venda Consignada", "B", "venda", "CD", EfeitoEstoque::Entrada, LadoFinanceiro::Todos,
       "devconsignacaoexcluir"},
      {"Grade Saída", "M", "venda", "GS", EfeitoEstoque::Grade, LadoFinanceiro::Todos, "gradesaidaexcluir"},
      {"Expedição", "E", "venda", "EX", EfeitoEstoque::Nenhum, LadoFinanceiro::Todos, "ExpedicaoExcluir"},
  };
  for (const Caso& c : casos) {
    const TipoMovimento* t = TipoPorLegenda(QString::fromUtf8(c.legenda));
    // Stops the test before the null pointer would be read in the checks below.
    ASSERT_NE(t, nullptr) << c.legenda;
    EXPECT_EQ(t->Codigo, c.codigo) << c.legenda;
    EXPECT_EQ(t->Tabela, c.tabela) << c.legenda;
    EXPECT_EQ(t->Prefixo, c.prefixo) << c.legenda;
    EXPECT_EQ(t->Efeito, c.efeito) << c.legenda;
    EXPECT_EQ(t->Lado, c.lado) << c.legenda;
    EXPECT_EQ(t->DireitoExcluir, c.direito) << c.legenda;
    // Compares pointers, so legend and code must lead to the same table entry, not to an equal
    // copy. "Ordem de Serviço" and "Adesão" both carry code 0 and therefore have to share one
    // entry.
    EXPECT_EQ(TipoPorCodigo(t->Codigo), t);
  }
  // Counts entries, not legends, so a new kind has to change this number too.
  EXPECT_EQ(TiposMovimento().size(), 22);
  // The list views are no kind of a new header.
  EXPECT_EQ(TipoPorLegenda("Cancelada"), nullptr);
  EXPECT_EQ(TipoPorLegenda("Dav convertido"), nullptr);
  EXPECT_TRUE(PrefixoDoNumero("Cancelada", false).isEmpty());
  // The flag changes the prefix of a budget, from OR to DAV; a sale keeps VN with it set.
  EXPECT_EQ(PrefixoDoNumero("Orçamento", true), "DAV");
  EXPECT_EQ(PrefixoDoNumero("Orçamento", false), "OR");
  EXPECT_EQ(PrefixoDoNumero("Venda", true), "VN");
  EXPECT_EQ(TabelaDoCabecalho("Adesão"), "os");
  EXPECT_EQ(TabelaDoCabecalho("Venda Consignada"), "venda");
}

// Each character of dentro and fora is one type code. A code found in neither string is left
// unchecked for that family.
TEST(TiposMovimento, FamiliasDeCodigos) {
  struct Caso {
    QString familia;
    const char* dentro;
    const char* fora;
  } casos[] = {
      {FamiliaTipo::DebitosReceber, "16568ADU0", "247BCFLPSTMIE93"},
      {FamiliaTipo::DebitosPagar, "24F", "1356780ABDULPSTMIE9"},
      {FamiliaTipo::NaturezaComNota, "12306", "45789ABDF"},
      {FamiliaTipo::SemChecagemDanfe, "2479BCF", "13560AD"},
      {FamiliaTipo::ChecaCredito, "061D", "23457AB"},
      {FamiliaTipo::SemItemComNota, "01568A", "2379BD"},
      {FamiliaTipo::DescontoMaximo, "06135BD", "2478AF"},
  };
  for (const Caso& c : casos) {
    for (const char ch : QByteArray(c.dentro)) EXPECT_TRUE(NaFamilia(QString(QChar(ch)), c.familia)) << ch;
    for (const char ch : QByteArray(c.fora)) EXPECT_FALSE(NaFamilia(QString(QChar(ch)), c.familia)) << ch;
    // An empty type and a run of two codes must both be refused. A plain substring search would
    // accept them, since every string contains the empty one and its own first two characters.
    EXPECT_FALSE(NaFamilia(QString(), c.familia));
    EXPECT_FALSE(NaFamilia(c.familia.left(2), c.familia));
  }
  // The condition ends in "and " so that more SQL can follow it directly; a type without a debit
  // side adds nothing.
  EXPECT_EQ(CondicaoTipoDebitos("1"), "(tipo=2 or tipo=4 or tipo=8) and ");
  EXPECT_EQ(CondicaoTipoDebitos("2"), "(tipo=1 or tipo=3) and ");
  EXPECT_EQ(CondicaoTipoDebitos("P"), "");
}

TEST(TiposMovimento, NotaDoDanfeEPadroes) {
  // Only the digits count, padded with zeros to eight places: "12-A" gives 12, then 00000012.
  // Without any digit the result is empty, not eight zeros.
  EXPECT_EQ(NotaParaDanfe("12-A"), "00000012");
  EXPECT_EQ(NotaParaDanfe("000123"), "00000123");
  EXPECT_EQ(NotaParaDanfe("ABC"), "");
  EXPECT_EQ(NotaParaDanfe(""), "");
  EXPECT_EQ(DigitosComoInteiro("000041"), 41);

  // Filled by position: the customer first, then the notes for sale, service order, budget,
  // pre-order and order. Reordering the fields of the struct would silently swap the texts.
  const ConfigNovoCabecalho config{"CONSUMIDOR", "obs venda", "obs os", "obs orc", "obs pp", "obs ped"};
  struct Caso {
    const char* legenda;
    const char* codigo;
    const char* cliente;
    const char* observacao;
  } casos[] = {
      {"Venda", "1", "CONSUMIDOR", "obs venda"}, {"Locação", "L", "CONSUMIDOR", "obs venda"},
      {"Adesão", "0", "", "obs os"},             {"Orçamento", "3", "", "obs orc"},
      {"Nova Versão", "D", "", "obs pp"},        {"Desenvolvimento", "6", "", "obs ped"},
      {"Perdas", "P", "", ""},                   {"Cancelada", "", "", ""},
  };
  for (const Caso& c : casos) {
    // "Cancelada" has no entry in the kinds table, yet it must still give a default with empty
    // fields.
    const PadraoCabecalho p = PadraoDoCabecalho(QString::fromUtf8(c.legenda), config);
    EXPECT_EQ(p.Codigo, c.codigo) << c.legenda;
    EXPECT_EQ(p.Cliente, c.cliente) << c.legenda;
    EXPECT_EQ(p.Observacao, c.observacao) << c.legenda;
  }
  EXPECT_EQ(ExigeFornecedor("Transferência Entrada"), true);
  EXPECT_EQ(ExigeCliente("Transferência Entrada"), false);
  EXPECT_EQ(ExigeCliente("Adesão"), true);
}

TEST(TiposMovimento, TotaisDoCabecalho) {
  // Items 100 (the removed 50 is not summed), increase 5, freight 7, discount 10.
  const ValoresCabecalho v{0, 5, 10, 7};
  // 100 + 5 − 10 = 95, without the freight; the two kinds below add the 7 and reach 102.
  EXPECT_DOUBLE_EQ(TotalMovimento("Venda", 100, v), 95);
  EXPECT_DOUBLE_EQ(TotalMovimento("Venda Consignada", 100, v), 102);
  EXPECT_DOUBLE_EQ(TotalMovimento("Devolução para Fornecedor", 100, v), 102);

  // StItens (4) differs from the 9 passed as an argument, so the totals below show which of the
  // two was added to the base of 100.
  SomasItens s;
  s.I = 100;
  s.Frete = 2;
  s.P = 3;
  s.StItens = 4;
  s.StSem060 = 1;
  // Base: 100 + 2 + 3 + import 0 + increase 5 − discount 10 = 100.
  EXPECT_DOUBLE_EQ(TotalAcrescimo("Venda", s, v, 9, false), 104);
  // The flag swaps the 4 summed from the items for the 9 passed in: 100 + 9. The return to a
  // supplier below stays at the bare base even with the flag set.
  EXPECT_DOUBLE_EQ(TotalAcrescimo("Venda", s, v, 9, true), 109);
  EXPECT_DOUBLE_EQ(TotalAcrescimo("Devolução para Fornecedor", s, v, 9, true), 100);
  EXPECT_DOUBLE_EQ(TotalDesconto("Venda", s, v, 9, 1, false), 101);
  EXPECT_DOUBLE_EQ(TotalDesconto("Venda", s, v, 9, 1, true), 109);
  // Here the return to a supplier takes the 9 even with the flag off, unlike in TotalAcrescimo,
  // where it takes none.
  EXPECT_DOUBLE_EQ(TotalDesconto("Devolução para Fornecedor", s, v, 9, 1, false), 109);
  // Freight 7 + 100 + 3 + 5 − ST 9 − 10 − ICMS 6.
  EXPECT_DOUBLE_EQ(TotalFrete(s, v, 9, 6), 90);

  SomasItens venda;
  venda.I = 100;
  EXPECT_TRUE(DescontoMaximoSeAplica("1", 12, 10));
  EXPECT_FALSE(DescontoMaximoSeAplica("2", 12, 10));  // purchases never ask
  // A zero in either figure switches the rule off, so a maximum of 0 means no limit rather than no
  // discount allowed.
  EXPECT_FALSE(DescontoMaximoSeAplica("1", 0, 10));
  EXPECT_FALSE(DescontoMaximoSeAplica("1", 12, 0));
  EXPECT_DOUBLE_EQ(PercentualDesconto(12, venda), 12);
  // Empty sums give 0 instead of a division by zero.
  EXPECT_DOUBLE_EQ(PercentualDesconto(12, SomasItens{}), 0);

  // (110 − 10) × 5 / 100 = 5; taken on the full 110 it would be 5.5.
  EXPECT_DOUBLE_EQ(ComissaoValor(110, 10, 5), 5);
}

TEST(TiposMovimento, PrecoDoTotalDigitado) {
  EXPECT_DOUBLE_EQ(PrecoDoTotal(10, 3, 0, false), 3.3333);
  EXPECT_DOUBLE_EQ(PrecoDoTotal(10, 3, 10, false), 3.3333);  // no margin column: the discount is not added back
  // With the flag on, the 90 is taken as already net of the discount, so the price returns to 100.
  EXPECT_DOUBLE_EQ(PrecoDoTotal(90, 1, 10, true), 100);
  EXPECT_DOUBLE_EQ(PrecoDoTotal(20, 4, 0, true), 5);
}

TEST(TiposMovimento, CustoMedio) {
  // Cost 10, balance 15 after buying 5 at 13: (10 × 10 + 13 × 5) / 15.
  EXPECT_DOUBLE_EQ(CustoMedioPonderado({10, 0, 15}, 13, 5), 11);
  // The product holds cost, average and balance in that order. An equal new cost keeps the
  // average, 9 in the second case, or takes the cost when the average is empty. Either context
  // flag makes the new cost win outright: 14, where halving would give (10 + 14) / 2 = 12.
  struct Caso {
    const char* nome;
    CustoProduto produto;
    double novo;
    ContextoCustoSimples contexto;
    double esperado;
  } casos[] = {
      {"mesmo custo, media vazia", {10, 0, 5}, 10, {}, 10},
      {"mesmo custo, media mantida", {10, 9, 5}, 10, {}, 9},
      {"media vazia", {10, 0, 5}, 14, {}, 14},
      {"sem custo", {0, 8, 5}, 14, {}, 14},
      {"rateio de hoje", {10, 10, 5}, 14, {true, false}, 14},
      {"repete a ultima compra", {10, 10, 5}, 14, {false, true}, 14},
      {"metade", {10, 10, 5}, 14, {}, 12},
  };
  for (const Caso& c : casos) EXPECT_DOUBLE_EQ(CustoMedioSimples(c.produto, c.novo, c.contexto), c.esperado) << c.nome;
}

}  // namespace

// The balance here excludes the line, so the first case is (10 × 20 + 15 × 5) / 25 = 11. With no
// balance the simple rule takes over: (10 + 14) / 2 = 12. The last case halves from the average,
// not the cost: (10 + 12) / 2 = 11. An empty result means the average stays as it is, which
// differs from a new average of 0.
TEST(TiposMovimento, CustoMedioDaLinhaGravada) {
  struct Caso {
    const char* nome;
    CustoProduto antes;  // balance before the line
    double novo, qtde;
    bool ponderado, rateando;
    std::optional<double> esperado;
  } casos[] = {
      {"ponderado uma vez", {10, 10, 20}, 15, 5, true, false, 11},
      {"ponderado sem acrescimo", {10, 10, 20}, 15, 0, true, false, std::nullopt},
      {"ponderado sem saldo segue a regra simples", {10, 10, 0}, 14, 5, true, false, 12},
      {"media vazia", {11, 0, 20}, 12, 1, false, false, 12},
      {"mesmo custo", {12, 10, 20}, 12, 1, false, false, std::nullopt},
      {"sem custo", {0, 10, 20}, 12, 1, false, false, 12},
      {"rateio de hoje", {11, 10, 20}, 12, 1, false, true, 12},
      {"metade", {11, 10, 20}, 12, 1, false, false, 11},
  };
  for (const Caso& c : casos) {
    ContextoCustoSimples contexto;
    contexto.LinhaDeHojeRateando = c.rateando;
    // Comparing optionals checks both presence and value, without the tolerance of
    // EXPECT_DOUBLE_EQ, so new cases need results that come out exact.
    EXPECT_EQ(CustoMedioDaLinha(c.antes, c.novo, c.qtde, c.ponderado, contexto), c.esperado) << c.nome;
  }
}
