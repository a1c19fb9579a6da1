// Number routines of the hub: number texts in the Brazilian form (decimal
// comma, thousands point) to numbers and back, the system's roundings, padded
// numbers for device fields and the amount in words.
//
// No routine raises an error for a bad number text: it reads as 0. The
// roundings read the configured number of decimals from the hub's `Decimais`
// setting (2 when there is no hub).
#pragma once

#include <QString>

class TConsulta;

class RotinasNumero {
public:
  // --- the three renderings of a value as text -----------------------------
  // General text: up to 15 significant digits, decimal comma, no thousands
  // points, no trailing zeros; the exponent form ("1E-5", "1,5E20") below
  // 0,0001 and from 10^15 on.
  static QString TextoGeral(double valor);
  // Grouped text with `decimais` decimals at precision `precisao`: thousands
  // points and exactly that many decimals. The value's decimal expansion is
  // taken to 18 significant digits, then rounded half away from zero at the
  // last decimal or at the last significant digit, whichever comes first (so
  // 2,675, held as 2,67499999..., gives 2,67). More integer digits than the
  // precision give the exponent form.
  static QString TextoAgrupado(double valor, int decimais, int precisao);
  // Plain text: the grouped text without thousands points, at precision 18.
  static QString TextoSimples(double valor, int decimais);
  // The plain text appended to `texto`, without a text of its own.
  static void AcrescentarTextoSimples(QString& texto, double valor, int decimais);

  // --- conversions between text and number ---------------------------------
  // Trimmed, one "." (else "/", else "*") removed, read as a decimal integer.
  static qint64 TextoParaInteiro(const QString& texto);
  static QString InteiroParaTexto(qint64 valor);
  // Every "." removed, read with decimal comma.
  static double TextoParaValor(const QString& texto);
  static int ParteInteira(const QString& texto);
  // Up to three characters after the first comma as an integer (1,5 -> 5).
  static int DecimaisDoTexto(const QString& texto);
  // A number literal for SQL statements (decimal point).
  static QString NumeroSql(double valor);
  static QString SoValor(const QString& texto);
  static double NumeroOuPadrao(const QString& texto, const QString& padrao);
  static int SomaDigitos(const QString& texto);
  // Left-padded with "0" to `largura` (-5 at 4 gives -005); never cut.
  static QString ZerosEsquerda(qint64 valor, int largura);
  // Fixed-width device field: "12,5" with 6 and 2 gives "00001250".
  static QString NumeroFixo(const QString& texto, int inteiros, int decimais);

  // --- rounding and truncation --------------------------------------------
  // The configured number of decimals (the hub's `Decimais`; 2 without hub).
  static int DecimaisConfigurados();
  // Money and quantities: an exact half, and a stored value just under a
  // half, round up. `decimais` is 2, 3 or 4.
  static double Arredondar(int decimais, double valor);
  static double Arredonda2(double valor);
  static double Arredonda4(double valor);
  static double ArredondaDecimais(int decimais, double valor);
  static double Arredonda3(double valor);
  // Cut (not rounded) to the configured number of decimals.
  static double TruncaDecimais(double valor);
  static double TruncarValor(int decimais, double valor);
  static double TruncarDecimais(int decimais, double valor);
  // Glass cutting: the charged measure in steps of 0,1 m / 0,05 m.
  static double ArredondaDecimo(double valor);
  static double ArredondaMeioDecimo(double valor);
  static qint64 MaiorValor(qint64 a, qint64 b) { return a > b ? a : b; }
  static double Absoluto(double valor) { return valor > 0 ? valor : -valor; }
  // The sum of a floating field over all rows; the query is left open on its
  // first row.
  static double SomaCampo(TConsulta& consulta, const QString& campo);
  // The record count; a closed table is opened and closed again.
  static int QuantidadeRegistros(TConsulta& tabela);

  // The amount spelled in upper-case Portuguese with the currency words
  // (`MoedaSingular` / `MoedaPlural`): 1234,56 gives "UM MIL, DUZENTOS E
  // TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS".
  static QString ValorExtenso(double valor);
};

// The currency's words for the amount in words.
extern QString MoedaSingular;
extern QString MoedaPlural;
