// The emulated pump concentrator: a device on the master side of a
// pseudo-terminal, speaking the concentrator's framed protocol
// (platform/concentrador.h) to whatever opens the terminal's device side.
// It holds a queue of finished fuellings and hands out the first one at each
// read request; it can fall silent (requests go unanswered) and damage its
// next answers (a wrong check byte), as a line with noise does.
//
// It answers from a thread of its own, so a driver blocked in a read on the
// program's thread is answered. Everything here may be called from any
// thread.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class TConcentradorEmulado {
public:
  TConcentradorEmulado();
  ~TConcentradorEmulado();
  TConcentradorEmulado(const TConcentradorEmulado&) = delete;
  TConcentradorEmulado& operator=(const TConcentradorEmulado&) = delete;

  // The device path of the terminal (empty when no terminal could be made).
  QString Dispositivo() const;
  // Makes "COMn" in `pasta` a link to the device (the folder of port links
  // of VARNEL_PORTAS_SERIAIS); false when it could not be made.
  bool LigarPorta(const QString& pasta, int porta) const;

  // A finished fuelling at the end of the queue: the nozzle code as the
  // concentrator knows it, litres and money value.
  void Abastecer(const QString& codigo, double litros, double valor);
  // The same with the value in ten-thousandths, as the record holds it.
  void AbastecerExato(const QString& codigo, double litros, std::int64_t valorDezMilesimos);
  int NaFila() const;
  void EsvaziarFila();
  // Silent: requests are read and not answered.
  void Silenciar(bool silencio);
  // The next n answers go out with a wrong check byte.
  void Danificar(int respostas);

  // Counters: read requests received, fuellings handed out, repeat
  // requests, answers damaged.
  int Pedidos() const;
  int Entregues() const;
  int Repeticoes() const;
  int Danificadas() const;
  // Fuellings the program gave back ("D"), each put at the end of the queue.
  int Devolvidos() const;
  // The fuellings handed out, as "code litres value" (value in
  // ten-thousandths), in order.
  QStringList Historico() const;

private:
  struct Estado;
  std::shared_ptr<Estado> m_estado;
};
