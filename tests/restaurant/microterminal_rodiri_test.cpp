// The Rodiri drivers over the emulated concentrator: the TCP/IP one on a
// loopback socket (terminal 0 only with MicroTerminalQtde 0) and the RS-485
// one on a pseudo-terminal line (terminals 0 to 4, the "Loja" wording, the
// sector check, a held message holding only its terminal).
#include "melvora_teste.h"

#include <QElapsedTimer>
#include <QThread>
#include <functional>

#include "platform/microterminal_emulado.h"
#include "restaurant/telas/microterminal_rodiri.h"

namespace {

class RodiriBase : public TesteMelvora {
protected:
  void SetUp() override {
    TesteMelvora::SetUp();
    MelvoraDb = Melvora.get();
    Db->CriaMesas();
    Rede("insert into vendedor (nome,senha) values ('JOAO','1234567890'),('RITA','55')");
    Produto("0012", "PICANHA", 50);
    Produto("0077", "SUCO", 6);
    Rede("update mesas set situacao='C' where mesa='009'");
    Rede("update mesas set situacao='D' where mesa='010'");
    MicroTerminalQtde = 0;
    m_perfil = MelvoraPerfil;
  }
  void TearDown() override {
    delete Driver.data();
    MelvoraDb = nullptr;
    MicroTerminalQtde = 0;
    MelvoraPerfil = m_perfil;
    TesteMelvora::TearDown();
  }
  template <class Form>
  void Abrir(TRodiriEmulado& c) {
    ASSERT_TRUE(c.GravarWTechLpt(Pasta()));
    Driver = new Form;
    Driver->TimerLancamento->stop();  // the test ticks
    Driver->Relogio = [this] { return Agora; };
    Conc = &c;
    Conc->Processar();
  }
  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) {
      Driver->TimerLancamentoTimer();
      Conc->Processar();
    }
  }
  // Keys typed on a terminal, the driver ticking until each was read.
  void Digitar(int t, const QByteArray& teclas) {
    Conc->Teclar(t, teclas);
    Tick(2 * int(teclas.size()) + 6);
  }
  QString Visor(int t = 0) { return Conc->Visor(t); }
  bool Mostrou(int t, const QString& texto) { return Conc->Escritos(t).contains(texto); }
  // Ticks until `pronto` holds, for at most 10 s of the machine's time: a
  // serial line hands its bytes over when the system gets to it, so a
  // loaded machine takes more ticks than an idle one.
  ::testing::AssertionResult Esperar(const std::function<bool()>& pronto, const std::function<QString()>& visto) {
    QElapsedTimer relogio;
    relogio.start();
    while (!pronto()) {
      if (relogio.elapsed() > 10000) return ::testing::AssertionFailure() << visto().toStdString();
      QThread::msleep(1);
      Tick();
    }
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult VisorMostra(int t, const QString& texto) {
    return Esperar([&] { return Visor(t) == texto; }, [&] { return QStringLiteral("visor %1: ").arg(t) + Visor(t); });
  }
  ::testing::AssertionResult Consulta(const QString& sql, const QString& esperado) {
    return Esperar([&] { return V(sql) == esperado; }, [&] { return sql + QStringLiteral(": ") + V(sql); });
  }

  QPointer<TROdiriTcpIp> Driver;
  TRodiriEmulado* Conc = nullptr;
  qint64 Agora = 1000;

private:
  QString m_perfil;
};

using RodiriTcpIp = RodiriBase;

