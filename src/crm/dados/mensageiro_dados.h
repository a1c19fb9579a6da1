// Reads and writes of the internal messenger on the network database: the
// user list with presence, the first unread message of a pass, the unread
// messages of one partner, their receipt (stamped, copied to the history and
// removed as one write, only the rows shown) and a new message. Values go
// bound. Reads take the connection given (the panel's worker reads on the
// messenger's own connection); writes are business writes on the network
// database. Throws ErroBanco.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

class TConexao;

struct TUsuarioPresenca {
  QString Usuario, Sexo;
  bool OnLine = false;
};

struct TMensagemConversa {
  qint64 Recno = 0;
  QString Origem, Assunto;
  QDateTime Enviado;
};

// What one refresh of the user panel read: the other users (on line first,
// most recently active first, then by name) and the sender of the first
// unread message addressed to the user, when there is one.
struct TLeituraPainel {
  std::vector<TUsuarioPresenca> Usuarios;
  std::optional<QString> Remetente;
};

namespace MensageiroDados {

// Clears the stamps older than the limit (users gone without leaving).
void LimparPresencaVencida(TConexao& conexao, const QDateTime& limite);
// Both reads of a pass, on the connection given; nothing written.
TLeituraPainel LerPainel(TConexao& conexao, const QString& apelido);
// Every other user with presence, for the broadcast lists.
std::vector<TUsuarioPresenca> Usuarios(TConexao& conexao, const QString& apelido);
// The partner's unread messages to the user, oldest first.
std::vector<TMensagemConversa> NaoLidas(TConexao& conexao, const QString& destino, const QString& origem);

// The rows shown: stamped received at `agora`, copied to `conversahst` and
// removed from `conversa`, in one write. A row not listed stays unread.
// `replicar` false commits without queueing for replication. Returns the
// rows moved.
int Receber(const QList<qint64>& recnos, const QDateTime& agora, bool replicar);
// A new unread message.
void Enviar(const QString& origem, const QString& destino, const QDateTime& agora, const QString& texto,
            bool replicar);

}  // namespace MensageiroDados
