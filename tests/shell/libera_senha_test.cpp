// The supervisor release: who may release, the releaser's discount limit,
// the logged user released by his own right unless a reason is asked, the
// challenge answered through the expression edit, and the log rows of each
// outcome.
#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "shared/expressao.h"
#include "shell/libera_senha.h"
#include "shell/teclado_teste.h"
#include "usuarios_teste.h"

namespace {

const QString kDireito = QStringLiteral("[Vendas]<Caixa>(Desconto acima do limite){descontoacima}#F[T]");

class Liberacao : public TesteUsuarios {
protected:
  void SetUp() override {
    TesteUsuarios::SetUp();
    const QString normal = QStringLiteral("NORMAL");
    Usuario(QStringLiteral("CAIXA"), GerarHashSenha(QStringLiteral("1111")));
    Usuario(QStringLiteral("GERENTE"), GerarHashSenha(QStringLiteral("1234")), normal, kDireito, 10);
    Usuario(QStringLiteral("DONO"), TFormProceda::CodificaSenha(QStringLiteral("9999")), QStringLiteral("SUPERVISOR"),
            kDireito);
    Usuario(QStringLiteral("SAIU"), GerarHashSenha(QStringLiteral("1234")), normal, kDireito, 0, QString(),
            QStringLiteral("2020-01-01"));
    Usuario(QStringLiteral("CONTAS"), GerarHashSenha(QStringLiteral("5555")), normal, kDireito, 0,
            QStringLiteral("A*B+C"));
    Proceda->ApelidoUsuario.Text = QStringLiteral("CAIXA");
    TLiberaSenha::RoteiroExibir = [this](TLiberaSenha& janela) {
      ++Janelas;
      Desafio = janela.PnNumeroRandomico->text();
      janela.ApelidoAutorizacaoSenha->setCurrentIndex(janela.ApelidoAutorizacaoSenha->findText(Liberador));
      janela.SenhaAutorizacaoSenha->setText(Senha ? Senha(Desafio) : QString());
      janela.AutorizacaoSenhaSigaClick();
      if (!janela.Liberado) janela.AutorizacaoSenhaSaidaClick();
    };
  }
  void TearDown() override {
    TLiberaSenha::RoteiroExibir = nullptr;
    TesteUsuarios::TearDown();
  }
  bool Pedir(double desconto) {
    return TLiberaSenha::LiberacaoAutorizacao(QStringLiteral("Desconto"), QStringLiteral("DescontoAcima"), QString(),
                                              desconto, CorMensagem::Azul, false, QStringLiteral("VN-00000001/24"));
  }

  int Janelas = 0;
  QString Desafio, Liberador;
  std::function<QString(const QString&)> Senha;
};

QString fixa(const char* s) { return QString::fromLatin1(s); }

TEST_F(Liberacao, LimiteDoLiberador) {
  QStringList liberadores = UsuariosLiberadores(QStringLiteral("DescontoAcima"));
  liberadores.sort();
  EXPECT_EQ(liberadores, QStringList({"CONTAS", "DONO", "GERENTE"}));

  struct Caso {
    const char* liberador;
    const char* senha;
    double desconto;
    bool liberado;
    const char* liberadorNoHub;
    const char* operacao;
    const char* trecho;
  };
  const Caso casos[] = {
      {"GERENTE", "1234", 5, true, "", "Desconto", "Usuário Logado:CAIXA"},
      {"GERENTE", "1234", 15, false, "", "Desconto Liberação", "valor de desconto no usuário insuficiente"},
      {"DONO", "9999", 50, true, "DONO", "Desconto", "Liberador:DONO"},
      {"GERENTE", "0000", 5, false, "", "Desconto Liberação", "Senha Errada de Liberação de desconto para:VN-"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.liberador + std::string(" ") + std::to_string(c.desconto) + " " + c.senha);
    Liberador = QString::fromLatin1(c.liberador);
    Senha = [s = fixa(c.senha)](const QString&) { return s; };
    const int antes = Eventos(QString::fromUtf8(c.operacao), QString::fromUtf8(c.trecho));
    EXPECT_EQ(Pedir(c.desconto), c.liberado) << Roteiro.Textos().toStdString();
    EXPECT_EQ(Proceda->UsuarioLiberadorSenha.Text, QString::fromLatin1(c.liberadorNoHub));
    EXPECT_EQ(Eventos(QString::fromUtf8(c.operacao), QString::fromUtf8(c.trecho)), antes + 1);
  }
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("CAIXA, Valor do desconto da senha do liberador insuficiente !!!")));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("CAIXA, senha incorreta !!! por favor verifique.")));
  // The old 20-character form released once and was stored again as a hash.
  EXPECT_TRUE(EhHashModerno(SenhaGuardada(QStringLiteral("DONO"))));
}

