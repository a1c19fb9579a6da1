// A shop network on loopback: folder A set up as the server through the
// data-location window (with the program's login), folder B as a workstation
// naming A's address and port and the login typed in the window. B writes on
// A; A's server stops and starts again: B is told once, and its next action
// works without a restart; nothing is lost or doubled.
#include "support/teste.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTcpServer>

#include "platform/aplicacao.h"
#include "platform/servidor_privado.h"
#include "schema/generico_db.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shell/configuracao_mysql.h"
#include "support/servidor_remoto.h"

namespace {

unsigned portaLivre() {
  QTcpServer t;
  if (!t.listen(QHostAddress::LocalHost, 0)) return 0;
  return t.serverPort();
}

class RedeDaLoja : public TesteComBanco {
protected:
  void SetUp() override {
    TesteComBanco::SetUp();
    m_fora = std::make_unique<ForaDoServidorDeTeste>();
    DefinirAcaoEncerrar([this](int) { ++Encerramentos; });
    // The same installation folder name on both machines.
    m_pastaA = m_base->path() + QStringLiteral("/servidor/") + Nome();
    ASSERT_TRUE(QDir().mkpath(m_pastaA));
  }
  void TearDown() override {
    Proceda.reset();
    ServidorPrivado(m_pastaA + QStringLiteral("/mysql")).Parar();
    ServidorPrivado(Pasta() + QStringLiteral("/mysql")).Parar();
    m_fora.reset();
    TesteComBanco::TearDown();
  }
  // A statement or a value on A's server, through its socket as root.
  QString NoServidor(const QString& sql) {
    const EnderecoServidor antes = ServidorLocal();
    DefinirServidorLocal(ServidorPrivado(m_pastaA + QStringLiteral("/mysql")).Endereco());
    QString r;
    try {
      r = Valor(sql, Nome());
    } catch (...) {
      DefinirServidorLocal(antes);
      throw;
    }
    DefinirServidorLocal(antes);
    return r;
  }
  TConfiguracaoMySql* Janela() {
    auto* j = new TConfiguracaoMySql;
    m_janelas << j;
    j->Preparar();
    return j;
  }
  size_t Mensagens(const QString& titulo) const {
    size_t n = 0;
    for (const auto& m : Roteiro.Mensagens()) n += m.Titulo == titulo;
    return n;
  }

