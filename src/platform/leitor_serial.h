// The serial barcode reader's thread (`TMultlinha`): one per sale screen.
// It opens the reader's port with the terminal calls, reads it in a loop
// and hands each finished code to the screen's thread, which puts it in the
// screen's entry field (`Entregar`) and presses Enter on the focused
// control. A code is finished when a read finds nothing for 2 ms after at
// least one character that is not a blank or a control character; blanks
// and control characters alone stay gathered in front of the next code.
//
// `Fechar` switches reading off, stops the thread and joins it before the
// port is released: no code is handed over after it returns.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

class TMultlinha : public QObject {
public:
  // `entregar` runs on the owner's thread with the gathered text.
  explicit TMultlinha(std::function<void(const QString&)> entregar, QObject* dono = nullptr);
  ~TMultlinha() override;
  // Opens the port by name (9600 baud, 8 data bits, no parity, one stop
  // bit), not shared, and starts reading. False when the port cannot be
  // opened or set up (nothing is left open).
  bool Abrir(const QString& porta);
  void Fechar();
  // `LeitorLigado`: the thread is reading.
  bool Ligado() const;
  // Why the last `Abrir` failed: the system's error number (EBUSY when
  // another opening holds the port); 0 after one that opened.
  int ErroAoAbrir() const { return m_erro; }

private:
  struct Estado;
  std::function<void(const QString&)> m_entregar;
  int m_erro = 0;
  std::shared_ptr<Estado> m_estado;
};

// The Enter key pressed on the control that has the focus (or on `reserva`
// when none has it), as the reader's own key.
void PostarEnter(QWidget* reserva);
