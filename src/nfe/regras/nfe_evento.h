// The event reception messages: the event batch request (correction letter,
// cancellation and the recipient's four manifestations about the operation)
// and its answer. The classes write and read XML only; the event service
// fills them, signs each event, posts the text and reads the answer.
#pragma once

#include <QDateTime>
#include <QString>
#include <stdexcept>

#include "nfe/regras/gerador.h"
#include "nfe/regras/leitor.h"
#include "nfe/regras/nfe_codigos.h"
#include "nfe/regras/nfe_modelo.h"

// The code ("110110") and the description of an event type; both raise
// vnlEnvEventoNFe::EventoException for a type without one.
QString TpEventoToStr(TpcnTpEvento tipo);
QString DescricaoTpEvento(TpcnTpEvento tipo);
// The workstation's moment as an event carries it: "yyyy-mm-ddThh:nn:ss"
// followed by the UTC offset in force at that moment ("-03:00").
QString DataHoraComFuso(const QDateTime& momento);

// What the event requests and answers of both forms share.
namespace EventoComum {

// "ID" + code + the key's digits + the sequence with at least two digits.
QString IdEvento(const QString& codigo, const QString& chNFe, int nSeqEvento);

// The values of an infEvento group as written, the organ and the type as
// numbers.
struct TCamposEvento {
  QString Id;
  QString alertaId;  // the alert of an Id shorter than 54 characters
  int cOrgao = 0;
  TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taHomologacao;
  QString CNPJ;
  QString chNFe;
  QDateTime dhEvento;
  int tpEvento = 0;
  int nSeqEvento = 0;
  QString verEvento;
};
// A batch of either form: `Item` holds InfEvento.
template <class Item>
class TLoteEvento {
public:
  TGerador Gerador;
  TpcnSchema schema = TpcnSchema::TsPL006;
  int idLote = 0;
  TColecaoNFe<Item> Evento;
};
// Unless the event message's version under the schema is "2.00", false and
// nothing written; else clears the output, opens envEvento and writes the
// batch number.
bool GerarInicioLote(TGerador& gerador, TpcnSchema schema, int idLote);
// Opens evento and infEvento and writes the fields up to verEvento: the
// author's CNPJ (14 digits) or CPF (11 digits) with the check-digit alert
// (neither for any other count), and the key with its alert.
void GerarInicioEvento(TGerador& gerador, const TCamposEvento& campos);
// Closes detEvento, infEvento and evento.
void GerarFimEvento(TGerador& gerador);

// The header of an event answer.
struct TCabecalhoRetEvento {
  int idLote = 0;
  TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taProducao;
  QString verAplic;
  int cOrgao = 0;
  int cStat = 0;
  QString xMotivo;
};
// From the reader's current group (absent numbers read as 0).
void LerCabecalho(const TLeitor& leitor, TCabecalhoRetEvento& cabecalho);

// One answered event, but its type.
struct TDadosRetEvento : TCabecalhoRetEvento {
  QString Id;
  QString chNFe;
  QString xEvento;
  int nSeqEvento = 0;
  QString CNPJDest;  // or the CPF when no CNPJ came
  QString emailDest;
  QDateTime dhRegEvento;
  QString nProt;
  QString XML;  // the processed event, filled by the event service
};
// From the reader's current infEvento group; the event type's code text.
QString LerRetorno(const TLeitor& leitor, TDadosRetEvento& dados);

// An answer of either form: `Item` holds RetInfEvento.
template <class Item>
class TRetornoEvento : public TCabecalhoRetEvento {
public:
  TLeitor Leitor;
  TColecaoNFe<Item> retEvento;
};

}  // namespace EventoComum

namespace vnlEnvEventoNFe {

class EventoException : public std::runtime_error {
public:
  explicit EventoException(const QString& mensagem) : std::runtime_error(mensagem.toStdString()) {}
};

// The conditions of use of the correction letter, written when none is set.
const QString& CondicaoUsoCCe();

class TDetEvento {
public:
  QString xCorrecao;
  QString nProt;
  QString xJust;
  const QString& xCondUso() const { return m_xCondUso; }
  // An empty text gives the standard conditions of use.
  void SetxCondUso(const QString& texto) { m_xCondUso = texto.isEmpty() ? CondicaoUsoCCe() : texto; }

private:
  QString m_xCondUso = CondicaoUsoCCe();
};

class TInfEvento {
public:
  QString Id;
  TpcnTipoAmbiente tpAmb = TpcnTipoAmbiente::taHomologacao;
  QString CNPJ;
  QString chNFe;
  QDateTime dhEvento;
  TpcnTpEvento tpEvento = TpcnTpEvento::teCCe;
  int nSeqEvento = 0;
  TDetEvento detEvento;

  // The stored organ, or when 0: 91 for the recipient's manifestations,
  // else the state of the key (15, 21, 22, 24 and 32 give 90).
  int cOrgao() const;
  void SetcOrgao(int valor) { m_cOrgao = valor; }
  QString verEvento() const { return QStringLiteral("1.00"); }
  void SetverEvento(const QString& valor) { m_verEvento = valor; }
  QString descEvento() const { return DescricaoTpEvento(tpEvento); }

private:
  int m_cOrgao = 0;
  QString m_verEvento;
};

struct TInfEventoCollectionItem {
  TInfEvento InfEvento;
};

using TInfEventoCollection = TColecaoNFe<TInfEventoCollectionItem>;

class TEventoNFe : public EventoComum::TLoteEvento<TInfEventoCollectionItem> {
public:
  // The batch into Gerador.ArquivoFormatoXML, each event's Id stored; true
  // when no alert was raised. Raises EventoException for a type without a
  // code.
  bool GerarXml();
};

}  // namespace vnlEnvEventoNFe

namespace vnlRetEnvEventoNFe {

struct TRetInfEvento : EventoComum::TDadosRetEvento {
  TpcnTpEvento tpEvento = TpcnTpEvento::teCCe;
};

struct TRetInfEventoCollectionItem {
  TRetInfEvento RetInfEvento;
};
using TRetInfEventoCollection = TColecaoNFe<TRetInfEventoCollectionItem>;

class TRetEventoNFe : public EventoComum::TRetornoEvento<TRetInfEventoCollectionItem> {
public:
  // The event as sent, when the answer embeds it.
  vnlEnvEventoNFe::TInfEvento InfEvento;

  // Reads Leitor's text (root "retEnvEvento" or "retEvento"); false when
  // neither is there or the reading failed. Appends to retEvento.
  bool LerXml();
};

}  // namespace vnlRetEnvEventoNFe
