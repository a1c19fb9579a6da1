#include "platform/transporte_soap.h"

#include <curl/curl.h>

#include <mutex>

namespace {

size_t transporteSoapReceber(char* dados, size_t tamanho, size_t quantos, void* destino) {
  static_cast<QByteArray*>(destino)->append(dados, qsizetype(tamanho * quantos));
  return tamanho * quantos;
}

void transporteSoapIniciarCurl() {
  static std::once_flag uma;
  std::call_once(uma, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

QByteArray PostarSoap(const TPedidoSoap& pedido, const QByteArray& corpo) {
  const QString tipo = pedido.ContentType.toLower();
  if (tipo.startsWith(QLatin1String("text/plain")) || tipo.startsWith(QLatin1String("text/html")))
    throw ErroTransporteSoap("Tipo de conteúdo recusado: " + pedido.ContentType.toStdString());
  transporteSoapIniciarCurl();
  CURL* curl = curl_easy_init();
  if (!curl) throw ErroTransporteSoap("Falha ao iniciar a conexão HTTP.");
  QByteArray resposta;
  char erro[CURL_ERROR_SIZE] = {0};
  curl_slist* cabecalhos = nullptr;
  const QByteArray url = pedido.Url.toUtf8();
  const QByteArray acao = "SOAPAction: \"" + pedido.SoapAction.toUtf8() + "\"";
  const QByteArray conteudo = "Content-Type: " + pedido.ContentType.toUtf8();
  cabecalhos = curl_slist_append(cabecalhos, acao.constData());
  cabecalhos = curl_slist_append(cabecalhos, conteudo.constData());
  cabecalhos = curl_slist_append(cabecalhos, "Expect:");
  curl_easy_setopt(curl, CURLOPT_URL, url.constData());
  curl_easy_setopt(curl, CURLOPT_POST, 1L);
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, corpo.constData());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(corpo.size()));
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, cabecalhos);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, transporteSoapReceber);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &resposta);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, erro);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(pedido.TempoConexaoMs));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(pedido.TempoConexaoMs) + long(pedido.TempoRespostaMs));
  curl_easy_setopt(curl, CURLOPT_NOPROXY, pedido.ProxyHost.trimmed().isEmpty() ? "*" : "");
  const QByteArray proxy = (pedido.ProxyHost + ":" + pedido.ProxyPort).toUtf8();
  const QByteArray usuario = pedido.ProxyUser.trimmed().toUtf8();
  const QByteArray senha = pedido.ProxyPass.trimmed().toUtf8();
  if (!pedido.ProxyHost.trimmed().isEmpty()) curl_easy_setopt(curl, CURLOPT_PROXY, proxy.constData());
  if (!usuario.isEmpty()) curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, usuario.constData());
  if (!senha.isEmpty()) curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, senha.constData());
  const QByteArray ca = pedido.ArquivoCA.toLocal8Bit();
  if (!ca.isEmpty()) curl_easy_setopt(curl, CURLOPT_CAINFO, ca.constData());
  curl_blob certificado{const_cast<char*>(pedido.CertificadoPem.constData()), size_t(pedido.CertificadoPem.size()),
                        CURL_BLOB_COPY};
  curl_blob chave{const_cast<char*>(pedido.ChavePem.constData()), size_t(pedido.ChavePem.size()), CURL_BLOB_COPY};
  if (!pedido.CertificadoPem.isEmpty()) {
    curl_easy_setopt(curl, CURLOPT_SSLCERTTYPE, "PEM");
    curl_easy_setopt(curl, CURLOPT_SSLCERT_BLOB, &certificado);
  }
  if (!pedido.ChavePem.isEmpty()) {
    curl_easy_setopt(curl, CURLOPT_SSLKEYTYPE, "PEM");
    curl_easy_setopt(curl, CURLOPT_SSLKEY_BLOB, &chave);
  }
  const CURLcode r = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_slist_free_all(cabecalhos);
  curl_easy_cleanup(curl);
  if (r == CURLE_OPERATION_TIMEDOUT)
    throw ErroTransporteSoap("Tempo de espera esgotado na comunicação com " + pedido.Url.toStdString() + " (" +
                             std::string(erro) + ")");
  if (r != CURLE_OK)
    throw ErroTransporteSoap("Falha na comunicação com " + pedido.Url.toStdString() + ": " +
                             (erro[0] ? std::string(erro) : std::string(curl_easy_strerror(r))));
  // A SOAP fault comes with status 500 and is an answer all the same.
  if (status >= 400 && status != 500)
    throw ErroTransporteSoap("O servidor respondeu HTTP " + std::to_string(status) + " em " + pedido.Url.toStdString());
  return resposta;
}
