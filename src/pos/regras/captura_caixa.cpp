/*
 * Builds document numbers, item kinds, memo lines and quote totals from typed or stored values,
 * holding nothing between calls. Digitos does the zero padding for the number builders, and a
 * pre-sale or service-order text that already holds its document's letters skips it.
 * NumeroOrdemServico takes its suffix ready-made, so SufixoDoTerminal has to run first where the
 * terminal's ending is wanted.
 */
#include "pos/regras/captura_caixa.h"

#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace CapturaCaixa {

QString Digitos(const QString& texto, int n) {
  bool ok = false;
  const qint64 v = texto.trimmed().toLongLong(&ok);
  // Negative and unreadable texts become all zeros. The width is a minimum, never a cut: 123456789
  // at 8 digits keeps its nine.
  return QStringLiteral("%1").arg(ok && v > 0 ? v : 0, n, 10, QLatin1Char('0'));
}

QString SoDigitos(const QString& texto) {
  QString d;
  for (QChar c : texto)
    if (c.isDigit()) d += c;
  return d;
}

QString SufixoDoTerminal(const QString& numeroCaixa, const QDate& hoje) {
  if (!numeroCaixa.trimmed().isEmpty()) return numeroCaixa.trimmed();
  return hoje.toString(QStringLiteral("yy"));
}

QStringList CandidatosPreVenda(const QString& texto) {
  const QString t = texto.trimmed();
  if (t.contains(QLatin1String("OR")) || t.contains(QLatin1String("PV"))) return {t};
  QStringList c;
  const qsizetype barra = t.indexOf(QLatin1Char('/'));
  // "123/24" gives "OR-00000123/24" here and "PV0000012324" below, because SoDigitos drops the
  // slash. At most two characters after the slash are kept.
  if (barra >= 0) c << QStringLiteral("OR-") + Digitos(t.left(barra), 8) + t.mid(barra, 3);
  c << QStringLiteral("PV") + Digitos(SoDigitos(t), 10);
  return c;
}

QString NumeroDav(const QString& texto) { return QStringLiteral("DAV") + Digitos(SoDigitos(texto), 10); }

QString NumeroOrdemServico(const QString& texto, const QString& sufixo) {
  const QString t = texto.trimmed();
  // The test is case-sensitive and finds the letters anywhere in the text. A plain "45" with
  // suffix "03" goes to the last line and gives "Os-00000045/03".
  if (t.contains(QLatin1String("OS"))) return t;
  const qsizetype barra = t.indexOf(QLatin1Char('/'));
  if (barra >= 0) return QStringLiteral("OS-") + Digitos(t.left(barra), 8) + t.mid(barra, 3);
  return QStringLiteral("Os-") + Digitos(t, 8) + QLatin1Char('/') + sufixo;
}

QString TipoItemDoTransito(const QString& tipoLinha) {
  if (tipoLinha == QLatin1String("T")) return QStringLiteral("D");
  if (tipoLinha == QLatin1String("B")) return QStringLiteral("C");
  return tipoLinha;
}

double Cortar2(double valor) { return RotinasNumero::TruncarDecimais(2, valor); }

QString LinhaMemoRecebivel(const QString& forma, double valorReal, double valorPrevisto, const QDate& vencimento,
                           int decimais) {
  // Cut first, then filled, so the values line up whatever the length: "DINHEIRO" gets 12 dots.
  const QString f = forma.trimmed().left(20).leftJustified(20, QLatin1Char('.'));
  // A real value of 0 or less counts as not received and selects the expected value with its due
  // date.
  const bool aVista = valorReal > 0;
  const QString valor =
      RotinasNumero::TextoAgrupado(aVista ? valorReal : valorPrevisto, decimais, 7).rightJustified(15, QLatin1Char(' '));
  if (aVista) return QStringLiteral(" A Vista => ") + f + QLatin1Char(' ') + valor;
  return QStringLiteral(" A Prazo => ") + f + QLatin1Char(' ') + valor + QStringLiteral("   Data = ") +
         vencimento.toString(QStringLiteral("dd/MM/yyyy"));
}

QString NumeroOrcamentoMostrado(const QString& numero, const QString& estado) {
  // "OR-00000123/24" loses "OR-0" and gets "OR-" back, so it shows one zero fewer:
  // "OR-0000123/24".
  if (estado == QLatin1String("MINAS GERAIS")) return QStringLiteral("OR-") + RetirarTexto(numero, QStringLiteral("OR-0"));
  return numero;
}

double TotalLinhaOrcamento(double qtde, double preco, double vlDesconto, double vlAcrescimo, bool truncar,
                           double totalItem) {
  // Without truncation the stored total is returned untouched and the other amounts are ignored.
  if (!truncar) return totalItem;
  // The gross is cut before the discount: 2.5 x 1.999 = 4.9975 becomes 4.99, and a unit discount
  // of 0.111 leaves 4.7125, cut to 4.71.
  const double bruto = RotinasNumero::TruncarDecimais(2, qtde * preco);
  return RotinasNumero::TruncarDecimais(2, bruto - qtde * vlDesconto + qtde * vlAcrescimo);
}

}  // namespace CapturaCaixa
