/*
 * Turns the lines of a bank return file into events, reading fixed columns counted from 1.
 * LerRetorno sends Brasil to the CNAB 240 reader, where one event is built from a T line and a
 * later U line, and the other banks to the CNAB 400 reader, where each line stands alone. Both
 * readers share the helpers for amounts, keys and dates, which answer bad fields with -1, an empty
 * key or an invalid date instead of failing.
 */
#include "finance/regras/baixa_retorno.h"

#include <QLocale>

namespace RegrasRetorno {

namespace {

// Positions `de` to `ate` of a line, counted from 1.
QString campoRetorno(const QString& linha, int de, int ate) { return linha.mid(de - 1, ate - de + 1); }

bool soDigitosRetorno(const QString& t) {
  if (t.isEmpty()) return false;
  for (QChar c : t)
    if (!c.isDigit()) return false;
  return true;
}

// Whole centavos of a zero-filled amount field; -1 when it is not one.
qint64 centavosRetorno(const QString& campo) {
  const QString t = campo.trimmed();
  // Seventeen digits always fit a qint64, so the conversion can't overflow. "0000000123450" gives
  // 123450, that is 1.234,50.
  if (!soDigitosRetorno(t) || t.size() > 17) return -1;
  return t.toLongLong();
}

// An amount that is only added (tariff, interest): a blank or bad field is none.
qint64 acrescimoRetorno(const QString& campo) { return qMax<qint64>(0, centavosRetorno(campo)); }

bool codigoEm(const QString& codigo, std::initializer_list<const char*> lista) {
  for (const char* c : lista)
    if (codigo == QLatin1String(c)) return true;
  return false;
}

// The payment date of a CNAB 400 line (296-301, ddmmyy).
void dataCnab400(const QString& linha, TEvento& e) {
  const QString d = campoRetorno(linha, 296, 301);
  // The text is filled even when the field is not a date, so the report can show what the file
  // had. "150324" gives "15/03/24" and 15 March 2024; two-digit years are all taken as 20yy.
  e.DataTexto = d.mid(0, 2) + QLatin1Char('/') + d.mid(2, 2) + QLatin1Char('/') + d.mid(4, 2);
  if (soDigitosRetorno(d) && d.size() == 6)
    e.Pagamento = QDate(2000 + d.mid(4, 2).toInt(), d.mid(2, 2).toInt(), d.mid(0, 2).toInt());
}

void lerCnab240(const QStringList& linhas, std::vector<TEvento>& r) {
  // `pendente` tells that `t` holds a T line still waiting for its U line, which brings the
  // amount, the interest and the date.
  bool pendente = false;
  TEvento t;
  for (const QString& linha : linhas) {
    const QString lote = campoRetorno(linha, 1, 4);
    // Lines with lot number zero, or with no number there, hold no title. A line too short to have
    // the field is skipped the same way.
    if (!soDigitosRetorno(lote) || lote.toInt() <= 0) continue;
    const QString segmento = campoRetorno(linha, 14, 14);
    const QString codigo = campoRetorno(linha, 16, 17);
    if (segmento == QLatin1String("T") && !pendente) {
      // A T line with another code leaves nothing pending, so the U line after it is passed over
      // too.
      if (!codigoEm(codigo, {"06", "17", "18"})) continue;
      t = TEvento();
      t.Chave = ChaveNumerica(campoRetorno(linha, 45, 56));
      t.Documento = campoRetorno(linha, 38, 57);
      t.Tarifa = acrescimoRetorno(campoRetorno(linha, 199, 213));
      pendente = true;
    } else if (segmento == QLatin1String("U") && pendente) {
      // One T serves only the U that follows it, whatever its code.
      pendente = false;
      if (!codigoEm(codigo, {"06", "17"})) continue;
      // The copy keeps the key, document and tariff taken from the T line; the fields below add
      // what only the U line knows.
      TEvento e = t;
      e.Juros = acrescimoRetorno(campoRetorno(linha, 18, 32));
      e.Centavos = e.Pago = centavosRetorno(campoRetorno(linha, 78, 92));
      const QString d = campoRetorno(linha, 146, 153);
      e.DataTexto = d.mid(0, 2) + QLatin1Char('/') + d.mid(2, 2) + QLatin1Char('/') + d.mid(4, 4);
      if (soDigitosRetorno(d) && d.size() == 8)
        e.Pagamento = QDate(d.mid(4, 4).toInt(), d.mid(2, 2).toInt(), d.mid(0, 2).toInt());
      r.push_back(e);
    }
  }
}

void lerCnab400(Banco banco, const QStringList& linhas, std::vector<TEvento>& r) {
  const bool bradesco = banco == Banco::Bradesco;
  for (const QString& linha : linhas) {
    const QString ocorrencia = campoRetorno(linha, 109, 110);
    const QString marca = campoRetorno(linha, 108, 108);
    TEvento e;
    if (bradesco) {
      if (marca != QLatin1String("9") || !codigoEm(ocorrencia, {"06", "17"})) continue;
      // Key and document come from the same columns, but only the key loses its zeros: "000012345"
      // is looked up as "12345" and kept whole as document.
      e.Chave = ChaveNumerica(campoRetorno(linha, 73, 81));
      e.Documento = campoRetorno(linha, 73, 81);
    } else {
      if (marca != QLatin1String("I")) continue;
      e.Chave = ChaveNumerica(campoRetorno(linha, 86, 93));
      e.Documento = campoRetorno(linha, 38, 62).trimmed();
      // A notice leaves the loop before the amounts and the date are read, so its Centavos and
      // Pago stay at -1 and its date invalid.
      if (ocorrencia == QLatin1String("02") || ocorrencia == QLatin1String("03")) {
        e.Natureza = TEvento::Tipo::Aviso;
        e.Relato = e.Documento + QStringLiteral("   Boleto:") + e.Chave +
                   (ocorrencia == QLatin1String("02")
                        ? QStringLiteral(" : CÓD. DE OCORRÊNCIA 02 - título foi aceito mais ainda não dado baixa")
                        : QStringLiteral(" : CÓD. DE OCORRÊNCIA 03 - título foi rejeitado entre com contato com o banco"));
        r.push_back(e);
        continue;
      }
      if (ocorrencia != QLatin1String("06")) continue;
    }
    e.Centavos = centavosRetorno(campoRetorno(linha, 153, 165));
    // The customer's interest; 176-188 is the bank's tariff.
    const QString juros = campoRetorno(linha, 267, 279);
    e.Juros = acrescimoRetorno(juros);
    const qint64 pago = centavosRetorno(campoRetorno(linha, 254, 266));
    // With a blank or zero paid field, a title of 10000 centavos and interest of 250 counts as
    // 10250 paid. If the title's value is unreadable too, the result stays -1, so that the
    // interest is not added to the -1 marker.
    e.Pago = pago > 0 ? pago : e.Centavos < 0 ? -1 : e.Centavos + e.Juros;
    // Must run before the report line is composed, which uses DataTexto.
    dataCnab400(linha, e);
    // The interest as the amount it is, not the file's 13 digits.
    e.Relato = e.Chave + QStringLiteral("   ") + e.DataTexto + QStringLiteral("    0    ") + TextoCentavos(e.Juros);
    r.push_back(e);
  }
}

}  // namespace

// The name must match exactly, accent and capitals included. When it doesn't, `banco` is left
// untouched, so the result has to be checked before using it.
bool BancoPorNome(const QString& nome, Banco& banco) {
  if (nome == QLatin1String("Brasil")) banco = Banco::Brasil;
  else if (nome == QLatin1String("Bradesco")) banco = Banco::Bradesco;
  else if (nome == QStringLiteral("Itaú")) banco = Banco::Itau;
  else if (nome == QLatin1String("Santander")) banco = Banco::Santander;
  else return false;
  return true;
}

QString ChaveNumerica(const QString& texto) {
  const QString t = texto.trimmed();
  if (!soDigitosRetorno(t)) return {};
  qsizetype i = 0;
  while (i < t.size() && t[i] == QLatin1Char('0')) ++i;
  // Only leading zeros go: "0012300" gives "12300". A text of zeros alone gives an empty key, the
  // same answer as for a text that is not a number.
  return t.mid(i);
}

std::vector<TEvento> LerRetorno(Banco banco, const QStringList& linhas) {
  std::vector<TEvento> r;
  if (banco == Banco::Brasil)
    lerCnab240(linhas, r);
  else
    lerCnab400(banco, linhas, r);
  return r;
}

QString TextoCentavos(qint64 centavos) {
  return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(double(centavos) / 100.0, 'f', 2);
}

}  // namespace RegrasRetorno
