// Two registers and a counter of one shop on its central server, on the
// real display:
// each register a workstation of its own (its program folder, its own
// databases, its emulated fiscal printer), set up by the data-location
// window, the first preparing the server with its administrator. The first
// session saves the seeded product's tax situation; each register sets its
// own number, printer, tax code and payment forms; both sell the seeded
// product by "1" (the first's cash corrected to the exact amount, the
// second's unknown seller refused), a sale open on each at once (F8
// changing one's seller); the server stops with a sale open on both, kept
// on each register and closed once when it is back; one register is killed
// mid-coupon while the other sells on, and takes its sale up again on a new
// coupon. A counter, a third workstation, makes
// pre-sales: the two registers take one each at once, and of one raced
// between them the second is refused. Every sale's number comes once, under
// its register and its printer's own serial; each register's journal closes
// its own sales' coupons with their numbers (the one taken up again too) and
// names the pre-sales it took; the shared stock falls by what both sold.
#include <QRegularExpression>
#include <QSet>

#include "roteiros_reais/roteiro_loja.h"

namespace {

class CaixasEmRedeReal : public RoteiroLoja {
protected:
  // The register's fiscal set-up on this workstation (its number, the
  // printer, the tax code, cash as the printer's form): its local tables.
  void CaixaDaEstacao(const QString& numero) {
    LeiturasNaEstacao local(*this);
    Passo(QStringLiteral("número do caixa ") + numero);
    NumeroDoCaixa(numero);
    if (HasFatalFailure()) return;
    ImpressoraDoCaixa({{"DINHEIRO", "Dinheiro", ""}});
  }

  // A sale begun on the register at hand: the seller, the product's code
  // as a cashier types it ("1"), `vezes` times; the items in the
  // workstation's open sale.
  void ItensDaVenda(int vezes) {
    {
      LeiturasNaEstacao local(*this);  // the sale's seller, in the open sale
      VendedorDaVenda();
    }
    ASSERT_FALSE(HasFatalFailure());
    PrimeiroItem(QStringLiteral("1"));
    ASSERT_FALSE(HasFatalFailure());
    for (int i = 1; i < vezes; ++i) DigitarEnter(QStringLiteral("1"));
    ASSERT_TRUE(EsperarValorNaEstacao(QStringLiteral("select count(*) from itbalcao"), QString::number(vezes)));
  }

  // F5, the cash typed, F2: the sale is stored on the central server (the
  // workstation's open sale emptied), `vendas` sales there in all.
  void PagarEmDinheiro(const QString& valor, int vendas) {
    Teclas(QStringLiteral("F5"));
    Pago(valor, vendas);
  }
  // On the open payment panel: the cash typed, F2; the sale stored.
  void Pago(const QString& valor, int vendas) {
    Digitar(valor);
    Teclas(QStringLiteral("F2"));
    ASSERT_TRUE(EsperarValorNaEstacao(QStringLiteral("select count(*) from itbalcao"), QStringLiteral("0")));
    ASSERT_TRUE(EsperarValor(QStringLiteral("select count(*) from venda"), QString::number(vendas)));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Frente de Caixa")));
  }
  // The payment panel (F5) with the cash typed short (`curto`, Enter): the
  // rest goes to the second line, the keys on its form. Shift+Tab back to
  // the cash, its amount typed over with the whole one: the first F2 closes
  // the sale, all in cash (see Pago).
  void PagarCorrigido(const QString& curto, const QString& valor, int vendas) {
    Teclas(QStringLiteral("F5"));
    DigitarEnter(curto);
    Teclas(QStringLiteral("Shift+Tab"));
    Teclas(QStringLiteral("End"));
    Teclas(QStringLiteral("Shift+Home"));
    Pago(valor, vendas);
  }

