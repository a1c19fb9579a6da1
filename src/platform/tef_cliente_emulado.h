// A scripted TEF client, in place of the card networks' client programs that
// this installation lacks. It watches the request folders of the four network
// groups under an exchange root and answers each request with the status and
// response files those programs write, following a script per request kind;
// it records every request it takes. It runs on a thread of its own (as the
// real clients run as processes of their own beside the program), and a pass
// can also be run by hand (`Processar`).
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

struct TRoteiroTef {
  enum class Acao {
    Aprovar,      // status 0 with the receipt lines
    Recusar,      // status 5 with the operator's message, no receipt
    SemStatus,    // nothing at all: the client is not running
    SemResposta,  // status file only, no response
    IdAnterior,   // first a response carrying the previous identification,
                  // then (once that one is gone) the approval
    Status25,     // transaction not completed (HiperTEF, TecBan)
    Status55,
  };
  Acao Tipo = Acao::Aprovar;
  QStringList Comprovante{QStringLiteral("REDE DE TESTE"), QStringLiteral("COMPROVANTE DE VENDA"),
                          QStringLiteral("VALOR APROVADO")};
  QString MensagemOperador, MensagemCliente;
  QString Rede;  // field 010; empty: the group's own network name
  QString Nsu = QStringLiteral("000123");
  QString Finalizacao = QStringLiteral("0001");
  // The response's lines as this client would write them, changed before
  // they are written: a client that cuts or garbles its answer.
  std::function<QStringList(const QStringList&)> Mudar;

  TRoteiroTef() = default;
  explicit TRoteiroTef(Acao tipo, const QString& mensagemOperador = QString())
      : Tipo(tipo), MensagemOperador(mensagemOperador) {}
};

// One request taken from a request folder.
struct TRequisicaoTef {
  QString Arquivo;  // relative to the root ("tef_dial/req/intpos.001")
  QString Tipo;     // field 000 ("CRT", "ATV" ...); for Banese the first two characters
  QStringList Linhas;
  // The value of a field (first line with that field number); empty when absent.
  QString Campo(const QString& campo) const;
};

class TClienteTefEmulado {
public:
  explicit TClienteTefEmulado(const QString& raiz);
  ~TClienteTefEmulado();
  TClienteTefEmulado(const TClienteTefEmulado&) = delete;
  TClienteTefEmulado& operator=(const TClienteTefEmulado&) = delete;

  // Starts or stops watching the folders (every `intervaloMs`).
  void Iniciar(int intervaloMs = 5);
  void Parar();
  // One pass over the request folders.
  void Processar();

  // The answer to the next request of a kind ("CRT", "ATV", "ADM", "CNF",
  // "NCN", "CHQ", "CNC", Banese "SP"). Without a script: ATV gets its status
  // file, CRT, ADM, CHQ and SP are approved, CNF, NCN and CNC get nothing.
  void Roteirizar(const QString& tipo, const TRoteiroTef& roteiro);
  QList<TRequisicaoTef> Recebidas() const;
  // The kinds received, in order ("CRT", "CNF" ...).
  QStringList TiposRecebidos() const;
  // The kinds every client of this root took, in order, kept in the root's
  // journal as a client program keeps its log: they outlive a client (and a
  // program) that stopped. `LimparDiario` empties it.
  static QStringList Diario(const QString& raiz);
  static void LimparDiario(const QString& raiz);
  void LimparRecebidas();
  // Forgets the scripts not used yet.
  void LimparRoteiros();

private:
  QString m_raiz;
  mutable std::recursive_mutex m_mutex;
  std::thread m_thread;
  std::atomic<bool> m_parar{false};
  QMap<QString, std::deque<TRoteiroTef>> m_roteiros;
  QList<TRequisicaoTef> m_recebidas;
  // A response to write once the file in the key is gone.
  QMap<QString, QByteArray> m_seguintes;

  QString caminho(const char* relativo) const;
  void anotar(const QString& tipo);
  bool roteiro(const QString& tipo, TRoteiroTef& r);
  void atenderLinhas(const char* req, const char* resp, const char* sts, const QString& redePadrao);
  void atenderBanese();
};
