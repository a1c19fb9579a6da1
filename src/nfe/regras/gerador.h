// The one engine through which every XML message of the NF-e machinery is
// written: the note itself, the signature block and the authorised-note
// wrapper, the service requests and the event messages.
//
// A writer opens and closes groups and writes fields here; the generator
// renders each value by its format kind, checks its size, writes the element
// (or leaves an optional empty field out) and collects one alert line per
// problem instead of failing. A writer succeeds exactly when no alert was
// raised. Markup is produced by libxml2: names and attributes are passed
// apart and text is escaped by the library, so no value can break the
// document. Beside the XML the generator can fill a text (TXT) rendering
// from a layout of records the caller gives.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QAnyStringView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <memory>
#include <variant>

#include "nfe/regras/nfe_tipos.h"

// Field format kinds, shared with the XML reader.
enum class TpcnFormatoCampo {
  fcTexto,
  fcInteiro,
  fcData,
  fcDataHora,
  fcNumerico,  // a text made of digits
  fcDecimal2,
  fcDecimal3,
  fcDecimal4,
  fcDecimal10,
  fcHora,
  fcDecimal6
};

// The value of a field as the caller holds it: text, integer, floating
// point, money or a moment. A date-time on 30/12/1899 (or an invalid one)
// is "not set".
class TValorCampo {
public:
  TValorCampo() = default;
  TValorCampo(const QString& v) : m_valor(v) {}
  TValorCampo(const char* v) : m_valor(QString::fromUtf8(v)) {}
  TValorCampo(int v) : m_valor(qint64(v)) {}
  TValorCampo(qint64 v) : m_valor(v) {}
  TValorCampo(double v) : m_valor(v) {}
  TValorCampo(TMoeda v) : m_valor(v) {}
  TValorCampo(const QDate& v) : m_valor(QDateTime(v, QTime(0, 0))) {}
  TValorCampo(const QDateTime& v) : m_valor(v) {}
  TValorCampo(const QTime& v) : m_valor(QDateTime(QDate(1899, 12, 30), v)) {}

  // The value as text (numbers with "." as decimal separator).
  QString Texto() const;
  qint64 Inteiro() const;
  double Real() const;
  QDateTime DataHora() const;
  bool EhMoeda() const { return std::holds_alternative<TMoeda>(m_valor); }
  TMoeda Moeda() const;
  bool EhTexto() const { return std::holds_alternative<QString>(m_valor); }

private:
  std::variant<QString, qint64, double, TMoeda, QDateTime> m_valor;
};

// An attribute of a group.
struct TAtributoXml {
  QString Nome;
  QString Valor;
};

// The generator's options.
class TGeradorOpcoes {
public:
  // Fields are rendered and checked but not written; groups still are.
  bool SomenteValidar = false;
  bool RetirarEspacos = true;
  // Accented letters folded, other characters outside codes 32-126 blanked.
  bool RetirarAcentos = true;
  // Each tag on its own line, indented, followed by CR LF.
  bool IdentarXML = false;
  int TamanhoIdentacao = 3;
  // A decimal without fractional part written as a bare integer.
  bool SuprimirDecimais = false;
  // A required empty field written as <tag/> instead of <tag></tag>.
  bool TagVaziaNoFormatoResumido = true;
  QString FormatoAlerta = QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
  // The current indentation level, shared by all that writes through one
  // generator.
  int NivelAtual = 0;
};

class TGerador {
public:
  TGerador();
  ~TGerador();
  TGerador(const TGerador&) = delete;
  TGerador& operator=(const TGerador&) = delete;

  // The XML produced so far.
  QString ArquivoFormatoXML() const;
  // Starts a new XML text (callers clear before writing).
  void LimparXml();

  // The TXT output: records separated by CR while being built, by CR LF
  // after FinalizarTXT.
  QString ArquivoFormatoTXT;
  // The field ID of the group opened or closed last, upper-cased.
  QString IDNivel;
  // One formatted line per problem, in the order found; never cleared here.
  QStringList ListaDeAlertas;
  // The TXT layout, one record template per line ("<ID>   rec|TAG¨|...");
  // empty: no TXT output.
  QStringList LayoutArquivoTXT;
  TGeradorOpcoes Opcoes;
  // The path of open groups, shown in alerts.
  QString TagNivel;
  // Lists "|a|b|" of tag beginnings: groups kept out of the path, and groups
  // that move the indentation one level further back.
  QString TagsForaDoNivel;
  QString TagsRecuadas;

  // One field: `min` and `max` are the allowed lengths of the rendered
  // value, `ocorrencias` 1 for a required field and 0 for an optional one;
  // the ID and the description are used in alerts only.
  // The ID and the description become text only when an alert is raised.
  void GerarCampo(TpcnFormatoCampo tipo, QAnyStringView id, QAnyStringView tag, int min, int max, int ocorrencias,
                  const TValorCampo& valor, QAnyStringView descricao = {});
  // A group: "tag" opens it, "/tag" closes it, "tag/" writes it empty and
  // "?xml" writes the XML declaration (attributes version and encoding).
  // `identar` says whether the group moves the indentation level.
  void GerarGrupo(const QString& tag, const QString& id = {}, bool identar = true,
                  const QList<TAtributoXml>& atributos = {});
  // A party's CNPJ or CPF, chosen by the count of digits; a foreign party
  // (country other than 1058) gets an empty CNPJ.
  void GerarCampoCNPJCPF(const QString& idCNPJ, const QString& idCPF, const QString& valor, int codigoPais = 1058);
  // Inserts XML made elsewhere (a signature, a protocol, a whole note) as
  // parsed nodes; a text that is not well-formed is not inserted and raises
  // the alert "Conteúdo inválido" (false).
  bool GerarTexto(const QString& xml);
  void RegistrarAlerta(const QString& id, const QString& tag, const QString& descricao, const QString& mensagem);
  // The final pass over the TXT output, with the document's Id.
  void FinalizarTXT(const QString& idDocumento);
  // The XML (or the TXT) followed by CR LF; a file that cannot be written
  // raises std::runtime_error.
  bool SalvarArquivo(const QString& arquivo, bool txt = false);

private:
  void DefinirNivelTXT(const QString& id);
  void GerarCampoTXT(const QString& tag, const QString& valor);
  void Recuo();
  void FimDeLinha();

  struct Escritor;
  std::unique_ptr<Escritor> m_xml;
};
