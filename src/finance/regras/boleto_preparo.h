// The rules that turn a work row of the boleto issue screen into a title:
// the account's agency and account split from their digit, the bank number
// as each bank prints it, the issue screen's own digits for banks 237, 356
// and 453, the batch's own number (`SeuNumero`), the late-charge lines, and
// where each bank's day batch is written.
#pragma once

#include <QString>
#include <QStringList>

#include "finance/regras/boleto.h"

namespace RegrasBoleto {

// "1234-5" gives 1234 and 5 (only the one character after the first "-");
// without "-" the whole text and no digit.
void SepararDigito(const QString& texto, QString& numero, QString& digito);

// Banks 237, 356 and 453 print the bank number with 7 digits.
bool NossoNumeroSeteDigitos(const QString& codigoBanco);
// The row's bank number as the bank takes it (7 digits and leading zeros
// for banks 237, 356 and 453). Raises ErroConversaoBoleto when such a bank
// gets a number that is no whole number.
QString NossoNumeroDoBanco(const QString& codigoBanco, const QString& numero);

// The digit over portfolio (2), agreement (4) and bank number (7) with the
// weights 2765432765432: remainder 1 gives "P", 0 gives "0", else 11 - r.
QString CalculoDigitoVerificadorBradesco(const QString& carteira, const QString& convenio,
                                         const QString& nossoNumero);
// Bank 453 in a batch: prefix and bank number (7 digits), "-" removed, at
// most 21 characters, weights 019731973197319731973; 10 - (sum mod 10), "0"
// when the sum is a multiple of 10.
QString CalculoDigitoVerificadorLoteBradescoRural(const QString& prefixo, const QString& nossoNumero);

// The batch's own number: the document itself for banks 341 and 033; for
// the others the document without its zeros, its digits read as a number and
// written with 10 digits.
QString SeuNumeroLote(const QString& codigoBanco, const QString& documento);

// The instruction lines of a title and its interest per day.
struct TEncargosBoleto {
  double ValorMoraJuros = 0;
  QStringList Linhas;
};
// The bank's lines, with the invoice (`notaFiscal`, may be empty) and then
// the payer's trade name (`opcaoFantasia`) put first, and the daily interest
// (`jurosMora` per month) and the fine (`multa`), both in percent of
// `valor`, put last; `decimais` decimals of amounts.
TEncargosBoleto EncargosBoleto(const QStringList& instrucoesBanco, double valor, double jurosMora, double multa,
                               const QString& notaFiscal, const QString& fantasia, bool opcaoFantasia,
                               int decimais);

// The day batch's file name under "txt/" (prefix + ddmmyy + ".rem"); empty
// for a bank without a batch.
QString ArquivoLote(const QString& codigoBanco, const QDate& data);
// CNAB 400 for 033, 237, 356 and 341; CNAB 240 for 001 and 453.
TLayoutArquivo LayoutLote(const QString& codigoBanco);

}  // namespace RegrasBoleto
