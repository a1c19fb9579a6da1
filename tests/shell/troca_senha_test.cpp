// Password change and the reply e-mail address of the login window's side
// panels.
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>

#include "shell/senha_entrada.h"
#include "shell/troca_senha.h"
#include "usuarios_teste.h"

namespace {

class Troca : public TesteUsuarios {
protected:
  void SetUp() override {
    TesteUsuarios::SetUp();
    Usuario(QStringLiteral("BETO"), TFormProceda::CodificaSenha(QStringLiteral("VELHA")));
  }
};

TEST_F(Troca, TrocaDeSenha) {
  const struct {
    const char* antiga;
    const char* nova;
    const char* repetida;
    TrocaSenha resultado;
  } casos[] = {
      {"ERRADA", "NOVA", "NOVA", TrocaSenha::SenhaIncorreta},
      {"VELHA", "", "", TrocaSenha::SemMudanca},
      {"VELHA", "", "NOVA", TrocaSenha::NovaEmBranco},
      {"VELHA", "NOVA", "NOVO", TrocaSenha::NovaDiferente},
      {"VELHA", "NOVA", "NOVA", TrocaSenha::Gravada},
      {"VELHA", "OUTRA", "OUTRA", TrocaSenha::SenhaIncorreta},  // the old one no longer opens
      {"NOVA", "OUTRA", "OUTRA", TrocaSenha::Gravada},
  };
  for (const auto& c : casos)
    EXPECT_EQ(TrocarSenha(QStringLiteral("BETO"), QString::fromLatin1(c.antiga), QString::fromLatin1(c.nova),
                          QString::fromLatin1(c.repetida)),
              c.resultado)
        << c.antiga << " " << c.nova << " " << c.repetida;
  EXPECT_EQ(TrocarSenha(QStringLiteral("NINGUEM"), QStringLiteral("X"), QString(), QString()),
            TrocaSenha::UsuarioIncorreto);
  EXPECT_EQ(ConferirSenha(SenhaGuardada(QStringLiteral("BETO")), QStringLiteral("OUTRA"), AceitaSenha::Atuais),
            FormaSenha::Moderna);
}

TEST_F(Troca, EmailDeRespostaPeloPainel) {
  TSenhaEntrada janela;
  janela.ApelidoAcesso->setEditText(QStringLiteral("BETO"));
  janela.ConfigurarClick();
  EXPECT_GE(janela.ApelidoConfig->findText(QStringLiteral("BETO")), 0);
  janela.ApelidoConfig->setEditText(QStringLiteral("BETO"));
  janela.EmailAssinatura->setText(QStringLiteral("beto@loja.com.br"));

  janela.SenhaConfig->setText(QStringLiteral("ERRADA"));
  janela.GravarNovaClick();
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("BETO sua senha não confere, fale com seu gerente.")));
  EXPECT_EQ(Eventos(QStringLiteral("Senha Email"), QStringLiteral("Senha Incorreta")), 1);
  EXPECT_FALSE(janela.PnConfig->isHidden());

  // A short password stored in the 20-character form is accepted.
  janela.SenhaConfig->setText(QStringLiteral("VELHA"));
  janela.GravarNovaClick();
  EXPECT_EQ(Valor(QStringLiteral("select emailassinatura from vendedor where apelido='BETO'"), Nome()),
            QStringLiteral("beto@loja.com.br"));
  EXPECT_EQ(Eventos(QStringLiteral("Senha Email"), QStringLiteral("Alteração de Assinatura")), 1);
  EXPECT_TRUE(janela.PnConfig->isHidden());
  EXPECT_FALSE(janela.PnEntradaSenha->isHidden());

  // An empty address is saved only after "SIM".
  janela.ConfigurarClick();
  janela.ApelidoConfig->setEditText(QStringLiteral("BETO"));
  janela.SenhaConfig->setText(QStringLiteral("VELHA"));
  janela.GravarNovaClick();
  EXPECT_FALSE(Valor(QStringLiteral("select emailassinatura from vendedor where apelido='BETO'"), Nome()).isEmpty());
  Roteiro.Responder(QStringLiteral("SIM"));
  janela.GravarNovaClick();
  EXPECT_TRUE(Valor(QStringLiteral("select emailassinatura from vendedor where apelido='BETO'"), Nome()).isEmpty());
}

}  // namespace
