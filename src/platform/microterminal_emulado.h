// Emulated waiters' micro-terminals, one family each, speaking the bytes of
// their line (docs/microterminais.md) so that the driver under test is the
// program's own. Nothing runs by itself: `Processar` takes in what the
// workstation sent and updates the terminals' displays, so a test decides
// when each side moves.
//
// Every family answers the same interface: keys typed on a terminal, its
// display read back, a raw record sent and the last answer read.
#pragma once

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>

class QTemporaryDir;

class IMicroTerminalEmulado {
public:
  virtual ~IMicroTerminalEmulado() = default;
  // Keys as the waiter presses them ("\r" Enter).
  virtual void Teclar(int terminal, const QByteArray& teclas) = 0;
  // The terminal's display, lines joined by "\n".
  virtual QString Visor(int terminal) const = 0;
  // What the workstation sent lately is taken in.
  virtual void Processar() = 0;
};

// A pseudo-terminal pair standing for a serial line: the program opens the
// device through a link (`Porta`) that the emulator moves to a new pair when
// the line is broken and mended.
class TLinhaSerialEmulada {
public:
  TLinhaSerialEmulada();
  ~TLinhaSerialEmulada();
  TLinhaSerialEmulada(const TLinhaSerialEmulada&) = delete;
  TLinhaSerialEmulada& operator=(const TLinhaSerialEmulada&) = delete;
  bool Aberta() const { return m_mestre >= 0; }
  // The device path the program opens.
  QString Porta() const;
  bool Escrever(const QByteArray& bytes);
  QByteArray Ler();
  // The line cut (the program's reads fail) and laid again on a new pair
  // behind the same link.
  void Quebrar();

private:
  void abrir();
  std::unique_ptr<QTemporaryDir> m_pasta;
  int m_mestre = -1;
};

// TR100 terminals on one line: each composes its order line ("5;123:2")
// and sends it as a 250-character record when Enter is pressed; the display
// shows the last answer (16 characters).
class TTr100Emulado : public IMicroTerminalEmulado {
public:
  explicit TTr100Emulado(int terminais = 1);
  // Writes "Cf100.ini" naming this line and its terminals in the folder.
  bool GravarCf100(const QString& pasta) const;
  void Teclar(int terminal, const QByteArray& teclas) override;
  QString Visor(int terminal) const override;
  void Processar() override;
  // A record sent as is (padded with blanks to 250 characters).
  void EnviarRegistro(int terminal, const QByteArray& registro);
  // A frame whose check byte is wrong.
  void EnviarQuadroCorrompido(int terminal, const QByteArray& registro);
  // Every answer the terminal received, in order.
  QStringList Respostas(int terminal) const;
  TLinhaSerialEmulada& Linha() { return m_linha; }
  int Terminais() const { return m_terminais; }

private:
  TLinhaSerialEmulada m_linha;
  int m_terminais;
  QByteArray m_entrada;
  std::map<int, QByteArray> m_digitado;
  std::map<int, QStringList> m_respostas;
};

// A Rodiri concentrator of 32 terminals, each with a 41-position display
// (positions 0 to 40) and a serial output, reached over loopback TCP or a
// serial line. Keys go to the workstation as they are typed; the display
// follows the workstation's commands.
class TRodiriEmulado : public IMicroTerminalEmulado {
public:
  // Over TCP it listens on 127.0.0.1 (a port of the system's choice);
  // `serial`: over a serial line (a pseudo-terminal pair).
  explicit TRodiriEmulado(bool serial = false);
  ~TRodiriEmulado() override;
  // Writes "WTechLpt.ini" naming this concentrator in the folder.
  bool GravarWTechLpt(const QString& pasta) const;
  void Teclar(int terminal, const QByteArray& teclas) override;
  // The 41 positions (trailing blanks cut).
  QString Visor(int terminal) const override;
  void Processar() override;
  int Cursor(int terminal) const;
  // Times the display was cleared; bytes of the serial output.
  int Limpezas(int terminal) const;
  QByteArray Serial(int terminal) const;
  // Every text written with the display command, in order.
  QStringList Escritos(int terminal) const;
  bool Conectado() const { return m_cliente >= 0 || m_serial; }

private:
  struct TTerminal {
    QByteArray Visor = QByteArray(41, ' ');
    int Cursor = 0, Limpezas = 0;
    QByteArray Serial;
    QStringList Escritos;
  };
  void enviar(const QByteArray& bytes);
  void escrever(TTerminal& t, char c);
  std::unique_ptr<TLinhaSerialEmulada> m_serial;
  int m_escuta = -1, m_cliente = -1;
  quint16 m_porta = 0;
  QByteArray m_entrada;
  std::map<int, TTerminal> m_terminais;
};

// Gertec terminals (2 lines of 20, their own line editing for the
// password), each connecting to the program's server from its own loopback
// address: terminal N from 127.0.0.N (terminal 0 from 127.0.0.250).
class TGertecEmulado : public IMicroTerminalEmulado {
public:
  ~TGertecEmulado() override;
  // Connects terminal `terminal` to the server on 127.0.0.1:`porta` and
  // announces its number; false when it could not connect.
  bool Conectar(int terminal, quint16 porta);
  static QString Endereco(int terminal);
  void Teclar(int terminal, const QByteArray& teclas) override;
  // Both lines, 20 characters each, joined by "\n".
  QString Visor(int terminal) const override;
  void Processar() override;
  // Row and column of the cursor (from 1).
  QPair<int, int> Cursor(int terminal) const;
  bool Editando(int terminal) const;

private:
  struct TTerminal {
    int Socket = -1;
    QByteArray Linhas[2] = {QByteArray(20, ' '), QByteArray(20, ' ')};
    int Linha = 1, Coluna = 1;
    bool Editando = false;
    QByteArray Edicao, Entrada;
  };
  void escrever(TTerminal& t, char c);
  void enviar(TTerminal& t, char cmd, const QByteArray& dados);
  std::map<int, TTerminal> m_terminais;
};
