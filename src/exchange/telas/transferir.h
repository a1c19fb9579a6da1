// The file-transfer window "Transferência ": downloads one file from the
// maker's download server into a local folder while it shows the progress,
// the average speed and the elapsed and remaining time, and closes itself at
// the end of the call whatever happened. A destination key of `tabupload`
// replaces the folder, the server path's start and the account. "Parar"
// (or closing the window) ends the transfer silently and leaves no partial
// file. The caller frees the window after the call (deleteLater).
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

class TPainelTransferencia;
class TTransferencia;

class TTransferir : public QWidget {
  Q_OBJECT
public:
  explicit TTransferir(QWidget* pai = nullptr);

  // The client the next window uses (tests); FTP when none.
  static std::function<std::unique_ptr<TTransferencia>()>& FabricaCliente();

  // (local folder, server path, local file name, label (unused), host,
  // login, password, destination key).
  void InternetReceber(QString pasta, QString caminho, QString arquivo, const QString& rotulo, QString host,
                       QString login, QString senha, const QString& chave);
  // Uploads local folder + file into the server folder with the download
  // server's account.
  void InternetEnviar(const QString& pasta, const QString& pastaServidor, const QString& arquivo);
  void CancelBtnClick();

  // The internet check (the hub's, unforced, by default).
  std::function<bool()> InternetLigada;
  TPainelTransferencia* Painel;

protected:
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;

private:
  QString m_pastaInicial;
};
