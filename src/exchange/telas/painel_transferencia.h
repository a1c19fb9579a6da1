// What the tablet window and the transfer window share: the FTP client with
// its trace, the progress gauge, the "Conclusão", "Decorrido" and
// "Velocidade" panels, the status list and the "Parar" button, and the
// progress handlers of a running transfer. A stop request (the button, or
// closing the window) ends the running transfer at its next progress event,
// silently, and closes the window.
#pragma once

#include <QDateTime>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class TTransferencia;

class TPainelTransferencia : public QWidget {
  Q_OBJECT
public:
  explicit TPainelTransferencia(QWidget* pai = nullptr);
  ~TPainelTransferencia() override;

  QProgressBar* Progresso;
  QLabel *TempoConclusao, *TempoDecorrido, *VelocidadeMedia;
  QListWidget* DebugListBox;
  QPushButton* CancelBtn;

  // The client (FTP unless a caller gives another).
  TTransferencia& Cliente() { return *m_cliente; }
  void TrocarCliente(std::unique_ptr<TTransferencia> cliente);

  // Progress handlers of the client's transfers.
  void IdFTP1WorkBegin();
  // False when the transfer is to stop.
  bool IdFTP1Work(qint64 feitos);
  void IdFTP1WorkEnd();
  void IdFTP1Status(const QString& texto);

  qint64 TamanhoEsperado = 0;
  double MediaVelocidade = 0;  // kB/s
  bool PedidoParada = false;
  // Lines the status list keeps (older ones go).
  static constexpr int kLinhasDepuracao = 500;
  // The clock of the progress (tests move it).
  std::function<QDateTime()> Agora = [] { return QDateTime::currentDateTime(); };
  // Called when a stop request ended a transfer (the window closes).
  std::function<void()> AoParar;

private:
  void adicionar(const QString& linha);
  std::unique_ptr<TTransferencia> m_cliente;
  QDateTime m_inicio;
};
