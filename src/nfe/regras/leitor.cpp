#include "nfe/regras/leitor.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <stdexcept>
#include <vector>

#include "nfe/regras/nfe_texto.h"

namespace {

QString nomeDoNoLeitor(const xmlNode* n) { return QString::fromUtf8(reinterpret_cast<const char*>(n->name)); }

// The next element after `n` in document order inside `raiz` (not `raiz`
// itself); null at the end.
xmlNodePtr proximoNoLeitor(xmlNodePtr n, xmlNodePtr raiz) {
  if (n->children && n->type != XML_ENTITY_REF_NODE) return n->children;
  while (n && n != raiz) {
    if (n->next) return n->next;
    n = n->parent;
  }
  return nullptr;
}

// The first element at or after `n` in document order inside `raiz` whose
// local name is `nome`.
xmlNodePtr procurarElementoLeitor(xmlNodePtr raiz, xmlNodePtr n, const QString& nome, Qt::CaseSensitivity caixa) {
  for (; n; n = proximoNoLeitor(n, raiz))
    if (n->type == XML_ELEMENT_NODE && nomeDoNoLeitor(n).compare(nome, caixa) == 0) return n;
  return nullptr;
}

// The node after the whole of `n` (its elements skipped) inside `raiz`.
xmlNodePtr depoisDeLeitor(xmlNodePtr n, xmlNodePtr raiz) {
  while (n && n != raiz && !n->next) n = n->parent;
  return n && n != raiz ? n->next : nullptr;
}

QString conteudoLeitor(xmlNodePtr n) {
  xmlChar* c = xmlNodeGetContent(n);
  const QString r = QString::fromUtf8(reinterpret_cast<const char*>(c));
  xmlFree(c);
  return r;
}

// The element's text up to, not including, its closing tag.
QString textoDoGrupoLeitor(xmlDocPtr doc, xmlNodePtr n) {
  xmlBufferPtr b = xmlBufferCreate();
  xmlNodeDump(b, doc, n, 0, 0);
  QString t = QString::fromUtf8(reinterpret_cast<const char*>(xmlBufferContent(b)), xmlBufferLength(b));
  xmlBufferFree(b);
  if (!n->children && t.endsWith(QLatin1String("/>"))) {
    t.chop(2);
    return t + QLatin1Char('>');
  }
  QString nome = nomeDoNoLeitor(n);
  if (n->ns && n->ns->prefix) nome.prepend(QString::fromUtf8(reinterpret_cast<const char*>(n->ns->prefix)) + QLatin1Char(':'));
  const QString fecho = QStringLiteral("</") + nome + QLatin1Char('>');
  if (t.endsWith(fecho)) t.chop(fecho.size());
  return t;
}

xmlDocPtr lerXmlLeitor(const QString& texto) {
  const QByteArray b = texto.toUtf8();
  if (b.isEmpty()) return nullptr;
  // The text is already decoded: its declared encoding no longer applies.
  return xmlReadMemory(b.constData(), int(b.size()), nullptr, "UTF-8",
                       XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA);
}

}  // namespace

struct TLeitor::Documento {
  xmlDocPtr doc = nullptr;
  // Group texts given by the caller, parsed apart and kept while read.
  std::vector<xmlDocPtr> avulsos;
  std::array<xmlNodePtr, 10> niveis{};
  xmlNodePtr grupo = nullptr;
  xmlDocPtr docDoGrupo = nullptr;
  // The last search of each level, so that asking for occurrence n + 1
  // goes on from it.
  struct Busca {
    xmlNodePtr pai = nullptr;
    QString nome;
    int ocorrencia = 0;
    xmlNodePtr no = nullptr;
  };
  std::array<Busca, 10> ultima;

  ~Documento() {
    for (xmlDocPtr d : avulsos) xmlFreeDoc(d);
    if (doc) xmlFreeDoc(doc);
  }
};

TLeitor::TLeitor() = default;

TLeitor::~TLeitor() = default;

void TLeitor::DefinirArquivo(const QString& texto) {
  m_arquivo = texto;
  m_doc.reset();
}

