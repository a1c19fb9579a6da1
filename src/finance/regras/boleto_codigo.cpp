/*
 * Turns a title into its 44-digit barcode, the barcode into the digitable line, and the barcode
 * into bars and a picture. MontarCodigoBarras joins bank, factor, value and free field into 43
 * digits and puts the general digit in as the fifth. MontarLinhaDigitavel and DesenharCodigoBarras
 * then work from that text alone, not from the title. The check digit functions share
 * digitoBoleto, which throws on the first character that is not 0 to 9. No state is kept between
 * calls beyond constants.
 */
#include "finance/regras/boleto_codigo.h"

#include <QPainter>

#include "finance/regras/boleto.h"
#include "shared/rotinas_numero.h"

namespace {

// The factor's base date, and the day the factor 9999 ran out.
const QDate kBaseFatorBoleto(1997, 10, 7);
constexpr qint64 kDiasFatorEsgotado = 9999;

// isDigit also accepts the decimal digits of other scripts, whose code minus '0' would be far
// above 9, so the second test lets only ASCII digits through. The exception carries the one
// offending character, not the whole text.
int digitoBoleto(const QString& digitos, qsizetype i) {
  const QChar c = digitos.at(i);
  if (!c.isDigit() || c.unicode() > '9') throw ErroConversaoBoleto(QString(c));
  return c.unicode() - '0';
}

// The weighted sum of modulo 11: weights 2..base from the right, again and again.
int somaModulo11Boleto(const QString& digitos, int base) {
  // For "1234" with base 9 the sum is 4x2 + 3x3 + 2x4 + 1x5 = 30. With base 9 the weights 2 to 9
  // cover eight digits, and the ninth from the right has weight 2 again.
  int soma = 0, peso = 2;
  for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
    soma += digitoBoleto(digitos, i) * peso;
    peso = peso >= base ? 2 : peso + 1;
  }
  return soma;
}

// The digit goes between the currency and the factor, as the fifth character. Modulo11 answers "0"
// for the remainders 0 and 1, and a general digit is never 0, so "0" becomes "1" here.
QString codigoComDigitoGeral(const QString& semDigito, const QString& digito) {
  return semDigito.left(4) + (digito == QLatin1String("0") ? QStringLiteral("1") : digito) + semDigito.mid(4);
}

// An empty text passes, so callers that need a full code test its length as well.
bool somenteDigitosBoleto(const QString& texto) {
  for (QChar c : texto)
    if (c.unicode() < '0' || c.unicode() > '9') return false;
  return true;
}

// A field of the digitable line: the digits, their modulo 10 digit, a full
// stop after the fifth character.
QString campoLinhaDigitavel(const QString& digitos) {
  // The first field comes with 9 digits and prints as 5 + 5, the other two come with 10 and print
  // as 5 + 6; the check digit is the last character in both cases.
  const QString campo = digitos + Modulo10(digitos);
  return campo.left(5) + QLatin1Char('.') + campo.mid(5);
}

}  // namespace

QString CalcularFatorVencimento(const QDate& vencimento) {
  if (!vencimento.isValid()) return QStringLiteral("0");
  const qint64 dias = kBaseFatorBoleto.daysTo(vencimento);
  // The modulo 9000 makes the range repeat without end: day 10000 gives 1000 + 0, day 18999 gives
  // 1000 + 8999 = 9999, and day 19000 is 1000 again.
  if (dias <= kDiasFatorEsgotado) return QString::number(dias);
  // The factors since 22 February 2025 run 1000 to 9999 again.
  return QString::number(1000 + (dias - kDiasFatorEsgotado - 1) % 9000);
}

// The products are kept as text so that a product of two digits adds its digits and not its value:
// 9 x 2 = 18 counts 1 + 8 = 9. For "1234" the products from the right are 8, 3, 4 and 1, the sum
// is 16 and the digit 4. An empty text gives "0".
QString Modulo10(const QString& digitos) {
  QString produtos;
  int peso = 2;
  for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
    produtos += QString::number(digitoBoleto(digitos, i) * peso);
    peso = peso == 2 ? 1 : 2;
  }
  int soma = 0;
  for (QChar c : produtos) soma += c.unicode() - '0';
  const int digito = 10 - soma % 10;
  return QString::number(digito == 10 ? 0 : digito);
}

