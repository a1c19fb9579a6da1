// A web session as the embedded browser of the portal windows held one:
// pages fetched and forms posted over libcurl, redirects followed, and the
// session's cookies kept in a store of its own (emptied by `Limpar`, never
// the system's). Each call blocks until the answer is read.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <stdexcept>

struct ErroSessaoWeb : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class TSessaoWeb {
public:
  struct Pagina {
    QString Endereco;  // the address the page was finally read from
    QByteArray Corpo;
  };
  TSessaoWeb();
  ~TSessaoWeb();
  TSessaoWeb(const TSessaoWeb&) = delete;
  TSessaoWeb& operator=(const TSessaoWeb&) = delete;

  // The name the session gives itself to the server.
  QString Agente = QStringLiteral("Varnel");
  // Drops every cookie: the next page opens a new session.
  void Limpar();
  // Throws ErroSessaoWeb when the server cannot be reached.
  Pagina Navegar(const QString& endereco);
  Pagina Postar(const QString& endereco, const QList<QPair<QString, QString>>& campos);

private:
  Pagina executar(const QString& endereco, const QByteArray* corpo);
  void* m_curl = nullptr;
};
