#include "platform/transferencia.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>

#include <curl/curl.h>

std::optional<TEntradaFtp> LerLinhaListagemFtp(const QString& linha) {
  // type+permissions, links, owner, group, size, month, day, time or year, name
  static const QRegularExpression unix(QStringLiteral(
      R"(^([-dlbcps])[-rwxsStT]{9}\S*\s+\d+\s+\S+\s+\S+\s+(\d+)\s+\S+\s+\d+\s+[\d:]+\s(.+)$)"));
  const QRegularExpressionMatch m = unix.match(linha.trimmed().isEmpty() ? QString() : linha);
  if (!m.hasMatch()) return std::nullopt;
  TEntradaFtp e;
  e.Pasta = m.captured(1) == QLatin1String("d");
  e.Tamanho = m.captured(2).toLongLong();
  e.Nome = m.captured(3);
  while (e.Nome.endsWith(QLatin1Char('\r')) || e.Nome.endsWith(QLatin1Char('\n'))) e.Nome.chop(1);
  // A link reads "name -> target".
  if (m.captured(1) == QLatin1String("l")) e.Nome = e.Nome.section(QStringLiteral(" -> "), 0, 0);
  return e;
}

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

namespace {

// Copies a file whole through a save file, telling the progress once.
bool transferenciaCopiar(const QString& de, const QString& para, TTransferencia& t, QString& erro,
                         bool& interrompida) {
  interrompida = false;
  QFile origem(de);
  if (!origem.open(QIODevice::ReadOnly)) {
    erro = origem.errorString();
    return false;
  }
  QSaveFile destino(para);
  if (!destino.open(QIODevice::WriteOnly)) {
    erro = destino.errorString();
    return false;
  }
  const QByteArray dados = origem.readAll();
  destino.write(dados);
  if (t.Andamento && !t.Andamento(dados.size(), dados.size())) {
    destino.cancelWriting();
    interrompida = true;
    erro = QStringLiteral("Transferência interrompida");
    return false;
  }
  if (!destino.commit()) {
    erro = destino.errorString();
    return false;
  }
  erro.clear();
  return true;
}

}  // namespace

bool TTransferenciaPasta::Receber(const QString& caminho, const QString& local) {
  if (!m_conectado) return false;
  return transferenciaCopiar(arquivo(caminho), local, *this, m_erro, m_interrompida);
}

bool TTransferenciaPasta::Enviar(const QString& local, const QString& caminho) {
  if (!m_conectado) return false;
  return transferenciaCopiar(local, arquivo(caminho), *this, m_erro, m_interrompida);
}

QStringList TTransferenciaPasta::Listar(const QString& pasta) {
  if (!m_conectado) throw ErroTransferencia{QStringLiteral("Não conectado")};
  return QDir(arquivo(pasta)).entryList(QDir::Files, QDir::Name);
}

QStringList TTransferenciaPasta::ListarDetalhado(const QString& pasta) {
  if (!m_conectado) throw ErroTransferencia{QStringLiteral("Não conectado")};
  QStringList linhas;
  const QLocale c = QLocale::c();
  for (const QFileInfo& f : QDir(arquivo(pasta)).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                                                               QDir::Name)) {
    linhas << QStringLiteral("%1rw-r--r--   1 varnel varnel %2 %3 %4")
                  .arg(f.isDir() ? QLatin1Char('d') : QLatin1Char('-'))
                  .arg(f.size(), 12)
                  .arg(c.toString(f.lastModified(), QStringLiteral("MMM dd hh:mm")))
                  .arg(f.fileName());
  }
  return linhas;
}

bool TTransferenciaPasta::CriarPasta(const QString& pasta) {
  if (!m_conectado) return false;
  return QDir().mkpath(arquivo(pasta));
}

bool TTransferenciaPasta::Apagar(const QString& caminho) {
  if (!m_conectado) return false;
  if (!RecusarApagar.isEmpty() && QFileInfo(caminho).fileName() == RecusarApagar) {
    m_erro = QStringLiteral("550 Permissão negada");
    return false;
  }
  return QFile::remove(arquivo(caminho));
}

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

// What the progress and trace callbacks of one transfer reach.
struct ContextoFtp {
  TTransferencia* t = nullptr;
  qint64 total = 0;
  bool interrompida = false;
};

int andamentoFtp(void* p, curl_off_t baixar, curl_off_t baixados, curl_off_t enviar, curl_off_t enviados) {
  auto* c = static_cast<ContextoFtp*>(p);
  if (!c->t->Andamento) return 0;
  const bool subindo = enviar > 0 || enviados > 0;
  const qint64 feitos = subindo ? qint64(enviados) : qint64(baixados);
  const qint64 total = c->total > 0 ? c->total : qint64(subindo ? enviar : baixar);
  if (feitos <= 0) return 0;
  if (!c->t->Andamento(feitos, total)) {
    c->interrompida = true;
    return 1;
  }
  return 0;
}

