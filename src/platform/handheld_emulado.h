// A waiter's handheld as the restaurant's exchange folder sees it: a tablet
// (folder "adr") or an older pocket device (folder "txt") under the program
// folder. It writes a request `p<cc><device>.txt` in the Windows code page
// with CR LF, first under a name of its own and then renamed in, so the
// workstation never meets half a request; it reads the answer
// `r<cc><device>.txt` the workstation leaves. Fields are laid at their
// columns by the caller's line; `Campo` pads one.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class THandheldEmulado {
public:
  enum class TVariante { Tablet, Pocket };
  THandheldEmulado(QString pastaPrograma, TVariante variante, QString dispositivo);

  QString Pasta() const;
  // The request of a code ("ii", "tm"...) with its lines; false when the
  // file could not be written.
  bool Pedir(const QString& codigo, const QStringList& linhas);
  // Whether the request of a code is still in the folder.
  bool Pendente(const QString& codigo) const;
  // The answer of a code, line by line (none when there is none).
  std::optional<QStringList> Resposta(const QString& codigo) const;
  // Takes the answer away, as the device does once it read it.
  void ApagarResposta(const QString& codigo);
  // A field of `largura` columns: cut and padded with blanks.
  static QString Campo(const QString& texto, int largura);

private:
  QString m_pastaPrograma, m_dispositivo;
  TVariante m_variante;
  QString arquivo(const QString& prefixo, const QString& codigo) const;
};
