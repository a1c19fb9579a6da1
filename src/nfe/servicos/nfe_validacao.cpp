/*
 * Checks an XML text against the schema of its kind and gives back the reasons when it fails.
 * Validar works out the kind and the file, gets the parsed schema from a cache shared by the whole
 * process, and first tries the document kept from signing. When there is none, or it is refused,
 * the text itself is parsed and checked with the messages collected. A missing folder or file
 * raises; a bad document only returns false.
 */
#include "nfe/servicos/nfe_validacao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>
#include <map>
#include <mutex>

#include "nfe/regras/nfe_texto.h"
#include "nfe/servicos/nfe_assinatura.h"
#include "nfe/servicos/nfe_excecao.h"
#include "nfe/servicos/nfe_xmlsec.h"

namespace {

// The NF-e package inside the program's "Schemas" folder.
const char kPacoteSchemasNFe[] = "nfe-2.00-PL_006/";

// The schemas parsed so far, by file, for the life of the process. The
// cache owns them: at the process's end they are freed with it, where the
// map alone went and left every parsed schema's tree behind.
struct TSchemasCarregados {
  // Held over the lookup and the parse together, so two threads asking for the same file parse it
  // once.
  std::mutex trava;
  std::map<QString, xmlSchemaPtr> schemas;
  ~TSchemasCarregados() {
    for (auto& [arquivo, schema] : schemas) xmlSchemaFree(schema);
  }
};

TSchemasCarregados& schemasCarregados() {
  static TSchemasCarregados s;
  return s;
}

void juntarErroValidacao(void* destino, xmlErrorPtr erro) {
  QString& texto = *static_cast<QString*>(destino);
  if (!erro || !erro->message) return;
  QString linha = QString::fromUtf8(erro->message).trimmed();
  if (erro->line > 0) linha = QStringLiteral("Linha %1: ").arg(erro->line) + linha;
  if (!texto.isEmpty()) texto += QStringLiteral("\r\n");
  texto += linha;
}

// The pointer still belongs to the cache, so callers must not free it. A file changed on disk
// after its first use is not read again.
xmlSchemaPtr schemaDoArquivo(const QString& arquivo) {
  TSchemasCarregados& carregados = schemasCarregados();
  std::lock_guard<std::mutex> trava(carregados.trava);
  auto it = carregados.schemas.find(arquivo);
  if (it != carregados.schemas.end()) return it->second;
  QString erros;
  const QByteArray caminho = QFile::encodeName(arquivo);
  xmlSchemaParserCtxtPtr ctx = xmlSchemaNewParserCtxt(caminho.constData());
  xmlSchemaSetParserStructuredErrors(ctx, juntarErroValidacao, &erros);
  xmlSchemaPtr schema = xmlSchemaParse(ctx);
  xmlSchemaFreeParserCtxt(ctx);
  // A failed parse is not cached, so the next call tries the file again.
  if (!schema) throw EVnlNFeException(QStringLiteral("Falha ao carregar o schema ") + arquivo + QStringLiteral(": ") + erros);
  carregados.schemas.emplace(arquivo, schema);
  return schema;
}

}  // namespace

QString NotaUtil::ArquivoSchema(int tipoDocumento) {
  switch (tipoDocumento) {
    case 1: return QStringLiteral("nfe_v2.00.xsd");
    case 2: return QStringLiteral("cancNFe_v2.00.xsd");
    case 3: return QStringLiteral("inutNFe_v2.00.xsd");
    case 5: return QStringLiteral("envCCe_v1.00.xsd");
    case 6: return QStringLiteral("envEventoCancNFe_v1.00.xsd");
    case 7:
    case 8:
    case 9:
    case 10: return QStringLiteral("envConfRecebto_v1.00.xsd");
    // Any kind not listed, 4 for example, gets the DPEC schema.
    default: return QStringLiteral("envDPEC_v1.01.xsd");
  }
}

QString NotaUtil::PastaSchemas(const QString& pasta) {
  return pasta.trimmed().isEmpty() ? NotaUtil::PastaAplicacao() + QStringLiteral("Schemas") : IncluiBarraFinal(pasta);
}

// A blank folder leads to "Schemas/nfe-2.00-PL_006/" under the program's folder; a given one is
// used directly, without the package sub-folder.
QString NotaUtil::PastaArquivosSchemas(const QString& pasta) {
  const QString base = PastaSchemas(pasta);
  return pasta.trimmed().isEmpty() ? IncluiBarraFinal(base) + QLatin1String(kPacoteSchemasNFe) : base;
}

bool NotaUtil::Validar(const QString& xml, QString& mensagem, const QString& pastaSchemas) {
  mensagem.clear();
  const int tipo = TipoDocumento(xml);
  const QString pasta = PastaSchemas(pastaSchemas);
  if (!QFileInfo(pasta).isDir())
    throw EVnlNFeException(QStringLiteral("Diretório de Schemas não encontrado\r\n") + pasta);
  // The program's own folder holds one sub-folder per layout package.
  const QString arquivo = PastaArquivosSchemas(pastaSchemas) + ArquivoSchema(tipo);
  if (!QFileInfo(arquivo).isFile()) throw EVnlNFeException(QStringLiteral("Arquivo ") + arquivo + QStringLiteral(" não encontrado"));
  xmlSchemaPtr schema = schemaDoArquivo(arquivo);

  // The text just signed: its document is checked as it stands. A refusal
  // is checked again on the text, whose reasons carry their line.
  if (xmlDocPtr assinado = DocumentoAssinado(xml)) {
    xmlSchemaValidCtxtPtr valida = xmlSchemaNewValidCtxt(schema);
    // The messages are dropped here, as the second pass below collects them.
    xmlSchemaSetValidStructuredErrors(valida, [](void*, xmlErrorPtr) {}, nullptr);
    const int r = xmlSchemaValidateDoc(valida, assinado);
    xmlSchemaFreeValidCtxt(valida);
    if (r == 0) return true;
  }

  const QByteArray bytes = xml.toUtf8();
  QString erros;
  xmlSetStructuredErrorFunc(&erros, juntarErroValidacao);
  xmlDocPtr doc = xmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, "UTF-8", XML_PARSE_NONET);
  // The handler points at the local `erros`, so it must be taken off before this function returns.
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  if (!doc) {
    mensagem = erros.isEmpty() ? QStringLiteral("Documento XML mal formado") : erros;
    return false;
  }
  xmlSchemaValidCtxtPtr valida = xmlSchemaNewValidCtxt(schema);
  xmlSchemaSetValidStructuredErrors(valida, juntarErroValidacao, &erros);
  const int r = xmlSchemaValidateDoc(valida, doc);
  xmlSchemaFreeValidCtxt(valida);
  xmlFreeDoc(doc);
  // libxml2 gives 0 for valid, a positive code for invalid and -1 for an internal error; both of
  // the latter count as refusal.
  if (r == 0) return true;
  mensagem = erros.isEmpty() ? QStringLiteral("Documento fora do schema ") + ArquivoSchema(tipo) : erros;
  return false;
}
