// Kitchen printing on file printers: the hall's run per printer (service,
// cover, removed and pizza head rows left out, the pizza's flavours as
// fractions, the second printer when the first is missing, names that share
// a slip, the EPSON cut, the drawn thermal slips each on its printer), a
// terminal's run per waiter and printer with a missing printer leaving its
// items pending, and the cancellation slips (an item the kitchen had, a
// removal stopped by a missing kitchen printer). The raw jobs are read back
// by the slip reader of tests/support, the drawn ones as PDF text.
#include "melvora_teste.h"

#include <QFile>
#include <QSettings>

#include "platform/impressora_sistema.h"
#include "restaurant/dados/venda_mesa_dados.h"
#include "restaurant/modulo_restaurant.h"
#include "support/impressora_arquivo.h"
#include "support/pdf_lido.h"
#include "support/slip_cozinha.h"

namespace {

class CozinhaImpressao : public TesteMelvora {
protected:
  void SetUp() override {
    TesteMelvora::SetUp();
    PrepararImpressoraArquivo(Pasta());
    QSettings ini(SistemaImpressao::ArquivoConfiguracao(), QSettings::IniFormat);
    // COZINHA and BAR write to one file, so that their order shows.
    for (const auto& [nome, arquivo] : {std::pair{"COZINHA", "pedidos.prn"}, {"BAR", "pedidos.prn"},
                                        {"COZINHA1", "c1.prn"}, {"COZINHA2", "c2.prn"}})
      ini.setValue(QStringLiteral("impressoras/") + nome, QString::fromLatin1(arquivo));
    ini.sync();
    Proceda->ListarImpressoras();
    PreContaPapel.clear();
    ImpressoraPadraoPreConta.clear();
    Salao.Opcoes_.FracaoPizza = true;
    Salao.Opcoes_.LinhasTopo = 1;
    Salao.Opcoes_.LinhasRodape = 1;
  }
  void TearDown() override {
    PreContaPapel.clear();
    ImpressoraPadraoPreConta.clear();
    RestaurarImpressoras();
    TesteMelvora::TearDown();
  }
  QByteArray Arquivo(const QString& nome) {
    QFile f(Pasta() + "/" + nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void Apagar(const QString& nome) { QFile::remove(Pasta() + "/" + nome); }
  // A product on a kitchen printer (and a second one) with its paper.
  void Cozinha(const QString& codigo, const QString& descricao, const QString& impressora,
               const QString& papel = QString(), const QString& rede = QString()) {
    Produto(codigo, descricao, 10,
            QString("impressoramelvora='%1',impressoramelvorarede='%2',impressoramelvorapapel='%3'")
                .arg(impressora, rede, papel));
  }
  QString Numero(const QString& mesa) { return V("select numerovenda from mesas where mesa='" + mesa + "'"); }
  QString Enviado(const QString& codigo) {
    return V("select coalesce(converte,'') from vendadet where codigo='" + codigo + "'");
  }
};

TEST_F(CozinhaImpressao, SalaoUmSlipPorImpressora) {
  Cozinha("10", "PRATO FEITO", "COZINHA");
  Cozinha("11", "CERVEJA", "BAR");
  Cozinha("12", "AGUA", "FALTA", QString(), "BAR");
  Cozinha("TXSERVICO", "TAXA DE SERVIÇOS", "COZINHA");
  Cozinha("COUVERT", "COUVERT", "COZINHA");
  Cozinha("14", "SOBREMESA", "COZINHA");
  Cozinha("20", "PIZZA GRANDE", "COZINHA");
  Cozinha("21", "CALABRESA", "COZINHA");
  Cozinha("22", "MUSSARELA", "COZINHA");
  Cozinha("23", "SALADA POR KG", "COZINHA");
  for (const char* c : {"10", "11", "12", "TXSERVICO", "COUVERT", "14", "20", "21", "22", "23"})
    ASSERT_TRUE(Pedir("005", c));
  // Half a kilo of a weighed dish is its weight, not a pizza's half.
  Rede("update vendadet set qtde=0.5 where codigo='23'");
  Rede("update vendadet set tipo='R' where codigo='14'");
  const QString mestre = V("select recno from vendadet where codigo='20'");
  Rede("update vendadet set lote='Master' where codigo='20'");
  Rede("update vendadet set lote='" + mestre + "',qtde=0.5 where codigo in ('21','22')");
  Rede("update vendadet set detalhada='PRATO FEITO { BEM PASSADO }' where codigo='10'");
  Salao.Opcoes_.FastFoodPapel = "EPSON TM-T81";
  const QString n = Numero("005");

  Melvora->CriaGrupoImpressaoSalao("Salao", "005", n);
  const SlipsCozinhaLidos lidos = LerSlipsCozinha(Arquivo("pedidos.prn"), false, 1, 1);
  ASSERT_EQ(lidos.Erro, "") << Arquivo("pedidos.prn").toStdString();
  ASSERT_EQ(lidos.Slips.size(), 2);
  // BAR sorts first; the water went to its second printer.
  const SlipCozinhaLido& bar = lidos.Slips[0];
  ASSERT_EQ(bar.Itens.size(), 2);
  EXPECT_EQ(bar.Itens[0].Descricao, "CERVEJA");
  EXPECT_EQ(bar.Itens[1].Descricao, "AGUA");
  const SlipCozinhaLido& cozinha = lidos.Slips[1];
  QStringList itens;
  for (const ItemSlipLido& i : cozinha.Itens) itens << i.Qtde + "|" + i.Descricao + "|" + i.Nota;
  EXPECT_EQ(itens,
            (QStringList{"1   |PRATO FEITO|BEM PASSADO", "1/2|CALABRESA|", "1/2|MUSSARELA|", "0,5 |SALADA POR KG|"}));
  EXPECT_EQ(cozinha.Mesa, "005");
  EXPECT_EQ(cozinha.Garcom, "JOAO");
  EXPECT_EQ(cozinha.Pedido, n);
  EXPECT_EQ(cozinha.Data, "14/03/2025");
  EXPECT_EQ(cozinha.Hora, "12:30:");
  EXPECT_EQ(cozinha.Operador, "ANA");
  EXPECT_TRUE(bar.Corte && cozinha.Corte);
  EXPECT_FALSE(cozinha.Reimpressao);
  // What printed is sent; service, cover, the removed item and the pizza's head are not.
  for (const char* c : {"10", "11", "12", "21", "22"}) EXPECT_EQ(Enviado(c), "C") << c;
  for (const char* c : {"TXSERVICO", "COUVERT", "14", "20"}) EXPECT_EQ(Enviado(c), "") << c;

  // Nothing pending: nothing printed. A reprint of an item emptied again:
  // the banner, and no cut with another ticket printer.
  Apagar("pedidos.prn");
  Melvora->CriaGrupoImpressaoSalao("Salao", "005", n);
  EXPECT_TRUE(Arquivo("pedidos.prn").isEmpty());
  Rede("update vendadet set converte='' where codigo='11'");
  Salao.Opcoes_.FastFoodPapel = "BEMATECH - MP20MI";
  Melvora->CriaGrupoImpressaoSalao("Reimpressao", "005", QString());
  const SlipsCozinhaLidos reimpressao = LerSlipsCozinha(Arquivo("pedidos.prn"), false, 1, 1);
  ASSERT_EQ(reimpressao.Erro, "");
  ASSERT_EQ(reimpressao.Slips.size(), 1);
  EXPECT_TRUE(reimpressao.Slips[0].Reimpressao);
  EXPECT_FALSE(reimpressao.Slips[0].Corte);
  EXPECT_EQ(reimpressao.Slips[0].Pedido, n);
}

// The fast-food list: every item not taken out of the sale, marked
// collected; the slip has no table, the ticket and the attendant.
TEST_F(CozinhaImpressao, FastFood) {
  Cozinha("10", "X-BURGUER", "COZINHA");
  Cozinha("11", "BATATA", "COZINHA");
  Proceda->VarnelLocal.Executar(
      "insert into itbalcao (codigo,empresa,descricao,qtde,vendedor,imprimiu,detalhada) values "
      "('10','','X-BURGUER',2,'LIA','','X-BURGUER { S/CEBOLA }'),('11','','BATATA',1,'','E','BATATA')");
  Salao.Senha = 12;
  Melvora->CriaGrupoImpressaoSalao("fastfood", "005", "VN-00000042/25");
  const QByteArray job = Arquivo("pedidos.prn");
  EXPECT_TRUE(job.contains("\x0eSenha:12 Atendente:LIA\x12\x14\n\r\x0ePedido:VN-00000042/25\n\r")) << job.toStdString();
  EXPECT_TRUE(job.contains("\x0e 2    - X-BURGUER\n\r\x0eS/CEBOLA\n\r"));
  EXPECT_FALSE(job.contains("BATATA"));
  EXPECT_EQ(Valor("select group_concat(imprimiu order by codigo) from itbalcao", Proceda->VarnelLocal.Database), "P,E");
}

TEST_F(CozinhaImpressao, NomesQueDividemUmSlip) {
  // "LX 300": printers differing in a digit share the first one's slip.
  Cozinha("30", "BIFE", "COZINHA1", "LX 300");
  Cozinha("31", "ARROZ", "COZINHA2", "LX 300");
  ASSERT_TRUE(Pedir("005", "30"));
  ASSERT_TRUE(Pedir("005", "31"));
  Melvora->CriaGrupoImpressaoSalao("Salao", "005", Numero("005"));
  const QByteArray c1 = Arquivo("c1.prn");
  EXPECT_TRUE(c1.contains("\x0f\x0e 1    - BIFE\n\r")) << c1.toStdString();
  EXPECT_TRUE(c1.contains("\x0f\x0e 1    - ARROZ\n\r"));
  EXPECT_EQ(c1.count("\x0f------------------------------------------\n\r"), 2);
  EXPECT_TRUE(Arquivo("c2.prn").isEmpty());
  // "PROCOMP": one drawn slip each, on each printer.
  Cozinha("32", "FEIJAO", "COZINHA1", "PROCOMP");
  Cozinha("33", "FAROFA", "COZINHA2", "PROCOMP");
  ASSERT_TRUE(Pedir("006", "32"));
  ASSERT_TRUE(Pedir("006", "33"));
  Melvora->CriaGrupoImpressaoSalao("Salao", "006", Numero("006"));
  EXPECT_TRUE(QFile::exists(Pasta() + "/c1.prn.pdf"));
  EXPECT_TRUE(QFile::exists(Pasta() + "/c2.prn.pdf"));
  EXPECT_EQ(Enviado("32"), "C");
  EXPECT_EQ(Enviado("33"), "C");
}

// The thermal layout ("Genérica" paper, a terminal's pre-bill paper of a
// drawn model): the hall's and a terminal's slips each drawn on its own
// product's printer; the default printer gets none and stays the default.
TEST_F(CozinhaImpressao, TermicaCadaSlipNaImpressoraDoProduto) {
  {
    QSettings ini(SistemaImpressao::ArquivoConfiguracao(), QSettings::IniFormat);
    ini.setValue("impressoras/PIZZARIA", "pizzaria.prn");
    ini.setValue("impressoras/COPA", "copa.prn");
  }
  Proceda->ListarImpressoras();
  Cozinha("30", "PIZZA CALABRESA", "PIZZARIA", "Genérica");
  Cozinha("31", "SUCO DE LARANJA", "COPA", "Genérica");
  ASSERT_TRUE(Pedir("005", "30"));
  ASSERT_TRUE(Pedir("005", "31"));
  Melvora->CriaGrupoImpressaoSalao("Salao", "005", Numero("005"));
  const QString c1 = TextoDoPdf(Pasta() + "/pizzaria.prn.pdf"), c2 = TextoDoPdf(Pasta() + "/copa.prn.pdf");
  EXPECT_TRUE(c1.contains("PIZZA CALABRESA")) << c1.toStdString();
  EXPECT_FALSE(c1.contains("SUCO"));
  EXPECT_TRUE(c2.contains("SUCO DE LARANJA")) << c2.toStdString();
  EXPECT_FALSE(c2.contains("PIZZA"));
  EXPECT_FALSE(QFile::exists(Pasta() + "/laser.prn.pdf"));
  EXPECT_EQ(Enviado("30"), "C");
  EXPECT_EQ(Enviado("31"), "C");
  EXPECT_EQ(ImpressoraDesenho().Selecionada().Nome, "Laser");

  // A terminal's run on a drawn pre-bill model.
  PreContaPapel = "Bematech - MP4200TH";
  Apagar("pizzaria.prn.pdf");
  Apagar("copa.prn.pdf");
  ASSERT_TRUE(Melvora->LancarVendaTerminal("ANA", "006", "31", "1", "", "", "01", 0));
  ASSERT_TRUE(Melvora->LancarVendaTerminal("ANA", "006", "30", "1", "", "", "01", 0));
  EXPECT_TRUE(Melvora->ImprimirProdutoTerminal("006", "ANA", ""));
  EXPECT_TRUE(TextoDoPdf(Pasta() + "/pizzaria.prn.pdf").contains("PIZZA CALABRESA"));
  EXPECT_TRUE(TextoDoPdf(Pasta() + "/copa.prn.pdf").contains("SUCO DE LARANJA"));
  EXPECT_FALSE(QFile::exists(Pasta() + "/laser.prn.pdf"));
  EXPECT_EQ(ImpressoraDesenho().Selecionada().Nome, "Laser");
}

// Taking an item off a table: an item the kitchen already had gets its
// "Cancelamento Item" slip on its printer; a removal whose kitchen printer
// is set but missing stops, the item and its stock as they were.
TEST_F(CozinhaImpressao, ItemCanceladoAvisaACozinhaOuParaSemImpressora) {
  LigarImpressoesMelvora(*Melvora);
  Cozinha("10", "PRATO FEITO", "COZINHA");
  Cozinha("11", "CERVEJA", "FALTA");
  ASSERT_TRUE(Pedir("005", "10", "2"));
  ASSERT_TRUE(Pedir("005", "11"));
  const QString n = Numero("005");
  Melvora->CriaGrupoImpressaoSalao("Salao", "005", n);
  ASSERT_EQ(Enviado("10"), "C");
  Apagar("pedidos.prn");
  TCancelamentoItem c;
  c.Mesa = "005";
  c.Numero = n;
  c.Recno = V("select recno from vendadet where codigo='10'").toLongLong();
  c.Qtde = 1;
  EXPECT_EQ(Melvora->CancelarItem(c), TItemCancelado::Feito);
  const QByteArray slip = Arquivo("pedidos.prn");
  EXPECT_TRUE(slip.contains("\x0e  Cancelamento Item \n\r")) << slip.toStdString();
  EXPECT_TRUE(slip.contains("\x0eMesa:005\n\r"));
  EXPECT_TRUE(slip.contains("\x0eProduto:PRATO FEITO\n\r"));
  // How much of it the kitchen stops making.
  EXPECT_TRUE(slip.contains("\x0eQtde:1\n\r")) << slip.toStdString();
  EXPECT_EQ(N("select qtde from vendadet where codigo='10'"), 1);
  // An item never sent: no slip.
  Apagar("pedidos.prn");
  Cozinha("12", "AGUA", "COZINHA");
  ASSERT_TRUE(Pedir("005", "12"));
  c.Recno = V("select recno from vendadet where codigo='12'").toLongLong();
  EXPECT_EQ(Melvora->CancelarItem(c), TItemCancelado::Feito);
  EXPECT_TRUE(Arquivo("pedidos.prn").isEmpty());

  // The hall's grid with the cancellation slips on: the beer's kitchen
  // printer is missing, so nothing is taken off.
  Salao.Opcoes_.ImprimeCancelamento = true;
  Focar("005");
  ASSERT_TRUE(Melvora->VendaDet.IrPara(V("select recno from vendadet where codigo='11'").toLongLong()));
  EXPECT_FALSE(Melvora->ExcluirItem());
  EXPECT_TRUE(Roteiro.Mostrou("a impressora [FALTA] não foi encontrada")) << Roteiro.Textos().toStdString();
  EXPECT_EQ(V("select count(*) from vendadet where codigo='11'"), "1");
  EXPECT_EQ(Saldo("11"), 99);
  // (The two cancelled above have a cancellation sale each; the beer none.)
  const QString cervejaCancelada =
      "select count(*) from venda v join vendadet d on d.numero=v.numero where v.tipo='C' and d.codigo='11'";
  EXPECT_EQ(V("select count(*) from venda where tipo='C'"), "2");
  EXPECT_EQ(V(cervejaCancelada), "0");
  // Its printer back: the slips, then the item off.
  Rede("update estoque set impressoramelvora='COZINHA' where codigo='11'");
  Apagar("pedidos.prn");
  ASSERT_TRUE(Melvora->VendaDet.IrPara(V("select recno from vendadet where codigo='11'").toLongLong()));
  EXPECT_TRUE(Melvora->ExcluirItem()) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Arquivo("pedidos.prn").contains("\x0eProduto:CERVEJA\n\r"));
  EXPECT_EQ(V("select count(*) from vendadet where codigo='11' and numero='" + n + "'"), "0");
  EXPECT_EQ(V(cervejaCancelada), "1");
  EXPECT_EQ(Saldo("11"), 100);
}

TEST_F(CozinhaImpressao, TerminalPorGarcomEImpressoraFaltando) {
  Cozinha("10", "PRATO", "cozinha ");
  Cozinha("11", "CERVEJA", "COZINHA");
  Cozinha("12", "SUCO", "FALTA");
  Cozinha("TXSERVICO", "TAXA DE SERVIÇOS", "COZINHA");
  ASSERT_TRUE(Melvora->LancarVendaTerminal("ANA", "005", "10", "1", "S/SAL", "", "01", 0));
  ASSERT_TRUE(Melvora->LancarVendaTerminal("BETO", "005", "11", "0,5", "", "", "01", 0));
  ASSERT_TRUE(Melvora->LancarVendaTerminal("CARLA", "005", "12", "1", "", "", "01", 0));
  ASSERT_TRUE(Melvora->LancarVendaTerminal("ANA", "005", "TXSERVICO", "1", "", "", "01", 0));
  EXPECT_FALSE(Melvora->ImprimirProdutoTerminal("005", "ANA", ""));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, a impressora associada [FALTA] não foi encontrada na lista de impressoras "
                              "disponiveis não será possível Imprimir !!!"))
      << Roteiro.Textos().toStdString();
  const SlipsCozinhaLidos lidos = LerSlipsCozinha(Arquivo("pedidos.prn"), true, 1, 1);
  ASSERT_EQ(lidos.Erro, "") << Arquivo("pedidos.prn").toStdString();
  ASSERT_EQ(lidos.Slips.size(), 2);
  EXPECT_EQ(lidos.Slips[0].Garcom, "ANA");
  EXPECT_EQ(lidos.Slips[0].Itens.value(0).Descricao, "PRATO");
  EXPECT_EQ(lidos.Slips[0].Itens.value(0).Nota, "S/SAL");
  EXPECT_EQ(lidos.Slips[1].Garcom, "BETO");
  EXPECT_EQ(lidos.Slips[1].Itens.value(0).Qtde, "1/2");
  EXPECT_EQ(lidos.Slips[1].Hora, "12:30");
  EXPECT_EQ(Enviado("10"), "C");
  EXPECT_EQ(Enviado("11"), "C");
  EXPECT_EQ(Enviado("12"), "");
  EXPECT_EQ(Enviado("TXSERVICO"), "");
  QDate dia = QDate::fromString(Proceda->DataBase.Text, "dd/MM/yyyy");
  if (!dia.isValid()) dia = QDate::currentDate();
  EXPECT_EQ(V("select count(*) from " + TFormProceda::TabelaLogDoMes(dia) + " where operacao='Impressão Melvora'"),
            "3");
  // Once the printer is there, the next run prints what was left.
  Rede("update estoque set impressoramelvora='BAR' where codigo='12'");
  Apagar("pedidos.prn");
  EXPECT_TRUE(Melvora->ImprimirProdutoTerminal("005", "ANA", ""));
  const SlipsCozinhaLidos depois = LerSlipsCozinha(Arquivo("pedidos.prn"), true, 1, 1);
  ASSERT_EQ(depois.Slips.size(), 1);
  EXPECT_EQ(depois.Slips[0].Garcom, "CARLA");
  EXPECT_EQ(Enviado("12"), "C");
}

