#include "nfe/regras/nfe_modelo.h"

#include <QFileInfo>
#include <functional>

#include "nfe/regras/leitor.h"
#include "nfe/regras/nfe_chave.h"

namespace {

const QString kC14nModelo = QStringLiteral("http://www.w3.org/TR/2001/REC-xml-c14n-20010315");

}  // namespace

const QString& NamespaceNFe() {
  static const QString ns = QStringLiteral("http://www.portalfiscal.inf.br/nfe");
  return ns;
}

QString TInfNFe::VersaoStr() const {
  return QStringLiteral("versao=\"") + QString::number(Versao(), 'f', 2) + QLatin1Char('"');
}

QString TveicProd::CombDescricao() const {
  static const char* const nomes[] = {"ALCOOL",
                                      "GASOLINA",
                                      "DIESEL",
                                      "GASOGENIO",
                                      "GAS METANO",
                                      "ELETRICO/FONTE INTERNA",
                                      "ELETRICO/FONTE EXTERNA",
                                      "GASOL/GAS NATURAL COMBUSTIVEL",
                                      "ALCOOL/GAS NATURAL COMBUSTIVEL",
                                      "DIESEL/GAS NATURAL COMBUSTIVEL",
                                      "VIDE/CAMPO/OBSERVACAO",
                                      "ALCOOL/GAS NATURAL VEICULAR",
                                      "GASOLINA/GAS NATURAL VEICULAR",
                                      "DIESEL/GAS NATURAL VEICULAR",
                                      "GAS NATURAL VEICULAR",
                                      "ALCOOL/GASOLINA",
                                      "GASOLINA/ALCOOL/GAS NATURAL",
                                      "GASOLINA/ELETRICO"};
  const int codigo = tpComb.trimmed().toInt();
  if (codigo < 1 || codigo > 18) return tpComb;
  return QStringLiteral("%1 - %2").arg(codigo, 2, 10, QLatin1Char('0')).arg(QString::fromLatin1(nomes[codigo - 1]));
}

TNFe::TNFe() {
  for (TEndereco* e : {&Emit.EnderEmit, &Dest.EnderDest}) {
    e->nro = QStringLiteral("SEM NUMERO");
    e->cPais = 1058;
    e->xPais = QStringLiteral("BRASIL");
  }
}

// ---------------------------------------------------------------------------
// The signature skeleton

bool TSignature::GerarXml() {
  TGerador& g = Gerador;
  g.LimparXml();
  g.Opcoes.TagVaziaNoFormatoResumido = false;
  g.TagsRecuadas = QStringLiteral("|Reference URI|SignatureMethod|Transform Algorithm=\"http://www.w3.org/TR|/Transforms|/Reference|");
  auto algoritmo = [](const QString& uri) { return QList<TAtributoXml>{{QStringLiteral("Algorithm"), uri}}; };
  auto campo = [&g](const char* id, const char* tag, const QString& valor, const char* descricao) {
    g.GerarCampo(TpcnFormatoCampo::fcTexto, QString::fromLatin1(id), QString::fromLatin1(tag), 0, 999, 1, valor,
                 QString::fromLatin1(descricao));
  };
  g.GerarGrupo(QStringLiteral("Signature"), QStringLiteral("XS01"), true,
               {{QStringLiteral("xmlns"), QStringLiteral("http://www.w3.org/2000/09/xmldsig#")}});
  g.GerarGrupo(QStringLiteral("SignedInfo"), QStringLiteral("XS02"));
  g.GerarGrupo(QStringLiteral("CanonicalizationMethod/"), QStringLiteral("XS03"), true, algoritmo(kC14nModelo));
  g.GerarGrupo(QStringLiteral("SignatureMethod/"), QStringLiteral("XS05"), true,
               algoritmo(QStringLiteral("http://www.w3.org/2000/09/xmldsig#rsa-sha1")));
  g.GerarGrupo(QStringLiteral("Reference"), QStringLiteral("XS07"), true,
               {{QStringLiteral("URI"), QStringLiteral("#NFe") + URI}});
  g.GerarGrupo(QStringLiteral("Transforms"), QStringLiteral("XS10"));
  g.GerarGrupo(QStringLiteral("Transform/"), QStringLiteral("SX12"), true,
               algoritmo(QStringLiteral("http://www.w3.org/2000/09/xmldsig#enveloped-signature")));
  g.GerarGrupo(QStringLiteral("Transform/"), QStringLiteral("SX12"), true, algoritmo(kC14nModelo));
  g.GerarGrupo(QStringLiteral("/Transforms"));
  g.GerarGrupo(QStringLiteral("DigestMethod/"), QStringLiteral("XS15"), true,
               algoritmo(QStringLiteral("http://www.w3.org/2000/09/xmldsig#sha1")));
  campo("XS17", "DigestValue", DigestValue, "Digest Value");
  g.GerarGrupo(QStringLiteral("/Reference"));
  g.GerarGrupo(QStringLiteral("/SignedInfo"));
  campo("XS18", "SignatureValue", SignatureValue, "Signature Value");
  g.GerarGrupo(QStringLiteral("KeyInfo"), QStringLiteral("XS19"));
  g.GerarGrupo(QStringLiteral("X509Data"), QStringLiteral("XS20"));
  campo("XS21", "X509Certificate", X509Certificate, "X509 Certificate");
  g.GerarGrupo(QStringLiteral("/X509Data"));
  g.GerarGrupo(QStringLiteral("/KeyInfo"));
  g.GerarGrupo(QStringLiteral("/Signature"));
  return g.ListaDeAlertas.isEmpty();
}

