// The pharmacy on the real display, from an empty folder: the owner
// switches the pharmacy module ("Mirel") on, adds the programme's payment
// form, registers the company with its CNPJ and its
// pharmacy page (the programme's user, password and environment, the form
// the programme pays with, and the emulated programme's host, namespace
// and CA, as `varnel-farmacia` prints them), imports the medicines'
// price list (ABCFarma's text file, as the shop receives it in the
// program's folder) from its panel, and gives the counter its machine's
// number and the company as this machine's default; then gives herself, the
// pharmacist, her CPF and programme password, sells the medicine at the
// counter (the customer and the seller asked at the barcode's Enter) and has
// the emulated programme authorise it, and sends it to the register. The
// register's machine gets its fiscal printer; the register takes the
// pre-sale in (F9), the programme confirms and splits the payment, and the
// coupon closes with its share and the rest in cash, the programme's
// receipt linked to it. Every step waits for its window, checks it is the
// active one, wholly on the screen, and reads what it stored and printed.
#include <QDate>
#include <QFile>
#include <QProcess>

#include "roteiros_reais/roteiro_loja.h"
#include "support/abcfarma_teste.h"

namespace {

class FarmaciaReal : public RoteiroLoja {
protected:
  void TearDown() override {
    RoteiroLoja::TearDown();
    if (m_programa.state() != QProcess::NotRunning) {
      m_programa.terminate();
      if (!m_programa.waitForFinished(3000)) {
        m_programa.kill();
        m_programa.waitForFinished(3000);
      }
    }
  }

  // The emulated programme, as the devices' guide runs it for a shop's
  // folder: it writes the CA of its server there and prints the host, the
  // namespace and the CA to type on the company's page.
  void ProgramaFarmacia() {
    m_programa.setProcessChannelMode(QProcess::MergedChannels);
    m_programa.start(ProgramaConstruido(QStringLiteral(VARNEL_FARMACIA)),
                     {QStringLiteral("--programa"), PastaDoPrograma()});
    ASSERT_TRUE(m_programa.waitForStarted(10000));
    QByteArray saida;
    while (saida.count('\n') < 3 && m_programa.waitForReadyRead(5000)) saida += m_programa.readAll();
    for (const QByteArray& linha : saida.split('\n')) {
      const QString l = QString::fromLocal8Bit(linha).trimmed();
      if (l.startsWith(QLatin1String("host: "))) m_host = l.mid(6);
      if (l.startsWith(QLatin1String("namespace: "))) m_espaco = l.mid(11);
    }
    ASSERT_FALSE(m_host.isEmpty()) << saida.toStdString();
    ASSERT_FALSE(m_espaco.isEmpty()) << saida.toStdString();
    ASSERT_TRUE(EsperarArquivo(QStringLiteral("farmacia-ca.pem")));
  }

  // The emulated programme's log (every request it took, by its path and
  // operation) holds `texto` within a few seconds.
  bool NoRegistroDoPrograma(const QString& texto) {
    for (int i = 0; i < 50 && !m_registro.contains(texto); ++i)
      if (m_programa.waitForReadyRead(200)) m_registro += QString::fromLocal8Bit(m_programa.readAll());
    return m_registro.contains(texto);
  }

