// The print models of the movement documents: the catalogue of every model
// with the document kinds that offer it ("[kind] model"), and the rules of
// the movement form's print panel over it: which models a document kind
// lists, which routine a model runs, and the panel's height.
#pragma once

#include <QString>
#include <QStringList>

namespace ModelosImpressao {

// Every printed model of the movement documents, "[kind] model", sorted
// without case (178 entries). The configuration page ticks models out of it
// and the company's stored list (`configgeral`.`TipoImpressao`) is first
// filled with it.
const QStringList& Catalogo();
// The 23 kind keys of the catalogue.
const QStringList& TiposCatalogo();

// The installation's edition names (`NomeModulo`) of the maker's own
// edition and of the maker's contract edition.
inline const QString EdicaoFabricante = QStringLiteral("VARNEL SISTEMAS");
inline const QString EdicaoContratoFabricante = QStringLiteral("VARNEL CONTRATOS");

// Models every list or some edition adds besides the catalogue.
inline const QString ModeloFastReport = QStringLiteral("Nota Simples fr3");
inline const QString ModeloContratoImplantacao = QStringLiteral("MIG");
inline const QString ModeloUnicoPaf = QString::fromUtf8("Modelo único PAF");

// What a document kind is and where it runs.
struct ContextoLista {
  QString Chave;         // the print key of the kind (`ChaveImpressao`)
  QString Tipo;          // the kind's caption in the kind list
  QString Edicao;        // `NomeModulo`
  bool Paf = false;      // `VersaoEspecial` "PAF"
};

// The models a kind lists, sorted without case, each once: the stored lines
// of the company when there are any, else the catalogue, filtered by the
// PAF-ECF rules; "MIG" in the contract edition, the single PAF model for a
// budget in PAF-ECF mode, and the FastReport note always. A model name is
// the text after "] ", at most 200 characters.
QStringList ModelosDoTipo(const QStringList& gravadas, const ContextoLista& c);

// The routine a listed model runs.
enum class AcaoModelo {
  Nenhuma,
  FastReportNota,        // "Nota Simples fr3"
  FastReportContrato,    // "MIG"
  DavPaf,                // "Modelo único PAF"
  NotaExpedicao,         // delivered-quantity check, then the A4 note
  NotaCustodia,          // delivered-quantity check, then the A4 note
  NotaLocacao,
  Contrato,
  NotaA4Foto,
  NotaA4UnidadeRelacionada,
  NotaA5,                // "Nota Simples A5" and "... sem Preço"
  NotaA5Letter,
  NotaA4,                // the A4 family, the letter and "Modelo Novo"
  Recibo,
  NotaFiscal,            // the three invoice models
  CartaRapidaComprimida,
  CartaRapido,
  Bobina12,
  Bobina10,
  FaturaPreImpressa,
  FaturaCompleta,
  Etiqueta,
  Errata,
  Boleto,
};
// Exact names, with case; an unknown name runs nothing.
AcaoModelo AcaoDoModelo(const QString& modelo);

// The panel's height: with one model twice the strip plus 50, else 30 a
// model plus twice the strip.
int AlturaPainelImpressao(int modelos, int alturaFaixa);

// The delivered-quantity check of the dispatch notes: the refusal text
// after the user's name, empty when the note may print.
QString RecusaEntrega(AcaoModelo acao, double pedido, double entregue);

}  // namespace ModelosImpressao
