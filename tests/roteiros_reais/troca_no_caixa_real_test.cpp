// The register a step beside the cashier's day, on the real display from an
// empty folder: the exchange's printer form set in the configuration, a
// first sale typed in one go before the seller's search is on the screen
// (the keys typed ahead reach the sale, the seller is the one chosen), an
// exchange (F6) paid with the rest in cash, a return worth the whole sale,
// and the last coupon cancelled before the Z, whose 60A adds up; the register
// closed, the keys back on the main window and the messenger's panel under
// the maximised product list. Every step
// waits for its window and reads what it stored and printed.
#include "roteiros_reais/roteiro_loja.h"

namespace {

class TrocaNoCaixaReal : public RoteiroLoja {
protected:
  // F6 over the register: the product taken back by its code without the
  // zeros ("1"), Enter; Enter on the quantity posts it ("ítem lançado",
  // Enter); Esc back to the register.
  void Troca() {
    Teclas(QStringLiteral("F6"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Trocar Produto")));
    EXPECT_TRUE(TodasNaTela());
    DigitarEnter(QStringLiteral("1"));
    Teclas(QStringLiteral("Return"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Atenção")));  // "... ítem lançado !!!"
    Teclas(QStringLiteral("Return"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Trocar Produto")));
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Frente de Caixa")));
  }
};

TEST_F(TrocaNoCaixaReal, TrocaDevolucaoVendaApressadaECupomCanceladoAntesDaZ) {
  AbrirLojaNova(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());
  CaixaComImpressora({{"DINHEIRO", "Dinheiro", ""}});
  ASSERT_FALSE(HasFatalFailure());
  Passo(QStringLiteral("produto"));
  TributoDoProduto(QStringLiteral("00001"));
  ASSERT_FALSE(HasFatalFailure());
  // The printer's form the goods taken back are paid in: "Impressora
  // Fiscal", Tab down to "Forma de Pagamento Impressora Fiscal na Troca de
  // Mercadoria", "Salvar".
  Passo(QStringLiteral("forma da troca"));
  AbrirConfiguracao();
  ASSERT_FALSE(HasFatalFailure());
  PaginaDaConfiguracao(QStringLiteral("Impressora Fiscal"));
  for (int i = 0; i < 10; ++i) Teclas(QStringLiteral("Tab"));
  Digitar(QStringLiteral("Dinheiro"));
  SalvarConfiguracao(QStringLiteral("select formapagamentotroca from configgrl"), QStringLiteral("Dinheiro"));
  ASSERT_FALSE(HasFatalFailure());

  Passo(QStringLiteral("saldo inicial"));
  CaixaAberto();
  ASSERT_FALSE(HasFatalFailure());
  const QString saldoAntes = Valor(QStringLiteral("select format(saldo,0) from estoque where codigo='00001'"));

  // 1. A fast first sale: Enter, then "*2", Enter, "1", Enter typed in one
  // go. Enter brings the sellers' search (no default seller) and goes no
  // further; the keys typed before the search is on the screen are the
  // sale's: once JOAO is chosen they sell two of the product.
  Passo(QStringLiteral("venda apressada"));
  Digitar(QStringLiteral("\r*2\r1\r"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Definição do Vendedor")));
  OlharAJanela();
  DigitarEnter(QStringLiteral("JOAO"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));  // "deseja informar CPF do consumidor ...?"
  Teclas(QStringLiteral("Alt+N"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Frente de Caixa")));
  EXPECT_TRUE(EsperarValor(QStringLiteral("select vendedor from cfbalcao"), QStringLiteral("JOAO DA SILVA")));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select group_concat(concat(codigo,' ',format(qtde,0),'x',format(total,2),' ',"
                                          "vendedor)) from itbalcao"),
                           QStringLiteral("00001 2x20.00 JOAO DA SILVA")));

  // 2. The exchange: one taken back (F6), 10,00 left to pay, 20,00 given.
  Passo(QStringLiteral("troca"));
  Troca();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(EsperarValor(QStringLiteral("select group_concat(concat(tipo,' ',format(total,2)) order by recno) from "
                                          "itbalcao"),
                           QStringLiteral("C 20.00,D 10.00")));
  const int fitaAntesDaTroca = Fita().size();
  Teclas(QStringLiteral("F5"));
  Digitar(QStringLiteral("20,00"));
  Teclas(QStringLiteral("F2"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',format(total,2),vendedor) from venda where tipo='1'"),
                           QStringLiteral("10.00|JOAO DA SILVA")));
  EXPECT_TRUE(EsperarNaFita(QStringLiteral("TROCO R$ 10,00"), 20000, fitaAntesDaTroca));
  EXPECT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',format(total,2),placa) from venda where tipo='7'"),
                           Valor(QStringLiteral("select concat('10.00|',numero) from venda where tipo='1'"))));
  EXPECT_TRUE(EsperarValor(QStringLiteral("select group_concat(concat(formapagamento,'|',format(valor,2)) order by recno) "
                                          "from caixa where formapagamento not like '%CAIXA INICIAL%'"),
                           QStringLiteral("DINHEIRO|10.00,( # ) Troca de Mercadoria|10.00")));
  EXPECT_TRUE(EsperarValor(QStringLiteral("select format(saldo-(%1),0) from estoque where codigo='00001'").arg(saldoAntes),
                           QStringLiteral("-1")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Frente de Caixa")));
  Teclas(QStringLiteral("Return"));  // the change's box

  // 3. A return worth the whole sale: F5 asks, "Sim" closes it.
  Passo(QStringLiteral("devolução"));
  VendedorDaVenda();
  ASSERT_FALSE(HasFatalFailure());
  PrimeiroItem(QStringLiteral("1"));
  ASSERT_FALSE(HasFatalFailure());
  Troca();
  ASSERT_FALSE(HasFatalFailure());
  Teclas(QStringLiteral("F5"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));  // "confirma geração de troca ?"
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select group_concat(format(total,2) order by numero) from venda where tipo='1'"),
                           QStringLiteral("10.00,0.00")));
  EXPECT_TRUE(EsperarValor(QStringLiteral("select count(*) from itbalcao"), QStringLiteral("0")));
  EXPECT_TRUE(EsperarValor(QStringLiteral("select format(saldo-(%1),0) from estoque where codigo='00001'").arg(saldoAntes),
                           QStringLiteral("-1")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Frente de Caixa"), 60000));

  // 4. A sale of 10,00, then its coupon cancelled from the fiscal functions
  // (F11, F12, F3) before the Z (F6): the Z's gross sale is the coupons
  // registered, the cancelled one in the cancellations alone.
  Passo(QStringLiteral("cupom cancelado"));
  VendedorDaVenda();
  ASSERT_FALSE(HasFatalFailure());
  PrimeiroItem(QStringLiteral("1"));
  ASSERT_FALSE(HasFatalFailure());
  Teclas(QStringLiteral("F5"));
  Digitar(QStringLiteral("10,00"));
  Teclas(QStringLiteral("F2"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select count(*) from venda where tipo='1'"), QStringLiteral("3")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Frente de Caixa"), 60000));
  Teclas(QStringLiteral("F11"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Ferramentas uteis")));
  Teclas(QStringLiteral("F12"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Rotinas Genéricas Fiscais")));
  Teclas(QStringLiteral("F3"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));  // "deseja excluir a última venda ?"
  EXPECT_FALSE(EsperarNaFita(QStringLiteral("CUPOM FISCAL CANCELADO"), 1000));
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Sucesso !!!")));  // "cupom cancelado e venda excluída."
  EXPECT_TRUE(EsperarNaFita(QStringLiteral("CUPOM FISCAL CANCELADO")));
  Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Rotinas Genéricas Fiscais")));
  EXPECT_TRUE(EsperarValor(QStringLiteral("select count(*) from venda where tipo='1'"), QStringLiteral("2")));
  Passo(QStringLiteral("redução z"));
  ReducaoZ();
  ASSERT_FALSE(HasFatalFailure());
  // 20,00 + 10,00 + 10,00 registered, the last 10,00 cancelled: 30,00 kept.
  EXPECT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',format(vendabruta,2),format(impcancelamento,2),"
                                          "format(vendabruta-impcancelamento-coalesce(impdesconto,0),2),"
                                          "format(totalizadorgeral,2)) from sint60a"),
                           QStringLiteral("40.00|10.00|30.00|40.00"), 60000));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Sucesso"), 60000));
  Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Ferramentas uteis"), 60000));

  // The register closed (Esc, Esc): the keys go back to the main window,
  // not to the messenger's panel beside it; the product list, maximised,
  // lies under no window (the panel stays below it).
  Passo(QStringLiteral("caixa fechado"));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Frente de Caixa")));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("Frente de Caixa")));
  ASSERT_TRUE(JanelaAberta(QStringLiteral("Quorel")));
  ASSERT_TRUE(MenuAtivo());
  AbrirNoModulo(Modulo::Estoque, {QStringLiteral("Right")});
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Cadastro de Estoque*")));
  EXPECT_TRUE(NadaPorCima(QStringLiteral("Cadastro de Estoque*")));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("Cadastro de Estoque*")));
  EXPECT_TRUE(MenuAtivo());
}

}  // namespace