bool TLeitor::Preparar() const {
  if (!m_doc) {
    m_doc = std::make_unique<Documento>();
    m_doc->doc = lerXmlLeitor(m_arquivo);
    m_doc->niveis[0] = reinterpret_cast<xmlNodePtr>(m_doc->doc);
  }
  return m_doc->doc != nullptr;
}

bool TLeitor::CarregarArquivo(const QString& arquivo) {
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("Não foi possível abrir o arquivo " + arquivo.toStdString());
  const QByteArray dados = f.readAll();
  auto utf8 = QStringDecoder(QStringDecoder::Utf8);
  QString texto = utf8(dados);
  if (utf8.hasError()) texto = QString::fromLatin1(dados);
  QStringList linhas = texto.split(QLatin1Char('\n'));
  if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
  QString r;
  for (QString& l : linhas) {
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    r += l + QStringLiteral("\r\n");
  }
  DefinirArquivo(r);
  return true;
}

bool TLeitor::CarregarStream(const QString& texto) {
  DefinirArquivo(texto);
  return true;
}

QString TLeitor::Grupo() const {
  if (!m_doc || !m_doc->grupo) return {};
  if (m_doc->grupo == reinterpret_cast<xmlNodePtr>(m_doc->docDoGrupo)) {
    // A whole document: its elements' texts.
    QString r;
    for (xmlNodePtr n = m_doc->grupo->children; n; n = n->next)
      if (n->type == XML_ELEMENT_NODE) r += textoDoGrupoLeitor(m_doc->docDoGrupo, n) + QStringLiteral("</") + nomeDoNoLeitor(n) + QLatin1Char('>');
    return r;
  }
  return textoDoGrupoLeitor(m_doc->docDoGrupo, m_doc->grupo);
}

QString TLeitor::GrupoCompleto() const {
  if (!m_doc || !m_doc->grupo || m_doc->grupo->type != XML_ELEMENT_NODE) return {};
  // A copy in a document of its own declares the namespaces it takes from
  // the elements around it.
  xmlDocPtr d = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
  xmlNodePtr copia = xmlDocCopyNode(m_doc->grupo, d, 1);
  xmlDocSetRootElement(d, copia);
  xmlBufferPtr b = xmlBufferCreate();
  xmlNodeDump(b, d, copia, 0, 0);
  const QString r = QString::fromUtf8(reinterpret_cast<const char*>(xmlBufferContent(b)), xmlBufferLength(b));
  xmlBufferFree(b);
  xmlFreeDoc(d);
  return r;
}

void TLeitor::DefinirGrupo(const QString& texto) {
  Preparar();
  if (texto == m_arquivo) {
    m_doc->grupo = m_doc->niveis[0];
    m_doc->docDoGrupo = m_doc->doc;
    return;
  }
  xmlDocPtr d = lerXmlLeitor(texto);
  if (!d) {
    // A group text is cut before its closing tag: close it to read it.
    const QString nome = texto.section(QLatin1Char('<'), 1, 1).section(QRegularExpression(QStringLiteral("[\\s>/]")), 0, 0);
    if (!nome.isEmpty()) d = lerXmlLeitor(texto + QStringLiteral("</") + nome + QLatin1Char('>'));
  }
  if (d) m_doc->avulsos.push_back(d);
  m_doc->grupo = d ? xmlDocGetRootElement(d) : nullptr;
  m_doc->docDoGrupo = d;
}

QString TLeitor::ExtrairGrupo(int nivel, const QString& inicio, const QString& fim, int ocorrencia) {
  if (nivel < 1 || nivel > 9) throw std::out_of_range("Índice de nível fora dos limites");
  Q_UNUSED(fim);  // an element is closed by its own end tag
  Preparar();
  Documento& d = *m_doc;
  d.grupo = nullptr;
  d.docDoGrupo = d.doc;
  xmlNodePtr pai = d.niveis[size_t(nivel - 1)];
  const QString nome = inicio.trimmed();
  if (!pai || ocorrencia < 1) return {};
  xmlNodePtr no = nullptr;
  int contados = 0;
  Documento::Busca& ultima = d.ultima[size_t(nivel)];
  if (ultima.pai == pai && ultima.nome == nome && ultima.ocorrencia <= ocorrencia && ultima.no) {
    no = ultima.no;
    contados = ultima.ocorrencia;
  }
  while (contados < ocorrencia) {
    no = procurarElementoLeitor(pai, no ? depoisDeLeitor(no, pai) : pai->children, nome, Qt::CaseSensitive);
    if (!no) break;
    ++contados;
  }
  if (!no) return {};
  ultima = {pai, nome, ocorrencia, no};
  d.niveis[size_t(nivel)] = no;
  d.grupo = no;
  return textoDoGrupoLeitor(d.doc, no);
}

