// The ICMS situation-code tests: plain rules over the code's text.
#include <QStringList>

#include "schema/regras_icms.h"

namespace {

// The result of one reading. `csosn` says which of the two code lists `codigo` comes from, and the
// three tests below branch on it before they compare the code.
struct Situacao {
  bool csosn;
  QString codigo;  // the CST's two digits or the CSOSN's three (may be empty)
};

// The length picks the list: above three characters the last three are a CSOSN, otherwise the last
// two are a CST. So "0102" gives CSOSN "102" and "060" gives CST "60".
Situacao lerSituacaoIcms(const QString& texto) {
  static const QStringList cst{QStringLiteral("00"), QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30"),
                               QStringLiteral("40"), QStringLiteral("41"), QStringLiteral("50"), QStringLiteral("51"),
                               QStringLiteral("60"), QStringLiteral("70"), QStringLiteral("80"), QStringLiteral("81"),
                               QStringLiteral("90"), QStringLiteral("91"), QStringLiteral("92")};
  static const QStringList csosn{QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103"),
                                 QStringLiteral("201"), QStringLiteral("202"), QStringLiteral("203"),
                                 QStringLiteral("300"), QStringLiteral("400"), QStringLiteral("500"),
                                 QStringLiteral("900")};
  const QString t = texto.toUpper();
  if (t.size() > 3) {
    const QString c = t.right(3);
    return {true, csosn.contains(c) ? c : QString()};
  }
  // An empty or unknown CST becomes "00", whereas an unknown CSOSN above stays empty and so
  // matches no list.
  const QString c = t.right(2);
  return {false, cst.contains(c) ? c : QStringLiteral("00")};
}

bool emListaIcms(const QString& codigo, std::initializer_list<const char*> lista) {
  for (const char* c : lista)
    if (codigo == QLatin1String(c)) return true;
  return false;
}

}  // namespace

// For a CST the list names the exceptions, so the "00" fallback counts as true; "0900" is true and
// "0102" false.
bool CstSomaIcms(const QString& situacao) {
  const Situacao s = lerSituacaoIcms(situacao);
  if (s.csosn) return s.codigo == QLatin1String("900");
  return !emListaIcms(s.codigo, {"30", "60", "80", "81", "91", "92"});
}

bool CstTemSubstituicao(const QString& situacao) {
  const Situacao s = lerSituacaoIcms(situacao);
  return s.csosn ? emListaIcms(s.codigo, {"201", "202", "203", "900"}) : emListaIcms(s.codigo, {"10", "30", "70", "90"});
}

// "060" and "0500" are both true.
bool CstIcmsRetido(const QString& situacao) {
  const Situacao s = lerSituacaoIcms(situacao);
  return s.codigo == QLatin1String(s.csosn ? "500" : "60");
}

