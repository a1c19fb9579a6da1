/*
 * Turns typed date text into a state plus a value. The readers that allow blanks test the first
 * two characters, then leave the date itself to RotinasValidacao::LeData.
 */
#include "stock/regras/campos_cabecalho.h"

#include <QStringList>

#include "shared/rotinas_validacao.h"

namespace {
bool inicioEmBranco(const QString& texto) { return texto.left(2).trimmed().isEmpty(); }
}  // namespace

DataLida LerDataNula(const QString& texto) {
  if (inicioEmBranco(texto)) return {};
  return LerDataValida(texto);
}

DataLida LerDataValida(const QString& texto) {
  DataLida lida;
  if (RotinasValidacao::LeData(texto, &lida.Data)) {
    lida.Estado = LeituraData::Valida;
  } else {
    lida.Estado = LeituraData::Invalida;
    // Drops anything a failed parse may have left in the output date.
    lida.Data = QDate();
  }
  return lida;
}

DataHoraLida LerDataHoraNula(const QString& texto) {
  if (inicioEmBranco(texto)) return {};
  const QString t = texto.trimmed();
  const int espaco = t.indexOf(QLatin1Char(' '));
  QDate data;
  if (espaco < 0 || !RotinasValidacao::LeData(t.left(espaco), &data)) return {LeituraData::Invalida, {}};
  const QString hora = t.mid(espaco + 1).trimmed();
  // The whole text must match a form: "14:30" fits the first, "14:30:15" the second, "9:05" the
  // third.
  for (const QString& forma : {QStringLiteral("hh:mm"), QStringLiteral("hh:mm:ss"), QStringLiteral("h:mm")}) {
    const QTime t2 = QTime::fromString(hora, forma);
    if (t2.isValid()) return {LeituraData::Valida, QDateTime(data, t2)};
  }
  return {LeituraData::Invalida, {}};
}

void DataPagamentoDigitada(const QString& texto, PagamentoParcela& p) {
  if (texto == QStringLiteral("  /  /  ") || texto.trimmed().remove(QLatin1Char('/')).trimmed().isEmpty()) {
    p.Pagamento = QDate();
    p.Real = 0;
    return;
  }
  QDate data;
  if (RotinasValidacao::LeData(texto, &data)) p.Pagamento = data;
  // Previsto 150 with Real 0 gives Real 150; a Real of 80 stays 80.
  if (p.Real == 0) p.Real = p.Previsto;
}
