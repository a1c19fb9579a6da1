/*
 * Computes the dates, titles, colours and note texts of the visit agenda from its arguments alone.
 * `SegundaDaSemana` fixes the week and `DiasDaSemana` builds on it; suffixes and titles follow the
 * same Monday-first index, so position i is the same day in all of them.
 */
#include "crm/regras/agenda_visita.h"

namespace RegrasAgendaVisita {

QDate SegundaDaSemana(const QDate& dia) {
  // Qt counts Monday 1 ... Sunday 7: Sunday moves on to the next day.
  const int semana = dia.dayOfWeek();
  // Wednesday 18/06/2025 is day 3, so 1 - 3 = -2 leads to 16/06/2025.
  return semana == 7 ? dia.addDays(1) : dia.addDays(1 - semana);
}

std::array<QDate, 7> DiasDaSemana(const QDate& dia) {
  const QDate segunda = SegundaDaSemana(dia);
  std::array<QDate, 7> dias;
  for (int i = 0; i < 7; ++i) dias[size_t(i)] = segunda.addDays(i);
  return dias;
}

const std::array<QString, 7>& SufixosDias() {
  static const std::array<QString, 7> s = {QStringLiteral("seg"), QStringLiteral("ter"), QStringLiteral("qua"),
                                           QStringLiteral("qui"), QStringLiteral("sex"), QStringLiteral("sab"),
                                           QStringLiteral("dom")};
  return s;
}

QStringList TitulosDias(const std::array<QDate, 7>& dias) {
  static const char* const nomes[] = {"Seg ", "Ter ", "Qua ", "Qui ", "Sex ", "Sáb ", "Dom "};
  QStringList t;
  for (size_t i = 0; i < 7; ++i) t << QString::fromUtf8(nomes[i]) + dias[i].toString(QStringLiteral("dd/MM/yyyy"));
  return t;
}

// Later tests override earlier ones, so their order is the priority. The first two set only the
// background; a concluded slot needs no client, a confirmed one does.
TCores CoresCelula(const TCelula& c) {
  TCores cores;
  if (c.LinhaPar) cores.Fundo = QStringLiteral("#DFEFFF");
  if (c.ColunaVendedor) cores.Fundo = QStringLiteral("#C0C0C0");
  if (c.ColunaDia && !c.Cliente.isEmpty() && c.Confirmado) cores = {QStringLiteral("#0000FF"), QStringLiteral("#FFFFFF")};
  if (c.ColunaDia && c.Concluido) cores = {QStringLiteral("#00FF00"), QStringLiteral("#000000")};
  if (c.SelecionadaFocada) cores = {QStringLiteral("#FFFF00"), QStringLiteral("#000000")};
  return cores;
}

// In 2025 any day of 2026 passes and 2027 does not. Past years pass too, since the difference is
// negative.
bool AnoAceito(const QDate& inicio, const QDate& hoje) { return inicio.year() - hoje.year() <= 1; }

// The letters may stand anywhere in the document, in capitals only.
bool DocumentoAtividade(const QString& documento) { return documento.contains(QLatin1String("AT")); }
bool DocumentoVenda(const QString& documento) {
  return documento.contains(QLatin1String("VN")) || documento.contains(QLatin1String("PD"));
}
bool DocumentoOs(const QString& documento) {
  return documento.contains(QLatin1String("OS")) || documento.contains(QLatin1String("OR"));
}

QString NotaConfirmada(const QString& usuario) { return QStringLiteral("<- Confirmada Visita por ") + usuario + QStringLiteral(" ->"); }
QString NotaConcluida(const QString& usuario) { return QStringLiteral("<- Visita Concluída por ") + usuario + QStringLiteral(" ->"); }
QString NotaAlteracao(const QString& usuario) { return QStringLiteral("<- Alteração feita por ") + usuario + QStringLiteral(" ->"); }

QString Carimbo(const QDateTime& quando, const QString& quem) {
  if (!quando.isValid()) return QString();
  return quando.toString(QStringLiteral("dd/MM hh:mm")) + QLatin1Char(' ') + quem;
}

}  // namespace RegrasAgendaVisita
