/*
 * Runs one exchange with a tax authority's web service and, built on it, the service status query.
 * The base Executar has the derived object fill DadosMsg and then finds URL, so it must run before
 * Postar. Postar wraps the message in its envelope, sends it with the company's certificate and
 * leaves the converted answer in RespostaWS and the part cut from it in Resultado. The derived
 * Executar reads that part into its fields, reports a summary and writes the answer file. What
 * differs between services comes through the virtual Servico, CarregarMsgEntrada and CodigoUF.
 */
#include "nfe/servicos/nfe_webservices.h"

#include <QDir>
#include <QFile>

#include <openssl/bio.h>
#include <openssl/pem.h>

#include <thread>

#include "nfe/regras/nfe_chave.h"
#include "nfe/regras/nfe_pedidos.h"
#include "nfe/regras/nfe_texto.h"
#include "nfe/servicos/nfe_assinatura.h"
#include "nfe/servicos/nfe_repasse.h"
#include "nfe/servicos/nfe_validacao.h"
#include "platform/transporte_soap.h"

namespace {

std::function<void(const QString&)>& visualizadorWebServices() {
  static std::function<void(const QString&)> v;
  return v;
}

const QString kWebServicesCrLf = QStringLiteral("\r\n");

// `escrever` returns 1 on success, as the OpenSSL PEM writers do; otherwise the result stays
// empty, which Postar tests for.
QByteArray webServicesPem(const std::function<int(BIO*)>& escrever) {
  BIO* bio = BIO_new(BIO_s_mem());
  QByteArray pem;
  if (escrever(bio) == 1) {
    char* dados = nullptr;
    const long n = BIO_get_mem_data(bio, &dados);
    // `dados` points into the BIO's own buffer, so the bytes are copied before BIO_free.
    pem = QByteArray(dados, n);
  }
  BIO_free(bio);
  return pem;
}

// The text between the end of the first opening tag naming the element and
// its closing tag (with the tags when `inteiro`); "ns2:" is tried too.
QString webServicesCortar(const QString& resposta, const QString& elemento, bool inteiro) {
  // With elemento "r", the text "<ns2:r>x</ns2:r>" fails the first name and matches the second,
  // giving "x", or the whole text when `inteiro`. No match gives an empty string.
  for (const QString& nome : {elemento, QStringLiteral("ns2:") + elemento}) {
    const int abre = resposta.indexOf(QLatin1Char('<') + nome);
    if (abre < 0) continue;
    const int fimAbre = resposta.indexOf(QLatin1Char('>'), abre);
    const QString fecha = QStringLiteral("</") + nome + QLatin1Char('>');
    const int posFecha = resposta.indexOf(fecha, fimAbre);
    if (fimAbre < 0 || posFecha < 0) continue;
    return inteiro ? resposta.mid(abre, posFecha + fecha.size() - abre) : resposta.mid(fimAbre + 1, posFecha - fimAbre - 1);
  }
  return {};
}

// The answer of the base Servico, for objects such as TWebServices that run no exchange of their
// own and do not override it.
const TServicoWS kServicoNenhum{};

}  // namespace

void DefinirVisualizadorNFe(std::function<void(const QString&)> visualizador) {
  visualizadorWebServices() = std::move(visualizador);
}

TWebServicesBase::TWebServicesBase(TVnlNFe& vnlNFe) : Configuracoes(vnlNFe.Configuracoes), VnlNFe(vnlNFe) {}

const TServicoWS& TWebServicesBase::Servico() const { return kServicoNenhum; }

int TWebServicesBase::CodigoUF() const { return Configuracoes.WebServices.UFCodigo(); }

bool TWebServicesBase::Executar() {
  CarregarMsgEntrada();
  CarregarURL();
  return false;
}

// CodigoUF is virtual, so the register query gets the address of the state it asks about; Envelope
// puts the same code in the header.
void TWebServicesBase::CarregarURL() {
  NotaUtil::ObterURL(CodigoUF(), Configuracoes.WebServices.AmbienteCodigo(), URL, Servico().Endereco,
                     Configuracoes.Geral.FormaEmissaoCodigo());
}

