// The supervisor release: guarded operations (a discount above the limit, a
// blocked customer, ...) ask here before going on. The users who hold the
// operation's right are offered; one of them types his password, or answers
// the one-time challenge with his personal formula. A logged user who holds
// the right himself is released at once, unless the caller asks for a
// written reason: then the window opens with its reason panel for him too.
// Every outcome is logged. The same window makes the logged user
// acknowledge a notice with his own password.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TEditExp;

// Five digits from 1 to 9.
QString SorteiaDesafio();
// The answer a formula gives to a challenge: the letters A to E become the
// challenge's digits 1 to 5 and the result is evaluated by the expression
// edit; a value with decimals (or an error) answers "0".
QString RespostaDesafio(const QString& formula, const QString& desafio, TEditExp& avaliador);
// The users (not dismissed) who may release the right `chave`, or every
// supervisor for the key "SUPERVISOR" (any case).
QStringList UsuariosLiberadores(const QString& chave);
// A user's discount limit in percent (0: no limit of his own).
double LimiteDescontoUsuario(const QString& apelido);

class TLiberaSenha : public QDialog {
  Q_OBJECT
public:
  explicit TLiberaSenha(QWidget* parent = nullptr);

  QComboBox* ApelidoAutorizacaoSenha = nullptr;
  QLineEdit* SenhaAutorizacaoSenha = nullptr;
  QLabel* PnNumeroRandomico = nullptr;
  QFrame* PnMotivoLiberacao = nullptr;
  QPlainTextEdit* MemoLiberacao = nullptr;
  QPushButton *AutorizacaoSenhaSiga = nullptr, *AutorizacaoSenhaSaida = nullptr;
  TEditExp* Transformado = nullptr;
  // The right key of the request.
  QString CampoSenha;
  bool Liberado = false;

  // The whole request; true when released.
  static bool LiberacaoAutorizacao(const QString& titulo, const QString& chave, const QString& aviso, double desconto,
                                   int cor, bool motivo, const QString& detalhe);

  // The check of the chosen user and typed password (button "Enter").
  void AutorizacaoSenhaSigaClick();
  // Leaves without a release (button "Esc").
  void AutorizacaoSenhaSaidaClick();

  // Tests: runs instead of the modal show.
  static std::function<void(TLiberaSenha&)> RoteiroExibir;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
  void done(int resultado) override;

private:
  void conferir();
};

// Puts the release window behind the hub's `PedirLiberacao` (start-up).
void RegistrarLiberaSenha();
