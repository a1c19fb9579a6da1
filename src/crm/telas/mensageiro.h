// The internal messenger between workstations, through the network
// database alone:
// - the user panel `TQuorellUsuario` ("Quorel", one instance
//   `QuorellUsuario`, at the screen's right edge): own photo and name, the
//   other users with their presence, a refresh every 30 s (on a worker
//   thread that only reads, when the option `quorelthread` is on), the
//   shortcuts to the organizer, the quick activity and the user's
//   activities;
// - the slide-in notification `TQuorelDisplay` of a new message;
// - the chat window `TQuorelDialogo`, one per partner: the partner's unread
//   messages read every 2 s and moved to the history, what the user types
//   sent on Enter, and "Distribuir" to many users at once.
// Every change of the panel's list happens on the GUI thread.
#pragma once

#include <QDateTime>
#include <QString>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "crm/dados/mensageiro_dados.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QFrame;

// "Now" as the hub shows it (the server's clock); the machine's when unset.
QDateTime AgoraDoHub();

// Sets the hub's entries the messenger answers (the notification, the task
// alert window and its producer, the panel shown at login).
void LigarMensageiro();

class TQuorellUsuario : public QWidget {
  Q_OBJECT
public:
  explicit TQuorellUsuario(QWidget* parent = nullptr);
  ~TQuorellUsuario() override;

  bool QuorelThread = false;  // option quorelthread: the pass on a worker
  QTimer TempoMensagem;
  // Module names of the maker's own editions, which place the panel lower.
  QStringList ModulosProprios{QStringLiteral("KELVAR ERP"), QStringLiteral("VARNEL ERP")};

  QLabel* FotoEu = nullptr;
  QPlainTextEdit* PnNome = nullptr;
  QToolButton *BtComunik = nullptr, *ImMegafone = nullptr, *ImAtividade = nullptr;
  QTreeWidget* Tree = nullptr;

  void FormShow();
  // Refresh now (the timer and a click on the own photo); dropped while a
  // pass runs.
  void TempoMensagemTimer();
  void Image1Click() { TempoMensagemTimer(); }
  void MontaX();  // one pass on the GUI thread
  void TreeDblClick();
  void BtComunikClick();
  void ImMegafoneClick();
  void ImAtividadeClick();
  bool PassoEmCurso() const { return m_emCurso; }
  // The thread that last rebuilt the list (always the GUI thread).
  QThread* ThreadDaArvore = nullptr;
  static int Icone(const QTreeWidgetItem* no);
  // Asked for (the menus' "Quorell"): it may take the keys, until it loses
  // them.
  void AceitarTeclas();
  // The window the user worked in when the panel was asked for.
  QWidget* JanelaEmUso() const { return m_emUso; }

protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

private:
  // Where the program put the panel: the user can neither move nor size it.
  QRect m_lugar;
  // Asked for: it may have the keys (until it loses them).
  bool m_pedido = false;
  QPointer<QWidget> m_emUso;
  int m_topo = 0, m_largura = 0;
  // Where the panel stands: at the screen's right edge, frame included.
  QRect lugarNaTela() const;
  void manterLugar(bool peloUsuario);
  void aplicarPasso(const TLeituraPainel& leitura, bool naHora);
  void passoNaThread(const QString& apelido);
  bool limparPresenca();
  QPointer<QThread> m_thread;
  bool m_emCurso = false;
};

extern QPointer<TQuorellUsuario> QuorellUsuario;
// The panel, made the first time it is asked for (the login that shows it,
// the menu's button that brings it back): a start that never shows it pays
// nothing for it. The program's end (`TInicioPrograma::Encerrar`) deletes it.
TQuorellUsuario* PainelMensageiro();

class TQuorelDisplay : public QWidget {
  Q_OBJECT
public:
  explicit TQuorelDisplay(QWidget* parent = nullptr);
  QPlainTextEdit* MemoDisplay = nullptr;
  QLabel* ImagemLado = nullptr;
  QTimer TimerEntrada, TimerSaida;
  QString Remetente;  // the sender the click opens

  void FormShow();
  void TimerEntradaX();
  void TimerSaidaTimer();
  void Abrir();

protected:
  void showEvent(QShowEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
};

// Opens the chat with a partner, or brings back the one open.
class TQuorelDialogo;
TQuorelDialogo* AbrirConversa(const QString& parceiro);

class TQuorelDialogo : public QWidget {
  Q_OBJECT
public:
  explicit TQuorelDialogo(QWidget* parent = nullptr);
  ~TQuorelDialogo() override;

  QTextEdit* rich = nullptr;
  QPlainTextEdit* MemoDigitacao = nullptr;
  QLabel *FotoEu = nullptr, *FotoOutro = nullptr;
  QPlainTextEdit *PnNomeEu = nullptr, *PnNomeOutro = nullptr;
  QPushButton *BtEnviar = nullptr, *BtDistribuir = nullptr, *BtSaida = nullptr;
  QFrame* PnDistribuir = nullptr;
  QFrame* PnRodape1 = nullptr;
  QListWidget *CbOnLine = nullptr, *CbOffLine = nullptr;
  QPushButton *BtMarcarOnLine = nullptr, *BtMarcarOffLine = nullptr, *BtDistribuirEnviar = nullptr,
              *BtDistribuirSair = nullptr;
  QTimer Leitura, TempoKelvar;

  void FormShow();
  void LeituraTimer();
  void BtEnviarClick();
  void BtDistribuirClick();
  void BtMarcarOnLineClick();
  void BtMarcarOffLineClick();
  void BtDistribuirEnviarClick();
  void BtDistribuirSairClick();
  void TempoKelvarTimer();
  // The window the keys go back to when the chat closes with them.
  QPointer<QWidget> Volta;

protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

private:
  QString parceiro() const { return windowTitle(); }
  void escrever(const QString& cabecalho, const QColor& cor, const QString& texto);
  // Sends to each addressee; false (the user told, the text kept) on a failure.
  bool enviarPara(const QStringList& destinos, const QString& texto);
  void alternar(QListWidget* lista, QPushButton* botao, QPushButton* outro);
  bool m_mostrado = false;
};

extern QPointer<TQuorelDialogo> QuorelDialogo;
