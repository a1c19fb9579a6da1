// The rules of completing a product invoice ("Dados Complementares da Nota
// Fiscal"): the invoice number as typed and as printed, the sequence and
// clash questions, the party's name and tax number, the instalments and the
// page estimate. Plain values, no database.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The digits of a text read as one whole number (letters dropped; 0 when it
// holds no digit).
qint64 DigitosDaNota(const QString& texto);
// The number as the user typed it, rewritten: its digits as a whole number
// zero-padded to 6 ("12A" -> "000012"); empty for a text without digits.
QString NumeroNotaDigitado(const QString& texto);
// A stored invoice number as printed: its digits as a whole number padded to
// 6, followed by its other characters (the series letter): "000123A".
QString NumeroNotaImpresso(const QString& nf);

// Whether a number `numero` far from the counter asks the sequence question:
// a counter above 0, a number other than the document's stored one, and more
// than 5 away from the counter.
bool ForaDaSequenciaNota(qint64 contador, qint64 doDocumento, qint64 numero);
QString PerguntaSequenciaNota(const QString& apelido, const QString& contador, qint64 numero);
QString DetalheSequenciaNota(const QString& contador, const QString& numero);

// Document types whose party is a supplier: "8", "4", "2", "9", "S".
bool TipoComFornecedor(const QString& tipo);
// Document types that never ask whether a repeated number is meant.
bool TipoSemPerguntaDeRepeticao(const QString& tipo);
// An exit invoice (otherwise an entry): the types "0", "6", "D", "1", "8",
// "5" and the origins "Produção", "LumeVenda", "Control".
bool NotaDeSaida(const QString& tipo, const QString& origem);
// The reprint key in `nfimp`: the invoice number for the ledger ("Control"),
// otherwise the company followed by the document number.
QString ChaveReimpressaoNota(const QString& origem, const QString& numeroNota, const QString& empresa,
                             const QString& numeroDocumento);

// The party's name on the invoice: "NAME (TRADE NAME)" when they differ and
// the option `NotaFiscalComFantasia` is on.
QString NomeClienteNota(const QString& nome, const QString& fantasia, bool comFantasia);
// A customer's tax number: the CNPJ when it has more than 6 characters, else
// a CPF that is filled, else the identity number.
QString DocumentoClienteNota(const QString& cgc, const QString& cpf, const QString& identidade);
// A supplier's: the CNPJ when its first 5 characters read as a number above
// 0, else the CPF.
QString DocumentoFornecedorNota(const QString& cgc, const QString& cpf);
// The products-and-services invoice tests the customer's tax number.
enum class ChecagemDocumentoNota { Valido, CnpjIncorreto, CpfIncorreto };
struct TDocumentoServicoNota {
  ChecagemDocumentoNota Resultado = ChecagemDocumentoNota::Valido;
  QString Texto;
};
TDocumentoServicoNota DocumentoClienteServicoNota(const QString& cgc, const QString& cpf, const QString& identidade);

// The customer fields the company requires on an invoice: for each option
// that is on (`ligada`), the label of its field when the customer's value
// (`valor`, by column) is empty; joined without separator.
QString CamposFaltandoCliente(const std::function<bool(const QString& opcao)>& ligada,
                              const std::function<QString(const QString& coluna)>& valor);

// The instalment suffix of a title's document: the four characters from the
// first "-F" ("-F01"); empty without one.
QString SufixoParcelaNota(const QString& documento);
// The printed value of an instalment: the planned value grossed up by the
// payment form's card fee (none, or 100 % and more: unchanged).
double ValorParcelaNota(double previsto, double taxa);
// The printed document of an instalment: the invoice number followed by
// "-F0" and the slot when the title has one, else the title's document.
QString FaturaParcelaNota(const QString& nf, const QString& documento, int slot);

// Pages estimated from the wrapped lines of the items: 0 while they fit one
// page, else the lines over the items per page, rounded up.
int PaginasEstimadasNota(int linhas, int itensPorPagina);
