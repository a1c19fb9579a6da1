// Date and time routines of the hub: date texts (dd/mm/yyyy, dd/mm/yyyy
// hh:mm:ss) to values and SQL literals, Portuguese day and month names, month
// ends, month counts, ages and duration texts.
//
// Nothing is reported to the user; a text that is not a date gives the
// routine's fallback:
// - a value outside the calendar (invalid, or a year outside 1..9999) gives
//   an empty text in the routines that say so;
// - an absent date in SQL is the bare word "null";
// - TextoParaData gives 30/12/1899 (the zero date) for an empty text and
//   1 January of year 1 for an unreadable one;
// - TextoParaDataHora gives the marker 01/01/0001 00:00:12.012;
// - TextoParaHora gives 00:00.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

class RotinasData {
public:
  // --- value to text ---------------------------------------------------------
  // "Domingo" .. "Sábado".
  static QString DiaSemana(const QDate& data);
  // "Janeiro" .. "Dezembro".
  static QString NomeMes(const QDate& data);
  static QString DiaDoisDigitos(const QDate& data);
  static int DiaDoMes(const QDate& data);
  static QString MesDoisDigitos(const QDate& data);
  // The year's digits; a year below 100 gets "20" in front.
  static QString AnoQuatroDigitos(const QDate& data);
  // The third and fourth digit of the year.
  static QString AnoDoisDigitos(const QDate& data);
  // "Ter, 05/03/24".
  static QString DataComDiaSemana(const QDate& data);
  // "05 de Março de 2024".
  static QString DataPorExtenso(const QDate& data);
  // dd/mm/yy (empty outside the calendar).
  static QString DataAnoCurto(const QDate& data);
  static QString DataDdMmAa(const QDate& data);
  // dd/mm/yyyy (empty outside the calendar).
  static QString DataDdMmAaaa(const QDate& data);
  // dd/mm/yyyy hh:mm:ss (empty outside the calendar).
  static QString DataHoraTexto(const QDateTime& dataHora);
  // hh:mm:ss (empty outside the calendar).
  static QString HoraTexto(const QDateTime& dataHora);
  // "05/03 9:5": day and month two digits, hour and minute plain.
  static QString DiaMesHora(const QDateTime& dataHora);

  // The date-only routines also take a date-time (its date).
  static QString DiaSemana(const QDateTime& v) { return DiaSemana(v.date()); }
  static QString NomeMes(const QDateTime& v) { return NomeMes(v.date()); }
  static QString DiaDoisDigitos(const QDateTime& v) { return DiaDoisDigitos(v.date()); }
  static int DiaDoMes(const QDateTime& v) { return DiaDoMes(v.date()); }
  static QString MesDoisDigitos(const QDateTime& v) { return MesDoisDigitos(v.date()); }
  static QString AnoQuatroDigitos(const QDateTime& v) { return AnoQuatroDigitos(v.date()); }
  static QString AnoDoisDigitos(const QDateTime& v) { return AnoDoisDigitos(v.date()); }
  static QString DataComDiaSemana(const QDateTime& v) { return DataComDiaSemana(v.date()); }
  static QString DataPorExtenso(const QDateTime& v) { return DataPorExtenso(v.date()); }
  static QString DataAnoCurto(const QDateTime& v) { return DataAnoCurto(v.date()); }
  static QString DataDdMmAa(const QDateTime& v) { return DataDdMmAa(v.date()); }
  static QString DataDdMmAaaa(const QDateTime& v) { return DataDdMmAaaa(v.date()); }

  // --- text to SQL literal ---------------------------------------------------
  // '2024-03-05' (quotes included), or null for an absent date.
  static QString DataSql(const QString& texto);
  static QString DataIso(const QString& texto);
  // '2024-03-05 14:07:09' (quotes included), or null for an empty text.
  static QString DataHoraSql(const QString& texto);
  static QString DataHoraIso(const QString& texto);
  // A bare date (or a date at 00:00) becomes the date at 00:01.
  static QString DataComHora(const QString& texto);
  // "date time" with the date rewritten as dd/mm/yyyy.
  static QString NormalizaDataHora(const QString& texto);

  // --- text to value ---------------------------------------------------------
  // A date past the month's end is pulled back to the last day (31/02/2024 ->
  // 29/02/2024).
  static QDate TextoParaData(const QString& texto);
  // The date of a text as QDate::fromString(texto, "dd/MM/yyyy") reads it
  // (invalid for a day not in the calendar), the plain form read straight.
  static QDate LerDdMmAaaa(const QString& texto);
  static QDateTime TextoParaDataHora(const QString& texto);
  static QTime TextoParaHora(const QString& texto);

  // --- calendar arithmetic ---------------------------------------------------
  static int UltimoDiaMes(const QDate& data);
  static QDate DataUltimoDiaMes(const QDate& data);
  // The months from start to end with both ends counted; empty for 0.
  static QString QtdeMeses(const QDate& inicio, const QDate& fim);
  // The years between two moments by the seconds count, less one, rounded.
  static QString AnosEntre(const QDateTime& inicio, const QDateTime& fim);
  // "hh:mm" -> hours x 60 + minutes.
  static int HoraEmMinutos(const QString& texto);
  // A crude seconds count (months of 30 days, years of 365) to compare and
  // subtract date-times.
  static qint64 SegundosData(const QDateTime& dataHora);
  // The time from the moment until `agora` (now when not given).
  static QString TempoDecorridoDesde(const QDateTime& dataHora, const QDateTime& agora = QDateTime());

  // --- duration texts ----------------------------------------------------------
  // DD.HH:MM:SS, HH:MM:SS or MM:SS.
  static QString SegundosParaHora(qint64 segundos);
  // HH:MM; "-HH:MM" when negative.
  static QString MinutosParaHora(int minutos);
  // "01d 02h 03m 04s", "02h 03m 04s", "03m 04s" or "04s".
  static QString DuracaoTexto(qint64 segundos);
  // "01d 02:03", "02:03 hr" or "03 min".
  static QString FormatarDuracao(qint64 minutos);
};
