// The field-sales tablets' exchange window "Tablet venda externa": every 3
// seconds it lists the tablets' folder on the exchange server and answers
// each request file a tablet left there (loads, new customers and
// prospects, stock queries, quotes, sales and internal exits). One window at
// a time, made by the terminal's configuration load when `caixatablet` is
// on and freed when the login window opens. A poll never starts while one
// runs; a 60-second watchdog puts polling back after a poll that ended early.
#pragma once

#include <QPointer>
#include <QStringList>
#include <QWindow>
#include <QWidget>
#include <functional>
#include <memory>

#include "exchange/regras/tablet_protocolo.h"
#include "shared/fim_da_janela.h"

class QPlainTextEdit;
class QTimer;
class TPainelTransferencia;
class TTransferencia;
class TTabletDados;

class TFrmTablet : public QWidget {
  Q_OBJECT
public:
  explicit TFrmTablet(QWidget* pai = nullptr);
  ~TFrmTablet() override;

  // The configuration load's entry: makes and starts the window unless one
  // exists (the window closes itself at once when the folder is not set).
  static void Criar();
  // The login's: frees the window when there is one.
  static void Liberar();
  static TFrmTablet* Instancia();
  // The client the next window uses (tests); FTP when none.
  static std::function<std::unique_ptr<TTransferencia>()>& FabricaCliente();

  // Settles the account and the folder; false (and the user told, the window
  // closed) when the tablets' folder is not configured.
  bool FormCreate();
  void FormShow();
  // Stops a running transfer and closes the window once the poll ended.
  void PedidoParadaEFechar();
  // The watcher never keeps the keys: when it got them, or nothing has them
  // because the window that had them closed, they go to the window the user
  // worked in, or to the one under the closed window (the open modal
  // dialog, else the window it was opened over, else the main window).
  void DevolverTeclas();

  // One poll.
  void AnalisaPocket();
  void TimerTabletTimer();
  void ReativaTimerTimer();
  // The server folder's listing lines ("" entries: none).
  QStringList LerHdFtp(const QString& pasta, const QString& host, const QString& login, const QString& senha);
  void ConexaoProvedor(const QString& host, const QString& login, const QString& senha);
  void ReceberArquivoFtp(const QString& pastaLocal, const QString& caminho, const QString& arquivoLocal);
  void EnviarArquivoFtp(const QString& pastaLocal, const QString& pastaServidor, const QString& arquivo);
  bool ExcluirArquivoFtp(const QString& arquivo);

  // The handlers, each for one request id.
  void CaixaCargaCliente(const QString& id);
  void CaixaCargaProduto(const QString& id);
  void CaixaCargaFuncionario(const QString& id);
  void CaixaCargaTabela(TPedidoTabletTipo tipo, const QString& id);
  void MobileConfiguracao(const QString& id);
  void MobileGerarIncluirCliente(const QString& id);
  void MobileGerarIncluirPotencial(const QString& id);
  void MobilePesquisaSaldoProduto(const QString& id);
  void MobileGerarDocumento(TPedidoTabletTipo tipo, const QString& id);

  // Settings of the exchange.
  QString Pasta, Host, Login, Senha;
  QString PastaLocal;  // the program folder's "adr/"
  // The internet check (the hub's, unforced, by default).
  std::function<bool()> InternetLigada;

  QTimer *TimerTablet, *ReativaTimer;
  QPlainTextEdit* MeStatus;
  TPainelTransferencia* Painel;
  bool VendaEmAndamento = false;
  bool Executando = false;
  static constexpr int kLinhasStatus = 1000;

protected:
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

private:
  void status(const QString& linha);
  void avisar(const QString& texto, int cor);
  void registrar(const QString& operacao, const QString& detalhe);
  QString local(const QString& prefixo, const QString& id) const;
  void apagarServidor(const QString& prefixo, const QString& id);
  void apagarLocal(const QString& prefixo, const QString& id);
  // Downloads a request; its lines, or nothing when no copy arrived (or an
  // empty one; a copy of blank lines too unless `emBranco` accepts it).
  std::optional<QStringList> baixar(const QString& prefixo, const QString& id, bool emBranco = false);
  void responder(const QString& prefixo, const QString& id, const QStringList& linhas);
  TTabletDados dados();
  QString m_pastaInicial;
  bool m_liberar = false;
  // The server folder was looked at once (made when missing, or its
  // failure told): later polls do not tell it again.
  bool m_pastaConferida = false;
  // The window that had the keys last, and the one it was opened over.
  QPointer<QWindow> m_ultimaAtiva, m_abaixoDaUltima;
  // Its watch of the application's focused window and its filter there,
  // ended before its base's end takes its own window away.
  TFimDaJanela m_fim;
};
