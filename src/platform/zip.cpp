#include "platform/zip.h"

#include <zip.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

void definirErro(QString* erro, const QString& texto) {
  if (erro) *erro = texto;
}

QString textoErroZip(zip_t* z) { return QString::fromLocal8Bit(zip_error_strerror(zip_get_error(z))); }

QString textoErroCodigo(int codigo) {
  zip_error_t e;
  zip_error_init_with_code(&e, codigo);
  const QString r = QString::fromLocal8Bit(zip_error_strerror(&e));
  zip_error_fini(&e);
  return r;
}

// An entry name made safe: forward slashes, no absolute path, no "..".
bool nomeSeguro(QString nome, QString* relativo) {
  nome.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (nome.startsWith(QLatin1Char('/')) || (nome.size() > 1 && nome.at(1) == QLatin1Char(':'))) return false;
  const QStringList partes = nome.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  for (const QString& p : partes)
    if (p == QStringLiteral("..")) return false;
  *relativo = partes.join(QLatin1Char('/')) + (nome.endsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString());
  return true;
}

// The archive opened with `modo`, or null with the reason in `erro`.
zip_t* abrirZip(const QString& arquivoZip, int modo, QString* erro) {
  int codigo = 0;
  zip_t* z = zip_open(QFile::encodeName(arquivoZip).constData(), modo, &codigo);
  if (!z) definirErro(erro, textoErroCodigo(codigo));
  return z;
}

// The archive written and closed; on failure discarded, the reason in `erro`.
bool fecharZip(zip_t* z, QString* erro) {
  if (zip_close(z) == 0) return true;
  definirErro(erro, textoErroZip(z));
  zip_discard(z);
  return false;
}

// An entry written to a temporary file of its folder, waiting for its
// place. Only the name is kept: a package may hold more entries than files
// may be open at once, so each file is closed once written.
struct Pendente {
  QString temporario;
  QString destino;
  QDateTime data;
};

}  // namespace

