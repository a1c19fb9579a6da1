// The register's devices, offscreen: the barcode reader on a pseudo-terminal
// (the port component entering on every second event, the reader thread
// entering each code, a busy port refusing the opening) and the scale (the
// C&F frames on a pseudo-terminal, the Toledo automatic weighing, the
// Filizola attach codes).
#include "../caixa_teste.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSerialPort>
#include <QTemporaryDir>

#include <sys/file.h>

#include "platform/balanca_emulada.h"
#include "platform/leitor_serial.h"
#include "platform/porta_serial.h"
#include "pos/telas/balcao.h"
#include "shared/dados/configuracao.h"
#include "shared/rotinas_numero.h"
#include "support/pty_teste.h"

namespace {

class DispositivosTeste : public TesteCaixa {
protected:
  void SetUp() override {
    TesteCaixa::SetUp();
    Db->CriaVendedor();
    Local("insert into vendedor (empresa,nome,percentual) values ('','JOAO',0)");
    Local("insert into tributo (codigo,codigofiscal) values ('01','1700')");
    // A product read by its barcode (the factory code).
    Produto("00777", "LEITE", 2.5, "codigofornecedor='7891234567895'");
    Produto("00005", "QUEIJO", 10);
    QtdeMultiplicar = 1;
    EstoqueNegativo = false;
    ConverterDolar = true;
    BalancaEmulada() = TBalancaEmulada();
  }
  void TearDown() override {
    FecharCaixa();
    qunsetenv("VARNEL_PORTAS_SERIAIS");
    PortaBalanca = 0;
    TesteCaixa::TearDown();
  }
  void Ajustes(const QString& colunas) { Local("update configgrl set " + colunas); }
  QString Itens() {
    QStringList r;
    TConsulta q(&Proceda->VarnelLocal);
    q.SetSQL("select codigo,qtde from itbalcao order by recno");
    q.Open();
    for (; !q.Eof(); q.Next())
      r << q.Fields(0).AsString() + " x " + RotinasNumero::TextoGeral(q.Fields(1).AsFloat());
    return r.join("; ");
  }
};

TEST_F(DispositivosTeste, ComPort1EntraNoSegundoEvento) {
  TParPty pty;
  Ajustes("LeitorSerial='Leitor Serial',LeitorPorta='" + pty.Dispositivo + "',LeitorBaudrate='4800'");
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(b->ComPort1->isOpen());
  EXPECT_EQ(b->ComPort1->baudRate(), 4800);
  ASSERT_TRUE(pty.Escrever("789-12"));
  ASSERT_TRUE(EsperarAte([&] { return b->DEntrada->text() == QLatin1String("78912"); }));
  EXPECT_EQ(Itens(), "");
  ASSERT_TRUE(pty.Escrever("34567895\r"));
  ASSERT_TRUE(EsperarAte([&] { return !Itens().isEmpty(); }))
      << b->DEntrada->text().toStdString() << Roteiro.Textos().toStdString();
  EXPECT_EQ(Itens(), "00777 x 1");
  // Any other rate keeps 9600.
  FecharCaixa();
  Ajustes("LeitorBaudrate='19200'");
  b = Abrir();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->ComPort1->baudRate(), 9600);
}