  // A sale's first key with no seller chosen opens the sellers' search: a
  // name typed that is no seller of the table lists none (Enter chooses
  // nothing); taken as typed ("Aceite", Alt+A) it is refused ("Vendedor
  // [...] não Encontrado ...", Enter), and the register, still without one,
  // says what to do ("... escolha o vendedor desta venda (F8) ...", Enter).
  void VendedorRecusado(const QString& digitado) {
    Digitar(QStringLiteral("*"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Definição do Vendedor")));
    OlharAJanela();
    DigitarEnter(digitado);
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Definição do Vendedor")));
    Teclas(QStringLiteral("Alt+A"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Atenção")));
    const unsigned long recusa = Tela.JanelaAtiva().Id;
    Teclas(QStringLiteral("Return"));
    ASSERT_TRUE(Esperar(
        [&] {
          const TJanelaX ativa = Tela.JanelaAtiva();
          return ativa.Id != recusa && TTelaVirtual::TituloCasa(ativa.Titulo, QStringLiteral("Atenção"));
        },
        QStringLiteral("the register saying what to do")));
    Teclas(QStringLiteral("Return"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Frente de Caixa")));
    EXPECT_EQ(ValorNaEstacao(QStringLiteral("select concat(count(*),'|',coalesce(max(vendedor),'')) from cfbalcao "
                                            "where coalesce(vendedor,'')<>''")),
              QStringLiteral("0|"));
    EXPECT_EQ(ValorNaEstacao(QStringLiteral("select count(*) from itbalcao")), QStringLiteral("0"));
  }

  // Each box over the register ("Atenção ...": the server it lost named)
  // closed by Enter, until the register has kept the keys for a while;
  // `avisos` has their titles, a box of another workstation (which meets
  // the outage on its own) marked " (outra estação)". A box answered stays on the screen while the
  // program, busy trying its server again, has not yet taken it down: it is
  // waited out, not answered (nor counted) again.
  ::testing::AssertionResult AvisosAteOCaixa(QStringList* avisos = nullptr) {
    int quietas = 0;
    QSet<unsigned long> respondidas;
    return Esperar(
        [&] {
          const TJanelaX ativa = Tela.JanelaAtiva();
          if (TTelaVirtual::TituloCasa(ativa.Titulo, QStringLiteral("Atenção*"))) {
            quietas = 0;
            if (!respondidas.contains(ativa.Id)) {
              respondidas.insert(ativa.Id);
              if (avisos)
                *avisos << ativa.Titulo + (ativa.Pid == Programa.Pid() ? QString() : QStringLiteral(" (outra estação)"));
              Teclas(QStringLiteral("Return"));
            }
            Esperar([&] { return Tela.JanelaAtiva().Id != ativa.Id; }, QStringLiteral("the box to close"), 5000);
            return false;
          }
          quietas = TTelaVirtual::TituloCasa(ativa.Titulo, QStringLiteral("Frente de Caixa")) ? quietas + 1 : 0;
          QThread::msleep(500);
          return quietas >= 6;
        },
        QStringLiteral("the register back with the keys"), 60000);
  }

  // The server back: F5 until the payment panel opens (a register that has
  // not yet found its server again says so once more, Enter closes it),
  // then the cash and F2 (see PagarEmDinheiro).
  void PagarDepoisDaVolta(const QString& valor, int vendas) {
    for (int vez = 0;; ++vez) {
      Teclas(QStringLiteral("F5"));
      const bool aviso = Esperar([this] { return TTelaVirtual::TituloCasa(Tela.JanelaAtiva().Titulo, QStringLiteral("Atenção*")); },
                                 QStringLiteral("a box over the register"), 3000);
      if (!aviso) break;
      ASSERT_LT(vez, 5) << "the register never found its server again";
      ASSERT_TRUE(AvisosAteOCaixa());
    }
    Pago(valor, vendas);
  }

  // At the counter ("Balcão"): the product by "1", `vezes` times, the
  // first asking for the customer and the seller (see
  // ClienteEVendedorNoBalcao); the sale sent to the registers (see
  // EnviarAoCaixa), the counter empty again. `preVendas` waiting on the
  // server; the new one's number.
  QString PreVendaNoBalcao(int vezes, int preVendas) {
    Digitar(QStringLiteral("1"));
    Teclas(QStringLiteral("Return"));
    ClienteEVendedorNoBalcao(QStringLiteral("JOAO"));
    if (HasFatalFailure()) return {};
    for (int i = 1; i < vezes; ++i) DigitarEnter(QStringLiteral("1"));
    EXPECT_TRUE(EsperarValorNaEstacao(QStringLiteral("select count(*) from itbalcao"), QString::number(vezes)));
    EnviarAoCaixa();
    if (HasFatalFailure()) return {};
    EXPECT_TRUE(EsperarValor(QStringLiteral("select count(*) from transito"), QString::number(preVendas)));
    EXPECT_TRUE(EsperarValorNaEstacao(QStringLiteral("select count(*) from itbalcao"), QStringLiteral("0")));
    return Valor(QStringLiteral("select numero from transito order by recno desc limit 1"));
  }

  // On the register: F9 lists the counter's pre-sales ("Capturar Balcão",
  // the keys on its number); the number typed and Enter ask whose it is
  // and its value ("Responda-me", Alt+S). Taken in, its first line opens
  // the coupon (the consumer's document asked: "Não"), `itens` lines in the
  // workstation's sale.
  void CapturarNoCaixa(const QString& numero, int itens) {
    const TJanelaX pergunta = PerguntaDaCaptura(numero);
    ASSERT_TRUE(Esperar(
        [&] {
          const TJanelaX ativa = Tela.JanelaAtiva();
          return ativa.Id != pergunta.Id && TTelaVirtual::TituloCasa(ativa.Titulo, QStringLiteral("Responda-me"));
        },
        QStringLiteral("the consumer's document asked"), 60000));
    Teclas(QStringLiteral("Alt+N"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Frente de Caixa")));
    ASSERT_TRUE(EsperarValorNaEstacao(QStringLiteral("select count(*) from itbalcao"), QString::number(itens)));
  }
  // F9, the pre-sale's number typed, Enter: the question of whose it is
  // answered "Sim" (the question's window).
  TJanelaX PerguntaDaCaptura(const QString& numero) {
    Teclas(QStringLiteral("F9"));
    EXPECT_TRUE(JanelaAtiva(QStringLiteral("Capturar Balcão")));
    DigitarEnter(numero);
    EXPECT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));  // "... Pertence a [...] no valor de [...] ?"
    const TJanelaX pergunta = Tela.JanelaAtiva();
    Teclas(QStringLiteral("Alt+S"));
    return pergunta;
  }

  // The sales' numbers, each with its register and its printer's serial.
  QString VendasPorCaixa() {
    return Valor(QStringLiteral("select group_concat(concat_ws('|',numero,maquina,numerofabricacao,format(total,2)) "
                                "order by numero separator ' ') from venda"));
  }
};

TEST_F(CaixasEmRedeReal, DoisCaixasNoServidorCentral) {
  ASSERT_TRUE(ServidorCentral(kAdministrador, kSenhaAdministrador));
  // The sales are numbered with the year of the day each is written: a
  // road across the new year's midnight has both.
  const QDate inicio = Hoje();

  // 1. The first register's machine prepares the server (its
  // administrator typed once) and, started again on it, creates the
  // shop's tables: its first login makes ANA the supervisor.
  EstacaoDoCentral(true);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(IniciarPrograma());
  PrimeiraSenha(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());

  // 2. Its register's printer and tables, then, in the same first session,
  // the seeded product's tax situation (saved on the server).
  CaixaDaEstacao(QStringLiteral("01"));
  ASSERT_FALSE(HasFatalFailure());
  Passo(QStringLiteral("produto da loja"));
  TributoDoProduto(QStringLiteral("00001"));
  ASSERT_FALSE(HasFatalFailure());

  const QString saldoAntes = Valor(QStringLiteral("select format(saldo,0) from estoque where codigo='00001'"));

  // 3. The first register sells the seeded product by "1", the cash
  // corrected to the exact amount.
  Passo(QStringLiteral("caixa 1 vende"));
  CaixaAberto();
  ASSERT_FALSE(HasFatalFailure());
  ItensDaVenda(2);
  ASSERT_FALSE(HasFatalFailure());
  PagarCorrigido(QStringLiteral("5,00"), QStringLiteral("20,00"), 1);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(EsperarValor(QStringLiteral("select group_concat(concat(formapagamento,'|',format(valor,2))) from caixa "
                                          "where documento like 'VN-00000001/%'"),
                           QStringLiteral("DINHEIRO|20.00")));

  // 4. The second register's machine, on the server already prepared: the
  // program's login alone; ANA logs in.
  int segundo = 0;
  ASSERT_TRUE(NovaEstacao(&segundo));
  ASSERT_TRUE(MudarDeEstacao(segundo));
  EstacaoDoCentral(false);
  ASSERT_FALSE(HasFatalFailure());
  Passo(QStringLiteral("caixa 2 entra"));
  ASSERT_TRUE(IniciarPrograma());
  Entrar(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());
  CaixaDaEstacao(QStringLiteral("02"));
  ASSERT_FALSE(HasFatalFailure());
  // Its first sale: a seller typed that the table lacks is refused, then
  // one it has chosen.
  Passo(QStringLiteral("caixa 2 vende"));
  CaixaAberto();
  ASSERT_FALSE(HasFatalFailure());
  VendedorRecusado(QStringLiteral("ZEZINHO"));
  ASSERT_FALSE(HasFatalFailure());
  ItensDaVenda(1);
  ASSERT_FALSE(HasFatalFailure());
  PagarEmDinheiro(QStringLiteral("10,00"), 2);
  ASSERT_FALSE(HasFatalFailure());

  // 5. A sale open on each register at once: the first's item, the
  // second's two, then each paid in turn.
  Passo(QStringLiteral("duas vendas abertas"));
  ASSERT_TRUE(MudarDeEstacao(0));
  ItensDaVenda(1);
  ASSERT_FALSE(HasFatalFailure());
  // F8 with another seller of the table: she replaces the sale's seller.
  const QString ana = Valor(QStringLiteral("select nome from vendedor where apelido='ANA'"));
  Teclas(QStringLiteral("F8"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Definição do Vendedor")));
  OlharAJanela();
  DigitarEnter(QStringLiteral("ANA"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Frente de Caixa")));
  EXPECT_TRUE(EsperarValorNaEstacao(QStringLiteral("select vendedor from cfbalcao"), ana));
  ASSERT_TRUE(MudarDeEstacao(segundo));
  ItensDaVenda(2);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(MudarDeEstacao(0));
  PagarEmDinheiro(QStringLiteral("10,00"), 3);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Valor(QStringLiteral("select vendedor from venda where numero like 'VN-00000003/%'")), ana);
  ASSERT_TRUE(MudarDeEstacao(segundo));
  PagarEmDinheiro(QStringLiteral("20,00"), 4);
  ASSERT_FALSE(HasFatalFailure());

  // 6. The server away with a sale open on both: F2 on the first cannot
  // number it (told), the sale stays open on its register; the server
  // back, F2 closes each once.
  Passo(QStringLiteral("servidor fora"));
  ItensDaVenda(1);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(MudarDeEstacao(0));
  ItensDaVenda(1);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(PararServidorCentral());
  Teclas(QStringLiteral("F5"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Atenção*"), 60000));
  // One box for the outage, naming the server (none more for what the
  // key's read met after it); the other register, idle, may tell its own
  // once.
  QStringList avisos;
  ASSERT_TRUE(AvisosAteOCaixa(&avisos));
  const qsizetype daOutra = avisos.filter(QStringLiteral("(outra estação)")).size();
  EXPECT_EQ(avisos.size() - daOutra, 1) << avisos.join(QLatin1Char('|')).toStdString();
  EXPECT_LE(daOutra, 1) << avisos.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(ValorNaEstacao(QStringLiteral("select count(*) from itbalcao")), QStringLiteral("1"));
  ASSERT_TRUE(IniciarServidorCentral());
  PagarDepoisDaVolta(QStringLiteral("10,00"), 5);
  ASSERT_FALSE(HasFatalFailure());
  // The second register hears of the server it lost at its first try, and
  // goes on with it.
  ASSERT_TRUE(MudarDeEstacao(segundo));
  PagarDepoisDaVolta(QStringLiteral("10,00"), 6);
  ASSERT_FALSE(HasFatalFailure());

  // 7. The second register goes down mid-coupon (kill -9) while the first
  // sells on: at its next start the printer's open coupon is cancelled and
  // the sale, kept in the workstation, goes on a new one, paid once.
  Passo(QStringLiteral("queda do caixa 2"));
  const int linhasAntes = int(Fita().size());
  ItensDaVenda(1);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(EsperarNaFita(QStringLiteral("001 00001 Teste de Produto 1 x 10,00"), 20000, linhasAntes));
  MatarPrograma();
  ASSERT_TRUE(MudarDeEstacao(0));
  ItensDaVenda(1);
  ASSERT_FALSE(HasFatalFailure());
  PagarEmDinheiro(QStringLiteral("10,00"), 7);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(MudarDeEstacao(segundo));
  ASSERT_TRUE(IniciarPrograma());
  Login(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Atenção")));  // "O Sistema foi Desligado de maneira Incorreta ..."
  Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(MenuAtivo());
  AbrirNoPainel(QStringLiteral("Caixa"), {});
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Atenção"), 60000));  // "... cupom fiscal ... foi cancelado ..."
  EXPECT_TRUE(EsperarNaFita(QStringLiteral("CUPOM CANCELADO"), 20000, linhasAntes));
  Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Frente de Caixa"), 60000));
  EXPECT_EQ(ValorNaEstacao(QStringLiteral("select count(*) from itbalcao")), QStringLiteral("1"));
  // F2 opens the new coupon: the consumer's document asked ("Não").
  Teclas(QStringLiteral("F5"));
  OlharAJanela();
  Digitar(QStringLiteral("10,00"));
  Teclas(QStringLiteral("F2"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));
  Teclas(QStringLiteral("Alt+N"));
  ASSERT_TRUE(EsperarValorNaEstacao(QStringLiteral("select count(*) from itbalcao"), QStringLiteral("0")));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select count(*) from venda"), QStringLiteral("8")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Frente de Caixa")));

  // 8. The counter, a third workstation on the server (its own number, no
  // fiscal printer): three pre-sales, of one, two and one items.
  Passo(QStringLiteral("balcão entra"));
  int balcao = 0;
  ASSERT_TRUE(NovaEstacao(&balcao));
  ASSERT_TRUE(MudarDeEstacao(balcao));
  EstacaoDoCentral(false);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(IniciarPrograma());
  Entrar(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());
  {
    LeiturasNaEstacao local(*this);
    NumeroDoCaixa(QStringLiteral("03"));
  }
  ASSERT_FALSE(HasFatalFailure());
  Passo(QStringLiteral("pré-vendas"));
  AbrirNoPainel(QStringLiteral("Caixa"), {QStringLiteral("Right")});  // "Vendas de Balcão"
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Balcão"), 60000));
  QStringList preVendas;
  for (const int vezes : {1, 2, 1}) {
    preVendas << PreVendaNoBalcao(vezes, int(preVendas.size()) + 1);
    ASSERT_FALSE(HasFatalFailure());
  }
  ASSERT_EQ(preVendas.removeDuplicates(), 0);

  // 9. Each register takes one in at once: both held, each by its own;
  // each paid once.
  Passo(QStringLiteral("duas capturas"));
  ASSERT_TRUE(MudarDeEstacao(0));
  CapturarNoCaixa(preVendas[0], 1);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(MudarDeEstacao(segundo));
  CapturarNoCaixa(preVendas[1], 2);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Valor(QStringLiteral("select group_concat(concat(numero,'|',maquina) order by numero separator ' ') "
                                 "from capturacaixa")),
            preVendas[0] + QStringLiteral("|01 ") + preVendas[1] + QStringLiteral("|02"));
  ASSERT_TRUE(MudarDeEstacao(0));
  PagarEmDinheiro(QStringLiteral("10,00"), 9);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(MudarDeEstacao(segundo));
  PagarEmDinheiro(QStringLiteral("20,00"), 10);
  ASSERT_FALSE(HasFatalFailure());

  // 10. The third raced: the first register holds it, the second is
  // refused it ("... já está sendo vendido no caixa 01 ...": its sale stays
  // empty); the first pays it.
  Passo(QStringLiteral("pré-venda disputada"));
  ASSERT_TRUE(MudarDeEstacao(0));
  CapturarNoCaixa(preVendas[2], 1);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(MudarDeEstacao(segundo));
  PerguntaDaCaptura(preVendas[2]);
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Operação Incorreta*")));
  Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Capturar Balcão")));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Frente de Caixa")));
  EXPECT_EQ(ValorNaEstacao(QStringLiteral("select count(*) from itbalcao")), QStringLiteral("0"));
  EXPECT_EQ(Valor(QStringLiteral("select group_concat(concat(numero,'|',maquina)) from capturacaixa")),
            preVendas[2] + QStringLiteral("|01"));
  ASSERT_TRUE(MudarDeEstacao(0));
  PagarEmDinheiro(QStringLiteral("10,00"), 11);
  ASSERT_FALSE(HasFatalFailure());
  // Nothing waits at the counter nor is held by a register.
  EXPECT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',(select count(*) from transito),"
                                          "(select count(*) from ittrans),(select count(*) from capturacaixa))"),
                           QStringLiteral("0|0|0")));

  // 11. Every sale once, under its register, with its printer's serial (one
  // a register); each register's journal closes its own sales' coupons with
  // their numbers, and names the pre-sales it took; the shared stock fell by
  // all that both sold.
  Passo(QStringLiteral("conferencia"));
  EXPECT_TRUE(EsperarValor(
      QStringLiteral("select group_concat(concat_ws('|',substring_index(numero,'/',1),maquina,format(total,2)) order by "
                     "numero separator ' ') from venda"),
      QStringLiteral("VN-00000001|01|20.00 VN-00000002|02|10.00 VN-00000003|01|10.00 VN-00000004|02|20.00 "
                     "VN-00000005|01|10.00 VN-00000006|02|10.00 VN-00000007|01|10.00 VN-00000008|02|10.00 VN-00000009|01|10.00 VN-00000010|02|20.00 "
                     "VN-00000011|01|10.00")));
  QStringList anos;
  for (int a = inicio.year(); a <= Hoje().year(); ++a) anos << QStringLiteral("'%1'").arg(a % 100, 2, 10, QLatin1Char('0'));
  EXPECT_EQ(Valor(QStringLiteral("select count(*) from venda where substring_index(numero,'/',-1) not in (%1)")
                      .arg(anos.join(QLatin1Char(',')))),
            QStringLiteral("0"));
  EXPECT_EQ(Valor(QStringLiteral("select concat_ws('|',count(distinct numerofabricacao),count(distinct "
                                 "concat(maquina,numerofabricacao))) from venda where numerofabricacao<>''")),
            QStringLiteral("2|2"))
      << VendasPorCaixa().toStdString();
  EXPECT_EQ(Valor(QStringLiteral("select count(*) from venda where vendedor not in (select nome from vendedor)")),
            QStringLiteral("0"));
  EXPECT_EQ(Valor(QStringLiteral("select format(saldo,0) from estoque where codigo='00001'")),
            QString::number(saldoAntes.toInt() - 14));
  const auto numerosNaFita = [&] {
    QStringList r;
    const QRegularExpression numero(QStringLiteral("VN-0*(\\d+)/"));
    for (const QString& linha : Fita())
      for (auto m = numero.globalMatch(linha); m.hasNext();) r << m.next().captured(1);
    r.removeDuplicates();
    return r.join(QLatin1Char(' '));
  };
  // The pre-sales each journal names.
  const auto preVendasNaFita = [&] {
    QStringList r;
    const QString fita = Fita().join(QLatin1Char('\n'));
    for (const QString& pv : preVendas)
      if (fita.contains(pv)) r << pv;
    return r;
  };
  ASSERT_TRUE(MudarDeEstacao(segundo));
  EXPECT_EQ(numerosNaFita(), QStringLiteral("2 4 6 8 10"));
  EXPECT_EQ(preVendasNaFita(), QStringList{preVendas[1]});
  ASSERT_TRUE(MudarDeEstacao(0));
  EXPECT_EQ(numerosNaFita(), QStringLiteral("1 3 5 7 9 11"));
  EXPECT_EQ(preVendasNaFita(), (QStringList{preVendas[0], preVendas[2]}));
}

}  // namespace