// ---------------------------------------------------------------------------
// The authorised-note file

void GerarGrupoProtNFe(TGerador& gerador, const QStringList& valores) {
  static const char* const tags[] = {"tpAmb", "verAplic", "chNFe", "dhRecbto", "nProt", "digVal", "cStat", "xMotivo"};
  gerador.GerarGrupo(QStringLiteral("protNFe"), {}, true, {{QStringLiteral("versao"), QStringLiteral("2.00")}});
  gerador.GerarGrupo(QStringLiteral("infProt"));
  for (int i = 0; i < 8; ++i)
    gerador.GerarCampo(TpcnFormatoCampo::fcTexto, {}, QString::fromLatin1(tags[i]), 0, 9999, 1, valores.value(i));
  gerador.GerarGrupo(QStringLiteral("/infProt"));
  gerador.GerarGrupo(QStringLiteral("/protNFe"));
}

QStringList ValoresProtNFe(const TProcNFe& p) {
  return {TpAmbToStr(p.tpAmb),
          p.verAplic,
          p.chNFe,
          p.dhRecbto.isValid() ? p.dhRecbto.toString(QStringLiteral("yyyy-MM-dd'T'hh:mm:ss")) : QString(),
          p.nProt,
          p.digVal,
          QString::number(p.cStat),
          p.xMotivo};
}

