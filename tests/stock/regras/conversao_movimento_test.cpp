// What a conversion, a copy and an errata letter decide over plain values.
#include "stock/regras/conversao_movimento.h"

#include <gtest/gtest.h>

namespace {

QString u8(const char* t) { return QString::fromUtf8(t); }

TEST(ConversaoMovimento, CaminhosDeUmTipo) {
  ASSERT_EQ(RegrasConversao::Catalogo().size(), 20);
  // A budget offers its seven paths with no restriction, only the restricted ones otherwise.
  const QStringList orcamento = RegrasConversao::CaminhosOferecidos(u8("Orçamento"), {}, QString());
  EXPECT_EQ(orcamento, (QStringList{u8("Orçamento -> Consignação"), u8("Orçamento -> Ordem de Serviço"),
                                    u8("Orçamento -> Pedido"), u8("Orçamento -> Pedido de Fornecedor"),
                                    u8("Orçamento -> Pré-Pedido"), u8("Orçamento -> Saída Interna"),
                                    u8("Orçamento -> Venda")}));
  EXPECT_EQ(RegrasConversao::CaminhosOferecidos(u8("Orçamento"), {u8("[Orçamento] Orçamento -> Venda")}, QString()),
            QStringList{u8("Orçamento -> Venda")});
  // The workshop's fixed path is the only one, whatever the restriction.
  EXPECT_EQ(RegrasConversao::CaminhosOferecidos(u8("Orçamento"), {u8("[Orçamento] Orçamento -> Venda")},
                                                u8("Orçamento -> Ordem de Serviço")),
            QStringList{u8("Orçamento -> Ordem de Serviço")});
  // "Venda" does not pick up the paths of "Venda Consignada".
  EXPECT_EQ(RegrasConversao::CaminhosOferecidos(QStringLiteral("Venda"), {}, QString()),
            QStringList{QStringLiteral("Venda -> Simples Remessa")});
  // The four paths without a target are known and have no kind.
  int semDestino = 0;
  for (const auto& c : RegrasConversao::Catalogo()) semDestino += c.Tipo.isEmpty();
  EXPECT_EQ(semDestino, 4);
  const auto* os = RegrasConversao::CaminhoPorNome(u8("Orçamento -> Ordem de Serviço"));
  ASSERT_TRUE(os);
  EXPECT_EQ(os->TabelaItens(), "osdet");
  EXPECT_EQ(RegrasConversao::NumeroOsSimilar("OR-00000123/24"), "OS-00000123/24");
}

TEST(ConversaoMovimento, TitulosConvertidos) {
  const QDate hoje(2026, 3, 20);
  RegrasConversao::TituloConversao aberto{"2", "OR-00000007/26-F02", QDate(2026, 1, 31), std::nullopt, QDate(2026, 1, 1)};
  const auto a = RegrasConversao::TituloConvertido(aberto, "VN-00000003/26", hoje, false);
  EXPECT_EQ(a.Tipo, "2");
  EXPECT_EQ(a.Documento, "VN-00000003/26-F02");
  EXPECT_EQ(a.DataDocumento, hoje);
  EXPECT_EQ(a.Vencimento, hoje.addDays(30));
  // A received title keeps its payment and its dates.
  RegrasConversao::TituloConversao recebido{"4", "OR-00000007/26-F01", QDate(2026, 1, 11), QDate(2026, 1, 11),
                                            QDate(2026, 1, 1)};
  const auto r = RegrasConversao::TituloConvertido(recebido, "VN-00000003/26", hoje, false);
  EXPECT_EQ(r.Tipo, "4");
  EXPECT_EQ(r.Documento, "VN-00000003/26-F01");
  EXPECT_EQ(r.Pagamento, QDate(2026, 1, 11));
  EXPECT_EQ(r.DataDocumento, QDate(2026, 1, 1));
  // A supplier order's payables: paid becomes "3", open "1", dates as they were.
  RegrasConversao::TituloConversao pago{"1", "PF-00000002/26-F01", QDate(2026, 2, 1), QDate(2026, 2, 3), QDate(2026, 1, 1)};
  const auto p = RegrasConversao::TituloConvertido(pago, "CP-00000009/26", hoje, true);
  EXPECT_EQ(p.Tipo, "3");
  EXPECT_EQ(p.Documento, "CP-00000009/26-F01");
  EXPECT_EQ(p.Pagamento, QDate(2026, 2, 3));
  EXPECT_EQ(RegrasConversao::SufixoParcela("VN-00000001/26-FR", false), "-FR");
  EXPECT_EQ(RegrasConversao::SufixoParcela("VN-00000001/26X", false), "X");
}

TEST(ConversaoMovimento, CustosDaCompraEPedidoAoFornecedor) {
  // Weighted: (9 × 20 + 12 × 10) / 30.
  EXPECT_DOUBLE_EQ(*RegrasConversao::CustoMedioConvertido({9, 7, 30}, 12, 10, true, false), 10);
  // Not weighted, a line of another day: the mean of the old average and the landed cost.
  EXPECT_DOUBLE_EQ(*RegrasConversao::CustoMedioConvertido({9, 8, 30}, 12, 10, false, false), 10);
  // A line of today, or no average yet: the landed cost; the same cost: unchanged.
  EXPECT_DOUBLE_EQ(*RegrasConversao::CustoMedioConvertido({9, 8, 30}, 12, 10, false, true), 12);
  EXPECT_DOUBLE_EQ(*RegrasConversao::CustoMedioConvertido({9, 0, 30}, 12, 10, false, false), 12);
  EXPECT_FALSE(RegrasConversao::CustoMedioConvertido({12, 8, 30}, 12, 10, false, false));
  struct Caso {
    double saldo, qtde, pedido;
  } casos[] = {{-2, 5, 5}, {3, 5, 2}, {5, 5, 0}, {9, 5, 0}, {0, 4, 4}};
  for (const Caso& c : casos) EXPECT_DOUBLE_EQ(RegrasConversao::FaltaParaPedido(c.saldo, c.qtde), c.pedido) << c.saldo;
}

TEST(ConversaoMovimento, ClonagemPorTipo) {
  const auto orcamento = RegrasConversao::ClonagemDoTipo(u8("Orçamento"), false);
  ASSERT_TRUE(orcamento);
  EXPECT_EQ(orcamento->Contador, "OR");
  EXPECT_EQ(RegrasConversao::ClonagemDoTipo(u8("Orçamento"), true)->Contador, "DAV");
  EXPECT_EQ(RegrasConversao::ClonagemDoTipo(u8("Locação"), false)->Contador, "LO");
  EXPECT_EQ(RegrasConversao::ClonagemDoTipo(u8("Adesão"), false)->Sucesso.arg("OS-1", "OS-2"),
            u8("Ordem de Serviço (OS-1) Clonado para (OS-2)"));
  EXPECT_FALSE(RegrasConversao::ClonagemDoTipo(QStringLiteral("Venda"), false));
}

}  // namespace
