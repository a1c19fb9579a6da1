// The fuel station on the real display, from an empty folder: the owner
// gives the machine its number and sets the concentrator on the register's
// page, switches the fuel module on in the option tree, sets the fiscal
// printer, types the tank of the shop's product and a nozzle on it (its
// tank by F3, its price, its concentrator number and how it measures), all
// by keys; then the pump island's register, where each fuelling the
// emulated concentrator finishes is recorded as its nozzle's sale and sold
// on a fiscal coupon: one paid in cash, one in two forms with a discount
// printed on its own line, then the machine killed right after that
// payment and started again, and the next fuelling sold with nothing lost,
// doubled or printed again; the nozzle's day closed and the day's report
// of the closings read back from its PDF; a supplier registered, a
// purchase into the tank, paid, and a pump calibration sold on its fiscal
// coupon.
// Every step waits for its window, checks it is the active one, wholly on
// the screen, and reads what it stored and printed.
#include <QDate>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>

#include "roteiros_reais/roteiro_loja.h"
#include "support/pdf_lido.h"

namespace {

class PostoReal : public RoteiroLoja {
protected:
  // The emulated concentrator on COM1 of a ports folder the program is
  // started with, as the devices' guide runs it.
  void SetUp() override {
    RoteiroLoja::SetUp();
    ASSERT_TRUE(m_portas.isValid());
    ::setenv("VARNEL_PORTAS_SERIAIS", m_portas.path().toLocal8Bit().constData(), 1);
    m_concentrador.setProcessChannelMode(QProcess::MergedChannels);
    m_concentrador.start(ProgramaConstruido(QStringLiteral(VARNEL_CONCENTRADOR)), {m_portas.path(), QStringLiteral("1")});
    ASSERT_TRUE(m_concentrador.waitForStarted(10000));
    ASSERT_TRUE(Esperar([&] { return QFileInfo::exists(m_portas.path() + QStringLiteral("/COM1")); },
                        QStringLiteral("the emulated concentrator's COM1")));
  }
  void TearDown() override {
    RoteiroLoja::TearDown();
    if (m_concentrador.state() != QProcess::NotRunning) {
      m_concentrador.write("sair\n");
      if (!m_concentrador.waitForFinished(3000)) {
        m_concentrador.kill();
        m_concentrador.waitForFinished(3000);
      }
    }
    ::unsetenv("VARNEL_PORTAS_SERIAIS");
  }
  // A finished fuelling typed on the emulator's input.
  void Abastecer(const QString& bico, const QString& litros, const QString& valor) {
    m_concentrador.write(QStringLiteral("abastecer %1 %2 %3\n").arg(bico, litros, valor).toLatin1());
    m_concentrador.waitForBytesWritten(3000);
  }

  // "Frente de Caixa": the machine's number on its first tab, then the
  // "Concentrador" tab (Ctrl+Tab past "Balcão", "Expedição" and "Outros"):
  // the model, the port and the poll's seconds.
  void CaixaEConcentrador(const QString& numero) {
    PaginaDaConfiguracao(QStringLiteral("Frente de Caixa"));
    for (int i = 0; i < 3; ++i) Teclas(QStringLiteral("Tab"));
    Digitar(numero);
    Teclas(QStringLiteral("Tab"));
    for (int i = 0; i < 3; ++i) Teclas(QStringLiteral("Shift+Tab"));
    for (int i = 0; i < 4; ++i) Teclas(QStringLiteral("Right"));
    Teclas(QStringLiteral("Tab"));
    Digitar(QStringLiteral("Company"));
    Teclas(QStringLiteral("Tab"));
    Digitar(QStringLiteral("COM1"));
    Teclas(QStringLiteral("Tab"));
    Digitar(QStringLiteral("2"));
    Teclas(QStringLiteral("Tab"));
  }

  // The fuel module, once switched on: its panel's tile.
  void AbrirNaPista(int tile) { AbrirNoModuloLigado(tile); }

