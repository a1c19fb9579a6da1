// The serial barcode reader's port component of the sale screens
// (`ComPort1`): made with its design values on first use (COM3, 9600 baud,
// 8 data bits, no parity, one stop bit, no flow control), then set from the
// terminal's reader settings; a speed, data-bit or stop-bit text the
// reader does not know keeps the current value.
#pragma once

#include <QString>
#include <functional>

class QObject;
class QSerialPort;

// The port (made when `porta` is null, with `aoReceber` run at each
// reception), closed and set for `nome` (empty: the current name).
QSerialPort* AjustarPortaLeitor(QSerialPort* porta, QObject* dono, const QString& nome, const QString& velocidade,
                                const QString& bits, const QString& paradas, const std::function<void()>& aoReceber);
