// The data-location window: where this workstation's data lives (this
// machine alone, this machine as the server of a network, or a workstation
// of a server elsewhere). It writes the one-line data-location file
// varnel.ini of the program folder, can write the database login into
// talsql.ini and grant that login on this machine's server, and sets up the
// program's databases on the server that holds them.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// What a data-location line says.
struct LocalizacaoDados {
  bool UsaRede = false;
  bool EsteMicroServidor = true;
  QString IpServidor;
  // The machine role it gives: "SERVIDOR" (this machine holds the data),
  // "ESTACAO" (a server elsewhere); empty when there is no line.
  QString TipoMicro;
};

// The line of a choice: "LOCAL IP", "SERVIDOR IP" + the server field, or
// "REDE IPSERVIDOR=" + server + "  IPLOCAL=" + this machine's address.
QString LinhaLocalizacao(bool usaRede, bool esteMicroServidor, const QString& ipServidor, const QString& ipLocal);
// Reads a data-location line back; an empty line is no choice at all.
LocalizacaoDados LerLinhaLocalizacao(const QString& linha, const QString& ipLocal);
// The statements that give a login, with its password, every privilege on
// the named databases and on nothing else, from this machine and from the
// network.
QStringList ComandosConcessao(const QString& login, const QString& senha, const QStringList& bancos);
// The statements of an SQL script (";" ends a statement outside quotes;
// "--" and "#" comment lines are skipped).
QStringList ComandosDoScript(const QString& script);

class TConfiguracaoMySql : public QDialog {
  Q_OBJECT
public:
  explicit TConfiguracaoMySql(QWidget* parent = nullptr);

  // Prepares the window from this machine and the data-location file; in
  // the mode "EDICAO" shows it modally; otherwise connects to the server
  // without showing it when the file exists, and shows it when it does not.
  static void ConfigMySql(const QString& modo);
  // Fills the window from this machine's identity and the data-location file.
  void Preparar();
  void UsaRedeChange();
  void EsteMicroServidorChange();
  // Validates and saves.
  void GravarRedeClick();
  void SaidaRedeClick();
  // Makes sure this machine's server runs and holds the program's network
  // and scratch databases, and loads the seed tables shipped as SQL scripts
  // in the program folder: cidade.sql and pais.sql once (the script is
  // removed after it was loaded), biblia.sql and dicas.sql at every run.
  // Nothing is copied on this platform, so `forcar` changes nothing.
  static void InstalarMySql5(bool forcar = true);

  QLineEdit *NomeMicro = nullptr, *IpLocal = nullptr, *IpServidor = nullptr, *loginBd = nullptr,
            *SenhaBD = nullptr;
  // A workstation whose server the program did not set up (a central server,
  // a cluster): the server administrator's login, typed once, prepares it.
  // Neither is stored.
  QLineEdit *loginAdmin = nullptr, *SenhaAdmin = nullptr;
  QComboBox *UsaRede = nullptr, *EsteMicroServidor = nullptr;
  QWidget *LinhaServidor = nullptr, *LinhaIpServidor = nullptr, *LinhaAdmin = nullptr;
  QPushButton *GravarRede = nullptr, *SaidaRede = nullptr;
  QLabel* LogoSql = nullptr;

private:
  bool usaRede() const;
  bool esteMicroServidor() const;
  // Connects to the server with the login typed here. `recemPreparado`: the
  // login was granted a moment ago by this window, and a refusal of it (or
  // of its database) is tried again for a few seconds: a cluster's node
  // the proxy chose may not have applied the grant yet. Each wait is logged.
  bool testarServidor(const QString& endereco, bool recemPreparado);
  void gravarCredenciais(bool dadosNesteMicro);
  // Grants the login on this machine's server; the server's error, or empty.
  QString concederLogin(const QString& login, const QString& senha);
  // Creates the network and scratch databases on the server at `endereco`
  // and grants them to the program's login, as the administrator typed in
  // the window; the server's error, or empty.
  QString prepararServidorCentral(const QString& endereco);
  QString m_erroTeste;
  unsigned m_portaServidor = 0;
};

extern QPointer<TConfiguracaoMySql> ConfiguracaoMySql;

// Puts the data-location window at the hub's disposal (called once at start-up).
void RegistrarConfiguracaoMySql();
