// Two registers of one shop on its central server, on the real display:
// each register a workstation of its own (its program folder, its own
// databases, its emulated fiscal printer), set up by the data-location
// window, the first preparing the server with its administrator. The first
// session saves the seeded product's tax situation; each register sets its
// own number, printer, tax code and payment forms; both sell the seeded
// product by "1", a sale open on each at once (F8 changing one's seller); the server stops with a sale
// open on both, kept on each register and closed once when it is back; one
// register is killed mid-coupon while the other sells on, and takes its
// sale up again on a new coupon. Every sale's number comes once, under its
// register and its printer's own serial; each register's journal closes its
// own sales' coupons with their numbers (the one taken up again too); the
// shared stock falls by what both sold.
#include <QRegularExpression>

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
  // The register opened for the day, and a sale of the product `vezes`
  // times paid in cash: `vendas` sales in all.
  void DiaComVenda(int vezes, const QString& valor, int vendas) {
    CaixaAberto();
    ASSERT_FALSE(HasFatalFailure());
    ItensDaVenda(vezes);
    ASSERT_FALSE(HasFatalFailure());
    PagarEmDinheiro(valor, vendas);
  }

  // Each box over the register ("Atenção ...": the server it lost named)
  // closed by Enter, until the register has kept the keys for a while.
  ::testing::AssertionResult AvisosAteOCaixa() {
    int quietas = 0;
    return Esperar(
        [&] {
          const TJanelaX ativa = Tela.JanelaAtiva();
          if (TTelaVirtual::TituloCasa(ativa.Titulo, QStringLiteral("Atenção*"))) {
            quietas = 0;
            Teclas(QStringLiteral("Return"));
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

  // The sales' numbers, each with its register and its printer's serial.
  QString VendasPorCaixa() {
    return Valor(QStringLiteral("select group_concat(concat_ws('|',numero,maquina,numerofabricacao,format(total,2)) "
                                "order by numero separator ' ') from venda"));
  }
};

TEST_F(CaixasEmRedeReal, DoisCaixasNoServidorCentral) {
  ASSERT_TRUE(ServidorCentral(kAdministrador, kSenhaAdministrador));
  const QString ano = QDate::currentDate().toString(QStringLiteral("yy"));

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

  // 3. The first register sells the seeded product by "1".
  Passo(QStringLiteral("caixa 1 vende"));
  DiaComVenda(2, QStringLiteral("20,00"), 1);
  ASSERT_FALSE(HasFatalFailure());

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
  Passo(QStringLiteral("caixa 2 vende"));
  DiaComVenda(1, QStringLiteral("10,00"), 2);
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
  ASSERT_TRUE(AvisosAteOCaixa());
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

  // 8. Every sale once, under its register, with its printer's serial (one
  // a register); each register's journal closes its own sales' coupons with
  // their numbers; the shared stock fell by all that both sold.
  Passo(QStringLiteral("conferencia"));
  EXPECT_TRUE(EsperarValor(
      QStringLiteral("select group_concat(concat_ws('|',numero,maquina,format(total,2)) order by numero separator ' ') "
                     "from venda"),
      QStringLiteral("VN-00000001/%1|01|20.00 VN-00000002/%1|02|10.00 VN-00000003/%1|01|10.00 VN-00000004/%1|02|20.00 "
                     "VN-00000005/%1|01|10.00 VN-00000006/%1|02|10.00 VN-00000007/%1|01|10.00 VN-00000008/%1|02|10.00")
          .arg(ano)));
  EXPECT_EQ(Valor(QStringLiteral("select concat_ws('|',count(distinct numerofabricacao),count(distinct "
                                 "concat(maquina,numerofabricacao))) from venda where numerofabricacao<>''")),
            QStringLiteral("2|2"))
      << VendasPorCaixa().toStdString();
  EXPECT_EQ(Valor(QStringLiteral("select format(saldo,0) from estoque where codigo='00001'")),
            QString::number(saldoAntes.toInt() - 10));
  const auto numerosNaFita = [&] {
    QStringList r;
    const QRegularExpression numero(QStringLiteral("VN-0000000(\\d)/"));
    for (const QString& linha : Fita())
      for (auto m = numero.globalMatch(linha); m.hasNext();) r << m.next().captured(1);
    r.removeDuplicates();
    return r.join(QLatin1Char(' '));
  };
  EXPECT_EQ(numerosNaFita(), QStringLiteral("2 4 6 8"));
  ASSERT_TRUE(MudarDeEstacao(0));
  EXPECT_EQ(numerosNaFita(), QStringLiteral("1 3 5 7"));
}

}  // namespace
