// An emulated national NF-e portal for tests and runs by hand: plain HTTP
// on 127.0.0.1 (both the portal's plain and secure addresses point at it),
// serving the full consultation as the portal does: the consultation page
// with its form and captcha image (a session cookie ties the image to the
// form), the post answered with the result page, or "inexistente" for a key
// it does not hold, or an error page for a wrong captcha; the printable page
// redirecting to the printable result, which is the page given for the key.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <memory>

class TPortalEmulado {
public:
  // The content token of the portal's addresses.
  static const QString& TokenConteudo();

  TPortalEmulado();
  ~TPortalEmulado();
  TPortalEmulado(const TPortalEmulado&) = delete;
  TPortalEmulado& operator=(const TPortalEmulado&) = delete;

  // "http://127.0.0.1:<port>".
  QString Endereco() const;
  // The text the captcha image shows.
  QString Captcha() const;
  // The printable result (HTML) of a key the portal holds.
  void DefinirPagina(const QString& chave, const QByteArray& html);
  // Every "*.html" page of the folder, under the access key it shows after
  // "Chave de acesso"; returns how many.
  int CarregarPaginas(const QString& pasta);
  // Forms posted so far.
  int Postagens() const;

private:
  struct Estado;
  std::unique_ptr<Estado> m;
};
