/*
 * Checks and saves a user's new password or e-mail reply address, and switches the login window
 * between its entry panel and the two side panels where these are typed. An opening handler clears
 * its panel's fields and shows it; GravarNovaClick then saves whichever panel is open. Password
 * rules sit in TrocarSenha, which shows nothing and returns a result that gravarNovaSenha turns
 * into log entries and messages. The address path makes its checks in the handlers and stops by
 * throwing EAbort, which the click handlers swallow so that the panel stays open.
 */
#include "shell/troca_senha.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>

#include "platform/aplicacao.h"
#include "shared/localizar.h"
#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shell/senha_entrada.h"

namespace {

// Empty while Variaveis is null, so the window titles can still be built.
QString nomeModuloTroca() { return Variaveis ? Variaveis->NomeModulo : QString(); }

void mensagem(const QString& texto, QWidget* foco = nullptr) {
  MostrarMensagem(texto, kAtencao, QStringLiteral("OK"), 0, CorMensagem::Vermelho, 0, 0, foco);
}

void registrarTroca(const QString& operacao, const QString& detalhe) { FormProceda->RegistraLog(operacao, detalhe); }

}  // namespace

// The order of the checks decides the answer: a wrong current password is reported even when both
// new fields are empty. With the current one right, "" and "" give SemMudanca, "" and "x" give
// NovaEmBranco, "abc" and "abc " give NovaDiferente, as nothing is trimmed.
TrocaSenha TrocarSenha(const QString& apelido, const QString& antiga, const QString& nova, const QString& repetida) {
  const SenhaDoUsuario usuario = LerSenhaUsuario(apelido);
  if (!usuario.Encontrado) return TrocaSenha::UsuarioIncorreto;
  if (ConferirSenha(usuario.Armazenada, antiga, AceitaSenha::Atuais) == FormaSenha::Nenhuma)
    return TrocaSenha::SenhaIncorreta;
  if (nova.isEmpty() && repetida.isEmpty()) return TrocaSenha::SemMudanca;
  if (nova.isEmpty()) return TrocaSenha::NovaEmBranco;
  if (nova != repetida) return TrocaSenha::NovaDiferente;
  // Writes by the Recno read above, so the row changed is the one whose password was checked.
  return GravarSenhaUsuario(usuario.Recno, nova) ? TrocaSenha::Gravada : TrocaSenha::Falhou;
}

bool GravarEmailResposta(const QString& apelido, const QString& endereco) {
  return ExecutaSql(QStringLiteral("update vendedor set emailAssinatura=") + TextoSql(endereco) +
                        QStringLiteral(" where Apelido=") + TextoSql(apelido),
                    nullptr, true);
}

void TSenhaEntrada::MudarSenhaClick() {
  try {
    if (ApelidoAcesso->currentText().isEmpty())
      mensagem(QStringLiteral("defina primeiro o nome do usuário !!!"), ApelidoAcesso);
    // The copied name serves the messages and their focus; the save looks the user up by
    // ApelidoAcesso.
    ApelidoNovo->setText(ApelidoAcesso->currentText());
    setWindowTitle(QStringLiteral(" Alterar Senha no Módulo ") + nomeModuloTroca());
    SenhaNova->clear();
    RepitaSenha->clear();
    SenhaAntiga->clear();
    PnSenhaNova->show();
    PnEntradaSenha->hide();
    SenhaAntiga->setFocus();
  } catch (const EAbort&) {
  }
}

void TSenhaEntrada::ConfigurarClick() {
  setWindowTitle(QStringLiteral(" Configurar Email ") + nomeModuloTroca());
  ApelidoConfig->clear();
  // Offers only the users that have a nonempty direitosenha.
  PreencherCombo(ApelidoConfig, FormProceda->VarnelRede, QStringLiteral("vendedor"), QStringLiteral("apelido"),
                 QStringLiteral("(direitosenha<>'' and direitosenha is not null)"), QString(), false, true);
  // Starts with no name chosen, so the user has to pick or type one.
  ApelidoConfig->setEditText(QString());
  EmailAssinatura->clear();
  SenhaConfig->clear();
  PnConfig->show();
  PnEntradaSenha->hide();
  PnSenhaNova->hide();
  ApelidoConfig->setFocus();
}

// The way back to the entry panel, also taken after a save. The typed passwords are not cleared
// here; the opening handlers do that.
void TSenhaEntrada::SairNovaClick() {
  setWindowTitle(tituloEntrada() + QStringLiteral(" - ") + m_versao);
  PnEntradaSenha->show();
  PnSenhaNova->hide();
  PnConfig->hide();
  ApelidoAcesso->setFocus();
}

void TSenhaEntrada::GravarNovaClick() {
  try {
    // isHidden tells whether the panel itself was hidden, whatever the state of its window. The
    // password panel is tested first, so it wins if both are showing.
    if (!PnSenhaNova->isHidden())
      gravarNovaSenha();
    else if (!PnConfig->isHidden())
      gravarEmail();
  } catch (const EAbort&) {
  }
}

