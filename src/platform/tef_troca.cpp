#include "platform/tef_troca.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace TrocaTef {

QStringList PastasTroca() {
  QStringList pastas{QStringLiteral("disktef/dir_soli"), QStringLiteral("disktef/dir_resp")};
  for (const char* arquivo : {DialReq, DialResp, HiperReq, HiperResp, HiperLinkReq, HiperLinkResp, TecBanReq, TecBanResp,
                              TecBanSubReq, TecBanSubResp, BanesePergunta, BaneseResposta}) {
    const QString pasta = QString::fromLatin1(arquivo).section(QLatin1Char('/'), 0, -2);
    if (!pastas.contains(pasta)) pastas << pasta;
  }
  return pastas;
}

QString Linha(const QString& campo, const QString& valor, const QString& subIndice) {
  return campo + QLatin1Char('-') + subIndice + QStringLiteral(" = ") + valor;
}

TLinhaTef LerLinha(const QString& linha) {
  return {linha.left(7), linha.left(3), linha.mid(4, 3), linha.mid(10)};
}

QByteArray Conteudo(const QStringList& linhas) {
  QByteArray b;
  for (const QString& l : linhas) b += l.toLatin1() + "\r\n";
  return b;
}

QStringList LerArquivo(const QString& caminho) {
  QFile f(caminho);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QStringList linhas = QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'));
  for (QString& l : linhas)
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
  if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
  return linhas;
}

bool GravarArquivo(const QString& caminho, const QByteArray& conteudo) {
  const QFileInfo info(caminho);
  if (!QDir().mkpath(info.absolutePath())) return false;
  const QString temporario = caminho + QStringLiteral(".tmp");
  QFile f(temporario);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const bool escrito = f.write(conteudo) == conteudo.size();
  f.close();
  if (!escrito) {
    QFile::remove(temporario);
    return false;
  }
  QFile::remove(caminho);
  return QFile::rename(temporario, caminho);
}

}  // namespace TrocaTef
