// The counter's scale and serial numbers offscreen: "C&F P15" frames on a
// pseudo-terminal and the automatic weighing at the next tick, the Toledo
// taking a steady weight once, the reader port's two receptions, the
// serial panel keyed (unknown and repeated serials, the lines made when it
// is left, a serial on the sale kept) and a range of serial codes.
#include "paineis_balcao_teste.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPort>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include "platform/balanca_emulada.h"
#include "platform/porta_serial.h"
#include "support/pty_teste.h"

namespace {

class BalancaBalcaoTeste : public TestePaineisBalcao {
protected:
  void SetUp() override {
    TestePaineisBalcao::SetUp();
    Produto("00005", "QUEIJO KG", 10);
    Produto("10", "CELULAR", 100);
    Produto("20", "CHIP", 10);
    BalancaEmulada() = TBalancaEmulada{};
    Tmp("delete from serialtmp");
  }
  void TearDown() override {
    Balanca.clear();
    qunsetenv("VARNEL_PORTAS_SERIAIS");
    TestePaineisBalcao::TearDown();
  }
  // A value read on the scratch database.
  QString VTmp(const QString& sql) {
    TConsulta q(&Proceda->Tmp);
    q.SetSQL(sql);
    q.Open();
    return q.Eof() ? QString() : q.Fields(0).AsString();
  }
  QString Itens() {
    return V("select group_concat(concat(codigo,' x ',round(qtde,3)) order by recno separator '; ') from itbalcao");
  }
};

TEST_F(BalancaBalcaoTeste, CeFPelaPortaEPesagemAutomatica) {
  TPtyComoCom pty;
  ASSERT_TRUE(pty.Ligar(4));
  PortaBalanca = 4;
  Balanca = QStringLiteral("C&F P15");
  Local("update configgrl set codigopesagemautomatico='00005'");
  TCaixaBalcao* b = AbrirBalcao();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  EXPECT_TRUE(b->PnPeso->isVisibleTo(b));
  EXPECT_TRUE(b->TempoBalanca.isActive());
  // The net weight as found; at the next tick the product with it.
  ASSERT_TRUE(pty.Escrever("N0 000.000B000.000T001.500L\r\n"));
  ASSERT_TRUE(EsperarAte([&] { return b->PesoLiquido->text() == "001,500"; })) << b->PesoLiquido->text().toStdString();
  b->TempoBalancaTimer();
  EXPECT_EQ(Itens(), "00005 x 1.500");
  EXPECT_EQ(b->PesoLiquido->text(), "0,000");
  // Nothing on the scale: nothing taken.
  b->TempoBalancaTimer();
  EXPECT_EQ(Itens(), "00005 x 1.500");
  // A net weight of zero: the gross weight.
  ASSERT_TRUE(pty.Escrever("N0 001.500B000.000T000.000L\r"));
  ASSERT_TRUE(EsperarAte([&] { return b->PesoLiquido->text() == "1,500"; }));
  // A frame without "N0" is dropped.
  ASSERT_TRUE(pty.Escrever("S0 009.000B000.000T009.000L\r"));
  EsperarAte([] { return false; }, 200);
  EXPECT_EQ(b->PesoLiquido->text(), "1,500");
  b->CommBalancaError(8 | 4);
  EXPECT_EQ(Ultima(), "ANA, The hardware detected a parity error.");
}

TEST_F(BalancaBalcaoTeste, ToledoTomaUmaVezELeitorPelaPorta) {
  Balanca = QStringLiteral("Toledo");
  Local("update configgrl set codigopesagemautomatico='00005'");
  TCaixaBalcao* b = AbrirBalcao();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  BalancaEmulada().Gramas = 1500;
  b->TempoBalancaTimer();
  b->TempoBalancaTimer();
  EXPECT_EQ(Itens(), "00005 x 1.500");
  EXPECT_EQ(b->PesoLiquido->text(), "1,5");
  BalancaEmulada().PortaAbre = false;
  b->TempoBalancaTimer();
  EXPECT_TRUE(Roteiro.Mostrou("Falha na Abertura da Porta da Balança !!!"));
  // The reader port: every second reception enters what was gathered.
  b->ComPort1RxChar("2");
  EXPECT_EQ(b->DEntrada->text(), "2");
  b->ComPort1RxChar("0\r\n");
  EXPECT_EQ(Itens(), "00005 x 1.500; 20 x 1.000");
}

TEST_F(BalancaBalcaoTeste, LeitorNaPortaSerial) {
  TParPty pty;
  Local("update configgrl set leitorserial='Leitor Serial',leitorporta='" + pty.Dispositivo + "'");
  TCaixaBalcao* b = AbrirBalcao();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  ASSERT_TRUE(b->ComPort1 && b->ComPort1->isOpen());
  // The code in two receptions: the second enters it.
  ASSERT_TRUE(pty.Escrever("2"));
  ASSERT_TRUE(EsperarAte([&] { return b->DEntrada->text() == "2"; }));
  ASSERT_TRUE(pty.Escrever("0\r\n"));
  EXPECT_TRUE(EsperarAte([&] { return Itens() == "20 x 1.000"; })) << Itens().toStdString();
}

TEST_F(BalancaBalcaoTeste, SeriaisPeloPainel) {
  Local("insert into serie (empresa,codigobarra,codigo) values ('','S1','10'),('','S2','10'),('','S3','10'),"
        "('','S4','20'),('OUTRA','X9','10')");
  TCaixaBalcao* b = AbrirBalcao();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  ASSERT_FALSE(b->BtSerie->isHidden());
  b->BtSerie->click();
  ASSERT_TRUE(b->PnSerie->isVisible());
  ASSERT_EQ(b->focusWidget(), b->CodigoSerial);
  for (const char* s : {"S1", "S2", "X9", "S4", "S2", "S3"}) Digitar(b->CodigoSerial, s);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Sérial não encontrado, Verifique !!!"));
  EXPECT_TRUE(Roteiro.Mostrou("ANA, Sérial já foi Lançado, Verifique !!!"));
  EXPECT_EQ(b->DbgSerie->rowCount(), 4);
  // The panel over the sale, kept when VARNEL_CAPTURA names a folder.
  const QString pasta = QString::fromLocal8Bit(qgetenv("VARNEL_CAPTURA"));
  if (!pasta.isEmpty()) {
    b->setWindowState(Qt::WindowNoState);
    b->resize(1366, 768);
    TFormProceda::CentralizaPainel(b->PnSerie, b->CodigoSerial, b->width(), b->height(), true);
    EXPECT_TRUE(b->grab().save(pasta + "/balcao-serial.png"));
  }
  // Esc: asked; "NAO" keeps the panel, "SIM" puts them on the sale.
  Roteiro.Responder("NAO");
  Tecla(b->CodigoSerial, Qt::Key_Escape);
  EXPECT_TRUE(b->PnSerie->isVisible());
  EXPECT_EQ(Itens(), "");
  Roteiro.Responder("SIM");
  Tecla(b->CodigoSerial, Qt::Key_Escape);
  EXPECT_TRUE(Roteiro.Mostrou("ANA, os seriais serão lançados na venda agora concorda ?"));
  EXPECT_FALSE(b->PnSerie->isVisible());
  EXPECT_EQ(Itens(), "10 x 3.000; 20 x 1.000");
  const QString linhas = V("select group_concat(recno order by recno) from itbalcao");
  const QString marcas = VTmp("select group_concat(distinct concat(lancado,registro) order by registro) from serialtmp");
  EXPECT_EQ(marcas, "S" + linhas.section(',', 0, 0) + ",S" + linhas.section(',', 1, 1));
  EXPECT_EQ(VTmp("select count(*) from serialtmp where codigo='10' and registro=" + linhas.section(',', 0, 0)), "3");
  // A serial on the sale stays: its line must go instead.
  b->BtSerie->click();
  b->DbgSerie->setCurrentCell(0, 0);
  b->SerieExcluir->click();
  EXPECT_EQ(Ultima(), "Não é possível excluir um Serial já lançado na Venda, será necessário fazer a exclusão do ítem "
                      "na Venda !!!");
  EXPECT_EQ(VTmp("select count(*) from serialtmp"), "4");
}

TEST_F(BalancaBalcaoTeste, FaixaDeSeriais) {
  Local("insert into serie (empresa,codigobarra,codigo) values ('','0010','20'),('','0011','20'),('','0012','20')");
  TCaixaBalcao* b = AbrirBalcao();
  ASSERT_NE(b, nullptr) << Roteiro.Textos().toStdString();
  Digitar(b->DEntrada, "0010-0012");
  EXPECT_EQ(V("select group_concat(codigofornecedor order by recno) from itbalcao"), "0010,0011,0012")
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(b->TotalDisplay->text(), "30,00");
}

}  // namespace
