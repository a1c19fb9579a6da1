// The dentist's weekly schedule and the rules of the dentist register: the
// 21 shifts (weekday x morning, afternoon, night) with start, end, interval
// and chairs, the times as typed, the checks before a generation (a shift
// with a start and no chairs, a shift that would never advance), the
// appointment starts of a shift, the weekday tables of the agenda, the
// register's caption and the checks before a dentist is saved. Nothing here
// touches a widget or the database; lookups come in as functions.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace AgendaDentista {

// Monday first, as the schedule page shows the days.
inline constexpr int kDias = 7;
inline constexpr int kTurnos = 3;

// "Seg" .. "Dom": the prefix of the day's schedule columns ("SegManIni").
QString PrefixoDia(int dia);
// "Man", "Tar", "Noi".
QString PrefixoTurno(int turno);
// "Segunda", "Terça" .. "Domingo" as the chair messages name them.
QString NomeDia(int dia);
// "Manhã", "Tarde", "Noite".
QString NomeTurno(int turno);
// The weekday agenda table: "segunda" .. "domingo".
QString TabelaDia(int dia);
// The seven tables, Monday first.
const QStringList& TabelasAgenda();
// The day index (Monday 0) of a date.
int DiaDaData(const QDate& data);
// The 84 schedule columns, day by day, shift by shift: Ini, Fim, Int, Cad.
const QStringList& ColunasHorario();

// One shift: times in minutes since midnight (0 = not set).
struct TTurno {
  int Inicio = 0, Fim = 0, Intervalo = 0, Cadeiras = 0;
};
using TSemana = std::array<std::array<TTurno, kTurnos>, kDias>;

// A typed time ("hh:mm"): its minutes; 0 when the hour reads 0 (hour 00
// or a blank mask), which clears the field; nullopt when it is no time.
std::optional<int> MinutosDigitados(const QString& texto);
// "hh:mm" of a shift time; empty for 0.
QString HoraDoTurno(int minutos);
// An end typed for a shift whose start is set must come after it:
// false for 09:00 to 08:30 or 09:00, and for an end in hour 00.
bool FimAceito(int inicio, int fim);

// The starts of a shift, from its start while not past its end, each
// interval: 08:00 to 09:10 every 30 gives 480, 510, 540. Empty when the
// shift has no start or no chairs, or when its interval would not advance.
std::vector<int> Inicios(const TTurno& turno);

// Why a generation may not start: the text (after the user's name and a
// blank, or after the name for the interval), the page's field to focus.
struct TRecusaGeracao {
  QString Texto;
  int Dia = 0, Turno = 0;
  QString Coluna;  // "SegManCad", "SegManInt"
  bool Intervalo = false;
};
// Shifts with a start and no chairs, visited mornings Monday to Sunday,
// then afternoons, then nights: the last one met wins ("Quantidade de
// Cadeiras de Domingo Noite não pode ser igual a Zero."). Then a shift
// with a start and chairs whose interval is 0 or less: ", O Intervalo tem
// que ser maior que zero pois existe Horário Definido !!!".
std::optional<TRecusaGeracao> ChecarGeracao(const TSemana& semana);

// The register's caption: "7 Doutores", "1 Doutor", "0 Doutor".
QString LegendaDoutores(int quantidade);

// The dentist's fields the save checks read.
struct TDentistaConferido {
  QString Nome, Especialidade, Cpf, Email;
};
struct TRecusaDentista {
  QString Texto;     // without the user's name when `SemApelido`
  QString Campo;     // "nome", "especialidade", "cpf", "email"
  bool SemApelido = false;
  bool SemMensagem = false;  // the e-mail check already told the user
};
struct TConsultasDentista {
  std::function<bool(const QString& especialidade)> EspecialidadeExiste;
  // The hub's e-mail check ("Dentista=" + name, the address, "S").
  std::function<bool(const QString& identificacao, const QString& email)> EmailAceito;
};
// The five checks in their order; each failure replaces the one before it
// and the last one stands, but a refused e-mail stops at once. The CPF
// mask alone ("   .   .   -") counts as empty.
std::optional<TRecusaDentista> ChecarDentista(const TDentistaConferido& d, const TConsultasDentista& consultas);

// The texts the register shows.
inline const QString kHoraFimMenor = QStringLiteral(", A Hora Fim não Pose ser menor ou igual a Inicial !!!");
inline const QString kGeracaoSucesso = QStringLiteral(", Geração de Agenda realizada com Sucesso !!!");
inline const QString kExcluirComAgenda = QStringLiteral(
    ", Impossível Excluir, Pois existem dados em Marcação de Agenda, exclua primeiro estes depois volte e exclua "
    "o Dentista !!!");

}  // namespace AgendaDentista
