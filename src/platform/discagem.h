// Dial-up connections (the remote-access service of Windows and its
// phonebook). Linux has no such service here: the stand-in reports no
// active connection and an empty phonebook, dials nothing and has nothing
// to hang up, as a Windows machine without a modem entry does.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct TConexaoDiscada {
  QString Entrada, Dispositivo, TipoDispositivo, Status;
};

class TDiscagem {
public:
  virtual ~TDiscagem() = default;
  virtual QList<TConexaoDiscada> Ativas() { return {}; }
  virtual QStringList Entradas() { return {}; }
  // Starts dialling the entry; false when the system cannot dial.
  virtual bool Discar(const QString&) { return false; }
  virtual void Desligar() {}
  // The system has a remote-access service at all.
  virtual bool Disponivel() const { return false; }
};
