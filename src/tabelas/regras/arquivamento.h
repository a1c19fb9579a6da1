// Moving closed records between the live tables and their history twins:
// for the area and direction chosen, the kinds ticked, the period and the
// company, the condition the rows are chosen by and the tables copied, in
// order. Every step copies the chosen rows and removes them from where
// they were. A period runs from its first day's first second to the start
// of the day after its last, whether the column holds a date or a date and
// a time. A long period is cut into slices of days, each moved on its own.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

enum class PaginaArquivo { Financeiro, Estoque, Caixa, Producao, Dental };

struct TPassoArquivo {
  QString Aviso;    // the notice while the rows are copied
  QString Origem;   // the table the rows leave
  QString Destino;  // the table they go to
  // The rows' own condition when it is not the move's (the lines of the
  // production orders chosen).
  QString Condicao{};
  // The rows are chosen through their header (they have no date of their
  // own to count a slice by).
  bool PeloCabecalho = false;
  // A column the source lacks is filled with an empty text (documents
  // archived under an older layout coming back); otherwise the copy fails.
  bool Tolerante = false;
  // The source is asked first whether it holds rows under the condition,
  // and the step (its notice with it) is left out when it holds none: the
  // agenda's weekday tables on their way to the history.
  bool SoComLinhas = false;
};

// One part of a move as the event log and the user are told of it: its
// start and end entries (each followed by its condition) and its success.
struct TParteArquivo {
  QString Operacao, Condicao, Inicio, Fim, Sucesso;
};

struct TPlanoArquivo {
  // The refusal when no kind of the page is ticked (the move is not run).
  QString Recusa;
  QString Condicao;
  QString Operacao;  // "Arquivamento" or "Ativamento", for the event log
  QString Inicio, Fim, Sucesso;
  // Every part of the move in order (the dental agenda, then its records;
  // any other move is one part, the fields above).
  std::vector<TParteArquivo> Partes;
  std::vector<TPassoArquivo> Passos;
  // The date column the period is on (rows of a step that is not chosen
  // through its header are counted by it to cut slices).
  QString ColunaData;
  // Only the agenda is moved (the window stays open afterwards).
  bool SoAgenda = false;
};

// The kinds each page lists, in the order of its check list.
QStringList TiposArquivo(PaginaArquivo pagina);

// The move of a page: `trazer` brings rows back from history; `marcados`
// the kinds ticked; `empresa` (when not empty) restricts every table to
// that company.
// The dental date-times run from the first day's 00:00:01 to the last
// day's 23:59:59 (the first second of the period is not in it); a slice
// that starts after `inicioDoPeriodo` starts at its day's 00:00:00, so
// slices leave no second between them.
TPlanoArquivo PlanoArquivamento(PaginaArquivo pagina, bool trazer, const QStringList& marcados, const QDate& inicio,
                                const QDate& fim, const QString& empresa, const QDate& inicioDoPeriodo = QDate());

// The slices a period is moved in: consecutive runs of whole days, each
// holding about `limite` rows by the counts per day (`porDia`, any order;
// days outside the period ignored). The slices cover the period from its
// first day to its last without gap, so rows written meanwhile on a day
// without rows still belong to one; a day holding more than `limite` rows
// is a slice of its own. At least one slice.
struct TFatiaArquivo {
  QDate Inicio, Fim;
};
std::vector<TFatiaArquivo> FatiasDoPeriodo(const QDate& inicio, const QDate& fim,
                                           const std::vector<std::pair<QDate, qint64>>& porDia, qint64 limite);
