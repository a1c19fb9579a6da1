// The payment panel's rules: the table typed, the form lists, the first
// amount, the documents of a sale's payment and a title settled since, the
// tip against the change, the discounts and when they need a supervisor,
// and the line a table transfer writes.
#include <gtest/gtest.h>

#include "restaurant/regras/pagamento_mesa.h"

namespace {

using namespace RegrasPagamentoMesa;

TEST(RegrasPagamentoMesa, MesaEFormas) {
  const struct {
    const char* digitado;
    const char* mesa;
  } casos[] = {{"7", "007"}, {" 12 ", "012"}, {"blc", "BLC"}, {"", "000"}, {"ab", "000"}, {"-3", "000"}};
  for (const auto& c : casos) EXPECT_EQ(MesaDoPagamento(c.digitado), QString::fromLatin1(c.mesa)) << c.digitado;
  const QStringList lidas{"DINHEIRO", "TROCA", "CARTAO", "REPIQUE", "SANGRIA CAIXA", "Dinheiro", "CHEQUE"};
  EXPECT_EQ(FormasDaLista(lidas, true), QStringList({"DINHEIRO", "CARTAO", "Dinheiro", "CHEQUE"}));
  EXPECT_EQ(FormasDaLista(lidas, false), QStringList({"CARTAO", "Dinheiro", "CHEQUE"}));
  EXPECT_DOUBLE_EQ(PrimeiroPagamento(false, 110, 0, 0), 110);
  EXPECT_DOUBLE_EQ(PrimeiroPagamento(false, 110, 0, 15), 95);
  EXPECT_DOUBLE_EQ(PrimeiroPagamento(true, 42, 50, 0), 50);
  EXPECT_DOUBLE_EQ(PrimeiroPagamento(true, 42, 0, 0), 42);
  EXPECT_EQ(LinhaTorreTotal(1234.5), "Total = 1.234,50");
}

TEST(RegrasPagamentoMesa, DocumentosDoPagamento) {
  const struct {
    const char* documento;
    bool dele;
  } casos[] = {{"VN-12-F01", true},  {"VN-12-F00", true},  {"VN-12-F99", true}, {"VN-120-F01", false},
               {"VN-12-F1", false},  {"VN-12-FA1", false}, {"VN-12-G01", false}, {"VN-12", false},
               {"VN-12-F011", false}, {"VN-1-F012", false}};
  for (const auto& c : casos) EXPECT_EQ(DocumentoDoPagamento("VN-12", c.documento), c.dele) << c.documento;
  EXPECT_FALSE(DocumentoDoPagamento("", "-F01"));
  // A title as the payment left it, and settled or reconciled since.
  EXPECT_FALSE(TituloQuitadoDepois("4", "NÃO", "NORMAL", "2025-03-14", "2025-03-14"));
  EXPECT_FALSE(TituloQuitadoDepois("2", "NÃO", "NORMAL", "2025-03-14", ""));
  EXPECT_TRUE(TituloQuitadoDepois("4", "NÃO", "NORMAL", "2025-03-14", "2025-04-14"));
  EXPECT_TRUE(TituloQuitadoDepois("2", "SIM", "NORMAL", "2025-03-14", ""));
  EXPECT_TRUE(TituloQuitadoDepois("4", "NÃO", "DISTRIBUIDO", "2025-03-14", "2025-03-14"));
}

TEST(RegrasPagamentoMesa, RepiqueEDescontos) {
  // Bill 80,00, payments 100,00: a tip of 15,00 leaves 5,00; 25,00 is refused.
  auto r = Repique(100, 80, 15);
  EXPECT_FALSE(r.Recusado);
  EXPECT_DOUBLE_EQ(r.Troco, 5);
  EXPECT_EQ(TextoTroco(r.Troco), "Troco R$ 5,00");
  EXPECT_TRUE(Repique(100, 80, 25).Recusado);
  EXPECT_FALSE(Repique(100, 80, 20).Recusado);
  EXPECT_FALSE(Repique(100, 80, 0).Recusado);

  const struct {
    double maximo;
    bool direito;
    double percentual;
    bool libera;
  } liberacoes[] = {{10, false, 12, true}, {10, true, 12, false}, {0, false, 90, false}, {10, false, 10, false}};
  for (const auto& c : liberacoes)
    EXPECT_EQ(DescontoPrecisaLiberacao(c.maximo, c.direito, c.percentual), c.libera) << c.maximo << " " << c.percentual;

  // Items 100,00 and service 10,00: 10 % takes 10,00, never on the service.
  EXPECT_DOUBLE_EQ(DescontoDaConta(110, 0, 10, 10), 10);
  EXPECT_DOUBLE_EQ(DescontoDaConta(100, 10, 10, 10), 10);
  // One discount, one percent of the items, whatever the bill around it:
  // before or after the discount, with or without its service.
  const struct {
    double total, descontoNaConta, servico, desconto, percentual;
  } percentuais[] = {{121, 10, 11, 10, 8.33}, {132, 0, 12, 10, 8.33}, {120, 0, 0, 10, 8.33},
                     {110, 0, 10, 0, 0},      {5, 0, 5, 1, 0}};
  for (const auto& c : percentuais)
    EXPECT_NEAR(Percentual(c.desconto, ItensDaConta(c.total, c.descontoNaConta, c.servico)), c.percentual, 0.005)
        << c.total << " " << c.descontoNaConta << " " << c.servico;
  EXPECT_FALSE(DescontoItemAceito(10, 100));
  EXPECT_TRUE(DescontoItemAceito(10, 99));
  EXPECT_DOUBLE_EQ(DescontoUnitario(33.33, 10), 3.33);
  EXPECT_DOUBLE_EQ(AcrescimoDaLinha(45, 10), 4.5);
  EXPECT_DOUBLE_EQ(Percentual(5, 20), 25);
  EXPECT_DOUBLE_EQ(Percentual(5, 0), 0);
  EXPECT_EQ(LinhaTransferencia("005", "VN-1", 1234.5), "\r\nTransferência Mesa 005 Venda:VN-1 Total de R$:1.234,50");
}

}  // namespace
