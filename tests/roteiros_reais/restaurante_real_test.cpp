// The restaurant on the real display, from an empty folder: the owner sets
// the register's fiscal printer up as at the shop's counter (the machine's
// number, the printer's model, the product's tax code, the payment forms
// the printer knows), switches the Melvora module and the cancellation
// slips on in the option tree, gives the program its kitchen's, bar's and
// cashier's file printers, a drink made at the bar, sets the pre-bill's
// printer, and switches the waiters' pocket devices on and registers one,
// and the customer's pole display, found in the machine's options by
// "Localizar";
// gives the sample waiter his terminal password on his register, starts the
// emulated Gertec terminals, sets their model and the kitchen printing at
// the end of a terminal's order;
// then the hall from the main menu's Melvora panel (the day's
// opening balance first, its voucher on the cashier's printer): a table
// typed and ordered, its slips each on its product's printer, the drink
// cancelled with its slip, the table moved, a dish moved on to another
// table under the supervisor's release, the table's pre-bill with the
// service charge printed, its payment in two forms with a discount and its
// fiscal coupon; the machine killed right after the payment and the hall
// opened again clean, the pocket device ordering a drink for another table
// while the hall is open, the waiter at terminal 1 ordering dishes for that
// same table (its one sale, the kitchen's slip), and the hall left by Esc
// with the keys back on the menu; a table, then a counter's sale and a
// fast-food order, paid in cash above the bill beside a card, the change
// box showing the change the coupon printed; a
// delivery: a customer with her phone and address, the delivery fee the
// service product's price, the order by keys with its fee, paid with its
// coupon, and its delivery slip, and another order paid in cash above
// the bill beside a card; then
// a product group made through its window and the fast food's sale, its
// coupon with the consumer's CPF; the counter's sale and its coupon; a
// salad sold by weight and the hall's serial scale (C&F P15 on a COM port
// the test writes its frames on) set by windows; a pizza of two flavours
// with its kitchen slip and the salad on its table at the weight the scale
// sent, its own slip; the period's cash report with its totals against
// the drawer's rows; and the kitchen display, the house dish's minutes to
// prepare typed on its product, a dish of an open table concluded by keys.
// Every step reads back what it stored and printed.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>

#include <iostream>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/handheld_emulado.h"
#include "roteiros_reais/roteiro_loja.h"
#include "support/pty_teste.h"

namespace {

class RestauranteReal : public RoteiroLoja {
protected:
  // The hall's serial scale ("C&F P15") on COM3 of a ports folder the
  // program is started with: the test weighs by writing its frames.
  void SetUp() override {
    ASSERT_TRUE(m_balanca.Ligar(3));
    RoteiroLoja::SetUp();
  }
  void TearDown() override {
    // A port found taken ("Error accessing specified device (Error: 16)")
    // says who held the scale's device.
    if (HasFailure()) std::cerr << "[ tela real ] the scale's device held by:\n" << m_balanca.QuemAbriu().toStdString() << "\n";
    RoteiroLoja::TearDown();
    if (m_terminais.state() != QProcess::NotRunning) {
      m_terminais.write("sair\n");
      if (!m_terminais.waitForFinished(3000)) {
        m_terminais.kill();
        m_terminais.waitForFinished(3000);
      }
    }
  }

  // The emulated Gertec terminals run as the devices' guide runs them, on a
  // loopback port free now: they write it in the program folder's PMTG.ini,
  // where the program's server listens.
  void LigarTerminais() {
    quint16 porta = 0;
    {
      const int s = ::socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in a{};
      a.sin_family = AF_INET;
      a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      socklen_t t = sizeof a;
      if (s >= 0 && ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
          ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &t) == 0)
        porta = ntohs(a.sin_port);
      if (s >= 0) ::close(s);
    }
    ASSERT_NE(porta, 0);
    m_terminais.setProcessChannelMode(QProcess::MergedChannels);
    m_terminais.start(ProgramaConstruido(QStringLiteral(VARNEL_MICROTERMINAL)),
                      {QStringLiteral("gertec"), PastaDoPrograma(), QString::number(porta)});
    ASSERT_TRUE(m_terminais.waitForStarted(10000));
    ASSERT_TRUE(Esperar([&] { return ArquivoDoPrograma(QStringLiteral("PMTG.ini")).contains(QString::number(porta)); },
                        QStringLiteral("the terminals' port in PMTG.ini")));
  }
  // What the emulator printed so far.
  QString SaidaDosTerminais() {
    m_saidaTerminais += QString::fromLatin1(m_terminais.readAll());
    return m_saidaTerminais;
  }
  // A line typed on the emulator's input ("N KEYS", "conectar N").
  void AosTerminais(const QString& linha) {
    m_terminais.write(linha.toLatin1() + '\n');
    m_terminais.waitForBytesWritten(3000);
  }
  // Terminal `n` connects to the program's server (again while the server
  // is not up yet).
  ::testing::AssertionResult ConectarTerminal(int n) {
    return Esperar(
        [&] {
          const int antes = SaidaDosTerminais().size();
          AosTerminais(QStringLiteral("conectar %1").arg(n));
          QElapsedTimer t;
          t.start();
          while (t.elapsed() < 3000) {
            m_terminais.waitForReadyRead(200);
            const QString novo = SaidaDosTerminais().mid(antes);
            if (novo.contains(QStringLiteral("could not connect"))) return false;
            if (novo.contains(QStringLiteral("connected"))) return true;
          }
          return false;
        },
        QStringLiteral("terminal %1 connected to the program").arg(n), 60000);
  }
  // Terminal `n`'s display as the emulator last printed it ("line 1 | line 2").
  QString VisorDoTerminal(int n) {
    const QString marca = QStringLiteral("[%1] ").arg(n);
    QString visor;
    for (const QString& l : SaidaDosTerminais().split(QLatin1Char('\n')))
      if (l.startsWith(marca)) visor = l.mid(marca.size());
    return visor;
  }
  ::testing::AssertionResult EsperarVisor(int n, const QString& trecho, int ms = 20000) {
    ::testing::AssertionResult r = Esperar(
        [&] {
          m_terminais.waitForReadyRead(50);
          return VisorDoTerminal(n).contains(trecho);
        },
        QStringLiteral("\"%1\" on terminal %2's display").arg(trecho).arg(n), ms);
    if (!r) return r << "\nthe display: " << VisorDoTerminal(n).toStdString();
    return r;
  }
  // Keys typed on terminal `n` ("\r" Enter) once its display shows `trecho`.
  ::testing::AssertionResult TeclarNoTerminal(int n, const QString& trecho, const QString& teclas) {
    ::testing::AssertionResult r = EsperarVisor(n, trecho);
    if (r) AosTerminais(QStringLiteral("%1 %2").arg(n).arg(teclas));
    return r;
  }
  QProcess m_terminais;
  QString m_saidaTerminais;
  TPtyComoCom m_balanca;

  // A file of the program folder as it stands ("" when missing).
  QString ArquivoDoPrograma(const QString& relativo) {
    QFile f(PastaDoPrograma() + QLatin1Char('/') + relativo);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
  }
  // What a file printer printed: the text it was sent (its file) and the
  // pages it was drawn, every job kept ("<file>.pdf" the latest, the earlier
  // ones "<file>.1.pdf", "<file>.2.pdf", ...), read as text.
  QString ImpressoNa(const QString& arquivo) {
    QString texto = ArquivoDoPrograma(arquivo);
    for (const QString& pdf : PdfsNa(arquivo)) texto += TextoDoPdfDoPrograma(pdf);
    return texto;
  }
  QStringList PdfsNa(const QString& arquivo) {
    QStringList pdfs = QDir(PastaDoPrograma()).entryList({arquivo + QStringLiteral(".*.pdf")}, QDir::Files);
    std::sort(pdfs.begin(), pdfs.end(), [&](const QString& a, const QString& b) {
      return a.section(QLatin1Char('.'), -2, -2).toInt() < b.section(QLatin1Char('.'), -2, -2).toInt();
    });
    if (QFileInfo::exists(PastaDoPrograma() + QLatin1Char('/') + arquivo + QStringLiteral(".pdf")))
      pdfs << arquivo + QStringLiteral(".pdf");
    return pdfs;
  }
  ::testing::AssertionResult EsperarNaImpressora(const QString& arquivo, const QString& trecho, int ms = 20000) {
    return Esperar([&] { return ImpressoNa(arquivo).contains(trecho); },
                   QStringLiteral("\"%1\" printed on the file printer %2").arg(trecho, arquivo), ms);
  }

  // Utilities, Configuration, "Impressoras": the kitchen's, the bar's and
  // the cashier's file printers typed (the name, Enter, the file, Enter adds
  // it, selected in the list, and gives the keys back to the name), the
  // cashier's made the default ("Tornar Padrão", past the file and two
  // buttons).
  void ImpressorasDoPrograma() {
    AbrirConfiguracao();
    ASSERT_FALSE(HasFatalFailure());
    PaginaDaConfiguracao(QStringLiteral("Impressoras"));
    Teclas(QStringLiteral("Tab"));
    Teclas(QStringLiteral("Tab"));
    DigitarEnter(QStringLiteral("COZINHA"));
    DigitarEnter(QStringLiteral("cozinha.txt"));
    DigitarEnter(QStringLiteral("BAR"));
    DigitarEnter(QStringLiteral("bar.txt"));
    DigitarEnter(QStringLiteral("CAIXA"));
    DigitarEnter(QStringLiteral("caixa.txt"));
    for (int i = 0; i < 4; ++i) Teclas(QStringLiteral("Tab"));
    Teclas(QStringLiteral("space"));
    ASSERT_TRUE(Esperar(
        [&] {
          const QString ini = ArquivoDoPrograma(QStringLiteral("impressoras.ini"));
          return ini.contains(QStringLiteral("COZINHA=cozinha.txt")) && ini.contains(QStringLiteral("BAR=bar.txt")) &&
                 ini.contains(QStringLiteral("CAIXA=caixa.txt")) &&
                 ini.contains(QStringLiteral("CAIXA,ARQUIVO,"));
        },
        QStringLiteral("the three file printers, the cashier's the default, in impressoras.ini")));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Configuração Global")));
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(MenuAtivo());
  }

