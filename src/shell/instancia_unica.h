// One running copy of the program per machine and session. The first copy
// holds a lock on a file in the program folder and listens on a local
// socket; a later copy finds the lock held, asks the running copy to come
// forward through the socket and ends.
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <functional>

class TInstanciaUnica : public QObject {
  Q_OBJECT
public:
  explicit TInstanciaUnica(const QString& pastaPrograma, QObject* parent = nullptr);
  ~TInstanciaUnica() override;

  // True when this is the only copy (it then answers later copies); false
  // when another copy runs, which has been asked to come forward.
  bool Obter();
  // Stops answering later copies and removes the lock (the end of the run).
  void Liberar();
  // Run in the running copy when a later copy asks for it.
  std::function<void()> AoChamar;

  // The socket name of a program folder in this user's session.
  static QString NomeServidor(const QString& pastaPrograma);

private:
  enum class Trava { Nossa, DeOutraCopia, Impossivel };
  Trava travar();

  QString m_pasta, m_arquivoTrava;
  int m_trava = -1;  // the lock file, open while this copy holds it
  QLocalServer m_servidor;
};