TValorCampo TLeitor::LerCampo(TpcnFormatoCampo tipo, const QString& tag) const {
  const QString nome = tag.trimmed().toUpper();
  QString valor;
  if (m_doc && m_doc->grupo)
    if (xmlNodePtr n = procurarElementoLeitor(m_doc->grupo, m_doc->grupo->children, nome, Qt::CaseInsensitive))
      valor = conteudoLeitor(n).trimmed();
  auto erro = [&valor]() {
    return ErroConversao("'" + valor.toStdString() + "' is not a valid date and time");
  };
  auto numero = [&](int de, int tamanho) {
    bool ok = false;
    const int v = valor.mid(de, tamanho).toInt(&ok);
    if (!ok || valor.mid(de, tamanho).size() != tamanho) throw erro();
    return v;
  };
  switch (tipo) {
    case TpcnFormatoCampo::fcTexto:
    case TpcnFormatoCampo::fcNumerico: return valor;
    case TpcnFormatoCampo::fcInteiro: return (QStringLiteral("0") + SomenteNumeros(valor)).toLongLong();
    case TpcnFormatoCampo::fcData:
    case TpcnFormatoCampo::fcDataHora: {
      if (valor.isEmpty()) return QDateTime();
      const QDate data(numero(0, 4), numero(5, 2), numero(8, 2));
      if (!data.isValid()) throw erro();
      QTime hora(0, 0);
      if (tipo == TpcnFormatoCampo::fcDataHora) hora = QTime(numero(11, 2), numero(14, 2), numero(17, 2));
      if (!hora.isValid()) throw erro();
      return QDateTime(data, hora);
    }
    case TpcnFormatoCampo::fcHora: {
      if (valor.isEmpty()) return QDateTime();
      const QTime hora(numero(0, 2), numero(3, 2), numero(6, 2));
      if (!hora.isValid()) throw erro();
      return hora;
    }
    case TpcnFormatoCampo::fcDecimal2:
    case TpcnFormatoCampo::fcDecimal3:
    case TpcnFormatoCampo::fcDecimal4:
    case TpcnFormatoCampo::fcDecimal6:
    case TpcnFormatoCampo::fcDecimal10: return NotaUtil::TextoParaFloat(QStringLiteral("0") + valor);
  }
  throw std::runtime_error(QStringLiteral("Tag <%1> com conteúdo inválido. %2").arg(nome, valor).toStdString());
}

QString TLeitor::LerCampoCNPJCPF() const {
  const QString cnpj = LerCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("CNPJ")).Texto();
  if (!cnpj.trimmed().isEmpty()) return cnpj;
  return LerCampo(TpcnFormatoCampo::fcTexto, QStringLiteral("CPF")).Texto();
}

QString TLeitor::LerAtributo(const QString& atributo) const {
  if (!m_doc || !m_doc->grupo) return {};
  QString pedido = atributo.trimmed();
  if (pedido.endsWith(QLatin1Char('='))) pedido.chop(1);
  const QString elemento = pedido.contains(QLatin1Char(' ')) ? pedido.section(QLatin1Char(' '), 0, 0) : QString();
  const QByteArray nome = pedido.section(QLatin1Char(' '), -1).trimmed().toUtf8();
  // The group itself first, then the elements inside it.
  for (xmlNodePtr n = m_doc->grupo; n; n = proximoNoLeitor(n, m_doc->grupo)) {
    if (n->type != XML_ELEMENT_NODE || (!elemento.isEmpty() && nomeDoNoLeitor(n) != elemento)) continue;
    if (xmlChar* v = xmlGetProp(n, reinterpret_cast<const xmlChar*>(nome.constData()))) {
      const QString r = QString::fromUtf8(reinterpret_cast<const char*>(v));
      xmlFree(v);
      return r;
    }
  }
  return {};
}
