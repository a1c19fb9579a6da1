// Orders from terminals: the table's sale reused or opened, the table
// occupied, the note, a missing table or product, two devices on one free
// table, the pizza composed on a terminal, the terminal pre-bill and its
// request file (read back by the independent reader).
#include "melvora_teste.h"

#include <QFile>

#include "platform/antes_do_comando.h"
#include "platform/banco.h"
#include "support/preconta_terminal.h"

namespace {

using MelvoraTerminal = TesteMelvora;

TEST_F(MelvoraTerminal, PedidoReusaCabecalhoEsvaziadoEOcupaAMesa) {
  Produto("12", "HAMBURGUER", 3.5);
  Rede("insert into venda (numero,tipo,empresa,placa,data) values ('VN-00000077/25','1','','','2025-03-10')");
  Proceda->RecnoMelvora.Text = "x";
  ASSERT_TRUE(Melvora->LancarVendaTerminal("ANA", "005", "12", "2", "S/CEBOLA", "", "01", 0));
  EXPECT_EQ(V("select count(*) from venda"), "1");
  EXPECT_EQ(V("select concat_ws('|',numero,placa,observacao,vendedor,cliente,data,total) from venda"),
            "VN-00000077/25|Mesa 005|Entrada:[14/03/2025 12:30:00]|ANA|CONSUMIDOR|2025-03-14|7.0000");
  EXPECT_EQ(V("select concat_ws('|',situacao,numerovenda,garcom) from mesas where mesa='005'"), "F|VN-00000077/25|ANA");
  EXPECT_EQ(V("select concat_ws('|',numero,detalhada,qtde,total,vendedor,tipo) from vendadet"),
            "VN-00000077/25|HAMBURGUER { S/CEBOLA }|2.0000|7.0000|ANA|1");
  EXPECT_EQ(Proceda->RecnoMelvora.Text, V("select recno from vendadet"));
  EXPECT_EQ(Saldo("12"), 98);

  // Another free table: no emptied header left, a new number. A note
  // carrying a quote is stored as typed.
  ASSERT_TRUE(Pedir("006", "12", "1", "D'Avila"));
  const QString nova = V("select numerovenda from mesas where mesa='006'");
  EXPECT_TRUE(nova.startsWith("VN-")) << nova.toStdString();
  EXPECT_NE(nova, "VN-00000077/25");
  EXPECT_EQ(V("select detalhada from vendadet where numero='" + nova + "'"), "HAMBURGUER { D'Avila }");
  // The occupied table takes the next item into its sale.
  ASSERT_TRUE(Pedir("005", "12"));
  EXPECT_EQ(V("select count(*) from vendadet where numero='VN-00000077/25'"), "2");
  EXPECT_EQ(N("select total from venda where numero='VN-00000077/25'"), 10.5);

  // "7" is no table "007", an unknown product is no product: nothing posted.
  const QString recno = Proceda->RecnoMelvora.Text;
  EXPECT_FALSE(Pedir("7", "12"));
  EXPECT_FALSE(Pedir("008", "999"));
  EXPECT_EQ(Proceda->RecnoMelvora.Text, recno);
  EXPECT_EQ(V("select situacao from mesas where mesa='008'"), "L");
  EXPECT_EQ(V("select count(*) from vendadet"), "3");
}

TEST_F(MelvoraTerminal, DoisTerminaisNaMesmaMesaLivreUmaVenda) {
  Produto("12", "HAMBURGUER", 3.5);
  // The other terminal opens the table on its own connection while this
  // one is about to post.
  TConexao outro;
  Proceda->CopiarConexaoRede(outro);
  AntesDoProximoComando([&] {
    outro.Executar("insert into venda (numero,tipo,empresa,placa,data) values ('VN-00000900/25','1','','Mesa 005',"
                   "'2025-03-14')");
    outro.Executar("update mesas set situacao='F',numerovenda='VN-00000900/25' where mesa='005'");
  });
  ASSERT_TRUE(Pedir("005", "12"));
  EXPECT_EQ(V("select count(*) from venda where placa='Mesa 005'"), "1");
  EXPECT_EQ(V("select numero from vendadet"), "VN-00000900/25");
}

TEST_F(MelvoraTerminal, PizzaDoTerminal) {
  QString agora;
  Melvora->LancarFatiasPizzaTerminal("192.168.0.5", "501", "8", "4", agora);
  EXPECT_EQ(agora, "4");
  Melvora->LancarFatiasPizzaTerminal("192.168.0.5", "502", "8", "4", agora);
  EXPECT_EQ(agora, "8");
  Melvora->LancarFatiasPizzaTerminal("192.168.0.5", "503", "8", "1", agora);
  EXPECT_EQ(agora, "9");
  EXPECT_EQ(Valor("select count(*) from pizzaterm", Proceda->Tmp.Database), "2");
  Melvora->ApagarFatiasPizzaTerminal("192.168.0.5");
  EXPECT_EQ(Valor("select count(*) from pizzaterm", Proceda->Tmp.Database), "0");
}

TEST_F(MelvoraTerminal, PreContaDoTerminalEArquivoDePedido) {
  Produto("10", "PRATO", 30);
  Produto("20", "SOBREMESA", 12.5);
  Produto("30", "CAFE", 5);
  Produto("TXSERVICO", "TAXA DE SERVIÇOS", 0, "tipoproduto='Serviço',tributaria='01'");
  for (const char* c : {"10", "20", "30"}) ASSERT_TRUE(Pedir("005", c));
  Rede("update vendadet set tipo='R' where codigo='30'");
  const QString n = V("select numerovenda from mesas where mesa='005'");
  ImpressoraPadraoPreConta = "BALCAO";
  PreContaPapel = "Genérica";
  ASSERT_TRUE(Melvora->CriarPreContaTerminal("005", 2, "", ""));
  EXPECT_EQ(V("select concat_ws('|',tipo,qtde,total,unidade,descricao) from vendadet where codigo='TXSERVICO'"),
            "G|1.0000|4.2500|UND|TAXA DE SERVIÇOS");
  EXPECT_EQ(N("select total from venda where numero='" + n + "'"), 46.75);
  EXPECT_EQ(V("select situacao from mesas where mesa='005'"), "C");
  EXPECT_EQ(Melvora->ImpressoesPedidas, QStringList{"PreContaGenerica|005|2|P|BALCAO|Genérica"});
  // A second pre-bill replaces the charge.
  ASSERT_TRUE(Melvora->CriarPreContaTerminal("005", 2, "", ""));
  EXPECT_EQ(V("select count(*) from vendadet where codigo='TXSERVICO'"), "1");
  EXPECT_EQ(N("select total from venda where numero='" + n + "'"), 46.75);

  // The request file of the terminal's pre-bill for another station.
  ASSERT_TRUE(Melvora->CriaArqPreContaTerminal("192.168.0.5", "5", "2", "CAIXA01", "Genérica"));
  QFile f(Proceda->PastaPrograma() + "/txt/preconta19216805.txt");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  EXPECT_TRUE(bytes.contains("Gen\xe9rica"));
  const LinhaPreContaLida l = LerLinhaPreConta(bytes);
  ASSERT_TRUE(l.Valida) << l.Erro.toStdString();
  EXPECT_EQ(l.Mesa, 5);
  EXPECT_EQ(l.Garcom, "JOAO");
  EXPECT_EQ(l.Pessoas, 2);
  EXPECT_EQ(l.Impressora, "CAIXA01");
  EXPECT_EQ(l.Papel, "Genérica");
}

}  // namespace