  QProcess m_programa;
  QString m_host, m_espaco, m_registro;
};

TEST_F(FarmaciaReal, TabelaDePrecosDosMedicamentos) {
  AbrirLojaNova(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());

  // "Geral Rede": "Todos os Módulos", "Módulos do Menu Principal", its
  // sixth option starting with E, "Exibir o módulo Mirel no menu
  // principal".
  Passo(QStringLiteral("módulo da farmácia"));
  AbrirConfiguracao();
  ASSERT_FALSE(HasFatalFailure());
  OpcaoDaRede({QString(), QStringLiteral("m"), QStringLiteral("eeeeee")});
  SalvarConfiguracao(QStringLiteral("select instr(configuracao,'{varnelfiscalvisivelmirel}[T]')>0 from configgeral"),
                     QStringLiteral("1"));
  ASSERT_FALSE(HasFatalFailure());

  // The programme's payment form: a new row of the payment forms' table
  // ("Insert", its name, "Salvar").
  Passo(QStringLiteral("forma do programa"));
  AbrirNoPainel(QStringLiteral("Tabelas"), {"Right", "Right", "Right", "Right", "Right", "Right"});
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Forma de Pagamento*")));
  Teclas(QStringLiteral("Insert"));
  DigitarEnter(QStringLiteral("FARMACIA POPULAR"));
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select count(*) from formapag where descricao='FARMACIA POPULAR'"),
                           QStringLiteral("1")));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("Forma de Pagamento*")));

  // The company's pharmacy page: Tables, "Relação de empresas do grupo"
  // (the panel's sixth tile); "Ins", the company's short name, Enter;
  // Ctrl+Shift+Tab from the grid to the last page, "Mirel Farmácia", the
  // keys on its first field: the programme's user, password and
  // environment, its payment form (chosen in the forms' list that drops,
  // which hands the keys on), the emulated programme's host, namespace and
  // CA; "Salvar" (Alt+S), the group table's question "Sim".
  Passo(QStringLiteral("programa emulado"));
  ProgramaFarmacia();
  ASSERT_FALSE(HasFatalFailure());
  Passo(QStringLiteral("página da farmácia"));
  AbrirNoModulo(Modulo::Tabelas, QStringList(5, QStringLiteral("Right")));
  const QString empresas = QStringLiteral("*Empresas do Grupo*");
  ASSERT_TRUE(JanelaAtiva(empresas));
  Teclas(QStringLiteral("Insert"));
  Digitar(QStringLiteral("FARMACIA"));
  for (int i = 0; i < 3; ++i) Teclas(QStringLiteral("Tab"));
  DigitarEnter(QStringLiteral("11.222.333/0001-81"));
  Teclas(QStringLiteral("Ctrl+Shift+Tab"));
  for (const char* campo : {"FARMA01", "SENHA01", "Homologação"}) {
    Digitar(QString::fromUtf8(campo));
    Teclas(QStringLiteral("Tab"));
  }
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Lista de *")));
  DigitarEnter(QStringLiteral("FARMACIA POPULAR"));
  ASSERT_TRUE(JanelaAtiva(empresas));
  for (const QString& campo : {m_host, m_espaco, QStringLiteral("farmacia-ca.pem")}) {
    Digitar(campo);
    Teclas(QStringLiteral("Tab"));
  }
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(ResponderAte(QStringLiteral("Atenção"), QStringLiteral("Alt+S"),
                           [&] { return Valor(QStringLiteral("select count(*) from empresa")) == QLatin1String("1"); },
                           QStringLiteral("the company saved")));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',descricao,cnpj,farmaciausuario,farmaciasenha,farmaciaambiente,"
                                          "farmaciapagamento,farmaciahost,farmacianamespace,farmaciaca) from empresa"),
                           QStringLiteral("FARMACIA|11.222.333/0001-81|FARMA01|SENHA01|Homologação|FARMACIA POPULAR|%1|%2|farmacia-ca.pem")
                               .arg(m_host, m_espaco)));
  ASSERT_TRUE(JanelaAtiva(empresas));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(empresas));
  ASSERT_TRUE(MenuAtivo());

  // The list the shop received: one medicine, price A 12,00, cost 6,00,
  // price B 11,50 in the 19 % group (the window's default rate).
  {
    QFile f(PastaDoPrograma() + QStringLiteral("/abcfarma.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(LinhaAbcFarmaTeste(QStringLiteral("555"), QStringLiteral("AMOXICILINA"), QStringLiteral("7896004700014"),
                               {{400, "00000001200"}, {411, "00000000600"}, {422, "00000001150"}})
                .toLatin1() +
            "\r\n");
  }

  // "Importar arquivo de preço de medicamentos" (the panel's second tile):
  // "Siga" (Alt+S) opens the file window on the program's folder; the
  // file's name and Enter import it; "Sucesso" confirmed, Esc leaves.
  Passo(QStringLiteral("importação"));
  AbrirNoModuloLigado(1);
  const QString importacao = QStringLiteral("Importção dados ABCFarma");
  ASSERT_TRUE(JanelaAtiva(importacao));
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Selecione o TXT a importar")));
  ASSERT_TRUE(NadaPorCima(QStringLiteral("Selecione o TXT a importar")));
  DigitarEnter(QStringLiteral("abcfarma.txt"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Sucesso")));
  Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',descricao,unidade,format(precovenda,2),estoqueextra1) "
                                          "from estoque where codigofornecedor='7896004700014'"),
                           QStringLiteral("AMOXICILINA 500MG CX 20 COMP|UND|11.50|555")));
  ASSERT_TRUE(JanelaAtiva(importacao));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(importacao));
  ASSERT_TRUE(MenuAtivo());

  // The counter's machine and company: "Frente de Caixa", "Número do
  // Caixa", saved; then "Micro Local", "Empresa Padrão"'s company (past the
  // option tree and the tabs), whose list drops: the name and Enter choose
  // it; saved.
  Passo(QStringLiteral("caixa e empresa padrão"));
  NumeroDoCaixa(QStringLiteral("01"));
  ASSERT_FALSE(HasFatalFailure());
  AbrirConfiguracao();
  ASSERT_FALSE(HasFatalFailure());
  PaginaDaConfiguracao(QStringLiteral("Micro Local"));
  for (int i = 0; i < 4; ++i) Teclas(QStringLiteral("Tab"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Lista de *")));
  DigitarEnter(QStringLiteral("FARMACIA"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Configuração Global")));
  SalvarConfiguracao(QStringLiteral("select concat_ws('|',numerocaixa,empresalocal) from configgrl"),
                     QStringLiteral("01|FARMACIA"));
  ASSERT_FALSE(HasFatalFailure());

  // The pharmacist at the counter, the shop's owner: in "Tabela de
  // funcionário e vendedor" (the panel's fifth tile) on her row, Ctrl+Tab
  // to "Operacional", whose function's list drops: hers ("VENDEDOR", who
  // the sellers' search offers) chosen, which asks
  // to change her ("Sim"); Ctrl+Shift+Tab back to "Complemento", her
  // identity, Tab, her CPF; Ctrl+Shift+Tab back round to the last page,
  // "Mirel Farmácia", her programme password; "Salvar".
  Passo(QStringLiteral("farmacêutica"));
  AbrirNoModulo(Modulo::Tabelas, QStringList(4, QStringLiteral("Right")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Funcionário*")));
  Teclas(QStringLiteral("Ctrl+Tab"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Lista de funcao")));
  DigitarEnter(QStringLiteral("VENDEDOR"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me*")));
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Funcionário*")));
  Teclas(QStringLiteral("Ctrl+Shift+Tab"));
  Digitar(QStringLiteral("12.345.678-9"));
  Teclas(QStringLiteral("Tab"));
  Digitar(QStringLiteral("123.456.789-09"));
  Teclas(QStringLiteral("Ctrl+Shift+Tab"));
  Digitar(QStringLiteral("SENHAVEND"));
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',identidade,cpf,farmaciasenha,tipo) from vendedor where apelido='ANA'"),
                           QStringLiteral("12.345.678-9|123.456.789-09|SENHAVEND|VENDEDOR")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Funcionário*")));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("*Funcionário*")));
  ASSERT_TRUE(MenuAtivo());

  // The tax code the register's printer prints ("Tabela de Tributos") and
  // the medicine's tax situation (the products' second row: the list is in
  // the codes' order, the imported medicine after the shop's first product).
  Passo(QStringLiteral("tributo da impressora"));
  TributoDaImpressora();
  ASSERT_FALSE(HasFatalFailure());
  Passo(QStringLiteral("tributo do medicamento"));
  const QString medicamento = Valor(QStringLiteral("select codigo from estoque where codigofornecedor='7896004700014'"));
  TributoDoProduto(medicamento, 1, QStringLiteral("11.50"));
  ASSERT_FALSE(HasFatalFailure());

  // The counter ("Vendas de Balcão", the panel's fifth tile) of a shop with
  // no default customer or seller: the medicine's barcode typed stays whole
  // in the entry, nothing opens; Enter asks for the customer ("Vida do
  // Cliente": the name and Enter list it, Enter shows the account, Enter
  // chooses it), then for the seller ("Definição do Vendedor": the name,
  // Enter), each over the counter, and the line is the medicine's.
  Passo(QStringLiteral("balcão"));
  AbrirNoModuloLigado(4);
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Balcão"), 60000));
  Digitar(QStringLiteral("7896004700014"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Balcão")));
  Teclas(QStringLiteral("Return"));
  ClienteEVendedorNoBalcao(QStringLiteral("ANA"));
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',codigofornecedor,round(qtde),format(total,2)) from itbalcao"),
                           QStringLiteral("7896004700014|1|11.50")));
  EXPECT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',cliente,vendedor) from cfbalcao"),
                           QStringLiteral("CLIENTE PADRAO|ANA")));

  // "Autorização" (Alt+A): the authoriser over the counter, the keys on the
  // medicine's prescription date; Left to the patient's CPF (the customer
  // has none on record), typed; Enter on through the prescription's date
  // and time, the doctor's CRM and its state, the prescribed and the
  // requested quantities; "Enviar solicitação ao SUS" (Alt+E). The
  // emulated programme authorises it ("SUCESSO", Enter) and the request's
  // row is pre-authorised with the programme's number, the patient's and
  // the pharmacist's CPF sent.
  Passo(QStringLiteral("autorização"));
  Teclas(QStringLiteral("Alt+A"));
  const QString autorizador = QStringLiteral("Autorizador Farmácia Popular - SUS");
  ASSERT_TRUE(JanelaAtiva(autorizador));
  Teclas(QStringLiteral("Left"));
  for (const QString& campo : {QStringLiteral("529.982.247-25"),
                               QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 09:30:00"),
                               QStringLiteral("12345"), QStringLiteral("SP"), QStringLiteral("1"), QStringLiteral("1")})
    DigitarEnter(campo);
  Teclas(QStringLiteral("Alt+E"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("SUCESSO")));
  Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(JanelaFechada(autorizador));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Balcão")));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',status,codigofornecedor,cpfcli,crm,crmuf,"
                                          "format(qtdesolicitada,0),vendedor,length(codigoautsus)>0) from farmaciapopular"),
                           QString::fromUtf8("Pré-Autorizado|7896004700014|52998224725|12345|SP|1|ANA|1")));
  EXPECT_TRUE(NoRegistroDoPrograma(QStringLiteral("ServicoSolicitacaoWS")));

  // The sale to the register: F5 opens the payment preview over the counter
  // (the keys on its number); "Fazer Prévia" (Alt+F, not the bar's
  // "Farmácia") checks and lists the plan, "Enviar Caixa" (Alt+E) asks
  // (Alt+S) and hands the sale over as a pre-sale of the counter, its number
  // shown ("Atenção", Enter); the counter is empty again.
  Passo(QStringLiteral("enviar ao caixa"));
  EnviarAoCaixa();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',origem,format(total,2),cliente,"
                                          "(select count(*) from ittrans i where i.numero=t.numero)) from transito t"),
                           QStringLiteral("B|11.50|CLIENTE PADRAO|1")));
  EXPECT_TRUE(EsperarValor(QStringLiteral("select count(*) from itbalcao"), QStringLiteral("0")));

  // Several items on the next sale (the customer and the seller asked
  // again, as for the first): the counter stays whole on the screen, its
  // total and "Desc. %" with it, however long the item's line. Left with
  // the items, the question ("Sim") discards them.
  Passo(QStringLiteral("balcão com vários itens"));
  Digitar(QStringLiteral("7896004700014"));
  Teclas(QStringLiteral("Return"));
  ClienteEVendedorNoBalcao(QStringLiteral("ANA"));
  ASSERT_FALSE(HasFatalFailure());
  for (int i = 0; i < 3; ++i) DigitarEnter(QStringLiteral("7896004700014"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',count(*),format(sum(total),2)) from itbalcao"),
                           QStringLiteral("4|46.00")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Balcão")));
  EXPECT_TRUE(TodasNaTela());
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me*")));
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("Balcão")));
  EXPECT_TRUE(EsperarValor(QStringLiteral("select count(*) from itbalcao"), QStringLiteral("0")));

  // The register's machine gets its fiscal printer (on a machine with one
  // the counter warns it prints nothing): the model released by the
  // supervisor, cash and the programme's form among the printer's forms.
  ASSERT_TRUE(MenuAtivo());
  Passo(QStringLiteral("modelo da impressora"));
  ModeloDaImpressora();
  ASSERT_FALSE(HasFatalFailure());
  Passo(QStringLiteral("formas na impressora"));
  FormasNaImpressora({{"DINHEIRO", "Dinheiro", ""}, {"FARMACIA POPULAR", "Cheque", ""}});
  ASSERT_FALSE(HasFatalFailure());

  // The register ("Venda de Caixa Mirel", the panel's first tile): the
  // day's opening balance; F9 lists the counter's pre-sales over it
  // ("Capturar Balcão", the keys on its number): Down to the list, Enter
  // takes the pre-sale in, its line printed on a new coupon (the consumer's
  // document asked: "Não").
  Passo(QStringLiteral("caixa"));
  const QString preVenda = Valor(QStringLiteral("select numero from transito"));
  AbrirNoModuloLigado(0);
  SaldoInicial(QStringLiteral("50,00"));
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Frente de Caixa"), 60000));
  Passo(QStringLiteral("pré-venda no caixa"));
  Teclas(QStringLiteral("F9"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Capturar Balcão")));
  Teclas(QStringLiteral("Down"));
  Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me"), 60000));  // "deseja informar CPF do consumidor ...?"
  Teclas(QStringLiteral("Alt+N"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Frente de Caixa")));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',numero,codigofornecedor,round(qtde),format(total,2)) "
                                          "from itbalcao"),
                           preVenda + QStringLiteral("|7896004700014|1|11.50")));
  ASSERT_TRUE(EsperarNaFita(QStringLiteral("AMOXICILINA 500MG CX 20 COMP 1 x 11,50")));

  // F5: the programme confirms the authorisation ("SUCESSO", Enter) and
  // splits the payment: its share in its form, the rest in cash, as the
  // payment panel shows it; F2 closes the coupon with both forms, the
  // programme's receipt printed linked to it ("SUCESSO" again).
  Passo(QStringLiteral("pagamento do programa"));
  Teclas(QStringLiteral("F5"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("SUCESSO"), 60000));
  Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Frente de Caixa")));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',forma2,format(pagamento1,2),format(pagamento2,2)) "
                                          "from cfbalcao"),
                           QStringLiteral("FARMACIA POPULAR|4.60|6.90")));
  EXPECT_TRUE(NoRegistroDoPrograma(QStringLiteral("confirmarAutorizacao")));
  const int fitaAntesDoPagamento = Fita().size();
  Teclas(QStringLiteral("F2"));
  ASSERT_TRUE(ResponderAte(QStringLiteral("SUCESSO"), QStringLiteral("Return"),
                           [&] {
                             return Valor(QStringLiteral("select count(*) from venda")) == QLatin1String("1") &&
                                    Fita().mid(fitaAntesDoPagamento).join('\n').contains(QStringLiteral("VALOR MS: 6.90"));
                           },
                           QStringLiteral("the sale recorded and the programme's receipt printed")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Frente de Caixa"), 60000));
  EXPECT_TRUE(TodasNaTela());
  const QString venda = Valor(QStringLiteral("select numero from venda"));
  EXPECT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',format(total,2),cliente,vendedor,cupomfiscal<>'') from venda"),
                           QStringLiteral("11.50|CLIENTE PADRAO|ANA|1")));
  EXPECT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',codigo,round(qtde),format(total,2)) from vendadet"),
                           medicamento + QStringLiteral("|1|11.50")));
  EXPECT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',numero,status,format(precovenda,2),format(vlsus,2),"
                                          "format(vlpaciente,2)) from farmaciapopular"),
                           venda + QString::fromUtf8("|Venda Fechada|11.50|6.90|4.60")));
  EXPECT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',(select count(*) from transito),"
                                          "(select count(*) from ittrans),(select count(*) from itbalcao))"),
                           QStringLiteral("0|0|0")));
  for (const QString& linha : {QStringLiteral("TOTAL R$ 11,50"), QStringLiteral("DINHEIRO 4,60"),
                               QStringLiteral("CHEQUE 6,90"), preVenda,
                               QStringLiteral("PROGRAMA FARMACIA POPULAR DO BRASIL")})
    EXPECT_TRUE(EsperarNaFita(linha, 20000, fitaAntesDoPagamento));
  EXPECT_TRUE(NoRegistroDoPrograma(QStringLiteral("confirmarRecebimento")));

  // The register closed (Esc): the keys go back to the main window, the
  // messenger's panel shown again beside it without them. The authoriser's
  // look-up ("Autorizador Farmácia Popular (consulta e estorno)", the panel's
  // fourth tile) lies under no window, its buttons at the right edge
  // ("Editar medicamento") clear of the panel; Esc closes it.
  Passo(QStringLiteral("caixa fechado"));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("Frente de Caixa")));
  ASSERT_TRUE(JanelaAberta(QStringLiteral("Quorel")));
  ASSERT_TRUE(MenuAtivo());
  Passo(QStringLiteral("consulta do autorizador"));
  AbrirNoModuloLigado(3);
  ASSERT_TRUE(JanelaAtiva(autorizador));
  EXPECT_TRUE(NadaPorCima(autorizador));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(autorizador));
  EXPECT_TRUE(MenuAtivo());
}

}  // namespace