bool TProcNFe::GerarXml() {
  QString versao;
  VersaoLeiaute(Schema, TLeiaute::NFeProc, versao);
  if (versao != QLatin1String("1.10")) return false;
  TGerador& g = Gerador;
  auto alerta = [&g](const char* id, const QString& tag, const QString& descricao, const char* mensagem) {
    g.RegistrarAlerta(QString::fromLatin1(id), tag, descricao, QString::fromUtf8(mensagem));
  };
  const bool comRecibo = !PathRetConsReciNFe.isEmpty();
  const bool comSituacao = !PathRetConsSitNFe.isEmpty();
  if (comRecibo || comSituacao) nProt.clear();

  TLeitor nota;
  if (QFileInfo::exists(PathNFe))
    nota.CarregarArquivo(PathNFe);
  else
    alerta("XR04", QStringLiteral("NFE"), QStringLiteral("NFE"), "Arquivo não encontrado");
  nota.ExtrairGrupo(1, QStringLiteral("infNFe"));
  chNFe = nota.LerAtributo(QStringLiteral("Id"));
  if (chNFe.startsWith(QLatin1String("NFe"))) chNFe = chNFe.mid(3);
  if (chNFe.trimmed().isEmpty())
    alerta("XR01", QStringLiteral("ID/NFE"), QStringLiteral("Numero da chave da NFe"), "Nenhum valor informado");

  // The protocol, written after the note: a group copied from the answer,
  // or one built from values (each written as escaped text).
  std::function<void()> protocolo;
  if (!comRecibo && !comSituacao) {
    if (chNFe.isEmpty() && nProt.isEmpty())
      alerta("XR06", QStringLiteral("RECIBO/SITUAÇÃO"), QStringLiteral("RECIBO/SITUAÇÃO"), "Arquivo não encontrado");
    else
      protocolo = [&g, valores = ValoresProtNFe(*this)]() { GerarGrupoProtNFe(g, valores); };
  } else if (comRecibo && !comSituacao) {
    if (!QFileInfo::exists(PathRetConsReciNFe)) {
      alerta("XR06", QStringLiteral("PROTOCOLO"), QStringLiteral("PROTOCOLO"), "Arquivo não encontrado");
    } else {
      TLeitor resposta;
      resposta.CarregarArquivo(PathRetConsReciNFe);
      // The alerts of protocols of other notes go when this note's is found;
      // those about the note file stay.
      const qsizetype alertasAntes = g.ListaDeAlertas.size();
      for (int n = 1; !resposta.ExtrairGrupo(1, QStringLiteral("protNFe"), {}, n).isEmpty(); ++n) {
        if (resposta.LerCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("chNFe")).Texto() == chNFe)
          nProt = resposta.LerCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("nProt")).Texto();
        if (!nProt.trimmed().isEmpty()) {
          const QString grupo = resposta.GrupoCompleto();
          protocolo = [&g, grupo]() { g.GerarTexto(grupo); };
          while (g.ListaDeAlertas.size() > alertasAntes) g.ListaDeAlertas.removeLast();
          break;
        }
        alerta("XR01", QStringLiteral("PROTOCOLO/NFe"), QStringLiteral("Numero do protocolo"), "Nenhum valor informado");
      }
    }
  } else if (comSituacao && !comRecibo) {
    if (!QFileInfo::exists(PathRetConsSitNFe)) {
      alerta("XR06", QStringLiteral("SITUAÇÃO"), QStringLiteral("SITUAÇÃO"), "Arquivo não encontrado");
    } else {
      TLeitor resposta;
      resposta.CarregarArquivo(PathRetConsSitNFe);
      auto daResposta = [&resposta](const char* tag) {
        resposta.DefinirGrupo(resposta.Arquivo());
        return resposta.LerCampo(TpcnFormatoCampo::fcTexto, QString::fromLatin1(tag)).Texto();
      };
      const QString status = daResposta("cStat");
      const QString tpAmbTexto = daResposta("tpAmb"), verAplicTexto = daResposta("verAplic"),
                    chave = daResposta("chNFe"), digest = daResposta("digVal"), motivo = daResposta("xMotivo");
      // A cancelled note: the dates and number of the cancellation. A note
      // cancelled by an event has no infCanc: its authorisation's are kept,
      // as the note query keeps them.
      if (status != QLatin1String("101") || resposta.ExtrairGrupo(1, QStringLiteral("infCanc")).isEmpty())
        resposta.ExtrairGrupo(1, QStringLiteral("infProt"));
      const QString recebido = resposta.LerCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("dhRecbto")).Texto();
      const QString numero = resposta.LerCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("nProt")).Texto();
      protocolo = [&g, valores = QStringList{tpAmbTexto, verAplicTexto, chave, recebido, numero, digest, status,
                                             motivo}]() { GerarGrupoProtNFe(g, valores); };
    }
  }

  if (g.ListaDeAlertas.isEmpty()) {
    g.LimparXml();
    g.GerarGrupo(QStringLiteral("?xml"), {}, false,
                 {{QStringLiteral("version"), QStringLiteral("1.0")}, {QStringLiteral("encoding"), QStringLiteral("UTF-8")}});
    g.GerarGrupo(QStringLiteral("nfeProc"), {}, true,
                 {{QStringLiteral("versao"), QStringLiteral("2.00")}, {QStringLiteral("xmlns"), NamespaceNFe()}});
    nota.ExtrairGrupo(1, QStringLiteral("NFe"));
    g.GerarTexto(nota.GrupoCompleto());
    if (protocolo) protocolo();
    g.GerarGrupo(QStringLiteral("/nfeProc"));
  }
  return g.ListaDeAlertas.isEmpty();
}
