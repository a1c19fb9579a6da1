// The cashier's day on the real display, from an empty folder: the owner
// sets up what the register needs through its windows (the machine's
// number and the printer's model released by the supervisor, the tax code
// the printer prints, cash and card in the printer's forms with the card's
// network, the dialled TEF client, the product's tax situation), then the
// register: the opening balance, a seller asked for, items typed at a
// cashier's pace with quantity multipliers and one chosen from the product
// list, paid at once while it prints, cash with change, a sale cut
// off by kill -9 taken up at the next start and paid in cash and by card
// through the TEF client (change refused with a card), kill -9 right after
// a payment (nothing printed again, nothing lost, the next sale sells), and
// the end of the day from the register's utilities: the X reading, the
// operator's blind drawer closing over them (its figures read back, what she
// counted typed line by line) and the Z, the register selling after each
// and, the shop opened a day later, the cashier with her two rights selling
// on the printer's new day. Every step waits for its window and checks it
// is the active one, wholly on the screen, and reads what it stored and
// printed.
#include <QFile>
#include <QRegularExpression>

#include "platform/tef_cliente_emulado.h"
#include "roteiros_reais/roteiro_loja.h"

namespace {

class DiaDoCaixaReal : public RoteiroLoja {
protected:
  // Utilities, Configuration: the file printer "BALCAO", then on "TEF" the
  // card networks' client dialled ("Discado" in "Tipo de TEF"), one copy of
  // the card's receipt.
  void TefDiscado() {
    AbrirConfiguracao();
    ASSERT_FALSE(HasFatalFailure());
    // First the register's paper reports (the drawer's closing): a file
    // printer of the program.
    ImpressoraDeArquivo(QStringLiteral("BALCAO"), QStringLiteral("balcao.txt"));
    ASSERT_FALSE(HasFatalFailure());
    PaginaDaConfiguracao(QStringLiteral("TEF"));
    Teclas(QStringLiteral("Tab"));
    Digitar(QStringLiteral("Di"));
    Teclas(QStringLiteral("Tab"));
    Digitar(QStringLiteral("1"));
    SalvarConfiguracao(QStringLiteral("select concat_ws('|',tipotef,viatef) from configgrl"), QStringLiteral("Discado|1"));
  }

  // A window opened from the register's utilities: active, wholly on the
  // screen, nothing over it and drawn (a window over an owner the window
  // system does not show is never painted: its area stays black).
  void AbertaPorCima(const QString& titulo) {
    ASSERT_TRUE(JanelaAtiva(titulo));
    EXPECT_TRUE(TodasNaTela());
    EXPECT_TRUE(NadaPorCima(titulo));
    EXPECT_TRUE(Esperar(
        [&] {
          const TJanelaX j = Tela.JanelaComTitulo(titulo);
          if (!j.Valida()) return false;
          const QImage area = Tela.Fotografia().copy(j.Cliente).convertToFormat(QImage::Format_RGB32);
          for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x)
              if (qGray(area.pixel(x, y)) > 40) return true;
          return false;
        },
        QStringLiteral("the window ") + titulo + QStringLiteral(" drawn"), 10000));
  }