QString TWebServicesBase::Envelope() const {
  const TServicoWS& s = Servico();
  const QString ns = NamespaceNFe() + QStringLiteral("/wsdl/") + s.Nome;
  QString e = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>");
  if (!s.Soap11) {
    // The last arg fills %3 and %4 in one pass, so a "%1" inside DadosMsg stays as text instead of
    // being replaced.
    e += QStringLiteral("<soap12:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\">"
                        "<soap12:Header><nfeCabecMsg xmlns=\"%1\"><cUF>%2</cUF><versaoDados>%3</versaoDados></nfeCabecMsg>"
                        "</soap12:Header><soap12:Body><nfeDadosMsg xmlns=\"%1\">%4</nfeDadosMsg></soap12:Body>"
                        "</soap12:Envelope>")
             .arg(ns)
             .arg(CodigoUF())
             .arg(s.Versao, DadosMsg);
    return e;
  }
  // The DPEC query indents its pieces two blanks more than the reception.
  const QString m = s.Endereco == svConsultaDPEC ? QStringLiteral("  ") : QString();
  e += QStringLiteral("<soap:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                      "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">");
  // This SOAP 1.1 header carries only the version, with no state code.
  e += m + QStringLiteral("<soap:Header>") + m + QStringLiteral("  <sceCabecMsg xmlns=\"") + ns + QStringLiteral("\">") + m +
       QStringLiteral("    <versaoDados>") + s.Versao + QStringLiteral("</versaoDados>") + m + QStringLiteral("  </sceCabecMsg>") +
       m + QStringLiteral("</soap:Header>") + m + QStringLiteral("<soap:Body>") + m + QStringLiteral("  <sceDadosMsg xmlns=\"") +
       ns + QStringLiteral("\">") + DadosMsg + QStringLiteral("</sceDadosMsg>") + m + QStringLiteral("</soap:Body>") +
       QStringLiteral("</soap:Envelope>");
  return e;
}

void TWebServicesBase::Falhar(const QString& mensagem) { VnlNFe.Falhar(mensagem, mensagem); }

// The two settings work apart: Geral.Salvar writes the file and records its name in ArquivoEnvio,
// while Arquivos.Salvar writes the copy, and only when a copy folder is given.
void TWebServicesBase::GravarEnvio(const QString& arquivo, const QString& texto, const QString& pastaCopia) {
  if (Configuracoes.Geral.Salvar) {
    Configuracoes.Geral.GravarArquivo(arquivo, texto);
    ArquivoEnvio = arquivo;
  }
  if (Configuracoes.Arquivos.Salvar && !pastaCopia.isEmpty()) Configuracoes.Geral.GravarArquivo(arquivo, texto, pastaCopia);
}

void TWebServicesBase::GravarRetorno(const QString& arquivo, const QString& texto, const QString& pastaCopia) {
  if (Configuracoes.Geral.Salvar) {
    Configuracoes.Geral.GravarArquivo(arquivo, texto);
    ArquivoRetorno = arquivo;
  }
  if (Configuracoes.Arquivos.Salvar && !pastaCopia.isEmpty()) Configuracoes.Geral.GravarArquivo(arquivo, texto, pastaCopia);
}

