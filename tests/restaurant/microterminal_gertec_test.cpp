// The Gertec driver over emulated terminals connecting from their own
// loopback addresses: login, table, product with a note code, quantity
// rules, the end of an order with kitchen printing, the pre-bill (request
// file for a listed terminal, printed otherwise), pizza by slices, pending
// items taken back, screens held on an injected clock.
#include "melvora_teste.h"

#include <QFile>
#include <QSettings>

#include "platform/impressora_sistema.h"
#include "platform/microterminal_emulado.h"
#include "platform/pmtg.h"
#include "restaurant/telas/microterminal_gertec.h"
#include "support/impressora_arquivo.h"
#include "support/preconta_terminal.h"

namespace {

class Gertec : public TesteMelvora {
protected:
  void SetUp() override {
    TesteMelvora::SetUp();
    MelvoraDb = Melvora.get();
    Db->CriaObsCoz();
    Db->CriaTermPreConta();
    PrepararImpressoraArquivo(Pasta());
    QSettings ini(SistemaImpressao::ArquivoConfiguracao(), QSettings::IniFormat);
    ini.setValue("impressoras/COZINHA", "cozinha.prn");
    ini.sync();
    Proceda->ListarImpressoras();
    Rede("insert into vendedor (nome,senha) values ('JOAO','1234')");
    Produto("12", "BIFE ACEBOLADO COM FRITAS", 30, "impressoramelvora='COZINHA'");
    Produto("007", "AGUA", 3);
    Rede("update mesas set situacao='C' where mesa='009'");
    Rede("update mesas set situacao='D' where mesa='010'");
    QSettings pmtg(Pasta() + "/PMTG.ini", QSettings::IniFormat);
    pmtg.setValue("Servidor/Endereco", "127.0.0.1:0");
    pmtg.sync();
    m_unidade = UnidadeInteira;
    UnidadeInteira = "UN;PC";
    Driver = new TMicroTerminalGertec;
    Driver->TimerServidor->stop();  // the test ticks
    Driver->Relogio = [this] { return Agora; };
  }
  void TearDown() override {
    delete Driver.data();
    MelvoraDb = nullptr;
    TerminalImpAutomatica = false;
    UnidadeInteira = m_unidade;
    PreContaPapel.clear();
    ImpressoraPadraoPreConta.clear();
    RestaurarImpressoras();
    TesteMelvora::TearDown();
  }
  void Tick() {
    Driver->TimerServidorTimer();
    Terminais.Processar();
  }
  void Teclar(int t, const QByteArray& teclas) {
    Terminais.Teclar(t, teclas);
    Tick();
  }
  void Passar(int ms) {
    Agora += ms;
    Tick();
  }
  QString L1(int t = 3) { return Terminais.Visor(t).section('\n', 0, 0); }
  QString L2(int t = 3) { return Terminais.Visor(t).section('\n', 1, 1); }
  // Welcome, password and a table in ordering mode.
  void Entrar(int t, const QByteArray& mesa) {
    ASSERT_TRUE(Terminais.Conectar(t, PortaPMTG()));
    Teclar(t, "\r");
    Passar(500);
    Teclar(t, "1234\r");
    Teclar(t, mesa + "\r");
  }
  TGertecEmulado Terminais;
  QPointer<TMicroTerminalGertec> Driver;
  qint64 Agora = 1000;

private:
  QString m_unidade;
};

TEST_F(Gertec, PedidoDoGarcomAteACozinhaEAPreConta) {
  ASSERT_TRUE(Driver->ServidorIniciado);
  ASSERT_TRUE(Terminais.Conectar(3, PortaPMTG()));
  Teclar(3, "\r");
  EXPECT_EQ(L1(), "Seja bem vindo!     ");
  // The welcome holds only terminal 3: a key typed meanwhile waits for it.
  Passar(499);
  EXPECT_EQ(L1(), "Seja bem vindo!     ");
  Passar(1);
  EXPECT_EQ(L1(), "Senha do Garcom!    ");
  EXPECT_TRUE(Terminais.Editando(3));
  Teclar(3, "9999\r");
  EXPECT_EQ(L1(), "Senha incorreta     ");
  Passar(500);
  // An empty password (Enter alone) asks for it again: the terminal keeps
  // its line editing and the next password is read.
  Teclar(3, "\r");
  EXPECT_EQ(L1(), "Senha do Garcom!    ");
  EXPECT_TRUE(Terminais.Editando(3));
  Teclar(3, "\r");
  EXPECT_TRUE(Terminais.Editando(3));
  Teclar(3, "1234\r");
  EXPECT_EQ(L1(), "LANCAMENTO DE PEDIDO");
  EXPECT_EQ(L2(), "Informe a Mesa:     ");
  EXPECT_EQ(Terminais.Cursor(3), qMakePair(2, 16));

  // A missing table is refused.
  Teclar(3, "500\r");
  EXPECT_EQ(L1(), "Mesa nao existe!    ");
  Passar(600);
  EXPECT_EQ(L1(), "LANCAMENTO DE PEDIDO");
  // An idle table ("D": open, no order for a while) is a table in use: the
  // short product screen, as for an open table. Esc leaves it unordered.
  Teclar(3, "10\r");
  EXPECT_EQ(Driver->Terminais[3].Mesa, "010");
  EXPECT_EQ(L1(), "Prod:          Qt:  ");
  EXPECT_EQ(Driver->Terminais[3].Estado, 4);
  Teclar(3, "\x1b");
  EXPECT_EQ(L1(), "Senha do Garcom!    ");
  Teclar(3, "1234\r");
  Teclar(3, "5\r");
  EXPECT_EQ(Driver->Terminais[3].Mesa, "005");
  EXPECT_EQ(L1(), "Prod:          Qt:  ");
  // An unknown product.
  Teclar(3, "999\r");
  EXPECT_EQ(L1(), "Prod. nao cadastrado");
  Passar(1000);
  // 12 with note 3.
  Teclar(3, "12.3\r");
  EXPECT_EQ(L1(), "Prod:   12.3 Qt:1   ");
  EXPECT_EQ(L2(), "BIFE ACEBOLADO COM F");
  // A fraction of a whole unit is refused.
  Teclar(3, "1.5\r");
  EXPECT_EQ(Terminais.Visor(3), "Qtd. nao permitida  \n1,5                 ");
  Passar(1000);
  EXPECT_EQ(L1(), "Prod:   12.3 Qt:1   ");
  Teclar(3, "2\r");
  EXPECT_EQ(L1(), "Prod:          Qt:  ");
  EXPECT_EQ(V("select concat_ws('|',codigo,qtde,vendedor,detalhada) from vendadet"),
            "12|2.0000|JOAO|BIFE ACEBOLADO COM FRITAS { S/ACUCAR }");
  // 7 exists as 007.
  Teclar(3, "7\r");
  EXPECT_EQ(L1(), "Prod:  007 Qt:1     ");
  Teclar(3, "\r");
  EXPECT_EQ(V("select count(*) from vendadet where codigo='007'"), "1");

  // "." ends the order: the kitchen slip printed, the items sent.
  TerminalImpAutomatica = true;
  Teclar(3, ".\r");
  EXPECT_EQ(L1(), "Senha do Garcom!    ");
  EXPECT_EQ(V("select coalesce(converte,'') from vendadet where codigo='12'"), "C");
  QFile slip(Pasta() + "/cozinha.prn");
  ASSERT_TRUE(slip.open(QIODevice::ReadOnly));
  EXPECT_TRUE(slip.readAll().contains("BIFE ACEBOLADO"));

  // "/": the pre-bill of a terminal without a pre-bill printer is printed.
  Teclar(3, "1234\r");
  Teclar(3, "/");
  EXPECT_EQ(L1(), "**** PRE-CONTA *****");
  Teclar(3, "8\r");
  EXPECT_EQ(L1(), "A mesa esta livre!  ");
  Passar(600);
  Teclar(3, "5\r");
  EXPECT_EQ(L1(), "Qtd. de pessoas:    ");
  Teclar(3, "0\r");
  EXPECT_EQ(L1(), "Quantidade invalida!");
  ImpressoraPadraoPreConta = "BALCAO";
  Teclar(3, "2\r");
  EXPECT_EQ(Terminais.Visor(3).left(32 + 1), "Pre-conta Impressa? \nTecle ENTER!");
  EXPECT_EQ(V("select situacao from mesas where mesa='005'"), "C");
  EXPECT_EQ(Melvora->ImpressoesPedidas.size(), 1);

  // A listed terminal writes the request file and prints nothing.
  Rede("insert into termpreconta (ipterminal,impressora,precontapapel) values ('127.0.0.4','CAIXA01','Genérica')");
  ASSERT_TRUE(Terminais.Conectar(4, PortaPMTG()));
  Teclar(4, "\r");
  Passar(500);
  Teclar(4, "1234\r");
  Teclar(4, "/");
  Teclar(4, "5\r2\r");
  QFile pedido(Pasta() + "/txt/preconta127004.txt");
  ASSERT_TRUE(pedido.open(QIODevice::ReadOnly));
  const LinhaPreContaLida linha = LerLinhaPreConta(pedido.readAll());
  ASSERT_TRUE(linha.Valida) << linha.Erro.toStdString();
  EXPECT_EQ(linha.Mesa, 5);
  EXPECT_EQ(linha.Pessoas, 2);
  EXPECT_EQ(linha.Impressora, "CAIXA01");
  EXPECT_EQ(Melvora->ImpressoesPedidas.size(), 1);
  // Each request leaves its trail in the event log: the terminal, then
  // whether it is a listed one.
  QDate dia = QDate::fromString(Proceda->DataBase.Text, "dd/MM/yyyy");
  if (!dia.isValid()) dia = QDate::currentDate();
  EXPECT_EQ(V("select group_concat(substring_index(detalhe,'\r\n',-1) order by detalhe separator '|') from " +
              TFormProceda::TabelaLogDoMes(dia) + " where operacao='Terminal'"),
            "1 - numero ip terminal [127.0.0.3]|1 - numero ip terminal [127.0.0.4]|2 - ip encontrato na tabela, "
            "[005]|2 - sem Ip tabela, [005]");
  // A number the server never serves changes nothing.
  Driver->WndProc(29, 300);
  Driver->WndProc(31, 3);
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

TEST_F(Gertec, MesaEmPreContaEPendentesDoTerminal) {
  Rede("insert into vendedor (nome,senha) values ('RITA','55')");
  Entrar(3, "9");
  EXPECT_EQ(L1(), "Mesa em Pre-conta!  ");
  Teclar(3, "2\r");
  EXPECT_EQ(L1(), "Mesa em Pre-conta!  ");
  EXPECT_EQ(Driver->Terminais[3].Estado, 3);
  Teclar(3, "1\r");
  EXPECT_EQ(L1(), "Prod:          Qt:  ");
  Teclar(3, "*");
  EXPECT_EQ(L1(), "LANCAMENTO DE PEDIDO");
  Teclar(3, "6\r");
  Teclar(3, "7\r3\r");
  // Another station's item on the same table.
  ASSERT_TRUE(Pedir("006", "12"));
  Teclar(3, "*");
  EXPECT_EQ(L1(), "Imprimir pendentes  ");
  Teclar(3, "0\r");
  EXPECT_EQ(L1(), "Itens Excluidos     ");
  // Only this terminal's item went, its stock back, the total recomputed.
  EXPECT_EQ(V("select group_concat(codigo) from vendadet"), "12");
  EXPECT_EQ(Saldo("007"), 100);
  EXPECT_EQ(N("select total from venda where placa='Mesa 006'"), 30);
  Passar(600);
  EXPECT_EQ(L1(), "LANCAMENTO DE PEDIDO");
}

TEST_F(Gertec, PizzaPorFatias) {
  Produto("40", "PIZZA GRANDE", 0, "grupo='PIZ'");
  Produto("41", "CALABRESA", 30, "grupo='PIZ'");
  Produto("42", "PORTUGUESA", 40, "grupo='PIZ'");
  Produto("43", "MUSSARELA", 35, "grupo='PIZ'");
  Produto("44", "REFRIGERANTE", 5, "grupo='BEB'");
  Entrar(3, "5");
  Teclar(3, "..\r");
  EXPECT_EQ(L1(), "**** MODO PIZZA ****");
  Passar(800);
  EXPECT_EQ(L1(), "Prod:          Ft:  ");
  Teclar(3, "40\r");
  EXPECT_EQ(L1(), "Prod:   40 Ft:1     ");
  Teclar(3, "8\r");
  EXPECT_EQ(L1(), "Sabor:         Ft:  ");
  Teclar(3, "44\r");
  EXPECT_EQ(L1(), "  Grupo de Produto  ");
  Passar(800);
  for (const QByteArray s : {"41\r4\r", "42\r2\r", "43\r2\r"}) Teclar(3, s);
  EXPECT_EQ(L1(), "Efetivar a pizza    ");
  Teclar(3, "1\r");
  EXPECT_EQ(L1(), "Prod:          Qt:  ");
  EXPECT_EQ(V("select group_concat(concat(codigo,'=',qtde) order by recno) from vendadet"),
            "41=0.5000,42=0.2500,43=0.2500");
  EXPECT_EQ(Valor("select count(*) from pizzaterm", Proceda->Tmp.Database), "0");

  // The dearest flavour prices the pizza; slices beyond it are refused.
  Salao.Opcoes_.MaiorValorPizza = true;
  Rede("delete from vendadet");
  Teclar(3, "..\r");  // leaves pizza mode
  Teclar(3, "..\r");
  Passar(800);
  Teclar(3, "40\r8\r41\r4\r42\r5\r");
  EXPECT_EQ(L2(), "Fatias excedente    ");
  Passar(800);
  Teclar(3, "42\r4\r1\r");
  EXPECT_EQ(V("select group_concat(concat(codigo,'=',qtde,'@',precovenda) order by recno) from vendadet"),
            "41=0.5000@40.0000,42=0.5000@40.0000");
  // Giving up an unposted pizza only empties its composition.
  Teclar(3, "..\r..\r");
  Passar(800);
  Teclar(3, "40\r8\r41\r8\r0\r");
  EXPECT_EQ(L1(), "Sabores Excluidos   ");
  EXPECT_EQ(V("select count(*) from vendadet"), "2");
  EXPECT_EQ(Valor("select count(*) from pizzaterm", Proceda->Tmp.Database), "0");
}

TEST_F(Gertec, ServidorQueNaoIniciaNaoServeTerminais) {
  QSettings pmtg(Pasta() + "/PMTG.ini", QSettings::IniFormat);
  pmtg.setValue("Servidor/Endereco", "999.0.0.1:0");
  pmtg.sync();
  delete Driver.data();
  TMicroTerminalGertec falho;
  EXPECT_FALSE(falho.ServidorIniciado);
  EXPECT_TRUE(Roteiro.Mostrou("Falha na Inicialização do Servidor"));
  EXPECT_EQ(PortaPMTG(), 0);
}

}  // namespace
