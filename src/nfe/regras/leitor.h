// Reads groups and fields out of an XML text: the answers of the tax
// services, the stored notes and their protocols.
//
// The text is parsed once by libxml2. A group is the n-th element of a name
// inside the group held at the level above (levels 1 to 9; level 0 is the
// whole document), and fields are read from the current group by tag name,
// converted by the format kinds the generator writes. Elements match by
// their local name, so answers written with a namespace prefix
// ("ns2:retConsReciNFe"), CDATA or comments read like the plain form;
// entities come decoded. A text that is not well-formed XML yields no group.
#pragma once

#include <QString>
#include <array>
#include <memory>

#include "nfe/regras/gerador.h"

class TLeitor {
public:
  TLeitor();
  ~TLeitor();
  TLeitor(const TLeitor&) = delete;
  TLeitor& operator=(const TLeitor&) = delete;

  // The whole XML text being read.
  const QString& Arquivo() const { return m_arquivo; }
  void DefinirArquivo(const QString& texto);
  // The current group's text, from its opening tag up to (not including)
  // its closing tag; empty when the last extraction found nothing.
  QString Grupo() const;
  // Makes a text the current group: the whole Arquivo (to read first
  // occurrences anywhere) or a group text of its own.
  void DefinirGrupo(const QString& texto);
  // The current group as a whole element of its own (closing tag and the
  // namespaces it uses included), ready to be inserted into another
  // document; empty when there is no current group.
  QString GrupoCompleto() const;

  // The file's text (UTF-8, else Latin-1) with its line ends made CR LF;
  // a file that cannot be read raises std::runtime_error.
  bool CarregarArquivo(const QString& arquivo);
  bool CarregarStream(const QString& texto);

  // The `ocorrencia`-th element named `inicio` inside the group of level
  // `nivel` - 1 becomes the group of `nivel` and the current group; its text,
  // or empty (and no current group) when there is none. `fim` names the
  // closing tag when it differs. A level outside 1 to 9 raises
  // std::out_of_range.
  QString ExtrairGrupo(int nivel, const QString& inicio, const QString& fim = {}, int ocorrencia = 1);
  // The content of the first element with that tag (any letter case) in the
  // current group, converted by kind: text trimmed; integer from its digits;
  // dates and times (a zone suffix ignored); decimals. Absent gives the
  // empty text, 0 or an unset date. A value that does not convert raises
  // ErroConversao; an unknown kind std::runtime_error "Tag <TAG> com
  // conteúdo inválido. " + value.
  TValorCampo LerCampo(TpcnFormatoCampo tipo, const QString& tag) const;
  // CNPJ, or CPF when the CNPJ is blank.
  QString LerCampoCNPJCPF() const;
  // An attribute of the current group or of an element inside it: "Id",
  // "versao=", or with the element's name, "Reference URI=".
  QString LerAtributo(const QString& atributo) const;

private:
  struct Documento;
  bool Preparar() const;

  QString m_arquivo;
  mutable std::unique_ptr<Documento> m_doc;
};