void TWebServicesBase::Postar(const QString& arquivoEnvio, const QString& pastaCopia) {
  const TServicoWS& s = Servico();
  // Its destructor sets the status back to idle on every way out, exceptions included.
  struct Ocioso {
    TVnlNFe& c;
    ~Ocioso() { c.SetStatus(TStatusNFe::snOcioso); }
  } ocioso{VnlNFe};
  TPedidoSoap pedido;
  pedido.Url = URL;
  pedido.SoapAction = NamespaceNFe() + QStringLiteral("/wsdl/") + s.Nome + s.Acao;
  const TWebServicesConf& ws = Configuracoes.WebServices;
  // The DPEC services post without the proxy address.
  if (!s.Soap11) pedido.ProxyHost = ws.ProxyHost.trimmed();
  pedido.ProxyPort = ws.ProxyPort;
  pedido.ProxyUser = ws.ProxyUser;
  pedido.ProxyPass = ws.ProxyPass;
  pedido.ArquivoCA = ws.ArquivoCA;
  pedido.TempoConexaoMs = ws.TempoConexao;
  pedido.TempoRespostaMs = ws.TempoResposta;
  // SOAP 1.2 takes its own content type; the DPEC services, told by their flag or by the address
  // in any letter case, keep the default of TPedidoSoap.
  if (!URL.toUpper().contains(QLatin1String("SCERECEPCAORFB")) && !URL.toUpper().contains(QLatin1String("SCECONSULTARFB")) &&
      !s.Soap11)
    pedido.ContentType = QStringLiteral("application/soap+xml; charset=utf-8");
  // The client certificate and its key, in memory.
  const TCertificadoNFe certificado = Configuracoes.Certificados.GetCertificado();
  const std::optional<TChaveCertificado> chave =
      TRepositorioCertificados(certificado.PastaRepositorio).AbrirChave(certificado.Info.NumeroSerie, certificado.Senha);
  if (chave) {
    pedido.CertificadoPem = webServicesPem([&](BIO* b) { return PEM_write_bio_X509(b, chave->Certificado.get()); });
    pedido.ChavePem = webServicesPem(
        [&](BIO* b) { return PEM_write_bio_PrivateKey(b, chave->Chave.get(), nullptr, nullptr, 0, nullptr, nullptr); });
  }
  // A certificate that was not found and a PEM that could not be written both end here, before the
  // request file is written or anything is posted.
  if (pedido.CertificadoPem.isEmpty() || pedido.ChavePem.isEmpty()) {
    const QString erro = QStringLiteral("Erro OnBeforePost: ") + QStringLiteral("certificado do cliente não pôde ser anexado");
    VnlNFe.Falhar(QStringLiteral("ERRO: ") + erro, erro);
  }
  VnlNFe.SetStatus(s.Status);
  // Written before the post, so the request remains on disk even when the transport fails.
  GravarEnvio(arquivoEnvio, DadosMsg, pastaCopia);
  const QByteArray resposta = [&] {
    try {
      return PostarSoap(pedido, (Envelope() + kWebServicesCrLf).toUtf8());
    } catch (const ErroTransporteSoap& e) {
      // Transport errors change type here, so that callers see them as the component's own
      // exception.
      throw EVnlNFeException(QString::fromUtf8(e.what()));
    }
  }();
  // Entities are converted before the cut, so the result element is looked for in the converted
  // text, and RespostaWS does not hold the bytes as received.
  RespostaWS = RemoverAcentos(ConverterEntidadesXml(QString::fromUtf8(resposta), true));
  // SOAP 1.1 services keep the result element's own tags, the others only its content. When the
  // element is absent Resultado is empty and nothing is raised here.
  Resultado = webServicesCortar(RespostaWS, s.Resultado, s.Soap11);
}

// The log gets the summary even when Visualizar is off.
void TWebServicesBase::Resumir(const QString& resumo) {
  if (Configuracoes.WebServices.Visualizar && visualizadorWebServices()) visualizadorWebServices()(resumo);
  if (VnlNFe.OnGerarLog) VnlNFe.OnGerarLog(resumo);
}

QString TWebServicesBase::Assinar(const QString& xml) {
  QString assinado, mensagem;
  NotaUtil::Assinar(xml, Configuracoes.Certificados.GetCertificado(), assinado, mensagem);
  return assinado;
}

