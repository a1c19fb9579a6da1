#include "platform/transferencia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <curl/curl.h>

bool TTransferenciaPasta::Conectar(const QString&, const QString&, const QString&) {
  m_conectado = QFileInfo(m_raiz).isDir();
  return m_conectado;
}

QString TTransferenciaPasta::arquivo(const QString& caminho) const {
  // Paths stay inside the root.
  const QString limpo = QDir::cleanPath(QStringLiteral("/") + caminho);
  return m_raiz + limpo;
}

qint64 TTransferenciaPasta::Tamanho(const QString& caminho) {
  if (!m_conectado) throw ErroTransferencia{QStringLiteral("Não conectado")};
  const QFileInfo f(arquivo(caminho));
  return f.isFile() ? f.size() : -1;
}

bool TTransferenciaPasta::Receber(const QString& caminho, const QString& local) {
  if (!m_conectado) return false;
  QFile origem(arquivo(caminho));
  if (!origem.open(QIODevice::ReadOnly)) return false;
  QSaveFile destino(local);
  if (!destino.open(QIODevice::WriteOnly)) return false;
  destino.write(origem.readAll());
  return destino.commit();
}

bool TTransferenciaPasta::Enviar(const QString& local, const QString& caminho) {
  if (!m_conectado) return false;
  QFile origem(local);
  if (!origem.open(QIODevice::ReadOnly)) return false;
  QSaveFile destino(arquivo(caminho));
  if (!destino.open(QIODevice::WriteOnly)) return false;
  destino.write(origem.readAll());
  return destino.commit();
}

QStringList TTransferenciaPasta::Listar(const QString& pasta) {
  if (!m_conectado) throw ErroTransferencia{QStringLiteral("Não conectado")};
  return QDir(arquivo(pasta)).entryList(QDir::Files, QDir::Name);
}

bool TTransferenciaPasta::Apagar(const QString& caminho) { return m_conectado && QFile::remove(arquivo(caminho)); }

// --- FTP over libcurl ------------------------------------------------------------

namespace {

constexpr long kEsperaFtpSegundos = 20;

struct CurlFtp {
  CURL* h = curl_easy_init();
  ~CurlFtp() {
    if (h) curl_easy_cleanup(h);
  }
};

size_t escreverFtp(char* dados, size_t tamanho, size_t n, void* destino) {
  static_cast<QSaveFile*>(destino)->write(dados, qint64(tamanho * n));
  return tamanho * n;
}

void prepararFtp(CURL* h, const QString& url, const QString& usuario, const QString& senha) {
  const QByteArray u = url.toUtf8();
  curl_easy_setopt(h, CURLOPT_URL, u.constData());
  curl_easy_setopt(h, CURLOPT_USERNAME, usuario.toUtf8().constData());
  curl_easy_setopt(h, CURLOPT_PASSWORD, senha.toUtf8().constData());
  curl_easy_setopt(h, CURLOPT_FTP_USE_EPSV, 1L);
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, kEsperaFtpSegundos);
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
}

}  // namespace

QString TTransferenciaFtp::url(const QString& caminho) const {
  return QStringLiteral("ftp://") + m_servidor + (caminho.startsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) +
         caminho;
}

bool TTransferenciaFtp::Conectar(const QString& servidor, const QString& usuario, const QString& senha) {
  m_servidor = servidor;
  m_usuario = usuario;
  m_senha = senha;
  CurlFtp c;
  if (!c.h) return m_conectado = false;
  prepararFtp(c.h, url(QStringLiteral("/")), usuario, senha);
  curl_easy_setopt(c.h, CURLOPT_NOBODY, 1L);
  m_conectado = curl_easy_perform(c.h) == CURLE_OK;
  return m_conectado;
}

qint64 TTransferenciaFtp::Tamanho(const QString& caminho) {
  if (!m_conectado) throw ErroTransferencia{QStringLiteral("Não conectado")};
  CurlFtp c;
  prepararFtp(c.h, url(caminho), m_usuario, m_senha);
  curl_easy_setopt(c.h, CURLOPT_NOBODY, 1L);
  curl_easy_setopt(c.h, CURLOPT_FILETIME, 0L);
  const CURLcode r = curl_easy_perform(c.h);
  if (r == CURLE_REMOTE_FILE_NOT_FOUND || r == CURLE_FTP_COULDNT_RETR_FILE) return -1;
  if (r != CURLE_OK) throw ErroTransferencia{QString::fromUtf8(curl_easy_strerror(r))};
  curl_off_t tamanho = -1;
  curl_easy_getinfo(c.h, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &tamanho);
  return qint64(tamanho);
}

