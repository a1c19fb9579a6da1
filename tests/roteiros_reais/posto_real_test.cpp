// The fuel station on the real display, from an empty folder: the owner
// gives the machine its number and sets the concentrator on the register's
// page, switches the fuel module on in the option tree, types the tank of
// the shop's product and a nozzle on it (its tank by F3, its price, its
// concentrator number and how it measures), all by keys; then the pump
// island's register, where a fuelling the emulated concentrator finishes is
// recorded as its nozzle's sale and paid in cash. Every step waits for its window, checks it
// is the active one, wholly on the screen, and reads what it stored.
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>

#include "roteiros_reais/roteiro_loja.h"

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
    m_concentrador.start(QStringLiteral(VARNEL_CONCENTRADOR), {m_portas.path(), QStringLiteral("1")});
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

private:
  QTemporaryDir m_portas;
  QProcess m_concentrador;
};

TEST_F(PostoReal, ConfiguracaoDoPosto) {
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
  // "Todos os Módulos", its 17th node "Módulos do Menu Principal", its 5th
  // option "Exibir o módulo Lume Negro no menu principal".
  OpcaoDaRede({0, 17, 5});
  SalvarConfiguracao(QStringLiteral("select instr(configuracao,'{varnelfiscalvisivellumenegro}[T]')>0 from configgeral"),
                     QStringLiteral("1"));
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(EsperarValor(QStringLiteral("select lumebombatimer from configlumenegro"), QStringLiteral("2")));

  // The tank of the shop's product, typed on a new row (Insert): name,
  // material, capacity, level, minimum and the product's code.
  Passo(QStringLiteral("tanque"));
  AbrirNoPainel(QStringLiteral("Lume Negro"), {"Right", "Right", "Right", "Right", "Right", "Right", "Right", "Right"});
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Tanque de Armazenamento*")));
  Teclas(QStringLiteral("Insert"));
  for (const char* campo : {"T1", "aco", "15000", "5000", "500", "00001"}) DigitarEnter(QString::fromLatin1(campo));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',nome,material,cast(capacidade as double),"
                                          "cast(ocupacao as double),cast(minimo as double),codigo) from tanque"),
                           QStringLiteral("T1|ACO|15000|5000|500|00001")));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("Tanque de Armazenamento*")));

  Passo(QStringLiteral("bico"));
  AbrirNoPainel(QStringLiteral("Lume Negro"),
                {"Right", "Right", "Right", "Right", "Right", "Right", "Right", "Right", "Right"});
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Bicos da pista*")));
  Teclas(QStringLiteral("Insert"));
  DigitarEnter(QStringLiteral("1"));
  Teclas(QStringLiteral("F3"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("*Tanques*")));
  DigitarEnter(QStringLiteral("T1"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Bicos da pista*")));
  Teclas(QStringLiteral("Return"));  // the date
  Teclas(QStringLiteral("Return"));  // the tax situation
  Teclas(QStringLiteral("Return"));
  DigitarEnter(QStringLiteral("5,99"));
  Teclas(QStringLiteral("Return"));  // the state
  Teclas(QStringLiteral("Return"));  // the picture
  DigitarEnter(QStringLiteral("11"));  // "Nº do Bico no Concentrador"
  Teclas(QStringLiteral("Return"));    // the pump's serial
  DigitarEnter(QStringLiteral("1"));   // "Medição (0=Analógica 1=Digital)"
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',nome,tanque,cast(preco as double),bombamecanica,"
                                          "tipo_medicao) from bomba"),
                           QStringLiteral("01|T1|5.99|11|1")));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Bicos da pista*")));
  Teclas(QStringLiteral("Esc"));
  ASSERT_TRUE(JanelaFechada(QStringLiteral("Bicos da pista*")));
  ASSERT_TRUE(MenuAtivo());

  // The register of the pump island opens full screen; a fuelling the
  // concentrator finishes is polled and recorded as its nozzle's sale.
  Passo(QStringLiteral("caixa da pista"));
  AbrirNoPainel(QStringLiteral("Lume Negro"), {"Right", "Right", "Right"});
  // The day's opening balance first, as at the shop's register.
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Saldo Inicial do Caixa"), 60000));
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Outros Recebimentos no Caixa")));
  DigitarEnter(QStringLiteral("100,00"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Responda-me")));
  Teclas(QStringLiteral("Alt+S"));
  ASSERT_TRUE(JanelaAtiva(QStringLiteral("Lume Negro Caixa"), 60000));
  Abastecer(QStringLiteral("11"), QStringLiteral("20.5"), QStringLiteral("122.79"));
  ASSERT_TRUE(EsperarValor(QStringLiteral("select concat_ws('|',placa,cast(total as decimal(12,2))) from venda"),
                           QStringLiteral("Bico 01|122.79"), 30000));

  // F5, the payment panel: the car's plate and odometer (both required),
  // the cash already holding the total; F2 pays.
  Passo(QStringLiteral("pagamento"));
  Teclas(QStringLiteral("F5"));
  Digitar(QStringLiteral("ABC1D23"));
  Teclas(QStringLiteral("Tab"));
  Digitar(QStringLiteral("45000"));
  Teclas(QStringLiteral("F2"));
  EXPECT_TRUE(EsperarValor(QStringLiteral("select count(*) from recpag"), QStringLiteral("1")));
  EXPECT_TRUE(EsperarValor(QStringLiteral("select count(*) from caixa where formapagamento not like '%INICIAL%'"),
                           QStringLiteral("1")));
  EXPECT_TRUE(JanelaAtiva(QStringLiteral("Lume Negro Caixa")));
}

}  // namespace