// The message goes inside an envelope with its own declaration, and XML allows one only at the
// very start. Just these three exact spellings are removed; one with encoding="utf-8" in small
// letters would stay.
QString TWebServicesBase::SemDeclaracao(QString xml) {
  xml.remove(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>"));
  xml.remove(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
  xml.remove(QStringLiteral("<?xml version=\"1.0\"?>"));
  return xml;
}

void TWebServicesBase::Validar(const QString& xml, const QString& texto) {
  QString motivo;
  if (NotaUtil::Validar(xml, motivo, Configuracoes.Geral.PathSchemas)) return;
  // Mensagem keeps the bare reason, while the raised text has `texto` in front.
  Mensagem = motivo;
  Falhar(texto + Mensagem);
}

QString TWebServicesBase::Linha(const QString& rotulo, const QString& valor) { return rotulo + valor + kWebServicesCrLf; }

QString TWebServicesBase::Data(const QDateTime& d) {
  return d.isValid() ? QLocale().toString(d, QLocale::ShortFormat) : QString();
}

QString TWebServicesBase::Ambiente(TpcnTipoAmbiente a) const { return TpAmbToStr(a); }

QString TWebServicesBase::ResumoRetorno(const TRetornoNFe& r) const {
  return Linha(QStringLiteral("Ambiente : "), Ambiente(r.tpAmb)) + Linha(QStringLiteral("Versão Aplicativo : "), r.verAplic) +
         Linha(QStringLiteral("Status Código : "), QString::number(r.cStat)) +
         Linha(QStringLiteral("Status Descrição : "), r.xMotivo) + Linha(QStringLiteral("UF : "), CodigoParaUF(r.cUF));
}

// Local time to the second, taken anew at each call: a request sent at 14:05:09 and answered at
// 14:05:11 gets file names two seconds apart.
QString TWebServicesBase::Carimbo() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")); }

// --- status ------------------------------------------------------------------

const TServicoWS& TNFeStatusServico::Servico() const {
  // The empty third value is Acao, so the SOAPAction ends at the service name. Being static, the
  // object outlives the reference returned.
  static const TServicoWS s{QStringLiteral("NfeStatusServico2"), QStringLiteral("2.00"), {},
                            QStringLiteral("nfeStatusServicoNF2Result"), false, svStatusServico,
                            TStatusNFe::snStatusServico};
  return s;
}

void TNFeStatusServico::CarregarMsgEntrada() {
  TConsStatServ pedido;
  pedido.schema = TpcnSchema::TsPL006;
  pedido.tpAmb = Configuracoes.WebServices.Ambiente();
  pedido.cUF = Configuracoes.WebServices.UFCodigo();
  pedido.GerarXml();
  DadosMsg = SemDeclaracao(pedido.Gerador.ArquivoFormatoXML());
}

bool TNFeStatusServico::Executar() {
  // Outside the try, so a missing address or host is raised with its own text, without the heading
  // added below.
  TWebServicesBase::Executar();
  try {
    Postar(Carimbo() + QStringLiteral("-ped-sta.xml"));
    TRetConsStatServ r;
    r.Leitor.DefinirArquivo(Resultado);
    r.LerXml();
    VnlNFe.SetStatus(TStatusNFe::snOcioso);
    Resumir(ResumoRetorno(r) + Linha(QStringLiteral("Recebimento : "), Data(r.dhRecbto)) +
            Linha(QStringLiteral("Tempo Médio : "), QString::number(r.tMed)) +
            Linha(QStringLiteral("Retorno : "), Data(r.dhRetorno)) + Linha(QStringLiteral("Observação : "), r.xObs));
    // The fields are filled only after the answer was read and reported; a failure before this
    // point leaves those of the previous query.
    tpAmb = r.tpAmb;
    verAplic = r.verAplic;
    cStat = r.cStat;
    xMotivo = r.xMotivo;
    cUF = r.cUF;
    dhRecbto = r.dhRecbto;
    tMed = r.tMed;
    dhRetorno = r.dhRetorno;
    xObs = r.xObs;
    // The service's average time sets the wait before asking for a batch result: tMed 2 gives
    // 2000.
    if (Configuracoes.WebServices.AjustaAguardaConsultaRet) Configuracoes.WebServices.AguardarConsultaRet = unsigned(tMed) * 1000;
    Mensagem = xMotivo + kWebServicesCrLf + xObs;
    GravarRetorno(Carimbo() + QStringLiteral("-sta.xml"), Resultado);
  } catch (const std::exception& e) {
    const QString texto = QStringLiteral("WebService Consulta Status serviço:") + kWebServicesCrLf +
                          QStringLiteral("- Inativo ou Inoperante tente novamente.") + kWebServicesCrLf +
                          QStringLiteral("- ") + QString::fromUtf8(e.what());
    Falhar(texto);
  }
  // Any other code is still a completed query: it returns false without raising, and Mensagem
  // holds the reason.
  return cStat == 107;
}