bool TTransferenciaFtp::Receber(const QString& caminho, const QString& local) {
  if (!m_conectado) return false;
  QSaveFile destino(local);
  if (!destino.open(QIODevice::WriteOnly)) return false;
  CurlFtp c;
  prepararFtp(c.h, url(caminho), m_usuario, m_senha);
  curl_easy_setopt(c.h, CURLOPT_WRITEFUNCTION, escreverFtp);
  curl_easy_setopt(c.h, CURLOPT_WRITEDATA, &destino);
  if (curl_easy_perform(c.h) != CURLE_OK) {
    destino.cancelWriting();
    return false;
  }
  return destino.commit();
}

namespace {

size_t lerFtp(char* dados, size_t tamanho, size_t n, void* origem) {
  const qint64 lidos = static_cast<QFile*>(origem)->read(dados, qint64(tamanho * n));
  return lidos < 0 ? CURL_READFUNC_ABORT : size_t(lidos);
}

size_t juntarFtp(char* dados, size_t tamanho, size_t n, void* destino) {
  static_cast<QByteArray*>(destino)->append(dados, qsizetype(tamanho * n));
  return tamanho * n;
}

}  // namespace

bool TTransferenciaFtp::Enviar(const QString& local, const QString& caminho) {
  if (!m_conectado) return false;
  QFile origem(local);
  if (!origem.open(QIODevice::ReadOnly)) return false;
  CurlFtp c;
  prepararFtp(c.h, url(caminho), m_usuario, m_senha);
  curl_easy_setopt(c.h, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(c.h, CURLOPT_READFUNCTION, lerFtp);
  curl_easy_setopt(c.h, CURLOPT_READDATA, &origem);
  curl_easy_setopt(c.h, CURLOPT_INFILESIZE_LARGE, curl_off_t(origem.size()));
  return curl_easy_perform(c.h) == CURLE_OK;
}

QStringList TTransferenciaFtp::Listar(const QString& pasta) {
  if (!m_conectado) throw ErroTransferencia{QStringLiteral("Não conectado")};
  QString caminho = pasta;
  if (!caminho.endsWith(QLatin1Char('/'))) caminho += QLatin1Char('/');
  QByteArray lista;
  CurlFtp c;
  prepararFtp(c.h, url(caminho), m_usuario, m_senha);
  curl_easy_setopt(c.h, CURLOPT_DIRLISTONLY, 1L);
  curl_easy_setopt(c.h, CURLOPT_WRITEFUNCTION, juntarFtp);
  curl_easy_setopt(c.h, CURLOPT_WRITEDATA, &lista);
  const CURLcode r = curl_easy_perform(c.h);
  if (r != CURLE_OK) throw ErroTransferencia{QString::fromUtf8(curl_easy_strerror(r))};
  QStringList nomes;
  for (const QByteArray& linha : lista.split('\n')) {
    const QString nome = QString::fromUtf8(linha.trimmed());
    if (!nome.isEmpty()) nomes << nome.section(QLatin1Char('/'), -1);
  }
  nomes.sort();
  return nomes;
}

bool TTransferenciaFtp::Apagar(const QString& caminho) {
  if (!m_conectado) return false;
  CurlFtp c;
  prepararFtp(c.h, url(QStringLiteral("/")), m_usuario, m_senha);
  const QByteArray comando = "DELE " + caminho.toUtf8();
  curl_slist* comandos = curl_slist_append(nullptr, comando.constData());
  curl_easy_setopt(c.h, CURLOPT_QUOTE, comandos);
  curl_easy_setopt(c.h, CURLOPT_NOBODY, 1L);
  const CURLcode r = curl_easy_perform(c.h);
  curl_slist_free_all(comandos);
  return r == CURLE_OK;
}
