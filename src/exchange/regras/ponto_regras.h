// The time clock's rules over a day row, with no database: the planned and
// worked minutes of a day (overnight shifts counted across midnight), the
// slot the next punch goes into, the day's figures and balance, the
// period's totals and adjustment figures, and the checks of a typed time and
// of a correction. Times are "hh:mm" texts, empty when not set; minute
// counts are shown as hh:mm with a leading minus when negative ("-00:15").
// Nothing here raises.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// The four punch slots, in the order they are filled.
enum TSlotPonto { kEntrada1 = 0, kSaida1 = 1, kEntrada2 = 2, kSaida2 = 3 };

// The columns of `ponto` of each slot: recorded, planned and corrected.
extern const std::array<const char*, 4> kColunasBatida, kColunasPrevista, kColunasCorrecao;

// One employee's row of one day.
struct TDiaPonto {
  qint64 Recno = 0;
  QString Usuario;
  QDate Data;
  std::array<QString, 4> Batida, Prevista, Correcao;
  QString Motivo, Ocorrencia, UsuarioOcorrencia;

  bool TemPrevisto() const;  // any of the four planned times set
  bool Corrigido() const;    // any of the four corrections set
  // The correction when set, else the recorded punch.
  QString Efetiva(int slot) const { return Correcao[size_t(slot)].isEmpty() ? Batida[size_t(slot)] : Correcao[size_t(slot)]; }
};

// "08:30" -> 510, "24:00" -> 1440, "" -> 0.
int MinutosDoHorario(const QString& hhmm);
// 525 -> "08:45", -15 -> "-00:15".
QString HorarioDosMinutos(int minutos);

// Planned minutes: each shift with both ends set, exit - entry, across
// midnight when the entry is later than the exit (22:00-06:00 -> 480).
int MinutosPrevistos(const TDiaPonto& dia);
// Worked minutes: each shift with an effective entry and exit, exit - entry,
// across midnight when the exit is earlier.
int MinutosRealizados(const TDiaPonto& dia);

// True when one of yesterday's shifts runs overnight (planned entry later
// than planned exit) and its exit was not punched: the morning punch closes
// it.
bool TurnoNoturnoAberto(const TDiaPonto& ontem);
// The slot the next punch goes into: the first one not punched whose planned
// time is set; none when every such slot was punched.
std::optional<int> ProximaBatida(const TDiaPonto& dia);

// "Dom", "Seg", ... "Sáb".
QString DiaSemanaCurto(const QDate& data);
// The schedule columns' prefix of a weekday: "Dom", "Seg", ... "Sab".
QString PrefixoAgenda(const QDate& data);

// A row's figures as the days grid shows them. Days after today have no
// balance and count in no total (`Conta` false).
struct TFigurasDiaPonto {
  QString Dia, Previsto, Realizado, Saldo;
  int MinutosPrevistos = 0, MinutosRealizados = 0;
  bool Conta = false;
};
TFigurasDiaPonto FigurasDia(const TDiaPonto& dia, const QDate& hoje);

// The per-day tables of a period (slot = day of the month) and the summary
// the totals show: the days of the month up to today when `mesAno`
// ("mm/yyyy") is the current month, else every day of that month.
struct TTotaisPonto {
  QString Previsto, Realizado, Credito, Debito;
  int MinutosPrevistos = 0, MinutosRealizados = 0;
};
struct TMesPonto {
  std::array<int, 32> Previstos{}, Realizados{};
  std::array<QString, 32> Saldos;
  // Takes a row's figures into the slot of its day (nothing when it does not count).
  void Tomar(const TDiaPonto& dia, const TFigurasDiaPonto& figuras);
  TTotaisPonto Totais(const QString& mesAno, const QDate& hoje) const;
};
int DiasTotalizados(const QString& mesAno, const QDate& hoje);

// The adjustment figures of a period: the days carrying a correction and
// their share of the period's days ("10 %", integer division); "0" and "0%"
// when no day of the period has come yet.
struct TAjustesPonto {
  QString Quantidade = QStringLiteral("0"), Percentual = QStringLiteral("0%");
};
TAjustesPonto AjustesPonto(const std::vector<TDiaPonto>& periodo, const QDate& hoje);

// A typed time: empty (cleared) when its hour reads 0 ("  :  ", "00:30"),
// the text when it is a time, none when it is not ("Horário Invalido !!!").
std::optional<QString> HoraCerta(const QString& texto);

// A planned exit missing for its planned entry: the slot of that exit
// (checked for shift 1, then 2); none when the row may be saved.
std::optional<int> PrevistoIncompleto(const TDiaPonto& dia);

// The check of a correction before it is saved, in order: the reason, a
// known reason, the detail, then (a question) some corrected time.
struct TCheckCorrecao {
  enum Tipo { Ok, Recusada, Pergunta } Resultado = Ok;
  QString Mensagem;
  QString Coluna;  // "motivo", "ocorrencia" or the first correction column
};
TCheckCorrecao ConferirCorrecao(const TDiaPonto& dia, const QStringList& motivos, const QString& usuario);
