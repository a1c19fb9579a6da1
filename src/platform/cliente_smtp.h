// The SMTP client of the e-mail composer, over libcurl: one message a send,
// composed here as MIME (an HTML part with its plain-text alternative, the
// attachments, subject and names with accents encoded so they arrive
// intact), sent on a thread of its own and reported to the thread that
// started it through the signals below.
//
// The conversation is libcurl's: EHLO, STARTTLS when asked (refused rather
// than sent in clear when the server does not offer it), AUTH when the
// account has a user and a password, MAIL FROM, one RCPT TO per address of
// To and Cc, DATA, QUIT. TLS is 1.2 or later; the server certificate is
// checked unless the account says not to (a shop's self-signed server).
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <thread>

enum class ModoTlsSmtp { Nenhum, Implicito, Explicito };

struct TContaSmtp {
  QString Servidor;
  int Porta = 25;
  // No authentication unless both are filled.
  QString Usuario, Senha;
  ModoTlsSmtp Tls = ModoTlsSmtp::Nenhum;
  bool ConferirCertificado = true;
  // The authorities trusted besides the system's (empty: the system's).
  QString ArquivoCa;
  // Seconds without progress before the send is given up.
  int TempoLimite = 15;
};

struct TMensagemSmtp {
  // Envelope sender, From and Reply-To.
  QString Remetente;
  // Addresses separated by ";" (a name may go before one: "Ana <a@x>").
  QString Para, Copia;
  QString Assunto;
  QString Html;
  // The folder the body's pictures are named from (empty: the current
  // one): each picture found goes with the message, one missing leaves the
  // body.
  QString PastaImagens;
  // Full paths of the files attached.
  QStringList Anexos;
};

// The envelope recipients of To and Cc, in order, each address once as
// written: "a@x;b@y" and "c@z" give {a@x, b@y, c@z}; "Ana <a@x>" gives a@x;
// blanks and empty pieces are dropped.
QStringList DestinatariosSmtp(const QString& para, const QString& copia);
// The bare address of "Ana <a@x>" or " a@x ": "a@x".
QString EnderecoSmtp(const QString& texto);
// A header value as RFC 2047 encoded words when it is not plain ASCII.
QByteArray CabecalhoCodificado(const QString& texto);
// The plain text of an HTML body: tags dropped, lines at <br>, paragraphs
// and rows, entities read ("Raz&atilde;o" gives "Razão").
QString TextoDoHtml(const QString& html);
// The whole message (headers and body, lines ended by CR LF). Attachments
// are read here; an unreadable one fails the composition (`erro` says which).
bool MontarMensagemSmtp(const TMensagemSmtp& mensagem, const QDateTime& data, QByteArray& saida, QString* erro);

class TClienteSmtp : public QObject {
  Q_OBJECT
public:
  explicit TClienteSmtp(QObject* parent = nullptr);
  // Stops a send under way and waits for its thread.
  ~TClienteSmtp() override;

  // Starts the send and returns at once; false (with `Concluido` not
  // emitted) when a send is already running or the message cannot be made.
  bool Enviar(const TContaSmtp& conta, const TMensagemSmtp& mensagem, QString* erro = nullptr);
  bool Ocupado() const { return m_ocupado; }

signals:
  // A line of the conversation: "> " what the client sent, "< " what the
  // server answered.
  void Exibir(const QString& linha);
  // The send ended; `motivo` tells why it failed (the server's own answer
  // when it gave one).
  void Concluido(bool sucesso, const QString& motivo);
  // The connection is closed (after `Concluido`).
  void SessaoEncerrada();

public:
  // What a send's thread shares with its callbacks.
  struct Estado;

private:
  std::shared_ptr<Estado> m_estado;
  std::thread m_linha;
  bool m_ocupado = false;
};
