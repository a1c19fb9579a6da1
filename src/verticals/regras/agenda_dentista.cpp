/*
 * Turns day and shift indexes into names, column keys and table names, reads typed times, and
 * checks a week before generation and a dentist before saving. Day 0 is Monday and shift 0 is
 * morning throughout, and times are minutes in which 0 means not set. The column keys in a
 * generation refusal are joined from the same prefixes as the list of schedule columns, so the two
 * match. The two lists are built on first use and then shared; the other results follow from the
 * arguments and, in the dentist check, from the lookups handed in.
 */
#include "verticals/regras/agenda_dentista.h"

#include "shared/rotinas_data.h"
#include "shared/rotinas_validacao.h"

namespace AgendaDentista {

namespace {

const char* const kPrefixosDia[] = {"Seg", "Ter", "Qua", "Qui", "Sex", "Sab", "Dom"};
const char* const kPrefixosTurno[] = {"Man", "Tar", "Noi"};
const char* const kNomesDia[] = {"Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sabado", "Domingo"};
const char* const kNomesTurno[] = {"Manhã", "Tarde", "Noite"};

// Guards the raw arrays above, which have no bounds check of their own; an index outside them ends
// as an empty string.
bool agendaIndiceValido(int i, int n) { return i >= 0 && i < n; }

}  // namespace

QString PrefixoDia(int dia) { return agendaIndiceValido(dia, kDias) ? QString::fromLatin1(kPrefixosDia[dia]) : QString(); }
QString PrefixoTurno(int turno) {
  return agendaIndiceValido(turno, kTurnos) ? QString::fromLatin1(kPrefixosTurno[turno]) : QString();
}
QString NomeDia(int dia) { return agendaIndiceValido(dia, kDias) ? QString::fromUtf8(kNomesDia[dia]) : QString(); }
QString NomeTurno(int turno) {
  return agendaIndiceValido(turno, kTurnos) ? QString::fromUtf8(kNomesTurno[turno]) : QString();
}

const QStringList& TabelasAgenda() {
  static const QStringList t{QStringLiteral("segunda"), QStringLiteral("terca"),  QStringLiteral("quarta"),
                             QStringLiteral("quinta"),  QStringLiteral("sexta"),  QStringLiteral("sabado"),
                             QStringLiteral("domingo")};
  return t;
}

// `value` gives an empty string for a bad index, where `at` would assert.
QString TabelaDia(int dia) { return TabelasAgenda().value(dia); }

// Qt numbers Monday 1 to Sunday 7 and gives 0 for an invalid date, which becomes -1 here and so an
// empty name from `TabelaDia`.
int DiaDaData(const QDate& data) { return data.dayOfWeek() - 1; }

const QStringList& ColunasHorario() {
  static const QStringList c = [] {
    QStringList l;
    // The nesting fixes each position at (day * 3 + shift) * 4 + field: "SegTarIni" is at 4 and
    // "TerManIni" at 12.
    for (int d = 0; d < kDias; ++d)
      for (int t = 0; t < kTurnos; ++t)
        for (const char* fim : {"Ini", "Fim", "Int", "Cad"}) l << PrefixoDia(d) + PrefixoTurno(t) + QLatin1String(fim);
    return l;
  }();
  return c;
}

std::optional<int> MinutosDigitados(const QString& texto) {
  const QString t = texto.trimmed();
  const QString h = t.left(2).remove(QLatin1Char(':')).trimmed();
  if (h.isEmpty()) return 0;  // a blank mask
  bool ok = false;
  const int hora = h.toInt(&ok);
  if (!ok) return std::nullopt;
  // Returns before the minutes are read, so "00:75" also clears the field instead of being
  // refused.
  if (hora == 0) return 0;  // hour 00 clears the field
  const QString m = t.mid(3, 2).trimmed();
  // Starts true because empty minutes skip the conversion: "09:" gives 540.
  bool okMinuto = true;
  const int minuto = m.isEmpty() ? 0 : m.toInt(&okMinuto);
  if (!okMinuto || hora > 23 || minuto < 0 || minuto > 59) return std::nullopt;
  return hora * 60 + minuto;
}

QString HoraDoTurno(int minutos) { return minutos > 0 ? RotinasData::MinutosParaHora(minutos) : QString(); }

bool FimAceito(int inicio, int fim) { return inicio <= 0 || inicio < fim; }

std::vector<int> Inicios(const TTurno& turno) {
  std::vector<int> r;
  // A zero or negative interval must stop here, or the loop below would not advance towards the
  // end.
  if (turno.Inicio <= 0 || turno.Cadeiras <= 0 || turno.Intervalo <= 0) return r;
  for (int t = turno.Inicio; t <= turno.Fim; t += turno.Intervalo) r.push_back(t);
  return r;
}

std::optional<TRecusaGeracao> ChecarGeracao(const TSemana& semana) {
  std::optional<TRecusaGeracao> recusa;
  // Shift is the outer loop, so with no chairs on both Sunday morning and Monday night, Monday
  // night is reported.
  for (int t = 0; t < kTurnos; ++t)
    for (int d = 0; d < kDias; ++d) {
      const TTurno& turno = semana[size_t(d)][size_t(t)];
      if (turno.Inicio > 0 && turno.Cadeiras == 0)
        recusa = TRecusaGeracao{QStringLiteral("Quantidade de Cadeiras de ") + NomeDia(d) + QLatin1Char(' ') +
                                    NomeTurno(t) + QStringLiteral(" não pode ser igual a Zero."),
                                d, t, PrefixoDia(d) + PrefixoTurno(t) + QStringLiteral("Cad"), false};
    }
  // The interval is looked at only once no shift lacks chairs; that second pass returns its first
  // hit, not its last.
  if (recusa) return recusa;
  // A shift that would never move on from its start.
  for (int t = 0; t < kTurnos; ++t)
    for (int d = 0; d < kDias; ++d) {
      const TTurno& turno = semana[size_t(d)][size_t(t)];
      if (turno.Inicio > 0 && turno.Cadeiras > 0 && turno.Intervalo <= 0)
        return TRecusaGeracao{QStringLiteral(", O Intervalo tem que ser maior que zero pois existe Horário Definido !!!"),
                              d, t, PrefixoDia(d) + PrefixoTurno(t) + QStringLiteral("Int"), true};
    }
  return std::nullopt;
}

QString LegendaDoutores(int quantidade) {
  return QString::number(quantidade) + (quantidade > 1 ? QStringLiteral(" Doutores") : QStringLiteral(" Doutor"));
}

std::optional<TRecusaDentista> ChecarDentista(const TDentistaConferido& d, const TConsultasDentista& consultas) {
  // Holds the latest refusal while the checks go on: a blank name together with a wrong CPF
  // reports the CPF.
  std::optional<TRecusaDentista> pendente;
  if (d.Nome.contains(QLatin1Char('\'')))
    pendente = TRecusaDentista{QStringLiteral(", não é permitido Apóstrofo no Nome do Dentista."),
                               QStringLiteral("nome")};
  if (d.Nome.trimmed().isEmpty())
    pendente = TRecusaDentista{QStringLiteral(", Nome do Dentista não pode Ficar em Branco. Verifique."),
                               QStringLiteral("nome")};
  // An unset lookup skips its check, since calling an empty `std::function` throws.
  if (!d.Especialidade.trimmed().isEmpty() && consultas.EspecialidadeExiste &&
      !consultas.EspecialidadeExiste(d.Especialidade))
    pendente = TRecusaDentista{
        QStringLiteral(", Especialidade não cadastrada na Tabela de Especialidade. Verifique !!!"),
        QStringLiteral("especialidade")};
  const QString cpf = d.Cpf.trimmed();
  // Trimming strips the mask's leading blanks, so the trimmed text is compared with a mask that
  // begins at the dot.
  if (!cpf.isEmpty() && cpf != QLatin1String(".   .   -") && d.Cpf != QLatin1String("   .   .   -") &&
      !RotinasValidacao::ValidaCpf(d.Cpf))
    pendente = TRecusaDentista{QStringLiteral("Dígito Verificador do CPF Incorreto. Verifique !!!"),
                               QStringLiteral("cpf"), true};
  // Runs even when a refusal is already pending, and its own refusal then replaces that one with
  // an empty text.
  if (!d.Email.trimmed().isEmpty() && consultas.EmailAceito &&
      !consultas.EmailAceito(QStringLiteral("Dentista=") + d.Nome, d.Email))
    return TRecusaDentista{QString(), QStringLiteral("email"), false, true};
  return pendente;
}

}  // namespace AgendaDentista
