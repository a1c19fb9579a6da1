#include "nfe/regras/gerador.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <QFile>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>
#include <stdexcept>

#include "nfe/regras/nfe_checagens.h"
#include "nfe/regras/nfe_texto.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace {

// The placeholder mark of the TXT layout (Latin-1 168).
const QChar kMarcaCampoTxt(0xA8);

bool dataHoraZero(const QDateTime& d) { return !d.isValid() || d.date() == QDate(1899, 12, 30); }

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

// Markup is written straight into a UTF-8 buffer the way libxml2's text
// writer does it (the same bytes, escapes and empty-tag forms), without its
// per-call overhead: a note has thousands of fields. Names and attribute
// values are passed apart from the text and every value is escaped here, so
// no value can break the document.
struct TGerador::Escritor {
  std::string saida;
  // The names of the open elements, and whether the last start tag is still
  // open for attributes (its ">" not yet written).
  std::vector<std::string> abertos;
  bool inicioAberto = false;
  bool codificacaoDeclarada = false;

  Escritor() { saida.reserve(16384); }

  // Appends a text as UTF-8; `escape` picks the entity set (0 none, 1 element
  // content, 2 attribute value).
  void Acrescentar(QStringView texto, int escape) {
    const char16_t* p = reinterpret_cast<const char16_t*>(texto.data());
    const char16_t* fim = p + texto.size();
    // Plain ASCII runs are copied as they are.
    const auto simples = [escape](char16_t c) {
      return c < 0x80 && c >= 0x20 && (escape == 0 || (c != '<' && c != '>' && c != '&' && c != '"'));
    };
    while (p < fim) {
      const char16_t* q = p;
      while (q < fim && simples(*q)) ++q;
      if (q > p) {
        const std::size_t de = saida.size();
        saida.resize(de + std::size_t(q - p));
        char* d = saida.data() + de;
        for (; p < q; ++p) *d++ = char(*p);
        if (p == fim) break;
      }
      char32_t u = *p++;
      if (QChar::isHighSurrogate(u) && p < fim && QChar::isLowSurrogate(*p)) {
        u = QChar::surrogateToUcs4(char16_t(u), *p++);
      } else if (QChar::isSurrogate(u)) {
        u = 0xFFFD;
      }
      if (escape != 0 && u < 0x80) {
        switch (u) {
          case '<': saida += "&lt;"; continue;
          case '>': saida += "&gt;"; continue;
          case '&': saida += "&amp;"; continue;
          case '"': saida += "&quot;"; continue;
          case '\r': saida += "&#13;"; continue;
          case '\n':
            if (escape == 2) { saida += "&#10;"; continue; }
            break;
          case '\t':
            if (escape == 2) { saida += "&#9;"; continue; }
            break;
          default: break;
        }
      }
      if (u < 0x80) {
        saida += char(u);
      } else if (escape == 2 && !codificacaoDeclarada) {
        // Attribute values of a document without a declared encoding carry
        // other characters as references.
        char ref[16];
        const int n = std::snprintf(ref, sizeof ref, "&#x%X;", unsigned(u));
        saida.append(ref, std::size_t(n));
      } else if (u < 0x800) {
        saida += char(0xC0 | (u >> 6));
        saida += char(0x80 | (u & 0x3F));
      } else if (u < 0x10000) {
        saida += char(0xE0 | (u >> 12));
        saida += char(0x80 | ((u >> 6) & 0x3F));
        saida += char(0x80 | (u & 0x3F));
      } else {
        saida += char(0xF0 | (u >> 18));
        saida += char(0x80 | ((u >> 12) & 0x3F));
        saida += char(0x80 | ((u >> 6) & 0x3F));
        saida += char(0x80 | (u & 0x3F));
      }
    }
  }
  void FecharInicio() {
    if (!inicioAberto) return;
    saida += '>';
    inicioAberto = false;
  }
  void Bruto(std::string_view bytes) {
    FecharInicio();
    saida.append(bytes);
  }
  void Iniciar(QStringView nome) {
    FecharInicio();
    saida += '<';
    const std::size_t de = saida.size();
    Acrescentar(nome, 0);
    abertos.emplace_back(saida, de);
    inicioAberto = true;
  }
  void Atributo(const QString& nome, const QString& valor) {
    saida += ' ';
    Acrescentar(nome, 0);
    saida += "=\"";
    Acrescentar(valor, 2);
    saida += '"';
  }
  void Abrir(QStringView nome, const QList<TAtributoXml>& atributos) {
    Iniciar(nome);
    for (const TAtributoXml& a : atributos) Atributo(a.Nome, a.Valor);
  }
  // "/>" for an element with nothing in it.
  void Terminar() {
    if (abertos.empty()) return;
    if (inicioAberto) {
      saida += "/>";
      inicioAberto = false;
    } else {
      saida += "</";
      saida += abertos.back();
      saida += '>';
    }
    abertos.pop_back();
  }
  // Always "</name>".
  void TerminarCompleto() {
    if (abertos.empty()) return;
    FecharInicio();
    saida += "</";
    saida += abertos.back();
    saida += '>';
    abertos.pop_back();
  }
  void Declaracao(const QList<TAtributoXml>& atributos) {
    QString versao = QStringLiteral("1.0"), codificacao, independente;
    for (const TAtributoXml& a : atributos) {
      if (a.Nome == QLatin1String("version")) versao = a.Valor;
      else if (a.Nome == QLatin1String("encoding")) codificacao = a.Valor;
      else if (a.Nome == QLatin1String("standalone")) independente = a.Valor;
    }
    saida += "<?xml version=\"";
    Acrescentar(versao, 0);
    saida += '"';
    if (!codificacao.isEmpty()) {
      codificacaoDeclarada = true;
      saida += " encoding=\"";
      Acrescentar(codificacao, 0);
      saida += '"';
    }
    if (!independente.isEmpty()) {
      saida += " standalone=\"";
      Acrescentar(independente, 0);
      saida += '"';
    }
    saida += "?>\n";
  }
  void Campo(QStringView nome, const QString& texto, bool vazioResumido) {
    Iniciar(nome);
    if (vazioResumido) {
      Terminar();
      return;
    }
    if (!texto.isEmpty()) {
      FecharInicio();
      Acrescentar(texto, 1);
    }
    TerminarCompleto();
  }
};