TEST_F(Liberacao, UsuarioComDireitoLiberaSemJanela) {
  // His right releases him at once, also past his own discount limit (10):
  // the limits are weighed only for a releaser chosen in the window.
  Proceda->ApelidoUsuario.Text = QStringLiteral("GERENTE");
  for (const double desconto : {8.0, 30.0}) {
    EXPECT_TRUE(Pedir(desconto)) << desconto;
    EXPECT_EQ(Proceda->UsuarioLiberadorSenha.Text, QString());
  }
  EXPECT_EQ(Janelas, 0);
  EXPECT_EQ(Eventos(QStringLiteral("Desconto"), QStringLiteral("Usuário Logado:GERENTE")), 2);

  // Nobody holds the right: refused without a window or a log row.
  EXPECT_FALSE(TLiberaSenha::LiberacaoAutorizacao(QStringLiteral("Cancelar"), QStringLiteral("ninguem"), QString(), 0,
                                                  0, false, QStringLiteral("x")));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral("GERENTE, Nenhum usuário tem direito a liberar [Cancelar]")));
  EXPECT_EQ(Janelas, 0);
}

TEST_F(Liberacao, DesafioPelaFormula) {
  Liberador = QStringLiteral("CONTAS");
  // His password does not release: only the answer to the challenge.
  Senha = [](const QString&) { return QStringLiteral("5555"); };
  EXPECT_FALSE(Pedir(0));
  const QString primeiro = Desafio;
  Senha = [](const QString& d) {
    const auto n = [&d](int i) { return d.at(i).digitValue(); };
    return QString::number(n(0) * n(1) + n(2));
  };
  EXPECT_TRUE(Pedir(0));
  EXPECT_EQ(Proceda->UsuarioLiberadorSenha.Text, QStringLiteral("CONTAS"));
  EXPECT_EQ(Desafio.size(), 5);
  EXPECT_FALSE(Desafio.contains(QLatin1Char('0')) || primeiro.contains(QLatin1Char('0')));

  TEditExp avaliador;
  const struct {
    const char* formula;
    const char* resposta;
  } respostas[] = {{"(A+B)*C", "9"}, {"E^2-D", "21"}, {"A/B", "0"}, {"A/0", "0"}, {"e*a", "5"}};
  for (const auto& r : respostas)
    EXPECT_EQ(RespostaDesafio(QString::fromLatin1(r.formula), QStringLiteral("12345"), avaliador),
              QString::fromLatin1(r.resposta))
        << r.formula;
}

// The window with a reason asked, by keys: it opens on the releaser's list,
// the arrows pick one, Enter goes to the password, Enter to the reason, Tab
// leaves the reason, and Enter on the reason releases.
TEST_F(Liberacao, JanelaComMotivoPeloTeclado) {
  TLiberaSenha::RoteiroExibir = [&](TLiberaSenha& janela) {
    ++Janelas;
    Ativar(&janela);
    EXPECT_EQ(QApplication::focusWidget(), janela.ApelidoAutorizacaoSenha);
    EXPECT_EQ(janela.ApelidoAutorizacaoSenha->currentIndex(), -1);
    for (int i = 0; i < 5 && janela.ApelidoAutorizacaoSenha->currentText() != QLatin1String("GERENTE"); ++i)
      Tecla(Qt::Key_Down);
    EXPECT_EQ(janela.ApelidoAutorizacaoSenha->currentText(), "GERENTE");
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(QApplication::focusWidget(), janela.SenhaAutorizacaoSenha);
    Digitar(QStringLiteral("1234"));
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(QApplication::focusWidget(), janela.MemoLiberacao);
    Digitar(QStringLiteral("MESA ERRADA"));
    Tecla(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), janela.MemoLiberacao);
    EXPECT_EQ(janela.MemoLiberacao->toPlainText(), "MESA ERRADA");
    janela.MemoLiberacao->setFocus();
    Tecla(Qt::Key_Return, QStringLiteral("\r"));
    janela.hide();
  };
  EXPECT_TRUE(TLiberaSenha::LiberacaoAutorizacao(QStringLiteral("Senha para Transferir Ítem"),
                                                 QStringLiteral("DescontoAcima"), QString(), 0, CorMensagem::Azul,
                                                 true, QStringLiteral("VN-9")))
      << Roteiro.Textos().toStdString();
  EXPECT_EQ(Janelas, 1);
  EXPECT_EQ(Proceda->UsuarioLiberadorSenha.Text, "GERENTE");
}