  // F11 on the register: the utilities.
  void Utilitarios() {
    Teclas(QStringLiteral("F11"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Ferramentas uteis")));
  }
  // Esc from the window over the utilities back to them, Esc to the register.
  void VoltarAoCaixa() {
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Ferramentas uteis")));
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Frente de Caixa")));
  }

  // The cashier of the guide logs in, opens the register with her opening
  // balance and sells one 10,00 (see VendaDeDez).
  void OperadoraAbreEVende(const QString& totais) {
    Entrar(QStringLiteral("BIA"), QStringLiteral("1234"));
    ASSERT_FALSE(HasFatalFailure());
    CaixaAberto();
    ASSERT_FALSE(HasFatalFailure());
    VendaDeDez(totais);
  }
  // Esc leaves the register for the main menu.
  void SairDoCaixa() {
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(MenuAtivo());
  }

  // One more 10,00 sale in cash on the register (its seller asked), the
  // sales' totals after it.
  void VendaDeDez(const QString& totais) {
    VendedorDaVenda();
    ASSERT_FALSE(HasFatalFailure());
    PrimeiroItem(QStringLiteral("1"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(EsperarValor(QStringLiteral("select count(*) from itbalcao"), QStringLiteral("1")));
    Teclas(QStringLiteral("F5"));
    Digitar(QStringLiteral("10,00"));
    Teclas(QStringLiteral("F2"));
    ASSERT_TRUE(EsperarValor(QStringLiteral("select group_concat(format(total,2) order by numero) from venda"), totais));
    EXPECT_TRUE(EsperarValor(QStringLiteral("select count(*) from itbalcao"), QStringLiteral("0")));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Frente de Caixa")));
  }
};

TEST_F(DiaDoCaixaReal, AberturaItensPagamentoEQueda) {
  // The shop's own server: the day after the Z comes at the road's end.
  ASSERT_TRUE(ServidorProprio());
  AbrirLojaNova(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());

  CaixaComImpressora({{"DINHEIRO", "Dinheiro", ""}, {"VISA", "Cartao", "REDECARD"}});
  ASSERT_FALSE(HasFatalFailure());
  Passo(QStringLiteral("tef"));
  TefDiscado();
  ASSERT_FALSE(HasFatalFailure());
  // The card networks' client runs beside the program from here on, as on
  // the shop's machine (scripted to approve); the register's opening asks
  // it for transactions left pending.
  TClienteTefEmulado tef(PastaDoPrograma());
  tef.Iniciar();
  Passo(QStringLiteral("produto"));
  TributoDoProduto(QStringLiteral("00001"));
  ASSERT_FALSE(HasFatalFailure());

  // 1. The register, the day's opening balance of 100,00 ("Sim", the value,
  // confirmed).
  Passo(QStringLiteral("saldo inicial"));
  CaixaAberto();
  ASSERT_FALSE(HasFatalFailure());
  // The day's opening row: the drawer's code, its form, the movement's
  // customer mark, the cashier, the register and the money.
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',formapagamento,vendedor,cliente,operador,numerocaixa,"
                                          "format(valor,2),dataemissao=current_date) from caixa where formapagamento "
                                          "like '%CAIXA INICIAL%'"),
                           QStringLiteral(" CAIXA INICIAL|DINHEIRO|Integrax|ANA|07|100.00|1")));

  // 2. Items at a cashier's pace: "*3" and the code, the coupon's first
  // item (the consumer's document asked: "Não"), then "*2" and the code,
  // typed with no pause while the printer prints, and the code once more
  // from the product list.
  // The sale has no seller yet (none set as the register's default): its
  // first key opens the sellers' search over the register; the seller typed
  // and chosen goes with the sale.
  Passo(QStringLiteral("vendedor"));
  VendedorDaVenda();
  ASSERT_FALSE(HasFatalFailure());
  Passo(QStringLiteral("itens com multiplicador"));
  PrimeiroItem(QStringLiteral("*3\r1"));
  ASSERT_FALSE(HasFatalFailure());
  Digitar(QStringLiteral("*2\r1\r"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select count(*) from itbalcao"), QStringLiteral("2")));
  // The third from the product list (F2) over the register: the first
  // letters of its description, Down to the list, Enter on it, "Transfere";
  // back on the register, the item posted.
  Passo(QStringLiteral("item da lista de produtos"));
  Teclas(QStringLiteral("F2"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Relação de Produtos e Serviços")));
  EXPECT_TRUE(TodasNaTela());
  Digitar(QStringLiteral("Tes"));
  Teclas(QStringLiteral("Down"));
  Teclas(QStringLiteral("Return"));
  Teclas(QStringLiteral("space"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Frente de Caixa")));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select count(*) from itbalcao"), QStringLiteral("3")));
  EXPECT_TRUE(EsperarValor(QStringLiteral("select group_concat(concat(format(qtde,0),'x',format(total,2)) order by "
                                          "recno separator ' ') from itbalcao"),
                           QStringLiteral("3x30.00 2x20.00 1x10.00")));
  ASSERT_TRUE(EsperarNaFita(QStringLiteral("Teste de Produto")));

  // 3. F5, the payment panel on the cash line; 100,00 typed at once goes
  // there; F2 closes the coupon, the change shown. The keys may come while
  // the list's item still prints: the change's OK keeps them once the
  // item's entry is over, and Enter there frees the register for the next
  // sale.
  Passo(QStringLiteral("pagamento com troco"));
  Teclas(QStringLiteral("F5"));
  Digitar(QStringLiteral("100,00"));
  Teclas(QStringLiteral("F2"));
  ASSERT_TRUE(EsperarValorDoDia(QStringLiteral("select concat(numero,'|',format(total,2)) from venda"),
                                [](const QDate& d) {
                                  return QStringLiteral("VN-00000001/%1|60.00").arg(d.toString(QStringLiteral("yy")));
                                }));
  EXPECT_TRUE(EsperarValor(QStringLiteral("select count(*) from itbalcao"), QStringLiteral("0")));
  EXPECT_TRUE(EsperarNaFita(QStringLiteral("TROCO R$ 40,00")));
  EXPECT_TRUE(JanelaAtiva(QStringLiteral("Frente de Caixa")));
  EXPECT_TRUE(TodasNaTela());
  ASSERT_FALSE(HasFailure());
  Teclas(QStringLiteral("Return"));  // the change's box, "OK"

  // 4. A sale under way when the machine goes down (kill -9): at the next
  // start the login tells of the improper end, the register brings the sale
  // back over everything, its customer and seller with it, and the next code
  // goes in without asking for a customer; the sale is paid once.
  Passo(QStringLiteral("queda com venda aberta"));
  VendedorDaVenda();
  ASSERT_FALSE(HasFatalFailure());
  PrimeiroItem(QStringLiteral("1"));
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(EsperarValor(QStringLiteral("select count(*) from itbalcao"), QStringLiteral("1")));
  ASSERT_TRUE(EsperarNaFita(QStringLiteral("001 00001 Teste de Produto 1 x 10,00")));
  Passo(QStringLiteral("volta depois da queda"));
  QuedaEVolta(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());
  // The register's opening finds the coupon the printer still holds, not
  // paid: it is cancelled and said, and the sale stays to go on a new one.
  AbrirNoPainel(QStringLiteral("Caixa"), {});
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Atenção"), 60000));  // "... cupom fiscal ... foi cancelado ..."
  EXPECT_TRUE(EsperarNaFita(QStringLiteral("CUPOM CANCELADO")));
  Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Frente de Caixa"), 60000));
  EXPECT_TRUE(EsperarValor(QStringLiteral("select concat(cliente,'|',vendedor) from cfbalcao"),
                           QStringLiteral("CLIENTE PADRAO|JOAO DA SILVA")));
  PrimeiroItem(QStringLiteral("1"));  // on a new coupon
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(EsperarValor(QStringLiteral("select count(*) from itbalcao"), QStringLiteral("2")));

  // 5. Cash and card: 30,00 in cash and 10,00 by VISA for the 20,00 are
  // refused (change only on a cash-only payment); the cash typed over with
  // 10,00, F2: the card's client (dialled, scripted to approve) is asked,
  // the coupon closes with both forms and the card's receipt is printed.
  Passo(QStringLiteral("dinheiro e cartão"));
  Teclas(QStringLiteral("F5"));
  DigitarEnter(QStringLiteral("30,00"));
  DigitarEnter(QStringLiteral("VISA"));
  Digitar(QStringLiteral("10,00"));
  Teclas(QStringLiteral("F2"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Atenção")));  // "... não pode ser maior que o total da Venda !!!"
  Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Frente de Caixa")));
  // The cash line has the keys: its amount erased and typed again.
  Teclas(QStringLiteral("End"));
  for (int i = 0; i < 8; ++i) Teclas(QStringLiteral("BackSpace"));
  Digitar(QStringLiteral("10,00"));
  const int fitaAntesDoCartao = Fita().size();
  Teclas(QStringLiteral("F2"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select group_concat(format(total,2) order by numero) from venda"),
                           QStringLiteral("60.00,20.00"), 60000));
  EXPECT_TRUE(EsperarValor(QStringLiteral("select count(*) from itbalcao"), QStringLiteral("0")));
  EXPECT_TRUE(EsperarNaFita(QStringLiteral("DINHEIRO 10,00"), 20000, fitaAntesDoCartao));
  EXPECT_TRUE(EsperarNaFita(QStringLiteral("CARTAO 10,00"), 20000, fitaAntesDoCartao));
  EXPECT_TRUE(EsperarNaFita(QStringLiteral("COMPROVANTE DE VENDA"), 30000, fitaAntesDoCartao));
  EXPECT_EQ(tef.TiposRecebidos().filter(QStringLiteral("CRT")).size(), 1) << tef.TiposRecebidos().join(',').toStdString();
  // The drawer's rows of the sale: 10,00 in cash, 10,00 by VISA.
  const QString segunda = Valor(QStringLiteral("select numero from venda order by numero desc limit 1"));
  EXPECT_TRUE(EsperarValor(QStringLiteral("select group_concat(concat(formapagamento,'|',format(valor,2)) order by "
                                          "formapagamento) from caixa where documento like '%1%'")
                               .arg(segunda),
                           QStringLiteral("DINHEIRO|10.00,VISA|10.00")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Frente de Caixa"), 60000));
  // The payment is over once the register lets its pending closing go (the
  // sale leaves the screen first): on a slow server that comes a few
  // statements after the sale's rows.
  EXPECT_TRUE(EsperarValor(QStringLiteral("select count(*) from cfbalcao where coalesce(cupomfechado,'')<>''"),
                           QStringLiteral("0"), 60000));
  ASSERT_FALSE(HasFailure());

  // 6. The machine goes down right after that payment (kill -9): at the
  // next start nothing is printed again, no row is lost or doubled, and the
  // next sale sells.
  Passo(QStringLiteral("queda depois do pagamento"));
  const auto linhas = [this](const char* tabela) {
    return Valor(QStringLiteral("select count(*) from %1").arg(QLatin1String(tabela)));
  };
  const QString vendas = linhas("venda"), caixa = linhas("caixa"), itens = linhas("vendadet");
  const int fitaNaQueda = Fita().size();
  QuedaEVolta(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());
  AbrirCaixa();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Frente de Caixa"), 60000));
  EXPECT_EQ(Fita().mid(fitaNaQueda).join('\n').toStdString(), "");
  EXPECT_EQ(linhas("venda"), vendas);
  EXPECT_EQ(linhas("caixa"), caixa);
  EXPECT_EQ(linhas("vendadet"), itens);
  VendaDeDez(QStringLiteral("60.00,20.00,10.00"));
  ASSERT_FALSE(HasFatalFailure());

  // 7. The utilities' windows as the supervisor has them, by their keys,
  // each over them and drawn, Esc back to them (the cash report first asks
  // for the supervisor's release: Esc refuses it; the calculator, F6, is
  // left by its own Esc); then Esc to the register, which sells.
  Passo(QStringLiteral("janelas dos utilitários"));
  Utilitarios();
  ASSERT_FALSE(HasFatalFailure());
  // Those opened for an answer belong to the utilities as the window manager
  // is told (it keeps them over them), maximised when they open so.
  enum { Solta, Dona, DonaMaximizada };
  const struct {
    const char *tecla, *titulo;
    int dono;
  } janelas[] = {{"F2", "Autorização para Relatório", Dona},
                 {"F3", "Retirada de dinheiro do Caixa", Dona},
                 {"F4", "Outros Recebimentos no Caixa", Dona},
                 {"F7", "*Fechamento de Caixa*", DonaMaximizada},
                 {"F10", "Nota Fiscal", Dona},
                 {"Alt+D", "*Capturar fita detalhe*", Solta},
                 {"Alt+X", "Movimento de Caixa*", Dona},
                 {"Alt+I", "*Impressora*", Solta},
                 {"Alt+B", "Transações Cartão Banese", Dona},
                 {"F6", "Calculadora", Dona}};
  for (const auto& [tecla, titulo, dono] : janelas) {
    SCOPED_TRACE(tecla);
    Teclas(QString::fromLatin1(tecla));
    AbertaPorCima(QString::fromUtf8(titulo));
    ASSERT_FALSE(HasFatalFailure());
    if (dono != Solta)
      EXPECT_TRUE(PertenceA(QString::fromUtf8(titulo), QStringLiteral("Ferramentas uteis"), dono == DonaMaximizada));
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Ferramentas uteis")));
    EXPECT_TRUE(JanelaFechada(QString::fromUtf8(titulo)));
  }
  // Those that reach what this machine has not (the data exchange program,
  // the replication server) say so in a message over the utilities, drawn;
  // the printer's type-60 reports ("Sintegra 60") are taken from it and
  // kept in the program's folder. Enter back to the utilities.
  const std::pair<const char*, const char*> avisos[] = {
      {"Alt+T", "Atenção"},  // "... o programa de transferência de dados [ondara] não foi encontrado ..."
      {"Alt+C", "Atenção"},  // "... esse micro não está configurado pra fazer carga de replicação !!!"
      {"Alt+6", "Sucesso !!!"}};
  for (const auto& [tecla, titulo] : avisos) {
    SCOPED_TRACE(tecla);
    Teclas(QString::fromLatin1(tecla));
    AbertaPorCima(QString::fromUtf8(titulo));
    ASSERT_FALSE(HasFatalFailure());
    Teclas(QStringLiteral("Return"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Ferramentas uteis")));
  }
  for (const char* relatorio : {"analitico", "mestre", "resumo"})
    EXPECT_TRUE(QFile::exists(PastaDoPrograma() + QStringLiteral("/txt/") + QLatin1String(relatorio) +
                              QStringLiteral(".txt")))
        << relatorio;
  // "Nota fiscal paulista", on in a new shop: its file's window (Alt+P).
  Teclas(QStringLiteral("Alt+P"));
  AbertaPorCima(QStringLiteral("Cat 52"));
  ASSERT_FALSE(HasFatalFailure());
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Ferramentas uteis")));
  EXPECT_TRUE(JanelaFechada(QStringLiteral("Cat 52")));
  // "Movimento" (F9): the movement window over the register, drawn; its
  // "Saída" by its keys (Alt+T, Shift+Tab, Space), "Sim": the utilities
  // again.
  Teclas(QStringLiteral("F9"));
  AbertaPorCima(QStringLiteral("Venda de Produtos*"));
  ASSERT_FALSE(HasFatalFailure());
  Teclas(QStringLiteral("Alt+T"));
  Teclas(QStringLiteral("Shift+Tab"));
  Teclas(QStringLiteral("space"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));  // "Deseja Sair do Movimento de Estoque ?"
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Ferramentas uteis")));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Frente de Caixa")));
  VendaDeDez(QStringLiteral("60.00,20.00,10.00,10.00"));
  ASSERT_FALSE(HasFatalFailure());

  // 8. The cashier takes the register: Esc leaves it, the supervisor
  // registers the cashier of the guide with her two rights (see
  // FuncionariaDoCaixa) and changes user (Esc on the module list, "Sim");
  // the cashier logs in and opens the register with her own opening
  // balance. The rest of the day is hers.
  Passo(QStringLiteral("troca de operadora"));
  SairDoCaixa();
  ASSERT_FALSE(HasFatalFailure());
  FuncionariaDoCaixa();
  ASSERT_FALSE(HasFatalFailure());
  VoltarALista();
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));  // "deseja sair e trocar de usuário ?"
  Teclas(QStringLiteral("Alt+S"));
  OperadoraAbreEVende(QStringLiteral("60.00,20.00,10.00,10.00,10.00"));
  ASSERT_FALSE(HasFatalFailure());

  // 9. The X reading, her drawer closing and the Z from the register's
  // utilities (F11), the register selling after each: the fiscal functions
  // (F12), F5 the X, asked and confirmed; not one of her rights, the
  // supervisor releases it with her password (see Liberar), in a window
  // over the fiscal functions, drawn; on the printer's journal. Esc back to the utilities and to the register, a
  // sale.
  Passo(QStringLiteral("leitura x"));
  const int fitaAntesDoX = Fita().size();
  Teclas(QStringLiteral("F11"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Ferramentas uteis")));
  Teclas(QStringLiteral("F12"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Rotinas Genéricas Fiscais")));
  Teclas(QStringLiteral("F5"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));  // "Deseja Imprimir Leitura X ?"
  Teclas(QStringLiteral("Alt+S"));
  AbertaPorCima(QStringLiteral("Imprime Leitura X"));
  ASSERT_FALSE(HasFatalFailure());
  Liberar(QStringLiteral("SEGREDO"));
  ASSERT_TRUE(EsperarNaFita(QStringLiteral("LEITURA X"), 20000, fitaAntesDoX));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Rotinas Genéricas Fiscais")));
  Passo(QStringLiteral("venda depois da leitura x"));
  VoltarAoCaixa();
  ASSERT_FALSE(HasFatalFailure());
  VendaDeDez(QStringLiteral("60.00,20.00,10.00,10.00,10.00,10.00"));
  ASSERT_FALSE(HasFatalFailure());

  // The operator's blind closing: F11, F5 "Fechamento", over the utilities
  // and drawn; Enter through the day and the register, Enter on the
  // operator runs it: the closing screen in operator mode over it, the
  // drawer's rows of the day totalled per form into the closing, without
  // their figures on the screen. Esc back to the utilities, Esc to the
  // register, which sells again.
  Passo(QStringLiteral("fechamento da operadora"));
  Utilitarios();
  ASSERT_FALSE(HasFatalFailure());
  Teclas(QStringLiteral("F5"));
  AbertaPorCima(QStringLiteral("Fechar Caixa Operador"));
  ASSERT_FALSE(HasFatalFailure());
  Teclas(QStringLiteral("Return"));
  Teclas(QStringLiteral("Return"));
  Teclas(QStringLiteral("Return"));
  AbertaPorCima(QStringLiteral("*Fechamento de Caixa*"));
  ASSERT_FALSE(HasFatalFailure());
  // The closing's figures: each form's system total and count as the
  // drawer's rows of the day hold them, the opening balance as its own
  // group, and the closing's balance their sum; nothing counted yet.
  const QString porForma = QStringLiteral(
      "select group_concat(concat(g,'|',format(v,2),'|',q) order by g) from (select case when formapagamento=' CAIXA "
      "INICIAL' then 'CAIXA INICIAL' else formapagamento end g,sum(valor) v,count(*) q from caixa where operador='BIA' "
      "and numerocaixa='07' and dataemissao=current_date group by g) x");
  const QString esperado = Valor(porForma);
  EXPECT_TRUE(esperado.startsWith(QStringLiteral("CAIXA INICIAL|100.00|1,"))) << esperado.toStdString();
  EXPECT_TRUE(EsperarValor(QStringLiteral("select group_concat(concat(formapagamento,'|',format(valorsistema,2),'|',"
                                          "format(qtdesistema,0)) order by formapagamento) from apuradodet where "
                                          "operador='BIA' and numerocaixa='07' and data=current_date"),
                           esperado));
  EXPECT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',count(*),format(sum(saldosistema),2),"
                                          "coalesce(max(fechamento),'')) from apurado where operador='BIA' and "
                                          "numerocaixa='07' and data=current_date"),
                           QStringLiteral("1|%1|").arg(Valor(QStringLiteral(
                               "select format(sum(valor),2) from caixa where operador='BIA' and numerocaixa='07' and "
                               "dataemissao=current_date")))));
  // "&Preview" (Alt+P) shows the printout's panel over the screen's middle
  // (pressed by its key, the button answers a moment later: the screen
  // tells), Enter prints the closing on the register's paper printer: each
  // form of the closing stored, under the operator's name.
  // She types what she counted, line by line from the first (the keys
  // start on its count): the count, Enter, the amount, Enter, on to the
  // next line's count. Each line stored as typed, no difference left.
  const QString contado = Valor(QStringLiteral(
      "select group_concat(concat(format(qtdesistema,0),'|',replace(format(valorsistema,2),'.',',')) order by "
      "formapagamento separator ' ') from apuradodet where operador='BIA' and numerocaixa='07' and data=current_date"));
  for (const QString& linha : contado.split(QLatin1Char(' '))) {
    Digitar(linha.section(QLatin1Char('|'), 0, 0));
    Teclas(QStringLiteral("Return"));
    Digitar(linha.section(QLatin1Char('|'), 1, 1));
    Teclas(QStringLiteral("Return"));
  }
  EXPECT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',count(*),sum(qtdeoperadora=qtdesistema),"
                                          "sum(valoroperadora=valorsistema),sum(valordiferenca<>0)) from apuradodet "
                                          "where operador='BIA' and numerocaixa='07' and data=current_date"),
                           QStringLiteral("%1|%1|%1|0").arg(contado.split(QLatin1Char(' ')).size())))
      << contado.toStdString();
  const TJanelaX fechamento = Tela.JanelaComTitulo(QStringLiteral("*Fechamento de Caixa*"));
  const QRect meio(fechamento.Cliente.center() - QPoint(60, 40), QSize(120, 80));
  const QImage antes = Tela.Fotografia().copy(meio);
  Teclas(QStringLiteral("Alt+P"));
  ASSERT_TRUE(Esperar([&] { return Tela.Fotografia().copy(meio) != antes; },
                      QStringLiteral("the printout's panel shown")));
  Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(EsperarArquivo(QStringLiteral("balcao.txt")));
  const auto impresso = [this] {
    QFile f(PastaDoPrograma() + QStringLiteral("/balcao.txt"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
  };
  const QStringList formas = Valor(QStringLiteral("select group_concat(formapagamento) from apuradodet where "
                                                  "operador='BIA'"))
                                 .split(QLatin1Char(','));
  EXPECT_TRUE(Esperar(
      [&] {
        const QString texto = impresso();
        for (const QString& forma : formas)
          if (!texto.contains(forma)) return false;
        return texto.contains(QStringLiteral("BIA"));
      },
      QStringLiteral("the closing printed with each of its forms")))
      << impresso().toStdString();
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Fechamento de Caixa*")));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Ferramentas uteis")));
  EXPECT_TRUE(JanelaFechada(QStringLiteral("Fechar Caixa Operador")));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Frente de Caixa")));
  Passo(QStringLiteral("venda depois do fechamento"));
  VendaDeDez(QStringLiteral("60.00,20.00,10.00,10.00,10.00,10.00,10.00"));
  ASSERT_FALSE(HasFatalFailure());

  // The Z: F11, F12, F6, released by the supervisor as the X, asked and
  // confirmed, on the journal with the day's gross sale.
  Passo(QStringLiteral("redução z"));
  Utilitarios();
  ASSERT_FALSE(HasFatalFailure());
  Teclas(QStringLiteral("F12"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Rotinas Genéricas Fiscais")));
  const auto antesDoZ = ArquivosTxt();
  Teclas(QStringLiteral("F6"));
  AbertaPorCima(QStringLiteral("Imprime Redução Z"));
  ASSERT_FALSE(HasFatalFailure());
  Liberar(QStringLiteral("SEGREDO"));
  ReducaoZConfirmada(fitaAntesDoX);
  ASSERT_FALSE(HasFatalFailure());
  // The day's gross sale: the 130,00 sold and the 10,00 of the coupon the
  // crash left open, cancelled at the next start; the cancellations and the
  // rate add up to it, and the grand total holds the coupons closed.
  EXPECT_TRUE(EsperarNaFita(QStringLiteral("VENDA BRUTA DIARIA: 140,00"), 20000, fitaAntesDoX));
  EXPECT_TRUE(EsperarNaFita(QStringLiteral("GT: 130,00"), 20000, fitaAntesDoX));
  EXPECT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',format(sum(vendabruta),2),format(sum(impcancelamento),2),"
                                          "format(sum(vendabruta-impcancelamento-coalesce(impdesconto,0)),2)) from sint60a"),
                           QStringLiteral("140.00|10.00|130.00"), 60000));
  // After the Z the day's movement by ECF is written, signed and told
  // ("Sucesso", Enter): the file of the model's code, the printer's serial
  // and the day, with the Z and the day's seven coupons.
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Sucesso"), 60000));
  Teclas(QStringLiteral("Return"));
  EXPECT_TRUE(JanelaAtiva(QStringLiteral("Ferramentas uteis"), 60000));
  EXPECT_TRUE(TodasNaTela());
  // Named by the day it is written.
  QStringList dias;
  for (const QDate& d : DiasDoPasso()) dias << d.toString(QStringLiteral("ddMMyyyy"));
  const QStringList movimento = Escritos(antesDoZ).filter(
      QRegularExpression(QStringLiteral("^[0-9]{20}(%1)\\.txt$").arg(dias.join(QLatin1Char('|')))));
  ASSERT_EQ(movimento.size(), 1) << Escritos(antesDoZ).join(' ').toStdString();
  const QStringList registros = Registros(movimento.first());
  EXPECT_EQ(registros.filter(QRegularExpression(QStringLiteral("^R02"))).size(), 1) << registros.join('\n').toStdString();
  QStringList totais;
  for (const QString& r : registros.filter(QRegularExpression(QStringLiteral("^R04")))) totais << ConferenciaPaf::Campos(r).value(13);
  totais.sort();
  EXPECT_EQ(totais.join(','), QStringLiteral("00000000001000,00000000001000,00000000001000,00000000001000,00000000001000,"
                                     "00000000002000,00000000006000"))
      << registros.join('\n').toStdString();
  // After the Z the register still takes its keys: Esc back to it, F11
  // opens the utilities again.
  Passo(QStringLiteral("caixa depois da redução z"));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Frente de Caixa")));
  Utilitarios();
  ASSERT_FALSE(HasFatalFailure());
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Frente de Caixa")));

  // 10. The next day: Esc leaves the register, the program is left for the
  // night (see FecharPrograma) and the shop opens a day later; the cashier
  // logs in, the register asks the new day's opening balance and she sells
  // on the printer's new day.
  Passo(QStringLiteral("dia seguinte"));
  SairDoCaixa();
  ASSERT_FALSE(HasFatalFailure());
  FecharPrograma();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(DiasDepois(1));
  ASSERT_TRUE(IniciarPrograma());
  const int fitaDoDia = Fita().size();
  OperadoraAbreEVende(QStringLiteral("60.00,20.00,10.00,10.00,10.00,10.00,10.00,10.00"));
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Valor(QStringLiteral("select concat_ws('|',data,operador) from venda order by numero desc limit 1")),
            Hoje().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("|BIA"));
  EXPECT_TRUE(EsperarNaFita(QStringLiteral("TOTAL R$ 10,00"), 20000, fitaDoDia));
}

}  // namespace