// With the sum 30 of "1234" the remainder is 8 and the digit 3. The remainders 0 and 1 would give
// 11 and 10, which do not fit one position, so both give 0.
QString Modulo11(const QString& digitos, int base, bool resto) {
  const int r = somaModulo11Boleto(digitos, base) % 11;
  if (resto) return QString::number(r);
  const int digito = 11 - r;
  return QString::number(digito > 9 ? 0 : digito);
}

// For the remainders 2 to 10 this equals Modulo11: the sum 30 gives 300 mod 11 = 3. The two differ
// only at the remainders 0 and 1, where this one gives 1 and Modulo11 gives 0.
QString Modulo11CodigoBarras(const QString& digitos, int base, bool resto) {
  const int soma = somaModulo11Boleto(digitos, base);
  if (resto) return QString::number(soma % 11);
  const int digito = soma * 10 % 11;
  return QString::number(digito == 0 || digito == 10 ? 1 : digito);
}

// The parts before the general digit must add up to 43 characters: 3 + 1 + 4 + 10 + 25. The length
// is tested only once at the end, so a portfolio or free field of the wrong width shows up there,
// as an ErroBoleto.
TRLCobCodBar MontarCodigoBarras(const TRLBTitulo& titulo) {
  const QString banco = CampoN(titulo.Banco().Codigo(), 3);
  const QString fator = CampoN(CalcularFatorVencimento(titulo.DataVencimento), 4);
  const QString valor = RotinasNumero::ZerosEsquerda(titulo.ValorDocumento.Centavos(), 10);
  auto classe = ClasseBancoDoTitulo(titulo, QStringLiteral("GetCampoLivreCodigoBarra"),
                                    MensagemBanco::BoletosIndisponiveis,
                                    "A geração de código de barras para títulos do banco %s não está disponível");
  // Asked for every bank, 033 included, before the branch, so an error raised by the bank's class
  // stops the code in both cases.
  const QString campoLivre = classe->GetCampoLivreCodigoBarra(titulo);
  TRLCobCodBar r;
  if (banco == QLatin1String("033")) {
    // Santander: "9", the assignor code, the nosso número with its barcode
    // digit (modulo 11 with the remainders 0 and 1 both giving 1, where the
    // printed digit gives 0), the IOF rate and the portfolio.
    const QString nossoNumero = titulo.NossoNumero + Modulo11CodigoBarras(titulo.NossoNumero, 9);
    // Here the free field is 1 + 7 + 13 + 1 + 3 = 25, which needs an assignor code of at least 7
    // characters and a portfolio of 3. The nosso número passes through an integer, so it must be
    // numeric and its own leading zeros do not count towards the 13.
    const QString semDigito =
        (banco + QLatin1Char('9') + fator + valor + QLatin1Char('9') + titulo.Cedente.CodigoCedente.left(7) +
         RotinasNumero::ZerosEsquerda(RotinasNumero::TextoParaInteiro(nossoNumero), 13) + QLatin1Char('0') +
         titulo.Carteira)
            .trimmed();
    r.Codigo = codigoComDigitoGeral(semDigito, Modulo11CodigoBarras(semDigito, 9));
  } else {
    const QString semDigito = (banco + QLatin1Char('9') + fator + valor + campoLivre).trimmed();
    // After codigoComDigitoGeral has turned 0 into 1, this digit is the same one that
    // Modulo11CodigoBarras gives in the branch above.
    r.Codigo = codigoComDigitoGeral(semDigito, Modulo11(semDigito, 9));
  }
  // A code of another length would be read by no bank: refused before it is printed.
  if (r.Codigo.size() != 44 || !somenteDigitosBoleto(r.Codigo))
    throw ErroBoleto(QStringLiteral("O código de barras do título %1 (banco %2) ficou com %3 posições em vez de 44: "
                                    "verifique o valor, a carteira e os códigos da conta.")
                         .arg(titulo.NossoNumero, banco)
                         .arg(r.Codigo.size()));
  return r;
}

