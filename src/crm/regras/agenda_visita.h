// Rules of the visit agenda: the week a chosen day opens, the board's day
// columns and titles, the colour of a board cell, the checks of a booking
// and the notes its organizer activity receives. Plain values; nothing here
// reads the database or raises.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>

namespace RegrasAgendaVisita {

// The organizer activity every booking keeps in step.
inline const QString kAtividadeVisita = QStringLiteral("Agendamento de Visita");

// --- the week ------------------------------------------------------------------
// Monday of the week a chosen day opens: its own Monday, except Sunday,
// which opens the week starting the next day (15/06/2025 -> 16/06/2025).
QDate SegundaDaSemana(const QDate& dia);
// The seven days Monday ... Sunday from that Monday.
std::array<QDate, 7> DiasDaSemana(const QDate& dia);
// The suffix of a day's board columns, Monday first: "seg" ... "dom".
const std::array<QString, 7>& SufixosDias();
// The column titles: "Seg 16/06/2025" ... "Dom 22/06/2025".
QStringList TitulosDias(const std::array<QDate, 7>& dias);

// --- the board's colours -----------------------------------------------------
// What a weekday cell shows: its client and the day's confirmation and end.
struct TCelula {
  bool LinhaPar = false;    // the board row's record number is even
  bool ColunaVendedor = false;
  bool ColunaDia = false;
  QString Cliente;
  bool Confirmado = false;  // the day's confirmado column is set
  bool Concluido = false;   // the day's concluido column is set
  bool SelecionadaFocada = false;
};
struct TCores {
  QString Fundo;  // "#RRGGBB"; empty: the grid's own
  QString Texto;
};
// Light blue even rows, silver seller column, blue confirmed slot (with a
// client), lime concluded slot, yellow focused cell, each over the others.
TCores CoresCelula(const TCelula& c);

// --- bookings ----------------------------------------------------------------
// The start's year is at most next year's (a visit two years ahead is a typo).
bool AnoAceito(const QDate& inicio, const QDate& hoje);
// Kinds of the linked document: an activity ("AT"), a sale or order
// ("VN"/"PD"), a service order or budget ("OS"/"OR").
bool DocumentoAtividade(const QString& documento);  // contains "AT"
bool DocumentoVenda(const QString& documento);
bool DocumentoOs(const QString& documento);
// The progress notes of the linked activity: "<- Confirmada Visita por ANA ->".
QString NotaConfirmada(const QString& usuario);
QString NotaConcluida(const QString& usuario);
QString NotaAlteracao(const QString& usuario);
// "dd/mm hh:mm ANA" of the panel's "Marcou" and "Confirmou"; empty without a moment.
QString Carimbo(const QDateTime& quando, const QString& quem);

}  // namespace RegrasAgendaVisita
