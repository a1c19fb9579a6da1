// The fast-food payment's rules: the checks in their order, the order
// number of a sale, the instalments with the change and a card's fee and
// days, and the ticket in its two widths.
#include <gtest/gtest.h>

#include "restaurant/regras/fast_pagamento.h"

namespace {

namespace PF = PagamentoFast;

PF::TPainelFast painel(double total, const QString& forma1, double p1) {
  PF::TPainelFast p;
  p.Total = total;
  p.Forma[1] = forma1;
  p.Pagamento[1] = p1;
  return p;
}

TEST(FastPagamento, Conferencias) {
  // A first form other than cash above the total.
  EXPECT_EQ(PF::ConferirFast(painel(32.5, "CARTAO", 50))->Campo, "FastForma1");
  EXPECT_FALSE(PF::ConferirFast(painel(32.5, "DINHEIRO", 50)));
  // A discount equal to the total.
  auto p = painel(32.5, "DINHEIRO", 32.5);
  p.Desconto = 32.5;
  EXPECT_EQ(PF::ConferirFast(p)->Texto, ", o valor do desconto não pode ser maior que a venda !!!");
  // A discount with a line at promotion or resale price.
  p.Desconto = 2.5;
  p.PrecoEspecial = true;
  const auto r = PF::ConferirFast(p);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Titulo, "Alerta");
  EXPECT_EQ(r->Tipo, "ERRO");
  EXPECT_EQ(r->Campo, "DbDesconto");
  // Short of the bill; a form with an amount and no name.
  EXPECT_EQ(PF::ConferirFast(painel(32.5, "DINHEIRO", 30))->Campo, "Valor1");
  p = painel(32.5, "DINHEIRO", 30);
  p.Pagamento[3] = 2.5;
  EXPECT_EQ(PF::ConferirFast(p)->Texto, ", Informe qual a forma de pagamento 3.");
  // With TEF a form chosen needs its amount.
  p = painel(32.5, "DINHEIRO", 32.5);
  p.Tef = true;
  p.Forma[2] = "CARTAO";
  EXPECT_EQ(PF::ConferirFast(p)->Campo, "Valor2");
}

TEST(FastPagamento, SenhaEParcelas) {
  EXPECT_EQ(PF::SenhaDoNumero("VN-00001234/25"), "234");
  const auto formas = [](const QString& d) {
    EfetivarPagamento::TFormaMesa f;
    f.Existe = true;
    if (d == "CREDITO 30") {
      f.Administracao = 3;
      f.Dias = 30;
    }
    if (d == "DINHEIRO") f.Conta = "CAIXA";
    return f;
  };
  const QDate hoje(2025, 3, 14);
  // Cash with change: one paid line of what stays.
  auto plano = PF::PlanoFast(painel(32.5, "DINHEIRO", 50), "VN-00001234/25", "", "", hoje, formas);
  EXPECT_DOUBLE_EQ(plano.Troco, 17.5);
  ASSERT_EQ(plano.Linhas.size(), 1u);
  EXPECT_DOUBLE_EQ(plano.Linhas[0].ValorPrevisto, 32.5);
  EXPECT_EQ(plano.Linhas[0].Documento, "VN-00001234/25-F01");
  EXPECT_EQ(plano.Linhas[0].ClienteConta, "CAIXA");
  EXPECT_EQ(plano.Linhas[0].Historico, "Pg a Vista Ref.:");
  // A card of fee 3 and 30 days: 97,00 open at +30.
  plano = PF::PlanoFast(painel(100, "CREDITO 30", 100), "VN-1", "", "VENDAS", hoje, formas);
  ASSERT_EQ(plano.Linhas.size(), 1u);
  EXPECT_DOUBLE_EQ(plano.Linhas[0].ValorPrevisto, 97);
  EXPECT_EQ(plano.Linhas[0].Vencimento, hoje.addDays(30));
  EXPECT_FALSE(plano.Linhas[0].Paga());
  EXPECT_EQ(plano.Linhas[0].ClienteConta, "VENDAS");
  // Cash with change beside a card: both lines, adding up to what is due.
  auto p = painel(60, "DINHEIRO", 50);
  p.Forma[2] = "CARTAO";
  p.Pagamento[2] = 20;
  plano = PF::PlanoFast(p, "VN-1", "", "", hoje, formas);
  EXPECT_DOUBLE_EQ(plano.Troco, 10);
  ASSERT_EQ(plano.Linhas.size(), 2u);
  EXPECT_DOUBLE_EQ(plano.Linhas[0].ValorPrevisto + plano.Linhas[1].ValorPrevisto, 60);
  EXPECT_EQ(plano.Linhas[1].Documento, "VN-1-F02");
}

// The printer code of each form: its own, its name without one, and form 1
// on a Sweda printer always by its name.
TEST(FastPagamento, CodigoFiscalDasFormas) {
  const struct {
    int forma;
    const char *codigo, *nome;
    bool sweda;
    const char* esperado;
  } casos[] = {
      {1, "01", "DINHEIRO", false, "01"}, {1, "", "DINHEIRO", false, "DINHEIRO"},
      {1, "01", "DINHEIRO", true, "DINHEIRO"}, {2, "05", "CARTAO", true, "05"},
      {2, "", "CARTAO", true, "CARTAO"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(PF::CodigoFiscalFast(c.forma, c.codigo, c.nome, c.sweda), c.esperado) << c.forma << c.codigo << c.sweda;
}

TEST(FastPagamento, TicketNasDuasLarguras) {
  EXPECT_EQ(PF::LarguraTicketFast("BEMATECH - MP20MI"), 48);
  EXPECT_EQ(PF::LarguraTicketFast("EPSON TM-T81"), 42);
  EXPECT_EQ(PF::LarguraTicketFast(""), 0);
  PF::TTicketFast t;
  t.Empresa = "LANCHONETE";
  t.Data = "14/03/2025";
  t.Hora = "12:30";
  t.Senha = 234;
  t.Itens = {{"2", "10", "X-BURGUER COM QUEIJO E BACON", 16.25, 0, 32.5}};
  t.Total = 32.5;
  t.Troco = 17.5;
  t.Forma[1] = "DINHEIRO";
  t.Pagamento[1] = 50;
  QStringList l = PF::LinhasTicketFast(t);
  EXPECT_TRUE(l.contains("Senha = 234  ** Atento ao Painel **"));
  EXPECT_TRUE(l.contains("                                Troco:     17,50"));
  EXPECT_TRUE(l.contains("                        Total a Pagar:     32,50"));
  EXPECT_TRUE(l.contains("2   10      16,25   X-BURGUER COM QUEIJO   32,50"));
  EXPECT_TRUE(l.contains("X-BURGUER COM QUEIJO E BACON"));
  EXPECT_TRUE(l.contains("                        Em DINHEIRO R$:    50,00"));
  for (const QString& linha : l) EXPECT_LE(linha.size(), 49) << linha.toStdString();
  t.Largura = 42;
  t.Desconto = 2.5;
  l = PF::LinhasTicketFast(t);
  EXPECT_EQ(l.last(), QString(QChar(29)) + QChar(86) + QChar(1));
  EXPECT_TRUE(l.contains("                       Desconto:      2,50"));
  EXPECT_TRUE(l.contains("                  Total a Pagar:     30,00"));
  EXPECT_TRUE(l.contains(" Este Cupom nao tem validade Fiscal"));
}

}  // namespace
