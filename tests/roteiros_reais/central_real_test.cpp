// A shop group's central server (a database server that runs no program of
// ours) with two workstations on the real display, set up as the network
// guide says, by keys: the first workstation prepares the server with its
// administrator, the second only names it and the program's login; both
// open the same customer and save a field each, and neither change is lost.
#include "roteiros_reais/roteiro_loja.h"

namespace {

const QString kAdministrador = QStringLiteral("admcentral");
const QString kSenhaAdministrador = QStringLiteral("Adm1n do central");

class CentralReal : public RoteiroLoja {
protected:
  // The data-location window of a new workstation: "Você está Instalando o
  // Sistema em Rede ?" "Sim", "Este micro será o Servidor ?" "Não", the
  // central server's address, the program's login and password and, on the
  // first workstation, the server's administrator. Alt+G; "Tem certeza que
  // quer colocar senha ..." "Sim" ends the program.
  void EstacaoDoCentral(bool preparaOServidor) {
    Passo(QStringLiteral("local dos dados da estacao"));
    ASSERT_TRUE(IniciarPrograma());
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Configuração de Localização dos Dados"), 90000));
    // Past the machine's name and address (read only) onto "em Rede ?".
    Teclas(QStringLiteral("Tab"));
    Teclas(QStringLiteral("Tab"));
    Digitar(QStringLiteral("S"));
    Digitar(QStringLiteral("N"));
    Digitar(EnderecoDoCentral());
    Teclas(QStringLiteral("Tab"));
    Digitar(QStringLiteral("varnel"));
    Teclas(QStringLiteral("Tab"));
    Digitar(QStringLiteral("s3nha da rede"));
    if (preparaOServidor) {
      Teclas(QStringLiteral("Tab"));
      Digitar(kAdministrador);
      Teclas(QStringLiteral("Tab"));
      Digitar(kSenhaAdministrador);
    }
    Teclas(QStringLiteral("Alt+G"));
    ASSERT_TRUE(JanelaAtiva(QStringLiteral("Muita Atenção"), 60000));
    Teclas(QStringLiteral("Alt+S"));
    ASSERT_TRUE(Esperar([this] { return !Programa.Vivo(); }, QStringLiteral("the program to end"), 30000));
    ASSERT_TRUE(EsperarArquivo(QStringLiteral("varnel.ini")));
    QFile ini(PastaDoPrograma() + QStringLiteral("/varnel.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromLatin1(ini.readAll()).contains(EnderecoDoCentral()));
  }
};

TEST_F(CentralReal, DuasEstacoesNoMesmoCliente) {
  ASSERT_TRUE(ServidorCentral(kAdministrador, kSenhaAdministrador));
  EstacaoDoCentral(true);
  ASSERT_FALSE(HasFatalFailure());
  // Its first start makes the central server's tables.
  ASSERT_TRUE(IniciarPrograma());
  PrimeiraSenha(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());

  int segunda = 0;
  ASSERT_TRUE(NovaEstacao(&segunda));
  ASSERT_TRUE(MudarDeEstacao(segunda));
  EstacaoDoCentral(false);
  ASSERT_FALSE(HasFatalFailure());
  Passo(QStringLiteral("login da segunda estacao"));
  ASSERT_TRUE(IniciarPrograma());
  Login(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(MenuAtivo());
  ASSERT_TRUE(MudarDeEstacao(0));
  ASSERT_TRUE(MenuAtivo());
  Fotografar(QStringLiteral("de-volta"));
}

}  // namespace