QString MontarLinhaDigitavel(const QString& codigoBarras) {
  // The fixed cuts below depend on this test: mid and left on a shorter text would quietly return
  // shorter fields instead of failing.
  if (codigoBarras.size() != 44 || !somenteDigitosBoleto(codigoBarras))
    throw ErroBoleto(QStringLiteral("O código de barras %1 não tem 44 dígitos").arg(codigoBarras));
  // The offsets count from zero, so mid(19, 5) is the start of the free field, and mid(24, 10) and
  // mid(34, 10) are the rest of it. The general digit, factor and value are copied without a
  // modulo 10 digit of their own.
  return campoLinhaDigitavel(codigoBarras.left(4) + codigoBarras.mid(19, 5)) + QLatin1Char(' ') +
         campoLinhaDigitavel(codigoBarras.mid(24, 10)) + QLatin1Char(' ') +
         campoLinhaDigitavel(codigoBarras.mid(34, 10)) + QLatin1Char(' ') + codigoBarras.mid(4, 1) +
         QLatin1Char(' ') + codigoBarras.mid(5, 14);
}

QString CodificarBarras(const QString& codigoBarras) {
  // Each digit has five elements, two of them wide.
  static const char* const padroes[10] = {"00110", "10001", "01001", "11000", "00101",
                                          "10100", "01100", "00011", "10010", "01010"};
  if (!somenteDigitosBoleto(codigoBarras)) return QStringLiteral("Erro");
  // Digits are coded in pairs, so an odd count gets a zero in front: "123" is coded as "0123".
  const QString digitos = codigoBarras.size() % 2 ? QLatin1Char('0') + codigoBarras : codigoBarras;
  QString r = QStringLiteral("0000");
  for (qsizetype i = 0; i + 1 < digitos.size(); i += 2) {
    // The first digit of a pair gives the bars and the second the spaces between them. The pair
    // "12" takes 10001 and 01001 and becomes 1001000011.
    const char* barras = padroes[digitos.at(i).unicode() - '0'];
    const char* espacos = padroes[digitos.at(i + 1).unicode() - '0'];
    for (int k = 0; k < 5; ++k) {
      r += QLatin1Char(barras[k]);
      r += QLatin1Char(espacos[k]);
    }
  }
  return r + QStringLiteral("100");
}

QImage DesenharCodigoBarras(const QString& codigoBarras) {
  constexpr int altura = 50;
  const QString padrao = CodificarBarras(codigoBarras);
  if (padrao == QLatin1String("Erro")) {
    QImage erro(60, altura, QImage::Format_RGB32);
    erro.fill(Qt::white);
    QPainter pintor(&erro);
    pintor.setPen(Qt::black);
    pintor.drawText(QRect(0, 0, erro.width(), 20), Qt::AlignLeft | Qt::AlignTop, padrao);
    return erro;
  }
  int largura = 0;
  // The width must be known before the image is created. A pair has 4 wide and 6 narrow elements,
  // 18 pixels; 22 pairs are 396, the start adds 4 and the stop 5, which makes 405.
  for (QChar c : padrao) largura += c == QLatin1Char('1') ? 3 : 1;
  QImage imagem(largura, altura, QImage::Format_RGB32);
  imagem.fill(Qt::white);
  int x = 0;
  for (qsizetype i = 0; i < padrao.size(); ++i) {
    const int w = padrao.at(i) == QLatin1Char('1') ? 3 : 1;
    // The start has 4 elements and each pair 10, so a bar always falls on an even index. The
    // pattern begins and ends with a bar, and the picture has no white margin at either side.
    const QRgb cor = i % 2 == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    for (int y = 0; y < altura; ++y)
      for (int k = 0; k < w; ++k) imagem.setPixel(x + k, y, cor);
    x += w;
  }
  return imagem;
}