TEST_F(RodiriTcpIp, PedidoConfirmadoListaERecusas) {
  TRodiriEmulado conc;
  Abrir<TROdiriTcpIp>(conc);
  EXPECT_EQ(Driver->windowTitle(), "Acessa Terminal TCP-IP");
  EXPECT_EQ(conc.Limpezas(0), 5);
  Tick();
  EXPECT_EQ(Visor(), "Garcom:");
  // Ten characters end the password without Enter; echoed as "*".
  Conc->Teclar(0, "1234567890");
  Tick(11);
  EXPECT_EQ(Driver->Sessao[0].NomeGarcom, "JOAO");
  Tick();
  EXPECT_EQ(Visor(), "Numero da Mesa:");

  // The refusals: a missing table, one in pre-bill (an idle one is taken, as
  // the terminals' contract shows).
  for (const auto& [mesa, texto] : std::vector<std::pair<QByteArray, QString>>{
           {"500\r", "Mesa Incorreta !!!! "}, {"9\r", "Mesa em Pre-Conta !!!! "}}) {
    const qsizetype antes = Conc->Escritos(0).count(texto);
    Digitar(0, mesa);
    EXPECT_EQ(Conc->Escritos(0).count(texto) - antes, 20) << mesa.constData();
    EXPECT_EQ(Visor(), "Numero da Mesa:");
  }
  Digitar(0, "7\r");
  EXPECT_EQ(Driver->Sessao[0].MesaAceita, "007");
  EXPECT_EQ(Visor(), "Codigo do Produto:");
  // An unknown product: nothing posted.
  Digitar(0, "999\r2\r\r");
  EXPECT_TRUE(Mostrou(0, "Produto nao Existe !!!! "));
  // 12 found as 0012: the confirmation screen.
  Digitar(0, "12\r2\r");
  EXPECT_EQ(Visor(), "Obs Cozinha:");
  Digitar(0, " SEM SAL \r");
  const QString tela = Visor();
  EXPECT_EQ(tela.mid(0, 3), "007");
  EXPECT_EQ(tela.mid(4, 7), "PICANHA");
  EXPECT_EQ(tela.mid(26, 4), "QT:2");
  EXPECT_EQ(tela.mid(34, 6), "S/N( )");
  EXPECT_EQ(conc.Cursor(0), 38);
  Digitar(0, "S");
  EXPECT_EQ(V("select concat_ws('|',codigo,qtde,vendedor,detalhada) from vendadet"), "0012|2.0000|JOAO|PICANHA { SEM SAL }");
  EXPECT_EQ(V("select situacao from mesas where mesa='007'"), "F");
  // "N" cancels.
  Digitar(0, "77\r1\r\r");
  Conc->Teclar(0, "N");
  Tick(2);
  EXPECT_EQ(Conc->Escritos(0).count("Operacao nao foi Efetuada !!!"), 20);
  EXPECT_EQ(V("select count(*) from vendadet"), "1");
  Tick();
  Digitar(0, "12\r1\r\rS");
  Digitar(0, "77\r1\r\rS");

  // The table's items: one line per product, paged with Z and S.
  Digitar(0, ",M\r");
  EXPECT_EQ(Visor(), "   0012 PICANHA = 3");
  Digitar(0, "Z");
  EXPECT_EQ(Visor(), "   0077 SUCO = 1");
  Digitar(0, "Z");
  EXPECT_EQ(Visor(), "   0077 SUCO = 1");
  Digitar(0, "S");
  EXPECT_EQ(Visor(), "   0012 PICANHA = 3");
  Digitar(0, ".");
  EXPECT_EQ(Visor(), "Codigo do Produto:");
  // "." leaves the table, "." at the table logs out.
  Digitar(0, ".\r");
  EXPECT_EQ(Visor(), "Numero da Mesa:");
  Digitar(0, ".\r");
  EXPECT_EQ(Visor(), "Garcom:");
  EXPECT_TRUE(Driver->Sessao[0].NomeGarcom.isEmpty());

  // MicroTerminalQtde 0: terminal 1 is never served.
  EXPECT_EQ(conc.Limpezas(1), 0);
  Digitar(1, "55");
  EXPECT_EQ(Visor(1), "");
  EXPECT_TRUE(Roteiro.Mensagens().empty()) << Roteiro.Textos().toStdString();
}

