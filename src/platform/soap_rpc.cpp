#include "platform/soap_rpc.h"

#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <deque>

namespace {

const QString kSoapEnv = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kSoapEnc = QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/");
const QString kXsd = QStringLiteral("http://www.w3.org/2001/XMLSchema");
const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

const char* soapRpcTipoXsd(TValorSoap::Tipo t) {
  switch (t) {
    case TValorSoap::Numero: return "xsd:double";
    case TValorSoap::Inteiro: return "xsd:int";
    case TValorSoap::DataHora: return "xsd:dateTime";
    default: return "xsd:string";
  }
}

// Writes the parts and then every object as a multi-reference element, in
// the order they were first referred to.
class SoapRpcEscritor {
public:
  explicit SoapRpcEscritor(QXmlStreamWriter& x) : m_x(x) {}
  void Valor(const QString& nome, const TValorSoap& v) {
    m_x.writeStartElement(nome);
    switch (v.Tipo_) {
      case TValorSoap::Nulo:
        m_x.writeAttribute(QStringLiteral("xsi:nil"), QStringLiteral("true"));
        break;
      case TValorSoap::Objeto:
        m_x.writeAttribute(QStringLiteral("href"), QStringLiteral("#%1").arg(Referir(v)));
        break;
      case TValorSoap::Vetor:
        m_x.writeAttribute(QStringLiteral("xsi:type"), QStringLiteral("SOAP-ENC:Array"));
        m_x.writeAttribute(QStringLiteral("SOAP-ENC:arrayType"),
                           QStringLiteral("NS1:%1[%2]").arg(v.Classe).arg(v.Filhos.size()));
        for (const TValorSoap& item : v.Filhos) Valor(QStringLiteral("item"), item);
        break;
      default:
        m_x.writeAttribute(QStringLiteral("xsi:type"), QLatin1String(soapRpcTipoXsd(v.Tipo_)));
        m_x.writeCharacters(v.Texto);
    }
    m_x.writeEndElement();
  }
  void Objetos() {
    while (!m_fila.empty()) {
      const auto [id, objeto] = m_fila.front();
      m_fila.pop_front();
      m_x.writeStartElement(QStringLiteral("NS1:") + objeto->Classe);
      m_x.writeAttribute(QStringLiteral("id"), QString::number(id));
      m_x.writeAttribute(QStringLiteral("xsi:type"), QStringLiteral("NS1:") + objeto->Classe);
      for (size_t i = 0; i < objeto->Filhos.size(); ++i) Valor(objeto->Nomes[i], objeto->Filhos[i]);
      m_x.writeEndElement();
    }
  }

private:
  int Referir(const TValorSoap& v) {
    m_fila.emplace_back(++m_ultimo, &v);
    return m_ultimo;
  }
  QXmlStreamWriter& m_x;
  std::deque<std::pair<int, const TValorSoap*>> m_fila;
  int m_ultimo = 0;
};

void soapRpcAbrirEnvelope(QXmlStreamWriter& x, const QString& espacoNomes) {
  x.writeStartDocument();
  x.writeStartElement(QStringLiteral("SOAP-ENV:Envelope"));
  x.writeAttribute(QStringLiteral("xmlns:SOAP-ENV"), kSoapEnv);
  x.writeAttribute(QStringLiteral("xmlns:xsd"), kXsd);
  x.writeAttribute(QStringLiteral("xmlns:xsi"), kXsi);
  x.writeAttribute(QStringLiteral("xmlns:SOAP-ENC"), kSoapEnc);
  if (!espacoNomes.isEmpty()) x.writeAttribute(QStringLiteral("xmlns:NS1"), espacoNomes);
  x.writeStartElement(QStringLiteral("SOAP-ENV:Body"));
  x.writeAttribute(QStringLiteral("SOAP-ENV:encodingStyle"), kSoapEnc);
}

// The XML read as a small tree.
struct SoapRpcNo {
  QString Local;
  QString Ns;
  QXmlStreamAttributes Atributos;
  QString Texto;
  std::vector<SoapRpcNo> Filhos;
  const SoapRpcNo* Filho(const QString& local) const {
    for (const SoapRpcNo& f : Filhos)
      if (f.Local == local) return &f;
    return nullptr;
  }
};

bool soapRpcLerNo(QXmlStreamReader& r, SoapRpcNo& no, int profundidade) {
  no.Local = r.name().toString();
  no.Ns = r.namespaceUri().toString();
  no.Atributos = r.attributes();
  while (!r.atEnd()) {
    r.readNext();
    if (r.isStartElement()) {
      if (profundidade > 64) return false;
      no.Filhos.emplace_back();
      if (!soapRpcLerNo(r, no.Filhos.back(), profundidade + 1)) return false;
    } else if (r.isCharacters()) {
      no.Texto += r.text();
    } else if (r.isEndElement()) {
      return true;
    }
  }
  return false;
}

QString soapRpcLocal(const QString& qualificado) { return qualificado.section(QLatin1Char(':'), -1); }

class SoapRpcLeitor {
public:
  explicit SoapRpcLeitor(const QHash<QString, const SoapRpcNo*>& ids) : m_ids(ids) {}
  TValorSoap Valor(const SoapRpcNo& no, int profundidade = 0) const {
    TValorSoap v;
    if (profundidade > 64) return v;
    const QString href = no.Atributos.value(QStringLiteral("href")).toString();
    if (href.startsWith(QLatin1Char('#'))) {
      const SoapRpcNo* alvo = m_ids.value(href.mid(1));
      return alvo ? Valor(*alvo, profundidade + 1) : v;
    }
    if (no.Atributos.value(kXsi, QStringLiteral("nil")) == QLatin1String("true")) return v;
    const QString tipo = soapRpcLocal(no.Atributos.value(kXsi, QStringLiteral("type")).toString());
    const QString tipoVetor = no.Atributos.value(kSoapEnc, QStringLiteral("arrayType")).toString();
    if (tipo == QLatin1String("Array") || !tipoVetor.isEmpty()) {
      v.Tipo_ = TValorSoap::Vetor;
      v.Classe = soapRpcLocal(tipoVetor.section(QLatin1Char('['), 0, 0));
      for (const SoapRpcNo& f : no.Filhos) v.Filhos.push_back(Valor(f, profundidade + 1));
      return v;
    }
    static const QHash<QString, TValorSoap::Tipo> escalares = {
        {QStringLiteral("string"), TValorSoap::Cadeia},   {QStringLiteral("double"), TValorSoap::Numero},
        {QStringLiteral("float"), TValorSoap::Numero},   {QStringLiteral("decimal"), TValorSoap::Numero},
        {QStringLiteral("int"), TValorSoap::Inteiro},    {QStringLiteral("long"), TValorSoap::Inteiro},
        {QStringLiteral("short"), TValorSoap::Inteiro},  {QStringLiteral("dateTime"), TValorSoap::DataHora},
        {QStringLiteral("boolean"), TValorSoap::Cadeia}};
    if (!no.Filhos.empty() || (!tipo.isEmpty() && !escalares.contains(tipo))) {
      v.Tipo_ = TValorSoap::Objeto;
      v.Classe = tipo;
      for (const SoapRpcNo& f : no.Filhos) v.Adicionar(f.Local, Valor(f, profundidade + 1));
      return v;
    }
    v.Tipo_ = escalares.value(tipo, TValorSoap::Cadeia);
    v.Texto = no.Texto;
    return v;
  }

private:
  const QHash<QString, const SoapRpcNo*>& m_ids;
};

}  // namespace