// The refusals and a failed write return with the panel open for another try; only Gravada and
// SemMudanca reach SairNovaClick at the end.
void TSenhaEntrada::gravarNovaSenha() {
  const QString apelido = ApelidoNovo->text();
  // The name is trimmed, but the passwords go as typed, so spaces in them count.
  switch (TrocarSenha(ApelidoAcesso->currentText().trimmed(), SenhaAntiga->text(), SenhaNova->text(),
                      RepitaSenha->text())) {
    case TrocaSenha::UsuarioIncorreto:
      registrarTroca(QStringLiteral("Senha Alterar"), QStringLiteral("Usuário Incorreto"));
      mensagem(QStringLiteral("Nome de usuário para senha nova não encontrado"), ApelidoNovo);
      return;
    case TrocaSenha::SenhaIncorreta:
      registrarTroca(QStringLiteral("Senha Alterar"), QStringLiteral("Senha Incorreta"));
      mensagem(apelido + QStringLiteral(" sua senha não confere, verifique !!!"), SenhaAntiga);
      return;
    case TrocaSenha::NovaEmBranco:
      mensagem(apelido + QStringLiteral(" senha nova não pode ficar em branco !!!"), SenhaNova);
      return;
    case TrocaSenha::NovaDiferente:
      mensagem(apelido + QStringLiteral(" a senha nova está diferente do valor repetido !!!"), SenhaNova);
      return;
    case TrocaSenha::Falhou:
      mensagem(apelido + QStringLiteral(", não foi possível gravar a senha nova !!!"), SenhaNova);
      return;
    case TrocaSenha::Gravada:
      SenhaNova->clear();
      RepitaSenha->clear();
      registrarTroca(QStringLiteral("Senha Alterar"), QStringLiteral("Alteração de Senha"));
      mensagem(QStringLiteral("sua senha foi alterada tecle (enter) !!!"));
      break;
    case TrocaSenha::SemMudanca:
      break;
  }
  SairNovaClick();
}

// Checks the name and password typed in the e-mail panel, then fills in the address now stored, so
// that the user edits it rather than retyping it.
void TSenhaEntrada::SenhaConfigEnter() {
  try {
    const SenhaDoUsuario usuario = LerSenhaUsuario(ApelidoConfig->currentText().trimmed());
    // An unknown user and one with a blank stored password get the same answer.
    if (usuario.Armazenada.trimmed().isEmpty()) {
      registrarTroca(QStringLiteral("Senha Alterar"), QStringLiteral("Usuário Incorreto"));
      mensagem(QStringLiteral("Nome do Usuário não Encontrado"), ApelidoConfig);
    }
    if (ConferirSenha(usuario.Armazenada, SenhaConfig->text(), AceitaSenha::Atuais) == FormaSenha::Nenhuma) {
      registrarTroca(QStringLiteral("Senha Alterar"), QStringLiteral("Senha Incorreta"));
      mensagem(ApelidoAcesso->currentText() + QStringLiteral(" senha não confere verifique !!!"), SenhaConfig);
    }
    QString endereco;
    LocalizarCampos(QStringLiteral("vendedor"), FormProceda->VarnelRede, QStringLiteral("recno"),
                    QString::number(usuario.Recno), QStringLiteral("EmailAssinatura"), QString(), endereco);
    // The text comes from CampoRetorno1; endereco is only handed to the lookup and not read
    // afterwards.
    EmailAssinatura->setText(CampoRetorno1);
  } catch (const EAbort&) {
  }
}

// Reads the user and checks the password again, because the name or password may have changed
// since SenhaConfigEnter ran.
void TSenhaEntrada::gravarEmail() {
  const QString apelido = ApelidoConfig->currentText().trimmed();
  const SenhaDoUsuario usuario = LerSenhaUsuario(apelido);
  if (!usuario.Encontrado) {
    registrarTroca(QStringLiteral("Senha Email"), QStringLiteral("Usuário Incorreto"));
    mensagem(QStringLiteral("Nome de usuário configuração do email não encontrado"), ApelidoConfig);
  }
  // The same rule as the Enter check of the panel: the salted hash or the
  // 20-character form of the typed password.
  if (ConferirSenha(usuario.Armazenada, SenhaConfig->text(), AceitaSenha::Atuais) == FormaSenha::Nenhuma) {
    registrarTroca(QStringLiteral("Senha Email"), QStringLiteral("Senha Incorreta"));
    mensagem(apelido + QStringLiteral(" sua senha não confere, fale com seu gerente."), SenhaConfig);
  }
  const QString endereco = EmailAssinatura->text();
  // An empty address skips the validation, since clearing it is allowed once confirmed below. One
  // made only of spaces is not empty, so it is validated first.
  if (!endereco.isEmpty() && !GanchosSenha().ValidaEmail(QStringLiteral("Usuário=") + apelido, endereco)) {
    EmailAssinatura->setFocus();
    throw EAbort();
  }
  if (endereco.trimmed().isEmpty() &&
      MostrarMensagem(apelido + QStringLiteral(", o endereço de assinatura de e-mail está em branco. Isto está correto ?"),
                      QStringLiteral("Responda-me"), QStringLiteral("?")) != QLatin1String("SIM")) {
    EmailAssinatura->setFocus();
    throw EAbort();
  }
  // A failed write leaves the panel open and logs no change.
  if (!GravarEmailResposta(apelido, endereco)) return;
  registrarTroca(QStringLiteral("Senha email"), QStringLiteral("Alteração de Assinatura"));
  mensagem(QStringLiteral("Sua assinatura de e-mail foi alterada !!!"));
  SairNovaClick();
}
