// The rules of completing a service invoice ("Complemento Nota Fiscal
// Serviços") and its invoice-bill: the retentions and the ISS, the interest
// text, the party's tax numbers, the instalment slots and the invoice
// numbers as printed, stored and proposed. Plain values, no database.
#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

// The three kinds of service invoice a caller asks for; any other text
// prints nothing.
inline constexpr const char* kNotaServicoDocumento = "Nota Fiscal de Serviços";
inline constexpr const char* kNotaServicoTitulos = "Nota Fiscal Serviços";
inline constexpr const char* kNotaServicoFatura = "Nota Fiscal Serviço Fatura";
enum class TipoNotaServico { Documento, Titulos, Fatura, Nenhum };
TipoNotaServico TipoDaNotaServico(const QString& texto);

// A retention (or the ISS) of a base at a rate in percent: base x rate / 100,
// with no threshold and no rounding beyond the display.
double RetencaoServico(double base, double aliquota);
// The ISS of a document: only for a positive rate; on the base when it is
// positive, otherwise on the document total.
std::optional<double> IssDocumentoServico(double aliquota, double base, double total);

// "Juros por dia de atraso:  0,33": the total's daily interest at `percentual`
// in `decimais` decimals; empty when the rate is not positive.
QString JurosAtrasoServico(double total, double percentual, int decimais);

// The customer's tax number on the service invoice: the CPF when its first
// three characters read as a number other than 0, else the CNPJ.
QString CpfCgcServico(const QString& cpf, const QString& cgc);
// The billed party's tax number on the invoice-bill: a CNPJ of digits as
// "11.222.333000181" (the pre-printed form holds the rest of the punctuation),
// a CNPJ typed with its own punctuation as it is, no CNPJ: the CPF.
QString CpfFaturaServico(const QString& cgc, const QString& cpf);

// An instalment title of the document.
struct TParcelaServico {
  QString Documento;
  QDate Vencimento;
  double Valor = 0;
};
// The four instalment slots of the invoice: a title tagged "F01" ("-F01" on
// the invoice-bill) fills slot 1, and so on to 4; a later title of the same
// tag takes the slot; other titles are not printed. The service invoice
// takes only titles named after the document (its first 14 characters) or
// after the invoice number.
std::array<std::optional<TParcelaServico>, 4> SlotsParcelasServico(const std::vector<TParcelaServico>& titulos,
                                                                   const QString& numeroDocumento, const QString& nf,
                                                                   bool fatura);

// The invoice number as printed: the digits of the stored number, 8 wide.
QString NumeroNotaServico(const QString& nf);
// As stored in the document: the digits of the typed number, 6 wide.
QString NumeroNotaGravado(const QString& digitado);
// The number the movement form proposes for a document that has one: its
// digits 8 wide followed by its other characters ("45A" -> "00000045A").
QString NumeroNotaProposto(const QString& nf);

// Whether the direct range print covers the document's invoice number: a
// range whose start is below its end, holding the number.
bool FaixaComNota(const QString& inicio, const QString& fim, const QString& nf);
