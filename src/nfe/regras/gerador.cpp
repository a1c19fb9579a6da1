#include "nfe/regras/gerador.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlwriter.h>

#include <QFile>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "nfe/regras/nfe_checagens.h"
#include "nfe/regras/nfe_texto.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace {

// The placeholder mark of the TXT layout (Latin-1 168).
const QChar kMarcaCampoTxt(0xA8);

bool dataHoraZero(const QDateTime& d) { return !d.isValid() || d.date() == QDate(1899, 12, 30); }

const xmlChar* xmlTextoGerador(const QByteArray& b) { return reinterpret_cast<const xmlChar*>(b.constData()); }

// The decimal places of a decimal kind; 0 for the other kinds.
int casasDoFormato(TpcnFormatoCampo tipo) {
  switch (tipo) {
    case TpcnFormatoCampo::fcDecimal2: return 2;
    case TpcnFormatoCampo::fcDecimal3: return 3;
    case TpcnFormatoCampo::fcDecimal4: return 4;
    case TpcnFormatoCampo::fcDecimal6: return 6;
    case TpcnFormatoCampo::fcDecimal10: return 10;
    default: return 0;
  }
}

// A double as the shortest text that reads back as it, with ".".
QString realCurtoGerador(double v) {
  char buf[64];
  const auto fim = std::to_chars(buf, buf + sizeof buf, v).ptr;
  return QString::fromLatin1(buf, int(fim - buf));
}

// The tag text of a group as the path and the tag lists see it: the name
// followed by its attributes written name="value".
QString textoDaTag(const QString& tag, const QList<TAtributoXml>& atributos) {
  QString nome = tag;
  const bool fechadoEmSi = tag.endsWith(QLatin1Char('/'));
  if (fechadoEmSi) nome.chop(1);
  QString t = nome;
  for (const TAtributoXml& a : atributos) t += QLatin1Char(' ') + a.Nome + QStringLiteral("=\"") + a.Valor + QLatin1Char('"');
  if (nome.startsWith(QLatin1Char('?'))) t += QLatin1Char('?');
  if (fechadoEmSi) t += QLatin1Char('/');
  return t;
}

}  // namespace

// ---------------------------------------------------------------------------
// The value of a field