TEST_F(CozinhaImpressao, Cancelamentos) {
  Cozinha("40", "PICANHA NA CHAPA", "", "Procomp");
  Cozinha("41", "CAIPIRINHA", "COZINHA", "LX 300");
  Cozinha("42", "REFRIGERANTE", "FALTA", "", "BAR");
  Cozinha("43", "VINHO", "FALTA", "", "SUMIU");
  // Without kitchen printers: the generic slip on the default printer.
  EXPECT_TRUE(Melvora->CancelarProdutoCozinhaTerminal("005", "40", "1"));
  EXPECT_EQ(Arquivo("laser.prn"), QByteArray(" \n\r \n\r\x14" + QByteArray(48, '-') +
                                             "\n\r\x0e  Cancelamento Item \n\r\x14" + QByteArray(47, '-') +
                                             "\n\r\x0eMesa:005\n\r\x0eProduto:PICANHA NA CHAPA\n\r\x0eQtde:1\n\r" +
                                             QByteArray(48, '-') + "\n\r \n\r \n\r"));
  // "LX 300": none. The second printer when the first is missing, no warning.
  EXPECT_TRUE(Melvora->CancelarProdutoCozinhaTerminal("005", "41", "1"));
  EXPECT_TRUE(Arquivo("pedidos.prn").isEmpty());
  EXPECT_TRUE(Melvora->CancelarProdutoCozinhaTerminal("005", "42", "1"));
  EXPECT_TRUE(Arquivo("pedidos.prn").contains("\x0eProduto:REFRIGERANTE\n\r"));
  EXPECT_FALSE(Roteiro.Mostrou("não foi encontrada"));
  // Neither there: both told, the caller told to stop.
  EXPECT_FALSE(Melvora->CancelarProdutoCozinhaTerminal("005", "43", "1"));
  EXPECT_TRUE(Roteiro.Mostrou("a impressora [SUMIU] não foi encontrada"));
  EXPECT_TRUE(Roteiro.Mostrou("a impressora [FALTA] não foi encontrada"));

  // "CANCELAMENTO DE ITENS" on the default printer (no pre-bill printer).
  Produto("50", "FILÉ À PARMEGIANA", 12.5);
  ASSERT_TRUE(Pedir("005", "50", "3"));
  const QString recno = V("select recno from vendadet where codigo='50'");
  Apagar("laser.prn");
  Melvora->ImprimirCancelamento("005 - " + Numero("005"), recno, "50", "2");
  const QByteArray dois = Arquivo("laser.prn");
  EXPECT_TRUE(dois.contains("\n\rFILE A PARMEGIANA  2          12,50        25,00\n\r")) << dois.toStdString();
  EXPECT_TRUE(dois.contains("\x0eGarcom:JOAO\n\r"));
  // "0": the item's own quantity and total, on the pre-bill printer.
  ImpressoraPadraoPreConta = "BAR";
  Apagar("pedidos.prn");
  Melvora->ImprimirCancelamento("005", recno, "50", "0");
  EXPECT_TRUE(Arquivo("pedidos.prn").contains("\n\rFILE A PARMEGIANA  3          12,50        37,50\n\r"));
}

}  // namespace
