// The login window: the only way into the program. The main window calls
// `EditarSenha` at its first activation and at every change of user; the
// user picks his short name, types his password and `EntradaSenhaSiga`
// checks it. The first user of an installation without passwords becomes the
// supervisor with every right. Closing the window without an entry ends the
// program. The same window holds the password change and the reply e-mail
// address panels (troca_senha.cpp).
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

#include "shared/senha_segura.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// --- rules the window calls ---------------------------------------------------

// The stored password row of a user, read with his short name as a bound value.
struct SenhaDoUsuario {
  bool Encontrado = false;
  qint64 Recno = 0;
  QString Armazenada;
};
// Prefers, among rows of the same short name, one that has a password.
SenhaDoUsuario LerSenhaUsuario(const QString& apelido);
// Stores the salted hash of `senha` on the row `recno` (no replication).
bool GravarSenhaUsuario(qint64 recno, const QString& senha);
// Checks a typed password of a user and, when it matched an old stored form,
// stores it again as a salted hash. Nenhuma also when there is no such user.
FormaSenha ConferirSenhaUsuario(const QString& apelido, const QString& senha, AceitaSenha aceita,
                                bool* encontrado = nullptr);

// Whether the first entry creates the supervisor: no user but templates
// ("MODELO") has a password, or the user table does not exist yet. A read
// that fails otherwise is no first access: the server out of reach, or a
// user table that cannot be read.
enum class LeituraPrimeiroAcesso { Primeiro, ComUsuarios, ServidorFora, Falhou };
LeituraPrimeiroAcesso LerPrimeiroAcesso(QString* erro = nullptr);
bool PrimeiroAcesso();
// The supervisor's rights text: every non-blank catalogue line + "[T]".
QString DireitosSupervisor(const QStringList& catalogo);
// Creates the first supervisor with every right and the password's hash;
// false when the row could not be written.
bool CriarPrimeiroSupervisor(const QString& apelido, const QString& senha);
// The keys of a rights text: every line's key (between the first "{" and "}",
// lower case) into `memo`; granted lines ("[T]") also into `lista`, sorted.
void LerDireitos(const QString& direitos, QStringList& memo, QStringList& lista);

// --- neighbours the login calls, set by their owners at start-up -------------
struct GanchosEntradaSenha {
  // Loads the company and terminal configuration (schema module).
  std::function<void()> SetConfiguracaoGlobal = [] {};
  // The hub's first-access notice.
  std::function<void()> AvisoPrimeiroAcesso = [] {};
  // The verse of the day for users with the right "biblia".
  std::function<void(int topo)> Versiculo = [](int) {};
  // The hub's e-mail address check: false refuses the address.
  std::function<bool(const QString& usuario, const QString& endereco)> ValidaEmail =
      [](const QString&, const QString&) { return true; };
  // The main window refuses (true) or allows (false) its own closing.
  std::function<void(bool)> BloquearFechamentoMenu = [](bool) {};
  // The main window's label with the database server's version.
  std::function<void(const QString&)> VersaoMySql = [](const QString&) {};
};
GanchosEntradaSenha& GanchosSenha();

// The main window's controls the login fills (any may be missing).
struct ControlesMenuSenha {
  QWidget* PnSite = nullptr;
  QLabel* Plataforma = nullptr;  // none: "BUSCA" start, the window is not shown
  QLabel *LogoCliente = nullptr, *ImagemIP = nullptr, *NomeRevenda = nullptr, *TelefoneRevenda = nullptr,
         *NomeUsaurio = nullptr, *VersaoSistema = nullptr, *IpCliente = nullptr, *IpServidor = nullptr,
         *NumeroSerie = nullptr;
  QWidget* Mascote = nullptr;
};

class TSenhaEntrada : public QDialog {
  Q_OBJECT
public:
  explicit TSenhaEntrada(QWidget* parent = nullptr);
  ~TSenhaEntrada() override;

  // Entry panel.
  QFrame* PnEntradaSenha = nullptr;
  QComboBox* ApelidoAcesso = nullptr;
  QLineEdit* SenhaAcesso = nullptr;
  QPushButton *SigaSenha = nullptr, *SaidaControl = nullptr, *MudarSenha = nullptr, *Configurar = nullptr;
  // Password change panel.
  QFrame* PnSenhaNova = nullptr;
  QLineEdit *ApelidoNovo = nullptr, *SenhaAntiga = nullptr, *SenhaNova = nullptr, *RepitaSenha = nullptr;
  QPushButton *GravarNova = nullptr, *SairNova = nullptr;
  // Reply e-mail address panel.
  QFrame* PnConfig = nullptr;
  QComboBox* ApelidoConfig = nullptr;
  QLineEdit *EmailAssinatura = nullptr, *SenhaConfig = nullptr;
  QPushButton *GravarEmail = nullptr, *SairEmail = nullptr;

  // True once an entry succeeded (closing then keeps the program running).
  bool EntradaFeita = false;

  // Prepares the main window and this window and shows it modally; returns
  // when it closed. The main window passes "Varnel Fiscal", 100 and the
  // program's version text.
  void EditarSenha(const QString& sistema, const ControlesMenuSenha& controles, int deslocamento,
                   const QString& versao);
  // The entry check (button "Executar", Enter in the password).
  void EntradaSenhaSiga();
  // Leaves without an entry (button "Saída", Esc): the program ends.
  void SaidaClick();

  // Password change and reply address (troca_senha.cpp).
  void MudarSenhaClick();
  void ConfigurarClick();
  void GravarNovaClick();
  void SairNovaClick();
  void SenhaConfigEnter();

  // Tests: runs instead of the modal show.
  static std::function<void(TSenhaEntrada&)> RoteiroExibir;

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  // Closing without an entry ends the program.
  void done(int resultado) override;
  void showEvent(QShowEvent* evento) override;

private:
  QString m_sistema, m_versao, m_enderecoRede;
  ControlesMenuSenha m_menu;
  void montarTela();
  void entrar();
  // The active users into the name list, as the user table holds them now.
  void lerUsuarios();
  void prepararLogo();
  void carregarUsuario(const QString& apelido, const QString& senha);
  void marcarUso();
  void avisarMensageiro();
  void registrarPresenca();
  void cargaServidor();
  void gravarNovaSenha();
  void gravarEmail();
  QString tituloEntrada() const;
};

extern TSenhaEntrada* SenhaEntrada;

// The main window's entry to the login: creates the window, runs
// `EditarSenha` and frees it. True when a user entered.
bool AbrirEntradaSenha(const ControlesMenuSenha& controles, const QString& versao);
