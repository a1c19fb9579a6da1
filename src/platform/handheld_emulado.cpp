/*
 * Plays the device's side of a file exchange: a request is encoded to single bytes and put into
 * the folder by rename, and the answer is read back and deleted by separate calls. Both files get
 * their names from one helper, so a request and its answer differ only in the prefix letter.
 */
#include "platform/handheld_emulado.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

// Latin-1 and the letters the Windows code page adds (a device types no other).
QByteArray handheldBytes(const QString& texto) {
  QByteArray r;
  for (QChar c : texto) {
    const char16_t u = c.unicode();
    // "é" (U+00E9) becomes byte E9, the euro sign becomes 80, and "ł" (U+0142) becomes "?".
    r += u < 0x100 ? char(u) : u == 0x20AC ? char(0x80) : '?';
  }
  return r;
}

}  // namespace

THandheldEmulado::THandheldEmulado(QString pastaPrograma, TVariante variante, QString dispositivo)
    : m_pastaPrograma(std::move(pastaPrograma)), m_dispositivo(std::move(dispositivo)), m_variante(variante) {}

QString THandheldEmulado::Pasta() const {
  return m_pastaPrograma + (m_variante == TVariante::Tablet ? QStringLiteral("/adr") : QStringLiteral("/txt"));
}

QString THandheldEmulado::arquivo(const QString& prefixo, const QString& codigo) const {
  return Pasta() + QLatin1Char('/') + prefixo + codigo + m_dispositivo.trimmed() + QStringLiteral(".txt");
}

bool THandheldEmulado::Pedir(const QString& codigo, const QStringList& linhas) {
  QDir().mkpath(Pasta());
  QByteArray dados;
  for (const QString& l : linhas) dados += handheldBytes(l) + "\r\n";
  // Written whole under the device's own name, then renamed in.
  const QString temporario = Pasta() + QStringLiteral("/~") + codigo + m_dispositivo.trimmed() + QStringLiteral(".tmp");
  QFile t(temporario);
  if (!t.open(QIODevice::WriteOnly | QIODevice::Truncate) || t.write(dados) != dados.size()) return false;
  // Closed before the rename, so the buffered bytes are in the file when it appears under its
  // final name.
  t.close();
  const QString destino = arquivo(QStringLiteral("p"), codigo);
  // QFile::rename does not overwrite, so an earlier request of the same code has to go first.
  QFile::remove(destino);
  return QFile::rename(temporario, destino);
}

bool THandheldEmulado::Pendente(const QString& codigo) const { return QFile::exists(arquivo(QStringLiteral("p"), codigo)); }

std::optional<QStringList> THandheldEmulado::Resposta(const QString& codigo) const {
  QFile f(arquivo(QStringLiteral("r"), codigo));
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray dados = f.readAll();
  QStringList linhas = QString::fromLatin1(dados).split(QStringLiteral("\r\n"));
  // The CR LF after the last line yields an empty final entry. An empty file thus gives an empty
  // list, which is distinct from no answer.
  if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
  return linhas;
}

void THandheldEmulado::ApagarResposta(const QString& codigo) { QFile::remove(arquivo(QStringLiteral("r"), codigo)); }

// leftJustified alone would not cut a long text: "Mesa" in 6 columns gains two blanks, in 3 it
// becomes "Mes".
QString THandheldEmulado::Campo(const QString& texto, int largura) { return texto.left(largura).leftJustified(largura); }
