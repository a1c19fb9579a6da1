// The arithmetic every boleto shares: the due-date factor, the modulo 10
// and modulo 11 check digits, the 44-digit barcode around the bank's free
// field, the 47-digit digitable line, and the Interleaved 2 of 5 bars.
//
// Barcode: bank (3), currency "9", general digit, factor (4), value in
// centavos (10), free field (25). Digitable line: three fields of the
// barcode's positions 1-4 + 20-24, 25-34 and 35-44, each with its modulo 10
// digit, then the general digit, then factor and value.
#pragma once

#include <QDate>
#include <QImage>
#include <QString>

class TRLBTitulo;
struct TRLCobCodBar;

// The due-date factor: days since 7 October 1997 (1000 on 3 July 2000);
// after 9999 (21 February 2025) it starts again at 1000, so 22 February 2025
// is 1000. A title without a due date has factor 0.
QString CalcularFatorVencimento(const QDate& vencimento);

// Digits only; any other character raises `ErroConversaoBoleto`.
QString Modulo10(const QString& digitos);
// Weights 2..base from the right. The digit is 11 - (sum mod 11), 0 when
// above 9; with `resto` the remainder itself (0 to 10).
QString Modulo11(const QString& digitos, int base = 9, bool resto = false);
// The same sum; the digit is (sum x 10) mod 11 with 0 and 10 giving 1.
QString Modulo11CodigoBarras(const QString& digitos, int base = 9, bool resto = false);

// The barcode of a title. Refuses (`ErroBoleto`) a bank without a class or
// free field, and any code that would not have 44 digits.
TRLCobCodBar MontarCodigoBarras(const TRLBTitulo& titulo);
// The digitable line of a 44-digit barcode:
// "AAAAA.AAAAA BBBBB.BBBBBB CCCCC.CCCCCC D EEEEEEEEEEEEEE".
QString MontarLinhaDigitavel(const QString& codigoBarras);

// The bar pattern: "0" narrow, "1" wide, bars and spaces alternating from a
// bar; start "0000", the interleaved pairs, stop "100". "Erro" when the code
// holds a non-digit.
QString CodificarBarras(const QString& codigoBarras);
// The bars as a picture 50 pixels high, 1 pixel a narrow element and 3 a
// wide one (405 pixels for 44 digits); "Erro" written on it for a bad code.
QImage DesenharCodigoBarras(const QString& codigoBarras);
