// The TR100 driver over the emulated terminals on a pseudo-terminal line:
// an order line posted as the logged user, the refusals, a port missing or
// in use, a broken line reopened within the tick.
#include "melvora_teste.h"

#include <QSettings>

#include "platform/ca100.h"
#include "platform/microterminal_emulado.h"
#include "platform/porta_serial.h"
#include "restaurant/telas/microterminal_tr100.h"

namespace {

class Tr100 : public TesteMelvora {
protected:
  void SetUp() override {
    TesteMelvora::SetUp();
    MelvoraDb = Melvora.get();
    Produto("0123", "PICANHA", 50);
    Produto("77", "SUCO", 6);
    Rede("update mesas set situacao='C' where mesa='009'");
    Rede("update mesas set situacao='D' where mesa='010'");
    ASSERT_TRUE(Terminais.GravarCf100(Pasta()));
  }
  void TearDown() override {
    delete Driver.data();
    MelvoraDb = nullptr;
    TesteMelvora::TearDown();
  }
  void Abrir() {
    Driver = new TMicroterminalTr100;
    Driver->Timer1->stop();  // the test ticks
    Driver->showMinimized();
  }
  // One tick of the driver and the terminals reading their answers.
  void Tick() {
    Driver->Timer1Timer();
    Terminais.Processar();
  }
  TTr100Emulado Terminais{3};
  QPointer<TMicroterminalTr100> Driver;
};

TEST_F(Tr100, PedidoLancadoComoUsuarioERecusas) {
  Abrir();
  EXPECT_EQ(Driver->UltimoTerminal, 2);
  Terminais.Teclar(0, "5;123:2\r");
  Terminais.Teclar(1, "9;77:1\r");     // table in pre-bill
  Terminais.Teclar(2, "500;77:1\r");   // missing table
  Tick();
  EXPECT_EQ(Terminais.Respostas(0), QStringList{"OK"});
  EXPECT_EQ(Terminais.Respostas(1), QStringList{"Em Pre-Conta    "});
  EXPECT_EQ(Terminais.Respostas(2), QStringList{"Mesa nao Existe "});
  EXPECT_EQ(V("select concat_ws('|',v.numero,d.codigo,d.qtde,d.vendedor) from vendadet d join venda v on "
              "v.numero=d.numero where v.placa='Mesa 005'"),
            V("select numerovenda from mesas where mesa='005'") + "|0123|2.0000|ANA");
  EXPECT_EQ(Driver->Resposta[0], "OK");
  EXPECT_TRUE(Driver->Recebido[0].startsWith("5;123:2   "));
  EXPECT_EQ(Driver->Recebido[0].size(), 250);

  // An unknown product, also on a missing table; a decimal point.
  Terminais.Teclar(0, "5;999:1\r");
  Terminais.Teclar(1, "500;999:1\r");
  Terminais.Teclar(2, "6;77:1.5\r");
  Tick();
  EXPECT_EQ(Terminais.Respostas(0).last(), "Produto inexiste");
  EXPECT_EQ(Terminais.Respostas(1).last(), "Produto inexiste");
  EXPECT_EQ(Terminais.Respostas(2).last(), "OK");
  EXPECT_EQ(N("select qtde from vendadet where codigo='77'"), 1.5);
  EXPECT_EQ(V("select count(*) from vendadet"), "2");
  // A frame damaged on the line is not taken.
  Terminais.EnviarQuadroCorrompido(0, "5;77:1");
  Tick();
  EXPECT_EQ(Terminais.Respostas(0).size(), 2);
  EXPECT_EQ(V("select count(*) from vendadet"), "2");
  // A stray STX on the line loses nothing: the next frame is taken.
  ASSERT_TRUE(Terminais.Linha().Escrever(QByteArray(1, '\x02')));
  Terminais.Teclar(0, "5;77:1\r");
  Tick();
  EXPECT_EQ(Terminais.Respostas(0).size(), 3);
  EXPECT_EQ(Terminais.Respostas(0).value(2), "OK");
  EXPECT_EQ(V("select count(*) from vendadet"), "3");
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

TEST_F(Tr100, LinhaQuebradaReabertaNoTick) {
  Abrir();
  Terminais.Linha().Quebrar();
  Terminais.Teclar(0, "5;77:3\r");
  Tick();
  EXPECT_TRUE(Driver);
  EXPECT_EQ(Terminais.Respostas(0), QStringList{"OK"});
  EXPECT_EQ(N("select qtde from vendadet"), 3);
}

TEST_F(Tr100, PortaNaoEncontradaOuOcupadaFechaOForm) {
  // No line where Cf100 says.
  QSettings(Pasta() + "/Cf100.ini", QSettings::IniFormat).setValue("Cf100/Porta", Pasta() + "/nada");
  Abrir();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Erro 2 ao abrir porta de comunicação, Execute o Cf100 para Configurar a Porta  !!!"));
  EXPECT_EQ(Roteiro.Mensagens().back().Titulo, "Porta não encontrada");
  EXPECT_FALSE(Driver && Driver->isVisible());
  EXPECT_EQ(NTerm(), 0);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(Driver);

  // The line held by another program.
  ASSERT_TRUE(Terminais.GravarCf100(Pasta()));
  TComm outro;
  outro.SetDeviceName(Terminais.Linha().Porta());
  outro.SetMonitorEvents(0);
  outro.Open();
  Roteiro.Limpar();
  Abrir();
  EXPECT_TRUE(Roteiro.Mostrou("Porta Ocupada ! Verifique se outra aplicação não está utilizando a porta !!!"));
  EXPECT_EQ(Roteiro.Mensagens().back().Titulo, "Porta ocupada");
  EXPECT_FALSE(Driver && Driver->isVisible());
}

}  // namespace
