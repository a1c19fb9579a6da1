// The municipal NFS-e service of the emulated authority: the batch
// reception and the batch query of the ABRASF model, over SOAP 1.1 with the
// document as the text of `loteXML`.
#include "platform/sefaz_emulada.h"
#include "platform/sefaz_emulada_estado.h"

#include <QFile>

namespace {

const char kNsNfseEmulada[] = "http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd";

QString desescaparNfseEmulada(QString t) {
  return t.replace(QLatin1String("&lt;"), QLatin1String("<"))
      .replace(QLatin1String("&gt;"), QLatin1String(">"))
      .replace(QLatin1String("&quot;"), QLatin1String("\""))
      .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

QString escaparNfseEmulada(QString t) {
  return t.replace(QLatin1Char('&'), QLatin1String("&amp;"))
      .replace(QLatin1Char('<'), QLatin1String("&lt;"))
      .replace(QLatin1Char('>'), QLatin1String("&gt;"));
}

QString arquivoNfseEmulada(const QTemporaryDir& pasta, const QString& texto) {
  const QString arquivo = pasta.filePath(QStringLiteral("nfse.xml"));
  QFile f(arquivo);
  if (f.open(QIODevice::WriteOnly)) f.write(texto.toUtf8());
  return arquivo;
}

QString mensagemNfseEmulada(const QString& raiz, const QString& codigo, const QString& mensagem,
                            const QString& correcao) {
  return QStringLiteral("<%1 xmlns=\"%2\"><ListaMensagemRetorno><MensagemRetorno><Codigo>%3</Codigo>"
                        "<Mensagem>%4</Mensagem><Correcao>%5</Correcao></MensagemRetorno></ListaMensagemRetorno></%1>")
      .arg(raiz, QLatin1String(kNsNfseEmulada), codigo, escaparNfseEmulada(mensagem), escaparNfseEmulada(correcao));
}

}  // namespace

QString TSefazEmulada::Estado::ServirNfse(const Requisicao& r) {
  const bool envio = r.Caminho.endsWith(QLatin1String("/envioloterps/envioloterps.svc"));
  const bool consulta = r.Caminho.endsWith(QLatin1String("/consultaloterps/consultaloterps.svc"));
  if (!envio && !consulta) return {};
  const QString operacao = envio ? QStringLiteral("EnviarLoteRPS") : QStringLiteral("ConsultarLoteRPS");
  const QString documento = desescaparNfseEmulada(sefaz_emulada::Tag(QString::fromUtf8(r.Corpo), QStringLiteral("loteXML")));
  QString esquemas;
  RoteiroNfse roteiro;
  {
    std::lock_guard<std::mutex> g(Trava);
    esquemas = EsquemasNfse;
    roteiro = Nfse;
  }
  QTemporaryDir pasta;
  const QString arquivo = arquivoNfseEmulada(pasta, documento);
  const bool valido =
      esquemas.isEmpty() ||
      sefaz_emulada::Processo(QStringLiteral("xmllint"),
                              {QStringLiteral("--noout"), QStringLiteral("--schema"), esquemas + QStringLiteral("/nfse.xsd"), arquivo});
  QString resposta;
  if (envio) {
    const QString raiz = QStringLiteral("EnviarLoteRpsResposta");
    // Every signature of the batch, one by one, against the clients' CA.
    const int assinaturas =
        int(documento.count(QRegularExpression(QStringLiteral("<(?:\\w+:)?Signature[\\s>]"))));
    bool assinado = assinaturas > 0;
    const QString ns = QLatin1String(kNsNfseEmulada);
    for (int i = 1; assinado && i <= assinaturas; ++i)
      assinado = sefaz_emulada::Processo(
          QStringLiteral("xmlsec1"),
          {QStringLiteral("--verify"), QStringLiteral("--trusted-pem"), CaClientes, QStringLiteral("--id-attr:id"),
           ns + QStringLiteral(":InfRps"), QStringLiteral("--id-attr:id"), ns + QStringLiteral(":LoteRps"),
           QStringLiteral("--node-xpath"), QStringLiteral("(//*[local-name()='Signature'])[%1]").arg(i), arquivo});
    if (!valido)
      resposta = mensagemNfseEmulada(raiz, QStringLiteral("E160"), QStringLiteral("Arquivo em desacordo com o XML Schema."),
                                     QStringLiteral("Valide o XML enviado com o XML Schema."));
    else if (!assinado)
      resposta = mensagemNfseEmulada(raiz, QStringLiteral("E157"), QStringLiteral("Assinatura inválida."),
                                     QStringLiteral("Assine o lote e o RPS com o certificado do prestador."));
    else if (!roteiro.CodigoRecusa.isEmpty())
      resposta = mensagemNfseEmulada(raiz, roteiro.CodigoRecusa, roteiro.MensagemRecusa, roteiro.CorrecaoRecusa);
    else {
      const QString lote = sefaz_emulada::Tag(documento, QStringLiteral("NumeroLote"));
      QString protocolo;
      {
        std::lock_guard<std::mutex> g(Trava);
        protocolo = QStringLiteral("%1").arg(++Sequencia, 12, 10, QLatin1Char('0'));
        LotesNfse[protocolo] = lote;
      }
      resposta = QStringLiteral("<%1 xmlns=\"%2\"><NumeroLote>%3</NumeroLote><DataRecebimento>%4</DataRecebimento>"
                                "<Protocolo>%5</Protocolo></%1>")
                     .arg(raiz, ns, lote, sefaz_emulada::Agora(), protocolo);
    }
  } else {
    const QString raiz = QStringLiteral("ConsultarLoteRpsResposta");
    const QString protocolo = sefaz_emulada::Tag(documento, QStringLiteral("Protocolo"));
    bool conhecido;
    {
      std::lock_guard<std::mutex> g(Trava);
      conhecido = LotesNfse.count(protocolo) > 0;
    }
    if (!valido)
      resposta = mensagemNfseEmulada(raiz, QStringLiteral("E160"), QStringLiteral("Arquivo em desacordo com o XML Schema."),
                                     QStringLiteral("Valide o XML enviado com o XML Schema."));
    else if (!roteiro.CodigoConsulta.isEmpty())
      resposta = mensagemNfseEmulada(raiz, roteiro.CodigoConsulta, QStringLiteral("Erro na consulta do lote."),
                                     QStringLiteral("Verifique o protocolo informado."));
    else if (!conhecido)
      resposta = mensagemNfseEmulada(raiz, QStringLiteral("E86"), QStringLiteral("Número do protocolo não localizado."),
                                     QStringLiteral("Informe o protocolo recebido no envio do lote."));
    else if (roteiro.NumeroNfse.isEmpty())
      resposta = QStringLiteral("<%1 xmlns=\"%2\"/>").arg(raiz, QLatin1String(kNsNfseEmulada));
    else
      resposta = QStringLiteral("<%1 xmlns=\"%2\"><ListaNfse><CompNfse><Nfse><InfNfse id=\"nfse%3\"><Numero>%3</Numero>"
                                "<CodigoVerificacao>EMUL%3</CodigoVerificacao><DataEmissao>%4</DataEmissao></InfNfse>"
                                "</Nfse></CompNfse></ListaNfse></%1>")
                     .arg(raiz, QLatin1String(kNsNfseEmulada), roteiro.NumeroNfse, sefaz_emulada::Agora());
  }
  return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><s:Envelope "
                        "xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><%1Response "
                        "xmlns=\"http://tempuri.org/\"><%1Result>%2</%1Result></%1Response></s:Body></s:Envelope>")
      .arg(operacao, escaparNfseEmulada(resposta));
}