  // Stock, "Cadastro de Produtos": the product the new shop comes with
  // (the list's first row), its change begun by "Alterar" (Alt+A): its tax
  // situation on "Fiscal" (Alt+2), which brings the printer's code, and on
  // "Melvora" (Alt+5) its kitchen printer and, two fields on, its minutes
  // to prepare (for the kitchen display); Alt+S saves.
  void ProdutoDaCasa(const QString& impressora) {
    AbrirNoModulo(Modulo::Estoque, {QStringLiteral("Right")});
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Cadastro de Estoque*")));
    Teclas(QStringLiteral("Alt+A"));
    Teclas(QStringLiteral("Alt+2"));
    DigitarEnter(QStringLiteral("000"));
    Teclas(QStringLiteral("Alt+5"));
    Digitar(impressora);
    Teclas(QStringLiteral("Tab"));
    Teclas(QStringLiteral("Tab"));
    Digitar(QStringLiteral("10"));
    Teclas(QStringLiteral("Tab"));
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',tributaria,codigoimpfiscal,impressoramelvora,"
                                            "format(precovenda,2),tempopreparo) from estoque where codigo='00001'"),
                             QStringLiteral("000|T18|") + impressora + QStringLiteral("|10.00|10")));
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaFechada(QStringLiteral("Cadastro de Estoque*")));
  }

  // Melvora, "Atendimento a mesas restaurante" (the panel's second tile):
  // the hall; its first opening of the day asks the drawer's opening
  // balance first.
  void AbrirSalao(const QString& saldo = QString()) { SalaoDoPainel(1, saldo); }
  // Melvora's tile `tile` opened on the hall, the drawer's opening balance
  // typed first where it is given (the day's first opening asks it).
  void SalaoDoPainel(int tile, const QString& saldo) {
    AbrirNoModuloLigado(tile);
    ASSERT_FALSE(HasFatalFailure());
    if (!saldo.isEmpty()) {
      SaldoInicial(saldo);
      ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Restaurante"), 60000));
    SalaoPronto();
  }
  // Stock, "Grupo de Produtos" (the panel's second row, its last tile): a
  // new group typed along a new row (Insert, the name, Enter on through the
  // row's cells saves it); Esc closes the window.
  void GrupoDeProdutos(const QString& grupo) {
    AbrirNoModulo(Modulo::Estoque, {QStringLiteral("Down"), QStringLiteral("Right"), QStringLiteral("Right"),
                                    QStringLiteral("Right"), QStringLiteral("Right"), QStringLiteral("Right"),
                                    QStringLiteral("Right")});
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Grupo de Estoque*")));
    Teclas(QStringLiteral("Insert"));
    DigitarEnter(grupo);
    const QString sql = QStringLiteral("select count(*) from grupo where descricao='%1'").arg(grupo);
    for (int i = 0; i < 8 && Valor(sql) != QStringLiteral("1"); ++i) {
      Teclas(QStringLiteral("Return"));
      Esperar([&] { return Valor(sql) == QStringLiteral("1"); }, QStringLiteral("the group saved"), 700);
    }
    ASSERT_TRUE(EsperarValor(sql, QStringLiteral("1")));
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaFechada(QStringLiteral("Grupo de Estoque*")));
    ASSERT_TRUE(MenuAtivo());
  }

  // The fast food opens under the program's notice ("Ativando FastFood"),
  // its lists' notices over it (no product of the group: all are shown;
  // products without a picture), each answered by Enter; it is ready once
  // the program's notice is gone a moment and a half and it has the keys.
  void FastFoodPronto() {
    QElapsedTimer sem;
    sem.start();
    ASSERT_TRUE(Esperar(
        [&] {
          const TJanelaX ativa = Tela.JanelaAtiva();
          if (TTelaVirtual::TituloCasa(ativa.Titulo, QStringLiteral("Atenção"))) {
            Teclas(QStringLiteral("Return"));
            Esperar([&] { return Tela.JanelaAtiva().Id != ativa.Id; }, QStringLiteral("the notice to close"), 5000);
            sem.restart();
            return false;
          }
          if (Tela.JanelaComTitulo(QStringLiteral("Varnel Fiscal PAF")).Valida()) sem.restart();
          return sem.elapsed() > 1500 && ativa.Titulo == QStringLiteral("Restaurante");
        },
        QStringLiteral("the fast food with the keys"), 60000));
  }

  // Melvora, "Vendas no Fast Food" (the panel's fifth tile): the day's
  // opening balance first when none was given; the first product of the
  // list (Down) launched by Enter, F5 the payment, its amount (the bill,
  // selected) typed over in cash, F2; the coupon asks for the consumer's
  // document: "Sim", her CPF and name. The coupon on the printer's journal
  // carries the CPF, the dish and the total; the sale stored is the
  // coupon's (its number and total). Esc leaves, the menu has the keys.
  void FastFoodComCpf(const QString& saldo) {
    AbrirNoModuloLigado(4);
    ASSERT_FALSE(HasFatalFailure());
    if (!saldo.isEmpty()) {
      SaldoInicial(saldo);
      ASSERT_FALSE(HasFatalFailure());
    }
    FastFoodPronto();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(TodasNaTela());
    Teclas(QStringLiteral("Down"));
    Teclas(QStringLiteral("Return"));
    const int fitaAntes = Fita().size();
    Teclas(QStringLiteral("F5"));
    Digitar(QStringLiteral("10,00"));
    Teclas(QStringLiteral("F2"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));  // "deseja informar CPF do consumidor ...?"
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Nota Fiscal Paulista")));
    DigitarEnter(QStringLiteral("52998224725"));
    DigitarEnter(QStringLiteral("MARIA DA SILVA"));
    for (const char* linha : {"CPF/CNPJ consumidor: 529.982.247-25", "Teste de Produto 1 x 10,00", "TOTAL R$ 10,00",
                              "DINHEIRO 10,00"})
      EXPECT_TRUE(EsperarNaFita(QString::fromUtf8(linha), 30000, fitaAntes));
    const QString coo = CooDoCupom(fitaAntes);
    EXPECT_FALSE(coo.isEmpty());
    EXPECT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',placa,format(total,2),cupomfiscal) from venda "
                                            "where placa='FastFood'"),
                             QStringLiteral("FastFood|10.00|") + coo));
    FastFoodPronto();
    ASSERT_FALSE(HasFatalFailure());
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaFechada(QStringLiteral("Restaurante")));
    ASSERT_TRUE(MenuAtivo());
  }

  // On a hall's payment panel (a table's, the counter's) whose first value
  // has the keys: 20,00 in cash over the bill, two Tab to the second value,
  // 1,00 there, Tab to its form, "TI" ("TICKET ELETRONICO", the printer's
  // card form); F2 shows the change on the panel and F2 again pays; no CPF
  // ("Não").
  void DinheiroAcimaECartaoNaConta() {
    Digitar(QStringLiteral("20,00"));
    Teclas(QStringLiteral("Tab"));
    Teclas(QStringLiteral("Tab"));
    Digitar(QStringLiteral("1,00"));
    Teclas(QStringLiteral("Tab"));
    Digitar(QStringLiteral("TI"));
    Teclas(QStringLiteral("F2"));
    ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',format(pagamento1,2),format(pagamento2,2)) from "
                                            "cfbalcao"),
                             QStringLiteral("20.00|1.00")));
    Teclas(QStringLiteral("F2"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));  // "deseja informar CPF do consumidor ...?"
    Teclas(QStringLiteral("Alt+N"));
  }

  // The sale `numero` of `conta` paid with 20,00 in cash and 1,00 by card:
  // the change box ("Troco") comes over the screen with the keys and shows
  // `troco` (the window system names it by what it shows), Enter closes it;
  // the printer took the card before the cash and printed that same change
  // on its coupon; the drawer keeps the cash less the change and the card.
  void TrocoDoCupom(const QString& numero, int fitaAntes, const QString& conta, const QString& troco) {
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Troco")));
    EXPECT_TRUE(Esperar([&] { return Tela.JanelaAtiva().TextoDoIcone == QStringLiteral("R$ ") + troco; },
                        QStringLiteral("the change box to show R$ ") + troco, 3000))
        << Tela.JanelaAtiva().TextoDoIcone.toStdString();
    Teclas(QStringLiteral("Return"));
    ASSERT_TRUE(JanelaFechada(QStringLiteral("Troco")));
    const QStringList formas{QStringLiteral("TOTAL R$ ") + conta, QStringLiteral("CARTAO 1,00"),
                             QStringLiteral("DINHEIRO 20,00"), QStringLiteral("TROCO R$ ") + troco};
    EXPECT_TRUE(Esperar(
        [&] {
          qsizetype achadas = 0;
          for (const QString& linha : Fita().mid(fitaAntes))
            if (achadas < formas.size() && linha.simplified().contains(formas[achadas])) ++achadas;
          return achadas == formas.size();
        },
        QStringLiteral("the coupon's total, card, cash and change in that order"), 30000))
        << Fita().mid(fitaAntes).join('\n').toStdString();
    const auto centavos = [](const QString& v) {
      return qRound64(QString(v).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() * 100);
    };
    EXPECT_TRUE(EsperarValor(QStringLiteral("select group_concat(concat(formapagamento,' ',format(valor,2)) order by "
                                            "formapagamento separator '; ') from caixa where documento like '%1-%'")
                                 .arg(numero),
                             QStringLiteral("DINHEIRO %1; TICKET ELETRONICO 1.00")
                                 .arg(QString::number((2000 - centavos(troco)) / 100.0, 'f', 2))));
  }

  // The fast food's order paid in cash above the bill and a card: the
  // first product of the list launched (Down, Enter), F5, 20,00 in cash
  // over the bill, Tab to the second form, "TI" picks it, Tab to its value,
  // 1,00, F2; no CPF ("Não"). Esc leaves.
  void FastFoodDinheiroAcimaECartao() {
    AbrirNoModuloLigado(4);
    ASSERT_FALSE(HasFatalFailure());
    FastFoodPronto();
    ASSERT_FALSE(HasFatalFailure());
    Teclas(QStringLiteral("Down"));
    Teclas(QStringLiteral("Return"));
    const int fitaAntes = Fita().size();
    const QString ultima = QStringLiteral("select %1 from venda where placa='FastFood' order by recno desc limit 1");
    const QString antes = Valor(ultima.arg(QStringLiteral("numero")));
    Teclas(QStringLiteral("F5"));
    Digitar(QStringLiteral("20,00"));
    Teclas(QStringLiteral("Tab"));
    Digitar(QStringLiteral("TI"));
    Teclas(QStringLiteral("Tab"));
    Digitar(QStringLiteral("1,00"));
    Teclas(QStringLiteral("F2"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));  // "deseja informar CPF do consumidor ...?"
    Teclas(QStringLiteral("Alt+N"));
    ASSERT_TRUE(Esperar([&] { return Valor(ultima.arg(QStringLiteral("numero"))) != antes; },
                        QStringLiteral("the order stored")));
    const QString numero = Valor(ultima.arg(QStringLiteral("numero")));
    TrocoDoCupom(numero, fitaAntes, QStringLiteral("10,00"), QStringLiteral("11,00"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(EsperarValor(ultima.arg(QStringLiteral("concat_ws('|',format(total,2),cupomfiscal)")),
                             QStringLiteral("10.00|") + CooDoCupom(fitaAntes)));
    FastFoodPronto();
    ASSERT_FALSE(HasFatalFailure());
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaFechada(QStringLiteral("Restaurante")));
    ASSERT_TRUE(MenuAtivo());
  }

  // The coupon's number (its COO) of the first coupon on the printer's
  // journal from `desde` on ("" when none).
  QString CooDoCupom(int desde) {
    for (const QString& linha : Fita().mid(desde))
      if (linha.contains(QStringLiteral("CUPOM FISCAL  COO:"))) return linha.section(QStringLiteral("COO:"), 1).left(6);
    return QString();
  }

  // Melvora, "Vendas de Balcão" (the panel's third tile): the counter's
  // one table, its code typed in "Código" with the keys on it; the dish
  // (Enter) on the counter's sale; F5 the payment panel (Enter on its
  // table), the bill with the service charge the counter's table takes as
  // the hall's do, in cash, F2; no CPF ("Não"). The coupon on the
  // printer's journal and the sale stored are the bill; Esc leaves.
  void Balcao(const QString& saldo, bool dinheiroAcimaECartao = false) {
    SalaoDoPainel(2, saldo);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(TodasNaTela());
    DigitarEnter(QStringLiteral("1"));
    ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',d.codigo,format(d.total,2)) from mesas m join vendadet d "
                                            "on d.numero=m.numerovenda where m.mesa='BLC'"),
                             QStringLiteral("00001|10.00")));
    const QString numero = Valor(QStringLiteral("select numerovenda from mesas where mesa='BLC'"));
    const int fitaAntes = Fita().size();
    Teclas(QStringLiteral("F5"));
    Teclas(QStringLiteral("Return"));
    ASSERT_TRUE(EsperarValor(QStringLiteral("select format(pagamento1,2) from cfbalcao"), QStringLiteral("11.00")));
    if (dinheiroAcimaECartao) {
      DinheiroAcimaECartaoNaConta();
      ASSERT_FALSE(HasFatalFailure());
      TrocoDoCupom(numero, fitaAntes, QStringLiteral("11,00"), QStringLiteral("10,00"));
      ASSERT_FALSE(HasFatalFailure());
    } else {
      Teclas(QStringLiteral("F2"));
      ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));  // "deseja informar CPF do consumidor ...?"
      Teclas(QStringLiteral("Alt+N"));
      for (const char* linha : {"Teste de Produto 1 x 10,00", "TXSERVICO TAXA DE SERVIÇOS 1 x 1,00", "TOTAL R$ 11,00",
                                "DINHEIRO 11,00"})
        EXPECT_TRUE(EsperarNaFita(QString::fromUtf8(linha), 30000, fitaAntes));
    }
    const QString coo = CooDoCupom(fitaAntes);
    EXPECT_FALSE(coo.isEmpty());
    EXPECT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',format(total,2),cupomfiscal) from venda where numero='%1'")
                                 .arg(numero),
                             QStringLiteral("11.00|") + coo));
    EXPECT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',situacao,ifnull(numerovenda,'')) from mesas where "
                                            "mesa='BLC'"),
                             QStringLiteral("L|")));
    SalaoPronto();
    ASSERT_FALSE(HasFatalFailure());
    SairDoSalao();
  }

  // Tables, "Tabela de cliente": Insert, the trade name (the legal name
  // takes it), Enter on past the contact to the home phone; "Endereço" by
  // Ctrl+Tab, its first box the postcode, Tab on to the street and number;
  // Alt+S.
  void ClienteDaEntrega() {
    AbrirNoModulo(Modulo::Tabelas, QStringList(2, QStringLiteral("Right")));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Cliente*")));
    Teclas(QStringLiteral("Insert"));
    DigitarEnter(QStringLiteral("JOSE DA ENTREGA"));
    Teclas(QStringLiteral("Return"));
    Teclas(QStringLiteral("Return"));
    DigitarEnter(QStringLiteral("3333-1111"));
    Teclas(QStringLiteral("Ctrl+Tab"));
    Teclas(QStringLiteral("Tab"));
    Digitar(QStringLiteral("RUA DAS FLORES 100"));
    Teclas(QStringLiteral("Tab"));
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',fantasia,foneresidencial,endereco) from cliente "
                                            "where fantasia like 'JOSE%'"),
                             QStringLiteral("JOSE DA ENTREGA|3333-1111|RUA DAS FLORES 100")));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Cliente*")));
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaFechada(QStringLiteral("*Cliente*")));
    ASSERT_TRUE(MenuAtivo());
  }

  // Stock, "Cadastro de Produtos": the service product the hall made (the
  // list's last row by code: the two dishes, "COUVERT", "TXSERVICO"), its
  // change begun by "Alterar" (Alt+A), its sale price typed by "R$ Venda"'s
  // key (Alt+V) (no purchase price: no margin asked); Alt+S saves. Its
  // price is the delivery fee.
  void TaxaDeEntrega(const QString& preco) {
    AbrirNoModulo(Modulo::Estoque, {QStringLiteral("Right")});
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Cadastro de Estoque*")));
    for (int i = 0; i < 3; ++i) Teclas(QStringLiteral("Down"));
    Teclas(QStringLiteral("Alt+A"));
    Teclas(QStringLiteral("Alt+V"));
    Teclas(QStringLiteral("End"));
    Teclas(QStringLiteral("Shift+Home"));
    DigitarEnter(preco);
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Cadastro de Estoque*")));
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(EsperarValor(QStringLiteral("select format(precovenda,2) from estoque where codigo='TXSERVICO'"),
                             QString(preco).replace(QLatin1Char(','), QLatin1Char('.'))));
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaFechada(QStringLiteral("Cadastro de Estoque*")));
    ASSERT_TRUE(MenuAtivo());
  }

  // On the order list: Alt+I a new order for the terminal's delivery man,
  // its customer searched in her account window by her phone (the keys on
  // it: the phone, Enter lists, Enter shows, Enter chooses); the dish by its
  // code (Alt+C); F5, the payment panel on the order, its service key
  // (Alt+S) puts the delivery fee on, Enter past the discounts leaves the
  // keys on the first amount. The order's number.
  void PedidoDeEntrega(QString* numero) {
    const QString pedidos = QStringLiteral("select count(*) from venda where tipo='6'");
    const int antes = Valor(pedidos).toInt();
    Teclas(QStringLiteral("Alt+I"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Vida do Cliente*")));
    DigitarEnter(QStringLiteral("3333-1111"));
    Teclas(QStringLiteral("Return"));
    Teclas(QStringLiteral("Return"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Restaurante")));
    ASSERT_TRUE(EsperarValor(pedidos, QString::number(antes + 1)));
    *numero = Valor(QStringLiteral("select numero from venda where tipo='6' order by recno desc limit 1"));
    ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',left(numero,3),cliente,placa,vendedor,nf) from venda "
                                            "where numero='%1'")
                                 .arg(*numero),
                             QStringLiteral("PD-|JOSE DA ENTREGA|3333-1111|JOAO DA SILVA Garçom|FAZENDO")));
    Teclas(QStringLiteral("Alt+C"));
    DigitarEnter(QStringLiteral("1"));
    const QString itens = QStringLiteral("select group_concat(concat(codigo,':',format(total,2)) order by recno) from "
                                         "vendadet where numero='%1'")
                              .arg(*numero);
    ASSERT_TRUE(EsperarValor(itens, QStringLiteral("00001:10.00")));
    Teclas(QStringLiteral("F5"));
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(EsperarValor(itens, QStringLiteral("00001:10.00,TXSERVICO:5.00")));
    ASSERT_TRUE(EsperarValor(QStringLiteral("select format(pagamento1,2) from cfbalcao"), QStringLiteral("15.00")));
    Teclas(QStringLiteral("Return"));
    Teclas(QStringLiteral("Return"));
  }

  // Melvora, "Vendas Delivery" (the panel's fourth tile): a new order with
  // the dish and its fee (see PedidoDeEntrega), the bill in cash, F2; no CPF
  // ("Não"). The coupon on the printer's journal carries the fee and is the
  // sale stored. Then F6, the delivery slip: Enter along its fields prints
  // it on the pre-bill's printer with the customer's address, the fee and
  // the payment. Another order paid in cash above the bill beside a card.
  // Esc on the order list leaves.
  void Entrega() {
    AbrirNoModuloLigado(3);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Restaurante"), 60000));
    SalaoPronto();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(TodasNaTela());
    QString numero;
    PedidoDeEntrega(&numero);
    ASSERT_FALSE(HasFatalFailure());
    const QString pedido = QStringLiteral("select %1 from venda where numero='") + numero + QLatin1Char('\'');
    const int fitaAntes = Fita().size();
    Teclas(QStringLiteral("F2"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));  // "deseja informar CPF do consumidor ...?"
    Teclas(QStringLiteral("Alt+N"));
    for (const char* linha : {"Teste de Produto 1 x 10,00", "TXSERVICO TAXA DE SERVIÇOS 1 x 5,00", "TOTAL R$ 15,00",
                              "DINHEIRO 15,00"})
      EXPECT_TRUE(EsperarNaFita(QString::fromUtf8(linha), 30000, fitaAntes));
    const QString coo = CooDoCupom(fitaAntes);
    EXPECT_FALSE(coo.isEmpty());
    EXPECT_TRUE(EsperarValor(pedido.arg(QStringLiteral("concat_ws('|',format(total,2),cupomfiscal)")),
                             QStringLiteral("15.00|") + coo));
    EXPECT_TRUE(EsperarValor(QStringLiteral("select concat(formapagamento,' ',format(valor,2)) from caixa where "
                                            "documento like '%1%'")
                                 .arg(numero),
                             QStringLiteral("DINHEIRO 15.00")));
    SalaoPronto();
    ASSERT_FALSE(HasFatalFailure());

    Passo(QStringLiteral("comprovante da entrega"));
    Teclas(QStringLiteral("F6"));
    for (int i = 0; i < 5; ++i) Teclas(QStringLiteral("Return"));
    for (const char* trecho : {"Cliente:JOSE DA ENTREGA", "Endereco:RUA DAS FLORES 100",
                               "TAXA DE SERVICOS", "Total a Pagar:", "15,00  == > DINHEIRO"})
      EXPECT_TRUE(EsperarNaImpressora(QStringLiteral("caixa.txt"), QString::fromLatin1(trecho)));
    EXPECT_TRUE(ImpressoNa(QStringLiteral("caixa.txt")).contains(QStringLiteral("NUMERO :") + numero));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Restaurante")));

    // Another order, paid in cash above the bill beside a card: the change
    // to take to the customer out of the cash, shown as printed.
    Passo(QStringLiteral("entrega com dinheiro acima e cartão"));
    QString outro;
    PedidoDeEntrega(&outro);
    ASSERT_FALSE(HasFatalFailure());
    const int fitaDoOutro = Fita().size();
    DinheiroAcimaECartaoNaConta();
    ASSERT_FALSE(HasFatalFailure());
    TrocoDoCupom(outro, fitaDoOutro, QStringLiteral("15,00"), QStringLiteral("6,00"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',format(total,2),cupomfiscal) from venda where "
                                            "numero='%1'")
                                 .arg(outro),
                             QStringLiteral("15.00|") + CooDoCupom(fitaDoOutro)));
    // The change to take to the customer kept on the order.
    EXPECT_TRUE(EsperarValor(QStringLiteral("select format(icmsfrete,2) from venda where numero='%1'").arg(outro),
                             QStringLiteral("6.00")));
    SalaoPronto();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Restaurante")));
    // The slip leaves the keys on the order list, where Esc leaves.
    SairDoSalao();
  }

  // A free table typed in "Mesa" (Alt+M) and the house dish ordered by
  // its code in "Código" (Alt+C): the table's sale opens with it.
  void PratoNaMesa(const QString& mesa) {
    Teclas(QStringLiteral("Alt+M"));
    DigitarEnter(mesa);
    Teclas(QStringLiteral("Alt+C"));
    DigitarEnter(QStringLiteral("1"));
    ASSERT_TRUE(EsperarValor(QStringLiteral("select group_concat(d.codigo) from mesas m join vendadet d on "
                                            "d.numero=m.numerovenda where m.mesa='%1'")
                                 .arg(mesa),
                             QStringLiteral("00001")));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Restaurante")));
  }

  // Table 008 typed in "Mesa" (Alt+M) and the dish ordered; F9, the pizza
  // panel: the main flavour's code, Enter, its slices (two, typed over the
  // one it offers), Enter; each flavour below the list by its code, its
  // slice and an empty note (Enter after each), the dish's first, the
  // pizza's second. The Enter that lists the last slice asks
  // "gostaria de efetivar agora ?": "Sim" posts the pizza as one row (under
  // its first flavour's code) priced as its last flavour (without "maior
  // valor") and one row a flavour with its half, on the table's sale. F12 sends them to the kitchen: the
  // flavours on the kitchen's printer with the table.
  void PizzaDeDoisSabores() {
    PratoNaMesa(QStringLiteral("008"));
    ASSERT_FALSE(HasFatalFailure());
    const QString venda = QStringLiteral("select %1 from mesas m join vendadet d on d.numero=m.numerovenda where "
                                         "m.mesa='008'");
    const int slipsAntes = PdfsNa(QStringLiteral("cozinha.txt")).size();
    Teclas(QStringLiteral("F9"));
    DigitarEnter(QStringLiteral("00003"));
    Teclas(QStringLiteral("End"));
    Teclas(QStringLiteral("Shift+Home"));
    DigitarEnter(QStringLiteral("2"));
    for (const char* sabor : {"00001", "00003"}) {
      DigitarEnter(QString::fromLatin1(sabor));
      DigitarEnter(QStringLiteral("1"));
      Teclas(QStringLiteral("Return"));
    }
    // The last flavour's Enter asks at once.
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));  // "gostaria de efetivar agora ?"
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(EsperarValor(
        venda.arg(QStringLiteral("group_concat(concat_ws(':',d.codigo,format(d.qtde,2),format(d.total,2),"
                                 "if(d.lote='Master','pizza',if(ifnull(d.lote,'')='','','sabor'))) order by d.recno)")),
        QStringLiteral("00001:1.00:10.00:,00001:1.00:30.00:pizza,00001:0.50:0.00:sabor,00003:0.50:0.00:sabor")));
    EXPECT_TRUE(EsperarValor(QStringLiteral("select format(v.total,2) from mesas m join venda v on "
                                            "v.numero=m.numerovenda where m.mesa='008'"),
                             QStringLiteral("40.00")));
    SalaoPronto();
    ASSERT_FALSE(HasFatalFailure());
    Teclas(QStringLiteral("F12"));
    EXPECT_TRUE(EsperarValor(venda.arg(QStringLiteral("sum(d.converte='C' and ifnull(d.lote,'')<>'Master')")), QStringLiteral("3")));
    ASSERT_TRUE(Esperar([&] { return PdfsNa(QStringLiteral("cozinha.txt")).size() > slipsAntes; },
                        QStringLiteral("the table's slip on the kitchen's printer")));
    QString slip;
    for (const QString& pdf : PdfsNa(QStringLiteral("cozinha.txt")).mid(slipsAntes)) slip += TextoDoPdfDoPrograma(pdf);
    for (const char* trecho : {"Mesa:008", "PIZZA CALABRESA", "Teste de Produto"})
      EXPECT_TRUE(slip.contains(QString::fromLatin1(trecho))) << trecho << "\n" << slip.toStdString();
    EXPECT_FALSE(ImpressoNa(QStringLiteral("bar.txt")).contains(QStringLiteral("PIZZA")));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Restaurante")));
  }

  // Alt+R, the period's cash report over the hall: Enter through the
  // period, the desk and the hall's operator runs it with the sections the
  // new shop marks. The report's text, kept in the program folder, has
  // each payment form at the sum of the drawer's rows in it, the opening
  // balance and the deliveries' total as stored. Esc goes back to the
  // selection, Esc closes the report.
  void RelatorioDoPeriodo() {
    Teclas(QStringLiteral("Alt+R"));
    ASSERT_TRUE(JanelaAtiva(QString::fromUtf8("Relatório de Movimento de Caixa")));
    for (int i = 0; i < 4; ++i) Teclas(QStringLiteral("Return"));
    const auto linhasDoRelatorio = [&] {
      QStringList linhas;
      for (const QString& l : ArquivoDoPrograma(QStringLiteral("txt/relg.txt")).split(QStringLiteral("\r\n")))
        linhas << l.simplified();
      return linhas;
    };
    ASSERT_TRUE(Esperar([&] { return linhasDoRelatorio().contains(QStringLiteral("Operador [ ANA ]")); },
                        QStringLiteral("the report written")));
    ASSERT_TRUE(JanelaAtiva(QString::fromUtf8("Relatório de Movimento de Caixa")));
    const QStringList relatorio = linhasDoRelatorio();
    const auto valor = [](const QString& v) { return QString(v).replace(QLatin1Char('.'), QLatin1Char(',')); };
    QStringList esperadas;
    const QString formas = Valor(QStringLiteral(
        "select group_concat(concat(formapagamento,'=',format(s,2)) order by formapagamento separator ';') from "
        "(select formapagamento,sum(valor) s from caixa where formapagamento not like '%INICIAL%' and documento not "
        "like 'CV(%' group by formapagamento) f"));
    ASSERT_FALSE(formas.isEmpty());
    for (const QString& f : formas.split(QLatin1Char(';')))
      esperadas << f.section(QLatin1Char('='), 0, 0) + QLatin1Char(' ') + valor(f.section(QLatin1Char('='), 1));
    esperadas << QStringLiteral("Caixa Inicial ---- ") +
                     valor(Valor(QStringLiteral("select format(sum(valor),2) from caixa where formapagamento like "
                                                "'%INICIAL%'")));
    esperadas << QStringLiteral("Total Delivery ----- ") +
                     valor(Valor(QStringLiteral("select format(sum(total),2) from venda where tipo='6'")));
    for (const QString& l : esperadas)
      EXPECT_TRUE(relatorio.contains(l)) << l.toStdString() << "\n" << relatorio.join('\n').toStdString();
    // The juice cancelled at the table, under "Itens Cancelados".
    const qsizetype cancelados = relatorio.indexOf(QStringLiteral("Itens Cancelados"));
    ASSERT_GE(cancelados, 0) << relatorio.join('\n').toStdString();
    EXPECT_TRUE(relatorio.value(cancelados + 4).startsWith(QStringLiteral("SUCO DE LARANJA |")))
        << relatorio.mid(cancelados, 6).join('\n').toStdString();
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaAtiva(QString::fromUtf8("Relatório de Movimento de Caixa")));
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaFechada(QString::fromUtf8("Relatório de Movimento de Caixa")));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Restaurante")));
  }

  // A new product (see NovoProduto) whose kitchen printer, typed on
  // "Melvora" (Alt+5) and left by Tab, is `impressora`; Alt+S saves, Esc
  // closes the register.
  void ProdutoNaImpressora(const QString& codigo, const QString& descricao, const QString& compra,
                           const QString& venda, const QString& impressora, bool pesavel = false) {
    NovoProduto(codigo, descricao, compra, venda, QStringLiteral("UND"), pesavel);
    ASSERT_FALSE(HasFatalFailure());
    Teclas(QStringLiteral("Alt+5"));
    Digitar(impressora);
    Teclas(QStringLiteral("Tab"));
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',codigoimpfiscal,impressoramelvora,format(precovenda,2),"
                                            "pesavel) from estoque where codigo='%1'")
                                 .arg(codigo),
                             QStringLiteral("T18|%1|%2|%3")
                                 .arg(impressora, QString(venda).replace(QLatin1Char(','), QLatin1Char('.')),
                                      pesavel ? QStringLiteral("S") : QStringLiteral("N"))));
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaFechada(QStringLiteral("Cadastro de Estoque*")));
    ASSERT_TRUE(MenuAtivo());
  }

  // Esc leaves the hall ("Deseja Sair deste Módulo ?", "Sim"); the menu
  // has the keys again.
  void SairDoSalao() {
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(JanelaFechada(QStringLiteral("Restaurante")));
    ASSERT_TRUE(MenuAtivo());
  }

  // Melvora, "Aparelhos pocket e tablet dos garçons" (the panel's twelfth
  // tile): a device named along a new row (Insert, the name, Enter on
  // through the row's cells saves it); Esc closes the window.
  void AparelhoDoGarcom(const QString& nome) {
    AbrirNoModuloLigado(11);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Pocket*")));
    Teclas(QStringLiteral("Insert"));
    DigitarEnter(nome);
    const QString sql =
        QStringLiteral("select count(*) from pocketof where pocket='%1' and modulo='Melvora'").arg(nome);
    for (int i = 0; i < 6 && Valor(sql) != QStringLiteral("1"); ++i) {
      Teclas(QStringLiteral("Return"));
      Esperar([&] { return Valor(sql) == QStringLiteral("1"); }, QStringLiteral("the device saved"), 700);
    }
    ASSERT_TRUE(EsperarValor(sql, QStringLiteral("1")));
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaFechada(QStringLiteral("*Pocket*")));
    ASSERT_TRUE(MenuAtivo());
  }

  // Tables, "Tabela de funcionário e vendedor": the list by name (the
  // supervisor, the sample seller, the sample waiter), Down to the waiter;
  // Ctrl+Tab to "Operacional", whose function list drops (the waiter's
  // function typed is chosen again), Ctrl+Tab twice on to "Ponto
  // Eletrônico", Tab past its first field to "Senha pocket / Ponto", which
  // asks to change the row ("Sim"); the password typed, Alt+S saves.
  void SenhaDoGarcom(const QString& senha) {
    AbrirNoModulo(Modulo::Tabelas, QStringList(4, QStringLiteral("Right")));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Funcionário*")));
    Teclas(QStringLiteral("Down"));
    Teclas(QStringLiteral("Down"));
    Teclas(QStringLiteral("Ctrl+Tab"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Lista de funcao")));
    DigitarEnter(QString::fromUtf8("GARÇOM"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Funcionário*")));
    Teclas(QStringLiteral("Ctrl+Tab"));
    Teclas(QStringLiteral("Ctrl+Tab"));
    Teclas(QStringLiteral("Tab"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));  // "Deseja Realmente alterar este Arquivo ?"
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Funcionário*")));
    Digitar(senha);
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(EsperarValor(QString::fromUtf8("select concat_ws('|',tipo,senha) from vendedor where "
                                               "nome='JOAO DA SILVA Garçom'"),
                             QString::fromUtf8("GARÇOM|") + senha));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Funcionário*")));
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaFechada(QStringLiteral("*Funcionário*")));
    ASSERT_TRUE(MenuAtivo());
  }

  // The hall builds its map after the opening balance, under the program's
  // notice ("Montando Mesas", a window of its own): the waiter types once
  // the notice is gone and the hall has the keys. (Keys typed while it
  // builds reach the table field before its first table is set.)
  void SalaoPronto() {
    QElapsedTimer sem;
    sem.start();
    ASSERT_TRUE(Esperar(
        [&] {
          if (Tela.JanelaComTitulo(QStringLiteral("Varnel Fiscal PAF")).Valida()) sem.restart();
          return sem.elapsed() > 1500;
        },
        QStringLiteral("the program's notice gone for a moment and a half")));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Restaurante")));
  }
};

TEST_F(RestauranteReal, DaPastaVaziaAMesaPaga) {
  AbrirLojaNova(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());

  // The register's fiscal set-up as at the shop's counter (the hall asks
  // for the machine's number first): the fiscal printer's model, the tax
  // code it prints for the product, and the two forms the table is paid
  // in, the meal ticket on the printer's card form. The module reaches the
  // menu once switched on in the option tree.
  CaixaComImpressora({{"DINHEIRO", "Dinheiro", ""}, {"TICKET ELETRONICO", "Cartao", ""}});
  ASSERT_FALSE(HasFatalFailure());
  Passo(QStringLiteral("produto da cozinha"));
  ProdutoDaCasa(QStringLiteral("COZINHA"));
  ASSERT_FALSE(HasFatalFailure());
  Passo(QStringLiteral("módulo do restaurante"));
  AbrirConfiguracao();
  ASSERT_FALSE(HasFatalFailure());
  // "Todos os Módulos" (the first node), its node "Módulos do Menu
  // Principal" (the one starting with M), its seventh option starting with
  // E, "Exibir o módulo Melvora no menu principal".
  OpcaoDaRede({QString(), QStringLiteral("m"), QStringLiteral("eeeeeee")});
  SalvarConfiguracao(QStringLiteral("select instr(configuracao,'{varnelfiscalvisivelmelvora}[T]')>0 from configgeral"),
                     QStringLiteral("1"));
  ASSERT_FALSE(HasFatalFailure());

  // The tree's node "Melvora" (the second starting with M), its node
  // "Impressão", its second option "Imprime cancelamento": an item
  // cancelled after its slip went to the kitchen gets a slip of its own.
  Passo(QStringLiteral("slip do cancelamento"));
  AbrirConfiguracao();
  ASSERT_FALSE(HasFatalFailure());
  OpcaoDaRede({QStringLiteral("mm"), QStringLiteral("i"), QStringLiteral("ii")});
  SalvarConfiguracao(QStringLiteral("select instr(configuracao,'{imprimecancelamento}[T]')>0 from configgeral"),
                     QStringLiteral("1"));
  ASSERT_FALSE(HasFatalFailure());

  Passo(QStringLiteral("impressoras"));
  ImpressorasDoPrograma();
  ASSERT_FALSE(HasFatalFailure());

  // A drink made at the bar: a new product whose kitchen printer, typed
  // on "Melvora" (Alt+5) and left by Tab, is the bar's.
  Passo(QStringLiteral("produto do bar"));
  ProdutoNaImpressora(QStringLiteral("00002"), QStringLiteral("SUCO DE LARANJA"), QStringLiteral("2,00"),
                      QStringLiteral("6,00"), QStringLiteral("BAR"));
  ASSERT_FALSE(HasFatalFailure());

  // Utilities, Configuration, "Melvora": Tab to its tabs, the fourth,
  // "Pré-Conta": the pre-bill's printer (the cashier's) and its kind
  // ("Genérica"), each picked in its list by its first letters.
  Passo(QStringLiteral("impressora da pré-conta"));
  AbrirConfiguracao();
  ASSERT_FALSE(HasFatalFailure());
  PaginaDaConfiguracao(QStringLiteral("Melvora"));
  Teclas(QStringLiteral("Tab"));
  for (int i = 0; i < 3; ++i) Teclas(QStringLiteral("Right"));
  Teclas(QStringLiteral("Tab"));
  Digitar(QStringLiteral("CAIXA"));
  Teclas(QStringLiteral("Tab"));
  Digitar(QStringLiteral("Gen"));
  Teclas(QStringLiteral("Tab"));
  SalvarConfiguracao(QStringLiteral("select concat_ws('|',impressorapadraopreconta,precontapapel) from configgrl"),
                     QString::fromUtf8("CAIXA|Genérica"));
  ASSERT_FALSE(HasFatalFailure());

  // The terminal's default waiter, the sample waiter a new shop has, kept
  // through the configuration's saves.
  EXPECT_TRUE(EsperarValor(QStringLiteral("select motoboypadrao from configgrl"),
                           QStringLiteral("JOAO DA SILVA Garçom"), 1000));
  // The waiters' pocket devices: "Tecnologia wireless" switched on in the
  // machine's options ("Micro Local": "Melvora", its second "Geral"), read
  // at the next login; the device registered by its name.
  Passo(QStringLiteral("aparelho do garçom"));
  AbrirConfiguracao();
  ASSERT_FALSE(HasFatalFailure());
  OpcaoNaArvore(QStringLiteral("Micro Local"), {QStringLiteral("m"), QStringLiteral("gg"), QStringLiteral("t")});
  SalvarConfiguracao(QStringLiteral("select instr(configuracaolocal,'{tecnologiawireless}[T]')>0 from configgrl"),
                     QStringLiteral("1"));
  ASSERT_FALSE(HasFatalFailure());
  AparelhoDoGarcom(QStringLiteral("P1"));
  ASSERT_FALSE(HasFatalFailure());
  // The customer's pole display ("Display torre gertec", on "Micro
  // Local") found by "Localizar": from the page list two Shift+Tab to the
  // search box, the text, Enter; the option found has the keys and Enter
  // switches it on.
  Passo(QStringLiteral("visor do cliente localizado"));
  AbrirConfiguracao();
  ASSERT_FALSE(HasFatalFailure());
  PaginaDaConfiguracao(QStringLiteral("Micro Local"));
  Teclas(QStringLiteral("Shift+Tab"));
  Teclas(QStringLiteral("Shift+Tab"));
  DigitarEnter(QStringLiteral("torre"));
  Teclas(QStringLiteral("Return"));
  SalvarConfiguracao(QStringLiteral("select instr(configuracaolocal,'{displaytorregertec}[T]')>0 from configgrl"),
                     QStringLiteral("1"));
  ASSERT_FALSE(HasFatalFailure());

  // The waiters' micro-terminals: the waiter's password for them on his
  // register; the emulated Gertec terminals started on the program folder;
  // their model on the "Melvora" page's "Principal" tab (Tab to the tabs,
  // Tab into the first field, eleven more down to "Modelo Micro Terminal",
  // its first "Gertec" by its letter), and the orders they end printed in
  // the kitchen at once ("Melvora", its second "Geral", "Terminal imp
  // automatica").
  Passo(QStringLiteral("senha do garçom"));
  SenhaDoGarcom(QStringLiteral("4321"));
  ASSERT_FALSE(HasFatalFailure());
  Passo(QStringLiteral("microterminais"));
  LigarTerminais();
  ASSERT_FALSE(HasFatalFailure());
  AbrirConfiguracao();
  ASSERT_FALSE(HasFatalFailure());
  PaginaDaConfiguracao(QStringLiteral("Melvora"));
  Teclas(QStringLiteral("Tab"));
  for (int i = 0; i < 12; ++i) Teclas(QStringLiteral("Tab"));
  Digitar(QStringLiteral("G"));
  Teclas(QStringLiteral("Tab"));
  SalvarConfiguracao(QStringLiteral("select microterminal from configgrl"), QStringLiteral("Gertec GE750"));
  ASSERT_FALSE(HasFatalFailure());
  AbrirConfiguracao();
  ASSERT_FALSE(HasFatalFailure());
  OpcaoDaRede({QStringLiteral("mm"), QStringLiteral("gg"), QStringLiteral("t")});
  SalvarConfiguracao(QStringLiteral("select instr(configuracao,'{terminalimpautomatica}[T]')>0 from configgeral"),
                     QStringLiteral("1"));
  ASSERT_FALSE(HasFatalFailure());

  Passo(QStringLiteral("salão"));
  AbrirSalao(QStringLiteral("50,00"));
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',numerocaixa,format(valor,2)) from caixa where "
                                          "formapagamento like '%CAIXA INICIAL%'"),
                           QStringLiteral("07|50.00")));
  // The opening's voucher on the terminal's printer, the default one.
  EXPECT_TRUE(EsperarNaImpressora(QStringLiteral("caixa.txt"), QStringLiteral("50,00")));
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(TodasNaTela());

  // Table 005 typed in "Mesa" (Alt+M), the product's code in "Código"
  // (Alt+C) and Enter: the table's sale opens for the shop's customer and
  // the terminal's waiter, the item on it.
  Passo(QStringLiteral("mesa e pedido"));
  Teclas(QStringLiteral("Alt+M"));
  DigitarEnter(QStringLiteral("005"));
  Teclas(QStringLiteral("Alt+C"));
  DigitarEnter(QStringLiteral("1"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',m.situacao,v.cliente,v.vendedor,d.codigo,format(d.qtde,0),"
                                          "format(d.total,2)) from mesas m join venda v on v.numero=m.numerovenda "
                                          "join vendadet d on d.numero=v.numero where m.mesa='005'"),
                           QStringLiteral("F|CLIENTE PADRAO|JOAO DA SILVA Garçom|00001|1|10.00")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Restaurante")));
  Teclas(QStringLiteral("Alt+C"));
  DigitarEnter(QStringLiteral("2"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select group_concat(d.codigo order by d.recno) from mesas m join vendadet d "
                                          "on d.numero=m.numerovenda where m.mesa='005'"),
                           QStringLiteral("00001,00002")));

  // F12 sends the table's items to the kitchen: each slip on its
  // product's printer, the dish in the kitchen, the drink at the bar, and
  // both items marked sent.
  Passo(QStringLiteral("pedidos da cozinha"));
  Teclas(QStringLiteral("F12"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select group_concat(concat(codigo,':',converte) order by recno) from vendadet"),
                           QStringLiteral("00001:C,00002:C")));
  EXPECT_TRUE(EsperarNaImpressora(QStringLiteral("cozinha.txt"), QStringLiteral("Teste de Produto")));
  EXPECT_TRUE(EsperarNaImpressora(QStringLiteral("bar.txt"), QStringLiteral("SUCO DE LARANJA")));
  EXPECT_TRUE(EsperarNaImpressora(QStringLiteral("bar.txt"), QStringLiteral("Mesa:005")));
  EXPECT_FALSE(ImpressoNa(QStringLiteral("cozinha.txt")).contains(QStringLiteral("SUCO")));
  EXPECT_FALSE(ImpressoNa(QStringLiteral("bar.txt")).contains(QStringLiteral("Teste de Produto")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Restaurante")));

  // F4 on the drink: "Cancelamento de ítem" with its quantity, Enter,
  // confirmed; the item leaves the bill and its cancellation slip comes
  // out at the bar.
  Passo(QStringLiteral("item cancelado"));
  Teclas(QStringLiteral("F4"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Cancelamento de ítem")));
  Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));  // "deseja excluir o ítem [ SUCO DE LARANJA ] ...?"
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("Cancelamento de ítem")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Restaurante")));
  EXPECT_TRUE(EsperarValor(QStringLiteral("select format(total,2) from venda"), QStringLiteral("10.00")));
  EXPECT_TRUE(EsperarNaImpressora(QStringLiteral("bar.txt"), QStringLiteral("Cancelamento")));

  // Alt+T, "Transferir Mesa": the origin comes with the table in focus,
  // Enter; the destination 006, Enter: the sale goes with the table, now
  // the one in focus.
  Passo(QStringLiteral("mesa transferida"));
  Teclas(QStringLiteral("Alt+T"));
  Teclas(QStringLiteral("Return"));
  DigitarEnter(QStringLiteral("006"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select group_concat(concat(mesa,':',situacao) order by mesa) from mesas "
                                          "where mesa in ('005','006')"),
                           QStringLiteral("005:L,006:F")));

  // One more dish on table 006, typed at once while the map is drawn again
  // under the program's notice (the keys wait for the hall), sent to the
  // kitchen and moved to table 007 by Alt+I, "Transferência de ítem" on the
  // item just posted: the destination, its quantity and occupants by Enter.
  Passo(QStringLiteral("item transferido"));
  Teclas(QStringLiteral("Alt+C"));
  DigitarEnter(QStringLiteral("1"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select count(*) from mesas m join vendadet d on d.numero=m.numerovenda "
                                          "where m.mesa='006'"),
                           QStringLiteral("3")));
  // Sent to the kitchen too (F12): the kitchen's printer keeps both of its
  // slips, each its own page, in the order printed.
  Teclas(QStringLiteral("F12"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select count(*) from mesas m join vendadet d on d.numero=m.numerovenda "
                                          "where m.mesa='006' and d.codigo='00001' and d.converte='C'"),
                           QStringLiteral("2")));
  EXPECT_TRUE(Esperar([&] { return PdfsNa(QStringLiteral("cozinha.txt")).size() == 2; },
                      QStringLiteral("two slips kept on the kitchen's printer")));
  {
    const QStringList cozinha = PdfsNa(QStringLiteral("cozinha.txt"));
    ASSERT_EQ(cozinha.size(), 2) << cozinha.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(cozinha.first(), QStringLiteral("cozinha.txt.1.pdf"));
    const QString primeiro = TextoDoPdfDoPrograma(cozinha.first()), segundo = TextoDoPdfDoPrograma(cozinha.last());
    EXPECT_TRUE(primeiro.contains(QStringLiteral("Mesa:005")) && primeiro.contains(QStringLiteral("Teste de Produto")))
        << primeiro.toStdString();
    EXPECT_TRUE(segundo.contains(QStringLiteral("Mesa:006")) && segundo.contains(QStringLiteral("Teste de Produto")))
        << segundo.toStdString();
  }
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Restaurante")));
  Teclas(QStringLiteral("Alt+I"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Transfer*")));
  DigitarEnter(QStringLiteral("007"));
  Teclas(QStringLiteral("Return"));
  Teclas(QStringLiteral("Return"));
  // The move released by the supervisor.
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Senha para Transferir Ítem")));
  Liberar(QStringLiteral("SEGREDO"), QStringLiteral("mesa nova"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select group_concat(concat(m.mesa,':',d.codigo,':',format(d.total,2)) order by "
                                          "d.recno) from mesas m join vendadet d on d.numero=m.numerovenda where "
                                          "m.mesa='007'"),
                           QStringLiteral("007:00001:10.00")));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("Transferência de ítem")));
  EXPECT_TRUE(EsperarValor(QStringLiteral("select format(v.total,2) from mesas m join venda v on v.numero=m.numerovenda "
                                          "where m.mesa='006'"),
                           QStringLiteral("10.00")));
  // The hall shows the destination in "Mesa", selected, its map drawn
  // again; table 006 typed over it at once comes back in focus.
  DigitarEnter(QStringLiteral("006"));
  SalaoPronto();
  ASSERT_FALSE(HasFatalFailure());

  // F6, "Pré conta" on the table in focus, Alt+S: the service charge, 10 %
  // of the items, joins the sale, the table waits for its payment and the
  // pre-bill comes out on the cashier's printer with the total.
  Passo(QStringLiteral("pré-conta"));
  Teclas(QStringLiteral("F6"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Pré conta")));
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',m.situacao,format(v.total,2),format(d.total,2)) from mesas m "
                                          "join venda v on v.numero=m.numerovenda join vendadet d on d.numero=v.numero "
                                          "and d.codigo='TXSERVICO' where m.mesa='006'"),
                           QStringLiteral("C|11.00|1.00")));
  EXPECT_TRUE(EsperarNaImpressora(QStringLiteral("caixa.txt"), QStringLiteral("11,00")));
  // The opening's voucher is still among the cashier's printer's jobs.
  EXPECT_TRUE(ImpressoNa(QStringLiteral("caixa.txt")).contains(QStringLiteral("Comprovante de Entrada")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Pré conta")));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("Pré conta")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Restaurante")));

  // F5, the payment panel on the table in focus (Enter), its first value
  // holding the bill in cash. Alt+D to "Desconto em R$":
  // 1,00 off the bill and Enter: past "Desconto %" (a discount in money
  // is the percentage's too) back to the first value, now the bill net of
  // the discount, its 10 % service on the items less the discount (0,90);
  // 4,00 in cash, the second form (Tab to its list) "TICKET ELETRONICO"
  // with 5,90; F2 pays.
  Passo(QStringLiteral("pagamento"));
  Teclas(QStringLiteral("F5"));
  Teclas(QStringLiteral("Return"));
  // The panel takes the table's bill into its first value (and the
  // terminal's payment row).
  ASSERT_TRUE(EsperarValor(QStringLiteral("select format(pagamento1,2) from cfbalcao"), QStringLiteral("11.00")));
  Teclas(QStringLiteral("Alt+D"));
  DigitarEnter(QStringLiteral("1,00"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',format(descontototal,2),format(total,2)) from venda where "
                                          "numero like 'VN-00000001/%'"),
                           QStringLiteral("1.00|9.90")));
  // Each value comes selected and its form follows it.
  const int fitaAntesDoCupom = Fita().size();
  Digitar(QStringLiteral("4,00"));
  Teclas(QStringLiteral("Tab"));
  Teclas(QStringLiteral("Tab"));
  Digitar(QStringLiteral("5,90"));
  Teclas(QStringLiteral("Tab"));
  Digitar(QStringLiteral("TI"));
  Teclas(QStringLiteral("F2"));
  // The coupon asks for the consumer's document first: "Não".
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));  // "deseja informar CPF do consumidor ...?"
  Teclas(QStringLiteral("Alt+N"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select group_concat(concat(formapagamento,' ',format(valor,2)) order by "
                                          "formapagamento separator '; ') from caixa where formapagamento not like "
                                          "'%INICIAL%' and documento not like 'CV(%'"),
                           QStringLiteral("DINHEIRO 4.00; TICKET ELETRONICO 5.90"), 60000));
  // The juice cancelled at the table left its cancellation sale's marker.
  EXPECT_EQ(Valor(QStringLiteral("select group_concat(concat(formapagamento,' ',format(valor,2))) from caixa where "
                                 "documento like 'CV(%'")),
            QStringLiteral("SUCO DE LARANJA 1.00"));
  // The sale keeps its bill and its discount; the table is free again.
  EXPECT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',format(descontototal,2),format(total,2)) from venda where "
                                          "numero like 'VN-00000001/%'"),
                           QStringLiteral("1.00|9.90")));
  EXPECT_TRUE(EsperarValor(QStringLiteral("select situacao from mesas where mesa='006'"), QStringLiteral("L")));
  // The fiscal coupon on the printer's journal is the bill: the items
  // (the drink cancelled on it as on the table) and the service charge,
  // the discount, the total and the two forms.
  for (const char* linha : {"CUPOM FISCAL  COO:000002", "001 00001 Teste de Produto 1 x 10,00 T1800 10,00",
                            "002 00002 SUCO DE LARANJA 1 x 6,00 T1800 6,00", "CANCELAMENTO ITEM 002",
                            "003 TXSERVICO TAXA DE SERVIÇOS 1 x 0,90 II 0,90", "SUBTOTAL R$ 10,90", "DESCONTO R$ 1,00",
                            "TOTAL R$ 9,90", "DINHEIRO 4,00", "CARTAO 5,90", "Consumo mesa 006"})
    EXPECT_TRUE(EsperarNaFita(QString::fromUtf8(linha), 20000, fitaAntesDoCupom));
  // The sale keeps the coupon's number.
  EXPECT_TRUE(EsperarValor(QStringLiteral("select cupomfiscal from venda where numero like 'VN-00000001/%'"),
                           QStringLiteral("000002")));
  SalaoPronto();
  ASSERT_FALSE(HasFatalFailure());

  // The machine goes down right after that payment (kill -9) and starts
  // again: the login tells of the improper end; the hall opens with no
  // balance asked and nothing left pending, nothing printed again, no row
  // lost or doubled, the table still free.
  Passo(QStringLiteral("queda depois do pagamento"));
  const auto linhas = [this](const char* tabela) {
    return Valor(QStringLiteral("select count(*) from %1").arg(QLatin1String(tabela)));
  };
  const QStringList antes{linhas("venda"), linhas("vendadet"), linhas("caixa")};
  const int fitaNaQueda = Fita().size();
  QuedaEVolta(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());
  AbrirSalao();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Fita().mid(fitaNaQueda).join('\n').toStdString(), "");
  EXPECT_EQ((QStringList{linhas("venda"), linhas("vendadet"), linhas("caixa")}), antes);
  EXPECT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',situacao,ifnull(numerovenda,'')) from mesas where "
                                          "mesa='006'"),
                           QStringLiteral("L|")));

  // The waiter's pocket device orders the drink for table 009 while the
  // hall is open (its request in the program folder's exchange folder, as
  // the device writes it): the answer "Feito !!!", the table's sale opened
  // with the drink under the waiter, its slip at the bar.
  Passo(QStringLiteral("pedido do aparelho"));
  {
    using C = THandheldEmulado;
    C aparelho(PastaDoPrograma(), C::TVariante::Pocket, QStringLiteral("P1"));
    ASSERT_TRUE(aparelho.Pedir(QStringLiteral("ii"), {C::Campo(QStringLiteral("009"), 3) +
                                                      C::Campo(QStringLiteral("JOAO DA SILVA Garçom"), 40) +
                                                      C::Campo(QStringLiteral("1"), 6) +
                                                      C::Campo(QStringLiteral("00002"), 11)}));
    EXPECT_TRUE(Esperar([&] { return aparelho.Resposta(QStringLiteral("ii")) == QStringList{QStringLiteral("Feito !!!")}; },
                        QStringLiteral("the device's answer"), 30000))
        << aparelho.Resposta(QStringLiteral("ii")).value_or(QStringList{QStringLiteral("<none>")}).join('|').toStdString();
    EXPECT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',m.situacao,d.codigo,format(d.qtde,0),format(d.total,2),"
                                            "d.vendedor) from mesas m join vendadet d on d.numero=m.numerovenda where "
                                            "m.mesa='009'"),
                             QStringLiteral("F|00002|1|6.00|JOAO DA SILVA Garçom")));
    EXPECT_TRUE(EsperarNaImpressora(QStringLiteral("bar.txt"), QStringLiteral("Mesa:009")));
    aparelho.ApagarResposta(QStringLiteral("ii"));
  }
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Restaurante")));

  // The waiter at terminal 1 while the hall is open: Enter, his password
  // (the terminal's own line editing), table 9, the dish by its short code
  // and two of it, "." ends the order. The dish joins the table's one sale
  // under the waiter, and its slip comes out in the kitchen at once.
  Passo(QStringLiteral("pedido do microterminal"));
  {
    const QString vendas = Valor(QStringLiteral("select count(*) from venda"));
    const int cozinhaAntes = ArquivoDoPrograma(QStringLiteral("cozinha.txt")).size();
    ASSERT_TRUE(ConectarTerminal(1));
    AosTerminais(QStringLiteral("1 \\r"));
    ASSERT_TRUE(EsperarVisor(1, QStringLiteral("Senha do Garcom!")));
    // The terminal edits the password once the program asked it to, right
    // after the screen.
    const auto pausar = [&] {
      QElapsedTimer pausa;
      pausa.start();
      while (pausa.elapsed() < 500) m_terminais.waitForReadyRead(100);
    };
    pausar();
    // Enter on an empty password: asked again, the terminal not locked by
    // it (the password typed next is taken).
    AosTerminais(QStringLiteral("1 \\r"));
    EXPECT_TRUE(EsperarVisor(1, QStringLiteral("Senha do Garcom!")));
    pausar();
    AosTerminais(QStringLiteral("1 4321\\r"));
    ASSERT_TRUE(TeclarNoTerminal(1, QStringLiteral("Informe a Mesa:"), QStringLiteral("9\\r")));
    ASSERT_TRUE(TeclarNoTerminal(1, QStringLiteral("Prod:          Qt:"), QStringLiteral("1\\r")));
    ASSERT_TRUE(TeclarNoTerminal(1, QStringLiteral("Prod:00001 Qt:1"), QStringLiteral("2\\r")));
    const QString itens = QStringLiteral("select group_concat(concat_ws(':',d.codigo,format(d.qtde,0),format(d.total,2),"
                                         "d.vendedor) order by d.recno) from mesas m join vendadet d on "
                                         "d.numero=m.numerovenda where m.mesa='009'");
    ASSERT_TRUE(EsperarValor(itens, QString::fromUtf8("00002:1:6.00:JOAO DA SILVA Garçom,"
                                                      "00001:2:20.00:JOAO DA SILVA Garçom")));
    ASSERT_TRUE(TeclarNoTerminal(1, QStringLiteral("Prod:          Qt:"), QStringLiteral(".\\r")));
    EXPECT_TRUE(EsperarVisor(1, QStringLiteral("Senha do Garcom!")));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from venda")), vendas);
    EXPECT_TRUE(EsperarValor(QStringLiteral("select format(v.total,2) from mesas m join venda v on "
                                            "v.numero=m.numerovenda where m.mesa='009'"),
                             QStringLiteral("26.00")));
    EXPECT_TRUE(EsperarValor(QStringLiteral("select group_concat(d.converte order by d.recno) from mesas m join "
                                            "vendadet d on d.numero=m.numerovenda where m.mesa='009'"),
                             QStringLiteral("C,C")));
    // The terminal's slip goes to the kitchen's printer as text.
    const auto slip = [&] { return ArquivoDoPrograma(QStringLiteral("cozinha.txt")).mid(cozinhaAntes); };
    ASSERT_TRUE(Esperar([&] { return slip().contains(QStringLiteral("Teste de Produto")); },
                        QStringLiteral("the terminal's order on the kitchen's printer")));
    EXPECT_TRUE(slip().contains(QStringLiteral("Mesa:009"))) << slip().toStdString();
    EXPECT_FALSE(slip().contains(QStringLiteral("SUCO"))) << slip().toStdString();
    EXPECT_FALSE(ImpressoNa(QStringLiteral("bar.txt")).contains(QStringLiteral("Teste de Produto")));
  }
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Restaurante")));

  // Table 010 with the dish, paid at once in cash above the bill and a
  // card: F5, Enter on the table, the bill with its service; the change
  // shown is the change printed.
  Passo(QStringLiteral("mesa com dinheiro acima e cartão"));
  {
    PratoNaMesa(QStringLiteral("010"));
    ASSERT_FALSE(HasFatalFailure());
    const QString numero = Valor(QStringLiteral("select numerovenda from mesas where mesa='010'"));
    SalaoPronto();
    ASSERT_FALSE(HasFatalFailure());
    const int fitaAntes = Fita().size();
    Teclas(QStringLiteral("F5"));
    Teclas(QStringLiteral("Return"));
    ASSERT_TRUE(EsperarValor(QStringLiteral("select format(pagamento1,2) from cfbalcao"), QStringLiteral("11.00")));
    DinheiroAcimaECartaoNaConta();
    ASSERT_FALSE(HasFatalFailure());
    TrocoDoCupom(numero, fitaAntes, QStringLiteral("11,00"), QStringLiteral("10,00"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',format(total,2),cupomfiscal) from venda where "
                                            "numero='%1'")
                                 .arg(numero),
                             QStringLiteral("11.00|") + CooDoCupom(fitaAntes)));
    EXPECT_TRUE(EsperarValor(QStringLiteral("select situacao from mesas where mesa='010'"), QStringLiteral("L")));
    SalaoPronto();
    ASSERT_FALSE(HasFatalFailure());
  }

  // Esc leaves the hall; the menu has the keys again.
  Passo(QStringLiteral("saída do salão"));
  SairDoSalao();
  ASSERT_FALSE(HasFatalFailure());

  // A delivery: the customer with her address, the fee the service
  // product's price, the order by keys, paid with its coupon, its slip.
  Passo(QStringLiteral("cliente da entrega"));
  ClienteDaEntrega();
  ASSERT_FALSE(HasFatalFailure());
  Passo(QStringLiteral("preço da taxa de entrega"));
  TaxaDeEntrega(QStringLiteral("5,00"));
  ASSERT_FALSE(HasFatalFailure());
  Passo(QStringLiteral("pedido de entrega"));
  Entrega();
  ASSERT_FALSE(HasFatalFailure());

  // The fast food sells the dish of a group made through its window; its
  // coupon asks for the consumer's CPF.
  Passo(QStringLiteral("grupo de produtos"));
  GrupoDeProdutos(QStringLiteral("LANCHES"));
  ASSERT_FALSE(HasFatalFailure());
  Passo(QStringLiteral("fast food com cpf"));
  FastFoodComCpf(QString());
  ASSERT_FALSE(HasFatalFailure());

  // The counter's sale, paid at once.
  Passo(QStringLiteral("balcão"));
  Balcao(QString());
  ASSERT_FALSE(HasFatalFailure());
  // Cash above the bill and a card, at the counter and at the fast food.
  Passo(QStringLiteral("balcão com dinheiro acima e cartão"));
  Balcao(QString(), true);
  ASSERT_FALSE(HasFatalFailure());
  Passo(QStringLiteral("fast food com dinheiro acima e cartão"));
  FastFoodDinheiroAcimaECartao();
  ASSERT_FALSE(HasFatalFailure());

  // A pizza made in the kitchen, the second flavour of a pizza of two.
  Passo(QStringLiteral("produto pizza"));
  ProdutoNaImpressora(QStringLiteral("00003"), QStringLiteral("PIZZA CALABRESA"), QStringLiteral("8,00"),
                      QStringLiteral("30,00"), QStringLiteral("COZINHA"));
  ASSERT_FALSE(HasFatalFailure());

  // A salad sold by weight, made in the kitchen, and the hall's scale on
  // the "Balança" page: its model (the first starting with C, "C&F P15")
  // and its port, past the baud rate.
  Passo(QStringLiteral("produto pesado"));
  ProdutoNaImpressora(QStringLiteral("00004"), QStringLiteral("SALADA KG"), QStringLiteral("10,00"),
                      QStringLiteral("40,00"), QStringLiteral("COZINHA"), true);
  ASSERT_FALSE(HasFatalFailure());
  Passo(QStringLiteral("balança"));
  AbrirConfiguracao();
  ASSERT_FALSE(HasFatalFailure());
  PaginaDaConfiguracao(QString::fromUtf8("Balança"));
  for (int i = 0; i < 3; ++i) Teclas(QStringLiteral("Tab"));
  Digitar(QStringLiteral("C"));
  Teclas(QStringLiteral("Tab"));
  Teclas(QStringLiteral("Tab"));
  Digitar(QStringLiteral("3"));
  Teclas(QStringLiteral("Tab"));
  SalvarConfiguracao(QStringLiteral("select concat_ws('|',balanca,portabalanca) from configgrl"),
                     QStringLiteral("C&F P15|3"));
  ASSERT_FALSE(HasFatalFailure());

  Passo(QStringLiteral("pizza de dois sabores"));
  AbrirSalao();
  ASSERT_FALSE(HasFatalFailure());
  PizzaDeDoisSabores();
  ASSERT_FALSE(HasFatalFailure());

  // The salad on the scale: its frame (gross, tare, net) read by the hall;
  // the salad's code on table 008 takes the net weight as its quantity,
  // and F12 sends it to the kitchen with the table.
  Passo(QStringLiteral("item pesado"));
  {
    ASSERT_TRUE(m_balanca.Escrever(QByteArray("0.520B 0.020T 0.500L N0\r\n")));
    const int slipsAntes = PdfsNa(QStringLiteral("cozinha.txt")).size();
    Teclas(QStringLiteral("Alt+C"));
    DigitarEnter(QStringLiteral("4"));
    const QString item = QStringLiteral("select concat_ws(':',d.codigo,format(d.qtde,3),format(d.total,2),"
                                        "ifnull(d.converte,'')) from mesas m join vendadet d on "
                                        "d.numero=m.numerovenda where m.mesa='008' and d.codigo='00004'");
    ASSERT_TRUE(EsperarValor(item, QStringLiteral("00004:0.500:20.00:")));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Restaurante")));
    Teclas(QStringLiteral("F12"));
    EXPECT_TRUE(EsperarValor(item, QStringLiteral("00004:0.500:20.00:C")));
    ASSERT_TRUE(Esperar([&] { return PdfsNa(QStringLiteral("cozinha.txt")).size() > slipsAntes; },
                        QStringLiteral("the salad's slip on the kitchen's printer")));
    QString slip;
    for (const QString& pdf : PdfsNa(QStringLiteral("cozinha.txt")).mid(slipsAntes)) slip += TextoDoPdfDoPrograma(pdf);
    for (const char* trecho : {"Mesa:008", "SALADA KG"})
      EXPECT_TRUE(slip.contains(QString::fromLatin1(trecho))) << trecho << "\n" << slip.toStdString();
    EXPECT_FALSE(slip.contains(QStringLiteral("PIZZA"))) << slip.toStdString();
    // 0,500 kg is its weight, no pizza half ("1/2 - SALADA KG").
    EXPECT_TRUE(slip.contains(QStringLiteral("0,5 - SALADA KG"))) << slip.toStdString();
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Restaurante")));
  }

  Passo(QStringLiteral("relatório do período"));
  RelatorioDoPeriodo();
  ASSERT_FALSE(HasFatalFailure());
  SairDoSalao();
  ASSERT_FALSE(HasFatalFailure());

  // Melvora, "Display com tempo de preparo da cozinha" (the panel's sixth
  // tile), maximised: the open tables' dishes with minutes to prepare, fed
  // as it opens. The first row concluded: Tab to "Concluir Cozimento",
  // Enter, and the question, standing on "Sim", answered by Enter; the
  // window manager's Alt+F4 closes it.
  Passo(QStringLiteral("display da cozinha"));
  AbrirNoModuloLigado(5);
  ASSERT_TRUE(JanelaAtiva(QString::fromUtf8("Administração do Tempo de Cozimento")));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select count(*)>0 from cozinha c join vendadet d on d.recno=c.recnovendadet "
                                          "where d.codigo='00001' and c.saida is null and c.tempopreparo=10"),
                           QStringLiteral("1")));
  Teclas(QStringLiteral("Tab"));
  Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));  // "Confirma conclusão de [ ... ] Mesa [ ... ] ?"
  Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select count(*) from cozinha c join vendadet d on d.recno=c.recnovendadet "
                                          "where c.saida is not null and d.terminoservico=c.saida"),
                           QStringLiteral("1")));
  ASSERT_TRUE(JanelaAtiva(QString::fromUtf8("Administração do Tempo de Cozimento")));
  Teclas(QStringLiteral("Alt+F4"));
  ASSERT_TRUE(JanelaFechada(QString::fromUtf8("Administração do Tempo de Cozimento")));
  ASSERT_TRUE(MenuAtivo());
}

}  // namespace
