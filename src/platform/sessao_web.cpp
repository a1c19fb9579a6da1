/*
 * Keeps one libcurl handle per session, so cookies set by one answer go out with the next request.
 * Navegar and Postar both end in executar, which sets the address, agent and body on that handle
 * and runs the transfer. Limpar replaces the handle, and the cookies go with it.
 */
#include "platform/sessao_web.h"

#include <QUrl>
#include <curl/curl.h>

namespace {

size_t escreverSessaoWeb(char* dados, size_t tamanho, size_t quantos, void* destino) {
  // Called once per piece of the body, so it appends; returning any other count makes libcurl
  // abort the transfer.
  static_cast<QByteArray*>(destino)->append(dados, qsizetype(tamanho * quantos));
  return tamanho * quantos;
}

}  // namespace

TSessaoWeb::TSessaoWeb() { Limpar(); }

TSessaoWeb::~TSessaoWeb() {
  if (m_curl) curl_easy_cleanup(static_cast<CURL*>(m_curl));
}

void TSessaoWeb::Limpar() {
  if (m_curl) curl_easy_cleanup(static_cast<CURL*>(m_curl));
  CURL* c = curl_easy_init();
  m_curl = c;
  if (!c) return;
  // An empty cookie file: the store lives in this handle only.
  curl_easy_setopt(c, CURLOPT_COOKIEFILE, "");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 20L);
  curl_easy_setopt(c, CURLOPT_TIMEOUT, 60L);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, escreverSessaoWeb);
}

TSessaoWeb::Pagina TSessaoWeb::executar(const QString& endereco, const QByteArray* corpo) {
  CURL* c = static_cast<CURL*>(m_curl);
  if (!c) throw ErroSessaoWeb("sessão web indisponível");
  Pagina p;
  const QByteArray url = endereco.toUtf8();
  const QByteArray agente = Agente.toUtf8();
  curl_easy_setopt(c, CURLOPT_URL, url.constData());
  curl_easy_setopt(c, CURLOPT_USERAGENT, agente.constData());
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &p.Corpo);
  if (corpo) {
    // The size must be set before the copy: libcurl then copies that many bytes instead of
    // stopping at a zero byte.
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, long(corpo->size()));
    curl_easy_setopt(c, CURLOPT_COPYPOSTFIELDS, corpo->constData());
  } else {
    // Puts the handle back to GET after an earlier POST.
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
  }
  const CURLcode r = curl_easy_perform(c);
  // Transfer failures alone throw; an HTTP error status such as 404 comes back as a page.
  if (r != CURLE_OK) throw ErroSessaoWeb(std::string(curl_easy_strerror(r)) + ": " + url.toStdString());
  char* efetivo = nullptr;
  curl_easy_getinfo(c, CURLINFO_EFFECTIVE_URL, &efetivo);
  p.Endereco = efetivo ? QString::fromUtf8(efetivo) : endereco;
  return p;
}

TSessaoWeb::Pagina TSessaoWeb::Navegar(const QString& endereco) { return executar(endereco, nullptr); }

TSessaoWeb::Pagina TSessaoWeb::Postar(const QString& endereco, const QList<QPair<QString, QString>>& campos) {
  QByteArray corpo;
  for (const auto& [nome, valor] : campos) {
    // Fields (a, "1 2") and (b, "x&y") give a=1%202&b=x%26y.
    if (!corpo.isEmpty()) corpo += '&';
    corpo += QUrl::toPercentEncoding(nome) + '=' + QUrl::toPercentEncoding(valor);
  }
  return executar(endereco, &corpo);
}
