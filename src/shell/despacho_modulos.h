// What each button of the main window's module panels and icon strip opens:
// the module windows (through their entries, shell/modulos_pendentes.h), the
// counter, register, restaurant and ledger modes with their checks, the
// separate programs of the program folder, the manual server load and the
// configurable buttons.
#pragma once

#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QWidget;
class TDespachoModulos;

// One control of the main window's panels: the panel it sits on, its name,
// its hint and its click.
struct ControleMenu {
  QString Painel;
  QString Nome;
  QString Dica;
  std::function<void(TDespachoModulos&, const QString& controle)> Clique;
};

// Every control, panel by panel, in the order the panels list them.
const std::vector<ControleMenu>& ControlesMenu();
const ControleMenu* AcharControleMenu(const QString& nome);

// The file names, in the program folder, of the separate programs.
inline constexpr const char* kProgramaRelatorio = "VarnelRelatorio";
inline constexpr const char* kProgramaOndara = "ondara";
// The environment variable that names the descriptor of the pipe through
// which the report program receives the user's password: never on its
// command line or in its environment (other processes can read both), and
// never written to disk.
inline constexpr const char* kVariavelCanoSenha = "VARNEL_SENHA_FD";

class TDespachoModulos : public QObject {
  Q_OBJECT
public:
  explicit TDespachoModulos(QObject* parent = nullptr);

  // The main window (messages that end a handler focus it).
  QWidget* JanelaPrincipal = nullptr;
  // Finds a control of the main window by name (to disable, hide or read it).
  std::function<QWidget*(const QString& nome)> Controle = [](const QString&) { return nullptr; };

  // Settings of the terminal configuration read at each click.
  std::function<QString()> ImpressoraFiscal = [] { return QString(); };
  std::function<QString()> ReplicacaoAtiva = [] { return QStringLiteral("0"); };
  // The program texts of the five configurable buttons (kept by the main
  // window when it assimilates the configuration).
  QStringList ProgramasBotoes{QString(), QString(), QString(), QString(), QString()};

  // Services of the main window and of other parts of the shell.
  std::function<void()> EntradaSenha = [] {};
  std::function<void()> AssimilaConfig = [] {};
  // Rebuilds the module tree from the options and rights in force.
  std::function<void()> MontaMenu = [] {};
  std::function<void()> InfoClick = [] {};
  std::function<void()> ConfiguraOtica = [] {};
  // The hub's stock-count window (mode, horizontal shift).
  std::function<void(const QString& modo, int deslocamento)> ContagemEstoque;
  // Probe of the replication server and the reload of the local data.
  std::function<bool(const QString& host)> TestarServidor;
  std::function<bool()> CargaDadosServidor;
  // Starts a separate program without waiting for it.
  std::function<bool(const QString& programa, const QStringList& argumentos, const QProcessEnvironment& ambiente)>
      IniciarPrograma;

  // Runs the click of a named control; a silent abort ends it quietly.
  // False when no control has that name.
  bool Clicar(const QString& controle);

  // --- handlers with logic of their own ----------------------------------
  void Balcao(const QString& modo, const QString& botao);
  void Expedicao();
  void Caixa(const QString& modo);
  void CaixaLume();
  void Restaurante(const QString& controle);
  void Financeiro(const QString& controle);
  void Veiculos(bool oficina);
  void SeparadoClick(const QString& programa);
  void EditarVendedor(const QString& nome, bool direitos = false);
  void CargaServidor();
  void Ondara();
  void Botao(int numero);
  void Grafico();
  void Configuracao();

  // --- the plain openings --------------------------------------------------
  // A new register-table editor running its entry.
  void Editor(const QString& entrada, const QStringList& argumentos = {});

private:
  void mensagemFoco(const QString& texto, const QString& titulo, const QString& tipo);
};
