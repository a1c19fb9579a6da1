/*
 * Creates the reader's serial port once and applies the terminal's settings to it at each call,
 * returning it closed for the caller to open.
 */
#include "pos/telas/porta_leitor.h"

#include <QSerialPort>

#include "platform/porta_serial.h"
#include "pos/regras/leitor_caixa.h"

QSerialPort* AjustarPortaLeitor(QSerialPort* porta, QObject* dono, const QString& nome, const QString& velocidade,
                                const QString& bits, const QString& paradas, const std::function<void()>& aoReceber) {
  if (!porta) {
    porta = new QSerialPort(dono);
    porta->setPortName(CaminhoPortaSerial(QStringLiteral("COM3")));
    porta->setBaudRate(9600);
    porta->setDataBits(QSerialPort::Data8);
    porta->setParity(QSerialPort::NoParity);
    porta->setStopBits(QSerialPort::OneStop);
    porta->setFlowControl(QSerialPort::NoFlowControl);
    // Connected only at creation, so repeated calls do not make one reception run the handler
    // twice; a later `aoReceber` is not used.
    QObject::connect(porta, &QSerialPort::readyRead, dono, aoReceber);
  }
  if (porta->isOpen()) porta->close();
  if (!nome.trimmed().isEmpty()) porta->setPortName(CaminhoPortaSerial(nome));
  // The port's present value goes in as the fallback.
  porta->setBaudRate(VelocidadeLeitor(velocidade, porta->baudRate()));
  porta->setDataBits(QSerialPort::DataBits(DataBitsLeitor(bits, porta->dataBits())));
  porta->setStopBits(QSerialPort::StopBits(StopBitsLeitor(paradas, porta->stopBits())));
  return porta;
}