bool ZipAdicionar(const QString& arquivoZip, const QString& arquivo, QString* erro) {
  const QFileInfo info(arquivo);
  if (!info.isFile()) {
    definirErro(erro, QStringLiteral("arquivo inexistente"));
    return false;
  }
  zip_t* z = abrirZip(arquivoZip, ZIP_CREATE, erro);
  if (!z) return false;
  zip_source_t* fonte = zip_source_file_create(QFile::encodeName(arquivo).constData(), 0, -1, zip_get_error(z));
  if (!fonte) {
    definirErro(erro, textoErroZip(z));
    zip_discard(z);
    return false;
  }
  if (zip_file_add(z, info.fileName().toUtf8().constData(), fonte, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
    definirErro(erro, textoErroZip(z));
    zip_source_free(fonte);
    zip_discard(z);
    return false;
  }
  return fecharZip(z, erro);
}

bool ZipGravar(const QString& arquivoZip, const std::vector<std::pair<QString, QByteArray>>& entradas, QString* erro) {
  if (entradas.empty()) {
    definirErro(erro, QStringLiteral("pacote sem arquivos"));
    return false;
  }
  zip_t* z = abrirZip(arquivoZip, ZIP_CREATE | ZIP_TRUNCATE, erro);
  if (!z) return false;
  // The sources read the callers' bytes, alive until the archive is closed.
  // Each entry is deflated at zlib's own default level: the library's, the
  // best compression, takes four times as long on these text members for a
  // fifth less of their compressed size.
  for (const auto& [nome, dados] : entradas) {
    zip_source_t* fonte = zip_source_buffer(z, dados.constData(), zip_uint64_t(dados.size()), 0);
    const zip_int64_t indice =
        fonte ? zip_file_add(z, nome.toUtf8().constData(), fonte, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
    if (indice < 0 || zip_set_file_compression(z, zip_uint64_t(indice), ZIP_CM_DEFLATE, zip_uint32_t(kNivelZipGravar)) < 0) {
      definirErro(erro, textoErroZip(z));
      if (fonte && indice < 0) zip_source_free(fonte);
      zip_discard(z);
      return false;
    }
  }
  return fecharZip(z, erro);
}

bool ZipExtrair(const QString& arquivoZip, const QString& pastaDestino, QString* erro) {
  zip_t* z = abrirZip(arquivoZip, ZIP_RDONLY | ZIP_CHECKCONS, erro);
  if (!z) return false;
  const QDir pasta(pastaDestino);
  std::vector<Pendente> pendentes;
  bool ok = QDir().mkpath(pastaDestino);
  if (!ok) definirErro(erro, QStringLiteral("pasta de destino inacessível"));

  const zip_int64_t total = ok ? zip_get_num_entries(z, 0) : 0;
  for (zip_int64_t i = 0; ok && i < total; ++i) {
    zip_stat_t st;
    if (zip_stat_index(z, zip_uint64_t(i), 0, &st) != 0) {
      definirErro(erro, textoErroZip(z));
      ok = false;
      break;
    }
    QString relativo;
    if (!nomeSeguro(QString::fromUtf8(st.name), &relativo)) {
      definirErro(erro, QStringLiteral("nome inválido no pacote: ") + QString::fromUtf8(st.name));
      ok = false;
      break;
    }
    if (relativo.isEmpty()) continue;
    const QString destino = pasta.filePath(relativo);
    if (relativo.endsWith(QLatin1Char('/'))) {
      ok = QDir().mkpath(destino);
      if (!ok) definirErro(erro, QStringLiteral("não foi possível criar a pasta ") + destino);
      continue;
    }
    if (!QDir().mkpath(QFileInfo(destino).path())) {
      definirErro(erro, QStringLiteral("não foi possível criar a pasta ") + QFileInfo(destino).path());
      ok = false;
      break;
    }
    Pendente p;
    p.destino = destino;
    if (st.valid & ZIP_STAT_MTIME) p.data = QDateTime::fromSecsSinceEpoch(st.mtime);
    // Removed by the object unless it was written whole.
    auto temporario = std::make_unique<QTemporaryFile>(QFileInfo(destino).path() + QStringLiteral("/.XXXXXX.tmp"));
    if (!temporario->open()) {
      definirErro(erro, QStringLiteral("não foi possível gravar em ") + QFileInfo(destino).path());
      ok = false;
      break;
    }
    zip_file_t* entrada = zip_fopen_index(z, zip_uint64_t(i), 0);
    if (!entrada) {
      definirErro(erro, textoErroZip(z));
      ok = false;
      break;
    }
    char bloco[65536];
    zip_int64_t lidos;
    while ((lidos = zip_fread(entrada, bloco, sizeof bloco)) > 0) {
      if (temporario->write(bloco, lidos) != lidos) {
        definirErro(erro, temporario->errorString());
        ok = false;
        break;
      }
    }
    if (ok && lidos < 0) {
      // Covers a damaged entry: bad compressed data or a wrong checksum.
      definirErro(erro, QString::fromLocal8Bit(zip_error_strerror(zip_file_get_error(entrada))));
      ok = false;
    }
    zip_fclose(entrada);
    if (ok && !temporario->flush()) {
      definirErro(erro, temporario->errorString());
      ok = false;
    }
    if (!ok) break;
    // Closing a temporary file keeps its handle: the object goes, the file stays.
    p.temporario = temporario->fileName();
    temporario->setAutoRemove(false);
    temporario.reset();
    pendentes.push_back(std::move(p));
  }
  zip_discard(z);

  if (ok) {
    // Everything was read: the files take their places.
    for (Pendente& p : pendentes) {
      if (std::rename(QFile::encodeName(p.temporario).constData(), QFile::encodeName(p.destino).constData()) != 0) {
        definirErro(erro, QStringLiteral("não foi possível gravar ") + p.destino);
        ok = false;
        break;
      }
      p.temporario.clear();
      QFile f(p.destino);
      f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                       QFileDevice::ReadOther);
      if (p.data.isValid() && f.open(QIODevice::ReadWrite)) f.setFileTime(p.data, QFileDevice::FileModificationTime);
    }
  }
  // Whatever did not take its place is not left behind.
  for (const Pendente& p : pendentes)
    if (!p.temporario.isEmpty()) QFile::remove(p.temporario);
  return ok;
}