const TValorSoap& TValorSoap::Campo(const QString& nome) const {
  static const TValorSoap nulo;
  for (size_t i = 0; i < Nomes.size(); ++i)
    if (Nomes[i] == nome) return Filhos[i];
  return nulo;
}

void TValorSoap::Adicionar(const QString& nome, TValorSoap valor) {
  Nomes.push_back(nome);
  Filhos.push_back(std::move(valor));
}

QByteArray EscreverChamadaRpc(const QString& espacoNomes, const QString& operacao, const std::vector<TParteSoap>& partes) {
  QByteArray saida;
  QXmlStreamWriter x(&saida);
  soapRpcAbrirEnvelope(x, espacoNomes);
  SoapRpcEscritor escritor(x);
  x.writeStartElement(QStringLiteral("NS1:") + operacao);
  for (const TParteSoap& p : partes) escritor.Valor(p.Nome, p.Valor);
  x.writeEndElement();
  escritor.Objetos();
  x.writeEndDocument();
  return saida;
}

QByteArray EscreverFalhaSoap(const QString& codigo, const QString& texto) {
  QByteArray saida;
  QXmlStreamWriter x(&saida);
  soapRpcAbrirEnvelope(x, QString());
  x.writeStartElement(QStringLiteral("SOAP-ENV:Fault"));
  x.writeTextElement(QStringLiteral("faultcode"), codigo);
  x.writeTextElement(QStringLiteral("faultstring"), texto);
  x.writeEndElement();
  x.writeEndDocument();
  return saida;
}

bool LerChamadaRpc(const QByteArray& corpo, TChamadaSoap& chamada, QString& erro) {
  chamada = TChamadaSoap{};
  QXmlStreamReader r(corpo);
  SoapRpcNo raiz;
  while (!r.atEnd() && !r.isStartElement()) r.readNext();
  if (!r.isStartElement() || !soapRpcLerNo(r, raiz, 0) || r.hasError()) {
    erro = QStringLiteral("Resposta SOAP ilegível: ") + (r.hasError() ? r.errorString() : QStringLiteral("incompleta"));
    return false;
  }
  const SoapRpcNo* corpoSoap = raiz.Filho(QStringLiteral("Body"));
  if (raiz.Local != QLatin1String("Envelope") || raiz.Ns != kSoapEnv || !corpoSoap) {
    erro = QStringLiteral("A resposta não é um envelope SOAP 1.1.");
    return false;
  }
  QHash<QString, const SoapRpcNo*> ids;
  const SoapRpcNo* principal = nullptr;
  for (const SoapRpcNo& f : corpoSoap->Filhos) {
    const QString id = f.Atributos.value(QStringLiteral("id")).toString();
    if (!id.isEmpty())
      ids.insert(id, &f);
    else if (!principal)
      principal = &f;
  }
  if (!principal) {
    erro = QStringLiteral("O envelope SOAP não traz chamada nem resposta.");
    return false;
  }
  chamada.Operacao = principal->Local;
  chamada.EspacoNomes = principal->Ns;
  if (principal->Local == QLatin1String("Fault")) {
    chamada.Falha = true;
    const SoapRpcNo* texto = principal->Filho(QStringLiteral("faultstring"));
    chamada.TextoFalha = texto ? texto->Texto.trimmed() : QString();
    return true;
  }
  const SoapRpcLeitor leitor(ids);
  for (const SoapRpcNo& parte : principal->Filhos) chamada.Partes.push_back({parte.Local, leitor.Valor(parte)});
  return true;
}