QString TValorCampo::Texto() const {
  if (const auto* s = std::get_if<QString>(&m_valor)) return *s;
  if (const auto* i = std::get_if<qint64>(&m_valor)) return QString::number(*i);
  if (const auto* d = std::get_if<double>(&m_valor)) return realCurtoGerador(*d);
  if (const auto* m = std::get_if<TMoeda>(&m_valor)) return m->TextoCurto();
  const QDateTime& dh = std::get<QDateTime>(m_valor);
  if (!dh.isValid()) return {};
  return dh.time() == QTime(0, 0) ? dh.toString(QStringLiteral("dd/MM/yyyy"))
                                  : dh.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

qint64 TValorCampo::Inteiro() const {
  if (const auto* i = std::get_if<qint64>(&m_valor)) return *i;
  if (const auto* d = std::get_if<double>(&m_valor)) return qRound64(*d);
  if (const auto* m = std::get_if<TMoeda>(&m_valor)) return qRound64(m->Real());
  if (const auto* s = std::get_if<QString>(&m_valor)) return s->trimmed().toLongLong();
  return 0;
}

double TValorCampo::Real() const {
  if (const auto* d = std::get_if<double>(&m_valor)) return *d;
  if (const auto* i = std::get_if<qint64>(&m_valor)) return double(*i);
  if (const auto* m = std::get_if<TMoeda>(&m_valor)) return m->Real();
  if (const auto* s = std::get_if<QString>(&m_valor)) return NotaUtil::TextoParaFloatDef(*s, 0);
  return 0;
}

TMoeda TValorCampo::Moeda() const {
  if (const auto* m = std::get_if<TMoeda>(&m_valor)) return *m;
  return TMoeda::DeReal(Real());
}

QDateTime TValorCampo::DataHora() const {
  if (const auto* dh = std::get_if<QDateTime>(&m_valor)) return *dh;
  return {};
}

// ---------------------------------------------------------------------------
// The XML text, written by libxml2 into a memory buffer

struct TGerador::Escritor {
  xmlBufferPtr buffer = nullptr;
  xmlTextWriterPtr escritor = nullptr;

  Escritor() {
    buffer = xmlBufferCreate();
    escritor = xmlNewTextWriterMemory(buffer, 0);
  }
  ~Escritor() {
    xmlFreeTextWriter(escritor);
    xmlBufferFree(buffer);
  }
  void Bruto(const QString& espacos) {
    // Only whitespace between elements goes in unescaped.
    const QByteArray b = espacos.toUtf8();
    xmlTextWriterWriteRaw(escritor, xmlTextoGerador(b));
  }
  void Abrir(const QString& nome, const QList<TAtributoXml>& atributos) {
    xmlTextWriterStartElement(escritor, xmlTextoGerador(nome.toUtf8()));
    for (const TAtributoXml& a : atributos)
      xmlTextWriterWriteAttribute(escritor, xmlTextoGerador(a.Nome.toUtf8()), xmlTextoGerador(a.Valor.toUtf8()));
  }
  void Declaracao(const QList<TAtributoXml>& atributos) {
    QByteArray versao("1.0"), codificacao, independente;
    for (const TAtributoXml& a : atributos) {
      if (a.Nome == QLatin1String("version")) versao = a.Valor.toUtf8();
      else if (a.Nome == QLatin1String("encoding")) codificacao = a.Valor.toUtf8();
      else if (a.Nome == QLatin1String("standalone")) independente = a.Valor.toUtf8();
    }
    xmlTextWriterStartDocument(escritor, versao.constData(), codificacao.isEmpty() ? nullptr : codificacao.constData(),
                               independente.isEmpty() ? nullptr : independente.constData());
  }
  void Campo(const QString& nome, const QString& texto, bool vazioResumido) {
    xmlTextWriterStartElement(escritor, xmlTextoGerador(nome.toUtf8()));
    if (vazioResumido) {
      xmlTextWriterEndElement(escritor);
      return;
    }
    const QByteArray b = texto.toUtf8();
    if (!b.isEmpty()) xmlTextWriterWriteString(escritor, xmlTextoGerador(b));
    xmlTextWriterFullEndElement(escritor);
  }
};

TGerador::TGerador() : m_xml(std::make_unique<Escritor>()) {}

TGerador::~TGerador() = default;

QString TGerador::ArquivoFormatoXML() const {
  xmlTextWriterFlush(m_xml->escritor);
  return QString::fromUtf8(reinterpret_cast<const char*>(xmlBufferContent(m_xml->buffer)),
                           xmlBufferLength(m_xml->buffer));
}

void TGerador::LimparXml() { m_xml = std::make_unique<Escritor>(); }

void TGerador::Recuo() {
  if (Opcoes.IdentarXML) m_xml->Bruto(QString(qMax(0, Opcoes.TamanhoIdentacao * Opcoes.NivelAtual), QLatin1Char(' ')));
}

void TGerador::FimDeLinha() {
  if (Opcoes.IdentarXML) m_xml->Bruto(QStringLiteral("\r\n"));
}

// ---------------------------------------------------------------------------
// Fields

void TGerador::GerarCampo(TpcnFormatoCampo tipo, const QString& idCampo, const QString& tagCampo, int min, int max,
                          int ocorrencias, const TValorCampo& valor, const QString& descricao) {
  const QString id = idCampo.trimmed();
  const QString tag = tagCampo.trimmed();
  QString texto;
  bool vazio = false;
  switch (tipo) {
    case TpcnFormatoCampo::fcTexto:
      texto = RotinasTexto::TiraEspacos(valor.Texto());
      vazio = texto.isEmpty();
      break;
    case TpcnFormatoCampo::fcInteiro: {
      const qint64 n = valor.Inteiro();
      texto = QString::number(n);
      vazio = n == 0 && ocorrencias == 0;
      // A fixed length pads with zeros on the left and keeps the last digits.
      if (min == max) texto = (QString(60, QLatin1Char('0')) + texto).right(max);
      break;
    }
    case TpcnFormatoCampo::fcData:
    case TpcnFormatoCampo::fcDataHora: {
      const QDateTime d = valor.DataHora();
      vazio = dataHoraZero(d);
      if (!vazio)
        texto = d.toString(tipo == TpcnFormatoCampo::fcData ? QStringLiteral("yyyy-MM-dd")
                                                             : QStringLiteral("yyyy-MM-dd'T'hh:mm:ss"));
      break;
    }
    case TpcnFormatoCampo::fcHora: {
      const QTime h = valor.DataHora().time();
      vazio = !h.isValid() || (h.hour() == 0 && h.minute() == 0 && h.second() == 0);
      if (!vazio) texto = h.toString(QStringLiteral("hh:mm:ss"));
      break;
    }
    case TpcnFormatoCampo::fcNumerico:
      vazio = valor.EhTexto() && valor.Texto().isEmpty();
      texto = RotinasTexto::TiraEspacos(valor.Texto());
      if (!TodosDigitos(texto)) RegistrarAlerta(id, tag, descricao, QStringLiteral("Conteúdo inválido"));
      break;
    default: {
      const int casas = casasDoFormato(tipo);
      ++max;  // the decimal point does not count
      bool excesso;
      bool zero;
      if (valor.EhMoeda()) {
        // Money renders exactly from its four decimals.
        const TMoeda m = valor.Moeda();
        qint64 passo = 1;
        for (int i = casas; i < 4; ++i) passo *= 10;
        excesso = m.DezMilesimos % passo != 0;
        zero = m.Zero();
        texto = m.Texto(casas);
        if (Opcoes.SuprimirDecimais && m.DezMilesimos % 10000 == 0) texto = QString::number(m.DezMilesimos / 10000);
      } else {
        double v = valor.Real();
        zero = v == 0;
        const QString dez = RotinasNumero::TextoSimples(v, 10);
        excesso = dez.mid(dez.indexOf(QLatin1Char(',')) + 1 + casas).toLongLong() > 0;
        if (casas <= 4) v = RotinasNumero::Arredondar(casas, v);
        texto = RotinasNumero::TextoSimples(v, casas).replace(QLatin1Char(','), QLatin1Char('.'));
        if (Opcoes.SuprimirDecimais && valor.Real() == std::trunc(valor.Real()))
          texto = QString::number(qRound64(valor.Real()));
      }
      if (excesso)
        RegistrarAlerta(id, tag, descricao,
                        QStringLiteral("Numero máximo de casas decimais permitidas ") + QString::number(casas));
      vazio = zero && ocorrencias == 0;
      break;
    }
  }

  // The size check: at most one message.
  QString mensagem;
  if (ocorrencias == 1 && vazio && min > 0)
    mensagem = QStringLiteral("Nenhum valor informado");
  else if (texto.size() < min && texto.size() >= 2)
    mensagem = QStringLiteral("Tamanho menor que o mínimo permitido");
  if (texto.size() > max) mensagem = QStringLiteral("Tamanho maior que o máximo permitido");
  if (!mensagem.isEmpty() && mensagem != QLatin1String("Nenhum valor informado") && !vazio)
    mensagem += QStringLiteral(" [") + valor.Texto() + QLatin1Char(']');
  RegistrarAlerta(id, tag, descricao, mensagem);

  if (Opcoes.SomenteValidar) return;
  GerarCampoTXT(tag, vazio ? QString() : texto);
  if (vazio && ocorrencias != 1) return;
  Recuo();
  if (vazio)
    m_xml->Campo(tag, {}, Opcoes.TagVaziaNoFormatoResumido);
  else
    m_xml->Campo(tag, LimparTextoXml(Opcoes.RetirarEspacos, texto, Opcoes.RetirarAcentos), false);
  FimDeLinha();
}

void TGerador::GerarCampoCNPJCPF(const QString& idCNPJ, const QString& idCPF, const QString& valor, int codigoPais) {
  if (codigoPais != 1058) {
    GerarCampo(TpcnFormatoCampo::fcTexto, idCNPJ, QStringLiteral("CNPJ"), 0, 0, 1, QString());
    return;
  }
  const QString digitos = SomenteNumeros(valor.trimmed());
  if (digitos.size() == 11) {
    GerarCampo(TpcnFormatoCampo::fcTexto, idCPF, QStringLiteral("CPF"), 11, 11, 1, digitos);
    if (!ValidarCPF(digitos))
      RegistrarAlerta(idCPF, QStringLiteral("CPF"), QStringLiteral("CPF"), QStringLiteral("Conteúdo inválido"));
  } else if (digitos.size() == 14) {
    GerarCampo(TpcnFormatoCampo::fcTexto, idCNPJ, QStringLiteral("CNPJ"), 14, 14, 1, digitos);
    if (!ValidarCNPJ(digitos))
      RegistrarAlerta(idCNPJ, QStringLiteral("CNPJ"), QStringLiteral("CNPJ"), QStringLiteral("Conteúdo inválido"));
  } else {
    RegistrarAlerta(idCNPJ + QLatin1Char('-') + idCPF, QStringLiteral("CNPJ-CPF"), QStringLiteral("CNPJ/CPF"),
                    QStringLiteral("Nenhum valor informado"));
  }
}

void TGerador::RegistrarAlerta(const QString& id, const QString& tag, const QString& descricao,
                               const QString& mensagem) {
  if (mensagem.trimmed().isEmpty()) return;
  QString alerta = Opcoes.FormatoAlerta;
  alerta.replace(QLatin1String("%TAGNIVEL%"), TagNivel);
  alerta.replace(QLatin1String("%TAG%"), tag);
  alerta.replace(QLatin1String("%ID%"), id);
  alerta.replace(QLatin1String("%MSG%"), mensagem);
  alerta.replace(QLatin1String("%DESCRICAO%"), descricao.trimmed());
  ListaDeAlertas << alerta;
}

// ---------------------------------------------------------------------------
// Groups and inserted XML

void TGerador::GerarGrupo(const QString& tag, const QString& id, bool identar, const QList<TAtributoXml>& atributos) {
  DefinirNivelTXT(id);
  if (!atributos.isEmpty()) GerarCampoTXT(atributos.first().Nome, atributos.first().Valor);

  const QString texto = textoDaTag(tag, atributos);
  const bool fechamento = tag.startsWith(QLatin1Char('/'));
  if (!ComecaComItemDaLista(texto, TagsForaDoNivel)) {
    if (!fechamento) {
      TagNivel += QLatin1Char('<') + texto + QLatin1Char('>');
    } else if (tag.mid(1).startsWith(QLatin1String("det"))) {
      const qsizetype p = TagNivel.indexOf(QLatin1String("<det"));
      if (p >= 0) TagNivel.truncate(p);
    } else {
      const QString aberto = QLatin1Char('<') + tag.mid(1) + QLatin1Char('>');
      const qsizetype p = TagNivel.indexOf(aberto);
      if (p >= 0) TagNivel.remove(p, aberto.size());
    }
  }
  if (identar && fechamento) --Opcoes.NivelAtual;
  if (ComecaComItemDaLista(texto, TagsRecuadas)) --Opcoes.NivelAtual;

  Recuo();
  if (tag.startsWith(QLatin1Char('?'))) {
    m_xml->Declaracao(atributos);
  } else if (fechamento) {
    xmlTextWriterFullEndElement(m_xml->escritor);
  } else if (tag.endsWith(QLatin1Char('/'))) {
    m_xml->Abrir(tag.chopped(1), atributos);
    xmlTextWriterEndElement(m_xml->escritor);
  } else {
    m_xml->Abrir(tag, atributos);
  }
  FimDeLinha();

  if (identar && !fechamento) ++Opcoes.NivelAtual;
}

bool TGerador::GerarTexto(const QString& xml) {
  const QByteArray b = xml.trimmed().toUtf8();
  // Parse errors come back as the result, not as console output.
  const int opcoes = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  xmlDocPtr doc = nullptr;
  xmlNodePtr lista = nullptr;
  xmlNodePtr primeiro = nullptr;
  if (b.startsWith("<?xml")) {
    // A whole document: its nodes without the declaration.
    doc = xmlReadMemory(b.constData(), int(b.size()), nullptr, "UTF-8", opcoes);
    if (doc) primeiro = doc->children;
  } else {
    // A fragment, parsed as the content of a stand-in element.
    doc = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
    xmlNodePtr raiz = xmlNewDocNode(doc, nullptr, reinterpret_cast<const xmlChar*>("r"), nullptr);
    xmlDocSetRootElement(doc, raiz);
    if (xmlParseInNodeContext(raiz, b.constData(), int(b.size()), opcoes, &lista) != XML_ERR_OK) {
      xmlFreeNodeList(lista);
      lista = nullptr;
      xmlFreeDoc(doc);
      doc = nullptr;
    }
    primeiro = lista;
  }
  if (!doc) {
    RegistrarAlerta({}, {}, QStringLiteral("XML"), QStringLiteral("Conteúdo inválido"));
    return false;
  }
  xmlBufferPtr parte = xmlBufferCreate();
  for (xmlNodePtr n = primeiro; n; n = n->next) {
    if (n->type == XML_DTD_NODE) continue;
    xmlBufferEmpty(parte);
    xmlNodeDump(parte, doc, n, 0, 0);
    xmlTextWriterWriteRaw(m_xml->escritor, xmlBufferContent(parte));
  }
  xmlBufferFree(parte);
  xmlFreeNodeList(lista);
  xmlFreeDoc(doc);
  return true;
}

// ---------------------------------------------------------------------------
// TXT

void TGerador::DefinirNivelTXT(const QString& id) {
  IDNivel = id.toUpper();
  if (LayoutArquivoTXT.isEmpty() || id.isEmpty()) return;
  const QString marca = QLatin1Char('<') + IDNivel + QLatin1Char('>');
  for (const QString& linha : LayoutArquivoTXT)
    if (linha.toUpper().contains(marca)) ArquivoFormatoTXT += linha + QLatin1Char('\r');
}

void TGerador::GerarCampoTXT(const QString& tag, const QString& valor) {
  if (LayoutArquivoTXT.isEmpty()) return;
  const QString marca = QLatin1Char('<') + IDNivel + QLatin1Char('>');
  const QString campo = QLatin1Char('|') + tag.trimmed().toUpper() + kMarcaCampoTxt;
  QStringList linhas = ArquivoFormatoTXT.split(QLatin1Char('\r'));
  for (QString& linha : linhas) {
    if (!linha.contains(marca) || !linha.toUpper().contains(campo)) continue;
    const qsizetype p = linha.indexOf(campo);
    if (p >= 0) linha.replace(p, campo.size(), QLatin1Char('|') + valor);
  }
  ArquivoFormatoTXT = linhas.join(QLatin1Char('\r'));
}

void TGerador::FinalizarTXT(const QString& idDocumento) {
  if (LayoutArquivoTXT.isEmpty()) return;
  QStringList linhas;
  // Records none of whose fields was filled are dropped.
  for (const QString& linha : ArquivoFormatoTXT.split(QLatin1Char('\r'), Qt::SkipEmptyParts))
    if (!(linha.contains(kMarcaCampoTxt) && LayoutArquivoTXT.contains(linha))) linhas << linha;
  for (QString& linha : linhas) {
    const qsizetype p = linha.indexOf(QLatin1String("^ID^"));
    if (p > 0) linha.replace(p, 4, idDocumento);
  }
  // Every placeholder left unfilled becomes an empty field.
  QStringList marcas;
  for (const QString& modelo : LayoutArquivoTXT) {
    qsizetype de = modelo.indexOf(QLatin1Char('|'));
    while (de >= 0) {
      const qsizetype ate = modelo.indexOf(kMarcaCampoTxt, de);
      if (ate < 0) break;
      const qsizetype barra = modelo.lastIndexOf(QLatin1Char('|'), ate);
      marcas << modelo.mid(barra, ate - barra + 1);
      de = modelo.indexOf(QLatin1Char('|'), ate);
    }
  }
  for (QString& linha : linhas) {
    for (const QString& m : marcas) {
      const qsizetype p = linha.indexOf(m);
      if (p >= 0) linha.replace(p, m.size(), QStringLiteral("|"));
    }
    const qsizetype fecha = linha.indexOf(QLatin1Char('>'));
    if (fecha < 0) continue;
    linha = RotinasTexto::TiraEspacos(linha.mid(fecha + 1));
    // A record name such as C02A is written C02a.
    const QString nome = linha.section(QLatin1Char('|'), 0, 0);
    if (nome.size() > 2 && nome.compare(QLatin1String("NOTA FISCAL"), Qt::CaseInsensitive) != 0 &&
        !CaractereDigito(nome.back())) {
      const qsizetype p = linha.indexOf(nome, 0, Qt::CaseInsensitive);
      linha.replace(p, nome.size(), nome.chopped(1) + nome.back().toLower());
    }
  }
  ArquivoFormatoTXT.clear();
  for (const QString& linha : linhas) ArquivoFormatoTXT += linha + QStringLiteral("\r\n");
}

bool TGerador::SalvarArquivo(const QString& arquivo, bool txt) {
  QFile f(arquivo);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw std::runtime_error("Não foi possível criar o arquivo " + arquivo.toStdString());
  const QString texto = (txt ? ArquivoFormatoTXT : ArquivoFormatoXML()) + QStringLiteral("\r\n");
  const QByteArray dados = txt ? texto.toLatin1() : texto.toUtf8();
  if (f.write(dados) != dados.size()) throw std::runtime_error("Erro ao gravar o arquivo " + arquivo.toStdString());
  return true;
}