  std::unique_ptr<ForaDoServidorDeTeste> m_fora;
  QString m_pastaA;
  int Encerramentos = 0;
  QList<QPointer<TConfiguracaoMySql>> m_janelas;
};

TEST_F(RedeDaLoja, EstacaoGravaNoServidorEVoltaSozinhaDepoisDaQueda) {
  const unsigned porta = portaLivre();
  ASSERT_NE(porta, 0u);
  const QString endereco = QStringLiteral("127.0.0.1:%1").arg(porta);
  const QString login = Nome() + QStringLiteral("l"), senha = QStringLiteral("s3nh@ da loja");

  // --- A: the server of the network, set up through the window.
  {
    QFile f(m_pastaA + QStringLiteral("/varnel.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("SERVIDOR IP:%1\r\n").arg(porta).toLatin1());
  }
  {
    TFormProceda a(m_pastaA);
    ASSERT_TRUE(a.IniciarServidorLocal());
    a.PrepararConexoes();
    TConfiguracaoMySql* j = Janela();
    EXPECT_EQ(j->UsaRede->currentText(), QStringLiteral("Sim"));
    EXPECT_EQ(j->EsteMicroServidor->currentText(), QStringLiteral("Sim"));
    j->loginBd->setText(QStringLiteral("root"));
    j->SenhaBD->setText(senha);
    j->GravarRedeClick();
    EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("não pode ser o login do sistema")));
    j->loginBd->setText(login);
    Roteiro.Responder(QStringLiteral("SIM"));
    j->GravarRedeClick();
    EXPECT_EQ(Encerramentos, 1) << Roteiro.Textos().toStdString();
  }
  FormProceda = Proceda.get();
  QFile linhaA(m_pastaA + QStringLiteral("/varnel.ini"));
  ASSERT_TRUE(linhaA.open(QIODevice::ReadOnly));
  EXPECT_EQ(linhaA.readAll(), QStringLiteral("SERVIDOR IP:%1\r\n").arg(porta).toLatin1());
  const QString credenciaisA = m_pastaA + QStringLiteral("/talsql.ini");
  EXPECT_EQ(QFileInfo(credenciaisA).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
            QFileDevice::Permissions());
  // The program starts again: A's server comes up on the network.
  ServidorPrivado servidorA(m_pastaA + QStringLiteral("/mysql"));
  servidorA.Rede = true;
  servidorA.PortaRede = porta;
  QString erro;
  ASSERT_TRUE(servidorA.Iniciar(&erro)) << erro.toStdString();
  NoServidor(QStringLiteral("create table nota (recno int auto_increment primary key, texto varchar(20))"));
  NoServidor(QStringLiteral("create table %1 (Sistema varchar(30), Data datetime, Usuario varchar(30), "
                            "Operacao varchar(30), Detalhe text, Empresa varchar(10))")
                 .arg(TFormProceda::TabelaLogDoMes(QDate::currentDate())));

  // --- B: a workstation; the window tests the server with what was typed.
  TConfiguracaoMySql* j = Janela();
  j->UsaRede->setCurrentText(QStringLiteral("Sim"));
  j->EsteMicroServidor->setCurrentText(QStringLiteral("Não"));
  j->IpServidor->setText(endereco);
  j->loginBd->setText(login);
  j->SenhaBD->setText(QStringLiteral("errada"));
  j->GravarRedeClick();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("Erro de Acesso a Rede (02C)!!!")));
  EXPECT_FALSE(QFileInfo::exists(Pasta() + QStringLiteral("/varnel.ini")));
  EXPECT_FALSE(QFileInfo::exists(Pasta() + QStringLiteral("/talsql.ini")));
  j->SenhaBD->setText(senha);
  Roteiro.Responder(QStringLiteral("SIM"));
  j->GravarRedeClick();
  EXPECT_EQ(Encerramentos, 2) << Roteiro.Textos().toStdString();
  QFile linhaB(Pasta() + QStringLiteral("/varnel.ini"));
  ASSERT_TRUE(linhaB.open(QIODevice::ReadOnly));
  EXPECT_TRUE(linhaB.readAll().startsWith(("REDE IPSERVIDOR=" + endereco + "  IPLOCAL=").toLatin1()));
  EXPECT_EQ(QFileInfo(Pasta() + QStringLiteral("/talsql.ini")).permissions() &
                (QFileDevice::ReadGroup | QFileDevice::ReadOther),
            QFileDevice::Permissions());

  // B starts: its own server for its local data, A's for the network data,
  // with the login of the credentials file.
  Proceda.reset();
  Proceda = std::make_unique<TFormProceda>(Pasta());
  ASSERT_NO_THROW(Conectar()) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Proceda->TipoMicro.Text, QStringLiteral("ESTACAO"));
  EXPECT_EQ(Proceda->VarnelRede.User, login);
  EXPECT_EQ(Proceda->VarnelLocal.User, QStringLiteral("root"));
  EXPECT_TRUE(ServidorPrivado(Pasta() + QStringLiteral("/mysql")).Responde());

  // Its upgrade takes the workstation's path: its own row on its own server,
  // the network's on A (a report module keeps the table walk short).
  {
    TGenericoDb modulo;
    modulo.PrimeiroParametro.clear();
    Variaveis->NomeModulo = QStringLiteral("SPED");
    Proceda->ApelidoUsuario.Text = QStringLiteral("ANA");
    ASSERT_TRUE(modulo.AtualizaVersao(QStringLiteral("VarnelPAF"), QStringLiteral("4.60.000-9"),
                                      QStringLiteral("configgrl"), QStringLiteral("VersaoVarnelFi"),
                                      QStringLiteral("configversao"), QStringLiteral("VersaoVarnelFi"), 400))
        << Roteiro.Textos().toStdString();
    EXPECT_EQ(NoServidor(QStringLiteral("select VersaoVarnelFi from configversao")), QStringLiteral("4.60.000-009"));
    EXPECT_EQ(Valor(QStringLiteral("select VersaoVarnelFi from configgrl"), Proceda->VarnelLocal.Database),
              QStringLiteral("4.60.000-009"));
    EXPECT_EQ(NoServidor(QStringLiteral("select count(*) from information_schema.tables where table_schema=database() "
                                        "and table_name='configgrl'")),
              QStringLiteral("0"));
  }
  const size_t antes = Roteiro.Mensagens().size();

  EXPECT_TRUE(ExecutaSql(QStringLiteral("insert into nota (texto) values ('B1')"), nullptr, true));
  EXPECT_EQ(NoServidor(QStringLiteral("select group_concat(texto order by recno) from nota")), QStringLiteral("B1"));

  // A's server goes down: B is told once, whatever it tries meanwhile.
  ASSERT_TRUE(servidorA.Parar());
  EXPECT_FALSE(ExecutaSql(QStringLiteral("insert into nota (texto) values ('B2')"), nullptr, true));
  TConsulta q;
  EXPECT_FALSE(Proceda->AbreQuery(q, nullptr, QStringLiteral("select * from nota"), true));
  EXPECT_FALSE(ExecutaSql(QStringLiteral("insert into nota (texto) values ('B3')"), nullptr, true));
  EXPECT_EQ(Mensagens(QStringLiteral("Atenção (02X) !!!")), 1u) << Roteiro.Textos().toStdString();
  EXPECT_EQ(Roteiro.Mensagens().size(), antes + 1) << Roteiro.Textos().toStdString();

  // Back: the next action works without a restart, and the events of the
  // outage reach the network log.
  ASSERT_TRUE(servidorA.Iniciar(&erro)) << erro.toStdString();
  EXPECT_TRUE(ExecutaSql(QStringLiteral("insert into nota (texto) values ('B4')"), nullptr, true))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(NoServidor(QStringLiteral("select group_concat(texto order by recno) from nota")), QStringLiteral("B1,B4"));
  EXPECT_EQ(Roteiro.Mensagens().size(), antes + 1) << Roteiro.Textos().toStdString();
  EXPECT_NE(NoServidor(QStringLiteral("select count(*) from %1 where Detalhe like '%B3%'")
                           .arg(TFormProceda::TabelaLogDoMes(QDate::currentDate()))),
            QStringLiteral("0"));
  EXPECT_FALSE(Proceda->ServidorForaDoAr());

  for (const auto& w : m_janelas) delete w.data();
}

}  // namespace
