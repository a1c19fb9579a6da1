// The organizer's activity filter: the fields of the filter panel as a value
// and the SQL text they make, with the two descriptions the window shows
// (the listings' title line and the caption's legend).
//
// Nothing here raises or reads the database. Every value typed goes into the
// text escaped (a client "O'BRIEN" filters as itself); what follows a table
// name in the tree's and the listings' statements is `Condicao`: empty, or
// " where " and the conditions, or a join with its own " where".
#pragma once

#include <QDateTime>
#include <QString>

namespace FiltroAtividades {

// The five follow-up options of the group " Andamento " (at most one).
enum class Acompanhamento { Nenhum, NaoVisto, PendenteConclusao, NaoCiente, Concluido, NaoConcluido };

// The filter panel as typed: texts untrimmed, dates "dd/mm/yyyy", alert
// moments "dd/mm/yyyy hh:mm"; a date counts when its day is above 0.
struct TFiltro {
  QString Recno;  // `FtRecno`, set by callers: one activity by its record id
  QString Cliente, Contato, Documento, Prioridade, Versao, Numero, Criador, Avisos, Responsavel, Atividade,
      Assunto, Sistema, Setor, Empresa;
  QString InicioAbertura, FimAbertura, InicioConclusao, FimConclusao;
  bool Atraso = false, NaoConcluido = false, Exibir50 = false;
  QString InicioAlerta, FimAlerta;
  QString Seguidor;  // `FtAcompanhamento`: the follow-up person
  Acompanhamento Opcao = Acompanhamento::Nenhum;
};

// Who filters, over which view, and when.
struct TContexto {
  QString TabelaAtividade = QStringLiteral("atendcli");  // or "concluid"
  QString TabelaAndamento = QStringLiteral("andamat");   // or "andamhs"
  QString Usuario;          // the logged user's nickname
  bool Supervisor = false;  // user type "SUPERVISOR": no privacy block
  QDateTime Agora;          // the hub's displayed date-time
};

struct TFiltroMontado {
  QString Condicao;  // `CondicaoFiltro`
  QString Titulo;    // `TituloFiltro`: " (Cliente=ABC)" ...
  QString Legenda;   // `LegendaFiltro`: "[Cliente = ABC]" ...
  QString Juncao;    // `JuncaoFiltro`: the follow-up join
};

// The filter's SQL text and descriptions. A user who is not a supervisor
// sees private activities only as their creator or responsible (or, with a
// follow-up person, as that entry's addressee); a date range covers whole
// days (up to the next day's start); "Exibir 50" limits a filtered list to
// 50 activities, never an empty filter.
TFiltroMontado Montar(const TFiltro& filtro, const TContexto& contexto);

// True when a date field of the panel counts: its first two characters (the
// day) make a number above 0 ("  /  /    " does not).
bool DataConta(const QString& data);

}  // namespace FiltroAtividades