int rastroFtp(CURL*, curl_infotype tipo, char* dados, size_t tamanho, void* p) {
  auto* c = static_cast<ContextoFtp*>(p);
  if (!c->t->Rastro || (tipo != CURLINFO_HEADER_IN && tipo != CURLINFO_HEADER_OUT && tipo != CURLINFO_TEXT)) return 0;
  const QString texto = QString::fromLatin1(dados, qsizetype(tamanho)).trimmed();
  for (const QString& linha : texto.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    QString l = linha.trimmed();
    // The password never goes to the trace.
    if (tipo == CURLINFO_HEADER_OUT && l.startsWith(QLatin1String("PASS "))) l = QStringLiteral("PASS ****");
    c->t->Rastro((tipo == CURLINFO_HEADER_OUT ? QStringLiteral("> ") : tipo == CURLINFO_HEADER_IN ? QStringLiteral("< ")
                                                                                                : QStringLiteral("* ")) +
                 l);
  }
  return 0;
}

void prepararFtp(CURL* h, const QString& url, const QString& usuario, const QString& senha, ContextoFtp* c) {
  const QByteArray u = url.toUtf8();
  curl_easy_setopt(h, CURLOPT_URL, u.constData());
  curl_easy_setopt(h, CURLOPT_USERNAME, usuario.toUtf8().constData());
  curl_easy_setopt(h, CURLOPT_PASSWORD, senha.toUtf8().constData());
  curl_easy_setopt(h, CURLOPT_FTP_USE_EPSV, 1L);
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, kEsperaFtpSegundos);
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  if (c) {
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, andamentoFtp);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, c);
    if (c->t->Rastro) {
      curl_easy_setopt(h, CURLOPT_VERBOSE, 1L);
      curl_easy_setopt(h, CURLOPT_DEBUGFUNCTION, rastroFtp);
      curl_easy_setopt(h, CURLOPT_DEBUGDATA, c);
    }
  }
}

QString erroCurl(CURLcode r) { return QString::fromUtf8(curl_easy_strerror(r)); }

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
  ContextoFtp ctx{this};
  prepararFtp(c.h, url(QStringLiteral("/")), usuario, senha, &ctx);
  curl_easy_setopt(c.h, CURLOPT_NOBODY, 1L);
  const CURLcode r = curl_easy_perform(c.h);
  m_conectado = r == CURLE_OK;
  m_erro = m_conectado ? QString() : erroCurl(r);
  return m_conectado;
}

qint64 TTransferenciaFtp::Tamanho(const QString& caminho) {
  if (!m_conectado) throw ErroTransferencia{QStringLiteral("Não conectado")};
  CurlFtp c;
  prepararFtp(c.h, url(caminho), m_usuario, m_senha, nullptr);
  curl_easy_setopt(c.h, CURLOPT_NOBODY, 1L);
  curl_easy_setopt(c.h, CURLOPT_FILETIME, 0L);
  const CURLcode r = curl_easy_perform(c.h);
  if (r == CURLE_REMOTE_FILE_NOT_FOUND || r == CURLE_FTP_COULDNT_RETR_FILE) return -1;
  if (r != CURLE_OK) throw ErroTransferencia{erroCurl(r)};
  curl_off_t tamanho = -1;
  curl_easy_getinfo(c.h, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &tamanho);
  return qint64(tamanho);
}

