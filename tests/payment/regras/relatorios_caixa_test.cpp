// The cash reports' rules over rows in memory: the closing's coded rows and
// drawer summary, the statement's fixed-width sections and the receipts
// grouped by payment form.
#include <gtest/gtest.h>

#include "support/texto_teste.h"

#include "payment/regras/relatorios_caixa.h"

namespace {

using RelatorioCaixa::TCaixaLida;
using RelatorioCaixa::TDocumentoLido;
using RelatorioCaixa::TItemLido;
using RelatorioCaixa::TLinhaFimDia;

// In a drawer movement such as an opening, cash in or withdrawal, forma holds the movement's text
// and vendedor the payment form the money belongs to; in a sale, forma is the payment form itself
// and vendedor the seller. The default client matters too: the receipts report prints the
// movement's text as the name of such a row, but MARIA for a row that names her.
TCaixaLida Linha(const char* forma, const char* vendedor, double valor, const char* cliente = "Integrax",
                 const char* operador = "ANA", const char* caixa = "01", const char* documento = "D") {
  TCaixaLida c;
  c.Empresa = QStringLiteral("MATRIZ");
  c.FormaPagamento = QString::fromUtf8(forma);
  c.Vendedor = QString::fromUtf8(vendedor);
  c.Valor = valor;
  c.Cliente = QString::fromUtf8(cliente);
  c.Operador = QString::fromUtf8(operador);
  c.NumeroCaixa = QString::fromUtf8(caixa);
  c.Documento = QString::fromUtf8(documento);
  c.NumeroDocumento = QStringLiteral("VN-1");
  c.DataEmissao = QDate(2024, 3, 1);
  return c;
}

// Joins type, form and value into one text per row, as in "C:DINHEIRO=115", and keeps the order,
// so a comparison pins both the amounts and the sequence of rows. QString::number prints six
// significant digits by default, so test values must stay within that.
QStringList Codigos(const std::vector<TLinhaFimDia>& linhas) {
  QStringList r;
  for (const auto& l : linhas) r << l.Tipo + ':' + l.Forma + '=' + QString::number(l.Valor);
  return r;
}

// The second argument of N limits digits and pads nothing: 0 with 5 gives the bare "0,00", and a
// number of 12 whole digits with a limit of 10 turns to exponent notation. R and L do the padding,
// to the left and to the right.
TEST(RelatorioCaixaTextos, NumerosColunasERegistro) {
  EXPECT_EQ(RelatorioCaixa::N(1234567.891, 10, 2), "1.234.567,89");
  EXPECT_EQ(RelatorioCaixa::N(0, 5, 2), "0,00");
  EXPECT_TRUE(RelatorioCaixa::N(123456789012.0, 10, 2).contains('E'));
  EXPECT_EQ(RelatorioCaixa::R("12", 5), "   12");
  EXPECT_EQ(RelatorioCaixa::L("12", 5), "12   ");
  EXPECT_EQ(RelatorioCaixa::R("123456", 3), "123456");  // never cut
  EXPECT_EQ(RelatorioCaixa::Z(42), "000042");
  EXPECT_EQ(RelatorioCaixa::TituloSecao("Resumo Geral"),
            "-- Resumo Geral ---------------------------------------------------------------");
  // A row belongs to the register when its machine matches or when the number ends in the register
  // after the slash, which is how "/05" passes with no machine. A blank register, empty or made of
  // spaces, accepts any row.
  struct Caso {
    const char *Numero, *Maquina, *Caixa;
    bool Aceita;
  } casos[] = {
      {"VN-00000001/05", "", "05", true},   {"VN-00000001/24", "05", "05", true},
      {"VN-00000001/24", "01", "05", false}, {"VN-00000001/24", "01", "", true},
      {"VN-00000001/24", "01", "  ", true},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(RelatorioCaixa::DoCaixa(c.Numero, c.Maquina, c.Caixa), c.Aceita) << c.Numero << '/' << c.Caixa;
}

TEST(RelatorioCaixaFechamento, TotaisPorFormaVendedorEResumo) {
  RelatorioCaixa::TFiltroFechamento f;
  // The trailing blank and the lower case are deliberate: this user must still match the operator
  // "ANA" of the rows.
  f.Usuario = QStringLiteral("ana ");
  f.Caixa = QStringLiteral("01");
  RelatorioCaixa::TFechamentoCaixa fechamento(f);
  // The last three rows carry amounts that would show in the totals at once if the filter on user
  // or register, or the exclusion of transfers, let them through.
  fechamento.Caixa({
      Linha(" CAIXA INICIAL", "DINHEIRO", 100),
      Linha("DINHEIRO", "JOAO", 50, "MARIA"),
      Linha("( - ) SANGRIA BANCO", "DINHEIRO", -30),
      Linha("( - ) Troco", "DINHEIRO", -5, "MARIA"),
      Linha("( # ) Troca de Mercadoria", "", 20, "MARIA"),
      Linha("( + ) REFORCO", "CHEQUE", 40),
      Linha("CARTAO", "PEDRO", 70, "MARIA", "BETO"),             // another user
      Linha("DINHEIRO", "JOAO", 999, "MARIA", "ANA", "01", "TR-1"),  // a transfer
      Linha("DINHEIRO", "JOAO", 999, "MARIA", "ANA", "02"),      // another register
  });
  // The DINHEIRO row nets its sale with the movements that name that form: 100 + 50 - 30 - 5 =
  // 115. CHEQUE has no sale row, so its 40 of cash in opens a "D" row. The "F" row gives the
  // seller the full sale of 50, without the change.
  EXPECT_EQ(Codigos(fechamento.Linhas()),
            QStringList({"C: CAIXA INICIAL=100", "C:DINHEIRO=115", "C:( - ) SANGRIA BANCO=-30", "C:( - ) Troco=-5",
                         "C:( # ) Troca de Mercadoria=20", "C:( + ) REFORCO=40", "D:CHEQUE=40", "F:JOAO=50"}));
  // The figures tie together: 115 in DINHEIRO and 40 in CHEQUE make 155, which is also the entries
  // of 140, less the 35 that went out, plus the sale of 50. Vendedor is 50 - 5 = 45.
  const auto& r = fechamento.Resumo();
  EXPECT_DOUBLE_EQ(r.EmCaixa, 155);   // the exchange credit is no money
  EXPECT_DOUBLE_EQ(r.Entradas, 140);  // the cash in and the opening
  EXPECT_DOUBLE_EQ(r.Saidas, -35);    // the withdrawal and the change
  EXPECT_DOUBLE_EQ(r.Vendedor, 45);   // the change and the seller's sale, no drawer movement

  // No cash row: one empty "F" row; only an opening: its form's row is "F".
  RelatorioCaixa::TFechamentoCaixa vazio({});
  vazio.Caixa({});
  EXPECT_EQ(Codigos(vazio.Linhas()), QStringList{"F:=0"});
  RelatorioCaixa::TFechamentoCaixa abertura({});
  // The opening's 100 appears twice, once as the movement and once under its form, so the rows of
  // a closing can't simply be added up.
  abertura.Caixa({Linha(" CAIXA INICIAL", "DINHEIRO", 100)});
  EXPECT_EQ(Codigos(abertura.Linhas()), QStringList({"C: CAIXA INICIAL=100", "F:DINHEIRO=100"}));
}

// Cash in and withdrawals without the form they belong to count in the row
// of that empty form, as every other movement counts in its form's row.
TEST(RelatorioCaixaFechamento, MovimentoSemFormaNaLinhaDaFormaVazia) {
  RelatorioCaixa::TFechamentoCaixa fechamento({});
  // Neither movement names a form, so DINHEIRO must stay at 50 while the empty form nets 15 - 20 =
  // -5. Its "D" row stands right after the first movement that needs it and takes in the later
  // one.
  fechamento.Caixa({Linha("DINHEIRO", "JOAO", 50, "MARIA"), Linha("( + ) REFORCO", "", 15),
                    Linha("( - ) SAQUE", "", -20)});
  EXPECT_EQ(Codigos(fechamento.Linhas()),
            QStringList({"C:DINHEIRO=50", "C:( + ) REFORCO=15", "D:=-5", "C:( - ) SAQUE=-20", "F:JOAO=50"}));
  EXPECT_DOUBLE_EQ(fechamento.Resumo().Entradas, 15);
  EXPECT_DOUBLE_EQ(fechamento.Resumo().Saidas, -20);
}

// Total is the net amount and desconto what was taken off, so 90 and 10 stand for a gross of 100.
// Placa is filled because the dispatch report prints it in the CodigoFornecedor column.
TDocumentoLido Documento(const char* numero, const char* tipo, double total, double desconto,
                         std::vector<TItemLido> itens = {}) {
  TDocumentoLido d;
  d.Numero = QString::fromUtf8(numero);
  d.Tipo = QString::fromUtf8(tipo);
  d.Empresa = QStringLiteral("MATRIZ");
  d.Total = total;
  d.DescontoTotal = desconto;
  d.Placa = QStringLiteral("VN-00000001/24");
  d.Vendedor = QStringLiteral("JOAO");
  d.Itens = std::move(itens);
  return d;
}

// The price is fixed at 30, so expected sums can be worked out from the item alone. For a
// dispatch, lucroPresumido carries the quantity already handed over.
TItemLido Item(const char* tipo, double qtde, double desconto, const char* tipoProduto = "Produto",
               double lucroPresumido = 0) {
  TItemLido i;
  i.Tipo = QString::fromUtf8(tipo);
  i.Empresa = QStringLiteral("MATRIZ");
  i.Codigo = QStringLiteral("P1");
  i.Qtde = qtde;
  i.PrecoVenda = 30;
  i.VlDesconto = desconto;
  i.TipoProduto = QString::fromUtf8(tipoProduto);
  i.LucroPresumido = lucroPresumido;
  i.Fornecedor = QStringLiteral("FABRICA");
  return i;
}

TEST(RelatorioCaixaFechamento, VendasOrdensEExpedicao) {
  struct Caso {
    bool Produtos;
    const char* Modulo;
    // Counts the items of the sale and the return, 2 + 1; the order's item is added apart in the
    // check below.
    int ItensListados;
  } casos[] = {{false, "Frente de Caixa", 0}, {true, "Frente de Caixa", 3}};
  for (const Caso& c : casos) {
    RelatorioCaixa::TFiltroFechamento f;
    f.MostrarVendas = true;
    f.MostrarProdutos = c.Produtos;
    f.Modulo = QString::fromUtf8(c.Modulo);
    // The lower case checks that the company filter ignores case, as the documents say "MATRIZ".
    f.Empresa = QStringLiteral("matriz");
    RelatorioCaixa::TFechamentoCaixa fechamento(f);
    fechamento.Venda(Documento("VN-00000001/24", "1", 90, 10, {Item("1", 2, 1, "Serviço"), Item("1", 1, 0)}));
    fechamento.Venda(Documento("DV-00000001/24", "7", 20, 0, {Item("7", 1, 0)}));
    fechamento.OrdemServico(Documento("OS-00000001/24", "0", 200, 5, {Item("1", 4, 2, "Serviço")}));
    int g = 0, i = 0;
    // The conditional yields one of the two counters itself, so the addition changes g or i
    // directly. A row of any type other than "G" counts as an item.
    for (const auto& l : fechamento.Linhas()) (l.Tipo == "G" ? g : i) += 1;
    EXPECT_EQ(g, 3) << c.Produtos;
    EXPECT_EQ(i, c.ItensListados + (c.Produtos ? 1 : 0)) << c.Produtos;
    // Sales are 90 + 200 = 290. A service line adds its price of 30 once, whatever its quantity,
    // and its discount once too: listing products brings in the order's item, which moves services
    // from 30 to 60 and discounts from 16 to 18.
    const auto& r = fechamento.Resumo();
    EXPECT_DOUBLE_EQ(r.Vendas, 290);            // the sale and the order, not the return
    EXPECT_DOUBLE_EQ(r.ItensVendidos, 3);       // the order's items are not sold items
    EXPECT_DOUBLE_EQ(r.ItensTrocados, 1);
    EXPECT_DOUBLE_EQ(r.Servicos, c.Produtos ? 60 : 30);  // the order's items count when listed
    EXPECT_DOUBLE_EQ(r.Descontos, 10 + 1 + 5 + (c.Produtos ? 2 : 0));
  }

  // A dispatch: the quantity handed over is sold, the rest stays in custody.
  RelatorioCaixa::TFiltroFechamento f;
  f.MostrarVendas = true;
  // This module lists the item row even though MostrarProdutos is not set, and gives no "G" row
  // for the document, hence the single row expected.
  f.Modulo = QStringLiteral("Expedição");
  RelatorioCaixa::TFechamentoCaixa expedicao(f);
  expedicao.Venda(Documento("EX-00000001/24", "E", 150, 0, {Item("E", 5, 0, "Produto", 3)}));
  // Must stop the test on failure, because the next line indexes the first row.
  ASSERT_EQ(expedicao.Linhas().size(), 1u);
  const TLinhaFimDia& l = expedicao.Linhas()[0];
  EXPECT_EQ(l.Tipo, "I");
  // Of the 5 units, 3 were handed over and 5 - 3 = 2 remain; the summary reports those 2 under
  // ItensTrocados.
  EXPECT_DOUBLE_EQ(l.Qtde, 3);
  EXPECT_DOUBLE_EQ(l.TotalProdutos, 2);
  EXPECT_EQ(l.CodigoFornecedor, "VN-00000001/24");
  EXPECT_EQ(l.Vendedor, "JOAO");
  EXPECT_EQ(l.Fornecedor, "FABRICA");
  EXPECT_DOUBLE_EQ(expedicao.Resumo().ItensVendidos, 3);
  EXPECT_DOUBLE_EQ(expedicao.Resumo().ItensTrocados, 2);
}

// Picks the printed lines of one section by its type code, in report order. The title comes first,
// so details start at index 1, or at 2 in sections with a heading line.
QStringList Secao(const std::vector<TLinhaFimDia>& linhas, const char* tipo) {
  QStringList r;
  for (const auto& l : linhas)
    if (l.Tipo == tipo) r << l.Totalizador;
  return r;
}

TEST(RelatorioCaixaDemonstrativo, PeriodoVazio) {
  // With no rows at all the report still prints its seven titles and the zeroed totals, and the
  // percentage over a gross of zero comes out as 0,00%.
  const auto linhas = RelatorioCaixa::DemonstrativoVenda({}, {}, {}, {});
  int titulos = 0;
  for (const auto& l : linhas)
    if (l.Totalizador.startsWith("-- ")) {
      ++titulos;
      EXPECT_EQ(l.Totalizador.size(), 79) << l.Totalizador.toStdString();
    }
  EXPECT_EQ(titulos, 7);
  EXPECT_EQ(Secao(linhas, "7").last(), "Vendas Canceladas = 000000" + QString(18, ' ') + "      0,00- 0,00%   0,00-      0,00");
  EXPECT_EQ(Secao(linhas, "5").last(), "Numero Pendencias = 000000" + QString(43, ' ') + "      0,00");
  EXPECT_EQ(Secao(linhas, "1").last(), "Saldo Liquido do Caixa    (=)      0,00");
}

TEST(RelatorioCaixaDemonstrativo, SecoesELinhas) {
  TDocumentoLido cancelada = Documento("VN-00000009/24", "C", 0, 0);
  // Longer than its column on purpose: the line checked below shows the first 16 characters
  // followed by ">".
  cancelada.Cliente = QStringLiteral("CONSUMIDOR FINAL DA SILVA");
  cancelada.Data = QDate(2024, 3, 1);
  cancelada.Observacao = QStringLiteral("cliente desistiu");
  cancelada.Maquina = QStringLiteral("01");
  TDocumentoLido comDesconto = Documento("VN-00000010/24", "1", 90, 10);
  comDesconto.Data = QDate(2024, 3, 1);
  comDesconto.Maquina = QStringLiteral("01");
  // The number ends in "/24", so the machine "02" alone puts this sale at another register. Its
  // 500 and 50 would visibly change the totals if it slipped in.
  TDocumentoLido outroCaixa = Documento("VN-00000011/24", "1", 500, 50);
  outroCaixa.Maquina = QStringLiteral("02");
  // The two titles share number, type and machine, so the payment form is what decides which of
  // them is pending.
  RelatorioCaixa::TTituloLido cartao, aberto;
  cartao.Tipo = aberto.Tipo = QStringLiteral("2");
  cartao.Documento = aberto.Documento = QStringLiteral("VN-0000001-F01");
  cartao.Maquina = aberto.Maquina = QStringLiteral("01");
  cartao.FormaPagamento = QStringLiteral("CARTÃO VISA");
  aberto.FormaPagamento = QStringLiteral("CREDIARIO");
  aberto.Cliente = QStringLiteral("MARIA");
  aberto.ValorPrevisto = 45;
  aberto.DataDocumento = QDate(2024, 3, 1);
  aberto.DataVencimento = QDate(2024, 4, 1);
  RelatorioCaixa::TFiltroDemonstrativo f;
  f.Caixa = QStringLiteral("01");
  const auto linhas = RelatorioCaixa::DemonstrativoVenda(
      {Linha(" CAIXA INICIAL", "DINHEIRO", 100), Linha(" CAIXA INICIAL", "DINHEIRO", 50),
       Linha("DINHEIRO", "JOAO", 80, "MARIA"), Linha("( - ) SANGRIA BANCO", "DINHEIRO", -30),
       Linha("( + ) REFORCO DE CAIXA PARA TROCO DO DIA", "CHEQUE", 40), Linha("( # ) Troca", "", 20)},
      {cancelada, comDesconto, outroCaixa}, {cartao, aberto}, f);

  // Both openings join their form's line, as they join the balance.
  const QStringList formas = Secao(linhas, "3");
  // DINHEIRO is 100 + 50 + 80 - 30 = 200.
  EXPECT_TRUE(formas.contains(RelatorioCaixa::L("DINHEIRO", 40) + "   " + "    200,00")) << formas.join('\n').toStdString();
  EXPECT_TRUE(formas.contains(RelatorioCaixa::L("CHEQUE", 40) + "   " + "     40,00"));
  // The expense line drops the "( - )" mark and shows the amount as positive.
  EXPECT_EQ(Secao(linhas, "2").value(1), RelatorioCaixa::L("SANGRIA BANCO", 40) + "   " + "     30,00");
  // A cancelled sale of total 0 shows 0 %; the observation follows.
  const QStringList canceladas = Secao(linhas, "7");
  EXPECT_EQ(canceladas.value(2), "VN-00000009/24-CONSUMIDOR FINAL> -JOAO    -01/03/2024-    0,00- 0,00%  0,00-    0,00");
  EXPECT_EQ(canceladas.value(3), "cliente desistiu");
  // The discounted sale of this register; the other register's is left out.
  const QStringList descontos = Secao(linhas, "6");
  ASSERT_EQ(descontos.size(), 4);
  // The gross is 90 + 10 = 100, so the discount of 10 is 10 %. Counting the other register's sale
  // would give two sales and a gross of 650.
  EXPECT_EQ(descontos[3], "Numero de Vendas = 000001" + QString(19, ' ') + "    100,00-10,00%  10,00-     90,00");
  // The card title is not pending.
  const QStringList pendentes = Secao(linhas, "5");
  ASSERT_EQ(pendentes.size(), 4);
  EXPECT_EQ(pendentes[2], "VN-0000001-F01-MARIA                  -CREDIARIO  -01/03/2024-01/04/2024-     45,00");
  // A payment text over 36 characters is printed whole and followed by 4 blanks.
  EXPECT_EQ(Secao(linhas, "4").value(2),
            "VN-1 -( + ) REFORCO DE CAIXA PARA TROCO DO DIA    - 01/03/2024 -      40,00");
  const QStringList resumo = Secao(linhas, "1");
  // The balance is 150 + 100 + 40 - 10 - 30 = 250. The exchange of 20, marked (#), is shown but
  // not added. The gross of sales comes from the sale document, 90 + 10, and not from the cash row
  // of 80.
  EXPECT_EQ(resumo.mid(1), QStringList({"Saldo Inicial do Caixa    (+)    150,00", "Total Bruto das Venda     (+)    100,00",
                                        "Entradas Diversas         (+)     40,00", "Descontos                 (-)     10,00",
                                        "Devolução / Troca         (#)     20,00", "Despesas                  (-)     30,00",
                                        "Saldo Liquido do Caixa    (=)    250,00"}));
}

TEST(RelatorioCaixaRecebimentos, GruposPelaFormaDoDinheiro) {
  // The form in lower case must still join the group of "DINHEIRO", and the document starts with a
  // time whose first eight characters become the line's Grupo.
  TCaixaLida sangria = Linha("( - ) SANGRIA", "dinheiro", -30, "Integrax", "ANA", "01", "12:00:0012345");
  const auto r = RelatorioCaixa::RecebimentoDetalhado({Linha(" CAIXA INICIAL", "DINHEIRO", 100),
                                                       Linha("DINHEIRO", "JOAO", 50, "MARIA", "ANA", "01", "VN-2"),
                                                       sangria, Linha("( # ) Troca de Mercadoria", "", 20)});
  // The opening has a group of its own, so the second is 50 - 30 = 20. The exchange credit gets
  // neither a group nor a line. In the filter text, blank arguments leave no part behind.
  ASSERT_EQ(r.Grupos.size(), 2u);
  EXPECT_EQ(r.Grupos[0].Descricao, " CAIXA INICIAL");
  EXPECT_DOUBLE_EQ(r.Grupos[1].ValorEntrada, 20);  // the withdrawal lowers its form's group
  ASSERT_EQ(r.Linhas.size(), 3u);
  EXPECT_EQ(r.Linhas[2].Nome, "( - ) SANGRIA");
  EXPECT_EQ(r.Linhas[2].Grupo, "12:00:00");
  EXPECT_EQ(r.Linhas[1].Nome, "MARIA");
  EXPECT_EQ(RelatorioCaixa::FiltroRecebimento("MATRIZ", "", "01", "01/03/2024", ""),
            "(data>=01/03/2024)(Empresa=MATRIZ)(Caixa=01)");
}

}  // namespace
