/*
 * Writes dates, times and durations as the program's fixed day-first texts and as SQL literals,
 * and reads such texts back. Reading goes through `Leitor`, a cursor over one text;
 * `TextoParaData` falls back on fixed character positions when that strict reading refuses.
 * Writing goes through `textoData` and `textoHora`, and the SQL forms are cut from day-first texts
 * by position, so changing those widths breaks the literals. Nothing is kept between calls, and
 * failures come back as ordinary results: an empty text, null, 0 or a fixed date.
 */
#include "shared/rotinas_data.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"

namespace {

using N = RotinasNumero;
using T = RotinasTexto;

// Sunday comes first so that `dayOfWeek() % 7` can index the table: Qt numbers Monday 1 to Sunday
// 7, and 7 % 7 is 0.
const char* const kDiasSemana[] = {"Domingo", "Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado"};
const char* const kMeses[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                              "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

// Inside the calendar the program works with (years 1 to 9999).
bool noCalendario(const QDate& d) { return d.isValid() && d.year() >= 1 && d.year() <= 9999; }

QString dois(qint64 v) { return N::ZerosEsquerda(v, 2); }

QString textoData(const QDate& d) {
  return dois(d.day()) + QLatin1Char('/') + dois(d.month()) + QLatin1Char('/') + N::ZerosEsquerda(d.year(), 4);
}

QString textoHora(const QTime& t) {
  return dois(t.hour()) + QLatin1Char(':') + dois(t.minute()) + QLatin1Char(':') + dois(t.second());
}

// Reading of date and time texts in the fixed formats (d/m/y, h:m[:s[.z]]).
class Leitor {
public:
  explicit Leitor(const QString& texto) : m_t(texto) {}

  bool Fim() {
    brancos();
    return m_i >= m_t.size();
  }

  // d/m/y or d/m (this year); a year of one or two digits is in this century.
  bool Data(QDate& data) {
    brancos();
    int dia = 0, mes = 0, ano = 0, digitosAno = 0;
    if (!numero(dia) || !caractere('/') || !numero(mes)) return false;
    if (caractere('/')) {
      if (!numero(ano, &digitosAno)) return false;
      // The count of digits decides, not the value: "24" is 2024, while "0024" stays the year 24.
      if (digitosAno <= 2) ano += 2000;
    } else {
      ano = QDate::currentDate().year();
    }
    data = QDate(ano, mes, dia);
    return noCalendario(data);
  }

  bool Hora(QTime& hora) {
    brancos();
    int h = 0, m = 0, s = 0, ms = 0;
    if (!numero(h) || !caractere(':') || !numero(m)) return false;
    if (caractere(':')) {
      if (!numero(s)) return false;
      if (caractere('.') || caractere(',')) {
        int digitos = 0;
        if (!numero(ms, &digitos) || digitos > 3) return false;
        // The digits are a fraction of a second: ".5" is 500 ms and ".25" is 250.
        for (; digitos < 3; ++digitos) ms *= 10;
      }
    }
    brancos();
    const QString resto = m_t.mid(m_i, 2).toUpper();
    if (resto == QLatin1String("AM") || resto == QLatin1String("PM")) {
      if (h < 1 || h > 12) return false;
      // 12 counts as 0 on the twelve-hour clock: 12 AM gives 0, 12 PM 12 and 7 PM 19.
      h = h % 12 + (resto == QLatin1String("PM") ? 12 : 0);
      m_i += 2;
    }
    if (h > 23 || m > 59 || s > 59) return false;
    hora = QTime(h, m, s, ms);
    return hora.isValid();
  }

private:
  const QString m_t;
  // The position is not put back when a reading fails, so trying another format takes a new
  // `Leitor`, as `lerDataHora` does through `lerHora`.
  qsizetype m_i = 0;

  void brancos() {
    while (m_i < m_t.size() && m_t[m_i] == QLatin1Char(' ')) ++m_i;
  }
  bool caractere(char c) {
    if (m_i < m_t.size() && m_t[m_i] == QLatin1Char(c)) {
      ++m_i;
      return true;
    }
    return false;
  }
  // Takes nine digits at most, which an int holds without overflow; a tenth is left unread.
  bool numero(int& valor, int* digitos = nullptr) {
    int n = 0;
    valor = 0;
    while (m_i < m_t.size() && m_t[m_i] >= QLatin1Char('0') && m_t[m_i] <= QLatin1Char('9') && n < 9) {
      valor = valor * 10 + m_t[m_i].digitValue();
      ++m_i;
      ++n;
    }
    if (digitos) *digitos = n;
    return n > 0;
  }
};

bool lerData(const QString& texto, QDate& data) {
  Leitor l(texto);
  return l.Data(data) && l.Fim();
}

bool lerHora(const QString& texto, QTime& hora) {
  Leitor l(texto);
  return l.Hora(hora) && l.Fim();
}

// A date, a date and a time, or a time alone (on the zero date 30/12/1899).
bool lerDataHora(const QString& texto, QDateTime& valor) {
  Leitor l(texto);
  QDate data;
  QTime hora(0, 0);
  // A date alone keeps the midnight `hora` starts with. "10:30" fails at the missing "/" and is
  // then read afresh as a time.
  if (l.Data(data) && (l.Fim() || (l.Hora(hora) && l.Fim()))) {
    valor = QDateTime(data, hora);
    return true;
  }
  if (!lerHora(texto, hora)) return false;
  valor = QDateTime(QDate(1899, 12, 30), hora);
  return true;
}

// A decimal integer with optional sign and leading blanks; false otherwise.
bool inteiro(const QString& texto, int& valor) {
  bool ok = false;
  QString t = texto;
  while (t.startsWith(QLatin1Char(' '))) t.remove(0, 1);
  // Leading blanks are tolerated, others not: " 5" gives 5, while "5 " and "1 2" fail, as does an
  // empty slice.
  if (t.isEmpty() || t.contains(QLatin1Char(' '))) return false;
  valor = t.toInt(&ok);
  return ok;
}

// Characters of a text counted from 1 (the SQL rearrangements).
QString trecho(const QString& s, int inicio, int tamanho) { return s.mid(inicio - 1, tamanho); }

}  // namespace

// ---------------------------------------------------------------------------
// Value to text

QString RotinasData::DiaSemana(const QDate& data) {
  return noCalendario(data) ? QString::fromUtf8(kDiasSemana[data.dayOfWeek() % 7]) : QString();
}

QString RotinasData::NomeMes(const QDate& data) {
  // The calendar test comes first because an invalid QDate has month 0, which would index the
  // table at -1.
  return noCalendario(data) ? QString::fromUtf8(kMeses[data.month() - 1]) : QString();
}

QString RotinasData::DiaDoisDigitos(const QDate& data) { return noCalendario(data) ? dois(data.day()) : QString(); }

int RotinasData::DiaDoMes(const QDate& data) { return noCalendario(data) ? data.day() : 0; }

QString RotinasData::MesDoisDigitos(const QDate& data) {
  return noCalendario(data) ? dois(data.month()) : QString();
}

QString RotinasData::AnoQuatroDigitos(const QDate& data) {
  if (!noCalendario(data)) return QString();
  const QString ano = QString::number(data.year());
  return data.year() < 100 ? QStringLiteral("20") + ano : ano;
}

QString RotinasData::AnoDoisDigitos(const QDate& data) {
  if (!noCalendario(data)) return QString();
  const QString ano = QString::number(data.year());
  return data.year() < 100 ? ano : ano.mid(2, 2);
}

QString RotinasData::DataComDiaSemana(const QDate& data) {
  if (!noCalendario(data)) return QString();
  return DiaSemana(data).left(3) + QStringLiteral(", ") + dois(data.day()) + QLatin1Char('/') + dois(data.month()) +
         QLatin1Char('/') + AnoDoisDigitos(data);
}

QString RotinasData::DataPorExtenso(const QDate& data) {
  if (!noCalendario(data)) return QString();
  return dois(data.day()) + QStringLiteral(" de ") + NomeMes(data) + QStringLiteral(" de ") +
         QString::number(data.year());
}

QString RotinasData::DataAnoCurto(const QDate& data) {
  if (!noCalendario(data)) return QString();
  return textoData(data).left(6) + N::ZerosEsquerda(data.year(), 4).right(2);
}

QString RotinasData::DataDdMmAa(const QDate& data) {
  if (!noCalendario(data)) return QString();
  return dois(data.day()) + QLatin1Char('/') + dois(data.month()) + QLatin1Char('/') + dois(data.year() % 100);
}

// The program fixes its short date format (dd/MM/yyyy), so the date text
// always has two-digit day and month and "/" separators.
QString RotinasData::DataDdMmAaaa(const QDate& data) { return noCalendario(data) ? textoData(data) : QString(); }

QString RotinasData::DataHoraTexto(const QDateTime& dataHora) {
  if (!noCalendario(dataHora.date())) return QString();
  return textoData(dataHora.date()) + QLatin1Char(' ') + textoHora(dataHora.time());
}

QString RotinasData::HoraTexto(const QDateTime& dataHora) {
  return noCalendario(dataHora.date()) ? textoHora(dataHora.time()) : QString();
}

QString RotinasData::DiaMesHora(const QDateTime& dataHora) {
  const QDate d = dataHora.date();
  if (!noCalendario(d)) return QString();
  const QTime t = dataHora.time();
  return dois(d.day()) + QLatin1Char('/') + dois(d.month()) + QLatin1Char(' ') + QString::number(t.hour()) +
         QLatin1Char(':') + QString::number(t.minute());
}

// ---------------------------------------------------------------------------
// Text to SQL literal

QString RotinasData::DataIso(const QString& texto) {
  // When the digits of the first two characters make no number above 0, there is no date: the
  // result is the bare word null, whatever follows.
  if (N::TextoParaInteiro(T::SoNumeros(texto.left(2), 2)) <= 0) return QStringLiteral("null");
  // `TextoParaData` returns a valid date for every text, so the slices find their places:
  // "05/03/2024" becomes 2024-03-05.
  const QString s = textoData(TextoParaData(texto));
  return trecho(s, 7, 4) + QLatin1Char('-') + trecho(s, 4, 2) + QLatin1Char('-') + trecho(s, 1, 2);
}

QString RotinasData::DataSql(const QString& texto) {
  const QString iso = DataIso(texto);
  // null goes without quotes, so that SQL takes it as NULL and not as a string.
  return iso == QLatin1String("null") ? iso : QLatin1Char('\'') + iso + QLatin1Char('\'');
}

QString RotinasData::DataHoraIso(const QString& texto) {
  if (T::TiraEspacos(texto).isEmpty()) return QStringLiteral("null");
  QDateTime valor;
  // A readable text is first rewritten as dd/MM/yyyy hh:mm:ss, so "5/3/24 14:30" ends as
  // 2024-03-05 14:30:00; one the reader refuses is sliced as it stands.
  const QString s = lerDataHora(texto, valor) ? DataHoraTexto(valor) : texto;
  if (s.size() >= 9 && s[8] == QLatin1Char(' '))  // two-digit year
    return QStringLiteral("20") + trecho(s, 7, 2) + QLatin1Char('-') + trecho(s, 4, 2) + QLatin1Char('-') +
           trecho(s, 1, 2) + QLatin1Char(' ') + trecho(s, 10, 8);
  return trecho(s, 7, 4) + QLatin1Char('-') + trecho(s, 4, 2) + QLatin1Char('-') + trecho(s, 1, 2) +
         QLatin1Char(' ') + trecho(s, 12, 8);
}

QString RotinasData::DataHoraSql(const QString& texto) {
  const QString iso = DataHoraIso(texto);
  return iso == QLatin1String("null") ? iso : QLatin1Char('\'') + iso + QLatin1Char('\'');
}

QString RotinasData::DataComHora(const QString& texto) {
  // The time after the date counts when its digits make a non-zero number.
  if (N::TextoParaInteiro(T::SoNumeros(T::TrechoAposEspaco(texto))) != 0) return texto;
  // A time of zeros counts as none: "05/03/2024 00:00" gives "05/03/2024 00:01".
  return T::PrimeiraPalavra(texto) + QStringLiteral(" 00:01");
}

QString RotinasData::NormalizaDataHora(const QString& texto) {
  const qsizetype p = texto.indexOf(QLatin1Char(' '));
  if (p < 0) return DataDdMmAaaa(TextoParaData(texto));
  // Nine characters are the blank and hh:mm:ss, copied as they are: "5/3/24 14:30:00.250" becomes
  // "05/03/2024 14:30:00".
  return DataDdMmAaaa(TextoParaData(texto.left(p))) + texto.mid(p, 9);
}

// ---------------------------------------------------------------------------
// Text to value

QDate RotinasData::LerDdMmAaaa(const QString& texto) {
  // Two digits, two digits and four, between slashes: what every date the
  // program writes looks like, without the format parser's set-up.
  static constexpr int kDigitos[] = {0, 1, 3, 4, 6, 7, 8, 9};
  if (texto.size() == 10 && texto[2] == QLatin1Char('/') && texto[5] == QLatin1Char('/') &&
      std::all_of(std::begin(kDigitos), std::end(kDigitos),
                  [&](int i) { return texto[i] >= QLatin1Char('0') && texto[i] <= QLatin1Char('9'); })) {
    const auto numero = [&](int de, int ate) {
      int v = 0;
      for (int i = de; i < ate; ++i) v = v * 10 + (texto[i].unicode() - u'0');
      return v;
    };
    // Days are not pulled back as in `TextoParaData`: "31/02/2024" gives an invalid QDate, which
    // the caller must test.
    return QDate(numero(6, 10), numero(3, 5), numero(0, 2));
  }
  return QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
}

QDate RotinasData::TextoParaData(const QString& texto) {
  QDate data;
  // The strict reading accepts "5/3/24" but wants nothing after the date and slashes between its
  // parts; "05/03/2024 10:30" and "05 03 2024" are read by position below.
  if (lerData(texto, data)) return data;
  if (T::TiraEspacos(texto).isEmpty()) return QDate(1899, 12, 30);
  // A number of 1000 or more from the ninth character on is the year, as in "05/03/  2024";
  // otherwise the year starts at the seventh.
  const bool anoNoFim = N::TextoParaInteiro(trecho(texto, 9, 4)) >= 1000;
  int dia = 0, mes = 0, ano = 0;
  if (inteiro(trecho(texto, 1, 2), dia) && inteiro(trecho(texto, 4, 2), mes) &&
      inteiro(anoNoFim ? trecho(texto, 9, 4) : trecho(texto, 7, 4), ano)) {
    // A day past the month's end is pulled back to its last day.
    const int recuos = anoNoFim ? 2 : 3;
    // 31/02/2023 is tried as 31, 30, 29 and 28, and gives 28/02/2023.
    for (int r = 0; r <= recuos; ++r) {
      data = QDate(ano, mes, dia - r);
      if (noCalendario(data)) return data;
    }
  }
  // The result is never an invalid QDate: a blank text gives 30/12/1899 and an unreadable one
  // 01/01/0001, so `isValid()` does not reveal a failed read.
  return QDate(1, 1, 1);
}

QDateTime RotinasData::TextoParaDataHora(const QString& texto) {
  QDateTime valor;
  // Fixed positions and the pull-back of days do not apply here: a blank text and "31/02/2024
  // 10:00" both give the value in year 1.
  if (lerDataHora(texto, valor)) return valor;
  return QDateTime(QDate(1, 1, 1), QTime(0, 0, 12, 12));
}

QTime RotinasData::TextoParaHora(const QString& texto) {
  QTime hora;
  return lerHora(texto, hora) ? hora : QTime(0, 0);
}

// ---------------------------------------------------------------------------
// Calendar arithmetic

int RotinasData::UltimoDiaMes(const QDate& data) {
  // February 2024 refuses 31 and 30 and takes 29. An invalid date has year 0, which QDate lacks,
  // so no day fits and the result is 0.
  for (int dia : {31, 30, 29, 28})
    if (QDate(data.year(), data.month(), dia).isValid()) return dia;
  return 0;
}

QDate RotinasData::DataUltimoDiaMes(const QDate& data) {
  const int dia = UltimoDiaMes(data);
  return dia ? QDate(data.year(), data.month(), dia) : QDate();
}

QString RotinasData::QtdeMeses(const QDate& inicio, const QDate& fim) {
  // Both end months count: March to May of one year is 5 - 3 + 1 = 3, November to the next
  // February 12 - 11 + 2 + 1 = 4.
  const int meses = inicio.year() == fim.year() ? fim.month() - inicio.month() + 1
                                                 : 12 - inicio.month() + fim.month() + 1;
  return meses == 0 ? QString() : QString::number(meses);
}

QString RotinasData::AnosEntre(const QDateTime& inicio, const QDateTime& fim) {
  const double anos = double(SegundosData(fim) - SegundosData(inicio)) / 31536000.0 - 1;
  return N::TextoAgrupado(anos, 0, 2);
}

int RotinasData::HoraEmMinutos(const QString& texto) {
  const qsizetype p = texto.indexOf(QLatin1Char(':'));  // -1 without ":": minutes from the start
  // `max` is needed because `left(-1)` returns the whole text, which would count "45" as hours
  // too. "02:30" gives 2 * 60 + 30 = 150.
  return int(N::TextoParaInteiro(texto.left(std::max<qsizetype>(p, 0))) * 60 +
             N::TextoParaInteiro(texto.mid(p + 1, 2)));
}

qint64 RotinasData::SegundosData(const QDateTime& dataHora) {
  const QDate d = dataHora.date();
  const QTime t = dataHora.time();
  // A month weighs 30 days and a year 365: a scale for comparing two moments, not a time since an
  // epoch. `AnosEntre` divides by the same 365-day year.
  return qint64(t.second()) + qint64(t.minute()) * 60 + qint64(t.hour()) * 3600 + qint64(d.day()) * 86400 +
         qint64(d.month()) * 2592000 + qint64(d.year()) * 31536000;
}

QString RotinasData::TempoDecorridoDesde(const QDateTime& dataHora, const QDateTime& agora) {
  const QDateTime ate = agora.isValid() ? agora : QDateTime::currentDateTime();
  // An invalid start counts as no time elapsed. Half seconds round away from zero below: 1500 ms
  // give "00:02".
  const qint64 ms = dataHora.isValid() ? dataHora.msecsTo(ate) : 0;
  return SegundosParaHora(std::llround(double(ms) / 1000.0));
}

// ---------------------------------------------------------------------------
// Duration texts

QString RotinasData::SegundosParaHora(qint64 segundos) {
  const qint64 dias = segundos / 86400, horas = segundos % 86400 / 3600, minutos = segundos % 3600 / 60,
               s = segundos % 60;
  const QString mmss = dois(minutos) + QLatin1Char(':') + dois(s);
  // Days and hours are dropped only while nothing larger is shown: 184 gives "03:04", 7384
  // "02:03:04" and 86400 "01.00:00:00".
  if (dias != 0) return dois(dias) + QLatin1Char('.') + dois(horas) + QLatin1Char(':') + mmss;
  if (horas != 0) return dois(horas) + QLatin1Char(':') + mmss;
  return mmss;
}

QString RotinasData::MinutosParaHora(int minutos) {
  qint64 horas = minutos / 60, resto = minutos % 60;
  QString sinal;
  // Division truncates towards zero, so -30 has 0 hours and remainder -30; testing the remainder
  // too keeps the sign, "-00:30". Hours never become days: 1500 gives "25:00".
  if (horas < 0 || resto < 0) {
    horas = std::abs(horas);
    resto = std::abs(resto);
    sinal = QStringLiteral("-");
  }
  return sinal + dois(horas) + QLatin1Char(':') + dois(resto);
}

QString RotinasData::DuracaoTexto(qint64 segundos) {
  const qint64 dias = segundos / 86400, horas = segundos % 86400 / 3600, minutos = segundos % 3600 / 60,
               s = segundos % 60;
  QString r = dois(s) + QLatin1Char('s');
  // The text grows from the right, and a zero unit stays under a larger one: 3605 gives "01h 00m
  // 05s", 45 just "45s".
  if (dias != 0 || horas != 0 || minutos != 0) r = dois(minutos) + QStringLiteral("m ") + r;
  if (dias != 0 || horas != 0) r = dois(horas) + QStringLiteral("h ") + r;
  if (dias != 0) r = dois(dias) + QStringLiteral("d ") + r;
  return r;
}

QString RotinasData::FormatarDuracao(qint64 minutos) {
  // The argument is in minutes, unlike that of `DuracaoTexto`: 45 gives "45 min", 90 "01:30 hr"
  // and 1500 "01d 01:00".
  const qint64 dias = minutos / 1440, horas = minutos % 1440 / 60, m = minutos % 60;
  if (dias != 0) return dois(dias) + QStringLiteral("d ") + dois(horas) + QLatin1Char(':') + dois(m);
  if (horas != 0) return dois(horas) + QLatin1Char(':') + dois(m) + QStringLiteral(" hr");
  return dois(m) + QStringLiteral(" min");
}