TGerador::TGerador() : m_xml(std::make_unique<Escritor>()) {}

TGerador::~TGerador() = default;

QString TGerador::ArquivoFormatoXML() const {
  return QString::fromUtf8(m_xml->saida.data(), qsizetype(m_xml->saida.size()));
}

void TGerador::LimparXml() { m_xml = std::make_unique<Escritor>(); }

void TGerador::Recuo() {
  if (Opcoes.IdentarXML) m_xml->Bruto(std::string(std::size_t(qMax(0, Opcoes.TamanhoIdentacao * Opcoes.NivelAtual)), ' '));
}

void TGerador::FimDeLinha() {
  if (Opcoes.IdentarXML) m_xml->Bruto("\r\n");
}

// ---------------------------------------------------------------------------
// Fields

void TGerador::GerarCampo(TpcnFormatoCampo tipo, QAnyStringView idCampo, QAnyStringView tagCampo, int min, int max,
                          int ocorrencias, const TValorCampo& valor, QAnyStringView descricaoCampo) {
  const QString tag = tagCampo.toString().trimmed();
  const auto alertar = [&](const QString& mensagem) {
    if (!mensagem.isEmpty())
      RegistrarAlerta(idCampo.toString().trimmed(), tag, descricaoCampo.toString(), mensagem);
  };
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
      if (!TodosDigitos(texto)) alertar(QStringLiteral("Conteúdo inválido"));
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
        alertar(QStringLiteral("Numero máximo de casas decimais permitidas ") + QString::number(casas));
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
  alertar(mensagem);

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
    const QStringView nome = QStringView(tag).mid(1);
    if (!fechamento) {
      TagNivel += QLatin1Char('<');
      TagNivel += texto;
      TagNivel += QLatin1Char('>');
    } else if (nome.startsWith(u"det")) {
      const qsizetype p = TagNivel.indexOf(QLatin1String("<det"));
      if (p >= 0) TagNivel.truncate(p);
    } else {
      // The first "<name>" of the path goes.
      for (qsizetype p = TagNivel.indexOf(nome, 1); p > 0; p = TagNivel.indexOf(nome, p + 1)) {
        const qsizetype fim = p + nome.size();
        if (TagNivel[p - 1] == QLatin1Char('<') && fim < TagNivel.size() && TagNivel[fim] == QLatin1Char('>')) {
          TagNivel.remove(p - 1, nome.size() + 2);
          break;
        }
      }
    }
  }
  if (identar && fechamento) --Opcoes.NivelAtual;
  if (ComecaComItemDaLista(texto, TagsRecuadas)) --Opcoes.NivelAtual;

  Recuo();
  if (tag.startsWith(QLatin1Char('?'))) {
    m_xml->Declaracao(atributos);
  } else if (fechamento) {
    m_xml->TerminarCompleto();
  } else if (tag.endsWith(QLatin1Char('/'))) {
    m_xml->Abrir(QStringView(tag).chopped(1), atributos);
    m_xml->Terminar();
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
    m_xml->Bruto(std::string_view(reinterpret_cast<const char*>(xmlBufferContent(parte)), std::size_t(xmlBufferLength(parte))));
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