TEST_F(RodiriTcpIp, QuantidadeEPreConta) {
  TRodiriEmulado conc;
  Abrir<TROdiriTcpIp>(conc);
  Digitar(0, "1234567890");
  Digitar(0, "5\r12\r");
  // Zero, letters, nothing: refused; "1,5" is one and a half.
  for (const QByteArray q : {"0\r", "AB\r", "\r"}) {
    Digitar(0, q);
    EXPECT_TRUE(Mostrou(0, "Quantidade Incorreta !!!! ")) << q.constData();
    EXPECT_EQ(Visor(), "Quantidade:");
  }
  Digitar(0, "1,5\r\rS");
  EXPECT_EQ(N("select qtde from vendadet"), 1.5);
  ImpressoraPadraoPreConta = "BALCAO";
  Digitar(0, ",P\r");
  EXPECT_EQ(Visor(), "Deseja Imprimir Pre-Conta ?");
  Digitar(0, "S");
  EXPECT_EQ(V("select situacao from mesas where mesa='005'"), "C");
  EXPECT_EQ(Melvora->ImpressoesPedidas, QStringList{"PreContaGenerica|005|1|P|BALCAO|Genérica"});
}

using Rodiri485 = RodiriBase;

TEST_F(Rodiri485, CincoTerminaisLojaSetorEMensagemRetida) {
  MelvoraPerfil = "Loja";
  MicroTerminalQtde = 0;
  Rede("update mesas set setor='VARANDA',garcompadrao='RITA' where mesa='020'");
  Produto("50", "CAMISA", 40, "codigofornecedor='F-77'");
  TRodiriEmulado conc(true);
  Abrir<TMicroTerminal485>(conc);
  EXPECT_EQ(Driver->windowTitle(), "Acessa Terminal RS - 485");
  EXPECT_TRUE(Esperar([&] { return conc.Limpezas(4) == 2; }, [&] { return QString::number(conc.Limpezas(4)); }));
  for (int t = 0; t <= 4; ++t) EXPECT_EQ(conc.Limpezas(t), 2) << t;
  EXPECT_EQ(conc.Limpezas(5), 0);
  for (int t = 0; t <= 4; ++t) EXPECT_TRUE(VisorMostra(t, " Vendedor:"));

  Digitar(0, "1234567890");
  EXPECT_TRUE(VisorMostra(0, " Numero da Cartao:"));
  // Another waiter's sector: refused and held for a second, during which
  // terminal 0 stays while terminal 1 logs in.
  Digitar(0, "20\r");
  EXPECT_TRUE(VisorMostra(0, "Mesa fora do seu Setor !!!!"));
  Digitar(1, "55\r");
  EXPECT_TRUE(VisorMostra(1, " Numero da Cartao:"));
  EXPECT_EQ(Visor(0), "Mesa fora do seu Setor !!!!");
  Agora += 1000;
  EXPECT_TRUE(VisorMostra(0, " Numero da Cartao:"));
  // RITA's own table; the supplier's code; no kitchen note in "Loja".
  Digitar(1, "20\r");
  EXPECT_TRUE(VisorMostra(1, " Codigo do Produto:"));
  Digitar(1, "F-77\r2\r");
  EXPECT_TRUE(Esperar([&] { return Visor(1).mid(4, 6) == "CAMISA"; }, [&] { return Visor(1); }));
  EXPECT_EQ(Visor(1).mid(34, 6), "S/N( )");
  Digitar(1, "S");
  EXPECT_TRUE(Consulta("select concat_ws('|',codigo,qtde,vendedor,detalhada) from vendadet", "50|2.0000|RITA|CAMISA"));
  // The product-on-table query.
  Digitar(1, ",P50\r");
  EXPECT_TRUE(VisorMostra(1, "  Qtde = 2   CAMISA"));
  Agora += 2000;
  Digitar(1, ",P12\r");
  // Longer than the display: the 41 positions show its start.
  EXPECT_TRUE(Esperar([&] { return Mostrou(1, "Produto [0000012] nao encontrado na Mesa [20] !!"); },
                      [&] { return Conc->Escritos(1).join('|'); }));
  EXPECT_TRUE(VisorMostra(1, " Produto [0000012] nao encontrado na Mesa"));
  Agora += 2000;
  EXPECT_TRUE(VisorMostra(1, " Codigo do Produto:"));
  // "." at the quantity returns to the product.
  Digitar(1, "50\r");
  EXPECT_TRUE(VisorMostra(1, " Quantidade:"));
  Digitar(1, ".\r");
  EXPECT_TRUE(VisorMostra(1, " Codigo do Produto:"));
  EXPECT_EQ(V("select count(*) from vendadet"), "1");
}

}  // namespace