TEST_F(Liberacao, ChaveSupervisorEMotivoPedemAJanela) {
  // "SUPERVISOR" offers the supervisors only: a user who holds other rights
  // is not released, neither as the logged user nor in the window.
  EXPECT_EQ(UsuariosLiberadores(QStringLiteral("supervisor")), QStringList({"DONO"}));
  QString motivo;
  const auto roteiro = TLiberaSenha::RoteiroExibir;
  TLiberaSenha::RoteiroExibir = [&](TLiberaSenha& janela) {
    EXPECT_EQ(janela.PnMotivoLiberacao->isHidden(), motivo.isEmpty());
    janela.MemoLiberacao->setPlainText(motivo);
    roteiro(janela);
  };
  struct Caso {
    const char *logado, *chave, *motivo, *liberador, *senha;
    bool liberado, janela;
  };
  // With a reason asked, the logged user who holds the right (the
  // supervisor too) still goes through the window and gives the reason.
  const Caso casos[] = {
      {"GERENTE", "SUPERVISOR", "", "GERENTE", "1234", false, true},
      {"GERENTE", "Supervisor", "", "DONO", "9999", true, true},
      {"GERENTE", "DescontoAcima", "", "", "", true, false},
      {"DONO", "SUPERVISOR", "", "", "", true, false},
      {"GERENTE", "DescontoAcima", "cliente antigo", "GERENTE", "1234", true, true},
      {"DONO", "SUPERVISOR", "paga amanha", "DONO", "9999", true, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.logado) + " " + c.chave + " " + c.motivo);
    Proceda->ApelidoUsuario.Text = QString::fromLatin1(c.logado);
    Liberador = QString::fromLatin1(c.liberador);
    Senha = [s = fixa(c.senha)](const QString&) { return s; };
    motivo = QString::fromLatin1(c.motivo);
    const bool supervisor = QLatin1String(c.chave).compare(QLatin1String("SUPERVISOR"), Qt::CaseInsensitive) == 0;
    const QString operacao = QStringLiteral("Cancelar") + (supervisor ? QStringLiteral(" [ SUPERVISOR ]") : QString());
    const QString trecho = QStringLiteral("VN-2") + kNl +
                           (motivo.isEmpty() ? QString() : QStringLiteral("Justificativa:") + motivo + kNl) +
                           (c.janela ? QStringLiteral("Liberador:") + Liberador
                                     : QStringLiteral("Usuário Logado:") + Proceda->ApelidoUsuario.Text);
    const int janelas = Janelas, antes = Eventos(operacao, trecho);
    EXPECT_EQ(TLiberaSenha::LiberacaoAutorizacao(QStringLiteral("Cancelar"), QLatin1String(c.chave), QString(), 0,
                                                 CorMensagem::Azul, !motivo.isEmpty(), QStringLiteral("VN-2")),
              c.liberado)
        << Roteiro.Textos().toStdString();
    EXPECT_EQ(Janelas, janelas + (c.janela ? 1 : 0));
    EXPECT_EQ(Eventos(operacao, trecho), antes + (c.liberado ? 1 : 0));
  }
  // The window refuses a release without the reason asked.
  TLiberaSenha::RoteiroExibir = roteiro;
  Liberador = QStringLiteral("DONO");
  EXPECT_FALSE(TLiberaSenha::LiberacaoAutorizacao(QStringLiteral("Cancelar"), QStringLiteral("descontoacima"), QString(),
                                                  0, CorMensagem::Azul, true, QStringLiteral("VN-3")));
  EXPECT_TRUE(Roteiro.Mostrou(QStringLiteral(", tem que preencher o motivo !!!.")));
}

// The window by keys: the challenge, the user and the password each under
// its caption; the keys start on the user list, Tab goes to the password
// and Shift+Tab back.
TEST_F(Liberacao, JanelaComRotulosEFocoNaLista) {
  bool viu = false;
  TLiberaSenha::RoteiroExibir = [&](TLiberaSenha& janela) {
    viu = true;
    janela.show();
    janela.activateWindow();
    QApplication::setActiveWindow(&janela);
    QCoreApplication::processEvents();
    auto* campos = janela.findChild<QFormLayout*>();
    ASSERT_NE(campos, nullptr);
    const auto rotulo = [campos](QWidget* campo) {
      auto* l = qobject_cast<QLabel*>(campos->labelForField(campo));
      return l ? l->text() : QString();
    };
    EXPECT_EQ(rotulo(janela.PnNumeroRandomico), QStringLiteral("Número"));
    EXPECT_EQ(rotulo(janela.ApelidoAutorizacaoSenha), QStringLiteral("Usuário"));
    EXPECT_EQ(rotulo(janela.SenhaAutorizacaoSenha), QStringLiteral("Senha"));
    EXPECT_EQ(Focado(), janela.ApelidoAutorizacaoSenha) << NomeFocado().toStdString();
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(Focado(), janela.SenhaAutorizacaoSenha) << NomeFocado().toStdString();
    Tecla(Qt::Key_Tab, QString(), Qt::ShiftModifier);
    EXPECT_EQ(Focado(), janela.ApelidoAutorizacaoSenha) << NomeFocado().toStdString();
    janela.AutorizacaoSenhaSaidaClick();
  };
  EXPECT_FALSE(Pedir(0));
  EXPECT_TRUE(viu);
}

}  // namespace
