/*
 * Prepares the values a title needs before it is printed or sent in a batch: number and digit
 * parts, check digits, charge lines, and the batch's name and layout. The functions keep no state
 * and depend only on their arguments, most of them choosing by the bank's three-character code.
 * Numbers typed as text pass through inteiroPreparo, which raises ErroConversaoBoleto instead of
 * taking a bad number as zero.
 */
#include "finance/regras/boleto_preparo.h"

#include <QHash>

#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace {

// Blanks around the number are allowed. An empty text, a sign, a decimal separator and a number
// too large for 64 bits all throw, with the text as it was received. Leading zeros are lost here,
// and the callers put them back with ZerosEsquerda.
qint64 inteiroPreparo(const QString& texto) {
  const QString t = texto.trimmed();
  bool ok = !t.isEmpty();
  for (QChar c : t) ok = ok && c.isDigit();
  const qint64 r = ok ? t.toLongLong(&ok) : 0;
  if (!ok) throw ErroConversaoBoleto(texto);
  return r;
}

QString seteDigitosPreparo(const QString& numero) { return RotinasNumero::ZerosEsquerda(inteiroPreparo(numero), 7); }

}  // namespace

namespace RegrasBoleto {

// `numero` is written before the digit is read from `texto`, so the two must not be the same
// variable. "1234-56" gives 1234 and 5, and "1234-" gives 1234 and an empty digit.
void SepararDigito(const QString& texto, QString& numero, QString& digito) {
  const int hifen = int(texto.indexOf(QLatin1Char('-')));
  if (hifen < 0) {
    numero = texto;
    digito.clear();
    return;
  }
  numero = texto.left(hifen);
  digito = texto.mid(hifen + 1, 1);
}

bool NossoNumeroSeteDigitos(const QString& codigoBanco) {
  return codigoBanco == QLatin1String("237") || codigoBanco == QLatin1String("356") ||
         codigoBanco == QLatin1String("453");
}

// For the other banks the text goes back unchanged and unchecked, so only these three can throw
// here.
QString NossoNumeroDoBanco(const QString& codigoBanco, const QString& numero) {
  return NossoNumeroSeteDigitos(codigoBanco) ? seteDigitosPreparo(numero) : numero;
}

QString CalculoDigitoVerificadorBradesco(const QString& carteira, const QString& convenio,
                                         const QString& nossoNumero) {
  // The three parts make 13 digits, one for each weight. Portfolio 09, agreement 1234 and number 1
  // give 0912340000001: 9x7 + 1x6 + 2x5 + 3x4 + 4x3 + 1x2 = 105, remainder 6, digit 5.
  const QString d = CampoN(carteira, 2) + CampoN(convenio, 4) + seteDigitosPreparo(nossoNumero);
  static const QString pesos = QStringLiteral("2765432765432");
  int soma = 0;
  for (int i = 0; i < d.size() && i < pesos.size(); ++i) {
    if (!d.at(i).isDigit()) throw ErroConversaoBoleto(d);
    soma += d.at(i).digitValue() * pesos.at(i).digitValue();
  }
  const int r = soma % 11;
  // Remainder 1 would give 11 - 1 = 10, two characters where the digit has one.
  if (r == 1) return QStringLiteral("P");
  return QString::number(r == 0 ? 0 : 11 - r);
}

QString CalculoDigitoVerificadorLoteBradescoRural(const QString& prefixo, const QString& nossoNumero) {
  // The cut to 21 comes after the "-" is removed, so hyphens do not use up positions and the index
  // never passes the 21 weights. Weights are matched from the left, so the prefix's length decides
  // which weight each digit of the number gets. Prefix 12 with number 5 gives 120000005: 2x1 + 5x3
  // = 17, digit 3.
  const QString d = RetirarTexto(prefixo + seteDigitosPreparo(nossoNumero), QStringLiteral("-")).left(21);
  static const QString pesos = QStringLiteral("019731973197319731973");
  int soma = 0;
  for (int i = 0; i < d.size(); ++i) {
    if (!d.at(i).isDigit()) throw ErroConversaoBoleto(d);
    soma += d.at(i).digitValue() * pesos.at(i).digitValue();
  }
  return QString::number(soma % 10 == 0 ? 0 : 10 - soma % 10);
}

QString SeuNumeroLote(const QString& codigoBanco, const QString& documento) {
  if (codigoBanco == QLatin1String("341") || codigoBanco == QLatin1String("033")) return documento;
  // "1020/3" loses its zeros and then its slash and gives 0000000123. A document with no digit but
  // zeros leaves nothing, which inteiroPreparo would refuse, so it is written as ten zeros.
  const QString digitos = RotinasTexto::SoNumeros(RetirarTexto(documento, QStringLiteral("0")), 15).trimmed();
  return RotinasNumero::ZerosEsquerda(digitos.isEmpty() ? 0 : inteiroPreparo(digitos), 10);
}

TEncargosBoleto EncargosBoleto(const QStringList& instrucoesBanco, double valor, double jurosMora, double multa,
                               const QString& notaFiscal, const QString& fantasia, bool opcaoFantasia,
                               int decimais) {
  TEncargosBoleto r;
  r.Linhas = instrucoesBanco;
  // The monthly rate is spread over 30 days: 1000.00 at 3 percent gives 1.00 a day. Rounding comes
  // before the test below, so interest that rounds to zero prints no line.
  r.ValorMoraJuros = RotinasNumero::Arredondar(decimais, valor * jurosMora / 100.0 / 30.0);
  if (!notaFiscal.isEmpty()) r.Linhas.prepend(QStringLiteral("Nota Fiscal:") + notaFiscal);
  // Put in front after the invoice, so the trade name ends up as the first line.
  if (opcaoFantasia) r.Linhas.prepend(QStringLiteral("Nome Fantasia:") + fantasia);
  if (r.ValorMoraJuros > 0)
    r.Linhas << QStringLiteral("Mora diária ") + RotinasNumero::TextoAgrupado(r.ValorMoraJuros, 2, 18);
  if (multa > 0)
    r.Linhas << QStringLiteral("Após vencimento multa de ") +
                    RotinasNumero::TextoAgrupado(RotinasNumero::Arredondar(decimais, valor * multa / 100.0), decimais,
                                                 18);
  return r;
}

QString ArquivoLote(const QString& codigoBanco, const QDate& data) {
  static const QHash<QString, QString> prefixos{
      {QStringLiteral("453"), QStringLiteral("LOTE")}, {QStringLiteral("001"), QStringLiteral("CBB")},
      {QStringLiteral("237"), QStringLiteral("CB")},   {QStringLiteral("356"), QStringLiteral("BcoReal")},
      {QStringLiteral("341"), QStringLiteral("LT")},   {QStringLiteral("033"), QStringLiteral("LT")}};
  const auto it = prefixos.constFind(codigoBanco);
  if (it == prefixos.constEnd()) return QString();
  // Bank 237 on 5 March 2025 gives "txt/CB050325.rem".
  return QStringLiteral("txt/") + *it + data.toString(QStringLiteral("ddMMyy")) + QStringLiteral(".rem");
}

TLayoutArquivo LayoutLote(const QString& codigoBanco) {
  static const QStringList cnab400{QStringLiteral("033"), QStringLiteral("237"), QStringLiteral("356"),
                                   QStringLiteral("341")};
  // Any bank outside the list answers CNAB 240, even one for which ArquivoLote returns an empty
  // name, so the layout does not tell whether a bank has a batch.
  return cnab400.contains(codigoBanco) ? laCNAB400 : laCNAB240;
}

}  // namespace RegrasBoleto
