// The workshop on the real display, from an empty folder: the owner
// switches the workshop module on and gives the machine its number; then a
// new service order by keys: its state from its list, the customer chosen
// in the customers' window, the car's plate registered on the way in the
// vehicles' window, a part typed by its code with 10 % off its line, the
// labour and its mechanic; the order printed, paid on its coupon (the
// line's discount printed under it, the coupon equal to the order) and
// found again on the pending
// list, every column of it seen. Every step waits for its window, checks it
// is the active one, wholly on the screen, and reads what it stored.
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <algorithm>

#include "roteiros_reais/roteiro_loja.h"

namespace {

class OficinaReal : public RoteiroLoja {};

TEST_F(OficinaReal, OrdemDeServico) {
  AbrirLojaNova(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());

  // The register's fiscal set-up (the machine's number, the printer's
  // model, its tax code, cash among its forms) and the shop's product's tax
  // situation: a paid order's coupon prints on it.
  CaixaComImpressora({{"DINHEIRO", "Dinheiro", ""}});
  ASSERT_FALSE(HasFatalFailure());
  Passo(QStringLiteral("tributo do produto"));
  TributoDoProduto(QStringLiteral("00001"));
  ASSERT_FALSE(HasFatalFailure());
  // The shop's file printer, the default (the order prints there), and the
  // sales' result centre, account and form the payment starts from.
  Passo(QStringLiteral("impressora e contas"));
  ContasDaLoja(QStringLiteral("LASER"), QStringLiteral("laser.txt"));
  ASSERT_FALSE(HasFatalFailure());
  // The labour sold on the orders: a product of the kind "Serviço" (its
  // list on "Complemento", Alt+1, by its first letter).
  Passo(QStringLiteral("mão de obra"));
  NovoProduto(QStringLiteral("00002"), QStringLiteral("MAO DE OBRA"), QStringLiteral("40,00"), QStringLiteral("80,00"));
  ASSERT_FALSE(HasFatalFailure());
  Teclas(QStringLiteral("Alt+1"));
  Digitar(QStringLiteral("S"));
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',tipoproduto,format(precovenda,2)) from estoque "
                                          "where codigo='00002'"),
                           QStringLiteral("Serviço|80.00")));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("Cadastro de Estoque*")));
  ASSERT_TRUE(MenuAtivo());

  // "Geral Rede": "Todos os Módulos", "Módulos do Menu Principal", its
  // ninth option starting with E, "Exibir o módulo Oficina no menu
  // principal".
  Passo(QStringLiteral("módulo da oficina"));
  AbrirConfiguracao();
  ASSERT_FALSE(HasFatalFailure());
  OpcaoDaRede({QString(), QStringLiteral("m"), QStringLiteral("eeeeeeeee")});
  SalvarConfiguracao(QStringLiteral("select instr(configuracao,'{varnelfiscalvisiveloficina}[T]')>0 from configgeral"),
                     QStringLiteral("1"));
  ASSERT_FALSE(HasFatalFailure());

  // "Abertura de O.S." (the panel's first tile): Alt+N a new order, whose
  // state's list drops ("MANUTENÇÃO" chosen), then the customer.
  Passo(QStringLiteral("ordem nova"));
  AbrirNoModuloLigado(0);
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Automação de Oficina*")));
  Teclas(QStringLiteral("Alt+N"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Lista de tiposer")));
  DigitarEnter(QStringLiteral("MANUT"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Automação de Oficina*")));
  // F3: the customers' window; the name and Enter list, Enter shows the
  // account, Enter again chooses it, and the keys are on the plate.
  Teclas(QStringLiteral("F3"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Vida do Cliente*")));
  DigitarEnter(QStringLiteral("CLIENTE PADRAO"));
  Teclas(QStringLiteral("Return"));
  Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Automação de Oficina*")));
  // The plate the register lacks: "Sim", and its row typed in the
  // vehicles' window (make, year, model, colour), Enter on to its end.
  Passo(QStringLiteral("veículo"));
  DigitarEnter(QStringLiteral("QWE1234"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me*")));  // "[Placa=QWE1234] não encontrado deseja criar ?"
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Nenhum Item Cadastrado")));  // the vehicles' window, empty
  for (const char* v : {"FIAT", "2020", "UNO", "PRATA"}) DigitarEnter(QString::fromLatin1(v));
  for (int i = 0; i < 4; ++i) Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',placa,marca,ano,modelo,cor,cliente) from veiculos"),
                           QStringLiteral("QWE1234|FIAT|2020|UNO|PRATA|CLIENTE PADRAO")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Automação de Oficina*")));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',left(numero,11),placa,cliente) from os"),
                           QStringLiteral("OS-00000001|QWE1234|CLIENTE PADRAO")));

  // Insert: a new line, the cursor on its code; the shop's product by its
  // code, Enter on through the quantity.
  Passo(QStringLiteral("peça"));
  Teclas(QStringLiteral("Insert"));
  DigitarEnter(QStringLiteral("00001"));
  DigitarEnter(QStringLiteral("2"));
  // The new shop's product has no stock: the notice is confirmed; Enter
  // past the price to the discount, 10 % off the line; Enter walks the
  // line's other cells until it is saved.
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Atenção")));  // "Saldo do Produto Ficará Negativo = -2"
  Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Automação de Oficina*")));
  Teclas(QStringLiteral("Return"));
  DigitarEnter(QStringLiteral("10"));
  const QString linhas = QStringLiteral("select count(*) from osdet");
  for (int i = 0; i < 10 && Valor(linhas) == QLatin1String("0"); ++i) Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',codigo,cast(qtde as double),format(precovenda,2),"
                                          "format(desconto,2),format(total,2)) from osdet"),
                           QStringLiteral("00001|2|10.00|10.00|18.00")));

  // The labour on a line of its own: the line the save opened given up
  // (Alt+C), Insert, its code and hours; Enter past the price, discount and
  // total to "Comissionado", whose search (F3) finds the mechanic by his
  // name; Enter on to the line's end saves it.
  Passo(QStringLiteral("mão de obra e mecânico"));
  Teclas(QStringLiteral("Alt+C"));
  Teclas(QStringLiteral("Insert"));
  DigitarEnter(QStringLiteral("00002"));
  DigitarEnter(QStringLiteral("1,5"));
  for (int i = 0; i < 3; ++i) Teclas(QStringLiteral("Return"));
  Teclas(QStringLiteral("F3"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Relação de Funcionários")));
  DigitarEnter(QStringLiteral("JOAO"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Automação de Oficina*")));
  for (int i = 0; i < 10 && Valor(linhas) == QLatin1String("1"); ++i) Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',codigo,cast(qtde as double),format(total,2),vendedor) "
                                          "from osdet where codigo='00002'"),
                           QStringLiteral("00002|1.5|120.00|JOAO DA SILVA")));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select format(total,2) from os"), QStringLiteral("138.00")));
  Teclas(QStringLiteral("Alt+C"));

  // F9: the print panel on the edition's one kind, "Modelo único PAF";
  // "Imprimir" (Alt+I) on the shop's printer puts the panel away. Each
  // vehicle caption printed once.
  Passo(QStringLiteral("impressão"));
  Teclas(QStringLiteral("F9"));
  Teclas(QStringLiteral("Alt+I"));
  // The shop's printer's file read back once it holds the order's plate.
  QString impresso;
  const auto impressa = [&](const QString& porque) {
    return Esperar(
        [&] {
          if (!QFileInfo::exists(PastaDoPrograma() + QStringLiteral("/laser.txt.pdf"))) return false;
          impresso = TextoDoPdfDoPrograma(QStringLiteral("laser.txt.pdf"));
          return impresso.contains(QStringLiteral("QWE1234"));
        },
        porque);
  };
  ASSERT_TRUE(impressa(QStringLiteral("the order printed on laser.txt.pdf")));
  for (const char* legenda : {"Placa:", "Marca:", "Modelo:", "Ano:", "Cor:"}) {
    SCOPED_TRACE(legenda);
    EXPECT_EQ(impresso.count(QString::fromLatin1(legenda)), 1) << impresso.toStdString();
  }
  EXPECT_TRUE(impresso.contains(QStringLiteral("MAO DE OBRA"))) << impresso.toStdString();
  EXPECT_TRUE(impresso.contains(QStringLiteral("138,00"))) << impresso.toStdString();
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Automação de Oficina*")));

  // F5: the payment, the issue date skipped; F2 puts the keys on the
  // cash page's form, whose list drops: "DINHEIRO"; F7 lays the row out on
  // the sales' centre and account, F8 records it.
  Passo(QStringLiteral("pagamento"));
  Teclas(QStringLiteral("F5"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Lançar Recebimentos*")));
  Teclas(QStringLiteral("F2"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Lista de formapag")));
  DigitarEnter(QStringLiteral("DINHEIRO"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Lançar Recebimentos*")));
  Teclas(QStringLiteral("F7"));
  const int fitaAntesDoCupom = Fita().size();
  Teclas(QStringLiteral("F8"));
  // The order's fiscal coupon prints before its payment is written; it
  // asks for the consumer's document first: "Não".
  const QString recebimento = QStringLiteral("select concat_ws('|',count(*),format(sum(valorprevisto),2),"
                                             "group_concat(formapagamento),group_concat(custoprincipal)) from recpag "
                                             "where documento like 'OS-%'");
  ASSERT_TRUE(ResponderAte(QStringLiteral("Responda-me"), QStringLiteral("Alt+N"),
                           [&] { return Valor(recebimento) != QLatin1String("0"); }, QStringLiteral("the payment")));
  ASSERT_TRUE(EsperarValor(recebimento, QStringLiteral("1|138.00|DINHEIRO|VENDAS")));
  // The coupon is the order: its DAV-OS, the part at its unit price with
  // the line's discount under it, the labour, the total and the cash; the
  // order keeps the coupon's number.
  for (const char* linha : {"DAV-OS", "001 00001 Teste de Produto 2 x 10,00", "DESCONTO ITEM 001 -2,00",
                            "002 00002 MAO DE OBRA", "TOTAL R$ 138,00", "DINHEIRO 138,00"})
    EXPECT_TRUE(EsperarNaFita(QString::fromUtf8(linha), 20000, fitaAntesDoCupom));
  const QString fita = Fita().mid(fitaAntesDoCupom).join(QLatin1Char('\n'));
  const QString coo = fita.section(QStringLiteral("COO:"), 1).left(6);
  EXPECT_EQ(coo.size(), 6) << fita.toStdString();
  EXPECT_TRUE(EsperarValor(QStringLiteral("select cupomfiscal from os"), coo)) << fita.toStdString();

  // The pending list: the order screen closed ("Sim") and opened again
  // (empty), F8 lists the orders over it; the customer's name and Enter
  // filter and put the keys on the list, Enter hands the order back. F9
  // prints the order brought back.
  Passo(QStringLiteral("pendentes"));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));  // "deseja sair do módulo de oficina ?"
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("Automação de Oficina*")));
  AbrirNoModuloLigado(0);
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Automação de Oficina*")));
  Teclas(QStringLiteral("F8"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Relação de Serviços")));
  DigitarEnter(QStringLiteral("CLIENTE PADRAO"));
  // Every column of the list seen on this screen: End, the row's last
  // column ("Operador"), scrolls nothing across; the window looks as it did
  // but for the current cell's mark (about 4,000 pixels change; a list
  // scrolled across to its last column changes some 16,000).
  {
    const TJanelaX lista = Tela.JanelaAtiva();
    // The window once it has settled: alike for half a second.
    const auto retrato = [&] {
      QImage atual = Tela.Fotografia().copy(lista.Cliente);
      int iguais = 0;
      Esperar(
          [&] {
            const QImage agora = Tela.Fotografia().copy(lista.Cliente);
            iguais = agora == atual ? iguais + 1 : 0;
            atual = agora;
            return iguais >= 12;
          },
          QStringLiteral("the list settled"), 5000);
      return atual;
    };
    const QImage antes = retrato();
    Teclas(QStringLiteral("End"));
    const QImage depois = retrato();
    Teclas(QStringLiteral("Home"));
    int mudados = 0;
    for (int y = 0; y < std::min(antes.height(), depois.height()); ++y)
      for (int x = 0; x < std::min(antes.width(), depois.width()); ++x)
        mudados += antes.pixel(x, y) != depois.pixel(x, y);
    EXPECT_LT(mudados, 8000) << "the list scrolled across to its last column: "
                             << Fotografar(QStringLiteral("colunas")).toStdString();
  }
  Passo(QStringLiteral("pendente escolhido"));
  Teclas(QStringLiteral("Return"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("Relação de Serviços")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Automação de Oficina*")));
  QFile::remove(PastaDoPrograma() + QStringLiteral("/laser.txt.pdf"));
  Teclas(QStringLiteral("F9"));
  Teclas(QStringLiteral("Alt+I"));
  ASSERT_TRUE(impressa(QStringLiteral("the order chosen from the pending list printed again")));
  EXPECT_TRUE(impresso.contains(QStringLiteral("138,00"))) << impresso.toStdString();
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Automação de Oficina*")));
}

}  // namespace
