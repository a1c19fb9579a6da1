/*
 * Reduces the tax codes typed in a shop's tables to one spelling and answers questions about that
 * spelling. IcmsDoCodigo calls AliquotaBematech and judges its result by length and first letter,
 * and AliquotaProgramada expects that same result as input, so a change to the returned forms
 * reaches both. FormaDaImpressora stands apart and only matches names.
 */
#include "fiscal_printer/regras/codigos_ecf.h"

#include <QRegularExpression>

namespace CodigosEcf {

namespace {

// "18", "18,00", "18.5", "1800" as hundredths of a percent; none when the
// text is no rate.
std::optional<int> centesimosCodigoEcf(QString texto) {
  texto.remove(QLatin1Char('%'));
  texto = texto.trimmed();
  static const QRegularExpression quatro(QStringLiteral("^\\d{4}$"));
  if (quatro.match(texto).hasMatch()) return texto.toInt();
  static const QRegularExpression taxa(QStringLiteral("^(\\d{1,2})(?:[.,](\\d{1,2}))?$"));
  const QRegularExpressionMatch m = taxa.match(texto);
  if (!m.hasMatch()) return std::nullopt;
  // Padding before the cut makes "18.5" give "50" and so 1850; "18" captures no fraction and gives
  // "00", so 1800.
  const QString fracao = (m.captured(2) + QStringLiteral("00")).left(2);
  return m.captured(1).toInt() * 100 + fracao.toInt();
}

QString quatroDigitosEcf(int centesimos) { return QStringLiteral("%1").arg(centesimos, 4, 10, QLatin1Char('0')); }

}  // namespace

QString AliquotaBematech(const QString& codigoFiscal) {
  const QString c = codigoFiscal.trimmed().toUpper();
  if (c.isEmpty()) return QString();
  for (const char* sem : {"F", "I", "N"})
    if (c == QLatin1String(sem) || c == QLatin1String(sem) + QLatin1String(sem) ||
        c == QLatin1String(sem) + QLatin1Char('1'))
      return QLatin1String(sem) + QLatin1String(sem);
  // Tested before the general "S" branch, where "F" would fail as a rate and give an empty text.
  if (c == QLatin1String("SF") || c == QLatin1String("SI") || c == QLatin1String("SN")) return c;
  // An index of the printer's table: two digits (asked at every item sold).
  const auto algarismo = [](QChar d) { return d >= QLatin1Char('0') && d <= QLatin1Char('9'); };
  // Must come before the rates: a bare "18" leaves here as an index, while "T18" and "18%" go on
  // to 1800.
  if (c.size() == 2 && algarismo(c[0]) && algarismo(c[1])) return c;
  if (c.startsWith(QLatin1Char('S'))) {
    const std::optional<int> s = centesimosCodigoEcf(c.mid(1));
    return s ? QLatin1Char('S') + quatroDigitosEcf(*s) : QString();
  }
  const std::optional<int> t = centesimosCodigoEcf(c.startsWith(QLatin1Char('T')) ? c.mid(1) : c);
  return t && *t > 0 ? quatroDigitosEcf(*t) : QString();
}

std::optional<double> IcmsDoCodigo(const QString& codigoFiscal) {
  const QString a = AliquotaBematech(codigoFiscal);
  if (a == QLatin1String("FF") || a == QLatin1String("II") || a == QLatin1String("NN")) return 0.0;
  // Four characters mean a rate in hundredths, so "1800" gives 18.0; an index has two and "S0500"
  // five.
  if (a.size() != 4 || a.startsWith(QLatin1Char('S'))) return std::nullopt;
  return a.toInt() / 100.0;
}

bool AliquotaProgramada(const QString& aliquota, const QStringList& programadas) {
  // Empty text passes here too, so a true result does not show that the code was readable.
  if (aliquota.size() != 4 && !aliquota.startsWith(QLatin1Char('S'))) return true;
  const QString taxa = aliquota.startsWith(QLatin1Char('S')) ? aliquota.mid(1) : aliquota;
  // A service rate matches with or without its letter: "S0500" is found as "0500" or "S0500".
  for (const QString& p : programadas)
    if (p.trimmed() == taxa || p.trimmed() == aliquota) return true;
  return false;
}

QString FormaDaImpressora(const QString& forma, const QStringList& formas) {
  const QString procurada = forma.trimmed();
  if (procurada.isEmpty()) return QString();
  for (const QString& f : formas)
    if (f.trimmed().compare(procurada, Qt::CaseInsensitive) == 0) return f.trimmed();
  return QString();
}

}  // namespace CodigosEcf