bool TTransferenciaFtp::Receber(const QString& caminho, const QString& local) {
  m_interrompida = false;
  if (!m_conectado) return false;
  QSaveFile destino(local);
  if (!destino.open(QIODevice::WriteOnly)) {
    m_erro = destino.errorString();
    return false;
  }
  CurlFtp c;
  ContextoFtp ctx{this};
  prepararFtp(c.h, url(caminho), m_usuario, m_senha, &ctx);
  curl_easy_setopt(c.h, CURLOPT_WRITEFUNCTION, escreverFtp);
  curl_easy_setopt(c.h, CURLOPT_WRITEDATA, &destino);
  const CURLcode r = curl_easy_perform(c.h);
  m_interrompida = ctx.interrompida;
  if (r != CURLE_OK) {
    destino.cancelWriting();
    m_erro = erroCurl(r);
    return false;
  }
  m_erro.clear();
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
  m_interrompida = false;
  if (!m_conectado) return false;
  QFile origem(local);
  if (!origem.open(QIODevice::ReadOnly)) {
    m_erro = origem.errorString() + QStringLiteral(" (") + local + QLatin1Char(')');
    return false;
  }
  // Written whole under a temporary name in the same folder, then renamed.
  const qsizetype barra = caminho.lastIndexOf(QLatin1Char('/'));
  const QString pasta = barra >= 0 ? caminho.left(barra + 1) : QString();
  const QString nome = caminho.mid(barra + 1);
  const QString temporario = pasta + QLatin1Char('.') + nome + QStringLiteral(".parcial");
  CurlFtp c;
  ContextoFtp ctx{this, origem.size()};
  prepararFtp(c.h, url(temporario), m_usuario, m_senha, &ctx);
  curl_easy_setopt(c.h, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(c.h, CURLOPT_READFUNCTION, lerFtp);
  curl_easy_setopt(c.h, CURLOPT_READDATA, &origem);
  curl_easy_setopt(c.h, CURLOPT_INFILESIZE_LARGE, curl_off_t(origem.size()));
  // Commands after the store run in the file's folder.
  const QByteArray de = "RNFR " + (QLatin1Char('.') + nome + QStringLiteral(".parcial")).toUtf8();
  const QByteArray para = "RNTO " + nome.toUtf8();
  curl_slist* depois = curl_slist_append(nullptr, de.constData());
  depois = curl_slist_append(depois, para.constData());
  curl_easy_setopt(c.h, CURLOPT_POSTQUOTE, depois);
  const CURLcode r = curl_easy_perform(c.h);
  curl_slist_free_all(depois);
  m_interrompida = ctx.interrompida;
  if (r == CURLE_OK) {
    m_erro.clear();
    return true;
  }
  m_erro = erroCurl(r);
  Apagar(temporario);
  m_erro = erroCurl(r);
  return false;
}

namespace {

QByteArray listagemFtp(const QString& url, const QString& usuario, const QString& senha, bool soNomes,
                       TTransferencia* t) {
  QByteArray lista;
  CurlFtp c;
  ContextoFtp ctx{t};
  prepararFtp(c.h, url, usuario, senha, &ctx);
  curl_easy_setopt(c.h, CURLOPT_NOPROGRESS, 1L);
  if (soNomes) curl_easy_setopt(c.h, CURLOPT_DIRLISTONLY, 1L);
  curl_easy_setopt(c.h, CURLOPT_WRITEFUNCTION, juntarFtp);
  curl_easy_setopt(c.h, CURLOPT_WRITEDATA, &lista);
  const CURLcode r = curl_easy_perform(c.h);
  if (r != CURLE_OK) throw ErroTransferencia{erroCurl(r)};
  return lista;
}

}  // namespace

QStringList TTransferenciaFtp::Listar(const QString& pasta) {
  if (!m_conectado) throw ErroTransferencia{QStringLiteral("Não conectado")};
  QString caminho = pasta;
  if (!caminho.endsWith(QLatin1Char('/'))) caminho += QLatin1Char('/');
  const QByteArray lista = listagemFtp(url(caminho), m_usuario, m_senha, true, this);
  QStringList nomes;
  for (const QByteArray& linha : lista.split('\n')) {
    const QString nome = QString::fromUtf8(linha.trimmed());
    if (!nome.isEmpty()) nomes << nome.section(QLatin1Char('/'), -1);
  }
  nomes.sort();
  return nomes;
}

QStringList TTransferenciaFtp::ListarDetalhado(const QString& pasta) {
  if (!m_conectado) throw ErroTransferencia{QStringLiteral("Não conectado")};
  QString caminho = pasta;
  if (!caminho.endsWith(QLatin1Char('/'))) caminho += QLatin1Char('/');
  const QByteArray lista = listagemFtp(url(caminho), m_usuario, m_senha, false, this);
  QStringList linhas;
  for (QByteArray linha : lista.split('\n')) {
    if (linha.endsWith('\r')) linha.chop(1);
    if (!linha.trimmed().isEmpty()) linhas << QString::fromUtf8(linha);
  }
  return linhas;
}

bool TTransferenciaFtp::CriarPasta(const QString& pasta) {
  if (!m_conectado) return false;
  QString caminho = pasta;
  if (!caminho.endsWith(QLatin1Char('/'))) caminho += QLatin1Char('/');
  // The client walks into the folder and makes each one it cannot enter.
  CurlFtp c;
  ContextoFtp ctx{this};
  prepararFtp(c.h, url(caminho), m_usuario, m_senha, &ctx);
  curl_easy_setopt(c.h, CURLOPT_NOPROGRESS, 1L);
  curl_easy_setopt(c.h, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR));
  curl_easy_setopt(c.h, CURLOPT_NOBODY, 1L);
  const CURLcode r = curl_easy_perform(c.h);
  m_erro = r == CURLE_OK ? QString() : erroCurl(r);
  return r == CURLE_OK;
}

bool TTransferenciaFtp::Apagar(const QString& caminho) {
  if (!m_conectado) return false;
  CurlFtp c;
  ContextoFtp ctx{this};
  prepararFtp(c.h, url(QStringLiteral("/")), m_usuario, m_senha, &ctx);
  curl_easy_setopt(c.h, CURLOPT_NOPROGRESS, 1L);
  const QByteArray comando = "DELE " + caminho.toUtf8();
  curl_slist* comandos = curl_slist_append(nullptr, comando.constData());
  curl_easy_setopt(c.h, CURLOPT_QUOTE, comandos);
  curl_easy_setopt(c.h, CURLOPT_NOBODY, 1L);
  const CURLcode r = curl_easy_perform(c.h);
  curl_slist_free_all(comandos);
  m_erro = r == CURLE_OK ? QString() : erroCurl(r);
  return r == CURLE_OK;
}