  // "Tanques de armazenamento" (the panel's ninth tile): a tank typed on a
  // new row (Insert): name, material, capacity, level, minimum and the
  // product's code, each with Enter.
  void Tanque(const QStringList& campos, const QString& gravado) {
    AbrirNaPista(8);
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Tanque de Armazenamento*")));
    Teclas(QStringLiteral("Insert"));
    for (const QString& campo : campos) DigitarEnter(campo);
    ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',nome,material,cast(capacidade as double),"
                                            "cast(ocupacao as double),cast(minimo as double),codigo) from tanque "
                                            "where nome='%1'")
                                 .arg(campos.value(0)),
                             gravado));
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaFechada(QStringLiteral("Tanque de Armazenamento*")));
  }

  // "Tabela de bicos" (the panel's tenth tile): a nozzle on a new row
  // (Insert): its name ("1" becomes "01"), its tank by F3, Enter past the
  // date, the tax situation and the next column, the litre's price, Enter
  // past the state and the picture, the concentrator's number for it, Enter
  // past the pump's serial, the measuring; "Salvar" (Alt+S).
  void NovoBico(const QString& bico, const QString& tanque, const QString& concentrador) {
    AbrirNaPista(9);
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Bicos da pista*")));
    Teclas(QStringLiteral("Insert"));
    DigitarEnter(bico);
    Teclas(QStringLiteral("F3"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Tanques*")));
    DigitarEnter(tanque);
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Bicos da pista*")));
    Teclas(QStringLiteral("Return"));  // the date
    Teclas(QStringLiteral("Return"));  // the tax situation
    Teclas(QStringLiteral("Return"));
    DigitarEnter(QStringLiteral("5,99"));
    Teclas(QStringLiteral("Return"));  // the state
    Teclas(QStringLiteral("Return"));  // the picture
    DigitarEnter(concentrador);        // "Nº do Bico no Concentrador"
    Teclas(QStringLiteral("Return"));  // the pump's serial
    DigitarEnter(QStringLiteral("1"));  // "Medição (0=Analógica 1=Digital)"
    Teclas(QStringLiteral("Alt+S"));
    const QString nome = bico.rightJustified(2, QLatin1Char('0'));
    ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',nome,tanque,cast(preco as double),bombamecanica,"
                                            "tipo_medicao) from bomba where nome='%1'")
                                 .arg(nome),
                             QStringList{nome, tanque, QStringLiteral("5.99"), concentrador, QStringLiteral("1")}.join(
                                 QLatin1Char('|'))));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Bicos da pista*")));
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaFechada(QStringLiteral("Bicos da pista*")));
    ASSERT_TRUE(MenuAtivo());
  }

  // The pump island's register (the panel's fourth tile). The day's first
  // opening asks the opening balance, as at the shop's register. It opens
  // over the whole screen with nothing over it (the messenger's panel is
  // put away while it is open).
  void AbrirCaixaDaPista(const QString& saldoInicial) {
    AbrirNaPista(3);
    if (!saldoInicial.isEmpty()) {
      SaldoInicial(saldoInicial);
      ASSERT_FALSE(HasFatalFailure());
    }
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Lume Negro Caixa"), 60000));
    ASSERT_TRUE(NadaPorCima(QStringLiteral("Lume Negro Caixa")));
  }

  // The last sale's nozzle and total, once the concentrator's fuelling is
  // recorded on it.
  ::testing::AssertionResult VendaDoBico(int vendas, const QString& total) {
    if (auto r = EsperarValor(QStringLiteral("select count(*) from venda"), QString::number(vendas), 30000); !r) return r;
    return EsperarValor(QStringLiteral("select concat_ws('|',placa,cast(total as decimal(12,2))) from venda "
                                       "order by recno desc limit 1"),
                        QStringLiteral("Bico 01|") + total);
  }

  // F5, the payment panel: the car's plate and odometer (both required)
  // typed, the keys left in the odometer.
  void PlacaEHodometro(const QString& placa, const QString& km) {
    Teclas(QStringLiteral("F5"));
    Digitar(placa);
    Teclas(QStringLiteral("Tab"));
    Digitar(km);
  }

  // The coupon the last sale printed, from the journal's line `desde` on:
  // its number is the one the sale keeps, its total the sale's stored total,
  // and it holds each of `linhas`.
  void CupomDaVenda(int desde, const QStringList& linhas) {
    const QString cupom = Valor(QStringLiteral("select cupomfiscal from venda order by recno desc limit 1"));
    ASSERT_FALSE(cupom.isEmpty());
    const QString total = Valor(QStringLiteral("select format(total,2,'de_DE') from venda order by "
                                               "recno desc limit 1"));
    for (const QString& linha : QStringList{QStringLiteral("CUPOM FISCAL  COO:") + cupom, QStringLiteral("TOTAL R$ ") + total} +
                                    linhas)
      EXPECT_TRUE(EsperarNaFita(linha, 20000, desde)) << Fita().mid(desde).join(QLatin1Char('\n')).toStdString();
  }

  // The payments' rows in the drawer (the opening balance aside), in order.
  static QString Pagamentos() {
    return QStringLiteral("select group_concat(concat(formapagamento,' ',format(valor,2)) order by recno "
                          "separator '; ') from caixa where formapagamento not like '%INICIAL%'");
  }

  // Tables, "Tabela de fornecedor": Insert, the trade name (the legal name
  // takes it), its contact, Tab past the address to the state's code,
  // which names the state, and on to the commercial phone; Alt+S.
  void Fornecedor(const QString& nome, const QString& uf) {
    AbrirNoModulo(Modulo::Tabelas, QStringList(3, QStringLiteral("Right")));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Fornecedor*")));
    Teclas(QStringLiteral("Insert"));
    DigitarEnter(nome);
    // From the legal name: the contact typed, qualification, company, address; the
    // street type's list, the district's, number, postcode, the country's
    // list, the city's (each list drops as its field is reached, and Esc
    // puts it away), the state's code.
    const auto adiante = [this](std::initializer_list<bool> listas) {
      for (const bool lista : listas) {
        Teclas(QStringLiteral("Tab"));
        if (!lista) continue;
        ASSERT_TRUE(JanelaAtiva(QStringLiteral("Lista de *")));
        Teclas(QStringLiteral("Esc"));
        ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Fornecedor*")));
      }
    };
    adiante({false});
    Digitar(QStringLiteral("Carlos"));  // the contact, which a new shop requires
    adiante({false, false, false, true, true, false, false, true, true, false});
    ASSERT_FALSE(HasFatalFailure());
    Digitar(uf);
    // The state, the activity's list, the home phone; the commercial phone,
    // which a new shop requires.
    adiante({false, true, false, false});
    ASSERT_FALSE(HasFatalFailure());
    Digitar(QStringLiteral("(11) 3333-4444"));
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',nome,contato,uf,estado,fonecomercial) from fornec "
                                            "where fantasia='%1'")
                                 .arg(nome),
                             nome + QStringLiteral("|Carlos|") + uf + QStringLiteral("|SÃO PAULO|(11) 3333-4444")));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Fornecedor*")));
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaFechada(QStringLiteral("*Fornecedor*")));
    ASSERT_TRUE(MenuAtivo());
  }

  // "Entrada de combustiveis" (the panel's fifth tile): Insert, a header
  // typed along its row (the day as it comes, the invoice, no nature, the
  // series, the supplier, the employee receiving it); Enter past the
  // computed litres and total saves it and takes the keys to its lines, on
  // a first line: the tank, the day, the litres, the amount; Enter on the
  // amount saves the line and offers the payment. The tank and the
  // product's balance rise by the litres bought. "Sim": the payment, F2 in
  // cash on the form's list, the new shop's purchase centre, chart account
  // and drawer account on theirs; F7 lays it out, F8 records it.
  void CompraNoTanque() {
    AbrirNaPista(4);
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Compra de Combustíveis")));
    Teclas(QStringLiteral("Insert"));
    Teclas(QStringLiteral("Return"));  // the day
    DigitarEnter(QStringLiteral("4567"));
    Teclas(QStringLiteral("Return"));  // the nature
    DigitarEnter(QStringLiteral("1"));
    Teclas(QStringLiteral("Return"));  // the tank, computed
    DigitarEnter(QStringLiteral("DISTRIBUIDORA SUL"));
    DigitarEnter(QStringLiteral("ANA"));
    Teclas(QStringLiteral("Return"));  // the litres, computed
    Teclas(QStringLiteral("Return"));  // the total: saved, into the lines
    ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',left(numero,3),nf,serie,cliente,funcionario) from "
                                            "moviment where tipo='2'"),
                             QStringLiteral("CP-|004567|1|DISTRIBUIDORA SUL|ANA")));
    DigitarEnter(QStringLiteral("T1"));
    Teclas(QStringLiteral("Return"));  // the day, the header's
    DigitarEnter(QStringLiteral("5000"));
    DigitarEnter(QStringLiteral("29500,00"));
    ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',tanque,cast(totallitros as double),"
                                            "cast(total as double)) from movdet where tipo='2'"),
                             QStringLiteral("T1|5000|29500")));
    EXPECT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',cast(totallitros as double),cast(total as double),"
                                            "cast(precolitro as double)) from moviment where tipo='2'"),
                             QStringLiteral("5000|29500|5.9")));
    // The tank held 5000 litres less the day's 35,5 sold, the product's
    // balance minus those 35,5.
    EXPECT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',cast(t.ocupacao as double),cast(e.saldo as double)) "
                                            "from tanque t join estoque e on e.codigo=t.codigo where t.nome='T1'"),
                             QStringLiteral("9964.5|4964.5")));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));  // "ANA, Gostaria de Lançar o Pagamento Agora ?"
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Lançar Pagamento*")));
    // F2 leaves the keys on the issue date; Tab goes into the cash page's
    // form, whose list drops.
    Teclas(QStringLiteral("F2"));
    Teclas(QStringLiteral("Tab"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Lista de formapag")));
    DigitarEnter(QStringLiteral("DINHEIRO"));
    // The list gone and the payment window given the keys again before the
    // next key: a key sent meanwhile reaches no window.
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Lançar Pagamento*")));
    Teclas(QStringLiteral("Return"));
    for (const char* escolha : {"COMPRAS", "COMPRA", "CAIXA"}) {
      ASSERT_TRUE(JanelaAtiva(QStringLiteral("Lista de *")));
      DigitarEnter(QString::fromLatin1(escolha));
    }
    // The last list closed, the keys back on the payment window.
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Lançar Pagamento*")));
    Teclas(QStringLiteral("F7"));
    Teclas(QStringLiteral("F8"));
    // A title due on a Saturday or a Sunday asks to move it to Monday; this
    // one is paid in cash today and stays so.
    if (QDate::currentDate().dayOfWeek() >= Qt::Saturday) {
      ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));
      Teclas(QStringLiteral("Alt+N"));
    }
    // One paid payable (kind 3) of the supplier, in cash, today, on the
    // new shop's purchase centre and account, from the drawer's account.
    ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',tipo,cliente,format(valorprevisto,2),format(valorreal,2),"
                                            "formapagamento,custoprincipal,custosecundario,clienteconta,"
                                            "datapagamento=curdate()) from recpag where documento like 'CP-%'"),
                             QStringLiteral("3|DISTRIBUIDORA SUL|29,500.00|29,500.00|DINHEIRO|COMPRAS|COMPRA|CAIXA|1")));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Compra de Combustíveis")));
    Teclas(QStringLiteral("Esc"));
    ASSERT_TRUE(JanelaFechada(QStringLiteral("Compra de Combustíveis")));
    ASSERT_TRUE(MenuAtivo());
  }

  // "Aferição de bico" (the panel's eighth tile): the intervention typed
  // field by field (reason, the intervener's CNPJ, CPF and name, the
  // nozzle, the opening, closing and sale readings, the litres drawn, the
  // intervention's number), "Siga" (Alt+S). The litres are sold on a fiscal
  // coupon that names the pump, and the nozzle's totalizer moves by them.
  void Afericao() {
    // The nozzle's totalizer before, read with a decimal point.
    const QString encerrante = Valor(QStringLiteral("select ifnull(cast(encerrantefinal*10000 as signed),0) from bomba "
                                                    "where nome='01'"));
    AbrirNaPista(7);
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Registros de Aferições")));
    for (const char* campo : {"AFERICAO PERIODICA", "11.222.333/0001-81", "111.444.777-35", "IPEM SP", "01", "35,5",
                              "35,5", "0"})
      DigitarEnter(QString::fromLatin1(campo));
    DigitarEnter(QStringLiteral("20"));
    Digitar(QStringLiteral("000123"));
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',bomba,cast(litros as double),numinterv,nominterv) "
                                            "from afere"),
                             QStringLiteral("01|20|000123|IPEM SP")));
    ASSERT_TRUE(EsperarNaFita(QStringLiteral("Bomba:11 Bico:01")));
    ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',statusabastecimento,cast(totallitros as double),"
                                            "cast(total as decimal(12,2)),cupom<>'') from moviment where "
                                            "statusabastecimento like 'AFERI%'"),
                             QStringLiteral("AFERIÇÃO|20|119.80|1")));
    EXPECT_TRUE(EsperarValor(QStringLiteral("select cast((encerrantefinal*10000-%1)/10000 as double) from bomba where "
                                            "nome='01'")
                                 .arg(encerrante.toLongLong()),
                             QStringLiteral("20")));
    ASSERT_TRUE(MenuAtivo());
  }