TEST_F(DispositivosTeste, LeitorSymbolPelaThread) {
  TParPty pty;
  Ajustes("LeitorSerial='Symbol LS7708',LeitorPorta='" + pty.Dispositivo + "'");
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  // The thread alone reads the port.
  ASSERT_TRUE(b->LeitorSerialThread && b->LeitorSerialThread->Ligado());
  EXPECT_FALSE(b->ComPort1->isOpen());
  ASSERT_TRUE(pty.Escrever("7891234"));
  ASSERT_TRUE(pty.Escrever("567895\r"));
  ASSERT_TRUE(EsperarAte([&] { return !Itens().isEmpty(); }))
      << b->DEntrada->text().toStdString() << Roteiro.Textos().toStdString();
  EXPECT_EQ(Itens(), "00777 x 1");
  // After a pause the next code is an item of its own.
  ASSERT_TRUE(pty.Escrever("7891234567895\r"));
  ASSERT_TRUE(EsperarAte([&] { return Itens().count(';') == 1; }));
  FecharCaixa();

  // A port another program holds: told, and the register does not open.
  const int outro = ::open(pty.Dispositivo.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
  ASSERT_EQ(flock(outro, LOCK_EX | LOCK_NB), 0);
  EXPECT_EQ(Abrir(), nullptr);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Um outro programa já está usando a porta, ou a mesma não existe"));
  ::close(outro);
}

TEST_F(DispositivosTeste, BalancaCeFPelaPortaSerial) {
  TPtyComoCom pty;
  ASSERT_TRUE(pty.Ligar(4));
  PortaBalanca = 4;
  Ajustes("Balanca='C&F P15'");
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(b->CommBalanca && b->CommBalanca->IsOpen());
  EXPECT_TRUE(b->PnPeso->isVisibleTo(b));
  const struct {
    const char* quadro;
    const char* peso;  // the weight shown after it (null: still waiting)
    bool muda;
  } casos[] = {
      {"N0 002.500B000.266T001.234L\r\n", "1,234", true},
      // Net zero: the gross weight.
      {"N0 002.500B000.000T000.000L\r", "2,500", true},
      // Without "N0" nothing changes (and the frame is dropped).
      {"S0 009.000B000.000T009.000L\r", "2,500", false},
      // A frame in two pieces.
      {"N0 000.7", nullptr, false},
      {"50B000.000T000.750L\r", "0,750", true},
  };
  for (const auto& c : casos) {
    ASSERT_TRUE(pty.Escrever(c.quadro));
    if (!c.peso) continue;
    const QString esperado = QString::fromLatin1(c.peso);
    if (c.muda)
      EXPECT_TRUE(EsperarAte([&] { return b->PesoLiquido->text() == esperado; })) << c.quadro;
    else
      EsperarAte([] { return false; }, 200);
    EXPECT_EQ(b->PesoLiquido->text(), esperado) << c.quadro;
  }
  // A line error with framing and parity bits: the parity text.
  b->CommBalancaError(8 | 4);
  EXPECT_EQ(Roteiro.Mensagens().back().Texto, "ANA, The hardware detected a parity error.");
}

TEST_F(DispositivosTeste, ToledoPesagemAutomaticaUmaVez) {
  Ajustes("Balanca='Toledo',CodigoPesagemAutomatico='00005'");
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(b->TempoBalanca.isActive());
  BalancaEmulada().Gramas = 1234;
  b->TempoBalancaTimer();
  EXPECT_EQ(b->PesoLiquido->text(), "1,234");
  b->TempoBalancaTimer();
  b->TempoBalancaTimer();
  EXPECT_EQ(Itens(), "00005 x 1,234");
  // Taken off and put back: entered again.
  BalancaEmulada().Gramas = 0;
  b->TempoBalancaTimer();
  BalancaEmulada().Gramas = 1234;
  b->TempoBalancaTimer();
  EXPECT_EQ(Itens(), "00005 x 1,234; 00005 x 1,234");
  // The port that does not open.
  BalancaEmulada().PortaAbre = false;
  b->TempoBalancaTimer();
  EXPECT_EQ(Roteiro.Mensagens().back().Texto, "Falha na Abertura da Porta da Balança !!!");
}

TEST_F(DispositivosTeste, FilizolaCodigosDeConexao) {
  Ajustes("Balanca='Filizola BP15'");
  PortaBalanca = 2;
  BalancaEmulada().ErroConexao = -3;
  TBalcao* b = Abrir();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Porta de Comunicação inválida !!!"));
  EXPECT_EQ(BalancaEmulada().Chamadas.first(), "AttachScale(2,2400,7,2,2)");
  // A reading at item entry: the second reading's grams.
  BalancaEmulada().Gramas = 750;
  EXPECT_DOUBLE_EQ(b->PesoDaEntrada("Filizola BP15"), 0.75);
  BalancaEmulada().Situacao = TBalancaEmulada::Estado::Oscilando;
  b->PesoBalanca("Filizola BP15");
  EXPECT_EQ(Roteiro.Mensagens().back().Texto, "ANA, Peso Oscilando !!!");
}

}  // namespace
