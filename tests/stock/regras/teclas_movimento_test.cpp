// The keyboard rules of the movement form.
#include "stock/regras/teclas_movimento.h"

#include <gtest/gtest.h>

using namespace RegrasTeclasMovimento;

namespace {

TEST(TeclasMovimento, DecimalEAtalhos) {
  // A point becomes a comma only with decimal set and item clear; with item set it is the comma
  // that becomes a point. Other keys pass unchanged.
  struct Caso {
    char tecla;
    bool item, decimal;
    char esperado;
  } casos[] = {
      {'.', false, true, ','}, {',', false, true, ','}, {'.', false, false, '.'}, {',', true, false, '.'},
      {'.', true, true, '.'},  {'5', false, true, '5'},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(TrocaDecimal(QLatin1Char(c.tecla), c.item, c.decimal), QLatin1Char(c.esperado)) << c.tecla << c.item;
  // The lower-case letter finds its button as the capitals do; a letter without a shortcut gives
  // an empty name.
  EXPECT_EQ(BotaoDoAtalho('s'), "BtGravar");
  EXPECT_EQ(BotaoDoAtalho('D'), "FiltroOff");
  EXPECT_EQ(BotaoDoAtalho('L'), "Cancelar");
  EXPECT_EQ(BotaoDoAtalho('Z'), "");
}

TEST(TeclasMovimento, Enter) {
  EXPECT_EQ(EnterDocumentos(0, 8), AcaoEnter::ProximaColuna);
  // With 8 as the second argument, column 6 already leaves for the items; the jump does not wait
  // for 7.
  EXPECT_EQ(EnterDocumentos(6, 8), AcaoEnter::IrParaItens);
  struct Caso {
    const char* campo;
    bool vazia;
    int coluna;
    bool parcelas, paga;
    AcaoEnter esperado;
  } casos[] = {
      {"DESCRICAO", true, 1, false, false, AcaoEnter::CancelarLinha},
      {"DESCRICAO", false, 1, false, false, AcaoEnter::ProximaColuna},
      {"TOTAL", false, 6, false, false, AcaoEnter::NovaLinha},
      {"TOTAL", false, 6, true, false, AcaoEnter::Nenhuma},
      {"TOTAL", false, 6, true, true, AcaoEnter::NovaLinha},
  };
  // An empty DESCRICAO drops the line instead of moving on. On TOTAL, Enter opens a new line
  // unless parcelas is set while paga is not.
  for (const Caso& c : casos) EXPECT_EQ(EnterItens(c.campo, c.vazia, c.coluna, 7, c.parcelas, c.paga), c.esperado) << c.campo;
}

TEST(TeclasMovimento, JanelasDeBusca) {
  auto b = BuscaDocumento(false, "NATUREZA", "Venda");
  ASSERT_TRUE(b);
  EXPECT_EQ(b->Tabela, "Natureza");
  EXPECT_EQ(b->Titulo, "Natureza da Operação");
  b = BuscaDocumento(false, "empresa", "Venda");
  EXPECT_EQ(b->Banco, "tmp");
  EXPECT_EQ(b->Avanco, 3);
  b = BuscaDocumento(true, "vendedor", "Venda");
  EXPECT_EQ(b->Tabela, "Revenda");
  EXPECT_EQ(b->Condicao, CondicaoDemitidos);
  EXPECT_FALSE(BuscaDocumento(false, "placa", "Venda"));
  EXPECT_EQ(BuscaDocumento(false, "placa", "Devolução Venda Consignada")->Condicao, "where Tipo='A'");

  EXPECT_EQ(BuscaCliente(false, "Venda", "Cliente [ F3 ]")->Tipo, TipoBusca::ContaCliente);
  EXPECT_EQ(BuscaCliente(true, "Orçamento", "Cliente [ F3 ] Potencial [ F4 ]")->Tipo, TipoBusca::ContaPotencial);
  EXPECT_EQ(BuscaCliente(false, "Compra", "Fornecedor [ F3 ]")->Tabela, "Fornec");
  EXPECT_EQ(BuscaCliente(true, "Pedido Cliente", "Cliente [F3] Revenda [F4]")->Tabela, "Revenda");
  // With the flag on, the caption decides: no F4 in it, no second search. Above, both "[ F4 ]" and
  // "[F4]" count.
  EXPECT_FALSE(BuscaCliente(true, "Venda", "Cliente [ F3 ]"));

  EXPECT_EQ(BuscaItem(false, "codigo", "Venda", "", "", "", false)->Tipo, TipoBusca::Produto);
  // The quote in P'1 must come out escaped, or it would end the SQL string early. The date arrives
  // already quoted and goes in as it is. The purchase below gets no expiry condition.
  b = BuscaItem(false, "lote", "Venda", "P'1", "LOJA", "'2025-03-01'", false);
  EXPECT_EQ(b->Condicao, "where Codigo='P\\'1' and Empresa='LOJA' and validade>='2025-03-01'");
  EXPECT_TRUE(b->LinhaAntes);
  EXPECT_EQ(BuscaItem(false, "lote", "Compra", "P1", "LOJA", "'2025-03-01'", false)->Condicao,
            "where Codigo='P1' and Empresa='LOJA'");
  EXPECT_EQ(BuscaItem(false, "sittrib", "Venda", "", "", "", false)->Direito, "vertributo");
  EXPECT_EQ(BuscaItem(false, "vendedor", "Venda", "", "", "", true)->Coluna1, "Empresa");
  EXPECT_EQ(BuscaItem(false, "vendedor", "Venda", "", "", "", true)->Retorno, "Nome");
  EXPECT_EQ(BuscaItem(false, "codigo", "Devolução Venda Consignada", "", "", "", false)->Tipo,
            TipoBusca::ItensConsignados);
  EXPECT_FALSE(BuscaItem(false, "qtde", "Venda", "", "", "", false));
}

TEST(TeclasMovimento, MargemTruncada) {
  // (15 − 12) / 12 × 100 = 25: the margin is measured on the second value.
  EXPECT_DOUBLE_EQ(MargemTruncada(15, 12, 2), 25);
  EXPECT_DOUBLE_EQ(MargemTruncada(10, 3, 2), 233.33);  // 233.333… cut, not rounded
  // The cut goes toward zero: −33.333… gives −33.33, where rounding down would give −33.34.
  EXPECT_DOUBLE_EQ(MargemTruncada(2, 3, 2), -33.33);
}

}  // namespace