private:
  QTemporaryDir m_portas;
  QProcess m_concentrador;
};

TEST_F(PostoReal, DiaDoPosto) {
  AbrirLojaNova(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());

  Passo(QStringLiteral("caixa e concentrador"));
  AbrirConfiguracao();
  ASSERT_FALSE(HasFatalFailure());
  CaixaEConcentrador(QStringLiteral("07"));
  SalvarConfiguracao(QStringLiteral("select concat_ws('|',numerocaixa,concentradormodelo,concentradorporta) from configgrl"),
                     QStringLiteral("07|Company Tech|COM1"));
  ASSERT_FALSE(HasFatalFailure());

  Passo(QStringLiteral("módulo do posto"));
  AbrirConfiguracao();
  ASSERT_FALSE(HasFatalFailure());
  // "Todos os Módulos" (the first node), its node "Módulos do Menu
  // Principal" (the one starting with M), its fifth option starting with E,
  // "Exibir o módulo Lume Negro no menu principal".
  OpcaoDaRede({QString(), QStringLiteral("m"), QStringLiteral("eeeee")});
  SalvarConfiguracao(QStringLiteral("select instr(configuracao,'{varnelfiscalvisivellumenegro}[T]')>0 from configgeral"),
                     QStringLiteral("1"));
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(EsperarValor(QStringLiteral("select lumebombatimer from configlumenegro"), QStringLiteral("2")));

  // Every fuelling is sold on a fiscal coupon: the printer's model, its tax
  // code, the forms it takes (cash and cheque), the fuel's tax situation.
  ImpressoraDoCaixa({{QStringLiteral("CHEQUE"), QStringLiteral("Cheque"), QString()},
                     {QStringLiteral("DINHEIRO"), QStringLiteral("Dinheiro"), QString()}});
  ASSERT_FALSE(HasFatalFailure());
  Passo(QStringLiteral("tributo do combustível"));
  TributoDoProduto(QStringLiteral("00001"));
  ASSERT_FALSE(HasFatalFailure());

  // The tank of the shop's product, typed on a new row (Insert): name,
  // material, capacity, level, minimum and the product's code.
  Passo(QStringLiteral("tanque"));
  Tanque({QStringLiteral("T1"), QStringLiteral("aco"), QStringLiteral("15000"), QStringLiteral("5000"),
          QStringLiteral("500"), QStringLiteral("00001")},
         QStringLiteral("T1|ACO|15000|5000|500|00001"));
  ASSERT_FALSE(HasFatalFailure());

  Passo(QStringLiteral("bico"));
  NovoBico(QStringLiteral("1"), QStringLiteral("T1"), QStringLiteral("11"));
  ASSERT_FALSE(HasFatalFailure());

  // The register of the pump island opens full screen; a fuelling the
  // concentrator finishes is polled and recorded as its nozzle's sale.
  Passo(QStringLiteral("caixa da pista"));
  AbrirCaixaDaPista(QStringLiteral("100,00"));
  ASSERT_FALSE(HasFatalFailure());
  // The day's first opening holds the balance typed, on the fiscal printer's
  // supply as in the drawer.
  EXPECT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',formapagamento,cast(valor as decimal(12,2)),vendedor) "
                                          "from caixa where formapagamento like '%CAIXA INICIAL%'"),
                           QStringLiteral(" CAIXA INICIAL|100.00|DINHEIRO")));
  Abastecer(QStringLiteral("11"), QStringLiteral("20.5"), QStringLiteral("122.79"));
  ASSERT_TRUE(VendaDoBico(1, QStringLiteral("122.79")));

  // Paid in cash, which already holds the total: F2; the coupon closes on
  // the sale's total.
  Passo(QStringLiteral("pagamento"));
  PlacaEHodometro(QStringLiteral("ABC1D23"), QStringLiteral("45000"));
  const int fitaDoPrimeiro = Fita().size();
  Teclas(QStringLiteral("F2"));
  EXPECT_TRUE(EsperarValor(QStringLiteral("select count(*) from recpag"), QStringLiteral("1")));
  ASSERT_TRUE(EsperarValor(Pagamentos(), QStringLiteral("DINHEIRO 122.79")));
  CupomDaVenda(fitaDoPrimeiro, {QStringLiteral("DINHEIRO 122,79")});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Lume Negro Caixa")));

  // The next fuelling paid in two forms with a discount: from the cash
  // value Tab walks the three other forms' list, value, start and
  // instalments to "Desconto em R$"; Enter twice comes back to the cash,
  // now the total net of the discount; 30,00 typed over it, Tab to the
  // second form's list (its value what is left) and CHEQUE chosen there.
  Passo(QStringLiteral("duas formas e desconto"));
  Abastecer(QStringLiteral("11"), QStringLiteral("10"), QStringLiteral("59.90"));
  ASSERT_TRUE(VendaDoBico(2, QStringLiteral("59.90")));
  PlacaEHodometro(QStringLiteral("DEF4G56"), QStringLiteral("46000"));
  Teclas(QStringLiteral("Tab"));
  for (int i = 0; i < 13; ++i) Teclas(QStringLiteral("Tab"));
  DigitarEnter(QStringLiteral("5,00"));
  Teclas(QStringLiteral("Return"));
  Teclas(QStringLiteral("Home"));
  Teclas(QStringLiteral("Shift+End"));
  Digitar(QStringLiteral("30,00"));
  Teclas(QStringLiteral("Tab"));
  Digitar(QStringLiteral("CH"));
  const int fitaDoDesconto = Fita().size();
  Teclas(QStringLiteral("F2"));
  ASSERT_TRUE(EsperarValor(Pagamentos(), QStringLiteral("DINHEIRO 122.79; DINHEIRO 30.00; CHEQUE 24.90")));
  EXPECT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',cast(descontototal as decimal(12,2)),"
                                          "cast(total as decimal(12,2))) from venda order by recno desc limit 1"),
                           QStringLiteral("5.00|54.90")));
  // The coupon: the subtotal of the fuelling, the discount on a line of
  // its own, the total net of it (the sale's stored total) and the two forms.
  CupomDaVenda(fitaDoDesconto, {QStringLiteral("SUBTOTAL R$ 59,90"), QStringLiteral("DESCONTO R$ 5,00"),
                                QStringLiteral("DINHEIRO 30,00"), QStringLiteral("CHEQUE 24,90")});
  ASSERT_FALSE(HasFatalFailure());

  // The machine goes down (kill -9) right after that payment and starts
  // again: the login tells of the improper end; the register opens with no
  // sale pending, the next fuelling is sold and paid, and no payment is
  // lost or written twice.
  Passo(QStringLiteral("queda"));
  const int fitaNaQueda = Fita().size();
  QuedaEVolta(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());
  Passo(QStringLiteral("caixa depois da queda"));
  AbrirCaixaDaPista(QString());
  ASSERT_FALSE(HasFatalFailure());
  // Its sales all paid, the nozzle waits for no payment (its picture is not
  // the waiting one).
  EXPECT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',nome,coalesce(status,'')) from bomba"),
                           QStringLiteral("01|L")));
  // Nothing printed again on the way back.
  EXPECT_EQ(Fita().mid(fitaNaQueda).join(QLatin1Char('\n')).toStdString(), "");
  Abastecer(QStringLiteral("11"), QStringLiteral("5"), QStringLiteral("29.95"));
  ASSERT_TRUE(VendaDoBico(3, QStringLiteral("29.95")));
  PlacaEHodometro(QStringLiteral("GHI7J89"), QStringLiteral("47000"));
  Teclas(QStringLiteral("F2"));
  ASSERT_TRUE(EsperarValor(Pagamentos(),
                           QStringLiteral("DINHEIRO 122.79; DINHEIRO 30.00; CHEQUE 24.90; DINHEIRO 29.95")));
  EXPECT_TRUE(EsperarValor(QStringLiteral("select group_concat(cast(total as decimal(12,2)) order by recno "
                                          "separator '|') from venda"),
                           QStringLiteral("122.79|54.90|29.95")));
  CupomDaVenda(fitaNaQueda, {QStringLiteral("DINHEIRO 29,95")});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Lume Negro Caixa")));

  // Esc leaves the register after its question; the main menu has the keys.
  Passo(QStringLiteral("saída do caixa"));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));  // "ANA, Deseja sair deste módulo ?"
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("Lume Negro Caixa")));
  ASSERT_TRUE(MenuAtivo());

  // The day's closing of nozzle 01 for its attendant: the totalizer read on
  // the pump (the three fuellings' 35,5 litres from zero) typed on a new
  // row (Insert): nozzle, day, attendant, reading; Alt+S. It finds the
  // day's fuellings: their litres and value, no difference.
  Passo(QStringLiteral("encerrante"));
  EXPECT_TRUE(EsperarValor(QStringLiteral("select group_concat(distinct funcionario) from moviment"),
                           QStringLiteral("ANA")));
  AbrirNaPista(6);
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Encerrante de Bomba*")));
  Teclas(QStringLiteral("Insert"));
  DigitarEnter(QStringLiteral("01"));
  // The day typed is the one stored, whatever the clock says by the check.
  const QDate diaDoEncerrante = Hoje();
  DigitarEnter(diaDoEncerrante.toString(QStringLiteral("dd/MM/yy")));
  DigitarEnter(QStringLiteral("ANA"));
  DigitarEnter(QStringLiteral("35,5"));
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',bomba,funcionario,data='%1',cast(iniciolitros as double),"
                                          "cast(fimlitros as double),cast(totallitrosreal as double),"
                                          "cast(totalvalor as double),cast(diferencalitros as double)) from encerra")
                               .arg(diaDoEncerrante.toString(Qt::ISODate)),
                           QStringLiteral("01|ANA|1|0|35.5|35.5|212.64|0")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Encerrante de Bomba*")));

  // The day's report: "Preview" (Alt+P) lists the closings the window
  // shows, saved by "PDF" (Alt+P) and read back: the nozzle's row and the
  // sums of litres, money and differences as the closings stored them.
  Passo(QStringLiteral("relatório do dia"));
  Teclas(QStringLiteral("Alt+P"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Visualizador de Relatório"), 60000));
  Teclas(QStringLiteral("Alt+P"));
  DigitarEnter(QStringLiteral("encerrantes"));
  ASSERT_TRUE(EsperarArquivo(QStringLiteral("pdf/encerrantes.pdf")));
  {
    const QString relatorio = TextoDoPdf(PastaDoPrograma() + QStringLiteral("/pdf/encerrantes.pdf"), true);
    const QStringList somas =
        Valor(QStringLiteral("select concat_ws('|',format(sum(totallitros),3,'de_DE'),format(sum(totalvalor),2,'de_DE'),"
                             "format(sum(diferencalitros),3,'de_DE'),format(sum(diferencavalor),2,'de_DE')) from encerra"))
            .split(QLatin1Char('|'));
    const QString linhaDoTotal = relatorio.split(QLatin1Char('\n')).filter(QStringLiteral("Total...:")).value(0);
    EXPECT_EQ(linhaDoTotal.simplified(), (QStringList{QStringLiteral("Total...:")} + somas).join(QLatin1Char(' ')))
        << relatorio.toStdString();
    const QString linhaDoBico = relatorio.split(QLatin1Char('\n')).filter(QStringLiteral(" ANA ")).value(0);
    EXPECT_EQ(linhaDoBico.simplified(),
              Valor(QStringLiteral("select concat_ws(' ',bomba,date_format(data,'%d/%m/%y'),funcionario,"
                                   "format(iniciolitros,2,'de_DE'),format(fimlitrosreal,2,'de_DE'),"
                                   "format(totallitros,2,'de_DE'),format(totalvalor,2,'de_DE'),"
                                   "format(diferencalitros,2,'de_DE'),format(diferencavalor,2,'de_DE')) from encerra")))
        << relatorio.toStdString();
    EXPECT_TRUE(relatorio.contains(QStringLiteral("Encerramento de Bombas"))) << relatorio.toStdString();
  }
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Visualizador de Relatório")));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Encerrante de Bomba*")));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("Encerrante de Bomba*")));
  ASSERT_TRUE(MenuAtivo());

  Passo(QStringLiteral("fornecedor"));
  Fornecedor(QStringLiteral("Distribuidora Sul"), QStringLiteral("SP"));
  ASSERT_FALSE(HasFatalFailure());
  Passo(QStringLiteral("compra de combustível"));
  CompraNoTanque();
  ASSERT_FALSE(HasFatalFailure());

  // A calibration prints its fiscal coupon too.
  Passo(QStringLiteral("aferição"));
  Afericao();
  ASSERT_FALSE(HasFatalFailure());

  // The register after the calibration: the next two fuellings are the
  // sales of the terminal's default customer, as the first ones were, not
  // of the calibration's technician, and the coupon of the one paid does
  // not name him.
  Passo(QStringLiteral("caixa depois da aferição"));
  const int vendas = Valor(QStringLiteral("select count(*) from venda")).toInt();
  const QString cliente =
      Valor(QStringLiteral("select cliente from venda where placa='Bico 01' order by recno limit 1"));
  AbrirCaixaDaPista(QString());
  ASSERT_FALSE(HasFatalFailure());
  Abastecer(QStringLiteral("11"), QStringLiteral("2"), QStringLiteral("11.98"));
  ASSERT_TRUE(VendaDoBico(vendas + 1, QStringLiteral("11.98")));
  Abastecer(QStringLiteral("11"), QStringLiteral("3"), QStringLiteral("17.97"));
  ASSERT_TRUE(VendaDoBico(vendas + 2, QStringLiteral("17.97")));
  EXPECT_TRUE(EsperarValor(QStringLiteral("select group_concat(cliente order by recno separator '|') from venda "
                                          "where placa='Bico 01'"),
                           QStringList(5, cliente).join(QLatin1Char('|'))));
  EXPECT_EQ(Valor(QStringLiteral("select count(*) from venda where cliente='IPEM SP'")), QStringLiteral("1"));
  const int fitaDepoisDaAfericao = Fita().size();
  PlacaEHodometro(QStringLiteral("JKL1M23"), QStringLiteral("48000"));
  Teclas(QStringLiteral("F2"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select count(*) from venda where placa='Bico 01' and cupomfiscal<>''"),
                           QStringLiteral("4")));
  EXPECT_TRUE(EsperarNaFita(QStringLiteral("TOTAL R$ "), 20000, fitaDepoisDaAfericao));
  EXPECT_FALSE(Fita().mid(fitaDepoisDaAfericao).join(QLatin1Char('\n')).contains(QStringLiteral("IPEM SP")))
      << Fita().mid(fitaDepoisDaAfericao).join(QLatin1Char('\n')).toStdString();

  // A second nozzle on the same tank, and a third on a tank with nothing in
  // it ("T2", level 0).
  Passo(QStringLiteral("saída do caixa depois da aferição"));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("Lume Negro Caixa")));
  ASSERT_TRUE(MenuAtivo());
  Passo(QStringLiteral("tanque vazio"));
  Tanque({QStringLiteral("T2"), QStringLiteral("aco"), QStringLiteral("15000"), QStringLiteral("0"), QStringLiteral("0"),
          QStringLiteral("00001")},
         QStringLiteral("T2|ACO|15000|0|0|00001"));
  ASSERT_FALSE(HasFatalFailure());
  Passo(QStringLiteral("segundo e terceiro bicos"));
  NovoBico(QStringLiteral("2"), QStringLiteral("T1"), QStringLiteral("12"));
  ASSERT_FALSE(HasFatalFailure());
  NovoBico(QStringLiteral("3"), QStringLiteral("T2"), QStringLiteral("13"));
  ASSERT_FALSE(HasFatalFailure());

  // The second nozzle by the keys: its fuelling comes while the register
  // shows the first nozzle's pending sale; Alt+B to "Bico", Down selects
  // the next nozzle of the strip (and asks its seller), whose sale F5 and
  // F2 pay. The first
  // nozzle's pending sale stays as it was.
  Passo(QStringLiteral("segundo bico pelo teclado"));
  AbrirCaixaDaPista(QString());
  ASSERT_FALSE(HasFatalFailure());
  Abastecer(QStringLiteral("12"), QStringLiteral("4"), QStringLiteral("23.96"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',placa,cast(total as decimal(12,2))) from venda "
                                          "where placa='Bico 02'"),
                           QStringLiteral("Bico 02|23.96")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Lume Negro Caixa")));
  Teclas(QStringLiteral("Alt+B"));
  Teclas(QStringLiteral("Down"));
  // A shop with no default seller: the nozzle chosen asks for the sale's
  // seller over the register (the name, Enter), as a click on its picture.
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Definição do Vendedor")));
  DigitarEnter(QStringLiteral("ANA"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Lume Negro Caixa")));
  const int fitaDoSegundo = Fita().size();
  PlacaEHodometro(QStringLiteral("MNO4P56"), QStringLiteral("49000"));
  Teclas(QStringLiteral("F2"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select cupomfiscal<>'' from venda where placa='Bico 02'"), QStringLiteral("1")));
  CupomDaVenda(fitaDoSegundo, {QStringLiteral("DINHEIRO 23,96")});
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Valor(QStringLiteral("select count(*) from venda where placa='Bico 01' and (cupomfiscal='' or cupomfiscal "
                                 "is null)")),
            QStringLiteral("1"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Lume Negro Caixa")));

  // A fuelling of the empty tank's nozzle: it cannot be sold, stays in the
  // concentrator and is told once ("Atenção", Enter), though every read
  // (each two seconds) brings it again; nothing is sold.
  Passo(QStringLiteral("tanque vazio no caixa"));
  const QString vendasAntes = Valor(QStringLiteral("select count(*) from venda"));
  Abastecer(QStringLiteral("13"), QStringLiteral("2"), QStringLiteral("11.98"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Atenção")));
  Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Lume Negro Caixa")));
  EXPECT_TRUE(JanelaNaoAbre(QStringLiteral("Atenção"), 8000));
  EXPECT_EQ(Valor(QStringLiteral("select count(*) from venda")), vendasAntes);
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Lume Negro Caixa")));
}

}  // namespace
