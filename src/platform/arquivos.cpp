/*
 * Puts files in place whole and reports failure as false, leaving the message to the caller.
 * GravarImagem encodes in memory and hands the bytes to GravarArquivoInteiro, while MoverArquivo
 * falls back on CopiarArquivoInteiro. The target's permissions are checked before anything is
 * written to it.
 */
#include "platform/arquivos.h"

#include <QDir>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>

namespace {

bool arquivoSomenteLeitura(const QString& arquivo) {
  const QFileInfo info(arquivo);
  if (!info.exists()) return false;
  // The permission bits themselves: a privileged user could write anyway.
  const auto escrita = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
  // Mode 0444 is refused by the first test; mode 0644 owned by someone else passes it and is
  // refused by the second for an ordinary user.
  return !(info.permissions() & escrita) || !info.isWritable();
}

}  // namespace

bool GravarArquivoInteiro(const QString& arquivo, const QByteArray& conteudo) {
  if (arquivoSomenteLeitura(arquivo)) return false;
  QSaveFile f(arquivo);
  if (!f.open(QIODevice::WriteOnly)) return false;
  if (f.write(conteudo) != conteudo.size()) {
    f.cancelWriting();
    return false;
  }
  return f.commit();
}

bool CopiarArquivoInteiro(const QString& origem, const QString& destino) {
  QFile entrada(origem);
  if (!QFileInfo(origem).isFile() || arquivoSomenteLeitura(destino) || !entrada.open(QIODevice::ReadOnly)) return false;
  QSaveFile saida(destino);
  if (!saida.open(QIODevice::WriteOnly)) return false;
  while (!entrada.atEnd()) {
    const QByteArray bloco = entrada.read(1 << 16);
    // An empty block before the end is a failed read; cancelling leaves the old target as it was.
    if (bloco.isEmpty() || saida.write(bloco) != bloco.size()) {
      saida.cancelWriting();
      return false;
    }
  }
  return saida.commit();
}

bool GravarImagem(const QString& arquivo, const QImage& imagem, const char* formato, int qualidade) {
  QByteArray dados;
  QBuffer buffer(&dados);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter escritor(&buffer, formato);
  escritor.setQuality(qualidade);
  // The target is not touched unless the encoding succeeded.
  return escritor.write(imagem) && GravarArquivoInteiro(arquivo, dados);
}

bool MoverArquivo(const QString& antigo, const QString& novo) {
  if (!QFileInfo(antigo).isFile() || arquivoSomenteLeitura(novo)) return false;
  if (std::rename(QFile::encodeName(antigo).constData(), QFile::encodeName(novo).constData()) == 0) return true;
  // Only a move across file systems goes on to the copy; any other failure leaves the old file
  // where it is.
  if (errno != EXDEV) return false;
  return CopiarArquivoInteiro(antigo, novo) && QFile::remove(antigo);
}

QString TextoFalhaGravacao(const QString& arquivo) {
  return QStringLiteral("Não foi possível gravar o arquivo (") + arquivo + QStringLiteral(")");
}

QString ArquivoSemCaixa(const QString& pasta, const QString& nome) {
  const QDir d(pasta);
  // The exact name wins where the folder holds several that differ only in case.
  if (d.exists(nome)) return d.filePath(nome);
  for (const QString& f : d.entryList(QDir::Files | QDir::Hidden))
    if (f.compare(nome, Qt::CaseInsensitive) == 0) return d.filePath(f);
  return {};
}
